// The warning about the current settings that the data exchange hands to the caller: the first
// of a media check and a source check whose configuration flag asks for it.
#include <cstdint>
#include <string>

#include "foundation/config/cfg_flags.h"
#include "instance/session/resource_strings.h"
#include "instance/session/session.h"
#include "model/settings/settings_model.h"

namespace {

using cfg::DatFlags122::kBorderlessWarning;
using cfg::DatFlags122::kMedia335Warning;
using cfg::DatFlags122::kMedia355Warning;
using cfg::DatFlags122::kRollCutWarning;
using cfg::DatFlags122::kSwitchWarning;

// The warnings' string ids.
constexpr int kMediaWarningText = 3544;
constexpr int kRollCutWarningText = 4174;
constexpr int kBorderlessWarningText = 8211;
constexpr int kSwitchWarningText = 8055;

// The media types of the media warning.
constexpr std::uint32_t kMediaType355 = 355;
constexpr std::uint32_t kMediaType335 = 335;
// The roll options (item 13) of the roll-cut warning.
constexpr int kRollOption3 = 3;
constexpr int kRollOption5 = 5;
// Item 5 with the second output switch on.
constexpr int kSecondSwitchOn = 2;
// Both source feature flags of the switch warning.
constexpr int kSwitchWarningFeatures = 0x1 | 0x2;

}  // namespace

int CPicSession::GetWarningText(std::string& out) {
    return GuardSessionCall([&] {
        out.clear();
        if (!model_ || !strings_) return sessionstatus::kNoModel;
        int id = 0;
        RaiseIfSessionFailed(CheckWarnings(&id));
        if (id == 0) return sessionstatus::kOk;
        return strings_->LoadTextOneLine(out, id, 0);
    });
}

int CPicSession::CheckWarnings(int* id) {
    *id = 0;
    if (const int status = CheckMediaWarning(id)) return status;
    if (*id != 0) return sessionstatus::kOk;
    return CheckSourceWarning(id);
}

int CPicSession::CheckMediaWarning(int* id) {
    if (!model_->TestMediaFlags20(model_->GetCurrentMediaIndex(), cfg::MediaFlags20::kNoteText)) {
        return sessionstatus::kOk;
    }
    const auto mediaType = static_cast<std::uint32_t>(model_->GetPrivateDword232());
    const std::uint32_t flag = mediaType == kMediaType355   ? kMedia355Warning
                               : mediaType == kMediaType335 ? kMedia335Warning
                                                            : 0;
    if (flag != 0 && model_->TestDatFlags122(flag)) *id = kMediaWarningText;
    return sessionstatus::kOk;
}

int CPicSession::CheckSourceWarning(int* id) {
    const int source = model_->GetDefaultSource();
    if (model_->SourceHasCapabilityBit14(source)) {
        int rollOption = 0;
        if (const int status = GetCurrentValue(PIC_ITEM_ROLL_OPTION, &rollOption)) return status;
        if ((rollOption == kRollOption3 || rollOption == kRollOption5) &&
            model_->TestDatFlags122(kRollCutWarning)) {
            *id = kRollCutWarningText;
        }
    } else if (model_->SourceHasCapabilityBit22(source)) {
        if (model_->TestDatFlags122(kBorderlessWarning)) *id = kBorderlessWarningText;
    } else {
        int outputSwitch = 0;
        if (const int status = GetCurrentValue(PIC_ITEM_OUTPUT_SWITCH, &outputSwitch)) {
            return status;
        }
        if (outputSwitch == kSecondSwitchOn &&
            (model_->GetSourceFeatureFlagsCurrent() & kSwitchWarningFeatures) ==
                kSwitchWarningFeatures &&
            model_->TestDatFlags122(kSwitchWarning)) {
            *id = kSwitchWarningText;
        }
    }
    return sessionstatus::kOk;
}
