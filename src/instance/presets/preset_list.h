// CPicPresetList: the engine behind the PICPreset_ entry points, owned by an instance that was
// attached with PICPreset_PrinterSpecifies. A selection loads the preset files, test-applies
// every preset to the instance, puts the instance back and numbers the presets that apply and
// meet the criteria; the lookups then read or apply one by its number or its PresetID.
//
// Every operation answers a PIC_ result code and never raises.
#pragma once

#include <cstddef>
#include <memory>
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

    // A selection (mode kSelection) or an unfiltered build (kUnfiltered, criteria not read):
    // file is the caller's preset file (empty for none). The instance's data, ranges and
    // DEVMODE are put back once the build has run, also after a failure. *count := the number
    // of matching presets (0 on failure).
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
    // Item 8's value read at the start of the last selection (0 before any).
    int GetCurrentColorMode() const { return currentColorMode_; }
    int IsUserPresetsOnly() const { return userPresetsOnly_; }
    int GetHeldColorMode() const { return heldColorMode_; }
    void SetHeldColorMode(int colorMode) { heldColorMode_ = colorMode; }
    // The preset file of the last selection; null before one.
    CPicPresetFile* GetPresetFile() const { return file_.get(); }

  private:
    // The criteria's ranges and the caller's file; copies the criteria and reads the colour
    // mode. *count := 0 first.
    int ValidateQuery(int* count, const char* file, const PicPresetQueryRecord* criteria);
    // Reads the list section and every preset, and test-applies each.
    int BuildPresetList();
    // Of the matching presets with media-type flag 1, keeps the one best.
    void KeepBestPreset();
    void FillPresetInfo(PicPresetInfo* out, std::size_t index) const;
    // Applies a copy of preset index for good; the instance is not put back.
    int ApplyPresetCopy(std::size_t index, int orientation);
    // Reads the section of list entry index into out (zero-filled first); PIC_E_PRESET_FILE
    // for a missing or malformed required key.
    int ReadPresetSection(std::size_t index, PicPresetRecord& out);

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

// Applies record to the list's instance with orientation: chooses the source, sets the paper
// and works through the preset's preference lists, then checks what took effect. In a
// selection it also decides Matching and fills the Priority values behind the file's four.
// Requests applied before a failure stay applied.
int ApplyPreset(CPicPresetList& list, PicPresetRecord& record, int orientation);
