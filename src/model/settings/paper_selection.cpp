// Paper selection: the document paper (dmPaperSize, its list position PaperIndex and its public
// size), the output paper and the custom size kept in agreement with each other and with the
// selected paper source, the source's custom-size limits, and the papers a fresh selection
// starts from in the user's measurement system.
//
// The paper list is the model's papers (index 0 .. pc - 1) followed by the user papers (pc + u).
// A paper is available for a mask when its source mask shares a bit with it.
#include <climits>
#include <cstdint>
#include <cstring>

#include "foundation/config/cfg_flags.h"
#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/config_ids.h"
#include "model/settings/layout_values.h"
#include "model/settings/settings_model.h"
#include "model/userdata/ucf_format.h"
#include "mvuict/devmode.h"
#include "platform/profile.h"

namespace {

using namespace settings::LayoutValues;

constexpr int kCustomPaperId = MVUICT_PAPER_SIZE_CUSTOM;
constexpr int kUnitTenthMm = MVUICT_PAPER_UNIT_TENTH_MM;
constexpr int kUnitHundredthInch = MVUICT_PAPER_UNIT_HUNDREDTH_INCH;

// The change kinds of ApplyPaperChange: which of the three paper fields was stored.
constexpr int kChangedPaperSize = 12;
constexpr int kChangedPaperIndex = 13;
constexpr int kChangedOutputPaper = 14;

// Measurement classes of IsPaperInMeasureClass.
constexpr int kMetricClass = cfg::PaperFlags4::kMetric;
constexpr int kInchClass = cfg::PaperFlags4::kInch;
constexpr int kAnyClass = 0;  // no class asked: every paper counts

// FindPaperForSource: either bit of the current source's pair.
constexpr int kFindOnCurrentSource = 0;

// The roll source whose paper width is the paper's own while its roll option is off.
constexpr int kRollMarginSourceId = 257;
constexpr int kRollWidthWordOn = 1;  // PrivateWord374: the paper width is the paper's own

constexpr int kPaperAttribute3 = 3;
constexpr int kWord656Value2 = 2;
constexpr int kWord656Value1 = 1;
constexpr int kByte312Value1 = 1;

// A source mask holds two bits for each of at most this many sources.
constexpr int kMaskSources = 16;

// WIN.INI "intl" "iMeasure": "1" inch, "0" metric; any other text is neither.
enum class Measure { kInch, kMetric, kOther };

Measure ReadMeasure() {
    char text[3] = {};
    platform::ReadWinIniString("intl", "iMeasure", "0", text, sizeof text);
    if (std::strcmp(text, "1") == 0) return Measure::kInch;
    if (std::strcmp(text, "0") == 0) return Measure::kMetric;
    return Measure::kOther;
}

std::uint32_t ScaledBitOf(int sourceIndex) {
    const int index = static_cast<std::uint16_t>(sourceIndex);
    return index < kMaskSources ? cfg::ScaledSourceBit(index) : 0;
}

// The first model paper with the id available for the mask; -1 when none. The id is tested
// before the mask.
int FindListPaper(CSettingsModel& model, int paperId, std::uint32_t mask) {
    const int count = CountOf(model, &CCfgDat::GetPaperCount);
    for (int i = 0; i < count; ++i) {
        int id = 0;
        if (model.GetPaperId(i, &id) == 1 && SameId(id, paperId) &&
            model.IsPaperAvailableForSource(i, mask)) {
            return i;
        }
    }
    return -1;
}

// The first model paper available for the mask and in the class (kAnyClass: in any); -1 when
// none.
int FindFirstListPaper(CSettingsModel& model, std::uint32_t mask, int measureClass) {
    const int count = CountOf(model, &CCfgDat::GetPaperCount);
    for (int i = 0; i < count; ++i) {
        if (!model.IsPaperAvailableForSource(i, mask)) continue;
        if (measureClass == kAnyClass || model.IsPaperInMeasureClass(i, measureClass)) return i;
    }
    return -1;
}

// The first of user papers 0 .. last (inclusive, within the used ones) with the id available
// for the mask; -1 when none.
int FindUserPaper(CSettingsModel& model, int paperId, std::uint32_t mask, int last) {
    const int count = UserPaperCount(model);
    for (int u = 0; u < count && u <= last; ++u) {
        int id = 0;
        if (model.GetUserPaperId(u, &id) == 1 && SameId(id, paperId) &&
            model.IsUserPaperAvailableForSource(u, mask)) {
            return u;
        }
    }
    return -1;
}

// A model paper's size in 0.1 mm; zeros when it cannot be read.
cfg::SizePair ListPaperSizeTenthMm(CSettingsModel& model, int paperIndex) {
    cfg::SizePair size{};
    if (model.GetPaperRecordSize(paperIndex, &size, sizeof size) != 1) return {};
    return {Inch360ToTenthMm(size.width), Inch360ToTenthMm(size.length)};
}

// Model paper index becomes the document paper: PaperIndex, dmPaperSize and the public size.
void SelectListPaper(CSettingsModel& model, int paperIndex) {
    int id = 0;
    model.GetPaperId(paperIndex, &id);
    const cfg::SizePair size = ListPaperSizeTenthMm(model, paperIndex);
    model.SetPaperIndex(paperIndex);
    model.SetPaperSize(id);
    model.SetPaperLength(size.length);
    model.SetPaperWidth(size.width);
}

// The paper width is the paper's own (not the one the page geometry gives) on the roll source
// 257 with its roll option off, and whenever PrivateWord374 says so.
bool IsRollWidthCase(const CSettingsModel& model) {
    return (SameId(model.GetDefaultSource(), kRollMarginSourceId) &&
            model.TestPrivateFlags364Bits(devmode::PrivateFlags364::kRollOptionOff)) ||
           model.GetPrivateWord374() == kRollWidthWordOn;
}

std::int32_t ToTenthMm(std::int32_t value, int unit) {
    return unit == kUnitHundredthInch ? HundredthInchToTenthMm(value) : value;
}

// The selected paper's own width in 0.1 mm: the custom size, the model paper PaperIndex, or the
// user paper PaperIndex - pc in its own unit. fallback when the paper cannot be read.
std::int32_t OwnPaperWidthTenthMm(CSettingsModel& model, std::int32_t fallback) {
    const int paperId = model.GetPaperSize();
    if (SameId(paperId, kCustomPaperId)) {
        return ToTenthMm(model.GetCustomPaperWidth(), model.GetCustomPaperUnit());
    }
    if (paperId < userdata::kUserIdBase) {
        cfg::SizePair size{};
        if (model.GetPaperRecordSize(model.GetPaperIndex(), &size, sizeof size) != 1) {
            return fallback;
        }
        return Inch360ToTenthMm(size.width);
    }
    const int user = model.GetPaperIndex() - CountOf(model, &CCfgDat::GetPaperCount);
    userdata::UserPaperSize size{};
    int unit = 0;
    if (model.GetUserPaperSize(user, &size, sizeof size) != 1 ||
        model.GetUserPaperUnit(user, &unit) != 1) {
        return fallback;
    }
    return unit == userdata::kPaperUnitTenthMm ? size.width : HundredthInchToTenthMm(size.width);
}

// dmPaperLength and dmPaperWidth of the selected paper.
void StorePublicPaperSize(CSettingsModel& model) {
    std::int32_t size[2] = {};
    model.GetPaperSizeTenthMm(size);
    model.SetPaperLength(size[1]);
    model.SetPaperWidth(IsRollWidthCase(model) ? OwnPaperWidthTenthMm(model, size[0]) : size[0]);
}

// The selected paper's availability for the mask: the model paper's or the user paper's. With
// pastUserPapersIsCustom, an index past the user papers too reads the custom entry's.
bool IsSelectedPaperAvailable(CSettingsModel& model, std::uint32_t mask,
                              bool pastUserPapersIsCustom) {
    const int count = CountOf(model, &CCfgDat::GetPaperCount);
    const int index = model.GetPaperIndex();
    if (index < count) return model.IsPaperAvailableForSource(index, mask) != 0;
    const int user = index - count;
    if (pastUserPapersIsCustom && user > UserPaperCount(model)) {
        const int custom = FindModelPaperOfId(model, kCustomPaperId);
        return custom >= 0 && model.IsPaperAvailableForSource(custom, mask) != 0;
    }
    return model.IsUserPaperAvailableForSource(user, mask) != 0;
}

}  // namespace

// ---- Changes.

void CSettingsModel::ChangePaperSize(int paperId) {
    SetPaperSize(paperId);
    ApplyPaperChange(kChangedPaperSize);
}

void CSettingsModel::ChangePaperIndex(int paperIndex) {
    SetPaperIndex(paperIndex);
    ApplyPaperChange(kChangedPaperIndex);
}

void CSettingsModel::ChangeOutputPaperSize(int paperId) {
    SetOutputPaperSize(paperId);
    ApplyPaperChange(kChangedOutputPaper);
}

void CSettingsModel::ApplyPaperChange(int kind) {
    if (kind == kChangedPaperSize) {
        SelectPaperIndexForSize();
    } else if (kind == kChangedPaperIndex) {
        SetPaperSizeFromIndex();
    }
    UpdatePublicPaperSize();
    RecheckPapersForSource();
    if (!TestScalingModeBits(devmode::ScalingMode::kScaling)) SetOutputPaperSize(GetPaperSize());
    EnforceMultiPageRestriction();
    ClampPosterToPaper();
    ApplyOutputPaperFlags();
    ComputePageMetrics();
    if (IsWatermarkEnabled()) PlaceWatermark();
    if (IsDuplexBooklet()) SelectDuplexBooklet();
}

void CSettingsModel::SelectPaperIndexForSize() {
    std::uint32_t mask = GetSourceMask();
    if (TestMesDlgFlagsBits(devmode::MesDlgFlags::kWideSourceMask)) {
        mask |= ScaledBitOf(GetSourceIndex());
    }
    const int paperId = GetPaperSize();
    int index = FindListPaper(*this, paperId, mask);
    if (index < 0) {
        const int user = FindUserPaper(*this, paperId, mask, INT_MAX);
        if (user >= 0) {
            index = CountOf(*this, &CCfgDat::GetPaperCount) + user;
        } else {
            index = FindFirstPaperForCurrentSource();
            int id = 0;
            GetPaperId(index, &id);
            SetPaperSize(id);
        }
    }
    SetPaperIndex(index);
}

void CSettingsModel::SetPaperSizeFromIndex() {
    const int count = CountOf(*this, &CCfgDat::GetPaperCount);
    const int index = GetPaperIndex();
    int id = 0;
    if (index >= count) {
        GetUserPaperId(index - count, &id);
    } else {
        GetPaperId(index, &id);
    }
    SetPaperSize(id);
}

void CSettingsModel::UpdatePublicPaperSize() {
    StorePublicPaperSize(*this);
    const int count = CountOf(*this, &CCfgDat::GetPaperCount);
    const int index = GetPaperIndex();
    if (index < count) return;
    // An index past the user papers names no unit: the custom size is left as it is.
    int unit = 0;
    if (GetUserPaperUnit(index - count, &unit) != 1) return;
    ChangeCustomPaperUnit(unit == userdata::kPaperUnitTenthMm ? kUnitTenthMm : kUnitHundredthInch);
}

void CSettingsModel::RecheckPapersForSource() {
    const std::uint32_t plain = GetSourceMask();
    const std::uint32_t both = plain | ScaledBitOf(GetSourceIndex());
    const int paperId = GetPaperSize();
    const int outputId = GetOutputPaperSize();
    const int count = CountOf(*this, &CCfgDat::GetPaperCount);

    // The whole list: the last model paper of the document's id wins.
    bool paperMatched = false;
    bool outputMatched = false;
    for (int i = 0; i < count; ++i) {
        int id = 0;
        if (GetPaperId(i, &id) != 1) continue;
        if (SameId(id, paperId) && IsPaperAvailableForSource(i, both)) {
            SetPaperIndex(i);
            paperMatched = true;
        }
        if (SameId(id, outputId) && IsPaperAvailableForSource(i, plain)) outputMatched = true;
    }

    if (!paperMatched) {
        const int user = FindUserPaperOfId(*this, paperId);
        if (user >= 0 && IsUserPaperAvailableForSource(user, both)) {
            SetPaperIndex(count + user);
            StorePublicPaperSize(*this);
            paperMatched = true;
        }
    }
    if (!paperMatched) {
        const int first = FindFirstListPaper(*this, both, kAnyClass);
        if (first >= 0) {
            int id = 0;
            GetPaperId(first, &id);
            SetPaperIndex(first);
            SetPaperSize(id);
            StorePublicPaperSize(*this);
        }
    }

    if (!outputMatched) {
        const int user = FindUserPaperOfId(*this, outputId);
        outputMatched = user >= 0 && IsUserPaperAvailableForSource(user, plain);
    }
    if (!outputMatched) {
        const int first = FindFirstListPaper(*this, plain, kAnyClass);
        if (first >= 0) {
            int id = 0;
            GetPaperId(first, &id);
            SetOutputPaperSize(id);
        }
    }
}

void CSettingsModel::ClampPosterToPaper() {
    const int minimum = GetPosterMinimum();
    if (GetMultiPage() < minimum) SetMultiPage(minimum);
}

void CSettingsModel::ApplyOutputPaperFlags() {
    int index = 0;
    if (FindPaperForSource(kFindOnCurrentSource, GetOutputPaperSize(), &index) != 1) return;
    namespace f352 = devmode::PrivateFlags352;
    // The two-sided change stores dmDuplex 1 before it may switch scaling off, which comes back
    // here through ReturnToDocumentPaper; the nested change then finds one-sided printing and
    // stops.
    if (TestPaperFlags20(index, cfg::PaperFlags20::kNoDuplexMode1)) ChangeDuplex(kOneSided);
    if (TestPaperFlags20(index, cfg::PaperFlags20::kOutputPaperBits)) {
        if (!TestPrivateFlags352Bits(f352::kOutputPaperFlag8000)) {
            SetPrivateFlags352Bits(f352::kPageRotation, 0);
        }
        SetPrivateFlags352Bits(f352::kOutputPaperFlag8000, 1);
        SetPrivateFlags352Bits(f352::kOutputPaperAttribute3,
                               GetOutputPaperAttribute() == kPaperAttribute3 ? 1 : 0);
    } else {
        SetPrivateFlags352Bits(f352::kOutputPaperFlag8000 | f352::kOutputPaperAttribute3, 0);
    }
}

// ---- Steps of the source and scaling rules and of the DEVMODE merge.

int CSettingsModel::IsUserPaperAvailableForSource(int userPaperIndex, std::uint32_t mask) {
    return TestUserPaperSourceMask(userPaperIndex, mask);
}

void CSettingsModel::ReselectPaperForSource(std::uint32_t mask) {
    const int paperId = GetPaperSize();
    const int found = FindListPaper(*this, paperId, mask);
    if (found >= 0) {
        SetPaperIndex(found);
        return;
    }
    const int count = CountOf(*this, &CCfgDat::GetPaperCount);
    bool matched = false;
    const int index = GetPaperIndex();
    if (index >= count) {
        const int user = FindUserPaper(*this, paperId, mask, index - count);
        if (user >= 0) {
            SetPaperIndex(count + user);
            matched = true;
        }
    }
    if (!matched) {
        const int measureClass = ReadMeasure() == Measure::kInch ? kInchClass : kMetricClass;
        int first = FindFirstListPaper(*this, mask, measureClass);
        if (first < 0) first = FindFirstListPaper(*this, mask, kAnyClass);
        if (first >= 0) SelectListPaper(*this, first);
    }
    const int user = FindUserPaper(*this, GetPaperSize(), mask, INT_MAX);
    if (user >= 0) SetPaperIndex(count + user);
    EnsureSelectedPaperAvailable();
}

void CSettingsModel::EnsureSelectedPaperAvailable() {
    if (TestScalingModeBits(devmode::ScalingMode::kOtherPaper)) return;
    if (IsSelectedPaperAvailable(*this, GetSourceMask(), false)) return;
    SelectListPaper(*this, FindFirstPaperForCurrentSource());
}

void CSettingsModel::EnsureOutputPaperAvailable() {
    const std::uint32_t mask = GetSourceMask();
    const int outputId = GetOutputPaperSize();
    if (FindListPaper(*this, outputId, mask) >= 0) return;
    if (FindUserPaper(*this, outputId, mask, INT_MAX) >= 0) return;
    int id = 0;
    GetPaperId(FindFirstPaperForCurrentSource(), &id);
    SetOutputPaperSize(id);
    ComputePageMetrics();
}

void CSettingsModel::CheckCustomSizeForSource() {
    // Without a source of the current id there are no limits to check against.
    int minWidth = INT_MIN;
    int maxWidth = INT_MAX;
    int minLength = INT_MIN;
    int maxLength = INT_MAX;
    GetCurrentSourceCustomPaperLimits(&minWidth, &maxWidth, &minLength, &maxLength);
    auto outside = [&](std::int32_t width, std::int32_t length) {
        return width < minWidth || width > maxWidth || length < minLength || length > maxLength;
    };
    const int count = CountOf(*this, &CCfgDat::GetPaperCount);
    const int index = GetPaperIndex();
    bool reseed = false;
    if (index < count) {
        int id = 0;
        reseed = GetPaperId(index, &id) == 1 && SameId(id, kCustomPaperId) &&
                 outside(GetCustomPaperWidth(), GetCustomPaperLength());
    } else {
        // Compared in the user paper's own unit, as it is stored.
        userdata::UserPaperSize size{};
        reseed = GetUserPaperSize(index - count, &size, sizeof size) == 1 &&
                 outside(size.width, size.height);
    }
    if (reseed) DefaultCustomPaperByLocale();
}

void CSettingsModel::SelectOutputPaperByLocale() {
    const Measure measure = ReadMeasure();
    if (measure == Measure::kOther) return;
    const int first = FindFirstListPaper(*this, GetSourceMask(),
                                         measure == Measure::kInch ? kInchClass : kMetricClass);
    if (first < 0) return;
    int id = 0;
    GetPaperId(first, &id);
    SetOutputPaperSize(id);
}

void CSettingsModel::ReturnToDocumentPaper() {
    if (!IsSelectedPaperAvailable(*this, GetSourceMask(), true)) {
        ChangePaperSize(GetOutputPaperSize());
    }
    SetOutputPaperSize(GetPaperSize());
    ComputePageMetrics();
    ApplyOutputPaperFlags();
}

void CSettingsModel::EnsurePaperAvailableForSource(const CDevModeAccessor& source) {
    namespace Scaling = devmode::ScalingMode;
    const int paperId = source.TestScalingModeBits(Scaling::kOtherPaper)
                            ? source.GetOutputPaperSize()
                            : source.GetPaperSize();
    const bool userPaper = paperId >= userdata::kUserIdBase;
    auto available = [&](std::uint32_t mask) {
        return userPaper ? FindUserPaper(*this, paperId, mask, INT_MAX) >= 0
                         : FindListPaper(*this, paperId, mask) >= 0;
    };
    if (available(GetSourceMask())) return;
    auto firstPaperId = [this] {
        int id = 0;
        GetPaperId(FindFirstPaperForCurrentSource(), &id);
        return id;
    };
    if (TestSourceFlags8(GetSourceIndex(), cfg::SourceFlags8::kNoScaling)) {
        SetScalingModeBits(Scaling::kScaling | Scaling::kZoom | Scaling::kFit | Scaling::kWithFit,
                           0);
        SetOutputPaperSize(firstPaperId());
    } else if (!available(ScaledBitOf(GetSourceIndex()))) {
        SetOutputPaperSize(firstPaperId());
    } else if (TestMesDlgFlagsBits(devmode::MesDlgFlags::kWideSourceMask)) {
        SetScalingModeBits(Scaling::kScaling | Scaling::kFit | Scaling::kWithFit, 1);
        SetScalingModeBits(Scaling::kZoom, 0);
        SetOutputPaperSize(firstPaperId());
    }
}

void CSettingsModel::ApplyPaperFlagRules(int paperId) {
    int index = 0;
    if (FindPaperForSource(kFindOnCurrentSource, paperId, &index) != 1) return;
    if (TestPaperFlags20(index, cfg::PaperFlags20::kNoDuplexMode2) && IsDuplexMode2Or3()) {
        NormalizeDuplexOptions();
    }
    if (TestPaperFlags20(index, cfg::PaperFlags20::kNoWord656Value2) &&
        GetPrivateWord656() == kWord656Value2) {
        SetPrivateWord656(kWord656Value1);
    }
    if (TestPaperFlags20(index, cfg::PaperFlags20::kNoMediaTypeValue) &&
        GetPrivateByte312() == kByte312Value1) {
        SetPrivateByte312(0);
    }
}

// ---- First papers, limits and the locale's defaults.

int CSettingsModel::FindFirstPaperForSource(std::uint32_t mask) {
    int first = FindFirstListPaper(*this, mask, IsMetricLocale() ? kMetricClass : kInchClass);
    if (first < 0) first = FindFirstListPaper(*this, mask, kAnyClass);
    return first >= 0 ? first : 0;
}

int CSettingsModel::FindFirstPaperForCurrentSource() {
    return FindFirstPaperForSource(GetSourceMask());
}

void CSettingsModel::GetCustomPaperLimits(int* minWidthOut, int* maxWidthOut, int* minLengthOut,
                                          int* maxLengthOut, int sourceId) {
    int count = 0;
    GetSourceCount(&count);
    for (int i = 0; i < count; ++i) {
        int id = 0;
        if (GetSourceId(i, &id) != 1 || !SameId(id, sourceId)) continue;
        cfg::SizePair minimum{};
        cfg::SizePair maximum{};
        GetSourceMinCustomSize(i, &minimum, sizeof minimum);
        GetSourceMaxCustomSize(i, &maximum, sizeof maximum);
        auto out = [inch = GetCustomPaperUnit() != kUnitTenthMm](int* target, std::int32_t v) {
            if (target != nullptr) *target = inch ? TenthMmToHundredthInch(v) : v;
        };
        out(minWidthOut, minimum.width);
        out(maxWidthOut, maximum.width);
        out(minLengthOut, minimum.length);
        out(maxLengthOut, maximum.length);
        return;
    }
}

void CSettingsModel::GetCurrentSourceCustomPaperLimits(int* minWidthOut, int* maxWidthOut,
                                                       int* minLengthOut, int* maxLengthOut) {
    GetCustomPaperLimits(minWidthOut, maxWidthOut, minLengthOut, maxLengthOut, GetDefaultSource());
}

void CSettingsModel::DefaultCustomPaperByLocale() {
    const Measure measure = ReadMeasure();
    if (measure == Measure::kOther) return;
    const bool inch = measure == Measure::kInch;
    const std::uint32_t mask = GetSourceMask();
    int paper = FindFirstListPaper(*this, mask, inch ? kInchClass : kMetricClass);
    if (paper < 0) paper = FindFirstListPaper(*this, mask, kAnyClass);
    if (paper < 0) return;

    int id = 0;
    GetPaperId(paper, &id);
    const cfg::SizePair size = ListPaperSizeTenthMm(*this, paper);
    SetOutputPaperSize(id);
    SetPaperSize(id);
    SetPaperLength(size.length);
    SetPaperWidth(size.width);
    SetPaperIndex(paper);
    // The unit is stored as it is: the size is already in it.
    if (inch) {
        SetCustomPaperWidth(TenthMmToHundredthInch(size.width));
        SetCustomPaperLength(TenthMmToHundredthInch(size.length));
        SetCustomPaperUnit(kUnitHundredthInch);
    } else {
        SetCustomPaperWidth(size.width);
        SetCustomPaperLength(size.length);
        SetCustomPaperUnit(kUnitTenthMm);
    }
}
