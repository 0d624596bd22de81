// Text in the system's ANSI code page (CP_ACP) and UTF-16.
#include "platform/win32/system.h"

#include "platform/text.h"

namespace platform {

bool IsDoubleByteLead(std::uint8_t byte) { return ::IsDBCSLeadByte(byte) != FALSE; }

const char* NextChar(const char* text) { return ::CharNextA(text); }

const char* PreviousChar(const char* start, const char* position) {
    return ::CharPrevA(start, position);
}

int AnsiToWide(const char* text, char16_t* out, int capacity) {
    return ::MultiByteToWideChar(CP_ACP, 0, text, -1, win32::Wide(out), capacity);
}

int WideToAnsi(const char16_t* text, char* out, int capacity) {
    return ::WideCharToMultiByte(CP_ACP, 0, win32::Wide(text), -1, out, capacity, nullptr, nullptr);
}

int CompareText(const char* a, const char* b) { return ::lstrcmpA(a, b); }

}  // namespace platform
