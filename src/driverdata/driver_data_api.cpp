// The MVDD_ exports: the driver-data family's frame around the command objects.

#include <cstring>
#include <memory>
#include <new>

#include "driverdata/command_holder.h"
#include "driverdata/command_table.h"
#include "driverdata/commands/job_struct_command.h"
#include "driverdata/driver_data_handle.h"
#include "driverdata/result_guard.h"
#include "foundation/text/safe_string.h"
#include "model/settings/settings_model.h"
#include "mvuict/devmode.h"
#include "mvuict/mvdd.h"
#include "platform/memory.h"

static_assert(sizeof(void*) != 4 || sizeof(DriverDataContext) == MVDD_MIN_STATEFUL_SIZE);
static_assert(offsetof(DriverDataContext, HeaderSize) == 122);
static_assert(offsetof(DriverDataContext, ModelName) == 128);
static_assert(offsetof(DriverDataContext, PrinterName) == 638);
static_assert(offsetof(DriverDataContext, Handle) == 900);
static_assert(sizeof(DriverInfoRecord) == 34);
static_assert(sizeof(DataRecordHeader) == 8);
static_assert(sizeof(void*) != 4 || sizeof(ValueListRecord) == 8);

namespace {

bool KeepsState(const DriverDataContext* record) {
    return record->HeaderSize >= MVDD_MIN_STATEFUL_SIZE;
}

// Releases what a state block owns. A block that cannot be locked is left alone: false.
bool CloseDriverDataHandle(platform::GlobalHandle block) {
    auto* state = static_cast<DriverDataHandle*>(platform::LockBlock(block));
    if (!state) return false;
    // By MVDD_JOB_ kind, released in this order; each release clears its own field.
    void* const held[] = {state->JobCommand, state->JobLayout, state->JobPath};
    for (int kind = MVDD_JOB_COMMAND; kind <= MVDD_JOB_PATH; ++kind) {
        if (held[kind]) CJobStructCommand::ReleaseSubObject(kind, held[kind], state);
    }
    if (state->Printer != platform::kNoPrinter) {
        platform::ClosePrinter(state->Printer);
        state->Printer = platform::kNoPrinter;
    }
    if (state->ResourceDll != platform::kNoModule) {
        platform::FreeModule(state->ResourceDll);
        state->ResourceDll = platform::kNoModule;
    }
    delete state->Model;
    state->Model = nullptr;
    platform::UnlockBlock(block);
    return true;
}

enum class DataCall { kSet, kGet, kRange };

int RunDataCall(DriverDataContext* record, int dataId, void* data, DataCall call) {
    return GuardDriverDataCall(MVDD_E_NOT_SUPPORTED, [&] {
        CDriverDataCommandHolder holder(record, dataId);
        switch (call) {
            case DataCall::kSet:
                return holder.SetData(data);
            case DataCall::kGet:
                return holder.GetData(data);
            case DataCall::kRange:
                break;
        }
        return holder.GetRange(data);
    });
}

}  // namespace

extern "C" {

int MVUICT_API MVDD_GetOrgDevMode(DriverDataContext* record, void* devModeOut) {
    if (!record || !devModeOut) return 0;
    try {
        auto* devMode = static_cast<DriverDevMode*>(devModeOut);
        // Neither the record's model name nor the buffer's device name need hold a terminator.
        char modelName[sizeof record->ModelName + 1] = {};
        std::memcpy(modelName, record->ModelName, sizeof record->ModelName);
        char printerName[sizeof devMode->dmDeviceName + 1] = {};
        std::memcpy(printerName, devMode->dmDeviceName, sizeof devMode->dmDeviceName);
        std::unique_ptr<CSettingsModel> model(new (std::nothrow)
                                                  CSettingsModel(devMode, printerName, modelName));
        if (!model || !model->IsConstructed()) return 0;
        // The buffer gives only the printer name: every other byte becomes the defaults, none
        // is left from what the caller's buffer held.
        std::memset(reinterpret_cast<unsigned char*>(devMode) + sizeof devMode->dmDeviceName, 0,
                    sizeof *devMode - sizeof devMode->dmDeviceName);
        return model->SetDefaultSettings(modelName);
    } catch (...) {
        // No settings model could be made.
        return 0;
    }
}

int MVUICT_API MVDD_GetDrivInfo(DriverDataContext* record, DriverInfoRecord* out) {
    constexpr int kInfoSize = static_cast<int>(sizeof(DriverInfoRecord));
    if (!out) return kInfoSize;
    if (!record) return 0;
    // The record's name field need not hold a terminator; reading stops at its end.
    if (!SafeCopyN(out->ModelName, sizeof out->ModelName, record->ModelName,
                   sizeof record->ModelName)) {
        return 0;
    }
    out->Tag = MVDD_DRIVER_INFO_TAG;
    return kInfoSize;
}

int MVUICT_API MVDD_GetCmdLevel(int32_t /*reserved*/, int dataId) {
    return GetDriverDataCommandLevel(dataId);
}

int MVUICT_API MVDD_GetRange(DriverDataContext* record, int dataId, void* data) {
    return RunDataCall(record, dataId, data, DataCall::kRange);
}

int MVUICT_API MVDD_GetData(DriverDataContext* record, int dataId, void* data) {
    return RunDataCall(record, dataId, data, DataCall::kGet);
}

int MVUICT_API MVDD_SetData(DriverDataContext* record, int dataId, void* data) {
    return RunDataCall(record, dataId, data, DataCall::kSet);
}

int MVUICT_API MVDD_Open(DriverDataContext* record) {
    if (!record) return MVDD_E_BAD_ARGUMENT;
    if (!KeepsState(record)) return MVDD_OK;
    platform::GlobalHandle block = platform::AllocateMovable(sizeof(DriverDataHandle));
    record->Handle = block;
    return block ? MVDD_OK : MVDD_E_NO_MEMORY;
}

int MVUICT_API MVDD_Close(DriverDataContext* record) {
    if (!record || !KeepsState(record) || !record->Handle) return 0;
    platform::GlobalHandle block = record->Handle;
    try {
        // A state that cannot be reached stays with the record, all it holds with it, for a
        // later close: freeing the block now would lose the model, printer and structures.
        if (!CloseDriverDataHandle(block)) return 0;
    } catch (...) {
        // What the block held is released as far as it went; the block itself still goes.
    }
    // Cleared so that a second close finds nothing to free.
    record->Handle = nullptr;
    return platform::FreeBlock(block) ? 1 : 0;
}

}  // extern "C"
