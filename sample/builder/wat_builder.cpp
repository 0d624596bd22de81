/*
 * Lays out a watermark file in memory as one header followed directly by the fixed records, in the
 * order given.
 */
#include "sample/builder/wat_builder.h"

#include <cstring>

namespace sample {

std::vector<std::uint8_t> BuildWatFile(std::vector<userdata::WatermarkRecord> fixed,
                                       std::uint32_t addedCapacity) {
    userdata::WatHeader header{};
    header.Version = userdata::kWatVersion;
    header.FixedCount = static_cast<std::uint32_t>(fixed.size());
    header.AddedCount = 0;
    header.AddedCapacity = addedCapacity;

    // Sized once for the header and the fixed records; addedCapacity is recorded in the header and
    // adds no bytes here.
    std::vector<std::uint8_t> bytes(sizeof header +
                                    fixed.size() * sizeof(userdata::WatermarkRecord));
    std::memcpy(bytes.data(), &header, sizeof header);
    std::size_t offset = sizeof header;
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        // The vector was passed by value, so renumbering leaves the caller's records untouched.
        fixed[i].Number = static_cast<std::uint16_t>(i);
        std::memcpy(bytes.data() + offset, &fixed[i], sizeof fixed[i]);
        offset += sizeof fixed[i];
    }
    return bytes;
}

}  // namespace sample
