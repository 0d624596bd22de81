// The settings model as an object: construction over a caller's block, destruction, and the
// state that lives on the object itself (printer name, client word, setting source, the
// selected watermark). Construction from the printer's stored settings is in
// settings_model_stored.cpp.
#include "model/settings/settings_model.h"

#include <cstdint>

#include "foundation/core/internal_error.h"
#include "foundation/registry/reg_value_id.h"
#include "foundation/text/safe_string.h"
#include "model/devmode/devmode_flags.h"

namespace {

// SettingSource values with a meaning of their own; 0, 1, 3, 4 and 6 are only stored and tested.
constexpr int kSourceUserSetting = 2;  // the stored user setting UserSettingId
constexpr int kSourceChangeMark = 5;   // the settings were changed by a set operation

}  // namespace

CSettingsModel::CSettingsModel(DriverDevMode* devMode, const char* printerName,
                               const char* modelName)
    : CCfgDat(), CDevModeAccessor(devMode), CUserDataFiles() {
    if (devMode == nullptr || printerName == nullptr || modelName == nullptr) {
        ReportInternalError();
        return;
    }
    // A name that is cut is reported by the bounded copy; the model goes on with the cut name.
    SetPrinterName(printerName);
    SetModelName(modelName);
    InitNames(printerName, modelName);
    ReadMessageDialogFlags();
    Constructed_ = 1;
}

CSettingsModel::~CSettingsModel() {
    if (OwnsDevMode_ == 1) FreeDevMode();
}

void CSettingsModel::ReadMessageDialogFlags() {
    std::uint32_t flags = 0;
    std::uint32_t size = sizeof flags;
    if (Registry().GetPrinterData(nullptr, nullptr,
                                  static_cast<int>(RegValueId::kMessageDialogFlag), &flags, &size,
                                  0) == 0) {
        SetMesDlgFlags(static_cast<int>(flags));
    }
}

// ---- The object.

int CSettingsModel::IsConstructed() const { return Constructed_; }

const char* CSettingsModel::GetPrinterName() const { return printerName_; }

int CSettingsModel::SetPrinterName(const char* name) {
    return SafeCopy(printerName_, sizeof printerName_, name);
}

int CSettingsModel::GetClientWord() const { return ClientWord_; }

void CSettingsModel::SetClientWord(int value) { ClientWord_ = static_cast<std::uint16_t>(value); }

int CSettingsModel::ReservedQuery() { return 0; }

void CSettingsModel::ReservedHookA() {}

void CSettingsModel::ReservedHookC() {}

// ---- User settings.

int CSettingsModel::SaveUserSettings() { return CUserSettingsFile::Save(1); }

int CSettingsModel::IsSettingSource0Or6() const {
    const int source = GetSettingSource();
    return source == 0 || source == 6 ? 1 : 0;
}

int CSettingsModel::IsSettingSource1Or4() const {
    const int source = GetSettingSource();
    return source == 1 || source == 4 ? 1 : 0;
}

int CSettingsModel::IsSettingSource5() const {
    return GetSettingSource() == kSourceChangeMark ? 1 : 0;
}

int CSettingsModel::IsSettingFromUserSetting() const {
    return GetSettingSource() == kSourceUserSetting ? 1 : 0;
}

int CSettingsModel::IsSettingSource1Or6WithoutCmm() const {
    const int source = GetSettingSource();
    const int cmm = GetColorManagementMode();
    return (source == 1 || source == 6) && cmm != 1 && cmm != 2 ? 1 : 0;
}

void CSettingsModel::SetSettingSource0() { SetSettingSource(0); }
void CSettingsModel::SetSettingSource1() { SetSettingSource(1); }
void CSettingsModel::SetSettingSource2() { SetSettingSource(kSourceUserSetting); }
void CSettingsModel::SetSettingSource3() { SetSettingSource(3); }
void CSettingsModel::SetSettingSource4() { SetSettingSource(4); }
void CSettingsModel::SetSettingSource5() { SetSettingSource(kSourceChangeMark); }

// ---- Watermarks.

// Each field is copied only when the store delivers it: an index the store does not have (or a
// store without a file) leaves the block's value rather than an undefined one.
void CSettingsModel::SelectWatermark(int index) {
    SetWatermarkIndex(index);
    int value = 0;
    if (CWatermarkFile::GetWatermarkPosition(index, &value)) {
        CDevModeAccessor::SetWatermarkPosition(value);
    }
    std::int32_t rect[4] = {};
    if (CWatermarkFile::GetWatermarkRect(index, rect, sizeof rect)) {
        CDevModeAccessor::SetWatermarkRect(rect);
    }
    if (CWatermarkFile::GetWatermarkSize(index, &value)) CDevModeAccessor::SetWatermarkSize(value);
    // The low 16 bits, as SetWatermarkEnabled stores them.
    if (CWatermarkFile::GetWatermarkFlags(index, &value)) {
        CDevModeAccessor::SetWatermarkFlags(value & 0xFFFF);
    }
    std::uint32_t color = 0;
    if (CWatermarkFile::GetWatermarkColor(index, &color, sizeof color)) {
        SetWatermarkColor(static_cast<int>(color));
    }
    if (GetWatermarkWord280(index, &value)) SetPrivateWord830(value);
    if (CWatermarkFile::GetWatermarkAspect(index, &value)) {
        CDevModeAccessor::SetWatermarkAspect(value);
    }
}

int CSettingsModel::ValidateWatermarkSelection() {
    // IsWatermarkEnabled and SetWatermarkEnabled, on the accessor.
    if (TestWatermarkFlagsBits(devmode::WatermarkFlags::kOn) == 0) return 0;
    // Counts stay 0 when the store cannot give them.
    std::uint32_t total = 0;
    std::uint32_t fixed = 0;
    std::uint32_t capacity = 0;
    GetWatermarkCount(&total);
    GetFixedCount(&fixed);
    GetAddedCapacity(&capacity);
    const std::int64_t index = GetWatermarkIndex();
    const std::int64_t n = total;
    const std::int64_t f = fixed;
    const std::int64_t c = capacity;
    if (index < 0 || index > n || index > f + c) {
        CDevModeAccessor::SetWatermarkFlags(0);
    } else if (index < f || index < n) {
        SelectWatermark(static_cast<int>(index));
        CDevModeAccessor::SetWatermarkFlags(static_cast<int>(devmode::WatermarkFlags::kOn));
    }
    return 1;
}
