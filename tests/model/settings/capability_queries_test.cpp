// The capability and list queries of the settings model, each over the smallest configuration
// that shows its rules, installed as the desk printer's configuration file.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "foundation/simulated_machine.h"
#include "model/settings/settings_model.h"
#include "platform/simulated/simulation.h"
#include "sample/builder/cfg_builder.h"
#include "sample/simulated/install_simulated.h"

namespace {

using namespace cfg;
using sample::CfgModel;
namespace sim = platform::sim;

constexpr char kDeskPrinter[] = "MV Desk 100 Office";
constexpr char kDeskModel[] = "MV Desk 100";

// Bits 0, 2, 4 and so on up to 14 are set and the odd bits are clear, so a record with this mask
// is on offer at each source that a test here puts in its configuration.
constexpr std::uint32_t kAllSources = 0x5555;  // the plain bit of sources 0 to 7

// A model that loads: one ink set and one margin record; the test adds what it needs.
CfgModel BaseModel() {
    // A test that needs sources, papers or media types assigns them itself, so what a query
    // returns can be traced to records in the test's own body.
    CfgModel model;
    model.header.InkConfig = sample::InkConfig(4, 4, false);
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.margins.push_back(sample::Margins(42, 42, 42, 42));
    return model;
}

// Builds an item on media type 300, which is why the test that uses it sets PrivateDword232 to
// 300. Word18 is derived as word16 + 1, so one number identifies the item in both results: an item
// made with 30 must come back as 30 and 31, and a pair mixed from two items would not fit.
cfg::CfgItemRecord QualityItem(std::int16_t id, std::int16_t mediaId, std::int16_t colorMode,
                               std::int16_t word124, std::int16_t level, std::uint16_t word16) {
    cfg::CfgItemRecord item = sample::Item(id, 300, mediaId, colorMode, kAllSources);
    item.Word124 = word124;
    item.Word2 = level;
    item.Word16 = word16;
    item.Word18 = static_cast<std::uint16_t>(word16 + 1);
    return item;
}

// The model works directly on block_, so a test opens a model once, then writes fields of block_
// and asks again; the queries answer for the block as it is at the time of the call.
// SetDefaultSettings is not called here, so fields the test leaves alone keep the values from
// Open.
class CapabilityQueriesTest : public SimulatedMachine {
  protected:
    void TearDown() override {
        // The model goes first, so that its destructor runs while the base fixture is still set
        // up.
        model_.reset();
        SimulatedMachine::TearDown();
    }

    // A fresh machine whose desk printer has this configuration, and a model over a zero block.
    CSettingsModel& Open(const CfgModel& description) {
        // A test may call Open several times, as the layout options test does in its loop. The
        // previous model has to be destroyed before the machine it was opened on is reset.
        model_.reset();
        sim::Reset();
        sample::InstallIntoSimulation();
        // Written after the sample is installed and before the model is constructed: the model
        // must find this description at the path, and a later install could put another file
        // there.
        sim::PutFile("C:\\WINDOWS\\system32\\MVDESK10.cfg", sample::BuildCfgImage(description));
        // The block is cleared so that nothing from an earlier Open remains. A dmDuplex of 1 is
        // one-sided printing (DMDUP_SIMPLEX), and a MultiPage of 1 is a value for which the poster
        // test expects no tiles.
        block_ = DriverDevMode{};
        block_.dmDuplex = 1;
        block_.Private.MultiPage = 1;
        model_ = std::make_unique<CSettingsModel>(&block_, kDeskPrinter, kDeskModel);
        EXPECT_EQ(model_->IsConstructed(), 1);
        return *model_;
    }

    // Two-sided mode 1.
    void DuplexMode1() {
        // Both fields are set, so the mode does not depend on what the test wrote before. A test
        // returns to one-sided printing by setting dmDuplex back to 1.
        block_.dmDuplex = 2;
        block_.Private.DuplexOptions = 0;
    }

    // Declared before model_ because the model holds on to this block: members are destroyed in
    // reverse order, so the block outlives the model.
    DriverDevMode block_{};
    std::unique_ptr<CSettingsModel> model_;
};

// ---- Sources.

TEST_F(CapabilityQueriesTest, UsableSourcesLeaveOutRefusedAndOptionalSources) {
    // The two lists differ in their filter. Listing all gives the four ids in record order. The
    // usable list drops source 8 for its optional flag in both duplex modes, and source 4 only
    // while two-sided mode 1 is set.
    CfgModel description = BaseModel();
    description.sources = {sample::Source(7, 1), sample::Source(4, 2, SourceFlags8::kNoDuplexMode1),
                           sample::Source(270, 3), sample::Source(8, 4, SourceFlags8::kOptional)};
    CSettingsModel& model = Open(description);

    // Eight slots for at most four ids: the -1 values left at the end show that a call writes no
    // further than the count it returns. With a null pointer it only counts, so a caller can size
    // its buffer first.
    std::vector<std::int16_t> ids(8, -1);
    EXPECT_EQ(model.ListAllSourceIds(nullptr), 4);
    EXPECT_EQ(model.ListAllSourceIds(ids.data()), 4);
    EXPECT_THAT(ids, testing::ElementsAre(7, 4, 270, 8, -1, -1, -1, -1));

    DuplexMode1();
    ids.assign(8, -1);
    EXPECT_EQ(model.ListUsableSourceIds(nullptr), 2);
    EXPECT_EQ(model.ListUsableSourceIds(ids.data()), 2);
    EXPECT_THAT(ids, testing::ElementsAre(7, 270, -1, -1, -1, -1, -1, -1));

    // One-sided again, source 4 returns to its place between 7 and 270, because the order is that
    // of the records. Source 8 stays out, so the count is 3 and not 4.
    block_.dmDuplex = 1;
    EXPECT_EQ(model.ListUsableSourceIds(ids.data()), 3);
    EXPECT_THAT(ids, testing::ElementsAre(7, 4, 270, -1, -1, -1, -1, -1));
}

// Three sources cover the cases: a roll with options, a borderless roll that acts as its
// counterpart, and a plain sheet source. The queries ending in All answer for the whole
// configuration, the others for the source at SourceIndex, so their results differ for the same
// configuration.
TEST_F(CapabilityQueriesTest, RollSourceFlagsFollowTheSourcesAndTheirCounterparts) {
    CfgModel description = BaseModel();
    description.header.Flags20 = DatFlags20::kMarginKinds;
    description.header.Flags28 = DatFlags28::kRollConfiguration;
    description.header.Byte76 = 3;
    cfg::PaperSourceRecord roll = sample::Source(
        530, 1, SourceFlags8::kRollFeed | SourceFlags8::kRollOptions, SourceFlags12::kKind8);
    roll.Word4 = 0x0F;
    cfg::PaperSourceRecord borderless = sample::Source(
        257, 2, SourceFlags8::kRollFeed | SourceFlags8::kBorderless | SourceFlags8::kNoDuplexMode1,
        SourceFlags12::kKind8);
    borderless.Word4 = 0x0F;
    cfg::PaperSourceRecord sheet = sample::Source(
        4, 3, SourceFlags8::kSecondSwitchOff | SourceFlags8::kFirstSwitchOffWhenForced);
    description.sources = {roll, borderless, sheet};
    description.mediaTypes = {
        sample::MediaType(257, 1, kAllSources),
        sample::MediaType(258, 2, kAllSources, MediaTypeFlags8::kRollLayoutOption),
        sample::MediaType(259, 3, kAllSources, MediaTypeFlags8::kNoRollLayoutOption)};
    CSettingsModel& model = Open(description);

    // The option flags show how the sources combine: the roll alone gives 2 and the borderless
    // roll alone gives 1, as the cases below expect, and together they make 3.
    EXPECT_EQ(model.GetRollSourceFlagsAll(), 3);
    EXPECT_EQ(model.GetRollOptionFlagsAll(), 3);
    EXPECT_EQ(model.GetSourceFeatureFlagsAll(), 1);
    EXPECT_EQ(model.GetSourceKindMaskAll(), 0x0F);

    struct Case {
        int source;
        int extendedRoll, rollFlags, rollOptions, byte76, featureFlags;
    };
    // Columns follow the order of the struct. The sheet source at index 2 still has roll flag 1,
    // while its option flags are 0 and its feature flags are 5, although the configuration as a
    // whole reports 1 for the features.
    const Case cases[] = {
        {0, 0, 3, 2, 0, 0},
        {1, 1, 3, 1, 3, 0},
        {2, 0, 1, 0, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        block_.Private.SourceIndex = static_cast<std::int16_t>(c.source);
        EXPECT_EQ(model.IsCurrentSourceExtendedRoll(), c.extendedRoll);
        EXPECT_EQ(model.GetRollSourceFlagsCurrent(), c.rollFlags);
        EXPECT_EQ(model.GetRollOptionFlagsCurrent(), c.rollOptions);
        EXPECT_EQ(model.GetHeaderByte76ForRoll(), c.byte76);
        EXPECT_EQ(model.GetSourceFeatureFlagsCurrent(), c.featureFlags);
    }

    block_.Private.SourceIndex = 1;
    // The header's Byte76 of 3 came out for source 1 in the loop, where this word was zero.
    // Setting the word to 1 is the only change, so the 0 must come from it.
    block_.Private.PrivateWord374 = 1;
    EXPECT_EQ(model.GetHeaderByte76ForRoll(), 0);

    // The borderless roll refuses two-sided mode 1, so the roll has no usable counterpart.
    block_.Private.SourceIndex = 0;
    // The flags were 3 for this source in one-sided mode. Losing the counterpart takes away bit 1
    // and leaves 1.
    DuplexMode1();
    EXPECT_EQ(model.GetRollSourceFlagsCurrent(), 1);

    // The roll's kind word, by the current media type.
    block_.Private.PrivateDword232 = 257;
    EXPECT_EQ(model.GetCurrentSourceKindWord(), 0x0F);
    block_.Private.PrivateDword232 = 258;
    EXPECT_EQ(model.GetCurrentSourceKindWord(), 0x06);
    block_.Private.PrivateDword232 = 259;
    EXPECT_EQ(model.GetCurrentSourceKindWord(), 0);
    // Back to the media type that let the whole word through, so that the 0 expected next is due
    // to the sheet source and not to the media type.
    block_.Private.PrivateDword232 = 257;
    block_.Private.SourceIndex = 2;
    EXPECT_EQ(model.GetCurrentSourceKindWord(), 0);
}

// ---- Papers and custom size.

TEST_F(CapabilityQueriesTest, PaperListsTakeEachIdOnceAndOnlyUsablePapers) {
    // The six records hold five different ids. Id 9 appears twice but is listed once, 11 is left
    // out because it is offered only while scaling, and 13 because its source does not exist. That
    // leaves 9, 1 and 5.
    CfgModel description = BaseModel();
    description.sources = {sample::Source(7, 1), sample::Source(4, 2)};
    cfg::CfgPaperRecord noDuplex = sample::Paper(5, 3060, 5040, SourceBit(1));
    noDuplex.Flags20 = sample::Mask32(PaperFlags20::kNoDuplexMode1);
    description.papers = {
        sample::Paper(9, 2976, 4209, SourceBit(0)),
        sample::Paper(1, 3060, 3960, SourceBit(1)),
        sample::Paper(9, 2976, 4209, SourceBit(1)),
        sample::Paper(11, 2098, 2976, ScaledSourceBit(0)),  // only while scaling
        noDuplex,
        sample::Paper(13, 2580, 3643, SourceBit(2)),  // a source the model does not have
    };
    CSettingsModel& model = Open(description);

    std::vector<std::int32_t> ids(8, -1);
    EXPECT_EQ(model.ListAllPaperIds(nullptr), 3);
    EXPECT_EQ(model.ListAllPaperIds(ids.data()), 3);
    EXPECT_THAT(ids, testing::ElementsAre(9, 1, 5, -1, -1, -1, -1, -1));
    // Without memory for the work list the answer is -1, never an empty list.
    platform::sim::FailCall(platform::sim::Service::kMemory, 1, platform::kErrorNotEnoughMemory);
    EXPECT_EQ(model.ListAllPaperIds(nullptr), -1);
    // Cleared before the next listing, so that a failure still armed cannot reach it.
    platform::sim::ClearFailures();

    // At source 1 the first record of id 9 does not count, as it belongs to source 0. The id
    // enters through its second record, which comes after that of id 1, hence the order 1, 9, 5
    // here against 9, 1, 5 above.
    block_.Private.SourceIndex = 1;
    ids.assign(8, -1);
    EXPECT_EQ(model.ListUsablePaperIds(ids.data()), 3);
    EXPECT_THAT(ids, testing::ElementsAre(1, 9, 5, -1, -1, -1, -1, -1));
    // Paper 5 refuses two-sided mode 1 through its Flags20, which leaves 1 and 9.
    DuplexMode1();
    EXPECT_EQ(model.ListUsablePaperIds(nullptr), 2);
}

// Paper 256 is the custom paper (DMPAPER_USER) and is offered at source 0 only. The manual source
// has limits of its own, 1000 to 3000, yet the query must give zeros for it because it does not
// take that paper.
TEST_F(CapabilityQueriesTest, CustomSizeLimitsComeFromTheSourceThatTakesTheCustomPaper) {
    CfgModel description = BaseModel();
    cfg::PaperSourceRecord feeder = sample::Source(7, 1);
    feeder.MinCustomSize = {890, 1270};
    feeder.MaxCustomSize = {2159, 11176};
    cfg::PaperSourceRecord manual = sample::Source(4, 2);
    manual.MinCustomSize = {1000, 1000};
    manual.MaxCustomSize = {3000, 3000};
    description.sources = {feeder, manual};
    description.papers = {sample::Paper(9, 2976, 4209, kAllSources),
                          sample::Paper(256, 2976, 4209, SourceBit(0))};
    CSettingsModel& model = Open(description);

    std::int32_t maximum[2] = {-1, -1};
    std::int32_t minimum[2] = {-1, -1};
    // With one of the two pointers null the call writes nothing, not even through the valid one,
    // so maximum keeps its -1 values. Note the argument order: maximum first, then minimum.
    model.GetCustomSizeLimits(maximum, nullptr);
    EXPECT_THAT(maximum, testing::ElementsAre(-1, -1));

    // The source's id and its index are changed together, so that both name the same record: 7
    // with index 0, and 4 with index 1 further down.
    block_.dmDefaultSource = 7;
    block_.Private.SourceIndex = 0;
    model.GetCustomSizeLimits(maximum, minimum);
    EXPECT_THAT(maximum, testing::ElementsAre(2159, 11176));
    EXPECT_THAT(minimum, testing::ElementsAre(890, 1270));

    block_.dmDefaultSource = 4;
    block_.Private.SourceIndex = 1;
    model.GetCustomSizeLimits(maximum, minimum);
    EXPECT_THAT(maximum, testing::ElementsAre(0, 0));
    EXPECT_THAT(minimum, testing::ElementsAre(0, 0));

    int most = 0;
    int least = 0;
    // These are the bounds that the merge of a foreign block applies as well: the exchange tests
    // see 0 copies become 1 and 20000 become 9999.
    model.GetCopiesRange(&most, &least);
    EXPECT_EQ(most, 9999);
    EXPECT_EQ(least, 1);
}

// ---- Media types and colour.

TEST_F(CapabilityQueriesTest, UsableMediaTypesDependOnTheColourModeAndTheSource) {
    // A media type is usable when it is offered at the current source, has a media record there
    // for the current colour mode, and no flag of its own forbids the combination. Types 257 to
    // 263 each break or meet one part of this.
    CfgModel description = BaseModel();
    description.header.Flags24 = DatFlags24::kNoMonochrome;
    description.sources = {sample::Source(7, 1), sample::Source(270, 2, SourceFlags8::kBorderless)};
    const std::uint32_t both = SourceBit(0) | SourceBit(1);
    description.mediaTypes = {
        sample::MediaType(257, 1, both),
        sample::MediaType(258, 2, both),
        sample::MediaType(259, 3, both, MediaTypeFlags8::kNoMonochrome),
        sample::MediaType(260, 4, both),
        sample::MediaType(261, 5, both),
        sample::MediaType(262, 6, both, MediaTypeFlags8::kNoMonoOnBorderless),
        sample::MediaType(263, 7, SourceBit(2)),
    };
    const std::uint16_t mono = MediaColorModes::kMode0;
    const std::uint16_t color = MediaColorModes::kMode1;
    description.media = {
        sample::Media(1, 257, both, mono),  // 257 has both modes through two media
        sample::Media(2, 257, both, color),
        sample::Media(1, 258, both, color),
        sample::Media(1, 259, both, mono | color),
        sample::Media(1, 260, both, MediaColorModes::kMode2),
        sample::Media(1, 261, SourceBit(2), mono),  // on no source of the model
        sample::Media(1, 262, both, mono),
        sample::Media(1, 263, both, mono | color),
    };
    CSettingsModel& model = Open(description);

    // The full list applies no such filter: 261, whose media are on no source of the model, and
    // 263, which is itself on none, both count towards the 7.
    EXPECT_EQ(model.ListAllMediaTypeIds(nullptr), 7);
    // Colour mode 0 is not offered by the model, so its bit goes.
    EXPECT_EQ(model.GetMediaFlagsAll(), MediaColorModes::kMode1 | MediaColorModes::kMode2);

    struct Case {
        int source, colorMode;
        std::vector<std::int32_t> ids;
    };
    // In colour mode 0 type 259 is missing because of its kNoMonochrome flag, although its media
    // record has that mode. Type 262 is there at source 0 and gone at source 1, which is
    // borderless. The header's kNoMonochrome does not empty this list; it only clears the bit in
    // GetMediaFlagsAll.
    const Case cases[] = {
        {0, 0, {257, 262}}, {0, 1, {257, 258, 259}}, {0, 2, {260}}, {0, 3, {}}, {1, 0, {257}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "source " << c.source << " colour " << c.colorMode);
        block_.Private.SourceIndex = static_cast<std::int16_t>(c.source);
        block_.Private.ColorMode = static_cast<std::int16_t>(c.colorMode);
        std::vector<std::int32_t> ids(8, -1);
        const int count = model.ListUsableMediaTypeIds(ids.data());
        // The counting call and the filling call must agree, since a caller sizes its buffer by
        // the first.
        EXPECT_EQ(count, model.ListUsableMediaTypeIds(nullptr));
        // Cut to the returned count, so that the comparison checks the count, the ids and their
        // order at once.
        ids.resize(static_cast<std::size_t>(count));
        EXPECT_EQ(ids, c.ids);
    }
    // Without memory for the work list the answer is -1, never an empty list.
    block_.Private.SourceIndex = 0;
    block_.Private.ColorMode = 1;
    platform::sim::FailCall(platform::sim::Service::kMemory, 1, platform::kErrorNotEnoughMemory);
    EXPECT_EQ(model.ListUsableMediaTypeIds(nullptr), -1);
    platform::sim::ClearFailures();
}

// The search goes through several passes and takes the first hit, so the items in group 1 are
// chosen to make each pass the deciding one in some case. Their word16 values are all different
// and therefore tell which item won.
TEST_F(CapabilityQueriesTest, ItemWordPairTakesThePassesInOrder) {
    CfgModel description = BaseModel();
    description.sources = {sample::Source(7, 1)};
    description.mediaTypes = {sample::MediaType(300, 1, kAllSources)};
    // Groups 0 and 2 are never searched, even where they match best.
    description.itemGroups[0] = {QualityItem(3, 1, 1, 0, 0, 900)};
    description.itemGroups[1] = {
        QualityItem(3, 1, 1, 0, 0, 30), QualityItem(4, 1, 1, 6, 5, 40),  // level 5: never ranked
        QualityItem(5, 2, 1, 6, 2, 50), QualityItem(7, 2, 1, 6, 1, 70),
        QualityItem(8, 2, 1, 6, 1, 80),  // equal to the one before, so never first
        QualityItem(6, 1, 1, 0, 0, 60), QualityItem(9, 3, 1, 1, 0, 90),
        QualityItem(3, 1, 2, 6, 4, 20),  // the only colour-mode-2 item: level 4
    };
    // Index 6 is item 9, the one that must be found by id within media 3. An item inserted before
    // it would shift the flag to another record.
    description.itemGroups[1][6].Flags112 = sample::Mask32(ItemFlags112::kSearchCandidate);
    description.itemGroups[2] = {QualityItem(3, 1, 1, 0, 0, 910)};
    CSettingsModel& model = Open(description);

    struct Case {
        int procedure, itemId, mediaId, colorMode;
        int result, word16, word18;
    };
    // Traced for procedure 1, media 2: items 5, 7 and 8 have levels 2, 1 and 1, so level 1 wins,
    // and the earlier of the two gives 70 and 71. Media 1 has only level 5, which is not ranked,
    // so the search widens to any media and ends at the same item.
    const Case cases[] = {
        {0, 3, 1, 1, 1, 30, 31},  // by id
        {0, 6, 1, 1, 1, 2, 8},    // a colour-pair id of a type without its own pair
        {1, 3, 2, 1, 1, 70, 71},  // lowest level of the media
        {1, 3, 1, 1, 1, 70, 71},  // the media has only level 5: lowest level of any media
        {1, 9, 3, 1, 1, 90, 91},  // by id within the media
        {1, 3, 1, 2, 0, -1, -1},  // candidates, but none the passes take
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "procedure " << c.procedure << " id " << c.itemId
                                        << " media " << c.mediaId << " colour " << c.colorMode);
        block_.Private.PrivateDword232 = 300;
        block_.Private.PrivateWord216 = static_cast<std::uint16_t>(c.procedure);
        block_.Private.PrivateWord224 = static_cast<std::int16_t>(c.itemId);
        block_.Private.PrivateWord230 = static_cast<std::int16_t>(c.mediaId);
        block_.Private.ColorMode = static_cast<std::int16_t>(c.colorMode);
        // Started at -1 so that the last case can show that a search without a hit returns 0 and
        // leaves both words as they were.
        int word16 = -1;
        int word18 = -1;
        EXPECT_EQ(model.GetItemWordPair(&word16, &word18), c.result);
        EXPECT_EQ(word16, c.word16);
        EXPECT_EQ(word18, c.word18);
    }
    int word = 0;
    // Both pointers are required; with one missing the result is 0.
    EXPECT_EQ(model.GetItemWordPair(&word, nullptr), 0);
}

TEST_F(CapabilityQueriesTest, UnknownColourSettingChangesNothing) {
    CfgModel description = BaseModel();
    description.sources = {sample::Source(7, 1)};
    CSettingsModel& model = Open(description);
    block_.dmColor = 2;
    block_.Private.ColorMode = 1;
    // The whole block is compared afterwards, not just the two colour fields, so a stray write
    // anywhere in it is noticed. The fields start at 2 and 1, not at zero, so that a reset to zero
    // would show too.
    const DriverDevMode before = block_;
    model.ApplyColorSetting(3);
    model.ApplyColorSetting(-1);
    EXPECT_EQ(std::memcmp(&before, &block_, sizeof block_), 0);
}

// ---- Layouts and posters.

TEST_F(CapabilityQueriesTest, LayoutOptionsNeedASourceAndAPaperThatTakeThem) {
    // The first source refuses layouts in every case, so the outcome rests on the second one and
    // on the single paper. One source and one paper that allow layouts are enough for flags 7 and
    // 3; if either condition fails, both values are 0.
    struct Case {
        std::uint32_t secondSourceFlags;
        std::uint16_t paperAttribute;
        int flagsA, flagsB;
    };
    const Case cases[] = {
        {0, 0, 7, 3},
        {SourceFlags8::kNoLayouts, 0, 0, 0},
        {0, 2, 0, 0},
        {0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.secondSourceFlags << " " << c.paperAttribute);
        CfgModel description = BaseModel();
        description.sources = {sample::Source(7, 1, SourceFlags8::kNoLayouts),
                               sample::Source(4, 2, c.secondSourceFlags)};
        cfg::CfgPaperRecord paper = sample::Paper(9, 2976, 4209, kAllSources);
        paper.Word6 = c.paperAttribute;
        description.papers = {paper};
        // Flags of sources and papers are part of the configuration file, so each case needs a
        // fresh machine and model, unlike tests that only change the block.
        CSettingsModel& model = Open(description);
        EXPECT_EQ(model.GetLayoutOptionFlagsA(), c.flagsA);
        EXPECT_EQ(model.GetLayoutOptionFlagsB(), c.flagsB);
        EXPECT_EQ(model.GetPosterOptionFlags(), c.flagsB);
    }
}

// Layouts and posters have separate rules. The source with kLayoutExempt refuses layouts but takes
// posters, two-sided printing does the opposite, and the envelope, with Word6 of 3, refuses both.
TEST_F(CapabilityQueriesTest, PaperFitsLayoutsAndPostersBySourcePaperAndDuplex) {
    CfgModel description = BaseModel();
    description.sources = {
        sample::Source(7, 1), sample::Source(4, 2, SourceFlags8::kNoLayouts),
        sample::Source(259, 3, SourceFlags8::kNoLayouts, SourceFlags12::kLayoutExempt)};
    cfg::CfgPaperRecord envelope = sample::Paper(20, 1485, 3420, kAllSources);
    envelope.Word6 = 3;
    description.papers = {sample::Paper(9, 2976, 4209, kAllSources), envelope};
    CSettingsModel& model = Open(description);

    struct Case {
        int source, paperIndex, duplex;
        int layouts, poster;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 1}, {1, 0, 1, 0, 0}, {2, 0, 1, 0, 1}, {0, 1, 1, 0, 0}, {0, 0, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "source " << c.source << " paper " << c.paperIndex
                                        << " duplex " << c.duplex);
        block_.Private.SourceIndex = static_cast<std::int16_t>(c.source);
        block_.Private.PaperIndex = static_cast<std::int16_t>(c.paperIndex);
        // Kept at id 9 in each case, the envelope included, so that only PaperIndex changes the
        // paper.
        block_.Private.OutputPaperSize = 9;
        block_.dmDuplex = static_cast<std::int16_t>(c.duplex);
        EXPECT_EQ(model.IsPaperFitForLayouts(), c.layouts);
        EXPECT_EQ(model.GetLayoutOptionFlagsC(), c.layouts == 1 ? 3 : 0);
        EXPECT_EQ(model.IsPaperFitForPoster(), c.poster);
        // Checked in one direction only: an unfit paper means no poster is available, while for a
        // fitting paper nothing is claimed about the availability.
        if (c.poster == 0) {
            EXPECT_EQ(model.GetPosterAvailability(), 0);
        }
    }
}

// A negative MultiPage selects a poster, and the mask has one bit per tile of a square with one
// more tile per side than the number's size. For -2 that is 3 by 3, nine bits, 0x1FF; for -1 it is
// 2 by 2, 0xF. Positive values are page layouts and give no tiles.
TEST_F(CapabilityQueriesTest, PosterTilesAndMultiPageFollowTheLayout) {
    CfgModel description = BaseModel();
    description.sources = {sample::Source(7, 1)};
    CSettingsModel& model = Open(description);
    struct Case {
        int multiPage, tileMask, multiPageAvailability;
    };
    const Case cases[] = {
        {-3, 0xFFFF, 3}, {-2, 0x1FF, 3}, {-1, 0xF, 3}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiPage);
        block_.Private.MultiPage = static_cast<std::int16_t>(c.multiPage);
        EXPECT_EQ(model.GetPosterTileMask(), c.tileMask);
        EXPECT_EQ(model.GetMultiPageAvailability(), c.multiPageAvailability);
    }
    EXPECT_EQ(model.GetFixedOptionMaskA(), 3);
    EXPECT_EQ(model.GetFixedOptionMaskB(), 3);
}

}  // namespace

namespace {

// The current media's mode-block flags follow the colour mode: colour block for 1, second colour
// block for 2, monochrome block otherwise; the +28 words are cut to 16 bits.
TEST_F(CapabilityQueriesTest, CurrentModeMasksFollowTheColourMode) {
    // The three blocks carry different values in both words, so an answer taken from the wrong
    // block cannot pass. Bit 15 is set in each Flags28 on purpose: 0x8001 must come back as 32769,
    // whereas a sign-extended word would be -32767.
    CfgModel description = BaseModel();
    const std::uint32_t all = 0xFFFFFFFFu;
    description.mediaTypes = {sample::MediaType(257, 1, all)};
    MediaRecord media = sample::Media(
        1, 257, all, MediaColorModes::kMode0 | MediaColorModes::kMode1 | MediaColorModes::kMode2);
    media.Color.Flags22 = 0x11;
    media.Mono.Flags22 = 0x22;
    media.Color2.Flags22 = 0x33;
    media.Color.Flags28 = 0x8001;
    media.Mono.Flags28 = 0x8002;
    media.Color2.Flags28 = 0x8003;
    description.media = {media};
    CSettingsModel& model = Open(description);
    // Type 257 and media 1 together pick out the record built above; both have to match its first
    // two arguments.
    block_.Private.PrivateDword232 = 257;
    block_.Private.PrivateWord230 = 1;
    const struct {
        int colorMode, mask, mask2;
    } cases[] = {{0, 0x22, 0x8002}, {1, 0x11, 0x8001}, {2, 0x33, 0x8003}};
    for (const auto& c : cases) {
        block_.Private.ColorMode = static_cast<std::int16_t>(c.colorMode);
        EXPECT_EQ(model.GetMediaModeMaskCurrent(), c.mask) << c.colorMode;
        EXPECT_EQ(model.GetMediaModeMask2Current(), c.mask2) << c.colorMode;
    }
}

}  // namespace
