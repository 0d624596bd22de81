// The state block that MVDD_Open attaches to a driver record: what survives from one
// driver-data call to the next, until MVDD_Close.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mvuict/mvdd.h"
#include "platform/modules.h"
#include "platform/spooler.h"

class CSettingsModel;

#pragma pack(push, 1)
// 112 bytes of zeroed movable global memory in the 32-bit build; pointers widen natively.
// A command locks the block for one call; between calls it is unlocked.
struct DriverDataHandle {
    CSettingsModel* Model;            // owned; null until the first command needs one
    platform::PrinterHandle Printer;  // owned spooler handle, or none
    platform::Module ResourceDll;     // owned: the driver's resource DLL loaded as data, or none
    void* JobCommand;                 // owned job structures by kind, or null
    void* JobLayout;
    void* JobPath;
    std::int32_t JobCommandVersion;  // configuration value read when JobCommand was made
    std::int32_t JobLayoutVersion;   // configuration value read when JobLayout was made
    std::int32_t PrinterInfoCached;  // 1 once PrinterInfo holds the printer information
    PrinterInfoRecord PrinterInfo;   // cached printer information; its text points at DiskRevision
    char DiskRevision[MVDD_DISK_REVISION_SIZE];
};
#pragma pack(pop)

static_assert(sizeof(void*) != 4 || sizeof(DriverDataHandle) == 112);
static_assert(sizeof(void*) != 4 || offsetof(DriverDataHandle, JobCommandVersion) == 24);
static_assert(sizeof(void*) != 4 || offsetof(DriverDataHandle, PrinterInfo) == 36);
static_assert(sizeof(void*) != 4 || offsetof(DriverDataHandle, DiskRevision) == 80);
