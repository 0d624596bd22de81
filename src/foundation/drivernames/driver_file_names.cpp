// The name builders: a base name from the lookup library, a directory in front and an
// extension behind. A name that would be cut answers 0 and leaves the caller's buffer empty,
// because a cut name is the name of another file.
#include "foundation/drivernames/driver_file_names.h"

#include <cstring>

#include "foundation/files/path_functions.h"
#include "foundation/text/safe_string.h"
#include "platform/modules.h"

namespace {

constexpr std::uint32_t kNameChars = 260;
// The work arrays of the assembled paths; three paths have the full 260.
constexpr std::uint32_t kShortPathChars = 256;
constexpr std::uint32_t kLongPathChars = 260;

constexpr char kAgentExe[] = "MVAGENT.EXE";

void Clear(char* buffer, std::uint32_t size) {
    if (buffer != nullptr && size != 0) buffer[0] = '\0';
}

// directory + name + extension into out; false (out emptied) when it does not fit.
bool Compose(char* out, std::uint32_t size, const char* directory, const char* name,
             const char* extension) {
    if (out == nullptr || size == 0) return false;
    const bool whole = SafeCopy(out, size, directory) && SafeAppend(out, size, name) &&
                       SafeAppend(out, size, extension);
    if (!whole) out[0] = '\0';
    return whole;
}

// A directory as asked from the system, with a backslash at its end.
int CopyDirectory(std::uint32_t (*query)(char*, std::uint32_t), char* buffer, std::uint32_t size) {
    char directory[kNameChars];
    const std::uint32_t length = query(directory, sizeof directory);
    if (length == 0 || length >= sizeof directory) {
        Clear(buffer, size);
        return 0;
    }
    if (!EndsWithSeparator(directory) && !SafeAppend(directory, sizeof directory, "\\")) {
        Clear(buffer, size);
        return 0;
    }
    if (!SafeCopy(buffer, size, directory)) {
        Clear(buffer, size);
        return 0;
    }
    return 1;
}

}  // namespace

CDriverFileNames::~CDriverFileNames() {
    if (lookup_ != 0) platform::lookup::Close(lookup_);
}

int CDriverFileNames::Init(const char* printer, const char* model) {
    if (printer == nullptr || model == nullptr) return 0;
    // Longer names are kept cut, as the lookup library and the registry store see them.
    SafeCopy(printerName_, sizeof printerName_, printer);
    SafeCopy(modelName_, sizeof modelName_, model);
    registry_.Init(printerName_, modelName_);
    if (lookup_ != 0) {
        platform::lookup::Close(lookup_);
        lookup_ = 0;
    }
    platform::lookup::Open(&lookup_, printerName_, modelName_);
    return 1;
}

bool CDriverFileNames::EnsureLookupOpen() {
    if (lookup_ == 0) platform::lookup::Open(&lookup_, printerName_, modelName_);
    return lookup_ != 0;
}

bool CDriverFileNames::CopyBaseName(int index, char* name) {
    if (!EnsureLookupOpen()) return false;
    const char* base = platform::lookup::Name(lookup_, index);
    if (base == nullptr) return false;
    return SafeCopy(name, kNameChars, base) && name[0] != '\0';
}

int CDriverFileNames::BuildName(int index, const Directory directory, std::uint32_t workChars,
                                const char* extension, char* buffer, std::uint32_t size) {
    char name[kNameChars];
    if (!CopyBaseName(index, name)) return 0;
    if (directory == Directory::kNone) {
        if (!Compose(buffer, size, "", name, extension)) return 0;
        return 1;
    }
    char folder[kNameChars];
    const int haveFolder = directory == Directory::kSystem ? GetSystemDir(folder, sizeof folder)
                                                           : GetWindowsDir(folder, sizeof folder);
    char work[kLongPathChars];
    if (!haveFolder || !Compose(work, workChars, folder, name, extension) ||
        !SafeCopy(buffer, size, work)) {
        Clear(buffer, size);
        return 0;
    }
    return 1;
}

int CDriverFileNames::GetSystemDir(char* buffer, std::uint32_t size) {
    return CopyDirectory(&platform::SystemDirectory, buffer, size);
}

int CDriverFileNames::GetWindowsDir(char* buffer, std::uint32_t size) {
    return CopyDirectory(&platform::WindowsDirectory, buffer, size);
}

int CDriverFileNames::GetWatermarkFilePath(char* buffer, std::uint32_t size, int /*unused*/) {
    return BuildName(driver_file::kUserData, Directory::kWindows, kShortPathChars, ".wat", buffer,
                     size);
}

int CDriverFileNames::GetResourceDllPath(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kResourceDll, Directory::kSystem, kShortPathChars, ".dll", buffer,
                     size);
}

int CDriverFileNames::GetHelpBaseName(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kHelp, Directory::kNone, 0, "", buffer, size);
}

int CDriverFileNames::GetHelpFilePath(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kHelp, Directory::kSystem, kShortPathChars, ".chm", buffer, size);
}

int CDriverFileNames::GetUtilityId(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kUtilityId, Directory::kNone, 0, "", buffer, size);
}

int CDriverFileNames::GetVifFilePath(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kVif, Directory::kSystem, kLongPathChars, ".VIF", buffer, size);
}

int CDriverFileNames::GetDll1Path(char* buffer, std::uint32_t size, int withSystemDir) {
    return BuildName(driver_file::kDll1, withSystemDir == 1 ? Directory::kSystem : Directory::kNone,
                     kShortPathChars, ".dll", buffer, size);
}

int CDriverFileNames::GetDll19Path(char* buffer, std::uint32_t size, int withSystemDir) {
    return BuildName(driver_file::kDll19,
                     withSystemDir == 1 ? Directory::kSystem : Directory::kNone, kShortPathChars,
                     ".dll", buffer, size);
}

int CDriverFileNames::GetDll27Path(char* buffer, std::uint32_t size, int withSystemDir) {
    return BuildName(driver_file::kDll27,
                     withSystemDir == 1 ? Directory::kSystem : Directory::kNone, kShortPathChars,
                     ".dll", buffer, size);
}

int CDriverFileNames::GetDll27Path2(char* buffer, std::uint32_t size, int withSystemDir) {
    return GetDll27Path(buffer, size, withSystemDir);
}

int CDriverFileNames::GetUtilityDllName(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kUtilityDll, Directory::kNone, 0, ".dll", buffer, size);
}

int CDriverFileNames::GetAgentExeName(char* buffer, std::uint32_t size) {
    return Compose(buffer, size, "", kAgentExe, "") ? 1 : 0;
}

int CDriverFileNames::GetName13(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kName13, Directory::kNone, 0, "", buffer, size);
}

int CDriverFileNames::GetValueList(platform::lookup::ValueDescriptor* descriptorOut) {
    if (descriptorOut == nullptr || !EnsureLookupOpen()) return 0;
    const platform::lookup::ValueDescriptor* values = platform::lookup::Values(lookup_);
    if (values == nullptr) return 0;
    std::memcpy(descriptorOut, values, sizeof *descriptorOut);
    return 1;
}

int CDriverFileNames::GetPrmFileName(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kPrm, Directory::kNone, 0, ".prm", buffer, size);
}

int CDriverFileNames::GetFileName(int index, char* buffer, std::uint32_t size) {
    return BuildName(index, Directory::kNone, 0, "", buffer, size);
}

int CDriverFileNames::GetDll21Name(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kDll21, Directory::kNone, 0, ".dll", buffer, size);
}

int CDriverFileNames::GetName4(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kName4, Directory::kNone, 0, "", buffer, size);
}

int CDriverFileNames::GetUserDataBaseName(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kUserData, Directory::kNone, 0, "", buffer, size);
}

int CDriverFileNames::GetStringDllPath(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kStringDll, Directory::kSystem, kShortPathChars, ".dll", buffer,
                     size);
}

int CDriverFileNames::GetUcfFileName(char* buffer, std::uint32_t size, int variant) {
    const char* extension = variant == 1 ? ".uc1" : variant == 2 ? ".uc2" : ".ucf";
    return BuildName(driver_file::kUserData, Directory::kWindows, kShortPathChars, extension,
                     buffer, size);
}

int CDriverFileNames::GetTransformDllPath(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kTransformDll, Directory::kSystem, kLongPathChars, ".dll", buffer,
                     size);
}

int CDriverFileNames::GetExtensionDllPath(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kExtensionDll, Directory::kSystem, kLongPathChars, ".dll", buffer,
                     size);
}

int CDriverFileNames::GetDll41Path(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kDll41, Directory::kSystem, kShortPathChars, ".dll", buffer,
                     size);
}

int CDriverFileNames::GetDll42Path(char* buffer, std::uint32_t size) {
    return BuildName(driver_file::kDll42, Directory::kSystem, kShortPathChars, ".dll", buffer,
                     size);
}
