// The setting changes of the print quality: colour-mode changes under the three media-selection
// procedures, the item searches, the colour-management rule, the value kinds, the media search
// and the media-dependent flag rules, over a small model whose items and media tell apart which
// one each rule chose; and one colour and media-type change on a sample model.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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

// Media types by index.
constexpr std::int32_t kPlain = 257;   // 0
constexpr std::int32_t kGlossy = 258;  // 1
constexpr std::int32_t kRules = 259;   // 2: media of the flag-rule tables only

// Source ids by index: the third source has no media.
constexpr std::int16_t kFeeder = 7;
constexpr std::int16_t kManual = 4;
constexpr std::int16_t kEmptySource = 270;

constexpr std::uint32_t kOnSources01 = 0xF;  // plain and scaled bits of sources 0 and 1

// Item Word4 (PrivateWord228 once loaded) is 100 + the item's index, so a test sees which item
// a rule loaded.
constexpr int kItemTag = 100;

// Print-mode words of the mode blocks: colour block 11 .. 16, monochrome block 21 .. 26 for
// words 30, 32, 34, 36, 38, 40.
void SetPrintModeWords(MediaModeBlock& block, std::int16_t base) {
    block.Word30 = base;
    block.Word32 = static_cast<std::int16_t>(base + 1);
    block.Word34 = static_cast<std::int16_t>(base + 2);
    block.Word36 = static_cast<std::int16_t>(base + 3);
    block.Word38 = static_cast<std::int16_t>(base + 4);
    block.Word40 = static_cast<std::int16_t>(base + 5);
}

MediaRecord MakeMedia(std::int16_t id, std::int32_t type, std::uint16_t modes,
                      std::uint32_t flags20 = 0, std::uint32_t flags24 = 0) {
    MediaRecord media = sample::Media(id, type, kOnSources01, modes);
    media.Flags20 = sample::Mask32(flags20);
    media.Flags24 = sample::Mask32(flags24);
    media.Word4 = 5;
    const std::uint8_t dpi360[4] = {0x68, 0x01, 0x68, 0x01};
    std::memcpy(media.Bytes32, dpi360, sizeof dpi360);
    std::memcpy(media.Bytes36, dpi360, sizeof dpi360);
    SetPrintModeWords(media.Color, 11);
    SetPrintModeWords(media.Mono, 21);
    SetPrintModeWords(media.Color2, 31);
    return media;
}

// Colour-block values of a media entry of the rule tables (type kRules, colour mode 1).
struct RuleMedia {
    std::int16_t id;
    std::int16_t word8;
    std::int16_t word10;
    std::int16_t word12;
    std::uint16_t flags18;
    std::uint16_t flags22;
    std::uint16_t word24;
};
constexpr RuleMedia kRuleMedia[] = {
    {10, 0, 0, 0, 0, 0, 0},    {11, 0, 3, 2, 0, 0, 0},    {12, 0, 1, 4, 0, 0, 0},
    {13, 0, 2, 5, 0, 0, 0},    {14, 0, 2, 1, 0, 0, 0},    {20, 0, 0, 0, 0x0A, 0, 0},
    {21, 0, 0, 0, 0x06, 0, 0}, {22, 0, 0, 0, 0x0C, 0, 0}, {23, 0, 0, 0, 0x01, 0, 0},
    {30, 0, 0, 0, 0, 0x04, 0}, {31, 0, 0, 0, 0, 0x02, 0}, {32, 0, 0, 0, 0, 0x00, 3},
};

cfg::CfgItemRecord MakeItem(std::int16_t id, std::int32_t type, std::int16_t colorMode,
                            std::int16_t word2) {
    cfg::CfgItemRecord item = sample::Item(id, type, 1, colorMode, kOnSources01);
    item.Word2 = word2;
    return item;
}

// Items (index: id, media type, colour mode, word 2):
//   group 0: 0 (1, plain, 1, 1)
//   group 1: 1 (1, plain, 0, 1), 2 (1, plain, 1, 1), 3 (2, plain, 1, 3), 4 (1, glossy, 1, 1),
//            5 (1, plain, 2, 1), 6 (2, glossy, 1, 2)
//   group 2: 7 (2, glossy, 1), 8 (5, plain, 1)
// Media (index: id, type, colour modes, flags20, flags24):
//   0 (1, plain, 0 1 2), 1 (1, glossy, 1, bit 4 off), 2 (4, glossy, 1, bit 4 on, hidden and
//   flagged variant), 3 (3, glossy, 1, bit 4 on), then the rule media of type kRules.
sample::CfgModel SmallModel() {
    sample::CfgModel model;
    model.header.Flags24 = DatFlags24::kSecondColorMode;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {sample::Source(kFeeder, 1), sample::Source(kManual, 2),
                     sample::Source(kEmptySource, 3)};
    model.margins = {sample::Margins(42, 42, 42, 42)};
    model.papers = {sample::Paper(9, 2976, 4209, 0x3F)};
    model.mediaTypes = {sample::MediaType(kPlain, 1, kOnSources01),
                        sample::MediaType(kGlossy, 2, kOnSources01),
                        sample::MediaType(kRules, 3, kOnSources01)};
    const std::uint16_t allModes =
        MediaColorModes::kMode0 | MediaColorModes::kMode1 | MediaColorModes::kMode2;
    model.media = {
        MakeMedia(1, kPlain, allModes),
        MakeMedia(1, kGlossy, MediaColorModes::kMode1, MediaFlags20::kFlag324Bit4Off),
        MakeMedia(4, kGlossy, MediaColorModes::kMode1, MediaFlags20::kFlag324Bit4On,
                  MediaFlags24::kHidden | MediaFlags24::kFlaggedVariant),
        MakeMedia(3, kGlossy, MediaColorModes::kMode1, MediaFlags20::kFlag324Bit4On),
    };
    for (const RuleMedia& rule : kRuleMedia) {
        MediaRecord media = MakeMedia(rule.id, kRules, MediaColorModes::kMode1);
        media.Color.Word8 = rule.word8;
        media.Color.Word10 = rule.word10;
        media.Color.Word12 = rule.word12;
        media.Color.Flags18 = rule.flags18;
        media.Color.Flags22 = rule.flags22;
        media.Color.Word24 = rule.word24;
        model.media.push_back(media);
    }
    model.media.push_back(MakeMedia(40, kRules, MediaColorModes::kMode0));

    model.itemGroups[0] = {MakeItem(1, kPlain, 1, 1)};
    model.itemGroups[1] = {MakeItem(1, kPlain, 0, 1), MakeItem(1, kPlain, 1, 1),
                           MakeItem(2, kPlain, 1, 3), MakeItem(1, kGlossy, 1, 1),
                           MakeItem(1, kPlain, 2, 1), MakeItem(2, kGlossy, 1, 2)};
    model.itemGroups[2] = {MakeItem(2, kGlossy, 1, 0), MakeItem(5, kPlain, 1, 0)};
    int index = 0;
    for (auto& group : model.itemGroups) {
        for (cfg::CfgItemRecord& item : group)
            item.Word4 = static_cast<std::int16_t>(kItemTag + index++);
    }
    // Item 0 also carries the values the media defaults take.
    cfg::CfgItemRecord& defaults = model.itemGroups[0][0];
    defaults.Word22 = 246;
    defaults.Word44 = 44;
    defaults.Word56 = 56;
    defaults.Word68 = 68;
    return model;
}

class SettingChangesTest : public CfgDatTest {
  protected:
    void SetUp() override {
        CfgDatTest::SetUp();
        PutCfgFile(0, sample::BuildCfgImage(SmallModel()));
        block_ = std::make_unique<DriverDevMode>();
        model_ = std::make_unique<CSettingsModel>(block_.get(), kPrinter, kModel);
        model_->SetDefaultSource(kFeeder);
        model_->SetOrientation(1);
        model_->SetPaperSize(9);
        Load(2);
    }
    void TearDown() override {
        model_.reset();
        CfgDatTest::TearDown();
    }

    // The item as the settings, with dmColor to match.
    void Load(int itemIndex) {
        model_->ApplyItemRecord(itemIndex);
        model_->SetColor(model_->GetColorMode() == 0 ? 1 : 2);
    }
    void SelectMedia(std::int32_t type, int id) {
        model_->SetPrivateDword232(type);
        model_->SetPrivateWord230(id);
    }
    int LoadedItem() const { return model_->GetPrivateWord228() - kItemTag; }
    std::vector<std::uint8_t> Bytes() const {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(block_.get());
        return {bytes, bytes + sizeof(DriverDevMode)};
    }

    std::unique_ptr<DriverDevMode> block_;
    std::unique_ptr<CSettingsModel> model_;
};

TEST_F(SettingChangesTest, ColourModeAlreadySetChangesNothingNotEvenThePageMetrics) {
    model_->SetLogicalPageWidth(12345);
    const std::vector<std::uint8_t> before = Bytes();
    model_->OnSettingChanged(1, 1);
    model_->OnSettingChanged(21, 1);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(SettingChangesTest, ColourModeTheMediaCannotPrintIsUndoneUnlessAnotherMediaCan) {
    Load(4);  // glossy: its media prints colour only
    model_->SetColorSetting(0);
    EXPECT_EQ(model_->GetColorMode(), 1);
    EXPECT_EQ(model_->GetColor(), 2);
    EXPECT_EQ(LoadedItem(), 4);
    EXPECT_EQ(model_->GetPrivateDword232(), kGlossy);

    // Kind 21 turns to the first media of the source that prints monochrome.
    model_->OnSettingChanged(21, 0);
    EXPECT_EQ(model_->GetColorMode(), 0);
    EXPECT_EQ(model_->GetPrivateDword232(), kPlain);
    EXPECT_EQ(model_->GetPrivateWord230(), 1);
    EXPECT_EQ(model_->GetColorManagementMode(), 0);
    EXPECT_EQ(model_->GetPrivateWord242(), 21) << "monochrome block word 30";
    EXPECT_EQ(model_->GetSettingSource(), 5);
    EXPECT_EQ(model_->GetMediaType(), kPlain);
    EXPECT_EQ(LoadedItem(), 4) << "the item record stays";

    // On a source without media nothing prints monochrome: the colour mode comes back.
    Load(4);
    model_->SetSourceIndex(2);
    model_->OnSettingChanged(21, 0);
    EXPECT_EQ(model_->GetColorMode(), 1);
    EXPECT_EQ(model_->GetPrivateDword232(), kGlossy);
}

TEST_F(SettingChangesTest, ColourChangeLoadsTheGroup1ItemAndKeepsWhatTheItemWouldReplace) {
    Load(1);  // plain monochrome, setting source 0
    model_->SetColorManagementMode(1);
    model_->SetPrivateFlags324Bits(devmode::PrivateFlags324::kSwapMargins, 1);
    model_->SetColorSetting(1);
    EXPECT_EQ(LoadedItem(), 2);
    EXPECT_EQ(model_->GetColorMode(), 1);
    EXPECT_EQ(model_->GetColor(), 2);
    EXPECT_EQ(model_->GetColorManagementMode(), 1);
    EXPECT_EQ(model_->GetICMMethod(), 2);
    EXPECT_EQ(model_->GetICMIntent(), 2);
    EXPECT_EQ(model_->GetPrivateWord242(), 13) << "colour block word 34";
    EXPECT_EQ(model_->TestPrivateFlags324Bits(devmode::PrivateFlags324::kSwapMargins), 1);
    EXPECT_EQ(model_->GetMediaType(), kPlain);
}

TEST_F(SettingChangesTest, LeavingTheSecondColourTableGivesUpItsColourManagementMode) {
    Load(5);  // plain, colour mode 2
    model_->SetColorManagementMode(7);
    model_->SetColorSetting(1);
    EXPECT_EQ(LoadedItem(), 2);
    EXPECT_EQ(model_->GetColorMode(), 1);
    EXPECT_EQ(model_->GetColorManagementMode(), 0);
    // Leaving colour mode 2 applies the media defaults of item 0.
    EXPECT_EQ(model_->GetPrivateWord246(), 246);
}

TEST_F(SettingChangesTest, ItemWordChoosesAmongTheFirstGroup1CountItems) {
    model_->OnSettingChanged(2, 3);
    EXPECT_EQ(LoadedItem(), 3);
    model_->OnSettingChanged(2, 9);  // any other value asks for word 1
    EXPECT_EQ(LoadedItem(), 0);
    // Item 6 has word 2 but lies past the first six items: the first glossy colour item is
    // taken instead.
    Load(4);
    model_->OnSettingChanged(2, 2);
    EXPECT_EQ(LoadedItem(), 4);
}

TEST_F(SettingChangesTest, Group2ProcedureMatchesTypeAndIdAndHandsColourToProcedure1) {
    model_->SetPrivateWord216(2);
    Load(3);  // id 2, plain
    model_->OnSettingChanged(5, 1);
    EXPECT_EQ(LoadedItem(), 7) << "glossy with id 2";
    model_->OnSettingChanged(5, 0);
    EXPECT_EQ(LoadedItem(), 8) << "no plain item with id 2: the first plain one";

    model_->SetColorSetting(0);
    EXPECT_EQ(model_->GetPrivateWord216(), 1);
    EXPECT_EQ(model_->GetColorMode(), 0);
    EXPECT_EQ(LoadedItem(), 1);
}

TEST_F(SettingChangesTest, ColourManagementModeRule) {
    struct Case {
        int mode, colorMode, word242, value;
        int expectedMode, expectedColorMode, expectedWord242, icmMethod, icmIntent;
    };
    // 9 marks an ICM field the rule left alone.
    const Case cases[] = {
        {0, 1, 5, 0, 0, 1, 5, 9, 9},  {0, 1, 3, 0, 0, 1, 11, 1, 9}, {3, 1, 5, 1, 1, 1, 13, 2, 2},
        {3, 0, 5, 1, 1, 1, 23, 2, 2}, {1, 1, 5, 1, 1, 1, 5, 9, 9},  {0, 0, 5, 2, 2, 1, 12, 1, 9},
        {0, 1, 5, 3, 3, 1, 14, 1, 9}, {3, 1, 5, 3, 3, 1, 5, 9, 9},  {4, 1, 3, 4, 4, 1, 3, 9, 9},
        {4, 1, 5, 4, 4, 1, 3, 1, 9},  {0, 1, 5, 5, 0, 1, 5, 9, 9},  {0, 1, 5, 6, 6, 1, 15, 1, 9},
        {0, 1, 5, 7, 0, 1, 5, 9, 9},  {0, 1, 5, -1, 0, 1, 5, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " value " << c.value);
        model_->SetColorManagementMode(c.mode);
        model_->SetColorMode(c.colorMode);
        model_->SetPrivateWord242(c.word242);
        model_->SetICMMethod(9);
        model_->SetICMIntent(9);
        model_->SetMediaType(0);
        model_->OnSettingChanged(7, c.value);
        EXPECT_EQ(model_->GetColorManagementMode(), c.expectedMode);
        EXPECT_EQ(model_->GetColorMode(), c.expectedColorMode);
        EXPECT_EQ(model_->GetPrivateWord242(), c.expectedWord242);
        EXPECT_EQ(model_->GetICMMethod(), c.icmMethod);
        EXPECT_EQ(model_->GetICMIntent(), c.icmIntent);
        EXPECT_EQ(model_->GetMediaType(), c.expectedMode == 1 && c.mode != 1 ? kPlain : 0);
    }
}

TEST_F(SettingChangesTest, ValueKinds) {
    using Getter = int (CDevModeAccessor::*)() const;
    struct Case {
        int kind, value;
        Getter field;
        int expected;
    };
    const Case cases[] = {
        {8, 0x1234, &CDevModeAccessor::GetPrivateWord238, 0x1234},
        {9, 0xFFFE, &CDevModeAccessor::GetPrivateDword248, -2},
        {10, 0x18000, &CDevModeAccessor::GetPrivateDword252, -32768},
        {11, 2, &CDevModeAccessor::GetPrivateDword260, 2},
        {11, 3, &CDevModeAccessor::GetPrivateDword260, 2},
        {11, -1, &CDevModeAccessor::GetPrivateDword260, 2},
        {12, 7, &CDevModeAccessor::GetPrivateWord242, 7},
        {13, 0, &CDevModeAccessor::GetPrivateWord246, 150},
        {13, 2, &CDevModeAccessor::GetPrivateWord246, 220},
        {13, 3, &CDevModeAccessor::GetPrivateWord246, 220},  // past the three-value table
        {18, 1, &CDevModeAccessor::GetPrivateFlags324, 0x8},
        {19, 1, &CDevModeAccessor::GetPrivateFlags324, 0x108},
        {18, 0, &CDevModeAccessor::GetPrivateFlags324, 0x100},
        {20, 1, &CDevModeAccessor::GetPrivateFlags324, 0x500},
        {20, 2, &CDevModeAccessor::GetPrivateFlags324, 0x900},
        {20, 0, &CDevModeAccessor::GetPrivateFlags324, 0x300},
        {20, 5, &CDevModeAccessor::GetPrivateFlags324, 0x100},
    };
    for (const Case& c : cases) {
        model_->OnSettingChanged(c.kind, c.value);
        EXPECT_EQ(((*model_).*c.field)(), c.expected) << "kind " << c.kind << " value " << c.value;
    }

    // The five-value table serves the second colour table.
    model_->SetColorManagementMode(7);
    model_->OnSettingChanged(13, 3);
    EXPECT_EQ(model_->GetPrivateWord246(), 220);
    model_->OnSettingChanged(13, 4);
    EXPECT_EQ(model_->GetPrivateWord246(), 240);
    model_->OnSettingChanged(13, 5);
    EXPECT_EQ(model_->GetPrivateWord246(), 240);

    const std::vector<std::uint8_t> before = Bytes();
    for (int kind : {3, 6, 0, 22, -1})
        model_->OnSettingChanged(kind, 1);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(SettingChangesTest, OptionBitSearchSkipsHiddenMediaUntilAVariantWasApplied) {
    Load(4);  // glossy, media id 1 (option bit 4 off)
    model_->OnSettingChanged(15, 1);
    EXPECT_EQ(model_->GetPrivateWord230(), 3) << "the hidden media 4 comes first but is skipped";
    EXPECT_EQ(model_->TestPrivateFlags324Bits(0x4), 1);

    ASSERT_EQ(model_->SelectFlaggedMediaVariant(), 1);
    EXPECT_EQ(model_->GetPrivateWord230(), 4);
    model_->OnSettingChanged(15, 0);
    EXPECT_EQ(model_->GetPrivateWord230(), 1);
    EXPECT_EQ(model_->TestPrivateFlags324Bits(0x4), 0);
    model_->OnSettingChanged(15, 1);
    EXPECT_EQ(model_->GetPrivateWord230(), 4);
}

TEST_F(SettingChangesTest, MediaTypeChangeOfChangedSettingsSearchesTheMediaAndFallsBack) {
    model_->SetSettingSource5();
    model_->OnSettingChanged(5, 1);
    EXPECT_EQ(model_->GetPrivateDword232(), kGlossy);
    EXPECT_EQ(model_->GetPrivateWord230(), 1);
    EXPECT_EQ(LoadedItem(), 2) << "the media changes, the item record stays";

    // No media goes through the empty source: the fallback, media 0, is taken.
    model_->SetDefaultSource(kEmptySource);
    model_->OnSettingChanged(5, 1);
    EXPECT_EQ(model_->GetPrivateDword232(), kPlain);
    EXPECT_EQ(model_->GetPrivateWord230(), 1);
}

TEST_F(SettingChangesTest, FlagWordsFollowTheMediaBlock) {
    struct Case {
        int mediaId, kind;
        std::uint32_t before324, before328, after324, after328;
    };
    const Case cases[] = {
        {10, 1, 0, 0, 3, 3},  // words 0, 0: both bits on
        {11, 1, 3, 3, 0, 0},  // words 3, 2: both off
        {12, 1, 0, 0, 3, 3},  // words 1, 4
        {13, 1, 3, 3, 0, 0},  // words 2, 5
        {10, 2, 1, 2, 1, 1},  // the current bits of PrivateFlags324 go to both
        {14, 2, 3, 0, 2, 2},  // words 2, 1: bit 1 cleared after u1 set it, bit 2 set
        {10, 0, 1, 0, 1, 0},  // another kind leaves words 0, 0 alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "media " << c.mediaId << " kind " << c.kind);
        SelectMedia(kRules, c.mediaId);
        model_->SetPrivateFlags324(static_cast<int>(c.before324));
        model_->SetPrivateFlags328(static_cast<int>(c.before328));
        model_->UpdateFlags324FromMedia(c.kind);
        EXPECT_EQ(static_cast<std::uint32_t>(model_->GetPrivateFlags324()), c.after324);
        EXPECT_EQ(static_cast<std::uint32_t>(model_->GetPrivateFlags328()), c.after328);
    }
}

TEST_F(SettingChangesTest, PreferredWord238FromTheMediaBlock) {
    struct Case {
        int mediaId, before, after;
    };
    const Case cases[] = {
        {20, 0, 0},  // values 0 and 1 allowed: 0 stays
        {21, 0, 1},  // values 1 and 2: the first in bit order is 1
        {22, 3, 2},  // values 2 and 0
        {10, 2, 2},  // none allowed
        {23, 5, 5},  // above 3
        {40, 0, 0},  // the media does not print colour: no properties
    };
    for (const Case& c : cases) {
        SelectMedia(kRules, c.mediaId);
        model_->SetPrivateWord238(c.before);
        model_->ApplyMediaPreferredValue();
        EXPECT_EQ(model_->GetPrivateWord238(), c.after) << "media " << c.mediaId;
    }
    settings::MediaProperties properties{};
    SelectMedia(kRules, 40);
    EXPECT_EQ(model_->GetMediaProperties(&properties), 0);
    SelectMedia(kRules, 21);
    EXPECT_EQ(model_->GetMediaProperties(&properties), 1);
    EXPECT_EQ(properties.Flags18, 0x06);
}

TEST_F(SettingChangesTest, MediaTypeChangeChecksTheColourManagementModeAgainstTheMedia) {
    struct Case {
        int mediaId, mode, word238;
        int expectedMode, expectedWord242, icmMethod;
    };
    const Case cases[] = {
        {30, 1, 0, 1, 5, 9},   // mode 1 allowed with word 238 0
        {30, 1, 1, 0, 11, 1},  // not with 1
        {31, 2, 0, 2, 5, 9},   // mode 2 allowed
        {30, 2, 0, 0, 11, 1},
        {32, 6, 0, 3, 14, 1},  // mode 6 not allowed: block word 24 (3) instead
    };
    const int rulesType = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "media " << c.mediaId << " mode " << c.mode);
        SelectMedia(kRules, c.mediaId);
        model_->SetColorMode(1);
        model_->SetColorManagementMode(c.mode);
        model_->SetPrivateWord238(c.word238);
        model_->SetPrivateWord242(5);
        model_->SetICMMethod(9);
        model_->SelectBestMedia(5, rulesType);
        ASSERT_EQ(model_->GetPrivateWord230(), c.mediaId);
        EXPECT_EQ(model_->GetColorManagementMode(), c.expectedMode);
        EXPECT_EQ(model_->GetPrivateWord242(), c.expectedWord242);
        EXPECT_EQ(model_->GetICMMethod(), c.icmMethod);
    }
}

TEST_F(SettingChangesTest, MediaDefaultsTakeTheValueWordsOfTheFirstMatchingItem) {
    Load(3);
    model_->SetPrivateWord242(5);
    model_->ApplyMediaDefaults();
    EXPECT_EQ(model_->GetPrivateWord246(), 246);
    EXPECT_EQ(model_->GetPrivateWord268(), 44);
    EXPECT_EQ(model_->GetPrivateWord280(), 56);
    EXPECT_EQ(model_->GetPrivateWord292(), 68);
    EXPECT_EQ(model_->GetPrivateWord242(), 11) << "the default print mode";
    EXPECT_EQ(LoadedItem(), 3) << "the rest of the item record stays";
}

TEST_F(SettingChangesTest, IcmFieldsAndMediaTypeFollowTheColourManagementMode) {
    model_->SetColorManagementMode(1);
    model_->ApplyIcmAndMediaType();
    EXPECT_EQ(model_->GetICMMethod(), 2);
    EXPECT_EQ(model_->GetICMIntent(), 2);
    EXPECT_EQ(model_->GetMediaType(), kPlain);

    model_->SetColorManagementMode(0);
    model_->SetICMMethod(9);
    model_->ApplyIcmAndMediaType();
    EXPECT_EQ(model_->GetICMMethod(), 9) << "dmFields does not name the ICM method";
    model_->SetFields(0x800000);
    model_->ApplyIcmAndMediaType();
    EXPECT_EQ(model_->GetICMMethod(), 1);
}

TEST_F(SettingChangesTest, DefaultPrintModeByColourManagementMode) {
    const int expected[] = {11, 13, 12, 14, 3, 0, 15, 16, 0};
    for (int mode = 0; mode < 9; ++mode) {
        model_->SetColorManagementMode(mode);
        EXPECT_EQ(model_->GetDefaultPrintMode(), expected[mode]) << "mode " << mode;
    }
    model_->SetColorMode(0);
    model_->SetColorManagementMode(0);
    EXPECT_EQ(model_->GetDefaultPrintMode(), 21);
}

// A plain medium that prints monochrome only (the only one on the feeder), a glossy one that
// prints colour only and only on the manual feed, and a second plain medium of colour mode 2
// whose linked id for that mode names the monochrome one. Media properties are filled only for
// a medium that prints the colour mode.
sample::CfgModel MediaWithoutPropertiesModel() {
    sample::CfgModel model;
    model.header.Flags24 = DatFlags24::kSecondColorMode;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {sample::Source(kFeeder, 1), sample::Source(kManual, 2)};
    model.margins = {sample::Margins(42, 42, 42, 42)};
    model.papers = {sample::Paper(9, 2976, 4209, kOnSources01)};
    model.mediaTypes = {sample::MediaType(kPlain, 1, kOnSources01),
                        sample::MediaType(kGlossy, 2, kOnSources01)};
    constexpr std::uint32_t kOnSource1 = 0xC;
    MediaRecord glossy = MakeMedia(1, kGlossy, MediaColorModes::kMode1);
    glossy.Flags16 = sample::Mask32(kOnSource1);
    glossy.Color.Flags22 = ModeFlags22::kMode1Word238Value0;
    MediaRecord second = MakeMedia(2, kPlain, MediaColorModes::kMode2);
    second.Word46 = 1;
    model.media = {MakeMedia(1, kPlain, MediaColorModes::kMode0), glossy, second};
    model.itemGroups[0] = {MakeItem(1, kPlain, 0, 1)};
    model.itemGroups[1] = {MakeItem(1, kPlain, 0, 1), MakeItem(1, kGlossy, 1, 1)};
    return model;
}

class MediaWithoutPropertiesTest : public CfgDatTest {
  protected:
    void SetUp() override {
        CfgDatTest::SetUp();
        PutCfgFile(0, sample::BuildCfgImage(MediaWithoutPropertiesModel()));
        block_ = std::make_unique<DriverDevMode>();
        model_ = std::make_unique<CSettingsModel>(block_.get(), kPrinter, kModel);
        model_->SetDefaultSource(kFeeder);
        model_->SetSourceIndex(0);
    }
    // The item as the settings, then the values the rules must keep.
    void Load(int itemIndex) {
        model_->ApplyItemRecord(itemIndex);
        model_->SetColor(model_->GetColorMode() == 0 ? 1 : 2);
        model_->SetPrivateWord238(0);
        model_->SetPrivateWord242(77);
        model_->SetICMMethod(9);
    }
    void TearDown() override {
        model_.reset();
        CfgDatTest::TearDown();
    }

    std::unique_ptr<DriverDevMode> block_;
    std::unique_ptr<CSettingsModel> model_;
};

// Glossy is not on the feeder: the search falls back to the monochrome medium, which has no
// properties for colour mode 1, and the colour-management mode stays as it was.
TEST_F(MediaWithoutPropertiesTest, MediaTypeSearchEndingOnAMediumWithoutPropertiesKeepsTheCmm) {
    Load(2);  // glossy, colour mode 1
    ASSERT_EQ(model_->GetPrivateDword232(), kGlossy);
    model_->SetColorManagementMode(1);
    model_->SelectBestMedia(5, 1);
    EXPECT_EQ(model_->GetPrivateDword232(), kPlain);
    EXPECT_EQ(model_->GetPrivateWord230(), 1);
    EXPECT_EQ(model_->GetColorMode(), 1);
    settings::MediaProperties properties{};
    ASSERT_EQ(model_->GetMediaProperties(&properties), 0);
    EXPECT_EQ(model_->GetColorManagementMode(), 1);
    EXPECT_EQ(model_->GetICMMethod(), 9);
    EXPECT_EQ(model_->GetPrivateWord242(), 77);
}

// Colour mode 2 with another medium: the second plain medium is chosen and its linked id makes
// the monochrome medium current, which has no properties for colour mode 2. The mode 7 that
// colour mode 2 sets is kept.
TEST_F(MediaWithoutPropertiesTest, ColourChangeOntoAMediumWithoutPropertiesKeepsTheCmmItSets) {
    Load(1);  // plain, colour mode 0
    ASSERT_EQ(model_->GetPrivateWord216(), 0);
    model_->OnSettingChanged(21, 2);
    EXPECT_EQ(model_->GetColorMode(), 2);
    EXPECT_EQ(model_->GetPrivateDword232(), kPlain);
    EXPECT_EQ(model_->GetPrivateWord230(), 1);
    EXPECT_EQ(model_->GetSettingSource(), 5);
    EXPECT_EQ(model_->GetColorManagementMode(), 7);
    EXPECT_EQ(model_->GetICMMethod(), 9);
}

// The medium's own flag word still rules flags 324 and their copy in 328 when it has no
// properties for the colour mode: here it asks for bit 4 of 324.
TEST_F(MediaWithoutPropertiesTest, AMediumWithoutPropertiesStillAppliesItsOwnFlagWord) {
    sample::CfgModel description = MediaWithoutPropertiesModel();
    description.media[0].Flags20 = sample::Mask32(MediaFlags20::kFlag324Bit4On);
    PutCfgFile(0, sample::BuildCfgImage(description));
    model_ = std::make_unique<CSettingsModel>(block_.get(), kPrinter, kModel);
    model_->SetDefaultSource(kFeeder);
    model_->SetSourceIndex(0);
    Load(1);  // plain, colour mode 0
    model_->SetPrivateFlags324(0);
    model_->SetPrivateFlags328(0);
    model_->OnSettingChanged(21, 2);
    EXPECT_EQ(model_->GetPrivateWord230(), 1);
    const auto flags324 = static_cast<std::uint32_t>(model_->GetPrivateFlags324());
    EXPECT_NE(flags324 & devmode::PrivateFlags324::kWantsMediaFlag1, 0u);
    EXPECT_EQ(static_cast<std::uint32_t>(model_->GetPrivateFlags328()),
              flags324 & devmode::PrivateFlags328::kCopiedFrom324);
    EXPECT_EQ(model_->GetColorManagementMode(), 7);
}

// The desk model's glossy paper has no monochrome: choosing it for a monochrome job falls back
// to its first colour item.
TEST(SettingChangesOnSampleModel, MediaTypeWithoutMonochromeTurnsTheJobToColour) {
    platform::sim::Reset();
    sample::InstallIntoSimulation();
    {
        auto block = std::make_unique<DriverDevMode>();
        CSettingsModel model(block.get(), "MV Desk 100 Office", "MV Desk 100");
        ASSERT_EQ(model.SetDefaultSettings("MV Desk 100"), 1);
        ASSERT_EQ(model.GetPrivateDword232(), 257);
        model.SetSettingSource0();

        model.SetColorSetting(0);
        EXPECT_EQ(model.GetColorMode(), 0);
        EXPECT_EQ(model.GetColor(), 1);
        EXPECT_EQ(model.GetPrivateDword232(), 257);
        EXPECT_EQ(model.GetPrivateWord224(), 1) << "normal quality";

        model.OnSettingChanged(5, 1);
        EXPECT_EQ(model.GetPrivateDword232(), 258);
        EXPECT_EQ(model.GetColorMode(), 1);
        EXPECT_EQ(model.GetColor(), 2);
        EXPECT_EQ(model.GetPrivateWord224(), 2) << "fine, the first glossy item";
        EXPECT_EQ(model.GetSettingSource(), 5);
        EXPECT_EQ(model.GetMediaType(), 258);
    }
    EXPECT_TRUE(platform::sim::OpenHandles().empty());
}

}  // namespace
