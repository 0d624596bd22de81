// Paper size, margins and printable area: for a paper size id, how large the paper is, which
// margins the printer keeps on it and how far they grow for the binding gutter; and the
// papers' attribute words. All lengths in model units (1/360 inch) unless a name says more.
// Sizes and margins may be any 32-bit values: their sums and differences are worked in 64 bits
// and kept to 32 (Wrap32).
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
#include "model/settings/layout_values.h"
#include "model/settings/settings_model.h"
#include "model/userdata/ucf_format.h"

namespace {

namespace Layout = settings::LayoutCode;
using namespace settings::LayoutValues;

// Every four-value margin and extension array here is indexed by these, and margin records are
// read straight into such arrays, so the values must keep the left, top, right, bottom order.
enum Side { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

constexpr int kCustomPaperId = MVUICT_PAPER_SIZE_CUSTOM;
// Papers of this attribute keep their top and bottom margins apart when the margins are evened.
constexpr int kPaperAttributeAdjusted = 3;
constexpr int kPortraitOrientation = 1;
constexpr int kTwoPagesPerSheet = 2;
// FindPaperForSource and FindUserPaperForSource: either bit of the current source.
constexpr int kFindOnCurrentSource = 0;
// A bottom margin below the standard one is replaced by the top margin on papers of attribute
// 3; a larger one moves its excess to the top.
constexpr std::int32_t kStandardMargin = 42;
// Media types with fixed top and bottom margins.
constexpr int kMediaTypeFixedBottom = 338;
constexpr int kMediaTypeFixedTopBottom = 340;
constexpr std::int32_t kFixedTopMargin = 156;
constexpr std::int32_t kFixedBottomMargin = 241;
// The source whose printable width is the roll's in the roll configurations.
constexpr int kRollWidthSourceId = 530;
constexpr int kSourceMaskPairs = 16;  // a 32-bit availability mask covers 16 sources

// Any unit other than tenths of a millimetre is taken as hundredths of an inch: 850 such
// hundredths give 850 * 360 / 100 = 3060 units.
std::int32_t CustomToModelUnits(std::int32_t value, int unit) {
    return unit == MVUICT_PAPER_UNIT_TENTH_MM ? TenthMmToInch360(value)
                                              : HundredthInchToInch360(value);
}

// A user paper's length in model units, by the paper's own unit.
std::int32_t UserPaperToModelUnits(CSettingsModel& model, int userPaperIndex, std::int32_t value) {
    return model.TestUserPaperUnit(userPaperIndex, MVUICT_PAPER_UNIT_TENTH_MM)
               ? TenthMmToInch360(value)
               : HundredthInchToInch360(value);
}

// The first paper of the model's list with the id, whatever its sources.
bool FindListPaper(CSettingsModel& model, int paperId, int* indexOut) {
    int count = 0;
    model.GetPaperCount(&count);
    for (int i = 0; i < count; ++i) {
        int id = 0;
        // An entry whose id cannot be read is skipped rather than ending the search. When nothing
        // matches, indexOut is left as the caller set it.
        if (model.GetPaperId(i, &id) && id == paperId) {
            *indexOut = i;
            return true;
        }
    }
    return false;
}

// The margin record index of a paper (margins all 0 when it cannot be read).
void ReadMarginSet(CSettingsModel& model, int marginIndex, std::int32_t* margins) {
    std::fill(margins, margins + 4, 0);
    // The size passed is that of the whole record, so the array must have room for it; the callers
    // here hand over four 32-bit values.
    model.GetPaperMarginRecord(marginIndex, margins, sizeof(cfg::PaperMarginRecord));
}

}  // namespace

// ---- Paper size.

int CSettingsModel::GetPaperSizeForId(int paperId, std::int32_t* sizeOut, int kind) {
    // The id decides where the size comes from: the custom id takes the custom width and length
    // from the settings, ids below kUserIdBase take a list record, and the rest take a user paper.
    // The result is 1 in every case, so a caller cannot tell from it that the paper was not found.
    int count = 0;
    GetPaperCount(&count);
    const int lastEntry = count - 1;  // the custom entry ends the list
    std::int32_t size[2] = {};
    int entry = GetPaperIndex();
    int index = 0;
    bool found = false;
    if (paperId == kCustomPaperId) {
        if (FindPaperForSource(kFindOnCurrentSource, paperId, &index)) {
            found = true;
            entry = index;
            const int unit = GetCustomPaperUnit();
            size[0] = CustomToModelUnits(GetCustomPaperWidth(), unit);
            size[1] = CustomToModelUnits(GetCustomPaperLength(), unit);
        }
    } else if (paperId < userdata::kUserIdBase) {
        if (FindPaperForSource(kFindOnCurrentSource, paperId, &index)) {
            found = true;
            entry = index;
            GetPaperRecordSize(index, size, sizeof size);
        }
    } else {
        // Here index counts among the user papers, not in the paper list, so it must not be used
        // as entry.
        if (FindUserPaperForSource(kFindOnCurrentSource, paperId, &index)) {
            found = true;
            userdata::UserPaperSize stored{};
            GetUserPaperSize(index, &stored, sizeof stored);
            size[0] = UserPaperToModelUnits(*this, index, stored.width);
            size[1] = UserPaperToModelUnits(*this, index, stored.height);
        }
        // A user paper has no place in the list, so if the layout widens the sheet below, the
        // margins are looked up through the custom entry.
        entry = lastEntry;
    }
    // A paper the current source does not offer gets the custom paper's dimensions instead of a
    // zero size.
    if (!found) {
        const int unit = GetCustomPaperUnit();
        size[0] = CustomToModelUnits(GetCustomPaperWidth(), unit);
        size[1] = CustomToModelUnits(GetCustomPaperLength(), unit);
        entry = lastEntry;
    }

    const int code = GetLayoutCode();
    // Widening applies for every kind, but the cover case needs kind 1, so the same id can give a
    // larger size for the output sheet than for the document page.
    const bool widen = Layout::WidensPaperByMargins(code);
    const bool cover = kind == 1 && Layout::IsCoverLayout(code);
    if (widen || cover) {
        int marginIndex = 0;
        GetSelectedPaperMarginIndex(&marginIndex, entry, 1);
        std::int32_t margins[4];
        ReadMarginSet(*this, marginIndex, margins);
        // With a width of 3000 and side margins of 60 and 60 the sheet becomes 3120 wide. The
        // height grows only for a cover layout; plain widening leaves it as it was.
        size[0] = Wrap32(std::int64_t{size[0]} + margins[kLeft] + margins[kRight]);
        if (cover) size[1] = Wrap32(std::int64_t{size[1]} + margins[kTop] + margins[kBottom]);
    }
    if (sizeOut != nullptr) std::copy(std::begin(size), std::end(size), sizeOut);
    return 1;
}

// ---- Paper rectangle.

void CSettingsModel::GetPaperRectForId(std::int32_t* sizeOut, std::int32_t* marginsOut,
                                       std::int32_t* gutterExtensionOut,
                                       std::int32_t* marginDifferenceOut, int kind) {
    // Cleared before the early returns, so the difference reads 0 on those paths. With kind 255 no
    // other output is written, and the scaled path below does not write gutterExtensionOut, so a
    // caller that reads it must set it first.
    if (marginDifferenceOut != nullptr) *marginDifferenceOut = 0;
    if (kind == 255) return;
    std::int32_t size[2] = {};
    std::int32_t margins[4] = {};
    std::int32_t extension[4] = {};
    int paperId = 0;
    // Kind 0 describes the document page; the other kinds describe the output paper.
    if (kind == 0) {
        paperId = GetPaperSize();
        GetPaperSizeForId(paperId, size, 0);
        if (TestScalingModeBits(devmode::ScalingMode::kOtherPaper) && GetMultiPage() > 0) {
            // Several pages scaled onto a sheet: the document page itself has no margins.
            if (sizeOut != nullptr) std::copy(std::begin(size), std::end(size), sizeOut);
            if (marginsOut != nullptr) std::fill(marginsOut, marginsOut + 4, 0);
            return;
        }
    } else {
        paperId = GetOutputPaperSize();
        GetPaperSizeForId(paperId, size, kind);
    }
    // The margins must be final before the gutter is added, because the extension is measured
    // against the evened and turned margins. The margins handed out already contain the extension,
    // so adding gutterExtensionOut to them would count it twice.
    const int difference = ComputePaperMargins(margins, paperId, kind);
    AddGutterExtension(size, margins, extension);
    if (sizeOut != nullptr) std::copy(std::begin(size), std::end(size), sizeOut);
    if (marginsOut != nullptr) std::copy(std::begin(margins), std::end(margins), marginsOut);
    if (gutterExtensionOut != nullptr) {
        std::copy(std::begin(extension), std::end(extension), gutterExtensionOut);
    }
    if (marginDifferenceOut != nullptr) *marginDifferenceOut = difference;
}

// ---- Margins.

int CSettingsModel::ComputePaperMargins(std::int32_t* marginsOut, int paperId, int kind) {
    std::int32_t m[4] = {};
    // Three steps in fixed order: read the base margins, even them out, then turn them for a
    // rotated page. The returned difference is right minus left as it was before evening, and
    // rotation does not change its sign.
    const int adjusted = GetBaseMargins(m, paperId, kind);
    int difference = 0;
    if (TestPrivateFlags780Bits(devmode::PrivateFlags780::kFirstSwitch) ||
        (kind == 1 && IsDuplexBooklet()) || IsDuplexMode2Or3()) {
        // Even left and right margins, so that both sides of the sheet match.
        difference = Wrap32(std::int64_t{m[kRight]} - m[kLeft]);
        // With left 60 and right 100 both become 100 and the difference is 40; the other way round
        // it is -40.
        m[kLeft] = m[kRight] = std::max(m[kLeft], m[kRight]);
        if (adjusted == 1) {
            // With top 50 and bottom 30 the bottom becomes 50. With top 50 and bottom 62 the
            // excess of 20 goes to the top, giving 70, and the bottom stays 62. A bottom of
            // exactly 42 changes nothing.
            if (m[kBottom] < kStandardMargin) {
                m[kBottom] = m[kTop];
            } else {
                m[kTop] = Wrap32(std::int64_t{m[kTop]} + m[kBottom] - kStandardMargin);
            }
        } else {
            m[kTop] = m[kBottom] = std::max(m[kTop], m[kBottom]);
        }
    }
    // Comes last because the evening rules treat top and bottom differently on adjusted papers;
    // swapping first would apply them to the wrong edges.
    if (IsPageRotated180()) {
        std::swap(m[kLeft], m[kRight]);
        std::swap(m[kTop], m[kBottom]);
    }
    if (marginsOut != nullptr) std::copy(std::begin(m), std::end(m), marginsOut);
    return difference;
}

// A paper that is neither in the list nor a user paper, on a list without the custom entry,
// has all margins 0.
int CSettingsModel::GetBaseMargins(std::int32_t* marginsOut, int paperId, int /*kind*/) {
    // The sources are tried in order: list paper, user paper, custom entry. Only a list paper can
    // return 1, which makes ComputePaperMargins keep top and bottom apart.
    std::fill(marginsOut, marginsOut + 4, 0);
    int index = 0;
    cfg::CfgPaperRecord paper{};
    if (FindPaperForSource(kFindOnCurrentSource, paperId, &index) &&
        GetPaperRecord(index, &paper, sizeof paper)) {
        ReadMarginRecord(paper, marginsOut);
        LimitToSourceWidth(paper.Size.width, static_cast<std::uint32_t>(paper.Flags16), marginsOut);
        return paper.Word6 == kPaperAttributeAdjusted ? 1 : 0;
    }
    int customIndex = 0;
    const bool hasCustom = FindListPaper(*this, kCustomPaperId, &customIndex);
    if (FindUserPaperForSource(kFindOnCurrentSource, paperId, &index)) {
        userdata::UserPaperRecord user{};
        if (GetUserPaperRecord(index, &user, sizeof user)) {
            // A user record starts with the same layout as a list record, so its first bytes can
            // pass for one in ReadMarginRecord. The assertion stops the build if the list record
            // outgrows that shared part.
            static_assert(sizeof paper <= userdata::kPaperCopiedBytes);
            std::memcpy(&paper, &user, sizeof paper);
            ReadMarginRecord(paper, marginsOut);
            int availability = 0;
            // User papers take their source availability from the custom entry. Without that entry
            // the mask stays 0 and LimitToSourceWidth leaves the margins alone.
            if (hasCustom) GetPaperFlags16(customIndex, &availability);
            LimitToSourceWidth(UserPaperToModelUnits(*this, index, user.Size.width),
                               static_cast<std::uint32_t>(availability), marginsOut);
        }
        return 0;
    }
    if (hasCustom && GetPaperRecord(customIndex, &paper, sizeof paper)) {
        ReadMarginRecord(paper, marginsOut);
        // The width is the one entered in the settings, not the one in the custom entry's record.
        LimitToSourceWidth(CustomToModelUnits(GetCustomPaperWidth(), GetCustomPaperUnit()),
                           static_cast<std::uint32_t>(paper.Flags16), marginsOut);
    }
    return 0;
}

// Later steps override earlier ones: the record's margins, then the fixed media values, then the
// borderless and roll rules. Media type 340 on a sheet without top and bottom margins therefore
// ends with 0 and 0, not 156 and 241.
void CSettingsModel::ReadMarginRecord(const cfg::CfgPaperRecord& paper, std::int32_t* marginsOut) {
    using devmode::PrivateFlags352::kSourceBorderless;
    using devmode::PrivateFlags364::kRollFeed;
    using devmode::PrivateFlags364::kSourceFlag40000;
    using devmode::PrivateFlags364::kSourceFlag80000;
    auto t364 = [this](std::uint32_t mask) { return TestPrivateFlags364Bits(mask) != 0; };

    const bool alternative =
        TestPrivateFlags780Bits(devmode::PrivateFlags780::kSecondSwitch) || t364(kSourceFlag80000);
    std::int32_t m[4];
    ReadMarginSet(*this, alternative ? paper.Word30 : paper.Word28, m);

    const int mediaType = GetPrivateDword232();
    if (mediaType == kMediaTypeFixedBottom) {
        m[kBottom] = kFixedBottomMargin;
    } else if (mediaType == kMediaTypeFixedTopBottom) {
        m[kTop] = kFixedTopMargin;
        m[kBottom] = kFixedBottomMargin;
    }

    const bool sheetBorderless = TestPrivateFlags352Bits(kSourceBorderless) != 0;
    if (t364(kSourceFlag40000) || sheetBorderless) m[kLeft] = m[kRight] = 0;

    bool noTopBottom = false;
    if (TestDatFlags28(cfg::DatFlags28::kRollConfiguration)) {
        // A nonzero word keeps top and bottom only against kSourceFlag40000 alone or a borderless
        // sheet. It does not hold when kSourceFlag80000 is set as well, nor against roll feed on a
        // source without roll options.
        const bool keepsTopBottom = GetPrivateWord374() != 0;
        noTopBottom = (t364(kSourceFlag40000) && !keepsTopBottom) ||
                      (t364(kSourceFlag40000) && t364(kSourceFlag80000)) ||
                      (t364(kRollFeed) &&
                       !TestSourceFlags8(GetSourceIndex(), cfg::SourceFlags8::kRollOptions)) ||
                      (sheetBorderless && !keepsTopBottom);
    } else {
        // Outside the roll configuration kSourceFlag40000 clears the side margins only.
        noTopBottom = t364(kRollFeed) || sheetBorderless;
    }
    if (noTopBottom) m[kTop] = m[kBottom] = 0;
    std::copy(std::begin(m), std::end(m), marginsOut);
}

// Grows the right margin until the printable width fits what the source can print; the left margin
// is never moved.
void CSettingsModel::LimitToSourceWidth(std::int32_t paperWidth, std::uint32_t availability,
                                        std::int32_t* margins) {
    const int sourceId = GetDefaultSource();
    int count = 0;
    GetSourceCount(&count);
    int source = 0;
    // The loop needs the source's position, not its id, because the availability mask below is
    // indexed by position.
    for (; source < count; ++source) {
        int id = 0;
        if (GetSourceId(source, &id) && id == sourceId) break;
    }
    std::int64_t maxWidth = 0;
    if (source < count) {
        int width = 0;
        GetSourceDword48(source, &width);
        maxWidth = width;
        if (TestDatFlags28(cfg::DatFlags28::kRollWithoutRules |
                           cfg::DatFlags28::kRollConfiguration) &&
            sourceId == kRollWidthSourceId &&
            TestPrivateFlags364Bits(devmode::PrivateFlags364::kRollFlag4)) {
            // A roll record that cannot be read leaves the source's own width.
            int rollWidth = 0;
            if (GetLfpDword4(GetRollPaperIndex(), &rollWidth)) maxWidth = rollWidth;
        }
        if (TestPrivateFlags364Bits(devmode::PrivateFlags364::kSourceFlag40000) ||
            TestPrivateFlags352Bits(devmode::PrivateFlags352::kSourceBorderless)) {
            // Borderless: the printable width reaches over the output paper's side margins.
            std::int32_t output[4] = {};
            GetOutputPaperMargins(output, sizeof output);
            maxWidth += std::int64_t{output[kLeft]} + output[kRight];
        }
    }
    // Sources at position 16 or later have no bit in the mask, so no limit is applied for them.
    const std::uint32_t bit = source < kSourceMaskPairs ? cfg::SourceBit(source) : 0;
    if ((availability & bit) == 0) return;
    const std::int64_t printable = std::int64_t{paperWidth} - margins[kLeft] - margins[kRight];
    // With a paper width of 3000 and margins of 60 and 60 the printable width is 2880; a source
    // limit of 2800 moves the right margin to 140.
    if (printable > maxWidth) {
        margins[kRight] = Wrap32(margins[kRight] + (printable - maxWidth));
    }
}

// ---- Gutter.

void CSettingsModel::AddGutterExtension(const std::int32_t* size, std::int32_t* margins,
                                        std::int32_t* extensionOut) {
    std::fill(extensionOut, extensionOut + 4, 0);
    if (!IsStandardDuplex() || IsDuplexMode2Or3()) return;
    const std::int32_t gutter = GetGutterWidth();
    // Worked out before any margin is raised, since it compares the printable width and height
    // that those margins leave.
    const bool upright = IsBindingUpright(size, margins) != 0;
    Side bound = kLeft;
    switch (GetDuplexStyle()) {
        // When the binding is not upright, each edge moves on to the next one: left to top, top to
        // right, right to bottom. Any other style binds on the left whichever way the page lies.
        case kBindLeft:
            bound = upright ? kLeft : kTop;
            break;
        case kBindTop:
            bound = upright ? kTop : kRight;
            break;
        case kBindRight:
            bound = upright ? kRight : kBottom;
            break;
        default:
            break;
    }
    // The gutter is a minimum, not an addition. With a gutter of 142 a margin of 60 grows by 82 to
    // 142, while a margin of 150 stays and its extension is 0.
    if (margins[bound] < gutter) {
        extensionOut[bound] = Wrap32(std::int64_t{gutter} - margins[bound]);
        margins[bound] = gutter;
    }
}

int CSettingsModel::IsBindingUpright(const std::int32_t* size, const std::int32_t* margins) {
    bool upright = GetOrientation() == kPortraitOrientation;
    // Two pages on a sheet with a printable area taller than wide are turned.
    if (GetMultiPage() == kTwoPagesPerSheet &&
        Wrap32(std::int64_t{size[0]} - margins[kLeft] - margins[kRight]) <
            Wrap32(std::int64_t{size[1]} - margins[kTop] - margins[kBottom])) {
        // The turn flips either orientation: a portrait page stops being upright and a landscape
        // page becomes so. A square printable area is not turned, as the comparison is strict.
        upright = !upright;
    }
    return upright ? 1 : 0;
}

int CSettingsModel::GetGutterWidth() const {
    const std::int32_t width = GetDuplexMargin();
    // Multiplying before dividing keeps the fraction until the end: 50 hundredths of an inch give
    // 180, where dividing first would give 0. The result is cut toward zero, so 10 tenths of a
    // millimetre give 14.
    return IsGutterWidthInch() ? width * 360 / 100 : width * 360 / 254;
}

// ---- Sizes in 0.1 mm.

void CSettingsModel::GetPaperSizeTenthMm(std::int32_t* sizeOut) {
    std::int32_t size[2] = {};
    // Kind 0 leaves out the cover growth, but a layout that widens the paper still counts in the
    // width.
    GetPaperSizeForId(GetPaperSize(), size, 0);
    if (sizeOut == nullptr) return;
    sizeOut[0] = Inch360ToTenthMm(size[0]);
    sizeOut[1] = Inch360ToTenthMm(size[1]);
}

// ---- Attribute words.

int CSettingsModel::GetSelectedPaperAttribute() {
    int count = 0;
    GetPaperCount(&count);
    int userCount = 0;
    GetUserPaperCount(&userCount);
    const int index = GetPaperIndex();
    int attribute = 0;
    // Positions below count are list papers; after them the user papers follow, numbered from 0
    // again. With 40 list papers, index 42 is user paper 2.
    if (index < count) {
        GetPaperWord6(index, &attribute);
    } else if (index - count > userCount) {
        int customIndex = 0;
        if (FindListPaper(*this, kCustomPaperId, &customIndex)) {
            GetPaperWord6(customIndex, &attribute);
        }
    } else {
        GetUserPaperLandscape(index - count, &attribute);
    }
    return attribute;
}

// Searches by id, because the output paper need not be the selected one. The list is tried first,
// limited to the current source; the user papers are then compared by id alone, the first match
// wins, and no match gives 0.
int CSettingsModel::GetOutputPaperAttribute() {
    const int paperId = GetOutputPaperSize();
    int attribute = 0;
    int index = 0;
    if (FindPaperForSource(kFindOnCurrentSource, paperId, &index)) {
        GetPaperWord6(index, &attribute);
        return attribute;
    }
    int userCount = 0;
    GetUserPaperCount(&userCount);
    for (int i = 0; i < userCount; ++i) {
        int id = 0;
        if (GetUserPaperId(i, &id) && id == paperId) {
            GetUserPaperLandscape(i, &attribute);
            break;
        }
    }
    return attribute;
}
