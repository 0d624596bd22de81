// The job path and command records as the builder creates, fills and frees them, over a model
// built for the case.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "driverdata/job/job_struct_builder.h"
#include "foundation/config/cfg_flags.h"
#include "foundation/registry/printer_value_records.h"
#include "foundation/registry/reg_value_id.h"
#include "model/devmode/devmode_flags.h"
#include "platform/memory.h"
#include "platform/simulated/simulation.h"

namespace {

namespace sim = platform::sim;
using Bytes = std::vector<std::uint8_t>;

// The byte expected wherever an ink or calibration value has no usable stored value, in both the
// "CW:" and the calibration block.
constexpr std::uint8_t kDefault = 0x32;

// One paper, source, margin set, media type and media, enough for a fill to succeed. The version
// goes into header byte 80[1] and comes back as the record's StructVersion. The model is returned
// by value, so a case can alter its copy, but it must do so before handing it to Start.
sample::CfgModel CommandModel(std::uint8_t commandVersion = 1) {
    sample::CfgModel model;
    model.header.Bytes80[1] = commandVersion;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {sample::Source(7, 1)};
    model.margins = {sample::Margins(42, 42, 42, 42)};
    model.papers = {sample::Paper(9, 2976, 4209, 0xFFFFFFFFu)};
    model.mediaTypes = {sample::MediaType(257, 1, 0xFFFFFFFFu)};
    model.media = {sample::Media(1, 257, 0xFFFFFFFFu,
                                 cfg::MediaColorModes::kMode0 | cfg::MediaColorModes::kMode1)};
    model.itemGroups[1].push_back(sample::Item(1, 257, 1, 1, 0xFFFFFFFFu));
    return model;
}

// Copies the bytes so that a whole block can be compared at once, padding included. The size is
// not checked against the block, so it must not exceed what was allocated.
Bytes BlockBytes(const void* block, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(block);
    return Bytes(bytes, bytes + size);
}

// The records hold plain addresses, so the address is first turned back into its block to ask for
// the size.
std::size_t SizeOfBlock(const void* address) {
    return platform::BlockSize(platform::BlockFromAddress(address));
}

// The builder and a model of the record's DEVMODE; every structure made is freed at the end.
class JobRecordsTest : public DriverCommandTest {
  protected:
    // The records go first, then the model, then the fixture, because the model is built over the
    // fixture's DEVMODE. A new builder does the freeing: kind and address are enough, and the
    // builder that made a record is not needed.
    void TearDown() override {
        for (auto& [kind, structure] : made_)
            CJobStructBuilder().FreeJobStruct(kind, structure);
        made_.clear();
        model_.reset();
        DriverCommandTest::TearDown();
    }

    // Built at first use, so a case has to call Start before anything that reaches this. Later
    // changes through devMode() or priv() still show in the next fill, which the loops over one
    // record count on.
    CSettingsModel& Model() {
        if (!model_) model_ = std::make_unique<CSettingsModel>(devMode(), kPrinter, kModel);
        return *model_;
    }
    // Sets the model pointer again on each call but keeps the other members, so path values set
    // through one call are still there when the fill gets the context from another.
    JobStructContext& Context() {
        context_.Model = &Model();
        return context_;
    }
    // Nothing checks that Record matches the kind, so the two must be chosen together. A null
    // result is returned without being noted, and the caller has to test for it.
    template <typename Record>
    Record* Create(int kind) {
        auto* record = static_cast<Record*>(builder_.CreateJobStruct(kind, &Context()));
        if (record) made_.emplace_back(kind, record);
        return record;
    }
    // Makes a new record on each call; all of them live until TearDown. A new record matters where
    // an earlier fill may have freed one of the three created blocks, since such a block does not
    // come back. A failed fill is reported, but the record is still returned.
    JobCommandRecord* FilledCommand() {
        auto* record = Create<JobCommandRecord>(jobstruct::kCommand);
        if (record) {
            EXPECT_EQ(builder_.FillJobStruct(jobstruct::kCommand, record, &Context()), 1);
        }
        return record;
    }
    // Fills an existing record again, so the blocks that an earlier fill freed or made are its
    // starting point.
    int Refill(JobCommandRecord* record) {
        return builder_.FillJobStruct(jobstruct::kCommand, record, &Context());
    }
    void Forget(void* structure) {
        std::erase_if(made_, [&](const auto& entry) { return entry.second == structure; });
    }

    // A printer value of the printer's driver data, as the status reader leaves it.
    void PutPrinterValue(RegValueId id, const void* data, std::uint32_t size,
                         platform::RegType type = platform::RegType::kBinary) {
        // A failed assertion leaves this helper alone: the calling case is marked as failed but
        // runs on. The value goes through Model(), so Start must come first.
        ASSERT_EQ(
            Model().SetPrinterData(nullptr, nullptr, static_cast<int>(id), type, data, size, 0),
            platform::kSuccess);
    }

    // One builder serves the whole case. As a failed allocation stops a builder from making
    // anything more, the case for such failures uses builders of its own.
    CJobStructBuilder builder_;
    JobStructContext context_{};

  private:
    std::unique_ptr<CSettingsModel> model_;
    // Owns the structures until TearDown. The kind is kept beside the address because
    // FreeJobStruct needs both.
    std::vector<std::pair<int, void*>> made_;
};

TEST_F(JobRecordsTest, APathRecordHasTwoEmptyTextBlocksAndTheContextsValues) {
    Start(CommandModel());
    auto* record = Create<JobPathRecord>(jobstruct::kPath);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->PathText1, nullptr);
    ASSERT_NE(record->PathText2, nullptr);
    EXPECT_EQ(SizeOfBlock(record->PathText1), 260u);
    EXPECT_EQ(SizeOfBlock(record->PathText2), 260u);

    // Set after the creation, so the values can reach the record through the fill alone.
    Context().PathValue1 = 5;
    Context().PathValue2 = -7;
    ASSERT_EQ(builder_.FillJobStruct(jobstruct::kPath, record, &Context()), 1);
    EXPECT_EQ(record->PathValue1, 5);
    EXPECT_EQ(record->PathValue2, -7);
    EXPECT_EQ(record->PathList, nullptr);
    EXPECT_EQ(record->PathCount, 0);
    // Checked after the fill: it copies the two numbers and leaves both texts zeroed.
    EXPECT_EQ(BlockBytes(record->PathText1, 260), Bytes(260, 0));
    EXPECT_EQ(BlockBytes(record->PathText2, 260), Bytes(260, 0));
    CSettingsModel* const model = Context().Model;
    EXPECT_EQ(model, &Model());
}

// Looks at the record before any fill. Version 3 is the one whose fill can add the high-precision
// and colour blocks, and even there the creation leaves those pointers null.
TEST_F(JobRecordsTest, ACommandRecordIsMadeWithItsThreeBlocks) {
    Start(CommandModel(3));
    auto* record = Create<JobCommandRecord>(jobstruct::kCommand);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(SizeOfBlock(record), sizeof(JobCommandRecord));
    EXPECT_EQ(SizeOfBlock(record->CwBlock), 32u);
    EXPECT_EQ(SizeOfBlock(record->CcmKeyPath), 260u);
    EXPECT_EQ(SizeOfBlock(record->IwfBlock), 8u);
    // The fill makes these when their conditions hold.
    EXPECT_EQ(record->HighPrecisionBlock, nullptr);
    EXPECT_EQ(record->Reserved64, nullptr);
    EXPECT_EQ(record->ColorBlock, nullptr);
}

TEST_F(JobRecordsTest, AFailedAllocationFreesWhatTheCreationMade) {
    Start(CommandModel(1));
    Model().GetInkCount();  // the configuration data is loaded before the failures
    // The record and its three blocks take an allocation and a lock each.
    for (int n = 1; n <= 8; ++n) {
        // A new builder for each round, because the error state of a failed one would make the
        // next creation return null whatever n is.
        CJobStructBuilder builder;
        // Makes the nth memory call fail. Four blocks with two calls each give eight places to
        // fail, hence the loop's upper bound.
        sim::FailCall(sim::Service::kMemory, n, platform::kErrorNotEnoughMemory);
        EXPECT_EQ(builder.CreateJobStruct(jobstruct::kCommand, &Context()), nullptr) << n;
        // Cleared before the second creation, so its null result comes from the error the builder
        // keeps and not from another failing call.
        sim::ClearFailures();
        EXPECT_EQ(builder.GetErrorState(), jobstruct::kErrorNoMemory) << n;
        // Once failed, the builder allocates nothing more.
        EXPECT_EQ(builder.CreateJobStruct(jobstruct::kPath, &Context()), nullptr) << n;
    }
}

// ---- The command values.

TEST_F(JobRecordsTest, ValuesOfTheFirstWords) {
    Start(CommandModel(2));
    struct Case {
        int word238;
        int value238;
    };
    // The results do not follow the order of the words: 1 gives 2, 2 gives 3, while 3 and 7 both
    // give 1.
    for (const Case& c : {Case{0, 0}, Case{1, 2}, Case{2, 3}, Case{3, 1}, Case{7, 1}}) {
        priv().PrivateWord238 = static_cast<std::uint16_t>(c.word238);
        JobCommandRecord* record = FilledCommand();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->StructVersion, 2);
        EXPECT_EQ(record->Value238, c.value238) << c.word238;
        EXPECT_EQ(record->Reserved44, 0);
    }
}

TEST_F(JobRecordsTest, ColorManagementCodeByModeAndMediaWords) {
    sample::CfgModel model = CommandModel();
    // Colour words W30 to W40 map to 0, 2, 5, 11, 6, 7; monochrome ones to 4, 4, 10, 4, 6, 6.
    cfg::MediaModeBlock& color = model.media[0].Color;
    // The six words give six different codes, so the expected code tells which word was read. Mode
    // 3 in colour expects 11, which among these words Word36 alone gives.
    color.Word30 = 1;
    color.Word32 = 2;
    color.Word34 = 4;
    color.Word36 = 5;
    color.Word38 = 6;
    color.Word40 = 11;
    cfg::MediaModeBlock& mono = model.media[0].Mono;
    // Here Word34 is the one word that gives 10, so mode 1 in monochrome shows that the Mono block
    // was read and not the Color block, whose Word34 gives 5.
    mono.Word30 = 3;
    mono.Word32 = 7;
    mono.Word34 = 0;
    mono.Word36 = -1;
    mono.Word38 = 8;
    mono.Word40 = 9;
    Start(model);

    // Both bits together turn modes 2 and 6 in colour to code 0, where they otherwise give 2 and
    // 6. The roll feed bit alone changes nothing: mode 2 stays at 2.
    constexpr std::uint32_t kBoth =
        devmode::PrivateFlags364::kRollFeed | devmode::PrivateFlags364::kRollOptionOff;
    struct Case {
        int dmColor;
        int mode;
        int sub;
        std::uint32_t flags364;
        int code;
    };
    // With mode 0 the sub word decides: 3 gives 4, 5 gives 11, and 8 to 10 give 6 like 6 itself.
    // Sub 7 gives the code of Word30, which is 0 in colour and 4 in monochrome. Modes 1, 2, 3, 6
    // and 7 take the code of a media word, so mode 1 gives 5 in colour and 10 in monochrome from
    // Word34. Mode 4 gives 4 for both.
    const Case cases[] = {
        {2, 0, 0, 0, 10},    {2, 0, 1, 0, 0},
        {2, 0, 2, 0, 2},     {2, 0, 3, 0, 4},
        {2, 0, 4, 0, 5},     {2, 0, 5, 0, 11},
        {2, 0, 6, 0, 6},     {2, 0, 8, 0, 6},
        {2, 0, 9, 0, 6},     {2, 0, 10, 0, 6},
        {2, 0, 7, 0, 0},     {2, 0, 11, 0, 0},
        {2, 1, 0, 0, 5},     {2, 2, 0, 0, 2},
        {2, 2, 0, kBoth, 0}, {2, 2, 0, devmode::PrivateFlags364::kRollFeed, 2},
        {2, 3, 0, 0, 11},    {2, 4, 0, 0, 4},
        {2, 5, 0, 0, 2},     {2, 6, 0, 0, 6},
        {2, 6, 0, kBoth, 0}, {2, 7, 0, 0, 7},
        {2, 8, 0, 0, 0},     {1, 0, 7, 0, 4},
        {1, 1, 0, 0, 10},    {1, 2, 0, 0, 4},
        {1, 3, 0, 0, 4},     {1, 4, 0, 0, 4},
        {1, 6, 0, 0, 6},     {1, 7, 0, 0, 6},
    };
    // One record is enough for all rows, since each fill works out the code anew from the DEVMODE.
    JobCommandRecord* record = Create<JobCommandRecord>(jobstruct::kCommand);
    ASSERT_NE(record, nullptr);
    for (const Case& c : cases) {
        devMode()->dmColor = static_cast<std::int16_t>(c.dmColor);
        priv().ColorManagementMode = static_cast<std::uint16_t>(c.mode);
        priv().PrivateWord242 = static_cast<std::uint16_t>(c.sub);
        priv().PrivateFlags364 = c.flags364;
        ASSERT_EQ(Refill(record), 1);
        EXPECT_EQ(record->ColorManagementCode, c.code)
            << "dmColor " << c.dmColor << " mode " << c.mode << " sub " << c.sub << " flags "
            << c.flags364;
    }
}

TEST_F(JobRecordsTest, ItemValuesByModeAndPrintMode) {
    sample::CfgModel model = CommandModel();
    // Set in the Color block and not in Mono, so print mode 6 copies nothing in colour but still
    // copies the first two values in monochrome.
    model.media[0].Color.Flags28 = cfg::ModeFlags28::kPrintMode6;
    Start(model);
    // Different values with mixed signs, so that a swapped field or a lost sign shows in the
    // comparison.
    priv().PrivateWord268 = -5;
    priv().PrivateWord270 = 6;
    priv().PrivateWord272 = 7;
    priv().PrivateWord274 = -8;
    priv().PrivateWord276 = 9;
    priv().PrivateWord278 = 10;

    struct Case {
        int dmColor;
        int mode;
        int sub;
        int word246;
        std::int32_t values[6];  // Value268 to Value278
        std::int32_t value246;
    };
    // Mode 0 with sub 0 copies all six words in colour; sub 3, or monochrome, copies the first
    // two. Where nothing is copied Value246 is 180, or 220 for mode 3. A zero word 246 also gives
    // 180, even when the six are copied. Read as signed, 40000 would come out as -25536.
    const Case cases[] = {
        {2, 3, 0, 300, {0, 0, 0, 0, 0, 0}, 220},
        {2, 0, 0, 300, {-5, 6, 7, -8, 9, 10}, 300},
        {2, 0, 0, 0, {-5, 6, 7, -8, 9, 10}, 180},
        {2, 0, 0, 40000, {-5, 6, 7, -8, 9, 10}, 40000},  // word 246 is unsigned
        {2, 0, 3, 300, {-5, 6, 0, 0, 0, 0}, 300},
        {1, 0, 0, 300, {-5, 6, 0, 0, 0, 0}, 300},
        {2, 0, 8, 300, {0, 0, 0, 0, 0, 0}, 180},
        {2, 0, 9, 300, {0, 0, 0, 0, 0, 0}, 180},
        {2, 1, 0, 300, {0, 0, 0, 0, 0, 0}, 180},
        // Print mode 6 on a media offering the special mode, in colour: nothing is copied.
        {2, 0, 6, 300, {0, 0, 0, 0, 0, 0}, 180},
        {1, 0, 6, 300, {-5, 6, 0, 0, 0, 0}, 300},
    };
    for (const Case& c : cases) {
        devMode()->dmColor = static_cast<std::int16_t>(c.dmColor);
        priv().ColorManagementMode = static_cast<std::uint16_t>(c.mode);
        priv().PrivateWord242 = static_cast<std::uint16_t>(c.sub);
        priv().PrivateWord246 = static_cast<std::uint16_t>(c.word246);
        // A new record for each row, so values left by the row before cannot stand in for the
        // expected ones.
        JobCommandRecord* record = FilledCommand();
        ASSERT_NE(record, nullptr);
        const std::int32_t values[6] = {record->Value268, record->Value270, record->Value272,
                                        record->Value274, record->Value276, record->Value278};
        // Compares the six values as one run of 24 bytes, so a mismatch in one of them fails the
        // row as a whole.
        EXPECT_EQ(Bytes(reinterpret_cast<const std::uint8_t*>(values),
                        reinterpret_cast<const std::uint8_t*>(values + 6)),
                  Bytes(reinterpret_cast<const std::uint8_t*>(c.values),
                        reinterpret_cast<const std::uint8_t*>(c.values + 6)))
            << "dmColor " << c.dmColor << " mode " << c.mode << " sub " << c.sub;
        EXPECT_EQ(record->Value246, c.value246) << "mode " << c.mode << " sub " << c.sub;
    }
}

TEST_F(JobRecordsTest, PageRotatedFollowsTheOrientation) {
    Start(CommandModel());
    for (int orientation : {1, 2}) {
        devMode()->dmOrientation = static_cast<std::int16_t>(orientation);
        // The page keeps its upright shape, narrower than long, in both rounds. The orientation is
        // thus the one input that differs.
        priv().PhysicalPageWidth = 2976;
        priv().PhysicalPageLength = 4209;
        JobCommandRecord* record = FilledCommand();
        ASSERT_NE(record, nullptr);
        // Portrait on one page a sheet: the page lies along the sheet.
        EXPECT_EQ(record->PageRotated, orientation == 1 ? 0 : 1) << orientation;
    }
}

// ---- The "CW:" block.

struct CwCase {
    const char* name;
    std::uint8_t inks;
    bool inkCommand;
    // Writes the entry twice. With stored values the first entry takes row 1 and the second row 2,
    // without needing the two row flags below.
    bool twoEntries;
    // Decides the entry's kind byte: 4 gives 2, 6 gives 3 and 7 gives 4, while 5, 10, 12 and 26
    // give 1.
    std::uint8_t keyLength;
    // With a single entry, row 2 is used when this and mediaRow2 are both set; the media flag
    // alone still gives row 1.
    bool twoRows;       // ink configuration 0x4000
    bool mediaRow2;     // media flag 0x400000
    // 0 stores a record whose InkValuesPresent is 0. Its rows are then ignored and the default
    // byte is written, just as with no record.
    int storedPresent;  // -1: no stored value
    Bytes expected;     // empty: no block
};

// An entry takes five bytes more than its inks: three letters, the kind and the closing 0xFE.
Bytes Entry(std::uint8_t kind, const Bytes& inks) {
    Bytes entry = {'C', 'W', ':', kind};
    entry.insert(entry.end(), inks.begin(), inks.end());
    entry.push_back(0xFE);
    return entry;
}

// The entries are followed by one 0xFF, and zeros fill the rest of the 32 bytes. The resize would
// also cut a longer block, so rows whose entries do not fit use an empty expectation instead.
Bytes CwBlock(std::initializer_list<Bytes> entries) {
    Bytes block;
    for (const Bytes& entry : entries)
        block.insert(block.end(), entry.begin(), entry.end());
    block.push_back(0xFF);
    block.resize(32, 0);
    return block;
}

// The stored record has ten values a row, so later inks get the default. Row(0x10, 12) is 0x10 to
// 0x19 followed by two bytes of 0x32.
Bytes Row(std::uint8_t first, std::size_t count) {
    Bytes row;
    for (std::size_t i = 0; i < count; ++i)
        row.push_back(i < 10 ? static_cast<std::uint8_t>(first + i) : kDefault);
    return row;
}

class CwBlockTest : public JobRecordsTest, public testing::WithParamInterface<CwCase> {};

TEST_P(CwBlockTest, Content) {
    const CwCase& c = GetParam();
    sample::CfgModel model = CommandModel();
    // The ink count, the key length, the two-row bit and the command bit share one configuration
    // word, so they have to be combined before Start.
    model.header.InkConfig = sample::InkConfig(c.inks, c.keyLength, c.twoRows) |
                             (c.inkCommand ? cfg::InkConfigFlags::kInkCommand : 0);
    if (c.twoEntries) model.header.Flags20 = cfg::DatFlags20::kTwoInkEntries;
    if (c.mediaRow2) model.media[0].Flags20 = sample::Mask32(cfg::MediaFlags20::kInkRow2);
    Start(model);
    // The value is written after Start, which the model needs, and before the fill that reads it.
    if (c.storedPresent >= 0) {
        Cnf3DataRecord stored{};
        stored.InkValuesPresent = c.storedPresent;
        for (int i = 0; i < 10; ++i) {
            stored.Row1Values[i] = 0x110 + i;  // the low byte is taken
            stored.Row2Values[i] = 0x20 + i;
        }
        PutPrinterValue(RegValueId::kCnf3Data, &stored, sizeof stored);
    }
    JobCommandRecord* record = FilledCommand();
    ASSERT_NE(record, nullptr);
    // The creation makes this block without conditions, so a null pointer here means that the fill
    // freed it and cleared the field.
    if (c.expected.empty()) {
        EXPECT_EQ(record->CwBlock, nullptr);
        return;
    }
    ASSERT_NE(record->CwBlock, nullptr);
    EXPECT_EQ(BlockBytes(record->CwBlock, 32), c.expected);
}

const Bytes kEight(8, kDefault);

// The limit cases follow from the 32 bytes. One entry of 26 inks takes 26 + 5 + 1 = 32 and fits
// exactly, while 27 need 33. Two entries of 10 take 2 * 15 + 1 = 31, and two of 11 need 33. The
// name field becomes part of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CwBlockTest,
    testing::Values(CwCase{"TwoEntriesWithoutStoredValues", 8, true, true, 6, false, false, -1,
                           CwBlock({Entry(3, kEight), Entry(3, kEight)})},
                    CwCase{"StoredValuesRow1ThenRow2", 8, true, true, 4, false, false, 1,
                           CwBlock({Entry(2, Row(0x10, 8)), Entry(2, Row(0x20, 8))})},
                    CwCase{"Row2WhenTheMediaAsks", 4, true, false, 7, true, true, 1,
                           CwBlock({Entry(4, Row(0x20, 4))})},
                    CwCase{"Row1WhenOnlyTheMediaAsks", 4, true, false, 4, false, true, 1,
                           CwBlock({Entry(2, Row(0x10, 4))})},
                    CwCase{"ValuesNotPresent", 4, true, false, 5, false, false, 0,
                           CwBlock({Entry(1, Bytes(4, kDefault))})},
                    CwCase{"InksPastTheTenthHaveNoValue", 12, true, false, 12, false, false, 1,
                           CwBlock({Entry(1, Row(0x10, 12))})},
                    CwCase{"TwentySixInksFillTheBlock", 26, true, false, 26, false, false, -1,
                           CwBlock({Entry(1, Bytes(26, kDefault))})},
                    CwCase{"TwentySevenInksDoNotFit", 27, true, false, 27, false, false, -1, {}},
                    CwCase{"TenInksInTwoEntriesFit", 10, true, true, 10, false, false, -1,
                           CwBlock({Entry(1, Bytes(10, kDefault)), Entry(1, Bytes(10, kDefault))})},
                    CwCase{
                        "ElevenInksInTwoEntriesDoNotFit", 11, true, true, 11, false, false, -1, {}},
                    CwCase{"NoInkCommand", 8, false, true, 6, false, false, -1, {}},
                    CwCase{"NoInks", 0, true, false, 0, false, false, -1, {}}),
    [](const testing::TestParamInfo<CwCase>& param) { return std::string(param.param.name); });

// None of the three created blocks is wanted: 27 inks need 33 bytes, and this model gives neither
// a key path nor calibration data. The second fill therefore meets three null pointers and must
// succeed without writing through them or making new blocks.
TEST_F(JobRecordsTest, AFreedBlockStaysFreedOnTheNextFill) {
    sample::CfgModel model = CommandModel();
    model.header.InkConfig = sample::InkConfig(27, 27, false) | cfg::InkConfigFlags::kInkCommand;
    Start(model);
    JobCommandRecord* record = FilledCommand();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->CwBlock, nullptr);
    EXPECT_EQ(record->CcmKeyPath, nullptr);
    EXPECT_EQ(record->IwfBlock, nullptr);
    ASSERT_EQ(Refill(record), 1);
    EXPECT_EQ(record->CwBlock, nullptr);
    EXPECT_EQ(record->CcmKeyPath, nullptr);
    EXPECT_EQ(record->IwfBlock, nullptr);
}

// ---- The calibration block.

struct IwfCase {
    const char* name;
    bool supported;      // configuration flag 1 of flag word +40
    // The block holds this count in its first byte and then one byte for each value, so its 8
    // bytes have room for at most 7 values.
    std::uint8_t count;  // configuration byte 77
    // Starts with its own count. The values are used if that count equals the configured one.
    Bytes stored;        // "MVIWF_INFO"; empty: none
    Bytes expected;      // the block's first count + 1 bytes; empty: no block
};

class IwfBlockTest : public JobRecordsTest, public testing::WithParamInterface<IwfCase> {};

TEST_P(IwfBlockTest, Content) {
    const IwfCase& c = GetParam();
    sample::CfgModel model = CommandModel();
    if (c.supported) model.header.Flags40 = cfg::DatFlags40::kIwfInfo;
    model.header.Byte77 = c.count;
    Start(model);
    // An empty vector leaves the value out altogether; it does not store one of length zero.
    if (!c.stored.empty()) {
        PutPrinterValue(RegValueId::kIwfInfo, c.stored.data(),
                        static_cast<std::uint32_t>(c.stored.size()));
    }
    JobCommandRecord* record = FilledCommand();
    ASSERT_NE(record, nullptr);
    if (c.expected.empty()) {
        EXPECT_EQ(record->IwfBlock, nullptr);
        return;
    }
    ASSERT_NE(record->IwfBlock, nullptr);
    // Compares the count byte and the values that belong to it, 5 bytes for a count of 4. What
    // follows them in the block is not checked.
    EXPECT_EQ(BlockBytes(record->IwfBlock, c.expected.size()), c.expected);
}

// A stored count of 3 against a configured 4 drops the stored values as a whole, so not even the
// three 9s survive. A count of 7 uses 1 + 7 = 8 bytes and fits; 8 would need 9. A count of 0 gives
// no block even when the feature is supported.
INSTANTIATE_TEST_SUITE_P(
    Cases, IwfBlockTest,
    testing::Values(
        IwfCase{"StoredCountDiffers",
                true,
                4,
                {3, 9, 9, 9, 0, 0, 0, 0},
                {4, kDefault, kDefault, kDefault, kDefault}},
        IwfCase{"StoredValues", true, 4, {4, 9, 8, 7, 6, 0, 0, 0}, {4, 9, 8, 7, 6}},
        IwfCase{"NothingStored", true, 2, {}, {2, kDefault, kDefault}},
        IwfCase{"SevenFillTheBlock", true, 7, {7, 1, 2, 3, 4, 5, 6, 7}, {7, 1, 2, 3, 4, 5, 6, 7}},
        IwfCase{"EightDoNotFit", true, 8, {}, {}}, IwfCase{"CountZero", true, 0, {}, {}},
        IwfCase{"NotSupported", false, 4, {4, 9, 8, 7, 6, 0, 0, 0}, {}}),
    [](const testing::TestParamInfo<IwfCase>& param) { return std::string(param.param.name); });

// ---- Version 3: the colour-management key, the high-precision value and the colour block.

constexpr char kUtilityId[] = "MVXID";
// The part before the last is the text of kUtilityId, which Start3 registers in the lookup data.
// The two constants must be changed together, or the flag would be written under a key the fill
// does not read.
constexpr char kCcmKey[] = "SOFTWARE\\MIRVO\\PRINTER\\CCM\\MVXID\\XXXXXXXXXXXXXXXXXX";

// Cases here call Start3 in place of Start, so that the lookup data is registered before the
// configuration is started.
class Version3Test : public JobRecordsTest {
  protected:
    void Start3(std::uint32_t flags24 = 0, std::uint8_t colorBlockVersion = 0) {
        // The lookup data also names the maintenance identifier.
        sim::LookupData lookup;
        // The length is given because the list has zero bytes between its names: three names of
        // five characters and six zeros make 21. Without it the string would end after the first
        // name.
        lookup.lists[3] = {3, std::string("CFGA0\0CFGA1\0CFGA2\0\0\0\0", 21)};
        lookup.names[28] = "USERD";
        lookup.names[11] = kUtilityId;
        sim::RegisterLookup(kPrinter, kModel, lookup);
        sample::CfgModel model = CommandModel(3);
        model.header.Flags24 = flags24;
        // The colour block is made when this byte is 1; with 2 there is none, even if everything
        // else asks for it.
        model.header.Bytes80[8] = colorBlockVersion;
        Start(model);
    }
    // The low two bits of the first value decide whether there is a block, and the size of the
    // second decides how large it is. A refill reads both again.
    void PutHighPrecision(std::uint32_t hpi, const Bytes& id) {
        PutPrinterValue(RegValueId::kHpiInfo, &hpi, sizeof hpi, platform::RegType::kDword);
        PutPrinterValue(RegValueId::kHighPrecisionId, id.data(),
                        static_cast<std::uint32_t>(id.size()));
    }
};

TEST_F(Version3Test, TheCcmKeyPathWhenTheFlagWordHasEitherLowBit) {
    Start3();
    for (std::uint32_t flag : {0x1u, 0x2u, 0x3u}) {
        sim::SetRegistryDword(platform::RegRoot::kLocalMachine, kCcmKey, "Flag", flag);
        JobCommandRecord* record = FilledCommand();
        ASSERT_NE(record, nullptr);
        ASSERT_NE(record->CcmKeyPath, nullptr) << flag;
        EXPECT_STREQ(record->CcmKeyPath, kCcmKey);
    }
    // Bit 0x4 is neither of the two that count. The new record starts out with a key path block,
    // so the null below is the work of the fill.
    sim::SetRegistryDword(platform::RegRoot::kLocalMachine, kCcmKey, "Flag", 0x4);
    JobCommandRecord* record = FilledCommand();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->CcmKeyPath, nullptr);
    // Once freed, the block does not come back.
    sim::SetRegistryDword(platform::RegRoot::kLocalMachine, kCcmKey, "Flag", 0x2);
    ASSERT_EQ(Refill(record), 1);
    EXPECT_EQ(record->CcmKeyPath, nullptr);
}

// A missing flag value counts like one with neither bit set: the block made at creation is freed.
TEST_F(Version3Test, NoCcmKeyPathWithoutTheFlagValue) {
    Start3();
    JobCommandRecord* record = FilledCommand();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->CcmKeyPath, nullptr);
}

TEST_F(Version3Test, TheHighPrecisionValueInABlockOfItsSize) {
    Start3(cfg::DatFlags24::kHighPrecision);
    // Bit 0x2 alone is enough here, and the later refill uses 0x1 alone, so either bit is shown to
    // work by itself.
    PutHighPrecision(0x2, {1, 2, 3, 4, 5, 6});
    JobCommandRecord* record = FilledCommand();
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->HighPrecisionBlock, nullptr);
    EXPECT_EQ(SizeOfBlock(record->HighPrecisionBlock), 6u);
    EXPECT_EQ(BlockBytes(record->HighPrecisionBlock, 6), (Bytes{1, 2, 3, 4, 5, 6}));

    // A value that has grown gets a block of its new size.
    const Bytes grown = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11};
    PutHighPrecision(0x1, grown);
    // The same record is filled again, so its 6-byte block has to give way to one of 11 bytes. The
    // pointer must be read from the record again afterwards.
    ASSERT_EQ(Refill(record), 1);
    ASSERT_NE(record->HighPrecisionBlock, nullptr);
    EXPECT_EQ(SizeOfBlock(record->HighPrecisionBlock), grown.size());
    EXPECT_EQ(BlockBytes(record->HighPrecisionBlock, grown.size()), grown);

    // Neither low bit of "HPIInfo": the block goes.
    PutHighPrecision(0x4, grown);
    ASSERT_EQ(Refill(record), 1);
    EXPECT_EQ(record->HighPrecisionBlock, nullptr);
    EXPECT_EQ(record->Reserved64, nullptr);
}

TEST_F(Version3Test, NoHighPrecisionBlockWithoutItsFlagOrValue) {
    Start3(cfg::DatFlags24::kHighPrecision);
    // The configuration flag and both low bits are set, so the missing identifier is all that
    // keeps the block away.
    std::uint32_t hpi = 0x3;
    PutPrinterValue(RegValueId::kHpiInfo, &hpi, sizeof hpi, platform::RegType::kDword);
    JobCommandRecord* record = FilledCommand();  // no "HighPrecisionID"
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->HighPrecisionBlock, nullptr);
}

TEST_F(Version3Test, TheColorBlockInTheSecondColourMode) {
    Start3(cfg::DatFlags24::kSecondColorMode, 1);
    priv().ColorMode = 2;
    // Each field gets a value of its own, so two swapped fields would show. 50000 also checks that
    // word 246 is read as unsigned; as a signed word it would be -15536.
    priv().PrivateWord282 = -282;
    priv().PrivateWord284 = 284;
    priv().PrivateWord246 = 50000;
    priv().PrivateWord268 = 268;
    priv().PrivateWord270 = -270;
    priv().PrivateWord286 = 286;
    priv().PrivateWord288 = 288;
    priv().PrivateWord290 = -290;
    // The record keeps just whether this word is nonzero: 7 becomes 1, and the 0 set further down
    // stays 0.
    priv().PrivateWord292 = 7;
    JobCommandRecord* record = FilledCommand();
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->ColorBlock, nullptr);
    // Refers into the record's block, so it must not be used after the refill below, which takes
    // the block away.
    const JobColorBlock& block = *record->ColorBlock;
    EXPECT_EQ(block.Version, 1);
    EXPECT_EQ(block.Value282, -282);
    EXPECT_EQ(block.Value284, 284);
    EXPECT_EQ(block.Value246, 50000);
    EXPECT_EQ(block.Value268, 268);
    EXPECT_EQ(block.Value270, -270);
    EXPECT_EQ(block.Value286, 286);
    EXPECT_EQ(block.Value288, 288);
    EXPECT_EQ(block.Value290, -290);
    EXPECT_EQ(block.Value292Set, 1);

    // Out of the second colour mode the block goes; back in it, it is made again.
    priv().ColorMode = 1;
    ASSERT_EQ(Refill(record), 1);
    EXPECT_EQ(record->ColorBlock, nullptr);
    priv().ColorMode = 2;
    priv().PrivateWord292 = 0;
    // Unlike the three blocks of the creation, this one belongs to the fill, so it can return
    // after it was dropped.
    ASSERT_EQ(Refill(record), 1);
    ASSERT_NE(record->ColorBlock, nullptr);
    EXPECT_EQ(record->ColorBlock->Value292Set, 0);
}

// Differs from the case before in the block version, 2 in place of 1; the flag and the colour mode
// still ask for a block.
TEST_F(Version3Test, NoColorBlockOfAnotherVersion) {
    Start3(cfg::DatFlags24::kSecondColorMode, 2);
    priv().ColorMode = 2;
    JobCommandRecord* record = FilledCommand();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ColorBlock, nullptr);
}

// Sets everything that gives both blocks in version 3: the two flags, block version 1, colour mode
// 2, the low bits and an identifier. The command version of 2 is thus the one reason for the null
// pointers.
TEST_F(JobRecordsTest, VersionTwoHasNoVersionThreeBlocks) {
    sample::CfgModel model = CommandModel(2);
    model.header.Flags24 = cfg::DatFlags24::kHighPrecision | cfg::DatFlags24::kSecondColorMode;
    model.header.Bytes80[8] = 1;
    Start(model);
    priv().ColorMode = 2;
    std::uint32_t hpi = 0x3;
    PutPrinterValue(RegValueId::kHpiInfo, &hpi, sizeof hpi, platform::RegType::kDword);
    const Bytes id = {1, 2, 3};
    PutPrinterValue(RegValueId::kHighPrecisionId, id.data(), 3);
    JobCommandRecord* record = FilledCommand();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->HighPrecisionBlock, nullptr);
    EXPECT_EQ(record->Reserved64, nullptr);
    EXPECT_EQ(record->ColorBlock, nullptr);
}

}  // namespace
