/*
 * Job structures: one print job described to the driver's printing side.
 *
 * The driver-data command MVDD_ID_JOB_STRUCT and the print-properties functions CreateStruct,
 * GetStruct and DestroyStruct build, fill and release them. Every structure and every block it
 * points to is a movable global-memory block that stays locked for its whole life; a pointer
 * of 0 means the block does not exist for this job. Only the call that released a structure
 * may free it. Lengths are device dots at the job's resolution unless a field says otherwise;
 * "model units" are 1/360 inch.
 */
#ifndef MVUICT_JOBSTRUCT_H
#define MVUICT_JOBSTRUCT_H

#include "mvuict.h"

#pragma pack(push, 1)

/* A band along the paper. */
typedef struct JobBandBlock {
    uint16_t Version;
    uint16_t BandKind; /* 1, 2 or 3 */
    int32_t Start;
    int32_t Length;
} JobBandBlock;

/* Print values; the private bytes are those of the driver DEVMODE from offset 304. */
typedef struct JobPrintBlock {
    uint16_t Version;
    uint16_t Reserved;
    uint32_t Flags;
    uint32_t ScaleFactor; /* 1024 is 100 % */
    uint16_t Byte305;
    uint16_t Byte306;
    uint16_t Byte307;
    uint16_t Byte308;
    uint32_t Byte309;
    uint16_t Byte310;
    uint16_t Platen; /* the platen value's bit 1, or private byte 312 */
    uint16_t Mvrt;   /* the printer's rotation value, or private byte 313 */
    uint16_t Byte314;
} JobPrintBlock;

/* The ink key and the job's two texts; each pointer addresses 260 bytes. */
typedef struct JobInkBlock {
    uint16_t Version;
    uint16_t Reserved;
    uint8_t* InkKeyBytes;
    int32_t InkKeyCount;
    char* Text1;
    int32_t Text1Length;
    char* Text2;
    int32_t Text2Length;
    int32_t Reserved28;
    int32_t Reserved32;
} JobInkBlock;

/* The printed area of a borderless or roll layout. */
typedef struct JobMarginBlock {
    uint16_t Version;
    uint16_t Reserved;
    int32_t PrintableWidth;
    int32_t PrintableLength;
    int32_t AreaWidth;
    int32_t AreaLength;
    int32_t OffsetX;
    int32_t OffsetY;
} JobMarginBlock;

/* Halftone bytes: Values[0] is the count n, Values[1..n] the bytes. */
typedef struct JobHtBlock {
    uint16_t Version;
    uint16_t Reserved;
    uint8_t* Values; /* 8 bytes */
} JobHtBlock;

/* The printer's converted response and the library that reads it; 260-byte paths. */
typedef struct JobResponseBlock {
    int32_t Version;
    char* TransformLibraryPath;
    char* ResponsePath;
} JobResponseBlock;

/* The page layout: 148 bytes. */
typedef struct JobLayoutRecord {
    uint16_t StructVersion; /* 1 to 9 */
    uint16_t Reserved2;
    int32_t ColorKind; /* 0 monochrome, 2 colour */
    int32_t MediaValue0;
    int32_t ResolutionX;
    int32_t ResolutionY;
    int32_t MediaResolutionX;
    int32_t MediaResolutionY;
    int32_t PaperWidth;
    int32_t PaperLength;
    int32_t PrintableWidth;
    int32_t PrintableLength;
    int32_t AreaWidth;
    int32_t AreaLength;
    int32_t MarginDifference;
    int32_t TopOffset;
    int32_t MediaType;
    int32_t MediaClass;
    int32_t Copies;
    uint32_t MediaFlags;
    uint32_t LayoutFlags;
    int32_t Reserved80;
    int32_t DefaultSource;
    int32_t PaperCode;
    uint16_t Reserved92; /* 0xFFFF */
    uint16_t Reserved94;
    int32_t Reserved96;
    int32_t MediaValue4;
    JobBandBlock* BandBlock;
    int32_t LeftMargin; /* model units */
    char* Name;         /* the job name, 260 bytes */
    JobPrintBlock* PrintBlock;
    JobInkBlock* InkBlock;
    JobMarginBlock* MarginBlock;
    int32_t Value656;
    JobHtBlock* HtBlock;
    int32_t Reserved136;
    char* JobModuleName; /* 260 bytes */
    JobResponseBlock* ResponseBlock;
} JobLayoutRecord;

/* Two text blocks of 260 bytes and two values: 24 bytes. */
typedef struct JobPathRecord {
    char* PathText1;
    char* PathText2;
    void* PathList; /* always 0 */
    int32_t PathCount;
    int32_t PathValue1;
    int32_t PathValue2;
} JobPathRecord;

/* Ten colour values of the second colour mode: 40 bytes. */
typedef struct JobColorBlock {
    int32_t Version;
    int32_t Value282;
    int32_t Value284;
    int32_t Value246;
    int32_t Value268;
    int32_t Value270;
    int32_t Value286;
    int32_t Value288;
    int32_t Value290;
    int32_t Value292Set; /* 1 when private word 292 is not 0 */
} JobColorBlock;

/* The ink command block: one or two "CW:" entries of n + 5 bytes (the tag, a key kind, one byte
 * per ink, 0xFE), then 0xFF; every byte behind the 0xFF is 0. */
typedef uint8_t CwCommandBlock[32];

/* The print command values: 72 bytes. */
typedef struct JobCommandRecord {
    uint16_t StructVersion; /* 1 to 3 */
    uint16_t Reserved2;
    int32_t ColorManagementCode;
    int32_t PageRotated; /* 1 when the page lies across the sheet */
    int32_t Value238;
    int32_t Value268;
    int32_t Value270;
    int32_t Value272;
    int32_t Value274;
    int32_t Value276;
    int32_t Value278;
    int32_t Value246;
    int32_t Reserved44;
    uint8_t* CwBlock;            /* a CwCommandBlock */
    char* CcmKeyPath;            /* 260 bytes */
    uint8_t* IwfBlock;           /* 8 bytes: a count byte n and n calibration bytes */
    uint8_t* HighPrecisionBlock; /* version 3: the printer's high-precision value */
    void* Reserved64;
    JobColorBlock* ColorBlock; /* version 3 */
} JobCommandRecord;

#pragma pack(pop)

#endif
