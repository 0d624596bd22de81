#include "printprops/handle/record_call.h"

#include <cstring>

#include "model/settings/settings_model.h"

namespace printprops {

static_assert(sizeof(void*) != 4 || kRecordBytes == 1742);
static_assert(sizeof(void*) != 4 || offsetof(PrintPropertiesRecord, AutoRotated) == 920);
static_assert(sizeof(void*) != 4 || offsetof(PrintPropertiesRecord, JobName) == 948);
static_assert(sizeof(void*) != 4 || offsetof(PrintPropertiesRecord, ModeControlFlag) == 1728);
static_assert(sizeof(void*) != 4 || offsetof(PrintPropertiesRecord, BidiLoaded) == 1738);
static_assert(offsetof(PrintPropertiesRecord, LookupHandle) == 912);
static_assert(sizeof(PrintPropertiesFileHeader) == 12);

CSettingsModel* BuildModelOverDevMode(DriverDevMode* devMode) {
    if (!devMode) return nullptr;
    char printerName[sizeof devMode->dmDeviceName + 1] = {};
    std::memcpy(printerName, devMode->dmDeviceName, sizeof devMode->dmDeviceName);
    char modelName[sizeof devMode->Private.ModelName + 1] = {};
    std::memcpy(modelName, devMode->Private.ModelName, sizeof devMode->Private.ModelName);
    try {
        auto* model = new (std::nothrow) CSettingsModel(devMode, printerName, modelName);
        if (model && !model->IsConstructed()) {
            delete model;
            return nullptr;
        }
        return model;
    } catch (...) {
        return nullptr;
    }
}

CRecordCall::CRecordCall(MVUICT_HGLOBAL handle, Needs needs) : handle_(handle) {
    if (!handle_) return;
    record_ = static_cast<PrintPropertiesRecord*>(platform::LockBlock(handle_));
    if (!record_) return;
    if (needs == Needs::kModel && !record_->Model) {
        temporary_ = BuildModelOverDevMode(DevModeOf(record_));
        if (!temporary_) return;
        record_->Model = temporary_;
    }
    ok_ = true;
}

CRecordCall::~CRecordCall() {
    if (!record_) return;
    if (temporary_) {
        delete temporary_;
        record_->Model = nullptr;
    }
    platform::UnlockBlock(handle_);
}

}  // namespace printprops
