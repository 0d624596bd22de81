// The range record as the instance keeps it: availability of values and positions, merging a
// current list into the entries, the quality list with its base qualities, and the copy callers
// get.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "instance/exports/entry_frames.h"
#include "instance/items/item_lists.h"
#include "instance/object/pic.h"
#include "instance/session/session.h"
#include "instance_fixture.h"

namespace {

// Fills an item's list in a range record: values, each with its available flag.
void PutList(PicRangeRecord& ranges, int id, std::initializer_list<std::pair<int, int>> entries) {
    const pic::ItemList list = pic::ItemRangeList(id, ranges);
    list.header->Count = static_cast<int>(entries.size());
    int i = 0;
    for (const auto& [value, available] : entries) {
        list.entries[i].Value = value;
        list.entries[i].Available = available;
        ++i;
    }
}

std::vector<std::pair<int, int>> EntriesOf(const PicRangeRecord& ranges, int id) {
    const pic::ConstItemList list = pic::ItemRangeList(id, ranges);
    std::vector<std::pair<int, int>> entries;
    for (int i = 0; i < list.header->Count; ++i)
        entries.emplace_back(list.entries[i].Value, list.entries[i].Available);
    return entries;
}

using Entries = std::vector<std::pair<int, int>>;

// An instance without a printer: the list operations work on its records alone.
class RangeRecordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PicRangeRecord ranges{};
        PutList(ranges, PIC_ITEM_QUALITY, {{2, 1}, {4, 0}, {5, 1}});
        PutList(ranges, PIC_ITEM_MARGIN_KIND, {{1, 0}, {2, 1}});
        PutList(ranges, PIC_ITEM_PAPER_SIZE, {{9, 1}, {11, 0}, {13, 1}});
        ranges.CustomLengthMin = 890;
        ranges.CustomLengthMax = 5000;
        instance_.SetRangeRecord(ranges);
    }
    CPic instance_{300};
};

TEST_F(RangeRecordTest, ValuesAreOfferedByTheirEntriesOrByTheItemsFixedRanges) {
    struct Row {
        int id;
        int value;
        bool values;
        bool offered;
    };
    const Row rows[] = {
        {PIC_ITEM_PAPER_SIZE, 9, false, true},
        {PIC_ITEM_PAPER_SIZE, 11, false, false},
        {PIC_ITEM_PAPER_SIZE, 15, false, false},
        {PIC_ITEM_PAPER_SIZE, -1, false, false},
        {PIC_ITEM_COPIES, 0, false, false},
        {PIC_ITEM_COPIES, 1, false, true},
        {PIC_ITEM_COPIES, 9999, false, true},
        {PIC_ITEM_COPIES, 10000, false, false},
        {PIC_ITEM_ORIENTATION, -1, false, true},
        {PIC_ITEM_ORIENTATION, 2, false, true},
        {PIC_ITEM_ORIENTATION, 0, false, false},
        {PIC_ITEM_BIDIRECTIONAL, 3, false, false},
        {PIC_ITEM_QUALITY, 1, false, true},
        {PIC_ITEM_QUALITY, 2, false, false},
        {PIC_ITEM_QUALITY, 3, false, true},
        {PIC_ITEM_QUALITY, 4, false, false},
        {PIC_ITEM_QUALITY, 0, false, false},
        {PIC_ITEM_QUALITY, 5, true, true},
        {PIC_ITEM_QUALITY, 4, true, false},
        {PIC_ITEM_QUALITY, 1, true, false},
        {PIC_ITEM_MARGIN_KIND, 2, false, true},
        {PIC_ITEM_MARGIN_KIND, 1, false, false},
        // Without a source that takes a custom length, every length is accepted.
        {PIC_ITEM_CUSTOM_LENGTH, 10, false, true},
        {PIC_ITEM_CUSTOM_LENGTH, 0, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.id << " " << row.value << " " << row.values);
        EXPECT_EQ(instance_.IsValueAvailable(row.id, row.value, row.values), row.offered);
    }
}

TEST_F(RangeRecordTest, TheAvailableValuesComeInListOrder) {
    struct Row {
        int id;
        bool values;
        std::vector<int> expected;
    };
    const Row rows[] = {
        {PIC_ITEM_QUALITY, false, {1, 3}},     {PIC_ITEM_QUALITY, true, {2, 5}},
        {PIC_ITEM_MARGIN_KIND, false, {2}},    {PIC_ITEM_PAPER_SIZE, false, {9, 13}},
        {PIC_ITEM_ORIENTATION, false, {2, 1}}, {PIC_ITEM_BIDIRECTIONAL, true, {2, 1}},
        {PIC_ITEM_COPIES, false, {1}},         {PIC_ITEM_CUSTOM_LENGTH, false, {890}},
        {PIC_ITEM_MEDIA_TYPE, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        std::vector<int> list{77};
        EXPECT_EQ(instance_.GetAvailableValues(row.id, list, row.values), PIC_OK);
        EXPECT_EQ(list, row.expected);
    }
}

TEST_F(RangeRecordTest, PositionsAndValuesMapBothWays) {
    struct Row {
        int a;
        bool values;
        int result;
        int out;
    };
    const Row quality[] = {
        {-1, false, PIC_OK, -1}, {1, false, PIC_OK, 2}, {3, false, PIC_OK, 5},
        {0, false, 5, -1},       {4, false, 5, -1},     {-1, true, PIC_OK, -1},
        {4, true, PIC_OK, 2},    {5, true, PIC_OK, 3},  {3, true, 5, -1},
    };
    for (const Row& row : quality) {
        SCOPED_TRACE(testing::Message() << row.a << " " << row.values);
        int out = 42;
        EXPECT_EQ(instance_.MapQualityPosition(row.a, &out, row.values), row.result);
        EXPECT_EQ(out, row.out);
    }
    int out = 42;
    EXPECT_EQ(instance_.MapMarginPosition(2, &out, false), PIC_OK);
    EXPECT_EQ(out, 2);
    EXPECT_EQ(instance_.MapMarginPosition(3, &out, true), PIC_E_BAD_ARGUMENT);
    EXPECT_EQ(out, -1);
}

TEST(RangeLists, FilteringDropsWhatAnItemNeverOffers) {
    std::vector<int> papers{9, 256, 11, 256};
    CPic::FilterList(PIC_ITEM_PAPER_SIZE, papers);
    EXPECT_EQ(papers, (std::vector<int>{9, 11}));
    std::vector<int> layouts{1, 2, 3, 4, 5, 6};
    CPic::FilterList(PIC_ITEM_LAYOUT, layouts);
    EXPECT_EQ(layouts, (std::vector<int>{1, 2, 3, 4}));
    std::vector<int> media{256, 257};
    CPic::FilterList(PIC_ITEM_MEDIA_TYPE, media);
    EXPECT_EQ(media, (std::vector<int>{256, 257}));
}

TEST_F(RangeRecordTest, MergingMarksWhatTheCurrentListOffersAndNotesAChange) {
    // Each value of the current list marks one entry; 256 is filtered, 7 has no entry.
    std::vector<int> current{13, 256, 7, 11};
    ASSERT_EQ(instance_.MergeItemList(PIC_ITEM_PAPER_SIZE, current, 0), PIC_OK);
    PicRangeRecord ranges = instance_.GetRangeRecord();
    EXPECT_EQ(EntriesOf(ranges, PIC_ITEM_PAPER_SIZE), (Entries{{9, 0}, {11, 1}, {13, 1}}));
    EXPECT_EQ(ranges.PaperSizeList.Changed, 1);

    ranges.PaperSizeList.Changed = 0;
    PutList(ranges, PIC_ITEM_LAYOUT, {{1, 1}, {2, 0}, {2, 0}});
    instance_.SetRangeRecord(ranges);
    current = {11, 13};
    ASSERT_EQ(instance_.MergeItemList(PIC_ITEM_PAPER_SIZE, current, 0), PIC_OK);
    EXPECT_EQ(instance_.GetRangeRecord().PaperSizeList.Changed, 0);

    current = {1, 2, 5};
    ASSERT_EQ(instance_.MergeItemList(PIC_ITEM_LAYOUT, current, 0), PIC_OK);
    EXPECT_EQ(EntriesOf(instance_.GetRangeRecord(), PIC_ITEM_LAYOUT),
              (Entries{{1, 1}, {2, 1}, {2, 0}}));

    current = {1, 2};
    ASSERT_EQ(instance_.MergeItemList(PIC_ITEM_POSTER_OPTION, current, 0x7), PIC_OK);
    EXPECT_EQ(instance_.GetRangeRecord().PosterOptionList.TileMask, 0x7);

    current = {1000, 3000};
    ASSERT_EQ(instance_.MergeItemList(PIC_ITEM_CUSTOM_LENGTH, current, 0), PIC_OK);
    EXPECT_EQ(instance_.GetRangeRecord().CustomLengthMin, 1000);
    EXPECT_EQ(instance_.GetRangeRecord().CustomLengthMax, 3000);
    current = {1000};
    ASSERT_EQ(instance_.MergeItemList(PIC_ITEM_CUSTOM_LENGTH, current, 0), PIC_OK);
    EXPECT_EQ(instance_.GetRangeRecord().CustomLengthMin, 0);
    EXPECT_EQ(instance_.GetRangeRecord().CustomLengthMax, 0);
}

TEST_F(RangeRecordTest, TheQualityListIsTheCurrentOneWithItsBaseQualitiesCounted) {
    struct Row {
        std::vector<int> current;
        int baseFirst;
        int baseLast;
    };
    const Row rows[] = {
        {{1, 2, 3, 4, 5}, 1, 3},
        {{2, 3, 5}, 1, 2},
        {{4, 5}, 0, 0},
        {{}, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.current.size());
        PicRangeRecord ranges = instance_.GetRangeRecord();
        ranges.QualityList.Changed = 0;
        instance_.SetRangeRecord(ranges);
        std::vector<int> current = row.current;
        ASSERT_EQ(instance_.MergeItemList(PIC_ITEM_QUALITY, current, 0), PIC_OK);
        ranges = instance_.GetRangeRecord();
        Entries expected;
        for (const int value : row.current)
            expected.emplace_back(value, 1);
        EXPECT_EQ(EntriesOf(ranges, PIC_ITEM_QUALITY), expected);
        EXPECT_EQ(ranges.Qualities[row.current.size()].Value, 0);
        EXPECT_EQ(ranges.QualityList.Changed, 1);  // each length differs from the one before
        EXPECT_EQ(ranges.BaseQualityFirst, row.baseFirst);
        EXPECT_EQ(ranges.BaseQualityLast, row.baseLast);
    }
    // The same length again is no change, even with other qualities.
    PicRangeRecord ranges = instance_.GetRangeRecord();
    ranges.QualityList.Changed = 0;
    instance_.SetRangeRecord(ranges);
    ASSERT_EQ(instance_.RebuildQualityList({}), PIC_OK);
    EXPECT_EQ(instance_.GetRangeRecord().QualityList.Changed, 0);
}

TEST_F(RangeRecordTest, CallersGetPositionsAndTheChangedFlagsOnce) {
    PicRangeRecord ranges = instance_.GetRangeRecord();
    ranges.QualityList.Changed = 1;
    ranges.PaperSizeList.Changed = 1;
    instance_.SetRangeRecord(ranges);

    PicRangeRecord first{};
    ASSERT_EQ(instance_.GetRange(&first), PIC_OK);
    EXPECT_EQ(EntriesOf(first, PIC_ITEM_QUALITY), (Entries{{1, 1}, {2, 0}, {3, 1}}));
    EXPECT_EQ(EntriesOf(first, PIC_ITEM_MARGIN_KIND), (Entries{{1, 0}, {2, 1}}));
    EXPECT_EQ(EntriesOf(first, PIC_ITEM_PAPER_SIZE), (Entries{{9, 1}, {11, 0}, {13, 1}}));
    EXPECT_EQ(first.QualityList.Changed, 1);
    EXPECT_EQ(first.PaperSizeList.Changed, 1);
    EXPECT_EQ(first.CustomLengthMax, 5000);

    // The instance keeps the values and has no change to tell any more.
    EXPECT_EQ(EntriesOf(instance_.GetRangeRecord(), PIC_ITEM_QUALITY),
              (Entries{{2, 1}, {4, 0}, {5, 1}}));
    PicRangeRecord second{};
    ASSERT_EQ(instance_.GetRange(&second), PIC_OK);
    EXPECT_EQ(second.QualityList.Changed, 0);
    EXPECT_EQ(second.PaperSizeList.Changed, 0);
}

// The ranges of the sample's printers as attach builds them and the refresh keeps them.
class AttachedRangesTest : public SampleInstanceTest {
  protected:
    PicHandle* Attach(const char* printer) {
        PicHandle* handle = Create(200);
        PicSpecifiesRecord specifies{};
        EXPECT_EQ(PIC_PrinterSpecifies(handle, &specifies, printer), PIC_OK);
        return handle;
    }
    static std::vector<int> AllList(PicHandle* handle, int id) {
        std::vector<int> list;
        EXPECT_EQ(pic::InstanceOf(handle)->GetSession().GetAllList(id, list), sessionstatus::kOk);
        return list;
    }
    static std::vector<int> Values(const PicRangeRecord& ranges, int id) {
        std::vector<int> values;
        for (const auto& [value, available] : EntriesOf(ranges, id))
            values.push_back(value);
        return values;
    }
};

TEST_F(AttachedRangesTest, TheListsHoldWhatTheDriverOffersExceptTheCustomSizeAndMultiPage) {
    PicHandle* handle = Attach(kDeskPrinter);
    auto ranges = std::make_unique<PicRangeRecord>();
    ASSERT_EQ(PIC_GetRange(handle, ranges.get()), PIC_OK);

    std::vector<int> papers = AllList(handle, PIC_ITEM_PAPER_SIZE);
    ASSERT_TRUE(pic::Contains(papers, MVUICT_PAPER_SIZE_CUSTOM));
    std::erase(papers, MVUICT_PAPER_SIZE_CUSTOM);
    EXPECT_EQ(Values(*ranges, PIC_ITEM_PAPER_SIZE), papers);
    ASSERT_EQ(AllList(handle, PIC_ITEM_LAYOUT), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Values(*ranges, PIC_ITEM_LAYOUT), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Values(*ranges, PIC_ITEM_PAPER_SOURCE), (std::vector<int>{7, 270, 4}));
    // Plain paper in colour: the base qualities, as positions.
    EXPECT_EQ(EntriesOf(*ranges, PIC_ITEM_QUALITY), (Entries{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(ranges->BaseQualityFirst, 1);
    EXPECT_EQ(ranges->BaseQualityLast, 3);
    // Every list is new to the caller; item 11 is not in use.
    for (const int id : pic::kRecordOrder) {
        const pic::ConstItemList list = pic::ItemRangeList(id, std::as_const(*ranges));
        if (!list.header) continue;
        EXPECT_EQ(list.header->Changed, id == PIC_ITEM_COLOR_ADJUST ? 0 : 1) << id;
    }
    EXPECT_EQ(ranges->ColorAdjustList.Count, 0);
    EXPECT_GT(ranges->ExtendedColorAdjustList.Count, 0);
}

TEST_F(AttachedRangesTest, TheCustomLengthLimitsShowOnlyOnASourceThatTakesOne) {
    PicHandle* desk = Attach(kDeskPrinter);
    auto ranges = std::make_unique<PicRangeRecord>();
    ASSERT_EQ(PIC_GetRange(desk, ranges.get()), PIC_OK);
    EXPECT_EQ(ranges->CustomLengthMin, 0);
    EXPECT_EQ(ranges->CustomLengthMax, 0);
    // The instance keeps the sheet feeder's limits all the same.
    EXPECT_EQ(pic::InstanceOf(desk)->GetRangeRecord().CustomLengthMin, 1270);
    EXPECT_EQ(pic::InstanceOf(desk)->GetRangeRecord().CustomLengthMax, 11176);

    PicHandle* large = Attach(kLargePrinter);
    ASSERT_EQ(PIC_GetRange(large, ranges.get()), PIC_OK);
    EXPECT_EQ(ranges->CustomLengthMin, 1270);
    EXPECT_EQ(ranges->CustomLengthMax, 180000);
}

TEST_F(AttachedRangesTest, AChangeOfSourceMarksTheListsWhoseOfferChanged) {
    PicHandle* handle = Attach(kDeskPrinter);
    auto ranges = std::make_unique<PicRangeRecord>();
    ASSERT_EQ(PIC_GetRange(handle, ranges.get()), PIC_OK);

    PicDataRecord request = pic::InstanceOf(handle)->GetDataRecord();
    request.PaperSource.Value = 270;
    request.PaperSource.SetFlag = 1;
    char message[PIC_MESSAGE_CHARS];
    ASSERT_EQ(PIC_SetData(handle, message, &request), PIC_OK);
    ASSERT_EQ(PIC_GetRange(handle, ranges.get()), PIC_OK);
    // The borderless feeder takes four of the papers and none of the sheet-only media.
    EXPECT_EQ(ranges->PaperSizeList.Changed, 1);
    std::vector<int> offered;
    for (const auto& [value, available] : EntriesOf(*ranges, PIC_ITEM_PAPER_SIZE)) {
        if (available) offered.push_back(value);
    }
    EXPECT_EQ(offered, (std::vector<int>{9, 1, 70, 43}));
    EXPECT_EQ(ranges->MediaTypeList.Changed, 1);
    EXPECT_EQ(ranges->PaperSourceList.Changed, 0);
}

// Models with as many paper sources as the range record has room for, and one more.
class SourceCountTest : public InstanceModelTest {
  protected:
    int AttachWithSources(int count) {
        sample::CfgModel model = SmallModel();
        model.header.Byte121 = 1;
        model.sources.clear();
        for (int id = 1; id <= count; ++id)
            model.sources.push_back(sample::Source(static_cast<std::int16_t>(id), 1));
        Start(model);
        PicSpecifiesRecord specifies{};
        return PIC_PrinterSpecifies(Create(), &specifies, kPrinter);
    }
};

TEST_F(SourceCountTest, SixtySourcesFit) {
    EXPECT_EQ(AttachWithSources(PIC_RANGE_PAPER_SOURCES), PIC_OK);
}

TEST_F(SourceCountTest, SixtyOneSourcesFailTheAttach) {
    EXPECT_EQ(AttachWithSources(PIC_RANGE_PAPER_SOURCES + 1), PIC_E_LIST_TOO_LONG);
}

}  // namespace
