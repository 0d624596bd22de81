// The geometry queries the job layout record shares with the print-properties functions, over
// a small model whose papers carry distinct margin records. The layout code is arranged
// through the DEVMODE flags it is built from; expected values are worked out from the rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "driverdata/job/job_geometry.h"
#include "foundation/config/cfg_dat_fixture.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "sample/builder/cfg_builder.h"

namespace {

using namespace cfg;
using testing::ElementsAre;
namespace PF364 = devmode::PrivateFlags364;
namespace PF368 = devmode::PrivateFlags368;

std::uint32_t Both(int source) { return SourceBit(source) | ScaledSourceBit(source); }

constexpr std::int16_t kSheetId = 7;
constexpr std::int16_t kBorderlessId = 8;
constexpr int kPaperId = 9;
constexpr int kNoMarginsId = 5;

// Margin records: 0 the paper's own (word 32), 1 margin kind 1 (word 34), 2 the configuration's
// borderless margins (word 44), 3 the margin set (word 48), 4 the extra-length base (word 42).
// Papers: 0 id 9 on the borderless source only; 1 id 9 on both sources; 2 id 5 without
// margins; 3 the custom size.
sample::CfgModel GeometryModel(std::uint32_t flags20, std::uint32_t flags24, bool roll) {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.header.Flags20 = flags20;
    model.header.Flags24 = flags24;
    if (roll) model.header.Flags28 = DatFlags28::kRollConfiguration;
    model.sources = {sample::Source(kSheetId, 1),
                     sample::Source(kBorderlessId, 2, SourceFlags8::kBorderless)};
    model.margins = {sample::Margins(36, 72, 36, 108), sample::Margins(10, 20, 30, 40),
                     sample::Margins(3, 6, 9, 12), sample::Margins(100, 200, 300, 400),
                     sample::Margins(0, 0, 0, 50)};
    CfgPaperRecord onlyBorderless = sample::Paper(kPaperId, 2880, 3960, Both(1));
    onlyBorderless.Word32 = 1;
    onlyBorderless.Flags20 = sample::Mask32(0x1);
    CfgPaperRecord paper = sample::Paper(kPaperId, 2880, 3960, Both(0) | Both(1));
    paper.Word34 = 1;
    paper.Word42 = 4;
    paper.Word44 = 2;
    paper.Word48 = 3;
    paper.Flags20 = sample::Mask32(0x2008);
    CfgPaperRecord noMargins = sample::Paper(kNoMarginsId, 2880, 3960, Both(0) | Both(1));
    noMargins.Word32 = -1;
    noMargins.Flags20 = sample::Mask32(0x800);
    CfgPaperRecord custom = sample::Paper(256, 0, 0, Both(0) | Both(1));
    custom.Flags20 = sample::Mask32(0x4);
    model.papers = {onlyBorderless, paper, noMargins, custom};
    model.mediaTypes = {sample::MediaType(257, 1, Both(0) | Both(1))};
    model.media = {sample::Media(1, 257, Both(0) | Both(1), MediaColorModes::kMode1)};
    model.itemGroups[0].push_back(sample::Item(1, 257, 1, 1, Both(0) | Both(1)));
    return model;
}

class JobGeometryTest : public CfgDatTest {
  protected:
    void TearDown() override {
        model_.reset();
        CfgDatTest::TearDown();
    }

    CSettingsModel& Start(std::uint32_t flags20 = 0, std::uint32_t flags24 = 0, bool roll = false) {
        // An incomplete cache, so that the model caches this image anew.
        PutCacheValue("", "UIDAT_FLAG", IntBytes(0));
        PutCfgFile(0, sample::BuildCfgImage(GeometryModel(flags20, flags24, roll)));
        model_.reset();
        devMode_ = DriverDevMode{};
        model_ = std::make_unique<CSettingsModel>(&devMode_, kPrinter, kModel);
        model_->SetSourceIndex(0);
        model_->SetDefaultSource(kSheetId);
        model_->SetOutputPaperSize(kPaperId);
        model_->SetMultiPage(1);
        model_->SetDuplex(1);
        model_->SetDeviceResolution(720, 1440);
        return *model_;
    }

    std::array<std::int32_t, 4> MarginSet(int selector) {
        std::array<std::int32_t, 4> m{-1, -1, -1, -1};
        jobgeometry::GetPaperMarginSet(*model_, selector, m.data());
        return m;
    }
    std::array<std::int32_t, 2> Offset() {
        std::array<std::int32_t, 2> o{-1, -1};
        jobgeometry::GetUnprintableOffset(*model_, o.data());
        return o;
    }

    DriverDevMode devMode_{};
    std::unique_ptr<CSettingsModel> model_;
};

TEST_F(JobGeometryTest, CurrentPaperEntryIsTheFirstOfTheOutputPaperOnTheSource) {
    CSettingsModel& m = Start();
    EXPECT_EQ(jobgeometry::FindCurrentPaperEntry(m), 1);
    m.SetSourceIndex(1);
    EXPECT_EQ(jobgeometry::FindCurrentPaperEntry(m), 0);
    // No paper of that id: the last paper of the list.
    m.SetOutputPaperSize(77);
    EXPECT_EQ(jobgeometry::FindCurrentPaperEntry(m), 3);
}

TEST_F(JobGeometryTest, PaperAttributesAreThoseOfThePaperIndexOrOfTheLastPaper) {
    CSettingsModel& m = Start();
    m.SetPaperIndex(2);
    EXPECT_EQ(jobgeometry::GetCurrentPaperAttributes(m), 0x800u);
    m.SetPaperIndex(1);
    EXPECT_EQ(jobgeometry::GetCurrentPaperAttributes(m), 0x2008u);
    // A user paper (index past the model's papers) reads the last model paper.
    m.SetPaperIndex(5);
    EXPECT_EQ(jobgeometry::GetCurrentPaperAttributes(m), 0x4u);
}

TEST_F(JobGeometryTest, MarginSetFollowsTheSelectorAndTheSelectedMarginKind) {
    CSettingsModel& m = Start(DatFlags20::kMarginKinds);
    EXPECT_THAT(MarginSet(-1), ElementsAre(36, 72, 36, 108));
    EXPECT_THAT(MarginSet(0), ElementsAre(36, 72, 36, 108));
    // Any selector but -1 takes the kind PrivateWord372 selects.
    m.SetPrivateWord372(1);
    EXPECT_THAT(MarginSet(0), ElementsAre(10, 20, 30, 40));
    EXPECT_THAT(MarginSet(7), ElementsAre(10, 20, 30, 40));
    EXPECT_THAT(MarginSet(-1), ElementsAre(36, 72, 36, 108));
    // The entry found on the borderless source has its own record.
    m.SetSourceIndex(1);
    EXPECT_THAT(MarginSet(-1), ElementsAre(10, 20, 30, 40));
    // A negative margin index gives zeros.
    m.SetSourceIndex(0);
    m.SetOutputPaperSize(kNoMarginsId);
    EXPECT_THAT(MarginSet(-1), ElementsAre(0, 0, 0, 0));
}

TEST_F(JobGeometryTest, MarginsInDotsUseTheHorizontalResolutionForAllFour) {
    CSettingsModel& m = Start();
    std::int32_t dots[4] = {};
    jobgeometry::GetPaperMarginsInDots(m, -1, dots);
    EXPECT_THAT(dots, ElementsAre(72, 144, 72, 216));
}

TEST_F(JobGeometryTest, ConfigMarginsNeedTheFlagAndABorderlessSheetLayout) {
    std::int32_t dots[4] = {-1, -1, -1, -1};
    {
        CSettingsModel& m = Start();
        m.SetPrivateFlags352(devmode::PrivateFlags352::kSourceBorderless);  // code 0x40
        jobgeometry::GetConfigMarginsInDots(m, dots);
        EXPECT_THAT(dots, ElementsAre(0, 0, 0, 0));
    }
    CSettingsModel& m = Start(0, DatFlags24::kConfigMargins);
    jobgeometry::GetConfigMarginsInDots(m, dots);
    EXPECT_THAT(dots, ElementsAre(0, 0, 0, 0));  // code 0
    m.SetPrivateFlags352(devmode::PrivateFlags352::kSourceBorderless);
    jobgeometry::GetConfigMarginsInDots(m, dots);
    EXPECT_THAT(dots, ElementsAre(6, 12, 18, 24));  // record 2 at 720 dpi
}

TEST_F(JobGeometryTest, AdjustedPageSizeAddsBackThePrivateRectangle) {
    CSettingsModel& m = Start();
    m.SetPhysicalPageWidth(1000);
    m.SetPhysicalPageLength(2000);
    const std::int32_t margins[4] = {10, 20, 30, 40};
    const std::int32_t rect[4] = {4, 5, 6, 7};
    m.SetPhysicalPageMargins(margins);
    m.SetPrivateRect728(rect);
    std::int32_t size[2] = {};
    jobgeometry::GetAdjustedPageSize(m, size);
    EXPECT_THAT(size, ElementsAre(1000 - 6 - 24, 2000 - 15 - 33));
}

// The margin set is record 0 (36, 72, 36, 108): across (72 at 720 dpi) 144 dots, down (180 at
// 1440 dpi) 720 dots; the trailing strip of 142 at 1440 dpi is 568 dots.
struct OffsetCase {
    const char* name;
    bool roll;
    std::uint32_t flags352;
    std::uint32_t flags364;
    std::uint32_t flags368;
    int duplexOptions;  // with two-sided printing on when not -1
    int word374;
    int code;
    std::int32_t ox;
    std::int32_t oy;
};

constexpr std::uint32_t kBorderless352 = devmode::PrivateFlags352::kSourceBorderless;
constexpr std::uint32_t kFeed = PF364::kRollFeed;
constexpr std::uint32_t kOff = PF364::kRollOptionOff;
constexpr std::uint32_t k40000 = PF364::kSourceFlag40000;
constexpr std::uint32_t kL1 = PF368::kRollLayoutFlag1;
constexpr std::uint32_t kL2 = PF368::kRollLayoutFlag2;
constexpr std::uint32_t kL8 = PF368::kRollLayoutFlag8;
constexpr int kMode2 = static_cast<int>(devmode::DuplexOptions::kMode2);

const OffsetCase kOffsetCases[] = {
    {"plain", false, 0, 0, 0, -1, 0, 0x0, 0, 0},
    {"borderless", false, kBorderless352, 0, 0, -1, 0, 0x40, 144, 720},
    {"twoSidedMode2Borderless", false, kBorderless352, 0, 0, kMode2, 0, 0x2050, 144, 720},
    {"rollBorderlessNoOption", false, 0, kFeed | kOff | k40000, 0, -1, 0, 0x280, 144, 0},
    {"rollFull", false, 0, kFeed | k40000, 0, -1, 0, 0x380, 144, 720},
    {"rollBanner", false, 0, kFeed | k40000, kL1 | kL2, -1, 0, 0xb80, 144, -568},
    {"rollLayout1", false, 0, kFeed | kOff, kL1, -1, 0, 0x480, 0, 0},
    {"rollLayout1And8Full", false, 0, kFeed | k40000, kL1 | kL8, -1, 0, 0x1380, 0, 0},
    {"rollModelKeepsTopBottom", true, 0, k40000, 0, -1, 1, 0x4040, 144, 0},
    {"rollModelLayout1And8Full", true, 0, kFeed | k40000, kL1 | kL8, -1, 0, 0x1380, 144, 720},
    {"rollModelBanner", true, 0, kFeed | k40000, kL1 | kL2, -1, 0, 0xb80, 144, 720},
    {"rollModelFull", true, 0, kFeed | k40000, 0, -1, 0, 0x380, 144, 720},
};

TEST_F(JobGeometryTest, UnprintableOffsetByLayoutCode) {
    for (const OffsetCase& c : kOffsetCases) {
        SCOPED_TRACE(c.name);
        CSettingsModel& m = Start(0, 0, c.roll);
        m.SetPrivateFlags352(static_cast<int>(c.flags352));
        m.SetPrivateFlags364(static_cast<int>(c.flags364));
        m.SetPrivateFlags368(static_cast<int>(c.flags368));
        m.SetPrivateWord374(c.word374);
        if (c.duplexOptions >= 0) {
            m.SetDuplexRaw(2);
            m.SetDuplexOptions(c.duplexOptions);
        }
        ASSERT_EQ(m.GetLayoutCode(), c.code);
        EXPECT_THAT(Offset(), ElementsAre(c.ox, c.oy));
    }
}

TEST_F(JobGeometryTest, ExtraLengthIsTheTopLessTheBaseBottomOnBorderlessSheets) {
    {
        CSettingsModel& m = Start();
        m.SetPrivateFlags352(static_cast<int>(kBorderless352));
        EXPECT_EQ(jobgeometry::GetExtraLength(m), 0);  // without the flag
    }
    CSettingsModel& m = Start(DatFlags20::kExtraLength);
    EXPECT_EQ(jobgeometry::GetExtraLength(m), 0);  // code 0
    m.SetPrivateFlags352(static_cast<int>(kBorderless352));
    // (72 - 50) at the x resolution 720: (22 * 720 + 180) / 360.
    EXPECT_EQ(jobgeometry::GetExtraLength(m), 44);
}

}  // namespace
