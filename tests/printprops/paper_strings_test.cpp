// Get_PaperString: the job's paper, the paper printed on, the source list and the media-type
// name from the driver's string DLL, the shortened paper names, and the message box of a
// string DLL that cannot be loaded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "foundation/config/cfg_flags.h"
#include "foundation/registry/printer_value_records.h"
#include "job_file_fixture.h"
#include "model/devmode/devmode_flags.h"
#include "platform/dialogs.h"
#include "printprops/handle/record_call.h"

namespace {

namespace sim = platform::sim;
using testing::IsEmpty;

constexpr char kStringDllPath[] = "C:\\WINDOWS\\system32\\MVSTR.DLL";
constexpr std::uint32_t kAll = 0xFFFFFFFFu;

constexpr std::int16_t kA4 = 9;
constexpr std::int16_t kLetter = 1;
constexpr std::int16_t kA3 = 8;

// Sources: automatic (name 1531), a cassette with a long name (1532), an optional tray (1533)
// and one whose name string is missing (1539). The media type's name is string 1104.
sample::CfgModel NamesModel(std::uint32_t datFlags20 = 0) {
    sample::CfgModel model;
    model.header.Flags20 = cfg::DatFlags20::kNoWatermarkFile | datFlags20;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {sample::Source(7, 1), sample::Source(1, 2),
                     sample::Source(2, 3, cfg::SourceFlags8::kOptional), sample::Source(4, 9)};
    model.papers = {sample::Paper(kA4, 2976, 4209, kAll), sample::Paper(kLetter, 3060, 3960, kAll),
                    sample::Paper(kA3, 4209, 5953, kAll), sample::Paper(256, 2976, 4209, kAll)};
    model.mediaTypes = {sample::MediaType(257, 4, kAll)};
    model.media = {sample::Media(1, 257, kAll, cfg::MediaColorModes::kMode1)};
    model.group4Count = 4;  // room for user papers
    return model;
}

const std::map<std::uint32_t, std::string> kStrings = {
    {kA4, "A4 210 x 297 mm"},
    {kLetter, "Letter (8.5 x 11 in)"},
    {kA3, "A3 297 x 420 mm"},
    {1531, "Auto Sheet Feeder"},
    {1532, "Cassette With A Very Long Name"},
    {1533, "Optional Tray"},
    {1104, "Photo Paper Glossy"},
};

class PaperStringsTest : public PrintPropertiesTest {
  protected:
    void SetUp() override {
        PrintPropertiesTest::SetUp();
        sim::LookupData lookup;
        lookup.lists[3] = {3, std::string("CFGA0\0CFGA1\0CFGA2\0\0\0\0", 21)};
        lookup.names[20] = "MVSTR";
        lookup.names[28] = "USERD";
        sim::RegisterLookup(kPrinter, kModel, lookup);
        RegisterStrings(kStrings);
    }

    static void RegisterStrings(const std::map<std::uint32_t, std::string>& strings) {
        sim::ModuleImage image;
        image.strings = strings;
        sim::RegisterModule(kStringDllPath, image);
    }

    // The answer and the text written; the buffer starts filled so that a missing terminator
    // shows.
    std::pair<int, std::string> Ask(int type) {
        char buffer[256];
        std::memset(buffer, 'Z', sizeof buffer - 1);
        buffer[sizeof buffer - 1] = '\0';
        const int result = Get_PaperString(Handle(), type, buffer, 0);
        return {result, buffer};
    }
    void SetPaperSize(int id) {
        WithRecord([&](PrintPropertiesRecord& r) {
            printprops::DevModeOf(&r)->dmPaperSize = static_cast<std::int16_t>(id);
        });
    }
};

// Job arrangements: the paper only, and a user paper "Card 10 x 15" (its id 768) as the job's
// paper or as the paper printed on.
std::function<void(CSettingsModel&)> OnPaper(std::int16_t id, int index) {
    return [=](CSettingsModel& m) {
        m.SetPaperSize(id);
        m.SetPaperIndex(index);
    };
}
int AddCard(CSettingsModel& m) {
    EXPECT_EQ(m.AddUserPaper("Card 10 x 15", 1000, 1500, MVUICT_PAPER_UNIT_TENTH_MM, 0), 1);
    int id = 0;
    m.GetUserPaperId(0, &id);
    EXPECT_EQ(id, 768);
    return id;
}

TEST_F(PaperStringsTest, JobPaperAndItsShortName) {
    StartJob(NamesModel(), OnPaper(kA4, 0));
    EXPECT_EQ(Ask(0), std::make_pair(15, std::string("A4 210 x 297 mm")));
    EXPECT_EQ(Ask(4), std::make_pair(2, std::string("A4")));
    // Without a printed-on paper, type 1 is the job's paper; type 5 shortens it by the output
    // paper's identifier, which here is a form's.
    WithRecord(
        [](PrintPropertiesRecord& r) { printprops::DevModeOf(&r)->Private.OutputPaperSize = 770; });
    EXPECT_EQ(Ask(1), std::make_pair(15, std::string("A4 210 x 297 mm")));
    EXPECT_EQ(Ask(5).second, "A4 210 x 297 mm");
    WithRecord(
        [](PrintPropertiesRecord& r) { printprops::DevModeOf(&r)->Private.OutputPaperSize = kA4; });
    EXPECT_EQ(Ask(5), std::make_pair(2, std::string("A4")));
    // A paper without a string gives an empty text.
    SetPaperSize(77);
    EXPECT_EQ(Ask(0), std::make_pair(0, std::string()));
    EXPECT_THAT(sim::MessageBoxes(), IsEmpty());
}

TEST_F(PaperStringsTest, ShorteningKeepsTheBareName) {
    const std::pair<const char*, const char*> names[] = {
        {"A4 210 x 297 mm", "A4"},
        {"Letter (8.5 x 11 in)", "Letter"},
        {"Large 2x 3", "Large"},
        {"Card x 5", "Card x 5"},    // the space after the 'x' is passed over
        {"Wide (A) 3", "Wide (A)"},  // "(" without a digit after it
        {"Banner ", "Banner "},      // a last space ends the scan
        {"Plain", "Plain"},
        {" 5 inch", ""},  // a space at the start has no 'x' before it
    };
    std::map<std::uint32_t, std::string> strings;
    std::uint32_t id = 100;
    for (const auto& [name, shortName] : names)
        strings[id++] = name;
    strings[770] = "Form 10 x 20";
    RegisterStrings(strings);
    StartJob(NamesModel(), OnPaper(kA4, 0));

    id = 100;
    for (const auto& [name, shortName] : names) {
        SetPaperSize(static_cast<int>(id++));
        EXPECT_EQ(Ask(4),
                  std::make_pair(static_cast<int>(std::strlen(shortName)), std::string(shortName)))
            << name;
    }
    // A user form's identifier: never shortened.
    SetPaperSize(770);
    EXPECT_EQ(Ask(4).second, "Form 10 x 20");
}

TEST_F(PaperStringsTest, AnXThatIsHalfOfADoubleByteCharacterIsNoX) {
    // 0x82 0x78 is one character in the double-byte code page; 0x78 alone is 'x'.
    RegisterStrings({{kA4, "\x82x 5 cm"}});
    StartJob(NamesModel(), OnPaper(kA4, 0));
    EXPECT_EQ(Ask(4).second, "\x82x 5 cm");
    sim::SetDoubleByteCodePage(true);
    EXPECT_EQ(Ask(4), std::make_pair(2, std::string("\x82x")));
}

TEST_F(PaperStringsTest, PaperPrintedOn) {
    const auto scaled = [](CSettingsModel& m) {
        OnPaper(kA4, 0)(m);
        m.SetScalingMode(static_cast<int>(devmode::ScalingMode::kZoom));
        m.SetOutputPaperSize(kLetter);
    };
    StartJob(NamesModel(), scaled);
    EXPECT_EQ(Ask(1), std::make_pair(20, std::string("Letter (8.5 x 11 in)")));
    EXPECT_EQ(Ask(5), std::make_pair(6, std::string("Letter")));
    EXPECT_EQ(Ask(0).second, "A4 210 x 297 mm");

    // After an automatic rotation: the output paper saved before it.
    WithRecord([](PrintPropertiesRecord& r) {
        r.AutoRotated = 1;
        r.SavedOutputPaperSize = kA3;
        r.SavedPaperSize = kLetter;
    });
    EXPECT_EQ(Ask(1).second, "A3 297 x 420 mm");
    // The shortening still takes OutputPaperSize's identifier, which is not a form.
    EXPECT_EQ(Ask(5).second, "A3");
}

TEST_F(PaperStringsTest, RotatedJobOnAUserPaper) {
    // The job's paper is the user paper; before the rotation it was A4.
    StartJob(NamesModel(), [](CSettingsModel& m) {
        const int id = AddCard(m);
        OnPaper(static_cast<std::int16_t>(id), 4)(m);  // after the four model papers
    });
    WithRecord([](PrintPropertiesRecord& r) {
        r.AutoRotated = 1;
        r.SavedPaperSize = kA4;
    });
    EXPECT_EQ(Ask(1).second, "A4 210 x 297 mm");
    EXPECT_EQ(Ask(0), std::make_pair(12, std::string("Card 10 x 15")));
    EXPECT_EQ(Ask(4).second, "Card 10 x 15");  // 768 is a form's identifier
}

TEST_F(PaperStringsTest, UserPaperPrintedOn) {
    StartJob(NamesModel(), [](CSettingsModel& m) {
        const int id = AddCard(m);
        OnPaper(kA4, 0)(m);
        m.SetScalingMode(static_cast<int>(devmode::ScalingMode::kFit));
        m.SetOutputPaperSize(id);
    });
    EXPECT_EQ(Ask(1), std::make_pair(12, std::string("Card 10 x 15")));
    EXPECT_EQ(Ask(5).second, "Card 10 x 15");
}

TEST_F(PaperStringsTest, AUserPaperNoLongerStoredHasNoName) {
    StartJob(NamesModel(), [](CSettingsModel& m) {
        AddCard(m);  // 768, the only user paper
        OnPaper(kA4, 0)(m);
        m.SetScalingMode(static_cast<int>(devmode::ScalingMode::kFit));
        m.SetOutputPaperSize(900);
    });
    EXPECT_EQ(Ask(1).first, -1);
    EXPECT_EQ(Ask(5).first, -1);
}

TEST_F(PaperStringsTest, LongNamesAreCutToTheAnswersSize) {
    // 127 characters of a paper name, 63 of a media-type name, 31 of a user paper's name.
    const std::string longText(200, 'n');
    RegisterStrings({{kA4, longText}, {1104, longText}});
    const std::string longName(40, 'u');
    StartJob(NamesModel(), [&](CSettingsModel& m) {
        EXPECT_EQ(m.AddUserPaper(longName.c_str(), 1000, 1500, MVUICT_PAPER_UNIT_TENTH_MM, 0), 1);
        OnPaper(kA4, 0)(m);
        m.SetScalingMode(static_cast<int>(devmode::ScalingMode::kFit));
        m.SetOutputPaperSize(768);
    });
    EXPECT_EQ(Ask(0), std::make_pair(127, std::string(127, 'n')));
    EXPECT_EQ(Ask(3), std::make_pair(63, std::string(63, 'n')));
    EXPECT_EQ(Ask(1), std::make_pair(31, std::string(31, 'u')));
}

TEST_F(PaperStringsTest, SourceNames) {
    StartJob(NamesModel(), OnPaper(kA4, 0));
    EXPECT_EQ(Get_PaperString(Handle(), 2, nullptr, 0), 3);
    char names[4 * 24];
    std::memset(names, 'Z', sizeof names);
    EXPECT_EQ(Get_PaperString(Handle(), 2, names, 0), 3);
    EXPECT_STREQ(names, "Auto Sheet Feeder");
    EXPECT_STREQ(names + 24, "Cassette With A Very Lo");  // 23 characters and the terminator
    EXPECT_STREQ(names + 48, "");                         // the source without a name string
    EXPECT_EQ(names[72], 'Z');
}

TEST_F(PaperStringsTest, OptionalSourcesOnceThePrinterReportsThem) {
    StartJob(NamesModel(cfg::DatFlags20::kOptionalSourcesByPrinter), OnPaper(kA4, 0));
    Cnf3DataRecord reported{};
    reported.PaperPathReported = 1;
    reported.PaperPathReported2 = 1;
    sim::SetRegistryValue(
        platform::RegRoot::kLocalMachine, kDriverDataKey, "MVCNF3Data", platform::RegType::kBinary,
        std::span(reinterpret_cast<const std::uint8_t*>(&reported), sizeof reported));
    char names[4 * 24];
    EXPECT_EQ(Get_PaperString(Handle(), 2, names, 0), 4);
    EXPECT_STREQ(names + 48, "Optional Tray");
    EXPECT_STREQ(names + 72, "");
}

TEST_F(PaperStringsTest, NoListedSourceIsAFailure) {
    sample::CfgModel model = NamesModel();
    for (auto& source : model.sources)
        source.Flags8 = sample::Mask32(cfg::SourceFlags8::kOptional);
    StartJob(model, OnPaper(kA4, 0));
    EXPECT_EQ(Get_PaperString(Handle(), 2, nullptr, 0), -1);
}

TEST_F(PaperStringsTest, MediaTypeName) {
    StartJob(NamesModel(), OnPaper(kA4, 0));
    EXPECT_EQ(Ask(3), std::make_pair(18, std::string("Photo Paper Glossy")));
    RegisterStrings({});
    EXPECT_EQ(Ask(3), std::make_pair(0, std::string()));
}

TEST_F(PaperStringsTest, AStringDllThatCannotBeLoadedIsReportedOncePerCall) {
    // A string DLL that is there but does not load (the system's error 193).
    constexpr char kBadPath[] = "C:\\WINDOWS\\system32\\MVBAD.DLL";
    sim::LookupData lookup;
    lookup.lists[3] = {3, std::string("CFGA0\0CFGA1\0CFGA2\0\0\0\0", 21)};
    lookup.names[20] = "MVBAD";
    lookup.names[28] = "USERD";
    sim::RegisterLookup(kPrinter, kModel, lookup);
    sim::PutFile(kBadPath, std::string("not a module"));
    StartJob(NamesModel(), OnPaper(kA4, 0));
    const std::string plain = std::string(kBadPath) + " Error Code # = 193";
    for (int type : {0, 2, 3, 4, 5}) {
        sim::ClearRecords();
        EXPECT_EQ(Ask(type).first, -1) << type;
        const auto boxes = sim::MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << type;
        EXPECT_EQ(boxes[0].text, plain) << type;
        EXPECT_EQ(boxes[0].caption, "Load Error") << type;
        EXPECT_EQ(boxes[0].flags, platform::boxflags::kOk) << type;
    }
    sim::ClearRecords();
    EXPECT_EQ(Ask(1).first, -1);
    const auto boxes = sim::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "_FILE_ " + plain);
    EXPECT_EQ(boxes[0].caption, "UI RC 32 DLL:Load Error");
}

TEST_F(PaperStringsTest, WithoutTheSystemDirectoryNothingIsLoaded) {
    // The bare file name is not handed to the system's search of other folders.
    StartJob(NamesModel(), OnPaper(kA4, 0));
    sim::FailCall(sim::Service::kModules, 1, platform::kErrorAccessDenied);
    EXPECT_EQ(Ask(0).first, -1);
    const auto boxes = sim::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "MVSTR.DLL Error Code # = 5");
    EXPECT_EQ(boxes[0].caption, "Load Error");
}

TEST_F(PaperStringsTest, BadArgumentsAnswerMinusOne) {
    StartJob(NamesModel(), OnPaper(kA4, 0));
    char buffer[128] = {};
    EXPECT_EQ(Get_PaperString(nullptr, 0, buffer, 0), -1);
    EXPECT_EQ(Get_PaperString(Handle(), -1, buffer, 0), -1);
    EXPECT_EQ(Get_PaperString(Handle(), 6, buffer, 0), -1);
    for (int type : {0, 1, 3, 4, 5})
        EXPECT_EQ(Get_PaperString(Handle(), type, nullptr, 0), -1) << type;
    EXPECT_THAT(sim::MessageBoxes(), IsEmpty());
}

}  // namespace
