// MVDD_ calls made the way a caller that follows mvdd.h makes them, with the values and record
// fields taken from a fuzz input: a simple set gets its value in the argument, a get or range a
// variable or a record of exactly its size, a list the two passes with exactly the room the
// first pass asked for, and every pointer inside a record a buffer of the size its comment
// names, or null where null is allowed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "mvuict/devmode.h"
#include "mvuict/mvdd.h"
#include "support/fuzz_input.h"
#include "support/sample_machine.h"

namespace fuzzing {

enum class DataCall { kSet, kGet, kRange };

// A caller's driver record for a sample model: header bytes and the DEVMODE after them, in a
// buffer of exactly their size; opened on construction and closed on destruction.
class DriverRecord {
  public:
    // headerSize at least MVDD_MIN_STATEFUL_SIZE gives a state block.
    DriverRecord(const SampleModel& model, std::int16_t headerSize);
    ~DriverRecord();
    DriverRecord(const DriverRecord&) = delete;
    DriverRecord& operator=(const DriverRecord&) = delete;

    DriverDataContext* Context() const;
    DriverDevMode* DevMode() const;
    bool KeepsState() const { return headerSize_ >= MVDD_MIN_STATEFUL_SIZE; }
    // MVDD_GetOrgDevMode into the record's own DEVMODE: true when the defaults were written.
    bool LoadDefaults();

    // The job structures built through data id 232 and not yet released, by MVDD_JOB_ kind.
    void* built[3] = {};

  private:
    std::int16_t headerSize_;
    CallerBuffer bytes_;
};

// The data ids that have a command, in the order of mvdd.h.
const std::vector<int>& DataIds();

// One call of the operation on the data id (any id, also one without a command), its argument
// decoded from input; answers what the last MVDD_ call answered.
int CallDriverData(DriverRecord& record, int dataId, DataCall call, FuzzInput& input);

}  // namespace fuzzing
