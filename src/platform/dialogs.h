// Message boxes.
#pragma once

#include <cstdint>

namespace platform {

namespace boxflags {
inline constexpr std::uint32_t kOk = 0x00;
inline constexpr std::uint32_t kIconError = 0x10;
}  // namespace boxflags

// Shows a message box with no owner window and waits for it. The button pressed (1 for OK),
// or 0 or a negative value when no box could be shown.
int ShowMessageBox(const char* text, const char* caption, std::uint32_t flags);

}  // namespace platform
