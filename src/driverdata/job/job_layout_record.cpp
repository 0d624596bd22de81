// The job layout record (job-structure kind 0): how the page lies on the device, in dots at
// the model's device resolution unless a field says otherwise, with its sub-blocks.
//
// A fill writes every field and every sub-block it keeps, so a record may be filled more than
// once; a sub-block whose condition does not hold is freed and its pointer set to 0, and a
// later fill skips it. Every write stays within its block's size.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "driverdata/job/job_geometry.h"
#include "driverdata/job/job_layout_blocks.h"
#include "driverdata/job/job_layout_flags.h"
#include "driverdata/job/job_struct_builder.h"
#include "foundation/config/cfg_flags.h"
#include "foundation/core/wrap32.h"
#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/layout_code.h"
#include "model/settings/settings_model.h"
#include "model/userdata/ucf_format.h"

using namespace jobstruct;
using namespace joblayout;
namespace Layout = settings::LayoutCode;

namespace {

// Builds, fills and frees a layout record with its optional sub-blocks. Creation allocates
// sub-blocks according to the builder's version fields, and one failed allocation releases the
// whole record. A fill first gathers layout code, source, resolution, offsets and margins into one
// LayoutState that the geometry helpers share, then writes the fields. The order matters: the band
// block needs the paper length, the margin block is handed the partly filled record, and the last
// step compares the printable size with the area to settle a flag. A held printer response moves
// from the builder into the record.
enum Side { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

constexpr int kPaperMarginWord = -1;  // GetPaperMarginSet: the paper's own margin record
constexpr int kSelectedMarginKind0 = 0;
constexpr int kMonochrome = 1;  // dmColor
constexpr std::int32_t kColorKindMonochrome = 0;
constexpr std::int32_t kColorKindColor = 2;
constexpr std::int32_t kMediaClass1 = 1;
constexpr std::int32_t kMediaClass2 = 2;
constexpr int kCustomPaperId = MVUICT_PAPER_SIZE_CUSTOM;
constexpr std::uint16_t kReserved92 = 0xFFFF;
constexpr int kVersion1 = 1;
constexpr int kPrintBlockVersion2 = 2;
// Media types 338 and 340 print the alternative bottom margins at this size (model units).
constexpr int kMediaType338 = 338;
constexpr int kMediaType340 = 340;
constexpr std::int32_t kAlternativeBottom = 241;
// Custom paper narrower by this much (model units) still matches a paper of the list.
constexpr std::int32_t kWidthTolerance = 42;
// The extra length of a roll borderless layout on media types with the roll flag.
constexpr std::int32_t kRollExtraLength = 156;

// Model lengths are in 1/360 inch: at 600 dpi, 360 units become 600 dots and the width tolerance
// of 42 becomes 70.
std::int32_t Dots(std::int32_t value, std::int32_t dpi) { return Inch360ToDotsRounded(value, dpi); }

// Returns a typed null so that a caller frees a block and clears its pointer in one assignment. It
// suits blocks that own no others; the ink and Ht blocks hold nested blocks and go through their
// own free functions.
template <typename Block>
Block* Freed(Block* block) {
    CJobStructBuilder::FreeLockedBlock(block);
    return nullptr;
}

void ReadMarginRecord(CSettingsModel& model, int index, std::int32_t out[4]) {
    // Cleared first, so a negative index yields four zero margins. The copy below is sized by
    // cfg::PaperMarginRecord, so that struct must not outgrow the four values the callers provide.
    std::fill(out, out + 4, 0);
    if (index >= 0) model.GetPaperMarginRecord(index, out, sizeof(cfg::PaperMarginRecord));
}

// The member pointer selects which margin column of the current paper entry is read; that column
// holds an index into the margin records, not a margin. If the getter writes nothing, the index
// stays 0 and record 0 is used.
void ReadEntryMargins(CSettingsModel& model, int (CCfgDat::*word)(int, int*), std::int32_t out[4]) {
    int index = 0;
    (model.*word)(jobgeometry::FindCurrentPaperEntry(model), &index);
    ReadMarginRecord(model, index, out);
}

// Roll layouts with the roll option whose area loses the unprintable length.
bool LowersAreaByOffset(int code) {
    // Whole codes are compared, not single bits: a listed layout combined with one more bit falls
    // to the default and keeps its area length.
    switch (code) {
        case Layout::kRollFull:
        case Layout::kRollLayout1 | Layout::kRollFull:
        case Layout::kRollBanner:
        case Layout::kRollLayout1And8 | Layout::kRollFull:
        case Layout::kRollFull | Layout::kFit:
        case Layout::kRollLayout1 | Layout::kRollFull | Layout::kFit:
        case Layout::kRollBanner | Layout::kFit:
        case Layout::kRollLayout1And8 | Layout::kRollFull | Layout::kFit:
            return true;
        default:
            return false;
    }
}

bool IsCustomPaperSize(CSettingsModel& model) {
    const int size = model.GetPaperSize();
    int userPapers = 0;
    model.GetUserPaperCount(&userPapers);
    return size == kCustomPaperId ||
           (size >= userdata::kUserIdBase && size <= userdata::kUserIdBase + userPapers);
}

// A paper of the list the source allows (not the custom size) whose width in dots is within
// tolerance of width.
bool HasPaperOfWidth(CSettingsModel& model, std::int32_t width, std::int32_t tolerance,
                     std::int32_t dpi) {
    int count = 0;
    model.GetPaperCount(&count);
    const std::uint32_t mask = model.GetSourceMask();
    for (int i = 0; i < count; ++i) {
        int id = 0;
        // Papers the source does not allow are skipped before their id is read, and so are papers
        // whose id cannot be read. The custom size is left out because it describes no fixed width
        // to match.
        if (!model.IsPaperAvailableForSource(i, mask) || !model.GetPaperId(i, &id) ||
            id == kCustomPaperId) {
            continue;
        }
        cfg::SizePair size{};
        model.GetPaperRecordSize(i, &size, sizeof size);
        // The difference is taken in 64 bits because width may have wrapped to an extreme value.
        // With a tolerance of 70 dots, a 5100-dot paper matches widths from 5030 to 5170.
        if (std::llabs(std::int64_t{Dots(size.width, dpi)} - width) <= tolerance) return true;
    }
    return false;
}

bool CurrentMediaTypeHas(CSettingsModel& model, std::uint32_t mask) {
    return model.TestMediaTypeFlags8(model.GetCurrentMediaTypeIndex(), mask) != 0;
}

// The page, margins and offsets come from the job and the configuration: worked out in 64 bits,
// and the record keeps the low 32 bits of each length (Wrap32).
void FillPrintableAndArea(JobLayoutRecord* record, const LayoutState& s) {
    CSettingsModel& model = s.model;
    std::int32_t adjusted[2] = {};
    jobgeometry::GetAdjustedPageSize(model, adjusted);
    // Both sizes start from the same adjusted page. Some deductions below touch both and some only
    // the printable size; FillJobLayout later tests the two for equality, so moving a deduction
    // from one to the other can change the record's borderless flag.
    std::int64_t printableWidth = adjusted[0];
    std::int64_t printableLength = adjusted[1];
    std::int64_t areaWidth = adjusted[0];
    std::int64_t areaLength = adjusted[1];

    // Only a roll model with a length-keeping code skips this block; the same code on a sheet
    // model still loses the offset.
    if (!(s.roll && Layout::KeepsPageLengthOnRollModel(s.code))) {
        if (model.TestPrivateFlags780Bits(devmode::PrivateFlags780::kSecondSwitch) &&
            !model.TestSourceFlags8(s.source, cfg::SourceFlags8::kSecondSwitchOff)) {
            std::int32_t a[4];
            std::int32_t b[4];
            ReadEntryMargins(model, &CCfgDat::GetPaperWord30, a);
            ReadEntryMargins(model, &CCfgDat::GetPaperWord28, b);
            const int mediaType = model.GetPrivateDword232();
            if (mediaType == kMediaType338 || mediaType == kMediaType340) {
                // Giving both records the same bottom makes the difference below 0, so these media
                // types lose no length at this step.
                a[kBottom] = kAlternativeBottom;
                b[kBottom] = kAlternativeBottom;
            }
            const std::int64_t extra = std::int64_t{b[kBottom]} - a[kBottom];
            if (extra > 0) {
                // Only a larger second bottom margin shortens the page: bottoms of 120 and 60
                // units differ by 60, which takes off 100 dots at 600 dpi. The cast keeps 16
                // signed bits, so the amount subtracted is limited to that range.
                printableLength -= static_cast<std::int16_t>(Dots(Wrap32(extra), s.y));
            }
        }
        printableLength -= s.oy;
        printableLength += jobgeometry::GetExtraLength(model);
        // For other layouts the area keeps the unprintable length, and the two lengths then differ
        // by at least this step's offset unless the extra length makes up for it.
        if (LowersAreaByOffset(s.code)) areaLength -= s.oy;
    }

    // Custom paper narrower than any paper of the list loses half its margins and more.
    if (!s.roll &&
        (model.TestPrivateFlags364Bits(devmode::PrivateFlags364::kSourceFlag40000) ||
         model.TestPrivateFlags352Bits(devmode::PrivateFlags352::kSourceBorderless)) &&
        IsCustomPaperSize(model)) {
        // The margins are added before conversion, so rounding happens once and not per side.
        const std::int32_t b = Dots(Wrap32(std::int64_t{s.m[kLeft]} + s.m[kRight]), s.x);
        const std::int32_t e = Dots(kWidthTolerance, s.x);
        if (!HasPaperOfWidth(model, Wrap32(printableWidth - b), e, s.x)) {
            // With left and right margins of 60 units at 600 dpi, b is 200 and e is 70, so both
            // widths shrink by 100 + 70 = 170 dots.
            printableWidth -= b / 2 + e;
            areaWidth -= b / 2 + e;
        }
    }

    if (s.roll) {
        std::int32_t d = 0;
        const bool rollMediaType =
            CurrentMediaTypeHas(model, cfg::MediaTypeFlags8::kRollSecondSwitchOff);
        if (s.code == Layout::kBorderless || s.code == (Layout::kBorderless | Layout::kFit)) {
            std::int32_t m0[4];
            std::int32_t m1[4];
            jobgeometry::GetPaperMarginSet(model, kSelectedMarginKind0, m0);
            jobgeometry::GetPaperMarginSet(model, kPaperMarginWord, m1);
            // Adds top and bottom of the selected set and of the paper's own set. Four margins of
            // 30 units plus the extra 156 make 276 units, or 460 dots at 600 dpi.
            std::int64_t sum = std::int64_t{m0[kTop]} + m0[kBottom] + m1[kTop] + m1[kBottom];
            if (rollMediaType) sum += kRollExtraLength;
            d = Dots(Wrap32(sum), s.y);
        } else if (s.code == Layout::kBorderlessKeepingTopBottom && rollMediaType &&
                   model.TestPrivateFlags780Bits(devmode::PrivateFlags780::kSecondSwitch)) {
            d = Dots(kRollExtraLength, s.y);
        }
        // Taken from both lengths, so the difference between them is unchanged; d stays 0 for roll
        // layouts that match neither case above.
        printableLength -= d;
        areaLength -= d;
    }

    // A source that states no width (0, or a record that cannot be read) limits nothing:
    // taken as a limit, it would leave nothing to print on.
    int sourceWidth = 0;
    model.GetSourceDword48(s.source, &sourceWidth);
    if (sourceWidth > 0) {
        const std::int64_t w = Dots(sourceWidth, s.x);
        // The limit is applied after the deductions, so it caps the final widths: a source of 3060
        // units at 600 dpi cuts a 7200-dot width to 5100. Lengths are not limited.
        areaWidth = std::min(areaWidth, w);
        printableWidth = std::min(printableWidth, w);
    }

    record->PrintableWidth = Wrap32(printableWidth);
    record->PrintableLength = Wrap32(printableLength);
    record->AreaWidth = Wrap32(areaWidth);
    record->AreaLength = Wrap32(areaLength);
}

std::int32_t TopOffset(const LayoutState& s) {
    CSettingsModel& model = s.model;
    std::int32_t margins[4] = {};
    model.GetPhysicalPageMargins(margins);
    // On a page turned by 180 degrees the physical bottom margin lies at the top edge.
    std::int32_t top = model.IsPageRotated180() ? margins[kBottom] : margins[kTop];
    if (Layout::IsBorderlessSheetLayout(s.code)) {
        std::int32_t m[4];
        if (model.TestDatFlags24(cfg::DatFlags24::kConfigMargins)) {
            jobgeometry::GetConfigMarginsInDots(model, m);
        } else {
            jobgeometry::GetPaperMarginsInDots(model, kPaperMarginWord, m);
        }
        // Replaces the value chosen above, so rotation has no effect on the margin used for
        // borderless sheet layouts.
        top = m[kTop];
    }
    std::int32_t rect[4] = {};
    model.GetPrivateRect728(rect);
    // Subtracting in 64 bits avoids signed overflow; the rectangle's top may exceed the margin,
    // which gives a negative offset.
    return static_cast<std::int32_t>(std::int64_t{top} - rect[kTop]);
}

std::int32_t LeftMargin(const LayoutState& s) {
    // Layouts that do not shift across report 0. For the others the margin is returned in model
    // units, since neither branch below converts it to dots.
    if (!Layout::ShiftsAcrossInJob(s.code, true)) return 0;
    std::int32_t m[4];
    if (s.model.TestDatFlags24(cfg::DatFlags24::kConfigMargins)) {
        ReadEntryMargins(s.model, &CCfgDat::GetPaperWord44, m);
    } else {
        jobgeometry::GetPaperMarginSet(s.model, kPaperMarginWord, m);
    }
    return m[kLeft];
}

LayoutState ReadLayoutState(CSettingsModel& model) {
    // The values are positional, so they must follow the member order of LayoutState; the zeros
    // are replaced below. The state refers to the model and does not copy it, so it must not
    // outlive it.
    LayoutState s{model,
                  model.TestDatFlags28(cfg::DatFlags28::kRollConfiguration) != 0,
                  model.GetLayoutCode(),
                  model.GetSourceIndex(),
                  0,
                  0,
                  0,
                  0,
                  {},
                  {}};
    std::int32_t resolution[2] = {};
    model.GetDeviceResolution(resolution);
    s.x = resolution[0];
    s.y = resolution[1];
    std::int32_t offset[2] = {};
    jobgeometry::GetUnprintableOffset(model, offset);
    s.ox = offset[0];
    s.oy = offset[1];
    // The same selected margin set is kept twice: in model units for sums that are converted once,
    // and in dots for direct use.
    jobgeometry::GetPaperMarginSet(model, model.GetPrivateWord372(), s.m);
    jobgeometry::GetPaperMarginsInDots(model, model.GetPrivateWord372(), s.mDots);
    return s;
}

}  // namespace

JobLayoutRecord* CJobStructBuilder::CreateJobLayout() {
    auto* record = static_cast<JobLayoutRecord*>(AllocZeroedBlock(sizeof(JobLayoutRecord)));
    if (!record) return nullptr;
    bool complete = true;
    // A failure is only noted and allocation goes on, which leaves each pointer either valid or
    // null from the zeroed record. One check at the end can then release everything.
    auto allocate = [&](std::size_t bytes) {
        void* block = AllocZeroedBlock(bytes);
        if (!block) complete = false;
        return block;
    };
    // An unsupported version leaves the pointer null, and the fill then skips that block.
    if (BandBlockVersion == kVersion1) {
        record->BandBlock = static_cast<JobBandBlock*>(allocate(sizeof(JobBandBlock)));
    }
    if (PrintBlockVersion == kVersion1 || PrintBlockVersion == kPrintBlockVersion2) {
        record->PrintBlock = static_cast<JobPrintBlock*>(allocate(sizeof(JobPrintBlock)));
    }
    record->Name = static_cast<char*>(allocate(kPathChars));
    if (InkBlockVersion == kVersion1) {
        if (auto* ink = static_cast<JobInkBlock*>(allocate(sizeof(JobInkBlock)))) {
            // Attached to the record before its own buffers are allocated, so a failure among them
            // is cleaned up through the record.
            record->InkBlock = ink;
            ink->InkKeyBytes = static_cast<std::uint8_t*>(allocate(kPathChars));
            ink->Text1 = static_cast<char*>(allocate(kPathChars));
            ink->Text2 = static_cast<char*>(allocate(kPathChars));
        }
    }
    if (MarginBlockVersion == kVersion1) {
        record->MarginBlock = static_cast<JobMarginBlock*>(allocate(sizeof(JobMarginBlock)));
    }
    if (HtBlockVersion == kVersion1) {
        if (auto* ht = static_cast<JobHtBlock*>(allocate(sizeof(JobHtBlock)))) {
            record->HtBlock = ht;
            ht->Values = static_cast<std::uint8_t*>(allocate(kHtBytes));
        }
    }
    record->JobModuleName = static_cast<char*>(allocate(kPathChars));
    if (!complete) {
        FreeJobLayout(record);
        return nullptr;
    }
    return record;
}

void CJobStructBuilder::FreeJobLayout(JobLayoutRecord* record) {
    if (!record) return;
    // Pointers may be null here, after a partial creation or after a fill that dropped a block.
    // The record itself goes last because its pointers are read up to then.
    FreeLockedBlock(record->BandBlock);
    FreeLockedBlock(record->PrintBlock);
    FreeLockedBlock(record->Name);
    FreeLockedBlock(record->JobModuleName);
    FreeInkBlock(record->InkBlock);
    FreeLockedBlock(record->MarginBlock);
    FreeHtBlock(record->HtBlock);
    FreeResponseBlock(record->ResponseBlock);
    FreeLockedBlock(record);
}

int CJobStructBuilder::FillJobLayout(JobLayoutRecord* record, JobStructContext* context) {
    CSettingsModel& model = *context->Model;
    // While a saved model exists the fill describes another one, and the saved model stands for
    // the caller's settings; otherwise both names refer to the same object.
    CSettingsModel& callerModel = SavedModel ? *SavedModel : model;

    const LayoutState s = ReadLayoutState(model);

    record->StructVersion = LayoutVersion;
    record->Reserved2 = 0;
    // Media mode 1 is tested first and so reports colour even when dmColor is monochrome. On a
    // colour copy, a caller's monochrome setting still counts as monochrome.
    if (model.TestPrivateFlags324Bits(devmode::PrivateFlags324::kMediaMode1)) {
        record->ColorKind = kColorKindColor;
    } else if (model.GetColor() == kMonochrome ||
               ((context->Flags & kColorCopy) != 0 && callerModel.GetColor() == kMonochrome)) {
        record->ColorKind = kColorKindMonochrome;
    } else {
        record->ColorKind = kColorKindColor;
    }
    // Chosen once, so that MediaValue0 and MediaValue4 come from the same mode block.
    const joblayout::ColorVariant variant = joblayout::GetColorVariant(model);
    record->MediaValue0 = joblayout::GetVariantDword0(model, variant);
    record->ResolutionX = s.x;
    record->ResolutionY = s.y;
    std::int16_t mediaResolution[2] = {};
    model.GetMediaBytes36(model.GetCurrentMediaIndex(), mediaResolution, sizeof mediaResolution);
    record->MediaResolutionX = mediaResolution[0];
    record->MediaResolutionY = mediaResolution[1];
    record->PaperWidth = Wrap32(std::int64_t{model.GetPhysicalPageWidth()} - s.ox);
    record->PaperLength = Wrap32(std::int64_t{model.GetPhysicalPageLength()} - s.oy);
    FillPrintableAndArea(record, s);
    record->MarginDifference = model.GetPrivateDword676();
    record->TopOffset = TopOffset(s);

    record->MediaType = model.GetMediaType();
    record->MediaClass =
        model.TestMediaFlags20(model.GetCurrentMediaIndex(), cfg::MediaFlags20::kMediaClass2)
            ? kMediaClass2
            : kMediaClass1;
    record->Copies = model.GetCopies();
    // Read once, before the path is handed over further down, so the media flags and the response
    // block are decided on the same state.
    const bool responseHeld = (BrsFlags & Brs::kReady) != 0 && BrsExtractPath != nullptr;
    record->MediaFlags = joblayout::ComputeMediaFlags(model, *context, responseHeld);
    record->LayoutFlags = joblayout::ComputeLayoutFlags(model, *context, callerModel);
    record->Reserved80 = 0;
    record->DefaultSource = model.GetDefaultSource();
    record->PaperCode = joblayout::ComputePaperCode(model);
    record->Reserved92 = kReserved92;
    record->Reserved94 = 0;
    record->Reserved96 = 0;
    record->MediaValue4 = joblayout::GetVariantDword4(model, variant);

    if (JobBandBlock* band = record->BandBlock) {
        // Uses PaperLength, which must already be written. The version is set only when there is a
        // band to describe.
        if (BandOf(s, record->PaperLength, band)) {
            band->Version = BandBlockVersion;
        } else {
            record->BandBlock = Freed(band);
        }
    }
    record->LeftMargin = LeftMargin(s);
    if (char* name = record->Name) {
        // A null name and an empty one are treated alike: the block is dropped.
        if (context->Name && context->Name[0] != '\0') {
            CopyText(name, context->Name, kTextChars);
        } else {
            record->Name = Freed(name);
        }
    }
    if (JobPrintBlock* print = record->PrintBlock) {
        // Starts at 0, so flags that cannot be read drop the print block.
        int flags72 = 0;
        model.GetDatFlags72(&flags72);
        if (flags72 != 0) {
            FillPrintBlock(print, PrintBlockVersion, model);
        } else {
            record->PrintBlock = Freed(print);
        }
    }
    if (JobInkBlock* ink = record->InkBlock) {
        if (model.TestDatFlags20(cfg::DatFlags20::kInkBlock)) {
            FillInkBlock(ink, InkBlockVersion, model, *context);
        } else {
            FreeInkBlock(ink);
            record->InkBlock = nullptr;
        }
    }
    if (JobMarginBlock* margin = record->MarginBlock) {
        if (HasMarginBlock(s)) {
            margin->Version = MarginBlockVersion;
            margin->Reserved = 0;
            // Receives the record as well as the state, so it has to stay after the size and
            // offset fields.
            FillMarginBlock(margin, record, s);
        } else {
            record->MarginBlock = Freed(margin);
        }
    }
    record->Value656 = model.GetPrivateWord656();
    if (JobHtBlock* ht = record->HtBlock) {
        if (!FillHtBlock(ht, HtBlockVersion, model)) {
            FreeHtBlock(ht);
            record->HtBlock = nullptr;
        }
    }
    record->Reserved136 = 0;
    if (char* moduleName = record->JobModuleName) {
        // Cleared first, so a refill with a shorter name, or a getter that writes nothing, leaves
        // no text from the previous fill.
        std::memset(moduleName, 0, kPathChars);
        model.GetJobModuleName(moduleName, kPathChars);
    }
    // An earlier fill's response goes first; the builder hands its response to one record.
    FreeResponseBlock(record->ResponseBlock);
    record->ResponseBlock = nullptr;
    if (ResponseBlockVersion == kVersion1 && responseHeld) {
        auto* response = static_cast<JobResponseBlock*>(AllocZeroedBlock(sizeof(JobResponseBlock)));
        auto* library = static_cast<char*>(AllocZeroedBlock(kPathChars));
        // Both blocks must exist before the path changes hands. If either allocation fails, the
        // builder keeps the path, the record has no response block, and the fill still returns 1.
        if (response && library) {
            response->Version = static_cast<std::int32_t>(ResponseBlockVersion);
            model.GetTransformDllPath(library, kPathChars);
            response->TransformLibraryPath = library;
            // Moves the pointer and clears the builder's copy, so the path has one owner; a later
            // fill finds no held response unless a new one is set.
            response->ResponsePath = std::exchange(BrsExtractPath, nullptr);
            record->ResponseBlock = response;
            BrsFlags |= Brs::kHandedToLayout;
        } else {
            FreeLockedBlock(response);
            FreeLockedBlock(library);
        }
    }

    // Must come after both sizes and the flags are final. If printable size and area are both 4960
    // by 7016 the flag is cleared; if the printable length is 100 dots shorter, it stays.
    if ((record->LayoutFlags & joblayout::LayoutFlag::kBorderless) != 0 &&
        (record->LayoutFlags & joblayout::LayoutFlag::kSourceBorderless) == 0 &&
        record->PrintableWidth == record->AreaWidth &&
        record->PrintableLength == record->AreaLength) {
        record->LayoutFlags &= ~joblayout::LayoutFlag::kBorderless;
    }
    return 1;
}
