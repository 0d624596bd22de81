// The simulated machine's files: one tree in memory for every drive, the open handles on it and
// the sharing rules between them. Everything here expects the machine's lock held.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/files.h"

namespace platform::sim::detail {

// A path made absolute: "C:\DIR\NAME" as written (display) and folded (key). The root of a
// drive is "C:" with an empty name.
struct PathName {
    std::string display;
    std::string key;
    std::string parentKey;
    std::string name;
};
// nullopt with the system's code in error when the text cannot name a file. With wildcards,
// '*' and '?' are accepted in the last part.
std::optional<PathName> ParsePath(std::string_view path, ErrorCode* error, bool wildcards = false);

struct FileNode {
    std::string displayPath;
    std::string bytes;
    bool readOnly = false;
    std::int64_t modified = 0;
};

// What an open handle may do, and what it lets others do. Rights use the sharing bits' order.
namespace rights {
inline constexpr std::uint32_t kRead = 1;
inline constexpr std::uint32_t kWrite = 2;
inline constexpr std::uint32_t kDelete = 4;
}  // namespace rights
std::uint32_t RightsOf(std::uint32_t access);

struct OpenFileRecord {
    std::shared_ptr<FileNode> node;
    std::uint32_t rights = 0;
    std::uint32_t share = 0;
    std::uint64_t position = 0;
};

struct FileState {
    FileState();  // the fresh machine's tree

    std::map<std::string, std::shared_ptr<FileNode>> files;  // by key
    std::set<std::string> directories;                       // keys of those made explicitly
    std::map<FileHandle, OpenFileRecord> open;
    std::uint32_t lastTempUnique = 0x2A00;
};
FileState& Files();

std::shared_ptr<FileNode> FindFile(const std::string& key);
bool IsDirectory(const std::string& key);
// kErrorSharingViolation when an open of the node with these rights and sharing conflicts with
// a handle already open on it.
ErrorCode CheckSharing(const FileNode& node, std::uint32_t wantedRights, std::uint32_t share);
std::shared_ptr<FileNode> PutFileLocked(const PathName& path, std::string bytes);

// The path of a control call; one that cannot name a file throws std::invalid_argument.
PathName ControlPath(std::string_view path);

// Whole-file access as a program that opens the file for reading (sharing read and write) or
// for writing (creating it when missing) would have it.
ErrorCode ReadWholeFileLocked(std::string_view path, std::string* out);
ErrorCode WriteWholeFileLocked(std::string_view path, std::string bytes);
bool FileExistsLocked(std::string_view path);

}  // namespace platform::sim::detail
