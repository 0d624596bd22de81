/*
 * Satisfies the shared declaration with a body that does nothing.
 */
#include "driver_data_setup.h"

void PrepareSampleDriver() {}
