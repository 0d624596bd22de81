// The rules that run when a paper source is chosen, the roll-source rules, the output switch,
// the scaling-mode change and the DEVMODE merge's checks, over small models built for each case.
// Expected values are worked out by hand from the rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/config/cfg_dat_fixture.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "mvuict/devmode.h"
#include "platform/simulated/simulation.h"
#include "sample/builder/cfg_builder.h"

namespace {

using namespace cfg;
namespace f8 = SourceFlags8;
namespace f12 = SourceFlags12;
namespace Scaling = devmode::ScalingMode;
namespace Roll = devmode::PrivateFlags364;
namespace RollLayout = devmode::PrivateFlags368;

// Every case describes a small printer configuration, which Start() writes as an image to a
// freshly reset machine before building a model over the fixture's DEVMODE and setting a known
// baseline with plain setters. The test then changes a few values, calls one rule-running method
// such as SetPaperSource(), ChangeScalingMode() or MergeDevMode(), and reads the outcome through
// getters. Source and paper indexes are positions in the configuration's lists: the sheet source
// is 0, the sources a test adds follow from 1, and Letter, A4 and custom are papers 0, 1 and 2.
constexpr std::uint32_t kAllSources = 0xFFFFFFFFu;
// A source has separate mask bits for plain and scaled use, so an entry meant to allow a source in
// either case needs both.
std::uint32_t Both(int source) { return SourceBit(source) | ScaledSourceBit(source); }
constexpr int kPlainType = 257;
constexpr std::int16_t kSheetId = 7;
constexpr int kA4 = 9;
constexpr int kLetter = 1;
constexpr int kCustom = 256;

PaperSourceRecord Src(std::int16_t id, std::uint32_t flags8 = 0, std::uint32_t flags12 = 0) {
    PaperSourceRecord source = sample::Source(id, 1, flags8, flags12);
    // The baseline size of 2100 x 2970 lies within these limits, so the custom size goes out of
    // range only where a test sets it so.
    source.MinCustomSize = {1000, 1000};
    source.MaxCustomSize = {3300, 5000};
    return source;
}

CfgPaperRecord PaperOf(std::int16_t id, std::int32_t width, std::int32_t length,
                       std::uint16_t measureClass) {
    // Sizes are in 1/360 inch: Letter is 8.5 x 360 = 3060 wide and 11 x 360 = 3960 long. The
    // measure class goes into Flags4; the custom paper has neither class.
    CfgPaperRecord paper = sample::Paper(id, width, length, kAllSources);
    paper.Flags4 = measureClass;
    return paper;
}

// The sources given, with the sheet source (id 7, two-sided possible) in front; Letter, A4 and
// the custom size on every source; one media type on every source.
sample::CfgModel ModelOf(std::vector<PaperSourceRecord> sources, std::uint32_t flags28 = 0) {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.header.Flags28 = flags28;
    // The sheet source always takes index 0, so the first source passed in gets index 1, the
    // second index 2. Tests write these indexes as literals.
    model.sources = {Src(kSheetId, f8::kDuplex)};
    model.sources.insert(model.sources.end(), sources.begin(), sources.end());
    // The order is relied on: tests edit papers[1] to change A4 and expect index 2 for the custom
    // size.
    model.papers = {PaperOf(kLetter, 3060, 3960, PaperFlags4::kInch),
                    PaperOf(kA4, 2976, 4209, PaperFlags4::kMetric),
                    PaperOf(kCustom, 2976, 4209, 0)};
    // Media type, media and print item all refer to the same type and to all sources, so they rule
    // out no source unless a test replaces them.
    model.mediaTypes = {sample::MediaType(kPlainType, 1, kAllSources)};
    model.media = {sample::Media(1, kPlainType, kAllSources, MediaColorModes::kMode1)};
    model.itemGroups[0].push_back(sample::Item(1, kPlainType, 1, 1, kAllSources));
    return model;
}

class SourceRollRulesTest : public CfgDatTest {
  protected:
    // The model goes before the base class takes its environment down, and before the DEVMODE it
    // works on.
    void TearDown() override {
        model_.reset();
        CfgDatTest::TearDown();
    }
    // On the sheet source with A4, one page a sheet, one-sided and unscaled.
    CSettingsModel& Start(const sample::CfgModel& cfg) {
        // A fresh machine: the registry would otherwise keep the image an earlier model cached.
        model_.reset();
        // Resetting comes after the old model is gone and before the printer and the configuration
        // file are set up, since it would wipe them.
        platform::sim::Reset();
        SetUpPrinter();
        // Cleared as well, so that no field carries over when a loop calls Start() for its next
        // row. References returned by earlier calls are dead by now, because the old model was
        // destroyed.
        devMode_ = DriverDevMode{};
        PutCfgFile(0, sample::BuildCfgImage(cfg));
        model_ = std::make_unique<CSettingsModel>(&devMode_, kPrinter, kModel);
        CSettingsModel& m = *model_;
        // The plain setters store one value and run no rules, so id and index must be set as a
        // matching pair: source 7 is index 0, A4 is paper index 1.
        m.SetDefaultSource(kSheetId);
        m.SetSourceIndex(0);
        m.SetPaperSize(kA4);
        m.SetPaperIndex(1);
        m.SetOutputPaperSize(kA4);
        m.SetOrientation(1);
        m.SetMultiPage(1);
        m.SetDuplex(1);
        m.SetScalePercent(100);
        m.SetCollate(0);
        m.SetPrivateDword232(kPlainType);
        m.SetCustomPaperUnit(MVUICT_PAPER_UNIT_TENTH_MM);
        m.SetCustomPaperWidth(2100);
        m.SetCustomPaperLength(2970);
        return m;
    }

    // Declared before the model, which works in it, and so destroyed after it.
    DriverDevMode devMode_{};
    std::unique_ptr<CSettingsModel> model_;
};

// ---- Selecting a source.

TEST_F(SourceRollRulesTest, SourceIdAndIndexAreKeptInStep) {
    // Gives three sources: 7 at index 0, 20 at 1 and 21 at 2. Selecting by id must update the
    // index, and selecting by index the id.
    CSettingsModel& m = Start(ModelOf({Src(20, f8::kDuplex), Src(21, f8::kDuplex)}));
    m.SetPaperSource(21, 0);
    EXPECT_EQ(m.GetSourceIndex(), 2);
    m.SetPaperSourceIndex(1, 0);
    EXPECT_EQ(m.GetDefaultSource(), 20);
    // An unknown id, or an index past the list, is replaced by the first usable source.
    m.SetPaperSource(99, 0);
    EXPECT_EQ(m.GetDefaultSource(), kSheetId);
    EXPECT_EQ(m.GetSourceIndex(), 0);
    m.SetPaperSourceIndex(5, 0);
    EXPECT_EQ(m.GetSourceIndex(), 0);
    EXPECT_EQ(m.GetDefaultSource(), kSheetId);

    // The current index again runs no rules at all.
    m.SetDefaultSource(21);
    m.SetPaperSourceIndex(0, 1);
    EXPECT_EQ(m.GetDefaultSource(), 21);
}

TEST_F(SourceRollRulesTest, RollSourceWhileZoomingSwitchesScalingOffAndLeavingItClearsRollBits) {
    CSettingsModel& m = Start(
        ModelOf({Src(20, f8::kRollFeed | f8::kRollKind40000)}, DatFlags28::kRollConfiguration));
    // Scaling is on with zoom at 150 percent, so both the mode and the percentage have something
    // to lose.
    m.SetScalingMode(static_cast<int>(Scaling::kScaling | Scaling::kZoom));
    m.SetScalePercent(150);
    m.SetPaperSource(20, 0);
    EXPECT_EQ(m.GetScalingMode(), 0);
    EXPECT_EQ(m.GetScalePercent(), 100);
    // Roll feed, the copy of flag 0x40000 and, without roll options, the option off.
    EXPECT_EQ(m.GetPrivateFlags364(),
              static_cast<int>(Roll::kRollFeed | Roll::kSourceFlag40000 | Roll::kRollOptionOff));

    // Adds roll state the source change did not set, so that leaving the roll has to clear more
    // than its own bits.
    m.SetPrivateFlags364Bits(Roll::kRollFlag32 | Roll::kRollFlag64, 1);
    m.SetPrivateFlags368(static_cast<int>(RollLayout::kGroup));
    m.SetPaperSource(kSheetId, 0);
    EXPECT_EQ(m.GetPrivateFlags364(), 0);
    // The layout flags do not go to zero on a sheet source; the group is reduced to this one flag.
    EXPECT_EQ(m.GetPrivateFlags368(), static_cast<int>(RollLayout::kRollLayoutFlag4));
}

TEST_F(SourceRollRulesTest, SourceOptionFlagsFollowTheSource) {
    // Source 268 carries no 0x40000 flag, yet the private bit is expected below, so here it
    // follows from the id itself.
    CSettingsModel& m = Start(
        ModelOf({Src(268, f8::kDuplex), Src(21, f8::kDuplex | f8::kBorderless | f8::kNoWatermark),
                 Src(22, f8::kDuplex | f8::kRollOptions)}));
    m.SetWatermarkEnabled(1);
    m.SetPaperSource(268, 0);
    EXPECT_EQ(m.GetPrivateFlags364(), static_cast<int>(Roll::kSourceFlag40000));
    EXPECT_EQ(m.IsWatermarkEnabled(), 1);
    m.SetPaperSource(21, 0);
    EXPECT_EQ(m.GetPrivateFlags364(), 0);
    EXPECT_EQ(m.TestPrivateFlags352Bits(devmode::PrivateFlags352::kSourceBorderless), 1);
    // The watermark was still on after source 268; the no-watermark flag of source 21 is what
    // switches it off.
    EXPECT_EQ(m.IsWatermarkEnabled(), 0);
    m.SetPaperSource(22, 0);
    EXPECT_EQ(m.GetPrivateFlags364(), static_cast<int>(Roll::kSourceFlag80000));
    // The borderless bit set by source 21 must not stay behind on a source without that flag.
    EXPECT_EQ(m.TestPrivateFlags352Bits(devmode::PrivateFlags352::kSourceBorderless), 0);
}

TEST_F(SourceRollRulesTest, RuleNibblesApplyTheirForcedCodesOnlyWhenForced) {
    namespace Switch = devmode::PrivateFlags780;
    const std::uint32_t page128 = devmode::PrivateFlags352::kPageFlag128;
    struct Case {
        std::uint32_t code;
        int forced;
        int before;
        int after;
    };
    // Code 1 switches on and 2 switches off, but only when forced. Codes 3 and 4 do the same
    // without being forced. Codes 5 and 0 leave the value as it was.
    const Case cases[] = {
        {1, 1, 0, 1}, {1, 0, 0, 0}, {2, 1, 1, 0}, {2, 0, 1, 1},
        {3, 0, 0, 1}, {4, 0, 1, 0}, {5, 1, 1, 1}, {0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " forced " << c.forced);
        // The same code in the collate, page flag 128 and first switch nibbles.
        const std::uint32_t flags8 = f8::kDuplex | c.code | c.code << 4 | c.code << 8;
        CSettingsModel& m = Start(ModelOf({Src(20, flags8)}));
        // All three switches start from the same value, so one expected result serves for all of
        // them.
        m.SetCollate(c.before);
        m.SetPrivateFlags352Bits(page128, c.before);
        m.SetPrivateFlags780Bits(Switch::kFirstSwitch, c.before);
        m.SetPaperSource(20, c.forced);
        EXPECT_EQ(m.GetCollate(), c.after);
        EXPECT_EQ(m.TestPrivateFlags352Bits(page128), c.after);
        EXPECT_EQ(m.TestPrivateFlags780Bits(Switch::kFirstSwitch), c.after);
    }
}

TEST_F(SourceRollRulesTest, SourceWithoutLayoutsReturnsToOnePageAndKeepsAllowedPosters) {
    const std::uint32_t page128 = devmode::PrivateFlags352::kPageFlag128;
    namespace Poster = devmode::PosterFlags;
    const auto allPosterFlags = static_cast<int>(Poster::kOverlap | Poster::kMarks |
                                                 Poster::kMarkMargins | Poster::kOptionsOn);
    // Both sources refuse page layouts; only 31 has the exemption that lets a poster through.
    const sample::CfgModel cfg =
        ModelOf({Src(30, f8::kDuplex | f8::kNoLayouts),
                 Src(31, f8::kDuplex | f8::kNoLayouts, f12::kLayoutExempt)});
    for (int forced : {0, 1}) {
        SCOPED_TRACE(forced);
        CSettingsModel& m = Start(cfg);
        m.SetMultiPage(3);  // four pages a sheet
        m.SetPrivateFlags352Bits(page128, 1);
        m.SetPaperSource(30, forced);
        EXPECT_EQ(m.GetMultiPage(), 1);
        // The return to one page happens either way, but page flag 128 is cleared only by a forced
        // change.
        EXPECT_EQ(m.TestPrivateFlags352Bits(page128), forced == 1 ? 0 : 1);

        // A poster only where posters may go through.
        for (int source : {30, 31}) {
            // Sets up the poster anew for each source, because source 30 has reduced the pages to
            // 1 by the time 31 is tried.
            m.SetPaperSource(kSheetId, 0);
            m.SetMultiPage(-1);
            m.SetPosterFlags(allPosterFlags);
            m.SetPaperSource(source, forced);
            EXPECT_EQ(m.GetMultiPage(), source == 31 ? -1 : 1) << source;
        }
        // Forced, the kept poster loses its overlap, marks and option bits.
        EXPECT_EQ(m.GetPosterFlags(),
                  forced == 1 ? static_cast<int>(Poster::kMarkMargins) : allPosterFlags);
    }
}

TEST_F(SourceRollRulesTest, TwoSidedPrintingNeedsTheSourcesFlagAndMode) {
    // Source 20 lacks the two-sided flag, 21 has it but forbids mode 1, and 22 only forbids
    // scaling.
    CSettingsModel& m = Start(ModelOf({Src(20), Src(21, f8::kDuplex | f8::kNoDuplexMode1),
                                       Src(22, f8::kDuplex | f8::kNoScaling)}));
    m.SetDuplex(2);
    m.SetPaperSource(kSheetId, 0);
    EXPECT_EQ(m.GetDuplex(), 2);
    m.SetPaperSource(22, 0);  // no scaling, but two-sided mode 1 is allowed
    EXPECT_EQ(m.GetDuplex(), 2);
    m.SetPaperSource(21, 0);
    EXPECT_EQ(m.GetDuplex(), 1);
    m.SetPaperSource(kSheetId, 0);
    // Two-sided printing has to be switched on again: returning to a source that allows it does
    // not restore it.
    m.SetDuplex(2);
    m.SetPaperSource(20, 0);
    EXPECT_EQ(m.GetDuplex(), 1);
}

TEST_F(SourceRollRulesTest, CustomSizeBeyondTheSourcesLimitsIsReseededUnlessManualFeed) {
    const sample::CfgModel cfg = ModelOf({Src(4, f8::kDuplex), Src(20, f8::kDuplex)});
    for (int source : {20, 4}) {
        SCOPED_TRACE(source);
        CSettingsModel& m = Start(cfg);
        // Unlike the plain setter used for the baseline, this call also moves the paper index,
        // which the next check confirms.
        m.ChangePaperSize(kCustom);
        ASSERT_EQ(m.GetPaperIndex(), 2);
        m.SetCustomPaperWidth(3400);  // above the maximum of 3300
        m.SetPaperSource(source, 0);
        // Source 20 rejects 3400, so the paper returns to A4 and the width to 2100. Source 4, the
        // manual feed, keeps both the custom paper and its excessive width.
        EXPECT_EQ(m.GetPaperSize(), source == 4 ? kCustom : kA4);
        EXPECT_EQ(m.GetCustomPaperWidth(), source == 4 ? 3400 : 2100);
    }
}

TEST_F(SourceRollRulesTest, SameFeaturesAndTheFeatureMaskBitReadTheFirstFlagWord) {
    CSettingsModel& m =
        Start(ModelOf({Src(20, f8::kDuplex), Src(21, f8::kDuplex | f8::kNoScaling)}));
    // The comparison is with the current source, the sheet source at index 0, which has only the
    // two-sided flag. Index 1 matches, index 2 differs by the scaling flag, and index 9 does not
    // exist and counts as different.
    EXPECT_EQ(m.HasSameSourceFeatures(1), 1);
    EXPECT_EQ(m.HasSameSourceFeatures(2), 0);
    EXPECT_EQ(m.HasSameSourceFeatures(9), 0);
    // A source that can scale answers with its scaled bit, one that cannot with its plain bit.
    // Index 16 gives 0.
    EXPECT_EQ(m.GetSourceFeatureMaskBit(1), ScaledSourceBit(1));
    EXPECT_EQ(m.GetSourceFeatureMaskBit(2), SourceBit(2));
    EXPECT_EQ(m.GetSourceFeatureMaskBit(16), 0u);
}

TEST_F(SourceRollRulesTest, IndexChangeKeepsRollFlag4OnlyOnTheRollWidthSource) {
    // The flag survives on source 530 and is lost on 20, though both have the same flags, so the
    // id decides.
    CSettingsModel& m = Start(ModelOf({Src(530, f8::kDuplex), Src(20, f8::kDuplex)}));
    m.SetPrivateFlags364Bits(Roll::kRollFlag4, 1);
    m.SetPaperSourceIndex(1, 0);
    EXPECT_EQ(m.TestPrivateFlags364Bits(Roll::kRollFlag4), 1);
    m.SetPaperSourceIndex(2, 0);
    EXPECT_EQ(m.TestPrivateFlags364Bits(Roll::kRollFlag4), 0);
}

// ---- Roll sources.

TEST_F(SourceRollRulesTest, ForcedRollRulesSetTheSwitchesAndTheRollWidthWord) {
    namespace Switch = devmode::PrivateFlags780;
    sample::CfgModel cfg = ModelOf(
        {Src(257, f8::kRollFeed | f8::kRollKind40000 | f8::kRollOptions),
         Src(258, f8::kRollFeed | f8::kRollKind40000 | f8::kRollOptions), Src(40, f8::kBorderless)},
        DatFlags28::kRollConfiguration);
    // Changes A4, the paper in use, whose margin kind shows up as 2 in word 372 for source 257
    // only.
    cfg.papers[1].Flags24 = 3;  // default margin kind 2
    struct Case {
        int source;
        int word374;  // after, from 7
        int word372;
        int switchBefore;
        int switchAfter;
    };
    // Word 374 starts at 7 so that a write is visible: source 257 stores 1, 258 and 40 store 0,
    // and the sheet source leaves 7. The last row selects the source already in use, yet its
    // switch still falls from 1 to 0, so selecting by id runs the forced rules again.
    const Case cases[] = {
        {257, 1, 2, 1, 1},  // a roll of either kind: the switch stays
        {258, 0, 0, 1, 1},
        {40, 0, 0, 0, 1},  // a borderless sheet source counts as a roll: second switch on
        {kSheetId, 7, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        CSettingsModel& m = Start(cfg);
        m.SetPrivateWord374(7);
        m.SetPrivateFlags780Bits(Switch::kSecondSwitch, c.switchBefore);
        m.SetPrivateFlags352Bits(devmode::PrivateFlags352::kPageRotation, 1);
        // Two-sided printing and page rotation start switched on, and both are off afterwards in
        // every row, even on the sheet source, which has the two-sided flag.
        m.SetDuplex(2);
        m.SetPaperSource(c.source, 1);
        EXPECT_EQ(m.GetPrivateWord374(), c.word374);
        EXPECT_EQ(m.GetPrivateWord372(), c.word372);
        EXPECT_EQ(m.TestPrivateFlags780Bits(Switch::kSecondSwitch), c.switchAfter);
        EXPECT_EQ(m.TestPrivateFlags352Bits(devmode::PrivateFlags352::kPageRotation), 0);
        EXPECT_EQ(m.GetDuplex(), 1);
    }
}

// ---- Output switch and roll layout.

TEST_F(SourceRollRulesTest, OutputSwitchCodesSetAndClearTheirBit) {
    CSettingsModel& m = Start(ModelOf({}));
    struct Case {
        int code;
        int before;
        int after;
    };
    // Codes 0 and 1 clear and set bit 1; 2 and 3 clear and set bit 2. So code 2 turns 3 into 1,
    // and code 3 turns 0 into 2. Codes 4 and -1 change nothing.
    const Case cases[] = {{0, 3, 2}, {1, 0, 1}, {2, 3, 1}, {3, 0, 2}, {4, 3, 3}, {-1, 0, 0}};
    for (const Case& c : cases) {
        // Overwrites the whole flag word, which lets all rows share one model.
        m.SetPrivateFlags780(c.before);
        m.SetOutputSwitch(c.code);
        EXPECT_EQ(m.GetPrivateFlags780(), c.after) << c.code;
    }
    m.SetRollLayoutFlags(0x9);
    EXPECT_EQ(m.GetPrivateFlags368(), 0x9);
}

// ---- Scaling.

TEST_F(SourceRollRulesTest, ScalingModeChoosesTheOutputPaper) {
    const int fit = static_cast<int>(Scaling::kScaling | Scaling::kFit | Scaling::kWithFit);
    const int zoom = static_cast<int>(Scaling::kScaling | Scaling::kZoom);
    struct Case {
        const char* what;
        int before;
        int outputBefore;
        int mode;
        int after;
        int outputAfter;
    };
    // The document paper is Letter.
    const Case cases[] = {
        {"fit from unscaled", 0, kA4, 2, fit, kLetter},
        {"zoom from unscaled", 0, kA4, 8, zoom, kLetter},
        // Scaling without fit or zoom: the locale's first paper, A4 in a metric locale.
        {"zoom from plain scaling", 1, kLetter, 8, zoom, kA4},
        {"zoom from fit", fit, kA4, 8, zoom, kA4},
        {"off", zoom, kA4, -2, 0, kLetter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSettingsModel& m = Start(ModelOf({}));
        m.ChangePaperSize(kLetter);
        // Set after the document paper, so that the row's output paper is what the scaling change
        // finds.
        m.SetOutputPaperSize(c.outputBefore);
        m.SetScalingMode(c.before);
        m.SetScalePercent(50);
        m.ChangeScalingMode(c.mode);
        EXPECT_EQ(m.GetScalingMode(), c.after);
        EXPECT_EQ(m.GetOutputPaperSize(), c.outputAfter);
        // The percentage of 50 survives a change between scaling modes and returns to 100 only
        // when scaling is switched off.
        EXPECT_EQ(m.GetScalePercent(), c.mode == -2 ? 100 : 50);
    }
}

TEST_F(SourceRollRulesTest, ScalingChangeBringsAPosterWithinThePapersLimit) {
    // Poster limits by paper size (1/360 inch): up to 8191 any, to 10922 3 x 3, to 16383
    // 2 x 2, beyond none.
    struct Case {
        std::int32_t side;
        int after;
    };
    // The limits are 32767 divided by 4, 3 and 2, rounded down. A side of 10000 is over 8191 but
    // under 10922, so -3 becomes -2; 12000 allows only -1, and 20000 ends at one plain page.
    const Case cases[] = {{4000, -3}, {10000, -2}, {12000, -1}, {20000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        sample::CfgModel cfg = ModelOf({});
        cfg.papers[1].Size = {c.side, c.side};
        CSettingsModel& m = Start(cfg);
        // Starts from the largest poster, so each row shows how far the paper's size forces it
        // down.
        m.SetMultiPage(-3);
        m.ChangeScalingMode(-2);
        EXPECT_EQ(m.GetMultiPage(), c.after);
    }
}

// ---- The merge's checks, which the merge makes on models with a manual feed.

constexpr int kFieldDefaultSource = 0x200;
// Bits of the DEVMODE field mask, which tells a merge which members of the incoming block count.
constexpr int kFieldDuplex = 0x1000;

// Merges a copy of the working block with the fields and the source or two-sided value.
void MergeCopy(CSettingsModel& model, int fields, int sourceId, int duplex) {
    // Starts from the model's own settings, so the incoming block differs only in what is set
    // below and the merge never reads from the block it writes to.
    DriverDevMode block = *model.GetDevMode();
    CDevModeAccessor copy(&block);
    copy.SetFields(fields);
    copy.SetDefaultSource(sourceId);
    copy.SetDuplexRaw(duplex);
    // A fatal assertion in a helper ends only the helper; the calling test goes on to its own
    // checks.
    ASSERT_EQ(model.MergeDevMode(&block), 1);
}

TEST_F(SourceRollRulesTest, MediaTypeDecidesWhetherTheMergedSourceIsUsable) {
    namespace Type = MediaTypeFlags8;
    struct Case {
        const char* what;
        std::uint32_t typeFlags;
        std::uint32_t typeSources;
        int sourceId;
        int duplexOptions;
        int selected;  // the merged source, or the first usable one, the sheet source
        int word656;   // after, from 2
    };
    // Ids 7, 2, 20 and 21 have indexes 0 to 3. The mask Both(0) | Both(1) therefore includes
    // source 2, which is refused by the type's flag alone, but leaves out source 20, refused as
    // unavailable. A refused source gives way to the sheet source. The flag against mode 2 matters
    // only with option 0x4 set.
    const Case cases[] = {
        {"plain", 0, kAllSources, 20, 0, 20, 2},
        {"no mode 2 while in mode 2", Type::kNoDuplexMode2, kAllSources, 20, 0x4, kSheetId, 2},
        {"no mode 2 in mode 1", Type::kNoDuplexMode2, kAllSources, 20, 0, 20, 2},
        {"not on source 2", Type::kNotOnSource2, Both(0) | Both(1), 2, 0, kSheetId, 2},
        {"not on source 2, source 20", Type::kNotOnSource2, kAllSources, 20, 0, 20, 2},
        {"not available", 0, Both(0) | Both(1), 20, 0, kSheetId, 2},
        {"type lowers word 656", Type::kNoWord656Value2, kAllSources, 20, 0, 20, 1},
        {"source lowers word 656", 0, kAllSources, 21, 0, 21, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sample::CfgModel cfg = ModelOf({Src(2, f8::kDuplex), Src(20, f8::kDuplex),
                                        Src(21, f8::kDuplex | f8::kNoWord656Value2)},
                                       DatFlags28::kManualFeed);
        cfg.mediaTypes = {sample::MediaType(kPlainType, 1, c.typeSources, c.typeFlags)};
        CSettingsModel& m = Start(cfg);
        m.SetDuplex(2);
        m.SetDuplexOptions(c.duplexOptions);
        m.SetPrivateWord656(2);
        MergeCopy(m, kFieldDefaultSource, c.sourceId, 2);
        EXPECT_EQ(m.GetDefaultSource(), c.selected);
        // An accepted source can still cost something: a flag on either the media type or the
        // source lowers the word from 2 to 1.
        EXPECT_EQ(m.GetPrivateWord656(), c.word656);
    }
}

TEST_F(SourceRollRulesTest, MergedTwoSidedValueIsRefusedWhereModes2And3AreNormalised) {
    struct Case {
        const char* what;
        std::uint32_t sourceFlags;
        std::uint32_t typeFlags;
        std::uint32_t paperFlags;
        int allowed;
    };
    // Any one of the source, the media type or the paper is enough to refuse; each row sets just
    // one of the three flags.
    const Case cases[] = {
        {"plain", 0, 0, 0, 1},
        {"source", f8::kNoDuplexMode2, 0, 0, 0},
        {"media type", 0, MediaTypeFlags8::kNoDuplexMode2, 0, 0},
        {"paper", 0, 0, PaperFlags20::kNoDuplexMode2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sample::CfgModel cfg = ModelOf({}, DatFlags28::kManualFeed);
        // The two-sided flag is kept, so that a refusal can come only from the flag the row adds.
        cfg.sources[0].Flags8 = sample::Mask32(f8::kDuplex | c.sourceFlags);
        cfg.mediaTypes = {sample::MediaType(kPlainType, 1, kAllSources, c.typeFlags)};
        cfg.papers[1].Flags20 = sample::Mask32(c.paperFlags);
        CSettingsModel& m = Start(cfg);
        m.SetPrivateWord656(2);
        MergeCopy(m, kFieldDuplex, kSheetId, 2);
        EXPECT_EQ(m.GetDuplex(), c.allowed == 1 ? 2 : 1);
        // Accepting the value 2 lowers the word from 2 to 1; a refused merge leaves both settings
        // as they were.
        EXPECT_EQ(m.GetPrivateWord656(), c.allowed == 1 ? 1 : 2);
        // One-sided printing is always accepted and lowers nothing.
        m.SetPrivateWord656(2);
        MergeCopy(m, kFieldDuplex, kSheetId, 1);
        EXPECT_EQ(m.GetDuplex(), 1);
        EXPECT_EQ(m.GetPrivateWord656(), 2);
    }
}

}  // namespace

namespace {

// The page-rotation rule of a source change asks about two-sided printing after the scaling
// change, which may just have switched it off through the output paper's flags.
TEST_F(SourceRollRulesTest, PageRotationRuleSeesTwoSidedPrintingSwitchedOffByTheScalingChange) {
    sample::CfgModel cfg =
        ModelOf({Src(258, f8::kDuplex | f8::kResetPageRotation)}, DatFlags28::kRollConfiguration);
    // Forbids two-sided mode 1 on A4, the output paper, while the source itself allows it. Only
    // the scaling step can therefore switch it off.
    cfg.papers[1].Flags20 = static_cast<std::int32_t>(PaperFlags20::kNoDuplexMode1);
    CSettingsModel& m = Start(cfg);
    m.SetDuplex(2);
    // Gives the source change a scaling mode to undo, which is the step that looks at the output
    // paper's flags.
    m.SetScalingMode(static_cast<int>(Scaling::kFit));
    m.SetPrivateWord374(1);
    m.SetPrivateFlags352(static_cast<int>(devmode::PrivateFlags352::kPageRotation));
    // The order matters inside this call: the scaling change ends two-sided printing first, and
    // the rotation rule then finds it off and clears its bit. Asked earlier, the rule would still
    // have seen the value 2.
    m.SetPaperSource(258, 0);
    EXPECT_EQ(m.IsDuplexOn(), 0);
    EXPECT_EQ(m.TestPrivateFlags352Bits(devmode::PrivateFlags352::kPageRotation), 0);
}

}  // namespace
