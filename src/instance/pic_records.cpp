/*
 * Finds the part of a data or range record that belongs to an item id, so that other code can work
 * by id instead of by field name. Data items are reached through a table of member pointers, range
 * lists through a switch that pairs a header with its entry array. Each lookup checks the id first
 * and raises PIC_E_BAD_ARGUMENT for a bad one, so callers need a guard. The results refer into the
 * caller's record and are valid only as long as it is.
 */
#include "instance/pic_records.h"

#include "instance/pic_codes.h"

namespace pic {
namespace {

// Ordered by item id, starting at 1: id 1 is PaperSource, id 17 PosterOption. A new id needs its
// entry at the matching place; a missing last one would compile and leave a null member pointer.
constexpr PicDataItem PicDataRecord::*kSlots[PIC_ITEM_COUNT] = {
    &PicDataRecord::PaperSource,   &PicDataRecord::PaperSize,
    &PicDataRecord::CustomLength,  &PicDataRecord::SourceVariant,
    &PicDataRecord::OutputSwitch,  &PicDataRecord::Copies,
    &PicDataRecord::Orientation,   &PicDataRecord::ColorMode,
    &PicDataRecord::MediaType,     &PicDataRecord::Quality,
    &PicDataRecord::ColorAdjust,   &PicDataRecord::ExtendedColorAdjust,
    &PicDataRecord::RollOption,    &PicDataRecord::MarginKind,
    &PicDataRecord::Bidirectional, &PicDataRecord::Layout,
    &PicDataRecord::PosterOption,
};

void CheckItemId(int id) {
    if (!IsItemId(id)) throw CPicException(PIC_E_BAD_ARGUMENT);
}

// N is deduced from the array, so the capacity follows the record's declaration.
template <std::size_t N>
ItemList ListOf(PicRangeHeader& header, PicRangeEntry (&entries)[N]) {
    return {&header, entries, static_cast<int>(N)};
}

}  // namespace

PicDataItem& ItemSlot(int id, PicDataRecord& data) {
    CheckItemId(id);
    // Ids start at 1 and the table at 0, so id 2 reads kSlots[1], PaperSize.
    return data.*kSlots[id - 1];
}

const PicDataItem& ItemSlot(int id, const PicDataRecord& data) {
    CheckItemId(id);
    return data.*kSlots[id - 1];
}

ItemList ItemRangeList(int id, PicRangeRecord& r) {
    CheckItemId(id);
    switch (id) {
        case PIC_ITEM_PAPER_SOURCE:
            return ListOf(r.PaperSourceList, r.PaperSources);
        case PIC_ITEM_PAPER_SIZE:
            return ListOf(r.PaperSizeList, r.PaperSizes);
        case PIC_ITEM_SOURCE_VARIANT:
            return ListOf(r.SourceVariantList, r.SourceVariants);
        case PIC_ITEM_OUTPUT_SWITCH:
            return ListOf(r.OutputSwitchList, r.OutputSwitches);
        case PIC_ITEM_COLOR_MODE:
            return ListOf(r.ColorModeList, r.ColorModes);
        case PIC_ITEM_MEDIA_TYPE:
            return ListOf(r.MediaTypeList, r.MediaTypes);
        case PIC_ITEM_QUALITY:
            return ListOf(r.QualityList, r.Qualities);
        case PIC_ITEM_COLOR_ADJUST:
            return ListOf(r.ColorAdjustList, r.ColorAdjusts);
        case PIC_ITEM_EXTENDED_COLOR_ADJUST:
            return ListOf(r.ExtendedColorAdjustList, r.ExtendedColorAdjusts);
        case PIC_ITEM_ROLL_OPTION:
            return ListOf(r.RollOptionList, r.RollOptions);
        case PIC_ITEM_MARGIN_KIND:
            return ListOf(r.MarginKindList, r.MarginKinds);
        case PIC_ITEM_LAYOUT:
            return ListOf(r.LayoutList, r.Layouts);
        case PIC_ITEM_POSTER_OPTION:
            return ListOf(r.PosterOptionList, r.PosterOptions);
        // These ids are valid but have no list: the caller gets an empty ItemList, not an
        // exception.
        default:  // custom length, copies, orientation, bidirectional
            return {};
    }
}

ConstItemList ItemRangeList(int id, const PicRangeRecord& ranges) {
    // The cast is sound because the other overload only takes addresses and writes nothing; the
    // returned type makes the list const again.
    const ItemList list = ItemRangeList(id, const_cast<PicRangeRecord&>(ranges));
    return {list.header, list.entries, list.capacity};
}

}  // namespace pic
