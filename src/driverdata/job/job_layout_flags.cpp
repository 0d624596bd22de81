// The job layout record's media flags, layout flags and paper code, and the colour variant of
// the current media. Each flag word is built in the order of its rules: a later rule may clear
// what an earlier one set.
#include "driverdata/job/job_layout_flags.h"

#include <cstdlib>

#include "driverdata/job/job_geometry.h"
#include "driverdata/job/job_struct_builder.h"
#include "foundation/config/cfg_flags.h"
#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/layout_code.h"
#include "model/settings/settings_model.h"
#include "model/userdata/ucf_format.h"
#include "mvuict/devmode.h"

namespace Layout = settings::LayoutCode;

namespace joblayout {

namespace {

constexpr int kMonochrome = 1;
constexpr int kColor = 2;
constexpr int kColorMode2 = 2;  // the second colour table
constexpr int kCustomPaperId = MVUICT_PAPER_SIZE_CUSTOM;
// A roll page at most this long (0.1 mm) is a cut sheet as the paper code tells them apart.
constexpr std::int32_t kShortPageTenthMm = 1500;
constexpr int kColorManagementMode2 = 2;
constexpr int kWord248Value4 = 4;
constexpr int kWord248Value7 = 7;
constexpr int kPrivateWord292Value2 = 2;
// The platen value's bit that the layout flags test.
constexpr std::uint32_t kPlatenLayoutBit = 0x1;
constexpr char kPrePrintSection[] = "ModelDependentCommand";
constexpr char kPrePrintKey[] = "PrePrintJS0";
constexpr std::uint32_t kPrePrintChars = 32;

// One common bit is enough, so a mask of several bits asks whether at least one of them is set.
bool Has(std::uint32_t word, std::uint32_t mask) { return (word & mask) != 0; }

// A false condition leaves the bits as they are and does not remove them. Several rules can
// therefore add to the same flag, and a rule that has to take one back must call Clear.
void Set(std::uint32_t& word, std::uint32_t mask, bool on = true) {
    if (on) word |= mask;
}
void Clear(std::uint32_t& word, std::uint32_t mask) { word &= ~mask; }

bool IsRollConfiguration(CSettingsModel& model) {
    return model.TestDatFlags28(cfg::DatFlags28::kRollConfiguration) != 0;
}

// The colour copy of a fill made the job colour; the caller's model still says monochrome.
bool CallerIsMonochromeCopy(const JobStructContext& context, CSettingsModel& callerModel) {
    return (context.Flags & jobstruct::kColorCopy) != 0 && callerModel.GetColor() == kMonochrome;
}

// Three independent grounds are tried in turn. The last one needs the caller's model, because in a
// colour copy the filled model no longer says monochrome.
bool IsMonochromeOutput(CSettingsModel& model, const JobStructContext& context,
                        CSettingsModel& callerModel) {
    if (model.GetColor() == kMonochrome &&
        model.TestMediaColorModes(model.GetCurrentMediaIndex(),
                                  cfg::MediaColorModes::kMonoOutput)) {
        return true;
    }
    const int word248 = model.GetPrivateDword248();
    // This ground does not look at the colour setting: the rule bit, colour management mode 2 and
    // one of the two word values must all be present.
    if (model.TestPrivateFlags356Bits(devmode::PrivateFlags356::kMonochromeOutputRule) &&
        model.GetColorManagementMode() == kColorManagementMode2 &&
        (word248 == kWord248Value4 || word248 == kWord248Value7)) {
        return true;
    }
    return CallerIsMonochromeCopy(context, callerModel);
}

// The ".VIF" file names a command to send before the job.
bool HasPrePrintCommand(CSettingsModel& model) {
    char text[kPrePrintChars] = {};
    model.ReadVifString(kPrePrintSection, kPrePrintKey, text, sizeof text, "", nullptr);
    // Only the first character matters here, as the text itself is not used. The zeroed buffer
    // makes a read that writes nothing count as no command.
    return text[0] != '\0';
}

// Roll layouts without the roll option whose paper width loses the margin pair.
bool NarrowsTargetByMargins(int code) {
    // These are whole codes as well; a further option bit takes a layout out of the list, and its
    // paper width is then used uncut.
    switch (code) {
        case Layout::kRoll | Layout::kRollBorderless:
        case Layout::kRollLayout1 | Layout::kRoll | Layout::kRollBorderless:
        case Layout::kRollLayout1And2Borderless:
        case Layout::kRollLayout1And8 | Layout::kRoll | Layout::kRollBorderless:
            return true;
        default:
            return false;
    }
}

// The id of the paper the source allows (not the custom size) whose width in 0.1 mm is
// nearest to target; the first on a tie; the custom size when there is none.
std::int32_t FindNearestPaperByWidth(CSettingsModel& model, std::int32_t target) {
    int count = 0;
    model.GetPaperCount(&count);
    const std::uint32_t mask = model.GetSourceMask();
    std::int32_t best = kCustomPaperId;
    // A negative distance means that no paper has been accepted yet. Zero could not serve for
    // this, since it is the distance of an exact match.
    std::int64_t bestDistance = -1;
    for (int i = 0; i < count; ++i) {
        int id = 0;
        if (!model.IsPaperAvailableForSource(i, mask) || !model.GetPaperId(i, &id) ||
            id == kCustomPaperId) {
            continue;
        }
        // The size is cleared for each paper, so a record that cannot be read is judged by width 0
        // and not by the width of the paper before it.
        cfg::SizePair size{};
        model.GetPaperRecordSize(i, &size, sizeof size);
        const std::int64_t distance =
            std::llabs(std::int64_t{Inch360ToTenthMm(size.width)} - target);
        // The strict comparison keeps the earlier paper on a tie: for a target of 2000, widths of
        // 1900 and 2100 are both 100 away and the one listed first wins.
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = id;
        }
    }
    return best;
}

}  // namespace

// The second colour mode is tested first and so wins over the plain colour setting; whatever is
// neither ends as mono. The index in the result is the linked one for the chosen block, not the
// current media index, so it must only be used with that block's getters.
ColorVariant GetColorVariant(CSettingsModel& model) {
    const int media = model.GetCurrentMediaIndex();
    if (model.TestDatFlags24(cfg::DatFlags24::kSecondColorMode) &&
        model.GetColorMode() == kColorMode2) {
        return {ColorVariant::Block::kColor2, model.GetLinkedMediaIndex3(media)};
    }
    if (model.GetColor() == kColor) {
        return {ColorVariant::Block::kColor, model.GetLinkedMediaIndex1(media)};
    }
    return {ColorVariant::Block::kMono, model.GetLinkedMediaIndex2(media)};
}

namespace {

using VariantRead = int (CCfgDat::*)(int, int*);

// The caller supplies one getter for each block, and the variant picks the one its linked index
// belongs to. Passing the getters in another order would read the wrong table without an error. A
// value that cannot be read is 0.
int ReadVariant(CSettingsModel& model, const ColorVariant& variant, VariantRead color2,
                VariantRead color, VariantRead mono) {
    VariantRead read = variant.block == ColorVariant::Block::kColor2  ? color2
                       : variant.block == ColorVariant::Block::kColor ? color
                                                                      : mono;
    int value = 0;
    (model.*read)(variant.mediaIndex, &value);
    return value;
}

}  // namespace

std::int32_t GetVariantDword0(CSettingsModel& model, const ColorVariant& variant) {
    return ReadVariant(model, variant, &CCfgDat::GetMediaColor2Dword0,
                       &CCfgDat::GetMediaColorDword0, &CCfgDat::GetMediaMonoDword0);
}

std::int32_t GetVariantDword4(CSettingsModel& model, const ColorVariant& variant) {
    return ReadVariant(model, variant, &CCfgDat::GetMediaColor2Dword4,
                       &CCfgDat::GetMediaColorDword4, &CCfgDat::GetMediaMonoDword4);
}

std::uint32_t GetVariantFlags52(CSettingsModel& model, const ColorVariant& variant) {
    return static_cast<std::uint32_t>(ReadVariant(model, variant, &CCfgDat::GetMediaColor2Flags52,
                                                  &CCfgDat::GetMediaColorFlags52,
                                                  &CCfgDat::GetMediaMonoFlags52));
}

// The order of the rules matters for flags 2 and 4: flag 4 must be final before flag 2 can be
// derived from it. The caller decides about the response flag, which is only passed through.
std::uint32_t ComputeMediaFlags(CSettingsModel& model, const JobStructContext& context,
                                bool responseHeld) {
    using namespace MediaFlag;
    namespace PF324 = devmode::PrivateFlags324;
    const auto pf324 = static_cast<std::uint32_t>(model.GetPrivateFlags324());
    const std::uint32_t pa = jobgeometry::GetCurrentPaperAttributes(model);
    const std::uint32_t f52 = GetVariantFlags52(model, GetColorVariant(model));
    const int source = model.GetSourceIndex();
    const int media = model.GetCurrentMediaIndex();
    auto media20 = [&](std::uint32_t mask) { return model.TestMediaFlags20(media, mask) != 0; };

    std::uint32_t flags = 0;
    // Any one of three grounds is enough. The variant's flag blocks only the source's request; the
    // private flags and the paper still set flag 1 on their own.
    Set(flags, kFlag1,
        Has(pf324, PF324::kWantsMediaFlag40) || Has(pa, cfg::PaperFlags20::kMediaFlag1) ||
            (model.TestSourceFlags12(source, cfg::SourceFlags12::kMediaFlag1) &&
             !Has(f52, cfg::ModeFlags52::kNoSourceMediaFlag1)));

    Set(flags, kFlag2, Has(pf324, PF324::kWantsMediaFlag10));
    // The media overrides the private setting in both directions. If it has both bits, On wins
    // because it is tested first; if it has neither, the private setting stands.
    if (media20(cfg::MediaFlags20::kMediaFlag2On)) {
        Set(flags, kFlag2);
    } else if (media20(cfg::MediaFlags20::kMediaFlag2Off)) {
        Clear(flags, kFlag2);
    }

    // The private flags ask for flag 4, and the paper or the source can each refuse it. Neither of
    // those two can set it.
    Set(flags, kFlag4, Has(pf324, PF324::kWantsMediaFlag1));
    if (Has(pa, cfg::PaperFlags20::kNoMediaFlag4)) Clear(flags, kFlag4);
    if (model.TestSourceFlags12(source, cfg::SourceFlags12::kNoFlag324Bit4)) Clear(flags, kFlag4);

    // For such media flag 2 becomes the opposite of flag 4, whatever was decided above. When the
    // paper has refused flag 4, flag 2 is set. Clear is needed first because Set with a false
    // condition would leave an old bit standing.
    if (media20(cfg::MediaFlags20::kMediaFlag2ByFlag4)) {
        Clear(flags, kFlag2);
        Set(flags, kFlag2, !Has(flags, kFlag4));
    }

    Set(flags, kFlag400, model.TestMediaFlags24(media, cfg::MediaFlags24::kMediaFlag400) != 0);

    Set(flags, kModeControl,
        model.TestDatFlags20(cfg::DatFlags20::kModeControl) &&
            media20(cfg::MediaFlags20::kModeControl) &&
            (context.Flags & jobstruct::kColorCopy) != 0);

    if (model.TestDatFlags24(cfg::DatFlags24::kMediaModeOptions) &&
        Has(pf324, PF324::kMediaModeField)) {
        Set(flags, kMediaMode);
        const bool mode1 = Has(pf324, PF324::kMediaMode1);
        const bool mode2 = Has(pf324, PF324::kMediaMode2);
        // The two mode bits exclude each other: if both or neither are chosen, only kMediaMode
        // remains and no particular mode is reported.
        Set(flags, kMediaMode1, mode1 && !mode2);
        Set(flags, kMediaMode2, !mode1 && mode2);
    }

    // This is the same test as in GetColorVariant, so the flag is set exactly when the variant
    // reads from the second colour block. The two tests must be changed together.
    if (model.TestDatFlags24(cfg::DatFlags24::kSecondColorMode) &&
        model.GetColorMode() == kColorMode2) {
        Set(flags, kSecondColorMode);
        Set(flags, kWord292Value2, model.GetPrivateWord292() == kPrivateWord292Value2);
    }

    Set(flags, kResponse, responseHeld);
    return flags;
}

// Most rules read the filled model; the caller's model is used only for the monochrome rule. Flag
// 200 is collected from many rules, and the last duplex rule may remove it again, so a new rule
// for it belongs before the duplex part.
std::uint32_t ComputeLayoutFlags(CSettingsModel& model, const JobStructContext& context,
                                 CSettingsModel& callerModel) {
    using namespace LayoutFlag;
    namespace PF364 = devmode::PrivateFlags364;
    namespace PF356 = devmode::PrivateFlags356;
    auto t364 = [&](std::uint32_t mask) { return model.TestPrivateFlags364Bits(mask) != 0; };
    auto t368 = [&](std::uint32_t mask) { return model.TestPrivateFlags368Bits(mask) != 0; };
    auto t356 = [&](std::uint32_t mask) { return model.TestPrivateFlags356Bits(mask) != 0; };
    const std::uint32_t contextFlags = context.Flags;
    const int source = model.GetSourceIndex();
    const int media = model.GetCurrentMediaIndex();
    int mtf = 0;
    model.GetMediaTypeFlags8(model.GetCurrentMediaTypeIndex(), &mtf);
    const auto mediaTypeFlags = static_cast<std::uint32_t>(mtf);

    std::uint32_t flags = 0;
    // With the roll configuration the roll feed bit counts only while the roll option is off;
    // without it the bit is enough.
    if (IsRollConfiguration(model)) {
        Set(flags, kRollFeed, t364(PF364::kRollFeed) && t364(PF364::kRollOptionOff));
    } else {
        Set(flags, kRollFeed, t364(PF364::kRollFeed));
    }

    // A source of kind 1 cannot feed from a roll, so this must come after the roll feed rule whose
    // result it takes back.
    if (model.TestSourceFlags12(source, cfg::SourceFlags12::kKind1)) {
        Set(flags, kSourceKind1);
        Clear(flags, kRollFeed);
        Set(flags, kFlag200);
    }

    Set(flags, kSourceFlag40000, t364(PF364::kSourceFlag40000));

    if (model.TestPrivateFlags352Bits(devmode::PrivateFlags352::kSourceBorderless)) {
        Set(flags, kBorderless | kSourceBorderless);
    }

    // Either of the two media type bits is enough. The roll flag then chooses between flag 800 and
    // flag 200, so this rule adds just one of them.
    if (Has(mediaTypeFlags,
            cfg::MediaTypeFlags8::kLayoutBit1 | cfg::MediaTypeFlags8::kLayoutBit400) &&
        t364(PF364::kRollOptionOff)) {
        Set(flags, t364(PF364::kRollFlag32) ? kFlag800 : kFlag200);
    }

    // The media type can forbid the first roll layout flag but has no influence on the second.
    // That one depends on its own private bit and on the permission in the context flags.
    if (t368(devmode::PrivateFlags368::kRollLayoutFlag1)) {
        Set(flags, kRollLayout1, !Has(mediaTypeFlags, cfg::MediaTypeFlags8::kNoRollLayoutOption));
        Set(flags, kRollLayout4,
            t368(devmode::PrivateFlags368::kRollLayoutFlag4) &&
                (contextFlags & jobstruct::kPermitLayoutFlag80000) != 0);
    }

    Set(flags, kRollFlag2, t364(PF364::kRollFlag2));
    Set(flags, kFlag2, t356(PF356::kJobLayoutFlag2));
    // One private bit switches on three flags together. If it is not set, a flag 2 from the rule
    // above stays.
    Set(flags, kFlag8000000 | kFlag200 | kFlag2, t356(PF356::kJobLayoutFlags8000202));
    Set(flags, kFlag4, t356(PF356::kJobLayoutFlag4));
    Set(flags, kFlag8,
        model.TestPrivateFlags184Bits(devmode::PrivateFlags184::kJobLayoutFlag8) != 0);
    Set(flags, kBorderless,
        model.TestPrivateFlags780Bits(devmode::PrivateFlags780::kSecondSwitch) != 0);

    // Flag 200 may already be set at this point, and these rules can only add it.
    Set(flags, kFlag200,
        model.TestDatFlags20(cfg::DatFlags20::kLayoutFlag200) || model.IsPageFlag16Set());
    Set(flags, kFlag200, model.GetMultiPage() < 0);
    Set(flags, kSwapMargins,
        model.TestPrivateFlags324Bits(devmode::PrivateFlags324::kSwapMargins) != 0);

    if (model.IsDuplexOn()) {
        Set(flags, kFlag200);
        // Modes 2 and 3 get a single flag here; the 4000 and 2000 choices are made only for
        // standard duplex.
        if (model.IsDuplexMode2Or3()) {
            Set(flags, kTwoSidedMode2Or3);
        } else {
            Set(flags, kTwoSidedStandard);
            Set(flags, kTwoSided4000, (contextFlags & jobstruct::kJobOption4) != 0);
            // The rotation selection replaces flag 4000 with flag 2000, so it has to be checked
            // after job option 4 has had its say.
            if ((contextFlags & jobstruct::kRotationSelection1) != 0) {
                Clear(flags, kTwoSided4000);
                Set(flags, kTwoSided2000);
            }
        }
        // This applies to both kinds of duplex and comes last because it overrules the choices
        // before it. It also takes back flag 200, including one set by a rule outside the duplex
        // part.
        if ((contextFlags & jobstruct::kJobOption8) != 0) {
            Set(flags, kTwoSided2000 | kTwoSided8000);
            Clear(flags, kTwoSided4000 | kFlag200);
        }
    }

    Set(flags, kAlways);
    Set(flags, kMonochromeOutput, IsMonochromeOutput(model, context, callerModel));

    // Where the configuration has a silent setting, only the model's value 1 sets the flag and the
    // media is not asked. The media flag decides for the other configurations.
    if (model.TestDatFlags20(cfg::DatFlags20::kSilentA | cfg::DatFlags20::kSilentB)) {
        Set(flags, kSilent, model.GetSilentFlag() == 1);
    } else {
        Set(flags, kSilent,
            model.TestMediaFlags20(media, cfg::MediaFlags20::kLayoutFlag200000) != 0);
    }

    Set(flags, kFlag1000000,
        model.TestPrivateFlags324Bits(devmode::PrivateFlags324::kKind19Option) ||
            model.TestMediaFlags24(media, cfg::MediaFlags24::kLayoutFlag1000000));

    if (model.TestDatFlags24(cfg::DatFlags24::kPlatenA | cfg::DatFlags24::kPlatenB)) {
        // The start value 0 means that a query that writes nothing leaves the platen flag off.
        std::uint32_t platen = 0;
        model.GetPlatenInfo(&platen);
        Set(flags, kPlaten, Has(platen, kPlatenLayoutBit));
    }

    Set(flags, kPrePrintCommand, HasPrePrintCommand(model));
    return flags;
}

// A standard paper keeps its id. User papers and the custom size are classified further: by page
// length with the roll configuration or without roll feed, and by the nearest paper width for a
// roll feed on other models.
std::int32_t ComputePaperCode(CSettingsModel& model) {
    int v = model.GetOutputPaperSize();
    int group4 = 0;
    model.GetItemGroup4Count(&group4);
    // Paper ids from the first user id up to the group-4 item count past it name user papers.
    if (v >= userdata::kUserIdBase && v <= userdata::kUserIdBase + group4) v = kCustomPaperId;
    if (v != kCustomPaperId) return v;

    const bool rollFeed = model.TestPrivateFlags364Bits(devmode::PrivateFlags364::kRollFeed) != 0;
    if (IsRollConfiguration(model) || !rollFeed) {
        std::int32_t resolution[2] = {};
        model.GetDeviceResolution(resolution);
        // No length can be told without a vertical resolution.
        if (resolution[1] <= 0) return kCustomPaperId;
        // The length is cut, not rounded, before it is compared: at 600 dpi 3545 dots are 1500.7
        // and still count as short, while 3546 dots give 1501 and do not.
        const std::int32_t length =
            DotsToTenthMmTruncated(model.GetPhysicalPageLength(), resolution[1]);
        // The first user id serves here as the code for a short page; it does not say that the
        // user paper with that id was selected.
        return length <= kShortPageTenthMm ? userdata::kUserIdBase : kCustomPaperId;
    }

    std::int32_t target = model.GetPaperWidth();
    if (NarrowsTargetByMargins(model.GetLayoutCode())) {
        std::int32_t m[4];
        jobgeometry::GetPaperMarginSet(model, model.GetPrivateWord372(), m);
        // The left and right margins are added in model units and converted once to 0.1 mm, the
        // unit of the target. Two margins of 180 units are one inch, so a width of 2100 becomes
        // 2100 - 254 = 1846.
        target -= Inch360ToTenthMm(m[0] + m[2]);
    }
    return FindNearestPaperByWidth(model, target);
}

}  // namespace joblayout
