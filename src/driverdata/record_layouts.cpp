// The caller's records of the driver-data family and the job structures, as 32-bit callers lay
// them out. Records with pointers widen in the native build.
#include <cstddef>

#include "mvuict/jobstruct.h"
#include "mvuict/mvdd.h"

namespace {
constexpr bool k32 = sizeof(void*) == 4;
}  // namespace

static_assert(sizeof(MediaItemRecord) == 8);
static_assert(sizeof(MediaTypeItemRecord) == 6);
static_assert(!k32 || sizeof(MediaTypeItemListRecord) == 12);
static_assert(sizeof(MediaLevelEntry) == 12);
static_assert(!k32 || sizeof(MediaLevelListRecord) == 32);
static_assert(offsetof(MediaLevelListRecord, Count) == 16);
static_assert(sizeof(PrintModeRecord) == 16);
static_assert(!k32 || sizeof(PrintModeMediaListRecord) == 28);
static_assert(offsetof(PrintModeMediaListRecord, Values) == 24);
static_assert(sizeof(ColorManagementModeRecord) == 12);
static_assert(!k32 || sizeof(ColorManagementModeListRecord) == 20);
static_assert(sizeof(OutputSwitchRecord) == 12);
static_assert(sizeof(LayoutOptionRecord) == 12);
static_assert(sizeof(PaperSizeSetRecord) == 20);
static_assert(sizeof(PaperSizeRecord) == 36);
static_assert(!k32 || sizeof(PaperLimitsRecord) == 32);
static_assert(offsetof(PaperLimitsRecord, PaperIds) == 28);
static_assert(sizeof(PaperSize16SetRecord) == 6);
static_assert(sizeof(PaperSize16Record) == 14);
static_assert(!k32 || sizeof(PaperLimits16Record) == 14);
static_assert(offsetof(PaperLimits16Record, PaperIds) == 10);
static_assert(sizeof(PaperMarginRecord) == 36);
static_assert(sizeof(MultiPageRecord) == 20);
static_assert(sizeof(PosterRecord) == 24);
static_assert(sizeof(PageGeometryRecord) == 48);
static_assert(offsetof(PageGeometryRecord, DeviceResolutionY) == 36);
static_assert(!k32 || sizeof(DisplayStringRecord) == 24);
static_assert(offsetof(DisplayStringRecord, Text) == 20);
static_assert(!k32 || sizeof(PrinterInfoRecord) == 44);
static_assert(offsetof(PrinterInfoRecord, DiskRevision) == 20);
static_assert(sizeof(InkSetInfoRecord) == 24);
static_assert(sizeof(FeatureFlagsRecord) == 16);
static_assert(!k32 || sizeof(JobStructRequestRecord) == 28);
static_assert(offsetof(JobStructRequestRecord, Structure) == 16);
static_assert(sizeof(JobStructKindsRecord) == 16);

static_assert(sizeof(JobBandBlock) == 12);
static_assert(sizeof(JobPrintBlock) == 32);
static_assert(offsetof(JobPrintBlock, Byte309) == 20);
static_assert(offsetof(JobPrintBlock, Byte314) == 30);
static_assert(!k32 || sizeof(JobInkBlock) == 36);
static_assert(sizeof(JobMarginBlock) == 28);
static_assert(!k32 || sizeof(JobHtBlock) == 8);
static_assert(!k32 || sizeof(JobResponseBlock) == 12);
static_assert(!k32 || sizeof(JobLayoutRecord) == 148);
static_assert(offsetof(JobLayoutRecord, MediaFlags) == 72);
static_assert(offsetof(JobLayoutRecord, PaperCode) == 88);
static_assert(offsetof(JobLayoutRecord, BandBlock) == 104);
static_assert(!k32 || offsetof(JobLayoutRecord, Value656) == 128);
static_assert(!k32 || offsetof(JobLayoutRecord, ResponseBlock) == 144);
static_assert(!k32 || sizeof(JobPathRecord) == 24);
static_assert(!k32 || offsetof(JobPathRecord, PathValue1) == 16);
static_assert(sizeof(JobColorBlock) == 40);
static_assert(!k32 || sizeof(JobCommandRecord) == 72);
static_assert(offsetof(JobCommandRecord, Reserved44) == 44);
static_assert(offsetof(JobCommandRecord, CwBlock) == 48);
static_assert(!k32 || offsetof(JobCommandRecord, ColorBlock) == 68);
