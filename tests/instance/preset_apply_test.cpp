// A preset's application: the criteria, the tables behind its codes and the checks on what was
// read back; then whole applications to an attached instance.
#include "instance/presets/preset_apply.h"

#include <gmock/gmock.h>

#include <array>
#include <vector>

#include "instance/pic_records.h"
#include "preset_fixture.h"

namespace {

using namespace presettest;

using namespace presetapply;

PicPresetRecord Preset(std::vector<std::int32_t> sourceOptions = {1},
                       std::vector<std::int32_t> media = {257}) {
    PicPresetRecord record{};
    record.PresetID = 3;
    record.PresetType = 7;
    record.Source = {1, 1};
    record.PaperID = {1, 9};
    record.ColorSetting = {1, 2};
    record.SourceOptionCount = static_cast<std::uint16_t>(sourceOptions.size());
    for (std::size_t i = 0; i < sourceOptions.size(); ++i)
        record.SourceOption[i] = sourceOptions[i];
    record.MediaIDCount = static_cast<std::uint16_t>(media.size());
    for (std::size_t i = 0; i < media.size(); ++i)
        record.MediaID[i] = media[i];
    return record;
}

TEST(PresetCriteria, EachCriterionPassesAnyOrItsOwnValueOnly) {
    const PicPresetRecord preset = Preset({3, 1});
    const struct {
        int (*match)(int, const PicPresetRecord&);
        std::vector<int> passing;
        std::vector<int> failing;
    } rows[] = {
        {MatchSource, {-1, 1}, {2, 0, 3, 7}},
        {MatchSourceOption, {-1, 1, 2}, {0, 3, 4}},  // codes 3 (variant 2) and 1 (variant 1)
        {MatchPaperID, {-1, 9}, {8, 0}},
        {MatchColorSetting, {-1, 2}, {1, 3, 0, 4}},
        {MatchPresetType, {-1, 7, PIC_PRESET_TYPE_BEST}, {6, 0}},
    };
    for (const auto& row : rows) {
        for (int criterion : row.passing)
            EXPECT_EQ(row.match(criterion, preset), 1) << criterion;
        for (int criterion : row.failing)
            EXPECT_EQ(row.match(criterion, preset), 0) << criterion;
    }
    EXPECT_EQ(MatchSourceOption(2, Preset({1, 2, 5})), 0);
    EXPECT_EQ(MatchSourceOption(2, Preset({4})), 1);
    EXPECT_EQ(MatchSourceOption(1, Preset({})), 0);
}

TEST(PresetCodes, SourceOptionsNameAVariantAndASwitchWhereTheVariantIsOffered) {
    const struct {
        int code;
        int variant;
        int outputSwitch;
    } pairs[] = {{1, 1, 1}, {2, 1, 2}, {3, 2, 1}, {4, 2, 2}};
    for (const auto& row : pairs) {
        const auto pair = MapSourceOption(row.code, true, true);
        ASSERT_TRUE(pair) << row.code;
        EXPECT_EQ(pair->variant, row.variant);
        EXPECT_EQ(pair->outputSwitch, row.outputSwitch);
    }
    EXPECT_FALSE(MapSourceOption(3, true, false));  // variant 2 not on offer
    EXPECT_FALSE(MapSourceOption(1, false, true));
    EXPECT_TRUE(MapSourceOption(4, false, true));
    EXPECT_FALSE(MapSourceOption(0, true, true));
    EXPECT_FALSE(MapSourceOption(5, true, true));
}

TEST(PresetCodes, StepsFollowTheApplyOrder) {
    std::array<int, 6> steps{};
    ASSERT_EQ(GetPresetStepOrder(pic::kApplyOrder, steps), PIC_OK);
    EXPECT_THAT(steps, testing::ElementsAre(5, 9, 10, 12, 13, 15));
    const int reversed[] = {17, 16, 15, 3, 13, 12, 11, 10, 9, 8, 6, 7, 5, 14, 2, 4, 1};
    ASSERT_EQ(GetPresetStepOrder(reversed, steps), PIC_OK);
    EXPECT_THAT(steps, testing::ElementsAre(15, 13, 12, 10, 9, 5));
    const int lacking13[] = {1, 4, 2, 14, 5, 7, 6, 8, 9, 10, 11, 12, 3, 15, 16, 17};
    EXPECT_EQ(GetPresetStepOrder(lacking13, steps), PIC_E_BAD_DATA);
}

TEST(PresetCodes, ColourValuesAreMappedAndOthersRefused) {
    int value = 0;
    const struct {
        int setting;
        int current;
        int result;
        int value;
    } settings[] = {
        {1, 0, PIC_OK, 1},          {2, 4, PIC_OK, 2},         {3, 4, PIC_OK, 4},
        {3, 1, PIC_OK, 1},          {3, 0, PIC_E_BAD_DATA, 0}, {3, 3, PIC_E_BAD_DATA, 0},
        {3, -1, PIC_E_BAD_DATA, 0}, {0, 1, PIC_E_BAD_DATA, 0}, {4, 1, PIC_E_BAD_DATA, 0},
    };
    for (const auto& row : settings) {
        value = 0;
        EXPECT_EQ(MapColorSetting(row.setting, row.current, &value), row.result) << row.setting;
        EXPECT_EQ(value, row.value) << row.setting << " " << row.current;
    }
    const int modes[] = {1, 4, 3, 2};
    for (int mode = 1; mode <= 4; ++mode) {
        ASSERT_EQ(MapColorManagementMode(mode, &value), PIC_OK);
        EXPECT_EQ(value, modes[mode - 1]) << mode;
    }
    EXPECT_EQ(MapColorManagementMode(0, &value), PIC_E_BAD_DATA);
    EXPECT_EQ(MapColorManagementMode(5, &value), PIC_E_BAD_DATA);
}

// Five qualities, of which positions 1 to 3 are the base ones; 1 is not on offer.
class QualityChoice : public testing::Test {
  protected:
    QualityChoice() {
        ranges_.QualityList.Count = 5;
        for (int i = 0; i < 5; ++i)
            ranges_.Qualities[i] = PicRangeEntry{i + 1, i == 0 ? 0 : 1, {}};
        ranges_.BaseQualityFirst = 1;
        ranges_.BaseQualityLast = 3;
    }
    int Choose(std::vector<std::int32_t> codes) {
        PicPresetRecord record{};
        record.PriorityCount = static_cast<std::uint16_t>(codes.size());
        for (std::size_t i = 0; i < codes.size(); ++i)
            record.Priority[i] = codes[i];
        int position = 0;
        const int result = ChooseQualityPosition(ranges_, record, &position);
        return result == PIC_OK ? position : -result;
    }
    PicRangeRecord ranges_{};
};

TEST_F(QualityChoice, CodesWalkTheBaseOrTheWholeListFromEitherEnd) {
    const struct {
        std::vector<std::int32_t> codes;
        int position;  // negative: the result code
    } rows[] = {
        {{10}, 2},  // the lowest available base quality
        {{11}, 3},
        {{20}, 3},
        {{21}, 2},  // the second highest available base quality
        {{30}, 2},
        {{33}, 5},
        {{40}, 5},  // the highest of the whole list
        {{41}, 4},
        {{55, 12, 41}, 4},  // 55 is no code; base quality 3 of two is not there
        {{9, 22, 34, 44}, -PIC_E_BAD_DATA},
        {{}, -PIC_E_PRESET_FILE},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Choose(row.codes), row.position) << testing::PrintToString(row.codes);
    }
}

TEST_F(QualityChoice, AListWithoutAnAvailableBaseQualityChoosesNothing) {
    ranges_.Qualities[1].Available = 0;
    ranges_.Qualities[2].Available = 0;
    EXPECT_EQ(Choose({30}), -PIC_E_BAD_DATA);
    ranges_.BaseQualityFirst = 0;
    ranges_.BaseQualityLast = 0;
    ranges_.Qualities[1].Available = 1;
    EXPECT_EQ(Choose({30}), -PIC_E_BAD_DATA);
    ranges_.QualityList.Count = 0;
    EXPECT_EQ(Choose({40}), -PIC_E_BAD_DATA);
}

TEST(PresetChecks, WhatWasReadBackIsComparedWithThePreset) {
    PicDataRecord data{};
    data.SourceVariant.Value = 2;
    data.OutputSwitch.Value = 1;
    data.PaperSize.Value = 8;
    data.MediaType.Value = 258;
    const PicPresetRecord preset = Preset({1, 3}, {257, 258});
    EXPECT_EQ(VerifySourceOption(data, preset), 1);  // code 3
    EXPECT_EQ(VerifySourceOption(data, Preset({1, 4})), 0);
    EXPECT_EQ(VerifySourceOption(data, Preset({7})), 0);
    EXPECT_EQ(VerifySourceOptionWithoutSwitch(data, preset), 0);  // item 5 has a value
    data.OutputSwitch.Value = PIC_VALUE_NONE;
    EXPECT_EQ(VerifySourceOptionWithoutSwitch(data, Preset({4})), 1);
    EXPECT_EQ(VerifySourceOptionWithoutSwitch(data, Preset({1, 2})), 0);
    EXPECT_EQ(VerifyPaper(data, preset, false), 0);
    EXPECT_EQ(VerifyPaper(data, preset, true), 1);
    data.PaperSize.Value = 9;
    EXPECT_EQ(VerifyPaper(data, preset, false), 1);
    EXPECT_EQ(VerifyMediaID(data, preset), 1);
    EXPECT_EQ(VerifyMediaID(data, Preset({1}, {257})), 0);
}

// ---- Applications to the sample driver's printers, through the exports.

class PresetApplication : public PresetSampleTest {
  protected:
    // A selection of the caller's presets alone that fit: their PresetIDs by number.
    std::vector<int> SelectMine(PicHandle* handle, PicPresetQueryRecord query = Any()) {
        query.UserPresetsOnly = 1;
        return Select(handle, query, kCallerFile);
    }
};

TEST_F(PresetApplication, AppliedForGoodThePrinterKeepsThePresetsSettings) {
    PicHandle* large = Attach(kLargePrinter);
    ASSERT_THAT(Select(large), testing::ElementsAre(1, 2, 3, 4));
    // Preset 3: fine art A3 by hand, colour adjustment 4, the switch of item 15 off.
    ASSERT_EQ(PICPreset_SetPresetOfIndex(large, 2, PIC_ORIENTATION_LANDSCAPE), PIC_OK);
    PicDataRecord data = Data(large);
    EXPECT_EQ(data.Orientation.Value, PIC_ORIENTATION_LANDSCAPE);
    EXPECT_EQ(data.PaperSize.Value, 8);
    EXPECT_EQ(data.MediaType.Value, 264);
    EXPECT_EQ(data.ColorMode.Value, PIC_COLOR_MODE_COLOR);
    EXPECT_EQ(data.ColorAdjust.Value, 4);
    EXPECT_EQ(data.Bidirectional.Value, 1);
    const auto ranges = Ranges(large);
    EXPECT_EQ(data.Quality.Value, ranges->QualityList.Count);  // Priority 40: the highest

    // Preset 2 by its PresetID: the poster roll, with Bidirectional left as it was.
    ASSERT_EQ(SetItems(large, {{PIC_ITEM_BIDIRECTIONAL, 2}}), PIC_OK);
    ASSERT_EQ(PICPreset_SetPresetOfPresetID(large, 2, PIC_ORIENTATION_PORTRAIT), PIC_OK);
    data = Data(large);
    EXPECT_EQ(data.PaperSize.Value, 302);
    EXPECT_EQ(data.ColorMode.Value, PIC_COLOR_MODE_MONOCHROME);
    EXPECT_EQ(data.RollOption.Value, 1);
    EXPECT_EQ(data.Bidirectional.Value, 2);
    EXPECT_EQ(data.Orientation.Value, PIC_ORIENTATION_PORTRAIT);

    EXPECT_EQ(PICPreset_SetPresetOfIndex(large, 4, PIC_ORIENTATION_PORTRAIT),
              PIC_E_PRESET_NOT_FOUND);
    EXPECT_EQ(PICPreset_SetPresetOfPresetID(large, 77, PIC_ORIENTATION_PORTRAIT),
              PIC_E_PRESET_NOT_FOUND);
}

TEST_F(PresetApplication, BidirectionalSetsTheSwitchOrLeavesIt) {
    PicHandle* desk = Attach(kDeskPrinter);
    PutCallerFile({{10001, {{"Bidirectional", "1"}}},
                   {10002, {{"Bidirectional", "2"}}},
                   {10003, {{"Bidirectional", "3"}}},
                   {10004, {{"Bidirectional", "4"}}}});
    ASSERT_THAT(SelectMine(desk), testing::ElementsAre(10001, 10002, 10003));
    ASSERT_EQ(PICPreset_SetPresetOfPresetID(desk, 10001, PIC_ORIENTATION_PORTRAIT), PIC_OK);
    EXPECT_EQ(Value(desk, PIC_ITEM_BIDIRECTIONAL), 2);
    ASSERT_EQ(PICPreset_SetPresetOfPresetID(desk, 10003, PIC_ORIENTATION_PORTRAIT), PIC_OK);
    EXPECT_EQ(Value(desk, PIC_ITEM_BIDIRECTIONAL), 2);
    ASSERT_EQ(PICPreset_SetPresetOfPresetID(desk, 10002, PIC_ORIENTATION_PORTRAIT), PIC_OK);
    EXPECT_EQ(Value(desk, PIC_ITEM_BIDIRECTIONAL), 1);
    ASSERT_EQ(PICPreset_SetPresetOfPresetID(desk, 10003, PIC_ORIENTATION_PORTRAIT), PIC_OK);
    EXPECT_EQ(Value(desk, PIC_ITEM_BIDIRECTIONAL), 1);
}

TEST_F(PresetApplication, WhatThePrinterDoesNotOfferKeepsAPresetOut) {
    PicHandle* desk = Attach(kDeskPrinter);
    PutCallerFile({
        {10001, {}},                              // fits
        {10002, {{"Source", "2"}}},               // no source with a roll
        {10003, {{"Source", "3"}}},               // no such kind
        {10004, {{"PaperID", "63"}}},             // not a paper of this printer
        {10005, {{"MediaID", "999,258"}}},        // the second one is offered
        {10006, {{"MediaID", ""}}},               // an empty list
        {10007, {{"Priority", "55"}}},            // no quality code
        {10008, {{"Priority", "55,21"}}},         // the second highest base quality
        {10009, {{"SourceOption", "3"}}},         // variant 2 is not offered here
        {10010, {{"SourceOption", "3,2"}}},       // no output switch: item 5 stays unset
        {10011, {{"SourceOption", ""}}},          //
        {10012, {{"ColorSetting", "4"}}},         //
        {10013, {{"ColorManagementMode", "5"}}},  //
        {10014, {{"ColorManagementMode", "3"}}},  // colour adjustment 3 is not offered
        {10015, {{"AutoCutMode", "9"}}},          // no roll options here: nothing to choose
        {10016, {{"CodeNo", "0xFFFFFFFF"}}},      // no CodeNo is refused
        {10017, {{"ColorSetting", "3"}}},         // the colour mode found at the start
        {10018, {{"Priority", ""}}},              //
    });
    EXPECT_THAT(SelectMine(desk),
                testing::ElementsAre(10001, 10005, 10008, 10010, 10015, 10016, 10017));
    // The colour adjustment first: a quality change where it is not known yet would make the
    // driver's rules fall back on the stored adjustment, which this driver cannot read.
    ASSERT_EQ(PICPreset_SetPresetOfPresetID(desk, 10001, PIC_ORIENTATION_PORTRAIT), PIC_OK);
    ASSERT_EQ(PICPreset_SetPresetOfPresetID(desk, 10008, PIC_ORIENTATION_PORTRAIT), PIC_OK);
    EXPECT_EQ(Value(desk, PIC_ITEM_QUALITY), Ranges(desk)->BaseQualityLast - 1);
    ASSERT_EQ(PICPreset_SetPresetOfPresetID(desk, 10010, PIC_ORIENTATION_PORTRAIT), PIC_OK);
    EXPECT_EQ(Value(desk, PIC_ITEM_OUTPUT_SWITCH), PIC_VALUE_NONE);
    EXPECT_EQ(Value(desk, PIC_ITEM_SOURCE_VARIANT), 1);
    ASSERT_EQ(PICPreset_SetPresetOfPresetID(desk, 10005, PIC_ORIENTATION_PORTRAIT), PIC_OK);
    EXPECT_EQ(Value(desk, PIC_ITEM_MEDIA_TYPE), 258);
}

TEST_F(PresetApplication, TheRollPrintersOutputSwitchAndRollSource) {
    PicHandle* roll = Attach(kRollPrinter);
    const std::map<std::string, std::string> onRoll = {
        {"Source", "2"},    {"PaperID", "301"},           {"RollPaperHeight", "6000"},
        {"MediaID", "262"}, {"ColorManagementMode", "4"}, {"Priority", "20"}};
    auto rollPreset = [&](std::map<std::string, std::string> changes) {
        for (const auto& [key, value] : onRoll)
            changes.emplace(key, value);
        return changes;
    };
    PutCallerFile({
        {10001, rollPreset({})},
        {10002, rollPreset({{"SourceOption", "2"}})},  // switch 2 is not offered
        {10003, rollPreset({{"SourceOption", "2,1"}})},
        {10004, rollPreset({{"RollPaperHeight", "0"}})},  // a roll source needs no paper check
        {10005, rollPreset({{"Source", "1"}})},           // the roll paper on a sheet source
        {10006, {{"ColorManagementMode", "4"}, {"Priority", "20"}}},
    });
    EXPECT_THAT(SelectMine(roll), testing::ElementsAre(10001, 10003, 10004, 10006));
    ASSERT_EQ(PICPreset_SetPresetOfPresetID(roll, 10003, PIC_ORIENTATION_PORTRAIT), PIC_OK);
    PicDataRecord data = Data(roll);
    EXPECT_EQ(data.PaperSource.Value, 257);
    EXPECT_EQ(data.OutputSwitch.Value, 1);
    EXPECT_EQ(data.PaperSize.Value, 301);
    EXPECT_EQ(data.CustomLength.Value, 6000);
    EXPECT_EQ(data.MediaType.Value, 262);
    // The sheet preset goes back to the first sheet source; its output switch is not offered.
    ASSERT_EQ(PICPreset_SetPresetOfPresetID(roll, 10006, PIC_ORIENTATION_PORTRAIT), PIC_OK);
    data = Data(roll);
    EXPECT_EQ(data.PaperSource.Value, 7);
    EXPECT_EQ(data.OutputSwitch.Value, PIC_VALUE_NONE);
}

TEST_F(PresetApplication, TheSourceOptionCriterionLooksAtTheVariantApplied) {
    // Codes 3 and 1: variant 2 where it is offered (the large printer's roll), else variant 1.
    const std::map<std::string, std::string> keys = {
        {"Source", "2"},         {"PaperID", "303"},     {"MediaID", "257"},
        {"SourceOption", "3,1"}, {"AutoCutMode", "0,3"}, {"Priority", "10"}};
    PutCallerFile({{10001, keys}});
    PicHandle* large = Attach(kLargePrinter);
    const int rollOption = Value(large, PIC_ITEM_ROLL_OPTION);
    PicPresetQueryRecord query = Any();
    query.SourceOption = 2;
    EXPECT_THAT(SelectMine(large, query), testing::ElementsAre(10001));
    query.SourceOption = 1;
    EXPECT_THAT(SelectMine(large, query), testing::ElementsAre());
    ASSERT_EQ(PICPreset_SetPresetOfPresetID(large, 10001, PIC_ORIENTATION_PORTRAIT), PIC_OK);
    EXPECT_EQ(Value(large, PIC_ITEM_SOURCE_VARIANT), 2);
    EXPECT_EQ(Value(large, PIC_ITEM_ROLL_OPTION), rollOption);  // AutoCutMode 0 ends the list
}

TEST_F(PresetApplication, ColorSetting3TakesTheColourModeTheSelectionFound) {
    PicHandle* desk = Attach(kDeskPrinter);
    PutCallerFile({{10001, {{"ColorSetting", "3"}}}});
    ASSERT_EQ(SetItems(desk, {{PIC_ITEM_COLOR_MODE, PIC_COLOR_MODE_MONOCHROME}}), PIC_OK);
    ASSERT_THAT(SelectMine(desk), testing::ElementsAre(10001));
    ASSERT_EQ(SetItems(desk, {{PIC_ITEM_COLOR_MODE, PIC_COLOR_MODE_COLOR}}), PIC_OK);
    ASSERT_EQ(PICPreset_SetPresetOfIndex(desk, 0, PIC_ORIENTATION_PORTRAIT), PIC_OK);
    EXPECT_EQ(Value(desk, PIC_ITEM_COLOR_MODE), PIC_COLOR_MODE_MONOCHROME);
}

TEST_F(PresetModelTest, Sources267And268AreNeverChosen) {
    sample::CfgModel model = PresetModel();
    model.sources = {sample::Source(267, 1), sample::Source(268, 2), sample::Source(7, 3)};
    PicHandle* handle = StartWithPresets(model, {{1, {}}});
    ASSERT_EQ(Value(handle, PIC_ITEM_PAPER_SOURCE), 267);
    ASSERT_THAT(Select(handle), testing::ElementsAre(1));
    ASSERT_EQ(PICPreset_SetPresetOfIndex(handle, 0, PIC_ORIENTATION_PORTRAIT), PIC_OK);
    EXPECT_EQ(Value(handle, PIC_ITEM_PAPER_SOURCE), 7);
}

TEST_F(PresetModelTest, APresetWithOnlySources267And268DoesNotApply) {
    sample::CfgModel model = PresetModel();
    model.sources = {sample::Source(267, 1), sample::Source(268, 2)};
    PicHandle* handle = StartWithPresets(model, {{1, {}}});
    EXPECT_THAT(Select(handle), testing::ElementsAre());
    EXPECT_EQ(FindById(handle, 1), PIC_E_PRESET_NOT_FOUND);
}

}  // namespace
