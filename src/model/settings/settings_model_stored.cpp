// Construction from the printer's stored settings, in a block the model owns. Kept apart from
// construction over a caller's block because it needs the stored-settings load of the defaults
// and exchange rules.
#include <cstring>

#include "foundation/core/internal_error.h"
#include "model/devmode/devmode_layout.h"
#include "model/settings/settings_model.h"

CSettingsModel::CSettingsModel(const char* printerName, const char* modelName)
    : CCfgDat(), CDevModeAccessor(), CUserDataFiles() {
    if (printerName == nullptr || modelName == nullptr) {
        ReportInternalError();
        return;
    }
    if (AllocDevMode() == 0) return;
    std::memset(GetDevMode(), 0, devmode::kBlockSize);
    SetPrinterName(printerName);
    SetModelName(modelName);
    InitNames(printerName, modelName);
    if (LoadStoredDevMode() == 0) {
        FreeDevMode();
        return;
    }
    OwnsDevMode_ = 1;
    ReadMessageDialogFlags();
    Constructed_ = 1;
}
