// The model's driver environment: spool and temporary directories, region code, support keys,
// file languages and the directories, on the sample driver installed on the simulated machine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/drivernames/driver_file_names.h"
#include "model/settings/settings_model.h"
#include "platform/profile.h"
#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"

namespace {

using platform::RegRoot;
namespace sim = platform::sim;

// The printer name is repeated inside kDriverData and the model name inside the two support keys,
// so a change to either name must be carried into those paths as well.
constexpr char kDeskPrinter[] = "MV Desk 100 Office";
constexpr char kDeskModel[] = "MV Desk 100";
constexpr char kVifPath[] = "C:\\WINDOWS\\system32\\MVD100.VIF";
constexpr char kDriverData[] =
    "System\\CurrentControlSet\\control\\Print\\Printers\\MV Desk 100 Office\\PrinterDriverData";
// The tests reach this key by passing " FIXDESK", with its leading space, to the model's readers,
// which put the rest of the path in front of it themselves.
constexpr char kKeyFileKey[] = "SOFTWARE\\MIRVO\\MV Desk 100 FIXDESK";
constexpr char kSupportUrlKey[] = "SOFTWARE\\MIRVO\\MV Desk 100 TS_URL";

class DriverEnvironmentTest : public ::testing::Test {
  protected:
    // The order matters: a reset after the installation would wipe the sample driver again, and
    // the model comes last so that it is built on an installed machine.
    void SetUp() override {
        sim::Reset();
        sample::InstallIntoSimulation();
        model_ = std::make_unique<CSettingsModel>(&block_, kDeskPrinter, kDeskModel);
    }
    // Every file, key, module and block the model opened is closed again.
    void TearDown() override {
        // The model has to go before the check. Left to the fixture's destructor, it would still
        // be alive here, and anything it keeps open would be counted as a leak.
        model_.reset();
        EXPECT_THAT(sim::OpenHandles(), ::testing::IsEmpty());
    }

    // A support value in a subkey of one of the model's support keys.
    static void PutSupportValue(const char* key, const char* subkey, const char* name,
                                const char* text) {
        sim::SetRegistryString(RegRoot::kLocalMachine, std::string(key) + "\\" + subkey, name,
                               text);
    }

    // Declared before model_, so it is destroyed after it; the model is built on the address of
    // this block.
    DriverDevMode block_{};
    std::unique_ptr<CSettingsModel> model_;
};

TEST_F(DriverEnvironmentTest, SpoolDirectoryIsStoredOnceFoundInTemp) {
    // The caller's buffer holds something else past the directory: none of it is stored.
    char path[260];
    std::memset(path, 'x', sizeof path);
    EXPECT_EQ(model_->GetSpoolDirectory(path, sizeof path), 1);
    EXPECT_STREQ(path, "C:\\WINDOWS\\TEMP");
    // The first call has a side effect: besides filling the buffer it writes the directory it
    // found to the printer's driver data, which is read back here without going through the model.
    const auto stored = sim::ReadRegistryValue(RegRoot::kLocalMachine, kDriverData, "PrnSpoolPath");
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->data.size(), sizeof path);
    // The stored value has the size of the whole buffer, not of the text. The directory is 15
    // characters long, so 245 zero bytes must follow it; a single 'x' left over from the caller's
    // buffer would break the comparison.
    std::string expected(sizeof path, '\0');
    expected.replace(0, 15, "C:\\WINDOWS\\TEMP");
    EXPECT_EQ(std::string(stored->data.begin(), stored->data.end()), expected);

    // Once stored, the value wins over the environment.
    sim::SetRegistryString(RegRoot::kLocalMachine, kDriverData, "PrnSpoolPath", "D:\\SPOOL");
    std::memset(path, 'x', sizeof path);
    EXPECT_EQ(model_->GetSpoolDirectory(path, sizeof path), 1);
    EXPECT_STREQ(path, "D:\\SPOOL");
}

// The candidates are tried in a fixed order: TEMP, then TMP, then the Windows directory.
TEST_F(DriverEnvironmentTest, TempDirectoryMustExistAndBeWritable) {
    sim::MakeDirectory("C:\\TMPDIR");
    // This path exists, but as a read-only file, so the rows that use it show that existing is not
    // enough for a candidate to be taken.
    sim::PutFile("C:\\LOCKED", "x");
    sim::SetReadOnly("C:\\LOCKED", true);
    struct Case {
        const char* temp;  // null: not set
        const char* tmp;
        const char* expected;
    };
    // An empty variable counts like one that is not set. With TEMP as C:\MISSING and TMP as
    // C:\LOCKED both candidates are rejected, and the result falls through to C:\WINDOWS.
    const Case cases[] = {
        {"C:\\WINDOWS\\TEMP", "C:\\TMPDIR", "C:\\WINDOWS\\TEMP"},
        {"C:\\MISSING", "C:\\TMPDIR", "C:\\TMPDIR"},
        {"C:\\LOCKED", "C:\\TMPDIR", "C:\\TMPDIR"},
        {"", "C:\\TMPDIR", "C:\\TMPDIR"},
        {nullptr, "C:\\TMPDIR", "C:\\TMPDIR"},
        {"C:\\MISSING", "C:\\LOCKED", "C:\\WINDOWS"},
        {nullptr, nullptr, "C:\\WINDOWS"},
    };
    for (const Case& c : cases) {
        if (c.temp) {
            sim::SetEnvironmentVariable("TEMP", c.temp);
        } else {
            // The simulated environment lasts from one row to the next, so a null row has to
            // remove the variable or it would be tested with the value of the row before.
            sim::RemoveEnvironmentVariable("TEMP");
        }
        if (c.tmp) {
            sim::SetEnvironmentVariable("TMP", c.tmp);
        } else {
            sim::RemoveEnvironmentVariable("TMP");
        }
        char path[260] = {};
        CSettingsModel::GetTempDirectory(path, sizeof path);
        EXPECT_STREQ(path, c.expected) << (c.temp ? c.temp : "-") << " " << (c.tmp ? c.tmp : "-");
    }

    // A directory that does not fit the caller's buffer is not taken cut.
    sim::SetEnvironmentVariable("TEMP", "C:\\WINDOWS\\TEMP");
    sim::RemoveEnvironmentVariable("TMP");
    // C:\WINDOWS\TEMP needs 16 bytes with its terminator, and even the last choice, C:\WINDOWS,
    // needs 11. Neither fits in 8, so the buffer stays empty.
    char small[8] = {};
    CSettingsModel::GetTempDirectory(small, sizeof small);
    EXPECT_STREQ(small, "");
}

TEST_F(DriverEnvironmentTest, RegionCodeMapsOneCapitalLetter) {
    struct Case {
        const char* region;
        int code;
    };
    // The match is exact: a lower case letter, a second letter after a valid one, an unknown
    // letter and an empty value all give 0.
    const Case cases[] = {{"A", 1}, {"W", 2},  {"J", 3}, {"P", 4}, {"L", 5},
                          {"w", 0}, {"WA", 0}, {"X", 0}, {"", 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(platform::WriteProfileString("Region Setting", "Region", c.region, kVifPath));
        EXPECT_EQ(model_->GetRegionCode(), c.code) << c.region;
        // Both expectations follow from the code. "J" is 3, so the first query gives 1 and the
        // second 0; "L" is 5, which turns them round; code 0 belongs to neither group.
        EXPECT_EQ(model_->IsRegionCode2To4(), c.code >= 2 && c.code <= 4 ? 1 : 0) << c.region;
        EXPECT_EQ(model_->IsRegionCode1Or5(), c.code == 1 || c.code == 5 ? 1 : 0) << c.region;
    }
    // A null value deletes the key, so this is the missing key as opposed to the empty one in the
    // table.
    ASSERT_TRUE(platform::WriteProfileString("Region Setting", "Region", nullptr, kVifPath));
    EXPECT_EQ(model_->GetRegionCode(), 0);
}

// A is first in sort order and J was written first, so neither order of names nor order of writing
// can explain the choice of E.
TEST_F(DriverEnvironmentTest, SubkeyEWinsOverEveryOther) {
    PutSupportValue(kKeyFileKey, "J", "KeyFile", "j.key");
    PutSupportValue(kKeyFileKey, "E", "KeyFile", "e.key");
    PutSupportValue(kKeyFileKey, "A", "KeyFile", "a.key");
    char text[260] = {};
    EXPECT_EQ(model_->GetSupportInfo(text, sizeof text, 0), 1);
    EXPECT_STREQ(text, "e.key");
    // The finder reports the name of the subkey, where GetSupportInfo above delivers the value
    // stored in it.
    char name[32] = {};
    EXPECT_EQ(model_->FindLanguageSubkey(kKeyFileKey, "KeyFile", name, sizeof name, 0), 1);
    EXPECT_STREQ(name, "E");
}

TEST_F(DriverEnvironmentTest, WithoutEThePrintableSubkeyThatSortsFirstIsTaken) {
    PutSupportValue(kKeyFileKey, "J", "KeyFile", "j.key");
    PutSupportValue(kKeyFileKey, "F", "KeyFile", "f.key");
    // Neither an empty value nor a subkey without the value counts.
    PutSupportValue(kKeyFileKey, "B", "KeyFile", "");
    PutSupportValue(kKeyFileKey, "C", "Other", "c");
    // E exists here but lacks the wanted value, so the preference for E depends on the value being
    // there and not on the subkey alone.
    PutSupportValue(kKeyFileKey, "E", "Other", "e");
    char text[260] = {};
    // B and C sort before F but do not qualify, so F is taken. The result is 2 for this subkey
    // other than E; GetSupportInfo does not pass that on, since its own 1 stands for the key file,
    // whichever subkey held it.
    EXPECT_EQ(model_->ReadLanguageSubkeyValue(" FIXDESK", "KeyFile", text, sizeof text, 0), 2);
    EXPECT_STREQ(text, "f.key");
    EXPECT_EQ(model_->GetSupportInfo(text, sizeof text, 0), 1);
}

TEST_F(DriverEnvironmentTest, SubkeysOutsideThePrintableRangeAreNeverChosen) {
    // The names start with 0x7E, 0x7F and 0x1F, so '~' is refused too although ASCII counts it as
    // printable. The literals are split because a hex escape takes in every hex digit after it:
    // "\x7Fdel" would swallow the d and the e.
    for (const char* subkey : {"~tilde",
                               "\x7F"
                               "del",
                               "\x1F"
                               "unit"}) {
        PutSupportValue(kKeyFileKey, subkey, "KeyFile", "odd.key");
    }
    // The two calls treat the buffer differently when nothing is found: FindLanguageSubkey empties
    // it, while GetSupportInfo leaves the caller's text alone.
    char name[32] = "kept";
    EXPECT_EQ(model_->FindLanguageSubkey(kKeyFileKey, "KeyFile", name, sizeof name, 0), 0);
    EXPECT_STREQ(name, "");
    char text[260] = "kept";
    EXPECT_EQ(model_->GetSupportInfo(text, sizeof text, 0), 0);
    EXPECT_STREQ(text, "kept");

    // The support address is the second choice.
    PutSupportValue(kSupportUrlKey, "J", "TSupportURL", "http://example.invalid/j");
    // The three odd subkeys still hold a key file value, yet the address is reached, because none
    // of them may be chosen. The result 2 tells the caller that the text is an address.
    EXPECT_EQ(model_->GetSupportInfo(text, sizeof text, 0), 2);
    EXPECT_STREQ(text, "http://example.invalid/j");
}

TEST_F(DriverEnvironmentTest, SupportKeyValueIsReadWithoutASubkey) {
    char text[260] = "kept";
    // A missing value gives 0 and leaves the buffer as it was. An empty value gives 0 as well, so
    // 1 means that there is text to use.
    EXPECT_EQ(model_->ReadSupportKeyValue(" FIXDESK", "KeyFile", text, sizeof text, 0), 0);
    EXPECT_STREQ(text, "kept");
    sim::SetRegistryString(RegRoot::kLocalMachine, kKeyFileKey, "KeyFile", "");
    EXPECT_EQ(model_->ReadSupportKeyValue(" FIXDESK", "KeyFile", text, sizeof text, 0), 0);
    sim::SetRegistryString(RegRoot::kLocalMachine, kKeyFileKey, "KeyFile", "direct.key");
    EXPECT_EQ(model_->ReadSupportKeyValue(" FIXDESK", "KeyFile", text, sizeof text, 0), 1);
    EXPECT_STREQ(text, "direct.key");
    // This reader takes the full key path instead of a suffix. With a null buffer of size 0 it
    // still answers 1, so it can be used to ask whether the value is there.
    EXPECT_EQ(model_->ReadRegistryText(kKeyFileKey, "KeyFile", nullptr, 0, 0), 1);
}

TEST_F(DriverEnvironmentTest, LanguagesBidirectionalFlagAndDirectories) {
    EXPECT_EQ(CSettingsModel::GetVersionLanguage(nullptr), 1033);
    // 1033 is the fallback, given for a null path and for this file, which is profile text.
    EXPECT_EQ(CSettingsModel::GetVersionLanguage(kVifPath), 1033);
    sim::ModuleImage image;
    image.versionLanguage = 1031;
    sim::RegisterModule("C:\\WINDOWS\\system32\\VERSIONED.DLL", image);
    EXPECT_EQ(CSettingsModel::GetVersionLanguage("C:\\WINDOWS\\system32\\VERSIONED.DLL"), 1031);

    // One model answers 0, 1 and 0 as the key is written and deleted, so the flag has to be read
    // from the file at each call and not kept from construction.
    EXPECT_EQ(model_->IsNoBidComm(), 0);
    ASSERT_TRUE(platform::WriteProfileString("ModelInfo", "NoBidComm", "1", kVifPath));
    EXPECT_EQ(model_->IsNoBidComm(), 1);
    ASSERT_TRUE(platform::WriteProfileString("ModelInfo", "NoBidComm", nullptr, kVifPath));
    EXPECT_EQ(model_->IsNoBidComm(), 0);

    char path[260] = {};
    // These two directories end in a backslash, ready for a file name to be added;
    // GetTempDirectory returns its directory without one.
    EXPECT_EQ(model_->GetSystemDirectoryPath(path, sizeof path), 1);
    EXPECT_STREQ(path, "C:\\WINDOWS\\system32\\");
    EXPECT_EQ(model_->GetWindowsDirectoryPath(path, sizeof path), 1);
    EXPECT_STREQ(path, "C:\\WINDOWS\\");
    CDriverFileNames names;
    ASSERT_EQ(names.Init(kDeskPrinter, kDeskModel), 1);
    char expected[260] = {};
    // The buffer still holds the Windows directory, so a call that answered 1 without writing
    // would fail the comparison with the resolver's path.
    EXPECT_EQ(model_->GetTransformDllPath(path, sizeof path), 1);
    names.GetTransformDllPath(expected, sizeof expected);
    EXPECT_STREQ(path, expected);
    EXPECT_EQ(model_->GetExtensionDllPath(path, sizeof path), 1);
    names.GetExtensionDllPath(expected, sizeof expected);
    EXPECT_STREQ(path, expected);
}

}  // namespace
