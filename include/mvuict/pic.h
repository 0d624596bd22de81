/*
 * The instance interface: attach to a printer, read and write numbered data items with their
 * ranges and display strings, exchange the DEVMODE, fill printing information, open the
 * driver's property sheet.
 *
 * The caller owns a PicHandle; PIC_CreateInstance fills it and PIC_DisposeInstance empties it.
 * Every function answers one of the PIC_ codes below. Every wide-character form answers
 * PIC_E_NOT_SUPPORTED.
 */
#ifndef MVUICT_PIC_H
#define MVUICT_PIC_H

#include "mvuict.h"

/* Results of the PIC_ and PICPreset_ families. */
#define PIC_OK 0
#define PIC_E_FILE_OPEN 1 /* a file that could not be opened */
#define PIC_E_TEXT 2      /* a semantic error in a text */
#define PIC_E_FILE_IO 3   /* a file operation that failed */
#define PIC_E_NO_MEMORY 4
#define PIC_E_BAD_ARGUMENT 5 /* no instance, a bad argument, or a value not accepted */
#define PIC_E_BAD_DATA 6     /* malformed data, or a result that does not fit */
#define PIC_E_BUFFER_TOO_SMALL 7
#define PIC_E_NOT_ATTACHED 8 /* no printer, settings session or preset list */
#define PIC_E_UTILITY 9
#define PIC_E_SYSTEM 10 /* a driver, spooler or system call failed */
#define PIC_E_NOT_SUPPORTED 11
#define PIC_E_PRESET_NOT_FOUND 12
#define PIC_E_EXTENSION_PATH 13
#define PIC_E_VERSION 14 /* bad interface version */
#define PIC_E_LIST_TOO_LONG 15
#define PIC_E_PRESET_FILE 90 /* a malformed preset definition entry */
#define PIC_E_UNEXPECTED 100

/* Instance kinds of a PicHandle. */
#define PIC_KIND_NONE 0
#define PIC_KIND_INSTANCE 1
#define PIC_KIND_PRESET 2

#pragma pack(push, 1)
/* The caller's handle record: 8 bytes in the 32-bit build. */
typedef struct PicHandle {
    int32_t Kind;   /* PIC_KIND_ */
    void* Instance; /* owned by the library; null when there is none */
} PicHandle;
#pragma pack(pop)

/* Records exchanged with the instance; their layouts come with their functions. */
typedef struct PicSpecifiesRecord PicSpecifiesRecord;
typedef struct PicDataRecord PicDataRecord;
typedef struct PicRangeRecord PicRangeRecord;
typedef struct PicPrintingInfo PicPrintingInfo;

MVUICT_EXTERN_C_BEGIN

int MVUICT_API PIC_CreateInstance(PicHandle* handle, int version);
void MVUICT_API PIC_DisposeInstance(PicHandle* handle);
int MVUICT_API PIC_PrinterSpecifies(PicHandle* handle, PicSpecifiesRecord* out,
                                    const char* printerName);
int MVUICT_API PIC_PrinterSpecifiesW(PicHandle* handle, PicSpecifiesRecord* out,
                                     const uint16_t* printerName);
int MVUICT_API PIC_SetToDriver(PicHandle* handle);
int MVUICT_API PIC_GetDevMode(PicHandle* handle, void* devMode, int* size);
int MVUICT_API PIC_GetDevModeW(PicHandle* handle, void* devMode, int* size);
int MVUICT_API PIC_SetDevMode(PicHandle* handle, const void* devMode);
int MVUICT_API PIC_SetDevModeW(PicHandle* handle, const void* devMode);
int MVUICT_API PIC_GetPrintingInfo(PicHandle* handle, PicPrintingInfo* out);
int MVUICT_API PIC_GetPrintingInfoW(PicHandle* handle, void* out);
int MVUICT_API PIC_PrintDialog(PicHandle* handle, int* result);
int MVUICT_API PIC_SetData(PicHandle* handle, char* message, const PicDataRecord* data);
int MVUICT_API PIC_SetDataW(PicHandle* handle, uint16_t* message, const void* data);
int MVUICT_API PIC_GetData(PicHandle* handle, char* message, PicDataRecord* data);
int MVUICT_API PIC_GetDataW(PicHandle* handle, uint16_t* message, void* data);
int MVUICT_API PIC_GetRange(PicHandle* handle, PicRangeRecord* out);
int MVUICT_API PIC_GetRangeW(PicHandle* handle, void* out);
int MVUICT_API PIC_GetString(PicHandle* handle, char* text, int item, int index);
int MVUICT_API PIC_GetStringW(PicHandle* handle, uint16_t* text, int item, int index);

MVUICT_EXTERN_C_END

#endif
