// The model's driver files, registry values, ".VIF" reads, locale and resource language, on the
// sample driver installed on the simulated machine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/drivernames/driver_file_names.h"
#include "foundation/registry/reg_value_id.h"
#include "model/settings/settings_model.h"
#include "platform/profile.h"
#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"

namespace {

using platform::RegRoot;
namespace sim = platform::sim;

constexpr char kDeskPrinter[] = "MV Desk 100 Office";
constexpr char kDeskModel[] = "MV Desk 100";
// The tests write to this file directly to change what the model reads, so it must be the path
// that the model itself works out; the first test compares the two.
constexpr char kVifPath[] = "C:\\WINDOWS\\system32\\MVD100.VIF";
constexpr char kWinIni[] = "C:\\WINDOWS\\WIN.INI";
constexpr char kDriverData[] =
    "System\\CurrentControlSet\\control\\Print\\Printers\\MV Desk 100 Office\\PrinterDriverData";

// Unlike a fixture with one model, this one can hold several side by side, so a test can set a
// model for an unknown printer against the sample one. Both vectors hold pointers to separate
// objects, so references from MakeModel and the block addresses given to the models stay valid
// when the vectors grow.
class DriverFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sim::Reset();
        sample::InstallIntoSimulation();
        model_ = &MakeModel(kDeskPrinter, kDeskModel);
    }
    // Every file, key, module and block the model opened is closed again.
    void TearDown() override {
        // Clearing the models first lets them close what they hold before the handles are counted;
        // their blocks are still alive at that point.
        models_.clear();
        EXPECT_THAT(sim::OpenHandles(), ::testing::IsEmpty());
    }

    // A model over a block of its own, kept as long as the fixture.
    CSettingsModel& MakeModel(const char* printer, const char* model) {
        // The block is created first because the model's constructor takes its address.
        blocks_.push_back(std::make_unique<DriverDevMode>());
        models_.push_back(std::make_unique<CSettingsModel>(blocks_.back().get(), printer, model));
        return *models_.back();
    }
    // A fatal assertion needs a function returning void, and it ends this helper alone: the
    // calling test goes on after a failed write.
    void SetVif(const char* section, const char* key, const char* value) {
        ASSERT_TRUE(platform::WriteProfileString(section, key, value, kVifPath));
    }

    // Declared before models_, so that the blocks outlive the models built on them when the
    // fixture is destroyed.
    std::vector<std::unique_ptr<DriverDevMode>> blocks_;
    std::vector<std::unique_ptr<CSettingsModel>> models_;
    // Points into models_ and owns nothing; it dangles once TearDown has cleared the vector.
    CSettingsModel* model_ = nullptr;
};

TEST_F(DriverFilesTest, FileNamesForwardToTheirOwnResolverOperation) {
    CDriverFileNames names;
    ASSERT_EQ(names.Init(kDeskPrinter, kDeskModel), 1);
    using Model = CSettingsModel;
    // Each row pairs a model method with the resolver method that it should forward to.
    // std::function takes a member pointer with the object as first argument, so methods of the
    // plain buffer-and-size form are listed directly, and those with a further argument are
    // wrapped in a lambda.
    struct Case {
        const char* what;
        std::function<int(Model&, char*, std::uint32_t)> model;
        std::function<int(CDriverFileNames&, char*, std::uint32_t)> resolver;
    };
    const Case cases[] = {
        {"watermark",
         [](Model& m, char* b, std::uint32_t s) { return m.GetWatermarkFilePath(b, s); },
         [](CDriverFileNames& n, char* b, std::uint32_t s) {
             // The resolver wants a third argument here that the model's method does not offer;
             // the model's answer must match the one for 0.
             return n.GetWatermarkFilePath(b, s, 0);
         }},
        {"resource", &Model::GetResourceDllPath, &CDriverFileNames::GetResourceDllPath},
        {"vif", &Model::GetVifFilePath, &CDriverFileNames::GetVifFilePath},
        {"help", &Model::GetHelpFilePath, &CDriverFileNames::GetHelpFilePath},
        {"help base", &Model::GetHelpBaseName, &CDriverFileNames::GetHelpBaseName},
        {"status dll",
         [](Model& m, char* b, std::uint32_t s) { return m.GetStatusInfoDllPath(b, s, 1); },
         [](CDriverFileNames& n, char* b, std::uint32_t s) { return n.GetDll27Path(b, s, 1); }},
        {"status dll bare",
         [](Model& m, char* b, std::uint32_t s) { return m.GetStatusInfoDllPath(b, s, 0); },
         [](CDriverFileNames& n, char* b, std::uint32_t s) { return n.GetDll27Path(b, s, 0); }},
        {"maintenance id", &Model::GetMaintenanceModelId, &CDriverFileNames::GetUtilityId},
        {"driver dll",
         [](Model& m, char* b, std::uint32_t s) { return m.GetDriverDllPath(b, s, 1); },
         [](CDriverFileNames& n, char* b, std::uint32_t s) { return n.GetDll19Path(b, s, 1); }},
        {"utility dll", &Model::GetMaintenanceUtilityDllName, &CDriverFileNames::GetUtilityDllName},
        {"job module", &Model::GetJobModuleName, &CDriverFileNames::GetDll21Name},
        {"file 36",
         [](Model& m, char* b, std::uint32_t s) { return m.GetDriverFileName(36, b, s); },
         [](CDriverFileNames& n, char* b, std::uint32_t s) { return n.GetFileName(36, b, s); }},
        {"preset", &Model::GetPresetFileName, &CDriverFileNames::GetPrmFileName},
        {"string dll", &Model::GetStringDllPath, &CDriverFileNames::GetStringDllPath},
        {"dll 41", &Model::GetDll41Path, &CDriverFileNames::GetDll41Path},
        {"dll 42", &Model::GetDll42Path, &CDriverFileNames::GetDll42Path},
    };
    for (const Case& c : cases) {
        char mine[260] = {};
        char expected[260] = {};
        // Both results must be 1, since two calls that failed and left their zeroed buffers alone
        // would otherwise compare as equal.
        EXPECT_EQ(c.model(*model_, mine, sizeof mine), 1) << c.what;
        EXPECT_EQ(c.resolver(names, expected, sizeof expected), 1) << c.what;
        EXPECT_STREQ(mine, expected) << c.what;
    }
    char path[260] = {};
    // The table shows that model and resolver agree with each other; this compares one of the
    // paths with a fixed text, so that a mistake common to both does not pass.
    ASSERT_EQ(model_->GetVifFilePath(path, sizeof path), 1);
    EXPECT_STREQ(path, kVifPath);

    // For a printer and model that are not installed the call gives 0 and does not touch the
    // buffer, so callers must look at the result before using the text.
    CSettingsModel& unknown = MakeModel("Nobody's printer", "No Such Model");
    std::strcpy(path, "kept");
    EXPECT_EQ(unknown.GetResourceDllPath(path, sizeof path), 0);
    EXPECT_STREQ(path, "kept");
}

TEST_F(DriverFilesTest, RegistryValuesReadAsZeroWhenMissing) {
    // A missing value and a stored 0 look the same to the caller.
    EXPECT_EQ(model_->GetRegistryDword(static_cast<int>(RegValueId::kDuplexInfo)), 0u);
    // The value comes first and the identifier second; both are integers, so swapped arguments
    // would still compile.
    EXPECT_EQ(model_->SetRegistryDword(0x12345678, static_cast<int>(RegValueId::kDuplexInfo)), 1);
    EXPECT_EQ(model_->GetRegistryDword(static_cast<int>(RegValueId::kDuplexInfo)), 0x12345678u);
    // An identifier the table does not know cannot be written.
    EXPECT_EQ(model_->SetRegistryDword(1, 118), 0);

    EXPECT_EQ(model_->GetSilentFlag(), 0u);
    // Written past the model, straight into the registry. The 7 comes back unchanged, so callers
    // get the stored number and not a plain 0 or 1.
    sim::SetRegistryDword(RegRoot::kLocalMachine, kDriverData, "Silent", 7);
    EXPECT_EQ(model_->GetSilentFlag(), 7u);

    EXPECT_EQ(model_->IsHjfkSet(), 0);
    // The 2 shows that the query asks for exactly 1 and not for any value other than zero. It also
    // follows a stored 1, so an answer kept from the round before would be noticed.
    for (std::uint32_t value : {1u, 2u, 0u}) {
        // Success is 0 for this setter, the reverse of SetRegistryDword, which gives 1.
        EXPECT_EQ(model_->SetHjfk(value), 0u);
        EXPECT_EQ(model_->IsHjfkSet(), value == 1 ? 1 : 0) << value;
    }
    // The last value written was 0, and it is still present as four bytes: clearing the setting
    // stores a zero instead of deleting the value. The type is binary, so a reader that insists on
    // a DWORD type would not accept it.
    const auto hjfk = sim::ReadRegistryValue(RegRoot::kLocalMachine, kDriverData, "HJFK");
    ASSERT_TRUE(hjfk.has_value());
    EXPECT_EQ(hjfk->type, platform::RegType::kBinary);
    EXPECT_EQ(hjfk->data.size(), 4u);

    EXPECT_EQ(model_->QueryOptionInstalled("anything", nullptr), 1);
    // The answer depends on the model: 0 for the desk model and 1 for the large one, each asked
    // through a model object of its own.
    EXPECT_EQ(model_->SupportsMvrtInfo(), 0);
    EXPECT_EQ(MakeModel("MV Large 9000 Plotter", "MV Large 9000").SupportsMvrtInfo(), 1);
}

TEST_F(DriverFilesTest, VifStringsFallBackToTheirDefault) {
    char text[260] = {};
    // The result is the length of the text without its terminator. With a null default the text is
    // "ERROR_DEFAULT", 13 characters, so a missing key does not show as an empty string; a caller
    // who wants that must pass "".
    EXPECT_EQ(
        model_->ReadVifString("VersionInformation", "Missing", text, sizeof text, nullptr, nullptr),
        13);
    EXPECT_STREQ(text, "ERROR_DEFAULT");
    EXPECT_EQ(
        model_->ReadVifString("VersionInformation", "Missing", text, sizeof text, "dflt", nullptr),
        4);
    EXPECT_STREQ(text, "dflt");
    // The key exists, so the default is ignored and the length is that of "W".
    EXPECT_EQ(model_->ReadVifString("Region Setting", "Region", text, sizeof text, "", nullptr), 1);
    EXPECT_STREQ(text, "W");
    EXPECT_EQ(model_->ReadVifInt("InkInfo", "NumInk", 0, nullptr), 4);
    EXPECT_EQ(model_->ReadVifInt("InkInfo", "Missing", 9, nullptr), 9);

    // Another file when one is named.
    sim::PutFile("C:\\other.ini", "[S]\nK=other\nN=5\n");
    // A path in the last argument replaces the model's own ".VIF" file for this one call.
    EXPECT_EQ(model_->ReadVifString("S", "K", text, sizeof text, "", "C:\\other.ini"), 5);
    EXPECT_STREQ(text, "other");
    EXPECT_EQ(model_->ReadVifInt("S", "N", 0, "C:\\other.ini"), 5);

    // A model without a ".VIF" file: every key is missing.
    CSettingsModel& unknown = MakeModel("Nobody's printer", "No Such Model");
    // The sample model reads 4 from this same key. Without a file the caller's default comes back,
    // so the answer alone does not tell a missing file from a missing key.
    EXPECT_EQ(unknown.ReadVifString("InkInfo", "NumInk", text, sizeof text, nullptr, nullptr), 13);
    EXPECT_STREQ(text, "ERROR_DEFAULT");
    EXPECT_EQ(unknown.ReadVifInt("InkInfo", "NumInk", 3, nullptr), 3);
}

TEST_F(DriverFilesTest, DriverVersionNeedsTwoToThirtyOneCharacters) {
    struct Case {
        const char* version;
        int result;
    };
    // These two lengths lie on either side of the upper limit: 31 characters are accepted and 32
    // are not. The text buffer of 64 has room for both, so the refusal comes from the length rule
    // and not from a lack of space.
    const std::string thirtyTwo(32, '9');
    const std::string thirtyOne(31, '9');
    const Case cases[] = {
        {"1.02", 1}, {"1", 0}, {"", 0}, {"12", 1}, {thirtyOne.c_str(), 1}, {thirtyTwo.c_str(), 0}};
    for (const Case& c : cases) {
        SetVif("VersionInformation", "DriverVersion", c.version);
        char text[64] = {};
        EXPECT_EQ(model_->GetDriverVersionString(text, sizeof text), c.result) << c.version;
        // The buffer holds the text whatever the answer.
        EXPECT_STREQ(text, c.version);
    }
}

TEST_F(DriverFilesTest, AvoidClipLocaleLooksForTheLastTwoCharacters) {
    struct Case {
        const char* lcids;
        const char* locale;
        int result;
    };
    // For "0411" the search is for "11", which is in "0411,0412" and also in a bare "11", but not
    // in "0412". The locale "1" is too short to have two last characters and gives 0, although a
    // "1" does occur in the list.
    const Case cases[] = {
        {"0411,0412", "0411", 1}, {"0412", "0411", 0}, {"0412", "0412", 1},
        {"", "0411", 0},          {"11", "0411", 1},   {"0411", "1", 0},
    };
    for (const Case& c : cases) {
        SetVif("AvoidClip", "Lcid", c.lcids);
        // The number passed is 8 for every row while the locales are four characters or one, so
        // the last two characters must be counted from the end of the text and not from that
        // number.
        EXPECT_EQ(model_->IsAvoidClipLocale(c.locale, 8), c.result) << c.lcids << " " << c.locale;
    }
}

TEST_F(DriverFilesTest, OnlyAMeasureOfOneIsInch) {
    struct Case {
        const char* measure;  // null: no key
        int metric;
    };
    // "10" starts with a 1 and is still metric, so the whole value counts and not its first
    // character. A missing key is metric too.
    const Case cases[] = {{nullptr, 1}, {"0", 1}, {"2", 1}, {"1", 0}, {"10", 1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(platform::WriteProfileString("intl", "iMeasure", c.measure, kWinIni));
        EXPECT_EQ(model_->IsMetricLocale(), c.metric) << (c.measure ? c.measure : "none");
    }
}

TEST_F(DriverFilesTest, ResourceLanguageComesFromTheDllVersion) {
    // Cleared first, so that the 1033 below must have been set by the call under test and cannot
    // be a value from construction.
    model_->SetResourceLanguage(0);
    model_->SetLanguageFromResourceDll();
    EXPECT_EQ(model_->GetResourceLanguage(), 1033);

    sim::ModuleImage image;
    image.versionLanguage = 1041;
    // The same model gives the new language after another call, so the version is looked up each
    // time. Registering the module alone does not change the language; SetLanguageFromResourceDll
    // has to run again.
    sim::RegisterModule("C:\\WINDOWS\\system32\\MVSAMPRC.DLL", image);
    model_->SetLanguageFromResourceDll();
    EXPECT_EQ(model_->GetResourceLanguage(), 1041);

    // This model has no resource DLL path to look up, as the first test shows, and ends with 1033.
    CSettingsModel& unknown = MakeModel("Nobody's printer", "No Such Model");
    unknown.SetLanguageFromResourceDll();
    EXPECT_EQ(unknown.GetResourceLanguage(), 1033);
}

}  // namespace
