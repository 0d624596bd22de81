// Opening and closing a settings session: the model for the printer, over a DEVMODE of the
// session's own or from the printer's stored settings, and the driver's string DLL.
#include "instance/session/session.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "instance/session/resource_strings.h"
#include "instance/session/wide_devmode.h"
#include "model/devmode/devmode_layout.h"
#include "model/settings/settings_model.h"
#include "printprops/handle/model_for_printer.h"

namespace {

// A name array of the block as text: at most its 32 bytes, also without a terminator.
std::string BlockName(const char* name) {
    return std::string(name, strnlen(name, devmode::kNameSize));
}

}  // namespace

int CPicSession::OpenFromDevMode(const DriverDevMode* ansi, platform::PrinterHandle printer) {
    return OpenSession(nullptr, ansi, printer);
}

int CPicSession::OpenSession(const WideDevMode* wide, const DriverDevMode* ansi,
                             platform::PrinterHandle printer) {
    return GuardSessionCall([&] {
        const bool withDevMode = wide != nullptr || ansi != nullptr;
        if ((!withDevMode && printer == platform::kNoPrinter) || (wide && ansi)) {
            return sessionstatus::kBadArgument;
        }
        if (model_ || strings_ || devModeCopy_) return sessionstatus::kNotAvailable;
        // The spooler's name belongs to the handle it was asked of.
        if (printer != printer_) printerName_.clear();
        printer_ = printer;

        if (withDevMode) {
            // Only a block of the driver's own private size fills the 912 bytes the model
            // works on, and no more is read of it.
            if (ansi && ansi->dmDriverExtra != MVUICT_DEVMODE_PRIVATE_SIZE) {
                return sessionstatus::kBadArgument;
            }
            auto copy = std::make_unique<DriverDevMode>();
            if (ansi) {
                std::memcpy(copy.get(), ansi, sizeof *copy);
            } else {
                RaiseIfSessionFailed(ConvertDevModeWToA(copy.get(), wide));
                if (copy->dmDriverExtra != MVUICT_DEVMODE_PRIVATE_SIZE) {
                    return sessionstatus::kBadArgument;
                }
            }
            devModeCopy_ = std::move(copy);
            RaiseIfSessionFailed(BuildModelOverCopy());
        } else {
            model_.reset(printprops::CreateModelForPrinter(nullptr, printer));
            if (!model_) return sessionstatus::kQueryFailed;
            printerName_ = model_->GetPrinterName();
        }
        RaiseIfSessionFailed(CheckConfigurationData());
        if (!devModeCopy_) RaiseIfSessionFailed(ReapplyDevMode());
        return LoadResourceModule();
    });
}

int CPicSession::CloseSession() {
    // The model goes before the block it works on.
    strings_.reset();
    model_.reset();
    devModeCopy_.reset();
    return sessionstatus::kOk;
}

int CPicSession::BuildModelOverCopy() {
    if (printerName_.empty()) {
        if (printer_ != platform::kNoPrinter) {
            platform::PrinterDetails details;
            if (platform::QueryPrinterDetails(printer_, &details) != platform::kSuccess) {
                return sessionstatus::kQueryFailed;
            }
            printerName_ = details.printerName;
        }
    }
    // The block's device name is cut to 31 characters and empty after the defaults: the
    // model reads the printer's values under the spooler's name whenever there is a printer.
    const std::string printerName =
        printerName_.empty() ? BlockName(devModeCopy_->dmDeviceName) : printerName_;
    const std::string modelName = BlockName(devModeCopy_->Private.ModelName);
    model_.reset(new CSettingsModel(devModeCopy_.get(), printerName.c_str(), modelName.c_str()));
    return model_->IsConstructed() ? sessionstatus::kOk : sessionstatus::kQueryFailed;
}

int CPicSession::CheckConfigurationData() {
    // One attempt: every failed load shows the driver's message again.
    model_->CCfgDat::EnsureLoaded();
    return model_->IsLoaded() ? sessionstatus::kOk : sessionstatus::kQueryFailed;
}

int CPicSession::LoadResourceModule() {
    return GuardSessionCall([&] {
        if (!model_) return sessionstatus::kNoModel;
        strings_ = std::make_unique<CResourceStrings>();
        char path[kPathTextChars] = {};
        if (!model_->GetStringDllPath(path, sizeof path)) return sessionstatus::kQueryFailed;
        return strings_->Load(path);
    });
}

void CPicSession::SwapParts(CPicSession& other) noexcept {
    devModeCopy_.swap(other.devModeCopy_);
    model_.swap(other.model_);
    strings_.swap(other.strings_);
    std::swap(printer_, other.printer_);
    printerName_.swap(other.printerName_);
}
