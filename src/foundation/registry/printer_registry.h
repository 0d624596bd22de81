// The registry values of one printer and its model, by printer data identifier or by a
// caller's key, and the cache of the model's configuration data.
//
// Every value operation answers the registry's status code: 0 success, 2 not found (also for
// an unknown identifier and before Init), or whatever else the registry reports (5 access
// denied, 234 more data). The flags arguments are accepted and ignored.
//
// Reads never write past the caller's size, and a text value comes back terminated inside the
// caller's buffer: one whose terminator does not fit answers 234 with the size it needs.
#pragma once

#include <cstdint>

#include "foundation/registry/reg_value_id.h"
#include "platform/modules.h"
#include "platform/registry.h"

class CPrinterRegistry {
  public:
    CPrinterRegistry() = default;
    ~CPrinterRegistry();
    CPrinterRegistry(const CPrinterRegistry&) = delete;
    CPrinterRegistry& operator=(const CPrinterRegistry&) = delete;

    // 0 when either name is null, or when a name or a key built from it would be cut (the
    // store is then uninitialised); otherwise builds the keys and answers 1. May be called
    // again.
    int Init(const char* printer, const char* model);
    bool IsInitialised() const { return initialised_ != 0; }

    // The older identifier set, mostly in the printer's driver-data key. keyPath and valueName
    // are used only for identifier 100 (and keyPath as the key part of 132 and 133).
    // sizeInOut carries the caller's buffer size and receives the value's size; at most the
    // smaller of that size and the identifier's own size is read.
    std::uint32_t GetPrinterData(const char* keyPath, const char* valueName, int id, void* buffer,
                                 std::uint32_t* sizeInOut, std::uint32_t flags);
    std::uint32_t SetPrinterData(const char* keyPath, const char* valueName, int id,
                                 platform::RegType type, const void* data, std::uint32_t size,
                                 std::uint32_t flags);
    std::uint32_t DeletePrinterData(const char* keyPath, const char* valueName, int id,
                                    std::uint32_t flags);

    // An opened HKLM key for reading (100: the caller's key; 132, 133: the support keys), or
    // kNoKey. The caller closes it with CloseKey.
    platform::RegKey OpenKey(const char* keyPath, int id, std::uint32_t reserved);
    // 1 on success, else 0.
    int EnumSubKey(platform::RegKey key, std::uint32_t index, char* name,
                   std::uint32_t* nameSizeInOut, char* className, std::uint32_t* classSizeInOut,
                   std::uint64_t* lastWriteTime);
    int CloseKey(platform::RegKey key);

    // The value table. A null buffer with a size pointer asks only for the size.
    std::uint32_t GetRegistryValueEx(const char* keyPart, const char* valueName, int id,
                                     void* buffer, std::uint32_t* sizeInOut, std::uint32_t flags);
    std::uint32_t SetRegistryValueEx(const char* keyPart, const char* valueName, int id,
                                     platform::RegType type, const void* data, std::uint32_t size,
                                     std::uint32_t flags);
    std::uint32_t GetRegistryValue(int id, void* buffer, std::uint32_t* sizeInOut,
                                   std::uint32_t flags);
    std::uint32_t SetRegistryValue(int id, const void* data, std::uint32_t size,
                                   std::uint32_t flags);

    // The table lookup: 1, or 0 for an unknown identifier or kind 100 without a key part.
    int LookupRegValue(int id, platform::RegRoot* rootOut, char* keyPathOut,
                       std::uint32_t keyPathSize, char* valueNameOut, std::uint32_t valueNameSize,
                       platform::RegType* typeOut, std::uint32_t* sizeOut, const char* keyPart,
                       const char* valueName);
    // The key path of a kind; 1 when built, 0 for a kind without a path.
    int BuildKeyPath(int kind, char* pathOut, std::uint32_t pathSize, const char* keyPart);

    std::uint32_t CreateKey(const char* path, int kind, std::uint32_t options, std::uint32_t access,
                            void* security, platform::RegDisposition* dispositionOut);
    std::uint32_t RemoveEmptyKey(const char* path, int id, std::uint32_t flags);
    std::uint32_t RemoveKeyTree(const char* path, int id, std::uint32_t flags);

    std::uint32_t GetProgramFilesDir(char* buffer, std::uint32_t* sizeInOut);
    int BuildCcmKeyPath(char* buffer, std::uint32_t size, const char* name);
    std::uint32_t ReadCcmFlag(const char* name, void* buffer, std::uint32_t* sizeInOut,
                              std::uint32_t flags);

    // The configuration-data cache of a model (HKLM "Software\MIRVO\9XPrinterDriver\CFG_DAT\"
    // + model, with "\" + baseName unless baseName names one of the model key's own values).
    std::uint32_t WriteCfgCacheValue(const char* model, const char* valueName,
                                     platform::RegType type, const void* data, std::uint32_t size,
                                     const char* baseName);
    // sizeOut receives the stored size; with a buffer, at most size bytes are read into it.
    std::uint32_t ReadCfgCacheValue(const char* model, const char* valueName,
                                    platform::RegType* typeOut, void* buffer, std::uint32_t size,
                                    std::uint32_t* sizeOut, const char* baseName);
    std::uint32_t DeleteCfgCacheValue(const char* valueName, const char* baseName);

    const char* PrinterName() const { return printerName_; }
    const char* ModelName() const { return modelName_; }

  private:
    char keyA_[260] = {};  // the per-printer key
    char keyB_[260] = {};  // the per-model key
    char keyC_[260] = {};  // the maker's printers
    char keyD_[520] = {};  // the spooler's driver data of the printer
    char keyE_[260] = {};  // the maker's software
    std::uint16_t initialised_ = 0;
    char printerName_[260] = {};
    char modelName_[260] = {};
    platform::UniqueModule module_;  // nothing sets it; released with the store
};
