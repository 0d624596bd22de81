// CSettingsModel: the settings of one print job for one printer model, held in one 912-byte
// driver DEVMODE, with the driver's rules over them. It joins the DEVMODE accessor (its primary
// base), the user-data stores (user settings, user papers, watermarks) and the model's
// configuration data, which the stores share as one virtual base and which also holds the
// driver file-name resolver and the printer registry store.
//
// Ownership: a model built over a caller's block works on that block in place and never frees
// it; the caller keeps it alive for the model's whole life. A model built from the printer's
// stored settings allocates its own block and frees it on destruction. Export families create
// models with new and destroy them with delete.
//
// Conventions of the operations:
// - The rule operations (changes, selections, set operations) never report failure: when their
//   preferred choice cannot be applied they fall back (the first usable paper of the source, the
//   first matching item, the previous colour mode) and leave the settings consistent; those that
//   change paper, layout, scaling, resolution, two-sided printing or roll options end by
//   recomputing the page metrics. Callers never write a rule-governed field themselves.
// - Index searches answer 0 when nothing matches, the same as the first entry.
// - List queries accept a null buffer and then answer the count alone.
// - Answers 1 or 0 unless a comment or the type says more; registry operations answer the
//   registry's status code (0 success).
// - Ids and indexes are 16-bit values passed as int; masks and flag words are 32 bits. A source
//   argument called sourceId is a dmDefaultSource value, sourceIndex a position in the model's
//   paper-source list. Paper indexes address the model's papers first, then the user papers.
// - Lengths: "model units" are 1/360 inch; sizes are width then length, margins left, top,
//   right, bottom, in 32-bit values.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/config/cfg_dat.h"
#include "model/devmode/devmode_accessor.h"
#include "model/userdata/user_data_files.h"
#include "mvuict/devmode.h"
#include "platform/modules.h"
#include "platform/registry.h"

namespace settings {

#pragma pack(push, 1)
// The question of ValidateRequestRecord: which of the current choices are available on a paper
// source. Fields not named in Flags are filled in from the current settings.
struct RequestRecord {
    std::uint16_t Flags;  // kRequest... bits: which of the fields below the caller supplies
    std::uint16_t ItemIndex;
    std::uint16_t UserSettingIndex;
    std::uint16_t PaperIndex;
    std::uint16_t UserPaperIndex;
    std::uint16_t MediaTypeIndex;
    std::uint16_t MediaIndex;
    std::uint16_t SourceIndex;
};
#pragma pack(pop)
static_assert(sizeof(RequestRecord) == 16);
static_assert(offsetof(RequestRecord, SourceIndex) == 14);

inline constexpr std::uint16_t kRequestItem = 0x1;
inline constexpr std::uint16_t kRequestUserSetting = 0x2;
inline constexpr std::uint16_t kRequestPaper = 0x4;
inline constexpr std::uint16_t kRequestUserPaper = 0x8;
inline constexpr std::uint16_t kRequestMediaType = 0x10;
inline constexpr std::uint16_t kRequestMedia = 0x20;
inline constexpr std::uint16_t kRequestSource = 0x40;

// What the current media's mode block (of the linked media for the current colour mode) says,
// as the media rules read it: the block's words by their offset in the block.
struct MediaProperties {
    std::uint16_t Word10;
    std::uint16_t Word12;
    std::uint16_t Word8;
    std::uint16_t Flags18;
    std::uint16_t Flags22;
    std::uint16_t Word14;
    std::uint16_t Flags46;
    std::uint16_t Word26;
    std::uint16_t Word48;
    std::uint16_t Word50;
    std::uint16_t Word16;
};

// The working record of one page-metrics computation, all in dots: the physical values and the
// document's at the device resolution, the logical ones at the logical resolution.
struct PageMetrics {
    std::int32_t PhysicalSize[2];
    std::int32_t PhysicalMargins[4];
    std::int32_t MarginDifference;
    std::int32_t GutterExtension[4];
    std::int32_t DocumentSize[2];
    std::int32_t DocumentMargins[4];
    std::int32_t LogicalSize[2];
    std::int32_t LogicalMargins[4];
    std::int32_t LogicalResolution[2];
    std::int32_t PrintableSize[2];
};

}  // namespace settings

class CSettingsModel : public CDevModeAccessor, public CUserDataFiles, public virtual CCfgDat {
  public:
    // Paths and names live in arrays of this many characters (the stores' own constants of the
    // same name would otherwise be ambiguous here).
    static constexpr std::size_t kPathChars = 260;

    // ---- The object.

    // Over the caller's block, which is changed in place and stays the caller's; its contents
    // are taken as they are. A null argument leaves the model unconstructed.
    CSettingsModel(DriverDevMode* devMode, const char* printerName, const char* modelName);
    // From the printer's stored settings ("Default DevMode", else the defaults) in a block of
    // the model's own. A null argument or a failed allocation or load leaves it unconstructed.
    CSettingsModel(const char* printerName, const char* modelName);
    ~CSettingsModel() override;
    CSettingsModel(const CSettingsModel&) = delete;
    CSettingsModel& operator=(const CSettingsModel&) = delete;

    int IsConstructed() const;
    const char* GetPrinterName() const;
    // Bounded copy into the kPathChars-character name; 0 when cut.
    int SetPrinterName(const char* name);
    // A 16-bit value kept for the caller; 0 after construction.
    int GetClientWord() const;
    void SetClientWord(int value);
    int ReservedQuery();  // answers 0
    void ReservedHookA();
    void ReservedHookC();

    // Names the accessor and the stores share: the DEVMODE field and the store's record field
    // are both reached on the model, told apart by their arguments.
    using CDevModeAccessor::GetUserSettingId;
    using CDevModeAccessor::GetWatermarkAspect;
    using CDevModeAccessor::GetWatermarkColor;
    using CDevModeAccessor::GetWatermarkFlags;
    using CDevModeAccessor::GetWatermarkPosition;
    using CDevModeAccessor::GetWatermarkRect;
    using CDevModeAccessor::GetWatermarkSize;
    using CDevModeAccessor::SetSettingSource;
    using CDevModeAccessor::SetUserSettingId;
    using CDevModeAccessor::SetWatermarkAspect;
    using CDevModeAccessor::SetWatermarkFlags;
    using CDevModeAccessor::SetWatermarkRect;
    using CDevModeAccessor::SetWatermarkSize;
    using CUserSettingsFile::GetUserSettingId;
    using CUserSettingsFile::SetSettingSource;
    using CUserSettingsFile::SetUserSettingId;
    using CWatermarkFile::GetWatermarkAspect;
    using CWatermarkFile::GetWatermarkColor;
    using CWatermarkFile::GetWatermarkFlags;
    using CWatermarkFile::GetWatermarkPosition;
    using CWatermarkFile::GetWatermarkRect;
    using CWatermarkFile::GetWatermarkSize;
    using CWatermarkFile::SetWatermarkAspect;
    using CWatermarkFile::SetWatermarkFlags;
    using CWatermarkFile::SetWatermarkRect;
    using CWatermarkFile::SetWatermarkSize;

    // ---- Defaults and exchange.

    // Every setting to the model's defaults.
    int SetDefaultSettings(const char* modelName);
    // "Default DevMode" into the working block when it is there whole, else the defaults.
    int LoadStoredDevMode();
    // Rewrites the stored "Default DevMode" for the ink set whose key the record holds.
    void StoreDevMode(const cfg::PrinterInkInfo* inkSet);
    // Converts and merges a caller's DEVMODE; 0 (block unchanged) for null or out of memory.
    int ImportDevMode(const DriverDevMode* source);
    // The working block with the public fields source->dmSize covers and its private bytes
    // over it; 1 when the whole public part was covered.
    int ConvertDevMode(const DriverDevMode* source, DriverDevMode* destination);
    // Applies a converted block field by field through the rules.
    int MergeDevMode(const DriverDevMode* block);
    // Same sizes, model name and markers.
    int CompareModelIdentity(const CDevModeAccessor& other) const;
    int CompareDevModeFields(const CSettingsModel& other, int kind) const;
    int CompareSettings(const CSettingsModel& other, int kind) const;
    // The merge's paper size within the current source's custom-size limits.
    void ClampCustomPaperSize(const CDevModeAccessor& source);
    // The first source on which the current media type is compatible; 0 when none.
    int FindUsableSourceIndex();

    // ---- Driver files, registry values and locale.

    // File names: 1 with the name in the buffer, 0 when the lookup library has none.
    int GetWatermarkFilePath(char* buffer, std::uint32_t size);
    int GetResourceDllPath(char* buffer, std::uint32_t size);
    int GetVifFilePath(char* buffer, std::uint32_t size);
    int GetHelpFilePath(char* buffer, std::uint32_t size);
    int GetHelpBaseName(char* buffer, std::uint32_t size);
    int GetStatusInfoDllPath(char* buffer, std::uint32_t size, int withSystemDir);
    int GetMaintenanceModelId(char* buffer, std::uint32_t size);
    int GetDriverDllPath(char* buffer, std::uint32_t size, int withSystemDir);
    int GetMaintenanceUtilityDllName(char* buffer, std::uint32_t size);
    int GetJobModuleName(char* buffer, std::uint32_t size);
    int GetDriverFileName(int nameIndex, char* buffer, std::uint32_t size);
    int GetPresetFileName(char* buffer, std::uint32_t size);
    int GetStringDllPath(char* buffer, std::uint32_t size);
    int GetDll41Path(char* buffer, std::uint32_t size);
    int GetDll42Path(char* buffer, std::uint32_t size);
    // Registry forwarders: arguments and answers those of the printer registry store.
    std::uint32_t GetPrinterData(const char* keyPath, const char* valueName, int id, void* buffer,
                                 std::uint32_t* sizeInOut, std::uint32_t flags);
    std::uint32_t SetPrinterData(const char* keyPath, const char* valueName, int id,
                                 platform::RegType type, const void* data, std::uint32_t size,
                                 std::uint32_t flags);
    std::uint32_t GetRegistryValue(int id, void* buffer, std::uint32_t* sizeInOut,
                                   std::uint32_t flags);
    std::uint32_t SetRegistryValue(int id, const void* data, std::uint32_t size,
                                   std::uint32_t flags);
    std::uint32_t GetRegistryValueEx(const char* keyPart, const char* valueName, int id,
                                     void* buffer, std::uint32_t* sizeInOut, std::uint32_t flags);
    std::uint32_t SetRegistryValueEx(const char* keyPart, const char* valueName, int id,
                                     platform::RegType type, const void* data, std::uint32_t size,
                                     std::uint32_t flags);
    std::uint32_t CreateRegistryKey(const char* path, int kind, std::uint32_t options,
                                    std::uint32_t access, void* security,
                                    platform::RegDisposition* dispositionOut);
    std::uint32_t DeleteRegistryKey(const char* path, int id, std::uint32_t flags);
    std::uint32_t DeleteRegistryKeyTree(const char* path, int id, std::uint32_t flags);
    std::uint32_t DeletePrinterData(const char* keyPath, const char* valueName, int id,
                                    std::uint32_t flags);
    int GetCcmKeyPath(char* buffer, std::uint32_t size, const char* name);
    std::uint32_t GetCcmFlag(const char* name, void* buffer, std::uint32_t* sizeInOut,
                             std::uint32_t flags);
    // The 4-byte value, or 0 when it cannot be read.
    std::uint32_t GetRegistryDword(int id);
    int SetRegistryDword(std::uint32_t value, int id);
    std::uint32_t GetSilentFlag();
    int IsHjfkSet();
    std::uint32_t SetHjfk(std::uint32_t value);
    int SupportsMvrtInfo();
    // Always 1; installedOut is left as the caller set it.
    int QueryOptionInstalled(const char* optionName, int* installedOut);
    // From the given file, or the ".VIF" file when file is null; a null defaultText stands for
    // "ERROR_DEFAULT". The profile call's character count.
    int ReadVifString(const char* section, const char* key, char* buffer, std::uint32_t size,
                      const char* defaultText, const char* file);
    int ReadVifInt(const char* section, const char* key, int defaultValue, const char* file);
    // 1 when a version of 2 to 31 characters was read.
    int GetDriverVersionString(char* buffer, std::uint32_t size);
    // Whether the last two characters of the locale text occur in the ".VIF" "Lcid" list.
    int IsAvoidClipLocale(const char* localeText, std::uint32_t size);
    // 0 when WIN.INI's "iMeasure" is "1" (inch), else 1.
    int IsMetricLocale();
    // ResourceLanguage := the language of the driver's resource DLL.
    void SetLanguageFromResourceDll();

    // ---- Two-sided printing and page options.

    int IsDuplexOn() const;
    // 0 off, else 1, 2 or 3.
    int GetDuplexMode() const;
    void SetDuplexMode(int mode);
    // 0 unless mode 3 is on, else 1 or 2.
    int GetDuplexSubMode() const;
    int SetDuplexSubMode(int subMode);
    int IsDuplexModeSupported(int mode);
    int IsDuplexModeAllowedForPaper(int paperIndex, int mode);
    int IsDuplexModeAllowedForMediaType(int mediaTypeIndex, int mode);
    int IsDuplexModeAllowedForSource(int sourceIndex, int mode);
    // A media-type id; 0 when none suits.
    int GetDefaultMediaTypeForSubMode(int subMode);
    int GetMediaTypeItemWord2Mask(int mediaTypeId);
    int IsDuplexInfoSet();
    int HasUnflaggedSource();
    int IsCurrentSourceUnflagged();
    int IsDuplexBooklet() const;
    int IsStandardDuplex() const;
    int IsDuplexMode2Or3() const;
    void SetDuplexMode2Flag(int on);
    int IsDuplexStyleLeft() const;
    int IsDuplexStyleRight() const;
    int IsDuplexStyleTop() const;
    int GetBindingEdge() const;
    // Style and dmDuplex only, no rules.
    void SetDuplexStyleLeft();
    void SetDuplexStyleRight();
    void SetDuplexStyleTop();
    void SelectDuplexBooklet();
    void SelectStandardDuplex();
    void NormalizeDuplexOptions();
    int IsGutterWidthMetric() const;
    int IsGutterWidthInch() const;
    void ConvertGutterWidthToInch(int widthTenthMm);
    void ConvertGutterWidthToMetric(int widthHundredthInch);
    // rangeOut: minimum then maximum, in the gutter's current unit.
    void GetGutterWidthRange(std::uint16_t* rangeOut);
    int IsPosterLayout() const;
    int GetPosterPageCount() const;
    int GetPosterPagesPerSide() const;
    int IsPosterAllowedOnAnySource() const;  // always 0
    int IsMultiPageForbidden();
    // Gives up pages per sheet and posters where the source or the paper forbids them.
    void EnforceMultiPageRestriction();
    // The current source forbids layouts but posters may still go through it.
    int IsSourceLayoutExempt();
    int IsPhysicalPageInOrientation() const;
    int IsPaperTallerThanWide();
    int IsCollateOn() const;
    int IsPageRotationSet() const;
    // Then recomputes and limits the page metrics; answers 1.
    int SetPageRotationFlag(int on);
    int IsPageRotated180() const;
    int IsPageFlag16Set() const;
    int IsPageFlag32Set() const;
    int IsPageFlag128Set() const;
    int IsPrintFlag256Set() const;
    int IsPageBorderOn() const;
    void SetPageBorder(int on);
    int IsWatermarkEnabled() const;
    // WatermarkFlags := the low 16 bits of value.
    void SetWatermarkEnabled(int value);
    int IsAuxFlag32Set() const;
    void SetAuxFlag32(int on);
    void SetRollLayoutFlag1(int on);
    void SetRollLayoutFlag2(int on);
    void SetRollLayoutFlag8(int on);
    void SetRollFlag2(int on);
    void SetRollFlag4(int on);
    void SetRollFlag32(int on);
    void SetRollFlag64(int on);
    void SetRollFlag256Enabled(int on);

    // ---- Items, media and media types.

    void ApplyItemRecord(int itemIndex);
    // Indexes from the item count on load stored user setting index - count.
    void ApplyItemOrUserSetting(int index);
    int GetCurrentItemIndex();
    int FindItemIndex(int itemId);
    int GetFirstFlaggedItemIndex();
    // The item equal to the current item record, within range kind 0, 1, 4 or 6.
    int FindItemIndexByRecord(int rangeKind, int* indexOut);
    // Kinds 0 to 11; 0 for other kinds.
    int GetItemRecordValue(int kind) const;
    void SetItemRecordValue(int kind, int value);
    int GetPrivateWord222Value() const;
    int IsPrivateDword260Set() const;
    int GetCurrentMediaTypeIndex();
    int GetMediaTypeIndexOfId(int mediaTypeId);
    int GetMediaTypeIndexOfMedia(int mediaIndex);
    int GetMediaTypeIndexOfItem(int itemIndex);
    int GetCurrentMediaTypeNameId();
    int GetMediaTypeNameIdOfMedia(int mediaIndex);
    int IsMediaTypeIdKnown(int mediaTypeId);
    // Media variants (word 24 flag 0x80) count only once a variant has been applied.
    int FindMediaIndex(int mediaTypeId, int mediaId);
    int GetCurrentMediaIndex();
    int GetSelectedMediaIndex();
    // The media linked to mediaIndex for colour mode 1, 0 and 2.
    int GetLinkedMediaIndex1(int mediaIndex);
    int GetLinkedMediaIndex2(int mediaIndex);
    int GetLinkedMediaIndex3(int mediaIndex);
    int GetCurrentMediaWord4();
    int IsMediaFeature2000000Active();
    // A media id of the current media type: mediaId when it has one, else its first; 0.
    int FindMediaForMediaType(int mediaId);
    int FindMediaInItemGroup0(int mediaId);
    int FindMediaInItemGroup2(int mediaId);
    void SelectMediaAt(int mediaIndex);
    int SelectLinkedMediaVariant();
    int SelectFlaggedMediaVariant();
    // optionOut starts as 3; the number of options the linked media offers for the column.
    int ChooseMediaModeOption(int column, int* optionOut, int* flagsOut);
    int GetColorModeCode() const;
    int GetColorProcessingClass() const;
    int IsSpecialPrintMode() const;
    void SetIcmIntent(int value);
    void StorePrivateDword636(int value);
    void StorePrivateDword640(int value);
    // x then y: the device resolution when which is not 0, else the logical one.
    void GetResolutionPair(std::int16_t* out, int which) const;
    int HasDatFlags24Bit8Or16();
    int HasDatFlags24Bit32Or64();
    // The margin record the paper's word 48 names.
    int GetMarginSet(int paperIndex, std::int32_t* marginsOut);
    int GetSourceFlagsF00(int sourceIndex);

    // ---- Papers, sources and availability.

    std::uint32_t GetSourceMask() const;
    // The source's availability bit: the scaled one while scaling, unless the source has none.
    std::uint32_t GetSourceMaskBitForIndex(int sourceIndex);
    std::uint32_t GetSourceMaskBitForId(int sourceId);
    int GetSourceIndexOfId(int sourceId);
    int IsSourceFlag1Set(int sourceId);
    int IsRollSource(int sourceId);
    int IsRollSourceExtended(int sourceId);
    int IsRollSourceAny(int sourceId);
    std::uint32_t GetSourceKindBits(int sourceIndex);
    int AreOptionalSourcesAvailable();
    void ApplySourceOutputSwitch();
    int IsKind2(int kind) const;
    int MapKindTo2Or1(int kind) const;
    int IsPaperAvailableForSource(int paperIndex, std::uint32_t mask);
    int IsItemAvailableForSource(int itemIndex, int sourceId);
    int IsUserSettingAvailableForSource(int settingIndex, int sourceId);
    int IsMediaTypeAvailableForSource(int mediaTypeIndex, int sourceId);
    int IsMediaAvailableForSource(int mediaIndex, int sourceId);
    int IsMediaTypeAvailableForSourceIndex(int mediaTypeIndex, int sourceIndex);
    int IsMediaAvailableForSourceIndex(int mediaIndex, int sourceIndex);
    // Fills in the fields the record does not supply; the kRequest... bits of what the source
    // lacks, 0 when everything is available.
    int ValidateRequestRecord(settings::RequestRecord* record);
    int GetPaperIdAt(int paperIndex);
    int GetPaperIndexOfId(int paperId);
    int IsPaperIdAtIndex(int paperId, int paperIndex);
    int IsUserPaperSelected();
    // PaperIndex - the paper count while a user paper is selected, else 0.
    int GetUserPaperIndex();
    using CUserSettingsFile::GetUserPaperIndex;  // a user paper record's list position
    // classes: 1 metric, 2 inch, 3 either.
    int IsPaperInMeasureClass(int paperIndex, int classes);
    // kind 1: the scaled bit of the current source, 2 the plain bit, 3 any source, others
    // either bit; 1 with the index, else 0 with index 0.
    int FindPaperForSource(int kind, int paperId, int* indexOut);
    int FindUserPaperForSource(int kind, int paperId, int* indexOut);
    int CountPapersForSource(std::uint32_t mask, int withUserPapers);
    int GetSourcePaperIds(std::int16_t* idsOut);
    // Width, length pairs in 0.1 mm.
    int GetPaperSizeList(std::int16_t* sizesOut);
    int GetPaperSourceList(std::int16_t* idsOut);
    int GetMediaTypeList(std::int32_t* idsOut);
    // 64-character entries from the module's strings (the resource DLL when kNoModule).
    int GetMediaTypeNames(char* namesOut, platform::Module module);
    // The name into a 64-character array; the model's paper count, 0 on failure.
    int GetCurrentPaperName(char* nameOut, platform::Module module);
    // The current source's minimum custom size (which 0) or maximum, width then length: 1, or
    // 0 with zeros when no source has the current source's id.
    int GetCurrentSourceCustomSizeBound(int which, std::int32_t* sizeOut);
    int OutputPaperHasFlag(std::uint32_t mask);
    // Byte 46 of the output paper's record; 0 when the output paper is not found.
    int GetOutputPaperValue(int* out);
    int GetPaperMarginIndex(int kind, int paperIndex, int* indexOut);
    int GetSelectedPaperMarginIndex(int* indexOut, int paperIndex, int modelPaper);
    int GetPaperDefaultMarginKind();
    void SelectPaperDefaultMarginKind();
    // The output paper's selected margin record (16 bytes); answers 0.
    int GetOutputPaperMargins(std::int32_t* marginsOut, std::uint32_t size);
    // The physical page when which is not 0, else the logical page.
    void GetPageSizeAndMargins(std::int32_t* sizeOut, std::int32_t* marginsOut, int which) const;
    void ChangeCustomPaperUnit(int unit);
    void ConvertCustomPaperSize(int unit);
    void StoreCustomSizeInPaperTable();

    // ---- User settings.

    int SaveUserSettings();
    int IsSettingSource0Or6() const;
    int IsSettingSource1Or4() const;
    int IsSettingSource5() const;
    // The settings are the stored user setting UserSettingId.
    int IsSettingFromUserSetting() const;
    // Source 1 or 6 while the colour-management mode is neither 1 nor 2.
    int IsSettingSource1Or6WithoutCmm() const;
    void SetSettingSource0();
    void SetSettingSource1();
    void SetSettingSource2();
    void SetSettingSource3();
    void SetSettingSource4();
    void SetSettingSource5();

    // ---- Watermarks.

    // Copies watermark record index of the store into the DEVMODE's watermark block.
    void SelectWatermark(int index);
    // Reselects a watermark that is on, or switches it off when its index is out of range;
    // 0 when the watermark is off.
    int ValidateWatermarkSelection();

    // ---- Source rules.

    int GetCurrentSourceIndex();
    int FindCurrentSourceIndex();
    int IsExtendedRollSourceIndex(int sourceIndex);
    int IsRollSourceWith40000(int sourceId);
    int IsRollSourceWithout40000(int sourceId);
    int IsRollSourceOfEitherKind(int sourceId);
    int IsExtendedRollSourceForModel(int sourceId);
    int HasManualFeedSource();
    int AreSourcesSameKind(int sourceIndexA, int sourceIndexB);
    // The first source of the same kind in the other roll group; the current one when none.
    int FindCounterpartSource();
    int SourceHasCapabilityBit0(int sourceId);
    int SourceHasCapabilityBit1(int sourceId);
    int SourceHasCapabilityBit2(int sourceId);
    int SourceHasCapabilityBit3(int sourceId);
    int SourceHasCapabilityBit4(int sourceId);
    int SourceHasCapabilityBit6(int sourceId);
    int SourceHasCapabilityBit14(int sourceId);
    int SourceHasCapabilityBit18(int sourceId);
    int SourceHasCapabilityBit22(int sourceId);
    int IsCustomPaperAvailableForSource(int sourceId);
    int MapSourceCode(int code) const;
    int CheckSourceCompatibility(int code);
    int MapToPairedId(int sourceId);

    // ---- Item and media rules.

    int IsItemFlag10000Set(int itemIndex);
    // Searches the requested id's window around *indexInOut; 1 with the item found stored.
    int FindNearestAvailableItem(int requestedId, int* indexInOut, int sourceId);
    void SelectNearestAvailableItem(int sourceId);
    void ReselectItemIfChanged(int sourceId);
    void LoadMediaSettingsForEntry(int itemIndex);
    int ApplyItemCode(int itemIndex);
    int IsMediaTypeAvailable(int mediaTypeId);
    int MediaTypeHasFlag80(int mediaTypeIndex);
    int IsMediaFlag80000OnSource(int mediaIndex);
    int IsMediaAllowedForSource(int sourceId, int itemIndex);
    // 50 when the media type, 51 when the current media is not available on the source, else 0.
    int CheckMediaCompatibility(int mediaTypeIndex, int sourceId);
    void ApplyMediaTypeValueForSource();
    int FillItemSourceMask(cfg::CfgItemRecord* item);
    int FillItemSourceMaskPlain(cfg::CfgItemRecord* item);
    int CheckPaperMediaTypeValue(int useMediaType, int store);
    // 1 with a model paper index, 0 with a user paper index.
    int GetPrintPaperIndex(int* indexOut);
    int MediaModeHasFlag200();
    int IsUserSettingUsableOnCurrentSource(int settingIndex);
    void SetWideSourceMask(int on);

    // ---- Printer values and ink set.

    std::uint32_t SetInkSetChanged(std::uint32_t value);
    std::uint32_t GetInkSetChanged(std::uint32_t* out);
    std::uint32_t SetInkInfo(const cfg::PrinterInkInfo& record);
    // 0 when inkSetIndex already is the printer's set; else selects it and answers 1.
    int SelectInkSet(int inkSetIndex);
    int HasInkKeyChanged();
    void ApplyInkSetChange();
    void ReservedHookB(int unused);
    // 8-byte calibration blocks; a failed read fills in the defaults where supported.
    int SetIwfInfo(const std::uint8_t* block);
    int GetIwfInfo(std::uint8_t* blockOut);
    int SetHtInfo(const std::uint8_t* block);
    int GetHtInfo(std::uint8_t* blockOut);
    // The value, or 0 when unsupported or unreadable.
    std::uint32_t GetMvrtInfo();
    int SetMvrtInfo(std::uint32_t value);
    // A failed read stores and answers a platen value of 0.
    std::uint32_t GetPlatenInfo(std::uint32_t* out);
    std::uint32_t SetPlatenInfo(std::uint32_t value);
    std::uint32_t SetMessageDialogFlag(std::uint32_t value);
    int GetMessageDialogFlag(std::uint32_t* out);
    // 16-byte dialog position.
    std::uint32_t SetDialogPosition(const void* position);
    std::uint32_t GetDialogPosition(void* positionOut);
    int GetBrsInfo(std::uint32_t* out);
    int SetBrsInfo(std::uint32_t value);
    int GetSerialNumber(char* buffer, std::uint32_t size);
    // The maintenance response values under the serial number's key; 0 without a serial number.
    int GetBrsResult(std::uint32_t* out);
    int SetBrsResult(std::uint32_t value);
    int GetBrsFileName(char* buffer, std::uint32_t size);
    int GetBrsExtractFileName(char* buffer, std::uint32_t size);
    int SetBrsFileName(const char* text, std::uint32_t size);
    int SetBrsExtractFileName(const char* text, std::uint32_t size);
    // The model's defaults, keeping the message-dialog flags and the calibration values.
    void ResetToDefaults();
    // The model's default DEVMODE into the 912-byte buffer; the working block is kept.
    int BuildDefaultDevMode(DriverDevMode* buffer);

    // ---- Driver environment.

    // "PrnSpoolPath", else the temporary directory, which is then stored; always 1.
    int GetSpoolDirectory(char* buffer, std::uint32_t size);
    // TEMP or TMP when writable, else the Windows directory.
    static void GetTempDirectory(char* buffer, std::uint32_t size);
    // 0 to 5 from the ".VIF" region letter.
    int GetRegionCode();
    int IsRegionCode2To4();
    int IsRegionCode1Or5();
    // 1 with the support key file, 2 with the support address, else 0.
    int GetSupportInfo(char* buffer, std::uint32_t size, std::uint32_t flags);
    int ReadSupportKeyValue(const char* keySuffix, const char* valueName, char* buffer,
                            std::uint32_t size, std::uint32_t flags);
    // FindLanguageSubkey's answer, with the value of the chosen subkey.
    int ReadLanguageSubkeyValue(const char* keySuffix, const char* valueName, char* buffer,
                                std::uint32_t size, std::uint32_t flags);
    // 1 for subkey "E", 2 for another printable subkey holding the value, 0 for none.
    int FindLanguageSubkey(const char* keyPath, const char* valueName, char* nameBuffer,
                           std::uint32_t nameSize, std::uint32_t flags);
    // Whether the value exists and is not empty; buffer may be null.
    int ReadRegistryText(const char* keyPath, const char* valueName, char* buffer,
                         std::uint32_t size, std::uint32_t flags);
    // The first language of the file's version resource; 1033 when it has none.
    static int GetVersionLanguage(const char* path);
    int IsNoBidComm();
    int GetSystemDirectoryPath(char* buffer, std::uint32_t size);
    int GetWindowsDirectoryPath(char* buffer, std::uint32_t size);
    int GetTransformDllPath(char* buffer, std::uint32_t size);
    int GetExtensionDllPath(char* buffer, std::uint32_t size);

    // ---- Capability and list queries.

    int GetHeaderByte121();
    int IsHeaderFlag122Set();
    int GetHeaderByte76();
    int GetHeaderByte76ForRoll();
    int IsCurrentSourceExtendedRoll();
    int GetSourceFeatureFlagsAll();
    int GetCurrentSourceFeatureBits();
    int GetSourceFeatureFlagsCurrent();
    int GetSourceKindMaskAll();
    int GetRollSourceFlagsAll();
    int GetRollSourceFlagsCurrent();
    int GetRollOptionFlags(int sourceIndex);
    int GetRollOptionFlagsCurrent();
    int GetRollOptionFlagsAll();
    int GetCurrentSourceKindWord();
    int ListAllSourceIds(std::int16_t* idsOut);
    int ListUsableSourceIds(std::int16_t* idsOut);
    // The ids of the papers some source of the model takes, each once; -1 when there is no
    // memory for the work list (never an empty list in its place).
    int ListAllPaperIds(std::int32_t* idsOut);
    int ListUsablePaperIds(std::int32_t* idsOut);
    // Nothing unless both pointers are given.
    void GetCopiesRange(int* maxOut, int* minOut) const;
    // Width and length in 0.1 mm; both zeroed first, nothing unless both are given.
    void GetCustomSizeLimits(std::int32_t* maxOut, std::int32_t* minOut);
    int GetMediaFlagsAll();
    int GetMediaFlagsForSource();
    int GetMediaModeMaskAll();
    int GetMediaModeMask2All();
    int GetMediaModeMaskCurrent();
    int GetMediaModeMask2Current();
    int ListAllMediaTypeIds(std::int32_t* idsOut);
    // The media types the current source, duplex mode and colour mode allow; -1 when there is
    // no memory for the work list (never an empty list in its place).
    int ListUsableMediaTypeIds(std::int32_t* idsOut);
    // Words 16 and 18 of the configuration item that matches the current settings.
    int GetItemWordPair(int* word16Out, int* word18Out);
    // Type 0 monochrome, 1 and 2 colour; other types change nothing.
    void ApplyColorSetting(int type);
    int HasSourceWithoutFeature4096();
    int GetLayoutOptionFlagsA();
    int GetLayoutOptionFlagsB();
    int GetLayoutOptionFlagsC();
    int GetPosterOptionFlags();
    int IsPaperFitForLayouts();
    int IsPaperFitForPoster();
    int GetPosterAvailability();
    int GetMultiPageAvailability() const;
    int GetPosterTileMask() const;
    int GetFixedOptionMaskA() const;  // always 3
    int GetFixedOptionMaskB() const;  // always 3
    int GetPicPresetDllPath(char* buffer, std::uint32_t size);

    // ---- Page geometry queries. Pairs are two 32-bit values; nothing for a null out.

    // The logical page size in the job's orientation.
    void GetPaperSizeOriented(std::int32_t* pairOut) const;
    void GetPageExtentOriented(std::int32_t* pairOut) const;
    void GetPageOriginOriented(std::int32_t* pairOut);
    void ComputeRollPageOrigin(std::int32_t* pairOut);
    void GetRollPaperMargins(std::int32_t* marginsOut);
    // Bytes 56 to 63 of the current source's record, the roll cut margins.
    void GetCurrentSourceBytes56(std::uint8_t* bytesOut);
    void GetRollLayoutOffset(std::int32_t* pairOut);
    std::int32_t* GetRollLayoutShift(std::int32_t* pairOut);
    // kind -1: the paper's margin word, else the selected margin set; zeros when none.
    std::int32_t* GetLayoutMarginRecord(std::int32_t* marginsOut, int kind);
    void GetLayoutMarginsInDots(std::int32_t* marginsOut, int kind);

    // ---- Layout code and page metrics.

    // The 16-bit summary of the layout (scaling, pages per sheet, two-sided, roll options).
    int GetLayoutCode();
    // Recomputes every derived geometry field of the DEVMODE.
    void ComputePageMetrics();
    // The lowered scale in percent when the logical page left the device range, else 0.
    int LimitScaleToDeviceRange();
    void RecomputeAndLimitPageMetrics();
    void ApplyResolution();
    // The smallest MultiPage value allowed: -3, -2, -1 or 1.
    int GetPosterMinimum();
    int GetPosterLimitForPaper();
    void UpdatePrintFlag8();

    // ---- Paper size and margins. Model units.

    // kind 0 the document paper, 1 the output paper; answers 1.
    int GetPaperSizeForId(int paperId, std::int32_t* sizeOut, int kind);
    // kind 0 dmPaperSize, 255 only clears the difference, others OutputPaperSize.
    void GetPaperRectForId(std::int32_t* sizeOut, std::int32_t* marginsOut,
                           std::int32_t* gutterExtensionOut, std::int32_t* marginDifferenceOut,
                           int kind);
    int GetGutterWidth() const;
    // dmPaperSize in 0.1 mm.
    void GetPaperSizeTenthMm(std::int32_t* sizeOut);
    int GetSelectedPaperAttribute();
    int GetOutputPaperAttribute();
    // Answers the margin difference (right minus left before the margins were made even).
    int ComputePaperMargins(std::int32_t* marginsOut, int paperId, int kind);

    // ---- Setting changes and media rules.

    // The single entry for the print-quality settings: applies change kind to value, then
    // repairs what depends on it.
    void OnSettingChanged(int kind, int value);
    void SelectBestMedia(int kind, int value);
    void SelectItemInGroup1(int value, int kind);
    void SelectItemInGroup2(int value, int kind);
    // 0 when the current media does not support the current colour mode.
    int GetMediaProperties(settings::MediaProperties* out);
    void UpdateFlags324FromMedia(int kind);
    void ApplyRecordFlag8(const settings::MediaProperties& properties);
    void ApplyMediaPreferredValue();
    void ApplyMediaDefaults();
    int GetDefaultPrintMode();
    void ApplyDefaultPrintMode();
    int IsPrintMode4Or5Or7() const;
    void ApplyIcmAndMediaType();
    void ClearPrivateFlags264();

    // ---- Watermark placement.

    void PlaceWatermark();
    // The rectangle of width by height (1/100 % of the printable area) at WatermarkPosition.
    // It hides the watermark store's record setter; the accessor's field setter stays.
    void SetWatermarkPosition(int width, int height);
    using CDevModeAccessor::SetWatermarkPosition;
    // Switches the watermark off when the bitmap cannot be read.
    void ReadWatermarkBitmapAspect();

    // ---- Paper selection and custom paper limits.

    void ChangePaperSize(int paperId);
    void ChangePaperIndex(int paperIndex);
    void ChangeOutputPaperSize(int paperId);
    // In 0.01 inch while the custom unit is not 0.1 mm; outputs untouched for an unknown source.
    void GetCustomPaperLimits(int* minWidthOut, int* maxWidthOut, int* minLengthOut,
                              int* maxLengthOut, int sourceId);
    void GetCurrentSourceCustomPaperLimits(int* minWidthOut, int* maxWidthOut, int* minLengthOut,
                                           int* maxLengthOut);
    void DefaultCustomPaperByLocale();
    int FindFirstPaperForCurrentSource();
    // The first paper of the locale's measure class available for the mask, else the first.
    int FindFirstPaperForSource(std::uint32_t mask);
    int IsUserPaperAvailableForSource(int userPaperIndex, std::uint32_t mask);
    void ReselectPaperForSource(std::uint32_t mask);
    void EnsureSelectedPaperAvailable();
    void EnsureOutputPaperAvailable();
    void CheckCustomSizeForSource();
    void SelectOutputPaperByLocale();
    void ReturnToDocumentPaper();
    // The merge's paper (from source) on the current source, with scaling where needed.
    void EnsurePaperAvailableForSource(const CDevModeAccessor& source);
    void ApplyPaperFlagRules(int paperId);

    // ---- Source, roll and scaling rules.

    // forced 1: the source's forced collate, border and switch codes apply too.
    void SetPaperSource(int sourceId, int forced);
    void SetPaperSourceIndex(int sourceIndex, int forced);
    // 0, 1: first switch off, on; 2, 3: second switch off, on.
    void SetOutputSwitch(int code);
    void SetRollLayoutFlags(std::uint32_t flags);
    // 2 fit, 8 zoom, any other mode (-2) scaling off.
    void ChangeScalingMode(int mode);
    int HasSameSourceFeatures(int sourceIndex);
    std::uint32_t GetSourceFeatureMaskBit(int sourceIndex);

    // ---- Layout and two-sided rules.

    void ChangeOrientation(int orientation);
    void ChangeMultiPage(int value);
    // 0 monochrome, 1 colour, 2 the second colour table.
    void SetColorSetting(int colorMode);
    void SetMediaSelectionMode(int mode);
    void ApplyMultiPageChange(int kind, int value);
    void ChangePageOrder(int order, int unused);
    void ChangePosterFlags(std::uint32_t flags);
    void TogglePosterFlags(std::uint32_t mask);
    void SetPosterFlagBits(std::uint32_t mask, int on);
    void SetPageRotation(int on);
    void ChangeDuplex(int duplex);
    void ApplyDuplexRules();
    // Limited to GetGutterWidthRange.
    void SetGutterWidth(int width);
    // The 128 bytes become the item record.
    void SetMediaSettingsBlock(const void* block);

  private:
    // The printer's "MESDLG_FLAG" into MesDlgFlags when it can be read.
    void ReadMessageDialogFlags();

    // ---- Steps of the rules above, in the same subjects.

    // Items, media and media types.
    int LoadUserSettingDevMode(int settingIndex);
    void ApplyMediaDependentUpdates();

    // Layout code and page metrics.
    void ComputeLayoutScale(const std::int32_t* documentPrintable,
                            const std::int32_t* physicalPrintable,
                            const settings::PageMetrics& metrics,
                            std::int32_t* logicalResolutionOut, std::int32_t* printableOut);

    // Sources.
    // The ids of the sources in order, without the optional ones while the printer does not
    // report them available and, with byDuplexMode, without those that refuse the current
    // two-sided mode; their count (the ids are written only when idsOut is not null).
    int ListAvailableSourceIds(std::int16_t* idsOut, bool byDuplexMode);

    // Paper size and margins.
    // 1 for a paper whose attribute word is 3.
    int GetBaseMargins(std::int32_t* marginsOut, int paperId, int kind);
    // paper: a model paper record, or the first 56 bytes of a user paper record.
    void ReadMarginRecord(const cfg::CfgPaperRecord& paper, std::int32_t* marginsOut);
    void LimitToSourceWidth(std::int32_t paperWidth, std::uint32_t availability,
                            std::int32_t* margins);
    void AddGutterExtension(const std::int32_t* size, std::int32_t* margins,
                            std::int32_t* extensionOut);
    int IsBindingUpright(const std::int32_t* size, const std::int32_t* margins);

    // Setting changes and media rules.
    void ApplyItemChange(int kind, int value);
    void SelectItemForColorAndType(int value, int kind);
    void SelectFallbackItem(int colorMode, int mediaTypeIndex);
    // -1 for mediaTypeIndex, word4 or word6 matches any; answers the best level reached.
    int FindBestMedia(std::uint32_t mask, std::uint32_t required, int mediaTypeIndex, int word4,
                      int word6, int fallbackMediaIndex);
    int SelectMediaForColorMode(int colorMode);
    void SetColorModeFromMediaType(int mediaTypeIndex);
    void RestoreSavedColorMode();
    void CheckMediaIndex();
    void ApplyColorFromColorMode();
    // With filled false the properties could not be read (a media entry that cannot print the
    // colour mode): the rules of the entry's own flag word still apply, the colour-management
    // check does not, since an empty record would allow no mode at all.
    void ApplyMediaPropertyRules(const settings::MediaProperties& properties, bool filled);
    void ChoosePreferredWord238(const settings::MediaProperties& properties);
    void CheckMediaColorManagement(const settings::MediaProperties& properties);
    void UpdateFlags324FromMediaFlags();
    void UpdateFlags324Bit4FromMedia(int kind);
    void ApplyMediaRecordFlag8();
    void ApplyMediaColorManagementMode();

    // Paper selection.
    // kind 12 after dmPaperSize, 13 after PaperIndex, 14 after OutputPaperSize was stored.
    void ApplyPaperChange(int kind);
    void SelectPaperIndexForSize();
    void SetPaperSizeFromIndex();
    void UpdatePublicPaperSize();
    void RecheckPapersForSource();
    void ClampPosterToPaper();
    void ApplyOutputPaperFlags();

    // Source, roll and scaling rules.
    // kind 11 after dmDefaultSource, 15 after SourceIndex was stored.
    void ApplySourceChange(int kind, int previous, int forced);
    void SyncSourceIndex(int kind);
    void ApplySourceOptionFlags();
    void ApplySourceCapabilityRules(int sameFeatures);
    void ApplySourceFeatureRules(int forced);
    void ApplySourceCollateRule(int forced);
    void ApplyRollSourceRules(int forced);
    void UseScaledOutputPaper(std::uint32_t oldScalingMode);
    void EndScaling();
    void ClampPosterAfterScaling();
    void ApplyScalingModeChange(std::uint32_t mode);
    // 1 when the current media type may go through the source.
    int CheckSourceForMediaType(int sourceId);
    int CheckDuplexAllowed(int duplex);

    // Layout and two-sided rules.
    void ApplyOrientationRules();
    void AdjustPageOrderForOrientation();
    void ApplyMultiPageRules(int previous);
    void ChoosePageOrderForSheet(int previous);
    void CheckLayoutForSource();
    void AlignBookletBinding();

    // ---- Members.

    std::uint16_t ClientWord_ = 0;
    char printerName_[kPathChars] = {};
    int OwnsDevMode_ = 0;  // 1: the block is the model's own, freed with it
    int Constructed_ = 0;
    // The colour mode when a colour change started, put back when it finds no media.
    int SavedColorMode_ = 0;
    // 1 once a linked or flagged media variant replaced the current media; 0 when a new
    // search starts.
    int MediaVariantApplied_ = 0;
};
