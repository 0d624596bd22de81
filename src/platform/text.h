// Text in the system's code pages: double-byte lead bytes, ANSI and UTF-16 conversion, and the
// system's own comparison.
#pragma once

#include <cstdint>

namespace platform {

// Whether byte is a lead byte of the system's double-byte ANSI code page.
bool IsDoubleByteLead(std::uint8_t byte);

// The next and the previous character of ANSI text, keeping double-byte pairs together.
// Next stops at the terminator; Previous stops at start.
const char* NextChar(const char* text);
const char* PreviousChar(const char* start, const char* position);

// Converts NUL-terminated ANSI text, terminator included, to UTF-16. With capacity 0 the
// answer is the number of UTF-16 characters needed; otherwise the number written, or 0 when
// they do not fit or the text cannot be converted.
int AnsiToWide(const char* text, char16_t* out, int capacity);

// Converts NUL-terminated UTF-16 text, terminator included, to ANSI. With capacity 0 the answer
// is the number of bytes needed; otherwise the number written, or 0 on failure.
int WideToAnsi(const char16_t* text, char* out, int capacity);

// The system's comparison of two ANSI texts with regard to case: negative, 0 or positive.
int CompareText(const char* a, const char* b);

}  // namespace platform
