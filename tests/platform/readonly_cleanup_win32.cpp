#include "readonly_cleanup.h"

#include <filesystem>
#include <system_error>

// The runtime's permissions call sets and clears the read-only attribute on this system.
bool ClearReadOnlyForCleanup(const char* path) {
    std::error_code error;
    std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, error);
    return !error;
}
