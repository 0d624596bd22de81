// The replay page geometry (Get_ReplayOption type 2) over a small model: one paper whose
// margin kind 1 and own margin record differ, sources whose roll widths differ, and a wide media
// type. Each case sets the job's DEVMODE fields the answer reads; expected values are worked
// out from the rules at 360 x 720 dpi, where a length of n/360 inch is n dots across.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

#include "job_file_fixture.h"
#include "model/devmode/devmode_flags.h"

namespace {

using namespace cfg;
using testing::ElementsAreArray;
namespace PF352 = devmode::PrivateFlags352;
namespace PF364 = devmode::PrivateFlags364;
namespace PF368 = devmode::PrivateFlags368;

constexpr std::uint32_t kAll = 0xFFFFFFFFu;
constexpr std::int16_t kSheetSource = 7;     // roll width 3600/360 inch, flag 0x10000
constexpr std::int16_t kNarrowSource = 5;    // 1800/360 inch
constexpr std::int16_t kNarrowerSource = 6;  // 900/360 inch
constexpr std::int16_t kWrappedSource = 8;   // 0x10000 + 100: 100 as a 16-bit value
constexpr std::int16_t kSource4 = 4;         // no width, no custom size
constexpr std::int16_t kPaperId = 9;
constexpr std::int32_t kPlainMediaType = 257;
constexpr std::int32_t kWideMediaType = 258;

PaperSourceRecord RollSource(std::int16_t id, std::int32_t width, std::uint32_t flags8) {
    PaperSourceRecord source = sample::Source(id, 1, flags8);
    source.Dword48 = width;
    source.MaxCustomSize = {3000, 9000};  // 0.1 mm
    return source;
}

// Margin records (1/360 inch): 0 the paper's own (word 32), 1 margin kind 1 (word 34).
sample::CfgModel GeometryModel(bool roll) {
    sample::CfgModel model;
    model.header.Flags20 = DatFlags20::kMarginKinds | DatFlags20::kNoWatermarkFile;
    if (roll) model.header.Flags28 = DatFlags28::kRollConfiguration;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {
        RollSource(kSheetSource, 3600, SourceFlags8::kNoWatermark | SourceFlags8::kRollOptions),
        RollSource(kNarrowSource, 1800, 0), RollSource(kNarrowerSource, 900, 0),
        RollSource(kWrappedSource, 0x10000 + 100, 0), sample::Source(kSource4, 2)};
    model.margins = {sample::Margins(36, 72, 36, 108), sample::Margins(10, 20, 30, 40)};
    CfgPaperRecord paper = sample::Paper(kPaperId, 2880, 3960, kAll);
    paper.Word34 = 1;
    model.papers = {paper};
    model.mediaTypes = {
        sample::MediaType(kPlainMediaType, 1, kAll),
        sample::MediaType(kWideMediaType, 2, kAll, MediaTypeFlags8::kRollSecondSwitchOff)};
    model.media = {sample::Media(1, kPlainMediaType, kAll, MediaColorModes::kMode1)};
    model.lfp = sample::LfpPart{};
    model.lfp->records = {LfpRecord{0, 0, 7200, {}}, LfpRecord{0, 0, 5400, {}}};
    return model;
}

// Portrait, 360 x 720 dpi, a 2000 x 3000 dot page whose margins (10, 20, 30, 40) less the
// private rectangle (1, 2, 3, 4) leave an adjusted page of 1964 x 2946 and margins
// (9, 18, 27, 36); one page a sheet on the sheet source, margin kind 1.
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
    p.MultiPage = 1;
    p.ScalingMode = 0;
    p.DuplexOptions = 0;
    p.PrivateFlags352 = 0;
    p.PrivateFlags364 = 0;
    p.PrivateFlags368 = 0;
    p.PrivateFlags780 = 0;
    p.PrivateWord372 = 1;
    p.PrivateWord374 = 0;
    p.RollPaperIndex = 0;
}

using Geometry = std::array<std::int32_t, 16>;

struct GeometryCase {
    const char* name;
    std::function<void(DriverDevMode&)> arrange;
    // Resolution, printable size, margins, roll width and length, layout margin edges, roll
    // mode, source flag.
    Geometry expected;
};

class PageGeometryTest : public PrintPropertiesTest {
  protected:
    void Start(bool roll) { StartJob(GeometryModel(roll)); }

    void Arrange(const std::function<void(DriverDevMode&)>& arrange) {
        WithRecord([&](PrintPropertiesRecord& record) {
            auto& job = *reinterpret_cast<DriverDevMode*>(record.DevMode);
            BaseJob(job);
            if (arrange) arrange(job);
        });
    }

    void Check(const GeometryCase& c) {
        Arrange(c.arrange);
        Geometry answer;
        answer.fill(-77);
        EXPECT_EQ(Get_ReplayOption(Handle(), 2, 3, answer.data(), 64), 64) << c.name;
        EXPECT_THAT(answer, ElementsAreArray(c.expected)) << c.name;
    }
};

void Landscape(DriverDevMode& j) { j.dmOrientation = 2; }

TEST_F(PageGeometryTest, SheetLayouts) {
    Start(false);
    const GeometryCase cases[] = {
        {"portrait single page",
         {},
         {360, 720, 1964, 2946, 9, 18, 27, 36, 3600, 25512, 0, 0, 0, 0, 0, 1}},
        // Rotation code 0 lays the page across the sheet: everything is turned.
        {"landscape single page",
         Landscape,
         {720, 360, 2946, 1964, 18, 27, 36, 9, 25512, 3600, 0, 0, 0, 0, 0, 1}},
        {"borderless sheet",
         [](DriverDevMode& j) { j.Private.PrivateFlags352 = PF352::kSourceBorderless; },
         {360, 720, 1964, 2946, 9, 18, 27, 36, 3600, 25512, 10, 20, 30, 40, 5, 1}},
        // Across the sheet the left and right margins are the second and fourth edges.
        {"landscape borderless sheet",
         [](DriverDevMode& j) {
             Landscape(j);
             j.Private.PrivateFlags352 = PF352::kSourceBorderless;
         },
         {720, 360, 2946, 1964, 18, 27, 36, 9, 25512, 3600, 20, 10, 40, 30, 5, 1}},
        // Only the roll configuration takes the roll from the large-format record.
        {"large-format flag without the roll configuration",
         [](DriverDevMode& j) {
             j.Private.PrivateFlags364 = PF364::kRollFlag4;
             j.Private.RollPaperIndex = 1;
         },
         {360, 720, 1964, 2946, 9, 18, 27, 36, 3600, 25512, 0, 0, 0, 0, 0, 1}},
        // 0xb80: the bottom edge and the printable length grow by the 142/360 inch strip.
        {"roll banner",
         [](DriverDevMode& j) {
             j.Private.PrivateFlags364 = PF364::kRollFeed | PF364::kSourceFlag40000;
             j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag2;
         },
         {360, 720, 1964, 3088, 9, 18, 27, 36, 3600, 25512, 10, 20, 30, 182, 4, 1}},
        {"landscape roll banner",
         [](DriverDevMode& j) {
             Landscape(j);
             j.Private.PrivateFlags364 = PF364::kRollFeed | PF364::kSourceFlag40000;
             j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag2;
         },
         {720, 360, 3088, 1964, 18, 27, 36, 9, 25512, 3600, 20, 10, 182, 30, 4, 1}},
        // 0xa80: the left margin stands for the top and bottom edges too.
        {"borderless roll without the option",
         [](DriverDevMode& j) {
             j.Private.PrivateFlags364 =
                 PF364::kRollFeed | PF364::kSourceFlag40000 | PF364::kRollOptionOff;
             j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag2;
         },
         {360, 720, 1964, 2946, 9, 18, 27, 36, 3600, 25512, 10, 10, 30, 10, 2, 1}},
        {"landscape borderless roll without the option",
         [](DriverDevMode& j) {
             Landscape(j);
             j.Private.PrivateFlags364 =
                 PF364::kRollFeed | PF364::kSourceFlag40000 | PF364::kRollOptionOff;
             j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag2;
         },
         {720, 360, 2946, 1964, 18, 27, 36, 9, 25512, 3600, 10, 10, 10, 30, 2, 1}},
        // 0x780 loses the paper's top and bottom margins also without the roll configuration,
        // 0x1380 only with it.
        {"roll with layout flag 1",
         [](DriverDevMode& j) {
             j.Private.PrivateFlags364 = PF364::kRollFeed | PF364::kSourceFlag40000;
             j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1;
         },
         {360, 720, 1964, 2886, 9, 18, 27, 36, 3600, 25512, 10, 0, 30, 0, 4, 1}},
        {"roll with layout flags 1 and 8",
         [](DriverDevMode& j) {
             j.Private.PrivateFlags364 = PF364::kRollFeed | PF364::kSourceFlag40000;
             j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag8;
         },
         {360, 720, 1964, 2946, 9, 18, 27, 36, 3600, 25512, 10, 0, 30, 0, 4, 1}},
        // 0x380: the paper's top and bottom margins leave the printable length.
        {"full roll",
         [](DriverDevMode& j) {
             j.Private.PrivateFlags364 = PF364::kRollFeed | PF364::kSourceFlag40000;
         },
         {360, 720, 1964, 2886, 9, 18, 27, 36, 3600, 25512, 10, 0, 30, 0, 4, 1}},
        {"source 4",
         [](DriverDevMode& j) { j.dmDefaultSource = kSource4; },
         {360, 720, 1964, 2946, 9, 18, 27, 36, 0, 0, 0, 0, 0, 0, 3, 0}},
        // 1800 dots of roll: the right margin is what the source's widest sheet (4252 dots)
        // leaves beside the left margin and the roll.
        {"wider than the roll",
         [](DriverDevMode& j) { j.dmDefaultSource = kNarrowSource; },
         {360, 720, 1800, 2946, 9, 18, 2443, 36, 1800, 25512, 0, 0, 0, 0, 0, 0}},
        // Across the sheet the limit is at the first resolution (720): 900/360 inch is 1800
        // dots, the widest sheet 8504, and the top margin gives way.
        {"landscape, longer than the roll",
         [](DriverDevMode& j) {
             Landscape(j);
             j.dmDefaultSource = kNarrowerSource;
         },
         {720, 360, 2946, 1800, 18, 6695, 36, 9, 25512, 900, 0, 0, 0, 0, 0, 0}},
        {"roll width as a 16-bit value",
         [](DriverDevMode& j) { j.dmDefaultSource = kWrappedSource; },
         {360, 720, 1964, 2946, 9, 18, 27, 36, 100, 25512, 0, 0, 0, 0, 0, 0}},
        // A source the configuration does not list has no roll and limits nothing.
        {"unknown source",
         [](DriverDevMode& j) { j.dmDefaultSource = 99; },
         {360, 720, 1964, 2946, 9, 18, 27, 36, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const GeometryCase& c : cases)
        Check(c);
}

// In the roll configuration M is margin kind 1 (10, 20, 30, 40) and N the paper's own record
// (36, 72, 36, 108); at 720 dpi down the sheet e = 312, a = 84 and c = 396.
TEST_F(PageGeometryTest, RollConfigurationLayouts) {
    Start(true);
    auto borderless = [](DriverDevMode& j) { j.Private.PrivateFlags364 = PF364::kSourceFlag40000; };
    auto wide = [](DriverDevMode& j) { j.Private.PrivateDword232 = kWideMediaType; };
    auto flipped = [](DriverDevMode& j) { j.Private.PrivateFlags352 = PF352::kPageRotation; };
    // 0x4040 on wide media with the second switch.
    auto keepingTopBottom = [&](DriverDevMode& j) {
        borderless(j);
        wide(j);
        j.Private.PrivateWord374 = 1;
        j.Private.PrivateFlags780 = devmode::PrivateFlags780::kSecondSwitch;
    };
    const GeometryCase cases[] = {
        // T = 92 leads, B' = 148 trails; the margins keep a at both ends.
        {"borderless page",
         borderless,
         {360, 720, 1964, 2706, 9, 102, 27, 120, 3600, 25512, 10, 0, 30, 0, 4, 1}},
        {"borderless page, wide media",
         [&](DriverDevMode& j) {
             borderless(j);
             wide(j);
         },
         {360, 720, 1964, 2394, 9, 102, 27, 432, 3600, 25512, 10, 0, 30, 0, 4, 1}},
        // Turned by 180 degrees the trailing end is the top.
        {"borderless page, wide media, flipped",
         [&](DriverDevMode& j) {
             borderless(j);
             wide(j);
             flipped(j);
         },
         {360, 720, 1964, 2394, 9, 414, 27, 120, 3600, 25512, 10, 0, 30, 0, 4, 1}},
        // Across the sheet T leads at the left, B' trails at the right.
        {"landscape borderless page",
         [&](DriverDevMode& j) {
             borderless(j);
             Landscape(j);
         },
         {720, 360, 2706, 1964, 102, 27, 120, 9, 25512, 3600, 0, 10, 0, 30, 4, 1}},
        {"landscape borderless page, wide media, flipped",
         [&](DriverDevMode& j) {
             borderless(j);
             wide(j);
             flipped(j);
             Landscape(j);
         },
         {720, 360, 2394, 1964, 414, 27, 120, 9, 25512, 3600, 0, 10, 0, 30, 4, 1}},
        // 0x4040 with the second switch on wide media: e trails, c is the bottom margin.
        {"borderless page keeping top and bottom",
         keepingTopBottom,
         {360, 720, 1964, 2634, 9, 18, 27, 396, 3600, 25512, 10, 0, 30, 0, 4, 1}},
        {"borderless page keeping top and bottom, flipped",
         [&](DriverDevMode& j) {
             keepingTopBottom(j);
             flipped(j);
         },
         {360, 720, 1964, 2634, 9, 396, 27, 36, 3600, 25512, 10, 0, 30, 0, 4, 1}},
        {"landscape borderless page keeping top and bottom",
         [&](DriverDevMode& j) {
             keepingTopBottom(j);
             Landscape(j);
         },
         {720, 360, 2634, 1964, 18, 27, 396, 9, 25512, 3600, 0, 10, 0, 30, 4, 1}},
        {"roll banner",
         [](DriverDevMode& j) {
             j.Private.PrivateFlags364 = PF364::kRollFeed | PF364::kSourceFlag40000;
             j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag2;
         },
         {360, 720, 1964, 2886, 9, 18, 27, 36, 3600, 25512, 10, 0, 30, 0, 4, 1}},
        {"roll with layout flags 1 and 8",
         [](DriverDevMode& j) {
             j.Private.PrivateFlags364 = PF364::kRollFeed | PF364::kSourceFlag40000;
             j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag8;
         },
         {360, 720, 1964, 2886, 9, 18, 27, 36, 3600, 25512, 10, 0, 30, 0, 4, 1}},
        {"landscape roll with layout flags 1 and 8",
         [](DriverDevMode& j) {
             Landscape(j);
             j.Private.PrivateFlags364 = PF364::kRollFeed | PF364::kSourceFlag40000;
             j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag8;
         },
         {720, 360, 2886, 1964, 18, 27, 36, 9, 25512, 3600, 0, 10, 0, 30, 4, 1}},
        // 0x4b80 has margin edges but no print margins.
        {"roll banner keeping top and bottom",
         [](DriverDevMode& j) {
             j.Private.PrivateFlags364 = PF364::kRollFeed | PF364::kSourceFlag40000;
             j.Private.PrivateFlags368 = PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag2;
             j.Private.PrivateWord374 = 1;
         },
         {360, 720, 1964, 2946, 9, 18, 27, 36, 3600, 25512, 10, 0, 30, 0, 4, 1}},
        // The source offers roll options: the roll is the large-format record's width.
        {"large-format roll",
         [](DriverDevMode& j) {
             j.Private.PrivateFlags364 = PF364::kRollFlag4;
             j.Private.RollPaperIndex = 1;
         },
         {360, 720, 1964, 2946, 9, 18, 27, 36, 5400, 25512, 0, 0, 0, 0, 0, 1}},
    };
    for (const GeometryCase& c : cases)
        Check(c);
}

TEST_F(PageGeometryTest, RollModeCode) {
    Start(false);
    struct Case {
        std::uint32_t flags364;
        std::uint32_t flags352;
        std::int16_t source;
        std::int32_t mode;
    };
    constexpr std::uint32_t kFeed = PF364::kRollFeed;
    constexpr std::uint32_t kOff = PF364::kRollOptionOff;
    const Case cases[] = {
        {0, 0, kSheetSource, 0},
        {kFeed, 0, kSheetSource, 1},
        {kFeed | kOff, 0, kSheetSource, 2},
        {PF364::kSourceFlag80000, 0, kSheetSource, 1},
        {kFeed | kOff | PF364::kSourceFlag80000, 0, kSheetSource, 1},
        {PF364::kSourceFlag40000, 0, kSheetSource, 4},
        {PF364::kSourceFlag40000 | kFeed, 0, kSheetSource, 4},
        {PF364::kSourceFlag40000 | kFeed | kOff, 0, kSheetSource, 2},
        {PF364::kSourceFlag40000, PF352::kSourceBorderless, kSheetSource, 5},
        {PF364::kSourceFlag40000, PF352::kSourceBorderless, kSource4, 3},
    };
    for (const Case& c : cases) {
        Arrange([&c](DriverDevMode& j) {
            j.Private.PrivateFlags364 = c.flags364;
            j.Private.PrivateFlags352 = c.flags352;
            j.dmDefaultSource = c.source;
        });
        ReplayPageGeometryRecord g{};
        ASSERT_EQ(Get_ReplayOption(Handle(), 2, 2, &g, 60), 60);
        EXPECT_EQ(g.RollMode, c.mode) << c.flags364 << " " << c.flags352 << " " << c.source;
    }
}

TEST_F(PageGeometryTest, SizeByKindAndWrittenOnlyWhenItFits) {
    Start(false);
    Arrange({});
    struct Case {
        int kind;
        int size;
        int answer;
        int written;  // bytes
    };
    const Case cases[] = {
        {1, 32, 32, 32}, {1, 64, 32, 32}, {2, 60, 60, 60}, {2, 32, 60, 0}, {2, 59, 60, 0},
        {3, 64, 64, 64}, {3, 60, 64, 0},  {0, 64, 0, 0},   {4, 64, 0, 0},  {-1, 64, 0, 0},
    };
    for (const Case& c : cases) {
        std::array<std::uint8_t, 68> buffer;
        buffer.fill(0xA5);
        EXPECT_EQ(Get_ReplayOption(Handle(), 2, c.kind, buffer.data(), c.size), c.answer)
            << c.kind << " " << c.size;
        int changed = 0;
        for (std::size_t i = 0; i < buffer.size(); ++i) {
            if (buffer[i] != 0xA5) changed = static_cast<int>(i) + 1;
        }
        // No byte of the answer here is 0xA5.
        EXPECT_EQ(changed, c.written) << c.kind << " " << c.size;
    }
    EXPECT_EQ(Get_ReplayOption(Handle(), 2, 3, nullptr, 64), 64);
}

}  // namespace
