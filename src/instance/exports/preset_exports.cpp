// The PICPreset_ exports: the checks of the entry points around the preset list.
#include <cstring>

#include "instance/exports/entry_frames.h"
#include "instance/presets/preset_list.h"
#include "mvuict/picpreset.h"

namespace {

using pic::WithPresetInstance;

// The caller's file name up to its terminator (null: none) into out; false when it does not
// fit: a name cut short would name another file.
bool CopyPresetFileName(const char* file, char (&out)[PIC_PRESET_FILE_CHARS]) {
    if (!file) {
        out[0] = '\0';
        return true;
    }
    const std::size_t length = strnlen(file, sizeof out);
    if (length == sizeof out) return false;
    std::memcpy(out, file, length + 1);
    return true;
}

}  // namespace

extern "C" {

int MVUICT_API PICPreset_CreateInstance(PicHandle* handle, int version) {
    return pic::CreateInstance(handle, version, PIC_KIND_PRESET);
}

int MVUICT_API PICPreset_PrinterSpecifies(PicHandle* handle, PicSpecifiesRecord* out,
                                          const char* printerName) {
    return WithPresetInstance(handle, [&](CPic& instance) {
        if (!out) return PIC_E_BAD_ARGUMENT;
        return instance.PresetPrinterSpecifies(out, printerName);
    });
}

int MVUICT_API PICPreset_PrinterSpecifiesW(PicHandle* handle, PicSpecifiesRecord*,
                                           const uint16_t*) {
    return WithPresetInstance(handle,
                              [](CPic& instance) { return instance.PrinterSpecifiesWide(); });
}

int MVUICT_API PICPreset_SelectPreset(PicHandle* handle, int* count, const char* file,
                                      const PicPresetQueryRecord* query) {
    return WithPresetInstance(handle, [&](CPic& instance) {
        if (!count || !query) return PIC_E_BAD_ARGUMENT;
        return instance.RunPresetOperation([&](CPicPresetList& list) {
            char name[PIC_PRESET_FILE_CHARS];
            if (!CopyPresetFileName(file, name)) return PIC_E_BAD_ARGUMENT;
            return list.SelectPresets(count, name, query, presetmode::kSelection);
        });
    });
}

int MVUICT_API PICPreset_SelectPresetW(PicHandle* handle, int*, const uint16_t*, const void*) {
    return WithPresetInstance(handle, [](CPic&) { return PIC_E_NOT_SUPPORTED; });
}

int MVUICT_API PICPreset_GetPresetOfIndex(PicHandle* handle, PicPresetInfo* out, int position) {
    return WithPresetInstance(handle, [&](CPic& instance) {
        if (!out) return PIC_E_BAD_ARGUMENT;
        return instance.RunPresetOperation(
            [&](CPicPresetList& list) { return list.GetPresetOfIndex(out, position); });
    });
}

int MVUICT_API PICPreset_GetPresetOfIndexW(PicHandle* handle, void*, int) {
    return WithPresetInstance(handle, [](CPic&) { return PIC_E_NOT_SUPPORTED; });
}

int MVUICT_API PICPreset_SetPresetOfIndex(PicHandle* handle, int position, int orientation) {
    return WithPresetInstance(handle, [&](CPic& instance) {
        return instance.RunPresetOperation(
            [&](CPicPresetList& list) { return list.SetPresetOfIndex(position, orientation); });
    });
}

int MVUICT_API PICPreset_GetPresetOfPresetID(PicHandle* handle, PicPresetInfo* out, int presetId) {
    return WithPresetInstance(handle, [&](CPic& instance) {
        if (!out) return PIC_E_BAD_ARGUMENT;
        return instance.RunPresetOperation(
            [&](CPicPresetList& list) { return list.GetPresetOfPresetID(out, presetId); });
    });
}

int MVUICT_API PICPreset_GetPresetOfPresetIDW(PicHandle* handle, void*, int) {
    return WithPresetInstance(handle, [](CPic&) { return PIC_E_NOT_SUPPORTED; });
}

int MVUICT_API PICPreset_SetPresetOfPresetID(PicHandle* handle, int presetId, int orientation) {
    return WithPresetInstance(handle, [&](CPic& instance) {
        return instance.RunPresetOperation(
            [&](CPicPresetList& list) { return list.SetPresetOfPresetID(presetId, orientation); });
    });
}

}  // extern "C"
