// The page geometry the session reports for the printing information, over page metrics the
// test puts into the DEVMODE: logical 300 by 360 dpi, device 720 by 1440 dpi, so that every
// pair shows which component went where.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "session_items_fixture.h"

namespace {

namespace f8 = cfg::SourceFlags8;
namespace status = sessionstatus;
using testing::ElementsAre;

constexpr std::uint32_t kAll = 0xFFFFFFFFu;

// Source 7 a sheet source, 8 a roll, 9 borderless, 10 one that reports its cut margins (bytes
// 56 to 63: 36 and 72 in 1/360 inch); paper 9 and media type 257 carry the session's flags;
// the user-settings file takes two user papers.
sample::CfgModel PaperModel() {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {sample::Source(7, 1), sample::Source(8, 2, f8::kRollFeed),
                     sample::Source(9, 3, f8::kBorderless),
                     sample::Source(10, 4, 0, cfg::SourceFlags12::kSourceFlag400)};
    const std::int32_t cutMargins[2] = {36, 72};
    std::memcpy(model.sources[3].Bytes56, cutMargins, sizeof cutMargins);
    model.papers = {sample::Paper(9, 2976, 4209, kAll),
                    sample::Paper(MVUICT_PAPER_SIZE_CUSTOM, 2976, 4209, kAll)};
    model.papers[0].Flags20 = sample::Mask32(cfg::PaperFlags20::kSessionPaperFlag);
    model.margins = {sample::Margins(36, 0, 72, 0)};
    model.mediaTypes = {
        sample::MediaType(257, 1, kAll, cfg::MediaTypeFlags8::kSessionMediaTypeFlag),
        sample::MediaType(258, 2, kAll)};
    model.media = {sample::Media(1, 257, kAll, cfg::MediaColorModes::kMode1)};
    model.group4Count = 2;  // room for two user papers
    return model;
}

SessionItemsTest::Edit Page(int sourceId, int sourceIndex, int orientation) {
    return [=](CDevModeAccessor& b) {
        b.SetDefaultSource(sourceId);
        b.SetSourceIndex(sourceIndex);
        b.SetOrientationRaw(orientation);
        b.SetPaperSize(9);
        b.SetPaperIndex(0);
        b.SetOutputPaperSize(9);
        b.SetMediaType(257);
        b.SetMultiPage(1);
        b.SetScalingMode(0);
        b.SetPrivateFlags352(0);
        b.SetPrivateFlags364(0);
        b.SetPrivateFlags368(0);
        const std::int32_t logicalPage[2] = {2800, 4000};
        b.SetLogicalPageSize(logicalPage);
        b.SetPrintableWidth(2700);
        b.SetPrintableLength(3900);
        const std::int32_t logical[2] = {300, 360};
        b.SetLogicalResolution(logical);
        b.SetDeviceResolution(720, 1440);
        const std::int32_t margins[4] = {50, 60, 70, 80};
        b.SetLogicalPageMargins(margins);
        const std::int32_t physical[2] = {5600, 8000};
        b.SetPhysicalPageSize(physical);
    };
}

class SessionPaperDataTest : public SessionItemsTest {
  protected:
    SessionPaperData Data() {
        SessionPaperData data;
        EXPECT_EQ(session_->GetPaperData(&data), status::kOk);
        return data;
    }
};

TEST_F(SessionPaperDataTest, PortraitExchangesThePairsAndTheOriginGoesToDeviceDots) {
    Open(PaperModel(), Page(7, 0, PIC_ORIENTATION_PORTRAIT));
    const SessionPaperData data = Data();
    EXPECT_THAT(data.logicalPageSize, ElementsAre(4000, 2800));
    EXPECT_THAT(data.printableSize, ElementsAre(3900, 2700));
    EXPECT_THAT(data.logicalResolution, ElementsAre(360, 300));
    EXPECT_THAT(data.deviceResolution, ElementsAre(1440, 720));
    // Margins left 50 and top 60, exchanged: 60 * 1440 / 360 and 50 * 720 / 300.
    EXPECT_THAT(data.pageOrigin, ElementsAre(240, 120));
    EXPECT_THAT(data.devicePageSize, ElementsAre(4000, 2800));
    EXPECT_THAT(data.rollCutMargins, ElementsAre(0, 0));
    EXPECT_THAT(data.rollLayoutOffset, ElementsAre(0, 0));
}

TEST_F(SessionPaperDataTest, LandscapeGivesThePairsAsDeliveredAndTheOriginFromTopAndRight) {
    Open(PaperModel(), Page(7, 0, PIC_ORIENTATION_LANDSCAPE));
    const SessionPaperData data = Data();
    EXPECT_THAT(data.logicalPageSize, ElementsAre(2800, 4000));
    EXPECT_THAT(data.printableSize, ElementsAre(2700, 3900));
    EXPECT_THAT(data.logicalResolution, ElementsAre(300, 360));
    EXPECT_THAT(data.deviceResolution, ElementsAre(720, 1440));
    // Margins top 60 and right 70, exchanged: 70 * 720 / 300 and 60 * 1440 / 360.
    EXPECT_THAT(data.pageOrigin, ElementsAre(168, 240));
    EXPECT_THAT(data.devicePageSize, ElementsAre(2800, 4000));
}

TEST_F(SessionPaperDataTest, WithoutADeviceResolutionThereIsNoOriginAndNoDevicePage) {
    Open(PaperModel(), [](CDevModeAccessor& b) {
        Page(7, 0, PIC_ORIENTATION_PORTRAIT)(b);
        b.SetDeviceResolution(0, 1440);
    });
    const SessionPaperData data = Data();
    EXPECT_THAT(data.deviceResolution, ElementsAre(1440, 0));
    EXPECT_THAT(data.pageOrigin, ElementsAre(0, 0));
    EXPECT_THAT(data.devicePageSize, ElementsAre(0, 0));
}

TEST_F(SessionPaperDataTest, OnBorderlessAndRollKindSourcesTheDevicePageIsThePaperInDots) {
    Restart(PaperModel());
    struct Row {
        const char* name;
        int orientation;
        int paperId;
        int unit;
        std::int32_t width;
        std::int32_t length;
        std::int32_t expected[2];
    };
    const Row rows[] = {
        // 2100 * 720 / 254 = 5952.8 and 2970 * 1440 / 254 = 16837.8.
        {"custom, 0.1 mm", PIC_ORIENTATION_PORTRAIT, 256, 1, 2100, 2970, {16838, 5953}},
        {"custom, landscape", PIC_ORIENTATION_LANDSCAPE, 256, 1, 2100, 2970, {5953, 16838}},
        // 827 * 7.2 = 5954.4 and 1169 * 14.4 = 16833.6.
        {"custom, 0.01 inch", PIC_ORIENTATION_PORTRAIT, 256, 2, 827, 1169, {16834, 5954}},
        // 2976 * 2 and 4209 * 4 at 360 per inch.
        {"paper 9", PIC_ORIENTATION_PORTRAIT, 9, 1, 0, 0, {16836, 5952}},
    };
    for (const Row& row : rows) {
        Reopen([&](CDevModeAccessor& b) {
            Page(9, 2, row.orientation)(b);
            b.SetPaperSize(row.paperId);
            b.SetCustomPaperUnit(row.unit);
            const int size[2] = {row.width, row.length};
            if (row.paperId == MVUICT_PAPER_SIZE_CUSTOM) b.SetCustomPaperSize(size);
        });
        EXPECT_THAT(Data().devicePageSize, ElementsAre(row.expected[0], row.expected[1]))
            << row.name;
    }
}

TEST_F(SessionPaperDataTest, OnABorderlessSourceAUserPaperIsCountedInItsOwnUnit) {
    Restart(PaperModel());
    struct Row {
        const char* name;
        int unit;
        std::int32_t width;
        std::int32_t length;
        std::int32_t expected[2];
    };
    const Row rows[] = {
        // As the custom sizes: 2970 * 1440 / 254 and 2100 * 720 / 254; 1169 * 14.4, 827 * 7.2.
        {"Metric", MVUICT_PAPER_UNIT_TENTH_MM, 2100, 2970, {16838, 5953}},
        {"Inch", MVUICT_PAPER_UNIT_HUNDREDTH_INCH, 827, 1169, {16834, 5954}},
    };
    int ids[std::size(rows)] = {};
    {
        std::unique_ptr<CSettingsModel> made(printprops::CreateModelForPrinter(nullptr, Printer()));
        ASSERT_NE(made, nullptr);
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            ASSERT_EQ(
                made->AddUserPaper(rows[i].name, rows[i].width, rows[i].length, rows[i].unit, 0),
                1);
            ASSERT_EQ(made->GetUserPaperId(static_cast<int>(i), &ids[i]), 1);
            ASSERT_GE(ids[i], 768);
            made->SetUserPaperSourceMask(static_cast<int>(i), static_cast<int>(kAll));
        }
        ASSERT_EQ(made->SaveUserSettings(), 1);
    }
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        Reopen([&](CDevModeAccessor& b) {
            Page(9, 2, PIC_ORIENTATION_PORTRAIT)(b);
            b.SetPaperSize(ids[i]);
        });
        EXPECT_THAT(Data().devicePageSize, ElementsAre(rows[i].expected[0], rows[i].expected[1]))
            << rows[i].name;
    }
}

TEST_F(SessionPaperDataTest, CutMarginsCountForAFlaggedPaperAndMediaTypeOnly) {
    Open(PaperModel(), Page(10, 3, PIC_ORIENTATION_PORTRAIT));
    // 72 and 36 in 1/360 inch at 360 and 300 dpi.
    EXPECT_THAT(Data().rollCutMargins, ElementsAre(72, 30));
    Reopen(Page(10, 3, PIC_ORIENTATION_LANDSCAPE));
    EXPECT_THAT(Data().rollCutMargins, ElementsAre(36, 60));

    Reopen([](CDevModeAccessor& b) {
        Page(10, 3, PIC_ORIENTATION_PORTRAIT)(b);
        b.SetMediaType(258);
    });
    EXPECT_THAT(Data().rollCutMargins, ElementsAre(0, 0));
    Reopen([](CDevModeAccessor& b) {
        Page(10, 3, PIC_ORIENTATION_PORTRAIT)(b);
        b.SetMediaType(300);  // not in the configuration
    });
    EXPECT_THAT(Data().rollCutMargins, ElementsAre(0, 0));
}

TEST_F(SessionPaperDataTest, TheRollLayoutOffsetCountsForRollOptions3And5) {
    namespace roll = devmode::PrivateFlags368;
    namespace f364 = devmode::PrivateFlags364;
    Restart(PaperModel());
    struct Row {
        std::uint32_t rollFlags;
        int rollOption;
        std::int32_t expected[2];
    };
    // Options 3 and 5 on a borderless roll: the left margin, 36/360 inch (72 dots at 720, 30
    // at 300 dpi), and the page length less it (7928 dots at 1440, 1982 at 360 dpi). Options 2
    // and 4 have a layout offset of the whole page length (8000 at 1440 dpi is 2000 at 360),
    // and option 1 has none, but only options 3 and 5 report one.
    const Row rows[] = {
        {0, 1, {0, 0}},
        {roll::kRollLayoutFlag1, 2, {0, 0}},
        {roll::kRollLayoutFlag1 | roll::kRollLayoutFlag2, 3, {30, 1982}},
        {roll::kRollLayoutFlag1 | roll::kRollLayoutFlag4, 4, {0, 0}},
        {roll::kRollLayoutFlag1 | roll::kRollLayoutFlag2 | roll::kRollLayoutFlag4, 5, {30, 1982}},
    };
    for (const Row& row : rows) {
        Reopen([&](CDevModeAccessor& b) {
            Page(8, 1, PIC_ORIENTATION_PORTRAIT)(b);
            b.SetPrivateFlags364(f364::kRollFeed | f364::kSourceFlag40000 | f364::kRollOptionOff);
            b.SetPrivateFlags368(row.rollFlags);
        });
        ASSERT_EQ(Current(PIC_ITEM_ROLL_OPTION), row.rollOption);
        EXPECT_THAT(Data().rollLayoutOffset, ElementsAre(row.expected[0], row.expected[1]))
            << row.rollOption;
    }
}

TEST_F(SessionPaperDataTest, AConversionThatDoesNotFitGives6) {
    Restart(PaperModel());
    const SessionItemsTest::Edit edits[] = {
        // The origin goes from logical to device dots over a logical resolution of 0.
        [](CDevModeAccessor& b) {
            Page(7, 0, PIC_ORIENTATION_PORTRAIT)(b);
            const std::int32_t logical[2] = {0, 0};
            b.SetLogicalResolution(logical);
        },
        // 0.1 mm of a custom size at 1440 dpi beyond 32 bits.
        [](CDevModeAccessor& b) {
            Page(9, 2, PIC_ORIENTATION_PORTRAIT)(b);
            b.SetPaperSize(MVUICT_PAPER_SIZE_CUSTOM);
            b.SetCustomPaperUnit(MVUICT_PAPER_UNIT_TENTH_MM);
            const int size[2] = {2100, 2000000000};
            b.SetCustomPaperSize(size);
        },
    };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        Reopen(edits[i]);
        SessionPaperData data;
        std::memset(static_cast<void*>(&data), 0xAB, sizeof data);
        EXPECT_EQ(session_->GetPaperData(&data), status::kOverflow) << i;
        // Nothing of what was worked out before the failure is left.
        const SessionPaperData zero{};
        EXPECT_EQ(std::memcmp(&data, &zero, sizeof data), 0) << i;
    }
}

}  // namespace
