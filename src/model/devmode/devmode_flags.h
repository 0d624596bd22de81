// Named bits of the flag words of the driver DEVMODE (include/mvuict/devmode.h), one namespace
// per word, in the order of the block. A name says what the bit means; where its meaning is not
// known, it says what the bit does in the rule that tests it. Bits that no rule of the settings
// model names are left without a name until a rule needs them.
//
// PrivateFlags320 is a source availability mask (two bits per paper source, see
// cfg::SourceBit and cfg::ScaledSourceBit); PrivateFlags264, PrivateFlags360 and
// PrivateFlags644 are only stored, cleared or copied whole by the settings model.
#pragma once

#include <cstdint>

namespace devmode {

// The public dmFields word: which public fields a DEVMODE carries.
namespace DmFields {
inline constexpr std::uint32_t kOrientation = 0x1;
inline constexpr std::uint32_t kPaperSize = 0x2;
inline constexpr std::uint32_t kPaperLength = 0x4;
inline constexpr std::uint32_t kPaperWidth = 0x8;
inline constexpr std::uint32_t kCopies = 0x100;
inline constexpr std::uint32_t kDefaultSource = 0x200;
inline constexpr std::uint32_t kColor = 0x800;
inline constexpr std::uint32_t kDuplex = 0x1000;
inline constexpr std::uint32_t kCollate = 0x8000;
inline constexpr std::uint32_t kIcmMethod = 0x800000;
inline constexpr std::uint32_t kIcmIntent = 0x1000000;
inline constexpr std::uint32_t kMediaType = 0x2000000;
inline constexpr std::uint32_t kDitherType = 0x4000000;
}  // namespace DmFields

namespace PrivateFlags184 {
// The merge takes the paper width and length from the custom size (else the other way round).
inline constexpr std::uint32_t kPaperFromCustomSize = 0x2;
// The current source has capability bit 4 (kept by the merge).
inline constexpr std::uint32_t kSourceCapability4 = 0x4;
inline constexpr std::uint32_t kJobLayoutFlag8 = 0x1;  // sets job layout flag 8
}  // namespace PrivateFlags184

// A value rather than bits: what the defaults store.
namespace PrivateFlags188 {
inline constexpr std::uint32_t kNoBidComm = 15;     // the model information says "NoBidComm" = 1
inline constexpr std::uint32_t kBidirectional = 1;  // else, with configuration feature 1
}  // namespace PrivateFlags188

namespace PrivateFlags266 {
// The replay answers count the job's colours as adjusted by the driver.
inline constexpr std::uint32_t kReplayColorAdjusted = 0x1;
// With colour-management mode 0: the colour-management flag counts as on (data id 218).
inline constexpr std::uint32_t kColorManagementOn = 0x2;
}  // namespace PrivateFlags266

// Item flag word +100 of the current item.
namespace PrivateFlags324 {
// The media search of change kind 14 wants media flag 0x40 when set, 0x80 when clear. Storing a
// user setting without it (and without configuration flag 8) drops the scaled bit of the first
// borderless source from the setting's availability mask.
inline constexpr std::uint32_t kWantsMediaFlag40 = 0x1;
// The media search of change kind 16 wants media flag 0x10 when set, 0x20 when clear.
inline constexpr std::uint32_t kWantsMediaFlag10 = 0x2;
// The media search of change kind 15 wants media flag 0x1 when set, 0x2 when clear.
inline constexpr std::uint32_t kWantsMediaFlag1 = 0x4;
// Change kind 18; the page placement swaps the margins across the sheet.
inline constexpr std::uint32_t kSwapMargins = 0x8;
inline constexpr std::uint32_t kKind19Option = 0x100;  // stored by change kind 19
// The media-mode column, one of three bits (change kind 20, values 0, 1, 2).
inline constexpr std::uint32_t kMediaModeField = 0xE00;
inline constexpr std::uint32_t kMediaMode0 = 0x200;
inline constexpr std::uint32_t kMediaMode1 = 0x400;
inline constexpr std::uint32_t kMediaMode2 = 0x800;
}  // namespace PrivateFlags324

// Item flag word +104: the media rules keep its two low bits equal to those of PrivateFlags324.
namespace PrivateFlags328 {
inline constexpr std::uint32_t kWantsMediaFlag40 = PrivateFlags324::kWantsMediaFlag40;
inline constexpr std::uint32_t kWantsMediaFlag10 = PrivateFlags324::kWantsMediaFlag10;
inline constexpr std::uint32_t kCopiedFrom324 = kWantsMediaFlag40 | kWantsMediaFlag10;
}  // namespace PrivateFlags328

// Item flag word +108 of the current item.
namespace PrivateFlags332 {
inline constexpr std::uint32_t kAuxiliary = 0x20;
// In a stored user setting: its media type has flag 0x400000; such a setting is usable on a
// roll source.
inline constexpr std::uint32_t kFromMediaType = 0x20000;
}  // namespace PrivateFlags332

// A byte of the item record, not a flag word; the job print block reads one bit of it.
namespace PrivateByte311 {
// Keeps configuration flag DatFlags72::kByte311Gated in the job print flags.
inline constexpr std::uint32_t kKeepsPrintFlag8 = 0x1;
}  // namespace PrivateByte311

namespace PrivateFlags352 {
// The job asks the replay status check to compare the printer's trays with its paper and media.
inline constexpr std::uint32_t kTrayCheck = 0x1;
// Copy of the current source's flag 0x400000: the left and right margins become 0.
inline constexpr std::uint32_t kSourceBorderless = 0x4;
// Page flag 16; the defaults take it from configuration feature 0x200000.
inline constexpr std::uint32_t kPageFlag16 = 0x10;
inline constexpr std::uint32_t kPageFlag32 = 0x20;
inline constexpr std::uint32_t kPageBorder = 0x40;
// Page flag 128: switched by the source's rule nibble, cleared by two-sided printing.
inline constexpr std::uint32_t kPageFlag128 = 0x80;
inline constexpr std::uint32_t kPageRotation = 0x100;
// The output paper has flag 0x8000. While this bit and kPageRotation differ, the page counts as
// turned by 180 degrees.
inline constexpr std::uint32_t kOutputPaperFlag8000 = 0x800;
inline constexpr std::uint32_t kOutputPaperAttribute3 = 0x1000;  // the output paper's kind is 3
}  // namespace PrivateFlags352

namespace PrivateFlags356 {
inline constexpr std::uint32_t kJobLayoutFlag4 = 0x1;  // sets job layout flag 4
inline constexpr std::uint32_t kJobLayoutFlag2 = 0x4;  // sets job layout flag 2
inline constexpr std::uint32_t kPrintFlag8 = 0x8;
inline constexpr std::uint32_t kReplayOption5 = 0x10;   // answered by replay option 5
inline constexpr std::uint32_t kReplayOption11 = 0x80;  // answered by replay option 11
// With colour-management mode 2 and PrivateDword248 4 or 7: the job is monochrome output.
inline constexpr std::uint32_t kMonochromeOutputRule = 0x1000;
inline constexpr std::uint32_t kJobLayoutFlags8000202 = 0x20000;  // sets job layout 0x8000202
// Clear when the model information says "NoBidComm" = 1.
inline constexpr std::uint32_t kBidComm = 0x40;
inline constexpr std::uint32_t kPrintFlag256 = 0x100;
// What the defaults store besides kBidComm.
inline constexpr std::uint32_t kDefaults = 0x1010;
}  // namespace PrivateFlags356

// Layout options of roll and large-format sources.
namespace PrivateFlags364 {
// The current source feeds from a roll (source flag 0x4000, or the low bit of its collate code).
inline constexpr std::uint32_t kRollFeed = 0x1;
inline constexpr std::uint32_t kRollFlag2 = 0x2;
// With source 530 in the roll configuration the printable width is the roll's width.
inline constexpr std::uint32_t kRollFlag4 = 0x4;
// Copy of source flag 0x40000 (or source 268): the left and right margins become 0.
inline constexpr std::uint32_t kSourceFlag40000 = 0x8;
inline constexpr std::uint32_t kRollFlag32 = 0x20;
inline constexpr std::uint32_t kRollFlag64 = 0x40;
// Copy of source flag 0x80000: the paper's alternative margins are used.
inline constexpr std::uint32_t kSourceFlag80000 = 0x80;
inline constexpr std::uint32_t kRollOptionOff = 0x100;  // the roll option is disabled
}  // namespace PrivateFlags364

namespace PrivateFlags368 {
inline constexpr std::uint32_t kRollLayoutFlag1 = 0x1;
inline constexpr std::uint32_t kRollLayoutFlag2 = 0x2;
inline constexpr std::uint32_t kRollLayoutFlag4 = 0x4;  // taken only together with flag 1
inline constexpr std::uint32_t kRollLayoutFlag8 = 0x8;
// The four flags are cleared together; the defaults then store kDefaultGroup.
inline constexpr std::uint32_t kGroup = 0xF;
inline constexpr std::uint32_t kDefaultGroup = kRollLayoutFlag1 | kRollLayoutFlag8;
}  // namespace PrivateFlags368

namespace PosterFlags {
inline constexpr std::uint32_t kOverlap = 0x1;      // the tiles overlap by 20/360 inch
inline constexpr std::uint32_t kMarks = 0x2;        // a 142/360 inch strip of marks between tiles
inline constexpr std::uint32_t kMarkMargins = 0x4;  // with kMarks: 98/360 inch around each tile
inline constexpr std::uint32_t kOptionsOn = 0x8;    // the other bits count only with it
}  // namespace PosterFlags

// The output switches (codes 0 and 1 of the first, 2 and 3 of the second).
namespace PrivateFlags780 {
inline constexpr std::uint32_t kFirstSwitch = 0x1;
// Also: the paper's alternative margins are used.
inline constexpr std::uint32_t kSecondSwitch = 0x2;
}  // namespace PrivateFlags780

namespace ScalingMode {
inline constexpr std::uint32_t kScaling = 0x1;  // printing onto OutputPaperSize
inline constexpr std::uint32_t kFit = 0x2;      // fit to the output paper
inline constexpr std::uint32_t kWithFit = 0x4;  // set and cleared together with kFit
inline constexpr std::uint32_t kZoom = 0x8;     // zoom by ScalePercent
// The page is printed on another paper than the document's.
inline constexpr std::uint32_t kOtherPaper = kFit | kZoom;
}  // namespace ScalingMode

namespace DuplexOptions {
inline constexpr std::uint32_t kBooklet = 0x1;
inline constexpr std::uint32_t kMode2 = 0x4;
inline constexpr std::uint32_t kGutterMetric = 0x10;  // DuplexMargin in 0.1 mm, else 0.01 inch
inline constexpr std::uint32_t kMode3 = 0x20;
inline constexpr std::uint32_t kMode3SubMode2 = 0x40;  // else sub-mode 1
// What one-sided printing clears.
inline constexpr std::uint32_t kTwoSidedOptions = kBooklet | kMode2 | kMode3 | kMode3SubMode2;
}  // namespace DuplexOptions

namespace WatermarkFlags {
inline constexpr std::uint32_t kOn = 0x1;
}  // namespace WatermarkFlags

namespace MesDlgFlags {
// A paper's availability on a source counts on both bits of the source's pair.
inline constexpr std::uint32_t kWideSourceMask = 0x8;
}  // namespace MesDlgFlags

}  // namespace devmode
