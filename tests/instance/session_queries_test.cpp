// What the session tells the instance about the driver: the driver id, the answers behind the
// printer-specifies record, and names, paths and preset texts.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/config/cfg_flags.h"
#include "session_fixture.h"

namespace {

using sessionstatus::kBadArgument;
using sessionstatus::kNoModel;
using sessionstatus::kNotAvailable;
using sessionstatus::kOk;
using sessionstatus::kQueryFailed;

// Each test builds a model, opens a session on it and puts its queries to that session. The output
// variables start with a value the query must replace, so a call that returned kOk without writing
// its result would still fail the check.
class SessionQueriesTest : public SessionTest {
  protected:
    // The model with a second ink set, which the dat header selects.
    void StartWithInkSets(sample::CfgModel model) {
        model.inkSets = {sample::InkSet({0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19,
                                         0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F}),
                         sample::InkSet({0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9,
                                         0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF})};
        // Word112 is the zero-based index of the ink set in use. With 1 the key bytes come from
        // the second set, so bit 0 of the mask yields 0xA0; the first set would yield 0x10.
        model.header.Word112 = 1;
        // The driver id test calls this once per case, so the cached state of the previous case
        // goes first and the next session has to work from the files written below.
        platform::sim::RemoveRegistryKey(platform::RegRoot::kLocalMachine, kCacheKey);
        const auto image = sample::BuildCfgImage(model);
        PutCfgFile(0, image);
        PutCfgFile(1, image);
    }
};

TEST_F(SessionQueriesTest, TheDriverIdPacksTheKeyBytesTheMaskMarks) {
    struct Case {
        std::uint32_t mask;
        std::uint32_t id;
    };
    const Case cases[] = {
        {0, 0},
        // Bits 0, 2, 5 and 9: key[0] | key[2] << 8 | key[5] << 16 | key[9] << 24.
        {0x225, 0xA9A5A2A0},
        // Fewer than four bits leave the high bytes 0; more than four use the first four.
        {0x8001, 0x0000AFA0},
        {0xFFFF, 0xA3A2A1A0},
        // Bits past the key's 16 bytes mark nothing.
        {0x10000 | 0x4, 0x000000A2},
    };
    for (const Case& c : cases) {
        sample::CfgModel model = SmallModel();
        model.header.InkKeyMask = c.mask;
        StartWithInkSets(model);
        CPicSession& session = OpenFromPrinter();
        std::uint32_t id = 1;
        EXPECT_EQ(session.GetDriverId(&id), kOk) << c.mask;
        EXPECT_EQ(id, c.id) << std::hex << c.mask;
        // Closed before the next case replaces the files the session was opened on.
        session.CloseSession();
    }
}

TEST_F(SessionQueriesTest, TheHeaderAnswersTheSpecifiesCodes) {
    struct Case {
        std::uint8_t byte121;
        std::uint16_t flags122;
        int byteStatus;
        int byteCode;
        int flagCode;
    };
    // Byte 121 is its own code for 1 and 2, while 0 and 3 give 99 with kNotAvailable. The third
    // row sets all flag bits but bit 0 and still expects flag code 1, so none of those bits can
    // raise it to 2.
    const Case cases[] = {
        {1, 0, kOk, 1, 1},
        {2, cfg::DatFlags122::kHeaderFlag1, kOk, 2, 2},
        {3, 0xFFFE, kNotAvailable, 99, 1},
        {0, 0, kNotAvailable, 99, 1},
    };
    for (const Case& c : cases) {
        sample::CfgModel model = SmallModel();
        model.header.Byte121 = c.byte121;
        model.header.Flags122 = c.flags122;
        Restart(model);
        CPicSession& session = OpenFromPrinter();
        int code = 0;
        EXPECT_EQ(session.GetHeaderByteCode(&code), c.byteStatus) << int{c.byte121};
        EXPECT_EQ(code, c.byteCode) << int{c.byte121};
        // The flag code does not depend on the byte: it is answered with kOk even in the rows
        // where the byte code is not available.
        EXPECT_EQ(session.GetHeaderFlagCode(&code), kOk);
        EXPECT_EQ(code, c.flagCode) << c.flags122;
        session.CloseSession();
    }
}

TEST_F(SessionQueriesTest, AnySourceWithFlag400IsReported) {
    for (const bool flagged : {false, true}) {
        sample::CfgModel model = SmallModel();
        // The flag sits on the second source, so looking at the first alone would miss it. The
        // unflagged run sets 0x800 instead, which shows that one particular bit is tested and not
        // just a non-zero word.
        model.sources = {
            sample::Source(7, 1, 0, cfg::SourceFlags12::kKind1),
            sample::Source(8, 2, 0, flagged ? cfg::SourceFlags12::kSourceFlag400 : 0x800)};
        Restart(model);
        CPicSession& session = OpenFromPrinter();
        int has = -1;
        EXPECT_EQ(session.HasSourceFlag1024(&has), kOk);
        EXPECT_EQ(has, flagged ? 1 : 0);
        session.CloseSession();
    }
}

TEST_F(SessionQueriesTest, PrivateWord244GivesItsCodeWithoutTheTopBit) {
    Start(SmallModel());
    // A first session supplies a complete block. The loop then changes a single word in it and
    // opens a new session from the block, so the model stays the same for all cases.
    DriverDevMode block = BlockOf(OpenFromPrinter());
    const struct {
        std::uint16_t word;
        // Bit 15 is dropped before the lookup: 0x8005 becomes 5 and gives 2. Values other than 4
        // and 5 give 0 with kOk, not an error.
        int code;
    } cases[] = {{4, 1}, {5, 2}, {0x8004, 1}, {0x8005, 2}, {6, 0}, {0, 0}, {0x8000, 0}};
    for (const auto& c : cases) {
        block.Private.PrivateWord244 = c.word;
        CPicSession& session = NewSession();
        ASSERT_EQ(session.OpenFromDevMode(&block, Printer()), kOk);
        int code = -1;
        EXPECT_EQ(session.GetWord244Code(&code), kOk);
        EXPECT_EQ(code, c.code) << std::hex << c.word;
    }
}

TEST_F(SessionQueriesTest, NamesPathsAndPresetTexts) {
    Start(SmallModel());
    PutVif("[ExportAPI]\nPICPreset=MVXPRE.TXT\n");
    // Preset i is the text with id 40000 + i. Text 40003 exists on purpose: index 3 is refused
    // below because the range ends at 2, not because its text cannot be found.
    PutStrings({{40000, "Photo"}, {40001, "Text"}, {40002, "Draft"}, {40003, "None"}});
    CPicSession& session = OpenFromPrinter();
    std::string text = "old";
    EXPECT_EQ(session.GetModelNameText(text), kOk);
    EXPECT_EQ(text, kModel);
    EXPECT_EQ(session.GetExtensionPathText(text), kOk);
    EXPECT_EQ(text, kExtensionDllPath);
    EXPECT_EQ(session.GetPresetDllPathText(text), kOk);
    EXPECT_EQ(text, "C:\\WINDOWS\\system32\\MVXPRE.TXT");
    int version = 0;
    EXPECT_EQ(session.GetRecordVersion(&version), kOk);
    EXPECT_EQ(version, 2005);

    const char* presets[] = {"Photo", "Text", "Draft"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(session.GetPresetText(text, i), kOk);
        EXPECT_EQ(text, presets[i]);
    }
    EXPECT_EQ(session.GetPresetText(text, 3), kBadArgument);
    EXPECT_EQ(session.GetPresetText(text, -1), kBadArgument);

    // A driver without a preset file.
    PutVif("[ExportAPI]\n");
    // The session opened earlier is still in use, so the preset file name is looked up at the call
    // and not kept from the opening. On failure the caller's text ends up empty.
    EXPECT_EQ(session.GetPresetDllPathText(text), kQueryFailed);
    EXPECT_EQ(text, "");
}

TEST_F(SessionQueriesTest, AClosedSessionAnswersOnlyTheRecordVersion) {
    // No model is started and nothing is opened, so the queries that need a model answer kNoModel.
    CPicSession& session = NewSession();
    int value = 0;
    std::uint32_t id = 7;
    std::string text;
    EXPECT_EQ(session.GetDriverId(&id), kNoModel);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(session.GetHeaderByteCode(&value), kNoModel);
    // Outputs are set on failure too: the driver id becomes 0 and the byte code 99, the same value
    // it has when the header byte holds no usable code.
    EXPECT_EQ(value, 99);
    EXPECT_EQ(session.GetHeaderFlagCode(&value), kNoModel);
    EXPECT_EQ(session.HasSourceFlag1024(&value), kNoModel);
    EXPECT_EQ(session.GetWord244Code(&value), kNoModel);
    EXPECT_EQ(session.GetModelNameText(text), kNoModel);
    EXPECT_EQ(session.GetExtensionPathText(text), kNoModel);
    EXPECT_EQ(session.GetPresetDllPathText(text), kNoModel);
    EXPECT_EQ(session.GetPresetText(text, 0), kNoModel);
    EXPECT_EQ(session.GetRecordVersion(&value), kOk);
    EXPECT_EQ(value, 2005);
}

}  // namespace
