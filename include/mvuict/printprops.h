/*
 * Print properties: read access to the settings of one stored print job.
 *
 * CreatePrintProperties opens a print-properties file and returns a handle (a movable
 * global-memory block) that every other function of the family takes; ReleasePrintProperties
 * ends its life. Failures are reported by the result alone: NULL from the two constructors,
 * -1 from the functions that answer a size, 0 from the others.
 *
 * Get_ReplayOption and Set_ReplayOption answer the size in bytes of the answer or input of the
 * type and kind, also when the buffer is null or too small, so that a caller can ask first and
 * allocate then; the answer is written only when the buffer is given and the size suffices,
 * and an input is read only when its size holds what the type reads.
 * Page placements of a poster answer a negative size: its absolute value is the size needed.
 */
#ifndef MVUICT_PRINTPROPS_H
#define MVUICT_PRINTPROPS_H

#include "jobstruct.h"
#include "mvuict.h"

#pragma pack(push, 1)

/* The first 12 bytes of a print-properties file. Only the 912 bytes of the driver DEVMODE at
 * DevModeOffset are read besides. */
typedef struct PrintPropertiesFileHeader {
    uint16_t Magic;         /* MVPP_FILE_MAGIC */
    uint16_t DevModeOffset; /* from the start of the file */
    uint16_t Version;       /* MVPP_FILE_VERSION */
    uint8_t Reserved[6];
} PrintPropertiesFileHeader;
#define MVPP_FILE_MAGIC 0x4D56
#define MVPP_FILE_VERSION 0x0300

/* The locked record behind a handle (1,742 bytes in 32-bit callers), as DoAutoRotate receives
 * it. Owned by the library: callers read it only during DoAutoRotate. */
typedef struct PrintPropertiesRecord {
    uint8_t DevMode[912];         /* the job's driver DEVMODE (devmode.h) */
    uint32_t LookupHandle;        /* +912 */
    void* Model;                  /* +916: the library's settings model over DevMode */
    int32_t AutoRotated;          /* +920: 1 when the automatic rotation turned the page */
    int32_t RotationSelection;    /* +924 */
    int32_t StatusFlags;          /* +928: MVPP_STATUS_ bits of the last status check */
    int32_t JobFlags;             /* +932 */
    int32_t Option8Value;         /* +936 */
    int32_t SavedOutputPaperSize; /* +940: before the automatic rotation */
    int32_t SavedPaperSize;       /* +944: dmPaperSize before the automatic rotation */
    char JobName[260];            /* +948 */
    char Text1[260];              /* +1208: at most 61 bytes */
    char Text2[260];              /* +1468: at most 125 bytes */
    int32_t ModeControlFlag;      /* +1728 */
    int32_t Option11Value;        /* +1732 */
    int16_t SavedColor;           /* +1736: dmColor */
    int32_t BidiLoaded;           /* +1738: 1 once the printer's status was loaded */
} PrintPropertiesRecord;

/* Status-check flags (Get_ReplayOption type 27). */
#define MVPP_STATUS_TRAY_CHECK 0x1 /* the job asks for the tray check (0x2 to 0x8) */
#define MVPP_STATUS_SOURCE 0x2     /* the source does not fit the reported paper path */
#define MVPP_STATUS_PAPER_SIZE 0x4 /* the paper in the tray differs */
#define MVPP_STATUS_MEDIA 0x8      /* the media in the tray differs */
#define MVPP_STATUS_MKIWT 0x10     /* the "MKIWT" rule */
#define MVPP_STATUS_INKS 0x20      /* the printer's inks differ from those stored */
#define MVPP_STATUS_PATH_31 0x40
#define MVPP_STATUS_MODE_CONTROL 0x80
#define MVPP_STATUS_TYPE18 0x100
#define MVPP_STATUS_PAPER_ATTRIBUTE 0x200
#define MVPP_STATUS_PLATEN 0x400 /* added by the query, never stored */
#define MVPP_STATUS_PATH_32 0x800
#define MVPP_STATUS_TYPE1C 0x1000
#define MVPP_STATUS_PAPER_ATTRIBUTE_OK 0x2000
#define MVPP_STATUS_WARNING_ZERO 0x8000
#define MVPP_STATUS_PATH_RULE1 0x10000
#define MVPP_STATUS_PATH_RULE2 0x20000

/* Get_ReplayOption type 13: 24 bytes, or 36 with kind 2. */
typedef struct ReplayColorAdjustmentRecord {
    int32_t PrivateWord244;   /* the DEVMODE's PrivateWord244 */
    int32_t Values[5];        /* the adjustment values; the last is 0 */
    int32_t Kind2Marker;      /* +24, kind 2 only: 1 */
    int32_t AdjustedByDriver; /* +28, kind 2 only: 1 when the driver adjusts the colours
                                 without colour management */
    int32_t Reserved;         /* +32, kind 2 only: 0 */
} ReplayColorAdjustmentRecord;
#define MVPP_COLOR_ADJUSTMENT_SIZE 24       /* kind 1 */
#define MVPP_COLOR_ADJUSTMENT_KIND2_SIZE 36 /* kind 2 */

/* Get_ReplayOption type 15 and Set_ReplayOption type 4: 814 bytes. */
typedef struct ReplayWatermarkRecord {
    int32_t Enabled;
    uint8_t Watermark[810]; /* the first 810 bytes of the watermark store's record; its first
                               uint16_t is the record's number in the store */
} ReplayWatermarkRecord;

/* Set_ReplayOption type 9: 104 bytes; only the two text pointers are read. */
typedef struct ReplayTextRecord {
    uint8_t Reserved0[12];
    const char* Text1; /* +12: at most 61 bytes are kept */
    const char* Text2; /* +16: at most 125 bytes are kept */
    uint8_t Reserved20[84];
} ReplayTextRecord;

/* Get_ReplayOption type 33: 24 bytes. */
typedef struct ReplayGetPrmFile {
    int32_t Filled;      /* 1 when filled */
    int32_t MediaType;   /* dmMediaType */
    int32_t InkSetWord0; /* first word of the selected ink set */
    char* PrmPath;       /* +12: the caller's buffer of at least 260 bytes, or null */
    int32_t ColorClass;  /* +16: kind 2 only */
    int32_t Reserved;    /* not written */
} ReplayGetPrmFile;

/* A mark line of a poster tile: {code, left, top, right, bottom}. */
typedef struct PlacementMarkLine {
    int32_t Code; /* 6 top or bottom edge, 7 left or right edge; + 8 at the far end */
    int32_t Left;
    int32_t Top;
    int32_t Right;
    int32_t Bottom;
} PlacementMarkLine;

/* Get_ReplayOption type 4: one per page of the sheet, in device dots; the origin may be
 * negative. Kind 2 answers PagePlacementMarksRecord instead, every other kind this record. */
typedef struct PagePlacementRecord {
    int32_t Printed; /* 0 for a poster tile that is skipped */
    int32_t OriginX; /* of the page image on the sheet */
    int32_t OriginY;
    int32_t PrintRect[4]; /* left, top, right, bottom */
    int32_t SecondRect[4];
    int32_t EdgeFlags[4];
    int32_t WatermarkRect[4];
    int32_t PageWidth; /* of the page image */
    int32_t PageLength;
} PagePlacementRecord;
#define MVPP_PLACEMENT_SIZE 84

/* Get_ReplayOption type 4, kind 2: the placement and the eight mark lines of a poster tile,
 * all 0 for the other layouts. */
typedef struct PagePlacementMarksRecord {
    PagePlacementRecord Page;
    PlacementMarkLine Marks[8];
} PagePlacementMarksRecord;
#define MVPP_PLACEMENT_MARKS_SIZE 244

/* Get_ReplayOption type 2: 32, 60 or 64 bytes for kinds 1, 2 and 3. */
typedef struct ReplayPageGeometryRecord {
    int32_t ResolutionX;
    int32_t ResolutionY;
    int32_t PrintableWidth;
    int32_t PrintableLength;
    int32_t Margins[4]; /* left, top, right, bottom of the sheet */
    int32_t RollWidth;  /* kinds 2 and 3 */
    int32_t RollLength;
    int32_t LayoutMarginEdges[4];
    int32_t RollMode;
    int32_t SourceFlag10000; /* kind 3 */
} ReplayPageGeometryRecord;

#pragma pack(pop)

/* Job-structure modes of CreateStruct, GetStruct and DestroyStruct. */
#define MVPP_STRUCT_COMMAND 0 /* the print command values */
#define MVPP_STRUCT_LAYOUT 1  /* the page layout in device dots */

MVUICT_EXTERN_C_BEGIN

MVUICT_HGLOBAL MVUICT_API CreatePrintProperties(const char* path);
MVUICT_HGLOBAL MVUICT_API CopyPrintProperties(MVUICT_HGLOBAL handle);
int MVUICT_API ReleasePrintProperties(MVUICT_HGLOBAL handle);
int MVUICT_API IsSameProperty(MVUICT_HGLOBAL a, MVUICT_HGLOBAL b, int kind);
int MVUICT_API Get_DevModeProperty(MVUICT_HGLOBAL handle, void* devModeOut);
int MVUICT_API Get_ReplayOption(MVUICT_HGLOBAL handle, int type, int kind, void* out, int size);
int MVUICT_API Set_ReplayOption(MVUICT_HGLOBAL handle, int type, int kind, const void* in,
                                int size);
int MVUICT_API Get_PaperString(MVUICT_HGLOBAL handle, int type, char* out, int reserved);
int MVUICT_CDECL DoAutoRotate(PrintPropertiesRecord* record);
void* MVUICT_API CreateStruct(MVUICT_HGLOBAL handle, int mode);
int MVUICT_API GetStruct(MVUICT_HGLOBAL handle, int mode, void* structure);
int MVUICT_API DestroyStruct(MVUICT_HGLOBAL handle, int mode, void* structure);

MVUICT_EXTERN_C_END

#endif
