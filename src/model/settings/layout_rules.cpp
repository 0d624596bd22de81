// The rules of the page layout (orientation, pages per sheet and posters, page order, poster
// flags, page rotation) and of two-sided printing (on or off, binding edge, gutter). Each change
// stores its value, repairs what depends on it and ends with the page metrics.
#include <cstdint>

#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/layout_values.h"
#include "model/settings/settings_model.h"

namespace {

namespace DuplexOptions = devmode::DuplexOptions;
using namespace settings::LayoutValues;

// The low four bits of PageOrder are the order code; the bits above it are kept.
constexpr int kOrderCodeMask = 0xF;
// An upright two-pages sheet takes 0, or 1 after 1 or 3; a turned one takes 2.
constexpr int kOrderDefault = 0;
constexpr int kOrderUprightAlternate = 1;
constexpr int kOrderTurnedSheet = 2;
constexpr int kOrderTurnedAlternate = 3;

// The kinds of ApplyMultiPageChange.
constexpr int kChangeOrientation = 0;
constexpr int kChangeMediaSelection = 7;
constexpr int kChangeMultiPage = 8;
constexpr int kChangeColor = 9;

// The change kinds of OnSettingChanged used here.
constexpr int kSettingColorMode = 1;
constexpr int kSettingRematchItem = 4;

// SetColorSetting: monochrome, colour, the second colour table.
constexpr int kColorMonochrome = 0;
constexpr int kColorColor = 1;
constexpr int kColorSecondTable = 2;
// dmColor.
constexpr int kDmMonochrome = 1;
constexpr int kDmColor = 2;

constexpr int kScalingOff = -2;  // ChangeScalingMode: any mode other than fit and zoom

// SetOutputSwitch: the first switch off.
constexpr int kFirstSwitchOffCode = 0;

// Paper attributes 2 and 3 allow neither pages per sheet nor posters.
bool ForbidsLayouts(int paperAttribute) { return paperAttribute == 2 || paperAttribute == 3; }

bool IsTwoSided(int duplex) { return duplex == kTwoSidedTop || duplex == kTwoSidedSide; }

int OrderCode(const CDevModeAccessor& model) { return model.GetPageOrder() & kOrderCodeMask; }

void StoreOrderCode(CDevModeAccessor& model, int code) {
    model.SetPageOrder((model.GetPageOrder() & ~kOrderCodeMask) | code);
}

std::uint16_t GutterMinimum(CSettingsModel& model) {
    std::uint16_t range[2] = {};
    model.GetGutterWidthRange(range);
    return range[0];
}

}  // namespace

// ---- Setters.

void CSettingsModel::ChangeOrientation(int orientation) {
    if (orientation != kOrientationPortrait && orientation != kOrientationLandscape) return;
    SetOrientation(orientation);
    ApplyMultiPageChange(kChangeOrientation, 0);
}

void CSettingsModel::ChangeMultiPage(int value) {
    const int previous = GetMultiPage();
    if (previous == value) return;
    SetMultiPage(value);
    ApplyMultiPageChange(kChangeMultiPage, previous);
}

void CSettingsModel::SetColorSetting(int colorMode) {
    if (colorMode == kColorMonochrome) {
        SetColor(kDmMonochrome);
    } else if (colorMode == kColorColor || colorMode == kColorSecondTable) {
        SetColor(kDmColor);
    } else {
        return;
    }
    ApplyMultiPageChange(kChangeColor, colorMode);
}

void CSettingsModel::SetMediaSelectionMode(int mode) {
    if (GetPrivateWord216() == mode) return;
    SetPrivateWord216(mode);
    ApplyMultiPageChange(kChangeMediaSelection, 0);
}

void CSettingsModel::ApplyMultiPageChange(int kind, int value) {
    switch (kind) {
        case kChangeOrientation:
            ApplyOrientationRules();
            break;
        case kChangeMediaSelection:
            OnSettingChanged(kSettingRematchItem, 0);
            break;
        case kChangeMultiPage:
            ApplyMultiPageRules(value);
            break;
        case kChangeColor:
            OnSettingChanged(kSettingColorMode, value);
            break;
        default:
            break;
    }
}

void CSettingsModel::ChangePageOrder(int order, int /*unused*/) { SetPageOrder(order); }

void CSettingsModel::ChangePosterFlags(std::uint32_t flags) {
    SetPosterFlags(static_cast<int>(flags));
    RecomputeAndLimitPageMetrics();
}

void CSettingsModel::TogglePosterFlags(std::uint32_t mask) {
    SetPosterFlags(static_cast<int>(static_cast<std::uint32_t>(GetPosterFlags()) ^ mask));
    ComputePageMetrics();
}

void CSettingsModel::SetPosterFlagBits(std::uint32_t mask, int on) {
    SetPosterFlagsBits(mask, on);
    ComputePageMetrics();
}

void CSettingsModel::SetPageRotation(int on) {
    SetPrivateFlags352Bits(devmode::PrivateFlags352::kPageRotation, on);
    RecomputeAndLimitPageMetrics();
}

void CSettingsModel::SetGutterWidth(int width) {
    std::uint16_t range[2] = {};
    GetGutterWidthRange(range);
    if (width < range[0]) width = range[0];
    if (width > range[1]) width = range[1];
    SetDuplexMargin(width);
}

void CSettingsModel::SetMediaSettingsBlock(const void* block) {
    SetItemRecord(block);
    ApplyColorFromColorMode();
}

// ---- Orientation.

void CSettingsModel::ApplyOrientationRules() {
    if (IsDuplexBooklet()) SelectDuplexBooklet();
    if (IsWatermarkEnabled()) PlaceWatermark();
    AdjustPageOrderForOrientation();
}

void CSettingsModel::AdjustPageOrderForOrientation() {
    if (GetMultiPage() != kTwoPages) return;
    const int order = OrderCode(*this);
    if (IsPhysicalPageInOrientation()) {
        if (order == kOrderTurnedSheet) StoreOrderCode(*this, kOrderDefault);
    } else if (order != kOrderTurnedSheet) {
        StoreOrderCode(*this, kOrderTurnedSheet);
    }
}

// ---- Pages per sheet and posters.

void CSettingsModel::ApplyMultiPageRules(int previous) {
    switch (GetMultiPage()) {
        case kOnePage: {
            const int order = OrderCode(*this);
            SetPageBorder(0);
            if (previous == kTwoPages && order == kOrderTurnedSheet) {
                StoreOrderCode(*this, kOrderDefault);
            }
            SetPosterFlags(0);
            SetPosterSkipMask(0);
            CheckLayoutForSource();
            ComputePageMetrics();
            LimitScaleToDeviceRange();
            break;
        }
        case kTwoPages:
        case kFourPages:
            ChoosePageOrderForSheet(previous);
            CheckLayoutForSource();
            break;
        case kPoster2x2:
        case kPoster3x3:
        case kPoster4x4:
            SetPosterSkipMask(0);
            SetPageBorder(0);
            ComputePageMetrics();
            LimitScaleToDeviceRange();
            break;
        default:
            break;
    }
}

void CSettingsModel::ChoosePageOrderForSheet(int previous) {
    const int order = OrderCode(*this);
    const int multiPage = GetMultiPage();
    if (multiPage == kTwoPages) {
        if (!IsPhysicalPageInOrientation()) {
            StoreOrderCode(*this, kOrderTurnedSheet);
        } else if (order == kOrderTurnedAlternate || order == kOrderUprightAlternate) {
            StoreOrderCode(*this, kOrderUprightAlternate);
        } else {
            StoreOrderCode(*this, kOrderDefault);
        }
    } else if (multiPage == kFourPages) {
        if (previous == kTwoPages && order == kOrderTurnedSheet) {
            StoreOrderCode(*this, kOrderDefault);
        }
    }
    ComputePageMetrics();
}

void CSettingsModel::CheckLayoutForSource() {
    const int source = GetSourceIndex();
    if (TestSourceFlags8(source, cfg::SourceFlags8::kNoWatermark)) SetWatermarkEnabled(0);
    const bool sourceForbids = TestSourceFlags8(source, cfg::SourceFlags8::kNoLayouts) &&
                               !(IsPosterAllowedOnAnySource() || IsSourceLayoutExempt());
    if (sourceForbids || ForbidsLayouts(GetSelectedPaperAttribute()) ||
        ForbidsLayouts(GetOutputPaperAttribute())) {
        // Stored directly: the layout rules of ChangeMultiPage would come back here.
        SetPageBorder(0);
        SetMultiPage(kOnePage);
        SetPosterFlags(0);
    }
    if (TestSourceFlags8(source, cfg::SourceFlags8::kNoScaling)) {
        SetScalingModeBits(devmode::ScalingMode::kScaling, 0);
    }
}

// ---- Two-sided printing.

void CSettingsModel::ChangeDuplex(int duplex) {
    if (GetDuplex() == duplex) {
        if (IsTwoSided(duplex)) {
            SetCollate(1);
        } else {
            SetDuplexOptionsBits(DuplexOptions::kTwoSidedOptions, 0);
        }
        return;
    }
    const int minimum = GutterMinimum(*this);
    EnforceMultiPageRestriction();
    const int source = GetSourceIndex();
    if (TestSourceFlags8(source, cfg::SourceFlags8::kNoScaling)) {
        // Switching scaling off returns to the document paper, whose flags may ask for
        // one-sided printing through this operation again: with one-sided already stored, that
        // nested change only clears the option bits instead of coming back here without end.
        SetDuplex(kOneSided);
        ChangeScalingMode(kScalingOff);
        SetDuplex(kOneSided);
        duplex = kOneSided;
        SetGutterWidth(minimum);
    }
    if (!TestSourceFlags8(source, cfg::SourceFlags8::kDuplex) ||
        !IsDuplexModeAllowedForSource(source, GetDuplexMode())) {
        SetDuplex(kOneSided);
        duplex = kOneSided;
        SetGutterWidth(minimum);
    }
    if (OutputPaperHasFlag(cfg::PaperFlags20::kNoDuplexMode1)) duplex = kOneSided;
    if (duplex != kOneSided && !IsTwoSided(duplex)) duplex = kOneSided;
    SetDuplex(duplex);
    if (duplex == kOneSided) SetGutterWidth(minimum);
    ApplyDuplexRules();
}

void CSettingsModel::ApplyDuplexRules() {
    if (!IsTwoSided(GetDuplex())) {
        SetDuplexOptionsBits(DuplexOptions::kTwoSidedOptions, 0);
        int sourceFlags = 0;
        GetSourceFlags8(GetSourceIndex(), &sourceFlags);
        if ((static_cast<std::uint32_t>(sourceFlags) & cfg::SourceFlags8::kFirstSwitchField) !=
            cfg::SourceFlags8::kFirstSwitchOn) {
            SetOutputSwitch(kFirstSwitchOffCode);
        }
        SetCollate(0);
        return;
    }
    SetCollate(1);
    if (!(TestDuplexOptionsBits(DuplexOptions::kMode3) &&
          GetOrientation() == kOrientationLandscape)) {
        SetPageRotation(0);
    }
    SetPrivateFlags352Bits(devmode::PrivateFlags352::kPageFlag128, 0);
    if (IsPosterLayout()) ChangeMultiPage(kOnePage);
    AlignBookletBinding();
    if (GetDuplex() == kTwoSidedSide) {
        SetDuplexStyle(IsDuplexStyleRight() ? kBindRight : kBindLeft);
    } else {
        SetDuplexStyle(kBindTop);
    }
    std::uint16_t range[2] = {};
    GetGutterWidthRange(range);
    const int margin = GetDuplexMargin();
    if (margin < range[0] || margin > range[1]) {
        SetGutterWidth(GutterMinimum(*this));
        SetDuplexOptionsBits(DuplexOptions::kGutterMetric, IsMetricLocale());
        // The minimum was taken in the old unit. Where it means too little in the new one
        // (0.12 inch read as 1.2 mm), the new unit's minimum stands instead.
        std::uint16_t now[2] = {};
        GetGutterWidthRange(now);
        if (GetDuplexMargin() < now[0]) SetGutterWidth(now[0]);
    }
}

void CSettingsModel::AlignBookletBinding() {
    if (!IsDuplexBooklet()) return;
    if (IsPhysicalPageInOrientation()) {
        if (IsDuplexStyleTop()) {
            SetDuplexStyleLeft();
            SetGutterWidth(GutterMinimum(*this));
        }
    } else if (IsDuplexStyleLeft() || IsDuplexStyleRight()) {
        SetDuplexStyleTop();
        SetGutterWidth(GutterMinimum(*this));
    }
}
