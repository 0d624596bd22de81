#include "platform/win32/system.h"

#include "platform/profile.h"

namespace platform {

std::uint32_t ReadProfileString(const char* section, const char* key, const char* def, char* buffer,
                                std::uint32_t size, const char* path) {
    return ::GetPrivateProfileStringA(section, key, def, buffer, size, path);
}

std::uint32_t ReadProfileInt(const char* section, const char* key, int def, const char* path) {
    return ::GetPrivateProfileIntA(section, key, def, path);
}

bool WriteProfileString(const char* section, const char* key, const char* text, const char* path) {
    return ::WritePrivateProfileStringA(section, key, text, path) != FALSE;
}

std::uint32_t ReadWinIniString(const char* section, const char* key, const char* def, char* buffer,
                               std::uint32_t size) {
    return ::GetProfileStringA(section, key, def, buffer, size);
}

}  // namespace platform
