// The commands that choose among the configuration's items: by media type, colour code and level,
// the item with id 3 of a media type, and the levels a media type offers.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "command_fixture.h"
#include "driverdata/commands/media_item_commands.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"

namespace {

constexpr std::int16_t kPlain = 257;
constexpr std::int16_t kPhoto = 258;
constexpr std::int16_t kMatte = 259;
constexpr std::int16_t kUnknownType = 300;
constexpr std::uint32_t kEverywhere = 0xFFFFFFFFu;
constexpr std::uint16_t kAllModes =
    cfg::MediaColorModes::kMode0 | cfg::MediaColorModes::kMode1 | cfg::MediaColorModes::kMode2;

constexpr int kMono = 0;
constexpr int kColour = 1;
constexpr int kColour2 = 2;

struct ItemRow {
    std::int16_t id;
    std::int32_t mediaType;
    std::int16_t colorMode;
    std::int16_t level;  // item word 2
    std::int16_t word4;
    std::int16_t word124;
};

cfg::CfgItemRecord MakeItem(const ItemRow& row) {
    const std::int16_t media = row.mediaType == kPlain ? 1 : row.mediaType == kPhoto ? 2 : 3;
    cfg::CfgItemRecord item =
        sample::Item(row.id, row.mediaType, media, row.colorMode, cfg::SourceBit(0));
    item.Word2 = row.level;
    item.Word4 = row.word4;
    item.Word124 = row.word124;
    return item;
}

std::vector<cfg::CfgItemRecord> MakeItems(std::initializer_list<ItemRow> rows) {
    std::vector<cfg::CfgItemRecord> items;
    for (const ItemRow& row : rows)
        items.push_back(MakeItem(row));
    return items;
}

// One feeder (index 0) and three media types, each with its one media usable in every colour
// mode on every source. The items, in table order:
//   group 0:  0 id 3 plain colour, word 124 = 1 (never selectable)
//   group 1:  1 id 21 plain colour level 1      2 id 22 plain colour level 2
//             3 id 23 plain mono level 1        4 id 28 plain colour-2 level 1
//             5 id 30 matte mono level 2 (its only item)
//             6 id 24 photo colour level 1      7 id 25 photo colour level 2
//             8 id 26 photo colour level 3      9 id 27 photo colour level 5, word 124 = 1
//            10 id 29 photo colour level 4, word 124 = 6
//   group 2: 11 id 3 photo colour              12 id 3 plain colour (word 4 = 5)
//            13 id 3 photo colour, second item 14 id 3 photo mono
sample::CfgModel ItemModel() {
    sample::CfgModel cfg;
    cfg.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    cfg.sources = {sample::Source(7, 1)};
    cfg.papers = {sample::Paper(9, 2976, 4209, kEverywhere)};
    cfg.mediaTypes = {sample::MediaType(kPlain, 1, kEverywhere),
                      sample::MediaType(kPhoto, 2, kEverywhere),
                      sample::MediaType(kMatte, 3, kEverywhere)};
    cfg.media = {sample::Media(1, kPlain, kEverywhere, kAllModes),
                 sample::Media(2, kPhoto, kEverywhere, kAllModes),
                 sample::Media(3, kMatte, kEverywhere, kAllModes)};
    cfg.itemGroups[0] = MakeItems({{3, kPlain, kColour, 1, 9, 1}});
    cfg.itemGroups[1] = MakeItems({
        {21, kPlain, kColour, 1, 0, 0},
        {22, kPlain, kColour, 2, 1, 0},
        {23, kPlain, kMono, 1, 0, 0},
        {28, kPlain, kColour2, 1, 0, 0},
        {30, kMatte, kMono, 2, 2, 0},
        {24, kPhoto, kColour, 1, 2, 0},
        {25, kPhoto, kColour, 2, -1, 6},
        {26, kPhoto, kColour, 3, 0, 0},
        {27, kPhoto, kColour, 5, 1, 1},
        {29, kPhoto, kColour, 4, 1, 6},
    });
    cfg.itemGroups[2] = MakeItems({
        {3, kPhoto, kColour, 1, 0, 0},
        {3, kPlain, kColour, 1, 5, 0},
        {3, kPhoto, kColour, 2, 0, 0},
        {3, kPhoto, kMono, 1, 0, 0},
    });
    return cfg;
}

class MediaItemCommandTest : public DriverCommandTest {
  protected:
    // Each start on a fresh machine: the loader would otherwise keep the image it cached.
    void Start(const sample::CfgModel& cfg) {
        if (started_) {
            DriverCommandTest::TearDown();
            DriverCommandTest::SetUp();
        }
        started_ = true;
        DriverCommandTest::Start(cfg);
        // A mark that only a select replaces.
        priv().PrivateWord222 = 77;
    }

    int SetItem(std::int16_t flag, std::int16_t level, std::int16_t mediaType,
                std::int16_t colorCode) {
        MediaItemRecord record{flag, level, mediaType, colorCode};
        return Set(MVDD_ID_MEDIA_ITEM, &record);
    }

  private:
    bool started_ = false;
};

// ---- MVDD_ID_MEDIA_ITEM

TEST_F(MediaItemCommandTest, SetSelectsTheItemOfTheLevelOrTheNearestLowerOne) {
    struct Case {
        std::int16_t level;
        std::int16_t mediaType;
        std::int16_t colorCode;
        int item;  // the id applied
        int level226;
    };
    const Case cases[] = {
        {1, kPlain, MVDD_COLOR_CODE_COLOR, 21, 1},
        {2, kPlain, MVDD_COLOR_CODE_COLOR, 22, 2},
        // Plain offers levels 1 and 2 only.
        {3, kPlain, MVDD_COLOR_CODE_COLOR, 22, 2},
        {1, kPlain, MVDD_COLOR_CODE_MONO, 23, 1},
        // Without the second colour table every code but colour means monochrome.
        {1, kPlain, MVDD_COLOR_CODE_COLOR2, 23, 1},
        // Photo has no monochrome item: the search runs again in colour.
        {1, kPhoto, MVDD_COLOR_CODE_MONO, 24, 1},
        // Word 124 = 6 is selectable, word 124 = 1 is not.
        {2, kPhoto, MVDD_COLOR_CODE_COLOR, 25, 2},
        {3, kPhoto, MVDD_COLOR_CODE_COLOR, 26, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << " type " << c.mediaType << " code " << c.colorCode);
        Start(ItemModel());
        EXPECT_EQ(SetItem(1, c.level, c.mediaType, c.colorCode), MVDD_OK);
        EXPECT_EQ(priv().PrivateWord224, c.item);
        EXPECT_EQ(priv().PrivateWord226, c.level226);
        EXPECT_EQ(devMode()->dmMediaType, static_cast<std::uint32_t>(c.mediaType));
        EXPECT_EQ(priv().PrivateDword232, static_cast<std::uint32_t>(c.mediaType));
        // A select marks the item chosen and the selection as by item.
        EXPECT_EQ(priv().PrivateWord222, c.item);
        EXPECT_EQ(priv().PrivateWord216, 1);
    }
}

TEST_F(MediaItemCommandTest, SetRefusesWhatItCannotSelect) {
    Start(ItemModel());
    const std::int16_t before = priv().PrivateWord224;
    // The highest level is 4: the level-5 item is not selectable.
    EXPECT_EQ(SetItem(1, 0, kPlain, MVDD_COLOR_CODE_COLOR), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(SetItem(1, 5, kPhoto, MVDD_COLOR_CODE_COLOR), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(SetItem(1, -1, kPlain, MVDD_COLOR_CODE_COLOR), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(SetItem(2, 1, kPlain, MVDD_COLOR_CODE_COLOR), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(SetItem(-1, 1, kPlain, MVDD_COLOR_CODE_COLOR), MVDD_E_BAD_ARGUMENT);
    // No item of the media type in either colour code.
    EXPECT_EQ(SetItem(1, 1, kUnknownType, MVDD_COLOR_CODE_COLOR), MVDD_E_BAD_ARGUMENT);
    // Matte's only item is a monochrome level 2: level 1 finds nothing, in mono or in colour.
    EXPECT_EQ(SetItem(1, 1, kMatte, MVDD_COLOR_CODE_MONO), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Set(MVDD_ID_MEDIA_ITEM, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().PrivateWord224, before);
    EXPECT_EQ(priv().PrivateWord222, 77);
}

TEST_F(MediaItemCommandTest, SetWithFlagZeroOnlyMarksTheSettingsChanged) {
    Start(ItemModel());
    ASSERT_EQ(SetItem(1, 2, kPlain, MVDD_COLOR_CODE_COLOR), MVDD_OK);
    ASSERT_EQ(priv().PrivateWord216, 1);
    // The other fields do not count: not even a level out of range is refused.
    EXPECT_EQ(SetItem(0, 99, kPhoto, MVDD_COLOR_CODE_MONO), MVDD_OK);
    EXPECT_EQ(priv().PrivateWord224, 22);
    EXPECT_EQ(priv().PrivateWord216, 0);
    EXPECT_EQ(priv().SettingSource, 5);
}

TEST_F(MediaItemCommandTest, SetTakesTheSecondColourTableWithItsFlag) {
    sample::CfgModel cfg = ItemModel();
    cfg.header.Flags24 = cfg::DatFlags24::kSecondColorMode;
    Start(cfg);
    EXPECT_EQ(SetItem(1, 1, kPlain, MVDD_COLOR_CODE_COLOR2), MVDD_OK);
    EXPECT_EQ(priv().PrivateWord224, 28);
    EXPECT_EQ(priv().ColorMode, kColour2);
    EXPECT_EQ(SetItem(1, 1, kPlain, MVDD_COLOR_CODE_MONO), MVDD_OK);
    EXPECT_EQ(priv().PrivateWord224, 23);
    EXPECT_EQ(priv().ColorMode, kMono);
}

TEST_F(MediaItemCommandTest, AModelWithoutMonochromeSelectsInColour) {
    sample::CfgModel cfg = ItemModel();
    cfg.header.Flags24 = cfg::DatFlags24::kNoMonochrome;
    Start(cfg);
    EXPECT_EQ(SetItem(1, 1, kPlain, MVDD_COLOR_CODE_MONO), MVDD_OK);
    EXPECT_EQ(priv().PrivateWord224, 21);
    EXPECT_EQ(priv().ColorMode, kColour);
}

// Matte's media goes only through source index 1, so the current source (index 0) cannot take
// it; an item is still taken when the nearest-item search finds one the source offers. Only the
// items a case names are offered on the feeder.
TEST_F(MediaItemCommandTest, AnItemWhoseMediaTheSourceRefusesIsTakenThroughANearbyOne) {
    struct Case {
        std::uint32_t offered41;  // item Flags96 of id 41
        std::uint32_t offered42;  // item Flags96 of id 42
        std::uint32_t matteFlags8;
        bool colourItems;  // ids 40 and 41 are matte (else plain)
        std::int16_t colorCode;
        int result;
        int item;
    };
    const std::uint32_t feeder = cfg::SourceBit(0);
    const std::uint32_t noMono = cfg::MediaTypeFlags8::kNoMonochrome;
    const Case cases[] = {
        // Id 40 (level 1) is not offered; id 41 after it is, and is taken whatever its level.
        {feeder, 0, 0, true, MVDD_COLOR_CODE_COLOR, MVDD_OK, 41},
        {0, 0, 0, true, MVDD_COLOR_CODE_COLOR, MVDD_E_BAD_ARGUMENT, 0},
        // The window reaches two items on: the monochrome id 42 stands in for id 40.
        {0, feeder, 0, true, MVDD_COLOR_CODE_COLOR, MVDD_OK, 42},
        // The monochrome item offered on the feeder is its own nearest item.
        {0, feeder, 0, false, MVDD_COLOR_CODE_MONO, MVDD_OK, 42},
        // A media type without monochrome refuses it even so.
        {0, feeder, noMono, false, MVDD_COLOR_CODE_MONO, MVDD_E_BAD_ARGUMENT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        sample::CfgModel cfg = ItemModel();
        cfg.sources.push_back(sample::Source(8, 2));
        cfg.mediaTypes[2].Flags8 = sample::Mask32(c.matteFlags8);
        cfg.media[2].Flags16 = sample::Mask32(cfg::SourceBit(1));
        const std::int32_t colourType = c.colourItems ? kMatte : kPlain;
        cfg.itemGroups[1] = MakeItems({
            {40, colourType, kColour, 1, 0, 0},
            {41, colourType, kColour, 2, 0, 0},
            {42, kMatte, kMono, 1, 0, 0},
            {21, kPlain, kColour, 1, 0, 0},
        });
        for (auto& group : cfg.itemGroups) {
            for (cfg::CfgItemRecord& item : group)
                item.Flags96 = 0;
        }
        cfg.itemGroups[1][1].Flags96 = sample::Mask32(c.offered41);
        cfg.itemGroups[1][2].Flags96 = sample::Mask32(c.offered42);
        Start(cfg);
        const std::int16_t before = priv().PrivateWord224;
        EXPECT_EQ(SetItem(1, 1, kMatte, c.colorCode), c.result);
        EXPECT_EQ(priv().PrivateWord224, c.result == MVDD_OK ? c.item : before);
    }
}

// A media type flagged kNoMonoOnBorderless takes no monochrome item on a borderless source:
// such an item is neither usable nor taken through a nearby one, and the set falls back to
// colour (id 21). Plain's monochrome item is id 23.
TEST_F(MediaItemCommandTest, ABorderlessSourceRefusesMonochromeToItsMediaTypes) {
    struct Case {
        bool borderless;
        std::uint32_t plainFlags8;
        bool mediaOnSource;  // else taken only through a nearby item
        std::int16_t colorCode;
        int item;
    };
    const std::uint32_t noMono = cfg::MediaTypeFlags8::kNoMonoOnBorderless;
    const Case cases[] = {
        // The media goes through the source; no item is offered nearby.
        {true, noMono, true, MVDD_COLOR_CODE_MONO, 21},
        {false, noMono, true, MVDD_COLOR_CODE_MONO, 23},
        {true, 0, true, MVDD_COLOR_CODE_MONO, 23},
        {true, noMono, true, MVDD_COLOR_CODE_COLOR, 21},
        // The media does not go through the source; every item is offered there.
        {true, noMono, false, MVDD_COLOR_CODE_MONO, 21},
        {false, noMono, false, MVDD_COLOR_CODE_MONO, 23},
        {true, 0, false, MVDD_COLOR_CODE_MONO, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        sample::CfgModel cfg = ItemModel();
        cfg.sources[0].Flags8 = sample::Mask32(c.borderless ? cfg::SourceFlags8::kBorderless : 0);
        cfg.mediaTypes[0].Flags8 = sample::Mask32(c.plainFlags8);
        cfg.media[0].Flags16 = sample::Mask32(c.mediaOnSource ? kEverywhere : cfg::SourceBit(1));
        for (auto& group : cfg.itemGroups) {
            for (cfg::CfgItemRecord& item : group)
                item.Flags96 = sample::Mask32(c.mediaOnSource ? 0 : cfg::SourceBit(0));
        }
        Start(cfg);
        ASSERT_EQ(SetItem(1, 1, kPlain, c.colorCode), MVDD_OK);
        EXPECT_EQ(priv().PrivateWord224, c.item);
    }
}

TEST_F(MediaItemCommandTest, GetReportsTheCurrentChoice) {
    struct Case {
        std::int16_t settingSource;
        std::int16_t word226;
        std::int16_t colorMode;
        MediaItemRecord expected;
    };
    const Case cases[] = {
        {0, 2, kColour, {1, 2, kPhoto, MVDD_COLOR_CODE_COLOR}},
        {6, 0, kMono, {1, 1, kPhoto, MVDD_COLOR_CODE_MONO}},
        {1, 3, kColour2, {1, 3, kPhoto, MVDD_COLOR_CODE_COLOR2}},
        {4, 0, kColour, {1, 0, kPhoto, MVDD_COLOR_CODE_COLOR}},
        {1, 0, 7, {1, 0, kPhoto, MVDD_COLOR_CODE_COLOR}},
        {2, 3, kColour, {0, 1, kPhoto, MVDD_COLOR_CODE_COLOR}},
        {5, 0, kMono, {0, 1, kPhoto, MVDD_COLOR_CODE_MONO}},
    };
    Start(ItemModel());
    devMode()->dmMediaType = kPhoto;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "source " << c.settingSource << " word " << c.word226);
        priv().SettingSource = c.settingSource;
        priv().PrivateWord226 = c.word226;
        priv().ColorMode = c.colorMode;
        MediaItemRecord record{9, 9, 9, 9};
        ASSERT_EQ(Get(MVDD_ID_MEDIA_ITEM, &record), MVDD_OK);
        EXPECT_EQ(record.Flag, c.expected.Flag);
        EXPECT_EQ(record.Level, c.expected.Level);
        EXPECT_EQ(record.MediaTypeId, c.expected.MediaTypeId);
        EXPECT_EQ(record.ColorCode, c.expected.ColorCode);
    }
    EXPECT_EQ(Get(MVDD_ID_MEDIA_ITEM, nullptr), MVDD_E_BAD_ARGUMENT);
}

TEST_F(MediaItemCommandTest, RangeIsTheHighestSelectableLevelOfGroupsZeroAndOne) {
    Start(ItemModel());
    std::int16_t highest = -1;
    EXPECT_EQ(Range(MVDD_ID_MEDIA_ITEM, &highest), MVDD_OK);
    // Level 5 has word 124 = 1; the group-2 items do not count.
    EXPECT_EQ(highest, 4);
    EXPECT_EQ(Range(MVDD_ID_MEDIA_ITEM, nullptr), MVDD_E_BAD_ARGUMENT);

    sample::CfgModel none = ItemModel();
    for (cfg::CfgItemRecord& item : none.itemGroups[1])
        item.Word124 = 1;
    Start(none);
    highest = -1;
    EXPECT_EQ(Range(MVDD_ID_MEDIA_ITEM, &highest), MVDD_OK);
    EXPECT_EQ(highest, 0);
    EXPECT_EQ(SetItem(1, 1, kPlain, MVDD_COLOR_CODE_COLOR), MVDD_E_BAD_ARGUMENT);
}

// After an item change on a roll model, a source that feeds from a roll or offers roll options
// settles roll layout flag 1 alone into flags 1 and 2 (source word 4 bit 2) or clears it.
TEST_F(MediaItemCommandTest, ASelectOnARollSourceSettlesTheRollLayoutFlags) {
    namespace layout = devmode::PrivateFlags368;
    struct Case {
        std::uint32_t datFlags28;
        std::uint16_t sourceWord4;
        std::uint32_t mediaTypeFlags8;
        std::uint32_t before;
        std::uint32_t after;
    };
    const std::uint32_t option = cfg::MediaTypeFlags8::kRollLayoutOption;
    const std::uint32_t noOption = cfg::MediaTypeFlags8::kNoRollLayoutOption;
    const std::uint32_t roll = cfg::DatFlags28::kRollConfiguration;
    const Case cases[] = {
        {roll, 2, option, layout::kRollLayoutFlag1, 0x3},
        {roll, 0, option, layout::kRollLayoutFlag1, 0x0},
        {roll, 2, option, layout::kRollLayoutFlag1 | layout::kRollLayoutFlag4, 0x7},
        // Flag 8 or 2 already set, or the media type without the option: unchanged.
        {roll, 2, option, layout::kRollLayoutFlag1 | layout::kRollLayoutFlag8, 0x9},
        {roll, 0, option, layout::kRollLayoutFlag1 | layout::kRollLayoutFlag2, 0x3},
        {roll, 0, 0, layout::kRollLayoutFlag1, 0x1},
        // A media type without the roll layout option clears flags 1, 2 and 8.
        {roll, 2, noOption, 0xF, 0x4},
        {roll, 2, option | noOption, layout::kRollLayoutFlag1, 0x0},
        // Not a roll model: nothing changes.
        {0, 0, option | noOption, layout::kRollLayoutFlag1, 0x1},
    };
    // The rule holds on sources with roll options as on those that feed from a roll; others
    // keep the flags.
    for (const std::uint32_t sourceFlags8 :
         {cfg::SourceFlags8::kRollFeed, cfg::SourceFlags8::kRollOptions, std::uint32_t{0}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "source " << sourceFlags8 << " case " << (&c - cases));
            sample::CfgModel cfg = ItemModel();
            cfg.header.Flags28 = c.datFlags28;
            cfg.sources[0].Flags8 = sample::Mask32(sourceFlags8);
            cfg.sources[0].Word4 = c.sourceWord4;
            cfg.mediaTypes[1].Flags8 = sample::Mask32(c.mediaTypeFlags8);
            Start(cfg);
            priv().PrivateFlags368 = c.before;
            ASSERT_EQ(SetItem(1, 1, kPhoto, MVDD_COLOR_CODE_COLOR), MVDD_OK);
            EXPECT_EQ(priv().PrivateFlags368, sourceFlags8 != 0 ? c.after : c.before);
        }
    }
}

// ---- MVDD_ID_MEDIA_TYPE_ITEM

TEST_F(MediaItemCommandTest, TypeItemSetAppliesItemThreeOfTheMediaTypeOutsideGroupZero) {
    Start(ItemModel());
    // The set record is 4 bytes; nothing past them is read.
    std::vector<std::int16_t> record = {1, kPlain};
    EXPECT_EQ(Set(MVDD_ID_MEDIA_TYPE_ITEM, record.data()), MVDD_OK);
    EXPECT_EQ(priv().PrivateWord224, 3);
    EXPECT_EQ(priv().PrivateWord228, 5);  // the group-2 item, not group 0's
    EXPECT_EQ(devMode()->dmMediaType, static_cast<std::uint32_t>(kPlain));
    // A plain apply: selection mode 0 and the select mark left alone.
    EXPECT_EQ(priv().PrivateWord216, 0);
    EXPECT_EQ(priv().PrivateWord222, 77);

    record = {1, kPhoto};
    EXPECT_EQ(Set(MVDD_ID_MEDIA_TYPE_ITEM, record.data()), MVDD_OK);
    EXPECT_EQ(priv().PrivateDword232, static_cast<std::uint32_t>(kPhoto));
    EXPECT_EQ(priv().ColorMode, kColour);  // the first colour item, not the mono one
    EXPECT_EQ(priv().PrivateWord226, 1);

    for (const std::vector<std::int16_t>& refused :
         {std::vector<std::int16_t>{0, kPlain}, std::vector<std::int16_t>{2, kPlain},
          std::vector<std::int16_t>{1, kMatte}, std::vector<std::int16_t>{1, kUnknownType}}) {
        EXPECT_EQ(Set(MVDD_ID_MEDIA_TYPE_ITEM, const_cast<std::int16_t*>(refused.data())),
                  MVDD_E_BAD_ARGUMENT);
    }
    EXPECT_EQ(Set(MVDD_ID_MEDIA_TYPE_ITEM, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().PrivateDword232, static_cast<std::uint32_t>(kPhoto));
}

TEST_F(MediaItemCommandTest, TypeItemGetReportsColourManagementModeTwoAndTheMediaType) {
    Start(ItemModel());
    devMode()->dmMediaType = kMatte;
    for (const int mode : {0, 1, 2, 3}) {
        priv().ColorManagementMode = static_cast<std::uint16_t>(mode);
        MediaTypeItemRecord record{9, 9, 9};
        ASSERT_EQ(Get(MVDD_ID_MEDIA_TYPE_ITEM, &record), MVDD_OK);
        EXPECT_EQ(record.Flag, mode == 2 ? 1 : 0) << mode;
        EXPECT_EQ(record.MediaTypeId, kMatte);
        EXPECT_EQ(record.Reserved, 0);
    }
    EXPECT_EQ(Get(MVDD_ID_MEDIA_TYPE_ITEM, nullptr), MVDD_E_BAD_ARGUMENT);
}

TEST_F(MediaItemCommandTest, TypeItemRangeListsTheMediaTypeOfEachColourItemThree) {
    Start(ItemModel());
    MediaTypeItemListRecord record{};
    record.Reserved[0] = 9;
    record.Reserved[1] = 9;
    // Without an array only the count and the element size.
    ASSERT_EQ(Range(MVDD_ID_MEDIA_TYPE_ITEM, &record), MVDD_OK);
    EXPECT_EQ(record.Count, 3);
    EXPECT_EQ(record.ElementSize, 2);
    EXPECT_EQ(record.Reserved[0], 0);
    EXPECT_EQ(record.Reserved[1], 0);

    std::vector<std::uint16_t> ids(record.Count, 0);
    record.Values = ids.data();
    ASSERT_EQ(Range(MVDD_ID_MEDIA_TYPE_ITEM, &record), MVDD_OK);
    EXPECT_EQ(record.Count, 3);
    // One id per item, repeated for the media type's second item.
    EXPECT_EQ(ids, (std::vector<std::uint16_t>{kPhoto, kPlain, kPhoto}));
    EXPECT_EQ(Range(MVDD_ID_MEDIA_TYPE_ITEM, nullptr), MVDD_E_BAD_ARGUMENT);
}

TEST_F(MediaItemCommandTest, TypeItemRangeWithoutAnItemThreeLeavesTheRecordAlone) {
    sample::CfgModel cfg = ItemModel();
    cfg.itemGroups[2].clear();
    Start(cfg);
    MediaTypeItemListRecord record{};
    record.Count = 7;
    record.ElementSize = 7;
    record.Reserved[0] = 7;
    EXPECT_EQ(Range(MVDD_ID_MEDIA_TYPE_ITEM, &record), MVDD_OK);
    EXPECT_EQ(record.Count, 7);
    EXPECT_EQ(record.ElementSize, 7);
    EXPECT_EQ(record.Reserved[0], 7);
}

// ---- MVDD_ID_MEDIA_TYPE_LIST

class MediaTypeListTest : public MediaItemCommandTest {
  protected:
    static MediaLevelListRecord Request(std::int32_t mediaType, std::int32_t colorCode,
                                        MediaLevelEntry* entries) {
        auto record = WithHeader<MediaLevelListRecord>();
        record.MediaTypeId = mediaType;
        record.ColorCode = colorCode;
        record.Count = 99;
        record.Entries = entries;
        return record;
    }
};

TEST_F(MediaTypeListTest, ListsTheLevelsOfTheRunWithTheirDisplayCodes) {
    Start(ItemModel());
    auto record = Request(kPhoto, MVDD_COLOR_CODE_COLOR, nullptr);
    ASSERT_EQ(Range(MVDD_ID_MEDIA_TYPE_LIST, &record), MVDD_OK);
    // Levels 1 to 4; the word-124 = 1 item is passed over, and the run ends with group 1.
    EXPECT_EQ(record.Count, 4);

    std::vector<MediaLevelEntry> entries(5, MediaLevelEntry{-5, -5, -5});
    record = Request(kPhoto, MVDD_COLOR_CODE_COLOR, entries.data());
    ASSERT_EQ(Range(MVDD_ID_MEDIA_TYPE_LIST, &record), MVDD_OK);
    ASSERT_EQ(record.Count, 4);
    const MediaLevelEntry expected[] = {{1, 3, -5}, {2, 21, -5}, {3, 4, -5}, {4, 0, -5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(entries[i].Level, expected[i].Level) << i;
        EXPECT_EQ(entries[i].DisplayCode, expected[i].DisplayCode) << i;
        EXPECT_EQ(entries[i].Reserved, -5) << i;
    }
    EXPECT_EQ(entries[4].Level, -5);

    // Plain in colour: the run of 21 and 22 ends at the monochrome item.
    record = Request(kPlain, MVDD_COLOR_CODE_COLOR, entries.data());
    ASSERT_EQ(Range(MVDD_ID_MEDIA_TYPE_LIST, &record), MVDD_OK);
    EXPECT_EQ(record.Count, 2);
    EXPECT_EQ(entries[0].DisplayCode, 1);
    EXPECT_EQ(entries[1].DisplayCode, 1);
}

TEST_F(MediaTypeListTest, ASingleLevelIsReportedAsLevelOne) {
    Start(ItemModel());
    MediaLevelEntry entry{-5, -5, -5};
    auto record = Request(kMatte, MVDD_COLOR_CODE_MONO, &entry);
    ASSERT_EQ(Range(MVDD_ID_MEDIA_TYPE_LIST, &record), MVDD_OK);
    EXPECT_EQ(record.Count, 1);
    EXPECT_EQ(entry.Level, 1);
    // The code still comes from the item's own level 2 and word 4 = 2.
    EXPECT_EQ(entry.DisplayCode, 6);
}

TEST_F(MediaTypeListTest, FindingNothingAnswersZeroEntries) {
    sample::CfgModel cfg = ItemModel();
    cfg.header.Flags24 = cfg::DatFlags24::kNoMonochrome;
    Start(cfg);
    for (const auto& [type, code] : {std::pair<int, int>{kUnknownType, MVDD_COLOR_CODE_COLOR},
                                     {kMatte, MVDD_COLOR_CODE_COLOR},
                                     // The search turns to colour; the run keeps to monochrome.
                                     {kPlain, MVDD_COLOR_CODE_MONO}}) {
        MediaLevelEntry entry{-5, -5, -5};
        auto record = Request(type, code, &entry);
        EXPECT_EQ(Range(MVDD_ID_MEDIA_TYPE_LIST, &record), MVDD_OK) << type;
        EXPECT_EQ(record.Count, 0) << type;
        EXPECT_EQ(entry.Level, -5) << type;
    }
}

TEST_F(MediaTypeListTest, ABadRecordIsRefusedBeforeAnythingIsWritten) {
    Start(ItemModel());
    for (const auto& [version, size] :
         {std::pair<int, int>{1, static_cast<int>(sizeof(MediaLevelListRecord)) - 1},
          {0, static_cast<int>(sizeof(MediaLevelListRecord))},
          {2, static_cast<int>(sizeof(MediaLevelListRecord))}}) {
        auto record = Request(kPhoto, MVDD_COLOR_CODE_COLOR, nullptr);
        record.Header = {version, size};
        EXPECT_EQ(Range(MVDD_ID_MEDIA_TYPE_LIST, &record), MVDD_E_BAD_ARGUMENT);
        EXPECT_EQ(record.Count, 99);
    }
    EXPECT_EQ(Range(MVDD_ID_MEDIA_TYPE_LIST, nullptr), MVDD_E_BAD_ARGUMENT);
    auto record = Request(kPhoto, MVDD_COLOR_CODE_COLOR, nullptr);
    EXPECT_EQ(Get(MVDD_ID_MEDIA_TYPE_LIST, &record), MVDD_E_NOT_SUPPORTED);
    EXPECT_EQ(Set(MVDD_ID_MEDIA_TYPE_LIST, &record), MVDD_E_NOT_SUPPORTED);
}

TEST(MediaLevelCodes, FollowItemWordFourAndTheLevel) {
    struct Case {
        int word4;
        int codes[5];  // levels 1, 2, 3, 0 and 4
    };
    const Case cases[] = {
        {-1, {22, 21, 0, 0, 0}}, {0, {1, 4, 4, 0, 0}}, {1, {2, 1, 1, 0, 0}},
        {2, {3, 6, 6, 0, 0}},    {3, {0, 0, 0, 0, 0}}, {-2, {0, 0, 0, 0, 0}},
    };
    const int levels[] = {1, 2, 3, 0, 4};
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(driverdata::MapLevelCode(c.word4, levels[i]), c.codes[i])
                << c.word4 << " " << levels[i];
        }
    }
}

}  // namespace
