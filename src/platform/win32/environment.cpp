#include "platform/win32/system.h"

#include "platform/environment.h"

namespace platform {

std::uint32_t EnvironmentVariable(const char* name, char* buffer, std::uint32_t capacity) {
    return ::GetEnvironmentVariableA(name, buffer, capacity);
}

}  // namespace platform
