/*
 * Checks the UTF-16 forms of the bounded string functions. Integer formats are compared with what
 * std::snprintf prints for the same format and value, and text formats with literals, because
 * their arguments are UTF-16 here.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/text/safe_string.h"

namespace {

// Turns each char into one UTF-16 unit by itself, which is right for ASCII, all that the formats
// and printed numbers contain.
std::u16string Widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

TEST(SafeStringW, CopyAppendLengthAndCopyNKeepTheAnsiContract) {
    char16_t out[4] = {u'#', u'#', u'#', u'#'};
    EXPECT_EQ(SafeCopyW(out, 4, u"abcd"), 0);
    EXPECT_EQ(std::u16string(out), u"abc");
    EXPECT_EQ(SafeAppendW(out, 4, u"d"), 0);
    EXPECT_EQ(std::u16string(out), u"abc");
    // Leaves "x", so that the append below has room again.
    EXPECT_EQ(SafeCopyNW(out, 4, u"xyz", 1), 1);
    EXPECT_EQ(SafeAppendW(out, 4, u"y"), 1);
    EXPECT_EQ(std::u16string(out), u"xy");
    EXPECT_EQ(SafeLengthW(out, 4), 2u);
    EXPECT_EQ(SafeLengthW(u"abcd", 4), 0u);
}

TEST(SafeFormatW, IntegerConversionsMatchTheNarrowPrint) {
    struct Row {
        const char* format;
        long long value;
    };
    const Row rows[] = {
        {"%d", -42},   {"%5d", 42},    {"%-5d|", 42},
        {"%05d", -42}, {"%+d", 7},     {"% d", 7},
        {"%.3d", 7},   {"%8.3d", -7},  {"%x", 255},
        {"%X", 255},   {"%#x", 255},   {"%#o", 8},
        {"%o", 0},     {"%.0d|", 0},   {"%u", 4000000000},
        {"%hhd", 300}, {"%hd", 70000}, {"%lld", -9000000000LL},
    };
    for (const Row& row : rows) {
        char narrow[64];
        std::u16string format = Widen(row.format);
        char16_t wide[64];
        // The argument's type has to match the format in a variadic call: long long for "ll", int
        // for the rest.
        if (std::string(row.format).find("ll") != std::string::npos) {
            std::snprintf(narrow, sizeof narrow, row.format, row.value);
            EXPECT_EQ(SafeFormatW(wide, 64, format.c_str(), row.value), 1) << row.format;
        } else {
            // 4000000000 becomes -294967296 as an int, and "%u" prints the same bits as 4000000000
            // again.
            std::snprintf(narrow, sizeof narrow, row.format, static_cast<int>(row.value));
            EXPECT_EQ(SafeFormatW(wide, 64, format.c_str(), static_cast<int>(row.value)), 1)
                << row.format;
        }
        EXPECT_EQ(std::u16string(wide), Widen(narrow)) << row.format;
    }
}

TEST(SafeFormatW, TextConversionsTakeUtf16AndFailuresCutOrEmpty) {
    char16_t out[32];
    // "%*d" takes two arguments, the width 3 and then the value 1.
    EXPECT_EQ(SafeFormatW(out, 32, u"[%5s|%-3c|%.2s|%*d|%%]", u"ab", u'z', u"abc", 3, 1), 1);
    EXPECT_EQ(std::u16string(out), u"[   ab|z  |ab|  1|%]");

    EXPECT_EQ(SafeFormatW(out, 4, u"%s", u"abcdef"), 0);
    EXPECT_EQ(std::u16string(out), u"abc");
    // A conversion that is not supported empties the output instead of leaving the part before it.
    EXPECT_EQ(SafeFormatW(out, 32, u"%f", 1.0), 0);
    EXPECT_EQ(std::u16string(out), u"");
    EXPECT_EQ(SafeFormatW(out, 32, u"%", 1), 0);
    // The width is the largest int; the output is still cut to three spaces and a terminator.
    EXPECT_EQ(SafeFormatW(out, 4, u"%2147483647d", 1), 0);
    EXPECT_EQ(std::u16string(out), u"   ");
}

}  // namespace
