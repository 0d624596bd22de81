// What the benchmarks share: the simulated machine they run on, the caller's driver record, the
// check of every call's answer and the heap in use.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "mvuict/devmode.h"
#include "mvuict/mvdd.h"

namespace bench {

// A fresh simulated machine with the sample driver and both bench models installed, and the
// configuration cache of each bench model filled by one load, as a printer that has been used
// once has it. Throws std::runtime_error when a model does not load cleanly.
void PrepareMachine();

// Whether a call answered something unexpected in any benchmark so far.
bool AnyCallFailed();

// True when answer is expected. Otherwise marks the benchmark as failed with the call's name
// and both numbers, and the whole run as failed; the caller then leaves its loop, so the failed
// call is not timed as a success.
bool Succeeded(benchmark::State& state, const char* call, long long answer, long long expected);

// The caller's stateful driver record for the bench model of a scale, as a tool keeps it:
// the record with the model name, followed by the driver's default DEVMODE for the printer.
// A record still open when its owner ends (a benchmark that stopped on a failed call) is
// closed then.
class DriverRecord {
  public:
    explicit DriverRecord(int scale);
    ~DriverRecord();
    DriverRecord(const DriverRecord&) = delete;
    DriverRecord& operator=(const DriverRecord&) = delete;

    // Writes the driver's defaults into the DEVMODE (MVDD_GetOrgDevMode); false, with the
    // benchmark marked as failed, when that fails.
    bool Reset(benchmark::State& state);

    DriverDataContext* get() { return reinterpret_cast<DriverDataContext*>(bytes_.data()); }
    DriverDevMode* devMode() {
        return reinterpret_cast<DriverDevMode*>(bytes_.data() + MVDD_MIN_STATEFUL_SIZE);
    }

  private:
    std::vector<unsigned char> bytes_;
};

// Bytes the process has allocated and not freed, global blocks of the simulated machine
// included (they live on the same heap there).
std::size_t HeapInUse();

// Bytes of the simulated machine's live global blocks.
std::size_t GlobalBlockBytes();

// The benchmark argument, the model's scale (1 or 4), and the statistic "min" beside the mean,
// median and deviation of repeated runs (--benchmark_repetitions).
void ForEachScale(benchmark::internal::Benchmark* benchmark);

}  // namespace bench
