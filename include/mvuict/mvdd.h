/*
 * Driver-data commands: numbered get, set and range of a print job's settings.
 *
 * The caller owns a driver record (DriverDataContext) whose first HeaderSize bytes are the
 * record and whose next 912 bytes are the driver DEVMODE that every call reads and changes in
 * place. A record of at least MVDD_MIN_STATEFUL_SIZE bytes can keep state between calls:
 * MVDD_Open attaches a state block and MVDD_Close releases it and all it holds. A smaller
 * record works too; each call then builds what it needs and releases it before returning.
 *
 * Results: MVDD_OK and the negative MVDD_E_ codes below, unless a function says otherwise.
 *
 * The data argument of MVDD_SetData, MVDD_GetData and MVDD_GetRange is, by data id:
 * - a value: the simple sets take the new value itself in the low 16 bits (MVDD_VALUE);
 * - a pointer to an int16_t (MVDD_ID_COLOR_MODE: an int32_t) that a get or range fills;
 * - a pointer to a ValueListRecord for a range that lists choices, filled in two passes;
 * - a pointer to one of the records below. A record that begins with a DataRecordHeader must
 *   carry Version 1 and Size = the record's size for the operation (the comment gives it), or the
 *   call answers MVDD_E_BAD_ARGUMENT; the records of the display string, ink set and feature
 *   flags get their header written instead.
 * A null data pointer answers MVDD_E_BAD_ARGUMENT; a null driver record, or one whose
 * HeaderSize is below 128, answers MVDD_E_NO_MODEL. Each record's comment says which fields are
 * read and which are written; a call never writes past the record's size.
 */
#ifndef MVUICT_MVDD_H
#define MVUICT_MVDD_H

#include "jobstruct.h"
#include "mvuict.h"

/* Results of the family. */
#define MVDD_OK 0
#define MVDD_E_NOT_SUPPORTED (-1) /* no command for the id, or the operation is not offered */
/* null data, a header that does not match, a value not offered */
#define MVDD_E_BAD_ARGUMENT (-2)
#define MVDD_E_NO_MEMORY (-5)
#define MVDD_E_NO_MODEL \
    (-7) /* no driver record or settings model, or a driver file or structure is missing */
#define MVDD_E_RANGE (-9) /* a value that does not fit the record, or an unknown state */

/* A record this large or larger gets a state block from MVDD_Open. */
#define MVDD_MIN_STATEFUL_SIZE 1164
#define MVDD_DEVMODE_SIZE 912

/* Data ids, with the command level MVDD_GetCmdLevel answers for each. */
#define MVDD_ID_COPIES 10                 /* level 2 */
#define MVDD_ID_ORIENTATION 20            /* level 1 */
#define MVDD_ID_PAPER_SIZE16 30           /* level 2: paper size and printable area, 16-bit */
#define MVDD_ID_PAPER_SOURCE 40           /* level 2 */
#define MVDD_ID_COLOR 50                  /* level 2: colour or monochrome */
#define MVDD_ID_MEDIA_TYPE 60             /* level 2 */
#define MVDD_ID_MEDIA_ITEM 70             /* level 2: item by media type, colour and level */
#define MVDD_ID_OUTPUT_SWITCH 80          /* level 3: first output switch */
#define MVDD_ID_MEDIA_TYPE_ITEM 200       /* level 3: item 3 of a media type */
#define MVDD_ID_PRINT_MODE 201            /* level 3 */
#define MVDD_ID_PAPER_SIZE 203            /* level 2: paper size and printable area */
#define MVDD_ID_OUTPUT_SWITCH_PAIR 204    /* level 2: both output switches */
#define MVDD_ID_LAYOUT_OPTION 205         /* level 3: layout option bits */
#define MVDD_ID_PAGE_FLAG128 210          /* level 2: page flag 128, by paper-source kind */
#define MVDD_ID_MEDIA_OPTION_FLAG 212     /* level 2 */
#define MVDD_ID_DISPLAY_STRING 213        /* level 2: display texts and paths */
#define MVDD_ID_PRINTER_INFO 217          /* level 3 */
#define MVDD_ID_COLOR_MANAGEMENT_FLAG 218 /* level 3 */
#define MVDD_ID_PAPER_MARGIN_KIND 220     /* level 3: margin kind of roll sources */
#define MVDD_ID_PAPER_MARGIN 221          /* level 3: margins of the current paper */
#define MVDD_ID_INK_SET 223               /* level 3: media type and ink-set values */
#define MVDD_ID_MEDIA_TYPE_LIST 225       /* level 3: levels of a media type */
#define MVDD_ID_MULTI_PAGE 228            /* level 3: pages per sheet and poster size */
#define MVDD_ID_POSTER 229                /* level 3: poster options and tiles */
#define MVDD_ID_PAGE_GEOMETRY 230         /* level 3 */
#define MVDD_ID_FEATURE_FLAGS 231         /* level 3 */
#define MVDD_ID_JOB_STRUCT 232            /* level 4: job structures */
#define MVDD_ID_PRINT_MODE_RECORD 233     /* level 3 */
#define MVDD_ID_COLOR_MANAGEMENT_MODE 234 /* level 3 */
#define MVDD_ID_COLOR_MODE 236            /* level 3 */

/* The value argument of a simple set: the new value rides in the low 16 bits. */
#define MVDD_VALUE(v) ((void*)(intptr_t)(v))

#pragma pack(push, 1)

/* The caller's driver record. Only the named fields are read or written; the rest is the
 * caller's. The DEVMODE follows at (char*)record + HeaderSize. */
typedef struct DriverDataContext {
    uint8_t Reserved0[122];
    int16_t HeaderSize; /* +122: bytes of the record; the DEVMODE starts here */
    uint8_t Reserved1[4];
    char ModelName[32]; /* +128: printer model name */
    uint8_t Reserved2[478];
    char PrinterName[262]; /* +638: printer name */
    /* +900: the state block MVDD_Open made; meaningful only with a stateful header size.
     * Owned by the library, released by MVDD_Close, which also clears it. */
    MVUICT_HGLOBAL Handle;
    uint8_t Reserved3[MVDD_MIN_STATEFUL_SIZE - 900 - sizeof(MVUICT_HGLOBAL)];
} DriverDataContext;

/* What MVDD_GetDrivInfo writes: 34 bytes. */
typedef struct DriverInfoRecord {
    uint16_t Tag;       /* always MVDD_DRIVER_INFO_TAG */
    char ModelName[32]; /* the record's model name */
} DriverInfoRecord;
#define MVDD_DRIVER_INFO_TAG 48

/* The header that most data records begin with. */
typedef struct DataRecordHeader {
    int32_t Version; /* must be 1 */
    int32_t Size;    /* must be the size of the whole record the command expects */
} DataRecordHeader;

/* A list of choices. Call once with Values null to learn Count and ElementSize, then again
 * with Values pointing at Count x ElementSize bytes of the caller's. */
typedef struct ValueListRecord {
    uint16_t Count;
    uint16_t ElementSize;
    void* Values;
} ValueListRecord;

/* Colour codes: how records name a colour mode. */
#define MVDD_COLOR_CODE_MONO 1
#define MVDD_COLOR_CODE_COLOR 2
#define MVDD_COLOR_CODE_COLOR2 256

/* Data id 70: one selectable print setting, chosen by media type, colour code and level. */
typedef struct MediaItemRecord {
    int16_t Flag;        /* set: 1 selects, 0 only marks the settings as changed; get: 1 when
                            the settings come from an item */
    int16_t Level;       /* 1 .. the range value; get: 0 for a setting without a level */
    int16_t MediaTypeId; /* dmMediaType */
    int16_t ColorCode;   /* MVDD_COLOR_CODE_ */
} MediaItemRecord;

/* Data id 200, set (4 bytes: Flag must be 1, MediaTypeId) and get (6 bytes: Flag is 1 when the
 * colour-management mode is 2; Reserved is written as 0). */
typedef struct MediaTypeItemRecord {
    int16_t Flag;
    int16_t MediaTypeId;
    int16_t Reserved;
} MediaTypeItemRecord;

/* Data id 200, range: the media type id of each item with item id 3, one per item. */
typedef struct MediaTypeItemListRecord {
    uint16_t Count;       /* written */
    uint16_t ElementSize; /* written: 2 */
    int16_t Reserved[2];  /* written as 0 */
    uint16_t* Values;     /* read; may be null */
} MediaTypeItemListRecord;

/* One level of data id 225. Reserved is not written. */
typedef struct MediaLevelEntry {
    int32_t Level;
    int32_t DisplayCode;
    int32_t Reserved;
} MediaLevelEntry;

/* Data id 225, range: the levels a media type offers in a colour code. Header {1, 32}. */
typedef struct MediaLevelListRecord {
    DataRecordHeader Header;
    int32_t MediaTypeId;      /* +8, read */
    int32_t ColorCode;        /* +12, read */
    int32_t Count;            /* +16, written */
    MediaLevelEntry* Entries; /* +20, read; may be null */
    uint8_t Reserved[8];
} MediaLevelListRecord;

/* Data id 233: get (Size 16) and set (Size 12). */
typedef struct PrintModeRecord {
    DataRecordHeader Header;
    int32_t Mode;      /* set: 6, 8, 9 or a print mode; get: the processing code */
    int32_t PrintMode; /* get only */
} PrintModeRecord;

/* Data id 233, range: the media types that offer a mode in a colour code. Header {1, 28}. */
typedef struct PrintModeMediaListRecord {
    DataRecordHeader Header;
    int32_t ColorCode;   /* +8, read */
    int32_t Mode;        /* +12, read: 6, 8 or 9 */
    int32_t Count;       /* +16, written */
    int32_t ElementSize; /* +20, written: 2 */
    uint16_t* Values;    /* +24, read; may be null */
} PrintModeMediaListRecord;

/* Data id 234, get and set. Header {1, 12}. */
typedef struct ColorManagementModeRecord {
    DataRecordHeader Header;
    int32_t Mode;
} ColorManagementModeRecord;

/* Data id 234, range. Header {1, 20}. */
typedef struct ColorManagementModeListRecord {
    DataRecordHeader Header;
    int32_t Count;       /* written */
    int32_t ElementSize; /* written: 2 */
    uint16_t* Values;    /* read; may be null */
} ColorManagementModeListRecord;

/* Data id 204: bit 0 the first output switch, bit 1 the second. Header {1, 12}. Get and range
 * leave the other bits as the caller put them. */
typedef struct OutputSwitchRecord {
    DataRecordHeader Header;
    int32_t Switches;
} OutputSwitchRecord;
#define MVDD_SWITCH_FIRST 0x1
#define MVDD_SWITCH_SECOND 0x2

/* Data id 205: the option word of roll and large-format sources. Header {1, 12}. Bits 0 to 6
 * are the library's; higher bits stay as the caller put them. */
typedef struct LayoutOptionRecord {
    DataRecordHeader Header;
    int32_t Options;
} LayoutOptionRecord;
#define MVDD_LAYOUT_OPTION_01 0x01 /* reported only together with MVDD_LAYOUT_OPTION_04 */
#define MVDD_LAYOUT_OPTION_02 0x02 /* reported only without MVDD_LAYOUT_OPTION_04 */
#define MVDD_LAYOUT_OPTION_04 0x04
#define MVDD_LAYOUT_OPTION_08 0x08
#define MVDD_LAYOUT_OPTION_10 0x10
#define MVDD_LAYOUT_OPTION_20 0x20 /* reported only together with MVDD_LAYOUT_OPTION_08 */

/* The paper size that stands for a custom size. */
#define MVDD_PAPER_CUSTOM 256

/* Data id 203, set. Header {1, 20}. Lengths in 0.1 mm, used for the custom size only. */
typedef struct PaperSizeSetRecord {
    DataRecordHeader Header;
    int32_t Width;
    int32_t Length;
    int32_t PaperId; /* a dmPaperSize value */
} PaperSizeSetRecord;

/* Data id 203, get: the paper and its printable area in 0.1 mm, in the page's orientation
 * (each pair exchanged unless dmOrientation is portrait). Header {1, 36}. */
typedef struct PaperSizeRecord {
    DataRecordHeader Header;
    int32_t PaperWidth;
    int32_t PaperLength;
    int32_t PrintableWidth;
    int32_t PrintableLength;
    int32_t LeftMargin;
    int32_t TopMargin;
    int32_t PaperId; /* dmPaperSize */
} PaperSizeRecord;

/* Data id 203, range: the current source's custom-size limits in 0.1 mm and its papers. Header
 * {1, 32}. */
typedef struct PaperLimitsRecord {
    DataRecordHeader Header;
    int32_t MaxWidth;
    int32_t MaxLength;
    int32_t MinWidth;
    int32_t MinLength;
    int32_t Count;      /* +24, written */
    uint16_t* PaperIds; /* +28, read; may be null */
} PaperLimitsRecord;

/* Data id 30: the same three records in 16-bit fields, without a header. */
typedef struct PaperSize16SetRecord {
    int16_t Width; /* at least 0 */
    int16_t Length;
    int16_t PaperId;
} PaperSize16SetRecord;

typedef struct PaperSize16Record {
    int16_t PaperWidth;
    int16_t PaperLength;
    int16_t PrintableWidth;
    int16_t PrintableLength;
    int16_t LeftMargin;
    int16_t TopMargin;
    int16_t PaperId;
} PaperSize16Record;

typedef struct PaperLimits16Record {
    int16_t MaxWidth;
    int16_t MaxLength;
    int16_t MinWidth;
    int16_t MinLength;
    int16_t Count;      /* +8, written */
    uint16_t* PaperIds; /* +10, read; may be null */
} PaperLimits16Record;

/* Data id 221, get: the margins of the current paper for a margin kind, in 1/360 inch. Header
 * {1, 36}. */
typedef struct PaperMarginRecord {
    DataRecordHeader Header;
    int32_t MarginKind; /* +8, read: 1-based */
    int32_t Left;
    int32_t Top;
    int32_t Right;
    int32_t Bottom;
    int32_t UnitX; /* 360: dots per inch of the margin values */
    int32_t UnitY;
} PaperMarginRecord;

/* Data id 228: the layout bits of pages per sheet and poster size. Header {1, 20}. */
typedef struct MultiPageRecord {
    DataRecordHeader Header;
    int32_t Layout;
    int32_t Reserved[2];
} MultiPageRecord;
#define MVDD_MULTI_PAGE_ONE 0x00001
#define MVDD_MULTI_PAGE_POSTER2 0x00002 /* poster 2 x 2 */
#define MVDD_MULTI_PAGE_POSTER3 0x00004 /* poster 3 x 3 */
#define MVDD_MULTI_PAGE_POSTER4 0x00008 /* poster 4 x 4 */
#define MVDD_MULTI_PAGE_TWO 0x10000     /* two pages per sheet: reported by get only */
#define MVDD_MULTI_PAGE_FOUR 0x20000    /* four pages per sheet: reported by get only */

/* Data id 229: poster options and the tiles to print, one bit per tile. Header {1, 24}. */
typedef struct PosterRecord {
    DataRecordHeader Header;
    int32_t Options; /* MVDD_POSTER_ bits; at most one */
    int32_t Tiles;
    int32_t Reserved[2];
} PosterRecord;
#define MVDD_POSTER_OPTION_1 0x1
#define MVDD_POSTER_OPTION_2 0x2

/* Data id 230, get: the printed area on the page in device dots. Header {1, 48}. */
typedef struct PageGeometryRecord {
    DataRecordHeader Header;
    int32_t OffsetX;
    int32_t OffsetY;
    int32_t Width;
    int32_t Length;
    int32_t LogicalResolutionX;
    int32_t LogicalResolutionY;
    int32_t DeviceResolutionX;
    int32_t DeviceResolutionY;
    int32_t Reserved[2];
} PageGeometryRecord;

/* Data id 213, get: a display text or path. The library writes the header {1, 24} and the
 * capacity; with Text null it answers MVDD_OK and the caller learns the capacity. */
typedef struct DisplayStringRecord {
    DataRecordHeader Header;
    int32_t Capacity; /* written: bytes the text may take, terminator included */
    int32_t Kind;     /* MVDD_TEXT_ */
    int32_t Value;    /* what to name; 0 for the current setting of kinds 1, 2, 3 and 6 */
    char* Text;       /* the caller's buffer of at least Capacity bytes, or null */
} DisplayStringRecord;
#define MVDD_TEXT_PAPER_NAME 1      /* value: paper id */
#define MVDD_TEXT_SOURCE_NAME 2     /* value: source id */
#define MVDD_TEXT_MEDIA_TYPE_NAME 3 /* value: media type id */
#define MVDD_TEXT_HELP_FILE 4       /* a path */
#define MVDD_TEXT_SPOOL_DIRECTORY 5 /* a path */
#define MVDD_TEXT_VALUE656_NAME 6   /* value: a value of private word 656 */
#define MVDD_TEXT_LEVEL_NAME 7      /* value: display code 21 or 22, or -1 */
#define MVDD_TEXT_ITEM15_NAME 8     /* value: 15, or -1 */
#define MVDD_TEXT_DRIVER_MODULE 9   /* value: 1 to 7, or 0; a path */
#define MVDD_TEXT_FIXED_STRING 11   /* value: 1, 2, 3 */
#define MVDD_TEXT_NOTICE 12         /* value: 1 to 4 */
#define MVDD_TEXT_EXTENSION_DLL 13  /* a path */

/* Data id 217, get: what the model information file says of the printer. */
typedef struct PrinterInfoRecord {
    int32_t Version; /* written: 1 */
    int32_t Category;
    int32_t NumInk;
    int32_t KindInk;
    int32_t KindIC;
    char* DiskRevision; /* +20: the caller's 32-byte buffer, or null; the pointer is kept */
    uint32_t InkKeyBytes;
    uint8_t Reserved[16]; /* written as 0 */
} PrinterInfoRecord;
#define MVDD_DISK_REVISION_SIZE 32

/* Data id 223, get: the media type and two ink values. The library writes the header. */
typedef struct InkSetInfoRecord {
    DataRecordHeader Header; /* {1, 24} */
    int32_t MediaType;
    int32_t InkSetWord0;
    int32_t Value244;
    int32_t Reserved; /* written as 0 */
} InkSetInfoRecord;

/* Data id 231, get. The library writes the header {1, 16} and Flags 1. */
typedef struct FeatureFlagsRecord {
    DataRecordHeader Header;
    int32_t Flags;
    int32_t Reserved; /* not written */
} FeatureFlagsRecord;

/* Data id 232, get: builds or releases one job structure (jobstruct.h). Header {1, 28}. */
typedef struct JobStructRequestRecord {
    DataRecordHeader Header;
    int32_t Kind;      /* MVDD_JOB_ */
    int32_t Operation; /* MVDD_JOB_OP_ */
    void* Structure;   /* written by a build, read by a release */
    uint8_t Reserved[8];
} JobStructRequestRecord;
#define MVDD_JOB_COMMAND 0 /* JobCommandRecord */
#define MVDD_JOB_LAYOUT 1  /* JobLayoutRecord */
#define MVDD_JOB_PATH 2    /* JobPathRecord */
#define MVDD_JOB_OP_NONE 0
#define MVDD_JOB_OP_BUILD 1
#define MVDD_JOB_OP_RELEASE 2

/* Data id 232, range: the kinds offered, one bit per MVDD_JOB_ kind. Header {1, 16}. */
typedef struct JobStructKindsRecord {
    DataRecordHeader Header;
    int32_t Kinds; /* written: 7 */
    int32_t Reserved;
} JobStructKindsRecord;

#pragma pack(pop)

MVUICT_EXTERN_C_BEGIN

/* Writes the driver's default settings for the record's model into devModeOut (912 bytes).
 * 1 when written, 0 when no settings model could be made. */
int MVUICT_API MVDD_GetOrgDevMode(DriverDataContext* record, void* devModeOut);

/* Fills out with the model name. Answers sizeof(DriverInfoRecord) (34), also for a null out,
 * and 0 for a null record or a name that does not fit. */
int MVUICT_API MVDD_GetDrivInfo(DriverDataContext* record, DriverInfoRecord* out);

/* The command level (1 to 4) of a data id, -1 for an id without a command. */
int MVUICT_API MVDD_GetCmdLevel(int32_t reserved, int dataId);

int MVUICT_API MVDD_GetRange(DriverDataContext* record, int dataId, void* data);
int MVUICT_API MVDD_GetData(DriverDataContext* record, int dataId, void* data);
int MVUICT_API MVDD_SetData(DriverDataContext* record, int dataId, void* data);

/* Attaches a state block to a stateful record; MVDD_OK also for a smaller record, which then
 * keeps no state. Open a record once, and close it before opening it again. */
int MVUICT_API MVDD_Open(DriverDataContext* record);

/* Releases the state block and everything it holds, and clears record->Handle.
 * 1 when a block was released, 0 when there was none or freeing it failed. A block that
 * cannot be reached is kept, with record->Handle, for a later close: 0 as well. */
int MVUICT_API MVDD_Close(DriverDataContext* record);

MVUICT_EXTERN_C_END

#endif
