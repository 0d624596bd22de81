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
 */
#ifndef MVUICT_MVDD_H
#define MVUICT_MVDD_H

#include "mvuict.h"

/* Results of the family. */
#define MVDD_OK 0
#define MVDD_E_NOT_SUPPORTED (-1) /* no command for the id, or the operation is not offered */
#define MVDD_E_BAD_ARGUMENT \
    (-2) /* null record or data, a header that does not match, a value not offered */
#define MVDD_E_NO_MEMORY (-5)
#define MVDD_E_NO_MODEL (-7) /* no settings model, or a driver file or structure is missing */
#define MVDD_E_RANGE (-9)    /* a value that does not fit the record, or an unknown state */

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
 * 1 when a block was released, 0 when there was none or freeing it failed. */
int MVUICT_API MVDD_Close(DriverDataContext* record);

MVUICT_EXTERN_C_END

#endif
