// The preset file of a sample model: the input's text goes where the driver's preset file is
// looked for (in place of the sample's) or becomes a caller's file beside it, and a preset
// instance attached to the model's printer makes a few selections with queries from the input.
// Each round reads the numbered presets, applies one of them for good, and looks one up and
// applies it by PresetID; PIC_ calls on the same instance change its colour mode first and
// read what the presets left. A selection must put the instance back as it was and number its
// presets from 0 without a gap.
//
// Input: kChoiceBytes of choices (the model, where the text goes, the code page, the interface
// version, then seventeen per round: the query and what is done around it), then the text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "mvuict/devmode.h"
#include "mvuict/pic.h"
#include "mvuict/picpreset.h"
#include "platform/simulated/simulation.h"
#include "support/fuzz_input.h"
#include "support/sample_machine.h"

namespace {

using fuzzing::CallerBuffer;
using fuzzing::FuzzInput;

constexpr std::size_t kChoiceBytes = 64;
constexpr int kRounds = 3;
// Presets read of each selection; the rest are only counted.
constexpr int kMaxRead = 8;
// Of the eight values of a choice byte, the one that departs from what a careful caller does.
constexpr std::size_t kNowAndThen = 7;

constexpr char kCallerFile[] = "C:\\PRESETS\\MINE.TXT";
constexpr char kMissingFile[] = "C:\\PRESETS\\NONE.TXT";

// The interface versions a caller asks for: plain, plain with the extended colour bit (which
// the plain bit overrides), the extended colour item, and every feature but plain.
constexpr int kVersions[] = {300, 100, 200, 1400};

// A printer the instance may move to between rounds: a sample printer, the default printer
// (empty) in place of the model's own. An attach by PIC_PrinterSpecifies keeps the preset list
// of the last selection.
std::string OtherPrinter(const fuzzing::SampleModel& model, FuzzInput& choices) {
    const auto& models = fuzzing::SampleModels();
    const std::string& other = models[choices.Pick(models.size())].printerName;
    return other == model.printerName ? std::string() : other;
}

// The instance's state as a caller reads it: the data record, the range record (whose changed
// flags the reading clears) and the DEVMODE; what cannot be read stays 0.
struct Snapshot {
    CallerBuffer data{sizeof(PicDataRecord)};
    CallerBuffer ranges{sizeof(PicRangeRecord)};
    CallerBuffer devMode{MVUICT_DEVMODE_SIZE};
};

std::unique_ptr<Snapshot> Read(PicHandle* handle) {
    auto snapshot = std::make_unique<Snapshot>();
    CallerBuffer message(PIC_MESSAGE_CHARS);
    PIC_GetData(handle, reinterpret_cast<char*>(message.Data()),
                reinterpret_cast<PicDataRecord*>(snapshot->data.Data()));
    PIC_GetRange(handle, reinterpret_cast<PicRangeRecord*>(snapshot->ranges.Data()));
    int size = 0;
    if (PIC_GetDevMode(handle, nullptr, &size) == PIC_OK && size == MVUICT_DEVMODE_SIZE) {
        PIC_GetDevMode(handle, snapshot->devMode.Data(), &size);
    }
    return snapshot;
}

bool Same(const CallerBuffer& a, const CallerBuffer& b) {
    return std::memcmp(a.Data(), b.Data(), a.Size()) == 0;
}

void Fail(const char* what, int result) {
    std::fprintf(stderr, "%s (the selection answered %d)\n", what, result);
    std::abort();
}

// A text field of a preset the library wrote must end within its array.
void CheckTerminated(const char* text, std::size_t chars, int result) {
    if (strnlen(text, chars) == chars) Fail("a preset's text has no terminator", result);
}

// The colour mode the round starts from, through the instance's own set operation.
void SetColorMode(PicHandle* handle, FuzzInput& choices) {
    constexpr int kModes[] = {PIC_COLOR_MODE_COLOR, PIC_COLOR_MODE_MONOCHROME,
                              PIC_COLOR_MODE_SECOND};
    const std::size_t choice = choices.Pick(8);
    if (choice == 0 || choice > 3) return;
    PicDataRecord request{};
    request.ColorMode.Value = kModes[choice - 1];
    request.ColorMode.SetFlag = 1;
    CallerBuffer message(PIC_MESSAGE_CHARS);
    PIC_SetData(handle, reinterpret_cast<char*>(message.Data()), &request);
}

// Source and source option: any, 1, 2, and a value no preset meets.
std::int32_t SourceCriterion(FuzzInput& choices) {
    constexpr std::int32_t kValues[] = {PIC_PRESET_ANY, 1, 2, 3};
    return kValues[choices.Pick(4)];
}

PicPresetQueryRecord Query(FuzzInput& choices) {
    PicPresetQueryRecord query{};
    query.Source = SourceCriterion(choices);
    query.SourceOption = SourceCriterion(choices);
    constexpr std::int32_t kPapers[] = {PIC_PRESET_ANY, 9, 1, 70};
    const std::uint8_t paper = choices.U8();
    query.PaperID = paper < 4 ? kPapers[paper] : paper;
    constexpr std::int32_t kTypes[] = {PIC_PRESET_ANY, PIC_PRESET_TYPE_BEST, 1, 2, 3, 5, 0, -2};
    query.PresetType = kTypes[choices.Pick(8)];
    constexpr std::int32_t kColors[] = {PIC_PRESET_ANY, 1, 2, 3, PIC_PRESET_ANY, 1, 0, 4};
    query.ColorSetting = kColors[choices.Pick(8)];
    query.UserPresetsOnly = choices.Pick(8) == kNowAndThen ? 1 : 0;
    // A reserved byte that is not 0 now and then.
    const std::uint8_t reserved = choices.U8();
    if (reserved >= 0xF0) query.Reserved24[reserved & 0x0F] = 1;
    return query;
}

// The caller's file a selection names: the caller's text where there is one, else none; now
// and then a file that is not there, null, or a name too long to take.
std::string FileName(bool callerText, FuzzInput& choices, bool& null) {
    null = false;
    switch (choices.Pick(8)) {
        case 5:
            null = true;
            return {};
        case 6:
            return kMissingFile;
        case kNowAndThen:
            return "C:\\" + std::string(PIC_PRESET_FILE_CHARS, 'P');
        default:
            return callerText ? kCallerFile : "";
    }
}

// Mostly portrait or landscape; now and then no orientation or one that is neither.
int Orientation(FuzzInput& choices) {
    switch (choices.Pick(8)) {
        case 1:
        case 3:
            return PIC_ORIENTATION_LANDSCAPE;
        case 5:
            return PIC_VALUE_NONE;
        case 6:
            return 0;
        case kNowAndThen:
            return 3;
        default:
            return PIC_ORIENTATION_PORTRAIT;
    }
}

// One selection and what a caller does with it; the PresetIDs it read are added to ids.
void Round(PicHandle* handle, bool callerText, FuzzInput& choices, std::vector<int>& ids) {
    SetColorMode(handle, choices);
    const PicPresetQueryRecord query = Query(choices);
    bool nullFile = false;
    const std::string file = FileName(callerText, choices, nullFile);
    const int orientation = Orientation(choices);
    // The preset applied by its number: applying is slow, so one a round.
    const std::uint8_t applied = choices.U8();

    // A first reading clears the changed flags of what came before, so that the two readings
    // around the selection compare.
    CallerBuffer ranges(sizeof(PicRangeRecord));
    PIC_GetRange(handle, reinterpret_cast<PicRangeRecord*>(ranges.Data()));
    const auto before = Read(handle);
    // Refused before the list sees it, the count is left as it was.
    int count = 0;
    const int result =
        PICPreset_SelectPreset(handle, &count, nullFile ? nullptr : file.c_str(), &query);
    const auto after = Read(handle);
    if (!Same(before->data, after->data) || !Same(before->ranges, after->ranges) ||
        !Same(before->devMode, after->devMode)) {
        Fail("the selection did not put the instance back as it was", result);
    }
    if (result != PIC_OK && count != 0) Fail("a failed selection counted presets", result);
    if (count < 0) Fail("the selection counted fewer than no presets", result);

    // Every number below the count is a preset, and the count is none.
    for (int position = 0; position <= count; ++position) {
        CallerBuffer out(sizeof(PicPresetInfo), 0xA5);
        auto* info = reinterpret_cast<PicPresetInfo*>(out.Data());
        const int code = PICPreset_GetPresetOfIndex(handle, info, position);
        if (position == count) {
            // A refused query leaves the presets of the last selection to be found.
            if (code == PIC_OK && result == PIC_OK) {
                Fail("the preset past the count was found", result);
            }
            break;
        }
        if (code != PIC_OK) Fail("a numbered preset was not found", result);
        CheckTerminated(info->Name, sizeof info->Name, result);
        CheckTerminated(info->Message, sizeof info->Message, result);
        ids.push_back(info->PresetID);
        if (position >= kMaxRead) break;
    }
    // Now and then one past the count.
    PICPreset_SetPresetOfIndex(handle, applied % (count + 1), orientation);

    // By PresetID: one a round read, or any number.
    const std::uint8_t pick = choices.U8();
    const std::int16_t anyId = choices.I16();
    const int presetId = !ids.empty() && pick < 0xC0 ? ids[pick % ids.size()] : anyId;
    CallerBuffer out(sizeof(PicPresetInfo), 0xA5);
    auto* info = reinterpret_cast<PicPresetInfo*>(out.Data());
    if (PICPreset_GetPresetOfPresetID(handle, info, presetId) == PIC_OK) {
        CheckTerminated(info->Name, sizeof info->Name, result);
        CheckTerminated(info->Message, sizeof info->Message, result);
    }
    PICPreset_SetPresetOfPresetID(handle, presetId, Orientation(choices));
    Read(handle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const auto choiceBytes = input.Take(kChoiceBytes);
    FuzzInput choices(choiceBytes.data(), choiceBytes.size());
    const auto text = input.Rest();

    const auto& models = fuzzing::SampleModels();
    const fuzzing::SampleModel& model = models[choices.Pick(models.size())];
    const bool callerText = choices.Bit();
    const bool doubleByte = choices.Bit();
    const int version = kVersions[choices.Pick(std::size(kVersions))];

    fuzzing::PrepareSampleMachine();
    if (callerText) {
        platform::sim::PutFile(kCallerFile, text);
    } else {
        const std::string driverFile = fuzzing::PresetFilePath(model);
        if (!driverFile.empty()) platform::sim::PutFile(driverFile, text);
    }
    platform::sim::SetDoubleByteCodePage(doubleByte);
    {
        PicHandle handle{};
        if (PICPreset_CreateInstance(&handle, version) == PIC_OK) {
            PicSpecifiesRecord specifies{};
            if (PICPreset_PrinterSpecifies(&handle, &specifies, model.printerName.c_str()) ==
                PIC_OK) {
                std::vector<int> ids;
                for (int round = 0; round < kRounds; ++round) {
                    Round(&handle, callerText, choices, ids);
                    // Now and then the instance moves before the next round: attached anew
                    // with an empty list, or to another printer with the list it has.
                    const std::size_t move = choices.Pick(8);
                    const std::string other = OtherPrinter(model, choices);
                    if (move == 6) {
                        PICPreset_PrinterSpecifies(&handle, &specifies, model.printerName.c_str());
                    } else if (move == kNowAndThen) {
                        PIC_PrinterSpecifies(&handle, &specifies, other.c_str());
                    }
                }
            }
            PIC_DisposeInstance(&handle);
        }
    }
    fuzzing::EndRun();
    return 0;
}
