// The page geometry of the current settings as the printing information reports it. The DEVMODE
// holds the paper's width and length whatever the orientation; the pairs reported here come
// length first in portrait and as the DEVMODE holds them in landscape, so that each pair gives
// the page's vertical extent first in the job's orientation.
#include <cstdint>
#include <cstring>
#include <utility>

#include "foundation/core/mul_div.h"
#include "foundation/core/util_status.h"
#include "foundation/units.h"
#include "instance/session/session.h"
#include "model/settings/settings_model.h"
#include "model/userdata/ucf_format.h"

namespace {

namespace status = sessionstatus;

// FindUserPaperForSource: either availability bit of the current source.
constexpr int kUserPaperOnCurrentSource = 3;
constexpr std::size_t kPairBytes = 2 * sizeof(std::int32_t);

using Converter = bool (*)(std::int32_t value, std::int32_t dpi, std::int32_t* out);

// A size in the custom unit (MVUICT_PAPER_UNIT_): 0.1 mm with flag 0x1, else 0.01 inch.
Converter CustomUnitToDots(bool tenthMm) {
    return tenthMm ? &TenthMmToDotsChecked : &HundredthInchToDotsChecked;
}

void StorePair(std::int32_t* out, std::int32_t first, std::int32_t second, bool exchange) {
    out[0] = exchange ? second : first;
    out[1] = exchange ? first : second;
}

// The current paper in device dots, length then width, exchanged in landscape: the custom size,
// the configuration paper found for the current source, or the user paper.
int GetDevicePaperSize(CPicSession& session, CSettingsModel& model, bool landscape,
                       std::int32_t* out) {
    const int paperId = model.GetPaperSize();
    std::int32_t width = 0;
    std::int32_t length = 0;
    Converter toDots = &Inch360ToDotsChecked;
    if (paperId == MVUICT_PAPER_SIZE_CUSTOM) {
        width = model.GetCustomPaperWidth();
        length = model.GetCustomPaperLength();
        toDots = CustomUnitToDots((model.GetCustomPaperUnit() & MVUICT_PAPER_UNIT_TENTH_MM) != 0);
    } else if (paperId < userdata::kUserIdBase) {
        int index = 0;
        RaiseIfSessionFailed(session.FindPaperIndex(paperId, false, &index));
        std::int32_t size[2] = {};
        if (model.GetPaperRecordSize(index, size, kPairBytes) != 1) return status::kQueryFailed;
        width = size[0];
        length = size[1];
    } else {
        int index = 0;
        if (model.FindUserPaperForSource(kUserPaperOnCurrentSource, paperId, &index) != 1) {
            return status::kQueryFailed;
        }
        userdata::UserPaperSize size{};
        if (model.GetUserPaperSize(index, &size, sizeof size) != 1) return status::kQueryFailed;
        width = size.width;
        length = size.height;
        toDots = CustomUnitToDots(model.TestUserPaperUnit(index, MVUICT_PAPER_UNIT_TENTH_MM) != 0);
    }
    std::int32_t resolution[2] = {};  // x then y
    model.GetDeviceResolution(resolution);
    std::int32_t widthDots = 0;
    std::int32_t lengthDots = 0;
    if (!toDots(width, resolution[0], &widthDots) || !toDots(length, resolution[1], &lengthDots)) {
        return status::kOverflow;
    }
    StorePair(out, lengthDots, widthDots, landscape);
    return status::kOk;
}

}  // namespace

int CPicSession::GetPaperData(SessionPaperData* out) {
    return GuardSessionCall([&] {
        if (out == nullptr) return status::kBadArgument;
        // A failure leaves every pair zero.
        *out = SessionPaperData{};
        if (!model_) return status::kNoModel;
        CSettingsModel& model = *model_;
        SessionPaperData data;

        int source = 0;
        int counterpart = 0;
        int sourceFlags = 0;
        RaiseIfSessionFailed(GetCurrentValue(PIC_ITEM_PAPER_SOURCE, &source));
        RaiseIfSessionFailed(GetSourceFlags(source, &counterpart, &sourceFlags));

        const bool portrait = model.GetOrientation() == PIC_ORIENTATION_PORTRAIT;
        const bool landscape = model.GetOrientation() == PIC_ORIENTATION_LANDSCAPE;
        std::int32_t pair[2] = {};
        model.GetLogicalPageSize(pair);
        StorePair(data.logicalPageSize, pair[0], pair[1], portrait);
        StorePair(data.printableSize, model.GetPrintableWidth(), model.GetPrintableLength(),
                  portrait);
        model.GetLogicalResolution(pair);
        StorePair(data.logicalResolution, pair[0], pair[1], portrait);
        model.GetDeviceResolution(pair);
        StorePair(data.deviceResolution, pair[0], pair[1], portrait);

        if (data.deviceResolution[1] != 0) {
            model.GetPageOriginOriented(pair);
            StorePair(data.pageOrigin, pair[0], pair[1], true);
            if ((sourceFlags & (sourceflags::kCapability22 | sourceflags::kCapability18)) != 0) {
                RaiseIfSessionFailed(
                    GetDevicePaperSize(*this, model, landscape, data.devicePageSize));
            } else {
                for (int i = 0; i < 2; ++i) {
                    if (MulDivRound(&data.pageOrigin[i], data.pageOrigin[i],
                                    data.deviceResolution[i], data.logicalResolution[i],
                                    muldiv::kRoundHalfUp) != utilcode::kOk) {
                        return status::kOverflow;
                    }
                }
                std::memcpy(data.devicePageSize, data.logicalPageSize, kPairBytes);
            }
        }

        if ((sourceFlags & sourceflags::kSecondFlag400) != 0) {
            int paperId = 0;
            int mediaTypeId = 0;
            const int paperStatus = GetCurrentValue(PIC_ITEM_PAPER_SIZE, &paperId);
            const int mediaStatus = GetCurrentValue(PIC_ITEM_MEDIA_TYPE, &mediaTypeId);
            if (paperStatus != status::kNotAvailable && mediaStatus != status::kNotAvailable) {
                RaiseIfSessionFailed(paperStatus);
                RaiseIfSessionFailed(mediaStatus);
                // A paper or media type the configuration cannot place has neither flag.
                int paperFlags = 0;
                int mediaTypeFlags = 0;
                if (GetPaperFlags(paperId, &paperFlags) != status::kOk) paperFlags = 0;
                if (GetMediaTypeFlags(mediaTypeId, &mediaTypeFlags) != status::kOk) {
                    mediaTypeFlags = 0;
                }
                if ((paperFlags & kPaperFlag4000) != 0 &&
                    (mediaTypeFlags & kMediaTypeFlag10000000) != 0) {
                    std::int32_t margins[2] = {};  // 1/360 inch
                    std::uint8_t bytes[kPairBytes] = {};
                    model.GetCurrentSourceBytes56(bytes);
                    std::memcpy(margins, bytes, kPairBytes);
                    std::swap(margins[0], margins[1]);
                    for (int i = 0; i < 2; ++i) {
                        if (!Inch360ToDotsChecked(margins[i], data.logicalResolution[i],
                                                  &margins[i])) {
                            return status::kOverflow;
                        }
                    }
                    StorePair(data.rollCutMargins, margins[0], margins[1], landscape);
                }
            }
        }

        int rollOption = 0;
        RaiseIfSessionFailed(GetCurrentValue(PIC_ITEM_ROLL_OPTION, &rollOption));
        if (rollOption == 3 || rollOption == 5) model.GetRollLayoutOffset(data.rollLayoutOffset);

        *out = data;
        return status::kOk;
    });
}
