// Paper sizes, margins, the gutter and the attribute words, over a small sheet model built for
// the cases. Lengths are in 1/360 inch; expected values are worked out by hand from the rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "foundation/config/cfg_dat_fixture.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "sample/builder/cfg_builder.h"

namespace {

using namespace cfg;
using testing::ElementsAre;

std::uint32_t Both(int source) { return SourceBit(source) | ScaledSourceBit(source); }
std::uint32_t AllSources() { return Both(0) | Both(1) | Both(2); }

// Sources: 0 sheet feeder (id 7), 1 a narrow feeder 2000 wide (id 8), 2 borderless (id 270).
constexpr std::int16_t kSheetId = 7;
constexpr std::int16_t kNarrowId = 8;
// Papers (all 2880 x 3960 on every source):
// 0 id 9, margins 0 (alternative 3, widened by 1); 1 id 1, attribute 3, margins 1;
// 2 id 5, margins 1; 3 id 3, attribute 3, margins 2; 4 id 6, attribute 3, margins 4 (a damaged
// record); 5 the custom size, attribute 2.
constexpr int kPlainId = 9;
constexpr int kAttribute3Id = 1;
constexpr int kUnevenId = 5;
constexpr int kAttribute3DeepId = 3;
constexpr int kDamagedId = 6;
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHugeMargin = 2147483000;

sample::CfgModel SheetModel() {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.group4Count = 2;
    PaperSourceRecord sheet = sample::Source(kSheetId, 1);
    sheet.Dword48 = 100000;
    PaperSourceRecord narrow = sample::Source(kNarrowId, 2);
    narrow.Dword48 = 2000;
    PaperSourceRecord borderless = sample::Source(270, 3, SourceFlags8::kBorderless);
    borderless.Dword48 = 100000;
    model.sources = {sheet, narrow, borderless};
    model.margins = {sample::Margins(36, 40, 50, 60), sample::Margins(50, 20, 70, 30),
                     sample::Margins(50, 20, 70, 60), sample::Margins(10, 10, 10, 10),
                     sample::Margins(kInt32Min, kHugeMargin, kHugeMargin, 1000)};
    auto paper = [](std::int16_t id, std::int16_t margins, std::uint16_t attribute) {
        CfgPaperRecord record = sample::Paper(id, 2880, 3960, AllSources());
        record.Word28 = margins;
        record.Word6 = attribute;
        return record;
    };
    model.papers = {paper(kPlainId, 0, 0),   paper(kAttribute3Id, 1, 3),
                    paper(kUnevenId, 1, 0),  paper(kAttribute3DeepId, 2, 3),
                    paper(kDamagedId, 4, 3), paper(256, 0, 2)};
    model.papers[0].Word30 = 3;
    model.papers[0].Word32 = 1;
    model.mediaTypes = {sample::MediaType(257, 1, AllSources())};
    model.media = {sample::Media(1, 257, AllSources(), MediaColorModes::kMode1)};
    model.itemGroups[0].push_back(sample::Item(1, 257, 1, 1, AllSources()));
    return model;
}

class PaperGeometryTest : public CfgDatTest {
  protected:
    void SetUp() override {
        CfgDatTest::SetUp();
        PutCfgFile(0, sample::BuildCfgImage(SheetModel()));
        model_ = std::make_unique<CSettingsModel>(&devMode_, kPrinter, kModel);
        CSettingsModel& m = *model_;
        m.SetDefaultSource(kSheetId);
        m.SetSourceIndex(0);
        m.SetPaperSize(kPlainId);
        m.SetOutputPaperSize(kPlainId);
        m.SetOrientation(1);
        m.SetMultiPage(1);
        m.SetDuplex(1);
        m.SetCustomPaperUnit(MVUICT_PAPER_UNIT_TENTH_MM);
        m.SetCustomPaperWidth(2100);
        m.SetCustomPaperLength(2970);
    }
    void TearDown() override {
        model_.reset();
        CfgDatTest::TearDown();
    }

    std::array<std::int32_t, 2> Size(int paperId, int kind) {
        std::array<std::int32_t, 2> size{};
        EXPECT_EQ(model_->GetPaperSizeForId(paperId, size.data(), kind), 1);
        return size;
    }
    std::array<std::int32_t, 4> Margins(int paperId, int kind, int* difference = nullptr) {
        std::array<std::int32_t, 4> margins{};
        const int result = model_->ComputePaperMargins(margins.data(), paperId, kind);
        if (difference != nullptr) *difference = result;
        return margins;
    }
    // The output paper's margins and gutter extension.
    void OutputRect(std::array<std::int32_t, 4>* margins, std::array<std::int32_t, 4>* extension) {
        std::int32_t size[2] = {};
        std::int32_t difference = -1;
        model_->GetPaperRectForId(size, margins->data(), extension->data(), &difference, 1);
    }
    void SelectBooklet() {
        model_->SetDuplex(2);
        model_->SetDuplexOptions(devmode::DuplexOptions::kBooklet);
    }

    DriverDevMode devMode_{};
    std::unique_ptr<CSettingsModel> model_;
};

// ---- Sizes.

TEST_F(PaperGeometryTest, SizeComesFromTheListTheUserFormOrElseTheCustomSize) {
    EXPECT_THAT(Size(kPlainId, 0), ElementsAre(2880, 3960));
    // No user form 0x300: the custom size, 2100 x 2970 in 0.1 mm.
    EXPECT_THAT(Size(0x300, 0), ElementsAre(2976, 4209));
    model_->SetCustomPaperUnit(MVUICT_PAPER_UNIT_HUNDREDTH_INCH);
    model_->SetCustomPaperWidth(827);
    model_->SetCustomPaperLength(1169);
    EXPECT_THAT(Size(0x300, 0), ElementsAre(2977, 4208));

    ASSERT_EQ(model_->AddUserPaper("Form", 1000, 2000, MVUICT_PAPER_UNIT_TENTH_MM, 0), 1);
    int formId = 0;
    ASSERT_EQ(model_->GetUserPaperId(0, &formId), 1);
    model_->SetUserPaperSourceMask(0, static_cast<int>(Both(1)));
    // A form not available on the current source takes the custom size as well.
    EXPECT_THAT(Size(formId, 0), ElementsAre(2977, 4208));
    model_->SetUserPaperSourceMask(0, static_cast<int>(Both(0)));
    EXPECT_THAT(Size(formId, 0), ElementsAre(1417, 2835));
}

TEST_F(PaperGeometryTest, BorderlessLayoutsWidenThePaperByItsMargins) {
    // 0x280, a borderless roll without the roll option: the width grows by 50 + 70 of margin
    // record 1 (the paper's margin word) for either paper.
    model_->SetPrivateFlags364(devmode::PrivateFlags364::kRollFeed |
                               devmode::PrivateFlags364::kSourceFlag40000 |
                               devmode::PrivateFlags364::kRollOptionOff);
    ASSERT_EQ(model_->GetLayoutCode(), 0x280);
    EXPECT_THAT(Size(kPlainId, 0), ElementsAre(3000, 3960));
    EXPECT_THAT(Size(kPlainId, 1), ElementsAre(3000, 3960));

    // 0x40, a borderless sheet: only the output paper grows, in both directions.
    model_->SetPrivateFlags364(0);
    model_->SetPrivateFlags352(devmode::PrivateFlags352::kSourceBorderless);
    ASSERT_EQ(model_->GetLayoutCode(), 0x40);
    EXPECT_THAT(Size(kPlainId, 0), ElementsAre(2880, 3960));
    EXPECT_THAT(Size(kPlainId, 1), ElementsAre(3000, 4010));
}

TEST_F(PaperGeometryTest, SizeInTenthMillimetres) {
    std::int32_t size[2] = {};
    model_->GetPaperSizeTenthMm(size);
    EXPECT_THAT(size, ElementsAre(2032, 2794));
}

// ---- Margins.

TEST_F(PaperGeometryTest, BookletEvensTheOutputPapersMarginsAndReportsTheDifference) {
    SelectBooklet();
    int difference = 0;
    EXPECT_THAT(Margins(kUnevenId, 1, &difference), ElementsAre(70, 30, 70, 30));
    EXPECT_EQ(difference, 20);
    // The document paper of a booklet keeps its margins.
    EXPECT_THAT(Margins(kUnevenId, 0, &difference), ElementsAre(50, 20, 70, 30));
    EXPECT_EQ(difference, 0);

    // Attribute 3: a bottom below 42 takes the top's value, a larger one moves its excess up.
    EXPECT_THAT(Margins(kAttribute3Id, 1), ElementsAre(70, 20, 70, 20));
    EXPECT_THAT(Margins(kAttribute3DeepId, 1), ElementsAre(70, 38, 70, 60));

    // A page turned by 180 degrees swaps the margins after they were evened: the difference
    // keeps its sign.
    model_->SetPrivateFlags352(devmode::PrivateFlags352::kPageRotation);
    EXPECT_THAT(Margins(kAttribute3DeepId, 1, &difference), ElementsAre(70, 60, 70, 38));
    EXPECT_EQ(difference, 20);
}

// The first output switch evens left and right; the second only chooses the margin record.
TEST_F(PaperGeometryTest, TheFirstOutputSwitchEvensTheMargins) {
    int difference = -1;
    model_->SetPrivateFlags780(static_cast<int>(devmode::PrivateFlags780::kFirstSwitch));
    EXPECT_THAT(Margins(kUnevenId, 0, &difference), ElementsAre(70, 30, 70, 30));
    EXPECT_EQ(difference, 20);
    model_->SetPrivateFlags780(static_cast<int>(devmode::PrivateFlags780::kSecondSwitch));
    Margins(kUnevenId, 0, &difference);
    EXPECT_EQ(difference, 0);
}

TEST_F(PaperGeometryTest, MarginRecordFollowsTheMediaTypeAndTheSourceFlags) {
    EXPECT_THAT(Margins(kPlainId, 0), ElementsAre(36, 40, 50, 60));
    model_->SetPrivateDword232(338);
    EXPECT_THAT(Margins(kPlainId, 0), ElementsAre(36, 40, 50, 241));
    model_->SetPrivateDword232(340);
    EXPECT_THAT(Margins(kPlainId, 0), ElementsAre(36, 156, 50, 241));
    model_->SetPrivateDword232(257);

    // Source flag 0x80000: the alternative margins.
    model_->SetPrivateFlags364(devmode::PrivateFlags364::kSourceFlag80000);
    EXPECT_THAT(Margins(kPlainId, 0), ElementsAre(10, 10, 10, 10));
    // Source flag 0x40000: no left and right margins; a roll: no top and bottom.
    model_->SetPrivateFlags364(devmode::PrivateFlags364::kSourceFlag40000);
    EXPECT_THAT(Margins(kPlainId, 0), ElementsAre(0, 40, 0, 60));
    model_->SetPrivateFlags364(devmode::PrivateFlags364::kRollFeed);
    EXPECT_THAT(Margins(kPlainId, 0), ElementsAre(36, 0, 50, 0));
}

TEST_F(PaperGeometryTest, RightMarginGrowsToKeepThePrintableWidthWithinTheSource) {
    model_->SetDefaultSource(kNarrowId);
    model_->SetSourceIndex(1);
    // 2880 - 36 - 50 = 2794 on a source printing 2000.
    EXPECT_THAT(Margins(kPlainId, 0), ElementsAre(36, 40, 844, 60));
    // Borderless: the source's width reaches over the output paper's margins (50 + 70 of its
    // margin word), so 2880 - 2120 goes to the right margin.
    model_->SetPrivateFlags352(devmode::PrivateFlags352::kSourceBorderless);
    EXPECT_THAT(Margins(kPlainId, 0), ElementsAre(0, 0, 760, 0));
}

TEST_F(PaperGeometryTest, ScaledPagesPerSheetHaveNoDocumentMarginsWhileTheOutputPaperKeepsIts) {
    model_->SetScalingMode(devmode::ScalingMode::kScaling | devmode::ScalingMode::kFit);
    model_->SetMultiPage(2);
    std::int32_t size[2] = {};
    std::int32_t margins[4] = {9, 9, 9, 9};
    std::int32_t extension[4] = {7, 7, 7, 7};
    std::int32_t difference = -1;
    model_->GetPaperRectForId(size, margins, extension, &difference, 0);
    EXPECT_THAT(size, ElementsAre(2880, 3960));
    EXPECT_THAT(margins, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(extension, ElementsAre(7, 7, 7, 7));
    EXPECT_EQ(difference, 0);

    model_->GetPaperRectForId(size, margins, extension, &difference, 1);
    EXPECT_THAT(margins, ElementsAre(36, 40, 50, 60));
    EXPECT_THAT(extension, ElementsAre(0, 0, 0, 0));

    // Kind 255 only clears the difference.
    difference = -1;
    margins[0] = 9;
    model_->GetPaperRectForId(size, margins, extension, &difference, 255);
    EXPECT_EQ(difference, 0);
    EXPECT_EQ(margins[0], 9);
}

// ---- Gutter.

TEST_F(PaperGeometryTest, GutterWidensTheBoundMarginOfStandardTwoSidedPrinting) {
    model_->SetDuplex(3);
    model_->SetDuplexOptions(devmode::DuplexOptions::kGutterMetric);
    model_->SetDuplexMargin(30);  // 3 mm
    EXPECT_EQ(model_->GetGutterWidth(), 42);

    struct Case {
        const char* name;
        int orientation;
        int style;
        int multiPage;
        std::array<std::int32_t, 4> margins;
        std::array<std::int32_t, 4> extension;
    };
    const Case cases[] = {
        {"left, portrait", 1, 0, 1, {42, 40, 50, 60}, {6, 0, 0, 0}},
        {"left, landscape", 2, 0, 1, {36, 42, 50, 60}, {0, 2, 0, 0}},
        {"top, portrait", 1, 2, 1, {36, 42, 50, 60}, {0, 2, 0, 0}},
        {"right, portrait: wide enough", 1, 1, 1, {36, 40, 50, 60}, {0, 0, 0, 0}},
        {"other style binds left", 2, 7, 1, {42, 40, 50, 60}, {6, 0, 0, 0}},
        // Two pages on a sheet whose printable area is taller than wide turn the binding.
        {"left, two per sheet", 1, 0, 2, {36, 42, 50, 60}, {0, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        model_->SetOrientation(c.orientation);
        model_->SetDuplexStyle(c.style);
        model_->SetMultiPage(c.multiPage);
        std::array<std::int32_t, 4> margins{};
        std::array<std::int32_t, 4> extension{};
        OutputRect(&margins, &extension);
        EXPECT_EQ(margins, c.margins) << c.name;
        EXPECT_EQ(extension, c.extension) << c.name;
    }

    // In 0.01 inch: 50 is 180; two-sided mode 2 has no gutter.
    model_->SetOrientation(1);
    model_->SetMultiPage(1);
    model_->SetDuplexStyle(1);
    model_->SetDuplexOptions(0);
    model_->SetDuplexMargin(50);
    std::array<std::int32_t, 4> margins{};
    std::array<std::int32_t, 4> extension{};
    OutputRect(&margins, &extension);
    EXPECT_THAT(extension, ElementsAre(0, 0, 130, 0));
    model_->SetDuplexOptions(devmode::DuplexOptions::kMode2);
    OutputRect(&margins, &extension);
    EXPECT_THAT(extension, ElementsAre(0, 0, 0, 0));
}

// ---- Damaged values.

// A custom size from a damaged job and margins from a damaged configuration are summed in 64
// bits; what a 32-bit value keeps is the low 32 bits of the sum.
TEST_F(PaperGeometryTest, DamagedSizesAndMarginsAreWorkedInSixtyFourBits) {
    // 0x280 widens a width of (596523235 * 360 + 50) / 100 = 2147483646 by 36 + 50:
    // 2147483732 keeps -2147483564.
    model_->SetPrivateFlags364(devmode::PrivateFlags364::kRollFeed |
                               devmode::PrivateFlags364::kSourceFlag40000 |
                               devmode::PrivateFlags364::kRollOptionOff);
    ASSERT_EQ(model_->GetLayoutCode(), 0x280);
    model_->SetCustomPaperUnit(MVUICT_PAPER_UNIT_HUNDREDTH_INCH);
    model_->SetCustomPaperWidth(596523235);
    EXPECT_THAT(Size(256, 1), ElementsAre(-2147483564, 10692));
    model_->SetPrivateFlags364(0);

    // Evened for a booklet: the difference kHugeMargin - kInt32Min = 4294966648 keeps -648, and
    // the top kHugeMargin + 1000 - 42 = 2147483958 keeps -2147483338.
    SelectBooklet();
    int difference = 0;
    EXPECT_THAT(Margins(kDamagedId, 1, &difference),
                ElementsAre(kHugeMargin, -2147483338, kHugeMargin, 1000));
    EXPECT_EQ(difference, -648);

    // Two pages on a sheet: the printable width 3528 is not below the printable length
    // 3960 - kHugeMargin - 1000, so the left margin is bound; its extension 42 - kInt32Min =
    // 2147483690 keeps -2147483606.
    model_->SetDuplex(3);
    model_->SetDuplexOptions(devmode::DuplexOptions::kGutterMetric);
    model_->SetDuplexMargin(30);
    model_->SetMultiPage(2);
    model_->SetOutputPaperSize(kDamagedId);
    std::array<std::int32_t, 4> margins{};
    std::array<std::int32_t, 4> extension{};
    OutputRect(&margins, &extension);
    EXPECT_THAT(margins, ElementsAre(42, kHugeMargin, kHugeMargin, 1000));
    EXPECT_THAT(extension, ElementsAre(-2147483606, 0, 0, 0));
}

// ---- Attribute words.

TEST_F(PaperGeometryTest, AttributeWordsOfTheSelectedAndTheOutputPaper) {
    int count = 0;
    model_->GetPaperCount(&count);
    model_->SetPaperIndex(1);
    EXPECT_EQ(model_->GetSelectedPaperAttribute(), 3);
    // Past the user papers: the custom entry's.
    model_->SetPaperIndex(count + 5);
    EXPECT_EQ(model_->GetSelectedPaperAttribute(), 2);
    // A user paper that does not exist.
    model_->SetPaperIndex(count);
    EXPECT_EQ(model_->GetSelectedPaperAttribute(), 0);

    model_->SetOutputPaperSize(kAttribute3Id);
    EXPECT_EQ(model_->GetOutputPaperAttribute(), 3);
    // A user form's landscape word, whatever its sources.
    ASSERT_EQ(model_->AddUserPaper("Wide", 3000, 2000, MVUICT_PAPER_UNIT_TENTH_MM, 0), 1);
    int formId = 0;
    ASSERT_EQ(model_->GetUserPaperId(0, &formId), 1);
    model_->SetUserPaperSourceMask(0, 0);
    model_->SetUserPaperLandscape(0, 1);
    model_->SetOutputPaperSize(formId);
    EXPECT_EQ(model_->GetOutputPaperAttribute(), 1);
    model_->SetPaperIndex(count);
    EXPECT_EQ(model_->GetSelectedPaperAttribute(), 1);
}

}  // namespace
