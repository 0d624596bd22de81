// The benchmark program of scripts/bench: Google Benchmark's arguments, on a simulated machine
// prepared once. Exits with 1 when the machine cannot be prepared or any call answered
// something unexpected, so a broken call never passes for a measured one.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>

#include "bench_support.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        bench::PrepareMachine();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (bench::AnyCallFailed()) {
        std::fprintf(stderr, "bench: a call failed; its benchmark was not measured\n");
        return 1;
    }
    return 0;
}
