// The queries over a status record filled by hand, so each case shows the values it relies on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/simulated/simulation.h"
#include "status/reader/printer_status.h"
#include "status/reply_blocks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Tests the reader's queries without any monitor or reply: the helpers build memory blocks, the
// tests hang them on the public status record and set the matching flags, and the queries are
// compared with hand-computed values. A block starts with its count, one byte here, followed by
// the values. Once stored in the record it belongs to the reader, whose destructor frees it. A
// test that replaces a block must therefore free the old one first, or the handle check at the end
// of the test fails.
platform::GlobalHandle Bytes(std::initializer_list<std::uint8_t> values) {
    status::BlockWriter w(status::ByteListSize(values.size()));
    w.PutByte(0, static_cast<std::uint8_t>(values.size()));
    std::size_t i = 0;
    for (std::uint8_t v : values)
        w.PutByte(status::ByteListOffset(i++), v);
    return w.Release();
}

// The same layout as the byte list but with 32-bit fields, so the count is limited neither to 255
// nor to one byte of storage.
platform::GlobalHandle Ints(const std::vector<std::uint32_t>& values) {
    status::BlockWriter w(status::IntListSize(values.size()));
    w.PutU32(0, static_cast<std::uint32_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        w.PutU32(status::IntListOffset(i), values[i]);
    return w.Release();
}

class StatusQueriesTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::sim::Reset(); }
    void TearDown() override { EXPECT_THAT(platform::sim::OpenHandles(), IsEmpty()); }
};

TEST_F(StatusQueriesTest, CurrentInkSlotAndItsWarnings) {
    CPrinterStatus reader("m", "p", InkLayoutRecord{0, 3, 1, 0});
    auto& r = reader.StatusRecord;
    EXPECT_EQ(reader.GetInkSlotWarnings(), 0u);  // no warnings at all
    r.HasInkColors = 1;
    // Only the first entry has a nonzero low byte, and the answer below is slot 1: slots count
    // from 1, and 0 stands for none.
    r.InkColors = Ints({0x0101, 0x0200, 0x0300});
    r.HasWarnings = 1;
    r.Warnings = Bytes({0x11, 0x12, 0x05});
    reader.ReplyForm = 1;
    EXPECT_EQ(reader.FindCurrentInkSlot(), 1);
    // Bit 0 is set by the code 0x10 plus the slot, so 0x11 sets it for slot 1. With slot 0,
    // further down, 0x10 does the same, while 0x13 yields only 0x10000.
    EXPECT_EQ(reader.GetInkSlotWarnings(), 0x10001u);

    // The text form always has slot 0.
    reader.ReplyForm = 0;
    EXPECT_EQ(reader.FindCurrentInkSlot(), 0);
    // Frees the old block and overwrites the field with the result, so the record does not keep a
    // handle to freed memory while the next block is built.
    r.Warnings = status::Freed(r.Warnings);
    r.Warnings = Bytes({0x10});
    EXPECT_EQ(reader.GetInkSlotWarnings(), 0x1u);
    r.Warnings = status::Freed(r.Warnings);
    r.Warnings = Bytes({0x13});
    EXPECT_EQ(reader.GetInkSlotWarnings(), 0x10000u);
    // The list is still attached, yet the cleared flag alone hides it. The block is freed with the
    // reader.
    r.HasWarnings = 0;
    EXPECT_EQ(reader.GetInkSlotWarnings(), 0u);
}

TEST_F(StatusQueriesTest, Cnf3WithoutValuesOrPaperPath) {
    CPrinterStatus reader("m", "p", InkLayoutRecord{0, 4, 2, 0});
    Cnf3DataRecord record{};
    // 7 and 8 are marks that differ from anything the fill would store, so finding them afterwards
    // shows that the fields were left alone.
    record.PaperPathReported = 7;
    record.PaperPathReported2 = 8;
    // The return value is the first paper path byte, which is 255 as long as nothing was reported.
    // A reported path of 3 is returned as 3 in the test with two rows.
    EXPECT_EQ(reader.FillCnf3DataRecord(&record), 255);
    EXPECT_EQ(record.InkValuesPresent, 0);
    EXPECT_EQ(record.InkValueCount, 0);
    EXPECT_EQ(record.CdValuePresent, 0);
    EXPECT_EQ(record.PaperPathReported, 7);
    EXPECT_EQ(record.PaperPathReported2, 8);
}

// A layout without inks: the reported values are present, with a count of 0.
TEST_F(StatusQueriesTest, Cnf3WithALayoutWithoutInks) {
    CPrinterStatus reader("m", "p", InkLayoutRecord{0, 0, 1, 0});
    auto& r = reader.StatusRecord;
    r.HasInkValues = 1;
    // Two values are reported but the layout has room for none, so no value may reach the row.
    r.InkValues = Bytes({1, 2});
    Cnf3DataRecord record{};
    reader.FillCnf3DataRecord(&record);
    EXPECT_EQ(record.InkValuesPresent, 1);
    EXPECT_EQ(record.InkValueCount, 0);
    EXPECT_THAT(record.Row1Values, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(StatusQueriesTest, Cnf3TwoRowsCdValueAndPaperPath) {
    CPrinterStatus reader("m", "p", InkLayoutRecord{0, 4, 2, 0});
    auto& r = reader.StatusRecord;
    r.HasInkValues = 1;
    // With four inks and two rows, the first four values form row 1 and the next four row 2.
    r.InkValues = Bytes({1, 2, 3, 4, 5, 6, 7, 8});
    // No flag goes with this byte or with the paper path below; setting the values is enough to
    // make them present.
    r.CdByteC = 9;
    r.PaperPath[0] = 3;
    Cnf3DataRecord record{};
    EXPECT_EQ(reader.FillCnf3DataRecord(&record), 3);
    EXPECT_EQ(record.InkValuesPresent, 1);
    EXPECT_EQ(record.InkValueCount, 4);
    EXPECT_THAT(record.Row1Values, ElementsAre(1, 2, 3, 4, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(record.Row2Values, ElementsAre(5, 6, 7, 8, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(record.CdValuePresent, 1);
    EXPECT_EQ(record.CdValue, 9);
    EXPECT_EQ(record.PaperPathReported, 1);
    EXPECT_EQ(record.PaperPathReported2, 1);
}

TEST_F(StatusQueriesTest, InkValuesThatDoNotFitTheLayoutOrTheRecord) {
    struct Case {
        std::int32_t inks;
        std::uint16_t rows;
        std::vector<std::uint8_t> values;
        std::int32_t present, count;
        std::vector<std::int32_t> row1, row2;
    };
    // Twelve inks in two rows need 24 values, numbered from 1 so that each value tells its
    // position.
    std::vector<std::uint8_t> many(24);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = static_cast<std::uint8_t>(i + 1);
    // Four inks in two rows need 8 values, so 5 make the whole set absent, including the complete
    // first row. In the last case only 10 of the 12 inks fit the record, yet row 2 starts at 13:
    // rows are split by the layout's ink count and not by the record's limit.
    const Case cases[] = {
        {4, 2, {1, 2, 3, 4, 5}, 0, 0, {}, {}},  // second row missing
        {4, 1, {1, 2, 3}, 0, 0, {}, {}},        // shorter than a row
        {-1, 1, {1, 2, 3}, 0, 0, {}, {}},
        {12,
         2,
         many,
         1,
         10,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
    };
    for (const Case& c : cases) {
        CPrinterStatus reader("m", "p", InkLayoutRecord{0, c.inks, c.rows, 0});
        auto& r = reader.StatusRecord;
        r.HasInkValues = 1;
        status::BlockWriter w(status::ByteListSize(c.values.size()));
        w.PutByte(0, static_cast<std::uint8_t>(c.values.size()));
        w.PutBytes(1, c.values);
        r.InkValues = w.Release();
        Cnf3DataRecord record{};
        reader.FillCnf3DataRecord(&record);
        EXPECT_EQ(record.InkValuesPresent, c.present) << c.inks;
        EXPECT_EQ(record.InkValueCount, c.count) << c.inks;
        std::vector<std::int32_t> row1(c.row1), row2(c.row2);
        // The expected rows are padded with zeros to the record's ten entries, so a stray value
        // behind the stored ones is noticed.
        row1.resize(10);
        row2.resize(10);
        EXPECT_THAT(record.Row1Values, ElementsAreArray(row1));
        EXPECT_THAT(record.Row2Values, ElementsAreArray(row2));
        // Starts at -1 so that the test can tell a count of 0 written by the query from one that
        // was not written at all.
        std::int32_t count = -1;
        EXPECT_EQ(reader.GetInkValuesRow2(&count) != nullptr, c.present == 1 && c.rows > 1);
        EXPECT_EQ(count, c.count);
    }
}

TEST_F(StatusQueriesTest, InkInfoColourBytes) {
    CPrinterStatus reader("m", "p", InkLayoutRecord{0, 3, 1, 0});
    auto& r = reader.StatusRecord;
    InkInfoRecord info;
    // The fill makes untouched bytes recognisable, and makes sure that the zeros expected later
    // were really written.
    std::memset(&info, 0xCC, sizeof info);
    r.HasInkColors = 1;
    // Each value carries two colour bytes. The binary form uses the upper one, 0x1A and 0x0B, and
    // the text form the lower one, 0x05 and 0x02.
    r.InkColors = Ints({0x1A05, 0x0B02});
    // No levels: Present 0 and the rest untouched.
    EXPECT_EQ(reader.BuildInkInfo(&info), &info);
    EXPECT_EQ(info.Present, 0);
    EXPECT_EQ(info.ColorBytes[0], 0xCC);

    r.HasInkLevels = 1;
    r.InkLevels = Bytes({50, 60});
    reader.ReplyForm = 1;
    reader.BuildInkInfo(&info);
    EXPECT_EQ(info.Present, 1);
    EXPECT_EQ(info.InkCount, 2);
    // The 22 entries behind the two inks are cleared, so nothing of the earlier fill is left in
    // the record.
    EXPECT_THAT(info.ColorBytes,
                ElementsAreArray(std::vector<std::uint8_t>{
                    0x1A, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    reader.ReplyForm = 0;
    reader.BuildInkInfo(&info);
    EXPECT_EQ(info.ColorBytes[0], 0x05);
    EXPECT_EQ(info.ColorBytes[1], 0x02);

    // More than 24 inks: 24 stored, and the count says so.
    r.InkColors = status::Freed(r.InkColors);
    // There are still only two levels, so the count of 24 below comes from the colour list, cut to
    // the size of the record.
    r.InkColors = Ints(std::vector<std::uint32_t>(30, 0x0700));
    reader.ReplyForm = 1;
    reader.BuildInkInfo(&info);
    EXPECT_EQ(info.InkCount, 24);
    EXPECT_EQ(info.ColorBytes[23], 7);
}

TEST_F(StatusQueriesTest, AFlagWithoutItsListIsAbsent) {
    CPrinterStatus reader("m", "p", InkLayoutRecord{0, 3, 1, 0});
    auto& r = reader.StatusRecord;
    // The flags are set but their lists stay unallocated, so each query has to check the handle as
    // well before reading from it.
    r.HasIwfInfo = r.HasHtInfo = r.HasInkLevels = r.HasInkColors = r.HasRcValues = 1;
    r.HasSerialNumber = r.HasHighPrecisionId = r.HasWarnings = r.HasType24 = 1;
    r.HasInkValues = r.HasIgValues = r.HasStatus = 1;
    reader.ReplyForm = 1;
    EXPECT_EQ(reader.GetIwfInfo(), nullptr);
    EXPECT_EQ(reader.GetHtInfo(), nullptr);
    EXPECT_EQ(reader.GetInkLevels(), nullptr);
    EXPECT_EQ(reader.GetInkColors(), nullptr);
    EXPECT_EQ(reader.GetRcValues(), nullptr);
    EXPECT_EQ(reader.GetSerialNumberData(), nullptr);
    EXPECT_EQ(reader.GetHighPrecisionId(), nullptr);
    EXPECT_EQ(reader.GetHighPrecisionIdSize(), 0);
    EXPECT_EQ(reader.HasWarningCodeZero(), 0);
    EXPECT_EQ(reader.HasNonzeroType24(), 0);
    EXPECT_EQ(reader.HasIgValue5(), 0);
    EXPECT_EQ(reader.FindCurrentInkSlot(), 0);
    EXPECT_EQ(reader.GetInkStateFlags(1), 0u);
    // The status flag needs no list, so the result is 0 and not the 0x80000000 given when there is
    // no status.
    EXPECT_EQ(reader.EvaluateStatusFlags(), 0u);
    std::int32_t count = -1;
    EXPECT_EQ(reader.GetInkValuesRow1(&count), nullptr);
    EXPECT_EQ(count, 0);
    InkInfoRecord info{};
    EXPECT_EQ(reader.BuildInkInfo(&info)->Present, 0);
}

TEST_F(StatusQueriesTest, StatusFlagsAndTheirEvaluation) {
    CPrinterStatus reader("m", "p", InkLayoutRecord{0, 3, 1, 0});
    auto& r = reader.StatusRecord;
    // Without a status the answer is one reserved bit, which also counts as an error.
    EXPECT_EQ(reader.EvaluateStatusFlags(), 0x80000000u);
    EXPECT_EQ(CPrinterStatus::IsStatusFlagsError(0x80000000u), 1);
    r.HasStatus = 1;
    r.Status = 5;
    r.HasInkLevels = 1;
    // Zeros stand at index 1 and from 3 to 10. Index n sets bit 10 + n, so index 1 gives bit 11
    // and index 9 gives bit 19, while index 10 is beyond the last ink that has a bit.
    std::vector<std::uint8_t> levels = {255, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 255};
    status::BlockWriter w(status::ByteListSize(levels.size()));
    w.PutByte(0, static_cast<std::uint8_t>(levels.size()));
    w.PutBytes(1, levels);
    r.InkLevels = w.Release();
    r.HasWarnings = 1;
    // Codes from 0x10 set the bit of their distance from 0x10: 0x10 gives bit 0, 0x17 bit 7 and
    // 0x19 bit 9. The code 0x00 is there for HasWarningCodeZero.
    r.Warnings = Bytes({0x10, 0x17, 0x19, 0x1A, 0x00});
    // Inks past the tenth have no bit; 0x1A is not a flag.
    const std::uint32_t flags = (1u << 20) | (1u << 11) | (1u << 13) | (1u << 14) | (1u << 15) |
                                (1u << 16) | (1u << 17) | (1u << 18) | (1u << 19) | (1u << 0) |
                                (1u << 7) | (1u << 9);
    EXPECT_EQ(reader.EvaluateStatusFlags(), flags);
    EXPECT_EQ(reader.HasWarningCodeZero(), 1);
    r.Status = 4;  // empty inks count only while the printer is idle
    // The bits 11 to 19 are gone, while 0x281, the bits 0, 7 and 9 of the warnings, does not
    // depend on the status.
    EXPECT_EQ(reader.EvaluateStatusFlags(), (1u << 20) | 0x281u);
    EXPECT_EQ(CPrinterStatus::IsStatusFlagsError(0x40000000u), 0);
    // Not every high bit is an error: 0x20000000 is one, 0x40000000 is not.
    EXPECT_EQ(CPrinterStatus::IsStatusFlagsError(0x20000000u), 1);
    EXPECT_EQ(CPrinterStatus::IsStatusFlagsError(0), 0);
}

TEST_F(StatusQueriesTest, SmallValueQueries) {
    CPrinterStatus reader("m", "p", InkLayoutRecord{0, 3, 1, 0});
    auto& r = reader.StatusRecord;
    EXPECT_EQ(reader.TestType1C(), -1);
    EXPECT_EQ(reader.TestType18Is2(), -1);
    EXPECT_EQ(reader.GetPaperPathKind(), -1);
    // Given a value beforehand to show that the query overwrites it with 0 when there is nothing
    // to report.
    std::uint8_t rt = 9;
    EXPECT_EQ(reader.GetRtInfoValue(&rt), 0);
    EXPECT_EQ(rt, 0);
    r.HasType1C = 1;
    r.Type1CValue = 1;
    r.HasType18 = 1;
    // One value serves two queries. Each answers -1 without the flag, 1 on its own number and 0
    // otherwise, so 5 gives 0 for the first and 1 for the second.
    r.Type18Value = 5;
    r.HasType14 = 1;
    r.Type14Value = 1;
    r.HasPaperPath = 1;
    // The two bytes feed different queries: the path is the first, 3, and the kind is the second,
    // 2.
    r.PaperPath[0] = 3;
    r.PaperPath[1] = 2;
    r.HasRtInfo = 1;
    r.RtInfo = 6;
    r.HasHighPrecisionId = 1;
    {
        // The whole record: type, length, data.
        status::BlockWriter w(5);
        // The size reported later is 5 because it includes the type and length bytes in front of
        // the three data bytes.
        w.PutBytes(0, std::vector<std::uint8_t>{0x20, 3, 1, 2, 3});
        r.HighPrecisionId = w.Release();
    }
    r.HasType24 = 1;
    // A single nonzero value at the end is enough, so the query has to look through the whole
    // list.
    r.Type24Values = Bytes({0, 0, 4});
    // The states have no flag of their own in this test; they are read under this one, even though
    // the list of levels itself is absent.
    r.HasInkLevels = 1;
    r.InkStates = Ints({0x10, 0x12});
    r.HasIgValues = 1;
    r.IgValues = Ints({0x010203, 0x040505});
    EXPECT_EQ(reader.TestType1C(), 1);
    EXPECT_EQ(reader.TestType18Is2(), 0);
    EXPECT_EQ(reader.TestType18Is5(), 1);
    EXPECT_EQ(reader.TestType14(), 1);
    EXPECT_EQ(reader.GetPaperPathKind(), 2);
    EXPECT_EQ(reader.GetPaperPath(), 3);
    EXPECT_EQ(reader.GetRtInfoValue(&rt), 1);
    EXPECT_EQ(rt, 6);
    EXPECT_EQ(reader.GetHighPrecisionIdSize(), 5);
    EXPECT_EQ(reader.HasNonzeroType24(), 1);
    EXPECT_EQ(reader.GetInkStateFlags(0), 0u);
    EXPECT_EQ(reader.GetInkStateFlags(1), 0x10u);
    // Inks count from 1, so 2 picks 0x12, which comes back with 0x8000 added, while 0x10 above is
    // returned unchanged. The numbers 0 and 3 lie outside the list and give 0.
    EXPECT_EQ(reader.GetInkStateFlags(2), 0x8012u);
    EXPECT_EQ(reader.GetInkStateFlags(3), 0u);
    EXPECT_EQ(reader.HasIgValue5(), 1);
}

}  // namespace
