// A fresh simulated machine for each test, and no handle left open at its end.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/simulated/simulation.h"

class SimulatedMachine : public testing::Test {
  protected:
    void SetUp() override { platform::sim::Reset(); }
    void TearDown() override { EXPECT_THAT(platform::sim::OpenHandles(), testing::IsEmpty()); }
};
