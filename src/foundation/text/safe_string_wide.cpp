// The UTF-16 forms of the bounded string functions. The formatted print is the library's own,
// because the C runtime has no print for UTF-16 text on every platform.

#include <cstdint>
#include <cstring>

#include "foundation/core/internal_error.h"
#include "foundation/text/safe_string.h"
#include "foundation/text/safe_string_workers.h"

namespace {

// Called once per public call, after the worker has finished, so that one failure makes one
// report.
int Reported(bool succeeded) {
    if (succeeded) return 1;
    ReportInternalError();
    return 0;
}

// Writes at most capacity - 1 characters and remembers whether more were offered.
class WideSink {
  public:
    WideSink(char16_t* destination, std::size_t capacity)
        : destination_(destination), capacity_(capacity) {}

    void Put(char16_t c) {
        // The last place is kept for the terminator: a capacity of 4 takes three characters, and
        // the fourth sets overflowed_. Once full, the sink stays full, so the result is a plain
        // prefix of the whole text.
        if (length_ + 1 < capacity_) {
            destination_[length_++] = c;
        } else {
            overflowed_ = true;
        }
    }
    void PutAscii(const char* text, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            Put(static_cast<char16_t>(text[i]));
        }
    }
    void Repeat(char16_t c, std::uint64_t count) {
        // Stops at the first character that does not fit. Without this, a width of 2000000000
        // would keep the loop running long after a small array was full.
        for (std::uint64_t i = 0; i < count && !overflowed_; ++i) {
            Put(c);
        }
    }
    // In range for any capacity of at least 1, because Put keeps length_ at capacity_ - 1 or
    // below. Nothing terminates the text before this call.
    void Terminate() { destination_[length_] = u'\0'; }
    bool Overflowed() const { return overflowed_; }

  private:
    char16_t* destination_;
    std::size_t capacity_;
    std::size_t length_ = 0;
    bool overflowed_ = false;
};

enum class ArgumentSize { kDefault, kChar, kShort, kLong, kLongLong, kSize };

struct Conversion {
    bool leftAlign = false;
    bool zeroPad = false;
    bool plusSign = false;
    bool spaceSign = false;
    bool alternate = false;
    // Wider than int, so that the most negative int given for a * width can be negated, and so
    // that ReadNumber can pass its limit without overflow.
    std::int64_t width = 0;
    std::int64_t precision = -1;  // none
    ArgumentSize size = ArgumentSize::kDefault;
};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Digits up to a limit that no real width or precision reaches; a larger one is a format error.
bool ReadNumber(const char16_t*& format, std::int64_t* out) {
    std::int64_t value = 0;
    // Without digits the value is 0 and the read succeeds: "%d" gets width 0, and "%.d" gets
    // precision 0. The terminator is no digit, so the loop ends there too.
    while (IsDigit(*format)) {
        value = value * 10 + (*format++ - u'0');
        // Checked after each digit, which keeps value small enough for the next multiplication by
        // 10. On failure out keeps its old value.
        if (value > static_cast<std::int64_t>(kSafeStringMaxChars)) return false;
    }
    *out = value;
    return true;
}

// Takes exactly one argument from the list, with the type that the size names; a wrong type would
// put the later arguments out of step. The sign is split off so that PutNumber works on magnitudes
// alone.
std::uint64_t SignedArgument(ArgumentSize size, va_list& arguments, bool* negative) {
    std::int64_t value = 0;
    switch (size) {
        case ArgumentSize::kChar:
            // NOLINTNEXTLINE(bugprone-signed-char-misuse): "hh" takes the value as signed.
            value = static_cast<signed char>(va_arg(arguments, int));
            break;
        case ArgumentSize::kShort:
            // A short reaches a variadic function promoted to int, so it must be read as int and
            // then narrowed: 65537 under "%hd" prints 1.
            value = static_cast<short>(va_arg(arguments, int));
            break;
        case ArgumentSize::kDefault:
            value = va_arg(arguments, int);
            break;
        case ArgumentSize::kLong:
            value = va_arg(arguments, long);
            break;
        case ArgumentSize::kLongLong:
            value = va_arg(arguments, long long);
            break;
        case ArgumentSize::kSize:
            value = va_arg(arguments, std::ptrdiff_t);
            break;
    }
    *negative = value < 0;
    // The magnitude, also of the most negative value.
    return *negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// The unsigned counterpart of SignedArgument, with the same promotion rule: "%hhu" reads a whole
// unsigned and keeps its low byte, so 300 prints 44.
std::uint64_t UnsignedArgument(ArgumentSize size, va_list& arguments) {
    switch (size) {
        case ArgumentSize::kChar:
            return static_cast<unsigned char>(va_arg(arguments, unsigned));
        case ArgumentSize::kShort:
            return static_cast<unsigned short>(va_arg(arguments, unsigned));
        case ArgumentSize::kDefault:
            return va_arg(arguments, unsigned);
        case ArgumentSize::kLong:
            return va_arg(arguments, unsigned long);
        case ArgumentSize::kLongLong:
            return va_arg(arguments, unsigned long long);
        case ArgumentSize::kSize:
            return va_arg(arguments, std::size_t);
    }
    return 0;
}

// Lays a number out as spaces, prefix, zeros, digits, with the spaces last when left-aligned. All
// lengths are settled before the first Put, because the sink cannot go back.
void PutNumber(WideSink& sink, const Conversion& field, std::uint64_t magnitude, bool negative,
               bool isSigned, char conversion) {
    const unsigned base = conversion == 'o'                          ? 8
                          : (conversion == 'x' || conversion == 'X') ? 16
                                                                     : 10;
    const char* digitSet = conversion == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    // Base 8 needs the most digits: 22 for a 64-bit value. Zeros from precision or width are
    // counted apart and never stored here, so they cannot overrun the array.
    char digits[24];
    std::size_t count = 0;
    // Precision 0 prints no digits for 0.
    if (magnitude != 0 || field.precision != 0) {
        do {
            // Digits come out lowest first, so digits[count - 1] is the leading one and the output
            // loop runs backwards.
            digits[count++] = digitSet[magnitude % base];
            magnitude /= base;
        } while (magnitude != 0);
    }
    // Two places are enough: a sign needs isSigned, which goes with base 10, and "0x" needs base
    // 16, so the two never meet.
    char prefix[2];
    std::size_t prefixLength = 0;
    if (isSigned && negative) {
        prefix[prefixLength++] = '-';
    } else if (isSigned && field.plusSign) {
        prefix[prefixLength++] = '+';
    } else if (isSigned && field.spaceSign) {
        prefix[prefixLength++] = ' ';
    }
    // Precision is a minimum number of digits: 7 under "%.3d" has one digit and gets two zeros,
    // "007". The comparison comes first because the subtraction is unsigned and would wrap.
    std::uint64_t zeros =
        field.precision > static_cast<std::int64_t>(count) ? field.precision - count : 0;
    // The # flag makes an octal number start with 0, but adds none if one is there already: 8
    // prints as "010" under both "%#o" and "%#.3o". Zero under "%#.0o" has no digits and still
    // prints "0".
    if (field.alternate && base == 8 && zeros == 0 && (count == 0 || digits[count - 1] != '0')) {
        zeros = 1;
    }
    // Zero gets no "0x". The letter follows the conversion, so 'X' gives "0X".
    if (field.alternate && base == 16 && count != 0 && !(count == 1 && digits[0] == '0')) {
        prefix[prefixLength++] = '0';
        prefix[prefixLength++] = conversion;
    }
    const std::uint64_t body = prefixLength + zeros + count;
    std::uint64_t padding = field.width > static_cast<std::int64_t>(body) ? field.width - body : 0;
    // Zero padding goes between prefix and digits, so it becomes extra zeros: 26 under "%#06x" has
    // a body of 4 and a padding of 2, giving "0x001a". Left alignment or a given precision turns
    // the flag off, and spaces are used.
    if (!field.leftAlign && field.zeroPad && field.precision < 0) {
        zeros += padding;
        padding = 0;
    }
    if (!field.leftAlign) sink.Repeat(u' ', padding);
    sink.PutAscii(prefix, prefixLength);
    sink.Repeat(u'0', zeros);
    while (count != 0) {
        sink.Put(static_cast<char16_t>(digits[--count]));
    }
    if (field.leftAlign) sink.Repeat(u' ', padding);
}

// The length is the caller's, already cut to the precision. The 0 flag has no effect here: text is
// padded with spaces.
void PutText(WideSink& sink, const Conversion& field, const char16_t* text, std::uint64_t length) {
    const std::uint64_t padding =
        field.width > static_cast<std::int64_t>(length) ? field.width - length : 0;
    if (!field.leftAlign) sink.Repeat(u' ', padding);
    for (std::uint64_t i = 0; i < length; ++i) {
        sink.Put(text[i]);
    }
    if (field.leftAlign) sink.Repeat(u' ', padding);
}

// False for a format error.
bool FormatInto(WideSink& sink, const char16_t* format, va_list& arguments) {
    // Text ahead of a bad conversion has reached the sink by the time the error is found;
    // FormatWide empties the destination afterwards.
    while (*format) {
        if (*format != u'%') {
            sink.Put(*format++);
            continue;
        }
        ++format;
        if (*format == u'%') {
            sink.Put(u'%');
            ++format;
            continue;
        }
        Conversion field;
        // Flags may come in any order and repeat. A leading 0 is taken here and not as part of the
        // width, so "%08d" gives zeroPad and a width of 8.
        for (;; ++format) {
            if (*format == u'-') {
                field.leftAlign = true;
            } else if (*format == u'0') {
                field.zeroPad = true;
            } else if (*format == u'+') {
                field.plusSign = true;
            } else if (*format == u' ') {
                field.spaceSign = true;
            } else if (*format == u'#') {
                field.alternate = true;
            } else {
                break;
            }
        }
        // A * takes its int from the list before the precision and the value do, so the order of
        // these steps is the order of the caller's arguments.
        if (*format == u'*') {
            ++format;
            field.width = va_arg(arguments, int);
            // A negative width means left alignment: -5 acts as the - flag with width 5.
            if (field.width < 0) {
                field.leftAlign = true;
                field.width = -field.width;
            }
        } else if (!ReadNumber(format, &field.width)) {
            return false;
        }
        if (*format == u'.') {
            ++format;
            if (*format == u'*') {
                ++format;
                const int precision = va_arg(arguments, int);
                // A negative precision counts as none given, which also lets the 0 flag work
                // again.
                field.precision = precision < 0 ? -1 : precision;
            } else if (!ReadNumber(format, &field.precision)) {
                return false;
            }
        }
        // The size matters to the number conversions alone; %c and %s accept one and ignore it.
        if (*format == u'h') {
            ++format;
            field.size = ArgumentSize::kShort;
            if (*format == u'h') {
                ++format;
                field.size = ArgumentSize::kChar;
            }
        } else if (*format == u'l') {
            ++format;
            field.size = ArgumentSize::kLong;
            if (*format == u'l') {
                ++format;
                field.size = ArgumentSize::kLongLong;
            }
        } else if (*format == u'z') {
            ++format;
            field.size = ArgumentSize::kSize;
        }
        const char16_t conversion = *format;
        // A format that ends inside a conversion, such as "50%", is an error. The test must come
        // before the step forward, which would otherwise pass the terminator.
        if (conversion == u'\0') return false;
        ++format;
        bool negative = false;
        switch (conversion) {
            case u'd':
            case u'i': {
                const std::uint64_t magnitude = SignedArgument(field.size, arguments, &negative);
                PutNumber(sink, field, magnitude, negative, true, 'd');
                break;
            }
            case u'u':
            case u'o':
            case u'x':
            case u'X':
                PutNumber(sink, field, UnsignedArgument(field.size, arguments), false, false,
                          static_cast<char>(conversion));
                break;
            case u'c': {
                // A char16_t is promoted to int in a variadic call, so it is read as int.
                const char16_t c = static_cast<char16_t>(va_arg(arguments, int));
                PutText(sink, field, &c, 1);
                break;
            }
            case u's': {
                const char16_t* text = va_arg(arguments, const char16_t*);
                if (!text) text = u"(null)";
                std::uint64_t length = 0;
                while (
                    text[length] != u'\0' &&
                    (field.precision < 0 || length < static_cast<std::uint64_t>(field.precision))) {
                    ++length;
                }
                PutText(sink, field, text, length);
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

bool FormatWide(char16_t* destination, std::size_t capacity, const char16_t* format,
                va_list arguments) {
    if (!destination || !safestring::IsValidCapacity(capacity)) return false;
    // Gives a null format an empty result; the sink then writes over this terminator from the
    // start.
    destination[0] = u'\0';
    if (!format) return false;
    WideSink sink(destination, capacity);
    va_list copy;
    // Where va_list is an array type, the parameter is really a pointer and cannot bind to the
    // va_list& that FormatInto takes. The copy is a true va_list, and the reference lets the
    // helpers advance one shared position.
    va_copy(copy, arguments);
    const bool formatted = FormatInto(sink, format, copy);
    va_end(copy);
    if (!formatted) {
        destination[0] = u'\0';
        return false;
    }
    // Cut text is terminated as well, so a failure through overflow still leaves the beginning
    // readable.
    sink.Terminate();
    return !sink.Overflowed();
}

}  // namespace

// kMaxCount sets no limit of the caller's own; the capacity does the cutting.
int SafeCopyW(char16_t* destination, std::size_t capacity, const char16_t* source) {
    return Reported(safestring::Copy(destination, capacity, source, safestring::kMaxCount));
}

int SafeAppendW(char16_t* destination, std::size_t capacity, const char16_t* source) {
    return Reported(safestring::Append(destination, capacity, source));
}

int SafeCopyNW(char16_t* destination, std::size_t capacity, const char16_t* source,
               std::size_t count) {
    return Reported(safestring::Copy(destination, capacity, source, count));
}

int SafeFormatW(char16_t* destination, std::size_t capacity, const char16_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const bool succeeded = FormatWide(destination, capacity, format, arguments);
    // Ends the list before reporting, so va_end is reached on success and failure alike.
    va_end(arguments);
    return Reported(succeeded);
}

int SafeFormatVW(char16_t* destination, std::size_t capacity, const char16_t* format,
                 va_list arguments) {
    return Reported(FormatWide(destination, capacity, format, arguments));
}

std::size_t SafeLengthW(const char16_t* text, std::size_t capacity) {
    // Length sets this to 0 before its checks, so a failure answers 0. An empty text answers 0
    // too, but without a report.
    std::size_t length = 0;
    if (!safestring::Length(text, capacity, &length)) ReportInternalError();
    return length;
}
