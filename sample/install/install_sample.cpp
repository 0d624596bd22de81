// Installs the sample driver into this Windows installation, or brings it up to date:
//   install_sample.exe [KIT_DIRECTORY]
// The kit directory (by default this program's own) holds MVHLPLIB.dll, MVHLPLIB.INI,
// MVSAMPRC.DLL, MVSAMPDRV.DLL, MVSTMON.DLL, MVD1UTL.dll, MVD1TRN.dll, each model's
// information file, named by the model's name 29 in MVHLPLIB.INI with the extension ".VIF",
// and the preset file that the information file names (key "PICPreset" of "ExportAPI").
// The first model, the desk printer, becomes the default printer. Prints one line per model; exit
// code 1 on failure.
#include <cstdio>
#include <exception>
#include <string>

#include "install_steps.h"
#include "sample/models/sample_models.h"

namespace {

constexpr const char* kDriverFile = "MVSAMPDRV.DLL";
constexpr const char* kLookupData = "MVHLPLIB.INI";
constexpr const char* kVifNameKey = "Name29";
constexpr const char* kSharedFiles[] = {"MVHLPLIB.dll", kLookupData,   "MVSAMPRC.DLL",
                                        "MVSTMON.DLL",  "MVD1UTL.dll", "MVD1TRN.dll"};

void Install(std::string kit) {
    if (!kit.empty() && kit.back() != '\\' && kit.back() != '/') kit += '\\';
    const std::string system = install::SystemDirectory();
    const std::string windows = install::WindowsDirectory();
    const std::string drivers = install::PrinterDriverDirectory();
    for (const char* name : kSharedFiles)
        install::CopyInto(system, kit, name);
    // The spooler takes a driver's files from its own directory.
    install::CopyInto(drivers, kit, kDriverFile);

    const std::vector<sample::PrinterModel> models = sample::SampleModels();
    for (const sample::PrinterModel& model : models) {
        const std::string vif =
            install::ProfileValue(kit + kLookupData, model.modelName, kVifNameKey) + ".VIF";
        std::string written;
        for (const sample::DriverFile& file : model.systemFiles) {
            install::WriteFileBytes(system + file.name, file.bytes);
            written += file.name + ", ";
        }
        for (const sample::DriverFile& file : model.windowsFiles) {
            install::WriteFileBytes(windows + file.name, file.bytes);
            written += windows + file.name + ", ";
        }
        install::ForgetConfigurationCache(model.modelName);
        install::CopyInto(system, kit, vif);
        install::CopyInto(drivers, kit, vif);
        const std::string presets = install::ProfileValue(kit + vif, "ExportAPI", "PICPreset");
        install::CopyInto(system, kit, presets);
        written += presets + ", ";
        install::AddDriver(model.modelName, kDriverFile, vif);
        bool replaced = install::AddQueue(model.printerName, model.modelName);
        bool isDefault = &model == &models.front();
        if (isDefault) install::MakeDefaultPrinter(model.printerName);
        std::printf("%s: %s%s in %s; driver %s; queue \"%s\" on FILE: %s%s\n",
                    model.modelName.c_str(), written.c_str(), vif.c_str(), system.c_str(),
                    model.modelName.c_str(), model.printerName.c_str(),
                    replaced ? "replaced" : "added", isDefault ? ", the default printer" : "");
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Install(argc > 1 ? install::FullPath(argv[1]) : install::ProgramDirectory());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "install_sample: %s\n", error.what());
        return 1;
    }
}
