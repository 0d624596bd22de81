// CPicPresetList: the engine behind the PICPreset_ entry points, owned by an instance that was
// attached with PICPreset_PrinterSpecifies. A selection loads the preset files, test-applies
// every preset to the instance, puts the instance back and numbers the presets that apply and
// meet the criteria; the lookups then read or apply one by its number or its PresetID.
//
// Every operation answers a PIC_ result code and never raises.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "instance/presets/preset_records.h"
#include "mvuict/picpreset.h"

class CPic;
class CPicPresetFile;

// How the presets of the list were built.
namespace presetmode {
inline constexpr int kSelection = 1;   // by PICPreset_SelectPreset: the matching ones numbered
inline constexpr int kUnfiltered = 2;  // by a PresetID lookup without a selection: no numbers
}  // namespace presetmode

class CPicPresetList {
  public:
    // Empty, mode kUnfiltered. owner is not owned.
    explicit CPicPresetList(CPic* owner);
    ~CPicPresetList();
    CPicPresetList(const CPicPresetList&) = delete;
    CPicPresetList& operator=(const CPicPresetList&) = delete;

    // A selection (mode kSelection) or an unfiltered build (kUnfiltered, criteria not read;
    // the colour mode is read in both): file is the caller's preset file (empty for none).
    // PIC_E_BAD_ARGUMENT for a query or file that does not do, and the presets of the last
    // selection stay; PIC_E_PRESET_FILE when the files cannot be loaded or a preset's section is
    // malformed. The instance's data, ranges and DEVMODE are put back once the build has run,
    // also after a failure, and a DEVMODE that cannot be put back is the answer. After any
    // failure past the query's checks, and after a build that finds no presets, no preset of an
    // earlier build is left. *count := the number of matching presets (0 on failure).
    int SelectPresets(int* count, const char* file, const PicPresetQueryRecord* criteria, int mode);
    // The matching preset with that number of the last selection: 8 when there is none,
    // PIC_E_PRESET_NOT_FOUND when the number is not given.
    int GetPresetOfIndex(PicPresetInfo* out, int position);
    // Applies it for good with orientation (PIC_ORIENTATION_).
    int SetPresetOfIndex(int position, int orientation);
    // The first valid preset of that PresetID; builds an unfiltered list first when there is
    // none. PIC_E_PRESET_NOT_FOUND when none has it.
    int GetPresetOfPresetID(PicPresetInfo* out, int presetId);
    int SetPresetOfPresetID(int presetId, int orientation);

    // ==== What an application reads of the list (ApplyPreset).

    CPic& GetOwner() const { return *owner_; }
    int GetMode() const { return mode_; }
    const PicPresetQueryRecord& GetCriteria() const { return criteria_; }
    // Item 8's value read at the start of the last build (0 before any; also when it read 0).
    int GetCurrentColorMode() const { return currentColorMode_; }
    int IsUserPresetsOnly() const { return userPresetsOnly_; }
    int GetHeldColorMode() const { return heldColorMode_; }
    void SetHeldColorMode(int colorMode) { heldColorMode_ = colorMode; }
    // The preset file of the last selection; null before one.
    CPicPresetFile* GetPresetFile() const { return file_.get(); }

  private:
    // In a selection: the criteria's ranges and the caller's file, then a copy of the criteria.
    // In both modes the colour mode is read. *count := 0 first.
    int ValidateQuery(int* count, const char* file, const PicPresetQueryRecord* criteria);
    // Reads the list section and every preset, and test-applies each. On failure neither
    // entries nor presets are left.
    int BuildPresetList();
    // Forgets the presets and entries of the last build.
    void DropPresets();
    // The first matching preset of the last selection with that position: *index.
    // PIC_E_NOT_ATTACHED without a selection's presets, PIC_E_PRESET_NOT_FOUND.
    int FindPresetOfIndex(int position, std::size_t* index) const;
    // The first valid preset with that PresetID, after an unfiltered build when there are no
    // presets: *index. The build's failure, PIC_E_PRESET_NOT_FOUND.
    int FindPresetOfPresetID(int presetId, std::size_t* index);
    void FillPresetInfo(PicPresetInfo* out, std::size_t index) const;
    // Applies a copy of preset index for good; the instance is not put back.
    int ApplyPresetCopy(std::size_t index, int orientation);

    CPic* owner_;
    std::unique_ptr<CPicPresetFile> file_;
    PicPresetQueryRecord criteria_{};
    int currentColorMode_ = 0;
    int userPresetsOnly_ = 0;
    int mode_ = presetmode::kUnfiltered;
    std::vector<PicPresetListEntry> entries_;
    int matchCount_ = 0;
    std::vector<PicPresetRecord> presets_;
    int heldColorMode_ = 0;
};

// Of the matching presets with media-type flag 1 (Priority value 4), keeps the one best: the
// first, unless a later one has a quality position no greater, a colour setting no worse
// (2 before 3 before 1) and, at an equal colour setting, a PresetID no greater. Every other
// preset stops matching.
void KeepBestPreset(std::span<PicPresetRecord> presets);
// Numbers the matching presets from 0 in the order of their PresetIDs; the others get position
// -1. Answers how many match.
int NumberPresets(std::span<PicPresetRecord> presets);

// Applies record to the list's instance with orientation: chooses the source, sets the paper
// and works through the preset's preference lists, then checks what took effect. In a
// selection it also decides Matching and fills the Priority values behind the file's four.
// Requests applied before a failure stay applied.
int ApplyPreset(CPicPresetList& list, PicPresetRecord& record, int orientation);
