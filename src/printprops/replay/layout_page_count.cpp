#include "model/settings/settings_model.h"
#include "printprops/replay/replay_parts.h"

namespace printprops {

int GetLayoutPageCount(CSettingsModel& model) {
    const int pages = model.GetMultiPage();
    if (pages == 0) return 0;
    if (model.IsDuplexBooklet()) return 2;
    // 2^(n-1) fits an int up to n = 31; a larger stored value has no count.
    if (pages > 0) return pages > 31 ? 0 : 1 << (pages - 1);
    const int side = pages - 1;
    return -(side * side);
}

}  // namespace printprops
