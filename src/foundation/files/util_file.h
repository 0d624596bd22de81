// The file wrapper of the utility layer: opened by its constructor, which raises
// MvUtilException 5 when the file cannot be opened; every other operation answers a utility code.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/files.h"

class CUtilFile {
  public:
    static constexpr std::size_t kPathChars = 261;

    // Opens path (see Open). A path longer than kPathChars - 1 characters is not opened.
    CUtilFile(const char* path, bool write, bool truncate);
    CUtilFile(const CUtilFile&) = delete;
    CUtilFile& operator=(const CUtilFile&) = delete;
    ~CUtilFile() = default;

    // Closes a file that is open, then opens the own path. Without write: read access, an
    // existing file only. With write: read and write access, created when missing, and emptied
    // when it exists and truncate is set. Others may read. True when the file is open.
    bool Open(bool write, bool truncate);

    // 1 when the file is closed afterwards, 0 when the close call failed.
    int Close();
    bool IsOpen() const { return file_.IsValid(); }

    // 2 for a negative count or a null buffer, 6 when the call fails, else 0 with the bytes
    // transferred in countOut (which may be null).
    int Read(std::int32_t count, void* buffer, std::int32_t* countOut);
    int Write(std::int32_t count, const void* buffer, std::int32_t* countOut);

    // origin: 0 the start, 1 the current position, 2 the end; 2 for another origin. 6 when the
    // move fails, else 0 with the new position in positionOut (which may be null).
    int Seek(std::int32_t distance, std::uint32_t* positionOut, int origin);

    // 6 when the size cannot be read, else 0 with the size in sizeOut.
    int GetSize(std::uint32_t* sizeOut);

  protected:
    CUtilFile() = default;

    platform::UniqueFile file_;
    char path_[kPathChars] = {};
};

// The same over a UTF-16 path, which is the one it opens.
class CUtilFileW : public CUtilFile {
  public:
    CUtilFileW(const char16_t* path, bool write, bool truncate);

    bool Open(bool write, bool truncate);

  private:
    char16_t widePath_[kPathChars] = {};
};
