// One data call's command: made for the data id when the holder is built, destroyed with it.
#pragma once

#include <memory>

#include "driverdata/driver_data_command.h"
#include "mvuict/mvdd.h"

class CDriverDataCommandHolder {
  public:
    // Throws std::bad_alloc when the command object cannot be allocated.
    CDriverDataCommandHolder(DriverDataContext* record, int dataId);

    bool HasCommand() const { return command_ != nullptr; }

    // The command's answer, or MVDD_E_NOT_SUPPORTED for an id without a command.
    int SetData(void* data);
    int GetData(void* data);
    int GetRange(void* data);

  private:
    std::unique_ptr<IDriverDataCommand> command_;
};
