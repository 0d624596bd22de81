// With bit 0 of "MVDRV_DEBUG" set, every failed internal check breaks into the debugger. The
// switch is read once: removing the value later changes nothing in this process.

#include <gtest/gtest.h>

#include "foundation/core/internal_error.h"
#include "foundation/text/safe_string.h"
#include "platform/simulated/simulation.h"

namespace {

TEST(DebugSwitchOn, EveryFailedCheckBreaks) {
    platform::sim::Reset();
    platform::sim::SetRegistryDword(platform::RegRoot::kLocalMachine, "SOFTWARE\\MIRVO\\PRINTER",
                                    "MVDRV_DEBUG", 1);
    char small[4];
    EXPECT_EQ(SafeCopy(small, sizeof small, "abc"), 1);
    EXPECT_EQ(platform::sim::DebugBreaks(), 0);

    EXPECT_EQ(SafeCopy(small, sizeof small, "abcd"), 0);
    EXPECT_EQ(SafeAppend(small, sizeof small, "x"), 0);
    EXPECT_EQ(SafeLength(small, 3), 0u);
    EXPECT_EQ(platform::sim::DebugBreaks(), 3);

    platform::sim::Reset();  // the value is gone now
    ReportInternalError();
    EXPECT_EQ(platform::sim::DebugBreaks(), 1);
}

}  // namespace
