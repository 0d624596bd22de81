#include "bench_support.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>

#include "bench_models.h"
#include "mvuict/pic.h"
#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"

namespace bench {
namespace {

std::atomic<bool> callFailed{false};

// The byte count of an OpenHandles() line such as "movable global block of 112 bytes, locked 0
// times"; 0 for a line about another kind of handle.
std::size_t GlobalBlockSize(const std::string& description) {
    constexpr char kMarker[] = "global block of ";
    const std::size_t at = description.find(kMarker);
    if (at == std::string::npos) return 0;
    return std::stoul(description.substr(at + sizeof kMarker - 1));
}

// The lists that the instance interface builds for the printer of a scale must show the
// model's counts: every source, every paper but the custom size, every media type and both
// colour modes.
void CheckCounts(int scale) {
    const ModelCounts counts = CountsOf(scale);
    PicHandle handle{};
    PicSpecifiesRecord specifies{};
    PicRangeRecord ranges{};
    const bool read =
        PIC_CreateInstance(&handle, PIC_VERSION_UNIT) == PIC_OK &&
        PIC_PrinterSpecifies(&handle, &specifies, PrinterName(scale).c_str()) == PIC_OK &&
        PIC_GetRange(&handle, &ranges) == PIC_OK;
    PIC_DisposeInstance(&handle);
    if (!read) throw std::runtime_error("no instance on " + PrinterName(scale));
    if (ranges.PaperSourceList.Count != counts.sources ||
        ranges.PaperSizeList.Count != counts.papers - 1 ||
        ranges.MediaTypeList.Count != counts.mediaTypes ||
        ranges.ColorModeList.Count != counts.colorModes) {
        throw std::runtime_error(ModelName(scale) + " does not list the counts it was built with");
    }
}

}  // namespace

void PrepareMachine() {
    platform::sim::Reset();
    sample::InstallIntoSimulation();
    InstallBenchModels();
    for (int scale : kScales) {
        DriverRecord record(scale);
        if (MVDD_GetOrgDevMode(record.get(), record.devMode()) != 1) {
            throw std::runtime_error("no default settings for " + ModelName(scale));
        }
        CheckCounts(scale);
    }
    // A model whose configuration cannot be read says so in a message box.
    const auto boxes = platform::sim::MessageBoxes();
    if (!boxes.empty()) throw std::runtime_error("a bench model did not load: " + boxes[0].text);
}

bool AnyCallFailed() { return callFailed.load(); }

bool Succeeded(benchmark::State& state, const char* call, long long answer, long long expected) {
    if (answer == expected) return true;
    callFailed = true;
    const std::string message = std::string(call) + " answered " + std::to_string(answer) +
                                ", not " + std::to_string(expected);
    state.SkipWithError(message.c_str());
    return false;
}

DriverRecord::DriverRecord(int scale) : bytes_(MVDD_MIN_STATEFUL_SIZE + MVDD_DEVMODE_SIZE, 0) {
    get()->HeaderSize = MVDD_MIN_STATEFUL_SIZE;
    const std::string model = ModelName(scale);
    const std::string printer = PrinterName(scale);
    std::memcpy(get()->ModelName, model.c_str(), model.size() + 1);
    std::memcpy(devMode()->dmDeviceName, printer.c_str(), printer.size() + 1);
}

DriverRecord::~DriverRecord() {
    if (get()->Handle != nullptr) MVDD_Close(get());
}

bool DriverRecord::Reset(benchmark::State& state) {
    return Succeeded(state, "MVDD_GetOrgDevMode", MVDD_GetOrgDevMode(get(), devMode()), 1);
}

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::size_t GlobalBlockBytes() {
    std::size_t bytes = 0;
    for (const std::string& handle : platform::sim::OpenHandles())
        bytes += GlobalBlockSize(handle);
    return bytes;
}

void ForEachScale(benchmark::internal::Benchmark* benchmark) {
    // On a shared machine the fastest repetition is the one least disturbed by other work.
    benchmark->ComputeStatistics("min", [](const std::vector<double>& values) {
        return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
    });
    benchmark->ArgName("scale");
    for (int scale : kScales)
        benchmark->Arg(scale);
}

}  // namespace bench
