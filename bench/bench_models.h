// The printer models the benchmarks run on, built with the sample driver's builder and installed
// on the simulated machine beside the sample models.
//
// The model at scale 1 has 40 papers, 6 paper sources, 30 media types, 5 print qualities and 2
// colour modes. Scale 4 is the same printer with four times the papers (160), four times the
// media (4 media of each of the 30 media types, 120 in all) and so four times the items (one per
// medium, quality and colour mode). Sources and colour modes stay as they are; media types and
// qualities cannot grow on a model that the instance interface must still attach to, since it
// lists at most 30 media types and knows 5 qualities.
#pragma once

#include <cstdint>
#include <string>

#include "sample/builder/cfg_builder.h"
#include "sample/models/sample_models.h"

namespace bench {

inline constexpr int kScales[] = {1, 4};

// Source ids. The feeder and the cassette take disjoint sets of media types, so a change between
// them always changes the media type as well.
inline constexpr int kFeederSource = 7;
inline constexpr int kCassetteSource = 2;
// Two papers of every model that the feeder takes.
inline constexpr int kPaperA = 9;
inline constexpr int kPaperB = 12;
// Two media types that the feeder takes in both colour modes; the default is kPlainMediaType.
inline constexpr int kPlainMediaType = 257;
inline constexpr int kPhotoMediaType = 272;
// Every preset of the shared preset file applies on every model: a selection finds them all.
inline constexpr int kPresetCount = 20;

// The counts of one scale.
struct ModelCounts {
    int papers;
    int sources;
    int mediaTypes;
    int media;
    int qualities;
    int colorModes;
};
ModelCounts CountsOf(int scale);

// The model and queue names of one scale, e.g. "MV Bench 40" on queue "MV Bench 40 Queue".
std::string ModelName(int scale);
std::string PrinterName(int scale);

// The configuration data of one scale (1 or 4; other scales throw std::invalid_argument).
sample::CfgModel BenchCfgModel(int scale);

// What an installer puts on a machine for one scale: its configuration file.
sample::PrinterModel BenchPrinterModel(int scale);

// On a machine with the sample driver installed (sample::InstallIntoSimulation): puts the
// configuration file of each scale, the shared model information file and preset file, and a
// resource DLL with the sample's strings and the names of the bench models' papers, sources and
// media types into the System directory, registers the lookup data of each model and adds one
// printer per model on port "FILE:". Throws std::runtime_error when a data file cannot be read.
void InstallBenchModels();

}  // namespace bench
