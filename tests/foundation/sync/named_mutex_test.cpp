#include "foundation/sync/named_mutex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "foundation/simulated_machine.h"

namespace {

using testing::ElementsAre;
using NamedMutexTest = SimulatedMachine;

TEST_F(NamedMutexTest, NamesTakeThePrefixAndLoseTheirBackslashes) {
    CNamedMutex mutex;
    EXPECT_EQ(mutex.Wait(0), -1);
    EXPECT_FALSE(mutex.Release());
    EXPECT_EQ(mutex.Acquire("\\\\server\\printer", platform::kWaitForever),
              static_cast<int>(platform::kWaitAcquired));
    EXPECT_THAT(platform::sim::OpenHandles(), ElementsAre("mutex MVUICORE_,,server,printer"));
    EXPECT_TRUE(mutex.Release());

    EXPECT_EQ(mutex.AcquireForPrinter("\\\\server\\p", "_STATUS", 0),
              static_cast<int>(platform::kWaitAcquired));
    EXPECT_THAT(platform::sim::OpenHandles(), ElementsAre("mutex MVUICORE_,,server,p_STATUS"));
    EXPECT_TRUE(mutex.Release());
    mutex.Close();
    EXPECT_EQ(mutex.Wait(0), -1);
}

TEST_F(NamedMutexTest, LongNamesAreCut) {
    CNamedMutex mutex;
    ASSERT_TRUE(mutex.Create(std::string(300, 'n').c_str()));
    EXPECT_THAT(platform::sim::OpenHandles(),
                ElementsAre("mutex MVUICORE_" + std::string(259 - 9, 'n')));
    mutex.Close();
}

}  // namespace
