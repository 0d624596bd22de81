// Keeping the data record in step with the settings session: reading an item's value from the
// session, and the refresh of every value after attach and after each change of the settings.
#include <cstdint>
#include <vector>

#include "instance/items/item_lists.h"
#include "instance/object/pic.h"
#include "instance/session/session.h"

namespace {

// An item's value in the current or the stored form. The custom length is the first component
// of the custom size while the paper size is the custom one, else 0; the poster option comes
// with its tile mask. What the session does not offer reads PIC_VALUE_NONE with success.
int QueryItem(CPicSession& session, int id, int* value, int* second, bool stored) {
    *value = PIC_VALUE_NONE;
    *second = 0;
    int v = PIC_VALUE_NONE;
    int w = 0;
    int status = sessionstatus::kOk;
    if (id == PIC_ITEM_CUSTOM_LENGTH) {
        int paper = PIC_VALUE_NONE;
        status = session.GetDataItem(PIC_ITEM_PAPER_SIZE, &paper, &w, stored, false);
        w = 0;
        v = 0;
        if (status == sessionstatus::kOk && paper == MVUICT_PAPER_SIZE_CUSTOM) {
            std::int32_t pair[2] = {};
            status = session.GetCustomSize(pair, stored);
            v = pair[0];
        }
    } else if (id == PIC_ITEM_POSTER_OPTION) {
        status = session.GetDataItem(id, &v, &w, stored, true);
    } else {
        status = session.GetDataItem(id, &v, &w, stored, false);
        w = 0;
    }
    if (status == sessionstatus::kNotAvailable) return PIC_OK;
    if (status != sessionstatus::kOk) return pic::MapSessionCode(status);
    *value = v;
    *second = w;
    return PIC_OK;
}

// The quality's or the margin kind's list value as its position; PIC_VALUE_NONE for a value
// not in the list.
int PositionOf(CPic& instance, int id, int value) {
    int position = PIC_VALUE_NONE;
    const int mapped = id == PIC_ITEM_QUALITY ? instance.MapQualityPosition(value, &position, true)
                                              : instance.MapMarginPosition(value, &position, true);
    return mapped == PIC_OK ? position : PIC_VALUE_NONE;
}

}  // namespace

int CPic::QuerySessionValue(int id, int* value, int* second) {
    return QueryItem(GetSession(), id, value, second, false);
}

int CPic::QueryStoredValue(int id, int* value, int* second) {
    return QueryItem(GetSession(), id, value, second, true);
}

int CPic::QueryCurrentValue(int id, int* value, int* second) {
    if (const int code = QuerySessionValue(id, value, second)) return code;
    if (pic::IsPositionItem(id)) *value = PositionOf(*this, id, *value);
    return PIC_OK;
}

int CPic::Refresh() {
    if (const int code = RefreshLists()) return code;
    if (const int code = RefreshValues()) return code;
    // A value the settings no longer offer is dropped unless the caller holds it.
    for (const int id : {PIC_ITEM_PAPER_SIZE, PIC_ITEM_MEDIA_TYPE, PIC_ITEM_LAYOUT}) {
        PicDataItem& slot = pic::ItemSlot(id, data_);
        if (slot.HoldFlag == 0 && !IsValueAvailable(id, slot.Value, true)) {
            slot.Value = PIC_VALUE_NONE;
        }
    }
    return PIC_OK;
}

int CPic::RefreshValues() {
    for (const int id : pic::kRecordOrder) {
        if (const int code = RefreshItemValue(id)) return code;
    }
    // An extended colour adjustment that is the driver's default reads 1 (automatic); one
    // that cannot be read counts as none.
    int stored = PIC_VALUE_NONE;
    int storedSecond = 0;
    if (QueryStoredValue(PIC_ITEM_EXTENDED_COLOR_ADJUST, &stored, &storedSecond) != PIC_OK ||
        stored == 4) {
        stored = PIC_VALUE_NONE;
    }
    PicDataItem& extended = data_.ExtendedColorAdjust;
    if (stored != PIC_VALUE_NONE && stored == extended.Value) extended.Value = 1;
    if (IsItemInUse(PIC_ITEM_COLOR_ADJUST) && extended.Value == 1) data_.ColorAdjust.Value = 1;
    pic::ItemSlot(
        IsItemInUse(PIC_ITEM_COLOR_ADJUST) ? PIC_ITEM_EXTENDED_COLOR_ADJUST : PIC_ITEM_COLOR_ADJUST,
        data_) = PicDataItem{};
    return PIC_OK;
}

int CPic::RefreshItemValue(int id) {
    PicDataItem& slot = pic::ItemSlot(id, data_);
    slot.Status = PIC_STATUS_UNCHANGED;
    int v = PIC_VALUE_NONE;
    int w = 0;
    const int read = QuerySessionValue(id, &v, &w);
    if (read == PIC_E_NO_MEMORY) return read;
    if (read != PIC_OK) {
        // The value stays as it was, marked as unreadable and no longer held.
        slot.Status = PIC_STATUS_FAILED;
        slot.HoldFlag = 0;
    } else {
        if (id == PIC_ITEM_QUALITY) v = PIC_VALUE_NONE;  // known only once verified
        if ((id == PIC_ITEM_COLOR_ADJUST || id == PIC_ITEM_EXTENDED_COLOR_ADJUST) && v == 4) {
            v = PIC_VALUE_NONE;
        }
        if (id == PIC_ITEM_PAPER_SIZE && v == MVUICT_PAPER_SIZE_CUSTOM) v = PIC_VALUE_NONE;
        if (v != PIC_VALUE_NONE && slot.HoldFlag == 0 && IsItemInUse(id)) {
            std::vector<int> available;
            pic::RaiseIfFailed(GetAvailableValues(id, available, true));
            if (available.empty()) {
                v = PIC_VALUE_NONE;
                w = 0;
            }
        }
        if (v == PIC_VALUE_NONE) {
            if ((reapplyMode_ != 0 && slot.HoldFlag == 0) || replaceMode_ != 0) {
                slot.Value = PIC_VALUE_NONE;
                slot.SecondValue = 0;
            }
        } else if (slot.HoldFlag == 0) {
            slot.Value = pic::IsPositionItem(id) ? PositionOf(*this, id, v) : v;
            slot.SecondValue = static_cast<std::uint16_t>(w);
        }
    }
    if (id == PIC_ITEM_PAPER_SOURCE) {
        RefreshSourceFlags();
    } else {
        slot.Flags = 0;
    }
    return PIC_OK;
}
