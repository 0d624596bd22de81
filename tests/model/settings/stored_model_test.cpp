// A settings model made from the printer's stored settings owns its block: a failed allocation
// leaves it unconstructed with nothing held, and deleting it frees the block.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "model/settings/settings_model.h"
#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"

namespace {

namespace sim = platform::sim;
constexpr char kPrinter[] = "MV Desk 100 Office";
constexpr char kModel[] = "MV Desk 100";

TEST(StoredSettingsModel, OwnsItsBlockAndFreesIt) {
    sim::Reset();
    sample::InstallIntoSimulation();
    {
        auto model = std::make_unique<CSettingsModel>(kPrinter, kModel);
        ASSERT_EQ(model->IsConstructed(), 1);
        // Without a stored "Default DevMode" the block holds the model's defaults.
        EXPECT_EQ(model->GetSize(), 148);
        EXPECT_EQ(model->GetDriverExtra(), 764);
    }
    EXPECT_THAT(sim::OpenHandles(), testing::IsEmpty());
}

TEST(StoredSettingsModel, NoMemoryForTheBlockLeavesItUnconstructed) {
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(call);
        sim::Reset();
        sample::InstallIntoSimulation();
        sim::FailCall(sim::Service::kMemory, call, platform::kErrorNotEnoughMemory);
        {
            CSettingsModel model(kPrinter, kModel);
            EXPECT_EQ(model.IsConstructed(), 0);
        }
        EXPECT_THAT(sim::OpenHandles(), testing::IsEmpty());
    }
}

TEST(StoredSettingsModel, ANullNameLeavesItUnconstructed) {
    sim::Reset();
    EXPECT_EQ(CSettingsModel(nullptr, kModel).IsConstructed(), 0);
    EXPECT_EQ(CSettingsModel(kPrinter, nullptr).IsConstructed(), 0);
    EXPECT_THAT(sim::OpenHandles(), testing::IsEmpty());
}

}  // namespace
