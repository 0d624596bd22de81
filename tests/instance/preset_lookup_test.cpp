// The lookups of a preset list: by the number of a selection or by PresetID, read with the
// name and the warning text of the preset's test application, or applied for good.
#include <cstring>

#include "preset_fixture.h"

namespace {

using namespace presettest;
using testing::ElementsAre;

using PresetLookup = PresetSampleTest;

TEST_F(PresetLookup, BeforeAnySelectionOnlyAPresetIdFindsAPreset) {
    PicHandle* desk = Attach(kDeskPrinter);
    PicPresetInfo info{};
    EXPECT_EQ(PICPreset_GetPresetOfIndex(desk, &info, 0), PIC_E_NOT_ATTACHED);
    EXPECT_EQ(PICPreset_SetPresetOfIndex(desk, 0, PIC_ORIENTATION_PORTRAIT), PIC_E_NOT_ATTACHED);
    // A PresetID lookup builds an unfiltered list, which has no numbers.
    ASSERT_EQ(FindById(desk, 4, &info), PIC_OK);
    EXPECT_STREQ(info.Name, "A4 matte, colour");
    EXPECT_EQ(PICPreset_GetPresetOfIndex(desk, &info, 0), PIC_E_NOT_ATTACHED);
    // A selection numbers them again.
    EXPECT_THAT(Select(desk), ElementsAre(1, 2, 3, 4));

    // Attached with PIC_PrinterSpecifies the instance has no preset list.
    PicHandle* plain = Create(300, true);
    PicSpecifiesRecord specifies{};
    ASSERT_EQ(PIC_PrinterSpecifies(plain, &specifies, kDeskPrinter), PIC_OK);
    EXPECT_EQ(PICPreset_GetPresetOfIndex(plain, &info, 0), PIC_E_NOT_ATTACHED);
}

TEST_F(PresetModelTest, TheInfoCarriesTheNameAndTheWarningOfTheTestApplication) {
    // One source, borderless: only the second pass, over sources of a second variant, finds it.
    sample::CfgModel model = PresetModel();
    model.header.Flags122 = cfg::DatFlags122::kBorderlessWarning;
    model.sources = {sample::Source(270, 1, cfg::SourceFlags8::kBorderless)};
    PutStrings({{8211, "Borderless: the margins are cut."}});
    PicHandle* handle =
        StartWithPresets(model, {{1, {{"PresetName", "\"Edge to edge\""}, {"SourceOption", "3"}}},
                                 {2, {{"SourceOption", "1"}}}});  // variant 1 is not offered
    ASSERT_THAT(Select(handle), ElementsAre(1));

    PicPresetInfo info;
    std::memset(&info, 0x5A, sizeof info);
    ASSERT_EQ(PICPreset_GetPresetOfIndex(handle, &info, 0), PIC_OK);
    EXPECT_EQ(info.PresetID, 1);
    EXPECT_STREQ(info.Name, "Edge to edge");
    EXPECT_STREQ(info.Message, "Borderless: the margins are cut.");
    const std::size_t nameLength = std::strlen(info.Name);
    const std::size_t messageLength = std::strlen(info.Message);
    for (std::size_t i = nameLength; i < sizeof info.Name; ++i)
        ASSERT_EQ(info.Name[i], 0) << i;
    for (std::size_t i = messageLength; i < sizeof info.Message; ++i)
        ASSERT_EQ(info.Message[i], 0) << i;
    EXPECT_THAT(info.Reserved1284, testing::Each(0));
    EXPECT_EQ(Value(handle, PIC_ITEM_PAPER_SOURCE), 270);
    EXPECT_EQ(Value(handle, PIC_ITEM_SOURCE_VARIANT), 2);

    EXPECT_EQ(FindById(handle, 2), PIC_E_PRESET_NOT_FOUND);
    ASSERT_EQ(PICPreset_SetPresetOfPresetID(handle, 1, PIC_ORIENTATION_LANDSCAPE), PIC_OK);
    EXPECT_EQ(Value(handle, PIC_ITEM_ORIENTATION), PIC_ORIENTATION_LANDSCAPE);
    ASSERT_EQ(FindById(handle, 1, &info), PIC_OK);
    EXPECT_STREQ(info.Message, "Borderless: the margins are cut.");
}

TEST_F(PresetModelTest, AnUnfilteredBuildTakesTheColourModeAsASelectionDoes) {
    // ColorSetting 3 takes over the colour mode read at the start of the build.
    PicHandle* handle = StartWithPresets(PresetModel(), {{1, {{"ColorSetting", "3"}}}});
    ASSERT_EQ(Value(handle, PIC_ITEM_COLOR_MODE), PIC_COLOR_MODE_COLOR);
    PicPresetInfo info{};
    ASSERT_EQ(FindById(handle, 1, &info), PIC_OK);
    EXPECT_STREQ(info.Name, "Preset1");
    EXPECT_EQ(PICPreset_GetPresetOfIndex(handle, &info, 0), PIC_E_NOT_ATTACHED);
}

}  // namespace
