// The refresh of the item values after a change of the settings: what the quality reads, what
// a DEVMODE replacement drops, what held items keep, and reads that fail.
#include <cstring>

#include "instance/exports/entry_frames.h"
#include "instance/object/pic.h"
#include "instance/session/session.h"
#include "instance_fixture.h"

namespace {

class ItemRefreshTest : public SampleInstanceTest {
  protected:
    void Attach(int version) {
        handle_ = Create(version);
        PicSpecifiesRecord specifies{};
        ASSERT_EQ(PIC_PrinterSpecifies(handle_, &specifies, kDeskPrinter), PIC_OK);
    }
    CPic& Instance() { return *pic::InstanceOf(handle_); }
    PicDataRecord Data() { return Instance().GetDataRecord(); }
    int SetCopies(int copies) {
        PicDataRecord request{};
        for (int id = 1; id <= PIC_ITEM_COUNT; ++id)
            pic::ItemSlot(id, request).Value = PIC_VALUE_NONE;
        request.Copies = {copies, 1, 0, 0, 0, 0, {}};
        char message[PIC_MESSAGE_CHARS];
        return PIC_SetData(handle_, message, &request);
    }
    DriverDevMode DevMode() {
        DriverDevMode devMode{};
        int size = 0;
        EXPECT_EQ(PIC_GetDevMode(handle_, &devMode, &size), PIC_OK);
        return devMode;
    }

    PicHandle* handle_ = nullptr;
};

TEST_F(ItemRefreshTest, TheQualityIsKnownOnlyOnceTheDriversRulesRan) {
    Attach(100);
    EXPECT_EQ(Data().Quality.Value, PIC_VALUE_NONE);
    // Plain paper in colour offers the three base qualities; the last of them is chosen.
    ASSERT_EQ(SetCopies(2), PIC_OK);
    EXPECT_EQ(Data().Quality.Value, 3);
    EXPECT_EQ(Instance().GetRangeRecord().BaseQualityLast, 3);

    // A refresh leaves it, a replacement of the DEVMODE drops it.
    ASSERT_EQ(PIC_SetToDriver(handle_), PIC_OK);
    EXPECT_EQ(Data().Quality.Value, 3);
    const DriverDevMode devMode = DevMode();
    ASSERT_EQ(PIC_SetDevMode(handle_, &devMode), PIC_OK);
    EXPECT_EQ(Data().Quality.Value, PIC_VALUE_NONE);
    EXPECT_EQ(Data().Copies.Value, 2);
}

TEST_F(ItemRefreshTest, AReplacementDropsEvenHeldValuesTheSessionDoesNotReport) {
    Attach(100);
    // The sheet feeder has no roll option; a held value of it stays through a refresh of the
    // same settings, not through a replacement.
    PicDataRecord data = Data();
    ASSERT_EQ(data.RollOption.Value, PIC_VALUE_NONE);
    data.RollOption.Value = 3;
    data.RollOption.HoldFlag = 1;
    data.Copies.HoldFlag = 1;
    Instance().SetDataRecord(data);
    ASSERT_EQ(PIC_SetToDriver(handle_), PIC_OK);
    EXPECT_EQ(Data().RollOption.Value, 3);
    EXPECT_EQ(Data().RollOption.HoldFlag, 1);

    const DriverDevMode devMode = DevMode();
    ASSERT_EQ(PIC_SetDevMode(handle_, &devMode), PIC_OK);
    EXPECT_EQ(Data().RollOption.Value, PIC_VALUE_NONE);
    EXPECT_EQ(Data().Copies.Value, 1);
    EXPECT_EQ(Data().Copies.HoldFlag, 1);
}

// A model without configuration items: in colour it has no stored colour adjustment.
class NoItemsTest : public InstanceModelTest {};

TEST_F(NoItemsTest, AnUnreadableStoredColourAdjustmentCountsAsNone) {
    sample::CfgModel model = SmallModel();
    model.header.Byte121 = 1;
    Start(model);
    PicHandle* handle = Create(200);
    PicSpecifiesRecord specifies{};
    ASSERT_EQ(PIC_PrinterSpecifies(handle, &specifies, kPrinter), PIC_OK);
    CPic& instance = *pic::InstanceOf(handle);
    ASSERT_EQ(instance.GetSession().SetItemValue(PIC_ITEM_COLOR_MODE, PIC_COLOR_MODE_COLOR),
              sessionstatus::kOk);
    int stored = 0;
    int second = 0;
    ASSERT_EQ(instance.QueryStoredValue(PIC_ITEM_EXTENDED_COLOR_ADJUST, &stored, &second),
              PIC_E_SYSTEM);
    int current = 0;
    ASSERT_EQ(instance.QuerySessionValue(PIC_ITEM_EXTENDED_COLOR_ADJUST, &current, &second),
              PIC_OK);

    EXPECT_EQ(PIC_SetToDriver(handle), PIC_OK);
    const PicDataRecord data = instance.GetDataRecord();
    EXPECT_EQ(data.ColorMode.Value, PIC_COLOR_MODE_COLOR);
    EXPECT_EQ(data.ExtendedColorAdjust.Value, current);
    EXPECT_EQ(data.ExtendedColorAdjust.Status, PIC_STATUS_UNCHANGED);
}

TEST_F(ItemRefreshTest, SessionValuesReadAsTheInstancePresentsThem) {
    Attach(100);
    CPic& instance = Instance();
    int value = 0;
    int second = 0;
    // Not offered reads as none with success; the custom length is 0 off the custom size.
    ASSERT_EQ(instance.QuerySessionValue(sessionitem::kNone, &value, &second), PIC_OK);
    EXPECT_EQ(value, PIC_VALUE_NONE);
    ASSERT_EQ(instance.QueryStoredValue(PIC_ITEM_PAPER_SOURCE, &value, &second), PIC_OK);
    EXPECT_EQ(value, PIC_VALUE_NONE);
    ASSERT_EQ(instance.QuerySessionValue(PIC_ITEM_CUSTOM_LENGTH, &value, &second), PIC_OK);
    EXPECT_EQ(value, 0);
    ASSERT_EQ(instance.QueryStoredValue(PIC_ITEM_COPIES, &value, &second), PIC_OK);
    EXPECT_EQ(value, 1);
    // The poster option comes with its tile mask.
    ASSERT_EQ(instance.QuerySessionValue(PIC_ITEM_POSTER_OPTION, &value, &second), PIC_OK);
    EXPECT_EQ(value, 1);

    // The custom size reads its length.
    ASSERT_EQ(instance.GetSession().SetItemValue(PIC_ITEM_PAPER_SOURCE, 4), sessionstatus::kOk);
    const std::int32_t custom[2] = {2000, 1500};
    ASSERT_EQ(instance.GetSession().SetCustomSizeItem(PIC_ITEM_CUSTOM_LENGTH, custom),
              sessionstatus::kOk);
    ASSERT_EQ(instance.QuerySessionValue(PIC_ITEM_CUSTOM_LENGTH, &value, &second), PIC_OK);
    EXPECT_EQ(value, 2000);
    ASSERT_EQ(instance.QuerySessionValue(PIC_ITEM_PAPER_SIZE, &value, &second), PIC_OK);
    EXPECT_EQ(value, MVUICT_PAPER_SIZE_CUSTOM);
    // The record never holds the custom size as a paper size.
    ASSERT_EQ(PIC_SetToDriver(handle_), PIC_OK);
    EXPECT_EQ(Data().PaperSize.Value, 9);
}

}  // namespace
