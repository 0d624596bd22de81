// The printing information of an attached instance: the page geometry of the DEVMODE with its
// pairs exchanged in portrait, the model name, the driver id and the flags the features offer.
#include <cstring>
#include <string>

#include "foundation/config/cfg_flags.h"
#include "instance_fixture.h"
#include "model/devmode/devmode_accessor.h"
#include "model/devmode/devmode_flags.h"
#include "mvuict/devmode.h"

namespace {

// Failures here are recorded with EXPECT and the test runs on, because the ASSERT macros return
// without a value and cannot stand in a function that returns the DEVMODE.
DriverDevMode Read(PicHandle* handle) {
    DriverDevMode devMode{};
    int size = 0;
    EXPECT_EQ(PIC_GetDevMode(handle, &devMode, &size), PIC_OK);
    return devMode;
}

PicPrintingInfo Info(PicHandle* handle) {
    PicPrintingInfo info;
    // The record starts full of 0xAB, so a field the call does not write shows up as a wrong
    // value. The checks for 0 in the tests below rely on this: they prove that the zero was
    // written.
    std::memset(&info, 0xAB, sizeof info);
    EXPECT_EQ(PIC_GetPrintingInfo(handle, &info), PIC_OK);
    return info;
}

// Each test shapes a configuration model, attaches an instance to it and then compares the
// printing information with values worked out from that model.
class PrintingInfoTest : public InstanceModelTest {
  protected:
    // Every call starts the given model again and creates a new instance, so a test can attach
    // several times in a loop. The version matters because the feature-4 value depends on it.
    PicHandle* Attach(const sample::CfgModel& model, int version = 1400) {
        Start(model);
        PicHandle* handle = Create(version);
        PicSpecifiesRecord record{};
        EXPECT_EQ(PIC_PrinterSpecifies(handle, &record, kPrinter), PIC_OK);
        return handle;
    }
    // The small model's ink key 1 2 3 4, with every byte counted.
    static sample::CfgModel KeyedModel() {
        sample::CfgModel model = SmallModel();
        // Bits 0 to 3 select the four key bytes. The first byte becomes the lowest of the driver
        // id: 1 + (2 << 8) + (3 << 16) + (4 << 24) gives 0x04030201.
        model.header.InkKeyMask = 0x0F;
        return model;
    }
};

using SamplePrintingInfoTest = SampleInstanceTest;

TEST_F(PrintingInfoTest, TheModelTheDriverAndTheCurrentSettings) {
    PicHandle* handle = Attach(KeyedModel());
    const PicPrintingInfo info = Info(handle);
    EXPECT_STREQ(info.ModelName, kModel);
    EXPECT_STREQ(info.DriverId, "0x04030201");
    EXPECT_EQ(info.MediaType, 257);
    EXPECT_EQ(info.SourceCapability14, 0);
    EXPECT_EQ(info.RollCutMargins[0], 0);
    EXPECT_EQ(info.RollCutMargins[1], 0);
    EXPECT_EQ(info.RollLayoutOffset[0], 0);
    EXPECT_EQ(info.RollLayoutOffset[1], 0);
    // Only the range is checked here; exact values are tested with the colour settings of the desk
    // printer at the end.
    EXPECT_GE(info.Feature4Value, 1);
    EXPECT_LE(info.Feature4Value, 5);
    for (std::uint8_t byte : info.Reserved848)
        ASSERT_EQ(byte, 0);
}

TEST_F(PrintingInfoTest, WithoutAnInkKeyMaskTheDriverIdIsZero) {
    const PicPrintingInfo info = Info(Attach(SmallModel()));
    EXPECT_STREQ(info.DriverId, "0x00000000");
    // The text is ten characters long, so the loop runs from its terminator at index 10 to the end
    // of the array and finds any byte of the 0xAB fill that was left behind it.
    for (std::size_t i = std::strlen(info.DriverId); i < sizeof info.DriverId; ++i)
        ASSERT_EQ(info.DriverId[i], '\0') << i;
}

TEST_F(PrintingInfoTest, TheFeature4ValueNeedsItsFeature) {
    // These versions are all below the default of 1400, with which the same small model yields a
    // value from 1 to 5.
    for (const int version : {100, 300, 1000}) {
        EXPECT_EQ(Info(Attach(SmallModel(), version)).Feature4Value, 0) << version;
    }
}

TEST_F(PrintingInfoTest, ARollFeedSourceHasCapability14) {
    sample::CfgModel model = SmallModel();
    // The whole source list is replaced, so the roll feed is the only source the attached instance
    // can have.
    model.sources = {sample::Source(7, 1, cfg::SourceFlags8::kRollFeed)};
    EXPECT_EQ(Info(Attach(model)).SourceCapability14, 1);
}

// Margins of 36, 72, 108 and 144/360 inch on A4, printed at 720 by 1440 dpi: the logical page
// is at 720 by 720 dpi, so that the origin shows which margin and which resolution went where.
TEST_F(PrintingInfoTest, ThePageOriginGoesToDeviceDotsWithItsComponentsExchanged) {
    sample::CfgModel model = SmallModel();
    model.margins = {sample::Margins(36, 72, 108, 144)};
    model.sources[0].Dword48 = 3060;  // wider than A4: the margins are kept
    // x then y, 16 bits each.
    const std::uint8_t resolution[4] = {720 & 0xFF, 720 >> 8, 1440 & 0xFF, 1440 >> 8};
    // Each number is stored low byte first: 720 is 0x02D0 and becomes D0 02, 1440 is 0x05A0 and
    // becomes A0 05. Both fields get the same pair, so the result does not depend on which of them
    // is used.
    std::memcpy(model.media[0].Bytes32, resolution, sizeof resolution);
    std::memcpy(model.media[0].Bytes36, resolution, sizeof resolution);
    PicHandle* handle = Attach(model);

    struct Row {
        int orientation;
        std::int16_t second;  // offset 44
        std::int16_t first;   // offset 46
        std::int32_t device[2];
    };
    // Portrait: {left, top} exchanged, top 144 * 1440 / 720 and left 72 * 720 / 720. Landscape:
    // {top, right} exchanged, right 216 * 720 / 720 and top 144 * 1440 / 720.
    for (const Row& row : {Row{PIC_ORIENTATION_PORTRAIT, 72, 288, {1440, 720}},
                           Row{PIC_ORIENTATION_LANDSCAPE, 288, 216, {720, 1440}}}) {
        // The current block is the starting point, so only the orientation differs. The dmFields
        // bit has to go with it, as it marks dmOrientation as a member that carries a value.
        DriverDevMode devMode = Read(handle);
        devMode.dmOrientation = static_cast<std::int16_t>(row.orientation);
        devMode.dmFields |= devmode::DmFields::kOrientation;
        ASSERT_EQ(PIC_SetDevMode(handle, &devMode), PIC_OK);
        // The block is read again because the expected values must come from the settings as the
        // instance now holds them, not from the block that was passed in.
        devMode = Read(handle);
        const CDevModeAccessor fields(&devMode);
        std::int32_t margins[4];
        std::int32_t logical[2];
        fields.GetLogicalPageMargins(margins);
        fields.GetLogicalResolution(logical);
        // Left, top and right are the model's margins at 720 dpi, for example 36 * 720 / 360 = 72.
        // They are the same in both orientations, so the differing origins below come from the
        // printing information. ASSERT ends the test if these inputs are off, since the expected
        // origins would then mean nothing.
        ASSERT_EQ(margins[0], 72);
        ASSERT_EQ(margins[1], 144);
        ASSERT_EQ(margins[2], 216);
        ASSERT_EQ(logical[0], 720);
        ASSERT_EQ(logical[1], 720);

        const PicPrintingInfo info = Info(handle);
        EXPECT_EQ(info.PageOriginSecond, row.second) << row.orientation;
        EXPECT_EQ(info.PageOriginFirst, row.first) << row.orientation;
        // The device resolution is 720 by 1440 and follows the same rule: exchanged in portrait,
        // kept in landscape.
        EXPECT_EQ(info.DeviceResolution[0], row.device[0]) << row.orientation;
        EXPECT_EQ(info.DeviceResolution[1], row.device[1]) << row.orientation;
        EXPECT_EQ(info.RollLayoutOffset[0], 0);
        EXPECT_EQ(info.RollLayoutOffset[1], 0);
    }
}

// The desk printer's page metrics, on A4.
TEST_F(SamplePrintingInfoTest, PortraitExchangesThePairsAndLandscapeKeepsThem) {
    PicHandle* handle = Create(1400);
    PicSpecifiesRecord record{};
    ASSERT_EQ(PIC_PrinterSpecifies(handle, &record, kDeskPrinter), PIC_OK);
    // Portrait comes first and landscape is then set on the same instance, each time through a
    // full read, change and write of the DEVMODE.
    for (const int orientation : {PIC_ORIENTATION_PORTRAIT, PIC_ORIENTATION_LANDSCAPE}) {
        DriverDevMode devMode = Read(handle);
        devMode.dmOrientation = static_cast<std::int16_t>(orientation);
        devMode.dmFields |= devmode::DmFields::kOrientation;
        ASSERT_EQ(PIC_SetDevMode(handle, &devMode), PIC_OK);
        devMode = Read(handle);
        const CDevModeAccessor fields(&devMode);
        std::int32_t pageSize[2];
        std::int32_t logical[2];
        std::int32_t device[2];
        fields.GetLogicalPageSize(pageSize);
        fields.GetLogicalResolution(logical);
        fields.GetDeviceResolution(device);
        // This pair is length first, the reverse of the width-first pairs above, which is why the
        // printable size is compared with b and a where the other fields use a and b.
        const std::int32_t printable[2] = {fields.GetPrintableLength(), fields.GetPrintableWidth()};
        // Both components' index in the record: exchanged in portrait.
        const int a = orientation == PIC_ORIENTATION_PORTRAIT ? 1 : 0;
        const int b = 1 - a;

        const PicPrintingInfo info = Info(handle);
        EXPECT_EQ(info.Orientation, orientation);
        EXPECT_EQ(info.LogicalPageSize[0], pageSize[a]) << orientation;
        EXPECT_EQ(info.LogicalPageSize[1], pageSize[b]) << orientation;
        EXPECT_EQ(info.PrintableSize[0], printable[b]) << orientation;
        EXPECT_EQ(info.PrintableSize[1], printable[a]) << orientation;
        EXPECT_EQ(info.LogicalResolution[0], logical[a]) << orientation;
        EXPECT_EQ(info.LogicalResolution[1], logical[b]) << orientation;
        EXPECT_EQ(info.DeviceResolution[0], device[a]) << orientation;
        EXPECT_EQ(info.DeviceResolution[1], device[b]) << orientation;
        // A source without capability bits 22 and 18: the device page is the logical one.
        EXPECT_EQ(info.DevicePageSize[0], info.LogicalPageSize[0]);
        EXPECT_EQ(info.DevicePageSize[1], info.LogicalPageSize[1]);
        // Without a positive size and resolution the comparisons above could pass on pairs of
        // zeros.
        EXPECT_GT(pageSize[0], 0);
        EXPECT_GT(logical[0], 0);
    }
}

// The colour adjustment and the feature-4 value follow the ICM mode and print mode (private
// word 242) of the desk's colour settings.
TEST_F(SamplePrintingInfoTest, TheColorFlagsAndTheFeature4ValueFollowTheColorSettings) {
    PicHandle* handle = Create(1400);
    PicSpecifiesRecord record{};
    ASSERT_EQ(PIC_PrinterSpecifies(handle, &record, kDeskPrinter), PIC_OK);
    struct Row {
        std::uint16_t icmMode;
        std::uint16_t word242;
        int adjust3;
        int adjust7;
        int feature4;  // 0: the model's colour processing class decides
    };
    // The first three rows differ only in word 242 under ICM mode 0: 6 turns on the first
    // adjustment, 10 the second and 3 neither. The last two keep the word at 0 and change the
    // mode, so the step from 2 to 1 in the feature-4 value comes from the mode alone.
    for (const Row& row : {Row{0, 6, 1, 0, 0}, Row{0, 10, 0, 1, 0}, Row{0, 3, 0, 0, 2},
                           Row{4, 0, 0, 0, 2}, Row{2, 0, 0, 0, 1}}) {
        DriverDevMode devMode = Read(handle);
        devMode.Private.ColorManagementMode = row.icmMode;
        devMode.Private.PrivateWord242 = row.word242;
        ASSERT_EQ(PIC_SetDevMode(handle, &devMode), PIC_OK) << row.word242;
        // The word must have survived the set, or the row would be testing other colour settings
        // than it names.
        ASSERT_EQ(Read(handle).Private.PrivateWord242, row.word242);
        const PicPrintingInfo info = Info(handle);
        EXPECT_EQ(info.ExtendedColorAdjust3, row.adjust3) << row.icmMode << " " << row.word242;
        EXPECT_EQ(info.ExtendedColorAdjust7, row.adjust7) << row.icmMode << " " << row.word242;
        // A row with 0 makes no claim about the value, so it is skipped rather than compared with
        // 0.
        if (row.feature4 != 0) {
            EXPECT_EQ(info.Feature4Value, row.feature4) << row.icmMode << " " << row.word242;
        }
    }
}

}  // namespace
