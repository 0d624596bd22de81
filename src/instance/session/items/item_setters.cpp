// Setting an item: the value is checked against the item's current list, then the model's
// operations that belong to the change run in the driver's order. The multi-step setters of the
// paper source and the paper size have files of their own.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "instance/session/items/item_tables.h"
#include "instance/session/session.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"

namespace {

namespace status = sessionstatus;
using namespace sessionitems;

// The item ids of the qualities 4 and 5.
constexpr int kQuality4ItemId = 6;
constexpr int kQuality5ItemId = 15;

// ApplyColorAdjust without a colour-management mode or print mode to set.
constexpr int kNoIcmMode = -1;
// Both markers are -1 and not 0 because 0 is a colour-management mode that the setters below
// really use.
constexpr int kNoPrintMode = -1;

// ApplyColorSetting types.
constexpr int kColorSettingMonochrome = 0;
// These numbers are the model's own. SetPicItem maps the item's colour codes to them case by case,
// so the two numberings need not match.
constexpr int kColorSettingColor = 1;
constexpr int kColorSettingSecond = 2;

// ChangePosterFlags arguments of the poster options 1 to 3.
namespace poster = devmode::PosterFlags;
// Option 1 leaves kOptionsOn out and keeps only the margin marks; options 2 and 3 switch it on and
// add one flag each.
constexpr std::uint32_t kPosterPlain = poster::kMarkMargins;
constexpr std::uint32_t kPosterOverlap =
    poster::kOptionsOn | poster::kMarkMargins | poster::kOverlap;
constexpr std::uint32_t kPosterMarks = poster::kOptionsOn | poster::kMarkMargins | poster::kMarks;

// Item 16's codes as ChangeMultiPage values.
int MultiPageOfLayout(int layout) {
    // The sign separates two groups of layouts: 2 to 4 become -1 to -3, while 5 and 6 become 2 and
    // 3. No layout maps to 0, so 0 is free to tell the caller that the code is unknown.
    switch (layout) {
        case PIC_LAYOUT_NORMAL:
            return 1;
        case 2:
            return -1;
        case 3:
            return -2;
        case 4:
            return -3;
        case 5:
            return 2;
        case 6:
            return 3;
        default:
            return 0;
    }
}

// Item 13's codes as roll layout flags 1, 2, 8 and 4.
struct RollFlags {
    // The order is 1, 2, 8, 4, not ascending. The table rows are filled by position and
    // ResetRollOptions gets its arguments in the same order, so a field moved here would silently
    // change what each row means.
    bool flag1;
    bool flag2;
    bool flag8;
    bool flag4;
};
// Indexed by the option less one. Option 5, for example, is row 4 and turns on flags 1, 2 and 4;
// flag 8 is off in every row.
constexpr RollFlags kRollOptionFlags[] = {
    {false, false, false, false},  // 1
    {true, false, false, false},   // 2
    {true, true, false, false},    // 3
    {true, false, false, true},    // 4
    {true, true, false, true},     // 5
};

// Word 8 of the current medium's mode block for the colour mode (of its linked medium).
int GetCurrentMediaWord8(CSettingsModel& model, int* word) {
    // The block is read from the medium linked to the current one, and each colour mode has its
    // own link: 1 for colour, 3 for the second mode, 2 for monochrome and any other mode.
    const int media = model.GetCurrentMediaIndex();
    int read = 0;
    switch (model.GetColorMode()) {
        case colormode::kColor:
            read = model.GetMediaColorWord8(model.GetLinkedMediaIndex1(media), word);
            break;
        case colormode::kSecond:
            read = model.GetMediaColor2Word8(model.GetLinkedMediaIndex3(media), word);
            break;
        default:
            read = model.GetMediaMonoWord8(model.GetLinkedMediaIndex2(media), word);
            break;
    }
    // Only a result of 1 means that the word was filled in; anything else becomes an error, so
    // callers do not act on an unread word.
    return read == 1 ? status::kOk : status::kQueryFailed;
}

// Item 15, which has no list: it applies only where the source and the medium let the switch
// be chosen; elsewhere it changes nothing and succeeds.
int SetBidirectionalItem(CSettingsModel& model, int value) {
    if (model.TestSourceFlags12(model.GetSourceIndex(), cfg::SourceFlags12::kNoFlag324Bit4) != 0) {
        return status::kOk;
    }
    int word8 = 0;
    RaiseIfSessionFailed(GetCurrentMediaWord8(model, &word8));
    // A word of 0 or 3 leaves the switch to the user. With any other word the medium decides, and
    // the request succeeds without changing anything.
    if (word8 != 0 && word8 != 3) return status::kOk;
    // The value is checked only once it is known to matter, so the two early returns above succeed
    // whatever was passed.
    if (value != 1 && value != 2) return status::kBadArgument;
    // 2 sets the bit and 1 clears it; a preset that turns bidirectional printing on therefore
    // arrives here as 2.
    model.SetPrivateFlags324Bits(devmode::PrivateFlags324::kWantsMediaFlag1, value == 2);
    model.SetMediaSelectionMode(0);
    model.SetSettingSource5();
    return status::kOk;
}

// A plain search, because not every list is sorted: the layout list keeps its groups in order of
// kind.
bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// One request changes one item, and the value must be on offer at this moment, not merely known to
// the model. Since a change can alter what other items offer, callers setting several items have
// to mind the order; the preset steps read the ranges again after applying a source variant for
// this reason.
int CPicSession::SetPicItem(const SessionItemRequest& request) {
    return GuardSessionCall([&] {
        if (!model_) return status::kNoModel;
        CSettingsModel& model = *model_;
        const int item = request.item;
        const int value = request.value;
        // The two-value form belongs to the poster option alone, which needs a tile mask beside
        // its value. Either form used for the wrong item is refused before anything is read.
        if (request.twoValue != (item == PIC_ITEM_POSTER_OPTION)) return status::kBadArgument;
        // This item has to branch off before the list is fetched, because GetRangeItem answers it
        // with an error.
        if (item == PIC_ITEM_BIDIRECTIONAL) return SetBidirectionalItem(model, value);

        std::vector<int> offered;
        int offeredTiles = 0;
        RaiseIfSessionFailed(GetRangeItem(item, offered, &offeredTiles, false));
        // The two entries are bounds, so a lookup would be wrong: with 1 and 99 on offer, 50 is
        // valid although it is not in the list.
        if (item == PIC_ITEM_COPIES) {
            if (offered.size() != 2) return status::kQueryFailed;
            if (value < offered[0] || value > offered[1]) return status::kBadArgument;
        } else {
            if (!Contains(offered, value)) return status::kBadArgument;
            // Every requested tile must be one of the offered ones. With tiles 15 on offer, a mask
            // of 18 leaves bit 16 over and is refused.
            if (item == PIC_ITEM_POSTER_OPTION && (request.tileMask & ~offeredTiles) != 0) {
                return status::kBadArgument;
            }
        }

        switch (item) {
            case PIC_ITEM_PAPER_SOURCE:
                return SetPaperSourceItem(value);
            case PIC_ITEM_PAPER_SIZE: {
                // A paper chosen by its id brings no dimensions, so the pair is zero;
                // SetCustomSizeItem is the way in for a size with real ones.
                const std::int32_t noCustomSize[2] = {};
                return SetPaperSizeItem(noCustomSize, value);
            }
            case PIC_ITEM_SOURCE_VARIANT: {
                int current = 0;
                RaiseIfSessionFailed(GetCurrentValue(PIC_ITEM_SOURCE_VARIANT, &current));
                // The variant changes by moving to the current source's counterpart, which is a
                // toggle. Without this return, asking for the variant already in use would switch
                // away from it.
                if (value == current) return status::kOk;
                int counterpart = 0;
                int flags = 0;
                RaiseIfSessionFailed(
                    GetSourceFlags(model.GetDefaultSource(), &counterpart, &flags));
                // Without a source of the same kind there is nothing to switch to.
                if (counterpart == PIC_VALUE_NONE) return status::kBadArgument;
                return SetPaperSourceItem(counterpart);
            }
            case PIC_ITEM_OUTPUT_SWITCH:
                if (value != 1 && value != 2) return status::kBadArgument;
                model.SetOutputSwitch(value == 1 ? kSecondSwitchOff : kSecondSwitchOn);
                return status::kOk;
            case PIC_ITEM_COPIES:
                model.SetCopies(value);
                return status::kOk;
            case PIC_ITEM_ORIENTATION:
                if (value != PIC_ORIENTATION_PORTRAIT && value != PIC_ORIENTATION_LANDSCAPE) {
                    return status::kBadArgument;
                }
                model.ChangeOrientation(value);
                return status::kOk;
            case PIC_ITEM_COLOR_MODE:
                switch (value) {
                    case PIC_COLOR_MODE_COLOR:
                        model.ApplyColorSetting(kColorSettingColor);
                        return status::kOk;
                    case PIC_COLOR_MODE_MONOCHROME:
                        model.ApplyColorSetting(kColorSettingMonochrome);
                        return status::kOk;
                    case PIC_COLOR_MODE_SECOND:
                        model.ApplyColorSetting(kColorSettingSecond);
                        return status::kOk;
                    default:
                        return status::kBadArgument;
                }
            case PIC_ITEM_MEDIA_TYPE: {
                int index = 0;
                RaiseIfSessionFailed(FindMediaTypeIndex(value, &index));
                // The model wants the position of the medium in its table, not the id the caller
                // gave, hence the lookup before it.
                model.OnSettingChanged(kChangeMediaType, index);
                return status::kOk;
            }
            case PIC_ITEM_QUALITY:
                return SetQualityItem(value);
            case PIC_ITEM_COLOR_ADJUST:
            case PIC_ITEM_EXTENDED_COLOR_ADJUST:
                return SetColorAdjustItem(item, value);
            case PIC_ITEM_ROLL_OPTION: {
                // Protects the table access below independently of the list check, so an option
                // added to the item's list without a row here is refused instead of read past the
                // end.
                if (value < 1 || value > static_cast<int>(std::size(kRollOptionFlags))) {
                    return status::kBadArgument;
                }
                const RollFlags& flags = kRollOptionFlags[value - 1];
                return ResetRollOptions(flags.flag1, flags.flag2, flags.flag8, flags.flag4);
            }
            case PIC_ITEM_MARGIN_KIND:
                // The model counts from 0, so margin kind 1 is stored as 0. The page metrics are
                // recomputed afterwards so that they follow the new kind.
                model.SetPrivateWord372(value - 1);
                model.RecomputeAndLimitPageMetrics();
                return status::kOk;
            case PIC_ITEM_LAYOUT: {
                const int multiPage = MultiPageOfLayout(value);
                // The list check and this table are separate, so a layout that is on offer but has
                // no entry in the table is still refused here.
                if (multiPage == 0) return status::kBadArgument;
                model.ChangeMultiPage(multiPage);
                return status::kOk;
            }
            case PIC_ITEM_POSTER_OPTION: {
                const std::uint32_t flags[] = {kPosterPlain, kPosterOverlap, kPosterMarks};
                if (value < 1 || value > static_cast<int>(std::size(flags))) {
                    return status::kBadArgument;
                }
                model.ChangePosterFlags(flags[value - 1]);
                // The request names the tiles to print, the model stores those to leave out: with
                // tiles 15 and a request of 5, the skip mask is 10. The tile mask is read anew
                // because the poster flags have just changed.
                model.SetPosterSkipMask(model.GetPosterTileMask() & ~request.tileMask);
                return status::kOk;
            }
            case sessionitem::kRollLayoutSwitch:
                if (value != 1 && value != 2) return status::kBadArgument;
                // The bit means off, so it is set for 1 and cleared for 2. The page metrics are
                // computed after it to take the new state in.
                model.SetPrivateFlags364Bits(devmode::PrivateFlags364::kRollOptionOff, value == 1);
                model.ComputePageMetrics();
                return status::kOk;
            case sessionitem::kNone:
                return status::kOk;
            default:
                return status::kBadArgument;
        }
    });
}

// The pair is length first in 0.1 mm, as GetCustomSize returns it. A side outside the limits is
// refused rather than clamped, and both sides are checked before anything is set, so a bad pair
// leaves the paper as it was.
int CPicSession::SetCustomSizeItem(int item, const std::int32_t* pair) {
    return GuardSessionCall([&] {
        if (!model_) return status::kNoModel;
        if (item != PIC_ITEM_CUSTOM_LENGTH || pair == nullptr) return status::kBadArgument;
        std::int32_t minimum[2] = {};
        std::int32_t maximum[2] = {};
        RaiseIfSessionFailed(GetCustomSizeLimits(minimum, maximum));
        for (int i = 0; i < 2; ++i) {
            if (pair[i] < minimum[i] || pair[i] > maximum[i]) return status::kBadArgument;
        }
        return SetPaperSizeItem(pair, MVUICT_PAPER_SIZE_CUSTOM);
    });
}

// Qualities 1 to 3 are the quality change 3 to 1; 4 and 5 load the items that name them by id,
// which a model without monochrome does not offer in monochrome.
int CPicSession::SetQualityItem(int value) {
    CSettingsModel& model = *model_;
    switch (value) {
        case 1:
        case 2:
        case 3:
            model.OnSettingChanged(kChangeQuality, 4 - value);
            break;
        case 4:
        case 5:
            // Both conditions are needed: such a model still accepts 4 and 5 while it is in
            // another colour mode.
            if (model.TestDatFlags24(cfg::DatFlags24::kNoMonochrome) != 0 &&
                ColorModeCode(model) == PIC_COLOR_MODE_MONOCHROME) {
                return status::kBadArgument;
            }
            model.SetMediaSelectionMode(0);
            // The last argument says that 6 and 15 are item ids to be searched for, not positions
            // in the group.
            model.SelectItemInGroup1(value == 4 ? kQuality4ItemId : kQuality5ItemId,
                                     kSelectByItemId);
            break;
        default:
            return status::kBadArgument;
    }
    // Reached only after a quality was applied; a refused value returns earlier and leaves word
    // 222 alone.
    model.SetPrivateWord222(model.GetPrivateWord224());
    return status::kOk;
}

// In colour only: 1 stands for the driver's stored adjustment; the codes reset the colour
// management (1, 5, 7), choose a print mode (2, 3, 6, 7) or colour-management mode 2 (4).
int CPicSession::SetColorAdjustItem(int item, int value) {
    CSettingsModel& model = *model_;
    // Outside colour the current list holds just 1, so this request passes SetPicItem's check and
    // has to succeed without touching any colour state.
    if (ColorModeCode(model) != PIC_COLOR_MODE_COLOR) return status::kOk;
    if (item == PIC_ITEM_COLOR_ADJUST &&
        MapValueByPairs(value, kColorAdjustCodePairs, 0) == PIC_VALUE_NONE) {
        return status::kBadArgument;
    }
    int code = value;
    if (value == 1) {
        // Where the configuration holds no stored adjustment for the current settings (no
        // item matches), or the stored one names none, 1 is the reset it stands for in the
        // table below: 1 is on offer in every colour list, and the instance pushes it itself
        // when it verifies an item that keeps 1.
        const int read = GetColorAdjustItem(PIC_ITEM_EXTENDED_COLOR_ADJUST, &code, true);
        // A failed query is the expected answer when nothing matching is stored and falls through
        // to the reset; any other failure is passed on. A stored adjustment of 4 is thus applied
        // as code 4.
        if (read != status::kQueryFailed) RaiseIfSessionFailed(read);
        if (read != status::kOk || code == PIC_VALUE_NONE) code = 1;
    }
    // The stored adjustment was read in the extended item's codes, so 6 or 7 can arrive here even
    // for the plain item, whose own values were filtered above.
    switch (code) {
        case 1:
        case 5:
            return ApplyColorAdjust(true, kNoIcmMode, kNoPrintMode);
        case 2:
            return ApplyColorAdjust(false, kNoIcmMode, 3);
        case 3:
            return ApplyColorAdjust(false, kNoIcmMode, 6);
        case 4:
            return ApplyColorAdjust(false, 2, kNoPrintMode);
        case 6:
            return ApplyColorAdjust(false, kNoIcmMode, 8);
        case 7:
            // Code 7 uses two stages: the reset first, then print mode 10 on top of it.
            return ApplyColorAdjust(true, kNoIcmMode, 10);
        default:
            return status::kBadArgument;
    }
}

// The three parts run in this order when asked for. The reset must come before the print mode,
// because it applies the default print mode and would otherwise override the one just chosen.
int CPicSession::ApplyColorAdjust(bool reset, int icmMode, int word) {
    CSettingsModel& model = *model_;
    if (reset) {
        model.SetPrivateFlags266Bits(devmode::PrivateFlags266::kColorManagementOn, 0);
        model.SetMediaSelectionMode(0);
        model.SetColorManagementMode(0);
        model.ApplyDefaultPrintMode();
        model.SetSettingSource5();
    }
    if (icmMode != kNoIcmMode) {
        model.SetColorManagementMode(icmMode);
        model.SetICMMethod(1);
        model.ApplyDefaultPrintMode();
        model.SetMediaSelectionMode(0);
        model.SetSettingSource5();
    }
    if (word != kNoPrintMode) {
        // If the medium's word cannot be read, the call ends here, before the selection mode and
        // the setting source are changed for the print mode.
        RaiseIfSessionFailed(SetColorAdjustWord(word));
        model.SetMediaSelectionMode(0);
        model.SetSettingSource5();
    }
    return status::kOk;
}

// The print mode (private word 242) of a colour adjustment; 8 stands for the current medium's
// own (word 32 of its mode block for the colour mode).
int CPicSession::SetColorAdjustWord(int word) {
    CSettingsModel& model = *model_;
    // word is overwritten with the medium's value, so the second switch treats it like a directly
    // requested mode: a medium that holds 3 takes the path of 3. If it holds 8 itself, 8 is
    // stored.
    if (word == 8) {
        // The current medium's own index is used here, without the link to another medium that
        // GetCurrentMediaWord8 follows.
        const int media = model.GetCurrentMediaIndex();
        int read = 0;
        switch (model.GetColorMode()) {
            case colormode::kColor:
                read = model.GetMediaColorWord32(media, &word);
                break;
            case colormode::kSecond:
                read = model.GetMediaColor2Word32(media, &word);
                break;
            default:
                read = model.GetMediaMonoWord32(media, &word);
                break;
        }
        if (read != 1) return status::kQueryFailed;
    }
    switch (word) {
        case 3:
            // Print mode 3 is the only one paired with colour-management mode 4; all the others
            // set that mode to 0.
            model.SetColorManagementMode(4);
            model.SetPrivateWord242(3);
            break;
        case 6:
        case 8:
        case 9:
            // These three modes also zero the six words from 268 to 278, so values left by an
            // earlier adjustment do not carry over.
            model.SetColorManagementMode(0);
            model.SetPrivateWord242(word);
            model.SetPrivateWord268(0);
            model.SetPrivateWord270(0);
            model.SetPrivateWord272(0);
            model.SetPrivateWord274(0);
            model.SetPrivateWord276(0);
            model.SetPrivateWord278(0);
            break;
        default:
            // Any other mode, such as the 10 of code 7, is stored as given and leaves those six
            // words as they are.
            model.SetColorManagementMode(0);
            model.SetPrivateWord242(word);
            break;
    }
    return status::kOk;
}
