/*
 * Print properties: read access to the settings of one stored print job.
 *
 * CreatePrintProperties opens a print-properties file and returns a handle (a movable
 * global-memory block) that every other function of the family takes; ReleasePrintProperties
 * ends its life. Failures are reported by the result alone: NULL from the two constructors,
 * -1 from the functions that answer a size, 0 from the others.
 */
#ifndef MVUICT_PRINTPROPS_H
#define MVUICT_PRINTPROPS_H

#include "mvuict.h"

/* The locked record behind a handle, as DoAutoRotate receives it. */
typedef struct PrintPropertiesRecord PrintPropertiesRecord;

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
