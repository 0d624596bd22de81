// The layout code, the page metrics and the poster limits, over a small sheet model built for
// the cases (and a roll-configuration twin of it for the layout code). Expected values are
// worked out by hand from the rules: 1/360-inch lengths at 360 dpi are dots one for one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "foundation/config/cfg_dat_fixture.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/layout_code.h"
#include "model/settings/settings_model.h"
#include "platform/errors.h"
#include "platform/simulated/simulation.h"
#include "sample/builder/cfg_builder.h"

namespace {

using namespace cfg;
namespace Layout = settings::LayoutCode;
using testing::ElementsAre;

// A record built with this mask carries both the plain and the scaled bit of the source, so the
// cases can switch between scaled and unscaled layouts without rebuilding the records.
std::uint32_t Both(int source) { return SourceBit(source) | ScaledSourceBit(source); }

constexpr std::int16_t kSheetId = 7;
constexpr std::int32_t kMediaType = 257;
// Media ids by resolution.
constexpr std::int16_t kMedia360 = 1;
constexpr std::int16_t kMedia720 = 2;
constexpr std::int16_t kMedia1440x720 = 3;
// Papers: 0 id 9 (8 x 11 inch), 1 id 1 (12 x 16.5 inch), 2 the custom size.
constexpr int kSmallId = 9;
constexpr int kLargeId = 1;

// Writes the two resolutions into the record's raw bytes as 16-bit values, low byte first, x
// before y: 720 = 0x02D0 becomes D0 02. Writing byte by byte makes the image independent of the
// host's byte order.
MediaRecord MediaAt(std::int16_t id, std::uint16_t x, std::uint16_t y) {
    MediaRecord media = sample::Media(id, kMediaType, Both(0), MediaColorModes::kMode1);
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 8),
                                   static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(y >> 8)};
    std::memcpy(media.Bytes32, bytes, sizeof bytes);
    return media;
}

// One sheet source; every paper uses margin record 0 (36, 72, 36, 108).
sample::CfgModel SheetModel(bool rollConfiguration = false) {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    if (rollConfiguration) model.header.Flags28 = DatFlags28::kRollConfiguration;
    PaperSourceRecord sheet = sample::Source(kSheetId, 1);
    // Wider than any paper in the cases (the widest is 42520 units), so the source's width does
    // not come into the margins.
    sheet.Dword48 = 100000;
    model.sources = {sheet};
    model.margins = {sample::Margins(36, 72, 36, 108)};
    // The order counts: the cases address papers by index as well as by id. SetPaperRecordSize(0,
    // ...) resizes the 2880 x 3960 paper, and the print flag case marks index 1.
    model.papers = {sample::Paper(kSmallId, 2880, 3960, Both(0)),
                    sample::Paper(kLargeId, 4320, 5940, Both(0)),
                    sample::Paper(256, 2880, 3960, Both(0))};
    model.mediaTypes = {sample::MediaType(kMediaType, 1, Both(0))};
    model.media = {MediaAt(kMedia360, 360, 360), MediaAt(kMedia720, 720, 720),
                   MediaAt(kMedia1440x720, 1440, 720)};
    model.itemGroups[0].push_back(sample::Item(1, kMediaType, kMedia360, 1, Both(0)));
    return model;
}

// Keeps one model over one DEVMODE block for each test. Start builds the model, the test changes
// settings through the returned reference, and Pair and Four read the results back.
class PageMetricsTest : public CfgDatTest {
  protected:
    // The model is released before the base class takes its set-up down. Leaving it to the member
    // destructors would be too late, because those run after TearDown.
    void TearDown() override {
        model_.reset();
        CfgDatTest::TearDown();
    }

    // The configuration file is put in place before the model that reads it is made. The result is
    // a neutral state: the small paper as document and output paper, portrait, one page,
    // one-sided, 360 dpi, 100 %. The reference points into model_, so a second Start in the same
    // test would leave the first one dangling.
    CSettingsModel& Start(const sample::CfgModel& description = SheetModel()) {
        PutCfgFile(0, sample::BuildCfgImage(description));
        model_ = std::make_unique<CSettingsModel>(&devMode_, kPrinter, kModel);
        CSettingsModel& m = *model_;
        m.SetDefaultSource(kSheetId);
        m.SetSourceIndex(0);
        m.SetPaperSize(kSmallId);
        m.SetOutputPaperSize(kSmallId);
        m.SetPaperIndex(0);
        m.SetOrientation(1);
        m.SetMultiPage(1);
        m.SetDuplex(1);
        m.SetPrivateDword232(kMediaType);
        m.SetPrivateWord230(kMedia360);
        m.SetScalePercent(100);
        return m;
    }

    // Takes a getter of the accessor base class, so one helper serves all two-value fields. The
    // array starts at zero, so a getter that writes nothing shows up as 0, 0.
    static std::array<std::int32_t, 2> Pair(void (CDevModeAccessor::*get)(std::int32_t*) const,
                                            const CSettingsModel& m) {
        std::array<std::int32_t, 2> pair{};
        (m.*get)(pair.data());
        return pair;
    }
    // The same for the four-value fields. Margins come as left, top, right, bottom.
    static std::array<std::int32_t, 4> Four(void (CDevModeAccessor::*get)(std::int32_t*) const,
                                            const CSettingsModel& m) {
        std::array<std::int32_t, 4> four{};
        (m.*get)(four.data());
        return four;
    }

    // Declared before model_, which is given its address, so the block is destroyed after the
    // model.
    DriverDevMode devMode_{};
    std::unique_ptr<CSettingsModel> model_;
};

constexpr int kFitOnOutputPaper =
    devmode::ScalingMode::kScaling | devmode::ScalingMode::kFit | devmode::ScalingMode::kWithFit;
constexpr int kZoomByPercent = devmode::ScalingMode::kScaling | devmode::ScalingMode::kZoom;

// ---- Layout code.

struct CodeCase {
    const char* name;
    // Selects which of the two layout code tests runs the row. The roll configuration is a flag in
    // the configuration file, so it cannot be switched on a model that is already running.
    bool rollModel;
    int scalingMode;
    int multiPage;
    int duplex;
    std::uint32_t duplexOptions;
    std::uint32_t flags352;
    std::uint32_t flags364;
    std::uint32_t flags368;
    // With 1, a borderless layout on the roll model gains 0x4000: 0x40 becomes 0x4040 and 0x380
    // becomes 0x4380. Without the roll model it changes nothing.
    int word374;
    // The code is a sum of bits. In the rows below, 1 is fit, 2 zoom, 4 pages per sheet, 8 poster,
    // 0x10 two-sided, 0x20 booklet (in place of 0x10), 0x40 borderless sheet, 0x80 roll, 0x100
    // roll option not off, 0x200 borderless roll and 0x2000 two-sided mode 2. So the roll banner
    // with fit is 0x80 + 0x100 + 0x200 + 0x800 + 1 = 0xB81.
    int expected;
};

using namespace devmode::PrivateFlags364;
using devmode::PrivateFlags352::kSourceBorderless;
using devmode::PrivateFlags368::kRollLayoutFlag1;
using devmode::PrivateFlags368::kRollLayoutFlag2;
using devmode::PrivateFlags368::kRollLayoutFlag8;

// The same flags mean different things on the two models. Without the roll configuration, source
// flag 0x80000 makes a roll of the layout, and kSourceBorderless alone gives 0x40. With it,
// 0x80000 cancels the roll bits, kSourceBorderless is ignored and source flag 0x40000 gives 0x40
// instead. Roll layout flag 2 counts only together with flag 1.
const CodeCase kCodeCases[] = {
    {"plain", false, 0, 1, 1, 0, 0, 0, 0, 0, 0},
    {"fit", false, kFitOnOutputPaper, 1, 1, 0, 0, 0, 0, 0, 1},
    {"zoom", false, kZoomByPercent, 1, 1, 0, 0, 0, 0, 0, 2},
    {"two per sheet, fit", false, kFitOnOutputPaper, 2, 1, 0, 0, 0, 0, 0, 5},
    {"poster", false, 0, -1, 1, 0, 0, 0, 0, 0, 8},
    {"poster 0", false, 0, 0, 1, 0, 0, 0, 0, 0, 8},
    {"two-sided", false, 0, 1, 2, 0, 0, 0, 0, 0, 0x10},
    {"two-sided mode 2", false, 0, 1, 2, devmode::DuplexOptions::kMode2, 0, 0, 0, 0, 0x2010},
    {"booklet, zoom", false, kZoomByPercent, 1, 2, devmode::DuplexOptions::kBooklet, 0, 0, 0, 0,
     0x22},
    {"borderless sheet", false, 0, 1, 1, 0, kSourceBorderless, 0, 0, 0, 0x40},
    {"roll", false, 0, 1, 1, 0, 0, kRollFeed, 0, 0, 0x180},
    {"roll, option off", false, 0, 1, 1, 0, 0, kRollFeed | kRollOptionOff, 0, 0, 0x80},
    {"borderless roll", false, 0, 1, 1, 0, 0, kRollFeed | kSourceFlag40000, 0, 0, 0x380},
    {"borderless roll, option off", false, 0, 1, 1, 0, 0,
     kRollFeed | kSourceFlag40000 | kRollOptionOff, 0, 0, 0x280},
    {"roll banner, fit", false, kFitOnOutputPaper, 1, 1, 0, 0, kRollFeed | kSourceFlag40000,
     kRollLayoutFlag1 | kRollLayoutFlag2, 0, 0xB81},
    {"roll layout 1 and 8", false, 0, 1, 1, 0, 0, kRollFeed, kRollLayoutFlag1 | kRollLayoutFlag8, 0,
     0x1180},
    {"roll layout 2 without 1", false, 0, 1, 1, 0, 0, kRollFeed, kRollLayoutFlag2, 0, 0x180},
    {"roll by alternative margins", false, 0, 1, 1, 0, 0, kSourceFlag80000 | kSourceFlag40000, 0, 0,
     0x380},
    {"keeping top and bottom needs the roll model", false, 0, 1, 1, 0, 0, kSourceFlag40000, 0, 1,
     0},
    {"borderless sheet on a roll model", true, 0, 1, 1, 0, 0, kSourceFlag40000, 0, 0, 0x40},
    {"keeping top and bottom", true, 0, 1, 1, 0, 0, kSourceFlag40000, 0, 1, 0x4040},
    {"borderless roll keeping top and bottom", true, 0, 1, 1, 0, 0, kRollFeed | kSourceFlag40000, 0,
     1, 0x4380},
    {"roll with alternative margins", true, 0, 1, 1, 0, 0, kRollFeed | kSourceFlag80000, 0, 0, 0},
    {"sheet flag alone", true, 0, 1, 1, 0, kSourceBorderless, 0, 0, 0, 0},
};

// One model runs through all its rows, so every setting a row can vary is written each time, zeros
// included. A setting left out here would carry over from the row before.
void ExpectLayoutCodes(CSettingsModel& m, bool rollModel) {
    for (const CodeCase& c : kCodeCases) {
        if (c.rollModel != rollModel) continue;
        m.SetScalingMode(c.scalingMode);
        m.SetMultiPage(c.multiPage);
        m.SetDuplex(c.duplex);
        m.SetDuplexOptions(static_cast<int>(c.duplexOptions));
        m.SetPrivateFlags352(static_cast<int>(c.flags352));
        m.SetPrivateFlags364(static_cast<int>(c.flags364));
        m.SetPrivateFlags368(static_cast<int>(c.flags368));
        m.SetPrivateWord374(c.word374);
        EXPECT_EQ(m.GetLayoutCode(), c.expected) << c.name;
    }
}

TEST_F(PageMetricsTest, LayoutCodeSummarisesScalingPagesTwoSidedAndRollOptions) {
    ExpectLayoutCodes(Start(), false);
}

TEST_F(PageMetricsTest, LayoutCodeOfTheRollConfiguration) {
    ExpectLayoutCodes(Start(SheetModel(true)), true);
}

// Needs no model, since the rule depends on the code alone. Bits such as 0x10 and 0x2000 do not
// disturb the choice: 0x2012 is still zoom and 0x2015 still pages per sheet.
TEST(LayoutCodeSets, CodesSelectTheirScaleRule) {
    using Layout::ScaleRule;
    EXPECT_EQ(Layout::ScaleRuleOf(0x5380), ScaleRule::kFitRule);
    EXPECT_EQ(Layout::ScaleRuleOf(0x2050), ScaleRule::kCoverRule);
    EXPECT_EQ(Layout::ScaleRuleOf(0x2012), ScaleRule::kZoomRule);
    EXPECT_EQ(Layout::ScaleRuleOf(0x2015), ScaleRule::kPagesPerSheetRule);
    EXPECT_EQ(Layout::ScaleRuleOf(0x16), ScaleRule::kPagesPerSheetZoomRule);
    EXPECT_EQ(Layout::ScaleRuleOf(10), ScaleRule::kPosterZoomRule);
    EXPECT_EQ(Layout::ScaleRuleOf(0x2021), ScaleRule::kBookletRule);
    EXPECT_EQ(Layout::ScaleRuleOf(0x2022), ScaleRule::kBookletZoomRule);
    // Two kinds of code fall to the default rule: those with both the fit and the zoom bit, such
    // as 3 or 0x2013, and two-sided posters, 24 and 25.
    for (int code : {3, 7, 11, 15, 19, 24, 25, 0x2013})
        EXPECT_EQ(Layout::ScaleRuleOf(code), ScaleRule::kDefaultRule) << code;
}

// ---- Page metrics.

TEST_F(PageMetricsTest, PlainPageIsTheDocumentPaperAtTheMediaResolution) {
    CSettingsModel& m = Start();
    // At 720 dpi a 1/360-inch length doubles: 2880 x 3960 becomes 5760 x 7920 and the left margin
    // of 36 becomes 72.
    m.SetPrivateWord230(kMedia720);
    m.ComputePageMetrics();

    EXPECT_EQ(m.GetPrintQuality(), 720);
    EXPECT_EQ(m.GetYResolution(), 720);
    EXPECT_THAT(Pair(&CDevModeAccessor::GetDeviceResolution, m), ElementsAre(720, 720));
    EXPECT_THAT(Pair(&CDevModeAccessor::GetLogicalResolution, m), ElementsAre(720, 720));
    EXPECT_THAT(Pair(&CDevModeAccessor::GetPhysicalPageSize, m), ElementsAre(5760, 7920));
    EXPECT_THAT(Four(&CDevModeAccessor::GetPhysicalPageMargins, m), ElementsAre(72, 144, 72, 216));
    EXPECT_THAT(Pair(&CDevModeAccessor::GetLogicalPageSize, m), ElementsAre(5760, 7920));
    // The logical margins are the document's own, not derived from the printable size.
    EXPECT_THAT(Four(&CDevModeAccessor::GetLogicalPageMargins, m), ElementsAre(72, 144, 72, 216));
    // The page less its margins: 5760 - 72 - 72 = 5616 and 7920 - 144 - 216 = 7560.
    EXPECT_EQ(m.GetPrintableWidth(), 5616);
    EXPECT_EQ(m.GetPrintableLength(), 7560);
    EXPECT_THAT(Four(&CDevModeAccessor::GetPrivateRect728, m), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(m.GetPrivateDword676(), 0);
    EXPECT_EQ(m.GetScalePercent(), 100);
}

TEST_F(PageMetricsTest, FitScalesTheDocumentWithoutMarginsOntoTheOutputPaper) {
    CSettingsModel& m = Start();
    m.SetScalingMode(kFitOnOutputPaper);
    m.SetOutputPaperSize(kLargeId);
    m.ComputePageMetrics();

    // Document 2880 x 3960 without margins on 4248 x 5760 printable: s = min(531, 523).
    EXPECT_THAT(Pair(&CDevModeAccessor::GetLogicalResolution, m), ElementsAre(523, 523));
    // 2880 * 523 / 360 = 4184 and 3960 * 523 / 360 = 5753. The logical page below has the same
    // size because a fitted document drops its margins, while the physical page keeps those of the
    // output paper.
    EXPECT_EQ(m.GetPrintableWidth(), 4184);
    EXPECT_EQ(m.GetPrintableLength(), 5753);
    EXPECT_THAT(Pair(&CDevModeAccessor::GetLogicalPageSize, m), ElementsAre(4184, 5753));
    EXPECT_THAT(Four(&CDevModeAccessor::GetLogicalPageMargins, m), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Pair(&CDevModeAccessor::GetPhysicalPageSize, m), ElementsAre(4320, 5940));
    EXPECT_THAT(Four(&CDevModeAccessor::GetPhysicalPageMargins, m), ElementsAre(36, 72, 36, 108));
    // The effective scale, 523 * 100 / 360 = 145.3, replaces the 100 set by Start. It is rounded
    // to the nearest percent, unlike the resolution, which is cut off.
    EXPECT_EQ(m.GetScalePercent(), 145);
}

TEST_F(PageMetricsTest, PagesPerSheetMeasureTheirScaleAgainstTheLayoutAtOneHundredPercent) {
    CSettingsModel& m = Start();
    m.SetScalingMode(kFitOnOutputPaper);
    m.SetMultiPage(2);
    m.ComputePageMetrics();

    // Two cells of 1890 - 20 by 2808 - 20 on a sheet taller than wide: s = min(233, 253); the
    // same layout zoomed to 100 % has 239, so the scale is 233 * 100 / 239.
    EXPECT_THAT(Pair(&CDevModeAccessor::GetLogicalResolution, m), ElementsAre(233, 233));
    // The printable sheet is 2808 x 3780 and its longer side is halved to 1890. Then 1870 * 360 /
    // 2880 = 233.75 gives 233, and the document's width becomes 2880 * 233 / 360 = 1864.
    EXPECT_EQ(m.GetPrintableWidth(), 1864);
    EXPECT_EQ(m.GetPrintableLength(), 2563);
    EXPECT_EQ(m.GetScalePercent(), 97);
    // The copy measured is gone and the block is the model's own again.
    EXPECT_EQ(m.GetScalingMode(), kFitOnOutputPaper);
    // A result of 0 means that no saved block is left, so the push made for measuring was matched
    // by its own pop.
    EXPECT_EQ(m.PopDevMode(nullptr), 0);
}

TEST_F(PageMetricsTest, InsideACallersPushOnlyTheOwnBlockIsMeasuredAndNothingIsPopped) {
    CSettingsModel& m = Start();
    DriverDevMode original;
    // A byte copy, padding included, because the block is compared with memcmp at the end.
    std::memcpy(&original, m.GetDevMode(), sizeof original);
    DriverDevMode temporary = original;
    // Edits the temporary block directly, so the model's own block keeps its unscaled one-page
    // layout until the push.
    CDevModeAccessor view(&temporary);
    view.SetScalingMode(kFitOnOutputPaper);
    view.SetMultiPage(2);
    // The temporary block has to stay in scope until the matching pop further down.
    ASSERT_EQ(m.PushDevMode(&temporary), 1);

    m.ComputePageMetrics();
    // Measured against the unchanged layout itself: 233 against 233.
    EXPECT_EQ(m.GetScalePercent(), 100);
    EXPECT_EQ(m.GetMultiPage(), 2);

    // The caller's saved block is still there to be popped.
    ASSERT_EQ(m.PopDevMode(nullptr), 1);
    // The results of the computation went into the pushed block: the model's own block is back
    // unchanged, byte for byte.
    EXPECT_EQ(std::memcmp(m.GetDevMode(), &original, sizeof original), 0);
}

TEST_F(PageMetricsTest, OnlyTheMeasuringCopyAllocatesAndAFailedCopyIsNotPopped) {
    namespace sim = platform::sim;
    CSettingsModel& m = Start();
    m.ComputePageMetrics();  // the configuration data is loaded by now
    // The counts are taken after one full computation, so that loading the configuration is not
    // charged to the call being measured.
    const std::uint64_t memoryCalls = sim::CallCount(sim::Service::kMemory);
    const std::uint64_t registryCalls = sim::CallCount(sim::Service::kRegistry);
    const std::uint64_t fileCalls = sim::CallCount(sim::Service::kFiles);
    m.ComputePageMetrics();
    EXPECT_EQ(sim::CallCount(sim::Service::kMemory), memoryCalls);
    EXPECT_EQ(sim::CallCount(sim::Service::kRegistry), registryCalls);
    EXPECT_EQ(sim::CallCount(sim::Service::kFiles), fileCalls);

    // The copy of a pages-per-sheet layout cannot be saved: the own block is measured.
    m.SetScalingMode(kFitOnOutputPaper);
    m.SetMultiPage(2);
    // Makes the next memory call fail. The check after the computation that no failure is pending
    // proves that an allocation was really attempted; without it the case could pass without
    // testing anything.
    sim::FailCall(sim::Service::kMemory, 1, platform::kErrorNotEnoughMemory);
    m.ComputePageMetrics();
    EXPECT_FALSE(sim::FailurePending(sim::Service::kMemory));
    // 100 instead of 97: with no copy to zoom, the layout is measured against itself, and the
    // computation still completes.
    EXPECT_EQ(m.GetScalePercent(), 100);
    EXPECT_EQ(m.GetScalingMode(), kFitOnOutputPaper);
    // A push that failed must not be followed by a pop, which would take away a block that this
    // call had not saved.
    EXPECT_EQ(m.PopDevMode(nullptr), 0);
}

TEST_F(PageMetricsTest, PosterFitsTheDocumentOnTheTilesLessOverlapsAndMarks) {
    CSettingsModel& m = Start();
    // A negative page count means a poster with one more tile a side than its amount: -1 is two by
    // two.
    m.SetMultiPage(-1);
    m.SetPrivateWord230(kMedia720);
    m.ComputePageMetrics();

    // 720 x 720 is computed at 360 x 360; two tiles of 2808 x 3780 across and down.
    EXPECT_EQ(m.GetPrintQuality(), 360);
    EXPECT_EQ(m.GetYResolution(), 360);
    EXPECT_THAT(Pair(&CDevModeAccessor::GetDeviceResolution, m), ElementsAre(360, 360));
    // Two tiles are 5616 dots wide and the document's printable width is 2808, so 5616 * 360 /
    // 2808 = 720. The lowered device resolution is thus made up for in the logical one.
    EXPECT_THAT(Pair(&CDevModeAccessor::GetLogicalResolution, m), ElementsAre(720, 720));
    EXPECT_EQ(m.GetPrintableWidth(), 5616);
    EXPECT_EQ(m.GetPrintableLength(), 7560);
    EXPECT_THAT(Pair(&CDevModeAccessor::GetLogicalPageSize, m), ElementsAre(5760, 7920));
    EXPECT_THAT(Four(&CDevModeAccessor::GetLogicalPageMargins, m), ElementsAre(72, 144, 72, 216));
    EXPECT_EQ(m.GetScalePercent(), 100);

    // Overlap 20, mark strip 142 and mark margins 98: T = 142 + 40 + 392 = 574.
    m.SetPosterFlags(devmode::PosterFlags::kOptionsOn | devmode::PosterFlags::kOverlap |
                     devmode::PosterFlags::kMarks | devmode::PosterFlags::kMarkMargins);
    m.ComputePageMetrics();
    // Across, (5616 - 574) * 360 / 2808 = 646.4; down, (7560 - 574) * 360 / 3780 = 665.3. The
    // smaller, cut off to 646, is used for both directions, and the width is 2808 * 646 / 360 =
    // 5038.
    EXPECT_THAT(Pair(&CDevModeAccessor::GetLogicalResolution, m), ElementsAre(646, 646));
    EXPECT_EQ(m.GetPrintableWidth(), 5038);
    EXPECT_EQ(m.GetPrintableLength(), 6783);
}

TEST_F(PageMetricsTest, OnlyASquare720MediaIsHalvedForPosters) {
    CSettingsModel& m = Start();
    m.SetMultiPage(-1);
    m.SetPrivateWord230(kMedia1440x720);
    m.ComputePageMetrics();
    EXPECT_THAT(Pair(&CDevModeAccessor::GetDeviceResolution, m), ElementsAre(1440, 720));

    // ApplyResolution halves the public fields only.
    m.SetPrivateWord230(kMedia720);
    // ComputePageMetrics also lowers the device resolution for this media, as the poster case
    // above shows. Here the device and logical resolutions stay at the 720 of the media.
    m.ApplyResolution();
    EXPECT_EQ(m.GetPrintQuality(), 360);
    EXPECT_EQ(m.GetYResolution(), 360);
    EXPECT_THAT(Pair(&CDevModeAccessor::GetDeviceResolution, m), ElementsAre(720, 720));
    EXPECT_THAT(Pair(&CDevModeAccessor::GetLogicalResolution, m), ElementsAre(720, 720));
}

TEST_F(PageMetricsTest, TwoSidedPosterTakesTheDeviceResolutionAndNoPrintableArea) {
    CSettingsModel& m = Start();
    m.SetMultiPage(-1);
    m.SetDuplex(2);
    // 8 for the poster plus 0x10 for two-sided. This code has no scale rule of its own, so the
    // logical resolution is simply the device's and the printable size is 0.
    ASSERT_EQ(m.GetLayoutCode(), 24);
    m.ComputePageMetrics();
    EXPECT_THAT(Pair(&CDevModeAccessor::GetLogicalResolution, m), ElementsAre(360, 360));
    EXPECT_EQ(m.GetPrintableWidth(), 0);
    EXPECT_EQ(m.GetPrintableLength(), 0);
    EXPECT_THAT(Pair(&CDevModeAccessor::GetLogicalPageSize, m), ElementsAre(2880, 3960));
}

TEST_F(PageMetricsTest, ZoomKeepsItsPercentWithinTenToFourHundred) {
    CSettingsModel& m = Start();
    m.SetScalingMode(kZoomByPercent);
    // The order of steps shows here: (360 * 500 + 50) / 100 = 1800 is computed first, and only
    // then is the stored percent clamped to 400.
    m.SetScalePercent(500);
    m.ComputePageMetrics();
    EXPECT_EQ(m.GetScalePercent(), 400);
    // The logical resolution was computed from the percent as it stood.
    EXPECT_THAT(Pair(&CDevModeAccessor::GetLogicalResolution, m), ElementsAre(1800, 1800));
    m.SetScalePercent(5);
    m.ComputePageMetrics();
    EXPECT_EQ(m.GetScalePercent(), 10);
}

// The logical resolution and the printable size are 32-bit fields and keep what passes 16 bits;
// so does the unsigned 16-bit percent.
TEST_F(PageMetricsTest, LayoutScaleKeepsTheFullWidthOfItsFields) {
    CSettingsModel& m = Start();
    constexpr int kCustomId = 256;
    constexpr std::uint32_t kBorderlessRoll = kRollFeed | kSourceFlag40000;
    struct Case {
        const char* name;
        int scalingMode;
        std::uint32_t flags364;
        std::int16_t media;
        int paper;
        int outputPaper;
        // Custom sizes are converted by * 360 / 254 and rounded to the nearest unit: 2100 gives
        // 2976 and 30000 gives 42520.
        std::int32_t customWidth;  // 0.1 mm
        std::int32_t customLength;
        // Needed because paper 0 is resized in place: 0 puts the usual 2880 x 3960 back, so the
        // last row's 100 x 100 stays its own.
        std::int32_t smallPaperSide;  // paper 0 is square when not 0
        int scalePercent;
        int expectedCode;
        // Fit rounds down and takes the smaller side; covering rounds up and takes the larger. For
        // the borderless roll, 6096 * 720 / 5952 = 737.4 gives 738 and 34376 * 720 / 34016 = 727.6
        // gives 728, so 738 is used and the paper is covered in both directions.
        std::int32_t resolution;
        std::int32_t printableWidth;
        std::int32_t printableLength;
        // Kept apart from the printable size, since the two can differ by a dot. In the last row
        // 100 * 152812 / 360 = 42447.8 is cut off to 42447, while the printable side is 42448.
        std::int32_t logicalWidth;
        std::int32_t logicalLength;
        // Rounded to nearest, so 738 * 100 / 720 = 102.5 becomes 103. The largest value, 42448,
        // fits an unsigned 16-bit field but would read as -23088 from a signed one.
        int expectedScale;
    };
    const Case cases[] = {
        // 2976 x 28346 less the margins at 720 dpi: 5808 x 56332 on a page of 5952 x 56692.
        {"plain long page", 0, 0, kMedia720, kCustomId, kCustomId, 2100, 20000, 0, 100, 0, 720,
         5808, 56332, 5952, 56692, 100},
        // 2880 x 3960 onto 42448 x 56513: min(5306, 5137).
        {"fit onto a large output paper", kFitOnOutputPaper, 0, kMedia360, kSmallId, kCustomId,
         30000, 40000, 0, 100, 1, 5137, 41096, 56507, 41096, 56507, 1427},
        // 5952 x 34016 without margins covering 6096 x 34376: max(738, 728).
        {"borderless roll banner", 0, kBorderlessRoll, kMedia720, kCustomId, kCustomId, 2100, 12000,
         0, 100, 0x380, 738, 6100, 34866, 6100, 34866, 103},
        // (360 * 10000 + 50) / 100 before the percent is clamped.
        {"zoom far beyond the range", kZoomByPercent, 0, kMedia360, kSmallId, kSmallId, 2100, 2970,
         0, 10000, 2, 36000, 288000, 396000, 288000, 396000, 400},
        // A 100 x 100 document onto 42448 x 56513: min(152812, 203446), 42448 %.
        {"fit quotient beyond 16 bits", kFitOnOutputPaper, 0, kMedia360, kSmallId, kCustomId, 30000,
         40000, 100, 100, 1, 152812, 42448, 42448, 42447, 42447, 42448},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.SetScalingMode(c.scalingMode);
        m.SetPrivateFlags364(static_cast<int>(c.flags364));
        m.SetPrivateWord230(c.media);
        m.SetPaperSize(c.paper);
        m.SetOutputPaperSize(c.outputPaper);
        m.SetCustomPaperUnit(MVUICT_PAPER_UNIT_TENTH_MM);
        m.SetCustomPaperWidth(c.customWidth);
        m.SetCustomPaperLength(c.customLength);
        const std::int32_t small[2] = {c.smallPaperSide != 0 ? c.smallPaperSide : 2880,
                                       c.smallPaperSide != 0 ? c.smallPaperSide : 3960};
        ASSERT_EQ(m.SetPaperRecordSize(0, small, sizeof small), 1);
        // Has to be set again for each row, since the computation before it stored its own
        // effective scale here.
        m.SetScalePercent(c.scalePercent);
        // Confirms that the row reaches the scale rule it is meant for before any number is
        // compared.
        ASSERT_EQ(m.GetLayoutCode(), c.expectedCode);

        m.ComputePageMetrics();
        EXPECT_THAT(Pair(&CDevModeAccessor::GetLogicalResolution, m),
                    ElementsAre(c.resolution, c.resolution));
        EXPECT_EQ(m.GetPrintableWidth(), c.printableWidth);
        EXPECT_EQ(m.GetPrintableLength(), c.printableLength);
        EXPECT_THAT(Pair(&CDevModeAccessor::GetLogicalPageSize, m),
                    ElementsAre(c.logicalWidth, c.logicalLength));
        EXPECT_EQ(m.GetScalePercent(), c.expectedScale);
    }
}

TEST_F(PageMetricsTest, PaperFilledByItsMarginsLeavesThePageFieldsAsTheyWere) {
    sample::CfgModel description = SheetModel();
    // 1440 + 1440 is the whole paper width of 2880, which leaves a printable width of 0.
    description.margins = {sample::Margins(1440, 72, 1440, 108)};
    CSettingsModel& m = Start(description);
    // Values the computation would not produce here, so finding them again shows that the fields
    // were not written.
    m.SetPrintableWidth(-7);
    m.SetScalePercent(55);
    m.ComputePageMetrics();
    EXPECT_EQ(m.GetPrintableWidth(), -7);
    EXPECT_EQ(m.GetScalePercent(), 55);
}

// ---- Device range.

TEST_F(PageMetricsTest, ALogicalPageBeyondTheDeviceRangeLowersTheScale) {
    CSettingsModel& m = Start();
    m.SetScalingMode(kZoomByPercent);
    // The limit works from the logical page as it stands in the block, so the cases can write it
    // directly. The larger side decides: 100 * 32767 / 40000 = 81.9, cut off to 81.
    m.SetLogicalPageWidth(40000);
    m.SetLogicalPageLength(30000);
    EXPECT_EQ(m.LimitScaleToDeviceRange(), 81);
    EXPECT_EQ(m.GetScalePercent(), 81);
    // Recomputed at 81 %: (360 * 81 + 50) / 100 = 292 dpi.
    EXPECT_THAT(Pair(&CDevModeAccessor::GetLogicalPageSize, m), ElementsAre(2336, 3212));

    // Fit: the recomputation replaces the lowered value by the effective scale, 343 / 360.
    m.SetScalingMode(kFitOnOutputPaper);
    m.SetScalePercent(100);
    m.SetLogicalPageWidth(40000);
    // The returned value is the lowered percent, not the stored one. Fit then derives its scale
    // from the papers again: 3780 * 360 / 3960 = 343 dpi, or 95 %.
    EXPECT_EQ(m.LimitScaleToDeviceRange(), 81);
    EXPECT_EQ(m.GetScalePercent(), 95);

    // Neither fit nor zoom: nothing is lowered.
    m.SetScalingMode(0);
    m.SetScalePercent(100);
    m.SetLogicalPageWidth(40000);
    // 0 tells the caller that the scale was left alone, even though the page is still too wide.
    EXPECT_EQ(m.LimitScaleToDeviceRange(), 0);
    EXPECT_EQ(m.GetScalePercent(), 100);

    // The narrow side's 400 * 32767 / 100 = 131068 passes 16 bits and does not win against
    // 400 * 32767 / 40000.
    m.SetScalingMode(kZoomByPercent);
    m.SetScalePercent(400);
    m.SetLogicalPageWidth(100);
    m.SetLogicalPageLength(40000);
    EXPECT_EQ(m.LimitScaleToDeviceRange(), 327);
    EXPECT_EQ(m.GetScalePercent(), 327);
}

TEST_F(PageMetricsTest, FitOntoALargeOutputPaperKeepsItsScaleAfterTheDeviceRangeLimit) {
    CSettingsModel& m = Start();
    m.SetScalingMode(kFitOnOutputPaper);
    m.SetOutputPaperSize(256);
    m.SetCustomPaperUnit(MVUICT_PAPER_UNIT_TENTH_MM);
    m.SetCustomPaperWidth(30000);
    m.SetCustomPaperLength(40000);
    m.ComputePageMetrics();
    ASSERT_EQ(m.GetScalePercent(), 1427);
    // A logical page of 41096 x 56507: 1427 * 32767 / 56507, then the fit's own scale again.
    EXPECT_EQ(m.LimitScaleToDeviceRange(), 827);
    // The percent is a result under fit, not an input, so lowering it has no lasting effect. Only
    // under zoom does the limit shrink the page.
    EXPECT_EQ(m.GetScalePercent(), 1427);
    EXPECT_EQ(m.GetPrintableWidth(), 41096);
    EXPECT_EQ(m.GetPrintableLength(), 56507);
}

// ---- Poster limits.

TEST_F(PageMetricsTest, PosterLimitKeepsEveryTiledSideWithinTheDeviceRange) {
    CSettingsModel& m = Start();
    const struct {
        std::int32_t side;
        // A limit of -n allows n + 1 tiles a side, and their total must not pass 32767. Four times
        // 8191 is 32764, but four times 8192 is 32768, so one tile less is allowed. From 16384 on,
        // even two tiles are too many and the limit is 1, no poster.
        int limit;
    } cases[] = {{8191, -3}, {8192, -2}, {10922, -2}, {10923, -1}, {16383, -1}, {16384, 1}};
    for (const auto& c : cases) {
        const std::int32_t size[2] = {c.side, 100};
        ASSERT_EQ(m.SetPaperRecordSize(0, size, sizeof size), 1);
        EXPECT_EQ(m.GetPosterLimitForPaper(), c.limit) << c.side;
    }
    // The paper is still the 16384 of the last row, whose limit is 1. The minimum takes that limit
    // into account only once the layout is a poster.
    EXPECT_EQ(m.GetPosterMinimum(), -3);  // not a poster yet
    m.SetMultiPage(-1);
    EXPECT_EQ(m.GetPosterMinimum(), 1);
}

TEST_F(PageMetricsTest, PosterLimitOfAUserPaperComparesItsWholeSizeInModelUnits) {
    sample::CfgModel description = SheetModel();
    description.group4Count = 1;  // room for one user paper
    CSettingsModel& m = Start(description);
    ASSERT_EQ(m.AddUserPaper("Form", 1000, 1000, MVUICT_PAPER_UNIT_TENTH_MM, 0), 1);
    int formId = 0;
    ASSERT_EQ(m.GetUserPaperId(0, &formId), 1);
    // The form has to be available on the current source. Otherwise its id would be answered with
    // the custom paper size and the rows below would measure the wrong paper.
    ASSERT_EQ(m.SetUserPaperSourceMask(0, static_cast<int>(Both(0))), 1);
    // With fit, the output paper, here the user form, is the one whose size sets the limit.
    m.SetScalingMode(kFitOnOutputPaper);
    m.SetOutputPaperSize(formId);
    const struct {
        std::int32_t side;
        int unit;
        int limit;
    } cases[] = {
        {5779, MVUICT_PAPER_UNIT_TENTH_MM, -3},       // 8191 model units
        {5780, MVUICT_PAPER_UNIT_TENTH_MM, -2},       // 8192
        {24000, MVUICT_PAPER_UNIT_TENTH_MM, 1},       // 34016, beyond 16 bits
        {9449, MVUICT_PAPER_UNIT_HUNDREDTH_INCH, 1},  // 24000 in 0.1 mm, so 34016 too
    };
    for (const auto& c : cases) {
        const std::int32_t size[2] = {c.side, c.side};
        ASSERT_EQ(m.SetUserPaperSize(0, size, sizeof size), 1);
        // The stored size is a bare number that takes its meaning from the unit. Changing the unit
        // does not convert it: 9449 is read as hundredths of an inch, not as 0.1 mm. In signed 16
        // bits the resulting 34016 would be -31520 and pass as a small paper.
        ASSERT_EQ(m.SetUserPaperUnit(0, c.unit), 1);
        EXPECT_EQ(m.GetPosterLimitForPaper(), c.limit) << c.side;
    }
}

// ---- Print flag 8.

TEST_F(PageMetricsTest, PrintFlag8FollowsRollPaperAndMediaUnlessTheSettingSourceClearsIt) {
    sample::CfgModel description = SheetModel();
    // One paper and one media record carry the flag, at index 1 of their lists, so a row turns it
    // on by choosing paper index 1 or the 720 dpi media.
    description.papers[1].Flags20 = sample::Mask32(PaperFlags20::kPrintFlag8);
    description.media[1].Flags20 = sample::Mask32(MediaFlags20::kPrintFlag8);
    CSettingsModel& m = Start(description);
    const struct {
        const char* name;
        std::uint32_t flags364;
        int paperIndex;
        std::int16_t media;
        // Matters only when roll, paper and media all lack the flag: then 1 clears it and 0 sets
        // it. The first three rows use 1 to show that any one of the others is enough to keep it
        // set.
        int settingSource;
        int expected;
    } cases[] = {
        {"roll feed", devmode::PrivateFlags364::kRollFeed, 0, kMedia360, 1, 1},
        {"paper flag", 0, 1, kMedia360, 1, 1},
        {"media flag", 0, 0, kMedia720, 1, 1},
        {"neither, source 1", 0, 0, kMedia360, 1, 0},
        {"neither, source 0", 0, 0, kMedia360, 0, 1},
    };
    for (const auto& c : cases) {
        m.SetPrivateFlags364(static_cast<int>(c.flags364));
        m.SetPaperIndex(c.paperIndex);
        m.SetPrivateWord230(c.media);
        m.SetSettingSource(c.settingSource);
        m.SetColorManagementMode(0);
        // Starts the flag at the opposite of the expected value, so a row passes only if the
        // update really writes it.
        m.SetPrivateFlags356Bits(devmode::PrivateFlags356::kPrintFlag8, 1 - c.expected);
        m.UpdatePrintFlag8();
        EXPECT_EQ(m.TestPrivateFlags356Bits(devmode::PrivateFlags356::kPrintFlag8), c.expected)
            << c.name;
    }
}

}  // namespace
