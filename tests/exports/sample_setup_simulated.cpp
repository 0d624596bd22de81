/*
 * Backs the setup calls with the simulation: files go into its tree, and preparing means a reset
 * first, since that would wipe an earlier install.
 */
#include <cstdint>
#include <span>

#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"
#include "sample_setup.h"

void PrepareSampleDriver() {
    platform::sim::Reset();
    sample::InstallIntoSimulation();
}

bool PutTestFile(const char* path, const void* bytes, std::size_t size) {
    platform::sim::PutFile(path, std::span(static_cast<const std::uint8_t*>(bytes), size));
    return true;
}

void RemoveTestFile(const char* path) { platform::sim::RemoveFile(path); }
