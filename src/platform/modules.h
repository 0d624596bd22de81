// Modules and their resources, and the system's directories.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/owned.h"

namespace platform {

using Module = std::uintptr_t;
inline constexpr Module kNoModule = 0;

// An exported function as fetched; cast it to its own type before calling.
using ProcAddress = void (*)();

namespace loadflags {
inline constexpr std::uint32_t kAsDataFile = 0x02;             // resources only, no code runs
inline constexpr std::uint32_t kWithAlteredSearchPath = 0x08;  // dependencies beside the file
}  // namespace loadflags

// Loads a module to run its code. A name without a directory is found by the system's search
// order. kNoModule on failure, with LastError set.
Module LoadModule(const char* path);

// Loads a module for its resources (flags from loadflags).
Module LoadModuleEx(const char* path, std::uint32_t flags);

bool FreeModule(Module module);

// Null when the module does not export it.
ProcAddress FindProc(Module module, const char* name);
ProcAddress FindProcByOrdinal(Module module, std::uint16_t ordinal);

// Copies string resource id into buffer (capacity in characters, terminator included), cut to
// fit. The number of characters copied; 0 when there is no such string.
int LoadStringResource(Module module, std::uint32_t id, char* buffer, int capacity);
// The same in UTF-16, capacity in UTF-16 characters. 0 for a null buffer or a capacity below 1.
int LoadStringResourceW(Module module, std::uint32_t id, char16_t* buffer, int capacity);

// The bytes of resource (type, id), owned by the module and valid while it stays loaded.
// False when there is none.
bool FindResourceBytes(Module module, std::uint32_t type, std::uint32_t id, const void** data,
                       std::size_t* size);

// The System and the Windows directory, without a trailing backslash. The answer is the length
// written; when the capacity is too small, the length needed (terminator included) and
// nothing written; 0 on failure.
std::uint32_t SystemDirectory(char* buffer, std::uint32_t capacity);
std::uint32_t WindowsDirectory(char* buffer, std::uint32_t capacity);

// The first language of a file's version information ("\VarFileInfo\Translation").
// False when the file has none.
bool FileVersionLanguage(const char* path, std::uint16_t* languageOut);

struct ModuleTraits {
    using Type = Module;
    static constexpr Type Invalid() { return kNoModule; }
    static void Close(Type module) { FreeModule(module); }
};
using UniqueModule = Owned<ModuleTraits>;

}  // namespace platform
