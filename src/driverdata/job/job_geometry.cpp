// The geometry queries of job_geometry.h. Paper and margin records are read from the model's
// configuration data; a record that cannot be read counts as zeros.
#include "driverdata/job/job_geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/config/cfg_flags.h"
#include "foundation/units.h"
#include "model/settings/layout_code.h"
#include "model/settings/settings_model.h"

namespace Layout = settings::LayoutCode;

namespace {

// The conversion loops run over a margin array as four plain values, while the sums pick single
// sides by these names, so the numbers have to follow the order in which the records store the
// sides.
enum Side { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

// The paper's own margin record (paper word 32) rather than the selected margin kind.
constexpr int kPaperMarginWord = -1;
// Without the roll configuration a roll banner ends in a strip of this length (model units).
constexpr std::int32_t kTrailingMargin = 142;

// The result is rounded to the nearest dot: 142 units at 600 dpi are 236.67 dots and come out as
// 237.
std::int32_t Dots(std::int32_t value, std::int32_t dpi) { return Inch360ToDotsRounded(value, dpi); }

// The pair is zeroed before the model is asked. If the model writes nothing, each conversion that
// uses it gives 0 dots, since (v x 0 + 180) / 360 is 0.
void Resolution(CSettingsModel& model, std::int32_t out[2]) {
    out[0] = 0;
    out[1] = 0;
    model.GetDeviceResolution(out);
}

bool IsRollConfiguration(CSettingsModel& model) {
    return model.TestDatFlags28(cfg::DatFlags28::kRollConfiguration) != 0;
}

// A margin record by index into out; zeros for a negative index or one that cannot be read.
void ReadMarginRecord(CSettingsModel& model, int index, std::int32_t out[4]) {
    std::fill(out, out + 4, 0);
    if (index >= 0) model.GetPaperMarginRecord(index, out, sizeof(cfg::PaperMarginRecord));
}

// The margin record a paper word of the current paper entry names.
void ReadEntryMargins(CSettingsModel& model, int (CCfgDat::*word)(int, int*), std::int32_t out[4]) {
    int index = 0;
    (model.*word)(jobgeometry::FindCurrentPaperEntry(model), &index);
    ReadMarginRecord(model, index, out);
}

}  // namespace

namespace jobgeometry {

int FindCurrentPaperEntry(CSettingsModel& model) {
    int count = 0;
    model.GetPaperCount(&count);
    const std::uint32_t mask = model.GetSourceMask();
    // Both sides of the comparison are cut to 16 bits, so a size held as -1 and an id held as
    // 65535 count as the same paper.
    const auto wanted = static_cast<std::uint16_t>(model.GetOutputPaperSize());
    for (int i = 0; i < count; ++i) {
        int id = 0;
        // The id is read only for a paper the source allows, and a failed read skips the record,
        // so its initial 0 is never compared with the wanted size.
        if (model.IsPaperAvailableForSource(i, mask) && model.GetPaperId(i, &id) &&
            static_cast<std::uint16_t>(id) == wanted) {
            return i;
        }
    }
    // With an empty paper list this is -1, and the callers pass it on to the model's getters as it
    // is.
    return count - 1;
}

// The record comes from the model's paper index, not from FindCurrentPaperEntry, so the source
// mask and the id search have no part in it. Flags that cannot be read count as 0.
std::uint32_t GetCurrentPaperAttributes(CSettingsModel& model) {
    int index = model.GetPaperIndex();
    if (model.IsUserPaperSelected()) {
        int count = 0;
        model.GetPaperCount(&count);
        index = count - 1;
    }
    int flags = 0;
    model.GetPaperFlags20(index, &flags);
    return static_cast<std::uint32_t>(flags);
}

void GetPaperMarginSet(CSettingsModel& model, int selector, std::int32_t out[4]) {
    std::fill(out, out + 4, 0);
    const int entry = FindCurrentPaperEntry(model);
    // This sheet layout takes its margins from GetMarginSet by paper entry, and the selector is
    // ignored. With the roll configuration the same layout code goes through the selector like the
    // others.
    if (!IsRollConfiguration(model) &&
        model.GetLayoutCode() == Layout::kBorderlessKeepingTopBottom) {
        model.GetMarginSet(entry, out);
        return;
    }
    int index = 0;
    if (selector == kPaperMarginWord) {
        model.GetPaperWord32(entry, &index);
    } else {
        // The selector's own value is not passed on; it only matters whether it is -1.
        // GetUnprintableOffset can therefore hand in private word 372 unchanged.
        model.GetSelectedPaperMarginIndex(&index, entry, 1);
    }
    ReadMarginRecord(model, index, out);
}

// The conversion is done in place: out holds model units until the loop has passed over it.
void GetPaperMarginsInDots(CSettingsModel& model, int selector, std::int32_t out[4]) {
    GetPaperMarginSet(model, selector, out);
    std::int32_t resolution[2];
    Resolution(model, resolution);
    for (int i = 0; i < 4; ++i) {
        out[i] = Dots(out[i], resolution[0]);
    }
}

void GetConfigMarginsInDots(CSettingsModel& model, std::int32_t out[4]) {
    std::fill(out, out + 4, 0);
    // Both the configuration flag and a borderless sheet layout are required. On the early return
    // the zeros written above are the result, and FillMarginBlock then calculates with four zero
    // margins.
    if (!model.TestDatFlags24(cfg::DatFlags24::kConfigMargins) ||
        !Layout::IsBorderlessSheetLayout(model.GetLayoutCode())) {
        return;
    }
    ReadEntryMargins(model, &CCfgDat::GetPaperWord44, out);
    std::int32_t resolution[2];
    Resolution(model, resolution);
    for (int i = 0; i < 4; ++i) {
        out[i] = Dots(out[i], resolution[0]);
    }
}

// Each side takes off only the part of its margin that the rectangle does not already cover. With
// a width of 5000, margins of 100 on both sides and rectangle values of 40 and 60, the result is
// 5000 - 60 - 40 = 4900.
void GetAdjustedPageSize(CSettingsModel& model, std::int32_t out[2]) {
    std::int32_t margins[4] = {};
    std::int32_t rect[4] = {};
    model.GetPhysicalPageMargins(margins);
    model.GetPrivateRect728(rect);
    // The values come from a stored job and may be anything: the difference is taken in 64 bits
    // and held within the int range.
    const auto within = [](std::int64_t size, std::int64_t near, std::int64_t far) {
        const std::int64_t adjusted = size - near - far;
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(adjusted, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()));
    };
    out[0] = within(model.GetPhysicalPageWidth(), std::int64_t{margins[kLeft]} - rect[kLeft],
                    std::int64_t{margins[kRight]} - rect[kRight]);
    out[1] = within(model.GetPhysicalPageLength(), std::int64_t{margins[kTop]} - rect[kTop],
                    std::int64_t{margins[kBottom]} - rect[kBottom]);
}

void GetUnprintableOffset(CSettingsModel& model, std::int32_t out[2]) {
    out[0] = 0;
    out[1] = 0;
    std::int32_t m[4];
    GetPaperMarginSet(model, model.GetPrivateWord372(), m);
    std::int32_t resolution[2];
    Resolution(model, resolution);
    const bool roll = IsRollConfiguration(model);
    const int code = model.GetLayoutCode();
    // The shift across is the sum of the left and right margins, not the left one alone. They are
    // added before the conversion, so rounding happens once.
    if (Layout::ShiftsAcrossInJob(code, roll)) out[0] = Dots(m[kLeft] + m[kRight], resolution[0]);
    if (Layout::IsBorderlessSheetLayout(code) || Layout::ShiftsDownByMargins(code)) {
        out[1] = Dots(m[kTop] + m[kBottom], resolution[1]);
    }
    // This has to follow the general rule for y, because it replaces that value. Roll layouts
    // named in neither branch keep what the general rule gave them.
    if (roll) {
        if (code == Layout::kBorderlessKeepingTopBottom) {
            out[1] = 0;
        } else if (Layout::ShiftsDownByMarginsOnRollModel(code)) {
            out[1] = Dots(m[kTop] + m[kBottom], resolution[1]);
        }
    } else if (Layout::ShiftsUpByTrailingMargin(code)) {
        // The length is rounded first and negated afterwards: at 600 dpi this gives -237, while
        // converting -142 with the same formula would give -236.
        out[1] = -Dots(kTrailingMargin, resolution[1]);
    }
}

// The length is the top margin of the word 32 record less the bottom margin of the word 42 record,
// so it is negative when the second is larger. The difference is taken in model units and rounded
// once: 50 - 14 = 36 units are 60 dots at 600 dpi.
std::int32_t GetExtraLength(CSettingsModel& model) {
    if (!model.TestDatFlags20(cfg::DatFlags20::kExtraLength) ||
        !Layout::IsBorderlessSheetLayout(model.GetLayoutCode())) {
        return 0;
    }
    std::int32_t a[4];
    std::int32_t b[4];
    ReadEntryMargins(model, &CCfgDat::GetPaperWord32, a);
    ReadEntryMargins(model, &CCfgDat::GetPaperWord42, b);
    std::int32_t resolution[2];
    Resolution(model, resolution);
    return Dots(a[kTop] - b[kBottom], resolution[0]);
}

}  // namespace jobgeometry
