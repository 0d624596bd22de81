// The frame of the page placement (Get_ReplayOption type 4), shared by its two files: the
// quantities of one call, the finishing steps and the layouts of one page a sheet
// (page_placement.cpp), and the layouts of several pages a sheet: pages per sheet, posters and
// booklets (page_placement_sheets.cpp). Values are device dots.
//
// The quantities come from the DEVMODE of the job file. Each is kept within 32 bits, every sum
// and product over them is taken in 64 bits (V), and a record stores the low 32 bits, so no
// stored value can overflow the arithmetic.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/core/wrap32.h"
#include "mvuict/printprops.h"

class CSettingsModel;

namespace printprops::placement {

using V = std::int64_t;

enum Side { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

inline constexpr int kMaxPages = 16;  // a poster of 4 x 4 tiles
// The records of one sheet with their mark lines; kinds other than 2 answer only the part
// before the marks.
using Records = std::array<PagePlacementMarksRecord, kMaxPages>;

struct Size {
    V w = 0;
    V l = 0;
};

// One call: the first count records (1 to kMaxPages) are placed; marks asks for the mark
// lines of kind 2.
class CPlacement {
  public:
    CPlacement(const PrintPropertiesRecord& record, CSettingsModel& model, int count, bool marks);
    CPlacement(const CPlacement&) = delete;
    CPlacement& operator=(const CPlacement&) = delete;

    void Place(int layoutCode, bool rollConfiguration, Records& records) const;

  private:
    // ---- Finishing steps (page_placement.cpp).
    // The print rectangle, and the second one equal to it.
    void SetRect(PagePlacementRecord& r, V left, V top, V right, V bottom) const;
    void EdgeRule1(PagePlacementRecord& r) const;
    bool EdgeRule2() const;
    void FinishPage(PagePlacementRecord& r) const;  // the watermark and the page size
    void RollLimit(PagePlacementRecord& r) const;

    // ---- One page a sheet (page_placement.cpp).
    void SinglePage(PagePlacementRecord& r) const;
    void RollPageWithMargins(PagePlacementRecord& r) const;
    void RollBanner(PagePlacementRecord& r, bool trailingStrip) const;
    void TwoSidedPage(PagePlacementRecord& r) const;

    // ---- Several pages a sheet (page_placement_sheets.cpp).
    // C from the whole sheet, D from the sheet less the gutter.
    Size Cell(const Size& from) const;
    Size GutterCell() const { return Cell({sheet_.w - gx_, sheet_.l - gy_}); }
    V GutterX() const { return (back_ && right_ && !left_) || (!back_ && left_) ? gx_ : 0; }
    V GutterY() const { return !back_ && top_ ? gy_ : 0; }
    void PageOrder(Records& records) const;
    // Pages per sheet: cell-centred pages of the page size, or pages of the printable size at
    // the cells' corners; add is the gutter of two-sided printing.
    void Grid(Records& records, const Size& cell, bool printableSize, V addX, V addY) const;
    void Posters(Records& records, bool zoomed) const;
    void Booklet(Records& records, bool zoomed) const;

    CSettingsModel& model_;
    int count_;
    bool marks_;
    int selection_;
    int rotationCode_;
    bool rot_;
    bool back_;
    int multiPage_;
    std::int32_t res_[2] = {};
    Size sheet_;                   // A: the adjusted page, across the sheet when rot_
    Size page_;                    // B: the page image
    Size printable_;               // P
    std::int32_t gutter_[4] = {};  // PrivateRect728 as stored
    V gx_ = 0;
    V gy_ = 0;
    bool left_ = false;  // the binding
    bool right_ = false;
    bool top_ = false;
};

}  // namespace printprops::placement
