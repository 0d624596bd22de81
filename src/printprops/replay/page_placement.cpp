// The page placement (Get_ReplayOption type 4): one PagePlacementRecord for each page of one
// sheet (GetLayoutPageCount), placed by the layout code; the quantities, the finishing steps and
// the layouts of one page a sheet.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "driverdata/job/job_geometry.h"
#include "driverdata/job/page_rotation.h"
#include "foundation/config/cfg_flags.h"
#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/layout_code.h"
#include "model/settings/settings_model.h"
#include "printprops/replay/page_placement.h"
#include "printprops/replay/replay_parts.h"

namespace Layout = settings::LayoutCode;
namespace PF364 = devmode::PrivateFlags364;
namespace Poster = devmode::PosterFlags;

// The records are copied out as raw bytes, so their layout is a fixed format tied to the MVPP_
// sizes. A moved field stops the build here.
static_assert(sizeof(PlacementMarkLine) == 20);
static_assert(sizeof(PagePlacementRecord) == MVPP_PLACEMENT_SIZE);
static_assert(offsetof(PagePlacementRecord, PrintRect) == 12);
static_assert(offsetof(PagePlacementRecord, SecondRect) == 28);
static_assert(offsetof(PagePlacementRecord, EdgeFlags) == 44);
static_assert(offsetof(PagePlacementRecord, WatermarkRect) == 60);
static_assert(offsetof(PagePlacementRecord, PageWidth) == 76);
static_assert(sizeof(PagePlacementMarksRecord) == MVPP_PLACEMENT_MARKS_SIZE);
// The marks follow directly after the plain record. That lets one array of the larger record serve
// both kinds, the shorter answer being a prefix of each element.
static_assert(offsetof(PagePlacementMarksRecord, Marks) == MVPP_PLACEMENT_SIZE);

namespace printprops::placement {

namespace {

constexpr int kMarksKind = 2;
// With this range GetLayoutPageCount yields 1, 2 or 4 pages for 1 to 3, and -4, -9 or -16 for -1
// to -3, apart from the booklet's fixed 2.
constexpr int kMinMultiPage = -3;
constexpr int kMaxMultiPage = 3;
constexpr int kOrientationPortrait = 1;
constexpr int kSelectedMarginKind = 0;  // GetPaperMarginsInDots
constexpr int kPaperMarginWord = -1;
constexpr std::int32_t kEdgeLine = 2;  // edge rule 1's flag
constexpr V kWatermarkScale = 10000;   // WatermarkRect: 1/100 % of the page
// Lengths in model units (1/360 inch).
constexpr std::int32_t kTrailingStrip = 142;      // after a roll banner without the roll model
constexpr std::int32_t kWideTrailingExtra = 156;  // after a roll page on wide media

// One value for each way of placing that Place knows. Many layout codes share a family, so a new
// code usually needs only a case in FamilyOf, and a new family also a case in Place.
enum class Family {
    kSinglePage,
    kRollPageWithTrailingMargin,
    kFullSheet,
    kRollPageWithMargins,
    kZoomedPage,
    kRollBanner,
    kRollBannerWithTrailingMargin,
    kTwoPagesPerSheet,   // pages centred in their cells
    kFourPagesPerSheet,  // pages of the printable size at the cells' corners
    kPoster,
    kZoomedPoster,
    kTwoSidedPage,
    kTwoSidedZoomedPage,
    kTwoSidedTwoPages,
    kTwoSidedFourPages,
    kBooklet,
    kZoomedBooklet,
};

// The roll tests must come first: a code that IsRollBannerWithTrailingStrip accepts is a plain
// roll banner in the roll configuration and gets the trailing strip only without it. After these
// tests the switch compares whole codes, not single bits.
Family FamilyOf(int code, bool roll) {
    if (roll) {
        if (Layout::IsBorderlessPage(code)) return Family::kRollPageWithMargins;
        if (Layout::IsRollBannerWithTrailingStrip(code)) return Family::kRollBanner;
        if (code == Layout::kBorderlessKeepingTopBottom) {
            return Family::kRollPageWithTrailingMargin;
        }
    }
    if (Layout::IsBorderlessPage(code)) return Family::kFullSheet;
    if (Layout::IsRollBannerWithTrailingStrip(code)) return Family::kRollBannerWithTrailingMargin;
    using namespace Layout;
    constexpr int kTwoSidedPages = kTwoSided | kPagesPerSheet;
    constexpr int kMode2Or3 = kTwoSidedMode2Or3 | kTwoSided;
    switch (code) {
        case kZoom:
            return Family::kZoomedPage;
        case kPagesPerSheet:
        case kPagesPerSheet | kFit:
            return Family::kTwoPagesPerSheet;
        case kPagesPerSheet | kZoom:
            return Family::kFourPagesPerSheet;
        case kPoster:
        case kPoster | kFit:
            return Family::kPoster;
        case kPoster | kZoom:
            return Family::kZoomedPoster;
        case kTwoSided:
        case kTwoSided | kFit:
        case kMode2Or3:
        case kMode2Or3 | kFit:
            return Family::kTwoSidedPage;
        case kTwoSided | kZoom:
        case kMode2Or3 | kZoom:
            return Family::kTwoSidedZoomedPage;
        case kTwoSidedPages:
        case kTwoSidedPages | kFit:
        case kTwoSidedMode2Or3 | kTwoSidedPages:
        case kTwoSidedMode2Or3 | kTwoSidedPages | kFit:
            return Family::kTwoSidedTwoPages;
        case kTwoSidedPages | kZoom:
        case kTwoSidedMode2Or3 | kTwoSidedPages | kZoom:
            return Family::kTwoSidedFourPages;
        case kBooklet:
        case kBooklet | kFit:
        case kTwoSidedMode2Or3 | kBooklet:
        case kTwoSidedMode2Or3 | kBooklet | kFit:
            return Family::kBooklet;
        case kBooklet | kZoom:
        case kTwoSidedMode2Or3 | kBooklet | kZoom:
        case kTwoSidedMode2Or3 | kBooklet | kPagesPerSheet | kZoom:
            return Family::kZoomedBooklet;
        case kRollFull:
        case kRollFull | kFit:
        case kRollLayout1 | kRollFull:
        case kRollLayout1 | kRollFull | kFit:
        case kRollLayout1And8 | kRollFull:
        case kRollLayout1And8 | kRollFull | kFit:
        case kKeepsTopBottom | kRollFull:
        case kKeepsTopBottom | kRollLayout1 | kRollFull:
        case kKeepsTopBottom | kRollLayout1And8 | kRollFull:
            return Family::kRollBanner;
        default:
            // An unlisted combination is placed as one centred page, so every code has a
            // placement.
            return Family::kSinglePage;
    }
}

// Rotation codes for which the printable size is taken across the sheet. The set differs from
// the one of IsPageRotated in codes 6, 7, 14 and 15.
bool TurnsPrintableSize(int rotationCode) {
    switch (rotationCode) {
        case 0:
        case 3:
        case 4:
        case 6:
        case 8:
        case 11:
        case 12:
        case 14:
            return true;
        default:
            return false;
    }
}

V Dots(std::int32_t value, std::int32_t dpi) { return Inch360ToDotsRounded(value, dpi); }

}  // namespace

// Reads everything the layouts share once, turned into the orientation of the page. The layouts
// can then use one set of formulas, with x across and y down, and look at rot_ only where a paper
// end or the gutter must be picked.
CPlacement::CPlacement(const PrintPropertiesRecord& record, CSettingsModel& model, int count,
                       bool marks)
    : model_(model),
      count_(count),
      marks_(marks),
      selection_(record.RotationSelection),
      rotationCode_(pagerotation::GetRotationCode(model, selection_)),
      rot_(pagerotation::IsPageRotated(model, selection_) != 0),
      back_(selection_ == 1),
      multiPage_(model.GetMultiPage()) {
    model.GetDeviceResolution(res_);

    std::int32_t adjusted[2] = {};
    jobgeometry::GetAdjustedPageSize(model, adjusted);
    sheet_ = {adjusted[0], adjusted[1]};
    // From here on w and l are the sheet as the page sees it: a sheet of 3000 by 4000 becomes 4000
    // by 3000 when the page lies across it.
    if (rot_) std::swap(sheet_.w, sheet_.l);

    std::int32_t logical[2] = {};
    std::int32_t margins[4] = {};
    model.GetLogicalPageSize(logical);
    model.GetLogicalPageMargins(margins);
    // The margins are taken off before the orientation is applied, as they belong to the unturned
    // logical page. With 2800 across and 4000 down, any orientation but portrait gives a page 4000
    // wide and 2800 long.
    const V across = Wrap32(V{logical[0]} - margins[kLeft] - margins[kRight]);
    const V down = Wrap32(V{logical[1]} - margins[kTop] - margins[kBottom]);
    page_ =
        model.GetOrientation() == kOrientationPortrait ? Size{across, down} : Size{down, across};

    printable_ = {model.GetPrintableWidth(), model.GetPrintableLength()};
    // Decided by the rotation code and not by rot_, so the printable size can be turned when the
    // sheet is not, and the other way round.
    if (TurnsPrintableSize(rotationCode_)) std::swap(printable_.w, printable_.l);

    model.GetPrivateRect728(gutter_);
    const V acrossGutter = V{gutter_[kLeft]} + gutter_[kRight];
    const V downGutter = V{gutter_[kTop]} + gutter_[kBottom];
    // The gutter rectangle is stored for the unturned sheet. When the page lies across it, the top
    // and bottom parts add up to the gutter along x.
    gx_ = rot_ ? downGutter : acrossGutter;
    gy_ = rot_ ? acrossGutter : downGutter;
    left_ = model.IsDuplexStyleLeft() != 0;
    right_ = model.IsDuplexStyleRight() != 0;
    top_ = model.IsDuplexStyleTop() != 0;
}

// ---- Finishing steps.

void CPlacement::SetRect(PagePlacementRecord& r, V left, V top, V right, V bottom) const {
    // Sets both rectangles alike. Layouts in which they differ change one afterwards, so a later
    // call would undo that.
    const V rect[4] = {left, top, right, bottom};
    for (int i = 0; i < 4; ++i) {
        r.PrintRect[i] = Wrap32(rect[i]);
        r.SecondRect[i] = Wrap32(rect[i]);
    }
}

void CPlacement::EdgeRule1(PagePlacementRecord& r) const {
    auto has = [this](std::uint32_t mask) { return model_.TestPrivateFlags364Bits(mask) != 0; };
    // All four flags are cleared first, so the outcome depends on the settings alone and not on
    // what the record held before.
    for (int i = 0; i < 4; ++i) {
        r.EdgeFlags[i] = 0;
    }
    if ((has(PF364::kRollFeed) || has(PF364::kSourceFlag40000)) && has(PF364::kRollFlag64) &&
        !has(PF364::kRollOptionOff)) {
        // The two flagged edges are the ends of the feed: top and bottom, or left and right when
        // the page lies across the sheet.
        r.EdgeFlags[rot_ ? kLeft : kTop] = kEdgeLine;
        r.EdgeFlags[rot_ ? kRight : kBottom] = kEdgeLine;
    }
}

// Positive values (pages on one sheet) follow the page border setting. Negative ones (posters)
// need both poster bits, since comparing with the full mask rejects one bit alone. For 0 the
// answer is false.
bool CPlacement::EdgeRule2() const {
    if (multiPage_ > 0) {
        return model_.TestPrivateFlags352Bits(devmode::PrivateFlags352::kPageBorder) != 0;
    }
    const std::uint32_t lines = Poster::kOverlap | Poster::kOptionsOn;
    return multiPage_ < 0 && (static_cast<std::uint32_t>(model_.GetPosterFlags()) & lines) == lines;
}

// Has to run after the origin is final, because the watermark is placed relative to it; an origin
// moved later would leave the watermark behind.
void CPlacement::FinishPage(PagePlacementRecord& r) const {
    std::int32_t w[4] = {};
    model_.GetWatermarkRect(w);
    const V x = r.OriginX;
    const V y = r.OriginY;
    // Multiplying before dividing keeps the fraction: on a page 5000 dots wide a value of 2500
    // lies 1250 dots right of the origin. Dividing first would give 0 for every value below the
    // full scale.
    r.WatermarkRect[kLeft] = Wrap32(x + page_.w * w[kLeft] / kWatermarkScale);
    r.WatermarkRect[kTop] = Wrap32(y + page_.l * w[kTop] / kWatermarkScale);
    r.WatermarkRect[kRight] = Wrap32(x + page_.w * w[kRight] / kWatermarkScale);
    r.WatermarkRect[kBottom] = Wrap32(y + page_.l * w[kBottom] / kWatermarkScale);
    r.PageWidth = Wrap32(page_.w);
    r.PageLength = Wrap32(page_.l);
}

// A source that states no roll width (0, or a record that cannot be read) limits nothing:
// taken as a limit, it would move every page across the sheet off it.
void CPlacement::RollLimit(PagePlacementRecord& r) const {
    // Only when the page lies across the sheet does sheet_.l run across the roll, so only then can
    // the roll width cut it.
    if (!rot_) return;
    int width = 0;
    const int source = FindReplaySource(model_);
    if (source >= 0) model_.GetSourceDword48(source, &width);
    if (width <= 0) return;
    const V limit = Dots(width, res_[0]);
    // Moves the origin up by what the sheet exceeds the roll: with a sheet length of 4000 and a
    // limit of 3600 it moves by -400. The rectangles stay where they are.
    if (sheet_.l > limit) r.OriginY = Wrap32(V{r.OriginY} - (sheet_.l - limit));
}

// ---- One page a sheet.

void CPlacement::SinglePage(PagePlacementRecord& r) const {
    // A page larger than the sheet gives a negative origin and so hangs over equally on both
    // sides. For a sheet of 5000 and a page of 4800 the rectangle runs from 100 to 4900.
    const V x = (sheet_.w - page_.w) / 2;
    const V y = (sheet_.l - page_.l) / 2;
    r.OriginX = Wrap32(x);
    r.OriginY = Wrap32(y);
    SetRect(r, x, y, x + page_.w, y + page_.l);
}

// The paper margins of the selected kind and of the paper's own record are taken from the
// leading end and, with the extra length on wide media, from the trailing end.
void CPlacement::RollPageWithMargins(PagePlacementRecord& r) const {
    // Centred across the feed only; along the feed the page starts at 0 and is then pulled back by
    // the leading margins.
    V x = rot_ ? 0 : (sheet_.w - page_.w) / 2;
    V y = rot_ ? (sheet_.l - page_.l) / 2 : 0;
    // Must come before the leading margins are taken from x or y: the rectangles keep the
    // unshifted start, and only the origin moves.
    SetRect(r, x, y, x + sheet_.w, y + sheet_.l);
    std::int32_t selected[4] = {};
    std::int32_t own[4] = {};
    jobgeometry::GetPaperMarginsInDots(model_, kSelectedMarginKind, selected);
    jobgeometry::GetPaperMarginsInDots(model_, kPaperMarginWord, own);
    const V lead = V{selected[kTop]} + own[kTop];
    // Contains the leading margins as well, because the rectangle's start did not move and its end
    // has to give up both. With a length of 5000, leading margins of 100 and trailing ones of 120,
    // the origin is -100 and the print rectangle ends at 4780, while the second one still ends at
    // 5000.
    V trail = lead + selected[kBottom] + own[kBottom];
    if (IsWideReplayMedia(model_)) trail += Dots(kWideTrailingExtra, res_[1]);
    const Side end = rot_ ? kRight : kBottom;
    (rot_ ? x : y) -= lead;
    r.PrintRect[end] = Wrap32(V{r.PrintRect[end]} - trail);
    r.OriginX = Wrap32(x);
    r.OriginY = Wrap32(y);
}

// In the roll configuration the page is shifted by the print margins of the page geometry;
// without it the sheet ends in the trailing strip.
void CPlacement::RollBanner(PagePlacementRecord& r, bool trailingStrip) const {
    if (trailingStrip) {
        r.OriginX = Wrap32(rot_ ? 0 : (sheet_.w - page_.w) / 2);
        r.OriginY = Wrap32(rot_ ? (sheet_.l - page_.l) / 2 : 0);
        // Spans the sheet first; the strip is then added to the trailing end of both rectangles. A
        // length of 5000 at 360 dpi ends at 5142, the length the page geometry answers for
        // kRollBanner too.
        SetRect(r, 0, 0, sheet_.w, sheet_.l);
        const V strip = Dots(kTrailingStrip, res_[0]);
        const Side end = rot_ ? kRight : kBottom;
        r.PrintRect[end] = Wrap32(V{r.PrintRect[end]} + strip);
        r.SecondRect[end] = Wrap32(V{r.SecondRect[end]} + strip);
        return;
    }
    std::int32_t m[4] = {};
    // Already turned for this page: the leading margin is at left when the page lies across the
    // sheet and at top otherwise, so it is not turned again.
    GetReplayPrintMargins(model_, selection_, m);
    if (rot_) {
        r.OriginX = Wrap32(-V{m[kLeft]});
        r.OriginY = Wrap32((sheet_.l - page_.l) / 2);
        SetRect(r, 0, 0, sheet_.w - m[kLeft] - m[kRight], sheet_.l);
    } else {
        r.OriginX = Wrap32((sheet_.w - page_.w) / 2);
        r.OriginY = Wrap32(-V{m[kTop]});
        // Both margins come off the far end because the origin has moved back by the leading one.
        // With margins of 60 and 80 on a length of 5000, OriginY is -60 and the rectangles end at
        // 4860.
        SetRect(r, 0, 0, sheet_.w, sheet_.l - m[kTop] - m[kBottom]);
    }
}

// The page moves by half the gutter away from the binding on the front and towards it on the
// back; the second rectangle spans from the centred page to the page plus the gutter.
void CPlacement::TwoSidedPage(PagePlacementRecord& r) const {
    const V centredX = (sheet_.w - page_.w) / 2;
    const V centredY = (sheet_.l - page_.l) / 2;
    // For a sheet of 5000, a page of 4000 and a gutter of 200, the centred position is 500, this
    // one 400 and the next 600. On a left binding the front takes 600 and the back 400; a right
    // binding swaps them.
    const V towardsBinding = (sheet_.w - gx_ - page_.w) / 2;
    const V awayFromBinding = (sheet_.w + gx_ - page_.w) / 2;
    V x = centredX;
    // Left is tested first and wins if both styles are reported. Without either, the page stays
    // centred across.
    if (left_) {
        x = back_ ? towardsBinding : awayFromBinding;
    } else if (right_) {
        x = back_ ? awayFromBinding : towardsBinding;
    }
    V y = centredY;
    // Independent of the left and right styles, since it moves the page along the other axis, by
    // the same half gutter.
    if (top_) y = back_ ? (sheet_.l - gy_ - page_.l) / 2 : (sheet_.l + gy_ - page_.l) / 2;
    r.OriginX = Wrap32(x);
    r.OriginY = Wrap32(y);
    SetRect(r, x, y, x + page_.w, y + page_.l);
    // Replaces the second rectangle that SetRect has just made equal to the first, so these lines
    // have to follow that call.
    r.SecondRect[kLeft] = Wrap32(centredX);
    r.SecondRect[kTop] = Wrap32(centredY);
    r.SecondRect[kRight] = Wrap32(x + page_.w + gutter_[kLeft] + gutter_[kRight]);
    r.SecondRect[kBottom] = Wrap32(y + page_.l + gutter_[kTop] + gutter_[kBottom]);
}

// ---- The layouts.

void CPlacement::Place(int layoutCode, bool rollConfiguration, Records& records) const {
    const Family family = FamilyOf(layoutCode, rollConfiguration);
    // The single-page families fill this record alone, so at least one must be there. The others
    // hand the whole array to Grid, Posters or Booklet and do not pass through finishSheet.
    PagePlacementRecord& first = records[0].Page;
    auto finishSheet = [&](bool rollLimit, bool edgeRule1) {
        first.Printed = 1;
        // The roll limit may still move the origin, so it comes before FinishPage, which derives
        // the watermark from it.
        if (rollLimit) RollLimit(first);
        if (edgeRule1) EdgeRule1(first);
        FinishPage(first);
    };
    switch (family) {
        case Family::kSinglePage:
            SinglePage(first);
            return finishSheet(true, true);
        case Family::kRollPageWithTrailingMargin:
            SinglePage(first);
            if (IsWideReplayMedia(model_) &&
                model_.TestPrivateFlags780Bits(devmode::PrivateFlags780::kSecondSwitch)) {
                const Side end = rot_ ? kRight : kBottom;
                // Shortens the print rectangle alone; the second one keeps the full page, so the
                // two differ by the extra length at the trailing end.
                first.PrintRect[end] =
                    Wrap32(V{first.PrintRect[end]} - Dots(kWideTrailingExtra, res_[1]));
            }
            return finishSheet(true, true);
        case Family::kFullSheet:
            // The page is centred, but the rectangles cover the entire sheet, unlike the single
            // page, whose rectangles end with the page.
            first.OriginX = Wrap32((sheet_.w - page_.w) / 2);
            first.OriginY = Wrap32((sheet_.l - page_.l) / 2);
            SetRect(first, 0, 0, sheet_.w, sheet_.l);
            return finishSheet(true, true);
        case Family::kRollPageWithMargins:
            RollPageWithMargins(first);
            return finishSheet(true, true);
        case Family::kZoomedPage:
            // No origin is set, so it stays as the caller prepared it; GetPagePlacement passes
            // zeroed records, which puts the page at the corner of the sheet.
            SetRect(first, 0, 0, sheet_.w, sheet_.l);
            return finishSheet(false, false);
        case Family::kRollBanner:
        case Family::kRollBannerWithTrailingMargin:
            RollBanner(first, family == Family::kRollBannerWithTrailingMargin);
            return finishSheet(false, true);
        case Family::kTwoSidedPage:
            TwoSidedPage(first);
            return finishSheet(false, true);
        case Family::kTwoSidedZoomedPage:
            first.OriginX = Wrap32(GutterX());
            first.OriginY = Wrap32(GutterY());
            // Starts after the gutter but ends at the sheet's far edges, so the gutter narrows the
            // area instead of shifting it.
            SetRect(first, GutterX(), GutterY(), sheet_.w, sheet_.l);
            return finishSheet(false, false);
        case Family::kTwoPagesPerSheet:
            return Grid(records, Cell(sheet_), false, 0, 0);
        case Family::kFourPagesPerSheet:
            return Grid(records, Cell(sheet_), true, 0, 0);
        case Family::kTwoSidedTwoPages:
            // The two-sided grids differ from the plain ones above in taking GutterCell and the
            // gutter offsets, where those take a cell of the full sheet and offsets of 0.
            return Grid(records, GutterCell(), false, GutterX(), GutterY());
        case Family::kTwoSidedFourPages:
            return Grid(records, GutterCell(), true, GutterX(), GutterY());
        case Family::kPoster:
        case Family::kZoomedPoster:
            return Posters(records, family == Family::kZoomedPoster);
        case Family::kBooklet:
        case Family::kZoomedBooklet:
            // A booklet needs two records. With fewer nothing is placed, and the record keeps its
            // zeros, Printed included.
            if (count_ >= 2) Booklet(records, family == Family::kZoomedBooklet);
            return;
    }
}

}  // namespace printprops::placement

namespace printprops {

// Records past those a layout places (a single-sheet layout places one) are answered as zeros;
// a kind other than 2 answers the part of each record before the mark lines.
int GetPagePlacement(PrintPropertiesRecord& record, CSettingsModel& model, int kind, void* out,
                     int size) {
    using namespace placement;
    // The value -1 is kept for a setting out of range. Poster answers are negative too, but they
    // are multiples of the record size.
    const int multiPage = model.GetMultiPage();
    if (multiPage < kMinMultiPage || multiPage > kMaxMultiPage) return -1;
    const int pages = GetLayoutPageCount(model);
    const bool marks = kind == kMarksKind;
    const int recordSize = marks ? MVPP_PLACEMENT_MARKS_SIZE : MVPP_PLACEMENT_SIZE;
    // Keeps the sign of the page count, so a poster is recognised by a negative answer. A setting
    // of -2 gives -9 pages, an answer of -9 times the record size, and a buffer that must hold
    // nine records.
    const int answer = pages * recordSize;
    const int count = std::abs(pages);
    // A null or short buffer makes the call a size query. More pages than kMaxPages are answered
    // the same way and never placed, which keeps the count within the fixed array.
    if (count == 0 || count > kMaxPages || out == nullptr || size < std::abs(answer)) {
        return answer;
    }
    // The zeros are part of the result: layouts that fill fewer records or leave fields alone rely
    // on them.
    Records records{};
    const CPlacement placement(record, model, count, marks);
    placement.Place(model.GetLayoutCode(),
                    model.TestDatFlags28(cfg::DatFlags28::kRollConfiguration) != 0, records);
    auto* bytes = static_cast<std::uint8_t*>(out);
    for (int i = 0; i < count; ++i) {
        // The output advances by the record size of the kind asked for, while the source advances
        // by whole elements. For the shorter kind this drops the marks and packs the records
        // without gaps.
        std::memcpy(bytes + static_cast<std::size_t>(i) * static_cast<std::size_t>(recordSize),
                    &records[static_cast<std::size_t>(i)], static_cast<std::size_t>(recordSize));
    }
    return answer;
}

}  // namespace printprops
