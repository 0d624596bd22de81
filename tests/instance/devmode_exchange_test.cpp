// The DEVMODE exchange of an attached instance: the size query and the copy, the replacement by
// a caller's block and its refusals, and the settings run through the driver's rules again.
#include <cstring>
#include <vector>

#include "instance/exports/entry_frames.h"
#include "instance/object/pic.h"
#include "instance/session/session.h"
#include "instance_fixture.h"
#include "model/devmode/devmode_flags.h"
#include "mvuict/devmode.h"

namespace {

class DevModeExchangeTest : public InstanceModelTest {
  protected:
    void SetUp() override {
        InstanceModelTest::SetUp();
        Start(SmallModel());
        handle_ = Create();
        PicSpecifiesRecord record{};
        ASSERT_EQ(PIC_PrinterSpecifies(handle_, &record, kPrinter), PIC_OK);
    }

    DriverDevMode Read() {
        DriverDevMode devMode{};
        int size = 0;
        EXPECT_EQ(PIC_GetDevMode(handle_, &devMode, &size), PIC_OK);
        EXPECT_EQ(size, MVUICT_DEVMODE_SIZE);
        return devMode;
    }
    static bool Same(const DriverDevMode& a, const DriverDevMode& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    PicHandle* handle_ = nullptr;
};

TEST_F(DevModeExchangeTest, TheSizeQueryAndTheCopyGiveTheSessionsBlock) {
    int size = -1;
    ASSERT_EQ(PIC_GetDevMode(handle_, nullptr, &size), PIC_OK);
    EXPECT_EQ(size, MVUICT_DEVMODE_SIZE);

    // Exactly the block's bytes are written, whatever room the buffer has.
    std::vector<std::uint8_t> buffer(MVUICT_DEVMODE_SIZE + 88, 0xCD);
    size = -1;
    ASSERT_EQ(PIC_GetDevMode(handle_, buffer.data(), &size), PIC_OK);
    EXPECT_EQ(size, MVUICT_DEVMODE_SIZE);
    DriverDevMode devMode;
    std::memcpy(&devMode, buffer.data(), sizeof devMode);
    EXPECT_EQ(devMode.dmSize, MVUICT_DEVMODE_PUBLIC_SIZE);
    EXPECT_EQ(devMode.dmDriverExtra, MVUICT_DEVMODE_PRIVATE_SIZE);
    EXPECT_STREQ(devMode.Private.ModelName, kModel);
    for (std::size_t i = MVUICT_DEVMODE_SIZE; i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], 0xCD) << i;

    // The instance's own copy is the same block; a copy that is not empty stays as it is.
    CPic& instance = *pic::InstanceOf(handle_);
    DevModeCopy copy;
    ASSERT_EQ(instance.CopySessionDevMode(copy), PIC_OK);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(Same(*copy, devMode));
    const DriverDevMode* held = copy.get();
    EXPECT_EQ(instance.CopySessionDevMode(copy), PIC_E_BAD_ARGUMENT);
    EXPECT_EQ(copy.get(), held);
}

TEST_F(DevModeExchangeTest, TheBlockJustReadReplacesTheSettingsAsTheyWere) {
    const DriverDevMode before = Read();
    ASSERT_EQ(PIC_SetDevMode(handle_, &before), PIC_OK);
    EXPECT_TRUE(Same(Read(), before));
}

TEST_F(DevModeExchangeTest, AChangedBlockReplacesTheSettings) {
    DriverDevMode changed = Read();
    changed.dmCopies = 3;
    changed.dmFields |= devmode::DmFields::kCopies;
    ASSERT_EQ(PIC_SetDevMode(handle_, &changed), PIC_OK);
    EXPECT_EQ(Read().dmCopies, 3);
}

TEST_F(DevModeExchangeTest, ABlockOfAnotherPrinterOrDriverIsRefusedAndChangesNothing) {
    const DriverDevMode before = Read();
    struct Row {
        const char* what;
        void (*change)(DriverDevMode&);
    };
    const Row rows[] = {
        {"driver version", [](DriverDevMode& d) { ++d.dmDriverVersion; }},
        {"driver extra", [](DriverDevMode& d) { d.dmDriverExtra = 700; }},
        {"device name", [](DriverDevMode& d) { std::memcpy(d.dmDeviceName, "PRN2", 5); }},
    };
    for (const Row& row : rows) {
        DriverDevMode other = before;
        other.dmCopies = 5;
        row.change(other);
        EXPECT_EQ(PIC_SetDevMode(handle_, &other), PIC_E_SYSTEM) << row.what;
        EXPECT_TRUE(Same(Read(), before)) << row.what;
    }

    // Names are compared up to their end.
    DriverDevMode same = before;
    const std::size_t end = strnlen(same.dmDeviceName, sizeof same.dmDeviceName - 1);
    std::memset(same.dmDeviceName + end + 1, 'z', sizeof same.dmDeviceName - end - 1);
    EXPECT_EQ(PIC_SetDevMode(handle_, &same), PIC_OK);
}

TEST_F(DevModeExchangeTest, SetToDriverRunsTheSettingsThroughTheRulesAgain) {
    const DriverDevMode before = Read();
    ASSERT_EQ(PIC_SetToDriver(handle_), PIC_OK);
    // The settings went through the rules when the session opened: nothing is left to change.
    EXPECT_TRUE(Same(Read(), before));
}

// The desk printer, whose quality list lets item 10 be verified.
class DeskDevModeExchangeTest : public SampleInstanceTest {
  protected:
    void SetUp() override {
        SampleInstanceTest::SetUp();
        handle_ = Create(100);
        PicSpecifiesRecord record{};
        ASSERT_EQ(PIC_PrinterSpecifies(handle_, &record, kDeskPrinter), PIC_OK);
    }

    DriverDevMode Read() {
        DriverDevMode devMode{};
        int size = 0;
        EXPECT_EQ(PIC_GetDevMode(handle_, &devMode, &size), PIC_OK);
        return devMode;
    }
    PicDataRecord Data() {
        PicDataRecord data{};
        char message[PIC_MESSAGE_CHARS];
        EXPECT_EQ(PIC_GetData(handle_, message, &data), PIC_OK);
        return data;
    }
    // Sets one item, held or not.
    int Set(int id, int value, int hold) {
        PicDataRecord request = Data();
        for (int item = 1; item <= PIC_ITEM_COUNT; ++item)
            pic::ItemSlot(item, request).SetFlag = 0;
        PicDataItem& slot = pic::ItemSlot(id, request);
        slot.Value = value;
        slot.SetFlag = 1;
        slot.HoldFlag = hold;
        char message[PIC_MESSAGE_CHARS];
        return PIC_SetData(handle_, message, &request);
    }

    PicHandle* handle_ = nullptr;
};

TEST_F(DeskDevModeExchangeTest, TheBlockJustReadLeavesEveryItemButTheQuality) {
    ASSERT_EQ(Set(PIC_ITEM_PAPER_SIZE, 11, 0), PIC_OK);
    ASSERT_EQ(Set(PIC_ITEM_COPIES, 3, 1), PIC_OK);
    // A refresh of the same settings marks every item unchanged and keeps the quality.
    ASSERT_EQ(PIC_SetToDriver(handle_), PIC_OK);
    const PicDataRecord before = Data();
    ASSERT_NE(before.Quality.Value, PIC_VALUE_NONE);

    const DriverDevMode devMode = Read();
    ASSERT_EQ(PIC_SetDevMode(handle_, &devMode), PIC_OK);
    PicDataRecord after = Data();
    // The quality is known again only once the driver's rules have run over a request.
    EXPECT_EQ(after.Quality.Value, PIC_VALUE_NONE);
    after.Quality.Value = before.Quality.Value;
    EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0);
}

TEST_F(DeskDevModeExchangeTest, SetToDriverBringsTheValuesInStepAndHeldItemsKeepTheirs) {
    ASSERT_EQ(Set(PIC_ITEM_COPIES, 2, 1), PIC_OK);
    // The settings change behind the instance's record.
    DriverDevMode changed = Read();
    changed.dmCopies = 5;
    changed.dmOrientation = PIC_ORIENTATION_LANDSCAPE;
    changed.dmFields |= devmode::DmFields::kCopies | devmode::DmFields::kOrientation;
    ASSERT_EQ(pic::InstanceOf(handle_)->GetSession().SetSessionDevMode(&changed, true),
              sessionstatus::kOk);
    ASSERT_EQ(Data().Orientation.Value, PIC_ORIENTATION_PORTRAIT);

    ASSERT_EQ(PIC_SetToDriver(handle_), PIC_OK);
    const PicDataRecord data = Data();
    EXPECT_EQ(data.Orientation.Value, PIC_ORIENTATION_LANDSCAPE);
    EXPECT_EQ(data.Copies.Value, 2);
    EXPECT_EQ(data.Copies.HoldFlag, 1);
    EXPECT_EQ(Read().dmCopies, 5);
}

}  // namespace
