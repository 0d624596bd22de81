// Operations of the instance layer that are declared but not built yet. Each answers
// kNotBuilt (PIC_E_NOT_SUPPORTED, which is also the session's "not available"), so that every
// caller can be built and the families answer through their frames; a test answers its
// failure value, the source tests 0. The steps of attach and of the property sheet that fill
// and refresh the data and range records answer success instead, so that an instance attaches
// (with both records as zeroed) before they are built. An operation leaves this file when its
// real body is written; the file goes when it is empty.

#include <cstdint>
#include <string>
#include <vector>

#include "instance/object/pic.h"
#include "instance/presets/preset_list.h"
#include "instance/session/session.h"
#include "instance/session/wide_devmode.h"

namespace {
// Nonzero, so RaiseIfFailed throws it. A session method's answer that goes through MapSessionCode
// first falls to the default there and reaches the caller as PIC_E_SYSTEM instead.
constexpr int kNotBuilt = PIC_E_NOT_SUPPORTED;
}  // namespace

// ---- Settings session: opening, the DEVMODE, queries and texts.

int CPicSession::OpenSession(const WideDevMode*, const DriverDevMode*, platform::PrinterHandle) {
    // The parameters are unnamed because none is read. Like most bodies here it writes no output
    // either, so callers must initialise their variables and read them only after a success.
    return kNotBuilt;
}
int CPicSession::OpenFromDevMode(const DriverDevMode*, platform::PrinterHandle) {
    return kNotBuilt;
}
// Closing fails like the rest, so a caller that hands this answer to RaiseIfFailed gets an
// exception.
int CPicSession::CloseSession() { return kNotBuilt; }
int CPicSession::GetSessionDevMode(DriverDevMode*, int*) { return kNotBuilt; }
int CPicSession::GetSessionDevModeW(WideDevMode*, int*) { return kNotBuilt; }
int CPicSession::ValidateDevMode(const WideDevMode*, const DriverDevMode*, bool) {
    return kNotBuilt;
}
int CPicSession::SetSessionDevMode(const DriverDevMode*, bool) { return kNotBuilt; }
int CPicSession::ReapplyDevMode() { return kNotBuilt; }
int CPicSession::GetDriverId(std::uint32_t*) { return kNotBuilt; }
int CPicSession::GetHeaderByteCode(int*) { return kNotBuilt; }
int CPicSession::GetHeaderFlagCode(int*) { return kNotBuilt; }
int CPicSession::HasSourceFlag1024(int*) { return kNotBuilt; }
int CPicSession::GetRecordVersion(int*) { return kNotBuilt; }
int CPicSession::GetWord244Code(int*) { return kNotBuilt; }
// The string stays as the caller passed it; GetPrintingInfo raises on the mapped code before it
// would copy the name.
int CPicSession::GetModelNameText(std::string&) { return kNotBuilt; }
int CPicSession::GetExtensionPathText(std::string&) { return kNotBuilt; }
int CPicSession::GetPresetDllPathText(std::string&) { return kNotBuilt; }
int CPicSession::GetPresetText(std::string&, int) { return kNotBuilt; }
int CPicSession::GetQualityList(std::vector<int>&, bool) { return kNotBuilt; }
int CPicSession::GetMessageId(int*, int, int) { return kNotBuilt; }
int CPicSession::GetItemText(int, std::string&, int) { return kNotBuilt; }
int CPicSession::GetWarningText(std::string&) { return kNotBuilt; }

// ---- Settings session: item values, lists and setting.

int CPicSession::GetDataItem(int, int*, int*, bool, bool) { return kNotBuilt; }
int CPicSession::GetCustomSize(std::int32_t*, bool) { return kNotBuilt; }
int CPicSession::GetRangeItem(int, std::vector<int>&, int*, bool) { return kNotBuilt; }
int CPicSession::GetCustomSizeLimits(std::int32_t*, std::int32_t*) { return kNotBuilt; }
int CPicSession::GetSourceFlags(int, int*, int*) { return kNotBuilt; }
int CPicSession::GetMediaTypeFlags(int, int*) { return kNotBuilt; }
int CPicSession::GetPaperFlags(int, int*) { return kNotBuilt; }
int CPicSession::FindSourceIndex(int, int*) { return kNotBuilt; }
int CPicSession::FindPaperIndex(int, bool, int*) { return kNotBuilt; }
int CPicSession::FindMediaTypeIndex(int, int*) { return kNotBuilt; }
// Leaves the paper record unwritten. GetPrintingInfo declares its record without an initialiser,
// so it depends on the nonzero answer to stop before the pairs are copied.
int CPicSession::GetPaperData(SessionPaperData*) { return kNotBuilt; }
int CPicSession::SetPicItem(const SessionItemRequest&) { return kNotBuilt; }
int CPicSession::SetCustomSizeItem(int, const std::int32_t*) { return kNotBuilt; }

// ---- Instance: attachment and the extension callback.

int CPic::PrinterSpecifies(PicSpecifiesRecord*, const std::string&) { return kNotBuilt; }
int CPic::AttachPrinter(PicSpecifiesRecord*, const std::string&) { return kNotBuilt; }
// The 1 is a yes, not a result code: whatever the name, the instance counts as needing a new
// attachment. Passing it to RaiseIfFailed would raise it as an error.
int CPic::NeedsReattach(const std::string&) { return 1; }
int CPic::AttachNew(const std::string&) { return kNotBuilt; }
int CPic::BuildSpecifiesRecord() { return kNotBuilt; }
int CPic::OpenSession(platform::PrinterHandle) { return kNotBuilt; }
int CPic::GetExtensionPath(PicExtensionPath** out) {
    // Cleared before the failure is returned, so the caller is not left with an old pointer; a
    // null out is accepted.
    if (out) *out = nullptr;
    return kNotBuilt;
}
int pic::FindDefaultPrinter(char*, unsigned*) { return kNotBuilt; }
// The caller's UniquePrinter is not filled. RunPropertySheet raises on the code before it takes
// the handle from it.
int pic::OpenPrinterWithRetry(const std::string&, platform::UniquePrinter*) { return kNotBuilt; }
int MVUICT_API pic::ExtensionCallback(PicExtensionPath**, void*, int, int) { return kNotBuilt; }
int pic::CallExtension(PicExtensionPath**, void*, int, int) { return kNotBuilt; }

// ---- Instance: DEVMODE exchange, property sheet and printing information.

int CPic::GetDevMode(void*, int*) { return kNotBuilt; }
// RunPropertySheet raises on this failure before it sets its applied flag, so PrintDialog returns
// the code with the outcome still PIC_DIALOG_NOT_APPLIED.
int CPic::SetDevMode(const DriverDevMode*, int, int) { return kNotBuilt; }
int CPic::SetToDriver(int) { return kNotBuilt; }
int CPic::PrintDialog(int*) { return kNotBuilt; }
int CPic::RunPropertySheet(int* applied) {
    if (applied) *applied = 0;
    return kNotBuilt;
}
// The first step of RunPropertySheet: a failure here ends it before a printer is opened or the
// dialog is shown.
int CPic::CopySessionDevMode(DevModeCopy&) { return kNotBuilt; }
int CPic::GetPrintingInfo(PicPrintingInfo*) { return kNotBuilt; }
int CPic::GetColorAdjustFlags(int*, int*) { return kNotBuilt; }
int CPic::QueryFeature4Value(int*) { return kNotBuilt; }

// ---- Instance: data items.

int CPic::GetData(char*, PicDataRecord*) { return kNotBuilt; }
int CPic::SetData(char*, const PicDataRecord*) { return kNotBuilt; }
int CPic::ApplyPicData(const PicDataRecord&) { return kNotBuilt; }
int CPic::ApplyItem(int, const PicDataItem&) { return kNotBuilt; }
int CPic::PushItemValue(int, int, int, bool) { return kNotBuilt; }
int CPic::PushPaperSize(int, int) { return kNotBuilt; }
int CPic::PrepareRollItem(int) { return kNotBuilt; }
// Succeeds without reading or changing any value, so success here does not mean that the data
// record is current.
int CPic::Refresh() { return PIC_OK; }
int CPic::RefreshValues() { return PIC_OK; }
// Fails for a single item although Refresh and RefreshValues succeed; neither of them calls it
// here.
int CPic::RefreshItemValue(int) { return kNotBuilt; }
int CPic::VerifyItems() { return kNotBuilt; }
int CPic::VerifyItem(int) { return kNotBuilt; }
// PrintDialog calls this with 1 before RefreshInMode and with 0 after it, raising on any nonzero
// answer, so only a success lets it go on to report PIC_DIALOG_APPLIED.
int CPic::ReapplyItems(int) { return PIC_OK; }
// A yes for any id and item, examined or not; again a truth value and not a result code.
int CPic::IsItemInEffect(int, const PicDataItem&) { return 1; }
// Neither output is written. GetPrintingInfo asks for the orientation first, so it ends at that
// query with kNotBuilt and a freshly initialised record.
int CPic::QuerySessionValue(int, int*, int*) { return kNotBuilt; }
int CPic::QueryStoredValue(int, int*, int*) { return kNotBuilt; }
int CPic::QueryCurrentValue(int, int*, int*) { return kNotBuilt; }
// Returns nothing, so a caller cannot learn that the flags were left as they were.
void CPic::RefreshSourceFlags() {}
// Answers 0 just as SourceHasCapability14 does, so the two are not opposites here: a 0 from one
// must not be read as a yes from the other.
int CPic::SourceLacksCapability14(int) { return 0; }
int CPic::SourceHasCapability14(int) { return 0; }
int CPic::SourceHasFlag1024(int) { return 0; }
// The same holds for this pair: both answer 0 for any source.
int CPic::SourceLacksCapability22And18(int) { return 0; }
int CPic::SourceHasCapability22Or18(int) { return 0; }
int CPic::PaperHasFlag4000(int) { return 0; }
int CPic::MediaTypeHasFlag10000000(int) { return 0; }

// ---- Instance: ranges and display strings.

int CPic::GetRange(PicRangeRecord*) { return kNotBuilt; }
int CPic::GetString(char*, int, int) { return kNotBuilt; }
int CPic::GetItemString(int, int, std::string&) { return kNotBuilt; }
// Succeeds with the range record untouched, while BuildItemRange below fails for any single item.
int CPic::BuildRanges() { return PIC_OK; }
int CPic::BuildItemRange(int, PicRangeRecord&) { return kNotBuilt; }
// Removes nothing: the list comes back with the entries it was given.
void CPic::FilterList(int, std::vector<int>&) {}
void CPic::SetListChangedFlags(int) {}
int CPic::RefreshLists() { return PIC_OK; }
int CPic::RefreshItemList(int) { return kNotBuilt; }
// The list and the int behind the last pointer stay as passed in, so an empty list after this call
// says nothing about the session.
int CPic::QuerySessionList(int, std::vector<int>&, int*) { return kNotBuilt; }
int CPic::MergeItemList(int, std::vector<int>&, int) { return kNotBuilt; }
int CPic::RebuildQualityList(const std::vector<int>&) { return kNotBuilt; }
// Answers no for any item and value, with no code to tell an unavailable value from an unanswered
// question.
bool CPic::IsValueAvailable(int, int, bool) { return false; }
int CPic::GetAvailableValues(int, std::vector<int>&, bool) { return kNotBuilt; }
int CPic::MapQualityPosition(int, int*, bool) { return kNotBuilt; }
int CPic::MapMarginPosition(int, int*, bool) { return kNotBuilt; }

// ---- Presets.

int CPicPresetList::SelectPresets(int* count, const char*, const PicPresetQueryRecord*, int) {
    *count = 0;
    // The count is already 0 here, so a loop over the selected presets runs zero times even if the
    // code is ignored. Unlike out in GetExtensionPath, count must not be null.
    return kNotBuilt;
}
// The info record is not written for any index, so its content means nothing after the call.
int CPicPresetList::GetPresetOfIndex(PicPresetInfo*, int) { return kNotBuilt; }
int CPicPresetList::SetPresetOfIndex(int, int) { return kNotBuilt; }
int CPicPresetList::GetPresetOfPresetID(PicPresetInfo*, int) { return kNotBuilt; }
int CPicPresetList::SetPresetOfPresetID(int, int) { return kNotBuilt; }
