// The sample driver's printer models: what an installer puts on a machine for each one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sample {

// A generated file of the driver.
struct DriverFile {
    std::string name;  // file name without directory, e.g. "DESK100.cfg"
    std::vector<std::uint8_t> bytes;
};

struct PrinterModel {
    std::string modelName;    // the driver's model name, also the printer's driver name
    std::string printerName;  // the queue the installer makes for it
    // Configuration files (".cfg"), built from the model's description, and every other
    // generated file the model needs in the System directory.
    std::vector<DriverFile> systemFiles;
    // Generated files the model needs in the Windows directory: its watermark file.
    std::vector<DriverFile> windowsFiles;
};

// The three sample models: a desk printer, a roll printer without the roll configuration
// and a large-format printer with it.
std::vector<PrinterModel> SampleModels();

}  // namespace sample
