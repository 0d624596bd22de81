// The file wrapper of the configuration data, the user-data files and the status and
// job-structure code: one path, one handle, and profile-string access on the same path. Failures
// of the system calls are answered, never raised.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/files.h"

// The flags of CFileHandle::Open.
namespace fileflags {
inline constexpr std::uint32_t kReadWrite = 0x01;    // read and write access, not read only
inline constexpr std::uint32_t kAllRights = 0x02;    // adds every standard and specific right
inline constexpr std::uint32_t kNoSharing = 0x10;    // others may neither read nor write
inline constexpr std::uint32_t kDenySharing = 0x20;  // likewise: clears read and write sharing
}  // namespace fileflags

class CFileHandle {
  public:
    static constexpr std::size_t kPathChars = 260;

    CFileHandle();
    // The path is cut to kPathChars - 1 characters when longer.
    explicit CFileHandle(const char* path);
    CFileHandle(const CFileHandle&) = delete;
    CFileHandle& operator=(const CFileHandle&) = delete;
    ~CFileHandle() = default;

    int IsClosed() const { return file_ ? 0 : 1; }
    const char* Path() const { return path_; }

    // Closes the file and takes the new path; the security attributes go back to null.
    void SetPath(const char* path);
    // Passed to every later open; the caller keeps them alive.
    void SetSecurity(void* securityAttributes) { security_ = securityAttributes; }

    // 1 when the file was opened or created, else 0 (also without a path). CreateEx and
    // CreateNew close an open file first; OpenEx and Open answer 1 at once when one is open.
    int CreateEx(std::uint32_t access, std::uint32_t share, void* securityAttributes,
                 platform::Disposition disposition, std::uint32_t flagsAndAttributes,
                 platform::FileHandle templateFile);
    // A new file with read and write access and no sharing; fails when the file exists.
    int CreateNew();
    int OpenEx(std::uint32_t access, std::uint32_t share, void* securityAttributes,
               platform::Disposition disposition, std::uint32_t flagsAndAttributes,
               platform::FileHandle templateFile);
    // The existing file, with the access and sharing that GetAccessForFlags derives.
    int Open(std::uint32_t flags);
    static void GetAccessForFlags(std::uint32_t flags, std::uint32_t* accessOut,
                                  std::uint32_t* shareOut);

    // 1 when already closed; else the close call's result (the handle is given up either way).
    int Close();

    // 0 when closed; the bytes transferred; -1 when the call fails.
    std::int32_t Read(void* buffer, std::uint32_t count, void* overlapped = nullptr);
    std::int32_t Write(const void* buffer, std::uint32_t count, void* overlapped = nullptr);

    // method: 0 from the start, 1 from the current position, 2 from the end. The new low
    // position; platform::kInvalidPosition when closed, for another method or on failure.
    std::uint32_t Seek(int method, std::int32_t distance, std::int32_t* distanceHigh = nullptr);
    std::uint32_t SeekToBegin() { return Seek(0, 0); }
    std::uint32_t SeekToEnd() { return Seek(2, 0); }
    std::uint32_t GetPosition() { return Seek(1, 0); }

    // The low 32 bits of the size; 0 when closed.
    std::uint32_t GetSize();
    // Ends the file at the current position. 0 when closed or on failure.
    int Truncate();

    // 1 when open, or when the own path opens for reading (it is closed again at once).
    int Exists();
    // The same probe on another path, with this object's security attributes.
    int PathExists(const char* path) const;

    // Closes the file and deletes the own path: the delete call's result.
    int CloseAndDelete();
    static int DeletePath(const char* path);

    // Makes a unique empty file in directory (prefix: at most three characters), writes its name
    // to nameOut (260 characters), takes it as the own path and opens it for reading and
    // writing. 0 when no name could be made.
    int OpenTempFile(const char* directory, const char* prefix, char* nameOut);

    // The value of key in section of the INI file at the own path. A null section or key, a
    // missing file, section or key, and the value "INI_ERROR_STRING" read as absent: 0, with
    // all size bytes of the buffer cleared when one is given. Else the characters read. Without
    // a buffer (or with size 0) the answer only tells whether the key is present.
    std::uint32_t ReadIniString(const char* section, const char* key, char* buffer,
                                std::uint32_t size) const;
    // Writes the key into an existing file only: the write's result, or 0.
    int WriteIniString(const char* section, const char* key, const char* text) const;

  private:
    char path_[kPathChars] = {};
    platform::UniqueFile file_;
    bool hasPath_ = false;
    void* security_ = nullptr;
};
