/*
 * Presets: named sets of settings from the driver's preset file or the caller's, applied
 * through an instance made by PICPreset_CreateInstance (see pic.h for the handle, the result
 * codes and PIC_DisposeInstance, which ends both kinds of instance).
 *
 * PICPreset_PrinterSpecifies attaches the instance and gives it an empty preset list.
 * PICPreset_SelectPreset tries every preset of the files on the instance, puts the instance
 * back as it was, and numbers the presets that apply and meet the query from 0, in the order
 * of their PresetID; the GetPresetOfIndex and SetPresetOfIndex forms take that number. The
 * PresetID forms find any preset that applies, with a selection or without one.
 * SetPresetOf... applies a preset for good: the instance keeps its settings.
 *
 * Each function but PICPreset_CreateInstance answers PIC_E_BAD_ARGUMENT without an instance
 * or with a null record or result pointer, PIC_E_NOT_SUPPORTED for an instance of
 * PIC_CreateInstance, and PIC_E_NOT_ATTACHED before PICPreset_PrinterSpecifies succeeded, also
 * when the interface version is bad; PICPreset_PrinterSpecifies answers PIC_E_VERSION for
 * that.
 */
#ifndef MVUICT_PICPRESET_H
#define MVUICT_PICPRESET_H

#include "pic.h"

/* The longest preset file name, terminator included. */
#define PIC_PRESET_FILE_CHARS 261

#define PIC_PRESET_ANY (-1)            /* a criterion that every preset meets */
#define PIC_PRESET_TYPE_BEST 10000     /* PresetType: only the one best preset */
#define PIC_PRESET_FIRST_USER_ID 10000 /* PresetIDs from here on are the caller's own */
#define PIC_PRESET_NAME_CHARS 256
#define PIC_PRESET_MESSAGE_CHARS 1024

#pragma pack(push, 1)

/* What PICPreset_SelectPreset looks for: 152 bytes. */
typedef struct PicPresetQueryRecord {
    int32_t Source;          /* +0: PIC_PRESET_ANY, 1 or 2 */
    int32_t SourceOption;    /* +4: PIC_PRESET_ANY, 1 or 2: the source variant applied */
    int32_t PaperID;         /* +8: PIC_PRESET_ANY, or a paper id */
    int32_t PresetType;      /* +12: PIC_PRESET_ANY, PIC_PRESET_TYPE_BEST, or a preset type */
    int32_t ColorSetting;    /* +16: PIC_PRESET_ANY, 1, 2 or 3 */
    int32_t UserPresetsOnly; /* +20: nonzero: only PresetIDs from PIC_PRESET_FIRST_USER_ID on;
                                needs a caller's file */
    uint8_t Reserved24[128]; /* +24: must be 0 */
} PicPresetQueryRecord;

/* One preset as the caller reads it: 1,304 bytes. */
typedef struct PicPresetInfo {
    int32_t PresetID;                       /* +0 */
    char Name[PIC_PRESET_NAME_CHARS];       /* +4 */
    char Message[PIC_PRESET_MESSAGE_CHARS]; /* +260: the warning text of its last application */
    uint8_t Reserved1284[20];               /* +1284: 0 */
} PicPresetInfo;

#pragma pack(pop)

MVUICT_EXTERN_C_BEGIN

int MVUICT_API PICPreset_CreateInstance(PicHandle* handle, int version);
/* printerName: a printer queue, or empty (or null) for the default printer. */
int MVUICT_API PICPreset_PrinterSpecifies(PicHandle* handle, PicSpecifiesRecord* out,
                                          const char* printerName);
int MVUICT_API PICPreset_PrinterSpecifiesW(PicHandle* handle, PicSpecifiesRecord* out,
                                           const uint16_t* printerName);
/* file: a caller's preset file of fewer than PIC_PRESET_FILE_CHARS characters, or empty (or
 * null) for the driver's alone. *count: how many presets were numbered. */
int MVUICT_API PICPreset_SelectPreset(PicHandle* handle, int* count, const char* file,
                                      const PicPresetQueryRecord* query);
int MVUICT_API PICPreset_SelectPresetW(PicHandle* handle, int* count, const uint16_t* file,
                                       const void* query);
int MVUICT_API PICPreset_GetPresetOfIndex(PicHandle* handle, PicPresetInfo* out, int position);
int MVUICT_API PICPreset_GetPresetOfIndexW(PicHandle* handle, void* out, int position);
/* orientation: PIC_ORIENTATION_ of the settings the preset gives. */
int MVUICT_API PICPreset_SetPresetOfIndex(PicHandle* handle, int position, int orientation);
int MVUICT_API PICPreset_GetPresetOfPresetID(PicHandle* handle, PicPresetInfo* out, int presetId);
int MVUICT_API PICPreset_GetPresetOfPresetIDW(PicHandle* handle, void* out, int presetId);
int MVUICT_API PICPreset_SetPresetOfPresetID(PicHandle* handle, int presetId, int orientation);

MVUICT_EXTERN_C_END

#endif
