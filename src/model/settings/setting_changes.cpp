// Setting changes of the print quality: colour mode, media type, item word, colour management,
// option bits and the media rules that keep the item record, the media entry and the flag words
// consistent. OnSettingChanged is the single entry; each kind applies its rule and falls back
// to a usable choice instead of failing.
//
// Searches walk their table once. An item's or a media entry's own fields are tested before its
// media type is looked up (a walk through the media and media-type tables), so the look-up runs
// only for candidates that can still decide a pass.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"

namespace {

namespace Flags324 = devmode::PrivateFlags324;
namespace Flags328 = devmode::PrivateFlags328;
namespace MediaFlags20 = cfg::MediaFlags20;
namespace ModeFlags18 = cfg::ModeFlags18;
namespace ModeFlags22 = cfg::ModeFlags22;

// Change kinds of OnSettingChanged.
constexpr int kChangeColorMode = 1;
constexpr int kChangeItemWord = 2;
constexpr int kChangeItemId = 3;  // a kind of the group searches only; OnSettingChanged ignores it
constexpr int kChangeRematchItem = 4;
constexpr int kChangeMediaType = 5;
constexpr int kChangeMediaWord4 = 6;  // a kind of SelectBestMedia only
constexpr int kChangeColorManagement = 7;
constexpr int kChangeWord238 = 8;
constexpr int kChangeDword248 = 9;
constexpr int kChangeDword252 = 10;
constexpr int kChangeDword260 = 11;
constexpr int kChangePrintMode = 12;
constexpr int kChangeWord246 = 13;
constexpr int kChangeOptionBit1 = 14;
constexpr int kChangeOptionBit4 = 15;
constexpr int kChangeOptionBit2 = 16;
constexpr int kChangeMediaWord6 = 17;
constexpr int kChangeSwapMargins = 18;
constexpr int kChangeKind19Option = 19;
constexpr int kChangeMediaMode = 20;
constexpr int kChangeColorModeWithMedia = 21;

// PrivateWord216: how a colour or media-type change finds its item.
constexpr int kSelectByMediaList = 0;
constexpr int kSelectByGroup1Word = 1;
constexpr int kSelectByGroup2 = 2;

// ColorMode and dmColor.
constexpr int kColorModeMono = 0;
constexpr int kColorModeColor = 1;
constexpr int kColorModeSecond = 2;
constexpr int kDmMonochrome = 1;
constexpr int kDmColor = 2;

// ColorManagementMode values with a rule of their own.
constexpr int kCmmDriver = 0;
constexpr int kCmmSystem = 1;  // colour matching by the system: dmICMMethod kIcmBySystem
constexpr int kCmmMode2 = 2;
constexpr int kCmmMode3 = 3;
constexpr int kCmmMode4 = 4;
constexpr int kCmmMode6 = 6;
constexpr int kCmmSecondTable = 7;  // goes with colour mode 2

// dmICMMethod, dmICMIntent and the dmFields bit of dmICMMethod.
constexpr int kIcmByDriver = 1;
constexpr int kIcmBySystem = 2;
constexpr int kIcmIntentContrast = 2;
constexpr std::uint32_t kFieldIcmMethod = 0x800000;

// PrivateWord242 (print mode) 3: colour-management mode 4 gives it, and modes 0 and 4 are
// applied again while it is set.
constexpr int kPrintMode3 = 3;

// Item eligibility word (+124, the setting source once loaded): the colour searches take only
// items whose word is one of these.
constexpr int kEligibleWordA = 0;
constexpr int kEligibleWordB = 6;

// PrivateWord246 by index (kind 13): the five-value table serves the second colour table.
constexpr int kWord246Values[] = {150, 180, 220};
constexpr int kWord246SecondTableValues[] = {160, 180, 200, 220, 240};

// PrivateDword260 takes 0, 1 or 2.
constexpr int kDword260Max = 2;

// The pairs of media flag word +20 that a media search compares with its required flags.
constexpr std::uint32_t kBit1Pair = MediaFlags20::kFlag324Bit1On | MediaFlags20::kFlag324Bit1Off;
constexpr std::uint32_t kBit2Pair = MediaFlags20::kFlag324Bit2On | MediaFlags20::kFlag324Bit2Off;
constexpr std::uint32_t kBit4Pair = MediaFlags20::kFlag324Bit4On | MediaFlags20::kFlag324Bit4Off;
// Used as the mask when the search is not about a single pair. FindBestMedia consults its mask
// only together with required flags, so with required 0 this value filters nothing.
constexpr std::uint32_t kAllPairs = kBit1Pair | kBit2Pair | kBit4Pair;

constexpr int kAnyValue = -1;  // FindBestMedia: media type, word 4 or word 6 not compared

// Levels of FindBestMedia, climbed in this order.
constexpr int kLevelTakesPart = 1;
constexpr int kLevelColor = 2;
// SelectBestMedia uses this level as its threshold: a result below it means that no usable entry
// fits both the colour mode and the media type.
constexpr int kLevelType = 3;
constexpr int kLevelWord4 = 4;
constexpr int kLevelWord6 = 5;
constexpr int kLevelRequired = 6;
constexpr int kLevelLinkedFlag40 = 7;

// Ids are 16-bit values passed as int.
constexpr int Id16(int id) { return static_cast<std::int16_t>(id); }

// ---- Media entries and their mode blocks.

bool MediaSupports(CCfgDat& data, int mediaIndex, int colorMode) {
    // A colour mode without a bit of its own gives 0 and counts as not supported, so the table is
    // not asked about an empty mask.
    const std::uint32_t bit = cfg::MediaColorModes::ForColorMode(colorMode);
    return bit != 0 && data.TestMediaColorModes(mediaIndex, bit) == 1;
}

// The media entry's id linked for the colour mode (its word +44, +46, else +42).
int LinkedMediaId(CCfgDat& data, int mediaIndex, int colorMode) {
    switch (colorMode) {
        case kColorModeMono:
            return FieldOf(data, &CCfgDat::GetMediaWord44, mediaIndex);
        case kColorModeSecond:
            return FieldOf(data, &CCfgDat::GetMediaWord46, mediaIndex);
        // Colour mode 1 and any unknown mode share this case. LinkedMediaIndex and BlockValue fall
        // back the same way, so the three stay in step for a mode outside 0 to 2.
        default:
            return FieldOf(data, &CCfgDat::GetMediaWord42, mediaIndex);
    }
}

// The media entry that supplies the mode block of the colour mode for mediaIndex.
int LinkedMediaIndex(CSettingsModel& model, int mediaIndex, int colorMode) {
    switch (colorMode) {
        case kColorModeMono:
            return model.GetLinkedMediaIndex2(mediaIndex);
        case kColorModeSecond:
            return model.GetLinkedMediaIndex3(mediaIndex);
        default:
            return model.GetLinkedMediaIndex1(mediaIndex);
    }
}

// The mode-block fields the rules read, by their offset in the block.
enum BlockField : int {
    // The enumerator's value is a position in the getter tables below, not the offset in its name:
    // kWord8 is 0 and kWord10 is 1. The order must match all three tables.
    kWord8,
    kWord10,
    kWord12,
    kWord14,
    kWord16,
    kFlags18,
    kFlags22,
    kWord24,
    kWord26,
    kWord30,
    kWord32,
    kWord34,
    kWord36,
    kWord38,
    kWord40,
    kFlags46,
    kWord48,
    kWord50,
    kBlockFieldCount
};
using FieldGetter = int (CCfgDat::*)(int, int*);
constexpr FieldGetter kColorBlock[] = {
    &CCfgDat::GetMediaColorWord8,   &CCfgDat::GetMediaColorWord10, &CCfgDat::GetMediaColorWord12,
    &CCfgDat::GetMediaColorWord14,  &CCfgDat::GetMediaColorWord16, &CCfgDat::GetMediaColorFlags18,
    &CCfgDat::GetMediaColorFlags22, &CCfgDat::GetMediaColorWord24, &CCfgDat::GetMediaColorWord26,
    &CCfgDat::GetMediaColorWord30,  &CCfgDat::GetMediaColorWord32, &CCfgDat::GetMediaColorWord34,
    &CCfgDat::GetMediaColorWord36,  &CCfgDat::GetMediaColorWord38, &CCfgDat::GetMediaColorWord40,
    &CCfgDat::GetMediaColorFlags46, &CCfgDat::GetMediaColorWord48, &CCfgDat::GetMediaColorWord50,
};
constexpr FieldGetter kMonoBlock[] = {
    &CCfgDat::GetMediaMonoWord8,   &CCfgDat::GetMediaMonoWord10, &CCfgDat::GetMediaMonoWord12,
    &CCfgDat::GetMediaMonoWord14,  &CCfgDat::GetMediaMonoWord16, &CCfgDat::GetMediaMonoFlags18,
    &CCfgDat::GetMediaMonoFlags22, &CCfgDat::GetMediaMonoWord24, &CCfgDat::GetMediaMonoWord26,
    &CCfgDat::GetMediaMonoWord30,  &CCfgDat::GetMediaMonoWord32, &CCfgDat::GetMediaMonoWord34,
    &CCfgDat::GetMediaMonoWord36,  &CCfgDat::GetMediaMonoWord38, &CCfgDat::GetMediaMonoWord40,
    &CCfgDat::GetMediaMonoFlags46, &CCfgDat::GetMediaMonoWord48, &CCfgDat::GetMediaMonoWord50,
};
constexpr FieldGetter kColor2Block[] = {
    &CCfgDat::GetMediaColor2Word8,   &CCfgDat::GetMediaColor2Word10,
    &CCfgDat::GetMediaColor2Word12,  &CCfgDat::GetMediaColor2Word14,
    &CCfgDat::GetMediaColor2Word16,  &CCfgDat::GetMediaColor2Flags18,
    &CCfgDat::GetMediaColor2Flags22, &CCfgDat::GetMediaColor2Word24,
    &CCfgDat::GetMediaColor2Word26,  &CCfgDat::GetMediaColor2Word30,
    &CCfgDat::GetMediaColor2Word32,  &CCfgDat::GetMediaColor2Word34,
    &CCfgDat::GetMediaColor2Word36,  &CCfgDat::GetMediaColor2Word38,
    &CCfgDat::GetMediaColor2Word40,  &CCfgDat::GetMediaColor2Flags46,
    &CCfgDat::GetMediaColor2Word48,  &CCfgDat::GetMediaColor2Word50,
};
// These checks compare lengths only. The getters share one signature, so two swapped rows would
// still compile and return the wrong field; a new enumerator needs its getter at the same position
// in all three tables.
static_assert(std::size(kColorBlock) == kBlockFieldCount);
static_assert(std::size(kMonoBlock) == kBlockFieldCount);
static_assert(std::size(kColor2Block) == kBlockFieldCount);

// A field of the media entry's block for the colour mode (the colour block for any mode other
// than 0 and 2); 0 when the entry does not exist.
int BlockValue(CCfgDat& data, int mediaIndex, int colorMode, BlockField field) {
    const FieldGetter* block = colorMode == kColorModeMono     ? kMonoBlock
                               : colorMode == kColorModeSecond ? kColor2Block
                                                               : kColorBlock;
    return FieldOf(data, block[field], mediaIndex);
}

// A field of the block that the current media's linked entry holds for the current colour mode.
int CurrentBlockValue(CSettingsModel& model, BlockField field) {
    // The colour mode and the current media are read afresh on each call, so the result depends on
    // what was set just before. Callers that change either one must do so before reading the
    // block.
    const int colorMode = model.GetColorMode();
    const int linked = LinkedMediaIndex(model, model.GetCurrentMediaIndex(), colorMode);
    return BlockValue(model, linked, colorMode, field);
}

std::uint32_t MediaFlagWord20(CCfgDat& data, int mediaIndex) {
    return static_cast<std::uint32_t>(FieldOf(data, &CCfgDat::GetMediaFlags20, mediaIndex));
}

// The model works with the type's index in the media-type table, while SetMediaType is given the
// id stored there; this turns the first into the second.
int CurrentMediaTypeId(CSettingsModel& model) {
    return FieldOf(model, &CCfgDat::GetMediaTypeId, model.GetCurrentMediaTypeIndex());
}

// ---- Small rules over the public operations.

void SetFlags324(CSettingsModel& model, std::uint32_t bits, bool on) {
    model.SetPrivateFlags324Bits(bits, on ? 1 : 0);
}

// The same bit values are written to both flag words, which keeps word 328 in step with 324. Rules
// that use SetFlags324 alone leave 328 as it was until something copies it.
void SetFlags324And328(CSettingsModel& model, std::uint32_t bits, bool on) {
    model.SetPrivateFlags324Bits(bits, on ? 1 : 0);
    model.SetPrivateFlags328Bits(bits, on ? 1 : 0);
}

// dmColor as the colour mode has it; other colour modes leave it.
void SyncColorWithColorMode(CSettingsModel& model) {
    const int colorMode = model.GetColorMode();
    if (colorMode == kColorModeMono) {
        model.SetColor(kDmMonochrome);
    } else if (colorMode == kColorModeColor || colorMode == kColorModeSecond) {
        model.SetColor(kDmColor);
    }
}

bool IsEligibleItem(CCfgDat& data, int itemIndex) {
    int word = 0;
    // A failed read must be told apart from the word 0, because 0 is itself an eligible word.
    // Reading with a default of 0 would let an unreadable item pass.
    if (data.GetItemWord124(itemIndex, &word) == 0) return false;
    return word == kEligibleWordA || word == kEligibleWordB;
}

// The colour-management rule of change kind 7: the mode, the ICM fields and the print mode.
void ApplyColorManagementRule(CSettingsModel& model, int value) {
    // Read before anything is written, so a request for the mode already in force returns without
    // touching the ICM fields or the print mode. Modes 0 and 4 also look at the print mode before
    // they return early.
    const int mode = model.GetColorManagementMode();
    switch (value) {
        case kCmmDriver:
            // Mode 0 with print mode 3 is not treated as settled: the rule runs again and replaces
            // the 3 with the print mode that the media's block gives for mode 0.
            if (mode == kCmmDriver && model.GetPrivateWord242() != kPrintMode3) return;
            model.SetColorManagementMode(kCmmDriver);
            model.SetICMMethod(kIcmByDriver);
            model.ApplyDefaultPrintMode();
            return;
        case kCmmSystem:
            if (mode == kCmmSystem) return;
            model.SetColorManagementMode(kCmmSystem);
            // This has to follow SetColorManagementMode, because the default print mode is looked
            // up by the colour-management mode. It precedes SetColorMode, so the block it reads is
            // that of the colour mode in force at this point.
            model.ApplyDefaultPrintMode();
            model.SetColorMode(kColorModeColor);
            model.SetICMMethod(kIcmBySystem);
            model.SetICMIntent(kIcmIntentContrast);
            model.SetMediaType(CurrentMediaTypeId(model));
            return;
        case kCmmMode2:
            if (mode == kCmmMode2) return;
            // The colour mode goes first here because the default print mode below is read from
            // the block of the current colour mode, which is then the colour block.
            model.SetColorMode(kColorModeColor);
            model.SetColorManagementMode(kCmmMode2);
            model.ApplyDefaultPrintMode();
            model.SetICMMethod(kIcmByDriver);
            return;
        case kCmmMode3:
            if (mode == kCmmMode3) return;
            model.SetColorManagementMode(kCmmMode3);
            model.SetICMMethod(kIcmByDriver);
            model.ApplyDefaultPrintMode();
            return;
        case kCmmMode4:
            // Mode 4 counts as settled only with print mode 3. If the print mode has since become
            // 0, for example, the rule runs again and ApplyDefaultPrintMode sets 3 from the fixed
            // row of kDefaultPrintModes.
            if (mode == kCmmMode4 && model.GetPrivateWord242() == kPrintMode3) return;
            model.SetColorManagementMode(kCmmMode4);
            model.SetICMMethod(kIcmByDriver);
            model.ApplyDefaultPrintMode();
            return;
        case kCmmMode6:
            if (mode == kCmmMode6) return;
            model.SetColorManagementMode(kCmmMode6);
            model.ApplyDefaultPrintMode();
            model.SetICMMethod(kIcmByDriver);
            return;
        default:  // 5, 7 and above, and negative values, are never applied
            return;
    }
}

// Kind 13. An index outside the table leaves the word as it is.
void ApplyWord246(CSettingsModel& model, int index) {
    const bool secondTable = model.TestDatFlags24(cfg::DatFlags24::kSecondColorMode) == 1 &&
                             model.GetColorManagementMode() == kCmmSecondTable;
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    // The same index can mean different values: 2 gives 200 in the five-value table and 220 in the
    // three-value one, and 4 gives 240 in the first and changes nothing in the second.
    if (secondTable) {
        if (at < std::size(kWord246SecondTableValues)) {
            model.SetPrivateWord246(kWord246SecondTableValues[at]);
        }
    } else if (at < std::size(kWord246Values)) {
        model.SetPrivateWord246(kWord246Values[at]);
    }
}

// Kind 20: one of the three media-mode bits; any other value clears all three.
void ApplyMediaModeColumn(CSettingsModel& model, int value) {
    std::uint32_t bit = 0;
    switch (value) {
        case 0:
            bit = Flags324::kMediaMode0;
            break;
        case 1:
            bit = Flags324::kMediaMode1;
            break;
        case 2:
            bit = Flags324::kMediaMode2;
            break;
        default:
            break;
    }
    // The whole field is cleared before one bit is set, so a change from mode 0 to mode 2 cannot
    // leave both bits on.
    model.SetPrivateFlags324Bits(Flags324::kMediaModeField, 0);
    if (bit != 0) model.SetPrivateFlags324Bits(bit, 1);
}

// The value of PrivateWord238 that each bit of block flags 18 allows, in the order a new value
// is chosen.
struct Word238Choice {
    std::uint16_t bit;
    int value;
};
// The order is the preference: if the flags allow only 2 and 0, the search meets the row of 2
// first and chooses it.
constexpr Word238Choice kWord238Choices[] = {
    {ModeFlags18::kWord238Value3, 3},
    {ModeFlags18::kWord238Value1, 1},
    {ModeFlags18::kWord238Value2, 2},
    {ModeFlags18::kWord238Value0, 0},
};
constexpr int kWord238Max = 3;

// A value without a row gives 0. The test in ChoosePreferredWord238 then finds no allowed bit, so
// a negative current value is replaced when the block allows any choice.
std::uint16_t Word238Bit(int value) {
    for (const Word238Choice& choice : kWord238Choices) {
        if (choice.value == value) return choice.bit;
    }
    return 0;
}

// Colour-management mode 1 stays only while PrivateWord238 is a value block flags 22 allows it.
bool AllowsSystemCmm(std::uint16_t flags22, int word238) {
    // Each bit admits one value: flags with only the bits for 0 and 3 keep mode 1 while the word
    // is 0 or 3 and reject it for 1 or 2.
    return ((flags22 & ModeFlags22::kMode1Word238Value0) != 0 && word238 == 0) ||
           ((flags22 & ModeFlags22::kMode1Word238Value3) != 0 && word238 == 3) ||
           ((flags22 & ModeFlags22::kMode1Word238Value1) != 0 && word238 == 1) ||
           ((flags22 & ModeFlags22::kMode1Word238Value2) != 0 && word238 == 2);
}

// The print-mode word of each colour-management mode in the block, or a fixed value.
struct DefaultPrintModeSource {
    BlockField field;  // used when fixed is negative
    int fixed;
};
// Indexed by the colour-management mode, so the rows must stay in mode order. Modes 1 and 2 take
// kWord34 and kWord32, which is not the order of the offsets. In the two fixed rows the field is
// not read.
constexpr DefaultPrintModeSource kDefaultPrintModes[] = {
    {kWord30, -1},          // mode 0
    {kWord34, -1},          // 1
    {kWord32, -1},          // 2
    {kWord36, -1},          // 3
    {kWord8, kPrintMode3},  // 4
    {kWord8, 0},            // 5
    {kWord38, -1},          // 6
    {kWord40, -1},          // 7
};

}  // namespace

// ---- The entry.

void CSettingsModel::OnSettingChanged(int kind, int value) {
    // Only the low 16 bits count, read as signed: 65537 acts as 1 and 65535 as -1. This also holds
    // for the kinds that store into a dword, so larger values do not reach them.
    const int v = static_cast<std::int16_t>(value);
    switch (kind) {
        case kChangeColorMode:
        case kChangeRematchItem:
        case kChangeMediaType:
        case kChangeColorModeWithMedia:
            ApplyItemChange(kind, v);
            break;
        case kChangeItemWord: {
            // 2 and 3 are taken as they are; any other value, 0 and negatives included, becomes 1.
            // The search is then called directly, whatever selection mode PrivateWord216 holds.
            const int word = v == 2 ? 2 : (v == 3 ? 3 : 1);
            SelectItemForColorAndType(word, kChangeItemWord);
            ComputePageMetrics();
            break;
        }
        case kChangeColorManagement:
            ApplyColorManagementRule(*this, v);
            ComputePageMetrics();
            break;
        case kChangeWord238:
            SetPrivateWord238(v);
            break;
        case kChangeDword248:
            SetPrivateDword248(v);
            break;
        case kChangeDword252:
            SetPrivateDword252(v);
            break;
        case kChangeDword260:
            // Values outside 0 to 2 are dropped rather than clamped, so the earlier setting stays.
            if (v >= 0 && v <= kDword260Max) SetPrivateDword260(v);
            break;
        case kChangePrintMode:
            SetPrivateWord242(v);
            break;
        case kChangeWord246:
            ApplyWord246(*this, v);
            break;
        case kChangeOptionBit1:
        case kChangeOptionBit4:
        case kChangeOptionBit2:
        case kChangeMediaWord6: {
            // For these four kinds the value is a switch or a word 6 of 0 or 1. Anything else
            // leaves the options and the media alone, though the media index check after the
            // switch still runs.
            if (v != 0 && v != 1) break;
            const bool on = v == 1;
            // Taken before the search, which moves the current media. The type and word 4 of the
            // old entry are the criteria that the new one should still meet, and for the three
            // option bits the old entry is also the fallback.
            const int media = GetCurrentMediaIndex();
            const int type = GetCurrentMediaTypeIndex();
            const int word4 = FieldOf(*this, &CCfgDat::GetMediaWord4, media);
            if (kind == kChangeOptionBit1) {
                // The bit is written before the search because UpdateFlags324FromMedia with kind 2
                // later reads it back as the wish to keep.
                SetFlags324And328(*this, Flags324::kWantsMediaFlag40, on);
                const std::uint32_t required =
                    on ? MediaFlags20::kFlag324Bit1On : MediaFlags20::kFlag324Bit1Off;
                // The required flag is a hard filter: entries without it take no part. If none has
                // it, the fallback selects the media that was current before.
                FindBestMedia(kBit1Pair, required, type, word4,
                              FieldOf(*this, &CCfgDat::GetMediaWord6, media), media);
                // Read after the search, so it belongs to the newly selected media. For 0 and 3,
                // kind 2 keeps the bit just chosen, whereas kind 1 would turn it on for 0 and off
                // for 3. For 1 and 2, kind 1 lets the block impose on or off over the choice.
                const int word10 = CurrentBlockValue(*this, kWord10);
                UpdateFlags324FromMedia(word10 == 0 || word10 == 3 ? 2 : 1);
                UpdateFlags324Bit4FromMedia(1);
            } else if (kind == kChangeOptionBit4) {
                SetFlags324(*this, Flags324::kWantsMediaFlag1, on);
                const std::uint32_t required =
                    on ? MediaFlags20::kFlag324Bit4On : MediaFlags20::kFlag324Bit4Off;
                FindBestMedia(kBit4Pair, required, type, word4,
                              FieldOf(*this, &CCfgDat::GetMediaWord6, media), media);
                UpdateFlags324FromMedia(2);
            } else if (kind == kChangeOptionBit2) {
                SetFlags324And328(*this, Flags324::kWantsMediaFlag10, on);
                // This must come before the search below, which reads word 6 of the same entry as
                // a criterion and should find the new value. It changes the media entry itself,
                // not a field of the settings.
                if (!on && (MediaFlagWord20(*this, media) & MediaFlags20::kSetsWord6) != 0) {
                    const int one = 1;
                    SetMediaWord6(media, &one);
                }
                const std::uint32_t required =
                    on ? MediaFlags20::kFlag324Bit2On : MediaFlags20::kFlag324Bit2Off;
                FindBestMedia(kBit2Pair, required, type, word4,
                              FieldOf(*this, &CCfgDat::GetMediaWord6, media), media);
                UpdateFlags324FromMedia(2);
            } else {
                // The current entry's own On and Off flags become the required ones, so changing
                // word 6 does not quietly change an option. An entry with none of them gives
                // required 0, which switches the filter off. The fallback is entry 0, not the
                // current media.
                FindBestMedia(kAllPairs, MediaFlagWord20(*this, media) & kAllPairs, type, word4, v,
                              0);
                UpdateFlags324FromMedia(2);
                UpdateFlags324Bit4FromMedia(1);
                // Of the four kinds in this branch only this one recomputes the page metrics and
                // the scale limit.
                ComputePageMetrics();
                LimitScaleToDeviceRange();
            }
            break;
        }
        case kChangeSwapMargins:
            // Any non-zero value turns this on, unlike the option bits above, which accept only 0
            // and 1.
            SetFlags324(*this, Flags324::kSwapMargins, v != 0);
            break;
        case kChangeKind19Option:
            SetFlags324(*this, Flags324::kKind19Option, v != 0);
            break;
        case kChangeMediaMode:
            ApplyMediaModeColumn(*this, v);
            break;
        default:  // kinds 3, 6 and unknown kinds change nothing
            break;
    }
    // Reached for ignored kinds and rejected values too. Several rules call OnSettingChanged
    // again, for example to set the print mode, so the check can also run in the middle of a
    // larger change.
    CheckMediaIndex();
}

// Keeps the current media index below the number of entries. With 12 entries the last valid index
// is 11; an index of 12 returns the settings to selection by the media list and loads item 0. With
// an empty table nothing is done, as there is no entry to fall back to.
void CSettingsModel::CheckMediaIndex() {
    const int count = CountOf(*this, &CCfgDat::GetMediaCount);
    if (count > 0 && GetCurrentMediaIndex() >= count) {
        SetMediaSelectionMode(kSelectByMediaList);
        ApplyItemRecord(0);
    }
}

// ---- Item changes.

void CSettingsModel::ApplyItemChange(int kind, int value) {
    const bool colorChange = kind == kChangeColorMode || kind == kChangeColorModeWithMedia;
    const int oldColorMode = GetColorMode();
    if (colorChange) {
        // Saved before the new mode is written, since RestoreSavedColorMode needs it when no item
        // or media fits.
        SavedColorMode_ = oldColorMode;
        // Choosing the mode already in force ends here, so the ICM fields, the resolution and the
        // page metrics are not worked out again.
        if (value == oldColorMode) return;
        // The new mode is written at once, so the searches below that read GetColorMode already
        // see it. A search that fails has to undo it through RestoreSavedColorMode.
        SetColorMode(value);
    }
    // A re-match ignores the value passed in and works with the current colour mode. For the other
    // kinds the value is a colour mode or the index of a media type.
    const int procedureValue = kind == kChangeRematchItem ? GetColorMode() : value;

    // Procedure 0: by the media list, and group 1 when the settings are the driver's own.
    auto byMediaList = [this](int changeKind, int v) {
        if (changeKind == kChangeMediaType) {
            // Settings that still come from a driver item move to another item. Once they come
            // from the user or from source 5, the media table is searched instead, so that an item
            // record does not replace them.
            if (!IsSettingFromUserSetting() && !IsSettingSource5()) {
                SelectItemInGroup1(v, kChangeMediaType);
            } else {
                SelectBestMedia(kChangeMediaType, v);
            }
            if (IsSettingFromUserSetting()) SetSettingSource5();
            return;
        }
        const bool colourChange =
            changeKind == kChangeColorMode || changeKind == kChangeColorModeWithMedia;
        if (colourChange) {
            // The entry linked for the new colour mode is looked up by the current media type's id
            // and the linked id. It is this entry, not the current one, that must support the new
            // mode.
            const int linked = FindMediaIndex(GetPrivateDword232(),
                                              LinkedMediaId(*this, GetCurrentMediaIndex(), v));
            if (!MediaSupports(*this, linked, v)) {
                const bool otherMedia =
                    changeKind == kChangeColorModeWithMedia && SelectMediaForColorMode(v) == 1;
                if (!otherMedia) {
                    // The return leaves only the lambda. The steps after the switch still run, now
                    // with the restored colour mode.
                    RestoreSavedColorMode();
                    return;
                }
            }
        }
        SetColorMode(v);
        // Colour mode 0 forces colour-management mode 0 and colour mode 2 forces mode 7; colour
        // mode 1 leaves the management mode as it is.
        if (v == kColorModeMono) {
            SetColorManagementMode(kCmmDriver);
        } else if (v == kColorModeSecond) {
            SetColorManagementMode(kCmmSecondTable);
        }
        // A re-match by the media list searches nothing: it clears flag word 264, marks the
        // settings as source 5 and keeps the media.
        if (changeKind == kChangeRematchItem) {
            ClearPrivateFlags264();
            SetSettingSource5();
            return;
        }
        if (changeKind == kChangeColorModeWithMedia || IsSettingSource5() ||
            IsSettingFromUserSetting()) {
            // Read from the current media: for kind 21 it may be the one just selected.
            SetPrivateWord230(LinkedMediaId(*this, GetCurrentMediaIndex(), v));
            // Starts as zeros because GetMediaProperties leaves it untouched when it returns 0.
            // The result goes along as a flag, so that an empty record is not taken as a ban on
            // the colour-management mode.
            settings::MediaProperties properties{};
            const bool filled = GetMediaProperties(&properties) == 1;
            ApplyMediaPropertyRules(properties, filled);
            // Runs after the property rules, since they can change the colour-management mode that
            // the print mode is looked up by.
            ApplyDefaultPrintMode();
            SetSettingSource5();
            return;
        }
        // Only kind 1 gets this far, with settings still taken from an item: re-matches and kind
        // 21 have returned above.
        SelectItemInGroup1(v, kChangeColorMode);
    };

    switch (GetPrivateWord216()) {
        case kSelectByMediaList:
            byMediaList(kind, procedureValue);
            break;
        case kSelectByGroup1Word:
            if (kind == kChangeRematchItem) SetColorMode(procedureValue);
            SelectItemForColorAndType(procedureValue, kind);
            break;
        case kSelectByGroup2:
            // Kind 21, and kind 1 with colour mode 1, match none of these branches. The colour
            // mode was already written above, and only the shared steps after the switch follow.
            if (kind == kChangeColorMode && procedureValue != kColorModeColor) {
                SetColorMode(procedureValue);
                SetMediaSelectionMode(kSelectByGroup1Word);  // which re-matches under it
            } else if (kind == kChangeRematchItem) {
                SelectItemInGroup2(0, kChangeRematchItem);
            } else if (kind == kChangeMediaType) {
                SelectItemInGroup2(procedureValue, kChangeMediaType);
            }
            break;
        default:
            break;
    }

    // Shared by the three selection modes and also run after a failed search. The order matters
    // where a step reads what the search left: the media type id, for one, comes from the media
    // type now current.
    ApplyIcmAndMediaType();
    ApplyResolution();
    ComputePageMetrics();
    // Entering or leaving colour mode 2 reloads the item defaults. Going from 2 to 1, for example,
    // takes the values of the item for the current media type and colour mode 1. The defaults are
    // looked up with the mode now in force, which may be the restored one.
    if (colorChange && (value == kColorModeSecond || oldColorMode == kColorModeSecond)) {
        ApplyMediaDefaults();
    }
}

// Looks for an item that fits the colour mode, the media type and the item word, and gives up
// criteria in a fixed order when there is none. The value replaces the criterion that the kind
// names; the others come from the current settings.
void CSettingsModel::SelectItemForColorAndType(int value, int kind) {
    const int count = CountOf(*this, &CCfgDat::GetItemGroup1Count);
    int colorMode = GetColorMode();
    int word = GetPrivateWord226();
    int type = 0;
    switch (kind) {
        case kChangeMediaType:
            type = value;
            break;
        case kChangeColorMode:
        case kChangeColorModeWithMedia:
            colorMode = value;
            type = GetCurrentMediaTypeIndex();
            break;
        case kChangeItemWord:
            word = value;
            type = GetCurrentMediaTypeIndex();
            break;
        default:
            type = GetCurrentMediaTypeIndex();
            break;
    }
    // A re-match and a media-type change do not compare the item word, so for them the first pass
    // never finds anything.
    const bool wordPass = kind != kChangeRematchItem && kind != kChangeMediaType;

    // The first item of each pass, found in one walk.
    int withAll = -1;
    int withColorAndType = -1;
    int withColor = -1;
    int withType = -1;
    for (int index = 0; index < count; ++index) {
        if (!IsEligibleItem(*this, index)) continue;
        const bool colorFits = FieldOf(*this, &CCfgDat::GetItemColorMode, index) == colorMode;
        const bool wordFits = wordPass && FieldOf(*this, &CCfgDat::GetItemWord2, index) == word;
        if (colorFits && withColor < 0) withColor = index;
        // The type look-up is worth its cost only if the item can still fill an empty slot. Once
        // withType and withColorAndType are set, only an item with both the colour mode and the
        // word is looked up, and only while withAll is empty.
        const bool decides =
            withType < 0 || (colorFits && (withColorAndType < 0 || (wordFits && withAll < 0)));
        if (decides && GetMediaTypeIndexOfItem(index) == type) {
            if (withType < 0) withType = index;
            if (colorFits && withColorAndType < 0) withColorAndType = index;
            if (wordFits && colorFits && withAll < 0) withAll = index;
        }
        // Stops when no slot can change any more. Without the word pass withAll stays -1, so it
        // must not hold the walk up.
        if ((withAll >= 0 || !wordPass) && withColorAndType >= 0 && withType >= 0 &&
            withColor >= 0) {
            break;
        }
    }

    // The better pass wins over the earlier item. If item 3 fits colour mode and type and item 7
    // also fits the word, item 7 is applied.
    if (withAll >= 0) {
        ApplyItemRecord(withAll);
        return;
    }
    if (withColorAndType >= 0) {
        ApplyItemRecord(withColorAndType);
        return;
    }
    // Kind 21 may give up the media type for the sake of the colour mode. Kind 1 may not, so below
    // it returns to the old colour mode instead.
    if (kind == kChangeColorModeWithMedia) {
        if (withColor >= 0) {
            ApplyItemRecord(withColor);
        } else {
            RestoreSavedColorMode();
        }
        return;
    }
    if (kind == kChangeColorMode) {
        RestoreSavedColorMode();
        return;
    }
    // For the remaining kinds the media type counts for more than the colour mode. The loaded item
    // can bring another colour mode, and dmColor must then follow it.
    if (withType >= 0) {
        const int before = GetColorMode();
        ApplyItemRecord(withType);
        if (GetColorMode() != before) SyncColorWithColorMode(*this);
    }
}

void CSettingsModel::SelectItemInGroup1(int value, int kind) {
    // Group 1 lies directly behind group 0 in the item table: with 5 items in group 0 and 10 in
    // group 1 the walk covers indexes 5 to 14.
    const int first = CountOf(*this, &CCfgDat::GetItemGroup0Count);
    const int end = first + CountOf(*this, &CCfgDat::GetItemGroup1Count);
    int type = GetCurrentMediaTypeIndex();
    int colorMode = GetColorMode();
    int id = GetPrivateWord224();
    if (kind == kChangeMediaType) {
        type = value;
    } else if (kind == kChangeColorMode) {
        colorMode = value;
    } else if (kind == kChangeItemId) {
        id = Id16(value);
    }

    // Both are read before the item is loaded and applied again afterwards, so that a new item
    // does not undo the user's choice of them.
    const int cmm = GetColorManagementMode();
    const bool swapMargins = TestPrivateFlags324Bits(Flags324::kSwapMargins) == 1;
    int found = -1;
    for (int index = first; index < end && found < 0; ++index) {
        if (FieldOf(*this, &CCfgDat::GetItemId, index) != id) continue;
        if (FieldOf(*this, &CCfgDat::GetItemColorMode, index) != colorMode) continue;
        if (GetMediaTypeIndexOfItem(index) == type) found = index;
    }
    // The fallback loads its own item and returns, so the colour-management mode and the margin
    // bit read above are not applied again on this path.
    if (found < 0) {
        SelectFallbackItem(colorMode, type);
        return;
    }

    ApplyItemRecord(found);
    // Loading the item replaced the colour-management mode; the one chosen before is applied
    // again. The second colour table belongs to colour mode 2: a change to another colour mode
    // gives it up instead of turning the colour mode back to 2.
    if (cmm == kCmmSystem || cmm == kCmmMode2) {
        OnSettingChanged(kChangeColorManagement, cmm);
    } else if (cmm == kCmmSecondTable &&
               !(kind == kChangeColorMode && colorMode != kColorModeSecond)) {
        SetColorSetting(kColorModeSecond);
    } else {
        OnSettingChanged(kChangeColorManagement, kCmmDriver);
    }
    OnSettingChanged(kChangeSwapMargins, swapMargins ? 1 : 0);
}

void CSettingsModel::SelectItemInGroup2(int value, int kind) {
    // Group 2 follows groups 0 and 1: with 5, 10 and 4 items it covers indexes 15 to 18.
    const int first =
        CountOf(*this, &CCfgDat::GetItemGroup0Count) + CountOf(*this, &CCfgDat::GetItemGroup1Count);
    const int end = first + CountOf(*this, &CCfgDat::GetItemGroup2Count);
    int type = GetCurrentMediaTypeIndex();
    int id = GetPrivateWord224();
    // With any id accepted, the first item of the media type is also the best match and ends the
    // walk.
    const bool anyId = kind == kChangeRematchItem;
    if (kind == kChangeMediaType) {
        type = value;
    } else if (kind == kChangeItemId) {
        id = Id16(value);
    }

    int withId = -1;
    int withType = -1;
    for (int index = first; index < end && withId < 0; ++index) {
        const bool idFits = anyId || FieldOf(*this, &CCfgDat::GetItemId, index) == id;
        // Once an item of the right type is known, one with another id cannot improve the result,
        // so its type is not looked up.
        if (!idFits && withType >= 0) continue;
        if (GetMediaTypeIndexOfItem(index) != type) continue;
        if (withType < 0) withType = index;
        if (idFits) withId = index;
    }
    if (withId >= 0) {
        ApplyItemRecord(withId);
    } else if (withType >= 0) {
        ApplyItemRecord(withType);
    } else {
        // The colour mode is not compared in this group, and the fallback asks for colour mode 1
        // whatever the current mode is.
        SelectFallbackItem(kColorModeColor, type);
    }
}

// The last resort when a group has no match: an eligible item of the media type, in the wanted
// colour mode if possible, else the first in another mode. If the type has no such item, no record
// is loaded.
void CSettingsModel::SelectFallbackItem(int colorMode, int mediaTypeIndex) {
    const int count = CountOf(*this, &CCfgDat::GetItemGroup1Count);
    int withColor = -1;
    int withType = -1;
    for (int index = 0; index < count && withColor < 0; ++index) {
        if (!IsEligibleItem(*this, index)) continue;
        const bool colorFits = FieldOf(*this, &CCfgDat::GetItemColorMode, index) == colorMode;
        if (!colorFits && withType >= 0) continue;
        if (GetMediaTypeIndexOfItem(index) != mediaTypeIndex) continue;
        if (withType < 0) withType = index;
        if (colorFits) withColor = index;
    }
    if (withColor >= 0) {
        ApplyItemRecord(withColor);
    } else if (withType >= 0) {
        const int before = GetColorMode();
        ApplyItemRecord(withType);
        if (GetColorMode() != before) SyncColorWithColorMode(*this);
    }
    // Set even when no item was found. A later media-type change under the media list then
    // searches the media entries instead of the items.
    SetSettingSource5();
}

// Undoes the early SetColorMode of ApplyItemChange together with dmColor, so the two agree again.
// A saved value outside 0 to 2 changes nothing.
void CSettingsModel::RestoreSavedColorMode() {
    switch (SavedColorMode_) {
        case kColorModeMono:
            SetColor(kDmMonochrome);
            SetColorMode(kColorModeMono);
            break;
        case kColorModeColor:
            SetColor(kDmColor);
            SetColorMode(kColorModeColor);
            break;
        case kColorModeSecond:
            SetColor(kDmColor);
            SetColorMode(kColorModeSecond);
            break;
        default:
            break;
    }
}

// Selects the first entry in table order that the source takes and that supports the colour mode,
// and returns 1. When it returns 0 the current media has not been touched, so the caller can still
// restore the colour mode.
int CSettingsModel::SelectMediaForColorMode(int colorMode) {
    const int count = CountOf(*this, &CCfgDat::GetMediaCount);
    const std::uint32_t source = GetSourceMask();
    for (int index = 0; index < count; ++index) {
        // Hidden entries take part only while MediaVariantApplied_ is 1.
        if (MediaVariantApplied_ != 1 && TestMediaFlags24(index, cfg::MediaFlags24::kHidden) == 1) {
            continue;
        }
        if (TestMediaFlags16(index, source) != 1 || !MediaSupports(*this, index, colorMode)) {
            continue;
        }
        SelectMediaAt(index);
        ApplyMediaDependentUpdates();
        return 1;
    }
    return 0;
}

// ---- The media search.

int CSettingsModel::FindBestMedia(std::uint32_t mask, std::uint32_t required, int mediaTypeIndex,
                                  int word4, int word6, int fallbackMediaIndex) {
    // Each entry climbs the levels until a test fails, and the highest level reached decides. An
    // entry that fits colour and type but not word 4 stops at 3 and loses to one that reaches 5.
    // The search changes the current media even when nothing fits.
    const int count = CountOf(*this, &CCfgDat::GetMediaCount);
    // IsMediaAvailableForSource of dmDefaultSource, with the source looked up once.
    const std::uint32_t sourceBit = GetSourceMaskBitForId(GetDefaultSource());
    const int colorMode = GetColorMode();
    const int currentId = GetPrivateWord230();
    int best = 0;
    int candidate = -1;
    int taken = -1;
    for (int index = 0; index < count && taken < 0; ++index) {
        if (MediaVariantApplied_ != 1 && TestMediaFlags24(index, cfg::MediaFlags24::kHidden) == 1) {
            continue;
        }
        if (TestMediaFlags16(index, sourceBit) != 1) continue;
        const std::uint32_t flags = MediaFlagWord20(*this, index);
        const bool colorFits = MediaSupports(*this, index, colorMode);
        // The value -2 means not looked up yet; kAnyValue is -1, so the two cannot be confused.
        int typeIndex = -2;  // looked up once, when first needed
        auto typeFits = [&] {
            if (typeIndex == -2) typeIndex = GetMediaTypeIndexOfMedia(index);
            return typeIndex == mediaTypeIndex;
        };
        auto reach = [&](int level) {
            // A strict comparison, so the first of several entries at the same level stays the
            // candidate.
            if (level > best) {
                best = level;
                candidate = index;
            }
        };
        // With required flags an entry must share at least one of them and fit the colour mode and
        // the type, or it does not even reach level 1. One shared flag is enough here; whether all
        // are present is tested further down.
        if (required != 0 && ((required & flags & mask) == 0 || !colorFits || !typeFits())) {
            continue;
        }
        reach(kLevelTakesPart);
        if (!colorFits) continue;
        reach(kLevelColor);
        if (mediaTypeIndex != kAnyValue && !typeFits()) continue;
        reach(kLevelType);
        if (word4 != kAnyValue && FieldOf(*this, &CCfgDat::GetMediaWord4, index) != word4) continue;
        reach(kLevelWord4);
        if (word6 != kAnyValue && FieldOf(*this, &CCfgDat::GetMediaWord6, index) != word6) continue;
        reach(kLevelWord6);
        // Here no required flag may be missing. If Bit1On and Bit2Off are required and the entry
        // has only Bit1On, it passes the filter above, gets as far as level 5 and stops here.
        if (required != 0 && (required & (required ^ flags) & kAllPairs) != 0) continue;
        reach(kLevelRequired);
        // An extra level, not a condition: an entry that misses it still goes on to the test
        // below.
        if ((flags & MediaFlags20::kFlag324Bit1On) != 0 &&
            (MediaFlagWord20(*this, LinkedMediaIndex(*this, index, colorMode)) &
             MediaFlags20::kFlag324Bit1On) != 0) {
            reach(kLevelLinkedFlag40);
        }
        // The walk ends early in two cases: word 4 is not compared, so the first entry to get here
        // is good enough, or the entry is the current one. The current media is thus kept when it
        // passes the tests, even if an earlier entry reached level 7.
        if (word4 == kAnyValue || FieldOf(*this, &CCfgDat::GetMediaId, index) == currentId) {
            taken = index;
        }
    }
    // The level returned is the highest that any visited entry reached, not necessarily that of
    // the selected one: if an earlier entry reached 7 and the current media is taken at 6, the
    // result is 7. A result of 0 means the fallback was selected.
    SelectMediaAt(taken >= 0 ? taken : (candidate >= 0 ? candidate : fallbackMediaIndex));
    return best;
}

// Word 6 is left open and no flags are required, so the options follow the media found instead of
// restricting the search. A kind other than 5 and 6 returns before anything changes.
void CSettingsModel::SelectBestMedia(int kind, int value) {
    int type = 0;
    int word4 = 0;
    if (kind == kChangeMediaWord4) {
        word4 = value;
        type = GetCurrentMediaTypeIndex();
    } else if (kind == kChangeMediaType) {
        type = value;
        word4 = GetCurrentMediaWord4();
    } else {
        return;
    }
    // No entry has this type in the current colour mode, so the colour mode gives way to the type
    // and the search is repeated. The second result is used as it comes, with entry 0 as its
    // fallback.
    if (FindBestMedia(kAllPairs, 0, type, word4, kAnyValue, 0) < kLevelType) {
        SetColorModeFromMediaType(type);
        FindBestMedia(kAllPairs, 0, type, word4, kAnyValue, 0);
    }
    // These steps read the current media and so must follow the final search. The media's flag
    // word sets the bits first; UpdateFlags324FromMedia then takes them as its starting point,
    // lets the block words clear them and copies them to word 328.
    UpdateFlags324FromMediaFlags();
    UpdateFlags324FromMedia(2);
    UpdateFlags324Bit4FromMedia(1);
    ApplyMediaPreferredValue();
    ApplyMediaRecordFlag8();
    if (kind == kChangeMediaType) {
        // An empty record would allow no colour-management mode: the check needs the
        // properties of a media entry that prints the colour mode.
        settings::MediaProperties properties{};
        if (GetMediaProperties(&properties) == 1) CheckMediaColorManagement(properties);
    }
}

// The first entry of the type that is not hidden decides alone: it is asked for colour mode 1,
// then 0, then 2. If it supports none of them, or there is no such entry, the colour mode stays.
// Hidden entries are skipped here whatever MediaVariantApplied_ says.
void CSettingsModel::SetColorModeFromMediaType(int mediaTypeIndex) {
    const int count = CountOf(*this, &CCfgDat::GetMediaCount);
    for (int index = 0; index < count; ++index) {
        if (TestMediaFlags24(index, cfg::MediaFlags24::kHidden) == 1) continue;
        if (GetMediaTypeIndexOfMedia(index) != mediaTypeIndex) continue;
        if (MediaSupports(*this, index, kColorModeColor)) {
            SetColor(kDmColor);
            SetColorMode(kColorModeColor);
        } else if (MediaSupports(*this, index, kColorModeMono)) {
            SetColor(kDmMonochrome);
            SetColorMode(kColorModeMono);
        } else if (MediaSupports(*this, index, kColorModeSecond)) {
            SetColor(kDmColor);
            SetColorMode(kColorModeSecond);
        }
        return;
    }
}

// ---- Media properties and the media-dependent flag rules.

int CSettingsModel::GetMediaProperties(settings::MediaProperties* out) {
    if (out == nullptr) return 0;
    const int colorMode = GetColorMode();
    const int media = GetCurrentMediaIndex();
    // Returning 0 leaves the caller's record unwritten, so callers zero it beforehand and test the
    // result where an empty record would mislead.
    if (!MediaSupports(*this, media, colorMode)) return 0;
    // Support is tested on the current media, but the values come from the entry linked to it for
    // the colour mode.
    const int linked = LinkedMediaIndex(*this, media, colorMode);
    auto field = [&](BlockField which) {
        return static_cast<std::uint16_t>(BlockValue(*this, linked, colorMode, which));
    };
    out->Word10 = field(kWord10);
    out->Word12 = field(kWord12);
    out->Word8 = field(kWord8);
    out->Flags18 = field(kFlags18);
    out->Flags22 = field(kFlags22);
    out->Word14 = field(kWord14);
    out->Flags46 = field(kFlags46);
    out->Word26 = field(kWord26);
    out->Word48 = field(kWord48);
    out->Word50 = field(kWord50);
    out->Word16 = field(kWord16);
    return 1;
}

void CSettingsModel::UpdateFlags324FromMediaFlags() {
    const int colorMode = GetColorMode();
    // The flags come from the linked entry, whereas ApplyMediaPropertyRules reads the current
    // media's own word. An entry with neither flag of a pair leaves that bit alone, and Off is
    // tested after On, so Off wins if both are present.
    const std::uint32_t flags =
        MediaFlagWord20(*this, LinkedMediaIndex(*this, GetCurrentMediaIndex(), colorMode));
    if ((flags & MediaFlags20::kFlag324Bit2On) != 0) {
        SetFlags324(*this, Flags324::kWantsMediaFlag10, true);
    }
    if ((flags & MediaFlags20::kFlag324Bit2Off) != 0) {
        SetFlags324(*this, Flags324::kWantsMediaFlag10, false);
    }
    if ((flags & MediaFlags20::kFlag324Bit1On) != 0) {
        SetFlags324(*this, Flags324::kWantsMediaFlag40, true);
    }
    if ((flags & MediaFlags20::kFlag324Bit1Off) != 0) {
        SetFlags324(*this, Flags324::kWantsMediaFlag40, false);
    }
}

// Brings bits 40 and 10 in words 324 and 328 in line with words 10 and 12 of the block. The kind
// says what happens where the block does not decide: 2 starts from the present bits, 1 takes the
// block's default, and any other kind leaves them.
void CSettingsModel::UpdateFlags324FromMedia(int kind) {
    const int a = CurrentBlockValue(*this, kWord10);
    const int b = CurrentBlockValue(*this, kWord12);
    // u1, u2: 1 sets, 2 clears the bit; 0 leaves it to the block words.
    int u1 = 0;
    int u2 = 0;
    if (kind == 2) {
        // Kind 2 gives 1 or 2 and never 0, so both bits are written even if unchanged. That is how
        // word 328 receives the state of 324.
        u1 = TestPrivateFlags324Bits(Flags324::kWantsMediaFlag40) == 1 ? 1 : 2;
        u2 = TestPrivateFlags324Bits(Flags324::kWantsMediaFlag10) == 1 ? 1 : 2;
    } else if (kind == 1) {
        // For kind 1, a = 3 and b = 0 give u1 = 2 and u2 = 1: bit 40 is cleared and bit 10 is set,
        // in both words.
        u1 = a == 0 ? 1 : (a == 3 ? 2 : 0);
        u2 = b == 0 ? 1 : (b == 2 ? 2 : 0);
    }
    // Setting comes before clearing, so clearing wins when both apply: with a = 2 and u1 = 1 the
    // bit is set and then cleared again.
    if (a == 1 || u1 == 1) SetFlags324And328(*this, Flags324::kWantsMediaFlag40, true);
    if (a == 2 || u1 == 2) SetFlags324And328(*this, Flags324::kWantsMediaFlag40, false);
    if (b == 1 || b == 4 || u2 == 1) SetFlags324And328(*this, Flags324::kWantsMediaFlag10, true);
    if (b == 3 || b == 5 || u2 == 2) SetFlags324And328(*this, Flags324::kWantsMediaFlag10, false);
}

// A block word of 1 or 2 forces the bit on or off for any kind. The values 0 and 3 do so only for
// kind 0; with kind 1 they leave the bit as it is.
void CSettingsModel::UpdateFlags324Bit4FromMedia(int kind) {
    const int c = CurrentBlockValue(*this, kWord8);
    if ((c == 0 && kind == 0) || c == 1) SetFlags324(*this, Flags324::kWantsMediaFlag1, true);
    if ((c == 3 && kind == 0) || c == 2) SetFlags324(*this, Flags324::kWantsMediaFlag1, false);
}

void CSettingsModel::ApplyRecordFlag8(const settings::MediaProperties& properties) {
    if (properties.Word14 == 1) SetFlags324(*this, Flags324::kSwapMargins, true);
    if (properties.Word14 == 2) SetFlags324(*this, Flags324::kSwapMargins, false);
}

// A current media that does not support the colour mode gives an empty record, which changes
// nothing here.
void CSettingsModel::ApplyMediaRecordFlag8() {
    settings::MediaProperties properties{};
    GetMediaProperties(&properties);
    ApplyRecordFlag8(properties);
}

// The result of GetMediaProperties need not be tested: an empty record has no bit set in Flags18,
// so no value is chosen and PrivateWord238 stays.
void CSettingsModel::ApplyMediaPreferredValue() {
    settings::MediaProperties properties{};
    GetMediaProperties(&properties);
    ChoosePreferredWord238(properties);
}

// Keeps the current value if the block allows it and otherwise takes the first allowed one of
// kWord238Choices. With the value 0 and flags that allow 1 and 2, the result is 1. Values above 3
// lie outside the table and are not touched.
void CSettingsModel::ChoosePreferredWord238(const settings::MediaProperties& properties) {
    const int current = GetPrivateWord238();
    if (current > kWord238Max) return;
    if ((properties.Flags18 & Word238Bit(current)) != 0) return;
    for (const Word238Choice& choice : kWord238Choices) {
        if ((properties.Flags18 & choice.bit) != 0) {
            SetPrivateWord238(choice.value);
            return;
        }
    }
}

void CSettingsModel::ApplyMediaPropertyRules(const settings::MediaProperties& properties,
                                             bool filled) {
    ChoosePreferredWord238(properties);

    // These are the current media's own flags, not those of the linked entry. They are applied
    // after the block words and override them: Word12 = 1 sets bit 10, and an own Bit2Off then
    // clears it.
    const std::uint32_t own = MediaFlagWord20(*this, GetCurrentMediaIndex());
    const int word10 = properties.Word10;
    const int word12 = properties.Word12;
    if (word10 == 1) SetFlags324(*this, Flags324::kWantsMediaFlag40, true);
    if (word10 == 2) SetFlags324(*this, Flags324::kWantsMediaFlag40, false);
    if (word12 == 1 || word12 == 4) SetFlags324(*this, Flags324::kWantsMediaFlag10, true);
    if (word12 == 3 || word12 == 5) SetFlags324(*this, Flags324::kWantsMediaFlag10, false);
    if ((own & MediaFlags20::kFlag324Bit2On) != 0) {
        SetFlags324(*this, Flags324::kWantsMediaFlag10, true);
    }
    if ((own & MediaFlags20::kFlag324Bit2Off) != 0) {
        SetFlags324(*this, Flags324::kWantsMediaFlag10, false);
    }

    if (properties.Word8 == 1) SetFlags324(*this, Flags324::kWantsMediaFlag1, true);
    if (properties.Word8 == 2) SetFlags324(*this, Flags324::kWantsMediaFlag1, false);
    if ((own & MediaFlags20::kFlag324Bit4On) != 0) {
        SetFlags324(*this, Flags324::kWantsMediaFlag1, true);
    }
    if ((own & MediaFlags20::kFlag324Bit4Off) != 0) {
        SetFlags324(*this, Flags324::kWantsMediaFlag1, false);
    }

    if (filled) CheckMediaColorManagement(properties);
    // Comes last because the rules above write word 324 only. Word 328 is replaced as a whole, so
    // it keeps nothing but the bits taken from 324.
    SetPrivateFlags328(static_cast<int>(static_cast<std::uint32_t>(GetPrivateFlags324()) &
                                        Flags328::kCopiedFrom324));
}

// Gives up a colour-management mode that the media's block does not allow. The mode is read again
// before each test, because an earlier correction may have changed it.
void CSettingsModel::CheckMediaColorManagement(const settings::MediaProperties& properties) {
    const std::uint16_t g = properties.Flags22;
    // Writes the fields directly and in this order, since the default print mode depends on the
    // mode just set.
    auto toDriverMode = [this] {
        SetColorManagementMode(kCmmDriver);
        SetICMMethod(kIcmByDriver);
        ApplyDefaultPrintMode();
    };
    if (GetColorManagementMode() == kCmmSystem && !AllowsSystemCmm(g, GetPrivateWord238())) {
        toDriverMode();
    }
    if (GetColorManagementMode() == kCmmMode2 && (g & ModeFlags22::kColorManagementMode2) == 0) {
        toDriverMode();
    }
    if (GetColorManagementMode() == kCmmMode6 && (g & ModeFlags22::kColorManagementMode6) == 0) {
        // Mode 6 does not drop to mode 0 like the others: the block's word 24 names the
        // replacement, which then goes through the rule of kind 7.
        ApplyMediaColorManagementMode();
    }
    if (GetColorManagementMode() == kCmmSecondTable &&
        (g & ModeFlags22::kColorManagementMode7) == 0) {
        toDriverMode();
        // The item values loaded for the second colour table no longer suit mode 0, so the
        // defaults are read again after the mode has changed.
        ApplyMediaDefaults();
    }
}

// An unknown colour mode gives 0, the driver's mode. Without that test CurrentBlockValue would
// answer from the colour block.
void CSettingsModel::ApplyMediaColorManagementMode() {
    const int colorMode = GetColorMode();
    const bool known = colorMode == kColorModeMono || colorMode == kColorModeColor ||
                       colorMode == kColorModeSecond;
    ApplyColorManagementRule(*this, known ? CurrentBlockValue(*this, kWord24) : 0);
}

// ---- Print mode, media defaults and the ICM fields.

int CSettingsModel::GetDefaultPrintMode() {
    const int cmm = GetColorManagementMode();
    // A mode outside the table, negative ones included, gives print mode 0. Within it a fixed
    // value wins over the block: mode 4 gives 3 without reading the media, and mode 3 reads
    // kWord36.
    if (cmm < 0 || static_cast<std::size_t>(cmm) >= std::size(kDefaultPrintModes)) return 0;
    const DefaultPrintModeSource& source = kDefaultPrintModes[cmm];
    return source.fixed >= 0 ? source.fixed : CurrentBlockValue(*this, source.field);
}

// Goes through OnSettingChanged, so the media index is checked as well and may be corrected.
void CSettingsModel::ApplyDefaultPrintMode() {
    OnSettingChanged(kChangePrintMode, GetDefaultPrintMode());
}

int CSettingsModel::IsPrintMode4Or5Or7() const {
    const int mode = GetPrivateWord242();
    return mode == 4 || mode == 5 || mode == 7 ? 1 : 0;
}

// Copies the defaults of the first item with the current media type and colour mode into the
// settings, without making it the current item. If there is none, or its record cannot be copied,
// the settings stay as they are.
void CSettingsModel::ApplyMediaDefaults() {
    const int count = CountOf(*this, &CCfgDat::GetItemGroup1Count);
    const int mediaTypeId = GetPrivateDword232();
    const int colorMode = GetColorMode();
    for (int index = 0; index < count; ++index) {
        // Compares the id stored in the item with the current id, so the media-type table need not
        // be searched.
        if (FieldOf(*this, &CCfgDat::GetItemMediaTypeId, index) != mediaTypeId) continue;
        if (FieldOf(*this, &CCfgDat::GetItemColorMode, index) != colorMode) continue;
        cfg::CfgItemRecord item;
        if (CopyCfgItemRecord(index, &item, sizeof item) == 0) return;
        // The print mode is taken from the media's block or the fixed table, not from the item
        // record; the words below do come from the record.
        ApplyDefaultPrintMode();
        SetPrivateWord246(cfg::LoadField(item, &cfg::CfgItemRecord::Word22));
        SetPrivateWord268(cfg::LoadField(item, &cfg::CfgItemRecord::Word44));
        SetPrivateWord270(cfg::LoadField(item, &cfg::CfgItemRecord::Word46));
        SetPrivateWord272(cfg::LoadField(item, &cfg::CfgItemRecord::Word48));
        SetPrivateWord274(cfg::LoadField(item, &cfg::CfgItemRecord::Word50));
        SetPrivateWord276(cfg::LoadField(item, &cfg::CfgItemRecord::Word52));
        SetPrivateWord278(cfg::LoadField(item, &cfg::CfgItemRecord::Word54));
        SetPrivateWord280(cfg::LoadField(item, &cfg::CfgItemRecord::Word56));
        SetPrivateWord282(cfg::LoadField(item, &cfg::CfgItemRecord::Word58));
        SetPrivateWord284(cfg::LoadField(item, &cfg::CfgItemRecord::Word60));
        SetPrivateWord286(cfg::LoadField(item, &cfg::CfgItemRecord::Word62));
        SetPrivateWord288(cfg::LoadField(item, &cfg::CfgItemRecord::Word64));
        SetPrivateWord290(cfg::LoadField(item, &cfg::CfgItemRecord::Word66));
        SetPrivateWord292(cfg::LoadField(item, &cfg::CfgItemRecord::Word68));
        return;
    }
}

void CSettingsModel::ApplyIcmAndMediaType() {
    if (GetColorManagementMode() == kCmmSystem) {
        SetICMMethod(kIcmBySystem);
        SetICMIntent(kIcmIntentContrast);
    } else if ((static_cast<std::uint32_t>(GetFields()) & kFieldIcmMethod) != 0) {
        SetICMMethod(kIcmByDriver);
    }
    SetMediaType(CurrentMediaTypeId(*this));
}

void CSettingsModel::ClearPrivateFlags264() { SetPrivateFlags264(0); }

// Any colour mode other than 0 counts as colour here, whereas SyncColorWithColorMode leaves
// dmColor alone for modes it does not know.
void CSettingsModel::ApplyColorFromColorMode() {
    SetColor(GetColorMode() == kColorModeMono ? kDmMonochrome : kDmColor);
    CheckMediaIndex();
}
