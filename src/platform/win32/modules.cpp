// Modules, their resources and version information, and the system's directories.
#include "platform/win32/system.h"

#include <cstring>
#include <vector>

#include "platform/modules.h"

namespace platform {
namespace {

HMODULE Native(Module module) { return win32::FromValue<HMODULE>(module); }

// A null module means the program's own file to the system; here it means "no module".
bool IsLoaded(Module module) {
    if (module != kNoModule) return true;
    ::SetLastError(ERROR_INVALID_HANDLE);
    return false;
}

// String ids are 16-bit; a wider one would alias a smaller one, so it finds nothing and leaves
// an empty text.
constexpr std::uint32_t kLargestStringId = 0xFFFF;

template <typename Char>
bool IsStringId(std::uint32_t id, Char* buffer, int capacity) {
    if (id <= kLargestStringId) return true;
    if (buffer != nullptr && capacity > 0) buffer[0] = Char{};
    return false;
}

}  // namespace

Module LoadModule(const char* path) { return win32::ToValue(::LoadLibraryA(path)); }

Module LoadModuleEx(const char* path, std::uint32_t flags) {
    return win32::ToValue(::LoadLibraryExA(path, nullptr, flags));
}

bool FreeModule(Module module) {
    return IsLoaded(module) && ::FreeLibrary(Native(module)) != FALSE;
}

// FARPROC converts to the generic function type ProcAddress without a warning: void (*)()
// stands for any function type.
ProcAddress FindProc(Module module, const char* name) {
    if (!IsLoaded(module)) return nullptr;
    return reinterpret_cast<ProcAddress>(::GetProcAddress(Native(module), name));
}

ProcAddress FindProcByOrdinal(Module module, std::uint16_t ordinal) {
    if (!IsLoaded(module)) return nullptr;
    return reinterpret_cast<ProcAddress>(
        ::GetProcAddress(Native(module), MAKEINTRESOURCEA(ordinal)));
}

int LoadStringResource(Module module, std::uint32_t id, char* buffer, int capacity) {
    if (!IsStringId(id, buffer, capacity)) return 0;
    return ::LoadStringA(Native(module), id, buffer, capacity);
}

int LoadStringResourceW(Module module, std::uint32_t id, char16_t* buffer, int capacity) {
    // With no room the system would hand out a pointer to the resource itself.
    if (buffer == nullptr || capacity <= 0) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!IsStringId(id, buffer, capacity)) return 0;
    return ::LoadStringW(Native(module), id, win32::Wide(buffer), capacity);
}

bool FindResourceBytes(Module module, std::uint32_t type, std::uint32_t id, const void** data,
                       std::size_t* size) {
    if (type > 0xFFFF || id > 0xFFFF) return false;
    HRSRC found = ::FindResourceA(Native(module), MAKEINTRESOURCEA(static_cast<WORD>(id)),
                                  MAKEINTRESOURCEA(static_cast<WORD>(type)));
    if (found == nullptr) return false;
    HGLOBAL loaded = ::LoadResource(Native(module), found);
    const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (bytes == nullptr) return false;
    *data = bytes;
    *size = ::SizeofResource(Native(module), found);
    return true;
}

std::uint32_t SystemDirectory(char* buffer, std::uint32_t capacity) {
    return ::GetSystemDirectoryA(buffer, capacity);
}

std::uint32_t WindowsDirectory(char* buffer, std::uint32_t capacity) {
    return ::GetWindowsDirectoryA(buffer, capacity);
}

bool FileVersionLanguage(const char* path, std::uint16_t* languageOut) {
    DWORD ignored = 0;
    DWORD size = ::GetFileVersionInfoSizeA(path, &ignored);
    if (size == 0) return false;
    std::vector<unsigned char> block(size);
    if (!::GetFileVersionInfoA(path, 0, size, block.data())) return false;
    void* translation = nullptr;
    UINT length = 0;
    char entry[] = "\\VarFileInfo\\Translation";
    if (!::VerQueryValueA(block.data(), entry, &translation, &length) || translation == nullptr ||
        length < sizeof(std::uint16_t)) {
        return false;
    }
    std::memcpy(languageOut, translation, sizeof(std::uint16_t));
    return true;
}

}  // namespace platform
