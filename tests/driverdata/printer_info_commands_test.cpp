// The printer information of data ids 217, 223 and 231: the model information file, the
// selected ink set's key and the cache of a record with a state block.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "command_fixture.h"
#include "platform/profile.h"
#include "platform/simulated/simulation.h"

namespace {

namespace sim = platform::sim;

// The base name "MVTEST" is the text RegisterLookup puts in names[29], so the two must change
// together or the commands look for a file that is not there.
constexpr char kVifPath[] = "C:\\WINDOWS\\system32\\MVTEST.VIF";
// The four numbers are distinct and non-zero, so neither a swapped key nor a read that fell back
// to zero can pass ExpectFileValues, which repeats them.
constexpr char kVif[] =
    "[PrnterInfo]\r\nCategory=3\r\n"
    "[InkInfo]\r\nNumInk=6\r\nKindInk=2\r\nKindIC=4\r\n"
    "[VersionInformation]\r\nDiskRevision=1.20A\r\n";
// A non-zero pattern makes a field that the command skipped distinguishable from one it set to
// zero.
constexpr std::uint8_t kFill = 0x55;

// Two ink sets; the header selects the second, whose key bytes are 0x10 + position and whose
// word 0 is 0x33. The first set's bytes would show if the wrong set were read.
sample::CfgModel InkModel(std::uint32_t inkKeyMask) {
    sample::CfgModel model;
    cfg::InkSetRecord first = sample::InkSet({0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8,
                                              0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF});
    first.Word0 = 0x11;
    cfg::InkSetRecord second = sample::InkSet({0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18,
                                               0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F});
    second.Word0 = 0x33;
    model.inkSets = {first, second};
    // The index counts from zero, so 1 picks the second entry of inkSets.
    model.header.Word112 = 1;
    model.header.InkKeyMask = inkKeyMask;
    // The paper, media type, media and item below all carry this one mask, so they agree on the
    // model's single source.
    const std::uint32_t both = cfg::SourceBit(0) | cfg::ScaledSourceBit(0);
    model.sources = {sample::Source(7, 1)};
    model.margins = {sample::Margins(1, 2, 3, 4)};
    model.papers = {sample::Paper(9, 2976, 4209, both)};
    model.mediaTypes = {sample::MediaType(257, 1, both)};
    model.media = {sample::Media(1, 257, both, cfg::MediaColorModes::kMode1)};
    model.itemGroups[0].push_back(sample::Item(1, 257, 1, 1, both));
    return model;
}

class PrinterInfoTest : public DriverCommandTest {
  protected:
    void SetUp() override {
        DriverCommandTest::SetUp();
        // Every test starts with both the name and the file in place; a test that needs another
        // state replaces one of them before its first command.
        RegisterLookup(true);
        sim::PutFile(kVifPath, std::string_view(kVif));
    }

    // The fixture's configuration files and user data, and the model information file's name.
    static void RegisterLookup(bool withVif) {
        sim::LookupData lookup;
        // The length is given because the text holds embedded nulls; without it the string would
        // end after "CFGA0". Three names of five letters with a null each make 18, and three more
        // nulls make 21.
        lookup.lists[3] = {3, std::string("CFGA0\0CFGA1\0CFGA2\0\0\0\0", 21)};
        lookup.names[28] = "USERD";
        if (withVif) lookup.names[29] = "MVTEST";
        sim::RegisterLookup(kPrinter, kModel, lookup);
    }

    // Each ink set has a configuration file of its own; here both sets share one image.
    void StartInk(std::uint32_t inkKeyMask, bool stateful = false) {
        const sample::CfgModel model = InkModel(inkKeyMask);
        // The 1 must match the index InkModel puts in Word112. The file is put before Start so
        // that it is there for the first command.
        PutCfgFile(1, sample::BuildCfgImage(model));
        Start(model, stateful);
    }

    // The text pointer, read out of the packed record.
    static const char* TextOf(const PrinterInfoRecord& record) { return record.DiskRevision; }

    // A record of junk whose text pointer is text (which may be null).
    static PrinterInfoRecord Junk(char* text) {
        PrinterInfoRecord record;
        // The fill must come before the pointer is set, as it covers the whole record, pointer
        // included.
        std::memset(&record, kFill, sizeof record);
        record.DiskRevision = text;
        return record;
    }

    // The text pointer and the revision are left to the caller, since they differ from test to
    // test. Reserved arrives filled with 0x55 from Junk, so the zero check proves that the command
    // clears it.
    static void ExpectFileValues(const PrinterInfoRecord& record, std::uint32_t inkKeyBytes) {
        EXPECT_EQ(record.Version, 1);
        EXPECT_EQ(record.Category, 3);
        EXPECT_EQ(record.NumInk, 6);
        EXPECT_EQ(record.KindInk, 2);
        EXPECT_EQ(record.KindIC, 4);
        EXPECT_EQ(record.InkKeyBytes, inkKeyBytes);
        for (const std::uint8_t byte : record.Reserved)
            EXPECT_EQ(byte, 0);
    }
};

TEST_F(PrinterInfoTest, ReadsTheModelInformationFileOnEveryCallWithoutAStateBlock) {
    StartInk(0x0000000A);
    char revision[MVDD_DISK_REVISION_SIZE];
    // The buffer holds no terminator, so the string comparison below passes only if the command
    // writes one.
    std::memset(revision, 'x', sizeof revision);
    PrinterInfoRecord record = Junk(revision);
    ASSERT_EQ(Get(MVDD_ID_PRINTER_INFO, &record), MVDD_OK);
    // Mask 0xA: key bytes 1 and 3 of the selected set.
    ExpectFileValues(record, 0x1311);
    // The record keeps the caller's pointer; the text goes into the buffer behind it.
    EXPECT_EQ(TextOf(record), revision);
    EXPECT_STREQ(revision, "1.20A");

    // Without a text pointer everything but the revision is filled.
    PrinterInfoRecord bare = Junk(nullptr);
    ASSERT_EQ(Get(MVDD_ID_PRINTER_INFO, &bare), MVDD_OK);
    ExpectFileValues(bare, 0x1311);
    EXPECT_EQ(TextOf(bare), nullptr);

    // With no state block nothing is kept between calls, so the very next call must see 8 in place
    // of 3.
    ASSERT_TRUE(platform::WriteProfileString("PrnterInfo", "Category", "8", kVifPath));
    ASSERT_EQ(Get(MVDD_ID_PRINTER_INFO, &record), MVDD_OK);
    EXPECT_EQ(record.Category, 8);
}

TEST_F(PrinterInfoTest, MissingKeysReadAsZeroAndAnEmptyRevision) {
    // This replaces the file from SetUp. Category sits in a different section here, so its 9 must
    // not be picked up.
    sim::PutFile(kVifPath, std::string_view("[Other]\r\nCategory=9\r\n"));
    StartInk(0);
    // The old text makes the empty result below evidence of a write, not of a skipped field.
    char revision[MVDD_DISK_REVISION_SIZE] = "old";
    PrinterInfoRecord record = Junk(revision);
    ASSERT_EQ(Get(MVDD_ID_PRINTER_INFO, &record), MVDD_OK);
    EXPECT_EQ(record.Version, 1);
    EXPECT_EQ(record.Category, 0);
    EXPECT_EQ(record.NumInk, 0);
    EXPECT_EQ(record.KindInk, 0);
    EXPECT_EQ(record.KindIC, 0);
    EXPECT_EQ(record.InkKeyBytes, 0u);
    EXPECT_STREQ(revision, "");

    // A revision longer than its buffer is cut to fit.
    ASSERT_TRUE(platform::WriteProfileString("VersionInformation", "DiskRevision",
                                             std::string(40, 'R').c_str(), kVifPath));
    // The 40 letters must end up as the buffer size less one, plus a terminator. The case tests a
    // cut only while the buffer has 40 bytes or fewer.
    ASSERT_EQ(Get(MVDD_ID_PRINTER_INFO, &record), MVDD_OK);
    EXPECT_EQ(std::string(revision), std::string(MVDD_DISK_REVISION_SIZE - 1, 'R'));
}

TEST_F(PrinterInfoTest, WithoutAPathToTheFileOnlyTheVersionIsWritten) {
    // The file itself still exists from SetUp; what is gone is its name in the lookup.
    RegisterLookup(false);
    StartInk(0x0000000A);
    char revision[MVDD_DISK_REVISION_SIZE] = "keep";
    PrinterInfoRecord record = Junk(revision);
    EXPECT_EQ(Get(MVDD_ID_PRINTER_INFO, &record), MVDD_E_NO_MODEL);
    EXPECT_EQ(record.Version, 1);
    // It gets the same text pointer as the record passed in, so the two were identical in every
    // byte before the call.
    PrinterInfoRecord untouched = Junk(revision);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    const auto* expected = reinterpret_cast<const unsigned char*>(&untouched);
    const std::size_t from = offsetof(PrinterInfoRecord, Category);
    // The comparison starts at Category because Version, which is written even on this failure,
    // would differ.
    EXPECT_EQ(std::memcmp(bytes + from, expected + from, sizeof record - from), 0);
    EXPECT_STREQ(revision, "keep");
    EXPECT_EQ(Get(MVDD_ID_PRINTER_INFO, nullptr), MVDD_E_BAD_ARGUMENT);
}

TEST_F(PrinterInfoTest, AStateBlockReadsOnceAndCopiesIntoTheCallersOwnBuffer) {
    StartInk(0x0000000A, true);
    char first[MVDD_DISK_REVISION_SIZE] = {};
    PrinterInfoRecord record = Junk(first);
    ASSERT_EQ(Get(MVDD_ID_PRINTER_INFO, &record), MVDD_OK);
    ExpectFileValues(record, 0x1311);
    EXPECT_STREQ(first, "1.20A");

    // The file changes, but the block answers what it read.
    sim::PutFile(kVifPath, std::string_view("[PrnterInfo]\r\nCategory=8\r\n"));
    char second[MVDD_DISK_REVISION_SIZE];
    std::memset(second, 'x', sizeof second);
    PrinterInfoRecord again = Junk(second);
    ASSERT_EQ(Get(MVDD_ID_PRINTER_INFO, &again), MVDD_OK);
    ExpectFileValues(again, 0x1311);
    // The second caller must get its own pointer back, not the first caller's, which the block saw
    // when it read the file.
    EXPECT_EQ(TextOf(again), second);
    EXPECT_STREQ(second, "1.20A");

    PrinterInfoRecord bare = Junk(nullptr);
    ASSERT_EQ(Get(MVDD_ID_PRINTER_INFO, &bare), MVDD_OK);
    ExpectFileValues(bare, 0x1311);
    EXPECT_EQ(TextOf(bare), nullptr);
}

TEST_F(PrinterInfoTest, AFailedReadIsNotKeptAndIsTriedAgain) {
    StartInk(0x0000000A, true);
    // The block's model exists before the failure is arranged.
    FeatureFlagsRecord flags{};
    // Any command that needs the model will do. Without it, lookups made while the model is built
    // could use up the failure arranged below.
    ASSERT_EQ(Get(MVDD_ID_FEATURE_FLAGS, &flags), MVDD_OK);
    // The lookup of the file's name is the command's first lookup call.
    sim::FailCall(sim::Service::kLookup, 1, platform::kErrorFileNotFound);
    char revision[MVDD_DISK_REVISION_SIZE] = "keep";
    PrinterInfoRecord record = Junk(revision);
    EXPECT_EQ(Get(MVDD_ID_PRINTER_INFO, &record), MVDD_E_NO_MODEL);
    // A spent failure proves that the command really reached the lookup and did not fail earlier
    // for another reason.
    EXPECT_FALSE(sim::FailurePending(sim::Service::kLookup));
    EXPECT_EQ(record.Version, 1);
    // Four fill bytes of 0x55 make this value, so Category was not written.
    EXPECT_EQ(record.Category, static_cast<std::int32_t>(0x55555555));
    EXPECT_STREQ(revision, "keep");

    record = Junk(revision);
    ASSERT_EQ(Get(MVDD_ID_PRINTER_INFO, &record), MVDD_OK);
    ExpectFileValues(record, 0x1311);
    EXPECT_STREQ(revision, "1.20A");
}

TEST_F(PrinterInfoTest, InkKeyBytesFollowTheMaskPositionsZeroToFifteen) {
    // Selected key bytes are packed lowest position first into 32 bits. For 0xA, bytes 0x11 and
    // 0x13 give 0x11 | 0x13 << 8 = 0x1311. For 0x1F, bytes 0x10 to 0x13 fill the word and the
    // fifth, 0x14, finds no room.
    const struct {
        std::uint32_t mask;
        std::uint32_t packed;
    } cases[] = {
        {0x0000000A, 0x1311},      // positions 1 and 3
        {0x00000000, 0},           //
        {0x0000001F, 0x13121110},  // only the first four positions
        {0x00018001, 0x1F10},      // positions 0 and 15; 16 selects no key byte
        {0xFFFF0000, 0},           // nothing below 16
        {0x80000004, 0x12},        // position 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mask);
        // SetUp runs once for the whole test, so after the reset each round has to register the
        // lookup and put the file again.
        sim::Reset();
        RegisterLookup(true);
        sim::PutFile(kVifPath, std::string_view(kVif));
        StartInk(c.mask);
        PrinterInfoRecord record = Junk(nullptr);
        ASSERT_EQ(Get(MVDD_ID_PRINTER_INFO, &record), MVDD_OK);
        EXPECT_EQ(record.InkKeyBytes, c.packed);
    }
}

TEST_F(PrinterInfoTest, InkSetRecordReportsTheMediaTypeAndTheSelectedInkSet) {
    StartInk(0);
    devMode()->dmMediaType = 257;
    priv().PrivateWord244 = 77;
    InkSetInfoRecord record;
    std::memset(&record, kFill, sizeof record);
    ASSERT_EQ(Get(MVDD_ID_INK_SET, &record), MVDD_OK);
    EXPECT_EQ(record.Header.Version, 1);
    EXPECT_EQ(record.Header.Size, 24);
    EXPECT_EQ(record.MediaType, 257);
    // The first set would give 0x11 here.
    EXPECT_EQ(record.InkSetWord0, 0x33);
    EXPECT_EQ(record.Value244, 77);
    EXPECT_EQ(record.Reserved, 0);
    EXPECT_EQ(Get(MVDD_ID_INK_SET, nullptr), MVDD_E_BAD_ARGUMENT);
}

TEST_F(PrinterInfoTest, FeatureFlagsAreFixed) {
    StartInk(0);
    FeatureFlagsRecord record{{9, 9}, 9, 0x1234};
    ASSERT_EQ(Get(MVDD_ID_FEATURE_FLAGS, &record), MVDD_OK);
    EXPECT_EQ(record.Header.Version, 1);
    EXPECT_EQ(record.Header.Size, 16);
    EXPECT_EQ(record.Flags, 1);
    // This record's Reserved keeps the caller's value, unlike the ink set record's, which is set
    // to 0.
    EXPECT_EQ(record.Reserved, 0x1234);
    EXPECT_EQ(Get(MVDD_ID_FEATURE_FLAGS, nullptr), MVDD_E_BAD_ARGUMENT);
}

TEST_F(PrinterInfoTest, OnlyTheGetOperationIsOffered) {
    StartInk(0);
    PrinterInfoRecord record = Junk(nullptr);
    // One record serves all three ids, because the operations are expected to be refused whatever
    // the data is.
    for (const int id : {MVDD_ID_PRINTER_INFO, MVDD_ID_INK_SET, MVDD_ID_FEATURE_FLAGS}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Set(id, &record), MVDD_E_NOT_SUPPORTED);
        EXPECT_EQ(Range(id, &record), MVDD_E_NOT_SUPPORTED);
    }
}

}  // namespace
