/*
 * Checks that a value written by the archive reads back unchanged, and that a short buffer is
 * refused without side effects. The tests fix the byte layout: integers go most significant byte
 * first, texts end in a zero byte, and lists start with a 4-byte count. A record with one Transfer
 * routine runs against the writer and then against a reader over the writer's bytes, so both
 * directions share one field order.
 */
#include "foundation/archive/archive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// One routine for both directions, as the interface intends.
struct Record {
    std::uint8_t byte = 0;
    std::uint16_t word = 0;
    std::uint32_t dword = 0;
    std::uint64_t qword = 0;
    std::int8_t small = 0;
    std::int16_t shortValue = 0;
    std::int32_t value = 0;
    std::int64_t wide = 0;
    std::string name;
    std::vector<std::string> names;
    std::vector<std::int32_t> numbers;

    int Transfer(CArchive& archive) {
        // The braced list runs all eleven transfers, left to right, before the loop looks at a
        // code. A failure therefore does not stop the later fields; the loop only picks the first
        // nonzero code.
        for (int code :
             {archive.Transfer(byte), archive.Transfer(word), archive.Transfer(dword),
              archive.Transfer(qword), archive.Transfer(small), archive.Transfer(shortValue),
              archive.Transfer(value), archive.Transfer(wide), archive.Transfer(name),
              archive.TransferStrings(names), archive.TransferIntegers(numbers)}) {
            if (code != 0) return code;
        }
        return 0;
    }
};

TEST(Archive, StoresMostSignificantByteFirstAndReadsBackTheSame) {
    CArchiveWriter writer;
    std::uint16_t word = 0x1234;
    std::uint32_t dword = 0x01020304;
    std::int16_t negative = -2;
    std::string text = "ab";
    std::vector<std::int32_t> numbers = {-1};
    writer.Transfer(word);
    writer.Transfer(dword);
    writer.Transfer(negative);
    writer.Transfer(text);
    writer.TransferIntegers(numbers);
    EXPECT_FALSE(writer.IsReading());
    EXPECT_THAT(writer.Bytes(), ElementsAre(0x12, 0x34, 1, 2, 3, 4, 0xFF, 0xFE, 'a', 'b', 0, 0, 0,
                                            0, 1, 0xFF, 0xFF, 0xFF, 0xFF));

    // Negative values, an empty text inside a list and lists of different lengths would show lost
    // signs or miscounted elements.
    Record stored{0xAB,   0xBEEF,        0xDEADBEEF, 0x0102030405060708ull, -5,        -300,
                  -70000, -5000000000LL, "name",     {"x", "", "yz"},       {1, -2, 3}};
    CArchiveWriter out;
    ASSERT_EQ(stored.Transfer(out), 0);
    CArchiveReader in(out.Bytes().data(), out.Bytes().size());
    Record loaded;
    ASSERT_EQ(loaded.Transfer(in), 0);
    EXPECT_TRUE(in.IsReading());
    EXPECT_EQ(in.Position(), out.Bytes().size());
    EXPECT_EQ(loaded.byte, stored.byte);
    EXPECT_EQ(loaded.word, stored.word);
    EXPECT_EQ(loaded.dword, stored.dword);
    EXPECT_EQ(loaded.qword, stored.qword);
    EXPECT_EQ(loaded.small, stored.small);
    EXPECT_EQ(loaded.shortValue, stored.shortValue);
    EXPECT_EQ(loaded.value, stored.value);
    EXPECT_EQ(loaded.wide, stored.wide);
    EXPECT_EQ(loaded.name, stored.name);
    EXPECT_EQ(loaded.names, stored.names);
    EXPECT_EQ(loaded.numbers, stored.numbers);
}

TEST(Archive, AReadPastTheEndAnswersThreeAndTakesNothing) {
    // A count of 3, the text "a" with its zero, then a lone 'b': seven bytes, one short of a
    // 64-bit value.
    const std::uint8_t bytes[] = {0, 0, 0, 3, 'a', 0, 'b'};
    CArchiveReader reader(bytes, sizeof bytes);
    std::uint64_t tooWide = 7;
    EXPECT_EQ(reader.Transfer(tooWide), 3);
    EXPECT_EQ(tooWide, 7u);
    EXPECT_EQ(reader.Position(), 0u);

    std::vector<std::string> texts = {"kept"};
    EXPECT_EQ(reader.TransferStrings(texts), 3);  // the third text has no terminator
    EXPECT_THAT(texts, ElementsAre("kept"));
    EXPECT_EQ(reader.Position(), 0u);

    std::vector<std::int32_t> numbers;
    EXPECT_EQ(reader.TransferIntegers(numbers), 3);  // 3 numbers need 12 bytes

    std::uint32_t count = 0;
    ASSERT_EQ(reader.Transfer(count), 0);
    std::string text;
    EXPECT_EQ(reader.Transfer(text), 0);
    EXPECT_EQ(text, "a");
    EXPECT_EQ(reader.Transfer(text), 3);

    // The count claims 4,294,967,295 texts, but the one byte left holds a single empty text.
    const std::uint8_t huge[] = {0xFF, 0xFF, 0xFF, 0xFF, 0};
    CArchiveReader damaged(huge, sizeof huge);
    EXPECT_EQ(damaged.TransferStrings(texts), 3);
    CArchiveReader empty(nullptr, 0);
    EXPECT_EQ(empty.Transfer(text), 3);
}

}  // namespace
