// The driver-data exports under failing memory, file and registry calls: the defaults of the
// desk printer, a stateful record opened on them, a few reads, changes and lists, a job
// structure built and released, and the record closed.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "mvuict/devmode.h"
#include "mvuict/mvdd.h"
#include "sweep_fixture.h"

namespace {

constexpr char kModel[] = "MV Desk 100";
constexpr char kQueue[] = "MV Desk 100 Office";
constexpr int kBorderlessFeeder = 270;
constexpr int kA4 = 9;

// GetOrgDevMode answers 0 when it cannot make the defaults; every other export one of its codes.
sweep::Outcomes Failures() {
    return sweep::Outcomes({0, MVDD_E_NOT_SUPPORTED, MVDD_E_BAD_ARGUMENT, MVDD_E_NO_MEMORY,
                            MVDD_E_NO_MODEL, MVDD_E_RANGE});
}

void UseDriverData(sweep::Outcomes& results) {
    std::vector<unsigned char> bytes(MVDD_MIN_STATEFUL_SIZE + MVDD_DEVMODE_SIZE, 0);
    auto* record = reinterpret_cast<DriverDataContext*>(bytes.data());
    auto* devMode = reinterpret_cast<DriverDevMode*>(bytes.data() + MVDD_MIN_STATEFUL_SIZE);
    record->HeaderSize = MVDD_MIN_STATEFUL_SIZE;
    std::memcpy(record->ModelName, kModel, sizeof kModel);
    std::memcpy(devMode->dmDeviceName, kQueue, sizeof kQueue);

    results.Check("GetOrgDevMode", MVDD_GetOrgDevMode(record, devMode));
    const int opened = MVDD_Open(record);
    results.Check("Open", opened);
    if (opened != MVDD_OK) return;

    int16_t copies = 0;
    results.Check("GetData copies", MVDD_GetData(record, MVDD_ID_COPIES, &copies));
    results.Check("SetData source",
                  MVDD_SetData(record, MVDD_ID_PAPER_SOURCE, MVDD_VALUE(kBorderlessFeeder)));
    PaperSizeSetRecord a4{{1, sizeof a4}, 0, 0, kA4};
    results.Check("SetData paper", MVDD_SetData(record, MVDD_ID_PAPER_SIZE, &a4));

    ValueListRecord list{};
    results.Check("GetRange media", MVDD_GetRange(record, MVDD_ID_MEDIA_TYPE, &list));
    std::vector<uint16_t> values(list.Count > 0 ? list.Count : 1);
    list.Values = values.data();
    if (list.Count > 0)
        results.Check("GetRange media list", MVDD_GetRange(record, MVDD_ID_MEDIA_TYPE, &list));

    char text[260] = {};
    DisplayStringRecord name{};
    name.Kind = MVDD_TEXT_SOURCE_NAME;
    name.Text = text;
    results.Check("GetData name", MVDD_GetData(record, MVDD_ID_DISPLAY_STRING, &name));

    JobStructRequestRecord job{};
    job.Header = {1, sizeof job};
    job.Kind = MVDD_JOB_LAYOUT;
    job.Operation = MVDD_JOB_OP_BUILD;
    results.Check("GetData job build", MVDD_GetData(record, MVDD_ID_JOB_STRUCT, &job));
    job.Operation = MVDD_JOB_OP_RELEASE;
    results.Check("GetData job release", MVDD_GetData(record, MVDD_ID_JOB_STRUCT, &job));

    // A close that failed leaves the record's state with the caller, who may close it again.
    const int closed = MVDD_Close(record);
    results.Check("Close", closed);
    if (closed != 1) MVDD_Close(record);
}

TEST(DriverDataSweep, EveryFailingCallIsAnsweredAndLeavesNothingBehind) {
    sweep::SweepEveryService(
        "driver data", false, [] { return Failures(); }, {}, UseDriverData);
}

}  // namespace
