// The page placement (Get_ReplayOption type 4) over a small model: one paper whose margin kind 1
// and own margin record differ, a sheet source and a narrower roll source, a wide media type.
// Each case sets the DEVMODE fields the placement reads. Expected values are worked out from the
// placement rules at 360 x 720 dpi, on a 2000 x 3000 dot page whose margins (10, 20, 30, 40) less
// the private rectangle (1, 2, 3, 4) leave an adjusted sheet A of 1964 x 2946 dots. Records are
// read as 21 ints: printed, origin x and y, the print rectangle, the second rectangle, the edge
// flags, the watermark rectangle, the page image's width and length; the mark lines follow in
// kind 2.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "job_file_fixture.h"
#include "model/devmode/devmode_flags.h"

namespace {

using namespace cfg;
using testing::ElementsAreArray;
namespace PF352 = devmode::PrivateFlags352;
namespace PF364 = devmode::PrivateFlags364;
namespace PF368 = devmode::PrivateFlags368;
namespace Poster = devmode::PosterFlags;
namespace Scaling = devmode::ScalingMode;
namespace Duplex = devmode::DuplexOptions;

constexpr std::uint32_t kAll = 0xFFFFFFFFu;
constexpr std::int16_t kSheetSource = 7;   // roll width 3600/360 inch
constexpr std::int16_t kNarrowSource = 5;  // 1800/360 inch: 1800 dots at 360 dpi
constexpr std::int16_t kMiddleSource = 6;  // 2400/360 inch
constexpr std::int16_t kPaperId = 9;
constexpr std::int32_t kPlainMediaType = 257;
constexpr std::int32_t kWideMediaType = 258;
constexpr std::int32_t kUntouched = -77;

constexpr int kInts = 21;
constexpr int kMarkInts = 40;
using Placement = std::array<std::int32_t, kInts>;
using MarkLines = std::array<std::int32_t, kMarkInts>;
using Arrangement = std::function<void(DriverDevMode&)>;
using Pair = std::array<std::int32_t, 2>;
using Quad = std::array<std::int32_t, 4>;  // left, top, right, bottom

constexpr Quad kNoEdges = {0, 0, 0, 0};
constexpr Quad kAllEdges = {1, 1, 1, 1};
constexpr Quad kTopBottomLines = {0, 2, 0, 2};
constexpr Quad kSideLines = {2, 0, 2, 0};

// A printed page whose second rectangle differs from its print rectangle.
Placement PageWithSecond(Pair origin, Quad print, Quad second, Quad edges, Quad watermark,
                         Pair size) {
    Placement p{};
    p[0] = 1;
    std::copy(origin.begin(), origin.end(), p.begin() + 1);
    std::copy(print.begin(), print.end(), p.begin() + 3);
    std::copy(second.begin(), second.end(), p.begin() + 7);
    std::copy(edges.begin(), edges.end(), p.begin() + 11);
    std::copy(watermark.begin(), watermark.end(), p.begin() + 15);
    std::copy(size.begin(), size.end(), p.begin() + 19);
    return p;
}
// A printed page whose second rectangle is its print rectangle.
Placement Page(Pair origin, Quad print, Quad edges, Quad watermark, Pair size) {
    return PageWithSecond(origin, print, print, edges, watermark, size);
}
Placement Skipped(Placement p) {
    p[0] = 0;
    return p;
}

PaperSourceRecord RollSource(std::int16_t id, std::int32_t width) {
    PaperSourceRecord source = sample::Source(id, 1);
    source.Dword48 = width;
    source.MaxCustomSize = {3000, 9000};  // 0.1 mm
    return source;
}

// Margin records (1/360 inch, here dots across): 0 the paper's own (36, 72, 36, 108), 1 margin
// kind 1 (10, 20, 30, 40), the kind the job selects.
sample::CfgModel PlacementModel(bool roll) {
    sample::CfgModel model;
    model.header.Flags20 = DatFlags20::kMarginKinds | DatFlags20::kNoWatermarkFile;
    if (roll) model.header.Flags28 = DatFlags28::kRollConfiguration;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {RollSource(kSheetSource, 3600), RollSource(kNarrowSource, 1800),
                     RollSource(kMiddleSource, 2400)};
    model.margins = {sample::Margins(36, 72, 36, 108), sample::Margins(10, 20, 30, 40)};
    CfgPaperRecord paper = sample::Paper(kPaperId, 2880, 3960, kAll);
    paper.Word34 = 1;
    model.papers = {paper};
    model.mediaTypes = {
        sample::MediaType(kPlainMediaType, 1, kAll),
        sample::MediaType(kWideMediaType, 2, kAll, MediaTypeFlags8::kRollSecondSwitchOff)};
    model.media = {sample::Media(1, kPlainMediaType, kAll, MediaColorModes::kMode1)};
    return model;
}

// Portrait, one page a sheet, one-sided, on the sheet source. The page image B is the logical
// page 1000 x 1400 less its margins (20, 40, 60, 80): 920 x 1280. The printable size P is
// 300 x 500; the watermark spans 10 % to 90 % across and 20 % to 80 % down the page image.
void BaseJob(DriverDevMode& j) {
    DriverPrivateData& p = j.Private;
    j.dmOrientation = 1;
    j.dmDuplex = 1;
    j.dmDefaultSource = kSheetSource;
    j.dmPaperSize = kPaperId;
    p.OutputPaperSize = kPaperId;
    p.SourceIndex = 0;
    p.PrivateDword232 = kPlainMediaType;
    p.DeviceResolution[0] = 360;
    p.DeviceResolution[1] = 720;
    p.PhysicalPageWidth = 2000;
    p.PhysicalPageLength = 3000;
    const std::int32_t margins[4] = {10, 20, 30, 40};
    const std::int32_t rect[4] = {1, 2, 3, 4};
    std::memcpy(p.PhysicalPageMargins, margins, sizeof margins);
    std::memcpy(p.PrivateRect728, rect, sizeof rect);
    p.LogicalPageWidth = 1000;
    p.LogicalPageLength = 1400;
    const std::int32_t logicalMargins[4] = {20, 40, 60, 80};
    std::memcpy(p.LogicalPageMargins, logicalMargins, sizeof logicalMargins);
    p.PrintableWidth = 300;
    p.PrintableLength = 500;
    const std::int32_t watermark[4] = {1000, 2000, 9000, 8000};
    std::memcpy(p.WatermarkRect, watermark, sizeof watermark);
    p.MultiPage = 1;
    p.PageOrder = 0;
    p.PosterFlags = 0;
    p.PosterSkipMask = 0;
    p.ScalingMode = 0;
    p.DuplexOptions = 0;
    p.DuplexStyle = 0;
    p.DuplexMargin = 0;
    p.PrivateFlags352 = 0;
    p.PrivateFlags364 = 0;
    p.PrivateFlags368 = 0;
    p.PrivateFlags780 = 0;
    p.PrivateWord372 = 1;
    p.PrivateWord374 = 0;
}

// ---- Arrangements.

void Landscape(DriverDevMode& j) { j.dmOrientation = 2; }
void Zoom(DriverDevMode& j) { j.Private.ScalingMode = Scaling::kScaling; }
void Fit(DriverDevMode& j) { j.Private.ScalingMode = Scaling::kScaling | Scaling::kFit; }
void PageBorder(DriverDevMode& j) { j.Private.PrivateFlags352 |= PF352::kPageBorder; }
void Wide(DriverDevMode& j) { j.Private.PrivateDword232 = kWideMediaType; }
// The page image of several pages a sheet: 400 x 600 less (10, 20, 30, 40), 360 x 540.
void SmallPages(DriverDevMode& j) {
    j.Private.LogicalPageWidth = 400;
    j.Private.LogicalPageLength = 600;
    const std::int32_t margins[4] = {10, 20, 30, 40};
    std::memcpy(j.Private.LogicalPageMargins, margins, sizeof margins);
}
// A gutter extension (60, 0, 20, 30): A is 2040 x 2970, the gutter totals across and down the
// unturned sheet 80 and 30.
void Gutter(DriverDevMode& j) {
    const std::int32_t rect[4] = {60, 0, 20, 30};
    std::memcpy(j.Private.PrivateRect728, rect, sizeof rect);
}
// A physical page of 1964 x 1982 dots: the adjusted sheet is a square of 1928.
void SquareSheet(DriverDevMode& j) {
    j.Private.PhysicalPageWidth = 1964;
    j.Private.PhysicalPageLength = 1982;
}
// Two-sided printing bound at the left (0), right (1) or top (2).
Arrangement TwoSided(std::uint16_t binding) {
    return [binding](DriverDevMode& j) {
        j.dmDuplex = binding == 2 ? 2 : 3;
        j.Private.DuplexStyle = binding;
    };
}
constexpr std::uint16_t kLeft = 0;
constexpr std::uint16_t kRight = 1;
constexpr std::uint16_t kTop = 2;

Arrangement All(std::initializer_list<Arrangement> steps) {
    std::vector<Arrangement> list(steps);
    return [list](DriverDevMode& j) {
        for (const Arrangement& step : list)
            step(j);
    };
}

struct PlacementCase {
    const char* name;
    Arrangement arrange;
    int selection;  // RotationSelection: 1 for the back of a two-sided sheet
    std::vector<Placement> expected;
};

class PagePlacementTest : public PrintPropertiesTest {
  protected:
    void Start(bool roll) { StartJob(PlacementModel(roll)); }

    void Arrange(const Arrangement& arrange, int selection = 0) {
        WithRecord([&](PrintPropertiesRecord& record) {
            auto& job = *reinterpret_cast<DriverDevMode*>(record.DevMode);
            BaseJob(job);
            if (arrange) arrange(job);
            record.RotationSelection = selection;
        });
    }

    // The answer of the kind, asked with a buffer of exactly the size it needs followed by
    // ints that must stay untouched; the ints of the answer.
    std::vector<std::int32_t> Ask(int kind, int answer, const char* name) {
        const std::size_t ints = static_cast<std::size_t>(std::abs(answer)) / 4;
        std::vector<std::int32_t> buffer(ints + 64, kUntouched);
        EXPECT_EQ(Get_ReplayOption(Handle(), 4, kind, buffer.data(), std::abs(answer)), answer)
            << name;
        for (std::size_t i = ints; i < buffer.size(); ++i) {
            EXPECT_EQ(buffer[i], kUntouched) << name << ": written past the answer at int " << i;
        }
        buffer.resize(ints);
        return buffer;
    }

    void Check(const PlacementCase& c) {
        Arrange(c.arrange, c.selection);
        const int answer = static_cast<int>(c.expected.size()) * MVPP_PLACEMENT_SIZE;
        const std::vector<std::int32_t> ints = Ask(1, answer, c.name);
        ASSERT_EQ(ints.size(), c.expected.size() * kInts) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const Placement got = Record(ints, i, kInts);
            EXPECT_THAT(got, ElementsAreArray(c.expected[i])) << c.name << ", record " << i;
        }
    }

    static Placement Record(const std::vector<std::int32_t>& ints, std::size_t i,
                            std::size_t stride) {
        Placement record{};
        std::memcpy(record.data(), ints.data() + i * stride, sizeof record);
        return record;
    }
    static MarkLines Marks(const std::vector<std::int32_t>& ints, std::size_t i) {
        MarkLines marks{};
        std::memcpy(marks.data(), ints.data() + i * (kInts + kMarkInts) + kInts, sizeof marks);
        return marks;
    }
};

// ---- One page a sheet.

// Portrait: B is centred at ((1964 - 920) / 2, (2946 - 1280) / 2) = (522, 833). Landscape turns
// the sheet (2946 x 1964) and the page image (1280 x 920): (833, 522).
TEST_F(PagePlacementTest, OnePageLayouts) {
    Start(false);
    auto rollFeed = [](DriverDevMode& j) {
        j.Private.PrivateFlags364 |= PF364::kRollFeed | PF364::kRollFlag64;
    };
    auto trailingStripBanner = [](DriverDevMode& j) {
        j.Private.PrivateFlags364 = PF364::kRollFeed | PF364::kSourceFlag40000 | PF364::kRollFlag64;
        j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag2;
    };
    const PlacementCase cases[] = {
        {"single page",
         {},
         0,
         {Page({522, 833}, {522, 833, 1442, 2113}, kNoEdges, {614, 1089, 1350, 1857},
               {920, 1280})}},
        // 0x180: the roll feed with flag 64 draws lines at the top and bottom edges.
        {"roll feed with edge lines",
         rollFeed,
         0,
         {Page({522, 833}, {522, 833, 1442, 2113}, kTopBottomLines, {614, 1089, 1350, 1857},
               {920, 1280})}},
        // 0x280 is a single page; the roll option's switch (256) keeps the edge lines away.
        {"layout 0x280",
         [](DriverDevMode& j) {
             j.Private.PrivateFlags364 = PF364::kRollFeed | PF364::kSourceFlag40000 |
                                         PF364::kRollOptionOff | PF364::kRollFlag64;
         },
         0,
         {Page({522, 833}, {522, 833, 1442, 2113}, kNoEdges, {614, 1089, 1350, 1857},
               {920, 1280})}},
        // Across the sheet the roll of 1800 dots (at the x resolution) is 164 shorter than the
        // sheet: only the origin moves up, and the watermark with it. Edge lines left and right.
        {"landscape on a narrower roll",
         All({Landscape, rollFeed, [](DriverDevMode& j) { j.dmDefaultSource = kNarrowSource; }}),
         0,
         {Page({833, 358}, {833, 522, 2113, 1442}, kSideLines, {961, 542, 1985, 1094},
               {1280, 920})}},
        // The roll limit counts only across the sheet, and only the sheet's length.
        {"portrait on a narrower roll",
         [](DriverDevMode& j) { j.dmDefaultSource = kNarrowSource; },
         0,
         {Page({522, 833}, {522, 833, 1442, 2113}, kNoEdges, {614, 1089, 1350, 1857},
               {920, 1280})}},
        {"landscape on a roll narrower than the sheet's width",
         All({Landscape, [](DriverDevMode& j) { j.dmDefaultSource = kMiddleSource; }}),
         0,
         {Page({833, 522}, {833, 522, 2113, 1442}, kNoEdges, {961, 706, 1985, 1258}, {1280, 920})}},
        {"full sheet with fit",
         All({Fit, [](DriverDevMode& j) { j.Private.PrivateFlags352 = PF352::kSourceBorderless; }}),
         0,
         {Page({522, 833}, {0, 0, 1964, 2946}, kNoEdges, {614, 1089, 1350, 1857}, {920, 1280})}},
        {"zoomed page",
         Zoom,
         0,
         {Page({0, 0}, {0, 0, 1964, 2946}, kNoEdges, {92, 256, 828, 1024}, {920, 1280})}},
        // 0xb80 without the roll configuration: both rectangles run 142 dots past the sheet's
        // end, at the horizontal resolution.
        {"roll banner with trailing strip",
         trailingStripBanner,
         0,
         {Page({522, 0}, {0, 0, 1964, 3088}, kTopBottomLines, {614, 256, 1350, 1024},
               {920, 1280})}},
        {"landscape roll banner with trailing strip",
         All({Landscape, trailingStripBanner}),
         0,
         {Page({0, 522}, {0, 0, 3088, 1964}, kSideLines, {128, 706, 1152, 1258}, {1280, 920})}},
        // 0x780 keeps the paper's top and bottom margins (20, 40) out of the banner also without
        // the roll configuration; 0x1380 keeps them only with it.
        {"roll banner with layout flag 1",
         All({rollFeed,
              [](DriverDevMode& j) {
                  j.Private.PrivateFlags364 |= PF364::kSourceFlag40000;
                  j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1;
              }}),
         0,
         {Page({522, -20}, {0, 0, 1964, 2886}, kTopBottomLines, {614, 236, 1350, 1004},
               {920, 1280})}},
        {"roll banner with layout flags 1 and 8",
         All({rollFeed,
              [](DriverDevMode& j) {
                  j.Private.PrivateFlags364 |= PF364::kSourceFlag40000;
                  j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag8;
              }}),
         0,
         {Page({522, 0}, {0, 0, 1964, 2946}, kTopBottomLines, {614, 256, 1350, 1024},
               {920, 1280})}},
        // The full sheet takes the roll limit across the sheet; the zoomed page does not.
        {"landscape full sheet on a narrower roll",
         All({Landscape,
              [](DriverDevMode& j) {
                  j.Private.PrivateFlags352 = PF352::kSourceBorderless;
                  j.dmDefaultSource = kNarrowSource;
              }}),
         0,
         {Page({833, 358}, {0, 0, 2946, 1964}, kNoEdges, {961, 542, 1985, 1094}, {1280, 920})}},
        {"landscape zoomed page on a narrower roll",
         All({Landscape, Zoom, [](DriverDevMode& j) { j.dmDefaultSource = kNarrowSource; }}),
         0,
         {Page({0, 0}, {0, 0, 2946, 1964}, kNoEdges, {128, 184, 1152, 736}, {1280, 920})}},
    };
    for (const PlacementCase& c : cases)
        Check(c);
}

// With the gutter the sheet is 2040 x 2970 and the gutter totals gx = 80, gy = 30. The page
// moves by half the gutter: (2040 +- 80 - 920) / 2 is 600 or 520, (2970 +- 30 - 1280) / 2 is
// 860 or 830. The second rectangle runs from the centred page (560, 845) to the page plus the
// private rectangle's sides.
TEST_F(PagePlacementTest, TwoSidedPages) {
    Start(false);
    const PlacementCase cases[] = {
        {"front bound left",
         All({Gutter, TwoSided(kLeft)}),
         0,
         {PageWithSecond({600, 845}, {600, 845, 1520, 2125}, {560, 845, 1600, 2155}, kNoEdges,
                         {692, 1101, 1428, 1869}, {920, 1280})}},
        {"back bound left",
         All({Gutter, TwoSided(kLeft)}),
         1,
         {PageWithSecond({520, 845}, {520, 845, 1440, 2125}, {560, 845, 1520, 2155}, kNoEdges,
                         {612, 1101, 1348, 1869}, {920, 1280})}},
        {"front bound right",
         All({Gutter, TwoSided(kRight)}),
         0,
         {PageWithSecond({520, 845}, {520, 845, 1440, 2125}, {560, 845, 1520, 2155}, kNoEdges,
                         {612, 1101, 1348, 1869}, {920, 1280})}},
        {"back bound right",
         All({Gutter, TwoSided(kRight)}),
         1,
         {PageWithSecond({600, 845}, {600, 845, 1520, 2125}, {560, 845, 1600, 2155}, kNoEdges,
                         {692, 1101, 1428, 1869}, {920, 1280})}},
        // Across the sheet (2970 x 2040) gx is top + bottom = 30: x = (2970 + 30 - 1280) / 2;
        // the second rectangle still adds the unturned sides (80 across, 30 down). The roll
        // limit of the narrower source does not apply to two-sided pages.
        {"landscape, front bound left, narrower roll",
         All({Gutter, TwoSided(kLeft), Landscape,
              [](DriverDevMode& j) { j.dmDefaultSource = kNarrowSource; }}),
         0,
         {PageWithSecond({860, 560}, {860, 560, 2140, 1480}, {845, 560, 2220, 1510}, kNoEdges,
                         {988, 744, 2012, 1296}, {1280, 920})}},
        {"front bound at the top",
         All({Gutter, TwoSided(kTop)}),
         0,
         {PageWithSecond({560, 860}, {560, 860, 1480, 2140}, {560, 845, 1560, 2170}, kNoEdges,
                         {652, 1116, 1388, 1884}, {920, 1280})}},
        {"back bound at the top",
         All({Gutter, TwoSided(kTop)}),
         1,
         {PageWithSecond({560, 830}, {560, 830, 1480, 2110}, {560, 845, 1560, 2140}, kNoEdges,
                         {652, 1086, 1388, 1854}, {920, 1280})}},
        // Zoomed: the origin is the whole gutter or 0.
        {"zoomed, front bound left",
         All({Gutter, TwoSided(kLeft), Zoom}),
         0,
         {Page({80, 0}, {80, 0, 2040, 2970}, kNoEdges, {172, 256, 908, 1024}, {920, 1280})}},
        {"zoomed, back bound right",
         All({Gutter, TwoSided(kRight), Zoom}),
         1,
         {Page({80, 0}, {80, 0, 2040, 2970}, kNoEdges, {172, 256, 908, 1024}, {920, 1280})}},
        {"zoomed, front bound right",
         All({Gutter, TwoSided(kRight), Zoom}),
         0,
         {Page({0, 0}, {0, 0, 2040, 2970}, kNoEdges, {92, 256, 828, 1024}, {920, 1280})}},
        // Across the sheet (2970 x 2040) the totals exchange: gy is left + right = 80.
        {"zoomed landscape, front bound at the top",
         All({Gutter, TwoSided(kTop), Zoom, Landscape}),
         0,
         {Page({0, 80}, {0, 80, 2970, 2040}, kNoEdges, {128, 264, 1152, 816}, {1280, 920})}},
    };
    for (const PlacementCase& c : cases)
        Check(c);
}

// In the roll configuration margin kind 1 (10, 20, 30, 40) is the selected margin set and the
// paper's own record (36, 72, 36, 108) the second one: the leading end loses T0 = 20 + 72 = 92,
// the trailing end B0 = 40 + 108 = 148 more and, on wide media, e = (720 x 156 + 180) / 360 = 312.
TEST_F(PagePlacementTest, RollConfigurationLayouts) {
    Start(true);
    auto borderless = [](DriverDevMode& j) {
        j.Private.PrivateFlags364 = PF364::kSourceFlag40000 | PF364::kRollFlag64;
    };
    auto fullRoll = [](DriverDevMode& j) {
        j.Private.PrivateFlags364 = PF364::kRollFeed | PF364::kSourceFlag40000 | PF364::kRollFlag64;
    };
    auto keepsTopBottom = [](DriverDevMode& j) { j.Private.PrivateWord374 = 1; };
    const PlacementCase cases[] = {
        // 0x40: the print rectangle (522, 0, 522 + 1964, 2946) loses 240 at its bottom.
        {"roll page with margins",
         borderless,
         0,
         {PageWithSecond({522, -92}, {522, 0, 2486, 2706}, {522, 0, 2486, 2946}, kTopBottomLines,
                         {614, 164, 1350, 932}, {920, 1280})}},
        // 0x41 across the sheet on wide media and the narrower roll: the right edge loses
        // 240 + 312, then the roll limit lifts the origin by 1964 - 1800.
        {"landscape roll page with margins, wide media, narrower roll",
         All({borderless, Fit, Landscape, Wide,
              [](DriverDevMode& j) { j.dmDefaultSource = kNarrowSource; }}),
         0,
         {PageWithSecond({-92, 358}, {0, 522, 2394, 2486}, {0, 522, 2946, 2486}, kSideLines,
                         {36, 542, 1060, 1094}, {1280, 920})}},
        // 0x4040 with the second switch on wide media: the single page's print rectangle loses e.
        {"roll page with trailing margin",
         All({borderless, keepsTopBottom, Wide,
              [](DriverDevMode& j) {
                  j.Private.PrivateFlags780 = devmode::PrivateFlags780::kSecondSwitch;
              }}),
         0,
         {PageWithSecond({522, 833}, {522, 833, 1442, 1801}, {522, 833, 1442, 2113},
                         kTopBottomLines, {614, 1089, 1350, 1857}, {920, 1280})}},
        {"roll page with trailing margin, no second switch",
         All({borderless, keepsTopBottom, Wide}),
         0,
         {Page({522, 833}, {522, 833, 1442, 2113}, kTopBottomLines, {614, 1089, 1350, 1857},
               {920, 1280})}},
        // 0x380: shifted by the print margins of the page geometry, here the selected margin
        // set's top (20) and bottom (40).
        {"roll banner",
         fullRoll,
         0,
         {Page({522, -20}, {0, 0, 1964, 2886}, kTopBottomLines, {614, 236, 1350, 1004},
               {920, 1280})}},
        {"landscape roll banner",
         All({fullRoll, Landscape}),
         0,
         {Page({-20, 522}, {0, 0, 2886, 1964}, kSideLines, {108, 706, 1132, 1258}, {1280, 920})}},
        // 0x4380 has no print margins.
        {"roll banner keeping top and bottom",
         All({fullRoll, keepsTopBottom}),
         0,
         {Page({522, 0}, {0, 0, 1964, 2946}, kTopBottomLines, {614, 256, 1350, 1024},
               {920, 1280})}},
        // 0x1380 keeps the top and bottom margins here; 0x4b80 has none.
        {"roll banner with layout flags 1 and 8",
         All({fullRoll,
              [](DriverDevMode& j) {
                  j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag8;
              }}),
         0,
         {Page({522, -20}, {0, 0, 1964, 2886}, kTopBottomLines, {614, 236, 1350, 1004},
               {920, 1280})}},
        {"roll banner keeping top and bottom with layout flags 1 and 2",
         All({fullRoll, keepsTopBottom,
              [](DriverDevMode& j) {
                  j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag2;
              }}),
         0,
         {Page({522, 0}, {0, 0, 1964, 2946}, kTopBottomLines, {614, 256, 1350, 1024},
               {920, 1280})}},
        // 0xb80 is a roll banner like 0x380 here, without the trailing strip.
        {"roll banner with layout flags 1 and 2",
         All({fullRoll,
              [](DriverDevMode& j) {
                  j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag2;
              }}),
         0,
         {Page({522, -20}, {0, 0, 1964, 2886}, kTopBottomLines, {614, 236, 1350, 1004},
               {920, 1280})}},
    };
    for (const PlacementCase& c : cases)
        Check(c);
}

// ---- Several pages a sheet. The page image is 360 x 540 (540 x 360 in landscape); its
// watermark lies at (+36, +108, +324, +432) from the origin (+54, +72, +486, +288).

// Two pages a sheet in portrait turn the sheet (rotation code 7): A = 2946 x 1964, cells of
// 1473 x 1964 side by side, pages at ((1473 - 360) / 2 + i x 1473, (1964 - 540) / 2).
TEST_F(PagePlacementTest, PagesPerSheet) {
    Start(false);
    auto pages = [](int multiPage, int order) {
        return [multiPage, order](DriverDevMode& j) {
            SmallPages(j);
            j.Private.MultiPage = static_cast<std::int16_t>(multiPage);
            j.Private.PageOrder = static_cast<std::uint16_t>(order);
        };
    };
    const PlacementCase cases[] = {
        // Page order 1 exchanges the two records.
        {"two pages, page order 1, borders",
         All({pages(2, 1), PageBorder}),
         0,
         {Page({2029, 712}, {2029, 712, 2389, 1252}, kAllEdges, {2065, 820, 2353, 1144},
               {360, 540}),
          Page({556, 712}, {556, 712, 916, 1252}, kAllEdges, {592, 820, 880, 1144}, {360, 540})}},
        // Rotation code 6: the sheet stays, cells of 1964 x 1473 one above the other.
        {"two pages in landscape",
         All({pages(2, 0), Landscape}),
         0,
         {Page({712, 556}, {712, 556, 1252, 916}, kNoEdges, {766, 628, 1198, 844}, {540, 360}),
          Page({712, 2029}, {712, 2029, 1252, 2389}, kNoEdges, {766, 2101, 1198, 2317},
               {540, 360})}},
        // 0x5 with four pages: the quarters (982 x 1473) hold four centred pages; page order 2
        // exchanges the middle two.
        {"layout 0x5 with four pages, page order 2",
         All({pages(3, 2), Fit}),
         0,
         {Page({311, 466}, {311, 466, 671, 1006}, kNoEdges, {347, 574, 635, 898}, {360, 540}),
          Page({311, 1939}, {311, 1939, 671, 2479}, kNoEdges, {347, 2047, 635, 2371}, {360, 540}),
          Page({1293, 466}, {1293, 466, 1653, 1006}, kNoEdges, {1329, 574, 1617, 898}, {360, 540}),
          Page({1293, 1939}, {1293, 1939, 1653, 2479}, kNoEdges, {1329, 2047, 1617, 2371},
               {360, 540})}},
        // 0x6 with two pages: printable-size pages at the cells' corners. Rotation code 7 turns
        // the sheet but leaves P (300 x 500) as it is.
        {"layout 0x6 with two pages",
         All({pages(2, 0), Zoom}),
         0,
         {Page({0, 0}, {0, 0, 300, 500}, kNoEdges, {36, 108, 324, 432}, {360, 540}),
          Page({1473, 0}, {1473, 0, 1773, 500}, kNoEdges, {1509, 108, 1797, 432}, {360, 540})}},
        // Rotation code 6 leaves the sheet but turns P: 500 x 300, one above the other.
        {"layout 0x6 with two pages in landscape",
         All({pages(2, 0), Zoom, Landscape}),
         0,
         {Page({0, 0}, {0, 0, 500, 300}, kNoEdges, {54, 72, 486, 288}, {540, 360}),
          Page({0, 1473}, {0, 1473, 500, 1773}, kNoEdges, {54, 1545, 486, 1761}, {540, 360})}},
        // Page order 3 lists the pages as (old 1, old 3, old 0, old 2).
        // A square sheet (1928 x 1928) splits its length in portrait (rotation code 3, pages one
        // above the other in cells of 1928 x 964) and its width in landscape (code 2, side by
        // side in cells of 964 x 1928).
        {"two pages on a square sheet",
         All({pages(2, 0), SquareSheet}),
         0,
         {Page({784, 212}, {784, 212, 1144, 752}, kNoEdges, {820, 320, 1108, 644}, {360, 540}),
          Page({784, 1176}, {784, 1176, 1144, 1716}, kNoEdges, {820, 1284, 1108, 1608},
               {360, 540})}},
        {"two pages on a square sheet in landscape",
         All({pages(2, 0), SquareSheet, Landscape}),
         0,
         {Page({212, 784}, {212, 784, 752, 1144}, kNoEdges, {266, 856, 698, 1072}, {540, 360}),
          Page({1176, 784}, {1176, 784, 1716, 1144}, kNoEdges, {1230, 856, 1662, 1072},
               {540, 360})}},
        {"four pages, page order 3, borders",
         All({pages(3, 3), Zoom, PageBorder}),
         0,
         {Page({982, 0}, {982, 0, 1282, 500}, kAllEdges, {1018, 108, 1306, 432}, {360, 540}),
          Page({982, 1473}, {982, 1473, 1282, 1973}, kAllEdges, {1018, 1581, 1306, 1905},
               {360, 540}),
          Page({0, 0}, {0, 0, 300, 500}, kAllEdges, {36, 108, 324, 432}, {360, 540}),
          Page({0, 1473}, {0, 1473, 300, 1973}, kAllEdges, {36, 1581, 324, 1905}, {360, 540})}},
    };
    for (const PlacementCase& c : cases)
        Check(c);
}

// With the gutter two pages a sheet turn the sheet to 2970 x 2040, where gx = 30 and gy = 80:
// the cells of D split the reduced sheet 2940 x 1960 into 1470 x 1960, pages at
// ((1470 - 360) / 2 + i x 1470, (1960 - 540) / 2) = (555 + i x 1470, 710) before the gutter.
TEST_F(PagePlacementTest, TwoSidedPagesPerSheet) {
    Start(false);
    auto pages = [](int multiPage, int order) {
        return [multiPage, order](DriverDevMode& j) {
            SmallPages(j);
            Gutter(j);
            j.Private.MultiPage = static_cast<std::int16_t>(multiPage);
            j.Private.PageOrder = static_cast<std::uint16_t>(order);
        };
    };
    const std::vector<Placement> shiftedByGutter = {
        Page({585, 710}, {585, 710, 945, 1250}, kNoEdges, {621, 818, 909, 1142}, {360, 540}),
        Page({2055, 710}, {2055, 710, 2415, 1250}, kNoEdges, {2091, 818, 2379, 1142}, {360, 540})};
    const PlacementCase cases[] = {
        {"two pages, front bound left", All({pages(2, 0), TwoSided(kLeft)}), 0, shiftedByGutter},
        {"two pages, back bound right", All({pages(2, 0), TwoSided(kRight)}), 1, shiftedByGutter},
        {"two pages, front bound right",
         All({pages(2, 0), TwoSided(kRight)}),
         0,
         {Page({555, 710}, {555, 710, 915, 1250}, kNoEdges, {591, 818, 879, 1142}, {360, 540}),
          Page({2025, 710}, {2025, 710, 2385, 1250}, kNoEdges, {2061, 818, 2349, 1142},
               {360, 540})}},
        // 0x2014: two-sided mode 2, bound at the top: down by gy on the front.
        {"two pages, mode 2, front bound at the top",
         All({pages(2, 0), TwoSided(kTop),
              [](DriverDevMode& j) { j.Private.DuplexOptions = Duplex::kMode2; }}),
         0,
         {Page({555, 790}, {555, 790, 915, 1330}, kNoEdges, {591, 898, 879, 1222}, {360, 540}),
          Page({2025, 790}, {2025, 790, 2385, 1330}, kNoEdges, {2061, 898, 2349, 1222},
               {360, 540})}},
        // 0x16 with four pages: the sheet stays (2040 x 2970, gx = 80), D is 980 x 1470 and the
        // pages of P stand at its corners, 80 to the right; page order 1 exchanges 0 and 1, 2
        // and 3.
        {"four pages, front bound left, page order 1",
         All({pages(3, 1), TwoSided(kLeft), Zoom}),
         0,
         {Page({1060, 0}, {1060, 0, 1360, 500}, kNoEdges, {1096, 108, 1384, 432}, {360, 540}),
          Page({80, 0}, {80, 0, 380, 500}, kNoEdges, {116, 108, 404, 432}, {360, 540}),
          Page({1060, 1470}, {1060, 1470, 1360, 1970}, kNoEdges, {1096, 1578, 1384, 1902},
               {360, 540}),
          Page({80, 1470}, {80, 1470, 380, 1970}, kNoEdges, {116, 1578, 404, 1902}, {360, 540})}},
        // 0x16 with two pages: across the sheet, cells of 1470 x 1960, 30 to the right.
        {"layout 0x16 with two pages, front bound left",
         All({pages(2, 0), TwoSided(kLeft), Zoom}),
         0,
         {Page({30, 0}, {30, 0, 330, 500}, kNoEdges, {66, 108, 354, 432}, {360, 540}),
          Page({1500, 0}, {1500, 0, 1800, 500}, kNoEdges, {1536, 108, 1824, 432}, {360, 540})}},
    };
    for (const PlacementCase& c : cases)
        Check(c);
}

// A booklet bound left with a gutter of 0.5 inch (g = 180 dots across) turns the portrait
// sheet: cells of 1473 x 1964, the first-placed page at ((1473 - 360 - 180) / 2, 712), the
// second 1473 + 180 further. Page order 1 counts for nothing with one page a side.
TEST_F(PagePlacementTest, Booklets) {
    Start(false);
    auto booklet = [](DriverDevMode& j) {
        SmallPages(j);
        PageBorder(j);
        j.Private.DuplexOptions = Duplex::kBooklet;
        j.Private.DuplexMargin = 50;  // 0.01 inch
        j.Private.PageOrder = 1;
    };
    const Placement left =
        Page({466, 712}, {466, 712, 826, 1252}, kAllEdges, {502, 820, 790, 1144}, {360, 540});
    const Placement right =
        Page({2119, 712}, {2119, 712, 2479, 1252}, kAllEdges, {2155, 820, 2443, 1144}, {360, 540});
    const PlacementCase cases[] = {
        // On the front the first-placed page is record 1.
        {"front", All({booklet, TwoSided(kLeft)}), 0, {right, left}},
        {"back", All({booklet, TwoSided(kLeft)}), 1, {left, right}},
        {"front bound right", All({booklet, TwoSided(kRight)}), 0, {left, right}},
        {"back bound right", All({booklet, TwoSided(kRight)}), 1, {right, left}},
        {"front bound at the top", All({booklet, TwoSided(kTop)}), 0, {right, left}},
        // Rotation code 6: cells of 1964 x 1473 one above the other, the gutter between them.
        {"landscape front",
         All({booklet, TwoSided(kLeft), Landscape}),
         0,
         {Page({712, 2119}, {712, 2119, 1252, 2479}, kAllEdges, {766, 2191, 1198, 2407},
               {540, 360}),
          Page({712, 466}, {712, 466, 1252, 826}, kAllEdges, {766, 538, 1198, 754}, {540, 360})}},
        // 0x22: pages of P at (0, 0) and (1473 + 180, 0).
        {"zoomed front",
         All({booklet, TwoSided(kLeft), Zoom}),
         0,
         {Page({1653, 0}, {1653, 0, 1953, 500}, kAllEdges, {1689, 108, 1977, 432}, {360, 540}),
          Page({0, 0}, {0, 0, 300, 500}, kAllEdges, {36, 108, 324, 432}, {360, 540})}},
    };
    for (const PlacementCase& c : cases)
        Check(c);
}

// ---- Posters.

// The page image of a poster: logical page less (10, 20, 30, 40).
Arrangement PosterJob(int multiPage, std::int32_t width, std::int32_t length, std::uint32_t flags) {
    return [=](DriverDevMode& j) {
        j.Private.MultiPage = static_cast<std::int16_t>(multiPage);
        j.Private.PosterFlags = flags;
        j.Private.LogicalPageWidth = width;
        j.Private.LogicalPageLength = length;
        const std::int32_t margins[4] = {10, 20, 30, 40};
        std::memcpy(j.Private.LogicalPageMargins, margins, sizeof margins);
    };
}

// Without poster flags there is no overlap and no mark: the poster area is 3928 x 5892, the
// offsets of the 3560 x 5340 image (184, 276), and the tiles step by exactly one sheet. Tile 1
// of skip mask 2 is not printed but placed all the same.
TEST_F(PagePlacementTest, PosterWithoutMarks) {
    Start(false);
    Arrange(All(
        {PosterJob(-1, 3600, 5400, 0), [](DriverDevMode& j) { j.Private.PosterSkipMask = 2; }}));
    const std::vector<std::int32_t> ints = Ask(1, -4 * MVPP_PLACEMENT_SIZE, "2 x 2 poster");
    ASSERT_EQ(ints.size(), 4u * kInts);
    const Placement expected[] = {
        Page({184, 276}, {184, 276, 1964, 2946}, kNoEdges, {540, 1344, 3388, 4548}, {3560, 5340}),
        Skipped(Page({-1780, 276}, {0, 276, 1780, 2946}, kNoEdges, {-1424, 1344, 1424, 4548},
                     {3560, 5340})),
        Page({184, -2670}, {184, 0, 1964, 2670}, kNoEdges, {540, -1602, 3388, 1602}, {3560, 5340}),
        Page({-1780, -2670}, {0, 0, 1780, 2670}, kNoEdges, {-1424, -1602, 1424, 1602},
             {3560, 5340}),
    };
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_THAT(Record(ints, i, kInts), ElementsAreArray(expected[i])) << "tile " << i;
}

// Every poster flag on a 3 x 3 poster at 360 x 720 dpi: overlap o = 20 (across), strip s = 284,
// margin m = 196 and mark length h = 168 (down). d = 2 x 20 x 2 + 2 x 196 x 3 + 2 x 284 = 1824;
// the image 3960 x 5940 lies at (54, 537) in the area 4068 x 7014; tiles step by 1964 - 676 and
// 2946 - 676.
TEST_F(PagePlacementTest, PosterWithMarks) {
    Start(false);
    const std::uint32_t all =
        Poster::kOverlap | Poster::kMarks | Poster::kMarkMargins | Poster::kOptionsOn;
    Arrange(PosterJob(-2, 4000, 6000, all));
    const std::vector<std::int32_t> ints = Ask(2, -9 * MVPP_PLACEMENT_MARKS_SIZE, "3 x 3 poster");
    ASSERT_EQ(ints.size(), 9u * (kInts + kMarkInts));
    constexpr std::size_t kStride = kInts + kMarkInts;
    struct Tile {
        std::size_t index;
        Placement expected;
    };
    const Tile tiles[] = {
        {0, Page({250, 733}, {250, 733, 1768, 2750}, {0, 0, 1, 1}, {646, 1921, 3814, 5485},
                 {3960, 5940})},
        {4, Page({-1038, -1537}, {196, 196, 1768, 2750}, kAllEdges, {-642, -349, 2526, 3215},
                 {3960, 5940})},
        {5, Page({-2326, -1537}, {196, 196, 1714, 2750}, {1, 1, 0, 1}, {-1930, -349, 1238, 3215},
                 {3960, 5940})},
        {8, Page({-2326, -3807}, {196, 196, 1714, 2213}, {1, 1, 0, 0}, {-1930, -2619, 1238, 945},
                 {3960, 5940})},
    };
    for (const Tile& t : tiles)
        EXPECT_THAT(Record(ints, t.index, kStride), ElementsAreArray(t.expected)) << t.index;
    // Lines on every edge but the poster's own.
    const std::array<std::int32_t, 4> edges[9] = {{0, 0, 1, 1}, {1, 0, 1, 1}, {1, 0, 0, 1},
                                                  {0, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 0, 1},
                                                  {0, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 0, 0}};
    const MarkLines marks = {6,  196,  0,    480,  168,  14, 1484, 0,    1768, 168,
                             7,  1796, 196,  1964, 480,  15, 1796, 2466, 1964, 2750,
                             14, 1484, 2778, 1768, 2946, 6,  196,  2778, 480,  2946,
                             15, 0,    2466, 168,  2750, 7,  0,    196,  168,  480};
    for (std::size_t i = 0; i < 9; ++i) {
        const Placement tile = Record(ints, i, kStride);
        EXPECT_EQ(tile[0], 1) << i;
        EXPECT_THAT((std::array<std::int32_t, 4>{tile[11], tile[12], tile[13], tile[14]}),
                    ElementsAreArray(edges[i]))
            << i;
        EXPECT_THAT(Marks(ints, i), ElementsAreArray(marks)) << i;
    }

    // Kind 3 answers the same tiles in records of 84 bytes, without the marks.
    const std::vector<std::int32_t> plain = Ask(3, -9 * MVPP_PLACEMENT_SIZE, "kind 3");
    ASSERT_EQ(plain.size(), 9u * kInts);
    for (const Tile& t : tiles)
        EXPECT_THAT(Record(plain, t.index, kInts), ElementsAreArray(t.expected)) << t.index;
}

// The zoomed poster has no centring offsets, and its strip needs only the marks bit, at the
// horizontal resolution: s = 142, m = 196, h = 168; tiles step by 1964 - 534 and 2946 - 534.
TEST_F(PagePlacementTest, ZoomedPoster) {
    Start(false);
    const std::uint32_t strip = Poster::kMarks | Poster::kMarkMargins;
    const Placement first =
        Page({196, 196}, {196, 196, 1768, 2750}, kNoEdges, {552, 1264, 3400, 4468}, {3560, 5340});
    const Placement last = Page({-1234, -2216}, {196, 196, 1768, 2750}, kNoEdges,
                                {-878, -1148, 1970, 2056}, {3560, 5340});
    constexpr std::size_t kStride = kInts + kMarkInts;

    // Without the options bit: no edge lines and no marks.
    Arrange(All({PosterJob(-1, 3600, 5400, strip), Zoom}));
    std::vector<std::int32_t> ints = Ask(2, -4 * MVPP_PLACEMENT_MARKS_SIZE, "zoomed poster");
    ASSERT_EQ(ints.size(), 4u * kStride);
    EXPECT_THAT(Record(ints, 0, kStride), ElementsAreArray(first));
    EXPECT_THAT(Record(ints, 3, kStride), ElementsAreArray(last));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_THAT(Marks(ints, i), ElementsAreArray(MarkLines{})) << i;

    // With it, the marks of a 142-dot strip.
    Arrange(All({PosterJob(-1, 3600, 5400, strip | Poster::kOptionsOn), Zoom}));
    ints = Ask(2, -4 * MVPP_PLACEMENT_MARKS_SIZE, "zoomed poster with marks");
    ASSERT_EQ(ints.size(), 4u * kStride);
    EXPECT_THAT(Record(ints, 3, kStride), ElementsAreArray(last));
    const MarkLines marks = {6,  196,  0,    338,  168,  14, 1626, 0,    1768, 168,
                             7,  1796, 196,  1964, 338,  15, 1796, 2608, 1964, 2750,
                             14, 1626, 2778, 1768, 2946, 6,  196,  2778, 338,  2946,
                             15, 0,    2608, 168,  2750, 7,  0,    196,  168,  338};
    EXPECT_THAT(Marks(ints, 3), ElementsAreArray(marks));
}

// ---- Sizes.

TEST_F(PagePlacementTest, WrittenOnlyWhenTheWholeAnswerFits) {
    Start(false);
    struct Case {
        const char* name;
        Arrangement arrange;
        int kind;
        int answer;
    };
    const Case cases[] = {
        {"four pages, kind 2", [](DriverDevMode& j) { j.Private.MultiPage = 3; }, 2, 4 * 244},
        {"four pages, kind 1", [](DriverDevMode& j) { j.Private.MultiPage = 3; }, 1, 4 * 84},
        {"2 x 2 poster, kind 1", PosterJob(-1, 3600, 5400, 0), 1, -4 * 84},
        {"4 x 4 poster, kind 2", PosterJob(-3, 3600, 5400, 0), 2, -16 * 244},
        {"booklet",
         All({TwoSided(kLeft),
              [](DriverDevMode& j) { j.Private.DuplexOptions = Duplex::kBooklet; }}),
         0, 2 * 84},
    };
    for (const Case& c : cases) {
        Arrange(c.arrange);
        const int need = std::abs(c.answer);
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(need) + 64);
        auto untouched = [&buffer] {
            for (std::uint8_t b : buffer) {
                if (b != 0xA5) return false;
            }
            return true;
        };
        for (int size : {need - 1, -need, 0}) {
            std::fill(buffer.begin(), buffer.end(), std::uint8_t{0xA5});
            EXPECT_EQ(Get_ReplayOption(Handle(), 4, c.kind, buffer.data(), size), c.answer)
                << c.name << ", size " << size;
            EXPECT_TRUE(untouched()) << c.name << ", size " << size;
        }
        EXPECT_EQ(Get_ReplayOption(Handle(), 4, c.kind, nullptr, need), c.answer) << c.name;
        (void)Ask(c.kind, c.answer, c.name);
    }

    // A poster of MultiPage 0 has no tiles: nothing to write.
    Arrange([](DriverDevMode& j) { j.Private.MultiPage = 0; });
    std::array<std::uint8_t, 300> buffer;
    buffer.fill(0xA5);
    EXPECT_EQ(Get_ReplayOption(Handle(), 4, 2, buffer.data(), 300), 0);
    for (std::uint8_t b : buffer)
        ASSERT_EQ(b, 0xA5);
}

// Kind 2 clears the mark lines of layouts without marks; the layouts of one page a sheet place
// only the first of several records and answer the others as zeros.
TEST_F(PagePlacementTest, RecordsWithoutPlacementAreZero) {
    Start(false);
    Arrange({});
    std::vector<std::int32_t> ints = Ask(2, MVPP_PLACEMENT_MARKS_SIZE, "single page");
    EXPECT_EQ(ints[1], 522);
    EXPECT_THAT(Marks(ints, 0), ElementsAreArray(MarkLines{}));

    // Two pages a sheet on a roll (0x184) are placed as a single page.
    Arrange([](DriverDevMode& j) {
        j.Private.MultiPage = 2;
        j.Private.PrivateFlags364 = PF364::kRollFeed;
    });
    ints = Ask(1, 2 * MVPP_PLACEMENT_SIZE, "single page of two");
    EXPECT_EQ(ints[0], 1);
    EXPECT_THAT(Record(ints, 1, kInts), ElementsAreArray(Placement{}));
}

}  // namespace
