// Two-sided printing, gutter and page options of the settings model, over a small model built
// for the cases: sources that differ in their two-sided flags, papers with and without the
// two-sided restrictions and with wide margins, media types with sub-mode flags.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/config/cfg_flags.h"
#include "foundation/registry/reg_value_id.h"
#include "foundation/simulated_machine.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "platform/modules.h"
#include "sample/builder/cfg_builder.h"

namespace {

using namespace cfg;
namespace Dx = devmode::DuplexOptions;
namespace Page = devmode::PrivateFlags352;
namespace Roll = devmode::PrivateFlags364;

constexpr char kPrinter[] = "Two-Sided Test Printer";
constexpr char kModel[] = "MV Two-Sided Test";
// Used both as the file name and as the entry of the lookup list in SetUp; the model gets from its
// name to its configuration file through this match.
constexpr char kCfgBase[] = "MVTWOSID";

// Source indices of the model.
enum Source : int {
    kPlainDuplex = 0,      // two-sided, nothing else
    kRollKind = 1,         // two-sided, roll kind 0x40000: mode 3 only with sub-mode 2
    kRestricted = 2,       // two-sided, but modes 1 and 2 refused, and mode 3 by flag 0x1000
    kNoDuplex = 3,         // no two-sided printing
    kExempt = 4,           // no layouts, but exempt
    kBorderlessNoLay = 5,  // no layouts, exempt flag without effect on a borderless source
    // The values follow the order of model.sources in BuildModel, and the ids there run in step,
    // so the id is always 7 plus the index. A source added in between would shift both.
    kSourceCount = 6,
};

// Paper indices and ids.
enum PaperIndex : int { kA4 = 0, kLetter = 1, kPostcard = 2, kAttribute2 = 3, kCustom = 4 };
// These ids belong to the papers at kA4, kLetter and kAttribute2; BuildModel has to list them in
// that order.
constexpr int kA4Id = 9;
constexpr int kLetterId = 1;
constexpr int kAttribute2Id = 70;

// Sets two bits for each of the six sources, plain and scaled, so no paper, media type or item
// built with this mask is ruled out by the source or by scaling.
constexpr std::uint32_t AllSources() {
    std::uint32_t mask = 0;
    for (int i = 0; i < kSourceCount; ++i)
        mask |= SourceBit(i) | ScaledSourceBit(i);
    return mask;
}

// Describes a printer in which each source, paper and media type has its own mix of refusals, so
// that a test can pick a case by index alone. The order within the lists matters, because the
// enums above and the tests refer to positions.
sample::CfgModel BuildModel() {
    sample::CfgModel model;
    // The header announces modes 1 and 3, each in its own flag word, and leaves out mode 2.
    // IsDuplexModeSupported reports this, but SetDuplexMode(2) still works in the tests below.
    model.header.Flags20 = DatFlags20::kDuplexMode1;
    model.header.Flags28 = DatFlags28::kManualFeed;
    model.header.Flags32 = DatFlags32::kDuplexMode3;
    model.header.InkConfig = sample::InkConfig(4, 4, false);
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));

    model.sources = {
        sample::Source(7, 1, SourceFlags8::kDuplex),
        sample::Source(8, 2, SourceFlags8::kDuplex | SourceFlags8::kRollKind40000),
        sample::Source(
            9, 3,
            SourceFlags8::kDuplex | SourceFlags8::kNoDuplexMode1 | SourceFlags8::kNoDuplexMode2,
            SourceFlags12::kNoDuplexMode3),
        sample::Source(10, 4),
        sample::Source(11, 5, SourceFlags8::kNoLayouts, SourceFlags12::kLayoutExempt),
        sample::Source(12, 6, SourceFlags8::kNoLayouts | SourceFlags8::kBorderless,
                       SourceFlags12::kLayoutExempt),
    };
    for (PaperSourceRecord& source : model.sources)
        source.Dword48 = 20000;

    // 0: no margins at all; 1: a wide left margin, and the others all different.
    model.margins = {sample::Margins(0, 0, 0, 0), sample::Margins(720, 100, 200, 300)};
    const std::uint32_t all = AllSources();
    model.papers = {
        sample::Paper(kA4Id, 2976, 4209, all), sample::Paper(kLetterId, 3060, 3960, all),
        sample::Paper(43, 1417, 2098, all),    sample::Paper(kAttribute2Id, 1488, 2098, all),
        sample::Paper(256, 2976, 4209, all),
    };
    // These two words give letter the second margin set, while the other papers keep the first
    // set, with no margins. The gutter cases compare letter with A4 for this reason.
    model.papers[kLetter].Word28 = 1;
    model.papers[kLetter].Word32 = 1;
    model.papers[kPostcard].Flags20 = sample::Mask32(PaperFlags20::kNoDuplexMode1);
    // The value 2 in Word6 is the paper attribute that forbids layouts of several pages.
    model.papers[kAttribute2].Word6 = 2;
    // Refuses modes 2 and 3 but not mode 1, the reverse of the postcard above.
    model.papers[kAttribute2].Flags20 =
        sample::Mask32(PaperFlags20::kNoDuplexMode2 | PaperFlags20::kNoDuplexMode3);

    // 0: plain; 1: refuses mode 1 and sub-mode 1, default of both sub-modes; 2: refuses mode 2,
    // default of sub-mode 1; 3: refuses sub-mode 2.
    model.mediaTypes = {
        sample::MediaType(257, 1, all),
        sample::MediaType(258, 2, all, MediaTypeFlags8::kLayoutBit400),
        sample::MediaType(259, 3, all, MediaTypeFlags8::kNoDuplexMode2),
        sample::MediaType(260, 4, all),
    };
    // Type 258 is marked as default of both sub-modes and refuses sub-mode 1 at the same time. The
    // search for a default must therefore pass over it for sub-mode 1 and reach 259.
    model.mediaTypes[1].Flags12 =
        sample::Mask32(MediaTypeFlags12::kNoDuplexSub1 | MediaTypeFlags12::kDefaultSub1 |
                       MediaTypeFlags12::kDefaultSub2);
    model.mediaTypes[2].Flags12 = sample::Mask32(MediaTypeFlags12::kDefaultSub1);
    model.mediaTypes[3].Flags12 = sample::Mask32(MediaTypeFlags12::kNoDuplexSub2);
    const std::uint16_t modes = MediaColorModes::kMode0 | MediaColorModes::kMode1;
    // Each media type gets one media entry under its own id, available in both color modes.
    for (const MediaTypeRecord& type : model.mediaTypes) {
        model.media.push_back(sample::Media(1, type.Id, all, modes));
    }

    // Group 0 holds an item of type 259 that the word-2 question must not see.
    auto item = [&](std::int32_t type, std::int16_t word2) {
        // Word2 is not among the arguments of sample::Item, so it is written into the finished
        // record.
        CfgItemRecord record = sample::Item(1, type, 1, 1, all);
        record.Word2 = word2;
        return record;
    };
    model.itemGroups[0] = {item(259, 3)};
    // The order counts, because the first item of a type decides: 258 has word 2 before word 1,
    // and 259 has word 7 before word 3.
    model.itemGroups[1] = {item(257, 0), item(258, 2), item(258, 1), item(259, 7), item(259, 3)};
    return model;
}

// Asks the simulated platform for its system directory, so the file lands where the platform says
// it is and not at a fixed path.
std::string SystemPath(const std::string& name) {
    char directory[260] = {};
    platform::SystemDirectory(directory, sizeof directory);
    return std::string(directory) + "\\" + name;
}

// Opens a settings model on block_, which both sides share: the tests change settings through the
// model and check the raw fields, or write the fields directly and ask the model. Since block_ is
// declared before model_, it outlives the model that points to it.
class TwoSidedTest : public SimulatedMachine {
  protected:
    // File, lookup entry and printer must all exist before the model is constructed, as the
    // constructor finds its description through them.
    void SetUp() override {
        SimulatedMachine::SetUp();
        // The image is kept in a variable because the span passed to PutFile only refers to its
        // bytes.
        const auto image = sample::BuildCfgImage(BuildModel());
        platform::sim::PutFile(SystemPath(std::string(kCfgBase) + ".cfg"),
                               std::span<const std::uint8_t>(image));
        platform::sim::LookupData lookup;
        // The list carries the base name without the extension, and the entry is registered for
        // kModel, the model name that the constructor gets below.
        lookup.lists[3] = platform::sim::MakeLookupList({kCfgBase});
        platform::sim::RegisterLookup("", kModel, lookup);
        platform::sim::AddPrinter(kPrinter, kModel, "FILE:");

        // A consistent one-sided portrait job on A4 from the plain two-sided source.
        block_.dmOrientation = 1;
        // In dmDuplex 1 stands for one-sided printing, so this and not 0 is the value for off.
        block_.dmDuplex = 1;
        block_.dmPaperSize = kA4Id;
        block_.dmDefaultSource = 7;
        block_.Private.MultiPage = 1;
        // The private indexes repeat what the ids above say: kA4 is the position of paper 9, and
        // kPlainDuplex that of source 7. Tests that change one of such a pair have to change the
        // other as well to keep the block consistent.
        block_.Private.PaperIndex = kA4;
        block_.Private.SourceIndex = kPlainDuplex;
        block_.Private.OutputPaperSize = kA4Id;
        block_.Private.DuplexOptions = Dx::kGutterMetric;
        // With kGutterMetric set the gutter is counted in 0.1 mm, so 30 is 3 mm, the lower end of
        // the normal range.
        block_.Private.DuplexMargin = 30;
        model_ = std::make_unique<CSettingsModel>(&block_, kPrinter, kModel);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a model
        // that did not open.
        ASSERT_EQ(model_->IsConstructed(), 1);
    }
    // Releases the model while the simulated machine is still up.
    void TearDown() override {
        model_.reset();
        SimulatedMachine::TearDown();
    }

    CSettingsModel& M() { return *model_; }
    // Reads the field directly and not through the model, so the tests see the bits that were
    // really stored.
    std::uint32_t Options() const { return block_.Private.DuplexOptions; }

    DriverDevMode block_{};
    std::unique_ptr<CSettingsModel> model_;
};

// ---- Two-sided modes.

TEST_F(TwoSidedTest, DuplexModesSwitchTheirOwnBitsAndTheSideCount) {
    EXPECT_EQ(M().GetDuplexMode(), 0);

    // Switching a mode on also sets the side count in dmDuplex and turns collation on; the mode
    // itself is kept as a bit in the options.
    M().SetDuplexMode(2);
    EXPECT_EQ(block_.dmDuplex, 2);
    EXPECT_EQ(block_.dmCollate, 1);
    EXPECT_EQ(M().GetDuplexMode(), 2);
    // Masking with both mode bits also proves that the other one is clear.
    EXPECT_EQ(Options() & (Dx::kMode2 | Dx::kMode3), Dx::kMode2);

    M().SetDuplexMode(3);
    EXPECT_EQ(M().GetDuplexMode(), 3);
    EXPECT_EQ(Options() & (Dx::kMode2 | Dx::kMode3), Dx::kMode3);

    // Mode 4 does not exist and must be ignored. Comparing the whole block shows a change in any
    // field, not just in the two-sided ones.
    const DriverDevMode before = block_;
    M().SetDuplexMode(4);
    EXPECT_EQ(std::memcmp(&before, &block_, sizeof block_), 0);

    M().SetDuplexMode(1);
    EXPECT_EQ(M().GetDuplexMode(), 1);
    // Mode 1 has no bit here; it is two-sided printing with both bits clear. The bits alone cannot
    // tell it from mode 0, which leaves that to dmDuplex.
    EXPECT_EQ(Options() & (Dx::kMode2 | Dx::kMode3), 0u);

    M().SetDuplexMode(0);
    EXPECT_EQ(block_.dmDuplex, 1);
    EXPECT_EQ(M().GetDuplexMode(), 0);
    EXPECT_EQ(M().IsDuplexOn(), 0);
}

TEST_F(TwoSidedTest, SubModeNeedsModeThree) {
    M().SetDuplexMode(2);
    // Kept to show that a refused sub-mode returns 0 and also leaves the options as they were.
    const std::uint32_t options = Options();
    EXPECT_EQ(M().SetDuplexSubMode(2), 0);
    EXPECT_EQ(Options(), options);
    EXPECT_EQ(M().GetDuplexSubMode(), 0);

    M().SetDuplexMode(3);
    // Sub-mode 1 applies as soon as mode 3 is on, without being chosen.
    EXPECT_EQ(M().GetDuplexSubMode(), 1);
    EXPECT_EQ(M().SetDuplexSubMode(2), 1);
    EXPECT_EQ(M().GetDuplexSubMode(), 2);
    EXPECT_EQ(M().SetDuplexSubMode(1), 1);
    EXPECT_EQ(M().GetDuplexSubMode(), 1);
    // An unknown sub-mode is refused, and the one chosen before stays.
    EXPECT_EQ(M().SetDuplexSubMode(3), 0);
    EXPECT_EQ(M().GetDuplexSubMode(), 1);

    // Off, the sub-mode bit alone counts for nothing.
    M().SetDuplexSubMode(2);
    // Written directly so that the options keep mode 3 and sub-mode 2; only the side count says
    // that two-sided printing is off.
    block_.dmDuplex = 1;
    EXPECT_EQ(M().GetDuplexSubMode(), 0);
}

TEST_F(TwoSidedTest, SupportFollowsTheConfigurationFlags) {
    // Mode 0 is not a two-sided mode and counts as unsupported; mode 2 gives 0 because the header
    // does not announce it.
    EXPECT_EQ(M().IsDuplexModeSupported(0), 0);
    EXPECT_EQ(M().IsDuplexModeSupported(1), 1);
    EXPECT_EQ(M().IsDuplexModeSupported(2), 0);
    EXPECT_EQ(M().IsDuplexModeSupported(3), 1);
}

TEST_F(TwoSidedTest, PapersAndMediaTypesRefuseTheirFlaggedModes) {
    struct Case {
        // Used as a paper index and as a media-type index in the same row, although the two lists
        // have nothing to do with each other.
        int index;
        int mode;
        int paper;      // expected for paper index
        int mediaType;  // expected for media-type index, sub-mode 1
    };
    // Index 2 shows the two lists apart: the paper there refuses mode 1 and the media type mode 2.
    // Type 1 refuses mode 3 only because sub-mode 1 is on. Modes 0 and 7 are refused by neither,
    // so a 1 does not mean that the mode exists.
    const Case cases[] = {
        {0, 1, 1, 1}, {0, 2, 1, 1}, {0, 3, 1, 1}, {2, 1, 0, 1}, {2, 2, 1, 0}, {3, 1, 1, 1},
        {3, 2, 0, 1}, {3, 3, 0, 1}, {1, 1, 1, 0}, {1, 3, 1, 0}, {3, 0, 1, 1}, {2, 7, 1, 1},
    };
    M().SetDuplexMode(3);  // sub-mode 1
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " mode " << c.mode);
        EXPECT_EQ(M().IsDuplexModeAllowedForPaper(c.index, c.mode), c.paper);
        EXPECT_EQ(M().IsDuplexModeAllowedForMediaType(c.index, c.mode), c.mediaType);
    }
    // The other sub-mode turns the answers for mode 3 around: type 1 refuses only sub-mode 1 and
    // now allows it, while type 3 refuses sub-mode 2.
    M().SetDuplexSubMode(2);
    EXPECT_EQ(M().IsDuplexModeAllowedForMediaType(1, 3), 1);
    EXPECT_EQ(M().IsDuplexModeAllowedForMediaType(3, 3), 0);
    // Without a sub-mode mode 3 is not refused.
    block_.dmDuplex = 1;
    // With dmDuplex at 1 the current sub-mode is 0, and neither sub-mode refusal applies.
    EXPECT_EQ(M().IsDuplexModeAllowedForMediaType(3, 3), 1);
}

TEST_F(TwoSidedTest, SourcesRefuseTheirFlaggedModes) {
    M().SetDuplexMode(3);  // sub-mode 1
    EXPECT_EQ(M().IsDuplexModeAllowedForSource(kPlainDuplex, 3), 1);
    // A source of roll kind 0x40000 takes mode 3 only together with sub-mode 2; its other modes
    // are not affected.
    EXPECT_EQ(M().IsDuplexModeAllowedForSource(kRollKind, 3), 0);
    EXPECT_EQ(M().IsDuplexModeAllowedForSource(kRollKind, 1), 1);
    EXPECT_EQ(M().IsDuplexModeAllowedForSource(kRestricted, 1), 0);
    EXPECT_EQ(M().IsDuplexModeAllowedForSource(kRestricted, 2), 0);
    EXPECT_EQ(M().IsDuplexModeAllowedForSource(kRestricted, 3), 0);
    // Mode 0 is not refused even by the most restricted source, so one-sided printing remains
    // possible.
    EXPECT_EQ(M().IsDuplexModeAllowedForSource(kRestricted, 0), 1);
    M().SetDuplexSubMode(2);
    EXPECT_EQ(M().IsDuplexModeAllowedForSource(kRollKind, 3), 1);
    // This refusal of mode 3 comes from the source's own flag and holds in both sub-modes, unlike
    // that of the roll kind.
    EXPECT_EQ(M().IsDuplexModeAllowedForSource(kRestricted, 3), 0);
}

TEST_F(TwoSidedTest, DefaultMediaTypeOfEachSubMode) {
    EXPECT_EQ(M().GetDefaultMediaTypeForSubMode(1), 259);  // 258 refuses sub-mode 1
    EXPECT_EQ(M().GetDefaultMediaTypeForSubMode(2), 258);
    // For a sub-mode other than 1 and 2 the answer is 257, the first type in the list and one
    // without a default flag.
    EXPECT_EQ(M().GetDefaultMediaTypeForSubMode(0), 257);
    EXPECT_EQ(M().GetDefaultMediaTypeForSubMode(5), 257);
}

TEST_F(TwoSidedTest, FirstGroupOneItemOfTheMediaTypeGivesTheWordTwoBit) {
    // The result is a bit and not the word itself: word 0 gives 1 << 0 = 1, and word 2 gives 1 <<
    // 2 = 4.
    EXPECT_EQ(M().GetMediaTypeItemWord2Mask(257), 1);
    EXPECT_EQ(M().GetMediaTypeItemWord2Mask(258), 4);
    EXPECT_EQ(M().GetMediaTypeItemWord2Mask(259), 0);  // value 7; the later 3 does not count
    EXPECT_EQ(M().GetMediaTypeItemWord2Mask(260), 0);  // no item
}

TEST_F(TwoSidedTest, DuplexInfoCountsOnlyAsOne) {
    EXPECT_EQ(M().IsDuplexInfoSet(), 0);
    const int id = static_cast<int>(RegValueId::kDuplexInfo);
    // The value 2 follows 1 to show that the stored number is compared with 1 and not merely with
    // zero.
    for (std::uint32_t value : {1u, 2u, 0u}) {
        // A result of 0 means that the value was written; without that the check after it would
        // say nothing.
        ASSERT_EQ(M().SetRegistryValue(id, &value, sizeof value, 0), 0u);
        EXPECT_EQ(M().IsDuplexInfoSet(), value == 1 ? 1 : 0) << value;
    }
}

TEST_F(TwoSidedTest, StylesGoWithTheirSideCountAndCountOnlyWhenOn) {
    // Binding at the top goes with a dmDuplex of 2, binding at the right or left with 3, so a
    // style setter also switches two-sided printing on.
    M().SetDuplexStyleTop();
    EXPECT_EQ(block_.dmDuplex, 2);
    EXPECT_EQ(M().IsDuplexStyleTop(), 1);
    M().SetDuplexStyleRight();
    EXPECT_EQ(block_.dmDuplex, 3);
    EXPECT_EQ(M().IsDuplexStyleRight(), 1);
    EXPECT_EQ(M().GetBindingEdge(), 1);
    M().SetDuplexStyleLeft();
    EXPECT_EQ(block_.dmDuplex, 3);
    EXPECT_EQ(M().IsDuplexStyleLeft(), 1);

    // One-sided, with a style still stored: the question for a style answers 0, but GetBindingEdge
    // reports the stored value all the same. A caller that needs an active edge must check the
    // side count too.
    block_.dmDuplex = 1;
    block_.Private.DuplexStyle = 2;
    EXPECT_EQ(M().IsDuplexStyleTop(), 0);
    EXPECT_EQ(M().GetBindingEdge(), 2);

    block_.dmDuplex = 2;
    // Overwrites all options, so the booklet bit stands alone; a booklet counts neither as
    // standard nor as mode 2 or 3.
    block_.Private.DuplexOptions = Dx::kBooklet;
    EXPECT_EQ(M().IsDuplexBooklet(), 1);
    EXPECT_EQ(M().IsStandardDuplex(), 0);
    EXPECT_EQ(M().IsDuplexMode2Or3(), 0);
    // The mode 2 flag is added beside the booklet bit, and the question for mode 2 or 3 looks only
    // at the mode bits.
    M().SetDuplexMode2Flag(1);
    EXPECT_EQ(M().IsDuplexMode2Or3(), 1);
    // The option bits are still there, but with one-sided printing none of these questions answers
    // 1.
    block_.dmDuplex = 1;
    EXPECT_EQ(M().IsDuplexBooklet(), 0);
    EXPECT_EQ(M().IsStandardDuplex(), 0);
    EXPECT_EQ(M().IsDuplexMode2Or3(), 0);
}

TEST_F(TwoSidedTest, BookletBindsAtTheSideOfAnUprightPageAndStandardKeepsTheStyle) {
    // Starts from everything a booklet cannot keep: binding at the top, a wide gutter and two
    // pages per sheet.
    M().SetDuplexStyleTop();
    block_.Private.DuplexMargin = 200;
    block_.Private.MultiPage = 2;
    // Choosing a booklet resets the layout to one page, moves the binding from the top to the
    // left, and so changes dmDuplex from 2 to 3.
    M().SelectDuplexBooklet();
    EXPECT_EQ(M().IsDuplexBooklet(), 1);
    EXPECT_EQ(block_.Private.MultiPage, 1);
    EXPECT_EQ(M().IsDuplexStyleLeft(), 1);
    EXPECT_EQ(block_.dmDuplex, 3);
    EXPECT_EQ(block_.Private.DuplexMargin, 30);  // a booklet's minimum in 0.1 mm

    // Going back to standard does not bring the earlier top binding back; the left style set by
    // the booklet stays.
    M().SelectStandardDuplex();
    EXPECT_EQ(M().IsStandardDuplex(), 1);
    EXPECT_EQ(M().IsDuplexStyleLeft(), 1);
}

TEST_F(TwoSidedTest, NormalizingEndsOneSidedWithoutTwoSidedOptions) {
    M().SetDuplexMode(2);
    // Sets two page flags that belong to two-sided printing, so the cleanup has something to
    // remove beyond the options.
    block_.Private.PrivateFlags352 = Page::kPageFlag128 | Page::kPageRotation;
    M().NormalizeDuplexOptions();
    EXPECT_EQ(block_.dmDuplex, 1);
    EXPECT_EQ(Options() & Dx::kTwoSidedOptions, 0u);
    // SetDuplexMode(2) had turned collation on; it goes off again together with the two-sided
    // options.
    EXPECT_EQ(block_.dmCollate, 0);
    EXPECT_EQ(block_.Private.PrivateFlags352 & (Page::kPageFlag128 | Page::kPageRotation), 0u);
}

// ---- Gutter.

TEST_F(TwoSidedTest, GutterConversionsRoundAndStayInRange) {
    // Any style will do here, because a booklet does not look at the margin on the binding edge.
    M().SetDuplexStyleLeft();
    block_.Private.DuplexOptions |= Dx::kBooklet;  // a range of its own: 30..300, 12..118

    // The figures noted here include the 0.5 added for rounding: 300 / 2.54 is 118.11, with 0.5 it
    // is 118.61, and the fraction is dropped. The unit changes from 0.1 mm to 0.01 inch.
    M().ConvertGutterWidthToInch(300);  // 118.61
    EXPECT_EQ(M().IsGutterWidthInch(), 1);
    EXPECT_EQ(block_.Private.DuplexMargin, 118);
    // 118 x 2.54 is 299.72 and rounds to 300, so a gutter at the upper end survives the way to
    // inches and back.
    M().ConvertGutterWidthToMetric(118);  // 300.22
    EXPECT_EQ(M().IsGutterWidthMetric(), 1);
    EXPECT_EQ(block_.Private.DuplexMargin, 300);
    // 20 / 2.54 rounds to 8, which is raised to the lower limit of 12; the limits are those of the
    // new unit.
    M().ConvertGutterWidthToInch(20);  // 8.37, below the minimum
    EXPECT_EQ(block_.Private.DuplexMargin, 12);
}

TEST_F(TwoSidedTest, GutterRangeFollowsTheMarginOnTheBindingEdge) {
    enum Style { kLeft, kRight, kTop };
    struct Case {
        int outputPaper;
        Style style;
        int orientation;
        int multiPage;
        // Minimum, then maximum. The margin raises the minimum, and if it passes the normal
        // maximum, the maximum rises with it: 720 / 360 is 2 inches, or 508 in 0.1 mm, so 30 to
        // 300 becomes 508 to 508.
        std::uint16_t metric[2];
        std::uint16_t inch[2];
    };
    // Letter's margins, left, top, right, bottom: 720, 100, 200, 300 (1/360 inch), that is
    // 508, 71, 141, 212 in 0.1 mm; A4 has none.
    const Case cases[] = {
        {kA4Id, kLeft, 1, 1, {30, 300}, {12, 118}},
        {kLetterId, kLeft, 1, 1, {508, 508}, {200, 200}},
        {kLetterId, kRight, 1, 1, {141, 300}, {56, 118}},
        {kLetterId, kTop, 1, 1, {71, 300}, {28, 118}},
        {kLetterId, kLeft, 2, 1, {71, 300}, {28, 118}},    // turned: the top margin
        {kLetterId, kLeft, 1, 2, {71, 300}, {28, 118}},    // two pages turn the sheet
        {kLetterId, kLeft, 2, 2, {508, 508}, {200, 200}},  // and turn it back
        {kLetterId, kRight, 2, 1, {212, 300}, {83, 118}},
        {kLetterId, kTop, 2, 1, {141, 300}, {56, 118}},
    };
    // On a turned sheet the left style reads the top margin, the right style the bottom one and
    // the top style the right one. The bottom margin of 300 / 360 inch, for example, gives 212 in
    // 0.1 mm and 83 in 0.01 inch.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "paper " << c.outputPaper << " style " << c.style << " orientation "
                     << c.orientation << " pages " << c.multiPage);
        switch (c.style) {
            case kLeft:
                M().SetDuplexStyleLeft();
                break;
            case kRight:
                M().SetDuplexStyleRight();
                break;
            case kTop:
                M().SetDuplexStyleTop();
                break;
        }
        // The margins are taken from the output paper; dmPaperSize stays at A4 through all cases.
        block_.Private.OutputPaperSize = static_cast<std::uint16_t>(c.outputPaper);
        block_.dmOrientation = static_cast<std::int16_t>(c.orientation);
        block_.Private.MultiPage = static_cast<std::int16_t>(c.multiPage);
        std::uint16_t range[2] = {};
        // Assigns all options at once, so nothing left by a style setter or an earlier case has a
        // say in the range.
        block_.Private.DuplexOptions = Dx::kGutterMetric;
        M().GetGutterWidthRange(range);
        EXPECT_THAT(range, testing::ElementsAre(c.metric[0], c.metric[1]));
        // Without kGutterMetric the same settings are answered in 0.01 inch.
        block_.Private.DuplexOptions = 0;
        M().GetGutterWidthRange(range);
        EXPECT_THAT(range, testing::ElementsAre(c.inch[0], c.inch[1]));
    }
    // A booklet ignores the margins.
    M().SetDuplexStyleLeft();
    // The last case left letter turned and with one page per sheet, so without the booklet bit the
    // left style would give a minimum of 71 here.
    block_.Private.DuplexOptions = Dx::kGutterMetric | Dx::kBooklet;
    std::uint16_t range[2] = {};
    M().GetGutterWidthRange(range);
    EXPECT_THAT(range, testing::ElementsAre(30, 300));
}

// ---- Page and layout options.

TEST_F(TwoSidedTest, PosterSizesByLayout) {
    struct Case {
        int multiPage;
        int pages;
        int side;
    };
    // A negative layout -n is a poster of n + 1 pages per side, up to 4: -2 gives 3 x 3 = 9 pages.
    // Beyond that, and for positive layouts, both sizes are 0.
    const Case cases[] = {{-1, 4, 2}, {-2, 9, 3}, {-3, 16, 4}, {-4, 0, 0}, {1, 0, 0}, {3, 0, 0}};
    for (const Case& c : cases) {
        block_.Private.MultiPage = static_cast<std::int16_t>(c.multiPage);
        EXPECT_EQ(M().GetPosterPageCount(), c.pages) << c.multiPage;
        EXPECT_EQ(M().GetPosterPagesPerSide(), c.side) << c.multiPage;
        // Only the sign is looked at, so -4 still counts as a poster layout although it has no
        // page count.
        EXPECT_EQ(M().IsPosterLayout(), c.multiPage < 0 ? 1 : 0) << c.multiPage;
    }
    // None of the sources in this model is marked as allowing posters.
    EXPECT_EQ(M().IsPosterAllowedOnAnySource(), 0);
}

TEST_F(TwoSidedTest, LayoutsAreForbiddenBySourceOrPaperAttribute) {
    struct Case {
        int source;
        int paperIndex;
        int outputPaper;
        int exempt;
        int forbidden;
    };
    // The paper attribute forbids layouts through either the chosen paper or the output paper. The
    // exemption only lifts the ban of the source, as the last case shows: the source is exempt,
    // yet the paper still forbids.
    const Case cases[] = {
        {kPlainDuplex, kA4, kA4Id, 0, 0},         {kExempt, kA4, kA4Id, 1, 0},
        {kBorderlessNoLay, kA4, kA4Id, 0, 1},     {kPlainDuplex, kAttribute2, kA4Id, 0, 1},
        {kPlainDuplex, kA4, kAttribute2Id, 0, 1}, {kExempt, kAttribute2, kA4Id, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "source " << c.source << " paper " << c.paperIndex
                                        << " output " << c.outputPaper);
        block_.Private.SourceIndex = static_cast<std::int16_t>(c.source);
        // The source ids run from 7 in index order, so this is the id of the source whose index
        // was just stored.
        block_.dmDefaultSource = static_cast<std::int16_t>(7 + c.source);
        block_.Private.PaperIndex = static_cast<std::int16_t>(c.paperIndex);
        block_.Private.OutputPaperSize = static_cast<std::uint16_t>(c.outputPaper);
        EXPECT_EQ(M().IsSourceLayoutExempt(), c.exempt);
        EXPECT_EQ(M().IsMultiPageForbidden(), c.forbidden);
    }
}

TEST_F(TwoSidedTest, EnforcingTheRestrictionKeepsPostersOnAnExemptSource) {
    block_.Private.SourceIndex = kExempt;
    block_.dmDefaultSource = 11;
    // A poster of 3 x 3 pages, which may stay together with its border on this source.
    block_.Private.MultiPage = -2;
    block_.Private.PrivateFlags352 = Page::kPageBorder;
    M().EnforceMultiPageRestriction();
    EXPECT_EQ(block_.Private.MultiPage, -2);
    EXPECT_EQ(M().IsPageBorderOn(), 1);

    // Three pages on a sheet are not a poster, so the layout goes back to one page and the border
    // goes with it, although IsMultiPageForbidden answers 0 for this source.
    block_.Private.MultiPage = 3;
    M().EnforceMultiPageRestriction();
    EXPECT_EQ(block_.Private.MultiPage, 1);
    EXPECT_EQ(M().IsPageBorderOn(), 0);
}

TEST_F(TwoSidedTest, PhysicalPageInOrientation) {
    struct Case {
        std::int32_t width;
        std::int32_t length;
        // Entries 0 and 2 come off the width, entries 1 and 3 off the length.
        std::int32_t margins[4];
        int orientation;
        int expected;
    };
    // A square page counts as upright and so fits orientation 1 but not 2. In the case with
    // margins of 60 the length shrinks from 200 to 80, less than the width of 100, and the page
    // fits orientation 2.
    const Case cases[] = {
        {100, 200, {0, 0, 0, 0}, 1, 1},     {100, 200, {0, 0, 0, 0}, 2, 0},
        {200, 100, {0, 0, 0, 0}, 2, 1},     {200, 100, {0, 0, 0, 0}, 1, 0},
        {150, 150, {0, 0, 0, 0}, 1, 1},     {150, 150, {0, 0, 0, 0}, 2, 0},
        {100, 200, {0, 60, 0, 60}, 2, 1},    // the printable area decides: 100 x 80
        {100, 200, {10, 40, 10, 40}, 2, 0},  // 80 x 120
    };
    for (const Case& c : cases) {
        block_.Private.PhysicalPageWidth = c.width;
        block_.Private.PhysicalPageLength = c.length;
        for (int i = 0; i < 4; ++i)
            block_.Private.PhysicalPageMargins[i] = c.margins[i];
        block_.dmOrientation = static_cast<std::int16_t>(c.orientation);
        EXPECT_EQ(M().IsPhysicalPageInOrientation(), c.expected)
            << c.width << " x " << c.length << " orientation " << c.orientation;
    }
}

TEST_F(TwoSidedTest, PaperTallerThanWideFallsBackOnThePaperSize) {
    // Equal sides count as taller than wide, so the first question gives 1.
    block_.dmPaperWidth = 2100;
    block_.dmPaperLength = 2100;
    EXPECT_EQ(M().IsPaperTallerThanWide(), 1);
    block_.dmPaperLength = 2000;
    EXPECT_EQ(M().IsPaperTallerThanWide(), 0);
    // A length of 0 means that the block has no usable size of its own, even though the width is
    // still filled in.
    block_.dmPaperLength = 0;  // A4 from the paper list, portrait
    EXPECT_EQ(M().IsPaperTallerThanWide(), 1);
}

TEST_F(TwoSidedTest, PageFlagsAndTheWatermark) {
    struct Case {
        std::uint32_t flags;
        int rotated180;
    };
    // Each of the two flags turns the page by 180 degrees, so both together cancel out.
    const Case cases[] = {{0, 0},
                          {Page::kPageRotation, 1},
                          {Page::kOutputPaperFlag8000, 1},
                          {Page::kPageRotation | Page::kOutputPaperFlag8000, 0}};
    for (const Case& c : cases) {
        block_.Private.PrivateFlags352 = c.flags;
        EXPECT_EQ(M().IsPageRotated180(), c.rotated180) << c.flags;
    }
    block_.Private.PrivateFlags352 = 0;
    EXPECT_EQ(M().SetPageRotationFlag(1), 1);
    EXPECT_EQ(M().IsPageRotationSet(), 1);

    // Only the low 16 bits are kept, so 0x12345 is stored as 0x2345 and still counts as on.
    M().SetWatermarkEnabled(0x12345);
    EXPECT_EQ(block_.Private.WatermarkFlags, 0x2345u);
    EXPECT_EQ(M().IsWatermarkEnabled(), 1);
    // Nonzero, but nothing is left in the low 16 bits, so the watermark ends up off.
    M().SetWatermarkEnabled(0x10000);
    EXPECT_EQ(M().IsWatermarkEnabled(), 0);

    block_.dmCollate = 1;
    EXPECT_EQ(M().IsCollateOn(), 1);
}

TEST_F(TwoSidedTest, FlagSettersTouchOnlyTheirBit) {
    // The setter under test belongs to the settings model, while the pair that reads and writes
    // the whole flag word comes from its base class; bit is the one the setter may change.
    struct Case {
        void (CSettingsModel::*setter)(int);
        int (CDevModeAccessor::*get)() const;
        void (CDevModeAccessor::*set)(int);
        std::uint32_t bit;
    };
    using A = CDevModeAccessor;
    // Several setters share a flag word, so a mistaken bit in one of them would disturb a
    // neighbor's option.
    const Case cases[] = {
        {&CSettingsModel::SetPageBorder, &A::GetPrivateFlags352, &A::SetPrivateFlags352,
         Page::kPageBorder},
        {&CSettingsModel::SetAuxFlag32, &A::GetPrivateFlags332, &A::SetPrivateFlags332,
         devmode::PrivateFlags332::kAuxiliary},
        {&CSettingsModel::SetRollLayoutFlag1, &A::GetPrivateFlags368, &A::SetPrivateFlags368, 0x1},
        {&CSettingsModel::SetRollLayoutFlag2, &A::GetPrivateFlags368, &A::SetPrivateFlags368, 0x2},
        {&CSettingsModel::SetRollLayoutFlag8, &A::GetPrivateFlags368, &A::SetPrivateFlags368, 0x8},
        {&CSettingsModel::SetRollFlag2, &A::GetPrivateFlags364, &A::SetPrivateFlags364, 0x2},
        {&CSettingsModel::SetRollFlag4, &A::GetPrivateFlags364, &A::SetPrivateFlags364, 0x4},
        {&CSettingsModel::SetRollFlag32, &A::GetPrivateFlags364, &A::SetPrivateFlags364, 0x20},
        {&CSettingsModel::SetRollFlag64, &A::GetPrivateFlags364, &A::SetPrivateFlags364, 0x40},
    };
    // Stands for the rest of the word and must not be a bit from the table; it has to survive both
    // switching on and switching off.
    constexpr std::uint32_t kOther = 0x80000000u;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        (M().*c.set)(static_cast<int>(kOther));
        (M().*c.setter)(1);
        EXPECT_EQ(static_cast<std::uint32_t>((M().*c.get)()), kOther | c.bit);
        (M().*c.setter)(0);
        EXPECT_EQ(static_cast<std::uint32_t>((M().*c.get)()), kOther);
    }
    // Flag 32 is left out between its neighbors 16 and 128, so each question must look at its own
    // bit.
    block_.Private.PrivateFlags352 = Page::kPageFlag16 | Page::kPageFlag128;
    block_.Private.PrivateFlags356 = devmode::PrivateFlags356::kPrintFlag256;
    EXPECT_EQ(M().IsPageFlag16Set(), 1);
    EXPECT_EQ(M().IsPageFlag32Set(), 0);
    EXPECT_EQ(M().IsPageFlag128Set(), 1);
    EXPECT_EQ(M().IsPrintFlag256Set(), 1);
}

TEST_F(TwoSidedTest, RollOptionIsEnabledWhileItsOffBitIsClear) {
    const std::uint32_t options = Roll::kRollFlag32 | Roll::kRollFlag64;
    // Two other options are on beforehand to show when a call clears them.
    block_.Private.PrivateFlags364 = options;
    M().SetRollFlag256Enabled(1);  // already enabled
    EXPECT_EQ(block_.Private.PrivateFlags364, options);

    // The option is stored in reverse: disabling sets kRollOptionOff. Since this is a real change,
    // the two other options are cleared as well.
    M().SetRollFlag256Enabled(0);
    EXPECT_EQ(block_.Private.PrivateFlags364, Roll::kRollOptionOff);

    // Puts the options back directly, so the next call, which changes nothing, can be seen to
    // leave them alone.
    block_.Private.PrivateFlags364 |= options;
    M().SetRollFlag256Enabled(0);  // already disabled
    EXPECT_EQ(block_.Private.PrivateFlags364, Roll::kRollOptionOff | options);

    // Enabling again is a change too: it removes the off bit and clears the two options with it,
    // which leaves the word at 0.
    M().SetRollFlag256Enabled(1);
    EXPECT_EQ(block_.Private.PrivateFlags364, 0u);
}

}  // namespace
