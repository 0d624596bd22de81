/*
 * The instance interface: attach to a printer, read and write numbered data items with their
 * ranges and display strings, exchange the DEVMODE, fill printing information, open the
 * driver's property sheet.
 *
 * The caller owns a PicHandle; PIC_CreateInstance fills it and PIC_DisposeInstance empties it.
 * Every other function answers one of the PIC_ codes below, after these checks in this order:
 * an instance in the handle and every record, buffer and result pointer given (else
 * PIC_E_BAD_ARGUMENT; a null printer name stands for the default printer, and PIC_GetDevMode
 * takes a null buffer as the size query), the interface version given at creation (else
 * PIC_E_VERSION), and, except for PIC_PrinterSpecifies, an attached printer (else
 * PIC_E_NOT_ATTACHED). Every wide-character form answers PIC_E_NOT_SUPPORTED.
 *
 * The interface version is a multiple of 100: the PIC_FEATURE_ bits the caller wants, times
 * PIC_VERSION_UNIT. The bits 0x02000000, 0x10000000 and 0x20000000 of it are ignored.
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
#define PIC_KIND_INSTANCE 1 /* made by PIC_CreateInstance */
#define PIC_KIND_PRESET 2   /* made by PICPreset_CreateInstance; also takes PICPreset_ calls */

/* Interface versions: PIC_VERSION_UNIT times the feature bits. */
#define PIC_VERSION_UNIT 100
#define PIC_FEATURE_PLAIN 0x1          /* none of the features below, whatever their bits say */
#define PIC_FEATURE_EXTENDED_COLOR 0x2 /* item 12 in place of item 11 */
#define PIC_FEATURE_4_VALUE 0x4        /* the feature-4 value in the printing information */
#define PIC_FEATURE_EXTENSION 0x8      /* the extension callback */

/* Lengths of the texts the functions write, terminator included. */
#define PIC_MESSAGE_CHARS 1024 /* the warning text of PIC_GetData and PIC_SetData */
#define PIC_STRING_CHARS 256   /* the display name of PIC_GetString */

#pragma pack(push, 1)

/* The caller's handle record: 8 bytes in the 32-bit build. */
typedef struct PicHandle {
    int32_t Kind;   /* PIC_KIND_ */
    void* Instance; /* owned by the library; null when there is none */
} PicHandle;

/* What the extension callback hands out: 1,032 bytes in 32-bit callers. */
typedef struct PicExtensionPath {
    char* Path;              /* +0: full path of the driver's extension DLL, owned by the library */
    int32_t Present;         /* +4: 1 */
    uint8_t Reserved8[1024]; /* +8: 0 */
} PicExtensionPath;

/* The extension callback. The caller passes the record's Context, PIC_EXTENSION_INTERFACE and
 * PIC_EXTENSION_VERSION; on PIC_OK *result points to the path record, which stays valid until
 * the next call, the next attach or PIC_DisposeInstance. Other arguments answer
 * PIC_E_BAD_ARGUMENT and leave *result alone. */
typedef int(MVUICT_API* PicExtensionFunction)(PicExtensionPath** result, void* context,
                                              int interfaceId, int version);
#define PIC_EXTENSION_INTERFACE 1
#define PIC_EXTENSION_VERSION 1

/* 1,032 bytes in 32-bit callers, inside the instance. */
typedef struct PicCallbackRecord {
    void* Context;                 /* +0: the instance */
    PicExtensionFunction Function; /* +4 */
    uint8_t Reserved8[1024];       /* +8: 0 */
} PicCallbackRecord;

/* Filled by PIC_PrinterSpecifies: 140 bytes in 32-bit callers. Every field is 32 bits. */
typedef struct PicSpecifiesRecord {
    int32_t Fixed0;            /* +0: PIC_SPECIFIES_FIXED0 */
    int32_t HeaderByteCode;    /* +4: 1 or 2, from the model's configuration header */
    int32_t HeaderFlagCode;    /* +8: 2 with the configuration header's flag 0x1, else 1 */
    int32_t HasSourceFlag1024; /* +12: 1 when a paper source has flag 0x400, else 0 */
    int32_t RecordVersion;     /* +16: PIC_SPECIFIES_RECORD_VERSION */
    int32_t Fixed20;           /* +20: PIC_SPECIFIES_FIXED20 */
    int32_t Word244Code; /* +24: 1 or 2 for the DEVMODE's private word 244 of 4 or 5, else 0 */
    PicCallbackRecord* Callback; /* +28: with PIC_SPECIFIES_EXTENSION, else null */
    uint8_t Reserved32[84];      /* +32: 0 */
    int32_t Flags;               /* +116: PIC_SPECIFIES_ bits; 0 with PIC_FEATURE_PLAIN */
    uint8_t Reserved120[20];     /* +120: 0 */
} PicSpecifiesRecord;
#define PIC_SPECIFIES_FIXED0 3
#define PIC_SPECIFIES_RECORD_VERSION 2005
#define PIC_SPECIFIES_FIXED20 1
#define PIC_SPECIFIES_EXTENDED_COLOR 0x2 /* item 12 is used, item 11 is not */
#define PIC_SPECIFIES_4_VALUE 0x4        /* the printing information carries the feature-4 value */
#define PIC_SPECIFIES_EXTENSION 0x8      /* Callback is given */

/* Data item ids. PIC_ITEM_COLOR_ADJUST and PIC_ITEM_EXTENDED_COLOR_ADJUST exclude each other:
 * the one PIC_SPECIFIES_EXTENDED_COLOR does not choose stays zero and is never applied. */
#define PIC_ITEM_PAPER_SOURCE 1 /* a paper-source id of the driver */
#define PIC_ITEM_PAPER_SIZE 2   /* a paper id of the driver; never MVUICT_PAPER_SIZE_CUSTOM */
#define PIC_ITEM_CUSTOM_LENGTH                                                                \
    3                             /* 0.1 mm; 0 unless the paper size is custom and the source \
                                     has PIC_SOURCE_CAPABILITY14 */
#define PIC_ITEM_SOURCE_VARIANT 4 /* 1, or 2 on a source with capability bit 22 or 18 */
#define PIC_ITEM_OUTPUT_SWITCH 5  /* 1 or 2: the DEVMODE's second output switch off or on */
#define PIC_ITEM_COPIES 6         /* PIC_COPIES_MIN to PIC_COPIES_MAX */
#define PIC_ITEM_ORIENTATION 7    /* PIC_ORIENTATION_ */
#define PIC_ITEM_COLOR_MODE 8     /* PIC_COLOR_MODE_ */
#define PIC_ITEM_MEDIA_TYPE 9     /* a media-type id of the driver */
#define PIC_ITEM_QUALITY 10       /* the 1-based position in the quality list of the ranges */
#define PIC_ITEM_COLOR_ADJUST 11  /* 1 to 5 */
#define PIC_ITEM_EXTENDED_COLOR_ADJUST 12 /* 1 to 7 */
#define PIC_ITEM_ROLL_OPTION 13           /* 1 to 5 */
#define PIC_ITEM_MARGIN_KIND 14 /* the 1-based position in the margin-kind list of the ranges */
#define PIC_ITEM_BIDIRECTIONAL                                                                 \
    15                            /* 1 or 2: flag 0x4 of the DEVMODE's private flags 324 clear \
                                     or set; a preset's "Bidirectional" 1 asks for 2 */
#define PIC_ITEM_LAYOUT 16        /* PIC_LAYOUT_NORMAL, or 2 to 4 for posters */
#define PIC_ITEM_POSTER_OPTION 17 /* 1 to 3; the tile mask in SecondValue */
#define PIC_ITEM_COUNT 17

#define PIC_VALUE_NONE (-1) /* no value, or not known */
#define PIC_COPIES_MIN 1
#define PIC_COPIES_MAX 9999
#define PIC_ORIENTATION_PORTRAIT 1
#define PIC_ORIENTATION_LANDSCAPE 2
#define PIC_COLOR_MODE_COLOR 1
#define PIC_COLOR_MODE_MONOCHROME 2
#define PIC_COLOR_MODE_SECOND 4 /* the driver's second colour mode */
#define PIC_LAYOUT_NORMAL 1     /* 2, 3, 4: a poster of 2 x 2, 3 x 3, 4 x 4 pages */

/* PicDataItem.Status */
#define PIC_STATUS_UNCHANGED 0
#define PIC_STATUS_CHANGED 1 /* the library changed the value since it was last set */
#define PIC_STATUS_FAILED 2  /* the value could not be read or imposed again */

/* PicDataItem.Flags of the paper source: what its source offers. */
#define PIC_SOURCE_WITHOUT_CAPABILITY14 0x1
#define PIC_SOURCE_CAPABILITY14 0x2 /* the custom length counts on it */
#define PIC_SOURCE_CAPABILITY22 0x4
#define PIC_SOURCE_CAPABILITY18 0x8

/* One data item: 40 bytes. */
typedef struct PicDataItem {
    int32_t Value;        /* +0: PIC_VALUE_NONE when none or unknown */
    int32_t SetFlag;      /* +4: PIC_SetData applies the item when nonzero; PIC_GetData gives 0 */
    int32_t HoldFlag;     /* +8: nonzero: refreshes keep the value, and it is imposed again on
                             what the property sheet chose */
    int32_t Flags;        /* +12: the paper source's PIC_SOURCE_ bits; 0 for the other items */
    int32_t Status;       /* +16: PIC_STATUS_ */
    uint16_t SecondValue; /* +20: the poster option's tile mask; 0 for the other items */
    uint8_t Reserved22[18];
} PicDataItem;

/* The seventeen items, exchanged whole by PIC_GetData and PIC_SetData: 1,072 bytes. */
typedef struct PicDataRecord {
    PicDataItem PaperSource;         /* +0: PIC_ITEM_PAPER_SOURCE */
    PicDataItem SourceVariant;       /* +40: PIC_ITEM_SOURCE_VARIANT */
    PicDataItem OutputSwitch;        /* +80: PIC_ITEM_OUTPUT_SWITCH */
    PicDataItem PaperSize;           /* +120: PIC_ITEM_PAPER_SIZE */
    PicDataItem Copies;              /* +160: PIC_ITEM_COPIES */
    PicDataItem Orientation;         /* +200: PIC_ITEM_ORIENTATION */
    PicDataItem ColorMode;           /* +240: PIC_ITEM_COLOR_MODE */
    PicDataItem MediaType;           /* +280: PIC_ITEM_MEDIA_TYPE */
    PicDataItem Quality;             /* +320: PIC_ITEM_QUALITY */
    PicDataItem ColorAdjust;         /* +360: PIC_ITEM_COLOR_ADJUST */
    PicDataItem CustomLength;        /* +400: PIC_ITEM_CUSTOM_LENGTH */
    PicDataItem RollOption;          /* +440: PIC_ITEM_ROLL_OPTION */
    PicDataItem MarginKind;          /* +480: PIC_ITEM_MARGIN_KIND */
    PicDataItem Bidirectional;       /* +520: PIC_ITEM_BIDIRECTIONAL */
    PicDataItem Layout;              /* +560: PIC_ITEM_LAYOUT */
    PicDataItem PosterOption;        /* +600: PIC_ITEM_POSTER_OPTION */
    PicDataItem ExtendedColorAdjust; /* +640: PIC_ITEM_EXTENDED_COLOR_ADJUST */
    PicDataItem ColorAdjust3Offered; /* +680: read only; Value 1 when HeaderFlagCode is 2, the
                                        colour mode is colour and colour adjustment 3 is offered */
    uint8_t Reserved720[352];        /* +720: 0 */
} PicDataRecord;

/* The header of one choice list of the ranges: 28 bytes. */
typedef struct PicRangeHeader {
    int32_t Changed;  /* +0: 1 when the list or an entry's availability changed since the last
                         PIC_GetRange */
    int32_t Count;    /* +4: entries in use */
    int32_t TileMask; /* +8: the poster option's tile mask on offer; 0 in the other lists */
    uint8_t Reserved12[16];
} PicRangeHeader;

/* One choice: 28 bytes. */
typedef struct PicRangeEntry {
    int32_t Value;     /* +0: the item's value; the 1-based position in the quality and
                          margin-kind lists */
    int32_t Available; /* +4: 1 when offered under the current settings */
    uint8_t Reserved8[20];
} PicRangeEntry;

/* Capacities of the lists. */
#define PIC_RANGE_PAPER_SOURCES 60
#define PIC_RANGE_SOURCE_VARIANTS 2
#define PIC_RANGE_OUTPUT_SWITCHES 2
#define PIC_RANGE_PAPER_SIZES 200
#define PIC_RANGE_COLOR_MODES 3
#define PIC_RANGE_MEDIA_TYPES 30
#define PIC_RANGE_QUALITIES 10
#define PIC_RANGE_COLOR_ADJUSTS 5
#define PIC_RANGE_ROLL_OPTIONS 5
#define PIC_RANGE_MARGIN_KINDS 5
#define PIC_RANGE_LAYOUTS 6
#define PIC_RANGE_POSTER_OPTIONS 3
#define PIC_RANGE_EXTENDED_COLOR_ADJUSTS 16

/* Every value the driver can offer for the items with a list, each with its availability:
 * 10,336 bytes. Copies accept PIC_COPIES_MIN to PIC_COPIES_MAX; orientation and the
 * bidirectional switch accept 1, 2 and PIC_VALUE_NONE; the custom length lies within the
 * minimum and maximum below (both 0 unless the source has PIC_SOURCE_CAPABILITY14). */
typedef struct PicRangeRecord {
    PicRangeHeader PaperSourceList;                          /* +0 */
    PicRangeEntry PaperSources[PIC_RANGE_PAPER_SOURCES];     /* +28 */
    PicRangeHeader SourceVariantList;                        /* +1708 */
    PicRangeEntry SourceVariants[PIC_RANGE_SOURCE_VARIANTS]; /* +1736 */
    PicRangeHeader OutputSwitchList;                         /* +1792 */
    PicRangeEntry OutputSwitches[PIC_RANGE_OUTPUT_SWITCHES]; /* +1820 */
    PicRangeHeader PaperSizeList;                            /* +1876 */
    PicRangeEntry PaperSizes[PIC_RANGE_PAPER_SIZES];         /* +1904 */
    PicRangeHeader ColorModeList;                            /* +7504 */
    PicRangeEntry ColorModes[PIC_RANGE_COLOR_MODES];         /* +7532 */
    PicRangeHeader MediaTypeList;                            /* +7616 */
    PicRangeEntry MediaTypes[PIC_RANGE_MEDIA_TYPES];         /* +7644 */
    PicRangeHeader QualityList;                              /* +8484 */
    PicRangeEntry Qualities[PIC_RANGE_QUALITIES];            /* +8512 */
    PicRangeHeader ColorAdjustList;                          /* +8792 */
    PicRangeEntry ColorAdjusts[PIC_RANGE_COLOR_ADJUSTS];     /* +8820 */
    PicRangeHeader RollOptionList;                           /* +8960 */
    PicRangeEntry RollOptions[PIC_RANGE_ROLL_OPTIONS];       /* +8988 */
    PicRangeHeader MarginKindList;                           /* +9128 */
    PicRangeEntry MarginKinds[PIC_RANGE_MARGIN_KINDS];       /* +9156 */
    int32_t BaseQualityFirst;  /* +9296: 1 when one of the base qualities 1, 2, 3 is offered,
                                  else 0: the position of the first in the quality list */
    int32_t BaseQualityLast;   /* +9300: how many base qualities are offered: the position of
                                  the last */
    int32_t CustomLengthMin;   /* +9304: 0.1 mm */
    int32_t CustomLengthMax;   /* +9308: 0.1 mm */
    PicRangeHeader LayoutList; /* +9312 */
    PicRangeEntry Layouts[PIC_RANGE_LAYOUTS];                             /* +9340 */
    PicRangeHeader PosterOptionList;                                      /* +9508 */
    PicRangeEntry PosterOptions[PIC_RANGE_POSTER_OPTIONS];                /* +9536 */
    PicRangeHeader ExtendedColorAdjustList;                               /* +9620 */
    PicRangeEntry ExtendedColorAdjusts[PIC_RANGE_EXTENDED_COLOR_ADJUSTS]; /* +9648 */
    uint8_t Reserved10096[240];                                           /* +10096: 0 */
} PicRangeRecord;

/* PIC_GetString: which list an index names. */
#define PIC_STRING_PAPER_SOURCE 1 /* index: a paper-source id */
#define PIC_STRING_PAPER_SIZE 2   /* index: a paper id */
#define PIC_STRING_MEDIA_TYPE 3   /* index: a media-type id */
#define PIC_STRING_QUALITY 4      /* index: a position in the quality list */
#define PIC_STRING_CURRENT (-1)   /* index: the current choice */

/* PIC_PrintDialog's outcome. */
#define PIC_DIALOG_APPLIED 1
#define PIC_DIALOG_NOT_APPLIED 2 /* cancelled, or the sheet could not be shown */

/* Filled by PIC_GetPrintingInfo: 960 bytes. A pair's two components are exchanged from what
 * the DEVMODE holds in portrait, and as it holds them in landscape. Page sizes and offsets are
 * in dots at the resolution of the same kind. */
typedef struct PicPrintingInfo {
    int32_t Orientation;          /* +0: PIC_ORIENTATION_, or PIC_VALUE_NONE */
    int32_t LogicalPageSize[2];   /* +4 */
    int32_t PrintableSize[2];     /* +12 */
    int32_t LogicalResolution[2]; /* +20: dots per inch */
    int32_t DevicePageSize[2];    /* +28 */
    int32_t DeviceResolution[2];  /* +36: dots per inch */
    int16_t PageOriginSecond;     /* +44: the page origin's second component */
    int16_t PageOriginFirst;      /* +46: its first */
    int16_t RollLayoutOffset[2];  /* +48: with roll option 3 or 5, else 0 */
    int32_t ExtendedColorAdjust3; /* +52: 1 when the extended colour adjustment is 3 */
    int32_t SourceCapability14;   /* +56: 1 when the paper source has PIC_SOURCE_CAPABILITY14 */
    char ModelName[512];          /* +60 */
    char DriverId[256];           /* +572: "0x" and eight lowercase hexadecimal digits */
    int32_t MediaType;            /* +828: PIC_ITEM_MEDIA_TYPE's value */
    int32_t RollCutMargins[2];    /* +832: in logical dots, for special media on a source with
                                     flag 0x400; else 0 */
    int32_t Feature4Value;        /* +840: 1 to 5 with PIC_SPECIFIES_4_VALUE, else 0 */
    int32_t ExtendedColorAdjust7; /* +844: 1 when the extended colour adjustment is 7 */
    uint8_t Reserved848[112];     /* +848: 0 */
} PicPrintingInfo;

#pragma pack(pop)

MVUICT_EXTERN_C_BEGIN

int MVUICT_API PIC_CreateInstance(PicHandle* handle, int version);
void MVUICT_API PIC_DisposeInstance(PicHandle* handle);
/* printerName: a printer queue, or empty (or null) for the default printer. */
int MVUICT_API PIC_PrinterSpecifies(PicHandle* handle, PicSpecifiesRecord* out,
                                    const char* printerName);
int MVUICT_API PIC_PrinterSpecifiesW(PicHandle* handle, PicSpecifiesRecord* out,
                                     const uint16_t* printerName);
/* Runs the settings through the driver's rules again. */
int MVUICT_API PIC_SetToDriver(PicHandle* handle);
/* *size: the DEVMODE's size in bytes (an output only); devMode, when given, receives that many
 * bytes. */
int MVUICT_API PIC_GetDevMode(PicHandle* handle, void* devMode, int* size);
int MVUICT_API PIC_GetDevModeW(PicHandle* handle, void* devMode, int* size);
/* devMode: a DEVMODE of the same printer, driver version and private size. */
int MVUICT_API PIC_SetDevMode(PicHandle* handle, const void* devMode);
int MVUICT_API PIC_SetDevModeW(PicHandle* handle, const void* devMode);
int MVUICT_API PIC_GetPrintingInfo(PicHandle* handle, PicPrintingInfo* out);
int MVUICT_API PIC_GetPrintingInfoW(PicHandle* handle, void* out);
/* *result: PIC_DIALOG_ */
int MVUICT_API PIC_PrintDialog(PicHandle* handle, int* result);
/* message: PIC_MESSAGE_CHARS characters; the warning text, written on success. A refused
 * request leaves every setting as it was. */
int MVUICT_API PIC_SetData(PicHandle* handle, char* message, const PicDataRecord* data);
int MVUICT_API PIC_SetDataW(PicHandle* handle, uint16_t* message, const void* data);
int MVUICT_API PIC_GetData(PicHandle* handle, char* message, PicDataRecord* data);
int MVUICT_API PIC_GetDataW(PicHandle* handle, uint16_t* message, void* data);
int MVUICT_API PIC_GetRange(PicHandle* handle, PicRangeRecord* out);
int MVUICT_API PIC_GetRangeW(PicHandle* handle, void* out);
/* text: PIC_STRING_CHARS characters. item: PIC_STRING_; index: see there. */
int MVUICT_API PIC_GetString(PicHandle* handle, char* text, int item, int index);
int MVUICT_API PIC_GetStringW(PicHandle* handle, uint16_t* text, int item, int index);

MVUICT_EXTERN_C_END

#endif
