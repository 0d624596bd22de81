// CPicSession: the instance interface's access to the driver's settings for one printer. An
// open session owns a settings model for the printer, the 912-byte DEVMODE the model works on
// when it was opened over one, and the driver's string resource module. It reads, lists and
// sets the numbered data items (ids PIC_ITEM_ and the session's own below) and gives the
// display texts and the warning text.
//
// Every operation answers a session status (session_status.h) and never raises: what it
// raises inside is caught at its own boundary (GuardSessionCall). Every operation that needs
// the model answers kNoModel while the session is closed. Lists are emptied first and come back
// empty on failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "instance/session/session_status.h"
#include "mvuict/devmode.h"
#include "mvuict/pic.h"
#include "platform/spooler.h"

class CSettingsModel;
class CResourceStrings;
struct WideDevMode;

// The session's own item ids beside the seventeen of PIC_ITEM_.
namespace sessionitem {
inline constexpr int kRollLayoutSwitch = 18;  // 1 with flag 0x100 of private flags 364, else 2
inline constexpr int kNone = 19;              // always PIC_VALUE_NONE, an empty list
inline constexpr int kFeature4Value = 50;     // 1 to 5
}  // namespace sessionitem

// GetSourceFlags: what a paper source offers. The low four bits are the data record's
// PIC_SOURCE_ bits.
namespace sourceflags {
inline constexpr int kWithoutCapability14 = PIC_SOURCE_WITHOUT_CAPABILITY14;
inline constexpr int kCapability14 = PIC_SOURCE_CAPABILITY14;
inline constexpr int kCapability22 = PIC_SOURCE_CAPABILITY22;
inline constexpr int kCapability18 = PIC_SOURCE_CAPABILITY18;
inline constexpr int kDataRecordBits = 0xF;   // what the data record's Flags keeps
inline constexpr int kKindBitsC = 0x100;      // source kind bits 0xC (with configuration flag 512)
inline constexpr int kKindBits600 = 0x200;    // source kind bits 0x600 (likewise)
inline constexpr int kSecondFlag400 = 0x400;  // second source flag 0x400
}  // namespace sourceflags

// GetPaperFlags and GetMediaTypeFlags.
inline constexpr int kPaperFlag4000 = 0x100;          // the paper has paper flag 0x4000
inline constexpr int kMediaTypeFlag10000000 = 0x100;  // the media type has flag 0x10000000

// GetItemText: which kind of value a text names.
namespace textkind {
inline constexpr int kPaperSource = 1;
inline constexpr int kPaperSize = 2;
inline constexpr int kMediaType = 3;
inline constexpr int kQuality = 4;
}  // namespace textkind

// A request of SetPicItem: twoValue must be set for PIC_ITEM_POSTER_OPTION and only for it.
struct SessionItemRequest {
    int item = 0;
    int value = 0;
    int tileMask = 0;
    bool twoValue = false;
};

// GetPaperData: the page geometry of the current settings. Pairs in the DEVMODE's order, as
// PicPrintingInfo describes them; sizes and offsets in dots at the resolution of their kind.
struct SessionPaperData {
    std::int32_t logicalPageSize[2] = {};
    std::int32_t printableSize[2] = {};
    std::int32_t logicalResolution[2] = {};
    std::int32_t devicePageSize[2] = {};
    std::int32_t deviceResolution[2] = {};
    std::int32_t pageOrigin[2] = {};
    std::int32_t rollCutMargins[2] = {};  // logical dots
    std::int32_t rollLayoutOffset[2] = {};
};

// How the session deletes its model: printprops::DeleteSettingsModel.
struct SettingsModelDeleter {
    void operator()(CSettingsModel* model) const;
};

class CPicSession {
  public:
    // Closed; the destructor closes an open session.
    CPicSession();
    ~CPicSession();
    CPicSession(const CPicSession&) = delete;
    CPicSession& operator=(const CPicSession&) = delete;

    // ==== Opening, closing and the DEVMODE.

    // Opens over exactly one of the two DEVMODE forms, or from the printer's own settings when
    // both are null. 5 with both, or with neither and no printer; 11 when open already. A
    // model made from the printer has its settings run through the driver's rules once. The
    // first failure is the answer; what was made before it stays until CloseSession.
    int OpenSession(const WideDevMode* wide, const DriverDevMode* ansi,
                    platform::PrinterHandle printer);
    // OpenSession over an ANSI DEVMODE, or from the printer when ansi is null.
    int OpenFromDevMode(const DriverDevMode* ansi, platform::PrinterHandle printer);
    // OpenSession over a wide DEVMODE, or from the printer when wide is null.
    int OpenFromDevModeW(const WideDevMode* wide, platform::PrinterHandle printer);
    // Deletes the resource module, the model and the DEVMODE copy; 0.
    int CloseSession();
    bool IsOpen() const { return model_ != nullptr; }
    // The printer handle of the last open; the instance's, not owned.
    platform::PrinterHandle GetPrinter() const { return printer_; }

    // The model's DEVMODE: *size := its size in bytes (MVUICT_DEVMODE_SIZE); buffer, when
    // given, receives that many bytes. 10 when the model holds none, 5 when its block says
    // another private size than the driver's (the copy is always the 912 bytes).
    int GetSessionDevMode(DriverDevMode* buffer, int* size);
    // The same in the wide form (*size 976).
    int GetSessionDevModeW(WideDevMode* buffer, int* size);
    // Whether a caller's DEVMODE (exactly one form given) fits the session's: the same driver
    // version and private size and, with checkName, the same device name (over at most 32
    // characters, up to where both end); 5 when not. Each form is read as a whole block of its
    // layout, so a block straight from a caller goes through SetSessionDevMode instead.
    int ValidateDevMode(const WideDevMode* wide, const DriverDevMode* ansi, bool checkName);
    // Replaces the settings by a caller's DEVMODE (only dmSize + dmDriverExtra bytes of it are
    // read), merged field by field into a model made anew from the printer. 8 when closed, 5
    // for a null or unfit DEVMODE. On failure the session keeps its settings.
    int SetSessionDevMode(const DriverDevMode* devMode, bool checkName);
    // The same from a wide DEVMODE, read only as far as its own dmSize and dmDriverExtra cover
    // and checked in its own form; its settings are merged in the ANSI form.
    int SetSessionDevModeW(const WideDevMode* devMode, bool checkName);
    // Merges a copy of the model's DEVMODE into the model, through the driver's rules.
    int ReapplyDevMode();
    // Puts back a block that GetSessionDevMode handed out, as it stands: a model made anew
    // over it, with none of the driver's rules run, for an undo that must leave every byte as
    // it was (a merge takes only the public fields its dmFields names). 8 when closed, 5 for a
    // block of another private size. On failure the session keeps its settings.
    int RestoreSessionDevMode(const DriverDevMode& saved);

    // ==== Queries of the printer-specifies record and the driver id.

    // The ink-key bytes of the selected ink set packed into 32 bits; 0 when the model has no
    // ink-key mask.
    int GetDriverId(std::uint32_t* out);
    // 1 or 2 from the configuration header's byte 121; 11 for any other value.
    int GetHeaderByteCode(int* out);
    // 2 when header word 122 has flag 0x1, else 1.
    int GetHeaderFlagCode(int* out);
    // 1 when a paper source has second source flag 0x400, else 0.
    int HasSourceFlag1024(int* out);
    // Always 2005; needs no model.
    int GetRecordVersion(int* out);
    // 1 or 2 for private word 244 (without bit 15) of 4 or 5, else 0.
    int GetWord244Code(int* out);

    // ==== Texts and paths.

    // The DEVMODE's model name.
    int GetModelNameText(std::string& out);
    // The driver's extension DLL, its preset file: full paths; 10 when the driver has none.
    int GetExtensionPathText(std::string& out);
    int GetPresetDllPathText(std::string& out);
    // Preset text i (0 to 2) of the string DLL; 5 for another i, 8 without a resource module.
    int GetPresetText(std::string& out, int i);
    // The four in UTF-16: the ANSI text converted from the system code page (10 when it cannot
    // be), or the ANSI form's status.
    int GetModelNameTextW(std::u16string& out);
    int GetExtensionPathTextW(std::u16string& out);
    int GetPresetDllPathTextW(std::u16string& out);
    int GetPresetTextW(std::u16string& out, int i);

    // ==== Quality scan, display texts and warnings.

    // The qualities (1 to 5) that the configuration items give, ascending and each once: those
    // of the current settings, or with all those of every item.
    int GetQualityList(std::vector<int>& list, bool all);
    // The string id of the display text of a value of a textkind; 5 for a value without one.
    int GetMessageId(int* id, int kind, int value);
    // The display text of a value of a textkind (empty when the DLL has no such string); 8
    // without a model or resource module.
    int GetItemText(int kind, std::string& out, int value);
    // The warning about the current settings as one line; empty when there is none.
    int GetWarningText(std::string& out);

    // ==== Item values and lists.

    // An item's value in its current form or its stored (driver default) form; twoValue must be
    // set for PIC_ITEM_POSTER_OPTION (second: its tile mask) and only for it, else 5. 5 for
    // PIC_ITEM_CUSTOM_LENGTH and unknown items; 11 when the form is not offered.
    int GetDataItem(int item, int* value, int* second, bool stored, bool twoValue);
    int GetCurrentValue(int item, int* value) {
        int second = 0;
        return GetDataItem(item, value, &second, false, false);
    }
    int GetCurrentPair(int item, int* value, int* second) {
        return GetDataItem(item, value, second, false, true);
    }
    int GetStoredValue(int item, int* value) {
        int second = 0;
        return GetDataItem(item, value, &second, true, false);
    }
    int GetStoredPair(int item, int* value, int* second) {
        return GetDataItem(item, value, second, true, true);
    }
    // Whether the colour management is what the reset of a colour adjustment leaves: the
    // driver's own (mode 0) with the default print mode; always outside colour, where the
    // adjustment does not apply.
    int IsColorAdjustReset(bool* reset);
    // The custom paper size: pair[0] length, pair[1] width, 0.1 mm, within the limits; stored
    // answers 11.
    int GetCustomSize(std::int32_t* pair, bool stored);
    // An item's values: every value the model knows (all), or those offered now; tileMask (may
    // be null) receives the poster option's offered tile mask. 5 for items without a list.
    int GetRangeItem(int item, std::vector<int>& list, int* tileMask, bool all);
    int GetCurrentList(int item, std::vector<int>& list) {
        return GetRangeItem(item, list, nullptr, false);
    }
    int GetAllList(int item, std::vector<int>& list) {
        return GetRangeItem(item, list, nullptr, true);
    }
    // The current source's custom-size limits: each pair length then width, 0.1 mm.
    int GetCustomSizeLimits(std::int32_t* minPair, std::int32_t* maxPair);
    // sourceflags bits of a paper-source id, and its counterpart (the first other source of the
    // same kind; -1 when none).
    int GetSourceFlags(int sourceId, int* counterpart, int* flags);
    // kMediaTypeFlag10000000 or 0 for a media-type id; kPaperFlag4000 or 0 for a paper id.
    int GetMediaTypeFlags(int mediaTypeId, int* flags);
    int GetPaperFlags(int paperId, int* flags);
    // Configuration indexes of ids: 5 when absent, 10 when a read fails. A paper id's index is
    // the first whose source mask meets the current source; without one, strict answers 5 and
    // non-strict the last index of that id.
    int FindSourceIndex(int sourceId, int* index);
    int FindPaperIndex(int paperId, bool strict, int* index);
    int FindMediaTypeIndex(int mediaTypeId, int* index);
    // The page geometry of the current settings; 6 when a conversion overflows.
    int GetPaperData(SessionPaperData* out);

    // ==== Setting item values.

    // Checks the value against the item's current list, then runs the model's operations of
    // the change. 5 for a value not offered; a step's status when one fails (the steps before
    // it stay applied).
    int SetPicItem(const SessionItemRequest& request);
    int SetItemValue(int item, int value) { return SetPicItem({item, value, 0, false}); }
    int SetItemPair(int item, int value, int tileMask) {
        return SetPicItem({item, value, tileMask, true});
    }
    // PIC_ITEM_CUSTOM_LENGTH only: the custom paper size pair (length, width, 0.1 mm), each
    // within the limits, else 5.
    int SetCustomSizeItem(int item, const std::int32_t* pair);

  private:
    // ==== Steps of opening and of the texts.

    // The driver's paths and file names are read into arrays of this many characters.
    static constexpr std::size_t kPathTextChars = 522;

    // Creates the resource module and loads the model's string DLL into it.
    int LoadResourceModule();
    // A new model over devModeCopy_, reading the printer's values under the spooler's name of
    // the printer (the block's device name only when the session has no printer). 10 when the
    // spooler cannot name the printer.
    int BuildModelOverCopy();
    // One attempt to load the model's configuration data; 10 when it is not there.
    int CheckConfigurationData();
    // Exchanges every part with other: the model, its block, the resource module and the
    // printer. A replacement builds its session aside and takes it over only on success.
    void SwapParts(CPicSession& other) noexcept;
    // The replacement of the settings by a caller's block that passed the checks: whole, of
    // the driver's layout, its dmSize telling which public fields count.
    int ReplaceDevMode(const DriverDevMode& caller);

    // The quality scan: over every configuration item of groups 0 and 1, those that match the
    // prepared key add their quality to values_ (and in message mode set messageId_).
    void PrepareScan(bool all);
    int ScanItems();
    int ScanItem(int itemIndex, int itemMediaType, int itemColorMode);
    bool ItemMatches(int itemIndex, int itemMediaType, int itemColorMode);
    int QualityFromWord2(int itemIndex);
    int QualityFromItemId(int itemIndex);
    void AddScannedQuality(int quality, int textId);
    int GetQualityTextId(int value, int* id);

    // The first warning id of the current settings; 0 when none.
    int CheckWarnings(int* id);
    int CheckMediaWarning(int* id);
    int CheckSourceWarning(int* id);

    // ==== Steps of the item values and lists.

    int GetQualityCode(int* value);
    int GetColorAdjustItem(int item, int* value, bool stored);
    int GetColorAdjustCode(int icmMode, int word242, int* code);
    int GetRollOptionCode(int* value);
    int GetOutputSwitchCode(int* value);
    int GetMarginKindCode(int marginKind, int* value);
    int GetPosterCode(int* value, int* tileMask, bool stored);
    int GetFeature4Code(int* value);
    int GetColorAdjustList(int item, std::vector<int>& list, bool all);
    int GetLayoutList(std::vector<int>& list, bool all);
    int GetPosterOptionList(std::vector<int>& list, int* tileMask, bool all);

    // ==== Steps of setting item values.

    int SetQualityItem(int value);
    int SetColorAdjustItem(int item, int value);
    int SetPaperSourceItem(int sourceId);
    // pair: the custom size (length, width) for paper id 256, else null.
    int SetPaperSizeItem(const std::int32_t* pair, int paperId);
    int SelectMediaForSource(int sourceId);
    int IsMediaUsableOnSource(int sourceId, bool* usable);
    int NormalizeOutputSwitch();
    // The roll flags 0x1, 0x2, 0x8 and 0x4 of private flags 368, in that order, then the page
    // metrics.
    int ResetRollOptions(bool flag1, bool flag2, bool flag8, bool flag4);
    int ApplyColorAdjust(bool reset, int icmMode, int word);
    int SetColorAdjustWord(int word);
    int LimitScaleToPage();
    int StoreCustomSize(const std::int32_t* pair);
    // Two-sided mode 2 goes off when the current media type does not take it.
    void ApplyMediaTypeDuplexRule();

    // ==== Members. Declared in this order so that the model goes before the block it works on.

    // The DEVMODE the model works on when the session was opened over one: always the full
    // 912 bytes.
    std::unique_ptr<DriverDevMode> devModeCopy_;
    std::unique_ptr<CSettingsModel, SettingsModelDeleter> model_;
    std::unique_ptr<CResourceStrings> strings_;
    platform::PrinterHandle printer_ = platform::kNoPrinter;  // the instance's; not owned
    // The spooler's name of the printer; the model's own name may be cut or empty.
    std::string printerName_;

    // The quality scan's state.
    struct ScanKey {
        int colorMode = 0;             // the current settings'
        int mediaType = 0;             // the current settings'
        int itemMediaType = 0;         // the scanned item's
        int itemColorMode = 0;         // the scanned item's
        std::uint32_t sourceMask = 0;  // the current settings'
    };
    bool allValues_ = false;  // every configuration item matches
    ScanKey scanKey_;
    bool messageMode_ = false;  // collect the text id of targetValue_
    std::vector<int> values_;
    int targetValue_ = 0;
    int messageId_ = -1;  // -1 while none was found
};
