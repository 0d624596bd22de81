// The driver's property sheet over an attached instance, with a driver of the test's own: OK
// applies the choice and imposes the held items on it again, Cancel and a failure change
// nothing, and a driver with a larger DEVMODE gets the room it asks for.
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "instance/object/pic.h"
#include "instance_fixture.h"
#include "model/devmode/devmode_flags.h"
#include "mvuict/devmode.h"
#include "platform/spooler.h"

namespace {

// What the test's driver does: the DEVMODE size it answers, what its sheet answers and what
// the user chooses there, and what it was asked.
struct TestDriver {
    int size = MVUICT_DEVMODE_SIZE;
    int sheetAnswer = platform::kDialogOk;
    // What the user changes in the block the sheet gives back.
    std::function<void(DriverDevMode&)> choose;
    std::vector<std::uint32_t> modes;
    DriverDevMode shown{};

    int Answer(std::uint32_t mode, void* out, const void* in) {
        modes.push_back(mode);
        if (mode == platform::docprops::kSizeQuery) return size;
        std::memcpy(&shown, in, sizeof shown);
        if (sheetAnswer != platform::kDialogOk) return sheetAnswer;
        // All the room the driver asked for is written.
        auto* bytes = static_cast<std::uint8_t*>(out);
        std::fill(bytes, bytes + size, std::uint8_t{0xEE});
        DriverDevMode chosen = shown;
        if (choose) choose(chosen);
        std::memcpy(bytes, &chosen, sizeof chosen);
        return sheetAnswer;
    }
};

// The sample's desk printer with the test's driver behind it.
class PropertySheetTest : public SampleInstanceTest {
  protected:
    void SetUp() override {
        SampleInstanceTest::SetUp();
        platform::sim::SetDocumentPropertiesHandler(
            kDeskPrinter, [this](std::uint32_t mode, void* out, const void* in) {
                return driver_.Answer(mode, out, in);
            });
        handle_ = Create();
        PicSpecifiesRecord record{};
        ASSERT_EQ(PIC_PrinterSpecifies(handle_, &record, kDeskPrinter), PIC_OK);
        before_ = Read();
    }

    DriverDevMode Read() {
        DriverDevMode devMode{};
        int size = 0;
        EXPECT_EQ(PIC_GetDevMode(handle_, &devMode, &size), PIC_OK);
        return devMode;
    }
    bool Unchanged() {
        const DriverDevMode now = Read();
        return std::memcmp(&now, &before_, sizeof now) == 0;
    }
    static void ChooseCopies(DriverDevMode& devMode, int copies) {
        devMode.dmCopies = static_cast<std::int16_t>(copies);
        devMode.dmFields |= devmode::DmFields::kCopies;
    }
    PicDataRecord Data() {
        PicDataRecord data{};
        char message[PIC_MESSAGE_CHARS];
        EXPECT_EQ(PIC_GetData(handle_, message, &data), PIC_OK);
        return data;
    }

    TestDriver driver_;
    PicHandle* handle_ = nullptr;
    DriverDevMode before_{};
};

TEST_F(PropertySheetTest, OkAppliesTheChoice) {
    driver_.choose = [](DriverDevMode& devMode) { ChooseCopies(devMode, 4); };
    int outcome = 0;
    ASSERT_EQ(PIC_PrintDialog(handle_, &outcome), PIC_OK);
    EXPECT_EQ(outcome, PIC_DIALOG_APPLIED);
    EXPECT_EQ(Read().dmCopies, 4);
    EXPECT_EQ(Data().Copies.Value, 4);
    // The driver is asked for its size first, then shows the session's block.
    EXPECT_EQ(driver_.modes, (std::vector<std::uint32_t>{platform::docprops::kSizeQuery,
                                                         platform::docprops::kPropertySheet}));
    EXPECT_EQ(std::memcmp(&driver_.shown, &before_, sizeof before_), 0);
}

TEST_F(PropertySheetTest, CancelAndFailureChangeNothing) {
    struct Row {
        const char* what;
        int size;
        int sheetAnswer;
        int result;
    };
    for (const Row& row : {Row{"cancel", MVUICT_DEVMODE_SIZE, platform::kDialogCancel, PIC_OK},
                           Row{"sheet fails", MVUICT_DEVMODE_SIZE, -1, PIC_E_SYSTEM},
                           Row{"another answer", MVUICT_DEVMODE_SIZE, 3, PIC_E_SYSTEM},
                           Row{"size query fails", -1, platform::kDialogOk, PIC_E_SYSTEM}}) {
        driver_.size = row.size;
        driver_.sheetAnswer = row.sheetAnswer;
        driver_.choose = [](DriverDevMode& devMode) { ChooseCopies(devMode, 4); };
        int outcome = 0;
        EXPECT_EQ(PIC_PrintDialog(handle_, &outcome), row.result) << row.what;
        EXPECT_EQ(outcome, PIC_DIALOG_NOT_APPLIED) << row.what;
        EXPECT_TRUE(Unchanged()) << row.what;
    }

    // A driver without a property sheet at all.
    platform::sim::SetDocumentPropertiesHandler(kDeskPrinter, {});
    int outcome = 0;
    EXPECT_EQ(PIC_PrintDialog(handle_, &outcome), PIC_E_SYSTEM);
    EXPECT_EQ(outcome, PIC_DIALOG_NOT_APPLIED);
    EXPECT_TRUE(Unchanged());
}

TEST_F(PropertySheetTest, ADriverWithALargerDevModeGetsTheRoomItAsksFor) {
    // The driver writes all the bytes it asked for; only its block of the session's size is
    // taken over.
    driver_.size = MVUICT_DEVMODE_SIZE + 300;
    driver_.choose = [](DriverDevMode& devMode) { ChooseCopies(devMode, 6); };
    int outcome = 0;
    ASSERT_EQ(PIC_PrintDialog(handle_, &outcome), PIC_OK);
    EXPECT_EQ(outcome, PIC_DIALOG_APPLIED);
    EXPECT_EQ(Read().dmCopies, 6);
}

TEST_F(PropertySheetTest, ABlockOfAnotherSizeIsRefused) {
    struct Row {
        const char* what;
        std::uint16_t driverExtra;
    };
    driver_.size = MVUICT_DEVMODE_SIZE + 300;
    for (const Row& row : {Row{"larger, within the room", MVUICT_DEVMODE_PRIVATE_SIZE + 200},
                           Row{"beyond the room", 4000}}) {
        driver_.choose = [&row](DriverDevMode& devMode) {
            ChooseCopies(devMode, 6);
            devMode.dmDriverExtra = row.driverExtra;
        };
        int outcome = 0;
        EXPECT_EQ(PIC_PrintDialog(handle_, &outcome), PIC_E_SYSTEM) << row.what;
        EXPECT_EQ(outcome, PIC_DIALOG_NOT_APPLIED) << row.what;
        EXPECT_TRUE(Unchanged()) << row.what;
    }
}

TEST_F(PropertySheetTest, AHeldItemIsImposedAgainOnTheChoice) {
    PicDataRecord request{};
    request.Copies.Value = 2;
    request.Copies.SetFlag = 1;
    request.Copies.HoldFlag = 1;
    char message[PIC_MESSAGE_CHARS];
    ASSERT_EQ(PIC_SetData(handle_, message, &request), PIC_OK);

    driver_.choose = [](DriverDevMode& devMode) {
        ChooseCopies(devMode, 7);
        devMode.dmOrientation = 2;
        devMode.dmFields |= devmode::DmFields::kOrientation;
    };
    int outcome = 0;
    ASSERT_EQ(PIC_PrintDialog(handle_, &outcome), PIC_OK);
    EXPECT_EQ(outcome, PIC_DIALOG_APPLIED);
    const PicDataRecord data = Data();
    EXPECT_EQ(data.Copies.Value, 2);
    EXPECT_EQ(data.Copies.Status, PIC_STATUS_UNCHANGED);
    EXPECT_EQ(Read().dmCopies, 2);
    EXPECT_EQ(data.Orientation.Value, PIC_ORIENTATION_LANDSCAPE);
}

TEST_F(PropertySheetTest, AHeldItemThatCannotBeImposedAgainKeepsTheChoiceAndIsMarked) {
    // Legal is a paper of the sheet feeder and the manual feed, not of the borderless feeder.
    constexpr int kLegal = 5;
    constexpr int kBorderlessFeeder = 270;
    PicDataRecord request{};
    for (int id = 1; id <= PIC_ITEM_COUNT; ++id)
        pic::ItemSlot(id, request).Value = PIC_VALUE_NONE;
    request.PaperSize.Value = kLegal;
    request.PaperSize.SetFlag = 1;
    request.PaperSize.HoldFlag = 1;
    char message[PIC_MESSAGE_CHARS];
    ASSERT_EQ(PIC_SetData(handle_, message, &request), PIC_OK);
    ASSERT_EQ(Read().dmPaperSize, kLegal);

    driver_.choose = [](DriverDevMode& devMode) {
        devMode.dmDefaultSource = kBorderlessFeeder;
        devMode.dmFields |= devmode::DmFields::kDefaultSource;
    };
    int outcome = 0;
    ASSERT_EQ(PIC_PrintDialog(handle_, &outcome), PIC_OK);
    EXPECT_EQ(outcome, PIC_DIALOG_APPLIED);
    const DriverDevMode chosen = Read();
    EXPECT_EQ(chosen.dmDefaultSource, kBorderlessFeeder);
    EXPECT_NE(chosen.dmPaperSize, kLegal);
    const PicDataRecord data = Data();
    EXPECT_EQ(data.PaperSource.Value, kBorderlessFeeder);
    EXPECT_EQ(data.PaperSize.Value, kLegal);
    EXPECT_EQ(data.PaperSize.HoldFlag, 1);
    EXPECT_EQ(data.PaperSize.Status, PIC_STATUS_FAILED);
}

TEST_F(PropertySheetTest, CancelLeavesTheItemValues) {
    const PicDataRecord before = Data();
    driver_.sheetAnswer = platform::kDialogCancel;
    int outcome = 0;
    ASSERT_EQ(PIC_PrintDialog(handle_, &outcome), PIC_OK);
    EXPECT_EQ(outcome, PIC_DIALOG_NOT_APPLIED);
    const PicDataRecord after = Data();
    EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0);
}

}  // namespace
