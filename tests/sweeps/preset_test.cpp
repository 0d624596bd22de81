// The preset exports under failing memory, file, registry and spooler calls: a preset instance
// is made and attached to the desk printer, the driver's presets that fit are selected, one is
// read and applied, and the instance disposed.

#include <cstdio>
#include <cstring>
#include <string>

#include "mvuict/picpreset.h"
#include "sweep_fixture.h"

namespace {

constexpr char kDeskQueue[] = "MV Desk 100 Office";

void UsePresets(sweep::Outcomes& results) {
    PicHandle handle{};
    const int created = PICPreset_CreateInstance(&handle, 300);
    results.Check("PICPreset_CreateInstance", created);
    if (created != PIC_OK) return;

    PicSpecifiesRecord specifies{};
    const int attached = PICPreset_PrinterSpecifies(&handle, &specifies, kDeskQueue);
    results.Check("PICPreset_PrinterSpecifies", attached);
    if (attached == PIC_OK) {
        PicPresetQueryRecord query;
        std::memset(&query, 0, sizeof query);
        query.Source = query.SourceOption = query.PaperID = PIC_PRESET_ANY;
        query.PresetType = query.ColorSetting = PIC_PRESET_ANY;
        int count = -1;
        const int selected = PICPreset_SelectPreset(&handle, &count, "", &query);
        results.Check("PICPreset_SelectPreset", selected);
        if (selected == PIC_OK) {
            results.Check("count", count);
            PicPresetInfo info{};
            const int read = PICPreset_GetPresetOfIndex(&handle, &info, 1);
            results.Check("PICPreset_GetPresetOfIndex", read);
            if (read == PIC_OK) results.Check("PresetID", info.PresetID);
            results.Check("PICPreset_SetPresetOfIndex",
                          PICPreset_SetPresetOfIndex(&handle, 1, PIC_ORIENTATION_PORTRAIT));
        }
    }
    PIC_DisposeInstance(&handle);
}

TEST(PresetSweep, EveryFailingCallIsAnsweredAndLeavesNothingBehind) {
    namespace sim = platform::sim;
    const struct {
        sim::Service service;
        platform::ErrorCode code;
        const char* name;
    } services[] = {
        {sim::Service::kMemory, platform::kErrorNotEnoughMemory, "memory"},
        {sim::Service::kFiles, platform::kErrorAccessDenied, "files"},
        {sim::Service::kRegistry, platform::kErrorAccessDenied, "registry"},
        {sim::Service::kSpooler, platform::kErrorAccessDenied, "spooler"},
    };
    for (const auto& s : services) {
        for (const sweep::Start start : {sweep::Start::kInstalled, sweep::Start::kWarm}) {
            const char* machine = start == sweep::Start::kWarm ? "warm" : "as installed";
            SCOPED_TRACE(std::string(s.name) + ", " + machine);
            sweep::Outcomes outcomes(sweep::kPicFailures);
            const int points = sweep::Sweep(s.service, s.code, start, outcomes, {}, UsePresets);
            // Warm, a use may be served from its caches without any call of the service.
            if (start == sweep::Start::kInstalled) {
                EXPECT_GT(points, 0);
            }
            std::printf("presets, %s, %s: %d failure points\n", s.name, machine, points);
        }
    }
}

}  // namespace
