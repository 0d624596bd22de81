// Installs the sample driver on the simulated machine, as its installer does on a real one.
#pragma once

#include <string>

namespace sample {

// On the machine as it stands (platform::sim::Reset first for a fresh one): puts every model's
// configuration files, ".VIF" file and the preset file that its ".VIF" file names (key
// "PICPreset" of section "ExportAPI") into the System directory and its other generated files
// (the watermark file) into the Windows directory, registers the lookup data of
// each model (for every printer of the model), registers the resource DLL "MVSAMPRC.DLL" in the
// System directory with the strings and bitmaps of its resource script, registers the
// status-monitor library "MVSTMON.DLL" and the desk model's maintenance-utility and transform
// libraries (lookup names 39 and 37, ".dll") in the System directory over the functions of
// status_monitor_simulated.h (whose reply and error a test sets), and adds one printer
// per model on port "FILE:", the desk printer as the default. The data files are read from the
// source tree; throws std::runtime_error when one cannot be read or lacks a model.
void InstallIntoSimulation();

// The simulated machine's System directory, without a trailing backslash; throws
// std::runtime_error when it cannot be read.
std::string SystemDirectory();

}  // namespace sample
