// Builds a model's watermark file (".wat"): the fixed watermarks given, no added ones yet, and
// room for addedCapacity of them.
#pragma once

#include <cstdint>
#include <vector>

#include "model/userdata/wat_format.h"

namespace sample {

// Each record's Number is set to its index; every other field is written as given.
std::vector<std::uint8_t> BuildWatFile(std::vector<userdata::WatermarkRecord> fixed,
                                       std::uint32_t addedCapacity);

}  // namespace sample
