// The installed sample's status monitor read through the status reader, with chosen replies.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"
#include "sample/simulated/status_monitor_simulated.h"
#include "status/reader/printer_status.h"

namespace {

// Runs the status reader against the sample's simulated status monitor, whose reply or error is
// chosen by the test. The choice is made first, then a reader opens the channel, reads the reply
// and parses it, and the checks look at its public fields. The choice is shared state outside the
// reader, so the fixture resets it before and after each test.
constexpr char kModel[] = "MV Desk 100";
constexpr char kPrinter[] = "MV Desk 100 Office";
constexpr InkLayoutRecord kLayout{0, 3, 1, 0};

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class SimulatedStatusMonitorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::sim::Reset();
        sample::ResetSimulatedStatusMonitor();
        sample::InstallIntoSimulation();
    }
    void TearDown() override {
        sample::ResetSimulatedStatusMonitor();
        // Readers are locals of the test bodies, so they are already destroyed here and an open
        // handle is a leak.
        EXPECT_TRUE(platform::sim::OpenHandles().empty());
    }
};

TEST_F(SimulatedStatusMonitorTest, ReadsEachReplyForm) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> reply;  // empty: the monitor's own reply
        int form;
        int status;
    };
    // In the binary reply, 3 and 0 after the ten header bytes give a record area of three bytes,
    // 0x01, 1, 0x02, whose last byte is the status 2.
    const Case cases[] = {
        // The fixed reply: binary, status 4, paper path 0/1.
        {"default", {}, 1, 4},
        {"binary", {'@', 'B', 'D', 'C', ' ', 'S', 'T', '2', '\r', '\n', 3, 0, 0x01, 1, 0x02}, 1, 2},
        {"text", Bytes("@BDC ST\r\nST:03;"), 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sample::SetSimulatedStatusReply(c.reply);
        CPrinterStatus reader(kModel, kPrinter, kLayout);
        ASSERT_EQ(reader.OpenStatusChannel(), 1);
        EXPECT_EQ(reader.ChannelEntry.Id, 0x10000005u);
        ASSERT_EQ(reader.ReadStatusReply(), 1);
        ASSERT_EQ(reader.ParseStatusReply(), 0);
        EXPECT_EQ(reader.ReplyForm, c.form);
        // The unary plus promotes a small integer to int, so a failure prints a number.
        EXPECT_EQ(+reader.StatusRecord.Status, c.status);
    }
    sample::SetSimulatedStatusReply({});
    CPrinterStatus reader(kModel, kPrinter, kLayout);
    ASSERT_EQ(reader.OpenStatusChannel(), 1);
    ASSERT_EQ(reader.ReadStatusReply(), 1);
    ASSERT_EQ(reader.ParseStatusReply(), 0);
    EXPECT_EQ(reader.StatusRecord.PaperPath[0], 0);
    EXPECT_EQ(reader.StatusRecord.PaperPath[1], 1);
}

TEST_F(SimulatedStatusMonitorTest, AChosenErrorFailsTheRead) {
    sample::SetSimulatedStatusError(-16);
    CPrinterStatus reader(kModel, kPrinter, kLayout);
    ASSERT_EQ(reader.OpenStatusChannel(), 1);
    EXPECT_EQ(reader.ReadStatusReply(), 0);
    EXPECT_EQ(reader.ReplyLength, 0);

    // Clearing the error lets the same reader read again over the channel it already has open.
    sample::SetSimulatedStatusError(0);
    EXPECT_EQ(reader.ReadStatusReply(), 1);
    EXPECT_GT(reader.ReplyLength, 0);
}

}  // namespace
