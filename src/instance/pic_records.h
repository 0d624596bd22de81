// The records the instance exchanges with its callers (include/mvuict/pic.h and picpreset.h)
// where the format puts their fields, and the instance's views of them: the item orders, and
// where an item's slot and list lie.
#pragma once

#include <array>
#include <cstddef>

#include "mvuict/pic.h"
#include "mvuict/picpreset.h"

// Records with pointers are laid out for 32-bit callers and widen natively.
static_assert(sizeof(void*) != 4 || sizeof(PicHandle) == 8);
static_assert(sizeof(void*) != 4 || sizeof(PicSpecifiesRecord) == 140);
static_assert(sizeof(void*) != 4 || offsetof(PicSpecifiesRecord, Flags) == 116);
static_assert(offsetof(PicSpecifiesRecord, Word244Code) == 24);
static_assert(offsetof(PicSpecifiesRecord, Callback) == 28);
static_assert(sizeof(void*) != 4 || sizeof(PicCallbackRecord) == 1032);
static_assert(sizeof(void*) != 4 || sizeof(PicExtensionPath) == 1032);

static_assert(sizeof(PicDataItem) == 40);
static_assert(offsetof(PicDataItem, Status) == 16);
static_assert(offsetof(PicDataItem, SecondValue) == 20);
static_assert(sizeof(PicDataRecord) == 1072);
static_assert(offsetof(PicDataRecord, PaperSize) == 120);
static_assert(offsetof(PicDataRecord, CustomLength) == 400);
static_assert(offsetof(PicDataRecord, ExtendedColorAdjust) == 640);
static_assert(offsetof(PicDataRecord, ColorAdjust3Offered) == 680);
static_assert(offsetof(PicDataRecord, Reserved720) == 720);

static_assert(sizeof(PicRangeHeader) == 28);
static_assert(sizeof(PicRangeEntry) == 28);
static_assert(sizeof(PicRangeRecord) == 10336);
static_assert(offsetof(PicRangeRecord, SourceVariantList) == 1708);
static_assert(offsetof(PicRangeRecord, OutputSwitchList) == 1792);
static_assert(offsetof(PicRangeRecord, PaperSizeList) == 1876);
static_assert(offsetof(PicRangeRecord, ColorModeList) == 7504);
static_assert(offsetof(PicRangeRecord, MediaTypeList) == 7616);
static_assert(offsetof(PicRangeRecord, QualityList) == 8484);
static_assert(offsetof(PicRangeRecord, ColorAdjustList) == 8792);
static_assert(offsetof(PicRangeRecord, RollOptionList) == 8960);
static_assert(offsetof(PicRangeRecord, MarginKindList) == 9128);
static_assert(offsetof(PicRangeRecord, BaseQualityFirst) == 9296);
static_assert(offsetof(PicRangeRecord, CustomLengthMax) == 9308);
static_assert(offsetof(PicRangeRecord, LayoutList) == 9312);
static_assert(offsetof(PicRangeRecord, PosterOptionList) == 9508);
static_assert(offsetof(PicRangeRecord, ExtendedColorAdjustList) == 9620);
static_assert(offsetof(PicRangeRecord, Reserved10096) == 10096);

static_assert(sizeof(PicPrintingInfo) == 960);
static_assert(offsetof(PicPrintingInfo, PageOriginSecond) == 44);
static_assert(offsetof(PicPrintingInfo, RollLayoutOffset) == 48);
static_assert(offsetof(PicPrintingInfo, ModelName) == 60);
static_assert(offsetof(PicPrintingInfo, DriverId) == 572);
static_assert(offsetof(PicPrintingInfo, MediaType) == 828);
static_assert(offsetof(PicPrintingInfo, Feature4Value) == 840);
static_assert(offsetof(PicPrintingInfo, Reserved848) == 848);

static_assert(sizeof(PicPresetQueryRecord) == 152);
static_assert(offsetof(PicPresetQueryRecord, UserPresetsOnly) == 20);
static_assert(sizeof(PicPresetInfo) == 1304);
static_assert(offsetof(PicPresetInfo, Message) == 260);
static_assert(offsetof(PicPresetInfo, Reserved1284) == 1284);

namespace pic {

// The order in which the data record holds the items, used to build and refresh them.
inline constexpr std::array<int, PIC_ITEM_COUNT> kRecordOrder{1,  4, 5,  2,  6,  7,  8,  9, 10,
                                                              11, 3, 13, 14, 15, 16, 17, 12};
// The order of the driver's dependencies, used to apply, verify and impose items.
inline constexpr std::array<int, PIC_ITEM_COUNT> kApplyOrder{1,  4,  2,  14, 5, 7,  6,  8, 9,
                                                             10, 11, 12, 13, 3, 15, 16, 17};
// The base qualities of the quality list.
inline constexpr std::array<int, 3> kBaseQualities{1, 2, 3};

// The printer names of the spooler, terminator included.
inline constexpr std::size_t kPrinterNameChars = 260;

// An item's choice list in a range record; header null for the items without one (custom
// length, copies, orientation, bidirectional).
struct ItemList {
    PicRangeHeader* header = nullptr;
    PicRangeEntry* entries = nullptr;
    int capacity = 0;
};
struct ConstItemList {
    const PicRangeHeader* header = nullptr;
    const PicRangeEntry* entries = nullptr;
    int capacity = 0;
};

// Whether id names one of the seventeen items.
constexpr bool IsItemId(int id) { return id >= 1 && id <= PIC_ITEM_COUNT; }

// The slot of an item in a data record. Raises CPicException(PIC_E_BAD_ARGUMENT) for an id
// that is not an item.
PicDataItem& ItemSlot(int id, PicDataRecord& data);
const PicDataItem& ItemSlot(int id, const PicDataRecord& data);

// The list of an item in a range record. Raises CPicException(PIC_E_BAD_ARGUMENT) for an id
// that is not an item.
ItemList ItemRangeList(int id, PicRangeRecord& ranges);
ConstItemList ItemRangeList(int id, const PicRangeRecord& ranges);

}  // namespace pic
