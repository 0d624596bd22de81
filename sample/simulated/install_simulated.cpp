#include "sample/simulated/install_simulated.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/modules.h"
#include "platform/simulated/simulation.h"
#include "sample/models/sample_models.h"
#include "sample/simulated/sample_data.h"

namespace sample {
namespace {

constexpr int kVifNameIndex = 29;
constexpr const char* kResourceDllFile = "MVSAMPRC.DLL";
constexpr const char* kDefaultModel = "MV Desk 100";

std::string SystemDirectory() {
    char buffer[260] = {};
    const std::uint32_t length = platform::SystemDirectory(buffer, sizeof buffer);
    if (length == 0 || length >= sizeof buffer) {
        throw std::runtime_error("the System directory cannot be read");
    }
    return std::string(buffer, length);
}

std::string WindowsDirectory() {
    char buffer[260] = {};
    const std::uint32_t length = platform::WindowsDirectory(buffer, sizeof buffer);
    if (length == 0 || length >= sizeof buffer) {
        throw std::runtime_error("the Windows directory cannot be read");
    }
    return std::string(buffer, length);
}

platform::sim::LookupList ToLookupList(const std::vector<std::string>& texts) {
    platform::sim::LookupList list;
    list.count = static_cast<int>(texts.size());
    for (const std::string& text : texts) {
        list.block += text;
        list.block += '\0';
    }
    return list;
}

platform::sim::LookupData ToLookupData(const ModelLookup& lookup) {
    platform::sim::LookupData data;
    data.names = lookup.names;
    for (const auto& [index, texts] : lookup.lists)
        data.lists[index] = ToLookupList(texts);
    if (!lookup.values.empty()) data.values = lookup.values;
    return data;
}

}  // namespace

void InstallIntoSimulation() {
    const std::string dataDirectory = SampleDataDirectory();
    const std::string systemDirectory = SystemDirectory();
    const std::string windowsDirectory = WindowsDirectory();
    const auto lookups = ParseLookupIni(ReadDataFile(dataDirectory + "/lookup.ini"));

    ResourceScript script =
        ParseResourceScript(ReadDataFile(dataDirectory + "/strings.rc"), dataDirectory);
    platform::sim::ModuleImage resourceDll;
    resourceDll.strings = std::move(script.strings);
    resourceDll.resources = std::move(script.resources);
    platform::sim::RegisterModule(systemDirectory + "\\" + kResourceDllFile,
                                  std::move(resourceDll));

    for (const PrinterModel& model : SampleModels()) {
        const auto lookup = lookups.find(model.modelName);
        if (lookup == lookups.end()) {
            throw std::runtime_error("lookup.ini has no section for " + model.modelName);
        }
        for (const DriverFile& file : model.systemFiles) {
            platform::sim::PutFile(systemDirectory + "\\" + file.name, file.bytes);
        }
        for (const DriverFile& file : model.windowsFiles) {
            platform::sim::PutFile(windowsDirectory + "\\" + file.name, file.bytes);
        }
        const auto vifName = lookup->second.names.find(kVifNameIndex);
        if (vifName == lookup->second.names.end()) {
            throw std::runtime_error("lookup.ini names no model information file for " +
                                     model.modelName);
        }
        const std::string vifFile = vifName->second + ".VIF";
        platform::sim::PutFile(systemDirectory + "\\" + vifFile,
                               ReadDataFile(dataDirectory + "/" + vifFile));
        platform::sim::RegisterLookup("", model.modelName, ToLookupData(lookup->second));
        platform::sim::AddPrinter(model.printerName, model.modelName, "FILE:");
        if (model.modelName == kDefaultModel) platform::sim::SetDefaultPrinter(model.printerName);
    }
}

}  // namespace sample
