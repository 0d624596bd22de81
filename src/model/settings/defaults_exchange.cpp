// The settings model's starting values and whole-DEVMODE exchange: the model's factory
// defaults, the printer's stored settings ("Default DevMode"), the import of a caller's DEVMODE
// (conversion, then a merge that applies the driver's rules field by field), and the two
// comparisons that decide whether two DEVMODEs describe the same print job.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/config/cfg_flags.h"
#include "foundation/registry/reg_value_id.h"
#include "foundation/text/safe_string.h"
#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/devmode/devmode_layout.h"
#include "model/settings/layout_values.h"
#include "model/settings/settings_model.h"
#include "platform/memory.h"
#include "platform/modules.h"

namespace {

namespace dmfield = devmode::DmFields;
using namespace settings::LayoutValues;

constexpr int kMonochrome = 1;
constexpr int kColour = 2;
constexpr int kIcmByDriver = 1;  // dmICMMethod
constexpr int kIcmBySystem = 2;
constexpr int kColorManagementBySystem = 1;  // ColorManagementMode that goes with kIcmBySystem
constexpr int kDefaultDitherType = 5;
constexpr int kDefaultIcmValue = 2;  // intent and the two colour-management words
constexpr int kDefaultScale = 100;
constexpr int kDefaultWatermarkSize = 50;
constexpr int kDefaultWord830 = 20;
constexpr int kMetricGutter = 30;  // 3.0 mm
constexpr int kInchGutter = 12;    // 0.12 inch
constexpr int kMultiPageSingle = 1;
constexpr int kOutputSwitchSecondOff = 2;
constexpr int kOutputSwitchSecondOn = 3;
constexpr int kRollSource257 = 257;  // the source whose roll rules the merge applies
constexpr int kCompareSizeOnly = 2;  // compare kind: only the physical page size counts

// The change kind of OnSettingChanged that applies a media-mode option.
constexpr int kChangeMediaModeOption = 20;
constexpr int kFirstMediaModeOption = 3;
// ChooseMediaModeOption's column for each media-mode bit of PrivateFlags324.
constexpr int kMediaModeColumn0 = 0x10;
constexpr int kMediaModeColumn1 = 0x20;
constexpr int kMediaModeColumn2 = 0x40;
constexpr int kMediaModeColumnNone = 0x80;

// Bits that ValidateRequestRecord may report for a source without making it unusable: the
// paper and the user paper, which the source change chooses anew.
constexpr std::uint32_t kPaperRequests = settings::kRequestPaper | settings::kRequestUserPaper;

// The watermark colour letter of the resource DLL and the colours it names (red, green and
// blue bytes, red lowest).
constexpr std::uint32_t kWatermarkColorString = 16091;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0xFF0000;
struct ColorLetter {
    char letter;
    std::uint32_t color;
};
constexpr ColorLetter kColorLetters[] = {
    {'A', kRed | kGreen}, {'B', kRed},  {'F', kRed | kBlue},
    {'L', kGreen},        {'R', kBlue}, {'Y', kGreen | kBlue},
};
constexpr std::uint32_t kBlack = 0;

constexpr std::size_t kPathChars = 260;
constexpr std::size_t kSettingNameChars = 256;
constexpr std::uint32_t kBlockBytes = static_cast<std::uint32_t>(devmode::kBlockSize);

constexpr int Id(RegValueId id) { return static_cast<int>(id); }

// A locked, zero-filled movable block of one DEVMODE, freed when the owner goes.
class ScratchDevMode {
  public:
    ScratchDevMode() {
        platform::GlobalHandle handle = platform::AllocateMovable(devmode::kBlockSize);
        if (handle == nullptr) return;
        void* address = platform::LockBlock(handle);
        if (address == nullptr) {
            platform::FreeBlock(handle);
            return;
        }
        owner_.Reset(handle);
        block_ = static_cast<DriverDevMode*>(address);
    }
    DriverDevMode* Get() const { return block_; }
    explicit operator bool() const { return block_ != nullptr; }

  private:
    devmode::OwnedLockedBlock owner_;
    DriverDevMode* block_ = nullptr;
};

bool IsFeature(CSettingsModel& model, std::uint32_t mask) {
    return model.TestDatFlags28(mask) != 0;
}

// "Default DevMode" into block; true only when exactly one whole block came.
bool ReadStoredDevMode(CSettingsModel& model, DriverDevMode* block) {
    std::uint32_t size = kBlockBytes;
    return model.GetPrinterData(nullptr, nullptr, Id(RegValueId::kDefaultDevMode), block, &size,
                                0) == platform::kSuccess &&
           size == kBlockBytes;
}

// The printer's status-monitor setting, taken from the model's when the printer has none.
void EnsureStmSetting(CSettingsModel& model) {
    std::uint32_t value = 0;
    std::uint32_t size = sizeof value;
    if (model.GetPrinterData(nullptr, nullptr, Id(RegValueId::kStatusMonitorSetting), &value, &size,
                             0) == platform::kSuccess) {
        return;
    }
    std::uint32_t modelValue = 0;
    size = sizeof modelValue;
    const std::uint32_t stored =
        model.GetPrinterData(nullptr, nullptr, Id(RegValueId::kModelStatusMonitorSetting),
                             &modelValue, &size, 0) == platform::kSuccess
            ? (modelValue & 1)
            : 0;
    model.SetPrinterData(nullptr, nullptr, Id(RegValueId::kStatusMonitorSetting),
                         platform::RegType::kDword, &stored, sizeof stored, 0);
}

std::uint32_t WatermarkColorFromResourceDll(CSettingsModel& model) {
    char path[kPathChars] = {};
    if (!model.GetResourceDllPath(path, sizeof path)) return kBlack;
    platform::UniqueModule dll(platform::LoadModuleEx(path, platform::loadflags::kAsDataFile));
    if (!dll) return kBlack;
    char text[8] = {};
    if (platform::LoadStringResource(dll.Get(), kWatermarkColorString, text, sizeof text) <= 0) {
        return kBlack;
    }
    for (const ColorLetter& entry : kColorLetters) {
        if (entry.letter == text[0]) return entry.color;
    }
    return kBlack;
}

void SetWatermarkDefaults(CSettingsModel& model) {
    model.SetWatermarkIndex(0);
    model.CDevModeAccessor::SetWatermarkPosition(0);
    model.CDevModeAccessor::SetWatermarkFlags(0);
    model.CDevModeAccessor::SetWatermarkSize(kDefaultWatermarkSize);
    const std::int32_t noRect[4] = {};
    model.CDevModeAccessor::SetWatermarkRect(noRect);
    model.SetPrivateWord830(kDefaultWord830);
    model.CDevModeAccessor::SetWatermarkAspect(0);
    model.SetWatermarkColor(static_cast<int>(WatermarkColorFromResourceDll(model)));
}

// The first media type marked as the default that the current source carries, then the first
// group-1 item of it marked as the default; 0 when there is none.
int FindDefaultItemIndex(CSettingsModel& model) {
    const std::uint32_t sourceMask = model.GetSourceMask();
    int mediaTypes = 0;
    model.GetMediaTypeCount(&mediaTypes);
    int mediaTypeId = 0;
    bool found = false;
    for (int i = 0; i < mediaTypes && !found; ++i) {
        found = model.TestMediaTypeFlags8(i, cfg::MediaTypeFlags8::kDefaultMediaType) &&
                model.TestMediaTypeFlags4(i, sourceMask) && model.GetMediaTypeId(i, &mediaTypeId);
    }
    if (!found) return 0;
    int group0 = 0;
    int group1 = 0;
    model.GetItemGroup0Count(&group0);
    model.GetItemGroup1Count(&group1);
    for (int item = group0; item < group0 + group1; ++item) {
        if (!model.TestItemFlags108(item, cfg::ItemFlags108::kDefaultItem)) continue;
        int itemMediaType = 0;
        if (model.GetItemMediaTypeId(item, &itemMediaType) && itemMediaType == mediaTypeId) {
            return item;
        }
    }
    return 0;
}

// InkSetKey := the key of the model's default ink set; unchanged when the data has none.
void ApplyDefaultInkSetKey(CSettingsModel& model) {
    int inkSet = 0;
    std::uint8_t key[cfg::kInkKeySize] = {};
    if (model.GetDatWord112(&inkSet) && model.GetInkSetRecordKey(inkSet, key, sizeof key)) {
        model.SetInkSetKey(key, static_cast<int>(sizeof key));
    }
}

void SetBidirectionalDefaults(CSettingsModel& model) {
    const bool noBidComm = model.IsNoBidComm() == 1;
    model.SetPrivateFlags356(static_cast<int>(noBidComm ? devmode::PrivateFlags356::kDefaults
                                                        : devmode::PrivateFlags356::kDefaults |
                                                              devmode::PrivateFlags356::kBidComm));
    model.SetPrivateFlags360(0);
    int flags188 = 0;
    if (noBidComm) {
        flags188 = static_cast<int>(devmode::PrivateFlags188::kNoBidComm);
    } else if (IsFeature(model, cfg::DatFlags28::kBidirectional)) {
        flags188 = static_cast<int>(devmode::PrivateFlags188::kBidirectional);
    }
    model.SetPrivateFlags188(flags188);
}

// The roll layout group of PrivateFlags368 as the current source gives it by default.
void ApplyRollLayoutDefault(CSettingsModel& model) {
    const bool layoutOption = model.SourceHasCapabilityBit14(model.GetDefaultSource()) != 0;
    const bool noDefault = model.TestSourceFlags8(model.GetSourceIndex(),
                                                  cfg::SourceFlags8::kNoLayoutOptionDefault) != 0;
    model.SetPrivateFlags368Bits(devmode::PrivateFlags368::kGroup, 0);
    if (layoutOption && !noDefault) {
        model.SetPrivateFlags368Bits(devmode::PrivateFlags368::kDefaultGroup, 1);
    }
}

void MergeIcmMethod(CSettingsModel& model, const CDevModeAccessor& source, std::uint32_t fields) {
    if (source.GetColorManagementMode() != kColorManagementBySystem) {
        model.SetICMMethod(kIcmByDriver);
    } else if ((fields & dmfield::kIcmMethod) != 0 && source.GetICMMethod() != 0) {
        model.SetICMMethod(source.GetICMMethod() == kIcmBySystem ? kIcmBySystem : kIcmByDriver);
    }
}

void MergeIcmIntent(CSettingsModel& model, const CDevModeAccessor& source, std::uint32_t fields) {
    if ((fields & dmfield::kIcmIntent) != 0) model.SetICMIntent(source.GetICMIntent());
    if ((fields & dmfield::kMediaType) != 0) model.SetMediaType(source.GetMediaType());
    if ((fields & dmfield::kDitherType) != 0) model.SetDitherType(source.GetDitherType());
}

// The name of the stored user setting whose id is UserSettingId; false when there is none.
bool GetStoredSettingName(CSettingsModel& model, char* name, std::size_t size) {
    const int index = model.FindUserSettingById(
        static_cast<std::uint32_t>(model.CDevModeAccessor::GetUserSettingId()));
    return index >= 0 && model.GetUserSettingName(index, name, size) != 0;
}

// dmPaperSize := the id of paper index, through the paper rules.
void SelectPaperAt(CSettingsModel& model, int paperIndex) {
    model.ChangePaperSize(model.GetPaperIdAt(paperIndex));
}

int CurrentMediaTypeId(CSettingsModel& model) {
    int id = 0;
    model.GetMediaTypeId(model.GetCurrentMediaTypeIndex(), &id);
    return id;
}

int MediaModeColumn(const CSettingsModel& model) {
    if (model.TestPrivateFlags324Bits(devmode::PrivateFlags324::kMediaMode0)) {
        return kMediaModeColumn0;
    }
    if (model.TestPrivateFlags324Bits(devmode::PrivateFlags324::kMediaMode1)) {
        return kMediaModeColumn1;
    }
    if (model.TestPrivateFlags324Bits(devmode::PrivateFlags324::kMediaMode2)) {
        return kMediaModeColumn2;
    }
    return kMediaModeColumnNone;
}

// The colour of a merged block, as far as the current media allows monochrome.
void MergeColor(CSettingsModel& model, const CDevModeAccessor& source) {
    const int mediaType = model.GetCurrentMediaTypeIndex();
    int color = source.GetColor();
    if (model.TestMediaTypeFlags8(mediaType, cfg::MediaTypeFlags8::kNoMonochrome) ||
        (model.IsExtendedRollSourceForModel(model.GetDefaultSource()) &&
         model.TestMediaTypeFlags8(mediaType, cfg::MediaTypeFlags8::kNoMonoOnBorderless)) ||
        model.TestMediaFlags24(model.GetCurrentMediaIndex(), cfg::MediaFlags24::kNoMonochrome)) {
        color = kColour;
    }
    const int column = MediaModeColumn(model);
    int mode = source.GetColorMode();
    const bool consistent =
        (color == kColour && (mode == 1 || mode == 2)) || (color == kMonochrome && mode == 0);
    if (!consistent) mode = color == kColour ? 1 : 0;
    model.SetColorSetting(mode);
    int option = kFirstMediaModeOption;
    model.ChooseMediaModeOption(column, &option, nullptr);
    model.OnSettingChanged(kChangeMediaModeOption, option);
}

// Where each public field begins, in layout order. The fields lie back to back, so each ends
// where the next begins and the last at the end of the public part.
constexpr std::size_t kPublicFieldOffsets[] = {
    offsetof(DriverDevMode, dmDeviceName),    offsetof(DriverDevMode, dmSpecVersion),
    offsetof(DriverDevMode, dmDriverVersion), offsetof(DriverDevMode, dmSize),
    offsetof(DriverDevMode, dmDriverExtra),   offsetof(DriverDevMode, dmFields),
    offsetof(DriverDevMode, dmOrientation),   offsetof(DriverDevMode, dmPaperSize),
    offsetof(DriverDevMode, dmPaperLength),   offsetof(DriverDevMode, dmPaperWidth),
    offsetof(DriverDevMode, dmScale),         offsetof(DriverDevMode, dmCopies),
    offsetof(DriverDevMode, dmDefaultSource), offsetof(DriverDevMode, dmPrintQuality),
    offsetof(DriverDevMode, dmColor),         offsetof(DriverDevMode, dmDuplex),
    offsetof(DriverDevMode, dmYResolution),   offsetof(DriverDevMode, dmTTOption),
    offsetof(DriverDevMode, dmCollate),       offsetof(DriverDevMode, dmFormName),
    offsetof(DriverDevMode, dmLogPixels),     offsetof(DriverDevMode, dmBitsPerPel),
    offsetof(DriverDevMode, dmPelsWidth),     offsetof(DriverDevMode, dmPelsHeight),
    offsetof(DriverDevMode, dmDisplayFlags),  offsetof(DriverDevMode, dmDisplayFrequency),
    offsetof(DriverDevMode, dmICMMethod),     offsetof(DriverDevMode, dmICMIntent),
    offsetof(DriverDevMode, dmMediaType),     offsetof(DriverDevMode, dmDitherType),
    offsetof(DriverDevMode, dmReserved1),     offsetof(DriverDevMode, dmReserved2),
};
constexpr std::size_t kPublicFieldCount =
    sizeof kPublicFieldOffsets / sizeof kPublicFieldOffsets[0];
static_assert(kPublicFieldCount == 32);
static_assert(offsetof(DriverDevMode, dmReserved2) + sizeof(DriverDevMode::dmReserved2) ==
              devmode::kPublicSize);

std::size_t PublicFieldEnd(std::size_t index) {
    return index + 1 < kPublicFieldCount ? kPublicFieldOffsets[index + 1] : devmode::kPublicSize;
}

// The two name arrays of the public part, taken with the bounded copy.
bool IsPublicName(std::size_t offset) {
    return offset == offsetof(DriverDevMode, dmDeviceName) ||
           offset == offsetof(DriverDevMode, dmFormName);
}

// A physical page dimension in 1/360 inch at the model's own resolution; a resolution that
// cannot divide leaves the dimension as it is.
std::int32_t ToInch360(std::int32_t dots, std::int32_t dpi) {
    return dpi > 0 ? DotsToInch360(dots, dpi) : dots;
}

}  // namespace

// ---- Defaults.

int CSettingsModel::SetDefaultSettings(const char* modelName) {
    // The name may be the block's own.
    if (modelName != GetModelName()) SetModelName(modelName);
    SetSize(static_cast<int>(devmode::kPublicSize));
    SetDriverExtra(static_cast<int>(devmode::kPrivateSize));

    if (IsFeature(*this, cfg::DatFlags28::kManualFeed)) EnsureStmSetting(*this);
    int fields = 0;
    GetDatFlags16(&fields);
    SetFields(fields);

    ChangeOrientation(kOrientationPortrait);
    int firstSource = 0;
    GetSourceId(0, &firstSource);
    const int firstPaper = FindFirstPaperForSource(GetSourceMaskBitForIndex(0));
    SetPaperSize(GetPaperIdAt(firstPaper));
    SetPaperIndex(0);
    SetPaperSource(firstSource, 0);

    // The first paper of the locale's measure class; past the model's papers the first user
    // paper, which is taken only when there is one.
    const bool metric = IsMetricLocale() != 0;
    int paperCount = 0;
    GetPaperCount(&paperCount);
    int paper = 0;
    while (paper < paperCount && !IsPaperInMeasureClass(paper, metric ? 1 : 2)) {
        ++paper;
    }
    int userPapers = 0;
    GetUserPaperCount(&userPapers);
    if (paper == paperCount && userPapers == 0) paper = firstPaper;
    SelectPaperAt(*this, paper);
    ChangePaperIndex(paper);
    if (metric) {
        const int size[2] = {GetPaperWidth(), GetPaperLength()};
        SetCustomPaperSize(size);
        SetCustomPaperUnit(MVUICT_PAPER_UNIT_TENTH_MM);
        SetDuplexOptionsBits(devmode::DuplexOptions::kGutterMetric, 1);
        SetGutterWidth(kMetricGutter);
    } else {
        const int size[2] = {TenthMmToHundredthInch(GetPaperWidth()),
                             TenthMmToHundredthInch(GetPaperLength())};
        SetCustomPaperSize(size);
        SetCustomPaperUnit(MVUICT_PAPER_UNIT_HUNDREDTH_INCH);
        SetDuplexOptionsBits(devmode::DuplexOptions::kGutterMetric, 0);
        SetGutterWidth(kInchGutter);
    }

    SetCopiesRaw(1);
    SetCollateRaw(0);
    SetScale(kDefaultScale);
    SetTTOption(0);
    SetLogPixels(0);
    SetBitsPerPel(0);
    SetPelsWidth(0);
    SetPelsHeight(0);
    SetDisplayFlags(0);
    SetDisplayFrequency(0);
    SetFormName("");

    SetWatermarkDefaults(*this);
    SetPageRotation(0);
    ChangeMultiPage(kMultiPageSingle);
    SetStartMarker(MVUICT_DEVMODE_MARKER);
    SetEndMarker(MVUICT_DEVMODE_MARKER);
    SetPaperSourceIndex(0, 0);
    SetPrivateFlags780(0);
    ChangeMultiPage(kMultiPageSingle);
    SetPrivateFlags364(0);
    SetPrivateFlags368(0);
    RecomputeAndLimitPageMetrics();

    // Roll layouts.
    const bool rollWithoutRules = IsFeature(*this, cfg::DatFlags28::kRollWithoutRules);
    const bool rollConfiguration = IsFeature(*this, cfg::DatFlags28::kRollConfiguration);
    if (rollWithoutRules) {
        SetPrivateFlags368Bits(devmode::PrivateFlags368::kRollLayoutFlag1, 1);
        RecomputeAndLimitPageMetrics();
    }
    if (rollConfiguration) ApplyRollLayoutDefault(*this);
    if (rollConfiguration || rollWithoutRules) SetRollPaperIndex(0);

    // Source options, scaling, output paper, posters and two-sided printing.
    ApplySourceOptionFlags();
    ApplyScalingModeChange(0);
    ChangeOutputPaperSize(GetPaperSize());
    SetPrintableLength(0);
    SetPrintableWidth(0);
    CDevModeAccessor::SetWatermarkAspect(0);
    SetPosterSkipMask(0);
    ChangePosterFlags(0);
    ChangeDuplex(kOneSided);

    // Media and print quality.
    SetMesDlgFlags(0);
    SetMediaSelectionMode(0);
    const int item = FindDefaultItemIndex(*this);
    ApplyItemRecord(item);
    SetPrivateWord222(GetPrivateWord224());
    SetOutputSwitch(TestItemFlags108(item, cfg::ItemFlags108::kOutputSwitch3)
                        ? kOutputSwitchSecondOn
                        : kOutputSwitchSecondOff);
    ApplyDefaultInkSetKey(*this);

    // Resolution, page metrics and colour management.
    ApplyResolution();
    ComputePageMetrics();
    SetPrivateFlags644(0);
    SetPrivateString440("");
    SetPrivateString472("");
    SetPrivateString504("");
    SetPrivateString536("");
    SetPrivateString568("");
    SetPrivateString600("");
    SetIcmIntent(kDefaultIcmValue);
    StorePrivateDword636(kDefaultIcmValue);
    StorePrivateDword640(kDefaultIcmValue);
    SetICMMethod(GetColorManagementMode() == kColorManagementBySystem ? kIcmBySystem
                                                                      : kIcmByDriver);

    SetDitherType(kDefaultDitherType);
    SetMediaType(CurrentMediaTypeId(*this));
    SetColorSetting(GetColorMode());
    SetBidirectionalDefaults(*this);

    if (IsFeature(*this, cfg::DatFlags28::kRollOptionA | cfg::DatFlags28::kRollOptionB)) {
        ReservedHookA();
        RecomputeAndLimitPageMetrics();
    }
    SelectPaperDefaultMarginKind();
    if (rollConfiguration) {
        SetPrivateWord374(0);
        SetPrivateByte312(0);
        SetPrivateByte313(0);
    }

    SetPrivateFlags352Bits(devmode::PrivateFlags352::kPageFlag16,
                           TestDatFlags20(cfg::DatFlags20::kDefaultPageFlag16));
    SetPrivateFlags356Bits(devmode::PrivateFlags356::kPrintFlag256, 0);
    SetLanguageFromResourceDll();
    ApplySourceOutputSwitch();
    return 1;
}

// ---- The printer's stored settings.

int CSettingsModel::LoadStoredDevMode() {
    // A short or failed read must not leave part of a block over the working one.
    DriverDevMode stored{};
    if (ReadStoredDevMode(*this, &stored)) {
        std::memcpy(GetDevMode(), &stored, devmode::kBlockSize);
        return 1;
    }
    return SetDefaultSettings(GetModelName());
}

void CSettingsModel::StoreDevMode(const cfg::PrinterInkInfo* inkSet) {
    if (inkSet == nullptr) return;
    ScratchDevMode scratch;
    if (!scratch) return;
    DriverDevMode* block = scratch.Get();
    const bool stored = ReadStoredDevMode(*this, block);
    if (!PushDevMode(block)) return;
    // From here the working block is the pushed one, until the one PopDevMode below.
    if (!stored) {
        // Without a whole stored block the new one starts from the model's defaults: zeros
        // would store a block that later loads as valid.
        SetDefaultSettings(GetModelName());
        std::memcpy(block, GetDevMode(), devmode::kBlockSize);
    }
    std::memcpy(block->Private.InkSetKey, inkSet->key, sizeof block->Private.InkSetKey);
    ImportDevMode(block);
    // A pop that finds nothing saved means a rule gave the working block back early; the block
    // then holds no imported result and is not stored.
    if (!PopDevMode(block)) return;
    SetPrinterData(nullptr, nullptr, Id(RegValueId::kDefaultDevMode), platform::RegType::kBinary,
                   block, kBlockBytes, 0);
}

// ---- Import: conversion, then the merge.

int CSettingsModel::ImportDevMode(const DriverDevMode* source) {
    if (source == nullptr) return 0;
    ScratchDevMode temporary;
    if (!temporary) return 0;
    ConvertDevMode(source, temporary.Get());
    const int result = MergeDevMode(temporary.Get());
    UpdatePrintFlag8();
    return result;
}

int CSettingsModel::ConvertDevMode(const DriverDevMode* source, DriverDevMode* destination) {
    if (source == nullptr || destination == nullptr || GetDevMode() == nullptr) return 0;
    std::memmove(destination, GetDevMode(), devmode::kBlockSize);
    const std::size_t covered = devmode::LoadField(*source, &DriverDevMode::dmSize);
    if (covered == 0) return 0;
    const auto* from = reinterpret_cast<const std::uint8_t*>(source);
    auto* to = reinterpret_cast<std::uint8_t*>(destination);
    for (std::size_t i = 0; i < kPublicFieldCount; ++i) {
        const std::size_t offset = kPublicFieldOffsets[i];
        const std::size_t end = PublicFieldEnd(i);
        if (end > covered) return 0;
        if (IsPublicName(offset)) {
            SafeCopyN(reinterpret_cast<char*>(to + offset), end - offset,
                      reinterpret_cast<const char*>(from + offset), end - offset);
        } else {
            // Stored as given: the raw setters check nothing either.
            std::memcpy(to + offset, from + offset, end - offset);
        }
    }
    std::size_t extra = devmode::LoadField(*source, &DriverDevMode::dmDriverExtra);
    if (extra > devmode::kPrivateSize) extra = devmode::kPrivateSize;
    std::memmove(to + devmode::kPrivateStart, from + devmode::kPrivateStart, extra);
    return 1;
}

int CSettingsModel::MergeDevMode(const DriverDevMode* block) {
    if (block == nullptr) return 0;
    // The block is only read through the view.
    const CDevModeAccessor source(const_cast<DriverDevMode*>(block));
    const std::uint32_t fields = static_cast<std::uint32_t>(source.GetFields());
    const bool sameModel = CompareModelIdentity(source) != 0;
    const bool manualFeed = IsFeature(*this, cfg::DatFlags28::kManualFeed);
    const bool rollConfiguration = IsFeature(*this, cfg::DatFlags28::kRollConfiguration);

    // The private part only from a block of the same model and layout.
    if (sameModel) {
        std::memmove(&GetDevMode()->Private, &block->Private, devmode::kPrivateSize);
        std::int32_t resolution[2] = {};
        GetDeviceResolution(resolution);
        SetPrintQuality(resolution[0]);
        SetYResolution(resolution[1]);
        MergeIcmMethod(*this, source, fields);
        MergeIcmIntent(*this, source, fields);
    }
    // A setting taken from a stored user setting stays so only while that setting exists.
    if (IsSettingFromUserSetting()) {
        char name[kSettingNameChars] = {};
        if (!GetStoredSettingName(*this, name, sizeof name) || FindUserSettingByName(name) == -1) {
            SetSettingSource5();
        }
    }
    ApplyDefaultInkSetKey(*this);
    SetMediaType(CurrentMediaTypeId(*this));

    if (fields & dmfield::kOrientation) ChangeOrientation(source.GetOrientation());
    if (fields & dmfield::kCopies) SetCopies(source.GetCopies());

    if (fields & dmfield::kDefaultSource) {
        int sourceId = source.GetDefaultSource();
        if (sourceId == 0) sourceId = GetDefaultSource();
        bool usable = false;
        if (manualFeed) {
            usable = CheckSourceForMediaType(sourceId) != 0;
        } else {
            settings::RequestRecord request{};
            request.Flags = settings::kRequestSource;
            request.SourceIndex = static_cast<std::uint16_t>(GetSourceIndexOfId(sourceId));
            const std::uint32_t missing =
                static_cast<std::uint32_t>(ValidateRequestRecord(&request));
            usable = (missing & ~kPaperRequests) == 0;
        }
        if (usable) {
            SetPaperSource(sourceId, 0);
        } else {
            int fallback = 0;
            GetSourceId(FindUsableSourceIndex(), &fallback);
            SetPaperSource(fallback, 0);
        }
        RecomputeAndLimitPageMetrics();
        const int current = GetDefaultSource();
        if (!IsExtendedRollSourceForModel(current)) SelectPaperDefaultMarginKind();
        if (rollConfiguration) {
            if (current == kRollSource257) ApplyRollSourceRules(1);
            SetPrivateFlags184Bits(devmode::PrivateFlags184::kSourceCapability4,
                                   SourceHasCapabilityBit4(GetDefaultSource()));
            if (source.GetSourceIndex() != GetSourceIndex()) ApplyRollLayoutDefault(*this);
        }
    }

    if (fields & dmfield::kPaperSize) {
        const int paperSize = source.GetPaperSize();
        if (paperSize != 0) {
            EnsurePaperAvailableForSource(source);
            ChangePaperSize(paperSize);
            if (manualFeed) ApplyPaperFlagRules(GetPaperSize());
            if (paperSize == MVUICT_PAPER_SIZE_CUSTOM) ClampCustomPaperSize(source);
        }
        RecomputeAndLimitPageMetrics();
    }

    if (fields & dmfield::kCollate) {
        SetCollate(source.GetCollate());
        ApplySourceCollateRule(0);
    }
    if (fields & dmfield::kDuplex) {
        const int duplex = source.GetDuplex();
        if (manualFeed) {
            if (CheckDuplexAllowed(duplex)) ChangeDuplex(duplex);
        } else if (TestSourceFlags8(GetSourceIndex(), cfg::SourceFlags8::kDuplex)) {
            ChangeDuplex(duplex);
        } else {
            ChangeDuplex(kOneSided);
        }
    }

    if (IsWatermarkEnabled()) {
        ValidateWatermarkSelection();
        PlaceWatermark();
    }
    if ((fields & dmfield::kColor) && sameModel) MergeColor(*this, source);
    ApplySourceOutputSwitch();
    if (rollConfiguration && TestMediaTypeFlags8(GetCurrentMediaTypeIndex(),
                                                 cfg::MediaTypeFlags8::kNoRollLayoutOption)) {
        SetPrivateFlags368Bits(devmode::PrivateFlags368::kGroup, 0);
    }
    return 1;
}

int CSettingsModel::FindUsableSourceIndex() {
    const int mediaType = GetCurrentMediaTypeIndex();
    int sources = 0;
    GetSourceCount(&sources);
    for (int index = 0; index < sources; ++index) {
        int sourceId = 0;
        if (GetSourceId(index, &sourceId) && CheckMediaCompatibility(mediaType, sourceId) == 0) {
            return index;
        }
    }
    return 0;
}

void CSettingsModel::ClampCustomPaperSize(const CDevModeAccessor& source) {
    const std::uint32_t fields = static_cast<std::uint32_t>(source.GetFields());
    if ((fields & dmfield::kPaperLength) && GetPaperLength() != source.GetPaperLength()) {
        SetPaperLength(source.GetPaperLength());
    }
    if ((fields & dmfield::kPaperWidth) && GetPaperWidth() != source.GetPaperWidth()) {
        SetPaperWidth(source.GetPaperWidth());
    }
    const int sourceIndex = GetSourceIndex();
    cfg::SizePair maximum{};
    cfg::SizePair minimum{};
    if (GetSourceMaxCustomSize(sourceIndex, &maximum, sizeof maximum) &&
        GetSourceMinCustomSize(sourceIndex, &minimum, sizeof minimum)) {
        const int width = source.GetPaperWidth();
        const int length = source.GetPaperLength();
        if (width > maximum.width) {
            SetPaperWidth(maximum.width);
        } else if (width < minimum.width) {
            SetPaperWidth(minimum.width);
        }
        if (length > maximum.length) {
            SetPaperLength(maximum.length);
        } else if (length < minimum.length) {
            SetPaperLength(minimum.length);
        }
    }
    const bool hundredthInch = GetCustomPaperUnit() == MVUICT_PAPER_UNIT_HUNDREDTH_INCH;
    if (TestPrivateFlags184Bits(devmode::PrivateFlags184::kPaperFromCustomSize)) {
        const int width = GetCustomPaperWidth();
        const int length = GetCustomPaperLength();
        SetPaperWidth(hundredthInch ? HundredthInchToTenthMm(width) : width);
        SetPaperLength(hundredthInch ? HundredthInchToTenthMm(length) : length);
    } else if (GetPaperWidth() >= 1 && GetPaperLength() >= 1) {
        const int width = GetPaperWidth();
        const int length = GetPaperLength();
        const int size[2] = {hundredthInch ? TenthMmToHundredthInch(width) : width,
                             hundredthInch ? TenthMmToHundredthInch(length) : length};
        SetCustomPaperSize(size);
    }
}

// ---- Comparisons.

int CSettingsModel::CompareModelIdentity(const CDevModeAccessor& other) const {
    return GetSize() == other.GetSize() && GetDriverExtra() == other.GetDriverExtra() &&
                   std::strncmp(GetModelName(), other.GetModelName(), devmode::kNameSize) == 0 &&
                   GetStartMarker() == other.GetStartMarker() &&
                   GetEndMarker() == other.GetEndMarker()
               ? 1
               : 0;
}

int CSettingsModel::CompareDevModeFields(const CSettingsModel& other, int kind) const {
    if (kind == kCompareSizeOnly) return 1;
    return GetSpecVersion() == other.GetSpecVersion() &&
                   GetDriverVersion() == other.GetDriverVersion() && GetSize() == other.GetSize() &&
                   GetDriverExtra() == other.GetDriverExtra() && GetFields() == other.GetFields() &&
                   GetOrientation() == other.GetOrientation() &&
                   GetPaperSize() == other.GetPaperSize() &&
                   GetPaperLength() == other.GetPaperLength() &&
                   GetPaperWidth() == other.GetPaperWidth() &&
                   GetDefaultSource() == other.GetDefaultSource() &&
                   GetPrintQuality() == other.GetPrintQuality() && GetColor() == other.GetColor() &&
                   GetYResolution() == other.GetYResolution() &&
                   GetICMMethod() == other.GetICMMethod() &&
                   GetICMIntent() == other.GetICMIntent() && GetMediaType() == other.GetMediaType()
               ? 1
               : 0;
}

int CSettingsModel::CompareSettings(const CSettingsModel& other, int kind) const {
    if (kind == kCompareSizeOnly) {
        std::int32_t mine[2] = {};
        std::int32_t theirs[2] = {};
        std::int32_t myResolution[2] = {};
        std::int32_t theirResolution[2] = {};
        GetPhysicalPageSize(mine);
        other.GetPhysicalPageSize(theirs);
        GetDeviceResolution(myResolution);
        other.GetDeviceResolution(theirResolution);
        for (int i = 0; i < 2; ++i) {
            if (ToInch360(mine[i], myResolution[i]) != ToInch360(theirs[i], theirResolution[i])) {
                return 0;
            }
        }
        return 1;
    }
    if (std::strncmp(GetModelName(), other.GetModelName(), devmode::kNameSize) != 0) return 0;
    constexpr std::uint32_t kComparedFlags352 =
        devmode::PrivateFlags352::kPageFlag128 | devmode::PrivateFlags352::kPageRotation;
    const bool scalars =
        GetStartMarker() == other.GetStartMarker() && GetEndMarker() == other.GetEndMarker() &&
        GetMultiPage() == other.GetMultiPage() && GetPageOrder() == other.GetPageOrder() &&
        GetPosterSkipMask() == other.GetPosterSkipMask() &&
        GetPosterFlags() == other.GetPosterFlags() &&
        (GetPrivateFlags352() & kComparedFlags352) ==
            (other.GetPrivateFlags352() & kComparedFlags352) &&
        GetPrivateFlags780() == other.GetPrivateFlags780() &&
        GetScalingMode() == other.GetScalingMode() &&
        GetScalePercent() == other.GetScalePercent() &&
        GetCustomPaperUnit() == other.GetCustomPaperUnit();
    if (!scalars) return 0;
    std::int32_t mine[4] = {};
    std::int32_t theirs[4] = {};
    auto samePair = [&](void (CDevModeAccessor::*get)(std::int32_t*) const, std::size_t count) {
        (this->*get)(mine);
        (other.*get)(theirs);
        return std::memcmp(mine, theirs, count * sizeof mine[0]) == 0;
    };
    if (!samePair(&CDevModeAccessor::GetDeviceResolution, 2)) return 0;
    if (GetOutputPaperSize() != other.GetOutputPaperSize()) return 0;
    if (!samePair(&CDevModeAccessor::GetLogicalResolution, 2) ||
        !samePair(&CDevModeAccessor::GetPhysicalPageSize, 2) ||
        !samePair(&CDevModeAccessor::GetPhysicalPageMargins, 4) ||
        !samePair(&CDevModeAccessor::GetLogicalPageSize, 2) ||
        !samePair(&CDevModeAccessor::GetLogicalPageMargins, 4)) {
        return 0;
    }
    int myCustom[2] = {};
    int theirCustom[2] = {};
    GetCustomPaperSize(myCustom);
    other.GetCustomPaperSize(theirCustom);
    return GetPrivateDword676() == other.GetPrivateDword676() &&
                   GetWatermarkIndex() == other.GetWatermarkIndex() &&
                   GetPrivateWord216() == other.GetPrivateWord216() &&
                   GetRollPaperIndex() == other.GetRollPaperIndex() &&
                   GetPrivateFlags368() == other.GetPrivateFlags368() &&
                   GetPrivateFlags352() == other.GetPrivateFlags352() &&
                   GetPrivateFlags364() == other.GetPrivateFlags364() &&
                   myCustom[0] == theirCustom[0] && myCustom[1] == theirCustom[1]
               ? 1
               : 0;
}
