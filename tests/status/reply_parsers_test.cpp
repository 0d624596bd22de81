#include "status/reply_parsers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memory.h"
#include "platform/simulated/simulation.h"

namespace status {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct BinaryRecord {
    std::uint8_t type;
    Bytes data;
};

// A binary reply whose length field counts the record bytes after it.
Bytes BinaryReply(std::initializer_list<BinaryRecord> records) {
    Bytes area;
    for (const BinaryRecord& r : records) {
        area.push_back(r.type);
        area.push_back(static_cast<std::uint8_t>(r.data.size()));
        area.insert(area.end(), r.data.begin(), r.data.end());
    }
    std::string_view header = "@BDC ST2\r\n";
    Bytes reply(header.begin(), header.end());
    reply.push_back(static_cast<std::uint8_t>(area.size() & 0xFF));
    reply.push_back(static_cast<std::uint8_t>(area.size() >> 8));
    reply.insert(reply.end(), area.begin(), area.end());
    return reply;
}

Bytes TextReply(std::string_view fields) {
    std::string text = "@BDC ST\r\n" + std::string(fields);
    return Bytes(text.begin(), text.end());
}

Bytes Text(std::string_view s) { return Bytes(s.begin(), s.end()); }

Bytes ByteList(platform::GlobalHandle block) {
    if (block == nullptr) return {};
    auto* p = static_cast<const std::uint8_t*>(platform::LockBlock(block));
    Bytes out(p + 1, p + 1 + p[0]);
    platform::UnlockBlock(block);
    return out;
}

std::vector<std::uint32_t> IntList(platform::GlobalHandle block) {
    if (block == nullptr) return {};
    auto* p = static_cast<const std::uint8_t*>(platform::LockBlock(block));
    std::uint32_t count = 0;
    std::memcpy(&count, p, 4);
    std::vector<std::uint32_t> out(count);
    if (count != 0) std::memcpy(out.data(), p + 4, 4 * count);
    platform::UnlockBlock(block);
    return out;
}

Bytes WholeBlock(platform::GlobalHandle block) {
    auto* p = static_cast<const std::uint8_t*>(platform::LockBlock(block));
    Bytes out(p, p + platform::BlockSize(block));
    platform::UnlockBlock(block);
    return out;
}

class ReplyParsersTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::sim::Reset(); }
    void TearDown() override {
        owner_.reset();
        EXPECT_TRUE(platform::sim::OpenHandles().empty());
    }

    // The reply is copied into a block of exactly its size, so a read past it is caught.
    int Parse(const Bytes& reply) {
        auto exact = std::make_unique<std::uint8_t[]>(reply.size());
        if (!reply.empty()) std::memcpy(exact.get(), reply.data(), reply.size());
        return ParseStatusReply(std::span(exact.get(), reply.size()), layout_, Record(), form_);
    }

    PrinterStatusRecord& Record() { return owner_->Get(); }

    InkLayoutRecord layout_{0, 3, 1, 0};
    std::int32_t form_ = -7;
    std::unique_ptr<StatusRecordOwner> owner_ = std::make_unique<StatusRecordOwner>();
};

Bytes FullBinaryReply() {
    return BinaryReply({
        {0x01, {0x04}},
        {0x02, {0x1A}},
        {0x03, {0xEE, 0xEE}},  // not a known type: skipped by its length
        {0x04, {0x10, 0x11}},
        {0x06, {0x01, 0x00}},
        {0x0A, {3, 0x12, 0x34, 5, 6, 0x01, 0x02, 7, 8, 9}},
        {0x0B, {0x0A, 1, 2, 3, 0x44}},
        {0x0E, {7}},
        {0x0F, {3, 0x10, 0x20, 'r', 0x00, 0x05, 150, 0x00, 0x06, 42}},
        {0x10, {0xFF, 1, 2, 3, 4, 5, 6, 0xEE}},
        {0x12, {'A', 'B'}},
        {0x14, {9}},
        {0x15, {1, 2}},
        {0x18, {8}},
        {0x1B, {3}},
        {0x1C, {4}},
        {0x1D, {5}},
        {0x1F, {'S', 'N', '1'}},
        {0x20, {0xAA}},
        {0x24, {1, 2, 3}},
        {0x27, {6}},
        {0x28, {1, 2, 3, 4}},
    });
}

TEST_F(ReplyParsersTest, BinaryReplyFillsEveryField) {
    ASSERT_EQ(Parse(FullBinaryReply()), 0);
    const PrinterStatusRecord& r = Record();
    EXPECT_EQ(form_, kReplyFormBinary);
    EXPECT_EQ(+r.HasStatus, 1u);
    EXPECT_EQ(+r.Status, 4);
    EXPECT_EQ(+r.HasError, 1u);
    EXPECT_EQ(+r.Error, 0x1A);
    EXPECT_EQ(ByteList(r.Warnings), (Bytes{0x10, 0x11}));
    EXPECT_EQ(+r.HasPaperPath, 1u);
    EXPECT_EQ(+r.PaperPath[0], 1);
    EXPECT_EQ(+r.PaperPath[1], 0);
    EXPECT_EQ(+r.HasCdData, 1u);
    EXPECT_EQ(+r.CdKind, 3);
    EXPECT_EQ(+r.CdWordA, 0x1234);
    EXPECT_EQ(+r.CdByteA1, 5);
    EXPECT_EQ(+r.CdByteA2, 6);
    EXPECT_EQ(+r.CdWordB, 0x0102);
    EXPECT_EQ(+r.CdByteB1, 7);
    EXPECT_EQ(+r.CdByteB2, 8);
    EXPECT_EQ(+r.CdByteC, 9);
    EXPECT_EQ(+r.HasInkValues, 1u);
    EXPECT_EQ(+r.InkValuesHead, 0x0A);
    EXPECT_EQ(ByteList(r.InkValues), (Bytes{1, 2, 3}));
    EXPECT_EQ(+r.HasMiValue, 1u);
    EXPECT_EQ(+r.MiValue, 0x44);
    EXPECT_EQ(ByteList(r.RcValues), (Bytes{7}));
    EXPECT_EQ(IntList(r.InkColors), (std::vector<std::uint32_t>{0x1020, 5, 6}));
    EXPECT_EQ(ByteList(r.InkLevels), (Bytes{255, 100, 42}));
    EXPECT_EQ(IntList(r.InkStates), (std::vector<std::uint32_t>{1, 0x10, 0x10}));
    EXPECT_EQ(IntList(r.IgValues), (std::vector<std::uint32_t>{0x030201, 0x060504}));
    EXPECT_EQ(WholeBlock(r.SbText), Text(std::string_view("SB:AB", 6)));
    EXPECT_EQ(+r.SbTextSize, 6);
    EXPECT_EQ(+r.Type14Value, 9);
    EXPECT_EQ(ByteList(r.IwfInfo), (Bytes{1, 2}));
    EXPECT_EQ(+r.Type18Value, 8);
    EXPECT_EQ(ByteList(r.HtInfo), (Bytes{3}));
    EXPECT_EQ(+r.Type1CValue, 4);
    EXPECT_EQ(+r.HasRtInfo, 1u);
    EXPECT_EQ(+r.RtInfo, 5);
    EXPECT_EQ(WholeBlock(r.HighPrecisionId), (Bytes{0x20, 1, 0xAA}));
    EXPECT_EQ(WholeBlock(r.SerialNumber), Text(std::string_view("SN1", 4)));
    EXPECT_EQ(+r.SerialNumberSize, 4);
    EXPECT_EQ(ByteList(r.Type24Values), (Bytes{1, 2, 3}));
    EXPECT_EQ(+r.Type27Value, 6);
    EXPECT_EQ(+r.HasType28, 1u);
    EXPECT_EQ(+r.Type28Value, 0x04030201u);
}

constexpr std::string_view kFullText =
    "ST:04;ER:1A;WR:10,11;IQ:NA3296RECI;PP:0100;CD:03123405NANAVL070809X;"
    "AI:CW:0A0102NA,MI:05;RC:07;INK:1A2B,3C4D;IG:010203,040506;SB:hello;\x0Cst:00;";

TEST_F(ReplyParsersTest, TextReplyFillsEveryField) {
    ASSERT_EQ(Parse(TextReply(kFullText)), 0);
    const PrinterStatusRecord& r = Record();
    EXPECT_EQ(form_, kReplyFormText);
    EXPECT_EQ(+r.Status, 4);  // the form feed ends the reply before "st:00;"
    EXPECT_EQ(+r.Error, 0x1A);
    EXPECT_EQ(ByteList(r.Warnings), (Bytes{0x10, 0x11}));
    EXPECT_EQ(ByteList(r.InkLevels), (Bytes{255, 50, 100, 255, 255}));
    EXPECT_EQ(IntList(r.InkStates), (std::vector<std::uint32_t>{4, 0x10, 0x10, 1, 8}));
    EXPECT_EQ(+r.PaperPath[0], 1);
    EXPECT_EQ(+r.PaperPath[1], 0);
    EXPECT_EQ(+r.HasCdData, 1u);
    EXPECT_EQ(+r.CdKind, 3);
    EXPECT_EQ(+r.CdWordA, 0x1234);
    EXPECT_EQ(+r.CdByteA1, 5);
    EXPECT_EQ(+r.CdByteA2, 255);
    EXPECT_EQ(+r.CdWordB, 0);
    EXPECT_EQ(+r.CdByteB1, 7);
    EXPECT_EQ(+r.CdByteB2, 8);
    EXPECT_EQ(+r.CdByteC, 9);
    EXPECT_EQ(+r.InkValuesHead, 10);
    EXPECT_EQ(ByteList(r.InkValues), (Bytes{1, 2, 50}));
    EXPECT_EQ(+r.MiValue, 5);
    EXPECT_EQ(ByteList(r.RcValues), (Bytes{7}));
    EXPECT_EQ(IntList(r.InkColors), (std::vector<std::uint32_t>{6699, 15437}));
    EXPECT_EQ(IntList(r.IgValues), (std::vector<std::uint32_t>{0x030201, 0x060504}));
    EXPECT_EQ(WholeBlock(r.SbText), Text(std::string_view("SB:hello", 9)));
    EXPECT_EQ(+r.SbTextSize, 9);
}

// Every cut of a valid reply stays inside the bytes received and frees what it built.
TEST_F(ReplyParsersTest, EveryPrefixParsesOrFailsWithinTheReply) {
    for (const Bytes& full : {FullBinaryReply(), TextReply(kFullText)}) {
        for (std::size_t n = 0; n <= full.size(); ++n) {
            owner_ = std::make_unique<StatusRecordOwner>();
            int result = Parse(Bytes(full.begin(), full.begin() + static_cast<long>(n)));
            EXPECT_TRUE(result == 0 || result == -1) << n;
        }
    }
}

TEST_F(ReplyParsersTest, TextCases) {
    struct Case {
        std::string_view fields;
        int result;
    };
    const Case cases[] = {
        {"st:01;", 0},           // keys without regard to case
        {"ST:01;WR:;", -1},      // no warning
        {"ST:00;", -1},          // status 0 needs an error field
        {"ST:00;ER:05;", 0},     //
        {"ST:01", -1},           // the reply ends inside the value
        {"ST:01;SB:a,b;", -1},   // a comma in "SB:"
        {"ST:01;PP:01;", -1},    // too short
        {"ST:01;PP:0G00;", -1},  // a bad pair fails "PP:"
        {"ST:01;ER:0G;", 0},     // ...but not "ER:"
        {"ST:01;CD:0G;", -1},    // nor "CD:"
        {"XXST:01;", 0},         // keys are found inside other text
    };
    for (const Case& c : cases) {
        owner_ = std::make_unique<StatusRecordOwner>();
        EXPECT_EQ(Parse(TextReply(c.fields)), c.result) << c.fields;
    }
}

TEST_F(ReplyParsersTest, TextValuesAsWritten) {
    ASSERT_EQ(Parse(TextReply("ST:01;ER:1G;PP:0301;INK:;AI:MI:05,CW:0A32NA;")), 0);
    const PrinterStatusRecord& r = Record();
    EXPECT_EQ(+r.Error, 0x10);  // the bad second digit leaves the first digit times 16
    EXPECT_EQ(+r.HasPaperPath, 1u);
    EXPECT_EQ(+r.PaperPath[0], 255);
    EXPECT_EQ(+r.PaperPath[1], 255);

    EXPECT_EQ(+r.HasInkColors, 1u);
    EXPECT_TRUE(IntList(r.InkColors).empty());
    EXPECT_EQ(+r.InkValuesHead, 10);
    EXPECT_EQ(ByteList(r.InkValues), (Bytes{50, 50}));
    EXPECT_EQ(+r.MiValue, 5);
    EXPECT_EQ(+r.HasCdData, 0u);
}

TEST_F(ReplyParsersTest, InkValueCountEndsAtTheComma) {
    ASSERT_EQ(Parse(TextReply("ST:01;AI:CW:0A3232,MI:05;")), 0);
    EXPECT_EQ(ByteList(Record().InkValues), (Bytes{0x32, 0x32}));
    EXPECT_EQ(+Record().HasMiValue, 1u);
    EXPECT_EQ(+Record().MiValue, 5);
}

TEST_F(ReplyParsersTest, BinaryCases) {
    EXPECT_EQ(Parse(Text(std::string_view("@BDC ST2\r\n\x00\x00", 12))), -1);  // length 0
    EXPECT_EQ(Parse(BinaryReply({{0x02, {1}}})), -1);                          // no status
    EXPECT_EQ(Parse(Text("@BDC ST2")), -1);                                    // no record area
    EXPECT_EQ(Parse(Text("@BDC ST2\r")), -1);
    EXPECT_EQ(Parse(Text("@BDC XX2\r\n")), -1);
    EXPECT_EQ(form_, kReplyFormBinary);  // untouched by the last one

    Bytes overrun = BinaryReply({{0x01, {1}}, {0x04, {1, 2, 3}}});
    overrun.pop_back();
    EXPECT_EQ(Parse(overrun), -1);  // a record past the bytes received
}

TEST_F(ReplyParsersTest, BinaryCdWithoutDataClearsTheGroup) {
    ASSERT_EQ(Parse(BinaryReply({{0x01, {1}}, {0x0A, {2, 1, 2, 3, 4, 5, 6, 7, 8, 9}}})), 0);
    EXPECT_EQ(+Record().HasCdData, 0u);
    EXPECT_EQ(+Record().CdKind, 0);
    EXPECT_EQ(+Record().CdWordA, 0);
}

TEST_F(ReplyParsersTest, BinaryInkValuesNeedEveryInk) {
    layout_ = {0, 2, 2, 0};
    ASSERT_EQ(Parse(BinaryReply({{0x01, {1}}, {0x0B, {7, 1, 2, 3}}})), 0);
    EXPECT_EQ(+Record().HasInkValues, 0u);
    EXPECT_EQ(+Record().InkValuesHead, 7);
    EXPECT_EQ(+Record().MiValue, 255);

    owner_ = std::make_unique<StatusRecordOwner>();
    ASSERT_EQ(Parse(BinaryReply({{0x01, {1}}, {0x0B, {7, 1, 2, 3, 4}}})), 0);
    EXPECT_EQ(ByteList(Record().InkValues), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(+Record().HasMiValue, 0u);
}

TEST_F(ReplyParsersTest, ShortFixedRecordsAreSkipped) {
    ASSERT_EQ(Parse(BinaryReply({{0x01, {1}},
                                 {0x02, {}},
                                 {0x06, {1}},
                                 {0x0A, {3, 1, 2}},
                                 {0x0B, {}},
                                 {0x0F, {2, 0, 1, 0, 2}},
                                 {0x10, {0, 1, 2}},
                                 {0x1D, {}},
                                 {0x28, {1, 2, 3}}})),
              0);
    const PrinterStatusRecord& r = Record();
    EXPECT_EQ(+r.HasError, 0u);
    EXPECT_EQ(+r.HasPaperPath, 0u);
    EXPECT_EQ(+r.PaperPath[0], 255);
    EXPECT_EQ(+r.HasCdData, 0u);
    EXPECT_EQ(+r.HasInkColors, 0u);
    EXPECT_EQ(+r.HasInkLevels, 0u);
    EXPECT_EQ(+r.HasIgValues, 1u);  // (3 - 1) / 3: no value, and no read past the record
    EXPECT_TRUE(IntList(r.IgValues).empty());
    EXPECT_EQ(+r.HasRtInfo, 0u);
    EXPECT_EQ(+r.HasType28, 0u);

    owner_ = std::make_unique<StatusRecordOwner>();
    EXPECT_EQ(Parse(BinaryReply({{0x01, {}}})), -1);
    owner_ = std::make_unique<StatusRecordOwner>();
    ASSERT_EQ(Parse(BinaryReply({{0x01, {1}}, {0x10, {0, 1, 2, 3, 4, 5, 6}}})), 0);
    EXPECT_EQ(IntList(Record().IgValues), (std::vector<std::uint32_t>{0x030201, 0x060504}));
}

TEST_F(ReplyParsersTest, FailedStepLeavesNoFlagOverANullList) {
    EXPECT_EQ(+Record().PaperPath[0], 255);
    EXPECT_EQ(+Record().PaperPath[1], 255);
    EXPECT_EQ(Parse(TextReply("ST:01;WR:01;PP:01;WR:0203")), -1);
    const PrinterStatusRecord& r = Record();
    EXPECT_EQ(+r.HasStatus, 1u);  // parsed before the failure
    // A plain value's flag is set as its step starts; the failed path reads "not reported".
    EXPECT_EQ(+r.HasPaperPath, 1u);
    EXPECT_EQ(+r.PaperPath[0], 255);
    EXPECT_EQ(+r.PaperPath[1], 255);
    // A second, failing use of a key keeps the flag the first one set.
    owner_ = std::make_unique<StatusRecordOwner>();
    EXPECT_EQ(Parse(TextReply("ST:01;PP:0100;PP:01;")), -1);
    EXPECT_EQ(+Record().HasPaperPath, 1u);
    owner_ = std::make_unique<StatusRecordOwner>();
    EXPECT_EQ(Parse(TextReply("ST:01;CD:03;CD:0G;")), -1);
    EXPECT_EQ(+Record().HasCdData, 1u);

    owner_ = std::make_unique<StatusRecordOwner>();
    EXPECT_EQ(Parse(TextReply("ST:01;WR:01;IQ:3232;IG:0102")), -1);
    EXPECT_EQ(+Record().HasIgValues, 0u);
    EXPECT_TRUE(Record().IgValues == nullptr);
    EXPECT_TRUE(IsReported(Record().HasInkLevels, Record().InkLevels));

    owner_ = std::make_unique<StatusRecordOwner>();
    EXPECT_EQ(Parse(TextReply("ST:01;WR:01;WR:02")), -1);  // the second one frees the first
    EXPECT_EQ(+Record().HasWarnings, 0u);
    EXPECT_FALSE(IsReported(Record().HasWarnings, Record().Warnings));
}

TEST_F(ReplyParsersTest, OutOfMemoryFailsAndLeaksNothing) {
    platform::sim::FailCall(platform::sim::Service::kMemory, 1, platform::ErrorCode{8});
    EXPECT_EQ(Parse(TextReply("ST:01;WR:01;")), -1);
    EXPECT_EQ(+Record().HasWarnings, 0u);
    platform::sim::ClearFailures();
}

}  // namespace
}  // namespace status
