// The job layout record's sub-blocks: when each exists and what it holds. Each fill writes the
// whole block, so that a record filled again holds nothing of the fill before.
#include "driverdata/job/job_layout_blocks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "driverdata/job/job_geometry.h"
#include "driverdata/job/job_struct_builder.h"
#include "foundation/config/cfg_flags.h"
#include "foundation/core/bits.h"
#include "foundation/core/wrap32.h"
#include "foundation/text/safe_string.h"
#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/layout_code.h"
#include "model/settings/settings_model.h"

using jobstruct::kPathChars;
namespace Layout = settings::LayoutCode;

namespace joblayout {

namespace {

enum Side { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

constexpr std::size_t kInkKeyBytes = cfg::kInkKeySize;
constexpr int kPaperMarginWord = -1;  // GetPaperMarginsInDots: the paper's own margin record
// The platen value's bit that the print block reports.
constexpr std::uint32_t kPlatenPrintBit = 0x2;
constexpr int kScaleUnit = 1024;  // the print block's 100 %

// Band kinds of JobBandBlock.
constexpr std::uint16_t kBandKind1 = 1;
constexpr std::uint16_t kBandKind2 = 2;
constexpr std::uint16_t kBandKind3 = 3;

// Roll layouts that keep their top and bottom margins: the margin block takes the record's
// sizes as they are.
bool KeepsRecordSizesInMarginBlock(int code) {
    // Whole codes are compared, not single bits, so a layout that carries one more option bit than
    // a case here falls to the default. A new combination needs its own case.
    switch (code) {
        case Layout::kBorderlessKeepingTopBottom:
        case Layout::kKeepsTopBottom | Layout::kRollFull:
        case Layout::kKeepsTopBottom | Layout::kRollLayout1 | Layout::kRollFull:
        case Layout::kRollBannerKeepingTopBottom:
        case Layout::kKeepsTopBottom | Layout::kRollLayout1And8 | Layout::kRollFull:
            return true;
        default:
            return false;
    }
}

// A text of the context: copied when both its address and a length above 0 are given, the
// length cut as the text is; otherwise the block stays empty and the length 0.
std::int32_t FillText(char* block, const char* text, std::int32_t length) {
    // Without a block the length is 0 as well, so the ink block does not announce a text that has
    // nowhere to be stored.
    if (!block) return 0;
    // Clearing comes before the check of the text, so that a refill without a text also removes
    // the one from the last fill.
    std::memset(block, 0, kPathChars);
    if (!text || length <= 0) return 0;
    // The cast needs the test for a length above 0 before it, since a negative length would turn
    // into a huge count. A length of 300 is stored as 259; a text that ends earlier does not
    // shorten the returned value.
    const std::size_t count = std::min(static_cast<std::size_t>(length), kTextChars);
    CopyText(block, text, count);
    return static_cast<std::int32_t>(count);
}

}  // namespace

// The inner blocks are freed first because their addresses are held in the block itself. The
// caller's own pointer still has the old address afterwards and must not be used again.
void FreeInkBlock(JobInkBlock* ink) {
    if (!ink) return;
    CJobStructBuilder::FreeLockedBlock(ink->InkKeyBytes);
    CJobStructBuilder::FreeLockedBlock(ink->Text1);
    CJobStructBuilder::FreeLockedBlock(ink->Text2);
    CJobStructBuilder::FreeLockedBlock(ink);
}

void FreeHtBlock(JobHtBlock* ht) {
    if (!ht) return;
    CJobStructBuilder::FreeLockedBlock(ht->Values);
    CJobStructBuilder::FreeLockedBlock(ht);
}

void FreeResponseBlock(JobResponseBlock* response) {
    if (!response) return;
    CJobStructBuilder::FreeLockedBlock(response->TransformLibraryPath);
    CJobStructBuilder::FreeLockedBlock(response->ResponsePath);
    CJobStructBuilder::FreeLockedBlock(response);
}

// The block must not be null, and the text must not lie inside it, because the clear runs before
// the copy. Limiting the count to kTextChars leaves the last byte as the terminator.
void CopyText(char* block, const char* text, std::size_t count) {
    std::memset(block, 0, kPathChars);
    SafeCopyN(block, kPathChars, text, std::min(count, kTextChars));
}

// Start and length are always written, the band kind only when the result is true, so a caller
// must check the result before it uses the kind. The same layout code can give another kind with
// the roll configuration than without it: kRollLayout1 | kRoll is kind 1 there and kind 3 here.
bool BandOf(const LayoutState& s, std::int32_t paperLength, JobBandBlock* band) {
    const int code = s.code;
    band->Start = 0;
    band->Length = 0;
    // Bands of the roll configuration carry only their kind; start and length keep the zeros set
    // above.
    if (s.roll) {
        switch (code) {
            case Layout::kRollLayout1 | Layout::kRoll:
            case Layout::kRollLayout1 | Layout::kRoll | Layout::kRollOption:
            case Layout::kRollLayout1 | Layout::kRoll | Layout::kRollBorderless:
            case Layout::kRollLayout1 | Layout::kRollFull:
            case Layout::kRollLayout1 | Layout::kRollFull | Layout::kFit:
            case Layout::kKeepsTopBottom | Layout::kRollLayout1 | Layout::kRollFull:
                band->BandKind = kBandKind1;
                return true;
            case Layout::kRollLayout1And2 | Layout::kRoll | Layout::kRollOption:
            case Layout::kRollLayout1And2Borderless:
            case Layout::kRollBanner:
            case Layout::kRollBanner | Layout::kFit:
            case Layout::kRollBannerKeepingTopBottom:
                band->BandKind = kBandKind2;
                return true;
            default:
                return false;
        }
    }
    switch (code) {
        case Layout::kRollLayout1 | Layout::kRoll:
        case Layout::kRollLayout1 | Layout::kRoll | Layout::kRollBorderless:
            band->BandKind = kBandKind3;
            band->Length = paperLength;
            return true;
        case Layout::kRollLayout1 | Layout::kRoll | Layout::kRollOption:
        case Layout::kRollLayout1 | Layout::kRollFull:
            band->BandKind = kBandKind1;
            band->Length = paperLength;
            return true;
        case Layout::kRollLayout1And2Borderless:
            band->BandKind = kBandKind3;
            // The band begins after the left margin and loses the same amount in length, so its
            // end stays at the paper length: 5000 with a margin of 100 gives start 100 and length
            // 4900. The difference is formed in 64 bits, so the subtraction itself cannot
            // overflow.
            band->Start = s.mDots[kLeft];
            band->Length = Wrap32(std::int64_t{paperLength} - s.mDots[kLeft]);
            return true;
        case Layout::kRollBanner:
            band->BandKind = kBandKind2;
            band->Start = s.mDots[kTop];
            // The unprintable offset enters with its sign, so a negative one shortens the band: a
            // paper length of 10000, an offset of -237 and a bottom margin of 50 give 9713.
            band->Length = Wrap32(std::int64_t{paperLength} + s.oy - s.mDots[kBottom]);
            return true;
        default:
            return false;
    }
}

// With the roll configuration the source alone decides. Otherwise the source must allow borderless
// printing and the layout must not be the one that keeps its top and bottom margins.
bool HasMarginBlock(const LayoutState& s) {
    if (s.roll) return s.model.TestSourceFlags8(s.source, cfg::SourceFlags8::kRollKind40000) != 0;
    return s.model.TestSourceFlags8(s.source, cfg::SourceFlags8::kBorderless) &&
           s.code != Layout::kBorderlessKeepingTopBottom;
}

// The record's printable and area sizes must be filled before this call, as they are the starting
// values here. The block then describes the same page with the margins d in place of the selected
// margins p.
void FillMarginBlock(JobMarginBlock* block, const JobLayoutRecord* record, const LayoutState& s) {
    block->PrintableWidth = record->PrintableWidth;
    block->PrintableLength = record->PrintableLength;
    block->AreaWidth = record->AreaWidth;
    block->AreaLength = record->AreaLength;
    block->OffsetX = 0;
    block->OffsetY = 0;
    // The sizes are already copied and the offsets are 0 at this point, so the early return leaves
    // a complete block.
    if (s.roll && KeepsRecordSizesInMarginBlock(s.code)) return;

    std::int32_t d[4];
    if (s.model.TestDatFlags24(cfg::DatFlags24::kConfigMargins)) {
        jobgeometry::GetConfigMarginsInDots(s.model, d);
    } else {
        jobgeometry::GetPaperMarginsInDots(s.model, kPaperMarginWord, d);
    }
    const std::int32_t* p = s.mDots;
    // This is how much the left and right margins together grow when d replaces p, and both widths
    // change by it. With d at 60 on each side and p at 50, the widths grow by 20 and OffsetX
    // becomes 10.
    const std::int64_t g = std::int64_t{d[kLeft]} + d[kRight] - p[kLeft] - p[kRight];
    block->PrintableWidth = Wrap32(record->PrintableWidth + g);
    block->AreaWidth = Wrap32(record->AreaWidth + g);
    block->OffsetX = Wrap32(std::int64_t{d[kLeft]} - p[kLeft]);
    // Only without the roll configuration do the vertical margins count, and then only for OffsetY
    // and AreaLength. PrintableLength stays as the record has it in both cases.
    if (!s.roll) {
        block->OffsetY = Wrap32(std::int64_t{d[kTop]} - p[kTop]);
        block->AreaLength =
            Wrap32(std::int64_t{record->AreaLength} + d[kTop] + d[kBottom] - p[kTop] - p[kBottom]);
    }
}

void FillPrintBlock(JobPrintBlock* block, std::uint16_t version, CSettingsModel& model) {
    int flags72 = 0;
    model.GetDatFlags72(&flags72);
    auto flags = static_cast<std::uint32_t>(flags72);
    // The gated flags pass only while the private byte has its keep bit; otherwise they are
    // removed even if the configuration sets them.
    if ((static_cast<std::uint32_t>(model.GetPrivateByte311()) &
         devmode::PrivateByte311::kKeepsPrintFlag8) == 0) {
        flags &= ~cfg::DatFlags72::kByte311Gated;
    }
    block->Version = version;
    block->Reserved = 0;
    block->Flags = flags;
    // Private byte 304 is a difference from 100 percent: 0 gives 1024 and 50 gives 1536.
    // Multiplying before dividing keeps the precision, and the rest is cut off, so 3 gives 1054
    // and not 1054.72.
    block->ScaleFactor =
        static_cast<std::uint32_t>((model.GetPrivateByte304() + 100) * kScaleUnit / 100);
    block->Byte305 = static_cast<std::uint16_t>(model.GetPrivateByte305());
    block->Byte306 = static_cast<std::uint16_t>(model.GetPrivateByte306());
    block->Byte307 = static_cast<std::uint16_t>(model.GetPrivateByte307());
    block->Byte308 = static_cast<std::uint16_t>(model.GetPrivateByte308());
    block->Byte309 = static_cast<std::uint32_t>(model.GetPrivateByte309());
    block->Byte310 = static_cast<std::uint16_t>(model.GetPrivateByte310());
    if (model.TestDatFlags24(cfg::DatFlags24::kPlatenPrintA | cfg::DatFlags24::kPlatenPrintB)) {
        // The value starts at 0, so a platen query that writes nothing reports the bit as not set.
        std::uint32_t platen = 0;
        model.GetPlatenInfo(&platen);
        block->Platen = (platen & kPlatenPrintBit) != 0 ? 1 : 0;
    } else {
        block->Platen = static_cast<std::uint16_t>(model.GetPrivateByte312());
    }
    block->Mvrt = model.TestDatFlags24(cfg::DatFlags24::kMvrtInfo)
                      ? static_cast<std::uint16_t>(model.GetMvrtInfo())
                      : static_cast<std::uint16_t>(model.GetPrivateByte313());
    block->Byte314 = static_cast<std::uint16_t>(model.GetPrivateByte314());
}

void FillInkBlock(JobInkBlock* block, std::uint16_t version, CSettingsModel& model,
                  const JobStructContext& context) {
    block->Version = version;
    block->Reserved = 0;
    int inkSet = 0;
    model.GetDatWord112(&inkSet);
    std::uint8_t key[kInkKeyBytes] = {};
    model.GetInkSetRecordKey(inkSet, key, sizeof key);
    int maskValue = 0;
    model.GetInkKeyMask(&maskValue);
    const auto mask = static_cast<std::uint32_t>(maskValue);
    std::int32_t count = 0;
    if (std::uint8_t* bytes = block->InkKeyBytes) {
        // The whole kPathChars bytes are cleared, not just the key's length, so the key block must
        // be allocated at that size like the text blocks.
        std::memset(bytes, 0, kPathChars);
        for (int i = 0; i < static_cast<int>(kInkKeyBytes); ++i) {
            // The chosen key bytes are packed without gaps: if the mask names positions 0 and 2,
            // key[0] and key[2] go to bytes 0 and 1 and the count is 2. Without a key block the
            // count stays 0.
            if ((mask & BitAt(i)) != 0) bytes[count++] = key[i];
        }
    }
    block->InkKeyCount = count;
    block->Text1Length = FillText(block->Text1, context.Text1, context.Text1Length);
    block->Text2Length = FillText(block->Text2, context.Text2, context.Text2Length);
    block->Reserved28 = 0;
    block->Reserved32 = 0;
}

// On false nothing in the block has been written, so the caller must not use it. The limits on n
// leave 1 to 7 values, which together with the count byte fit into kHtBytes.
bool FillHtBlock(JobHtBlock* block, std::uint16_t version, CSettingsModel& model) {
    int n = 0;
    model.GetDatByte78(&n);
    if (!model.TestDatFlags40(cfg::DatFlags40::kHtInfo) || n <= 0 ||
        n >= static_cast<int>(kHtBytes)) {
        return false;
    }
    block->Version = version;
    block->Reserved = 0;
    std::uint8_t* values = block->Values;
    // A block without a values pointer still counts as filled; only its header is written.
    if (!values) return true;
    std::memset(values, 0, kHtBytes);
    std::uint8_t stored[kHtBytes] = {};
    // The stored bytes are taken only if their own count byte agrees with the configured number.
    // Otherwise the values stay zero and the result is still true.
    if (model.GetHtInfo(stored) == 1 && stored[0] == n) {
        // The count byte is copied along with the values, hence the one extra: n = 4 copies 5
        // bytes.
        std::memcpy(values, stored, static_cast<std::size_t>(n) + 1);
    }
    return true;
}

}  // namespace joblayout
