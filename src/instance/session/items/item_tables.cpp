#include "instance/session/items/item_tables.h"

#include <algorithm>

#include "model/settings/settings_model.h"
#include "mvuict/pic.h"

namespace sessionitems {

void AddValuesByMask(std::vector<int>& list, std::span<const ValueMaskPair> table,
                     std::uint32_t word) {
    for (const ValueMaskPair& pair : table) {
        if ((pair.mask & word) == 0) continue;
        if (std::find(list.begin(), list.end(), pair.value) == list.end()) {
            list.push_back(pair.value);
        }
    }
}

int MapValueByPairs(int value, std::span<const ValuePair> table, int column) {
    for (const ValuePair& row : table) {
        if (column == 0 && row.first == value) return row.second;
        if (column != 0 && row.second == value) return row.first;
    }
    return PIC_VALUE_NONE;
}

int ColorModeCode(const CSettingsModel& model) {
    switch (model.GetColorMode()) {
        case colormode::kColor:
            return PIC_COLOR_MODE_COLOR;
        case colormode::kMonochrome:
            return PIC_COLOR_MODE_MONOCHROME;
        case colormode::kSecond:
            return PIC_COLOR_MODE_SECOND;
        default:
            return PIC_VALUE_NONE;
    }
}

}  // namespace sessionitems
