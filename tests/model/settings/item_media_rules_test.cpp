// Item and media selection rules of the settings model: the nearest usable item for a paper
// source, item availability masks, and the media questions for the current source.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "platform/modules.h"
#include "platform/simulated/simulation.h"
#include "sample/builder/cfg_builder.h"

namespace {

using sample::Item;
using sample::Media;
using sample::MediaType;

constexpr char kPrinter[] = "PRN1";
constexpr char kModel[] = "Model X";
constexpr std::uint16_t kColorModes = cfg::MediaColorModes::kMode0 | cfg::MediaColorModes::kMode1;
constexpr std::int32_t kPlain = 257;
constexpr std::int32_t kGlossy = 258;

// Source ids and their indexes: 7 a sheet feeder (0), 270 borderless (1), 257 a roll (2).
constexpr int kFeeder = 7;
// The name says borderless, but several questions below treat such a source as a roll source, so
// it is not a second sheet feeder.
constexpr int kBorderless = 270;
constexpr int kRoll = 257;
// Masks are keyed by a source's index in the table, not by its id: the feeder has id 7 but index
// 0, so its bit is SourceBit(0).
const std::uint32_t kOnFeeder = cfg::SourceBit(0);

// One group-0 item, then group-1 items 1 to 16 (id 20 + index, plain media 1 in colour), none
// available anywhere: tests make the items they need available on the feeder.
sample::CfgModel ItemModel() {
    sample::CfgModel cfg;
    // The order of this list fixes the source indexes. Moving an entry changes the meaning of
    // every mask and SetSourceIndex call in the tests.
    cfg.sources = {sample::Source(kFeeder, 1),
                   sample::Source(kBorderless, 3, cfg::SourceFlags8::kBorderless),
                   sample::Source(kRoll, 4, cfg::SourceFlags8::kRollFeed)};
    cfg.mediaTypes = {MediaType(kPlain, 1, 0xFF), MediaType(kGlossy, 2, 0xFF)};
    cfg.media = {Media(1, kPlain, 0xFF, kColorModes), Media(1, kGlossy, 0xFF, kColorModes)};
    cfg.itemGroups[0] = {Item(1, kPlain, 1, 1, 0)};
    // Starting at 1 keeps the loop variable equal to the item index, because item 0 is the group-0
    // item. Item 6 therefore has id 26 and item 9 has id 29, numbers the tests rely on.
    for (std::int16_t index = 1; index <= 16; ++index)
        cfg.itemGroups[1].push_back(Item(static_cast<std::int16_t>(20 + index), kPlain, 1, 1, 0));
    return cfg;
}

// Turns an item index counted across the groups into a slot of group 1: with one group-0 item,
// index 9 is slot 8. Index 0 would give -1, which wraps to a huge size_t, so pass 1 to 16 only.
cfg::CfgItemRecord& ItemAt(sample::CfgModel& cfg, int index) {
    const int group0 = static_cast<int>(cfg.itemGroups[0].size());
    return cfg.itemGroups[1][static_cast<std::size_t>(index - group0)];
}

// Replaces the whole source mask, so an item made available here is on the feeder and nowhere
// else. Call it before Build, which turns the description into the file the model reads.
void MakeAvailable(sample::CfgModel& cfg, std::initializer_list<int> indexes) {
    for (int index : indexes)
        ItemAt(cfg, index).Flags96 = sample::Mask32(kOnFeeder);
}

// Tests edit a description, pass it to Build, call the model, and then read the outcome from the
// return value or from block_, the settings block the model works on. Build may run many times in
// one test; each run starts from a cleared block.
class ItemMediaRulesTest : public testing::Test {
  protected:
    void TearDown() override {
        // The model has to be gone before the handle count is taken, or handles it still holds
        // would be reported as leaks.
        model_.reset();
        EXPECT_THAT(platform::sim::OpenHandles(), testing::IsEmpty());
    }

    // On a fresh machine, the description as the printer's only configuration file, and the
    // current choice plain media 1 in colour on the feeder.
    CSettingsModel& Build(const sample::CfgModel& cfg) {
        // The old model is destroyed before the simulated machine is reset and before block_ is
        // cleared, so it never sees either change. References returned by an earlier call dangle
        // from here on.
        model_.reset();
        platform::sim::Reset();
        platform::sim::LookupData lookup;
        // The explicit length 9 keeps the four trailing NULs; without it the string would end
        // after the five characters of CFGA0.
        lookup.lists[3] = {1, std::string("CFGA0\0\0\0\0", 9)};
        lookup.names[28] = "USERD";
        platform::sim::RegisterLookup(kPrinter, kModel, lookup);
        char system[260] = {};
        platform::SystemDirectory(system, sizeof system);
        // The loader caches only a model with an ink set and a file with a time.
        sample::CfgModel withInkSet = cfg;
        if (withInkSet.inkSets.empty()) withInkSet.inkSets.push_back(sample::InkSet({0x11}));
        const std::vector<std::uint8_t> image = sample::BuildCfgImage(withInkSet);
        // The file's stem has to match the name registered in the lookup list above.
        const std::string path = std::string(system) + "\\CFGA0.cfg";
        platform::sim::PutFile(path, std::span<const std::uint8_t>(image));
        platform::sim::SetModifiedTime(path, 1000000);
        block_ = DriverDevMode{};
        model_ = std::make_unique<CSettingsModel>(&block_, kPrinter, kModel);
        // An ASSERT macro cannot be used here, because it returns without a value and this
        // function returns a reference.
        EXPECT_EQ(model_->IsConstructed(), 1);
        model_->SetPrivateDword232(kPlain);
        model_->SetPrivateWord230(1);
        model_->SetColorMode(1);
        // The source is stored twice, as an id here and as an index in the next call. Some
        // questions follow one and some the other, so both have to name the feeder.
        model_->SetDefaultSource(kFeeder);
        model_->SetSourceIndex(0);
        return *model_;
    }

    DriverDevMode block_{};
    std::unique_ptr<CSettingsModel> model_;
};

// ---- The nearest available item.

struct NearestCase {
    int requestedId;
    std::vector<int> available;
    std::vector<int> excluded;  // flag 0x10000
    int found;
    int index;  // the index after the search from 7
};

// The requested id decides how far the search may go each way from the start. From item 7, id 4
// covers 7 to 11, id 6 covers 3 to 7, and id 0 covers 5 to 9. With id 0 and items 9 and 5
// available, 9 wins because the forward pass comes first; with id 6, item 5 beats 3 because it is
// nearer.
TEST_F(ItemMediaRulesTest, NearestItemSearchesTheWindowOfTheRequestedIdForwardThenBackward) {
    const NearestCase cases[] = {
        {4, {11}, {}, 1, 11},   {4, {12}, {}, 0, 7},      {4, {6}, {}, 0, 7},
        {4, {10, 9}, {}, 1, 9}, {4, {9, 10}, {9}, 1, 10}, {4, {9}, {9}, 0, 7},
        {6, {3}, {}, 1, 3},     {6, {2}, {}, 0, 7},       {6, {8}, {}, 0, 7},
        {6, {7, 3}, {}, 1, 7},  {6, {3, 5}, {}, 1, 5},    {0, {9, 5}, {}, 1, 9},
        {0, {5}, {}, 1, 5},     {0, {4, 10}, {}, 0, 7},   {1, {8}, {}, 1, 8},
        {1, {9}, {}, 0, 7},     {1, {4}, {}, 1, 4},       {5, {10}, {}, 1, 10},
        {5, {6}, {}, 1, 6},     {5, {5}, {}, 0, 7},       {3, {7}, {}, 1, 7},
        {3, {8}, {}, 0, 7},     {3, {6}, {}, 0, 7},       {2, {8}, {}, 0, 7},
    };
    for (const NearestCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.requestedId << " available "
                                        << testing::PrintToString(c.available));
        // Each case needs its own description and model, since availability and flags are read
        // from the built file.
        sample::CfgModel cfg = ItemModel();
        for (int index : c.available)
            MakeAvailable(cfg, {index});
        for (int index : c.excluded)
            ItemAt(cfg, index).Flags108 = sample::Mask32(cfg::ItemFlags108::kNotNearest);
        CSettingsModel& model = Build(cfg);
        // Goes in as the starting item and comes out as the item found.
        int index = 7;
        EXPECT_EQ(model.FindNearestAvailableItem(c.requestedId, &index, kFeeder), c.found);
        EXPECT_EQ(index, c.index);
    }
}

// Id 15 has no fixed window: the search runs over neighbours that share the start's colour mode
// and media type. From item 8 that is 5 to 11, so 12 and 4 are out of reach even when available.
// Items 10 and 6 are equally far from 8, and the forward one wins.
TEST_F(ItemMediaRulesTest, NearestItemOfId15SearchesTheRunOfLikeItems) {
    // The run around 8 ends before item 4 (monochrome) and item 12 (glossy).
    const NearestCase cases[] = {
        {15, {11}, {}, 1, 11}, {15, {12}, {}, 0, 8},     {15, {5}, {}, 1, 5},
        {15, {4}, {}, 0, 8},   {15, {10, 6}, {}, 1, 10},
    };
    for (const NearestCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.available));
        sample::CfgModel cfg = ItemModel();
        ItemAt(cfg, 4).ColorMode = 0;
        ItemAt(cfg, 12).MediaTypeId = kGlossy;
        for (int index : c.available)
            MakeAvailable(cfg, {index});
        CSettingsModel& model = Build(cfg);
        int index = 8;
        EXPECT_EQ(model.FindNearestAvailableItem(15, &index, kFeeder), c.found);
        EXPECT_EQ(index, c.index);
    }
    // Another source: nothing of the run is available there.
    sample::CfgModel cfg = ItemModel();
    // Both items are usable on the feeder, which is also the current source. The result is still
    // 0, so the source passed as an argument decides.
    MakeAvailable(cfg, {8, 9});
    int index = 8;
    EXPECT_EQ(Build(cfg).FindNearestAvailableItem(15, &index, kBorderless), 0);
    EXPECT_EQ(index, 8);
}

TEST_F(ItemMediaRulesTest, SelectingTheNearestItemLoadsItAndRecordsTheIdOnlyFor15) {
    sample::CfgModel cfg = ItemModel();
    // Items 7 and 8 get the ids that will be requested, because the search starts at the item
    // carrying the requested id.
    ItemAt(cfg, 7).Id = 4;
    ItemAt(cfg, 8).Id = 15;
    MakeAvailable(cfg, {9, 10});
    ItemAt(cfg, 9).Flags108 = 0x40;  // to see that the item was loaded whole
    CSettingsModel& model = Build(cfg);

    model.SetPrivateWord222(4);
    model.SetPrivateWord224(0);
    model.SelectNearestAvailableItem(kFeeder);  // from item 7: 7, 8, 9
    EXPECT_EQ(block_.Private.PrivateWord224, 29);
    EXPECT_EQ(block_.Private.PrivateFlags332, 0x40u);
    EXPECT_EQ(block_.Private.PrivateWord222, 4);

    model.SetPrivateWord222(15);
    // Clearing the current id shows that the 29 expected next is written by the second call and is
    // not left over from the first.
    model.SetPrivateWord224(0);
    model.SelectNearestAvailableItem(kFeeder);  // from item 8: 8, 9
    EXPECT_EQ(block_.Private.PrivateWord224, 29);
    EXPECT_EQ(block_.Private.PrivateWord222, 29);

    // The current item already has the requested id: nothing is searched.
    model.ApplyItemRecord(7);
    model.SetPrivateWord222(4);
    model.SelectNearestAvailableItem(kFeeder);
    EXPECT_EQ(block_.Private.PrivateWord224, 4);
    EXPECT_EQ(block_.Private.PrivateFlags320, 0u);

    // Nothing usable on the roll: the settings stay.
    model.SetPrivateWord224(0);
    // The requested id is still 4 and the current id 0, so the search does run. Comparing the
    // whole block proves that its failure writes nothing.
    const DriverDevMode before = block_;
    model.SelectNearestAvailableItem(kRoll);
    EXPECT_EQ(std::memcmp(&before, &block_, sizeof before), 0);
}

// Item 6 is the only one available, and a search for id 4 from item 7 would cover 7 to 11 and miss
// it. Finding it proves that the search began at the current item.
TEST_F(ItemMediaRulesTest, ReselectionStartsAtTheCurrentItemAndOnlyForSomeSettingSources) {
    sample::CfgModel cfg = ItemModel();
    ItemAt(cfg, 7).Id = 4;
    MakeAvailable(cfg, {6});
    for (int source = 0; source <= 6; ++source) {
        SCOPED_TRACE(source);
        CSettingsModel& model = Build(cfg);
        model.SetSettingSource(source);
        model.SetPrivateWord222(4);
        model.SetPrivateWord224(26);  // item 6
        model.ReselectItemIfChanged(kFeeder);
        const bool reselects = source == 0 || source == 1 || source == 4 || source == 6;
        // Item 6 is loaded whole: its word +124 is the setting source.
        EXPECT_EQ(block_.Private.PrivateFlags320, reselects ? kOnFeeder : 0u);
        // For source 0 this check cannot tell the two outcomes apart, since both leave 0; there
        // the PrivateFlags320 check does the work.
        EXPECT_EQ(block_.Private.SettingSource, reselects ? 0 : source);
    }
}

// ---- Media questions.

TEST_F(ItemMediaRulesTest, MediaCompatibilityReportsTheMediaTypeFirst) {
    sample::CfgModel cfg = ItemModel();
    cfg.mediaTypes[0].Flags4 = sample::Mask32(cfg::SourceBit(0) | cfg::SourceBit(1));
    cfg.media[0].Flags16 = sample::Mask32(cfg::SourceBit(0));
    CSettingsModel& model = Build(cfg);
    EXPECT_EQ(model.CheckMediaCompatibility(0, kRoll), 50);
    EXPECT_EQ(model.CheckMediaCompatibility(0, kBorderless), 51);
    EXPECT_EQ(model.CheckMediaCompatibility(0, kFeeder), 0);
}

// The mask is the media type's sources combined with the media's: 0xFF and 0x3F give 0x3F.
// Dropping 0x08, the scaled bit of source 1, leaves 0x37. Either the configuration flag or the
// private flag keeps that bit.
TEST_F(ItemMediaRulesTest, ItemSourceMaskCombinesTypeAndMediaAndDropsTheFirstBorderlessScaledBit) {
    struct Case {
        std::uint32_t datFlags28;
        bool flags324Bit1;
        bool typeFlag;
        std::uint32_t mask;
        std::uint32_t flags108;
    };
    // Sources 1 and 2 are both borderless; only the first loses its scaled bit.
    const Case cases[] = {
        {0, false, false, 0x37, 0x80},
        {cfg::DatFlags28::kKeepRollScaledBit, false, true, 0x3F, 0x20080},
        {0, true, false, 0x3F, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.datFlags28 << " " << c.flags324Bit1);
        sample::CfgModel cfg = ItemModel();
        cfg.header.Flags28 = c.datFlags28;
        cfg.sources[2].Flags8 = sample::Mask32(cfg::SourceFlags8::kBorderless);
        cfg.mediaTypes[0].Flags4 = 0xFF;
        if (c.typeFlag)
            cfg.mediaTypes[0].Flags8 = sample::Mask32(cfg::MediaTypeFlags8::kItemFlag20000);
        cfg.media[0].Flags16 = 0x3F;
        CSettingsModel& model = Build(cfg);
        if (c.flags324Bit1)
            model.SetPrivateFlags324Bits(devmode::PrivateFlags324::kWantsMediaFlag40, 1);

        // All bits start set, so old mask bits that survived the call would show in the result.
        cfg::CfgItemRecord record = Item(1, kPlain, 1, 1, 0xFFFFFFFF);
        // The starting flags are the opposite of what the media type asks for. The call thus has
        // to clear 0x20000 in the cases without the type flag and set it in the one with it, while
        // 0x80 stays in both.
        record.Flags108 = sample::Mask32(0x20080);
        if (c.typeFlag) record.Flags108 = 0x80;
        EXPECT_EQ(model.FillItemSourceMask(&record), 1);
        EXPECT_EQ(static_cast<std::uint32_t>(record.Flags96), c.mask);
        EXPECT_EQ(static_cast<std::uint32_t>(record.Flags108), c.flags108);

        // The plain variant starts from an empty mask, so it cannot merely narrow the old one. It
        // keeps the scaled bit in all three cases and leaves Flags108 alone.
        record = Item(1, kPlain, 1, 1, 0);
        record.Flags108 = 0x123;
        EXPECT_EQ(model.FillItemSourceMaskPlain(&record), 1);
        EXPECT_EQ(record.Flags96, 0x3F);
        EXPECT_EQ(record.Flags108, 0x123);
    }
    // The reference from the loop is out of scope, but the model of the last case is still alive
    // in model_.
    EXPECT_EQ(model_->FillItemSourceMask(nullptr), 0);
    EXPECT_EQ(model_->FillItemSourceMaskPlain(nullptr), 0);
}

// The first half checks which paper is printed on, the second how that paper and the media type
// decide PrivateByte312.
TEST_F(ItemMediaRulesTest, PrintedPaperAndItsMediaTypeValue) {
    sample::CfgModel cfg = ItemModel();
    const std::uint32_t feeder = cfg::SourceBit(0) | cfg::ScaledSourceBit(0);
    cfg.papers = {sample::Paper(9, 2976, 4209, feeder), sample::Paper(1, 3060, 3960, feeder),
                  sample::Paper(20, 1485, 3420, cfg::SourceBit(1))};
    cfg.papers[1].Flags20 = sample::Mask32(cfg::PaperFlags20::kNoMediaTypeValue);
    cfg.mediaTypes[0].Byte20 = 5;
    CSettingsModel& model = Build(cfg);

    int index = -1;
    model.SetPaperIndex(1);
    EXPECT_EQ(model.GetPrintPaperIndex(&index), 1);
    EXPECT_EQ(index, 1);
    model.SetPaperIndex(2);  // not on the feeder, and no user paper either
    EXPECT_EQ(model.GetPrintPaperIndex(&index), 1);
    EXPECT_EQ(index, 0);
    // Paper index 2 is still current and falls back to 0, so the 1 expected under kFit can only
    // come from this output size. Under kScaling it is ignored.
    model.SetOutputPaperSize(1);
    model.SetScalingMode(static_cast<int>(devmode::ScalingMode::kScaling));
    EXPECT_EQ(model.GetPrintPaperIndex(&index), 1);
    EXPECT_EQ(index, 0);
    model.SetScalingMode(static_cast<int>(devmode::ScalingMode::kFit));
    EXPECT_EQ(model.GetPrintPaperIndex(&index), 1);
    EXPECT_EQ(index, 1);
    // With scaling off, the paper index set by each case decides the printed paper again.
    model.SetScalingMode(0);

    struct Case {
        int paperIndex;
        std::int32_t mediaTypeId;
        int useMediaType;
        int store;
        int before;
        int result;
        int after;
    };
    // A result of 1 means the paper takes a value but there is none to use. Plain supplies 5,
    // stored only if asked. Without useMediaType the present value counts: 0 gives 1, and 3 gives
    // 0. Glossy has no value, so even a present 3 gives 1.
    const Case cases[] = {
        {1, kPlain, 1, 1, 7, 0, 0}, {1, kPlain, 1, 0, 7, 0, 7},  // the paper forbids a value
        {0, kPlain, 1, 1, 0, 0, 5}, {0, kPlain, 0, 1, 0, 1, 0},  {0, kPlain, 0, 1, 3, 0, 3},
        {0, kPlain, 1, 0, 0, 0, 0}, {0, kGlossy, 1, 1, 3, 1, 0}, {0, kGlossy, 0, 1, 3, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.paperIndex << " " << c.mediaTypeId << " "
                                        << c.useMediaType << " " << c.store << " " << c.before);
        model.SetPaperIndex(c.paperIndex);
        model.SetPrivateDword232(c.mediaTypeId);
        model.SetPrivateByte312(c.before);
        EXPECT_EQ(model.CheckPaperMediaTypeValue(c.useMediaType, c.store), c.result);
        EXPECT_EQ(block_.Private.PrivateByte312, c.after);
    }
}

TEST_F(ItemMediaRulesTest, MediaTypeValueForTheSourceComesFromByte18OrOnRollsByte19) {
    sample::CfgModel cfg = ItemModel();
    // Appended last, so it gets index 3 and the indexes of the first three sources stay as they
    // are.
    cfg.sources.push_back(sample::Source(530, 5, cfg::SourceFlags8::kRollOptions));
    cfg.mediaTypes[0].Byte18 = 11;
    cfg.mediaTypes[0].Byte19 = 22;
    CSettingsModel& model = Build(cfg);
    const int expected[] = {11, 11, 22, 22};  // feeder, borderless, roll feed, roll options
    for (int source = 0; source < 4; ++source) {
        SCOPED_TRACE(source);
        // Only the index moves in this loop; the source id set by Build stays at the feeder.
        model.SetSourceIndex(source);
        model.ApplyMediaTypeValueForSource();
        EXPECT_EQ(block_.Private.PrivateByte307, expected[source]);
    }
}

// Each question gets one input that sets its flag and one that does not, so an answer that never
// changes would fail.
TEST_F(ItemMediaRulesTest, FlagQuestionsOfItemsMediaAndMediaTypes) {
    sample::CfgModel cfg = ItemModel();
    ItemAt(cfg, 3).Flags108 = sample::Mask32(cfg::ItemFlags108::kNotNearest);
    MakeAvailable(cfg, {5});
    cfg.mediaTypes[1].Flags8 = sample::Mask32(cfg::MediaTypeFlags8::kNoMonochrome);
    cfg.media[0].Flags20 = sample::Mask32(cfg::MediaFlags20::kOnRollSource);
    // The mono and second colour blocks carry the flag and the first colour block does not. Colour
    // modes 0, 1 and 2 read these blocks in the order mono, colour, second colour, hence 1, 0, 1
    // below.
    cfg.media[0].Mono.Flags22 = cfg::ModeFlags22::kColorManagementMode6;
    cfg.media[0].Color2.Flags22 = cfg::ModeFlags22::kColorManagementMode6;
    CSettingsModel& model = Build(cfg);

    EXPECT_EQ(model.IsItemFlag10000Set(3), 1);
    EXPECT_EQ(model.IsItemFlag10000Set(4), 0);
    EXPECT_EQ(model.MediaTypeHasFlag80(1), 1);
    EXPECT_EQ(model.MediaTypeHasFlag80(0), 0);
    EXPECT_EQ(model.IsMediaTypeAvailable(kGlossy), 1);
    EXPECT_EQ(model.IsMediaTypeAvailable(300), 0);
    // The second argument is an item index: item 5 was made available on the feeder, item 4 was
    // not.
    EXPECT_EQ(model.IsMediaAllowedForSource(kFeeder, 5), 1);
    EXPECT_EQ(model.IsMediaAllowedForSource(kFeeder, 4), 0);
    EXPECT_EQ(model.IsMediaAllowedForSource(kBorderless, 5), 0);

    // A borderless source counts as a roll source here; a roll feed does not.
    EXPECT_EQ(model.IsMediaFlag80000OnSource(0), 0);
    model.SetDefaultSource(kBorderless);
    EXPECT_EQ(model.IsMediaFlag80000OnSource(0), 1);
    EXPECT_EQ(model.IsMediaFlag80000OnSource(1), 0);
    model.SetDefaultSource(kRoll);
    EXPECT_EQ(model.IsMediaFlag80000OnSource(0), 0);

    const int flag200ByColorMode[] = {1, 0, 1};
    for (int colorMode = 0; colorMode < 3; ++colorMode) {
        model.SetColorMode(colorMode);
        EXPECT_EQ(model.MediaModeHasFlag200(), flag200ByColorMode[colorMode]) << colorMode;
    }

    // Bit 0x1 is set first to show that the wide-source setter adds and removes 0x8 alone: 0x1
    // becomes 0x9 and then 0x1 again.
    model.SetMesDlgFlags(0x1);
    model.SetWideSourceMask(1);
    EXPECT_EQ(block_.Private.MesDlgFlags, 0x9u);
    model.SetWideSourceMask(0);
    EXPECT_EQ(block_.Private.MesDlgFlags, 0x1u);
}

// Three conditions show here: the current source counts as a roll source, the stored setting has
// the media type flag, and the index is below the stored count.
TEST_F(ItemMediaRulesTest, StoredSettingIsUsableOnRollSourcesWhenItsMediaTypeAllows) {
    sample::CfgModel cfg = ItemModel();
    cfg.group3Count = 2;
    cfg.group4Count = 1;
    CSettingsModel& model = Build(cfg);
    DriverDevMode stored{};
    stored.Private.PrivateFlags332 = devmode::PrivateFlags332::kFromMediaType;
    const std::uint16_t two = 2;
    // The count setter checks against the capacity it had before loading the store.
    ASSERT_EQ(model.CUserSettingsFile::EnsureLoaded(), 1);
    ASSERT_EQ(model.SetUserSettingCount(&two), 1);
    ASSERT_EQ(model.SetUserSettingDevMode(0, &stored, sizeof stored), 1);
    // The same local block is reused for the second setting. Setting 0 still has its flag
    // afterwards, so the store holds its own copy.
    stored.Private.PrivateFlags332 = 0;
    ASSERT_EQ(model.SetUserSettingDevMode(1, &stored, sizeof stored), 1);

    EXPECT_EQ(model.IsUserSettingUsableOnCurrentSource(0), 0);  // the feeder
    model.SetDefaultSource(kBorderless);
    EXPECT_EQ(model.IsUserSettingUsableOnCurrentSource(0), 1);
    EXPECT_EQ(model.IsUserSettingUsableOnCurrentSource(1), 0);
    // Only two settings are stored, so index 2 is past the end and gives 0.
    EXPECT_EQ(model.IsUserSettingUsableOnCurrentSource(2), 0);
}

}  // namespace
