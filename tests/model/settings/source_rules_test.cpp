// The paper-source rules of the settings model, over small models built for the case and over
// the sample driver's large-format and desk printers.
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "foundation/config/cfg_dat_fixture.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "platform/simulated/simulation.h"
#include "sample/builder/cfg_builder.h"
#include "sample/simulated/install_simulated.h"

namespace {

using namespace cfg;
namespace f8 = SourceFlags8;
namespace f12 = SourceFlags12;

// Gives the plain and the scaled availability bit of one source index, so that a record with this
// mask goes through that source with scaling on or off.
std::uint32_t Both(int source) { return SourceBit(source) | ScaledSourceBit(source); }

// A model of the given sources, one paper on every source and the custom size on none.
sample::CfgModel ModelOf(std::vector<PaperSourceRecord> sources, std::uint32_t flags28 = 0) {
    // Starts from an empty model and fills in just enough for the settings model to open; what a
    // case is about comes in through sources and flags28.
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.header.Flags28 = flags28;
    model.sources = std::move(sources);
    // The custom size, id 256, has to stay last and at index 1: the tests below reach it as
    // papers[1] and remove it with pop_back. Paper 9 has all 32 mask bits set, so the choice of
    // source does not exclude it.
    model.papers = {sample::Paper(9, 2976, 4209, 0xFFFFFFFFu), sample::Paper(256, 1, 1, 0)};
    model.mediaTypes = {sample::MediaType(257, 1, 0xFFFFFFFFu)};
    // The media entry is tied to the media type above by the id 257, so the two must change
    // together.
    model.media = {sample::Media(1, 257, 0xFFFFFFFFu, MediaColorModes::kMode1)};
    return model;
}

// The second argument of sample::Source is the same for all sources made here, so within a test
// they differ only in id and in the two flag words.
PaperSourceRecord Src(std::int16_t id, std::uint32_t flags8 = 0, std::uint32_t flags12 = 0) {
    return sample::Source(id, 1, flags8, flags12);
}

// Each test describes a printer as a CfgModel, and Start turns it into a simulated configuration
// file and opens a settings model on it. The model works on devMode_ through a pointer, so
// devMode_ is declared first and is destroyed last.
class SourceRulesTest : public CfgDatTest {
  protected:
    // The model is released before the base fixture takes down the surroundings it was opened in.
    void TearDown() override {
        model_.reset();
        CfgDatTest::TearDown();
    }
    // The file is put in place before the constructor runs, because the model reads its printer
    // description from it. The returned reference is good until model_ is reset or Start is called
    // again.
    CSettingsModel& Start(const sample::CfgModel& model) {
        PutCfgFile(0, sample::BuildCfgImage(model));
        // The assignment builds the new model before it destroys the old one. Tests that open a
        // second model therefore reset model_ first.
        model_ = std::make_unique<CSettingsModel>(&devMode_, kPrinter, kModel);
        return *model_;
    }
    DriverDevMode devMode_{};
    std::unique_ptr<CSettingsModel> model_;
};

TEST_F(SourceRulesTest, CurrentSourceIsTheFirstWithTheDefaultSourceId) {
    CSettingsModel& model = Start(ModelOf({Src(7), Src(4), Src(4), Src(270)}));
    struct Case {
        int defaultSource;
        int index;
    };
    // Id 4 stands at indexes 1 and 2, and the first one counts. No source has id 99, and the
    // answer is then index 0, which cannot be told from a real match on the first source.
    const Case cases[] = {{7, 0}, {4, 1}, {270, 3}, {99, 0}};
    for (const Case& c : cases) {
        model.SetDefaultSource(c.defaultSource);
        EXPECT_EQ(model.GetCurrentSourceIndex(), c.index) << c.defaultSource;
        EXPECT_EQ(model.FindCurrentSourceIndex(), c.index) << c.defaultSource;
    }
}

using Capability = int (CSettingsModel::*)(int);
// Pairs a capability test with the single bit it reads. That bit lies in one of the two flag
// words, and the other word is 0 in the row.
struct CapabilityBit {
    Capability test;
    std::uint32_t flags8;
    std::uint32_t flags12;
};
// The number in a method's name is the bit position: bits 0 to 6 are read from the second flag
// word, bits 14 to 22 from the first. Bit 14, for example, is 1 << 14 = 0x4000.
const CapabilityBit kCapabilities[] = {
    {&CSettingsModel::SourceHasCapabilityBit0, 0, 0x1},
    {&CSettingsModel::SourceHasCapabilityBit1, 0, 0x2},
    {&CSettingsModel::SourceHasCapabilityBit2, 0, 0x4},
    {&CSettingsModel::SourceHasCapabilityBit3, 0, 0x8},
    {&CSettingsModel::SourceHasCapabilityBit4, 0, 0x10},
    {&CSettingsModel::SourceHasCapabilityBit6, 0, 0x40},
    {&CSettingsModel::SourceHasCapabilityBit14, 0x4000, 0},
    {&CSettingsModel::SourceHasCapabilityBit18, 0x40000, 0},
    {&CSettingsModel::SourceHasCapabilityBit22, 0x400000, 0},
};
// Taken from the table, so a new row extends the sources and both loops of the next test by
// itself.
constexpr int kCapabilityCount = static_cast<int>(std::size(kCapabilities));

TEST_F(SourceRulesTest, EachCapabilityTestReadsItsOwnBit) {
    // Source k (id 100 + k) has only the bit of test k; the last source repeats the first id.
    std::vector<PaperSourceRecord> sources;
    for (int k = 0; k < kCapabilityCount; ++k) {
        sources.push_back(Src(static_cast<std::int16_t>(100 + k), kCapabilities[k].flags8,
                              kCapabilities[k].flags12));
    }
    // This duplicate has all bits set. If the lookup went on past the first source of id 100,
    // tests 1 to 8 would give 1 for that id instead of 0.
    sources.push_back(Src(100, 0xFFFFFFFFu, 0xFFFFFFFFu));
    CSettingsModel& model = Start(ModelOf(sources));
    // The current id is answered from the stored position and not by a lookup, which would hide
    // what is tested here. The ids in use are 100 to 108, so 7 stays clear of them.
    model.SetDefaultSource(7);  // none of them is the current source
    for (int j = 0; j < kCapabilityCount; ++j) {
        const Capability test = kCapabilities[j].test;
        // The expected answers form a diagonal: test 2 gives 1 for id 102 and 0 for the eight
        // other ids.
        for (int k = 0; k < kCapabilityCount; ++k)
            EXPECT_EQ((model.*test)(100 + k), j == k ? 1 : 0) << "test " << j << " source " << k;
        // An id that no source has gives 0 in each test.
        EXPECT_EQ((model.*test)(99), 0) << j;
    }
}

// A question about the id in dmDefaultSource is answered from the record at the stored source
// index, even if that record has another id. Other ids are looked up in the source list.
TEST_F(SourceRulesTest, CapabilityOfTheCurrentSourceIsReadAtItsStoredPosition) {
    CSettingsModel& model =
        Start(ModelOf({Src(10, 0xFFFFFFFFu, 0xFFFFFFFFu), Src(11), Src(12, 0, f12::kKind10)}));
    // dmDefaultSource names source 0, the stored position is source 1.
    model.SetDefaultSource(10);
    // Position 1 holds source 11, which has no flags. All capabilities of id 10 therefore read 0,
    // although the record with id 10 has every bit set.
    model.SetSourceIndex(1);
    for (const CapabilityBit& capability : kCapabilities)
        EXPECT_EQ((model.*capability.test)(10), 0);
    EXPECT_EQ(model.SourceHasCapabilityBit4(12), 1);  // another id: its own record
    // Position 2 holds source 12 with kKind10 as its only flag, so the unchanged id 10 now has bit
    // 4 but not bit 0.
    model.SetSourceIndex(2);
    EXPECT_EQ(model.SourceHasCapabilityBit4(10), 1);
    EXPECT_EQ(model.SourceHasCapabilityBit0(10), 0);
    model.SetDefaultSource(99);  // no source has the current id: still the stored position
    EXPECT_EQ(model.SourceHasCapabilityBit4(99), 1);
}

// The rules are tried in a fixed order, and the first one that applies settles the answer, also
// when the answer is 0. A bit shared further down the order then no longer helps.
TEST_F(SourceRulesTest, SameKindTakesTheFirstRuleThatApplies) {
    // The ids equal the indexes, so a pair in the cases below names the same two sources either
    // way.
    CSettingsModel& model = Start(ModelOf({
        Src(0, 0, f12::kKind80),                               // 0
        Src(1, 0, f12::kKind80),                               // 1
        Src(2, 0, f12::kKind40 | f12::kKind10),                // 2
        Src(3, 0, f12::kKind40),                               // 3
        Src(4, 0, f12::kKind10 | f12::kKind1),                 // 4
        Src(5, 0, f12::kKind10 | f12::kKind40 | f12::kKind1),  // 5
        Src(6, 0, f12::kKind10),                               // 6
        Src(7, f8::kRollFeed),                                 // 7
        Src(8, f8::kRollFeed | f8::kRollOptions),              // 8
        Src(9, 0, f12::kKind1),                                // 9
        Src(10, 0, f12::kKind1),                               // 10
        Src(11, 0, f12::kKind4),                               // 11
        Src(12, 0, f12::kKind4 | f12::kKind2),                 // 12
        Src(13, 0, f12::kKind2),                               // 13
    }));
    struct Case {
        int a;
        int b;
        int same;
    };
    // Being of the same kind does not carry over from pair to pair: 11 and 12 share kKind4, 12 and
    // 13 share kKind2, but 11 and 13 share nothing and give 0.
    const Case cases[] = {
        {0, 1, 1},  {2, 3, 1}, {5, 2, 1},  // both have 0x40
        {4, 5, 0},  // both 0x10, one also 0x40: 0, and both having bit 1 is not looked at
        {4, 6, 1},  {7, 8, 1},  // two roll feeds without the roll configuration
        {9, 10, 1}, {9, 7, 0}, {11, 12, 1}, {12, 13, 1}, {11, 13, 0}, {0, 9, 0},
    };
    // Each pair is asked in both orders, since the answer must not depend on which source comes
    // first.
    for (const Case& c : cases) {
        EXPECT_EQ(model.AreSourcesSameKind(c.a, c.b), c.same) << c.a << " " << c.b;
        EXPECT_EQ(model.AreSourcesSameKind(c.b, c.a), c.same) << c.b << " " << c.a;
    }
}

TEST_F(SourceRulesTest, RollFeedsAreTheSameKindInTheRollConfigurationByOptionsOrBit8) {
    // With kRollConfiguration in the header, two roll feeds are no longer alike just for being
    // roll feeds. They must both have kRollOptions or both have kKind8.
    CSettingsModel& model = Start(ModelOf(
        {
            Src(0, f8::kRollFeed | f8::kRollOptions, f12::kKind1),  // 0
            Src(1, f8::kRollFeed | f8::kRollOptions),               // 1
            Src(2, f8::kRollFeed, f12::kKind8),                     // 2
            Src(3, f8::kRollFeed, f12::kKind8),                     // 3
            Src(4, f8::kRollFeed, f12::kKind1),                     // 4
        },
        DatFlags28::kRollConfiguration));
    EXPECT_EQ(model.AreSourcesSameKind(0, 1), 1);
    EXPECT_EQ(model.AreSourcesSameKind(2, 3), 1);
    // One source has the roll options and the other has bit 8, so they have no mark in common.
    EXPECT_EQ(model.AreSourcesSameKind(0, 2), 0);
    EXPECT_EQ(model.AreSourcesSameKind(0, 4), 0);  // the roll rule decides before bit 1
}

TEST_F(SourceRulesTest, RollKindsOfASourceById) {
    // Source 4 has the 0x40000 bit without being a roll feed, which separates the tests that need
    // kRollFeed from those that look at the bit alone.
    const std::vector<PaperSourceRecord> sources = {
        Src(1, f8::kRollFeed),
        Src(2, f8::kRollFeed | f8::kRollKind40000),
        Src(3, f8::kBorderless),
        Src(4, f8::kRollKind40000),
        Src(1, f8::kRollFeed | f8::kRollKind40000),  // never looked at
    };
    for (const bool roll : {false, true}) {
        // Each round needs a configuration file with other header flags. The simulation is
        // emptied, and the printer has to be set up again before Start.
        platform::sim::Reset();
        SetUpPrinter();
        CSettingsModel& model = Start(ModelOf(sources, roll ? DatFlags28::kRollConfiguration : 0));
        struct Case {
            int id;
            int with40000;
            int without40000;
            int extendedForModel;
        };
        // The borderless source 3 is extended in both rounds, while sources 2 and 4, with the
        // 0x40000 bit, are extended only under the roll configuration. Source 1 never is, and id 9
        // does not exist.
        const Case cases[] = {
            {1, 0, 1, 0}, {2, 1, 0, roll ? 1 : 0}, {3, 0, 0, 1}, {4, 0, 0, roll ? 1 : 0},
            {9, 0, 0, 0},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(model.IsRollSourceWith40000(c.id), c.with40000) << c.id;
            EXPECT_EQ(model.IsRollSourceWithout40000(c.id), c.without40000) << c.id;
            EXPECT_EQ(model.IsRollSourceOfEitherKind(c.id), c.with40000 | c.without40000);
            EXPECT_EQ(model.IsExtendedRollSourceForModel(c.id), c.extendedForModel)
                << roll << " " << c.id;
        }
        // Asked by index, the answer is the same in both rounds, and the record at that index is
        // read directly. Index 4 gives 1, although its id 1 leads to index 0 in the questions by
        // id.
        const int extendedIndex[] = {0, 1, 1, 1, 1};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(model.IsExtendedRollSourceIndex(i), extendedIndex[i]) << i;
        // The model has to be gone before the next round resets the simulation beneath it.
        model_.reset();
    }
}

// Three printers separate the two conditions: a source of id 4 without the header flag, neither of
// them, and the header flag without a source of id 4.
TEST_F(SourceRulesTest, ManualFeedByTheModelFlagOrASourceOfId4) {
    CSettingsModel& model = Start(ModelOf({Src(7), Src(4)}));
    EXPECT_EQ(model.HasManualFeedSource(), 1);
    model_.reset();

    platform::sim::Reset();
    SetUpPrinter();
    // Neither condition holds here; the printer has more than one source, but that alone is not
    // enough.
    EXPECT_EQ(Start(ModelOf({Src(7), Src(5)})).HasManualFeedSource(), 0);
    model_.reset();

    platform::sim::Reset();
    SetUpPrinter();
    EXPECT_EQ(Start(ModelOf({Src(7)}, DatFlags28::kManualFeed)).HasManualFeedSource(), 1);
}

TEST_F(SourceRulesTest, CustomPaperThroughASourceTestsItsAvailabilityBit) {
    sample::CfgModel description =
        ModelOf({Src(7), Src(270, f8::kNoScaling), Src(9), Src(7, f8::kNoScaling)});
    // The mask holds the scaled bit of source 0 and the plain bit of source 1 and nothing else, so
    // each answer below shows which bit was read.
    description.papers[1].Flags16 = sample::Mask32(ScaledSourceBit(0) | SourceBit(1));
    CSettingsModel& model = Start(description);
    auto scaling = [&](int on) { model.SetScalingModeBits(devmode::ScalingMode::kScaling, on); };
    model.SetDefaultSource(7);
    model.SetSourceIndex(0);

    // With scaling off, the plain bit of source 0 is asked for, and the mask lacks it; switching
    // scaling on moves the question to the scaled bit, which is there.
    scaling(0);
    EXPECT_EQ(model.IsCustomPaperAvailableForSource(7), 0);
    scaling(1);
    EXPECT_EQ(model.IsCustomPaperAvailableForSource(7), 1);
    EXPECT_EQ(model.IsCustomPaperAvailableForSource(270), 1);  // no scaled bit: the plain one
    EXPECT_EQ(model.IsCustomPaperAvailableForSource(9), 0);
    EXPECT_EQ(model.IsCustomPaperAvailableForSource(99), 0);
    // The current source's bit comes from its stored position.
    model.SetSourceIndex(1);
    // Id 7 is still the current one, but position 1 is now read. That source has kNoScaling, so
    // its plain bit decides even with scaling on, and the mask has it.
    EXPECT_EQ(model.IsCustomPaperAvailableForSource(7), 1);
    model.SetSourceIndex(2);
    EXPECT_EQ(model.IsCustomPaperAvailableForSource(7), 0);
}

TEST_F(SourceRulesTest, CustomPaperIsNotAvailableWithoutACustomPaper) {
    sample::CfgModel description = ModelOf({Src(7)});
    // Removes paper 256, the last in the list, so the model has no custom size to ask about.
    description.papers.pop_back();
    CSettingsModel& model = Start(description);
    model.SetDefaultSource(7);
    EXPECT_EQ(model.IsCustomPaperAvailableForSource(7), 0);
}

TEST_F(SourceRulesTest, SourceCodesAndTheCurrentItemsCompatibility) {
    // Sources 0x103, 0x101, 0x100 and 7; the current item goes only through 0x101.
    sample::CfgModel description = ModelOf({Src(0x103), Src(0x101), Src(0x100), Src(7)});
    // The item goes into group 1 with both bits of index 1, the position of source 0x101 in the
    // list above.
    description.itemGroups[1].push_back(sample::Item(1, 257, 1, 1, Both(1)));
    CSettingsModel& model = Start(description);
    // These three settings together make the item above the current one; the compatibility answers
    // below depend on it.
    model.SetPrivateWord224(1);
    model.SetPrivateDword232(257);
    model.SetColorMode(1);

    // Codes 7 and 256 are translated although the model has sources with exactly these ids, 7 and
    // 0x100. The other codes tried come back unchanged.
    EXPECT_EQ(model.MapSourceCode(7), 0x103);
    EXPECT_EQ(model.MapSourceCode(256), 0x101);
    EXPECT_EQ(model.MapSourceCode(5), 5);
    EXPECT_EQ(model.MapSourceCode(0x103), 0x103);

    // The item does not go through 0x103 or 0x100, and each gives a code of its own, 4 and 2. A
    // result of 0 does not prove that the item fits: source 7 gives 0 although the item does not
    // go through it either.
    EXPECT_EQ(model.CheckSourceCompatibility(0x103), 4);
    EXPECT_EQ(model.CheckSourceCompatibility(0x101), 0);
    EXPECT_EQ(model.CheckSourceCompatibility(0x100), 2);
    EXPECT_EQ(model.CheckSourceCompatibility(7), 0);
    EXPECT_EQ(model.CheckSourceCompatibility(999), 0);
}

// ---- The sample printers.

class SamplePrinterTest : public SimulatedMachine {
  protected:
    // The sample printers are installed into the simulated machine after the base has prepared it;
    // Open relies on them being there.
    void SetUp() override {
        SimulatedMachine::SetUp();
        sample::InstallIntoSimulation();
    }
    void TearDown() override {
        model_.reset();
        SimulatedMachine::TearDown();
    }
    // Both names have to belong to an installed sample printer. A second call replaces the model
    // and ends the earlier reference.
    CSettingsModel& Open(const char* printer, const char* model) {
        model_ = std::make_unique<CSettingsModel>(&devMode_, printer, model);
        return *model_;
    }
    DriverDevMode devMode_{};
    std::unique_ptr<CSettingsModel> model_;
};

TEST_F(SamplePrinterTest, CounterpartIsTheFirstSourceOfTheSameKindInTheOtherRollGroup) {
    // Sources: 0 roll (530), 1 borderless roll (257), 2 manual feed (4), 3 poster board (259).
    CSettingsModel& model = Open("MV Large 9000 Plotter", "MV Large 9000");
    struct Case {
        int defaultSource;
        int counterpart;
    };
    // Sources 530 and 257 lead to each other, at indexes 1 and 0. Manual feed and poster board
    // have no counterpart and give their own indexes, 2 and 3.
    const Case cases[] = {{530, 1}, {257, 0}, {4, 2}, {259, 3}};
    for (const Case& c : cases) {
        model.SetDefaultSource(c.defaultSource);
        EXPECT_EQ(model.FindCounterpartSource(), c.counterpart) << c.defaultSource;
    }
    EXPECT_EQ(model.HasManualFeedSource(), 1);
}

// One id with its partner under both kinds of printer; the two tests below each read one of the
// columns.
struct PairedCase {
    int id;
    int withRollConfiguration;
    int without;
};
// Rows up to id 51 swap in the same way on both printers. The roll configuration pairs 0 with 10,
// 1 with 41 and 33 with 34; without it 0 pairs with 12, and the rest of these stay as they are. In
// either column, mapping twice leads back to the first id.
const PairedCase kPairedIds[] = {
    {2, 4, 4},    {4, 2, 2},    {35, 37, 37}, {36, 38, 38}, {37, 35, 35}, {38, 36, 36},
    {42, 43, 43}, {43, 42, 42}, {46, 47, 47}, {47, 46, 46}, {48, 49, 49}, {49, 48, 48},
    {50, 51, 51}, {51, 50, 50}, {0, 10, 12},  {10, 0, 10},  {12, 12, 0},  {1, 41, 1},
    {41, 1, 41},  {33, 34, 33}, {34, 33, 34}, {7, 7, 7},    {44, 44, 44}, {259, 259, 259},
};

TEST_F(SamplePrinterTest, PairedIdsOfTheLargeFormatPrinterWithTheRollConfiguration) {
    CSettingsModel& model = Open("MV Large 9000 Plotter", "MV Large 9000");
    for (const PairedCase& c : kPairedIds)
        EXPECT_EQ(model.MapToPairedId(c.id), c.withRollConfiguration) << c.id;
}

TEST_F(SamplePrinterTest, PairedIdsOfTheDeskPrinterWithoutTheRollConfiguration) {
    CSettingsModel& model = Open("MV Desk 100 Office", "MV Desk 100");
    for (const PairedCase& c : kPairedIds)
        EXPECT_EQ(model.MapToPairedId(c.id), c.without) << c.id;
}

}  // namespace
