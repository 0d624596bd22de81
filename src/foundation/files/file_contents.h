// A file's bytes read into an owned heap block in one step.
#pragma once

#include <cstdint>

#include "foundation/core/heap_buffer.h"

class CFileContents : public CHeapBuffer {
  public:
    // Reads size bytes of the file at path, or the whole file when size is 0, and holds them
    // until destroyed. On success dataOut receives the block and bytesReadOut the count read
    // (either may be null). Raises MvUtilException: 5 when the file cannot be opened, 6 when
    // its size or its bytes cannot be read, 2 for a negative size, 3 for a file too large to
    // read in one call; std::bad_alloc without memory. The file is closed before the
    // constructor returns or raises.
    CFileContents(const char* path, void** dataOut, std::int32_t* bytesReadOut, std::int32_t size);
    CFileContents(const char16_t* path, void** dataOut, std::int32_t* bytesReadOut,
                  std::int32_t size);
};
