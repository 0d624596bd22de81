/*
 * Checks a store of printer settings kept in the simulated registry. Init takes the printer and
 * model names, from which key paths are composed, and has to succeed before settings can be read
 * or written. A numeric identifier then selects the key, value name and type, but through two
 * separate sets: GetPrinterData, SetPrinterData and DeletePrinterData follow the older one,
 * GetRegistryValue and SetRegistryValue with their Ex forms follow a table. Many tests seed the
 * registry directly and read through the class, or write through the class and look at the
 * registry directly.
 */
#include "foundation/registry/printer_registry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/simulated_machine.h"

namespace {

using platform::RegRoot;
using platform::RegType;
namespace sim = platform::sim;

constexpr RegRoot kLm = RegRoot::kLocalMachine;
constexpr RegRoot kCu = RegRoot::kCurrentUser;
constexpr std::uint32_t kNotFound = platform::kErrorFileNotFound;
constexpr std::uint32_t kMoreData = platform::kErrorMoreData;

constexpr char kPrinter[] = "Vellano 1";
constexpr char kModel[] = "VX-100";
// Key A is the model's key with the printer's name below it, and key B is the model's key alone,
// so printers of the same model share what lies in key B.
constexpr char kKeyA[] = "SOFTWARE\\MIRVO\\PRINTER\\VX-100\\Vellano 1";
constexpr char kKeyB[] = "SOFTWARE\\MIRVO\\PRINTER\\VX-100";
// The spooler's own key for this printer, called key D in a comment further down. The model name
// plays no part in it.
constexpr char kDriverData[] =
    "System\\CurrentControlSet\\control\\Print\\Printers\\Vellano 1\\PrinterDriverData";

// No terminator is added, so text stored through this helper lacks the zero that string values
// usually end with.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A value that is not exactly four bytes reads as 0, so a comparison with a non-zero number also
// checks the size.
std::uint32_t Dword(const std::vector<std::uint8_t>& data) {
    std::uint32_t value = 0;
    if (data.size() == sizeof value) std::memcpy(&value, data.data(), sizeof value);
    return value;
}

std::string PathOf(CPrinterRegistry& registry, int kind, const char* keyPart) {
    char path[520] = "untouched";
    if (!registry.BuildKeyPath(kind, path, sizeof path, keyPart)) return "<none>";
    return path;
}

// Starts each test with a store for kPrinter and kModel. The assertion keeps the test body from
// running if Init refuses them, since its results would then say nothing about the operation
// tested.
class PrinterRegistryTest : public SimulatedMachine {
  protected:
    void SetUp() override {
        SimulatedMachine::SetUp();
        ASSERT_EQ(registry.Init(kPrinter, kModel), 1);
    }
    CPrinterRegistry registry;
};

using PrinterRegistryStartTest = SimulatedMachine;

TEST_F(PrinterRegistryStartTest, BeforeInitNothingIsReadOrWritten) {
    CPrinterRegistry registry;
    // Either name missing is enough for Init to refuse, and the store then stays uninitialised for
    // the calls below.
    EXPECT_EQ(registry.Init(nullptr, kModel), 0);
    EXPECT_EQ(registry.Init(kPrinter, nullptr), 0);
    EXPECT_FALSE(registry.IsInitialised());

    const std::uint32_t value = 7;
    std::uint8_t buffer[16] = {};
    std::uint32_t size = sizeof buffer;
    // Identifiers 108, 115 and 151 are known ones that work after Init, so the refusals here come
    // from the missing names. Where the result is not an error code, the refusal is kNoKey for a
    // key handle and 0 for the path builders and the lookup.
    EXPECT_EQ(registry.GetPrinterData(nullptr, nullptr, 108, buffer, &size, 0), kNotFound);
    EXPECT_EQ(registry.SetPrinterData(nullptr, nullptr, 115, RegType::kDword, &value, 4, 0),
              kNotFound);
    EXPECT_EQ(registry.SetRegistryValue(115, &value, 4, 0), kNotFound);
    EXPECT_EQ(registry.SetRegistryValueEx("SOFTWARE\\X", "v", 100, RegType::kDword, &value, 4, 0),
              kNotFound);
    EXPECT_EQ(registry.GetRegistryValue(115, buffer, &size, 0), kNotFound);
    EXPECT_EQ(registry.DeletePrinterData(nullptr, nullptr, 151, 0), kNotFound);
    EXPECT_EQ(
        registry.CreateKey("SOFTWARE\\X", 100, 0, platform::regaccess::kAll, nullptr, nullptr),
        kNotFound);
    EXPECT_EQ(registry.RemoveKeyTree("SOFTWARE", 100, 0), kNotFound);
    EXPECT_EQ(registry.WriteCfgCacheValue(kModel, "v", RegType::kBinary, &value, 4, "B"),
              kNotFound);
    EXPECT_EQ(registry.OpenKey("SOFTWARE", 100, 0), platform::kNoKey);
    char path[520];
    EXPECT_EQ(registry.BuildKeyPath(3, path, sizeof path, nullptr), 0);
    EXPECT_EQ(registry.BuildCcmKeyPath(path, sizeof path, "n"), 0);
    EXPECT_EQ(registry.LookupRegValue(115, nullptr, path, sizeof path, nullptr, 0, nullptr, nullptr,
                                      nullptr, nullptr),
              0);

    // The refused calls left no trace: neither the key asked for nor the maker's key was created,
    // and SOFTWARE survived the RemoveKeyTree call that named it.
    EXPECT_FALSE(sim::RegistryKeyExists(kLm, "SOFTWARE\\X"));
    EXPECT_FALSE(sim::RegistryKeyExists(kLm, "SOFTWARE\\MIRVO"));
    EXPECT_TRUE(sim::RegistryKeyExists(kLm, "SOFTWARE"));
}

TEST_F(PrinterRegistryStartTest, NamesThatWouldCutAKeyLeaveTheStoreUninitialised) {
    CPrinterRegistry registry;
    // Key A takes the model, a separator and the printer after 23 characters: 240 + 1 + 9.
    const std::string model(240, 'M');
    // Together with the 23 characters in front that is 273, and Init itself refuses instead of
    // cutting. With a cut, two printers whose names differ only past that point would share one
    // key.
    EXPECT_EQ(registry.Init(kPrinter, model.c_str()), 0);
    EXPECT_FALSE(registry.IsInitialised());
    const std::uint32_t value = 1;
    EXPECT_EQ(registry.SetRegistryValue(115, &value, 4, 0), kNotFound);

    // A later Init with names that fit works, and one that fails undoes it.
    EXPECT_EQ(registry.Init(kPrinter, kModel), 1);
    EXPECT_EQ(registry.SetRegistryValue(115, &value, 4, 0), 0u);
    // The failed Init also discards the names accepted before, so a later write cannot land in the
    // keys of the previous printer.
    EXPECT_EQ(registry.Init(std::string(300, 'P').c_str(), kModel), 0);
    EXPECT_EQ(registry.SetRegistryValue(115, &value, 4, 0), kNotFound);
}

TEST_F(PrinterRegistryTest, KeyPathsOfEveryKind) {
    struct Case {
        int kind;
        const char* keyPart;
        const char* expected;
    };
    // Kind 100 takes the key part as the whole path and needs one. Kinds 23, 24, 26 and 29 append
    // it after a separator, and without it 23 and 29 end in a bare backslash. Fixed kinds ignore
    // it: 0 with "Sub" is still key A, and 17 is still SOFTWARE\MIRVO. The gaps at 20 and 21, and
    // the values 31 and -1, build nothing.
    const Case cases[] = {
        {0, "Sub", kKeyA},
        {1, nullptr, kKeyB},
        {2, nullptr, kKeyB},
        {3, nullptr, "SOFTWARE\\MIRVO\\PRINTER\\"},
        {4, nullptr, kDriverData},
        {5, nullptr, "SOFTWARE\\MIRVO\\RJPrinter4"},
        {6, nullptr, "SOFTWARE\\MIRVO\\RJPrinter4\\RJAPI4"},
        {7, nullptr, "SOFTWARE\\MIRVO\\RJPrinter4\\OldRJAPIPorts"},
        {8, nullptr, "SOFTWARE\\MIRVO\\RJPrinter4\\LPT4"},
        {9, nullptr, "SOFTWARE\\MIRVO\\RJPrinter4\\SHARE4"},
        {10, nullptr, "SOFTWARE\\MIRVO\\RJPrinter4\\SAgent4"},
        {11, nullptr, "SOFTWARE\\MIRVO\\RJPrinter4\\Profile"},
        {12, nullptr, "SOFTWARE\\MIRVO\\RJPrinter4\\LPT4\\Env"},
        {13, nullptr, "SOFTWARE\\MIRVO\\RJPrinter4\\SHARE4\\Env"},
        {14, nullptr, "SOFTWARE\\MIRVO\\RJPrinter4\\SAgent4\\Env"},
        {15, nullptr, "SOFTWARE\\MIRVO\\RJProvider3\\LPT"},
        {16, nullptr, "SOFTWARE\\MIRVO\\SA\\Profile"},
        {17, "Sub", "SOFTWARE\\MIRVO"},
        {18, nullptr, "SOFTWARE\\MIRVO\\RJProvider3"},
        {19, nullptr, "SOFTWARE\\MIRVO\\SA"},
        {22, nullptr, "Control Panel\\desktop\\ResourceLocale"},
        {23, "Sub", "SOFTWARE\\MIRVO\\PRINTER\\VX-100 FIXDESK\\Sub"},
        {23, nullptr, "SOFTWARE\\MIRVO\\PRINTER\\VX-100 FIXDESK\\"},
        {24, "Sub", "SOFTWARE\\MIRVO\\PRINTER\\VX-100 TS_URL\\Sub"},
        {25, nullptr, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion"},
        {26, "Sub", "SOFTWARE\\MIRVO\\PRINTER\\MIRVO Vellano\\VX-100\\Sub"},
        {27, nullptr, "SOFTWARE\\MIRVO\\MIRVO Wide Format Console"},
        {28, nullptr, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders"},
        {29, "Sub", "SOFTWARE\\MIRVO\\PRINTER\\VX-100\\Sub"},
        {29, nullptr, "SOFTWARE\\MIRVO\\PRINTER\\VX-100\\"},
        {30, nullptr, "System\\CurrentControlSet\\control\\Print\\Printers\\Vellano 1"},
        {100, "Any\\Key", "Any\\Key"},
        {100, nullptr, "<none>"},
        {20, "Sub", "<none>"},
        {21, nullptr, "<none>"},
        {31, nullptr, "<none>"},
        {-1, nullptr, "<none>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathOf(registry, c.kind, c.keyPart), c.expected) << "kind " << c.kind;
    }

    // A path that does not fit is not built, and leaves no cut path behind.
    char small[10] = "untouched";
    EXPECT_EQ(registry.BuildKeyPath(1, small, sizeof small, nullptr), 0);
    EXPECT_STREQ(small, "");
}

TEST_F(PrinterRegistryStartTest, NetworkPrinterNamesBecomeOneKeyName) {
    // A double-byte character whose trail byte is 0x5C is a character, not a separator.
    sim::SetDoubleByteCodePage(true);
    struct Case {
        const char* printer;
        const char* keyName;
    };
    // A backslash would split the name into nested keys, so each real one becomes a comma:
    // \\SRV\Wide turns into ,,SRV,Wide. In the second name the byte after 0x83 belongs to that
    // character and stays. The third name is one such pair alone and comes through unchanged.
    const Case cases[] = {
        {"\\\\SRV\\Wide", ",,SRV,Wide"},
        {"\\\\SRV\\\x83\x5CPrint", ",,SRV,\x83\x5CPrint"},
        {"\x95\x5C", "\x95\x5C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyName);
        CPrinterRegistry registry;
        ASSERT_EQ(registry.Init(c.printer, kModel), 1);
        const std::string spoolerKey =
            std::string("System\\CurrentControlSet\\control\\Print\\Printers\\") + c.keyName;
        EXPECT_EQ(PathOf(registry, 0, nullptr),
                  std::string("SOFTWARE\\MIRVO\\PRINTER\\VX-100\\") + c.keyName);
        EXPECT_EQ(PathOf(registry, 4, nullptr), spoolerKey + "\\PrinterDriverData");

        // The stored DEVMODE lies in the spooler's key of the printer, named the same way.
        std::vector<std::uint8_t> devmode(912);
        // The bytes run from 0 to 255 and start over, so a block that came back shifted or cut
        // would not compare equal.
        for (std::size_t i = 0; i < devmode.size(); ++i)
            devmode[i] = static_cast<std::uint8_t>(i);
        sim::SetRegistryValue(kLm, spoolerKey, "Default DevMode", RegType::kBinary, devmode);
        // Identifier 117 leads to the same value in both sets, so one stored block serves both
        // reads. A size of 912 going in and coming out shows that the block is returned whole.
        for (bool older : {false, true}) {
            std::vector<std::uint8_t> read(912);
            std::uint32_t size = 912;
            const std::uint32_t code =
                older ? registry.GetPrinterData(nullptr, nullptr, 117, read.data(), &size, 0)
                      : registry.GetRegistryValue(117, read.data(), &size, 0);
            EXPECT_EQ(code, 0u);
            EXPECT_EQ(size, 912u);
            EXPECT_EQ(read, devmode);
        }
    }
}

TEST_F(PrinterRegistryTest, TheTwoSetsPlaceTheSameIdentifierInDifferentKeys) {
    sim::SetRegistryValue(kLm, kDriverData, "INKINF", RegType::kBinary, Bytes("spooler"));
    sim::SetRegistryValue(kLm, kKeyA, "INKINF", RegType::kBinary, Bytes("printer"));
    char buffer[32] = {};
    std::uint32_t size = sizeof buffer;
    // The number 108 means a value named INKINF in both sets, but the older set looks in the
    // spooler's key and the table in key A. The two different texts tell which one was read.
    EXPECT_EQ(registry.GetPrinterData(nullptr, nullptr, 108, buffer, &size, 0), 0u);
    EXPECT_EQ(std::string(buffer, size), "spooler");
    size = sizeof buffer;
    EXPECT_EQ(registry.GetRegistryValue(108, buffer, &size, 0), 0u);
    EXPECT_EQ(std::string(buffer, size), "printer");

    const std::uint32_t on = 1;
    // The caller's kDword is overruled here: the older set stores AUTOCUT as binary.
    // SetRegistryValue takes no type at all, and the table makes the value a DWORD. The four bytes
    // are the same either way.
    EXPECT_EQ(registry.SetPrinterData(nullptr, nullptr, 115, RegType::kDword, &on, 4, 0), 0u);
    EXPECT_EQ(registry.SetRegistryValue(115, &on, 4, 0), 0u);
    auto older = sim::ReadRegistryValue(kLm, kDriverData, "AUTOCUT");
    auto table = sim::ReadRegistryValue(kLm, kKeyA, "AUTOCUT");
    // Stops the test when either value is missing, because the lines below dereference both.
    ASSERT_TRUE(older && table);
    EXPECT_EQ(older->type, RegType::kBinary);
    EXPECT_EQ(table->type, RegType::kDword);
    EXPECT_EQ(Dword(older->data), 1u);
    EXPECT_EQ(Dword(table->data), 1u);

    // The model's status-monitor setting is a DWORD in key B in both sets; the printer's lies
    // in key D through the table.
    const std::uint32_t setting = 3;
    // The caller says binary, yet identifier 151 is stored as a DWORD: again the identifier's own
    // type decides.
    EXPECT_EQ(registry.SetPrinterData(nullptr, nullptr, 151, RegType::kBinary, &setting, 4, 0), 0u);
    EXPECT_EQ(sim::ReadRegistryValue(kLm, kKeyB, "STMSetting")->type, RegType::kDword);
    // Identifier 122 shares the value name STMSetting with 151 but goes to the spooler's key, so
    // the two settings do not overwrite each other.
    EXPECT_EQ(registry.SetRegistryValue(122, &setting, 4, 0), 0u);
    EXPECT_EQ(sim::ReadRegistryValue(kLm, kDriverData, "STMSetting")->type, RegType::kDword);
}

TEST_F(PrinterRegistryTest, UnknownIdentifiersAnswerNotFoundAndWriteNothing) {
    const std::uint32_t value = 9;
    std::uint8_t buffer[300] = {};
    // Each number goes through reads and writes of both sets and through the delete, since each
    // set decides for itself what it knows. Lying among valid numbers is not enough, as 118
    // between 117 and 122 shows.
    for (int id : {20, 21, 118, 276, 31, -1, 99}) {
        std::uint32_t size = sizeof buffer;
        EXPECT_EQ(registry.GetRegistryValue(id, buffer, &size, 0), kNotFound) << id;
        EXPECT_EQ(registry.SetRegistryValue(id, &value, 4, 0), kNotFound) << id;
        EXPECT_EQ(registry.GetPrinterData(nullptr, nullptr, id, buffer, &size, 0), kNotFound) << id;
        EXPECT_EQ(registry.SetPrinterData(nullptr, nullptr, id, RegType::kBinary, &value, 4, 0),
                  kNotFound)
            << id;
        EXPECT_EQ(registry.DeletePrinterData(nullptr, nullptr, id, 0), kNotFound) << id;
    }
    // Read-only identifiers of the older set.
    for (int id : {101, 102, 124, 132, 133, 148}) {
        // Of these, 102, 132, 133 and 148 are read successfully in later tests. It is the write
        // that is refused, with the same code that an unknown number gets.
        EXPECT_EQ(registry.SetPrinterData(nullptr, nullptr, id, RegType::kBinary, &value, 4, 0),
                  kNotFound)
            << id;
    }
    // The caller's value needs a key part in the table operations.
    EXPECT_EQ(registry.SetRegistryValue(100, &value, 4, 0), kNotFound);
    // Looked at after the refused calls, so a key created on the way to a refusal would be found
    // here.
    EXPECT_FALSE(sim::RegistryKeyExists(kLm, "SOFTWARE\\MIRVO"));
    EXPECT_FALSE(sim::RegistryKeyExists(kLm, kDriverData));
}

TEST_F(PrinterRegistryTest, TableWritesCreateTheKeyUnderItsRoot) {
    const char text[] = "C:\\Users\\Me\\Documents";
    // Identifier 258 belongs under the current user, unlike the local-machine values above. The
    // size passed counts the terminator, because sizeof of the array includes it.
    EXPECT_EQ(registry.SetRegistryValue(258, text, sizeof text, 0), 0u);
    auto personal = sim::ReadRegistryValue(
        kCu, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
        "Personal");
    ASSERT_TRUE(personal);
    EXPECT_EQ(personal->type, RegType::kString);

    // The table's type replaces the caller's; for the caller's value the caller's stands.
    const std::uint32_t result = 4;
    // Job7 is only the last part of the path: the table supplies the model's key above it, the
    // value name BRSResult and the type.
    EXPECT_EQ(registry.SetRegistryValueEx("Job7", nullptr, 260, RegType::kBinary, &result, 4, 0),
              0u);
    EXPECT_EQ(
        sim::ReadRegistryValue(kLm, "SOFTWARE\\MIRVO\\PRINTER\\VX-100\\Job7", "BRSResult")->type,
        RegType::kDword);
    EXPECT_EQ(registry.SetRegistryValueEx("SOFTWARE\\Other", "Name", 100, RegType::kBinary, &result,
                                          4, 0),
              0u);
    EXPECT_EQ(sim::ReadRegistryValue(kLm, "SOFTWARE\\Other", "Name")->type, RegType::kBinary);

    // Reading back through the table; a null buffer asks for the size alone.
    std::uint32_t size = 0;
    EXPECT_EQ(registry.GetRegistryValueEx("SOFTWARE\\Other", "Name", 100, nullptr, &size, 0), 0u);
    EXPECT_EQ(size, 4u);
    std::uint32_t read = 0;
    size = sizeof read;
    // The name passed here has no effect, as identifier 260 brings its own; with 100 above, the
    // caller's name was the one used.
    EXPECT_EQ(registry.GetRegistryValueEx("Job7", "ignored", 260, &read, &size, 0), 0u);
    EXPECT_EQ(read, 4u);
}

TEST_F(PrinterRegistryTest, RegistryFailuresAreAnsweredAsTheyCome) {
    const std::uint32_t value = 1;
    // A key that cannot be opened for another reason than its absence is not created.
    sim::FailCall(sim::Service::kRegistry, 1, platform::kErrorAccessDenied);
    // The first registry call is the open. Access denied does not mean that the key is absent, so
    // the write stops there and passes the code on.
    EXPECT_EQ(registry.SetRegistryValue(115, &value, 4, 0), platform::kErrorAccessDenied);
    EXPECT_FALSE(sim::RegistryKeyExists(kLm, kKeyA));

    // A missing key is created; a failing create is answered.
    sim::FailCall(sim::Service::kRegistry, 2, platform::kErrorAccessDenied);
    // Here the open finds no key, so the create is the second call, the one armed to fail. The
    // same write succeeds below because an armed failure strikes once.
    EXPECT_EQ(registry.SetPrinterData(nullptr, nullptr, 113, RegType::kBinary, &value, 4, 0),
              platform::kErrorAccessDenied);
    EXPECT_FALSE(sim::RegistryKeyExists(kLm, kDriverData));
    EXPECT_EQ(registry.SetPrinterData(nullptr, nullptr, 113, RegType::kBinary, &value, 4, 0), 0u);
    EXPECT_TRUE(sim::ReadRegistryValue(kLm, kDriverData, "RJ_FLAG"));

    // A set that fails after the open answers its code too.
    sim::CreateRegistryKey(kLm, kKeyA);
    sim::FailCall(sim::Service::kRegistry, 2, platform::kErrorAccessDenied);
    // Key A now exists, so no create is needed and the second call is the write of the value.
    EXPECT_EQ(registry.SetRegistryValue(115, &value, 4, 0), platform::kErrorAccessDenied);
    EXPECT_FALSE(sim::ReadRegistryValue(kLm, kKeyA, "AUTOCUT"));

    std::uint32_t read = 0;
    std::uint32_t size = sizeof read;
    sim::FailCall(sim::Service::kRegistry, 2, platform::kErrorAccessDenied);
    // In a read the second call is the query that follows the open. The repeat below gets the 1
    // stored earlier, so only that one call was affected.
    EXPECT_EQ(registry.GetPrinterData(nullptr, nullptr, 113, &read, &size, 0),
              platform::kErrorAccessDenied);
    EXPECT_EQ(registry.GetPrinterData(nullptr, nullptr, 113, &read, &size, 0), 0u);
    EXPECT_EQ(read, 1u);
}

TEST_F(PrinterRegistryTest, TextComesBackTerminatedWithinTheCallersBuffer) {
    // Stored without a terminator, as a writer of raw bytes may leave it.
    sim::SetRegistryValue(kLm, kDriverData, "PrnSpoolPath", RegType::kString, Bytes("C:\\SPOOL"));
    sim::SetRegistryValue(kLm, kKeyA, "SerialNo", RegType::kString, Bytes("SN123"));
    sim::SetRegistryValue(kLm, "SOFTWARE\\Mine", "Text", RegType::kString, Bytes("abc"));

    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. It lets the
        // different ways of reading run through the same checks.
        std::uint32_t (*read)(CPrinterRegistry&, char*, std::uint32_t*);
        std::string text;
    };
    const Case cases[] = {
        {"older set",
         [](CPrinterRegistry& r, char* b, std::uint32_t* s) {
             return r.GetPrinterData(nullptr, nullptr, 114, b, s, 0);
         },
         "C:\\SPOOL"},
        {"table",
         [](CPrinterRegistry& r, char* b, std::uint32_t* s) {
             return r.GetRegistryValue(159, b, s, 0);
         },
         "SN123"},
        {"caller's value",
         [](CPrinterRegistry& r, char* b, std::uint32_t* s) {
             return r.GetRegistryValueEx("SOFTWARE\\Mine", "Text", 100, b, s, 0);
         },
         "abc"},
        {"caller's value, older set",
         [](CPrinterRegistry& r, char* b, std::uint32_t* s) {
             return r.GetPrinterData("SOFTWARE\\Mine", "Text", 100, b, s, 0);
         },
         "abc"},
    };
    for (const Case& c : cases) {
        const auto length = static_cast<std::uint32_t>(c.text.size());
        char buffer[32];
        std::memset(buffer, 'x', sizeof buffer);
        // For "abc" the three stored bytes need a buffer of 4, and 4 is also the size reported,
        // though the registry holds only 3.
        std::uint32_t size = length + 1;
        EXPECT_EQ(c.read(registry, buffer, &size), 0u) << c.what;
        EXPECT_STREQ(buffer, c.text.c_str()) << c.what;
        EXPECT_EQ(size, length + 1) << c.what;

        // Exactly the text's bytes: no room for the terminator, and nothing written past.
        std::memset(buffer, 'x', sizeof buffer);
        size = length;
        // The stored bytes alone would fit, so the lack of room for the terminator is what makes
        // this kMoreData. The size needed is passed back: for "abc", 3 goes in and 4 comes out.
        EXPECT_EQ(c.read(registry, buffer, &size), kMoreData) << c.what;
        EXPECT_EQ(size, length + 1) << c.what;
        EXPECT_EQ(buffer[length], 'x') << c.what;
        // A caller that ignores the code still finds a terminated text.
        EXPECT_EQ(buffer[0], '\0') << c.what;

        // The size query counts the terminator the stored text lacks.
        size = 0;
        // The caller can allocate exactly this size and then read, without adding one for the
        // terminator: for "abc" the answer is 4, the size that succeeded above.
        EXPECT_EQ(c.read(registry, nullptr, &size), 0u) << c.what;
        EXPECT_EQ(size, length + 1) << c.what;
    }
}

TEST_F(PrinterRegistryTest, OlderSetNeverWritesPastTheCallersSize) {
    std::vector<std::uint8_t> status(200, 0x5A);
    sim::SetRegistryValue(kLm, kDriverData, "RJ_STATUS", RegType::kBinary, status);
    std::uint8_t buffer[256];

    // The identifier's capacity (256) is larger than the caller's buffer (8).
    std::memset(buffer, 0, sizeof buffer);
    std::uint32_t size = 8;
    // The smaller of the two limits decides: 200 bytes do not fit in the caller's 8, although the
    // identifier's 256 would hold them. The size comes back as 200, so the caller can allocate
    // that much and repeat the call.
    EXPECT_EQ(registry.GetPrinterData(nullptr, nullptr, 102, buffer, &size, 0), kMoreData);
    EXPECT_EQ(size, 200u);
    EXPECT_EQ(buffer[8], 0);
    size = sizeof buffer;
    EXPECT_EQ(registry.GetPrinterData(nullptr, nullptr, 102, buffer, &size, 0), 0u);
    EXPECT_EQ(size, 200u);
    EXPECT_EQ(buffer[199], 0x5A);

    // A value longer than the identifier's capacity is refused even by a larger buffer.
    status.resize(300, 0x5A);
    sim::SetRegistryValue(kLm, kDriverData, "RJ_STATUS", RegType::kBinary, status);
    std::vector<std::uint8_t> large(400);
    size = 400;
    // Now the identifier's capacity is the smaller limit: 300 bytes exceed 256 although the caller
    // offers 400. The stored size is still reported, but a buffer of that size would not make the
    // read succeed.
    EXPECT_EQ(registry.GetPrinterData(nullptr, nullptr, 102, large.data(), &size, 0), kMoreData);
    EXPECT_EQ(size, 300u);

    // Short binary values are accepted.
    sim::SetRegistryValue(kLm, kDriverData, "INKINF", RegType::kBinary, Bytes("0123456789abcdef"));
    size = 32;
    // The size returned is the 16 bytes stored, not the 32 offered.
    EXPECT_EQ(registry.GetPrinterData(nullptr, nullptr, 108, buffer, &size, 0), 0u);
    EXPECT_EQ(size, 16u);

    // The support keys and the program folder have a fixed capacity of their own.
    const std::string url = "http://support.example/vx100";
    sim::SetRegistryString(kLm, "SOFTWARE\\MIRVO\\VX-100 TS_URL", "TSupportURL", url);
    sim::SetRegistryString(kLm, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir",
                           "C:\\Program Files");
    for (int id : {133, 148}) {
        std::memset(buffer, 'x', sizeof buffer);
        size = 6;
        // Six bytes are fewer than either text needs. Byte 6, the first one past the caller's
        // size, has to keep its 'x'.
        EXPECT_EQ(registry.GetPrinterData(nullptr, nullptr, id, buffer, &size, 0), kMoreData) << id;
        EXPECT_EQ(buffer[6], 'x') << id;
    }
    char text[64];
    size = sizeof text;
    EXPECT_EQ(registry.GetPrinterData(nullptr, nullptr, 148, text, &size, 0), 0u);
    EXPECT_STREQ(text, "C:\\Program Files");
    size = sizeof text;
    EXPECT_EQ(registry.GetPrinterData(nullptr, nullptr, 133, text, &size, 0), 0u);
    EXPECT_EQ(text, url);
}

TEST_F(PrinterRegistryTest, SupportKeysDifferBetweenTheSets) {
    // The older set and OpenKey: key E, the model and the suffix, the key part right after it.
    sim::SetRegistryString(kLm, "SOFTWARE\\MIRVO\\VX-100 FIXDESK", "KeyFile", "older.key");
    sim::SetRegistryString(kLm, "SOFTWARE\\MIRVO\\VX-100 FIXDESKsub", "KeyFile", "joined.key");
    // The table: the maker's printers key, the model and suffix, a separator, the key part.
    sim::SetRegistryString(kLm, "SOFTWARE\\MIRVO\\PRINTER\\VX-100 FIXDESK\\sub", "KeyFile",
                           "table.key");
    char text[64];
    std::uint32_t size = sizeof text;
    EXPECT_EQ(registry.GetPrinterData(nullptr, nullptr, 132, text, &size, 0), 0u);
    EXPECT_STREQ(text, "older.key");
    size = sizeof text;
    // The key part joins the suffix directly, giving "VX-100 FIXDESKsub", a neighbour of the key
    // read before and not a subkey of it. Through the table the same arguments lead to a subkey
    // named sub under a different parent.
    EXPECT_EQ(registry.GetPrinterData("sub", nullptr, 132, text, &size, 0), 0u);
    EXPECT_STREQ(text, "joined.key");
    size = sizeof text;
    EXPECT_EQ(registry.GetRegistryValueEx("sub", nullptr, 132, text, &size, 0), 0u);
    EXPECT_STREQ(text, "table.key");

    sim::CreateRegistryKey(kLm, "SOFTWARE\\MIRVO\\VX-100 FIXDESK\\Alpha");
    sim::CreateRegistryKey(kLm, "SOFTWARE\\MIRVO\\VX-100 FIXDESK\\Beta");
    platform::RegKey key = registry.OpenKey(nullptr, 132, 0);
    ASSERT_NE(key, platform::kNoKey);
    std::vector<std::string> names;
    // Counts up until EnumSubKey answers 0. The size is set afresh on each turn because it is
    // passed by pointer and may come back as the length of the last name.
    for (std::uint32_t index = 0;; ++index) {
        char name[32];
        std::uint32_t nameSize = sizeof name;
        if (!registry.EnumSubKey(key, index, name, &nameSize, nullptr, nullptr, nullptr)) break;
        names.emplace_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(registry.CloseKey(key), 1);
    // Closing the same key again answers 0, so the result tells whether the key was still open.
    EXPECT_EQ(registry.CloseKey(key), 0);

    EXPECT_EQ(registry.OpenKey(nullptr, 133, 0), platform::kNoKey);  // not there
    // Identifier 100 needs a path to open, and 101 opens nothing even when it is given one.
    EXPECT_EQ(registry.OpenKey(nullptr, 100, 0), platform::kNoKey);
    EXPECT_EQ(registry.OpenKey("SOFTWARE", 101, 0), platform::kNoKey);
    key = registry.OpenKey("SOFTWARE\\MIRVO", 100, 0);
    EXPECT_NE(key, platform::kNoKey);
    EXPECT_EQ(registry.CloseKey(key), 1);
}

TEST_F(PrinterRegistryTest, DeletesOfTheOlderSet) {
    sim::SetRegistryDword(kLm, kKeyB, "STMSetting", 1);
    sim::SetRegistryDword(kLm, "SOFTWARE\\Mine", "Value", 1);
    for (int id : {135, 140, 144, 145, 151}) {
        // Stored again on each pass, because these identifiers all lead to the same value and the
        // pass before has deleted it.
        sim::SetRegistryDword(kLm, kKeyB, "STMSetting", 1);
        EXPECT_EQ(registry.DeletePrinterData(nullptr, nullptr, id, 0), 0u) << id;
        EXPECT_FALSE(sim::ReadRegistryValue(kLm, kKeyB, "STMSetting")) << id;
    }
    EXPECT_EQ(registry.DeletePrinterData(nullptr, nullptr, 141, 0), kNotFound);
    // Identifier 100 needs both the key and the value name. With either one missing nothing is
    // deleted, as the check before the successful call confirms.
    EXPECT_EQ(registry.DeletePrinterData("SOFTWARE\\Mine", nullptr, 100, 0), kNotFound);
    EXPECT_EQ(registry.DeletePrinterData(nullptr, "Value", 100, 0), kNotFound);
    EXPECT_TRUE(sim::ReadRegistryValue(kLm, "SOFTWARE\\Mine", "Value"));
    EXPECT_EQ(registry.DeletePrinterData("SOFTWARE\\Mine", "Value", 100, 0), 0u);
    EXPECT_FALSE(sim::ReadRegistryValue(kLm, "SOFTWARE\\Mine", "Value"));
}

TEST_F(PrinterRegistryTest, CreateKeyOfEachKind) {
    // Fixes the arguments that stay the same, so each call below shows only its path, kind and
    // disposition.
    const auto create = [&](const char* path, int kind, platform::RegDisposition* disposition) {
        return registry.CreateKey(path, kind, 0, platform::regaccess::kAll, nullptr, disposition);
    };
    platform::RegDisposition disposition{};
    // The first call makes the key and the second finds it. Both answer 0, so only the disposition
    // tells the caller which of the two happened.
    EXPECT_EQ(create(nullptr, 0, &disposition), 0u);
    EXPECT_EQ(disposition, platform::RegDisposition::kCreatedNew);
    EXPECT_TRUE(sim::RegistryKeyExists(kLm, kKeyA));
    EXPECT_EQ(create(nullptr, 0, &disposition), 0u);
    EXPECT_EQ(disposition, platform::RegDisposition::kOpenedExisting);
    // Kind 2 has the path of key B but lies under the current user, so it is a different key from
    // the local-machine one that holds STMSetting. The null disposition is accepted when the
    // caller does not need it.
    EXPECT_EQ(create(nullptr, 2, nullptr), 0u);
    EXPECT_TRUE(sim::RegistryKeyExists(kCu, kKeyB));
    EXPECT_EQ(create(nullptr, 4, nullptr), 0u);
    EXPECT_TRUE(sim::RegistryKeyExists(kLm, kDriverData));
    EXPECT_EQ(create("SOFTWARE\\Mine\\Deep", 100, nullptr), 0u);
    EXPECT_TRUE(sim::RegistryKeyExists(kLm, "SOFTWARE\\Mine\\Deep"));
    EXPECT_EQ(create(nullptr, 100, nullptr), kNotFound);
    // BuildKeyPath knows a path for kind 5, yet CreateKey refuses it: a kind that has a path is
    // not thereby one that may be created.
    EXPECT_EQ(create("SOFTWARE\\X", 5, nullptr), kNotFound);
    EXPECT_FALSE(sim::RegistryKeyExists(kLm, "SOFTWARE\\MIRVO\\RJPrinter4"));
}

TEST_F(PrinterRegistryTest, RemoveEmptyKeyLeavesKeysWithContent) {
    sim::SetRegistryDword(kLm, "SOFTWARE\\Mine\\Valued", "v", 1);
    sim::CreateRegistryKey(kLm, "SOFTWARE\\Mine\\Parent\\Child");
    sim::CreateRegistryKey(kLm, "SOFTWARE\\Mine\\Empty");
    // One value is enough to keep a key, and so is one subkey, as the next removal shows. Both
    // attempts answer access denied and lose nothing.
    EXPECT_EQ(registry.RemoveEmptyKey("SOFTWARE\\Mine\\Valued", 100, 0),
              platform::kErrorAccessDenied);
    EXPECT_TRUE(sim::ReadRegistryValue(kLm, "SOFTWARE\\Mine\\Valued", "v"));
    EXPECT_EQ(registry.RemoveEmptyKey("SOFTWARE\\Mine\\Parent", 100, 0),
              platform::kErrorAccessDenied);
    EXPECT_TRUE(sim::RegistryKeyExists(kLm, "SOFTWARE\\Mine\\Parent\\Child"));
    // The key is there and empty, so kNotFound comes from the kind: 101 is not accepted for a
    // removal.
    EXPECT_EQ(registry.RemoveEmptyKey("SOFTWARE\\Mine\\Empty", 101, 0), kNotFound);
    EXPECT_EQ(registry.RemoveEmptyKey(nullptr, 100, 0), kNotFound);
    EXPECT_EQ(registry.RemoveEmptyKey("SOFTWARE\\Mine\\Gone", 100, 0), kNotFound);
    // A trailing backslash is tolerated and still names the same key.
    EXPECT_EQ(registry.RemoveEmptyKey("SOFTWARE\\Mine\\Empty\\", 100, 0), 0u);
    EXPECT_FALSE(sim::RegistryKeyExists(kLm, "SOFTWARE\\Mine\\Empty"));
    EXPECT_TRUE(sim::RegistryKeyExists(kLm, "SOFTWARE\\Mine"));
}

TEST_F(PrinterRegistryTest, RemoveKeyTreeTakesEverySubkey) {
    for (const char* key : {"SOFTWARE\\Mine\\Tree\\A\\A1", "SOFTWARE\\Mine\\Tree\\A\\A2\\Deep",
                            "SOFTWARE\\Mine\\Tree\\LongerSubkeyName", "SOFTWARE\\Mine\\Keep"}) {
        // Storing a value creates the keys on the way to it. Tree gets two branches, one of them
        // reaching three levels down, and Keep stands beside it as the key that has to survive.
        sim::SetRegistryDword(kLm, key, "v", 1);
    }
    // Unlike RemoveEmptyKey, this is stopped neither by values nor by subkeys. The plain Windows
    // delete refuses a key that still has subkeys, so children have to go before their parent.
    EXPECT_EQ(registry.RemoveKeyTree("SOFTWARE\\Mine\\Tree", 100, 0), 0u);
    EXPECT_FALSE(sim::RegistryKeyExists(kLm, "SOFTWARE\\Mine\\Tree"));
    EXPECT_TRUE(sim::RegistryKeyExists(kLm, "SOFTWARE\\Mine\\Keep"));
    EXPECT_EQ(registry.RemoveKeyTree("SOFTWARE\\Mine\\Tree", 100, 0), kNotFound);

    // Nothing that names no key removes the root's keys.
    for (const char* path : {static_cast<const char*>(nullptr), "", "\\"}) {
        EXPECT_EQ(registry.RemoveKeyTree(path, 100, 0), kNotFound);
    }
    // The path exists, but kind 29 is refused, so a tree to be removed has to be named in full
    // with kind 100.
    EXPECT_EQ(registry.RemoveKeyTree("SOFTWARE\\Mine", 29, 0), kNotFound);
    EXPECT_TRUE(sim::RegistryKeyExists(kLm, "SOFTWARE\\Mine\\Keep"));
}

TEST_F(PrinterRegistryTest, ProgramFilesDirIsClearedWhenItCannotBeRead) {
    char buffer[64];
    std::memset(buffer, 'x', sizeof buffer);
    std::uint32_t size = sizeof buffer;
    EXPECT_EQ(registry.GetProgramFilesDir(buffer, &size), kNotFound);
    // All 64 bytes are cleared, not just the first, so no 'x' is left for a caller that ignores
    // the code.
    for (char c : buffer)
        ASSERT_EQ(c, '\0');

    sim::SetRegistryString(kLm, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir",
                           "D:\\Programs");
    size = sizeof buffer;
    EXPECT_EQ(registry.GetProgramFilesDir(buffer, &size), 0u);
    EXPECT_STREQ(buffer, "D:\\Programs");
    // Eleven characters and the terminator.
    EXPECT_EQ(size, 12u);
}

TEST_F(PrinterRegistryTest, CcmFlag) {
    char path[64];
    ASSERT_EQ(registry.BuildCcmKeyPath(path, sizeof path, "Unit"), 1);
    EXPECT_STREQ(path, "SOFTWARE\\MIRVO\\PRINTER\\CCM\\Unit\\XXXXXXXXXXXXXXXXXX");
    EXPECT_EQ(registry.BuildCcmKeyPath(path, 20, "Unit"), 0);

    sim::SetRegistryDword(kLm, "SOFTWARE\\MIRVO\\PRINTER\\CCM\\Unit\\XXXXXXXXXXXXXXXXXX", "Flag",
                          6);
    std::uint32_t flag = 0;
    std::uint32_t size = sizeof flag;
    EXPECT_EQ(registry.ReadCcmFlag("Unit", &flag, &size, 0), 0u);
    EXPECT_EQ(flag, 6u);
    // The name is part of the path, so the flag stored for Unit does not answer for Other.
    EXPECT_EQ(registry.ReadCcmFlag("Other", &flag, &size, 0), kNotFound);
}

TEST_F(PrinterRegistryTest, ConfigurationCacheValues) {
    // The flag lies in the model's key itself, while the data lies one level down, in a subkey
    // that has the same name as its value.
    constexpr char kModelKey[] = "Software\\MIRVO\\9XPrinterDriver\\CFG_DAT\\VX-100";
    const std::string image = "configuration image";
    const std::uint32_t complete = 1;
    // The caller's string type is replaced by binary, and so is the DWORD type of the flag below.
    // No terminator is added to the image: 19 bytes go in and the same 19 are stored.
    EXPECT_EQ(registry.WriteCfgCacheValue(kModel, "CFGDAT_DATA", RegType::kString, image.data(),
                                          static_cast<std::uint32_t>(image.size()), "CFGDAT_DATA"),
              0u);
    EXPECT_EQ(registry.WriteCfgCacheValue(kModel, "UIDAT_FLAG", RegType::kDword, &complete, 4,
                                          "UIDAT_FLAG"),
              0u);
    auto chunk =
        sim::ReadRegistryValue(kLm, std::string(kModelKey) + "\\CFGDAT_DATA", "CFGDAT_DATA");
    auto flag = sim::ReadRegistryValue(kLm, kModelKey, "UIDAT_FLAG");
    ASSERT_TRUE(chunk && flag);
    EXPECT_EQ(chunk->type, RegType::kBinary);
    EXPECT_EQ(flag->type, RegType::kBinary);
    EXPECT_EQ(chunk->data, Bytes(image));

    RegType type = RegType::kNone;
    std::uint32_t size = 0;
    // A null buffer with a capacity of 0 asks for the size and the type alone and counts as
    // success.
    EXPECT_EQ(
        registry.ReadCfgCacheValue(kModel, "CFGDAT_DATA", &type, nullptr, 0, &size, "CFGDAT_DATA"),
        0u);
    EXPECT_EQ(size, image.size());
    EXPECT_EQ(type, RegType::kBinary);
    std::vector<char> read(image.size() + 4, 'x');
    // Capacity and resulting size are separate arguments here, unlike the single in-and-out size
    // of the other reads. With room for 5 of 19 bytes the answer is kMoreData and a size of 19,
    // and byte 5 keeps its 'x'.
    EXPECT_EQ(registry.ReadCfgCacheValue(kModel, "CFGDAT_DATA", &type, read.data(), 5, &size,
                                         "CFGDAT_DATA"),
              kMoreData);
    EXPECT_EQ(size, image.size());
    EXPECT_EQ(read[5], 'x');
    EXPECT_EQ(
        registry.ReadCfgCacheValue(kModel, "CFGDAT_DATA", &type, read.data(),
                                   static_cast<std::uint32_t>(read.size()), &size, "CFGDAT_DATA"),
        0u);
    EXPECT_EQ(std::string(read.data(), size), image);
    // The cache is kept per model, so what was stored for VX-100 does not answer for VX-200.
    EXPECT_EQ(
        registry.ReadCfgCacheValue("VX-200", "UIDAT_FLAG", &type, nullptr, 0, &size, "UIDAT_FLAG"),
        kNotFound);

    // The delete takes the store's own model.
    EXPECT_EQ(registry.DeleteCfgCacheValue("UIDAT_FLAG", "UIDAT_FLAG"), 0u);
    EXPECT_FALSE(sim::ReadRegistryValue(kLm, kModelKey, "UIDAT_FLAG"));
    // Deleting a value that is already gone is reported as not found, so a caller that only wants
    // it absent has to accept that code too.
    EXPECT_EQ(registry.DeleteCfgCacheValue("UIDAT_FLAG", "UIDAT_FLAG"), kNotFound);
}

}  // namespace
