// Following the driver's rules after a change: each item takes what the session now reports, or
// a value still offered, and is pushed again where the two differ; the held items are imposed
// again around the property sheet; and the check that a requested value took effect.
#include <cstdint>
#include <new>
#include <vector>

#include "instance/items/item_lists.h"
#include "instance/object/pic.h"
#include "instance/session/session.h"

namespace {

constexpr bool IsColorAdjustItem(int id) {
    return id == PIC_ITEM_COLOR_ADJUST || id == PIC_ITEM_EXTENDED_COLOR_ADJUST;
}

}  // namespace

int CPic::VerifyItems() {
    for (const int id : GetApplyOrder()) {
        if (!IsItemInUse(id)) continue;
        if (const int code = VerifyItem(id)) return code;
    }
    return PIC_OK;
}

int CPic::VerifyItem(int id) {
    if (const int code = RefreshItemList(id)) return code;
    PicDataItem& slot = pic::ItemSlot(id, data_);
    const int oldValue = slot.Value;
    const int oldSecond = slot.SecondValue;

    std::vector<int> available;
    pic::RaiseIfFailed(GetAvailableValues(id, available, false));
    int current = PIC_VALUE_NONE;
    int currentSecond = 0;
    bool secondOnly = false;  // the poster option's value stays, only its tile mask is followed
    if (!available.empty()) {
        pic::RaiseIfFailed(QueryCurrentValue(id, &current, &currentSecond));
        // A custom size chosen through a held custom length stays.
        if (id == PIC_ITEM_PAPER_SIZE && current == MVUICT_PAPER_SIZE_CUSTOM &&
            SourceHasCapability14(data_.PaperSource.Value) != 0 && data_.CustomLength.Value != 0) {
            return PIC_OK;
        }
        // Automatic stays while the driver's default is what the session reports.
        if (IsColorAdjustItem(id) && oldValue == 1 && IsStoredColorAdjustInEffect(id, current)) {
            return PIC_OK;
        }
        if (!IsValueAvailable(id, current, false)) {
            current = PIC_VALUE_NONE;
            currentSecond = 0;
        }
        if (oldValue != PIC_VALUE_NONE && oldValue == current) {
            if (id != PIC_ITEM_POSTER_OPTION ||
                oldSecond == static_cast<std::uint16_t>(currentSecond)) {
                return PIC_OK;
            }
            secondOnly = true;
        }
    } else if (oldValue == PIC_VALUE_NONE) {
        if (id != PIC_ITEM_POSTER_OPTION || oldSecond == 0) return PIC_OK;
        secondOnly = true;
    }

    if (slot.SetFlag == 0) {
        if (!secondOnly) {
            if (available.empty()) {
                slot.Value = PIC_VALUE_NONE;
            } else if (id == PIC_ITEM_PAPER_SOURCE || id == PIC_ITEM_SOURCE_VARIANT) {
                slot.Value = current;
            } else if (!IsValueAvailable(id, oldValue, false)) {
                slot.Value = FallbackValue(id, available);
            }
        }
        if (id == PIC_ITEM_POSTER_OPTION) {
            slot.SecondValue = static_cast<std::uint16_t>(ranges_.PosterOptionList.TileMask);
        }
    }
    if (slot.Value != oldValue || slot.SecondValue != oldSecond) {
        slot.Status = PIC_STATUS_CHANGED;
        slot.HoldFlag = 0;
    }
    RefreshSourceFlags();

    int now = PIC_VALUE_NONE;
    int nowSecond = 0;
    pic::RaiseIfFailed(QueryCurrentValue(id, &now, &nowSecond));
    if (now != slot.Value || static_cast<std::uint16_t>(nowSecond) != slot.SecondValue) {
        return PushItemValue(id, slot.Value, slot.SecondValue, false);
    }
    return PIC_OK;
}

int CPic::FallbackValue(int id, const std::vector<int>& available) {
    if (id == PIC_ITEM_QUALITY) {
        // The last of the base qualities; with none on offer, the first quality that is.
        const int lastBase = ranges_.BaseQualityLast;
        return lastBase > 0 ? lastBase : available.front();
    }
    if (id == PIC_ITEM_MARGIN_KIND) {
        // The paper's default margin kind when it is offered.
        int stored = PIC_VALUE_NONE;
        int storedSecond = 0;
        int position = PIC_VALUE_NONE;
        if (QueryStoredValue(id, &stored, &storedSecond) == PIC_OK &&
            MapMarginPosition(stored, &position, true) == PIC_OK &&
            IsValueAvailable(id, position, false)) {
            return position;
        }
    }
    return available.front();
}

bool CPic::IsStoredColorAdjustInEffect(int id, int current) {
    int stored = PIC_VALUE_NONE;
    int unused = 0;
    const int read = QueryStoredValue(id, &stored, &unused);
    if (read == PIC_OK) {
        if (stored == current) return true;
        // The setter applies the stored adjustment in item 12's codes, of which item 11 has
        // only five.
        if (id == PIC_ITEM_COLOR_ADJUST &&
            QueryStoredValue(PIC_ITEM_EXTENDED_COLOR_ADJUST, &stored, &unused) != PIC_OK) {
            return false;
        }
        if (stored != PIC_VALUE_NONE) return false;
    } else if (read != PIC_E_SYSTEM) {
        return false;
    }
    bool reset = false;
    return GetSession().IsColorAdjustReset(&reset) == sessionstatus::kOk && reset;
}

int CPic::IsItemInEffect(int id, const PicDataItem& request) {
    // The quality and the bidirectional switch may be changed by the driver's rules at will.
    if (id == PIC_ITEM_QUALITY || id == PIC_ITEM_BIDIRECTIONAL) return 0;
    int current = PIC_VALUE_NONE;
    int currentSecond = 0;
    if (QueryCurrentValue(id, &current, &currentSecond) != PIC_OK) return 1;
    if (IsColorAdjustItem(id) && request.Value == 1) {
        if (!IsStoredColorAdjustInEffect(id, current)) return 1;
    } else if (request.Value != current) {
        // A custom size stands for the paper size while a custom length is set.
        const bool customSize = id == PIC_ITEM_PAPER_SIZE && current == MVUICT_PAPER_SIZE_CUSTOM &&
                                data_.CustomLength.Value != 0;
        if (!customSize) return 1;
    }
    if (id == PIC_ITEM_POSTER_OPTION &&
        request.SecondValue != static_cast<std::uint16_t>(currentSecond)) {
        return 1;
    }
    return 0;
}

int CPic::ReapplyItems(int impose) {
    try {
        std::vector<int> pushed;
        for (const int id : GetApplyOrder()) {
            if (!IsItemInUse(id)) continue;
            PicDataItem& slot = pic::ItemSlot(id, data_);
            if (slot.HoldFlag == 0) continue;
            if (impose == 1) {
                // What cannot be pushed again is found by the check that follows the refresh.
                PushItemValue(id, slot.Value, slot.SecondValue, false);
            } else if (!IsValueAvailable(id, slot.Value, false) ||
                       PushItemValue(id, slot.Value, slot.SecondValue, false) != PIC_OK) {
                slot.Status = PIC_STATUS_FAILED;
            } else {
                pushed.push_back(id);
            }
        }
        for (const int id : pushed) {
            PicDataItem& slot = pic::ItemSlot(id, data_);
            if (slot.Value != PIC_VALUE_NONE && IsItemInEffect(id, slot) != 0) {
                slot.Status = PIC_STATUS_FAILED;
            }
        }
        return PIC_OK;
    } catch (const std::bad_alloc&) {
        return PIC_E_NO_MEMORY;
    } catch (...) {
        return PIC_E_UNEXPECTED;
    }
}
