/*
 * Fills the simulated machine with the sample driver: files, modules, lookup data and printers.
 * InstallIntoSimulation first reads the directories, the lookup data and the resource script, then
 * registers the libraries shared by the models, and last walks the models one by one. For each
 * model the lookup data leads to the ".VIF" file, whose text in turn names the preset file to
 * copy. Problems surface as exceptions, and nothing is rolled back, so a throw in the middle of
 * the walk leaves the earlier models installed.
 */
#include "sample/simulated/install_simulated.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/modules.h"
#include "platform/simulated/simulation.h"
#include "sample/models/sample_models.h"
#include "sample/simulated/sample_data.h"
#include "sample/simulated/status_monitor_simulated.h"

namespace sample {
namespace {

// Indices into a model's lookup names, here and below. The values found there are base names, to
// which the code adds ".VIF" or ".dll".
constexpr int kVifNameIndex = 29;
constexpr const char* kResourceDllFile = "MVSAMPRC.DLL";
// Compared with the model names of SampleModels by exact text. If no model matched, no default
// printer would be set and the desk libraries would not be registered.
constexpr const char* kDefaultModel = "MV Desk 100";
constexpr const char* kStatusMonitorFile = "MVSTMON.DLL";
constexpr int kTransformNameIndex = 37;
constexpr int kUtilityNameIndex = 39;
constexpr const char* kUtilityOperations[] = {
    "UtPrintNozzleTestPattern",
    "UtCleanHead",
    "UtAlignGap",
    "UtAbsInkRep",
    "UtAlignCutter",
    "UtCleanCutter",
    "UtAutoCleanHead",
    "UtGetBRSResponse",
    "UtCleanRoller",
};

std::string WindowsDirectory() {
    char buffer[260] = {};
    const std::uint32_t length = platform::WindowsDirectory(buffer, sizeof buffer);
    // A length that reaches the buffer size counts as failure too, so the string built below never
    // reads past the buffer.
    if (length == 0 || length >= sizeof buffer) {
        throw std::runtime_error("the Windows directory cannot be read");
    }
    return std::string(buffer, length);
}

// Joins the texts into one block with a NUL after each: "a" and "b" give count 2 and a block of 4
// bytes. No texts give count 0 and an empty block.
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
    // A model without values leaves this field as LookupData initialises it, instead of assigning
    // an empty list.
    if (!lookup.values.empty()) data.values = lookup.values;
    return data;
}

// Throws on a missing index, so that a gap in the data stops the installation instead of
// registering a library under a wrong file name. The model name serves the message only.
std::string LookupName(const ModelLookup& lookup, int index, const std::string& model) {
    const auto name = lookup.names.find(index);
    if (name == lookup.names.end()) {
        throw std::runtime_error("lookup.ini has no name " + std::to_string(index) + " for " +
                                 model);
    }
    return name->second;
}

// Fills only the ordinal table, so these functions have to be looked up by number: 201 to 207 for
// the Bidi functions, 301 and 302 for the Monitor pair.
void RegisterStatusMonitor(const std::string& systemDirectory) {
    platform::sim::ModuleImage monitor;
    monitor.procsByOrdinal[201] = platform::sim::AsProc(&SimulatedBidiOpen);
    monitor.procsByOrdinal[202] = platform::sim::AsProc(&SimulatedBidiClose);
    monitor.procsByOrdinal[203] = platform::sim::AsProc(&SimulatedBidiReserved);
    monitor.procsByOrdinal[204] = platform::sim::AsProc(&SimulatedBidiListChannels);
    monitor.procsByOrdinal[205] = platform::sim::AsProc(&SimulatedBidiOpenChannel);
    monitor.procsByOrdinal[206] = platform::sim::AsProc(&SimulatedBidiCloseChannel);
    monitor.procsByOrdinal[207] = platform::sim::AsProc(&SimulatedBidiRead);
    monitor.procsByOrdinal[301] = platform::sim::AsProc(&SimulatedMonitorBegin);
    monitor.procsByOrdinal[302] = platform::sim::AsProc(&SimulatedMonitorEnd);
    platform::sim::RegisterModule(systemDirectory + "\\" + kStatusMonitorFile, std::move(monitor));
}

// Only the desk model ships a maintenance utility and a transform library.
void RegisterDeskLibraries(const std::string& systemDirectory, const ModelLookup& lookup) {
    // Every operation name leads to the same function. The utility is filled by name, whereas the
    // transform library below has a single entry at ordinal 500.
    platform::sim::ModuleImage utility;
    for (const char* operation : kUtilityOperations)
        utility.procsByName[operation] = platform::sim::AsProc(&SimulatedUtilityOperation);
    platform::sim::RegisterModule(
        systemDirectory + "\\" + LookupName(lookup, kUtilityNameIndex, kDefaultModel) + ".dll",
        std::move(utility));

    platform::sim::ModuleImage transform;
    transform.procsByOrdinal[500] = platform::sim::AsProc(&SimulatedTransformResponse);
    platform::sim::RegisterModule(
        systemDirectory + "\\" + LookupName(lookup, kTransformNameIndex, kDefaultModel) + ".dll",
        std::move(transform));
}

// The value of "PICPreset" in section "ExportAPI" of a model information file.
std::string PresetFileName(const std::string& vif, const std::string& vifFile) {
    // Section and key are matched in exact case, since ParseIni keeps the case of the file.
    const IniSections sections = ParseIni(vif);
    const auto exportApi = sections.find("ExportAPI");
    if (exportApi != sections.end()) {
        const auto name = exportApi->second.find("PICPreset");
        // An empty value counts as missing; otherwise the caller would go on to read the data
        // directory's own path as a file.
        if (name != exportApi->second.end() && !name->second.empty()) return name->second;
    }
    throw std::runtime_error(vifFile + " names no preset file");
}

}  // namespace

void InstallIntoSimulation() {
    // All of this is read before the first registration, so an unreadable directory, lookup.ini or
    // strings.rc throws while the machine is still untouched.
    const std::string dataDirectory = SampleDataDirectory();
    const std::string systemDirectory = SystemDirectory();
    const std::string windowsDirectory = WindowsDirectory();
    const auto lookups = ParseLookupIni(ReadDataFile(dataDirectory + "/lookup.ini"));

    ResourceScript script =
        ParseResourceScript(ReadDataFile(dataDirectory + "/strings.rc"), dataDirectory);
    platform::sim::ModuleImage resourceDll;
    // The script is not used again, so its strings and resource bytes are moved rather than
    // copied.
    resourceDll.strings = std::move(script.strings);
    resourceDll.resources = std::move(script.resources);
    platform::sim::RegisterModule(systemDirectory + "\\" + kResourceDllFile,
                                  std::move(resourceDll));
    RegisterStatusMonitor(systemDirectory);

    for (const PrinterModel& model : SampleModels()) {
        // The section name in lookup.ini must equal the model name exactly, including case.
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
        // The same name serves as source and target: a lookup name "X" reads "X.VIF" from the data
        // directory and puts it under "X.VIF" in the System directory.
        const std::string vifFile = vifName->second + ".VIF";
        const std::string vif = ReadDataFile(dataDirectory + "/" + vifFile);
        platform::sim::PutFile(systemDirectory + "\\" + vifFile, vif);
        // The preset file that the model information file names.
        const std::string presetFile = PresetFileName(vif, vifFile);
        platform::sim::PutFile(systemDirectory + "\\" + presetFile,
                               ReadDataFile(dataDirectory + "/" + presetFile));
        platform::sim::RegisterLookup("", model.modelName, ToLookupData(lookup->second));
        platform::sim::AddPrinter(model.printerName, model.modelName, "FILE:");
        // Runs after AddPrinter, so the printer made the default has already been added. The desk
        // libraries take their file names from this model's lookup data, which must hold names 37
        // and 39.
        if (model.modelName == kDefaultModel) {
            platform::sim::SetDefaultPrinter(model.printerName);
            RegisterDeskLibraries(systemDirectory, lookup->second);
        }
    }
}

std::string SystemDirectory() {
    char buffer[260] = {};
    const std::uint32_t length = platform::SystemDirectory(buffer, sizeof buffer);
    // Same rule as in WindowsDirectory: zero or a length that does not fit throws, and a cut-off
    // path is never returned.
    if (length == 0 || length >= sizeof buffer) {
        throw std::runtime_error("the System directory cannot be read");
    }
    return std::string(buffer, length);
}

}  // namespace sample
