// What the session's item files share: the tables that turn the settings model's availability
// words into choice lists, the value codes of the current settings, and the arguments of the
// model operations the setters run. A ValueMaskPair offers its value when its mask meets the
// availability word; each table is read in order, so its order is the list's order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "foundation/core/bits.h"

class CSettingsModel;

namespace sessionitems {

struct ValueMaskPair {
    int value;
    std::uint32_t mask;
};

// Media mode flags +28 offer print mode i (private word 242) with bit i.
inline constexpr std::uint32_t PrintModeBit(int printMode) { return BitAt(printMode); }
// Media mode flags +22: the mode offers colour adjustment 2.
inline constexpr std::uint32_t kModeFlags22Adjust2 = 0x100;

// Item 4, over GetRollSourceFlagsAll / GetRollSourceFlagsCurrent: 1 a plain source, 2 an
// extended roll.
inline constexpr ValueMaskPair kSourceVariantPairs[] = {{1, 0x1}, {2, 0x2}};
// Item 5, over GetSourceFeatureFlagsAll / GetSourceFeatureFlagsCurrent.
inline constexpr ValueMaskPair kOutputSwitchPairs[] = {{1, 0x1}, {2, 0x2}};
// Item 7, over GetFixedOptionMaskA / GetFixedOptionMaskB.
inline constexpr ValueMaskPair kOrientationPairs[] = {{1, 0x1}, {2, 0x2}};
// Item 8, over the colour-mode bits of GetMediaFlagsAll / GetMediaFlagsForSource.
inline constexpr ValueMaskPair kColorModePairs[] = {
    {2, cfg::MediaColorModes::kMode0},
    {1, cfg::MediaColorModes::kMode1},
    {4, cfg::MediaColorModes::kMode2},
};
// Items 11 and 12, over GetMediaModeMaskAll / GetMediaModeMaskCurrent (mode flags +22).
inline constexpr ValueMaskPair kColorAdjustModePairs[] = {
    {4, cfg::ModeFlags22::kColorManagementMode2},
    {2, kModeFlags22Adjust2},
};
// Items 11 and 12, over GetMediaModeMask2All / GetMediaModeMask2Current (mode flags +28).
inline constexpr ValueMaskPair kColorAdjustPrintModePairs[] = {
    {5, PrintModeBit(0)}, {5, PrintModeBit(1)},  {5, PrintModeBit(2)},
    {5, PrintModeBit(4)}, {5, PrintModeBit(5)},  {2, PrintModeBit(3)},
    {3, PrintModeBit(6)}, {7, PrintModeBit(10)}, {6, PrintModeBit(8)},
};
// Item 13, over the source kind words of GetSourceKindMaskAll / GetCurrentSourceKindWord.
inline constexpr ValueMaskPair kRollOptionPairs[] = {{2, 0x1}, {3, 0x2}, {4, 0x8}, {5, 0x10}};
// Item 16, over GetLayoutOptionFlagsA / GetPosterAvailability: the posters.
inline constexpr ValueMaskPair kPosterLayoutPairs[] = {{2, 0x1}, {3, 0x2}, {4, 0x4}};
// Item 16, over GetLayoutOptionFlagsB / GetLayoutOptionFlagsC: pages per sheet.
inline constexpr ValueMaskPair kMultiPageLayoutPairs[] = {{5, 0x1}, {6, 0x2}};
// Item 17, over GetPosterOptionFlags / GetMultiPageAvailability.
inline constexpr ValueMaskPair kPosterOptionPairs[] = {{2, 0x2}, {3, 0x1}};
// Item 18, over GetRollOptionFlagsAll / GetRollOptionFlagsCurrent.
inline constexpr ValueMaskPair kRollLayoutSwitchPairs[] = {{1, 0x1}, {2, 0x2}};

// Appends, in table order, the value of every pair whose mask meets word, unless the list holds
// it already.
void AddValuesByMask(std::vector<int>& list, std::span<const ValueMaskPair> table,
                     std::uint32_t word);

struct ValuePair {
    int first;
    int second;
};
// The colour adjustment of item 11 as a code of item 12: the codes 1 to 5 are the same.
inline constexpr ValuePair kColorAdjustCodePairs[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};

// The other column of the first row whose column (0 first, 1 second) equals value; -1 when
// none does.
int MapValueByPairs(int value, std::span<const ValuePair> table, int column);

// ---- Value codes of the current settings.

// The DEVMODE's colour modes (private ColorMode).
namespace colormode {
inline constexpr int kMonochrome = 0;
inline constexpr int kColor = 1;
inline constexpr int kSecond = 2;
}  // namespace colormode

// Item 8 (PIC_COLOR_MODE_): colour mode 1 -> 1 (colour), 0 -> 2 (monochrome), 2 -> 4 (second
// colour mode), any other -> -1.
int ColorModeCode(const CSettingsModel& model);

// Source ids are 16-bit values.
inline bool SameSourceId(int a, int b) {
    return static_cast<std::int16_t>(a) == static_cast<std::int16_t>(b);
}

// ---- Arguments of the settings model's operations.

// OnSettingChanged kinds: the quality by private word 226 of the item (3 is quality 1, 1 is
// quality 3); a media type by its configuration index.
inline constexpr int kChangeQuality = 2;
inline constexpr int kChangeMediaType = 5;
// SelectItemInGroup1 kind: the value is an item id.
inline constexpr int kSelectByItemId = 3;
// SetOutputSwitch codes of the second output switch.
inline constexpr int kSecondSwitchOff = 2;
inline constexpr int kSecondSwitchOn = 3;
// ChangeScalingMode: scaling off.
inline constexpr int kScalingOff = -2;
// ChangeDuplex: one-sided.
inline constexpr int kDuplexOff = 1;

}  // namespace sessionitems
