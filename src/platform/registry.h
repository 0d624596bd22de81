// The registry. Every operation answers the system's status code (errors.h): 0 success,
// kErrorFileNotFound for a key or value that is missing, kErrorMoreData for a value larger than
// the buffer, and whatever else the system reports. Key and value names match without regard
// to case.
#pragma once

#include <cstdint>

#include "platform/errors.h"
#include "platform/owned.h"

namespace platform {

using RegKey = std::uintptr_t;
inline constexpr RegKey kNoKey = 0;

enum class RegRoot : std::uint8_t { kLocalMachine, kCurrentUser };

namespace regaccess {
inline constexpr std::uint32_t kQueryValue = 0x0001;
inline constexpr std::uint32_t kSetValue = 0x0002;
inline constexpr std::uint32_t kCreateSubKey = 0x0004;
inline constexpr std::uint32_t kEnumerateSubKeys = 0x0008;
inline constexpr std::uint32_t kRead = 0x20019;
inline constexpr std::uint32_t kWrite = 0x20006;
inline constexpr std::uint32_t kAll = 0xF003F;
}  // namespace regaccess

enum class RegType : std::uint32_t { kNone = 0, kString = 1, kBinary = 3, kDword = 4 };

enum class RegDisposition : std::uint32_t { kCreatedNew = 1, kOpenedExisting = 2 };

ErrorCode OpenRegKey(RegRoot root, const char* path, std::uint32_t access, RegKey* keyOut);

// Creates the key and its missing parents, or opens it when it exists. options and security
// are passed through as given; dispositionOut may be null.
ErrorCode CreateRegKey(RegRoot root, const char* path, std::uint32_t options, std::uint32_t access,
                       void* security, RegKey* keyOut, RegDisposition* dispositionOut);

ErrorCode CloseRegKey(RegKey key);

// Reads a value; a null or empty name is the key's default value. typeOut and data may be null.
// sizeInOut carries the buffer's size in bytes and receives the value's size, also when the
// value does not fit (kErrorMoreData) and when data is null (the size query).
ErrorCode QueryRegValue(RegKey key, const char* name, RegType* typeOut, void* data,
                        std::uint32_t* sizeInOut);

ErrorCode SetRegValue(RegKey key, const char* name, RegType type, const void* data,
                      std::uint32_t size);

ErrorCode DeleteRegValue(RegKey key, const char* name);

// Deletes a subkey that has no subkeys of its own.
ErrorCode DeleteRegKey(RegKey key, const char* subKey);

struct RegKeyInfo {
    std::uint32_t subKeys;
    std::uint32_t longestSubKeyName;  // characters, terminator not counted
    std::uint32_t values;
};
ErrorCode QueryRegKeyInfo(RegKey key, RegKeyInfo* out);

// The name (and class, when classOut is given) of subkey index. The size arguments carry the
// buffers' capacities in characters and receive the lengths written. lastWriteTime (8 bytes,
// 100 ns since 1601) may be null. kErrorNoMoreItems past the last subkey.
ErrorCode EnumRegSubKey(RegKey key, std::uint32_t index, char* nameOut,
                        std::uint32_t* nameSizeInOut, char* classOut, std::uint32_t* classSizeInOut,
                        std::uint64_t* lastWriteTime);

struct RegKeyTraits {
    using Type = RegKey;
    static constexpr Type Invalid() { return kNoKey; }
    static void Close(Type key) { CloseRegKey(key); }
};
using UniqueRegKey = Owned<RegKeyTraits>;

}  // namespace platform
