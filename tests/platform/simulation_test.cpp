// The simulated machine's own control features: setting up a machine, failing calls on request,
// the report of open handles, the records of what it does not perform, the double-byte page.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/callconv.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/dialogs.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/lookup.h"
#include "platform/memory.h"
#include "platform/modules.h"
#include "platform/mutex.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/simulated/simulation.h"
#include "platform/spooler.h"
#include "platform/text.h"

namespace platform {
namespace {

// Each test starts on a fresh machine and must leave no handle open.
class SimulationTest : public ::testing::Test {
  protected:
    // The simulated machine is state of the process, not of the fixture, so files, planned
    // failures and records of an earlier test would otherwise still be there.
    void SetUp() override { sim::Reset(); }
    void TearDown() override {
        // Must come before Reset, which drops open handles and would hide a leak. Handles held by
        // the Unique wrappers inside a test body are closed by then, since its locals are
        // destroyed before TearDown runs. Comparing with an empty list, instead of asking for
        // emptiness, makes a failure print what was left open.
        EXPECT_EQ(sim::OpenHandles(), std::vector<std::string>{});
        sim::Reset();
    }
};

// Disturbs several kinds of state first, checks that a planned failure and a leak really took
// hold, and only then resets and looks at each of them again.
TEST_F(SimulationTest, ResetGivesAFreshMachine) {
    sim::SetDirectories("D:\\OS\\sys", "D:\\OS");
    sim::PutFile("C:\\WINDOWS\\WIN.INI", "[intl]\r\niMeasure=1\r\n");
    sim::RemoveEnvironmentVariable("TEMP");
    sim::SetDoubleByteCodePage(true);
    sim::FailCallsFrom(sim::Service::kFiles, 1, kErrorAccessDenied);
    sim::SetMessageBoxAnswer(2);
    // The directory exists; the call fails because every file call from the first on was told to.
    EXPECT_EQ(FileAttributes("C:\\WINDOWS"), attributes::kInvalid);
    // Left unfreed on purpose. Reset below drops it, so the check in TearDown does not see it.
    GlobalHandle leaked = AllocateMovable(4);
    EXPECT_EQ(sim::OpenHandles().size(), 1u);
    sim::Reset();
    EXPECT_EQ(BlockSize(leaked), 0u) << "dropped";

    // Has to be read before the attribute queries below, which count as file calls again.
    EXPECT_EQ(sim::CallCount(sim::Service::kFiles), 0u);
    EXPECT_FALSE(IsDoubleByteLead(0x81));
    EXPECT_EQ(ShowMessageBox("", "", 0), 1);
    char buffer[64];
    ASSERT_GT(SystemDirectory(buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "C:\\WINDOWS\\system32");
    ASSERT_GT(WindowsDirectory(buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "C:\\WINDOWS");
    ASSERT_GT(EnvironmentVariable("TEMP", buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "C:\\WINDOWS\\TEMP");
    // The spellings differ in case and in the kind of slash, so this also checks that paths are
    // normalized before they are looked up. It would fail as well if the planned file failure had
    // outlived Reset.
    for (const char* directory : {"C:\\WINDOWS\\system32", "c:/windows/temp", "C:\\"}) {
        EXPECT_NE(FileAttributes(directory) & attributes::kDirectory, 0u) << directory;
    }
    EXPECT_TRUE(sim::FileExists("C:\\WINDOWS\\WIN.INI"));
    EXPECT_EQ(ReadWinIniString("intl", "iMeasure", "0", buffer, sizeof buffer), 1u);
    // The three are the attribute queries of the loop. FileExists belongs to the control side and
    // the profile read to another service, so neither adds to the count.
    EXPECT_EQ(sim::CallCount(sim::Service::kFiles), 3u);
}

// Goes back and forth between the control side (sim::) and the platform calls, to show that both
// work on the same files whatever the spelling of the path.
TEST_F(SimulationTest, FilesPutByTheTestAndTheirFacts) {
    sim::PutFile("c:/Data/Sub/File.BIN", std::string("\x01\x02\x03", 3));
    EXPECT_TRUE(sim::DirectoryExists("C:\\DATA\\sub")) << "a file under it makes a directory";
    EXPECT_FALSE(sim::DirectoryExists("C:\\DATA\\other"));
    EXPECT_EQ(sim::FileContents("C:\\data\\sub\\file.bin"), std::string("\x01\x02\x03", 3));

    // A directory that is missing is a path not found; inside one, a file not found.
    EXPECT_EQ(OpenFile("C:\\Nowhere\\x", access::kWrite, 0, nullptr, Disposition::kCreateAlways, 0),
              kInvalidFile);
    EXPECT_EQ(LastError(), kErrorPathNotFound);
    EXPECT_EQ(FileAttributes("C:\\Data\\Sub\\none"), attributes::kInvalid);
    // The parent C:\Data\Sub exists here, which is what makes the error differ from the one above.
    EXPECT_EQ(LastError(), kErrorFileNotFound);

    ASSERT_TRUE(sim::SetReadOnly("C:\\Data\\Sub\\File.bin", true));
    EXPECT_EQ(FileAttributes("C:\\Data\\Sub\\File.bin"),
              attributes::kArchive | attributes::kReadOnly);
    // As the system does (Wine run by root lets the first of these through).
    for (Disposition disposition : {Disposition::kOpenExisting, Disposition::kCreateAlways}) {
        // Asking to create the file anew must not get round the attribute either. The size of 3
        // checked further down shows that the refused call did not empty the file.
        EXPECT_EQ(OpenFile("C:\\Data\\Sub\\File.bin", access::kWrite, share::kRead, nullptr,
                           disposition, 0),
                  kInvalidFile);
        EXPECT_EQ(LastError(), kErrorAccessDenied);
    }
    // The control side may change the time of a file that is read-only to the platform calls.
    ASSERT_TRUE(sim::SetModifiedTime("C:\\Data\\Sub\\File.bin", 1234567890));
    FileStatus status{};
    ASSERT_TRUE(QueryFileStatus("C:\\Data\\Sub\\File.bin", &status));
    EXPECT_EQ(status.size, 3);
    EXPECT_EQ(status.modified, 1234567890);

    // Writing through the platform is seen by the control side, and a fixed clock stamps it.
    sim::SetLocalTime(LocalTime{2024, 2, 0, 29, 13, 45, 30, 0});
    // The day of the week was passed as 0 above and comes back as 4, so it is worked out from the
    // date, counting from Sunday as 0.
    EXPECT_EQ(CurrentLocalTime().dayOfWeek, 4) << "29 Feb 2024 was a Thursday";
    {
        // The inner block closes the file before its contents and time are examined.
        UniqueFile file(OpenFile("C:\\Data\\Out.txt", access::kWrite, share::kNone, nullptr,
                                 Disposition::kCreateNew, attributes::kNormal));
        ASSERT_TRUE(file);
        std::uint32_t done = 0;
        ASSERT_TRUE(WriteFile(file.Get(), "abc", 3, &done));
    }
    EXPECT_EQ(sim::FileContents("C:\\Data\\Out.txt"), "abc");
    // Seconds since 1970 with the local time taken as it stands, without a zone offset: 1709164800
    // for midnight of 29 Feb 2024, plus 49530 for 13:45:30.
    EXPECT_EQ(sim::ModifiedTime("C:\\Data\\Out.txt"), 1709214330);
    EXPECT_TRUE(sim::RemoveFile("C:\\Data\\Sub\\File.bin")) << "also a read-only one";
    // A path with a character that file names may not hold is a mistake in the test itself, so it
    // is thrown and not reported through LastError.
    EXPECT_THROW(sim::PutFile("C:\\Data\\a|b", "x"), std::invalid_argument);
    EXPECT_FALSE(FindsEntry("C:\\Data\\Sub\\File.bin"));
    EXPECT_TRUE(FindsEntry("C:\\Data\\O*.TXT"));
}

// FailCall spoils one call and is then used up, while FailCallsFrom goes on until ClearFailures or
// Reset. Each plan below is made before the test's first call to that service, so the numbers can
// be counted off from the lines that follow it.
TEST_F(SimulationTest, FailsTheNthCallOfAService) {
    sim::FailCall(sim::Service::kRegistry, 2, kErrorAccessDenied);
    RegKey first = kNoKey;
    RegKey second = kNoKey;
    RegKey third = kNoKey;
    EXPECT_EQ(OpenRegKey(RegRoot::kCurrentUser, "Software", regaccess::kRead, &first), kSuccess);
    // The plan is still waiting after the first call and is gone once the second has failed.
    EXPECT_TRUE(sim::FailurePending(sim::Service::kRegistry));
    EXPECT_EQ(OpenRegKey(RegRoot::kCurrentUser, "Software", regaccess::kRead, &second),
              kErrorAccessDenied);
    // A failed open leaves no key behind, which is why only the first and the third are closed
    // below.
    EXPECT_EQ(second, kNoKey);
    EXPECT_FALSE(sim::FailurePending(sim::Service::kRegistry));
    EXPECT_EQ(OpenRegKey(RegRoot::kCurrentUser, "Software", regaccess::kRead, &third), kSuccess);
    // The call that was made to fail is counted too.
    EXPECT_EQ(sim::CallCount(sim::Service::kRegistry), 3u);
    CloseRegKey(first);
    CloseRegKey(third);

    // Other services are not touched; from the n-th call on, every call fails.
    sim::FailCallsFrom(sim::Service::kMemory, 2, kErrorNotEnoughMemory);
    GlobalHandle block = AllocateMovable(8);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(LockBlock(block), nullptr) << "the lock is the second memory call";
    EXPECT_EQ(LastError(), kErrorNotEnoughMemory);
    // The third memory call; the free after it is the fourth and is refused as well, so the block
    // stays allocated.
    EXPECT_EQ(AllocateFixed(8), nullptr);
    EXPECT_FALSE(FreeBlock(block));
    // Without this the real free further down would be refused too, and the block would still be
    // open in TearDown.
    sim::ClearFailures();
    // The report remembers that a free was tried, which tells a refused free from a forgotten one.
    // The lock count is 0 because the lock failed, and the failed fixed allocation has no entry.
    EXPECT_EQ(sim::OpenHandles(),
              std::vector<std::string>{"movable global block of 8 bytes, locked 0 times, its free "
                                       "refused"});
    EXPECT_TRUE(FreeBlock(block));

    char buffer[16];
    sim::FailCall(sim::Service::kProfile, 1, kErrorSharingViolation);
    // The result is the length of the text copied, here the 4 characters of the default. The same
    // read below finds the real value, one character long, since the failure was for one call.
    EXPECT_EQ(ReadWinIniString("Mail", "MAPI", "dflt", buffer, sizeof buffer), 4u);
    EXPECT_STREQ(buffer, "dflt") << "a failed read gives the default";
    EXPECT_EQ(ReadWinIniString("Mail", "MAPI", "dflt", buffer, sizeof buffer), 1u);

    sim::FailCall(sim::Service::kFiles, 1, kErrorSharingViolation);
    EXPECT_EQ(OpenFile("C:\\WINDOWS\\WIN.INI", access::kRead, share::kRead, nullptr,
                       Disposition::kOpenExisting, 0),
              kInvalidFile);
    EXPECT_EQ(LastError(), kErrorSharingViolation);
}

// Opens one handle of each kind, compares the whole report, then closes them one by one. A new
// kind of handle needs an entry here and a matching close.
TEST_F(SimulationTest, ReportsEveryKindOfHandleLeftOpen) {
    // The module, the printer and the lookup data have to be registered before the calls below can
    // open them.
    sim::RegisterModule("C:\\WINDOWS\\system32\\ONE.DLL", {});
    sim::AddPrinter("Printer A", "Model A", "FILE:");
    sim::RegisterLookup("", "Model A", {});

    FileHandle file = OpenFile("C:\\WINDOWS\\WIN.INI", access::kRead, share::kRead, nullptr,
                               Disposition::kOpenExisting, 0);
    RegKey key = kNoKey;
    ASSERT_EQ(OpenRegKey(RegRoot::kLocalMachine, "SOFTWARE", regaccess::kRead, &key), kSuccess);
    GlobalHandle block = AllocateMovable(912);
    LockBlock(block);
    void* fixed = AllocateFixed(10);
    Module module = LoadModule("one");
    PrinterHandle printer = OpenPrinter("printer a");
    MutexHandle mutex = CreateNamedMutex("Leaky");
    lookup::Handle lookupHandle = 0;
    ASSERT_EQ(lookup::Open(&lookupHandle, "Printer A", "Model A"), 0);

    std::vector<std::string> open = sim::OpenHandles();
    // The order is part of the comparison and is not the order of opening: the lookup handle was
    // opened last, yet stands before the printer and the mutex.
    EXPECT_EQ(open, (std::vector<std::string>{
                        "file C:\\WINDOWS\\WIN.INI",
                        "registry key HKEY_LOCAL_MACHINE\\SOFTWARE",
                        "movable global block of 912 bytes, locked 1 times",
                        "fixed global block of 10 bytes",
                        "module C:\\WINDOWS\\system32\\ONE.DLL",
                        "lookup handle of Printer A / Model A",
                        "printer Printer A",
                        "mutex Leaky",
                    }));

    EXPECT_TRUE(CloseFile(file));
    EXPECT_EQ(CloseRegKey(key), kSuccess);
    // The block is still locked once; that does not stop the free.
    EXPECT_TRUE(FreeBlock(block));
    FreeFixed(fixed);
    EXPECT_TRUE(FreeModule(module));
    EXPECT_TRUE(ClosePrinter(printer));
    EXPECT_TRUE(CloseMutex(mutex));
    lookup::Close(lookupHandle);
    EXPECT_TRUE(sim::OpenHandles().empty());

    // A handle closed twice is noticed too.
    EXPECT_FALSE(CloseFile(file));
    EXPECT_EQ(LastError(), kErrorInvalidHandle);
    EXPECT_FALSE(FreeModule(module));
    // A refused free of a block that is already gone adds nothing to the report, or TearDown would
    // fail. Compare the refused free of a live block in the test above.
    EXPECT_FALSE(FreeBlock(block));
}

TEST_F(SimulationTest, RecordsMessageBoxesSleepsAndTheDebugger) {
    EXPECT_EQ(ShowMessageBox("Not found", "Caption", boxflags::kIconError), 1);
    // The answer is returned as given, also a negative one.
    sim::SetMessageBoxAnswer(-1);
    EXPECT_EQ(ShowMessageBox("Second", nullptr, boxflags::kOk), -1);
    ASSERT_EQ(sim::MessageBoxes().size(), 2u);
    EXPECT_EQ(sim::MessageBoxes()[0].text, "Not found");
    EXPECT_EQ(sim::MessageBoxes()[0].caption, "Caption");
    EXPECT_EQ(sim::MessageBoxes()[0].flags, boxflags::kIconError);

    Sleep(200);
    Sleep(200);
    // Equal sleeps in a row are kept as separate entries.
    EXPECT_EQ(sim::Sleeps(), (std::vector<std::uint32_t>{200, 200}));
    DebugOutput("line\n");
    // Only counted; the test process is not stopped.
    DebugBreak();
    EXPECT_EQ(sim::DebugOutputLines(), std::vector<std::string>{"line\n"});
    EXPECT_EQ(sim::DebugBreaks(), 1);

    // Empties the records but keeps the settings, unlike Reset.
    sim::ClearRecords();
    EXPECT_TRUE(sim::MessageBoxes().empty());
    EXPECT_TRUE(sim::Sleeps().empty());
    EXPECT_EQ(ShowMessageBox("Third", "", 0), -1) << "the answer stays until Reset";
}

TEST_F(SimulationTest, DoubleByteCodePageKeepsPairsTogether) {
    // By offset: A at 0, a pair at 1 and 2, B at 3, a pair at 4 and 5, the terminator at 6. The
    // literal is split because B is a hexadecimal digit and would otherwise be read as part of the
    // escape before it.
    const char* text =
        "A\x81\x40"
        "B\xE0\x5C";  // a trail byte may look like a backslash
    EXPECT_FALSE(IsDoubleByteLead(0x81)) << "off by default";
    EXPECT_EQ(NextChar(text + 1), text + 2);

    sim::SetDoubleByteCodePage(true);
    // The first and last byte of both lead ranges, 0x81 to 0x9F and 0xE0 to 0xFC. The loop after
    // it takes the neighbours just outside them, and 0x40, which is only a trail byte here.
    for (int byte : {0x81, 0x9F, 0xE0, 0xFC})
        EXPECT_TRUE(IsDoubleByteLead(std::uint8_t(byte)));
    for (int byte : {0x40, 0x80, 0xA0, 0xDF, 0xFD}) {
        EXPECT_FALSE(IsDoubleByteLead(std::uint8_t(byte))) << byte;
    }
    // The same call gave text + 2 with the page off; now it steps over both bytes of the pair.
    EXPECT_EQ(NextChar(text + 1), text + 3);
    // Stepping back one byte would land on 0x5C at offset 5 and take it for a backslash. The start
    // of the text is passed because a byte by itself does not tell whether it is the second half
    // of a pair.
    EXPECT_EQ(PreviousChar(text, text + 6), text + 4) << "the pair before the end";
    EXPECT_EQ(PreviousChar(text, text + 3), text + 1);
    const char* lone = "\x81";
    // Skipping two bytes here would step over the terminator and run past the end of the string.
    EXPECT_EQ(NextChar(lone), lone + 1) << "a lead byte before the terminator stands alone";

    char16_t wide[8];
    // Both counts include the terminator: A, a pair, B and a pair are 4 characters and give 5; the
    // way back gives 6 bytes and 1, which is 7.
    ASSERT_EQ(AnsiToWide(text, wide, 8), 5) << "two pairs are two characters";
    char back[8];
    ASSERT_EQ(WideToAnsi(wide, back, 8), 7);
    EXPECT_STREQ(back, text);
    EXPECT_EQ(WideToAnsi(u"\u20AC", back, 8), 2);
    EXPECT_STREQ(back, "?") << "a character the page lacks";
}

// Stands in for a procedure exported by a module. The cast at the call must name this same
// signature and calling convention, because the pointer is stored without its type.
int PLATFORM_STDCALL AddOne(int value) { return value + 1; }

// Registers one full image, one empty image and one plain file, then loads them by bare name, by
// full path and as a data file.
TEST_F(SimulationTest, ModulesFromRegisteredImages) {
    sim::ModuleImage image;
    image.procsByName["UtClean"] = sim::AsProc(&AddOne);
    image.procsByOrdinal[201] = sim::AsProc(&AddOne);
    image.strings[1100] = "Plain paper";
    image.resources[{16000, 16001}] = {0x42, 0x4D};
    image.versionLanguage = 0x0411;
    sim::RegisterModule("C:\\WINDOWS\\system32\\MVSTRS.DLL", image);
    sim::RegisterModule("C:\\WINDOWS\\ONLYHERE.DLL", {});
    // A file by this name exists, but no image is registered for it, so the load at the end of the
    // test must fail.
    sim::PutFile("C:\\WINDOWS\\system32\\NOTCODE.DLL", "text");

    UniqueModule module(LoadModule("mvstrs"));
    ASSERT_TRUE(module) << "a bare name, .DLL added, from the System directory";
    // FindProc returns an untyped procedure pointer, so the caller has to restore the type of
    // AddOne before calling through it.
    auto byName = reinterpret_cast<int(PLATFORM_STDCALL*)(int)>(FindProc(module.Get(), "UtClean"));
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName(1), 2);
    EXPECT_NE(FindProcByOrdinal(module.Get(), 201), nullptr);
    EXPECT_EQ(FindProcByOrdinal(module.Get(), 203), nullptr);
    EXPECT_EQ(FindProc(module.Get(), "utclean"), nullptr) << "procedure names keep their case";

    char buffer[8];
    // Cut to fit: 8 bytes hold 7 characters and the terminator, and the result counts only the
    // characters.
    EXPECT_EQ(LoadStringResource(module.Get(), 1100, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "Plain p");
    EXPECT_EQ(LoadStringResource(module.Get(), 9, buffer, sizeof buffer), 0);
    const void* data = nullptr;
    std::size_t size = 0;
    // Resources are found by the same pair of numbers they were registered under. The bytes are
    // handed out by pointer and size, not copied into a buffer of the caller.
    ASSERT_TRUE(FindResourceBytes(module.Get(), 16000, 16001, &data, &size));
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(*static_cast<const std::uint8_t*>(data), 0x42);
    std::uint16_t language = 0;
    // Takes a path, not a handle, so it does not depend on the module being loaded.
    ASSERT_TRUE(FileVersionLanguage("C:\\WINDOWS\\system32\\mvstrs.dll", &language));
    EXPECT_EQ(language, 0x0411);

    UniqueModule resources(
        LoadModuleEx("C:\\WINDOWS\\SYSTEM32\\MVSTRS.DLL", loadflags::kAsDataFile));
    ASSERT_TRUE(resources);
    EXPECT_NE(resources.Get(), module.Get()) << "every load has a handle of its own";
    EXPECT_EQ(FindProc(resources.Get(), "UtClean"), nullptr) << "a data file runs no code";
    // Strings can still be read from a module loaded as data; only its procedures are withheld.
    EXPECT_EQ(LoadStringResource(resources.Get(), 1100, buffer, sizeof buffer), 7);

    UniqueModule fallback(LoadModule("OnlyHere.dll"));
    EXPECT_TRUE(fallback) << "then the Windows directory";
    EXPECT_EQ(LoadModule("NOTCODE.DLL"), kNoModule);
    EXPECT_EQ(LastError(), 193u);
}

TEST_F(SimulationTest, WideStringsAreTheImagesStringsInUtf16) {
    sim::SetDoubleByteCodePage(true);
    sim::ModuleImage image;
    image.strings[1100] = "Plain paper";
    // Split for the same reason as the text in the code page test: B would be taken into the
    // escape.
    image.strings[1101] =
        "A\x81\x40"
        "B";
    sim::RegisterModule("C:\\WINDOWS\\system32\\MVSTRS.DLL", image);
    UniqueModule module(LoadModuleEx("MVSTRS.DLL", loadflags::kAsDataFile));
    ASSERT_TRUE(module);

    char16_t buffer[8];
    // The capacity counts 16-bit characters, not bytes: 8 of them leave room for 7 and the
    // terminator.
    EXPECT_EQ(LoadStringResourceW(module.Get(), 1100, buffer, 8), 7) << "cut to the capacity";
    EXPECT_EQ(std::u16string(buffer), u"Plain p");
    EXPECT_EQ(LoadStringResourceW(module.Get(), 1101, buffer, 8), 3) << "a pair is one character";
    EXPECT_EQ(std::u16string(buffer), u"A\u4E40B");
    EXPECT_EQ(LoadStringResourceW(module.Get(), 9, buffer, 8), 0);
    // The buffer held the previous string, so this shows that a missing string still leaves an
    // empty, terminated one.
    EXPECT_EQ(buffer[0], u'\0');
    EXPECT_EQ(LoadStringResourceW(module.Get(), 1100, nullptr, 8), 0);
    EXPECT_EQ(LoadStringResourceW(module.Get(), 1100, buffer, 0), 0);
    // Set by the call with no capacity just above, which has no room even for the terminator.
    EXPECT_EQ(LastError(), kErrorInvalidParameter);
}

// One entry answers in full and the other only fails to open, so both outcomes of Open are
// covered.
TEST_F(SimulationTest, LookupLibraryAnswersFromRegisteredData) {
    sim::LookupData data;
    data.names[2] = "MVRES";
    data.lists[3] = sim::MakeLookupList({"CFG_A", "CFG_B"});
    data.values = std::vector<std::uint16_t>{10, 20, 30};
    sim::RegisterLookup("Office", "Model X", data);
    sim::LookupData failing;
    failing.openResult = 5;
    sim::RegisterLookup("", "Model Y", failing);

    lookup::Handle handle = 0;
    ASSERT_EQ(lookup::Open(&handle, "OFFICE", "model x"), 0);
    EXPECT_NE(handle, 0u);
    EXPECT_STREQ(lookup::Name(handle, 2), "MVRES");
    // Names and lists are separate tables: number 3 has a list but no name.
    EXPECT_EQ(lookup::Name(handle, 3), nullptr);
    int count = 0;
    const char* list = lookup::List(handle, 3, &count);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(count, 2);
    // The count is of strings, while the data is 12 bytes: two strings of 5 characters, each with
    // its terminator. The length is given to both strings because they would otherwise end at the
    // first terminator.
    EXPECT_EQ(std::string(list, 12), std::string("CFG_A\0CFG_B\0", 12));
    EXPECT_EQ(lookup::List(handle, 1, &count), nullptr);
    const lookup::ValueDescriptor* values = lookup::Values(handle);
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->count, 3);
    EXPECT_EQ(values->values[2], 30);
    lookup::Close(handle);

    // The result registered for the model comes back unchanged, and the handle is set to 0, so
    // there is nothing to close.
    EXPECT_EQ(lookup::Open(&handle, "Any printer", "Model Y"), 5);
    EXPECT_EQ(handle, 0u);
    EXPECT_NE(lookup::Open(&handle, "Office", "Unknown"), 0);
}

TEST_F(SimulationTest, SpoolerWithTheTestsHandler) {
    std::vector<std::uint32_t> modes;
    // The handler captures modes by reference, so it must not be called once the test body has
    // returned. Both of its results must have the same type, as the lambda's return type is
    // deduced from them.
    sim::AddPrinter("Wide Printer", "Model W",
                    "FILE:", [&](std::uint32_t mode, void* out, const void* in) {
                        modes.push_back(mode);
                        // Mode 0 is the question for the size of the settings, asked without
                        // buffers.
                        if (mode == 0) return 912;
                        // Copies a fixed 4 bytes, so both buffers passed below must be at least
                        // that long.
                        if (out != nullptr && in != nullptr) std::memcpy(out, in, 4);
                        return kDialogOk;
                    });
    sim::AddPrinter("Second", "Model S", "LPT1:");
    std::string name;
    ASSERT_EQ(DefaultPrinterName(&name), kSuccess);
    EXPECT_EQ(name, "Wide Printer") << "the first printer added";
    // Adding a printer also makes its registry key, with no separate set-up by the test.
    EXPECT_TRUE(sim::RegistryKeyExists(
        RegRoot::kLocalMachine,
        "System\\CurrentControlSet\\Control\\Print\\Printers\\Wide Printer\\PrinterDriverData"));

    UniquePrinter printer(OpenPrinter("WIDE printer"));
    ASSERT_TRUE(printer);
    PrinterDetails details;
    ASSERT_EQ(QueryPrinterDetails(printer.Get(), &details), kSuccess);
    // The name comes back as it was added, not as it was spelled in the open call.
    EXPECT_EQ(details.printerName, "Wide Printer");
    EXPECT_EQ(details.driverName, "Model W");
    EXPECT_EQ(details.portName, "FILE:");
    EXPECT_EQ(DocumentProperties(nullptr, printer.Get(), "Wide Printer", nullptr, nullptr, 0), 912);
    char in[4] = {'d', 'e', 'v', 'm'};
    char out[4] = {};
    std::uint32_t mode = docprops::kInBuffer | docprops::kInPrompt | docprops::kOutBuffer;
    EXPECT_EQ(DocumentProperties(nullptr, printer.Get(), "Wide Printer", out, in, mode), kDialogOk);
    EXPECT_EQ(std::memcmp(out, in, 4), 0);
    // Exactly two calls, each with its mode unchanged; adding, opening and querying the printer
    // did not reach the handler.
    EXPECT_EQ(modes, (std::vector<std::uint32_t>{0, mode}));

    UniquePrinter second(OpenPrinter("Second"));
    EXPECT_LT(DocumentProperties(nullptr, second.Get(), "Second", nullptr, nullptr, 0), 0)
        << "no handler";
    EXPECT_EQ(OpenPrinter("Missing"), kNoPrinter);
    EXPECT_EQ(LastError(), kErrorInvalidPrinterName);
    sim::SetDefaultPrinter("");
    // Both printers are still there, but the query does not fall back on either of them.
    EXPECT_EQ(DefaultPrinterName(&name), kErrorFileNotFound);
}

TEST_F(SimulationTest, RegistryAndEnvironmentSetUpByTheTest) {
    sim::SetRegistryDword(RegRoot::kLocalMachine, "SOFTWARE\\MIRVO\\PRINTER", "MVDRV_DEBUG", 1);
    RegKey key = kNoKey;
    ASSERT_EQ(OpenRegKey(RegRoot::kLocalMachine, "software\\mirvo\\printer", regaccess::kQueryValue,
                         &key),
              kSuccess);
    std::uint32_t value = 0;
    std::uint32_t size = sizeof value;
    // The size goes in as the capacity of the buffer, so it must be set before the call.
    EXPECT_EQ(QueryRegValue(key, "mvdrv_debug", nullptr, &value, &size), kSuccess);
    EXPECT_EQ(value, 1u);
    RegKeyInfo info{};
    EXPECT_EQ(QueryRegKeyInfo(key, &info), kSuccess);

    // A key removed while open answers "deleted" to the handle.
    ASSERT_TRUE(sim::RemoveRegistryKey(RegRoot::kLocalMachine, "SOFTWARE\\MIRVO"));
    EXPECT_EQ(QueryRegValue(key, "MVDRV_DEBUG", nullptr, &value, &size), 1018u);
    // The handle outlives its key and still has to be closed, or it would be reported as left
    // open.
    EXPECT_EQ(CloseRegKey(key), kSuccess);

    UniqueRegKey written;
    {
        RegKey raw = kNoKey;
        ASSERT_EQ(CreateRegKey(RegRoot::kCurrentUser, "Software\\Test", 0, regaccess::kAll, nullptr,
                               &raw, nullptr),
                  kSuccess);
        // From here the wrapper owns the key. The block ends the life of the raw copy, so that it
        // cannot be closed a second time by mistake.
        written.Reset(raw);
    }
    // The 5 bytes are the 4 characters of the path and the terminator, which is stored with the
    // value.
    ASSERT_EQ(SetRegValue(written.Get(), "Path", RegType::kString, "C:\\x", 5), kSuccess);
    auto stored = sim::ReadRegistryValue(RegRoot::kCurrentUser, "SOFTWARE\\TEST", "path");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, RegType::kString);
    EXPECT_EQ(stored->data.size(), 5u);

    sim::SetEnvironmentVariable("Tmp", "D:\\Scratch");
    sim::RemoveEnvironmentVariable("TEMP");
    char buffer[32];
    EXPECT_EQ(EnvironmentVariable("TEMP", buffer, sizeof buffer), 0u);
    // Counts the characters without the terminator. The variable was set as Tmp, so names are
    // matched without regard to case.
    EXPECT_EQ(EnvironmentVariable("TMP", buffer, sizeof buffer), 10u);
    EXPECT_STREQ(buffer, "D:\\Scratch");
}

// The wait needs a second thread, since a mutex belongs to the thread that acquired it and its
// owner can take it again without blocking.
TEST_F(SimulationTest, MutexWaitsForAnotherThread) {
    UniqueMutex mutex(CreateNamedMutex("Shared"));
    ASSERT_EQ(WaitForMutex(mutex.Get(), kWaitForever), kWaitAcquired);
    std::atomic<bool> acquired = false;
    std::thread waiter([&] {
        // The thread opens its own handle by name, so it is the name that ties the two together.
        // The handle is closed before the thread ends, and so before TearDown counts.
        UniqueMutex mine(CreateNamedMutex("Shared"));
        acquired = WaitForMutex(mine.Get(), kWaitForever) == kWaitAcquired;
        ReleaseMutex(mine.Get());
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Checked while this thread still holds the mutex, so a waiter that starts late cannot make it
    // fail. Use EXPECT, not ASSERT, until the join: an early return would destroy a running
    // std::thread, which ends the process.
    EXPECT_FALSE(acquired);
    // Must come before the join, as the waiter waits without a time limit.
    EXPECT_TRUE(ReleaseMutex(mutex.Get()));
    waiter.join();
    EXPECT_TRUE(acquired);
    EXPECT_EQ(CreateNamedMutex("Bad\\Name"), kNoMutex) << "the system reserves '\\' in names";
}

TEST_F(SimulationTest, ServicesAreSafeAcrossThreads) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The number is captured by value, because the loop changes it while the threads run.
        threads.emplace_back([t] {
            // Each thread has its own file, so the last value it reads back does not depend on the
            // others; the registry value below is shared by all four.
            std::string path = "C:\\WINDOWS\\TEMP\\thread" + std::to_string(t) + ".ini";
            for (int i = 0; i < 200; ++i) {
                GlobalHandle block = AllocateMovable(16);
                LockBlock(block);
                UnlockBlock(block);
                FreeBlock(block);
                WriteProfileString("S", "K", std::to_string(i).c_str(), path.c_str());
                sim::SetRegistryDword(RegRoot::kCurrentUser, "Software\\T", "V",
                                      static_cast<std::uint32_t>(i));
            }
            // The last pass of the loop wrote 199; a lost write would show as an older number or
            // as the default.
            EXPECT_EQ(ReadProfileInt("S", "K", -1, path.c_str()), 199u);
        });
    }
    // All threads must be done before the vector is destroyed and before TearDown resets the
    // machine they use.
    for (std::thread& thread : threads)
        thread.join();
}

}  // namespace
}  // namespace platform
