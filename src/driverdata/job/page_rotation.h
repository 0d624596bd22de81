// How the page lies on the sheet as the printer prints it, for a model and a rotation
// selection (0, or 1 for the selected side of a two-sided job).
#pragma once

class CSettingsModel;

namespace pagerotation {

// Bits of the rotation code.
inline constexpr int kPortrait = 0x1;
inline constexpr int kTwoUpOrBooklet = 0x2;
inline constexpr int kNarrowPage = 0x4;  // the adjusted page is narrower than long
inline constexpr int kSheetFlipped = 0x8;

// The 4-bit rotation code.
int GetRotationCode(CSettingsModel& model, int selection);
// 1 when the page lies across the sheet: bits kPortrait and kTwoUpOrBooklet of the code agree.
int IsPageRotated(CSettingsModel& model, int selection);
// 1 when exactly one of: the margins are turned by 180 degrees, the selected side is flipped.
int IsSheetFlipped(CSettingsModel& model, int selection);
int IsSelectedSideFlipped(CSettingsModel& model, int selection);

}  // namespace pagerotation
