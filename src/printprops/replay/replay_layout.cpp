// The replay answers about how the pages lie on the sheet and what they are printed on
// (types 1, 17, 25, 26 and 34).
#include <cstdint>
#include <cstring>

#include "driverdata/job/page_rotation.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "printprops/replay/replay_option_answers.h"

namespace printprops::replay {

namespace {

// Bits of the flip answer.
inline constexpr int kFlipFirst = 0x1;
inline constexpr int kFlipSecond = 0x2;
inline constexpr int kFlipBoth = kFlipFirst | kFlipSecond;

// Bits of the layout answer.
namespace layoutbits {
inline constexpr int kDuplexOn = 0x1;
inline constexpr int kBooklet = 0x2;
inline constexpr int kDuplexMode2Or3 = 0x4;
inline constexpr int kWord656Value2 = 0x8;
inline constexpr int kRollConfiguration = 0x10;
}  // namespace layoutbits

}  // namespace

int GetRotationClass(CSettingsModel& model, int selection) {
    // The flipped sheet is the rotation code's kSheetFlipped bit.
    return 2 * pagerotation::IsPageRotated(model, selection) +
           pagerotation::IsSheetFlipped(model, selection);
}

int GetFlipBits(CSettingsModel& model, int selection, bool withMediaToggle) {
    int bits = pagerotation::IsSheetFlipped(model, selection) ? kFlipBoth : 0;
    if (withMediaToggle && model.TestPrivateFlags324Bits(devmode::PrivateFlags324::kSwapMargins)) {
        bits ^= kFlipFirst;
    }
    if (model.IsDuplexMode2Or3() && selection != 1) bits ^= kFlipBoth;
    return bits;
}

int GetLayoutBits(CSettingsModel& model) {
    using namespace layoutbits;
    int bits = 0;
    if (model.IsDuplexOn()) bits |= kDuplexOn;
    if (model.IsDuplexBooklet()) bits |= kBooklet;
    if (model.IsDuplexMode2Or3()) bits |= kDuplexMode2Or3;
    if (model.GetPrivateWord656() == 2) bits |= kWord656Value2;
    if (model.TestDatFlags28(cfg::DatFlags28::kRollConfiguration)) bits |= kRollConfiguration;
    return bits;
}

void GetPaperAndMedia(const PrintPropertiesRecord& record, CSettingsModel& model, void* out) {
    if (out == nullptr) return;
    // The job's paper as it was before the automatic rotation turned it.
    const bool rotated = record.AutoRotated != 0;
    const std::int32_t answer[4] = {
        rotated ? record.SavedOutputPaperSize : model.GetOutputPaperSize(),
        rotated ? record.SavedPaperSize : model.GetPaperSize(),
        model.GetDefaultSource(),
        model.GetMediaType(),
    };
    std::memcpy(out, answer, sizeof answer);
}

}  // namespace printprops::replay
