// File and memory helpers shared by the user-data stores.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/config/global_block.h"
#include "foundation/files/file_handle.h"

namespace userdata {

enum class FileState {
    kPresent,     // opens for reading
    kMissing,     // the system says the file or its directory is not there
    kUnreadable,  // there, or not known to be missing, but it does not open (locked, denied)
};
// Opens the file for reading (sharing reading and writing) and closes it again.
FileState ProbeFile(const char* path);

// Opens the file for reading, sharing reading and writing. Also the state of a failure.
int OpenForReading(CFileHandle& file, FileState* stateOut);
// Creates the file when it is missing, then opens it for reading and writing.
int OpenForWriting(CFileHandle& file);

// Reads up to count bytes; a shorter file leaves the rest of the buffer as it was. False only
// when the read itself fails.
bool ReadUpTo(CFileHandle& file, void* buffer, std::uint32_t count);
// True when all count bytes were written.
bool WriteAll(CFileHandle& file, const void* buffer, std::uint32_t count);

// count records of recordSize bytes as one byte count that a single read or write can move;
// false when the product passes 0x7FFFFFFF.
bool TableBytes(std::uint64_t count, std::size_t recordSize, std::uint32_t* bytesOut);

// A copy of one array and its used count, taken before a change that ends in a save and put
// back when the save fails, so that memory never holds what the file does not.
class CArraySnapshot {
  public:
    // False, with nothing taken, when there is no memory for the copy.
    bool Take(const CGlobalBlock& array, std::uint16_t count);
    void Restore(CGlobalBlock& array, std::uint16_t* count) const;

  private:
    CGlobalBlock copy_;
    std::uint16_t count_ = 0;
};

}  // namespace userdata
