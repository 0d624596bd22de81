// The instance exports as a settings tool uses them on the sample driver's printers: attach to
// a named printer and to the default one through the spooler, read and hand back the DEVMODE,
// ask for the extension DLL and the printing information, and try the driver's property sheet,
// which the sample driver cannot show.

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstring>
#include <string>

#include "mvuict/devmode.h"
#include "mvuict/pic.h"
#include "mvuict/picpreset.h"
#include "sample_setup.h"

namespace {

// A queue name is what a test attaches with; the model name is what then comes back in the private
// part of the DEVMODE.
constexpr char kDeskQueue[] = "MV Desk 100 Office";  // the default printer
constexpr char kDeskModel[] = "MV Desk 100";
constexpr char kLargeQueue[] = "MV Large 9000 Plotter";
constexpr char kLargeModel[] = "MV Large 9000";
constexpr int kAllFeatures = 1400;  // extended colour, the feature-4 value, the extension

// Compares the last tail.size() characters, so a test can check the end of a path without knowing
// the Windows directory or its letter case.
bool EndsWithNoCase(const std::string& text, const std::string& tail) {
    // Without this check the unsigned subtraction below would wrap for a text shorter than the
    // tail.
    if (text.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        // std::tolower takes the values of an unsigned char, so a negative char must be converted
        // first.
        const auto a = static_cast<unsigned char>(text[text.size() - tail.size() + i]);
        const auto b = static_cast<unsigned char>(tail[i]);
        if (std::tolower(a) != std::tolower(b)) return false;
    }
    return true;
}

// Each test starts with an instance that exists but is attached to no printer; the test attaches
// it with PIC_PrinterSpecifies.
class InstanceExports : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareSampleDriver();
        ASSERT_EQ(PIC_CreateInstance(&handle_, kAllFeatures), PIC_OK);
    }
    // Runs even when an assertion in SetUp has failed; handle_ starts as zeros, so the call then
    // still gets a defined value.
    void TearDown() override { PIC_DisposeInstance(&handle_); }

    // Asks for the size with a null buffer first, then has the DEVMODE filled in. The handle must
    // be attached. The checks are EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    DriverDevMode ReadDevMode() {
        DriverDevMode devMode{};
        int size = 0;
        EXPECT_EQ(PIC_GetDevMode(&handle_, nullptr, &size), PIC_OK);
        EXPECT_EQ(size, MVUICT_DEVMODE_SIZE);
        EXPECT_EQ(PIC_GetDevMode(&handle_, &devMode, &size), PIC_OK);
        return devMode;
    }

    PicHandle handle_{};
};

TEST_F(InstanceExports, AttachesToANamedPrinter) {
    PicSpecifiesRecord record;
    // The filling makes a field that the call leaves unwritten fail the checks below.
    std::memset(&record, 0xAB, sizeof record);
    ASSERT_EQ(PIC_PrinterSpecifies(&handle_, &record, kDeskQueue), PIC_OK);
    EXPECT_EQ(record.Fixed0, PIC_SPECIFIES_FIXED0);
    EXPECT_EQ(record.HeaderByteCode, 1);
    EXPECT_EQ(record.RecordVersion, PIC_SPECIFIES_RECORD_VERSION);
    EXPECT_EQ(record.Fixed20, PIC_SPECIFIES_FIXED20);
    // Only these two flags are compared, and both must be set; the other bits are masked out.
    EXPECT_EQ(record.Flags & (PIC_SPECIFIES_EXTENDED_COLOR | PIC_SPECIFIES_EXTENSION),
              PIC_SPECIFIES_EXTENDED_COLOR | PIC_SPECIFIES_EXTENSION);

    const DriverDevMode devMode = ReadDevMode();
    EXPECT_EQ(devMode.dmSize, MVUICT_DEVMODE_PUBLIC_SIZE);
    EXPECT_EQ(devMode.dmDriverExtra, MVUICT_DEVMODE_PRIVATE_SIZE);
    EXPECT_STREQ(devMode.Private.ModelName, kDeskModel);

    // The large plotter's configuration has the other header byte code.
    ASSERT_EQ(PIC_PrinterSpecifies(&handle_, &record, kLargeQueue), PIC_OK);
    EXPECT_EQ(record.HeaderByteCode, 2);
    // The same handle now reads the plotter's DEVMODE, so a second attachment replaces the first.
    EXPECT_STREQ(ReadDevMode().Private.ModelName, kLargeModel);
}

TEST_F(InstanceExports, AttachesToTheDefaultPrinter) {
    PicSpecifiesRecord record{};
    // An empty name and a null name both choose the default printer, which is the desk.
    ASSERT_EQ(PIC_PrinterSpecifies(&handle_, &record, ""), PIC_OK);
    EXPECT_STREQ(ReadDevMode().Private.ModelName, kDeskModel);
    ASSERT_EQ(PIC_PrinterSpecifies(&handle_, &record, nullptr), PIC_OK);
    EXPECT_STREQ(ReadDevMode().Private.ModelName, kDeskModel);

    PicHandle preset{};
    ASSERT_EQ(PICPreset_CreateInstance(&preset, kAllFeatures), PIC_OK);
    EXPECT_EQ(PICPreset_PrinterSpecifies(&preset, &record, ""), PIC_OK);
    // A handle made by the preset export is given back through the same call as one made by
    // PIC_CreateInstance.
    PIC_DisposeInstance(&preset);
}

TEST_F(InstanceExports, APrinterThatDoesNotExistIsNotAttached) {
    PicSpecifiesRecord record{};
    EXPECT_EQ(PIC_PrinterSpecifies(&handle_, &record, "MV No Such Printer"), PIC_E_SYSTEM);
    int size = 0;
    // The failed call leaves the instance unattached, so even asking for the size is refused.
    EXPECT_EQ(PIC_GetDevMode(&handle_, nullptr, &size), PIC_E_NOT_ATTACHED);
}

TEST_F(InstanceExports, TheDevModeGoesBackAndForth) {
    PicSpecifiesRecord record{};
    ASSERT_EQ(PIC_PrinterSpecifies(&handle_, &record, kDeskQueue), PIC_OK);
    const DriverDevMode devMode = ReadDevMode();
    EXPECT_EQ(PIC_SetDevMode(&handle_, &devMode), PIC_OK);
    EXPECT_EQ(PIC_SetToDriver(&handle_), PIC_OK);
    const DriverDevMode back = ReadDevMode();
    // Handing back an unchanged DEVMODE and passing it to the driver must not alter a single byte.
    EXPECT_EQ(std::memcmp(&back, &devMode, sizeof back), 0);

    DriverDevMode other = devMode;
    // Any size but MVUICT_DEVMODE_PRIVATE_SIZE would not describe this driver's private part; with
    // 100 the DEVMODE is refused.
    other.dmDriverExtra = 100;
    EXPECT_EQ(PIC_SetDevMode(&handle_, &other), PIC_E_SYSTEM);
}

TEST_F(InstanceExports, TheCallbackNamesTheExtensionDll) {
    PicSpecifiesRecord record{};
    ASSERT_EQ(PIC_PrinterSpecifies(&handle_, &record, kDeskQueue), PIC_OK);
    PicCallbackRecord* callback = nullptr;  // copied out: natively the field is unaligned
    std::memcpy(&callback,
                reinterpret_cast<const char*>(&record) + offsetof(PicSpecifiesRecord, Callback),
                sizeof callback);
    ASSERT_NE(callback, nullptr);
    PicExtensionPath* path = nullptr;
    // The callback takes the context from its own record and answers by setting path to a record
    // the test only reads.
    ASSERT_EQ(callback->Function(&path, callback->Context, PIC_EXTENSION_INTERFACE,
                                 PIC_EXTENSION_VERSION),
              PIC_OK);
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(EndsWithNoCase(path->Path, "\\system32\\MVD1EXT.dll")) << path->Path;
    EXPECT_EQ(path->Present, 1);
    // Another interface and version pair is refused as a bad argument.
    EXPECT_EQ(callback->Function(&path, callback->Context, 2, 1), PIC_E_BAD_ARGUMENT);
}

TEST_F(InstanceExports, ThePrintingInformationNamesTheModelAndTheDriver) {
    PicSpecifiesRecord record{};
    ASSERT_EQ(PIC_PrinterSpecifies(&handle_, &record, kDeskQueue), PIC_OK);
    PicPrintingInfo info;
    std::memset(&info, 0xAB, sizeof info);
    ASSERT_EQ(PIC_GetPrintingInfo(&handle_, &info), PIC_OK);
    EXPECT_EQ(info.Orientation, PIC_ORIENTATION_PORTRAIT);
    EXPECT_STREQ(info.ModelName, kDeskModel);
    // The desk's ink key 21 22 23 24, all four bytes counted.
    EXPECT_STREQ(info.DriverId, "0x24232221");
    EXPECT_GT(info.LogicalResolution[0], 0);
    EXPECT_GT(info.LogicalPageSize[0], 0);
    // The buffer was filled with 0xAB, so zeros here show that the call cleared the reserved bytes
    // itself. ASSERT stops at the first wrong byte instead of reporting each one.
    for (std::uint8_t byte : info.Reserved848)
        ASSERT_EQ(byte, 0);
}

// Without a display, the spooler has no sheet to show: the sample driver adds no page, and
// the call fails before the user could choose.
TEST_F(InstanceExports, ThePropertySheetCannotBeShownWithoutADisplay) {
    PicSpecifiesRecord record{};
    ASSERT_EQ(PIC_PrinterSpecifies(&handle_, &record, kDeskQueue), PIC_OK);
    const DriverDevMode before = ReadDevMode();
    int outcome = 0;
    EXPECT_EQ(PIC_PrintDialog(&handle_, &outcome), PIC_E_SYSTEM);
    EXPECT_EQ(outcome, PIC_DIALOG_NOT_APPLIED);
    const DriverDevMode after = ReadDevMode();
    // A sheet that could not be shown leaves the instance's DEVMODE as it was, byte for byte.
    EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0);
}

}  // namespace
