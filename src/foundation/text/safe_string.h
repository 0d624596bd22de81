// Bounded string functions: they write into fixed-size character arrays and fail instead of
// overrunning. Capacities count characters, terminator included, and may not exceed
// kSafeStringMaxChars.
//
// Each answers 1 on success. On failure it calls ReportInternalError and answers 0, leaving the
// destination as follows:
// - text that does not fit is cut to capacity - 1 characters and a terminator;
// - a capacity of 0 or above the limit, or a null destination, leaves it untouched;
// - an append to a destination without a terminator within its capacity changes nothing;
// - any other failure of a copy or a print (a null source or format, a count above the limit,
//   a format error) leaves it empty.
// Callers that go on after a 0 work with the shortened text.
#pragma once

#include <cstdarg>
#include <cstddef>

#include "foundation/core/printf_like.h"

inline constexpr std::size_t kSafeStringMaxChars = 2147483647;

int SafeCopy(char* destination, std::size_t capacity, const char* source);
int SafeAppend(char* destination, std::size_t capacity, const char* source);
// Copies at most count characters of source, stopping earlier at its terminator.
int SafeCopyN(char* destination, std::size_t capacity, const char* source, std::size_t count);
int SafeFormat(char* destination, std::size_t capacity, const char* format, ...)
    MV_PRINTF_LIKE(3, 4);
int SafeFormatV(char* destination, std::size_t capacity, const char* format, va_list arguments)
    MV_PRINTF_LIKE(3, 0);
// The length of text; 0 (and a report) for a null text or one without a terminator within
// capacity.
std::size_t SafeLength(const char* text, std::size_t capacity);

// The same for UTF-16 text. The formatted print takes the conversions d, i, u, o, x, X, c, s
// and %% with flags, width, precision and the sizes h, hh, l, ll and z; %s and %c take UTF-16
// text and characters. Any other conversion is a format error.
int SafeCopyW(char16_t* destination, std::size_t capacity, const char16_t* source);
int SafeAppendW(char16_t* destination, std::size_t capacity, const char16_t* source);
int SafeCopyNW(char16_t* destination, std::size_t capacity, const char16_t* source,
               std::size_t count);
int SafeFormatW(char16_t* destination, std::size_t capacity, const char16_t* format, ...);
int SafeFormatVW(char16_t* destination, std::size_t capacity, const char16_t* format,
                 va_list arguments);
std::size_t SafeLengthW(const char16_t* text, std::size_t capacity);
