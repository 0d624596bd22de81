// The driver-data exports on a stateful record of a bench model: an open with a first range
// (which loads the model's configuration from the warm cache), a get on an open record, and
// two sets that run the model's follow-up rules, of a paper and of a paper source.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_models.h"
#include "bench_support.h"
#include "mvuict/mvdd.h"

namespace bench {
namespace {

// The media-type list of the current source, counted only (the first pass of a two-pass
// range), as a tool asks for it before it fills a menu.
bool CountMediaTypes(benchmark::State& state, DriverRecord& record) {
    ValueListRecord list{};
    if (!Succeeded(state, "MVDD_GetRange(60)",
                   MVDD_GetRange(record.get(), MVDD_ID_MEDIA_TYPE, &list), MVDD_OK)) {
        return false;
    }
    return Succeeded(state, "media types on the source", list.Count > 0, true);
}

// An open record whose settings model exists.
bool OpenWithModel(benchmark::State& state, DriverRecord& record) {
    return record.Reset(state) && Succeeded(state, "MVDD_Open", MVDD_Open(record.get()), MVDD_OK) &&
           CountMediaTypes(state, record);
}

// Opened as above, with the sheet feeder as the source.
bool OpenOnFeeder(benchmark::State& state, DriverRecord& record) {
    return OpenWithModel(state, record) &&
           Succeeded(state, "MVDD_SetData(40)",
                     MVDD_SetData(record.get(), MVDD_ID_PAPER_SOURCE, MVDD_VALUE(kFeederSource)),
                     MVDD_OK);
}

void Close(benchmark::State& state, DriverRecord& record) {
    Succeeded(state, "MVDD_Close", MVDD_Close(record.get()), 1);
}

int16_t CurrentMediaType(DriverRecord& record) {
    int16_t mediaType = -1;
    if (MVDD_GetData(record.get(), MVDD_ID_MEDIA_TYPE, &mediaType) != MVDD_OK) return -1;
    return mediaType;
}

// MVDD_Open, a range of data id 60 and MVDD_Close. The counters give the heap that the open
// handle holds after its first call (C++ heap and global blocks together; the simulated
// machine keeps its global blocks on the same heap), the part of it in global blocks, what
// stays allocated after the close, the configuration image and the aim of 1.25 x the image +
// 32 KiB.
void Open(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    DriverRecord record(scale);
    if (!record.Reset(state)) return;

    const std::size_t before = HeapInUse();
    const std::size_t blocksBefore = GlobalBlockBytes();
    if (!OpenWithModel(state, record)) return;
    const std::size_t held = HeapInUse() - before;
    const std::size_t blocks = GlobalBlockBytes() - blocksBefore;
    Close(state, record);
    const auto left = static_cast<double>(HeapInUse()) - static_cast<double>(before);
    const auto image = static_cast<double>(BenchPrinterModel(scale).systemFiles[0].bytes.size());

    for (auto _ : state) {
        if (!Succeeded(state, "MVDD_Open", MVDD_Open(record.get()), MVDD_OK)) break;
        if (!CountMediaTypes(state, record)) break;
        if (!Succeeded(state, "MVDD_Close", MVDD_Close(record.get()), 1)) break;
    }

    using benchmark::Counter;
    state.counters["held"] =
        Counter(static_cast<double>(held), Counter::kDefaults, Counter::kIs1024);
    state.counters["blocks"] =
        Counter(static_cast<double>(blocks), Counter::kDefaults, Counter::kIs1024);
    state.counters["left"] = Counter(left, Counter::kDefaults, Counter::kIs1024);
    state.counters["image"] = Counter(image, Counter::kDefaults, Counter::kIs1024);
    state.counters["aim"] = Counter(1.25 * image + 32 * 1024, Counter::kDefaults, Counter::kIs1024);
}

// MVDD_GetData of data id 60 on an open record whose model exists.
void Get(benchmark::State& state) {
    DriverRecord record(static_cast<int>(state.range(0)));
    if (!OpenWithModel(state, record)) return;
    for (auto _ : state) {
        int16_t mediaType = 0;
        if (!Succeeded(state, "MVDD_GetData(60)",
                       MVDD_GetData(record.get(), MVDD_ID_MEDIA_TYPE, &mediaType), MVDD_OK)) {
            break;
        }
        benchmark::DoNotOptimize(mediaType);
    }
    Close(state, record);
}

// MVDD_SetData of data id 203 on the feeder, two papers in turn.
void SetPaper(benchmark::State& state) {
    DriverRecord record(static_cast<int>(state.range(0)));
    if (!OpenOnFeeder(state, record)) return;
    const int papers[2] = {kPaperA, kPaperB};
    unsigned turn = 0;
    for (auto _ : state) {
        PaperSizeSetRecord paper{{1, sizeof(PaperSizeSetRecord)}, 0, 0, papers[turn++ & 1]};
        if (!Succeeded(state, "MVDD_SetData(203)",
                       MVDD_SetData(record.get(), MVDD_ID_PAPER_SIZE, &paper), MVDD_OK)) {
            break;
        }
    }
    Close(state, record);
}

// MVDD_SetData of data id 40, the feeder and the cassette in turn. They share no media type, so
// every change of source also selects a media item for the new source; the setup checks that
// the media type changes both ways.
void SetSource(benchmark::State& state) {
    DriverRecord record(static_cast<int>(state.range(0)));
    if (!OpenOnFeeder(state, record)) return;
    const int sources[2] = {kCassetteSource, kFeederSource};
    for (int source : sources) {
        const int16_t before = CurrentMediaType(record);
        if (!Succeeded(state, "MVDD_SetData(40)",
                       MVDD_SetData(record.get(), MVDD_ID_PAPER_SOURCE, MVDD_VALUE(source)),
                       MVDD_OK) ||
            !Succeeded(state, "a media change with the source", CurrentMediaType(record) != before,
                       true)) {
            return;
        }
    }
    unsigned turn = 0;
    for (auto _ : state) {
        if (!Succeeded(
                state, "MVDD_SetData(40)",
                MVDD_SetData(record.get(), MVDD_ID_PAPER_SOURCE, MVDD_VALUE(sources[turn++ & 1])),
                MVDD_OK)) {
            break;
        }
    }
    Close(state, record);
}

BENCHMARK(Open)->Apply(ForEachScale);
BENCHMARK(Get)->Apply(ForEachScale);
BENCHMARK(SetPaper)->Apply(ForEachScale);
BENCHMARK(SetSource)->Apply(ForEachScale);

}  // namespace
}  // namespace bench
