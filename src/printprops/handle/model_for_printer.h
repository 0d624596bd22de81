// Settings models for the instance interface: over a caller's DEVMODE, or from a printer's own
// stored settings.
#pragma once

#include "mvuict/devmode.h"
#include "platform/spooler.h"

class CSettingsModel;

namespace printprops {

// A new model, deleted with DeleteSettingsModel. With devMode it works on that block in place
// (printer name its dmDeviceName, model name its private ModelName), and the caller keeps the
// block alive for the model's life; without one it starts from the stored settings of the
// printer behind the handle, in a block of its own. Null when the printer cannot be queried,
// memory runs out or the model's construction did not finish; nothing escapes.
CSettingsModel* CreateModelForPrinter(DriverDevMode* devMode, platform::PrinterHandle printer);

// Deletes a model of CreateModelForPrinter; null is accepted. Always 1.
int DeleteSettingsModel(CSettingsModel* model);

}  // namespace printprops
