// The sample driver as scripts/win32/prefix installs it into the Windows installation of the
// tests, seen through the platform layer: the lookup library and the resource DLL from the
// System directory, a queue per model with the driver's default DEVMODE, the default printer.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/lookup.h"
#include "platform/modules.h"
#include "platform/spooler.h"
#include "sample/models/sample_models.h"

namespace {

// Indices into the lookup library's data. The first two select single names through Name, while
// kCfgList selects a list through List.
constexpr int kVifName = 29;
constexpr int kResourceDllName = 2;
constexpr int kCfgList = 3;
constexpr std::uint32_t kBitmapType = 16000;
constexpr std::uint32_t kFirstBitmap = 16001;

#pragma pack(push, 1)
// The fields of the 912-byte driver DEVMODE that the sample driver fills.
struct DriverDevMode {
    char dmDeviceName[32];
    std::uint16_t dmSpecVersion;
    std::uint16_t dmDriverVersion;
    std::uint16_t dmSize;
    std::uint16_t dmDriverExtra;
    std::uint32_t dmFields;
    std::int16_t dmOrientation;
    std::int16_t dmPaperSize;
    // Fills bytes 48 to 147, so that the driver's own fields begin at 148, which is also the
    // dmSize checked below.
    std::uint8_t publicRest[148 - 48];
    std::uint16_t startMarker;
    std::uint16_t resourceLanguage;
    char modelName[32];
    // The named fields before this end at byte 184, and 912 - 184 - 2 = 726 bytes of filler put
    // endMarker in the last two bytes, at 910.
    std::uint8_t privateRest[912 - 184 - 2];
    std::uint16_t endMarker;
};
#pragma pack(pop)
// The struct is compared field by field with what the driver wrote, so a shifted field would read
// the wrong bytes. These checks stop the build if the packing or a filler size changes.
static_assert(sizeof(DriverDevMode) == 912);
static_assert(offsetof(DriverDevMode, dmPaperSize) == 46);
static_assert(offsetof(DriverDevMode, startMarker) == 148);
static_assert(offsetof(DriverDevMode, modelName) == 152);

// Returns the directory with a trailing backslash, ready for a file name to be appended. It uses
// EXPECT because ASSERT cannot be used in a function that returns a value.
std::string SystemDirectory() {
    char buffer[260] = {};
    std::uint32_t length = platform::SystemDirectory(buffer, sizeof buffer);
    EXPECT_GT(length, 0u);
    return std::string(buffer, length) + "\\";
}

// Opens in binary mode so that line ends and bitmap bytes arrive unchanged; the bitmap is later
// compared byte for byte. A file that does not open is reported and gives an empty string.
std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Opens a lookup for a model and closes it at the end of the scope. A constructor cannot return a
// code, so the outcome stays in result for the test to assert.
struct OpenLookup {
    explicit OpenLookup(const sample::PrinterModel& model) {
        result =
            platform::lookup::Open(&handle, model.printerName.c_str(), model.modelName.c_str());
    }
    ~OpenLookup() {
        if (handle != 0) platform::lookup::Close(handle);
    }
    int result = -1;
    platform::lookup::Handle handle = 0;
};

TEST(SampleInstallTest, LookupNamesTheFilesInstalledForEachModel) {
    const std::string system = SystemDirectory();
    for (const sample::PrinterModel& model : sample::SampleModels()) {
        SCOPED_TRACE(model.modelName);
        OpenLookup lookup(model);
        ASSERT_EQ(lookup.result, 0);
        ASSERT_NE(lookup.handle, 0u);

        const char* vif = platform::lookup::Name(lookup.handle, kVifName);
        ASSERT_NE(vif, nullptr);
        EXPECT_TRUE(platform::FindsEntry((system + vif + ".VIF").c_str())) << vif;
        const char* resources = platform::lookup::Name(lookup.handle, kResourceDllName);
        ASSERT_NE(resources, nullptr);
        EXPECT_TRUE(platform::FindsEntry((system + resources + ".dll").c_str())) << resources;

        // Every configuration name is one of the model's generated files, and each of those
        // lies in the System directory.
        std::set<std::string> generated;
        for (const sample::DriverFile& file : model.systemFiles) {
            generated.insert(file.name);
            EXPECT_TRUE(platform::FindsEntry((system + file.name).c_str())) << file.name;
        }
        int count = 0;
        const char* names = platform::lookup::List(lookup.handle, kCfgList, &count);
        ASSERT_NE(names, nullptr);
        ASSERT_GT(count, 0);
        std::set<std::string> listed;
        // Moves past each name and its terminating zero to the next name in the block.
        for (int i = 0; i < count; ++i, names += std::strlen(names) + 1) {
            listed.insert(std::string(names) + ".cfg");
        }
        // Comparing sets in full catches both a listed name with no generated file and a generated
        // file that is not listed. Order plays no part.
        EXPECT_EQ(listed, generated);
    }
}

// Two lookups of the same model are open together, and closing one must leave the other and its
// strings untouched.
TEST(SampleInstallTest, LookupHandlesStandApart) {
    const sample::PrinterModel model = sample::SampleModels().front();
    platform::lookup::Handle first = 0;
    platform::lookup::Handle second = 0;
    // Opening succeeds with a printer name that belongs to no model, whereas the unknown model
    // name further down is refused.
    ASSERT_EQ(platform::lookup::Open(&first, "any printer", model.modelName.c_str()), 0);
    ASSERT_EQ(platform::lookup::Open(&second, model.printerName.c_str(), model.modelName.c_str()),
              0);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, first);
    const char* name = platform::lookup::Name(first, kVifName);
    ASSERT_NE(name, nullptr);
    // Keeps the text itself, so that it can be compared after the other lookup has closed.
    const std::string copy = name;
    platform::lookup::Close(second);
    EXPECT_EQ(platform::lookup::Name(second, kVifName), nullptr);
    // Both sides are char pointers, so this compares addresses: the name must still be in the same
    // place. The next line compares the text found there.
    EXPECT_EQ(platform::lookup::Name(first, kVifName), name);
    EXPECT_EQ(copy, name);
    platform::lookup::Close(first);

    platform::lookup::Handle unknown = 0;
    EXPECT_NE(platform::lookup::Open(&unknown, model.printerName.c_str(), "No Such Model"), 0);
    // A refused open leaves the handle at 0, the value that the destructor of OpenLookup takes as
    // nothing to close.
    EXPECT_EQ(unknown, 0u);
    EXPECT_EQ(platform::lookup::Name(0, kVifName), nullptr);
    EXPECT_EQ(platform::lookup::Values(0), nullptr);
}

// The first string of the script and its first bitmap, as the resource DLL gives them.
TEST(SampleInstallTest, ResourceDllServesTheScriptsStringsAndBitmaps) {
    const std::string script = ReadText(MVUICT_SAMPLE_DATA_DIR "/strings.rc");
    std::smatch string;
    // Matches the first entry of the form number, comma, quoted text at the end of a line. Texts
    // with a backslash or an inner quote are passed over, so the match needs no unescaping before
    // the comparison.
    ASSERT_TRUE(
        std::regex_search(script, string, std::regex(R"re((\d+),\s*"([^"\\]*)"\s*\r?\n)re")));
    std::smatch bitmap;
    // Looks for the line with the bitmap's id, its type 16000 and a quoted file name, and captures
    // the file name.
    ASSERT_TRUE(std::regex_search(
        script, bitmap, std::regex(std::to_string(kFirstBitmap) + R"re(\s+16000\s+"([^"]+)")re")));
    const std::string bitmapFile = ReadText(MVUICT_SAMPLE_DATA_DIR "/" + bitmap[1].str());

    platform::UniqueModule module(platform::LoadModuleEx(
        (SystemDirectory() + "MVSAMPRC.DLL").c_str(), platform::loadflags::kAsDataFile));
    ASSERT_TRUE(module);
    char text[256] = {};
    EXPECT_GT(
        platform::LoadStringResource(module.Get(), std::stoul(string[1].str()), text, sizeof text),
        0);
    EXPECT_EQ(std::string(text), string[2].str());

    const void* data = nullptr;
    std::size_t size = 0;
    ASSERT_TRUE(platform::FindResourceBytes(module.Get(), kBitmapType, kFirstBitmap, &data, &size));
    // The resource must equal the whole file, the 14-byte file header included.
    EXPECT_EQ(std::string(static_cast<const char*>(data), size), bitmapFile);
}

TEST(SampleInstallTest, EachModelHasAQueueWithItsDriversDefaults) {
    for (const sample::PrinterModel& model : sample::SampleModels()) {
        SCOPED_TRACE(model.printerName);
        platform::UniquePrinter printer(platform::OpenPrinter(model.printerName.c_str()));
        ASSERT_TRUE(printer);
        platform::PrinterDetails details;
        ASSERT_EQ(platform::QueryPrinterDetails(printer.Get(), &details), platform::kSuccess);
        EXPECT_EQ(details.driverName, model.modelName);
        EXPECT_EQ(details.portName, "FILE:");

        const char* name = model.printerName.c_str();
        // Without an output buffer and with mode 0, the call returns the size the driver needs,
        // which must be the full 912 bytes before the struct is handed over as a buffer.
        ASSERT_EQ(platform::DocumentProperties(nullptr, printer.Get(), name, nullptr, nullptr, 0),
                  static_cast<int>(sizeof(DriverDevMode)));
        DriverDevMode devMode{};
        ASSERT_GT(platform::DocumentProperties(nullptr, printer.Get(), name, &devMode, nullptr,
                                               platform::docprops::kOutBuffer),
                  0);
        // The field holds 32 bytes, so a longer printer name is cut to 31 characters and a
        // terminator.
        EXPECT_EQ(std::string(devMode.dmDeviceName), model.printerName.substr(0, 31));
        EXPECT_EQ(devMode.dmSpecVersion, 0x0401);
        EXPECT_EQ(devMode.dmSize, 148);
        // The public and the driver's own part add up to the whole: 148 + 764 = 912.
        EXPECT_EQ(devMode.dmDriverExtra, 764);
        // In a Windows DEVMODE, orientation 1 is portrait and paper size 9 on the next line is A4.
        EXPECT_EQ(devMode.dmOrientation, 1);
        EXPECT_EQ(devMode.dmPaperSize, 9);
        EXPECT_EQ(devMode.startMarker, 0x1000);
        // The same value at both ends shows that the driver filled the private part through to its
        // last two bytes.
        EXPECT_EQ(devMode.endMarker, 0x1000);
        EXPECT_EQ(std::string(devMode.modelName), model.modelName);
    }
}

TEST(SampleInstallTest, TheDeskPrinterIsTheDefault) {
    std::string name;
    ASSERT_EQ(platform::DefaultPrinterName(&name), platform::kSuccess);
    EXPECT_EQ(name, sample::SampleModels().front().printerName);
}

}  // namespace
