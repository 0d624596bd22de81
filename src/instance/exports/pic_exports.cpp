// The PIC_ exports: the checks of the entry points around the instance's operations.
#include <new>
#include <string>

#include "instance/exports/entry_frames.h"
#include "mvuict/pic.h"

namespace pic {

// Runs outside GuardPicExport, so it has to catch everything itself to keep exceptions from the C
// caller. The old contents of the handle are not read: an uninitialized handle will do, but an
// instance still in it must be disposed of first, or its pointer is lost.
int CreateInstance(PicHandle* handle, int version, int kind) {
    if (!handle) return PIC_E_BAD_ARGUMENT;
    // Cleared before the construction, so that both failures below leave PIC_KIND_NONE and a null
    // instance.
    ClearHandle(handle);
    try {
        // If the constructor throws, the language frees the memory and the assignment does not
        // take place.
        handle->Instance = new CPic(version);
    } catch (const std::bad_alloc&) {
        return PIC_E_NO_MEMORY;
    } catch (...) {
        return PIC_E_UNEXPECTED;
    }
    // Set last, so that the kind is given only to a handle that holds an instance.
    // WithPresetInstance reads it later.
    handle->Kind = kind;
    return PIC_OK;
}

}  // namespace pic

namespace {

using pic::WithInstance;
using Needs = CPic::Needs;

// A caller's printer name; null stands for the default printer, as the empty name does.
std::string PrinterName(const char* name) { return name ? std::string(name) : std::string(); }

}  // namespace

extern "C" {

// This kind is the one that WithPresetInstance refuses, so the handle serves the PIC_ functions
// but not the PICPreset_ ones framed by it.
int MVUICT_API PIC_CreateInstance(PicHandle* handle, int version) {
    return pic::CreateInstance(handle, version, PIC_KIND_INSTANCE);
}

// Takes handles of either kind, as both hold a CPic made with new. Clearing the handle afterwards
// makes a second call delete a null pointer, which does nothing. Copies of the handle are not
// cleared and must not be used again.
void MVUICT_API PIC_DisposeInstance(PicHandle* handle) {
    if (!handle) return;
    // The destructor lets nothing escape.
    delete pic::InstanceOf(handle);
    pic::ClearHandle(handle);
}

int MVUICT_API PIC_PrinterSpecifies(PicHandle* handle, PicSpecifiesRecord* out,
                                    const char* printerName) {
    return WithInstance(handle, [&](CPic& instance) {
        // The order of checks is the same in the functions below: first the instance, then the
        // pointers, and only then RunOperation. A null pointer is thus answered without starting
        // an operation.
        if (!out) return PIC_E_BAD_ARGUMENT;
        return instance.RunOperation(Needs::kVersion, [&] {
            // The string is built inside the frames because its allocation may throw.
            return instance.PrinterSpecifies(out, PrinterName(printerName));
        });
    });
}

// Unlike the other wide forms here, this one asks the instance for its answer. The record and the
// name are ignored, so null ones change nothing.
int MVUICT_API PIC_PrinterSpecifiesW(PicHandle* handle, PicSpecifiesRecord*, const uint16_t*) {
    return WithInstance(handle, [](CPic& instance) { return instance.PrinterSpecifiesWide(); });
}

// Asks for Needs::kSession, as do the operations below; PIC_PrinterSpecifies asks for
// Needs::kVersion.
int MVUICT_API PIC_SetToDriver(PicHandle* handle) {
    return WithInstance(handle, [&](CPic& instance) {
        return instance.RunOperation(Needs::kSession, [&] { return instance.SetToDriver(1); });
    });
}

int MVUICT_API PIC_GetDevMode(PicHandle* handle, void* devMode, int* size) {
    return WithInstance(handle, [&](CPic& instance) {
        if (!size) return PIC_E_BAD_ARGUMENT;  // a null devMode is the size query
        return instance.RunOperation(Needs::kSession,
                                     [&] { return instance.GetDevMode(devMode, size); });
    });
}

// The frame still comes first: without an instance the answer is PIC_E_BAD_ARGUMENT, otherwise
// PIC_E_NOT_SUPPORTED. The buffer and the size stay untouched.
int MVUICT_API PIC_GetDevModeW(PicHandle* handle, void*, int*) {
    return WithInstance(handle, [](CPic&) { return PIC_E_NOT_SUPPORTED; });
}

int MVUICT_API PIC_SetDevMode(PicHandle* handle, const void* devMode) {
    return WithInstance(handle, [&](CPic& instance) {
        if (!devMode) return PIC_E_BAD_ARGUMENT;
        return instance.RunOperation(Needs::kSession, [&] {
            // From here on the caller's untyped block is read as a DriverDevMode, so it must
            // really hold one; the check above covers null alone.
            return instance.SetDevMode(static_cast<const DriverDevMode*>(devMode), 1, 1);
        });
    });
}

int MVUICT_API PIC_SetDevModeW(PicHandle* handle, const void*) {
    return WithInstance(handle, [](CPic&) { return PIC_E_NOT_SUPPORTED; });
}

int MVUICT_API PIC_GetPrintingInfo(PicHandle* handle, PicPrintingInfo* out) {
    return WithInstance(handle, [&](CPic& instance) {
        if (!out) return PIC_E_BAD_ARGUMENT;
        return instance.RunOperation(Needs::kSession,
                                     [&] { return instance.GetPrintingInfo(out); });
    });
}

int MVUICT_API PIC_GetPrintingInfoW(PicHandle* handle, void*) {
    return WithInstance(handle, [](CPic&) { return PIC_E_NOT_SUPPORTED; });
}

int MVUICT_API PIC_PrintDialog(PicHandle* handle, int* result) {
    return WithInstance(handle, [&](CPic& instance) {
        if (!result) return PIC_E_BAD_ARGUMENT;
        return instance.RunOperation(Needs::kSession, [&] { return instance.PrintDialog(result); });
    });
}

int MVUICT_API PIC_SetData(PicHandle* handle, char* message, const PicDataRecord* data) {
    return WithInstance(handle, [&](CPic& instance) {
        if (!message || !data) return PIC_E_BAD_ARGUMENT;
        return instance.RunOperation(Needs::kSession,
                                     [&] { return instance.SetData(message, data); });
    });
}

int MVUICT_API PIC_SetDataW(PicHandle* handle, uint16_t*, const void*) {
    return WithInstance(handle, [](CPic&) { return PIC_E_NOT_SUPPORTED; });
}

int MVUICT_API PIC_GetData(PicHandle* handle, char* message, PicDataRecord* data) {
    return WithInstance(handle, [&](CPic& instance) {
        // Both pointers are required, even if the caller wants just one of the two results.
        if (!message || !data) return PIC_E_BAD_ARGUMENT;
        return instance.RunOperation(Needs::kSession,
                                     [&] { return instance.GetData(message, data); });
    });
}

int MVUICT_API PIC_GetDataW(PicHandle* handle, uint16_t*, void*) {
    return WithInstance(handle, [](CPic&) { return PIC_E_NOT_SUPPORTED; });
}

int MVUICT_API PIC_GetRange(PicHandle* handle, PicRangeRecord* out) {
    return WithInstance(handle, [&](CPic& instance) {
        if (!out) return PIC_E_BAD_ARGUMENT;
        return instance.RunOperation(Needs::kSession, [&] { return instance.GetRange(out); });
    });
}

int MVUICT_API PIC_GetRangeW(PicHandle* handle, void*) {
    return WithInstance(handle, [](CPic&) { return PIC_E_NOT_SUPPORTED; });
}

int MVUICT_API PIC_GetString(PicHandle* handle, char* text, int item, int index) {
    return WithInstance(handle, [&](CPic& instance) {
        if (!text) return PIC_E_BAD_ARGUMENT;
        // The item and the index pass through as they are; which values count is up to GetString.
        return instance.RunOperation(Needs::kSession,
                                     [&] { return instance.GetString(text, item, index); });
    });
}

// Leaves the text unwritten, so a caller has to look at the answer before reading it.
int MVUICT_API PIC_GetStringW(PicHandle* handle, uint16_t*, int, int) {
    return WithInstance(handle, [](CPic&) { return PIC_E_NOT_SUPPORTED; });
}

}  // extern "C"
