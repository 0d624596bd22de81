// Reading the data items: the record as attach leaves it, what PIC_GetData hides or derives,
// and the warning text that comes with it.
#include <cstring>
#include <string>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "instance/exports/entry_frames.h"
#include "instance/object/pic.h"
#include "instance_fixture.h"

namespace {

bool IsZero(const PicDataItem& slot) {
    static const PicDataItem kZero{};
    return std::memcmp(&slot, &kZero, sizeof slot) == 0;
}

class GetDataTest : public SampleInstanceTest {
  protected:
    PicHandle* Attach(const char* printer, int version) {
        PicHandle* handle = Create(version);
        PicSpecifiesRecord specifies{};
        EXPECT_EQ(PIC_PrinterSpecifies(handle, &specifies, printer), PIC_OK);
        return handle;
    }
    PicDataRecord Get(PicHandle* handle) {
        PicDataRecord data;
        std::memset(&data, 0xEE, sizeof data);
        std::memset(message_, 'x', sizeof message_);
        EXPECT_EQ(PIC_GetData(handle, message_, &data), PIC_OK);
        return data;
    }

    char message_[PIC_MESSAGE_CHARS] = {};
};

TEST_F(GetDataTest, AttachFillsTheRecordWithTheDriversSettings) {
    const PicDataRecord data = Get(Attach(kDeskPrinter, 100));
    struct Row {
        int id;
        int value;
    };
    // The desk printer's defaults: sheet feeder, A4 plain paper in colour. The quality is not
    // known before the driver's rules ran for a request.
    const Row rows[] = {
        {PIC_ITEM_PAPER_SOURCE, 7}, {PIC_ITEM_SOURCE_VARIANT, 1}, {PIC_ITEM_PAPER_SIZE, 9},
        {PIC_ITEM_COPIES, 1},       {PIC_ITEM_ORIENTATION, 1},    {PIC_ITEM_COLOR_MODE, 1},
        {PIC_ITEM_MEDIA_TYPE, 257}, {PIC_ITEM_QUALITY, -1},       {PIC_ITEM_CUSTOM_LENGTH, 0},
        {PIC_ITEM_LAYOUT, 1},       {PIC_ITEM_POSTER_OPTION, 1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(pic::ItemSlot(row.id, data).Value, row.value) << "item " << row.id;
    for (int id = 1; id <= PIC_ITEM_COUNT; ++id) {
        const PicDataItem& slot = pic::ItemSlot(id, data);
        EXPECT_EQ(slot.SetFlag, 0) << id;
        EXPECT_EQ(slot.HoldFlag, 0) << id;
        EXPECT_EQ(slot.Status, PIC_STATUS_UNCHANGED) << id;
        EXPECT_EQ(slot.Flags, id == PIC_ITEM_PAPER_SOURCE ? PIC_SOURCE_WITHOUT_CAPABILITY14 : 0)
            << id;
    }
    // The plain interface uses item 11: item 12 stays zero.
    EXPECT_TRUE(IsZero(data.ExtendedColorAdjust));
    EXPECT_TRUE(IsZero(data.ColorAdjust3Offered));
    for (const std::uint8_t byte : data.Reserved720)
        ASSERT_EQ(byte, 0);
}

TEST_F(GetDataTest, TheExtendedInterfaceUsesItem12InPlaceOfItem11) {
    const PicDataRecord data = Get(Attach(kDeskPrinter, 200));
    EXPECT_TRUE(IsZero(data.ColorAdjust));
    // The large printer's roll takes a custom length.
    const PicDataRecord large = Get(Attach(kLargePrinter, 200));
    EXPECT_EQ(large.PaperSource.Value, 530);
    EXPECT_EQ(large.PaperSource.Flags, PIC_SOURCE_CAPABILITY14);
}

TEST_F(GetDataTest, SetFlagsAndACustomLengthWithoutMeaningAreNotHandedOut) {
    PicHandle* handle = Attach(kDeskPrinter, 100);
    CPic& instance = *pic::InstanceOf(handle);
    PicDataRecord planted = instance.GetDataRecord();
    planted.Copies.SetFlag = 1;
    planted.PaperSize.SetFlag = 7;
    planted.ColorAdjust3Offered.SetFlag = 1;
    planted.CustomLength.Value = 1500;  // the sheet feeder takes no custom length
    instance.SetDataRecord(planted);

    const PicDataRecord data = Get(handle);
    for (int id = 1; id <= PIC_ITEM_COUNT; ++id)
        EXPECT_EQ(pic::ItemSlot(id, data).SetFlag, 0) << id;
    EXPECT_EQ(data.CustomLength.Value, 0);
    EXPECT_TRUE(IsZero(data.ColorAdjust3Offered));
    // The instance drops the length too, and keeps its own set-flags.
    EXPECT_EQ(instance.GetDataRecord().CustomLength.Value, 0);
    EXPECT_EQ(instance.GetDataRecord().PaperSize.SetFlag, 7);
}

// A model whose configuration header asks for the colour-adjustment-3 notice.
class ColorAdjust3Test : public InstanceModelTest {
  protected:
    void SetUp() override {
        InstanceModelTest::SetUp();
        sample::CfgModel model = SmallModel();
        model.header.Byte121 = 1;
        model.header.Flags122 = 0x1;
        Start(model);
        handle_ = Create(100);
        PicSpecifiesRecord specifies{};
        ASSERT_EQ(PIC_PrinterSpecifies(handle_, &specifies, kPrinter), PIC_OK);
        ASSERT_EQ(specifies.HeaderFlagCode, 2);
    }
    // The derived slot for a colour mode and an item-11 list of (value, available) entries.
    PicDataItem Offered(int colorMode, bool available3) {
        CPic& instance = *pic::InstanceOf(handle_);
        PicRangeRecord ranges = instance.GetRangeRecord();
        ranges.ColorAdjustList.Count = 2;
        ranges.ColorAdjusts[0] = {1, 1, {}};
        ranges.ColorAdjusts[1] = {3, available3 ? 1 : 0, {}};
        instance.SetRangeRecord(ranges);
        PicDataRecord data = instance.GetDataRecord();
        data.ColorMode.Value = colorMode;
        instance.SetDataRecord(data);
        char message[PIC_MESSAGE_CHARS];
        PicDataRecord out{};
        EXPECT_EQ(PIC_GetData(handle_, message, &out), PIC_OK);
        return out.ColorAdjust3Offered;
    }
    PicHandle* handle_ = nullptr;
};

TEST_F(ColorAdjust3Test, TheDerivedSlotTellsWhetherColourAdjustment3IsOffered) {
    PicDataItem expected{};
    expected.Value = 1;
    const PicDataItem offered = Offered(PIC_COLOR_MODE_COLOR, true);
    EXPECT_EQ(std::memcmp(&offered, &expected, sizeof offered), 0);
    EXPECT_TRUE(IsZero(Offered(PIC_COLOR_MODE_COLOR, false)));
    EXPECT_TRUE(IsZero(Offered(PIC_COLOR_MODE_MONOCHROME, true)));
}

TEST_F(InstanceModelTest, TheMessageIsTheWarningAboutTheSettingsOnOneLine) {
    // A borderless source, with the configuration's borderless notice switched on.
    sample::CfgModel model = SmallModel();
    model.header.Byte121 = 1;
    model.header.Flags122 = 0x2;
    model.sources = {sample::Source(7, 1, cfg::SourceFlags8::kBorderless)};
    Start(model);
    PutStrings({{8211, "Borderless printing\nenlarges the image."}});
    PicHandle* handle = Create(100);
    PicSpecifiesRecord specifies{};
    ASSERT_EQ(PIC_PrinterSpecifies(handle, &specifies, kPrinter), PIC_OK);
    char message[PIC_MESSAGE_CHARS];
    PicDataRecord data{};
    ASSERT_EQ(PIC_GetData(handle, message, &data), PIC_OK);
    EXPECT_STREQ(message, "Borderless printing enlarges the image.");

    // A text longer than the message is cut to fit.
    const std::string longText(2000, 'w');
    PutStrings({{8211, longText}});
    PicHandle* second = Create(100);
    ASSERT_EQ(PIC_PrinterSpecifies(second, &specifies, kPrinter), PIC_OK);
    std::vector<char> buffer(PIC_MESSAGE_CHARS + 1, 'x');
    ASSERT_EQ(PIC_GetData(second, buffer.data(), &data), PIC_OK);
    EXPECT_EQ(std::string(buffer.data()), longText.substr(0, PIC_MESSAGE_CHARS - 1));
    EXPECT_EQ(buffer[PIC_MESSAGE_CHARS], 'x');
}

}  // namespace
