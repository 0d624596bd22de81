// Where each item's slot and list lie in the two records, by item id.
#include <gtest/gtest.h>

#include <cstddef>

#include "instance/object/pic.h"
#include "instance/pic_codes.h"
#include "instance/pic_records.h"

namespace {

std::ptrdiff_t OffsetIn(const void* record, const void* field) {
    return static_cast<const char*>(field) - static_cast<const char*>(record);
}

TEST(ItemLocations, EachIdHasItsSlotAndList) {
    struct Row {
        int id;
        std::ptrdiff_t slot;
        std::ptrdiff_t header;  // -1: no list
        int capacity;
    };
    const Row rows[] = {
        {1, 0, 0, 60},       {4, 40, 1708, 2},   {5, 80, 1792, 2},   {2, 120, 1876, 200},
        {6, 160, -1, 0},     {7, 200, -1, 0},    {8, 240, 7504, 3},  {9, 280, 7616, 30},
        {10, 320, 8484, 10}, {11, 360, 8792, 5}, {3, 400, -1, 0},    {13, 440, 8960, 5},
        {14, 480, 9128, 5},  {15, 520, -1, 0},   {16, 560, 9312, 6}, {17, 600, 9508, 3},
        {12, 640, 9620, 16},
    };
    PicDataRecord data{};
    PicRangeRecord ranges{};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const CPic::ItemLocation location = CPic::LocateItem(row.id, data, ranges);
        EXPECT_EQ(OffsetIn(&data, location.slot), row.slot);
        const pic::ItemList& list = location.list;
        if (row.header < 0) {
            EXPECT_EQ(list.header, nullptr);
            EXPECT_EQ(list.capacity, 0);
            continue;
        }
        EXPECT_EQ(OffsetIn(&ranges, list.header), row.header);
        EXPECT_EQ(OffsetIn(&ranges, list.entries), row.header + 28);
        EXPECT_EQ(list.capacity, row.capacity);
        const PicRangeRecord& constRanges = ranges;
        EXPECT_EQ(pic::ItemRangeList(row.id, constRanges).entries, list.entries);
    }
}

TEST(ItemLocations, AnIdThatIsNoItemIsABadArgument) {
    PicDataRecord data{};
    PicRangeRecord ranges{};
    for (const int id : {0, 18, 19, 50, -1}) {
        EXPECT_EQ(pic::GuardPicOperation([&] { return pic::ItemSlot(id, data).Value; }),
                  PIC_E_BAD_ARGUMENT);
        EXPECT_EQ(
            pic::GuardPicOperation([&] { return CPic::LocateItem(id, data, ranges).slot->Value; }),
            PIC_E_BAD_ARGUMENT);
        EXPECT_EQ(pic::GuardPicOperation([&] { return pic::ItemRangeList(id, ranges).capacity; }),
                  PIC_E_BAD_ARGUMENT);
    }
}

TEST(ItemLocations, TheOrdersHoldEveryItemOnce) {
    for (const auto* order : {&pic::kRecordOrder, &pic::kApplyOrder}) {
        bool seen[PIC_ITEM_COUNT + 1] = {};
        for (const int id : *order) {
            ASSERT_TRUE(pic::IsItemId(id));
            EXPECT_FALSE(seen[id]) << id;
            seen[id] = true;
        }
    }
}

}  // namespace
