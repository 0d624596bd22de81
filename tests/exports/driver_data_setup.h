// What a machine needs before the driver-data exports can read a sample model.
#pragma once

// On the simulated machine: a fresh machine with the sample driver installed. Under Wine:
// nothing, the sample is installed into the Windows installation before the tests run.
void PrepareSampleDriver();
