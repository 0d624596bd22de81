/*
 * Checks that a trace line reaches the debugger as three separate strings, with unpadded date and
 * time fields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/core/internal_error.h"
#include "foundation/simulated_machine.h"

namespace {

using TraceLineTest = SimulatedMachine;

TEST_F(TraceLineTest, WritesTheLocalTimeTheTextAndALineEnd) {
    platform::LocalTime time{};
    time.year = 2024;
    time.month = 3;
    time.day = 5;
    time.hour = 7;
    time.minute = 9;
    // Set to a non-zero value although the expected text has no seconds.
    time.second = 30;
    platform::sim::SetLocalTime(time);
    TraceLine("ready");
    EXPECT_THAT(platform::sim::DebugOutputLines(),
                testing::ElementsAre("(2024/3/5 7:9) ", "ready", "\n"));
}

}  // namespace
