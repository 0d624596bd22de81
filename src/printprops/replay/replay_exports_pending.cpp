// Placeholder until the replay options are built: failure results.
#include "mvuict/printprops.h"

extern "C" {
int MVUICT_API Get_ReplayOption(MVUICT_HGLOBAL, int, int, void*, int) { return -1; }
int MVUICT_API Set_ReplayOption(MVUICT_HGLOBAL, int, int, const void*, int) { return -1; }
}
