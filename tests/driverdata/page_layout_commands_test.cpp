// The page layout commands through the exports: the poster sizes a paper allows, the poster
// options and tiles, and the printed area in device dots. Paper lengths in 0.1 mm become
// (v x 360 + 127) / 254 in 1/360 inch; 1/360 inch become (v x r + 180) / 360 dots.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>

#include "command_fixture.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"

namespace {

using namespace cfg;

constexpr std::int16_t kSheet = 7;
constexpr std::int16_t kBorderless = 8;
constexpr std::int16_t kRollKind = 9;
constexpr int kSheetIndex = 0;
constexpr int kBorderlessIndex = 1;
constexpr int kRollKindIndex = 2;
// A roll of kind 0x40000 that also has the borderless margin kinds.
constexpr std::int16_t kBorderlessRoll = 10;
constexpr int kBorderlessRollIndex = 3;
constexpr std::int16_t kA4 = 9;  // 2976 x 4209 in 1/360 inch

std::uint32_t Both(int source) { return SourceBit(source) | ScaledSourceBit(source); }
std::uint32_t AllSources() { return Both(0) | Both(1) | Both(2); }

sample::CfgModel LayoutModel() {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.header.Flags20 = DatFlags20::kMarginKinds;
    model.sources = {sample::Source(kSheet, 1, SourceFlags8::kDuplex),
                     sample::Source(kBorderless, 2, SourceFlags8::kBorderless),
                     sample::Source(kRollKind, 3, SourceFlags8::kRollKind40000),
                     sample::Source(kBorderlessRoll, 4,
                                    SourceFlags8::kRollKind40000 | SourceFlags8::kBorderless)};
    // Kind 0 takes set 0, kind 1 the set a paper's word 34 names (1/360 inch).
    model.margins = {sample::Margins(36, 72, 36, 108), sample::Margins(36, 72, 108, 144)};
    CfgPaperRecord a4 = sample::Paper(kA4, 2976, 4209, AllSources());
    a4.Word34 = 1;
    CfgPaperRecord custom = sample::Paper(256, 2976, 4209, AllSources());
    custom.Word34 = 1;
    model.papers = {a4, custom};
    model.mediaTypes = {sample::MediaType(257, 1, AllSources())};
    model.media = {sample::Media(1, 257, AllSources(), MediaColorModes::kMode1)};
    return model;
}

class PageLayoutTest : public DriverCommandTest {
  protected:
    void SetUp() override {
        DriverCommandTest::SetUp();
        Start(LayoutModel());
        UseSource(kSheetIndex, kSheet);
        devMode()->dmDuplex = 1;
        devMode()->dmPaperWidth = 2100;
        devMode()->dmPaperLength = 2970;
        priv().MultiPage = 1;
        priv().ScalingMode = 0;
    }
    void UseSource(int index, std::int16_t id) {
        priv().SourceIndex = static_cast<std::int16_t>(index);
        devMode()->dmDefaultSource = id;
    }
    int Offered() {
        auto layout = WithHeader<MultiPageRecord>();
        EXPECT_EQ(Range(MVDD_ID_MULTI_PAGE, &layout), MVDD_OK);
        return layout.Layout;
    }
    int SetLayout(int bits) {
        auto layout = WithHeader<MultiPageRecord>();
        layout.Layout = bits;
        return Set(MVDD_ID_MULTI_PAGE, &layout);
    }
    enum class Ask { kGet, kRange };
    PosterRecord Poster(Ask ask) {
        auto poster = WithHeader<PosterRecord>();
        poster.Options = 0x55555;
        poster.Tiles = 0x55555;
        const int result =
            ask == Ask::kGet ? Get(MVDD_ID_POSTER, &poster) : Range(MVDD_ID_POSTER, &poster);
        EXPECT_EQ(result, MVDD_OK);
        return poster;
    }
    int SetPoster(int options, int tiles) {
        auto poster = WithHeader<PosterRecord>();
        poster.Options = options;
        poster.Tiles = tiles;
        return Set(MVDD_ID_POSTER, &poster);
    }
};

// ---- Pages per sheet and poster sizes.

TEST_F(PageLayoutTest, ThePaperDecidesThePosterSizes) {
    struct Case {
        std::int16_t width, length;
        int offered;
    };
    const Case cases[] = {
        {2100, 2970, 0xF},                       // 2976 x 4209
        {2100, 7700, 0x7},                       // length 10913
        {2100, 11550, 0x3},                      // length 16370
        {2100, 11560, 0x1},                      // length 16384
        {11560, 2100, 0x1}, {2100, 23120, 0x1},  // 32769: past the 16-bit range, yet no poster fits
    };
    for (const Case& c : cases) {
        devMode()->dmPaperWidth = c.width;
        devMode()->dmPaperLength = c.length;
        EXPECT_EQ(Offered(), c.offered) << c.width << " x " << c.length;
    }
}

TEST_F(PageLayoutTest, TwoSidedPrintingOffersNoPoster) {
    devMode()->dmDuplex = 2;
    EXPECT_EQ(Offered(), MVDD_MULTI_PAGE_ONE);
    EXPECT_EQ(SetLayout(MVDD_MULTI_PAGE_POSTER2), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().MultiPage, 1);
}

TEST_F(PageLayoutTest, ExactlyOneOfferedSizeCanBeSet) {
    for (const int bits :
         {0x3, 0x0, MVDD_MULTI_PAGE_TWO, MVDD_MULTI_PAGE_FOUR, MVDD_MULTI_PAGE_POSTER4 | 0x100}) {
        EXPECT_EQ(SetLayout(bits), MVDD_E_BAD_ARGUMENT) << bits;
        EXPECT_EQ(priv().MultiPage, 1);
    }
    ASSERT_EQ(SetLayout(MVDD_MULTI_PAGE_POSTER4), MVDD_OK);
    EXPECT_EQ(priv().MultiPage, -3);
    ASSERT_EQ(SetLayout(MVDD_MULTI_PAGE_POSTER2), MVDD_OK);
    EXPECT_EQ(priv().MultiPage, -1);
    ASSERT_EQ(SetLayout(MVDD_MULTI_PAGE_ONE), MVDD_OK);
    EXPECT_EQ(priv().MultiPage, 1);
    // A paper too long for 3 x 3 refuses it.
    devMode()->dmPaperLength = 11550;
    EXPECT_EQ(SetLayout(MVDD_MULTI_PAGE_POSTER3), MVDD_E_BAD_ARGUMENT);
}

TEST_F(PageLayoutTest, TheCurrentLayoutAsItsBit) {
    const std::pair<int, int> cases[] = {{1, 0x1},     {-1, 0x2},    {-2, 0x4}, {-3, 0x8},
                                         {2, 0x10000}, {3, 0x20000}, {7, 0x1},  {-4, 0x1}};
    for (const auto& [multiPage, bits] : cases) {
        priv().MultiPage = static_cast<std::int16_t>(multiPage);
        auto layout = WithHeader<MultiPageRecord>();
        ASSERT_EQ(Get(MVDD_ID_MULTI_PAGE, &layout), MVDD_OK);
        EXPECT_EQ(layout.Layout, bits) << multiPage;
    }
}

TEST_F(PageLayoutTest, LayoutRecordsNeedTheirHeader) {
    auto layout = WithHeader<MultiPageRecord>();
    layout.Header.Size = 16;
    EXPECT_EQ(Get(MVDD_ID_MULTI_PAGE, &layout), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Range(MVDD_ID_MULTI_PAGE, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Set(MVDD_ID_MULTI_PAGE, nullptr), MVDD_E_BAD_ARGUMENT);
    auto poster = WithHeader<PosterRecord>();
    poster.Header.Version = 0;
    EXPECT_EQ(Get(MVDD_ID_POSTER, &poster), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Range(MVDD_ID_POSTER, &poster), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Set(MVDD_ID_POSTER, nullptr), MVDD_E_BAD_ARGUMENT);
    auto geometry = WithHeader<PageGeometryRecord>();
    geometry.Header.Size = 44;
    EXPECT_EQ(Get(MVDD_ID_PAGE_GEOMETRY, &geometry), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Set(MVDD_ID_PAGE_GEOMETRY, &geometry), MVDD_E_NOT_SUPPORTED);
    EXPECT_EQ(Range(MVDD_ID_PAGE_GEOMETRY, &geometry), MVDD_E_NOT_SUPPORTED);
}

// ---- Poster options and tiles.

TEST_F(PageLayoutTest, APosterReportsItsOptionsAndTheTilesThatPrint) {
    priv().MultiPage = -2;
    priv().PosterSkipMask = 0x0001;
    priv().PosterFlags = devmode::PosterFlags::kOptionsOn | devmode::PosterFlags::kOverlap;
    PosterRecord poster = Poster(Ask::kGet);
    EXPECT_EQ(poster.Options, MVDD_POSTER_OPTION_1);
    EXPECT_EQ(poster.Tiles, 0x01FE);
    poster = Poster(Ask::kRange);
    EXPECT_EQ(poster.Options, 3);
    EXPECT_EQ(poster.Tiles, 0x01FF);

    priv().MultiPage = -3;
    priv().PosterFlags = devmode::PosterFlags::kMarks;
    priv().PosterSkipMask = 0xF0F0;
    poster = Poster(Ask::kGet);
    EXPECT_EQ(poster.Options, MVDD_POSTER_OPTION_2);
    EXPECT_EQ(poster.Tiles, 0x0F0F);

    // Without a poster there is nothing.
    priv().MultiPage = 2;
    poster = Poster(Ask::kGet);
    EXPECT_EQ(poster.Options, 0);
    EXPECT_EQ(poster.Tiles, 0);
    poster = Poster(Ask::kRange);
    EXPECT_EQ(poster.Options, 0);
    EXPECT_EQ(poster.Tiles, 0);
}

TEST_F(PageLayoutTest, AnExtendedRollSourceOffersTilesWithoutOptions) {
    priv().MultiPage = -1;
    UseSource(kBorderlessIndex, kBorderless);
    PosterRecord poster = Poster(Ask::kRange);
    EXPECT_EQ(poster.Options, 0);
    EXPECT_EQ(poster.Tiles, 0x000F);
    EXPECT_EQ(SetPoster(MVDD_POSTER_OPTION_1, 0xF), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(SetPoster(0, 0x6), MVDD_OK);
    EXPECT_EQ(priv().PosterFlags, devmode::PosterFlags::kMarkMargins);
    EXPECT_EQ(priv().PosterSkipMask, 0x9u);
}

TEST_F(PageLayoutTest, SettingPosterOptionsAndTiles) {
    priv().MultiPage = -1;
    ASSERT_EQ(SetPoster(MVDD_POSTER_OPTION_2, 0x000F), MVDD_OK);
    EXPECT_EQ(priv().PosterFlags, 14u);
    EXPECT_EQ(priv().PosterSkipMask, 0u);
    ASSERT_EQ(SetPoster(MVDD_POSTER_OPTION_1, 0x0003), MVDD_OK);
    EXPECT_EQ(priv().PosterFlags, 13u);
    EXPECT_EQ(priv().PosterSkipMask, 0xCu);

    // Both options, tiles outside the poster, or no tile at all are refused.
    for (const auto& [options, tiles] : {std::pair{3, 0x1}, std::pair{4, 0x1}, std::pair{0, 0x10},
                                         std::pair{0, 0x1F}, std::pair{0, 0}}) {
        EXPECT_EQ(SetPoster(options, tiles), MVDD_E_BAD_ARGUMENT) << options << " " << tiles;
    }
    EXPECT_EQ(priv().PosterFlags, 13u);
    EXPECT_EQ(priv().PosterSkipMask, 0xCu);

    // Without a poster no tile is offered.
    priv().MultiPage = 1;
    EXPECT_EQ(SetPoster(0, 0x1), MVDD_E_BAD_ARGUMENT);
}

// ---- Page geometry.

class PageGeometryTest : public PageLayoutTest {
  protected:
    void SetUp() override {
        PageLayoutTest::SetUp();
        devMode()->dmOrientation = 1;
        priv().PaperIndex = 0;
        priv().DeviceResolution[0] = 360;
        priv().DeviceResolution[1] = 720;
        priv().LogicalResolution[0] = 180;
        priv().LogicalResolution[1] = 360;
        priv().LogicalPageWidth = 3400;
        priv().LogicalPageLength = 9000;
        const std::int32_t margins[4] = {10, 20, 30, 40};
        std::memcpy(priv().LogicalPageMargins, margins, sizeof margins);
        priv().PrivateWord372 = 1;  // margin set 1 on the borderless source
        priv().PrivateFlags324 = 0;
        priv().PrivateFlags364 = 0;
        priv().PrivateFlags368 = 0;
    }
    PageGeometryRecord Geometry(int expected = MVDD_OK) {
        auto geometry = WithHeader<PageGeometryRecord>();
        EXPECT_EQ(Get(MVDD_ID_PAGE_GEOMETRY, &geometry), expected);
        return geometry;
    }
    static void ExpectArea(const PageGeometryRecord& g, std::int32_t x, std::int32_t y,
                           std::int32_t cx, std::int32_t cy, const char* name) {
        EXPECT_EQ(g.OffsetX, x) << name;
        EXPECT_EQ(g.OffsetY, y) << name;
        EXPECT_EQ(g.Width, cx) << name;
        EXPECT_EQ(g.Length, cy) << name;
    }
};

TEST_F(PageGeometryTest, OnlyOnePageWithoutScalingHasAGeometry) {
    for (const bool scaling : {false, true}) {
        priv().MultiPage = scaling ? 1 : 2;
        priv().ScalingMode = scaling ? devmode::ScalingMode::kScaling : 0;
        const PageGeometryRecord g = Geometry(MVDD_E_RANGE);
        for (const std::int32_t value :
             {g.OffsetX, g.OffsetY, g.Width, g.Length, g.LogicalResolutionX, g.LogicalResolutionY,
              g.DeviceResolutionX, g.DeviceResolutionY}) {
            EXPECT_EQ(value, -1) << scaling;
        }
    }
}

TEST_F(PageGeometryTest, ASheetSourcePrintsTheLogicalPageInsideItsMargins) {
    PageGeometryRecord g = Geometry();
    ExpectArea(g, 0, 0, 3360, 8940, "portrait");
    EXPECT_EQ(g.LogicalResolutionX, 180);
    EXPECT_EQ(g.LogicalResolutionY, 360);
    EXPECT_EQ(g.DeviceResolutionX, 360);
    EXPECT_EQ(g.DeviceResolutionY, 720);
    devMode()->dmOrientation = 2;
    ExpectArea(Geometry(), 0, 0, 8940, 3360, "landscape");
}

TEST_F(PageGeometryTest, ARollSourceCentresThePaperWithItsMargins) {
    // Borderless, margin set 1 (36, 72, 108, 144): the paper with its margins is 3120 x 4425,
    // in dots 3120 x 8850; the paper 2976 x 8418; the margins 36, 144, 108, 288. Centred on
    // 3400 x 9000: x = 140, y = 75.
    struct Case {
        const char* name;
        int orientation;
        bool swapMargins;
        std::int32_t x, y, cx, cy;
    };
    const Case cases[] = {
        {"portrait", 1, false, 176, 219, 2976, 8418},
        {"portrait, margins swapped", 1, true, 248, 219, 2976, 8418},
        {"landscape", 2, false, 219, 248, 8418, 2976},
        {"landscape, margins swapped", 2, true, 363, 248, 8418, 2976},
    };
    UseSource(kBorderlessIndex, kBorderless);
    for (const Case& c : cases) {
        devMode()->dmOrientation = static_cast<std::int16_t>(c.orientation);
        priv().PrivateFlags324 = c.swapMargins ? devmode::PrivateFlags324::kSwapMargins : 0;
        ExpectArea(Geometry(), c.x, c.y, c.cx, c.cy, c.name);
    }
}

TEST_F(PageGeometryTest, ATurnedRollPageKeepsItsLength) {
    // Roll kind 0x40000, margin kind 0 (36, 72, 36, 108): with the roll option off the length
    // takes no margins, 3048 x 4209 -> 3048 x 8418 dots; x = 176, y = 291.
    UseSource(kRollKindIndex, kRollKind);
    priv().PrivateFlags364 = devmode::PrivateFlags364::kRollOptionOff;
    ExpectArea(Geometry(), 212, 435, 2976, 8418, "roll option off");
    // Turned on the roll: no top margin, and the side margins come off the length.
    priv().PrivateFlags368 = devmode::PrivateFlags368::kRollLayoutFlag2;
    ExpectArea(Geometry(), 212, 291, 2976, 8346, "turned");
    // Without the roll option off, the length has its margins: 4389 -> 8778 dots, y = 111.
    priv().PrivateFlags364 = 0;
    ExpectArea(Geometry(), 212, 255, 2976, 8418, "roll option on");
}

TEST_F(PageGeometryTest, ATurnedRollPageInLandscape) {
    // Margin set 1 (36, 72, 108, 144) through the margin kind of the borderless roll. With the
    // roll option off: 3120 x 4209 with the margins, in dots 3120 x 8418; the paper 2976 x 8418;
    // the margins 36, 144, 108, 288. Centred on 3400 x 9000: x = 140, y = 291.
    // Turned on the roll: cy = 8418 - 144, and the top takes the left margin; y does not
    // shift, x shifts by the right margin (108), then x and y, cx and cy are exchanged.
    // Without the turn: y + 144 (or + 288, the margins swapped), x + 108 as well.
    namespace roll = devmode::PrivateFlags364;
    namespace turn = devmode::PrivateFlags368;
    struct Case {
        const char* name;
        int source;
        std::uint32_t flags364, flags368;
        bool swapMargins;
        std::int32_t x, y, cx, cy;
    };
    const Case cases[] = {
        {"turned", kBorderlessRollIndex, roll::kRollOptionOff, turn::kRollLayoutFlag2, false, 291,
         248, 8274, 2976},
        {"turned, margins swapped", kBorderlessRollIndex, roll::kRollOptionOff,
         turn::kRollLayoutFlag2, true, 291, 248, 8274, 2976},
        {"roll option off, not turned", kBorderlessRollIndex, roll::kRollOptionOff, 0, false, 435,
         248, 8418, 2976},
        {"not turned, margins swapped", kBorderlessRollIndex, roll::kRollOptionOff, 0, true, 579,
         248, 8418, 2976},
        // Without the roll option off the length has its margins: 8850 dots, y = 75.
        {"roll option on", kBorderlessRollIndex, 0, turn::kRollLayoutFlag2, false, 219, 248, 8418,
         2976},
        // Without the roll kind neither the length nor the turn applies.
        {"borderless alone", kBorderlessIndex, roll::kRollOptionOff, turn::kRollLayoutFlag2, false,
         219, 248, 8418, 2976},
    };
    devMode()->dmOrientation = 2;
    for (const Case& c : cases) {
        priv().SourceIndex = static_cast<std::int16_t>(c.source);
        priv().PrivateFlags364 = c.flags364;
        priv().PrivateFlags368 = c.flags368;
        priv().PrivateFlags324 = c.swapMargins ? devmode::PrivateFlags324::kSwapMargins : 0;
        ExpectArea(Geometry(), c.x, c.y, c.cx, c.cy, c.name);
    }
}

TEST_F(PageGeometryTest, TheCustomSizeInItsUnit) {
    UseSource(kBorderlessIndex, kBorderless);
    priv().PaperIndex = 1;
    // 2100 x 2970 tenths of a millimetre are 2976 x 4209: as A4.
    priv().CustomPaperUnit = MVUICT_PAPER_UNIT_TENTH_MM;
    priv().CustomPaperWidth = 2100;
    priv().CustomPaperLength = 2970;
    ExpectArea(Geometry(), 176, 219, 2976, 8418, "0.1 mm");
    // 800 x 1100 hundredths of an inch are 2880 x 3960; with the margins 3024 x 4176, in dots
    // 3024 x 8352: x = 188 + 36, y = 324 + 144.
    priv().CustomPaperUnit = MVUICT_PAPER_UNIT_HUNDREDTH_INCH;
    priv().CustomPaperWidth = 800;
    priv().CustomPaperLength = 1100;
    ExpectArea(Geometry(), 224, 468, 2880, 7920, "0.01 inch");
    // A paper index past the model's papers is taken as the last one, the custom size.
    priv().PaperIndex = 9;
    ExpectArea(Geometry(), 224, 468, 2880, 7920, "past the papers");
}

}  // namespace
