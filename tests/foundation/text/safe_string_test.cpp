// The bounded string functions keep the safe-string conventions: cut to capacity - 1 with a
// terminator, leave a destination of capacity 0 untouched, never extend an unterminated one.

#include "foundation/text/safe_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// An array filled with '#', so that what a call wrote and what it left can be told apart.
template <std::size_t N>
struct Array {
    // Writes no terminator, so an Array made without text doubles as an unterminated string.
    Array() { std::memset(bytes, '#', N); }
    // Fills first and then copies the text with its terminator: Array<4>("ab") holds "ab\0#". The
    // length is not checked, so the text may have at most N - 1 characters.
    explicit Array(const char* text) : Array() { std::memcpy(bytes, text, std::strlen(text) + 1); }
    // Takes all N bytes, zeros included. An expected value with a zero in it needs its length
    // spelled out for the same reason, since a plain literal would end at the first zero.
    std::string Contents() const { return std::string(bytes, N); }
    char bytes[N];
};

TEST(SafeCopy, CopiesOrCutsToCapacityMinusOne) {
    const std::string longText(300, 'x');
    Array<260> path;
    EXPECT_EQ(SafeCopy(path.bytes, sizeof path.bytes, longText.c_str()), 0);
    EXPECT_EQ(std::string(path.bytes), std::string(259, 'x'));

    Array<4> small;
    // The result is 1 only if the whole text arrived. "abc" and its terminator fill the 4 bytes
    // exactly, while "abcd" below loses its last character and gives 0 with the same contents.
    EXPECT_EQ(SafeCopy(small.bytes, 4, "abc"), 1);
    EXPECT_EQ(small.Contents(), std::string("abc\0", 4));
    EXPECT_EQ(SafeCopy(small.bytes, 4, "abcd"), 0);
    EXPECT_EQ(small.Contents(), std::string("abc\0", 4));
    EXPECT_EQ(SafeCopy(small.bytes, 4, ""), 1);
    EXPECT_EQ(small.bytes[0], '\0');
}

TEST(SafeCopy, InvalidArgumentsLeaveTheDestinationAsStated) {
    Array<4> untouched;
    EXPECT_EQ(SafeCopy(untouched.bytes, 0, "a"), 0);
    // A capacity above the limit is refused like 0, before any byte is written.
    EXPECT_EQ(SafeCopy(untouched.bytes, kSafeStringMaxChars + 1, "a"), 0);
    EXPECT_EQ(untouched.Contents(), "####");
    EXPECT_EQ(SafeCopy(nullptr, 4, "a"), 0);

    Array<4> emptied;
    // A null source still ends the destination at its first byte; the bytes after it keep their
    // '#'.
    EXPECT_EQ(SafeCopy(emptied.bytes, 4, nullptr), 0);
    EXPECT_EQ(emptied.Contents(), std::string("\0###", 4));
}

TEST(SafeAppend, AppendsCutsOrChangesNothing) {
    Array<4> text("ab");
    EXPECT_EQ(SafeAppend(text.bytes, 4, "c"), 1);
    EXPECT_EQ(text.Contents(), std::string("abc\0", 4));

    // Full already: nothing changes.
    EXPECT_EQ(SafeAppend(text.bytes, 4, "d"), 0);
    EXPECT_EQ(text.Contents(), std::string("abc\0", 4));
    // Appending nothing to a full text counts as success, because nothing was cut.
    EXPECT_EQ(SafeAppend(text.bytes, 4, ""), 1);

    Array<4> cut("a");
    // One character and the terminator leave room for two more, so "bc" goes in and "def" is lost.
    EXPECT_EQ(SafeAppend(cut.bytes, 4, "bcdef"), 0);
    EXPECT_EQ(cut.Contents(), std::string("abc\0", 4));

    Array<4> unterminated;
    // With no terminator in the 4 bytes there is no end to append at.
    EXPECT_EQ(SafeAppend(unterminated.bytes, 4, "x"), 0);
    EXPECT_EQ(unterminated.Contents(), "####");
    EXPECT_EQ(SafeAppend(unterminated.bytes, 0, "x"), 0);
    EXPECT_EQ(unterminated.Contents(), "####");
}

TEST(SafeCopyN, StopsAtTheCountWithoutReadingFurther) {
    // No terminator within the source's 6 bytes: only count bytes may be read.
    const char source[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
    Array<8> out;
    EXPECT_EQ(SafeCopyN(out.bytes, 8, source, 6), 1);
    EXPECT_EQ(std::string(out.bytes), "abcdef");
    EXPECT_EQ(SafeCopyN(out.bytes, 8, source, 2), 1);
    EXPECT_EQ(std::string(out.bytes), "ab");
    // Here the terminator comes before the count does: only "xy" is copied, although 5 characters
    // were allowed.
    EXPECT_EQ(SafeCopyN(out.bytes, 8, "xy", 5), 1);
    EXPECT_EQ(std::string(out.bytes), "xy");

    // The count fills the whole capacity: no room for the terminator.
    Array<6> exact;
    // Six characters would need 7 bytes with the terminator, so the sixth is dropped.
    EXPECT_EQ(SafeCopyN(exact.bytes, 6, source, 6), 0);
    EXPECT_EQ(exact.Contents(), std::string("abcde\0", 6));

    // Such a count is refused and the destination emptied, not left at "xy". The source has no
    // terminator, so reading on towards the count would leave the array.
    EXPECT_EQ(SafeCopyN(out.bytes, 8, source, kSafeStringMaxChars), 0);
    EXPECT_EQ(out.bytes[0], '\0');
}

TEST(SafeFormat, PrintsOrCuts) {
    Array<8> out;
    EXPECT_EQ(SafeFormat(out.bytes, 8, "%d-%s", 42, "ab"), 1);
    EXPECT_EQ(std::string(out.bytes), "42-ab");
    EXPECT_EQ(SafeFormat(out.bytes, 8, "%07d", 5), 1);  // exactly capacity - 1
    EXPECT_EQ(std::string(out.bytes), "0000005");
    // Eight digits in 8 bytes: the cut takes the last one, the 5 itself, and seven zeros remain.
    EXPECT_EQ(SafeFormat(out.bytes, 8, "%08d", 5), 0);
    EXPECT_EQ(out.Contents(), std::string("0000000\0", 8));

    Array<4> untouched;
    EXPECT_EQ(SafeFormat(untouched.bytes, 0, "%d", 1), 0);
    EXPECT_EQ(untouched.Contents(), "####");
}

TEST(SafeLength, AnswersZeroWithoutATerminatorInCapacity) {
    EXPECT_EQ(SafeLength("abc", 4), 3u);
    // The terminator is the fourth byte, outside the capacity of 3. The answer 0 is the same as
    // for an empty text, so a caller cannot tell the two apart.
    EXPECT_EQ(SafeLength("abc", 3), 0u);
    EXPECT_EQ(SafeLength("", 1), 0u);
    EXPECT_EQ(SafeLength(nullptr, 4), 0u);
    EXPECT_EQ(SafeLength("abc", 0), 0u);
    const std::string noTerminator(260, 'x');
    EXPECT_EQ(SafeLength(noTerminator.data(), 260), 0u);
    // The terminator of the string is at index 260, which a capacity of 261 just reaches and the
    // 260 above does not.
    EXPECT_EQ(SafeLength(noTerminator.c_str(), 261), 260u);
}

}  // namespace
