// Setting the paper size, a configuration paper or the custom size, and what follows it: the
// DEVMODE's public size fields, scaling, the print flag and the output switch.
#include <algorithm>
#include <cstdint>

#include "foundation/core/mul_div.h"
#include "foundation/core/util_status.h"
#include "foundation/units.h"
#include "instance/session/items/item_tables.h"
#include "instance/session/session.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"

namespace {

namespace status = sessionstatus;
using sessionitems::kScalingOff;
// The logical page must stay within 16-bit coordinates.
constexpr std::int32_t kLogicalPageLimit = 0x7fff;
constexpr std::size_t kPairBytes = 2 * sizeof(std::int32_t);

}  // namespace

int CPicSession::SetPaperSizeItem(const std::int32_t* pair, int paperId) {
    CSettingsModel& model = *model_;
    model.ChangePaperSize(paperId);
    int index = 0;
    RaiseIfSessionFailed(FindPaperIndex(paperId, true, &index));
    model.ChangePaperIndex(index);

    std::int32_t size[2] = {};  // width then length, 1/360 inch
    if (model.GetPaperRecordSize(index, size, kPairBytes) != 1) return status::kQueryFailed;
    std::int32_t width = 0;
    std::int32_t length = 0;
    if (!Inch360ToTenthMmChecked(size[0], &width) || !Inch360ToTenthMmChecked(size[1], &length)) {
        return status::kOverflow;
    }
    model.SetPaperLength(length);
    model.SetPaperWidth(width);

    if (paperId == MVUICT_PAPER_SIZE_CUSTOM) RaiseIfSessionFailed(StoreCustomSize(pair));
    model.ChangeScalingMode(kScalingOff);
    RaiseIfSessionFailed(LimitScaleToPage());
    model.UpdatePrintFlag8();
    ApplyMediaTypeDuplexRule();
    return NormalizeOutputSwitch();
}

// The custom size pair (length, width) in 0.1 mm.
int CPicSession::StoreCustomSize(const std::int32_t* pair) {
    CSettingsModel& model = *model_;
    model.SetCustomPaperUnit(MVUICT_PAPER_UNIT_TENTH_MM);
    model.ChangePaperSize(MVUICT_PAPER_SIZE_CUSTOM);
    model.SetPaperLength(pair[0]);
    model.SetPaperWidth(pair[1]);
    const int widthThenLength[2] = {pair[1], pair[0]};
    model.SetCustomPaperSize(widthThenLength);
    return status::kOk;
}

// While printing onto another paper, a logical page beyond 16-bit coordinates lowers the
// scale until it fits.
int CPicSession::LimitScaleToPage() {
    CSettingsModel& model = *model_;
    if (model.TestScalingModeBits(devmode::ScalingMode::kScaling) == 0) return status::kOk;
    const std::int32_t width = model.GetLogicalPageWidth();
    const std::int32_t length = model.GetLogicalPageLength();
    if (width <= kLogicalPageLimit && length <= kLogicalPageLimit) return status::kOk;
    const std::int32_t scale = model.GetScalePercent();
    std::int32_t byWidth = 0;
    std::int32_t byLength = 0;
    if (MulDivRound(&byWidth, kLogicalPageLimit, scale, width, muldiv::kRoundHalfUp) !=
            utilcode::kOk ||
        MulDivRound(&byLength, kLogicalPageLimit, scale, length, muldiv::kRoundHalfUp) !=
            utilcode::kOk) {
        return status::kOverflow;
    }
    model.SetScalePercent(std::min(byWidth, byLength));
    model.ComputePageMetrics();
    return status::kOk;
}
