// A selection: the criteria, the preset files, the test application of every preset with the
// instance put back afterwards, the one best preset and the numbering.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/files/path_functions.h"
#include "foundation/text/char_tests.h"
#include "instance/object/pic.h"
#include "instance/pic_codes.h"
#include "instance/presets/preset_file.h"
#include "instance/presets/preset_list.h"
#include "instance/presets/preset_section.h"

namespace {

// The colour-setting order of the one best preset: the best keeps its place against a
// candidate of a lower rank.
int ColorRank(int colorSetting) {
    constexpr int kRanks[] = {0, 1, 3, 2};  // by ColorSetting 1, 2, 3
    return colorSetting >= 1 && colorSetting <= 3 ? kRanks[colorSetting] : 0;
}

bool IsSourceCriterion(int criterion) {
    return criterion == PIC_PRESET_ANY || criterion == 1 || criterion == 2;
}

}  // namespace

int CPicPresetList::SelectPresets(int* count, const char* file,
                                  const PicPresetQueryRecord* criteria, int mode) {
    return pic::GuardPicOperation([&] {
        mode_ = mode;
        if (const int code = ValidateQuery(count, file, criteria)) return code;

        // From here on nothing of an earlier selection can be found, whatever happens.
        file_.reset();
        DropPresets();
        userPresetsOnly_ =
            mode != presetmode::kUnfiltered && criteria->UserPresetsOnly != 0 ? 1 : 0;
        file_ = std::make_unique<CPicPresetFile>(owner_, file, 1);
        const int loaded = file_->Load();
        if (loaded == PIC_E_NO_MEMORY) return PIC_E_NO_MEMORY;
        if (loaded != PIC_OK) return PIC_E_PRESET_FILE;

        const PicDataRecord savedData = owner_->GetDataRecord();
        const auto savedRanges = std::make_unique<PicRangeRecord>(owner_->GetRangeRecord());
        DevModeCopy savedDevMode;
        if (owner_->CopySessionDevMode(savedDevMode) != PIC_OK) return PIC_E_NO_MEMORY;

        const int built = BuildPresetList();
        owner_->SetDataRecord(savedData);
        owner_->SetRangeRecord(*savedRanges);
        const int restored =
            pic::GuardPicOperation([&] { return owner_->RestoreSessionDevMode(savedDevMode); });
        CPic::FreeDevModeCopy(savedDevMode);

        // An instance left with a preset's settings matters more than what the build found.
        const int result = restored != PIC_OK ? restored : built;
        if (result != PIC_OK) {
            DropPresets();
            return result;
        }
        *count = matchCount_;
        return PIC_OK;
    });
}

int CPicPresetList::ValidateQuery(int* count, const char* file,
                                  const PicPresetQueryRecord* criteria) {
    *count = 0;
    if (mode_ == presetmode::kSelection) {
        if (!IsSourceCriterion(criteria->Source) || !IsSourceCriterion(criteria->SourceOption) ||
            (criteria->ColorSetting != PIC_PRESET_ANY &&
             (criteria->ColorSetting < 1 || criteria->ColorSetting > 3))) {
            return PIC_E_BAD_ARGUMENT;
        }
        if (std::any_of(std::begin(criteria->Reserved24), std::end(criteria->Reserved24),
                        [](std::uint8_t byte) { return byte != 0; })) {
            return PIC_E_BAD_ARGUMENT;
        }
        if (IsEmptyString(file) ? criteria->UserPresetsOnly != 0 : !FileExists(file)) {
            return PIC_E_BAD_ARGUMENT;
        }
        criteria_ = *criteria;
    }
    // An unfiltered build reads the colour mode as well, so that presets that take it over
    // apply there as they do in a selection.
    currentColorMode_ = 0;
    matchCount_ = 0;
    auto message = std::make_unique<char[]>(PIC_MESSAGE_CHARS);
    const auto data = std::make_unique<PicDataRecord>();
    if (const int code = owner_->GetData(message.get(), data.get())) return code;
    if (data->ColorMode.Value != 0) currentColorMode_ = data->ColorMode.Value;
    return PIC_OK;
}

int CPicPresetList::BuildPresetList() {
    const int result = pic::GuardPicOperation([&] {
        auto work = std::make_unique<PicPresetRecord>();
        std::string key;
        CSectionFile::ValueList values;
        bool found = false;
        bool last = false;

        // A file without presets builds nothing, and that is no failure.
        const int begun = file_->BeginSection(presetfile::kListSection, found);
        if (begun != utilcode::kOk || !found) return pic::MapUtilCode(begun);
        std::size_t keys = 0;
        for (last = false; !last; ++keys) {
            pic::RaiseIfUtilFailed(file_->NextEntry(key, values, last));
        }

        entries_.assign(keys, PicPresetListEntry{});
        pic::RaiseIfUtilFailed(file_->BeginSection(presetfile::kListSection, found));
        std::size_t read = 0;
        for (last = !found; !last; ++read) {
            pic::RaiseIfUtilFailed(file_->NextEntry(key, values, last));
            // A preset without a section cannot be read.
            if (read == keys || values.empty() || values.front().empty()) {
                return PIC_E_PRESET_FILE;
            }
            PicPresetListEntry& entry = entries_[read];
            entry.Number = presetfile::ReadDecimal(key);
            presetfile::CopyCutText(entry.Key, sizeof entry.Key, key);
            presetfile::CopyCutText(entry.Section, sizeof entry.Section, values.front());
        }
        if (read != keys) return PIC_E_PRESET_FILE;

        presets_.assign(keys, PicPresetRecord{});
        int matching = 0;
        for (std::size_t j = 0; j < keys; ++j) {
            if (const int code = ReadPresetSection(*file_, entries_[j], *work)) return code;
            PicPresetRecord& preset = presets_[j];
            preset = *work;
            if (ApplyPreset(*this, preset, PIC_ORIENTATION_PORTRAIT) != PIC_OK) {
                preset.Matching = 0;
                preset.Valid = 0;
            } else {
                preset.Valid = 1;
                if (preset.Matching == 1) ++matching;
            }
        }
        if (criteria_.PresetType == PIC_PRESET_TYPE_BEST && matching > 0) KeepBestPreset(presets_);
        matchCount_ = NumberPresets(presets_);
        return PIC_OK;
    });
    if (result != PIC_OK) DropPresets();
    return result;
}

void CPicPresetList::DropPresets() {
    entries_.clear();
    presets_.clear();
    matchCount_ = 0;
}

void KeepBestPreset(std::span<PicPresetRecord> presets) {
    PicPresetRecord* best = nullptr;
    for (PicPresetRecord& candidate : presets) {
        if (candidate.Matching != 1 || candidate.Priority[presetpriority::kMediaTypeFlag] != 1) {
            continue;
        }
        if (best) {
            const int bestRank = ColorRank(best->ColorSetting.Value);
            const int rank = ColorRank(candidate.ColorSetting.Value);
            if (best->Priority[presetpriority::kQualityPosition] <
                    candidate.Priority[presetpriority::kQualityPosition] ||
                rank < bestRank ||
                (candidate.ColorSetting.Value == best->ColorSetting.Value &&
                 best->PresetID < candidate.PresetID)) {
                continue;
            }
        }
        best = &candidate;
    }
    for (PicPresetRecord& preset : presets) {
        preset.Matching = 0;
    }
    if (best) best->Matching = 1;
}

int NumberPresets(std::span<PicPresetRecord> presets) {
    int matching = 0;
    for (PicPresetRecord& preset : presets) {
        preset.Position = PIC_VALUE_NONE;
        if (preset.Matching != 1) continue;
        ++matching;
        int smaller = 0;
        for (const PicPresetRecord& other : presets) {
            if (other.Matching == 1 && other.PresetID < preset.PresetID) ++smaller;
        }
        preset.Position = smaller;
    }
    return matching;
}
