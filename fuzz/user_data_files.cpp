// The user-settings file and the watermark file of a sample model, through their stores: the
// input becomes one of the two files, which the settings model reads, lists record by record,
// applies (a stored setting, a user paper, a watermark with its placement and bitmap), changes,
// saves and reads again.
//
// Input: the model, which file, the file's length (16 bits) and bytes, then the changes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/settings/settings_model.h"
#include "model/userdata/ucf_format.h"
#include "model/userdata/wat_format.h"
#include "platform/simulated/simulation.h"
#include "support/fuzz_input.h"
#include "support/sample_machine.h"

namespace {

using fuzzing::FuzzInput;

// The indexes a run visits of a store holding count records: the first few, the last and the
// first past the end, so that a file claiming many records stays quick.
constexpr std::uint32_t kFirstFew = 8;
std::vector<int> Indexes(std::uint32_t count) {
    std::vector<int> indexes;
    for (std::uint32_t index = 0; index < count && index < kFirstFew; ++index)
        indexes.push_back(static_cast<int>(index));
    if (count > kFirstFew) indexes.push_back(static_cast<int>(count - 1));
    indexes.push_back(static_cast<int>(count));
    return indexes;
}
constexpr std::size_t kTextChars = 300;

// A text from the input, cut at the array and terminated.
void TextFrom(FuzzInput& input, char (&text)[kTextChars]) {
    input.Fill(text, input.Pick(kTextChars));
    text[kTextChars - 1] = '\0';
}

void ReadUserSetting(CSettingsModel& model, int index) {
    userdata::UserSettingRecord record;
    model.GetUserSettingRecord(index, &record, sizeof record);
    DriverDevMode devMode;
    model.GetUserSettingDevMode(index, &devMode, sizeof devMode);
    model.IsSameUserSettingDevMode(index, &devMode, sizeof devMode);
    char text[kTextChars];
    model.GetUserSettingName(index, text, sizeof text);
    model.GetUserSettingComment(index, text, sizeof text);
    model.GetSettingPrivateString440(index, text, 8);
    int value = 0;
    model.GetUserSettingId(index, &value);
    model.GetSettingColorMode(index, &value);
    model.GetSettingPrivateDword648(index, &value);
    model.TestSettingPrivateFlags320(index, 0xFFFFFFFFu);
    model.IsUserSettingAvailableForSource(index, model.GetDefaultSource());
    model.IsUserSettingUsableOnCurrentSource(index);
}

void ReadUserPaper(CSettingsModel& model, int index) {
    userdata::UserPaperRecord record;
    model.GetUserPaperRecord(index, &record, sizeof record);
    userdata::UserPaperSize size;
    model.GetUserPaperSize(index, &size, sizeof size);
    char name[kTextChars];
    model.GetUserPaperName(index, name, sizeof name);
    model.GetUserPaperName(index, name, 4);
    int value = 0;
    model.GetUserPaperId(index, &value);
    model.GetUserPaperUnit(index, &value);
    model.GetUserPaperState(index, &value);
    model.IsUserPaperAvailableForSource(index, model.GetSourceMask());
    if (model.GetUserPaperRecord(index, &record, sizeof record) == 1) {
        model.ComputeUserPaperSourceMask(&record);
    }
}

void UseUserSettings(CSettingsModel& model, FuzzInput& input) {
    int settings = 0;
    int papers = 0;
    model.GetUserSettingCount(&settings);
    model.GetUserPaperCount(&papers);
    for (int index : Indexes(static_cast<std::uint32_t>(settings)))
        ReadUserSetting(model, index);
    for (int index : Indexes(static_cast<std::uint32_t>(papers)))
        ReadUserPaper(model, index);

    // A user paper selected as the job's paper, and a stored setting loaded as the job.
    int modelPapers = 0;
    model.GetPaperCount(&modelPapers);
    if (papers > 0) {
        model.ChangePaperIndex(modelPapers + static_cast<int>(input.Pick(papers)));
        std::int32_t sizes[2] = {};
        std::int32_t margins[4] = {};
        model.GetPageSizeAndMargins(sizes, margins, 1);
    }
    int items = 0;
    model.GetItemCount(&items);
    if (settings > 0) model.ApplyItemOrUserSetting(items + static_cast<int>(input.Pick(settings)));

    // Changes, each saved by the store.
    char name[kTextChars];
    char comment[kTextChars];
    TextFrom(input, name);
    model.AddUserPaper(name, input.I32(), input.I32(), input.I16(), input.U8());
    TextFrom(input, name);
    TextFrom(input, comment);
    userdata::UserSettingRecord record{};
    std::memcpy(&record.DevMode, model.GetDevMode(), sizeof record.DevMode);
    std::uint32_t id = 0;
    model.AddUserSetting(name, comment, &record, &id, input.U8());
    model.FindUserSettingById(id);
    model.DeleteUserSetting(name);
    model.DeleteUserPaper(input.I16());
    model.RemoveUserPaperAt(input.I16());
    const std::uint16_t count = input.U16();
    model.SetUserSettingCount(&count);
    model.SetUserPaperCount(&count);
    model.CUserSettingsFile::Save(1);
    model.Reload();
    model.GetUserSettingCount(&settings);
    for (int index : Indexes(static_cast<std::uint32_t>(settings)))
        ReadUserSetting(model, index);
}

void ReadWatermark(CSettingsModel& model, int index) {
    userdata::WatermarkRecord record;
    model.GetWatermarkRecord(index, &record, sizeof record);
    std::int32_t rect[4];
    model.GetWatermarkRect(index, rect, sizeof rect);
    std::uint8_t color[4];
    model.GetWatermarkColor(index, color, sizeof color);
    char text[kTextChars];
    model.GetWatermarkName(index, text, sizeof text);
    model.GetWatermarkBitmapPath(index, text, sizeof text);
    model.GetWatermarkString550(index, text, 5);
    int value = 0;
    model.GetWatermarkType(index, &value);
    model.GetWatermarkDword2(index, &value);
    model.CWatermarkFile::GetWatermarkPosition(index, &value);
    model.CWatermarkFile::GetWatermarkSize(index, &value);
    model.CWatermarkFile::GetWatermarkAspect(index, &value);
    model.GetWatermarkWord280(index, &value);
}

// The watermark chosen for the job, placed on the page with its bitmap's aspect.
void SelectWatermark(CSettingsModel& model, int index) {
    model.SelectWatermark(index);
    model.SetWatermarkEnabled(1);
    model.ValidateWatermarkSelection();
    model.ReadWatermarkBitmapAspect();
    model.PlaceWatermark();
}

void UseWatermarks(CSettingsModel& model, FuzzInput& input) {
    std::uint32_t total = 0;
    std::uint32_t value = 0;
    model.GetWatermarkCount(&total);
    model.GetFixedCount(&value);
    model.GetAddedCount(&value);
    model.GetAddedCapacity(&value);
    for (int index : Indexes(total)) {
        ReadWatermark(model, index);
        SelectWatermark(model, index);
    }

    // Changes, saved and read back.
    const int index = input.I16();
    model.CWatermarkFile::SetWatermarkPosition(index, input.I16());
    model.CWatermarkFile::SetWatermarkSize(index, input.I16());
    model.CWatermarkFile::SetWatermarkAspect(index, input.I16());
    userdata::WatermarkRecord record;
    input.Fill(&record, sizeof record);
    model.SetWatermarkRecord(index, &record, sizeof record);
    SelectWatermark(model, index);
    const std::uint32_t added = input.U16();
    model.SetAddedCount(&added);
    const std::uint32_t count = input.U16();
    model.SetWatermarkCount(&count);
    const auto records = input.Take(input.U16());
    model.ReplaceRecords(records.data(), records.size());
    model.CWatermarkFile::Save();
    model.CWatermarkFile::Load();
    model.GetWatermarkCount(&total);
    for (int at : Indexes(total))
        SelectWatermark(model, at);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const auto& models = fuzzing::SampleModels();
    const fuzzing::SampleModel& sample = models[input.Pick(models.size())];
    const bool watermarks = input.Bit();
    const auto file = input.Take(input.U16());
    fuzzing::PrepareSampleMachine();
    if (!watermarks) fuzzing::GiveUserDataRoom(sample);
    {
        DriverDevMode devMode{};
        std::memcpy(devMode.dmDeviceName, sample.printerName.data(),
                    std::min(sample.printerName.size(), sizeof devMode.dmDeviceName - 1));
        CSettingsModel model(&devMode, sample.printerName.c_str(), sample.modelName.c_str());
        // The file goes where the store looks for it before the store first reads.
        char path[260] = {};
        if (watermarks) {
            model.GetWatermarkFilePath(path, sizeof path);
        } else {
            model.GetInkSetUcfFileName(path, sizeof path);
        }
        if (path[0] != '\0') platform::sim::PutFile(path, file);
        if (model.SetDefaultSettings(sample.modelName.c_str()) == 1) {
            if (watermarks) {
                UseWatermarks(model, input);
            } else {
                UseUserSettings(model, input);
            }
        }
    }
    fuzzing::EndRun();
    return 0;
}
