// The two output switches, alone and as a pair, and the layout option word of roll sources.
#include <cstdint>
#include <optional>

#include "command_fixture.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"

namespace {

namespace s8 = cfg::SourceFlags8;
namespace s12 = cfg::SourceFlags12;

constexpr std::uint32_t kFirst = devmode::PrivateFlags780::kFirstSwitch;
constexpr std::uint32_t kSecond = devmode::PrivateFlags780::kSecondSwitch;
constexpr std::uint32_t kEverywhere = 0xFFFFFFFFu;
constexpr std::int32_t kPlain = 257;
constexpr std::int32_t kRollOff = 258;  // MediaTypeFlags8::kRollSecondSwitchOff

// Source indexes of SwitchModel.
enum Source : std::int16_t {
    kKind0,
    kKind100,
    kKind200,
    kKind300,
    kKind400,
    kKeepsFirst,    // kind 0, SourceFlags12::kFirstSwitchKept
    kSecondOff,     // SourceFlags8::kSecondSwitchOff
    kRoll40000,     // SourceFlags8::kRollKind40000, SourceFlags12::kKind4
    kRollFeed,      // SourceFlags8::kRollFeed
    kRollOptions,   // SourceFlags8::kRollOptions
    kRoll40000K10,  // SourceFlags8::kRollKind40000, SourceFlags12::kKind10
    kRoll40000K8,   // SourceFlags8::kRollKind40000, SourceFlags12::kKind8
};

// Paper index 0 has no output byte; papers 1 to 4 have the bytes 0 to 3.
sample::CfgModel SwitchModel(std::uint32_t datFlags20, std::uint32_t datFlags28 = 0) {
    sample::CfgModel cfg;
    cfg.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    cfg.header.Flags20 = datFlags20;
    cfg.header.Flags28 = datFlags28;
    cfg.sources = {
        sample::Source(7, 1),
        sample::Source(8, 2, s8::kFirstSwitchOnWhenForced),
        sample::Source(9, 3, s8::kFirstSwitchOffWhenForced),
        sample::Source(10, 4, s8::kFirstSwitchOn),
        sample::Source(11, 5, s8::kFirstSwitchOff),
        sample::Source(12, 6, 0, s12::kFirstSwitchKept),
        sample::Source(13, 7, s8::kSecondSwitchOff),
        sample::Source(14, 8, s8::kRollKind40000, s12::kKind4),
        sample::Source(15, 9, s8::kRollFeed),
        sample::Source(16, 10, s8::kRollOptions),
        sample::Source(17, 11, s8::kRollKind40000, s12::kKind10),
        sample::Source(18, 12, s8::kRollKind40000, s12::kKind8),
    };
    cfg.papers = {sample::Paper(9, 2976, 4209, kEverywhere)};
    for (std::int16_t byte = 0; byte <= 3; ++byte) {
        cfg::CfgPaperRecord paper =
            sample::Paper(static_cast<std::int16_t>(20 + byte), 2976, 4209, kEverywhere);
        paper.Flags20 = sample::Mask32(cfg::PaperFlags20::kOutputByte);
        paper.Byte46 = static_cast<std::uint8_t>(byte);
        cfg.papers.push_back(paper);
    }
    cfg.mediaTypes = {
        sample::MediaType(kPlain, 1, kEverywhere),
        sample::MediaType(kRollOff, 2, kEverywhere, cfg::MediaTypeFlags8::kRollSecondSwitchOff)};
    cfg.media = {sample::Media(1, kPlain, kEverywhere, cfg::MediaColorModes::kMode1)};
    return cfg;
}

class SwitchCommandTest : public DriverCommandTest {
  protected:
    // Each start on a fresh machine: the loader would otherwise keep the image it cached.
    void Start(const sample::CfgModel& cfg) {
        if (started_) {
            DriverCommandTest::TearDown();
            DriverCommandTest::SetUp();
        }
        started_ = true;
        DriverCommandTest::Start(cfg);
    }

    enum class Op { kGet, kRange, kSet };
    int Call(Op op, int id, void* data) {
        switch (op) {
            case Op::kGet:
                return Get(id, data);
            case Op::kRange:
                return Range(id, data);
            case Op::kSet:
                break;
        }
        return Set(id, data);
    }

    void Arrange(std::int16_t source, std::int16_t paper, std::uint32_t switches) {
        priv().SourceIndex = source;
        priv().PaperIndex = paper;
        priv().PrivateFlags780 = switches;
    }

    std::int16_t Read(Op op, int id) {
        std::int16_t value = -1;
        EXPECT_EQ(Call(op, id, &value), MVDD_OK);
        return value;
    }
    std::int16_t First() { return Read(Op::kGet, MVDD_ID_OUTPUT_SWITCH); }
    std::int16_t FirstRange() { return Read(Op::kRange, MVDD_ID_OUTPUT_SWITCH); }

    // Both switches through the pair's record, as bits 0 and 1.
    int Pair(Op op, std::int32_t* switches) {
        auto record = WithHeader<OutputSwitchRecord>();
        record.Switches = *switches;
        const int result = Call(op, MVDD_ID_OUTPUT_SWITCH_PAIR, &record);
        *switches = record.Switches;
        return result;
    }
    std::int32_t PairGet() {
        std::int32_t switches = 0;
        EXPECT_EQ(Pair(Op::kGet, &switches), MVDD_OK);
        return switches;
    }
    std::int32_t PairRange() {
        std::int32_t switches = 0;
        EXPECT_EQ(Pair(Op::kRange, &switches), MVDD_OK);
        return switches;
    }
    int PairSet(std::int32_t switches) { return Pair(Op::kSet, &switches); }

  private:
    bool started_ = false;
};

// ---- The first switch (MVDD_ID_OUTPUT_SWITCH).

TEST_F(SwitchCommandTest, TheFirstSwitchFollowsTheSourceKind) {
    struct Case {
        std::uint32_t datFlags20;
        std::int16_t source;
        std::int16_t paper;
        std::uint32_t switches;
        std::int16_t get;
        std::int16_t range;
    };
    const std::uint32_t fixed = cfg::DatFlags20::kSecondSwitchFixed;
    const Case cases[] = {
        {0, kKind0, 0, kFirst, 1, 1},
        {0, kKind0, 0, kSecond, 0, 1},
        {0, kKind100, 0, kFirst, 1, 1},
        {0, kKind200, 0, kFirst, 1, 1},
        {0, kKind200, 0, 0, 0, 1},
        {0, kKind300, 0, 0, 1, 0},
        {0, kKind400, 0, kFirst, 0, 0},
        // Papers of output byte 1 or 2 hold it off unless the source keeps it.
        {0, kKind0, 1, kFirst, 1, 1},
        {0, kKind0, 2, kFirst, 0, 0},
        {0, kKind0, 3, kFirst, 0, 0},
        {0, kKind300, 3, kFirst, 0, 0},
        {0, kKind0, 4, kFirst, 1, 1},
        {0, kKeepsFirst, 2, kFirst, 1, 1},
        // A fixed second switch holds it off unless the source keeps it.
        {fixed, kKind0, 0, kFirst, 0, 0},
        {fixed, kKind300, 0, kFirst, 0, 0},
        {fixed, kKeepsFirst, 0, kFirst, 1, 1},
        {fixed, kKeepsFirst, 3, 0, 0, 1},
    };
    std::optional<std::uint32_t> started;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        if (started != c.datFlags20) Start(SwitchModel(c.datFlags20));
        started = c.datFlags20;
        Arrange(c.source, c.paper, c.switches);
        EXPECT_EQ(First(), c.get);
        EXPECT_EQ(FirstRange(), c.range);
        // A set goes through exactly when the range offers the switch.
        const int expected = c.range ? MVDD_OK : MVDD_E_BAD_ARGUMENT;
        EXPECT_EQ(SetValue(MVDD_ID_OUTPUT_SWITCH, 1), expected);
        EXPECT_EQ(priv().PrivateFlags780, c.range ? c.switches | kFirst : c.switches);
        EXPECT_EQ(SetValue(MVDD_ID_OUTPUT_SWITCH, 0), expected);
        EXPECT_EQ(priv().PrivateFlags780, c.range ? c.switches & ~kFirst : c.switches);
    }
}

TEST_F(SwitchCommandTest, TheFirstSwitchTakesOnlyZeroOrOneInTheLowSixteenBits) {
    Start(SwitchModel(0));
    Arrange(kKind0, 0, 0);
    for (const int refused : {2, -1, 0x8001}) {
        EXPECT_EQ(SetValue(MVDD_ID_OUTPUT_SWITCH, refused), MVDD_E_BAD_ARGUMENT) << refused;
        EXPECT_EQ(priv().PrivateFlags780, 0u);
    }
    EXPECT_EQ(SetValue(MVDD_ID_OUTPUT_SWITCH, 0x10001), MVDD_OK);
    EXPECT_EQ(priv().PrivateFlags780, kFirst);
    // The value 0 rides in a null argument.
    EXPECT_EQ(Set(MVDD_ID_OUTPUT_SWITCH, nullptr), MVDD_OK);
    EXPECT_EQ(priv().PrivateFlags780, 0u);
    EXPECT_EQ(Get(MVDD_ID_OUTPUT_SWITCH, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Range(MVDD_ID_OUTPUT_SWITCH, nullptr), MVDD_E_BAD_ARGUMENT);
}

// ---- The second switch, through the pair (MVDD_ID_OUTPUT_SWITCH_PAIR).

TEST_F(SwitchCommandTest, TheSecondSwitchFollowsSourcePaperAndConfiguration) {
    struct Case {
        std::uint32_t datFlags20;
        std::int16_t source;
        std::int16_t paper;
        std::uint32_t switches;
        bool get;
        bool range;
    };
    const std::uint32_t offered = cfg::DatFlags20::kSecondSwitch;
    const std::uint32_t fixed = offered | cfg::DatFlags20::kSecondSwitchFixed;
    const Case cases[] = {
        {offered, kKind0, 0, kSecond, true, true},
        {offered, kKind0, 0, kFirst, false, true},
        {offered, kSecondOff, 0, kSecond, false, false},
        // Output bytes 0 and 3 leave it free, 1 holds it on, 2 off.
        {offered, kKind0, 1, kSecond, true, true},
        {offered, kKind0, 1, 0, false, true},
        {offered, kKind0, 4, kSecond, true, true},
        {offered, kKind0, 2, 0, true, false},
        {offered, kKind0, 3, kSecond, false, false},
        {offered, kSecondOff, 2, kSecond, false, false},
        // Not offered by the configuration: reported, but not changeable.
        {0, kKind0, 0, kSecond, true, false},
        {0, kKind0, 1, kSecond, true, false},
        // Fixed on.
        {fixed, kKind0, 0, 0, true, false},
        {fixed, kKind0, 3, 0, true, false},
        {fixed, kSecondOff, 0, kSecond, false, false},
    };
    std::optional<std::uint32_t> started;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        if (started != c.datFlags20) Start(SwitchModel(c.datFlags20));
        started = c.datFlags20;
        Arrange(c.source, c.paper, c.switches);
        EXPECT_EQ((PairGet() & MVDD_SWITCH_SECOND) != 0, c.get);
        EXPECT_EQ((PairRange() & MVDD_SWITCH_SECOND) != 0, c.range);
    }
}

TEST_F(SwitchCommandTest, ARollMediaTypeHoldsTheSecondSwitchOffOnItsSources) {
    struct Case {
        std::uint32_t datFlags28;
        std::int16_t source;
        std::uint32_t mediaType;
        bool get;
    };
    const std::uint32_t roll = cfg::DatFlags28::kRollConfiguration;
    const Case cases[] = {
        {roll, kRoll40000, kRollOff, false},
        {roll, kRoll40000, kPlain, true},
        // Kind 0x10 of the second flag word counts as kind 4 does; kind 8 does not.
        {roll, kRoll40000K10, kRollOff, false},
        {roll, kRoll40000K10, kPlain, true},
        {roll, kRoll40000K8, kRollOff, true},
        {roll, kKind0, kRollOff, true},
        {0, kRoll40000, kRollOff, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Start(SwitchModel(cfg::DatFlags20::kSecondSwitch, c.datFlags28));
        Arrange(c.source, 0, kSecond);
        priv().PrivateDword232 = c.mediaType;
        EXPECT_EQ((PairGet() & MVDD_SWITCH_SECOND) != 0, c.get);
        // Its range stays open.
        EXPECT_EQ(PairRange() & MVDD_SWITCH_SECOND, MVDD_SWITCH_SECOND);
    }
}

TEST_F(SwitchCommandTest, ThePairReportsBothSwitchesAndKeepsTheCallersOtherBits) {
    Start(SwitchModel(cfg::DatFlags20::kSecondSwitch));
    Arrange(kKind300, 0, kSecond);
    std::int32_t switches = 0x100;
    ASSERT_EQ(Pair(Op::kGet, &switches), MVDD_OK);
    EXPECT_EQ(switches, 0x103);
    switches = 0x1F0 | MVDD_SWITCH_FIRST;
    ASSERT_EQ(Pair(Op::kRange, &switches), MVDD_OK);
    // Kind 0x300 cannot change the first switch; the second is offered.
    EXPECT_EQ(switches, 0x1F0 | MVDD_SWITCH_SECOND);

    Arrange(kKind400, 0, kFirst);
    switches = -1;
    ASSERT_EQ(Pair(Op::kGet, &switches), MVDD_OK);
    EXPECT_EQ(switches, ~0x3);
}

TEST_F(SwitchCommandTest, ThePairSetsBothAndAnswersTheFirstFailure) {
    Start(SwitchModel(cfg::DatFlags20::kSecondSwitch));
    // Both changeable.
    Arrange(kKind0, 0, 0);
    EXPECT_EQ(PairSet(MVDD_SWITCH_FIRST | MVDD_SWITCH_SECOND), MVDD_OK);
    EXPECT_EQ(priv().PrivateFlags780, kFirst | kSecond);
    EXPECT_EQ(PairSet(0x100), MVDD_OK);
    EXPECT_EQ(priv().PrivateFlags780, 0u);

    // Only the second can be changed: it is set, and the first's refusal is the answer.
    Arrange(kKind300, 0, 0);
    EXPECT_EQ(PairSet(MVDD_SWITCH_FIRST | MVDD_SWITCH_SECOND), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().PrivateFlags780, kSecond);

    // Only the first can be changed: it is set, and the second's refusal is the answer.
    Arrange(kSecondOff, 0, 0);
    EXPECT_EQ(PairSet(MVDD_SWITCH_FIRST | MVDD_SWITCH_SECOND), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().PrivateFlags780, kFirst);
}

TEST_F(SwitchCommandTest, AFixedSecondSwitchTakesOffOnlyOnASourceThatKeepsTheFirst) {
    Start(SwitchModel(cfg::DatFlags20::kSecondSwitch | cfg::DatFlags20::kSecondSwitchFixed));
    Arrange(kKeepsFirst, 0, kSecond);
    EXPECT_EQ(PairGet(), MVDD_SWITCH_SECOND);
    EXPECT_EQ(PairRange(), MVDD_SWITCH_FIRST);
    // Off is taken without a change; on is refused.
    EXPECT_EQ(PairSet(0), MVDD_OK);
    EXPECT_EQ(priv().PrivateFlags780, kSecond);
    EXPECT_EQ(PairSet(MVDD_SWITCH_SECOND), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().PrivateFlags780, kSecond);

    // Elsewhere both are refused.
    Arrange(kKind0, 0, kSecond);
    EXPECT_EQ(PairSet(0), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(priv().PrivateFlags780, kSecond);
}

TEST_F(SwitchCommandTest, ThePairRefusesABadRecord) {
    Start(SwitchModel(cfg::DatFlags20::kSecondSwitch));
    Arrange(kKind0, 0, 0);
    for (const auto& header : {DataRecordHeader{1, 11}, DataRecordHeader{1, 16},
                               DataRecordHeader{0, 12}, DataRecordHeader{2, 12}}) {
        OutputSwitchRecord record{header, 7};
        EXPECT_EQ(Get(MVDD_ID_OUTPUT_SWITCH_PAIR, &record), MVDD_E_BAD_ARGUMENT);
        EXPECT_EQ(Range(MVDD_ID_OUTPUT_SWITCH_PAIR, &record), MVDD_E_BAD_ARGUMENT);
        EXPECT_EQ(Set(MVDD_ID_OUTPUT_SWITCH_PAIR, &record), MVDD_E_BAD_ARGUMENT);
        EXPECT_EQ(record.Switches, 7);
    }
    EXPECT_EQ(priv().PrivateFlags780, 0u);
    EXPECT_EQ(Get(MVDD_ID_OUTPUT_SWITCH_PAIR, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Range(MVDD_ID_OUTPUT_SWITCH_PAIR, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Set(MVDD_ID_OUTPUT_SWITCH_PAIR, nullptr), MVDD_E_BAD_ARGUMENT);
}

// ---- The layout options (MVDD_ID_LAYOUT_OPTION).

namespace f364 = devmode::PrivateFlags364;
namespace f368 = devmode::PrivateFlags368;

class LayoutOptionTest : public SwitchCommandTest {
  protected:
    void SetUp() override {
        SwitchCommandTest::SetUp();
        Start(SwitchModel(0));
    }

    void Arrange(std::int16_t source, std::uint32_t flags364, std::uint32_t flags368) {
        priv().SourceIndex = source;
        priv().PrivateFlags364 = flags364;
        priv().PrivateFlags368 = flags368;
    }

    std::int32_t Options(Op op, std::int32_t callers) {
        auto record = WithHeader<LayoutOptionRecord>();
        record.Options = callers;
        EXPECT_EQ(Call(op, MVDD_ID_LAYOUT_OPTION, &record), MVDD_OK);
        return record.Options;
    }
    int SetOptions(std::int32_t options) {
        auto record = WithHeader<LayoutOptionRecord>();
        record.Options = options;
        return Set(MVDD_ID_LAYOUT_OPTION, &record);
    }
};

TEST_F(LayoutOptionTest, GetReportsTheFlagsOnARollSource) {
    struct Case {
        std::uint32_t flags364;
        std::uint32_t flags368;
        std::int32_t options;
    };
    const Case cases[] = {
        {f364::kRollOptionOff | f364::kRollFlag32, 0, 0x05},
        {f364::kRollOptionOff | f364::kRollFlag64, 0, 0x04},
        {f364::kRollFlag64, 0, 0x02},
        {f364::kRollFlag32, 0, 0x00},
        {0, f368::kRollLayoutFlag1, 0x08},
        {0, f368::kRollLayoutFlag1 | f368::kRollLayoutFlag4, 0x28},
        {0, f368::kRollLayoutFlag4, 0x00},
        {0, f368::kRollLayoutFlag2 | f368::kRollLayoutFlag8, 0x10},
        {f364::kRollOptionOff | f364::kRollFlag32 | f364::kRollFlag64, 0xF, 0x3D},
    };
    for (const Case& c : cases) {
        for (const std::int16_t source : {kRollFeed, kRollOptions}) {
            SCOPED_TRACE(testing::Message() << "case " << (&c - cases) << " source " << source);
            Arrange(source, c.flags364, c.flags368);
            EXPECT_EQ(Options(Op::kGet, 0), c.options);
            // Bits 0 to 6 are the library's; the caller keeps the rest.
            EXPECT_EQ(Options(Op::kGet, 0x7F | 0x180), c.options | 0x180);
        }
    }
}

TEST_F(LayoutOptionTest, AnotherSourceReportsNoOptions) {
    Arrange(kKind0, f364::kRollOptionOff | f364::kRollFlag32, f368::kRollLayoutFlag1);
    EXPECT_EQ(Options(Op::kGet, 0x80 | 0x7F), 0x80);
    EXPECT_EQ(Options(Op::kRange, 0x80 | 0x7F), 0x80);
    // A set there changes nothing and still answers MVDD_OK.
    EXPECT_EQ(SetOptions(0), MVDD_OK);
    EXPECT_EQ(priv().PrivateFlags364, f364::kRollOptionOff | f364::kRollFlag32);
}

TEST_F(LayoutOptionTest, RangeOffersTheBitsTheFlagsAllow) {
    struct Case {
        std::uint32_t flags364;
        std::uint32_t flags368;
        std::int32_t offered;
    };
    const Case cases[] = {
        {f364::kRollOptionOff, 0, 0x05},
        {0, 0, 0x06},
        {f364::kRollOptionOff, f368::kRollLayoutFlag1, 0x04},
        {f364::kRollFlag32 | f364::kRollFlag64, f368::kRollLayoutFlag1, 0x04},
        {0, f368::kRollLayoutFlag2 | f368::kRollLayoutFlag4, 0x06},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Arrange(kRollFeed, c.flags364, c.flags368);
        EXPECT_EQ(Options(Op::kRange, 0), c.offered);
        EXPECT_EQ(Options(Op::kRange, -1), ~0x7F | c.offered);
    }
}

TEST_F(LayoutOptionTest, SetChangesOnlyTheOfferedBits) {
    struct Case {
        std::uint32_t flags364;  // before; decides the offered bits with flags368
        std::uint32_t flags368;
        std::int32_t options;
        std::uint32_t after364;
    };
    const std::uint32_t off = f364::kRollOptionOff;
    const std::uint32_t b20 = f364::kRollFlag32;
    const std::uint32_t b40 = f364::kRollFlag64;
    const std::uint32_t other = f364::kRollFeed | f364::kSourceFlag80000;
    const Case cases[] = {
        // Offered 0x05: 0x20 and 0x100 follow; 0x40 follows only while 0x04 is not asked.
        {off | b40, 0, 0x05, off | b20 | b40},
        {off | b40, 0, 0x00, 0},
        // Offered 0x06: 0x40 follows; 0x20 follows only while 0x04 is asked.
        {b40, 0, 0x05, off | b20},
        {b20, 0, 0x02, b20 | b40},
        // Offered 0x04 only: 0x20 follows while 0x04 is asked, 0x40 while it is not.
        {b20 | b40, f368::kRollLayoutFlag1, 0x04, off | b40},
        {b20, f368::kRollLayoutFlag1, 0x03, b20 | b40},
        // Bits the option word does not name stay.
        {other, f368::kRollLayoutFlag1, 0x07, other | off | b20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Arrange(kRollFeed, c.flags364, c.flags368);
        EXPECT_EQ(SetOptions(c.options), MVDD_OK);
        EXPECT_EQ(priv().PrivateFlags364, c.after364);
        EXPECT_EQ(priv().PrivateFlags368, c.flags368);
    }
}

TEST_F(LayoutOptionTest, ABadRecordIsRefused) {
    Arrange(kRollFeed, 0, 0);
    for (const auto& header : {DataRecordHeader{1, 8}, DataRecordHeader{3, 12}}) {
        LayoutOptionRecord record{header, 0x7F};
        EXPECT_EQ(Get(MVDD_ID_LAYOUT_OPTION, &record), MVDD_E_BAD_ARGUMENT);
        EXPECT_EQ(Range(MVDD_ID_LAYOUT_OPTION, &record), MVDD_E_BAD_ARGUMENT);
        EXPECT_EQ(Set(MVDD_ID_LAYOUT_OPTION, &record), MVDD_E_BAD_ARGUMENT);
        EXPECT_EQ(record.Options, 0x7F);
    }
    EXPECT_EQ(priv().PrivateFlags364, 0u);
    EXPECT_EQ(Get(MVDD_ID_LAYOUT_OPTION, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Range(MVDD_ID_LAYOUT_OPTION, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Set(MVDD_ID_LAYOUT_OPTION, nullptr), MVDD_E_BAD_ARGUMENT);
}

}  // namespace
