// What a machine needs before the sample's data can be loaded, and the check after a test.
#pragma once

// On the simulated machine: a fresh machine with the sample installed. Under Wine: nothing,
// the sample is installed into the Windows installation before the tests run.
void PrepareSampleMachine();
// On the simulated machine: no handle left open.
void CheckSampleMachine();
