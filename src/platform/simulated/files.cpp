// The file functions of the simulated machine, over the tree of file_tree.h.
#include "platform/files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/simulated/file_tree.h"
#include "platform/simulated/machine.h"

namespace platform {
namespace {

using namespace sim::detail;

// SeekFile answers this when the target would lie before the first byte.
constexpr ErrorCode kErrorNegativeSeek = 131;
// MakeTempFileName answers this for a directory text that does not parse as well as for one that
// names no existing directory.
constexpr ErrorCode kErrorDirectory = 267;
constexpr ErrorCode kErrorBufferOverflow = 111;

// The failure value with LastError set, for functions that answer a value.
template <typename T>
T Fail(ErrorCode code, T value) {
    SetLastError(code);
    return value;
}

// Gives a pointer into the table of open handles, or null for a handle that is not in it. The
// pointer holds only until that entry is erased, so use it under the same lock and do not keep it.
OpenFileRecord* FindOpen(FileHandle file) {
    auto it = Files().open.find(file);
    return it == Files().open.end() ? nullptr : &it->second;
}

// Checks run in a fixed order, and the first that fails decides LastError. The tree changes only
// after they have passed, so a refused open leaves an existing file's bytes alone and uses up no
// handle value.
FileHandle OpenLocked(const char* text, std::uint32_t access, std::uint32_t shareMode,
                      Disposition disposition, std::uint32_t flagsAndAttributes) {
    // Asked before the arguments are looked at, so a call with a null path still counts towards
    // the n-th call a test has chosen to fail.
    if (auto failure = TakeFailure(sim::Service::kFiles)) return Fail(*failure, kInvalidFile);
    if (text == nullptr) return Fail(kErrorPathNotFound, kInvalidFile);
    ErrorCode error = kSuccess;
    auto path = ParsePath(text, &error);
    if (!path) return Fail(error, kInvalidFile);
    // A directory cannot be opened here whatever the access, and a file is never created under a
    // parent that does not exist.
    if (IsDirectory(path->key)) return Fail(kErrorAccessDenied, kInvalidFile);
    if (!IsDirectory(path->parentKey)) return Fail(kErrorPathNotFound, kInvalidFile);

    std::uint32_t wanted = RightsOf(access);
    bool truncates =
        disposition == Disposition::kCreateAlways || disposition == Disposition::kTruncateExisting;
    // Checked before the file is looked up: without write access the answer is
    // kErrorInvalidParameter even when the file is missing. kCreateAlways has no such condition.
    if (disposition == Disposition::kTruncateExisting && (wanted & rights::kWrite) == 0) {
        return Fail(kErrorInvalidParameter, kInvalidFile);
    }
    auto node = FindFile(path->key);
    ErrorCode successCode = kSuccess;
    if (node) {
        if (disposition == Disposition::kCreateNew) return Fail(kErrorFileExists, kInvalidFile);
        // Truncation is tested apart from the rights, because kCreateAlways with read access alone
        // would otherwise empty a read-only file.
        if (node->readOnly && ((wanted & (rights::kWrite | rights::kDelete)) != 0 || truncates)) {
            return Fail(kErrorAccessDenied, kInvalidFile);
        }
        // This has to come before the clear below, or an open refused for sharing would already
        // have emptied a file that another handle is using.
        if (ErrorCode shared = CheckSharing(*node, wanted, shareMode)) {
            return Fail(shared, kInvalidFile);
        }
        // The bytes belong to the node, so other handles on it see them go. Their positions stay
        // and may now lie past the end, where ReadFile gives them zero bytes.
        if (truncates) {
            node->bytes.clear();
            node->modified = NowSeconds();
        }
        // As the system does, success on a file that was there says so.
        if (disposition == Disposition::kCreateAlways || disposition == Disposition::kOpenAlways) {
            successCode = kErrorAlreadyExists;
        }
    } else {
        if (disposition == Disposition::kOpenExisting ||
            disposition == Disposition::kTruncateExisting) {
            return Fail(kErrorFileNotFound, kInvalidFile);
        }
        node = PutFileLocked(*path, {});
        // The mark binds later opens, not this one: the new handle keeps the write right it asked
        // for, since WriteFile looks at the handle's rights and not at the node. For a file that
        // was already there the attributes are ignored.
        node->readOnly = (flagsAndAttributes & attributes::kReadOnly) != 0;
    }
    FileHandle handle = NewHandleValue();
    // The record shares ownership of the node, so the bytes live as long as the handle does, even
    // after DeleteLocked has removed the path. Each open has its own position, starting at 0.
    Files().open[handle] = OpenFileRecord{node, wanted, shareMode, 0};
    // Set on success too. A code left by an earlier call would otherwise look like this call's
    // answer to whether the file was already there.
    SetLastError(successCode);
    return handle;
}

// Takes the path out of the tree at once, even while handles are open on the node, provided each
// of them shares deletion. Those handles go on reading and writing the node they hold, while the
// path is free again.
bool DeleteLocked(const char* text) {
    if (auto failure = TakeFailure(sim::Service::kFiles)) return Fail(*failure, false);
    if (text == nullptr) return Fail(kErrorPathNotFound, false);
    ErrorCode error = kSuccess;
    auto path = ParsePath(text, &error);
    if (!path) return Fail(error, false);
    if (IsDirectory(path->key)) return Fail(kErrorAccessDenied, false);
    auto node = FindFile(path->key);
    if (!node) {
        // The parent decides the code. For C:\DIR\X with no such file, it is kErrorFileNotFound
        // when C:\DIR exists and kErrorPathNotFound when it does not.
        return Fail(IsDirectory(path->parentKey) ? kErrorFileNotFound : kErrorPathNotFound, false);
    }
    if (node->readOnly) return Fail(kErrorAccessDenied, false);
    // The same bit as rights::kDelete, as rights follow the order of the sharing bits.
    constexpr std::uint32_t kShareDelete = 4;
    // One handle that does not share deletion is enough to refuse. Handles are matched by node, so
    // the spelling of the path they were opened with does not matter.
    for (const auto& [handle, open] : Files().open) {
        if (open.node == node && (open.share & kShareDelete) == 0) {
            return Fail(kErrorSharingViolation, false);
        }
    }
    Files().files.erase(path->key);
    return true;
}

// '*' any run of characters, '?' one character, without regard to case (both folded).
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*') {
        // The star swallows 0, 1, 2 and more characters until the rest of the pattern fits what is
        // left. For AB.TXT and *.TXT, skips of 0 and 1 fail on the dot and a skip of 2 leaves
        // .TXT, which matches. The bound includes the whole length, so a star at the end also
        // matches nothing at all.
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (MatchesPattern(name.substr(skip), pattern.substr(1))) return true;
        }
        return false;
    }
    // A question mark needs a character to stand for, so A? does not match A.
    if (name.empty() || (pattern[0] != '?' && pattern[0] != name[0])) return false;
    return MatchesPattern(name.substr(1), pattern.substr(1));
}

// Only tells whether something matches; no search handle is made that would have to be closed. A
// plain name is looked up by its key, while a pattern is tried against the stored keys until the
// first hit.
bool FindsEntryLocked(const char* text) {
    if (auto failure = TakeFailure(sim::Service::kFiles)) return Fail(*failure, false);
    if (text == nullptr) return Fail(kErrorPathNotFound, false);
    std::string_view raw(text);
    // A search for a directory's contents with no name to look for finds nothing.
    if (!raw.empty() && (raw.back() == '\\' || raw.back() == '/')) {
        return Fail(kErrorFileNotFound, false);
    }
    ErrorCode error = kSuccess;
    auto path = ParsePath(raw, &error, true);
    if (!path) return Fail(error, false);
    // The root of a drive has an empty name and is not an entry in any directory.
    if (path->name.empty()) return Fail(kErrorFileNotFound, false);
    if (path->name.find_first_of("*?") == std::string::npos) {
        if (FindFile(path->key) || IsDirectory(path->key)) return true;
        return Fail(kErrorFileNotFound, false);
    }
    // A pattern: any file or directory directly in the parent directory whose name matches.
    std::string pattern = Fold(path->name);
    // The separator belongs to the prefix: without it a search in C:\DIR would also take in
    // C:\DIR2\X.
    std::string prefix = path->parentKey + "\\";
    auto matchesChild = [&](const std::string& key) {
        if (key.compare(0, prefix.size(), prefix) != 0) return false;
        std::string_view rest = std::string_view(key).substr(prefix.size());
        return MatchesPattern(rest.substr(0, rest.find('\\')), pattern);
    };
    for (const auto& [key, node] : Files().files) {
        if (matchesChild(key)) return true;
    }
    // An empty directory shows in no file's key, so the explicit ones need a pass of their own.
    for (const auto& key : Files().directories) {
        if (matchesChild(key)) return true;
    }
    return Fail(kErrorFileNotFound, false);
}

}  // namespace

// The lock is held throughout OpenLocked, so that checking, creating and recording the handle are
// one step to other threads.
FileHandle OpenFile(const char* path, std::uint32_t access, std::uint32_t shareMode,
                    void* /*security*/, Disposition disposition, std::uint32_t flagsAndAttributes,
                    FileHandle /*templateFile*/) {
    auto lock = Lock();
    return OpenLocked(path, access, shareMode, disposition, flagsAndAttributes);
}

FileHandle OpenFileW(const char16_t* path, std::uint32_t access, std::uint32_t shareMode,
                     void* /*security*/, Disposition disposition,
                     std::uint32_t flagsAndAttributes) {
    auto lock = Lock();
    // A null path goes on unconverted, so that it is counted and answered just as in OpenFile.
    if (path == nullptr) return OpenLocked(nullptr, access, shareMode, disposition, 0);
    std::string narrow = WideToAnsiLocked(path);
    return OpenLocked(narrow.c_str(), access, shareMode, disposition, flagsAndAttributes);
}

// Erasing the record gives up its share of the node, which frees the bytes if the path has been
// deleted meanwhile. Closing is not counted as a call and cannot be made to fail by a test. As
// handle values are not reused, a second close gives kErrorInvalidHandle instead of closing
// another file.
bool CloseFile(FileHandle file) {
    auto lock = Lock();
    if (Files().open.erase(file) == 0) return Fail(kErrorInvalidHandle, false);
    return true;
}

// Copies from the handle's own position and moves it on by what was copied. Reaching the end is
// not an error: there the answer is true with a transferred count of 0.
bool ReadFile(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* transferred,
              void* /*overlapped*/) {
    auto lock = Lock();
    // Cleared before the first check, so that no failure leaves an old count behind.
    if (transferred != nullptr) *transferred = 0;
    if (auto failure = TakeFailure(sim::Service::kFiles)) return Fail(*failure, false);
    OpenFileRecord* open = FindOpen(file);
    if (open == nullptr) return Fail(kErrorInvalidHandle, false);
    if ((open->rights & rights::kRead) == 0) return Fail(kErrorAccessDenied, false);
    if (buffer == nullptr && count != 0) return Fail(kErrorInvalidParameter, false);
    const std::string& bytes = open->node->bytes;
    // The position may lie past the end, after a seek or after another handle shortened the file,
    // and the unsigned subtraction would then wrap round. With 10 bytes, position 8 and count 5,
    // available is 2 and 2 bytes are copied.
    std::uint64_t available = open->position < bytes.size() ? bytes.size() - open->position : 0;
    auto done = static_cast<std::uint32_t>(std::min<std::uint64_t>(count, available));
    // A null buffer is accepted with a count of 0, and memcpy must not be given one.
    if (done != 0) std::memcpy(buffer, bytes.data() + open->position, done);
    open->position += done;
    if (transferred != nullptr) *transferred = done;
    return true;
}

// Overwrites in place from the handle's position, and other handles on the node see the bytes at
// their next read. With 4 bytes in the file, position 6 and count 3, the file grows to 9 bytes, of
// which bytes 4 and 5 are zero.
bool WriteFile(FileHandle file, const void* buffer, std::uint32_t count, std::uint32_t* transferred,
               void* /*overlapped*/) {
    auto lock = Lock();
    if (transferred != nullptr) *transferred = 0;
    if (auto failure = TakeFailure(sim::Service::kFiles)) return Fail(*failure, false);
    OpenFileRecord* open = FindOpen(file);
    if (open == nullptr) return Fail(kErrorInvalidHandle, false);
    if ((open->rights & rights::kWrite) == 0) return Fail(kErrorAccessDenied, false);
    if (buffer == nullptr && count != 0) return Fail(kErrorInvalidParameter, false);
    std::string& bytes = open->node->bytes;
    // Writing past the end fills the gap with zeros.
    if (bytes.size() < open->position + count) bytes.resize(open->position + count, '\0');
    if (count != 0) std::memcpy(bytes.data() + open->position, buffer, count);
    open->position += count;
    open->node->modified = NowSeconds();
    if (transferred != nullptr) *transferred = count;
    return true;
}

// Moves only this handle's position. A target past the end is accepted and the file does not grow
// until a write or TruncateFile. A failure leaves both the position and distanceHigh as they were.
std::uint32_t SeekFile(FileHandle file, std::int32_t distance, std::int32_t* distanceHigh,
                       SeekOrigin origin) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kFiles)) return Fail(*failure, kInvalidPosition);
    OpenFileRecord* open = FindOpen(file);
    if (open == nullptr) return Fail(kErrorInvalidHandle, kInvalidPosition);
    // Without a high part the distance is signed, so -1 steps back one byte.
    std::int64_t move = distance;
    if (distanceHigh != nullptr) {
        // With a high part the low half counts as unsigned, or its top bit would spread over the
        // high half. High 0 with distance -1 moves forward by 4294967295 bytes; high -1 with
        // distance -1 moves back by one.
        move = static_cast<std::int64_t>((static_cast<std::uint64_t>(*distanceHigh) << 32) |
                                         static_cast<std::uint32_t>(distance));
    }
    std::int64_t base = 0;
    switch (origin) {
        case SeekOrigin::kBegin:
            base = 0;
            break;
        case SeekOrigin::kCurrent:
            base = static_cast<std::int64_t>(open->position);
            break;
        case SeekOrigin::kEnd:
            base = static_cast<std::int64_t>(open->node->bytes.size());
            break;
        default:
            return Fail(kErrorInvalidParameter, kInvalidPosition);
    }
    std::int64_t target = base + move;
    if (target < 0) return Fail(kErrorNegativeSeek, kInvalidPosition);
    open->position = static_cast<std::uint64_t>(target);
    if (distanceHigh != nullptr) *distanceHigh = static_cast<std::int32_t>(target >> 32);
    // A low part of 0xFFFFFFFF is then told apart from a failure by LastError.
    SetLastError(kSuccess);
    return static_cast<std::uint32_t>(target & 0xFFFFFFFF);
}

// Needs no particular right on the handle. The size is the node's at this moment, so it includes
// what other handles have written.
std::uint32_t FileSize(FileHandle file, std::uint32_t* sizeHigh) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kFiles)) return Fail(*failure, kInvalidPosition);
    OpenFileRecord* open = FindOpen(file);
    if (open == nullptr) return Fail(kErrorInvalidHandle, kInvalidPosition);
    std::uint64_t size = open->node->bytes.size();
    if (sizeHigh != nullptr) *sizeHigh = static_cast<std::uint32_t>(size >> 32);
    return static_cast<std::uint32_t>(size & 0xFFFFFFFF);
}

// Makes the handle's position the end of the file, so callers seek first. Bytes beyond it are cut
// off, and a position past the end extends the file with zeros. The position itself does not move.
bool TruncateFile(FileHandle file) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kFiles)) return Fail(*failure, false);
    OpenFileRecord* open = FindOpen(file);
    if (open == nullptr) return Fail(kErrorInvalidHandle, false);
    if ((open->rights & rights::kWrite) == 0) return Fail(kErrorAccessDenied, false);
    open->node->bytes.resize(open->position, '\0');
    open->node->modified = NowSeconds();
    return true;
}

bool DeleteFile(const char* path) {
    auto lock = Lock();
    return DeleteLocked(path);
}

bool DeleteFileW(const char16_t* path) {
    auto lock = Lock();
    if (path == nullptr) return DeleteLocked(nullptr);
    std::string narrow = WideToAnsiLocked(path);
    return DeleteLocked(narrow.c_str());
}

bool FindsEntry(const char* path) {
    auto lock = Lock();
    return FindsEntryLocked(path);
}

bool FindsEntryW(const char16_t* path) {
    auto lock = Lock();
    if (path == nullptr) return FindsEntryLocked(nullptr);
    std::string narrow = WideToAnsiLocked(path);
    return FindsEntryLocked(narrow.c_str());
}

// Answers from the path without opening the file, so the sharing rules play no part.
std::uint32_t FileAttributes(const char* text) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kFiles)) {
        return Fail(*failure, attributes::kInvalid);
    }
    if (text == nullptr) return Fail(kErrorPathNotFound, attributes::kInvalid);
    ErrorCode error = kSuccess;
    auto path = ParsePath(text, &error);
    if (!path) return Fail(error, attributes::kInvalid);
    if (auto node = FindFile(path->key)) {
        return attributes::kArchive | (node->readOnly ? attributes::kReadOnly : 0);
    }
    if (IsDirectory(path->key)) return attributes::kDirectory;
    return Fail(IsDirectory(path->parentKey) ? kErrorFileNotFound : kErrorPathNotFound,
                attributes::kInvalid);
}

// Creates the empty file before the lock is released, so two threads cannot be given the same
// name. Returns the number used in the name, or 0 on failure. The caller's buffer must have room
// for kMaxPath characters.
std::uint32_t MakeTempFileName(const char* directory, const char* prefix, char* nameOut) {
    constexpr std::size_t kMaxPath = 260;
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kFiles)) return Fail(*failure, 0u);
    if (directory == nullptr || nameOut == nullptr) return Fail(kErrorInvalidParameter, 0u);
    ErrorCode error = kSuccess;
    auto path = ParsePath(directory, &error);
    if (!path || !IsDirectory(path->key)) return Fail(kErrorDirectory, 0u);
    std::string base(directory);
    if (base.empty() || (base.back() != '\\' && base.back() != '/')) base += '\\';
    // At most three characters of the prefix are used: C:\TMP with ABCD gives C:\TMP\ABC ahead of
    // the number.
    if (prefix != nullptr) base += std::string(prefix).substr(0, 3);

    FileState& state = Files();
    // As many tries as there are numbers, so each is tried once before giving up.
    for (std::uint32_t tries = 0; tries < 0xFFFF; ++tries) {
        // Going on from the last number keeps a deleted file's name from coming back at once.
        // 0x2A00 is followed by 0x2A01, and 0xFFFF wraps to 1, since 0 means failure.
        state.lastTempUnique = state.lastTempUnique % 0xFFFF + 1;  // 1 to 0xFFFF
        char hex[8];
        std::snprintf(hex, sizeof hex, "%X", state.lastTempUnique);
        std::string name = base + hex + ".TMP";
        // The longest name accepted has 259 characters, which leaves one place for the ending
        // zero.
        if (name.size() >= kMaxPath) return Fail(kErrorBufferOverflow, 0u);
        auto candidate = ParsePath(name, &error);
        if (!candidate) return Fail(error, 0u);
        if (FindFile(candidate->key) || IsDirectory(candidate->key)) continue;
        PutFileLocked(*candidate, {});
        std::memcpy(nameOut, name.c_str(), name.size() + 1);
        return state.lastTempUnique;
    }
    return Fail(kErrorFileExists, 0u);
}

// Unlike FileAttributes, this gives kErrorFileNotFound even when the parent directory is missing,
// and kErrorInvalidParameter for a null path.
bool QueryFileStatus(const char* text, FileStatus* out) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kFiles)) return Fail(*failure, false);
    if (text == nullptr || out == nullptr) return Fail(kErrorInvalidParameter, false);
    ErrorCode error = kSuccess;
    auto path = ParsePath(text, &error);
    if (!path) return Fail(error, false);
    if (auto node = FindFile(path->key)) {
        *out = FileStatus{static_cast<std::int64_t>(node->bytes.size()), node->modified};
        return true;
    }
    // The tree keeps no time for directories, so they report the machine's current time, and two
    // queries may differ.
    if (IsDirectory(path->key)) {
        *out = FileStatus{0, NowSeconds()};
        return true;
    }
    return Fail(kErrorFileNotFound, false);
}

}  // namespace platform
