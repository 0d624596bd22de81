// The registry calls that the printer registry store repeats: opening a key, reading a value
// into a caller's buffer, writing, deleting, and building key paths. Private to the store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "platform/registry.h"

namespace registry_io {

inline constexpr std::uint32_t kKeyPathChars = 520;
inline constexpr std::uint32_t kNameChars = 260;

// Concatenates the parts into out. False when they do not fit (out is then left empty, so a
// cut path never names another key) or when out is null or of capacity 0.
bool JoinPath(char* out, std::size_t capacity, std::initializer_list<const char*> parts);

// Copies text into out with every '\' replaced by ',', as the spooler names a network printer's
// key. False when it does not fit (out left empty).
bool CopyWithCommas(char* out, std::size_t capacity, const char* text);

// Reads value name of an open key into buffer, at most capacity bytes. A null buffer asks only
// for the size. A text value (as stored, or when text is set) is terminated inside the buffer;
// one whose terminator does not fit answers kErrorMoreData. sizeOut (may be null) receives the
// value's size (with the added terminator, when one was added or is needed).
platform::ErrorCode QueryInto(platform::RegKey key, const char* name, void* buffer,
                              std::uint32_t capacity, std::uint32_t* sizeOut, bool text,
                              platform::RegType* typeOut = nullptr);

// Opens path under root with access and reads a value through QueryInto. Without a size
// pointer nothing is read and the open's code is the answer; a buffer without a size pointer
// answers kErrorInvalidParameter.
platform::ErrorCode ReadValue(platform::RegRoot root, const char* path, std::uint32_t access,
                              const char* name, void* buffer, std::uint32_t* sizeInOut,
                              std::uint32_t capacity, bool text);

// Opens path (query, set and create-subkey rights), creating it when it is missing, and, when
// data is given, sets the value.
platform::ErrorCode WriteValue(platform::RegRoot root, const char* path, const char* name,
                               platform::RegType type, const void* data, std::uint32_t size);

platform::ErrorCode DeleteValue(platform::RegRoot root, const char* path, const char* name);

// Deletes the key at path, which must have no subkeys.
platform::ErrorCode DeleteKeyAt(platform::RegRoot root, const char* path);

// Deletes the key at path with all its subkeys; the answer is the code of the key's own delete.
// Raises std::bad_alloc when there is no memory for the names.
platform::ErrorCode DeleteKeyTree(platform::RegRoot root, const char* path);

}  // namespace registry_io
