// Sequences of MVDD_ calls on a sample model's defaults, as a caller might make them in any
// order: a data id (mostly one with a command, now and then any number), the operation and its
// argument, call after call until the input ends.
//
// Input: the model, the record's header size (with or without a state block), then per call a
// byte for the id, a byte for the operation, and the argument: its length in a byte and its
// bytes (what it lacks reads as 0, the plain call).
#include <cstddef>
#include <cstdint>

#include "mvuict/mvdd.h"
#include "support/driver_calls.h"
#include "support/fuzz_input.h"
#include "support/sample_machine.h"

namespace {

// Enough for any sequence worth finding; keeps each input quick.
constexpr int kMaxCalls = 64;
// Header sizes without a state block that still hold every named field of the record.
constexpr int kSmallestHeader = offsetof(DriverDataContext, Handle) + sizeof(MVUICT_HGLOBAL);

std::int16_t HeaderSize(std::uint8_t choice) {
    const int step = choice >> 1;
    const int size =
        (choice & 1) != 0 ? MVDD_MIN_STATEFUL_SIZE + step : MVDD_MIN_STATEFUL_SIZE - 1 - step;
    return static_cast<std::int16_t>(size < kSmallestHeader ? kSmallestHeader : size);
}

int AnyDataId(fuzzing::FuzzInput& input) {
    const auto& ids = fuzzing::DataIds();
    const std::uint8_t choice = input.U8();
    if (choice < 240) return ids[choice % ids.size()];
    return input.I16();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const auto& models = fuzzing::SampleModels();
    const fuzzing::SampleModel& model = models[input.Pick(models.size())];
    const std::int16_t headerSize = HeaderSize(input.U8());
    fuzzing::PrepareSampleMachine();
    {
        fuzzing::DriverRecord record(model, headerSize);
        if (record.LoadDefaults()) {
            for (int calls = 0; calls < kMaxCalls && !input.AtEnd(); ++calls) {
                const int dataId = AnyDataId(input);
                const std::size_t operation = input.Pick(5);
                const auto bytes = input.Take(input.U8());
                fuzzing::FuzzInput argument(bytes.data(), bytes.size());
                switch (operation) {
                    case 0:
                        fuzzing::CallDriverData(record, dataId, fuzzing::DataCall::kSet, argument);
                        break;
                    case 1:
                        fuzzing::CallDriverData(record, dataId, fuzzing::DataCall::kGet, argument);
                        break;
                    case 2:
                        fuzzing::CallDriverData(record, dataId, fuzzing::DataCall::kRange,
                                                argument);
                        break;
                    case 3:
                        MVDD_GetCmdLevel(0, dataId);
                        break;
                    default: {
                        DriverInfoRecord info{};
                        MVDD_GetDrivInfo(record.Context(), &info);
                        break;
                    }
                }
            }
        }
    }
    fuzzing::EndRun();
    return 0;
}
