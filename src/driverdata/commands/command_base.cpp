#include "driverdata/commands/command_base.h"

#include <cstring>
#include <new>

#include "foundation/config/cfg_flags.h"
#include "foundation/text/safe_string.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "platform/lookup.h"
#include "platform/memory.h"

using namespace driverdata;

namespace {

constexpr int kResourceDllNameIndex = 17;
constexpr std::size_t kBaseNameChars = 20;
constexpr std::size_t kPathChars = 260;
// The lookup library's names are measured no further than this.
constexpr std::size_t kMaxListNameChars = 8192;
constexpr int kCodeForMode0 = MVDD_COLOR_CODE_MONO;
constexpr int kCodeForMode2 = MVDD_COLOR_CODE_COLOR2;
constexpr int kCodeOtherwise = MVDD_COLOR_CODE_COLOR;
constexpr std::int32_t kDeviceCoordinateLimit = 32767;

// Output switch codes of SetOutputSwitch.
constexpr int kSecondSwitchOff = 2;
constexpr int kSecondSwitchOn = 3;
// GetPaperByte46 values of a paper that decides the second switch.
constexpr int kPaperByteSecondOn = 1;
constexpr int kPaperByteSecondOff = 2;

bool KeepsStateBlock(const DriverDataContext* record) {
    return record->HeaderSize >= MVDD_MIN_STATEFUL_SIZE && record->Handle != nullptr;
}

}  // namespace

bool ValueList::Contains16(int value) const {
    if (!Storage || Record.ElementSize != sizeof(std::uint16_t)) return false;
    for (std::size_t i = 0; i < Record.Count; ++i) {
        std::uint16_t element;
        std::memcpy(&element, Storage.get() + i * sizeof element, sizeof element);
        // A value outside the 16 bits of the elements is in no list (it is not cut to fit).
        if (element == value) return true;
    }
    return false;
}

CDriverDataCommand::CDriverDataCommand(DriverDataContext* record) : record_(record) {
    if (!record) return;
    // A header too small for the record's own fields (or negative) leaves no DEVMODE: every
    // operation then answers that there is no model.
    if (record->HeaderSize < kMinHeaderSize) return;
    if (KeepsStateBlock(record)) {
        stateHandle_ = record->Handle;
        state_ = static_cast<DriverDataHandle*>(platform::LockBlock(stateHandle_));
        if (!state_) {
            // Without its state the record must not be served as a stateless one: a structure
            // built then would be remembered nowhere, out of reach of the release and the close.
            // Left without a DEVMODE, every operation answers that there is no model.
            stateHandle_ = nullptr;
            return;
        }
    }
    devMode_ = reinterpret_cast<DriverDevMode*>(reinterpret_cast<unsigned char*>(record) +
                                                record->HeaderSize);
}

CDriverDataCommand::~CDriverDataCommand() {
    if (!state_) {
        if (resourceDll_ != platform::kNoModule) platform::FreeModule(resourceDll_);
        if (printer_ != platform::kNoPrinter) platform::ClosePrinter(printer_);
        delete model_;
    } else {
        platform::UnlockBlock(stateHandle_);
    }
}

int CDriverDataCommand::SetData(void* data) {
    return EnsureModel() ? DoSet(data) : MVDD_E_NO_MODEL;
}

int CDriverDataCommand::GetData(void* data) {
    return EnsureModel() ? DoGet(data) : MVDD_E_NO_MODEL;
}

int CDriverDataCommand::GetRange(void* data) {
    return EnsureModel() ? DoRange(data) : MVDD_E_NO_MODEL;
}

int CDriverDataCommand::EnsureModel() {
    if (model_) return 1;
    if (state_ && state_->Model) {
        model_ = state_->Model;
        return 1;
    }
    model_ = CreateModel();
    if (!model_) return 0;
    if (state_) state_->Model = model_;
    return 1;
}

CSettingsModel* CDriverDataCommand::CreateModel() {
    if (!devMode_) return nullptr;
    // Neither the DEVMODE's device name nor the record's model name need hold a terminator.
    char printerName[sizeof devMode_->dmDeviceName + 1] = {};
    std::memcpy(printerName, devMode_->dmDeviceName, sizeof devMode_->dmDeviceName);
    char modelName[sizeof record_->ModelName + 1] = {};
    std::memcpy(modelName, record_->ModelName, sizeof record_->ModelName);
    try {
        auto* model = new (std::nothrow) CSettingsModel(devMode_, printerName, modelName);
        if (model && !model->IsConstructed()) {
            delete model;
            return nullptr;
        }
        return model;
    } catch (...) {
        return nullptr;
    }
}

int CDriverDataCommand::EnsureResourceDll() {
    if (resourceDll_ != platform::kNoModule) return 1;
    if (state_ && state_->ResourceDll != platform::kNoModule) {
        resourceDll_ = state_->ResourceDll;
        return 1;
    }
    resourceDll_ = LoadResourceDll();
    if (state_) state_->ResourceDll = resourceDll_;
    return 1;
}

platform::Module CDriverDataCommand::LoadResourceDll() {
    // Only the full name in the System directory is loaded: a missing or cut name, or a bare
    // name without the directory, would let the system's search order pick another file.
    char name[kBaseNameChars] = {};
    if (!LookupModelFileName(kResourceDllNameIndex, 0, name, sizeof name) || name[0] == '\0') {
        return platform::kNoModule;
    }
    char path[kPathChars] = {};
    if (!model_->GetSystemDirectoryPath(path, sizeof path) ||
        !SafeAppend(path, sizeof path, name) || !SafeAppend(path, sizeof path, ".DLL")) {
        return platform::kNoModule;
    }
    return platform::LoadModuleEx(
        path, platform::loadflags::kAsDataFile | platform::loadflags::kWithAlteredSearchPath);
}

int CDriverDataCommand::LookupModelFileName(int nameIndex, int listPosition, char* out,
                                            std::size_t outSize) {
    if (!model_) return 0;
    platform::lookup::Handle handle = 0;
    if (platform::lookup::Open(&handle, model_->GetPrinterName(), model_->GetModelName()) != 0) {
        return 0;
    }
    const char* name = nullptr;
    if (listPosition < 1) {
        name = platform::lookup::Name(handle, nameIndex);
    } else {
        int count = 0;
        name = platform::lookup::List(handle, nameIndex, &count);
        // The walk stays inside the list: a position past its count names nothing.
        if (name && listPosition > count) name = nullptr;
        for (int i = 1; name && i < listPosition; ++i) {
            name += strnlen(name, kMaxListNameChars) + 1;
        }
    }
    const int copied = name ? SafeCopy(out, outSize, name) : 0;
    platform::lookup::Close(handle);
    return name && copied ? 1 : 0;
}

int CDriverDataCommand::OpenCommandPrinter() {
    if (printer_ != platform::kNoPrinter) return 1;
    if (state_ && state_->Printer != platform::kNoPrinter) {
        printer_ = state_->Printer;
        return 1;
    }
    if (!record_) return 0;
    char printerName[sizeof record_->PrinterName + 1] = {};
    std::memcpy(printerName, record_->PrinterName, sizeof record_->PrinterName);
    printer_ = platform::OpenPrinter(printerName);
    if (printer_ == platform::kNoPrinter) return 0;
    if (state_) state_->Printer = printer_;
    return 1;
}

int CDriverDataCommand::FetchValueList(ValueList* list) {
    return FetchList(list, [](CDriverDataCommand& command, ValueListRecord* record) {
        return command.DoRange(record);
    });
}

int CDriverDataCommand::FetchList(ValueList* list, ListPass pass) {
    list->Record = ValueListRecord{};
    list->Storage.reset();
    if (pass(*this, &list->Record) != MVDD_OK) return MVDD_E_BAD_ARGUMENT;
    const std::size_t bytes =
        std::size_t{list->Record.Count} * std::size_t{list->Record.ElementSize};
    if (bytes == 0) return MVDD_E_BAD_ARGUMENT;
    list->Storage.reset(new (std::nothrow) std::uint8_t[bytes]());
    if (!list->Storage) return MVDD_E_NO_MEMORY;
    list->Record.Values = list->Storage.get();
    const ValueListRecord asked = list->Record;
    if (pass(*this, &list->Record) != MVDD_OK) {
        list->Storage.reset();
        list->Record.Values = nullptr;
        return MVDD_E_BAD_ARGUMENT;
    }
    // The second pass may not claim more than the first made room for.
    if (std::size_t{list->Record.Count} * list->Record.ElementSize > bytes ||
        list->Record.ElementSize != asked.ElementSize) {
        list->Record.Count = asked.Count;
        list->Record.ElementSize = asked.ElementSize;
    }
    return MVDD_OK;
}

int CDriverDataCommand::CountBits(std::uint32_t mask) {
    int count = 0;
    for (; mask != 0; mask &= mask - 1) {
        ++count;
    }
    return count;
}

int CDriverDataCommand::ColorModeToCode(int mode) {
    if (mode == kColorModeMono) return kCodeForMode0;
    if (mode == kColorModeColor2) return kCodeForMode2;
    return kCodeOtherwise;
}

int CDriverDataCommand::ColorCodeToMode(int code) {
    if (code == MVDD_COLOR_CODE_MONO) return kColorModeMono;
    if (code == MVDD_COLOR_CODE_COLOR2) return kColorModeColor2;
    return kColorModeColor;
}

int CDriverDataCommand::CurrentSourceHasFlags8(std::uint32_t mask) {
    return model_->TestSourceFlags8(model_->GetSourceIndex(), mask);
}

int CDriverDataCommand::CurrentSourceHasFlags12(std::uint32_t mask) {
    return model_->TestSourceFlags12(model_->GetSourceIndex(), mask);
}

void CDriverDataCommand::MarkSettingsChanged() {
    model_->SetMediaSelectionMode(0);
    model_->SetSettingSource5();
}

void CDriverDataCommand::LimitScaleToLogicalPage() {
    if (!model_->TestScalingModeBits(devmode::ScalingMode::kScaling)) return;
    std::int32_t size[2] = {};
    model_->GetLogicalPageSize(size);
    const std::int32_t width = size[0];
    const std::int32_t length = size[1];
    if (width <= kDeviceCoordinateLimit && length <= kDeviceCoordinateLimit) return;
    const std::int64_t scale = model_->GetScalePercent();
    std::int64_t limited = scale;
    bool first = true;
    for (const std::int32_t extent : {length, width}) {
        if (extent == 0) continue;
        const std::int64_t candidate = scale * kDeviceCoordinateLimit / extent;
        if (first || candidate < limited) limited = candidate;
        first = false;
    }
    model_->SetScalePercent(static_cast<std::int16_t>(limited));
    model_->ComputePageMetrics();
}

int CDriverDataCommand::IsUserPaperIndex(int paperIndex) {
    int count = 0;
    model_->GetPaperCount(&count);
    return paperIndex >= count ? 1 : 0;
}

int CDriverDataCommand::FindMediaTypeById(int mediaTypeId, int* indexOut) {
    int count = 0;
    model_->GetMediaTypeCount(&count);
    for (int i = 0; i < count; ++i) {
        int id = 0;
        if (!model_->GetMediaTypeId(i, &id) || id != mediaTypeId) continue;
        int nameId = 0;
        model_->GetMediaTypeNameId(i, &nameId);
        *indexOut = i;
        return nameId;
    }
    return 0;
}

void CDriverDataCommand::ClearDuplexMode2ForMediaType() {
    if (model_->TestMediaTypeFlags8(model_->GetCurrentMediaTypeIndex(),
                                    cfg::MediaTypeFlags8::kNoDuplexMode2)) {
        model_->SetDuplexMode2Flag(0);
    }
}

void CDriverDataCommand::ApplyOutputSwitchRules() {
    if (model_->TestDatFlags20(cfg::DatFlags20::kSecondSwitchFixed)) {
        model_->SetOutputSwitch(kSecondSwitchOn);
        return;
    }
    if (CurrentSourceHasFlags8(cfg::SourceFlags8::kSecondSwitchOff)) {
        model_->SetOutputSwitch(kSecondSwitchOff);
        return;
    }
    // In the roll configuration the roll rules decide alone, even when none of them applies.
    if (model_->TestDatFlags28(cfg::DatFlags28::kRollConfiguration)) {
        const int sourceId = model_->GetDefaultSource();
        if (model_->IsRollSourceOfEitherKind(sourceId)) {
            model_->SetOutputSwitch(kSecondSwitchOff);
        } else if (model_->IsRollSourceAny(sourceId)) {
            model_->SetOutputSwitch(kSecondSwitchOn);
        } else if (model_->TestMediaTypeFlags8(model_->GetCurrentMediaTypeIndex(),
                                               cfg::MediaTypeFlags8::kRollSecondSwitchOff)) {
            model_->SetOutputSwitch(kSecondSwitchOff);
        }
        return;
    }
    const int paper = model_->GetPaperIndex();
    if (model_->TestPaperFlags20(paper, cfg::PaperFlags20::kOutputByte)) {
        int paperByte = 0;
        model_->GetPaperByte46(paper, &paperByte);
        if (paperByte == kPaperByteSecondOn) model_->SetOutputSwitch(kSecondSwitchOn);
        if (paperByte == kPaperByteSecondOff) model_->SetOutputSwitch(kSecondSwitchOff);
    }
}
