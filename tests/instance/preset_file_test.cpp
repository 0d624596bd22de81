// The preset definition file: a caller's file on its own, merging, and the driver's file with a
// caller's merged into it as an attached instance finds them.
#include "instance/presets/preset_file.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "instance/object/pic.h"
#include "instance/pic_codes.h"
#include "instance_fixture.h"

namespace {

using testing::ElementsAre;
using Values = CSectionFile::ValueList;

constexpr char kCallerFile[] = "C:\\presets\\mine.txt";

// The keys of a section in their order.
std::vector<std::string> KeysOf(const CSectionFile& file, const std::string& section) {
    CSectionFile copy(file);
    std::vector<std::string> keys;
    bool found = false;
    if (copy.BeginSection(section, found) != 0 || !found) return keys;
    std::string key;
    Values values;
    bool last = false;
    while (!last && copy.NextEntry(key, values, last) == 0)
        keys.push_back(key);
    return keys;
}

Values ValueOf(const CSectionFile& file, const std::string& section, const std::string& key) {
    Values values;
    bool found = false;
    EXPECT_EQ(file.GetValue(section, key, values, found), 0);
    return found ? values : Values{"<absent>"};
}

// A file object over text at kCallerFile, loaded on its own.
int LoadCallerFile(CPicPresetFile& file, const std::string& text) {
    platform::sim::PutFile(kCallerFile, text);
    return file.LoadPresetFile(1, 0);
}

class PresetFileTest : public SimulatedMachine {};

TEST_F(PresetFileTest, ACallerFileAloneIsReadOrReportedAsItFails) {
    CPicPresetFile file(nullptr, kCallerFile, 1);
    EXPECT_EQ(file.LoadPresetFile(1, 0), PIC_E_FILE_OPEN);  // not there

    const struct {
        const char* text;
        int result;
    } rows[] = {
        {"[PicPresetList]\n1=One\n[One]\nPresetID=1\n", PIC_OK},
        {"[PicPresetList]\n1=One\n1=Again\n", PIC_E_TEXT},  // a key twice: utility code 7
        {"[PicPresetList]\nbroken\n", PIC_E_BAD_DATA},      // a malformed line: 3
        {"#if LINUX\n", PIC_E_TEXT},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(LoadCallerFile(file, row.text), row.result) << row.text;
    }
    ASSERT_EQ(LoadCallerFile(file, rows[0].text), PIC_OK);
    EXPECT_THAT(ValueOf(file, "PicPresetList", "1"), ElementsAre("One"));
    // An empty file holds no presets, and nothing of the file read before.
    ASSERT_EQ(LoadCallerFile(file, ""), PIC_OK);
    EXPECT_THAT(ValueOf(file, "PicPresetList", "1"), ElementsAre("<absent>"));

    // Found, but it cannot be opened: utility code 5.
    platform::sim::FailCall(platform::sim::Service::kFiles, 2, platform::kErrorAccessDenied);
    EXPECT_EQ(LoadCallerFile(file, rows[0].text), PIC_E_FILE_OPEN);
    EXPECT_FALSE(platform::sim::FailurePending(platform::sim::Service::kFiles));
}

TEST_F(PresetFileTest, WithoutAnOwnerOnlyTheCallersFileCanBeLoaded) {
    CPicPresetFile file(nullptr, "", 1);
    EXPECT_THROW(file.GetOwner(), CPicException);
    EXPECT_EQ(file.Load(), PIC_E_BAD_DATA);
    char path[CPicPresetFile::kPathChars] = "unchanged";
    EXPECT_EQ(file.GetPresetFilePath(path, 1), PIC_E_PRESET_NOT_FOUND);
    EXPECT_STREQ(path, "unchanged");
    EXPECT_EQ(file.GetPresetFilePath(path, 0), PIC_E_BAD_DATA);

    // A name of 260 characters fits; one that fills all 261 has no terminator and is refused.
    const std::string longest(CPicPresetFile::kPathChars - 1, 'a');
    EXPECT_NO_THROW(CPicPresetFile(nullptr, longest.c_str(), 1));
    const std::string unterminated(CPicPresetFile::kPathChars + 5, 'a');
    EXPECT_THROW(CPicPresetFile(nullptr, unterminated.c_str(), 1), CPicException);
}

TEST_F(PresetFileTest, AMergeAddsSectionsAndKeysInOrderAndStopsAtAKeyThatIsThere) {
    CPicPresetFile driver(nullptr, kCallerFile, 1);
    ASSERT_EQ(LoadCallerFile(driver, "[PicPresetList]\n1=A\n2=B\n[A]\nPresetID=1\n"), PIC_OK);
    CPicPresetFile caller(nullptr, kCallerFile, 1);
    ASSERT_EQ(LoadCallerFile(caller, "[PicPresetList]\n10001=Mine\n[Mine]\nPresetID=10001\n"),
              PIC_OK);
    ASSERT_EQ(driver.MergeFrom(caller), PIC_OK);
    EXPECT_THAT(KeysOf(driver, "PicPresetList"), ElementsAre("1", "10001", "2"));
    EXPECT_THAT(ValueOf(driver, "Mine", "PresetID"), ElementsAre("10001"));

    // Sections go in name order: "A" gains its key before the list meets its duplicate.
    CPicPresetFile clash(nullptr, kCallerFile, 1);
    ASSERT_EQ(LoadCallerFile(clash, "[PicPresetList]\n3=C\n1=Mine\n[A]\nExtra=1\n[Z]\nk=1\n"),
              PIC_OK);
    EXPECT_EQ(driver.MergeFrom(clash), PIC_E_TEXT);
    EXPECT_THAT(ValueOf(driver, "PicPresetList", "1"), ElementsAre("A"));
    EXPECT_THAT(ValueOf(driver, "A", "Extra"), ElementsAre("1"));
    EXPECT_THAT(ValueOf(driver, "PicPresetList", "3"), ElementsAre("<absent>"));  // after "1"
    EXPECT_THAT(ValueOf(driver, "Z", "k"), ElementsAre("<absent>"));
}

// The driver's preset file as the fixture's ".VIF" file names it, and an instance attached to the
// fixture's printer to own the file objects.
class DriverPresetFileTest : public InstanceModelTest {
  protected:
    static constexpr char kDriverFile[] = "C:\\WINDOWS\\system32\\MVXPRE.TXT";

    void SetUp() override {
        InstanceModelTest::SetUp();
        Start(SmallModel());
        PutVif("[ExportAPI]\nPICPreset=MVXPRE.TXT\n");
        platform::sim::PutFile(kDriverFile,
                               "[Header]\nOwner=driver\n[PicPresetList]\n1=A\n2=B\n[A]\nk=1\n");
        PicHandle* handle = Create();
        PicSpecifiesRecord specifies{};
        ASSERT_EQ(PIC_PrinterSpecifies(handle, &specifies, kPrinter), PIC_OK);
        owner_ = static_cast<CPic*>(handle->Instance);
    }
    CPic* owner_ = nullptr;
};

TEST_F(DriverPresetFileTest, TheDriversFileIsFoundThroughTheModelInformationFile) {
    CPicPresetFile file(owner_, "", 1);
    char path[CPicPresetFile::kPathChars] = {};
    ASSERT_EQ(file.GetPresetFilePath(path, 0), PIC_OK);
    EXPECT_STREQ(path, kDriverFile);
    ASSERT_EQ(file.Load(), PIC_OK);
    EXPECT_THAT(KeysOf(file, "PicPresetList"), ElementsAre("1", "2"));
    // In the driver's own file "Header" is an ordinary section.
    EXPECT_THAT(ValueOf(file, "Header", "Owner"), ElementsAre("driver"));
    EXPECT_THAT(KeysOf(file.GetHeaderFile(), "Header"), testing::IsEmpty());
}

TEST_F(DriverPresetFileTest, ACallersFileIsMergedInWithoutItsHeader) {
    platform::sim::PutFile(kCallerFile,
                           "[Header]\nOwner=caller\nDate=today\n[PicPresetList]\n10001=Mine\n"
                           "[Mine]\nk=2\n");
    CPicPresetFile file(owner_, kCallerFile, 1);
    ASSERT_EQ(file.Load(), PIC_OK);
    EXPECT_THAT(KeysOf(file, "PicPresetList"), ElementsAre("1", "10001", "2"));
    EXPECT_THAT(ValueOf(file, "Mine", "k"), ElementsAre("2"));
    EXPECT_THAT(KeysOf(file, "Header"), ElementsAre("Owner"));
    EXPECT_THAT(ValueOf(file, "Header", "Owner"), ElementsAre("driver"));
    EXPECT_THAT(KeysOf(file.GetHeaderFile(), "Header"), ElementsAre("Date", "Owner"));
    EXPECT_THAT(ValueOf(file.GetHeaderFile(), "Header", "Owner"), ElementsAre("caller"));

    // A second load starts the header file afresh.
    platform::sim::PutFile(kCallerFile, "[PicPresetList]\n10002=Other\n");
    ASSERT_EQ(file.Load(), PIC_OK);
    EXPECT_THAT(KeysOf(file.GetHeaderFile(), "Header"), testing::IsEmpty());
    EXPECT_THAT(KeysOf(file, "PicPresetList"), ElementsAre("1", "10002", "2"));
}

TEST_F(DriverPresetFileTest, ACallersFileMayNotRedefineAKeyAndMustExist) {
    platform::sim::PutFile(kCallerFile, "[PicPresetList]\n1=Mine\n");
    CPicPresetFile file(owner_, kCallerFile, 1);
    EXPECT_EQ(file.Load(), PIC_E_TEXT);

    CPicPresetFile missing(owner_, "C:\\presets\\none.txt", 1);
    EXPECT_EQ(missing.Load(), PIC_E_FILE_OPEN);

    platform::sim::PutFile(kDriverFile, "[PicPresetList]\n1=A\n1=B\n");
    CPicPresetFile broken(owner_, "", 1);
    EXPECT_EQ(broken.Load(), PIC_E_TEXT);
}

TEST_F(DriverPresetFileTest, ADriverWithoutAPresetFileLeavesTheCallersAlone) {
    platform::sim::PutFile(kCallerFile, "[PicPresetList]\n10001=Mine\n");
    for (const char* vif : {"[ExportAPI]\nPICPreset=Error\n", "[ExportAPI]\n"}) {
        PutVif(vif);
        CPicPresetFile none(owner_, "", 1);
        char path[CPicPresetFile::kPathChars] = {};
        EXPECT_EQ(none.GetPresetFilePath(path, 0), PIC_E_SYSTEM) << vif;
        ASSERT_EQ(none.Load(), PIC_OK) << vif;
        EXPECT_THAT(KeysOf(none, "PicPresetList"), testing::IsEmpty());
        // Nor does an object that held the driver's file before.
        PutVif("[ExportAPI]\nPICPreset=MVXPRE.TXT\n");
        ASSERT_EQ(none.Load(), PIC_OK);
        PutVif(vif);
        ASSERT_EQ(none.Load(), PIC_OK);
        EXPECT_THAT(KeysOf(none, "PicPresetList"), testing::IsEmpty());

        CPicPresetFile callers(owner_, kCallerFile, 1);
        ASSERT_EQ(callers.Load(), PIC_OK) << vif;
        EXPECT_THAT(KeysOf(callers, "PicPresetList"), ElementsAre("10001"));
    }
    // Named but not there: the driver's part is missing, which is an error.
    PutVif("[ExportAPI]\nPICPreset=MVXNONE.TXT\n");
    CPicPresetFile absent(owner_, "", 1);
    EXPECT_EQ(absent.Load(), PIC_E_FILE_OPEN);
}

}  // namespace
