// Files through the system's file calls; the numeric arguments are the system's own values
// and pass through unchanged.
#include "platform/win32/system.h"

#include <sys/stat.h>

#include "platform/files.h"

namespace platform {
namespace {

HANDLE Native(FileHandle file) { return win32::FromValue<HANDLE>(file); }

// kInvalidFile is also the value of the process's own pseudo-handle, which the system would
// happily "close"; a file that is not open must fail instead.
bool IsOpen(FileHandle file) {
    if (file != kInvalidFile && file != 0) return true;
    ::SetLastError(ERROR_INVALID_HANDLE);
    return false;
}

// Windows refuses to write to, or empty, an existing read-only file with access denied. Wine
// run by the superuser asks only the host's permission check, which the superuser passes, and
// so would open the file; the attribute is checked here first to keep the system's answer.
template <typename Char, typename Attributes>
bool RefusesReadOnly(const Char* path, std::uint32_t access, Disposition disposition,
                     Attributes attributesOf) {
    constexpr std::uint32_t kWritesData =
        GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA;
    bool empties =
        disposition == Disposition::kCreateAlways || disposition == Disposition::kTruncateExisting;
    if (path == nullptr || disposition == Disposition::kCreateNew) return false;
    if ((access & kWritesData) == 0 && !empties) return false;
    DWORD bits = attributesOf(path);
    if (bits == INVALID_FILE_ATTRIBUTES || (bits & FILE_ATTRIBUTE_READONLY) == 0 ||
        (bits & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return false;
    }
    ::SetLastError(ERROR_ACCESS_DENIED);
    return true;
}

}  // namespace

FileHandle OpenFile(const char* path, std::uint32_t access, std::uint32_t share, void* security,
                    Disposition disposition, std::uint32_t flagsAndAttributes,
                    FileHandle templateFile) {
    if (RefusesReadOnly(path, access, disposition, ::GetFileAttributesA)) return kInvalidFile;
    HANDLE templateHandle = templateFile == kInvalidFile ? nullptr : Native(templateFile);
    HANDLE file =
        ::CreateFileA(path, access, share, static_cast<LPSECURITY_ATTRIBUTES>(security),
                      static_cast<DWORD>(disposition), flagsAndAttributes, templateHandle);
    return win32::ToValue(file);
}

FileHandle OpenFileW(const char16_t* path, std::uint32_t access, std::uint32_t share,
                     void* security, Disposition disposition, std::uint32_t flagsAndAttributes) {
    if (RefusesReadOnly(win32::Wide(path), access, disposition, ::GetFileAttributesW)) {
        return kInvalidFile;
    }
    HANDLE file = ::CreateFileW(win32::Wide(path), access, share,
                                static_cast<LPSECURITY_ATTRIBUTES>(security),
                                static_cast<DWORD>(disposition), flagsAndAttributes, nullptr);
    return win32::ToValue(file);
}

bool CloseFile(FileHandle file) { return IsOpen(file) && ::CloseHandle(Native(file)) != FALSE; }

bool ReadFile(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* transferred,
              void* overlapped) {
    DWORD done = 0;
    bool ok = IsOpen(file) && ::ReadFile(Native(file), buffer, count, &done,
                                         static_cast<LPOVERLAPPED>(overlapped)) != FALSE;
    if (transferred != nullptr) *transferred = done;
    return ok;
}

bool WriteFile(FileHandle file, const void* buffer, std::uint32_t count, std::uint32_t* transferred,
               void* overlapped) {
    DWORD done = 0;
    bool ok = IsOpen(file) && ::WriteFile(Native(file), buffer, count, &done,
                                          static_cast<LPOVERLAPPED>(overlapped)) != FALSE;
    if (transferred != nullptr) *transferred = done;
    return ok;
}

std::uint32_t SeekFile(FileHandle file, std::int32_t distance, std::int32_t* distanceHigh,
                       SeekOrigin origin) {
    if (!IsOpen(file)) return kInvalidPosition;
    LONG high = distanceHigh != nullptr ? *distanceHigh : 0;
    DWORD low = ::SetFilePointer(Native(file), distance, distanceHigh != nullptr ? &high : nullptr,
                                 static_cast<DWORD>(origin));
    if (distanceHigh != nullptr) *distanceHigh = high;
    return low;
}

std::uint32_t FileSize(FileHandle file, std::uint32_t* sizeHigh) {
    if (!IsOpen(file)) return kInvalidPosition;
    DWORD high = 0;
    DWORD low = ::GetFileSize(Native(file), &high);
    if (sizeHigh != nullptr) *sizeHigh = high;
    return low;
}

bool TruncateFile(FileHandle file) { return IsOpen(file) && ::SetEndOfFile(Native(file)) != FALSE; }

bool DeleteFile(const char* path) { return ::DeleteFileA(path) != FALSE; }

bool DeleteFileW(const char16_t* path) { return ::DeleteFileW(win32::Wide(path)) != FALSE; }

bool FindsEntry(const char* path) {
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(path, &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    ::FindClose(search);
    return true;
}

bool FindsEntryW(const char16_t* path) {
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW(win32::Wide(path), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    ::FindClose(search);
    return true;
}

std::uint32_t FileAttributes(const char* path) { return ::GetFileAttributesA(path); }

std::uint32_t MakeTempFileName(const char* directory, const char* prefix, char* nameOut) {
    return ::GetTempFileNameA(directory, prefix, 0, nameOut);
}

bool QueryFileStatus(const char* path, FileStatus* out) {
    struct _stat64 status;
    if (path == nullptr || out == nullptr || _stat64(path, &status) != 0) return false;
    out->size = status.st_size;
    out->modified = status.st_mtime;
    return true;
}

}  // namespace platform
