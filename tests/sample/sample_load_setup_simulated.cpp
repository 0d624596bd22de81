/*
 * Resets the simulation and installs the sample before a load test, then reports handles left open
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"
#include "sample_load_setup.h"

void PrepareSampleMachine() {
    platform::sim::Reset();
    sample::InstallIntoSimulation();
}

void CheckSampleMachine() { EXPECT_THAT(platform::sim::OpenHandles(), testing::IsEmpty()); }
