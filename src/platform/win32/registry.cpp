// The registry through the ANSI registry calls. Every result is the system's status code.
#include "platform/win32/system.h"

#include "platform/registry.h"

namespace platform {
namespace {

HKEY RootKey(RegRoot root) {
    return root == RegRoot::kCurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

HKEY Native(RegKey key) { return win32::FromValue<HKEY>(key); }

ErrorCode Status(LSTATUS status) { return static_cast<ErrorCode>(status); }

}  // namespace

ErrorCode OpenRegKey(RegRoot root, const char* path, std::uint32_t access, RegKey* keyOut) {
    HKEY key = nullptr;
    LSTATUS status = ::RegOpenKeyExA(RootKey(root), path, 0, access, &key);
    *keyOut = status == ERROR_SUCCESS ? win32::ToValue(key) : kNoKey;
    return Status(status);
}

ErrorCode CreateRegKey(RegRoot root, const char* path, std::uint32_t options, std::uint32_t access,
                       void* security, RegKey* keyOut, RegDisposition* dispositionOut) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    LSTATUS status =
        ::RegCreateKeyExA(RootKey(root), path, 0, nullptr, options, access,
                          static_cast<LPSECURITY_ATTRIBUTES>(security), &key, &disposition);
    *keyOut = status == ERROR_SUCCESS ? win32::ToValue(key) : kNoKey;
    if (status == ERROR_SUCCESS && dispositionOut != nullptr) {
        *dispositionOut = static_cast<RegDisposition>(disposition);
    }
    return Status(status);
}

ErrorCode CloseRegKey(RegKey key) { return Status(::RegCloseKey(Native(key))); }

ErrorCode QueryRegValue(RegKey key, const char* name, RegType* typeOut, void* data,
                        std::uint32_t* sizeInOut) {
    DWORD type = REG_NONE;
    DWORD size = sizeInOut != nullptr ? *sizeInOut : 0;
    LSTATUS status =
        ::RegQueryValueExA(Native(key), name, nullptr, &type, static_cast<LPBYTE>(data),
                           sizeInOut != nullptr ? &size : nullptr);
    if (sizeInOut != nullptr) *sizeInOut = size;
    if (typeOut != nullptr) *typeOut = static_cast<RegType>(type);
    return Status(status);
}

ErrorCode SetRegValue(RegKey key, const char* name, RegType type, const void* data,
                      std::uint32_t size) {
    return Status(::RegSetValueExA(Native(key), name, 0, static_cast<DWORD>(type),
                                   static_cast<const BYTE*>(data), size));
}

ErrorCode DeleteRegValue(RegKey key, const char* name) {
    return Status(::RegDeleteValueA(Native(key), name));
}

ErrorCode DeleteRegKey(RegKey key, const char* subKey) {
    return Status(::RegDeleteKeyA(Native(key), subKey));
}

ErrorCode QueryRegKeyInfo(RegKey key, RegKeyInfo* out) {
    DWORD subKeys = 0;
    DWORD longestSubKeyName = 0;
    DWORD values = 0;
    LSTATUS status =
        ::RegQueryInfoKeyA(Native(key), nullptr, nullptr, nullptr, &subKeys, &longestSubKeyName,
                           nullptr, &values, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_SUCCESS) *out = RegKeyInfo{subKeys, longestSubKeyName, values};
    return Status(status);
}

ErrorCode EnumRegSubKey(RegKey key, std::uint32_t index, char* nameOut,
                        std::uint32_t* nameSizeInOut, char* classOut, std::uint32_t* classSizeInOut,
                        std::uint64_t* lastWriteTime) {
    DWORD nameSize = *nameSizeInOut;
    DWORD classSize = classSizeInOut != nullptr ? *classSizeInOut : 0;
    bool wantsClass = classOut != nullptr && classSizeInOut != nullptr;
    FILETIME written{};
    LSTATUS status = ::RegEnumKeyExA(Native(key), index, nameOut, &nameSize, nullptr,
                                     wantsClass ? classOut : nullptr,
                                     wantsClass ? &classSize : nullptr, &written);
    *nameSizeInOut = nameSize;
    if (wantsClass) *classSizeInOut = classSize;
    if (status == ERROR_SUCCESS && lastWriteTime != nullptr) {
        *lastWriteTime = (std::uint64_t{written.dwHighDateTime} << 32) | written.dwLowDateTime;
    }
    return Status(status);
}

}  // namespace platform
