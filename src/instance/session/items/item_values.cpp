// The values of the session's items, read from the current settings or, where the driver has
// one, from its stored default.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "instance/session/items/item_tables.h"
#include "instance/session/session.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"

namespace {

namespace status = sessionstatus;
using namespace sessionitems;

// Multi-page values and the layout codes of item 16 (PIC_LAYOUT_NORMAL, 2 to 4 posters of
// 2 x 2 to 4 x 4 pages, 5 and 6 two and three pages per sheet).
struct LayoutCode {
    int multiPage;
    int code;
};
constexpr LayoutCode kLayoutCodes[] = {
    {1, PIC_LAYOUT_NORMAL}, {-1, 2}, {-2, 3}, {-3, 4}, {2, 5}, {3, 6}};

int LayoutCodeOf(int multiPage) {
    for (const LayoutCode& row : kLayoutCodes) {
        if (row.multiPage == multiPage) return row.code;
    }
    return PIC_VALUE_NONE;
}

int OrientationCode(int orientation) {
    return orientation == PIC_ORIENTATION_PORTRAIT || orientation == PIC_ORIENTATION_LANDSCAPE
               ? orientation
               : PIC_VALUE_NONE;
}

// Item 15: 2 while the current source may switch it and flag 0x4 of private flags 324 is set.
int BidirectionalCode(CSettingsModel& model) {
    const bool fixed =
        model.TestSourceFlags12(model.GetSourceIndex(), cfg::SourceFlags12::kNoFlag324Bit4) != 0;
    return !fixed && model.TestPrivateFlags324Bits(devmode::PrivateFlags324::kWantsMediaFlag1) != 0
               ? 2
               : 1;
}

int RollLayoutSwitchCode(const CSettingsModel& model) {
    return model.TestPrivateFlags364Bits(devmode::PrivateFlags364::kRollOptionOff) != 0 ? 1 : 2;
}

// Private word 226 of an item loaded by quality: 1, 2, 3 are the qualities 3, 2, 1.
int QualityOfWord226(int word) {
    switch (word) {
        case 1:
            return 3;
        case 2:
            return 2;
        case 3:
            return 1;
        default:
            return PIC_VALUE_NONE;
    }
}

// The items whose quality is named by their id (private word 222): 6 is quality 4, 15 is 5.
int QualityOfWord222(int word) {
    switch (word) {
        case 6:
            return 4;
        case 15:
            return 5;
        default:
            return PIC_VALUE_NONE;
    }
}

}  // namespace

int CPicSession::GetDataItem(int item, int* value, int* second, bool stored, bool twoValue) {
    return GuardSessionCall([&] {
        if (!model_) return status::kNoModel;
        if (value == nullptr || second == nullptr) return status::kBadArgument;
        if (twoValue != (item == PIC_ITEM_POSTER_OPTION)) return status::kBadArgument;
        CSettingsModel& model = *model_;
        int result = PIC_VALUE_NONE;
        int resultSecond = 0;
        switch (item) {
            case PIC_ITEM_PAPER_SOURCE:
                if (stored) return status::kNotAvailable;
                result = model.GetDefaultSource();
                break;
            case PIC_ITEM_PAPER_SIZE:
                if (stored) return status::kNotAvailable;
                result = model.GetPaperSize();
                break;
            case PIC_ITEM_SOURCE_VARIANT: {
                if (stored) return status::kNotAvailable;
                int counterpart = 0;
                int flags = 0;
                RaiseIfSessionFailed(
                    GetSourceFlags(model.GetDefaultSource(), &counterpart, &flags));
                result = (flags & (sourceflags::kCapability22 | sourceflags::kCapability18)) != 0
                             ? 2
                             : 1;
                break;
            }
            case PIC_ITEM_OUTPUT_SWITCH:
                if (stored) return status::kNotAvailable;
                RaiseIfSessionFailed(GetOutputSwitchCode(&result));
                break;
            case PIC_ITEM_COPIES:
                result = stored ? PIC_COPIES_MIN : model.GetCopies();
                break;
            case PIC_ITEM_ORIENTATION:
                if (stored) return status::kNotAvailable;
                result = OrientationCode(model.GetOrientation());
                break;
            case PIC_ITEM_COLOR_MODE:
                if (stored) return status::kNotAvailable;
                result = ColorModeCode(model);
                break;
            case PIC_ITEM_MEDIA_TYPE:
                if (stored) return status::kNotAvailable;
                result = model.GetMediaType();
                break;
            case PIC_ITEM_QUALITY:
                if (stored) return status::kNotAvailable;
                RaiseIfSessionFailed(GetQualityCode(&result));
                break;
            case PIC_ITEM_COLOR_ADJUST:
            case PIC_ITEM_EXTENDED_COLOR_ADJUST:
                RaiseIfSessionFailed(GetColorAdjustItem(item, &result, stored));
                break;
            case PIC_ITEM_ROLL_OPTION:
                if (stored) return status::kNotAvailable;
                RaiseIfSessionFailed(GetRollOptionCode(&result));
                break;
            case PIC_ITEM_MARGIN_KIND: {
                const int kind =
                    stored ? model.GetPaperDefaultMarginKind() : model.GetPrivateWord372();
                RaiseIfSessionFailed(GetMarginKindCode(kind, &result));
                break;
            }
            case PIC_ITEM_BIDIRECTIONAL:
                if (stored) return status::kNotAvailable;
                result = BidirectionalCode(model);
                break;
            case PIC_ITEM_LAYOUT:
                if (stored) return status::kNotAvailable;
                result = LayoutCodeOf(model.GetMultiPage());
                break;
            case PIC_ITEM_POSTER_OPTION:
                RaiseIfSessionFailed(GetPosterCode(&result, &resultSecond, stored));
                break;
            case sessionitem::kRollLayoutSwitch:
                if (stored) return status::kNotAvailable;
                result = RollLayoutSwitchCode(model);
                break;
            case sessionitem::kNone:
                result = PIC_VALUE_NONE;
                break;
            case sessionitem::kFeature4Value:
                if (stored) {
                    result = 5;
                } else {
                    RaiseIfSessionFailed(GetFeature4Code(&result));
                }
                break;
            default:  // the custom length has its own reading; unknown items
                return status::kBadArgument;
        }
        *value = result;
        if (twoValue) *second = resultSecond;
        return status::kOk;
    });
}

// The quality as the setting source reads it: loaded by quality (sources 0, 1, 4, 6) from
// private word 226, else by item id from private word 222.
int CPicSession::GetQualityCode(int* value) {
    CSettingsModel& model = *model_;
    const bool byUser = model.IsSettingSource1Or4() != 0;
    const bool byDefault = model.IsSettingSource0Or6() != 0;
    int quality = PIC_VALUE_NONE;
    if (byUser || byDefault) {
        quality = QualityOfWord226(model.GetPrivateWord226());
        if (quality == PIC_VALUE_NONE && byDefault) quality = 3;
    }
    if (quality == PIC_VALUE_NONE) quality = QualityOfWord222(model.GetPrivateWord222());
    *value = quality;
    return status::kOk;
}

int CPicSession::GetColorAdjustItem(int item, int* value, bool stored) {
    CSettingsModel& model = *model_;
    if (ColorModeCode(model) != PIC_COLOR_MODE_COLOR) {
        *value = 1;
        return status::kOk;
    }
    int icmMode = model.GetColorManagementMode();
    int word242 = model.GetPrivateWord242();
    if (stored && model.GetItemWordPair(&icmMode, &word242) == 0) return status::kQueryFailed;
    int code = PIC_VALUE_NONE;
    RaiseIfSessionFailed(GetColorAdjustCode(icmMode, word242, &code));
    if (item == PIC_ITEM_COLOR_ADJUST) code = MapValueByPairs(code, kColorAdjustCodePairs, 0);
    *value = code;
    return status::kOk;
}

int CPicSession::IsColorAdjustReset(bool* reset) {
    return GuardSessionCall([&] {
        if (!model_) return status::kNoModel;
        if (reset == nullptr) return status::kBadArgument;
        CSettingsModel& model = *model_;
        *reset = ColorModeCode(model) != PIC_COLOR_MODE_COLOR ||
                 (model.GetColorManagementMode() == 0 &&
                  model.GetPrivateWord242() == model.GetDefaultPrintMode());
        return status::kOk;
    });
}

// The colour adjustment (item 12's codes) of a colour-management mode and print mode (private
// word 242).
int CPicSession::GetColorAdjustCode(int icmMode, int word242, int* code) {
    switch (icmMode) {
        case 0:
            break;
        case 2:
            *code = 4;
            return status::kOk;
        case 4:
            *code = 2;
            return status::kOk;
        default:
            *code = PIC_VALUE_NONE;
            return status::kOk;
    }
    switch (word242) {
        case 0:
        case 1:
        case 2:
        case 4:
        case 5: {
            std::vector<int> offered;
            RaiseIfSessionFailed(
                GetColorAdjustList(PIC_ITEM_EXTENDED_COLOR_ADJUST, offered, false));
            *code = std::find(offered.begin(), offered.end(), 5) != offered.end() ? 5 : 1;
            return status::kOk;
        }
        case 3:
            *code = 2;
            break;
        case 6:
            *code = 3;
            break;
        case 8:
            *code = 6;
            break;
        case 10:
            *code = 7;
            break;
        default:
            *code = PIC_VALUE_NONE;
            break;
    }
    return status::kOk;
}

// Item 13 on a roll source: 1 without roll layout flag 1; with it 2, or 3 with flag 2; flag 4
// (only together with flag 1) makes them 4 and 5.
int CPicSession::GetRollOptionCode(int* value) {
    namespace roll = devmode::PrivateFlags368;
    CSettingsModel& model = *model_;
    if (model.TestSourceFlags8(model.GetSourceIndex(), cfg::SourceFlags8::kRollFeed |
                                                           cfg::SourceFlags8::kRollOptions) == 0) {
        *value = PIC_VALUE_NONE;
        return status::kOk;
    }
    if (model.TestPrivateFlags368Bits(roll::kRollLayoutFlag1) == 0) {
        *value = 1;
        return status::kOk;
    }
    const bool flag2 = model.TestPrivateFlags368Bits(roll::kRollLayoutFlag2) != 0;
    if (model.TestPrivateFlags368Bits(roll::kRollLayoutFlag4) != 0) {
        *value = flag2 ? 5 : 4;
    } else {
        *value = flag2 ? 3 : 2;
    }
    return status::kOk;
}

// Item 5: sources that fix the first switch answer 1, a model that fixes the second one 2; a
// paper that chooses the switches by its byte 46 decides next; else the second switch itself.
int CPicSession::GetOutputSwitchCode(int* value) {
    namespace f8 = cfg::SourceFlags8;
    namespace f12 = cfg::SourceFlags12;
    CSettingsModel& model = *model_;
    const int source = model.GetSourceIndex();
    if (model.TestSourceFlags12(source, f12::kFirstSwitchKept) != 0 ||
        model.TestSourceFlags8(source, f8::kSecondSwitchOff) != 0) {
        *value = 1;
        return status::kOk;
    }
    if (model.TestDatFlags20(cfg::DatFlags20::kSecondSwitchFixed) != 0) {
        *value = 2;
        return status::kOk;
    }
    const int paper = model.GetPaperIndex();
    if (model.TestPaperFlags20(paper, cfg::PaperFlags20::kOutputByte) != 0) {
        int byte46 = 0;
        if (model.GetPaperByte46(paper, &byte46) != 1) return status::kUnexpected;
        if (byte46 == 1) {
            *value = 2;
            return status::kOk;
        }
        if (byte46 != 0 && byte46 != 3) {
            *value = 1;
            return status::kOk;
        }
    }
    if (model.TestPrivateFlags780Bits(devmode::PrivateFlags780::kSecondSwitch) == 0) {
        *value = 1;
        return status::kOk;
    }
    const bool rollSwitchOff =
        model.TestDatFlags28(cfg::DatFlags28::kRollConfiguration) != 0 &&
        model.TestSourceFlags8(source, f8::kRollKind40000) != 0 &&
        model.TestSourceFlags12(source, f12::kKind4 | f12::kKind10) != 0 &&
        model.TestMediaTypeFlags8(model.GetCurrentMediaTypeIndex(),
                                  cfg::MediaTypeFlags8::kRollSecondSwitchOff) != 0;
    *value = rollSwitchOff ? 1 : 2;
    return status::kOk;
}

// Item 14: the margin kind + 1 on a source that offers margin kinds, else PIC_VALUE_NONE.
int CPicSession::GetMarginKindCode(int marginKind, int* value) {
    namespace f8 = cfg::SourceFlags8;
    CSettingsModel& model = *model_;
    const std::uint32_t kinds = model.TestDatFlags28(cfg::DatFlags28::kRollConfiguration) != 0
                                    ? f8::kRollKind40000 | f8::kBorderless
                                    : f8::kBorderless;
    const bool offered = model.TestDatFlags20(cfg::DatFlags20::kMarginKinds) != 0 &&
                         model.TestSourceFlags8(model.GetSourceIndex(), kinds) != 0;
    *value = offered ? marginKind + 1 : PIC_VALUE_NONE;
    return status::kOk;
}

// Item 17: 1, or on a poster 2 with overlapping tiles and 3 with marks; the second value is the
// poster's tile mask without the skipped tiles.
int CPicSession::GetPosterCode(int* value, int* tileMask, bool stored) {
    namespace poster = devmode::PosterFlags;
    constexpr int kTileBits = 0xFFFF;  // the skip mask is a 16-bit word, one bit per tile
    CSettingsModel& model = *model_;
    int code = 1;
    int mask = model.GetPosterTileMask();
    if (!stored && model.GetMultiPage() < 0) {
        if (model.TestPosterFlagsBits(poster::kOverlap) != 0) {
            code = 2;
        } else if (model.TestPosterFlagsBits(poster::kMarks) != 0) {
            code = 3;
        }
        mask &= ~(model.GetPosterSkipMask() & kTileBits);
    }
    *value = code;
    *tileMask = mask;
    return status::kOk;
}

// Item 50: 1 outside colour; 2 or 1 for the colour-management modes and print mode 3; else by
// the model's colour processing class.
int CPicSession::GetFeature4Code(int* value) {
    CSettingsModel& model = *model_;
    if (ColorModeCode(model) != PIC_COLOR_MODE_COLOR) {
        *value = 1;
        return status::kOk;
    }
    const int icmMode = model.GetColorManagementMode();
    const int word242 = model.GetPrivateWord242();
    if (icmMode != 0 || word242 == 3) {
        *value = icmMode == 4 || word242 == 3 ? 2 : 1;
        return status::kOk;
    }
    switch (model.GetColorProcessingClass()) {
        case 0:
            *value = 4;
            break;
        case 1:
            *value = 3;
            break;
        case 2:
            *value = 5;
            break;
        default:
            *value = 1;
            break;
    }
    return status::kOk;
}
