// The status reader over a fake status-monitor library whose answers each test chooses.
#include "status/reader/printer_status.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/simulated/simulation.h"

namespace {

namespace sim = platform::sim;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the status reader through opening, reading, parsing and destruction against a fake
// library that is registered by ordinal. Each test fills the shared monitor state before the step
// that uses it, and the fakes answer from that state and log the opens and closes. The reader's
// results are checked through its public fields and the lines it sends to the debug output. Checks
// on closing come after the reader's scope has ended, as its destructor does the closing.
constexpr char kMonitorPath[] = "C:\\WINDOWS\\system32\\MVSTMON.DLL";
constexpr char kPrinter[] = "MV Desk 100 Office";
constexpr InkLayoutRecord kLayout{0, 3, 1, 0};

// What the fake monitor answers and what it saw; reset by the fixture.
struct Monitor {
    std::int32_t openResult = 0;
    // The reader goes on from a size query only when it answers -4. An answer of 0 or -1 here ends
    // the opening with a traced error.
    std::int32_t listSizeResult = -4;
    std::vector<RJChanneInfo_> channels;
    std::int32_t reportedEntries = -1;  // the count the listing answers; -1: the true count
    // As with the listing, -4 lets the read go on, while 0 is treated as an error.
    std::int32_t readSizeResult = -4;
    std::int32_t readResult = 1;
    std::vector<std::uint8_t> reply;
    std::uint32_t reportedBytes = 0;  // the length the read answers; 0: the true length
    std::vector<std::string> calls;
};
Monitor m;
// Only its address matters: it serves as the connection handle, which Close compares to detect a
// foreign pointer.
int g_connection = 0;

std::int32_t PLATFORM_STDCALL Open(const char* printer, std::int32_t zero, void** connection) {
    m.calls.push_back("open " + std::string(printer) + " " + std::to_string(zero));
    // The connection is written on success only, so a reader that used it after a failed open
    // would work with its own initial value.
    if (m.openResult == 0) *connection = &g_connection;
    return m.openResult;
}
std::int32_t PLATFORM_STDCALL Close(void* connection) {
    m.calls.push_back(connection == &g_connection ? "close" : "close ?");
    return 0;
}
std::int32_t PLATFORM_STDCALL ListChannels(void*, std::int32_t, const char*, void* buffer,
                                           std::uint32_t* size) {
    const auto bytes = static_cast<std::uint32_t>(m.channels.size() * sizeof(RJChanneInfo_));
    // A null buffer asks for the size in bytes; the second call, with a buffer, answers the number
    // of entries instead.
    if (buffer == nullptr) {
        *size = bytes;
        return m.listSizeResult;
    }
    // Copies no more than the caller's buffer holds, even when a test makes the reported count
    // larger.
    std::memcpy(buffer, m.channels.data(), bytes < *size ? bytes : *size);
    return m.reportedEntries >= 0 ? m.reportedEntries
                                  : static_cast<std::int32_t>(m.channels.size());
}
std::int32_t PLATFORM_STDCALL OpenChannel(void*, std::int32_t, const char*, std::uint32_t id) {
    m.calls.push_back("open channel " + std::to_string(id));
    return 77;
}
std::int32_t PLATFORM_STDCALL CloseChannel(void*, std::int32_t channel) {
    m.calls.push_back("close channel " + std::to_string(channel));
    return 0;
}
std::int32_t PLATFORM_STDCALL Read(void*, std::int32_t, void* buffer, std::uint32_t* size) {
    const auto bytes = static_cast<std::uint32_t>(m.reply.size());
    if (buffer == nullptr) {
        *size = bytes;
        return m.readSizeResult;
    }
    // The copy is limited by the real reply and the buffer; the length reported afterwards may be
    // larger on purpose.
    std::memcpy(buffer, m.reply.data(), bytes < *size ? bytes : *size);
    *size = m.reportedBytes != 0 ? m.reportedBytes : bytes;
    return m.readResult;
}

class PrinterStatusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sim::Reset();
        m = Monitor{};
        m.channels = {{0x10000005u, 0x4, 0}};
    }
    void TearDown() override { EXPECT_THAT(sim::OpenHandles(), IsEmpty()); }

    // Passing false leaves out ordinal 207, so the library loads and opens channels but cannot
    // read.
    static void RegisterMonitor(bool withRead = true) {
        sim::ModuleImage image;
        image.procsByOrdinal[201] = sim::AsProc(&Open);
        image.procsByOrdinal[202] = sim::AsProc(&Close);
        image.procsByOrdinal[204] = sim::AsProc(&ListChannels);
        image.procsByOrdinal[205] = sim::AsProc(&OpenChannel);
        image.procsByOrdinal[206] = sim::AsProc(&CloseChannel);
        if (withRead) image.procsByOrdinal[207] = sim::AsProc(&Read);
        sim::RegisterModule(kMonitorPath, image);
    }
};

TEST_F(PrinterStatusTest, ReadsAndParsesAReplyThenClosesEverything) {
    RegisterMonitor();
    // These ten bytes and the five added below make a reply of 15. ReplyLength is 15 after reading
    // and 5 after parsing, when it no longer counts the header.
    const std::string header = "@BDC ST2\r\n";
    m.reply.assign(header.begin(), header.end());
    // Record area of 3 bytes: status 4.
    m.reply.insert(m.reply.end(), {std::uint8_t{3}, 0, 0x01, 1, 0x04});
    {
        CPrinterStatus reader("MV Desk 100", kPrinter, kLayout);
        // Before anything is read the record holds its defaults, which the queries report as
        // absent.
        EXPECT_EQ(reader.TestType1C(), -1);
        EXPECT_EQ(+reader.StatusRecord.MiValue, 255);
        ASSERT_EQ(reader.OpenStatusChannel(), 1);
        EXPECT_EQ(reader.ChannelEntry.Id, 0x10000005u);
        EXPECT_EQ(reader.Channel, 77);
        ASSERT_EQ(reader.ReadStatusReply(), 1);
        EXPECT_EQ(reader.ReplyLength, static_cast<std::int32_t>(m.reply.size()));
        ASSERT_EQ(reader.ParseStatusReply(), 0);
        EXPECT_EQ(reader.ReplyForm, 1);
        EXPECT_EQ(+reader.StatusRecord.Status, 4);
        // After parsing: the record area follows the header, and the length counts from it.
        ASSERT_NE(reader.RecordArea, nullptr);
        EXPECT_EQ(reader.RecordArea[0], 3);
        EXPECT_EQ(reader.ReplyLength, 5);
        EXPECT_GT(reader.ReadPosition, 0);
        EXPECT_LE(reader.ReadPosition, reader.ReplyLength);
    }
    // The destructor has run, closing the channel before the connection it belongs to. 268435461
    // is 0x10000005 in decimal.
    EXPECT_THAT(m.calls, ElementsAre("open MV Desk 100 Office 0", "open channel 268435461",
                                     "close channel 77", "close"));
    EXPECT_THAT(sim::DebugOutputLines(), IsEmpty());
}

TEST_F(PrinterStatusTest, ChannelChoice) {
    struct Case {
        std::vector<RJChanneInfo_> channels;
        std::int32_t wanted;  // id chosen, or -1 for none
    };
    // An entry with id 7 is taken when its second field is 0x4, while one with id 9 and 0 there is
    // not. The id 0x10000004 is passed over even when it is the only entry.
    const Case cases[] = {
        // Preferred ids win over list order.
        {{{0x10000004u, 0x4, 0}, {7, 0x4, 0}, {0x10000003u, 0x4, 0}}, 0x10000003},
        {{{0x10000004u, 0x4, 0}, {7, 0x4, 0}, {4, 0x0, 0}}, 7},
        {{{4, 0x5, 0}, {0x10000005u, 0x4, 0}}, 4},
        {{{0x10000004u, 0x4, 0}, {9, 0, 0}}, -1},
        {{{0x10000004u, 0x4, 0}}, -1},
        {{}, -1},
    };
    RegisterMonitor();
    for (const Case& c : cases) {
        m.channels = c.channels;
        m.calls.clear();
        // The debug output gathers lines over all cases, so it is emptied before each one.
        sim::ClearRecords();
        {
            CPrinterStatus reader("MV Desk 100", kPrinter, kLayout);
            EXPECT_EQ(reader.OpenStatusChannel(), c.wanted >= 0 ? 1 : 0);
            if (c.wanted >= 0) {
                EXPECT_EQ(reader.ChannelEntry.Id, static_cast<std::uint32_t>(c.wanted));
                EXPECT_THAT(sim::DebugOutputLines(), IsEmpty());
            } else {
                EXPECT_EQ(reader.Channel, 0);
                EXPECT_THAT(sim::DebugOutputLines(), ElementsAre("Status Error", "\n"));
            }
        }
        // Without a channel only the connection is closed.
        EXPECT_EQ(m.calls.back(), "close");
        // Four calls are both opens and both closes; two are the open and close of the connection
        // alone.
        EXPECT_EQ(m.calls.size(), c.wanted >= 0 ? 4u : 2u);
    }
}

TEST_F(PrinterStatusTest, AnEntryCountBeyondTheListIsCutToIt) {
    RegisterMonitor();
    m.channels = {{0x10000004u, 0x4, 0}};
    // The only entry is one the reader does not choose, so its search runs to the end of the list.
    // With the count of 1000 left uncut it would read far beyond the single entry copied.
    m.reportedEntries = 1000;
    CPrinterStatus reader("MV Desk 100", kPrinter, kLayout);
    EXPECT_EQ(reader.OpenStatusChannel(), 0);
}

TEST_F(PrinterStatusTest, ErrorsAreTracedByName) {
    RegisterMonitor();
    struct Case {
        std::int32_t open, listSize, readSize;
        int opened;
        const char* trace;
    };
    // Each row makes one step fail: the open, the channel listing or the size query of the read.
    // Codes with a name are traced by it, so -18 gives RJER_INVALIDDEV, while -19 and an
    // unexpected 0 fall back to "Status Error".
    const Case cases[] = {
        {-9, -4, -4, 0, "RJER_TIMEOUT"},  {-18, -4, -4, 0, "RJER_INVALIDDEV"},
        {-19, -4, -4, 0, "Status Error"}, {0, -1, -4, 0, "RJER_PORT"},
        {0, 0, -4, 0, "Status Error"},    {0, -4, 0, 1, "Status Error"},
        {0, -4, -17, 1, "RJER_BUSY"},
    };
    for (const Case& c : cases) {
        m.openResult = c.open;
        m.listSizeResult = c.listSize;
        m.readSizeResult = c.readSize;
        m.calls.clear();
        sim::ClearRecords();
        {
            CPrinterStatus reader("MV Desk 100", kPrinter, kLayout);
            EXPECT_EQ(reader.OpenStatusChannel(), c.opened) << c.trace;
            if (c.opened == 1) {
                EXPECT_EQ(reader.ReadStatusReply(), 0) << c.trace;
            }
            // One error makes two lines, the text and a separate line break. Exactly one error is
            // expected in each case, whichever step failed.
            EXPECT_THAT(sim::DebugOutputLines(), ElementsAre(c.trace, "\n"));
        }
        if (c.open != 0) {
            // A failed open leaves nothing to close, so the destructor adds no call.
            EXPECT_THAT(m.calls, ElementsAre("open MV Desk 100 Office 0"));
        }
    }
}

TEST_F(PrinterStatusTest, AFailedReadKeepsTheBufferForTheDestructor) {
    RegisterMonitor();
    m.reply = {1, 2, 3};
    m.readResult = -16;
    CPrinterStatus reader("MV Desk 100", kPrinter, kLayout);
    ASSERT_EQ(reader.OpenStatusChannel(), 1);
    EXPECT_EQ(reader.ReadStatusReply(), 0);
    EXPECT_EQ(reader.ReplyLength, 0);
    // The buffer is still held although the length is 0. The fixture's handle check after the test
    // proves that the destructor frees it.
    EXPECT_NE(reader.ReplyBuffer, nullptr);
}

TEST_F(PrinterStatusTest, AReportedLengthBeyondTheBufferIsCutToIt) {
    RegisterMonitor();
    m.reply = {'@', 'B', 'D', 'C'};
    m.reportedBytes = 4000;
    CPrinterStatus reader("MV Desk 100", kPrinter, kLayout);
    ASSERT_EQ(reader.OpenStatusChannel(), 1);
    EXPECT_EQ(reader.ReadStatusReply(), 1);
    // Four bytes were allocated and copied, so the reported 4000 must not become the length that
    // the parser relies on. "@BDC" alone is too short for a header, hence the -1 below.
    EXPECT_EQ(reader.ReplyLength, 4);
    EXPECT_EQ(reader.ParseStatusReply(), -1);
}

TEST_F(PrinterStatusTest, MissingLibraryOrEntryPointFailsQuietly) {
    {
        CPrinterStatus reader("MV Desk 100", kPrinter, kLayout);
        EXPECT_EQ(reader.OpenStatusChannel(), 0);
        EXPECT_EQ(reader.MonitorModule, platform::kNoModule);
        EXPECT_EQ(reader.EntryPoints[0], nullptr);
    }
    RegisterMonitor(false);
    {
        CPrinterStatus reader("MV Desk 100", kPrinter, kLayout);
        // The missing read entry point does not prevent opening; it matters only once a read is
        // tried.
        EXPECT_EQ(reader.OpenStatusChannel(), 1);
        EXPECT_EQ(reader.ReadStatusReply(), 0);
    }
    // Missing modules and entry points are not traced, unlike error codes answered by the monitor.
    EXPECT_THAT(sim::DebugOutputLines(), IsEmpty());
}

TEST_F(PrinterStatusTest, NoMemoryForTheReplyFailsTheRead) {
    RegisterMonitor();
    m.reply = {1, 2, 3};
    CPrinterStatus reader("MV Desk 100", kPrinter, kLayout);
    ASSERT_EQ(reader.OpenStatusChannel(), 1);
    // Armed after the open, so the failing memory call is the one made for the reply and not one
    // made while opening.
    sim::FailCall(sim::Service::kMemory, 1, 8);
    EXPECT_EQ(reader.ReadStatusReply(), 0);
    sim::ClearFailures();
}

TEST_F(PrinterStatusTest, ANullNameLeavesAReaderSafeToDestroy) {
    CPrinterStatus reader(nullptr, nullptr, kLayout);
    EXPECT_EQ(reader.PrinterName[0], '\0');
    // Parsing without a reply is an ordinary failure, -1, and the destructor then runs on a reader
    // that has opened nothing.
    EXPECT_EQ(reader.ParseStatusReply(), -1);
}

}  // namespace
