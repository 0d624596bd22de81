// Applying one preset to the instance of a preset list: the criteria filters of a selection,
// the tables behind the preset's codes, the checks on the settings read back, and the
// application with its six steps.
//
// Everything goes through the instance's own operations: the set operation of PIC_SetData
// (only the items with their set-flag on are applied; a refusal puts the instance back as it was
// before that request), the get operation of PIC_GetData and the range operation of
// PIC_GetRange. Quality values are 1-based positions in item 10's list.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "instance/presets/preset_records.h"
#include "mvuict/pic.h"
#include "mvuict/picpreset.h"

class CPic;
class CPicPresetList;

namespace presetapply {

// ==== Criteria filters of a selection: 1 when the preset meets the criterion. PIC_PRESET_ANY
// is met by every preset, a criterion outside the values named by none.

// 1 or 2: the preset's Source.
int MatchSource(int criterion, const PicPresetRecord& record);
// 1: the SourceOption list holds a code of variant 1 (1 or 2); 2: one of variant 2 (3 or 4).
int MatchSourceOption(int criterion, const PicPresetRecord& record);
int MatchPaperID(int criterion, const PicPresetRecord& record);
// 1, 2 or 3: the preset's ColorSetting.
int MatchColorSetting(int criterion, const PicPresetRecord& record);
// PIC_PRESET_TYPE_BEST is met by every preset (the choice comes later), any other value by the
// presets of that type.
int MatchPresetType(int criterion, const PicPresetRecord& record);

// ==== The preset's codes.

// A code of the SourceOption list: the source variant (item 4) and the output switch (item 5)
// it names.
struct SourceOptionPair {
    int variant = 0;
    int outputSwitch = 0;
};
// The pair a code 1 to 4 names; none for any other code.
std::optional<SourceOptionPair> SourceOptionOf(int code);
// The pair of code when its variant is on offer; none when it is not, or the code names none.
std::optional<SourceOptionPair> MapSourceOption(int code, bool variant1Offered,
                                                bool variant2Offered);

// The items the six steps apply, in the order of their step functions.
inline constexpr std::array<int, 6> kStepItems{
    PIC_ITEM_OUTPUT_SWITCH,         PIC_ITEM_MEDIA_TYPE,  PIC_ITEM_QUALITY,
    PIC_ITEM_EXTENDED_COLOR_ADJUST, PIC_ITEM_ROLL_OPTION, PIC_ITEM_BIDIRECTIONAL};
// The step items in the order in which applyOrder holds them; PIC_E_BAD_DATA when it lacks one.
int GetPresetStepOrder(std::span<const int> applyOrder, std::array<int, 6>& steps);

// The quality that the preset's Priority codes choose in item 10's list of ranges: *position
// its 1-based position. Codes 10 + n and 20 + n take the available base quality n + 1 from the
// lowest upward or the highest downward, 30 + n and 40 + n the same over the whole list; other
// codes are passed over. PIC_E_PRESET_FILE for an empty Priority list; PIC_E_BAD_DATA when the
// list has no available entry or base entry, or no code reaches one.
int ChooseQualityPosition(const PicRangeRecord& ranges, const PicPresetRecord& record,
                          int* position);

// ColorSetting as item 8's value: 1 and 2 as they are, 3 the current colour mode, which must be
// 1, 2 or 4. PIC_E_BAD_DATA otherwise.
int MapColorSetting(int colorSetting, int currentColorMode, int* colorMode);
// ColorManagementMode 1 to 4 as the colour-adjustment value 1, 4, 3, 2; PIC_E_BAD_DATA
// otherwise.
int MapColorManagementMode(int mode, int* value);

// ==== Checks on a data record read back: 1 when the preset took effect.

// Items 4 and 5 are the pair of one of the preset's codes.
int VerifySourceOption(const PicDataRecord& data, const PicPresetRecord& record);
// Item 5 reads PIC_VALUE_NONE and item 4 is the variant of one of the preset's codes.
int VerifySourceOptionWithoutSwitch(const PicDataRecord& data, const PicPresetRecord& record);
// roll, or item 2 is the preset's paper.
int VerifyPaper(const PicDataRecord& data, const PicPresetRecord& record, bool roll);
// Item 9 is one of the preset's media types.
int VerifyMediaID(const PicDataRecord& data, const PicPresetRecord& record);

// ==== One application.

class CPresetApplication {
  public:
    // Works on record for the list's instance; the work records are allocated here
    // (std::bad_alloc without memory).
    CPresetApplication(CPicPresetList& list, PicPresetRecord& record);
    // ApplyPreset with orientation; raises what the instance's operations raise.
    int Run(int orientation);

    // ==== The steps, each after the paper has been set: 0 or a result code.

    // *outputSwitch: whether item 5 was applied (an output switch was on offer).
    int ApplySourceOption(bool* outputSwitch);
    int ApplyMediaID();
    int ApplyPriority();
    int ApplyColorManagementMode();
    int ApplyAutoCutMode();
    int ApplyBidirectional();

    // The source of data's item 1 is of the preset's kind (and has flag 0x400 for special
    // media).
    int VerifySource(const PicDataRecord& data);

  private:
    using ItemValue = std::pair<int, int>;  // item id, value

    // The first pass that finds a source of the preset's kind chooses it: *source its id.
    int ChooseSource(int* source);
    int RunStep(int item, bool* outputSwitch);
    // The instance's ranges into ranges_, its data into data_.
    int ReadRanges();
    int ReadData();
    // One set request of these items; keepMessage: the warning text goes into the record.
    int Apply(std::initializer_list<ItemValue> items, bool keepMessage = true);
    // The entries in use of the item's list in ranges_.
    std::span<const PicRangeEntry> Entries(int item) const;
    // Whether an entry of the item's list in ranges_ with that value is on offer; any value:
    // whether any entry is.
    bool IsOffered(int item, int value) const;
    bool IsAnyOffered(int item) const;

    CPicPresetList& list_;
    CPic& pic_;
    PicPresetRecord& record_;
    bool specialMedia_ = false;
    std::unique_ptr<PicRangeRecord> ranges_;
    std::unique_ptr<PicDataRecord> data_;
    std::unique_ptr<PicDataRecord> request_;
    std::unique_ptr<char[]> scratch_;  // PIC_MESSAGE_CHARS: a text that is dropped
};

}  // namespace presetapply
