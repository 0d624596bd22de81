// The layout code, the page metrics (the derived geometry fields of the DEVMODE: resolutions,
// physical and logical page, printable area, gutter extension, margin difference, effective
// scale) and the poster limits. ComputePageMetrics is the only writer of the derived fields.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "foundation/config/cfg_flags.h"
#include "foundation/core/wrap32.h"
#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/layout_code.h"
#include "model/settings/settings_model.h"

namespace {

namespace Layout = settings::LayoutCode;
using Layout::ScaleRule;
using settings::PageMetrics;

// A poster on a 720 x 720 medium is computed at half that resolution.
constexpr int kPosterHalvedResolution = 720;
constexpr int kZoomMax = 400;
constexpr int kZoomMin = 10;
// Logical page sizes, and each side of a poster of n + 1 tiles in model units, must stay within
// the device's 16-bit coordinates.
constexpr std::int32_t kDeviceRange = 0x7FFF;
constexpr std::int32_t kPosterSideFor4Tiles = kDeviceRange / 4;
constexpr std::int32_t kPosterSideFor3Tiles = kDeviceRange / 3;
constexpr std::int32_t kPosterSideFor2Tiles = kDeviceRange / 2;
constexpr int kMostPosterTiles = -3;  // MultiPage of 4 x 4 tiles
constexpr int kPosterTiles4 = -3;
constexpr int kPosterTiles3 = -2;
constexpr int kPosterTiles2 = -1;
constexpr int kNoPoster = 1;
// Gaps in model units: between the pages on a sheet, and the poster's overlap, mark strip and
// margin around each tile.
constexpr std::int32_t kCellGap = 20;
constexpr std::int32_t kPosterOverlap = 20;
constexpr std::int32_t kPosterMarkStrip = 142;
constexpr std::int32_t kPosterMarkMargin = 98;
constexpr int kTwoPagesPerSheet = 2;
constexpr int kUnzoomedPercent = 100;

// v * dpi / 360, truncating: the conversion of the page metrics.
std::int32_t Dots(std::int32_t value, std::int32_t dpi) {
    return Inch360ToDotsTruncated(value, dpi);
}

// (value * to + from / 2) / from: a length from one resolution to another, rounded.
std::int32_t Rescale(std::int32_t value, std::int32_t to, std::int32_t from) {
    return static_cast<std::int32_t>((std::int64_t{value} * to + from / 2) / from);
}

// What is left of a length after two margins, in 64 bits and kept to 32 (Wrap32).
std::int32_t Printable(std::int32_t length, std::int32_t near, std::int32_t far) {
    return Wrap32(std::int64_t{length} - near - far);
}

// The current media entry's resolution, x then y in dpi; false when it cannot be read.
bool ReadMediaResolution(CSettingsModel& model, int* x, int* y) {
    std::uint8_t bytes[4] = {};
    if (model.GetMediaBytes32(model.GetCurrentMediaIndex(), bytes, sizeof bytes) == 0) return false;
    *x = static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
    *y = static_cast<std::int16_t>(bytes[2] | bytes[3] << 8);
    return true;
}

// Makes a block the working block of an accessor for one scope and then puts the accessor's own
// block back. Pops only what it pushed: when the push fails (an outer caller's copy is already
// saved, or no memory), the outer caller's saved block stays where it is.
class ScopedDevModePush {
  public:
    ScopedDevModePush(CDevModeAccessor& accessor, const DriverDevMode* block)
        : accessor_(accessor), pushed_(accessor.PushDevMode(block) == 1) {}
    ~ScopedDevModePush() {
        if (pushed_) accessor_.PopDevMode(nullptr);
    }
    ScopedDevModePush(const ScopedDevModePush&) = delete;
    ScopedDevModePush& operator=(const ScopedDevModePush&) = delete;

  private:
    CDevModeAccessor& accessor_;
    bool pushed_;
};

// The cells of the pages-per-sheet layouts: cell width a and length b of the physical printable
// area w1 by h1, in device dots.
struct Cell {
    std::int64_t a;
    std::int64_t b;
};

Cell PagesPerSheetCell(int multiPage, std::int64_t w1, std::int64_t h1) {
    if (multiPage == kTwoPagesPerSheet) {
        // Two pages one above the other, turned, on a sheet taller than wide.
        return w1 < h1 ? Cell{h1 / 2, w1} : Cell{w1 / 2, h1};
    }
    return Cell{w1 / 2, h1 / 2};
}

}  // namespace

// ---- Layout code.

int CSettingsModel::GetLayoutCode() {
    using devmode::PrivateFlags352::kSourceBorderless;
    using devmode::PrivateFlags364::kRollFeed;
    using devmode::PrivateFlags364::kRollOptionOff;
    using devmode::PrivateFlags364::kSourceFlag40000;
    using devmode::PrivateFlags364::kSourceFlag80000;
    using devmode::PrivateFlags368::kRollLayoutFlag1;
    using devmode::PrivateFlags368::kRollLayoutFlag2;
    using devmode::PrivateFlags368::kRollLayoutFlag8;
    auto t364 = [this](std::uint32_t mask) { return TestPrivateFlags364Bits(mask) != 0; };
    auto t368 = [this](std::uint32_t mask) { return TestPrivateFlags368Bits(mask) != 0; };

    int code = 0;
    if (TestScalingModeBits(devmode::ScalingMode::kScaling)) {
        code |= TestScalingModeBits(devmode::ScalingMode::kFit) ? Layout::kFit : Layout::kZoom;
    }
    const int multiPage = GetMultiPage();
    if (multiPage > 0 && multiPage != 1) code |= Layout::kPagesPerSheet;
    if (multiPage <= 0) code |= Layout::kPoster;
    if (IsStandardDuplex()) {
        code |= Layout::kTwoSided;
        if (IsDuplexMode2Or3()) code |= Layout::kTwoSidedMode2Or3;
    }
    if (IsDuplexBooklet()) code |= Layout::kBooklet;

    const bool rollModel = TestDatFlags28(cfg::DatFlags28::kRollConfiguration) != 0;
    const bool keepsTopBottom = GetPrivateWord374() == 1;
    if (rollModel) {
        if (t364(kSourceFlag40000) && !t364(kRollFeed) && !t364(kSourceFlag80000)) {
            code |= Layout::kBorderless;
            if (keepsTopBottom) code |= Layout::kKeepsTopBottom;
        }
        if ((code & Layout::kBorderless) == 0 &&
            ((t364(kRollFeed) && !t364(kSourceFlag80000)) || t364(kSourceFlag40000))) {
            code |= Layout::kRoll;
        }
    } else {
        if (TestPrivateFlags352Bits(kSourceBorderless)) code |= Layout::kBorderless;
        if (t364(kRollFeed) || (t364(kSourceFlag80000) && t364(kSourceFlag40000))) {
            code |= Layout::kRoll;
        }
    }
    if ((code & Layout::kRoll) != 0) {
        if (!t364(kRollOptionOff)) code |= Layout::kRollOption;
        if (t364(kSourceFlag40000)) code |= Layout::kRollBorderless;
        if (rollModel && keepsTopBottom && (code & Layout::kRollOption) != 0 &&
            (code & Layout::kRollBorderless) != 0) {
            code |= Layout::kKeepsTopBottom;
        }
        if (t368(kRollLayoutFlag1)) {
            if (!t368(kRollLayoutFlag2) && !t368(kRollLayoutFlag8)) code |= Layout::kRollLayout1;
            if (t368(kRollLayoutFlag2) && !t368(kRollLayoutFlag8)) {
                code |= Layout::kRollLayout1And2;
            }
            if (!t368(kRollLayoutFlag2) && t368(kRollLayoutFlag8)) {
                code |= Layout::kRollLayout1And8;
            }
        }
    }
    return static_cast<std::int16_t>(code);
}

// ---- Resolution.

void CSettingsModel::ApplyResolution() {
    int x = 0;
    int y = 0;
    // A media entry that cannot be read leaves the resolutions as they are.
    if (!ReadMediaResolution(*this, &x, &y)) return;
    SetPrintQuality(x);
    SetYResolution(y);
    SetDeviceResolution(x, y);
    const std::int32_t logical[2] = {x, y};
    SetLogicalResolution(logical);
    if (GetMultiPage() < 0 && x == kPosterHalvedResolution && y == kPosterHalvedResolution) {
        SetPrintQuality(x / 2);
        SetYResolution(y / 2);
    }
}

// ---- Page metrics.

// On a paper that its margins fill, or a media entry without a resolution, the computation
// stops before a division by 0: what it has not stored yet keeps its previous value.
void CSettingsModel::ComputePageMetrics() {
    int x = 0;
    int y = 0;
    if (!ReadMediaResolution(*this, &x, &y)) return;
    if (GetMultiPage() < 0 && x == kPosterHalvedResolution && y == kPosterHalvedResolution) {
        x /= 2;
        y /= 2;
    }
    if (x <= 0 || y <= 0) return;
    SetPrintQuality(x);
    SetYResolution(y);
    SetDeviceResolution(x, y);

    // The page metrics over the working block, whichever it is; false before a division by 0.
    auto fill = [this](PageMetrics& m) {
        std::int32_t device[2] = {};
        GetDeviceResolution(device);
        const std::int32_t dx = device[0];
        const std::int32_t dy = device[1];
        std::int32_t size[2] = {};
        std::int32_t margins[4] = {};
        std::int32_t extension[4] = {};
        std::int32_t difference = 0;

        GetPaperRectForId(size, margins, extension, &difference, 0);
        m.DocumentSize[0] = Dots(size[0], dx);
        m.DocumentSize[1] = Dots(size[1], dy);
        for (int i = 0; i < 4; ++i) {
            m.DocumentMargins[i] = Dots(margins[i], i % 2 == 0 ? dx : dy);
        }
        const std::int32_t documentPrintable[2] = {
            Printable(m.DocumentSize[0], m.DocumentMargins[0], m.DocumentMargins[2]),
            Printable(m.DocumentSize[1], m.DocumentMargins[1], m.DocumentMargins[3])};

        std::fill(std::begin(size), std::end(size), 0);
        std::fill(std::begin(margins), std::end(margins), 0);
        std::fill(std::begin(extension), std::end(extension), 0);
        difference = 0;
        GetPaperRectForId(size, margins, extension, &difference, 1);
        m.PhysicalSize[0] = Dots(size[0], dx);
        m.PhysicalSize[1] = Dots(size[1], dy);
        for (int i = 0; i < 4; ++i) {
            const std::int32_t dpi = i % 2 == 0 ? dx : dy;
            m.PhysicalMargins[i] = Dots(margins[i], dpi);
            m.GutterExtension[i] = Dots(extension[i], dpi);
        }
        m.MarginDifference = Dots(difference, dx);
        const std::int32_t physicalPrintable[2] = {
            Printable(m.PhysicalSize[0], m.PhysicalMargins[0], m.PhysicalMargins[2]),
            Printable(m.PhysicalSize[1], m.PhysicalMargins[1], m.PhysicalMargins[3])};
        // Every layout rule divides by one of the four.
        if (documentPrintable[0] <= 0 || documentPrintable[1] <= 0 || physicalPrintable[0] <= 0 ||
            physicalPrintable[1] <= 0) {
            return false;
        }

        ComputeLayoutScale(documentPrintable, physicalPrintable, m, m.LogicalResolution,
                           m.PrintableSize);

        const std::int32_t lx = m.LogicalResolution[0];
        const std::int32_t ly = m.LogicalResolution[1];
        if (lx == dx && ly == dy) {
            std::copy(std::begin(m.DocumentSize), std::end(m.DocumentSize), m.LogicalSize);
            std::copy(std::begin(m.DocumentMargins), std::end(m.DocumentMargins), m.LogicalMargins);
            return true;
        }
        m.LogicalSize[0] = static_cast<std::int32_t>(std::int64_t{m.DocumentSize[0]} * lx / dx);
        m.LogicalSize[1] = static_cast<std::int32_t>(std::int64_t{m.DocumentSize[1]} * ly / dy);
        m.LogicalMargins[0] = Rescale(m.DocumentMargins[0], lx, dx);
        m.LogicalMargins[1] = Rescale(m.DocumentMargins[1], ly, dy);
        if (Layout::HasNoFarLogicalMargins(GetLayoutCode())) {
            m.LogicalMargins[2] = 0;
            m.LogicalMargins[3] = 0;
        } else {
            m.LogicalMargins[2] =
                std::max(0, Printable(m.LogicalSize[0], m.PrintableSize[0], m.LogicalMargins[0]));
            m.LogicalMargins[3] =
                std::max(0, Printable(m.LogicalSize[1], m.PrintableSize[1], m.LogicalMargins[1]));
        }
        return true;
    };

    PageMetrics metrics{};
    if (!fill(metrics)) return;
    SetPrintableWidth(metrics.PrintableSize[0]);
    SetPrintableLength(metrics.PrintableSize[1]);
    SetPhysicalPageSize(metrics.PhysicalSize);
    SetPhysicalPageMargins(metrics.PhysicalMargins);
    SetPrivateDword676(metrics.MarginDifference);
    SetPrivateRect728(metrics.GutterExtension);
    SetLogicalPageSize(metrics.LogicalSize);
    SetLogicalPageMargins(metrics.LogicalMargins);
    SetLogicalResolution(metrics.LogicalResolution);

    if (TestScalingModeBits(devmode::ScalingMode::kZoom)) {
        SetScalePercent(std::clamp(GetScalePercent(), kZoomMin, kZoomMax));
        return;
    }

    const std::int32_t lx = metrics.LogicalResolution[0];
    const std::int32_t ly = metrics.LogicalResolution[1];
    std::int32_t reference[2] = {x, y};
    if (Layout::ScalesAgainstUnzoomedLayout(GetLayoutCode())) {
        // The same layout zoomed to 100 %, on a copy of the block.
        DriverDevMode copy;
        std::memcpy(&copy, GetDevMode(), sizeof copy);
        CDevModeAccessor view(&copy);
        view.SetScalingModeBits(devmode::ScalingMode::kZoom, 1);
        view.SetScalingModeBits(devmode::ScalingMode::kFit | devmode::ScalingMode::kWithFit, 0);
        view.SetScalePercent(kUnzoomedPercent);
        PageMetrics unzoomed{};
        bool filled = false;
        {
            // When the copy cannot be pushed the own block is measured instead.
            ScopedDevModePush push(*this, &copy);
            filled = fill(unzoomed);
        }
        if (!filled) return;
        reference[0] = unzoomed.LogicalResolution[0];
        reference[1] = unzoomed.LogicalResolution[1];
    }
    // An axis whose reference resolution is not positive counts as a scale of 0.
    const std::int32_t zx = reference[0] > 0 ? Rescale(lx, 100, reference[0]) : 0;
    const std::int32_t zy = reference[1] > 0 ? Rescale(ly, 100, reference[1]) : 0;
    // The percent field is unsigned 16-bit and keeps the low 16 bits of the scale; a scale that
    // is not positive, or that leaves the field at 0, is stored as 1.
    const std::int32_t scale = std::max(zx, zy);
    SetScalePercent(scale);
    if (scale <= 0 || GetScalePercent() == 0) SetScalePercent(1);
}

// The documented rules with w0, h0 the document's and w1, h1 the physical printable size, all
// positive (ComputePageMetrics makes sure of it), and a positive device resolution.
void CSettingsModel::ComputeLayoutScale(const std::int32_t* documentPrintable,
                                        const std::int32_t* physicalPrintable,
                                        const settings::PageMetrics& /*metrics*/,
                                        std::int32_t* logicalResolutionOut,
                                        std::int32_t* printableOut) {
    std::int32_t device[2] = {};
    GetDeviceResolution(device);
    const std::int64_t dx = device[0];
    const std::int64_t dy = device[1];
    const std::int64_t w0 = documentPrintable[0];
    const std::int64_t h0 = documentPrintable[1];
    const std::int64_t w1 = physicalPrintable[0];
    const std::int64_t h1 = physicalPrintable[1];
    const std::int64_t z = GetScalePercent();

    auto zoomed = [z](std::int64_t value) { return (value * z + 50) / 100; };
    // One logical resolution sx by sy, and the printable size rounded or truncated. The
    // printable size follows from the resolution as its 32-bit field keeps it, so that a scale
    // out of all proportion cannot take the products past 64 bits.
    auto rounded = [&](std::int64_t scaleX, std::int64_t scaleY) {
        const std::int64_t sx = Wrap32(scaleX);
        const std::int64_t sy = Wrap32(scaleY);
        logicalResolutionOut[0] = static_cast<std::int32_t>(sx);
        logicalResolutionOut[1] = static_cast<std::int32_t>(sy);
        printableOut[0] = static_cast<std::int32_t>((w0 * sx + dx / 2) / dx);
        printableOut[1] = static_cast<std::int32_t>((h0 * sy + dy / 2) / dy);
    };
    auto truncated = [&](std::int64_t scale) {
        const std::int64_t s = Wrap32(scale);
        logicalResolutionOut[0] = static_cast<std::int32_t>(s);
        logicalResolutionOut[1] = static_cast<std::int32_t>(s);
        printableOut[0] = static_cast<std::int32_t>(w0 * s / dx);
        printableOut[1] = static_cast<std::int32_t>(h0 * s / dy);
    };
    auto cellOut = [&](std::int64_t s, std::int64_t width, std::int64_t length) {
        logicalResolutionOut[0] = static_cast<std::int32_t>(s);
        logicalResolutionOut[1] = static_cast<std::int32_t>(s);
        printableOut[0] = static_cast<std::int32_t>(width);
        printableOut[1] = static_cast<std::int32_t>(length);
    };
    // A booklet page is half the sheet, less the gutter along the fold: cell a by b, of which
    // ga across and gb along are the gutter.
    struct Half {
        std::int64_t a, ga, b, gb;
    };
    auto bookletHalf = [&]() {
        const std::int64_t gutter = std::int64_t{GetGutterWidth()} * dx / 360;
        return w1 < h1 ? Half{h1 / 2, gutter, w1, 0} : Half{w1 / 2, 0, h1, gutter};
    };
    auto posterScale = [&]() {
        const std::int64_t n = std::abs(GetMultiPage());
        const bool options = TestPosterFlagsBits(devmode::PosterFlags::kOptionsOn) != 0;
        const bool marks = options && TestPosterFlagsBits(devmode::PosterFlags::kMarks) != 0;
        const std::int64_t o = options && TestPosterFlagsBits(devmode::PosterFlags::kOverlap)
                                   ? kPosterOverlap * dx / 360
                                   : 0;
        const std::int64_t c = marks ? kPosterMarkStrip * dx / 360 : 0;
        const std::int64_t e = marks && TestPosterFlagsBits(devmode::PosterFlags::kMarkMargins)
                                   ? kPosterMarkMargin * dx / 360
                                   : 0;
        const std::int64_t t = c * n + 2 * o * n + 2 * e * (n + 1);
        const std::int64_t w = w1 * (n + 1) - t;
        const std::int64_t h = h1 * (n + 1) - t;
        return std::min(dx * w / w0, dy * h / h0);
    };

    const ScaleRule rule = Layout::ScaleRuleOf(GetLayoutCode());
    switch (rule) {
        // The logical resolution and the printable size are 32-bit fields: a long page or a
        // large output paper keeps its resolution and size beyond 16 bits.
        case ScaleRule::kFitRule: {
            const std::int64_t s = std::min(dx * w1 / w0, dy * h1 / h0);
            rounded(s, s);
            break;
        }
        case ScaleRule::kCoverRule:
            truncated(std::max((dx * w1 + w0 - 1) / w0, (dy * h1 + h0 - 1) / h0));
            break;
        case ScaleRule::kZoomRule:
            rounded(zoomed(dx), zoomed(dy));
            break;
        case ScaleRule::kPagesPerSheetRule:
        case ScaleRule::kPagesPerSheetZoomRule: {
            const Cell cell = PagesPerSheetCell(GetMultiPage(), w1, h1);
            const std::int64_t gap = kCellGap * dx / 360;
            if (rule == ScaleRule::kPagesPerSheetRule) {
                const std::int64_t s = std::min(dx * (cell.a - gap) / w0, dy * (cell.b - gap) / h0);
                rounded(s, s);
            } else {
                const std::int64_t t1 = dx * (cell.a - gap) / w1;
                const std::int64_t t2 = dy * (cell.b - gap) / h1;
                cellOut(std::min(zoomed(t1), zoomed(t2)), cell.a - gap, cell.b - gap);
            }
            break;
        }
        case ScaleRule::kPosterRule:
            truncated(posterScale());
            break;
        case ScaleRule::kPosterZoomRule:
            truncated(zoomed(posterScale()));
            break;
        case ScaleRule::kBookletRule:
        case ScaleRule::kBookletZoomRule: {
            const Half half = bookletHalf();
            const std::int64_t width = half.a - half.ga;
            const std::int64_t length = half.b - half.gb;
            if (rule == ScaleRule::kBookletRule) {
                const std::int64_t s = std::min(dx * width / w0, dy * length / h0);
                rounded(s, s);
            } else {
                cellOut(std::min(zoomed(dx * width / w0), zoomed(dy * length / h0)), width, length);
            }
            break;
        }
        case ScaleRule::kDefaultRule:
            logicalResolutionOut[0] = static_cast<std::int32_t>(dx);
            logicalResolutionOut[1] = static_cast<std::int32_t>(dy);
            printableOut[0] = 0;
            printableOut[1] = 0;
            break;
    }
}

// ---- Device range.

int CSettingsModel::LimitScaleToDeviceRange() {
    if (!TestScalingModeBits(devmode::ScalingMode::kOtherPaper)) return 0;
    const std::int64_t width = GetLogicalPageWidth();
    const std::int64_t length = GetLogicalPageLength();
    if (width <= kDeviceRange && length <= kDeviceRange) return 0;
    const std::int64_t scale = GetScalePercent();
    // A side that is not positive sets no limit; the other one is above the range, so the
    // lowered scale is below the scale and fits the 16-bit percent field. The quotient of a
    // narrow side may pass 16 bits and must not win the smaller of the two.
    std::int64_t lowered = scale;
    if (length > 0) lowered = std::min(lowered, scale * kDeviceRange / length);
    if (width > 0) lowered = std::min(lowered, scale * kDeviceRange / width);
    SetScalePercent(static_cast<int>(lowered));
    ComputePageMetrics();
    return static_cast<int>(lowered);
}

void CSettingsModel::RecomputeAndLimitPageMetrics() {
    ComputePageMetrics();
    LimitScaleToDeviceRange();
}

// ---- Poster limits.

int CSettingsModel::GetPosterLimitForPaper() {
    int index = 0;
    std::int32_t size[2] = {};
    if (GetPrintPaperIndex(&index) == 1) {
        GetPaperRecordSize(index, size, sizeof size);
    } else {
        GetUserPaperSize(index, size, sizeof size);
        const bool inch = TestUserPaperUnit(index, MVUICT_PAPER_UNIT_HUNDREDTH_INCH) != 0;
        // Compared at full width: a paper beyond 16 bits of model units allows no poster.
        for (std::int32_t& value : size) {
            if (inch) value = HundredthInchToTenthMm(value);
            value = TenthMmToInch360(value);
        }
    }
    auto within = [&size](std::int32_t side) { return size[0] <= side && size[1] <= side; };
    if (within(kPosterSideFor4Tiles)) return kPosterTiles4;
    if (within(kPosterSideFor3Tiles)) return kPosterTiles3;
    if (within(kPosterSideFor2Tiles)) return kPosterTiles2;
    return kNoPoster;
}

int CSettingsModel::GetPosterMinimum() {
    return GetMultiPage() < 0 ? GetPosterLimitForPaper() : kMostPosterTiles;
}

// ---- Print flag 8.

void CSettingsModel::UpdatePrintFlag8() {
    using devmode::PrivateFlags356::kPrintFlag8;
    if (TestPrivateFlags364Bits(devmode::PrivateFlags364::kRollFeed)) {
        SetPrivateFlags356Bits(kPrintFlag8, 1);
    } else {
        const int paperIndex = GetPaperIndex();
        int paperFlag = 0;
        if (IsUserPaperSelected()) {
            int count = 0;
            GetPaperCount(&count);
            paperFlag = TestUserPaperFlags20(paperIndex - count, cfg::PaperFlags20::kPrintFlag8);
        } else {
            paperFlag = TestPaperFlags20(paperIndex, cfg::PaperFlags20::kPrintFlag8);
        }
        if (paperFlag != 0) {
            SetPrivateFlags356Bits(kPrintFlag8, 1);
            return;
        }
        SetPrivateFlags356Bits(kPrintFlag8, 0);
        SetPrivateFlags356Bits(
            kPrintFlag8, TestMediaFlags20(GetCurrentMediaIndex(), cfg::MediaFlags20::kPrintFlag8));
    }
    if (!IsSettingSource1Or6WithoutCmm()) SetPrivateFlags356Bits(kPrintFlag8, 1);
}
