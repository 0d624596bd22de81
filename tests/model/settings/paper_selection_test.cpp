// Paper selection, the custom-size limits and the locale's defaults, over a small sheet model
// built for the cases. Sizes of the model's papers are in 1/360 inch, public and custom sizes in
// 0.1 mm or 0.01 inch; expected values are worked out by hand from the rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "foundation/config/cfg_dat_fixture.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "mvuict/devmode.h"
#include "platform/profile.h"
#include "platform/simulated/simulation.h"
#include "sample/builder/cfg_builder.h"

namespace {

using namespace cfg;
namespace Scaling = devmode::ScalingMode;

constexpr char kWinIni[] = "C:\\WINDOWS\\WIN.INI";
constexpr int kTenthMm = MVUICT_PAPER_UNIT_TENTH_MM;
constexpr int kHundredthInch = MVUICT_PAPER_UNIT_HUNDREDTH_INCH;

std::uint32_t Both(int source) { return SourceBit(source) | ScaledSourceBit(source); }

// Sources: 0 sheets (id 7), 1 a small feeder (id 8), 2 a metric-only feeder (id 10), 3 a
// feeder without scaling (id 12, flag 0x2000, two-sided possible).
constexpr int kSheetIndex = 0;
constexpr int kSmallIndex = 1;
constexpr int kMetricOnlyIndex = 2;
constexpr int kNoScalingIndex = 3;
constexpr std::int16_t kSheetId = 7;
constexpr std::int16_t kSmallId = 8;
constexpr std::int16_t kMetricOnlyId = 10;
constexpr std::int16_t kNoScalingId = 12;

// Papers, in list order:
// 0 Letter (id 1, inch) 3060 x 3960 on source 0 and 3;
// 1 A4 (id 9, metric) 2976 x 4209 on source 0, on source 1 only with scaling, and on 3;
// 2 A5 (id 11, metric) 2098 x 2976 on sources 0, 1, 2;
// 3 Legal (id 5, inch) 3060 x 5040 on source 1;
// 4 the custom size on sources 0, 1, 2.
constexpr int kLetter = 1;
constexpr int kA4 = 9;
constexpr int kA5 = 11;
constexpr int kLegal = 5;
constexpr int kCustom = 256;
constexpr int kPaperCount = 5;

// Public sizes of the papers in 0.1 mm, (v * 254 + 180) / 360.
constexpr int kLetterWidth = 2159;   // 3060
constexpr int kLetterLength = 2794;  // 3960
constexpr int kA4Width = 2100;       // 2976
constexpr int kA4Length = 2970;      // 4209
constexpr int kA5Width = 1480;       // 2098
constexpr int kA5Length = 2100;      // 2976
constexpr int kLegalLength = 3556;   // 5040

CfgPaperRecord PaperOf(std::int16_t id, std::int32_t width, std::int32_t length, std::uint32_t mask,
                       std::uint16_t measureClass) {
    CfgPaperRecord paper = sample::Paper(id, width, length, mask);
    paper.Flags4 = measureClass;
    return paper;
}

PaperSourceRecord SourceOf(std::int16_t id, std::uint32_t flags8 = 0) {
    PaperSourceRecord source = sample::Source(id, 1, flags8);
    source.MinCustomSize = {1000, 1200};
    source.MaxCustomSize = {3300, 4000};
    return source;
}

sample::CfgModel SheetModel() {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.group4Count = 2;
    model.sources = {SourceOf(kSheetId), SourceOf(kSmallId), SourceOf(kMetricOnlyId),
                     SourceOf(kNoScalingId, SourceFlags8::kNoScaling | SourceFlags8::kDuplex)};
    const std::uint16_t metric = PaperFlags4::kMetric;
    const std::uint16_t inch = PaperFlags4::kInch;
    model.papers = {
        PaperOf(kLetter, 3060, 3960, Both(0) | Both(3), inch),
        PaperOf(kA4, 2976, 4209, Both(0) | ScaledSourceBit(1) | Both(3), metric),
        PaperOf(kA5, 2098, 2976, Both(0) | Both(1) | Both(2), metric),
        PaperOf(kLegal, 3060, 5040, Both(1), inch),
        PaperOf(kCustom, 2976, 4209, Both(0) | Both(1) | Both(2), 0),
    };
    const std::uint32_t all = Both(0) | Both(1) | Both(2) | Both(3);
    model.mediaTypes = {sample::MediaType(257, 1, all)};
    model.media = {sample::Media(1, 257, all, MediaColorModes::kMode1)};
    model.itemGroups[0].push_back(sample::Item(1, 257, 1, 1, all));
    return model;
}

class PaperSelectionTest : public CfgDatTest {
  protected:
    void SetUp() override {
        CfgDatTest::SetUp();
        Start(SheetModel());
    }
    void TearDown() override {
        model_.reset();
        CfgDatTest::TearDown();
    }

    // The model over a block on the sheet source with Letter selected, one-sided, unscaled,
    // with a custom size of 2100 x 2970 (0.1 mm).
    CSettingsModel& Start(const sample::CfgModel& cfg) {
        // A fresh machine: the registry would otherwise keep the image an earlier model cached.
        model_.reset();
        platform::sim::Reset();
        SetUpPrinter();
        devMode_ = DriverDevMode{};
        PutCfgFile(0, sample::BuildCfgImage(cfg));
        model_ = std::make_unique<CSettingsModel>(&devMode_, kPrinter, kModel);
        CSettingsModel& m = *model_;
        OnSource(kSheetIndex, kSheetId);
        m.SetPaperSize(kLetter);
        m.SetPaperIndex(0);
        m.SetOutputPaperSize(kLetter);
        m.SetOrientation(1);
        m.SetMultiPage(1);
        m.SetDuplex(1);
        m.SetScalePercent(100);
        m.SetCustomPaperUnit(kTenthMm);
        m.SetCustomPaperWidth(2100);
        m.SetCustomPaperLength(2970);
        return m;
    }
    // The source's fields only, without its rules.
    void OnSource(int index, int id) {
        model_->SetSourceIndex(index);
        model_->SetDefaultSource(id);
    }
    static void SetMeasure(const char* value) {
        ASSERT_TRUE(platform::WriteProfileString("intl", "iMeasure", value, kWinIni));
    }
    // A user paper of the given size and unit, on the sources of mask; its id.
    int AddUserPaper(const char* name, std::int32_t width, std::int32_t height, int unit,
                     std::uint32_t mask) {
        EXPECT_EQ(model_->AddUserPaper(name, width, height, unit, 0), 1);
        int count = 0;
        model_->GetUserPaperCount(&count);
        model_->SetUserPaperSourceMask(count - 1, static_cast<int>(mask));
        int id = 0;
        model_->GetUserPaperId(count - 1, &id);
        return id;
    }
    void ExpectPaper(int id, int index, int width, int length) {
        EXPECT_EQ(model_->GetPaperSize(), id);
        EXPECT_EQ(model_->GetPaperIndex(), index);
        EXPECT_EQ(model_->GetPaperWidth(), width);
        EXPECT_EQ(model_->GetPaperLength(), length);
    }

    DriverDevMode devMode_{};
    std::unique_ptr<CSettingsModel> model_;
};

// ---- Selecting the document paper.

TEST_F(PaperSelectionTest, PaperSizeSelectsItsListEntryAndThePublicSize) {
    CSettingsModel& m = *model_;
    m.ChangePaperSize(kA5);
    ExpectPaper(kA5, 2, kA5Width, kA5Length);
    EXPECT_EQ(m.GetOutputPaperSize(), kA5);  // unscaled: the output paper follows

    m.ChangePaperIndex(1);
    ExpectPaper(kA4, 1, kA4Width, kA4Length);
    EXPECT_EQ(m.GetOutputPaperSize(), kA4);
}

TEST_F(PaperSelectionTest, PaperTheSourceCannotTakeFallsBackToTheLocalesFirstPaper) {
    CSettingsModel& m = *model_;
    struct Case {
        const char* measure;
        int paperId;
        int index;
        int width;
        int length;
    };
    // On the small feeder: Letter is not there at all; A4 only with scaling.
    const Case cases[] = {
        {"0", kA5, 2, kA5Width, kA5Length},
        {"1", kLegal, 3, kLetterWidth, kLegalLength},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.measure);
        SetMeasure(c.measure);
        for (int requested : {kLetter, kA4}) {
            OnSource(kSmallIndex, kSmallId);
            m.ChangePaperSize(requested);
            ExpectPaper(c.paperId, c.index, c.width, c.length);
            EXPECT_EQ(m.GetOutputPaperSize(), c.paperId);
        }
    }
}

TEST_F(PaperSelectionTest, WideSourceMaskSelectsAPaperTheSourceServesOnlyWithScaling) {
    CSettingsModel& m = *model_;
    OnSource(kSmallIndex, kSmallId);
    m.SetMesDlgFlags(static_cast<int>(devmode::MesDlgFlags::kWideSourceMask));
    m.ChangePaperSize(kA4);
    ExpectPaper(kA4, 1, kA4Width, kA4Length);
}

TEST_F(PaperSelectionTest, UserPaperTakesItsIdAndMovesTheCustomSizeToItsUnit) {
    CSettingsModel& m = *model_;
    const int formId = AddUserPaper("Form", 800, 1000, kHundredthInch, Both(0));
    m.ChangePaperIndex(kPaperCount);
    EXPECT_EQ(m.GetPaperSize(), formId);
    EXPECT_EQ(m.GetPaperIndex(), kPaperCount);
    // 2100 x 2970 (0.1 mm) converted, (v * 100 + 127) / 254.
    EXPECT_EQ(m.GetCustomPaperUnit(), kHundredthInch);
    EXPECT_EQ(m.GetCustomPaperWidth(), 827);
    EXPECT_EQ(m.GetCustomPaperLength(), 1169);

    // By id: the form is found past the model's papers.
    m.ChangePaperSize(kA5);
    m.ChangePaperSize(formId);
    EXPECT_EQ(m.GetPaperIndex(), kPaperCount);
}

TEST_F(PaperSelectionTest, RollWidthCaseTakesThePapersOwnWidth) {
    // A borderless roll layout widens the paper by its margins, 50 + 70, in the page geometry:
    // 2976 + 120 = 3096 is 2184 (0.1 mm). In the roll width case the width is the paper's own.
    sample::CfgModel cfg = SheetModel();
    cfg.margins = {sample::Margins(50, 20, 70, 30)};
    CSettingsModel& m = Start(cfg);
    namespace Roll = devmode::PrivateFlags364;
    m.SetPrivateFlags364(
        static_cast<int>(Roll::kRollFeed | Roll::kSourceFlag40000 | Roll::kRollOptionOff));
    ASSERT_EQ(m.GetLayoutCode(), 0x280);
    m.ChangePaperSize(kA4);
    ExpectPaper(kA4, 1, 2184, kA4Length);
    m.SetPrivateWord374(1);
    m.ChangePaperSize(kA5);
    m.ChangePaperSize(kA4);
    ExpectPaper(kA4, 1, kA4Width, kA4Length);
    // The custom size in 0.01 inch: 10 inch, (v * 254 + 50) / 100.
    m.SetCustomPaperUnit(kHundredthInch);
    m.SetCustomPaperWidth(1000);
    m.ChangePaperSize(kCustom);
    EXPECT_EQ(m.GetPaperWidth(), 2540);
    // A user form by its own unit: 1500 (0.1 mm).
    AddUserPaper("Form", 1500, 2000, kTenthMm, Both(0));
    m.ChangePaperIndex(kPaperCount);
    EXPECT_EQ(m.GetPaperWidth(), 1500);
}

// ---- The output paper.

TEST_F(PaperSelectionTest, ScaledOutputPaperMustBeOnThePlainBitOfTheSource) {
    CSettingsModel& m = *model_;
    OnSource(kSmallIndex, kSmallId);
    m.SetScalingMode(static_cast<int>(Scaling::kScaling | Scaling::kFit | Scaling::kWithFit));
    m.ChangePaperSize(kA5);
    m.ChangeOutputPaperSize(kLegal);
    EXPECT_EQ(m.GetOutputPaperSize(), kLegal);
    EXPECT_EQ(m.GetPaperSize(), kA5);
    // A4 is on the small feeder only with scaling: the first plain paper, A5, takes its place.
    m.ChangeOutputPaperSize(kA4);
    EXPECT_EQ(m.GetOutputPaperSize(), kA5);
}

TEST_F(PaperSelectionTest, OutputPaperFlagsSetTheRotationBits) {
    namespace f352 = devmode::PrivateFlags352;
    sample::CfgModel cfg = SheetModel();
    cfg.papers[1].Flags20 = sample::Mask32(PaperFlags20::kOutputPaperBits);
    cfg.papers[1].Word6 = 3;  // attribute 3
    cfg.papers[2].Flags20 = sample::Mask32(PaperFlags20::kOutputPaperBits);
    CSettingsModel& m = Start(cfg);
    m.SetPrivateFlags352(static_cast<int>(f352::kPageRotation));
    m.ChangePaperSize(kA4);
    EXPECT_EQ(m.GetPrivateFlags352(),
              static_cast<int>(f352::kOutputPaperFlag8000 | f352::kOutputPaperAttribute3));
    // Bit 0x800 already set: the rotation stays.
    m.SetPrivateFlags352Bits(f352::kPageRotation, 1);
    m.ChangePaperSize(kA5);
    EXPECT_EQ(m.GetPrivateFlags352(),
              static_cast<int>(f352::kOutputPaperFlag8000 | f352::kPageRotation));
    m.ChangePaperSize(kLetter);
    EXPECT_EQ(m.GetPrivateFlags352(), static_cast<int>(f352::kPageRotation));
}

TEST_F(PaperSelectionTest, OneSidedOutputPaperOnASourceWithoutScalingEnds) {
    // Output paper flag 0x10000 asks for one-sided printing; on a source without scaling the
    // two-sided change switches scaling off, which returns to the document paper and asks again.
    sample::CfgModel cfg = SheetModel();
    cfg.papers[1].Flags20 = sample::Mask32(PaperFlags20::kNoDuplexMode1);
    CSettingsModel& m = Start(cfg);
    OnSource(kNoScalingIndex, kNoScalingId);
    m.SetDuplex(2);
    m.SetScalingMode(static_cast<int>(Scaling::kScaling | Scaling::kZoom));
    m.SetOutputPaperSize(kA4);
    m.ChangePaperSize(kA4);
    EXPECT_EQ(m.GetDuplex(), 1);
    EXPECT_EQ(m.GetScalingMode(), 0);
    EXPECT_EQ(m.GetPaperSize(), kA4);
    EXPECT_EQ(m.GetOutputPaperSize(), kA4);
}

TEST_F(PaperSelectionTest, LocaleOutputPaperIsTheFirstOfTheClassInListOrder) {
    CSettingsModel& m = *model_;
    struct Case {
        const char* measure;
        int output;
    };
    const Case cases[] = {{"0", kA4}, {"1", kLetter}, {"2", kLegal}};
    for (const Case& c : cases) {
        SetMeasure(c.measure);
        m.SetOutputPaperSize(kLegal);
        m.SelectOutputPaperByLocale();
        EXPECT_EQ(m.GetOutputPaperSize(), c.output) << c.measure;
    }
    // No inch paper on the metric-only feeder: unchanged.
    OnSource(kMetricOnlyIndex, kMetricOnlyId);
    SetMeasure("1");
    m.SelectOutputPaperByLocale();
    EXPECT_EQ(m.GetOutputPaperSize(), kLegal);
}

TEST_F(PaperSelectionTest, ReturnToDocumentPaperReselectsAPaperTheSourceLacks) {
    CSettingsModel& m = *model_;
    OnSource(kSmallIndex, kSmallId);
    m.SetMesDlgFlags(static_cast<int>(devmode::MesDlgFlags::kWideSourceMask));
    m.ChangePaperSize(kA4);  // on the small feeder only with scaling
    m.SetScalingMode(0);
    m.SetOutputPaperSize(kLegal);
    m.ReturnToDocumentPaper();
    ExpectPaper(kLegal, 3, kLetterWidth, kLegalLength);
    EXPECT_EQ(m.GetOutputPaperSize(), kLegal);

    // An available paper stays; the output paper follows it.
    m.ChangePaperSize(kA5);
    m.SetOutputPaperSize(kLegal);
    m.ReturnToDocumentPaper();
    EXPECT_EQ(m.GetPaperSize(), kA5);
    EXPECT_EQ(m.GetOutputPaperSize(), kA5);
}

// ---- Source changes.

TEST_F(PaperSelectionTest, ReselectForSourceKeepsTheIdElseTakesTheLocalesFirstPaper) {
    CSettingsModel& m = *model_;
    // The scaled bit of the small feeder serves A4: it stays.
    m.ChangePaperSize(kA4);
    OnSource(kSmallIndex, kSmallId);
    m.ReselectPaperForSource(ScaledSourceBit(kSmallIndex));
    ExpectPaper(kA4, 1, kA4Width, kA4Length);

    // Letter is not on it: the first metric paper on the mask is A4 again, but without scaling
    // the source cannot take it, so the first plain paper follows.
    OnSource(kSheetIndex, kSheetId);
    m.ChangePaperSize(kLetter);
    OnSource(kSmallIndex, kSmallId);
    m.ReselectPaperForSource(ScaledSourceBit(kSmallIndex));
    ExpectPaper(kA5, 2, kA5Width, kA5Length);

    // While printing onto another paper the selection is not checked on the plain bit.
    OnSource(kSheetIndex, kSheetId);
    m.ChangePaperSize(kLetter);
    OnSource(kSmallIndex, kSmallId);
    m.SetScalingMode(static_cast<int>(Scaling::kScaling | Scaling::kZoom));
    m.ReselectPaperForSource(ScaledSourceBit(kSmallIndex));
    ExpectPaper(kA4, 1, kA4Width, kA4Length);

    m.SetScalingMode(0);
    SetMeasure("1");
    OnSource(kSheetIndex, kSheetId);
    m.ChangePaperSize(kA4);
    OnSource(kSmallIndex, kSmallId);
    m.ReselectPaperForSource(SourceBit(kSmallIndex));
    ExpectPaper(kLegal, 3, kLetterWidth, kLegalLength);
}

TEST_F(PaperSelectionTest, OutputPaperTheSourceLacksBecomesItsFirstPaper) {
    CSettingsModel& m = *model_;
    m.SetOutputPaperSize(kLetter);
    OnSource(kSmallIndex, kSmallId);
    m.EnsureOutputPaperAvailable();
    EXPECT_EQ(m.GetOutputPaperSize(), kA5);
    const int formId = AddUserPaper("Form", 1500, 2000, kTenthMm, Both(kSmallIndex));
    m.SetOutputPaperSize(formId);
    m.EnsureOutputPaperAvailable();
    EXPECT_EQ(m.GetOutputPaperSize(), formId);
}

// ---- Custom size.

TEST_F(PaperSelectionTest, LimitsAreInTheCustomUnit) {
    CSettingsModel& m = *model_;
    int minWidth = -1, maxWidth = -1, minLength = -1, maxLength = -1;
    m.GetCustomPaperLimits(&minWidth, &maxWidth, &minLength, &maxLength, kSmallId);
    EXPECT_EQ(minWidth, 1000);
    EXPECT_EQ(maxWidth, 3300);
    EXPECT_EQ(minLength, 1200);
    EXPECT_EQ(maxLength, 4000);

    m.SetCustomPaperUnit(kHundredthInch);
    m.GetCurrentSourceCustomPaperLimits(&minWidth, &maxWidth, &minLength, &maxLength);
    EXPECT_EQ(minWidth, 394);
    EXPECT_EQ(maxWidth, 1299);
    EXPECT_EQ(minLength, 472);
    EXPECT_EQ(maxLength, 1575);

    int untouched = -7;
    m.GetCustomPaperLimits(&untouched, &untouched, &untouched, &untouched, 99);
    EXPECT_EQ(untouched, -7);
}

TEST_F(PaperSelectionTest, LocaleDefaultReseedsTheCustomSizeFromTheFirstPaperOfTheClass) {
    CSettingsModel& m = *model_;
    struct Case {
        const char* measure;
        int sourceIndex;
        int sourceId;
        int paperId;
        int index;
        int width;
        int length;
        int unit;
        int customWidth;
        int customLength;
    };
    const Case cases[] = {
        {"0", kSheetIndex, kSheetId, kA4, 1, kA4Width, kA4Length, kTenthMm, 2100, 2970},
        // 2159 x 2794 (0.1 mm) in 0.01 inch, converted once.
        {"1", kSheetIndex, kSheetId, kLetter, 0, kLetterWidth, kLetterLength, kHundredthInch, 850,
         1100},
        // No inch paper on the feeder: its first paper, in the locale's unit still.
        {"1", kMetricOnlyIndex, kMetricOnlyId, kA5, 2, kA5Width, kA5Length, kHundredthInch, 583,
         827},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.measure << " on " << c.sourceId);
        SetMeasure(c.measure);
        OnSource(c.sourceIndex, c.sourceId);
        m.SetCustomPaperUnit(kTenthMm);
        m.SetOutputPaperSize(kLegal);
        m.DefaultCustomPaperByLocale();
        ExpectPaper(c.paperId, c.index, c.width, c.length);
        EXPECT_EQ(m.GetOutputPaperSize(), c.paperId);
        EXPECT_EQ(m.GetCustomPaperUnit(), c.unit);
        EXPECT_EQ(m.GetCustomPaperWidth(), c.customWidth);
        EXPECT_EQ(m.GetCustomPaperLength(), c.customLength);
    }

    // Another measurement text changes nothing.
    SetMeasure("7");
    const DriverDevMode before = devMode_;
    m.DefaultCustomPaperByLocale();
    EXPECT_EQ(std::memcmp(&before, &devMode_, sizeof before), 0);
}

TEST_F(PaperSelectionTest, CustomSizeOutsideTheSourcesLimitsIsReseeded) {
    CSettingsModel& m = *model_;
    m.ChangePaperSize(kCustom);
    ASSERT_EQ(m.GetPaperIndex(), 4);
    m.SetCustomPaperWidth(3300);  // the maximum still fits
    m.CheckCustomSizeForSource();
    EXPECT_EQ(m.GetPaperSize(), kCustom);
    m.SetCustomPaperWidth(3301);
    m.CheckCustomSizeForSource();
    ExpectPaper(kA4, 1, kA4Width, kA4Length);
    EXPECT_EQ(m.GetCustomPaperWidth(), 2100);

    // A user paper's stored size is compared as it is, with the limits in the custom unit,
    // which follows the paper's: 1000 x 1400 (0.01 inch) lies within 394 .. 1299 and
    // 472 .. 1575; 900 x 1400 (0.1 mm) is below the width minimum 1000.
    AddUserPaper("Form", 1000, 1400, kHundredthInch, Both(0));
    m.ChangePaperIndex(kPaperCount);
    m.CheckCustomSizeForSource();
    EXPECT_EQ(m.GetPaperIndex(), kPaperCount);
    AddUserPaper("Small", 900, 1400, kTenthMm, Both(0));
    m.ChangePaperIndex(kPaperCount + 1);
    m.CheckCustomSizeForSource();
    EXPECT_EQ(m.GetPaperSize(), kA4);
}

// ---- The DEVMODE merge's steps.

TEST_F(PaperSelectionTest, MergedPaperIsMadeAvailableOnTheCurrentSource) {
    CSettingsModel& m = *model_;
    const auto fitBits = static_cast<int>(Scaling::kScaling | Scaling::kFit | Scaling::kWithFit);
    struct Case {
        const char* what;
        int sourceIndex;
        int sourceId;
        int paperId;
        int mesDlgFlags;
        int scaling;  // after
        int output;   // after
    };
    const Case cases[] = {
        {"plain", kSmallIndex, kSmallId, kA5, 0, 0, kLegal},
        {"scaled only", kSmallIndex, kSmallId, kA4, 0, 0, kLegal},
        {"scaled only, wide mask", kSmallIndex, kSmallId, kA4, 8, fitBits, kA5},
        {"missing", kSmallIndex, kSmallId, kLetter, 8, 0, kA5},
        {"missing on another source", kMetricOnlyIndex, kMetricOnlyId, kLetter, 0, 0, kA5},
    };
    DriverDevMode block{};
    CDevModeAccessor source(&block);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnSource(c.sourceIndex, c.sourceId);
        m.SetMesDlgFlags(c.mesDlgFlags);
        m.SetScalingMode(0);
        m.SetOutputPaperSize(kLegal);
        source.SetPaperSize(c.paperId);
        m.EnsurePaperAvailableForSource(source);
        EXPECT_EQ(m.GetScalingMode(), c.scaling);
        EXPECT_EQ(m.GetOutputPaperSize(), c.output);
    }

    // On a source without scaling, scaling goes off; the merged block's output paper counts
    // while it zooms.
    OnSource(kNoScalingIndex, kNoScalingId);
    m.SetScalingMode(static_cast<int>(Scaling::kScaling | Scaling::kZoom));
    source.SetScalingMode(static_cast<int>(Scaling::kScaling | Scaling::kZoom));
    source.SetPaperSize(kA4);
    source.SetOutputPaperSize(kA5);
    m.EnsurePaperAvailableForSource(source);
    EXPECT_EQ(m.GetScalingMode(), 0);
    EXPECT_EQ(m.GetOutputPaperSize(), kA4);  // the source's first metric paper
}

TEST_F(PaperSelectionTest, PaperFlagRulesLowerTheDependentValues) {
    sample::CfgModel cfg = SheetModel();
    cfg.papers[2].Flags20 =
        sample::Mask32(PaperFlags20::kNoWord656Value2 | PaperFlags20::kNoMediaTypeValue);
    CSettingsModel& m = Start(cfg);
    m.SetPrivateWord656(2);
    m.SetPrivateByte312(1);
    m.ApplyPaperFlagRules(kA4);  // without the flags
    EXPECT_EQ(m.GetPrivateWord656(), 2);
    EXPECT_EQ(m.GetPrivateByte312(), 1);
    m.ApplyPaperFlagRules(kA5);
    EXPECT_EQ(m.GetPrivateWord656(), 1);
    EXPECT_EQ(m.GetPrivateByte312(), 0);
    m.SetPrivateWord656(3);
    m.SetPrivateByte312(2);
    m.ApplyPaperFlagRules(kA5);
    EXPECT_EQ(m.GetPrivateWord656(), 3);
    EXPECT_EQ(m.GetPrivateByte312(), 2);
}

TEST_F(PaperSelectionTest, FirstPaperIsOfTheLocalesClassElseTheFirstAvailable) {
    CSettingsModel& m = *model_;
    EXPECT_EQ(m.FindFirstPaperForSource(SourceBit(kSheetIndex)), 1);
    EXPECT_EQ(m.FindFirstPaperForSource(SourceBit(kSmallIndex)), 2);
    EXPECT_EQ(m.FindFirstPaperForSource(0), 0);
    SetMeasure("1");
    EXPECT_EQ(m.FindFirstPaperForSource(SourceBit(kSheetIndex)), 0);
    EXPECT_EQ(m.FindFirstPaperForSource(SourceBit(kMetricOnlyIndex)), 2);
    OnSource(kSmallIndex, kSmallId);
    EXPECT_EQ(m.FindFirstPaperForCurrentSource(), 3);
}

}  // namespace
