// Placeholder until the file, rotation and job-structure exports are built: failure results.
#include "mvuict/printprops.h"

extern "C" {
MVUICT_HGLOBAL MVUICT_API CreatePrintProperties(const char*) { return nullptr; }
MVUICT_HGLOBAL MVUICT_API CopyPrintProperties(MVUICT_HGLOBAL) { return nullptr; }
int MVUICT_API ReleasePrintProperties(MVUICT_HGLOBAL) { return 0; }
int MVUICT_API IsSameProperty(MVUICT_HGLOBAL, MVUICT_HGLOBAL, int) { return 0; }
int MVUICT_API Get_DevModeProperty(MVUICT_HGLOBAL, void*) { return -1; }
int MVUICT_CDECL DoAutoRotate(PrintPropertiesRecord*) { return 0; }
void* MVUICT_API CreateStruct(MVUICT_HGLOBAL, int) { return nullptr; }
int MVUICT_API GetStruct(MVUICT_HGLOBAL, int, void*) { return 0; }
int MVUICT_API DestroyStruct(MVUICT_HGLOBAL, int, void*) { return 0; }
}
