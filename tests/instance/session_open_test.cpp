// Opening and closing a settings session: from the printer's settings or over a DEVMODE, the
// string DLL it loads, and what a failed open leaves.
#include <cstdint>
#include <cstring>
#include <string>

#include "instance/session/wide_devmode.h"
#include "session_fixture.h"

namespace {

using sessionstatus::kBadArgument;
using sessionstatus::kNoModel;
using sessionstatus::kNoStringDll;
using sessionstatus::kNotAvailable;
using sessionstatus::kOk;
using sessionstatus::kQueryFailed;

constexpr int kPrivateSize = MVUICT_DEVMODE_PRIVATE_SIZE;

bool HoldsModule(const char* path) {
    for (const std::string& handle : platform::sim::OpenHandles()) {
        if (handle.find(path) != std::string::npos) return true;
    }
    return false;
}

TEST_F(SessionTest, FromThePrinterTheSessionHoldsTheDriversBlockInBothForms) {
    Start(SmallModel());
    CPicSession& session = OpenFromPrinter();
    EXPECT_TRUE(session.IsOpen());
    EXPECT_EQ(session.GetPrinter(), Printer());
    EXPECT_TRUE(HoldsModule(kStringDllPath));

    int size = 0;
    EXPECT_EQ(session.GetSessionDevMode(nullptr, &size), kOk);
    EXPECT_EQ(size, 912);
    EXPECT_EQ(session.GetSessionDevModeW(nullptr, &size), kOk);
    EXPECT_EQ(size, 976);

    const DriverDevMode block = BlockOf(session);
    EXPECT_EQ(block.dmSize, 148);
    EXPECT_EQ(block.dmDriverExtra, kPrivateSize);
    EXPECT_EQ(block.Private.StartMarker, MVUICT_DEVMODE_MARKER);
    EXPECT_STREQ(block.Private.ModelName, kModel);

    EXPECT_EQ(session.CloseSession(), kOk);
    EXPECT_FALSE(session.IsOpen());
    EXPECT_FALSE(HoldsModule(kStringDllPath));
    EXPECT_EQ(session.GetSessionDevMode(nullptr, &size), kNoModel);
    // Closed, it opens again.
    EXPECT_EQ(session.OpenFromDevMode(nullptr, Printer()), kOk);
}

TEST_F(SessionTest, OverADevModeTheModelWorksOnTheBlockAsGiven) {
    Start(SmallModel());
    DriverDevMode given = BlockOf(OpenFromPrinter());
    given.dmCopies = 3;
    given.Private.PrivateWord244 = 0x1234;

    CPicSession& session = NewSession();
    ASSERT_EQ(session.OpenFromDevMode(&given, Printer()), kOk);
    EXPECT_EQ(Bytes(BlockOf(session)), Bytes(given));

    // The wide form opens to the same block.
    WideDevMode wide{};
    ASSERT_EQ(ConvertDevModeAToW(&wide, &given), kOk);
    CPicSession& fromWide = NewSession();
    ASSERT_EQ(fromWide.OpenSession(&wide, nullptr, Printer()), kOk);
    EXPECT_EQ(Bytes(BlockOf(fromWide)), Bytes(given));
}

TEST_F(SessionTest, AnOpenNeedsOneSourceOfSettingsAndAClosedSession) {
    Start(SmallModel());
    DriverDevMode block = BlockOf(OpenFromPrinter());
    WideDevMode wide{};
    ASSERT_EQ(ConvertDevModeAToW(&wide, &block), kOk);

    CPicSession& session = NewSession();
    EXPECT_EQ(session.OpenSession(nullptr, nullptr, platform::kNoPrinter), kBadArgument);
    EXPECT_EQ(session.OpenSession(&wide, &block, Printer()), kBadArgument);
    EXPECT_FALSE(session.IsOpen());

    ASSERT_EQ(session.OpenFromDevMode(nullptr, Printer()), kOk);
    const DriverDevMode before = BlockOf(session);
    block.dmCopies = 9;
    EXPECT_EQ(session.OpenFromDevMode(&block, Printer()), kNotAvailable);
    EXPECT_EQ(session.OpenFromDevMode(nullptr, Printer()), kNotAvailable);
    EXPECT_EQ(Bytes(BlockOf(session)), Bytes(before));
}

TEST_F(SessionTest, OnlyABlockOfTheDriversPrivateSizeIsTaken) {
    Start(SmallModel());
    const DriverDevMode good = BlockOf(OpenFromPrinter());
    for (const int extra : {0, 763, 765, 0xFFFF}) {
        DriverDevMode block = good;
        block.dmDriverExtra = static_cast<std::uint16_t>(extra);
        CPicSession& session = NewSession();
        EXPECT_EQ(session.OpenFromDevMode(&block, Printer()), kBadArgument) << extra;
        EXPECT_FALSE(session.IsOpen()) << extra;

        WideDevMode wide{};
        ASSERT_EQ(ConvertDevModeAToW(&wide, &good), kOk);
        wide.dmDriverExtra = static_cast<std::uint16_t>(extra);
        EXPECT_EQ(NewSession().OpenSession(&wide, nullptr, Printer()), kBadArgument) << extra;
    }

    // A stored block that says another size is not handed out either.
    DriverDevMode stored = good;
    stored.dmDriverExtra = 700;
    PutStoredDevMode(stored);
    EXPECT_EQ(NewSession().OpenFromDevMode(nullptr, Printer()), kBadArgument);
}

TEST_F(SessionTest, TheModelReadsThePrintersValuesUnderTheSpoolersName) {
    Start(SmallModel());
    DriverDevMode block = BlockOf(OpenFromPrinter());
    PutDriverDword("MESDLG_FLAG", 0x51);
    block.Private.MesDlgFlags = 0;

    // An empty name, as after the defaults, and another printer's name.
    for (const char* name : {"", "PRN2"}) {
        std::memset(block.dmDeviceName, 0, sizeof block.dmDeviceName);
        std::strcpy(block.dmDeviceName, name);
        CPicSession& session = NewSession();
        ASSERT_EQ(session.OpenFromDevMode(&block, Printer()), kOk) << name;
        EXPECT_EQ(BlockOf(session).Private.MesDlgFlags, 0x51u) << name;
    }

    // Without a printer the block names it.
    std::strcpy(block.dmDeviceName, kPrinter);
    CPicSession& named = NewSession();
    ASSERT_EQ(named.OpenFromDevMode(&block, platform::kNoPrinter), kOk);
    EXPECT_EQ(BlockOf(named).Private.MesDlgFlags, 0x51u);
}

TEST_F(SessionTest, WithoutConfigurationDataTheOpenFailsAfterOneAttempt) {
    DriverDevMode block{};
    block.dmSize = MVUICT_DEVMODE_PUBLIC_SIZE;
    block.dmDriverExtra = kPrivateSize;
    std::strcpy(block.Private.ModelName, kModel);
    EXPECT_EQ(NewSession().OpenFromDevMode(&block, Printer()), kQueryFailed);
    // The driver's message about the missing data comes once.
    EXPECT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(NewSession().OpenFromDevMode(nullptr, Printer()), kQueryFailed);
}

TEST_F(SessionTest, WhatAFailedOpenMadeStaysUntilTheSessionIsClosed) {
    Start(SmallModel());
    platform::sim::RemoveFile(kStringDllPath);
    CPicSession& session = NewSession();
    EXPECT_EQ(session.OpenFromDevMode(nullptr, Printer()), kNoStringDll);
    EXPECT_TRUE(session.IsOpen());
    EXPECT_EQ(session.OpenFromDevMode(nullptr, Printer()), kNotAvailable);
    EXPECT_EQ(session.CloseSession(), kOk);
    PutStrings({});
    EXPECT_EQ(session.OpenFromDevMode(nullptr, Printer()), kOk);
}

TEST_F(SessionTest, ADriverThatNamesNoStringDllCannotBeOpened) {
    Start(SmallModel());
    // Two more printers of the model: one whose driver names the fixture's files, and one
    // whose driver leaves the string DLL out.
    AddModelPrinter("PRN3");
    platform::sim::RegisterLookup("PRN4", kModel, PrinterLookup());
    platform::sim::AddPrinter("PRN4", kModel, "FILE:");
    const platform::UniquePrinter named(platform::OpenPrinter("PRN3"));
    const platform::UniquePrinter unnamed(platform::OpenPrinter("PRN4"));
    ASSERT_TRUE(named && unnamed);
    CPicSession& control = NewSession();
    EXPECT_EQ(control.OpenFromDevMode(nullptr, named.Get()), kOk);
    control.CloseSession();

    CPicSession& session = NewSession();
    EXPECT_EQ(session.OpenFromDevMode(nullptr, unnamed.Get()), kQueryFailed);
    std::string text = "old";
    EXPECT_EQ(session.GetPresetText(text, 0), kNoModel);
    EXPECT_EQ(text, "");
    EXPECT_EQ(session.CloseSession(), kOk);
}

TEST_F(SessionTest, APrinterTheSpoolerCannotDescribeGivesNoSession) {
    Start(SmallModel());
    const DriverDevMode block = BlockOf(OpenFromPrinter());
    platform::sim::FailCallsFrom(platform::sim::Service::kSpooler, 1,
                                 platform::kErrorInvalidHandle);
    EXPECT_EQ(NewSession().OpenFromDevMode(nullptr, Printer()), kQueryFailed);
    EXPECT_EQ(NewSession().OpenFromDevMode(&block, Printer()), kQueryFailed);
    platform::sim::ClearFailures();
}

}  // namespace
