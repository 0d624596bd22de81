// The printer's surroundings as the settings model reports them: the directory for spool work
// files, the region the driver was made for, the support tool's key file and support address
// in the registry, the language of a driver file, bidirectional communication, and the System
// and Windows directories with two driver DLL paths.
#include <cstdint>
#include <cstring>

#include "foundation/files/path_functions.h"
#include "foundation/registry/reg_value_id.h"
#include "foundation/text/safe_string.h"
#include "model/settings/settings_model.h"
#include "platform/environment.h"
#include "platform/modules.h"
#include "platform/profile.h"
#include "platform/registry.h"

namespace {

constexpr std::size_t kPathChars = 260;
constexpr std::size_t kRegionChars = 32;
constexpr std::size_t kSubkeyChars = 32;
constexpr int kDefaultLanguage = 1033;

constexpr int kCallerValue = static_cast<int>(RegValueId::kCallerValue);

// The support keys of a model: "SOFTWARE\MIRVO\" + model name + suffix.
constexpr char kSupportKeyFormat[] = "SOFTWARE\\MIRVO\\%s%s";
constexpr char kKeyFileSuffix[] = " FIXDESK";
constexpr char kKeyFileValue[] = "KeyFile";
constexpr char kSupportUrlSuffix[] = " TS_URL";
constexpr char kSupportUrlValue[] = "TSupportURL";

// The subkey that is taken before any other, and the name no printable subkey sorts after.
constexpr char kPreferredSubkey[] = "E";
constexpr char kNoSubkeyYet[] = "~";

constexpr int kFoundPreferred = 1;
constexpr int kFoundOther = 2;

// Region letters of the ".VIF" file, by region code.
struct RegionLetter {
    const char* text;
    int code;
};
constexpr RegionLetter kRegions[] = {{"A", 1}, {"W", 2}, {"J", 3}, {"P", 4}, {"L", 5}};

bool IsPrintable(unsigned char c) { return c >= 0x20 && c <= 0x7E; }

// The value of an environment variable as a usable directory in buffer: set, not empty, whole
// in the buffer, and an existing path that is not read-only.
bool TakeWritableDirectory(const char* variable, char* buffer, std::uint32_t size) {
    char value[kPathChars] = {};
    const std::uint32_t length = platform::EnvironmentVariable(variable, value, sizeof value);
    // Missing, or longer than any path this library handles.
    if (length == 0 || length >= sizeof value) return false;
    // A cut directory names another one.
    if (!SafeCopy(buffer, size, value)) return false;
    return IsWritableFile(buffer) != 0;
}

}  // namespace

// ---- Spool and temporary directories.

int CSettingsModel::GetSpoolDirectory(char* buffer, std::uint32_t size) {
    if (buffer == nullptr || size == 0) return 1;
    std::uint32_t read = size;
    if (GetPrinterData(nullptr, nullptr, static_cast<int>(RegValueId::kSpoolPath), buffer, &read,
                       0) == platform::kSuccess) {
        return 1;
    }
    GetTempDirectory(buffer, size);
    // The whole buffer is stored, as the driver's own readers of the value expect it; its tail
    // is cleared first, so that neither the caller's memory nor a rejected longer directory
    // reaches the registry.
    const std::size_t length = SafeLength(buffer, size);
    std::memset(buffer + length, 0, size - length);
    SetPrinterData(nullptr, nullptr, static_cast<int>(RegValueId::kSpoolPath),
                   platform::RegType::kString, buffer, size, 0);
    return 1;
}

void CSettingsModel::GetTempDirectory(char* buffer, std::uint32_t size) {
    if (buffer == nullptr || size == 0) return;
    if (TakeWritableDirectory("TEMP", buffer, size)) return;
    if (TakeWritableDirectory("TMP", buffer, size)) return;
    const std::uint32_t length = platform::WindowsDirectory(buffer, size);
    // Neither a rejected variable nor a half-written directory is left behind.
    if (length == 0 || length >= size) buffer[0] = '\0';
}

// ---- Region.

int CSettingsModel::GetRegionCode() {
    char vifPath[kPathChars] = {};
    char region[kRegionChars] = {};
    if (FileNames().GetVifFilePath(vifPath, sizeof vifPath)) {
        platform::ReadProfileString("Region Setting", "Region", "", region, sizeof region, vifPath);
    }
    if (region[0] == '\0') return 0;
    for (const RegionLetter& letter : kRegions) {
        if (std::strcmp(region, letter.text) == 0) return letter.code;
    }
    return 0;
}

int CSettingsModel::IsRegionCode2To4() {
    const int code = GetRegionCode();
    return code >= 2 && code <= 4 ? 1 : 0;
}

int CSettingsModel::IsRegionCode1Or5() {
    const int code = GetRegionCode();
    return code == 1 || code == 5 ? 1 : 0;
}

// ---- Support keys.

int CSettingsModel::GetSupportInfo(char* buffer, std::uint32_t size, std::uint32_t flags) {
    if (ReadLanguageSubkeyValue(kKeyFileSuffix, kKeyFileValue, buffer, size, flags) != 0) return 1;
    if (ReadLanguageSubkeyValue(kSupportUrlSuffix, kSupportUrlValue, buffer, size, flags) != 0) {
        return 2;
    }
    return 0;
}

int CSettingsModel::ReadLanguageSubkeyValue(const char* keySuffix, const char* valueName,
                                            char* buffer, std::uint32_t size, std::uint32_t flags) {
    char key[kPathChars] = {};
    // A cut key names another model's key.
    if (!SafeFormat(key, sizeof key, kSupportKeyFormat, Registry().ModelName(), keySuffix)) {
        return 0;
    }
    char subkey[kSubkeyChars] = {};
    const int found = FindLanguageSubkey(key, valueName, subkey, sizeof subkey, flags);
    if (found == 0) return 0;
    char path[kPathChars] = {};
    if (SafeFormat(path, sizeof path, "%s\\%s", key, subkey)) {
        ReadRegistryText(path, valueName, buffer, size, flags);
    }
    return found;
}

int CSettingsModel::ReadSupportKeyValue(const char* keySuffix, const char* valueName, char* buffer,
                                        std::uint32_t size, std::uint32_t flags) {
    char key[kPathChars] = {};
    if (!SafeFormat(key, sizeof key, kSupportKeyFormat, Registry().ModelName(), keySuffix)) {
        return 0;
    }
    return ReadRegistryText(key, valueName, buffer, size, flags);
}

int CSettingsModel::FindLanguageSubkey(const char* keyPath, const char* valueName, char* nameBuffer,
                                       std::uint32_t nameSize, std::uint32_t flags) {
    if (nameBuffer != nullptr && nameSize != 0) nameBuffer[0] = '\0';
    const platform::RegKey key = Registry().OpenKey(keyPath, kCallerValue, 0);
    if (key == platform::kNoKey) return 0;

    char best[kSubkeyChars] = {};
    SafeCopy(best, sizeof best, kNoSubkeyYet);
    int result = 0;
    // Whether "keyPath\name" holds the value.
    auto holdsValue = [&](const char* name) {
        char path[kPathChars] = {};
        return SafeFormat(path, sizeof path, "%s\\%s", keyPath, name) &&
               ReadRegistryText(path, valueName, nullptr, 0, flags) != 0;
    };
    for (std::uint32_t index = 0;; ++index) {
        char name[kSubkeyChars] = {};
        std::uint32_t nameChars = sizeof name;
        if (!Registry().EnumSubKey(key, index, name, &nameChars, nullptr, nullptr, nullptr)) break;
        if (std::strcmp(name, kPreferredSubkey) == 0 && holdsValue(name)) {
            result = kFoundPreferred;
            SafeCopy(best, sizeof best, kPreferredSubkey);
            break;
        }
        const unsigned char first = static_cast<unsigned char>(name[0]);
        // Only a subkey that is taken counts as found: one that sorts no earlier than the
        // placeholder would otherwise report the placeholder as the subkey.
        if (IsPrintable(first) && first < static_cast<unsigned char>(best[0]) && holdsValue(name)) {
            result = kFoundOther;
            SafeCopy(best, sizeof best, name);
        }
    }
    Registry().CloseKey(key);
    if (result != 0 && nameBuffer != nullptr) SafeCopy(nameBuffer, nameSize, best);
    return result;
}

int CSettingsModel::ReadRegistryText(const char* keyPath, const char* valueName, char* buffer,
                                     std::uint32_t size, std::uint32_t flags) {
    char text[kPathChars] = {};
    std::uint32_t read = sizeof text;
    const bool readOk = GetRegistryValueEx(keyPath, valueName, kCallerValue, text, &read, flags) ==
                        platform::kSuccess;
    // The caller's key names no type, so the bytes come back as stored: a value that fills the
    // buffer is cut to keep a terminator.
    text[sizeof text - 1] = '\0';
    const bool found = readOk && text[0] != '\0';
    if (found && buffer != nullptr) SafeCopy(buffer, size, text);
    return found ? 1 : 0;
}

// ---- Driver files and the model information.

int CSettingsModel::GetVersionLanguage(const char* path) {
    if (path == nullptr) return kDefaultLanguage;
    std::uint16_t language = 0;
    if (!platform::FileVersionLanguage(path, &language)) return kDefaultLanguage;
    return language;
}

int CSettingsModel::IsNoBidComm() { return ReadVifInt("ModelInfo", "NoBidComm", 0, nullptr); }

int CSettingsModel::GetSystemDirectoryPath(char* buffer, std::uint32_t size) {
    return FileNames().GetSystemDir(buffer, size);
}

int CSettingsModel::GetWindowsDirectoryPath(char* buffer, std::uint32_t size) {
    return FileNames().GetWindowsDir(buffer, size);
}

int CSettingsModel::GetTransformDllPath(char* buffer, std::uint32_t size) {
    return FileNames().GetTransformDllPath(buffer, size);
}

int CSettingsModel::GetExtensionDllPath(char* buffer, std::uint32_t size) {
    return FileNames().GetExtensionDllPath(buffer, size);
}
