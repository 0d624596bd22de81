// The printing information of an attached instance: page sizes, resolutions and offsets of the
// current settings, with the model's name and the driver id.
#include <cstdint>
#include <string>

#include "foundation/text/safe_string.h"
#include "instance/object/pic.h"
#include "instance/session/session.h"

namespace {

// The driver id as callers compare it: "0x" and eight lowercase hexadecimal digits.
constexpr char kDriverIdFormat[] = "0x%08x";

// The reference-to-array parameters take exactly two elements on both sides, so an array of
// another length does not compile.
void CopyPair(std::int32_t (&out)[2], const std::int32_t (&pair)[2]) {
    out[0] = pair[0];
    out[1] = pair[1];
}

}  // namespace

// Builds the answer in a local record and copies it to out only after the last step, so a failure
// on the way leaves *out freshly initialised and never half filled. An unattached instance returns
// before out is touched.
int CPic::GetPrintingInfo(PicPrintingInfo* out) {
    if (!session_) return PIC_E_NOT_ATTACHED;
    *out = PicPrintingInfo{};
    // The RaiseIfFailed calls inside throw; this guard turns what they raise back into the result
    // code.
    return pic::GuardPicOperation([&] {
        PicPrintingInfo info{};
        int value = PIC_VALUE_NONE;
        int second = 0;
        // The second value has to be received but is not used here; the same two variables serve
        // the later queries too.
        pic::RaiseIfFailed(QuerySessionValue(PIC_ITEM_ORIENTATION, &value, &second));
        info.Orientation = value;

        int extended3 = 0;
        int extended7 = 0;
        pic::RaiseIfFailed(GetColorAdjustFlags(&extended3, &extended7));
        info.ExtendedColorAdjust3 = extended3;
        info.ExtendedColorAdjust7 = extended7;

        pic::RaiseIfFailed(QuerySessionValue(PIC_ITEM_PAPER_SOURCE, &value, &second));
        // Has to come before the next query, which overwrites value with the media type.
        info.SourceCapability14 = SourceHasCapability14(value);

        pic::RaiseIfFailed(QuerySessionValue(PIC_ITEM_MEDIA_TYPE, &value, &second));
        info.MediaType = value;

        // Without the flag the item is not queried and the field keeps its initial value.
        if ((specifies_.Flags & PIC_SPECIFIES_4_VALUE) != 0) {
            pic::RaiseIfFailed(QueryFeature4Value(&value));
            info.Feature4Value = value;
        }

        CPicSession& session = GetSession();
        SessionPaperData paper;
        // Session statuses are a different set of codes, so they are mapped before being raised:
        // out of memory stays distinct, any other failure becomes PIC_E_SYSTEM.
        pic::RaiseIfFailed(pic::MapSessionCode(session.GetPaperData(&paper)));
        CopyPair(info.LogicalPageSize, paper.logicalPageSize);
        CopyPair(info.PrintableSize, paper.printableSize);
        CopyPair(info.LogicalResolution, paper.logicalResolution);
        CopyPair(info.DevicePageSize, paper.devicePageSize);
        CopyPair(info.DeviceResolution, paper.deviceResolution);
        CopyPair(info.RollCutMargins, paper.rollCutMargins);
        // The record keeps the offsets in 16 bits, the origin's components exchanged.
        info.PageOriginSecond = static_cast<std::int16_t>(paper.pageOrigin[1]);
        info.PageOriginFirst = static_cast<std::int16_t>(paper.pageOrigin[0]);
        // The casts do not clamp: an offset of 70000 would be kept as 4464.
        info.RollLayoutOffset[0] = static_cast<std::int16_t>(paper.rollLayoutOffset[0]);
        info.RollLayoutOffset[1] = static_cast<std::int16_t>(paper.rollLayoutOffset[1]);

        std::string modelName;
        pic::RaiseIfFailed(pic::MapSessionCode(session.GetModelNameText(modelName)));
        SafeCopy(info.ModelName, sizeof info.ModelName, modelName.c_str());
        // An id of 0x1A2B gives "0x00001a2b", ten characters and the terminator.
        SafeFormat(info.DriverId, sizeof info.DriverId, kDriverIdFormat,
                   static_cast<unsigned>(driverId_));
        *out = info;
        return PIC_OK;
    });
}

// Sets at most one of the two flags, and neither for values other than 3 and 7. Failures are
// raised, not returned, so it has to run under a guard such as the one in GetPrintingInfo.
int CPic::GetColorAdjustFlags(int* first, int* second) {
    *first = 0;
    *second = 0;
    int value = PIC_VALUE_NONE;
    int pairSecond = 0;
    pic::RaiseIfFailed(QuerySessionValue(PIC_ITEM_EXTENDED_COLOR_ADJUST, &value, &pairSecond));
    // 1 is the automatic adjustment: what it stands for is the driver's default.
    if (value == 1) {
        // The stored value replaces the 1 before the tests below: a stored 3 sets *first, while a
        // stored 1 leaves both flags 0.
        pic::RaiseIfFailed(QueryStoredValue(PIC_ITEM_EXTENDED_COLOR_ADJUST, &value, &pairSecond));
    }
    if (value == 3) *first = 1;
    if (value == 7) *second = 1;
    return PIC_OK;
}

// An item without a value is reported as 0, so the caller cannot tell it from a real 0.
int CPic::QueryFeature4Value(int* out) {
    int value = PIC_VALUE_NONE;
    int second = 0;
    pic::RaiseIfFailed(QuerySessionValue(sessionitem::kFeature4Value, &value, &second));
    *out = value == PIC_VALUE_NONE ? 0 : value;
    return PIC_OK;
}
