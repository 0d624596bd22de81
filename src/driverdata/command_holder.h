// One data call's command: made for the data id when the holder is built, destroyed with it.
#pragma once

#include "driverdata/command_table.h"
#include "driverdata/driver_data_command.h"
#include "mvuict/mvdd.h"

class CDriverDataCommandHolder {
  public:
    // Builds the id's command in the holder's own storage; a command's constructor may throw.
    CDriverDataCommandHolder(DriverDataContext* record, int dataId);
    ~CDriverDataCommandHolder();
    CDriverDataCommandHolder(const CDriverDataCommandHolder&) = delete;
    CDriverDataCommandHolder& operator=(const CDriverDataCommandHolder&) = delete;

    bool HasCommand() const { return command_ != nullptr; }

    // The command's answer, or MVDD_E_NOT_SUPPORTED for an id without a command.
    int SetData(void* data);
    int GetData(void* data);
    int GetRange(void* data);

  private:
    CommandStorage storage_;
    IDriverDataCommand* command_;
};
