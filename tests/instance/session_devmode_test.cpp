// The session's DEVMODE: the two forms, the check of a caller's block, the replacement of the
// settings by one, and a pass through the driver's rules.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/conversions.h"
#include "instance/session/wide_devmode.h"
#include "model/devmode/devmode_flags.h"
#include "session_fixture.h"

namespace {

using sessionstatus::kBadArgument;
using sessionstatus::kNoModel;
using sessionstatus::kNoStringDll;
using sessionstatus::kOk;
using sessionstatus::kQueryFailed;

constexpr std::size_t kPublicSize = MVUICT_DEVMODE_PUBLIC_SIZE;
constexpr std::size_t kPrivateSize = MVUICT_DEVMODE_PRIVATE_SIZE;

std::u16string WideName(const char16_t* name, std::size_t capacity = 32) {
    std::u16string text;
    for (std::size_t k = 0; k < capacity && name[k] != u'\0'; ++k)
        text.push_back(name[k]);
    return text;
}

void SetName(char* field, const std::string& name) {
    std::memset(field, 0, 32);
    std::memcpy(field, name.data(), name.size() < 32 ? name.size() : 32);
}

// A caller's block of publicSize public bytes and the driver's private part behind them, in an
// allocation of exactly that size: public bytes past the driver's 148 hold 0xEE.
std::unique_ptr<std::uint8_t[]> CallerBlock(const DriverDevMode& block, std::size_t publicSize) {
    auto bytes = std::make_unique<std::uint8_t[]>(publicSize + kPrivateSize);
    std::memset(bytes.get(), 0xEE, publicSize);
    std::memcpy(bytes.get(), &block, publicSize < kPublicSize ? publicSize : kPublicSize);
    const auto size = static_cast<std::uint16_t>(publicSize);
    std::memcpy(bytes.get() + offsetof(DriverDevMode, dmSize), &size, sizeof size);
    std::memcpy(bytes.get() + publicSize, &block.Private, kPrivateSize);
    return bytes;
}

TEST_F(SessionTest, TheWideFormCarriesEveryFieldAndTheNamesInUtf16) {
    Start(SmallModel());
    DriverDevMode block = BlockOf(OpenFromPrinter());
    SetName(block.dmDeviceName, "PRN1");
    SetName(block.dmFormName, "Letter");
    block.dmCopies = 4;

    WideDevMode wide{};
    ASSERT_EQ(ConvertDevModeAToW(&wide, &block), kOk);
    EXPECT_EQ(WideName(wide.dmDeviceName), u"PRN1");
    EXPECT_EQ(WideName(wide.dmFormName), u"Letter");
    EXPECT_EQ(wide.dmSize, 212);
    EXPECT_EQ(wide.dmDriverExtra, kPrivateSize);
    EXPECT_EQ(wide.dmCopies, 4);
    EXPECT_EQ(wide.dmMediaType, block.dmMediaType);
    EXPECT_EQ(std::memcmp(&wide.Private, &block.Private, kPrivateSize), 0);

    DriverDevMode back{};
    ASSERT_EQ(ConvertDevModeWToA(&back, &wide), kOk);
    EXPECT_EQ(Bytes(back), Bytes(block));

    // Names that fill their 32 characters keep all of them and no more.
    SetName(block.dmDeviceName, std::string(32, 'D'));
    SetName(block.dmFormName, std::string(32, 'F'));
    ASSERT_EQ(ConvertDevModeAToW(&wide, &block), kOk);
    EXPECT_EQ(WideName(wide.dmDeviceName), std::u16string(32, u'D'));
    EXPECT_EQ(WideName(wide.dmFormName), std::u16string(32, u'F'));
    ASSERT_EQ(ConvertDevModeWToA(&back, &wide), kOk);
    EXPECT_EQ(Bytes(back), Bytes(block));
}

TEST_F(SessionTest, ANarrowedNameKeepsItsDoubleByteCharactersWhole) {
    platform::sim::SetDoubleByteCodePage(true);
    WideDevMode wide{};
    wide.dmDriverExtra = kPrivateSize;
    // 31 single-byte characters and one that takes two bytes.
    for (int k = 0; k < 31; ++k)
        wide.dmDeviceName[k] = u'A';
    const char pair[] = "\x81\x40";
    const std::unique_ptr<char16_t, void (*)(char16_t*)> wideChar(AnsiToWideAlloc(pair),
                                                                  FreeWideAlloc);
    ASSERT_TRUE(wideChar);
    wide.dmDeviceName[31] = wideChar.get()[0];
    DriverDevMode ansi{};
    ASSERT_EQ(ConvertDevModeWToA(&ansi, &wide), kOk);
    EXPECT_EQ(std::string(ansi.dmDeviceName, 32), std::string(31, 'A') + '\0');
}

TEST_F(SessionTest, AConversionRefusesWhatDoesNotFit) {
    DriverDevMode ansi{};
    WideDevMode wide{};
    EXPECT_EQ(ConvertDevModeAToW(nullptr, &ansi), kBadArgument);
    EXPECT_EQ(ConvertDevModeAToW(&wide, nullptr), kBadArgument);
    EXPECT_EQ(ConvertDevModeWToA(nullptr, &wide), kBadArgument);
    EXPECT_EQ(ConvertDevModeWToA(&ansi, nullptr), kBadArgument);
    ansi.dmDriverExtra = kPrivateSize + 1;
    wide.dmDriverExtra = kPrivateSize + 1;
    EXPECT_EQ(ConvertDevModeAToW(&wide, &ansi), kBadArgument);
    EXPECT_EQ(ConvertDevModeWToA(&ansi, &wide), kBadArgument);
    ansi.dmDriverExtra = kPrivateSize;
    platform::sim::FailCall(platform::sim::Service::kText, 1, platform::kErrorInvalidParameter);
    EXPECT_EQ(ConvertDevModeAToW(&wide, &ansi), kQueryFailed);
}

TEST_F(SessionTest, ACallersBlockMustBeOfTheSameDriverAndPrinter) {
    Start(SmallModel());
    DriverDevMode own = BlockOf(OpenFromPrinter());
    SetName(own.dmDeviceName, kPrinter);
    CPicSession& session = NewSession();
    ASSERT_EQ(session.OpenFromDevMode(&own, Printer()), kOk);
    WideDevMode wide{};
    ASSERT_EQ(ConvertDevModeAToW(&wide, &own), kOk);

    struct Case {
        const char* what;
        void (*change)(DriverDevMode&);
        int withName;
        int withoutName;
    };
    const Case cases[] = {
        {"the same", [](DriverDevMode&) {}, kOk, kOk},
        {"other settings", [](DriverDevMode& b) { b.dmCopies = 7; }, kOk, kOk},
        {"another driver version", [](DriverDevMode& b) { ++b.dmDriverVersion; }, kBadArgument,
         kBadArgument},
        {"another private size", [](DriverDevMode& b) { b.dmDriverExtra = 700; }, kBadArgument,
         kBadArgument},
        {"another printer", [](DriverDevMode& b) { SetName(b.dmDeviceName, "PRN2"); }, kBadArgument,
         kOk},
        {"a longer name", [](DriverDevMode& b) { SetName(b.dmDeviceName, "PRN12"); }, kBadArgument,
         kOk},
        {"the same name and more after its end",
         [](DriverDevMode& b) { std::memcpy(b.dmDeviceName + 5, "junk", 4); }, kOk, kOk},
    };
    for (const Case& c : cases) {
        DriverDevMode caller = own;
        c.change(caller);
        EXPECT_EQ(session.ValidateDevMode(nullptr, &caller, true), c.withName) << c.what;
        EXPECT_EQ(session.ValidateDevMode(nullptr, &caller, false), c.withoutName) << c.what;
    }
    EXPECT_EQ(session.ValidateDevMode(&wide, nullptr, true), kOk);
    EXPECT_EQ(session.ValidateDevMode(nullptr, nullptr, false), kBadArgument);
    EXPECT_EQ(session.ValidateDevMode(&wide, &own, false), kBadArgument);
    EXPECT_EQ(NewSession().ValidateDevMode(&wide, nullptr, false), kNoModel);
}

TEST_F(SessionTest, AReplacementTakesTheCallersSettingsThroughTheRules) {
    Start(SmallModel());
    CPicSession& session = OpenFromPrinter();
    DriverDevMode caller = BlockOf(session);
    caller.dmFields |= devmode::DmFields::kCopies;
    caller.dmCopies = 20000;
    ASSERT_EQ(session.SetSessionDevMode(&caller, true), kOk);
    EXPECT_EQ(BlockOf(session).dmCopies, 9999);
    caller.dmCopies = 12;
    ASSERT_EQ(session.SetSessionDevMode(&caller, false), kOk);
    EXPECT_EQ(BlockOf(session).dmCopies, 12);
    EXPECT_EQ(session.GetPrinter(), Printer());

    EXPECT_EQ(session.SetSessionDevMode(nullptr, false), kBadArgument);
    EXPECT_EQ(NewSession().SetSessionDevMode(&caller, false), kNoModel);
}

TEST_F(SessionTest, AReplacementReadsOnlyWhatTheCallersBlockCovers) {
    Start(SmallModel());
    CPicSession& session = OpenFromPrinter();
    DriverDevMode block = BlockOf(session);
    block.dmFields |= devmode::DmFields::kCopies;
    block.dmCopies = 6;
    block.Private.MesDlgFlags = 0x33;

    // A newer public part: the private part follows it.
    const auto longer = CallerBlock(block, kPublicSize + 8);
    ASSERT_EQ(session.SetSessionDevMode(reinterpret_cast<const DriverDevMode*>(longer.get()), true),
              kOk);
    DriverDevMode now = BlockOf(session);
    EXPECT_EQ(now.dmCopies, 6);
    EXPECT_EQ(now.dmSize, kPublicSize);
    EXPECT_EQ(now.Private.MesDlgFlags, 0x33u);

    // An older one: the fields it covers count.
    block.dmCopies = 8;
    const auto shorter = CallerBlock(block, offsetof(DriverDevMode, dmFormName));
    ASSERT_EQ(
        session.SetSessionDevMode(reinterpret_cast<const DriverDevMode*>(shorter.get()), true),
        kOk);
    now = BlockOf(session);
    EXPECT_EQ(now.dmCopies, 8);
    EXPECT_EQ(now.dmSize, kPublicSize);

    // One that does not cover its own size fields, or has another private size.
    const std::vector<std::uint8_t> before = Bytes(now);
    for (const std::size_t publicSize : {std::size_t{0}, offsetof(DriverDevMode, dmFields) - 1}) {
        const auto tiny = CallerBlock(block, publicSize);
        const std::uint16_t extra = kPrivateSize;
        std::memcpy(tiny.get() + offsetof(DriverDevMode, dmDriverExtra), &extra, sizeof extra);
        EXPECT_EQ(
            session.SetSessionDevMode(reinterpret_cast<const DriverDevMode*>(tiny.get()), false),
            kBadArgument)
            << publicSize;
    }
    std::vector<std::uint8_t> shortPrivate(kPublicSize + 100);
    block.dmDriverExtra = 100;
    std::memcpy(shortPrivate.data(), &block, kPublicSize);
    EXPECT_EQ(session.SetSessionDevMode(reinterpret_cast<const DriverDevMode*>(shortPrivate.data()),
                                        false),
              kBadArgument);
    EXPECT_EQ(Bytes(BlockOf(session)), before);
}

TEST_F(SessionTest, AFailedReplacementKeepsTheSettings) {
    Start(SmallModel());
    CPicSession& session = OpenFromPrinter();
    DriverDevMode caller = BlockOf(session);
    caller.dmFields |= devmode::DmFields::kCopies;
    caller.dmCopies = 5;
    ASSERT_EQ(session.SetSessionDevMode(&caller, false), kOk);
    const std::vector<std::uint8_t> before = Bytes(BlockOf(session));
    caller.dmCopies = 7;

    platform::sim::FailCall(platform::sim::Service::kSpooler, 1, platform::kErrorInvalidHandle);
    EXPECT_EQ(session.SetSessionDevMode(&caller, false), kQueryFailed);
    EXPECT_TRUE(session.IsOpen());
    EXPECT_EQ(Bytes(BlockOf(session)), before);

    platform::sim::RemoveFile(kStringDllPath);
    EXPECT_EQ(session.SetSessionDevMode(&caller, false), kNoStringDll);
    EXPECT_EQ(Bytes(BlockOf(session)), before);
    std::string text;
    EXPECT_EQ(session.GetPresetText(text, 0), kOk);
}

TEST_F(SessionTest, TheReplacedModelStillReadsThisPrintersValues) {
    Start(SmallModel());
    CPicSession& session = OpenFromPrinter();
    DriverDevMode caller = BlockOf(session);
    // The model's defaults leave the device name empty.
    ASSERT_EQ(caller.dmDeviceName[0], '\0');
    caller.Private.MesDlgFlags = 0;
    PutDriverDword("MESDLG_FLAG", 0x42);
    ASSERT_EQ(session.SetSessionDevMode(&caller, true), kOk);
    EXPECT_EQ(BlockOf(session).Private.MesDlgFlags, 0x42u);
}

TEST_F(SessionTest, AReapplyRunsTheBlockThroughTheRules) {
    Start(SmallModel());
    DriverDevMode block = BlockOf(OpenFromPrinter());
    block.dmFields |= devmode::DmFields::kCopies;
    block.dmCopies = 0;
    CPicSession& session = NewSession();
    ASSERT_EQ(session.OpenFromDevMode(&block, Printer()), kOk);
    EXPECT_EQ(BlockOf(session).dmCopies, 0);
    EXPECT_EQ(session.ReapplyDevMode(), kOk);
    EXPECT_EQ(BlockOf(session).dmCopies, 1);
    EXPECT_EQ(NewSession().ReapplyDevMode(), kNoModel);
}

}  // namespace
