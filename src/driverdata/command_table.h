// Which data ids have a command, at which level, and making the command of an id.
#pragma once

#include <cstddef>

#include "driverdata/driver_data_command.h"
#include "mvuict/mvdd.h"

// Room for the largest command object: a data call builds its command in place, so a call on
// an open record allocates nothing of its own.
inline constexpr std::size_t kCommandStorageBytes = 256;
struct alignas(std::max_align_t) CommandStorage {
    unsigned char bytes[kCommandStorageBytes];
};

// The command level (1 to 4) of a data id; -1 for an id without a command.
int GetDriverDataCommandLevel(int dataId);

// The command object of a data id over the caller's record, built in storage; null for an id
// without one. The caller destroys it (it is not deleted: storage is the caller's).
IDriverDataCommand* CreateDriverDataCommand(DriverDataContext* record, int dataId,
                                            CommandStorage* storage);
