// With bit 0 of "MVDRV_DEBUG" clear, a failed check does not break, also after the value is
// set later: the switch is read once per process.

#include <gtest/gtest.h>

#include "foundation/core/internal_error.h"
#include "foundation/text/safe_string.h"
#include "platform/simulated/simulation.h"

namespace {

constexpr char kKey[] = "SOFTWARE\\MIRVO\\PRINTER";

TEST(DebugSwitchOff, FailedChecksDoNotBreak) {
    platform::sim::Reset();
    // Other bits set, bit 0 clear.
    platform::sim::SetRegistryDword(platform::RegRoot::kLocalMachine, kKey, "MVDRV_DEBUG", 2);
    char small[4];
    EXPECT_EQ(SafeCopy(small, sizeof small, "abcd"), 0);
    EXPECT_STREQ(small, "abc");
    ReportInternalError();
    EXPECT_EQ(platform::sim::DebugBreaks(), 0);

    platform::sim::SetRegistryDword(platform::RegRoot::kLocalMachine, kKey, "MVDRV_DEBUG", 1);
    const auto callsBefore = platform::sim::CallCount(platform::sim::Service::kRegistry);
    ReportInternalError();
    EXPECT_EQ(platform::sim::DebugBreaks(), 0);
    EXPECT_EQ(platform::sim::CallCount(platform::sim::Service::kRegistry), callsBefore);
}

}  // namespace
