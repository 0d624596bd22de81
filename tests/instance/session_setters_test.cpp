// Setting the session's items: the check against the current list, the model operations of
// each item, and the multi-step setters of the source, the paper size and the colour
// adjustment.
#include <cstdint>
#include <cstring>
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

// A source mask with all bits set, for papers and items that go with whichever source is chosen.
constexpr std::uint32_t kAll = 0xFFFFFFFFu;
// The bits count positions in the model's source list, not source ids: 0, 2 and 3 are sources 7, 9
// and 11.
const std::uint32_t kType257Sources = cfg::SourceBit(0) | cfg::SourceBit(2) | cfg::SourceBit(3);

// Sources: 7 a sheet source with custom sizes, 8 a roll with roll kinds 1 and 8, 9 borderless
// of 7's kind, 11 without the bidirectional switch, 12 without any media type. Media type 257
// goes through 7, 9 and 11, 258 only through 8, each with an item in colour. Margin kinds 1 to
// 3.
sample::CfgModel SettersModel() {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.header.Byte76 = 3;
    model.header.Flags20 = cfg::DatFlags20::kMarginKinds;
    // The order matters. Tests set the source index by position (7 is 0, 8 is 1, 9 is 2, 11 is 3)
    // and the source masks count the same positions, so a source inserted in the middle would
    // shift both.
    model.sources = {sample::Source(7, 1, 0, f12::kKind1),
                     sample::Source(8, 2, f8::kRollFeed | f8::kRollOptions, f12::kKind8),
                     sample::Source(9, 3, f8::kBorderless, f12::kKind1),
                     sample::Source(11, 5, 0, f12::kNoFlag324Bit4 | f12::kKind2),
                     sample::Source(12, 6, 0, f12::kKind2)};
    // Width comes first, then length, in tenths of a millimetre: widths run from 890 to 3000 and
    // lengths from 1270 to 40000. The custom size setter takes its pair the other way round.
    model.sources[0].MaxCustomSize = {3000, 40000};
    model.sources[0].MinCustomSize = {890, 1270};
    // 0x9 is 1 | 8, the two roll kinds.
    model.sources[1].Word4 = 0x9;
    // Sizes are in 1/360 inch. The position in this list is the paper index stored in the block,
    // so paper 9 has index 0 and paper 10 has index 1.
    model.papers = {sample::Paper(9, 2976, 4209, kAll), sample::Paper(10, 3600, 7200, kAll),
                    sample::Paper(MVUICT_PAPER_SIZE_CUSTOM, 2976, 4209, kAll)};
    model.mediaTypes = {sample::MediaType(257, 1, kType257Sources),
                        sample::MediaType(258, 2, cfg::SourceBit(1))};
    cfg::MediaRecord plain = sample::Media(1, 257, kType257Sources, modes::kMode0 | modes::kMode1);
    plain.Color.Flags22 = cfg::ModeFlags22::kColorManagementMode2 | 0x100;
    // Bits 3, 6 and 10 correspond to the print modes that colour adjustments 2, 3 and 7 store in
    // PrivateWord242.
    plain.Color.Flags28 = (1 << 3) | (1 << 6) | (1 << 8) | (1 << 10);
    // The medium's own print mode, which colour adjustment 6 stores. It differs from the other
    // modes so that a test can tell where the value came from.
    plain.Color.Word32 = 9;
    model.media = {plain, sample::Media(2, 258, cfg::SourceBit(1), modes::kMode0 | modes::kMode1)};
    cfg::CfgItemRecord item = sample::Item(3, 257, 1, 1, kAll);
    // The print mode kept in the item. Colour adjustment 1 brings it back, and as mode 6 it then
    // reads as adjustment 3.
    item.Word18 = 6;
    model.itemGroups[1] = {item, sample::Item(4, 258, 2, 1, kAll)};
    return model;
}

// On source 7 in colour with paper 9 and media type 257.
void Settle(CDevModeAccessor& b) {
    // Id and index describe the same source and have to agree, as do paper size and paper index
    // below. An edit that moves to another source therefore sets both.
    b.SetDefaultSource(7);
    b.SetSourceIndex(0);
    b.SetPaperSize(9);
    b.SetPaperIndex(0);
    b.SetColorMode(1);
    b.SetColor(2);
    // The media type is held twice, here and in the public media type field, so edits that choose
    // 258 change the two together.
    b.SetPrivateDword232(257);
    b.SetPrivateWord230(1);
    // The id of the selected item, here item 3 for type 257 in colour. Choosing a quality later
    // replaces it with the id of the item it loads.
    b.SetPrivateWord224(3);
    // Media selection 0 lets the session find the item by the values above. Under 1 the stored
    // colour adjustment cannot be found.
    b.SetPrivateWord216(0);
    b.SetMediaType(257);
    b.SetMultiPage(1);
    b.SetDuplex(1);
    b.SetColorManagementMode(0);
    b.SetPrivateWord242(0);
}

SessionItemsTest::Edit Settled(const SessionItemsTest::Edit& more = {}) {
    // The extra edit runs after the base settings so that it can override them. It is captured by
    // copy because the returned edit may outlive the argument, often a temporary, and it is tested
    // first because the default one is empty.
    return [more](CDevModeAccessor& b) {
        Settle(b);
        if (more) more(b);
    };
}

class SessionSettersTest : public SessionItemsTest {
  protected:
    // The set's status; the block must stay byte for byte as it was unless it succeeded.
    int SetAndCompare(int item, int value, int tileMask = 0) {
        // The whole block is copied before the call, so a partial change by a setter that fails
        // halfway through its steps shows up wherever it lands. After a success nothing is
        // compared; the test checks the fields itself.
        const DriverDevMode before = Block();
        const int result =
            session_->SetPicItem({item, value, tileMask, item == PIC_ITEM_POSTER_OPTION});
        if (result != status::kOk) {
            const DriverDevMode after = Block();
            EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0)
                << "item " << item << " value " << value;
        }
        return result;
    }
};

TEST_F(SessionSettersTest, AValueOutsideTheCurrentListIsRefusedAndChangesNothing) {
    Open(SettersModel(), Settled());
    // Copies run from 1 to 9999. 0 and 10000 lie just outside, and 9999 is accepted at the end of
    // this test.
    EXPECT_EQ(SetAndCompare(PIC_ITEM_COPIES, 0), status::kBadArgument);
    EXPECT_EQ(SetAndCompare(PIC_ITEM_COPIES, 10000), status::kBadArgument);
    EXPECT_EQ(SetAndCompare(PIC_ITEM_ORIENTATION, 3), status::kBadArgument);
    EXPECT_EQ(SetAndCompare(PIC_ITEM_PAPER_SOURCE, 99), status::kBadArgument);
    EXPECT_EQ(SetAndCompare(PIC_ITEM_MEDIA_TYPE, 258), status::kBadArgument);  // not on 7
    // 2000 is within the length limits, but a custom length cannot be set as a single value: it
    // needs the length and width pair of SetCustomSizeItem.
    EXPECT_EQ(SetAndCompare(PIC_ITEM_CUSTOM_LENGTH, 2000), status::kBadArgument);
    EXPECT_EQ(SetAndCompare(sessionitem::kNone, 1), status::kBadArgument);
    // The call has to fit the item. Two copies would be a valid value, but copies take no pair,
    // and the poster option is refused without one.
    EXPECT_EQ(session_->SetItemPair(PIC_ITEM_COPIES, 2, 0), status::kBadArgument);
    EXPECT_EQ(session_->SetItemValue(PIC_ITEM_POSTER_OPTION, 1), status::kBadArgument);

    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_COPIES, 9999), status::kOk);
    EXPECT_EQ(Block().dmCopies, 9999);
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_ORIENTATION, 2), status::kOk);
    EXPECT_EQ(Block().dmOrientation, 2);
}

TEST_F(SessionSettersTest, LayoutsPostersRollOptionsMarginKindsAndTheRollLayoutSwitch) {
    namespace roll = devmode::PrivateFlags368;
    Open(SettersModel(), Settled());
    // The layout value is a code, not a page count: 5 is stored as MultiPage 2 and 2 is stored as
    // -1.
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_LAYOUT, 5), status::kOk);
    EXPECT_EQ(Block().Private.MultiPage, 2);
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_LAYOUT, 2), status::kOk);
    EXPECT_EQ(Block().Private.MultiPage, -1);

    // A 2 x 2 poster offers tiles 0xF: a mask beyond them is refused.
    EXPECT_EQ(SetAndCompare(PIC_ITEM_POSTER_OPTION, 2, 0x1F), status::kBadArgument);
    // The caller names the tiles to print, but the block stores the ones to skip: 0xF without 0x3
    // leaves 0xC. Reading the pair turns it round again and gives 0x3.
    ASSERT_EQ(session_->SetItemPair(PIC_ITEM_POSTER_OPTION, 2, 0x3), status::kOk);
    EXPECT_EQ(Block().Private.PosterSkipMask & 0xFFFF, 0xC);
    int value = 0;
    int tiles = 0;
    ASSERT_EQ(session_->GetCurrentPair(PIC_ITEM_POSTER_OPTION, &value, &tiles), status::kOk);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(tiles, 0x3);

    // Source 8 is the roll, and type 257 cannot go through it, so the media type moves to 258 as
    // well. Two layout flags are set beforehand to show that choosing an option replaces the whole
    // group.
    Reopen(Settled([](CDevModeAccessor& b) {
        b.SetDefaultSource(8);
        b.SetSourceIndex(1);
        b.SetPrivateDword232(258);
        b.SetMediaType(258);
        b.SetPrivateFlags368(roll::kRollLayoutFlag2 | roll::kRollLayoutFlag8);
    }));
    ASSERT_THAT(CurrentList(PIC_ITEM_ROLL_OPTION), ElementsAre(1, 2, 4));
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_ROLL_OPTION, 4), status::kOk);
    // Option 4 stands for flags 1 and 4 together. Flags 2 and 8 from the edit above must be gone,
    // since the options share one group of bits.
    EXPECT_EQ(Block().Private.PrivateFlags368 & roll::kGroup,
              roll::kRollLayoutFlag1 | roll::kRollLayoutFlag4);
    EXPECT_EQ(SetAndCompare(PIC_ITEM_ROLL_OPTION, 3), status::kBadArgument);

    // 1 sets the bit that turns the roll option off and 2 clears it again.
    ASSERT_EQ(session_->SetItemValue(sessionitem::kRollLayoutSwitch, 1), status::kOk);
    EXPECT_NE(Block().Private.PrivateFlags364 & devmode::PrivateFlags364::kRollOptionOff, 0u);
    ASSERT_EQ(session_->SetItemValue(sessionitem::kRollLayoutSwitch, 2), status::kOk);
    EXPECT_EQ(Block().Private.PrivateFlags364 & devmode::PrivateFlags364::kRollOptionOff, 0u);

    Reopen(Settled([](CDevModeAccessor& b) {
        b.SetDefaultSource(9);
        b.SetSourceIndex(2);
    }));
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_MARGIN_KIND, 3), status::kOk);
    // Margin kinds count from 1 for the caller and from 0 in the block, so kind 3 is stored as 2.
    EXPECT_EQ(Block().Private.PrivateWord372, 2);
    EXPECT_EQ(Current(PIC_ITEM_MARGIN_KIND), 3);
}

TEST_F(SessionSettersTest, TheColourAdjustmentSetsTheColourManagementModeAndPrintMode) {
    Open(SettersModel(), Settled());
    ASSERT_THAT(CurrentList(PIC_ITEM_EXTENDED_COLOR_ADJUST), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    struct Row {
        int value;
        int icm;
        int printMode;
    };
    // 6 stands for the medium's own print mode, its word 32 (9).
    const Row rows[] = {{2, 4, 3}, {3, 0, 6}, {6, 0, 9}, {4, 2, -1}};
    for (const Row& row : rows) {
        // Every row starts from a fresh block with both words non-zero, so that clearing them can
        // be told from leaving them alone.
        Reopen(Settled([](CDevModeAccessor& b) {
            b.SetPrivateWord268(11);
            b.SetPrivateWord278(12);
        }));
        ASSERT_EQ(session_->SetItemValue(PIC_ITEM_EXTENDED_COLOR_ADJUST, row.value), status::kOk)
            << row.value;
        const DriverDevMode block = Block();
        EXPECT_EQ(block.Private.ColorManagementMode, row.icm) << row.value;
        if (row.printMode >= 0) {
            EXPECT_EQ(block.Private.PrivateWord242, row.printMode) << row.value;
        }
        EXPECT_EQ(block.Private.SettingSource, 5) << row.value;
        // Print modes 6 and 9, from adjustments 3 and 6, also clear the two words. Adjustments 2
        // and 4 leave 11 and 12 in place.
        const bool cleared = row.printMode == 6 || row.printMode == 9;
        EXPECT_EQ(block.Private.PrivateWord268, cleared ? 0 : 11) << row.value;
        EXPECT_EQ(block.Private.PrivateWord278, cleared ? 0 : 12) << row.value;
        // Adjustment 6 can be set but not read back as 6: with print mode 9 stored, the current
        // value is -1.
        EXPECT_EQ(Current(PIC_ITEM_EXTENDED_COLOR_ADJUST), row.value == 6 ? -1 : row.value);
    }

    // 7 resets the colour management and sets print mode 10; 5 only resets it.
    Reopen(Settled([](CDevModeAccessor& b) {
        b.SetColorManagementMode(2);
        b.SetPrivateFlags266(devmode::PrivateFlags266::kColorManagementOn);
    }));
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_EXTENDED_COLOR_ADJUST, 7), status::kOk);
    DriverDevMode block = Block();
    EXPECT_EQ(block.Private.ColorManagementMode, 0);
    EXPECT_EQ(block.Private.PrivateWord242, 10);
    EXPECT_EQ(block.Private.PrivateFlags266 & devmode::PrivateFlags266::kColorManagementOn, 0);
    // 4 first puts the colour management mode at 2, so the 0 checked after 5 comes from the reset
    // and not from the call with 7 above.
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_COLOR_ADJUST, 4), status::kOk);
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_COLOR_ADJUST, 5), status::kOk);
    EXPECT_EQ(Block().Private.ColorManagementMode, 0);
    // The plain item refuses 6, although the extended item accepted it in the rows above.
    EXPECT_EQ(SetAndCompare(PIC_ITEM_COLOR_ADJUST, 6), status::kBadArgument);
}

TEST_F(SessionSettersTest, ColourAdjustmentOneIsTheStoredOneOrElseTheResetAndNothingInMonochrome) {
    // Mode 4 is adjustment 2, so the block starts on something other than the stored adjustment,
    // and the change made by 1 is visible.
    Open(SettersModel(), Settled([](CDevModeAccessor& b) { b.SetColorManagementMode(4); }));
    // The matching item holds print mode 6: colour adjustment 3.
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_COLOR_ADJUST, 1), status::kOk);
    EXPECT_EQ(Block().Private.PrivateWord242, 6);
    EXPECT_EQ(Current(PIC_ITEM_COLOR_ADJUST), 3);

    // Without a stored adjustment to apply, 1 is the reset it stands for in its own row: under
    // media selection 1 the item cannot be found (the stored form answers 10), and an item whose
    // colour-management mode names no adjustment stores none.
    sample::CfgModel unnamed = SettersModel();
    // Word16 is the item's colour management mode. 3 matches no adjustment, so the stored value is
    // found but is PIC_VALUE_NONE.
    unnamed.itemGroups[1][0].Word16 = 3;
    struct Case {
        const char* what;
        sample::CfgModel model;
        int mediaSelection;
        int storedStatus;
    };
    const Case cases[] = {{"media selection 1", SettersModel(), 1, status::kQueryFailed},
                          {"mode 3 stored", unnamed, 0, status::kOk}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases start well away from the reset, with mode 4, print mode 3 and colour
        // management on. Otherwise the zeros checked after the set would prove nothing.
        const Edit adjusted = [&c](CDevModeAccessor& b) {
            b.SetPrivateWord216(c.mediaSelection);
            b.SetColorManagementMode(4);
            b.SetPrivateWord242(3);
            b.SetPrivateFlags266(devmode::PrivateFlags266::kColorManagementOn);
        };
        Open(c.model, Settled(adjusted));
        int stored = 0;
        // The two cases reach the reset by different ways: in one the query for the stored value
        // fails, in the other it succeeds with no value. Setting 1 must treat them alike and still
        // return kOk.
        ASSERT_EQ(session_->GetStoredValue(PIC_ITEM_EXTENDED_COLOR_ADJUST, &stored),
                  c.storedStatus);
        if (c.storedStatus == status::kOk) {
            ASSERT_EQ(stored, PIC_VALUE_NONE);
        }
        bool reset = true;
        ASSERT_EQ(session_->IsColorAdjustReset(&reset), status::kOk);
        EXPECT_FALSE(reset);
        ASSERT_EQ(session_->SetItemValue(PIC_ITEM_EXTENDED_COLOR_ADJUST, 1), status::kOk);
        const DriverDevMode block = Block();
        EXPECT_EQ(block.Private.ColorManagementMode, 0);
        EXPECT_EQ(block.Private.PrivateWord242, 0);  // the medium's default print mode
        EXPECT_EQ(block.Private.PrivateFlags266 & devmode::PrivateFlags266::kColorManagementOn, 0);
        // For the first case this is a change from 1: the reset also returns the media selection
        // to 0, after which the item can be found again.
        EXPECT_EQ(block.Private.PrivateWord216, 0);
        EXPECT_EQ(block.Private.SettingSource, 5);
        ASSERT_EQ(session_->IsColorAdjustReset(&reset), status::kOk);
        EXPECT_TRUE(reset);
    }

    Reopen(Settled([](CDevModeAccessor& b) {
        b.SetColorMode(0);
        b.SetColor(1);
    }));
    EXPECT_EQ(SetAndCompare(PIC_ITEM_EXTENDED_COLOR_ADJUST, 1), status::kOk);
    // SetAndCompare compares blocks after a refusal only. In monochrome the call succeeds without
    // doing anything, so the comparison is made here by hand.
    const DriverDevMode before = Block();
    EXPECT_EQ(session_->SetItemValue(PIC_ITEM_COLOR_ADJUST, 1), status::kOk);
    const DriverDevMode after = Block();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    // Outside colour the adjustment does not apply: it counts as reset whatever the modes.
    bool reset = false;
    ASSERT_EQ(session_->IsColorAdjustReset(&reset), status::kOk);
    EXPECT_TRUE(reset);
}

TEST_F(SessionSettersTest, TheBidirectionalSwitchAppliesWhereTheSourceAndMediumLetIt) {
    namespace f324 = devmode::PrivateFlags324;
    Open(SettersModel(), Settled());
    // Value 2 sets the flag bit in the block. The setter also marks the setting source as 5, as
    // the colour adjustments do.
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_BIDIRECTIONAL, 2), status::kOk);
    DriverDevMode block = Block();
    EXPECT_NE(block.Private.PrivateFlags324 & f324::kWantsMediaFlag1, 0u);
    EXPECT_EQ(block.Private.SettingSource, 5);
    EXPECT_EQ(block.Private.PrivateWord216, 0);
    EXPECT_EQ(Current(PIC_ITEM_BIDIRECTIONAL), 2);
    EXPECT_EQ(SetAndCompare(PIC_ITEM_BIDIRECTIONAL, 3), status::kBadArgument);

    // Source 11 fixes the switch: 0 and nothing changes.
    Reopen(Settled([](CDevModeAccessor& b) {
        // Type 257 may go through source 11, so the medium stays valid and the source's own flag
        // is what stops the switch. The caller gets kOk, not an error, and has to read the item to
        // see that nothing changed.
        b.SetDefaultSource(11);
        b.SetSourceIndex(3);
    }));
    const DriverDevMode before = Block();
    EXPECT_EQ(session_->SetItemValue(PIC_ITEM_BIDIRECTIONAL, 2), status::kOk);
    const DriverDevMode after = Block();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

TEST_F(SessionSettersTest, ANewSourceKeepsAUsableMediumOrTakesTheFirstOfferedMediaType) {
    Open(SettersModel(), Settled());
    // 257 cannot go through the roll; 258 is all the roll offers.
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_PAPER_SOURCE, 8), status::kOk);
    EXPECT_EQ(Block().dmDefaultSource, 8);
    // The setter does more than store the source: it also picks a media type the new source can
    // take and writes it to the block, so the two never disagree.
    EXPECT_EQ(Current(PIC_ITEM_MEDIA_TYPE), 258);
    EXPECT_EQ(Block().Private.PrivateDword232, 258u);

    Reopen(Settled());
    // Source 9 is at position 2, which the mask of 257 includes, so the medium is kept.
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_PAPER_SOURCE, 9), status::kOk);
    EXPECT_EQ(Block().dmDefaultSource, 9);
    EXPECT_EQ(Current(PIC_ITEM_MEDIA_TYPE), 257);

    // Source 12 offers no media type at all.
    Reopen(Settled());
    // Source 12 is at position 4, and neither media type has that bit in its mask. With nothing to
    // fall back on, the change of source is refused.
    EXPECT_EQ(session_->SetItemValue(PIC_ITEM_PAPER_SOURCE, 12), status::kBadArgument);
}

TEST_F(SessionSettersTest, TheSourceVariantSwitchesToTheSourceOfTheSameKind) {
    Open(SettersModel(), Settled());
    // Sources 7 and 9 share kind 1. Variant 1 is the one with borders and 2 the borderless one, so
    // setting a variant really changes the default source.
    ASSERT_THAT(CurrentList(PIC_ITEM_SOURCE_VARIANT), ElementsAre(1, 2));
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_SOURCE_VARIANT, 1), status::kOk);
    EXPECT_EQ(Block().dmDefaultSource, 7);
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_SOURCE_VARIANT, 2), status::kOk);
    EXPECT_EQ(Block().dmDefaultSource, 9);
    EXPECT_EQ(Current(PIC_ITEM_SOURCE_VARIANT), 2);
}

TEST_F(SessionSettersTest, APaperSizeStoresItsSizeAndTheCustomSizeStaysWithinTheLimits) {
    Open(SettersModel(), Settled());
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_PAPER_SIZE, 10), status::kOk);
    DriverDevMode block = Block();
    EXPECT_EQ(block.dmPaperSize, 10);
    EXPECT_EQ(block.Private.PaperIndex, 1);
    // 3600 and 7200 in 1/360 inch.
    EXPECT_EQ(block.dmPaperWidth, 2540);
    EXPECT_EQ(block.dmPaperLength, 5080);

    // Length comes first, then width. Each pair breaks one limit by a single unit, 1269 against
    // the minimum length 1270 and 3001 against the maximum width 3000, while its other value is
    // allowed.
    const std::int32_t tooShort[2] = {1269, 2000};
    const std::int32_t tooWide[2] = {2000, 3001};
    EXPECT_EQ(session_->SetCustomSizeItem(PIC_ITEM_CUSTOM_LENGTH, tooShort), status::kBadArgument);
    EXPECT_EQ(session_->SetCustomSizeItem(PIC_ITEM_CUSTOM_LENGTH, tooWide), status::kBadArgument);
    const std::int32_t pair[2] = {4000, 2100};  // length, width
    // The same valid pair is refused under the paper size item, since a custom size is set through
    // the custom length item.
    EXPECT_EQ(session_->SetCustomSizeItem(PIC_ITEM_PAPER_SIZE, pair), status::kBadArgument);
    ASSERT_EQ(session_->SetCustomSizeItem(PIC_ITEM_CUSTOM_LENGTH, pair), status::kOk);
    block = Block();
    // One call selects the custom paper, sets the unit and writes the size to both the private and
    // the public fields. They must match, because each is a separate copy.
    EXPECT_EQ(block.dmPaperSize, MVUICT_PAPER_SIZE_CUSTOM);
    EXPECT_EQ(block.Private.CustomPaperUnit, MVUICT_PAPER_UNIT_TENTH_MM);
    EXPECT_EQ(block.Private.CustomPaperWidth, 2100);
    EXPECT_EQ(block.Private.CustomPaperLength, 4000);
    EXPECT_EQ(block.dmPaperLength, 4000);
    EXPECT_EQ(block.dmPaperWidth, 2100);
}

TEST_F(SessionSettersTest, ColourModeMediaTypeAndOutputSwitch) {
    sample::CfgModel model = SettersModel();
    // Added with |= so that the margin kinds flag of the base model stays. With the switch fixed,
    // 2 is the one value on offer and 1 is refused.
    model.header.Flags20 |= cfg::DatFlags20::kSecondSwitchFixed;
    Open(model, Settled());
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_COLOR_MODE, PIC_COLOR_MODE_MONOCHROME), status::kOk);
    EXPECT_EQ(Block().Private.ColorMode, 0);
    EXPECT_EQ(Current(PIC_ITEM_COLOR_MODE), PIC_COLOR_MODE_MONOCHROME);
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_COLOR_MODE, PIC_COLOR_MODE_COLOR), status::kOk);
    EXPECT_EQ(Block().Private.ColorMode, 1);

    ASSERT_THAT(CurrentList(PIC_ITEM_OUTPUT_SWITCH), ElementsAre(2));
    EXPECT_EQ(SetAndCompare(PIC_ITEM_OUTPUT_SWITCH, 1), status::kBadArgument);
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_OUTPUT_SWITCH, 2), status::kOk);
    EXPECT_NE(Block().Private.PrivateFlags780 & devmode::PrivateFlags780::kSecondSwitch, 0u);

    Reopen(Settled([](CDevModeAccessor& b) {
        b.SetDefaultSource(8);
        b.SetSourceIndex(1);
        b.SetPrivateDword232(258);
        b.SetPrivateWord230(2);
        b.SetMediaType(258);
    }));
    // 258 is already the current type. Setting it again is accepted as long as the list for the
    // current source contains it.
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_MEDIA_TYPE, 258), status::kOk);
    EXPECT_EQ(Block().Private.PrivateDword232, 258u);
}

// Media type 257 in colour offers quality 3 (item 3, item word 0), 2 (item 5, item word 2) and
// 4 (item 6, by its id); in monochrome quality 4 (item 6 again).
sample::CfgModel QualityModel() {
    sample::CfgModel model = SettersModel();
    cfg::CfgItemRecord second = sample::Item(5, 257, 1, 1, kAll);
    // The item word gives the quality directly when it is not 0, here 2. Item 3 leaves it at 0 and
    // counts as quality 3.
    second.Word2 = 2;
    // Both items made here have id 6 and differ in colour mode alone, so quality 4 exists in
    // colour and in monochrome. The candidate flag and Word124 mark them as items found by id.
    auto byId = [](std::int16_t colorMode) {
        cfg::CfgItemRecord item = sample::Item(6, 257, 1, colorMode, kAll);
        item.Word124 = 1;
        item.Flags112 = sample::Mask32(cfg::ItemFlags112::kSearchCandidate);
        return item;
    };
    model.itemGroups[1] = {sample::Item(3, 257, 1, 1, kAll), second, byId(1), byId(0)};
    return model;
}

TEST_F(SessionSettersTest, AQualityLoadsTheItemOfItsWordOrItsIdAndNamesItsId) {
    sample::CfgModel model = QualityModel();
    Open(model, Settled());
    // The items stand in the group as qualities 3, 2 and 4, but the list comes out in ascending
    // order.
    ASSERT_THAT(CurrentList(PIC_ITEM_QUALITY), ElementsAre(2, 3, 4));
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_QUALITY, 2), status::kOk);
    DriverDevMode block = Block();
    // Item ids and qualities are different numbers: quality 2 loads item 5, whose id goes into
    // both words. Reading the item back translates the id into quality 2 again.
    EXPECT_EQ(block.Private.PrivateWord224, 5);
    EXPECT_EQ(block.Private.PrivateWord222, 5);
    EXPECT_EQ(Current(PIC_ITEM_QUALITY), 2);

    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_QUALITY, 4), status::kOk);
    block = Block();
    EXPECT_EQ(block.Private.PrivateWord224, 6);
    EXPECT_EQ(block.Private.PrivateWord222, 6);
    EXPECT_EQ(block.Private.PrivateWord216, 0);
    EXPECT_EQ(Current(PIC_ITEM_QUALITY), 4);
    EXPECT_EQ(SetAndCompare(PIC_ITEM_QUALITY, 5), status::kBadArgument);

    // A model without monochrome takes no quality 4 in monochrome.
    auto monochrome = Settled([](CDevModeAccessor& b) {
        b.SetColorMode(0);
        b.SetColor(1);
    });
    Reopen(monochrome);
    ASSERT_THAT(CurrentList(PIC_ITEM_QUALITY), ElementsAre(4));
    ASSERT_EQ(session_->SetItemValue(PIC_ITEM_QUALITY, 4), status::kOk);
    model.header.Flags24 = cfg::DatFlags24::kNoMonochrome;
    // Open and not Reopen, since the header has changed and the new model has to be loaded. The
    // items are the same as before, so the header flag alone makes quality 4 fail.
    Open(model, monochrome);
    EXPECT_EQ(SetAndCompare(PIC_ITEM_QUALITY, 4), status::kBadArgument);
}

}  // namespace
