/*
 * Gives char text its bounded functions by joining the shared workers and the C runtime's print to
 * one way of reporting. Copies and appends go straight to the workers, while both print forms meet
 * in Format. Each of these answers true or false, and Reported turns that into 1, or into a report
 * and 0. SafeLength reports by itself, because its answer is a length.
 */
#include "foundation/text/safe_string.h"

#include <cstdio>

#include "foundation/core/internal_error.h"
#include "foundation/text/safe_string_workers.h"

namespace {

int Reported(bool succeeded) {
    if (succeeded) return 1;
    ReportInternalError();
    return 0;
}

bool Format(char* destination, std::size_t capacity, const char* format, va_list arguments) {
    if (!destination || !safestring::IsValidCapacity(capacity)) return false;
    // Emptied before the format is checked, so that a null format still leaves a terminated text.
    destination[0] = '\0';
    if (!format) return false;
    const int written = std::vsnprintf(destination, capacity, format, arguments);
    if (written < 0) {
        // A format error, or a runtime whose print answers -1 for text that does not fit;
        // what was written stays, cut to capacity - 1.
        destination[capacity - 1] = '\0';
        return false;
    }
    // The print answers the length of the whole text without its terminator. With a capacity of 4,
    // "abc" gives 3 and fits; "abcd" gives 4 and was cut to "abc".
    return static_cast<std::size_t>(written) < capacity;
}

}  // namespace

int SafeCopy(char* destination, std::size_t capacity, const char* source) {
    return Reported(safestring::Copy(destination, capacity, source, safestring::kMaxCount));
}

int SafeAppend(char* destination, std::size_t capacity, const char* source) {
    return Reported(safestring::Append(destination, capacity, source));
}

int SafeCopyN(char* destination, std::size_t capacity, const char* source, std::size_t count) {
    return Reported(safestring::Copy(destination, capacity, source, count));
}

int SafeFormat(char* destination, std::size_t capacity, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const bool succeeded = Format(destination, capacity, format, arguments);
    va_end(arguments);
    return Reported(succeeded);
}

int SafeFormatV(char* destination, std::size_t capacity, const char* format, va_list arguments) {
    return Reported(Format(destination, capacity, format, arguments));
}

std::size_t SafeLength(const char* text, std::size_t capacity) {
    std::size_t length = 0;
    if (!safestring::Length(text, capacity, &length)) ReportInternalError();
    return length;
}
