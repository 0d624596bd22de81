#include "foundation/registry/registry_io.h"

#include <string>
#include <vector>

#include "foundation/text/char_tests.h"
#include "foundation/text/safe_string.h"

namespace registry_io {

using platform::ErrorCode;
using platform::RegKey;
using platform::RegRoot;
using platform::RegType;
using platform::UniqueRegKey;

namespace {

// REG_EXPAND_SZ reaches us only from the system's own values, such as the program folder.
constexpr std::uint32_t kExpandStringType = 2;

bool IsTextType(RegType type) {
    return type == RegType::kString || static_cast<std::uint32_t>(type) == kExpandStringType;
}

}  // namespace

bool JoinPath(char* out, std::size_t capacity, std::initializer_list<const char*> parts) {
    if (out == nullptr || capacity == 0) return false;
    out[0] = '\0';
    for (const char* part : parts) {
        if (!SafeAppend(out, capacity, part)) {
            out[0] = '\0';
            return false;
        }
    }
    return true;
}

bool CopyWithCommas(char* out, std::size_t capacity, const char* text) {
    if (!JoinPath(out, capacity, {text})) return false;
    ReplaceBackslashes(out);
    return true;
}

ErrorCode QueryInto(RegKey key, const char* name, void* buffer, std::uint32_t capacity,
                    std::uint32_t* sizeOut, bool text, RegType* typeOut) {
    std::uint32_t size = buffer != nullptr ? capacity : 0;
    RegType type = RegType::kNone;
    ErrorCode code = platform::QueryRegValue(key, name, &type, buffer, &size);
    const bool isText = text || IsTextType(type);
    if (code == platform::kSuccess && isText && buffer != nullptr) {
        auto* chars = static_cast<char*>(buffer);
        if (size == 0 || chars[size - 1] != '\0') {
            // The stored text lacks its terminator: add it where it fits, else ask for room.
            if (size < capacity) {
                chars[size] = '\0';
            } else {
                code = platform::kErrorMoreData;
            }
            ++size;
        }
    } else if (code == platform::kSuccess && isText && size > 0) {
        // A size query: a text stored without its terminator needs one byte more.
        std::vector<char> stored(size);
        std::uint32_t storedSize = size;
        if (platform::QueryRegValue(key, name, nullptr, stored.data(), &storedSize) ==
                platform::kSuccess &&
            storedSize == size && stored[size - 1] != '\0') {
            ++size;
        }
    }
    if (code == platform::kErrorMoreData && isText && buffer != nullptr && capacity > 0) {
        // Whatever the registry left there, the caller's buffer holds a terminated (empty) text.
        static_cast<char*>(buffer)[0] = '\0';
    }
    if (sizeOut != nullptr) *sizeOut = size;
    if (typeOut != nullptr) *typeOut = type;
    return code;
}

ErrorCode ReadValue(RegRoot root, const char* path, std::uint32_t access, const char* name,
                    void* buffer, std::uint32_t* sizeInOut, std::uint32_t capacity, bool text) {
    if (buffer != nullptr && sizeInOut == nullptr) return platform::kErrorInvalidParameter;
    RegKey raw = platform::kNoKey;
    if (ErrorCode code = platform::OpenRegKey(root, path, access, &raw)) return code;
    UniqueRegKey key(raw);
    if (sizeInOut == nullptr) return platform::kSuccess;
    return QueryInto(key.Get(), name, buffer, capacity, sizeInOut, text);
}

ErrorCode WriteValue(RegRoot root, const char* path, const char* name, RegType type,
                     const void* data, std::uint32_t size) {
    constexpr std::uint32_t kWriteAccess = platform::regaccess::kQueryValue |
                                           platform::regaccess::kSetValue |
                                           platform::regaccess::kCreateSubKey;
    RegKey raw = platform::kNoKey;
    ErrorCode code = platform::OpenRegKey(root, path, kWriteAccess, &raw);
    if (code == platform::kErrorFileNotFound) {
        code = platform::CreateRegKey(root, path, 0, platform::regaccess::kAll, nullptr, &raw,
                                      nullptr);
    }
    if (code != platform::kSuccess) return code;
    UniqueRegKey key(raw);
    if (data == nullptr) return platform::kSuccess;
    return platform::SetRegValue(key.Get(), name, type, data, size);
}

ErrorCode DeleteValue(RegRoot root, const char* path, const char* name) {
    RegKey raw = platform::kNoKey;
    if (ErrorCode code = platform::OpenRegKey(root, path, platform::regaccess::kSetValue, &raw)) {
        return code;
    }
    UniqueRegKey key(raw);
    return platform::DeleteRegValue(key.Get(), name);
}

ErrorCode DeleteKeyAt(RegRoot root, const char* path) {
    // The root itself, with the path as its subkey: the rights of the parent play no part.
    RegKey raw = platform::kNoKey;
    if (ErrorCode code = platform::OpenRegKey(root, "", platform::regaccess::kQueryValue, &raw)) {
        return code;
    }
    UniqueRegKey top(raw);
    return platform::DeleteRegKey(top.Get(), path);
}

ErrorCode DeleteKeyTree(RegRoot root, const char* path) {
    {
        RegKey raw = platform::kNoKey;
        if (ErrorCode code = platform::OpenRegKey(root, path, platform::regaccess::kAll, &raw)) {
            return code;
        }
        UniqueRegKey key(raw);
        platform::RegKeyInfo info{};
        if (ErrorCode code = platform::QueryRegKeyInfo(key.Get(), &info)) return code;
        std::vector<char> name;
        // From the last index down, so deleting a subkey never moves one not yet visited.
        for (std::uint32_t index = info.subKeys; index-- > 0;) {
            if (name.empty()) name.resize(std::size_t{info.longestSubKeyName} + 1);
            auto nameSize = static_cast<std::uint32_t>(name.size());
            if (platform::EnumRegSubKey(key.Get(), index, name.data(), &nameSize, nullptr, nullptr,
                                        nullptr) != platform::kSuccess) {
                continue;  // the key's own delete below then reports what is left
            }
            std::string child(path);
            child += '\\';
            child += name.data();
            DeleteKeyTree(root, child.c_str());
        }
    }
    return DeleteKeyAt(root, path);
}

}  // namespace registry_io
