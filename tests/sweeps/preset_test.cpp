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
    sweep::SweepEveryService(
        "presets", true, [] { return sweep::Outcomes(sweep::kPicFailures); }, {}, UsePresets);
}

}  // namespace
