// The display texts of sources, papers and media types, and the warning about the current
// settings.
#include <cstdint>
#include <string>

#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "session_fixture.h"

namespace {

using sessionstatus::kBadArgument;
using sessionstatus::kNoModel;
using sessionstatus::kOk;

namespace f122 = cfg::DatFlags122;
namespace roll = devmode::PrivateFlags368;

// Checks the texts a session gives for its items and for its current settings. The first test maps
// sources, papers and media types to string ids and then to the strings put in by PutStrings; the
// second builds a model and a DEVMODE block for each row of a table and compares the warning. The
// outcome depends on the model's flags and the block's fields together, so each row restarts with
// its own model and opens a session over its own edited block.
constexpr int kSource = 7;

TEST_F(SessionTest, SourcesPapersAndMediaTypesAreNamedByTheirStringIds) {
    sample::CfgModel model = SmallModel();
    model.sources = {sample::Source(kSource, 4)};
    cfg::CfgPaperRecord unnamed = sample::Paper(10, 2000, 3000, 0xFFFFFFFFu);
    // A Word2 of -1 makes the paper's own id serve as its string id, 10 here, while paper 11 below
    // takes the 120 from Word2.
    unnamed.Word2 = -1;
    cfg::CfgPaperRecord named = sample::Paper(11, 2000, 3000, 0xFFFFFFFFu);
    named.Word2 = 120;
    model.papers.push_back(unnamed);
    model.papers.push_back(named);
    model.mediaTypes = {sample::MediaType(257, 6, 0xFFFFFFFFu)};
    Start(model);
    PutStrings({{1534, "Tray"}, {9, "A4"}, {10, "Letter"}, {120, "Legal"}, {1106, "Plain"}});
    CPicSession& session = OpenFromPrinter();

    const struct {
        int kind;
        int value;
        int id;
        const char* text;
    } cases[] = {
        {textkind::kPaperSource, kSource, 1534, "Tray"}, {textkind::kPaperSize, 9, 9, "A4"},
        {textkind::kPaperSize, 10, 10, "Letter"},        {textkind::kPaperSize, 11, 120, "Legal"},
        {textkind::kMediaType, 257, 1106, "Plain"},
    };
    for (const auto& c : cases) {
        int id = 0;
        // The two calls order their arguments differently: the id comes out through the first
        // argument here, the text through the middle one below.
        EXPECT_EQ(session.GetMessageId(&id, c.kind, c.value), kOk) << c.text;
        EXPECT_EQ(id, c.id) << c.text;
        std::string text;
        EXPECT_EQ(session.GetItemText(c.kind, text, c.value), kOk) << c.text;
        EXPECT_EQ(text, c.text);
    }

    // Values the driver does not have, and kinds without texts.
    std::string text = "old";
    // The old text is there to show that a refused value also empties the string.
    EXPECT_EQ(session.GetItemText(textkind::kPaperSource, text, 99), kBadArgument);
    EXPECT_EQ(text, "");
    EXPECT_EQ(session.GetItemText(textkind::kMediaType, text, 258), kBadArgument);
    // Kinds 0 and 5 are refused although 9 is a paper the model has.
    EXPECT_EQ(session.GetItemText(0, text, 9), kBadArgument);
    EXPECT_EQ(session.GetItemText(5, text, 9), kBadArgument);
    // An id without a string is an empty text.
    PutStrings({});
    CPicSession& bare = OpenFromPrinter();
    EXPECT_EQ(bare.GetItemText(textkind::kPaperSize, text, 9), kOk);
    EXPECT_EQ(text, "");

    EXPECT_EQ(NewSession().GetItemText(textkind::kPaperSize, text, 9), kNoModel);
    EXPECT_EQ(NewSession().GetWarningText(text), kNoModel);
}

constexpr std::uint32_t kRoll3 = roll::kRollLayoutFlag1 | roll::kRollLayoutFlag2;
constexpr std::uint32_t kRoll4 = roll::kRollLayoutFlag1 | roll::kRollLayoutFlag4;
// The names carry the roll option that each set of flags stands for; flag 1 is in all three, since
// without it the option reads as 1.
constexpr std::uint32_t kRoll5 = kRoll3 | roll::kRollLayoutFlag4;
constexpr std::uint32_t kRollFeed = cfg::SourceFlags8::kRollFeed;
constexpr std::uint32_t kBorderless = cfg::SourceFlags8::kBorderless;
constexpr std::uint16_t kAllWarnings = 0x7F;

// The warning about the current settings, by the model's flags and the settings.
TEST_F(SessionTest, TheWarningIsThatOfTheFirstCheckThatApplies) {
    struct Case {
        const char* what;
        std::uint32_t sourceFlags8;
        std::uint16_t flags122;
        std::uint32_t mediaTypeId;  // and media id of the current media
        std::int16_t mediaId;
        std::uint32_t rollFlags;
        const char* text;  // "" for no warning
    };
    // A row isolates one condition or the order of two. The media note needs the flag for that
    // media type and a medium that carries the note, so 355 with the flag of 335 stays silent, as
    // does medium 4. Roll options 3 and 5 warn and 4 does not; where both conditions hold, the
    // media note wins. kRollFeed rules out the border text even when kBorderless is set.
    const Case cases[] = {
        {"no flag asks", kRollFeed, 0, 355, 2, kRoll3, ""},
        {"media 355", 0, f122::kMedia355Warning, 355, 2, 0, "Media note"},
        {"media 335", 0, f122::kMedia335Warning, 335, 3, 0, "Media note"},
        {"media 355 with the flag of 335", 0, f122::kMedia335Warning, 355, 2, 0, ""},
        {"media without the note", 0, kAllWarnings, 355, 4, 0, ""},
        {"roll option 3", kRollFeed, f122::kRollCutWarning, 257, 1, kRoll3, "Roll cut"},
        {"roll option 5", kRollFeed, f122::kRollCutWarning, 257, 1, kRoll5, "Roll cut"},
        {"roll option 4", kRollFeed, f122::kRollCutWarning, 257, 1, kRoll4, ""},
        {"roll option 3 without the flag", kRollFeed, kAllWarnings & ~f122::kRollCutWarning, 257, 1,
         kRoll3, ""},
        {"the media before the roll", kRollFeed, kAllWarnings, 355, 2, kRoll3, "Media note"},
        {"borderless", kBorderless, f122::kBorderlessWarning, 257, 1, 0, "Border"},
        {"borderless without the flag", kBorderless, f122::kRollCutWarning, 257, 1, 0, ""},
        {"a roll source is not asked about borders", kRollFeed | kBorderless,
         f122::kBorderlessWarning, 257, 1, kRoll3, ""},
    };
    for (const Case& c : cases) {
        sample::CfgModel model = SmallModel();
        // With a single source in the model, 0 is the matching SourceIndex below.
        model.sources = {sample::Source(kSource, 1, c.sourceFlags8)};
        model.header.Flags122 = c.flags122;
        model.mediaTypes = {sample::MediaType(257, 1, 0xFFFFFFFFu),
                            sample::MediaType(355, 2, 0xFFFFFFFFu),
                            sample::MediaType(335, 3, 0xFFFFFFFFu)};
        // Media 2 and 3 carry the note; media 4 is of type 355 too, but without it.
        model.media = {sample::Media(1, 257, 0xFFFFFFFFu, cfg::MediaColorModes::kMode1),
                       sample::Media(2, 355, 0xFFFFFFFFu, cfg::MediaColorModes::kMode1),
                       sample::Media(3, 335, 0xFFFFFFFFu, cfg::MediaColorModes::kMode1),
                       sample::Media(4, 355, 0xFFFFFFFFu, cfg::MediaColorModes::kMode1)};
        // Indexes 1 and 2 are media ids 2 and 3, as the ids start at 1.
        model.media[1].Flags20 = static_cast<std::int32_t>(cfg::MediaFlags20::kNoteText);
        model.media[2].Flags20 = static_cast<std::int32_t>(cfg::MediaFlags20::kNoteText);
        Restart(model);
        // Two of the strings hold line breaks and the expected texts a space in their place, so
        // the joining is tested along with the choice of text.
        PutStrings({{3544, "Media\nnote"}, {4174, "Roll\ncut"}, {8211, "Border"}});

        DriverDevMode block = BlockOf(OpenFromPrinter());
        block.dmDefaultSource = kSource;
        block.Private.SourceIndex = 0;
        // Type and medium are both needed: type 355 has media 2 and 4, and the medium's own flag
        // decides between a note and none.
        block.Private.PrivateDword232 = c.mediaTypeId;
        block.Private.PrivateWord230 = c.mediaId;
        block.Private.PrivateFlags368 = c.rollFlags;
        CPicSession& session = OpenOver(block);

        std::string text = "old";
        EXPECT_EQ(session.GetWarningText(text), kOk) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

}  // namespace
