// The lookups of the preset list: a preset by its number in the last selection or by its
// PresetID, read for the caller or applied for good.
#include <cstring>
#include <memory>

#include "instance/presets/preset_list.h"

int CPicPresetList::GetPresetOfIndex(PicPresetInfo* out, int position) {
    std::size_t index = 0;
    if (const int code = FindPresetOfIndex(position, &index)) return code;
    FillPresetInfo(out, index);
    return PIC_OK;
}

int CPicPresetList::SetPresetOfIndex(int position, int orientation) {
    std::size_t index = 0;
    if (const int code = FindPresetOfIndex(position, &index)) return code;
    return ApplyPresetCopy(index, orientation);
}

int CPicPresetList::GetPresetOfPresetID(PicPresetInfo* out, int presetId) {
    std::size_t index = 0;
    if (const int code = FindPresetOfPresetID(presetId, &index)) return code;
    FillPresetInfo(out, index);
    return PIC_OK;
}

int CPicPresetList::SetPresetOfPresetID(int presetId, int orientation) {
    std::size_t index = 0;
    if (const int code = FindPresetOfPresetID(presetId, &index)) return code;
    return ApplyPresetCopy(index, orientation);
}

int CPicPresetList::FindPresetOfIndex(int position, std::size_t* index) const {
    if (presets_.empty() || mode_ != presetmode::kSelection) return PIC_E_NOT_ATTACHED;
    for (std::size_t i = 0; i < presets_.size(); ++i) {
        if (presets_[i].Matching == 1 && presets_[i].Position == position) {
            *index = i;
            return PIC_OK;
        }
    }
    return PIC_E_PRESET_NOT_FOUND;
}

int CPicPresetList::FindPresetOfPresetID(int presetId, std::size_t* index) {
    if (presets_.empty()) {
        int count = 0;
        const PicPresetQueryRecord none{};
        if (const int code = SelectPresets(&count, "", &none, presetmode::kUnfiltered)) {
            return code;
        }
    }
    for (std::size_t i = 0; i < presets_.size(); ++i) {
        if (presets_[i].Valid == 1 && presets_[i].PresetID == presetId) {
            *index = i;
            return PIC_OK;
        }
    }
    return PIC_E_PRESET_NOT_FOUND;
}

void CPicPresetList::FillPresetInfo(PicPresetInfo* out, std::size_t index) const {
    const PicPresetRecord& preset = presets_[index];
    std::memset(out, 0, sizeof *out);
    out->PresetID = preset.PresetID;
    std::memcpy(out->Message, preset.Message, sizeof out->Message);
    std::memcpy(out->Name, preset.Name, sizeof out->Name);
}

int CPicPresetList::ApplyPresetCopy(std::size_t index, int orientation) {
    // The stored preset keeps the text of its test application.
    const auto copy = std::make_unique<PicPresetRecord>(presets_[index]);
    return ApplyPreset(*this, *copy, orientation);
}
