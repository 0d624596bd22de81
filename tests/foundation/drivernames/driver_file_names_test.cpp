/*
 * Checks CDriverFileNames, which turns numbered names from the lookup library into file names and
 * paths, on a simulated machine. The fixture registers a set of names for one printer and model; a
 * test then calls Init and asks for names through the builders. One table of builders with their
 * expected texts serves the success, failed-open and short-buffer tests, so a new row is exercised
 * by all three. Other tests replace the registered data before Init to reach missing names, packed
 * configuration lists and the model information file. What the caller's buffer holds after a
 * failure differs by cause, and the tests pin that down.
 */
#include "foundation/drivernames/driver_file_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "foundation/simulated_machine.h"

namespace {

namespace sim = platform::sim;

constexpr char kPrinter[] = "Vellano 1";
constexpr char kModel[] = "VX-100";
// The closing backslash belongs to the constant: the directory getters return it, and expected
// paths are made by appending the bare file name.
constexpr char kSys[] = "C:\\WINDOWS\\system32\\";
constexpr char kWin[] = "C:\\WINDOWS\\";

// The keys are the name numbers the builders ask for. Each text is distinct, so a builder that
// uses the wrong number yields a visibly wrong file name. Neither configuration lists nor values
// are set here; tests that need them add their own.
sim::LookupData ModelNames() {
    sim::LookupData data;
    data.names = {{1, "VXDRV"},    {2, "VXRES"},     {3, "VXHELP"},    {4, "VXNAME4"},
                  {11, "VX100"},   {13, "VXNAME13"}, {17, "VXSTR"},    {19, "VXGRAPH"},
                  {20, "VXBMP"},   {21, "VXJOB"},    {25, "VXDLL25"},  {27, "VXSTAT"},
                  {28, "VXUSER"},  {29, "VXINFO"},   {35, "VXPRESET"}, {36, "VXEXT"},
                  {37, "VXTRANS"}, {39, "VXUTIL"},   {41, "VXDLL41"},  {42, "VXDLL42"}};
    return data;
}

// A list block as the lookup library lays it out: count × 6 + 3 bytes.
sim::LookupList CfgList(int count, std::string texts) {
    // Pads with NUL bytes or cuts, whatever the text's length. Three names give 21 bytes, thirty
    // give 183.
    texts.resize(static_cast<std::size_t>(count) * 6 + 3, '\0');
    return sim::LookupList{count, texts};
}

using Builder = std::function<int(CDriverFileNames&, char*, std::uint32_t)>;
// One builder call with its remaining arguments bound, and the full text it must produce for the
// names in ModelNames. The length of expected also serves as a buffer size that is one byte too
// short.
struct BuilderCase {
    const char* name;
    Builder build;
    std::string expected;
};

// Builders that take a directory flag appear with several values: 1 puts the system directory in
// front, while 0 and, for GetDll19Path, 2 give the bare file name. GetUcfFileName picks its
// extension by number instead, with 0 giving ".ucf".
std::vector<BuilderCase> Builders() {
    const std::string sys = kSys;
    const std::string win = kWin;
    using N = CDriverFileNames;
    return {
        {"watermark",
         [](N& n, char* b, std::uint32_t s) { return n.GetWatermarkFilePath(b, s, 0); },
         win + "VXUSER.wat"},
        {"resource", [](N& n, char* b, std::uint32_t s) { return n.GetResourceDllPath(b, s); },
         sys + "VXRES.dll"},
        {"help base", [](N& n, char* b, std::uint32_t s) { return n.GetHelpBaseName(b, s); },
         "VXHELP"},
        {"help", [](N& n, char* b, std::uint32_t s) { return n.GetHelpFilePath(b, s); },
         sys + "VXHELP.chm"},
        {"utility id", [](N& n, char* b, std::uint32_t s) { return n.GetUtilityId(b, s); },
         "VX100"},
        {"vif", [](N& n, char* b, std::uint32_t s) { return n.GetVifFilePath(b, s); },
         sys + "VXINFO.VIF"},
        {"dll1 dir", [](N& n, char* b, std::uint32_t s) { return n.GetDll1Path(b, s, 1); },
         sys + "VXDRV.dll"},
        {"dll1 bare", [](N& n, char* b, std::uint32_t s) { return n.GetDll1Path(b, s, 0); },
         "VXDRV.dll"},
        {"dll19 dir", [](N& n, char* b, std::uint32_t s) { return n.GetDll19Path(b, s, 1); },
         sys + "VXGRAPH.dll"},
        {"dll19 flag 2", [](N& n, char* b, std::uint32_t s) { return n.GetDll19Path(b, s, 2); },
         "VXGRAPH.dll"},
        {"dll27 dir", [](N& n, char* b, std::uint32_t s) { return n.GetDll27Path(b, s, 1); },
         sys + "VXSTAT.dll"},
        {"dll27 bare", [](N& n, char* b, std::uint32_t s) { return n.GetDll27Path(b, s, 0); },
         "VXSTAT.dll"},
        {"dll27 again", [](N& n, char* b, std::uint32_t s) { return n.GetDll27Path2(b, s, 1); },
         sys + "VXSTAT.dll"},
        {"system dir", [](N& n, char* b, std::uint32_t s) { return n.GetSystemDir(b, s); }, sys},
        {"windows dir", [](N& n, char* b, std::uint32_t s) { return n.GetWindowsDir(b, s); }, win},
        {"utility dll", [](N& n, char* b, std::uint32_t s) { return n.GetUtilityDllName(b, s); },
         "VXUTIL.dll"},
        {"agent", [](N& n, char* b, std::uint32_t s) { return n.GetAgentExeName(b, s); },
         "MVAGENT.EXE"},
        {"name 13", [](N& n, char* b, std::uint32_t s) { return n.GetName13(b, s); }, "VXNAME13"},
        {"prm", [](N& n, char* b, std::uint32_t s) { return n.GetPrmFileName(b, s); },
         "VXPRESET.prm"},
        {"dll21", [](N& n, char* b, std::uint32_t s) { return n.GetDll21Name(b, s); }, "VXJOB.dll"},
        {"name 4", [](N& n, char* b, std::uint32_t s) { return n.GetName4(b, s); }, "VXNAME4"},
        {"user data", [](N& n, char* b, std::uint32_t s) { return n.GetUserDataBaseName(b, s); },
         "VXUSER"},
        {"strings", [](N& n, char* b, std::uint32_t s) { return n.GetStringDllPath(b, s); },
         sys + "VXSTR.dll"},
        {"ucf 1", [](N& n, char* b, std::uint32_t s) { return n.GetUcfFileName(b, s, 1); },
         win + "VXUSER.uc1"},
        {"ucf 2", [](N& n, char* b, std::uint32_t s) { return n.GetUcfFileName(b, s, 2); },
         win + "VXUSER.uc2"},
        {"ucf 0", [](N& n, char* b, std::uint32_t s) { return n.GetUcfFileName(b, s, 0); },
         win + "VXUSER.ucf"},
        {"transform", [](N& n, char* b, std::uint32_t s) { return n.GetTransformDllPath(b, s); },
         sys + "VXTRANS.dll"},
        {"extension", [](N& n, char* b, std::uint32_t s) { return n.GetExtensionDllPath(b, s); },
         sys + "VXEXT.dll"},
        {"dll41", [](N& n, char* b, std::uint32_t s) { return n.GetDll41Path(b, s); },
         sys + "VXDLL41.dll"},
        {"dll42", [](N& n, char* b, std::uint32_t s) { return n.GetDll42Path(b, s); },
         sys + "VXDLL42.dll"},
        {"name 20", [](N& n, char* b, std::uint32_t s) { return n.GetFileName(20, b, s); },
         "VXBMP"},
        {"name 25", [](N& n, char* b, std::uint32_t s) { return n.GetFileName(25, b, s); },
         "VXDLL25"},
    };
}

class DriverFileNamesTest : public SimulatedMachine {
  protected:
    void SetUp() override {
        // Overriding replaces the base set-up, so it is called explicitly, before the names are
        // registered.
        SimulatedMachine::SetUp();
        sim::RegisterLookup(kPrinter, kModel, ModelNames());
    }
};

TEST_F(DriverFileNamesTest, EveryBuilderNamesItsFile) {
    CDriverFileNames names;
    ASSERT_EQ(names.Init(kPrinter, kModel), 1);
    EXPECT_STREQ(names.GetPrinterName(), kPrinter);
    EXPECT_STREQ(names.GetModelName(), kModel);
    // Init also sets up the registry object held inside, so callers need no second call for it.
    EXPECT_TRUE(names.Registry().IsInitialised());
    EXPECT_STREQ(names.Registry().ModelName(), kModel);
    for (const BuilderCase& c : Builders()) {
        char buffer[260] = {};
        EXPECT_EQ(c.build(names, buffer, sizeof buffer), 1) << c.name;
        // The right side is a std::string, so this compares the text and not the addresses.
        EXPECT_EQ(buffer, c.expected) << c.name;
    }
}

// A null in either position makes Init return 0 and leaves the registry object uninitialised.
TEST_F(DriverFileNamesTest, NullNamesAreRefused) {
    CDriverFileNames names;
    EXPECT_EQ(names.Init(nullptr, kModel), 0);
    EXPECT_EQ(names.Init(kPrinter, nullptr), 0);
    EXPECT_FALSE(names.Registry().IsInitialised());
}

TEST_F(DriverFileNamesTest, AFailedOpenIsRetriedByEachRequest) {
    sim::LookupData failing = ModelNames();
    failing.openResult = 5;
    sim::RegisterLookup("Broken", kModel, failing);
    CDriverFileNames names;
    // Init reports success even though the lookup cannot be opened; the failure only shows in the
    // requests that need a name.
    ASSERT_EQ(names.Init("Broken", kModel), 1);
    for (const BuilderCase& c : Builders()) {
        // The two directories and the fixed agent name do not come from the lookup, so these
        // builders succeed without it.
        if (c.expected == kSys || c.expected == kWin || c.expected == "MVAGENT.EXE") continue;
        const std::uint64_t before = sim::CallCount(sim::Service::kLookup);
        char buffer[260] = "untouched";
        EXPECT_EQ(c.build(names, buffer, sizeof buffer), 0) << c.name;
        EXPECT_STREQ(buffer, "untouched") << c.name;
        // A single call per request means that the open is tried again each time and that nothing
        // further is asked of the lookup once it has failed.
        EXPECT_EQ(sim::CallCount(sim::Service::kLookup), before + 1) << c.name;  // the open
    }

    // An open that failed once, at Init, succeeds on the next request.
    sim::FailCall(sim::Service::kLookup, 1, 5);
    CDriverFileNames retried;
    ASSERT_EQ(retried.Init(kPrinter, kModel), 1);
    char buffer[260];
    EXPECT_EQ(retried.GetResourceDllPath(buffer, sizeof buffer), 1);
    EXPECT_EQ(std::string(buffer), std::string(kSys) + "VXRES.dll");
}

// Name 2 exists but is empty, while 1 and 29 do not exist. Both count as no name, and the buffer
// is not even cleared, unlike the case of a name that does not fit.
TEST_F(DriverFileNamesTest, MissingAndEmptyNamesLeaveTheBufferUntouched) {
    sim::LookupData data;
    data.names = {{2, ""}};
    sim::RegisterLookup(kPrinter, kModel, data);
    CDriverFileNames names;
    names.Init(kPrinter, kModel);
    char buffer[260] = "untouched";
    EXPECT_EQ(names.GetResourceDllPath(buffer, sizeof buffer), 0);
    EXPECT_EQ(names.GetVifFilePath(buffer, sizeof buffer), 0);
    EXPECT_EQ(names.GetFileName(2, buffer, sizeof buffer), 0);
    EXPECT_EQ(names.GetDll1Path(buffer, sizeof buffer, 0), 0);
    EXPECT_STREQ(buffer, "untouched");
}

TEST_F(DriverFileNamesTest, ANameThatWouldBeCutIsNoName) {
    CDriverFileNames names;
    names.Init(kPrinter, kModel);
    // The caller's buffer: with and without a directory.
    for (const BuilderCase& c : Builders()) {
        char buffer[260];
        std::memset(buffer, 'x', sizeof buffer);
        // Room for the text but not for its terminating NUL: "VXHELP" gets 6 bytes and needs 7.
        const auto tooSmall = static_cast<std::uint32_t>(c.expected.size());
        EXPECT_EQ(c.build(names, buffer, tooSmall), 0) << c.name;
        // A name that does not fit leaves an empty string, not a shortened path that might name
        // another file.
        EXPECT_EQ(buffer[0], '\0') << c.name;
        // This is the first byte beyond the size passed in, so it must still hold the fill
        // character.
        EXPECT_EQ(buffer[tooSmall], 'x') << c.name;
    }

    // The work arrays: 256 characters for most paths, 260 for the ".VIF" file and the
    // transform and extension DLLs. With a directory of 248 characters (its backslash included),
    // VXINFO.VIF, VXEXT.dll and VXTRANS.dll make 258, 257 and 259; VXHELP.chm and VXRES.dll
    // make 258 and 257, past 255.
    const std::string longDirectory = "C:\\" + std::string(244, 'D');
    // The object was initialised before this change and still yields the new directory, so the
    // directory is read per request and not kept from Init.
    sim::SetDirectories(longDirectory, "C:\\WINDOWS");
    // Larger than the internal work arrays, so that only they can limit the results below.
    char buffer[300];
    EXPECT_EQ(names.GetVifFilePath(buffer, sizeof buffer), 1);
    EXPECT_EQ(std::string(buffer), longDirectory + "\\VXINFO.VIF");
    EXPECT_EQ(names.GetExtensionDllPath(buffer, sizeof buffer), 1);
    EXPECT_EQ(names.GetTransformDllPath(buffer, sizeof buffer), 1);
    EXPECT_EQ(names.GetHelpFilePath(buffer, sizeof buffer), 0);
    // The buffer held the transform path from the call before, so this shows that it was emptied.
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(names.GetResourceDllPath(buffer, sizeof buffer), 0);

    // A base name longer than the 260-character work array.
    sim::LookupData data;
    data.names = {{3, std::string(300, 'H')}};
    sim::RegisterLookup("Long", kModel, data);
    CDriverFileNames longNames;
    longNames.Init("Long", kModel);
    // The caller's 300 bytes could not hold the 300 characters with their terminator either; both
    // ways of asking must return 0.
    EXPECT_EQ(longNames.GetHelpBaseName(buffer, sizeof buffer), 0);
    EXPECT_EQ(longNames.GetFileName(3, buffer, sizeof buffer), 0);
}

TEST_F(DriverFileNamesTest, ConfigurationFileNames) {
    sim::LookupData data = ModelNames();
    // The length 13 is given explicitly because the text contains NULs that would otherwise end
    // it. A semicolon stands before the second name but not before the third, so the scan has to
    // accept entries with and without one.
    data.lists[3] = CfgList(3, std::string("VXA\0;VXB\0VXC\0", 13));
    sim::RegisterLookup(kPrinter, kModel, data);
    CDriverFileNames names;
    names.Init(kPrinter, kModel);
    const std::string sys = kSys;

    char list[128];
    int count = 0;
    EXPECT_EQ(names.GetCfgNameList(list, &count), 1);
    EXPECT_EQ(count, 3);
    // The list comes back raw, separators included; splitting it is left to GetCfgFileName or the
    // caller.
    EXPECT_EQ(std::string(list, 13), std::string("VXA\0;VXB\0VXC\0", 13));

    const char* expected[] = {"VXA.cfg", "VXB.cfg", "VXC.cfg"};
    for (int index = 0; index < 3; ++index) {
        char buffer[260];
        EXPECT_EQ(names.GetCfgFileName(buffer, sizeof buffer, index), 1) << index;
        EXPECT_EQ(buffer, sys + expected[index]) << index;
    }
    // The first index past the end, one far past it, and a negative one. The buffer then holds the
    // directory and the bare extension, which looks like a path, so only the return value tells
    // that there is no name.
    for (int index : {3, 40, -1}) {
        char buffer[260];
        EXPECT_EQ(names.GetCfgFileName(buffer, sizeof buffer, index), 0) << index;
        EXPECT_EQ(buffer, sys + ".cfg") << index;
    }
    // A name that does not fit the caller's buffer.
    char small[24];
    // The directory takes 20 characters and "VXB.cfg" 7, so 28 bytes are needed with the
    // terminator. The directory alone would have fitted, yet the buffer ends up empty.
    EXPECT_EQ(names.GetCfgFileName(small, sizeof small, 1), 0);
    EXPECT_STREQ(small, "");
}

TEST_F(DriverFileNamesTest, TheListScanStaysWithinTheCopiedBytes) {
    struct Case {
        const char* what;
        sim::LookupList list;
        int index;
        const char* expected;  // null: no name
    };
    // 30 names span 183 bytes, of which the first 128 are copied: 21 names of six bytes, then
    // "VX21\0" cut after its first two bytes.
    std::string thirty;
    // Each entry takes six bytes: four characters, a NUL and a semicolon. Entry 20 fills bytes 120
    // to 125 and is the last whole one within 128. Entry 21 starts at 126 and keeps two bytes, and
    // entry 25 starts at 150, outside the copy.
    for (int i = 0; i < 30; ++i)
        thirty += "VX" + std::to_string(10 + i) + std::string(1, '\0') + ";";
    // With a count of 1 the copy is 1 × 6 + 3 = 9 bytes. The ten-letter name has its NUL at byte
    // 10, so no end is found inside the copy, and "CD" starts at byte 9, just outside. Neither may
    // be returned, although the bytes exist in the source list.
    const Case cases[] = {
        {"last whole entry", CfgList(30, thirty), 20, "VX30.cfg"},
        {"entry cut by the copy", CfgList(30, thirty), 21, nullptr},
        {"entry past the copy", CfgList(30, thirty), 25, nullptr},
        // One name: 9 bytes copied, and this one runs past them.
        {"name longer than the list", sim::LookupList{1, std::string("ABCDEFGHIJ\0", 11)}, 0,
         nullptr},
        {"text behind the counted names",
         sim::LookupList{1, std::string("AB\0\0\0\0\0\0\0CD\0", 12)}, 1, nullptr},
        {"negative count", sim::LookupList{-1, std::string("AB\0", 3)}, 0, nullptr},
    };
    for (const Case& c : cases) {
        sim::LookupData data;
        data.lists[3] = c.list;
        sim::RegisterLookup(kPrinter, kModel, data);
        CDriverFileNames names;
        names.Init(kPrinter, kModel);
        char buffer[260];
        EXPECT_EQ(names.GetCfgFileName(buffer, sizeof buffer, c.index), c.expected ? 1 : 0)
            << c.what;
        if (c.expected) {
            EXPECT_EQ(buffer, std::string(kSys) + c.expected) << c.what;
        }
    }

    sim::LookupData negative;
    negative.lists[3] = sim::LookupList{-1, std::string("AB\0", 3)};
    sim::RegisterLookup(kPrinter, kModel, negative);
    CDriverFileNames names;
    names.Init(kPrinter, kModel);
    char list[128];
    // A marker: a refused list must leave the caller's count as it was.
    int count = 7;
    EXPECT_EQ(names.GetCfgNameList(list, &count), 0);
    EXPECT_EQ(count, 7);
}

// ModelNames has no list at all. The directory is written before the list is asked for, and here
// the extension is not added, in contrast to an index outside an existing list.
TEST_F(DriverFileNamesTest, WithoutAListTheBufferKeepsTheDirectory) {
    CDriverFileNames names;
    names.Init(kPrinter, kModel);
    char list[128];
    int count = 0;
    EXPECT_EQ(names.GetCfgNameList(list, &count), 0);
    char buffer[260];
    EXPECT_EQ(names.GetCfgFileName(buffer, sizeof buffer, 0), 0);
    EXPECT_STREQ(buffer, kSys);
}

// The DLL name is read from the key PICPreset in section ExportAPI of the ".VIF" file, whose own
// path is built from name 29. A missing file, section or key and an empty value all end the same
// way, with a return of 0.
TEST_F(DriverFileNamesTest, PresetDllFromTheModelInformationFile) {
    const std::string vif = std::string(kSys) + "VXINFO.VIF";
    struct Case {
        const char* what;
        const char* contents;  // null: no file
        const char* expected;  // null: no name
    };
    const Case cases[] = {
        {"named", "[ExportAPI]\r\nPICPreset=VXPRE.dll\r\n", "VXPRE.dll"},
        {"key missing", "[ExportAPI]\r\nOther=1\r\n", nullptr},
        {"section missing", "[PrnterInfo]\r\nPICPreset=VXPRE.dll\r\n", nullptr},
        {"empty value", "[ExportAPI]\r\nPICPreset=\r\n", nullptr},
        {"no file", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Removed first so that the last case, which puts no file, does not find the one from the
        // case before.
        sim::RemoveFile(vif);
        if (c.contents) sim::PutFile(vif, c.contents);
        CDriverFileNames names;
        names.Init(kPrinter, kModel);
        char buffer[260] = "untouched";
        EXPECT_EQ(names.GetPicPresetDllPath(buffer, sizeof buffer), c.expected ? 1 : 0) << c.what;
        if (c.expected) {
            EXPECT_EQ(buffer, std::string(kSys) + c.expected) << c.what;
        }
    }

    sim::LookupData data;  // no name 29: no ".VIF" file to read
    sim::RegisterLookup(kPrinter, kModel, data);
    // The file is present and complete, so the failure can only come from the missing name that
    // leads to it.
    sim::PutFile(vif, cases[0].contents);
    CDriverFileNames names;
    names.Init(kPrinter, kModel);
    char buffer[260];
    EXPECT_EQ(names.GetPicPresetDllPath(buffer, sizeof buffer), 0);
}

TEST_F(DriverFileNamesTest, ValueDescriptor) {
    sim::LookupData data = ModelNames();
    data.values = std::vector<std::uint16_t>{3, 7, 11};
    sim::RegisterLookup(kPrinter, kModel, data);
    CDriverFileNames names;
    names.Init(kPrinter, kModel);
    platform::lookup::ValueDescriptor descriptor{};
    ASSERT_EQ(names.GetValueList(&descriptor), 1);
    // Asserted rather than expected, because the lines below index the values up to element 2.
    ASSERT_EQ(descriptor.count, 3);
    EXPECT_EQ(descriptor.values[0], 3);
    EXPECT_EQ(descriptor.values[2], 11);

    sim::RegisterLookup("Other", kModel, ModelNames());
    CDriverFileNames without;
    without.Init("Other", kModel);
    // Names alone are not enough: a model registered without values gives 0.
    EXPECT_EQ(without.GetValueList(&descriptor), 0);
}

// Both models define name 2 with different texts, so an object still using the first printer's
// lookup would answer VXRES.dll. The registry object has to follow the new printer as well.
TEST_F(DriverFileNamesTest, InitAgainFollowsTheNewPrinter) {
    sim::LookupData other;
    other.names = {{2, "OTHERRES"}};
    sim::RegisterLookup("Other", "VX-200", other);
    CDriverFileNames names;
    names.Init(kPrinter, kModel);
    char buffer[260];
    ASSERT_EQ(names.GetResourceDllPath(buffer, sizeof buffer), 1);
    ASSERT_EQ(names.Init("Other", "VX-200"), 1);
    ASSERT_EQ(names.GetResourceDllPath(buffer, sizeof buffer), 1);
    EXPECT_EQ(std::string(buffer), std::string(kSys) + "OTHERRES.dll");
    EXPECT_STREQ(names.Registry().PrinterName(), "Other");
    // The fixture's check finds the first handle closed.
}

TEST_F(DriverFileNamesTest, LongNamesAreKeptCut) {
    const std::string printer(300, 'P');
    CDriverFileNames names;
    // An overlong printer name is no error for Init: it returns 1 and keeps the first 259
    // characters. No lookup is registered for this printer, which does not make Init fail either.
    ASSERT_EQ(names.Init(printer.c_str(), kModel), 1);
    EXPECT_EQ(std::string(names.GetPrinterName()), printer.substr(0, 259));
}

}  // namespace
