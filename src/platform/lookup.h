// The maker's lookup library, which maps a printer and its model to the base names of the
// driver's files. The library is found by the system's search order; its handle of 0 always
// means "not open".
#pragma once

#include <cstdint>

namespace platform::lookup {

using Handle = std::uint32_t;

// 0 when opened, with a non-zero handle in handleOut; non-zero on failure, handleOut 0.
int Open(Handle* handleOut, const char* printer, const char* model);

// The base name (no directory, no extension) of a name index, owned by the library and valid
// while the handle is open; null when the index has no name.
const char* Name(Handle handle, int index);

// A block of count NUL-terminated texts one after the other; null when the list is absent.
const char* List(Handle handle, int index, int* countOut);

void Close(Handle handle);

#pragma pack(push, 1)
// The value descriptor of Values: count 16-bit values at the address.
struct ValueDescriptor {
    std::uint8_t count;
    const std::uint16_t* values;
};
#pragma pack(pop)
static_assert(sizeof(void*) != 4 || sizeof(ValueDescriptor) == 5);

// Null when the library has no values for the handle.
const ValueDescriptor* Values(Handle handle);

}  // namespace platform::lookup
