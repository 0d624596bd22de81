#include "driverdata/commands/value_commands.h"

#include <cstdint>
#include <cstring>

#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"

using namespace driverdata;

namespace {

constexpr std::int16_t kMaxCopies = 9999;
constexpr int kPortrait = 1;
constexpr int kLandscape = 2;
// dmColor offers monochrome and colour.
constexpr std::int16_t kColorChoices = 2;

// The page-flag-128 rules of a paper source.
constexpr int kKindFree = 0;
constexpr int kKindOnWhenForced = cfg::SourceFlags8::kPageFlag128OnWhenForced;
constexpr int kKindOffWhenForced = cfg::SourceFlags8::kPageFlag128OffWhenForced;
constexpr int kKindOn = cfg::SourceFlags8::kPageFlag128On;
constexpr int kKindOff = cfg::SourceFlags8::kPageFlag128Off;

// Word 8 of the current media's mode block: these values let the media option be switched.
constexpr int kOptionWordFree = 0;
constexpr int kOptionWordFree3 = 3;

constexpr int kWord244FlagMinimum = 2;

// The value a set receives: the low 16 bits of the argument, signed.
int ValueOf(void* data) { return static_cast<std::int16_t>(reinterpret_cast<std::intptr_t>(data)); }

// The answer of a get or range: one number through the caller's pointer.
template <typename Value>
int Answer(void* data, Value value) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    std::memcpy(data, &value, sizeof value);
    return MVDD_OK;
}

int Answer16(void* data, int value) { return Answer(data, static_cast<std::int16_t>(value)); }

}  // namespace

// ---- MVDD_ID_COPIES

int CCopiesCommand::DoSet(void* data) {
    const int value = ValueOf(data);
    std::int16_t maximum = 0;
    if (DoRange(&maximum) != MVDD_OK) return MVDD_E_BAD_ARGUMENT;
    if (value < 1 || value > maximum) return MVDD_E_BAD_ARGUMENT;
    Model()->SetCopies(value);
    return MVDD_OK;
}

int CCopiesCommand::DoGet(void* data) { return Answer16(data, Model()->GetCopies()); }

int CCopiesCommand::DoRange(void* data) { return Answer(data, kMaxCopies); }

// ---- MVDD_ID_ORIENTATION

int COrientationCommand::DoSet(void* data) {
    const int value = ValueOf(data);
    if (value != kPortrait && value != kLandscape) return MVDD_E_BAD_ARGUMENT;
    Model()->ChangeOrientation(value);
    return MVDD_OK;
}

int COrientationCommand::DoGet(void* data) { return Answer16(data, Model()->GetOrientation()); }

int COrientationCommand::DoRange(void*) { return MVDD_E_NOT_SUPPORTED; }

// ---- MVDD_ID_COLOR

int CColorCommand::DoSet(void*) { return MVDD_E_NOT_SUPPORTED; }

int CColorCommand::DoGet(void* data) { return Answer16(data, Model()->GetColor()); }

int CColorCommand::DoRange(void* data) { return Answer(data, kColorChoices); }

// ---- MVDD_ID_MEDIA_TYPE

int CMediaTypeCommand::DoSet(void*) { return MVDD_E_NOT_SUPPORTED; }

int CMediaTypeCommand::DoGet(void* data) { return Answer16(data, Model()->GetMediaType()); }

int CMediaTypeCommand::DoRange(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    return ListMediaTypesForSource(static_cast<ValueListRecord*>(data));
}

// ---- MVDD_ID_COLOR_MODE

int CColorModeCommand::DoSet(void*) { return MVDD_E_NOT_SUPPORTED; }

int CColorModeCommand::DoGet(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    const int mode = Model()->GetColorMode();
    if (mode != kColorModeMono && mode != kColorModeColor && mode != kColorModeColor2) {
        return MVDD_E_RANGE;
    }
    return Answer(data, static_cast<std::int32_t>(ColorModeToCode(mode)));
}

int CColorModeCommand::DoRange(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    auto* list = static_cast<ValueListRecord*>(data);
    CSettingsModel& model = *Model();
    int mediaCount = 0;
    model.GetMediaCount(&mediaCount);
    constexpr std::uint32_t kOffered =
        cfg::MediaColorModes::kMode0 | cfg::MediaColorModes::kMode1 | cfg::MediaColorModes::kMode2;
    std::uint32_t modes = 0;
    for (int i = 0; i < mediaCount; ++i) {
        int colorModes = 0;
        model.GetMediaColorModes(i, &colorModes);
        modes |= static_cast<std::uint32_t>(colorModes) & kOffered;
    }
    if (model.TestDatFlags24(cfg::DatFlags24::kNoMonochrome)) {
        modes &= ~std::uint32_t{cfg::MediaColorModes::kMode0};
    }

    struct CodeOfMode {
        std::uint32_t mode;
        std::int32_t code;
    };
    constexpr CodeOfMode kCodes[] = {{cfg::MediaColorModes::kMode0, MVDD_COLOR_CODE_MONO},
                                     {cfg::MediaColorModes::kMode1, MVDD_COLOR_CODE_COLOR},
                                     {cfg::MediaColorModes::kMode2, MVDD_COLOR_CODE_COLOR2}};
    std::uint16_t count = 0;
    for (const CodeOfMode& entry : kCodes) {
        if ((modes & entry.mode) == 0) continue;
        if (list->Values) {
            std::memcpy(static_cast<unsigned char*>(list->Values) + count * sizeof entry.code,
                        &entry.code, sizeof entry.code);
        }
        ++count;
    }
    list->Count = count;
    list->ElementSize = sizeof(std::int32_t);
    return MVDD_OK;
}

// ---- MVDD_ID_PAGE_FLAG128

int CPageFlag128Command::SourceKind() {
    int flags = 0;
    Model()->GetSourceFlags8(Model()->GetSourceIndex(), &flags);
    return flags & static_cast<int>(cfg::SourceFlags8::kPageFlag128Field);
}

int CPageFlag128Command::DoSet(void* data) {
    const int value = ValueOf(data);
    const int kind = SourceKind();
    bool accepted = false;
    switch (kind) {
        case kKindFree:
        case kKindOnWhenForced:
        case kKindOffWhenForced:
            accepted = value == 0 || value == 1;
            break;
        case kKindOn:
            accepted = value == 1;
            break;
        case kKindOff:
            accepted = value == 0;
            break;
        default:
            break;
    }
    if (!accepted) return MVDD_E_BAD_ARGUMENT;
    Model()->SetPrivateFlags352Bits(devmode::PrivateFlags352::kPageFlag128, value);
    return MVDD_OK;
}

int CPageFlag128Command::DoGet(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    const int kind = SourceKind();
    int on = 0;
    if (kind <= kKindOffWhenForced) {
        on = Model()->IsPageFlag128Set() ? 1 : 0;
    } else if (kind == kKindOn) {
        on = 1;
    }
    return Answer16(data, on);
}

int CPageFlag128Command::DoRange(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    return Answer16(data, SourceKind() <= kKindOn ? 1 : 0);
}

// ---- MVDD_ID_MEDIA_OPTION_FLAG

int CMediaOptionFlagCommand::DoSet(void* data) {
    const int value = ValueOf(data);
    std::int16_t offered = 0;
    if (DoRange(&offered) != MVDD_OK || offered != 1) return MVDD_E_BAD_ARGUMENT;
    if (value != 0 && value != 1) return MVDD_E_BAD_ARGUMENT;
    if (CurrentSourceHasFlags12(cfg::SourceFlags12::kNoFlag324Bit4)) return MVDD_E_BAD_ARGUMENT;
    Model()->SetPrivateFlags324Bits(devmode::PrivateFlags324::kWantsMediaFlag1, value == 1);
    MarkSettingsChanged();
    return MVDD_OK;
}

int CMediaOptionFlagCommand::DoGet(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    const bool on = !CurrentSourceHasFlags12(cfg::SourceFlags12::kNoFlag324Bit4) &&
                    Model()->TestPrivateFlags324Bits(devmode::PrivateFlags324::kWantsMediaFlag1);
    return Answer16(data, on ? 1 : 0);
}

int CMediaOptionFlagCommand::DoRange(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    if (CurrentSourceHasFlags12(cfg::SourceFlags12::kNoFlag324Bit4)) return Answer16(data, 0);
    CSettingsModel& model = *Model();
    int (CCfgDat::*readWord8)(int, int*) = nullptr;
    switch (model.GetColorMode()) {
        case kColorModeMono:
            readWord8 = &CCfgDat::GetMediaMonoWord8;
            break;
        case kColorModeColor:
            readWord8 = &CCfgDat::GetMediaColorWord8;
            break;
        case kColorModeColor2:
            readWord8 = &CCfgDat::GetMediaColor2Word8;
            break;
        default:
            return MVDD_E_RANGE;
    }
    int word = 0;
    CCfgDat& cfgData = model;
    (cfgData.*readWord8)(model.GetCurrentMediaIndex(), &word);
    return Answer16(data, word == kOptionWordFree || word == kOptionWordFree3 ? 1 : 0);
}

// ---- MVDD_ID_COLOR_MANAGEMENT_FLAG

bool CColorManagementFlagCommand::FlagApplies() const {
    return Model()->GetPrivateWord244() >= kWord244FlagMinimum &&
           Model()->GetColorMode() == kColorModeColor;
}

int CColorManagementFlagCommand::DoSet(void* data) {
    const int value = ValueOf(data);
    if (Model()->GetPrivateWord244() < kWord244FlagMinimum) return MVDD_E_BAD_ARGUMENT;
    std::int16_t offered = 0;
    if (DoRange(&offered) != MVDD_OK || offered == 0) return MVDD_E_BAD_ARGUMENT;
    if (value != 0) return MVDD_E_BAD_ARGUMENT;
    CSettingsModel& model = *Model();
    model.SetPrivateFlags266Bits(devmode::PrivateFlags266::kColorManagementOn, 0);
    model.SetMediaSelectionMode(0);
    model.SetColorManagementMode(0);
    model.ApplyDefaultPrintMode();
    model.SetSettingSource5();
    return MVDD_OK;
}

int CColorManagementFlagCommand::DoGet(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    int on = 0;
    if (FlagApplies()) {
        const int mode = Model()->GetColorManagementMode();
        const bool flagged =
            Model()->TestPrivateFlags266Bits(devmode::PrivateFlags266::kColorManagementOn);
        on = mode == 2 || mode == 6 || (mode == 0 && flagged) ? 1 : 0;
    }
    return Answer16(data, on);
}

int CColorManagementFlagCommand::DoRange(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    int offered = 0;
    if (FlagApplies()) {
        const int mode = Model()->GetColorManagementMode();
        offered = mode == 0 || mode == 6 || mode == 2 ? 1 : 0;
    }
    return Answer16(data, offered);
}
