// The interface of the command objects, one class per data id.
#pragma once

// The data argument is passed through from the export unchanged; each command says whether it
// is a value (the low 16 bits of the argument) or a pointer to the caller's variable or record.
class IDriverDataCommand {
  public:
    virtual ~IDriverDataCommand() = default;
    virtual int SetData(void* data) = 0;
    virtual int GetData(void* data) = 0;
    virtual int GetRange(void* data) = 0;
};
