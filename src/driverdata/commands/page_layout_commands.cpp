#include "driverdata/commands/page_layout_commands.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "foundation/config/cfg_flags.h"
#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"

namespace {

namespace f8 = cfg::SourceFlags8;
namespace poster = devmode::PosterFlags;
using driverdata::WithHeader;

constexpr int kPortrait = 1;
constexpr int kLandscape = 2;

// MultiPage values.
constexpr int kOnePage = 1;
constexpr int kTwoPages = 2;
constexpr int kFourPages = 3;
constexpr int kPoster2 = -1;
constexpr int kPoster3 = -2;
constexpr int kPoster4 = -3;

constexpr std::uint32_t kPoster2Tiles = 0x000F;
constexpr std::uint32_t kPoster3Tiles = 0x01FF;
constexpr std::uint32_t kPoster4Tiles = 0xFFFF;

constexpr std::uint32_t kBothPosterOptions = MVDD_POSTER_OPTION_1 | MVDD_POSTER_OPTION_2;
// PosterFlags as a set of the options stores them.
constexpr std::uint32_t kPosterFlagsOption1 =
    poster::kOptionsOn | poster::kMarkMargins | poster::kOverlap;
constexpr std::uint32_t kPosterFlagsOption2 =
    poster::kOptionsOn | poster::kMarkMargins | poster::kMarks;
constexpr std::uint32_t kPosterFlagsPlain = poster::kMarkMargins;

// Each tile of a poster must stay within this many 1/360 inch.
constexpr std::int32_t kTileLimit = 32767;

constexpr int kLeft = 0;
constexpr int kTop = 1;
constexpr int kRight = 2;
constexpr int kBottom = 3;

// The caller's poster record with no options and no tiles; null when it is not one.
PosterRecord* ClearedPosterRecord(void* data) {
    auto* record = WithHeader<PosterRecord>(data);
    if (record != nullptr) {
        record->Options = 0;
        record->Tiles = 0;
    }
    return record;
}

// The current paper as an index of the model's papers (a user paper counts as the last).
int CurrentModelPaperIndex(CSettingsModel& model) {
    int count = 0;
    model.GetPaperCount(&count);
    return std::max(0, std::min(model.GetPaperIndex(), count - 1));
}

}  // namespace

// ---- MVDD_ID_MULTI_PAGE.

int CMultiPageCommand::GetOfferedPosterSizes() {
    constexpr int kOne = MVDD_MULTI_PAGE_ONE;
    CSettingsModel& model = *Model();
    if (model.IsMultiPageForbidden() || model.IsDuplexOn()) return kOne;
    // In 32 bits: a paper of 2312 mm or more would wrap in 16 and look small.
    const std::int32_t length = TenthMmToInch360(model.GetPaperLength());
    const std::int32_t width = TenthMmToInch360(model.GetPaperWidth());
    auto within = [length, width](std::int32_t tilesPerSide) {
        return length <= kTileLimit / tilesPerSide && width <= kTileLimit / tilesPerSide;
    };
    if (within(4)) {
        return kOne | MVDD_MULTI_PAGE_POSTER2 | MVDD_MULTI_PAGE_POSTER3 | MVDD_MULTI_PAGE_POSTER4;
    }
    if (within(3)) return kOne | MVDD_MULTI_PAGE_POSTER2 | MVDD_MULTI_PAGE_POSTER3;
    if (within(2)) return kOne | MVDD_MULTI_PAGE_POSTER2;
    return kOne;
}

int CMultiPageCommand::DoSet(void* data) {
    const auto* record = WithHeader<MultiPageRecord>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    const auto offered = static_cast<std::uint32_t>(GetOfferedPosterSizes());
    const auto wanted = static_cast<std::uint32_t>(record->Layout);
    if ((wanted & ~offered) != 0 || CountBits(wanted & offered) != 1) return MVDD_E_BAD_ARGUMENT;
    int value = kOnePage;
    switch (wanted) {
        case MVDD_MULTI_PAGE_POSTER2:
            value = kPoster2;
            break;
        case MVDD_MULTI_PAGE_POSTER3:
            value = kPoster3;
            break;
        case MVDD_MULTI_PAGE_POSTER4:
            value = kPoster4;
            break;
        default:
            break;
    }
    Model()->ChangeMultiPage(value);
    return MVDD_OK;
}

int CMultiPageCommand::DoGet(void* data) {
    auto* record = WithHeader<MultiPageRecord>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    switch (Model()->GetMultiPage()) {
        case kPoster2:
            record->Layout = MVDD_MULTI_PAGE_POSTER2;
            break;
        case kPoster3:
            record->Layout = MVDD_MULTI_PAGE_POSTER3;
            break;
        case kPoster4:
            record->Layout = MVDD_MULTI_PAGE_POSTER4;
            break;
        case kTwoPages:
            record->Layout = MVDD_MULTI_PAGE_TWO;
            break;
        case kFourPages:
            record->Layout = MVDD_MULTI_PAGE_FOUR;
            break;
        default:
            record->Layout = MVDD_MULTI_PAGE_ONE;
            break;
    }
    return MVDD_OK;
}

int CMultiPageCommand::DoRange(void* data) {
    auto* record = WithHeader<MultiPageRecord>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    record->Layout = GetOfferedPosterSizes();
    return MVDD_OK;
}

// ---- MVDD_ID_POSTER.

std::uint32_t CPosterCommand::GetPosterTileMask() {
    switch (Model()->GetMultiPage()) {
        case kPoster4:
            return kPoster4Tiles;
        case kPoster3:
            return kPoster3Tiles;
        case kPoster2:
            return kPoster2Tiles;
        default:
            return 0;
    }
}

int CPosterCommand::DoSet(void* data) {
    const auto* record = WithHeader<PosterRecord>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    PosterRecord offered{};
    offered.Header.Version = 1;
    offered.Header.Size = sizeof offered;
    if (DoRange(&offered) != MVDD_OK) return MVDD_E_BAD_ARGUMENT;
    const auto options = static_cast<std::uint32_t>(record->Options);
    const auto tiles = static_cast<std::uint32_t>(record->Tiles);
    const auto offeredOptions = static_cast<std::uint32_t>(offered.Options);
    const auto offeredTiles = static_cast<std::uint32_t>(offered.Tiles);
    if ((options & kBothPosterOptions) == kBothPosterOptions || (options & ~offeredOptions) != 0 ||
        (tiles & offeredTiles) == 0 || (tiles & ~offeredTiles) != 0) {
        return MVDD_E_BAD_ARGUMENT;
    }
    CSettingsModel& model = *Model();
    model.ChangePosterFlags(options == MVDD_POSTER_OPTION_1   ? kPosterFlagsOption1
                            : options == MVDD_POSTER_OPTION_2 ? kPosterFlagsOption2
                                                              : kPosterFlagsPlain);
    // The tiles asked for print; the others are skipped.
    model.SetPosterSkipMask(static_cast<int>(offeredTiles & ~tiles));
    return MVDD_OK;
}

int CPosterCommand::DoGet(void* data) {
    auto* record = ClearedPosterRecord(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    CSettingsModel& model = *Model();
    if (model.GetMultiPage() >= 0) return MVDD_OK;
    std::uint32_t options = 0;
    if (model.TestPosterFlagsBits(poster::kOverlap)) options |= MVDD_POSTER_OPTION_1;
    if (model.TestPosterFlagsBits(poster::kMarks)) options |= MVDD_POSTER_OPTION_2;
    record->Options = static_cast<std::int32_t>(options);
    record->Tiles = static_cast<std::int32_t>(
        GetPosterTileMask() & ~static_cast<std::uint32_t>(model.GetPosterSkipMask()));
    return MVDD_OK;
}

int CPosterCommand::DoRange(void* data) {
    auto* record = ClearedPosterRecord(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    CSettingsModel& model = *Model();
    if (model.GetMultiPage() >= 0) return MVDD_OK;
    record->Tiles = static_cast<std::int32_t>(GetPosterTileMask());
    // Roll and borderless sources print posters without options.
    if (model.IsExtendedRollSourceForModel(model.GetDefaultSource()) != 1) {
        record->Options = static_cast<std::int32_t>(kBothPosterOptions);
    }
    return MVDD_OK;
}

// ---- MVDD_ID_PAGE_GEOMETRY.

void CPageGeometryCommand::GetRollPaperMargins(std::int32_t* marginsOut) {
    CSettingsModel& model = *Model();
    const int kind = CurrentSourceHasFlags8(f8::kBorderless) &&
                             model.TestDatFlags20(cfg::DatFlags20::kMarginKinds)
                         ? model.GetPrivateWord372()
                         : 0;
    int index = 0;
    model.GetPaperMarginIndex(kind, CurrentModelPaperIndex(model), &index);
    std::fill(marginsOut, marginsOut + 4, 0);
    model.GetPaperMarginRecord(index, marginsOut, 4 * sizeof(std::int32_t));
}

int CPageGeometryCommand::DoSet(void*) { return MVDD_E_NOT_SUPPORTED; }

int CPageGeometryCommand::DoGet(void* data) {
    auto* record = WithHeader<PageGeometryRecord>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    CSettingsModel& model = *Model();
    auto write = [record](std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy) {
        record->OffsetX = x;
        record->OffsetY = y;
        record->Width = cx;
        record->Length = cy;
    };
    auto writeResolutions = [record](const std::int32_t* logical, const std::int32_t* device) {
        record->LogicalResolutionX = logical[0];
        record->LogicalResolutionY = logical[1];
        record->DeviceResolutionX = device[0];
        record->DeviceResolutionY = device[1];
    };
    if (model.GetMultiPage() != kOnePage ||
        model.TestScalingModeBits(devmode::ScalingMode::kScaling)) {
        const std::int32_t none[2] = {-1, -1};
        write(-1, -1, -1, -1);
        writeResolutions(none, none);
        return MVDD_E_RANGE;
    }
    std::int32_t device[2] = {};
    std::int32_t logical[2] = {};
    std::int32_t page[2] = {};
    std::int32_t pageMargins[4] = {};
    model.GetDeviceResolution(device);
    model.GetLogicalResolution(logical);
    model.GetLogicalPageSize(page);
    model.GetLogicalPageMargins(pageMargins);
    writeResolutions(logical, device);

    // The paper in 1/360 inch.
    const int paper = CurrentModelPaperIndex(model);
    int paperId = 0;
    model.GetPaperId(paper, &paperId);
    std::int32_t size[2] = {};
    if (static_cast<std::int16_t>(paperId) == MVDD_PAPER_CUSTOM) {
        const bool tenthMm = (static_cast<std::uint32_t>(model.GetCustomPaperUnit()) &
                              MVUICT_PAPER_UNIT_TENTH_MM) != 0;
        auto toInch360 = [tenthMm](std::int32_t value) {
            return tenthMm ? TenthMmToInch360(value) : HundredthInchToInch360(value);
        };
        size[0] = toInch360(model.GetCustomPaperWidth());
        size[1] = toInch360(model.GetCustomPaperLength());
    } else {
        model.GetPaperRecordSize(paper, size, sizeof size);
    }

    if (!CurrentSourceHasFlags8(f8::kBorderless | f8::kRollKind40000)) {
        std::int32_t cx = page[0] - pageMargins[kLeft] - pageMargins[kRight];
        std::int32_t cy = page[1] - pageMargins[kTop] - pageMargins[kBottom];
        if (model.GetOrientation() == kLandscape) std::swap(cx, cy);
        write(0, 0, cx, cy);
        return MVDD_OK;
    }

    // A roll or borderless source: the paper with its margins, centred on the logical page.
    std::int32_t m[4] = {};
    GetRollPaperMargins(m);
    const bool roll40000 = CurrentSourceHasFlags8(f8::kRollKind40000) != 0;
    const bool rollOptionOff =
        model.TestPrivateFlags364Bits(devmode::PrivateFlags364::kRollOptionOff) != 0;
    const std::int32_t outerWidth = size[0] + m[kLeft] + m[kRight];
    const std::int32_t outerLength =
        size[1] + (roll40000 && rollOptionOff ? 0 : m[kTop] + m[kBottom]);
    const std::int32_t rx = device[0];
    const std::int32_t ry = device[1];
    const std::int32_t width = Inch360ToDotsRounded(size[0], rx);
    const std::int32_t length = Inch360ToDotsRounded(size[1], ry);
    const std::int32_t outerWidthDots = Inch360ToDotsRounded(outerWidth, rx);
    const std::int32_t outerLengthDots = Inch360ToDotsRounded(outerLength, ry);
    m[kLeft] = Inch360ToDotsRounded(m[kLeft], rx);
    m[kRight] = Inch360ToDotsRounded(m[kRight], rx);
    m[kTop] = Inch360ToDotsRounded(m[kTop], ry);
    m[kBottom] = Inch360ToDotsRounded(m[kBottom], ry);

    std::int32_t x = (page[0] - outerWidthDots) / 2;
    std::int32_t y = (page[1] - outerLengthDots) / 2;
    std::int32_t cx = width;
    std::int32_t cy = length;
    // The page turned on the roll: the side margins run along the length.
    const bool rotated = roll40000 && rollOptionOff &&
                         model.TestPrivateFlags368Bits(devmode::PrivateFlags368::kRollLayoutFlag2);
    if (rotated) {
        cy -= m[kLeft] + m[kRight];
        m[kBottom] = m[kRight];
        m[kTop] = m[kLeft];
    }
    const bool swapMargins =
        model.TestPrivateFlags324Bits(devmode::PrivateFlags324::kSwapMargins) != 0;
    if (model.GetOrientation() == kPortrait) {
        if (swapMargins) std::swap(m[kLeft], m[kRight]);
        if (!rotated) y += m[kTop];
        x += m[kLeft];
    } else {
        if (swapMargins) std::swap(m[kTop], m[kBottom]);
        if (!rotated) y += m[kTop];
        x += m[kRight];
        std::swap(x, y);
        std::swap(cx, cy);
    }
    write(x, y, cx, cy);
    return MVDD_OK;
}

int CPageGeometryCommand::DoRange(void*) { return MVDD_E_NOT_SUPPORTED; }
