#include "foundation/files/util_file.h"

#include "foundation/core/util_status.h"
#include "foundation/files/path_functions.h"
#include "foundation/text/safe_string.h"

namespace {

constexpr std::uint32_t kReadWrite = platform::access::kRead | platform::access::kWrite;

platform::Disposition DispositionFor(bool write, bool truncate, bool exists) {
    if (!write) return platform::Disposition::kOpenExisting;
    return truncate && exists ? platform::Disposition::kTruncateExisting
                              : platform::Disposition::kOpenAlways;
}

}  // namespace

CUtilFile::CUtilFile(const char* path, bool write, bool truncate) {
    // A cut path names another file, which must not be opened or created in its place.
    if (!SafeCopy(path_, kPathChars, path)) throw MvUtilException(utilcode::kCannotOpen);
    if (!Open(write, truncate)) throw MvUtilException(utilcode::kCannotOpen);
}

bool CUtilFile::Open(bool write, bool truncate) {
    file_.Reset();
    const bool exists = write && truncate && FileExists(path_);
    file_.Reset(platform::OpenFile(
        path_, write ? kReadWrite : platform::access::kRead, platform::share::kRead, nullptr,
        DispositionFor(write, truncate, exists), platform::attributes::kNormal));
    return file_.IsValid();
}

int CUtilFile::Close() {
    if (!file_) return 1;
    return platform::CloseFile(file_.Release()) ? 1 : 0;
}

int CUtilFile::Read(std::int32_t count, void* buffer, std::int32_t* countOut) {
    if (count < 0 || !buffer) return utilcode::kInvalidArgument;
    std::uint32_t transferred = 0;
    if (!platform::ReadFile(file_.Get(), buffer, static_cast<std::uint32_t>(count), &transferred)) {
        return utilcode::kFileOperationFailed;
    }
    if (countOut) *countOut = static_cast<std::int32_t>(transferred);
    return utilcode::kOk;
}

int CUtilFile::Write(std::int32_t count, const void* buffer, std::int32_t* countOut) {
    if (count < 0 || !buffer) return utilcode::kInvalidArgument;
    std::uint32_t transferred = 0;
    if (!platform::WriteFile(file_.Get(), buffer, static_cast<std::uint32_t>(count),
                             &transferred)) {
        return utilcode::kFileOperationFailed;
    }
    if (countOut) *countOut = static_cast<std::int32_t>(transferred);
    return utilcode::kOk;
}

int CUtilFile::Seek(std::int32_t distance, std::uint32_t* positionOut, int origin) {
    if (origin < 0 || origin > 2) return utilcode::kInvalidArgument;
    const std::uint32_t position = platform::SeekFile(file_.Get(), distance, nullptr,
                                                      static_cast<platform::SeekOrigin>(origin));
    if (position == platform::kInvalidPosition) return utilcode::kFileOperationFailed;
    if (positionOut) *positionOut = position;
    return utilcode::kOk;
}

int CUtilFile::GetSize(std::uint32_t* sizeOut) {
    const std::uint32_t size = platform::FileSize(file_.Get());
    if (size == platform::kInvalidPosition) return utilcode::kFileOperationFailed;
    if (sizeOut) *sizeOut = size;
    return utilcode::kOk;
}

CUtilFileW::CUtilFileW(const char16_t* path, bool write, bool truncate) {
    if (!SafeCopyW(widePath_, kPathChars, path)) throw MvUtilException(utilcode::kCannotOpen);
    if (!Open(write, truncate)) throw MvUtilException(utilcode::kCannotOpen);
}

bool CUtilFileW::Open(bool write, bool truncate) {
    file_.Reset();
    const bool exists = write && truncate && FileExistsW(widePath_);
    file_.Reset(platform::OpenFileW(
        widePath_, write ? kReadWrite : platform::access::kRead, platform::share::kRead, nullptr,
        DispositionFor(write, truncate, exists), platform::attributes::kNormal));
    return file_.IsValid();
}
