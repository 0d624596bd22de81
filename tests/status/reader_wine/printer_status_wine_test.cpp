// The status reader over the installed sample status-monitor library MVSTMON.DLL, which answers
// the bytes of the file named by MVSTMON_REPLY.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/memory.h"
#include "status/reader/printer_status.h"

namespace {

using ::testing::ElementsAre;

constexpr char kPrinter[] = "MV Desk 100 Office";
constexpr char kModel[] = "MV Desk 100";
constexpr InkLayoutRecord kLayout{0, 3, 1, 0};

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A copy of a block's bytes, empty for no block.
std::vector<std::uint8_t> BlockBytes(platform::GlobalHandle block) {
    if (block == nullptr) return {};
    const auto* data = static_cast<const std::uint8_t*>(platform::LockBlock(block));
    std::vector<std::uint8_t> bytes(data, data + platform::BlockSize(block));
    platform::UnlockBlock(block);
    return bytes;
}

class PrinterStatusWineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = (std::filesystem::temp_directory_path() / "mv_status_reply_wine_test.bin").string();
    }
    void TearDown() override {
        SetVariable("");
        std::remove(path_.c_str());
    }

    // Makes the library's next replies these bytes.
    void SetReply(const std::vector<std::uint8_t>& reply) {
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(reply.data(), 1, reply.size(), file), reply.size());
        std::fclose(file);
        SetVariable(path_);
    }

    // The runtime's setter updates the process environment the library reads; "" removes it.
    static void SetVariable(const std::string& value) {
        ASSERT_EQ(_putenv_s("MVSTMON_REPLY", value.c_str()), 0);
    }

    std::string path_;
};

TEST_F(PrinterStatusWineTest, ReadsABinaryReply) {
    std::vector<std::uint8_t> reply = Bytes("@BDC ST2\r\n");
    // Length 30 counts itself: 28 bytes of records follow.
    const std::uint8_t records[] = {
        30,   0,                          //
        0x01, 1,    0x04,                 // status 4
        0x02, 1,    0x00,                 // error 0
        0x06, 2,    0x00, 0x01,           // paper path 0, 1
        0x0F, 10,   3,                    // inks, three bytes each:
        0x01, 0x05, 50,                   //   colour 0x0105, level 50
        0x00, 0x02, 'r',                  //   colour 2, state 1
        0x00, 0x03, 120,                  //   colour 3, level above 100
        0x1F, 4,    'S',  'N',  '4', '2'  // serial number
    };
    reply.insert(reply.end(), std::begin(records), std::end(records));
    SetReply(reply);

    CPrinterStatus reader(kModel, kPrinter, kLayout);
    ASSERT_EQ(reader.OpenStatusChannel(), 1);
    EXPECT_EQ(reader.ChannelEntry.Id, 0x10000005u);
    ASSERT_EQ(reader.ReadStatusReply(), 1);
    EXPECT_EQ(reader.ReplyLength, static_cast<std::int32_t>(reply.size()));
    ASSERT_EQ(reader.ParseStatusReply(), 0);
    EXPECT_EQ(reader.ReplyForm, 1);
    const status::PrinterStatusRecord& r = reader.StatusRecord;
    EXPECT_EQ(+r.Status, 4);
    EXPECT_EQ(r.HasError, 1u);
    EXPECT_EQ(+r.PaperPath[0], 0);
    EXPECT_EQ(+r.PaperPath[1], 1);
    EXPECT_THAT(BlockBytes(r.InkLevels), ElementsAre(3, 50, 255, 100));
    const std::vector<std::uint8_t> colours = BlockBytes(r.InkColors);
    ASSERT_EQ(colours.size(), 16u);
    EXPECT_EQ(colours[4] | colours[5] << 8, 0x0105);
    EXPECT_EQ(r.SerialNumberSize, 5);
    EXPECT_THAT(BlockBytes(r.SerialNumber), ElementsAre('S', 'N', '4', '2', 0));
}

TEST_F(PrinterStatusWineTest, ReadsATextReply) {
    SetReply(Bytes("@BDC ST\r\nST:02;ER:00;IQ:32RE78;PP:0001;SB:TEST;\f"));

    CPrinterStatus reader(kModel, kPrinter, kLayout);
    ASSERT_EQ(reader.OpenStatusChannel(), 1);
    ASSERT_EQ(reader.ReadStatusReply(), 1);
    ASSERT_EQ(reader.ParseStatusReply(), 0);
    EXPECT_EQ(reader.ReplyForm, 0);
    const status::PrinterStatusRecord& r = reader.StatusRecord;
    EXPECT_EQ(+r.Status, 2);
    EXPECT_EQ(+r.PaperPath[0], 0);
    EXPECT_EQ(+r.PaperPath[1], 1);
    EXPECT_THAT(BlockBytes(r.InkLevels), ElementsAre(3, 50, 255, 100));
    EXPECT_EQ(r.SbTextSize, 8);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(BlockBytes(r.SbText).data())), "SB:TEST");
}

TEST_F(PrinterStatusWineTest, AReplyThatCannotBeHadFailsTheRead) {
    SetVariable(path_ + ".missing");
    CPrinterStatus reader(kModel, kPrinter, kLayout);
    ASSERT_EQ(reader.OpenStatusChannel(), 1);
    EXPECT_EQ(reader.ReadStatusReply(), 0);
}

}  // namespace
