// The common case of the rule operations and of the page metrics allocates nothing: neither
// from the heap nor global memory. Counted by replacing the heap's allocation function in this
// program only.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "model/settings/settings_model.h"
#include "mvuict/devmode.h"
#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> heapAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (counting.load()) ++heapAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace sim = platform::sim;

TEST(RuleAllocations, CommonRuleOperationsAllocateNothing) {
    sim::Reset();
    sample::InstallIntoSimulation();
    DriverDevMode block{};
    std::strncpy(block.dmDeviceName, "MV Desk 100 Office", sizeof block.dmDeviceName - 1);
    CSettingsModel model(&block, "MV Desk 100 Office", "MV Desk 100");
    ASSERT_EQ(model.IsConstructed(), 1);
    ASSERT_EQ(model.SetDefaultSettings("MV Desk 100"), 1);
    // Warm up: the configuration data, the user data and every lookup load once.
    model.ChangePaperIndex(1);
    model.ChangePaperIndex(0);
    model.ComputePageMetrics();
    const int paperIndex = model.GetPaperIndex();
    const int source = model.GetDefaultSource();

    // The counter counts.
    counting = true;
    delete new int(1);
    counting = false;
    ASSERT_EQ(heapAllocations.load(), 1);

    const auto memoryCalls = sim::CallCount(sim::Service::kMemory);
    heapAllocations = 0;
    counting = true;
    for (int round = 0; round < 3; ++round) {
        model.ComputePageMetrics();
        model.ChangePaperIndex(paperIndex == 0 ? 1 : 0);
        model.ChangePaperIndex(paperIndex);
        model.ChangeOrientation(2);
        model.ChangeOrientation(1);
        model.SetPaperSource(source, 0);
        model.OnSettingChanged(1, 0);
        model.OnSettingChanged(1, 1);
        model.ChangeDuplex(1);
    }
    counting = false;
    EXPECT_EQ(heapAllocations.load(), 0);
    EXPECT_EQ(sim::CallCount(sim::Service::kMemory), memoryCalls);
}

}  // namespace
