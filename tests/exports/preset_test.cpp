// The preset exports as a settings tool uses them on the sample driver's printers: the presets
// of the driver's preset file that fit, those of a caller's file beside them, and one applied for
// good.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mvuict/picpreset.h"
#include "sample_setup.h"

namespace {

constexpr char kDeskQueue[] = "MV Desk 100 Office";  // the default printer
constexpr char kLargeQueue[] = "MV Large 9000 Plotter";
constexpr char kCallerFile[] = "C:\\mvuict_export_presets.txt";

// A preset of the caller's own for the desk printer's sheet feeder, on A4 plain paper.
constexpr char kCallerPresets[] =
    "; A caller's presets: PresetIDs from 10000 on.\r\n"
    "[Header]\r\nAuthor=export test\r\n"
    "[PicPresetList]\r\n10001=Plain\r\n"
    "[Plain]\r\nPresetID=10001\r\nPresetName=\"A4 plain, my own\"\r\nPresetType=1\r\n"
    "ColorSetting=2\r\nPaperID=9\r\nRollPaperHeight=0\r\nColorManagementMode=1\r\nSource=1\r\n"
    "MediaID=257\r\nSourceOption=1\r\nAutoCutMode=0\r\nPriority=20\r\n";

PicPresetQueryRecord AnyPreset() {
    PicPresetQueryRecord query;
    std::memset(&query, 0, sizeof query);
    query.Source = query.SourceOption = query.PaperID = PIC_PRESET_ANY;
    query.PresetType = query.ColorSetting = PIC_PRESET_ANY;
    return query;
}

class PresetExports : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareSampleDriver();
        ASSERT_EQ(PICPreset_CreateInstance(&handle_, 300), PIC_OK);
    }
    void TearDown() override {
        PIC_DisposeInstance(&handle_);
        RemoveTestFile(kCallerFile);
    }

    // The PresetIDs and names of a selection, by their numbers.
    std::vector<std::string> Select(const PicPresetQueryRecord& query, const char* file = "") {
        int count = -1;
        EXPECT_EQ(PICPreset_SelectPreset(&handle_, &count, file, &query), PIC_OK);
        std::vector<std::string> presets;
        for (int i = 0; i < count; ++i) {
            PicPresetInfo info;
            EXPECT_EQ(PICPreset_GetPresetOfIndex(&handle_, &info, i), PIC_OK);
            presets.push_back(std::to_string(info.PresetID) + " " + info.Name);
        }
        return presets;
    }

    PicHandle handle_{};
};

TEST_F(PresetExports, TheDriversPresetsThatFitAreNumbered) {
    PicSpecifiesRecord record;
    ASSERT_EQ(PICPreset_PrinterSpecifies(&handle_, &record, ""), PIC_OK);
    const std::vector<std::string> expected = {"1 Draft on plain paper", "2 Photo on glossy paper",
                                               "3 Letter, monochrome", "4 A4 matte, colour"};
    EXPECT_EQ(Select(AnyPreset()), expected);
    PicPresetQueryRecord query = AnyPreset();
    query.ColorSetting = 2;
    EXPECT_EQ(Select(query), std::vector<std::string>{"3 Letter, monochrome"});

    ASSERT_EQ(PICPreset_PrinterSpecifies(&handle_, &record, kLargeQueue), PIC_OK);
    query = AnyPreset();
    query.Source = 2;
    const std::vector<std::string> rolls = {"1 Poster on roll paper",
                                            "2 Line drawing on plain roll",
                                            "4 Backlit film, second colour mode"};
    EXPECT_EQ(Select(query), rolls);
}

TEST_F(PresetExports, ACallersPresetIsAddedAndAppliedForGood) {
    PicSpecifiesRecord record;
    ASSERT_EQ(PICPreset_PrinterSpecifies(&handle_, &record, kDeskQueue), PIC_OK);
    ASSERT_TRUE(PutTestFile(kCallerFile, kCallerPresets, sizeof kCallerPresets - 1));
    PicPresetQueryRecord query = AnyPreset();
    query.UserPresetsOnly = 1;
    ASSERT_EQ(Select(query, kCallerFile), std::vector<std::string>{"10001 A4 plain, my own"});

    char message[PIC_MESSAGE_CHARS];
    PicDataRecord before;
    ASSERT_EQ(PIC_GetData(&handle_, message, &before), PIC_OK);
    ASSERT_EQ(PICPreset_SetPresetOfIndex(&handle_, 0, PIC_ORIENTATION_LANDSCAPE), PIC_OK);
    PicDataRecord after;
    ASSERT_EQ(PIC_GetData(&handle_, message, &after), PIC_OK);
    EXPECT_EQ(after.ColorMode.Value, PIC_COLOR_MODE_MONOCHROME);
    EXPECT_EQ(after.Orientation.Value, PIC_ORIENTATION_LANDSCAPE);
    EXPECT_EQ(after.PaperSize.Value, 9);
    EXPECT_EQ(after.MediaType.Value, 257);
    EXPECT_NE(std::memcmp(&after, &before, sizeof before), 0);

    // A caller's file may not redefine a preset of the driver's.
    static constexpr char kRedefined[] = "[PicPresetList]\r\n1=Plain\r\n";
    ASSERT_TRUE(PutTestFile(kCallerFile, kRedefined, sizeof kRedefined - 1));
    int count = -1;
    EXPECT_EQ(PICPreset_SelectPreset(&handle_, &count, kCallerFile, &query), PIC_E_PRESET_FILE);
    EXPECT_EQ(count, 0);
    // Nothing of the failed selection is left: a PresetID finds a preset of the driver's again.
    PicPresetInfo info;
    EXPECT_EQ(PICPreset_GetPresetOfPresetID(&handle_, &info, 2), PIC_OK);
    EXPECT_STREQ(info.Name, "Photo on glossy paper");
}

}  // namespace
