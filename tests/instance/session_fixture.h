// Settings sessions on the test printer of InstanceModelTest, and the printer's stored values
// they read.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "instance/session/session.h"
#include "instance_fixture.h"
#include "mvuict/devmode.h"
#include "platform/spooler.h"

class SessionTest : public InstanceModelTest {
  protected:
    static constexpr char kPrinterKey[] =
        "System\\CurrentControlSet\\control\\Print\\Printers\\PRN1";

    void TearDown() override {
        sessions_.clear();
        printer_.Reset();
        InstanceModelTest::TearDown();
    }

    // Another model's configuration data in place of the one the cache holds.
    void Restart(const sample::CfgModel& model) {
        platform::sim::RemoveRegistryKey(platform::RegRoot::kLocalMachine, kCacheKey);
        Start(model);
    }

    // The test printer, opened once for the test.
    platform::PrinterHandle Printer() {
        if (!printer_) printer_.Reset(platform::OpenPrinter(kPrinter));
        EXPECT_TRUE(printer_);
        return printer_.Get();
    }

    // A closed session, kept until the end of the test.
    CPicSession& NewSession() { return *sessions_.emplace_back(std::make_unique<CPicSession>()); }
    // A session opened from the printer's own settings; expects success.
    CPicSession& OpenFromPrinter() {
        CPicSession& session = NewSession();
        EXPECT_EQ(session.OpenFromDevMode(nullptr, Printer()), sessionstatus::kOk);
        return session;
    }
    // A session opened over a copy of block; expects success.
    CPicSession& OpenOver(const DriverDevMode& block) {
        CPicSession& session = NewSession();
        EXPECT_EQ(session.OpenFromDevMode(&block, Printer()), sessionstatus::kOk);
        return session;
    }

    // The session's block; zeros when it cannot be had.
    static DriverDevMode BlockOf(CPicSession& session) {
        DriverDevMode block{};
        int size = 0;
        EXPECT_EQ(session.GetSessionDevMode(&block, &size), sessionstatus::kOk);
        EXPECT_EQ(size, MVUICT_DEVMODE_SIZE);
        return block;
    }
    static std::vector<std::uint8_t> Bytes(const DriverDevMode& block) {
        std::vector<std::uint8_t> bytes(sizeof block);
        std::memcpy(bytes.data(), &block, sizeof block);
        return bytes;
    }

    // A printer value of the driver's data key (e.g. "MESDLG_FLAG"), as the driver stores it.
    static void PutDriverDword(const char* name, std::uint32_t value) {
        const std::uint8_t bytes[4] = {
            static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
        platform::sim::SetRegistryValue(platform::RegRoot::kLocalMachine, kDriverDataKey, name,
                                        platform::RegType::kBinary, bytes);
    }
    // The printer's stored "Default DevMode".
    static void PutStoredDevMode(const DriverDevMode& block) {
        platform::sim::SetRegistryValue(platform::RegRoot::kLocalMachine, kPrinterKey,
                                        "Default DevMode", platform::RegType::kBinary,
                                        Bytes(block));
    }

  private:
    platform::UniquePrinter printer_;
    std::vector<std::unique_ptr<CPicSession>> sessions_;
};
