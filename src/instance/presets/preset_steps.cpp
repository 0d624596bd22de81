// The six steps of a preset's application, each working through one of the preset's preference
// lists against what the instance offers at that moment.
#include "instance/object/pic.h"
#include "instance/pic_records.h"
#include "instance/presets/preset_apply.h"
#include "instance/presets/preset_list.h"
#include "instance/presets/preset_section.h"

namespace presetapply {
namespace {

// Bidirectional: 1 and 2 set item 15 to 2 and 1; presetfile::kBidirectionalUnchanged leaves it
// alone.
constexpr int kBidirectionalOn = 1;
constexpr int kBidirectionalOff = 2;

// An AutoCutMode value of 0 ends the list: the roll option stays as it is.
constexpr int kAutoCutEnd = 0;

}  // namespace

int CPresetApplication::ApplySourceOption(bool* outputSwitch) {
    *outputSwitch = false;
    if (const int code = ReadRanges()) return code;
    if (Entries(PIC_ITEM_PAPER_SOURCE).empty()) return PIC_E_BAD_DATA;
    const bool variant1 = IsOffered(PIC_ITEM_SOURCE_VARIANT, 1);
    const bool variant2 = IsOffered(PIC_ITEM_SOURCE_VARIANT, 2);
    if (!variant1 && !variant2) return PIC_E_BAD_DATA;
    if (record_.SourceOptionCount == 0) return PIC_E_PRESET_FILE;

    std::optional<SourceOptionPair> chosen;
    bool switchApplied = false;
    for (int i = 0; i < record_.SourceOptionCount && !chosen; ++i) {
        const auto pair = MapSourceOption(record_.SourceOption[i], variant1, variant2);
        if (!pair) continue;
        // The variant's text is of no interest: the output switch's follows.
        if (const int code = Apply({{PIC_ITEM_SOURCE_VARIANT, pair->variant}}, false)) {
            return code;
        }
        if (const int code = ReadRanges()) return code;
        // A source without an output switch: the variant is all there is to apply.
        if (!IsAnyOffered(PIC_ITEM_OUTPUT_SWITCH)) return PIC_OK;

        bool found = IsOffered(PIC_ITEM_OUTPUT_SWITCH, pair->outputSwitch);
        if (found && specialMedia_) {
            // Special media also need the source the switch leads to to take them.
            if (const int code = Apply({{PIC_ITEM_OUTPUT_SWITCH, pair->outputSwitch}})) {
                return code;
            }
            switchApplied = true;
            if (const int code = ReadData()) return code;
            found = pic_.SourceHasFlag1024(data_->PaperSource.Value) != 0;
        }
        if (found) chosen = pair;
    }
    if (!chosen) return PIC_E_BAD_DATA;

    if (!switchApplied) {
        if (const int code = Apply({{PIC_ITEM_OUTPUT_SWITCH, chosen->outputSwitch}})) return code;
    }
    *outputSwitch = true;
    return PIC_OK;
}

int CPresetApplication::ApplyMediaID() {
    if (const int code = ReadRanges()) return code;
    if (record_.MediaIDCount == 0) return PIC_E_PRESET_FILE;
    for (int i = 0; i < record_.MediaIDCount; ++i) {
        const int mediaType = record_.MediaID[i];
        if (!IsOffered(PIC_ITEM_MEDIA_TYPE, mediaType)) continue;
        if (pic_.ReservedCheck() == 1 && record_.ColorSetting.Present) {
            return Apply({{PIC_ITEM_MEDIA_TYPE, mediaType},
                          {PIC_ITEM_COLOR_MODE, list_.GetHeldColorMode()}});
        }
        return Apply({{PIC_ITEM_MEDIA_TYPE, mediaType}});
    }
    return PIC_E_BAD_DATA;
}

int CPresetApplication::ApplyPriority() {
    if (const int code = ReadRanges()) return code;
    int position = 0;
    if (const int code = ChooseQualityPosition(*ranges_, record_, &position)) return code;
    return Apply({{PIC_ITEM_QUALITY, position}});
}

int CPresetApplication::ApplyColorManagementMode() {
    int value = 0;
    if (const int code = MapColorManagementMode(record_.ColorManagementMode.Value, &value)) {
        return code;
    }
    const int item =
        pic_.UsesExtendedColorItem() ? PIC_ITEM_EXTENDED_COLOR_ADJUST : PIC_ITEM_COLOR_ADJUST;
    return Apply({{item, value}});
}

int CPresetApplication::ApplyAutoCutMode() {
    if (const int code = ReadRanges()) return code;
    // A source without roll options: there is nothing to choose.
    if (!IsAnyOffered(PIC_ITEM_ROLL_OPTION)) return PIC_OK;
    if (record_.AutoCutModeCount == 0) return PIC_E_PRESET_FILE;
    for (int i = 0; i < record_.AutoCutModeCount; ++i) {
        const int option = record_.AutoCutMode[i];
        if (option == kAutoCutEnd) return PIC_OK;
        if (option < 1 || option > PIC_RANGE_ROLL_OPTIONS) continue;
        if (IsOffered(PIC_ITEM_ROLL_OPTION, option)) {
            return Apply({{PIC_ITEM_ROLL_OPTION, option}});
        }
    }
    return PIC_E_BAD_DATA;
}

int CPresetApplication::ApplyBidirectional() {
    switch (record_.Bidirectional.Value) {
        case kBidirectionalOn:
            return Apply({{PIC_ITEM_BIDIRECTIONAL, 2}});
        case kBidirectionalOff:
            return Apply({{PIC_ITEM_BIDIRECTIONAL, 1}});
        case presetfile::kBidirectionalUnchanged:
            return PIC_OK;
        default:
            return PIC_E_BAD_DATA;
    }
}

}  // namespace presetapply
