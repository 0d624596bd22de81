// Placeholder until the page geometry and placements are built.
#include "printprops/replay/replay_parts.h"

namespace printprops {
int GetReplayPageGeometry(PrintPropertiesRecord&, CSettingsModel&, int, void*, int) { return 0; }
int GetPagePlacement(PrintPropertiesRecord&, CSettingsModel&, int, void*, int) { return -1; }
}  // namespace printprops
