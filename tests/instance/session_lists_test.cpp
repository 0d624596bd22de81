// The choice lists of the session's items in their all and current forms, and the custom-size
// limits and custom size that go with the custom length.
#include <cstdint>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "session_items_fixture.h"

namespace {

namespace f8 = cfg::SourceFlags8;
namespace f12 = cfg::SourceFlags12;
namespace modes = cfg::MediaColorModes;
namespace status = sessionstatus;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t kAll = 0xFFFFFFFFu;

cfg::PaperSourceRecord KindSource(std::int16_t id, std::uint32_t flags8, std::uint16_t kindWord) {
    cfg::PaperSourceRecord source = sample::Source(id, 1, flags8, f12::kKind1);
    source.Word4 = kindWord;
    return source;
}

// Source 7 a sheet source, 8 a roll with roll options, 9 an optional borderless source, 10 a
// sheet source without layouts; papers on some of them; media type 258 only on source 9.
sample::CfgModel ListsModel() {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.header.Byte76 = 3;
    model.sources = {KindSource(7, 0, 0x1), KindSource(8, f8::kRollFeed | f8::kRollOptions, 0x9),
                     KindSource(9, f8::kBorderless | f8::kOptional, 0x10),
                     KindSource(10, f8::kNoLayouts, 0)};
    model.sources[0].MaxCustomSize = {3000, 40000};
    model.sources[0].MinCustomSize = {890, 1270};
    model.papers = {
        sample::Paper(9, 2976, 4209, cfg::SourceBit(0) | cfg::SourceBit(1) | cfg::SourceBit(3)),
        sample::Paper(10, 2976, 4209, cfg::SourceBit(2)),
        sample::Paper(9, 2976, 4209, cfg::SourceBit(2)),
        sample::Paper(11, 2976, 4209, 0),
        sample::Paper(MVUICT_PAPER_SIZE_CUSTOM, 2976, 4209, kAll),
    };
    model.mediaTypes = {sample::MediaType(257, 1, kAll),
                        sample::MediaType(258, 2, cfg::SourceBit(2))};
    cfg::MediaRecord plain = sample::Media(1, 257, kAll, modes::kMode0 | modes::kMode1);
    plain.Color.Flags22 = cfg::ModeFlags22::kColorManagementMode2;
    plain.Color.Flags28 = 1 << 6;
    plain.Mono.Flags22 = 0x100;
    cfg::MediaRecord second = sample::Media(2, 258, cfg::SourceBit(2), modes::kMode2);
    second.Color2.Flags28 = (1 << 8) | (1 << 10);
    model.media = {plain, second};
    return model;
}

// The current source by id and index, in colour with media type 257's medium.
SessionItemsTest::Edit OnSource(int id, int index, int colorMode = 1) {
    return [=](CDevModeAccessor& b) {
        b.SetDefaultSource(id);
        b.SetSourceIndex(index);
        b.SetColorMode(colorMode);
        b.SetPrivateDword232(257);
        b.SetPrivateWord230(1);
        b.SetDuplex(1);
        b.SetMultiPage(1);
    };
}

class SessionListsTest : public SessionItemsTest {};

TEST_F(SessionListsTest, IdListsHoldWhatTheModelKnowsOrWhatTheSourceTakes) {
    Open(ListsModel(), OnSource(7, 0));
    EXPECT_THAT(AllList(PIC_ITEM_PAPER_SOURCE), ElementsAre(7, 8, 9, 10));
    EXPECT_THAT(CurrentList(PIC_ITEM_PAPER_SOURCE), ElementsAre(7, 8, 10));  // 9 is optional
    EXPECT_THAT(AllList(PIC_ITEM_PAPER_SIZE), ElementsAre(9, 10, MVUICT_PAPER_SIZE_CUSTOM));
    EXPECT_THAT(CurrentList(PIC_ITEM_PAPER_SIZE), ElementsAre(9, MVUICT_PAPER_SIZE_CUSTOM));
    EXPECT_THAT(AllList(PIC_ITEM_MEDIA_TYPE), ElementsAre(257, 258));
    EXPECT_THAT(CurrentList(PIC_ITEM_MEDIA_TYPE), ElementsAre(257));
}

TEST_F(SessionListsTest, PairTablesTurnTheAvailabilityWordsIntoValues) {
    sample::CfgModel model = ListsModel();
    Open(model, OnSource(7, 0));
    EXPECT_THAT(AllList(PIC_ITEM_SOURCE_VARIANT), ElementsAre(1, 2));
    EXPECT_THAT(AllList(PIC_ITEM_ORIENTATION), ElementsAre(1, 2));
    EXPECT_THAT(CurrentList(PIC_ITEM_ORIENTATION), ElementsAre(1, 2));
    EXPECT_THAT(AllList(PIC_ITEM_COLOR_MODE), ElementsAre(2, 1, 4));
    EXPECT_THAT(CurrentList(PIC_ITEM_COLOR_MODE), ElementsAre(2, 1));
    EXPECT_THAT(AllList(sessionitem::kRollLayoutSwitch), ElementsAre(1, 2));
    EXPECT_THAT(CurrentList(sessionitem::kRollLayoutSwitch), IsEmpty());
    EXPECT_THAT(AllList(PIC_ITEM_OUTPUT_SWITCH), IsEmpty());
    Reopen(OnSource(8, 1));
    EXPECT_THAT(CurrentList(sessionitem::kRollLayoutSwitch), ElementsAre(1, 2));

    model.header.Flags24 = cfg::DatFlags24::kNoMonochrome;
    Open(model, OnSource(7, 0));
    EXPECT_THAT(AllList(PIC_ITEM_COLOR_MODE), ElementsAre(1, 4));
}

TEST_F(SessionListsTest, TheOutputSwitchOffersAtMostOneValueAtATime) {
    sample::CfgModel model = ListsModel();
    model.header.Flags20 = cfg::DatFlags20::kSecondSwitchFixed;
    model.sources[1].Flags8 |= sample::Mask32(f8::kSecondSwitchOff);
    Open(model, OnSource(7, 0));
    EXPECT_THAT(AllList(PIC_ITEM_OUTPUT_SWITCH), ElementsAre(1, 2));
    EXPECT_THAT(CurrentList(PIC_ITEM_OUTPUT_SWITCH), ElementsAre(2));
    Reopen(OnSource(8, 1));
    EXPECT_THAT(CurrentList(PIC_ITEM_OUTPUT_SWITCH), ElementsAre(1));
}

TEST_F(SessionListsTest, RollOptionsLeadWithOneOnlyWhenAKindIsOffered) {
    sample::CfgModel model = ListsModel();
    Open(model, OnSource(8, 1));
    EXPECT_THAT(AllList(PIC_ITEM_ROLL_OPTION), ElementsAre(1, 2, 4, 5));
    EXPECT_THAT(CurrentList(PIC_ITEM_ROLL_OPTION), ElementsAre(1, 2, 4));
    Reopen(OnSource(7, 0));
    EXPECT_THAT(CurrentList(PIC_ITEM_ROLL_OPTION), IsEmpty());

    for (cfg::PaperSourceRecord& source : model.sources)
        source.Word4 = 0;
    Open(model, OnSource(8, 1));
    EXPECT_THAT(AllList(PIC_ITEM_ROLL_OPTION), IsEmpty());
}

TEST_F(SessionListsTest, CopiesMarginKindsLayoutsAndPosterOptions) {
    sample::CfgModel model = ListsModel();
    model.header.Flags20 = cfg::DatFlags20::kMarginKinds;
    Open(model, OnSource(7, 0));
    EXPECT_THAT(CurrentList(PIC_ITEM_COPIES), ElementsAre(1, 9999));
    std::vector<int> list{1};
    EXPECT_EQ(session_->GetAllList(PIC_ITEM_COPIES, list), status::kBadArgument);
    EXPECT_THAT(list, IsEmpty());

    EXPECT_THAT(AllList(PIC_ITEM_MARGIN_KIND), ElementsAre(1, 2, 3));
    EXPECT_THAT(CurrentList(PIC_ITEM_MARGIN_KIND), IsEmpty());
    EXPECT_THAT(AllList(PIC_ITEM_LAYOUT), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(CurrentList(PIC_ITEM_LAYOUT), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(AllList(PIC_ITEM_POSTER_OPTION), ElementsAre(1, 2, 3));
    EXPECT_THAT(CurrentList(PIC_ITEM_POSTER_OPTION), ElementsAre(1));

    Reopen([](CDevModeAccessor& b) {
        OnSource(9, 2)(b);
        b.SetMultiPage(-1);
    });
    EXPECT_THAT(CurrentList(PIC_ITEM_MARGIN_KIND), ElementsAre(1, 2, 3));
    int tiles = 0;
    ASSERT_EQ(session_->GetRangeItem(PIC_ITEM_POSTER_OPTION, list, &tiles, false), status::kOk);
    EXPECT_THAT(list, ElementsAre(1, 2, 3));
    EXPECT_EQ(tiles, 0xF);

    Reopen(OnSource(10, 3));  // no layouts on this source
    EXPECT_THAT(CurrentList(PIC_ITEM_LAYOUT), ElementsAre(1));
}

TEST_F(SessionListsTest, ColourAdjustmentsStartWithOneAndInColourAddFiveAndTheModes) {
    Open(ListsModel(), OnSource(7, 0));
    EXPECT_THAT(CurrentList(PIC_ITEM_EXTENDED_COLOR_ADJUST), ElementsAre(1, 3, 4, 5));
    EXPECT_THAT(CurrentList(PIC_ITEM_COLOR_ADJUST), ElementsAre(1, 3, 4, 5));
    EXPECT_THAT(AllList(PIC_ITEM_EXTENDED_COLOR_ADJUST), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(AllList(PIC_ITEM_COLOR_ADJUST), ElementsAre(1, 2, 3, 4, 5));

    Reopen(OnSource(7, 0, 0));  // monochrome
    EXPECT_THAT(CurrentList(PIC_ITEM_EXTENDED_COLOR_ADJUST), ElementsAre(1));
    EXPECT_THAT(CurrentList(PIC_ITEM_COLOR_ADJUST), ElementsAre(1));
    EXPECT_THAT(AllList(PIC_ITEM_EXTENDED_COLOR_ADJUST), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(SessionListsTest, ItemsWithoutAListAnswerBadArgumentWithTheListEmptied) {
    Open(ListsModel(), OnSource(7, 0));
    for (int item :
         {PIC_ITEM_CUSTOM_LENGTH, PIC_ITEM_BIDIRECTIONAL, 0, 20, sessionitem::kFeature4Value}) {
        std::vector<int> list{1, 2};
        EXPECT_EQ(session_->GetCurrentList(item, list), status::kBadArgument) << item;
        EXPECT_THAT(list, IsEmpty()) << item;
    }
    std::vector<int> list{1, 2};
    EXPECT_EQ(session_->GetCurrentList(sessionitem::kNone, list), status::kOk);
    EXPECT_THAT(list, IsEmpty());
}

TEST_F(SessionListsTest, CustomSizeLimitsComeLengthFirst) {
    Open(ListsModel(), OnSource(7, 0));
    std::int32_t minimum[2] = {};
    std::int32_t maximum[2] = {};
    ASSERT_EQ(session_->GetCustomSizeLimits(minimum, maximum), status::kOk);
    EXPECT_THAT(minimum, ElementsAre(1270, 890));
    EXPECT_THAT(maximum, ElementsAre(40000, 3000));

    Reopen(OnSource(8, 1));  // no custom size limits of its own
    ASSERT_EQ(session_->GetCustomSizeLimits(minimum, maximum), status::kOk);
    EXPECT_THAT(minimum, ElementsAre(0, 0));
    EXPECT_THAT(maximum, ElementsAre(0, 0));
}

TEST_F(SessionListsTest, TheCustomSizeIsThePageInTenthMillimetresWithinTheLimits) {
    // The DEVMODE holds the paper's width and length whatever the orientation.
    auto page = [](int orientation, std::int32_t width, std::int32_t length, int dpiX) {
        return [=](CDevModeAccessor& b) {
            OnSource(7, 0)(b);
            b.SetOrientationRaw(orientation);
            b.SetDeviceResolution(dpiX, 720);
            const std::int32_t logical[2] = {width, length};
            b.SetLogicalPageSize(logical);
            const std::int32_t resolution[2] = {360, 360};
            b.SetLogicalResolution(resolution);
        };
    };
    Open(ListsModel(), page(PIC_ORIENTATION_PORTRAIT, 3600, 7200, 720));
    std::int32_t size[2] = {};
    // 7200 dots at 720 dpi: 10 inches, 2540; 3600 dots: 1270.
    ASSERT_EQ(session_->GetCustomSize(size, false), status::kOk);
    EXPECT_THAT(size, ElementsAre(2540, 1270));
    EXPECT_EQ(session_->GetCustomSize(size, true), status::kNotAvailable);

    Reopen(page(PIC_ORIENTATION_LANDSCAPE, 3600, 7200, 720));
    ASSERT_EQ(session_->GetCustomSize(size, false), status::kOk);
    EXPECT_THAT(size, ElementsAre(2540, 1270));

    // Without a horizontal device resolution the logical page counts, at 360 dpi; 360 dots
    // wide is 254 and lies below the minimum width of 890.
    Reopen(page(PIC_ORIENTATION_PORTRAIT, 360, 3600, 0));
    ASSERT_EQ(session_->GetCustomSize(size, false), status::kOk);
    EXPECT_THAT(size, ElementsAre(2540, 890));
}

}  // namespace
