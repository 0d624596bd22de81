// What still orders threads while the machine's lock is hidden from the race checker: a named
// mutex orders its owners, as the system's does, so that state a program guards with one is
// not taken for a race.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/mutex.h"
#include "platform/simulated/simulation.h"

namespace {

namespace sim = platform::sim;

TEST(HiddenMachineLock, NamedMutexStillOrdersItsOwners) {
    constexpr int kThreads = 4;
    constexpr int kTurns = 200;
    constexpr char kName[] = "MVUICT_THREADS_TURNS";
    sim::Reset();
    sim::HideMachineLock(true);
    // Held throughout, so that every thread opens the same mutex: one that nobody holds any
    // longer is gone, and a new one of the name orders nothing.
    platform::UniqueMutex keeper(platform::CreateNamedMutex(kName));
    ASSERT_TRUE(keeper.IsValid());
    int turns = 0;  // guarded by the named mutex alone
    std::vector<std::thread> threads;
    for (int n = 0; n < kThreads; ++n) {
        threads.emplace_back([&turns, kName] {
            platform::UniqueMutex mutex(platform::CreateNamedMutex(kName));
            EXPECT_TRUE(mutex.IsValid());
            for (int i = 0; i < kTurns; ++i) {
                if (platform::WaitForMutex(mutex.Get(), platform::kWaitForever) !=
                    platform::kWaitAcquired) {
                    ADD_FAILURE() << "wait failed";
                    return;
                }
                ++turns;
                EXPECT_TRUE(platform::ReleaseMutex(mutex.Get()));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    sim::HideMachineLock(false);
    EXPECT_EQ(turns, kThreads * kTurns);
    keeper.Reset();
    EXPECT_TRUE(sim::OpenHandles().empty());
}

}  // namespace
