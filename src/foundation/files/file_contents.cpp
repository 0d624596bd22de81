#include "foundation/files/file_contents.h"

#include <limits>

#include "foundation/core/util_status.h"
#include "foundation/files/util_file.h"

namespace {

void Check(int code) {
    if (code != utilcode::kOk) throw MvUtilException(code);
}

void ReadInto(CHeapBuffer& buffer, CUtilFile& file, void** dataOut, std::int32_t* bytesReadOut,
              std::int32_t size) {
    if (size < 0) throw MvUtilException(utilcode::kInvalidArgument);
    if (size == 0) {
        std::uint32_t fileSize = 0;
        Check(file.GetSize(&fileSize));
        if (fileSize > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
            throw MvUtilException(utilcode::kBadData);
        }
        size = static_cast<std::int32_t>(fileSize);
    }
    void* data = buffer.Allocate(static_cast<std::size_t>(size));
    std::int32_t read = 0;
    Check(file.Read(size, data, &read));
    // The outputs are written only now, so a failed read leaves no pointer to a freed block.
    if (dataOut) *dataOut = data;
    if (bytesReadOut) *bytesReadOut = read;
}

}  // namespace

CFileContents::CFileContents(const char* path, void** dataOut, std::int32_t* bytesReadOut,
                             std::int32_t size) {
    CUtilFile file(path, false, false);
    ReadInto(*this, file, dataOut, bytesReadOut, size);
}

CFileContents::CFileContents(const char16_t* path, void** dataOut, std::int32_t* bytesReadOut,
                             std::int32_t size) {
    CUtilFileW file(path, false, false);
    ReadInto(*this, file, dataOut, bytesReadOut, size);
}
