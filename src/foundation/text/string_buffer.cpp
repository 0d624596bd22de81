/*
 * Keeps a char array and hands its pointer and capacity to the bounded string functions, answering
 * 0 itself, without a report, when the array or an argument is missing.
 */
#include "foundation/text/string_buffer.h"

#include <cstdarg>
#include <cstring>

#include "foundation/text/safe_string.h"

CStringBuffer::CStringBuffer(std::size_t capacity)
    : data_(capacity != 0 ? std::make_unique<char[]>(capacity) : nullptr), capacity_(capacity) {}

int CStringBuffer::Copy(const char* text) {
    if (!data_ || !text) return 0;
    // The text must not lie in this array, since clearing would erase it before the copy.
    std::memset(data_.get(), 0, capacity_);
    return SafeCopy(data_.get(), capacity_, text);
}

int CStringBuffer::Append(const char* text) {
    if (!data_ || !text) return 0;
    return SafeAppend(data_.get(), capacity_, text);
}

int CStringBuffer::Print(const char* format, ...) {
    if (!data_ || !format) return 0;
    std::memset(data_.get(), 0, capacity_);
    va_list arguments;
    va_start(arguments, format);
    const int result = SafeFormatV(data_.get(), capacity_, format, arguments);
    va_end(arguments);
    return result;
}

std::size_t CStringBuffer::Length() const {
    if (!data_) return 0;
    return SafeLength(data_.get(), capacity_);
}
