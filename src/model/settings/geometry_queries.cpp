// Page geometry queries of the instance interface: the page in the job's orientation and, on
// roll paper, where the page lies on the roll. They read the page metrics that
// ComputePageMetrics stored and the paper, margin and source records; they change nothing.
// Margin records are in model units (1/360 inch); results are in dots unless a name says more.
// Sums and differences of page metrics and margins are worked in 64 bits and kept to 32
// (Wrap32).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

#include "foundation/config/cfg_flags.h"
#include "foundation/core/wrap32.h"
#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/layout_code.h"
#include "model/settings/settings_model.h"
#include "model/userdata/ucf_format.h"

namespace {

namespace Layout = settings::LayoutCode;

enum Side { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

constexpr int kCustomPaperId = MVUICT_PAPER_SIZE_CUSTOM;
constexpr int kPortraitOrientation = 1;
// FindPaperForSource and FindUserPaperForSource: the plain bit of the current source.
constexpr int kFindPlainOnCurrentSource = 2;
// The paper's own margin word rather than the selected margin set.
constexpr int kPaperMarginWord = -1;
// Without the roll configuration a roll banner ends in a strip of this length.
constexpr std::int32_t kTrailingMargin = 142;
constexpr std::size_t kCutMarginBytes = 8;

// (v * dpi + 180) / 360: model units to dots as the instance interface reports them.
std::int32_t Dots(std::int32_t value, std::int32_t dpi) { return Inch360ToDotsRounded(value, dpi); }

void StorePair(std::int32_t* pairOut, std::int32_t first, std::int32_t second) {
    pairOut[0] = first;
    pairOut[1] = second;
}

// The output paper: OutputPaperSize, else the custom entry, on the plain bit of the current
// source; else the last paper of the list.
int OutputPaperIndex(CSettingsModel& model) {
    int index = 0;
    if (model.FindPaperForSource(kFindPlainOnCurrentSource, model.GetOutputPaperSize(), &index)) {
        return index;
    }
    if (model.FindPaperForSource(kFindPlainOnCurrentSource, kCustomPaperId, &index)) return index;
    int count = 0;
    model.GetPaperCount(&count);
    return count - 1;
}

std::int32_t CustomToModelUnits(std::int32_t value, bool tenthMm) {
    return tenthMm ? TenthMmToInch360(value) : HundredthInchToInch360(value);
}

}  // namespace

// ---- The page in the job's orientation.

void CSettingsModel::GetPaperSizeOriented(std::int32_t* pairOut) const {
    if (pairOut == nullptr) return;
    std::int32_t size[2] = {};
    GetLogicalPageSize(size);
    if (GetOrientation() == kPortraitOrientation) {
        StorePair(pairOut, size[0], size[1]);
    } else {
        StorePair(pairOut, size[1], size[0]);
    }
}

void CSettingsModel::GetPageExtentOriented(std::int32_t* pairOut) const {
    if (pairOut == nullptr) return;
    if (GetOrientation() == kPortraitOrientation) {
        StorePair(pairOut, GetPrintableWidth(), GetPrintableLength());
    } else {
        StorePair(pairOut, GetPrintableLength(), GetPrintableWidth());
    }
}

void CSettingsModel::GetPageOriginOriented(std::int32_t* pairOut) {
    if (pairOut == nullptr) return;
    if (TestSourceFlags8(GetSourceIndex(),
                         cfg::SourceFlags8::kBorderless | cfg::SourceFlags8::kRollKind40000)) {
        ComputeRollPageOrigin(pairOut);
        return;
    }
    std::int32_t m[4] = {};
    GetLogicalPageMargins(m);
    if (GetOrientation() == kPortraitOrientation) {
        StorePair(pairOut, m[kLeft], m[kTop]);
    } else {
        StorePair(pairOut, m[kTop], m[kRight]);
    }
}

// ---- Roll paper.

void CSettingsModel::GetRollPaperMargins(std::int32_t* marginsOut) {
    if (marginsOut == nullptr) return;
    std::fill(marginsOut, marginsOut + 4, 0);
    const int paper = OutputPaperIndex(*this);
    const int kind = TestSourceFlags8(GetSourceIndex(), cfg::SourceFlags8::kBorderless) &&
                             TestDatFlags20(cfg::DatFlags20::kMarginKinds)
                         ? GetPrivateWord372()
                         : 0;
    int marginIndex = 0;
    if (GetPaperMarginIndex(kind, paper, &marginIndex)) {
        GetPaperMarginRecord(marginIndex, marginsOut, sizeof(cfg::PaperMarginRecord));
    }
}

void CSettingsModel::ComputeRollPageOrigin(std::int32_t* pairOut) {
    if (pairOut == nullptr) return;
    // The output paper's size in model units. The size is read from the table in which the
    // paper was found, so that an index of the model's list is never taken as a user paper's.
    int paperId = GetOutputPaperSize();
    int index = 0;
    std::int32_t size[2] = {};
    if (FindPaperForSource(kFindPlainOnCurrentSource, paperId, &index)) {
        if (paperId != kCustomPaperId) GetPaperRecordSize(index, size, sizeof size);
    } else if (FindUserPaperForSource(kFindPlainOnCurrentSource, paperId, &index)) {
        userdata::UserPaperSize stored{};
        GetUserPaperSize(index, &stored, sizeof stored);
        const bool tenthMm = TestUserPaperUnit(index, MVUICT_PAPER_UNIT_TENTH_MM) != 0;
        size[0] = CustomToModelUnits(stored.width, tenthMm);
        size[1] = CustomToModelUnits(stored.height, tenthMm);
    } else if (FindPaperForSource(kFindPlainOnCurrentSource, kCustomPaperId, &index)) {
        // A user paper that is not there falls back to the custom entry and its custom size;
        // any other id takes that entry's size from the table.
        if (paperId >= userdata::kUserIdBase) paperId = kCustomPaperId;
        if (paperId != kCustomPaperId) GetPaperRecordSize(index, size, sizeof size);
    } else {
        paperId = kCustomPaperId;
    }
    if (paperId == kCustomPaperId) {
        const bool tenthMm = GetCustomPaperUnit() == MVUICT_PAPER_UNIT_TENTH_MM;
        size[0] = CustomToModelUnits(GetCustomPaperWidth(), tenthMm);
        size[1] = CustomToModelUnits(GetCustomPaperLength(), tenthMm);
    }

    std::int32_t m[4] = {};
    GetRollPaperMargins(m);
    // A 0x40000 roll with the roll option off: the page runs the roll's length without its
    // top and bottom margins.
    const bool rollOptionOff =
        TestSourceFlags8(GetSourceIndex(), cfg::SourceFlags8::kRollKind40000) &&
        TestPrivateFlags364Bits(devmode::PrivateFlags364::kRollOptionOff);
    std::int32_t extentWidth = Wrap32(std::int64_t{size[0]} + m[kLeft] + m[kRight]);
    std::int32_t extentLength =
        rollOptionOff ? size[1] : Wrap32(std::int64_t{size[1]} + m[kTop] + m[kBottom]);

    std::int32_t device[2] = {};
    GetDeviceResolution(device);
    const std::int32_t w = Dots(size[0], device[0]);
    const std::int32_t h = Dots(size[1], device[1]);
    extentWidth = Dots(extentWidth, device[0]);
    extentLength = Dots(extentLength, device[1]);
    for (int i = 0; i < 4; ++i) {
        m[i] = Dots(m[i], i % 2 == 0 ? device[0] : device[1]);
    }

    std::int32_t page[2] = {};
    GetLogicalPageSize(page);
    std::int64_t ox = (std::int64_t{page[0]} - extentWidth) / 2;
    std::int64_t oy = (std::int64_t{page[1]} - extentLength) / 2;
    const bool layoutFlag2 =
        TestPrivateFlags368Bits(devmode::PrivateFlags368::kRollLayoutFlag2) != 0;
    if (rollOptionOff && layoutFlag2) {
        m[kTop] = m[kLeft];
        m[kBottom] = m[kRight];
    }
    if (!rollOptionOff || layoutFlag2) oy += m[kTop];
    const bool portrait = GetOrientation() == kPortraitOrientation;
    if (portrait) {
        ox += m[kLeft];
    } else {
        ox += m[kRight];
        std::swap(ox, oy);
    }
    if (IsPageRotationSet()) {
        if (portrait) {
            ox = std::int64_t{page[0]} - w - ox;
            oy = std::int64_t{page[1]} - h - oy;
        } else {
            ox = std::int64_t{page[1]} - h - ox;
            oy = std::int64_t{page[0]} - w - oy;
        }
    }
    StorePair(pairOut, Wrap32(-ox), Wrap32(-oy));
}

void CSettingsModel::GetCurrentSourceBytes56(std::uint8_t* bytesOut) {
    if (bytesOut == nullptr) return;
    std::memset(bytesOut, 0, kCutMarginBytes);
    GetSourceBytes56(GetSourceIndex(), bytesOut, kCutMarginBytes);
}

// ---- Roll layouts.

std::int32_t* CSettingsModel::GetLayoutMarginRecord(std::int32_t* marginsOut, int kind) {
    if (marginsOut == nullptr) return marginsOut;
    std::fill(marginsOut, marginsOut + 4, 0);
    const int paper = OutputPaperIndex(*this);
    if (!TestDatFlags28(cfg::DatFlags28::kRollConfiguration) &&
        GetLayoutCode() == Layout::kBorderlessKeepingTopBottom) {
        GetMarginSet(paper, marginsOut);
        return marginsOut;
    }
    int marginIndex = -1;
    if (kind == kPaperMarginWord) {
        GetPaperWord32(paper, &marginIndex);
    } else {
        GetSelectedPaperMarginIndex(&marginIndex, paper, 1);
    }
    if (marginIndex >= 0) {
        GetPaperMarginRecord(marginIndex, marginsOut, sizeof(cfg::PaperMarginRecord));
    }
    return marginsOut;
}

void CSettingsModel::GetLayoutMarginsInDots(std::int32_t* marginsOut, int kind) {
    if (marginsOut == nullptr) return;
    GetLayoutMarginRecord(marginsOut, kind);
    std::int32_t device[2] = {};
    GetDeviceResolution(device);
    // The horizontal resolution for all four, as the interface reports them.
    for (int i = 0; i < 4; ++i) {
        marginsOut[i] = Dots(marginsOut[i], device[0]);
    }
}

std::int32_t* CSettingsModel::GetRollLayoutShift(std::int32_t* pairOut) {
    if (pairOut == nullptr) return pairOut;
    std::int32_t m[4] = {};
    GetLayoutMarginRecord(m, GetPrivateWord372());
    std::int32_t device[2] = {};
    GetDeviceResolution(device);
    const bool rollModel = TestDatFlags28(cfg::DatFlags28::kRollConfiguration) != 0;
    const int code = GetLayoutCode();
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (Layout::ShiftsAcrossByMargins(code) ||
        (rollModel && Layout::ShiftsAcrossByMarginsOnRollModel(code))) {
        x = Dots(Wrap32(std::int64_t{m[kLeft]} + m[kRight]), device[0]);
    }
    const std::int32_t topAndBottom = Wrap32(std::int64_t{m[kTop]} + m[kBottom]);
    if (Layout::ShiftsDownByMargins(code)) y = Dots(topAndBottom, device[1]);
    if (rollModel) {
        if (code == Layout::kBorderlessKeepingTopBottom) {
            y = 0;
        } else if (Layout::ShiftsDownByMarginsOnRollModel(code)) {
            y = Dots(topAndBottom, device[1]);
        }
    } else if (Layout::ShiftsUpByTrailingMargin(code)) {
        y = -Dots(kTrailingMargin, device[1]);
    }
    StorePair(pairOut, x, y);
    return pairOut;
}

void CSettingsModel::GetRollLayoutOffset(std::int32_t* pairOut) {
    if (pairOut == nullptr) return;
    StorePair(pairOut, 0, 0);
    if (TestDatFlags28(cfg::DatFlags28::kRollConfiguration)) return;
    std::int32_t shift[2] = {};
    GetRollLayoutShift(shift);
    const std::int32_t dy = Wrap32(std::int64_t{GetPhysicalPageLength()} - shift[1]);
    const int code = GetLayoutCode();
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (Layout::OffsetsDownByPageLength(code)) {
        y = dy;
    } else if (code == Layout::kRollLayout1And2Borderless) {
        std::int32_t r[4] = {};
        GetLayoutMarginsInDots(r, GetPrivateWord372());
        x = r[kLeft];
        y = Wrap32(std::int64_t{dy} - r[kLeft]);
    } else if (code == Layout::kRollBanner) {
        std::int32_t r[4] = {};
        GetLayoutMarginsInDots(r, GetPrivateWord372());
        GetRollLayoutShift(shift);
        x = r[kTop];
        y = Wrap32(std::int64_t{dy} - (std::int64_t{r[kBottom]} - shift[1]));
    }
    // From device to logical dots; without a device resolution the values stay device dots.
    std::int32_t device[2] = {};
    std::int32_t logical[2] = {};
    GetDeviceResolution(device);
    GetLogicalResolution(logical);
    auto toLogical = [](std::int32_t value, std::int32_t to, std::int32_t from) {
        if (value == 0 || from <= 0) return value;
        return Wrap32((std::int64_t{value} * to + from / 2) / from);
    };
    StorePair(pairOut, toLogical(x, logical[0], device[0]), toLogical(y, logical[1], device[1]));
}
