// The registry of the simulated machine: two trees of keys in memory, with the system's access
// checks on handles and its answers for keys deleted while open.
#include "platform/registry.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/simulated/machine.h"

namespace platform {
namespace {

using namespace sim::detail;

// Answered for a key path that begins with a backslash, the one form SplitKeyPath rejects.
constexpr ErrorCode kErrorBadPathName = 161;
constexpr ErrorCode kErrorKeyDeleted = 1018;

// A key owns its subkeys through shared pointers and refers to its parent only weakly, so the tree
// has no ownership cycle. A root has no parent, which is how the delete functions recognise it. An
// open handle shares ownership too, so a node taken out of the tree lives on until the last handle
// to it is closed.
struct KeyNode {
    struct Value {
        std::string name;
        std::uint32_t type = 0;
        std::vector<std::uint8_t> data;
    };
    // The spelling used when the key was made; lookups go by the folded name in the parent's map
    // instead.
    std::string name;
    std::weak_ptr<KeyNode> parent;
    std::map<std::string, std::shared_ptr<KeyNode>> subkeys;  // by folded name, so in order
    std::map<std::string, Value> values;                      // by folded name; "" the default
    // Set by MarkDeleted and never cleared. Use checks it, because a handle can still reach a node
    // that is no longer in the tree.
    bool deleted = false;
    std::uint64_t lastWrite = 0;
};

// What a handle stands for. The rights are those asked for at opening and are compared on each
// later use; the path serves only to describe handles left open.
struct OpenKeyRecord {
    std::shared_ptr<KeyNode> node;
    std::uint32_t access = 0;
    std::string path;
};

struct RegistryState {
    RegistryState();

    std::shared_ptr<KeyNode> localMachine = std::make_shared<KeyNode>();
    std::shared_ptr<KeyNode> currentUser = std::make_shared<KeyNode>();
    std::map<RegKey, OpenKeyRecord> open;
};

RegistryState& Registry() {
    static RegistryState state;
    return state;
}

const std::shared_ptr<KeyNode>& RootNode(RegRoot root) {
    return root == RegRoot::kLocalMachine ? Registry().localMachine : Registry().currentUser;
}

const char* RootName(RegRoot root) {
    return root == RegRoot::kLocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

// The parts of a key path; nullopt for a path the system rejects.
std::optional<std::vector<std::string_view>> SplitKeyPath(const char* path) {
    // The parts are views into the caller's text, which has to outlive them. Empty parts are
    // dropped, so "A\\B\" gives "A" and "B". Only the backslash separates; a '/' stays part of a
    // name.
    std::vector<std::string_view> parts;
    // No parts means the starting key itself, so a null or empty path names the root, or in
    // DeleteRegKey the key behind the handle.
    if (path == nullptr) return parts;
    std::string_view rest(path);
    if (!rest.empty() && rest.front() == '\\') return std::nullopt;
    while (!rest.empty()) {
        std::size_t end = rest.find('\\');
        std::string_view part = rest.substr(0, end);
        if (!part.empty()) parts.push_back(part);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return parts;
}

// Walks down from node one part at a time, comparing folded names. With create, each missing key
// on the way is made: for "A\B\C" where only A exists, B and C are both added. Without it, the
// first missing part ends the walk with null. An empty list gives node back.
std::shared_ptr<KeyNode> Descend(std::shared_ptr<KeyNode> node,
                                 const std::vector<std::string_view>& parts, bool create,
                                 bool* created) {
    for (std::string_view part : parts) {
        auto it = node->subkeys.find(Fold(part));
        if (it == node->subkeys.end()) {
            if (!create) return nullptr;
            auto child = std::make_shared<KeyNode>();
            child->name = std::string(part);
            child->parent = node;
            child->lastWrite = NowFileTime();
            node->lastWrite = child->lastWrite;
            it = node->subkeys.emplace(Fold(part), child).first;
            // Only ever set to true, so the caller has to start it at false.
            if (created != nullptr) *created = true;
        }
        node = it->second;
    }
    return node;
}

RegistryState::RegistryState() {
    localMachine->name = "HKEY_LOCAL_MACHINE";
    currentUser->name = "HKEY_CURRENT_USER";
    for (const char* path : {"SOFTWARE", "SYSTEM\\CurrentControlSet\\Control\\Print\\Printers"}) {
        // Works on the member directly rather than through RootNode: that would call Registry(),
        // whose static object may still be under construction here.
        Descend(localMachine, *SplitKeyPath(path), true, nullptr);
    }
    for (const char* path : {"Software", "Control Panel\\desktop"}) {
        Descend(currentUser, *SplitKeyPath(path), true, nullptr);
    }
}

// Flags the whole subtree before letting go of it, so that handles open on any key below also
// answer kErrorKeyDeleted. It does not unlink the node from its parent; the callers do that first.
void MarkDeleted(KeyNode& node) {
    node.deleted = true;
    for (auto& [name, child] : node.subkeys) {
        MarkDeleted(*child);
    }
    node.subkeys.clear();
}

std::string Describe(RegRoot root, const char* path) {
    std::string text = RootName(root);
    if (path != nullptr && *path != '\0') text += std::string("\\") + path;
    return text;
}

// The caller holds the lock. The record's share in the node is what keeps the key's data alive if
// the key is deleted while open.
RegKey NewHandle(std::shared_ptr<KeyNode> node, std::uint32_t access, std::string path) {
    RegKey key = NewHandleValue();
    Registry().open[key] = OpenKeyRecord{std::move(node), access, std::move(path)};
    return key;
}

// The open key behind a handle with the rights it needs, or the code that says why not.
ErrorCode Use(RegKey key, std::uint32_t needed, OpenKeyRecord** out) {
    // The order decides the answer when several things are wrong: a handle without the needed
    // rights gets kErrorAccessDenied even if its key is deleted. All the needed bits must be
    // present, not just one. The pointer handed out leads into the open map, so it holds only
    // while the lock is held and the handle stays open.
    auto it = Registry().open.find(key);
    if (it == Registry().open.end()) return kErrorInvalidHandle;
    if ((it->second.access & needed) != needed) return kErrorAccessDenied;
    if (it->second.node->deleted) return kErrorKeyDeleted;
    *out = &it->second;
    return kSuccess;
}

// A null name means the default value, which is stored under the empty key.
std::string ValueKey(const char* name) { return name == nullptr ? std::string() : Fold(name); }

}  // namespace

// The access asked for is not judged here, only stored for Use to compare later. Once keyOut is
// known to be usable it is set to kNoKey, so every later failure leaves no stale handle in it.
ErrorCode OpenRegKey(RegRoot root, const char* path, std::uint32_t access, RegKey* keyOut) {
    auto lock = Lock();
    if (keyOut == nullptr) return kErrorInvalidParameter;
    *keyOut = kNoKey;
    if (auto failure = TakeFailure(sim::Service::kRegistry)) return *failure;
    auto parts = SplitKeyPath(path);
    if (!parts) return kErrorBadPathName;
    auto node = Descend(RootNode(root), *parts, false, nullptr);
    if (!node) return kErrorFileNotFound;
    *keyOut = NewHandle(std::move(node), access, Describe(root, path));
    return kSuccess;
}

// Differs from OpenRegKey in that missing keys are made, including those in the middle of the
// path. The disposition says new if at least one key was made. The options and the security
// argument have no effect.
ErrorCode CreateRegKey(RegRoot root, const char* path, std::uint32_t /*options*/,
                       std::uint32_t access, void* /*security*/, RegKey* keyOut,
                       RegDisposition* dispositionOut) {
    auto lock = Lock();
    if (keyOut == nullptr) return kErrorInvalidParameter;
    *keyOut = kNoKey;
    if (auto failure = TakeFailure(sim::Service::kRegistry)) return *failure;
    auto parts = SplitKeyPath(path);
    if (!parts) return kErrorBadPathName;
    bool created = false;
    auto node = Descend(RootNode(root), *parts, true, &created);
    if (dispositionOut != nullptr) {
        *dispositionOut = created ? RegDisposition::kCreatedNew : RegDisposition::kOpenedExisting;
    }
    *keyOut = NewHandle(std::move(node), access, Describe(root, path));
    return kSuccess;
}

// Does not consult TakeFailure, so closing cannot fail on request. It works for a deleted key too,
// and may free its node. Closing the same handle twice gives kErrorInvalidHandle the second time.
ErrorCode CloseRegKey(RegKey key) {
    auto lock = Lock();
    return Registry().open.erase(key) != 0 ? kSuccess : kErrorInvalidHandle;
}

ErrorCode QueryRegValue(RegKey key, const char* name, RegType* typeOut, void* data,
                        std::uint32_t* sizeInOut) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kRegistry)) return *failure;
    OpenKeyRecord* open = nullptr;
    if (ErrorCode error = Use(key, regaccess::kQueryValue, &open)) return error;
    if (data != nullptr && sizeInOut == nullptr) return kErrorInvalidParameter;
    auto it = open->node->values.find(ValueKey(name));
    if (it == open->node->values.end()) return kErrorFileNotFound;
    const KeyNode::Value& value = it->second;
    if (typeOut != nullptr) *typeOut = static_cast<RegType>(value.type);
    // With neither a buffer nor a size, the call only tells whether the value exists and what type
    // it has.
    if (sizeInOut == nullptr) return kSuccess;
    auto size = static_cast<std::uint32_t>(value.data.size());
    // Compared before the caller's size is overwritten with the real one. For a value of 4 bytes
    // and a buffer of 3, the size becomes 4, nothing is copied and the answer is kErrorMoreData;
    // the caller can then retry with 4.
    bool fits = size <= *sizeInOut;
    *sizeInOut = size;
    if (data == nullptr) return kSuccess;
    if (!fits) return kErrorMoreData;
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (size != 0) std::memcpy(data, value.data.data(), size);
    return kSuccess;
}

// Replaces the value whole: type, data and the spelling of its name. The data is not checked
// against the type, so a string is stored without a terminator if the size leaves it out.
ErrorCode SetRegValue(RegKey key, const char* name, RegType type, const void* data,
                      std::uint32_t size) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kRegistry)) return *failure;
    OpenKeyRecord* open = nullptr;
    if (ErrorCode error = Use(key, regaccess::kSetValue, &open)) return error;
    if (data == nullptr && size != 0) return kErrorInvalidParameter;
    KeyNode::Value value;
    value.name = name == nullptr ? "" : name;
    value.type = static_cast<std::uint32_t>(type);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (size != 0) value.data.assign(bytes, bytes + size);
    open->node->values[ValueKey(name)] = std::move(value);
    open->node->lastWrite = NowFileTime();
    return kSuccess;
}

ErrorCode DeleteRegValue(RegKey key, const char* name) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kRegistry)) return *failure;
    OpenKeyRecord* open = nullptr;
    if (ErrorCode error = Use(key, regaccess::kSetValue, &open)) return error;
    if (open->node->values.erase(ValueKey(name)) == 0) return kErrorFileNotFound;
    open->node->lastWrite = NowFileTime();
    return kSuccess;
}

ErrorCode DeleteRegKey(RegKey key, const char* subKey) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kRegistry)) return *failure;
    OpenKeyRecord* open = nullptr;
    // Asks for no rights, so any open handle will do, but an unknown handle or a deleted key is
    // still refused.
    if (ErrorCode error = Use(key, 0, &open)) return error;
    auto parts = SplitKeyPath(subKey);
    if (!parts) return kErrorBadPathName;
    auto target = Descend(open->node, *parts, false, nullptr);
    if (!target) return kErrorFileNotFound;
    auto parent = target->parent.lock();
    if (!parent) return kErrorAccessDenied;  // a root
    // Only a key without subkeys can go this way; RemoveRegistryKey takes a whole subtree.
    if (!target->subkeys.empty()) return kErrorAccessDenied;
    // The local target keeps the node alive after its parent drops it, so MarkDeleted can still
    // flag it for open handles.
    parent->subkeys.erase(Fold(target->name));
    parent->lastWrite = NowFileTime();
    MarkDeleted(*target);
    return kSuccess;
}

ErrorCode QueryRegKeyInfo(RegKey key, RegKeyInfo* out) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kRegistry)) return *failure;
    OpenKeyRecord* open = nullptr;
    if (ErrorCode error = Use(key, regaccess::kQueryValue, &open)) return error;
    if (out == nullptr) return kErrorInvalidParameter;
    // Filled in a local first, so the caller's structure is written only on success and fields not
    // set here are zero.
    RegKeyInfo info{};
    info.subKeys = static_cast<std::uint32_t>(open->node->subkeys.size());
    for (const auto& [folded, child] : open->node->subkeys) {
        // Counted without the terminator. For subkeys "Software" and "Control Panel" this is 13,
        // and EnumRegSubKey then needs a buffer of 14.
        info.longestSubKeyName =
            std::max(info.longestSubKeyName, static_cast<std::uint32_t>(child->name.size()));
    }
    info.values = static_cast<std::uint32_t>(open->node->values.size());
    *out = info;
    return kSuccess;
}

// The index counts in the order of the folded names, not of creation. Deleting a subkey moves the
// later ones down by one, so a loop that deletes as it counts upwards would skip keys.
ErrorCode EnumRegSubKey(RegKey key, std::uint32_t index, char* nameOut,
                        std::uint32_t* nameSizeInOut, char* classOut, std::uint32_t* classSizeInOut,
                        std::uint64_t* lastWriteTime) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kRegistry)) return *failure;
    OpenKeyRecord* open = nullptr;
    if (ErrorCode error = Use(key, regaccess::kEnumerateSubKeys, &open)) return error;
    if (nameOut == nullptr || nameSizeInOut == nullptr) return kErrorInvalidParameter;
    const auto& subkeys = open->node->subkeys;
    if (index >= subkeys.size()) return kErrorNoMoreItems;
    const KeyNode& child = *std::next(subkeys.begin(), static_cast<std::ptrdiff_t>(index))->second;
    // The buffer must hold the name and its terminator, hence >=. On success the size becomes the
    // length without the terminator, so a caller looping over subkeys has to restore it before
    // each call.
    if (child.name.size() >= *nameSizeInOut) return kErrorMoreData;
    // A class buffer needs room for at least the terminator written below; checking first means
    // nothing is written on failure.
    if (classOut != nullptr && (classSizeInOut == nullptr || *classSizeInOut == 0)) {
        return kErrorMoreData;
    }
    std::memcpy(nameOut, child.name.c_str(), child.name.size() + 1);
    *nameSizeInOut = static_cast<std::uint32_t>(child.name.size());
    if (classOut != nullptr) {
        classOut[0] = '\0';  // the simulated machine's keys have no class
        *classSizeInOut = 0;
    }
    if (lastWriteTime != nullptr) *lastWriteTime = child.lastWrite;
    return kSuccess;
}

}  // namespace platform

namespace platform::sim::detail {

// For callers that already hold the lock; CreateRegistryKey is the same with the lock taken. A
// rejected path is ignored without notice.
void CreateRegistryKeyLocked(RegRoot root, std::string_view keyPath) {
    std::string path(keyPath);
    if (auto parts = SplitKeyPath(path.c_str())) Descend(RootNode(root), *parts, true, nullptr);
}

// Builds a new tree with the starting keys and forgets every open handle, so old handles then get
// kErrorInvalidHandle. Takes no lock itself.
void ResetRegistry() { Registry() = RegistryState{}; }

void DescribeOpenKeys(std::vector<std::string>& out) {
    // Goes by handle, not by key: a key opened twice is listed twice, and one deleted while open
    // is still listed.
    for (const auto& [key, open] : Registry().open) {
        out.push_back("registry key " + open.path);
    }
}

}  // namespace platform::sim::detail

namespace platform::sim {

using namespace detail;

// Works on the tree without a handle, so neither access rights nor requested failures apply, and
// the call is not counted. A rejected path stores nothing.
void SetRegistryValue(RegRoot root, std::string_view keyPath, std::string_view name, RegType type,
                      std::span<const std::uint8_t> data) {
    auto lock = Lock();
    // SplitKeyPath needs terminated text, which a string_view does not promise. The copy must also
    // stay in scope as long as the parts that point into it.
    std::string path(keyPath);
    auto parts = SplitKeyPath(path.c_str());
    if (!parts) return;
    auto node = Descend(RootNode(root), *parts, true, nullptr);
    KeyNode::Value value;
    value.name = std::string(name);
    value.type = static_cast<std::uint32_t>(type);
    value.data.assign(data.begin(), data.end());
    node->values[Fold(name)] = std::move(value);
    node->lastWrite = NowFileTime();
}

void SetRegistryString(RegRoot root, std::string_view keyPath, std::string_view name,
                       std::string_view text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // The terminator counts towards the stored size: "abc" becomes 4 bytes.
    bytes.push_back(0);
    SetRegistryValue(root, keyPath, name, RegType::kString, bytes);
}

void SetRegistryDword(RegRoot root, std::string_view keyPath, std::string_view name,
                      std::uint32_t value) {
    std::uint8_t bytes[4];
    // Copies the bytes in the machine's own order, so 1 is stored as 01 00 00 00 on a
    // little-endian one.
    std::memcpy(bytes, &value, sizeof bytes);
    SetRegistryValue(root, keyPath, name, RegType::kDword, bytes);
}

std::optional<RegistryValue> ReadRegistryValue(RegRoot root, std::string_view keyPath,
                                               std::string_view name) {
    auto lock = Lock();
    std::string path(keyPath);
    auto parts = SplitKeyPath(path.c_str());
    // A rejected path and a missing key both end up as null here, and so both give nullopt.
    auto node = parts ? Descend(RootNode(root), *parts, false, nullptr) : nullptr;
    if (!node) return std::nullopt;
    auto it = node->values.find(Fold(name));
    if (it == node->values.end()) return std::nullopt;
    return RegistryValue{static_cast<RegType>(it->second.type), it->second.data};
}

void CreateRegistryKey(RegRoot root, std::string_view keyPath) {
    auto lock = Lock();
    CreateRegistryKeyLocked(root, keyPath);
}

bool RegistryKeyExists(RegRoot root, std::string_view keyPath) {
    auto lock = Lock();
    std::string path(keyPath);
    auto parts = SplitKeyPath(path.c_str());
    // An empty path names the root, so it always exists.
    return parts && Descend(RootNode(root), *parts, false, nullptr) != nullptr;
}

bool RemoveRegistryKey(RegRoot root, std::string_view keyPath) {
    auto lock = Lock();
    std::string path(keyPath);
    auto parts = SplitKeyPath(path.c_str());
    auto node = parts ? Descend(RootNode(root), *parts, false, nullptr) : nullptr;
    auto parent = node ? node->parent.lock() : nullptr;
    // Covers three cases at once: a rejected path, a missing key, and a root, which has no parent
    // and cannot be removed.
    if (!parent) return false;
    parent->subkeys.erase(Fold(node->name));
    MarkDeleted(*node);
    return true;
}

}  // namespace platform::sim
