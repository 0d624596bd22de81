// The paper commands through the exports: the paper size and its printable area (with and
// without a header), the paper source, and the margin kinds of roll and borderless sources.
// Lengths are worked out by hand from the conversions: dots at 360 dpi are 1/360 inch, and
// v dots at r dpi are (v x 254 + r / 2) / r tenths of a millimetre.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "command_fixture.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"

namespace {

using namespace cfg;

// Sources, by index: sheet, borderless, roll kind 0x40000, roll feed, and one without papers
// or media.
constexpr std::int16_t kSheet = 7;
constexpr std::int16_t kBorderless = 8;
constexpr std::int16_t kRollKind = 9;
constexpr std::int16_t kRollFeed = 11;
constexpr std::int16_t kBare = 10;
constexpr int kSheetIndex = 0;
constexpr int kBorderlessIndex = 1;
constexpr int kRollKindIndex = 2;
constexpr int kRollFeedIndex = 3;
constexpr int kBareIndex = 4;

// Papers, by index: 0 A4 (2976 x 4209 in 1/360 inch), 1 the custom size, 2 a paper that only
// the borderless source offers.
constexpr std::int16_t kA4 = 9;
constexpr std::int16_t kSmall = 1;

std::uint32_t Both(int source) { return SourceBit(source) | ScaledSourceBit(source); }
std::uint32_t FedSources() {
    return Both(kSheetIndex) | Both(kBorderlessIndex) | Both(kRollKindIndex) | Both(kRollFeedIndex);
}

PaperSourceRecord SourceWithLimits(std::int16_t id, std::uint32_t flags8, SizePair largest,
                                   SizePair smallest) {
    PaperSourceRecord source = sample::Source(id, id, flags8);
    source.MaxCustomSize = largest;
    source.MinCustomSize = smallest;
    return source;
}

sample::CfgModel PaperModel(bool rollConfiguration = false) {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.header.Flags20 = DatFlags20::kMarginKinds;
    model.header.Byte76 = rollConfiguration ? 0 : 4;
    if (rollConfiguration) model.header.Flags28 = DatFlags28::kRollConfiguration;
    model.sources = {
        SourceWithLimits(kSheet, SourceFlags8::kDuplex, {3300, 6000}, {890, 1270}),
        SourceWithLimits(kBorderless, SourceFlags8::kBorderless, {3300, 40000}, {890, 1270}),
        SourceWithLimits(kRollKind, SourceFlags8::kRollKind40000, {3300, 6000}, {40000, 1270}),
        SourceWithLimits(kRollFeed, SourceFlags8::kRollFeed, {3300, 6000}, {890, 1270}),
        SourceWithLimits(kBare, 0, {3300, 6000}, {890, 1270}),
    };
    // Margin sets in 1/360 inch; kind 0 takes set 0, kind 1 the set the paper's word 34 names.
    model.margins = {sample::Margins(36, 72, 36, 108), sample::Margins(36, 72, 108, 144),
                     sample::Margins(70000, 1, 2, 3)};
    CfgPaperRecord a4 = sample::Paper(kA4, 2976, 4209, FedSources());
    a4.Word34 = 1;
    a4.Flags24 = 3;  // default margin kind 2
    CfgPaperRecord custom =
        sample::Paper(256, 2976, 4209, Both(kSheetIndex) | Both(kBorderlessIndex));
    custom.Word34 = 1;
    CfgPaperRecord small = sample::Paper(kSmall, 2880, 3960, Both(kBorderlessIndex));
    small.Word34 = 2;
    model.papers = {a4, custom, small};
    model.mediaTypes = {sample::MediaType(257, 1, FedSources())};
    model.media = {sample::Media(1, 257, FedSources(), MediaColorModes::kMode1)};
    return model;
}

class PaperCommandsTest : public DriverCommandTest {
  protected:
    void UseSource(int index, std::int16_t id) {
        priv().SourceIndex = static_cast<std::int16_t>(index);
        devMode()->dmDefaultSource = id;
    }
    // The physical page and the device resolution the area is computed from.
    void PhysicalPage(std::int32_t width, std::int32_t length, std::int32_t left, std::int32_t top,
                      std::int32_t right, std::int32_t bottom, std::int32_t resolutionX = 360,
                      std::int32_t resolutionY = 720) {
        priv().DeviceResolution[0] = resolutionX;
        priv().DeviceResolution[1] = resolutionY;
        priv().PhysicalPageWidth = width;
        priv().PhysicalPageLength = length;
        const std::int32_t margins[4] = {left, top, right, bottom};
        std::memcpy(priv().PhysicalPageMargins, margins, sizeof margins);
        priv().ScalingMode = 0;
        priv().MultiPage = 1;
        priv().PaperIndex = 0;
        devMode()->dmPaperSize = kA4;
    }
    PaperSizeRecord GetArea(int expected = MVDD_OK) {
        auto area = WithHeader<PaperSizeRecord>();
        EXPECT_EQ(Get(MVDD_ID_PAPER_SIZE, &area), expected);
        return area;
    }
};

struct Six {
    std::int32_t width, length, printableWidth, printableLength, left, top;
};

void ExpectArea(const PaperSizeRecord& area, const Six& six, const char* name) {
    EXPECT_EQ(area.PaperWidth, six.width) << name;
    EXPECT_EQ(area.PaperLength, six.length) << name;
    EXPECT_EQ(area.PrintableWidth, six.printableWidth) << name;
    EXPECT_EQ(area.PrintableLength, six.printableLength) << name;
    EXPECT_EQ(area.LeftMargin, six.left) << name;
    EXPECT_EQ(area.TopMargin, six.top) << name;
}

// ---- The area.

// 2976 dots at 360 dpi are 2100; 8418 at 720 dpi 2970; margins 36 -> 25 and 144 -> 51; the
// printable width 2904 -> 2049 and length 8058 -> 2843.
constexpr Six kSheetArea = {2100, 2970, 2049, 2843, 25, 51};

TEST_F(PaperCommandsTest, TheAreaFollowsThePageOrientation) {
    Start(PaperModel());
    PhysicalPage(2976, 8418, 36, 144, 36, 216);
    devMode()->dmOrientation = 1;
    PaperSizeRecord portrait = GetArea();
    ExpectArea(portrait, kSheetArea, "portrait");
    EXPECT_EQ(portrait.PaperId, kA4);

    devMode()->dmOrientation = 2;
    PaperSizeRecord landscape = GetArea();
    ExpectArea(landscape, {2970, 2100, 2843, 2049, 51, 25}, "landscape");

    PaperSize16Record sixteen{};
    ASSERT_EQ(Get(MVDD_ID_PAPER_SIZE16, &sixteen), MVDD_OK);
    EXPECT_EQ(sixteen.PaperWidth, 2970);
    EXPECT_EQ(sixteen.PaperLength, 2100);
    EXPECT_EQ(sixteen.PrintableWidth, 2843);
    EXPECT_EQ(sixteen.PrintableLength, 2049);
    EXPECT_EQ(sixteen.LeftMargin, 51);
    EXPECT_EQ(sixteen.TopMargin, 25);
    EXPECT_EQ(sixteen.PaperId, kA4);
}

struct RollCase {
    const char* name;
    bool rollConfiguration;
    int source;
    std::uint32_t flags364;
    int word374;
    Six area;
};

// Margin set 0 in dots: left and right 36, top 144, bottom 216. Less both: 2904 -> 2049 and
// 8058 -> 2843 wide and long; printable 2832 -> 1998 and 7698 -> 2716.
const RollCase kRollCases[] = {
    {"sheet", false, kSheetIndex, 0, 0, kSheetArea},
    {"borderless", false, kBorderlessIndex, 0, 0, {2049, 2843, 1998, 2716, 25, 51}},
    {"borderless, roll option off",
     false,
     kBorderlessIndex,
     devmode::PrivateFlags364::kRollOptionOff,
     0,
     {2049, 2970, 1998, 2843, 25, 51}},
    {"roll kind", false, kRollKindIndex, 0, 0, {2049, 2843, 1998, 2716, 25, 51}},
    {"roll model, roll kind", true, kRollKindIndex, 0, 0, {2049, 2843, 1998, 2716, 25, 51}},
    {"roll model, roll kind keeping the length",
     true,
     kRollKindIndex,
     0,
     1,
     {2049, 2970, 2049, 2970, 0, 0}},
    {"roll model, borderless alone", true, kBorderlessIndex, 0, 0, kSheetArea},
};

class PaperAreaTest : public PaperCommandsTest {
  protected:
    void ExpectRollCases(bool rollConfiguration) {
        Start(PaperModel(rollConfiguration));
        for (const RollCase& c : kRollCases) {
            if (c.rollConfiguration != rollConfiguration) continue;
            PhysicalPage(2976, 8418, 36, 144, 36, 216);
            UseSource(c.source, 0);
            priv().PrivateFlags364 = c.flags364;
            priv().PrivateWord374 = static_cast<std::uint16_t>(c.word374);
            priv().PrivateWord372 = 0;
            ExpectArea(GetArea(), c.area, c.name);
        }
    }
};

TEST_F(PaperAreaTest, RollAndBorderlessSourcesLoseThePapersMargins) { ExpectRollCases(false); }

TEST_F(PaperAreaTest, TheRollModelKeepsTheLengthOnRequest) { ExpectRollCases(true); }

TEST_F(PaperCommandsTest, ScaledPagesPerSheetTakeTheDocumentPaper) {
    Start(PaperModel());
    PhysicalPage(100, 100, 10, 10, 10, 10);
    priv().ScalingMode = devmode::ScalingMode::kScaling | devmode::ScalingMode::kZoom;
    priv().MultiPage = 2;
    devMode()->dmOrientation = 1;
    // A4 in 1/360 inch, without margins: 2976 -> 2100 and 4209 -> 2970.
    ExpectArea(GetArea(), {2100, 2970, 2100, 2970, 0, 0}, "pages per sheet");
}

TEST_F(PaperCommandsTest, AResolutionOfZeroAnswersRange) {
    Start(PaperModel());
    for (const auto& resolution : {std::pair{0, 720}, std::pair{360, -1}}) {
        PhysicalPage(2976, 8418, 36, 144, 36, 216, resolution.first, resolution.second);
        GetArea(MVDD_E_RANGE);
        PaperSize16Record sixteen{};
        EXPECT_EQ(Get(MVDD_ID_PAPER_SIZE16, &sixteen), MVDD_E_RANGE);
        EXPECT_EQ(sixteen.PaperWidth, -1);
        EXPECT_EQ(sixteen.PaperId, 0);
    }
}

TEST_F(PaperCommandsTest, SixteenBitAreaOutsideItsFieldsAnswersRange) {
    Start(PaperModel());
    // 50000 dots at 720 dpi are 17639; at 360 dpi 35278, which does not fit.
    PhysicalPage(50000, 100, 0, 0, 0, 0);
    devMode()->dmOrientation = 1;
    PaperSize16Record sixteen{};
    EXPECT_EQ(Get(MVDD_ID_PAPER_SIZE16, &sixteen), MVDD_E_RANGE);
    for (const std::int16_t field :
         {sixteen.PaperWidth, sixteen.PaperLength, sixteen.PrintableWidth, sixteen.PrintableLength,
          sixteen.LeftMargin, sixteen.TopMargin}) {
        EXPECT_EQ(field, -1);
    }
    EXPECT_EQ(sixteen.PaperId, 0);
    // A negative length has a bit outside the field too; the 32-bit record takes both.
    PhysicalPage(2976, 8418, 3000, 0, 0, 0);
    EXPECT_EQ(Get(MVDD_ID_PAPER_SIZE16, &sixteen), MVDD_E_RANGE);
    EXPECT_EQ(GetArea().PrintableWidth, -16);  // -24 dots -> (-6096 + 180) / 360
}

TEST_F(PaperCommandsTest, RecordsWithoutTheirHeaderAreRefused) {
    Start(PaperModel());
    EXPECT_EQ(Get(MVDD_ID_PAPER_SIZE, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Set(MVDD_ID_PAPER_SIZE, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Range(MVDD_ID_PAPER_SIZE, nullptr), MVDD_E_BAD_ARGUMENT);
    auto area = WithHeader<PaperSizeRecord>();
    area.Header.Size = 32;
    EXPECT_EQ(Get(MVDD_ID_PAPER_SIZE, &area), MVDD_E_BAD_ARGUMENT);
    auto set = WithHeader<PaperSizeSetRecord>();
    set.Header.Version = 2;
    set.PaperId = kA4;
    EXPECT_EQ(Set(MVDD_ID_PAPER_SIZE, &set), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Get(MVDD_ID_PAPER_SIZE16, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Set(MVDD_ID_PAPER_SIZE16, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Range(MVDD_ID_PAPER_SIZE16, nullptr), MVDD_E_BAD_ARGUMENT);
}

// ---- Setting the paper.

TEST_F(PaperCommandsTest, SettingAPaperStoresItsSizeInTenthsOfAMillimetre) {
    Start(PaperModel(), true);
    UseSource(kBorderlessIndex, kBorderless);
    auto set = WithHeader<PaperSizeSetRecord>();
    set.PaperId = kSmall;
    ASSERT_EQ(Set(MVDD_ID_PAPER_SIZE, &set), MVDD_OK);
    EXPECT_EQ(devMode()->dmPaperSize, kSmall);
    EXPECT_EQ(priv().PaperIndex, 2);
    // 2880 -> 2032 and 3960 -> 2794 (1/360 inch, rounded).
    EXPECT_EQ(devMode()->dmPaperWidth, 2032);
    EXPECT_EQ(devMode()->dmPaperLength, 2794);

    // The sheet source does not offer that paper: nothing changes.
    UseSource(kSheetIndex, kSheet);
    EXPECT_EQ(Set(MVDD_ID_PAPER_SIZE, &set), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(devMode()->dmPaperSize, kSmall);

    PaperSize16SetRecord sixteen{0, 0, kA4};
    ASSERT_EQ(Set(MVDD_ID_PAPER_SIZE16, &sixteen), MVDD_OK);
    EXPECT_EQ(devMode()->dmPaperSize, kA4);
    EXPECT_EQ(priv().PaperIndex, 0);
    EXPECT_EQ(devMode()->dmPaperWidth, 2100);
    EXPECT_EQ(devMode()->dmPaperLength, 2970);
}

TEST_F(PaperCommandsTest, ACustomSizeWithinTheSourcesLimitsIsStored) {
    Start(PaperModel());
    UseSource(kSheetIndex, kSheet);
    priv().CustomPaperUnit = MVUICT_PAPER_UNIT_HUNDREDTH_INCH;
    auto set = WithHeader<PaperSizeSetRecord>();
    set.PaperId = MVDD_PAPER_CUSTOM;
    set.Width = 2100;
    set.Length = 2970;
    ASSERT_EQ(Set(MVDD_ID_PAPER_SIZE, &set), MVDD_OK);
    EXPECT_EQ(devMode()->dmPaperSize, MVDD_PAPER_CUSTOM);
    EXPECT_EQ(priv().PaperIndex, 1);
    EXPECT_EQ(priv().CustomPaperUnit, MVUICT_PAPER_UNIT_TENTH_MM);
    EXPECT_EQ(priv().CustomPaperWidth, 2100);
    EXPECT_EQ(priv().CustomPaperLength, 2970);
    EXPECT_EQ(devMode()->dmPaperWidth, 2100);
    EXPECT_EQ(devMode()->dmPaperLength, 2970);

    // The sheet source takes 890 .. 3300 by 1270 .. 6000; the limits themselves are inside.
    struct Size {
        int width, length, expected;
    };
    for (const Size& size :
         {Size{890, 6000, MVDD_OK}, Size{3300, 1270, MVDD_OK}, Size{889, 2970, MVDD_E_BAD_ARGUMENT},
          Size{3301, 2970, MVDD_E_BAD_ARGUMENT}, Size{2100, 1269, MVDD_E_BAD_ARGUMENT},
          Size{2100, 6001, MVDD_E_BAD_ARGUMENT}}) {
        set.Width = size.width;
        set.Length = size.length;
        EXPECT_EQ(Set(MVDD_ID_PAPER_SIZE, &set), size.expected) << size.width << "x" << size.length;
    }
    EXPECT_EQ(priv().CustomPaperWidth, 3300);
    EXPECT_EQ(priv().CustomPaperLength, 1270);

    // The 16-bit set refuses a negative size before anything else.
    PaperSize16SetRecord sixteen{2100, -1, MVDD_PAPER_CUSTOM};
    EXPECT_EQ(Set(MVDD_ID_PAPER_SIZE16, &sixteen), MVDD_E_BAD_ARGUMENT);
    sixteen = {-1, 2970, MVDD_PAPER_CUSTOM};
    EXPECT_EQ(Set(MVDD_ID_PAPER_SIZE16, &sixteen), MVDD_E_BAD_ARGUMENT);
    sixteen = {2000, 2500, MVDD_PAPER_CUSTOM};
    EXPECT_EQ(Set(MVDD_ID_PAPER_SIZE16, &sixteen), MVDD_OK);
    EXPECT_EQ(priv().CustomPaperWidth, 2000);
    EXPECT_EQ(priv().CustomPaperLength, 2500);
}

TEST_F(PaperCommandsTest, ACustomSizeWithoutTheSourcesLimitsAnswersNoModel) {
    Start(PaperModel());
    // The current source offers the custom size, but no source record has the source id.
    UseSource(kSheetIndex, 99);
    auto set = WithHeader<PaperSizeSetRecord>();
    set.PaperId = MVDD_PAPER_CUSTOM;
    set.Width = 2100;
    set.Length = 2970;
    EXPECT_EQ(Set(MVDD_ID_PAPER_SIZE, &set), MVDD_E_NO_MODEL);
    EXPECT_NE(devMode()->dmPaperSize, MVDD_PAPER_CUSTOM);
    auto limits = WithHeader<PaperLimitsRecord>();
    EXPECT_EQ(Range(MVDD_ID_PAPER_SIZE, &limits), MVDD_E_NO_MODEL);
}

// ---- The limits.

TEST_F(PaperCommandsTest, TheRangeListsTheSourcesPapersAndLimits) {
    Start(PaperModel());
    UseSource(kSheetIndex, kSheet);
    auto limits = WithHeader<PaperLimitsRecord>();
    ASSERT_EQ(Range(MVDD_ID_PAPER_SIZE, &limits), MVDD_OK);
    EXPECT_EQ(limits.Count, 2);
    EXPECT_EQ(limits.MaxWidth, 3300);
    EXPECT_EQ(limits.MaxLength, 6000);
    EXPECT_EQ(limits.MinWidth, 890);
    EXPECT_EQ(limits.MinLength, 1270);

    std::uint16_t ids[3] = {0xAAAA, 0xAAAA, 0xAAAA};
    limits.PaperIds = ids;
    ASSERT_EQ(Range(MVDD_ID_PAPER_SIZE, &limits), MVDD_OK);
    EXPECT_EQ(ids[0], kA4);
    EXPECT_EQ(ids[1], MVDD_PAPER_CUSTOM);
    EXPECT_EQ(ids[2], 0xAAAA);

    // A source without papers has no list.
    UseSource(kBareIndex, kBare);
    limits.PaperIds = nullptr;
    EXPECT_EQ(Range(MVDD_ID_PAPER_SIZE, &limits), MVDD_E_NO_MODEL);
    PaperLimits16Record sixteen{};
    EXPECT_EQ(Range(MVDD_ID_PAPER_SIZE16, &sixteen), MVDD_E_NO_MODEL);
}

TEST_F(PaperCommandsTest, SixteenBitLimitsAreCutOrRefused) {
    Start(PaperModel());
    // The borderless source's largest length, 40000, is reported as 32767.
    UseSource(kBorderlessIndex, kBorderless);
    // The array lies at an odd address, as a caller's packed buffer may place it.
    std::vector<std::uint8_t> buffer(8, 0xEE);
    PaperLimits16Record sixteen{};
    sixteen.PaperIds = reinterpret_cast<std::uint16_t*>(buffer.data() + 1);
    ASSERT_EQ(Range(MVDD_ID_PAPER_SIZE16, &sixteen), MVDD_OK);
    EXPECT_EQ(sixteen.Count, 3);
    EXPECT_EQ(sixteen.MaxWidth, 3300);
    EXPECT_EQ(sixteen.MaxLength, 32767);
    EXPECT_EQ(sixteen.MinWidth, 890);
    EXPECT_EQ(sixteen.MinLength, 1270);
    const std::vector<std::uint8_t> expected = {0xEE, kA4, 0, 0, 1, kSmall, 0, 0xEE};
    EXPECT_EQ(buffer, expected);

    // The roll source's smallest width, 40000, does not fit.
    UseSource(kRollKindIndex, kRollKind);
    sixteen.PaperIds = nullptr;
    EXPECT_EQ(Range(MVDD_ID_PAPER_SIZE16, &sixteen), MVDD_E_RANGE);
    EXPECT_EQ(sixteen.Count, 1);
    EXPECT_EQ(sixteen.MaxWidth, -1);
    EXPECT_EQ(sixteen.MaxLength, -1);
    EXPECT_EQ(sixteen.MinWidth, -1);
    EXPECT_EQ(sixteen.MinLength, -1);
    // The 32-bit record carries it.
    auto limits = WithHeader<PaperLimitsRecord>();
    ASSERT_EQ(Range(MVDD_ID_PAPER_SIZE, &limits), MVDD_OK);
    EXPECT_EQ(limits.MinWidth, 40000);
}

// ---- The paper source.

TEST_F(PaperCommandsTest, TheSourceListAndTheCurrentSource) {
    Start(PaperModel());
    UseSource(kBorderlessIndex, kBorderless);
    std::int16_t source = 0;
    ASSERT_EQ(Get(MVDD_ID_PAPER_SOURCE, &source), MVDD_OK);
    EXPECT_EQ(source, kBorderless);
    EXPECT_EQ(Get(MVDD_ID_PAPER_SOURCE, nullptr), MVDD_E_BAD_ARGUMENT);

    ValueListRecord list{};
    ASSERT_EQ(Range(MVDD_ID_PAPER_SOURCE, &list), MVDD_OK);
    EXPECT_EQ(list.Count, 5);
    EXPECT_EQ(list.ElementSize, 2);
    std::vector<std::uint16_t> ids(5);
    list.Values = ids.data();
    ASSERT_EQ(Range(MVDD_ID_PAPER_SOURCE, &list), MVDD_OK);
    EXPECT_EQ(ids, (std::vector<std::uint16_t>{7, 8, 9, 11, 10}));
    EXPECT_EQ(Range(MVDD_ID_PAPER_SOURCE, nullptr), MVDD_E_BAD_ARGUMENT);
}

TEST_F(PaperCommandsTest, ASourceOutsideTheListChangesNothing) {
    Start(PaperModel(), true);
    ASSERT_EQ(SetValue(MVDD_ID_PAPER_SOURCE, kSheet), MVDD_OK);
    for (const int source : {0, 12, -1}) {
        EXPECT_EQ(SetValue(MVDD_ID_PAPER_SOURCE, source), MVDD_E_BAD_ARGUMENT) << source;
        EXPECT_EQ(devMode()->dmDefaultSource, kSheet);
        EXPECT_EQ(priv().SourceIndex, kSheetIndex);
    }
}

TEST_F(PaperCommandsTest, ASourceThatNoMediaSuitsStaysSelected) {
    Start(PaperModel(), true);
    ASSERT_EQ(SetValue(MVDD_ID_PAPER_SOURCE, kSheet), MVDD_OK);
    EXPECT_EQ(SetValue(MVDD_ID_PAPER_SOURCE, kBare), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(devMode()->dmDefaultSource, kBare);
    EXPECT_EQ(priv().SourceIndex, kBareIndex);
}

TEST_F(PaperCommandsTest, ChangingTheSourceAppliesItsRules) {
    Start(PaperModel(), true);
    ASSERT_EQ(SetValue(MVDD_ID_PAPER_SOURCE, kSheet), MVDD_OK);
    priv().PrivateWord372 = 0;
    devMode()->dmDuplex = 2;

    // A roll-feed source offers none of the roll layout options; a source without two-sided
    // printing turns it off; the paper's default margin kind (2) comes with the new source.
    priv().PrivateFlags364 = 0x1E0;
    priv().PrivateFlags368 = 0xF;
    ASSERT_EQ(SetValue(MVDD_ID_PAPER_SOURCE, kRollFeed), MVDD_OK);
    EXPECT_EQ(devMode()->dmDefaultSource, kRollFeed);
    EXPECT_EQ(priv().SourceIndex, kRollFeedIndex);
    // 364: the roll-feed bit 0x1 is set, 0x80 follows the source; 368 keeps bits 4 and 8.
    EXPECT_EQ(priv().PrivateFlags364, 0x1u);
    EXPECT_EQ(priv().PrivateFlags368, 0xCu);
    EXPECT_EQ(devMode()->dmDuplex, 1);
    EXPECT_EQ(priv().PrivateWord372, 2);

    // Selecting the same source again keeps a margin kind chosen meanwhile.
    priv().PrivateWord372 = 1;
    ASSERT_EQ(SetValue(MVDD_ID_PAPER_SOURCE, kRollFeed), MVDD_OK);
    EXPECT_EQ(priv().PrivateWord372, 1);
}

// Sources appended to the paper model, with the roll source rules of the settings model off
// (DatFlags28::kRollWithoutRules), so that only the command's own layout step clears the roll
// option bits. The low collate bit makes the model keep those bits on a source without 0x4000.
constexpr std::int16_t kNoOption = 12;     // index 5: kNoLayoutOptionDefault
constexpr std::int16_t kFeed = 13;         // index 6: kRollFeed
constexpr std::int16_t kOptions = 14;      // index 7: kRollOptions
constexpr std::int16_t kOtherSource = 15;  // index 8: none of the three
constexpr std::int16_t kUnscaled = 16;     // index 9: kNoScaling, one-sided
constexpr std::int16_t kNewSource = 17;    // index 10: takes only the media the case lists

sample::CfgModel SourceRulesModel() {
    sample::CfgModel model = PaperModel();
    model.header.Flags28 = DatFlags28::kRollWithoutRules;
    const std::uint32_t keep = SourceFlags8::kCollateOnWhenForced | SourceFlags8::kDuplex;
    model.sources.push_back(
        sample::Source(kNoOption, 1, SourceFlags8::kNoLayoutOptionDefault | keep));
    model.sources.push_back(
        sample::Source(kFeed, 1, SourceFlags8::kRollFeed | SourceFlags8::kDuplex));
    model.sources.push_back(sample::Source(kOptions, 1, SourceFlags8::kRollOptions | keep));
    model.sources.push_back(sample::Source(kOtherSource, 1, keep));
    model.sources.push_back(sample::Source(kUnscaled, 1, SourceFlags8::kNoScaling));
    model.sources.push_back(sample::Source(kNewSource, 1, SourceFlags8::kDuplex));
    std::uint32_t added = 0;
    for (int index = 5; index <= 10; ++index)
        added |= Both(index);
    const std::uint32_t oldSources = FedSources() | Both(kBareIndex);
    model.papers[0].Flags16 = sample::Mask32(FedSources() | added);
    // 257 does not go through the new source; 258 and 259 do, each with one medium there and
    // one (id 12, 13) that stays on the old sources. 258 has a colour and a monochrome item,
    // 259 only a monochrome one.
    model.mediaTypes = {sample::MediaType(257, 1, FedSources() | (added & ~Both(10))),
                        sample::MediaType(258, 2, oldSources | added),
                        sample::MediaType(259, 3, oldSources | added)};
    const std::uint16_t both = MediaColorModes::kMode0 | MediaColorModes::kMode1;
    model.media = {
        sample::Media(1, 257, FedSources() | (added & ~Both(10)), MediaColorModes::kMode1),
        sample::Media(2, 258, oldSources | added, both), sample::Media(12, 258, oldSources, both),
        sample::Media(3, 259, oldSources | added, MediaColorModes::kMode0),
        sample::Media(13, 259, oldSources, both)};
    auto item = [](std::int16_t id, std::int32_t type, std::int16_t media, std::int16_t mode) {
        CfgItemRecord record = sample::Item(id, type, media, mode, 0xFFFFFFFFu);
        record.Word2 = 1;
        return record;
    };
    model.itemGroups[1] = {item(21, 258, 2, 1), item(22, 258, 2, 0), item(23, 259, 3, 0)};
    return model;
}

// Each case first changes the source through the model alone, which must leave both words as
// they were; the command's change to the same source then shows its own step.
TEST_F(PaperCommandsTest, TheNewSourceClearsOnlyItsLayoutOptionBits) {
    Start(SourceRulesModel(), true);
    struct Case {
        std::int16_t source;
        std::uint32_t flags364, flags368;  // before; the model's own source rules keep them
        std::uint32_t after364, after368;
    };
    const Case cases[] = {
        // 0x2000000: PrivateFlags368 bit 1 alone.
        {kNoOption, 0x67, 0xF, 0x67, 0xE},
        // 0x4000 and 0x80000: PrivateFlags368 bits 1 and 2, PrivateFlags364 0x20, 0x40 and
        // 0x100 (which the model clears itself on any source without 0x4000).
        {kFeed, 0x167, 0xF, 0x07, 0xC},
        {kOptions, 0xE7, 0xF, 0x87, 0xC},
        {kOtherSource, 0x67, 0xF, 0x67, 0xF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        priv().PrivateFlags364 = c.flags364;
        priv().PrivateFlags368 = c.flags368;
        view().SetPaperSource(c.source, 1);
        ASSERT_EQ(priv().PrivateFlags364, c.flags364);
        ASSERT_EQ(priv().PrivateFlags368, c.flags368);
        ASSERT_EQ(SetValue(MVDD_ID_PAPER_SOURCE, c.source), MVDD_OK);
        EXPECT_EQ(priv().PrivateFlags364, c.after364);
        EXPECT_EQ(priv().PrivateFlags368, c.after368);
    }
}

TEST_F(PaperCommandsTest, ASourceWithoutScalingEndsUnscaledAndOneSided) {
    Start(SourceRulesModel(), true);
    ASSERT_EQ(SetValue(MVDD_ID_PAPER_SOURCE, kSheet), MVDD_OK);
    priv().ScalingMode = devmode::ScalingMode::kScaling | devmode::ScalingMode::kZoom;
    priv().ScalePercent = 50;
    devMode()->dmDuplex = 2;
    ASSERT_EQ(SetValue(MVDD_ID_PAPER_SOURCE, kUnscaled), MVDD_OK);
    EXPECT_EQ(priv().ScalingMode, 0u);
    EXPECT_EQ(priv().ScalePercent, 100);
    EXPECT_EQ(devMode()->dmDuplex, 1);
}

TEST_F(PaperCommandsTest, ANewSourceThatRefusesTheMediaSelectsAnItemItTakes) {
    Start(SourceRulesModel(), true);
    struct Case {
        std::uint32_t mediaType;  // PrivateDword232, with its medium that stays behind
        std::int16_t media;
        std::int16_t colorMode;
        std::uint32_t chosenType;
        std::int16_t chosenMode;
        std::int16_t item;
    };
    const Case cases[] = {
        // The current media type is kept when the new source lists it.
        {259, 13, 0, 259, 0, 23},
        {258, 12, 0, 258, 0, 22},
        {258, 12, 1, 258, 1, 21},
        // A medium the new source takes stays; no item is applied.
        {258, 2, 1, 258, 1, 0},
        // Otherwise the first the source lists (258).
        {257, 1, 1, 258, 1, 21},
        {257, 1, 0, 258, 0, 22},
        // Colour finds no item of 259: the monochrome code is tried next.
        {259, 13, 1, 259, 0, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mediaType << " " << c.colorMode);
        ASSERT_EQ(SetValue(MVDD_ID_PAPER_SOURCE, kSheet), MVDD_OK);
        devMode()->dmMediaType = c.mediaType;
        priv().PrivateDword232 = c.mediaType;
        priv().PrivateWord230 = c.media;
        priv().ColorMode = c.colorMode;
        priv().PrivateWord224 = 0;
        ASSERT_EQ(SetValue(MVDD_ID_PAPER_SOURCE, kNewSource), MVDD_OK);
        EXPECT_EQ(priv().PrivateDword232, c.chosenType);
        EXPECT_EQ(devMode()->dmMediaType, c.chosenType);
        EXPECT_EQ(priv().ColorMode, c.chosenMode);
        EXPECT_EQ(priv().PrivateWord224, c.item);
    }
}

// ---- Margin kinds and margins.

TEST_F(PaperCommandsTest, MarginKindsExistOnBorderlessSources) {
    Start(PaperModel());
    std::int16_t value = 0;
    UseSource(kSheetIndex, kSheet);
    EXPECT_EQ(Range(MVDD_ID_PAPER_MARGIN_KIND, &value), MVDD_OK);
    EXPECT_EQ(value, -1);
    value = 0;
    EXPECT_EQ(Get(MVDD_ID_PAPER_MARGIN_KIND, &value), MVDD_OK);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(SetValue(MVDD_ID_PAPER_MARGIN_KIND, 1), MVDD_E_BAD_ARGUMENT);

    // The configuration offers four kinds; the current one is PrivateWord372 + 1.
    UseSource(kBorderlessIndex, kBorderless);
    priv().PrivateWord372 = 1;
    EXPECT_EQ(Range(MVDD_ID_PAPER_MARGIN_KIND, &value), MVDD_OK);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(Get(MVDD_ID_PAPER_MARGIN_KIND, &value), MVDD_OK);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(SetValue(MVDD_ID_PAPER_MARGIN_KIND, 4), MVDD_OK);
    EXPECT_EQ(priv().PrivateWord372, 3);
    for (const int kind : {0, 5, -1}) {
        EXPECT_EQ(SetValue(MVDD_ID_PAPER_MARGIN_KIND, kind), MVDD_E_BAD_ARGUMENT) << kind;
    }
    EXPECT_EQ(priv().PrivateWord372, 3);
    EXPECT_EQ(Get(MVDD_ID_PAPER_MARGIN_KIND, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Range(MVDD_ID_PAPER_MARGIN_KIND, nullptr), MVDD_E_BAD_ARGUMENT);
}

TEST_F(PaperCommandsTest, TheRollModelCountsThreeKindsUnlessTheLengthIsKept) {
    Start(PaperModel(true));
    std::int16_t value = 0;
    UseSource(kRollKindIndex, kRollKind);
    priv().PrivateWord374 = 0;
    EXPECT_EQ(Range(MVDD_ID_PAPER_MARGIN_KIND, &value), MVDD_OK);
    EXPECT_EQ(value, 3);  // the configuration says 0
    priv().PrivateWord374 = 1;
    EXPECT_EQ(Range(MVDD_ID_PAPER_MARGIN_KIND, &value), MVDD_OK);
    EXPECT_EQ(value, -1);
    UseSource(kRollFeedIndex, kRollFeed);
    priv().PrivateWord374 = 0;
    EXPECT_EQ(Get(MVDD_ID_PAPER_MARGIN_KIND, &value), MVDD_OK);
    EXPECT_EQ(value, -1);
}

TEST_F(PaperCommandsTest, TheMarginsOfAKind) {
    Start(PaperModel());
    auto margins = WithHeader<::PaperMarginRecord>();
    UseSource(kBorderlessIndex, kBorderless);
    priv().PaperIndex = 0;
    // Kind 2 reads the set the paper's word 34 names.
    margins.MarginKind = 2;
    ASSERT_EQ(Get(MVDD_ID_PAPER_MARGIN, &margins), MVDD_OK);
    EXPECT_EQ(margins.Left, 36);
    EXPECT_EQ(margins.Top, 72);
    EXPECT_EQ(margins.Right, 108);
    EXPECT_EQ(margins.Bottom, 144);
    EXPECT_EQ(margins.UnitX, 360);
    EXPECT_EQ(margins.UnitY, 360);
    margins.MarginKind = 1;
    ASSERT_EQ(Get(MVDD_ID_PAPER_MARGIN, &margins), MVDD_OK);
    EXPECT_EQ(margins.Right, 36);

    // A paper index past the model's papers reads the last paper, whose set holds a value
    // taken as 16 bits (70000 -> 4464).
    priv().PaperIndex = 40;
    margins.MarginKind = 2;
    ASSERT_EQ(Get(MVDD_ID_PAPER_MARGIN, &margins), MVDD_OK);
    EXPECT_EQ(margins.Left, 4464);
    EXPECT_EQ(margins.Bottom, 3);

    for (const int kind : {0, 5, -1}) {
        margins.MarginKind = kind;
        EXPECT_EQ(Get(MVDD_ID_PAPER_MARGIN, &margins), MVDD_E_BAD_ARGUMENT) << kind;
    }
    margins.Header.Size = 40;
    EXPECT_EQ(Get(MVDD_ID_PAPER_MARGIN, &margins), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Set(MVDD_ID_PAPER_MARGIN, &margins), MVDD_E_NOT_SUPPORTED);
    EXPECT_EQ(Range(MVDD_ID_PAPER_MARGIN, &margins), MVDD_E_NOT_SUPPORTED);
}

TEST_F(PaperCommandsTest, ASourceWithoutKindsHasZeroMarginsForAnyKind) {
    Start(PaperModel());
    UseSource(kSheetIndex, kSheet);
    auto margins = WithHeader<::PaperMarginRecord>();
    margins.Left = margins.Top = margins.Right = margins.Bottom = 77;
    margins.MarginKind = 1000;  // a count of -1 takes every kind from 1 up
    ASSERT_EQ(Get(MVDD_ID_PAPER_MARGIN, &margins), MVDD_OK);
    EXPECT_EQ(margins.Left, 0);
    EXPECT_EQ(margins.Top, 0);
    EXPECT_EQ(margins.Right, 0);
    EXPECT_EQ(margins.Bottom, 0);
    EXPECT_EQ(margins.UnitX, 360);
    EXPECT_EQ(margins.UnitY, 360);
    margins.MarginKind = 0;
    EXPECT_EQ(Get(MVDD_ID_PAPER_MARGIN, &margins), MVDD_E_BAD_ARGUMENT);
}

TEST_F(PaperCommandsTest, WithoutChoosableKindsTheFirstKindIsAlwaysRead) {
    sample::CfgModel model = PaperModel();
    model.header.Flags20 = 0;
    Start(model);
    UseSource(kBorderlessIndex, kBorderless);
    priv().PaperIndex = 0;
    priv().PrivateWord372 = 1;
    std::int16_t value = 0;
    ASSERT_EQ(Get(MVDD_ID_PAPER_MARGIN_KIND, &value), MVDD_OK);
    EXPECT_EQ(value, 1);
    ASSERT_EQ(Range(MVDD_ID_PAPER_MARGIN_KIND, &value), MVDD_OK);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(SetValue(MVDD_ID_PAPER_MARGIN_KIND, 1), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().PrivateWord372, 1);

    // Kind 0 takes margin set 0 (36, 72, 36, 108), whatever kind the record names.
    auto margins = WithHeader<::PaperMarginRecord>();
    for (const int kind : {1, 2, 1000}) {
        margins.MarginKind = kind;
        ASSERT_EQ(Get(MVDD_ID_PAPER_MARGIN, &margins), MVDD_OK) << kind;
        EXPECT_EQ(margins.Left, 36) << kind;
        EXPECT_EQ(margins.Top, 72) << kind;
        EXPECT_EQ(margins.Right, 36) << kind;
        EXPECT_EQ(margins.Bottom, 108) << kind;
    }
    margins.MarginKind = 0;
    EXPECT_EQ(Get(MVDD_ID_PAPER_MARGIN, &margins), MVDD_E_BAD_ARGUMENT);
}

}  // namespace
