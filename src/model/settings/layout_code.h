// LayoutCode: a 16-bit summary of the current layout (scaling, pages per sheet or poster,
// two-sided printing, borderless and roll options) that the page metrics, the paper sizes, the
// page geometry queries, the page placement and the job structures switch on.
// CSettingsModel::GetLayoutCode builds it from the DEVMODE; the bits below are all it holds.
//
// A code is an int holding the signed 16-bit value. Every code the rules name is written here
// as an OR of these bits; a set of codes that more than one rule switches on is one predicate.
#pragma once

namespace settings {
namespace LayoutCode {

// ---- Bits.

inline constexpr int kFit = 0x0001;   // scaling, fit to the output paper
inline constexpr int kZoom = 0x0002;  // scaling, zoom by ScalePercent
inline constexpr int kPagesPerSheet = 0x0004;
inline constexpr int kPoster = 0x0008;    // MultiPage 0 or negative
inline constexpr int kTwoSided = 0x0010;  // standard two-sided printing
inline constexpr int kBooklet = 0x0020;
// Left and right margins 0 on a sheet (roll configuration: a source with flag 0x40000 that is
// not used as a roll).
inline constexpr int kBorderless = 0x0040;
inline constexpr int kRoll = 0x0080;            // printing from a roll
inline constexpr int kRollOption = 0x0100;      // with kRoll: the roll option is enabled
inline constexpr int kRollBorderless = 0x0200;  // with kRoll: left and right margins 0
// With kRoll, the roll layout flags of PrivateFlags368 (flag 1 alone, with 2, with 8).
inline constexpr int kRollLayout1 = 0x0400;
inline constexpr int kRollLayout1And2 = 0x0800;
inline constexpr int kRollLayout1And8 = 0x1000;
inline constexpr int kTwoSidedMode2Or3 = 0x2000;  // with kTwoSided
// Roll configuration: a borderless layout that keeps its top and bottom margins
// (PrivateWord374 is 1).
inline constexpr int kKeepsTopBottom = 0x4000;

// ---- Codes the rules name more than once.

inline constexpr int kRollFull = kRoll | kRollOption | kRollBorderless;
inline constexpr int kBorderlessKeepingTopBottom = kKeepsTopBottom | kBorderless;
inline constexpr int kTwoSidedMode2Or3Borderless = kTwoSidedMode2Or3 | kTwoSided | kBorderless;
// A roll banner: layout flags 1 and 2 with every roll bit.
inline constexpr int kRollBanner = kRollLayout1And2 | kRollFull;
inline constexpr int kRollBannerKeepingTopBottom = kKeepsTopBottom | kRollBanner;
// Layout flags 1 and 2 on a borderless roll without the roll option.
inline constexpr int kRollLayout1And2Borderless = kRollLayout1And2 | kRoll | kRollBorderless;

// ---- How the logical page is scaled onto the physical one (the page-metrics layout scale).

enum class ScaleRule {
    kFitRule,                // the page fits inside the printable area
    kCoverRule,              // the page covers the printable area
    kZoomRule,               // ScalePercent of the device resolution
    kPagesPerSheetRule,      // each page fits its cell
    kPagesPerSheetZoomRule,  // ScalePercent of the cell
    kPosterRule,             // the page fits the poster's tiles
    kPosterZoomRule,
    kBookletRule,  // each page fits half the sheet less the gutter
    kBookletZoomRule,
    kDefaultRule,  // the device resolution, no printable area
};

// The cover set: the page is scaled to cover the output paper, whose size grows by the paper's
// margins (the paper sizes of the output paper use it too).
constexpr bool IsCoverLayout(int code) {
    switch (code) {
        case kBorderless:
        case kBorderless | kFit:
        case kBorderless | kPoster:
        case kRollFull:
        case kRollFull | kFit:
        case kRollLayout1 | kRollFull:
        case kRollLayout1 | kRollFull | kFit:
        case kRollBanner:
        case kRollBanner | kFit:
        case kRollLayout1And8 | kRollFull:
        case kRollLayout1And8 | kRollFull | kFit:
        case kTwoSidedMode2Or3Borderless:
            return true;
        default:
            return false;
    }
}

// Borderless roll layouts whose paper width grows by the paper's left and right margins.
constexpr bool WidensPaperByMargins(int code) {
    switch (code) {
        case kRoll | kRollBorderless:
        case kRollLayout1 | kRoll | kRollBorderless:
        case kRollLayout1And2Borderless:
        case kRollLayout1And8 | kRoll | kRollBorderless:
        case kBorderlessKeepingTopBottom:
        case kKeepsTopBottom | kRollFull:
        case kKeepsTopBottom | kRollLayout1 | kRollFull:
        case kRollBannerKeepingTopBottom:
        case kKeepsTopBottom | kRollLayout1And8 | kRollFull:
            return true;
        default:
            return false;
    }
}

constexpr ScaleRule ScaleRuleOf(int code) {
    if (IsCoverLayout(code)) return ScaleRule::kCoverRule;
    switch (code) {
        case 0:
        case kFit:
        case kTwoSided:
        case kTwoSided | kFit:
        case kRoll:
        case kRoll | kRollOption:
        case kRollLayout1 | kRoll:
        case kRollLayout1 | kRoll | kRollOption:
        case kRollLayout1And2 | kRoll:
        case kRollLayout1And2 | kRoll | kRollOption:
        case kRollLayout1And8 | kRoll:
        case kRollLayout1And8 | kRoll | kRollOption:
        case kTwoSidedMode2Or3 | kTwoSided:
        case kTwoSidedMode2Or3 | kTwoSided | kFit:
        case kRoll | kRollBorderless:
        case kRollLayout1 | kRoll | kRollBorderless:
        case kRollLayout1And2Borderless:
        case kRollLayout1And8 | kRoll | kRollBorderless:
        case kBorderlessKeepingTopBottom:
        case kKeepsTopBottom | kRollFull:
        case kKeepsTopBottom | kRollLayout1 | kRollFull:
        case kRollBannerKeepingTopBottom:
        case kKeepsTopBottom | kRollLayout1And8 | kRollFull:
            return ScaleRule::kFitRule;
        case kZoom:
        case kTwoSided | kZoom:
        case kTwoSidedMode2Or3 | kTwoSided | kZoom:
            return ScaleRule::kZoomRule;
        case kPagesPerSheet:
        case kPagesPerSheet | kFit:
        case kTwoSided | kPagesPerSheet:
        case kTwoSided | kPagesPerSheet | kFit:
        case kTwoSidedMode2Or3 | kTwoSided | kPagesPerSheet:
        case kTwoSidedMode2Or3 | kTwoSided | kPagesPerSheet | kFit:
            return ScaleRule::kPagesPerSheetRule;
        case kPagesPerSheet | kZoom:
        case kTwoSided | kPagesPerSheet | kZoom:
        case kTwoSidedMode2Or3 | kTwoSided | kPagesPerSheet | kZoom:
            return ScaleRule::kPagesPerSheetZoomRule;
        case kPoster:
        case kPoster | kFit:
            return ScaleRule::kPosterRule;
        case kPoster | kZoom:
            return ScaleRule::kPosterZoomRule;
        case kBooklet:
        case kBooklet | kFit:
        case kTwoSidedMode2Or3 | kBooklet:
        case kTwoSidedMode2Or3 | kBooklet | kFit:
            return ScaleRule::kBookletRule;
        case kBooklet | kZoom:
        case kTwoSidedMode2Or3 | kBooklet | kZoom:
            return ScaleRule::kBookletZoomRule;
        default:
            return ScaleRule::kDefaultRule;
    }
}

// Pages per sheet, posters and booklets (with or without fit, one- or two-sided): their
// effective scale is measured against the same layout zoomed to 100 %.
constexpr bool ScalesAgainstUnzoomedLayout(int code) {
    switch (code) {
        case kPagesPerSheet:
        case kPagesPerSheet | kFit:
        case kPoster:
        case kPoster | kFit:
        case kTwoSided | kPagesPerSheet:
        case kTwoSided | kPagesPerSheet | kFit:
        case kTwoSided | kPoster:
        case kTwoSided | kPoster | kFit:
        case kBooklet:
        case kBooklet | kFit:
            return true;
        default:
            return false;
    }
}

// Layouts whose logical right and bottom margins are 0 when the logical resolution differs
// from the device's.
constexpr bool HasNoFarLogicalMargins(int code) {
    switch (code) {
        case kPagesPerSheet | kZoom:
        case kTwoSided | kPagesPerSheet | kZoom:
        case kBooklet | kFit:
        case kBooklet | kZoom:
            return true;
        default:
            return false;
    }
}

// ---- Where a roll page lies: shifts by the margins of the paper's margin set.

// The page is shifted across by the left and right margins.
constexpr bool ShiftsAcrossByMargins(int code) {
    switch (code) {
        case kBorderless:
        case kBorderlessKeepingTopBottom:
        case kBorderless | kFit:
        case kBorderless | kPoster:
        case kRoll | kRollBorderless:
        case kRollLayout1 | kRoll | kRollBorderless:
        case kRollLayout1And2Borderless:
        case kRollFull:
        case kRollBanner:
        case kRollLayout1 | kRollFull:
        case kRollFull | kFit:
        case kRollLayout1 | kRollFull | kFit:
        case kRollBanner | kFit:
            return true;
        default:
            return false;
    }
}

// In the roll configuration the page is shifted across by them also for these.
constexpr bool ShiftsAcrossByMarginsOnRollModel(int code) {
    switch (code) {
        case kRollLayout1And8 | kRoll | kRollBorderless:
        case kRollLayout1And8 | kRollFull:
        case kRollLayout1And8 | kRollFull | kFit:
        case kKeepsTopBottom | kRollFull:
        case kRollBannerKeepingTopBottom:
        case kKeepsTopBottom | kRollLayout1 | kRollFull:
        case kKeepsTopBottom | kRollLayout1And8 | kRollFull:
            return true;
        default:
            return false;
    }
}

// The page is shifted down by the top and bottom margins.
constexpr bool ShiftsDownByMargins(int code) {
    switch (code) {
        case kBorderless:
        case kBorderlessKeepingTopBottom:
        case kBorderless | kFit:
        case kBorderless | kPoster:
        case kRollFull:
        case kRollLayout1 | kRollFull:
        case kRollFull | kFit:
        case kRollLayout1 | kRollFull | kFit:
            return true;
        default:
            return false;
    }
}

// In the roll configuration the page is shifted down by them also for these.
constexpr bool ShiftsDownByMarginsOnRollModel(int code) {
    switch (code) {
        case kRollBanner:
        case kRollLayout1And8 | kRollFull:
        case kRollBanner | kFit:
        case kRollLayout1And8 | kRollFull | kFit:
            return true;
        default:
            return false;
    }
}

// Without the roll configuration a roll banner is shifted up by the trailing margin below it.
constexpr bool ShiftsUpByTrailingMargin(int code) {
    return code == kRollBanner || code == kRollBannerKeepingTopBottom;
}

// Roll layout flag 1 alone: the page is offset down by the physical page's length.
constexpr bool OffsetsDownByPageLength(int code) {
    switch (code) {
        case kRollLayout1 | kRoll:
        case kRollLayout1 | kRoll | kRollOption:
        case kRollLayout1 | kRoll | kRollBorderless:
        case kRollLayout1 | kRollFull:
            return true;
        default:
            return false;
    }
}

// ---- The job layout record.

// Borderless layouts on a sheet: the configuration's own margins, the extra length and the
// paper's top margin as the top offset apply to them.
constexpr bool IsBorderlessSheetLayout(int code) {
    switch (code) {
        case kBorderless:
        case kBorderlessKeepingTopBottom:
        case kBorderless | kFit:
        case kTwoSidedMode2Or3Borderless:
        case kBorderless | kPoster:
            return true;
        default:
            return false;
    }
}

// In the roll configuration these keep the whole adjusted page length as printable and area
// length.
constexpr bool KeepsPageLengthOnRollModel(int code) {
    return code == kBorderless || code == (kBorderless | kFit) ||
           code == kBorderlessKeepingTopBottom;
}

// The paper loses the margins across it (the unprintable x offset) and the job reports a left
// margin: the borderless sheets, the layouts shifted across by the margins and, in the roll
// configuration, those shifted across there too.
constexpr bool ShiftsAcrossInJob(int code, bool rollConfiguration) {
    return IsBorderlessSheetLayout(code) || ShiftsAcrossByMargins(code) ||
           (rollConfiguration && ShiftsAcrossByMarginsOnRollModel(code));
}

// ---- The replay page geometry and page placement.

// A borderless page, with or without fit: a full sheet, or in the roll configuration a roll
// page that keeps its paper margins.
constexpr bool IsBorderlessPage(int code) {
    return code == kBorderless || code == (kBorderless | kFit);
}

// The roll banners with layout flags 1 and 2: in the roll configuration placed like the other
// roll banners, without it ending in the trailing strip.
constexpr bool IsRollBannerWithTrailingStrip(int code) {
    return code == kRollBanner || code == (kRollBanner | kFit) ||
           code == kRollBannerKeepingTopBottom;
}

}  // namespace LayoutCode
}  // namespace settings
