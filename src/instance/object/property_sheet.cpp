// The driver's own property sheet over the instance's settings: what the user chose replaces
// the settings, and the items the caller holds are imposed on it again.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "instance/object/pic.h"
#include "instance/session/session.h"

int CPic::PrintDialog(int* outcome) {
    *outcome = PIC_DIALOG_NOT_APPLIED;
    int applied = 0;
    const int code = RunPropertySheet(&applied);
    if (applied == 0) return code;
    pic::RaiseIfFailed(ReapplyItems(1));
    pic::RaiseIfFailed(RefreshInMode(reapplyMode_));
    pic::RaiseIfFailed(ReapplyItems(0));
    *outcome = PIC_DIALOG_APPLIED;
    return PIC_OK;
}

int CPic::RunPropertySheet(int* applied) {
    *applied = 0;
    try {
        DevModeCopy copy;
        pic::RaiseIfFailed(CopySessionDevMode(copy));

        platform::UniquePrinter opened;  // only when the instance holds no printer
        platform::PrinterHandle printer = printer_.Get();
        if (printer == platform::kNoPrinter) {
            pic::RaiseIfFailed(pic::OpenPrinterWithRetry(actualName_, &opened));
            printer = opened.Get();
        }

        // The driver writes its own DEVMODE, which may be larger than the block the session
        // holds: its output gets the room the driver asks for.
        const int driverSize =
            platform::DocumentProperties(nullptr, printer, actualName_.c_str(), nullptr, nullptr,
                                         platform::docprops::kSizeQuery);
        if (driverSize <= 0) throw CPicException(PIC_E_SYSTEM);
        std::vector<std::byte> output(
            std::max<std::size_t>(static_cast<std::size_t>(driverSize), sizeof(DriverDevMode)));
        std::memcpy(output.data(), copy.get(), sizeof(DriverDevMode));

        const int answer =
            platform::DocumentProperties(nullptr, printer, actualName_.c_str(), output.data(),
                                         copy.get(), platform::docprops::kPropertySheet);
        if (answer == platform::kDialogCancel) return PIC_OK;
        if (answer != platform::kDialogOk) throw CPicException(PIC_E_SYSTEM);

        // The session reads no more than the block's own sizes cover; they must lie within
        // what the driver was given.
        const auto* chosen = reinterpret_cast<const DriverDevMode*>(output.data());
        if (std::size_t{chosen->dmSize} + chosen->dmDriverExtra > output.size()) {
            throw CPicException(PIC_E_SYSTEM);
        }
        pic::RaiseIfFailed(SetDevMode(chosen, 0, 0));
        *applied = 1;
        return PIC_OK;
    } catch (const CPicException& error) {
        return error.GetCode();
    } catch (...) {
        return PIC_E_SYSTEM;
    }
}
