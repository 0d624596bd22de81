// Modules of the simulated machine: images registered under a path of the file tree. Each load
// gets a handle of its own, so a module freed twice or used after its free is noticed.
#include "platform/modules.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/simulated/file_tree.h"
#include "platform/simulated/machine.h"

namespace platform {
namespace {

using namespace sim::detail;

// LoadLocked's answer when the file is in the tree but no image was registered for it.
constexpr ErrorCode kErrorBadExeFormat = 193;
constexpr ErrorCode kErrorResourceTypeNotFound = 1813;

// One load of an image. The shared pointer keeps the image alive for this handle even when
// RegisterModule puts another image under the same path.
struct LoadedModule {
    std::shared_ptr<const sim::ModuleImage> image;
    std::string path;
    bool dataFile = false;
};

// images holds what can be loaded and loaded holds what is. Several handles may share one image,
// and each is freed separately.
struct ModuleState {
    std::map<std::string, std::shared_ptr<const sim::ModuleImage>> images;  // by file key
    std::map<Module, LoadedModule> loaded;
};

ModuleState& Modules() {
    static ModuleState state;
    return state;
}

template <typename T>
T Fail(ErrorCode code, T value) {
    SetLastError(code);
    return value;
}

// The file a module name means: a path as it stands; a bare name (".DLL" added when it has no
// extension) in the System directory, then in the Windows directory.
std::optional<PathName> Resolve(const char* name, ErrorCode* error) {
    // name must not be null here; both callers check it first.
    std::string text(name);
    // A colon counts as well as a slash, so a name with just a drive letter in front is taken as a
    // path and gets neither ".DLL" nor the directory search.
    if (text.find_first_of("\\/:") != std::string::npos) {
        // When ParsePath gives no path, error is left as ParsePath left it; kErrorModuleNotFound
        // is for a path that parses but names no file in the tree.
        auto path = ParsePath(text, error);
        if (path && !FindFile(path->key)) {
            *error = kErrorModuleNotFound;
            return std::nullopt;
        }
        return path;
    }
    // Any dot counts as an extension: "ABC" becomes "ABC.DLL", while "ABC.DRV" and even "ABC."
    // stay as they are.
    if (text.find('.') == std::string::npos) text += ".DLL";
    // The order decides which file wins when both directories hold the name. An error ParsePath
    // reports inside this loop is replaced by kErrorModuleNotFound after it.
    for (const std::string* directory : {&SystemDirectoryPath(), &WindowsDirectoryPath()}) {
        auto path = ParsePath(*directory + "\\" + text, error);
        if (path && FindFile(path->key)) return path;
    }
    *error = kErrorModuleNotFound;
    return std::nullopt;
}

// Shared by LoadModule and LoadModuleEx. The failure on request is taken before the name is
// checked, so a call with a bad name counts as a call too.
Module LoadLocked(const char* name, bool dataFile) {
    if (auto failure = TakeFailure(sim::Service::kModules)) return Fail(*failure, kNoModule);
    if (name == nullptr || *name == '\0') return Fail(kErrorInvalidParameter, kNoModule);
    ErrorCode error = kSuccess;
    auto path = Resolve(name, &error);
    if (!path) return Fail(error, kNoModule);
    auto image = Modules().images.find(path->key);
    if (image == Modules().images.end()) return Fail(kErrorBadExeFormat, kNoModule);
    // Loading the same file again gives another handle instead of raising a count, so each load
    // needs its own FreeModule.
    Module module = NewHandleValue();
    // FindFile can be dereferenced without a test: Resolve returned this path after finding its
    // file, and the lock has been held since.
    Modules().loaded[module] =
        LoadedModule{image->second, FindFile(path->key)->displayPath, dataFile};
    return module;
}

// The pointer leads into the loaded map. It holds while the lock is held and the entry is not
// erased, so it must not be kept beyond the call.
const LoadedModule* FindLoaded(Module module) {
    auto it = Modules().loaded.find(module);
    return it == Modules().loaded.end() ? nullptr : &it->second;
}

// A null name means the search goes by ordinal; with a name the ordinal is ignored. An unknown
// handle gives kErrorInvalidHandle, while a data file or a missing entry gives kErrorProcNotFound.
ProcAddress FindProcLocked(Module module, const std::string* name, std::uint16_t ordinal) {
    if (auto failure = TakeFailure(sim::Service::kModules)) return Fail(*failure, ProcAddress{});
    const LoadedModule* loaded = FindLoaded(module);
    if (loaded == nullptr) return Fail(kErrorInvalidHandle, ProcAddress{});
    // A module loaded for its resources runs no code.
    if (!loaded->dataFile) {
        const sim::ModuleImage& image = *loaded->image;
        if (name != nullptr) {
            auto it = image.procsByName.find(*name);
            if (it != image.procsByName.end()) return it->second;
        } else {
            auto it = image.procsByOrdinal.find(ordinal);
            if (it != image.procsByOrdinal.end()) return it->second;
        }
    }
    return Fail(kErrorProcNotFound, ProcAddress{});
}

// String id of a module into buffer, cut to capacity - 1 characters and terminated. The image
// holds its strings in the machine's code page; toText gives them in the form of Char.
template <typename Char, typename ToText>
int LoadStringLocked(Module module, std::uint32_t id, Char* buffer, int capacity, ToText toText) {
    // The failures before the string lookup leave the buffer untouched.
    if (auto failure = TakeFailure(sim::Service::kModules)) return Fail(*failure, 0);
    const LoadedModule* loaded = FindLoaded(module);
    if (loaded == nullptr) return Fail(kErrorInvalidHandle, 0);
    if (buffer == nullptr || capacity <= 0) return Fail(kErrorInvalidParameter, 0);
    auto it = loaded->image->strings.find(id);
    if (it == loaded->image->strings.end()) {
        // For a missing string the buffer is made empty, so a caller that ignores the result reads
        // "" and not old contents. The check above ensures there is room for this one character.
        buffer[0] = Char{};
        return Fail(kErrorResourceNotFound, 0);
    }
    const std::basic_string<Char> text = toText(it->second);
    // capacity is at least 1 here, so the subtraction cannot wrap. "Hello" into a capacity of 4
    // gives "Hel" and returns 3; a capacity of 1 gives "" and returns 0.
    std::size_t count = std::min<std::size_t>(text.size(), static_cast<std::size_t>(capacity) - 1);
    std::copy_n(text.data(), count, buffer);
    buffer[count] = Char{};
    return static_cast<int>(count);
}

// On success the result is the length without the terminator; when the buffer is null or too
// small, it is the size needed with the terminator, and nothing is written. For a directory of 10
// characters, capacity 10 returns 11 and capacity 11 copies and returns 10. A result of 0 means a
// failure on request.
std::uint32_t CopyDirectory(const std::string& directory, char* buffer, std::uint32_t capacity) {
    if (auto failure = TakeFailure(sim::Service::kModules)) return Fail(*failure, 0u);
    auto length = static_cast<std::uint32_t>(directory.size());
    if (buffer == nullptr || capacity <= length) return length + 1;
    std::memcpy(buffer, directory.c_str(), directory.size() + 1);
    return length;
}

}  // namespace

Module LoadModule(const char* path) {
    auto lock = Lock();
    return LoadLocked(path, false);
}

Module LoadModuleEx(const char* path, std::uint32_t flags) {
    auto lock = Lock();
    // Other flag bits are ignored. With this one set, strings and resources are still found, but
    // FindProcLocked finds no procedures.
    return LoadLocked(path, (flags & loadflags::kAsDataFile) != 0);
}

// Ends this one handle; other loads of the same file stay usable. A second free of the same handle
// fails, because its number is not given out again.
bool FreeModule(Module module) {
    auto lock = Lock();
    if (Modules().loaded.erase(module) == 0) return Fail(kErrorInvalidHandle, false);
    return true;
}

ProcAddress FindProc(Module module, const char* name) {
    auto lock = Lock();
    // As with the system, a "name" below 0x10000 is an ordinal.
    auto value = reinterpret_cast<std::uintptr_t>(name);
    // This test must come before the string is built, since reading through such a small value
    // would fault. A pointer value of 5 asks for ordinal 5, and a null name asks for ordinal 0.
    if (value < 0x10000) return FindProcLocked(module, nullptr, static_cast<std::uint16_t>(value));
    std::string text(name);
    return FindProcLocked(module, &text, 0);
}

ProcAddress FindProcByOrdinal(Module module, std::uint16_t ordinal) {
    auto lock = Lock();
    return FindProcLocked(module, nullptr, ordinal);
}

int LoadStringResource(Module module, std::uint32_t id, char* buffer, int capacity) {
    auto lock = Lock();
    return LoadStringLocked(module, id, buffer, capacity,
                            [](const std::string& text) { return text; });
}

// capacity counts char16_t units, not bytes. The text is converted in full before it is cut, so
// the cut is made in UTF-16.
int LoadStringResourceW(Module module, std::uint32_t id, char16_t* buffer, int capacity) {
    auto lock = Lock();
    return LoadStringLocked(module, id, buffer, capacity,
                            [](const std::string& text) { return AnsiToWideLocked(text.c_str()); });
}

// Hands out a pointer into the image itself, without a copy. The bytes last as long as something
// holds the image: its registration or a loaded handle. On failure neither output is written.
bool FindResourceBytes(Module module, std::uint32_t type, std::uint32_t id, const void** data,
                       std::size_t* size) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kModules)) return Fail(*failure, false);
    const LoadedModule* loaded = FindLoaded(module);
    if (loaded == nullptr) return Fail(kErrorInvalidHandle, false);
    if (data == nullptr || size == nullptr) return Fail(kErrorInvalidParameter, false);
    auto it = loaded->image->resources.find({type, id});
    if (it == loaded->image->resources.end()) return Fail(kErrorResourceNotFound, false);
    *data = it->second.data();
    *size = it->second.size();
    return true;
}

std::uint32_t SystemDirectory(char* buffer, std::uint32_t capacity) {
    auto lock = Lock();
    return CopyDirectory(SystemDirectoryPath(), buffer, capacity);
}

std::uint32_t WindowsDirectory(char* buffer, std::uint32_t capacity) {
    auto lock = Lock();
    return CopyDirectory(WindowsDirectoryPath(), buffer, capacity);
}

// Needs no loaded module: the path is resolved by the same rules as a load, with ".DLL" and the
// directory search for bare names.
bool FileVersionLanguage(const char* path, std::uint16_t* languageOut) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kModules)) return Fail(*failure, false);
    if (path == nullptr || languageOut == nullptr) return Fail(kErrorInvalidParameter, false);
    ErrorCode error = kSuccess;
    auto file = Resolve(path, &error);
    // Whatever reason Resolve had, the caller gets kErrorFileNotFound, unlike a load, which passes
    // the reason on.
    if (!file) return Fail(kErrorFileNotFound, false);
    auto image = Modules().images.find(file->key);
    // A file without an image and an image without a version language get the same answer. The
    // order of the tests matters, as the end iterator must not be dereferenced.
    if (image == Modules().images.end() || !image->second->versionLanguage) {
        return Fail(kErrorResourceTypeNotFound, false);
    }
    *languageOut = *image->second->versionLanguage;
    return true;
}

}  // namespace platform

namespace platform::sim::detail {

// Drops the registered images along with the handles, so modules have to be registered again
// before they can be loaded.
void ResetModules() { Modules() = ModuleState{}; }

// Gives one line per open handle, so a file loaded twice and freed once is still listed once.
void DescribeLoadedModules(std::vector<std::string>& out) {
    for (const auto& [module, loaded] : Modules().loaded) {
        out.push_back("module " + loaded.path);
    }
}

}  // namespace platform::sim::detail

namespace platform::sim {

// Takes the lock itself, so it must not be called with the lock held. Registering a path again
// replaces the image for later loads; handles already open keep the earlier one.
void RegisterModule(std::string_view path, ModuleImage image) {
    auto lock = detail::Lock();
    detail::PathName name = detail::ControlPath(path);
    // The file has to exist in the tree as well as the image in the map, because Resolve looks for
    // the file before LoadLocked looks for the image. Both go under the same key.
    detail::PutFileLocked(name, "MZ");
    Modules().images[name.key] = std::make_shared<const ModuleImage>(std::move(image));
}

}  // namespace platform::sim
