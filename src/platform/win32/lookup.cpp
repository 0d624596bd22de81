// The lookup library through its ordinal imports (see mvhlplib.def). This object is the only
// user of the imports, so a program that never calls platform::lookup does not import the
// library at all.
#include "platform/win32/system.h"

#include "platform/lookup.h"

extern "C" {
__declspec(dllimport) int __stdcall MvhlpOpen(std::uint32_t* handleOut, const char* printer,
                                              const char* model);
__declspec(dllimport) const char* __stdcall MvhlpName(std::uint32_t handle, int index);
__declspec(dllimport) const
    char* __stdcall MvhlpList(std::uint32_t handle, int list, int* countOut);
__declspec(dllimport) int __stdcall MvhlpClose(std::uint32_t handle);
__declspec(dllimport) const void* __stdcall MvhlpValues(std::uint32_t handle);
}

namespace platform::lookup {

int Open(Handle* handleOut, const char* printer, const char* model) {
    *handleOut = 0;
    int result = MvhlpOpen(handleOut, printer, model);
    // A handle of 0 means "not open" to every caller, whatever the library answered.
    if (result != 0) *handleOut = 0;
    return result;
}

const char* Name(Handle handle, int index) { return MvhlpName(handle, index); }

const char* List(Handle handle, int index, int* countOut) {
    return MvhlpList(handle, index, countOut);
}

void Close(Handle handle) { MvhlpClose(handle); }

const ValueDescriptor* Values(Handle handle) {
    return static_cast<const ValueDescriptor*>(MvhlpValues(handle));
}

}  // namespace platform::lookup
