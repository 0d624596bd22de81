// What a machine needs before the exports can read a sample model.
#pragma once

#include <cstddef>

// On the simulated machine: a fresh machine with the sample driver installed. Under Wine:
// nothing, the sample is installed into the Windows installation before the tests run.
void PrepareSampleDriver();

// Writes a file where the library's own file calls find it under path: into the simulated file
// tree, or through the runtime into the Windows installation. False when it cannot be written.
bool PutTestFile(const char* path, const void* bytes, std::size_t size);
void RemoveTestFile(const char* path);
