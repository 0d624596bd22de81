// What the items offer now, read from the range record: the availability of one value, the
// values on offer, and the quality and margin-kind positions.
#include <new>
#include <utility>

#include "instance/items/item_lists.h"
#include "instance/object/pic.h"

namespace {

// Position a (values false) or value a (values true) of the quality or margin-kind list.
int MapPosition(const pic::ConstItemList& list, int a, int* out, bool values) {
    *out = PIC_VALUE_NONE;
    if (a == PIC_VALUE_NONE) return PIC_OK;
    const auto entries = pic::EntriesInUse(list);
    if (!values) {
        if (a < 1 || a > static_cast<int>(entries.size())) return PIC_E_BAD_ARGUMENT;
        *out = entries[a - 1].Value;
        return PIC_OK;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Value == a) {
            *out = static_cast<int>(i) + 1;
            return PIC_OK;
        }
    }
    return PIC_E_BAD_ARGUMENT;
}

}  // namespace

bool CPic::IsValueAvailable(int id, int value, bool values) {
    switch (id) {
        case PIC_ITEM_CUSTOM_LENGTH:
            // The limits bind only where the source takes a custom length; 0 means none.
            return !(SourceHasCapability14(data_.PaperSource.Value) != 0 && value != 0 &&
                     (value < ranges_.CustomLengthMin || value > ranges_.CustomLengthMax));
        case PIC_ITEM_COPIES:
            return value >= PIC_COPIES_MIN && value <= PIC_COPIES_MAX;
        case PIC_ITEM_ORIENTATION:
        case PIC_ITEM_BIDIRECTIONAL:
            return value == 1 || value == 2 || value == PIC_VALUE_NONE;
        default:
            break;
    }
    const auto entries = pic::EntriesInUse(pic::ItemRangeList(id, ranges_));
    if (pic::IsPositionItem(id) && !values) {
        return value >= 1 && value <= static_cast<int>(entries.size()) &&
               entries[value - 1].Available != 0;
    }
    for (const PicRangeEntry& entry : entries) {
        if (entry.Value == value) return entry.Available != 0;
    }
    return false;
}

int CPic::GetAvailableValues(int id, std::vector<int>& list, bool values) {
    list.clear();
    try {
        switch (id) {
            case PIC_ITEM_CUSTOM_LENGTH:
                list.push_back(ranges_.CustomLengthMin);
                return PIC_OK;
            case PIC_ITEM_COPIES:
                list.push_back(PIC_COPIES_MIN);
                return PIC_OK;
            case PIC_ITEM_ORIENTATION:
            case PIC_ITEM_BIDIRECTIONAL:
                list = {2, 1};
                return PIC_OK;
            default:
                break;
        }
        const auto entries = pic::EntriesInUse(pic::ItemRangeList(id, ranges_));
        const bool positions = pic::IsPositionItem(id) && !values;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].Available != 0) {
                list.push_back(positions ? static_cast<int>(i) + 1 : entries[i].Value);
            }
        }
        return PIC_OK;
    } catch (const std::bad_alloc&) {
        list.clear();
        return PIC_E_NO_MEMORY;
    }
}

int CPic::MapQualityPosition(int a, int* out, bool values) {
    return MapPosition(pic::ItemRangeList(PIC_ITEM_QUALITY, std::as_const(ranges_)), a, out,
                       values);
}

int CPic::MapMarginPosition(int a, int* out, bool values) {
    return MapPosition(pic::ItemRangeList(PIC_ITEM_MARGIN_KIND, std::as_const(ranges_)), a, out,
                       values);
}
