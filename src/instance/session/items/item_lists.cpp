// The choice lists of the session's items (every value the model knows, or those it offers
// now), the custom-size limits and the custom size.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/units.h"
#include "instance/session/items/item_tables.h"
#include "instance/session/session.h"
#include "model/settings/settings_model.h"

namespace {

namespace status = sessionstatus;
using namespace sessionitems;

// GetCustomSize compares this item code directly with the model's orientation, so both must use
// the same number for landscape.
constexpr int kOrientationLandscape = PIC_ORIENTATION_LANDSCAPE;

// An id list of the model, asked for its count first and then into a buffer of that size; a
// second count that differs means the model changed under the query. A negative count: the
// query had no memory for its work.
template <typename Id>
int ListIds(CSettingsModel& model, int (CSettingsModel::*query)(Id*), std::vector<int>& list) {
    // A null buffer asks for the count alone; the buffer allocated below is then exactly as long
    // as the model said it needs.
    const int count = (model.*query)(nullptr);
    if (count < 0) return status::kNoMemory;
    // Nothing to list is a success, not an error. The list is left as it came in, which for
    // GetRangeItem means already cleared.
    if (count == 0) return status::kOk;
    // The model's ids can have another width than int, so they are read into a vector of their own
    // type and converted by the assign below.
    std::vector<Id> ids(static_cast<std::size_t>(count));
    // The list is assigned only after this check, so a count that changed between the two queries
    // leaves no ids in it.
    if ((model.*query)(ids.data()) != count) return status::kQueryFailed;
    list.assign(ids.begin(), ids.end());
    return status::kOk;
}

// The values of a pair table over the all form's or the current form's availability word.
int ListByMask(CSettingsModel& model, std::span<const ValueMaskPair> table,
               int (CSettingsModel::*allWord)(), int (CSettingsModel::*currentWord)(), bool all,
               std::vector<int>& list) {
    // Both forms feed the same pair table; only the word that says which of its values are
    // available differs. The values are appended to what the list already holds, so callers can
    // start with fixed values or combine several tables.
    const int word = all ? (model.*allWord)() : (model.*currentWord)();
    AddValuesByMask(list, table, static_cast<std::uint32_t>(word));
    return status::kOk;
}

// The sort has to come first because std::unique drops only neighbouring duplicates: 1, 5, 2, 5
// becomes 1, 2, 5, 5 and then 1, 2, 5.
void SortUnique(std::vector<int>& list) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

}  // namespace

// Fills the list with the values the model knows (all) or those it offers in its present state.
// The list is emptied first, so old contents never mix in. tileMask is written only for the poster
// option in the current form; for other items the caller's value stays. SetPicItem checks each
// request that has a list against the current form of this one.
int CPicSession::GetRangeItem(int item, std::vector<int>& list, int* tileMask, bool all) {
    list.clear();
    const int result = GuardSessionCall([&] {
        if (!model_) return status::kNoModel;
        CSettingsModel& model = *model_;
        switch (item) {
            case PIC_ITEM_PAPER_SOURCE:
                return ListIds(
                    model,
                    all ? &CSettingsModel::ListAllSourceIds : &CSettingsModel::ListUsableSourceIds,
                    list);
            case PIC_ITEM_PAPER_SIZE:
                return ListIds(
                    model,
                    all ? &CSettingsModel::ListAllPaperIds : &CSettingsModel::ListUsablePaperIds,
                    list);
            case PIC_ITEM_MEDIA_TYPE:
                return ListIds(model,
                               all ? &CSettingsModel::ListAllMediaTypeIds
                                   : &CSettingsModel::ListUsableMediaTypeIds,
                               list);
            case PIC_ITEM_SOURCE_VARIANT:
                return ListByMask(model, kSourceVariantPairs,
                                  &CSettingsModel::GetRollSourceFlagsAll,
                                  &CSettingsModel::GetRollSourceFlagsCurrent, all, list);
            case PIC_ITEM_OUTPUT_SWITCH:
                return ListByMask(model, kOutputSwitchPairs,
                                  &CSettingsModel::GetSourceFeatureFlagsAll,
                                  &CSettingsModel::GetSourceFeatureFlagsCurrent, all, list);
            case PIC_ITEM_ORIENTATION: {
                const int word = all ? model.GetFixedOptionMaskA() : model.GetFixedOptionMaskB();
                AddValuesByMask(list, kOrientationPairs, static_cast<std::uint32_t>(word));
                return status::kOk;
            }
            case PIC_ITEM_COLOR_MODE:
                return ListByMask(model, kColorModePairs, &CSettingsModel::GetMediaFlagsAll,
                                  &CSettingsModel::GetMediaFlagsForSource, all, list);
            case PIC_ITEM_ROLL_OPTION:
                // The table supplies the options beyond 1, and 1, which switches all roll flags
                // off in the setter, goes in front only when there are others. Options 2 and 3
                // give 1, 2, 3, while a source with none keeps an empty list instead of a lone 1.
                ListByMask(model, kRollOptionPairs, &CSettingsModel::GetSourceKindMaskAll,
                           &CSettingsModel::GetCurrentSourceKindWord, all, list);
                if (!list.empty()) list.insert(list.begin(), 1);
                return status::kOk;
            case sessionitem::kRollLayoutSwitch:
                return ListByMask(model, kRollLayoutSwitchPairs,
                                  &CSettingsModel::GetRollOptionFlagsAll,
                                  &CSettingsModel::GetRollOptionFlagsCurrent, all, list);
            case PIC_ITEM_COPIES: {
                // Copies have limits rather than choices, and these exist for the current form
                // only. The list is then exactly two numbers, minimum and maximum, and SetPicItem
                // tests a range instead of looking the value up.
                if (all) return status::kBadArgument;
                int maximum = 0;
                int minimum = 0;
                // The model writes the maximum first; the list below turns the order round.
                model.GetCopiesRange(&maximum, &minimum);
                list = {minimum, maximum};
                return status::kOk;
            }
            case PIC_ITEM_QUALITY:
                return GetQualityList(list, all);
            case PIC_ITEM_COLOR_ADJUST:
            case PIC_ITEM_EXTENDED_COLOR_ADJUST:
                return GetColorAdjustList(item, list, all);
            case PIC_ITEM_MARGIN_KIND: {
                // The kinds are numbered from 1 up to the count the model gives, so a count of 3
                // lists 1, 2, 3 and a count of 0 lists nothing. The setter stores the kind less
                // one.
                const int kinds = all ? model.GetHeaderByte76() : model.GetHeaderByte76ForRoll();
                for (int kind = 1; kind <= kinds; ++kind) {
                    list.push_back(kind);
                }
                return status::kOk;
            }
            case PIC_ITEM_LAYOUT:
                return GetLayoutList(list, all);
            case PIC_ITEM_POSTER_OPTION:
                return GetPosterOptionList(list, tileMask, all);
            case sessionitem::kNone:
                return status::kOk;
            default:  // the custom length, the bidirectional switch, unknown items
                return status::kBadArgument;
        }
    });
    // A step can fail after values were added, so the list is emptied again: a caller never sees
    // part of a list beside an error.
    if (result != status::kOk) list.clear();
    return result;
}

// 1; in colour also 5 and what the current media's modes offer. Item 11 keeps 1 to 5.
int CPicSession::GetColorAdjustList(int item, std::vector<int>& list, bool all) {
    // model_ is used without a test here because GetRangeItem has made it before calling; the
    // layout and poster lists rely on the same check.
    CSettingsModel& model = *model_;
    list = {1};
    // Outside colour the current form offers 1 alone. The all form goes on whatever the present
    // colour mode is.
    if (!all && ColorModeCode(model) != PIC_COLOR_MODE_COLOR) return status::kOk;
    list.push_back(5);
    ListByMask(model, kColorAdjustModePairs, &CSettingsModel::GetMediaModeMaskAll,
               &CSettingsModel::GetMediaModeMaskCurrent, all, list);
    ListByMask(model, kColorAdjustPrintModePairs, &CSettingsModel::GetMediaModeMask2All,
               &CSettingsModel::GetMediaModeMask2Current, all, list);
    // This is the same table test that SetColorAdjustItem makes, so the list and the setter agree
    // on which codes this item accepts. The extended item keeps every value.
    if (item == PIC_ITEM_COLOR_ADJUST) {
        std::erase_if(list, [](int value) {
            return MapValueByPairs(value, kColorAdjustCodePairs, 0) == PIC_VALUE_NONE;
        });
    }
    SortUnique(list);
    return status::kOk;
}

// PIC_LAYOUT_NORMAL, then the posters and the pages per sheet offered.
int CPicSession::GetLayoutList(std::vector<int>& list, bool all) {
    CSettingsModel& model = *model_;
    // The normal layout needs no availability bit, so this list is never empty. It is not sorted
    // afterwards: the order is normal, posters, pages per sheet.
    list = {PIC_LAYOUT_NORMAL};
    ListByMask(model, kPosterLayoutPairs, &CSettingsModel::GetLayoutOptionFlagsA,
               &CSettingsModel::GetPosterAvailability, all, list);
    ListByMask(model, kMultiPageLayoutPairs, &CSettingsModel::GetLayoutOptionFlagsB,
               &CSettingsModel::GetLayoutOptionFlagsC, all, list);
    return status::kOk;
}

// 1 and the poster options offered, ascending; the current form also gives the tile mask.
int CPicSession::GetPosterOptionList(std::vector<int>& list, int* tileMask, bool all) {
    CSettingsModel& model = *model_;
    const int word = all ? model.GetPosterOptionFlags() : model.GetMultiPageAvailability();
    AddValuesByMask(list, kPosterOptionPairs, static_cast<std::uint32_t>(word));
    // Option 1 is added whatever the word says. The sort moves it into its place, and a 1 the
    // table may also have given is dropped.
    list.push_back(1);
    SortUnique(list);
    // The mask describes the current state, so the all form leaves the caller's variable alone.
    if (!all && tileMask != nullptr) *tileMask = model.GetPosterTileMask();
    return status::kOk;
}

// Gives both limits length first, the order in which GetCustomSize and SetCustomSizeItem handle
// their pairs. The two output arrays need room for two values each and are written only after the
// null checks.
int CPicSession::GetCustomSizeLimits(std::int32_t* minPair, std::int32_t* maxPair) {
    return GuardSessionCall([&] {
        if (!model_) return status::kNoModel;
        if (minPair == nullptr || maxPair == nullptr) return status::kBadArgument;
        // The model's pairs are width then length.
        std::int32_t maximum[2] = {};
        std::int32_t minimum[2] = {};
        // The model takes the maximum before the minimum, the reverse of this method's own
        // parameters.
        model_->GetCustomSizeLimits(maximum, minimum);
        // The sides change places here: a model minimum of width 900 and length 1200 comes out as
        // 1200, 900.
        minPair[0] = minimum[1];
        minPair[1] = minimum[0];
        maxPair[0] = maximum[1];
        maxPair[1] = maximum[0];
        return status::kOk;
    });
}

// The page as the paper data gives it, in 0.1 mm, length first.
int CPicSession::GetCustomSize(std::int32_t* pair, bool stored) {
    return GuardSessionCall([&] {
        if (!model_) return status::kNoModel;
        if (pair == nullptr) return status::kBadArgument;
        // Only the current size can be asked for; a request for the stored one fails before any
        // paper data is read.
        if (stored) return status::kNotAvailable;
        SessionPaperData paper;
        RaiseIfSessionFailed(GetPaperData(&paper));
        const std::int32_t* size = paper.devicePageSize;
        const std::int32_t* resolution = paper.deviceResolution;
        // Without a device resolution the logical page is used. Size and resolution are switched
        // together, since dots mean a length only with the resolution they were counted in.
        if (resolution[1] == 0) {
            size = paper.logicalPageSize;
            resolution = paper.logicalResolution;
        }
        std::int32_t tenthMm[2] = {};
        for (int i = 0; i < 2; ++i) {
            // At 600 dots per inch, 6000 dots are 10 inches, so 2540 tenths of a millimetre. pair
            // is still untouched if a conversion does not fit.
            if (!DotsToTenthMmChecked(size[i], resolution[i], &tenthMm[i])) {
                return status::kOverflow;
            }
        }
        // The sides are exchanged before the clamping below, because each index is compared with
        // the limit of the same index.
        if (model_->GetOrientation() == kOrientationLandscape) std::swap(tenthMm[0], tenthMm[1]);
        std::int32_t minimum[2] = {};
        std::int32_t maximum[2] = {};
        RaiseIfSessionFailed(GetCustomSizeLimits(minimum, maximum));
        for (int i = 0; i < 2; ++i) {
            // The result always lies within the limits the setter accepts: with limits of 900 and
            // 5000, 850 is reported as 900. The maximum is applied last and would win if the two
            // ever crossed.
            pair[i] = std::min(std::max(tenthMm[i], minimum[i]), maximum[i]);
        }
        return status::kOk;
    });
}
