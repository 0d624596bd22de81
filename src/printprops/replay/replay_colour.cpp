// The colour answers of the replay options (types 0, 12 and 13) and the switch of a colour job
// to monochrome (Set type 2).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "mvuict/devmode.h"
#include "printprops/handle/record_call.h"
#include "printprops/replay/replay_option_answers.h"

namespace printprops::replay {

namespace {

namespace PF266 = devmode::PrivateFlags266;
namespace PF356 = devmode::PrivateFlags356;
namespace PF364 = devmode::PrivateFlags364;

// The colour word: its low byte, and the bits above it by what sets them.
namespace colorword {
inline constexpr std::uint32_t kColourJob = 0x1;
inline constexpr std::uint32_t kMonochromeJob = 0x2;
// Colour by print mode 0 or 5, or by the linked medium's colour word.
inline constexpr std::uint32_t kPlainColour = 0x100;
// The media-mode column, or word 292 with the second colour table.
inline constexpr std::uint32_t kMediaMode = 0x200;
// Monochrome output, or the second colour table.
inline constexpr std::uint32_t kMonochromeOutput = 0x400;
}  // namespace colorword

// ColorManagementMode values the rules name.
inline constexpr int kCmm0 = 0;
inline constexpr int kCmm2 = 2;
inline constexpr int kCmm5 = 5;
inline constexpr int kCmm6 = 6;

inline constexpr int kSecondColorMode = 2;  // ColorMode

// These keep the record's layout in step with the byte counts GetColorAdjustment returns and
// copies: the shorter answer is the part before Kind2Marker, so a field moved or added there would
// break the build instead of shifting the caller's data.
static_assert(sizeof(ReplayColorAdjustmentRecord) == MVPP_COLOR_ADJUSTMENT_KIND2_SIZE);
static_assert(offsetof(ReplayColorAdjustmentRecord, Kind2Marker) == MVPP_COLOR_ADJUSTMENT_SIZE);
static_assert(offsetof(ReplayColorAdjustmentRecord, AdjustedByDriver) == 28);

// Any value other than kColour counts as not colour, so GetColorWord then reports kMonochromeJob.
bool IsColour(const CSettingsModel& model) { return model.GetColor() == kColour; }

bool HasBothRollFlags(const CSettingsModel& model) {
    return model.TestPrivateFlags364Bits(PF364::kRollFeed) &&
           model.TestPrivateFlags364Bits(PF364::kRollOptionOff);
}

}  // namespace

// The rules run in order and later ones may clear bits set by earlier ones, so their order
// matters. A colour job with mode 0 and print mode 0 starts as 0x101; the media-mode rule turns
// that into 0x201.
int GetColorWord(CSettingsModel& model) {
    using namespace colorword;
    const bool colour = IsColour(model);
    const int cmm = model.GetColorManagementMode();
    std::uint32_t word = colour ? kColourJob : kMonochromeJob;

    const int printMode = model.GetPrivateWord242();
    if (cmm == kCmm0 && (printMode == 0 || printMode == 5) && colour) word |= kPlainColour;

    if ((cmm == kCmm2 || cmm == kCmm5) && colour) {
        const int linked = model.GetLinkedMediaIndex1(model.GetCurrentMediaIndex());
        int mediaColor = 0;  // stays 0 when the medium cannot be read
        model.GetMediaColorWord32(linked, &mediaColor);
        // An unreadable medium therefore counts as plain colour.
        if (mediaColor == 0 || mediaColor == 5) word |= kPlainColour;
    }

    if (model.TestDatFlags24(cfg::DatFlags24::kMediaModeOptions) &&
        model.TestPrivateFlags324Bits(devmode::PrivateFlags324::kMediaMode1)) {
        word = (word & ~kPlainColour) | kMediaMode;
        if (model.GetColor() == kMonochrome &&
            model.TestMediaColorModes(model.GetCurrentMediaIndex(),
                                      cfg::MediaColorModes::kMonoOutput)) {
            word |= kMonochromeOutput;
        }
    }

    // Unlike the rules before and after it, this one leaves kPlainColour standing: 0x101 becomes
    // 0x501, or 0x701 when word 292 is 2.
    if (model.TestDatFlags24(cfg::DatFlags24::kSecondColorMode) &&
        model.GetColorMode() == kSecondColorMode) {
        word |= kMonochromeOutput;
        if (model.GetPrivateWord292() == 2) word |= kMediaMode;
    }

    const int dword248 = model.GetPrivateDword248();
    if (model.TestPrivateFlags356Bits(PF356::kMonochromeOutputRule) && cmm == kCmm2 &&
        (dword248 == 4 || dword248 == 7)) {
        // Only kPlainColour is dropped; a kMediaMode bit set above survives. 0x101 becomes 0x401,
        // and 0x201 becomes 0x601.
        word = (word & ~kPlainColour) | kMonochromeOutput;
    }
    return static_cast<int>(word);
}

// Modes 2 and 6 both yield 0 when the two roll flags are set, whatever the other flags say: mode 2
// by returning early, mode 6 by overwriting the result at the end.
int GetColorAdjustmentFlag(CSettingsModel& model) {
    const int cmm = model.GetColorManagementMode();
    int flag = 0;
    if (cmm == kCmm2) {
        if (HasBothRollFlags(model)) return 0;
        flag = 1;
    }
    if (model.TestPrivateFlags266Bits(PF266::kReplayColorAdjusted)) flag = 1;
    if (model.TestPrivateFlags266Bits(PF266::kColorManagementOn) && IsColour(model)) flag = 1;
    if (cmm == kCmm5) flag = 1;
    // An assignment rather than a further raise to 1, so it has to stay behind the flag tests it
    // overrides.
    if (cmm == kCmm6) flag = HasBothRollFlags(model) ? 0 : 1;
    return flag;
}

// A null or too small buffer is left untouched and the needed size is returned, so a caller can
// ask for the size first. Any kind other than 2 gets the shorter answer.
int GetColorAdjustment(CSettingsModel& model, int kind, void* out, int size) {
    const int answer = kind == 2 ? MVPP_COLOR_ADJUSTMENT_KIND2_SIZE : MVPP_COLOR_ADJUSTMENT_SIZE;
    if (out == nullptr || size < answer) return answer;

    const int cmm = model.GetColorManagementMode();
    const bool adjusted = model.TestPrivateFlags266Bits(PF266::kReplayColorAdjusted) != 0;
    const bool cmmFlag = model.TestPrivateFlags266Bits(PF266::kColorManagementOn) != 0;
    ReplayColorAdjustmentRecord record{};
    record.PrivateWord244 = model.GetPrivateWord244();
    auto values = [&record](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
        const std::int32_t all[5] = {a, b, c, d, 0};
        std::memcpy(record.Values, all, sizeof all);
    };
    // The first match wins. Mode 5 outranks both flags, mode 6 yields to colour management on a
    // colour job, and mode 2 falls through to the DEVMODE values whatever the flags.
    if (cmm == kCmm5) {
        values(1, 0, 5, 0);
    } else if (cmmFlag && cmm != kCmm2 && IsColour(model)) {
        values(2, -1, 5, 0);
    } else if (adjusted && cmm != kCmm2 && cmm != kCmm6) {
        values(-1, -1, 5, 0);
    } else if (cmm == kCmm6) {
        values(6, -1, 5, 0);
    } else {
        // Unsigned fields of the DEVMODE, handed over as their bits.
        const std::int64_t level = static_cast<std::int64_t>(model.GetPrivateDword256()) - 1;
        // The level is computed in 64 bits and cut to its low 32, so extreme values cannot
        // overflow: a stored 3 gives 10, and 0 gives -5.
        values(model.GetPrivateDword248(), model.GetPrivateDword252(),
               static_cast<std::int32_t>(static_cast<std::uint32_t>(level * 5)),
               model.GetPrivateDword260());
    }
    if (kind == 2) {
        record.Kind2Marker = 1;
        // Tested apart from the branches above, so modes 5 and 6 can also report 1.
        record.AdjustedByDriver = adjusted && !cmmFlag && cmm != kCmm2 ? 1 : 0;
    }
    std::memcpy(out, &record, static_cast<std::size_t>(answer));
    return answer;
}

// Returns -1 before anything is changed when a condition forbids the switch, and 4 both after
// switching and when the job is already not colour; in that last case SavedColor stays as it was.
int ReplaySetMonochrome(PrintPropertiesRecord& record, CSettingsModel& model) {
    if (model.TestPrivateFlags356Bits(PF356::kPrintFlag8) ||
        model.GetColorManagementMode() != kCmm0 || record.AutoRotated != 0 ||
        model.IsDuplexMode2Or3()) {
        return -1;
    }
    if (!IsColour(model)) return 4;
    model.SetMediaSelectionMode(0);
    model.SetSettingSource5();
    // The merge applies only the fields dmFields names, so the copy changes the colour alone.
    DriverDevMode copy;
    std::memcpy(&copy, DevModeOf(&record), sizeof copy);
    copy.dmColor = kMonochrome;
    copy.dmFields = devmode::DmFields::kColor;
    model.ImportDevMode(&copy);
    // Read back from the model, so it must follow the import to hold the colour after the merge.
    record.SavedColor = static_cast<std::int16_t>(model.GetColor());
    return 4;
}

}  // namespace printprops::replay
