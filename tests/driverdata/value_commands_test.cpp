// The value commands through the MVDD_ exports: copies, orientation, colour, media type, colour
// mode, page flag 128, the media option flag and the colour-management flag.
#include <cstdint>
#include <vector>

#include "command_fixture.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "platform/simulated/simulation.h"

namespace {

// These ids tie the tables of ValueModel together: a media type row and a media row belong to each
// other through the same id, and the tests expect the same numbers back from the media type
// command.
constexpr std::int32_t kPlain = 257;
constexpr std::int32_t kGlossy = 258;
constexpr std::int32_t kMatte = 259;
constexpr std::int32_t kFilm = 260;
constexpr std::uint16_t kAllModes =
    cfg::MediaColorModes::kMode0 | cfg::MediaColorModes::kMode1 | cfg::MediaColorModes::kMode2;
// Get16 and Range16 put this pattern in the output before the call, so a result that still equals
// it shows that the command wrote nothing. No successful read in these tests expects the value.
constexpr std::int16_t kUnwritten = 0x5A5A;

// Source 0 has no page-flag rule; sources 1 to 5 have the rules 0x10 to 0x50, source 6 forbids
// the media option. Plain media goes through source 0, glossy through source 1, matte through
// neither (only the scaled bit of source 0), film through both.
sample::CfgModel ValueModel() {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    // The position in this list is what the tests write to SourceIndex, so index 3 means the entry
    // with rule 0x30 and index 6 the one without the media option. Inserting an entry in the
    // middle would shift the expected rows of the page flag, media option and media type tests.
    model.sources = {sample::Source(7, 1),
                     sample::Source(8, 2, 0x10),
                     sample::Source(9, 3, 0x20),
                     sample::Source(10, 4, 0x30),
                     sample::Source(11, 5, 0x40),
                     sample::Source(12, 6, 0x50),
                     sample::Source(13, 7, 0, cfg::SourceFlags12::kNoFlag324Bit4)};
    model.papers = {sample::Paper(9, 2976, 4209, 0xFFFFFFFFu)};
    model.mediaTypes = {sample::MediaType(kPlain, 1, cfg::SourceBit(0)),
                        sample::MediaType(kGlossy, 2, cfg::SourceBit(1)),
                        sample::MediaType(kMatte, 3, cfg::ScaledSourceBit(0)),
                        sample::MediaType(kFilm, 4, cfg::SourceBit(0) | cfg::SourceBit(1))};
    // Tests patch these rows by position: media[0] is the plain one and media[1] the glossy one.
    // Keep that order when adding rows.
    model.media = {sample::Media(1, kPlain, 0xFFFFFFFFu, kAllModes),
                   sample::Media(1, kGlossy, 0xFFFFFFFFu, kAllModes),
                   sample::Media(1, kMatte, 0xFFFFFFFFu, kAllModes),
                   sample::Media(1, kFilm, 0xFFFFFFFFu, kAllModes)};
    return model;
}

// Commands run through the Get, SetValue and Range helpers of the base fixture, while priv() and
// devMode() reach the stored fields directly. The tests use the direct way to prepare states that
// a command would refuse to set, and to see what a refused command left behind.
class ValueCommandsTest : public DriverCommandTest {
  protected:
    // Start on a fresh machine, so that no cached configuration of an earlier model is used.
    void Restart(const sample::CfgModel& model) {
        // The printer is set up again after the reset and before the model is started. Tests that
        // start several models in one body need this whole sequence; the others call Start once.
        platform::sim::Reset();
        SetUpPrinter();
        Start(model);
    }
    // Selects the current media by writing the private fields, since neither the media type nor
    // the colour mode can be set by command. The 1 matches the first argument of the media rows in
    // ValueModel. SourceIndex and dmMediaType stay as they were.
    void UseMedia(std::int32_t mediaTypeId, int colorMode) {
        priv().PrivateDword232 = static_cast<std::uint32_t>(mediaTypeId);
        priv().PrivateWord230 = 1;
        priv().ColorMode = static_cast<std::int16_t>(colorMode);
    }
    // Only for commands that answer with 16 bits. The colour mode is read as 32 bits and needs its
    // own variable.
    int Get16(int id, std::int16_t* out) {
        *out = kUnwritten;
        return Get(id, out);
    }
    // Only for ranges that are a single 16-bit number; colour mode and media type answer with a
    // ValueListRecord instead.
    int Range16(int id, std::int16_t* out) {
        *out = kUnwritten;
        return Range(id, out);
    }
};

TEST_F(ValueCommandsTest, OperationsNotOfferedAndNullPointers) {
    Start(ValueModel());
    // The pointer is null here and the answer is still "not supported", so a missing operation is
    // reported ahead of a bad pointer.
    EXPECT_EQ(Range(MVDD_ID_ORIENTATION, nullptr), MVDD_E_NOT_SUPPORTED);
    EXPECT_EQ(SetValue(MVDD_ID_COLOR, 1), MVDD_E_NOT_SUPPORTED);
    EXPECT_EQ(SetValue(MVDD_ID_MEDIA_TYPE, kPlain), MVDD_E_NOT_SUPPORTED);
    EXPECT_EQ(SetValue(MVDD_ID_COLOR_MODE, 1), MVDD_E_NOT_SUPPORTED);
    for (const int id : {MVDD_ID_COPIES, MVDD_ID_ORIENTATION, MVDD_ID_COLOR, MVDD_ID_MEDIA_TYPE,
                         MVDD_ID_COLOR_MODE, MVDD_ID_PAGE_FLAG128, MVDD_ID_MEDIA_OPTION_FLAG,
                         MVDD_ID_COLOR_MANAGEMENT_FLAG}) {
        EXPECT_EQ(Get(id, nullptr), MVDD_E_BAD_ARGUMENT) << id;
        // Orientation has no range operation, so it gives the other error code checked above.
        if (id != MVDD_ID_ORIENTATION) {
            EXPECT_EQ(Range(id, nullptr), MVDD_E_BAD_ARGUMENT) << id;
        }
    }
}

TEST_F(ValueCommandsTest, CopiesAcceptOneTo9999) {
    Start(ValueModel());
    std::int16_t value = 0;
    // The range of copies is one number, the upper limit. The lower limit of 1 shows only in the
    // refusal of 0 below.
    ASSERT_EQ(Range16(MVDD_ID_COPIES, &value), MVDD_OK);
    EXPECT_EQ(value, 9999);

    devMode()->dmCopies = 3;
    // 10000 fits in 16 bits, so it is the limit of 9999 that refuses it and not a cut-off value.
    // The 3 stored beforehand must survive every refusal.
    for (const int rejected : {0, -1, 10000}) {
        EXPECT_EQ(SetValue(MVDD_ID_COPIES, rejected), MVDD_E_BAD_ARGUMENT) << rejected;
        EXPECT_EQ(devMode()->dmCopies, 3);
    }
    EXPECT_EQ(SetValue(MVDD_ID_COPIES, 9999), MVDD_OK);
    EXPECT_EQ(devMode()->dmCopies, 9999);
    // Only the low 16 bits of the argument carry the value.
    EXPECT_EQ(SetValue(MVDD_ID_COPIES, 0x10005), MVDD_OK);
    ASSERT_EQ(Get16(MVDD_ID_COPIES, &value), MVDD_OK);
    EXPECT_EQ(value, 5);
}

TEST_F(ValueCommandsTest, OrientationAndColour) {
    Start(ValueModel());
    devMode()->dmOrientation = 1;
    EXPECT_EQ(SetValue(MVDD_ID_ORIENTATION, 3), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(SetValue(MVDD_ID_ORIENTATION, 0), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(devMode()->dmOrientation, 1);
    EXPECT_EQ(SetValue(MVDD_ID_ORIENTATION, 2), MVDD_OK);
    std::int16_t value = 0;
    ASSERT_EQ(Get16(MVDD_ID_ORIENTATION, &value), MVDD_OK);
    EXPECT_EQ(value, 2);

    // Colour cannot be set by command, so the field is written directly. The range then gives 2
    // while the current value is 1, which shows that it does not echo the setting.
    devMode()->dmColor = 1;
    ASSERT_EQ(Get16(MVDD_ID_COLOR, &value), MVDD_OK);
    EXPECT_EQ(value, 1);
    ASSERT_EQ(Range16(MVDD_ID_COLOR, &value), MVDD_OK);
    EXPECT_EQ(value, 2);
}

TEST_F(ValueCommandsTest, ColourModeIsReportedAsAThirtyTwoBitCode) {
    Start(ValueModel());
    struct Case {
        int mode;
        int result;
        std::int32_t code;
    };
    // The codes are a mapping and not a formula: mode 0 gives 1, mode 1 gives 2 and mode 2 gives
    // 256. Modes outside 0 to 2 fail and leave the output alone.
    for (const Case& c : {Case{0, MVDD_OK, 1}, Case{1, MVDD_OK, 2}, Case{2, MVDD_OK, 256},
                          Case{3, MVDD_E_RANGE, 0x5A5A5A5A}, Case{-1, MVDD_E_RANGE, 0x5A5A5A5A}}) {
        priv().ColorMode = static_cast<std::int16_t>(c.mode);
        // All four bytes are filled so that a 16-bit write would show: mode 0 would then read as
        // 0x5A5A0001 instead of 1.
        std::int32_t code = 0x5A5A5A5A;
        EXPECT_EQ(Get(MVDD_ID_COLOR_MODE, &code), c.result) << c.mode;
        EXPECT_EQ(code, c.code) << c.mode;
    }
}

// One table row: mediaModes becomes one plain media record per entry, datFlags24 goes into the
// model header, and codes is the exact list expected, order included.
struct ColorModeListCase {
    std::vector<std::uint16_t> mediaModes;
    std::uint32_t datFlags24;
    std::vector<std::int32_t> codes;
};

TEST_F(ValueCommandsTest, ColourModeRangeListsTheCodesTheMediaOffer) {
    const std::uint16_t mono = cfg::MediaColorModes::kMode0;
    const std::uint16_t color = cfg::MediaColorModes::kMode1;
    const std::uint16_t color2 = cfg::MediaColorModes::kMode2;
    const std::uint16_t monoOutput = cfg::MediaColorModes::kMonoOutput;
    // The list joins the modes of the media records and comes out in ascending order: the second
    // row names color2 first and still gives 1, 256. With kNoMonochrome the code 1 drops out
    // although a media offers mode 0, and kMonoOutput alone adds no code.
    const ColorModeListCase cases[] = {
        {{color, color2}, 0, {2, 256}},
        {{color2, static_cast<std::uint16_t>(mono | monoOutput)}, 0, {1, 256}},
        {{static_cast<std::uint16_t>(mono | color), color2}, 0, {1, 2, 256}},
        {{static_cast<std::uint16_t>(mono | color), color2},
         cfg::DatFlags24::kNoMonochrome,
         {2, 256}},
        {{monoOutput}, 0, {}},
    };
    for (const ColorModeListCase& c : cases) {
        sample::CfgModel model = ValueModel();
        model.header.Flags24 = c.datFlags24;
        // The sample media offer all three modes and would hide the differences between the rows,
        // so they are replaced.
        model.media.clear();
        for (const std::uint16_t modes : c.mediaModes)
            model.media.push_back(sample::Media(1, kPlain, 0xFFFFFFFFu, modes));
        Restart(model);

        // The first call has no Values array and only reports the count and element size; the
        // second fills an array of that size. The -1 in the slots makes one that was not filled
        // fail the comparison.
        ValueListRecord list{};
        ASSERT_EQ(Range(MVDD_ID_COLOR_MODE, &list), MVDD_OK);
        EXPECT_EQ(list.Count, c.codes.size());
        EXPECT_EQ(list.ElementSize, 4);
        std::vector<std::int32_t> codes(list.Count, -1);
        list.Values = codes.data();
        ASSERT_EQ(Range(MVDD_ID_COLOR_MODE, &list), MVDD_OK);
        EXPECT_EQ(codes, c.codes);
    }
}

// One row per source: the results of setting 0 and 1, the values read while the stored bit is
// clear and set, and the reported range.
struct PageFlagCase {
    int sourceIndex;  // rule (source index) x 0x10
    int set0;
    int set1;
    int getWhenClear;
    int getWhenSet;
    int range;
};

TEST_F(ValueCommandsTest, PageFlag128FollowsTheSourceRule) {
    Start(ValueModel());
    const std::uint32_t flag = devmode::PrivateFlags352::kPageFlag128;
    // Rules up to 0x20 leave the choice free. Rule 0x30 holds the flag at 1: setting 0 is refused
    // and even a clear bit reads as 1. Rule 0x40 holds it at 0 but still accepts a 0, while 0x50
    // reads 0 and refuses both values.
    const PageFlagCase cases[] = {
        {0, MVDD_OK, MVDD_OK, 0, 1, 1},
        {1, MVDD_OK, MVDD_OK, 0, 1, 1},
        {2, MVDD_OK, MVDD_OK, 0, 1, 1},
        {3, MVDD_E_BAD_ARGUMENT, MVDD_OK, 1, 1, 1},
        {4, MVDD_OK, MVDD_E_BAD_ARGUMENT, 0, 0, 0},
        {5, MVDD_E_BAD_ARGUMENT, MVDD_E_BAD_ARGUMENT, 0, 0, 0},
    };
    for (const PageFlagCase& c : cases) {
        priv().SourceIndex = static_cast<std::int16_t>(c.sourceIndex);
        std::int16_t value = 0;

        // Bit 0x4 is a neighbour in the same word. An accepted set must change only the page flag,
        // for example from flag | 0x4 to 0x4, and a refused one must change nothing.
        priv().PrivateFlags352 = flag | 0x4;
        EXPECT_EQ(SetValue(MVDD_ID_PAGE_FLAG128, 0), c.set0) << c.sourceIndex;
        EXPECT_EQ(priv().PrivateFlags352, c.set0 == MVDD_OK ? 0x4u : flag | 0x4) << c.sourceIndex;

        priv().PrivateFlags352 = 0x4;
        EXPECT_EQ(SetValue(MVDD_ID_PAGE_FLAG128, 1), c.set1) << c.sourceIndex;
        EXPECT_EQ(priv().PrivateFlags352, c.set1 == MVDD_OK ? flag | 0x4 : 0x4u) << c.sourceIndex;
        EXPECT_EQ(SetValue(MVDD_ID_PAGE_FLAG128, 2), MVDD_E_BAD_ARGUMENT) << c.sourceIndex;

        // The stored bit is written directly, because some rules refuse the set that would produce
        // it. What is read can therefore differ from what is stored.
        priv().PrivateFlags352 = 0;
        ASSERT_EQ(Get16(MVDD_ID_PAGE_FLAG128, &value), MVDD_OK);
        EXPECT_EQ(value, c.getWhenClear) << c.sourceIndex;
        priv().PrivateFlags352 = flag;
        ASSERT_EQ(Get16(MVDD_ID_PAGE_FLAG128, &value), MVDD_OK);
        EXPECT_EQ(value, c.getWhenSet) << c.sourceIndex;
        ASSERT_EQ(Range16(MVDD_ID_PAGE_FLAG128, &value), MVDD_OK);
        EXPECT_EQ(value, c.range) << c.sourceIndex;
    }
}

// The three words go into the Mono, Color and Color2 blocks of the glossy media; colorMode decides
// which of them counts.
struct OptionCase {
    int colorMode;
    std::int16_t monoWord8;
    std::int16_t colorWord8;
    std::int16_t color2Word8;
    int result;
    std::int16_t range;
};

TEST_F(ValueCommandsTest, MediaOptionIsOfferedByWord8OfTheColourModesBlock) {
    // Mode 0 looks at Mono, mode 1 at Color and mode 2 at Color2. In these rows 0 and 3 offer the
    // option, while 1, 2 and 4 do not. In {1, 1, 3, 1} the Color word 3 gives 1 although both
    // other blocks say no, so reading the wrong block would fail.
    const OptionCase cases[] = {
        {1, 1, 0, 1, MVDD_OK, 1},
        {1, 1, 3, 1, MVDD_OK, 1},
        {1, 0, 1, 0, MVDD_OK, 0},
        {0, 3, 1, 1, MVDD_OK, 1},
        {0, 2, 0, 0, MVDD_OK, 0},
        {2, 1, 1, 0, MVDD_OK, 1},
        {2, 0, 0, 4, MVDD_OK, 0},
        {3, 0, 0, 0, MVDD_E_RANGE, kUnwritten},
        {-1, 0, 0, 0, MVDD_E_RANGE, kUnwritten},
    };
    for (const OptionCase& c : cases) {
        sample::CfgModel model = ValueModel();
        // The current media is the glossy one; the plain one says the opposite.
        cfg::MediaRecord& glossy = model.media[1];
        glossy.Mono.Word8 = c.monoWord8;
        glossy.Color.Word8 = c.colorWord8;
        glossy.Color2.Word8 = c.color2Word8;
        // A 1 means not offered, so a lookup that stopped at the plain record would return 0 where
        // a row expects 1.
        model.media[0].Color.Word8 = 1;
        model.media[0].Mono.Word8 = 1;
        model.media[0].Color2.Word8 = 1;
        Restart(model);
        UseMedia(kGlossy, c.colorMode);
        std::int16_t value = 0;
        EXPECT_EQ(Range16(MVDD_ID_MEDIA_OPTION_FLAG, &value), c.result) << c.colorMode;
        EXPECT_EQ(value, c.range) << c.colorMode << " " << c.colorWord8;
    }
}

TEST_F(ValueCommandsTest, MediaOptionSetNeedsTheOfferAndTheSource) {
    sample::CfgModel model = ValueModel();
    model.media[1].Color.Word8 = 1;  // glossy does not offer the option
    Start(model);
    const std::uint32_t option = devmode::PrivateFlags324::kWantsMediaFlag1;
    UseMedia(kPlain, 1);
    // Cleared so that the stamp is visible: an accepted set leaves 5 here, and the refused one at
    // the end leaves 0.
    priv().SettingSource = 0;

    EXPECT_EQ(SetValue(MVDD_ID_MEDIA_OPTION_FLAG, 1), MVDD_OK);
    EXPECT_NE(priv().PrivateFlags324 & option, 0u);
    EXPECT_EQ(priv().SettingSource, 5);
    std::int16_t value = 0;
    ASSERT_EQ(Get16(MVDD_ID_MEDIA_OPTION_FLAG, &value), MVDD_OK);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(SetValue(MVDD_ID_MEDIA_OPTION_FLAG, 2), MVDD_E_BAD_ARGUMENT);
    EXPECT_NE(priv().PrivateFlags324 & option, 0u);
    EXPECT_EQ(SetValue(MVDD_ID_MEDIA_OPTION_FLAG, 0), MVDD_OK);
    EXPECT_EQ(priv().PrivateFlags324 & option, 0u);

    // A source that forbids the option: nothing offered, the bit reads as clear.
    priv().SourceIndex = 6;
    // The bit is stored on purpose, so the 0 read next comes from the source's rule. The read only
    // masks the bit, and since even setting 0 is refused on this source, the bit stays stored.
    priv().PrivateFlags324 = option;
    ASSERT_EQ(Get16(MVDD_ID_MEDIA_OPTION_FLAG, &value), MVDD_OK);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(SetValue(MVDD_ID_MEDIA_OPTION_FLAG, 0), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().PrivateFlags324, option);

    // A media that does not offer it.
    priv().SourceIndex = 0;
    // In colour mode 1 the Color block counts, and its Word8 is 1 for glossy. The source now
    // allows the option, so the refusal comes from the media alone.
    UseMedia(kGlossy, 1);
    priv().PrivateFlags324 = 0;
    priv().SettingSource = 0;
    EXPECT_EQ(SetValue(MVDD_ID_MEDIA_OPTION_FLAG, 1), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().PrivateFlags324, 0u);
    EXPECT_EQ(priv().SettingSource, 0);
}

struct ManagementFlagCase {
    int word244;
    int colorMode;
    int managementMode;
    bool flag266;
    std::int16_t get;
    std::int16_t range;
};

TEST_F(ValueCommandsTest, ColourManagementFlagReadsTheManagementMode) {
    Start(ValueModel());
    // The range is 1 only in the rows with colour mode 1, PrivateWord244 at 2 or 3, and management
    // mode 0, 2 or 6. Within those, modes 2 and 6 read as on by themselves, while mode 0 reads as
    // on only with the flag bit. Where the range is 0 the flag reads 0 even if its bit is set, as
    // in {2, 1, 4, true}.
    const ManagementFlagCase cases[] = {
        {2, 1, 0, false, 0, 1}, {2, 1, 0, true, 1, 1},  {2, 1, 2, false, 1, 1},
        {3, 1, 6, false, 1, 1}, {2, 1, 4, true, 0, 0},  {2, 1, 1, false, 0, 0},
        {1, 1, 6, true, 0, 0},  {2, 0, 6, false, 0, 0}, {2, 2, 2, true, 0, 0},
    };
    for (const ManagementFlagCase& c : cases) {
        priv().PrivateWord244 = static_cast<std::uint16_t>(c.word244);
        priv().ColorMode = static_cast<std::int16_t>(c.colorMode);
        priv().ColorManagementMode = static_cast<std::uint16_t>(c.managementMode);
        priv().PrivateFlags266 = c.flag266 ? devmode::PrivateFlags266::kColorManagementOn : 0;
        std::int16_t value = 0;
        ASSERT_EQ(Get16(MVDD_ID_COLOR_MANAGEMENT_FLAG, &value), MVDD_OK);
        EXPECT_EQ(value, c.get) << c.word244 << c.colorMode << c.managementMode << c.flag266;
        ASSERT_EQ(Range16(MVDD_ID_COLOR_MANAGEMENT_FLAG, &value), MVDD_OK);
        EXPECT_EQ(value, c.range) << c.word244 << c.colorMode << c.managementMode;
    }
}

TEST_F(ValueCommandsTest, ColourManagementFlagCanOnlyBeSwitchedOff) {
    sample::CfgModel model = ValueModel();
    // The default print mode of colour-management mode 0 is word 30 of the colour block.
    model.media[0].Color.Word30 = 7;
    Start(model);
    UseMedia(kPlain, 1);
    priv().PrivateWord244 = 2;
    priv().ColorManagementMode = 6;
    priv().PrivateWord242 = 2;
    priv().PrivateFlags266 = devmode::PrivateFlags266::kColorManagementOn | 0x1;
    priv().SettingSource = 0;

    // Refused although the flag is already on and the range is 1: this command accepts only 0. The
    // refusals that follow each break one condition for setting 0 and then restore it.
    EXPECT_EQ(SetValue(MVDD_ID_COLOR_MANAGEMENT_FLAG, 1), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().ColorManagementMode, 6);
    priv().PrivateWord244 = 1;
    EXPECT_EQ(SetValue(MVDD_ID_COLOR_MANAGEMENT_FLAG, 0), MVDD_E_BAD_ARGUMENT);
    priv().PrivateWord244 = 2;
    priv().ColorManagementMode = 4;  // the range offers nothing
    EXPECT_EQ(SetValue(MVDD_ID_COLOR_MANAGEMENT_FLAG, 0), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().ColorManagementMode, 4);
    EXPECT_EQ(priv().SettingSource, 0);

    priv().ColorManagementMode = 6;
    EXPECT_EQ(SetValue(MVDD_ID_COLOR_MANAGEMENT_FLAG, 0), MVDD_OK);
    // Switching off has to change both fields: mode 6 would read as on without the bit, and mode 0
    // would read as on with it. The unrelated bit 0x1 stays.
    EXPECT_EQ(priv().ColorManagementMode, 0);
    EXPECT_EQ(priv().PrivateFlags266, 0x1);
    EXPECT_EQ(priv().PrivateWord242, 7);
    EXPECT_EQ(priv().SettingSource, 5);
}

TEST_F(ValueCommandsTest, MediaTypeListsTheTypesOfTheCurrentSource) {
    Start(ValueModel());
    devMode()->dmMediaType = kGlossy;
    std::int16_t value = 0;
    ASSERT_EQ(Get16(MVDD_ID_MEDIA_TYPE, &value), MVDD_OK);
    EXPECT_EQ(value, kGlossy);

    struct Case {
        int sourceIndex;
        std::vector<std::uint16_t> ids;
    };
    // Film belongs to both sources and appears in both lists. Matte has only the scaled bit and
    // appears in neither. Index 16 lies beyond the seven sources and gives an empty list, not an
    // error.
    for (const Case& c :
         {Case{0, {kPlain, kFilm}}, Case{1, {kGlossy, kFilm}}, Case{2, {}}, Case{16, {}}}) {
        priv().SourceIndex = static_cast<std::int16_t>(c.sourceIndex);
        ValueListRecord list{};
        ASSERT_EQ(Range(MVDD_ID_MEDIA_TYPE, &list), MVDD_OK);
        EXPECT_EQ(list.Count, c.ids.size()) << c.sourceIndex;
        EXPECT_EQ(list.ElementSize, 2);
        EXPECT_EQ(static_cast<const void*>(list.Values), nullptr);
        std::vector<std::uint16_t> ids(list.Count, 0xFFFF);
        list.Values = ids.data();
        ASSERT_EQ(Range(MVDD_ID_MEDIA_TYPE, &list), MVDD_OK);
        EXPECT_EQ(ids, c.ids) << c.sourceIndex;
    }
}

TEST_F(ValueCommandsTest, AStatefulRecordSeesEachSetAtOnce) {
    // The second argument asks for a record with state. The set must reach the DEVMODE itself at
    // once, without waiting for a close.
    Start(ValueModel(), true);
    EXPECT_EQ(SetValue(MVDD_ID_COPIES, 12), MVDD_OK);
    std::int16_t value = 0;
    ASSERT_EQ(Get16(MVDD_ID_COPIES, &value), MVDD_OK);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(devMode()->dmCopies, 12);
}

}  // namespace
