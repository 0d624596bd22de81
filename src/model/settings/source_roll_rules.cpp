// Choosing a paper source and what follows from it: the source's flag words decide collation,
// the output switches, layouts, scaling, two-sided printing, watermarks, the roll options and the
// papers that may be used. Also the output switch, the scaling-mode change with its paper
// consequences and the two checks the DEVMODE merge makes before it takes over a caller's source
// or two-sided setting. Each step reads the state the step before it left, so the order of the
// steps is part of the behaviour.
#include <cstdint>

#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/config_ids.h"
#include "model/settings/layout_values.h"
#include "model/settings/settings_model.h"

namespace {

namespace f8 = cfg::SourceFlags8;
namespace f12 = cfg::SourceFlags12;
namespace f28 = cfg::DatFlags28;
namespace Scaling = devmode::ScalingMode;
namespace Roll = devmode::PrivateFlags364;
namespace RollLayout = devmode::PrivateFlags368;
using namespace settings::LayoutValues;

// The change kinds of ApplySourceChange: which source field was stored.
constexpr int kChangedSourceId = 11;
// The stored field tells SyncSourceIndex which of the two source fields to trust. The other one is
// then derived from it, so passing the wrong kind would overwrite the new choice with the old one.
constexpr int kChangedSourceIndex = 15;

// Sources with rules of their own.
constexpr int kManualFeedSourceId = 4;
constexpr int kCustomFeedSourceId = 259;   // like the manual feed, no custom-size check
constexpr int kRollMarginSourceId = 257;   // takes the paper's default roll margin kind
constexpr int kSheetSourceId = 256;        // keeps two-sided printing through the roll rules
constexpr int kRollWidthSourceId = 530;    // keeps PrivateFlags364 bit 4 outside roll rules
constexpr int kSourceFlag40000Id = 268;    // sets PrivateFlags364 bit 8 like flag 0x40000
constexpr int kMediaTypeRestrictedId = 2;  // refused to media types with kNotOnSource2
// Roll sources on which scaling goes off while PrivateWord374 is 1.
bool IsUnscaledRollSource(int sourceId) {
    return sourceId == 258 || sourceId == 264 || sourceId == 531;
}

constexpr int kRollWidthWordOn = 1;  // PrivateWord374

// ChangeScalingMode takes these codes, whereas ApplyScalingModeChange takes a whole scaling word
// of Scaling bits. The two kinds of argument must not be mixed.
constexpr int kScalingFit = 2;
constexpr int kScalingZoom = 8;
constexpr int kScalingOff = -2;  // any mode other than fit and zoom
constexpr int kUnscaledPercent = 100;

// SetOutputSwitch codes.
constexpr int kFirstSwitchOffCode = 0;
constexpr int kFirstSwitchOnCode = 1;
constexpr int kSecondSwitchOffCode = 2;
constexpr int kSecondSwitchOnCode = 3;

// The lowest bit of the collate code: here it also marks the source as feeding from a roll.
constexpr std::uint32_t kCollateCodeLowBit = 0x1;

constexpr int kWord656Value2 = 2;
constexpr int kWord656Value1 = 1;

// A source mask holds two bits for each of at most this many sources.
constexpr int kMaskSources = 16;

// The word starts at 0, so if the lookup writes nothing the source counts as having no flags and
// no rule applies.
std::uint32_t SourceFlags8Of(CCfgDat& data, int sourceIndex) {
    int flags = 0;
    data.GetSourceFlags8(sourceIndex, &flags);
    return static_cast<std::uint32_t>(flags);
}

// A rule nibble of the source's first flag word (field, whose lowest bit is unit): 1 on when
// forced, 2 off when forced, 3 always on, 4 always off. 1 on, 0 off, -1 no change.
int NibbleRule(std::uint32_t flags8, std::uint32_t field, std::uint32_t unit, int forced) {
    // Dividing by the field's lowest bit moves the code down to 0 to 15. With a field of 0xF0 and
    // a unit of 0x10, a word holding 0x30 gives 3, which is on whatever forced says. Codes 1 and 2
    // act only when forced is exactly 1, while the layout and roll rules further down accept any
    // nonzero value.
    switch ((flags8 & field) / unit) {
        case 1:
            return forced == 1 ? 1 : -1;
        case 2:
            return forced == 1 ? 0 : -1;
        case 3:
            return 1;
        case 4:
            return 0;
        default:
            return -1;
    }
}

// A rule result of -1 must leave the flag as the user set it, hence the test for zero or more
// before the store. The first switch and collate rules work the same way.
void ApplyPageFlag128Rule(CSettingsModel& model, std::uint32_t flags8, int forced) {
    const int on = NibbleRule(flags8, f8::kPageFlag128Field, f8::kPageFlag128OnWhenForced, forced);
    if (on >= 0) model.SetPrivateFlags352Bits(devmode::PrivateFlags352::kPageFlag128, on);
}

void ApplyFirstSwitchRule(CSettingsModel& model, std::uint32_t flags8, int forced) {
    const int on = NibbleRule(flags8, f8::kFirstSwitchField, f8::kFirstSwitchOnWhenForced, forced);
    if (on >= 0) model.SetPrivateFlags780Bits(devmode::PrivateFlags780::kFirstSwitch, on);
}

// Only these four bits go and the rest of the scaling word stays. The percentage and the output
// paper are untouched too, unlike with ChangeScalingMode(kScalingOff).
void ClearScalingBits(CSettingsModel& model) {
    model.SetScalingModeBits(Scaling::kScaling | Scaling::kZoom | Scaling::kFit | Scaling::kWithFit,
                             0);
}

}  // namespace

// ---- Selecting a source.

void CSettingsModel::SetPaperSource(int sourceId, int forced) {
    // The old id is read before it is overwritten. There is no early return for an unchanged id,
    // so choosing the same source again runs all the rules once more.
    const int previous = GetDefaultSource();
    SetDefaultSource(sourceId);
    ApplySourceChange(kChangedSourceId, previous, forced);
}

void CSettingsModel::SetPaperSourceIndex(int sourceIndex, int forced) {
    const int previous = GetSourceIndex();
    // An unchanged index ends here, even when forced is set, so no rule is applied again.
    if (sourceIndex == previous) return;
    SetSourceIndex(sourceIndex);
    ApplySourceChange(kChangedSourceIndex, previous, forced);
}

// The order is: repair the stored field, derive its partner, set the option flags, apply the
// feature rules, pick the paper, apply the roll rules and finally settle scaling and two-sided
// printing. The meaning of previous depends on kind: it is an index for kChangedSourceIndex and an
// id for kChangedSourceId.
void CSettingsModel::ApplySourceChange(int kind, int previous, int forced) {
    SyncSourceIndex(kind);
    if (kind == kChangedSourceIndex) {
        int id = 0;
        GetSourceId(GetSourceIndex(), &id);
        SetDefaultSource(id);
    } else {
        // From here on the id and the index describe the same source. Later steps use either one,
        // so both must be stored before any rule runs.
        SetSourceIndex(GetSourceIndexOfId(GetDefaultSource()));
    }
    ApplySourceOptionFlags();

    const int source = GetSourceIndex();
    const bool rollConfiguration = TestDatFlags28(f28::kRollConfiguration) != 0;
    const bool rollFeed = TestSourceFlags8(source, f8::kRollFeed) != 0;
    // Under a roll configuration the bit is written both ways: on for a roll feed without roll
    // options, off otherwise. Without one it is only cleared, when the source does not feed from a
    // roll, and a roll feed keeps its value.
    if (rollConfiguration) {
        SetPrivateFlags364Bits(Roll::kRollOptionOff,
                               rollFeed && !TestSourceFlags8(source, f8::kRollOptions));
    } else if (!rollFeed) {
        SetPrivateFlags364Bits(Roll::kRollOptionOff, 0);
    }
    // Only zoom is ended on these roll sources; a fit scaling stays in force.
    if (rollConfiguration && TestScalingModeBits(Scaling::kZoom)) {
        const int id = GetDefaultSource();
        if (IsRollSourceAny(id) || IsRollSourceExtended(id)) ChangeScalingMode(kScalingOff);
    }
    // The comparison needs the previous index, which is known only for this kind. With the other
    // kind previous holds an id and would be looked up as a position.
    if (kind == kChangedSourceIndex) ApplySourceCapabilityRules(HasSameSourceFeatures(previous));
    const int id = GetDefaultSource();
    if (!SameId(id, kManualFeedSourceId) && !SameId(id, kCustomFeedSourceId)) {
        CheckCustomSizeForSource();
    }
    ApplySourceFeatureRules(forced);
    // The paper is chosen after the feature rules, because those may have changed scaling and
    // layout. The page metrics then have to follow the new paper.
    ReselectPaperForSource(GetSourceFeatureMaskBit(GetSourceIndex()));
    ComputePageMetrics();
    EnsureOutputPaperAvailable();
    if (!TestDatFlags28(f28::kRollWithoutRules)) ApplyRollSourceRules(forced);
    UpdatePrintFlag8();

    // Read again after the steps above, so the closing checks judge the source that is stored now.
    const int current = GetSourceIndex();
    if (TestSourceFlags8(current, f8::kNoScaling)) {
        ChangeScalingMode(kScalingOff);
        if (!IsDuplexModeAllowedForSource(current, GetDuplexMode())) ChangeDuplex(kOneSided);
    }
    // Two-sided printing needs both the source's duplex flag and a mode the source allows; failing
    // either one ends in one-sided.
    if (!TestSourceFlags8(current, f8::kDuplex) ||
        !IsDuplexModeAllowedForSource(current, GetDuplexMode())) {
        ChangeDuplex(kOneSided);
    }
}

void CSettingsModel::SyncSourceIndex(int kind) {
    if (kind == kChangedSourceIndex) {
        // A negative index is as far out of the list as one past its end.
        const int index = GetSourceIndex();
        if (index < 0 || index >= CountOf(*this, &CCfgDat::GetSourceCount)) {
            SetSourceIndex(FindUsableSourceIndex());
        }
    } else if (kind == kChangedSourceId) {
        // An id that no source has is replaced by that of a usable source. The id starts at 0,
        // which is what gets stored if the lookup writes nothing.
        if (FindSourceOfId(*this, GetDefaultSource()) < 0) {
            int id = 0;
            GetSourceId(FindUsableSourceIndex(), &id);
            SetDefaultSource(id);
        }
    }
}

void CSettingsModel::ApplySourceOptionFlags() {
    if (TestDatFlags28(f28::kRollOptionA | f28::kRollOptionB)) {
        // The query takes no option name; its flag counts only when it writes one.
        int installed = 0;
        if (QueryOptionInstalled(nullptr, &installed) == 0 || installed == 0) {
            SetRollLayoutFlag1(0);
            SetRollLayoutFlag2(0);
        }
    }
    const int source = GetSourceIndex();
    // The collate code's low bit is tested along with the roll flag. Of the collate codes, 1 and 3
    // (the two that switch collation on) carry that bit, while 2 and 4 do not.
    if (TestSourceFlags8(source, f8::kRollFeed | kCollateCodeLowBit)) {
        SetPrivateFlags364Bits(Roll::kRollFeed, 1);
    } else {
        // Leaving the roll also drops the options that belong to it, so none of them lingers on a
        // source that does not feed from a roll.
        SetPrivateFlags364Bits(
            Roll::kRollFeed | Roll::kRollOptionOff | Roll::kRollFlag32 | Roll::kRollFlag64, 0);
        SetPrivateFlags368Bits(RollLayout::kRollLayoutFlag1 | RollLayout::kRollLayoutFlag2 |
                                   RollLayout::kRollLayoutFlag8,
                               0);
    }
    // Written both ways, so a flag left by the previous source is cleared here. The id 268 sets it
    // even when the source lacks the flag.
    SetPrivateFlags364Bits(Roll::kSourceFlag40000,
                           TestSourceFlags8(source, f8::kRollKind40000) ||
                               SameId(GetDefaultSource(), kSourceFlag40000Id));
    SetPrivateFlags364Bits(Roll::kSourceFlag80000, TestSourceFlags8(source, f8::kRollOptions));
    if (TestSourceFlags8(source, f8::kNoWatermark)) SetWatermarkEnabled(0);
    SetPrivateFlags352Bits(devmode::PrivateFlags352::kSourceBorderless,
                           TestSourceFlags8(source, f8::kBorderless));
}

void CSettingsModel::ApplySourceCapabilityRules(int sameFeatures) {
    const int s = GetDefaultSource();
    if (!TestDatFlags28(f28::kRollWithoutRules)) {
        // With the roll rules in force only flag 4 is handled here, because ApplyRollSourceRules
        // deals with the other roll flags later in the same change.
        if (!SameId(s, kRollWidthSourceId)) SetRollFlag4(0);
        return;
    }
    // Capability 2 comes from the second flag word and capability 18 from the first, so this picks
    // sources with kKind4 that lack kRollKind40000.
    const bool capable = SourceHasCapabilityBit2(s) && !SourceHasCapabilityBit18(s);
    // A lambda rather than a stored value, so each use reads the flags as they are at that moment.
    // ApplySourceOptionFlags must have set them for the new source already.
    auto rollFeedOnly = [this] {
        return TestPrivateFlags364Bits(Roll::kRollFeed) &&
               !TestPrivateFlags364Bits(Roll::kSourceFlag80000);
    };
    if (!rollFeedOnly()) SetRollFlag32(0);
    if (capable) {
        SetRollLayoutFlag1(0);
        SetRollFlag2(0);
    }
    if (rollFeedOnly() || capable) SetRollFlag4(0);
    // This comes last on purpose: for a capable source layout flag 1 was just cleared, and a
    // change to a roll source with different features turns it on again.
    if (sameFeatures == 0 && TestPrivateFlags364Bits(Roll::kRollFeed | Roll::kSourceFlag80000)) {
        SetRollLayoutFlag1(1);
        SetRollFlag2(0);
    }
}

void CSettingsModel::ApplySourceFeatureRules(int forced) {
    const int source = GetSourceIndex();
    const std::uint32_t flags8 = SourceFlags8Of(*this, source);
    // A source with kKind4 gets the collate and page rules even while two-sided printing is on;
    // other sources get them only when it is off.
    const bool oneSidedRules = !IsDuplexOn() || TestSourceFlags12(source, f12::kKind4);
    if (oneSidedRules) {
        ApplySourceCollateRule(forced);
        if (!TestDatFlags28(f28::kRollWithoutRules)) ApplyPageFlag128Rule(*this, flags8, forced);
    }
    ApplyFirstSwitchRule(*this, flags8, forced);
    ApplySourceOutputSwitch();

    // Without forced, layouts survive a source that does not support them. With it, one to four
    // pages per sheet always fall back to one page, and so does any layout when posters are not
    // allowed. Otherwise the layout stays and only the overlap, marks and options bits are
    // cleared.
    if (forced != 0 && (flags8 & f8::kNoLayouts) != 0) {
        const bool postersAllowed = IsPosterAllowedOnAnySource() || IsSourceLayoutExempt();
        const int multiPage = GetMultiPage();
        if (!postersAllowed || (multiPage >= kOnePage && multiPage <= kFourPages)) {
            SetMultiPage(kOnePage);
            SetPosterFlags(0);
            SetPrivateFlags352Bits(devmode::PrivateFlags352::kPageFlag128, 0);
        } else {
            namespace Poster = devmode::PosterFlags;
            SetPosterFlagBits(Poster::kOverlap | Poster::kMarks | Poster::kOptionsOn, 0);
        }
    }
    EnforceMultiPageRestriction();

    // Only the bits go at this point. ApplySourceChange calls ChangeScalingMode(kScalingOff) later
    // for the same flag, which resets the percentage and the paper.
    if ((flags8 & f8::kNoScaling) != 0) ClearScalingBits(*this);
    if (TestDatFlags28(f28::kRollConfiguration) && IsUnscaledRollSource(GetDefaultSource()) &&
        GetPrivateWord374() == kRollWidthWordOn) {
        ChangeScalingMode(kScalingOff);
    }
    if ((flags8 & f8::kNoWatermark) != 0) SetWatermarkEnabled(0);
    // Asked again: the scaling change above may have switched two-sided printing off.
    const bool oneSidedNow = !IsDuplexOn() || TestSourceFlags12(source, f12::kKind4);
    // The rotation is kept in one case: duplex option mode 3 on a landscape page.
    if (oneSidedNow && (flags8 & f8::kResetPageRotation) != 0 &&
        !(TestDuplexOptionsBits(devmode::DuplexOptions::kMode3) &&
          GetOrientation() == kOrientationLandscape)) {
        SetPageRotation(0);
    }
    if ((flags8 & f8::kSecondSwitchOff) != 0) {
        SetPrivateFlags780Bits(devmode::PrivateFlags780::kSecondSwitch, 0);
    }
}

void CSettingsModel::ApplySourceCollateRule(int forced) {
    // Reads the flags of the current source itself, so the source index must be up to date before
    // the call.
    const int on = NibbleRule(SourceFlags8Of(*this, GetSourceIndex()), f8::kCollateField,
                              f8::kCollateOnWhenForced, forced);
    if (on >= 0) SetCollate(on);
}

void CSettingsModel::ApplyRollSourceRules(int forced) {
    const int s = GetDefaultSource();
    // Without a roll configuration the work is limited to clearing three roll flags, and only on a
    // forced change while the roll feed flag is set.
    if (!TestDatFlags28(f28::kRollConfiguration)) {
        if (!TestDatFlags28(f28::kRollWithoutRules) && TestPrivateFlags364Bits(Roll::kRollFeed) &&
            forced != 0) {
            SetPrivateFlags364Bits(Roll::kRollOptionOff | Roll::kRollFlag32 | Roll::kRollFlag64, 0);
        }
        return;
    }
    const bool rollSourceAny = IsRollSourceAny(s) != 0;
    const bool eitherKind = IsRollSourceOfEitherKind(s) != 0;
    if (rollSourceAny) SetOutputSwitch(kSecondSwitchOnCode);
    if (!eitherKind) {
        SetRollFlag32(0);
        SetRollFlag2(0);
        SetRollFlag4(0);
    } else {
        // Flags 32 and 4 exclude each other: 32 can survive only with the roll option off, and 4
        // only with it on.
        if (!TestPrivateFlags364Bits(Roll::kRollOptionOff)) {
            SetRollFlag32(0);
        } else {
            SetRollFlag4(0);
        }
        // A source with capability 18 loses all three flags, whatever the roll option left
        // standing.
        if (SourceHasCapabilityBit18(s)) {
            SetRollFlag32(0);
            SetRollFlag2(0);
            SetRollFlag4(0);
        }
    }
    // Up to here the rules only drop what the source cannot have. The rest resets choices such as
    // rotation and two-sided printing, so it runs only on a forced change.
    if (forced == 0) return;

    if (eitherKind) {
        SetRollFlag32(0);
        SetRollFlag2(0);
        // Within this branch the test leaves the roll sources that do have kRollKind40000. Id 257
        // among them gets word 374 set to 1 and the paper's margin kind in word 372; any other
        // gets 0 in word 374 and keeps word 372.
        if (!IsRollSourceWithout40000(s)) {
            SetPrivateFlags352Bits(devmode::PrivateFlags352::kPageFlag128, 0);
            if (SameId(s, kRollMarginSourceId)) {
                SetPrivateWord374(kRollWidthWordOn);
                SetPrivateWord372(GetPaperDefaultMarginKind());
            } else {
                SetPrivateWord374(0);
            }
        }
    } else if (!rollSourceAny) {
        SetOutputSwitch(kSecondSwitchOffCode);
    } else {
        SetOutputSwitch(kSecondSwitchOnCode);
        SetPrivateWord374(0);
    }
    SetPageRotation(0);
    // Rotation is reset for every source that gets this far, but id 256 is let off the switch to
    // one-sided.
    if (!SameId(s, kSheetSourceId) && IsDuplexOn()) ChangeDuplex(kOneSided);
}

// ---- Output switches, roll layout and source features.

void CSettingsModel::SetOutputSwitch(int code) {
    namespace Switch = devmode::PrivateFlags780;
    // The codes come in pairs, an even one for off and the next odd one for on. An unknown code
    // changes no switch, yet the page metrics are still recomputed.
    switch (code) {
        case kFirstSwitchOffCode:
            SetPrivateFlags780Bits(Switch::kFirstSwitch, 0);
            break;
        case kFirstSwitchOnCode:
            SetPrivateFlags780Bits(Switch::kFirstSwitch, 1);
            break;
        case kSecondSwitchOffCode:
            SetPrivateFlags780Bits(Switch::kSecondSwitch, 0);
            break;
        case kSecondSwitchOnCode:
            SetPrivateFlags780Bits(Switch::kSecondSwitch, 1);
            break;
        default:
            break;
    }
    RecomputeAndLimitPageMetrics();
}

void CSettingsModel::SetRollLayoutFlags(std::uint32_t flags) {
    // The whole word is replaced, so bits absent from the argument are cleared.
    SetPrivateFlags368(static_cast<int>(flags));
    RecomputeAndLimitPageMetrics();
}

int CSettingsModel::HasSameSourceFeatures(int sourceIndex) {
    int other = 0;
    int current = 0;
    // The whole flag word is compared, so one differing bit is enough for 0. A failed lookup also
    // gives 0, which ApplySourceCapabilityRules treats as a change of features.
    if (GetSourceFlags8(sourceIndex, &other) != 1 ||
        GetSourceFlags8(GetSourceIndex(), &current) != 1) {
        return 0;
    }
    return other == current ? 1 : 0;
}

std::uint32_t CSettingsModel::GetSourceFeatureMaskBit(int sourceIndex) {
    // The cast turns a negative index into a large one: -1 becomes 65535 and is rejected by the
    // same upper limit. Sixteen sources with two bits each fill a 32-bit mask.
    const int index = static_cast<std::uint16_t>(sourceIndex);
    if (index >= kMaskSources) return 0;
    return TestSourceFlags8(index, f8::kNoScaling) ? cfg::SourceBit(index)
                                                   : cfg::ScaledSourceBit(index);
}

// ---- Scaling.

void CSettingsModel::ChangeScalingMode(int mode) {
    // The old word has to be read before any bit changes, because UseScaledOutputPaper decides
    // from it whether scaling was already on.
    const auto old = static_cast<std::uint32_t>(GetScalingMode());
    if (mode == kScalingFit) {
        SetScalingModeBits(Scaling::kZoom, 0);
        SetScalingModeBits(Scaling::kFit | Scaling::kWithFit, 1);
        UseScaledOutputPaper(old);
    } else if (mode == kScalingZoom) {
        SetScalingModeBits(Scaling::kFit | Scaling::kWithFit, 0);
        SetScalingModeBits(Scaling::kZoom, 1);
        UseScaledOutputPaper(old);
    } else {
        SetScalingMode(0);
        EndScaling();
    }
    ComputePageMetrics();
    CheckLayoutForSource();
    ClampPosterAfterScaling();
}

void CSettingsModel::UseScaledOutputPaper(std::uint32_t oldScalingMode) {
    // Moving between fit and zoom selects the output paper by locale, unless kOtherPaper marks it
    // to be kept. Turning scaling on from an unscaled state, say an old word of 0, starts with the
    // document's own paper size instead.
    if ((oldScalingMode & Scaling::kScaling) != 0) {
        if ((oldScalingMode & Scaling::kOtherPaper) == 0) SelectOutputPaperByLocale();
    } else {
        SetOutputPaperSize(GetPaperSize());
    }
    SetScalingModeBits(Scaling::kScaling, 1);
}

void CSettingsModel::EndScaling() {
    SetScalePercent(kUnscaledPercent);
    ReturnToDocumentPaper();
    // The booklet is selected again only after the percentage and the paper have been put back.
    if (IsDuplexBooklet()) SelectDuplexBooklet();
}

void CSettingsModel::ClampPosterAfterScaling() {
    // Positive values are not posters and are left alone.
    if (GetMultiPage() > 0) return;
    const int limit = GetPosterMinimum();
    const bool allows4x4 = limit != kPoster3x3 && limit != kPoster2x2 && limit != kOnePage;
    const bool allows3x3 = limit == kPoster4x4 || limit == kPoster3x3;
    const bool allows2x2 = limit != kOnePage;
    // The layout is read again on each line, so a poster can step down several sizes. With a limit
    // of 2x2, a 4x4 poster becomes 3x3 and then 2x2, where it stays; with a limit of one page it
    // goes on to a single page.
    if (GetMultiPage() == kPoster4x4 && !allows4x4) ChangeMultiPage(kPoster3x3);
    if (GetMultiPage() == kPoster3x3 && !allows3x3) ChangeMultiPage(kPoster2x2);
    if (GetMultiPage() == kPoster2x2 && !allows2x2) ChangeMultiPage(kOnePage);
}

void CSettingsModel::ApplyScalingModeChange(std::uint32_t mode) {
    const auto old = static_cast<std::uint32_t>(GetScalingMode());
    // Storing the whole word first keeps the caller's other bits, such as kOtherPaper. If fit and
    // zoom are both set, fit wins and zoom is cleared. With neither, the word ends up as 0, and
    // unlike ChangeScalingMode no poster is clamped afterwards.
    SetScalingMode(static_cast<int>(mode));
    if ((mode & Scaling::kFit) != 0) {
        SetScalingModeBits(Scaling::kZoom, 0);
        SetScalingModeBits(Scaling::kWithFit, 1);
        UseScaledOutputPaper(old);
    } else if ((mode & Scaling::kZoom) != 0) {
        SetScalingModeBits(Scaling::kFit | Scaling::kWithFit, 0);
        UseScaledOutputPaper(old);
    } else {
        SetScalingMode(0);
        EndScaling();
    }
    ComputePageMetrics();
    CheckLayoutForSource();
}

// ---- Checks of the DEVMODE merge.

int CSettingsModel::CheckSourceForMediaType(int sourceId) {
    namespace Type = cfg::MediaTypeFlags8;
    // All refusals come before the first store, so the stores in this method happen only once the
    // source has been accepted.
    const int type = GetCurrentMediaTypeIndex();
    if (TestMediaTypeFlags8(type, Type::kNoDuplexMode2) && IsDuplexMode2Or3()) return 0;
    if (TestMediaTypeFlags8(type, Type::kNotOnSource2) &&
        SameId(sourceId, kMediaTypeRestrictedId)) {
        return 0;
    }
    if (!IsMediaTypeAvailableForSource(type, sourceId)) return 0;
    if (TestMediaTypeFlags8(type, Type::kNoWord656Value2) &&
        GetPrivateWord656() == kWord656Value2) {
        SetPrivateWord656(kWord656Value1);
    }
    const int found = FindSourceOfId(*this, sourceId);
    // An id that is not in the list is judged by the flags of the first source.
    const int source = found >= 0 ? found : 0;
    // The same duplex modes that make a media type refuse the source are merely normalized when
    // the restriction comes from the source.
    if (TestSourceFlags8(source, f8::kNoDuplexMode2) && IsDuplexMode2Or3()) {
        NormalizeDuplexOptions();
    }
    if (TestSourceFlags8(source, f8::kNoWord656Value2) && GetPrivateWord656() == kWord656Value2) {
        SetPrivateWord656(kWord656Value1);
    }
    return 1;
}

int CSettingsModel::CheckDuplexAllowed(int duplex) {
    // One-sided is accepted before anything is looked up and leaves word 656 alone. All other
    // values are treated alike.
    if (duplex == kOneSided) return 1;
    if (TestSourceFlags8(GetSourceIndex(), f8::kNoDuplexMode2)) return 0;
    if (TestMediaTypeFlags8(GetCurrentMediaTypeIndex(), cfg::MediaTypeFlags8::kNoDuplexMode2)) {
        return 0;
    }
    int paperCount = 0;
    GetPaperCount(&paperCount);
    const int paper = GetPaperIndex();
    // A paper index past the end skips the paper test instead of refusing. The count starts at 0,
    // so the test is also skipped if the count is not written.
    if (paper < paperCount && TestPaperFlags20(paper, cfg::PaperFlags20::kNoDuplexMode2)) return 0;
    // An accepted two-sided setting has a side effect: a value of 2 in word 656 is lowered to 1.
    if (GetPrivateWord656() == kWord656Value2) SetPrivateWord656(kWord656Value1);
    return 1;
}
