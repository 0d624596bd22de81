#include "printprops/handle/model_for_printer.h"

#include <memory>
#include <new>

#include "model/settings/settings_model.h"
#include "printprops/handle/record_call.h"

namespace printprops {

CSettingsModel* CreateModelForPrinter(DriverDevMode* devMode, platform::PrinterHandle printer) {
    if (devMode) return BuildModelOverDevMode(devMode);
    try {
        platform::PrinterDetails details;
        if (platform::QueryPrinterDetails(printer, &details) != platform::kSuccess) return nullptr;
        std::unique_ptr<CSettingsModel> model(new (std::nothrow) CSettingsModel(
            details.printerName.c_str(), details.driverName.c_str()));
        if (!model || !model->IsConstructed()) return nullptr;
        return model.release();
    } catch (...) {
        return nullptr;
    }
}

int DeleteSettingsModel(CSettingsModel* model) {
    delete model;
    return 1;
}

}  // namespace printprops
