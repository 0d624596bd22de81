#include "platform/win32/system.h"

#include "platform/dialogs.h"

namespace platform {

int ShowMessageBox(const char* text, const char* caption, std::uint32_t flags) {
    return ::MessageBoxA(nullptr, text, caption, flags);
}

}  // namespace platform
