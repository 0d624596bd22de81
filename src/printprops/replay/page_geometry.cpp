// The replay page geometry (Get_ReplayOption type 2): the sheet as the printer prints it, in
// dots of the job's device resolution, turned into the sheet's orientation when the page lies
// across it. Values read from the configuration that cannot be read count as 0.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "driverdata/job/job_geometry.h"
#include "driverdata/job/page_rotation.h"
#include "foundation/config/cfg_flags.h"
#include "foundation/core/wrap32.h"
#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/layout_code.h"
#include "model/settings/settings_model.h"
#include "printprops/replay/replay_parts.h"

namespace Layout = settings::LayoutCode;
namespace PF364 = devmode::PrivateFlags364;

// The answer leaves this code as raw bytes through memcpy, so the size and offsets are a fixed
// format and the build stops if a field moves. The offsets 32 and 60 are also the cut points of
// the two shorter answers.
static_assert(sizeof(ReplayPageGeometryRecord) == 64);
static_assert(offsetof(ReplayPageGeometryRecord, Margins) == 16);
static_assert(offsetof(ReplayPageGeometryRecord, RollWidth) == 32);
static_assert(offsetof(ReplayPageGeometryRecord, LayoutMarginEdges) == 40);
static_assert(offsetof(ReplayPageGeometryRecord, RollMode) == 56);
static_assert(offsetof(ReplayPageGeometryRecord, SourceFlag10000) == 60);

namespace {

// The order matters: every array of four margins or edges here is indexed by it, and the opposite
// of a side is (side + 2) % 4, which pairs left with right and top with bottom.
enum Side { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

// The answer's size by kind: the parts up to the roll width, up to the source flag, all.
constexpr int kKind1Size = offsetof(ReplayPageGeometryRecord, RollWidth);
// With the offsets checked above, the three kinds answer 32, 60 and 64 bytes. Each shorter answer
// is a prefix of the longer one, which is why one record serves all kinds.
constexpr int kKind2Size = offsetof(ReplayPageGeometryRecord, SourceFlag10000);
constexpr int kKind3Size = sizeof(ReplayPageGeometryRecord);

constexpr int kPaperMarginWord = -1;  // GetPaperMarginsInDots: the paper's own margin record
constexpr int kMaximumBound = 1;      // GetCurrentSourceCustomSizeBound: the largest size
// Lengths in model units (1/360 inch).
constexpr std::int32_t kTrailingStrip = 142;  // after a roll banner without the roll configuration
constexpr std::int32_t kWideTrailingExtra = 156;   // after a borderless page on wide media
constexpr std::int32_t kBorderlessEdge = 42;       // kept at each end of a borderless roll page
// Equals the 42 units of a borderless edge plus the 156 units of the wide-media extra, so a change
// to either of those belongs here too.
constexpr std::int32_t kWideBorderlessEdge = 198;  // kept at the trailing end on wide media
// dmDefaultSource 4 has a roll mode of its own.
constexpr int kSourceWithRollMode3 = 4;

std::int32_t Dots(std::int32_t value, std::int32_t dpi) { return Inch360ToDotsRounded(value, dpi); }

// An unknown kind gives 0, which GetReplayPageGeometry returns as its answer without touching the
// buffer.
int AnswerSize(int kind) {
    switch (kind) {
        case 1:
            return kKind1Size;
        case 2:
            return kKind2Size;
        case 3:
            return kKind3Size;
        default:
            return 0;
    }
}

// The settings every part reads.
struct Job {
    // The arrays res and margins start as zeros and are filled only in the body, so whatever a
    // getter leaves unset counts as 0. The resolution and margins are read once here and shared by
    // every part of the record.
    Job(CSettingsModel& m, int selection)
        : model(m),
          code(m.GetLayoutCode()),
          rot(pagerotation::IsPageRotated(m, selection) != 0),
          flip(pagerotation::IsSheetFlipped(m, selection) != 0),
          roll(m.TestDatFlags28(cfg::DatFlags28::kRollConfiguration) != 0),
          wide(printprops::IsWideReplayMedia(m)),
          source(printprops::FindReplaySource(m)) {
        m.GetDeviceResolution(res);
        jobgeometry::GetPaperMarginsInDots(m, m.GetPrivateWord372(), margins);
    }

    bool Has364(std::uint32_t mask) const { return model.TestPrivateFlags364Bits(mask) != 0; }
    bool HasSecondSwitch() const {
        return model.TestPrivateFlags780Bits(devmode::PrivateFlags780::kSecondSwitch) != 0;
    }
    // The side of the sheet where the printing ends: right when the page lies across the
    // sheet, else bottom; the opposite one when the sheet is flipped.
    Side TrailingSide() const {
        if (rot) return flip ? kLeft : kRight;
        return flip ? kTop : kBottom;
    }

    // Held by reference, so a Job must not outlive the model it was built from.
    CSettingsModel& model;
    int code;
    bool rot;
    bool flip;
    bool roll;  // the roll configuration
    bool wide;
    // Index of the job's paper source, or -1 when none matches; it has to be tested before it is
    // used as an index.
    int source;
    std::int32_t res[2] = {};
    std::int32_t margins[4] = {};  // of the current paper's margin kind, all at res[0]
};

// The roll layouts whose left and right margins are the layout's margin edges.
bool HasLayoutMarginEdges(int code) {
    // The whole code is compared, not single bits: a listed combination with one more bit set
    // falls to the default, so a new roll layout needs a case of its own.
    switch (code) {
        case Layout::kBorderless:
        case Layout::kBorderlessKeepingTopBottom:
        case Layout::kBorderless | Layout::kFit:
        case Layout::kRoll | Layout::kRollBorderless:
        case Layout::kRollLayout1 | Layout::kRoll | Layout::kRollBorderless:
        case Layout::kRollLayout1And2Borderless:
        case Layout::kRollLayout1And8 | Layout::kRoll | Layout::kRollBorderless:
        case Layout::kRollFull:
        case Layout::kRollBanner:
        case Layout::kRollLayout1 | Layout::kRollFull:
        case Layout::kRollLayout1And8 | Layout::kRollFull:
        case Layout::kRollFull | Layout::kFit:
        case Layout::kRollBanner | Layout::kFit:
        case Layout::kRollLayout1 | Layout::kRollFull | Layout::kFit:
        case Layout::kRollLayout1And8 | Layout::kRollFull | Layout::kFit:
        case Layout::kKeepsTopBottom | Layout::kRollFull:
        case Layout::kRollBannerKeepingTopBottom:
        case Layout::kKeepsTopBottom | Layout::kRollLayout1 | Layout::kRollFull:
        case Layout::kKeepsTopBottom | Layout::kRollLayout1And8 | Layout::kRollFull:
            return true;
        default:
            return false;
    }
}

// Roll banners that keep the paper's top and bottom margins out of the printable size.
bool KeepsTopBottomMargins(int code, bool roll) {
    // The first four codes keep the margins in either configuration, the next four only in the
    // roll configuration. Without it kRollBanner is given a trailing strip instead, in
    // PrintMargins and in FillLayoutMarginEdges.
    switch (code) {
        case Layout::kRollFull:
        case Layout::kRollLayout1 | Layout::kRollFull:
        case Layout::kRollFull | Layout::kFit:
        case Layout::kRollLayout1 | Layout::kRollFull | Layout::kFit:
            return true;
        case Layout::kRollLayout1And8 | Layout::kRollFull:
        case Layout::kRollBanner:
        case Layout::kRollLayout1And8 | Layout::kRollFull | Layout::kFit:
        case Layout::kRollBanner | Layout::kFit:
            return roll;
        default:
            return false;
    }
}

void PrintMargins(const Job& job, std::int32_t p[4]) {
    // What is written here is already in the orientation of the answer, and FillSheet subtracts it
    // from the page size. The first branch that fits wins, and a layout that fits none keeps four
    // zeros.
    std::fill(p, p + 4, 0);
    const std::int32_t* m = job.margins;
    const std::int32_t e = Dots(kWideTrailingExtra, job.res[1]);
    if (KeepsTopBottomMargins(job.code, job.roll)) {
        p[job.rot ? kLeft : kTop] = m[kTop];
        p[job.rot ? kRight : kBottom] = m[kBottom];
    } else if (!job.roll) {
        if (job.code == Layout::kRollBanner) {
            // Negative on purpose: subtracting it lengthens the printable size. At 360 dpi the
            // strip is 142 dots, so a length of 5000 becomes 5142.
            p[job.rot ? kRight : kBottom] = -Dots(kTrailingStrip, job.res[0]);
        }
    } else if (Layout::IsBorderlessPage(job.code)) {
        // A borderless roll page loses the margins of the selected kind and those of the paper's
        // own record together, at both ends of the feed.
        std::int32_t own[4] = {};
        jobgeometry::GetPaperMarginsInDots(job.model, kPaperMarginWord, own);
        const Side trailing = job.TrailingSide();
        // Unrotated and unflipped, trailing is bottom (3) and leading is (3 + 2) % 4 = 1, top.
        // Rotated and flipped, trailing is left (0) and leading is right (2).
        const auto leading = static_cast<Side>((trailing + 2) % 4);
        // The sum is formed in 64 bits and then wrapped to 32, so extreme margins wrap instead of
        // overflowing a signed int.
        p[leading] = Wrap32(std::int64_t{m[kTop]} + own[kTop]);
        p[trailing] = Wrap32(std::int64_t{m[kBottom]} + own[kBottom] + (job.wide ? e : 0));
    } else if (job.code == Layout::kBorderlessKeepingTopBottom && job.wide &&
               job.HasSecondSwitch()) {
        p[job.TrailingSide()] = e;
    }
}

// Offsets 32 and 36: the roll's width and the largest length the source takes.
void FillRoll(const Job& job, ReplayPageGeometryRecord& g) {
    CSettingsModel& model = job.model;
    std::int32_t width = 0;
    if (job.source >= 0) {
        int dword = 0;
        model.GetSourceDword48(job.source, &dword);
        // Only the low 16 bits count, read as a signed number: 0x00010E10 gives 0x0E10, that is
        // 3600.
        width = static_cast<std::int16_t>(dword);
        // For a source with roll options the width comes from the roll paper chosen in the
        // settings and replaces the source's own. If that record yields nothing, the width is 0,
        // not the earlier value.
        if (job.roll && model.TestSourceFlags8(job.source, cfg::SourceFlags8::kRollOptions) &&
            !model.TestSourceFlags8(job.source, cfg::SourceFlags8::kRollKind40000) &&
            job.Has364(PF364::kRollFlag4)) {
            int lfpWidth = 0;
            model.GetLfpDword4(model.GetRollPaperIndex(), &lfpWidth);
            width = lfpWidth;
        }
    }
    std::int32_t bound[2] = {};
    model.GetCurrentSourceCustomSizeBound(kMaximumBound, bound);
    // The two lengths come in different units, the width in 1/360 inch and the bound in tenths of
    // a millimetre, hence two conversions. Both are done before the swap, so each keeps the
    // resolution of its own axis.
    std::int32_t roll[2] = {Dots(width, job.res[0]), TenthMmToDotsRounded(bound[1], job.res[1])};
    if (job.rot) std::swap(roll[0], roll[1]);
    g.RollWidth = roll[0];
    g.RollLength = roll[1];
}

// Offsets 40 to 52.
void FillLayoutMarginEdges(const Job& job, ReplayPageGeometryRecord& g) {
    // A working copy: the steps below change the top and bottom values for this part only, while
    // the job's margins stay as the other parts need them.
    std::int32_t m[4];
    std::copy(job.margins, job.margins + 4, m);
    // For these pages PrintMargins has already taken the top and bottom margins off the size.
    // Zeroing them first makes a later topAndBottom() write 0 rather than count them twice.
    if (job.roll && Layout::IsBorderlessPage(job.code)) m[kTop] = m[kBottom] = 0;
    std::int32_t e[4] = {};
    if (HasLayoutMarginEdges(job.code)) {
        e[job.rot ? kTop : kLeft] = m[kLeft];
        e[job.rot ? kBottom : kRight] = m[kRight];
    }
    // Captures by reference, so it writes whatever m holds at the moment of the call. The strip
    // below must therefore be added to m[kBottom] before the call.
    auto topAndBottom = [&] {
        e[job.rot ? kLeft : kTop] = m[kTop];
        e[job.rot ? kRight : kBottom] = m[kBottom];
    };
    if (job.code == Layout::kBorderless) topAndBottom();
    if (!job.roll) {
        if (job.code == Layout::kRollBanner) {
            // PrintMargins lengthened the page by the same strip, and the bottom edge grows with
            // it: a margin of 60 dots at 360 dpi becomes 202.
            m[kBottom] = Wrap32(std::int64_t{m[kBottom]} + Dots(kTrailingStrip, job.res[0]));
            topAndBottom();
        } else if (job.code == Layout::kRollLayout1And2Borderless) {
            e[job.rot ? kLeft : kTop] = m[kLeft];
            e[job.rot ? kRight : kBottom] = m[kLeft];
        }
    }
    for (int i = 0; i < 4; ++i) {
        g.LayoutMarginEdges[i] = e[i];
    }
}

// Offset 56.
int RollMode(const Job& job) {
    // Later tests override earlier ones, so their order is the priority: default source 4 beats
    // the borderless flag, which beats the two source flags, which beat plain roll feed. Roll feed
    // with the option off gives 2, kSourceFlag80000 turns that into 1, and kSourceFlag40000 on top
    // turns it back into 2.
    int mode = 0;
    if (job.Has364(PF364::kRollFeed)) mode = job.Has364(PF364::kRollOptionOff) ? 2 : 1;
    if (job.Has364(PF364::kSourceFlag80000)) mode = 1;
    if (job.Has364(PF364::kSourceFlag40000)) {
        mode = job.Has364(PF364::kRollFeed) && job.Has364(PF364::kRollOptionOff) ? 2 : 4;
    }
    if (job.model.TestPrivateFlags352Bits(devmode::PrivateFlags352::kSourceBorderless)) mode = 5;
    if (job.model.GetDefaultSource() == kSourceWithRollMode3) mode = 3;
    return mode;
}

// Offsets 16 to 28, before the roll limit.
void SheetMargins(const Job& job, std::int32_t out[4]) {
    std::int32_t physical[4] = {};
    std::int32_t gutter[4] = {};
    job.model.GetPhysicalPageMargins(physical);
    job.model.GetPrivateRect728(gutter);
    // Kept in 64 bits until the end, so that the gutter and the edge lengths can be applied in any
    // order without overflow; Wrap32 is applied once, on output.
    std::int64_t m[4];
    for (int i = 0; i < 4; ++i) {
        m[i] = std::int64_t{physical[i]} - gutter[i];
    }
    // Only top or bottom here, unlike Job::TrailingSide, because the margins are still unturned.
    // The turn at the end carries top to left and bottom to right, which gives the same side.
    const Side trailing = job.flip ? kTop : kBottom;
    const Side leading = job.flip ? kBottom : kTop;
    const std::int32_t c = Dots(kWideBorderlessEdge, job.res[1]);
    if (job.roll && Layout::IsBorderlessPage(job.code)) {
        const std::int32_t a = Dots(kBorderlessEdge, job.res[1]);
        m[leading] += a;
        m[trailing] += job.wide ? c : a;
    } else if (job.roll && job.code == Layout::kBorderlessKeepingTopBottom && job.wide &&
               job.HasSecondSwitch()) {
        // Replaces the margin at this end, whereas the borderless case above adds to it.
        m[trailing] = c;
    }
    // A quarter turn of the four sides: left, top, right, bottom of 10, 20, 30, 40 come out as 20,
    // 30, 40, 10.
    if (job.rot) {
        out[kLeft] = Wrap32(m[kTop]);
        out[kTop] = Wrap32(m[kRight]);
        out[kRight] = Wrap32(m[kBottom]);
        out[kBottom] = Wrap32(m[kLeft]);
    } else {
        for (int i = 0; i < 4; ++i) {
            out[i] = Wrap32(m[i]);
        }
    }
}

// Offsets 0 to 28.
void FillSheet(const Job& job, ReplayPageGeometryRecord& g) {
    // Index of the sheet axis that becomes the answer's width. When the page lies across the
    // sheet, a resolution of 360 by 720 is answered as 720 by 360, and the size is read crosswise
    // in the same way.
    const int across = job.rot ? 1 : 0;
    g.ResolutionX = job.res[across];
    g.ResolutionY = job.res[1 - across];

    std::int32_t size[2] = {};
    jobgeometry::GetAdjustedPageSize(job.model, size);
    std::int32_t p[4];
    PrintMargins(job, p);
    // The print margins are already turned, so left and right come off the width in both
    // orientations; only the size still needs the index.
    std::int64_t width = std::int64_t{size[across]} - p[kLeft] - p[kRight];
    std::int64_t length = std::int64_t{size[1 - across]} - p[kTop] - p[kBottom];

    std::int32_t m[4];
    SheetMargins(job, m);

    // A source that states no roll width (0, or a record that cannot be read) limits nothing:
    // taken as a limit, it would leave nothing to print on.
    int rollWidth = 0;
    if (job.source >= 0) job.model.GetSourceDword48(job.source, &rollWidth);
    if (rollWidth > 0) {
        const std::int32_t limit = Dots(rollWidth, g.ResolutionX);
        cfg::SizePair largest{};
        job.model.GetSourceMaxCustomSize(job.source, &largest, sizeof largest);
        const std::int32_t sheet = TenthMmToDotsRounded(largest.width, g.ResolutionX);
        // Printable size and margins change together so that both margins and the limit still add
        // up to the source's largest sheet. Unrotated, with a sheet of 3600, a left margin of 50
        // and a limit of 3000, the right margin becomes 550 and the width 3000.
        if (job.rot && length > limit) {
            m[kTop] = Wrap32(std::int64_t{sheet} - m[kBottom] - limit);
            length = limit;
        } else if (!job.rot && width > limit) {
            m[kRight] = Wrap32(std::int64_t{sheet} - m[kLeft] - limit);
            width = limit;
        }
    }
    g.PrintableWidth = Wrap32(width);
    g.PrintableLength = Wrap32(length);
    for (int i = 0; i < 4; ++i) {
        g.Margins[i] = m[i];
    }
}

}  // namespace

namespace printprops {

// Gives the index of the first source whose id equals the default source, both cut to signed 16
// bits, so among duplicates the lowest index wins. An id counts only when its read returns 1. With
// no match, or no sources, the result is -1.
int FindReplaySource(CSettingsModel& model) {
    int count = 0;
    model.GetSourceCount(&count);
    const auto wanted = static_cast<std::int16_t>(model.GetDefaultSource());
    for (int i = 0; i < count; ++i) {
        int id = 0;
        if (model.GetSourceId(i, &id) == 1 && static_cast<std::int16_t>(id) == wanted) return i;
    }
    return -1;
}

// Wide here means just that the current media type carries this one flag; no width is measured.
bool IsWideReplayMedia(CSettingsModel& model) {
    return model.TestMediaTypeFlags8(model.GetCurrentMediaTypeIndex(),
                                     cfg::MediaTypeFlags8::kRollSecondSwitchOff) != 0;
}

// Builds a whole Job on every call, reading the settings afresh. The placement of roll banners
// uses it so that the page is shifted by the same margins that shorten the printable size here.
void GetReplayPrintMargins(CSettingsModel& model, int selection, std::int32_t out[4]) {
    PrintMargins(Job(model, selection), out);
}

// Returns the bytes the kind needs in every case, so a caller can ask with a null buffer or a
// short one, and nothing is written then. Success looks the same as a size query: the caller has
// to compare the result with its own size.
int GetReplayPageGeometry(PrintPropertiesRecord& record, CSettingsModel& model, int kind, void* out,
                          int size) {
    const int answer = AnswerSize(kind);
    if (answer == 0 || out == nullptr || size < answer) return answer;
    const Job job(model, record.RotationSelection);
    // Zeroed first, so a field no part fills is answered as 0 instead of stray memory.
    ReplayPageGeometryRecord g{};
    if (kind == 3) {
        g.SourceFlag10000 = job.source >= 0 && model.TestSourceFlags8(
                                                   job.source, cfg::SourceFlags8::kNoWatermark) != 0
                                ? 1
                                : 0;
    }
    if (kind >= 2) {
        FillRoll(job, g);
        FillLayoutMarginEdges(job, g);
        g.RollMode = RollMode(job);
    }
    FillSheet(job, g);
    std::memcpy(out, &g, static_cast<std::size_t>(answer));
    return answer;
}

}  // namespace printprops
