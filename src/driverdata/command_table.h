// Which data ids have a command, at which level, and making the command of an id.
#pragma once

#include <memory>

#include "driverdata/driver_data_command.h"
#include "mvuict/mvdd.h"

// The command level (1 to 4) of a data id; -1 for an id without a command.
int GetDriverDataCommandLevel(int dataId);

// The command object of a data id over the caller's record, or null for an id without one.
// Throws std::bad_alloc when the object cannot be allocated.
std::unique_ptr<IDriverDataCommand> CreateDriverDataCommand(DriverDataContext* record, int dataId);
