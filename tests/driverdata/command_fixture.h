// A driver record over a model built for the case: the configuration image goes onto the
// simulated machine, the record's DEVMODE starts from the model's defaults, and the commands
// run through the MVDD_ exports.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/config/cfg_dat_fixture.h"
#include "model/settings/settings_model.h"
#include "mvuict/devmode.h"
#include "mvuict/mvdd.h"
#include "sample/builder/cfg_builder.h"

class DriverCommandTest : public CfgDatTest {
  protected:
    void TearDown() override {
        view_.reset();
        if (open_) MVDD_Close(record());
        CfgDatTest::TearDown();
    }

    // Installs the model and fills the record's DEVMODE with its defaults. With stateful, the
    // record is opened (MVDD_Open) and closed at the end of the test.
    void Start(const sample::CfgModel& model, bool stateful = false) {
        PutCfgFile(0, sample::BuildCfgImage(model));
        bytes_.assign(MVDD_MIN_STATEFUL_SIZE + MVDD_DEVMODE_SIZE, 0);
        record()->HeaderSize = stateful ? MVDD_MIN_STATEFUL_SIZE : 1000;
        std::memcpy(record()->ModelName, kModel, sizeof kModel);
        std::memcpy(devMode()->dmDeviceName, kPrinter, sizeof kPrinter);
        ASSERT_EQ(MVDD_GetOrgDevMode(record(), devMode()), 1);
        if (stateful) {
            ASSERT_EQ(MVDD_Open(record()), MVDD_OK);
            open_ = true;
        }
    }

    DriverDataContext* record() { return reinterpret_cast<DriverDataContext*>(bytes_.data()); }
    DriverDevMode* devMode() {
        return reinterpret_cast<DriverDevMode*>(bytes_.data() + record()->HeaderSize);
    }
    DriverPrivateData& priv() { return devMode()->Private; }

    // A settings model over the record's DEVMODE, for reading or arranging settings with the
    // model's own rules; made anew on each call, so it sees what the commands wrote.
    CSettingsModel& view() {
        view_ = std::make_unique<CSettingsModel>(devMode(), kPrinter, kModel);
        return *view_;
    }

    int Set(int id, void* data) { return MVDD_SetData(record(), id, data); }
    int SetValue(int id, int value) { return MVDD_SetData(record(), id, MVDD_VALUE(value)); }
    int Get(int id, void* data) { return MVDD_GetData(record(), id, data); }
    int Range(int id, void* data) { return MVDD_GetRange(record(), id, data); }

    template <typename Record>
    static Record WithHeader() {
        Record r{};
        r.Header.Version = 1;
        r.Header.Size = static_cast<std::int32_t>(sizeof(Record));
        return r;
    }

  private:
    std::vector<unsigned char> bytes_;
    std::unique_ptr<CSettingsModel> view_;
    bool open_ = false;
};
