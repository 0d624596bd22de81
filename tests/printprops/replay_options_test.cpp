// Get_ReplayOption and Set_ReplayOption: the dispatch with its sizes and errors, the answers
// read straight from the job's settings and the layout, and the settable options kept in the
// record.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "job_file_fixture.h"
#include "model/devmode/devmode_flags.h"
#include "platform/simulated/simulation.h"

namespace {

namespace PF = devmode;

// 104 bytes in 32-bit callers; the pointers widen natively.
constexpr int kTextRecordSize = static_cast<int>(sizeof(ReplayTextRecord));

// The smallest printer model the tests share. Its identifiers are repeated by hand further down:
// source 7, paper 9, media type 257 and media 1 appear in the paper and mode control tests, so
// changing one here means changing it there too.
sample::CfgModel BaseModel() {
    sample::CfgModel model;
    // No watermark file: the job opens without one.
    model.header.Flags20 = cfg::DatFlags20::kNoWatermarkFile;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {sample::Source(7, 1)};
    model.papers = {sample::Paper(9, 2976, 4209, 0xFFFFFFFFu)};
    model.mediaTypes = {sample::MediaType(257, 1, 0xFFFFFFFFu)};
    model.media = {sample::Media(1, 257, 0xFFFFFFFFu, cfg::MediaColorModes::kMode1)};
    return model;
}

// Opens jobs through the base fixture and reaches them in two ways: through the handle, as a
// caller would, and through the record behind it. Tests arrange state by one way and check it by
// the other.
class ReplayOptionsTest : public PrintPropertiesTest {
  protected:
    int Get(int type, int kind, void* out, int size) {
        return Get_ReplayOption(Handle(), type, kind, out, size);
    }
    // A one-int answer of size 4.
    std::int32_t GetInt(int type, int kind = 1) {
        // An unlikely start value, so that a call which answers 4 but writes nothing fails the
        // caller's comparison instead of passing as 0 or 1.
        std::int32_t value = -12345;
        EXPECT_EQ(Get(type, kind, &value, 4), 4) << "type " << type;
        return value;
    }
    // The size is only what the call is told. The int behind the pointer is always whole, so a
    // test can claim 3 bytes and still pass a readable value.
    int SetInt(int type, std::int32_t value, int size = 4) {
        return Set_ReplayOption(Handle(), type, 1, &value, size);
    }
    // Returns a snapshot. A later Set does not show in it, so tests fetch the record again after
    // each group of calls they want to check.
    PrintPropertiesRecord Record() {
        PrintPropertiesRecord copy{};
        WithRecord([&](PrintPropertiesRecord& record) { copy = record; });
        return copy;
    }
    // Copies the DEVMODE bytes out of a record snapshot into a typed object. Writing to the result
    // does not reach the job; Change is the way to do that.
    DriverPrivateData Private() {
        DriverDevMode devMode;
        const PrintPropertiesRecord record = Record();
        std::memcpy(&devMode, record.DevMode, sizeof devMode);
        return devMode.Private;
    }
    // A reference into the model's own DEVMODE, so assignments made through it in a StartJob
    // callback alter the settings themselves.
    static DriverPrivateData& P(CSettingsModel& model) { return model.GetDevMode()->Private; }
    // Changes the open job's DEVMODE in place, where the handle's model reads it.
    void Change(const std::function<void(DriverDevMode&)>& f) {
        WithRecord([&f](PrintPropertiesRecord& record) {
            f(*reinterpret_cast<DriverDevMode*>(record.DevMode));
        });
    }
};

// ---- The dispatch.

TEST_F(ReplayOptionsTest, NullHandleAndUnknownTypesAnswerMinusOne) {
    // The 7 must survive both calls: a refused call leaves the caller's buffer alone. No job is
    // open yet, so the null handle has to be refused without one.
    std::int32_t value = 7;
    EXPECT_EQ(Get_ReplayOption(nullptr, 0, 1, &value, 4), -1);
    EXPECT_EQ(Set_ReplayOption(nullptr, 7, 1, &value, 4), -1);
    EXPECT_EQ(value, 7);

    StartJob(BaseModel());
    // Gaps inside the range of types, the first number past its end, both neighbours of the
    // special type 1000, and a negative number.
    for (int type : {6, 29, 36, 999, 1001, -1}) {
        value = 7;
        EXPECT_EQ(Get(type, 1, &value, 4), -1) << type;
        EXPECT_EQ(value, 7) << type;
    }
    // The two directions accept different types. Get answers 3, 5, 12 and 1000, but Set refuses
    // them, while type 6 is refused by Get and accepted by Set.
    for (int type : {3, 5, 12, 1000, -1}) {
        EXPECT_EQ(SetInt(type, 1), -1) << type;
    }
}

TEST_F(ReplayOptionsTest, NullBufferAsksForTheSize) {
    StartJob(BaseModel());
    struct Size {
        int type;
        int kind;
        int size;
    };
    // Kinds of one type can differ in size, as with 24 and 36 bytes for type 13. For types 28 and
    // 30 a second kind is answered with -1 even when only the size is asked for.
    const Size sizes[] = {
        {0, 1, 4},    {1, 1, 4},
        {3, 1, 4},    {5, 1, 4},
        {7, 1, 4},    {8, 1, 4},
        {9, 1, 4},    {10, 1, 4},
        {11, 1, 4},   {12, 1, 4},
        {13, 1, 24},  {13, 2, 36},
        {14, 1, 4},   {14, 2, 8},
        {15, 1, 814}, {16, 1, 4},
        {17, 1, 4},   {18, 1, 260},
        {19, 1, 4},   {20, 1, 260},
        {21, 1, 260}, {22, 1, 4},
        {23, 1, 4},   {24, 1, 4},
        {25, 1, 16},  {26, 1, 4},
        {28, 1, 4},   {28, 2, -1},
        {30, 1, 4},   {30, 2, -1},
        {32, 1, 4},   {33, 1, static_cast<int>(sizeof(ReplayGetPrmFile))},
        {34, 1, 4},   {35, 1, -1},
        {1000, 1, 8},
    };
    for (const Size& s : sizes) {
        EXPECT_EQ(Get(s.type, s.kind, nullptr, 0), s.size)
            << "type " << s.type << " kind " << s.kind;
    }
}

// A buffer one byte short of a fixed answer keeps every byte, and the size is still answered.
TEST_F(ReplayOptionsTest, ABufferSmallerThanTheAnswerIsNotWritten) {
    StartJob(BaseModel());
    struct Short {
        int type;
        int kind;
        int answer;
    };
    // The rows answering -1 belong here as well: types 28 and 30 check the size before they write,
    // whatever the kind.
    const Short cases[] = {
        {0, 1, 4},  {1, 1, 4},    {3, 1, 4},    {7, 1, 4},   {12, 1, 4},   {16, 1, 4},  {17, 1, 4},
        {19, 1, 4}, {22, 1, 4},   {24, 1, 4},   {26, 1, 4},  {27, 1, 4},   {28, 2, -1}, {30, 2, -1},
        {34, 1, 4}, {20, 1, 260}, {21, 1, 260}, {25, 1, 16}, {1000, 1, 8},
    };
    for (const Short& c : cases) {
        // As large as the longest answer in the table, so even a write that should not happen
        // stays inside the array and is caught by the count.
        std::array<std::uint8_t, 260> buffer;
        buffer.fill(0xAB);
        // Rows that answer -1 have no size of their own, so the int they would write sets the
        // limit: 4, tried with 3 and then with -4.
        const int fixed = c.answer > 0 ? c.answer : 4;
        EXPECT_EQ(Get(c.type, c.kind, buffer.data(), fixed - 1), c.answer) << "type " << c.type;
        EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0xAB), 260) << "type " << c.type;
        // A negative size must count as too small. Compared as an unsigned number, -4 would become
        // a huge size and the answer would be written.
        EXPECT_EQ(Get(c.type, c.kind, buffer.data(), -fixed), c.answer) << "type " << c.type;
        EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0xAB), 260) << "type " << c.type;
    }
}

TEST_F(ReplayOptionsTest, KindsQueryAnswersTheNumberOfKinds) {
    StartJob(BaseModel());
    // Pairs of a type and its number of kinds. Type 36 is unknown and counts 0, yet the query
    // itself still succeeds with 8.
    const std::array<std::array<std::int32_t, 2>, 10> cases = {{
        {2, 3},
        {4, 2},
        {13, 2},
        {14, 2},
        {27, 2},
        {33, 2},
        {0, 1},
        {35, 1},
        {1000, 1},
        {36, 0},
    }};
    for (const auto& c : cases) {
        // The buffer is both input and output: the first int names the type and must come back
        // unchanged, the second receives the count. The -5 shows whether it was written.
        std::int32_t query[2] = {c[0], -5};
        EXPECT_EQ(Get(1000, 1, query, 8), 8) << c[0];
        EXPECT_EQ(query[0], c[0]);
        EXPECT_EQ(query[1], c[1]) << c[0];
    }
}

TEST_F(ReplayOptionsTest, AnswersReadFromTheSettings) {
    StartJob(BaseModel(), [](CSettingsModel& model) {
        model.GetDevMode()->dmCopies = 7;
        model.GetDevMode()->dmCollate = 1;
        // Types 5, 10 and 11 read neighbouring bits of this one word. Setting the bits for 5 and
        // 11 but not for 10 shows that they are told apart.
        P(model).PrivateFlags356 =
            PF::PrivateFlags356::kReplayOption5 | PF::PrivateFlags356::kReplayOption11;
        P(model).PrivateFlags352 =
            PF::PrivateFlags352::kPageFlag128 | PF::PrivateFlags352::kOutputPaperAttribute3;
        P(model).PrivateFlags332 = PF::PrivateFlags332::kAuxiliary;
        P(model).PrivateFlags368 = PF::PrivateFlags368::kRollLayoutFlag4;
    });
    EXPECT_EQ(GetInt(5), 1);
    EXPECT_EQ(GetInt(7), 7);
    EXPECT_EQ(GetInt(8), 1);
    EXPECT_EQ(GetInt(9), 1);
    EXPECT_EQ(GetInt(10), 0);  // bit 64 is clear
    EXPECT_EQ(GetInt(11), 1);
    // Comes from the record and not from the DEVMODE: it turns to 1 once AutoRotated is set there.
    EXPECT_EQ(GetInt(23), 0);
    EXPECT_EQ(GetInt(24), 1);
    EXPECT_EQ(GetInt(28), 1);
    EXPECT_EQ(GetInt(32), 1);
    EXPECT_EQ(GetInt(35, 0), 1);
}

TEST_F(ReplayOptionsTest, OneBitAnswersTestTheirOwnBit) {
    // Each answer is 1 with its bit alone and 0 with every other bit of its word.
    using Setter = void (*)(DriverPrivateData&, std::uint32_t);
    struct Case {
        int type;
        int kind;
        Setter set;
        std::uint32_t bit;
    };
    // Type 35 is listed twice because its kinds 0 and 1 both answer from the same bit.
    const Case cases[] = {
        {5, 1, [](DriverPrivateData& p, std::uint32_t v) { p.PrivateFlags356 = v; }, 0x10},
        {9, 1, [](DriverPrivateData& p, std::uint32_t v) { p.PrivateFlags352 = v; }, 0x80},
        {10, 1, [](DriverPrivateData& p, std::uint32_t v) { p.PrivateFlags356 = v; }, 0x40},
        {11, 1, [](DriverPrivateData& p, std::uint32_t v) { p.PrivateFlags356 = v; }, 0x80},
        {28, 1, [](DriverPrivateData& p, std::uint32_t v) { p.PrivateFlags332 = v; }, 0x20},
        {32, 1, [](DriverPrivateData& p, std::uint32_t v) { p.PrivateFlags368 = v; }, 0x4},
        {35, 0, [](DriverPrivateData& p, std::uint32_t v) { p.PrivateFlags352 = v; }, 0x1000},
        {35, 1, [](DriverPrivateData& p, std::uint32_t v) { p.PrivateFlags352 = v; }, 0x1000},
    };
    StartJob(BaseModel());
    for (const Case& c : cases) {
        // The job stays open while its flag word is replaced, so this also requires the answer to
        // be worked out at each call and not kept from the start of the job.
        Change([&c](DriverDevMode& job) { c.set(job.Private, c.bit); });
        EXPECT_EQ(GetInt(c.type, c.kind), 1) << "type " << c.type;
        // The complement catches a mask that is too wide or shifted. For type 5 the word becomes
        // 0xFFFFFFEF, and a test of any bit besides 0x10 would answer 1.
        Change([&c](DriverDevMode& job) { c.set(job.Private, ~c.bit); });
        EXPECT_EQ(GetInt(c.type, c.kind), 0) << "type " << c.type;
    }
}

struct RollFeedCase {
    bool rollConfiguration;
    std::uint32_t flags364;
    int answer;
};

class RollFeedTest : public ReplayOptionsTest, public testing::WithParamInterface<RollFeedCase> {};

// The feed bit is needed in every case. Without a roll configuration it is enough; with one,
// kRollOptionOff must be set as well. So kRollFeed alone gives 1 for the first kind of model and 0
// for the second.
TEST_P(RollFeedTest, RollConfigurationAlsoNeedsTheOptionBit) {
    const RollFeedCase& c = GetParam();
    sample::CfgModel model = BaseModel();
    if (c.rollConfiguration) model.header.Flags28 = cfg::DatFlags28::kRollConfiguration;
    StartJob(model, [&c](CSettingsModel& settings) { P(settings).PrivateFlags364 = c.flags364; });
    EXPECT_EQ(GetInt(16), c.answer);
}

constexpr std::uint32_t kRollFeed = PF::PrivateFlags364::kRollFeed;
constexpr std::uint32_t kRollOptionOff = PF::PrivateFlags364::kRollOptionOff;
INSTANTIATE_TEST_SUITE_P(Cases, RollFeedTest,
                         testing::Values(RollFeedCase{false, kRollFeed, 1},
                                         RollFeedCase{false, kRollOptionOff, 0},
                                         RollFeedCase{true, kRollFeed, 0},
                                         RollFeedCase{true, kRollFeed | kRollOptionOff, 1},
                                         RollFeedCase{true, kRollOptionOff, 0}));

// The return value and the write are independent here: for kind 2 the call answers -1 and still
// fills the int. A caller cannot take -1 from these two types to mean that its buffer is
// unchanged.
TEST_F(ReplayOptionsTest, TypesTwentyEightAndThirtyWriteAlsoForOtherKinds) {
    StartJob(BaseModel(), [](CSettingsModel& model) {
        P(model).PrivateFlags332 = PF::PrivateFlags332::kAuxiliary;
    });
    std::int32_t value = -5;
    EXPECT_EQ(Get(28, 2, &value, 4), -1);
    EXPECT_EQ(value, 1);
    value = -5;
    EXPECT_EQ(Get(30, 2, &value, 4), -1);
    EXPECT_EQ(value, 0);  // the model has no ink-key mask
}

TEST_F(ReplayOptionsTest, SizeChecksSuppressOnlyTheWriting) {
    // Gives types 32 and 35 an answer of 1, so there is something to hold back when the size or
    // the kind does not fit.
    StartJob(BaseModel(), [](CSettingsModel& model) {
        P(model).PrivateFlags368 = PF::PrivateFlags368::kRollLayoutFlag4;
        P(model).PrivateFlags352 = PF::PrivateFlags352::kOutputPaperAttribute3;
    });
    // Longer than the largest answer in the table, 814 bytes, so a full write despite a short size
    // would still land inside the array.
    std::array<std::uint8_t, 900> buffer;
    auto untouched = [&buffer] {
        for (std::uint8_t byte : buffer) {
            if (byte != 0xAB) return false;
        }
        return true;
    };
    struct Case {
        int type;
        int kind;
        int size;
        int answer;
    };
    // Sizes of 100 and 813 for type 15 show that a long answer is not written in part either. The
    // last row has room enough, but kind 2 of type 35 writes nothing, unlike kind 2 of types 28
    // and 30.
    for (const Case& c :
         {Case{15, 1, 100, 814}, Case{15, 1, 813, 814}, Case{13, 1, 23, 24}, Case{13, 2, 35, 36},
          Case{14, 2, 7, 8}, Case{14, 1, 3, 4}, Case{32, 1, 3, 4}, Case{33, 1, 23, -1},
          Case{35, 1, 3, -1}, Case{35, 2, 4, -1}}) {
        buffer.fill(0xAB);
        // For type 33 the -1 in the table is a placeholder, replaced by the size of the structure.
        // For type 35 the -1 is the real answer.
        const int expected =
            c.answer == -1 && c.type == 33 ? static_cast<int>(sizeof(ReplayGetPrmFile)) : c.answer;
        EXPECT_EQ(Get(c.type, c.kind, buffer.data(), c.size), expected) << c.type;
        EXPECT_TRUE(untouched()) << "type " << c.type << " size " << c.size;
    }
}

// The minus sign marks a poster and carries through from the count to the byte size: MultiPage -2
// gives (2 + 1) squared, so -9, and -9 * 84 is -756. A caller must take the absolute value before
// reserving memory.
TEST_F(ReplayOptionsTest, PlacementSizeOfAPosterIsNegative) {
    // A 3 x 3 poster: nine placements of 84 bytes, asked for with no buffer.
    StartJob(BaseModel(), [](CSettingsModel& model) { P(model).MultiPage = -2; });
    EXPECT_EQ(GetInt(3), -9);
    EXPECT_EQ(Get(4, 1, nullptr, 0), -756);
}

TEST_F(ReplayOptionsTest, PagesPerSheetDecideThePlacementSize) {
    struct Case {
        int multiPage;
        bool booklet;
        int pages;
    };
    // A MultiPage of -3 gives -16 placements, so -1344 bytes for kind 1 and -3904 for kind 2. A
    // booklet puts two pages on a sheet whatever positive value MultiPage holds, but 0 stays 0.
    const Case cases[] = {
        {0, false, 0},    {1, false, 1}, {2, false, 2}, {3, false, 4}, {-1, false, -4},
        {-3, false, -16}, {1, true, 2},  {3, true, 2},  {0, true, 0},
    };
    StartJob(BaseModel());
    for (const Case& c : cases) {
        // One job serves all rows, so the duplex fields are written in the rows without a booklet
        // too. Otherwise a booklet row would leak into the next one.
        Change([&c](DriverDevMode& job) {
            job.Private.MultiPage = static_cast<std::int16_t>(c.multiPage);
            job.dmDuplex = c.booklet ? 2 : 1;
            job.Private.DuplexOptions = c.booklet ? PF::DuplexOptions::kBooklet : 0;
        });
        EXPECT_EQ(GetInt(3), c.pages) << c.multiPage << " " << c.booklet;
        EXPECT_EQ(Get(4, 1, nullptr, 0), c.pages * 84) << c.multiPage << " " << c.booklet;
        EXPECT_EQ(Get(4, 2, nullptr, 0), c.pages * 244) << c.multiPage << " " << c.booklet;
    }
}

TEST_F(ReplayOptionsTest, PosterPlacementsNeedTheAbsoluteSize) {
    // A 2 x 2 poster: four placements of 84 bytes, answered as -336.
    StartJob(BaseModel(), [](CSettingsModel& model) { P(model).MultiPage = -1; });
    std::array<std::uint8_t, 4 * 84> buffer;
    buffer.fill(0xAB);
    // One byte short of four placements. The size has to be compared with 336 and not with the
    // signed answer: 335 is greater than -336, so a plain comparison would let the write through.
    EXPECT_EQ(Get(4, 1, buffer.data(), 4 * 84 - 1), -336);
    for (std::uint8_t byte : buffer)
        ASSERT_EQ(byte, 0xAB);
    EXPECT_EQ(Get(4, 1, buffer.data(), 4 * 84), -336);
    for (int tile = 0; tile < 4; ++tile) {
        std::int32_t printed = -1;
        // The first int of each 84-byte placement tells whether the tile is printed. It is copied
        // out because the byte array promises no alignment for an int.
        std::memcpy(&printed, buffer.data() + tile * 84, sizeof printed);
        EXPECT_EQ(printed, 1) << tile;  // no tile is skipped
    }
}

// Values beyond the known layouts on either side. Here -1 is an error and cannot be confused with
// a poster's size, which is a multiple of 84 or 244.
TEST_F(ReplayOptionsTest, PlacementOfAnUnknownLayoutAnswersMinusOne) {
    StartJob(BaseModel(), [](CSettingsModel& model) { P(model).MultiPage = 5; });
    EXPECT_EQ(Get(4, 1, nullptr, 0), -1);
    // The first job is closed before the fixture opens the second. As an ASSERT it stops the test
    // if that fails.
    ASSERT_EQ(ReleasePrintProperties(Handle()), 1);
    StartJob(BaseModel(), [](CSettingsModel& model) { P(model).MultiPage = -4; });
    EXPECT_EQ(Get(4, 2, nullptr, 0), -1);
}

// ---- Layout.

struct RotationCase {
    int orientation;
    int multiPage;
    bool turned180;
    int rotationClass;
    int pageRotated;
};

class RotationClassTest : public ReplayOptionsTest,
                          public testing::WithParamInterface<RotationCase> {};

// In these cases the class is made of two bits: 2 when the page lies rotated, and 1 more when it
// is turned by 180 degrees. Type 22 reports just the first of them, so classes 2 and 3 give 1, and
// classes 0 and 1 give 0. Two pages a sheet swap the roles of portrait and landscape.
TEST_P(RotationClassTest, FromTheRotationCode) {
    const RotationCase& c = GetParam();
    StartJob(BaseModel(), [&c](CSettingsModel& model) {
        model.GetDevMode()->dmOrientation = static_cast<std::int16_t>(c.orientation);
        P(model).MultiPage = static_cast<std::int16_t>(c.multiPage);
        P(model).PrivateFlags352 = c.turned180 ? PF::PrivateFlags352::kPageRotation : 0;
        // A page wider than long: the narrow-page bit stays clear.
        for (int i = 0; i < 4; ++i) {
            P(model).PhysicalPageMargins[i] = 30;
            P(model).PrivateRect728[i] = 30;
        }
        P(model).PhysicalPageWidth = 7016;
        P(model).PhysicalPageLength = 4960;
    });
    EXPECT_EQ(GetInt(1), c.rotationClass);
    EXPECT_EQ(GetInt(22), c.pageRotated);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RotationClassTest,
    testing::Values(RotationCase{2, 1, false, 2, 1},   // code 0: landscape single page
                    RotationCase{1, 1, false, 0, 0},   // code 1: portrait
                    RotationCase{1, 2, false, 2, 1},   // code 3: portrait, two pages a sheet
                    RotationCase{2, 2, false, 0, 0},   // code 2
                    RotationCase{2, 1, true, 3, 1},    // code 8
                    RotationCase{1, 1, true, 1, 0}));  // code 9

// Type 17 combines three toggles: the 180 degree turn flips both bits, swapped margins flip bit 0,
// and two-sided mode 2 flips both again unless the selected side is asked for. With all three, 3 ^
// 1 ^ 3 gives 1. Type 34 leaves out the margins, so the same row gives 3 ^ 3, which is 0.
TEST_F(ReplayOptionsTest, FlipBits) {
    struct Case {
        bool turned180;
        bool swapMargins;
        bool duplexMode2;
        int selection;
        int type17;
        int type34;
    };
    const Case cases[] = {
        {false, false, false, 0, 0, 0},
        {true, false, false, 0, 3, 3},
        {true, true, false, 0, 2, 3},
        {false, true, false, 0, 1, 0},
        // Two-sided mode 2 toggles both bits unless the selected side is asked for.
        {true, true, true, 0, 1, 0},
        {false, false, true, 0, 3, 3},
        // The selected side of a landscape job bound at the top is not flipped.
        {false, false, true, 1, 0, 0},
        {false, true, true, 1, 1, 0},
        {true, false, true, 1, 3, 3},
    };
    StartJob(BaseModel(), [](CSettingsModel& model) { model.GetDevMode()->dmOrientation = 2; });
    for (const Case& c : cases) {
        // Written straight into the record, which bypasses the condition on the duplex field that
        // Set applies to type 6.
        WithRecord([&c](PrintPropertiesRecord& record) { record.RotationSelection = c.selection; });
        Change([&c](DriverDevMode& job) {
            // With style 2 the selected side of a landscape job adds no flip of its own. Style 0
            // would add one, as the test of the selected side further down shows.
            job.Private.DuplexStyle = 2;
            job.Private.PrivateFlags352 = c.turned180 ? PF::PrivateFlags352::kPageRotation : 0;
            job.Private.PrivateFlags324 = c.swapMargins ? PF::PrivateFlags324::kSwapMargins : 0;
            job.dmDuplex = c.duplexMode2 ? 2 : 1;
            job.Private.DuplexOptions = c.duplexMode2 ? PF::DuplexOptions::kMode2 : 0;
        });
        EXPECT_EQ(GetInt(17), c.type17)
            << c.turned180 << c.swapMargins << c.duplexMode2 << c.selection;
        EXPECT_EQ(GetInt(34), c.type34)
            << c.turned180 << c.swapMargins << c.duplexMode2 << c.selection;
    }
}

TEST_F(ReplayOptionsTest, LayoutBits) {
    sample::CfgModel model = BaseModel();
    model.header.Flags28 = cfg::DatFlags28::kRollConfiguration;
    // Together with the roll configuration in the model, these settings raise all five low bits,
    // and 0x1F allows no other bit beside them.
    StartJob(model, [](CSettingsModel& settings) {
        settings.GetDevMode()->dmDuplex = 2;
        P(settings).DuplexOptions = PF::DuplexOptions::kBooklet | PF::DuplexOptions::kMode3;
        P(settings).PrivateWord656 = 2;
    });
    EXPECT_EQ(GetInt(26), 0x1F);
}

// While dmDuplex is 1, the booklet option adds nothing although its bit is set, and neither does a
// PrivateWord656 of 1.
TEST_F(ReplayOptionsTest, OneSidedLayoutHasNoLayoutBits) {
    StartJob(BaseModel(), [](CSettingsModel& settings) {
        settings.GetDevMode()->dmDuplex = 1;
        P(settings).DuplexOptions = PF::DuplexOptions::kBooklet;
        P(settings).PrivateWord656 = 1;
    });
    EXPECT_EQ(GetInt(26), 0);
}

TEST_F(ReplayOptionsTest, PaperAndMediaGiveThePaperBeforeTheAutomaticRotation) {
    StartJob(BaseModel(), [](CSettingsModel& model) {
        model.GetDevMode()->dmPaperSize = 9;
        model.GetDevMode()->dmDefaultSource = 7;
        model.GetDevMode()->dmMediaType = 257;
        P(model).OutputPaperSize = 11;
    });
    // Four ints in a fixed order: output paper, paper, source, media type.
    std::int32_t answer[4] = {};
    EXPECT_EQ(Get(25, 1, answer, 16), 16);
    EXPECT_THAT(answer, testing::ElementsAre(11, 9, 7, 257));

    // The DEVMODE still holds 11 and 9. Once AutoRotated is set, the two saved sizes take their
    // place in the answer, while source and media type keep coming from the DEVMODE.
    WithRecord([](PrintPropertiesRecord& record) {
        record.AutoRotated = 1;
        record.SavedOutputPaperSize = 256;
        record.SavedPaperSize = 70;
    });
    EXPECT_EQ(Get(25, 1, answer, 16), 16);
    EXPECT_THAT(answer, testing::ElementsAre(256, 70, 7, 257));
    EXPECT_EQ(GetInt(23), 1);
}

// ---- Set: the ints of the record and the DEVMODE.

TEST_F(ReplayOptionsTest, SetFlagBitsFromBitZeroOfTheInput) {
    // Bit 0x100 belongs to neither option. It has to survive each step, which shows that Set
    // changes single bits and does not replace the word.
    StartJob(BaseModel(), [](CSettingsModel& model) { P(model).PrivateFlags356 = 0x100; });
    EXPECT_EQ(SetInt(0, 3), 4);  // bit 0 set: PrivateFlags356 bit 4
    EXPECT_EQ(Private().PrivateFlags356, 0x104u);
    EXPECT_EQ(SetInt(1, 1), 4);  // PrivateFlags356 bit 1
    EXPECT_EQ(Private().PrivateFlags356, 0x105u);
    // The input 2 is not zero, but its bit 0 is clear, so the flag is cleared: 0x105 becomes
    // 0x101. Treating every nonzero input as true would set it instead.
    EXPECT_EQ(SetInt(0, 2), 4);  // bit 0 clear
    EXPECT_EQ(Private().PrivateFlags356, 0x101u);
    EXPECT_EQ(SetInt(1, 0), 4);
    EXPECT_EQ(Private().PrivateFlags356, 0x100u);
    // No input: nothing is read or changed, and the size is answered all the same.
    EXPECT_EQ(Set_ReplayOption(Handle(), 0, 1, nullptr, 4), 4);
    EXPECT_EQ(Private().PrivateFlags356, 0x100u);
}

// A type number need not mean the same in both directions: Get answers types 7 and 8 from dmCopies
// and dmCollate, while Set stores them in JobFlags and Option8Value. The duplex field is set first
// because type 6 is ignored without it.
TEST_F(ReplayOptionsTest, SetRecordInts) {
    StartJob(BaseModel(), [](CSettingsModel& model) { model.GetDevMode()->dmDuplex = 2; });
    EXPECT_EQ(SetInt(6, 1), 4);
    EXPECT_EQ(SetInt(7, 3), 4);
    EXPECT_EQ(SetInt(8, -9), 4);
    PrintPropertiesRecord record = Record();
    EXPECT_EQ(record.RotationSelection, 1);
    EXPECT_EQ(record.JobFlags, 3);
    EXPECT_EQ(record.Option8Value, -9);
    for (int type : {6, 7, 8}) {
        EXPECT_EQ(Set_ReplayOption(Handle(), type, 1, nullptr, 4), 4);
        // An input smaller than its int is not read.
        EXPECT_EQ(SetInt(type, 0, 3), 4);
    }
    record = Record();
    EXPECT_EQ(record.RotationSelection, 1);
    EXPECT_EQ(record.JobFlags, 3);
    EXPECT_EQ(record.Option8Value, -9);
}

TEST_F(ReplayOptionsTest, RotationSelectionOnlyWhileTheDuplexFieldIsValid) {
    StartJob(BaseModel(), [](CSettingsModel& model) { model.GetDevMode()->dmDuplex = 0; });
    // Answers 4 although the selection is dropped, so a caller learns nothing of it from the
    // return value.
    EXPECT_EQ(SetInt(6, 1), 4);
    EXPECT_EQ(Record().RotationSelection, 0);
}

TEST_F(ReplayOptionsTest, RotationSelectionDecidesTheFlipOfTheSelectedSide) {
    // Landscape on a wide page, bound at the side: the selected side is flipped.
    StartJob(BaseModel(), [](CSettingsModel& model) {
        model.GetDevMode()->dmOrientation = 2;
        model.GetDevMode()->dmDuplex = 2;
        P(model).DuplexStyle = 0;
        P(model).PhysicalPageWidth = 7016;
        P(model).PhysicalPageLength = 4960;
    });
    EXPECT_EQ(GetInt(1), 2);
    // Selecting the side moves the rotation class from 2, landscape and not turned, to 3,
    // landscape and turned. Both flip bits of type 17 follow.
    EXPECT_EQ(SetInt(6, 1), 4);
    EXPECT_EQ(GetInt(1), 3);
    EXPECT_EQ(GetInt(17), 3);
}

// Set type 10 changes the bit that Get reports as type 32, not the one Get reads for type 10.
// Setting it requires kRollLayoutFlag1 to be there already, clearing it does not, and bit 0 of the
// input decides, so 2 clears. A refused change still answers 4.
TEST_F(ReplayOptionsTest, RollLayoutFlag4) {
    namespace PF368 = PF::PrivateFlags368;
    struct Case {
        std::uint32_t before;
        std::int32_t input;
        int size;
        std::uint32_t after;
    };
    const Case cases[] = {
        {PF368::kRollLayoutFlag1, 1, 4, PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag4},
        {0, 1, 4, 0},  // bit 4 only with bit 1
        {PF368::kRollLayoutFlag1 | PF368::kRollLayoutFlag4, 0, 4, PF368::kRollLayoutFlag1},
        {PF368::kRollLayoutFlag4 | PF368::kRollLayoutFlag8, 2, 4, PF368::kRollLayoutFlag8},
        {PF368::kRollLayoutFlag4, 0, 3, PF368::kRollLayoutFlag4},  // size too small
    };
    StartJob(BaseModel());
    for (const Case& c : cases) {
        Change([&c](DriverDevMode& job) { job.Private.PrivateFlags368 = c.before; });
        EXPECT_EQ(SetInt(10, c.input, c.size), 4);
        EXPECT_EQ(Private().PrivateFlags368, c.after) << c.before << " " << c.input;
    }
}

// ---- Set: the texts.

TEST_F(ReplayOptionsTest, TextsAreCutToTheirLimits) {
    StartJob(BaseModel());
    // Both strings exceed their limits: 300 characters are cut to 61 and 130 to 125.
    const std::string first(300, 'a');
    const std::string second(130, 'b');
    ReplayTextRecord texts{};
    texts.Text1 = first.c_str();
    texts.Text2 = second.c_str();
    EXPECT_EQ(Set_ReplayOption(Handle(), 9, 1, &texts, sizeof texts), kTextRecordSize);
    const PrintPropertiesRecord record = Record();
    EXPECT_EQ(std::string(record.Text1), std::string(61, 'a'));
    EXPECT_EQ(std::string(record.Text2), std::string(125, 'b'));

    texts.Text1 = "short";
    texts.Text2 = nullptr;  // an empty text
    EXPECT_EQ(Set_ReplayOption(Handle(), 9, 1, &texts, sizeof texts), kTextRecordSize);
    EXPECT_STREQ(Record().Text1, "short");
    EXPECT_STREQ(Record().Text2, "");

    // Unlike the int options, which answer 4 without an input, the texts answer -1 for a missing
    // or short record, and the stored texts stay as they were.
    EXPECT_EQ(Set_ReplayOption(Handle(), 9, 1, nullptr, 104), -1);
    EXPECT_STREQ(Record().Text1, "short");
    // A record cut short is no record.
    texts.Text1 = "other";
    EXPECT_EQ(Set_ReplayOption(Handle(), 9, 1, &texts, kTextRecordSize - 1), -1);
    EXPECT_STREQ(Record().Text1, "short");
}

TEST_F(ReplayOptionsTest, TextsKeepDoubleByteCharactersWhole) {
    StartJob(BaseModel());
    // From here on the cut must respect character boundaries. The first text has 80 characters of
    // two bytes; 61 bytes would split the 31st, so 30 characters or 60 bytes remain. In the second
    // the pair fills bytes 125 and 126, so it is dropped whole and 124 bytes remain.
    platform::sim::SetDoubleByteCodePage(true);
    std::string first;
    for (int i = 0; i < 80; ++i)
        first += "\x88\xA0";
    // 124 single bytes, then one double-byte character across the limit of 125.
    const std::string second = std::string(124, 'x') + "\x88\xA0" + "yz";
    ReplayTextRecord texts{};
    texts.Text1 = first.c_str();
    texts.Text2 = second.c_str();
    EXPECT_EQ(Set_ReplayOption(Handle(), 9, 1, &texts, sizeof texts), kTextRecordSize);
    const PrintPropertiesRecord record = Record();
    EXPECT_EQ(std::string(record.Text1), first.substr(0, 60));
    EXPECT_EQ(std::string(record.Text2), std::string(124, 'x'));
}

// ---- Set: mode control.

class ModeControlTest : public ReplayOptionsTest {
  protected:
    // Has to be the very key that Set writes for the fixture's printer. With a wrong path the
    // tests that expect no value would pass without proving anything.
    static constexpr char kPrinterKey[] = "SOFTWARE\\MIRVO\\PRINTER\\Model X\\PRN1";

    // Mode control needs a flag in the model's header and another on the current media, so each
    // can be left out separately. The media flag goes on the one media that Arrange selects.
    static sample::CfgModel ModeControlModel(bool datFlag, bool mediaFlag) {
        sample::CfgModel model = BaseModel();
        if (datFlag) model.header.Flags20 |= cfg::DatFlags20::kModeControl;
        if (mediaFlag) model.media[0].Flags20 = sample::Mask32(cfg::MediaFlags20::kModeControl);
        return model;
    }
    // Gives no value both when the entry is missing and when its data is not four bytes long.
    static std::optional<std::uint32_t> ModeControl() {
        auto value = platform::sim::ReadRegistryValue(platform::RegRoot::kLocalMachine, kPrinterKey,
                                                      "ModeControl");
        if (!value || value->data.size() != 4) return std::nullopt;
        std::uint32_t bits = 0;
        std::memcpy(&bits, value->data.data(), 4);
        return bits;
    }
    // Makes the flagged media the current one. Without this the media flag set in the model might
    // not be the one consulted.
    void Arrange(CSettingsModel& model) {
        P(model).PrivateDword232 = 257;  // the current media: media 1 of media type 257
        P(model).PrivateWord230 = 1;
    }
};

TEST_F(ModeControlTest, InputZeroSetsBitZeroOfThePrinterValue) {
    StartJob(ModeControlModel(true, true), [this](CSettingsModel& m) { Arrange(m); });
    EXPECT_EQ(SetInt(11, 0), 4);
    EXPECT_EQ(ModeControl(), 1u);

    // Bits 1 and 2 are set beforehand, and 0x6 with bit 0 added is 0x7, so the stored value is
    // extended and not overwritten.
    platform::sim::SetRegistryDword(platform::RegRoot::kLocalMachine, kPrinterKey, "ModeControl",
                                    0x6);
    EXPECT_EQ(SetInt(11, 0), 4);
    EXPECT_EQ(ModeControl(), 0x7u);
    // Input 0 acts on the registry value alone; the record's option is left to input 1.
    EXPECT_EQ(Record().Option11Value, 0);
}

TEST_F(ModeControlTest, InputOneSetsTheRecordsOption) {
    StartJob(ModeControlModel(true, true), [this](CSettingsModel& m) { Arrange(m); });
    EXPECT_EQ(SetInt(11, 1), 4);
    EXPECT_EQ(Record().Option11Value, 1);
    EXPECT_EQ(ModeControl(), std::nullopt);
    // Other inputs change neither.
    WithRecord([](PrintPropertiesRecord& record) { record.Option11Value = 0; });
    EXPECT_EQ(SetInt(11, 2), 4);
    EXPECT_EQ(Record().Option11Value, 0);
    EXPECT_EQ(ModeControl(), std::nullopt);
}

struct ModeControlCase {
    bool datFlag;
    bool mediaFlag;
    int size;
};

class ModeControlRefusedTest : public ModeControlTest,
                               public testing::WithParamInterface<ModeControlCase> {};

// Both inputs are tried, because 0 would show in the registry and 1 in the record. Each call still
// answers 4, so a refusal is visible only in the state left behind.
TEST_P(ModeControlRefusedTest, NothingWithoutBothFlagsOrWithAShortInput) {
    const ModeControlCase& c = GetParam();
    StartJob(ModeControlModel(c.datFlag, c.mediaFlag), [this](CSettingsModel& m) { Arrange(m); });
    EXPECT_EQ(SetInt(11, 0, c.size), 4);
    EXPECT_EQ(SetInt(11, 1, c.size), 4);
    EXPECT_EQ(ModeControl(), std::nullopt);
    EXPECT_EQ(Record().Option11Value, 0);
}

// Each row breaks one condition and meets the other two, so no single check can stand in for
// another.
INSTANTIATE_TEST_SUITE_P(Cases, ModeControlRefusedTest,
                         testing::Values(ModeControlCase{false, true, 4},
                                         ModeControlCase{true, false, 4},
                                         ModeControlCase{true, true, 3}));

}  // namespace
