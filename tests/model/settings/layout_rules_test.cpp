// The layout and two-sided rules of the settings model, over a small model built for the
// cases: sources that differ in two-sided printing, scaling, layouts and the output switch, and
// a paper that refuses two-sided printing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/config/cfg_flags.h"
#include "foundation/simulated_machine.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "platform/modules.h"
#include "platform/profile.h"
#include "sample/builder/cfg_builder.h"

namespace {

using namespace cfg;
namespace Dx = devmode::DuplexOptions;
namespace Page = devmode::PrivateFlags352;

constexpr char kPrinter[] = "Layout Test Printer";
constexpr char kModel[] = "MV Layout Test";
// The lookup that SetUp registers for kModel yields this base name, and the simulated file is
// stored under it with ".cfg" added. Both uses take it from here, so the model finds its
// configuration by way of the lookup.
constexpr char kCfgBase[] = "MVLAYOUT";

// Source indices of the model; the id of source i is 7 + i.
enum Source : int {
    kPlainDuplex = 0,  // two-sided, nothing else
    kNoScaling = 1,    // two-sided, but no scaling
    kNoDuplex = 2,     // no two-sided printing
    kNoLayouts = 3,    // neither layouts nor watermarks
    kSwitchOn = 4,     // two-sided; keeps the first output switch on
    // Not a source but the bound of the loop in AllSources. A new source goes in front of it, and
    // its record goes at the same position in the list that BuildModel fills.
    kSourceCount = 5,
};

// Positions in the paper list of BuildModel, so the order there must match. The third paper of
// that list has no name here because no test selects it.
enum PaperIndex : int { kA4 = 0, kOneSidedPaper = 1 };
constexpr int kA4Id = 9;
constexpr int kOneSidedPaperId = 43;

// Builds the availability mask for the five sources, with the plain and the scaled bit of each.
// Papers, media types, media and items all use it, so no record is ruled out by the chosen source
// and the cases differ only through the source flags and the paper flag.
constexpr std::uint32_t AllSources() {
    std::uint32_t mask = 0;
    for (int i = 0; i < kSourceCount; ++i)
        mask |= SourceBit(i) | ScaledSourceBit(i);
    return mask;
}

// Builds the small configuration in memory. Sources and papers are addressed by position from the
// tests, so reordering either list silently changes what UseSource and UsePaper select.
sample::CfgModel BuildModel() {
    sample::CfgModel model;
    model.header.Flags20 = DatFlags20::kDuplexMode1;
    model.header.InkConfig = sample::InkConfig(4, 4, false);
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {
        sample::Source(7, 1, SourceFlags8::kDuplex),
        sample::Source(8, 2, SourceFlags8::kDuplex | SourceFlags8::kNoScaling),
        sample::Source(9, 3),
        sample::Source(10, 4, SourceFlags8::kNoLayouts | SourceFlags8::kNoWatermark),
        sample::Source(11, 5, SourceFlags8::kDuplex | SourceFlags8::kFirstSwitchOn),
    };
    for (PaperSourceRecord& source : model.sources)
        source.Dword48 = 20000;

    const std::uint32_t all = AllSources();
    model.margins = {sample::Margins(0, 0, 0, 0)};
    model.papers = {
        sample::Paper(kA4Id, 2976, 4209, all),
        sample::Paper(kOneSidedPaperId, 1417, 2098, all),
        sample::Paper(256, 2976, 4209, all),
    };
    // The refusal belongs to this one paper. A4 stays without it, so a test can change the paper
    // alone and keep a source that prints on two sides.
    model.papers[kOneSidedPaper].Flags20 = sample::Mask32(PaperFlags20::kNoDuplexMode1);

    model.mediaTypes = {sample::MediaType(257, 1, all, MediaTypeFlags8::kDefaultMediaType)};
    model.media = {sample::Media(
        1, 257, all, MediaColorModes::kMode0 | MediaColorModes::kMode1 | MediaColorModes::kMode2)};
    // Item 0 colour, item 1 monochrome, item 2 the second colour table.
    model.itemGroups[1] = {sample::Item(1, 257, 1, 1, all), sample::Item(1, 257, 1, 0, all),
                           sample::Item(1, 257, 1, 2, all)};
    // Marks the colour item as the default. SetUp applies the same item, number 0, so the tests
    // start from a colour job.
    model.itemGroups[1][0].Flags108 = sample::Mask32(ItemFlags108::kDefaultItem);
    return model;
}

// Joins the simulated system directory and a file name. The separator is added here, so the name
// comes without a leading backslash.
std::string SystemPath(const std::string& name) {
    char directory[260] = {};
    platform::SystemDirectory(directory, sizeof directory);
    return std::string(directory) + "\\" + name;
}

// Fixture that shares one settings block between test and model. Tests plant values directly in
// block_, call the model through M() and read the outcome from block_ again; no step copies the
// block back and forth.
class LayoutRulesTest : public SimulatedMachine {
  protected:
    // The base class sets up the simulated machine first. The file, the lookup and the printer
    // must then be in place before the model is constructed, since construction is where they are
    // needed and the assertion checks that it succeeded.
    void SetUp() override {
        SimulatedMachine::SetUp();
        const auto image = sample::BuildCfgImage(BuildModel());
        platform::sim::PutFile(SystemPath(std::string(kCfgBase) + ".cfg"),
                               std::span<const std::uint8_t>(image));
        platform::sim::LookupData lookup;
        lookup.lists[3] = platform::sim::MakeLookupList({kCfgBase});
        platform::sim::RegisterLookup("", kModel, lookup);
        platform::sim::AddPrinter(kPrinter, kModel, "FILE:");

        // A one-sided portrait colour job on A4 from the plain two-sided source, with a gutter
        // of 10 mm.
        block_.dmOrientation = 1;
        block_.dmDuplex = 1;
        block_.dmColor = 2;
        block_.dmPaperSize = kA4Id;
        block_.Private.MultiPage = 1;
        block_.Private.OutputPaperSize = kA4Id;
        block_.Private.DuplexOptions = Dx::kGutterMetric;
        // Counted in 0.1 mm because the metric option is set just above: 100 is 10 mm. Without
        // that option the same number would mean 1 inch.
        block_.Private.DuplexMargin = 100;
        model_ = std::make_unique<CSettingsModel>(&block_, kPrinter, kModel);
        ASSERT_EQ(model_->IsConstructed(), 1);
        // Source and item are selected after construction, so the tests start from these values
        // whatever the constructor left in the block.
        UseSource(kPlainDuplex);
        model_->ApplyItemRecord(0);
    }
    // The model goes first, while the simulated machine it was built on still exists.
    void TearDown() override {
        model_.reset();
        SimulatedMachine::TearDown();
    }

    CSettingsModel& M() { return *model_; }
    // Sets index and id together, as they name the same source twice: index 2 gives id 9, the
    // third record in BuildModel. It writes the block directly and runs no rule of the model.
    void UseSource(int index) {
        block_.Private.SourceIndex = static_cast<std::int16_t>(index);
        block_.dmDefaultSource = static_cast<std::int16_t>(7 + index);
    }
    // The id must be that of the paper at this index. Document and output paper get the same id,
    // so the job starts without a difference between the two.
    void UsePaper(int index, int id) {
        block_.Private.PaperIndex = static_cast<std::int16_t>(index);
        block_.dmPaperSize = static_cast<std::int16_t>(id);
        block_.Private.OutputPaperSize = static_cast<std::uint16_t>(id);
    }
    // A physical page in dots, without margins.
    void SetPhysicalPage(std::int32_t width, std::int32_t length) {
        block_.Private.PhysicalPageWidth = width;
        block_.Private.PhysicalPageLength = length;
        for (std::int32_t& margin : block_.Private.PhysicalPageMargins)
            margin = 0;
    }
    // Compares the whole block byte by byte, so a change in a field the test never mentions fails
    // too. Take the reference as a copy of block_ and alter single fields in it.
    bool BlockUnchangedSince(const DriverDevMode& before) const {
        return std::memcmp(&before, &block_, sizeof block_) == 0;
    }

    // Declared before model_, so it is destroyed after it; the model was given its address.
    DriverDevMode block_{};
    std::unique_ptr<CSettingsModel> model_;
};

// ---- Orientation and page order.

TEST_F(LayoutRulesTest, OnlyPortraitAndLandscapeAreTaken) {
    const DriverDevMode before = block_;
    M().ChangeOrientation(3);
    M().ChangeOrientation(0);
    EXPECT_TRUE(BlockUnchangedSince(before));
    M().ChangeOrientation(2);
    EXPECT_EQ(block_.dmOrientation, 2);
}

// MultiPage is a code and not a page count: 1 is one page, 2 is two pages, 3 is four pages a
// sheet, and -2 is a poster. On the tall page, landscape turns order 0 into 2 and portrait turns
// it back, while bit 0x10 survives both ways.
TEST_F(LayoutRulesTest, TurningTwoPagesASheetFollowsThePhysicalPage) {
    block_.Private.MultiPage = 2;
    block_.Private.PageOrder = 0x10;  // order 0, and a bit above the order code
    SetPhysicalPage(100, 200);
    M().ChangeOrientation(2);  // the tall page no longer follows the orientation
    EXPECT_EQ(block_.Private.PageOrder, 0x12);
    M().ChangeOrientation(1);
    EXPECT_EQ(block_.Private.PageOrder, 0x10);

    block_.Private.MultiPage = 3;  // only two pages a sheet care
    block_.Private.PageOrder = 1;
    M().ChangeOrientation(2);
    EXPECT_EQ(block_.Private.PageOrder, 1);
}

// ---- Pages per sheet and posters.

TEST_F(LayoutRulesTest, ChangingToTheSameLayoutChangesNothing) {
    block_.Private.MultiPage = 2;
    block_.Private.PageOrder = 2;
    const DriverDevMode before = block_;
    M().ChangeMultiPage(2);
    EXPECT_TRUE(BlockUnchangedSince(before));
}

// Leaving two pages a sheet clears the turned order 2 along with the poster and border state.
// Leaving four pages keeps an order of 2, so the reset depends on the layout being left.
TEST_F(LayoutRulesTest, BackToOnePageResetsOrderPosterAndBorder) {
    block_.Private.MultiPage = 2;
    block_.Private.PageOrder = 2;
    block_.Private.PosterFlags = 0xF;
    block_.Private.PosterSkipMask = 0x5;
    block_.Private.PrivateFlags352 = Page::kPageBorder;
    M().ChangeMultiPage(1);
    EXPECT_EQ(block_.Private.MultiPage, 1);
    EXPECT_EQ(block_.Private.PageOrder, 0);
    EXPECT_EQ(block_.Private.PosterFlags, 0u);
    EXPECT_EQ(block_.Private.PosterSkipMask, 0u);
    EXPECT_EQ(M().IsPageBorderOn(), 0);

    block_.Private.MultiPage = 3;  // order 2 stays after four pages a sheet
    block_.Private.PageOrder = 2;
    M().ChangeMultiPage(1);
    EXPECT_EQ(block_.Private.PageOrder, 2);
}

TEST_F(LayoutRulesTest, TwoPagesASheetChooseTheirOrderFromThePhysicalPage) {
    struct Case {
        std::int32_t width;
        std::int32_t length;
        int previousOrder;
        int order;
    };
    // On a tall page the lowest bit of the old order decides: 2 becomes 0 and 3 becomes 1. On a
    // wide page the listed old orders all end as 2. The orientation is portrait throughout.
    const Case cases[] = {
        {100, 200, 0, 0}, {100, 200, 1, 1}, {100, 200, 2, 0}, {100, 200, 3, 1},
        {200, 100, 0, 2}, {200, 100, 1, 2}, {200, 100, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << " x " << c.length << " order " << c.previousOrder);
        // Put back in each round, because asking for the layout already in force changes nothing
        // and the order would not be chosen again.
        block_.Private.MultiPage = 1;
        block_.Private.PageOrder = static_cast<std::uint16_t>(c.previousOrder);
        SetPhysicalPage(c.width, c.length);
        M().ChangeMultiPage(2);
        EXPECT_EQ(block_.Private.MultiPage, 2);
        EXPECT_EQ(block_.Private.PageOrder, c.order);
    }
}

TEST_F(LayoutRulesTest, FourPagesASheetLeaveTheTurnedOrderOfTwoPages) {
    block_.Private.MultiPage = 2;
    block_.Private.PageOrder = 2;
    M().ChangeMultiPage(3);
    EXPECT_EQ(block_.Private.PageOrder, 0);

    // The same order 2 is kept when the job comes from one page a sheet; it is dropped only on the
    // way from two pages.
    block_.Private.MultiPage = 1;
    block_.Private.PageOrder = 2;
    M().ChangeMultiPage(3);
    EXPECT_EQ(block_.Private.PageOrder, 2);
}

// A skip mask of 0 leaves out no tile, so a mask from an earlier poster must not carry over.
TEST_F(LayoutRulesTest, PostersStartWithEveryTileAndNoBorder) {
    block_.Private.PosterSkipMask = 0x5;
    block_.Private.PrivateFlags352 = Page::kPageBorder;
    M().ChangeMultiPage(-2);
    EXPECT_EQ(block_.Private.MultiPage, -2);
    EXPECT_EQ(block_.Private.PosterSkipMask, 0u);
    EXPECT_EQ(M().IsPageBorderOn(), 0);
}

// The request for two pages ends as one page. The source carries both the layout and the watermark
// flag, so the test shows their joint effect.
TEST_F(LayoutRulesTest, ASourceWithoutLayoutsGivesThemUpAndTheWatermarkToo) {
    UseSource(kNoLayouts);
    block_.Private.WatermarkFlags = devmode::WatermarkFlags::kOn;
    block_.Private.PosterFlags = 0x8;
    block_.Private.PrivateFlags352 = Page::kPageBorder;
    M().ChangeMultiPage(2);
    EXPECT_EQ(block_.Private.MultiPage, 1);
    EXPECT_EQ(block_.Private.PosterFlags, 0u);
    EXPECT_EQ(M().IsPageBorderOn(), 0);
    EXPECT_EQ(M().IsWatermarkEnabled(), 0);
}

// The layout itself is still accepted; only the scaling bit is checked, not the zoom bit planted
// beside it.
TEST_F(LayoutRulesTest, ASourceWithoutScalingDropsTheScalingBit) {
    UseSource(kNoScaling);
    block_.Private.ScalingMode = devmode::ScalingMode::kScaling | devmode::ScalingMode::kZoom;
    M().ChangeMultiPage(3);
    EXPECT_EQ(block_.Private.MultiPage, 3);
    EXPECT_EQ(block_.Private.ScalingMode & devmode::ScalingMode::kScaling, 0u);
}

// ---- Small setters.

TEST_F(LayoutRulesTest, PosterFlagsOrderAndRotation) {
    M().ChangePosterFlags(0xB);
    EXPECT_EQ(block_.Private.PosterFlags, 0xBu);
    M().TogglePosterFlags(0x3);
    EXPECT_EQ(block_.Private.PosterFlags, 0x8u);
    M().SetPosterFlagBits(0x6, 1);
    EXPECT_EQ(block_.Private.PosterFlags, 0xEu);
    M().SetPosterFlagBits(0x2, 0);
    EXPECT_EQ(block_.Private.PosterFlags, 0xCu);

    // The order comes from the first argument; the 99 leaves no trace in it.
    M().ChangePageOrder(3, 99);
    EXPECT_EQ(block_.Private.PageOrder, 3);

    M().SetPageRotation(1);
    EXPECT_EQ(M().IsPageRotationSet(), 1);
    M().SetPageRotation(0);
    EXPECT_EQ(M().IsPageRotationSet(), 0);
}

TEST_F(LayoutRulesTest, ColourSettingStoresTheColourOfTheJob) {
    M().SetColorSetting(0);
    EXPECT_EQ(block_.dmColor, 1);
    M().SetColorSetting(1);
    EXPECT_EQ(block_.dmColor, 2);
    // Returns to monochrome first, because the colour is already 2 here and setting 2 could not
    // otherwise be seen to do anything.
    M().SetColorSetting(0);
    M().SetColorSetting(2);
    EXPECT_EQ(block_.dmColor, 2);
    const DriverDevMode before = block_;
    M().SetColorSetting(3);
    M().SetColorSetting(-1);
    EXPECT_TRUE(BlockUnchangedSince(before));
}

TEST_F(LayoutRulesTest, MediaSelectionModeOnlyOnAChange) {
    const DriverDevMode before = block_;
    M().SetMediaSelectionMode(block_.Private.PrivateWord216);
    EXPECT_TRUE(BlockUnchangedSince(before));
    M().SetMediaSelectionMode(1);
    EXPECT_EQ(block_.Private.PrivateWord216, 1);
}

// Monochrome comes first because SetUp already applied the colour item; both calls therefore have
// to change the item and the colour.
TEST_F(LayoutRulesTest, MediaSettingsBlockBecomesTheItemAndSetsTheColour) {
    cfg::CfgItemRecord item{};
    ASSERT_EQ(M().CopyCfgItemRecord(1, &item, sizeof item), 1);  // monochrome
    M().SetMediaSettingsBlock(&item);
    EXPECT_EQ(M().CompareItemRecord(&item), 1);
    EXPECT_EQ(block_.dmColor, 1);
    ASSERT_EQ(M().CopyCfgItemRecord(0, &item, sizeof item), 1);  // colour
    M().SetMediaSettingsBlock(&item);
    EXPECT_EQ(M().CompareItemRecord(&item), 1);
    EXPECT_EQ(block_.dmColor, 2);
}

// ---- Two-sided printing.

TEST_F(LayoutRulesTest, TwoSidedOnACapableSourceBindsAndCollates) {
    M().ChangeDuplex(2);
    EXPECT_EQ(block_.dmDuplex, 2);
    EXPECT_EQ(block_.dmCollate, 1);
    EXPECT_EQ(block_.Private.DuplexStyle, 2);
    EXPECT_EQ(block_.Private.DuplexMargin, 100);  // within 30..300

    M().ChangeDuplex(3);
    EXPECT_EQ(block_.dmDuplex, 3);
    EXPECT_EQ(block_.Private.DuplexStyle, 0);  // a top binding is not a side binding
}

TEST_F(LayoutRulesTest, SourceOrPaperWithoutTwoSidedKeepsOneSidedWithTheMinimumGutter) {
    UseSource(kNoDuplex);
    M().ChangeDuplex(2);
    EXPECT_EQ(block_.dmDuplex, 1);
    EXPECT_EQ(block_.Private.DuplexMargin, 30);

    // Back to a source that can print on two sides, so that the paper alone causes the refusal.
    UseSource(kPlainDuplex);
    UsePaper(kOneSidedPaper, kOneSidedPaperId);
    // The first half left 30 here. Without a fresh 100 the last gutter check would hold even if
    // the paper had no effect.
    block_.Private.DuplexMargin = 100;
    M().ChangeDuplex(3);
    EXPECT_EQ(block_.dmDuplex, 1);
    EXPECT_EQ(block_.Private.DuplexMargin, 30);
    EXPECT_EQ(block_.dmCollate, 0);
}

// A repeated value skips the work of a real change. Repeating 1 drops the two-sided options but
// keeps the unit and bit 0x100; repeating 3 just sets collation and leaves style and gutter alone.
TEST_F(LayoutRulesTest, RepeatingTheCurrentSideCountTouchesOnlyItsOwnField) {
    block_.Private.DuplexOptions = Dx::kTwoSidedOptions | Dx::kGutterMetric | 0x100;
    DriverDevMode expected = block_;
    expected.Private.DuplexOptions = Dx::kGutterMetric | 0x100;
    M().ChangeDuplex(1);
    EXPECT_TRUE(BlockUnchangedSince(expected));

    block_.dmDuplex = 3;
    block_.dmCollate = 0;
    expected = block_;
    expected.dmCollate = 1;
    M().ChangeDuplex(3);
    EXPECT_TRUE(BlockUnchangedSince(expected));
}

// Scaling off on a source without scaling returns to the document paper, and a document paper
// that refuses two-sided printing switches it off through ChangeDuplex again.
TEST_F(LayoutRulesTest, TwoSidedChangeOnASourceWithoutScalingEndsOnAOneSidedPaper) {
    // Both values differ from the 2 planted below, so each is a real change. Asking for 3 must end
    // one-sided as well. The state is planted anew in each round because the first one clears it.
    for (int asked : {1, 3}) {
        SCOPED_TRACE(asked);
        UseSource(kNoScaling);
        UsePaper(kOneSidedPaper, kOneSidedPaperId);
        block_.dmDuplex = 2;
        block_.dmCollate = 1;
        block_.Private.DuplexOptions = Dx::kGutterMetric | Dx::kMode2;
        block_.Private.DuplexMargin = 100;
        block_.Private.ScalingMode = devmode::ScalingMode::kScaling | devmode::ScalingMode::kFit |
                                     devmode::ScalingMode::kWithFit;
        block_.Private.ScalePercent = 50;
        M().ChangeDuplex(asked);
        EXPECT_EQ(block_.dmDuplex, 1);
        EXPECT_EQ(block_.dmCollate, 0);
        EXPECT_EQ(block_.Private.ScalingMode, 0u);
        EXPECT_EQ(block_.Private.ScalePercent, 100);
        EXPECT_EQ(block_.Private.DuplexOptions, Dx::kGutterMetric);
        EXPECT_EQ(block_.Private.DuplexMargin, 30);
    }
}

// Values beyond a limit are moved to the nearest limit. The unit chooses the limits: 500 becomes
// 300 in 0.1 mm, but 118 in 0.01 inch, which is the same 30 mm rounded.
TEST_F(LayoutRulesTest, GutterIsLimitedToItsRange) {
    M().SetDuplexStyleLeft();
    M().SetGutterWidth(500);
    EXPECT_EQ(block_.Private.DuplexMargin, 300);
    M().SetGutterWidth(10);
    EXPECT_EQ(block_.Private.DuplexMargin, 30);
    block_.Private.DuplexOptions = 0;  // 0.01 inch: 12..118
    M().SetGutterWidth(500);
    EXPECT_EQ(block_.Private.DuplexMargin, 118);
}

TEST_F(LayoutRulesTest, TwoSidedRulesResetAGutterOutOfRangeInTheLocaleUnit) {
    // Metric locale (the simulated WIN.INI has no "iMeasure"): an inch gutter of 5 inches is
    // out of 12..118 and becomes the metric minimum, in 0.1 mm.
    block_.dmDuplex = 3;
    block_.Private.DuplexOptions = 0;
    block_.Private.DuplexMargin = 500;
    M().ApplyDuplexRules();
    EXPECT_EQ(M().IsGutterWidthMetric(), 1);
    EXPECT_EQ(block_.Private.DuplexMargin, 30);

    // The unit is metric by now, so 500 is over 300. The rules answer with the minimum 30 and not
    // the nearest limit, unlike SetGutterWidth; 250 lies in range and stays.
    block_.Private.DuplexMargin = 500;
    M().ApplyDuplexRules();
    EXPECT_EQ(block_.Private.DuplexMargin, 30);
    block_.Private.DuplexMargin = 250;
    M().ApplyDuplexRules();
    EXPECT_EQ(block_.Private.DuplexMargin, 250);
}

TEST_F(LayoutRulesTest, TwoSidedRulesKeepTheOldMinimumWhereTheNewUnitTakesIt) {
    // Inch locale: a metric gutter of 400 (40 mm) is out of 30..300 and becomes the metric
    // minimum, 30, which as 0.30 inch lies within the inch range and stays.
    ASSERT_TRUE(platform::WriteProfileString("intl", "iMeasure", "1", "C:\\WINDOWS\\WIN.INI"));
    block_.dmDuplex = 3;
    block_.Private.DuplexOptions = 0x10;
    block_.Private.DuplexMargin = 400;
    M().ApplyDuplexRules();
    EXPECT_EQ(M().IsGutterWidthInch(), 1);
    EXPECT_EQ(block_.Private.DuplexMargin, 30);
}

TEST_F(LayoutRulesTest, TwoSidedRulesSetStyleCollationAndLayout) {
    struct Case {
        int duplex;
        int style;
        int expectedStyle;
    };
    // Short-edge binding keeps styles 0 and 1 and turns 2 into 0. Long-edge binding replaces 0 and
    // 1 with 2.
    const Case cases[] = {{3, 0, 0}, {3, 1, 1}, {3, 2, 0}, {2, 0, 2}, {2, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "duplex " << c.duplex << " style " << c.style);
        block_.dmDuplex = static_cast<std::int16_t>(c.duplex);
        block_.dmCollate = 0;
        block_.Private.DuplexStyle = static_cast<std::uint16_t>(c.style);
        // A poster layout cannot stay with two-sided printing and must return to one page. It is
        // planted again in each round, as are the flags and collation.
        block_.Private.MultiPage = -1;
        block_.Private.PrivateFlags352 = Page::kPageFlag128 | Page::kPageRotation;
        M().ApplyDuplexRules();
        EXPECT_EQ(block_.Private.DuplexStyle, c.expectedStyle);
        EXPECT_EQ(block_.dmCollate, 1);
        EXPECT_EQ(block_.Private.MultiPage, 1);
        EXPECT_EQ(block_.Private.PrivateFlags352 & (Page::kPageFlag128 | Page::kPageRotation), 0u);
    }
    // Mode 3 keeps the rotation of a landscape page.
    block_.dmDuplex = 3;
    block_.dmOrientation = 2;
    // Added with an OR so that the gutter unit and the other options stay as they are. The
    // rotation survives here with this mode and landscape set, whereas the portrait rounds above
    // lose it.
    block_.Private.DuplexOptions |= Dx::kMode3;
    block_.Private.PrivateFlags352 = Page::kPageRotation;
    M().ApplyDuplexRules();
    EXPECT_EQ(M().IsPageRotationSet(), 1);
}

// dmDuplex is still 1 from SetUp, which leads ApplyDuplexRules to its one-sided part. The gutter
// unit outlives the clearing of the options, and the first switch stays on just for the source
// that demands it.
TEST_F(LayoutRulesTest, OneSidedRulesClearOptionsCollationAndTheFirstSwitch) {
    for (int source : {kPlainDuplex, kSwitchOn}) {
        SCOPED_TRACE(source);
        UseSource(source);
        block_.dmCollate = 1;
        block_.Private.DuplexOptions = Dx::kTwoSidedOptions | Dx::kGutterMetric;
        block_.Private.PrivateFlags780 = devmode::PrivateFlags780::kFirstSwitch;
        M().ApplyDuplexRules();
        EXPECT_EQ(block_.Private.DuplexOptions, Dx::kGutterMetric);
        EXPECT_EQ(block_.dmCollate, 0);
        EXPECT_EQ(block_.Private.PrivateFlags780 & devmode::PrivateFlags780::kFirstSwitch,
                  source == kSwitchOn ? devmode::PrivateFlags780::kFirstSwitch : 0u);
    }
}

}  // namespace
