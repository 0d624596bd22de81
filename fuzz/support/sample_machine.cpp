/*
 * Builds the simulated machine that fuzz targets run against and checks it when a run ends.
 * PrepareSampleMachine has to come before GiveUserDataRoom, which edits a configuration file
 * already stored in the simulation and returns false if there is none. EndRun comes last, once the
 * target has released its handles.
 */
#include "support/sample_machine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "foundation/config/cfg_image.h"
#include "foundation/drivernames/driver_file_names.h"
#include "platform/simulated/simulation.h"
#include "sample/models/sample_models.h"
#include "sample/simulated/install_simulated.h"

namespace fuzzing {

// Built on the first call and shared afterwards; at(0) throws for a model without system files.
const std::vector<SampleModel>& SampleModels() {
    static const std::vector<SampleModel> models = [] {
        std::vector<SampleModel> list;
        for (const sample::PrinterModel& model : sample::SampleModels()) {
            list.push_back({model.modelName, model.printerName,
                            "C:\\WINDOWS\\system32\\" + model.systemFiles.at(0).name});
        }
        return list;
    }();
    return models;
}

void PrepareSampleMachine() {
    platform::sim::Reset();
    sample::InstallIntoSimulation();
}

bool GiveUserDataRoom(const SampleModel& model) {
    std::optional<std::string> image = platform::sim::FileContents(model.cfgPath);
    cfg::CfgDatImage top{};
    if (!image || image->size() < sizeof top) return false;
    std::memcpy(&top, image->data(), sizeof top);
    cfg::CfgHeader header{};
    // The offset is compared first because the subtraction is unsigned: offset 120 in a 100-byte
    // image would wrap to a huge remainder and pass.
    if (top.cfgOffset > image->size() || image->size() - top.cfgOffset < sizeof header)
        return false;
    std::memcpy(&header, image->data() + top.cfgOffset, sizeof header);
    // Groups 3 and 4 are only counted: no records of theirs lie in the image.
    header.groupCount[3] = kUserSettingRoom;
    header.groupCount[4] = kUserPaperRoom;
    std::memcpy(image->data() + top.cfgOffset, &header, sizeof header);
    // Until this call only the local copy has changed.
    platform::sim::PutFile(model.cfgPath, *image);
    return true;
}

std::string PresetFilePath(const SampleModel& model) {
    CDriverFileNames names;
    char path[260] = {};
    // Init must succeed before the path is asked for; either failure gives an empty string.
    if (names.Init(model.printerName.c_str(), model.modelName.c_str()) != 1 ||
        names.GetPicPresetDllPath(path, sizeof path) != 1) {
        return {};
    }
    return path;
}

void EndRun() {
    const std::vector<std::string> open = platform::sim::OpenHandles();
    if (!open.empty()) {
        std::fprintf(stderr, "handles left open by the library:\n");
        for (const std::string& handle : open)
            std::fprintf(stderr, "  %s\n", handle.c_str());
        std::abort();
    }
    platform::sim::Reset();
}

// For size 0, new[] still yields a non-null pointer, and memset writes nothing.
CallerBuffer::CallerBuffer(std::size_t size, std::uint8_t fill)
    : bytes_(new std::uint8_t[size]), size_(size) {
    std::memset(bytes_.get(), fill, size);
}

}  // namespace fuzzing
