// The value table: what a printer data identifier names (key kind, value name, type, size and
// root), the key paths of the kinds, and the value operations over them.
#include <cstddef>

#include "foundation/registry/printer_registry.h"
#include "foundation/registry/registry_io.h"
#include "foundation/text/safe_string.h"

using platform::ErrorCode;
using platform::RegRoot;
using platform::RegType;
using registry_io::JoinPath;

namespace {

constexpr char kMakerPrinters[] = "SOFTWARE\\MIRVO\\PRINTER\\";
constexpr char kSpoolerPrinters[] = "System\\CurrentControlSet\\control\\Print\\Printers\\";
constexpr char kResourceLocale[] = "Control Panel\\desktop\\ResourceLocale";
constexpr char kCurrentVersion[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
constexpr char kUserShellFolders[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
constexpr char kConsole[] = "SOFTWARE\\MIRVO\\MIRVO Wide Format Console";
constexpr char kBrandModels[] = "MIRVO Vellano\\";
constexpr char kStatusPrinter[] = "\\RJPrinter4";

// A size of 0 in the table: the caller's size stands.
constexpr std::uint32_t kCallerSize = 0;

struct TableEntry {
    int id;
    const char* valueName;
    RegType type;
    std::uint32_t size;
    int kind;
    RegRoot root;
};

constexpr RegRoot kLm = RegRoot::kLocalMachine;
constexpr RegRoot kCu = RegRoot::kCurrentUser;
constexpr RegType kSz = RegType::kString;
constexpr RegType kBin = RegType::kBinary;
constexpr RegType kDw = RegType::kDword;

constexpr int Id(RegValueId id) { return static_cast<int>(id); }
constexpr int Kind(RegKeyKind kind) { return static_cast<int>(kind); }

constexpr int kPrinterKind = Kind(RegKeyKind::kPrinter);
constexpr int kModelKind = Kind(RegKeyKind::kModel);
constexpr int kDriverDataKind = Kind(RegKeyKind::kPrinterDriverData);
constexpr int kModelSubKeyKind = Kind(RegKeyKind::kModelSubKey);

// Identifier 118 names no usable value and is left out: it answers "not found".
constexpr TableEntry RegValueTable[] = {
    {Id(RegValueId::kCallerValue), nullptr, RegType::kNone, kCallerSize, Kind(RegKeyKind::kCaller),
     kLm},
    {Id(RegValueId::kStatusTime), "RJ_TIME", kBin, 16, kPrinterKind, kLm},
    {Id(RegValueId::kStatusReply), "RJ_STATUS", kBin, 256, kPrinterKind, kLm},
    {Id(RegValueId::kSpoolPathModel), "PrnSpoolPath", kSz, 260, kModelKind, kLm},
    {Id(RegValueId::kSpoolPath), "PrnSpoolPath", kSz, 260, kModelKind, kLm},
    {Id(RegValueId::kHjfk), "HJFK", kBin, 4, kPrinterKind, kLm},
    {Id(RegValueId::kInkInfo), "INKINF", kBin, 32, kPrinterKind, kLm},
    {Id(RegValueId::kStatusFlag), "RJ_FLAG", kBin, 4, kPrinterKind, kLm},
    {Id(RegValueId::kAutoCut), "AUTOCUT", kDw, 4, kPrinterKind, kLm},
    {Id(RegValueId::kCnf3Data), "MVCNF3Data", kBin, 112, kPrinterKind, kLm},
    {Id(RegValueId::kDefaultDevMode), "Default DevMode", kBin, 912,
     Kind(RegKeyKind::kSpoolerPrinter), kLm},
    {Id(RegValueId::kInkSetChanged), "INKSET_CHG", kBin, 4, kDriverDataKind, kLm},
    {Id(RegValueId::kMessageDialogFlag), "MESDLG_FLAG", kDw, 4, kDriverDataKind, kLm},
    {Id(RegValueId::kPlatenInfo), "PLATENINF", kDw, 4, kModelKind, kLm},
    {Id(RegValueId::kStatusMonitorSetting), "STMSetting", kDw, 4, kDriverDataKind, kLm},
    {Id(RegValueId::kResourceLocale), "", kSz, 256, Kind(RegKeyKind::kResourceLocale), kCu},
    {Id(RegValueId::kSilent), "Silent", kDw, 4, kModelKind, kLm},
    {Id(RegValueId::kSupportKeyFile), "KeyFile", kSz, 260, 23, kLm},
    {Id(RegValueId::kSupportUrl), "TSupportURL", kSz, 260, 24, kLm},
    {Id(RegValueId::kIwfInfo), "MVIWF_INFO", kBin, 8, kPrinterKind, kLm},
    {Id(RegValueId::kHtInfo), "MVHT_INFO", kBin, 8, kPrinterKind, kLm},
    {Id(RegValueId::kProgramFilesDir), "ProgramFilesDir", kSz, 256,
     Kind(RegKeyKind::kCurrentVersion), kLm},
    {Id(RegValueId::kModeControl), "ModeControl", kDw, 4, kPrinterKind, kLm},
    {Id(RegValueId::kRtInfo), "MVRT_INFO", kDw, 4, kPrinterKind, kLm},
    {Id(RegValueId::kModelStatusMonitorSetting), "STMSetting", kDw, 4, kModelKind, kLm},
    {Id(RegValueId::kHpiInfo), "HPIInfo", kDw, 4, kPrinterKind, kLm},
    {Id(RegValueId::kHighPrecisionId), "HighPrecisionID", kBin, kCallerSize, kPrinterKind, kLm},
    {Id(RegValueId::kSerialNumber), "SerialNo", kSz, 260, kPrinterKind, kLm},
    {Id(RegValueId::kDialogPosition), "DLGPOS", kBin, 16, kDriverDataKind, kLm},
    {Id(RegValueId::kInstallPath), "InstallPath", kSz, 260, 27, kLm},
    {Id(RegValueId::kConsoleExe), "EXE", kSz, 260, 27, kLm},
    {Id(RegValueId::kPersonalFolder), "Personal", kSz, 260, 28, kCu},
    {Id(RegValueId::kBrsInfo), "BRSInfo", kDw, 4, kPrinterKind, kLm},
    {Id(RegValueId::kBrsResult), "BRSResult", kDw, 4, kModelSubKeyKind, kLm},
    {Id(RegValueId::kBrsFileName), "BRSFileName", kSz, 260, kModelSubKeyKind, kLm},
    {Id(RegValueId::kBrsExtractFileName), "BRSExtractFileName", kSz, 260, kModelSubKeyKind, kLm},
    {Id(RegValueId::kDuplexInfo), "DUPLEXINFO", kDw, 4, kPrinterKind, kLm},
    {Id(RegValueId::kDuty), "DUTY", kDw, 4, kPrinterKind, kLm},
    {Id(RegValueId::kFeedingOffset), "FEEDING_OFFSET", kDw, 4, kPrinterKind, kLm},
    {Id(RegValueId::kPathDelayTime), "PATH_DELAY_TIME", kDw, 4, kPrinterKind, kLm},
    {Id(RegValueId::kPaperThickness), "PAPER_THICKNESS", kDw, 4, kPrinterKind, kLm},
    {Id(RegValueId::kVacuumIntensity), "VACUUM_INTENSITY", kDw, 4, kPrinterKind, kLm},
    {Id(RegValueId::kCuttingAdjust), "CUTTING_ADJUSTT", kDw, 4, kPrinterKind, kLm},
    {Id(RegValueId::kPageDelayTime), "PAGE_DELAY_TIME", kDw, 4, kPrinterKind, kLm},
    {Id(RegValueId::kFeedRollerType), "FEED_ROLLER_TYPE", kDw, 4, kPrinterKind, kLm},
    {Id(RegValueId::kFeedRollerType2), "FEED_ROLLER_TYPE", kDw, 4, kPrinterKind, kLm},
    {Id(RegValueId::kAutoDpDelayTime), "AUTO_DP_DELAY_TIME", kDw, 4, kPrinterKind, kLm},
};

// Identifiers 0 to 30 name the default value of the key of the same kind; 20 and 21 have none.
constexpr int kLastKeyDefaultId = 30;

bool FindEntry(int id, TableEntry* out) {
    if (id >= 0 && id <= kLastKeyDefaultId && id != 20 && id != 21) {
        const bool currentUser = id == Kind(RegKeyKind::kModelCurrentUser);
        *out = TableEntry{id, "", kSz, 260, id, currentUser ? kCu : kLm};
        return true;
    }
    for (const TableEntry& entry : RegValueTable) {
        if (entry.id == id) {
            *out = entry;
            return true;
        }
    }
    return false;
}

}  // namespace

int CPrinterRegistry::BuildKeyPath(int kind, char* pathOut, std::uint32_t pathSize,
                                   const char* keyPart) {
    if (!IsInitialised()) return 0;
    const char* part = keyPart != nullptr ? keyPart : "";
    char printer[registry_io::kNameChars];
    bool whole = false;
    switch (kind) {
        case 0:
            whole = JoinPath(pathOut, pathSize, {keyA_});
            break;
        case 1:
        case 2:
            whole = JoinPath(pathOut, pathSize, {keyB_});
            break;
        case 3:
            whole = JoinPath(pathOut, pathSize, {keyC_});
            break;
        case 4:
            whole = JoinPath(pathOut, pathSize, {keyD_});
            break;
        case 5:
            whole = JoinPath(pathOut, pathSize, {keyE_, kStatusPrinter});
            break;
        case 6:
            whole = JoinPath(pathOut, pathSize, {keyE_, kStatusPrinter, "\\RJAPI4"});
            break;
        case 7:
            whole = JoinPath(pathOut, pathSize, {keyE_, kStatusPrinter, "\\OldRJAPIPorts"});
            break;
        case 8:
            whole = JoinPath(pathOut, pathSize, {keyE_, kStatusPrinter, "\\LPT4"});
            break;
        case 9:
            whole = JoinPath(pathOut, pathSize, {keyE_, kStatusPrinter, "\\SHARE4"});
            break;
        case 10:
            whole = JoinPath(pathOut, pathSize, {keyE_, kStatusPrinter, "\\SAgent4"});
            break;
        case 11:
            whole = JoinPath(pathOut, pathSize, {keyE_, kStatusPrinter, "\\Profile"});
            break;
        case 12:
            whole = JoinPath(pathOut, pathSize, {keyE_, kStatusPrinter, "\\LPT4", "\\Env"});
            break;
        case 13:
            whole = JoinPath(pathOut, pathSize, {keyE_, kStatusPrinter, "\\SHARE4", "\\Env"});
            break;
        case 14:
            whole = JoinPath(pathOut, pathSize, {keyE_, kStatusPrinter, "\\SAgent4", "\\Env"});
            break;
        case 15:
            whole = JoinPath(pathOut, pathSize, {keyE_, "\\RJProvider3", "\\LPT"});
            break;
        case 16:
            whole = JoinPath(pathOut, pathSize, {keyE_, "\\SA", "\\Profile"});
            break;
        case 17:
            whole = JoinPath(pathOut, pathSize, {keyE_});
            break;
        case 18:
            whole = JoinPath(pathOut, pathSize, {keyE_, "\\RJProvider3"});
            break;
        case 19:
            whole = JoinPath(pathOut, pathSize, {keyE_, "\\SA"});
            break;
        case 22:
            whole = JoinPath(pathOut, pathSize, {kResourceLocale});
            break;
        case 23:
            whole = JoinPath(pathOut, pathSize, {kMakerPrinters, modelName_, " FIXDESK\\", part});
            break;
        case 24:
            whole = JoinPath(pathOut, pathSize, {kMakerPrinters, modelName_, " TS_URL\\", part});
            break;
        case 25:
            whole = JoinPath(pathOut, pathSize, {kCurrentVersion});
            break;
        case 26:
            whole =
                JoinPath(pathOut, pathSize, {kMakerPrinters, kBrandModels, modelName_, "\\", part});
            break;
        case 27:
            whole = JoinPath(pathOut, pathSize, {kConsole});
            break;
        case 28:
            whole = JoinPath(pathOut, pathSize, {kUserShellFolders});
            break;
        case 29:
            whole = JoinPath(pathOut, pathSize, {kMakerPrinters, modelName_, "\\", part});
            break;
        case 30:
            whole = registry_io::CopyWithCommas(printer, sizeof printer, printerName_) &&
                    JoinPath(pathOut, pathSize, {kSpoolerPrinters, printer});
            break;
        case 100:
            if (keyPart == nullptr) return 0;
            whole = JoinPath(pathOut, pathSize, {keyPart});
            break;
        default:
            return 0;
    }
    return whole ? 1 : 0;
}

int CPrinterRegistry::LookupRegValue(int id, RegRoot* rootOut, char* keyPathOut,
                                     std::uint32_t keyPathSize, char* valueNameOut,
                                     std::uint32_t valueNameSize, RegType* typeOut,
                                     std::uint32_t* sizeOut, const char* keyPart,
                                     const char* valueName) {
    if (!IsInitialised()) return 0;
    TableEntry entry{};
    if (!FindEntry(id, &entry)) return 0;
    const bool callers = entry.kind == Kind(RegKeyKind::kCaller);
    if (!BuildKeyPath(entry.kind, keyPathOut, keyPathSize, keyPart)) return 0;
    const char* name = callers ? (valueName != nullptr ? valueName : "") : entry.valueName;
    if (valueNameOut != nullptr && !SafeCopy(valueNameOut, valueNameSize, name)) return 0;
    if (rootOut != nullptr) *rootOut = entry.root;
    if (typeOut != nullptr && !callers) *typeOut = entry.type;
    if (sizeOut != nullptr && entry.size != kCallerSize) *sizeOut = entry.size;
    return 1;
}

std::uint32_t CPrinterRegistry::GetRegistryValueEx(const char* keyPart, const char* valueName,
                                                   int id, void* buffer, std::uint32_t* sizeInOut,
                                                   std::uint32_t /*flags*/) {
    if (!IsInitialised()) return platform::kErrorFileNotFound;
    RegRoot root = RegRoot::kLocalMachine;
    char path[registry_io::kKeyPathChars];
    char name[registry_io::kNameChars];
    RegType type = RegType::kNone;
    std::uint32_t tableSize = 0;
    if (!LookupRegValue(id, &root, path, sizeof path, name, sizeof name, &type, &tableSize, keyPart,
                        valueName)) {
        return platform::kErrorFileNotFound;
    }
    const std::uint32_t capacity = sizeInOut != nullptr ? *sizeInOut : 0;
    return registry_io::ReadValue(root, path, platform::regaccess::kRead, name, buffer, sizeInOut,
                                  capacity, type == RegType::kString);
}

std::uint32_t CPrinterRegistry::SetRegistryValueEx(const char* keyPart, const char* valueName,
                                                   int id, RegType type, const void* data,
                                                   std::uint32_t size, std::uint32_t /*flags*/) {
    if (!IsInitialised()) return platform::kErrorFileNotFound;
    RegRoot root = RegRoot::kLocalMachine;
    char path[registry_io::kKeyPathChars];
    char name[registry_io::kNameChars];
    RegType storedType = type;  // the table's type replaces it, except for the caller's value
    std::uint32_t tableSize = 0;
    if (!LookupRegValue(id, &root, path, sizeof path, name, sizeof name, &storedType, &tableSize,
                        keyPart, valueName)) {
        return platform::kErrorFileNotFound;
    }
    return registry_io::WriteValue(root, path, name, storedType, data, size);
}

std::uint32_t CPrinterRegistry::GetRegistryValue(int id, void* buffer, std::uint32_t* sizeInOut,
                                                 std::uint32_t flags) {
    return GetRegistryValueEx(nullptr, nullptr, id, buffer, sizeInOut, flags);
}

std::uint32_t CPrinterRegistry::SetRegistryValue(int id, const void* data, std::uint32_t size,
                                                 std::uint32_t flags) {
    return SetRegistryValueEx(nullptr, nullptr, id, RegType::kNone, data, size, flags);
}
