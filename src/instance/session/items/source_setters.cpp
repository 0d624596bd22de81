// Setting the paper source, and what follows a change of source: the output switch, a medium
// the new source can take, the margin kind, the roll options, two-sided printing and scaling.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "instance/session/items/item_tables.h"
#include "instance/session/session.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"

namespace {

namespace status = sessionstatus;
namespace f8 = cfg::SourceFlags8;
namespace f12 = cfg::SourceFlags12;
using namespace sessionitems;

// Byte 46 of a paper with PaperFlags20::kOutputByte: the output switch it chooses.
constexpr int kOutputByteSwitchOn = 1;
constexpr int kOutputByteSwitchOff = 2;

}  // namespace

int CPicSession::SetPaperSourceItem(int sourceId) {
    CSettingsModel& model = *model_;
    const bool changed = !SameSourceId(sourceId, model.GetDefaultSource());
    model.SetPaperSource(sourceId, 1);
    RaiseIfSessionFailed(NormalizeOutputSwitch());
    RaiseIfSessionFailed(SelectMediaForSource(sourceId));
    if (changed && model.TestDatFlags20(cfg::DatFlags20::kMarginKinds) != 0) {
        model.SelectPaperDefaultMarginKind();
    }

    const int source = model.GetSourceIndex();
    if (model.TestSourceFlags8(source, f8::kNoLayoutOptionDefault) != 0) {
        RaiseIfSessionFailed(ResetRollOptions(false, false, false, false));
    }
    if (model.TestSourceFlags8(source, f8::kRollFeed | f8::kRollOptions) != 0) {
        model.SetPrivateFlags368Bits(devmode::PrivateFlags368::kRollLayoutFlag1, 0);
    }
    ApplyMediaTypeDuplexRule();
    if (model.TestSourceFlags8(source, f8::kNoScaling) != 0) model.ChangeScalingMode(kScalingOff);
    if (model.TestSourceFlags8(source, f8::kDuplex) == 0) model.ChangeDuplex(kDuplexOff);
    model.ApplySourceOutputSwitch();
    model.RecomputeAndLimitPageMetrics();
    return status::kOk;
}

// Keeps the current medium when the source takes it, else chooses the current media type again
// or the first one the source offers. 5 when the source offers no media type at all.
int CPicSession::SelectMediaForSource(int sourceId) {
    bool usable = false;
    RaiseIfSessionFailed(IsMediaUsableOnSource(sourceId, &usable));
    if (usable) return status::kOk;

    int mediaType = 0;
    RaiseIfSessionFailed(GetCurrentValue(PIC_ITEM_MEDIA_TYPE, &mediaType));
    std::vector<int> offered;
    RaiseIfSessionFailed(GetCurrentList(PIC_ITEM_MEDIA_TYPE, offered));
    if (offered.empty()) return status::kBadArgument;
    if (std::find(offered.begin(), offered.end(), mediaType) == offered.end()) {
        mediaType = offered.front();
    }
    int index = 0;
    RaiseIfSessionFailed(FindMediaTypeIndex(mediaType, &index));
    model_->OnSettingChanged(kChangeMediaType, index);
    return status::kOk;
}

// Whether the current medium and its media type may go through the source in the current
// colour mode.
int CPicSession::IsMediaUsableOnSource(int sourceId, bool* usable) {
    CSettingsModel& model = *model_;
    *usable = false;
    const bool monochrome = model.GetColorMode() == colormode::kMonochrome;
    const int mediaType = model.GetCurrentMediaTypeIndex();
    const int media = model.GetCurrentMediaIndex();
    if (monochrome &&
        (model.TestMediaFlags24(media, cfg::MediaFlags24::kNoMonochrome) != 0 ||
         model.TestMediaTypeFlags8(mediaType, cfg::MediaTypeFlags8::kNoMonochrome) != 0)) {
        return status::kOk;
    }
    int source = 0;
    RaiseIfSessionFailed(FindSourceIndex(sourceId, &source));
    const std::uint32_t bit = cfg::SourceBit(source);
    // The medium is read only once its media type has passed: a media type the source refuses
    // settles it, whatever its medium.
    int typeSources = 0;
    if (model.GetMediaTypeFlags4(mediaType, &typeSources) != 1) return status::kQueryFailed;
    if ((static_cast<std::uint32_t>(typeSources) & bit) == 0) return status::kOk;
    if (monochrome && model.TestSourceFlags8(source, f8::kBorderless) != 0 &&
        model.TestMediaTypeFlags8(mediaType, cfg::MediaTypeFlags8::kNoMonoOnBorderless) != 0) {
        return status::kOk;
    }
    int mediaSources = 0;
    if (model.GetMediaFlags16(media, &mediaSources) != 1) return status::kQueryFailed;
    *usable = (static_cast<std::uint32_t>(mediaSources) & bit) != 0;
    return status::kOk;
}

// The second output switch after a change of source or paper size: fixed by the source or the
// model, by the roll kind on roll configurations, else chosen by the paper's byte 46.
int CPicSession::NormalizeOutputSwitch() {
    CSettingsModel& model = *model_;
    const int source = model.GetSourceIndex();
    if (model.TestSourceFlags12(source, f12::kFirstSwitchKept) != 0) {
        model.SetOutputSwitch(kSecondSwitchOff);
        return status::kOk;
    }
    if (model.TestDatFlags20(cfg::DatFlags20::kSecondSwitchFixed) != 0) {
        model.SetOutputSwitch(kSecondSwitchOn);
        return status::kOk;
    }
    if (model.TestDatFlags28(cfg::DatFlags28::kRollConfiguration) != 0) {
        const int sourceId = model.GetDefaultSource();
        if (model.IsRollSourceOfEitherKind(sourceId) != 0) {
            model.SetOutputSwitch(kSecondSwitchOff);
            return status::kOk;
        }
        if (model.IsRollSourceAny(sourceId) != 0) {
            model.SetOutputSwitch(kSecondSwitchOn);
            return status::kOk;
        }
        if (model.TestMediaTypeFlags8(model.GetCurrentMediaTypeIndex(),
                                      cfg::MediaTypeFlags8::kRollSecondSwitchOff) != 0) {
            model.SetOutputSwitch(kSecondSwitchOff);
            return status::kOk;
        }
    }
    const int paper = model.GetPaperIndex();
    if (model.TestPaperFlags20(paper, cfg::PaperFlags20::kOutputByte) != 0) {
        int byte46 = 0;
        if (model.GetPaperByte46(paper, &byte46) != 1) return status::kQueryFailed;
        if (byte46 == kOutputByteSwitchOn) model.SetOutputSwitch(kSecondSwitchOn);
        if (byte46 == kOutputByteSwitchOff) model.SetOutputSwitch(kSecondSwitchOff);
    }
    return status::kOk;
}

int CPicSession::ResetRollOptions(bool flag1, bool flag2, bool flag8, bool flag4) {
    namespace roll = devmode::PrivateFlags368;
    CSettingsModel& model = *model_;
    model.SetPrivateFlags368Bits(roll::kRollLayoutFlag1, flag1);
    model.SetPrivateFlags368Bits(roll::kRollLayoutFlag2, flag2);
    model.SetPrivateFlags368Bits(roll::kRollLayoutFlag8, flag8);
    model.SetPrivateFlags368Bits(roll::kRollLayoutFlag4, flag4);
    model.ComputePageMetrics();
    return status::kOk;
}

// Two-sided mode 2 goes off on a media type that does not take it.
void CPicSession::ApplyMediaTypeDuplexRule() {
    CSettingsModel& model = *model_;
    if (model.TestMediaTypeFlags8(model.GetCurrentMediaTypeIndex(),
                                  cfg::MediaTypeFlags8::kNoDuplexMode2) != 0) {
        model.SetDuplexMode2Flag(0);
    }
}
