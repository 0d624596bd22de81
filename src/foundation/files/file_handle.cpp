#include "foundation/files/file_handle.h"

#include <cstring>

#include "foundation/text/safe_string.h"
#include "platform/profile.h"

namespace {

// The default text that tells an absent profile value from a present one.
constexpr char kIniErrorString[] = "INI_ERROR_STRING";
constexpr std::uint32_t kIniWorkChars = 260;

bool ProbeOpen(const char* path, void* security) {
    platform::UniqueFile probe(
        platform::OpenFile(path, platform::access::kRead, platform::share::kRead, security,
                           platform::Disposition::kOpenExisting, platform::attributes::kNormal));
    return probe.IsValid();
}

}  // namespace

CFileHandle::CFileHandle() = default;

CFileHandle::CFileHandle(const char* path) : hasPath_(true) { SafeCopy(path_, kPathChars, path); }

void CFileHandle::SetPath(const char* path) {
    file_.Reset();
    SafeCopy(path_, kPathChars, path);
    hasPath_ = true;
    security_ = nullptr;
}

int CFileHandle::CreateEx(std::uint32_t access, std::uint32_t share, void* securityAttributes,
                          platform::Disposition disposition, std::uint32_t flagsAndAttributes,
                          platform::FileHandle templateFile) {
    if (!hasPath_) return 0;
    file_.Reset();
    file_.Reset(platform::OpenFile(path_, access, share, securityAttributes, disposition,
                                   flagsAndAttributes, templateFile));
    return file_ ? 1 : 0;
}

int CFileHandle::CreateNew() {
    return CreateEx(platform::access::kRead | platform::access::kWrite, platform::share::kNone,
                    security_, platform::Disposition::kCreateNew, platform::attributes::kNormal,
                    platform::kInvalidFile);
}

int CFileHandle::OpenEx(std::uint32_t access, std::uint32_t share, void* securityAttributes,
                        platform::Disposition disposition, std::uint32_t flagsAndAttributes,
                        platform::FileHandle templateFile) {
    if (!hasPath_) return 0;
    if (file_) return 1;
    file_.Reset(platform::OpenFile(path_, access, share, securityAttributes, disposition,
                                   flagsAndAttributes, templateFile));
    return file_ ? 1 : 0;
}

int CFileHandle::Open(std::uint32_t flags) {
    std::uint32_t access = 0;
    std::uint32_t share = 0;
    GetAccessForFlags(flags, &access, &share);
    return OpenEx(access, share, security_, platform::Disposition::kOpenExisting,
                  platform::attributes::kNormal, platform::kInvalidFile);
}

void CFileHandle::GetAccessForFlags(std::uint32_t flags, std::uint32_t* accessOut,
                                    std::uint32_t* shareOut) {
    std::uint32_t access = platform::access::kRead;
    if (flags & fileflags::kReadWrite) access |= platform::access::kWrite;
    if (flags & fileflags::kAllRights) access |= platform::access::kStandardRightsAll;
    std::uint32_t share = platform::share::kRead | platform::share::kWrite;
    if (flags & fileflags::kNoSharing) share = platform::share::kNone;
    if (flags & (fileflags::kNoSharing | fileflags::kDenySharing)) share &= ~platform::share::kRead;
    if (flags & fileflags::kDenySharing) share &= ~platform::share::kWrite;
    if (accessOut) *accessOut = access;
    if (shareOut) *shareOut = share;
}

int CFileHandle::Close() {
    if (!file_) return 1;
    return platform::CloseFile(file_.Release()) ? 1 : 0;
}

std::int32_t CFileHandle::Read(void* buffer, std::uint32_t count, void* overlapped) {
    if (!file_) return 0;
    std::uint32_t transferred = 0;
    if (!platform::ReadFile(file_.Get(), buffer, count, &transferred, overlapped)) return -1;
    return static_cast<std::int32_t>(transferred);
}

std::int32_t CFileHandle::Write(const void* buffer, std::uint32_t count, void* overlapped) {
    if (!file_) return 0;
    std::uint32_t transferred = 0;
    if (!platform::WriteFile(file_.Get(), buffer, count, &transferred, overlapped)) return -1;
    return static_cast<std::int32_t>(transferred);
}

std::uint32_t CFileHandle::Seek(int method, std::int32_t distance, std::int32_t* distanceHigh) {
    if (!file_ || method < 0 || method > 2) return platform::kInvalidPosition;
    return platform::SeekFile(file_.Get(), distance, distanceHigh,
                              static_cast<platform::SeekOrigin>(method));
}

std::uint32_t CFileHandle::GetSize() {
    if (!file_) return 0;
    return platform::FileSize(file_.Get());
}

int CFileHandle::Truncate() { return file_ && platform::TruncateFile(file_.Get()) ? 1 : 0; }

int CFileHandle::Exists() {
    if (file_) return 1;
    return hasPath_ && ProbeOpen(path_, security_) ? 1 : 0;
}

int CFileHandle::PathExists(const char* path) const {
    return path && ProbeOpen(path, security_) ? 1 : 0;
}

int CFileHandle::CloseAndDelete() {
    Close();
    return hasPath_ && platform::DeleteFile(path_) ? 1 : 0;
}

int CFileHandle::DeletePath(const char* path) { return path && platform::DeleteFile(path) ? 1 : 0; }

int CFileHandle::OpenTempFile(const char* directory, const char* prefix, char* nameOut) {
    if (!directory || !prefix || !nameOut) return 0;
    if (platform::MakeTempFileName(directory, prefix, nameOut) == 0) return 0;
    SetPath(nameOut);
    return Open(fileflags::kReadWrite);
}

std::uint32_t CFileHandle::ReadIniString(const char* section, const char* key, char* buffer,
                                         std::uint32_t size) const {
    if (!section || !key) return 0;
    if (!PathExists(path_)) return 0;
    if (buffer && size > sizeof kIniErrorString) {
        const std::uint32_t read =
            platform::ReadProfileString(section, key, kIniErrorString, buffer, size, path_);
        if (std::strcmp(buffer, kIniErrorString) == 0) {
            std::memset(buffer, 0, size);
            return 0;
        }
        return read;
    }
    // A buffer too small for the default text would hold a cut default, which reads like a
    // value; such reads, and the presence test, go through a work buffer.
    char work[kIniWorkChars] = {};
    const std::uint32_t read =
        platform::ReadProfileString(section, key, kIniErrorString, work, kIniWorkChars, path_);
    const bool absent = std::strcmp(work, kIniErrorString) == 0;
    if (!buffer || size == 0) return absent ? 0 : read;
    std::memset(buffer, 0, size);
    if (absent) return 0;
    const std::uint32_t kept = read < size - 1 ? read : size - 1;
    std::memcpy(buffer, work, kept);
    return kept;
}

int CFileHandle::WriteIniString(const char* section, const char* key, const char* text) const {
    if (!section || !key || !text || !PathExists(path_)) return 0;
    return platform::WriteProfileString(section, key, text, path_) ? 1 : 0;
}
