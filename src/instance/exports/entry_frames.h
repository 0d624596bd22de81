// The frames of the PIC_ and PICPreset_ entry points around the instance in a caller's handle.
#pragma once

#include "instance/object/pic.h"
#include "instance/pic_codes.h"
#include "mvuict/pic.h"

namespace pic {

// The instance in a handle; null for a null handle or one without an instance.
inline CPic* InstanceOf(const PicHandle* handle) {
    return handle ? static_cast<CPic*>(handle->Instance) : nullptr;
}

inline void ClearHandle(PicHandle* handle) {
    handle->Kind = PIC_KIND_NONE;
    handle->Instance = nullptr;
}

// Every entry point but create and dispose: PIC_E_BAD_ARGUMENT without an instance (whatever
// the kind says) or for anything that escapes; else body(instance)'s answer.
template <typename Body>
int WithInstance(const PicHandle* handle, Body&& body) noexcept {
    CPic* instance = InstanceOf(handle);
    if (!instance) return PIC_E_BAD_ARGUMENT;
    return GuardPicExport([&] { return body(*instance); });
}

// The PICPreset_ entry points but create: also PIC_E_NOT_SUPPORTED for an instance that
// PIC_CreateInstance made. Only that kind is refused: both kinds hold the same object.
template <typename Body>
int WithPresetInstance(const PicHandle* handle, Body&& body) noexcept {
    return WithInstance(handle, [&](CPic& instance) {
        if (handle->Kind == PIC_KIND_INSTANCE) return PIC_E_NOT_SUPPORTED;
        return body(instance);
    });
}

// Creates an instance of kind into the handle. PIC_E_BAD_ARGUMENT for a null handle,
// PIC_E_NO_MEMORY (and the handle cleared) without memory.
int CreateInstance(PicHandle* handle, int version, int kind);

}  // namespace pic
