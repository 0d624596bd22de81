// Values of the DEVMODE's layout fields that the settings rules store and switch on.
#pragma once

namespace settings {
namespace LayoutValues {

// dmDuplex: one-sided, two-sided bound at the top, two-sided bound at a side.
inline constexpr int kOneSided = 1;
inline constexpr int kTwoSidedTop = 2;
inline constexpr int kTwoSidedSide = 3;

// DuplexStyle: the binding edge.
inline constexpr int kBindLeft = 0;
inline constexpr int kBindRight = 1;
inline constexpr int kBindTop = 2;

// dmOrientation.
inline constexpr int kOrientationPortrait = 1;
inline constexpr int kOrientationLandscape = 2;

// MultiPage: one, two or four pages a sheet; below 0 posters of 2 x 2, 3 x 3 and 4 x 4 tiles.
inline constexpr int kOnePage = 1;
inline constexpr int kTwoPages = 2;
inline constexpr int kFourPages = 3;
inline constexpr int kPoster2x2 = -1;
inline constexpr int kPoster3x3 = -2;
inline constexpr int kPoster4x4 = -3;

}  // namespace LayoutValues
}  // namespace settings
