// The values of the session's items in their current and stored forms, case by case over the
// DEVMODE fields and configuration flags each reading depends on.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "session_items_fixture.h"

namespace {

namespace f8 = cfg::SourceFlags8;
namespace f12 = cfg::SourceFlags12;
namespace status = sessionstatus;

// Checks, value by value, what a session reads for its items from the DEVMODE block and from the
// model. ValuesModel gives a base configuration that several tests extend, an Edit sets fields of
// the block, and Expect reopens the session for each case and compares the current value. Current
// and stored readings are kept apart: the current one follows the block, the stored one gives a
// default or a status saying that there is none. A changed model has to go through Restart before
// the next case, whereas Reopen takes just a new edit of the block.
constexpr int kNone = PIC_VALUE_NONE;

// Three sources: 7 a sheet source, 8 a roll, 9 borderless; one paper, one media type and its
// medium in every colour mode.
sample::CfgModel ValuesModel() {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    // Tests pass these positions along with the ids: 7 is at 0, 8 at 1 and 9 at 2. Sources pushed
    // later start at 3.
    model.sources = {sample::Source(7, 1), sample::Source(8, 2, f8::kRollFeed),
                     sample::Source(9, 3, f8::kBorderless)};
    model.papers = {sample::Paper(9, 2976, 4209, 0xFFFFFFFFu)};
    model.mediaTypes = {sample::MediaType(257, 1, 0xFFFFFFFFu)};
    namespace modes = cfg::MediaColorModes;
    model.media = {
        sample::Media(1, 257, 0xFFFFFFFFu, modes::kMode0 | modes::kMode1 | modes::kMode2)};
    return model;
}

void UseSource(CDevModeAccessor& block, int id, int index) {
    block.SetDefaultSource(id);
    block.SetSourceIndex(index);
}

struct Case {
    std::string name;
    int item;
    SessionItemsTest::Edit edit;
    int expected;
};

class SessionValuesTest : public SessionItemsTest {
  protected:
    // A model must have been started before this. Each case gets its own opening so that its edit
    // is in force when the value is read, and a mismatch is reported by name without stopping the
    // rest.
    void Expect(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            Reopen(c.edit);
            EXPECT_EQ(Current(c.item), c.expected) << c.name;
        }
    }
};

TEST_F(SessionValuesTest, AClosedSessionAnswersNoModel) {
    CPicSession closed;
    int value = 0;
    int second = 0;
    // Starts non-empty, so that the check below shows the refused call clearing the list.
    std::vector<int> list{1};
    std::int32_t pair[2] = {};
    std::int32_t other[2] = {};
    SessionPaperData paper;
    EXPECT_EQ(closed.GetCurrentValue(PIC_ITEM_PAPER_SOURCE, &value), status::kNoModel);
    EXPECT_EQ(closed.GetStoredPair(PIC_ITEM_POSTER_OPTION, &value, &second), status::kNoModel);
    EXPECT_EQ(closed.GetCurrentList(PIC_ITEM_PAPER_SOURCE, list), status::kNoModel);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(closed.GetCustomSize(pair, false), status::kNoModel);
    EXPECT_EQ(closed.GetCustomSizeLimits(pair, other), status::kNoModel);
    EXPECT_EQ(closed.GetSourceFlags(7, &value, &second), status::kNoModel);
    EXPECT_EQ(closed.GetPaperFlags(9, &value), status::kNoModel);
    EXPECT_EQ(closed.GetMediaTypeFlags(257, &value), status::kNoModel);
    EXPECT_EQ(closed.FindSourceIndex(7, &value), status::kNoModel);
    EXPECT_EQ(closed.FindPaperIndex(9, true, &value), status::kNoModel);
    EXPECT_EQ(closed.FindMediaTypeIndex(257, &value), status::kNoModel);
    EXPECT_EQ(closed.GetPaperData(&paper), status::kNoModel);
    EXPECT_EQ(closed.SetItemValue(PIC_ITEM_COPIES, 2), status::kNoModel);
    EXPECT_EQ(closed.SetCustomSizeItem(PIC_ITEM_CUSTOM_LENGTH, pair), status::kNoModel);
}

TEST_F(SessionValuesTest, OnlyThePosterOptionIsReadAsAPairAndTheCustomLengthNotAtAll) {
    Open(ValuesModel());
    int value = 0;
    int second = 0;
    // The poster option yields two numbers, and this general reading refuses it even with room for
    // both; GetCurrentPair is the way in, and it in turn refuses copies.
    EXPECT_EQ(session_->GetDataItem(PIC_ITEM_POSTER_OPTION, &value, &second, false, false),
              status::kBadArgument);
    EXPECT_EQ(session_->GetCurrentPair(PIC_ITEM_COPIES, &value, &second), status::kBadArgument);
    for (int item : {PIC_ITEM_CUSTOM_LENGTH, 0, 20, 49, 51})
        EXPECT_EQ(session_->GetCurrentValue(item, &value), status::kBadArgument) << item;
    EXPECT_EQ(session_->GetCurrentPair(PIC_ITEM_POSTER_OPTION, &value, &second), status::kOk);
}

TEST_F(SessionValuesTest, TheStoredFormGivesCopiesOneAndTheDriversDefaultsWhereItHasThem) {
    Open(ValuesModel(), [](CDevModeAccessor& block) {
        block.SetCopies(3);
        block.SetMultiPage(-1);
        block.SetPosterFlags(devmode::PosterFlags::kOverlap);
        block.SetPosterSkipMask(0x3);
    });
    int value = 0;
    for (int item : {PIC_ITEM_PAPER_SOURCE, PIC_ITEM_PAPER_SIZE, PIC_ITEM_SOURCE_VARIANT,
                     PIC_ITEM_OUTPUT_SWITCH, PIC_ITEM_ORIENTATION, PIC_ITEM_COLOR_MODE,
                     PIC_ITEM_MEDIA_TYPE, PIC_ITEM_QUALITY, PIC_ITEM_ROLL_OPTION,
                     PIC_ITEM_BIDIRECTIONAL, PIC_ITEM_LAYOUT, sessionitem::kRollLayoutSwitch}) {
        // Having no stored value is a status of its own here, not a successful reading of
        // PIC_VALUE_NONE.
        EXPECT_EQ(session_->GetStoredValue(item, &value), status::kNotAvailable) << item;
    }
    EXPECT_EQ(Current(PIC_ITEM_COPIES), 3);
    EXPECT_EQ(Stored(PIC_ITEM_COPIES), 1);
    EXPECT_EQ(Current(sessionitem::kNone), kNone);
    EXPECT_EQ(Stored(sessionitem::kNone), kNone);
    EXPECT_EQ(Stored(sessionitem::kFeature4Value), 5);

    int second = 0;
    ASSERT_EQ(session_->GetStoredPair(PIC_ITEM_POSTER_OPTION, &value, &second), status::kOk);
    // The stored pair ignores the overlap flag and the skip mask set above: option 1 and the four
    // tiles that multi-page -1 gives. The current pair uses both, so 0xF without the skipped bits
    // 0x3 leaves 0xC.
    EXPECT_EQ(value, 1);
    EXPECT_EQ(second, 0xF);  // the whole tile mask, no tile skipped
    ASSERT_EQ(session_->GetCurrentPair(PIC_ITEM_POSTER_OPTION, &value, &second), status::kOk);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(second, 0xC);
}

TEST_F(SessionValuesTest, OrientationColourModeAndLayoutMapTheirFields) {
    Restart(ValuesModel());
    // Orientations 1 and 2 pass unchanged, colour modes 1, 0 and 2 become 1, 2 and 4, and a 3 in
    // either field gives kNone. Media type 300 is returned although the model has 257 alone, so
    // this reading does not depend on the type being in the model.
    std::vector<Case> cases = {
        {"portrait", PIC_ITEM_ORIENTATION, [](auto& b) { b.SetOrientationRaw(1); }, 1},
        {"landscape", PIC_ITEM_ORIENTATION, [](auto& b) { b.SetOrientationRaw(2); }, 2},
        {"orientation 3", PIC_ITEM_ORIENTATION, [](auto& b) { b.SetOrientationRaw(3); }, kNone},
        {"colour mode 1", PIC_ITEM_COLOR_MODE, [](auto& b) { b.SetColorMode(1); }, 1},
        {"colour mode 0", PIC_ITEM_COLOR_MODE, [](auto& b) { b.SetColorMode(0); }, 2},
        {"colour mode 2", PIC_ITEM_COLOR_MODE, [](auto& b) { b.SetColorMode(2); }, 4},
        {"colour mode 3", PIC_ITEM_COLOR_MODE, [](auto& b) { b.SetColorMode(3); }, kNone},
        {"media type", PIC_ITEM_MEDIA_TYPE, [](auto& b) { b.SetMediaType(300); }, 300},
        {"copies", PIC_ITEM_COPIES, [](auto& b) { b.SetCopiesRaw(12); }, 12},
    };
    // Pairs of multi-page value and layout: 1, 2 and 3 give layouts 1, 5 and 6, the negative
    // poster values -1, -2 and -3 fill the gap with 2, 3 and 4, and a multi-page value of 4 has no
    // layout.
    const int layouts[][2] = {{1, 1}, {2, 5}, {3, 6}, {-3, 4}, {-2, 3}, {-1, 2}, {4, kNone}};
    for (const auto& row : layouts) {
        const int multiPage = row[0];
        cases.push_back({"multi-page " + std::to_string(multiPage), PIC_ITEM_LAYOUT,
                         [multiPage](auto& b) { b.SetMultiPage(multiPage); }, row[1]});
    }
    Expect(cases);
}

TEST_F(SessionValuesTest, TheQualityComesFromTheWordTheSettingSourceNames) {
    Restart(ValuesModel());
    // Returns an edit that runs later, when the session is reopened, so the arguments have to be
    // copied into it.
    auto quality = [](int source, int word226, int word222) -> SessionItemsTest::Edit {
        return [=](CDevModeAccessor& b) {
            b.SetSettingSource(source);
            b.SetPrivateWord226(word226);
            b.SetPrivateWord222(word222);
        };
    };
    // Word 226 values 1, 2 and 3 give 3, 2 and 1. Source 5 passes over word 226 and takes word
    // 222, where 15 gives 5 and 7 gives none. Under source 1 a word 226 of 7 leaves the answer to
    // word 222, so 6 gives 4, but source 6 answers 3 for that same 7.
    Expect({
        {"source 0, word 226 1", PIC_ITEM_QUALITY, quality(0, 1, 0), 3},
        {"source 1, word 226 2", PIC_ITEM_QUALITY, quality(1, 2, 0), 2},
        {"source 4, word 226 3", PIC_ITEM_QUALITY, quality(4, 3, 15), 1},
        {"source 6, word 226 7", PIC_ITEM_QUALITY, quality(6, 7, 15), 3},
        {"source 1, word 226 7, item 6", PIC_ITEM_QUALITY, quality(1, 7, 6), 4},
        {"source 5, item 15", PIC_ITEM_QUALITY, quality(5, 1, 15), 5},
        {"source 5, item 7", PIC_ITEM_QUALITY, quality(5, 1, 7), kNone},
    });
}

TEST_F(SessionValuesTest, TheColourAdjustmentsReadTheColourManagementModeAndPrintMode) {
    Restart(ValuesModel());
    auto colour = [](int colorMode, int icm, int word242) -> SessionItemsTest::Edit {
        return [=](CDevModeAccessor& b) {
            b.SetColorMode(colorMode);
            b.SetColorManagementMode(icm);
            b.SetPrivateWord242(word242);
        };
    };
    struct Row {
        const char* name;
        SessionItemsTest::Edit edit;
        int extended;  // item 12
        int plain;     // item 11
    };
    // The checks narrow down in steps. Colour modes 0 and 2 give 1 even with colour-management
    // mode 2 set; in colour mode 1 the colour-management mode decides, 2 giving 4 and 4 giving 2;
    // when that is 0 the print mode decides, 6 giving 3. Print modes 8 and 10 give 6 and 7 for
    // item 12, values that item 11 reports as none.
    const Row rows[] = {
        {"monochrome", colour(0, 2, 0), 1, 1},
        {"second colour mode", colour(2, 2, 0), 1, 1},
        {"mode 2", colour(1, 2, 0), 4, 4},
        {"mode 4", colour(1, 4, 3), 2, 2},
        {"mode 1", colour(1, 1, 0), kNone, kNone},
        {"print mode 0, 5 offered", colour(1, 0, 0), 5, 5},
        {"print mode 4", colour(1, 0, 4), 5, 5},
        {"print mode 3", colour(1, 0, 3), 2, 2},
        {"print mode 6", colour(1, 0, 6), 3, 3},
        {"print mode 8", colour(1, 0, 8), 6, kNone},
        {"print mode 10", colour(1, 0, 10), 7, kNone},
        {"print mode 7", colour(1, 0, 7), kNone, kNone},
    };
    std::vector<Case> cases;
    for (const Row& row : rows) {
        cases.push_back({std::string(row.name) + ", item 12", PIC_ITEM_EXTENDED_COLOR_ADJUST,
                         row.edit, row.extended});
        cases.push_back(
            {std::string(row.name) + ", item 11", PIC_ITEM_COLOR_ADJUST, row.edit, row.plain});
    }
    Expect(cases);
}

// Group-1 items of media type 257 in colour: item 3 holds its colour-management mode in word 16
// and its print mode in word 18; item 1 is one of the ids that stand for the pair (2, 8) on a
// media type without a colour pair of its own.
sample::CfgModel StoredColourModel() {
    sample::CfgModel model = ValuesModel();
    cfg::CfgItemRecord byPrintMode = sample::Item(3, 257, 1, 1, 0xFFFFFFFFu);
    byPrintMode.Word16 = 0;
    byPrintMode.Word18 = 6;
    // Its words 0 and 10 would read as 7 by print mode; the 4 expected in the test below shows
    // that the pair (2, 8) took their place.
    cfg::CfgItemRecord byId = sample::Item(1, 257, 1, 1, 0xFFFFFFFFu);
    byId.Word16 = 0;
    byId.Word18 = 10;
    model.itemGroups[1] = {byPrintMode, byId};
    return model;
}

TEST_F(SessionValuesTest, TheStoredColourAdjustmentIsTheMatchingItemsWordPair) {
    // Word 224 names the item and word 216 the media selection for the stored lookup, while
    // colour-management mode 4 keeps the current value at 2, apart from the stored results 3 and
    // 4.
    auto current = [](int itemId, int selection) -> SessionItemsTest::Edit {
        return [=](CDevModeAccessor& b) {
            b.SetColorMode(1);
            b.SetPrivateDword232(257);
            b.SetPrivateWord224(itemId);
            b.SetPrivateWord216(selection);
            b.SetSettingSource(0);
            b.SetColorManagementMode(4);  // the current value is 2 throughout
        };
    };
    Open(StoredColourModel(), current(3, 0));
    EXPECT_EQ(Current(PIC_ITEM_EXTENDED_COLOR_ADJUST), 2);
    EXPECT_EQ(Stored(PIC_ITEM_EXTENDED_COLOR_ADJUST), 3);  // print mode 6
    EXPECT_EQ(Stored(PIC_ITEM_COLOR_ADJUST), 3);

    Reopen(current(1, 0));  // the pair (2, 8): colour-management mode 2
    EXPECT_EQ(Stored(PIC_ITEM_EXTENDED_COLOR_ADJUST), 4);

    // Under media selection 1 only items of kind 6 could answer, and there are none.
    Reopen(current(3, 1));
    int value = 0;
    // A lookup that finds no item fails with its own status, not with kNotAvailable, and the
    // current reading still works.
    EXPECT_EQ(session_->GetStoredValue(PIC_ITEM_EXTENDED_COLOR_ADJUST, &value),
              status::kQueryFailed);
    EXPECT_EQ(session_->GetStoredValue(PIC_ITEM_COLOR_ADJUST, &value), status::kQueryFailed);
    EXPECT_EQ(Current(PIC_ITEM_COLOR_ADJUST), 2);
}

TEST_F(SessionValuesTest, TheRollOptionCountsOnlyOnRollSources) {
    namespace roll = devmode::PrivateFlags368;
    Restart(ValuesModel());
    auto onRoll = [](int sourceId, int index, int flags) -> SessionItemsTest::Edit {
        return [=](CDevModeAccessor& b) {
            UseSource(b, sourceId, index);
            b.SetPrivateFlags368(flags);
        };
    };
    // Flag 1 switches the option on: without it the answer is 1, even with flag 4 set. With it the
    // count starts at 2, flag 2 adds 1 and flag 4 adds 2, so the full group gives 2 + 1 + 2 = 5,
    // with nothing added for flag 8. On the sheet source even the full group gives kNone.
    Expect({
        {"sheet source", PIC_ITEM_ROLL_OPTION, onRoll(7, 0, roll::kGroup), kNone},
        {"no flags", PIC_ITEM_ROLL_OPTION, onRoll(8, 1, 0), 1},
        {"flag 4 alone", PIC_ITEM_ROLL_OPTION, onRoll(8, 1, roll::kRollLayoutFlag4), 1},
        {"flag 1", PIC_ITEM_ROLL_OPTION, onRoll(8, 1, roll::kRollLayoutFlag1), 2},
        {"flags 1, 2", PIC_ITEM_ROLL_OPTION,
         onRoll(8, 1, roll::kRollLayoutFlag1 | roll::kRollLayoutFlag2), 3},
        {"flags 1, 4", PIC_ITEM_ROLL_OPTION,
         onRoll(8, 1, roll::kRollLayoutFlag1 | roll::kRollLayoutFlag4), 4},
        {"flags 1, 2, 4, 8", PIC_ITEM_ROLL_OPTION, onRoll(8, 1, roll::kGroup), 5},
    });
}

TEST_F(SessionValuesTest, TheSourceVariantBidirectionalAndRollLayoutSwitchReadTheirFlags) {
    sample::CfgModel model = ValuesModel();
    model.sources.push_back(sample::Source(10, 4, f8::kRollKind40000));
    model.sources.push_back(sample::Source(11, 5, 0, f12::kNoFlag324Bit4));
    Restart(model);
    auto onSource = [](int id, int index, int flags324 = 0) -> SessionItemsTest::Edit {
        return [=](CDevModeAccessor& b) {
            UseSource(b, id, index);
            b.SetPrivateFlags324(flags324);
        };
    };
    // The bit named for a media flag is also the bidirectional switch in this word; on source 11
    // the source's own flag overrides it and the answer stays 1.
    const int bidirectional = static_cast<int>(devmode::PrivateFlags324::kWantsMediaFlag1);
    // Answers are 1 or 2 rather than 0 or 1. A borderless source and a 0x40000 roll give variant
    // 2, a plain roll 1. The roll layout switch is inverted: a set kRollOptionOff bit gives 1 and
    // a clear one 2.
    Expect({
        {"sheet source", PIC_ITEM_SOURCE_VARIANT, onSource(7, 0), 1},
        {"roll", PIC_ITEM_SOURCE_VARIANT, onSource(8, 1), 1},
        {"borderless", PIC_ITEM_SOURCE_VARIANT, onSource(9, 2), 2},
        {"roll kind 0x40000", PIC_ITEM_SOURCE_VARIANT, onSource(10, 3), 2},
        {"switch set", PIC_ITEM_BIDIRECTIONAL, onSource(7, 0, bidirectional), 2},
        {"switch clear", PIC_ITEM_BIDIRECTIONAL, onSource(7, 0), 1},
        {"switch fixed by the source", PIC_ITEM_BIDIRECTIONAL, onSource(11, 4, bidirectional), 1},
        {"roll option on", sessionitem::kRollLayoutSwitch, [](auto& b) { b.SetPrivateFlags364(0); },
         2},
        {"roll option off", sessionitem::kRollLayoutSwitch,
         [](auto& b) { b.SetPrivateFlags364(devmode::PrivateFlags364::kRollOptionOff); }, 1},
    });
}

TEST_F(SessionValuesTest, TheOutputSwitchFollowsTheSourceTheModelThePaperThenTheSwitch) {
    namespace f20 = cfg::PaperFlags20;
    const std::uint32_t all = 0xFFFFFFFFu;
    sample::CfgModel model = ValuesModel();
    model.sources = {sample::Source(7, 1), sample::Source(8, 2, 0, f12::kFirstSwitchKept),
                     sample::Source(9, 3, f8::kSecondSwitchOff)};
    // Papers 10 to 12 land at indexes 1 to 3 behind paper 9, so index and Byte46 are equal for
    // them, and paper 9 at index 0 stays without the output byte flag.
    for (std::int16_t id = 10; id <= 12; ++id) {
        cfg::CfgPaperRecord paper = sample::Paper(id, 2976, 4209, all);
        paper.Flags20 = sample::Mask32(f20::kOutputByte);
        paper.Byte46 = static_cast<std::uint8_t>(id - 9);  // 1, 2, 3
        model.papers.push_back(paper);
    }
    Restart(model);
    auto state = [](int sourceId, int sourceIndex, int paperIndex,
                    bool second) -> SessionItemsTest::Edit {
        return [=](CDevModeAccessor& b) {
            UseSource(b, sourceId, sourceIndex);
            b.SetPaperIndex(paperIndex);
            b.SetPrivateFlags780Bits(devmode::PrivateFlags780::kSecondSwitch, second);
        };
    };
    // Source flags come first and give 1 although the switch is set. Then the paper's byte rules:
    // 1 gives 2 with the switch clear, 2 gives 1 with it set, and 3 leaves the answer to the
    // switch, as does a paper without the flag.
    Expect({
        {"first switch kept", PIC_ITEM_OUTPUT_SWITCH, state(8, 1, 0, true), 1},
        {"second switch off", PIC_ITEM_OUTPUT_SWITCH, state(9, 2, 0, true), 1},
        {"switch clear", PIC_ITEM_OUTPUT_SWITCH, state(7, 0, 0, false), 1},
        {"switch set", PIC_ITEM_OUTPUT_SWITCH, state(7, 0, 0, true), 2},
        {"paper byte 1", PIC_ITEM_OUTPUT_SWITCH, state(7, 0, 1, false), 2},
        {"paper byte 2", PIC_ITEM_OUTPUT_SWITCH, state(7, 0, 2, true), 1},
        {"paper byte 3, switch set", PIC_ITEM_OUTPUT_SWITCH, state(7, 0, 3, true), 2},
        {"paper byte 3, switch clear", PIC_ITEM_OUTPUT_SWITCH, state(7, 0, 3, false), 1},
    });

    // A model that fixes the second switch; and a roll that gives it up for a media type.
    model.header.Flags20 = cfg::DatFlags20::kSecondSwitchFixed;
    Restart(model);
    Expect({{"second switch fixed", PIC_ITEM_OUTPUT_SWITCH, state(7, 0, 0, false), 2}});

    // Taken back, because a fixed second switch gives 2 on the sheet source even with the block's
    // switch clear, and the last case below would then prove nothing.
    model.header.Flags20 = 0;
    model.header.Flags28 = cfg::DatFlags28::kRollConfiguration;
    model.sources.push_back(sample::Source(13, 4, f8::kRollKind40000, f12::kKind4));
    model.mediaTypes[0].Flags8 = sample::Mask32(cfg::MediaTypeFlags8::kRollSecondSwitchOff);
    Restart(model);
    Expect({
        {"roll without the switch", PIC_ITEM_OUTPUT_SWITCH,
         [&](auto& b) {
             // Builds the edit and runs it at once on this block; the media type is added
             // afterwards, and its flag makes this roll answer 1 although the switch is set.
             state(13, 3, 0, true)(b);
             b.SetPrivateDword232(257);
         },
         1},
        {"sheet source keeps it", PIC_ITEM_OUTPUT_SWITCH, state(7, 0, 0, true), 2},
    });
}

TEST_F(SessionValuesTest, TheMarginKindCountsOnSourcesThatOfferMarginKinds) {
    sample::CfgModel model = ValuesModel();
    model.sources.push_back(sample::Source(10, 4, f8::kRollKind40000));
    model.papers[0].Flags24 = 3;  // default margin kind 2
    auto kind = [](int sourceId, int index, int word372) -> SessionItemsTest::Edit {
        return [=](CDevModeAccessor& b) {
            UseSource(b, sourceId, index);
            b.SetPrivateWord372(word372);
        };
    };
    Restart(model);
    Expect({{"no margin kinds", PIC_ITEM_MARGIN_KIND, kind(9, 2, 2), kNone}});

    model.header.Flags20 = cfg::DatFlags20::kMarginKinds;
    Restart(model);
    // The item is the block's word plus one, so 2 gives 3. With margin kinds enabled in the model
    // the borderless source answers, while the 0x40000 roll also needs the roll configuration that
    // is set further down.
    Expect({
        {"borderless", PIC_ITEM_MARGIN_KIND, kind(9, 2, 2), 3},
        {"sheet source", PIC_ITEM_MARGIN_KIND, kind(7, 0, 2), kNone},
        {"roll kind 0x40000", PIC_ITEM_MARGIN_KIND, kind(10, 3, 1), kNone},
    });
    Reopen(kind(9, 2, 0));
    EXPECT_EQ(Current(PIC_ITEM_MARGIN_KIND), 1);
    // The stored form takes the paper's default kind 2 and not the block's 0: 2 + 1 = 3.
    EXPECT_EQ(Stored(PIC_ITEM_MARGIN_KIND), 3);

    model.header.Flags28 = cfg::DatFlags28::kRollConfiguration;
    Restart(model);
    Expect({{"roll configuration", PIC_ITEM_MARGIN_KIND, kind(10, 3, 1), 2}});
}

TEST_F(SessionValuesTest, ThePosterOptionAndItsTilesFollowTheMultiPageValue) {
    namespace poster = devmode::PosterFlags;
    Open(ValuesModel());
    struct Row {
        int multiPage;
        int flags;
        int skipped;
        int value;
        int tiles;
    };
    // Multi-page -1, -2 and -3 have 4, 9 and 16 tiles, masks 0xF, 0x1FF and 0xFFFF, from which the
    // skipped bits are taken. In the first row 0x10003 also has a bit beyond the four tiles, which
    // has no effect, so 0xC is left. Overlap goes before marks when both are set. Multi-page 1 is
    // no poster, so it gives option 1 and no tiles despite the overlap flag.
    const Row rows[] = {
        {-1, poster::kOverlap | poster::kMarks, 0x10003, 2, 0xC},
        {-2, poster::kMarks, 0, 3, 0x1FF},
        {-3, 0, 0x8000, 1, 0x7FFF},
        {1, poster::kOverlap, 0, 1, 0},
    };
    for (const Row& row : rows) {
        Reopen([&](CDevModeAccessor& b) {
            b.SetMultiPage(row.multiPage);
            b.SetPosterFlags(row.flags);
            b.SetPosterSkipMask(row.skipped);
        });
        int value = 0;
        int tiles = 0;
        ASSERT_EQ(session_->GetCurrentPair(PIC_ITEM_POSTER_OPTION, &value, &tiles), status::kOk);
        EXPECT_EQ(value, row.value) << row.multiPage;
        EXPECT_EQ(tiles, row.tiles) << row.multiPage;
    }
}

TEST_F(SessionValuesTest, TheFeature4ValueFollowsTheColourProcessing) {
    Restart(ValuesModel());
    auto colour = [](int colorMode, int icm, int word242) -> SessionItemsTest::Edit {
        return [=](CDevModeAccessor& b) {
            b.SetColorMode(colorMode);
            b.SetColorManagementMode(icm);
            b.SetPrivateWord242(word242);
        };
    };
    const int item = sessionitem::kFeature4Value;
    // The same three fields as for the colour adjustments, but mapped to other numbers: print mode
    // 6 gives 4 here and 3 there. Monochrome gives 1 although print mode 6 is set, and
    // colour-management modes 2 and 4 answer before the print mode is asked.
    Expect({
        {"monochrome", item, colour(0, 0, 6), 1},
        {"mode 4", item, colour(1, 4, 0), 2},
        {"mode 2", item, colour(1, 2, 0), 1},
        {"print mode 3", item, colour(1, 0, 3), 2},
        {"class 0", item, colour(1, 0, 6), 4},
        {"class 1", item, colour(1, 0, 0), 3},
        {"class 2", item, colour(1, 0, 8), 5},
    });
}

}  // namespace
