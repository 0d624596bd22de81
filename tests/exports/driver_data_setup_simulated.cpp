/*
 * Resets the simulated machine, then installs the sample driver into it.
 */
#include "driver_data_setup.h"
#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"

void PrepareSampleDriver() {
    platform::sim::Reset();
    sample::InstallIntoSimulation();
}
