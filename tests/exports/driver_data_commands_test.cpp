// The driver-data commands through the exports, on the sample driver's desk printer: what a
// caller does first (lists, names, a new source, paper and quality, the resulting page) and the
// job structures a stateful record keeps until it is closed.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "mvuict/devmode.h"
#include "mvuict/mvdd.h"
#include "sample_setup.h"

namespace {

// The model name goes into the record and the queue name into the DEVMODE. Both are copied with
// sizeof, which includes the terminating zero.
constexpr char kModel[] = "MV Desk 100";
constexpr char kQueue[] = "MV Desk 100 Office";
constexpr int kSheetFeeder = 7;
constexpr int kBorderlessFeeder = 270;
constexpr int kA6 = 70;
constexpr int kGlossy = 258;

// Keeps the record and its DEVMODE in one block of bytes, with the DEVMODE directly behind the
// header. SetUp fills in the names, fetches the original DEVMODE and opens the record, so a test
// body starts with a printer ready for commands.
class DeskRecord : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareSampleDriver();
        bytes_.assign(MVDD_MIN_STATEFUL_SIZE + MVDD_DEVMODE_SIZE, 0);
        // The header size also fixes where the DEVMODE starts, so devMode() has to use the same
        // offset. At this size the record keeps state between calls; the last test uses 600 bytes
        // and gets none.
        record()->HeaderSize = MVDD_MIN_STATEFUL_SIZE;
        std::memcpy(record()->ModelName, kModel, sizeof kModel);
        std::memcpy(devMode()->dmDeviceName, kQueue, sizeof kQueue);
        // Both names must be in place before this call, and it precedes the open. It reports
        // success as 1, not as MVDD_OK.
        ASSERT_EQ(MVDD_GetOrgDevMode(record(), devMode()), 1);
        ASSERT_EQ(MVDD_Open(record()), MVDD_OK);
    }
    // The result is not checked, because the job structure test has already closed the record
    // itself.
    void TearDown() override { MVDD_Close(record()); }

    // The pointers from this and devMode() stay valid because the block is not resized after
    // SetUp.
    DriverDataContext* record() { return reinterpret_cast<DriverDataContext*>(bytes_.data()); }
    DriverDevMode* devMode() {
        return reinterpret_cast<DriverDevMode*>(bytes_.data() + MVDD_MIN_STATEFUL_SIZE);
    }

    // A choice list in the two passes a caller makes.
    std::vector<uint16_t> List(int dataId) {
        // Without an array the first call only reports the count; the second writes the values.
        // The result is cut to the count of the second call.
        ValueListRecord list{};
        EXPECT_EQ(MVDD_GetRange(record(), dataId, &list), MVDD_OK) << dataId;
        EXPECT_EQ(list.ElementSize, 2) << dataId;
        std::vector<uint16_t> values(list.Count);
        list.Values = values.data();
        EXPECT_EQ(MVDD_GetRange(record(), dataId, &list), MVDD_OK) << dataId;
        values.resize(list.Count);
        return values;
    }

    std::string Text(int kind, int value) {
        char text[260];
        // The buffer starts without any terminator, so a name compares equal only if the command
        // writes its own.
        std::memset(text, 'x', sizeof text);
        DisplayStringRecord request{};
        request.Kind = kind;
        request.Value = value;
        request.Text = text;
        EXPECT_EQ(MVDD_GetData(record(), MVDD_ID_DISPLAY_STRING, &request), MVDD_OK)
            << kind << " " << value;
        // The caller left the header at zero, so version and size are filled in by the command.
        // The paper records further down work the other way round and need their header set before
        // the call.
        EXPECT_EQ(request.Header.Version, 1);
        EXPECT_EQ(request.Header.Size, static_cast<int32_t>(sizeof request));
        return text;
    }

  private:
    std::vector<unsigned char> bytes_;
};

TEST_F(DeskRecord, SourcesAndPapersAreListedWithTheirNames) {
    const std::vector<uint16_t> sources = List(MVDD_ID_PAPER_SOURCE);
    // Only membership is tested, so the model may list further sources, and in another order.
    const std::set<uint16_t> sourceSet(sources.begin(), sources.end());
    EXPECT_TRUE(sourceSet.count(kSheetFeeder));
    EXPECT_TRUE(sourceSet.count(kBorderlessFeeder));
    EXPECT_EQ(Text(MVDD_TEXT_SOURCE_NAME, kSheetFeeder), "Sheet Feeder");
    EXPECT_EQ(Text(MVDD_TEXT_SOURCE_NAME, kBorderlessFeeder), "Sheet Feeder - Borderless");

    ASSERT_EQ(MVDD_SetData(record(), MVDD_ID_PAPER_SOURCE, MVDD_VALUE(kBorderlessFeeder)), MVDD_OK);
    int16_t source = 0;
    ASSERT_EQ(MVDD_GetData(record(), MVDD_ID_PAPER_SOURCE, &source), MVDD_OK);
    EXPECT_EQ(source, kBorderlessFeeder);
    // Value 0 stands for the current source: after the set above it gives the borderless name,
    // without the id being passed.
    EXPECT_EQ(Text(MVDD_TEXT_SOURCE_NAME, 0), "Sheet Feeder - Borderless");

    // The borderless feeder takes the photo papers only: A4, Letter, A6 and Postcard.
    PaperLimitsRecord limits{};
    limits.Header = {1, sizeof limits};
    ASSERT_EQ(MVDD_GetRange(record(), MVDD_ID_PAPER_SIZE, &limits), MVDD_OK);
    // This has to stop the test on a mismatch, since the array for the second call has exactly
    // four slots.
    ASSERT_EQ(limits.Count, 4);
    std::vector<uint16_t> papers(4);
    limits.PaperIds = papers.data();
    ASSERT_EQ(MVDD_GetRange(record(), MVDD_ID_PAPER_SIZE, &limits), MVDD_OK);
    EXPECT_EQ(std::set<uint16_t>(papers.begin(), papers.end()), (std::set<uint16_t>{9, 1, 70, 43}));
    // Its custom limits, 0.1 mm: 89 x 127 mm to 215.9 x 355.6 mm.
    EXPECT_EQ(limits.MaxWidth, 2159);
    EXPECT_EQ(limits.MaxLength, 3556);
    EXPECT_EQ(limits.MinWidth, 890);
    EXPECT_EQ(limits.MinLength, 1270);
    EXPECT_EQ(Text(MVDD_TEXT_PAPER_NAME, kA6), "A6 105 x 148 mm");

    // Legal is not offered on this source.
    PaperSizeSetRecord legal{{1, sizeof legal}, 0, 0, 5};
    EXPECT_EQ(MVDD_SetData(record(), MVDD_ID_PAPER_SIZE, &legal), MVDD_E_BAD_ARGUMENT);
}

TEST_F(DeskRecord, MediaTypesAreListedWithTheirNames) {
    // The media list depends on the current source, so the source is set first and not left to the
    // default.
    ASSERT_EQ(MVDD_SetData(record(), MVDD_ID_PAPER_SOURCE, MVDD_VALUE(kSheetFeeder)), MVDD_OK);
    const std::vector<uint16_t> types = List(MVDD_ID_MEDIA_TYPE);
    // The sheet feeder takes every media type but the envelope.
    EXPECT_EQ(std::set<uint16_t>(types.begin(), types.end()),
              (std::set<uint16_t>{257, 258, 259, 261}));
    EXPECT_EQ(Text(MVDD_TEXT_MEDIA_TYPE_NAME, 257), "Plain Paper");
    EXPECT_EQ(Text(MVDD_TEXT_MEDIA_TYPE_NAME, kGlossy), "Premium Glossy Photo Paper");
}

TEST_F(DeskRecord, ANewPaperAndQualityGiveTheirPage) {
    ASSERT_EQ(MVDD_SetData(record(), MVDD_ID_PAPER_SOURCE, MVDD_VALUE(kSheetFeeder)), MVDD_OK);
    PaperSizeSetRecord a6{{1, sizeof a6}, 0, 0, kA6};
    // The paper is chosen by its id alone; width and length stay 0 in the request.
    ASSERT_EQ(MVDD_SetData(record(), MVDD_ID_PAPER_SIZE, &a6), MVDD_OK);
    EXPECT_EQ(devMode()->dmPaperSize, kA6);

    // Glossy at its second level in colour.
    MediaItemRecord quality{1, 2, kGlossy, MVDD_COLOR_CODE_COLOR};
    // One media item sets type, quality level and colour together, which is why dmMediaType
    // changes here without a command of its own.
    ASSERT_EQ(MVDD_SetData(record(), MVDD_ID_MEDIA_ITEM, &quality), MVDD_OK);
    EXPECT_EQ(devMode()->dmMediaType, kGlossy);
    int16_t mediaType = 0;
    ASSERT_EQ(MVDD_GetData(record(), MVDD_ID_MEDIA_TYPE, &mediaType), MVDD_OK);
    EXPECT_EQ(mediaType, kGlossy);

    // A6 is 1488 x 2098 in 1/360 inch: 105 x 148 mm, portrait.
    PaperSizeRecord page{};
    page.Header = {1, sizeof page};
    ASSERT_EQ(MVDD_GetData(record(), MVDD_ID_PAPER_SIZE, &page), MVDD_OK);
    EXPECT_EQ(page.PaperId, kA6);
    // Sizes are in 0.1 mm and rounded: 1488 / 360 inch is 104.99 mm and gives 1050, where cutting
    // off would give 1049. 2098 / 360 inch is 148.03 mm and gives 1480.
    EXPECT_EQ(page.PaperWidth, 1050);
    EXPECT_EQ(page.PaperLength, 1480);
    EXPECT_GT(page.PrintableWidth, 0);
    // The margins depend on the model, so only the rule is checked: printable area plus its left
    // or top margin must not exceed the sheet.
    EXPECT_LE(page.PrintableWidth + page.LeftMargin, page.PaperWidth);
    EXPECT_LE(page.PrintableLength + page.TopMargin, page.PaperLength);

    // Landscape exchanges each pair.
    ASSERT_EQ(MVDD_SetData(record(), MVDD_ID_ORIENTATION, MVDD_VALUE(2)), MVDD_OK);
    PaperSizeRecord turned{};
    turned.Header = {1, sizeof turned};
    ASSERT_EQ(MVDD_GetData(record(), MVDD_ID_PAPER_SIZE, &turned), MVDD_OK);
    EXPECT_EQ(turned.PaperWidth, 1480);
    EXPECT_EQ(turned.PaperLength, 1050);
}

TEST_F(DeskRecord, JobStructuresLiveUntilReleasedOrClosed) {
    JobStructKindsRecord kinds{{1, sizeof kinds}, 0, 0};
    ASSERT_EQ(MVDD_GetRange(record(), MVDD_ID_JOB_STRUCT, &kinds), MVDD_OK);
    // 7 has the three lowest bits set, matching the three kinds built below.
    EXPECT_EQ(kinds.Kinds, 7);

    // Indexed by the kind constants, so these have to run from 0 to 2.
    void* built[3] = {};
    for (int kind = MVDD_JOB_COMMAND; kind <= MVDD_JOB_PATH; ++kind) {
        JobStructRequestRecord request{{1, static_cast<int32_t>(sizeof(JobStructRequestRecord))},
                                       kind,
                                       MVDD_JOB_OP_BUILD,
                                       nullptr,
                                       {}};
        ASSERT_EQ(MVDD_GetData(record(), MVDD_ID_JOB_STRUCT, &request), MVDD_OK) << kind;
        ASSERT_NE(request.Structure, nullptr) << kind;
        built[kind] = request.Structure;
        // One structure of a kind at a time.
        JobStructRequestRecord again{{1, static_cast<int32_t>(sizeof(JobStructRequestRecord))},
                                     kind,
                                     MVDD_JOB_OP_BUILD,
                                     nullptr,
                                     {}};
        // The first structure is still held by the record, so a second build of the same kind is
        // refused.
        EXPECT_EQ(MVDD_GetData(record(), MVDD_ID_JOB_STRUCT, &again), MVDD_E_BAD_ARGUMENT);
    }
    // The desk model describes layout version 2 and command version 2.
    const auto* layout = static_cast<const JobLayoutRecord*>(built[MVDD_JOB_LAYOUT]);
    EXPECT_EQ(layout->StructVersion, 2);
    // Compared with the DEVMODE and not with fixed numbers: the layout takes media type and copies
    // from the current settings.
    EXPECT_EQ(layout->MediaType, devMode()->dmMediaType);
    EXPECT_EQ(layout->Copies, devMode()->dmCopies);
    EXPECT_NE(layout->LayoutFlags & 0x80000000u, 0u);
    const auto* command = static_cast<const JobCommandRecord*>(built[MVDD_JOB_COMMAND]);
    EXPECT_EQ(command->StructVersion, 2);
    const auto* path = static_cast<const JobPathRecord*>(built[MVDD_JOB_PATH]);
    EXPECT_EQ(path->PathCount, 0);

    JobStructRequestRecord release{{1, static_cast<int32_t>(sizeof(JobStructRequestRecord))},
                                   MVDD_JOB_LAYOUT,
                                   MVDD_JOB_OP_RELEASE,
                                   built[MVDD_JOB_PATH],
                                   {}};
    // The request names the layout kind but passes the path structure. Kind and pointer must
    // belong together, and the refusal releases nothing, as the correct release right after it
    // still succeeds.
    EXPECT_EQ(MVDD_GetData(record(), MVDD_ID_JOB_STRUCT, &release), MVDD_E_BAD_ARGUMENT);
    release.Structure = built[MVDD_JOB_LAYOUT];
    EXPECT_EQ(MVDD_GetData(record(), MVDD_ID_JOB_STRUCT, &release), MVDD_OK);
    JobStructRequestRecord rebuild{{1, static_cast<int32_t>(sizeof(JobStructRequestRecord))},
                                   MVDD_JOB_LAYOUT,
                                   MVDD_JOB_OP_BUILD,
                                   nullptr,
                                   {}};
    // The release has freed the place for this kind, so building it again works.
    EXPECT_EQ(MVDD_GetData(record(), MVDD_ID_JOB_STRUCT, &rebuild), MVDD_OK);
    // Closing releases the three the block still holds.
    EXPECT_EQ(MVDD_Close(record()), 1);
}

// Here the settings live only in the DEVMODE behind the header, so a value set by one call is
// found by the next although the record keeps no state.
TEST(DriverDataCommands, ARecordWithoutStateWorksCallByCall) {
    PrepareSampleDriver();
    std::vector<unsigned char> bytes(600 + MVDD_DEVMODE_SIZE, 0);
    auto* record = reinterpret_cast<DriverDataContext*>(bytes.data());
    // The same 600 is used for the buffer size and the DEVMODE offset; all three places must
    // change together.
    record->HeaderSize = 600;
    std::memcpy(record->ModelName, kModel, sizeof kModel);
    auto* devMode = reinterpret_cast<DriverDevMode*>(bytes.data() + 600);
    std::memcpy(devMode->dmDeviceName, kQueue, sizeof kQueue);
    ASSERT_EQ(MVDD_GetOrgDevMode(record, devMode), 1);
    // Opening succeeds even though no state is created; only the 0 from the close at the end shows
    // the difference.
    EXPECT_EQ(MVDD_Open(record), MVDD_OK);

    EXPECT_EQ(MVDD_SetData(record, MVDD_ID_COPIES, MVDD_VALUE(3)), MVDD_OK);
    int16_t copies = 0;
    ASSERT_EQ(MVDD_GetData(record, MVDD_ID_COPIES, &copies), MVDD_OK);
    EXPECT_EQ(copies, 3);
    EXPECT_EQ(devMode->dmCopies, 3);
    EXPECT_EQ(MVDD_SetData(record, MVDD_ID_COPIES, MVDD_VALUE(0)), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(MVDD_GetData(record, MVDD_ID_COPIES, nullptr), MVDD_E_BAD_ARGUMENT);

    PrinterInfoRecord info{};
    char revision[MVDD_DISK_REVISION_SIZE] = {};
    // The caller supplies this buffer, so the command must fill it in place and not exchange the
    // pointer.
    info.DiskRevision = revision;
    ASSERT_EQ(MVDD_GetData(record, MVDD_ID_PRINTER_INFO, &info), MVDD_OK);
    EXPECT_EQ(info.Version, 1);
    const char* kept = info.DiskRevision;  // the caller's buffer stays in the record
    EXPECT_EQ(kept, revision);

    // A structure built without a state block is the caller's and cannot be released here.
    JobStructRequestRecord request{{1, static_cast<int32_t>(sizeof(JobStructRequestRecord))},
                                   MVDD_JOB_PATH,
                                   MVDD_JOB_OP_BUILD,
                                   nullptr,
                                   {}};
    ASSERT_EQ(MVDD_GetData(record, MVDD_ID_JOB_STRUCT, &request), MVDD_OK);
    ASSERT_NE(request.Structure, nullptr);
    // The request still holds the pointer from the build, so kind and structure match, and the
    // refusal comes from the missing state alone.
    request.Operation = MVDD_JOB_OP_RELEASE;
    EXPECT_EQ(MVDD_GetData(record, MVDD_ID_JOB_STRUCT, &request), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(MVDD_Close(record), 0);
}

}  // namespace
