// Placeholder until the status checks are built.
#include "printprops/replay/replay_parts.h"

namespace printprops {
void LoadBidiStatusIntoModel(PrintPropertiesRecord&, CSettingsModel&) {}
int GetStatusCheckFlags(PrintPropertiesRecord&, CSettingsModel&, int) { return 0; }
}  // namespace printprops
