// Applying data items on the sample's desk printer: what a request changes, what the driver's
// rules change after it, and how a refused request is undone byte for byte.
#include <cstdint>
#include <cstring>
#include <memory>

#include "foundation/config/cfg_flags.h"
#include "instance/exports/entry_frames.h"
#include "instance/object/pic.h"
#include "instance/session/session.h"
#include "instance_fixture.h"
#include "model/devmode/devmode_flags.h"
#include "mvuict/devmode.h"

namespace {

// The desk printer attached with the plain interface (item 11 in use).
class SetDataTest : public SampleInstanceTest {
  protected:
    void SetUp() override {
        SampleInstanceTest::SetUp();
        handle_ = Create(100);
        PicSpecifiesRecord specifies{};
        ASSERT_EQ(PIC_PrinterSpecifies(handle_, &specifies, kDeskPrinter), PIC_OK);
    }

    CPic& Instance() { return *pic::InstanceOf(handle_); }
    PicDataRecord Data() { return Instance().GetDataRecord(); }
    DriverDevMode DevMode() {
        DriverDevMode devMode{};
        int size = 0;
        EXPECT_EQ(PIC_GetDevMode(handle_, &devMode, &size), PIC_OK);
        return devMode;
    }
    // A request from the instance's record with the given items set and no other.
    struct Item {
        int id;
        int value;
        int hold = 0;
    };
    PicDataRecord Request(std::initializer_list<Item> items) {
        PicDataRecord request = Data();
        for (int id = 1; id <= PIC_ITEM_COUNT; ++id)
            pic::ItemSlot(id, request).SetFlag = 0;
        for (const Item& item : items) {
            PicDataItem& slot = pic::ItemSlot(item.id, request);
            slot.Value = item.value;
            slot.SetFlag = 1;
            slot.HoldFlag = item.hold;
        }
        return request;
    }
    int Set(const PicDataRecord& request) {
        std::memset(message_, 'x', sizeof message_);
        return PIC_SetData(handle_, message_, &request);
    }
    int Set(std::initializer_list<Item> items) { return Set(Request(items)); }

    // What a refused request must leave exactly as it was.
    struct Snapshot {
        PicDataRecord data;
        std::unique_ptr<PicRangeRecord> ranges;
        DriverDevMode devMode;
    };
    Snapshot Take() {
        return {Data(), std::make_unique<PicRangeRecord>(Instance().GetRangeRecord()), DevMode()};
    }
    void ExpectUnchanged(const Snapshot& before) {
        const PicDataRecord data = Data();
        EXPECT_EQ(std::memcmp(&data, &before.data, sizeof data), 0);
        EXPECT_EQ(
            std::memcmp(&Instance().GetRangeRecord(), before.ranges.get(), sizeof(PicRangeRecord)),
            0);
        const DriverDevMode devMode = DevMode();
        EXPECT_EQ(std::memcmp(&devMode, &before.devMode, sizeof devMode), 0);
    }

    PicHandle* handle_ = nullptr;
    char message_[PIC_MESSAGE_CHARS] = {};
};

TEST_F(SetDataTest, ARequestChangesItsItemsAndTheSettings) {
    ASSERT_EQ(Set({{PIC_ITEM_PAPER_SIZE, 11}, {PIC_ITEM_COPIES, 3}}), PIC_OK);
    const PicDataRecord data = Data();
    EXPECT_EQ(data.PaperSize.Value, 11);
    EXPECT_EQ(data.PaperSize.Status, PIC_STATUS_UNCHANGED);
    EXPECT_EQ(data.Copies.Value, 3);
    const DriverDevMode devMode = DevMode();
    EXPECT_EQ(devMode.dmPaperSize, 11);
    EXPECT_EQ(devMode.dmCopies, 3);
    // On success the message is the warning text: none for these settings.
    EXPECT_STREQ(message_, "");
}

TEST_F(SetDataTest, TheCurrentValueCountsAsAppliedAndChangesNothing) {
    // Once the driver's rules have run over the attached settings, a request of what is there
    // pushes nothing.
    ASSERT_EQ(Set({{PIC_ITEM_COPIES, 2}}), PIC_OK);
    const Snapshot before = Take();
    EXPECT_EQ(Set({{PIC_ITEM_COPIES, 2}}), PIC_OK);
    // Only the set-flag the first request left in the instance's record is gone.
    PicDataRecord data = Data();
    EXPECT_EQ(data.Copies.SetFlag, 0);
    data.Copies.SetFlag = 1;
    EXPECT_EQ(std::memcmp(&data, &before.data, sizeof data), 0);
    const DriverDevMode devMode = DevMode();
    EXPECT_EQ(std::memcmp(&devMode, &before.devMode, sizeof devMode), 0);
}

TEST_F(SetDataTest, ARefusedRequestIsUndoneAsAWhole) {
    ASSERT_EQ(Set({{PIC_ITEM_PAPER_SIZE, 11}, {PIC_ITEM_COPIES, 3}}), PIC_OK);
    const Snapshot before = Take();
    std::memset(message_, 'x', sizeof message_);
    struct Case {
        const char* what;
        PicDataRecord request;
    };
    PicDataRecord nothingSet = Request({});
    PicDataRecord unusedItem = Request({{PIC_ITEM_EXTENDED_COLOR_ADJUST, 2}});
    const Case cases[] = {
        // The paper is applied before the copies are found out of range.
        {"copies out of range", Request({{PIC_ITEM_PAPER_SIZE, 9}, {PIC_ITEM_COPIES, 0}})},
        {"copies above the range", Request({{PIC_ITEM_COPIES, 10000}})},
        {"a paper not offered", Request({{PIC_ITEM_PAPER_SIZE, 256}})},
        {"an orientation not offered", Request({{PIC_ITEM_ORIENTATION, 3}})},
        {"no set-flag", nothingSet},
        {"only the colour-adjustment item not in use", unusedItem},
        // Accepted, but a source without a custom length keeps none.
        {"a custom length that cannot take effect", Request({{PIC_ITEM_CUSTOM_LENGTH, 1500}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char message[PIC_MESSAGE_CHARS];
        std::memset(message, 'x', sizeof message);
        EXPECT_EQ(PIC_SetData(handle_, message, &c.request), PIC_E_BAD_ARGUMENT);
        EXPECT_EQ(message[0], 'x');  // a refusal writes no message
        ExpectUnchanged(before);
    }
}

TEST_F(SetDataTest, ARefusedRequestPutsBackWhatAMergeWouldNotTake) {
    // A DEVMODE of the borderless feeder whose fields do not name the source: the merge takes
    // its private part, with the feeder's index, and leaves the first source in the public
    // fields. Merging that block once more would not give back the same bytes.
    ASSERT_EQ(Set({{PIC_ITEM_PAPER_SOURCE, 270}}), PIC_OK);
    DriverDevMode devMode = DevMode();
    devMode.dmFields &= ~devmode::DmFields::kDefaultSource;
    ASSERT_EQ(PIC_SetDevMode(handle_, &devMode), PIC_OK);
    const Snapshot before = Take();
    EXPECT_EQ(Set({{PIC_ITEM_COPIES, 10000}}), PIC_E_BAD_ARGUMENT);
    ExpectUnchanged(before);
    EXPECT_EQ(Set({{PIC_ITEM_PAPER_SIZE, 1}, {PIC_ITEM_COPIES, 0}}), PIC_E_BAD_ARGUMENT);
    ExpectUnchanged(before);
}

TEST_F(SetDataTest, TheExtendedInterfaceIgnoresItem11) {
    PicHandle* extended = Create(200);
    PicSpecifiesRecord specifies{};
    ASSERT_EQ(PIC_PrinterSpecifies(extended, &specifies, kDeskPrinter), PIC_OK);
    PicDataRecord request = pic::InstanceOf(extended)->GetDataRecord();
    request.ColorAdjust.Value = 2;
    request.ColorAdjust.SetFlag = 1;
    char message[PIC_MESSAGE_CHARS];
    EXPECT_EQ(PIC_SetData(extended, message, &request), PIC_E_BAD_ARGUMENT);
    // Together with an item in use, the request is that item's alone.
    request.Copies.Value = 5;
    request.Copies.SetFlag = 1;
    ASSERT_EQ(PIC_SetData(extended, message, &request), PIC_OK);
    const PicDataRecord data = pic::InstanceOf(extended)->GetDataRecord();
    EXPECT_EQ(data.Copies.Value, 5);
    const PicDataItem zero{};
    EXPECT_EQ(std::memcmp(&data.ColorAdjust, &zero, sizeof zero), 0);
}

TEST_F(SetDataTest, AValueTheSessionRefusesIsUndone) {
    // The instance's list offers a paper that the driver does not have.
    PicRangeRecord ranges = Instance().GetRangeRecord();
    ranges.PaperSizes[ranges.PaperSizeList.Count] = {999, 1, {}};
    ++ranges.PaperSizeList.Count;
    Instance().SetRangeRecord(ranges);
    const Snapshot before = Take();
    EXPECT_EQ(Set({{PIC_ITEM_COPIES, 4}, {PIC_ITEM_PAPER_SIZE, 999}}), PIC_E_SYSTEM);
    ExpectUnchanged(before);
}

TEST_F(SetDataTest, AnUnsetValueOnlyTakesTheHoldFlag) {
    ASSERT_EQ(Set({{PIC_ITEM_COPIES, 2}}), PIC_OK);
    const DriverDevMode before = DevMode();
    ASSERT_EQ(Set({{PIC_ITEM_PAPER_SIZE, PIC_VALUE_NONE, 1}}), PIC_OK);
    const PicDataRecord data = Data();
    EXPECT_EQ(data.PaperSize.Value, 9);
    EXPECT_EQ(data.PaperSize.HoldFlag, 1);
    const DriverDevMode after = DevMode();
    EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0);
}

TEST_F(SetDataTest, TheDriversRulesMoveOtherItemsAndMarkThem) {
    // Legal is fed from the sheet feeder only; the borderless feeder takes A4 first.
    ASSERT_EQ(Set({{PIC_ITEM_PAPER_SIZE, 5, 1}}), PIC_OK);
    ASSERT_EQ(Data().PaperSize.HoldFlag, 1);
    ASSERT_EQ(Set({{PIC_ITEM_PAPER_SOURCE, 270}}), PIC_OK);
    const PicDataRecord data = Data();
    EXPECT_EQ(data.PaperSource.Value, 270);
    EXPECT_EQ(data.PaperSource.Status, PIC_STATUS_UNCHANGED);
    EXPECT_EQ(data.PaperSize.Value, 9);
    EXPECT_EQ(data.PaperSize.Status, PIC_STATUS_CHANGED);
    EXPECT_EQ(data.PaperSize.HoldFlag, 0);
    EXPECT_EQ(DevMode().dmPaperSize, 9);
}

TEST_F(SetDataTest, AHeldValueOutlastsTheDriversOwnValueInARefresh) {
    ASSERT_EQ(Set({{PIC_ITEM_PAPER_SIZE, 11, 1}}), PIC_OK);
    // The settings change behind the instance's back.
    ASSERT_EQ(Instance().GetSession().SetItemValue(PIC_ITEM_PAPER_SIZE, 13), sessionstatus::kOk);
    ASSERT_EQ(PIC_SetToDriver(handle_), PIC_OK);
    EXPECT_EQ(Data().PaperSize.Value, 11);
    EXPECT_EQ(DevMode().dmPaperSize, 13);

    // Without the hold flag the refresh takes the driver's value.
    ASSERT_EQ(Set({{PIC_ITEM_PAPER_SIZE, PIC_VALUE_NONE, 0}}), PIC_OK);
    ASSERT_EQ(Data().PaperSize.Value, 11);
    ASSERT_EQ(PIC_SetToDriver(handle_), PIC_OK);
    EXPECT_EQ(Data().PaperSize.Value, 13);
}

TEST_F(SetDataTest, EveryQualityAndMediaTypeOnOfferIsTakenAndReadBack) {
    // Plain paper in colour offers its Draft, Fine and Normal items (levels 3, 2, 1) as the
    // qualities 1, 2 and 3; a quality loads the item of its level. A media type keeps the
    // Normal item (id 1) where it has one, else loads its first colour item.
    struct Case {
        const char* what;
        int id;
        int value;
        int itemId;     // of the item loaded
        int mediaType;  // the DEVMODE's afterwards
    };
    const Case cases[] = {
        {"quality 1, draft", PIC_ITEM_QUALITY, 1, 3, 257},
        {"quality 2, fine", PIC_ITEM_QUALITY, 2, 2, 257},
        {"quality 3, normal", PIC_ITEM_QUALITY, 3, 1, 257},
        {"glossy, fine", PIC_ITEM_MEDIA_TYPE, 258, 2, 258},
        {"matte", PIC_ITEM_MEDIA_TYPE, 259, 1, 259},
        {"inkjet paper", PIC_ITEM_MEDIA_TYPE, 261, 1, 261},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handle_ = Create(100);
        PicSpecifiesRecord specifies{};
        ASSERT_EQ(PIC_PrinterSpecifies(handle_, &specifies, kDeskPrinter), PIC_OK);
        ASSERT_EQ(Set({{c.id, c.value}}), PIC_OK);
        PicDataRecord data{};
        char message[PIC_MESSAGE_CHARS];
        ASSERT_EQ(PIC_GetData(handle_, message, &data), PIC_OK);
        EXPECT_EQ(pic::ItemSlot(c.id, data).Value, c.value);
        EXPECT_EQ(pic::ItemSlot(c.id, data).Status, PIC_STATUS_UNCHANGED);
        // The item's colour management is the driver's own, with print mode 0.
        EXPECT_EQ(data.ColorAdjust.Value, 5);
        const DriverDevMode devMode = DevMode();
        EXPECT_EQ(devMode.dmMediaType, static_cast<std::uint32_t>(c.mediaType));
        EXPECT_EQ(devMode.Private.PrivateWord224, c.itemId);
        EXPECT_EQ(devMode.Private.ColorManagementMode, 0);
    }
}

TEST_F(SetDataTest, WithoutAStoredColourAdjustmentAutomaticStaysAutomatic) {
    // Under media selection 1 no item of the desk holds the driver's stored adjustment.
    DriverDevMode selection1 = DevMode();
    selection1.Private.PrivateWord216 = 1;
    ASSERT_EQ(PIC_SetDevMode(handle_, &selection1), PIC_OK);
    ASSERT_EQ(Set({{PIC_ITEM_COLOR_MODE, PIC_COLOR_MODE_MONOCHROME}}), PIC_OK);
    ASSERT_EQ(Data().ColorAdjust.Value, 1);  // all monochrome offers

    // Back in colour the adjustment keeps 1, which now stands for the reset.
    ASSERT_EQ(Set({{PIC_ITEM_COLOR_MODE, PIC_COLOR_MODE_COLOR}}), PIC_OK);
    EXPECT_EQ(Data().ColorMode.Value, PIC_COLOR_MODE_COLOR);
    EXPECT_EQ(Data().ColorAdjust.Value, 1);
    const DriverDevMode devMode = DevMode();
    EXPECT_EQ(devMode.dmColor, 2);
    EXPECT_EQ(devMode.Private.ColorManagementMode, 0);
    EXPECT_EQ(devMode.Private.PrivateWord242, 0);
    EXPECT_EQ(devMode.Private.PrivateWord216, 1);
    ASSERT_EQ(Set({{PIC_ITEM_QUALITY, 2}}), PIC_OK);
    EXPECT_EQ(Data().Quality.Value, 2);
    EXPECT_EQ(Set({{PIC_ITEM_COLOR_ADJUST, 1}}), PIC_OK);
    EXPECT_EQ(Set({{PIC_ITEM_MEDIA_TYPE, 259}}), PIC_OK);
    EXPECT_EQ(Data().MediaType.Value, 259);

    // A request that cannot be met is still undone as a whole: the quality goes in first, then
    // colour adjustment 3 is refused (no medium of the desk offers its print mode 6).
    const Snapshot before = Take();
    EXPECT_EQ(Set({{PIC_ITEM_QUALITY, 1}, {PIC_ITEM_COLOR_ADJUST, 3}}), PIC_E_BAD_ARGUMENT);
    ExpectUnchanged(before);
}

TEST_F(SetDataTest, ACustomLengthTakesEffectOnlyWithinTheLimitsOfASourceThatTakesOne) {
    // The large printer's roll takes custom lengths of 1270 to 180000 (0.1 mm).
    handle_ = Create(100);
    PicSpecifiesRecord specifies{};
    ASSERT_EQ(PIC_PrinterSpecifies(handle_, &specifies, kLargePrinter), PIC_OK);
    ASSERT_EQ(Data().PaperSource.Flags, PIC_SOURCE_CAPABILITY14);
    const int paper = Data().PaperSize.Value;
    ASSERT_EQ(Set({{PIC_ITEM_COPIES, 2}}), PIC_OK);

    const Snapshot before = Take();
    for (const int outside : {1269, 180001}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(Set({{PIC_ITEM_CUSTOM_LENGTH, outside}}), PIC_E_BAD_ARGUMENT);
        ExpectUnchanged(before);
    }

    ASSERT_EQ(Set({{PIC_ITEM_CUSTOM_LENGTH, 2000}}), PIC_OK);
    const PicDataRecord data = Data();
    EXPECT_EQ(data.CustomLength.Value, 2000);
    // The custom size stands for the paper size, which keeps its value.
    EXPECT_EQ(data.PaperSize.Value, paper);
    EXPECT_EQ(data.PaperSize.Status, PIC_STATUS_UNCHANGED);
    const DriverDevMode devMode = DevMode();
    EXPECT_EQ(devMode.dmPaperSize, MVUICT_PAPER_SIZE_CUSTOM);
    EXPECT_EQ(devMode.Private.CustomPaperLength, 2000);
}

TEST_F(SetDataTest, APaperSizeOnASourceWithoutCustomLengthsLeavesTheLengthAlone) {
    // The sheet feeder takes no custom length: a length left in the record is not pushed.
    PicDataRecord planted = Data();
    planted.CustomLength.Value = 1500;
    Instance().SetDataRecord(planted);
    ASSERT_EQ(Set({{PIC_ITEM_PAPER_SIZE, 11}}), PIC_OK);
    EXPECT_EQ(Data().CustomLength.Value, 1500);
    EXPECT_EQ(Data().CustomLength.Status, PIC_STATUS_UNCHANGED);
    EXPECT_EQ(DevMode().dmPaperSize, 11);
    PicDataRecord shown{};
    ASSERT_EQ(PIC_GetData(handle_, message_, &shown), PIC_OK);
    EXPECT_EQ(shown.CustomLength.Value, 0);
}

// A model whose only qualities are the two photo qualities 4 and 5.
class PhotoQualitiesTest : public InstanceModelTest {
  protected:
    void SetUp() override {
        InstanceModelTest::SetUp();
        sample::CfgModel model = SmallModel();
        model.header.Byte121 = 1;
        for (const std::int16_t id : {std::int16_t{6}, std::int16_t{15}}) {
            cfg::CfgItemRecord item = sample::Item(id, 257, 1, 1, 0xFFFFFFFFu);
            item.Word124 = 1;  // the quality is told by the item's id
            item.Flags112 = sample::Mask32(cfg::ItemFlags112::kSearchCandidate);
            model.itemGroups[1].push_back(item);
        }
        Start(model);
        handle_ = Create(100);
        PicSpecifiesRecord specifies{};
        ASSERT_EQ(PIC_PrinterSpecifies(handle_, &specifies, kPrinter), PIC_OK);
    }
    int Set(int id, int value) {
        PicDataRecord request = pic::InstanceOf(handle_)->GetDataRecord();
        for (int item = 1; item <= PIC_ITEM_COUNT; ++item)
            pic::ItemSlot(item, request).SetFlag = 0;
        pic::ItemSlot(id, request).Value = value;
        pic::ItemSlot(id, request).SetFlag = 1;
        char message[PIC_MESSAGE_CHARS];
        return PIC_SetData(handle_, message, &request);
    }
    PicHandle* handle_ = nullptr;
};

TEST_F(PhotoQualitiesTest, WithoutBaseQualitiesTheFirstQualityOnOfferIsChosen) {
    ASSERT_EQ(Set(PIC_ITEM_COPIES, 2), PIC_OK);
    const PicRangeRecord& ranges = pic::InstanceOf(handle_)->GetRangeRecord();
    ASSERT_EQ(ranges.QualityList.Count, 2);
    EXPECT_EQ(ranges.Qualities[0].Value, 4);
    EXPECT_EQ(ranges.Qualities[1].Value, 5);
    EXPECT_EQ(ranges.BaseQualityLast, 0);
    EXPECT_EQ(pic::InstanceOf(handle_)->GetDataRecord().Quality.Value, 1);

    // Both positions can be asked for.
    EXPECT_EQ(Set(PIC_ITEM_QUALITY, 2), PIC_OK);
    EXPECT_EQ(pic::InstanceOf(handle_)->GetDataRecord().Quality.Value, 2);
    EXPECT_EQ(Set(PIC_ITEM_QUALITY, 1), PIC_OK);
    EXPECT_EQ(pic::InstanceOf(handle_)->GetDataRecord().Quality.Value, 1);
    EXPECT_EQ(Set(PIC_ITEM_QUALITY, 3), PIC_E_BAD_ARGUMENT);
}

}  // namespace
