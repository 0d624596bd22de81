// The store's names and keys, the older identifier set, key handles, key creation and removal,
// and the configuration-data cache.
#include "foundation/registry/printer_registry.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "foundation/files/path_functions.h"
#include "foundation/registry/registry_io.h"
#include "foundation/text/safe_string.h"

using platform::ErrorCode;
using platform::RegKey;
using platform::RegRoot;
using platform::RegType;
using registry_io::JoinPath;
using registry_io::kKeyPathChars;
using registry_io::kNameChars;

namespace {

constexpr char kMakerPrinters[] = "SOFTWARE\\MIRVO\\PRINTER\\";
constexpr char kSpoolerPrinters[] = "System\\CurrentControlSet\\control\\Print\\Printers\\";
constexpr char kDriverDataSubKey[] = "\\PrinterDriverData";
constexpr char kResourceLocale[] = "Control Panel\\desktop\\ResourceLocale";
constexpr char kCurrentVersion[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
constexpr char kProgramFilesDirName[] = "ProgramFilesDir";
constexpr char kCcmKeys[] = "SOFTWARE\\MIRVO\\PRINTER\\CCM\\";
constexpr char kCcmKeyTail[] = "\\XXXXXXXXXXXXXXXXXX";
constexpr char kCfgCacheKeys[] = "Software\\MIRVO\\9XPrinterDriver\\CFG_DAT\\";
constexpr char kStatusMonitorSetting[] = "STMSetting";

constexpr std::uint32_t kReadAccess = platform::regaccess::kRead;
constexpr std::uint32_t kQueryAccess = platform::regaccess::kQueryValue;
constexpr ErrorCode kUnknown = platform::kErrorFileNotFound;

constexpr int Id(RegValueId id) { return static_cast<int>(id); }

// The values of the older set that lie in the printer's driver-data key. Capacity in bytes.
struct DriverDataValue {
    int id;
    const char* name;
    std::uint32_t capacity;
    bool text;
    bool writable;
};

constexpr DriverDataValue kDriverDataValues[] = {
    {Id(RegValueId::kStatusTime), "RJ_TIME", 16, false, false},
    {Id(RegValueId::kStatusReply), "RJ_STATUS", 256, false, false},
    {Id(RegValueId::kHjfk), "HJFK", 4, false, true},
    {Id(RegValueId::kInkInfo), "INKINF", 32, false, true},
    {Id(RegValueId::kStatusFlag), "RJ_FLAG", 4, false, true},
    {Id(RegValueId::kSpoolPath), "PrnSpoolPath", 260, true, true},
    {Id(RegValueId::kAutoCut), "AUTOCUT", 4, false, true},
    {Id(RegValueId::kCnf3Data), "MVCNF3Data", 112, false, true},
    {Id(RegValueId::kInkSetChanged), "INKSET_CHG", 4, false, true},
    {Id(RegValueId::kMessageDialogFlag), "MESDLG_FLAG", 4, false, true},
    {Id(RegValueId::kPlatenInfo), "PLATENINF", 4, false, true},
    {Id(RegValueId::kStatusMonitorSetting), "STMSetting", 4, false, true},
    {Id(RegValueId::kSilent), "Silent", 4, false, true},
    {Id(RegValueId::kIwfInfo), "MVIWF_INFO", 8, false, true},
    {Id(RegValueId::kHtInfo), "MVHT_INFO", 8, false, true},
    {Id(RegValueId::kRtInfo), "MVRT_INFO", 4, false, true},
};

const DriverDataValue* FindDriverDataValue(int id) {
    for (const DriverDataValue& value : kDriverDataValues) {
        if (value.id == id) return &value;
    }
    return nullptr;
}

// Identifiers that all delete the model's status-monitor setting; their own meanings are not
// known here.
constexpr int kStatusMonitorDeleteIds[] = {
    135, 136, 137, 138, 139, 140, 144, 145, Id(RegValueId::kModelStatusMonitorSetting)};

// The older set reads into the smaller of the caller's buffer and the identifier's capacity.
std::uint32_t Capped(const std::uint32_t* sizeInOut, std::uint32_t capacity) {
    return sizeInOut != nullptr ? std::min(*sizeInOut, capacity) : 0;
}

// The five values that lie in the model's cache key itself rather than in a subkey.
bool IsModelCacheValue(const char* baseName) {
    for (const char* name :
         {"UIDAT_FLAG", "UIDAT_VERSION", "UIDAT_VERSION2", "UIDAT_VERSION3", "UI_VERSION"}) {
        if (std::strcmp(baseName, name) == 0) return true;
    }
    return false;
}

bool CfgCacheKey(char* out, const char* model, const char* baseName) {
    if (baseName == nullptr || IsModelCacheValue(baseName)) {
        return JoinPath(out, kKeyPathChars, {kCfgCacheKeys, model});
    }
    return JoinPath(out, kKeyPathChars, {kCfgCacheKeys, model, "\\", baseName});
}

void ClearBytes(void* buffer, const std::uint32_t* size) {
    if (buffer != nullptr && size != nullptr) std::memset(buffer, 0, *size);
}

// A key path for removal: trailing separators dropped; empty when nothing names a key, so the
// root is never removed.
std::string RemovablePath(const char* path) {
    std::string key(path != nullptr ? path : "");
    while (EndsWithSeparator(key.c_str())) {
        key.pop_back();
    }
    return key;
}

}  // namespace

CPrinterRegistry::~CPrinterRegistry() = default;

int CPrinterRegistry::Init(const char* printer, const char* model) {
    if (printer == nullptr || model == nullptr) return 0;
    // Keys built from cut names would name another printer's keys, so such names leave the
    // store uninitialised, answering "not found" everywhere.
    initialised_ = 0;
    if (!SafeCopy(printerName_, sizeof printerName_, printer) ||
        !SafeCopy(modelName_, sizeof modelName_, model)) {
        return 0;
    }
    char printerKeyName[kNameChars];
    const bool whole =
        registry_io::CopyWithCommas(printerKeyName, sizeof printerKeyName, printerName_) &&
        JoinPath(keyA_, sizeof keyA_, {kMakerPrinters, modelName_, "\\", printerKeyName}) &&
        JoinPath(keyB_, sizeof keyB_, {kMakerPrinters, modelName_}) &&
        JoinPath(keyC_, sizeof keyC_, {kMakerPrinters}) &&
        JoinPath(keyD_, sizeof keyD_, {kSpoolerPrinters, printerKeyName, kDriverDataSubKey}) &&
        JoinPath(keyE_, sizeof keyE_, {"SOFTWARE", "\\", "MIRVO"});
    if (!whole) return 0;
    initialised_ = 1;
    return 1;
}

std::uint32_t CPrinterRegistry::GetPrinterData(const char* keyPath, const char* valueName, int id,
                                               void* buffer, std::uint32_t* sizeInOut,
                                               std::uint32_t flags) {
    if (!IsInitialised()) return kUnknown;
    const RegRoot lm = RegRoot::kLocalMachine;
    if (const DriverDataValue* value = FindDriverDataValue(id)) {
        // The printer name as it stands, unlike key D.
        char key[kKeyPathChars];
        if (!JoinPath(key, sizeof key, {kSpoolerPrinters, printerName_, kDriverDataSubKey})) {
            return kUnknown;
        }
        return registry_io::ReadValue(lm, key, kQueryAccess, value->name, buffer, sizeInOut,
                                      Capped(sizeInOut, value->capacity), value->text);
    }
    switch (static_cast<RegValueId>(id)) {
        case RegValueId::kCallerValue: {
            if (keyPath == nullptr) return kUnknown;
            const std::uint32_t capacity = sizeInOut != nullptr ? *sizeInOut : 0;
            return registry_io::ReadValue(lm, keyPath, kReadAccess, valueName, buffer, sizeInOut,
                                          capacity, false);
        }
        case RegValueId::kDefaultDevMode:
            return GetRegistryValue(id, buffer, sizeInOut, flags);
        case RegValueId::kResourceLocale:
            return registry_io::ReadValue(RegRoot::kCurrentUser, kResourceLocale, kReadAccess, "",
                                          buffer, sizeInOut, Capped(sizeInOut, 256), true);
        case RegValueId::kSupportKeyFile:
        case RegValueId::kSupportUrl: {
            const bool keyFile = id == Id(RegValueId::kSupportKeyFile);
            char key[kKeyPathChars];
            // The key part follows the suffix directly, without a separator.
            if (!JoinPath(key, sizeof key,
                          {keyE_, "\\", modelName_, keyFile ? " FIXDESK" : " TS_URL",
                           keyPath != nullptr ? keyPath : ""})) {
                return kUnknown;
            }
            return registry_io::ReadValue(lm, key, kReadAccess, keyFile ? "KeyFile" : "TSupportURL",
                                          buffer, sizeInOut, Capped(sizeInOut, 260), true);
        }
        case RegValueId::kProgramFilesDir: {
            char* text = static_cast<char*>(buffer);
            if (sizeInOut == nullptr) return GetProgramFilesDir(text, nullptr);
            std::uint32_t size = Capped(sizeInOut, 256);
            const ErrorCode code = GetProgramFilesDir(text, &size);
            *sizeInOut = size;
            return code;
        }
        case RegValueId::kModeControl:
            return registry_io::ReadValue(lm, keyA_, kReadAccess, "ModeControl", buffer, sizeInOut,
                                          Capped(sizeInOut, 4), false);
        case RegValueId::kModelStatusMonitorSetting:
            return registry_io::ReadValue(lm, keyB_, kReadAccess, kStatusMonitorSetting, buffer,
                                          sizeInOut, Capped(sizeInOut, 4), false);
        case RegValueId::kHpiInfo:
            return registry_io::ReadValue(lm, keyA_, kReadAccess, "HPIInfo", buffer, sizeInOut,
                                          Capped(sizeInOut, 4), false);
        case RegValueId::kHighPrecisionId: {
            const std::uint32_t capacity = sizeInOut != nullptr ? *sizeInOut : 0;
            return registry_io::ReadValue(lm, keyA_, kReadAccess, "HighPrecisionID", buffer,
                                          sizeInOut, capacity, false);
        }
        default:
            return kUnknown;
    }
}

std::uint32_t CPrinterRegistry::SetPrinterData(const char* keyPath, const char* valueName, int id,
                                               RegType type, const void* data, std::uint32_t size,
                                               std::uint32_t flags) {
    if (!IsInitialised()) return kUnknown;
    const RegRoot lm = RegRoot::kLocalMachine;
    if (const DriverDataValue* value = FindDriverDataValue(id)) {
        if (!value->writable) return kUnknown;
        char key[kKeyPathChars];
        if (!JoinPath(key, sizeof key, {kSpoolerPrinters, printerName_, kDriverDataSubKey})) {
            return kUnknown;
        }
        // The driver keeps every value of its driver-data key as bytes, whatever its kind.
        return registry_io::WriteValue(lm, key, value->name, RegType::kBinary, data, size);
    }
    switch (static_cast<RegValueId>(id)) {
        case RegValueId::kCallerValue:
            if (keyPath == nullptr) return kUnknown;
            return registry_io::WriteValue(lm, keyPath, valueName, type, data, size);
        case RegValueId::kDefaultDevMode:
            return SetRegistryValue(id, data, size, flags);
        case RegValueId::kModeControl:
            return registry_io::WriteValue(lm, keyA_, "ModeControl", RegType::kDword, data, size);
        case RegValueId::kModelStatusMonitorSetting:
            return registry_io::WriteValue(lm, keyB_, kStatusMonitorSetting, RegType::kDword, data,
                                           size);
        case RegValueId::kHpiInfo:
            return registry_io::WriteValue(lm, keyA_, "HPIInfo", RegType::kDword, data, size);
        case RegValueId::kHighPrecisionId:
            return registry_io::WriteValue(lm, keyA_, "HighPrecisionID", RegType::kBinary, data,
                                           size);
        default:
            return kUnknown;
    }
}

std::uint32_t CPrinterRegistry::DeletePrinterData(const char* keyPath, const char* valueName,
                                                  int id, std::uint32_t /*flags*/) {
    if (!IsInitialised()) return kUnknown;
    if (id == Id(RegValueId::kCallerValue)) {
        if (keyPath == nullptr || valueName == nullptr) return kUnknown;
        return registry_io::DeleteValue(RegRoot::kLocalMachine, keyPath, valueName);
    }
    for (int deleteId : kStatusMonitorDeleteIds) {
        if (deleteId == id) {
            return registry_io::DeleteValue(RegRoot::kLocalMachine, keyB_, kStatusMonitorSetting);
        }
    }
    return kUnknown;
}

RegKey CPrinterRegistry::OpenKey(const char* keyPath, int id, std::uint32_t /*reserved*/) {
    if (!IsInitialised()) return platform::kNoKey;
    char key[kKeyPathChars];
    const char* path = nullptr;
    if (id == Id(RegValueId::kCallerValue)) {
        path = keyPath;
    } else if (id == Id(RegValueId::kSupportKeyFile) || id == Id(RegValueId::kSupportUrl)) {
        const char* suffix = id == Id(RegValueId::kSupportKeyFile) ? " FIXDESK" : " TS_URL";
        if (JoinPath(key, sizeof key, {keyE_, "\\", modelName_, suffix})) path = key;
    }
    if (path == nullptr) return platform::kNoKey;
    RegKey opened = platform::kNoKey;
    if (platform::OpenRegKey(RegRoot::kLocalMachine, path, kReadAccess, &opened) !=
        platform::kSuccess) {
        return platform::kNoKey;
    }
    return opened;
}

int CPrinterRegistry::EnumSubKey(RegKey key, std::uint32_t index, char* name,
                                 std::uint32_t* nameSizeInOut, char* className,
                                 std::uint32_t* classSizeInOut, std::uint64_t* lastWriteTime) {
    if (!IsInitialised() || name == nullptr || nameSizeInOut == nullptr) return 0;
    return platform::EnumRegSubKey(key, index, name, nameSizeInOut, className, classSizeInOut,
                                   lastWriteTime) == platform::kSuccess
               ? 1
               : 0;
}

int CPrinterRegistry::CloseKey(RegKey key) {
    if (!IsInitialised() || key == platform::kNoKey) return 0;
    return platform::CloseRegKey(key) == platform::kSuccess ? 1 : 0;
}

std::uint32_t CPrinterRegistry::CreateKey(const char* path, int kind, std::uint32_t options,
                                          std::uint32_t access, void* security,
                                          platform::RegDisposition* dispositionOut) {
    if (!IsInitialised()) return kUnknown;
    RegRoot root = RegRoot::kLocalMachine;
    const char* key = nullptr;
    switch (static_cast<RegKeyKind>(kind)) {
        case RegKeyKind::kPrinter:
            key = keyA_;
            break;
        case RegKeyKind::kModel:
            key = keyB_;
            break;
        case RegKeyKind::kModelCurrentUser:
            key = keyB_;
            root = RegRoot::kCurrentUser;
            break;
        case RegKeyKind::kMakerPrinters:
            key = keyC_;
            break;
        case RegKeyKind::kPrinterDriverData:
            key = keyD_;
            break;
        case RegKeyKind::kCaller:
            key = path;
            break;
        default:
            break;
    }
    if (key == nullptr) return kUnknown;
    RegKey created = platform::kNoKey;
    const ErrorCode code =
        platform::CreateRegKey(root, key, options, access, security, &created, dispositionOut);
    if (code == platform::kSuccess) platform::CloseRegKey(created);
    return code;
}

std::uint32_t CPrinterRegistry::RemoveEmptyKey(const char* path, int id, std::uint32_t /*flags*/) {
    if (!IsInitialised() || id != Id(RegValueId::kCallerValue)) return kUnknown;
    try {
        const std::string key = RemovablePath(path);
        if (key.empty()) return kUnknown;
        RegKey raw = platform::kNoKey;
        if (ErrorCode code =
                platform::OpenRegKey(RegRoot::kLocalMachine, key.c_str(), kQueryAccess, &raw)) {
            return code;
        }
        platform::RegKeyInfo info{};
        {
            platform::UniqueRegKey opened(raw);
            if (ErrorCode code = platform::QueryRegKeyInfo(opened.Get(), &info)) return code;
        }
        if (info.subKeys != 0 || info.values != 0) return platform::kErrorAccessDenied;
        return registry_io::DeleteKeyAt(RegRoot::kLocalMachine, key.c_str());
    } catch (const std::bad_alloc&) {
        return platform::kErrorNotEnoughMemory;
    }
}

std::uint32_t CPrinterRegistry::RemoveKeyTree(const char* path, int id, std::uint32_t /*flags*/) {
    if (!IsInitialised() || id != Id(RegValueId::kCallerValue)) return kUnknown;
    try {
        const std::string key = RemovablePath(path);
        if (key.empty()) return kUnknown;
        return registry_io::DeleteKeyTree(RegRoot::kLocalMachine, key.c_str());
    } catch (const std::bad_alloc&) {
        return platform::kErrorNotEnoughMemory;
    }
}

std::uint32_t CPrinterRegistry::GetProgramFilesDir(char* buffer, std::uint32_t* sizeInOut) {
    const std::uint32_t given = sizeInOut != nullptr ? *sizeInOut : 0;
    ClearBytes(buffer, sizeInOut);
    if (!IsInitialised()) return kUnknown;
    const ErrorCode code =
        registry_io::ReadValue(RegRoot::kLocalMachine, kCurrentVersion, kReadAccess,
                               kProgramFilesDirName, buffer, sizeInOut, given, true);
    if (code != platform::kSuccess) ClearBytes(buffer, &given);
    return code;
}

int CPrinterRegistry::BuildCcmKeyPath(char* buffer, std::uint32_t size, const char* name) {
    if (!IsInitialised() || name == nullptr) return 0;
    return JoinPath(buffer, size, {kCcmKeys, name, kCcmKeyTail}) ? 1 : 0;
}

std::uint32_t CPrinterRegistry::ReadCcmFlag(const char* name, void* buffer,
                                            std::uint32_t* sizeInOut, std::uint32_t /*flags*/) {
    if (!IsInitialised()) return kUnknown;
    char key[kKeyPathChars];
    if (!BuildCcmKeyPath(key, sizeof key, name)) return kUnknown;
    const std::uint32_t capacity = sizeInOut != nullptr ? *sizeInOut : 0;
    return registry_io::ReadValue(RegRoot::kLocalMachine, key, kReadAccess, "Flag", buffer,
                                  sizeInOut, capacity, false);
}

std::uint32_t CPrinterRegistry::WriteCfgCacheValue(const char* model, const char* valueName,
                                                   RegType /*type*/, const void* data,
                                                   std::uint32_t size, const char* baseName) {
    if (!IsInitialised() || model == nullptr) return kUnknown;
    char key[kKeyPathChars];
    if (!CfgCacheKey(key, model, baseName)) return kUnknown;
    constexpr std::uint32_t kAccess = platform::regaccess::kQueryValue |
                                      platform::regaccess::kSetValue |
                                      platform::regaccess::kCreateSubKey;
    RegKey raw = platform::kNoKey;
    if (ErrorCode code = platform::CreateRegKey(RegRoot::kLocalMachine, key, 0, kAccess, nullptr,
                                                &raw, nullptr)) {
        return code;
    }
    platform::UniqueRegKey opened(raw);
    if (data == nullptr) return platform::kSuccess;
    // The cache holds file images: always bytes, whatever the caller calls them.
    return platform::SetRegValue(opened.Get(), valueName, RegType::kBinary, data, size);
}

std::uint32_t CPrinterRegistry::ReadCfgCacheValue(const char* model, const char* valueName,
                                                  RegType* typeOut, void* buffer,
                                                  std::uint32_t size, std::uint32_t* sizeOut,
                                                  const char* baseName) {
    if (!IsInitialised() || model == nullptr) return kUnknown;
    char key[kKeyPathChars];
    if (!CfgCacheKey(key, model, baseName)) return kUnknown;
    RegKey raw = platform::kNoKey;
    if (ErrorCode code = platform::OpenRegKey(RegRoot::kLocalMachine, key, kQueryAccess, &raw)) {
        return code;
    }
    platform::UniqueRegKey opened(raw);
    std::uint32_t stored = 0;
    ErrorCode code = platform::QueryRegValue(opened.Get(), valueName, typeOut, nullptr, &stored);
    if (sizeOut != nullptr) *sizeOut = stored;
    if (code != platform::kSuccess || buffer == nullptr) return code;
    return registry_io::QueryInto(opened.Get(), valueName, buffer, size, sizeOut, false, typeOut);
}

std::uint32_t CPrinterRegistry::DeleteCfgCacheValue(const char* valueName, const char* baseName) {
    if (!IsInitialised()) return kUnknown;
    char key[kKeyPathChars];
    if (!CfgCacheKey(key, modelName_, baseName)) return kUnknown;
    return registry_io::DeleteValue(RegRoot::kLocalMachine, key, valueName);
}
