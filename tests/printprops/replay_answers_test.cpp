// The replay answers worked out from the model's configuration, the printer's values and the
// driver's files: colour handling and the switch to monochrome, the inks, the watermark
// exchange and the companion files' names.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/registry/printer_value_records.h"
#include "job_file_fixture.h"
#include "model/devmode/devmode_flags.h"
#include "model/userdata/wat_format.h"
#include "platform/simulated/simulation.h"
#include "sample/builder/wat_builder.h"

namespace {

namespace PF = devmode;
namespace sim = platform::sim;

// Every bit is set, so a paper, media type or medium built with it is held back by no source bit.
constexpr std::uint32_t kAllSources = 0xFFFFFFFFu;
constexpr std::uint16_t kMonoAndColour =
    cfg::MediaColorModes::kMode0 | cfg::MediaColorModes::kMode1;

// The smallest model the tests share, with one entry in each list, so tests reach them as media[0]
// and inkSets[0]. The medium is number 1 of type 257, which is what PrivateWord230 = 1 and
// PrivateDword232 = 257 select below. Watermark tests must clear Flags20 again.
sample::CfgModel BaseModel() {
    sample::CfgModel model;
    model.header.Flags20 = cfg::DatFlags20::kNoWatermarkFile;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {sample::Source(7, 1)};
    model.papers = {sample::Paper(9, 2976, 4209, kAllSources)};
    model.mediaTypes = {sample::MediaType(257, 1, kAllSources)};
    model.media = {sample::Media(1, 257, kAllSources, kMonoAndColour)};
    return model;
}

class ReplayAnswersTest : public PrintPropertiesTest {
  protected:
    int Get(int type, int kind, void* out, int size) {
        return Get_ReplayOption(Handle(), type, kind, out, size);
    }
    // The start value -12345 is none of the expected answers, so a query that reports 4 bytes but
    // writes nothing still fails in the caller's comparison.
    std::int32_t GetInt(int type, int kind = 1) {
        std::int32_t value = -12345;
        EXPECT_EQ(Get(type, kind, &value, 4), 4) << "type " << type;
        return value;
    }
    // Returns a snapshot: editing the copy does not reach the open job. Use Change() or
    // WithRecord() for that.
    PrintPropertiesRecord Record() {
        PrintPropertiesRecord copy{};
        WithRecord([&](PrintPropertiesRecord& record) { copy = record; });
        return copy;
    }
    // A snapshot as well, taken by copying the DEVMODE bytes out of the record. Call it again
    // after each Set_ReplayOption to see the new state.
    DriverDevMode Job() {
        DriverDevMode devMode;
        const PrintPropertiesRecord record = Record();
        std::memcpy(&devMode, record.DevMode, sizeof devMode);
        return devMode;
    }
    // Changes the open job's DEVMODE in place, where the handle's model reads it.
    void Change(const std::function<void(DriverDevMode&)>& f) {
        // The edit runs after StartJob has finished, so it can also undo what the import wrote,
        // such as PrivateFlags356 bit 8.
        WithRecord([&f](PrintPropertiesRecord& record) {
            f(*reinterpret_cast<DriverDevMode*>(record.DevMode));
        });
    }
    static DriverPrivateData& P(CSettingsModel& model) { return model.GetDevMode()->Private; }
    // The fixture's lookup data with more names (and values) for the model.
    static void RegisterLookup(const std::map<int, std::string>& names,
                               std::optional<std::vector<std::uint16_t>> values = std::nullopt) {
        sim::LookupData lookup;
        // The length is given because the string holds zeros: three names of 5 characters with
        // their terminators make 18 bytes, and three more zeros make 21. Built without a length,
        // the string would end after CFGA0.
        lookup.lists[3] = {3, std::string("CFGA0\0CFGA1\0CFGA2\0\0\0\0", 21)};
        lookup.names[28] = "USERD";
        // These are added after the default, so a caller that passes index 28 replaces USERD.
        for (const auto& [index, name] : names)
            lookup.names[index] = name;
        // nullopt means that there is no value table at all, while an empty vector is a table with
        // nothing in it. The ink key rows test both.
        lookup.values = std::move(values);
        sim::RegisterLookup(kPrinter, kModel, lookup);
    }
};

// ---- Colour.

TEST_F(ReplayAnswersTest, ColourWord) {
    sample::CfgModel model = BaseModel();
    // The header flags and the medium's kMonoOutput hold for the whole table, so the rows differ
    // only in the DEVMODE fields they set.
    model.header.Flags24 = cfg::DatFlags24::kMediaModeOptions | cfg::DatFlags24::kSecondColorMode;
    model.media[0].ColorModes = kMonoAndColour | cfg::MediaColorModes::kMonoOutput;
    StartJob(model);
    struct Case {
        const char* name;
        std::function<void(DriverDevMode&)> arrange;
        // In each row the low byte is 1 for a colour job and 2 for a monochrome one. The bits from
        // 0x100 up depend on the modes and flags.
        int word;
    };
    const Case cases[] = {
        {"monochrome", [](DriverDevMode& j) { j.dmColor = 1; }, 0x2},
        {"colour, print mode 0", [](DriverDevMode&) {}, 0x101},
        {"colour, print mode 5", [](DriverDevMode& j) { j.Private.PrivateWord242 = 5; }, 0x101},
        {"colour, print mode 3", [](DriverDevMode& j) { j.Private.PrivateWord242 = 3; }, 0x1},
        {"monochrome, print mode 0, mode 1",
         [](DriverDevMode& j) {
             j.dmColor = 1;
             j.Private.ColorManagementMode = 1;
         },
         0x2},
        // Modes 2 and 5 ask the linked medium's colour word, which is 0 here.
        {"mode 2",
         [](DriverDevMode& j) {
             // Print mode 3 gave 0x1 in mode 0 above. The same print mode gives 0x101 here, so in
             // this mode it no longer decides the answer.
             j.Private.ColorManagementMode = 2;
             j.Private.PrivateWord242 = 3;
         },
         0x101},
        {"mode 5",
         [](DriverDevMode& j) {
             j.Private.ColorManagementMode = 5;
             j.Private.PrivateWord242 = 3;
         },
         0x101},
        {"media mode column, colour",
         [](DriverDevMode& j) { j.Private.PrivateFlags324 = PF::PrivateFlags324::kMediaMode1; },
         0x201},
        {"media mode column, monochrome output",
         [](DriverDevMode& j) {
             // Against the colour row above, the low byte turns from 1 to 2 and 0x400 is added:
             // 0x200 + 0x400 + 2 = 0x602.
             j.dmColor = 1;
             j.Private.PrivateFlags324 = PF::PrivateFlags324::kMediaMode1;
         },
         0x602},
        {"second colour table",
         [](DriverDevMode& j) {
             j.Private.ColorMode = 2;
             j.Private.ColorManagementMode = 1;
         },
         0x401},
        {"second colour table, word 292",
         [](DriverDevMode& j) {
             j.Private.ColorMode = 2;
             j.Private.ColorManagementMode = 1;
             // The only difference from the row before is this word, and it adds 0x200: 0x401
             // becomes 0x601.
             j.Private.PrivateWord292 = 2;
         },
         0x601},
        {"monochrome output rule",
         [](DriverDevMode& j) {
             j.Private.ColorManagementMode = 2;
             j.Private.PrivateFlags356 = PF::PrivateFlags356::kMonochromeOutputRule;
             // The rule depends on this value: with 7 the answer is 0x401, while with 5 in the
             // next row it falls back to the 0x101 of plain mode 2.
             j.Private.PrivateDword248 = 7;
         },
         0x401},
        {"monochrome output rule, other dword",
         [](DriverDevMode& j) {
             j.Private.ColorManagementMode = 2;
             j.Private.PrivateFlags356 = PF::PrivateFlags356::kMonochromeOutputRule;
             j.Private.PrivateDword248 = 5;
         },
         0x101},
    };
    for (const Case& c : cases) {
        // One open job serves all rows, so each field that some row changes is reset first and
        // arrange runs last. A row that touches a further field needs a reset for it here, or its
        // value leaks into the rows after it.
        Change([&c](DriverDevMode& j) {
            j.dmColor = 2;
            j.Private.ColorMode = 1;
            j.Private.ColorManagementMode = 0;
            j.Private.PrivateWord242 = 0;
            j.Private.PrivateWord292 = 0;
            j.Private.PrivateFlags324 = 0;
            j.Private.PrivateFlags356 = 0;
            j.Private.PrivateDword248 = 0;
            j.Private.PrivateDword232 = 257;  // the current medium: media 1 of type 257
            j.Private.PrivateWord230 = 1;
            c.arrange(j);
        });
        EXPECT_EQ(GetInt(0), c.word) << c.name;
    }
}

TEST_F(ReplayAnswersTest, LinkedMediumColourWordDecidesModesTwoAndFive) {
    sample::CfgModel model = BaseModel();
    // The settings are those of the "mode 2" row in ColourWord, where the medium's word was 0 and
    // the answer 0x101. With 7 here the 0x100 bit goes away and 0x1 is left.
    model.media[0].Color.Word32 = 7;
    StartJob(model, [](CSettingsModel& m) {
        m.GetDevMode()->dmColor = 2;
        P(m).ColorManagementMode = 2;
        P(m).PrivateWord242 = 3;
        P(m).PrivateDword232 = 257;
        P(m).PrivateWord230 = 1;
    });
    EXPECT_EQ(GetInt(0), 0x1);
}

TEST_F(ReplayAnswersTest, ColourAdjustmentFlag) {
    StartJob(BaseModel());
    namespace PF266 = PF::PrivateFlags266;
    // With both roll bits and kReplayColorAdjusted mode 2 answers 0, although kReplayColorAdjusted
    // without roll bits is enough for 1 in mode 0.
    constexpr std::uint32_t kBoth =
        PF::PrivateFlags364::kRollFeed | PF::PrivateFlags364::kRollOptionOff;
    struct Case {
        int cmm;
        std::uint16_t flags266;
        std::uint32_t flags364;
        int color;
        int flag;
    };
    // kColorManagementOn in mode 0 counts for a colour job only: the answer is 1 with dmColor 2
    // and 0 with dmColor 1. Mode 5 answers 1 even with both roll bits set.
    const Case cases[] = {
        {0, 0, 0, 2, 0},
        {2, PF266::kReplayColorAdjusted, kBoth, 2, 0},  // final at once
        {2, 0, PF::PrivateFlags364::kRollFeed, 2, 1},
        {0, PF266::kReplayColorAdjusted, 0, 1, 1},
        {0, PF266::kColorManagementOn, 0, 2, 1},
        {0, PF266::kColorManagementOn, 0, 1, 0},
        {5, 0, kBoth, 1, 1},
        {6, PF266::kReplayColorAdjusted, kBoth, 2, 0},
        {6, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        // Each row writes all four inputs, so nothing carries over from the row before.
        Change([&c](DriverDevMode& j) {
            j.dmColor = static_cast<std::int16_t>(c.color);
            j.Private.ColorManagementMode = static_cast<std::uint16_t>(c.cmm);
            j.Private.PrivateFlags266 = c.flags266;
            j.Private.PrivateFlags364 = c.flags364;
        });
        EXPECT_EQ(GetInt(12), c.flag) << c.cmm << " " << c.flags266 << " " << c.flags364;
    }
}

TEST_F(ReplayAnswersTest, ColourAdjustmentRecord) {
    StartJob(BaseModel());
    namespace PF266 = PF::PrivateFlags266;
    struct Case {
        int cmm;
        std::uint16_t flags266;
        int color;
        // Nine integers make the 36 bytes of kind 2. Kind 1 answers the first six of them, 24
        // bytes, so one expected record serves both queries.
        std::array<std::int32_t, 9> record;  // kind 2
    };
    const Case cases[] = {
        {5, PF266::kReplayColorAdjusted, 2, {9, 1, 0, 5, 0, 0, 1, 1, 0}},
        {0, PF266::kColorManagementOn, 2, {9, 2, -1, 5, 0, 0, 1, 0, 0}},
        {0, PF266::kReplayColorAdjusted, 1, {9, -1, -1, 5, 0, 0, 1, 1, 0}},
        {6, PF266::kReplayColorAdjusted, 2, {9, 6, -1, 5, 0, 0, 1, 1, 0}},
        // Otherwise the item's own values, the third as (value - 1) x 5.
        {2,
         PF266::kColorManagementOn | PF266::kReplayColorAdjusted,
         2,
         {9, 3, 4, 10, 7, 0, 1, 0, 0}},
        {0, PF266::kColorManagementOn, 1, {9, 3, 4, 10, 7, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        Change([&c](DriverDevMode& j) {
            j.dmColor = static_cast<std::int16_t>(c.color);
            j.Private.ColorManagementMode = static_cast<std::uint16_t>(c.cmm);
            j.Private.PrivateFlags266 = c.flags266;
            // Word 244 comes first in every row. The other four values show only in the last two
            // rows, as 3, 4, (3 - 1) x 5 = 10 and 7; the other rows have 5 in the fourth place and
            // 0 in the fifth whatever is stored here.
            j.Private.PrivateWord244 = 9;
            j.Private.PrivateDword248 = 3;
            j.Private.PrivateDword252 = 4;
            j.Private.PrivateDword256 = 3;
            j.Private.PrivateDword260 = 7;
        });
        std::array<std::int32_t, 9> answer;
        // No expected record contains -77, so an element the query did not write is noticed.
        answer.fill(-77);
        EXPECT_EQ(Get(13, 2, answer.data(), 36), 36);
        EXPECT_EQ(answer, c.record) << c.cmm << " " << c.flags266;
        answer.fill(-77);
        EXPECT_EQ(Get(13, 1, answer.data(), 24), 24);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(answer[i], c.record[i]) << i;
        // The seventh integer must keep the fill value: kind 1 ends after 24 bytes even though the
        // array has room for more.
        EXPECT_EQ(answer[6], -77);
    }
}

TEST_F(ReplayAnswersTest, SetMonochromeSwitchesAColourJob) {
    StartJob(BaseModel(), [](CSettingsModel& m) {
        m.GetDevMode()->dmColor = 2;
        P(m).ColorMode = 1;
    });
    // Checked with ASSERT, because the later comparison with 1 proves a change only if the saved
    // colour was 2 before the call.
    ASSERT_EQ(Record().SavedColor, 2);

    // The switch takes no data, so a null buffer of size 0 is accepted, and the answer is still 4.
    EXPECT_EQ(Set_ReplayOption(Handle(), 2, 1, nullptr, 0), 4);
    EXPECT_EQ(Job().dmColor, 1);
    EXPECT_EQ(Job().Private.SettingSource, 5);
    // The record keeps its own copy of the colour next to the DEVMODE, and the switch has to
    // update both.
    EXPECT_EQ(Record().SavedColor, 1);
    // Monochrome already: nothing to do, and still 4. (The import set PrivateFlags356 bit 8,
    // which would refuse the switch.)
    Change(
        [](DriverDevMode& j) { j.Private.PrivateFlags356 &= ~PF::PrivateFlags356::kPrintFlag8; });
    EXPECT_EQ(Set_ReplayOption(Handle(), 2, 1, nullptr, 0), 4);
    EXPECT_EQ(Job().dmColor, 1);
}

TEST_F(ReplayAnswersTest, SetMonochromeRefused) {
    StartJob(BaseModel(), [](CSettingsModel& m) { m.GetDevMode()->dmColor = 2; });
    // Each entry brings in one reason to refuse. They take both the DEVMODE and the record because
    // AutoRotated lives in the record, outside the DEVMODE.
    const std::function<void(DriverDevMode&, PrintPropertiesRecord&)> refusals[] = {
        [](DriverDevMode& j, PrintPropertiesRecord&) { j.Private.ColorManagementMode = 1; },
        [](DriverDevMode& j, PrintPropertiesRecord&) {
            j.Private.PrivateFlags356 = PF::PrivateFlags356::kPrintFlag8;
        },
        [](DriverDevMode&, PrintPropertiesRecord& r) { r.AutoRotated = 1; },
        [](DriverDevMode& j, PrintPropertiesRecord&) {
            // This entry sets two fields together, so it says nothing about either one alone.
            j.dmDuplex = 2;
            j.Private.DuplexOptions = PF::DuplexOptions::kMode3;
        },
    };
    int n = 0;
    for (const auto& refuse : refusals) {
        WithRecord([&refuse](PrintPropertiesRecord& r) {
            auto& j = *reinterpret_cast<DriverDevMode*>(r.DevMode);
            j.Private.ColorManagementMode = 0;
            // The import sets kPrintFlag8, which refuses the switch by itself. If it were not
            // cleared here, the other entries would pass without testing their own condition.
            j.Private.PrivateFlags356 = 0;
            j.dmDuplex = 1;
            j.Private.DuplexOptions = 0;
            r.AutoRotated = 0;
            refuse(j, r);
        });
        EXPECT_EQ(Set_ReplayOption(Handle(), 2, 1, nullptr, 0), -1) << n++;
        // A refusal must leave no half-done switch: the DEVMODE and the saved colour both stay at
        // 2.
        EXPECT_EQ(Job().dmColor, 2);
        EXPECT_EQ(Record().SavedColor, 2);
    }
}

// ---- Inks.

TEST_F(ReplayAnswersTest, InkAreaAtTheMediumsRatio) {
    sample::CfgModel model = BaseModel();
    model.header.InkConfig = sample::InkConfig(8, 8, false);
    // The x value comes first in each pair, and the area is scaled by to / from: 720 / 360 = 2
    // across and 180 / 360 = 1/2 along the page. Opposite factors keep the two sides from being
    // confused.
    const std::int16_t from[2] = {360, 360};
    const std::int16_t to[2] = {720, 180};
    std::memcpy(model.media[0].Bytes32, from, 4);
    std::memcpy(model.media[0].Bytes36, to, 4);
    StartJob(model, [](CSettingsModel& m) {
        P(m).PrivateDword232 = 257;
        P(m).PrivateWord230 = 1;
    });
    Change([](DriverDevMode& j) {
        j.Private.PhysicalPageWidth = 1000;
        j.Private.PhysicalPageLength = 2000;
        // Entries 0 and 2 come off the width and entries 1 and 3 off the length: 1000 - 10 - 30 =
        // 960 and 2000 - 20 - 40 = 1940. The final quotient, 1818.75, is cut and not rounded.
        const std::int32_t margins[4] = {10, 20, 30, 40};
        std::memcpy(j.Private.PhysicalPageMargins, margins, sizeof margins);
    });
    // 960 x 2 = 1920 by 1940 / 2 = 970: 8 x 1920 x 970 / 8192.
    EXPECT_EQ(GetInt(19), 1818);

    // Beyond 32 bits in the product: 8 x 80000 x 20000 / 8192.
    Change([](DriverDevMode& j) {
        // The margins stay as set above, so both sides come to 40000 before scaling. The product
        // is 12800000000, above the 4294967296 that 32 bits can count, so the calculation has to
        // be done in a wider type.
        j.Private.PhysicalPageWidth = 40040;
        j.Private.PhysicalPageLength = 40060;
    });
    EXPECT_EQ(GetInt(19), 1562500);
}

TEST_F(ReplayAnswersTest, InkAreaScalesEachSideByItsOwnPartOfTheRatio) {
    // Only the x parts of the ratio differ (1/3 against 1/1) and the quotient is cut: a ratio
    // taken the wrong way round, the part or the margins of the other side each answer otherwise.
    sample::CfgModel model = BaseModel();
    model.header.InkConfig = sample::InkConfig(8, 8, false);
    const std::int16_t denominator[2] = {3, 1};  // +32
    const std::int16_t numerator[2] = {1, 1};    // +36
    std::memcpy(model.media[0].Bytes32, denominator, 4);
    std::memcpy(model.media[0].Bytes36, numerator, 4);
    StartJob(model, [](CSettingsModel& m) {
        P(m).PrivateDword232 = 257;
        P(m).PrivateWord230 = 1;
        // Less the margins of 40 and 60, the sides are 100000 and 99999. Dividing the length by 3
        // in place of the width would give 8 x 100000 x 33333 / 8192 = 3255175, which the exact
        // comparison below tells from 3255143.
        P(m).PhysicalPageWidth = 100040;
        P(m).PhysicalPageLength = 100059;
        const std::int32_t margins[4] = {10, 20, 30, 40};
        std::memcpy(P(m).PhysicalPageMargins, margins, sizeof margins);
    });
    // w = 100000 / 3 = 33333, l = 99999: 8 x 33333 x 99999 / 8192.
    EXPECT_EQ(GetInt(19), 3255143);
}

TEST_F(ReplayAnswersTest, InkAreaWithoutAResolutionIsZero) {
    sample::CfgModel model = BaseModel();
    model.header.InkConfig = sample::InkConfig(8, 8, false);
    const std::int16_t to[2] = {720, 720};
    // The value at +32 is the divisor of the ratio, so leaving it at 0 must give an answer of 0
    // and not a division by zero.
    std::memcpy(model.media[0].Bytes36, to, 4);  // +32 stays 0
    StartJob(model, [](CSettingsModel& m) {
        P(m).PrivateDword232 = 257;
        P(m).PrivateWord230 = 1;
        P(m).PhysicalPageWidth = 1000;
        P(m).PhysicalPageLength = 1000;
    });
    EXPECT_EQ(GetInt(19), 0);
}

struct InkRowCase {
    const char* name;
    // Bit n takes byte n of the ink set's key, counted from 0. The chosen bytes, in order, form
    // the row that is looked up.
    std::uint32_t mask;
    // The table is a run of rows, each ended by a 0. In {1, 1, 1, 0, 6, 7, 8, 0, 6, 7, 9, 0} the
    // key {6, 7, 9} is the third row, index 2. The last row is found even when its closing 0 is
    // missing.
    std::optional<std::vector<std::uint16_t>> values;
    // Counted from 0. As 0 is also the answer when nothing matches, the cases that expect a match
    // place it in row 1 or 2.
    int row;
};

class InkKeyRowTest : public ReplayAnswersTest, public testing::WithParamInterface<InkRowCase> {};

TEST_P(InkKeyRowTest, RowOfTheInkSetsKey) {
    const InkRowCase& c = GetParam();
    sample::CfgModel model = BaseModel();
    model.inkSets = {sample::InkSet({5, 6, 7, 8, 9})};
    model.header.InkKeyMask = c.mask;
    RegisterLookup({}, c.values);
    StartJob(model);
    // The start value -5 keeps an answer of 0, which most cases expect, apart from no answer at
    // all.
    std::int32_t row = -5;
    EXPECT_EQ(Get(30, 1, &row, 4), 4);
    EXPECT_EQ(row, c.row);
    // This is 1 in every case after the query, also in those with an empty table or none.
    const std::int32_t loaded = Record().BidiLoaded;
    EXPECT_EQ(loaded, 1);
}

// The mask 0b10110 takes key bytes 1, 2 and 4: {6, 7, 9}.
INSTANTIATE_TEST_SUITE_P(
    Tables, InkKeyRowTest,
    testing::Values(
        InkRowCase{"third row", 0x16,
                   std::vector<std::uint16_t>{1, 1, 1, 0, 6, 7, 8, 0, 6, 7, 9, 0}, 2},
        InkRowCase{"without the last zero", 0x16, std::vector<std::uint16_t>{1, 1, 1, 0, 6, 7, 9},
                   1},
        InkRowCase{"no row matches", 0x16, std::vector<std::uint16_t>{1, 1, 1, 0, 6, 7, 8, 0}, 0},
        InkRowCase{"rows of another length", 0x16, std::vector<std::uint16_t>{1, 1, 0, 6, 7, 0}, 0},
        InkRowCase{"no zero within the count", 0x16, std::vector<std::uint16_t>{6, 7, 9}, 0},
        InkRowCase{"first value 0", 0x16, std::vector<std::uint16_t>{0, 6, 7, 9, 0}, 0},
        InkRowCase{"empty table", 0x16, std::vector<std::uint16_t>{}, 0},
        InkRowCase{"no table", 0x16, std::nullopt, 0},
        InkRowCase{"empty mask", 0, std::vector<std::uint16_t>{1, 1, 1, 0, 6, 7, 9, 0}, 0}),
    [](const testing::TestParamInfo<InkRowCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in the names of parameterised
        // tests, so the spaces of the case names are replaced. The results must stay unique within
        // the suite.
        std::string name = param.param.name;
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

TEST_F(ReplayAnswersTest, InkKeyRowAndPrmFileUseTheInkSetOfHeaderWord112) {
    sample::CfgModel model = BaseModel();
    model.inkSets = {sample::InkSet({1, 1, 1, 1, 1}), sample::InkSet({5, 6, 7, 8, 9})};
    // Different values in the two sets let the file record show which set was used: 88 means the
    // second.
    model.inkSets[0].Word0 = 77;
    model.inkSets[1].Word0 = 88;
    // The index counts from 0, so 1 selects the second ink set.
    model.header.Word112 = 1;
    model.header.InkKeyMask = 0x16;  // key bytes 1, 2 and 4
    RegisterLookup({{35, "PRMFILE"}}, std::vector<std::uint16_t>{1, 1, 1, 0, 6, 7, 9, 0});
    PutCfgFile(1, sample::BuildCfgImage(model));  // each ink set has a configuration file
    // The file record is filled with word 244 at 3; PrmFileTest shows that 2 leaves it alone.
    StartJob(model, [](CSettingsModel& m) { P(m).PrivateWord244 = 3; });
    EXPECT_EQ(GetInt(30), 1);  // {6, 7, 9} of the second set; the first set's {1, 1, 1} is row 0

    ReplayGetPrmFile record{};
    EXPECT_EQ(Get(33, 1, &record, static_cast<int>(sizeof record)),
              static_cast<int>(sizeof record));
    // The returned size is the same whether or not the record was filled, so this field has to be
    // checked as well.
    EXPECT_EQ(record.Filled, 1);
    EXPECT_EQ(record.InkSetWord0, 88);
}

class InkListTest : public ReplayAnswersTest {
  protected:
    // The count is separate from the list so that tests can store counts that do not fit the
    // colours, such as 25 or -1. Colours not given stay 0, and the list must not be longer than
    // ColorBytes.
    static void PutInkInfo(std::int32_t count, std::initializer_list<std::uint8_t> colours) {
        InkInfoRecord info{};
        info.Present = 1;
        info.InkCount = count;
        std::size_t i = 0;
        for (std::uint8_t colour : colours)
            info.ColorBytes[i++] = colour;
        // The tests store this after the job is open and replace it between queries, and each
        // query answers from the newest value.
        sim::SetRegistryValue(platform::RegRoot::kLocalMachine, kDriverDataKey, "INKINF",
                              platform::RegType::kBinary,
                              std::span(reinterpret_cast<const std::uint8_t*>(&info), sizeof info));
    }
};

TEST_F(InkListTest, CountThenOneIntPerInk) {
    StartJob(BaseModel());
    PutInkInfo(3, {5, 9, 12});
    std::array<std::int32_t, 6> list;
    list.fill(-1);
    // The answer counts integers and not bytes: one for the count and one for each ink, so 3 inks
    // give 4. A null buffer asks for this number without writing anything.
    EXPECT_EQ(Get(31, 1, nullptr, 0), 4);
    // One byte too few and nothing is written, not even the count, but the needed number of
    // integers still comes back.
    EXPECT_EQ(Get(31, 1, list.data(), 15), 4);  // 16 bytes are needed
    EXPECT_THAT(list, testing::Each(-1));
    EXPECT_EQ(Get(31, 1, list.data(), 16), 4);
    EXPECT_THAT(list, testing::ElementsAre(3, 5, 9, 12, -1, -1));

    PutInkInfo(0, {});
    list.fill(-1);
    // With no inks the list is just its count, so 4 bytes are enough and the answer is 1.
    EXPECT_EQ(Get(31, 1, list.data(), 4), 1);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], -1);
}

TEST_F(InkListTest, TwentyFourInksFillTheRecord) {
    StartJob(BaseModel());
    // 24 is the highest count accepted; the next test shows 25 answered with 0.
    PutInkInfo(24, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 0xFF});
    std::array<std::int32_t, 26> list;
    list.fill(-1);
    // 1 + 24 integers need 100 bytes, so 99 is the largest size that is still too small.
    EXPECT_EQ(Get(31, 1, list.data(), 99), 25);
    EXPECT_THAT(list, testing::Each(-1));
    EXPECT_EQ(Get(31, 1, list.data(), 100), 25);
    EXPECT_EQ(list[0], 24);
    EXPECT_EQ(list[1], 1);
    EXPECT_EQ(list[24], 0xFF);  // a colour byte, not a signed char
    EXPECT_EQ(list[25], -1);
}

TEST_F(InkListTest, UnreadableOrDamagedInformationAnswersZero) {
    StartJob(BaseModel());
    std::array<std::int32_t, 2> list = {-1, -1};
    // No ink information is stored yet. The 0 differs from the 1 answered for a valid record with
    // no inks, so a caller can tell the two apart.
    EXPECT_EQ(Get(31, 1, list.data(), 8), 0);
    PutInkInfo(25, {});
    EXPECT_EQ(Get(31, 1, list.data(), 8), 0);
    PutInkInfo(-1, {});
    EXPECT_EQ(Get(31, 1, list.data(), 8), 0);
    // A value too short to hold its ink count.
    const std::uint8_t shortValue[6] = {1, 0, 0, 0, 2, 0};
    sim::SetRegistryValue(platform::RegRoot::kLocalMachine, kDriverDataKey, "INKINF",
                          platform::RegType::kBinary, std::span(shortValue));
    EXPECT_EQ(Get(31, 1, list.data(), 8), 0);
    // One check covers all the failed queries above, as the list is never refilled between them.
    EXPECT_THAT(list, testing::Each(-1));
}

// ---- Watermark.

class WatermarkTest : public ReplayAnswersTest {
  protected:
    // The file name comes from lookup name 28, USERD, which RegisterLookup sets; the two have to
    // change together.
    static constexpr char kWatPath[] = "C:\\WINDOWS\\USERD.wat";
    static constexpr char kBitmapPath[] = "C:\\WM\\square.bmp";

    // A 64 by 64 bitmap file.
    static std::string Bitmap() {
        // 54 bytes are the 14-byte file header and the 40-byte info header. Fields not set below
        // stay 0.
        std::string out(54, '\0');
        // Stored low byte first, this gives the letters BM that begin a bitmap file. The offsets
        // below are those of the info header: its size at 14, width at 18, height at 22, planes at
        // 26 and bits per pixel at 28.
        const std::uint16_t mark = 0x4D42;
        const std::uint32_t infoSize = 40;
        const std::int32_t side = 64;
        const std::uint16_t planes = 1;
        const std::uint16_t bits = 24;
        std::memcpy(&out[0], &mark, 2);
        std::memcpy(&out[14], &infoSize, 4);
        std::memcpy(&out[18], &side, 4);
        std::memcpy(&out[22], &side, 4);
        std::memcpy(&out[26], &planes, 2);
        std::memcpy(&out[28], &bits, 2);
        out.append(64, '\x7f');
        return out;
    }
    // Only the name and the red value differ between records, and the tests recognise a record by
    // these two. Number stays 0 here and is set by the tests that need it.
    static userdata::WatermarkRecord Entry(const char* name, std::uint8_t red) {
        userdata::WatermarkRecord entry{};
        std::strcpy(entry.Name, name);
        std::strcpy(entry.BitmapPath, kBitmapPath);
        entry.Size = 50;
        entry.Flags = 1;
        entry.Color[0] = red;
        entry.Color[1] = 20;
        entry.Color[2] = 30;
        // This and the 0x5A below lie behind the 810 bytes that are exchanged. The set test uses
        // them to show that the rest of a stored record survives.
        entry.Aspect = 100;
        entry.Unused812[0] = 0x5A;
        return entry;
    }
    void StartWithWatermarks(const std::function<void(CSettingsModel&)>& arrange = {}) {
        sim::PutFile(kBitmapPath, Bitmap());
        const auto wat = sample::BuildWatFile({Entry("First", 10), Entry("Second", 11)}, 2);
        sim::PutFile(kWatPath, std::span<const std::uint8_t>(wat));
        sample::CfgModel model = BaseModel();
        // Clears kNoWatermarkFile, which BaseModel sets and which would leave the model without
        // watermark support.
        model.header.Flags20 = 0;
        // The placement needs a printable area on the logical page.
        StartJob(model, [&arrange](CSettingsModel& m) {
            P(m).LogicalPageWidth = 4000;
            P(m).LogicalPageLength = 6000;
            // Runs after the page size is set, so a test may override it. The check is needed
            // because calling an empty std::function throws.
            if (arrange) arrange(m);
        });
    }
    // Reads the simulated file directly and not through the driver, so it shows what was really
    // saved. Record n starts at the header size plus n record sizes. A missing or short file gives
    // a record of zeros, whose empty name fails the comparison.
    static userdata::WatermarkRecord StoredRecord(int index) {
        const std::string bytes = sim::FileContents(kWatPath).value_or("");
        userdata::WatermarkRecord record{};
        const std::size_t at = sizeof(userdata::WatHeader) + index * sizeof record;
        if (bytes.size() >= at + sizeof record)
            std::memcpy(&record, bytes.data() + at, sizeof record);
        return record;
    }
};

TEST_F(WatermarkTest, StateAndSelectedRecord) {
    StartWithWatermarks([](CSettingsModel& m) {
        P(m).WatermarkIndex = 1;
        P(m).WatermarkFlags = PF::WatermarkFlags::kOn;
    });
    std::int32_t state[2] = {-1, -1};
    EXPECT_EQ(Get(14, 2, state, 8), 8);
    EXPECT_THAT(state, testing::ElementsAre(1, 1));  // capability 0x80 is clear

    ReplayWatermarkRecord answer{};
    // 814 bytes are the 4 of Enabled and the 810 of the watermark.
    EXPECT_EQ(Get(15, 1, &answer, sizeof answer), 814);
    EXPECT_EQ(answer.Enabled, 1);
    userdata::WatermarkRecord second = Entry("Second", 11);
    // The answer carries the index of the selected record, so the expected copy, which Entry
    // leaves at 0, needs the same number.
    second.Number = 1;
    std::uint16_t number = 0;
    std::memcpy(&number, answer.Watermark, 2);
    EXPECT_EQ(number, 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(answer.Watermark + 10), "Second");
    // Bytes 280 to 282 of the exchange record are red, green and blue.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&answer);
    EXPECT_EQ(bytes[280], 11);
    EXPECT_EQ(bytes[281], 20);
    EXPECT_EQ(bytes[282], 30);
    // The first 12 bytes are left to the number and name checks above. The comparison ends at 810,
    // before Aspect, which is not exchanged.
    EXPECT_EQ(std::memcmp(answer.Watermark + 12,
                          reinterpret_cast<const std::uint8_t*>(&second) + 12, 810 - 12),
              0);
}

TEST_F(WatermarkTest, StateWithoutWatermarkSupport) {
    // BaseModel keeps kNoWatermarkFile, so both parts of the state must be 0 and not merely
    // untouched.
    StartJob(BaseModel());
    std::int32_t state[2] = {-1, -1};
    EXPECT_EQ(Get(14, 2, state, 8), 8);
    EXPECT_THAT(state, testing::ElementsAre(0, 0));
    state[0] = -1;
    EXPECT_EQ(Get(14, 1, state, 4), 4);
    EXPECT_EQ(state[0], 0);
    // A store that cannot be read gives a record of zeros.
    ReplayWatermarkRecord answer;
    // The fill shows that the zeros are written by the query and were not there before. The answer
    // is the full 814 all the same.
    std::memset(&answer, 0xAB, sizeof answer);
    EXPECT_EQ(Get(15, 1, &answer, sizeof answer), 814);
    EXPECT_EQ(answer.Enabled, 0);
    for (std::uint8_t byte : answer.Watermark)
        ASSERT_EQ(byte, 0);
}

TEST_F(WatermarkTest, FilePathWithinTheCallersSize) {
    StartWithWatermarks();
    char path[260];
    std::memset(path, 'x', sizeof path);
    EXPECT_EQ(Get(18, 1, path, sizeof path), 260);
    EXPECT_STREQ(path, kWatPath);
    std::memset(path, 'x', sizeof path);
    // The path has 20 characters and cannot fit into 10 bytes. The buffer then gets an empty
    // string, not a cut path, nothing is written at index 10, and the answer stays 260.
    EXPECT_EQ(Get(18, 1, path, 10), 260);
    EXPECT_EQ(path[0], '\0');
    EXPECT_EQ(path[10], 'x');
}

TEST_F(WatermarkTest, SetCopiesTheRecordSelectsAndSaves) {
    StartWithWatermarks();
    ReplayWatermarkRecord input{};
    input.Enabled = 1;
    userdata::WatermarkRecord changed = Entry("Changed", 99);
    // The number inside the exchanged record chooses which stored record is overwritten, here the
    // one named Second.
    changed.Number = 1;
    std::memset(changed.String550, 's', sizeof changed.String550);  // no terminator
    changed.Aspect = 555;  // beyond the exchanged bytes: not taken
    // The target is smaller than the record, so the copy stops before Aspect and the bytes after
    // it.
    std::memcpy(input.Watermark, &changed, sizeof input.Watermark);

    EXPECT_EQ(Set_ReplayOption(Handle(), 4, 1, &input, sizeof input), 814);
    const userdata::WatermarkRecord stored = StoredRecord(1);
    EXPECT_STREQ(stored.Name, "Changed");
    EXPECT_EQ(stored.Color[0], 99);
    EXPECT_EQ(stored.String550[258], 's');
    // The input filled all 260 characters, so the last one is given up for a terminator, while
    // index 258 keeps its character.
    EXPECT_EQ(stored.String550[259], '\0');
    EXPECT_EQ(stored.Aspect, 100);
    EXPECT_EQ(stored.Unused812[0], 0x5A);
    EXPECT_STREQ(StoredRecord(0).Name, "First");
    EXPECT_EQ(Job().Private.WatermarkIndex, 1);
    EXPECT_EQ(Job().Private.WatermarkFlags, PF::WatermarkFlags::kOn);
    // The job gets its own copy of the colour, with red in the lowest byte.
    EXPECT_EQ(Job().Private.WatermarkColor & 0xFF, 99u);
}

TEST_F(WatermarkTest, SetSwitchesOffWithoutChangingTheStore) {
    StartWithWatermarks([](CSettingsModel& m) {
        P(m).WatermarkIndex = 0;
        P(m).WatermarkFlags = PF::WatermarkFlags::kOn;
    });
    ReplayWatermarkRecord input{};
    userdata::WatermarkRecord other = Entry("Other", 1);
    // Enabled stays 0 in this input. The index still moves from 0 to 1 and the on flag is cleared,
    // but the name Other must not reach the file.
    other.Number = 1;
    std::memcpy(input.Watermark, &other, sizeof input.Watermark);
    EXPECT_EQ(Set_ReplayOption(Handle(), 4, 1, &input, sizeof input), 814);
    EXPECT_STREQ(StoredRecord(1).Name, "Second");
    EXPECT_EQ(Job().Private.WatermarkIndex, 1);
    EXPECT_EQ(Job().Private.WatermarkFlags, 0u);
}

TEST_F(WatermarkTest, SetWithAnIndexTheStoreLacksChangesNothing) {
    StartWithWatermarks([](CSettingsModel& m) { P(m).WatermarkIndex = 0; });
    const std::optional<std::string> before = sim::FileContents(kWatPath);
    ReplayWatermarkRecord input{};
    input.Enabled = 1;
    // The store holds records 0 and 1, so 2 is the first index it lacks.
    const std::uint16_t number = 2;
    std::memcpy(input.Watermark, &number, 2);
    EXPECT_EQ(Set_ReplayOption(Handle(), 4, 1, &input, sizeof input), -1);
    EXPECT_EQ(Set_ReplayOption(Handle(), 4, 1, nullptr, 814), -1);
    // The whole file is compared, so a partial write to any record would show.
    EXPECT_EQ(sim::FileContents(kWatPath), before);
    EXPECT_EQ(Job().Private.WatermarkIndex, 0);
}

// ---- Driver files.

TEST_F(ReplayAnswersTest, DriverDllPaths) {
    // The numbers cross over: query 20 uses name 25, and query 21 uses name 20.
    RegisterLookup({{25, "DRV25"}, {20, "BITMAPS"}});
    StartJob(BaseModel());
    char path[260];
    EXPECT_EQ(Get(20, 1, path, sizeof path), 260);
    EXPECT_STREQ(path, "C:\\WINDOWS\\system32\\DRV25.dll");
    EXPECT_EQ(Get(21, 1, path, sizeof path), 260);
    EXPECT_STREQ(path, "C:\\WINDOWS\\system32\\BITMAPS.dll");
}

TEST_F(ReplayAnswersTest, DriverDllPathWithoutAName) {
    StartJob(BaseModel());
    char path[260];
    std::memset(path, 'x', sizeof path);
    // Without name 25 the path is empty, not a folder with a bare extension. The answer is 260 as
    // for a found name, so callers have to look at the string.
    EXPECT_EQ(Get(20, 1, path, sizeof path), 260);
    EXPECT_STREQ(path, "");
}

class PrmFileTest : public ReplayAnswersTest {
  protected:
    void Start(const char* name, int word244) {
        RegisterLookup({{35, name}});
        sample::CfgModel model = BaseModel();
        model.inkSets[0].Word0 = 77;
        StartJob(model, [word244](CSettingsModel& m) {
            // The record's MediaType field is checked against this value.
            m.GetDevMode()->dmMediaType = 257;
            P(m).PrivateWord244 = static_cast<std::uint16_t>(word244);
            P(m).ColorMode = 1;
            P(m).ColorManagementMode = 0;
            P(m).PrivateWord242 = 8;  // colour processing class 2
        });
    }
    // 24 bytes in 32-bit callers; the pointer widens natively.
    static constexpr int kPrmSize = static_cast<int>(sizeof(ReplayGetPrmFile));

    // The 0xCD fill makes each field the query leaves alone recognisable. PrmPath is set after the
    // fill, which would otherwise overwrite the pointer. The answer is the full size even when the
    // query fills nothing or the size passed is too small, so the tests go by Filled.
    ReplayGetPrmFile Query(int kind, char* path, int size = kPrmSize) {
        ReplayGetPrmFile record;
        std::memset(&record, 0xCD, sizeof record);
        record.PrmPath = path;
        EXPECT_EQ(Get(33, kind, &record, size), kPrmSize);
        return record;
    }
};

TEST_F(PrmFileTest, FilledForKindsOneAndTwo) {
    Start("PRMFILE", 3);
    char path[260];
    std::memset(path, 'x', sizeof path);
    ReplayGetPrmFile record = Query(1, path);
    EXPECT_EQ(record.Filled, 1);
    EXPECT_EQ(record.MediaType, 257);
    EXPECT_EQ(record.InkSetWord0, 77);
    EXPECT_STREQ(path, "C:\\WINDOWS\\system32\\PRMFILE.prm");
    EXPECT_EQ(record.ColorClass, static_cast<std::int32_t>(0xCDCDCDCD));  // kind 2 only
    EXPECT_EQ(record.Reserved, static_cast<std::int32_t>(0xCDCDCDCD));

    record = Query(2, path);
    EXPECT_EQ(record.ColorClass, 2);
    Change([](DriverDevMode& j) {
        j.Private.PrivateFlags266 = PF::PrivateFlags266::kReplayColorAdjusted;
    });
    // With the adjusted flag set the class is 1, although print mode 8 alone gave 2 just before.
    EXPECT_EQ(Query(2, path).ColorClass, 1);
    // A null path pointer only skips the path; the rest of the record is still filled.
    EXPECT_EQ(Query(2, nullptr).Filled, 1);
}

TEST_F(PrmFileTest, NotFilled) {
    Start("PRMFILE", 3);
    char path[260];
    // Kinds 0 and 3 lie just outside the accepted 1 and 2, and the last pair is one byte short. In
    // all three the path buffer stays untouched as well.
    for (auto [kind, size] :
         {std::pair{0, kPrmSize}, std::pair{3, kPrmSize}, std::pair{1, kPrmSize - 1}}) {
        std::memset(path, 'x', sizeof path);
        EXPECT_EQ(Query(kind, path, size).Filled, static_cast<std::int32_t>(0xCDCDCDCD));
        EXPECT_EQ(path[0], 'x');
    }
    // The job was opened with 3 here, and this change alone is enough to leave the record
    // unfilled.
    Change([](DriverDevMode& j) { j.Private.PrivateWord244 = 2; });
    EXPECT_EQ(Query(1, path).Filled, static_cast<std::int32_t>(0xCDCDCDCD));
}

TEST_F(PrmFileTest, NameLongerThanEightCharactersNamesNoFile) {
    // Nine characters, one more than a name may have.
    Start("PRMFILE12", 3);
    char path[260];
    std::memset(path, 'x', sizeof path);
    EXPECT_EQ(Query(1, path).Filled, static_cast<std::int32_t>(0xCDCDCDCD));
    // Unlike a wrong kind or size, which leaves the buffer as it was, a bad name is noticed only
    // after the path has been emptied.
    EXPECT_EQ(path[0], '\0');  // cleared first
}

}  // namespace
