// A stored print job over a model built for the case: the configuration image goes onto the
// simulated machine, a DEVMODE starts from the model's defaults, the test arranges it, and the
// job is written into a print-properties file and opened.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "foundation/config/cfg_dat_fixture.h"
#include "model/settings/settings_model.h"
#include "mvuict/devmode.h"
#include "mvuict/printprops.h"
#include "platform/memory.h"
#include "platform/simulated/simulation.h"
#include "sample/builder/cfg_builder.h"

class PrintPropertiesTest : public CfgDatTest {
  protected:
    static constexpr char kJobPath[] = "C:\\JOBS\\JOB1.MVP";

    void TearDown() override {
        if (handle_) ReleasePrintProperties(handle_);
        handle_ = nullptr;
        CfgDatTest::TearDown();
    }

    // The model's default DEVMODE, changed by arrange through a settings model over it.
    DriverDevMode DefaultJob(const std::function<void(CSettingsModel&)>& arrange = {}) {
        DriverDevMode devMode{};
        std::memcpy(devMode.dmDeviceName, kPrinter, sizeof kPrinter);
        CSettingsModel model(&devMode, kPrinter, kModel);
        EXPECT_EQ(model.SetDefaultSettings(kModel), 1);
        if (arrange) arrange(model);
        return devMode;
    }

    // A print-properties file holding devMode at offset devModeOffset.
    static void PutJobFile(const DriverDevMode& devMode, std::uint16_t devModeOffset = 12,
                           const char* path = kJobPath) {
        std::vector<std::uint8_t> bytes(devModeOffset + sizeof devMode, 0);
        const PrintPropertiesFileHeader header{
            MVPP_FILE_MAGIC, devModeOffset, MVPP_FILE_VERSION, {}};
        std::memcpy(bytes.data(), &header, sizeof header);
        std::memcpy(bytes.data() + devModeOffset, &devMode, sizeof devMode);
        platform::sim::PutFile(path, std::span<const std::uint8_t>(bytes));
    }

    // Installs the model and opens a job of its defaults as arranged; the handle is released at
    // the end of the test.
    MVUICT_HGLOBAL StartJob(const sample::CfgModel& model,
                            const std::function<void(CSettingsModel&)>& arrange = {}) {
        PutCfgFile(0, sample::BuildCfgImage(model));
        PutJobFile(DefaultJob(arrange));
        handle_ = CreatePrintProperties(kJobPath);
        EXPECT_NE(handle_, nullptr);
        return handle_;
    }

    MVUICT_HGLOBAL Handle() const { return handle_; }

    // Runs f on the locked record of the handle.
    void WithRecord(const std::function<void(PrintPropertiesRecord&)>& f) {
        auto* record = static_cast<PrintPropertiesRecord*>(platform::LockBlock(handle_));
        ASSERT_NE(record, nullptr);
        f(*record);
        platform::UnlockBlock(handle_);
    }

  private:
    MVUICT_HGLOBAL handle_ = nullptr;
};
