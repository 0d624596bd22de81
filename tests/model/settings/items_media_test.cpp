// Items, media and media types of the settings model: the searches from the current choice to
// the tables and back, item and user-setting loads, media variants, and the colour summaries.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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
#include "sample/simulated/install_simulated.h"

namespace {

using sample::Item;
using sample::Media;
using sample::MediaType;

constexpr char kPrinter[] = "PRN1";
constexpr char kModel[] = "Model X";
constexpr std::uint16_t kColorModes = cfg::MediaColorModes::kMode0 | cfg::MediaColorModes::kMode1;
// One bit pattern wide enough for both sources of the base model, so availability does not
// interfere where a test is about something else.
constexpr std::uint32_t kAllSources = 0xFF;

constexpr std::int32_t kPlain = 257;
constexpr std::int32_t kGlossy = 258;
constexpr std::int32_t kMatte = 259;

// Media types plain, glossy and matte (name ids 1, 2, 3) and two sources; no media, no items.
sample::CfgModel BaseModel() {
    sample::CfgModel cfg;
    cfg.sources = {sample::Source(7, 1), sample::Source(270, 3, cfg::SourceFlags8::kBorderless)};
    cfg.mediaTypes = {MediaType(kPlain, 1, kAllSources), MediaType(kGlossy, 2, kAllSources),
                      MediaType(kMatte, 3, kAllSources)};
    return cfg;
}

// A model over a block of the test's own, for a printer whose only configuration file is the
// image of a description.
class ModelTest : public testing::Test {
  protected:
    void TearDown() override {
        model_.reset();
        EXPECT_THAT(platform::sim::OpenHandles(), testing::IsEmpty());
    }

    // On a fresh machine; a second call replaces the first model.
    CSettingsModel& Build(const sample::CfgModel& cfg) {
        // Destroying the old model first keeps it from outliving the machine and the block
        // contents it was built on. Any reference from an earlier Build is invalid after this
        // line.
        model_.reset();
        platform::sim::Reset();
        platform::sim::LookupData lookup;
        // Nine characters are given explicitly so that the NULs after the name stay part of the
        // list entry.
        lookup.lists[3] = {1, std::string("CFGA0\0\0\0\0", 9)};
        lookup.names[28] = "USERD";
        platform::sim::RegisterLookup(kPrinter, kModel, lookup);
        char system[260] = {};
        platform::SystemDirectory(system, sizeof system);
        // The loader caches only a model with an ink set and a file with a time.
        sample::CfgModel withInkSet = cfg;
        if (withInkSet.inkSets.empty()) withInkSet.inkSets.push_back(sample::InkSet({0x11}));
        const std::vector<std::uint8_t> image = sample::BuildCfgImage(withInkSet);
        const std::string path = std::string(system) + "\\CFGA0.cfg";
        platform::sim::PutFile(path, std::span<const std::uint8_t>(image));
        platform::sim::SetModifiedTime(path, 1000000);
        block_ = DriverDevMode{};
        model_ = std::make_unique<CSettingsModel>(&block_, kPrinter, kModel);
        EXPECT_EQ(model_->IsConstructed(), 1);
        return *model_;
    }

    // Needs a model from Build. The three values belong together: the media id has meaning only
    // within its media type, and item searches compare all three.
    void Choose(std::int32_t mediaTypeId, int mediaId, int colorMode) {
        model_->SetPrivateDword232(mediaTypeId);
        model_->SetPrivateWord230(mediaId);
        model_->SetColorMode(colorMode);
    }

    // Reads a 16-bit value at a byte offset from the start of the whole block, not of its private
    // part. Copying the bytes avoids any alignment or aliasing trouble with odd offsets.
    std::int16_t WordAt(std::size_t offset) const {
        std::int16_t value = 0;
        std::memcpy(&value, reinterpret_cast<const std::uint8_t*>(&block_) + offset, sizeof value);
        return value;
    }

    // Declared before model_ and so destroyed after it, because the model keeps working on this
    // block.
    DriverDevMode block_{};
    std::unique_ptr<CSettingsModel> model_;
};

using ItemsMediaTest = ModelTest;

// ---- Items.

TEST_F(ItemsMediaTest, ItemSearchesMatchIdColourModeAndMediaTypeInGroup1Only) {
    sample::CfgModel cfg = BaseModel();
    cfg.media = {Media(1, kPlain, kAllSources, kColorModes),
                 Media(1, kGlossy, kAllSources, kColorModes)};
    cfg::CfgItemRecord groupZero = Item(2, kPlain, 1, 1, kAllSources);
    groupZero.Flags108 = sample::Mask32(cfg::ItemFlags108::kDefaultItem);
    cfg::CfgItemRecord flagged = Item(2, kPlain, 1, 1, kAllSources);
    flagged.Flags108 = sample::Mask32(cfg::ItemFlags108::kDefaultItem);
    cfg.itemGroups[0] = {groupZero};
    cfg.itemGroups[1] = {Item(2, kGlossy, 1, 1, kAllSources), Item(2, kPlain, 1, 0, kAllSources),
                         Item(2, kPlain, 1, 1, kAllSources), flagged};
    CSettingsModel& model = Build(cfg);

    Choose(kPlain, 1, 1);
    model.SetPrivateWord224(2);
    EXPECT_EQ(model.GetCurrentItemIndex(), 3);  // item 0 matches too, but lies in group 0
    EXPECT_EQ(model.FindItemIndex(2), 3);
    // A failed search returns 0, which is also the index of a real item, so the result alone does
    // not tell a miss from item 0.
    EXPECT_EQ(model.FindItemIndex(9), 0);
    // The same id now leads to item 2, the plain item in colour mode 0.
    model.SetColorMode(0);
    EXPECT_EQ(model.FindItemIndex(2), 2);
    Choose(kGlossy, 1, 1);
    EXPECT_EQ(model.GetCurrentItemIndex(), 1);
    EXPECT_EQ(model.GetMediaTypeIndexOfItem(1), 1);
    Choose(kMatte, 1, 1);
    EXPECT_EQ(model.GetCurrentItemIndex(), 0);

    // Item 0 has the flag too but lies in group 0, so the first group-1 item with it is the
    // answer.
    EXPECT_EQ(model.GetFirstFlaggedItemIndex(), 4);
}

TEST_F(ItemsMediaTest, FirstFlaggedItemIsZeroWhenNoGroup1ItemHasTheFlag) {
    sample::CfgModel cfg = BaseModel();
    cfg::CfgItemRecord groupZero = Item(2, kPlain, 1, 1, kAllSources);
    groupZero.Flags108 = sample::Mask32(cfg::ItemFlags108::kDefaultItem);
    // The flagged item sits at index 1, not 0. If group 0 were searched the answer would be 1,
    // which differs from the 0 that stands for none.
    cfg.itemGroups[0] = {Item(1, kPlain, 1, 1, 0), groupZero};
    cfg.itemGroups[1] = {Item(3, kPlain, 1, 1, 0), Item(4, kPlain, 1, 1, 0)};
    EXPECT_EQ(Build(cfg).GetFirstFlaggedItemIndex(), 0);
}

TEST_F(ItemsMediaTest, ApplyItemRecordCopiesTheWholeItemAndTheRecordSearchKeepsToItsRange) {
    sample::CfgModel cfg = BaseModel();
    // Every field gets a value the other items do not have, so a field that was not copied would
    // show up below.
    cfg::CfgItemRecord last = Item(4, kGlossy, 3, 2, 0x1234);
    last.Flags108 = 0x5678;
    last.Word124 = 6;
    cfg.itemGroups[0] = {Item(1, kPlain, 1, 1, 0)};
    cfg.itemGroups[1] = {Item(2, kPlain, 1, 1, 0), Item(3, kPlain, 1, 1, 0)};
    cfg.itemGroups[2] = {last};
    CSettingsModel& model = Build(cfg);

    model.ApplyItemRecord(3);
    EXPECT_EQ(block_.Private.PrivateWord224, 4);
    EXPECT_EQ(block_.Private.PrivateWord230, 3);
    EXPECT_EQ(block_.Private.PrivateDword232, static_cast<std::uint32_t>(kGlossy));
    EXPECT_EQ(block_.Private.ColorMode, 2);
    EXPECT_EQ(block_.Private.PrivateFlags320, 0x1234u);
    EXPECT_EQ(block_.Private.PrivateFlags332, 0x5678u);
    // The item record lies at offset 224 of the block, so its word at 124 is found at 348.
    EXPECT_EQ(WordAt(224 + 124), 6);

    struct Case {
        int applied;
        int rangeKind;
        int found;
        int index;
    };
    // Kind 0 searches group 0, kind 1 group 1, kind 4 group 2, and kind 6 groups 0 and 1 together.
    // Item 3 is therefore found by kind 4 but not by kind 6.
    const Case cases[] = {
        {0, 0, 1, 0}, {0, 6, 1, 0}, {0, 1, 0, 0}, {0, 4, 0, 0},  // group 0
        {2, 1, 1, 2}, {2, 6, 1, 2}, {2, 0, 0, 0}, {2, 4, 0, 0},  // group 1
        {3, 4, 1, 3}, {3, 6, 0, 0}, {3, 1, 0, 0},                // group 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.applied << " kind " << c.rangeKind);
        model.ApplyItemRecord(c.applied);
        // Starting at -1 shows that a miss writes 0 to the index and does not leave it alone.
        int index = -1;
        EXPECT_EQ(model.FindItemIndexByRecord(c.rangeKind, &index), c.found);
        EXPECT_EQ(index, c.index);
    }
    // Item 0 is a record the search can find, so the two zeros that follow come from kinds 3 and 5
    // and not from an unknown record.
    model.ApplyItemRecord(0);
    EXPECT_EQ(model.FindItemIndexByRecord(3, nullptr), 0);
    EXPECT_EQ(model.FindItemIndexByRecord(5, nullptr), 0);
}

TEST_F(ItemsMediaTest, ItemValuesLiveAtTheOffsetsOfTheirKinds) {
    CSettingsModel& model = Build(BaseModel());
    // Kinds do not follow the offsets in order: 0 to 5 run from 268 to 278, then 6 to 8 from 286
    // to 290, while 9 and 10 go back to 282 and 284. Offset 280 belongs to no kind.
    const std::size_t offsets[] = {268, 270, 272, 274, 276, 278, 286, 288, 290, 282, 284, 292};
    // All twelve are written before any is read, so two kinds sharing an offset would show as an
    // overwritten value.
    for (int kind = 0; kind < 12; ++kind)
        model.SetItemRecordValue(kind, 100 + kind);
    for (int kind = 0; kind < 12; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(WordAt(offsets[kind]), 100 + kind);
        EXPECT_EQ(model.GetItemRecordValue(kind), 100 + kind);
    }
    // A negative value has to come back with its sign, not as 65534.
    model.SetItemRecordValue(9, -2);
    EXPECT_EQ(model.GetItemRecordValue(9), -2);

    // Kinds outside 0 to 11 must leave the whole block unchanged when set and read as 0.
    const DriverDevMode before = block_;
    model.SetItemRecordValue(12, 1);
    model.SetItemRecordValue(-1, 1);
    EXPECT_EQ(std::memcmp(&before, &block_, sizeof block_), 0);
    EXPECT_EQ(model.GetItemRecordValue(12), 0);
    EXPECT_EQ(model.GetItemRecordValue(-1), 0);
}

// One index covers both lists. With two items, 0 and 1 are items, and index 2 is stored setting 0,
// that is, the index minus the item count.
TEST_F(ItemsMediaTest, IndexesFromTheItemCountOnLoadStoredUserSettings) {
    sample::CfgModel cfg = BaseModel();
    cfg.group3Count = 2;  // room for two stored settings and one paper
    cfg.group4Count = 1;
    cfg.itemGroups[1] = {Item(1, kPlain, 1, 1, 0), Item(2, kGlossy, 1, 1, 0)};
    CSettingsModel& model = Build(cfg);

    DriverDevMode stored{};
    // A name in the public part of the block shows that a stored setting replaces the entire
    // block, whereas an item fills only its record.
    std::strcpy(stored.dmDeviceName, "Stored");
    stored.Private.PrivateWord224 = 77;
    stored.Private.ScalingMode = 8;
    const std::uint16_t one = 1;
    // The count setter checks against the capacity it had before loading the store.
    ASSERT_EQ(model.CUserSettingsFile::EnsureLoaded(), 1);
    ASSERT_EQ(model.SetUserSettingCount(&one), 1);
    ASSERT_EQ(model.SetUserSettingDevMode(0, &stored, sizeof stored), 1);

    model.ApplyItemOrUserSetting(1);
    EXPECT_EQ(block_.Private.PrivateWord224, 2);
    EXPECT_EQ(block_.Private.PrivateDword232, static_cast<std::uint32_t>(kGlossy));

    model.ApplyItemOrUserSetting(2);  // the item count: the first stored setting
    EXPECT_EQ(std::memcmp(&block_, &stored, sizeof stored), 0);

    const DriverDevMode before = block_;
    // Index 3 would be stored setting 1. The store has room for it, but only one setting is
    // counted, so the count sets the limit and the call changes nothing.
    model.ApplyItemOrUserSetting(3);  // no second setting
    EXPECT_EQ(std::memcmp(&block_, &before, sizeof before), 0);
}

TEST_F(ItemsMediaTest, RequestedIdDropsBit15AndDword260IsTestedWhole) {
    CSettingsModel& model = Build(BaseModel());
    // Masking off bit 15 turns 0x800F into 0x000F, which is 15.
    model.SetPrivateWord222(0x800F);
    EXPECT_EQ(model.GetPrivateWord222Value(), 15);
    EXPECT_EQ(model.IsPrivateDword260Set(), 0);
    // Only the top bit is set: a test of the low word, or for a value above zero, would miss it.
    model.SetPrivateDword260(static_cast<int>(0x80000000u));
    EXPECT_EQ(model.IsPrivateDword260Set(), 1);
}

// ---- Media types.

TEST_F(ItemsMediaTest, MediaTypeSearchesFallBackToTheFirstType) {
    sample::CfgModel cfg = BaseModel();
    cfg.media = {Media(1, kPlain, kAllSources, kColorModes),
                 Media(1, kMatte, kAllSources, kColorModes), Media(4, 300, kAllSources, 0)};
    CSettingsModel& model = Build(cfg);

    model.SetPrivateDword232(kGlossy);
    EXPECT_EQ(model.GetCurrentMediaTypeIndex(), 1);
    EXPECT_EQ(model.GetCurrentMediaTypeNameId(), 2);
    model.SetPrivateDword232(999);
    EXPECT_EQ(model.GetCurrentMediaTypeIndex(), 0);
    EXPECT_EQ(model.GetCurrentMediaTypeNameId(), 1);

    EXPECT_EQ(model.GetMediaTypeIndexOfId(kMatte), 2);
    EXPECT_EQ(model.GetMediaTypeIndexOfId(999), 0);
    EXPECT_EQ(model.GetMediaTypeIndexOfMedia(1), 2);
    EXPECT_EQ(model.GetMediaTypeNameIdOfMedia(1), 3);
    EXPECT_EQ(model.GetMediaTypeIndexOfMedia(2), 0);  // a type the table does not have
    EXPECT_EQ(model.GetMediaTypeNameIdOfMedia(2), 1);
    EXPECT_EQ(model.IsMediaTypeIdKnown(kMatte), 1);
    // Media 2 uses type 300, but the type table decides, and it has no such entry.
    EXPECT_EQ(model.IsMediaTypeIdKnown(300), 0);
}

// ---- Media.

TEST_F(ItemsMediaTest, HiddenVariantsCountOnlyOnceAVariantIsApplied) {
    sample::CfgModel cfg = BaseModel();
    cfg::MediaRecord linking = Media(1, kGlossy, kAllSources, kColorModes);
    // Word30 names the linked variant by media id, looked up within the current media type; here
    // it leads to the media at index 2.
    linking.Word30 = 3;
    cfg::MediaRecord hidden = Media(3, kGlossy, kAllSources, kColorModes);
    hidden.Flags24 = sample::Mask32(cfg::MediaFlags24::kHidden);
    hidden.Color.Word10 = 2;  // the media-dependent updates then clear PrivateFlags324 bit 1
    cfg::MediaRecord flagged = Media(4, kGlossy, kAllSources, kColorModes);
    flagged.Flags24 =
        sample::Mask32(cfg::MediaFlags24::kHidden | cfg::MediaFlags24::kFlaggedVariant);
    cfg.media = {Media(1, kPlain, kAllSources, kColorModes), linking, hidden, flagged,
                 Media(5, kMatte, kAllSources, kColorModes)};
    CSettingsModel& model = Build(cfg);

    Choose(kGlossy, 1, 1);
    // Media 3 exists at index 2 but is still hidden, so the search misses and returns 0.
    EXPECT_EQ(model.FindMediaIndex(kGlossy, 3), 0);
    EXPECT_EQ(model.GetCurrentMediaIndex(), 1);
    model.SelectMediaAt(2);  // hidden: nothing
    EXPECT_EQ(block_.Private.PrivateWord230, 1);

    // Set beforehand so that the updates made on applying the variant have a bit to clear.
    model.SetPrivateFlags324Bits(devmode::PrivateFlags324::kWantsMediaFlag40, 1);
    EXPECT_EQ(model.SelectLinkedMediaVariant(), 1);
    EXPECT_EQ(block_.Private.PrivateWord230, 3);
    // The updates read the variant, not media 0 as they would while variants were hidden.
    EXPECT_EQ(model.TestPrivateFlags324Bits(devmode::PrivateFlags324::kWantsMediaFlag40), 0);
    EXPECT_EQ(model.FindMediaIndex(kGlossy, 3), 2);
    EXPECT_EQ(model.GetCurrentMediaIndex(), 2);
    EXPECT_EQ(model.GetSelectedMediaIndex(), 2);

    // The new search hides variants again, so the current media falls back to media 0, whose
    // link (id 0) glossy lacks: nothing changes but the filter.
    EXPECT_EQ(model.SelectLinkedMediaVariant(), 0);
    EXPECT_EQ(block_.Private.PrivateWord230, 3);
    EXPECT_EQ(model.FindMediaIndex(kGlossy, 3), 0);

    // This search goes by the variant flag within the current type and needs no link, so it
    // succeeds although the filter was just closed. It opens the filter again, which is why
    // SelectMediaAt(2) below now works where it did nothing before.
    EXPECT_EQ(model.SelectFlaggedMediaVariant(), 1);
    EXPECT_EQ(block_.Private.PrivateWord230, 4);
    EXPECT_EQ(model.GetCurrentMediaIndex(), 3);
    model.SelectMediaAt(2);
    EXPECT_EQ(block_.Private.PrivateWord230, 3);

    model.SelectMediaAt(4);
    EXPECT_EQ(block_.Private.PrivateDword232, static_cast<std::uint32_t>(kMatte));
    EXPECT_EQ(block_.Private.PrivateWord230, 5);
    // A failed variant search returns 0 and leaves the media id as it was.
    EXPECT_EQ(model.SelectFlaggedMediaVariant(), 0);  // matte has no flagged media
    EXPECT_EQ(block_.Private.PrivateWord230, 5);
}

TEST_F(ItemsMediaTest, TheSampleLargeModelHidesItsVariantMediaAndFindsItsDefaultItem) {
    platform::sim::Reset();
    sample::InstallIntoSimulation();
    // Uses a block and model of its own, because Build would install a different machine. The
    // model is declared last, so it is destroyed before its block and before TearDown counts the
    // handles.
    DriverDevMode block{};
    CSettingsModel model(&block, "MV Large 9000 Plotter", "MV Large 9000");
    // Plain paper: media 1 and 2 at indexes 0 and 1, the variant 3 hidden.
    EXPECT_EQ(model.FindMediaIndex(kPlain, 2), 1);
    EXPECT_EQ(model.FindMediaIndex(kPlain, 3), 0);
    // Twelve group-0 items, then per type draft and normal in colour modes 0, 1, 2.
    model.SetPrivateDword232(kPlain);
    model.SetPrivateWord230(1);
    model.SetColorMode(1);
    model.SetPrivateWord224(1);
    // Twelve group-0 items take indexes 0 to 11, the three plain drafts 12 to 14, and the normal
    // ones 15 to 17; normal in colour mode 1 is 12 + 3 + 1 = 16. The same item is the flagged
    // default.
    EXPECT_EQ(model.GetCurrentItemIndex(), 16);
    EXPECT_EQ(model.GetFirstFlaggedItemIndex(), 16);
}

TEST_F(ItemsMediaTest, LinkedMediaAndMediaIdSearchesStayWithinTheCurrentType) {
    sample::CfgModel cfg = BaseModel();
    cfg::MediaRecord linking = Media(1, kGlossy, kAllSources, kColorModes);
    linking.Word42 = 2;
    linking.Word44 = 3;
    linking.Word46 = 9;  // no such media
    linking.Word4 = 77;
    cfg::MediaRecord hidden = Media(6, kGlossy, kAllSources, kColorModes);
    hidden.Flags24 = sample::Mask32(cfg::MediaFlags24::kHidden);
    // Media id 2 exists twice, for plain at index 0 and for glossy at index 2. Only a search that
    // compares the type as well follows the link from Word42 to index 2.
    cfg.media = {Media(2, kPlain, kAllSources, kColorModes), linking,
                 Media(2, kGlossy, kAllSources, kColorModes),
                 Media(3, kGlossy, kAllSources, kColorModes), hidden};
    // Media ids 5 to 8 show which group an answer came from: 5 and 6 are in group 0, 7 in group 1
    // and 8 in group 2.
    cfg.itemGroups[0] = {Item(1, kGlossy, 5, 1, 0), Item(1, kGlossy, 6, 1, 0),
                         Item(1, kPlain, 1, 1, 0)};
    cfg.itemGroups[1] = {Item(1, kGlossy, 7, 1, 0)};
    cfg.itemGroups[2] = {Item(1, kPlain, 2, 1, 0), Item(1, kGlossy, 8, 1, 0)};
    CSettingsModel& model = Build(cfg);

    Choose(kGlossy, 1, 1);
    EXPECT_EQ(model.GetLinkedMediaIndex1(1), 2);
    EXPECT_EQ(model.GetLinkedMediaIndex2(1), 3);
    EXPECT_EQ(model.GetLinkedMediaIndex3(1), 0);
    EXPECT_EQ(model.GetCurrentMediaWord4(), 77);

    EXPECT_EQ(model.FindMediaForMediaType(3), 3);
    // An id the type does not have falls back to the type's first media.
    EXPECT_EQ(model.FindMediaForMediaType(8), 1);
    EXPECT_EQ(model.FindMediaForMediaType(6), 1);  // hidden
    // The group searches go by the items alone: 6 is accepted although that media is hidden.
    EXPECT_EQ(model.FindMediaInItemGroup0(6), 6);
    EXPECT_EQ(model.FindMediaInItemGroup0(7), 5);  // 7 is a group-1 item's
    EXPECT_EQ(model.FindMediaInItemGroup2(8), 8);
    // The first item of group 2 is for plain paper, so the fallback passes over it and gives 8,
    // not 2.
    EXPECT_EQ(model.FindMediaInItemGroup2(5), 8);

    // Matte has neither media nor items here, so there is nothing to fall back to and each search
    // gives 0.
    model.SetPrivateDword232(kMatte);
    EXPECT_EQ(model.FindMediaForMediaType(3), 0);
    EXPECT_EQ(model.FindMediaInItemGroup0(5), 0);
    EXPECT_EQ(model.FindMediaInItemGroup2(8), 0);
}

TEST_F(ItemsMediaTest, MediaModeOptionsComeFromTheLinkedBlockOfTheColourMode) {
    // Colour block: options 0, 2 and 3 offered, 2 the default; mono block: options 0 and 1,
    // no default; the second colour block offers nothing.
    constexpr std::uint16_t kColorWord = 0x1 | 0x4 | 0x8 | 0x40;
    constexpr std::uint16_t kMonoWord = 0x1 | 0x2;
    struct Case {
        bool feature;
        int colorMode;
        int column;
        int option;
        int count;
        int flags;
    };
    // In a column, 0x10 to 0x80 ask for options 0 to 3, and 0x90 asks for 0 and 3 and gets 3. For
    // colour, 0x20 asks for option 1, which is not offered, so the default 2 is chosen. For mono,
    // 0x40 finds neither its option nor a default and gives 0. With the feature off, the option
    // still follows the column, but the count is 0.
    const Case cases[] = {
        {false, 1, 0x80, 3, 0, -1},        {true, 1, 0x80, 3, 3, kColorWord},
        {true, 1, 0x20, 2, 3, kColorWord}, {true, 1, 0, 2, 3, kColorWord},
        {true, 1, 0x90, 3, 3, kColorWord}, {true, 0, 0x20, 1, 2, kMonoWord},
        {true, 0, 0x40, 0, 2, kMonoWord},  {true, 2, 0x10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "colour mode " << c.colorMode << " column " << c.column);
        sample::CfgModel cfg = BaseModel();
        if (c.feature) cfg.header.Flags24 = cfg::DatFlags24::kMediaModeOptions;
        cfg::MediaRecord media = Media(1, kPlain, kAllSources, kColorModes);
        media.Word42 = 2;  // colour block of media 2
        media.Word44 = 3;  // mono block of media 3
        media.Word46 = 4;  // second colour block of media 4
        cfg::MediaRecord colour = Media(2, kPlain, kAllSources, kColorModes);
        colour.Color.Word48 = kColorWord;
        cfg::MediaRecord mono = Media(3, kPlain, kAllSources, kColorModes);
        mono.Mono.Word48 = kMonoWord;
        // A decoy: colour mode 0 has to read the mono block of media 3. Reading this colour block
        // instead would report four options, not two.
        mono.Color.Word48 = 0xFF;
        cfg.media = {media, colour, mono, Media(4, kPlain, kAllSources, kColorModes)};
        CSettingsModel& model = Build(cfg);
        Choose(kPlain, 1, c.colorMode);
        int option = -1;
        // Stays -1 when the feature is off, because the flags are then not written.
        int flags = -1;
        EXPECT_EQ(model.ChooseMediaModeOption(c.column, &option, &flags), c.count);
        EXPECT_EQ(option, c.option);
        EXPECT_EQ(flags, c.flags);
    }
}

// ---- Colour and resolution.

TEST_F(ItemsMediaTest, ColourModeCodeAndProcessingClass) {
    CSettingsModel& model = Build(BaseModel());
    struct Case {
        int colorMode;
        int cmm;
        int printMode;
        int icmMethod;
        int code;
        int processingClass;
    };
    // The code is 3 in colour mode 0 and 6 otherwise. The extra 0x100 shows up only in colour mode
    // 1 with ICM method 1, colour management 0 or 2, and print mode 0, 8 or 9. Colour management 6
    // or print mode 3, for example, leaves a plain 6.
    const Case cases[] = {
        {1, 0, 0, 1, 0x106, 1}, {1, 0, 0, 2, 6, 1}, {0, 0, 0, 1, 3, 1},  {2, 2, 0, 1, 6, 1},
        {1, 2, 8, 1, 0x106, 2}, {1, 0, 6, 1, 6, 0}, {1, 0, 10, 1, 6, 0}, {1, 2, 9, 1, 0x106, 2},
        {1, 0, 3, 1, 6, 1},     {1, 1, 0, 2, 6, 1}, {1, 6, 0, 1, 6, 2},  {1, 7, 8, 1, 6, 1},
        {0, 6, 8, 1, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.colorMode << " " << c.cmm << " " << c.printMode << " " << c.icmMethod);
        // All four inputs are set for each case, so sharing one model does not make the cases
        // depend on their order.
        model.SetColorMode(c.colorMode);
        model.SetColorManagementMode(c.cmm);
        model.SetPrivateWord242(c.printMode);
        model.SetICMMethod(c.icmMethod);
        EXPECT_EQ(model.GetColorModeCode(), c.code);
        EXPECT_EQ(model.GetColorProcessingClass(), c.processingClass);
        // Print mode 10 gives processing class 0 just as 6 does, yet it does not count as special.
        EXPECT_EQ(model.IsSpecialPrintMode(),
                  c.printMode == 6 || c.printMode == 8 || c.printMode == 9 ? 1 : 0);
    }
}

TEST_F(ItemsMediaTest, FieldStoresResolutionsAndSourceFlags) {
    sample::CfgModel cfg = BaseModel();
    cfg.sources[1].Flags8 = sample::Mask32(cfg::SourceFlags8::kBorderless | 0x300 | 0x1);
    cfg.papers = {sample::Paper(9, 2976, 4209, kAllSources), sample::Paper(1, 3060, 3960, 0)};
    cfg.papers[1].Word48 = 1;
    cfg.margins = {sample::Margins(1, 2, 3, 4), sample::Margins(5, 6, 7, 8)};
    CSettingsModel& model = Build(cfg);

    // One call fills two fields, the private copy and the public dmICMIntent, which have to agree.
    model.SetIcmIntent(3);
    EXPECT_EQ(block_.Private.PrivateDword632, 3u);
    EXPECT_EQ(block_.dmICMIntent, 3u);
    model.StorePrivateDword636(-1);
    model.StorePrivateDword640(640);
    EXPECT_EQ(block_.Private.PrivateDword636, 0xFFFFFFFFu);
    EXPECT_EQ(block_.Private.PrivateDword640, 640u);

    model.SetDeviceResolution(720, 360);
    // Logical resolutions go in as 32-bit values and come back as 16-bit ones. The last argument
    // of GetResolutionPair picks the device pair with 1 and the logical pair with 0.
    const std::int32_t logical[2] = {300, 600};
    model.SetLogicalResolution(logical);
    std::int16_t pair[2] = {};
    model.GetResolutionPair(pair, 1);
    EXPECT_THAT(pair, testing::ElementsAre(720, 360));
    model.GetResolutionPair(pair, 0);
    EXPECT_THAT(pair, testing::ElementsAre(300, 600));

    // Only the bits under 0xF00 are returned: the borderless flag and the 0x1 set above do not
    // appear.
    EXPECT_EQ(model.GetSourceFlagsF00(1), 0x300);
    EXPECT_EQ(model.GetSourceFlagsF00(0), 0);

    std::int32_t margins[4] = {};
    EXPECT_EQ(model.GetMarginSet(1, margins), 1);
    EXPECT_THAT(margins, testing::ElementsAre(5, 6, 7, 8));
    EXPECT_EQ(model.GetMarginSet(0, margins), 1);
    EXPECT_THAT(margins, testing::ElementsAre(1, 2, 3, 4));
    // Without a place to write the margins the call reports 0, although set 0 exists.
    EXPECT_EQ(model.GetMarginSet(0, nullptr), 0);
}

TEST_F(ItemsMediaTest, ConfigurationFeaturesAndTheMediaFeature) {
    struct Case {
        std::uint32_t flags24;
        int bit8Or16;
        int bit32Or64;
    };
    // Either bit of a pair is enough. 0x84 sets only the neighbouring bits 4 and 128, so neither
    // question may answer yes.
    const Case cases[] = {{0, 0, 0}, {8, 1, 0}, {16, 1, 0}, {32, 0, 1}, {64, 0, 1}, {0x84, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags24);
        sample::CfgModel cfg = BaseModel();
        cfg.header.Flags24 = c.flags24;
        CSettingsModel& model = Build(cfg);
        EXPECT_EQ(model.HasDatFlags24Bit8Or16(), c.bit8Or16);
        EXPECT_EQ(model.HasDatFlags24Bit32Or64(), c.bit32Or64);
    }

    sample::CfgModel cfg = BaseModel();
    cfg::MediaRecord featured = Media(1, kGlossy, kAllSources, kColorModes);
    featured.Flags20 = sample::Mask32(cfg::MediaFlags20::kMediaFeature);
    cfg.media = {Media(1, kPlain, kAllSources, kColorModes), featured};
    CSettingsModel& model = Build(cfg);
    Choose(kGlossy, 1, 1);
    EXPECT_EQ(model.IsMediaFeature2000000Active(), 0);
    // The feature needs two things at once, the flag on the current media and this private bit.
    // Glossy alone gives 0, glossy with the bit gives 1, and plain gives 0 although the bit is
    // still set.
    model.SetPrivateFlags352Bits(devmode::PrivateFlags352::kSourceBorderless, 1);
    EXPECT_EQ(model.IsMediaFeature2000000Active(), 1);
    Choose(kPlain, 1, 1);
    EXPECT_EQ(model.IsMediaFeature2000000Active(), 0);
}

}  // namespace
