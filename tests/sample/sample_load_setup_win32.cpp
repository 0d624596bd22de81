/*
 * Both hooks do nothing; the tests use the existing Windows installation.
 */
#include "sample_load_setup.h"

void PrepareSampleMachine() {}
void CheckSampleMachine() {}
