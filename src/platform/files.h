// Files by path. The numeric access, sharing, disposition and attribute values are the system's,
// because the library computes some of them (see the file wrappers) and passes them through.
#pragma once

#include <cstdint>

#include "platform/owned.h"

namespace platform {

using FileHandle = std::uintptr_t;
inline constexpr FileHandle kInvalidFile = ~FileHandle{0};

namespace access {
inline constexpr std::uint32_t kRead = 0x80000000u;
inline constexpr std::uint32_t kWrite = 0x40000000u;
inline constexpr std::uint32_t kStandardRightsAll =
    0x001F03FFu;  // every standard and specific right
}  // namespace access

namespace share {
inline constexpr std::uint32_t kNone = 0;
inline constexpr std::uint32_t kRead = 1;
inline constexpr std::uint32_t kWrite = 2;
}  // namespace share

enum class Disposition : std::uint32_t {
    kCreateNew = 1,         // fails when the file exists
    kCreateAlways = 2,      // creates, or empties what exists
    kOpenExisting = 3,      // fails when the file is missing
    kOpenAlways = 4,        // opens, or creates what is missing
    kTruncateExisting = 5,  // empties a file that must exist
};

namespace attributes {
inline constexpr std::uint32_t kReadOnly = 0x01;
inline constexpr std::uint32_t kDirectory = 0x10;
inline constexpr std::uint32_t kArchive = 0x20;
inline constexpr std::uint32_t kNormal = 0x80;
inline constexpr std::uint32_t kInvalid = 0xFFFFFFFFu;  // what a path without attributes answers
}  // namespace attributes

enum class SeekOrigin : std::uint32_t { kBegin = 0, kCurrent = 1, kEnd = 2 };

// Opens or creates a file. security is passed through as given (null: the default); the
// template handle may be kInvalidFile. kInvalidFile on failure, with LastError set.
FileHandle OpenFile(const char* path, std::uint32_t access, std::uint32_t share, void* security,
                    Disposition disposition, std::uint32_t flagsAndAttributes,
                    FileHandle templateFile = kInvalidFile);
// The same for a UTF-16 path.
FileHandle OpenFileW(const char16_t* path, std::uint32_t access, std::uint32_t share,
                     void* security, Disposition disposition, std::uint32_t flagsAndAttributes);

bool CloseFile(FileHandle file);

// overlapped is passed through as given; the library passes null.
bool ReadFile(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* transferred,
              void* overlapped = nullptr);
bool WriteFile(FileHandle file, const void* buffer, std::uint32_t count, std::uint32_t* transferred,
               void* overlapped = nullptr);

// Moves the file pointer; distanceHigh (may be null) carries and receives the high 32 bits.
// The new low position, or 0xFFFFFFFF with LastError set when the move failed.
std::uint32_t SeekFile(FileHandle file, std::int32_t distance, std::int32_t* distanceHigh,
                       SeekOrigin origin);
inline constexpr std::uint32_t kInvalidPosition = 0xFFFFFFFFu;

// The low 32 bits of the size (the high ones in sizeHigh when given); kInvalidPosition with
// LastError set on failure.
std::uint32_t FileSize(FileHandle file, std::uint32_t* sizeHigh = nullptr);

// Ends the file at the current position.
bool TruncateFile(FileHandle file);

bool DeleteFile(const char* path);
bool DeleteFileW(const char16_t* path);

// Whether a directory search for the path finds an entry.
bool FindsEntry(const char* path);
bool FindsEntryW(const char16_t* path);

// The path's attribute bits, attributes::kInvalid when they cannot be read.
std::uint32_t FileAttributes(const char* path);

// A unique temporary file name in directory, beginning with prefix (at most three characters
// are used), written to nameOut (at least 260 characters); the file is created empty.
// 0 on failure, else a non-zero unique number.
std::uint32_t MakeTempFileName(const char* directory, const char* prefix, char* nameOut);

// What the C runtime's file status reports of a path.
struct FileStatus {
    std::int64_t size;
    std::int64_t modified;  // seconds since 1970-01-01 UTC
};
bool QueryFileStatus(const char* path, FileStatus* out);

struct FileTraits {
    using Type = FileHandle;
    static constexpr Type Invalid() { return kInvalidFile; }
    static void Close(Type file) { CloseFile(file); }
};
using UniqueFile = Owned<FileTraits>;

}  // namespace platform
