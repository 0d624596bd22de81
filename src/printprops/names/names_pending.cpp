// Placeholder until the paper and media names are built: failure results.
#include "mvuict/printprops.h"

extern "C" {
int MVUICT_API Get_PaperString(MVUICT_HGLOBAL, int, char*, int) { return -1; }
}
