// CMaintenanceUtility: runs the printer's maintenance operations through the maker's
// maintenance-utility library and converts a fetched response through the data-transform
// library. Both libraries are named by the settings model's driver file names and resolved on
// first use; everything resolved is kept until Release (or destruction).
//
// Answers are 16-bit: 0 success, 1 failure (any of: no model, a driver file name that cannot be
// resolved, a library that does not load, a missing entry point, a nonzero result of the
// library); the transform also answers 2 for an output that is too small. Nothing is reported
// to the user or the debugger.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/devmode/devmode_accessor.h"
#include "platform/callconv.h"
#include "platform/modules.h"

class CSettingsModel;

namespace maintenance {

#pragma pack(push, 1)
// What ordinal 500 of the transform library is handed. A size query has Output null and Size 0;
// the library writes the size needed (or, for a conversion, written) into Size.
struct TransformRequest {
    const void* Input;
    void* Output;
    std::int32_t Size;
};
#pragma pack(pop)
static_assert(sizeof(void*) != 4 || sizeof(TransformRequest) == 12);
static_assert(sizeof(void*) != 4 || offsetof(TransformRequest, Size) == 8);

// Entry points of the utility library: the printer name in, 0 for success.
using UtilityEntry = std::uint16_t(PLATFORM_STDCALL*)(const char* printerName);
// Ordinals 301 and 302 of the status-monitor library.
using MonitorEntry = void(PLATFORM_STDCALL*)();
// Ordinal 500 of the transform library, called as (request, 0); 0 for success.
using TransformEntryFunction = std::int32_t(PLATFORM_STDCALL*)(TransformRequest* request,
                                                               std::uint32_t reserved);

inline constexpr std::uint16_t kBrsResponseType = 14;
inline constexpr std::uint16_t kMonitorBeginOrdinal = 301;
inline constexpr std::uint16_t kMonitorEndOrdinal = 302;
inline constexpr std::uint16_t kTransformOrdinal = 500;
inline constexpr char kMonitorDllName[] = "MVSTMON.DLL";

// A zero-filled movable block kept locked for its whole life, with its text.
struct TextBlock {
    devmode::OwnedLockedBlock Block;
    char* Text = nullptr;
};

}  // namespace maintenance

class CMaintenanceUtility {
  public:
    // The model stays the caller's and must outlive this object (or its last call).
    explicit CMaintenanceUtility(CSettingsModel* model);
    // Releases whatever Release has not.
    ~CMaintenanceUtility();
    CMaintenanceUtility(const CMaintenanceUtility&) = delete;
    CMaintenanceUtility& operator=(const CMaintenanceUtility&) = delete;

    // The response path is only tested for null (1); the utility library decides where the
    // response goes. useMonitor nonzero brackets the request by the status monitor.
    std::uint16_t RequestBrsResponse(const char* responsePath, int useMonitor);
    // 1 for a null input, else TransformPrinterFile.
    std::uint16_t TransformResponse(const void* input, void* output, std::int32_t* size);

    // Runs the maintenance operation of the type number; unlisted types answer 1.
    std::uint16_t RunMaintenanceUtility(int type);
    std::uint16_t GetBrsResponse();
    // 0 converted; 2 output too small, with the size needed in *size; 1 any other failure.
    // A conversion leaves *size as it was. The size learnt first is kept for the object's life.
    std::uint16_t TransformPrinterFile(const void* input, void* output, std::int32_t* size);

    // Frees the names and unloads the libraries; the object can be used again afterwards.
    void Release();

  private:
    CSettingsModel* Model;
    maintenance::TextBlock UtilityDllName;
    maintenance::TextBlock MaintenanceId;
    platform::UniqueModule UtilityModule;
    platform::UniqueModule MonitorModule;
    maintenance::MonitorEntry MonitorBegin = nullptr;
    maintenance::MonitorEntry MonitorEnd = nullptr;
    std::int32_t UseMonitor = 0;
    maintenance::TextBlock TransformDllPath;
    platform::UniqueModule TransformModule;
    std::int32_t TransformSize = 0;
    maintenance::TransformEntryFunction TransformEntry = nullptr;
};
