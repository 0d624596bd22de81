// The print-properties exports as a replay tool uses them, on a job stored from the sample
// desk printer's defaults: open the stored file, refuse a damaged one, copy, compare and release
// handles, read the DEVMODE back, name the paper and media, place the pages of a poster and
// make the job structures of the stored job.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "mvuict/devmode.h"
#include "mvuict/mvdd.h"
#include "mvuict/printprops.h"
#include "sample_setup.h"

namespace {

constexpr char kModel[] = "MV Desk 100";
constexpr char kQueue[] = "MV Desk 100 Office";
// Every stored job goes to this one path, each overwriting the last.
constexpr char kJobFile[] = "C:\\mvuict_export_job.mvp";
constexpr int kA4 = 9;

// The desk printer's defaults, changed through the driver-data exports.
class StoredJob : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareSampleDriver();
        // One zeroed buffer holds the driver record and, directly behind it, the DEVMODE.
        bytes_.assign(MVDD_MIN_STATEFUL_SIZE + MVDD_DEVMODE_SIZE, 0);
        auto* record = reinterpret_cast<DriverDataContext*>(bytes_.data());
        // This must equal the offset devMode() uses, and it is the smallest header size for which
        // MVDD_Open keeps state.
        record->HeaderSize = MVDD_MIN_STATEFUL_SIZE;
        // sizeof counts the terminator, so the whole string is copied; the same holds for the
        // queue name below.
        std::memcpy(record->ModelName, kModel, sizeof kModel);
        std::memcpy(devMode()->dmDeviceName, kQueue, sizeof kQueue);
        // The model and queue names must be in place before the defaults are asked for, and the
        // defaults before the record is opened and changed.
        ASSERT_EQ(MVDD_GetOrgDevMode(record, devMode()), 1);
        ASSERT_EQ(MVDD_Open(record), MVDD_OK);
        // The default paper depends on the locale, Letter where inches are used. Setting A4 makes
        // the paper names below the same on every machine.
        PaperSizeSetRecord a4{{1, sizeof(PaperSizeSetRecord)}, 0, 0, kA4};
        ASSERT_EQ(MVDD_SetData(record, MVDD_ID_PAPER_SIZE, &a4), MVDD_OK);
    }
    void TearDown() override {
        // Releases what Keep collected; a handle that a test releases itself must not be in this
        // list.
        for (MVUICT_HGLOBAL handle : handles_)
            ReleasePrintProperties(handle);
        MVDD_Close(reinterpret_cast<DriverDataContext*>(bytes_.data()));
        RemoveTestFile(kJobFile);
    }

    // Points into bytes_, which must not be resized after SetUp.
    DriverDevMode* devMode() {
        return reinterpret_cast<DriverDevMode*>(bytes_.data() + MVDD_MIN_STATEFUL_SIZE);
    }
    // Changes the DEVMODE in bytes_, so only files built afterwards carry the new layout; jobs
    // already opened keep theirs.
    void SetMultiPage(int layout) {
        MultiPageRecord multiPage{{1, sizeof(MultiPageRecord)}, layout, {}};
        ASSERT_EQ(MVDD_SetData(reinterpret_cast<DriverDataContext*>(bytes_.data()),
                               MVDD_ID_MULTI_PAGE, &multiPage),
                  MVDD_OK);
    }

    // The file as the driver stores it: the header, then the DEVMODE at devModeOffset.
    std::vector<std::uint8_t> JobFileBytes(std::uint16_t devModeOffset = 12,
                                           std::uint16_t version = MVPP_FILE_VERSION) {
        // The file ends exactly where the DEVMODE does. With 148 public and 764 private bytes,
        // offset 12 gives 12 + 912 = 924 bytes. Bytes between the header and a larger offset stay
        // zero.
        std::vector<std::uint8_t> file(devModeOffset + MVDD_DEVMODE_SIZE, 0);
        const PrintPropertiesFileHeader header{MVPP_FILE_MAGIC, devModeOffset, version, {}};
        std::memcpy(file.data(), &header, sizeof header);
        std::memcpy(file.data() + devModeOffset, devMode(), MVDD_DEVMODE_SIZE);
        return file;
    }
    // Answers null when the file is refused, which the damage test relies on.
    MVUICT_HGLOBAL Open(const std::vector<std::uint8_t>& file) {
        EXPECT_TRUE(PutTestFile(kJobFile, file.data(), file.size()));
        return Keep(CreatePrintProperties(kJobFile));
    }
    // Hands the handle to TearDown for release. Null passes through unrecorded, so failed calls
    // can be wrapped too.
    MVUICT_HGLOBAL Keep(MVUICT_HGLOBAL handle) {
        if (handle) handles_.push_back(handle);
        return handle;
    }

    // Turns a negative answer into "(failed)", so a refusal can be compared like any other string.
    // Otherwise the answer must be the length without the terminator.
    static std::string PaperString(MVUICT_HGLOBAL job, int type) {
        char text[128];
        // The filling ensures that the terminator strlen finds was written by the call.
        std::memset(text, 'x', sizeof text);
        const int length = Get_PaperString(job, type, text, 0);
        if (length < 0) return "(failed)";
        EXPECT_EQ(static_cast<std::size_t>(length), std::strlen(text)) << type;
        return text;
    }

  private:
    std::vector<std::uint8_t> bytes_;
    std::vector<MVUICT_HGLOBAL> handles_;
};

TEST_F(StoredJob, OpensAtAnyOffsetAndGivesTheStoredDevModeBack) {
    // Offset 2000 leaves a gap after the header, so the DEVMODE is found only if the stored offset
    // is followed.
    for (const std::uint16_t offset : {std::uint16_t{12}, std::uint16_t{2000}}) {
        MVUICT_HGLOBAL job = Open(JobFileBytes(offset));
        ASSERT_NE(job, nullptr) << offset;
        std::vector<std::uint8_t> back(MVDD_DEVMODE_SIZE, 0);
        EXPECT_EQ(Get_DevModeProperty(job, back.data()), MVDD_DEVMODE_SIZE);
        EXPECT_EQ(std::memcmp(back.data(), devMode(), MVDD_DEVMODE_SIZE), 0) << offset;
        // A null buffer asks for the size alone, and as the check after the loop shows, that needs
        // no job either.
        EXPECT_EQ(Get_DevModeProperty(job, nullptr), MVDD_DEVMODE_SIZE);
    }
    EXPECT_EQ(Get_DevModeProperty(nullptr, nullptr), MVDD_DEVMODE_SIZE);
}

TEST_F(StoredJob, ADamagedOrMissingFileOpensNothing) {
    std::vector<std::uint8_t> badMagic = JobFileBytes();
    // Flipping all bits of one byte is certain to change the magic number.
    badMagic[0] ^= 0xFF;
    std::vector<std::uint8_t> shortFile = JobFileBytes();
    // One byte short of the full DEVMODE: 923 of 924.
    shortFile.resize(shortFile.size() - 1);
    // Complete as built, since the file grows with the offset; it becomes damaged only when cut to
    // 100 bytes below, with its header still pointing to 65520.
    const std::vector<std::uint8_t> offsetPastTheEnd = JobFileBytes(0xFFF0);
    std::vector<std::uint8_t> headerOnly = JobFileBytes();
    headerOnly.resize(sizeof(PrintPropertiesFileHeader));

    // The remaining cases are a version one too high, a header with no DEVMODE behind it, and a
    // file shorter than the header.
    for (const auto& file : {badMagic, JobFileBytes(12, std::uint16_t{MVPP_FILE_VERSION + 1}),
                             shortFile, headerOnly, std::vector<std::uint8_t>(5, 0)}) {
        EXPECT_EQ(Open(file), nullptr) << file.size();
    }
    std::vector<std::uint8_t> truncatedAtTheOffset(offsetPastTheEnd.begin(),
                                                   offsetPastTheEnd.begin() + 100);
    EXPECT_EQ(Open(truncatedAtTheOffset), nullptr);
    // The refused file is still on disk, so it must go before the missing-file case.
    RemoveTestFile(kJobFile);
    EXPECT_EQ(Keep(CreatePrintProperties(kJobFile)), nullptr);
    EXPECT_EQ(Keep(CreatePrintProperties(nullptr)), nullptr);
}

TEST_F(StoredJob, CopiesCompareEqualAndEachIsReleasedOnce) {
    MVUICT_HGLOBAL job = Open(JobFileBytes());
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(IsSameProperty(job, job, 0), 1);
    EXPECT_EQ(IsSameProperty(job, nullptr, 0), 0);
    EXPECT_EQ(IsSameProperty(nullptr, job, 0), 0);

    // Not passed to Keep, because the test releases the copy itself and TearDown would release it
    // a second time.
    MVUICT_HGLOBAL copy = CopyPrintProperties(job);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(IsSameProperty(job, copy, 0), 1);
    EXPECT_EQ(PaperString(copy, 0), PaperString(job, 0));
    EXPECT_EQ(ReleasePrintProperties(copy), 1);
    EXPECT_EQ(ReleasePrintProperties(nullptr), 0);
    EXPECT_EQ(CopyPrintProperties(nullptr), nullptr);

    // Another paper is another job; the original still answers after its copy is gone.
    SetMultiPage(MVDD_MULTI_PAGE_POSTER2);
    // Overwrites the file that job was opened from; the last check shows that job does not depend
    // on it any more.
    MVUICT_HGLOBAL poster = Open(JobFileBytes());
    ASSERT_NE(poster, nullptr);
    EXPECT_EQ(IsSameProperty(job, poster, 0), 0);
    EXPECT_EQ(PaperString(job, 0), "A4 210 x 297 mm");
}

TEST_F(StoredJob, NamesThePaperAndTheMedia) {
    MVUICT_HGLOBAL job = Open(JobFileBytes());
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PaperString(job, 0), "A4 210 x 297 mm");
    EXPECT_EQ(PaperString(job, 4), "A4");
    EXPECT_EQ(PaperString(job, 3), "Plain Paper");
    // The sample job has a string for types 0, 3 and 4, while type 6 is refused.
    EXPECT_EQ(PaperString(job, 6), "(failed)");
    EXPECT_EQ(PaperString(nullptr, 0), "(failed)");

    // For type 2 the answer is the number of paper sources, not a text length, so PaperString
    // cannot be used here.
    const int sources = Get_PaperString(job, 2, nullptr, 0);
    ASSERT_GT(sources, 0);
    // Each source name takes a 24-byte slot, so two sources would need 48 bytes. The first name
    // starts at the beginning of the buffer.
    std::vector<char> names(24 * sources, 'x');
    EXPECT_EQ(Get_PaperString(job, 2, names.data(), 0), sources);
    EXPECT_STREQ(names.data(), "Sheet Feeder");
}

TEST_F(StoredJob, PlacesEachTileOfAPoster) {
    SetMultiPage(MVDD_MULTI_PAGE_POSTER2);
    MVUICT_HGLOBAL job = Open(JobFileBytes());
    ASSERT_NE(job, nullptr);

    int pages = 0;
    // The answer is the number of bytes written, one int. The count itself is negative for a
    // poster: -4 stands for one page cut into four tiles.
    EXPECT_EQ(Get_ReplayOption(job, 3, 1, &pages, sizeof pages), 4);
    EXPECT_EQ(pages, -4);

    // Asked without a buffer, a poster answers the negative size of its records.
    EXPECT_EQ(Get_ReplayOption(job, 4, 1, nullptr, 0), -4 * MVPP_PLACEMENT_SIZE);
    EXPECT_EQ(Get_ReplayOption(job, 4, 2, nullptr, 0), -4 * MVPP_PLACEMENT_MARKS_SIZE);

    // Four tiles are asked for; the fifth record is a guard that must keep its 0xAB filling.
    std::vector<PagePlacementMarksRecord> tiles(5);
    std::memset(tiles.data(), 0xAB, tiles.size() * sizeof tiles[0]);
    EXPECT_EQ(Get_ReplayOption(job, 4, 2, tiles.data(), 4 * MVPP_PLACEMENT_MARKS_SIZE),
              -4 * MVPP_PLACEMENT_MARKS_SIZE);
    for (int i = 0; i < 4; ++i) {
        const PagePlacementRecord& page = tiles[i].Page;
        EXPECT_EQ(page.Printed, 1) << i;
        EXPECT_LT(page.PrintRect[0], page.PrintRect[2]) << i;
        EXPECT_LT(page.PrintRect[1], page.PrintRect[3]) << i;
    }
    // The tiles cut one page image into four: the second lies one tile further across, the
    // third one tile further down.
    EXPECT_EQ(tiles[1].Page.OriginX, tiles[0].Page.OriginX - tiles[0].Page.PrintRect[2]);
    // The origin moves up by one tile height to bring the lower part of the image into view. If
    // the first tile had OriginY 0 and PrintRect[3] 3000, the third would have OriginY -3000.
    EXPECT_EQ(tiles[2].Page.OriginY, tiles[0].Page.OriginY - tiles[0].Page.PrintRect[3]);
    // Nothing is written past the size the call reports.
    const std::vector<std::uint8_t> untouched(sizeof tiles[4], 0xAB);
    EXPECT_EQ(std::memcmp(&tiles[4], untouched.data(), untouched.size()), 0);

    // Kind 1 answers the placements alone, and nothing into a buffer that is too small.
    std::vector<PagePlacementRecord> placements(4);
    std::memset(placements.data(), 0xAB, placements.size() * sizeof placements[0]);
    // One byte too few: the call still reports the size it needs, and the untouched 0xAB pattern
    // shows that it wrote no placement.
    EXPECT_EQ(Get_ReplayOption(job, 4, 1, placements.data(), 4 * MVPP_PLACEMENT_SIZE - 1),
              -4 * MVPP_PLACEMENT_SIZE);
    EXPECT_EQ(placements[0].Printed, static_cast<std::int32_t>(0xABABABAB));
    EXPECT_EQ(Get_ReplayOption(job, 4, 1, placements.data(), 4 * MVPP_PLACEMENT_SIZE),
              -4 * MVPP_PLACEMENT_SIZE);
    // The placements of kind 1 must match the Page part of the kind 2 records byte for byte.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::memcmp(&placements[i], &tiles[i].Page, sizeof placements[i]), 0) << i;

    EXPECT_EQ(Get_ReplayOption(nullptr, 3, 1, &pages, sizeof pages), -1);
}

TEST_F(StoredJob, MakesFillsAndFreesTheJobStructures) {
    MVUICT_HGLOBAL job = Open(JobFileBytes());
    ASSERT_NE(job, nullptr);
    // The same mode goes to all three calls, since it tells them which structure the untyped
    // pointer stands for.
    for (int mode : {MVPP_STRUCT_COMMAND, MVPP_STRUCT_LAYOUT}) {
        void* structure = CreateStruct(job, mode);
        ASSERT_NE(structure, nullptr) << mode;
        EXPECT_EQ(GetStruct(job, mode, structure), 1) << mode;
        if (mode == MVPP_STRUCT_LAYOUT) {
            const auto* layout = static_cast<const JobLayoutRecord*>(structure);
            EXPECT_GT(layout->PaperWidth, 0);
            // A4 in portrait, the default orientation, is narrower than it is long.
            EXPECT_LT(layout->PaperWidth, layout->PaperLength);
        }
        // The structure is given back while its job is still open; TearDown releases the job
        // afterwards.
        EXPECT_EQ(DestroyStruct(job, mode, structure), 1) << mode;
    }
    // An unknown mode or a null job makes no structure, and destroying a null one answers 0.
    EXPECT_EQ(CreateStruct(job, 2), nullptr);
    EXPECT_EQ(CreateStruct(nullptr, MVPP_STRUCT_LAYOUT), nullptr);
    EXPECT_EQ(DestroyStruct(job, MVPP_STRUCT_LAYOUT, nullptr), 0);
    EXPECT_EQ(DoAutoRotate(nullptr), 0);
}

}  // namespace
