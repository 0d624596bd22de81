// The instance and preset families, until instances are part of the library: creating one
// leaves the handle empty, and every function answers PIC_E_NOT_SUPPORTED.

#include "mvuict/pic.h"
#include "mvuict/picpreset.h"

namespace {

int NotSupported(PicHandle* handle) {
    if (handle) {
        handle->Kind = PIC_KIND_NONE;
        handle->Instance = nullptr;
    }
    return PIC_E_NOT_SUPPORTED;
}

}  // namespace

extern "C" {

int MVUICT_API PIC_CreateInstance(PicHandle* handle, int) { return NotSupported(handle); }
void MVUICT_API PIC_DisposeInstance(PicHandle* handle) { NotSupported(handle); }
int MVUICT_API PIC_PrinterSpecifies(PicHandle*, PicSpecifiesRecord*, const char*) {
    return PIC_E_NOT_SUPPORTED;
}
int MVUICT_API PIC_PrinterSpecifiesW(PicHandle*, PicSpecifiesRecord*, const uint16_t*) {
    return PIC_E_NOT_SUPPORTED;
}
int MVUICT_API PIC_SetToDriver(PicHandle*) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PIC_GetDevMode(PicHandle*, void*, int*) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PIC_GetDevModeW(PicHandle*, void*, int*) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PIC_SetDevMode(PicHandle*, const void*) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PIC_SetDevModeW(PicHandle*, const void*) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PIC_GetPrintingInfo(PicHandle*, PicPrintingInfo*) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PIC_GetPrintingInfoW(PicHandle*, void*) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PIC_PrintDialog(PicHandle*, int*) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PIC_SetData(PicHandle*, char*, const PicDataRecord*) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PIC_SetDataW(PicHandle*, uint16_t*, const void*) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PIC_GetData(PicHandle*, char*, PicDataRecord*) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PIC_GetDataW(PicHandle*, uint16_t*, void*) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PIC_GetRange(PicHandle*, PicRangeRecord*) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PIC_GetRangeW(PicHandle*, void*) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PIC_GetString(PicHandle*, char*, int, int) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PIC_GetStringW(PicHandle*, uint16_t*, int, int) { return PIC_E_NOT_SUPPORTED; }

int MVUICT_API PICPreset_CreateInstance(PicHandle* handle, int) { return NotSupported(handle); }
int MVUICT_API PICPreset_PrinterSpecifies(PicHandle*, PicSpecifiesRecord*, const char*) {
    return PIC_E_NOT_SUPPORTED;
}
int MVUICT_API PICPreset_PrinterSpecifiesW(PicHandle*, PicSpecifiesRecord*, const uint16_t*) {
    return PIC_E_NOT_SUPPORTED;
}
int MVUICT_API PICPreset_SelectPreset(PicHandle*, int*, const char*, const PicPresetQueryRecord*) {
    return PIC_E_NOT_SUPPORTED;
}
int MVUICT_API PICPreset_SelectPresetW(PicHandle*, int*, const uint16_t*, const void*) {
    return PIC_E_NOT_SUPPORTED;
}
int MVUICT_API PICPreset_GetPresetOfIndex(PicHandle*, PicPresetInfo*, int) {
    return PIC_E_NOT_SUPPORTED;
}
int MVUICT_API PICPreset_GetPresetOfIndexW(PicHandle*, void*, int) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PICPreset_SetPresetOfIndex(PicHandle*, int, int) { return PIC_E_NOT_SUPPORTED; }
int MVUICT_API PICPreset_GetPresetOfPresetID(PicHandle*, PicPresetInfo*, int) {
    return PIC_E_NOT_SUPPORTED;
}
int MVUICT_API PICPreset_GetPresetOfPresetIDW(PicHandle*, void*, int) {
    return PIC_E_NOT_SUPPORTED;
}
int MVUICT_API PICPreset_SetPresetOfPresetID(PicHandle*, int, int) { return PIC_E_NOT_SUPPORTED; }

}  // extern "C"
