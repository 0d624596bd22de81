/*
 * Opens files, moves blocks of bytes and copies arrays for the stores that load and save whole
 * tables. Opening tells a missing file from one that will not open, so that OpenForWriting creates
 * only a missing one. TableBytes bounds a table before it is allocated or moved, and
 * CArraySnapshot keeps the array that a failed save puts back.
 */
#include "model/userdata/user_data_io.h"

#include <cstring>

#include "platform/errors.h"
#include "platform/files.h"

namespace userdata {

int OpenForReading(CFileHandle& file, FileState* stateOut) {
    const int opened =
        file.OpenEx(platform::access::kRead, platform::share::kRead | platform::share::kWrite,
                    nullptr, platform::Disposition::kOpenExisting, platform::attributes::kNormal,
                    platform::kInvalidFile);
    if (stateOut != nullptr) {
        // Read straight after the open, before another system call can replace it; after a
        // successful open its value does not matter.
        const platform::ErrorCode error = platform::LastError();
        *stateOut = opened != 0 ? FileState::kPresent
                    : error == platform::kErrorFileNotFound || error == platform::kErrorPathNotFound
                        ? FileState::kMissing
                        : FileState::kUnreadable;
    }
    return opened;
}

FileState ProbeFile(const char* path) {
    if (path == nullptr || path[0] == '\0') return FileState::kUnreadable;
    CFileHandle file(path);
    FileState state = FileState::kUnreadable;
    OpenForReading(file, &state);
    return state;
}

int OpenForWriting(CFileHandle& file) {
    // The result of CreateNew is dropped because the Open below decides the answer.
    if (ProbeFile(file.Path()) == FileState::kMissing) {
        file.CreateNew();
        file.Close();
    }
    return file.Open(fileflags::kReadWrite);
}

bool ReadUpTo(CFileHandle& file, void* buffer, std::uint32_t count) {
    if (count == 0) return true;
    return file.Read(buffer, count) >= 0;
}

bool WriteAll(CFileHandle& file, const void* buffer, std::uint32_t count) {
    if (count == 0) return true;
    return file.Write(buffer, count) == static_cast<std::int32_t>(count);
}

bool TableBytes(std::uint64_t count, std::size_t recordSize, std::uint32_t* bytesOut) {
    // The file wrapper answers the bytes moved as a signed 32-bit count.
    constexpr std::uint64_t kLimit = 0x7FFFFFFF;
    // Dividing the limit avoids a product that wraps: with 1448-byte records a count of 1483068
    // passes and 1483069 is refused.
    if (recordSize != 0 && count > kLimit / recordSize) return false;
    *bytesOut = static_cast<std::uint32_t>(count * recordSize);
    return true;
}

bool CArraySnapshot::Take(const CGlobalBlock& array, std::uint16_t count) {
    if (!copy_.Allocate(array.Size())) return false;
    if (array.Size() != 0) std::memcpy(copy_.Data(), array.Data(), array.Size());
    count_ = count;
    return true;
}

void CArraySnapshot::Restore(CGlobalBlock& array, std::uint16_t* count) const {
    // Bytes go back only into a block of the same size, so the copy cannot run past its end.
    if (array.Size() == copy_.Size() && array.Size() != 0) {
        std::memcpy(array.Data(), copy_.Data(), array.Size());
    }
    *count = count_;
}

}  // namespace userdata
