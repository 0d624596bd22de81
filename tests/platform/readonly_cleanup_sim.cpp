/*
 * Hands the clearing to the simulated machine and returns its result.
 */
#include "readonly_cleanup.h"

#include "platform/simulated/simulation.h"

bool ClearReadOnlyForCleanup(const char* path) { return platform::sim::SetReadOnly(path, false); }
