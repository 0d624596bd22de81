// The debugger: text for its output window, and a break into it.
#pragma once

namespace platform {

void DebugOutput(const char* text);

// Breaks into the debugger when one is attached; does nothing otherwise.
void DebugBreak();

}  // namespace platform
