// The print-properties family, until its handles are part of the library: every function
// answers the family's failure result (NULL, -1 or 0) and touches nothing.

#include "mvuict/printprops.h"

extern "C" {

MVUICT_HGLOBAL MVUICT_API CreatePrintProperties(const char*) { return nullptr; }
MVUICT_HGLOBAL MVUICT_API CopyPrintProperties(MVUICT_HGLOBAL) { return nullptr; }
int MVUICT_API ReleasePrintProperties(MVUICT_HGLOBAL) { return 0; }
int MVUICT_API IsSameProperty(MVUICT_HGLOBAL, MVUICT_HGLOBAL, int) { return 0; }
int MVUICT_API Get_DevModeProperty(MVUICT_HGLOBAL, void*) { return -1; }
int MVUICT_API Get_ReplayOption(MVUICT_HGLOBAL, int, int, void*, int) { return -1; }
int MVUICT_API Set_ReplayOption(MVUICT_HGLOBAL, int, int, const void*, int) { return -1; }
int MVUICT_API Get_PaperString(MVUICT_HGLOBAL, int, char*, int) { return -1; }
int MVUICT_CDECL DoAutoRotate(PrintPropertiesRecord*) { return 0; }
void* MVUICT_API CreateStruct(MVUICT_HGLOBAL, int) { return nullptr; }
int MVUICT_API GetStruct(MVUICT_HGLOBAL, int, void*) { return 0; }
int MVUICT_API DestroyStruct(MVUICT_HGLOBAL, int, void*) { return 0; }

}  // extern "C"
