// The print-properties exports under failing memory, file and registry calls: a job stored from
// the desk printer's defaults is opened, a few replay options are read (the page geometry, the
// placement of the pages and the status-check flags among them), the paper is named, the handle
// copied and compared, the job structures made, read and destroyed, and both handles released.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "mvuict/devmode.h"
#include "mvuict/mvdd.h"
#include "mvuict/printprops.h"
#include "sweep_fixture.h"

namespace {

constexpr char kModel[] = "MV Desk 100";
constexpr char kQueue[] = "MV Desk 100 Office";
constexpr char kJobFile[] = "C:\\JOBS\\SWEEP.MVP";

// The job file as the driver stores it: the header, then the desk printer's default DEVMODE.
void StoreJob() {
    std::vector<unsigned char> bytes(MVDD_MIN_STATEFUL_SIZE + MVDD_DEVMODE_SIZE, 0);
    auto* record = reinterpret_cast<DriverDataContext*>(bytes.data());
    auto* devMode = bytes.data() + MVDD_MIN_STATEFUL_SIZE;
    record->HeaderSize = MVDD_MIN_STATEFUL_SIZE;
    std::memcpy(record->ModelName, kModel, sizeof kModel);
    std::memcpy(reinterpret_cast<DriverDevMode*>(devMode)->dmDeviceName, kQueue, sizeof kQueue);
    ASSERT_EQ(MVDD_GetOrgDevMode(record, devMode), 1);

    constexpr std::uint16_t kOffset = 12;
    std::vector<std::uint8_t> file(kOffset + MVDD_DEVMODE_SIZE, 0);
    const PrintPropertiesFileHeader header{MVPP_FILE_MAGIC, kOffset, MVPP_FILE_VERSION, {}};
    std::memcpy(file.data(), &header, sizeof header);
    std::memcpy(file.data() + kOffset, devMode, MVDD_DEVMODE_SIZE);
    platform::sim::PutFile(kJobFile, std::span<const std::uint8_t>(file));
}

long long Handed(const void* pointer) { return pointer != nullptr ? 1 : 0; }

// A release that failed leaves the handle with its owner, who may release it again.
int Release(MVUICT_HGLOBAL handle) {
    const int released = ReleasePrintProperties(handle);
    if (released == 0) ReleasePrintProperties(handle);
    return released;
}

void UsePrintProperties(sweep::Outcomes& results) {
    MVUICT_HGLOBAL job = CreatePrintProperties(kJobFile);
    results.Check("CreatePrintProperties", Handed(job));
    if (job == nullptr) return;

    ReplayPageGeometryRecord geometry{};
    results.Check("Get_ReplayOption 2",
                  Get_ReplayOption(job, 2, 3, &geometry, static_cast<int>(sizeof geometry)));
    results.Check("geometry width", geometry.PrintableWidth);
    const int placements = Get_ReplayOption(job, 4, 1, nullptr, 0);
    results.Check("Get_ReplayOption 4 size", placements);
    std::vector<PagePlacementRecord> pages(4);
    results.Check("Get_ReplayOption 4",
                  Get_ReplayOption(job, 4, 1, pages.data(),
                                   static_cast<int>(pages.size() * sizeof pages[0])));
    int flags = 0;
    results.Check("Get_ReplayOption 27", Get_ReplayOption(job, 27, 1, &flags, sizeof flags));
    int copies = 0;
    results.Check("Get_ReplayOption 7", Get_ReplayOption(job, 7, 0, &copies, sizeof copies));

    char paper[128] = {};
    results.Check("Get_PaperString", Get_PaperString(job, 0, paper, 0));

    MVUICT_HGLOBAL copy = CopyPrintProperties(job);
    results.Check("CopyPrintProperties", Handed(copy));
    if (copy != nullptr) {
        results.Check("IsSameProperty", IsSameProperty(job, copy, 0));
        results.Check("ReleasePrintProperties copy", Release(copy));
    }

    for (const int mode : {MVPP_STRUCT_COMMAND, MVPP_STRUCT_LAYOUT}) {
        const std::string name = "struct " + std::to_string(mode);
        void* structure = CreateStruct(job, mode);
        results.Check("CreateStruct " + name, Handed(structure));
        if (structure == nullptr) continue;
        results.Check("GetStruct " + name, GetStruct(job, mode, structure));
        const int destroyed = DestroyStruct(job, mode, structure);
        results.Check("DestroyStruct " + name, destroyed);
        if (destroyed == 0) DestroyStruct(job, mode, structure);
    }
    results.Check("ReleasePrintProperties", Release(job));
}

TEST(PrintPropertiesSweep, EveryFailingCallIsAnsweredAndLeavesNothingBehind) {
    // A handle or structure not made (0), a refused call (0), a type not answered (-1).
    sweep::SweepEveryService("print properties", false,
                             [] {
                                 return sweep::Outcomes({0, -1});
                             },
                             StoreJob, UsePrintProperties, {kJobFile});
}

}  // namespace
