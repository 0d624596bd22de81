// The print-mode commands through the MVDD_ exports: the print mode as a value and in a record
// with its mode-based media list, and the colour-management mode.
#include <cstdint>
#include <cstring>
#include <vector>

#include "command_fixture.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "platform/simulated/simulation.h"

namespace {

// Media lists return these ids as 16-bit elements, so they have to fit in 16 bits and differ from
// 0xFFFF, the filler MediaList uses to expose unwritten entries.
constexpr std::int32_t kPlain = 257;
constexpr std::int32_t kGlossy = 258;
constexpr std::int32_t kMatte = 259;
constexpr std::int32_t kFilm = 260;
constexpr std::int32_t kCanvas = 261;
constexpr std::uint16_t kAllModes =
    cfg::MediaColorModes::kMode0 | cfg::MediaColorModes::kMode1 | cfg::MediaColorModes::kMode2;

// Every media type has a medium 0, found by the media-list search; film's medium 0 offers no
// colour mode itself and links to medium 1 in colour.
//   plain:  colour +28 0x40 (mode 6), mono +28 0x200 (mode 9), colour 2 +28 0x20 with word 32 = 5
//   glossy: no monochrome (media type flag); colour and mono +28 0x200
//   matte:  no monochrome (media flag); mono +28 0x200; colour +28 0x840 with word 32 = 11
//   film:   medium 0 colour +28 0 with word 32 = 6, linked to medium 1 with colour +28 0x40
//           (word 32 = 3)
//   canvas: colour 2 +28 0xFFFF with word 32 = 40, a position past the word
sample::CfgModel PrintModeModel() {
    sample::CfgModel model;
    // One ink set, one source and one paper are shared by all types, so the flags, words and links
    // of the media records below decide which types a media list contains.
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {sample::Source(7, 1)};
    model.papers = {sample::Paper(9, 2976, 4209, 0xFFFFFFFFu)};
    model.mediaTypes = {
        sample::MediaType(kPlain, 1, 0xFFFFFFFFu),
        sample::MediaType(kGlossy, 2, 0xFFFFFFFFu, cfg::MediaTypeFlags8::kNoMonochrome),
        sample::MediaType(kMatte, 3, 0xFFFFFFFFu), sample::MediaType(kFilm, 4, 0xFFFFFFFFu),
        sample::MediaType(kCanvas, 5, 0xFFFFFFFFu)};

    cfg::MediaRecord plain = sample::Media(0, kPlain, 0xFFFFFFFFu, kAllModes);
    plain.Color.Flags28 = 0x40;
    plain.Mono.Flags28 = 0x200;
    plain.Color2.Flags28 = 0x20;
    plain.Color2.Word32 = 5;

    // Both blocks of glossy have bit 9 set. Glossy is therefore expected for mode 9 in colour, and
    // only the flag on its media type keeps it out of the monochrome list for the same mode.
    cfg::MediaRecord glossy = sample::Media(0, kGlossy, 0xFFFFFFFFu, kAllModes);
    glossy.Color.Flags28 = 0x200;
    glossy.Mono.Flags28 = 0x200;

    cfg::MediaRecord matte = sample::Media(0, kMatte, 0xFFFFFFFFu, kAllModes);
    // Matte is barred from monochrome by its medium, glossy by its media type. Its monochrome
    // block still has bit 9 set, so it would show up in the monochrome list for mode 9 if this
    // flag were ignored.
    matte.Flags24 = sample::Mask32(cfg::MediaFlags24::kNoMonochrome);
    matte.Mono.Flags28 = 0x200;
    // 0x840 sets bits 6 and 11, and word 32 names position 11. Matte therefore appears in the
    // colour lists for mode 6 and for mode 8, and a set of record mode 8 yields print mode 11.
    matte.Color.Flags28 = 0x840;
    matte.Color.Word32 = 11;

    cfg::MediaRecord film = sample::Media(0, kFilm, 0xFFFFFFFFu, 0);
    // Medium 0 is created with no colour modes, so film can reach the colour list only by
    // following this word to medium 1.
    film.Word42 = 1;
    film.Color.Word32 = 6;
    cfg::MediaRecord filmLinked =
        sample::Media(1, kFilm, 0xFFFFFFFFu, cfg::MediaColorModes::kMode1);
    filmLinked.Color.Flags28 = 0x40;
    filmLinked.Color.Word32 = 3;

    cfg::MediaRecord canvas = sample::Media(0, kCanvas, 0xFFFFFFFFu, kAllModes);
    // Every one of the 16 bits is set, so no bit test can rule canvas out. It stays off the
    // second-colour list for mode 8 because position 40 lies outside a 16-bit word.
    canvas.Color2.Flags28 = 0xFFFF;
    canvas.Color2.Word32 = 40;

    // Plain has to stay first here and in mediaTypes: OneMediaModel cuts both vectors to one
    // element and expects the remaining type and medium to belong together.
    model.media = {plain, glossy, matte, film, filmLinked, canvas};
    return model;
}

// One medium whose colour block the test describes.
sample::CfgModel OneMediaModel(std::uint16_t colorFlags28, std::uint16_t colorFlags22) {
    sample::CfgModel model = PrintModeModel();
    model.mediaTypes.resize(1);
    model.media.resize(1);
    // Only the colour block is replaced. The monochrome and second-colour blocks keep plain's
    // values from PrintModeModel, for example 0x200 for monochrome.
    model.media[0].Color.Flags28 = colorFlags28;
    model.media[0].Color.Flags22 = colorFlags22;
    return model;
}

// Drives the commands from the caller's side. Tests start a model, write the current settings
// straight into the device mode with UseMedia, and then issue Range, Get or Set. Tests that walk
// through several models call Restart for each one; tests with a single model call Start.
class PrintModeCommandsTest : public DriverCommandTest {
  protected:
    // Start on a fresh machine, so that no cached configuration of an earlier model is used.
    void Restart(const sample::CfgModel& model) {
        // The order matters: the simulated machine is wiped first, the printer is then set up on
        // it again, and only then is the new model started. Settings made earlier must be made
        // again, which is why UseMedia follows each Restart.
        platform::sim::Reset();
        SetUpPrinter();
        Start(model);
    }

    void UseMedia(std::int32_t mediaTypeId, int colorMode, int managementMode) {
        // The media type is held in two places, the public field and the private dword, and both
        // are kept equal. The values are written without any check, so a test can also create
        // states such as colour mode 5.
        devMode()->dmMediaType = static_cast<std::uint32_t>(mediaTypeId);
        priv().PrivateDword232 = static_cast<std::uint32_t>(mediaTypeId);
        priv().PrivateWord230 = 0;
        priv().ColorMode = static_cast<std::int16_t>(colorMode);
        priv().ColorManagementMode = static_cast<std::uint16_t>(managementMode);
    }

    std::vector<std::uint16_t> PrintModes() {
        ValueListRecord list{};
        // The first pass has a null Values pointer and only asks for the count. The second pass
        // passes a buffer of exactly that many elements and must report the same count again.
        EXPECT_EQ(Range(MVDD_ID_PRINT_MODE, &list), MVDD_OK);
        EXPECT_EQ(list.ElementSize, 2);
        // The filler 0xFFFF is no expected print mode, so an element the second pass leaves
        // unwritten makes the comparison in the test fail.
        std::vector<std::uint16_t> modes(list.Count, 0xFFFF);
        list.Values = modes.data();
        EXPECT_EQ(Range(MVDD_ID_PRINT_MODE, &list), MVDD_OK);
        EXPECT_EQ(list.Count, modes.size());
        return modes;
    }

    // The media-type ids of a media-list range; the result of the first pass into *result.
    std::vector<std::uint16_t> MediaList(int colorCode, int mode, int* result) {
        auto list = WithHeader<PrintModeMediaListRecord>();
        list.ColorCode = colorCode;
        list.Mode = mode;
        // The count starts at -1 so that a successful first pass that fails to write it cannot
        // look like an empty list.
        list.Count = -1;
        *result = Range(MVDD_ID_PRINT_MODE_RECORD, &list);
        // A refused request ends here with an empty vector. An empty result alone is thus
        // ambiguous, and callers also look at *result to tell "no types" from an error.
        if (*result != MVDD_OK) return {};
        EXPECT_EQ(list.ElementSize, 2);
        std::vector<std::uint16_t> ids(static_cast<std::size_t>(list.Count), 0xFFFF);
        list.Values = ids.data();
        EXPECT_EQ(Range(MVDD_ID_PRINT_MODE_RECORD, &list), MVDD_OK);
        EXPECT_EQ(static_cast<std::size_t>(list.Count), ids.size());
        return ids;
    }

    // A set record of exactly the 12 bytes the caller owns.
    int SetPrintModeRecord(std::int32_t mode, std::int32_t size = 12) {
        // The fields are version, size and mode. The bytes are copied into a heap block of exactly
        // 12 bytes, so a command that reads further leaves the allocation, where a memory checker
        // can notice it. A wrong size changes only the header field, not the block.
        const std::int32_t fields[3] = {1, size, mode};
        std::vector<std::uint8_t> bytes(sizeof fields);
        std::memcpy(bytes.data(), fields, sizeof fields);
        return Set(MVDD_ID_PRINT_MODE_RECORD, bytes.data());
    }

    std::vector<std::uint16_t> ManagementModes() {
        auto list = WithHeader<ColorManagementModeListRecord>();
        list.Count = -1;
        EXPECT_EQ(Range(MVDD_ID_COLOR_MANAGEMENT_MODE, &list), MVDD_OK);
        EXPECT_EQ(list.ElementSize, 2);
        std::vector<std::uint16_t> modes(static_cast<std::size_t>(list.Count), 0xFFFF);
        list.Values = modes.data();
        EXPECT_EQ(Range(MVDD_ID_COLOR_MANAGEMENT_MODE, &list), MVDD_OK);
        return modes;
    }

    int SetManagementMode(std::int32_t mode) {
        auto record = WithHeader<ColorManagementModeRecord>();
        record.Mode = mode;
        return Set(MVDD_ID_COLOR_MANAGEMENT_MODE, &record);
    }

    void FillItemWords() {
        // Six different non-zero values, so that a test can tell cleared words from untouched ones
        // and would also notice swapped ones. ItemWords returns them in the same order.
        priv().PrivateWord268 = 1;
        priv().PrivateWord270 = 2;
        priv().PrivateWord272 = 3;
        priv().PrivateWord274 = 4;
        priv().PrivateWord276 = 5;
        priv().PrivateWord278 = 6;
    }
    std::vector<int> ItemWords() {
        return {priv().PrivateWord268, priv().PrivateWord270, priv().PrivateWord272,
                priv().PrivateWord274, priv().PrivateWord276, priv().PrivateWord278};
    }
};

// ---- MVDD_ID_PRINT_MODE

struct PrintModeListCase {
    int colorMode;
    int managementMode;
    std::uint32_t word248;
    bool auxFlag32;
    std::uint16_t flags28;
    std::uint16_t flags22;
    std::vector<std::uint16_t> modes;
};

// Bit n of the colour block's +28 word offers mode n, and mode 3 comes last from the +22 word.
// With 0x0041 and 0x04 the list is 0, 6, 3; the order is part of the expectation and is not
// ascending.
TEST_F(PrintModeCommandsTest, PrintModeRangeListsTheModesOfTheCurrentMedia) {
    // The rows vary one condition at a time. The auxiliary flag drops mode 0. Management mode 2
    // drops mode 6 when dword 248 is 3 or 9, but not when it is 5. Management mode 6 gets mode 3
    // from 0x20, while 0x02 adds nothing. Management modes 1 and 4 and colour modes 0 and 2 give
    // empty lists.
    const PrintModeListCase cases[] = {
        {1, 0, 0, false, 0x0041, 0x04, {0, 6, 3}},  {1, 0, 0, true, 0x0041, 0x04, {6, 3}},
        {1, 2, 3, false, 0x0041, 0x04, {0, 3}},     {1, 2, 9, false, 0x0041, 0x04, {0, 3}},
        {1, 2, 5, false, 0x0041, 0x04, {0, 6, 3}},  {1, 6, 3, false, 0x0041, 0x20, {0, 6, 3}},
        {1, 0, 0, false, 0x8102, 0x02, {1, 8, 15}}, {1, 0, 0, false, 0x0000, 0x3C, {3}},
        {1, 4, 0, false, 0x0041, 0x04, {}},         {1, 1, 0, false, 0x0041, 0x04, {}},
        {0, 0, 0, false, 0x0041, 0x04, {}},         {2, 0, 0, false, 0x0041, 0x04, {}},
    };
    for (const PrintModeListCase& c : cases) {
        Restart(OneMediaModel(c.flags28, c.flags22));
        UseMedia(kPlain, c.colorMode, c.managementMode);
        priv().PrivateDword248 = c.word248;
        priv().PrivateFlags332 = c.auxFlag32 ? devmode::PrivateFlags332::kAuxiliary : 0;
        EXPECT_EQ(PrintModes(), c.modes)
            << c.colorMode << " " << c.managementMode << " " << c.word248 << " " << c.flags28;
    }
}

TEST_F(PrintModeCommandsTest, PrintModeRangeFirstPassWritesOnlyTheCount) {
    Start(OneMediaModel(0x0041, 0x04));
    UseMedia(kPlain, 1, 0);
    ValueListRecord list{};
    // Both fields start at 77, a value the command does not return here, to show that the first
    // pass writes the element size as well as the count. The count is 3 for modes 0, 6 and 3.
    list.Count = 77;
    list.ElementSize = 77;
    ASSERT_EQ(Range(MVDD_ID_PRINT_MODE, &list), MVDD_OK);
    EXPECT_EQ(list.Count, 3);
    EXPECT_EQ(list.ElementSize, 2);
    EXPECT_EQ(static_cast<const void*>(list.Values), nullptr);
}

// The steps share one device mode and build on each other: each set starts from the management
// mode the previous step left, unless the test overwrites it.
TEST_F(PrintModeCommandsTest, PrintModeSetAppliesAnOfferedMode) {
    Start(OneMediaModel(0x0103, 0x04));  // offers 0, 1, 8 and 3
    UseMedia(kPlain, 1, 2);
    FillItemWords();
    priv().SettingSource = 0;

    // Mode 3 moves the management mode from 2 to 4 and leaves the six item words alone. The
    // setting source was zeroed beforehand, so the 5 must come from this set.
    EXPECT_EQ(SetValue(MVDD_ID_PRINT_MODE, 3), MVDD_OK);
    EXPECT_EQ(priv().ColorManagementMode, 4);
    EXPECT_EQ(priv().PrivateWord242, 3);
    EXPECT_EQ(priv().SettingSource, 5);
    EXPECT_EQ(ItemWords(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    std::int16_t value = 0;
    ASSERT_EQ(Get(MVDD_ID_PRINT_MODE, &value), MVDD_OK);
    EXPECT_EQ(value, 3);

    // Colour-management mode 4 offers nothing.
    EXPECT_EQ(SetValue(MVDD_ID_PRINT_MODE, 8), MVDD_E_BAD_ARGUMENT);
    // Without this reset the next set would be refused, because management mode 4 is still
    // current.
    priv().ColorManagementMode = 0;
    EXPECT_EQ(SetValue(MVDD_ID_PRINT_MODE, 1), MVDD_OK);
    EXPECT_EQ(priv().ColorManagementMode, 0);
    EXPECT_EQ(priv().PrivateWord242, 1);
    EXPECT_EQ(ItemWords(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // Starting from management mode 6, setting mode 8 returns the management mode to 0 and clears
    // the item words, unlike the set of mode 1 just before, which kept them.
    priv().ColorManagementMode = 6;
    EXPECT_EQ(SetValue(MVDD_ID_PRINT_MODE, 8), MVDD_OK);
    EXPECT_EQ(priv().ColorManagementMode, 0);
    EXPECT_EQ(priv().PrivateWord242, 8);
    EXPECT_EQ(ItemWords(), (std::vector<int>{0, 0, 0, 0, 0, 0}));

    // Modes 7 and 2 have no bit in 0x0103, and 0x10009 is not offered either, whether taken whole
    // or by its low word 9. The print mode must still be 8 after all four refusals.
    for (const int rejected : {7, 2, -1, 0x10009}) {
        EXPECT_EQ(SetValue(MVDD_ID_PRINT_MODE, rejected), MVDD_E_BAD_ARGUMENT) << rejected;
    }
    EXPECT_EQ(priv().PrivateWord242, 8);
    EXPECT_EQ(Get(MVDD_ID_PRINT_MODE, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Range(MVDD_ID_PRINT_MODE, nullptr), MVDD_E_BAD_ARGUMENT);
}

TEST_F(PrintModeCommandsTest, MonochromeOffersNoPrintMode) {
    // Every bit of the +28 word is set, so the empty list can come only from the monochrome colour
    // mode and not from a lack of modes in the block.
    Start(OneMediaModel(0xFFFF, 0x3C));
    UseMedia(kPlain, 0, 0);
    // The value 2 is not among the modes tried below, so a refused set that still stored its mode
    // would be noticed.
    priv().PrivateWord242 = 2;
    EXPECT_TRUE(PrintModes().empty());
    for (const int mode : {0, 3, 6})
        EXPECT_EQ(SetValue(MVDD_ID_PRINT_MODE, mode), MVDD_E_BAD_ARGUMENT) << mode;
    EXPECT_EQ(priv().PrivateWord242, 2);
}

// ---- MVDD_ID_PRINT_MODE_RECORD

struct ProcessingCase {
    int colorMode;
    int managementMode;
    int printMode;
    std::int32_t code;
};

TEST_F(PrintModeCommandsTest, PrintModeRecordReportsTheProcessingCode) {
    Start(PrintModeModel());
    // With colour mode 1 and management mode 0, print mode 3 gives code 1, mode 1 gives 2, modes 6
    // and 10 give 3, and modes 8 and 9 give 4. Management mode 4 gives 1 even for print mode 2.
    // Management modes 2 and 6 and the other colour modes give 0.
    const ProcessingCase cases[] = {
        {1, 0, 3, 1}, {1, 4, 2, 1}, {1, 2, 3, 0}, {1, 6, 6, 0}, {1, 0, 6, 3}, {1, 0, 10, 3},
        {1, 0, 8, 4}, {1, 0, 9, 4}, {1, 0, 1, 2}, {0, 0, 3, 0}, {2, 4, 3, 0},
    };
    for (const ProcessingCase& c : cases) {
        UseMedia(kPlain, c.colorMode, c.managementMode);
        priv().PrivateWord242 = static_cast<std::uint16_t>(c.printMode);
        auto record = WithHeader<PrintModeRecord>();
        record.Mode = -1;
        record.PrintMode = -1;
        ASSERT_EQ(Get(MVDD_ID_PRINT_MODE_RECORD, &record), MVDD_OK);
        EXPECT_EQ(record.Mode, c.code)
            << c.colorMode << " " << c.managementMode << " " << c.printMode;
        EXPECT_EQ(record.PrintMode, c.printMode);
    }

    auto record = WithHeader<PrintModeRecord>();
    // Twelve bytes is the size of the set record, which carries only a mode. The get record also
    // returns the print mode, so a get with the shorter size is refused.
    record.Header.Size = 12;
    EXPECT_EQ(Get(MVDD_ID_PRINT_MODE_RECORD, &record), MVDD_E_BAD_ARGUMENT);
    // The record is built anew so that the version is the only thing wrong with it in the next
    // call.
    record = WithHeader<PrintModeRecord>();
    record.Header.Version = 2;
    EXPECT_EQ(Get(MVDD_ID_PRINT_MODE_RECORD, &record), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Get(MVDD_ID_PRINT_MODE_RECORD, nullptr), MVDD_E_BAD_ARGUMENT);
}

struct MediaListCase {
    int colorCode;
    int mode;
    std::vector<std::uint16_t> ids;
};

TEST_F(PrintModeCommandsTest, MediaListOffersTheTypesWhoseLinkedMediaHaveTheMode) {
    Start(PrintModeModel());
    UseMedia(kPlain, 1, 0);
    // Mode 6 in colour finds bit 6 in plain and matte directly and in film through its linked
    // medium. Mode 8 goes by word 32 instead: matte has 11 and linked film has 3, while plain
    // appears only for the second colour table, where its word 32 is 5. Monochrome mode 9 leaves
    // only plain, as glossy and matte are barred.
    const MediaListCase cases[] = {
        {MVDD_COLOR_CODE_COLOR, 6, {kPlain, kMatte, kFilm}},
        {MVDD_COLOR_CODE_COLOR, 9, {kGlossy}},
        {MVDD_COLOR_CODE_COLOR, 8, {kMatte, kFilm}},
        {MVDD_COLOR_CODE_MONO, 9, {kPlain}},
        {MVDD_COLOR_CODE_MONO, 6, {}},
        {MVDD_COLOR_CODE_COLOR2, 8, {kPlain}},
    };
    for (const MediaListCase& c : cases) {
        int result = 0;
        EXPECT_EQ(MediaList(c.colorCode, c.mode, &result), c.ids) << c.colorCode << " " << c.mode;
        EXPECT_EQ(result, MVDD_OK);
    }
    // These pairs are errors and not empty lists: 0 and 3 are no colour codes, and 7, 0 and 3 are
    // no modes of this list, even though 3 and 0 are valid print modes for MVDD_ID_PRINT_MODE.
    for (const auto& [code, mode] :
         {std::pair{0, 6}, std::pair{3, 6}, std::pair{2, 7}, std::pair{2, 0}, std::pair{256, 3}}) {
        int result = 0;
        MediaList(code, mode, &result);
        EXPECT_EQ(result, MVDD_E_BAD_ARGUMENT) << code << " " << mode;
    }
    auto list = WithHeader<PrintModeMediaListRecord>();
    list.ColorCode = 2;
    list.Mode = 6;
    list.Header.Size = 28 + 1;
    EXPECT_EQ(Range(MVDD_ID_PRINT_MODE_RECORD, &list), MVDD_E_BAD_ARGUMENT);
}

// One media type whose medium 0 offers no colour mode and links through word 44 (monochrome)
// to medium 1 and through word 46 (second colour table) to medium 2; every block has mode 9.
TEST_F(PrintModeCommandsTest, MonochromeAndSecondColourLinkThroughWords44And46) {
    struct Case {
        std::uint16_t modes1, modes2;  // the colour modes medium 1 and medium 2 offer
        bool mono, color2;             // listed for code 1 and for code 256
    };
    const std::uint16_t mono = cfg::MediaColorModes::kMode0;
    const std::uint16_t color = cfg::MediaColorModes::kMode1;
    const std::uint16_t color2 = cfg::MediaColorModes::kMode2;
    // A linked medium counts only if it offers the colour mode being asked for. In the second row
    // both links lead to media that offer just the other table's mode, so neither list contains
    // plain. The last two rows let one link succeed while the other fails, which shows that the
    // two words are followed independently.
    const Case cases[] = {
        {mono, color2, true, true},  {color2, mono, false, false}, {color, color, false, false},
        {kAllModes, 0, true, false}, {0, kAllModes, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.modes1 << " " << c.modes2);
        sample::CfgModel model = OneMediaModel(0, 0);
        // The medium of OneMediaModel is replaced by this one; the model is used only for its ink
        // set, source, paper and media type.
        cfg::MediaRecord linking = sample::Media(0, kPlain, 0xFFFFFFFFu, 0);
        linking.Word44 = 1;
        linking.Word46 = 2;
        cfg::MediaRecord first = sample::Media(1, kPlain, 0xFFFFFFFFu, c.modes1);
        cfg::MediaRecord second = sample::Media(2, kPlain, 0xFFFFFFFFu, c.modes2);
        for (cfg::MediaRecord* media : {&linking, &first, &second})
            media->Mono.Flags28 = media->Color.Flags28 = media->Color2.Flags28 = 0x200;
        model.media = {linking, first, second};
        Restart(model);
        UseMedia(kPlain, 1, 0);
        int result = 0;
        EXPECT_EQ(MediaList(MVDD_COLOR_CODE_MONO, 9, &result),
                  c.mono ? std::vector<std::uint16_t>{kPlain} : std::vector<std::uint16_t>{});
        EXPECT_EQ(result, MVDD_OK);
        EXPECT_EQ(MediaList(MVDD_COLOR_CODE_COLOR2, 9, &result),
                  c.color2 ? std::vector<std::uint16_t>{kPlain} : std::vector<std::uint16_t>{});
        EXPECT_EQ(result, MVDD_OK);
        // Word 42 links medium 0 to itself, which offers no colour.
        EXPECT_TRUE(MediaList(MVDD_COLOR_CODE_COLOR, 9, &result).empty());
    }
}

TEST_F(PrintModeCommandsTest, PrintModeRecordSetNeedsTheCurrentTypeInTheModesList) {
    Start(PrintModeModel());
    UseMedia(kPlain, 1, 2);
    FillItemWords();
    priv().PrivateWord242 = 1;
    priv().SettingSource = 0;

    // Plain offers mode 9 only in monochrome.
    EXPECT_EQ(SetPrintModeRecord(9), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().PrivateWord242, 1);
    // Not a mode of the media list.
    EXPECT_EQ(SetPrintModeRecord(3), MVDD_E_NO_MODEL);
    // Mode 6 itself would be accepted, as the set below shows, so the refusal comes from the size
    // in the header.
    EXPECT_EQ(SetPrintModeRecord(6, 16), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Set(MVDD_ID_PRINT_MODE_RECORD, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().SettingSource, 0);

    // The successful set also moves the management mode from 2 to 0 and clears the item words.
    EXPECT_EQ(SetPrintModeRecord(6), MVDD_OK);
    EXPECT_EQ(priv().PrivateWord242, 6);
    EXPECT_EQ(priv().ColorManagementMode, 0);
    EXPECT_EQ(ItemWords(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(priv().SettingSource, 5);

    // Mode 8 takes the print mode from word 32 of the current media's colour block.
    UseMedia(kMatte, 1, 2);
    FillItemWords();
    EXPECT_EQ(SetPrintModeRecord(8), MVDD_OK);
    // The record's mode 8 is not stored itself: matte's word 32 supplies 11. The item words
    // survive here, although the management mode goes from 2 to 0 just as it did for mode 6.
    EXPECT_EQ(priv().PrivateWord242, 11);
    EXPECT_EQ(priv().ColorManagementMode, 0);
    EXPECT_EQ(ItemWords(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // A colour mode outside 0 to 2 asks the colour list, then has no table for word 32.
    UseMedia(kMatte, 5, 2);
    // Matte is in the colour list for mode 8, so the media check passes and the failure comes from
    // the later step. The management mode must still be untouched at that point.
    EXPECT_EQ(SetPrintModeRecord(8), MVDD_E_RANGE);
    EXPECT_EQ(priv().ColorManagementMode, 2);

    // Monochrome plain offers nothing for mode 6.
    UseMedia(kPlain, 0, 2);
    EXPECT_EQ(SetPrintModeRecord(6), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().ColorManagementMode, 2);
}

// ---- MVDD_ID_COLOR_MANAGEMENT_MODE

struct ManagementListCase {
    int colorMode;
    std::uint16_t flags22;  // of the block of the colour mode
    std::vector<std::uint16_t> modes;
};

TEST_F(PrintModeCommandsTest, ManagementModeRangeReadsFlags22OfTheColourModesBlock) {
    // Bit 0 of the +22 word offers management mode 0 and 0x0200 offers mode 6; other bits add
    // nothing, so 0x0403 gives only mode 0.
    const ManagementListCase cases[] = {
        {1, 0x0201, {0, 6}}, {1, 0x0200, {6}}, {1, 0x0403, {0}}, {1, 0x0000, {}},
        {0, 0x0201, {0, 6}}, {2, 0x0001, {0}}, {5, 0xFFFF, {}},
    };
    for (const ManagementListCase& c : cases) {
        sample::CfgModel model = OneMediaModel(0, 0);
        // The other two blocks say the opposite.
        cfg::MediaRecord& media = model.media[0];
        // All three blocks are filled first and the one under test is overwritten afterwards. For
        // 0x0200 the others hold 0x0001, so reading the wrong block would give mode 0 instead of
        // 6.
        media.Mono.Flags22 = media.Color.Flags22 = media.Color2.Flags22 =
            static_cast<std::uint16_t>(~c.flags22 & 0x0201);
        if (c.colorMode == 0) media.Mono.Flags22 = c.flags22;
        if (c.colorMode == 1) media.Color.Flags22 = c.flags22;
        if (c.colorMode == 2) media.Color2.Flags22 = c.flags22;
        Restart(model);
        UseMedia(kPlain, c.colorMode, 0);
        EXPECT_EQ(ManagementModes(), c.modes) << c.colorMode << " " << c.flags22;
    }
}

TEST_F(PrintModeCommandsTest, ManagementModeSetAcceptsAnOfferedMode) {
    sample::CfgModel model = OneMediaModel(0, 0x0201);
    // The default print mode of colour-management mode 6 is word 38 of the colour block.
    model.media[0].Color.Word38 = 10;
    Start(model);
    UseMedia(kPlain, 1, 0);
    // The method starts at 2 so that the refused sets can be seen to leave it alone and the
    // accepted set of mode 6 can be seen to change it to 1.
    devMode()->dmICMMethod = 2;
    priv().SettingSource = 0;

    auto record = WithHeader<ColorManagementModeRecord>();
    record.Mode = -1;
    ASSERT_EQ(Get(MVDD_ID_COLOR_MANAGEMENT_MODE, &record), MVDD_OK);
    EXPECT_EQ(record.Mode, 0);

    EXPECT_EQ(SetManagementMode(2), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(SetManagementMode(7), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().SettingSource, 0);
    EXPECT_EQ(devMode()->dmICMMethod, 2u);

    EXPECT_EQ(SetManagementMode(6), MVDD_OK);
    EXPECT_EQ(priv().ColorManagementMode, 6);
    EXPECT_EQ(devMode()->dmICMMethod, 1u);
    // The set also replaces the print mode, here with the 10 placed in word 38 above.
    EXPECT_EQ(priv().PrivateWord242, 10);
    EXPECT_EQ(priv().SettingSource, 5);
    ASSERT_EQ(Get(MVDD_ID_COLOR_MANAGEMENT_MODE, &record), MVDD_OK);
    EXPECT_EQ(record.Mode, 6);

    // Only the low 16 bits of the mode are compared and stored.
    EXPECT_EQ(SetManagementMode(0x10000), MVDD_OK);
    EXPECT_EQ(priv().ColorManagementMode, 0);

    record.Header.Size = 16;
    EXPECT_EQ(Get(MVDD_ID_COLOR_MANAGEMENT_MODE, &record), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Set(MVDD_ID_COLOR_MANAGEMENT_MODE, &record), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Set(MVDD_ID_COLOR_MANAGEMENT_MODE, nullptr), MVDD_E_BAD_ARGUMENT);
    auto list = WithHeader<ColorManagementModeListRecord>();
    list.Header.Version = 0;
    EXPECT_EQ(Range(MVDD_ID_COLOR_MANAGEMENT_MODE, &list), MVDD_E_BAD_ARGUMENT);
}

TEST_F(PrintModeCommandsTest, ManagementModeSetWithNothingOfferedIsRefused) {
    // 0x0002 contains neither bit 0 nor 0x0200, so colour mode 1 offers no management mode; colour
    // mode 5 has no block to read.
    Start(OneMediaModel(0, 0x0002));
    for (const int colorMode : {1, 5}) {
        UseMedia(kPlain, colorMode, 2);
        EXPECT_EQ(SetManagementMode(0), MVDD_E_BAD_ARGUMENT) << colorMode;
        // Setting the mode that is already current is refused too: a mode has to be in the offered
        // list, and being in use does not count.
        EXPECT_EQ(SetManagementMode(2), MVDD_E_BAD_ARGUMENT) << colorMode;
        EXPECT_EQ(priv().ColorManagementMode, 2) << colorMode;
    }
}

}  // namespace
