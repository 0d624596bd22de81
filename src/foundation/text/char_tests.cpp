/*
 * Classifies and steps through text in which a character may take one or two bytes. Walks go
 * forward from a character's start and use the lead-byte test to step over whole pairs.
 */
#include "foundation/text/char_tests.h"

#include <cstdint>

#include "platform/text.h"

namespace {

// Plain char may be signed; the cast keeps bytes from 0x80 up from turning into huge unsigned
// values.
unsigned ByteAt(const char* p) { return static_cast<std::uint8_t>(*p); }

}  // namespace

bool IsLeadByte(const char* p) {
    return p && p[0] != '\0' && p[1] != '\0' &&
           platform::IsDoubleByteLead(static_cast<std::uint8_t>(p[0]));
}

bool IsSpaceChar(const char* p) {
    if (!p) return false;
    switch (ByteAt(p)) {
        case ' ':
        case '\t':
        case '\n':
        case '\v':
        case '\f':
        case '\r':
            return true;
        default:
            return false;
    }
}

bool IsDigitChar(const char* p) { return p && ByteAt(p) >= '0' && ByteAt(p) <= '9'; }

const char* SkipBlanks(const char* p) {
    // A lead byte is never white space, so the loop stops at the first one.
    while (IsSpaceChar(p)) {
        ++p;
    }
    return p;
}

bool IsEmptyString(const char* text) { return text && text[0] == '\0'; }

bool IsEmptyStringW(const char16_t* text) { return text && text[0] == u'\0'; }

const char* NextTextChar(const char* p) {
    if (!p || *p == '\0') return p;
    return p + (IsLeadByte(p) ? 2 : 1);
}

const char* LastTextChar(const char* text) {
    const char* last = nullptr;
    // Walked from the start, because a byte seen alone, going backwards, may be a trail byte.
    for (const char* p = text; p && *p != '\0'; p = NextTextChar(p)) {
        last = p;
    }
    return last;
}

void ReplaceBackslashes(char* text) {
    // In Shift-JIS a trail byte can be 0x5C, the code of '\'; stepping over pairs leaves it alone.
    for (char* p = text; p && *p != '\0'; p += IsLeadByte(p) ? 2 : 1) {
        if (*p == '\\') *p = ',';
    }
}
