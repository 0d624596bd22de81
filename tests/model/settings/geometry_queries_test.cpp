// The page geometry queries of the instance interface, over a small model with a sheet source
// and two roll sources, with and without the roll configuration. The page metrics they read are
// set directly; expected values are worked out by hand from the rules.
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
using namespace devmode::PrivateFlags364;
using devmode::PrivateFlags368::kRollLayoutFlag1;
using devmode::PrivateFlags368::kRollLayoutFlag2;
using testing::ElementsAre;

std::uint32_t Both(int source) { return SourceBit(source) | ScaledSourceBit(source); }
std::uint32_t AllSources() { return Both(0) | Both(1) | Both(2); }

// Sources: 0 sheet feeder, 1 a roll of the 0x400000 kind, 2 a roll of the 0x40000 kind.
constexpr std::int16_t kSheetId = 7;
constexpr std::int16_t kBorderlessRollId = 257;
constexpr std::int16_t kRoll40000Id = 258;
// Papers: 0 id 9, 2880 x 3960, margin word 0 (36, 72, 36, 108), margin kind 1 word 1
// (10, 20, 30, 40); 1 id 5, margin word -1; 2 id 6, margin word 2, a damaged record of four
// margins of -2147483000; 3 the custom size.
constexpr int kPaperId = 9;
constexpr int kNoMarginsId = 5;
constexpr int kDamagedMarginsId = 6;
constexpr std::int32_t kDamagedMargin = -2147483000;
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

sample::CfgModel RollModel(bool rollConfiguration) {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.header.Flags20 = DatFlags20::kMarginKinds;
    if (rollConfiguration) model.header.Flags28 = DatFlags28::kRollConfiguration;
    PaperSourceRecord sheet = sample::Source(kSheetId, 1);
    for (std::uint8_t i = 0; i < 8; ++i)
        sheet.Bytes56[i] = static_cast<std::uint8_t>(i + 1);
    model.sources = {
        sheet,
        sample::Source(kBorderlessRollId, 2, SourceFlags8::kRollFeed | SourceFlags8::kBorderless),
        sample::Source(kRoll40000Id, 3, SourceFlags8::kRollFeed | SourceFlags8::kRollKind40000)};
    model.margins = {
        sample::Margins(36, 72, 36, 108), sample::Margins(10, 20, 30, 40),
        sample::Margins(kDamagedMargin, kDamagedMargin, kDamagedMargin, kDamagedMargin)};
    CfgPaperRecord paper = sample::Paper(kPaperId, 2880, 3960, AllSources());
    paper.Word34 = 1;
    CfgPaperRecord noMargins = sample::Paper(kNoMarginsId, 2880, 3960, AllSources());
    noMargins.Word32 = -1;
    CfgPaperRecord damaged = sample::Paper(kDamagedMarginsId, 2880, 3960, AllSources());
    damaged.Word32 = 2;
    model.papers = {paper, noMargins, damaged, sample::Paper(256, 2880, 3960, AllSources())};
    model.mediaTypes = {sample::MediaType(257, 1, AllSources())};
    model.media = {sample::Media(1, 257, AllSources(), MediaColorModes::kMode1)};
    model.itemGroups[0].push_back(sample::Item(1, 257, 1, 1, AllSources()));
    return model;
}

class GeometryQueriesTest : public CfgDatTest {
  protected:
    void TearDown() override {
        model_.reset();
        CfgDatTest::TearDown();
    }

    CSettingsModel& Start(bool rollConfiguration = false) {
        PutCfgFile(0, sample::BuildCfgImage(RollModel(rollConfiguration)));
        model_ = std::make_unique<CSettingsModel>(&devMode_, kPrinter, kModel);
        CSettingsModel& m = *model_;
        SelectSource(0, kSheetId);
        m.SetPaperSize(kPaperId);
        m.SetOutputPaperSize(kPaperId);
        m.SetOrientation(1);
        m.SetMultiPage(1);
        m.SetDuplex(1);
        m.SetDeviceResolution(360, 360);
        const std::int32_t logical[2] = {360, 360};
        m.SetLogicalResolution(logical);
        return m;
    }
    void SelectSource(int index, int id) {
        model_->SetSourceIndex(index);
        model_->SetDefaultSource(id);
    }
    void SetLogicalPage(std::int32_t width, std::int32_t length) {
        const std::int32_t size[2] = {width, length};
        model_->SetLogicalPageSize(size);
    }
    std::array<std::int32_t, 2> Origin() {
        std::array<std::int32_t, 2> origin{};
        model_->GetPageOriginOriented(origin.data());
        return origin;
    }
    std::array<std::int32_t, 2> Shift() {
        std::array<std::int32_t, 2> shift{};
        EXPECT_EQ(model_->GetRollLayoutShift(shift.data()), shift.data());
        return shift;
    }
    std::array<std::int32_t, 2> Offset() {
        std::array<std::int32_t, 2> offset{-1, -1};
        model_->GetRollLayoutOffset(offset.data());
        return offset;
    }

    DriverDevMode devMode_{};
    std::unique_ptr<CSettingsModel> model_;
};

// Roll flags of the layout codes used below (without the roll configuration).
constexpr std::uint32_t kCode380 = kRollFeed | kSourceFlag40000;
constexpr std::uint32_t kCode480 = kRollFeed | kRollOptionOff;
constexpr std::uint32_t kCodeA80 = kRollFeed | kSourceFlag40000 | kRollOptionOff;

TEST_F(GeometryQueriesTest, SheetPageIsReportedInTheJobsOrientation) {
    CSettingsModel& m = Start();
    SetLogicalPage(100, 200);
    m.SetPrintableWidth(80);
    m.SetPrintableLength(150);
    const std::int32_t margins[4] = {10, 20, 30, 40};
    m.SetLogicalPageMargins(margins);
    std::int32_t size[2] = {};
    std::int32_t extent[2] = {};

    m.GetPaperSizeOriented(size);
    m.GetPageExtentOriented(extent);
    EXPECT_THAT(size, ElementsAre(100, 200));
    EXPECT_THAT(extent, ElementsAre(80, 150));
    EXPECT_THAT(Origin(), ElementsAre(10, 20));

    m.SetOrientation(2);
    m.GetPaperSizeOriented(size);
    m.GetPageExtentOriented(extent);
    EXPECT_THAT(size, ElementsAre(200, 100));
    EXPECT_THAT(extent, ElementsAre(150, 80));
    // Top and right, not top and left.
    EXPECT_THAT(Origin(), ElementsAre(20, 30));
}

TEST_F(GeometryQueriesTest, RollPageOriginCentresThePaperWithItsMarginsOnTheLogicalPage) {
    CSettingsModel& m = Start();
    SelectSource(1, kBorderlessRollId);
    // A page exactly as large as the paper with its margins: the origin is the margins.
    SetLogicalPage(2880 + 72, 3960 + 180);
    EXPECT_THAT(Origin(), ElementsAre(-36, -72));
    m.SetOrientation(2);
    EXPECT_THAT(Origin(), ElementsAre(-72, -36));
    m.SetOrientation(1);
    m.SetPrivateFlags352(devmode::PrivateFlags352::kPageRotation);
    EXPECT_THAT(Origin(), ElementsAre(-36, -108));
    m.SetPrivateFlags352(0);

    // Margin kind 1 of a 0x400000 roll: the margins (10, 20, 30, 40).
    m.SetPrivateWord372(1);
    EXPECT_THAT(Origin(), ElementsAre(-10 - (72 - 40) / 2, -20 - (180 - 60) / 2));
    m.SetPrivateWord372(0);

    // A 0x40000 roll with the roll option off runs without top and bottom margins, unless
    // roll layout flag 2 takes the side margins for them.
    SelectSource(2, kRoll40000Id);
    m.SetPrivateFlags364(kRollOptionOff);
    SetLogicalPage(2880 + 72, 3960);
    EXPECT_THAT(Origin(), ElementsAre(-36, 0));
    m.SetPrivateFlags368(kRollLayoutFlag2);
    EXPECT_THAT(Origin(), ElementsAre(-36, -36));
}

TEST_F(GeometryQueriesTest, MissingUserPaperTakesTheCustomSizeWhereAMissingListPaperTakesEntry256) {
    CSettingsModel& m = Start();
    SelectSource(1, kBorderlessRollId);
    m.SetCustomPaperUnit(MVUICT_PAPER_UNIT_TENTH_MM);
    m.SetCustomPaperWidth(1000);
    m.SetCustomPaperLength(2000);
    SetLogicalPage(3000, 4000);
    // No user form 0x300: entry 256 with the custom size, 1417 x 2835, and margin record 0.
    // The extent 1489 x 3015 is centred: (755 + 36, 492 + 72).
    m.SetOutputPaperSize(0x300);
    EXPECT_THAT(Origin(), ElementsAre(-791, -564));
    // No list paper 77: entry 256 as the table holds it, 2880 x 3960: (24 + 36, -70 + 72).
    m.SetOutputPaperSize(77);
    EXPECT_THAT(Origin(), ElementsAre(-60, -2));
}

// Page metrics from a damaged job and margins from a damaged configuration are worked without
// overflow; a 32-bit result keeps the low 32 bits.
TEST_F(GeometryQueriesTest, DamagedPageMetricsAndMarginsAreWorkedInSixtyFourBits) {
    CSettingsModel& m = Start();
    SelectSource(1, kBorderlessRollId);
    // (kInt32Min - 2952) / 2 + 36 across, (4000 - 4140) / 2 + 72 down.
    SetLogicalPage(kInt32Min, 4000);
    EXPECT_THAT(Origin(), ElementsAre(1073743264, -2));
    // Extent 2880 + 2 * kDamagedMargin keeps 4176 and 3960 + 2 * kDamagedMargin 5256; a margin
    // is (kDamagedMargin * 360 + 180) / 360 = -2147482999 dots: (3000 - 4176) / 2 - 2147482999
    // and (4000 - 5256) / 2 - 2147482999.
    m.SetOutputPaperSize(kDamagedMarginsId);
    SetLogicalPage(3000, 4000);
    EXPECT_THAT(Origin(), ElementsAre(2147483587, 2147483627));

    // Both pairs of margins sum to 1296 in 32 bits.
    SelectSource(0, kSheetId);
    m.SetPrivateFlags364(kCode380);
    ASSERT_EQ(m.GetLayoutCode(), 0x380);
    EXPECT_THAT(Shift(), ElementsAre(1296, 1296));

    // 0x780 is moved down by the physical length less the shift (72, 180): kInt32Min - 180.
    m.SetOutputPaperSize(kPaperId);
    m.SetPrivateFlags368(kRollLayoutFlag1);
    ASSERT_EQ(m.GetLayoutCode(), 0x780);
    m.SetPhysicalPageLength(kInt32Min);
    EXPECT_THAT(Offset(), ElementsAre(0, 2147483468));
}

TEST_F(GeometryQueriesTest, RollMarginsAndCutMarginsComeFromTheOutputPaperAndTheSource) {
    CSettingsModel& m = Start();
    m.SetPrivateWord372(1);
    std::int32_t margins[4] = {};
    // The margin kind counts only on a 0x400000 roll.
    m.GetRollPaperMargins(margins);
    EXPECT_THAT(margins, ElementsAre(36, 72, 36, 108));
    SelectSource(1, kBorderlessRollId);
    m.GetRollPaperMargins(margins);
    EXPECT_THAT(margins, ElementsAre(10, 20, 30, 40));

    std::uint8_t bytes[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    m.GetCurrentSourceBytes56(bytes);
    EXPECT_THAT(bytes, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
    SelectSource(0, kSheetId);
    m.GetCurrentSourceBytes56(bytes);
    EXPECT_THAT(bytes, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(GeometryQueriesTest, LayoutMarginsInDotsUseTheHorizontalResolutionThroughout) {
    CSettingsModel& m = Start();
    m.SetDeviceResolution(720, 360);
    std::int32_t margins[4] = {};
    m.GetLayoutMarginsInDots(margins, -1);
    EXPECT_THAT(margins, ElementsAre(72, 144, 72, 216));
    // The selected margin set of kind 1.
    m.SetPrivateWord372(1);
    m.GetLayoutMarginsInDots(margins, 1);
    EXPECT_THAT(margins, ElementsAre(20, 40, 60, 80));
    // A negative margin index gives no margins.
    m.SetOutputPaperSize(kNoMarginsId);
    m.SetPrivateWord372(0);
    EXPECT_EQ(m.GetLayoutMarginRecord(margins, -1), margins);
    EXPECT_THAT(margins, ElementsAre(0, 0, 0, 0));
}

TEST_F(GeometryQueriesTest, RollLayoutShiftOfBordersAndBanners) {
    CSettingsModel& m = Start();
    m.SetDeviceResolution(360, 720);
    m.SetPrivateFlags364(kCode380);
    ASSERT_EQ(m.GetLayoutCode(), 0x380);
    EXPECT_THAT(Shift(), ElementsAre(72, 360));

    // A banner without the roll configuration ends in a 142/360 inch trailing margin.
    m.SetPrivateFlags368(kRollLayoutFlag1 | kRollLayoutFlag2);
    ASSERT_EQ(m.GetLayoutCode(), 0xB80);
    EXPECT_THAT(Shift(), ElementsAre(72, -284));

    // Without margins nothing is shifted.
    m.SetPrivateFlags368(0);
    m.SetOutputPaperSize(kNoMarginsId);
    EXPECT_THAT(Shift(), ElementsAre(0, 0));
}

TEST_F(GeometryQueriesTest, RollLayoutShiftOnTheRollConfiguration) {
    CSettingsModel& m = Start(true);
    m.SetDeviceResolution(360, 720);
    // Borderless keeping top and bottom: shifted across only.
    m.SetPrivateFlags364(kSourceFlag40000);
    m.SetPrivateWord374(1);
    ASSERT_EQ(m.GetLayoutCode(), 0x4040);
    EXPECT_THAT(Shift(), ElementsAre(72, 0));
    // A banner: down by the margins instead of up by the trailing margin.
    m.SetPrivateWord374(0);
    m.SetPrivateFlags364(kRollFeed | kSourceFlag40000);
    m.SetPrivateFlags368(kRollLayoutFlag1 | kRollLayoutFlag2);
    ASSERT_EQ(m.GetLayoutCode(), 0xB80);
    EXPECT_THAT(Shift(), ElementsAre(72, 360));
}

TEST_F(GeometryQueriesTest, RollLayoutOffsetInLogicalDots) {
    CSettingsModel& m = Start();
    m.SetPhysicalPageLength(3960);

    m.SetPrivateFlags364(kCode480);
    m.SetPrivateFlags368(kRollLayoutFlag1);
    ASSERT_EQ(m.GetLayoutCode(), 0x480);
    EXPECT_THAT(Offset(), ElementsAre(0, 3960));

    m.SetPrivateFlags364(kCodeA80);
    m.SetPrivateFlags368(kRollLayoutFlag1 | kRollLayoutFlag2);
    ASSERT_EQ(m.GetLayoutCode(), 0xA80);
    EXPECT_THAT(Offset(), ElementsAre(36, 3960 - 36));
    // At half the device resolution.
    const std::int32_t logical[2] = {180, 180};
    m.SetLogicalResolution(logical);
    EXPECT_THAT(Offset(), ElementsAre(18, 1962));
    m.SetLogicalResolution(std::array<std::int32_t, 2>{360, 360}.data());

    // The banner: below its trailing margin of 142.
    m.SetPrivateFlags364(kCode380);
    ASSERT_EQ(m.GetLayoutCode(), 0xB80);
    EXPECT_THAT(Offset(), ElementsAre(72, 3960 + 142 - (108 + 142)));

    m.SetPrivateFlags368(0);
    EXPECT_THAT(Offset(), ElementsAre(0, 0));
}

TEST_F(GeometryQueriesTest, RollLayoutOffsetIsNoneOnTheRollConfiguration) {
    CSettingsModel& m = Start(true);
    m.SetPhysicalPageLength(3960);
    m.SetPrivateFlags364(kCode480);
    m.SetPrivateFlags368(kRollLayoutFlag1);
    ASSERT_EQ(m.GetLayoutCode(), 0x480);
    EXPECT_THAT(Offset(), ElementsAre(0, 0));
    m.SetPrivateFlags364(kCodeA80);
    m.SetPrivateFlags368(kRollLayoutFlag1 | kRollLayoutFlag2);
    ASSERT_EQ(m.GetLayoutCode(), 0xA80);
    EXPECT_THAT(Offset(), ElementsAre(0, 0));
}

}  // namespace
