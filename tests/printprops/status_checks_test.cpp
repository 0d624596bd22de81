// The replay status checks through Get_ReplayOption type 27: the status is read once per
// record from the sample's simulated status monitor, what it tells about the printer goes into
// the printer's values, and the flag word compares it with the job. Expected flags are worked
// out from the rules: each case names the one rule it exercises.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "foundation/registry/printer_value_records.h"
#include "job_file_fixture.h"
#include "model/devmode/devmode_flags.h"
#include "sample/simulated/status_monitor_simulated.h"

namespace {

namespace sim = platform::sim;
using Bytes = std::vector<std::uint8_t>;
using platform::RegRoot;

constexpr char kMonitorPath[] = "C:\\WINDOWS\\system32\\MVSTMON.DLL";
// PrinterValue, PrinterDword and PutPrinterDword work under this key. The values reached through
// DriverValue and PutDriverValue lie under kDriverDataKey, so a value looked up with the other
// helper comes back as absent.
constexpr char kPrinterKey[] = "SOFTWARE\\MIRVO\\PRINTER\\Model X\\PRN1";
// Its base name matches lookup name 29 set in PrepareMachine. The file exists only where a test
// puts it; InkWarningRule does so to supply the MKIWT setting.
constexpr char kVifPath[] = "C:\\WINDOWS\\system32\\MVTEST.VIF";

// Sources by index; their ids are those the status's source table knows, and one it does not.
constexpr std::int16_t kAuto = 7;
constexpr std::int16_t kTray1 = 1;
constexpr std::int16_t kTray2 = 2;
constexpr std::int16_t kRear = 4;
constexpr std::int16_t kUnlisted = 99;
// The order matters: StatusModel adds one source per entry in this order, SourceIndexOf returns
// the position, and SourceFlags changes sources[1] because tray 1 is second here. A new id is best
// added at the end.
constexpr std::int16_t kSourceIds[] = {kAuto, kTray1, kTray2, kRear, kUnlisted};

// Papers A4 (status size code 0x0300) and A3 (0x0100); media types plain (media code 0x01)
// and 0x112 (0x0B).
constexpr std::int16_t kA4 = 9;
constexpr std::int16_t kA3 = 8;
constexpr std::int32_t kPlain = 1;
// Above 0xFF, so it does not fit the single media byte of a tray record; the status uses its code
// 0x0B instead, and the tray cases pass that code.
constexpr std::int32_t kGlossy = 0x112;

constexpr std::uint32_t kAll = 0xFFFFFFFFu;

// ---- Status replies in the binary form.

struct StatusRecord {
    // Record type as it stands in the reply. Reply writes the length byte from the size of data,
    // so data must stay within 255 bytes.
    std::uint8_t type;
    Bytes data;
};

// A reply with status 4 first (unless withStatus is false) and then the records.
Bytes Reply(std::initializer_list<StatusRecord> records, bool withStatus = true) {
    Bytes area;
    // This is itself a record: type 1, one data byte, value 4. Leaving it out gives a reply whose
    // header and length are still right, which is how the "no status" case gets past the header.
    if (withStatus) area = {0x01, 1, 4};
    for (const StatusRecord& r : records) {
        area.push_back(r.type);
        area.push_back(static_cast<std::uint8_t>(r.data.size()));
        area.insert(area.end(), r.data.begin(), r.data.end());
    }
    Bytes reply = {'@', 'B', 'D', 'C', ' ', 'S', 'T', '2', '\r', '\n'};
    const std::size_t length = area.size() + 2;  // counted from the length field
    reply.push_back(static_cast<std::uint8_t>(length));
    reply.push_back(static_cast<std::uint8_t>(length >> 8));
    reply.insert(reply.end(), area.begin(), area.end());
    return reply;
}

// The two bytes are chosen independently. In the tray check cases (1, 1) stands for tray 257, (1,
// 2) for tray 258 and (0, 1) for no tray; the flag rules look at pairs such as (3, 1) and (3, 2).
StatusRecord PaperPath(std::uint8_t first, std::uint8_t second) { return {0x06, {first, second}}; }
// Trays 257 and 258: size code and media code, absent when the presence byte is 255.
StatusRecord Trays(std::uint16_t sizeA, std::uint8_t mediaA, std::uint16_t sizeB,
                   std::uint8_t mediaB, bool bPresent = true, std::uint8_t cdByte = 0) {
    // Ten data bytes. The size codes go high byte first, unlike the reply's own length:
    // Trays(0x0300, 1, 0x0300, 1, true, 9) gives 03 03 00 01 00 03 00 01 00 09. Tray 257 is
    // reported as present in each case; only the presence byte of tray 258 varies.
    return {0x0A,
            {3, static_cast<std::uint8_t>(sizeA >> 8), static_cast<std::uint8_t>(sizeA), mediaA, 0,
             static_cast<std::uint8_t>(sizeB >> 8), static_cast<std::uint8_t>(sizeB), mediaB,
             static_cast<std::uint8_t>(bPresent ? 0 : 255), cdByte}};
}
StatusRecord OnlyTrayA(std::uint16_t size, std::uint8_t media) {
    // The zero size and media codes of tray 258 are placeholders, since its presence byte is 255
    // here.
    return Trays(size, media, 0, 0, false);
}
StatusRecord Warnings(Bytes codes) { return {0x04, std::move(codes)}; }
StatusRecord Type18(std::uint8_t value) { return {0x18, {value}}; }

// ---- Models.

sample::CfgModel StatusModel(std::uint32_t inkConfig = cfg::InkConfigFlags::kReplayStatus) {
    sample::CfgModel model;
    model.header.Flags20 = cfg::DatFlags20::kNoWatermarkFile;
    // The requested bits are joined to the four-ink configuration, so StatusModel(0) still
    // describes a usable four-ink model and differs only in not asking for the status.
    model.header.InkConfig = inkConfig | sample::InkConfig(4, 0, false);
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    for (std::int16_t id : kSourceIds)
        model.sources.push_back(sample::Source(id, id));
    // Positions count here too: papers[0] is A4 and papers[1] is A3, matching the indexes that Job
    // stores and the entries that PaperAttributeRule changes. mediaTypes[0] is the plain type that
    // jobs use by default.
    model.papers = {sample::Paper(kA4, 2976, 4209, kAll), sample::Paper(kA3, 4209, 5953, kAll)};
    model.mediaTypes = {sample::MediaType(kPlain, 1, kAll), sample::MediaType(kGlossy, 2, kAll)};
    model.media = {sample::Media(1, kPlain, kAll, cfg::MediaColorModes::kMode1),
                   sample::Media(2, kGlossy, kAll, cfg::MediaColorModes::kMode1)};
    return model;
}

int SourceIndexOf(std::int16_t id) {
    for (int i = 0; i < static_cast<int>(std::size(kSourceIds)); ++i)
        if (kSourceIds[i] == id) return i;
    // An id outside the table falls back to index 0, the automatic source. kUnlisted does not take
    // this path, because it is in kSourceIds; it is the status side that does not know it.
    return 0;
}

// The job's source, paper and media as stored, without the model's rules.
std::function<void(CSettingsModel&)> Job(std::int16_t source, int paper = kA4,
                                         std::int32_t media = kPlain, bool trayCheck = false) {
    // Captures by value, because the returned function runs later, inside StartJob, when the
    // arguments of Job are gone.
    return [=](CSettingsModel& m) {
        m.SetDefaultSource(source);
        m.SetSourceIndex(SourceIndexOf(source));
        m.SetPaperSize(paper);
        // Only A3 gets index 1. A size that is not in the table, such as 99 or 0xFFFF, keeps index
        // 0, so the stored size and the record at the stored index then disagree on purpose.
        m.SetPaperIndex(paper == kA3 ? 1 : 0);
        m.SetMediaType(media);
        // The tray check is written in both directions, so a job that does not ask for it has the
        // bit cleared and does not depend on a default.
        m.SetPrivateFlags352Bits(devmode::PrivateFlags352::kTrayCheck, trayCheck ? 1 : 0);
    };
}

class StatusChecksTest : public PrintPropertiesTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, and PrepareMachine then adds the printer, the lookup data
        // and the monitor module to what it leaves.
        PrintPropertiesTest::SetUp();
        PrepareMachine();
    }
    void TearDown() override {
        // The monitor's reply and error are kept outside the fixture, so they are reset here too;
        // otherwise a reply set by the last case could reach the next test.
        sample::ResetSimulatedStatusMonitor();
        PrintPropertiesTest::TearDown();
    }

    // The printer with its string DLL and model information names, and the status monitor,
    // whose read a test may replace.
    static void PrepareMachine(platform::ProcAddress read = nullptr) {
        SetUpPrinter();
        sim::LookupData lookup;
        // The explicit length of 21 keeps the embedded zeros: three names of five characters, two
        // single separators and four zeros at the end. Without it the string would stop at the
        // first zero and hold only "CFGA0".
        lookup.lists[3] = {3, std::string("CFGA0\0CFGA1\0CFGA2\0\0\0\0", 21)};
        lookup.names[28] = "USERD";
        lookup.names[29] = "MVTEST";
        sim::RegisterLookup(kPrinter, kModel, lookup);
        sim::ModuleImage monitor;
        // The entry points are registered by ordinal, 201 to 207, so the numbers are the contract
        // with the code that loads the monitor. Only 207, the read, can be replaced by a test.
        monitor.procsByOrdinal[201] = sim::AsProc(&sample::SimulatedBidiOpen);
        monitor.procsByOrdinal[202] = sim::AsProc(&sample::SimulatedBidiClose);
        monitor.procsByOrdinal[203] = sim::AsProc(&sample::SimulatedBidiReserved);
        monitor.procsByOrdinal[204] = sim::AsProc(&sample::SimulatedBidiListChannels);
        monitor.procsByOrdinal[205] = sim::AsProc(&sample::SimulatedBidiOpenChannel);
        monitor.procsByOrdinal[206] = sim::AsProc(&sample::SimulatedBidiCloseChannel);
        monitor.procsByOrdinal[207] =
            read != nullptr ? read : sim::AsProc(&sample::SimulatedBidiRead);
        sim::RegisterModule(kMonitorPath, monitor);
        // Clears the reply and error of an earlier case. Tests must therefore set their reply
        // after PrepareMachine or Restart, not before.
        sample::ResetSimulatedStatusMonitor();
    }

    // A fresh machine for the next case of a table; the last handle goes at the test's end.
    void Restart(platform::ProcAddress read = nullptr) {
        // The handle was made on the old simulated machine, so it is released before sim::Reset
        // takes that machine away. Each caller then runs StartJob to get a new handle before it
        // queries.
        if (Handle() != nullptr) ReleasePrintProperties(Handle());
        sim::Reset();
        PrepareMachine(read);
    }

    int Flags(int kind = 2) {
        // A start value that no case expects: if the query leaves the output alone, the comparison
        // in the test fails instead of passing on a chance zero.
        std::int32_t out = -7;
        // The expected answer 4 is the size in bytes of the value returned, the same as the buffer
        // size passed in. It is checked on each call, so tests only compare the flags.
        EXPECT_EQ(Get_ReplayOption(Handle(), 27, kind, &out, 4), 4);
        return out;
    }
    // Returns a copy taken inside the WithRecord callback, so the caller keeps no reference into
    // the live record. Each call copies afresh and shows the state after the latest query. The
    // unary plus in the tests turns a member into a promoted temporary, which EXPECT_EQ can
    // compare and print as a number.
    PrintPropertiesRecord Record() {
        PrintPropertiesRecord copy{};
        WithRecord([&](PrintPropertiesRecord& r) { std::memcpy(&copy, &r, sizeof copy); });
        return copy;
    }

    static std::optional<Bytes> DriverValue(const char* name) {
        auto value = sim::ReadRegistryValue(RegRoot::kLocalMachine, kDriverDataKey, name);
        // No value is told apart from a value with no bytes: the first gives nullopt, the second
        // an empty vector. The tests for values that must not be stored rely on this.
        if (!value) return std::nullopt;
        return value->data;
    }
    static std::optional<Bytes> PrinterValue(const char* name) {
        auto value = sim::ReadRegistryValue(RegRoot::kLocalMachine, kPrinterKey, name);
        if (!value) return std::nullopt;
        return value->data;
    }
    static std::optional<std::uint32_t> PrinterDword(const char* name) {
        auto bytes = PrinterValue(name);
        // A value of another size also gives nullopt. Where a test must show that nothing at all
        // was written, PrinterValue is the stricter check.
        if (!bytes || bytes->size() != 4) return std::nullopt;
        std::uint32_t value = 0;
        std::memcpy(&value, bytes->data(), 4);
        return value;
    }
    static void PutDriverValue(const char* name, const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        // The bytes are copied into the registry value, so callers may pass the address of a local
        // or of a record held in an optional.
        sim::SetRegistryValue(RegRoot::kLocalMachine, kDriverDataKey, name,
                              platform::RegType::kBinary, Bytes(bytes, bytes + size));
    }
    static void PutPrinterDword(const char* name, std::uint32_t value) {
        sim::SetRegistryDword(RegRoot::kLocalMachine, kPrinterKey, name, value);
    }
};

// Low byte first, the order in which a DWORD is stored: 7 gives 07 00 00 00. The loading test
// compares it with the raw bytes of "MVRT_INFO".
Bytes DwordBytes(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

// ---- Loading.

TEST_F(StatusChecksTest, LoadsTheStatusOnceAndStoresWhatItTells) {
    sample::CfgModel model = StatusModel();
    model.header.Flags40 = cfg::DatFlags40::kIwfInfo | cfg::DatFlags40::kHtInfo;
    // These two bytes are the numbers of values expected in records 0x15 and 0x1B. The reply sends
    // two of each, so the first matches its count of 2 and the second misses its count of 3.
    model.header.Byte77 = 2;
    model.header.Byte78 = 3;
    model.header.Flags24 = cfg::DatFlags24::kMvrtInfo;
    StartJob(model, Job(kAuto));
    sample::SetSimulatedStatusReply(Reply({
        {0x0B, {0, 10, 20, 30, 40}},  // ink values of the four inks
        Trays(0x0300, 1, 0x0300, 1, true, 9),
        PaperPath(1, 1),
        {0x15, {5, 6}},  // the two values the configuration expects
        {0x1B, {7, 8}},  // three expected: not stored
        {0x1D, {7}},
    }));

    EXPECT_EQ(Flags(2), 0);
    EXPECT_EQ(+Record().BidiLoaded, 1);
    auto cnf3Bytes = DriverValue("MVCNF3Data");
    ASSERT_TRUE(cnf3Bytes.has_value());
    // The size is asserted, not just expected, because the memcpy below reads a whole
    // Cnf3DataRecord from these bytes.
    ASSERT_EQ(cnf3Bytes->size(), sizeof(Cnf3DataRecord));
    Cnf3DataRecord cnf3{};
    std::memcpy(&cnf3, cnf3Bytes->data(), sizeof cnf3);
    EXPECT_EQ(cnf3.InkValuesPresent, 1);
    EXPECT_EQ(cnf3.InkValueCount, 4);
    // The first data byte of the 0x0B record is not an ink value: 0, 10, 20, 30, 40 is stored as
    // 10, 20, 30, 40, and the other six places stay zero.
    EXPECT_THAT(cnf3.Row1Values, testing::ElementsAre(10, 20, 30, 40, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(cnf3.CdValuePresent, 1);
    EXPECT_EQ(cnf3.CdValue, 9);
    EXPECT_EQ(cnf3.PaperPathReported, 1);
    // The stored form puts the count in front of the values: two values 5 and 6 become 02 05 06.
    EXPECT_EQ(DriverValue("MVIWF_INFO"), (Bytes{2, 5, 6}));
    EXPECT_FALSE(DriverValue("MVHT_INFO").has_value());
    EXPECT_EQ(DriverValue("MVRT_INFO"), DwordBytes(7));

    // A second query does not read the printer again.
    sample::SetSimulatedStatusReply(Reply({{0x0B, {0, 1, 1, 1, 1}}}));
    EXPECT_EQ(Flags(2), 0);
    // The new reply has ink values of 1, so a second read would change these bytes. Comparing the
    // whole value also catches a rewrite of any other field.
    EXPECT_EQ(DriverValue("MVCNF3Data"), cnf3Bytes);
}

TEST_F(StatusChecksTest, KindOneAndModelsWithoutTheStatusDoNotReadIt) {
    StartJob(StatusModel(), Job(kAuto));
    sample::SetSimulatedStatusReply(Reply({PaperPath(1, 1)}));
    EXPECT_EQ(Flags(1), 0);
    EXPECT_EQ(+Record().BidiLoaded, 0);
    EXPECT_FALSE(DriverValue("MVCNF3Data").has_value());
    // The same handle is used again, so this shows that the kind 1 query left the status unloaded
    // and still loadable. The flags do not matter here, only the stored value.
    Flags(2);
    EXPECT_TRUE(DriverValue("MVCNF3Data").has_value());

    // Type 30 loads the status too, and a later type 27 finds it loaded.
    Restart();
    StartJob(StatusModel(), Job(kAuto));
    sample::SetSimulatedStatusReply(Reply({PaperPath(3, 2)}));
    std::int32_t row = 0;
    // Only the side effect counts, so the answer and the row are not checked. Path (3, 2) was
    // chosen because it sets 0x800, which makes the load visible in the record.
    Get_ReplayOption(Handle(), 30, 1, &row, 4);
    EXPECT_EQ(+Record().BidiLoaded, 1);
    EXPECT_EQ(+Record().StatusFlags, 0x800);
    // This reply has no paper path. If type 27 read the printer again, 0x800 would be gone; the
    // flag's survival shows that the status from the type 30 query is used.
    sample::SetSimulatedStatusReply(Reply({}));
    EXPECT_EQ(Flags(2), 0x800);

    // An ink configuration without 0x100, 0x400 or 0x1000 loads nothing.
    Restart();
    StartJob(StatusModel(0), Job(kAuto));
    // Path (3, 2) would give 0x800 if the status were read, so the 0 below comes from the
    // configuration and not from a reply without conflicts.
    sample::SetSimulatedStatusReply(Reply({PaperPath(3, 2)}));
    EXPECT_EQ(Flags(2), 0);
    EXPECT_FALSE(DriverValue("MVCNF3Data").has_value());
}

TEST_F(StatusChecksTest, AStatusNotReadOrNotUnderstoodStoresOnlyTheIdentifierStates) {
    struct Case {
        const char* name;
        Bytes reply;
        std::int32_t error;
    };
    const Case cases[] = {
        {"read error", {}, -9},
        {"no header", {'R', 'E', 'A', 'D', 'Y', '\r', '\n'}, 0},
        // Identifiers parsed before the reply is found to have no status do not count.
        {"no status", Reply({{0x1F, {1, 2, 3}}, {0x20, {5}}, PaperPath(3, 2)}, false), 0},
    };
    for (const Case& c : cases) {
        Restart();
        sample::CfgModel model = StatusModel();
        model.header.Flags24 = cfg::DatFlags24::kHighPrecision | cfg::DatFlags24::kResponseFile;
        StartJob(model, Job(kAuto));
        // The start values have extra bits set to show which ones change when no identifier is
        // reported. "HPIInfo" goes from 0x7 to 0x1: bits 1 and 2 are cleared and bit 0 is kept.
        // "BRSInfo" goes from 0x9 to 0x5: bit 3 is cleared, bit 2 is set and bit 0 is kept.
        PutPrinterDword("HPIInfo", 0x7);
        PutPrinterDword("BRSInfo", 0x9);
        // An empty reply stands for "set none": the read error case leaves the monitor as Restart
        // reset it and relies on the error alone.
        if (!c.reply.empty()) sample::SetSimulatedStatusReply(c.reply);
        sample::SetSimulatedStatusError(c.error);

        EXPECT_EQ(Flags(2), 0) << c.name;
        EXPECT_EQ(PrinterDword("HPIInfo"), 0x1u) << c.name;
        EXPECT_EQ(PrinterDword("BRSInfo"), 0x5u) << c.name;
        EXPECT_FALSE(PrinterValue("HighPrecisionID").has_value()) << c.name;
        EXPECT_FALSE(PrinterValue("SerialNo").has_value()) << c.name;
        EXPECT_FALSE(DriverValue("MVCNF3Data").has_value()) << c.name;
        // The load counts as done even when it brought nothing, so the record's flag tells that a
        // read was tried, not that it succeeded.
        EXPECT_EQ(+Record().BidiLoaded, 1) << c.name;
    }
}

// The simulated read, except that a read which delivers the reply answers 0.
std::int32_t PLATFORM_STDCALL ReadAnsweringZero(void* connection, std::int32_t channel,
                                                void* buffer, std::uint32_t* size) {
    const std::int32_t result = sample::SimulatedBidiRead(connection, channel, buffer, size);
    // A call without a buffer keeps its answer, so a caller asking for the size still gets it, and
    // failures pass through unchanged. Only a positive answer for a filled buffer becomes 0, so
    // the data is there but the result says nothing was read.
    return buffer != nullptr && result > 0 ? 0 : result;
}

TEST_F(StatusChecksTest, AReadThatAnswersZeroIsNotParsed) {
    Restart(sim::AsProc(&ReadAnsweringZero));
    sample::CfgModel model = StatusModel();
    model.header.Flags24 = cfg::DatFlags24::kResponseFile;
    StartJob(model, Job(kAuto));
    // Both records would leave a trace if they were parsed: the path would set 0x800 and the
    // identifier would write "SerialNo".
    sample::SetSimulatedStatusReply(Reply({PaperPath(3, 2), {0x1F, {0x01, 0x02}}}));

    EXPECT_EQ(Flags(2), 0);
    EXPECT_FALSE(DriverValue("MVCNF3Data").has_value());
    EXPECT_FALSE(PrinterValue("SerialNo").has_value());
    // No "BRSInfo" was stored before, so the "none reported" rule starts from 0 and leaves just
    // bit 2.
    EXPECT_EQ(PrinterDword("BRSInfo"), 0x4u);
}

TEST_F(StatusChecksTest, IdentifiersTheStatusReports) {
    struct Case {
        const char* name;
        std::optional<std::uint32_t> brsBefore;
        Bytes serial;  // empty: none reported
        std::optional<std::uint32_t> brsAfter;
        const char* serialText;  // null: not written
    };
    // The serial is stored as ten bytes in hexadecimal: of twelve bytes the last two, B4 and C5,
    // are dropped, and three bytes are filled up with zeros. A reported serial replaces the old 3
    // by 8, while "none reported" turns 3 into 5, keeping bit 0. A value with the top bit set is
    // left as it is, and no serial is written.
    const Case cases[] = {
        {"twelve bytes",
         3,
         {0x01, 0xAB, 0x3C, 0x4D, 0x5E, 0x6F, 0x70, 0x81, 0x92, 0xA3, 0xB4, 0xC5},
         8,
         "01AB3C4D5E6F708192A3"},
        {"three bytes padded", std::nullopt, {0x01, 0xAB, 0x0C}, 8, "01AB0C00000000000000"},
        {"none reported", 0x3, {}, 0x5, nullptr},
        {"negative value", 0x80000001u, {0x01}, 0x80000001u, nullptr},
    };
    for (const Case& c : cases) {
        Restart();
        sample::CfgModel model = StatusModel();
        model.header.Flags24 = cfg::DatFlags24::kResponseFile;
        StartJob(model, Job(kAuto));
        if (c.brsBefore) PutPrinterDword("BRSInfo", *c.brsBefore);
        // For "none reported" the reply holds a paper path and no 0x1F record at all, which is not
        // the same as a 0x1F record without data.
        if (c.serial.empty()) {
            sample::SetSimulatedStatusReply(Reply({PaperPath(1, 1)}));
        } else {
            sample::SetSimulatedStatusReply(Reply({{0x1F, c.serial}}));
        }
        Flags(2);
        EXPECT_EQ(PrinterDword("BRSInfo"), c.brsAfter) << c.name;
        const auto serial = PrinterValue("SerialNo");
        if (c.serialText == nullptr) {
            EXPECT_FALSE(serial.has_value()) << c.name;
        } else {
            ASSERT_TRUE(serial.has_value()) << c.name;
            // The length 21 takes in the closing zero, which is part of the stored value. A new
            // case's text must have exactly twenty digits, or this would compare or read the wrong
            // number of characters.
            EXPECT_EQ(std::string(serial->begin(), serial->end()), std::string(c.serialText, 21))
                << c.name;
        }
    }

    // The high-precision identifier: its whole record, and bit 1 of "HPIInfo".
    Restart();
    sample::CfgModel model = StatusModel();
    model.header.Flags24 = cfg::DatFlags24::kHighPrecision;
    StartJob(model, Job(kAuto));
    PutPrinterDword("HPIInfo", 0x5);
    sample::SetSimulatedStatusReply(Reply({{0x20, {0x11, 0x22, 0x33}}}));
    Flags(2);
    // 0x5 becomes 0x3: bit 0 is kept, bit 1 is set for the reported identifier and bit 2 is
    // cleared.
    EXPECT_EQ(PrinterDword("HPIInfo"), 0x3u);
    // Unlike the serial, this identifier is stored raw and with its type and length bytes: 20 03
    // in front of the three data bytes.
    EXPECT_EQ(PrinterValue("HighPrecisionID"), (Bytes{0x20, 3, 0x11, 0x22, 0x33}));
    // The model asks only for the high-precision identifier, so the other rule must not touch its
    // value.
    EXPECT_FALSE(PrinterValue("BRSInfo").has_value());
}

TEST_F(StatusChecksTest, AMemoryFailureNeverStoresAWrongIdentifier) {
    // Each memory call of the query fails in turn, until one query runs without a failure.
    const Bytes identifier = {0x20, 2, 0x11, 0x22};
    // There is no upper bound, because the number of memory calls in a query is not fixed here.
    // The loop ends with the first n larger than that number, when the planned failure is not
    // reached.
    for (int n = 1;; ++n) {
        Restart();
        sample::CfgModel model = StatusModel();
        model.header.Flags24 = cfg::DatFlags24::kHighPrecision | cfg::DatFlags24::kResponseFile;
        StartJob(model, Job(kAuto));
        sample::SetSimulatedStatusReply(Reply({{0x1F, {0x01, 0xAB}}, {0x20, {0x11, 0x22}}}));
        // Armed only after the job has started and the reply is set, so that n counts the memory
        // calls of the query and not those of the preparation.
        sim::FailCall(sim::Service::kMemory, n, platform::kErrorNotEnoughMemory);
        std::int32_t out = 0;
        // The answer is not checked, since a query that runs out of memory may fail. What matters
        // is what it leaves in the registry.
        Get_ReplayOption(Handle(), 27, 2, &out, 4);
        // A failure still pending was not used up, so the query made fewer than n memory calls and
        // ran undisturbed.
        const bool failed = !sim::FailurePending(sim::Service::kMemory);
        // Removes a failure that was not reached, so that it cannot strike the registry reads
        // below or the release in the next Restart.
        sim::ClearFailures();

        // What is stored is the printer's, or the record that none was reported.
        const auto serial = PrinterValue("SerialNo");
        if (serial) {
            EXPECT_EQ(std::string(serial->begin(), serial->end()),
                      std::string("01AB0000000000000000", 21))
                << n;
        }
        // The two values must agree even after a failure: 8 only together with a stored serial,
        // otherwise 4. Neither being present is also accepted, as the query may stop before it
        // writes.
        if (const auto brs = PrinterDword("BRSInfo")) {
            EXPECT_EQ(*brs, serial ? 8u : 4u) << n;
        }
        const auto stored = PrinterValue("HighPrecisionID");
        if (stored) {
            EXPECT_EQ(*stored, identifier) << n;
        }
        if (const auto hpi = PrinterDword("HPIInfo")) {
            EXPECT_EQ(*hpi, stored ? 2u : 0u) << n;
        }
        // The undisturbed run must store both identifiers. Without this the test could pass with
        // nothing stored in any round, because the checks above skip absent values.
        if (!failed) {
            EXPECT_TRUE(serial.has_value());
            EXPECT_TRUE(stored.has_value());
            break;
        }
    }
}

// ---- The rules of the flag word.

struct RuleCase {
    const char* name;
    // May be empty, written {} in the tables: Run then uses StatusModel unchanged.
    std::function<void(sample::CfgModel&)> model;
    // May be empty as well; Run then takes Job(kAuto), which does not ask for the tray check.
    std::function<void(CSettingsModel&)> job;
    Bytes reply;
    int expected;
};

class StatusRulesTest : public StatusChecksTest {
  protected:
    // Gives each case its own machine, so no registry value or loaded status passes from one to
    // the next. The order is fixed: the model is changed before StartJob takes it, and "before"
    // runs on the new machine, ahead of the query that loads the status.
    void Run(const std::vector<RuleCase>& cases,
             const std::function<void(const RuleCase&)>& before = {}) {
        for (const RuleCase& c : cases) {
            Restart();
            sample::CfgModel model = StatusModel();
            if (c.model) c.model(model);
            StartJob(model, c.job ? c.job : Job(kAuto));
            if (before) before(c);
            sample::SetSimulatedStatusReply(c.reply);
            EXPECT_EQ(Flags(2), c.expected) << c.name;
            // The record must hold the same word as the query returned. That holds for the rules
            // tested through Run; the platen bit is returned but not stored, so it needs its own
            // test.
            EXPECT_EQ(+Record().StatusFlags, c.expected) << c.name;
        }
    }
};

// Replaces the whole word, so exactly the flags given are set. The word is captured by value
// because the function is called later, in Run.
auto Flags24(std::uint32_t flags) {
    return [=](sample::CfgModel& m) { m.header.Flags24 = flags; };
}
// A source flag word of the job's source (index 1, tray 1).
auto SourceFlags(std::uint32_t flags8, std::uint32_t flags12, std::uint32_t datFlags28 = 0,
                 std::uint32_t datFlags24 = 0) {
    // Works only together with Job(kTray1), as the changed source is not the one that Job(kAuto)
    // selects. All four words are overwritten, and arguments left out give 0.
    return [=](sample::CfgModel& m) {
        m.sources[1].Flags8 = sample::Mask32(flags8);
        m.sources[1].Flags12 = sample::Mask32(flags12);
        m.header.Flags28 = datFlags28;
        m.header.Flags24 = datFlags24;
    };
}

TEST_F(StatusRulesTest, HeaderAndSourceRules) {
    using namespace cfg;
    const auto tray1 = Job(kTray1);
    // Most flags have a counter-case that differs in one point. Path (3, 1) gives 0x40 only if the
    // header asks, and not for roll feed or kind 0x80; path (3, 2) gives 0x800 without being
    // asked, except for kind 1. Under the header's path rule, first byte 1 with kind 2 gives
    // 0x20000 and first byte 2 without kind 4 gives 0x10000. Code 0 stands second in its warning
    // list, so the whole list has to be searched.
    Run({
        {"type 18 value 2", Flags24(DatFlags24::kStatusType18), {}, Reply({Type18(2)}), 0x100},
        {"type 18 value 2 unasked", {}, {}, Reply({Type18(2)}), 0},
        {"type 1C value 1", Flags24(DatFlags24::kStatusType1C), {}, Reply({{0x1C, {1}}}), 0x1000},
        {"type 1C value 0", Flags24(DatFlags24::kStatusType1C), {}, Reply({{0x1C, {0}}}), 0},
        {"warning code 0",
         Flags24(DatFlags24::kStatusWarningZero),
         {},
         Reply({Warnings({5, 0})}),
         0x8000},
        {"warning code 0 unasked", {}, {}, Reply({Warnings({0})}), 0},
        {"path (3, 1)", SourceFlags(0, 0, DatFlags28::kPaperPathStatus), tray1,
         Reply({PaperPath(3, 1)}), 0x40},
        {"path (3, 1) roll feed",
         SourceFlags(SourceFlags8::kRollFeed, 0, DatFlags28::kPaperPathStatus), tray1,
         Reply({PaperPath(3, 1)}), 0},
        {"path (3, 1) kind 0x80",
         SourceFlags(0, SourceFlags12::kKind80, DatFlags28::kPaperPathStatus), tray1,
         Reply({PaperPath(3, 1)}), 0},
        {"path (3, 1) unasked", SourceFlags(0, 0), tray1, Reply({PaperPath(3, 1)}), 0},
        {"path (3, 2)", SourceFlags(0, 0), tray1, Reply({PaperPath(3, 2)}), 0x800},
        {"path (3, 2) kind 1", SourceFlags(0, SourceFlags12::kKind1), tray1,
         Reply({PaperPath(3, 2)}), 0},
        {"path rule 2", SourceFlags(0, SourceFlags12::kKind2, 0, DatFlags24::kPaperPathStatus),
         tray1, Reply({PaperPath(1, 1)}), 0x20000},
        {"path rule 1", SourceFlags(0, 0, 0, DatFlags24::kPaperPathStatus), tray1,
         Reply({PaperPath(2, 0)}), 0x10000},
        {"path rule, kind 4 on path 2",
         SourceFlags(0, SourceFlags12::kKind4, 0, DatFlags24::kPaperPathStatus), tray1,
         Reply({PaperPath(2, 0)}), 0},
        {"path rule without a path",
         SourceFlags(0, SourceFlags12::kKind2, 0, DatFlags24::kPaperPathStatus), tray1, Reply({}),
         0},
    });
}

TEST_F(StatusRulesTest, PaperAttributeRule) {
    using namespace cfg;
    namespace f24 = DatFlags24;
    // A4 has the attribute when attributed; A3 never has it.
    auto model = [](std::uint32_t flags24, bool attributed, std::uint32_t mediaTypeFlags8 = 0) {
        return [=](sample::CfgModel& m) {
            m.header.Flags24 = flags24;
            if (attributed) m.papers[0].Flags20 = sample::Mask32(PaperFlags20::kAttributeStatus);
            // mediaTypes[0] is the job's plain type. Its flags are set in each case, to 0 unless
            // the case asks for the media type check.
            m.mediaTypes[0].Flags8 = sample::Mask32(mediaTypeFlags8);
        };
    };
    const auto a4 = Job(kAuto, kA4);
    auto printedOn = [](int outputPaper) {
        return [=](CSettingsModel& m) {
            // The job's own paper is A3, whose attribute the model helper leaves unset. In the
            // first of these cases, 0x200 can therefore only come from the output paper A4.
            Job(kAuto, kA3)(m);
            m.SetScalingMode(static_cast<int>(devmode::ScalingMode::kFit));
            m.SetOutputPaperSize(outputPaper);
        };
    };
    // With the B flag, value 5 conflicts with a paper that has the attribute (0x200) and value 4
    // with one that lacks it (0x2000); the other two pairs give 0. The 0x100 flag checks only
    // value 5. An output paper missing from the table counts as having the attribute, so 99 with
    // value 5 gives 0x200 although no paper is attributed.
    Run({
        {"attribute, value 5", model(f24::kPaperAttributeStatusB, true), a4, Reply({Type18(5)}),
         0x200},
        {"attribute, value 4", model(f24::kPaperAttributeStatusB, true), a4, Reply({Type18(4)}), 0},
        {"no attribute, value 4", model(f24::kPaperAttributeStatusB, false), a4, Reply({Type18(4)}),
         0x2000},
        {"no attribute, value 5", model(f24::kPaperAttributeStatusB, false), a4, Reply({Type18(5)}),
         0},
        {"0x100: value 4 is not checked", model(f24::kPaperAttributeStatus, false), a4,
         Reply({Type18(4)}), 0},
        {"0x100: attribute, value 5", model(f24::kPaperAttributeStatus, true), a4,
         Reply({Type18(5)}), 0x200},
        {"rule not asked for", model(0, true), a4, Reply({Type18(5)}), 0},
        {"media type check fails",
         model(f24::kPaperAttributeMediaType, true, MediaTypeFlags8::kAttributeCheck), a4,
         Reply({Type18(5)}), 0x200},
        {"media type check passes", model(f24::kPaperAttributeMediaType, true), a4,
         Reply({Type18(4)}), 0x2000},
        {"output paper with the attribute", model(f24::kPaperAttributeStatusB, true),
         printedOn(kA4), Reply({Type18(5)}), 0x200},
        {"output paper without it", model(f24::kPaperAttributeStatusB, true), printedOn(kA3),
         Reply({Type18(5)}), 0},
        {"output paper not in the table", model(f24::kPaperAttributeStatusB, false), printedOn(99),
         Reply({Type18(5)}), 0x200},
        // A form as the output paper takes the last paper record's word (A3), not the first's.
        {"output form, first paper attributed", model(f24::kPaperAttributeStatusB, true),
         printedOn(768), Reply({Type18(5)}), 0},
        {"output form, last paper attributed",
         [&](sample::CfgModel& m) {
             // The helper runs first to set the header flags and leave A4 without the attribute;
             // then A3, the last paper record, gets it.
             model(f24::kPaperAttributeStatusB, false)(m);
             m.papers[1].Flags20 = sample::Mask32(PaperFlags20::kAttributeStatus);
         },
         printedOn(768), Reply({Type18(5)}), 0x200},
    });
}

TEST_F(StatusRulesTest, InkWarningRule) {
    const auto rule = [](sample::CfgModel& m) {
        // Assigns and does not add: the ink configuration from StatusModel is replaced, so the
        // four-ink part has to be given again.
        m.header.InkConfig = cfg::InkConfigFlags::kInkWarningRule | sample::InkConfig(4, 0, false);
    };
    const std::vector<RuleCase> withoutSetting = {
        {"RC values", rule, {}, Reply({{0x0E, {1, 2}}}), 0x10},
        {"no RC values", rule, {}, Reply({}), 0},
    };
    Run(withoutSetting);
    // With the setting, a type 24 record with a value other than zero gives 0x10 without any 0x0E
    // record, and one of zeros only gives 0.
    const std::vector<RuleCase> withSetting = {
        {"MKIWT 1, no type 24", rule, {}, Reply({{0x0E, {1}}}), 0x10},
        {"MKIWT 1, type 24 all zero", rule, {}, Reply({{0x24, {0, 0}}}), 0},
        {"MKIWT 1, type 24 not zero", rule, {}, Reply({{0x24, {0, 1}}}), 0x10},
    };
    // The file is written in the callback because Run starts each case on a fresh machine; a file
    // put there before Run would not belong to that machine.
    Run(withSetting, [](const RuleCase&) {
        sim::PutFile(kVifPath, "[User Mode Printer Driver Information]\r\nMKIWT=1\r\n");
    });
}

TEST_F(StatusRulesTest, InksAgainstTheStoredInkInformation) {
    const auto masked = [](sample::CfgModel& m) { m.header.InkKeyMask = 0xF; };
    // Two inks whose colour bytes are 0x12 and 0x34.
    const Bytes reply = Reply({{0x0F, {3, 0x12, 0x00, 50, 0x34, 0x00, 60}}});
    struct Stored {
        const char* name;
        std::optional<InkInfoRecord> record;
        int expected;
    };
    // Only the second case is a real conflict: the record is present, the counts agree at 2, and
    // 0x35 differs from the reported 0x34. A count of 3 or a cleared first field gives 0 despite
    // the same difference, so the colours are compared only when the record is present and the
    // counts match.
    const Stored stored[] = {
        {"same inks", InkInfoRecord{1, 2, {0x12, 0x34}}, 0},
        {"other ink", InkInfoRecord{1, 2, {0x12, 0x35}}, 0x20},
        {"other count", InkInfoRecord{1, 3, {0x12, 0x35}}, 0},
        {"not present", InkInfoRecord{0, 2, {0x12, 0x35}}, 0},
        {"nothing stored", std::nullopt, 0},
    };
    for (const Stored& s : stored) {
        // One call of Run per stored record, because a RuleCase has no place for it. The callback
        // refers to s, which is fine as Run calls it before returning.
        Run({{s.name, masked, {}, reply, s.expected}}, [&](const RuleCase&) {
            if (s.record) PutDriverValue("INKINF", &*s.record, sizeof *s.record);
        });
    }
    // Without an ink-key mask the inks are not compared.
    Run({{"no mask", {}, {}, reply, 0}}, [](const RuleCase&) {
        // Both colours and neither count differ from the reply, so with the mask this record would
        // give 0x20.
        const InkInfoRecord other{1, 2, {0x55, 0x66}};
        PutDriverValue("INKINF", &other, sizeof other);
    });
}

TEST_F(StatusChecksTest, ModeControlConflict) {
    struct Case {
        const char* name;
        Bytes warnings;
        std::optional<std::uint32_t> before;
        int expected;
        std::int32_t flag;
        std::optional<std::uint32_t> after;
    };
    // Bit n of "ModeControl" goes with warning 0x10 + n. An unaccepted warning for the current
    // slot gives 0x80, sets the record's flag and leaves the value alone. Otherwise the value
    // keeps only bits whose warning is still reported: 0x3 with just 0x11 becomes 0x2, and with no
    // warning and no value before, 0x0 is written.
    const Case cases[] = {
        // Warning 0x10 is for the current ink slot (0 without colours), 0x11 for another.
        {"current slot", {0x10}, std::nullopt, 0x80, 1, std::nullopt},
        {"current slot, accepted", {0x10}, 0x1, 0, 0, 0x1},
        {"both slots", {0x10, 0x11}, 0x3, 0, 0, 0x3},
        {"other slot only", {0x11}, 0x3, 0, 0, 0x2},
        {"no warning", {}, std::nullopt, 0, 0, 0x0},
    };
    for (const Case& c : cases) {
        Restart();
        sample::CfgModel model = StatusModel();
        // Added to the word, so that the kNoWatermarkFile flag from StatusModel stays set.
        model.header.Flags20 |= cfg::DatFlags20::kModeControl;
        for (auto& media : model.media)
            media.Flags20 = sample::Mask32(cfg::MediaFlags20::kModeControl);
        StartJob(model, Job(kAuto));
        if (c.before) PutPrinterDword("ModeControl", *c.before);
        sample::SetSimulatedStatusReply(Reply({Warnings(c.warnings)}));
        EXPECT_EQ(Flags(2), c.expected) << c.name;
        EXPECT_EQ(+Record().ModeControlFlag, c.flag) << c.name;
        EXPECT_EQ(PrinterDword("ModeControl"), c.after) << c.name;
    }

    // Without the media's flag the rule does not run.
    Restart();
    sample::CfgModel model = StatusModel();
    model.header.Flags20 |= cfg::DatFlags20::kModeControl;
    StartJob(model, Job(kAuto));
    // With the media flag this reply would still give 0 but would write "ModeControl". The absent
    // value below, and not the flag word, is what shows that the rule did not run.
    sample::SetSimulatedStatusReply(Reply({Warnings({0x11})}));
    EXPECT_EQ(Flags(2), 0);
    EXPECT_FALSE(PrinterDword("ModeControl").has_value());
}

// ---- The tray check.

TEST_F(StatusRulesTest, TrayCheck) {
    // Fixes A4 and switches the check on. The cases with paper 99 or 0xFFFF, and the one that does
    // not ask for the check, call Job directly.
    auto job = [](std::int16_t source, std::int32_t media = kPlain) {
        return Job(source, kA4, media, true);
    };
    // Expected words are sums: 0x1 for a job that asks for the check, 0x2 if the source differs
    // from the tray on the path, 0x4 if the paper differs and 0x8 if the media differs. A3 in tray
    // 1 gives 0x1 + 0x4 = 0x5. Unknown size codes and trays that are absent or not on the path add
    // nothing. For the automatic source one matching tray is enough; if both differ in paper and
    // media the result is 0xD.
    Run({
        {"automatic, both trays A4",
         {},
         job(kAuto),
         Reply({PaperPath(1, 1), Trays(0x0300, 1, 0x0300, 1)}),
         0x1},
        {"tray 1 with A3 in it",
         {},
         job(kTray1),
         Reply({PaperPath(1, 1), OnlyTrayA(0x0100, 1)}),
         0x5},
        {"tray 1 with an unknown size code",
         {},
         job(kTray1),
         Reply({PaperPath(1, 1), OnlyTrayA(0x1234, 1)}),
         0x1},
        {"tray 1 with size code 0xFFFF",
         {},
         job(kTray1),
         Reply({PaperPath(1, 1), OnlyTrayA(0xFFFF, 1)}),
         0x1},
        {"tray 1 with other media",
         {},
         job(kTray1),
         Reply({PaperPath(1, 1), OnlyTrayA(0x0300, 0x0B)}),
         0x9},
        {"job paper the table lacks",
         {},
         Job(kTray1, 99, kPlain, true),
         Reply({PaperPath(1, 1), OnlyTrayA(0x0300, 1)}),
         0x5},
        {"job paper 0xFFFF, size code 0",
         {},
         Job(kTray1, 0xFFFF, kPlain, true),
         Reply({PaperPath(1, 1), OnlyTrayA(0x0300, 1)}),
         0x1},
        {"job media without a code",
         {},
         job(kTray1, 0xFF),
         Reply({PaperPath(1, 1), OnlyTrayA(0x0300, 0x0B)}),
         0x1},
        {"tray 2 on path 257, one tray",
         {},
         job(kTray2),
         Reply({PaperPath(1, 1), OnlyTrayA(0x0300, 1)}),
         0x3},
        {"tray 2 on path 257, two trays",
         {},
         job(kTray2),
         Reply({PaperPath(1, 1), Trays(0x0300, 1, 0x0300, 1)}),
         0x1},
        {"rear source on path 257",
         {},
         job(kRear),
         Reply({PaperPath(1, 1), OnlyTrayA(0x0300, 1)}),
         0x3},
        {"source not in the table",
         {},
         job(kUnlisted),
         Reply({PaperPath(1, 1), OnlyTrayA(0x0100, 1)}),
         0x5},
        {"path without a tray",
         {},
         job(kTray1),
         Reply({PaperPath(0, 1), OnlyTrayA(0x0100, 0x0B)}),
         0x1},
        {"path 258 with tray 258 absent",
         {},
         job(kTray1),
         Reply({PaperPath(1, 2), OnlyTrayA(0x0100, 0x0B)}),
         0x1},
        {"automatic, one of two trays differs",
         {},
         job(kAuto),
         Reply({PaperPath(1, 1), Trays(0x0100, 0x0B, 0x0300, 1)}),
         0x1},
        {"automatic, both trays differ",
         {},
         job(kAuto),
         Reply({PaperPath(1, 1), Trays(0x0100, 0x0B, 0x0200, 0x0C)}),
         0xD},
        {"automatic, the one tray differs",
         {},
         job(kAuto),
         Reply({PaperPath(1, 1), OnlyTrayA(0x0100, 0x0B)}),
         0xD},
        {"automatic on path 258",
         {},
         job(kAuto),
         Reply({PaperPath(1, 2), Trays(0x0200, 1, 0x0100, 1)}),
         0x5},
        {"not asked for", {}, Job(kTray1), Reply({PaperPath(1, 1), OnlyTrayA(0x0100, 0x0B)}), 0},
    });
}

// ---- The platen bit, added at query time.

TEST_F(StatusChecksTest, PlatenBitIsAddedAtQueryTimeOnly) {
    struct Case {
        const char* name;
        std::uint32_t flags24;
        std::optional<std::uint32_t> setting;
        std::uint32_t platen;
        int expected;
    };
    // 0x400 needs all three: one of the two header flags, bit 0x2 in the platen value, and a
    // stored monitor setting other than 1. Both 0 and 5 pass, while an absent setting does not
    // count as 0.
    const Case cases[] = {
        {"platen reported", cfg::DatFlags24::kPlatenPrintA, 0, 0x2, 0x400},
        {"second flag", cfg::DatFlags24::kPlatenPrintB, 5, 0x3, 0x400},
        {"other platen bit", cfg::DatFlags24::kPlatenPrintA, 0, 0x1, 0},
        {"monitor setting 1", cfg::DatFlags24::kPlatenPrintA, 1, 0x2, 0},
        {"no monitor setting", cfg::DatFlags24::kPlatenPrintA, std::nullopt, 0x2, 0},
        {"not asked for", 0, 0, 0x2, 0},
    };
    for (const Case& c : cases) {
        Restart();
        sample::CfgModel model = StatusModel();
        model.header.Flags24 = c.flags24;
        StartJob(model, Job(kAuto));
        // Written only if the case has a setting, so that "no monitor setting" really means an
        // absent value.
        if (c.setting) PutDriverValue("STMSetting", &*c.setting, 4);
        PutDriverValue("PLATENINF", &c.platen, 4);
        // Kind 1 does not load the status, so getting the bit here shows that it does not depend
        // on the status reply.
        EXPECT_EQ(Flags(1), c.expected) << c.name;
        EXPECT_EQ(Flags(2), c.expected) << c.name;
        // The stored word stays 0 even when 0x400 was returned: the bit is added to the answer and
        // not kept in the record.
        EXPECT_EQ(+Record().StatusFlags, 0) << c.name;
    }
}

}  // namespace
