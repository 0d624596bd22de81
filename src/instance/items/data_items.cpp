// Reading and applying the data items: the PIC_GetData and PIC_SetData operations, the
// application of a request in the order of the driver's dependencies with its undo, and the
// pushes of single values to the session.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/safe_string.h"
#include "instance/items/item_lists.h"
#include "instance/object/pic.h"
#include "instance/session/session.h"

namespace {

// The session's warning text into message (PIC_MESSAGE_CHARS, cut to fit); on failure message
// is left empty.
int WriteWarningText(CPicSession& session, char* message) {
    message[0] = '\0';
    std::string text;
    const int status = session.GetWarningText(text);
    if (status != sessionstatus::kOk) return pic::MapSessionCode(status);
    SafeCopyN(message, PIC_MESSAGE_CHARS, text.c_str(), PIC_MESSAGE_CHARS - 1);
    return PIC_OK;
}

// A session status of a push as a result.
int PushResult(int status) { return pic::MapSessionCode(status); }

}  // namespace

int CPic::GetData(char* message, PicDataRecord* out) {
    PicDataRecord work = data_;
    PicDataItem& offered = work.ColorAdjust3Offered;
    offered = PicDataItem{};
    if (specifies_.HeaderFlagCode == 2 && work.ColorMode.Value == PIC_COLOR_MODE_COLOR) {
        std::vector<int> values;
        pic::RaiseIfFailed(GetAvailableValues(
            UsesExtendedColorItem() != 0 ? PIC_ITEM_EXTENDED_COLOR_ADJUST : PIC_ITEM_COLOR_ADJUST,
            values, true));
        if (pic::Contains(values, 3)) offered.Value = 1;
    }
    // The custom length means nothing on a source that does not take one.
    if (SourceLacksCapability14(data_.PaperSource.Value) != 0) {
        data_.CustomLength.Value = 0;
        work.CustomLength.Value = 0;
    }
    pic::ClearSetFlags(work);
    *out = work;
    return WriteWarningText(GetSession(), message);
}

int CPic::SetData(char* message, const PicDataRecord* data) {
    if (const int code = ApplyPicData(*data)) return code;
    // The request stands; a warning text that cannot be had leaves the message empty.
    WriteWarningText(GetSession(), message);
    return PIC_OK;
}

int CPic::ApplyPicData(const PicDataRecord& request) {
    // Work on a copy: the request may be the instance's own record, which the walk changes.
    const PicDataRecord asked = request;
    const PicDataRecord savedData = data_;
    const PicRangeRecord savedRanges = ranges_;
    DevModeCopy savedDevMode;
    if (const int code = CopySessionDevMode(savedDevMode)) return code;

    const int result = pic::GuardPicOperation([&] {
        if (const int code = PrepareRollItem(data_.PaperSource.Value)) return code;
        pic::ClearSetFlags(data_);
        std::vector<int> applied;
        for (const int id : GetApplyOrder()) {
            if (!IsItemInUse(id)) continue;
            const PicDataItem& slot = pic::ItemSlot(id, asked);
            if (slot.SetFlag == 0) continue;
            applied.push_back(id);
            if (const int code = ApplyItem(id, slot)) return code;
        }
        if (applied.empty()) return PIC_E_BAD_ARGUMENT;
        for (const int id : applied) {
            const PicDataItem& slot = pic::ItemSlot(id, asked);
            if (slot.Value != PIC_VALUE_NONE && IsItemInEffect(id, slot) != 0) {
                return PIC_E_BAD_ARGUMENT;
            }
        }
        return PIC_OK;
    });
    if (result != PIC_OK) {
        // Undo the whole request. The failure is the answer, whatever the restore answers.
        data_ = savedData;
        ranges_ = savedRanges;
        pic::GuardPicOperation([&] { return RestoreSessionDevMode(savedDevMode); });
    }
    return result;
}

int CPic::ApplyItem(int id, const PicDataItem& request) {
    if (request.SetFlag == 0) return PIC_OK;
    PicDataItem& slot = pic::ItemSlot(id, data_);
    slot.HoldFlag = request.HoldFlag;
    if (request.Value == PIC_VALUE_NONE) return PIC_OK;
    if (request.Value == slot.Value &&
        (id != PIC_ITEM_POSTER_OPTION || request.SecondValue == slot.SecondValue)) {
        return PIC_OK;
    }
    if (!IsValueAvailable(id, request.Value, false)) return PIC_E_BAD_ARGUMENT;
    if (id == PIC_ITEM_POSTER_OPTION) {
        const int offered = ranges_.PosterOptionList.TileMask;
        const int asked = request.SecondValue;
        if ((asked & offered) != asked || asked == 0) return PIC_E_BAD_ARGUMENT;
    }
    slot.Value = request.Value;
    slot.SetFlag = request.SetFlag;
    slot.HoldFlag = request.HoldFlag;
    slot.Status = PIC_STATUS_UNCHANGED;
    if (id == PIC_ITEM_POSTER_OPTION) slot.SecondValue = request.SecondValue;
    RefreshSourceFlags();
    if (PushItemValue(id, slot.Value, slot.SecondValue, false) != PIC_OK) return PIC_E_SYSTEM;
    return VerifyItems();
}

int CPic::PushItemValue(int id, int value, int second, bool positionsAreValues) {
    if (value == PIC_VALUE_NONE) return PIC_OK;
    return pic::GuardPicOperation([&] {
        CPicSession& session = GetSession();
        switch (id) {
            case PIC_ITEM_PAPER_SOURCE:
                if (const int status = session.SetItemValue(id, value)) return PushResult(status);
                return PrepareRollItem(value);
            case PIC_ITEM_PAPER_SIZE:
                return PushPaperSize(value, data_.CustomLength.Value);
            case PIC_ITEM_CUSTOM_LENGTH:
                return PushPaperSize(data_.PaperSize.Value, value);
            case PIC_ITEM_SOURCE_VARIANT: {
                if (const int status = session.SetItemValue(id, value)) return PushResult(status);
                int source = PIC_VALUE_NONE;
                if (const int status = session.GetCurrentValue(PIC_ITEM_PAPER_SOURCE, &source)) {
                    return PushResult(status);
                }
                return PrepareRollItem(source);
            }
            case PIC_ITEM_QUALITY:
            case PIC_ITEM_MARGIN_KIND: {
                int listValue = value;
                if (!positionsAreValues) {
                    const int mapped = id == PIC_ITEM_QUALITY
                                           ? MapQualityPosition(value, &listValue, false)
                                           : MapMarginPosition(value, &listValue, false);
                    if (mapped != PIC_OK) return mapped;
                }
                return PushResult(session.SetItemValue(id, listValue));
            }
            case PIC_ITEM_POSTER_OPTION:
                return PushResult(session.SetItemPair(id, value, second));
            default:
                return PushResult(session.SetItemValue(id, value));
        }
    });
}

int CPic::PushPaperSize(int paperId, int customLength) {
    CPicSession& session = GetSession();
    if (paperId != PIC_VALUE_NONE) {
        if (const int status = session.SetItemValue(PIC_ITEM_PAPER_SIZE, paperId)) {
            return PushResult(status);
        }
    }
    if (SourceLacksCapability14(data_.PaperSource.Value) != 0) return PIC_OK;
    if (customLength <= 0) return PIC_OK;
    std::vector<int> limits;
    int tileMask = 0;
    if (const int code = QuerySessionList(PIC_ITEM_CUSTOM_LENGTH, limits, &tileMask)) return code;
    if (limits.size() != 2) return PIC_E_BAD_DATA;
    // A length outside the limits changes nothing; the check that follows finds it.
    if (customLength < limits[0] || customLength > limits[1]) return PIC_OK;
    std::int32_t pair[2] = {};
    if (const int status = session.GetCustomSize(pair, false)) return PushResult(status);
    pair[0] = customLength;
    return PushResult(session.SetCustomSizeItem(PIC_ITEM_CUSTOM_LENGTH, pair));
}

int CPic::PrepareRollItem(int sourceId) {
    int counterpart = PIC_VALUE_NONE;
    int flags = 0;
    if (GetSession().GetSourceFlags(sourceId, &counterpart, &flags) != sessionstatus::kOk) {
        return PIC_OK;
    }
    const int kindBits = sourceflags::kKindBitsC | sourceflags::kKindBits600;
    if ((flags & sourceflags::kCapability14) == 0 || (flags & kindBits) != 0) return PIC_OK;
    int layout = PIC_VALUE_NONE;
    if (const int status = GetSession().GetCurrentValue(sessionitem::kRollLayoutSwitch, &layout)) {
        return PushResult(status);
    }
    // The roll layout goes on where it can; a refusal leaves the settings as they are.
    if (layout != 1) GetSession().SetItemValue(sessionitem::kRollLayoutSwitch, 1);
    return PIC_OK;
}
