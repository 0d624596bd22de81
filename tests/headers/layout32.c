/* The records of the public headers as a 32-bit Windows caller's compiler lays them out: every
 * size as the headers give it, and the offsets that follow pointers and odd-sized fields.
 * Compiled as C and as C++ by the 32-bit build (MinGW) and by scripts/headers for the msvc
 * target's layout, so that callers of either compiler exchange the records the library reads. */
#include <stddef.h>

#include "mvuict/devmode.h"
#include "mvuict/jobstruct.h"
#include "mvuict/mvdd.h"
#include "mvuict/mvuict.h"
#include "mvuict/pic.h"
#include "mvuict/picpreset.h"
#include "mvuict/printprops.h"

#ifdef __cplusplus
/* A false condition stops the compilation, and its own text is the message. Nothing here runs. */
#define LAYOUT(condition) static_assert(condition, #condition)
#else
/* C11 has the check under this keyword without any header; the name static_assert would need
   assert.h there. */
#define LAYOUT(condition) _Static_assert(condition, #condition)
#endif

/* The numbers below count on 4-byte pointers, so a build for 64 bits already stops here. */
LAYOUT(sizeof(void*) == 4);
LAYOUT(sizeof(MVUICT_HGLOBAL) == 4);

/* devmode.h */
LAYOUT(sizeof(DriverDevMode) == MVUICT_DEVMODE_SIZE);
/* Pins the number itself. If the macro and the record changed together, the comparison with the
   macro would still hold, while the records of existing callers would no longer fit. */
LAYOUT(sizeof(DriverDevMode) == 912);
LAYOUT(sizeof(DriverPrivateData) == MVUICT_DEVMODE_PRIVATE_SIZE);
/* The private part starts right where the public part ends, with no padding between them. */
LAYOUT(offsetof(DriverDevMode, Private) == MVUICT_DEVMODE_PUBLIC_SIZE);
LAYOUT(offsetof(DriverDevMode, dmLogPixels) == 102);
LAYOUT(offsetof(DriverDevMode, dmMediaType) == 132);
/* Offsets of private members are counted from the start of the whole record, not from Private. */
LAYOUT(offsetof(DriverDevMode, Private.PrivateWord224) == 224);
LAYOUT(offsetof(DriverDevMode, Private.SettingSource) == 348);
LAYOUT(offsetof(DriverDevMode, Private.CustomPaperWidth) == 664);
LAYOUT(offsetof(DriverDevMode, Private.MultiPage) == 768);
LAYOUT(offsetof(DriverDevMode, Private.WatermarkIndex) == 800);
/* Two bytes remain from here to the end at 912, so nothing larger can follow the marker. */
LAYOUT(offsetof(DriverDevMode, Private.EndMarker) == 910);

/* jobstruct.h */
LAYOUT(sizeof(JobBandBlock) == 12);
LAYOUT(sizeof(JobPrintBlock) == 32);
LAYOUT(sizeof(JobInkBlock) == 36);
LAYOUT(sizeof(JobMarginBlock) == 28);
LAYOUT(sizeof(JobHtBlock) == 8);
LAYOUT(sizeof(JobResponseBlock) == 12);
LAYOUT(sizeof(JobLayoutRecord) == 148);
LAYOUT(offsetof(JobLayoutRecord, BandBlock) == 104);
LAYOUT(offsetof(JobLayoutRecord, Value656) == 128);
/* Only 4 bytes remain up to 148, while a JobResponseBlock takes 12: the field cannot hold the
   block itself. */
LAYOUT(offsetof(JobLayoutRecord, ResponseBlock) == 144);
LAYOUT(sizeof(JobPathRecord) == 24);
LAYOUT(sizeof(JobColorBlock) == 40);
LAYOUT(sizeof(CwCommandBlock) == 32);
LAYOUT(sizeof(JobCommandRecord) == 72);
/* From here to ColorBlock are 20 bytes, less than the 32 of a CwCommandBlock, and ColorBlock has 4
   bytes left where a JobColorBlock takes 40. Neither block can lie inside this record. */
LAYOUT(offsetof(JobCommandRecord, CwBlock) == 48);
LAYOUT(offsetof(JobCommandRecord, ColorBlock) == 68);

/* mvdd.h */
LAYOUT(sizeof(DriverDataContext) == MVDD_MIN_STATEFUL_SIZE);
LAYOUT(offsetof(DriverDataContext, HeaderSize) == 122);
LAYOUT(offsetof(DriverDataContext, ModelName) == 128);
LAYOUT(offsetof(DriverDataContext, PrinterName) == 638);
LAYOUT(offsetof(DriverDataContext, Handle) == 900);
/* 34 is no multiple of 4. If a member brought in 4-byte alignment, the size would be rounded up to
   36 and this line would fail. The sizes 6 and 14 further down guard their records in the same
   way. */
LAYOUT(sizeof(DriverInfoRecord) == 34);
LAYOUT(sizeof(DataRecordHeader) == 8);
LAYOUT(sizeof(ValueListRecord) == 8);
LAYOUT(sizeof(MediaItemRecord) == 8);
LAYOUT(sizeof(MediaTypeItemRecord) == 6);
LAYOUT(sizeof(MediaTypeItemListRecord) == 12);
LAYOUT(sizeof(MediaLevelEntry) == 12);
LAYOUT(sizeof(MediaLevelListRecord) == 32);
/* Leaves 12 bytes up to the 32 of the record, the size of one MediaLevelEntry. */
LAYOUT(offsetof(MediaLevelListRecord, Entries) == 20);
LAYOUT(sizeof(PrintModeRecord) == 16);
LAYOUT(sizeof(PrintModeMediaListRecord) == 28);
LAYOUT(sizeof(ColorManagementModeRecord) == 12);
LAYOUT(sizeof(ColorManagementModeListRecord) == 20);
LAYOUT(sizeof(OutputSwitchRecord) == 12);
LAYOUT(sizeof(LayoutOptionRecord) == 12);
LAYOUT(sizeof(PaperSizeSetRecord) == 20);
LAYOUT(sizeof(PaperSizeRecord) == 36);
LAYOUT(sizeof(PaperLimitsRecord) == 32);
LAYOUT(sizeof(PaperSize16SetRecord) == 6);
LAYOUT(sizeof(PaperSize16Record) == 14);
LAYOUT(sizeof(PaperLimits16Record) == 14);
/* An offset of 10 with 4 bytes left: a member that needs 4-byte alignment would be moved to 12. */
LAYOUT(offsetof(PaperLimits16Record, PaperIds) == 10);
LAYOUT(sizeof(PaperMarginRecord) == 36);
LAYOUT(sizeof(MultiPageRecord) == 20);
LAYOUT(sizeof(PosterRecord) == 24);
LAYOUT(sizeof(PageGeometryRecord) == 48);
LAYOUT(sizeof(DisplayStringRecord) == 24);
LAYOUT(sizeof(PrinterInfoRecord) == 44);
LAYOUT(offsetof(PrinterInfoRecord, DiskRevision) == 20);
LAYOUT(sizeof(InkSetInfoRecord) == 24);
LAYOUT(sizeof(FeatureFlagsRecord) == 16);
LAYOUT(sizeof(JobStructRequestRecord) == 28);
LAYOUT(offsetof(JobStructRequestRecord, Structure) == 16);
LAYOUT(sizeof(JobStructKindsRecord) == 16);

/* pic.h */
LAYOUT(sizeof(PicHandle) == 8);
LAYOUT(sizeof(PicExtensionPath) == 1032);
LAYOUT(sizeof(PicExtensionFunction) == 4);
LAYOUT(sizeof(PicCallbackRecord) == 1032);
LAYOUT(sizeof(PicSpecifiesRecord) == 140);
/* The callback is a pointer. Its width decides where all that follows lies, such as Flags at 116,
   so 8 bytes here would shift the rest of the record. */
LAYOUT(offsetof(PicSpecifiesRecord, Callback) == 28);
LAYOUT(offsetof(PicSpecifiesRecord, Flags) == 116);
LAYOUT(sizeof(PicDataItem) == 40);
/* Halfway through the 40 bytes, so both halves of an item have the same size. */
LAYOUT(offsetof(PicDataItem, SecondValue) == 20);
LAYOUT(sizeof(PicDataRecord) == 1072);
LAYOUT(offsetof(PicDataRecord, Reserved720) == 720);
LAYOUT(sizeof(PicRangeHeader) == 28);
LAYOUT(sizeof(PicRangeEntry) == 28);
LAYOUT(sizeof(PicRangeRecord) == 10336);
/* The total size only tells that something changed. These offsets narrow down where, because a
   longer array moves every member after it but none before it. */
LAYOUT(offsetof(PicRangeRecord, BaseQualityFirst) == 9296);
LAYOUT(offsetof(PicRangeRecord, LayoutList) == 9312);
LAYOUT(offsetof(PicRangeRecord, Reserved10096) == 10096);
LAYOUT(sizeof(PicPrintingInfo) == 960);
LAYOUT(offsetof(PicPrintingInfo, PageOriginSecond) == 44);
LAYOUT(offsetof(PicPrintingInfo, ExtendedColorAdjust3) == 52);
LAYOUT(offsetof(PicPrintingInfo, MediaType) == 828);

/* picpreset.h */
LAYOUT(sizeof(PicPresetQueryRecord) == 152);
LAYOUT(sizeof(PicPresetInfo) == 1304);
LAYOUT(offsetof(PicPresetInfo, Reserved1284) == 1284);

/* printprops.h */
LAYOUT(sizeof(PrintPropertiesFileHeader) == 12);
/* 1742 is 2 past a multiple of 4, so the record ends without the padding that 4-byte alignment
   would add to reach 1744. */
LAYOUT(sizeof(PrintPropertiesRecord) == 1742);
LAYOUT(offsetof(PrintPropertiesRecord, LookupHandle) == 912);
LAYOUT(offsetof(PrintPropertiesRecord, AutoRotated) == 920);
LAYOUT(offsetof(PrintPropertiesRecord, JobName) == 948);
LAYOUT(offsetof(PrintPropertiesRecord, ModeControlFlag) == 1728);
LAYOUT(offsetof(PrintPropertiesRecord, SavedColor) == 1736);
/* SavedColor has 2 bytes before this member, and 4 bytes remain from here to the end. */
LAYOUT(offsetof(PrintPropertiesRecord, BidiLoaded) == 1738);
LAYOUT(sizeof(ReplayColorAdjustmentRecord) == MVPP_COLOR_ADJUSTMENT_KIND2_SIZE);
/* The marker comes after exactly as many bytes as the plain adjustment record has, so the longer
   kind differs in size only by what starts here. */
LAYOUT(offsetof(ReplayColorAdjustmentRecord, Kind2Marker) == MVPP_COLOR_ADJUSTMENT_SIZE);
LAYOUT(sizeof(ReplayWatermarkRecord) == 814);
LAYOUT(sizeof(ReplayTextRecord) == 104);
LAYOUT(offsetof(ReplayTextRecord, Text1) == 12);
LAYOUT(offsetof(ReplayTextRecord, Text2) == 16);
LAYOUT(sizeof(ReplayGetPrmFile) == 24);
LAYOUT(offsetof(ReplayGetPrmFile, PrmPath) == 12);
LAYOUT(offsetof(ReplayGetPrmFile, ColorClass) == 16);
LAYOUT(sizeof(PlacementMarkLine) == 20);
LAYOUT(sizeof(PagePlacementRecord) == MVPP_PLACEMENT_SIZE);
LAYOUT(sizeof(PagePlacementRecord) == 84);
LAYOUT(sizeof(PagePlacementMarksRecord) == MVPP_PLACEMENT_MARKS_SIZE);
/* The 160 bytes above the 84 of a PagePlacementRecord are as many as eight PlacementMarkLine
   records of 20 take. */
LAYOUT(sizeof(PagePlacementMarksRecord) == 244);
LAYOUT(sizeof(ReplayPageGeometryRecord) == 64);
