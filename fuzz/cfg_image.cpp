// The configuration image: one sample model's ".cfg" file becomes the input, and a caller asks
// for the model's defaults and then every get and range of the data ids on what loaded, with a
// state block that keeps the model. A second record without one then asks for the defaults and
// the page: each call builds its model afresh, now from the registry cache the first load wrote.
//
// Input: one byte choosing the model, then the image.
#include <cstddef>
#include <cstdint>

#include "mvuict/mvdd.h"
#include "platform/simulated/simulation.h"
#include "support/driver_calls.h"
#include "support/fuzz_input.h"
#include "support/sample_machine.h"

namespace {

using fuzzing::DataCall;

void AskEverything(const fuzzing::SampleModel& model) {
    fuzzing::DriverRecord record(model, MVDD_MIN_STATEFUL_SIZE);
    if (!record.LoadDefaults()) return;
    // No argument bytes: every call is the plain one a caller makes first.
    fuzzing::FuzzInput none(nullptr, 0);
    for (int dataId : fuzzing::DataIds()) {
        fuzzing::CallDriverData(record, dataId, DataCall::kGet, none);
        fuzzing::CallDriverData(record, dataId, DataCall::kRange, none);
    }
}

void AskAgainFromTheCache(const fuzzing::SampleModel& model) {
    fuzzing::DriverRecord record(model, MVDD_MIN_STATEFUL_SIZE - 1);
    if (!record.LoadDefaults()) return;
    fuzzing::FuzzInput none(nullptr, 0);
    fuzzing::CallDriverData(record, MVDD_ID_PAPER_SIZE, DataCall::kGet, none);
    fuzzing::CallDriverData(record, MVDD_ID_PAGE_GEOMETRY, DataCall::kGet, none);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const auto& models = fuzzing::SampleModels();
    const fuzzing::SampleModel& model = models[input.Pick(models.size())];
    fuzzing::PrepareSampleMachine();
    platform::sim::PutFile(model.cfgPath, input.Rest());
    AskEverything(model);
    AskAgainFromTheCache(model);
    fuzzing::EndRun();
    return 0;
}
