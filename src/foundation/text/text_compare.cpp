#include "foundation/text/text_compare.h"

#include <cstdint>
#include <limits>

#include "foundation/text/char_tests.h"

namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

unsigned FoldByte(char c) {
    const unsigned byte = static_cast<std::uint8_t>(c);
    return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
}

// Compares the characters at a and b (both not at the end) and steps past them: a double-byte
// character by its two bytes, a single byte without regard to ASCII case.
int CompareCharAndStep(const char*& a, const char*& b) {
    const int width = IsLeadByte(a) ? 2 : 1;
    for (int i = 0; i < width; ++i) {
        const int difference =
            width == 2 ? static_cast<std::uint8_t>(a[i]) - static_cast<std::uint8_t>(b[i])
                       : static_cast<int>(FoldByte(a[i])) - static_cast<int>(FoldByte(b[i]));
        if (difference != 0) return Sign(difference);
    }
    a += width;
    b += width;
    return 0;
}

// Compares up to the first digit of each text (or its end), and leaves both there.
int ComparePrefix(const char*& a, const char*& b) {
    for (;;) {
        const bool aEnds = *a == '\0' || IsDigitChar(a);
        const bool bEnds = *b == '\0' || IsDigitChar(b);
        if (aEnds || bEnds) return static_cast<int>(!aEnds) - static_cast<int>(!bEnds);
        const int result = CompareCharAndStep(a, b);
        if (result != 0) return result;
    }
}

// The next number of a version text, skipping what separates it; 0 at the end. Saturates.
std::uint64_t NextNumber(const char*& text) {
    while (*text != '\0' && !IsDigitChar(text)) {
        text = NextTextChar(text);
    }
    std::uint64_t value = 0;
    constexpr std::uint64_t kLimit = std::numeric_limits<std::uint64_t>::max() / 10 - 9;
    for (; IsDigitChar(text); ++text) {
        if (value < kLimit) value = value * 10 + static_cast<std::uint64_t>(*text - '0');
    }
    return value;
}

}  // namespace

int CompareTextNoCase(const char* a, const char* b) {
    if (!a || !b) return static_cast<int>(a != nullptr) - static_cast<int>(b != nullptr);
    for (;;) {
        if (*a == '\0' || *b == '\0') {
            return Sign(static_cast<int>(static_cast<std::uint8_t>(*a)) -
                        static_cast<std::uint8_t>(*b));
        }
        const int result = CompareCharAndStep(a, b);
        if (result != 0) return result;
    }
}

int CompareVersionText(const char* a, const char* b, int* equalOut) {
    if (equalOut) *equalOut = 0;
    if (!a || !b) return static_cast<int>(a != nullptr) - static_cast<int>(b != nullptr);
    int result = ComparePrefix(a, b);
    while (result == 0 && (*a != '\0' || *b != '\0')) {
        const std::uint64_t numberA = NextNumber(a);
        const std::uint64_t numberB = NextNumber(b);
        result = (numberA > numberB) - (numberA < numberB);
    }
    if (equalOut) *equalOut = result == 0 ? 1 : 0;
    return result;
}
