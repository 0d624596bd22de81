// The names of the configuration files, from the lookup library's list, and the preset DLL
// named in the model information file.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "foundation/core/heap_buffer.h"
#include "foundation/drivernames/driver_file_names.h"
#include "foundation/text/safe_string.h"
#include "platform/profile.h"

namespace {

// The caller's buffer of the name list holds this many bytes.
constexpr std::size_t kCfgListBytes = 128;
constexpr std::size_t kNameChars = 260;

// The bytes that the lookup library's list spans for count names (six bytes a name and three
// more), as far as they fit the list buffer.
std::size_t CfgListBytes(int count) {
    const std::int64_t bytes = std::int64_t{count} * 6 + 3;
    return static_cast<std::size_t>(std::min<std::int64_t>(bytes, kCfgListBytes));
}

// The index-th entry of the copied list. A ';' or NUL at a position is stepped over by itself,
// so an entry that begins with ';' counts without it. An entry whose terminator lies beyond the
// copied bytes was cut by the copy and ends the list.
bool FindCfgEntry(const char* list, std::size_t bytes, int index, const char** entryOut,
                  std::size_t* lengthOut) {
    std::size_t position = 0;
    int entry = 0;
    while (position < bytes) {
        const char c = list[position];
        if (c == '\0' || c == ';') {
            ++position;
            continue;
        }
        const char* start = list + position;
        const void* end = std::memchr(start, '\0', bytes - position);
        if (end == nullptr) return false;
        const auto length = static_cast<std::size_t>(static_cast<const char*>(end) - start);
        if (entry == index) {
            *entryOut = start;
            *lengthOut = length;
            return true;
        }
        position += length;
        ++entry;
    }
    return false;
}

}  // namespace

int CDriverFileNames::GetCfgNameList(char* buffer, int* countOut) {
    if (buffer == nullptr || !EnsureLookupOpen()) return 0;
    int count = 0;
    const char* list = platform::lookup::List(lookup_, driver_file::kCfgNameList, &count);
    if (list == nullptr || count < 0) return 0;
    std::memcpy(buffer, list, CfgListBytes(count));
    if (countOut != nullptr) *countOut = count;
    return 1;
}

int CDriverFileNames::GetCfgFileName(char* buffer, std::uint32_t size, int index) {
    CHeapBuffer work;
    char* list = nullptr;
    try {
        list = static_cast<char*>(work.Allocate(kCfgListBytes));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (!GetSystemDir(buffer, size)) return 0;
    int count = 0;
    if (!GetCfgNameList(list, &count)) return 0;

    const char* entry = nullptr;
    std::size_t length = 0;
    const bool found = FindCfgEntry(list, CfgListBytes(count), index, &entry, &length);
    char name[kNameChars];
    bool whole = true;
    if (found) {
        whole = SafeCopyN(name, sizeof name, entry, length) && SafeAppend(buffer, size, name);
    }
    // Also without an entry, so a missing index leaves the directory and ".cfg".
    whole = whole && SafeAppend(buffer, size, ".cfg");
    if (!whole) {
        buffer[0] = '\0';
        return 0;
    }
    return found ? 1 : 0;
}

int CDriverFileNames::GetPicPresetDllPath(char* buffer, std::uint32_t size) {
    char vif[kNameChars];
    if (!GetVifFilePath(vif, sizeof vif)) return 0;
    constexpr char kMissing[] = "Error";
    char value[kNameChars];
    const std::uint32_t length =
        platform::ReadProfileString("ExportAPI", "PICPreset", kMissing, value, sizeof value, vif);
    if (std::strcmp(value, kMissing) == 0) return 0;
    // An empty value names no file, and one that fills the buffer may have been cut.
    if (length == 0 || length >= sizeof value - 1) return 0;
    char directory[kNameChars];
    if (buffer == nullptr || size == 0 || !GetSystemDir(directory, sizeof directory)) return 0;
    if (!SafeCopy(buffer, size, directory) || !SafeAppend(buffer, size, value)) {
        buffer[0] = '\0';
        return 0;
    }
    return 1;
}
