#include "platform/simulated/file_tree.h"

#include <cctype>
#include <stdexcept>
#include <vector>

#include "platform/simulated/machine.h"

namespace platform::sim::detail {
namespace {

constexpr ErrorCode kErrorInvalidName = 123;

constexpr std::string_view kFreshWinIni =
    "; for 16-bit app support\r\n[fonts]\r\n[extensions]\r\n[mci extensions]\r\n[files]\r\n"
    "[Mail]\r\nMAPI=1\r\n";

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsBadNameChar(char c, bool wildcard) {
    if (static_cast<unsigned char>(c) < 32) return true;
    switch (c) {
        case '<':
        case '>':
        case ':':
        case '"':
        case '|':
            return true;
        case '*':
        case '?':
            return !wildcard;
        default:
            return false;
    }
}

bool HasPrefixUnder(const std::string& key, const std::string& prefix) {
    return key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0 &&
           key[prefix.size()] == '\\';
}

bool AnyKeyUnder(const std::set<std::string>& keys, const std::string& directory) {
    auto it = keys.lower_bound(directory + "\\");
    return it != keys.end() && HasPrefixUnder(*it, directory);
}

bool AnyFileUnder(const std::map<std::string, std::shared_ptr<FileNode>>& files,
                  const std::string& directory) {
    auto it = files.lower_bound(directory + "\\");
    return it != files.end() && HasPrefixUnder(it->first, directory);
}

}  // namespace

std::optional<PathName> ParsePath(std::string_view path, ErrorCode* error, bool wildcards) {
    if (path.empty() || (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]))) {
        *error = kErrorPathNotFound;  // empty, or a network path: nothing of the kind here
        return std::nullopt;
    }
    char drive = 'C';
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') {
        drive = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
        path.remove_prefix(2);
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) {
            ++end;
        }
        std::string part(path.substr(start, end - start));
        bool last = end >= path.size();
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (part != ".") {
            // The system drops trailing dots and blanks of a name.
            while (!part.empty() && (part.back() == '.' || part.back() == ' ')) {
                part.pop_back();
            }
            for (char c : part) {
                if (IsBadNameChar(c, wildcards && last)) {
                    *error = kErrorInvalidName;
                    return std::nullopt;
                }
            }
            if (!part.empty()) parts.push_back(std::move(part));
        }
        start = end + 1;
    }
    PathName name;
    name.display = std::string(1, drive) + ":";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i + 1 == parts.size()) name.parentKey = Fold(name.display);
        name.display += "\\" + parts[i];
    }
    name.key = Fold(name.display);
    if (!parts.empty()) name.name = parts.back();
    return name;
}

std::uint32_t RightsOf(std::uint32_t access) {
    constexpr std::uint32_t kGenericAll = 0x10000000u;
    constexpr std::uint32_t kReadData = 0x0001, kWriteData = 0x0002, kAppendData = 0x0004;
    constexpr std::uint32_t kDeleteRight = 0x00010000u;
    if (access & kGenericAll) return rights::kRead | rights::kWrite | rights::kDelete;
    std::uint32_t granted = 0;
    if (access & (access::kRead | kReadData)) granted |= rights::kRead;
    if (access & (access::kWrite | kWriteData | kAppendData)) granted |= rights::kWrite;
    if (access & kDeleteRight) granted |= rights::kDelete;
    return granted;
}

FileState::FileState() {
    for (const std::string* directory : {&SystemDirectoryPath(), &WindowsDirectoryPath()}) {
        ErrorCode error = 0;
        if (auto path = ParsePath(*directory, &error)) directories.insert(path->key);
    }
    ErrorCode error = 0;
    if (auto temp = ParsePath(WindowsDirectoryPath() + "\\TEMP", &error)) {
        directories.insert(temp->key);
    }
    if (auto winIni = ParsePath(WindowsDirectoryPath() + "\\WIN.INI", &error)) {
        auto node = std::make_shared<FileNode>();
        node->displayPath = winIni->display;
        node->bytes = std::string(kFreshWinIni);
        node->modified = NowSeconds();
        files[winIni->key] = node;
    }
}

FileState& Files() {
    static FileState state;
    return state;
}

std::shared_ptr<FileNode> FindFile(const std::string& key) {
    auto it = Files().files.find(key);
    return it == Files().files.end() ? nullptr : it->second;
}

bool IsDirectory(const std::string& key) {
    if (key.size() == 2) return true;  // a drive's root
    const FileState& state = Files();
    return state.directories.count(key) != 0 || AnyKeyUnder(state.directories, key) ||
           AnyFileUnder(state.files, key);
}

ErrorCode CheckSharing(const FileNode& node, std::uint32_t wantedRights, std::uint32_t share) {
    // Like the system, an open that asks for no data access is not checked at all.
    if (wantedRights == 0) return kSuccess;
    for (const auto& [handle, open] : Files().open) {
        if (open.node.get() != &node || open.rights == 0) continue;
        if ((wantedRights & ~open.share) != 0 || (open.rights & ~share) != 0) {
            return kErrorSharingViolation;
        }
    }
    return kSuccess;
}

std::shared_ptr<FileNode> PutFileLocked(const PathName& path, std::string bytes) {
    auto node = std::make_shared<FileNode>();
    node->displayPath = path.display;
    node->bytes = std::move(bytes);
    node->modified = NowSeconds();
    Files().files[path.key] = node;
    return node;
}

ErrorCode ReadWholeFileLocked(std::string_view text, std::string* out) {
    ErrorCode error = kSuccess;
    auto path = ParsePath(text, &error);
    if (!path) return error;
    auto node = FindFile(path->key);
    if (!node) return IsDirectory(path->parentKey) ? kErrorFileNotFound : kErrorPathNotFound;
    if (ErrorCode shared = CheckSharing(*node, rights::kRead, share::kRead | share::kWrite)) {
        return shared;
    }
    *out = node->bytes;
    return kSuccess;
}

ErrorCode WriteWholeFileLocked(std::string_view text, std::string bytes) {
    ErrorCode error = kSuccess;
    auto path = ParsePath(text, &error);
    if (!path) return error;
    if (IsDirectory(path->key)) return kErrorAccessDenied;
    auto node = FindFile(path->key);
    if (!node) {
        if (!IsDirectory(path->parentKey)) return kErrorPathNotFound;
        PutFileLocked(*path, std::move(bytes));
        return kSuccess;
    }
    if (node->readOnly) return kErrorAccessDenied;
    if (ErrorCode shared = CheckSharing(*node, rights::kRead | rights::kWrite, share::kRead)) {
        return shared;
    }
    node->bytes = std::move(bytes);
    node->modified = NowSeconds();
    return kSuccess;
}

bool FileExistsLocked(std::string_view text) {
    ErrorCode error = kSuccess;
    auto path = ParsePath(text, &error);
    return path && FindFile(path->key) != nullptr;
}

PathName ControlPath(std::string_view path) {
    ErrorCode error = kSuccess;
    auto name = ParsePath(path, &error);
    if (!name) {
        throw std::invalid_argument("not a path of the simulated machine: " + std::string(path));
    }
    return *name;
}

void MakeDirectoryLocked(std::string_view text) {
    Files().directories.insert(ControlPath(text).key);
}

void ResetFiles() { Files() = FileState{}; }

void DescribeOpenFiles(std::vector<std::string>& out) {
    for (const auto& [handle, open] : Files().open) {
        out.push_back("file " + open.node->displayPath);
    }
}

}  // namespace platform::sim::detail

namespace platform::sim {

using namespace detail;

void PutFile(std::string_view path, std::string_view bytes) {
    auto lock = Lock();
    PutFileLocked(ControlPath(path), std::string(bytes));
}

void PutFile(std::string_view path, std::span<const std::uint8_t> bytes) {
    PutFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> FileContents(std::string_view path) {
    auto lock = Lock();
    ErrorCode error = kSuccess;
    auto name = ParsePath(path, &error);
    if (!name) return std::nullopt;
    auto node = FindFile(name->key);
    if (!node) return std::nullopt;
    return node->bytes;
}

bool FileExists(std::string_view path) {
    auto lock = Lock();
    return FileExistsLocked(path);
}

bool DirectoryExists(std::string_view path) {
    auto lock = Lock();
    ErrorCode error = kSuccess;
    auto name = ParsePath(path, &error);
    return name && IsDirectory(name->key);
}

bool RemoveFile(std::string_view path) {
    auto lock = Lock();
    ErrorCode error = kSuccess;
    auto name = ParsePath(path, &error);
    return name && Files().files.erase(name->key) != 0;
}

void MakeDirectory(std::string_view path) {
    auto lock = Lock();
    MakeDirectoryLocked(path);
}

bool SetReadOnly(std::string_view path, bool readOnly) {
    auto lock = Lock();
    ErrorCode error = kSuccess;
    auto name = ParsePath(path, &error);
    auto node = name ? FindFile(name->key) : nullptr;
    if (!node) return false;
    node->readOnly = readOnly;
    return true;
}

bool SetModifiedTime(std::string_view path, std::int64_t secondsSince1970) {
    auto lock = Lock();
    ErrorCode error = kSuccess;
    auto name = ParsePath(path, &error);
    auto node = name ? FindFile(name->key) : nullptr;
    if (!node) return false;
    node->modified = secondsSince1970;
    return true;
}

std::optional<std::int64_t> ModifiedTime(std::string_view path) {
    auto lock = Lock();
    ErrorCode error = kSuccess;
    auto name = ParsePath(path, &error);
    auto node = name ? FindFile(name->key) : nullptr;
    if (!node) return std::nullopt;
    return node->modified;
}

}  // namespace platform::sim
