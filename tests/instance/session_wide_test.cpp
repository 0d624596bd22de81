// The session's operations in the wide-character form: opening over a wide DEVMODE, replacing
// the settings by one, the names, paths and preset texts in UTF-16, and the string DLL's texts
// read in UTF-16.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/conversions.h"
#include "instance/session/resource_strings.h"
#include "instance/session/wide_devmode.h"
#include "model/devmode/devmode_flags.h"
#include "session_fixture.h"

namespace {

using sessionstatus::kBadArgument;
using sessionstatus::kNoModel;
using sessionstatus::kNotAvailable;
using sessionstatus::kOk;
using sessionstatus::kQueryFailed;

constexpr std::size_t kPrivateSize = MVUICT_DEVMODE_PRIVATE_SIZE;
constexpr std::size_t kWidePublicSize = 212;

// A double-byte character of the simulated code page and its UTF-16 form (lead byte 0x81 is
// the first lead, so the pair maps to U+4E00 + 0x40).
constexpr char kPairText[] = "\x81\x40";
constexpr char16_t kPairChar = u'\u4E40';

std::u16string Widened(const std::string& text) {
    const WideAllocText wide(AnsiToWideAlloc(text.c_str()));
    EXPECT_TRUE(wide) << text;
    return wide ? std::u16string(wide.get()) : std::u16string();
}

void SetWideName(char16_t* field, const std::u16string& name) {
    std::memset(field, 0, 32 * sizeof(char16_t));
    std::memcpy(field, name.data(), name.size() * sizeof(char16_t));
}

// A caller's block (either form) of publicSize public bytes and the driver's private part
// behind them, in an allocation of exactly that size.
template <typename Block>
std::unique_ptr<std::uint8_t[]> CallerBlock(const Block& block, std::size_t publicSize) {
    auto bytes = std::make_unique<std::uint8_t[]>(publicSize + kPrivateSize);
    std::memcpy(bytes.get(), &block, publicSize);
    const auto size = static_cast<std::uint16_t>(publicSize);
    std::memcpy(bytes.get() + offsetof(Block, dmSize), &size, sizeof size);
    std::memcpy(bytes.get() + publicSize, &block.Private, kPrivateSize);
    return bytes;
}

class SessionWideTest : public SessionTest {
  protected:
    static WideDevMode WideOf(const DriverDevMode& block) {
        WideDevMode wide{};
        EXPECT_EQ(ConvertDevModeAToW(&wide, &block), kOk);
        return wide;
    }
};

TEST_F(SessionWideTest, OpensOverAWideBlockAsOverItsAnsiForm) {
    Start(SmallModel());
    DriverDevMode block = BlockOf(OpenFromPrinter());
    block.dmCopies = 3;
    block.Private.MesDlgFlags = 0x21;
    const WideDevMode wide = WideOf(block);

    CPicSession& session = NewSession();
    ASSERT_EQ(session.OpenFromDevModeW(&wide, Printer()), kOk);
    EXPECT_EQ(Bytes(BlockOf(session)), Bytes(BlockOf(OpenOver(block))));
    WideDevMode back{};
    int size = 0;
    ASSERT_EQ(session.GetSessionDevModeW(&back, &size), kOk);
    EXPECT_EQ(size, 976);
    EXPECT_EQ(back.dmCopies, 3);
    EXPECT_EQ(back.Private.MesDlgFlags, 0x21u);
    EXPECT_EQ(session.OpenFromDevModeW(&wide, Printer()), kNotAvailable);

    // Without a block, from the printer's own settings; without either, nothing.
    CPicSession& fromPrinter = NewSession();
    ASSERT_EQ(fromPrinter.OpenFromDevModeW(nullptr, Printer()), kOk);
    EXPECT_EQ(Bytes(BlockOf(fromPrinter)), Bytes(BlockOf(OpenFromPrinter())));
    EXPECT_EQ(NewSession().OpenFromDevModeW(nullptr, platform::kNoPrinter), kBadArgument);

    WideDevMode otherExtra = wide;
    otherExtra.dmDriverExtra = 700;
    CPicSession& refused = NewSession();
    EXPECT_EQ(refused.OpenFromDevModeW(&otherExtra, Printer()), kBadArgument);
    EXPECT_FALSE(refused.IsOpen());
}

TEST_F(SessionWideTest, AReplacementFromAWideBlockTakesItsSettingsThroughTheRules) {
    Start(SmallModel());
    CPicSession& session = OpenFromPrinter();
    DriverDevMode block = BlockOf(session);
    block.dmFields |= devmode::DmFields::kCopies;
    block.dmCopies = 20000;
    WideDevMode wide = WideOf(block);
    ASSERT_EQ(session.SetSessionDevModeW(&wide, false), kOk);
    EXPECT_EQ(BlockOf(session).dmCopies, 9999);
    wide.dmCopies = 12;
    ASSERT_EQ(session.SetSessionDevModeW(&wide, true), kOk);
    EXPECT_EQ(BlockOf(session).dmCopies, 12);
    EXPECT_EQ(session.GetPrinter(), Printer());

    // The checks are made in the wide form, and a refused block changes nothing.
    const std::vector<std::uint8_t> before = Bytes(BlockOf(session));
    wide.dmCopies = 5;
    WideDevMode otherVersion = wide;
    ++otherVersion.dmDriverVersion;
    EXPECT_EQ(session.SetSessionDevModeW(&otherVersion, false), kBadArgument);
    WideDevMode otherPrinter = wide;
    SetWideName(otherPrinter.dmDeviceName, u"PRN2");
    EXPECT_EQ(session.SetSessionDevModeW(&otherPrinter, true), kBadArgument);
    WideDevMode otherExtra = wide;
    otherExtra.dmDriverExtra = 100;
    EXPECT_EQ(session.SetSessionDevModeW(&otherExtra, false), kBadArgument);
    EXPECT_EQ(session.SetSessionDevModeW(nullptr, false), kBadArgument);
    EXPECT_EQ(Bytes(BlockOf(session)), before);
    EXPECT_EQ(session.SetSessionDevModeW(&otherPrinter, false), kOk) << "the name unchecked";
    EXPECT_EQ(BlockOf(session).dmCopies, 5);

    EXPECT_EQ(NewSession().SetSessionDevModeW(&wide, false), kNoModel);
}

TEST_F(SessionWideTest, AShorterWideBlockCountsAsTheAnsiBlockOfTheSameFields) {
    Start(SmallModel());
    DriverDevMode block = BlockOf(OpenFromPrinter());
    block.dmFields |= devmode::DmFields::kCopies | devmode::DmFields::kOrientation;
    block.dmCopies = 7;
    block.dmOrientation = 2;
    const WideDevMode wide = WideOf(block);

    // Each wide public size against the ANSI public size that covers the same fields: all of
    // them (also from a longer block); those through the form name; those before it, with a
    // form name in part or none; the fields through dmCopies.
    const struct {
        std::size_t wideSize;
        std::size_t ansiSize;
    } cases[] = {
        {kWidePublicSize, 148},
        {kWidePublicSize + 6, 148},
        {offsetof(WideDevMode, dmLogPixels), offsetof(DriverDevMode, dmLogPixels)},
        {offsetof(WideDevMode, dmFormName) + 20, offsetof(DriverDevMode, dmFormName)},
        {offsetof(WideDevMode, dmFormName), offsetof(DriverDevMode, dmFormName)},
        {offsetof(WideDevMode, dmDefaultSource), offsetof(DriverDevMode, dmDefaultSource)},
    };
    for (const auto& c : cases) {
        CPicSession& viaWide = OpenFromPrinter();
        const auto wideBlock = CallerBlock(wide, c.wideSize);
        ASSERT_EQ(
            viaWide.SetSessionDevModeW(reinterpret_cast<const WideDevMode*>(wideBlock.get()), true),
            kOk)
            << c.wideSize;
        CPicSession& viaAnsi = OpenFromPrinter();
        const auto ansiBlock = CallerBlock(block, c.ansiSize);
        ASSERT_EQ(viaAnsi.SetSessionDevMode(reinterpret_cast<const DriverDevMode*>(ansiBlock.get()),
                                            true),
                  kOk)
            << c.ansiSize;
        const DriverDevMode now = BlockOf(viaWide);
        EXPECT_EQ(Bytes(now), Bytes(BlockOf(viaAnsi))) << c.wideSize;
        EXPECT_EQ(now.dmCopies, 7) << c.wideSize;
    }

    // A block that does not cover its own fields is refused before anything is read of it.
    CPicSession& session = OpenFromPrinter();
    const auto tiny = CallerBlock(wide, offsetof(WideDevMode, dmFields) - 1);
    EXPECT_EQ(session.SetSessionDevModeW(reinterpret_cast<const WideDevMode*>(tiny.get()), false),
              kBadArgument);
}

TEST_F(SessionWideTest, TheWideTextsAreTheAnsiTextsInUtf16) {
    platform::sim::SetDoubleByteCodePage(true);
    Start(SmallModel());
    PutVif("[ExportAPI]\nPICPreset=MVXPRE.TXT\n");
    const std::string photo = std::string("Photo ") + kPairText;
    PutStrings({{40000, photo}, {40001, "Text"}, {40002, ""}});
    CPicSession& session = OpenFromPrinter();

    std::u16string wide = u"old";
    EXPECT_EQ(session.GetModelNameTextW(wide), kOk);
    EXPECT_EQ(wide, Widened(kModel));
    EXPECT_EQ(session.GetExtensionPathTextW(wide), kOk);
    EXPECT_EQ(wide, u"C:\\WINDOWS\\system32\\MVXEXT.dll");
    EXPECT_EQ(session.GetPresetDllPathTextW(wide), kOk);
    EXPECT_EQ(wide, u"C:\\WINDOWS\\system32\\MVXPRE.TXT");
    EXPECT_EQ(session.GetPresetTextW(wide, 0), kOk);
    EXPECT_EQ(wide, std::u16string(u"Photo ") + kPairChar);
    EXPECT_EQ(session.GetPresetTextW(wide, 1), kOk);
    EXPECT_EQ(wide, u"Text");
    EXPECT_EQ(session.GetPresetTextW(wide, 2), kOk);
    EXPECT_EQ(wide, u"");

    // The ANSI form's failures, with an empty text; a text that cannot be converted is 10.
    wide = u"old";
    EXPECT_EQ(session.GetPresetTextW(wide, 3), kBadArgument);
    EXPECT_EQ(wide, u"");
    platform::sim::FailCall(platform::sim::Service::kText, 1, platform::kErrorInvalidParameter);
    wide = u"old";
    EXPECT_EQ(session.GetModelNameTextW(wide), kQueryFailed);
    EXPECT_EQ(wide, u"");
    PutVif("[ExportAPI]\n");
    EXPECT_EQ(session.GetPresetDllPathTextW(wide), kQueryFailed);

    CPicSession& closed = NewSession();
    EXPECT_EQ(closed.GetModelNameTextW(wide), kNoModel);
    EXPECT_EQ(closed.GetExtensionPathTextW(wide), kNoModel);
    EXPECT_EQ(closed.GetPresetDllPathTextW(wide), kNoModel);
    EXPECT_EQ(closed.GetPresetTextW(wide, 0), kNoModel);
}

TEST_F(SessionWideTest, TheStringDllsTextsComeInUtf16) {
    platform::sim::SetDoubleByteCodePage(true);
    const std::string warning = std::string("First ") + kPairText + "\nsecond\nthird";
    PutStrings({{3544, warning}, {7, std::string(5000, 'x')}});
    CResourceStrings strings;
    std::u16string text = u"old";
    EXPECT_EQ(strings.LoadTextW(text, 3544), kNoModel);
    EXPECT_EQ(strings.LoadTextOneLineW(text, 3544, 0), kNoModel);
    ASSERT_EQ(strings.Load(kStringDllPath), kOk);

    EXPECT_EQ(strings.LoadTextW(text, 3544), kOk);
    EXPECT_EQ(text, std::u16string(u"First ") + kPairChar + u"\nsecond\nthird");
    EXPECT_EQ(text, Widened(warning));
    EXPECT_EQ(strings.LoadTextOneLineW(text, 3544, 0), kOk);
    EXPECT_EQ(text, std::u16string(u"First ") + kPairChar + u" second third");
    // An id without a string is an empty text; a long one is cut to 4,095 characters.
    EXPECT_EQ(strings.LoadTextW(text, 9999), kOk);
    EXPECT_EQ(text, u"");
    EXPECT_EQ(strings.LoadTextW(text, 7), kOk);
    EXPECT_EQ(text, std::u16string(4095, u'x'));

    // The workers behind them, on a module handle.
    platform::UniqueModule module(
        platform::LoadModuleEx(kStringDllPath, platform::loadflags::kAsDataFile));
    ASSERT_TRUE(module);
    EXPECT_EQ(LoadStringTextW(module.Get(), text, 3544), kOk);
    EXPECT_EQ(text, Widened(warning));
    EXPECT_EQ(LoadStringOneLineW(module.Get(), text, 3544), kOk);
    EXPECT_EQ(text.find(u'\n'), std::u16string::npos);
    std::string ansi;
    ASSERT_EQ(LoadStringOneLine(module.Get(), ansi, 3544), kOk);
    EXPECT_EQ(text, Widened(ansi));
}

}  // namespace
