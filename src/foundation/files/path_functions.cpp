#include "foundation/files/path_functions.h"

#include <cstring>

#include "foundation/core/util_status.h"
#include "foundation/text/char_tests.h"
#include "foundation/text/safe_string.h"
#include "platform/files.h"

bool EndsWithSeparator(const char* text) {
    const char* last = LastTextChar(text);
    return last && !IsLeadByte(last) && *last == PathSeparator;
}

namespace {

std::size_t WideLength(const char16_t* text) {
    std::size_t length = 0;
    while (text[length] != u'\0') {
        ++length;
    }
    return length;
}

}  // namespace

int FileExists(const char* path) { return path && platform::FindsEntry(path) ? 1 : 0; }

int FileExistsW(const char16_t* path) { return path && platform::FindsEntryW(path) ? 1 : 0; }

int DeleteUtilFile(const char* path) {
    return path && platform::DeleteFile(path) ? utilcode::kOk : utilcode::kFileOperationFailed;
}

int DeleteUtilFileW(const char16_t* path) {
    return path && platform::DeleteFileW(path) ? utilcode::kOk : utilcode::kFileOperationFailed;
}

int IsWritableFile(const char* path) {
    if (!path) return 0;
    const std::uint32_t attributes = platform::FileAttributes(path);
    return attributes != platform::attributes::kInvalid &&
                   (attributes & platform::attributes::kReadOnly) == 0
               ? 1
               : 0;
}

int JoinPath(char* destination, const char* directory, const char* name) {
    if (!destination || !directory || !name) return utilcode::kInvalidArgument;
    const bool separator = !EndsWithSeparator(directory);
    const std::size_t length = std::strlen(directory) + (separator ? 1 : 0) + std::strlen(name);
    if (length > kJoinedPathLimit) return utilcode::kPathTooLong;
    constexpr char kSeparatorText[] = {PathSeparator, '\0'};
    SafeCopy(destination, kJoinedPathLimit + 1, directory);
    if (separator) SafeAppend(destination, kJoinedPathLimit + 1, kSeparatorText);
    SafeAppend(destination, kJoinedPathLimit + 1, name);
    return utilcode::kOk;
}

int JoinPathW(char16_t* destination, const char16_t* directory, const char16_t* name) {
    if (!destination || !directory || !name) return utilcode::kInvalidArgument;
    const std::size_t directoryLength = WideLength(directory);
    const bool separator =
        directoryLength == 0 || directory[directoryLength - 1] != char16_t{PathSeparator};
    const std::size_t length = directoryLength + (separator ? 1 : 0) + WideLength(name);
    if (length > kJoinedPathLimitW) return utilcode::kPathTooLong;
    constexpr char16_t kSeparatorText[] = {char16_t{PathSeparator}, u'\0'};
    SafeCopyW(destination, kJoinedPathLimitW + 1, directory);
    if (separator) SafeAppendW(destination, kJoinedPathLimitW + 1, kSeparatorText);
    SafeAppendW(destination, kJoinedPathLimitW + 1, name);
    return utilcode::kOk;
}

std::size_t AppendBackslash(char* text, std::size_t capacity) {
    if (!text) return 0;
    const std::size_t length = SafeLength(text, capacity);
    if (length == 0) return 0;
    if (EndsWithSeparator(text)) return length;
    if (length + 2 > capacity) return length;
    text[length] = PathSeparator;
    text[length + 1] = '\0';
    return length + 1;
}
