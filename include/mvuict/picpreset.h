/*
 * Presets: named sets of settings from the driver's preset file or the caller's, applied
 * through an instance made by PICPreset_CreateInstance (see pic.h for the handle, the result
 * codes and PIC_DisposeInstance, which ends both kinds of instance).
 */
#ifndef MVUICT_PICPRESET_H
#define MVUICT_PICPRESET_H

#include "pic.h"

typedef struct PicPresetQueryRecord PicPresetQueryRecord;
typedef struct PicPresetInfo PicPresetInfo;

MVUICT_EXTERN_C_BEGIN

int MVUICT_API PICPreset_CreateInstance(PicHandle* handle, int version);
int MVUICT_API PICPreset_PrinterSpecifies(PicHandle* handle, PicSpecifiesRecord* out,
                                          const char* printerName);
int MVUICT_API PICPreset_PrinterSpecifiesW(PicHandle* handle, PicSpecifiesRecord* out,
                                           const uint16_t* printerName);
/* file: a caller's preset file of up to 260 characters, or empty for the driver's. */
int MVUICT_API PICPreset_SelectPreset(PicHandle* handle, int* count, const char* file,
                                      const PicPresetQueryRecord* query);
int MVUICT_API PICPreset_SelectPresetW(PicHandle* handle, int* count, const uint16_t* file,
                                       const void* query);
int MVUICT_API PICPreset_GetPresetOfIndex(PicHandle* handle, PicPresetInfo* out, int position);
int MVUICT_API PICPreset_GetPresetOfIndexW(PicHandle* handle, void* out, int position);
int MVUICT_API PICPreset_SetPresetOfIndex(PicHandle* handle, int position, int value);
int MVUICT_API PICPreset_GetPresetOfPresetID(PicHandle* handle, PicPresetInfo* out, int presetId);
int MVUICT_API PICPreset_GetPresetOfPresetIDW(PicHandle* handle, void* out, int presetId);
int MVUICT_API PICPreset_SetPresetOfPresetID(PicHandle* handle, int presetId, int value);

MVUICT_EXTERN_C_END

#endif
