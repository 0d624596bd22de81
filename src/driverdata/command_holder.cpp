#include "driverdata/command_holder.h"

CDriverDataCommandHolder::CDriverDataCommandHolder(DriverDataContext* record, int dataId)
    : command_(CreateDriverDataCommand(record, dataId, &storage_)) {}

CDriverDataCommandHolder::~CDriverDataCommandHolder() {
    if (command_) command_->~IDriverDataCommand();
}

int CDriverDataCommandHolder::SetData(void* data) {
    return command_ ? command_->SetData(data) : MVDD_E_NOT_SUPPORTED;
}

int CDriverDataCommandHolder::GetData(void* data) {
    return command_ ? command_->GetData(data) : MVDD_E_NOT_SUPPORTED;
}

int CDriverDataCommandHolder::GetRange(void* data) {
    return command_ ? command_->GetRange(data) : MVDD_E_NOT_SUPPORTED;
}
