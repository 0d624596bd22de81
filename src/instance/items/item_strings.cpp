// What callers read of the ranges: the PIC_GetRange copy of the range record and the display
// names of PIC_GetString.
#include <string>

#include "foundation/text/safe_string.h"
#include "instance/items/item_lists.h"
#include "instance/object/pic.h"
#include "instance/session/session.h"

namespace {

// The data item behind each PIC_STRING_ list, and the kind of text that names its values.
struct StringItem {
    int item;
    int textKind;
};
constexpr StringItem kStringItems[] = {
    {PIC_ITEM_PAPER_SOURCE, textkind::kPaperSource},
    {PIC_ITEM_PAPER_SIZE, textkind::kPaperSize},
    {PIC_ITEM_MEDIA_TYPE, textkind::kMediaType},
    {PIC_ITEM_QUALITY, textkind::kQuality},
};

}  // namespace

int CPic::GetRange(PicRangeRecord* out) {
    PicRangeRecord work = ranges_;
    SetListChangedFlags(0);
    // Callers choose the quality and the margin kind by position.
    for (const int id : {PIC_ITEM_QUALITY, PIC_ITEM_MARGIN_KIND}) {
        int position = 0;
        for (PicRangeEntry& entry : pic::EntriesInUse(pic::ItemRangeList(id, work))) {
            entry.Value = ++position;
        }
    }
    if (SourceLacksCapability14(data_.PaperSource.Value) != 0) {
        work.CustomLengthMin = 0;
        work.CustomLengthMax = 0;
    }
    *out = work;
    return PIC_OK;
}

int CPic::GetString(char* text, int item, int index) {
    std::string name;
    if (const int code = GetItemString(item, index, name)) return code;
    SafeCopyN(text, PIC_STRING_CHARS, name.c_str(), PIC_STRING_CHARS - 1);
    return PIC_OK;
}

int CPic::GetItemString(int item, int index, std::string& out) {
    out.clear();
    if (item < PIC_STRING_PAPER_SOURCE || item > PIC_STRING_QUALITY) return PIC_E_BAD_ARGUMENT;
    const StringItem& chosen = kStringItems[item - 1];
    if (index == PIC_STRING_CURRENT) {
        int second = 0;
        if (QueryCurrentValue(chosen.item, &index, &second) != PIC_OK || index == PIC_VALUE_NONE) {
            return PIC_E_BAD_ARGUMENT;
        }
    }
    int value = index;
    if (chosen.item == PIC_ITEM_QUALITY) {
        if (MapQualityPosition(index, &value, false) != PIC_OK) return PIC_E_BAD_ARGUMENT;
    }
    // A value without a text of its own is named by an empty text; the status adds nothing.
    GetSession().GetItemText(chosen.textKind, out, value);
    if (out.empty() && chosen.item != PIC_ITEM_QUALITY) out = "Unknown";
    return PIC_OK;
}
