// The page placement of several pages a sheet: pages per sheet (also two-sided), posters and
// booklets.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "driverdata/job/page_rotation.h"
#include "foundation/core/bits.h"
#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "printprops/replay/page_placement.h"

namespace Poster = devmode::PosterFlags;
namespace Rotation = pagerotation;

namespace printprops::placement {

namespace {

constexpr int kMultiPageTwo = 2;
constexpr int kMultiPageFour = 3;
constexpr int kOrientationPortrait = 1;
// Poster marks in model units (1/360 inch).
constexpr std::int32_t kOverlap = 20;
constexpr std::int32_t kMarkStrip = 142;
constexpr std::int32_t kMarkMargin = 98;
constexpr std::int32_t kMarkLength = 84;
// Mark-line codes.
constexpr V kMarkAcross = 6;  // on the top or bottom edge
constexpr V kMarkDown = 7;    // on the left or right edge
constexpr V kMarkFarEnd = 8;  // added for the mark at the right or bottom end

// Rotation codes whose two pages stand one above the other (3, 6, 11, 14); the others of two
// pages a sheet put them side by side.
bool StacksPages(int rotationCode) {
    const int code = rotationCode & ~Rotation::kSheetFlipped;
    return code == (Rotation::kPortrait | Rotation::kTwoUpOrBooklet) ||
           code == (Rotation::kTwoUpOrBooklet | Rotation::kNarrowPage);
}

V DotsTruncated(std::int32_t value, std::int32_t dpi) { return Inch360ToDotsTruncated(value, dpi); }

void SetMark(PlacementMarkLine& line, V code, V left, V top, V right, V bottom) {
    line.Code = Wrap32(code);
    line.Left = Wrap32(left);
    line.Top = Wrap32(top);
    line.Right = Wrap32(right);
    line.Bottom = Wrap32(bottom);
}

}  // namespace

// Two pages a sheet and booklets split the sheet across its longer side (a square one by the
// orientation), any other layout into quarters.
Size CPlacement::Cell(const Size& from) const {
    if (multiPage_ != kMultiPageTwo && !model_.IsDuplexBooklet()) return {from.w / 2, from.l / 2};
    if (sheet_.w < sheet_.l) return {from.w, from.l / 2};
    if (sheet_.w > sheet_.l) return {from.w / 2, from.l};
    if (model_.GetOrientation() == kOrientationPortrait) return {from.l, from.w / 2};
    return {from.w / 2, from.l};
}

// Orders 2 and 3, and the second exchange of order 1, name four records: with fewer they change
// nothing.
void CPlacement::PageOrder(Records& records) const {
    const int order = multiPage_ == 1 ? 0 : model_.GetPageOrder();
    const bool four = multiPage_ == kMultiPageFour && count_ >= 4;
    if (order == 1) {
        if (count_ >= 2) std::swap(records[0], records[1]);
        if (four) std::swap(records[2], records[3]);
    } else if (order == 2 && four) {
        std::swap(records[1], records[2]);
    } else if (order == 3 && four) {
        const PagePlacementMarksRecord old[4] = {records[0], records[1], records[2], records[3]};
        records[0] = old[1];
        records[1] = old[3];
        records[2] = old[0];
        records[3] = old[2];
    }
}

void CPlacement::Grid(Records& records, const Size& cell, bool printableSize, V addX,
                      V addY) const {
    const bool stacked = StacksPages(rotationCode_);
    const int edge = EdgeRule2() ? 1 : 0;
    const Size& extent = printableSize ? printable_ : page_;
    for (int i = 0; i < count_; ++i) {
        const V column = stacked ? i / 2 : i % 2;
        const V row = stacked ? i % 2 : i / 2;
        V x = column * cell.w + addX;
        V y = row * cell.l + addY;
        if (!printableSize) {
            x += (cell.w - page_.w) / 2;
            y += (cell.l - page_.l) / 2;
        }
        PagePlacementRecord& r = records[static_cast<std::size_t>(i)].Page;
        r.Printed = 1;
        r.OriginX = Wrap32(x);
        r.OriginY = Wrap32(y);
        SetRect(r, x, y, x + extent.w, y + extent.l);
        for (int side = 0; side < 4; ++side) {
            r.EdgeFlags[side] = edge;
        }
        FinishPage(r);
    }
    PageOrder(records);
}

// Tile i of n x n lies in column i mod n and row i / n. The zoomed poster has no centring
// offsets and its strip between tiles needs only the marks bit, at the horizontal resolution.
void CPlacement::Posters(Records& records, bool zoomed) const {
    const V n = std::max(1, 1 - multiPage_);
    const auto flags = static_cast<std::uint32_t>(model_.GetPosterFlags());
    auto has = [flags](std::uint32_t mask) { return (flags & mask) == mask; };
    const std::uint32_t stripBits = zoomed ? Poster::kMarks : Poster::kMarks | Poster::kOptionsOn;
    const bool framed = has(stripBits | Poster::kMarkMargins);
    const V o = has(Poster::kOverlap | Poster::kOptionsOn) ? DotsTruncated(kOverlap, res_[0]) : 0;
    const V s = has(stripBits) ? DotsTruncated(kMarkStrip, res_[zoomed ? 0 : 1]) : 0;
    const V m = framed ? DotsTruncated(kMarkMargin, res_[1]) : 0;
    const V h = framed ? DotsTruncated(kMarkLength, res_[1]) : 0;
    const V aw = sheet_.w;
    const V al = sheet_.l;
    const V d = 2 * o * (n - 1) + 2 * m * n + (n - 1) * s;
    const V ox = zoomed ? 0 : (aw * n - d - page_.w) / 2;
    const V oy = zoomed ? 0 : (al * n - d - page_.l) / 2;
    const auto skip = static_cast<std::uint32_t>(model_.GetPosterSkipMask());
    const bool lines = EdgeRule2();
    const bool withMarks = marks_ && (flags & Poster::kOptionsOn) != 0;
    for (int i = 0; i < count_; ++i) {
        const V c = i % n;
        const V row = i / n;
        PagePlacementMarksRecord& tile = records[static_cast<std::size_t>(i)];
        PagePlacementRecord& r = tile.Page;
        r.Printed = (skip & BitAt(i)) != 0 ? 0 : 1;
        r.OriginX = Wrap32(ox + m - c * (aw - (s + 2 * m)));
        r.OriginY = Wrap32(oy + m - row * (al - (s + 2 * m)));
        SetRect(r, m + (c == 0 ? ox : 0), m + (row == 0 ? oy : 0), aw - m - (c == n - 1 ? ox : 0),
                al - m - (row == n - 1 ? oy : 0));
        r.EdgeFlags[kLeft] = lines && c != 0 ? 1 : 0;
        r.EdgeFlags[kTop] = lines && row != 0 ? 1 : 0;
        r.EdgeFlags[kRight] = lines && c != n - 1 ? 1 : 0;
        r.EdgeFlags[kBottom] = lines && row != n - 1 ? 1 : 0;
        FinishPage(r);
        if (!withMarks) continue;
        SetMark(tile.Marks[0], kMarkAcross, m, 0, m + s, h);
        SetMark(tile.Marks[1], kMarkAcross + kMarkFarEnd, aw - m - s, 0, aw - m, h);
        SetMark(tile.Marks[2], kMarkDown, aw - h, m, aw, m + s);
        SetMark(tile.Marks[3], kMarkDown + kMarkFarEnd, aw - h, al - m - s, aw, al - m);
        SetMark(tile.Marks[4], kMarkAcross + kMarkFarEnd, aw - m - s, al - h, aw - m, al);
        SetMark(tile.Marks[5], kMarkAcross, m, al - h, m + s, al);
        SetMark(tile.Marks[6], kMarkDown + kMarkFarEnd, 0, al - m - s, h, al - m);
        SetMark(tile.Marks[7], kMarkDown, 0, m, h, m + s);
    }
}

// Two pages around the gutter; the binding decides which record is placed first (left or top).
void CPlacement::Booklet(Records& records, bool zoomed) const {
    const Size cell = Cell(sheet_);
    const V g = Inch360ToDotsRounded(model_.GetGutterWidth(), res_[0]);
    const bool leftOrTop = left_ || top_;
    const bool firstIsRecord1 = back_ ? !leftOrTop && right_ : leftOrTop;
    const bool stacked = StacksPages(rotationCode_);
    V firstX = 0;
    V firstY = 0;
    if (!zoomed) {
        firstX = (cell.w - page_.w - (stacked ? 0 : g)) / 2;
        firstY = (cell.l - page_.l - (stacked ? g : 0)) / 2;
    }
    const V secondX = stacked ? firstX : firstX + cell.w + g;
    const V secondY = stacked ? firstY + cell.l + g : firstY;
    const Size& extent = zoomed ? printable_ : page_;
    const int edge = EdgeRule2() ? 1 : 0;
    auto place = [&](PagePlacementRecord& r, V x, V y) {
        r.Printed = 1;
        r.OriginX = Wrap32(x);
        r.OriginY = Wrap32(y);
        SetRect(r, x, y, x + extent.w, y + extent.l);
        for (int side = 0; side < 4; ++side) {
            r.EdgeFlags[side] = edge;
        }
        FinishPage(r);
    };
    place(records[firstIsRecord1 ? 1 : 0].Page, firstX, firstY);
    place(records[firstIsRecord1 ? 0 : 1].Page, secondX, secondY);
    PageOrder(records);
}

}  // namespace printprops::placement
