/*
 * Writes the files to disk through the C runtime; a failed close also counts as a failed write.
 */
#include <cstdio>

#include "sample_setup.h"

void PrepareSampleDriver() {}

bool PutTestFile(const char* path, const void* bytes, std::size_t size) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

void RemoveTestFile(const char* path) { std::remove(path); }
