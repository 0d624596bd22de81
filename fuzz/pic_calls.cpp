// Sequences of PIC_ calls on two caller handles, as callers might make them in any order:
// create (either kind, any interface version), attach by name (a sample printer, the default
// printer, a name nobody has), data requests built from what the instance offers or from the
// input, the ranges and display strings, the DEVMODE out and back in (changed, with other
// sizes, of another printer), the printing information, the driver's property sheet with a
// driver whose answers come from the input, the extension callback, the wide-character forms,
// a few preset calls and dispose, on a model that may store user papers. Every pointer is a buffer
// of exactly its record's size, or null where the header says what null does. A refused request
// must leave the settings as they were, and the texts the library writes must end within their
// arrays. The run ends with every handle disposed and the leak checks.
//
// Input: the printer of the first handle, the user papers of its model and the handle's
// interface version, then per call a byte for the
// handle (its low bit) and the operation, and the argument: its length in a byte and its
// bytes (what it lacks reads as 0, the plain call).
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "instance/pic_records.h"
#include "model/settings/settings_model.h"
#include "model/userdata/ucf_format.h"
#include "mvuict/devmode.h"
#include "mvuict/pic.h"
#include "mvuict/picpreset.h"
#include "platform/simulated/simulation.h"
#include "platform/spooler.h"
#include "support/fuzz_input.h"
#include "support/pic_call_ops.h"
#include "support/sample_machine.h"

namespace {

using fuzzing::CallerBuffer;
using fuzzing::FuzzInput;
using fuzzing::PicOperation;
using enum fuzzing::PicOperation;

// Enough for any sequence worth finding; keeps each input quick.
constexpr int kMaxCalls = 48;
// Of the eight values of a choice byte, the one that departs from what a careful caller does;
// an input that ends reads 0, the careful choice.
constexpr std::size_t kNowAndThen = 7;
// Of sixteen, the one that passes null where the header says what null does.
constexpr std::size_t kNull = 15;

constexpr int kFirstItem = PIC_ITEM_PAPER_SOURCE;

template <typename Record>
Record* As(const CallerBuffer& buffer) {
    return reinterpret_cast<Record*>(buffer.Data());
}

[[noreturn]] void Fail(const char* what, int result) {
    std::fprintf(stderr, "%s (the call answered %d)\n", what, result);
    std::abort();
}

// A text the library wrote must end within its array.
void CheckTerminated(const char* text, std::size_t chars, const char* what, int result) {
    if (strnlen(text, chars) == chars) Fail(what, result);
}

// What a caller keeps of one handle: what the library last handed it.
struct Caller {
    PicHandle handle{};
    // The record of the last attach that succeeded; its callback record lives with the
    // instance.
    std::optional<PicSpecifiesRecord> specifies;
    std::optional<PicDataRecord> data;
    std::unique_ptr<PicRangeRecord> ranges;
    std::optional<DriverDevMode> devMode;

    // After dispose or a new instance: nothing the old instance handed out is kept.
    void Forget() {
        specifies.reset();
        data.reset();
        ranges.reset();
        devMode.reset();
    }
};

// ---- The driver behind the sample printers' property sheet: its answers and what the user
// changes come from the input of the PIC_PrintDialog call that shows it.

// Changes to a block: at an offset (modulo the block's size), a 16-bit value.
using Changes = std::vector<std::pair<std::uint16_t, std::uint16_t>>;

Changes ReadChanges(FuzzInput& input) {
    Changes changes;
    for (std::size_t count = input.Pick(8); count > 0; --count) {
        const std::uint16_t offset = input.U16();
        changes.emplace_back(offset, input.U16());
    }
    return changes;
}

void ApplyChanges(const Changes& changes, std::uint8_t* bytes, std::size_t size) {
    if (size < sizeof(std::uint16_t)) return;
    for (const auto& [offset, value] : changes)
        std::memcpy(bytes + offset % (size - 1), &value, sizeof value);
}

struct SheetDriver {
    int size = MVUICT_DEVMODE_SIZE;  // the DEVMODE size it answers
    int answer = platform::kDialogOk;
    Changes changes;  // what the user changes
};
SheetDriver* shownSheet = nullptr;  // during PIC_PrintDialog only

int ShowSheet(std::uint32_t mode, void* out, const void* in) {
    if (!shownSheet) return -1;
    const SheetDriver& sheet = *shownSheet;
    if (mode == platform::docprops::kSizeQuery) return sheet.size;
    if (sheet.answer != platform::kDialogOk || !out || !in || sheet.size <= 0) {
        return sheet.answer;
    }
    // The driver writes its own DEVMODE, as long as it said: the block it was shown, with
    // what the user changed.
    auto* bytes = static_cast<std::uint8_t*>(out);
    const auto size = static_cast<std::size_t>(sheet.size);
    std::memset(bytes, 0, size);
    std::memcpy(bytes, in, std::min(size, sizeof(DriverDevMode)));
    ApplyChanges(sheet.changes, bytes, size);
    return sheet.answer;
}

void InstallSheetDriver() {
    for (const fuzzing::SampleModel& model : fuzzing::SampleModels())
        platform::sim::SetDocumentPropertiesHandler(model.printerName, &ShowSheet);
}

// The sample models store no user papers; up to three of the input's sizes are added to the
// model's user-settings file, as its own dialog would, before any instance reads it.
void AddUserPapers(const fuzzing::SampleModel& sample, FuzzInput& input) {
    const std::size_t count = input.Pick(4);
    if (count == 0 || !fuzzing::GiveUserDataRoom(sample)) return;
    DriverDevMode devMode{};
    CSettingsModel model(&devMode, sample.printerName.c_str(), sample.modelName.c_str());
    if (model.SetDefaultSettings(sample.modelName.c_str()) != 1) return;
    for (std::size_t paper = 0; paper < count; ++paper) {
        const std::string name = "Paper " + std::to_string(paper + 1);
        const std::int16_t width = input.I16();
        const std::int16_t length = input.I16();
        const int unit = input.Bit() ? userdata::kPaperUnitTenthMm : 0;
        model.AddUserPaper(name.c_str(), width, length, unit, 0);
    }
}

// ---- Arguments.

// The interface versions: plain, all features, plain alone, the extended colour item, two
// features, then two that are bad and any number.
int Version(FuzzInput& input) {
    constexpr int kVersions[] = {300, 1400, 100, 200, 600, 250, 0};
    const std::size_t choice = input.Pick(8);
    return choice == kNowAndThen ? input.I32() : kVersions[choice];
}

// A printer name: a sample printer, the default printer (empty or null), a name nobody has, a
// sample printer's name in other case, or a name from the input.
std::optional<std::string> PrinterName(FuzzInput& input) {
    const auto& models = fuzzing::SampleModels();
    const std::size_t choice = input.Pick(8);
    if (choice < models.size()) return models[choice].printerName;
    switch (choice) {
        case 3:
            return std::string();
        case 4:
            return std::nullopt;
        case 5:
            return std::string("MV Nothing 1");
        case 6: {
            std::string name = models[input.Pick(models.size())].printerName;
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return name;
        }
        default: {
            const auto bytes = input.Take(input.U8());
            return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
        }
    }
}

const char* NameOrNull(const std::optional<std::string>& name) {
    return name ? name->c_str() : nullptr;
}

// ---- The calls.

void Create(Caller& caller, FuzzInput& input) {
    // A careful caller empties the handle first: a handle written over loses its instance.
    PIC_DisposeInstance(&caller.handle);
    caller.Forget();
    const bool preset = input.Bit();
    const int version = Version(input);
    if (preset) {
        PICPreset_CreateInstance(&caller.handle, version);
    } else {
        PIC_CreateInstance(&caller.handle, version);
    }
}

void Dispose(Caller& caller, FuzzInput& input) {
    PIC_DisposeInstance(input.Pick(16) == kNull ? nullptr : &caller.handle);
    if (caller.handle.Instance == nullptr) caller.Forget();
}

void Attach(Caller& caller, FuzzInput& input) {
    const bool presetEntry = input.Pick(4) == 3;
    const std::optional<std::string> name = PrinterName(input);
    std::optional<CallerBuffer> out;
    if (input.Pick(16) != kNull) out.emplace(sizeof(PicSpecifiesRecord), 0xA5);
    auto* record = out ? As<PicSpecifiesRecord>(*out) : nullptr;
    const int result = presetEntry
                           ? PICPreset_PrinterSpecifies(&caller.handle, record, NameOrNull(name))
                           : PIC_PrinterSpecifies(&caller.handle, record, NameOrNull(name));
    if (result == PIC_OK && record) caller.specifies = *record;
}

void GetDevMode(Caller& caller, FuzzInput& input) {
    const std::size_t ask = input.Pick(8);
    if (ask == 6) {
        // No size: the devMode alone is no call.
        CallerBuffer devMode(MVUICT_DEVMODE_SIZE);
        PIC_GetDevMode(&caller.handle, devMode.Data(), nullptr);
        return;
    }
    int size = 0;
    if (ask == 5) {
        // The size the header gives.
        size = MVUICT_DEVMODE_SIZE;
    } else {
        const int query = PIC_GetDevMode(&caller.handle, nullptr, &size);
        if (query != PIC_OK || ask == kNowAndThen) return;
        if (size <= 0 || size > (1 << 16)) Fail("the DEVMODE's size is out of all bounds", size);
    }
    CallerBuffer devMode(static_cast<std::size_t>(size), 0xA5);
    int answered = 0;
    if (PIC_GetDevMode(&caller.handle, devMode.Data(), &answered) != PIC_OK) return;
    if (answered != size) Fail("the DEVMODE changed its size between two calls", answered);
    if (size == MVUICT_DEVMODE_SIZE) {
        caller.devMode.emplace();
        std::memcpy(&*caller.devMode, devMode.Data(), sizeof *caller.devMode);
    }
}

// A caller's block of its own sizes: dmSize bytes of public fields (the source's, then 0),
// then dmDriverExtra private bytes (the source's, then 0); never shorter than the fields up
// to its sizes.
CallerBuffer CallerBlock(const DriverDevMode& source) {
    const std::size_t publicSize = source.dmSize;
    const std::size_t privateSize = source.dmDriverExtra;
    const std::size_t size = std::max(publicSize + privateSize, offsetof(DriverDevMode, dmFields));
    CallerBuffer block(size);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&source);
    std::memcpy(block.Data(), bytes,
                std::min({publicSize, std::size_t{MVUICT_DEVMODE_PUBLIC_SIZE}, size}));
    // The size fields are what the block says they are, also in a block cut shorter.
    std::memcpy(block.Data() + offsetof(DriverDevMode, dmSize), &source.dmSize,
                sizeof source.dmSize);
    std::memcpy(block.Data() + offsetof(DriverDevMode, dmDriverExtra), &source.dmDriverExtra,
                sizeof source.dmDriverExtra);
    if (publicSize < size) {
        std::memcpy(block.Data() + publicSize, &source.Private,
                    std::min({privateSize, sizeof source.Private, size - publicSize}));
    }
    return block;
}

void SetDevMode(Caller& caller, const Caller& other, FuzzInput& input) {
    const std::size_t from = input.Pick(8);
    if (from == 6) {
        PIC_SetDevMode(&caller.handle, nullptr);
        return;
    }
    DriverDevMode source{};
    if (from == 5) {
        input.Fill(&source, sizeof source);
    } else if (from == 4 && other.devMode) {
        source = *other.devMode;
    } else if (caller.devMode) {
        source = *caller.devMode;
    }
    ApplyChanges(ReadChanges(input), reinterpret_cast<std::uint8_t*>(&source), sizeof source);
    if (from == kNowAndThen) {
        source.dmSize = input.U16();
        source.dmDriverExtra = input.U16();
    }
    const CallerBuffer block = CallerBlock(source);
    PIC_SetDevMode(&caller.handle, block.Data());
}

void GetPrintingInfo(Caller& caller, FuzzInput& input) {
    if (input.Pick(16) == kNull) {
        PIC_GetPrintingInfo(&caller.handle, nullptr);
        return;
    }
    CallerBuffer out(sizeof(PicPrintingInfo), 0xA5);
    auto* info = As<PicPrintingInfo>(out);
    const int result = PIC_GetPrintingInfo(&caller.handle, info);
    if (result != PIC_OK) return;
    CheckTerminated(info->ModelName, sizeof info->ModelName, "the model name has no end", result);
    CheckTerminated(info->DriverId, sizeof info->DriverId, "the driver id has no end", result);
}

void PrintDialog(Caller& caller, FuzzInput& input) {
    SheetDriver sheet;
    const std::size_t size = input.Pick(8);
    if (size == 6) sheet.size = MVUICT_DEVMODE_SIZE + input.U8();
    if (size == kNowAndThen) sheet.size = input.I16();
    // Mostly OK; now and then Cancel, a failure or any answer.
    switch (input.Pick(8)) {
        case 5:
            sheet.answer = platform::kDialogCancel;
            break;
        case 6:
            sheet.answer = -1;
            break;
        case kNowAndThen:
            sheet.answer = input.I32();
            break;
        default:
            break;
    }
    sheet.changes = ReadChanges(input);
    std::optional<CallerBuffer> result;
    if (input.Pick(16) != kNull) result.emplace(sizeof(int));
    shownSheet = &sheet;
    PIC_PrintDialog(&caller.handle, result ? As<int>(*result) : nullptr);
    shownSheet = nullptr;
}

// The ranges a request chooses from: those the caller read last, else read now.
const PicRangeRecord* Ranges(Caller& caller) {
    if (!caller.ranges) {
        auto ranges = std::make_unique<PicRangeRecord>();
        if (PIC_GetRange(&caller.handle, ranges.get()) == PIC_OK) caller.ranges = std::move(ranges);
    }
    return caller.ranges.get();
}

// A value for an item: one its list offers, what it holds, none, or any number.
std::int32_t ItemValue(int id, std::int32_t current, const PicRangeRecord* ranges,
                       FuzzInput& input) {
    const std::size_t choice = input.Pick(8);
    if (choice < 4) {
        if (!ranges) return current;
        const pic::ConstItemList list = pic::ItemRangeList(id, *ranges);
        if (!list.header) return current;
        const int count = std::clamp(list.header->Count, 0, list.capacity);
        if (count == 0) return current;
        return list.entries[input.Pick(static_cast<std::size_t>(count))].Value;
    }
    switch (choice) {
        case 4:
            return current;
        case 5:
            return PIC_VALUE_NONE;
        case 6:
            return input.I32();
        default: {
            // A small step either way, wrapping around where an int would overflow.
            const auto step = static_cast<std::uint32_t>(static_cast<std::int8_t>(input.U8()));
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(current) + step);
        }
    }
}

// The settings a caller can read: the data record and the DEVMODE; false when they cannot be
// read.
bool ReadSettings(PicHandle* handle, PicDataRecord& data, CallerBuffer& devMode) {
    CallerBuffer message(PIC_MESSAGE_CHARS);
    int size = 0;
    return PIC_GetData(handle, reinterpret_cast<char*>(message.Data()), &data) == PIC_OK &&
           PIC_GetDevMode(handle, nullptr, &size) == PIC_OK &&
           size == static_cast<int>(devMode.Size()) &&
           PIC_GetDevMode(handle, devMode.Data(), &size) == PIC_OK;
}

void SetData(Caller& caller, FuzzInput& input) {
    const PicRangeRecord* ranges = Ranges(caller);
    PicDataRecord request = caller.data.value_or(PicDataRecord{});
    if (input.Pick(8) == kNowAndThen) {
        // Whatever the input gives, set-flags and reserved bytes included.
        input.Fill(&request, sizeof request);
    } else {
        for (int id = kFirstItem; id <= PIC_ITEM_COUNT; ++id)
            pic::ItemSlot(id, request).SetFlag = 0;
    }
    for (std::size_t items = input.Pick(4) + 1; items > 0; --items) {
        const int id = kFirstItem + static_cast<int>(input.Pick(PIC_ITEM_COUNT));
        PicDataItem& slot = pic::ItemSlot(id, request);
        slot.Value = ItemValue(id, slot.Value, ranges, input);
        slot.SetFlag = input.Pick(8) == kNowAndThen ? input.I32() : 1;
        slot.HoldFlag = input.Bit() ? 1 : 0;
        if (id == PIC_ITEM_POSTER_OPTION) {
            slot.SecondValue = input.Bit() || !ranges
                                   ? input.U16()
                                   : static_cast<std::uint16_t>(ranges->PosterOptionList.TileMask);
        }
    }

    std::optional<CallerBuffer> message;
    if (input.Pick(16) != kNull) message.emplace(PIC_MESSAGE_CHARS, 'x');
    const bool nullData = input.Pick(16) == kNull;
    CallerBuffer data(sizeof request);
    std::memcpy(data.Data(), &request, sizeof request);

    PicDataRecord dataBefore{};
    CallerBuffer devModeBefore(MVUICT_DEVMODE_SIZE);
    const bool readBefore = ReadSettings(&caller.handle, dataBefore, devModeBefore);
    auto* text = message ? reinterpret_cast<char*>(message->Data()) : nullptr;
    const int result =
        PIC_SetData(&caller.handle, text, nullData ? nullptr : As<PicDataRecord>(data));
    if (result == PIC_OK) {
        if (text) CheckTerminated(text, PIC_MESSAGE_CHARS, "the warning text has no end", result);
        return;
    }
    PicDataRecord dataAfter{};
    CallerBuffer devModeAfter(MVUICT_DEVMODE_SIZE);
    if (readBefore && ReadSettings(&caller.handle, dataAfter, devModeAfter) &&
        (std::memcmp(&dataAfter, &dataBefore, sizeof dataAfter) != 0 ||
         std::memcmp(devModeAfter.Data(), devModeBefore.Data(), devModeAfter.Size()) != 0)) {
        Fail("a refused request changed the settings", result);
    }
}

void GetData(Caller& caller, FuzzInput& input) {
    std::optional<CallerBuffer> message;
    std::optional<CallerBuffer> data;
    if (input.Pick(16) != kNull) message.emplace(PIC_MESSAGE_CHARS, 'x');
    if (input.Pick(16) != kNull) data.emplace(sizeof(PicDataRecord), 0xA5);
    auto* text = message ? reinterpret_cast<char*>(message->Data()) : nullptr;
    auto* record = data ? As<PicDataRecord>(*data) : nullptr;
    const int result = PIC_GetData(&caller.handle, text, record);
    if (result != PIC_OK || !text || !record) return;
    CheckTerminated(text, PIC_MESSAGE_CHARS, "the warning text has no end", result);
    caller.data = *record;
}

void GetRange(Caller& caller, FuzzInput& input) {
    if (input.Pick(16) == kNull) {
        PIC_GetRange(&caller.handle, nullptr);
        return;
    }
    CallerBuffer out(sizeof(PicRangeRecord), 0xA5);
    if (PIC_GetRange(&caller.handle, As<PicRangeRecord>(out)) != PIC_OK) return;
    caller.ranges = std::make_unique<PicRangeRecord>();
    std::memcpy(caller.ranges.get(), out.Data(), sizeof(PicRangeRecord));
}

void GetString(Caller& caller, FuzzInput& input) {
    // The four lists, and one on each side of them.
    const int item = static_cast<int>(input.Pick(6));
    constexpr int kItems[] = {0, PIC_ITEM_PAPER_SOURCE, PIC_ITEM_PAPER_SIZE, PIC_ITEM_MEDIA_TYPE,
                              PIC_ITEM_QUALITY};
    int index = PIC_STRING_CURRENT;
    const std::size_t choice = input.Pick(4);
    if (choice == 3) {
        index = input.I16();
    } else if (choice > 0 && item >= PIC_STRING_PAPER_SOURCE && item <= PIC_STRING_QUALITY) {
        index = ItemValue(kItems[item], PIC_STRING_CURRENT, Ranges(caller), input);
    }
    if (input.Pick(16) == kNull) {
        PIC_GetString(&caller.handle, nullptr, item, index);
        return;
    }
    CallerBuffer text(PIC_STRING_CHARS, 0xA5);
    const int result =
        PIC_GetString(&caller.handle, reinterpret_cast<char*>(text.Data()), item, index);
    if (result == PIC_OK) {
        CheckTerminated(reinterpret_cast<const char*>(text.Data()), PIC_STRING_CHARS,
                        "the display name has no end", result);
    }
}

// The wide-character forms answer before they look at anything but the handle.
void CallWide(Caller& caller, FuzzInput& input) {
    PicHandle* handle = &caller.handle;
    switch (input.Pick(8)) {
        case 0:
            PIC_PrinterSpecifiesW(handle, nullptr, nullptr);
            break;
        case 1: {
            int size = 0;
            PIC_GetDevModeW(handle, nullptr, &size);
            break;
        }
        case 2:
            PIC_SetDevModeW(handle, nullptr);
            break;
        case 3:
            PIC_GetPrintingInfoW(handle, nullptr);
            break;
        case 4:
            PIC_SetDataW(handle, nullptr, nullptr);
            break;
        case 5:
            PIC_GetDataW(handle, nullptr, nullptr);
            break;
        case 6:
            PIC_GetRangeW(handle, nullptr);
            break;
        default:
            PIC_GetStringW(handle, nullptr, input.I16(), input.I16());
            break;
    }
}

// The extension callback of the last attach's record, with the arguments it takes or others.
void CallExtension(Caller& caller, FuzzInput& input) {
    if (!caller.specifies || !caller.specifies->Callback) return;
    const PicCallbackRecord& callback = *caller.specifies->Callback;
    const int interfaceId = input.Pick(8) == kNowAndThen ? input.I16() : PIC_EXTENSION_INTERFACE;
    const int version = input.Pick(8) == kNowAndThen ? input.I16() : PIC_EXTENSION_VERSION;
    void* context = input.Pick(16) == kNull ? nullptr : callback.Context;
    PicExtensionPath* path = nullptr;
    const bool nullResult = input.Pick(16) == kNull;
    const int result =
        callback.Function(nullResult ? nullptr : &path, context, interfaceId, version);
    if (result != PIC_OK) return;
    // A full path, readable to its end.
    if (!path || !path->Path || std::strlen(path->Path) == 0) {
        Fail("the extension callback gave no path", result);
    }
}

// A few preset calls over the sample's preset files, on either kind of instance.
void CallPresets(Caller& caller, FuzzInput& input) {
    PicHandle* handle = &caller.handle;
    switch (input.Pick(4)) {
        case 0: {
            PicPresetQueryRecord query{};
            query.Source = query.SourceOption = query.PaperID = PIC_PRESET_ANY;
            query.PresetType = query.ColorSetting = PIC_PRESET_ANY;
            if (input.Bit()) query.PresetType = PIC_PRESET_TYPE_BEST;
            int count = 0;
            PICPreset_SelectPreset(handle, &count, "", &query);
            break;
        }
        case 1: {
            CallerBuffer out(sizeof(PicPresetInfo), 0xA5);
            PICPreset_GetPresetOfIndex(handle, As<PicPresetInfo>(out), input.U8() % 8);
            break;
        }
        case 2:
            PICPreset_SetPresetOfIndex(handle, input.U8() % 8, 1 + static_cast<int>(input.Pick(2)));
            break;
        default:
            PICPreset_SetPresetOfPresetID(handle, input.U8() % 8,
                                          1 + static_cast<int>(input.Pick(2)));
            break;
    }
}

void Call(Caller& caller, const Caller& other, PicOperation operation, FuzzInput& input) {
    switch (operation) {
        case kCreate:
            return Create(caller, input);
        case kDispose:
            return Dispose(caller, input);
        case kAttach:
            return Attach(caller, input);
        case kSetToDriver:
            PIC_SetToDriver(&caller.handle);
            return;
        case kGetDevMode:
            return GetDevMode(caller, input);
        case kSetDevMode:
            return SetDevMode(caller, other, input);
        case kGetPrintingInfo:
            return GetPrintingInfo(caller, input);
        case kPrintDialog:
            return PrintDialog(caller, input);
        case kSetData:
            return SetData(caller, input);
        case kGetData:
            return GetData(caller, input);
        case kGetRange:
            return GetRange(caller, input);
        case kGetString:
            return GetString(caller, input);
        case kWide:
            return CallWide(caller, input);
        case kExtension:
            return CallExtension(caller, input);
        case kPresets:
        case kPicOperations:
            return CallPresets(caller, input);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    fuzzing::PrepareSampleMachine();
    InstallSheetDriver();
    {
        Caller callers[2];
        // The first handle starts attached, as most callers' do.
        const std::optional<std::string> printer = PrinterName(input);
        const auto& models = fuzzing::SampleModels();
        const auto model = std::find_if(models.begin(), models.end(), [&](const auto& m) {
            return printer && m.printerName == *printer;
        });
        AddUserPapers(model != models.end() ? *model : models.front(), input);
        if (PIC_CreateInstance(&callers[0].handle, Version(input)) == PIC_OK) {
            PicSpecifiesRecord specifies{};
            if (PIC_PrinterSpecifies(&callers[0].handle, &specifies, NameOrNull(printer)) ==
                PIC_OK) {
                callers[0].specifies = specifies;
            }
        }
        for (int calls = 0; calls < kMaxCalls && !input.AtEnd(); ++calls) {
            const std::uint8_t choice = input.U8();
            const int which = choice & 1;
            const auto operation = static_cast<PicOperation>((choice >> 1) % kPicOperations);
            const auto bytes = input.Take(input.U8());
            FuzzInput argument(bytes.data(), bytes.size());
            Call(callers[which], callers[1 - which], operation, argument);
        }
        for (Caller& caller : callers)
            PIC_DisposeInstance(&caller.handle);
    }
    fuzzing::EndRun();
    return 0;
}
