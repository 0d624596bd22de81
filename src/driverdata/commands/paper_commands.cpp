#include "driverdata/commands/paper_commands.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"

namespace {

namespace f8 = cfg::SourceFlags8;
using driverdata::WithHeader;

constexpr int kPortrait = 1;
constexpr int kDuplexOff = 1;      // dmDuplex of one-sided printing
constexpr int kScalingOff = -2;    // ChangeScalingMode: neither fit nor zoom
constexpr int kWhichLargest = 1;   // GetCurrentSourceCustomSizeBound
constexpr int kWhichSmallest = 0;  // GetCurrentSourceCustomSizeBound
constexpr int kMarginUnit = 360;   // the margins of MVDD_ID_PAPER_MARGIN are in 1/360 inch
constexpr int kDefaultMarginKindCount = 3;
constexpr std::uint32_t kSixteenBitLength = 0x7FFF;
constexpr std::int32_t kMaxSixteenBit = 32767;

// Margin positions: left, top, right, bottom.
constexpr int kLeft = 0;
constexpr int kTop = 1;
constexpr int kRight = 2;
constexpr int kBottom = 3;

// The caller's 16-bit variable, which need not be aligned.
void Store16(void* data, int value) {
    const auto word = static_cast<std::int16_t>(value);
    std::memcpy(data, &word, sizeof word);
}

int ValueOf(void* data) { return static_cast<std::int16_t>(reinterpret_cast<std::intptr_t>(data)); }

bool FitsSixteenBits(std::int32_t length) {
    return (static_cast<std::uint32_t>(length) & ~kSixteenBitLength) == 0;
}

// The margin kinds exist on roll and borderless sources of the roll configuration (unless
// PrivateWord374 keeps the paper's own margins) and on borderless sources elsewhere.
bool MarginKindsExist(CSettingsModel& model) {
    const int source = model.GetSourceIndex();
    if (model.TestDatFlags28(cfg::DatFlags28::kRollConfiguration)) {
        return model.TestSourceFlags8(source, f8::kRollKind40000 | f8::kBorderless) &&
               model.GetPrivateWord374() != 1;
    }
    return model.TestSourceFlags8(source, f8::kBorderless) != 0;
}

// -1 unless the kinds exist and can be chosen; then the configuration's count (3 when it says 0).
int GetMarginKindCount(CSettingsModel& model, std::int16_t* out) {
    *out = -1;
    if (MarginKindsExist(model) && model.TestDatFlags20(cfg::DatFlags20::kMarginKinds)) {
        int count = 0;
        model.GetDatByte76(&count);
        *out = static_cast<std::int16_t>(count != 0 ? count : kDefaultMarginKindCount);
    }
    return MVDD_OK;
}

// The index of the source record of dmDefaultSource, or -1.
int FindDefaultSourceRecord(CSettingsModel& model) {
    int count = 0;
    model.GetSourceCount(&count);
    const auto wanted = static_cast<std::int16_t>(model.GetDefaultSource());
    for (int i = 0; i < count; ++i) {
        int id = 0;
        if (model.GetSourceId(i, &id) == 1 && static_cast<std::int16_t>(id) == wanted) return i;
    }
    return -1;
}

// The area in portrait, and the orientation of the page, as the caller's six lengths.
struct Area {
    std::int32_t paper[2];
    std::int32_t printable[2];
    std::int32_t margin[2];  // left, top
};

Area Oriented(const PaperSizeRecord& area, int orientation) {
    Area out{{area.PaperWidth, area.PaperLength},
             {area.PrintableWidth, area.PrintableLength},
             {area.LeftMargin, area.TopMargin}};
    if (orientation != kPortrait) {
        std::swap(out.paper[0], out.paper[1]);
        std::swap(out.printable[0], out.printable[1]);
        std::swap(out.margin[0], out.margin[1]);
    }
    return out;
}

void FillSize16(PaperSize16Record* record, int value) {
    record->PaperWidth = static_cast<std::int16_t>(value);
    record->PaperLength = static_cast<std::int16_t>(value);
    record->PrintableWidth = static_cast<std::int16_t>(value);
    record->PrintableLength = static_cast<std::int16_t>(value);
    record->LeftMargin = static_cast<std::int16_t>(value);
    record->TopMargin = static_cast<std::int16_t>(value);
}

std::int16_t Clamp16(std::int32_t value) {
    return static_cast<std::int16_t>(
        std::clamp<std::int32_t>(value, -kMaxSixteenBit - 1, kMaxSixteenBit));
}

}  // namespace

// ---- Shared operations.

int CPaperSizeCommand::FindPaperForCurrentSource(int paperId, int* indexOut) {
    CSettingsModel& model = *Model();
    int count = 0;
    model.GetPaperCount(&count);
    const std::uint32_t mask = model.GetSourceMask();
    for (int i = 0; i < count; ++i) {
        if (model.IsPaperIdAtIndex(paperId, i) && model.IsPaperAvailableForSource(i, mask)) {
            *indexOut = i;
            return 1;
        }
    }
    return 0;
}

int CPaperSizeCommand::GetCurrentSourceCustomLimits(std::int32_t* largestOut,
                                                    std::int32_t* smallestOut) {
    CSettingsModel& model = *Model();
    const int source = FindDefaultSourceRecord(model);
    if (source < 0) return MVDD_E_NO_MODEL;
    std::int32_t largest[2] = {};
    std::int32_t smallest[2] = {};
    if (model.GetSourceMaxCustomSize(source, largest, sizeof largest) != 1 ||
        model.GetSourceMinCustomSize(source, smallest, sizeof smallest) != 1) {
        return MVDD_E_NO_MODEL;
    }
    std::copy(std::begin(largest), std::end(largest), largestOut);
    std::copy(std::begin(smallest), std::end(smallest), smallestOut);
    return MVDD_OK;
}

void CPaperSizeCommand::SetCustomPaper(int width, int length) {
    CSettingsModel& model = *Model();
    model.SetCustomPaperUnit(MVUICT_PAPER_UNIT_TENTH_MM);
    model.ChangePaperSize(MVDD_PAPER_CUSTOM);
    model.SetPaperLength(length);
    model.SetPaperWidth(width);
    const int size[2] = {width, length};
    model.SetCustomPaperSize(size);
}

int CPaperSizeCommand::SetPaper(int paperId, int width, int length) {
    CSettingsModel& model = *Model();
    int index = 0;
    if (!FindPaperForCurrentSource(paperId, &index)) return MVDD_E_BAD_ARGUMENT;
    // Paper ids are 16-bit values.
    const bool custom = static_cast<std::int16_t>(paperId) == MVDD_PAPER_CUSTOM;
    if (custom) {
        // A source the model does not know has no limits to check the size against.
        if (FindDefaultSourceRecord(model) < 0) return MVDD_E_NO_MODEL;
        std::int32_t largest[2] = {};
        std::int32_t smallest[2] = {};
        if (!model.GetCurrentSourceCustomSizeBound(kWhichLargest, largest) ||
            !model.GetCurrentSourceCustomSizeBound(kWhichSmallest, smallest)) {
            return MVDD_E_NO_MODEL;
        }
        if (width < smallest[0] || width > largest[0] || length < smallest[1] ||
            length > largest[1]) {
            return MVDD_E_BAD_ARGUMENT;
        }
    }
    model.ChangePaperIndex(index);
    model.ChangePaperSize(paperId);
    std::int32_t size[2] = {};  // 1/360 inch
    model.GetPaperRecordSize(index, size, sizeof size);
    model.SetPaperLength(Inch360ToTenthMm(size[1]));
    model.SetPaperWidth(Inch360ToTenthMm(size[0]));
    if (custom) SetCustomPaper(width, length);
    model.ChangeScalingMode(kScalingOff);
    LimitScaleToLogicalPage();
    model.UpdatePrintFlag8();
    ClearDuplexMode2ForMediaType();
    ApplyOutputSwitchRules();
    return MVDD_OK;
}

int CPaperSizeCommand::ComputePaperArea(PaperSizeRecord* area) {
    CSettingsModel& model = *Model();
    std::int32_t resolution[2] = {};
    model.GetDeviceResolution(resolution);
    if (resolution[0] <= 0 || resolution[1] <= 0) return MVDD_E_RANGE;

    std::int32_t size[2] = {};
    std::int32_t margins[4] = {};
    auto put = [area, &size, &margins](auto toTenthMmX, auto toTenthMmY) {
        area->PaperWidth = toTenthMmX(size[0]);
        area->PaperLength = toTenthMmY(size[1]);
        area->PrintableWidth = toTenthMmX(size[0] - margins[kRight] - margins[kLeft]);
        area->PrintableLength = toTenthMmY(size[1] - margins[kBottom] - margins[kTop]);
        area->LeftMargin = toTenthMmX(margins[kLeft]);
        area->TopMargin = toTenthMmY(margins[kTop]);
    };

    if (model.TestScalingModeBits(devmode::ScalingMode::kOtherPaper) && model.GetMultiPage() > 0) {
        // Scaled onto another paper: the document's paper, in 1/360 inch.
        model.GetPaperRectForId(size, margins, nullptr, nullptr, 0);
        put(Inch360ToTenthMm, Inch360ToTenthMm);
        return MVDD_OK;
    }

    // The physical page in dots, less the margins a roll or borderless source prints without.
    model.GetPhysicalPageSize(size);
    model.GetPhysicalPageMargins(margins);
    auto rollMargins = [this, &model, &resolution](std::int32_t* out) {
        int paper = model.GetPaperIndex();
        const int modelPaper = IsUserPaperIndex(paper) ? 0 : 1;
        if (!modelPaper) {
            // The user papers' margin words are addressed by their own position.
            int count = 0;
            model.GetPaperCount(&count);
            paper -= count;
        }
        int index = 0;
        model.GetSelectedPaperMarginIndex(&index, paper, modelPaper);
        std::int32_t inch360[4] = {};
        model.GetPaperMarginRecord(index, inch360, sizeof inch360);
        for (int side = 0; side < 4; ++side) {
            const int dpi = side == kLeft || side == kRight ? resolution[0] : resolution[1];
            out[side] = Inch360ToDotsRounded(inch360[side], dpi);
        }
    };
    std::int32_t roll[4] = {};
    if (model.TestDatFlags28(cfg::DatFlags28::kRollConfiguration)) {
        if (CurrentSourceHasFlags8(f8::kRollKind40000)) {
            rollMargins(roll);
            size[0] -= roll[kLeft] + roll[kRight];
            if (model.GetPrivateWord374() == 0) {
                size[1] -= roll[kTop] + roll[kBottom];
            } else {
                std::fill(std::begin(margins), std::end(margins), 0);
            }
        }
    } else if (CurrentSourceHasFlags8(f8::kBorderless | f8::kRollKind40000)) {
        rollMargins(roll);
        size[0] -= roll[kLeft] + roll[kRight];
        if (!model.TestPrivateFlags364Bits(devmode::PrivateFlags364::kRollOptionOff)) {
            size[1] -= roll[kTop] + roll[kBottom];
        }
    }
    put([&resolution](std::int32_t dots) { return DotsToTenthMm(dots, resolution[0]); },
        [&resolution](std::int32_t dots) { return DotsToTenthMm(dots, resolution[1]); });
    return MVDD_OK;
}

int CPaperSizeCommand::CopySourcePaperIds(void* ids) {
    CSettingsModel& model = *Model();
    const int count = model.GetSourcePaperIds(nullptr);
    if (ids == nullptr || count <= 0) return count;
    std::vector<std::int16_t> list(static_cast<std::size_t>(count));
    const int filled = std::min(model.GetSourcePaperIds(list.data()), count);
    std::memcpy(ids, list.data(), static_cast<std::size_t>(filled) * sizeof(std::int16_t));
    return filled;
}

// ---- MVDD_ID_PAPER_SIZE.

int CPaperSizeCommand::DoSet(void* data) {
    const auto* record = WithHeader<PaperSizeSetRecord>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    return SetPaper(record->PaperId, record->Width, record->Length);
}

int CPaperSizeCommand::DoGet(void* data) {
    auto* record = WithHeader<PaperSizeRecord>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    PaperSizeRecord area{};
    const int result = ComputePaperArea(&area);
    if (result != MVDD_OK) return result;
    const Area out = Oriented(area, Model()->GetOrientation());
    record->PaperWidth = out.paper[0];
    record->PaperLength = out.paper[1];
    record->PrintableWidth = out.printable[0];
    record->PrintableLength = out.printable[1];
    record->LeftMargin = out.margin[0];
    record->TopMargin = out.margin[1];
    record->PaperId = static_cast<std::uint16_t>(Model()->GetPaperSize());
    return MVDD_OK;
}

int CPaperSizeCommand::DoRange(void* data) {
    auto* record = WithHeader<PaperLimitsRecord>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    const int count = CopySourcePaperIds(record->PaperIds);
    if (count == 0) return MVDD_E_NO_MODEL;
    record->Count = count;
    std::int32_t largest[2] = {};
    std::int32_t smallest[2] = {};
    const int result = GetCurrentSourceCustomLimits(largest, smallest);
    if (result != MVDD_OK) return result;
    record->MaxWidth = largest[0];
    record->MaxLength = largest[1];
    record->MinWidth = smallest[0];
    record->MinLength = smallest[1];
    return MVDD_OK;
}

// ---- MVDD_ID_PAPER_SIZE16.

int CPaperSize16Command::DoSet(void* data) {
    const auto* record = static_cast<const PaperSize16SetRecord*>(data);
    if (record == nullptr || record->Width < 0 || record->Length < 0) return MVDD_E_BAD_ARGUMENT;
    return SetPaper(record->PaperId, record->Width, record->Length);
}

int CPaperSize16Command::DoGet(void* data) {
    auto* record = static_cast<PaperSize16Record*>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    PaperSizeRecord area{};
    const bool computed = ComputePaperArea(&area) == MVDD_OK;
    const std::int32_t lengths[] = {area.PaperWidth,      area.PaperLength, area.PrintableWidth,
                                    area.PrintableLength, area.LeftMargin,  area.TopMargin};
    if (!computed || !std::all_of(std::begin(lengths), std::end(lengths), FitsSixteenBits)) {
        FillSize16(record, -1);
        record->PaperId = 0;
        return MVDD_E_RANGE;
    }
    const Area out = Oriented(area, Model()->GetOrientation());
    record->PaperWidth = static_cast<std::int16_t>(out.paper[0]);
    record->PaperLength = static_cast<std::int16_t>(out.paper[1]);
    record->PrintableWidth = static_cast<std::int16_t>(out.printable[0]);
    record->PrintableLength = static_cast<std::int16_t>(out.printable[1]);
    record->LeftMargin = static_cast<std::int16_t>(out.margin[0]);
    record->TopMargin = static_cast<std::int16_t>(out.margin[1]);
    record->PaperId = static_cast<std::int16_t>(Model()->GetPaperSize());
    return MVDD_OK;
}

int CPaperSize16Command::DoRange(void* data) {
    auto* record = static_cast<PaperLimits16Record*>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    const int count = CopySourcePaperIds(record->PaperIds);
    if (count == 0) return MVDD_E_NO_MODEL;
    record->Count = static_cast<std::int16_t>(count);
    std::int32_t largest[2] = {};
    std::int32_t smallest[2] = {};
    const int result = GetCurrentSourceCustomLimits(largest, smallest);
    if (result != MVDD_OK) return result;
    if (!FitsSixteenBits(smallest[0]) || !FitsSixteenBits(smallest[1])) {
        record->MaxWidth = -1;
        record->MaxLength = -1;
        record->MinWidth = -1;
        record->MinLength = -1;
        return MVDD_E_RANGE;
    }
    record->MaxWidth = Clamp16(largest[0]);
    record->MaxLength = Clamp16(largest[1]);
    record->MinWidth = static_cast<std::int16_t>(smallest[0]);
    record->MinLength = static_cast<std::int16_t>(smallest[1]);
    return MVDD_OK;
}

// ---- MVDD_ID_PAPER_SOURCE.

int CPaperSourceCommand::CheckMediaForSource(int sourceId) {
    CSettingsModel& model = *Model();
    const int colorMode = model.GetColorMode();
    if (IsMediaUsableOnSource(sourceId, model.GetCurrentMediaTypeIndex(),
                              model.GetCurrentMediaIndex(), colorMode)) {
        return 1;
    }
    driverdata::ValueList list;
    if (FetchMediaTypeList(&list) != MVDD_OK || list.Record.Count == 0 ||
        list.Record.ElementSize != sizeof(std::uint16_t)) {
        return 0;
    }
    int mediaType = model.GetPrivateDword232();
    if (!list.Contains16(mediaType)) {
        std::uint16_t first = 0;
        std::memcpy(&first, list.Storage.get(), sizeof first);
        mediaType = first;
    }
    MediaItemRecord item{};
    item.Flag = 1;
    item.Level = 1;
    item.MediaTypeId = static_cast<std::int16_t>(mediaType);
    item.ColorCode = static_cast<std::int16_t>(ColorModeToCode(colorMode));
    if (SetMediaItem(item) == MVDD_OK) return 1;
    item.ColorCode =
        item.ColorCode == MVDD_COLOR_CODE_COLOR ? MVDD_COLOR_CODE_MONO : MVDD_COLOR_CODE_COLOR;
    return SetMediaItem(item) == MVDD_OK ? 1 : 0;
}

void CPaperSourceCommand::AdjustLayoutOptionsForSource() {
    namespace f364 = devmode::PrivateFlags364;
    namespace f368 = devmode::PrivateFlags368;
    CSettingsModel& model = *Model();
    if (CurrentSourceHasFlags8(f8::kNoLayoutOptionDefault)) {
        model.SetPrivateFlags368Bits(f368::kRollLayoutFlag1, 0);
    }
    if (CurrentSourceHasFlags8(f8::kRollFeed | f8::kRollOptions)) {
        model.SetPrivateFlags368Bits(f368::kRollLayoutFlag1, 0);
        model.SetPrivateFlags364Bits(f364::kRollFlag64 | f364::kRollFlag32 | f364::kRollOptionOff,
                                     0);
        model.SetPrivateFlags368Bits(f368::kRollLayoutFlag2, 0);
    }
}

int CPaperSourceCommand::DoSet(void* data) {
    CSettingsModel& model = *Model();
    const int source = ValueOf(data);
    driverdata::ValueList offered;
    if (FetchValueList(&offered) != MVDD_OK || !offered.Contains16(source)) {
        return MVDD_E_BAD_ARGUMENT;
    }
    const int previous = model.GetDefaultSource();
    model.SetPaperSource(source, 1);
    ApplyOutputSwitchRules();
    if (!CheckMediaForSource(source)) return MVDD_E_BAD_ARGUMENT;
    if (model.TestDatFlags20(cfg::DatFlags20::kMarginKinds) && source != previous) {
        model.SelectPaperDefaultMarginKind();
    }
    AdjustLayoutOptionsForSource();
    ClearDuplexMode2ForMediaType();
    if (CurrentSourceHasFlags8(f8::kNoScaling)) model.ChangeScalingMode(kScalingOff);
    if (!CurrentSourceHasFlags8(f8::kDuplex)) model.ChangeDuplex(kDuplexOff);
    model.ApplySourceOutputSwitch();
    model.RecomputeAndLimitPageMetrics();
    return MVDD_OK;
}

int CPaperSourceCommand::DoGet(void* data) {
    if (data == nullptr) return MVDD_E_BAD_ARGUMENT;
    Store16(data, Model()->GetDefaultSource());
    return MVDD_OK;
}

int CPaperSourceCommand::DoRange(void* data) {
    auto* record = static_cast<ValueListRecord*>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    CSettingsModel& model = *Model();
    int count = model.GetPaperSourceList(nullptr);
    if (record->Values != nullptr && count > 0) {
        std::vector<std::int16_t> ids(static_cast<std::size_t>(count));
        count = std::min(model.GetPaperSourceList(ids.data()), count);
        std::memcpy(record->Values, ids.data(), static_cast<std::size_t>(count) * sizeof ids[0]);
    }
    record->Count = static_cast<std::uint16_t>(count);
    if (count == 0) return MVDD_E_NO_MODEL;
    record->ElementSize = sizeof(std::uint16_t);
    return MVDD_OK;
}

// ---- MVDD_ID_PAPER_MARGIN_KIND.

int CPaperMarginKindCommand::DoSet(void* data) {
    const int kind = ValueOf(data);
    std::int16_t count = 0;
    if (DoRange(&count) != MVDD_OK || kind < 1 || kind > count) return MVDD_E_BAD_ARGUMENT;
    Model()->SetPrivateWord372(kind - 1);
    Model()->RecomputeAndLimitPageMetrics();
    return MVDD_OK;
}

int CPaperMarginKindCommand::DoGet(void* data) {
    if (data == nullptr) return MVDD_E_BAD_ARGUMENT;
    CSettingsModel& model = *Model();
    int kind = -1;
    if (MarginKindsExist(model)) {
        kind =
            model.TestDatFlags20(cfg::DatFlags20::kMarginKinds) ? model.GetPrivateWord372() + 1 : 1;
    }
    Store16(data, kind);
    return MVDD_OK;
}

int CPaperMarginKindCommand::DoRange(void* data) {
    if (data == nullptr) return MVDD_E_BAD_ARGUMENT;
    std::int16_t count = 0;
    GetMarginKindCount(*Model(), &count);
    Store16(data, count);
    return MVDD_OK;
}

// ---- MVDD_ID_PAPER_MARGIN.

int CPaperMarginCommand::DoSet(void*) { return MVDD_E_NOT_SUPPORTED; }

int CPaperMarginCommand::DoGet(void* data) {
    auto* record = WithHeader<PaperMarginRecord>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    CSettingsModel& model = *Model();
    std::int16_t count = 0;
    GetMarginKindCount(model, &count);
    // Unsigned, so that a count of -1 takes every kind from 1 up.
    const auto kind = static_cast<std::uint32_t>(record->MarginKind);
    if (kind < 1 || kind > static_cast<std::uint32_t>(std::int32_t{count})) {
        return MVDD_E_BAD_ARGUMENT;
    }
    record->Left = 0;
    record->Top = 0;
    record->Right = 0;
    record->Bottom = 0;
    record->UnitX = kMarginUnit;
    record->UnitY = kMarginUnit;
    if (!MarginKindsExist(model)) return MVDD_OK;

    int paperCount = 0;
    model.GetPaperCount(&paperCount);
    const int paper = std::max(0, std::min(model.GetPaperIndex(), paperCount - 1));
    const int marginKind =
        model.TestDatFlags20(cfg::DatFlags20::kMarginKinds) ? static_cast<int>(kind - 1) : 0;
    int index = 0;
    model.GetPaperMarginIndex(marginKind, paper, &index);
    std::int32_t margins[4] = {};
    model.GetPaperMarginRecord(index, margins, sizeof margins);
    record->Left = static_cast<std::int16_t>(margins[kLeft]);
    record->Top = static_cast<std::int16_t>(margins[kTop]);
    record->Right = static_cast<std::int16_t>(margins[kRight]);
    record->Bottom = static_cast<std::int16_t>(margins[kBottom]);
    return MVDD_OK;
}

int CPaperMarginCommand::DoRange(void*) { return MVDD_E_NOT_SUPPORTED; }
