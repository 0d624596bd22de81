// The workers that the ANSI and the UTF-16 bounded string functions share. Each answers whether
// it succeeded and leaves the reporting to its caller.
#pragma once

#include <cstddef>

#include "foundation/text/safe_string.h"

namespace safestring {

// The longest text a copy may take: a capacity at the limit holds it and its terminator.
inline constexpr std::size_t kMaxCount = kSafeStringMaxChars - 1;

inline bool IsValidCapacity(std::size_t capacity) {
    return capacity != 0 && capacity <= kSafeStringMaxChars;
}

// Copies at most count characters; text that does not fit is cut to capacity - 1.
template <typename Char>
bool CopyChars(Char* destination, std::size_t capacity, const Char* source, std::size_t count) {
    std::size_t copied = 0;
    while (copied < capacity && copied < count && source[copied] != Char{}) {
        destination[copied] = source[copied];
        ++copied;
    }
    if (copied == capacity) {
        destination[capacity - 1] = Char{};
        return false;
    }
    destination[copied] = Char{};
    return true;
}

template <typename Char>
bool Copy(Char* destination, std::size_t capacity, const Char* source, std::size_t count) {
    if (!destination || !IsValidCapacity(capacity)) return false;
    if (!source || count > kMaxCount) {
        destination[0] = Char{};
        return false;
    }
    return CopyChars(destination, capacity, source, count);
}

// The length when a terminator lies within capacity.
template <typename Char>
bool Length(const Char* text, std::size_t capacity, std::size_t* lengthOut) {
    *lengthOut = 0;
    if (!text || capacity > kSafeStringMaxChars) return false;
    for (std::size_t length = 0; length < capacity; ++length) {
        if (text[length] == Char{}) {
            *lengthOut = length;
            return true;
        }
    }
    return false;
}

template <typename Char>
bool Append(Char* destination, std::size_t capacity, const Char* source) {
    if (!destination || !source || !IsValidCapacity(capacity)) return false;
    std::size_t length = 0;
    if (!Length(destination, capacity, &length)) return false;
    return CopyChars(destination + length, capacity - length, source, kMaxCount);
}

}  // namespace safestring
