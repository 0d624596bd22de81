// The watermark store against its file, and the joined user-data stores.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/userdata/user_data_fixture.h"
#include "platform/files.h"

namespace {

namespace sim = platform::sim;
using udtest::FileBytes;
using udtest::kWatPath;
using udtest::LoadAt;
using udtest::PutAt;
using udtest::Stores;
using udtest::Value;
using userdata::WatermarkRecord;
using userdata::WatHeader;

// Runs a Stores object against byte images of the watermark file on the simulated machine. Tests
// build an image with WatFile, put it at kWatPath, and let the first getter or EnsureLoaded bring
// it into the table that later calls share. Setters change that table or the counts in memory, and
// Save carries them to the file, where FileBytes or a second Stores object checks them. Calls are
// qualified with CWatermarkFile where the joined class has a method of that name for more than one
// store.
constexpr std::size_t kRecord = sizeof(WatermarkRecord);

// Starts from a zeroed record, so that whole records can be compared byte for byte. The values
// probe width and sign: -100000 needs more than 16 bits, -2 and -7 must come back negative, and
// 0x8001 must come back as 32769. Number, Type, Name, Rect[2] and BitmapPath depend on the
// argument, so a read from the wrong slot shows.
WatermarkRecord Record(int number) {
    WatermarkRecord record{};
    record.Number = static_cast<std::uint16_t>(number);
    record.Dword2 = -100000;
    // Type 2 marks record 0 alone; a getter that ignored its index would return 2 for record 3,
    // where the test expects 1.
    record.Type = number == 0 ? 2 : 1;
    std::snprintf(record.Name, sizeof record.Name, "WM %d", number);
    record.Position = -2;
    record.Flags = 0x8001;
    record.Rect[0] = 100;
    record.Rect[1] = 200;
    record.Rect[2] = 300 + number;
    record.Rect[3] = 400;
    record.Size = 50;
    record.Color[0] = 1;
    record.Color[1] = 2;
    record.Color[2] = 3;
    record.Word280 = -7;
    std::snprintf(record.BitmapPath, sizeof record.BitmapPath, "C:\\bitmaps\\%d.bmp", number);
    std::strcpy(record.String550, "second");
    record.Aspect = 150;
    return record;
}

// The header's counts and, after it, records 0 .. stored - 1.
std::string WatFile(std::uint32_t fixed, std::uint32_t added, std::uint32_t capacity, int stored,
                    std::uint32_t version = 0x1000) {
    // The counts go into the header as given and are not compared with the number of records
    // stored, so a test can describe a file that is shorter or longer than its header says.
    std::string bytes;
    const WatHeader header{{0xAB, 0xCD}, version, fixed, added, capacity};
    PutAt(bytes, 0, header);
    for (int i = 0; i < stored; ++i)
        PutAt(bytes, sizeof header + static_cast<std::size_t>(i) * kRecord, Record(i));
    return bytes;
}

// Takes the getter as a member pointer, so one helper serves the four count getters. The start
// value 0xDEAD keeps a getter that returns 1 without writing its output from passing as a count of
// 0.
std::uint32_t WatCount(Stores& stores, int (CWatermarkFile::*get)(std::uint32_t*)) {
    std::uint32_t count = 0xDEAD;
    EXPECT_EQ((stores.*get)(&count), 1);
    return count;
}

using WatermarkFileTest = UserDataTest;

TEST_F(WatermarkFileTest, CountsAndRecordsAsTheHeaderGivesThem) {
    // Three fixed records and one added make a count of 4, and the file stores exactly those four.
    // The capacity of 5 concerns room for added records, not records present.
    sim::PutFile(kWatPath, WatFile(3, 1, 5, 4));
    Stores stores;
    EXPECT_EQ(WatCount(stores, &CWatermarkFile::GetWatermarkCount), 4u);
    EXPECT_EQ(WatCount(stores, &CWatermarkFile::GetFixedCount), 3u);
    EXPECT_EQ(WatCount(stores, &CWatermarkFile::GetAddedCount), 1u);
    EXPECT_EQ(WatCount(stores, &CWatermarkFile::GetAddedCapacity), 5u);
    EXPECT_EQ(stores.GetWatermarkCount(nullptr), 0);

    int value = 0;
    ASSERT_EQ(stores.GetWatermarkType(0, &value), 1);
    EXPECT_EQ(value, 2);
    ASSERT_EQ(stores.GetWatermarkType(3, &value), 1);
    EXPECT_EQ(value, 1);
    // The limit for an index is the count of 4, not the 8 slots of the table, so index 3 is the
    // last one accepted.
    EXPECT_EQ(stores.GetWatermarkType(4, &value), 0);
    ASSERT_EQ(stores.GetWatermarkDword2(1, &value), 1);
    EXPECT_EQ(value, -100000);
    ASSERT_EQ(stores.GetWatermarkPosition(1, &value), 1);
    EXPECT_EQ(value, -2);
    ASSERT_EQ(stores.GetWatermarkFlags(1, &value), 1);
    // The flags are widened without sign: 0x8001 gives 32769 and not -32767.
    EXPECT_EQ(value, 0x8001);
    ASSERT_EQ(stores.GetWatermarkSize(1, &value), 1);
    EXPECT_EQ(value, 50);
    ASSERT_EQ(stores.GetWatermarkWord280(1, &value), 1);
    EXPECT_EQ(value, -7);
    ASSERT_EQ(stores.GetWatermarkAspect(1, &value), 1);
    EXPECT_EQ(value, 150);

    std::int32_t rect[4] = {};
    // The four 32-bit values need 16 bytes; a buffer one byte short is refused as a whole, not
    // filled in part.
    EXPECT_EQ(stores.GetWatermarkRect(2, rect, 15), 0);
    ASSERT_EQ(stores.GetWatermarkRect(2, rect, sizeof rect), 1);
    EXPECT_THAT(rect, testing::ElementsAre(100, 200, 302, 400));
    std::uint8_t color[4] = {};
    // Colour is handed over as four bytes although Record sets three, so a size of 3 is refused
    // and the fourth byte reads 0.
    EXPECT_EQ(stores.GetWatermarkColor(2, color, 3), 0);
    ASSERT_EQ(stores.GetWatermarkColor(2, color, sizeof color), 1);
    EXPECT_THAT(color, testing::ElementsAre(1, 2, 3, 0));

    char text[260] = {};
    ASSERT_EQ(stores.GetWatermarkName(3, text, sizeof text), 1);
    EXPECT_STREQ(text, "WM 3");
    // A 3-byte buffer holds two characters and the terminator, so "WM 3" becomes "WM". Text is cut
    // to fit, unlike the rectangle, the colour and the record, which refuse a short buffer.
    EXPECT_EQ(stores.GetWatermarkName(3, text, 3), 1);  // cut, still 1
    EXPECT_STREQ(text, "WM");
    ASSERT_EQ(stores.GetWatermarkBitmapPath(1, text, sizeof text), 1);
    EXPECT_STREQ(text, "C:\\bitmaps\\1.bmp");
    ASSERT_EQ(stores.GetWatermarkString550(1, text, sizeof text), 1);
    EXPECT_STREQ(text, "second");
    EXPECT_EQ(stores.GetWatermarkName(4, text, sizeof text), 0);

    WatermarkRecord record{};
    EXPECT_EQ(stores.GetWatermarkRecord(0, &record, kRecord - 1), 0);
    ASSERT_EQ(stores.GetWatermarkRecord(0, &record, kRecord), 1);
    const WatermarkRecord expected = Record(0);
    // Compares the whole record, including the bytes behind the string terminators, which the
    // getters for single fields do not reveal.
    EXPECT_EQ(std::memcmp(&record, &expected, kRecord), 0);

    // The table holds fixed + capacity = 8 records.
    ASSERT_NE(stores.GetRecords(), nullptr);
    EXPECT_EQ(Value(stores.GetRecords()[3].Number), 3);
    // One byte longer than the table, so that the oversized call below still points at memory the
    // test owns.
    const std::vector<std::uint8_t> replacement(8 * kRecord + 1, 0x11);
    EXPECT_EQ(stores.ReplaceRecords(replacement.data(), 8 * kRecord + 1), 0);
    ASSERT_EQ(stores.ReplaceRecords(replacement.data(), 8 * kRecord), 1);
    ASSERT_EQ(stores.GetWatermarkSize(3, &value), 1);
    // Each byte is now 0x11, so the 16-bit size reads 0x1111. The getter sees the replaced table
    // at once, without a reload, and index 3 stays valid because the count is kept apart from the
    // records.
    EXPECT_EQ(value, 0x1111);
    EXPECT_THAT(sim::MessageBoxes(), testing::IsEmpty());
}

// Two counts are at work: the added count kept for the header, and the watermark count that bounds
// the indexes and decides how many records Save writes. Setting the first to 2 does not raise the
// second to 3 + 2 = 5; it stays 4, and so does the number of records in the file.
TEST_F(WatermarkFileTest, TheAddedCountReachesTheFileOnlyThroughTheHeader) {
    sim::PutFile(kWatPath, WatFile(3, 1, 5, 4));
    Stores stores;
    const std::uint32_t two = 2;
    ASSERT_EQ(stores.SetAddedCount(&two), 1);
    EXPECT_EQ(WatCount(stores, &CWatermarkFile::GetWatermarkCount), 4u);
    ASSERT_EQ(stores.CWatermarkFile::Save(), 1);
    std::string bytes = FileBytes(kWatPath);
    ASSERT_EQ(bytes.size(), sizeof(WatHeader) + 4 * kRecord);
    const auto header = LoadAt<WatHeader>(bytes, 0);
    EXPECT_EQ(Value(header.AddedCount), 2u);
    EXPECT_EQ(Value(header.FixedCount), 3u);
    EXPECT_EQ(header.Lead[0], 0xAB);
    EXPECT_EQ(header.Lead[1], 0xCD);

    const std::uint32_t five = 5;
    // Raising the watermark count is what makes Save write a fifth record, from a table slot that
    // the loaded file did not fill.
    ASSERT_EQ(stores.SetWatermarkCount(&five), 1);
    ASSERT_EQ(stores.CWatermarkFile::Save(), 1);
    EXPECT_EQ(FileBytes(kWatPath).size(), sizeof(WatHeader) + 5 * kRecord);

    // No count passes what holds it.
    const std::uint32_t six = 6;
    const std::uint32_t nine = 9;
    // The added count may reach the capacity of 5, so 6 is refused. The watermark count may reach
    // 3 + 5 = 8, so 9 is refused and 8 is accepted further down. A refused call leaves the old
    // counts, 2 and 5, in place.
    EXPECT_EQ(stores.SetAddedCount(&six), 0);
    EXPECT_EQ(stores.SetWatermarkCount(&nine), 0);
    EXPECT_EQ(WatCount(stores, &CWatermarkFile::GetAddedCount), 2u);
    EXPECT_EQ(WatCount(stores, &CWatermarkFile::GetWatermarkCount), 5u);
    const std::uint32_t eight = 8;
    EXPECT_EQ(stores.SetWatermarkCount(&eight), 1);
}

TEST_F(WatermarkFileTest, ChangedRecordsSurviveARoundTrip) {
    sim::PutFile(kWatPath, WatFile(2, 0, 2, 2));
    {
        // This object ends with the block, so the values checked after it must come from the file
        // and not from the table changed here.
        Stores stores;
        // Position and flags are kept in 16 bits: 0x12345 comes back as 0x2345 and 0x1FFFF as
        // 0xFFFF. The setters cut the value and still return 1.
        ASSERT_EQ(stores.SetWatermarkPosition(1, 0x12345), 1);
        ASSERT_EQ(stores.SetWatermarkSize(1, 75), 1);
        ASSERT_EQ(stores.SetWatermarkFlags(1, 0x1FFFF), 1);
        ASSERT_EQ(stores.SetWatermarkAspect(1, -3), 1);
        const std::int32_t rect[4] = {1, 2, 3, 4};
        EXPECT_EQ(stores.SetWatermarkRect(1, rect, 17), 0);
        ASSERT_EQ(stores.SetWatermarkRect(1, rect, sizeof rect), 1);
        WatermarkRecord record = Record(7);
        // Index 2 lies past the count of 2, though the table has room for 2 + 2 = 4 records; a
        // setter cannot append.
        EXPECT_EQ(stores.SetWatermarkRecord(2, &record, kRecord), 0);
        // The index chooses the slot, not the record's own Number, so record 7 lands in slot 0 and
        // its name is read back from there.
        ASSERT_EQ(stores.SetWatermarkRecord(0, &record, kRecord), 1);
        EXPECT_EQ(stores.SetWatermarkSize(2, 75), 0);
        ASSERT_EQ(stores.CWatermarkFile::Save(), 1);
    }
    Stores stores;
    int value = 0;
    ASSERT_EQ(stores.GetWatermarkPosition(1, &value), 1);
    EXPECT_EQ(value, 0x2345);
    ASSERT_EQ(stores.GetWatermarkSize(1, &value), 1);
    EXPECT_EQ(value, 75);
    ASSERT_EQ(stores.GetWatermarkFlags(1, &value), 1);
    EXPECT_EQ(value, 0xFFFF);
    ASSERT_EQ(stores.GetWatermarkAspect(1, &value), 1);
    EXPECT_EQ(value, -3);
    std::int32_t rect[4] = {};
    ASSERT_EQ(stores.GetWatermarkRect(1, rect, sizeof rect), 1);
    EXPECT_THAT(rect, testing::ElementsAre(1, 2, 3, 4));
    char name[32] = {};
    ASSERT_EQ(stores.GetWatermarkName(0, name, sizeof name), 1);
    EXPECT_STREQ(name, "WM 7");
}

// A missing file becomes an empty one, which fails the version check: the store answers
// EnsureLoaded with 1 but holds nothing, and shows the message on each load.
TEST_F(WatermarkFileTest, AMissingFileLeavesAnEmptyStore) {
    {
        Stores stores;
        EXPECT_EQ(stores.CWatermarkFile::EnsureLoaded(), 1);
        EXPECT_EQ(WatCount(stores, &CWatermarkFile::GetWatermarkCount), 0u);
        int value = 0;
        EXPECT_EQ(stores.GetWatermarkType(0, &value), 0);
        // With no table loaded Save refuses, which is why the file made by the load is still empty
        // below.
        EXPECT_EQ(stores.CWatermarkFile::Save(), 0);
        EXPECT_EQ(stores.GetRecords(), nullptr);
    }
    ASSERT_TRUE(sim::FileExists(kWatPath));
    EXPECT_EQ(FileBytes(kWatPath), "");
    Stores again;
    EXPECT_EQ(again.CWatermarkFile::EnsureLoaded(), 1);
    EXPECT_THAT(MessageTexts(), testing::Contains("Version Error of wat file"));
    // A lower bound, because a getter on a store that holds nothing may try the load again and
    // show the message once more.
    EXPECT_GE(MessageTexts().size(), 2u);
    EXPECT_EQ(sim::MessageBoxes()[0].caption, "UI DLL Message");
}

TEST_F(WatermarkFileTest, AModelWithoutWatermarkFileReadsAndMakesNothing) {
    cfgtest::TestImage image = udtest::Image();
    // The flag sits in the model's configuration, so the image must be in use before the store
    // first loads. Unlike a missing file, this case answers 0, creates no file and shows no
    // message.
    image.dat.Flags20 = cfg::DatFlags20::kNoWatermarkFile;
    UseImage(image);
    Stores stores;
    EXPECT_EQ(stores.CWatermarkFile::EnsureLoaded(), 0);
    EXPECT_EQ(CUserDataFiles::EnsureLoaded(&stores, 3), 0);
    std::uint32_t count = 7;
    EXPECT_EQ(stores.GetWatermarkCount(&count), 0);
    EXPECT_FALSE(sim::FileExists(kWatPath));
    EXPECT_THAT(sim::MessageBoxes(), testing::IsEmpty());
}

// The header claims 9 added records with room for 3, so the added count is cut to 3 and the total
// becomes 2 + 3 = 5. Index 4 is the last valid one, though the file stores 11 records.
TEST_F(WatermarkFileTest, AnAddedCountAboveTheCapacityReadsOnlyWhatFits) {
    sim::PutFile(kWatPath, WatFile(2, 9, 3, 11));
    Stores stores;
    EXPECT_EQ(WatCount(stores, &CWatermarkFile::GetWatermarkCount), 5u);
    EXPECT_EQ(WatCount(stores, &CWatermarkFile::GetAddedCount), 3u);
    int value = 0;
    ASSERT_EQ(stores.GetWatermarkType(4, &value), 1);
    EXPECT_EQ(stores.GetWatermarkType(5, &value), 0);
    ASSERT_EQ(stores.CWatermarkFile::Save(), 1);
    Stores again;
    EXPECT_EQ(WatCount(again, &CWatermarkFile::GetWatermarkCount), 5u);
}

TEST_F(WatermarkFileTest, TablesTooLargeToHoldAreRefused) {
    struct Case {
        std::uint32_t fixed, added, capacity;
    };
    // The sum overflows 32 bits; the bytes pass what one read can move.
    const Case cases[] = {{0xFFFFFFF0u, 0, 0x20}, {0x00A0A0A0u, 1, 0}, {1, 0, 0xFFFFFFFFu}};
    // In the first case 0xFFFFFFF0 + 0x20 wraps to 0x10 in 32 bits, and in the last 1 + 0xFFFFFFFF
    // wraps to 0; a wrapped sum would pass for a small table. The middle sum fits, but its size in
    // bytes does not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixed);
        sim::PutFile(kWatPath, WatFile(c.fixed, c.added, c.capacity, 2));
        Stores stores;
        // EnsureLoaded answers 1 even though Load itself fails, so its result does not tell that
        // records are present; the count and GetRecords do.
        EXPECT_EQ(stores.CWatermarkFile::EnsureLoaded(), 1);
        EXPECT_EQ(stores.CWatermarkFile::Load(), 0);
        EXPECT_EQ(stores.GetRecords(), nullptr);
        EXPECT_EQ(WatCount(stores, &CWatermarkFile::GetWatermarkCount), 0u);
        EXPECT_EQ(stores.CWatermarkFile::Save(), 0);
    }
}

TEST_F(WatermarkFileTest, AShortFileLeavesTheMissingRecordsZero) {
    sim::PutFile(kWatPath, WatFile(3, 0, 0, 1));
    Stores stores;
    EXPECT_EQ(WatCount(stores, &CWatermarkFile::GetWatermarkCount), 3u);
    // Starts at -1, so the 0 expected below must have been written by the getter. Record 0, the
    // one stored, has size 50.
    int value = -1;
    ASSERT_EQ(stores.GetWatermarkSize(2, &value), 1);
    EXPECT_EQ(value, 0);
}

// A locked file is read as nothing, is not replaced by an empty one, and a save over it fails.
TEST_F(WatermarkFileTest, ALockedFileIsNeitherReadNorReplaced) {
    const std::string bytes = WatFile(2, 0, 0, 2);
    sim::PutFile(kWatPath, bytes);
    Stores stores;
    {
        platform::UniqueFile lock(platform::OpenFile(
            kWatPath, platform::access::kRead, platform::share::kNone, nullptr,
            platform::Disposition::kOpenExisting, platform::attributes::kNormal));
        EXPECT_EQ(WatCount(stores, &CWatermarkFile::GetWatermarkCount), 0u);
        EXPECT_EQ(FileBytes(kWatPath), bytes);
    }
    // The same object now reads both records: a load that failed on the lock is not remembered,
    // and the next getter tries again.
    EXPECT_EQ(WatCount(stores, &CWatermarkFile::GetWatermarkCount), 2u);
    {
        platform::UniqueFile lock(platform::OpenFile(
            kWatPath, platform::access::kRead, platform::share::kNone, nullptr,
            platform::Disposition::kOpenExisting, platform::attributes::kNormal));
        EXPECT_EQ(stores.CWatermarkFile::Save(), 0);
    }
    // The open (2, after the probe) and each write (3, 4) of a save.
    for (int call = 2; call <= 4; ++call) {
        SCOPED_TRACE(call);
        sim::FailCall(sim::Service::kFiles, call, platform::kErrorAccessDenied);
        EXPECT_EQ(stores.CWatermarkFile::Save(), 0);
        // Shows that the planned failure was used up, so the save did make that many file calls
        // and failed for this reason.
        EXPECT_FALSE(sim::FailurePending(sim::Service::kFiles));
    }
    // The failed saves leave the table in memory intact, so a later save can still succeed.
    EXPECT_EQ(stores.CWatermarkFile::Save(), 1);
    EXPECT_THAT(sim::MessageBoxes(), testing::IsEmpty());
}

TEST_F(WatermarkFileTest, TheJoinedStoresLoadByKind) {
    sim::PutFile(kWatPath, WatFile(1, 0, 0, 1));
    EXPECT_EQ(CUserDataFiles::EnsureLoaded(nullptr, 2), 0);
    Stores stores;
    // Kinds run from 0 to 3; the values on both sides are refused, as is a null object above.
    EXPECT_EQ(stores.EnsureLoaded(4), 0);
    EXPECT_EQ(stores.EnsureLoaded(-1), 0);
    EXPECT_EQ(stores.EnsureLoaded(0), 1);
    EXPECT_TRUE(stores.IsLoaded());
    EXPECT_EQ(stores.EnsureLoaded(1), 1);
    // Checked between kinds 1 and 2 on purpose: the file at kUcfPath does not exist until kind 2
    // is loaded.
    EXPECT_FALSE(sim::FileExists(udtest::kUcfPath));
    EXPECT_EQ(stores.EnsureLoaded(2), 1);
    EXPECT_TRUE(sim::FileExists(udtest::kUcfPath));
    EXPECT_EQ(stores.EnsureLoaded(3), 1);
    EXPECT_EQ(WatCount(stores, &CWatermarkFile::GetWatermarkCount), 1u);
    // One configuration serves both stores.
    CCfgDat& viaSettings = static_cast<CUserSettingsFile&>(stores);
    CCfgDat& viaWatermarks = static_cast<CWatermarkFile&>(stores);
    // Equal addresses prove a single shared CCfgDat base. With two copies, the settings and the
    // watermarks could work from different configurations.
    EXPECT_EQ(&viaSettings, &viaWatermarks);
}

}  // namespace
