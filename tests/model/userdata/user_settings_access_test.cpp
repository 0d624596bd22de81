// The field accessors of the user-settings store against the record layout: every getter, test
// and setter at its offset with its width and signedness, the copies and the texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/userdata/user_data_fixture.h"

namespace {

namespace sim = platform::sim;
using udtest::kPapers;
using udtest::kSettings;
using udtest::PutAt;
using udtest::Stores;
using userdata::UserPaperRecord;
using userdata::UserSettingRecord;
using S = CUserSettingsFile;

// Byte k of the pattern records: the top bit always set, so signed fields read negative.
std::uint8_t Pattern(std::size_t k) {
    // Multiplying by the odd number 5 runs the low seven bits through all 128 values before they
    // repeat, so an access that is off by less than 128 bytes meets a different byte. Bytes 0, 1
    // and 2 are 0x83, 0x88 and 0x8D. No byte is zero, so a text field filled this way has no
    // terminator.
    return static_cast<std::uint8_t>(0x80 | ((k * 5 + 3) & 0x7F));
}

// Record must be trivially copyable, because it is filled through its raw bytes and not field by
// field. That also gives padding and reserved bytes a known value, which the whole-record
// comparisons need.
template <typename Record>
Record PatternRecord() {
    // Left uninitialised on purpose: the loop below writes sizeof record bytes, so nothing
    // indeterminate remains when the record is returned.
    Record record;
    auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
    for (std::size_t k = 0; k < sizeof record; ++k)
        bytes[k] = Pattern(k);
    return record;
}

// The little-endian value of width pattern bytes at offset, as the getters give it.
int Expected(std::size_t offset, int width, bool isSigned) {
    // Built unsigned, lowest byte first. For offset 0 and width 2 the bytes 0x83 and 0x88 give
    // 0x8883, which is returned as 34947 unsigned or -30589 signed.
    std::uint32_t value = 0;
    for (int b = 0; b < width; ++b)
        value |= std::uint32_t{Pattern(offset + static_cast<std::size_t>(b))} << (8 * b);
    // The sign flag matters for two-byte fields alone. A four-byte value fills the int whatever
    // the flag says and comes out negative here, and a one-byte value stays within 0 to 255: byte
    // 46 is expected as 233.
    if (isSigned && width == 2) return static_cast<std::int16_t>(value);
    return static_cast<int>(value);
}

// One used setting and one used paper filled with the pattern.
class UserSettingsAccessTest : public UserDataTest {
  protected:
    // The base SetUp comes first because it installs the printer and its configuration, whose
    // capacities decide where the arrays lie in the file written here. No store exists yet, so
    // each test's own store reads this file at its first use.
    void SetUp() override {
        UserDataTest::SetUp();
        setting_ = PatternRecord<UserSettingRecord>();
        // Source 2 marks a setting as used. The pattern value in this field would not, and the
        // tests rely on a used count of exactly 1. The paper's State plays the same part below.
        setting_.DevMode.Private.SettingSource = 2;
        paper_ = PatternRecord<UserPaperRecord>();
        paper_.State = 2;
        // A 16-byte header, 3 * 1448 = 4344 bytes of settings and 4 * 192 = 768 bytes of papers
        // make 5128 bytes. The slots that stay zero are not counted as used, so index 1 is out of
        // range in both arrays.
        std::string bytes(16 + kSettings * 1448 + kPapers * 192, '\0');
        // The version is the one header field filled in. The capacities in the header stay zero
        // and the records still load, since the layout follows the configuration.
        PutAt(bytes, 0, std::uint16_t{0x1000});
        PutAt(bytes, 16, setting_);
        PutAt(bytes, 16 + kSettings * 1448, paper_);
        sim::PutFile(udtest::kUcfPath, bytes);
    }
    // These copies stay as the file was written, so the tests compare what a store returns against
    // them and not against a second read through the store.
    UserSettingRecord setting_{};
    UserPaperRecord paper_{};
};

// One getter with the byte offset, width and signedness it must have. The expected value is worked
// out from these numbers alone, so a field that moves in the record layout makes its row fail.
struct GetterRow {
    const char* name;
    int (S::*get)(int, int*);
    bool paper;
    std::size_t offset;
    int width;
    bool isSigned;
};

// Walks the table with a single store, since getters leave the records as they are. A new getter
// needs a row whose offset counts from the start of its own record, setting or paper, and not from
// the start of the file.
TEST_F(UserSettingsAccessTest, EveryGetterReadsItsField) {
    const GetterRow rows[] = {
        {"GetSettingPrivateWord230", &S::GetSettingPrivateWord230, false, 230, 2, true},
        {"GetSettingPrivateDword232", &S::GetSettingPrivateDword232, false, 232, 4, false},
        {"GetSettingColorMode", &S::GetSettingColorMode, false, 236, 2, true},
        {"GetSettingColorManagementMode", &S::GetSettingColorManagementMode, false, 240, 2, false},
        {"GetSettingPrivateWord242", &S::GetSettingPrivateWord242, false, 242, 2, false},
        {"GetSettingPrivateWord244", &S::GetSettingPrivateWord244, false, 244, 2, false},
        {"GetSettingPrivateWord246", &S::GetSettingPrivateWord246, false, 246, 2, false},
        {"GetSettingPrivateDword248", &S::GetSettingPrivateDword248, false, 248, 4, false},
        {"GetSettingPrivateWord268", &S::GetSettingPrivateWord268, false, 268, 2, true},
        {"GetSettingPrivateWord270", &S::GetSettingPrivateWord270, false, 270, 2, true},
        {"GetSettingPrivateWord272", &S::GetSettingPrivateWord272, false, 272, 2, true},
        {"GetSettingPrivateWord274", &S::GetSettingPrivateWord274, false, 274, 2, true},
        {"GetSettingPrivateWord276", &S::GetSettingPrivateWord276, false, 276, 2, true},
        {"GetSettingPrivateWord278", &S::GetSettingPrivateWord278, false, 278, 2, true},
        {"GetSettingPrivateWord280", &S::GetSettingPrivateWord280, false, 280, 2, true},
        {"GetSettingPrivateWord282", &S::GetSettingPrivateWord282, false, 282, 2, true},
        {"GetSettingPrivateWord284", &S::GetSettingPrivateWord284, false, 284, 2, true},
        {"GetSettingPrivateWord286", &S::GetSettingPrivateWord286, false, 286, 2, true},
        {"GetSettingPrivateWord288", &S::GetSettingPrivateWord288, false, 288, 2, true},
        {"GetSettingPrivateWord290", &S::GetSettingPrivateWord290, false, 290, 2, true},
        {"GetSettingPrivateWord292", &S::GetSettingPrivateWord292, false, 292, 2, true},
        {"GetSettingPrivateFlags320", &S::GetSettingPrivateFlags320, false, 320, 4, false},
        {"GetSettingPrivateDword632", &S::GetSettingPrivateDword632, false, 632, 4, false},
        {"GetSettingPrivateDword636", &S::GetSettingPrivateDword636, false, 636, 4, false},
        {"GetSettingPrivateDword640", &S::GetSettingPrivateDword640, false, 640, 4, false},
        {"GetSettingPrivateDword648", &S::GetSettingPrivateDword648, false, 648, 4, false},
        {"GetUserSettingId", &S::GetUserSettingId, false, 1440, 4, false},
        {"GetUserPaperId", &S::GetUserPaperId, true, 0, 2, true},
        {"GetUserPaperWord2", &S::GetUserPaperWord2, true, 2, 2, true},
        {"GetUserPaperUnit", &S::GetUserPaperUnit, true, 4, 2, true},
        {"GetUserPaperLandscape", &S::GetUserPaperLandscape, true, 6, 2, false},
        {"GetUserPaperSourceMask", &S::GetUserPaperSourceMask, true, 16, 4, false},
        {"GetUserPaperFlags20", &S::GetUserPaperFlags20, true, 20, 4, false},
        {"GetUserPaperFlags24", &S::GetUserPaperFlags24, true, 24, 4, false},
        {"GetUserPaperWord28", &S::GetUserPaperWord28, true, 28, 2, true},
        {"GetUserPaperWord30", &S::GetUserPaperWord30, true, 30, 2, true},
        {"GetUserPaperWord32", &S::GetUserPaperWord32, true, 32, 2, true},
        {"GetUserPaperWord34", &S::GetUserPaperWord34, true, 34, 2, true},
        {"GetUserPaperWord36", &S::GetUserPaperWord36, true, 36, 2, true},
        {"GetUserPaperWord38", &S::GetUserPaperWord38, true, 38, 2, true},
        {"GetUserPaperWord40", &S::GetUserPaperWord40, true, 40, 2, true},
        {"GetUserPaperWord44", &S::GetUserPaperWord44, true, 44, 2, true},
        {"GetUserPaperByte46", &S::GetUserPaperByte46, true, 46, 1, false},
        {"GetUserPaperIndex", &S::GetUserPaperIndex, true, 56, 2, true},
    };
    Stores stores;
    for (const GetterRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The filler shows whether the getter writes the whole int. If it stored just two bytes,
        // the upper half would still read 0x5A5A and the comparison would fail.
        int value = 0x5A5A5A5A;
        ASSERT_EQ((stores.*row.get)(0, &value), 1);
        EXPECT_EQ(value, Expected(row.offset, row.width, row.isSigned));
        // The index is 16 bits wide; the used count is 1.
        EXPECT_EQ((stores.*row.get)(0x10000, &value), 1);
        // The filler is restored because the calls above succeeded and overwrote it. The two
        // out-of-range calls that follow must answer 0 and leave the caller's variable alone.
        value = 0x5A5A5A5A;
        EXPECT_EQ((stores.*row.get)(1, &value), 0);
        EXPECT_EQ((stores.*row.get)(-1, &value), 0);
        EXPECT_EQ(value, 0x5A5A5A5A);
        EXPECT_EQ((stores.*row.get)(0, nullptr), 0);
    }
    // The state is read apart from the table because SetUp replaced its pattern bytes with 2, so
    // Expected would give the wrong number for it.
    int state = 0;
    ASSERT_EQ(stores.GetUserPaperState(0, &state), 1);
    EXPECT_EQ(state, 2);
}

// One bit test with the field it looks at. There is no sign column: the field is compared as raw
// bits.
struct TestRow {
    const char* name;
    int (S::*test)(int, std::uint32_t);
    bool paper;
    std::size_t offset;
    int width;
};

// A test answers exactly 1 when the field and the mask share a bit and 0 otherwise, not the ANDed
// value itself. That matters for a mask such as 0x80000000, whose AND would be a negative int.
TEST_F(UserSettingsAccessTest, TestsAreTheFieldAndedWithTheMask) {
    const TestRow rows[] = {
        {"TestSettingPrivateFlags264", &S::TestSettingPrivateFlags264, false, 264, 2},
        {"TestSettingPrivateFlags266", &S::TestSettingPrivateFlags266, false, 266, 2},
        {"TestSettingPrivateFlags320", &S::TestSettingPrivateFlags320, false, 320, 4},
        {"TestSettingPrivateFlags324", &S::TestSettingPrivateFlags324, false, 324, 4},
        {"TestSettingPrivateFlags328", &S::TestSettingPrivateFlags328, false, 328, 4},
        {"TestSettingPrivateFlags332", &S::TestSettingPrivateFlags332, false, 332, 4},
        {"TestSettingPrivateFlags644", &S::TestSettingPrivateFlags644, false, 644, 4},
        {"TestUserPaperUnit", &S::TestUserPaperUnit, true, 4, 2},
        {"TestUserPaperSourceMask", &S::TestUserPaperSourceMask, true, 16, 4},
        {"TestUserPaperFlags20", &S::TestUserPaperFlags20, true, 20, 4},
        {"TestUserPaperFlags24", &S::TestUserPaperFlags24, true, 24, 4},
    };
    Stores stores;
    for (const TestRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto bits = static_cast<std::uint32_t>(Expected(row.offset, row.width, false));
        // Limits the complement below to the bits that the field really has, so a two-byte field
        // is not asked about bits 16 to 31.
        const std::uint32_t width = row.width == 2 ? 0xFFFFu : 0xFFFFFFFFu;
        EXPECT_EQ((stores.*row.test)(0, bits), 1);
        // The top bit of the field, 0x8000 or 0x80000000, is set in the pattern. A test that read
        // too few bytes would miss it.
        EXPECT_EQ((stores.*row.test)(0, 0x80u << (8 * (row.width - 1))), 1);
        // Asks for just those bits that are clear in the field. For the paper unit at offset 4 the
        // field is 0x9C97, the mask becomes 0x6368, and the two share nothing.
        EXPECT_EQ((stores.*row.test)(0, ~bits & width), 0);
        EXPECT_EQ((stores.*row.test)(1, bits), 0);
    }
}

// One setter with the bytes it may change. The paper flag picks which of the two records is copied
// out and compared.
struct SetterRow {
    const char* name;
    int (S::*set)(int, int);
    bool paper;
    std::size_t offset;
    int width;
};

// Checks each setter by comparing the whole record before and after, so a write that is too wide
// or lands on a neighbouring field fails as surely as a wrong value.
TEST_F(UserSettingsAccessTest, SettersStoreTheLowBytesOfTheirField) {
    const SetterRow rows[] = {
        {"SetSettingSource", &S::SetSettingSource, false, 348, 2},
        {"SetSettingPrivateFlags320", &S::SetSettingPrivateFlags320, false, 320, 4},
        {"SetSettingPrivateDword632", &S::SetSettingPrivateDword632, false, 632, 4},
        {"SetSettingPrivateDword636", &S::SetSettingPrivateDword636, false, 636, 4},
        {"SetSettingPrivateDword640", &S::SetSettingPrivateDword640, false, 640, 4},
        {"SetSettingPrivateDword648", &S::SetSettingPrivateDword648, false, 648, 4},
        {"SetUserSettingId", &S::SetUserSettingId, false, 1440, 4},
        {"SetUserPaperId", &S::SetUserPaperId, true, 0, 2},
        {"SetUserPaperUnit", &S::SetUserPaperUnit, true, 4, 2},
        {"SetUserPaperLandscape", &S::SetUserPaperLandscape, true, 6, 2},
        {"SetUserPaperSourceMask", &S::SetUserPaperSourceMask, true, 16, 4},
        {"SetUserPaperFlags20", &S::SetUserPaperFlags20, true, 20, 4},
        {"SetUserPaperFlags24", &S::SetUserPaperFlags24, true, 24, 4},
        {"SetUserPaperWord28", &S::SetUserPaperWord28, true, 28, 2},
        {"SetUserPaperWord30", &S::SetUserPaperWord30, true, 30, 2},
        {"SetUserPaperWord32", &S::SetUserPaperWord32, true, 32, 2},
        {"SetUserPaperWord34", &S::SetUserPaperWord34, true, 34, 2},
        {"SetUserPaperWord36", &S::SetUserPaperWord36, true, 36, 2},
        {"SetUserPaperWord38", &S::SetUserPaperWord38, true, 38, 2},
        {"SetUserPaperWord40", &S::SetUserPaperWord40, true, 40, 2},
        {"SetUserPaperWord44", &S::SetUserPaperWord44, true, 44, 2},
        {"SetUserPaperIndex", &S::SetUserPaperIndex, true, 56, 2},
        {"SetUserPaperState", &S::SetUserPaperState, true, 58, 2},
    };
    // Four different bytes, so a swapped or shifted store shows. A two-byte field must end up as
    // 0x3C4D, with the upper half of the argument dropped.
    constexpr int kValue = 0x1A2B3C4D;
    for (const SetterRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new store for each row reads the file again. Setters change memory and not the file,
        // so each row starts from the untouched pattern and its expected record has one changed
        // field.
        Stores stores;
        ASSERT_EQ((stores.*row.set)(0, kValue), 1);
        EXPECT_EQ((stores.*row.set)(1, kValue), 0);
        std::vector<std::uint8_t> before(row.paper ? sizeof paper_ : sizeof setting_);
        // The cast gives both branches of the conditional a common type, const void*; pointers to
        // two unrelated record types would not compile.
        std::memcpy(before.data(), row.paper ? static_cast<const void*>(&paper_) : &setting_,
                    before.size());
        std::vector<std::uint8_t> after(before.size());
        // SetSettingSource and SetUserPaperState overwrite the very field that marks a record as
        // used, and the copy must still answer 1. Index checks therefore go by the count held in
        // memory, not by the record's own mark.
        ASSERT_EQ(row.paper ? stores.GetUserPaperRecord(0, after.data(), after.size())
                            : stores.GetUserSettingRecord(0, after.data(), after.size()),
                  1);
        std::vector<std::uint8_t> expected = before;
        // Copies the first bytes of kValue as they lie in memory, which are its low bytes on a
        // little-endian machine: 4D 3C for a two-byte field.
        std::memcpy(expected.data() + row.offset, &kValue, static_cast<std::size_t>(row.width));
        EXPECT_EQ(after, expected);
    }
}

// The size passed in must match exactly. Getters are tried one byte short and setters one byte
// long, and a refused call answers 0 instead of copying a part.
TEST_F(UserSettingsAccessTest, CopiesTakeExactlyTheFieldsSize) {
    Stores stores;
    DriverDevMode devMode{};
    EXPECT_EQ(stores.GetUserSettingDevMode(0, &devMode, sizeof devMode - 1), 0);
    ASSERT_EQ(stores.GetUserSettingDevMode(0, &devMode, sizeof devMode), 1);
    EXPECT_EQ(std::memcmp(&devMode, &setting_.DevMode, sizeof devMode), 0);
    EXPECT_EQ(stores.IsSameUserSettingDevMode(0, &devMode, sizeof devMode), 1);
    // The pattern sets the top bit of each byte, so 1 is sure to differ from the copies value that
    // was loaded.
    devMode.dmCopies = 1;
    EXPECT_EQ(stores.IsSameUserSettingDevMode(0, &devMode, sizeof devMode), 0);
    EXPECT_EQ(stores.SetUserSettingDevMode(0, &devMode, sizeof devMode + 1), 0);
    ASSERT_EQ(stores.SetUserSettingDevMode(0, &devMode, sizeof devMode), 1);
    EXPECT_EQ(stores.IsSameUserSettingDevMode(0, &devMode, sizeof devMode), 1);

    platform::LocalTime time{};
    // One byte less than the 16-byte time. The record sizes 1447 and 1449 below lie on either side
    // of 1448 in the same way.
    EXPECT_EQ(stores.GetUserSettingTime(0, &time, 15), 0);
    ASSERT_EQ(stores.GetUserSettingTime(0, &time, sizeof time), 1);
    EXPECT_EQ(std::memcmp(&time, &setting_.SavedTime, sizeof time), 0);
    UserSettingRecord record{};
    EXPECT_EQ(stores.GetUserSettingRecord(0, &record, 1447), 0);
    EXPECT_EQ(stores.SetUserSettingRecord(0, &record, 1449), 0);

    userdata::UserPaperSize size{};
    EXPECT_EQ(stores.GetUserPaperSize(0, &size, 7), 0);
    ASSERT_EQ(stores.GetUserPaperSize(0, &size, sizeof size), 1);
    // Width and height are four-byte fields at offsets 8 and 12 of the paper, and 7 above is one
    // byte short of the pair.
    EXPECT_EQ(size.width, Expected(8, 4, false));
    EXPECT_EQ(size.height, Expected(12, 4, false));
    const userdata::UserPaperSize bigger{5000, 6000};
    ASSERT_EQ(stores.SetUserPaperSize(0, &bigger, sizeof bigger), 1);
    ASSERT_EQ(stores.GetUserPaperSize(0, &size, sizeof size), 1);
    EXPECT_EQ(size.height, 6000);
    UserPaperRecord paper{};
    EXPECT_EQ(stores.GetUserPaperRecord(0, &paper, 191), 0);
    EXPECT_EQ(stores.SetUserPaperRecord(0, &paper, 193), 0);
}

// A text's getter and setter with the size of its field in characters. That size includes the
// terminator a setter writes, although a loaded field may be full without one.
struct TextRow {
    const char* name;
    int (S::*get)(int, char*, std::size_t);
    int (S::*set)(int, const char*, std::size_t);
    std::size_t chars;
    bool paper;
};

// Out: at most the field's characters, cut to the buffer; in: at most count characters, cut to
// the field. The setting texts answer the copy's result, the paper name 1 whenever it is valid.
TEST_F(UserSettingsAccessTest, TextsAreBoundedBothWays) {
    const TextRow rows[] = {
        {"Name", &S::GetUserSettingName, &S::SetUserSettingName, 256, false},
        {"Comment", &S::GetUserSettingComment, &S::SetUserSettingComment, 256, false},
        {"String440", &S::GetSettingPrivateString440, &S::SetSettingPrivateString440, 32, false},
        {"String472", &S::GetSettingPrivateString472, &S::SetSettingPrivateString472, 32, false},
        {"String504", &S::GetSettingPrivateString504, &S::SetSettingPrivateString504, 32, false},
        {"String536", &S::GetSettingPrivateString536, &S::SetSettingPrivateString536, 32, false},
        {"String568", &S::GetSettingPrivateString568, &S::SetSettingPrivateString568, 32, false},
        {"String600", &S::GetSettingPrivateString600, &S::SetSettingPrivateString600, 32, false},
        {"PaperName", &S::GetUserPaperName, &S::SetUserPaperName, 128, true},
    };
    // The rows can share one store because each changes its own text field and reads that field
    // back.
    Stores stores;
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Larger than the longest field, 256 characters, plus a terminator, so the first read is
        // limited by the field and not by the buffer.
        char buffer[300] = {};
        // The pattern has no terminator: only the field's characters come out.
        ASSERT_EQ((stores.*row.get)(0, buffer, sizeof buffer), 1);
        EXPECT_EQ(std::strlen(buffer), row.chars);

        EXPECT_EQ((stores.*row.set)(0, "abcdef", 3), 1);
        ASSERT_EQ((stores.*row.get)(0, buffer, sizeof buffer), 1);
        EXPECT_STREQ(buffer, "abc");
        // Three bytes hold "ab" and the terminator. The text is cut either way, but the setting
        // getters report the cut with 0 while the paper name getter still answers 1.
        EXPECT_EQ((stores.*row.get)(0, buffer, 3), row.paper ? 1 : 0);
        EXPECT_STREQ(buffer, "ab");

        // Ten characters more than the field holds. The setter keeps one place for the terminator,
        // so a 32-character field ends up with 31 letters, and reading it back must give exactly
        // those.
        const std::string longer(row.chars + 10, 'z');
        EXPECT_EQ((stores.*row.set)(0, longer.c_str(), longer.size()), row.paper ? 1 : 0);
        ASSERT_EQ((stores.*row.get)(0, buffer, sizeof buffer), 1);
        EXPECT_EQ(std::string(buffer), std::string(row.chars - 1, 'z'));

        EXPECT_EQ((stores.*row.get)(1, buffer, sizeof buffer), 0);
        EXPECT_EQ((stores.*row.set)(0, nullptr, 3), 0);
        EXPECT_EQ((stores.*row.get)(0, nullptr, 3), 0);
    }
}

TEST_F(UserSettingsAccessTest, RemovingAPaperMovesTheWholeArray) {
    Stores stores;
    // Nothing is at index 1, so the answer is 0. The next call also answers 0, but there it is the
    // count after a removal that worked, so the return value alone cannot tell the two apart and
    // the count is read afterwards.
    EXPECT_EQ(stores.RemoveUserPaperAt(1), 0);
    EXPECT_EQ(stores.RemoveUserPaperAt(0), 0);  // the new count
    int count = -1;
    ASSERT_EQ(stores.GetUserPaperCount(&count), 1);
    EXPECT_EQ(count, 0);
    // Memory only: the file still has the paper.
    Stores again;
    // A second store loads from the file, not from the first store's memory, so it still counts
    // the paper that was removed there without a save.
    ASSERT_EQ(again.GetUserPaperCount(&count), 1);
    EXPECT_EQ(count, 1);
}

}  // namespace
