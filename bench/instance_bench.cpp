// The instance exports on a bench printer: a data-item set, which applies, verifies and
// refreshes every item, and a preset selection, which test-applies every preset of the driver's
// preset file and then puts the instance back as it was.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench_models.h"
#include "bench_support.h"
#include "mvuict/pic.h"
#include "mvuict/picpreset.h"

namespace bench {
namespace {

// Every feature: item 12 in place of item 11, the feature-4 value and the extension callback.
constexpr int kAllFeatures =
    PIC_VERSION_UNIT * (PIC_FEATURE_EXTENDED_COLOR | PIC_FEATURE_4_VALUE | PIC_FEATURE_EXTENSION);

// An instance attached to the bench printer of a scale; disposed with the object.
class Instance {
  public:
    Instance() = default;
    ~Instance() { PIC_DisposeInstance(&handle_); }
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // kind: PIC_KIND_INSTANCE or PIC_KIND_PRESET.
    bool Attach(benchmark::State& state, int scale, int kind) {
        const std::string printer = PrinterName(scale);
        PicSpecifiesRecord specifies{};
        if (kind == PIC_KIND_PRESET) {
            return Succeeded(state, "PICPreset_CreateInstance",
                             PICPreset_CreateInstance(&handle_, kAllFeatures), PIC_OK) &&
                   Succeeded(state, "PICPreset_PrinterSpecifies",
                             PICPreset_PrinterSpecifies(&handle_, &specifies, printer.c_str()),
                             PIC_OK);
        }
        return Succeeded(state, "PIC_CreateInstance", PIC_CreateInstance(&handle_, kAllFeatures),
                         PIC_OK) &&
               Succeeded(state, "PIC_PrinterSpecifies",
                         PIC_PrinterSpecifies(&handle_, &specifies, printer.c_str()), PIC_OK);
    }

    PicHandle* get() { return &handle_; }

  private:
    PicHandle handle_{};
};

// PIC_SetData of the media type alone, a photo type of the feeder and plain paper in turn.
void InstanceSet(benchmark::State& state) {
    Instance instance;
    if (!instance.Attach(state, static_cast<int>(state.range(0)), PIC_KIND_INSTANCE)) return;
    char message[PIC_MESSAGE_CHARS];
    PicDataRecord current{};
    if (!Succeeded(state, "PIC_GetData", PIC_GetData(instance.get(), message, &current), PIC_OK) ||
        !Succeeded(state, "the feeder as the source", current.PaperSource.Value, kFeederSource)) {
        return;
    }
    const int mediaTypes[2] = {kPhotoMediaType, kPlainMediaType};
    unsigned turn = 0;
    for (auto _ : state) {
        PicDataRecord request;
        std::memset(&request, 0, sizeof request);
        request.MediaType.Value = mediaTypes[turn++ & 1];
        request.MediaType.SetFlag = 1;
        if (!Succeeded(state, "PIC_SetData", PIC_SetData(instance.get(), message, &request),
                       PIC_OK)) {
            break;
        }
    }
}

// PICPreset_SelectPreset over the driver's 20 presets, without criteria: all of them fit.
void SelectPresets(benchmark::State& state) {
    Instance instance;
    if (!instance.Attach(state, static_cast<int>(state.range(0)), PIC_KIND_PRESET)) return;
    PicPresetQueryRecord query;
    std::memset(&query, 0, sizeof query);
    query.Source = query.SourceOption = query.PaperID = PIC_PRESET_ANY;
    query.PresetType = query.ColorSetting = PIC_PRESET_ANY;
    for (auto _ : state) {
        int count = -1;
        if (!Succeeded(state, "PICPreset_SelectPreset",
                       PICPreset_SelectPreset(instance.get(), &count, "", &query), PIC_OK) ||
            !Succeeded(state, "presets selected", count, kPresetCount)) {
            break;
        }
    }
}

BENCHMARK(InstanceSet)->Apply(ForEachScale);
BENCHMARK(SelectPresets)->Apply(ForEachScale);

}  // namespace
}  // namespace bench
