// The preset tests' fixtures: preset instances attached to the sample driver's printers or to a
// model built for the case, the preset files they are given, and the records read back through
// the exports.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "instance/pic_records.h"
#include "instance_fixture.h"
#include "mvuict/picpreset.h"

namespace presettest {

// The keys of a preset that differ from those of one that fits the desk printer (and the model
// of PresetModelTest); a key mapped to "" is written without a value.
using Keys = std::map<std::string, std::string>;

// A preset file of the presets, each a PresetID and its keys, with extra text at its end.
inline std::string PresetFileText(const std::vector<std::pair<int, Keys>>& presets,
                                  const std::string& extra = "") {
    std::string list = "[PicPresetList]\n";
    std::string sections;
    for (const auto& [id, changes] : presets) {
        const std::string name = "Preset" + std::to_string(id);
        list += std::to_string(id) + "=" + name + "\n";
        Keys keys = {
            {"PresetID", std::to_string(id)},
            {"PresetName", "\"" + name + "\""},
            {"PresetType", "5"},
            {"ColorSetting", "1"},
            {"PaperID", "9"},
            {"RollPaperHeight", "0"},
            {"ColorManagementMode", "1"},
            {"Source", "1"},
            {"MediaID", "257"},
            {"SourceOption", "1"},
            {"AutoCutMode", "0"},
            {"Priority", "10"},
        };
        for (const auto& [key, value] : changes)
            keys[key] = value;
        sections += "[" + name + "]\n";
        for (const auto& [key, value] : keys)
            sections += key + "=" + value + "\n";
    }
    return list + sections + extra;
}

// Attaches a preset instance to printer; answers it.
inline PicHandle* AttachTo(PicHandle* handle, const char* printer) {
    PicSpecifiesRecord specifies{};
    EXPECT_EQ(PICPreset_PrinterSpecifies(handle, &specifies, printer), PIC_OK);
    return handle;
}

// A query that every preset meets.
inline PicPresetQueryRecord Any() {
    PicPresetQueryRecord query{};
    query.Source = query.SourceOption = query.PaperID = PIC_PRESET_ANY;
    query.PresetType = query.ColorSetting = PIC_PRESET_ANY;
    return query;
}

// The PresetIDs of a selection by their numbers; {-result} when the selection fails.
inline std::vector<int> Select(PicHandle* handle, const PicPresetQueryRecord& query = Any(),
                               const char* file = "") {
    int count = -1;
    const int result = PICPreset_SelectPreset(handle, &count, file, &query);
    if (result != PIC_OK) {
        EXPECT_EQ(count, 0);
        return {-result};
    }
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        PicPresetInfo info{};
        EXPECT_EQ(PICPreset_GetPresetOfIndex(handle, &info, i), PIC_OK) << i;
        ids.push_back(info.PresetID);
    }
    PicPresetInfo info{};
    if (count > 0) {
        EXPECT_EQ(PICPreset_GetPresetOfIndex(handle, &info, count), PIC_E_PRESET_NOT_FOUND);
    }
    return ids;
}

// Whether a preset of that PresetID can be found (and so applied cleanly).
inline int FindById(PicHandle* handle, int presetId, PicPresetInfo* info = nullptr) {
    PicPresetInfo scratch{};
    return PICPreset_GetPresetOfPresetID(handle, info ? info : &scratch, presetId);
}

inline PicDataRecord Data(PicHandle* handle) {
    char message[PIC_MESSAGE_CHARS];
    PicDataRecord data{};
    EXPECT_EQ(PIC_GetData(handle, message, &data), PIC_OK);
    return data;
}
inline int Value(PicHandle* handle, int item) {
    const PicDataRecord data = Data(handle);
    return pic::ItemSlot(item, data).Value;
}
inline std::unique_ptr<PicRangeRecord> Ranges(PicHandle* handle) {
    auto ranges = std::make_unique<PicRangeRecord>();
    EXPECT_EQ(PIC_GetRange(handle, ranges.get()), PIC_OK);
    return ranges;
}
// Sets the items through PIC_SetData.
inline int SetItems(PicHandle* handle, std::initializer_list<std::pair<int, int>> items) {
    PicDataRecord request{};
    for (const auto& [item, value] : items) {
        pic::ItemSlot(item, request).Value = value;
        pic::ItemSlot(item, request).SetFlag = 1;
    }
    char message[PIC_MESSAGE_CHARS];
    return PIC_SetData(handle, message, &request);
}

}  // namespace presettest

// The sample driver, and a caller's preset file beside it.
class PresetSampleTest : public SampleInstanceTest {
  protected:
    static constexpr char kCallerFile[] = "C:\\presets\\mine.txt";

    PicHandle* Attach(const char* printer) {
        return presettest::AttachTo(Create(300, true), printer);
    }
    static void PutCallerFile(const std::vector<std::pair<int, presettest::Keys>>& presets,
                              const std::string& extra = "") {
        platform::sim::PutFile(kCallerFile, presettest::PresetFileText(presets, extra));
    }
};

// A model built for the case on the fixture's printer, whose ".VIF" file names the driver's
// preset file.
class PresetModelTest : public InstanceModelTest {
  protected:
    static constexpr char kDriverPresetFile[] = "C:\\WINDOWS\\system32\\MVXPRE.TXT";

    // SmallModel with the quality item of its medium.
    static sample::CfgModel PresetModel() {
        sample::CfgModel model = SmallModel();
        cfg::CfgItemRecord item = sample::Item(1, 257, 1, 1, 0xFFFFFFFFu);
        item.Word2 = 1;  // quality level
        model.itemGroups[1].push_back(item);
        return model;
    }
    // The model on the machine with the driver's presets; an instance attached to it.
    PicHandle* StartWithPresets(const sample::CfgModel& model,
                                const std::vector<std::pair<int, presettest::Keys>>& presets) {
        Start(model);
        PutVif("[ExportAPI]\nPICPreset=MVXPRE.TXT\n");
        platform::sim::PutFile(kDriverPresetFile, presettest::PresetFileText(presets));
        return presettest::AttachTo(Create(300, true), kPrinter);
    }
};
