// A get on an open record allocates nothing once the record's model exists: the command is
// built in the call's own storage and the state block keeps the model, the resource DLL and
// the printer information. Counted by replacing the heap's allocation function in this program
// only; the simulated platform's global blocks come from the same heap.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "mvuict/devmode.h"
#include "mvuict/mvdd.h"
#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> heapAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (counting.load()) ++heapAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting.load()) ++heapAllocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

template <typename Record>
Record WithHeader() {
    Record r{};
    r.Header.Version = 1;
    r.Header.Size = static_cast<std::int32_t>(sizeof(Record));
    return r;
}

TEST(GetAllocations, GetsOnAnOpenRecordAllocateNothing) {
    platform::sim::Reset();
    sample::InstallIntoSimulation();
    std::vector<unsigned char> bytes(MVDD_MIN_STATEFUL_SIZE + MVDD_DEVMODE_SIZE, 0);
    auto* record = reinterpret_cast<DriverDataContext*>(bytes.data());
    record->HeaderSize = MVDD_MIN_STATEFUL_SIZE;
    std::strcpy(record->ModelName, "MV Desk 100");
    auto* devMode = reinterpret_cast<DriverDevMode*>(bytes.data() + MVDD_MIN_STATEFUL_SIZE);
    std::strcpy(devMode->dmDeviceName, "MV Desk 100 Office");
    ASSERT_EQ(MVDD_GetOrgDevMode(record, devMode), 1);
    ASSERT_EQ(MVDD_Open(record), MVDD_OK);

    std::int16_t value16 = 0;
    std::int32_t value32 = 0;
    MediaItemRecord item{};
    MediaTypeItemRecord typeItem{};
    PaperSize16Record size16{};
    auto paper = WithHeader<PaperSizeRecord>();
    auto switches = WithHeader<OutputSwitchRecord>();
    auto options = WithHeader<LayoutOptionRecord>();
    auto margin = WithHeader<PaperMarginRecord>();
    margin.MarginKind = 1;
    auto multiPage = WithHeader<MultiPageRecord>();
    auto poster = WithHeader<PosterRecord>();
    auto geometry = WithHeader<PageGeometryRecord>();
    auto printMode = WithHeader<PrintModeRecord>();
    auto colorManagement = WithHeader<ColorManagementModeRecord>();
    auto job = WithHeader<JobStructRequestRecord>();
    job.Operation = MVDD_JOB_OP_NONE;
    char text[260];
    DisplayStringRecord paperName{};
    paperName.Kind = MVDD_TEXT_PAPER_NAME;
    paperName.Text = text;
    DisplayStringRecord sourceName{};
    sourceName.Kind = MVDD_TEXT_SOURCE_NAME;
    sourceName.Text = text;
    char revision[MVDD_DISK_REVISION_SIZE];
    PrinterInfoRecord info{};
    info.DiskRevision = revision;
    InkSetInfoRecord inkSet{};
    FeatureFlagsRecord features{};

    const struct {
        int id;
        void* data;
    } gets[] = {
        {MVDD_ID_COPIES, &value16},
        {MVDD_ID_ORIENTATION, &value16},
        {MVDD_ID_PAPER_SIZE16, &size16},
        {MVDD_ID_PAPER_SOURCE, &value16},
        {MVDD_ID_COLOR, &value16},
        {MVDD_ID_MEDIA_TYPE, &value16},
        {MVDD_ID_MEDIA_ITEM, &item},
        {MVDD_ID_OUTPUT_SWITCH, &value16},
        {MVDD_ID_MEDIA_TYPE_ITEM, &typeItem},
        {MVDD_ID_PRINT_MODE, &value16},
        {MVDD_ID_PAPER_SIZE, &paper},
        {MVDD_ID_OUTPUT_SWITCH_PAIR, &switches},
        {MVDD_ID_LAYOUT_OPTION, &options},
        {MVDD_ID_PAGE_FLAG128, &value16},
        {MVDD_ID_MEDIA_OPTION_FLAG, &value16},
        {MVDD_ID_DISPLAY_STRING, &paperName},
        {MVDD_ID_DISPLAY_STRING, &sourceName},
        {MVDD_ID_PRINTER_INFO, &info},
        {MVDD_ID_COLOR_MANAGEMENT_FLAG, &value16},
        {MVDD_ID_PAPER_MARGIN_KIND, &value16},
        {MVDD_ID_PAPER_MARGIN, &margin},
        {MVDD_ID_INK_SET, &inkSet},
        {MVDD_ID_MULTI_PAGE, &multiPage},
        {MVDD_ID_POSTER, &poster},
        {MVDD_ID_PAGE_GEOMETRY, &geometry},
        {MVDD_ID_FEATURE_FLAGS, &features},
        {MVDD_ID_JOB_STRUCT, &job},
        {MVDD_ID_PRINT_MODE_RECORD, &printMode},
        {MVDD_ID_COLOR_MANAGEMENT_MODE, &colorManagement},
        {MVDD_ID_COLOR_MODE, &value32},
    };
    // Warm up: the model, its configuration and user data, the resource DLL and the printer
    // information are made once and kept in the state block.
    std::vector<int> answers;
    for (const auto& get : gets)
        answers.push_back(MVDD_GetData(record, get.id, get.data));

    // The counter counts.
    counting = true;
    delete new int(1);
    counting = false;
    ASSERT_EQ(heapAllocations.load(), 1);

    heapAllocations = 0;
    counting = true;
    std::size_t i = 0;
    for (const auto& get : gets) {
        const int answer = MVDD_GetData(record, get.id, get.data);
        counting = false;
        EXPECT_EQ(answer, answers[i]) << "data id " << get.id;
        EXPECT_EQ(heapAllocations.load(), 0) << "data id " << get.id;
        heapAllocations = 0;
        counting = true;
        ++i;
    }
    counting = false;
    EXPECT_EQ(MVDD_Close(record), 1);
    EXPECT_TRUE(platform::sim::OpenHandles().empty());
}

}  // namespace
