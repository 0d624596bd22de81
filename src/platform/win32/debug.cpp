#include "platform/win32/system.h"

#include "platform/debug.h"

namespace platform {

void DebugOutput(const char* text) { ::OutputDebugStringA(text); }

// Without a debugger the break would end the process.
void DebugBreak() {
    if (::IsDebuggerPresent()) ::DebugBreak();
}

}  // namespace platform
