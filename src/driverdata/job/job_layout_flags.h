// The job layout record's flag words, its paper code and the colour variant of the current
// media that several of its fields read. Shared by the record's source files only.
#pragma once

#include <cstdint>

class CSettingsModel;
struct JobStructContext;

namespace joblayout {

// Bits of JobLayoutRecord.MediaFlags, named by what sets them.
namespace MediaFlag {
inline constexpr std::uint32_t kFlag1 = 0x1;
inline constexpr std::uint32_t kFlag2 = 0x2;
inline constexpr std::uint32_t kFlag4 = 0x4;
inline constexpr std::uint32_t kModeControl = 0x8;  // a mode-control media on a colour copy
inline constexpr std::uint32_t kMediaMode = 0x10;   // one of the media-mode columns is chosen
inline constexpr std::uint32_t kMediaMode1 = 0x20;
inline constexpr std::uint32_t kMediaMode2 = 0x40;
inline constexpr std::uint32_t kSecondColorMode = 0x80;
inline constexpr std::uint32_t kResponse = 0x100;  // the record carries a converted response
inline constexpr std::uint32_t kWord292Value2 = 0x200;
inline constexpr std::uint32_t kFlag400 = 0x400;
}  // namespace MediaFlag

// Bits of JobLayoutRecord.LayoutFlags, named by what sets them.
namespace LayoutFlag {
inline constexpr std::uint32_t kRollFeed = 0x1;
inline constexpr std::uint32_t kFlag2 = 0x2;
inline constexpr std::uint32_t kFlag4 = 0x4;
inline constexpr std::uint32_t kFlag8 = 0x8;
// The left and right margins are 0; cleared at the end when the printable size is the area.
inline constexpr std::uint32_t kBorderless = 0x10;
inline constexpr std::uint32_t kRollLayout1 = 0x20;
inline constexpr std::uint32_t kRollFlag2 = 0x40;
inline constexpr std::uint32_t kSwapMargins = 0x80;
inline constexpr std::uint32_t kFlag200 = 0x200;  // set by many rules, cleared by job option 8
inline constexpr std::uint32_t kSourceFlag40000 = 0x400;
inline constexpr std::uint32_t kFlag800 = 0x800;
inline constexpr std::uint32_t kTwoSidedStandard = 0x1000;
inline constexpr std::uint32_t kTwoSided2000 = 0x2000;
inline constexpr std::uint32_t kTwoSided4000 = 0x4000;
inline constexpr std::uint32_t kTwoSided8000 = 0x8000;
inline constexpr std::uint32_t kSourceBorderless = 0x10000;  // keeps kBorderless set
inline constexpr std::uint32_t kMonochromeOutput = 0x40000;
inline constexpr std::uint32_t kRollLayout4 = 0x80000;  // only where the context permits it
inline constexpr std::uint32_t kSilent = 0x200000;
inline constexpr std::uint32_t kTwoSidedMode2Or3 = 0x400000;
inline constexpr std::uint32_t kPrePrintCommand = 0x800000;
inline constexpr std::uint32_t kFlag1000000 = 0x1000000;
inline constexpr std::uint32_t kPlaten = 0x2000000;
inline constexpr std::uint32_t kSourceKind1 = 0x4000000;
inline constexpr std::uint32_t kFlag8000000 = 0x8000000;
inline constexpr std::uint32_t kAlways = 0x80000000;
}  // namespace LayoutFlag

// The media record and mode block whose values the job takes: the second colour mode's block
// of the linked media for colour mode 2 while the configuration offers that mode, else the
// colour block of the colour-linked media for dmColor 2, else the monochrome block.
struct ColorVariant {
    enum class Block { kColor2, kColor, kMono };
    Block block;
    int mediaIndex;
};
ColorVariant GetColorVariant(CSettingsModel& model);
// Mode-block dword +0 and +4 and flag word +52; 0 when they cannot be read.
std::int32_t GetVariantDword0(CSettingsModel& model, const ColorVariant& variant);
std::int32_t GetVariantDword4(CSettingsModel& model, const ColorVariant& variant);
std::uint32_t GetVariantFlags52(CSettingsModel& model, const ColorVariant& variant);

// model: the one the fill describes (a work copy during a fill); callerModel: the caller's.
// responseHeld: the builder holds a converted printer response it hands to this record.
std::uint32_t ComputeMediaFlags(CSettingsModel& model, const JobStructContext& context,
                                bool responseHeld);
std::uint32_t ComputeLayoutFlags(CSettingsModel& model, const JobStructContext& context,
                                 CSettingsModel& callerModel);
std::int32_t ComputePaperCode(CSettingsModel& model);

}  // namespace joblayout
