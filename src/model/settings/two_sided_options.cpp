// Two-sided printing, the binding gutter and the page and layout options, as questions and small
// commands over the DEVMODE's flag words. The rules that follow a change (ChangeDuplex,
// ApplyDuplexRules, SetGutterWidth, ChangeMultiPage, SetPageRotation) live in layout_rules.cpp.
#include <cstdint>

#include "foundation/config/cfg_flags.h"
#include "foundation/registry/reg_value_id.h"
#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/layout_values.h"
#include "model/settings/settings_model.h"

namespace {

namespace DuplexOptions = devmode::DuplexOptions;
using namespace settings::LayoutValues;

// The two-sided modes of GetDuplexMode and their sub-modes.
constexpr int kDuplexModeOff = 0;
constexpr int kDuplexMode1 = 1;
constexpr int kDuplexMode2 = 2;
constexpr int kDuplexMode3 = 3;
constexpr int kSubModeNone = 0;
constexpr int kSubMode1 = 1;
constexpr int kSubMode2 = 2;

// Gutter limits: 3 mm to 30 mm in 0.1 mm, 0.12 to 1.18 inch in 0.01 inch.
constexpr int kMetricGutterMin = 30;
constexpr int kMetricGutterMax = 300;
constexpr int kInchGutterMin = 12;
constexpr int kInchGutterMax = 118;

// Paper attributes 2 and 3 allow neither pages per sheet nor posters.
bool ForbidsLayouts(int paperAttribute) { return paperAttribute == 2 || paperAttribute == 3; }

}  // namespace

// ---- Two-sided printing.

int CSettingsModel::IsDuplexOn() const {
    // A stored value other than the two two-sided ones counts as one-sided, so callers need no
    // check of their own for odd DEVMODE contents.
    const int duplex = GetDuplex();
    return duplex == kTwoSidedTop || duplex == kTwoSidedSide ? 1 : 0;
}

// Mode 1 has no bit of its own: it is two-sided printing with both mode bits clear. Mode 3 is
// tested first and wins if both bits are set. Mode bits left behind by a one-sided setting have no
// effect here.
int CSettingsModel::GetDuplexMode() const {
    if (!IsDuplexOn()) return kDuplexModeOff;
    if (TestDuplexOptionsBits(DuplexOptions::kMode3)) return kDuplexMode3;
    if (TestDuplexOptionsBits(DuplexOptions::kMode2)) return kDuplexMode2;
    return kDuplexMode1;
}

void CSettingsModel::SetDuplexMode(int mode) {
    if (mode == kDuplexModeOff) {
        ChangeDuplex(kOneSided);
        return;
    }
    // An unknown mode leaves here, before the duplex value or a mode bit is touched.
    if (mode != kDuplexMode1 && mode != kDuplexMode2 && mode != kDuplexMode3) return;
    ChangeDuplex(kTwoSidedTop);
    // Both bits are cleared before one is set, so going from mode 3 to mode 2 cannot leave the two
    // together, which GetDuplexMode would read as mode 3. For mode 1 the clearing is the whole
    // job.
    SetDuplexOptionsBits(DuplexOptions::kMode2 | DuplexOptions::kMode3, 0);
    if (mode == kDuplexMode2) SetDuplexOptionsBits(DuplexOptions::kMode2, 1);
    if (mode == kDuplexMode3) SetDuplexOptionsBits(DuplexOptions::kMode3, 1);
}

// Sub-mode 1 is likewise the absence of a bit: mode 3 with kMode3SubMode2 clear. Outside mode 3
// the answer is kSubModeNone, whatever that bit holds.
int CSettingsModel::GetDuplexSubMode() const {
    if (!IsDuplexOn() || !TestDuplexOptionsBits(DuplexOptions::kMode3)) return kSubModeNone;
    return TestDuplexOptionsBits(DuplexOptions::kMode3SubMode2) ? kSubMode2 : kSubMode1;
}

int CSettingsModel::SetDuplexSubMode(int subMode) {
    // Mode 3 has to be selected first; otherwise the call returns 0 and stores nothing. Only the
    // mode bit is asked for, not whether two-sided printing is on.
    if (!TestDuplexOptionsBits(DuplexOptions::kMode3)) return 0;
    if (subMode != kSubMode1 && subMode != kSubMode2) return 0;
    SetDuplexOptionsBits(DuplexOptions::kMode3SubMode2, subMode == kSubMode2 ? 1 : 0);
    return 1;
}

// Says what the model's configuration offers at all. Off and unknown modes give 0 here, whereas
// the three IsDuplexModeAllowedFor... methods give 1 for them, so those cannot replace this test.
int CSettingsModel::IsDuplexModeSupported(int mode) {
    switch (mode) {
        case kDuplexMode1:
            return TestDatFlags20(cfg::DatFlags20::kDuplexMode1);
        case kDuplexMode2:
            return TestDatFlags32(cfg::DatFlags32::kDuplexMode2);
        case kDuplexMode3:
            return TestDatFlags32(cfg::DatFlags32::kDuplexMode3);
        default:
            return 0;
    }
}

// The paper flags are prohibitions, so a set bit turns into 0. A mode without such a flag has
// nothing to forbid it and passes.
int CSettingsModel::IsDuplexModeAllowedForPaper(int paperIndex, int mode) {
    switch (mode) {
        case kDuplexMode1:
            return TestPaperFlags20(paperIndex, cfg::PaperFlags20::kNoDuplexMode1) ? 0 : 1;
        case kDuplexMode2:
            return TestPaperFlags20(paperIndex, cfg::PaperFlags20::kNoDuplexMode2) ? 0 : 1;
        case kDuplexMode3:
            return TestPaperFlags20(paperIndex, cfg::PaperFlags20::kNoDuplexMode3) ? 0 : 1;
        default:
            return 1;
    }
}

int CSettingsModel::IsDuplexModeAllowedForMediaType(int mediaTypeIndex, int mode) {
    switch (mode) {
        case kDuplexMode1:
            return TestMediaTypeFlags8(mediaTypeIndex, cfg::MediaTypeFlags8::kLayoutBit400) ? 0 : 1;
        case kDuplexMode2:
            return TestMediaTypeFlags8(mediaTypeIndex, cfg::MediaTypeFlags8::kNoDuplexMode2) ? 0
                                                                                             : 1;
        case kDuplexMode3:
            // The sub-mode comes from the current settings, not from the caller. While mode 3 is
            // not in force GetDuplexSubMode gives kSubModeNone, and the default branch then allows
            // mode 3 for every media type; a firm answer needs the mode and sub-mode stored first.
            switch (GetDuplexSubMode()) {
                case kSubMode1:
                    return TestMediaTypeFlags12(mediaTypeIndex,
                                                cfg::MediaTypeFlags12::kNoDuplexSub1)
                               ? 0
                               : 1;
                case kSubMode2:
                    return TestMediaTypeFlags12(mediaTypeIndex,
                                                cfg::MediaTypeFlags12::kNoDuplexSub2)
                               ? 0
                               : 1;
                default:
                    return 1;
            }
        default:
            return 1;
    }
}

int CSettingsModel::IsDuplexModeAllowedForSource(int sourceIndex, int mode) {
    switch (mode) {
        case kDuplexMode1:
            return TestSourceFlags8(sourceIndex, cfg::SourceFlags8::kNoDuplexMode1) ? 0 : 1;
        case kDuplexMode2:
            return TestSourceFlags8(sourceIndex, cfg::SourceFlags8::kNoDuplexMode2) ? 0 : 1;
        case kDuplexMode3:
            if (TestSourceFlags12(sourceIndex, cfg::SourceFlags12::kNoDuplexMode3)) return 0;
            // The two roll kinds take mode 3 only in its second sub-mode.
            if (TestSourceFlags8(sourceIndex, cfg::SourceFlags8::kRollKind40000 |
                                                  cfg::SourceFlags8::kBorderless)) {
                // Until mode 3 is in force the sub-mode is kSubModeNone, so these sources refuse
                // it, the opposite of the media type test in the same state.
                return GetDuplexSubMode() == kSubMode2 ? 1 : 0;
            }
            return 1;
        default:
            return 1;
    }
}

// Gives a media type id, not an index. Without a valid sub-mode it is the id of entry 0; otherwise
// that of the first entry in list order marked as the sub-mode's default, or 0 when none
// qualifies.
int CSettingsModel::GetDefaultMediaTypeForSubMode(int subMode) {
    int id = 0;
    if (subMode != kSubMode1 && subMode != kSubMode2) {
        GetMediaTypeId(0, &id);
        return id;
    }
    const std::uint32_t excluded = subMode == kSubMode1 ? cfg::MediaTypeFlags12::kNoDuplexSub1
                                                        : cfg::MediaTypeFlags12::kNoDuplexSub2;
    const std::uint32_t preferred = subMode == kSubMode1 ? cfg::MediaTypeFlags12::kDefaultSub1
                                                         : cfg::MediaTypeFlags12::kDefaultSub2;
    int count = 0;
    GetMediaTypeCount(&count);
    for (int i = 0; i < count; ++i) {
        // An exclusion outweighs the default mark: an entry carrying both is passed over and the
        // search goes on.
        if (!TestMediaTypeFlags12(i, excluded) && TestMediaTypeFlags12(i, preferred)) {
            GetMediaTypeId(i, &id);
            return id;
        }
    }
    return 0;
}

int CSettingsModel::GetMediaTypeItemWord2Mask(int mediaTypeId) {
    int group0 = 0;
    int group1 = 0;
    GetItemGroup0Count(&group0);
    GetItemGroup1Count(&group1);
    // Both groups share one run of indexes, with group 1 directly after group 0. With 5 items in
    // group 0 and 3 in group 1 the loop visits 5, 6 and 7.
    for (int i = group0; i < group0 + group1; ++i) {
        int itemType = 0;
        if (!GetItemMediaTypeId(i, &itemType) || itemType != mediaTypeId) continue;
        int word2 = -1;
        GetItemWord2(i, &word2);
        // The first item of the media type decides, even when its word gives no bit. A word of 2
        // yields 1 << 2 = 4; the starting value -1 and anything above 3 yield 0, which also keeps
        // the shift in range.
        return word2 >= 0 && word2 <= 3 ? 1 << word2 : 0;
    }
    return 0;
}

int CSettingsModel::IsDuplexInfoSet() {
    std::uint32_t value = 0;
    std::uint32_t size = sizeof value;
    // Status 0 means the value was read. Both the status and the exact value 1 are required, so a
    // failed read counts as not set.
    return GetRegistryValue(static_cast<int>(RegValueId::kDuplexInfo), &value, &size, 0) == 0 &&
                   value == 1
               ? 1
               : 0;
}

int CSettingsModel::IsDuplexBooklet() const {
    return IsDuplexOn() && TestDuplexOptionsBits(DuplexOptions::kBooklet) ? 1 : 0;
}

// Not the plain opposite of IsDuplexBooklet: with one-sided printing both answer 0.
int CSettingsModel::IsStandardDuplex() const {
    return IsDuplexOn() && !TestDuplexOptionsBits(DuplexOptions::kBooklet) ? 1 : 0;
}

int CSettingsModel::IsDuplexMode2Or3() const {
    return IsDuplexOn() && TestDuplexOptionsBits(DuplexOptions::kMode2 | DuplexOptions::kMode3) ? 1
                                                                                                : 0;
}

// Touches this one bit only. While the mode 3 bit is set, GetDuplexMode goes on answering 3;
// SetDuplexMode is the call that keeps the two bits exclusive.
void CSettingsModel::SetDuplexMode2Flag(int on) { SetDuplexOptionsBits(DuplexOptions::kMode2, on); }

int CSettingsModel::IsDuplexStyleLeft() const {
    return IsDuplexOn() && GetDuplexStyle() == kBindLeft ? 1 : 0;
}

int CSettingsModel::IsDuplexStyleRight() const {
    return IsDuplexOn() && GetDuplexStyle() == kBindRight ? 1 : 0;
}

int CSettingsModel::IsDuplexStyleTop() const {
    return IsDuplexOn() && GetDuplexStyle() == kBindTop ? 1 : 0;
}

// The stored style, also while printing is one-sided; the three style tests above answer 0 in that
// case.
int CSettingsModel::GetBindingEdge() const { return GetDuplexStyle(); }

// The style and the duplex value must agree: left and right go with kTwoSidedSide, top with
// kTwoSidedTop. Each of the three setters writes both, and so also switches two-sided printing on.
// SelectStandardDuplex follows them with ApplyDuplexRules.
void CSettingsModel::SetDuplexStyleLeft() {
    SetDuplexStyle(kBindLeft);
    SetDuplex(kTwoSidedSide);
}

void CSettingsModel::SetDuplexStyleRight() {
    SetDuplexStyle(kBindRight);
    SetDuplex(kTwoSidedSide);
}

void CSettingsModel::SetDuplexStyleTop() {
    SetDuplexStyle(kBindTop);
    SetDuplex(kTwoSidedTop);
}

void CSettingsModel::SelectDuplexBooklet() {
    // The bit is set before the other steps, so whatever they ask about the booklet sees the new
    // choice. A booklet starts from one page per sheet without rotation, and the duplex rules run
    // last, over the finished combination.
    SetDuplexOptionsBits(DuplexOptions::kBooklet, 1);
    SetPageRotation(0);
    ChangeMultiPage(1);
    AlignBookletBinding();
    ApplyDuplexRules();
}

void CSettingsModel::SelectStandardDuplex() {
    if (IsDuplexBooklet()) SetDuplexOptionsBits(DuplexOptions::kBooklet, 0);
    // Left also when no style test holds, which switches two-sided printing on.
    if (IsDuplexStyleRight()) {
        // Storing the same style again is not idle: it brings the duplex value into line with the
        // edge, for example from kTwoSidedTop to kTwoSidedSide for a right binding.
        SetDuplexStyleRight();
    } else if (IsDuplexStyleTop()) {
        SetDuplexStyleTop();
    } else {
        SetDuplexStyleLeft();
    }
    ApplyDuplexRules();
}

void CSettingsModel::NormalizeDuplexOptions() {
    // Ends in one-sided printing. The two clean-up steps come before ChangeDuplex because their
    // tests answer 0 once printing is one-sided, and the steps would then be skipped.
    if (IsDuplexMode2Or3()) SetDuplexOptionsBits(DuplexOptions::kMode2, 0);
    if (IsDuplexOn()) SelectStandardDuplex();
    ChangeDuplex(kOneSided);
    if (TestDatFlags28(cfg::DatFlags28::kManualFeed)) {
        SetCollate(0);
        SetPageRotation(0);
        SetPrivateFlags352Bits(devmode::PrivateFlags352::kPageFlag128, 0);
    }
}

// ---- Gutter.

int CSettingsModel::IsGutterWidthMetric() const {
    return TestDuplexOptionsBits(DuplexOptions::kGutterMetric);
}

int CSettingsModel::IsGutterWidthInch() const {
    // A clear bit means inches, so flag words of all zeros measure the gutter in 0.01 inch.
    return TestDuplexOptionsBits(DuplexOptions::kGutterMetric) ? 0 : 1;
}

void CSettingsModel::ConvertGutterWidthToInch(int widthTenthMm) {
    // The unit changes before the width, so that SetGutterWidth receives a number in the unit then
    // in force. A gutter of 254 (25.4 mm) becomes 100 (1.00 inch).
    SetDuplexOptionsBits(DuplexOptions::kGutterMetric, 0);
    SetGutterWidth(TenthMmToHundredthInch(widthTenthMm));
}

void CSettingsModel::ConvertGutterWidthToMetric(int widthHundredthInch) {
    SetDuplexOptionsBits(DuplexOptions::kGutterMetric, 1);
    SetGutterWidth(HundredthInchToTenthMm(widthHundredthInch));
}

// Outside a booklet the gutter is at least the output paper's margin on the binding edge, so
// that binding never eats into the printable area the printer keeps anyway.
void CSettingsModel::GetGutterWidthRange(std::uint16_t* rangeOut) {
    if (rangeOut == nullptr) return;
    const bool metric = IsGutterWidthMetric() != 0;
    int minimum = metric ? kMetricGutterMin : kInchGutterMin;
    int maximum = metric ? kMetricGutterMax : kInchGutterMax;
    if (!IsDuplexBooklet()) {
        // Left, top, right, bottom in model units; a paper without margins leaves them 0.
        std::int32_t margins[4] = {};
        ComputePaperMargins(margins, GetOutputPaperSize(), 1);
        const int orientation = GetOrientation();
        const int multiPage = GetMultiPage();
        // The sheet lies across the logical page either for landscape or for two pages per sheet;
        // with both, the turns cancel. Portrait with two pages is turned, landscape with two pages
        // is not.
        const bool turned = (orientation == kOrientationLandscape && multiPage != kTwoPages) ||
                            (orientation == kOrientationPortrait && multiPage == kTwoPages);
        std::int32_t margin = 0;
        if (IsDuplexStyleRight()) {
            // On a turned sheet each edge takes the next margin in the order left, top, right,
            // bottom: left binding uses the top margin, top the right one, and right the bottom
            // one.
            margin = turned ? margins[3] : margins[2];
        } else if (IsDuplexStyleTop()) {
            margin = turned ? margins[2] : margins[1];
        } else {
            // Also taken for one-sided printing, where no style test holds.
            margin = turned ? margins[1] : margins[0];
        }
        const int tenthMm = Inch360ToTenthMm(margin);
        const int inGutterUnit = metric ? tenthMm : TenthMmToHundredthInch(tenthMm);
        // The comparison is made in 0.1 mm for both units. A margin of 180/360 inch is 127, within
        // 30 to 300, so the minimum becomes 127, or 50 in inches. A margin below 3 mm leaves the
        // fixed minimum.
        if (tenthMm >= kMetricGutterMin && tenthMm <= kMetricGutterMax) {
            minimum = inGutterUnit;
        } else if (tenthMm > kMetricGutterMax) {
            // A margin beyond 30 mm leaves a single permitted width: 720/360 inch gives 508 to
            // 508, or 200 to 200 in inches. Raising only the minimum would put it above the
            // maximum.
            minimum = inGutterUnit;
            maximum = inGutterUnit;
        }
    }
    rangeOut[0] = static_cast<std::uint16_t>(minimum);
    rangeOut[1] = static_cast<std::uint16_t>(maximum);
}

// ---- Page and layout options.

int CSettingsModel::IsPosterLayout() const { return GetMultiPage() < 0 ? 1 : 0; }

int CSettingsModel::GetPosterPageCount() const {
    switch (GetMultiPage()) {
        case kPoster2x2:
            return 4;
        case kPoster3x3:
            return 9;
        case kPoster4x4:
            return 16;
        default:
            return 0;
    }
}

int CSettingsModel::GetPosterPagesPerSide() const {
    switch (GetMultiPage()) {
        case kPoster2x2:
            return 2;
        case kPoster3x3:
            return 3;
        case kPoster4x4:
            return 4;
        default:
            return 0;
    }
}

int CSettingsModel::IsPosterAllowedOnAnySource() const { return 0; }

int CSettingsModel::IsSourceLayoutExempt() {
    const int source = GetSourceIndex();
    // The borderless flag overrides the exemption, so a source with both flags is not exempt.
    return !TestSourceFlags8(source, cfg::SourceFlags8::kBorderless) &&
                   TestSourceFlags12(source, cfg::SourceFlags12::kLayoutExempt)
               ? 1
               : 0;
}

int CSettingsModel::IsMultiPageForbidden() {
    const bool sourceForbids = TestSourceFlags8(GetSourceIndex(), cfg::SourceFlags8::kNoLayouts) &&
                               !IsSourceLayoutExempt();
    // An exemption lifts only the source's ban. The selected and the output paper are each
    // checked, and either can forbid layouts by itself.
    return sourceForbids || ForbidsLayouts(GetSelectedPaperAttribute()) ||
                   ForbidsLayouts(GetOutputPaperAttribute())
               ? 1
               : 0;
}

// Unlike IsMultiPageForbidden, an exempt source keeps only posters.
void CSettingsModel::EnforceMultiPageRestriction() {
    // On an exempt source with kNoLayouts a poster stays, while two pages per sheet fall back to
    // one, although IsMultiPageForbidden answers 0 there.
    const bool sourceForbids = TestSourceFlags8(GetSourceIndex(), cfg::SourceFlags8::kNoLayouts) &&
                               !(IsSourceLayoutExempt() && IsPosterLayout());
    if (sourceForbids || ForbidsLayouts(GetSelectedPaperAttribute()) ||
        ForbidsLayouts(GetOutputPaperAttribute())) {
        ChangeMultiPage(1);
        SetPageBorder(0);
    }
}

int CSettingsModel::IsPhysicalPageInOrientation() const {
    std::int32_t size[2] = {};
    std::int32_t margins[4] = {};
    GetPageSizeAndMargins(size, margins, 1);
    // The subtraction is done in 64 bits so that extreme sizes or margins cannot overflow. The
    // printable area decides, not the sheet: 100 by 104 with 5 off top and bottom is 100 by 94,
    // hence landscape. A square area counts as portrait.
    const std::int64_t width = std::int64_t{size[0]} - margins[0] - margins[2];
    const std::int64_t length = std::int64_t{size[1]} - margins[1] - margins[3];
    const int orientation = GetOrientation();
    if (width < length) return orientation == kOrientationPortrait ? 1 : 0;
    if (length < width) return orientation == kOrientationLandscape ? 1 : 0;
    return orientation == kOrientationPortrait ? 1 : 0;
}

int CSettingsModel::IsPaperTallerThanWide() {
    std::int32_t width = GetPaperWidth();
    std::int32_t length = GetPaperLength();
    // If either side is unusable both are replaced, so the comparison never mixes two sources. A
    // square paper counts as tall, as does one whose sides both remain 0.
    if (width <= 0 || length <= 0) {
        std::int32_t size[2] = {};
        GetPaperSizeTenthMm(size);
        width = size[0];
        length = size[1];
    }
    return length >= width ? 1 : 0;
}

int CSettingsModel::IsCollateOn() const { return GetCollate() == 1 ? 1 : 0; }

int CSettingsModel::IsPageRotationSet() const {
    return TestPrivateFlags352Bits(devmode::PrivateFlags352::kPageRotation);
}

int CSettingsModel::SetPageRotationFlag(int on) {
    SetPrivateFlags352Bits(devmode::PrivateFlags352::kPageRotation, on);
    // Runs after the bit is stored, so the page metrics are worked out with the new rotation.
    RecomputeAndLimitPageMetrics();
    return 1;
}

int CSettingsModel::IsPageRotated180() const {
    const int rotation = TestPrivateFlags352Bits(devmode::PrivateFlags352::kPageRotation);
    const int outputPaper = TestPrivateFlags352Bits(devmode::PrivateFlags352::kOutputPaperFlag8000);
    // Two half turns cancel: with both flags set the page is upright again, and only one of them
    // alone gives 1.
    return rotation != outputPaper ? 1 : 0;
}

int CSettingsModel::IsPageFlag16Set() const {
    return TestPrivateFlags352Bits(devmode::PrivateFlags352::kPageFlag16);
}

int CSettingsModel::IsPageFlag32Set() const {
    return TestPrivateFlags352Bits(devmode::PrivateFlags352::kPageFlag32);
}

int CSettingsModel::IsPageFlag128Set() const {
    return TestPrivateFlags352Bits(devmode::PrivateFlags352::kPageFlag128);
}

int CSettingsModel::IsPrintFlag256Set() const {
    return TestPrivateFlags356Bits(devmode::PrivateFlags356::kPrintFlag256);
}

int CSettingsModel::IsPageBorderOn() const {
    return TestPrivateFlags352Bits(devmode::PrivateFlags352::kPageBorder);
}

void CSettingsModel::SetPageBorder(int on) {
    SetPrivateFlags352Bits(devmode::PrivateFlags352::kPageBorder, on);
}

int CSettingsModel::IsWatermarkEnabled() const {
    return TestWatermarkFlagsBits(devmode::WatermarkFlags::kOn);
}

void CSettingsModel::SetWatermarkEnabled(int value) {
    // Replaces the whole flag word with the low 16 bits of the value, unlike the single-bit
    // setters around it. 0 clears every flag, and 0x10000 is also stored as 0.
    CDevModeAccessor::SetWatermarkFlags(value & 0xFFFF);
}

int CSettingsModel::IsAuxFlag32Set() const {
    return TestPrivateFlags332Bits(devmode::PrivateFlags332::kAuxiliary);
}

void CSettingsModel::SetAuxFlag32(int on) {
    SetPrivateFlags332Bits(devmode::PrivateFlags332::kAuxiliary, on);
}

void CSettingsModel::SetRollLayoutFlag1(int on) {
    SetPrivateFlags368Bits(devmode::PrivateFlags368::kRollLayoutFlag1, on);
}

void CSettingsModel::SetRollLayoutFlag2(int on) {
    SetPrivateFlags368Bits(devmode::PrivateFlags368::kRollLayoutFlag2, on);
}

void CSettingsModel::SetRollLayoutFlag8(int on) {
    SetPrivateFlags368Bits(devmode::PrivateFlags368::kRollLayoutFlag8, on);
}

void CSettingsModel::SetRollFlag2(int on) {
    SetPrivateFlags364Bits(devmode::PrivateFlags364::kRollFlag2, on);
}

void CSettingsModel::SetRollFlag4(int on) {
    SetPrivateFlags364Bits(devmode::PrivateFlags364::kRollFlag4, on);
}

void CSettingsModel::SetRollFlag32(int on) {
    SetPrivateFlags364Bits(devmode::PrivateFlags364::kRollFlag32, on);
}

void CSettingsModel::SetRollFlag64(int on) {
    SetPrivateFlags364Bits(devmode::PrivateFlags364::kRollFlag64, on);
}

// The stored bit says "off", so enabling clears it; a real change also drops the two roll
// options that belong to it.
void CSettingsModel::SetRollFlag256Enabled(int on) {
    namespace Roll = devmode::PrivateFlags364;
    const bool enabled = TestPrivateFlags364Bits(Roll::kRollOptionOff) == 0;
    // Setting the state already in force returns here and keeps flags 32 and 64. Any nonzero
    // argument counts as on, so 5 matches an enabled option.
    if (enabled == (on != 0)) return;
    SetPrivateFlags364Bits(Roll::kRollOptionOff, on == 0 ? 1 : 0);
    SetPrivateFlags364Bits(Roll::kRollFlag32 | Roll::kRollFlag64, 0);
}
