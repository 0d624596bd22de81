#include "driverdata/job/page_rotation.h"

#include <cstdint>

#include "driverdata/job/job_geometry.h"
#include "model/settings/settings_model.h"

namespace pagerotation {

namespace {

constexpr int kTwoPagesPerSheet = 2;
constexpr int kOrientationPortrait = 1;  // dmOrientation

bool IsPortrait(const CSettingsModel& model) {
    return model.GetOrientation() == kOrientationPortrait;
}

bool IsAdjustedPageNarrow(CSettingsModel& model) {
    std::int32_t size[2] = {};
    jobgeometry::GetAdjustedPageSize(model, size);
    return size[0] < size[1];
}

}  // namespace

int GetRotationCode(CSettingsModel& model, int selection) {
    int code = 0;
    if (IsPortrait(model)) code |= kPortrait;
    if (model.GetMultiPage() == kTwoPagesPerSheet || model.IsDuplexBooklet()) {
        code |= kTwoUpOrBooklet;
    }
    if (IsAdjustedPageNarrow(model)) code |= kNarrowPage;
    if (IsSheetFlipped(model, selection)) code |= kSheetFlipped;
    return code;
}

int IsPageRotated(CSettingsModel& model, int selection) {
    const int code = GetRotationCode(model, selection);
    return ((code & kPortrait) != 0) == ((code & kTwoUpOrBooklet) != 0) ? 1 : 0;
}

int IsSheetFlipped(CSettingsModel& model, int selection) {
    const bool turned = model.IsPageRotated180() != 0;
    const bool flipped = IsSelectedSideFlipped(model, selection) != 0;
    return turned != flipped ? 1 : 0;
}

int IsSelectedSideFlipped(CSettingsModel& model, int selection) {
    if (selection != 1) return 0;
    const bool narrow = IsAdjustedPageNarrow(model);
    const bool portrait = IsPortrait(model);
    const bool top = model.IsDuplexStyleTop() != 0;
    if (model.IsDuplexBooklet()) return narrow ? 1 : 0;
    if (model.GetMultiPage() == kTwoPagesPerSheet) return (portrait == narrow) != top ? 1 : 0;
    return portrait == top ? 1 : 0;
}

}  // namespace pagerotation
