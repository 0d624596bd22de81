// A selection: the numbering and the one best preset, then selections on an attached instance.
#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "instance/presets/preset_list.h"
#include "model/devmode/devmode_flags.h"
#include "mvuict/devmode.h"
#include "preset_fixture.h"

namespace {

using namespace presettest;

using testing::ElementsAre;

struct Candidate {
    int presetId;
    int qualityPosition;
    int colorSetting;
    int mediaTypeFlag = 1;
    int matching = 1;
};

std::vector<PicPresetRecord> Presets(std::initializer_list<Candidate> candidates) {
    std::vector<PicPresetRecord> presets;
    for (const Candidate& candidate : candidates) {
        PicPresetRecord& preset = presets.emplace_back();
        preset.PresetID = candidate.presetId;
        preset.Matching = candidate.matching;
        preset.Valid = 1;
        preset.ColorSetting = {1, candidate.colorSetting};
        preset.Priority[presetpriority::kMediaTypeFlag] = candidate.mediaTypeFlag;
        preset.Priority[presetpriority::kQualityPosition] = candidate.qualityPosition;
    }
    return presets;
}

// The PresetIDs of the presets that still match.
std::vector<int> Matching(const std::vector<PicPresetRecord>& presets) {
    std::vector<int> ids;
    for (const PicPresetRecord& preset : presets) {
        if (preset.Matching == 1) ids.push_back(preset.PresetID);
    }
    return ids;
}

TEST(PresetNumbering, MatchingPresetsAreNumberedInTheOrderOfTheirIds) {
    auto presets = Presets({{7, 0, 1}, {3, 0, 1}, {4, 0, 1, 1, 0}, {5, 0, 1}});
    EXPECT_EQ(NumberPresets(presets), 3);
    std::vector<int> positions;
    for (const PicPresetRecord& preset : presets)
        positions.push_back(preset.Position);
    EXPECT_THAT(positions, ElementsAre(2, 0, -1, 1));
    std::vector<PicPresetRecord> none;
    EXPECT_EQ(NumberPresets(none), 0);
}

TEST(PresetBest, TheColourSettingThenTheQualityThenTheIdDecide) {
    const struct {
        std::initializer_list<Candidate> candidates;
        std::vector<int> best;
    } rows[] = {
        // Equal quality: colour setting 2 wins over 3 in either order.
        {{{4, 3, 3}, {9, 3, 2}}, {9}},
        {{{9, 3, 2}, {4, 3, 3}}, {9}},
        // A best of quality 3 and colour setting 2 is kept against quality 1 with colour
        // setting 1 and against quality 4, and yields to an equal one with a smaller id.
        {{{6, 3, 2}, {7, 1, 1}}, {6}},
        {{{6, 3, 2}, {7, 4, 2}}, {6}},
        {{{6, 3, 2}, {2, 3, 2}}, {2}},
        {{{2, 3, 2}, {6, 3, 2}}, {2}},
        // Colour setting 3 gives way to 2 and wins over 1.
        {{{1, 2, 1}, {8, 2, 3}}, {8}},
        {{{8, 2, 3}, {1, 2, 1}}, {8}},
        // Without the media-type flag or matching a preset is never chosen.
        {{{1, 3, 2, 0}, {2, 5, 1, 1, 0}}, {}},
        {{{1, 3, 2, 0}, {5, 5, 1}}, {5}},
    };
    for (const auto& row : rows) {
        auto presets = Presets(row.candidates);
        KeepBestPreset(presets);
        EXPECT_EQ(Matching(presets), row.best) << row.candidates.begin()->presetId;
    }
}

using PresetSelection = PresetSampleTest;

TEST_F(PresetSelection, EveryDriverPresetThatFitsIsNumberedAndTheInstanceIsPutBack) {
    PicHandle* desk = Attach(kDeskPrinter);
    const PicDataRecord before = Data(desk);
    Ranges(desk);  // clears the changed flags of the attach
    const auto rangesBefore = Ranges(desk);
    DriverDevMode devModeBefore{};
    int size = sizeof devModeBefore;
    ASSERT_EQ(PIC_GetDevMode(desk, &devModeBefore, &size), PIC_OK);

    EXPECT_THAT(Select(desk), ElementsAre(1, 2, 3, 4));

    const PicDataRecord after = Data(desk);
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0);
    const auto rangesAfter = Ranges(desk);
    EXPECT_EQ(std::memcmp(rangesAfter.get(), rangesBefore.get(), sizeof *rangesBefore), 0);
    DriverDevMode devModeAfter{};
    ASSERT_EQ(PIC_GetDevMode(desk, &devModeAfter, &size), PIC_OK);
    EXPECT_EQ(std::memcmp(&devModeAfter, &devModeBefore, sizeof devModeBefore), 0);

    // The names of presets 1 and 2 are the driver's preset texts 40000 and 40001.
    PicPresetInfo info;
    std::memset(&info, 0x5A, sizeof info);
    ASSERT_EQ(PICPreset_GetPresetOfIndex(desk, &info, 0), PIC_OK);
    EXPECT_EQ(info.PresetID, 1);
    EXPECT_STREQ(info.Name, "Draft on plain paper");
    EXPECT_THAT(info.Reserved1284, testing::Each(0));
    EXPECT_EQ(info.Name[sizeof info.Name - 1], 0);
    ASSERT_EQ(FindById(desk, 2, &info), PIC_OK);
    EXPECT_STREQ(info.Name, "Photo on glossy paper");
    ASSERT_EQ(FindById(desk, 3, &info), PIC_OK);
    EXPECT_STREQ(info.Name, "Letter, monochrome");
    EXPECT_EQ(FindById(desk, 5), PIC_E_PRESET_NOT_FOUND);

    EXPECT_THAT(Select(Attach(kRollPrinter)), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Select(Attach(kLargePrinter)), ElementsAre(1, 2, 3, 4));
}

TEST_F(PresetSelection, TheInstanceIsPutBackAlsoFromADevModeAMergeWouldChange) {
    // A DEVMODE of the borderless feeder whose fields do not name the source: merged into
    // settings made anew, the saved block would come back with other bytes.
    PicHandle* desk = Attach(kDeskPrinter);
    ASSERT_EQ(SetItems(desk, {{PIC_ITEM_PAPER_SOURCE, 270}}), PIC_OK);
    DriverDevMode devMode{};
    int size = sizeof devMode;
    ASSERT_EQ(PIC_GetDevMode(desk, &devMode, &size), PIC_OK);
    devMode.dmFields &= ~devmode::DmFields::kDefaultSource;
    ASSERT_EQ(PIC_SetDevMode(desk, &devMode), PIC_OK);
    const PicDataRecord before = Data(desk);
    Ranges(desk);  // clears the changed flags of the replacement
    const auto rangesBefore = Ranges(desk);
    DriverDevMode devModeBefore{};
    ASSERT_EQ(PIC_GetDevMode(desk, &devModeBefore, &size), PIC_OK);

    EXPECT_THAT(Select(desk), ElementsAre(1, 2, 3, 4));

    const PicDataRecord after = Data(desk);
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0);
    const auto rangesAfter = Ranges(desk);
    EXPECT_EQ(std::memcmp(rangesAfter.get(), rangesBefore.get(), sizeof *rangesBefore), 0);
    DriverDevMode devModeAfter{};
    ASSERT_EQ(PIC_GetDevMode(desk, &devModeAfter, &size), PIC_OK);
    EXPECT_EQ(std::memcmp(&devModeAfter, &devModeBefore, sizeof devModeBefore), 0);
}

TEST_F(PresetSelection, CriteriaKeepThePresetsThatMeetThem) {
    PicHandle* roll = Attach(kRollPrinter);
    PicPresetQueryRecord query = Any();
    query.Source = 2;
    EXPECT_THAT(Select(roll, query), ElementsAre(3, 4));
    query = Any();
    query.ColorSetting = 2;
    EXPECT_THAT(Select(roll, query), ElementsAre(4));
    query = Any();
    query.PaperID = 9;
    EXPECT_THAT(Select(roll, query), ElementsAre(1));
    query = Any();
    query.PresetType = 3;
    query.SourceOption = 1;
    EXPECT_THAT(Select(roll, query), ElementsAre(3, 4));
    query.PaperID = 12345;
    EXPECT_THAT(Select(roll, query), ElementsAre());

    query = Any();
    query.Source = 2;
    EXPECT_THAT(Select(Attach(kDeskPrinter), query), ElementsAre());
}

TEST_F(PresetSelection, ABadQueryIsRefusedAndLeavesTheLastSelection) {
    PicHandle* desk = Attach(kDeskPrinter);
    ASSERT_THAT(Select(desk), ElementsAre(1, 2, 3, 4));
    auto with = [](auto change) {
        PicPresetQueryRecord query = Any();
        change(query);
        return query;
    };
    const PicPresetQueryRecord bad[] = {
        with([](PicPresetQueryRecord& q) { q.Reserved24[127] = 1; }),
        with([](PicPresetQueryRecord& q) { q.Source = 3; }),
        with([](PicPresetQueryRecord& q) { q.Source = 0; }),
        with([](PicPresetQueryRecord& q) { q.SourceOption = 3; }),
        with([](PicPresetQueryRecord& q) { q.ColorSetting = 4; }),
        with([](PicPresetQueryRecord& q) { q.ColorSetting = 0; }),
        with([](PicPresetQueryRecord& q) { q.UserPresetsOnly = 1; }),  // without a file
    };
    for (const PicPresetQueryRecord& query : bad) {
        EXPECT_THAT(Select(desk, query), ElementsAre(-PIC_E_BAD_ARGUMENT));
    }
    EXPECT_THAT(Select(desk, Any(), "C:\\presets\\none.txt"), ElementsAre(-PIC_E_BAD_ARGUMENT));
    PicPresetInfo info{};
    ASSERT_EQ(PICPreset_GetPresetOfIndex(desk, &info, 3), PIC_OK);
    EXPECT_EQ(info.PresetID, 4);

    // A name without a terminator within its 261 characters is refused before the list sees it.
    const std::string unterminated(PIC_PRESET_FILE_CHARS, 'a');
    int count = 7;
    const PicPresetQueryRecord query = Any();
    EXPECT_EQ(PICPreset_SelectPreset(desk, &count, unterminated.data(), &query),
              PIC_E_BAD_ARGUMENT);
}

TEST_F(PresetSelection, ACallersFileAddsItsPresetsAndMayAskForThemAlone) {
    PicHandle* desk = Attach(kDeskPrinter);
    PutCallerFile({{10001, {}}, {9999, {}}, {10000, {{"ResourceOffset", "1"}}}});
    EXPECT_THAT(Select(desk, Any(), kCallerFile), ElementsAre(1, 2, 3, 4, 9999, 10000, 10001));
    PicPresetInfo info{};
    ASSERT_EQ(FindById(desk, 10000, &info), PIC_OK);
    EXPECT_STREQ(info.Name, "Preset10000");  // a caller's preset keeps its own name

    PicPresetQueryRecord query = Any();
    query.UserPresetsOnly = 1;
    EXPECT_THAT(Select(desk, query, kCallerFile), ElementsAre(10000, 10001));
    // Presets of the selection that do not match are still found by their PresetID.
    ASSERT_EQ(FindById(desk, 9999, &info), PIC_OK);
    ASSERT_EQ(FindById(desk, 2, &info), PIC_OK);
}

TEST_F(PresetSelection, APresetThatDoesNotApplyIsNeitherNumberedNorFound) {
    PicHandle* desk = Attach(kDeskPrinter);
    PutCallerFile({{10001, {{"MediaID", "999"}}}, {10002, {}}, {10003, {{"Source", "2"}}}});
    EXPECT_THAT(Select(desk, Any(), kCallerFile), ElementsAre(1, 2, 3, 4, 10002));
    EXPECT_EQ(FindById(desk, 10001), PIC_E_PRESET_NOT_FOUND);
    EXPECT_EQ(FindById(desk, 10003), PIC_E_PRESET_NOT_FOUND);
    EXPECT_EQ(FindById(desk, 10002), PIC_OK);
}

TEST_F(PresetSelection, AFailedOrEmptyBuildLeavesNothingToFind) {
    PicHandle* desk = Attach(kDeskPrinter);
    ASSERT_THAT(Select(desk), ElementsAre(1, 2, 3, 4));

    // A malformed preset ends the build: not even the driver's presets stay.
    PutCallerFile({{10001, {{"PresetName", ""}}}});
    EXPECT_THAT(Select(desk, Any(), kCallerFile), ElementsAre(-PIC_E_PRESET_FILE));
    PicPresetInfo info{};
    EXPECT_EQ(PICPreset_GetPresetOfIndex(desk, &info, 0), PIC_E_NOT_ATTACHED);
    // A key of the list without a section name, a caller's key that the driver's file has, and
    // a caller's file that cannot be parsed.
    PutCallerFile({}, "10002=\n");
    EXPECT_THAT(Select(desk, Any(), kCallerFile), ElementsAre(-PIC_E_PRESET_FILE));
    PutCallerFile({{1, {}}});
    EXPECT_THAT(Select(desk, Any(), kCallerFile), ElementsAre(-PIC_E_PRESET_FILE));
    platform::sim::PutFile(kCallerFile, "[PicPresetList\n");
    EXPECT_THAT(Select(desk, Any(), kCallerFile), ElementsAre(-PIC_E_PRESET_FILE));
    EXPECT_EQ(PICPreset_GetPresetOfIndex(desk, &info, 0), PIC_E_NOT_ATTACHED);

    // Without presets in the files the selection finds none, and no earlier one either.
    ASSERT_THAT(Select(desk), ElementsAre(1, 2, 3, 4));
    platform::sim::PutFile(kCallerFile, "[Other]\nk=1\n");
    const std::string vif = *platform::sim::FileContents("C:\\WINDOWS\\system32\\MVD100.VIF");
    platform::sim::PutFile("C:\\WINDOWS\\system32\\MVD100.VIF", "[ExportAPI]\n");
    EXPECT_THAT(Select(desk, Any(), kCallerFile), ElementsAre());
    EXPECT_EQ(PICPreset_GetPresetOfIndex(desk, &info, 0), PIC_E_NOT_ATTACHED);
    EXPECT_EQ(FindById(desk, 1), PIC_E_PRESET_NOT_FOUND);
    platform::sim::PutFile("C:\\WINDOWS\\system32\\MVD100.VIF", vif);
    EXPECT_EQ(FindById(desk, 1), PIC_OK);
}

TEST_F(PresetSelection, TheOneBestPresetNeedsMediaType1) {
    // No media type of the sample driver has the id 1, so none is ever the best.
    PicPresetQueryRecord query = Any();
    query.PresetType = PIC_PRESET_TYPE_BEST;
    EXPECT_THAT(Select(Attach(kDeskPrinter), query), ElementsAre());
}

TEST_F(PresetSelection, ARestoreThatFailsIsReported) {
    PicHandle* desk = Attach(kDeskPrinter);
    const PicDataRecord before = Data(desk);
    // Every module call fails from here: the settings cannot be put back, since a session
    // over them loads the driver's string DLL.
    platform::sim::FailCallsFrom(platform::sim::Service::kModules, 1,
                                 platform::kErrorModuleNotFound);
    EXPECT_THAT(Select(desk), ElementsAre(-PIC_E_SYSTEM));
    platform::sim::ClearFailures();
    PicPresetInfo info{};
    EXPECT_EQ(PICPreset_GetPresetOfIndex(desk, &info, 0), PIC_E_NOT_ATTACHED);
    const PicDataRecord after = Data(desk);
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0);
}

// The model of PresetModelTest with a second media type, of id 1, whose two base qualities are
// positions 1 and 2 of the quality list.
class PresetBestModelTest : public PresetModelTest {
  protected:
    static sample::CfgModel BestModel() {
        sample::CfgModel model = PresetModel();
        model.mediaTypes.push_back(sample::MediaType(1, 2, 0xFFFFFFFFu));
        model.media.push_back(sample::Media(2, 1, 0xFFFFFFFFu, cfg::MediaColorModes::kMode1));
        cfg::CfgItemRecord first = sample::Item(2, 1, 2, 1, 0xFFFFFFFFu);
        first.Word2 = 1;  // quality level
        cfg::CfgItemRecord second = sample::Item(3, 1, 2, 1, 0xFFFFFFFFu);
        second.Word2 = 2;
        model.itemGroups[1].push_back(first);
        model.itemGroups[1].push_back(second);
        return model;
    }
    static PicPresetQueryRecord Best() {
        PicPresetQueryRecord query = Any();
        query.PresetType = PIC_PRESET_TYPE_BEST;
        return query;
    }
};

TEST_F(PresetBestModelTest, TheOneBestPresetIsChosenFromWhatItsApplicationReadBack) {
    // Priority 10 reads back quality position 1, 11 position 2; MediaID 257 is never the best.
    // The list goes in key order: 10 before 3 before 5.
    const struct {
        std::vector<std::pair<int, Keys>> presets;
        std::vector<int> best;
    } rows[] = {
        // The first best keeps its place against a later one of a higher quality position.
        {{{10, {{"MediaID", "1"}}}, {3, {{"MediaID", "1"}, {"Priority", "11"}}}, {5, {}}}, {10}},
        // At an equal quality position the smaller PresetID wins.
        {{{10, {{"MediaID", "1"}, {"Priority", "11"}}},
          {3, {{"MediaID", "1"}, {"Priority", "11"}}},
          {5, {}}},
         {3}},
        // Only media type 1 is considered: presets that match otherwise give no best.
        {{{10, {}}, {3, {}}}, {}},
    };
    PicHandle* handle = StartWithPresets(BestModel(), rows[0].presets);
    for (const auto& row : rows) {
        platform::sim::PutFile(kDriverPresetFile, PresetFileText(row.presets));
        EXPECT_EQ(Select(handle).size(), row.presets.size());
        EXPECT_EQ(Select(handle, Best()), row.best);  // at position 0, the only one
    }
    // Another criterion leaves no best candidate: no preset matches.
    PicPresetQueryRecord monochrome = Best();
    monochrome.ColorSetting = 2;
    platform::sim::PutFile(kDriverPresetFile, PresetFileText(rows[0].presets));
    EXPECT_THAT(Select(handle, monochrome), ElementsAre());
}

TEST_F(PresetModelTest, ADriverWithoutPresetsAndNoCallersFileSelectsNone) {
    Start(PresetModel());
    PutVif("[ExportAPI]\n");
    PicHandle* handle = AttachTo(Create(300, true), kPrinter);
    int count = -1;
    const PicPresetQueryRecord query = Any();
    EXPECT_EQ(PICPreset_SelectPreset(handle, &count, "", &query), PIC_OK);
    EXPECT_EQ(count, 0);
    PicPresetInfo info{};
    EXPECT_EQ(PICPreset_GetPresetOfIndex(handle, &info, 0), PIC_E_NOT_ATTACHED);
    EXPECT_EQ(FindById(handle, 1), PIC_E_PRESET_NOT_FOUND);
}

}  // namespace
