// The full file names of one printer's driver files: the base name from the lookup library by
// a fixed name index, the System or Windows directory in front and an extension behind.
//
// Every builder answers 1 with the name in the caller's buffer, or 0 with the buffer
// untouched when the lookup library has no name of its index or the name is empty. A name
// that would be cut (by a work array or the caller's buffer) answers 0 and leaves the buffer
// empty: a cut name is the name of another file.
#pragma once

#include <cstdint>

#include "foundation/registry/printer_registry.h"
#include "platform/lookup.h"

// Name indices of the lookup library.
namespace driver_file {
inline constexpr int kDll1 = 1;
inline constexpr int kResourceDll = 2;
inline constexpr int kHelp = 3;
inline constexpr int kName4 = 4;
inline constexpr int kUtilityId = 11;
inline constexpr int kName13 = 13;
inline constexpr int kStringDll = 17;
inline constexpr int kDll19 = 19;
inline constexpr int kBitmapDll = 20;  // watermark bitmaps and paper-name strings
inline constexpr int kDll21 = 21;
inline constexpr int kName23 = 23;
inline constexpr int kDll25 = 25;
inline constexpr int kDll27 = 27;
inline constexpr int kUserData = 28;  // ".wat", ".ucf", ".uc1", ".uc2"
inline constexpr int kVif = 29;
inline constexpr int kPrm = 35;
inline constexpr int kExtensionDll = 36;
inline constexpr int kTransformDll = 37;
inline constexpr int kUtilityDll = 39;
inline constexpr int kDll41 = 41;
inline constexpr int kDll42 = 42;
// List indices.
inline constexpr int kList1 = 1;
inline constexpr int kList2 = 2;
inline constexpr int kCfgNameList = 3;  // base names of the configuration files
}  // namespace driver_file

class CDriverFileNames {
  public:
    CDriverFileNames() = default;
    ~CDriverFileNames();
    CDriverFileNames(const CDriverFileNames&) = delete;
    CDriverFileNames& operator=(const CDriverFileNames&) = delete;

    // 0 when either name is null; otherwise keeps both (cut to 259 characters), initialises
    // the registry store, opens the lookup handle (a failure is retried by each request) and
    // answers 1.
    int Init(const char* printer, const char* model);

    const char* GetPrinterName() const { return printerName_; }
    const char* GetModelName() const { return modelName_; }
    CPrinterRegistry& Registry() { return registry_; }

    int GetWatermarkFilePath(char* buffer, std::uint32_t size, int unused);
    int GetResourceDllPath(char* buffer, std::uint32_t size);
    int GetHelpBaseName(char* buffer, std::uint32_t size);
    int GetHelpFilePath(char* buffer, std::uint32_t size);
    int GetUtilityId(char* buffer, std::uint32_t size);
    int GetVifFilePath(char* buffer, std::uint32_t size);
    int GetDll1Path(char* buffer, std::uint32_t size, int withSystemDir);
    int GetDll19Path(char* buffer, std::uint32_t size, int withSystemDir);
    int GetDll27Path(char* buffer, std::uint32_t size, int withSystemDir);
    // The System and the Windows directory, ending with a backslash.
    int GetSystemDir(char* buffer, std::uint32_t size);
    int GetWindowsDir(char* buffer, std::uint32_t size);
    int GetUtilityDllName(char* buffer, std::uint32_t size);
    int GetAgentExeName(char* buffer, std::uint32_t size);
    int GetName13(char* buffer, std::uint32_t size);
    // Copies the lookup library's 5-byte value descriptor; 0 when it has none.
    int GetValueList(platform::lookup::ValueDescriptor* descriptorOut);
    int GetPrmFileName(char* buffer, std::uint32_t size);
    int GetDll27Path2(char* buffer, std::uint32_t size, int withSystemDir);
    // The base name of any index, without directory or extension.
    int GetFileName(int index, char* buffer, std::uint32_t size);
    // The configuration name list into a 128-byte buffer; 0 when there is none.
    int GetCfgNameList(char* buffer, int* countOut);
    int GetDll21Name(char* buffer, std::uint32_t size);

    int GetName4(char* buffer, std::uint32_t size);
    int GetUserDataBaseName(char* buffer, std::uint32_t size);
    int GetStringDllPath(char* buffer, std::uint32_t size);
    // Variant 1: ".uc1", 2: ".uc2", any other: ".ucf", in the Windows directory.
    int GetUcfFileName(char* buffer, std::uint32_t size, int variant);
    int GetTransformDllPath(char* buffer, std::uint32_t size);
    int GetExtensionDllPath(char* buffer, std::uint32_t size);
    int GetDll41Path(char* buffer, std::uint32_t size);
    int GetDll42Path(char* buffer, std::uint32_t size);
    // The System directory + the index-th configuration base name + ".cfg".
    int GetCfgFileName(char* buffer, std::uint32_t size, int index);
    // The System directory + the "PICPreset" value of section "ExportAPI" of the ".VIF" file.
    int GetPicPresetDllPath(char* buffer, std::uint32_t size);

  private:
    enum class Directory { kNone, kSystem, kWindows };

    // Opens the lookup handle when it is not open; whether it is open now.
    bool EnsureLookupOpen();
    // The base name of index into name (260 characters); false when there is none, it is
    // empty or it does not fit.
    bool CopyBaseName(int index, char* name);
    // directory + base name + extension, assembled in a work array of workChars characters
    // (straight in the caller's buffer when there is no directory).
    int BuildName(int index, Directory directory, std::uint32_t workChars, const char* extension,
                  char* buffer, std::uint32_t size);

    char printerName_[260] = {};
    char modelName_[260] = {};
    platform::lookup::Handle lookup_ = 0;
    CPrinterRegistry registry_;
};
