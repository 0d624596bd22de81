// The values the model keeps per printer outside the DEVMODE: the ink information and the
// flag of a changed ink set, the calibration blocks, the platen value, the message-dialog flag,
// a dialog position and the values of the maintenance response; the choice of an ink set and
// the reaction to it; and the reset to the model's defaults that keeps the per-printer values.
//
// Every value goes through the printer registry store: the older identifier set for the values
// of the driver-data key, the value table for the others. Nothing here shows a message.
#include <cstdint>
#include <cstring>

#include "foundation/config/cfg_flags.h"
#include "foundation/config/global_block.h"
#include "foundation/registry/reg_value_id.h"
#include "foundation/text/safe_string.h"
#include "model/devmode/devmode_layout.h"
#include "model/settings/settings_model.h"
#include "model/userdata/ucf_format.h"
#include "platform/errors.h"

namespace {

using platform::RegType;

constexpr std::uint32_t kStoreOk = 0;

constexpr int Id(RegValueId id) { return static_cast<int>(id); }

// What a get answers when the caller gives nowhere to put the value: the store is not asked.
constexpr std::uint32_t kNoOutput = platform::kErrorInvalidParameter;

// The flag word "INKSET_CHG" holds while the model has not yet reacted to a new ink set.
constexpr std::uint32_t kInkSetChangePending = 1;
// PrinterInkInfo.present of a record that names an ink set.
constexpr std::uint32_t kInkInfoValid = 1;

// Change kind of OnSettingChanged: a new media type, which re-matches the item.
constexpr int kChangeMediaType = 5;

// The calibration blocks: byte 0 holds the count of the values that follow.
constexpr std::size_t kCalibrationBytes = 8;
// The value every calibration entry of "MVIWF_INFO" starts from when none is stored.
constexpr std::uint8_t kDefaultIwfValue = 50;

constexpr std::uint32_t kDialogPositionBytes = 16;
// The table's size of a text value of the printer key; the serial number fits it.
constexpr std::uint32_t kSerialNumberChars = 260;

}  // namespace

// ---- Ink set.

std::uint32_t CSettingsModel::SetInkSetChanged(std::uint32_t value) {
    return Registry().SetPrinterData(nullptr, nullptr, Id(RegValueId::kInkSetChanged),
                                     RegType::kBinary, &value, sizeof value, 0);
}

std::uint32_t CSettingsModel::GetInkSetChanged(std::uint32_t* out) {
    if (out == nullptr) return kNoOutput;
    std::uint32_t size = sizeof *out;
    return Registry().GetPrinterData(nullptr, nullptr, Id(RegValueId::kInkSetChanged), out, &size,
                                     0);
}

std::uint32_t CSettingsModel::SetInkInfo(const cfg::PrinterInkInfo& record) {
    return Registry().SetPrinterData(nullptr, nullptr, Id(RegValueId::kInkInfo), RegType::kBinary,
                                     &record, sizeof record, 0);
}

// An index without an ink-set record selects nothing: writing a record with an invented key
// would make the printer's set unrecognisable. Selection counts only when both values were
// written; when the flag cannot be written the model would never react, so that is a failure
// too.
int CSettingsModel::SelectInkSet(int inkSetIndex) {
    cfg::PrinterInkInfo current{};
    ReadPrinterInkInfo(&current);
    if (FindInkSet(current.key) == inkSetIndex) return 0;

    cfg::PrinterInkInfo record{};
    if (GetInkSetRecordKey(inkSetIndex, record.key, sizeof record.key) == 0) return 0;
    record.present = kInkInfoValid;
    record.keyLength = static_cast<std::uint32_t>(GetInkKeyLength());
    std::memcpy(record.unused24, current.unused24, sizeof record.unused24);

    if (SetInkInfo(record) != kStoreOk) return 0;
    if (SetInkSetChanged(kInkSetChangePending) != kStoreOk) return 0;
    return 1;
}

int CSettingsModel::HasInkKeyChanged() {
    cfg::PrinterInkInfo printer{};
    ReadPrinterInkInfo(&printer);
    std::uint8_t key[cfg::kInkKeySize] = {};
    GetInkSetKey(key, static_cast<int>(sizeof key));
    return std::memcmp(key, printer.key, sizeof key) != 0 ? 1 : 0;
}

void CSettingsModel::ApplyInkSetChange() {
    std::uint32_t changed = 0;
    if (GetInkSetChanged(&changed) != kStoreOk || changed != kInkSetChangePending) return;
    SetInkSetChanged(0);
    // A user form may not exist for the new ink set's papers: fall back to the source's first.
    if (GetPaperSize() >= userdata::kUserIdBase) {
        int paperId = 0;
        if (GetPaperId(FindFirstPaperForCurrentSource(), &paperId) != 0) ChangePaperSize(paperId);
    }
    OnSettingChanged(kChangeMediaType, GetCurrentMediaTypeIndex());
}

void CSettingsModel::ReservedHookB(int /*unused*/) {}

// ---- Calibration values.

int CSettingsModel::SetIwfInfo(const std::uint8_t* block) {
    if (block == nullptr || TestDatFlags40(cfg::DatFlags40::kIwfInfo) == 0) return 0;
    return Registry().SetPrinterData(nullptr, nullptr, Id(RegValueId::kIwfInfo), RegType::kBinary,
                                     block, kCalibrationBytes, 0) == kStoreOk
               ? 1
               : 0;
}

int CSettingsModel::GetIwfInfo(std::uint8_t* blockOut) {
    if (blockOut == nullptr) return 0;
    std::uint32_t size = kCalibrationBytes;
    if (Registry().GetPrinterData(nullptr, nullptr, Id(RegValueId::kIwfInfo), blockOut, &size, 0) ==
        kStoreOk) {
        return 1;
    }
    if (TestDatFlags40(cfg::DatFlags40::kIwfInfo) != 0) {
        int count = 0;
        GetDatByte77(&count);
        std::memset(blockOut, kDefaultIwfValue, kCalibrationBytes);
        blockOut[0] = static_cast<std::uint8_t>(count);
        // The position is a byte: a count of 255 wraps it to 0 and clears the whole block.
        for (std::uint8_t position = static_cast<std::uint8_t>(count + 1);
             position < kCalibrationBytes; ++position) {
            blockOut[position] = 0;
        }
    }
    return 0;
}

int CSettingsModel::SetHtInfo(const std::uint8_t* block) {
    if (block == nullptr || TestDatFlags40(cfg::DatFlags40::kHtInfo) == 0) return 0;
    return Registry().SetPrinterData(nullptr, nullptr, Id(RegValueId::kHtInfo), RegType::kBinary,
                                     block, kCalibrationBytes, 0) == kStoreOk
               ? 1
               : 0;
}

int CSettingsModel::GetHtInfo(std::uint8_t* blockOut) {
    if (blockOut == nullptr) return 0;
    std::uint32_t size = kCalibrationBytes;
    if (Registry().GetPrinterData(nullptr, nullptr, Id(RegValueId::kHtInfo), blockOut, &size, 0) ==
        kStoreOk) {
        return 1;
    }
    if (TestDatFlags40(cfg::DatFlags40::kHtInfo) != 0) {
        int count = 0;
        GetDatByte78(&count);
        std::memset(blockOut, 0, kCalibrationBytes);
        blockOut[0] = static_cast<std::uint8_t>(count);
    }
    return 0;
}

std::uint32_t CSettingsModel::GetMvrtInfo() {
    if (SupportsMvrtInfo() == 0) return 0;
    std::uint32_t value = 0;
    std::uint32_t size = sizeof value;
    if (Registry().GetPrinterData(nullptr, nullptr, Id(RegValueId::kRtInfo), &value, &size, 0) !=
        kStoreOk) {
        return 0;
    }
    return value;
}

int CSettingsModel::SetMvrtInfo(std::uint32_t value) {
    if (SupportsMvrtInfo() == 0) return 0;
    return Registry().SetPrinterData(nullptr, nullptr, Id(RegValueId::kRtInfo), RegType::kDword,
                                     &value, sizeof value, 0) == kStoreOk
               ? 1
               : 0;
}

// ---- Platen, message dialog and dialog position.

// Answers the read's status, so that a caller can tell a stored 0 from a created one.
std::uint32_t CSettingsModel::GetPlatenInfo(std::uint32_t* out) {
    if (out == nullptr) return kNoOutput;
    std::uint32_t size = sizeof *out;
    const std::uint32_t result =
        Registry().GetPrinterData(nullptr, nullptr, Id(RegValueId::kPlatenInfo), out, &size, 0);
    if (result != kStoreOk) {
        SetPlatenInfo(0);
        *out = 0;
    }
    return result;
}

std::uint32_t CSettingsModel::SetPlatenInfo(std::uint32_t value) {
    return Registry().SetPrinterData(nullptr, nullptr, Id(RegValueId::kPlatenInfo), RegType::kDword,
                                     &value, sizeof value, 0);
}

std::uint32_t CSettingsModel::SetMessageDialogFlag(std::uint32_t value) {
    return Registry().SetPrinterData(nullptr, nullptr, Id(RegValueId::kMessageDialogFlag),
                                     RegType::kBinary, &value, sizeof value, 0);
}

int CSettingsModel::GetMessageDialogFlag(std::uint32_t* out) {
    if (out == nullptr) return 0;
    *out = 0;
    std::uint32_t size = sizeof *out;
    return Registry().GetPrinterData(nullptr, nullptr, Id(RegValueId::kMessageDialogFlag), out,
                                     &size, 0) == kStoreOk
               ? 1
               : 0;
}

std::uint32_t CSettingsModel::SetDialogPosition(const void* position) {
    if (position == nullptr) return kNoOutput;
    return Registry().SetRegistryValue(Id(RegValueId::kDialogPosition), position,
                                       kDialogPositionBytes, 0);
}

std::uint32_t CSettingsModel::GetDialogPosition(void* positionOut) {
    if (positionOut == nullptr) return kNoOutput;
    std::memset(positionOut, 0, kDialogPositionBytes);
    std::uint32_t size = kDialogPositionBytes;
    return Registry().GetRegistryValue(Id(RegValueId::kDialogPosition), positionOut, &size, 0);
}

// ---- Maintenance response values.

int CSettingsModel::GetBrsInfo(std::uint32_t* out) {
    if (out == nullptr) return 0;
    *out = 0;
    std::uint32_t size = sizeof *out;
    return Registry().GetRegistryValue(Id(RegValueId::kBrsInfo), out, &size, 0) == kStoreOk ? 1 : 0;
}

int CSettingsModel::SetBrsInfo(std::uint32_t value) {
    return Registry().SetRegistryValue(Id(RegValueId::kBrsInfo), &value, sizeof value, 0) ==
                   kStoreOk
               ? 1
               : 0;
}

// A serial number cut to the caller's size would name another printer's key, so a cut copy
// answers 0 (the buffer then holds the cut, terminated text).
int CSettingsModel::GetSerialNumber(char* buffer, std::uint32_t size) {
    if (buffer == nullptr || size == 0) return 0;
    const int id = Id(RegValueId::kSerialNumber);
    char probe[4] = {};
    std::uint32_t needed = sizeof probe;
    const std::uint32_t asked = Registry().GetRegistryValue(id, probe, &needed, 0);
    if ((asked != kStoreOk && asked != platform::kErrorMoreData) || needed == 0) return 0;

    CGlobalBlock text;
    if (!text.Allocate(needed)) return 0;
    std::uint32_t read = needed;
    if (Registry().GetRegistryValue(id, text.Data(), &read, 0) != kStoreOk) return 0;
    return SafeCopy(buffer, size, reinterpret_cast<const char*>(text.Data()));
}

namespace {

// The serial number that names the key of the maintenance response values; false without one.
bool ReadSerialKey(CSettingsModel& model, char (&serial)[kSerialNumberChars]) {
    return model.GetSerialNumber(serial, sizeof serial) != 0;
}

// The bytes of a text to store: up to and including its terminator, never more than size, so
// that a short text in a larger declared size is not read past its end.
std::uint32_t StoredTextBytes(const char* text, std::uint32_t size) {
    const void* terminator = std::memchr(text, '\0', size);
    if (terminator == nullptr) return size;
    return static_cast<std::uint32_t>(static_cast<const char*>(terminator) - text) + 1;
}

}  // namespace

int CSettingsModel::GetBrsResult(std::uint32_t* out) {
    if (out == nullptr) return 0;
    char serial[kSerialNumberChars];
    if (!ReadSerialKey(*this, serial)) return 0;
    std::uint32_t size = sizeof *out;
    return Registry().GetRegistryValueEx(serial, nullptr, Id(RegValueId::kBrsResult), out, &size,
                                         0) == kStoreOk
               ? 1
               : 0;
}

int CSettingsModel::SetBrsResult(std::uint32_t value) {
    char serial[kSerialNumberChars];
    if (!ReadSerialKey(*this, serial)) return 0;
    return Registry().SetRegistryValueEx(serial, nullptr, Id(RegValueId::kBrsResult),
                                         RegType::kDword, &value, sizeof value, 0) == kStoreOk
               ? 1
               : 0;
}

int CSettingsModel::GetBrsFileName(char* buffer, std::uint32_t size) {
    if (buffer == nullptr) return 0;
    char serial[kSerialNumberChars];
    if (!ReadSerialKey(*this, serial)) return 0;
    std::uint32_t read = size;
    return Registry().GetRegistryValueEx(serial, nullptr, Id(RegValueId::kBrsFileName), buffer,
                                         &read, 0) == kStoreOk
               ? 1
               : 0;
}

int CSettingsModel::GetBrsExtractFileName(char* buffer, std::uint32_t size) {
    if (buffer == nullptr) return 0;
    char serial[kSerialNumberChars];
    if (!ReadSerialKey(*this, serial)) return 0;
    std::uint32_t read = size;
    return Registry().GetRegistryValueEx(serial, nullptr, Id(RegValueId::kBrsExtractFileName),
                                         buffer, &read, 0) == kStoreOk
               ? 1
               : 0;
}

int CSettingsModel::SetBrsFileName(const char* text, std::uint32_t size) {
    if (text == nullptr) return 0;
    char serial[kSerialNumberChars];
    if (!ReadSerialKey(*this, serial)) return 0;
    return Registry().SetRegistryValueEx(serial, nullptr, Id(RegValueId::kBrsFileName),
                                         RegType::kString, text, StoredTextBytes(text, size),
                                         0) == kStoreOk
               ? 1
               : 0;
}

int CSettingsModel::SetBrsExtractFileName(const char* text, std::uint32_t size) {
    if (text == nullptr) return 0;
    char serial[kSerialNumberChars];
    if (!ReadSerialKey(*this, serial)) return 0;
    return Registry().SetRegistryValueEx(serial, nullptr, Id(RegValueId::kBrsExtractFileName),
                                         RegType::kString, text, StoredTextBytes(text, size),
                                         0) == kStoreOk
               ? 1
               : 0;
}

// ---- Reset to the defaults.

// Only the values that could be read are put back: a value the printer did not have is not
// created by a reset.
void CSettingsModel::ResetToDefaults() {
    const bool iwfSupported = TestDatFlags40(cfg::DatFlags40::kIwfInfo) != 0;
    const bool htSupported = TestDatFlags40(cfg::DatFlags40::kHtInfo) != 0;
    const bool rtSupported = SupportsMvrtInfo() != 0;

    std::uint8_t iwf[kCalibrationBytes] = {};
    std::uint8_t ht[kCalibrationBytes] = {};
    std::uint32_t rt = 0;
    std::uint32_t size = kCalibrationBytes;
    const bool iwfRead =
        iwfSupported && Registry().GetPrinterData(nullptr, nullptr, Id(RegValueId::kIwfInfo), iwf,
                                                  &size, 0) == kStoreOk;
    size = kCalibrationBytes;
    const bool htRead =
        htSupported && Registry().GetPrinterData(nullptr, nullptr, Id(RegValueId::kHtInfo), ht,
                                                 &size, 0) == kStoreOk;
    size = sizeof rt;
    const bool rtRead =
        rtSupported && Registry().GetPrinterData(nullptr, nullptr, Id(RegValueId::kRtInfo), &rt,
                                                 &size, 0) == kStoreOk;
    std::uint32_t dialogFlag = 0;
    const bool dialogFlagRead = GetMessageDialogFlag(&dialogFlag) != 0;
    const int mesDlgFlags = GetMesDlgFlags();

    CGlobalBlock defaults;
    if (!defaults.Allocate(devmode::kBlockSize)) return;
    auto* block = reinterpret_cast<DriverDevMode*>(defaults.Data());
    if (BuildDefaultDevMode(block) == 0) return;
    ImportDevMode(block);
    defaults.Free();

    SetMesDlgFlags(mesDlgFlags);
    if (dialogFlagRead) SetMessageDialogFlag(dialogFlag);
    if (iwfRead) SetIwfInfo(iwf);
    if (htRead) SetHtInfo(ht);
    if (rtRead) SetMvrtInfo(rt);
}

int CSettingsModel::BuildDefaultDevMode(DriverDevMode* buffer) {
    if (buffer == nullptr || PushDevMode(buffer) == 0) return 0;
    // The working block now holds the caller's bytes under this model's name; the defaults
    // rewrite the name field, so they get a copy of it.
    char modelName[sizeof buffer->Private.ModelName + 1] = {};
    std::memcpy(modelName, GetModelName(), sizeof buffer->Private.ModelName);
    SetDefaultSettings(modelName);
    PopDevMode(buffer);
    return 1;
}
