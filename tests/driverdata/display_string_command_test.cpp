// Display texts and paths of data id 213 over a small model whose resource DLL holds the
// strings the texts come from.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "command_fixture.h"
#include "foundation/config/cfg_flags.h"
#include "platform/simulated/simulation.h"

namespace {

using namespace cfg;
namespace sim = platform::sim;

constexpr char kResourceDll[] = "C:\\WINDOWS\\system32\\MVSTR.DLL";
constexpr char kSystemDir[] = "C:\\WINDOWS\\system32\\";

std::uint32_t Both(int source) { return SourceBit(source) | ScaledSourceBit(source); }

// Sources: 0 feeder (id 7, name 1), 1 roll (id 270, name 3). Papers: A4 (id 9, string 401),
// an envelope (id 20, word 2 of -1: its string is its id). Media types 257 (name 1) and 258
// (name 2). Table 3: value 2 has entry word 5, value 1 word 0. Room for two user papers.
sample::CfgModel BaseModel() {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.group4Count = 2;
    model.sources = {sample::Source(7, 1), sample::Source(270, 3, SourceFlags8::kBorderless)};
    model.margins = {sample::Margins(1, 2, 3, 4)};
    CfgPaperRecord a4 = sample::Paper(9, 2976, 4209, Both(0) | Both(1));
    a4.Word2 = 401;
    CfgPaperRecord envelope = sample::Paper(20, 1485, 3420, Both(0));
    envelope.Word2 = -1;
    model.papers = {a4, envelope};
    model.mediaTypes = {sample::MediaType(257, 1, Both(0) | Both(1)),
                        sample::MediaType(258, 2, Both(0))};
    model.media = {sample::Media(1, 257, Both(0) | Both(1), MediaColorModes::kMode1),
                   sample::Media(2, 258, Both(0), MediaColorModes::kMode1)};
    model.itemGroups[0].push_back(sample::Item(1, 257, 1, 1, Both(0) | Both(1)));
    model.table3 = {CfgTable3Record{2, 5, 0, {}}, CfgTable3Record{1, 0, 0, {}}};
    return model;
}

sim::ModuleImage ResourceStrings() {
    sim::ModuleImage image;
    image.strings = {
        {401, "A4"},          {20, "Envelope"},         {1531, "Feeder"},
        {1533, "Roll"},       {1101, "Plain"},          {1102, "Photo"},
        {1802, "Value two"},  {1797, "Value one"},      {1921, "Level 21"},
        {1922, "Level 22"},   {1414, "Item 15"},        {24000, "Fixed one"},
        {24001, "Fixed two"}, {24002, "Fixed three"},   {8211, "Borderless\nnot\nhere"},
        {4174, "Roll note"},  {8055, "Switch\r\nnote"}, {3544, "Media note"},
    };
    return image;
}

class DisplayStringTest : public DriverCommandTest {
  protected:
    void SetUp() override {
        DriverCommandTest::SetUp();
        RegisterLookup(DriverLookup());
    }

    // The fixture's configuration files and user data, and the driver's own modules.
    static sim::LookupData DriverLookup() {
        sim::LookupData lookup;
        lookup.lists[3] = {3, std::string("CFGA0\0CFGA1\0CFGA2\0\0\0\0", 21)};
        lookup.names[28] = "USERD";
        lookup.names[17] = "MVSTR";
        lookup.names[3] = "MVHELP";
        lookup.names[36] = "MVEXT";
        lookup.names[21] = "MVJOB";
        lookup.names[23] = "MVN23";
        lookup.lists[1] = sim::MakeLookupList({"MOD1", "MOD2"});
        lookup.lists[2] = sim::MakeLookupList({"LST2A", "LST2B"});
        return lookup;
    }
    static void RegisterLookup(const sim::LookupData& lookup) {
        sim::RegisterLookup(kPrinter, kModel, lookup);
    }
    static void InstallStrings() { sim::RegisterModule(kResourceDll, ResourceStrings()); }

    // A fresh machine with the model, for cases that each need a model of their own.
    void Restart(const sample::CfgModel& model, bool withStrings = true) {
        sim::Reset();
        RegisterLookup(DriverLookup());
        if (withStrings) InstallStrings();
        Start(model);
    }

    struct Answer {
        int result;
        std::string text;
    };
    // The text starts as junk, so an answer that leaves it empty shows.
    Answer Text(int kind, int value) {
        char text[300];
        std::memset(text, 'x', sizeof text);
        text[sizeof text - 1] = '\0';
        DisplayStringRecord record{};
        record.Kind = kind;
        record.Value = value;
        record.Text = text;
        const int result = Get(MVDD_ID_DISPLAY_STRING, &record);
        EXPECT_EQ(record.Header.Version, 1);
        EXPECT_EQ(record.Header.Size, static_cast<std::int32_t>(sizeof record));
        return {result, text};
    }
};

TEST_F(DisplayStringTest, EveryKindAnnouncesItsCapacityWithoutATextBuffer) {
    InstallStrings();
    Start(BaseModel());
    const struct {
        int kind;
        int capacity;
    } cases[] = {{1, 128}, {2, 128}, {3, 128}, {4, 260},  {5, 260},  {6, 128},
                 {7, 128}, {8, 128}, {9, 260}, {11, 256}, {12, 256}, {13, 260}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        DisplayStringRecord record{};
        record.Header = {7, 99};
        record.Kind = c.kind;
        // A value that names nothing: the capacity comes before any lookup.
        record.Value = 999;
        EXPECT_EQ(Get(MVDD_ID_DISPLAY_STRING, &record), MVDD_OK);
        EXPECT_EQ(record.Header.Version, 1);
        EXPECT_EQ(record.Header.Size, static_cast<std::int32_t>(sizeof record));
        EXPECT_EQ(record.Capacity, c.capacity);
    }
    for (const int kind : {0, 10, 14, -1}) {
        SCOPED_TRACE(kind);
        DisplayStringRecord record{};
        record.Capacity = 55;
        record.Kind = kind;
        EXPECT_EQ(Get(MVDD_ID_DISPLAY_STRING, &record), MVDD_E_BAD_ARGUMENT);
        EXPECT_EQ(record.Header.Version, 1);
        EXPECT_EQ(record.Capacity, 55);
    }
    EXPECT_EQ(Get(MVDD_ID_DISPLAY_STRING, nullptr), MVDD_E_BAD_ARGUMENT);
    DisplayStringRecord record{};
    record.Kind = 1;
    EXPECT_EQ(Set(MVDD_ID_DISPLAY_STRING, &record), MVDD_E_NOT_SUPPORTED);
    EXPECT_EQ(Range(MVDD_ID_DISPLAY_STRING, &record), MVDD_E_NOT_SUPPORTED);
}

TEST_F(DisplayStringTest, NamesOfGivenAndOfCurrentSettings) {
    InstallStrings();
    Start(BaseModel());
    devMode()->dmPaperSize = 20;
    devMode()->dmDefaultSource = 270;
    devMode()->dmMediaType = 258;
    priv().PrivateWord656 = 1;
    const struct {
        int kind;
        int value;
        int result;
        const char* text;
    } cases[] = {
        {1, 9, MVDD_OK, "A4"},
        {1, 20, MVDD_OK, "Envelope"},  // word 2 of -1: the string of the paper's id
        {1, 0, MVDD_OK, "Envelope"},
        {1, 555, MVDD_OK, "A4"},  // no such paper: the first one
        {2, 7, MVDD_OK, "Feeder"},
        {2, 0, MVDD_OK, "Roll"},
        {2, 99, MVDD_E_BAD_ARGUMENT, ""},
        {3, 257, MVDD_OK, "Plain"},
        {3, 0, MVDD_OK, "Photo"},
        {3, 999, MVDD_OK, ""},  // name id 0: string 1100, which the DLL lacks
        {6, 2, MVDD_OK, "Value two"},
        {6, 0, MVDD_OK, "Value one"},
        {6, 9, MVDD_E_BAD_ARGUMENT, ""},
        {7, 21, MVDD_OK, "Level 21"},
        {7, 22, MVDD_OK, "Level 22"},
        {7, -1, MVDD_OK, ""},
        {7, 20, MVDD_E_BAD_ARGUMENT, ""},
        {8, 15, MVDD_OK, "Item 15"},
        {8, -1, MVDD_OK, ""},
        {8, 14, MVDD_E_BAD_ARGUMENT, ""},
        {11, 1, MVDD_OK, "Fixed one"},
        {11, 3, MVDD_OK, "Fixed three"},
        {11, 0, MVDD_E_BAD_ARGUMENT, ""},
        {11, 4, MVDD_E_BAD_ARGUMENT, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " value " << c.value);
        const Answer answer = Text(c.kind, c.value);
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(answer.text, c.text);
    }
}

TEST_F(DisplayStringTest, UserPapersAreNamedFromTheirStoreWithoutTheDll) {
    Start(BaseModel());
    ASSERT_EQ(view().AddUserPaper("Postcard", 1000, 1500, 1, 0), 1);
    int id = 0;
    ASSERT_EQ(view().GetUserPaperId(0, &id), 1);
    ASSERT_NE(id, 9);
    ASSERT_NE(id, 20);

    const Answer user = Text(1, id);
    EXPECT_EQ(user.result, MVDD_OK);
    EXPECT_EQ(user.text, "Postcard");
    // The model's papers need the DLL, which this machine lacks.
    const Answer model = Text(1, 9);
    EXPECT_EQ(model.result, MVDD_E_NO_MODEL);
    EXPECT_EQ(model.text, "");
}

TEST_F(DisplayStringTest, StringsWithoutAResourceDllAnswerNoModel) {
    Start(BaseModel());
    const struct {
        int kind;
        int value;
    } cases[] = {{1, 9}, {2, 7}, {3, 257}, {6, 2}, {7, 21}, {8, 15}, {11, 2}, {12, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const Answer answer = Text(c.kind, c.value);
        EXPECT_EQ(answer.result, MVDD_E_NO_MODEL);
        EXPECT_EQ(answer.text, "");
    }
    // Texts that need no string still answer.
    EXPECT_EQ(Text(7, -1).result, MVDD_OK);
    EXPECT_EQ(Text(12, 4).result, MVDD_OK);  // no media note: no text to load
    EXPECT_EQ(Text(4, 0).result, MVDD_OK);
}

TEST_F(DisplayStringTest, PathsOfTheHelpFileTheSpoolDirectoryAndTheExtension) {
    Start(BaseModel());
    EXPECT_EQ(Text(4, 0).text, std::string(kSystemDir) + "MVHELP.chm");
    EXPECT_EQ(Text(4, 0).result, MVDD_OK);
    const Answer extension = Text(13, 0);
    EXPECT_EQ(extension.result, MVDD_OK);
    EXPECT_EQ(extension.text, std::string(kSystemDir) + "MVEXT.dll");

    sim::SetRegistryString(platform::RegRoot::kLocalMachine, kDriverDataKey, "PrnSpoolPath",
                           "D:\\SPOOL");
    const Answer spool = Text(5, 0);
    EXPECT_EQ(spool.result, MVDD_OK);
    EXPECT_EQ(spool.text, "D:\\SPOOL");

    // Without the names the help path is empty but answers, the extension path fails.
    sim::LookupData lookup = DriverLookup();
    lookup.names.erase(3);
    lookup.names.erase(36);
    RegisterLookup(lookup);
    const Answer help = Text(4, 0);
    EXPECT_EQ(help.result, MVDD_OK);
    EXPECT_EQ(help.text, "");
    const Answer noExtension = Text(13, 0);
    EXPECT_EQ(noExtension.result, MVDD_E_NO_MODEL);
    EXPECT_EQ(noExtension.text, "");
}

TEST_F(DisplayStringTest, DriverModulePathsFromTheLookupNamesAndLists) {
    Start(BaseModel());
    const struct {
        int value;
        int result;
        std::string text;
    } cases[] = {
        {1, MVDD_OK, std::string(kSystemDir) + "MVJOB.DLL"},
        {2, MVDD_OK, std::string(kSystemDir) + "LST2A.DLL"},
        {3, MVDD_OK, std::string(kSystemDir) + "MVN23.DLL"},
        {4, MVDD_OK, std::string(kSystemDir) + "MOD1.DLL"},
        {5, MVDD_OK, std::string(kSystemDir) + "MOD2.DLL"},
        {6, MVDD_OK, ""},  // list 1 has two names: positions past them name nothing
        {7, MVDD_OK, ""},
        {0, MVDD_OK, ""},
        {8, MVDD_E_BAD_ARGUMENT, ""},
        {-1, MVDD_E_BAD_ARGUMENT, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Answer answer = Text(9, c.value);
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(answer.text, c.text);
    }

    // An empty list 1, and a name too long for the 20-character lookup text.
    sim::LookupData lookup = DriverLookup();
    lookup.lists[1] = sim::LookupList{0, std::string("\0\0", 2)};
    lookup.names[21] = "ANAMEOFTWENTYLETTERS";
    RegisterLookup(lookup);
    for (const int value : {1, 4}) {
        SCOPED_TRACE(value);
        const Answer answer = Text(9, value);
        EXPECT_EQ(answer.result, MVDD_OK);
        EXPECT_EQ(answer.text, "");
    }
}

TEST_F(DisplayStringTest, NoticesOnlyWhereTheirConditionHolds) {
    using Change = std::function<void(sample::CfgModel&)>;
    const auto switchModel = [](sample::CfgModel& m) {
        m.header.Flags20 = DatFlags20::kSecondSwitch;
        m.sources[0].Flags8 = 0;
    };
    const struct {
        const char* what;
        int value;
        Change change;
        const char* text;
    } cases[] = {
        {"plain first source", 1, [](sample::CfgModel&) {}, "Borderless not here"},
        {"borderless first source", 1,
         [](sample::CfgModel& m) {
             m.sources[0].Flags8 = sample::Mask32(SourceFlags8::kBorderless);
         },
         ""},
        {"roll option", 2, [](sample::CfgModel& m) { m.header.Flags28 = DatFlags28::kRollOptionA; },
         "Roll note"},
        {"roll option without its text", 2,
         [](sample::CfgModel& m) {
             m.header.Flags28 = DatFlags28::kRollOptionA | DatFlags28::kNoRollOptionText;
         },
         ""},
        {"no roll option", 2, [](sample::CfgModel&) {}, ""},
        {"second switch free", 3, switchModel, "Switch\r note"},
        {"second switch not offered", 3, [](sample::CfgModel&) {}, ""},
        {"second switch fixed", 3,
         [&](sample::CfgModel& m) {
             switchModel(m);
             m.header.Flags20 |= DatFlags20::kSecondSwitchFixed;
         },
         ""},
        {"first source roll fed", 3,
         [&](sample::CfgModel& m) {
             switchModel(m);
             m.sources[0].Flags8 = sample::Mask32(SourceFlags8::kRollFeed);
         },
         ""},
        {"papers decide the switch", 3,
         [&](sample::CfgModel& m) {
             switchModel(m);
             for (CfgPaperRecord& paper : m.papers) {
                 paper.Flags20 = sample::Mask32(PaperFlags20::kOutputByte);
                 paper.Byte46 = 2;
             }
             m.papers[1].Byte46 = 1;
         },
         ""},
        {"a paper byte that decides nothing", 3,
         [&](sample::CfgModel& m) {
             switchModel(m);
             m.papers[0].Flags20 = sample::Mask32(PaperFlags20::kOutputByte);
             m.papers[0].Byte46 = 1;
             m.papers[1].Flags20 = sample::Mask32(PaperFlags20::kOutputByte);
             m.papers[1].Byte46 = 3;
         },
         "Switch\r note"},
        // Source 0 is the only one that can carry the notice: the roll source (1) is excluded.
        {"papers only on the excluded source", 3,
         [&](sample::CfgModel& m) {
             switchModel(m);
             for (CfgPaperRecord& paper : m.papers)
                 paper.Flags16 = sample::Mask32(Both(1));
         },
         ""},
        {"media types only on the excluded source", 3,
         [&](sample::CfgModel& m) {
             switchModel(m);
             for (MediaTypeRecord& type : m.mediaTypes)
                 type.Flags4 = sample::Mask32(Both(1));
         },
         ""},
        {"first source with roll options", 3,
         [&](sample::CfgModel& m) {
             switchModel(m);
             m.sources[0].Flags8 = sample::Mask32(SourceFlags8::kRollOptions);
         },
         ""},
        {"first source with the second switch off", 3,
         [&](sample::CfgModel& m) {
             switchModel(m);
             m.sources[0].Flags8 = sample::Mask32(SourceFlags8::kSecondSwitchOff);
         },
         ""},
        {"media types switch it off", 3,
         [&](sample::CfgModel& m) {
             switchModel(m);
             for (MediaTypeRecord& type : m.mediaTypes)
                 type.Flags8 = sample::Mask32(MediaTypeFlags8::kRollSecondSwitchOff);
         },
         ""},
        {"media note", 4,
         [](sample::CfgModel& m) { m.media[1].Flags20 = sample::Mask32(MediaFlags20::kNoteText); },
         "Media note"},
        {"no media note", 4, [](sample::CfgModel&) {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sample::CfgModel model = BaseModel();
        // The roll source (1) leaves the switch to its papers unless a case says otherwise.
        model.sources[1].Flags8 = sample::Mask32(SourceFlags8::kRollFeed);
        c.change(model);
        Restart(model);
        const Answer answer = Text(12, c.value);
        EXPECT_EQ(answer.result, MVDD_OK);
        EXPECT_EQ(answer.text, c.text);
    }
    for (const int value : {0, 5}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Text(12, value).result, MVDD_E_BAD_ARGUMENT);
    }
}

TEST_F(DisplayStringTest, AStateBlockKeepsTheResourceDllAcrossCalls) {
    InstallStrings();
    Start(BaseModel(), true);
    EXPECT_EQ(Text(2, 7).text, "Feeder");
    // The DLL the block holds still answers once its file is gone.
    ASSERT_TRUE(sim::RemoveFile(kResourceDll));
    const Answer answer = Text(2, 270);
    EXPECT_EQ(answer.result, MVDD_OK);
    EXPECT_EQ(answer.text, "Roll");
}

}  // namespace
