// Helpers of the instance's data and range records shared by the item operations: the entries
// of a list in use, and the walks over the items.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "instance/pic_records.h"

namespace pic {

// The entries of a list that are in use. A count outside [0, capacity], as a record set by the
// preset engine may hold, is kept within it.
inline std::span<PicRangeEntry> EntriesInUse(const ItemList& list) {
    if (!list.header) return {};
    return {list.entries,
            static_cast<std::size_t>(std::clamp(list.header->Count, 0, list.capacity))};
}
inline std::span<const PicRangeEntry> EntriesInUse(const ConstItemList& list) {
    if (!list.header) return {};
    return {list.entries,
            static_cast<std::size_t>(std::clamp(list.header->Count, 0, list.capacity))};
}

// Whether list holds value.
inline bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The items whose lists hold positions instead of values in what callers see.
constexpr bool IsPositionItem(int id) {
    return id == PIC_ITEM_QUALITY || id == PIC_ITEM_MARGIN_KIND;
}

// Sets every set-flag of a data record to 0: the seventeen slots and the derived slot.
inline void ClearSetFlags(PicDataRecord& data) {
    for (int id = 1; id <= PIC_ITEM_COUNT; ++id) {
        ItemSlot(id, data).SetFlag = 0;
    }
    data.ColorAdjust3Offered.SetFlag = 0;
}

}  // namespace pic
