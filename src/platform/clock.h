// The local time of day, and pausing the calling thread.
#pragma once

#include <cstdint>

namespace platform {

struct LocalTime {
    std::uint16_t year;
    std::uint16_t month;      // 1 to 12
    std::uint16_t dayOfWeek;  // 0 Sunday to 6
    std::uint16_t day;
    std::uint16_t hour;
    std::uint16_t minute;
    std::uint16_t second;
    std::uint16_t milliseconds;
};
static_assert(sizeof(LocalTime) == 16);  // the system's own record of a time

LocalTime CurrentLocalTime();

void Sleep(std::uint32_t milliseconds);

}  // namespace platform
