// CPic: the object behind a PicHandle. It keeps the interface version its caller asked for,
// attaches to one printer queue, owns the settings session for that printer and keeps the
// three records it hands to callers by copy: the printer-specifies record, the data record of
// the seventeen items and the range record of their choice lists.
//
// The operations answer PIC_ result codes. Those behind an entry point run inside RunOperation,
// which makes the common checks and catches what they raise; the others may raise CPicException
// (and pass on what the lower layers raise) to their caller.
//
// Item ids are PIC_ITEM_ values. A "slot" is an item's PicDataItem in a data record; "list
// values" are the values of an item's choices, "positions" their 1-based places in the list
// (the quality and the margin kind are exchanged as positions).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "instance/pic_codes.h"
#include "instance/pic_records.h"
#include "mvuict/devmode.h"
#include "mvuict/pic.h"
#include "platform/spooler.h"

class CPicSession;
class CPicPresetList;

// A copy of the session's DEVMODE, always the full 912 bytes.
using DevModeCopy = std::unique_ptr<DriverDevMode>;

class CPic {
  public:
    // The version bits that neither the version check nor the features look at.
    static constexpr std::uint32_t kIgnoredVersionBits = 0x02000000 | 0x10000000 | 0x20000000;

    // Not attached; the records stay zero until the first attach. The version is not checked
    // here: every later operation checks it.
    explicit CPic(int version);
    // Deletes the preset list and detaches; nothing escapes.
    ~CPic();
    CPic(const CPic&) = delete;
    CPic& operator=(const CPic&) = delete;

    // ==== Frames of the entry points.

    enum class Needs {
        kVersion,  // the version check alone (attach)
        kSession,  // also an attached printer with a session
    };
    // The frame of the operation behind an ANSI PIC_ entry point: PIC_E_VERSION for a bad
    // interface version, PIC_E_NOT_ATTACHED when attachment is needed and missing, else body's
    // answer; what body raises becomes a result (GuardPicOperation).
    template <typename Body>
    int RunOperation(Needs needs, Body&& body) noexcept {
        return pic::GuardPicOperation([&] {
            if (const int code = CheckInterfaceVersion()) return code;
            if (needs == Needs::kSession && !IsAttached()) return PIC_E_NOT_ATTACHED;
            return body();
        });
    }
    // The frame behind the PICPreset_ entry points but attach: PIC_E_NOT_ATTACHED without a
    // preset list, or without attachment; then PIC_E_VERSION; then body(preset list)'s answer,
    // with the catches of RunOperation.
    template <typename Body>
    int RunPresetOperation(Body&& body) noexcept {
        return pic::GuardPicOperation([&] {
            if (!presetList_ || !IsAttached()) return PIC_E_NOT_ATTACHED;
            if (const int code = CheckInterfaceVersion()) return code;
            return body(*presetList_);
        });
    }
    // PIC_E_VERSION for a stored version of 0 or one that is not a multiple of 100, else 0.
    int CheckInterfaceVersion() const;
    // Behind every wide-character PrinterSpecifies: notes the wide form; PIC_E_NOT_SUPPORTED.
    int PrinterSpecifiesWide();
    // Behind PICPreset_PrinterSpecifies, with its own frame: the version check, then the
    // PIC_PrinterSpecifies operation on name (null or empty: the default printer) and a new,
    // empty preset list. A failed attach leaves the instance without a list.
    int PresetPrinterSpecifies(PicSpecifiesRecord* out, const char* name);

    // ==== Attachment.

    // The PIC_PrinterSpecifies operation: attaches to name (empty: the default printer) and
    // copies the specifies record to out. On failure the instance is detached and out is not
    // written.
    int PrinterSpecifies(PicSpecifiesRecord* out, const std::string& name);
    // Attaches anew unless NeedsReattach says the attachment may stay; the specifies record
    // into out. On failure the instance is detached.
    int AttachPrinter(PicSpecifiesRecord* out, const std::string& name);
    // 0 to keep the attachment: name and the requested name are the same and not empty, and
    // the printer's driver id is still the same. 1 otherwise, also on any failure.
    int NeedsReattach(const std::string& name);
    // Opens the printer (name, or the default printer's), its session and the three records.
    int AttachNew(const std::string& name);
    // Fills the specifies record from the session.
    int BuildSpecifiesRecord();
    // Releases the extension path, the session and the printer handle; attached stays as it is.
    void Detach();
    // Closes any session, then opens a new one from the printer. 5 for no printer.
    int OpenSession(platform::PrinterHandle printer);
    // Deletes the session, if any; 0.
    int CloseSession();
    // Attached to a printer with a session.
    bool IsAttached() const;
    // The session; raises CPicException(PIC_E_BAD_DATA) when there is none.
    CPicSession& GetSession();
    // The extension path block, refreshed from the session; *out null on failure. 8 without a
    // session, 13 when the driver names no extension DLL. Valid until the next call, the next
    // detach or the instance's end.
    int GetExtensionPath(PicExtensionPath** out);
    // The effective feature bits (PIC_FEATURE_): the version / 100.
    int GetFeatureMask() const { return featureMask_; }
    const std::string& GetActualName() const { return actualName_; }

    // ==== Records for the preset engine.

    const PicSpecifiesRecord& GetSpecifiesRecord() const { return specifies_; }
    const PicDataRecord& GetDataRecord() const { return data_; }
    void SetDataRecord(const PicDataRecord& data) { data_ = data; }
    const PicRangeRecord& GetRangeRecord() const { return ranges_; }
    void SetRangeRecord(const PicRangeRecord& ranges) { ranges_ = ranges; }
    // No CodeNo is refused: always 0.
    int CheckCodeNo() const { return 0; }
    // Always 0: a preset's colour setting is applied with the other items of its request.
    int ReservedCheck() const { return 0; }
    // The order in which items are applied, verified and imposed (pic::kApplyOrder).
    std::span<const int> GetApplyOrder() const { return pic::kApplyOrder; }

    // ==== Data items.

    // The PIC_GetData operation: a copy of the data record without set-flags, the derived slot
    // filled in; then the session's warning text into message (PIC_MESSAGE_CHARS).
    int GetData(char* message, PicDataRecord* out);
    // The PIC_SetData operation: ApplyPicData of a copy of data; on success the warning text
    // into message, on failure message is left alone.
    int SetData(char* message, const PicDataRecord* data);
    // Applies the items of request whose set-flag is on, in the apply order, verifies that
    // each took effect, and on any failure puts the data record, the range record and the
    // session's DEVMODE back as they were. 5 when no item was set or one did not take effect.
    int ApplyPicData(const PicDataRecord& request);
    // Applies one request slot: its hold flag, then its value when it differs and is offered;
    // pushes it to the session and verifies every item.
    int ApplyItem(int id, const PicDataItem& request);
    // Sets an item's value in the session (nothing for PIC_VALUE_NONE). positionsAreValues:
    // the quality and margin-kind values are list values already, not positions.
    int PushItemValue(int id, int value, int second, bool positionsAreValues);
    // The paper size and the custom length, as far as the source takes them.
    int PushPaperSize(int paperId, int customLength);
    // Switches the session's roll layout on for a source with capability 14 but no roll kind
    // bits; a refusal is not reported.
    int PrepareRollItem(int sourceId);

    // Refresh of every list and value, after attach, SetToDriver, a DEVMODE replacement and the
    // property sheet.
    int Refresh();
    int RefreshValues();
    int RefreshItemValue(int id);
    // Follows the driver's rules after a change: each item in apply order takes what the
    // session reports, or a value still offered, and is pushed again where they differ.
    int VerifyItems();
    int VerifyItem(int id);
    // impose 1: pushes every held item again; impose 0: checks them, status PIC_STATUS_FAILED
    // where one could not be kept.
    int ReapplyItems(int impose);
    // 0 when the session reports the value (and second value) of the request slot, else 1.
    int IsItemInEffect(int id, const PicDataItem& request);

    // An item's value (and second value) as the session reports it; PIC_VALUE_NONE when the
    // session does not offer it.
    int QuerySessionValue(int id, int* value, int* second);
    // The same in the stored (driver default) form.
    int QueryStoredValue(int id, int* value, int* second);
    // QuerySessionValue with the quality and the margin kind as positions (PIC_VALUE_NONE for
    // a value not in the list).
    int QueryCurrentValue(int id, int* value, int* second);
    // Item 1's flags from its source.
    void RefreshSourceFlags();
    // Specifies flag PIC_SPECIFIES_EXTENDED_COLOR is set: item 12 is used, item 11 is not.
    int UsesExtendedColorItem() const {
        return (specifies_.Flags & PIC_SPECIFIES_EXTENDED_COLOR) != 0 ? 1 : 0;
    }
    // Whether the walks over the items include id: not the colour-adjustment item that
    // UsesExtendedColorItem does not choose.
    bool IsItemInUse(int id) const {
        if (id == PIC_ITEM_COLOR_ADJUST) return UsesExtendedColorItem() == 0;
        if (id == PIC_ITEM_EXTENDED_COLOR_ADJUST) return UsesExtendedColorItem() == 1;
        return true;
    }

    // An item's slot in a data record and, for the items with a list, its list in a range
    // record (no header for items 3, 6, 7 and 15). Raises CPicException(PIC_E_BAD_ARGUMENT) for
    // an id that is not an item.
    struct ItemLocation {
        PicDataItem* slot;
        pic::ItemList list;
    };
    static ItemLocation LocateItem(int id, PicDataRecord& data, PicRangeRecord& ranges) {
        return {&pic::ItemSlot(id, data), pic::ItemRangeList(id, ranges)};
    }

    // Source, paper and media-type tests for the preset engine: 1 or 0, and 0 when the session
    // cannot answer.
    int SourceLacksCapability14(int sourceId);
    int SourceHasCapability14(int sourceId);
    int SourceHasFlag1024(int sourceId);
    int SourceLacksCapability22And18(int sourceId);
    int SourceHasCapability22Or18(int sourceId);
    int PaperHasFlag4000(int paperId);
    int MediaTypeHasFlag10000000(int mediaTypeId);
    // 1 for the ids 267 and 268, which the preset engine never chooses as a source.
    int IsPaperId267Or268(int id) const { return id == 267 || id == 268 ? 1 : 0; }

    // ==== Ranges and display strings.

    // The PIC_GetRange operation: a copy of the range record with positions in the quality and
    // margin-kind lists; the instance's changed flags are cleared.
    int GetRange(PicRangeRecord* out);
    // The PIC_GetString operation: the display name of a choice into text (PIC_STRING_CHARS).
    int GetString(char* text, int item, int index);
    int GetItemString(int item, int index, std::string& out);
    // Every value the driver can offer, at attach; 15 when a list outgrows its place.
    int BuildRanges();
    int BuildItemRange(int id, PicRangeRecord& work);
    // Drops the values an item never offers from a list of the session's.
    static void FilterList(int id, std::vector<int>& list);
    void SetListChangedFlags(int changed);
    // The available flags (and the quality list, the custom-length limits) from the session.
    // A list whose refresh fails stays as it was.
    int RefreshLists();
    int RefreshItemList(int id);
    int QuerySessionList(int id, std::vector<int>& list, int* tileMask);
    int MergeItemList(int id, std::vector<int>& list, int tileMask);
    int RebuildQualityList(const std::vector<int>& list);
    // Whether a value is offered now; values false: the quality and the margin kind as
    // positions.
    bool IsValueAvailable(int id, int value, bool values);
    // The values offered now, in list order (the quality and the margin kind as positions
    // unless values).
    int GetAvailableValues(int id, std::vector<int>& list, bool values);
    // Quality (margin kind) position <-> value: *out PIC_VALUE_NONE and 0 for PIC_VALUE_NONE;
    // 5 for a position or value not in the list. values false: a is a position.
    int MapQualityPosition(int a, int* out, bool values);
    int MapMarginPosition(int a, int* out, bool values);

    // ==== DEVMODE exchange, property sheet and printing information.

    // *size := the session DEVMODE's size; buffer, when given, receives that many bytes.
    int GetDevMode(void* buffer, int* size);
    // Replaces the settings by devMode (a caller's block: only what its dmSize and
    // dmDriverExtra cover is read); with refresh, the values and lists follow, and in replace
    // mode every value the session does not report becomes PIC_VALUE_NONE.
    int SetDevMode(const DriverDevMode* devMode, int refresh, int checkName);
    // Runs the settings through the driver's rules again; held items keep their values.
    int SetToDriver(int refresh);
    // *outcome := PIC_DIALOG_NOT_APPLIED, PIC_DIALOG_APPLIED once the property sheet's OK was
    // applied and the held items imposed again.
    int PrintDialog(int* outcome);
    // The driver's property sheet over a copy of the DEVMODE; applied 1 after OK.
    int RunPropertySheet(int* applied);
    // A new copy of the session's DEVMODE into copy, which must be empty (else 5).
    int CopySessionDevMode(DevModeCopy& copy);
    // Puts a copy that CopySessionDevMode made back into the session byte for byte, without
    // refresh: the undo of a request or of a preset selection.
    int RestoreSessionDevMode(const DevModeCopy& copy);
    static void FreeDevModeCopy(DevModeCopy& copy) { copy.reset(); }
    // The PIC_GetPrintingInfo operation.
    int GetPrintingInfo(PicPrintingInfo* out);
    // first: the extended colour adjustment is 3; second: it is 7 (the stored value when the
    // current one is 1).
    int GetColorAdjustFlags(int* first, int* second);
    // The session's feature-4 value, PIC_VALUE_NONE read as 0.
    int QueryFeature4Value(int* out);

  private:
    // ==== Data items: steps.

    // The value an item that is no longer offered falls back on in VerifyItem; available: its
    // values on offer (positions for the quality and the margin kind), not empty.
    int FallbackValue(int id, const std::vector<int>& available);
    // Whether value 1 of a colour-adjustment item, the driver's stored adjustment, holds with
    // the current code: the stored code is the current one; where no stored code can be read,
    // or the stored one names no adjustment, 1 stands for the reset and holds while that is in
    // effect.
    bool IsStoredColorAdjustInEffect(int id, int current);

    // ==== DEVMODE exchange and property sheet: steps.

    // Refresh with mode (reapplyMode_ or replaceMode_) at 1 while it runs.
    int RefreshInMode(int& mode);

    int version_ = 0;       // as given, without kIgnoredVersionBits
    int featureMask_ = 0;   // the version / 100; recomputed at each attach
    int WideFormFlag_ = 0;  // 1 after a wide-character PrinterSpecifies
    bool attached_ = false;
    std::unique_ptr<CPicPresetList> presetList_;  // from PICPreset_PrinterSpecifies on
    std::unique_ptr<CPicSession> session_;        // while attached
    platform::UniquePrinter printer_;             // while attached
    std::uint32_t driverId_ = 0;                  // the session's at attach time
    std::string requestedName_;  // as the caller gave it; empty for the default printer
    std::string actualName_;     // the printer attached to
    PicSpecifiesRecord specifies_{};
    PicDataRecord data_{};
    PicRangeRecord ranges_{};
    int reapplyMode_ = 0;  // 1 while the values are refreshed after the property sheet
    int replaceMode_ = 0;  // 1 while the values are refreshed after a DEVMODE replacement
    PicCallbackRecord callback_{};
    PicExtensionPath extensionPath_{};
    std::unique_ptr<char[]> extensionText_;  // what extensionPath_.Path points to
};

namespace pic {

// The default printer's name into buffer; *length (the capacity on entry) := the name's
// length + 1. 7 when it does not fit, 10 when there is no default printer.
int FindDefaultPrinter(char* buffer, unsigned* length);
// Opens a printer, trying three times with 200 ms of sleep after each failure; 10 when all
// three failed.
int OpenPrinterWithRetry(const std::string& name, platform::UniquePrinter* out);
// The extension callback of PicCallbackRecord (PicExtensionFunction).
int MVUICT_API ExtensionCallback(PicExtensionPath** result, void* context, int interfaceId,
                                 int version);
// Its work: 5 for a null result or context or another interface or version; else
// GetExtensionPath of the context's instance.
int CallExtension(PicExtensionPath** result, void* context, int interfaceId, int version);

}  // namespace pic
