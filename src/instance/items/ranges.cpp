// The range record: every value the driver can offer for each item with a list, built once at
// attach, and the availability of each value, refreshed from the session after every change.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "instance/items/item_lists.h"
#include "instance/object/pic.h"
#include "instance/session/session.h"

namespace {

// The walks over the lists skip the colour-adjustment item not in use.
template <typename Visit>
int ForEachListInUse(const CPic& instance, Visit&& visit) {
    // kRecordOrder sets the order of the walk, and the first code other than PIC_OK ends it, so
    // the items after a failing one are not visited.
    for (const int id : pic::kRecordOrder) {
        if (!instance.IsItemInUse(id)) continue;
        if (const int code = visit(id)) return code;
    }
    return PIC_OK;
}

// A session list status as a result: not offered reads as an empty list.
int ListResult(int status, std::vector<int>& list) {
    if (status == sessionstatus::kNotAvailable) {
        list.clear();
        return PIC_OK;
    }
    // After any other failure the list is emptied too, so no partly filled list goes on with the
    // error code.
    if (status != sessionstatus::kOk) list.clear();
    return pic::MapSessionCode(status);
}

}  // namespace

// Fills a local record and copies it to ranges_ only when every item succeeded; a failure leaves
// ranges_ as it was.
int CPic::BuildRanges() {
    PicRangeRecord work{};
    if (const int code =
            ForEachListInUse(*this, [&](int id) { return BuildItemRange(id, work); })) {
        return code;
    }
    ranges_ = work;
    // This must follow the copy, because the flags are set in ranges_ and not in work. Every list
    // in use then counts as changed for the new printer.
    SetListChangedFlags(1);
    return PIC_OK;
}

int CPic::BuildItemRange(int id, PicRangeRecord& work) {
    const pic::ItemList target = pic::ItemRangeList(id, work);
    // An item without a list has no header and is passed over as a success.
    if (!target.header) return PIC_OK;
    std::vector<int> list;
    if (const int code = ListResult(GetSession().GetAllList(id, list), list)) return code;
    FilterList(id, list);
    // A list longer than its place is cut so that the writes stay inside the entries. With
    // capacity 10 and 12 values, ten are stored and the return below still reports
    // PIC_E_LIST_TOO_LONG, which keeps BuildRanges from taking over the record.
    const int count = std::min(static_cast<int>(list.size()), target.capacity);
    target.header->Count = count;
    target.header->TileMask = 0;
    for (int i = 0; i < count; ++i) {
        target.entries[i].Value = list[i];
        // Nothing counts as available until MergeItemList has compared the entry with the
        // session's current list.
        target.entries[i].Available = 0;
    }
    return static_cast<int>(list.size()) > target.capacity ? PIC_E_LIST_TOO_LONG : PIC_OK;
}

// Both BuildItemRange and MergeItemList filter through here, so the full list and the current list
// are compared without the same values.
void CPic::FilterList(int id, std::vector<int>& list) {
    switch (id) {
        case PIC_ITEM_PAPER_SIZE:  // the custom size is chosen through the custom length
            std::erase(list, MVUICT_PAPER_SIZE_CUSTOM);
            break;
        case PIC_ITEM_LAYOUT:  // normal and the posters; the multi-page layouts are not offered
            // Keeps 1 to 4: a list of 0, 1, 4, 6 becomes 1, 4.
            std::erase_if(list, [](int value) { return value < 1 || value > 4; });
            break;
        default:
            break;
    }
}

void CPic::SetListChangedFlags(int changed) {
    ForEachListInUse(*this, [&](int id) {
        const pic::ItemList list = pic::ItemRangeList(id, ranges_);
        if (list.header) list.header->Changed = changed;
        return PIC_OK;
    });
}

// Items refreshed before a failing one keep their new state, since RefreshItemList undoes only its
// own item's changes.
int CPic::RefreshLists() {
    return ForEachListInUse(*this, [&](int id) { return RefreshItemList(id); });
}

int CPic::RefreshItemList(int id) {
    // These items leave before the session is asked, so their part of ranges_ stays as it was.
    if (id == PIC_ITEM_COPIES || id == PIC_ITEM_ORIENTATION || id == PIC_ITEM_BIDIRECTIONAL) {
        return PIC_OK;
    }
    std::vector<int> list;
    int tileMask = 0;
    if (const int code = QuerySessionList(id, list, &tileMask)) return code;
    // The merge writes straight into ranges_, entry by entry. If it fails or raises halfway, this
    // copy puts the record back; a failed query has returned before anything was touched.
    const PicRangeRecord saved = ranges_;
    const int code = pic::GuardPicOperation([&] { return MergeItemList(id, list, tileMask); });
    if (code != PIC_OK) ranges_ = saved;
    return code;
}

int CPic::QuerySessionList(int id, std::vector<int>& list, int* tileMask) {
    list.clear();
    *tileMask = 0;
    CPicSession& session = GetSession();
    // The custom length has limits instead of choices. They travel as a list of two, minimum then
    // maximum, each taken from the first element of its pair, and MergeItemList reads them back by
    // position.
    if (id == PIC_ITEM_CUSTOM_LENGTH) {
        std::int32_t minimum[2] = {};
        std::int32_t maximum[2] = {};
        const int status = session.GetCustomSizeLimits(minimum, maximum);
        if (status == sessionstatus::kOk) list = {minimum[0], maximum[0]};
        return ListResult(status, list);
    }
    if (id == PIC_ITEM_POSTER_OPTION) {
        const int status = session.GetRangeItem(id, list, tileMask, false);
        // A mask written by a call that then failed must not reach the header.
        if (status != sessionstatus::kOk) *tileMask = 0;
        return ListResult(status, list);
    }
    return ListResult(session.GetCurrentList(id, list), list);
}

int CPic::MergeItemList(int id, std::vector<int>& list, int tileMask) {
    if (id == PIC_ITEM_CUSTOM_LENGTH) {
        // An empty list, which is what a session without custom sizes gives, sets both limits to
        // 0.
        const bool limits = list.size() == 2;
        ranges_.CustomLengthMin = limits ? list[0] : 0;
        ranges_.CustomLengthMax = limits ? list[1] : 0;
        return PIC_OK;
    }
    if (id == PIC_ITEM_QUALITY) return RebuildQualityList(list);
    const pic::ItemList target = pic::ItemRangeList(id, ranges_);
    if (!target.header) return PIC_OK;
    target.header->TileMask = tileMask;
    FilterList(id, list);
    // The entries keep their values and places; just their flags follow the session. With entries
    // 1, 2, 3 and a current list of 1, 3 the flags become 1, 0, 1. Changed is set when a flag
    // really flips and is not cleared here.
    for (PicRangeEntry& entry : pic::EntriesInUse(target)) {
        const auto offered = std::find(list.begin(), list.end(), entry.Value);
        const int available = offered != list.end() ? 1 : 0;
        if (available != entry.Available) {
            target.header->Changed = 1;
            entry.Available = available;
        }
        // Each value of the current list marks one entry.
        if (offered != list.end()) list.erase(offered);
    }
    return PIC_OK;
}

int CPic::RebuildQualityList(const std::vector<int>& list) {
    const pic::ItemList target = pic::ItemRangeList(PIC_ITEM_QUALITY, ranges_);
    const int length = static_cast<int>(list.size());
    // The old count is needed for this comparison, so Count is overwritten further down.
    if (length != target.header->Count) target.header->Changed = 1;
    const int count = std::min(length, target.capacity);
    // Clearing the whole capacity keeps entries of a longer earlier list from surviving behind a
    // shorter new one.
    std::fill_n(target.entries, target.capacity, PicRangeEntry{});
    for (int i = 0; i < count; ++i) {
        target.entries[i].Value = list[i];
        target.entries[i].Available = 1;
    }
    target.header->Count = count;
    // The base qualities come first in the ascending list: their count is also the position of
    // the last of them.
    ranges_.BaseQualityFirst = 0;
    ranges_.BaseQualityLast = 0;
    const auto base = std::count_if(list.begin(), list.end(), [](int value) {
        return std::find(pic::kBaseQualities.begin(), pic::kBaseQualities.end(), value) !=
               pic::kBaseQualities.end();
    });
    // Positions are 1-based: with three base qualities in a list of five, First is 1 and Last is
    // 3. Without any, both stay 0.
    if (base > 0) {
        ranges_.BaseQualityFirst = 1;
        ranges_.BaseQualityLast = static_cast<int>(base);
    }
    return PIC_OK;
}
