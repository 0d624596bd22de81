/*
 * Installs the sample into the simulated platform afresh for each test and looks at the result
 * through the platform layer. One test follows the lookup library to files in the System
 * directory, one reads strings and bitmaps from the resource DLL, and one opens the print queues.
 * The fixture expects no open handle after a test, so lookups, modules and printers are kept in
 * objects that close them on leaving scope.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/lookup.h"
#include "platform/modules.h"
#include "platform/simulated/simulation.h"
#include "platform/spooler.h"
#include "sample/models/sample_models.h"
#include "sample/simulated/install_simulated.h"

namespace {

namespace sim = platform::sim;

class InstallIntoSimulation : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears whatever an earlier test left in the simulation before the sample goes in.
        sim::Reset();
        sample::InstallIntoSimulation();
    }
    void TearDown() override {
        // The check must come before Reset, while the simulation still shows what the test left
        // open.
        EXPECT_TRUE(sim::OpenHandles().empty());
        sim::Reset();
    }
};

// Closes the lookup on every way out of a scope, including the early return of a failed ASSERT. A
// handle of 0 means that nothing was opened.
struct LookupHandle {
    platform::lookup::Handle handle = 0;
    ~LookupHandle() {
        if (handle != 0) platform::lookup::Close(handle);
    }
};

// What the library needs of an installed model: its files named through the lookup library
// for the printer and found in the System directory.
TEST_F(InstallIntoSimulation, LookupNamesFilesThatExist) {
    const std::string system = "C:\\WINDOWS\\system32\\";
    for (const auto& model : sample::SampleModels()) {
        SCOPED_TRACE(model.modelName);
        LookupHandle lookup;
        ASSERT_EQ(platform::lookup::Open(&lookup.handle, model.printerName.c_str(),
                                         model.modelName.c_str()),
                  0);
        const char* vif = platform::lookup::Name(lookup.handle, 29);
        ASSERT_NE(vif, nullptr);
        // The lookup gives the bare name, so directory and extension are added here.
        const auto vifText = sim::FileContents(system + vif + ".VIF");
        ASSERT_TRUE(vifText.has_value());
        EXPECT_NE(vifText->find("[ExportAPI]"), std::string::npos);
        EXPECT_STREQ(platform::lookup::Name(lookup.handle, 2), "MVSAMPRC");
        // An index without a name gives a null pointer, not an empty string.
        EXPECT_EQ(platform::lookup::Name(lookup.handle, 5), nullptr);

        int count = 0;
        const char* list = platform::lookup::List(lookup.handle, 3, &count);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(count, static_cast<int>(model.systemFiles.size()));
        // The list is one block of names, each ending in its own zero byte. The loop steps over a
        // name and its terminator to reach the next one.
        const char* text = list;
        for (int i = 0; i < count; ++i) {
            const auto bytes = sim::FileContents(system + text + ".cfg");
            ASSERT_TRUE(bytes.has_value()) << text;
            const auto& expected = model.systemFiles[i].bytes;
            EXPECT_EQ(*bytes, std::string(expected.begin(), expected.end()));
            text += std::strlen(text) + 1;
        }
        // After the loop, text points just past the last terminator, so the difference is the size
        // of the whole block: 9 bytes for one name, 15 for two.
        EXPECT_EQ(text - list, count * 6 + 3);

        const platform::lookup::ValueDescriptor* values = platform::lookup::Values(lookup.handle);
        ASSERT_NE(values, nullptr);
        EXPECT_GT(values->count, 0);
    }
}

TEST_F(InstallIntoSimulation, ResourceDllHoldsStringsAndWatermarks) {
    platform::UniqueModule dll(platform::LoadModuleEx("C:\\WINDOWS\\system32\\MVSAMPRC.dll",
                                                      platform::loadflags::kAsDataFile));
    ASSERT_NE(dll.Get(), platform::kNoModule);
    char text[64] = {};
    EXPECT_GT(platform::LoadStringResource(dll.Get(), 9, text, sizeof text), 0);
    EXPECT_STREQ(text, "A4 210 x 297 mm");
    // Source names are stored at their NameId plus 1530, so 1531 is the name with NameId 1.
    EXPECT_GT(platform::LoadStringResource(dll.Get(), 1531, text, sizeof text), 0);
    EXPECT_STREQ(text, "Sheet Feeder");
    for (std::uint32_t id : {16001u, 16002u}) {
        const void* data = nullptr;
        std::size_t size = 0;
        ASSERT_TRUE(platform::FindResourceBytes(dll.Get(), 16000, id, &data, &size)) << id;
        // A bitmap file starts with a 14-byte file header and a 40-byte info header, 54 bytes in
        // all. This guards the byte reads below.
        ASSERT_GE(size, 54u);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(bytes[14], 40) << "a 40-byte info header";
        // The bit count lies 14 bytes into the info header, so at 14 + 14 = 28 in the file.
        EXPECT_EQ(bytes[28], 24) << "24 bits a pixel";
    }
}

TEST_F(InstallIntoSimulation, OneQueuePerModelAndTheDeskPrinterIsDefault) {
    std::string defaultPrinter;
    ASSERT_EQ(platform::DefaultPrinterName(&defaultPrinter), platform::kSuccess);
    EXPECT_EQ(defaultPrinter, "MV Desk 100 Office");
    for (const auto& model : sample::SampleModels()) {
        platform::UniquePrinter printer(platform::OpenPrinter(model.printerName.c_str()));
        ASSERT_NE(printer.Get(), platform::kNoPrinter) << model.printerName;
        platform::PrinterDetails details;
        ASSERT_EQ(platform::QueryPrinterDetails(printer.Get(), &details), platform::kSuccess);
        EXPECT_EQ(details.driverName, model.modelName);
        EXPECT_EQ(details.portName, "FILE:");
    }
}

}  // namespace
