// Papers, sources and availability of the settings model, over small models built for the case
// and over the sample driver's desk printer.
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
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
using sample::Mask32;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Each source owns two neighbouring bits of an availability mask, the plain one at 2 * index and
// the scaled one just above it. Source 1 has 0x4 and 0x8, so Both(1) is 0xC, and sixteen sources
// fill the 32 bits.
std::uint32_t Plain(int source) { return SourceBit(source); }
std::uint32_t Scaled(int source) { return ScaledSourceBit(source); }
std::uint32_t Both(int source) { return Plain(source) | Scaled(source); }

// Sources: 0 feeder (id 7), 1 borderless feeder (id 270), 2 manual feed without a scaled bit
// (id 4). Papers: 0 A4 on every source, 1 Letter on 0 and 2, 2 an envelope only scaled on 1,
// 3 the custom size plainly on 0 and 2. Media type and media 0 on 0 and plainly on 1, media
// type and media 1 only scaled on 1. Room for three user papers.
sample::CfgModel BaseModel() {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.group4Count = 3;
    PaperSourceRecord feeder = sample::Source(7, 1);
    // The feeder alone gets custom-size limits here; the bound test reads exactly these four
    // numbers back.
    feeder.MinCustomSize = {890, 1270};
    feeder.MaxCustomSize = {3290, 4830};
    model.sources = {feeder, sample::Source(270, 3, SourceFlags8::kBorderless),
                     sample::Source(4, 2, SourceFlags8::kNoScaling)};
    model.margins = {sample::Margins(1, 2, 3, 4), sample::Margins(5, 6, 7, 8),
                     sample::Margins(9, 10, 11, 12)};
    // Paper records hold their size in 1/360 inch: 2976 / 360 is 8.27 inches, the 210 mm of A4,
    // and Letter's 3060 is 8.5 inches. The metric and inch flags do not change that unit.
    CfgPaperRecord a4 = sample::Paper(9, 2976, 4209, Both(0) | Both(1) | Both(2));
    a4.Flags4 = PaperFlags4::kMetric;
    a4.Flags24 = 1;
    CfgPaperRecord letter = sample::Paper(1, 3060, 3960, Both(0) | Both(2));
    letter.Flags4 = PaperFlags4::kInch;
    // The low four bits of Flags24 yield the default margin kind, so A4's 1 gives kind 0 and this
    // 3 gives kind 2.
    letter.Flags24 = 3;
    // Word32 is a position in model.margins, so Letter prints with the set 9, 10, 11, 12.
    letter.Word32 = 2;
    CfgPaperRecord envelope = sample::Paper(20, 1485, 3420, Scaled(1));
    CfgPaperRecord custom = sample::Paper(256, 1000, 1000, Plain(0) | Plain(2));
    // A new user paper takes this byte over from the custom paper; the output-paper test expects
    // the 7 on a user paper that never set it.
    custom.Byte46 = 7;
    model.papers = {a4, letter, envelope, custom};
    model.mediaTypes = {sample::MediaType(257, 1, Both(0) | Plain(1)),
                        sample::MediaType(258, 2, Scaled(1))};
    model.media = {sample::Media(1, 257, Both(0) | Plain(1), MediaColorModes::kMode1),
                   sample::Media(1, 258, Scaled(1), MediaColorModes::kMode1)};
    model.itemGroups[0].push_back(sample::Item(1, 257, 1, 1, Both(0) | Plain(1)));
    return model;
}

class PapersSourcesTest : public CfgDatTest {
  protected:
    void TearDown() override {
        // The model goes before the base fixture is torn down, so its destructor still runs with
        // the simulated printer in place.
        model_.reset();
        CfgDatTest::TearDown();
    }

    // Must run before any helper that uses model_. A second call replaces the model, which leaves
    // earlier returned references dangling, but it keeps the settings already in devMode_.
    CSettingsModel& Start(const sample::CfgModel& model = BaseModel()) {
        // The file has to be in place before the constructor runs, since the model is built for
        // that printer and its data.
        PutCfgFile(0, sample::BuildCfgImage(model));
        model_ = std::make_unique<CSettingsModel>(&devMode_, kPrinter, kModel);
        return *model_;
    }

    // A used user paper with that source mask; its index.
    int AddUserPaper(const char* name, std::int32_t width, std::int32_t height, int unit,
                     std::uint32_t mask) {
        EXPECT_EQ(model_->AddUserPaper(name, width, height, unit, 0), 1);
        // A new user paper goes to the end of the table, so its index is the count less one. Its
        // paper id is 0x300 plus that index.
        int count = 0;
        model_->GetUserPaperCount(&count);
        model_->SetUserPaperSourceMask(count - 1, static_cast<int>(mask));
        return count - 1;
    }

    // The settings hold the source twice, as a position and as an id, and the model's queries
    // differ in which one they follow. Setting both keeps them in step; a test that wants them to
    // disagree passes a pair that does not match, such as 1 and 7.
    void SelectSource(int sourceIndex, int sourceId) {
        model_->SetSourceIndex(sourceIndex);
        model_->SetDefaultSource(sourceId);
    }

    // The printer's last status as "MVCNF3Data": 112 bytes, the paper-path words at 56 and 60.
    static void PutCnf3Data(std::int32_t at56, std::int32_t at60) {
        // The vector starts zeroed, so the two words copied below are the only content of the
        // record.
        std::vector<std::uint8_t> record(112);
        std::memcpy(record.data() + 56, &at56, 4);
        std::memcpy(record.data() + 60, &at60, 4);
        platform::sim::SetRegistryValue(platform::RegRoot::kLocalMachine, kDriverDataKey,
                                        "MVCNF3Data", platform::RegType::kBinary, record);
    }

    // This switch decides which bit of a source's pair the availability queries test: the plain
    // one when off, the scaled one when on. A source flagged kNoScaling keeps its plain bit either
    // way.
    void SetScaling(bool on) {
        model_->SetScalingModeBits(devmode::ScalingMode::kScaling, on ? 1 : 0);
    }

    // The model gets a pointer to this structure, so it is declared first: members are destroyed
    // in reverse order, and the structure outlives the model.
    DriverDevMode devMode_{};
    std::unique_ptr<CSettingsModel> model_;
};

TEST_F(PapersSourcesTest, AvailabilityBitIsTheScaledOneWhileScalingUnlessTheSourceHasNone) {
    CSettingsModel& model = Start();
    struct Case {
        bool scaling;
        int sourceIndex;
        std::uint32_t bit;
    };
    const Case cases[] = {
        {false, 0, 0x1}, {false, 1, 0x4}, {true, 0, 0x2},
        {true, 1, 0x8},  {true, 2, 0x10},  // the manual feed has no scaled bit
        {true, 16, 0},                     // past the 16 pairs of a mask
        {false, -1, 0},
    };
    for (const Case& c : cases) {
        SetScaling(c.scaling);
        EXPECT_EQ(model.GetSourceMaskBitForIndex(c.sourceIndex), c.bit)
            << c.scaling << " " << c.sourceIndex;
    }

    // An id the model lacks is not reported as an error. With three sources it counts as index 3,
    // whose bits are 1 << 6 = 0x40 and 2 << 6 = 0x80, and no record of the base model has either.
    SetScaling(true);
    EXPECT_EQ(model.GetSourceMaskBitForId(270), 0x8u);
    EXPECT_EQ(model.GetSourceMaskBitForId(99), 0x80u);  // the bit of the index past the last
    SetScaling(false);
    EXPECT_EQ(model.GetSourceMaskBitForId(99), 0x40u);

    SetScaling(true);
    model.SetSourceIndex(2);
    EXPECT_EQ(model.GetSourceMask(), 0x10u);  // always the plain bit
    EXPECT_EQ(model.GetSourceIndexOfId(4), 2);
    // Here an unknown id falls back to index 0, unlike the mask query above, so a caller cannot
    // tell it from the first source.
    EXPECT_EQ(model.GetSourceIndexOfId(99), 0);
}

TEST_F(PapersSourcesTest, ItemsMediaTypesAndMediaAreTestedOnTheOddBitWhileScaling) {
    CSettingsModel& model = Start();
    // Worked through the masks: media type 0 has Both(0) | Plain(1) = 0x7 and media type 1 has
    // Scaled(1) = 0x8. Source 1 tests 0x4 without scaling, which only type 0 has, and 0x8 with
    // scaling, which only type 1 has.
    SetScaling(false);
    EXPECT_EQ(model.IsMediaTypeAvailableForSource(0, 270), 1);
    EXPECT_EQ(model.IsMediaTypeAvailableForSource(1, 270), 0);
    EXPECT_EQ(model.IsMediaAvailableForSource(0, 270), 1);
    EXPECT_EQ(model.IsItemAvailableForSource(0, 270), 1);
    EXPECT_EQ(model.IsMediaTypeAvailableForSourceIndex(1, 1), 0);

    SetScaling(true);
    EXPECT_EQ(model.IsMediaTypeAvailableForSource(0, 270), 0);
    EXPECT_EQ(model.IsMediaTypeAvailableForSource(1, 270), 1);
    EXPECT_EQ(model.IsMediaAvailableForSource(0, 270), 0);
    EXPECT_EQ(model.IsMediaAvailableForSource(1, 270), 1);
    EXPECT_EQ(model.IsItemAvailableForSource(0, 270), 0);
    EXPECT_EQ(model.IsMediaTypeAvailableForSourceIndex(1, 1), 1);
    EXPECT_EQ(model.IsMediaAvailableForSourceIndex(1, 1), 1);
    // The manual feed has no scaled bit: its plain bit counts.
    EXPECT_EQ(model.IsItemAvailableForSource(0, 4), 0);
    // The mask 0x7 has nothing at 0x10, the plain bit of source 2, so the manual feed is refused
    // even though scaling is on.
    EXPECT_EQ(model.IsMediaTypeAvailableForSource(0, 4), 0);

    // The paper query takes a finished mask instead of a source id, and one common bit is enough.
    // The envelope's mask is 0x8, so Scaled(1) matches while Plain(1) | Both(0) = 0x7 does not.
    EXPECT_EQ(model.IsPaperAvailableForSource(2, Scaled(1)), 1);
    EXPECT_EQ(model.IsPaperAvailableForSource(2, Plain(1) | Both(0)), 0);
}

TEST_F(PapersSourcesTest, PaperIndexesAddressTheModelPapersThenTheUserPapers) {
    CSettingsModel& model = Start();
    // With four model papers the first user paper has paper index 4 and the second 5, while their
    // ids start at 0x300.
    AddUserPaper("First", 2000, 3000, 1, Plain(0));
    AddUserPaper("Second", 1500, 2000, 1, Plain(0));

    EXPECT_EQ(model.GetPaperIdAt(0), 9);
    EXPECT_EQ(model.GetPaperIdAt(3), 256);
    EXPECT_EQ(model.GetPaperIdAt(4), 0x300);
    EXPECT_EQ(model.GetPaperIdAt(5), 0x301);
    // One past the last user paper gives id 0 rather than an error.
    EXPECT_EQ(model.GetPaperIdAt(6), 0);

    EXPECT_EQ(model.GetPaperIndexOfId(1), 1);
    EXPECT_EQ(model.GetPaperIndexOfId(0x301), 5);
    EXPECT_EQ(model.GetPaperIndexOfId(999), 0);  // the same as the first paper

    EXPECT_EQ(model.IsPaperIdAtIndex(1, 1), 1);
    EXPECT_EQ(model.IsPaperIdAtIndex(9, 1), 0);
    EXPECT_EQ(model.IsPaperIdAtIndex(0x300, 4), 0);  // model papers only

    // Paper index 5 less the four model papers is user paper 1.
    model.SetPaperIndex(5);
    EXPECT_EQ(model.IsUserPaperSelected(), 1);
    EXPECT_EQ(model.GetUserPaperIndex(), 1);
    model.SetPaperIndex(3);
    EXPECT_EQ(model.IsUserPaperSelected(), 0);
    // With a model paper selected the answer is 0, which is also the index of the first user
    // paper. IsUserPaperSelected has to be asked to tell the two apart.
    EXPECT_EQ(model.GetUserPaperIndex(), 0);
}

// The kind chooses the bits to test at the selected source: 1 the scaled bit, 2 the plain bit, 0
// either of them. For model papers kind 3 ignores the source altogether, but an id the model does
// not have is still not found.
TEST_F(PapersSourcesTest, FindPaperForSourceTestsTheBitOfItsKind) {
    CSettingsModel& model = Start();
    const int user = AddUserPaper("Mine", 2000, 3000, 1, Plain(1));
    struct Case {
        int sourceIndex;
        int kind;
        int paperId;
        int found;
        int index;
    };
    const Case cases[] = {
        {1, 1, 20, 1, 2},                     // only the scaled bit of source 1
        {1, 2, 20, 0, 0},  {1, 0, 20, 1, 2},  // either bit
        {0, 0, 20, 0, 0},  {0, 3, 20, 1, 2},  // any source
        {0, 0, 555, 0, 0},
    };
    for (const Case& c : cases) {
        model.SetSourceIndex(c.sourceIndex);
        // A value no lookup returns: it proves that a miss writes 0 to the index instead of
        // leaving it alone.
        int index = 77;
        EXPECT_EQ(model.FindPaperForSource(c.kind, c.paperId, &index), c.found)
            << c.sourceIndex << " " << c.kind << " " << c.paperId;
        EXPECT_EQ(index, c.index);
    }

    int index = 77;
    model.SetSourceIndex(0);
    // For user papers kind 3 still depends on the source: this paper is on source 1 only, so it is
    // missed at source 0 and found at source 1 further down.
    EXPECT_EQ(model.FindUserPaperForSource(3, 0x300, &index), 0);  // kind 3 is not special here
    EXPECT_EQ(index, 0);
    model.SetSourceIndex(1);
    EXPECT_EQ(model.FindUserPaperForSource(2, 0x300, &index), 1);
    // The index counts within the user papers, not from the start of the joined list, so here it
    // is 0 and not 4. A miss gives 0 too; the return value is what tells them apart.
    EXPECT_EQ(index, user);
    EXPECT_EQ(model.FindUserPaperForSource(1, 0x300, &index), 0);
    EXPECT_EQ(model.FindUserPaperForSource(3, 0x300, &index), 1);
}

TEST_F(PapersSourcesTest, DefaultMarginKindComesFromThePapersFlagWord24) {
    sample::CfgModel description = BaseModel();
    // 0x13 has low four bits 3 and a higher bit set, so kind 2 shows that the upper bits are
    // masked off before the kind is worked out.
    description.papers[3].Flags24 = 0x13;  // low bits 3
    CSettingsModel& model = Start(description);
    const int user = AddUserPaper("Mine", 2000, 3000, 1, Plain(0));
    // Low bits 5 give kind 4: the kind is the low bits less one.
    model.SetUserPaperFlags24(user, 5);
    model.SetSourceIndex(0);

    struct Case {
        int paperId;
        int kind;
    };
    const Case cases[] = {
        {9, 0},      // low bits 1
        {1, 2},      // low bits 3
        {256, 2},    // only the low four bits count
        {20, 0},     // not on the plain bit of source 0: not found
        {0x300, 4},  // a user paper
    };
    for (const Case& c : cases) {
        model.SetPaperSize(c.paperId);
        EXPECT_EQ(model.GetPaperDefaultMarginKind(), c.kind) << c.paperId;
    }

    // The paper size is A4, kind 0, and the output paper Letter, kind 2. With the fit mode on the
    // answer changes to 2, so the two must differ for this check to mean anything.
    model.SetPaperSize(9);
    model.SetOutputPaperSize(1);
    model.SetScalingModeBits(devmode::ScalingMode::kFit, 1);
    EXPECT_EQ(model.GetPaperDefaultMarginKind(), 2);  // the output paper
    // Stores the kind in private word 372, the word from which GetSelectedPaperMarginIndex later
    // picks its margin word.
    model.SelectPaperDefaultMarginKind();
    EXPECT_EQ(model.GetPrivateWord372(), 2);
}

TEST_F(PapersSourcesTest, DefaultMarginKindIsZeroForLowBitsZeroAndOne) {
    sample::CfgModel description = BaseModel();
    // Zero is the special case of the less-one rule: it stays at kind 0 and does not become -1, so
    // 0 and 1 share a result.
    description.papers[0].Flags24 = 0;
    description.papers[1].Flags24 = 1;
    CSettingsModel& model = Start(description);
    model.SetPaperSize(9);
    EXPECT_EQ(model.GetPaperDefaultMarginKind(), 0);
    model.SetPaperSize(1);
    EXPECT_EQ(model.GetPaperDefaultMarginKind(), 0);
}

// The margin-set words 32 to 40 of Letter hold 10 to 14, those of the user paper 20 to 24.
void SetMarginWords(sample::CfgModel& description) {
    // Has to be applied before Start, because the model is built from an image of the description.
    // The values lie beyond the three margin sets of the base model, so they serve to recognise
    // which word was read and not to fetch margins.
    CfgPaperRecord& letter = description.papers[1];
    letter.Word32 = 10;
    letter.Word34 = 11;
    letter.Word36 = 12;
    letter.Word38 = 13;
    letter.Word40 = 14;
}

TEST_F(PapersSourcesTest, SelectedMarginIndexIsWord32WithoutMarginKinds) {
    sample::CfgModel description = BaseModel();
    SetMarginWords(description);
    CSettingsModel& model = Start(description);
    const int user = AddUserPaper("Mine", 2000, 3000, 1, Plain(0));
    model.SetUserPaperWord32(user, 20);
    model.SetUserPaperWord38(user, 23);
    // Kind 3 would choose word 38, but this header lacks the margin-kinds flag, so the stored kind
    // is ignored and word 32 is read.
    model.SetPrivateWord372(3);

    int index = -1;
    // The last argument picks the table the index refers to: 1 for the model papers, 0 for the
    // user papers.
    EXPECT_EQ(model.GetSelectedPaperMarginIndex(&index, 1, 1), 1);
    EXPECT_EQ(index, 10);
    EXPECT_EQ(model.GetSelectedPaperMarginIndex(&index, user, 0), 1);
    EXPECT_EQ(index, 20);

    // This query takes the kind as its first argument and honours it without the header flag. Kind
    // k reads the word at 32 + 2 * k, so kind 4 reads word 40, which holds 14; kind 9 has no word
    // and falls back to word 32.
    EXPECT_EQ(model.GetPaperMarginIndex(4, 1, &index), 1);
    EXPECT_EQ(index, 14);
    EXPECT_EQ(model.GetPaperMarginIndex(9, 1, &index), 1);
    EXPECT_EQ(index, 10);
}

TEST_F(PapersSourcesTest, SelectedMarginIndexFollowsTheMarginKindWithTheFeature) {
    sample::CfgModel description = BaseModel();
    // This header flag is the one difference in setup that lets private word 372 take effect; it
    // must be set before the image is built.
    description.header.Flags20 = DatFlags20::kMarginKinds;
    SetMarginWords(description);
    CSettingsModel& model = Start(description);
    const int user = AddUserPaper("Mine", 2000, 3000, 1, Plain(0));
    model.SetUserPaperWord32(user, 20);
    model.SetUserPaperWord38(user, 23);

    int index = -1;
    // Kind 3 leads to word 38, which holds 13 for Letter and 23 for the user paper. The same kind
    // without the header flag gives 10 and 20.
    model.SetPrivateWord372(3);
    EXPECT_EQ(model.GetSelectedPaperMarginIndex(&index, 1, 1), 1);
    EXPECT_EQ(index, 13);
    EXPECT_EQ(model.GetSelectedPaperMarginIndex(&index, user, 0), 1);
    EXPECT_EQ(index, 23);
    model.SetPrivateWord372(7);  // a kind without a word reads word 32
    EXPECT_EQ(model.GetSelectedPaperMarginIndex(&index, 1, 1), 1);
    EXPECT_EQ(index, 10);
}

TEST_F(PapersSourcesTest, RequestRecordReportsWhatTheSourceLacks) {
    CSettingsModel& model = Start();
    // Brings the current settings to item 0 with media type 257 and media 1, paper 0 and the
    // feeder, a combination the feeder supports in full. Every bit reported below therefore comes
    // from what a request changes.
    model.ApplyItemRecord(0);
    model.SetSettingSource(0);
    model.SetPrivateDword232(257);
    model.SetPrivateWord230(1);
    model.SetPaperIndex(0);
    SelectSource(0, 7);

    // With no flags set nothing in the record counts as supplied, so each index is filled in from
    // the current settings before the check, and the 9 is overwritten.
    settings::RequestRecord record{};
    record.ItemIndex = 9;  // not supplied: replaced
    EXPECT_EQ(model.ValidateRequestRecord(&record), 0);
    EXPECT_EQ(record.ItemIndex, 0);
    EXPECT_EQ(record.PaperIndex, 0);
    EXPECT_EQ(record.SourceIndex, 0);

    // The result is a set of bits for what the source lacks: 0x1 the item, 0x2 the user setting,
    // 0x4 the model paper, 0x8 the user paper, and 0x10 and 0x20 the media type and the media.
    // 0x31 is thus item, media type and media together.
    struct Case {
        std::uint16_t flags;
        std::uint16_t sourceIndex;
        std::uint16_t paperIndex;
        int settingSource;
        int result;
    };
    const Case cases[] = {
        // The manual feed has the paper but not the item, the media type or the media.
        {settings::kRequestSource, 2, 0, 0, 0x31},
        {settings::kRequestSource, 1, 0, 0, 0},
        {settings::kRequestSource | settings::kRequestPaper, 1, 2, 0, 0x4},
        // Settings from a stored user setting are not checked against an item.
        {settings::kRequestSource, 2, 0, 2, 0x30},
        // No user setting is stored, so the one asked about is not available.
        {settings::kRequestSource | settings::kRequestUserSetting, 1, 0, 0, 0x2},
    };
    for (const Case& c : cases) {
        model.SetSettingSource(c.settingSource);
        // A fresh record for each case, since the check writes into the one it is given.
        settings::RequestRecord request{};
        request.Flags = c.flags;
        request.SourceIndex = c.sourceIndex;
        request.PaperIndex = c.paperIndex;
        EXPECT_EQ(model.ValidateRequestRecord(&request), c.result)
            << c.flags << " " << c.sourceIndex << " " << c.settingSource;
    }

    // A selected user paper is checked by its own mask, the model paper not at all.
    model.SetSettingSource(0);
    AddUserPaper("Mine", 2000, 3000, 1, Plain(0) | Plain(1));
    // Index 4 is the first place after the four model papers, so the user paper just added becomes
    // the selected one.
    model.SetPaperIndex(4);
    // Filled by position: the flags come first and the source position last, so a change in the
    // order of the record's fields changes what these two requests ask.
    settings::RequestRecord onFeeder{settings::kRequestSource, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(model.ValidateRequestRecord(&onFeeder), 0);
    EXPECT_EQ(onFeeder.UserPaperIndex, 0);
    settings::RequestRecord onManual{settings::kRequestSource, 0, 0, 0, 0, 0, 0, 2};
    // 0x39 is the 0x31 of the manual feed plus 0x8, because the user paper's mask 0x5 has no bit
    // at 0x10.
    EXPECT_EQ(model.ValidateRequestRecord(&onManual), 0x39);

    SelectSource(2, 4);
    EXPECT_EQ(model.ValidateRequestRecord(nullptr), 0x39);  // the current settings
}

TEST_F(PapersSourcesTest, CustomPaperUnitChangeConvertsTheSize) {
    CSettingsModel& model = Start();
    // Unit 1 is a tenth of a millimetre and unit 2 a hundredth of an inch, so converting to unit 2
    // divides by 2.54 and rounds: 2100 gives 826.8, stored as 827, and 2970 gives 1169.3, stored
    // as 1169.
    model.SetCustomPaperUnit(1);
    model.SetCustomPaperWidth(2100);
    model.SetCustomPaperLength(2970);

    model.ChangeCustomPaperUnit(2);
    EXPECT_EQ(model.GetCustomPaperUnit(), 2);
    EXPECT_EQ(model.GetCustomPaperWidth(), 827);
    EXPECT_EQ(model.GetCustomPaperLength(), 1169);

    model.ChangeCustomPaperUnit(2);  // the same unit: nothing converts
    EXPECT_EQ(model.GetCustomPaperWidth(), 827);
    // The conversion alone also compares units first; converting 827 once more would give 326.
    model.ConvertCustomPaperSize(2);
    EXPECT_EQ(model.GetCustomPaperWidth(), 827);

    // Going back does not restore the first numbers, as each step rounds: 827 * 2.54 is 2100.6,
    // hence 2101, and 1169 * 2.54 is 2969.3, hence 2969. Repeated switching can therefore move a
    // size a little.
    model.ChangeCustomPaperUnit(1);
    EXPECT_EQ(model.GetCustomPaperUnit(), 1);
    EXPECT_EQ(model.GetCustomPaperWidth(), 2101);
    EXPECT_EQ(model.GetCustomPaperLength(), 2969);
}

TEST_F(PapersSourcesTest, CustomSizeGoesIntoTheCustomPapersRecordWhenSelected) {
    CSettingsModel& model = Start();
    // Reads paper 3, the custom paper, back from the model's table, so the checks see the stored
    // record and not the settings.
    auto recordSize = [&] {
        SizePair size{};
        model.GetPaperRecordSize(3, &size, sizeof size);
        return std::array<int, 2>{size.width, size.length};
    };
    // Neither the paper nor the output paper is the custom one, so the store must leave the record
    // at 1000 x 1000.
    model.SetPaperSize(9);
    model.SetOutputPaperSize(9);
    model.SetCustomPaperUnit(1);
    model.SetCustomPaperWidth(2100);
    model.SetCustomPaperLength(2970);
    model.StoreCustomSizeInPaperTable();
    EXPECT_THAT(recordSize(), ElementsAre(1000, 1000));

    // The record is kept in 1/360 inch: 2100 tenths of a millimetre are 2100 * 360 / 254 = 2976.4,
    // stored as 2976, and 2970 becomes 4209.
    model.SetPaperSize(256);
    model.StoreCustomSizeInPaperTable();
    EXPECT_THAT(recordSize(), ElementsAre(2976, 4209));

    model.SetPaperSize(9);
    // Being the output paper is enough for the store. In unit 2 the factor is 3.6, so 827 gives
    // 2977.2 and 1169 gives 4208.4, one off the metric result on each side.
    model.SetOutputPaperSize(256);
    model.SetCustomPaperUnit(2);
    model.SetCustomPaperWidth(827);
    model.SetCustomPaperLength(1169);
    model.StoreCustomSizeInPaperTable();
    EXPECT_THAT(recordSize(), ElementsAre(2977, 4208));
}

TEST_F(PapersSourcesTest, PaperSizeListGivesTenthMmWithUserPapersWhenTheCustomSizeFits) {
    CSettingsModel& model = Start();
    AddUserPaper("Metric", 1500, 2000, 1, Plain(0) | Both(1));
    AddUserPaper("Manual only", 1600, 2100, 1, Plain(2));
    AddUserPaper("Inch", 500, 700, 2, Plain(0));
    model.SetCustomPaperUnit(2);
    model.SetCustomPaperWidth(827);
    model.SetCustomPaperLength(1169);
    SelectSource(0, 7);

    // A null buffer asks for the count alone. On the feeder that is three model papers and two
    // user papers, as the one for the manual feed is left out.
    ASSERT_EQ(model.GetPaperSizeList(nullptr), 5);
    // Two values per paper, width then length, so five papers need ten.
    std::vector<std::int16_t> sizes(10);
    ASSERT_EQ(model.GetPaperSizeList(sizes.data()), 5);
    // Everything comes out in tenths of a millimetre whatever its own unit: Letter's 3060 / 360
    // inch is 2159, the custom 827 hundredths of an inch are 2101, and the inch paper's 500 x 700
    // is 1270 x 1778.
    EXPECT_THAT(sizes, ElementsAreArray<std::int16_t>(
                           {2100, 2970, 2159, 2794, 2101, 2969, 1500, 2000, 1270, 1778}));

    // The custom paper does not go through the borderless feeder, so no user paper does.
    SelectSource(1, 270);
    // The paper named Metric has both bits of source 1 and is still missing, because user papers
    // depend on the custom paper being allowed there. A4 is the one model paper on this source's
    // plain bit.
    ASSERT_EQ(model.GetPaperSizeList(nullptr), 1);
    ASSERT_EQ(model.GetPaperSizeList(sizes.data()), 1);
    EXPECT_EQ(sizes[0], 2100);
    EXPECT_EQ(sizes[1], 2970);

    // The model papers follow dmDefaultSource, the custom-size test of the current source its
    // stored position.
    SelectSource(1, 7);
    // Id 7 yields the feeder's three model papers, while position 1 fails the custom-size test and
    // so drops the user papers.
    EXPECT_EQ(model.GetPaperSizeList(nullptr), 3);
}

TEST_F(PapersSourcesTest, SourcePaperIdsAreTheModelPapersOfTheCurrentSource) {
    CSettingsModel& model = Start();
    AddUserPaper("Mine", 2000, 3000, 1, Both(2));
    model.SetSourceIndex(2);
    // The user paper is on both bits of this source and is not counted; this list holds model
    // papers only.
    EXPECT_EQ(model.GetSourcePaperIds(nullptr), 3);
    // One place more than needed, so the last 0 shows that nothing is written past the count.
    std::int16_t ids[4] = {};
    EXPECT_EQ(model.GetSourcePaperIds(ids), 3);
    EXPECT_THAT(ids, ElementsAre(9, 1, 256, 0));
    model.SetSourceIndex(1);
    SetScaling(true);  // the plain bit counts
    // The envelope has the scaled bit of source 1, 0x8, and would make this 2 if scaling were
    // followed.
    EXPECT_EQ(model.GetSourcePaperIds(ids), 1);
    EXPECT_EQ(ids[0], 9);

    // Takes a mask instead of the current source; the second argument adds the user papers. The
    // plain bit of source 2 is on three model papers and on the user paper, which makes 3 and 4.
    EXPECT_EQ(model.CountPapersForSource(Plain(2), 0), 3);
    EXPECT_EQ(model.CountPapersForSource(Plain(2), 1), 4);
    // A4 and the envelope carry 0x8; the user paper has source 2 only and adds nothing.
    EXPECT_EQ(model.CountPapersForSource(Scaled(1), 1), 2);
}

sample::CfgModel OptionalSourceModel(bool byPrinter) {
    sample::CfgModel model = BaseModel();
    // Assigned, not added: the manual feed loses its no-scaling flag here and is optional and
    // nothing else.
    model.sources[2].Flags8 = Mask32(SourceFlags8::kOptional);
    if (byPrinter) model.header.Flags20 = DatFlags20::kOptionalSourcesByPrinter;
    return model;
}

TEST_F(PapersSourcesTest, SourceListShowsOptionalSourcesOnlyWhenThePrinterReportsThem) {
    CSettingsModel& model = Start(OptionalSourceModel(true));
    // The untouched third entry shows that a hidden source is neither counted nor written.
    std::int16_t ids[3] = {};
    EXPECT_EQ(model.AreOptionalSourcesAvailable(), 0);
    EXPECT_EQ(model.GetPaperSourceList(ids), 2);
    EXPECT_THAT(ids, ElementsAre(7, 270, 0));

    // The word at 56 alone is not enough; the optional source appears once the word at 60 is set
    // as well.
    PutCnf3Data(1, 0);
    EXPECT_EQ(model.AreOptionalSourcesAvailable(), 0);
    EXPECT_EQ(model.GetPaperSourceList(nullptr), 2);

    PutCnf3Data(1, 1);
    EXPECT_EQ(model.AreOptionalSourcesAvailable(), 1);
    EXPECT_EQ(model.GetPaperSourceList(nullptr), 3);
    EXPECT_EQ(model.GetPaperSourceList(ids), 3);
    EXPECT_THAT(ids, ElementsAre(7, 270, 4));
}

TEST_F(PapersSourcesTest, SourceListLeavesOptionalSourcesOutWithoutThePrintersReport) {
    CSettingsModel& model = Start(OptionalSourceModel(false));
    // The same status that reveals the source in the case above has no effect here: without the
    // header flag the printer's report does not count, and the source stays hidden.
    PutCnf3Data(1, 1);
    EXPECT_EQ(model.AreOptionalSourcesAvailable(), 0);
    EXPECT_EQ(model.GetPaperSourceList(nullptr), 2);
}

TEST_F(PapersSourcesTest, CustomSizeBoundIsTheMinimumOnlyForAKnownPaper) {
    CSettingsModel& model = Start();
    AddUserPaper("Mine", 2000, 3000, 1, Plain(0));
    // The bound is looked up by source id, and 7 is the feeder, the one source with limits in the
    // base model.
    model.SetDefaultSource(7);
    struct Case {
        int paperId;
        int which;
        std::int32_t width;
        std::int32_t length;
    };
    // Selector 0 asks for the minimum and 1 for the maximum, and a user paper counts as known. For
    // an id no paper has, such as 555, even selector 0 gives the maximum.
    const Case cases[] = {
        {9, 0, 890, 1270},
        {9, 1, 3290, 4830},
        {0x300, 0, 890, 1270},
        {555, 0, 3290, 4830},
    };
    for (const Case& c : cases) {
        model.SetPaperSize(c.paperId);
        // Starting at -1 makes sure both numbers are really written, also in the failing case
        // below, where they must be cleared.
        std::int32_t size[2] = {-1, -1};
        EXPECT_EQ(model.GetCurrentSourceCustomSizeBound(c.which, size), 1);
        EXPECT_THAT(size, ElementsAre(c.width, c.length)) << c.paperId << " " << c.which;
    }

    // A source the model does not have bounds nothing: zeros and 0, for both bounds.
    model.SetDefaultSource(99);
    for (int which : {0, 1}) {
        std::int32_t cleared[2] = {-1, -1};
        EXPECT_EQ(model.GetCurrentSourceCustomSizeBound(which, cleared), 0);
        EXPECT_THAT(cleared, ElementsAre(0, 0));
    }
}

TEST_F(PapersSourcesTest, OutputPaperIsFoundAmongTheModelPapersThenTheUserPapers) {
    sample::CfgModel description = BaseModel();
    description.papers[1].Flags20 = Mask32(PaperFlags20::kOutputByte);
    description.papers[1].Byte46 = 2;
    CSettingsModel& model = Start(description);
    const int user = AddUserPaper("Mine", 2000, 3000, 1, Plain(0));
    // User papers start as copies of the custom paper, so the flags and the margin word are given
    // their own values to tell this paper from Letter and from its origin.
    model.SetUserPaperFlags20(user, static_cast<int>(PaperFlags20::kNoMediaFlag4));
    model.SetUserPaperWord32(user, 1);
    model.SetSourceIndex(0);

    int value = -1;
    std::int32_t margins[4] = {};
    model.SetOutputPaperSize(1);
    EXPECT_EQ(model.OutputPaperHasFlag(PaperFlags20::kOutputByte), 1);
    EXPECT_EQ(model.OutputPaperHasFlag(PaperFlags20::kNoMediaFlag4), 0);
    EXPECT_EQ(model.GetOutputPaperValue(&value), 1);
    EXPECT_EQ(value, 2);
    // The result is 0 although the margins are filled in, so it must not be read as a found flag
    // like the 1 of the value query.
    EXPECT_EQ(model.GetOutputPaperMargins(margins, sizeof margins), 0);
    EXPECT_THAT(margins, ElementsAre(9, 10, 11, 12));  // Letter's margin set 2

    model.SetOutputPaperSize(0x300);
    EXPECT_EQ(model.OutputPaperHasFlag(PaperFlags20::kNoMediaFlag4), 1);
    EXPECT_EQ(model.GetOutputPaperValue(&value), 1);
    EXPECT_EQ(value, 7);  // copied from the custom paper
    model.GetOutputPaperMargins(margins, sizeof margins);
    // The user paper's word 32 is 1, which selects the second margin set.
    EXPECT_THAT(margins, ElementsAre(5, 6, 7, 8));

    // The paper has to be available on the selected source to be found. On a miss even an all-ones
    // flag test answers 0, and the value is left as it was, unlike the paper lookup that writes 0.
    model.SetOutputPaperSize(20);  // not on source 0
    value = -1;
    EXPECT_EQ(model.OutputPaperHasFlag(0xFFFFFFFFu), 0);
    EXPECT_EQ(model.GetOutputPaperValue(&value), 0);
    EXPECT_EQ(value, -1);
}

TEST_F(PapersSourcesTest, MeasureClassesAreTheMetricAndInchBits) {
    CSettingsModel& model = Start();
    struct Case {
        int paperIndex;
        int classes;
        int result;
    };
    // The classes are a mask, 1 for metric and 2 for inch, and one match is enough, so 3 accepts
    // A4 and Letter alike. The envelope has neither flag and fails even 3, and an empty mask
    // matches nothing.
    const Case cases[] = {{0, 1, 1}, {0, 2, 0}, {0, 3, 1}, {1, 1, 0},
                          {1, 2, 1}, {1, 3, 1}, {2, 3, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(model.IsPaperInMeasureClass(c.paperIndex, c.classes), c.result)
            << c.paperIndex << " " << c.classes;
    }
}

TEST_F(PapersSourcesTest, PageSizeAndMarginsArePhysicalOrLogical) {
    CSettingsModel& model = Start();
    const std::int32_t physicalSize[2] = {4000, 5000};
    const std::int32_t physicalMargins[4] = {1, 2, 3, 4};
    const std::int32_t logicalSize[2] = {400, 500};
    const std::int32_t logicalMargins[4] = {5, 6, 7, 8};
    // The two sets share no size and no full margin quadruple, so a mix-up of physical and logical
    // values would show. The last argument of the query selects physical with 1 and logical with
    // 0.
    model.SetPhysicalPageSize(physicalSize);
    model.SetPhysicalPageMargins(physicalMargins);
    model.SetLogicalPageSize(logicalSize);
    model.SetLogicalPageMargins(logicalMargins);

    std::int32_t size[2] = {};
    std::int32_t margins[4] = {};
    model.GetPageSizeAndMargins(size, margins, 1);
    EXPECT_THAT(size, ElementsAre(4000, 5000));
    EXPECT_THAT(margins, ElementsAre(1, 2, 3, 4));
    model.GetPageSizeAndMargins(size, margins, 0);
    EXPECT_THAT(size, ElementsAre(400, 500));
    EXPECT_THAT(margins, ElementsAre(5, 6, 7, 8));
}

TEST_F(PapersSourcesTest, SourceKindBitsWithoutTheRollConfiguration) {
    namespace f8 = SourceFlags8;
    namespace f12 = SourceFlags12;
    struct Case {
        std::uint32_t flags8;
        std::uint32_t flags12;
        std::uint32_t bits;
    };
    // 0x1 stands for a source with no other bit. The second flag word can give several bits at
    // once, and which ones depends on the first word: kKind4 alone is 0x40, but 0x40 is in neither
    // the borderless nor the roll-kind result. The four flags on the borderless row make 0x20000 |
    // 0x1000 | 0x80 | 0x10 = 0x21090.
    const Case cases[] = {
        {0, 0, 0x1},
        {0, f12::kKind10, 0x1},
        {f8::kBorderless, f12::kKind10, 0x2},
        {f8::kRollKind40000, f12::kKind10, 0x100},
        {f8::kRollFeed, 0, 0x4},
        {f8::kRollFeed | f8::kRollKind40000, 0, 0x8},
        {f8::kRollFeed | f8::kRollOptions, f12::kKind8, 0x4},
        {f8::kBorderless, f12::kKind4 | f12::kKind1 | f12::kKind2 | f12::kKind80, 0x21090},
        {f8::kRollKind40000, f12::kKind4 | f12::kKind1 | f12::kKind80, 0x10820},
        {0, f12::kKind4, 0x40},
    };
    sample::CfgModel description = BaseModel();
    // One source per row, so position i in the model is row i of the table. All have id 1, which
    // is why they are asked for by position.
    description.sources.clear();
    for (const Case& c : cases)
        description.sources.push_back(sample::Source(1, 1, c.flags8, c.flags12));
    CSettingsModel& model = Start(description);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        EXPECT_EQ(model.GetSourceKindBits(i), cases[i].bits) << i;
}

TEST_F(PapersSourcesTest, SourceKindBitsWithTheRollConfiguration) {
    namespace f8 = SourceFlags8;
    namespace f12 = SourceFlags12;
    struct Case {
        std::uint32_t flags8;
        std::uint32_t flags12;
        std::uint32_t bits;
    };
    // With this feature a roll feed needs more than its flag to be reported as one. Roll options
    // then add a bit to the basic one: 0x4 becomes 0x204, and 0x8 for the other roll kind becomes
    // 0x408. Without the feature the same options row gives a bare 0x4.
    const Case cases[] = {
        {f8::kRollFeed, 0, 0x1},  // neither second-word 8 nor roll options
        {f8::kRollFeed | f8::kRollOptions, f12::kKind8, 0x204},
        {f8::kRollFeed | f8::kRollOptions | f8::kRollKind40000, f12::kKind8, 0x408},
        {f8::kRollFeed | f8::kRollKind40000, f12::kKind8, 0x8},
        {f8::kRollOptions, 0, 0x1},  // not a roll feed
    };
    sample::CfgModel description = BaseModel();
    // This feature sits in header word 28, not in word 20 like the other features used here.
    description.header.Flags28 = DatFlags28::kRollConfiguration;
    description.sources.clear();
    for (const Case& c : cases)
        description.sources.push_back(sample::Source(1, 1, c.flags8, c.flags12));
    CSettingsModel& model = Start(description);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        EXPECT_EQ(model.GetSourceKindBits(i), cases[i].bits) << i;
}

TEST_F(PapersSourcesTest, SourceFlagQueriesByIdAnswerForTheFirstSourceWithTheId) {
    namespace f8 = SourceFlags8;
    sample::CfgModel description = BaseModel();
    description.sources = {
        sample::Source(300, 1, f8::kRollFeed, SourceFlags12::kKind1),
        sample::Source(301, 1, f8::kRollFeed | f8::kRollKind40000),
        sample::Source(302, 1, f8::kBorderless),
        sample::Source(303, 1, f8::kRollKind40000),
        sample::Source(300, 1, 0),  // a second source with id 300 is never looked at
    };
    CSettingsModel& model = Start(description);
    struct Case {
        int id;
        int flag1;
        int roll;
        int extended;
        int any;
    };
    // The extended query wants the roll-feed flag and the roll-kind flag together, so 301 passes
    // and 303 does not. The last query answers 1 for 302 and 303, which are borderless or of the
    // roll kind without being roll feeds, and 0 for the real roll feeds 300 and 301.
    const Case cases[] = {
        {300, 1, 1, 0, 0}, {301, 0, 1, 1, 0}, {302, 0, 0, 0, 1},
        {303, 0, 0, 0, 1}, {999, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model.IsSourceFlag1Set(c.id), c.flag1) << c.id;
        EXPECT_EQ(model.IsRollSource(c.id), c.roll) << c.id;
        EXPECT_EQ(model.IsRollSourceExtended(c.id), c.extended) << c.id;
        EXPECT_EQ(model.IsRollSourceAny(c.id), c.any) << c.id;
    }
    // Neither function looks at the sources. The first compares with 2; the second turns 1 and 2
    // into 2 and the other values tried, 0 and 3, into 1.
    EXPECT_EQ(model.IsKind2(2), 1);
    EXPECT_EQ(model.IsKind2(1), 0);
    EXPECT_THAT((std::array<int, 4>{model.MapKindTo2Or1(0), model.MapKindTo2Or1(1),
                                    model.MapKindTo2Or1(2), model.MapKindTo2Or1(3)}),
                ElementsAre(1, 2, 2, 1));
}

TEST_F(PapersSourcesTest, UnflaggedSourcesLackTheRotationResetBit) {
    sample::CfgModel description = BaseModel();
    // The flag is added to what each source has, so the borderless and no-scaling flags stay.
    // Clearing the third source afterwards leaves it as the one without the rotation reset.
    for (PaperSourceRecord& source : description.sources)
        source.Flags8 |= Mask32(SourceFlags8::kResetPageRotation);
    description.sources[2].Flags8 = 0;
    CSettingsModel& model = Start(description);
    EXPECT_EQ(model.HasUnflaggedSource(), 1);
    model.SetSourceIndex(2);
    EXPECT_EQ(model.IsCurrentSourceUnflagged(), 1);

    // A source that has the flag can still count as unflagged, but it takes orientation 2 together
    // with two-sided mode 3. Orientation 2 alone gives 0, and going back to orientation 1 with the
    // duplex settings kept gives 0 again.
    model.SetSourceIndex(0);
    model.SetOrientation(2);
    EXPECT_EQ(model.IsCurrentSourceUnflagged(), 0);
    model.SetDuplex(3);
    model.SetDuplexOptionsBits(devmode::DuplexOptions::kMode3, 1);  // two-sided mode 3
    EXPECT_EQ(model.IsCurrentSourceUnflagged(), 1);
    model.SetOrientation(1);
    EXPECT_EQ(model.IsCurrentSourceUnflagged(), 0);
}

TEST_F(PapersSourcesTest, EverySourceFlaggedMeansNoUnflaggedSource) {
    // Counterpart of the case above: one source without the flag is enough for 1, so all three
    // must have it to get 0.
    sample::CfgModel description = BaseModel();
    for (PaperSourceRecord& source : description.sources)
        source.Flags8 |= Mask32(SourceFlags8::kResetPageRotation);
    CSettingsModel& model = Start(description);
    EXPECT_EQ(model.HasUnflaggedSource(), 0);
}

TEST_F(PapersSourcesTest, SourceOutputSwitchFollowsTheSourceAndTheFixedSwitchFeature) {
    for (const bool fixed : {false, true}) {
        // Each round starts from an empty simulation, which also removes the printer the fixture
        // set up, so that has to be set up again before the model is built.
        platform::sim::Reset();
        SetUpPrinter();
        sample::CfgModel description = BaseModel();
        description.sources[1].Flags12 = Mask32(SourceFlags12::kFirstSwitchKept);
        if (fixed) description.header.Flags20 = DatFlags20::kSecondSwitchFixed;
        CSettingsModel& model = Start(description);
        auto secondSwitch = [&] {
            return model.TestPrivateFlags780Bits(devmode::PrivateFlags780::kSecondSwitch);
        };
        struct Case {
            int sourceIndex;
            int before;
            int after;
        };
        // Source 1 keeps the first switch: the second goes off. Source 0 switches it on with
        // the feature and leaves it alone without.
        const Case cases[] = {{1, 1, 0}, {0, 0, fixed ? 1 : 0}, {0, 1, 1}};
        for (const Case& c : cases) {
            model.SetSourceIndex(c.sourceIndex);
            // The switch is put into a known state for each row, as the rows share one model and
            // the previous one may have changed it.
            model.SetPrivateFlags780Bits(devmode::PrivateFlags780::kSecondSwitch, c.before);
            model.ApplySourceOutputSwitch();
            EXPECT_EQ(secondSwitch(), c.after) << fixed << " " << c.sourceIndex << c.before;
        }
        // Drops the model before the next round resets the simulation it was built on.
        model_.reset();
    }
}

// ---- The sample desk printer, with its resource DLL.

class DeskPrinterTest : public SimulatedMachine {
  protected:
    void SetUp() override {
        SimulatedMachine::SetUp();
        // The sample driver goes into the simulation after the base setup and before the model is
        // built, since the model is created by printer and model name.
        sample::InstallIntoSimulation();
        model_ = std::make_unique<CSettingsModel>(&devMode_, "MV Desk 100 Office", "MV Desk 100");
    }
    void TearDown() override {
        model_.reset();
        SimulatedMachine::TearDown();
    }
    DriverDevMode devMode_{};
    std::unique_ptr<CSettingsModel> model_;
};

TEST_F(DeskPrinterTest, MediaTypesAreListedWithTheirNames) {
    CSettingsModel& model = *model_;
    EXPECT_EQ(model.GetMediaTypeList(nullptr), 5);
    std::int32_t ids[5] = {};
    EXPECT_EQ(model.GetMediaTypeList(ids), 5);
    // The order is that of the driver's table, not of the ids: 261 comes before 260, and the names
    // below follow the same order.
    EXPECT_THAT(ids, ElementsAre(257, 258, 259, 261, 260));

    // Unlike the id list, the name list gives 0 for a null buffer and not the count.
    EXPECT_EQ(model.GetMediaTypeNames(nullptr, platform::kNoModule), 0);
    // Each name takes a cell of 64 characters. The filler shows that every name is terminated
    // within its cell; otherwise the x characters would end up in the text read from it.
    std::vector<char> names(5 * 64, 'x');
    ASSERT_EQ(model.GetMediaTypeNames(names.data(), platform::kNoModule), 5);
    std::vector<std::string> texts;
    for (int i = 0; i < 5; ++i)
        texts.emplace_back(names.data() + i * 64);
    EXPECT_THAT(texts, ElementsAre("Plain Paper", "Premium Glossy Photo Paper", "Matte Paper",
                                   "Photo Quality Inkjet Paper", "Envelope"));
}

TEST_F(DeskPrinterTest, CurrentPaperNameIsTheStringOfThePaperId) {
    CSettingsModel& model = *model_;
    char name[64];
    std::memset(name, 'x', sizeof name);
    model.SetPaperSize(9);
    // The return value tells how many papers there are, not how long the name is; here it serves
    // as the sign of success, since it is 0 when no name can be loaded.
    EXPECT_EQ(model.GetCurrentPaperName(name, platform::kNoModule), 11);  // the paper count
    EXPECT_STREQ(name, "A4 210 x 297 mm");
    model.SetPaperSize(256);
    EXPECT_EQ(model.GetCurrentPaperName(name, platform::kNoModule), 11);
    EXPECT_STREQ(name, "User Defined");
}

TEST_F(PapersSourcesTest, NamesNeedTheResourceDll) {
    // The test printer's lookup data names no resource DLL.
    CSettingsModel& model = Start();
    // Room for the base model's two media types, so the 0 below is due to the absent names and not
    // to an empty table.
    std::vector<char> names(2 * 64);
    EXPECT_EQ(model.GetMediaTypeNames(names.data(), platform::kNoModule), 0);
    model.SetPaperSize(9);
    EXPECT_EQ(model.GetCurrentPaperName(names.data(), platform::kNoModule), 0);
}

}  // namespace

namespace {

// Two sources with one id: the plain one first, then one that prints two-sided and takes
// larger custom sizes. The selected source is the one at SourceIndex, not the first with the id.
sample::CfgModel TwinSourcesModel() {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.group4Count = 3;
    PaperSourceRecord plain = sample::Source(7, 1);
    plain.MinCustomSize = {890, 1270};
    // Smaller than the 2500 x 3500 asked for later, so taking the limits of the first source with
    // the id would show in the result.
    plain.MaxCustomSize = {2000, 3000};
    PaperSourceRecord twoSided = sample::Source(7, 1, SourceFlags8::kDuplex);
    twoSided.MinCustomSize = {890, 1270};
    twoSided.MaxCustomSize = {3290, 4830};
    model.sources = {plain, twoSided};
    model.margins = {sample::Margins(1, 2, 3, 4)};
    // All four bits, 0xF, on every record: both sources accept everything, and the duplex flag and
    // the size limits are the only differences between them.
    const std::uint32_t all = Both(0) | Both(1);
    model.papers = {sample::Paper(9, 2976, 4209, all), sample::Paper(256, 1000, 1000, all)};
    model.mediaTypes = {sample::MediaType(257, 1, all)};
    model.media = {sample::Media(1, 257, all, MediaColorModes::kMode1)};
    model.itemGroups[0].push_back(sample::Item(1, 257, 1, 1, all));
    return model;
}

TEST_F(PapersSourcesTest, TheSelectedOfTwoSourcesWithOneIdRulesTheMergeAndTheCustomSize) {
    CSettingsModel& model = Start(TwinSourcesModel());
    // The defaults come first and the source is chosen afterwards, so that the choice is made on
    // top of them.
    model.SetDefaultSettings(kModel);
    model.SetPaperSourceIndex(1, 0);
    // The rest of the case has meaning only with the second source selected, so it stops here if
    // that failed.
    ASSERT_EQ(model.GetSourceIndex(), 1);

    // The second source prints two-sided, so a merged dmDuplex 2 is taken.
    DriverDevMode twoSided = devMode_;
    // The copy carries all current settings, but dmFields names the duplex member alone, so that
    // is the one the merge is asked to take.
    twoSided.dmFields = devmode::DmFields::kDuplex;
    twoSided.dmDuplex = 2;
    model.MergeDevMode(&twoSided);
    EXPECT_EQ(model.GetDuplex(), 2);

    // Its limits, 3290 x 4830, keep a 2500 x 3500 custom size as it is.
    DriverDevMode custom = devMode_;
    custom.dmFields = devmode::DmFields::kPaperWidth | devmode::DmFields::kPaperLength;
    custom.dmPaperWidth = 2500;
    custom.dmPaperLength = 3500;
    CDevModeAccessor source(&custom);
    // The size is read from the separate structure and the outcome lands in the model's own
    // settings, which the two checks then read.
    model.ClampCustomPaperSize(source);
    EXPECT_EQ(model.GetPaperWidth(), 2500);
    EXPECT_EQ(model.GetPaperLength(), 3500);
}

}  // namespace
