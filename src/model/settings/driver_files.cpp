// What the settings model passes on of the driver's files and the registry: full file names
// (forwarded to the file-name resolver), the printer's registry values (forwarded to the
// registry store), the model information file ".VIF", the locale's measurement system and the
// language of the driver's resource DLL.
#include <cstdint>
#include <cstring>

#include "foundation/config/cfg_flags.h"
#include "foundation/registry/reg_value_id.h"
#include "foundation/text/safe_string.h"
#include "model/settings/settings_model.h"
#include "platform/profile.h"

namespace {

constexpr std::size_t kPathChars = 260;
// The profile reads take at most this many characters of a default text.
constexpr std::size_t kDefaultTextChars = kPathChars - 1;
constexpr char kMissingDefault[] = "ERROR_DEFAULT";

// A driver version of this many characters or more is not taken.
constexpr std::uint32_t kDriverVersionLimit = 32;

// What the registry forwarders pass as flags; the store accepts and ignores them.
constexpr std::uint32_t kDwordFlags = 2;
constexpr std::uint32_t kHjfkFlags = 4;

constexpr int Id(RegValueId id) { return static_cast<int>(id); }

}  // namespace

// ---- File names.

int CSettingsModel::GetWatermarkFilePath(char* buffer, std::uint32_t size) {
    return FileNames().GetWatermarkFilePath(buffer, size, 0);
}

int CSettingsModel::GetResourceDllPath(char* buffer, std::uint32_t size) {
    return FileNames().GetResourceDllPath(buffer, size);
}

int CSettingsModel::GetVifFilePath(char* buffer, std::uint32_t size) {
    return FileNames().GetVifFilePath(buffer, size);
}

int CSettingsModel::GetHelpFilePath(char* buffer, std::uint32_t size) {
    return FileNames().GetHelpFilePath(buffer, size);
}

int CSettingsModel::GetHelpBaseName(char* buffer, std::uint32_t size) {
    return FileNames().GetHelpBaseName(buffer, size);
}

int CSettingsModel::GetStatusInfoDllPath(char* buffer, std::uint32_t size, int withSystemDir) {
    return FileNames().GetDll27Path(buffer, size, withSystemDir);
}

int CSettingsModel::GetMaintenanceModelId(char* buffer, std::uint32_t size) {
    return FileNames().GetUtilityId(buffer, size);
}

int CSettingsModel::GetDriverDllPath(char* buffer, std::uint32_t size, int withSystemDir) {
    return FileNames().GetDll19Path(buffer, size, withSystemDir);
}

int CSettingsModel::GetMaintenanceUtilityDllName(char* buffer, std::uint32_t size) {
    return FileNames().GetUtilityDllName(buffer, size);
}

int CSettingsModel::GetJobModuleName(char* buffer, std::uint32_t size) {
    return FileNames().GetDll21Name(buffer, size);
}

int CSettingsModel::GetDriverFileName(int nameIndex, char* buffer, std::uint32_t size) {
    return FileNames().GetFileName(nameIndex, buffer, size);
}

int CSettingsModel::GetPresetFileName(char* buffer, std::uint32_t size) {
    return FileNames().GetPrmFileName(buffer, size);
}

int CSettingsModel::GetStringDllPath(char* buffer, std::uint32_t size) {
    return FileNames().GetStringDllPath(buffer, size);
}

int CSettingsModel::GetDll41Path(char* buffer, std::uint32_t size) {
    return FileNames().GetDll41Path(buffer, size);
}

int CSettingsModel::GetDll42Path(char* buffer, std::uint32_t size) {
    return FileNames().GetDll42Path(buffer, size);
}

// ---- Registry forwarders.

std::uint32_t CSettingsModel::GetPrinterData(const char* keyPath, const char* valueName, int id,
                                             void* buffer, std::uint32_t* sizeInOut,
                                             std::uint32_t flags) {
    return Registry().GetPrinterData(keyPath, valueName, id, buffer, sizeInOut, flags);
}

std::uint32_t CSettingsModel::SetPrinterData(const char* keyPath, const char* valueName, int id,
                                             platform::RegType type, const void* data,
                                             std::uint32_t size, std::uint32_t flags) {
    return Registry().SetPrinterData(keyPath, valueName, id, type, data, size, flags);
}

std::uint32_t CSettingsModel::GetRegistryValue(int id, void* buffer, std::uint32_t* sizeInOut,
                                               std::uint32_t flags) {
    return Registry().GetRegistryValue(id, buffer, sizeInOut, flags);
}

std::uint32_t CSettingsModel::SetRegistryValue(int id, const void* data, std::uint32_t size,
                                               std::uint32_t flags) {
    return Registry().SetRegistryValue(id, data, size, flags);
}

std::uint32_t CSettingsModel::GetRegistryValueEx(const char* keyPart, const char* valueName, int id,
                                                 void* buffer, std::uint32_t* sizeInOut,
                                                 std::uint32_t flags) {
    return Registry().GetRegistryValueEx(keyPart, valueName, id, buffer, sizeInOut, flags);
}

std::uint32_t CSettingsModel::SetRegistryValueEx(const char* keyPart, const char* valueName, int id,
                                                 platform::RegType type, const void* data,
                                                 std::uint32_t size, std::uint32_t flags) {
    return Registry().SetRegistryValueEx(keyPart, valueName, id, type, data, size, flags);
}

std::uint32_t CSettingsModel::CreateRegistryKey(const char* path, int kind, std::uint32_t options,
                                                std::uint32_t access, void* security,
                                                platform::RegDisposition* dispositionOut) {
    return Registry().CreateKey(path, kind, options, access, security, dispositionOut);
}

std::uint32_t CSettingsModel::DeleteRegistryKey(const char* path, int id, std::uint32_t flags) {
    return Registry().RemoveEmptyKey(path, id, flags);
}

std::uint32_t CSettingsModel::DeleteRegistryKeyTree(const char* path, int id, std::uint32_t flags) {
    return Registry().RemoveKeyTree(path, id, flags);
}

std::uint32_t CSettingsModel::DeletePrinterData(const char* keyPath, const char* valueName, int id,
                                                std::uint32_t flags) {
    return Registry().DeletePrinterData(keyPath, valueName, id, flags);
}

int CSettingsModel::GetCcmKeyPath(char* buffer, std::uint32_t size, const char* name) {
    return Registry().BuildCcmKeyPath(buffer, size, name);
}

std::uint32_t CSettingsModel::GetCcmFlag(const char* name, void* buffer, std::uint32_t* sizeInOut,
                                         std::uint32_t flags) {
    return Registry().ReadCcmFlag(name, buffer, sizeInOut, flags);
}

// ---- Values read or written by the model itself.

std::uint32_t CSettingsModel::GetRegistryDword(int id) {
    std::uint32_t value = 0;
    std::uint32_t size = sizeof value;
    if (GetRegistryValue(id, &value, &size, kDwordFlags) != platform::kSuccess) return 0;
    return value;
}

int CSettingsModel::SetRegistryDword(std::uint32_t value, int id) {
    return SetRegistryValue(id, &value, sizeof value, kDwordFlags) == platform::kSuccess ? 1 : 0;
}

std::uint32_t CSettingsModel::GetSilentFlag() {
    std::uint32_t value = 0;
    std::uint32_t size = sizeof value;
    if (GetPrinterData(nullptr, nullptr, Id(RegValueId::kSilent), &value, &size, 0) !=
        platform::kSuccess) {
        return 0;
    }
    return value;
}

int CSettingsModel::IsHjfkSet() {
    std::uint32_t value = 0;
    std::uint32_t size = sizeof value;
    return GetPrinterData(nullptr, nullptr, Id(RegValueId::kHjfk), &value, &size, 0) ==
                       platform::kSuccess &&
                   value == 1
               ? 1
               : 0;
}

std::uint32_t CSettingsModel::SetHjfk(std::uint32_t value) {
    return SetPrinterData(nullptr, nullptr, Id(RegValueId::kHjfk), platform::RegType::kBinary,
                          &value, sizeof value, kHjfkFlags);
}

int CSettingsModel::SupportsMvrtInfo() { return TestDatFlags24(cfg::DatFlags24::kMvrtInfo); }

int CSettingsModel::QueryOptionInstalled(const char* /*optionName*/, int* /*installedOut*/) {
    return 1;
}

// ---- ".VIF" reads.

int CSettingsModel::ReadVifString(const char* section, const char* key, char* buffer,
                                  std::uint32_t size, const char* defaultText, const char* file) {
    char fallback[kPathChars] = {};
    // Cut quietly: the profile call takes at most this much of a default either way.
    SafeCopyN(fallback, sizeof fallback, defaultText != nullptr ? defaultText : kMissingDefault,
              kDefaultTextChars);
    char vifPath[kPathChars] = {};
    const char* path = file;
    if (path == nullptr) {
        // Without a model information file every key is missing, so the default stands.
        if (!GetVifFilePath(vifPath, sizeof vifPath)) {
            if (buffer == nullptr || size == 0) return 0;
            SafeCopyN(buffer, size, fallback, size - 1);
            return static_cast<int>(std::strlen(buffer));
        }
        path = vifPath;
    }
    return static_cast<int>(
        platform::ReadProfileString(section, key, fallback, buffer, size, path));
}

int CSettingsModel::ReadVifInt(const char* section, const char* key, int defaultValue,
                               const char* file) {
    char vifPath[kPathChars] = {};
    const char* path = file;
    if (path == nullptr) {
        if (!GetVifFilePath(vifPath, sizeof vifPath)) return defaultValue;
        path = vifPath;
    }
    return static_cast<int>(platform::ReadProfileInt(section, key, defaultValue, path));
}

int CSettingsModel::GetDriverVersionString(char* buffer, std::uint32_t size) {
    if (buffer == nullptr || size == 0) return 0;
    const int count =
        ReadVifString("VersionInformation", "DriverVersion", buffer, size, "", nullptr);
    return SafeLength(buffer, size) > 1 && static_cast<std::uint32_t>(count) < kDriverVersionLimit
               ? 1
               : 0;
}

int CSettingsModel::IsAvoidClipLocale(const char* localeText, std::uint32_t size) {
    char lcids[kPathChars] = {};
    ReadVifString("AvoidClip", "Lcid", lcids, sizeof lcids, "", nullptr);
    if (lcids[0] == '\0' || localeText == nullptr) return 0;
    // A text shorter than two characters has no last two to look for.
    const std::size_t length = SafeLength(localeText, size);
    if (length < 2) return 0;
    const char lastTwo[3] = {localeText[length - 2], localeText[length - 1], '\0'};
    return std::strstr(lcids, lastTwo) != nullptr ? 1 : 0;
}

// ---- Locale and language.

int CSettingsModel::IsMetricLocale() {
    char measure[3] = {};
    platform::ReadWinIniString("intl", "iMeasure", "0", measure, sizeof measure);
    return std::strcmp(measure, "1") == 0 ? 0 : 1;
}

void CSettingsModel::SetLanguageFromResourceDll() {
    char path[kPathChars] = {};
    const bool havePath = GetResourceDllPath(path, sizeof path) != 0;
    SetResourceLanguage(GetVersionLanguage(havePath ? path : nullptr));
}
