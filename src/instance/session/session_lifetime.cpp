// What a session's members own is released by their own destructors, in the order the members
// are declared in (the model before the block it works on).
#include "instance/session/resource_strings.h"
#include "instance/session/session.h"
#include "model/settings/settings_model.h"
#include "printprops/handle/model_for_printer.h"

void SettingsModelDeleter::operator()(CSettingsModel* model) const {
    printprops::DeleteSettingsModel(model);
}

CPicSession::CPicSession() = default;
CPicSession::~CPicSession() = default;
