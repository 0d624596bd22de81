// The instance exports under failing memory, file, registry and spooler calls: an instance is
// made and attached to the desk printer, its items are read, two changed and their ranges and
// a name read, the DEVMODE read and handed back, the printing information read, and the
// instance disposed.

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "mvuict/devmode.h"
#include "mvuict/pic.h"
#include "sweep_fixture.h"

namespace {

constexpr char kDeskQueue[] = "MV Desk 100 Office";
constexpr int kAllFeatures = 1400;

void UseInstance(sweep::Outcomes& results) {
    PicHandle handle{};
    const int created = PIC_CreateInstance(&handle, kAllFeatures);
    results.Check("PIC_CreateInstance", created);
    if (created != PIC_OK) return;

    PicSpecifiesRecord specifies{};
    const int attached = PIC_PrinterSpecifies(&handle, &specifies, kDeskQueue);
    results.Check("PIC_PrinterSpecifies", attached);
    if (attached == PIC_OK) {
        char message[PIC_MESSAGE_CHARS] = {};
        PicDataRecord data{};
        results.Check("PIC_GetData", PIC_GetData(&handle, message, &data));
        results.Check("copies", data.Copies.Value);

        PicDataRecord request{};
        request.Copies.Value = 3;
        request.Copies.SetFlag = 1;
        request.Orientation.Value = PIC_ORIENTATION_LANDSCAPE;
        request.Orientation.SetFlag = 1;
        results.Check("PIC_SetData", PIC_SetData(&handle, message, &request));

        auto ranges = std::make_unique<PicRangeRecord>();
        results.Check("PIC_GetRange", PIC_GetRange(&handle, ranges.get()));
        char text[PIC_STRING_CHARS] = {};
        results.Check("PIC_GetString",
                      PIC_GetString(&handle, text, PIC_STRING_PAPER_SIZE, PIC_STRING_CURRENT));

        int size = 0;
        results.Check("PIC_GetDevMode size", PIC_GetDevMode(&handle, nullptr, &size));
        DriverDevMode devMode{};
        size = MVUICT_DEVMODE_SIZE;
        const int read = PIC_GetDevMode(&handle, &devMode, &size);
        results.Check("PIC_GetDevMode", read);
        if (read == PIC_OK) results.Check("PIC_SetDevMode", PIC_SetDevMode(&handle, &devMode));

        auto info = std::make_unique<PicPrintingInfo>();
        results.Check("PIC_GetPrintingInfo", PIC_GetPrintingInfo(&handle, info.get()));
    }
    PIC_DisposeInstance(&handle);
}

TEST(InstanceSweep, EveryFailingCallIsAnsweredAndLeavesNothingBehind) {
    sweep::SweepEveryService(
        "instance", true, [] { return sweep::Outcomes(sweep::kPicFailures); }, {}, UseInstance);
}

}  // namespace
