#include "status/maintenance/maintenance_utility.h"

#include <utility>

#include "foundation/text/safe_string.h"
#include "model/settings/settings_model.h"
#include "platform/memory.h"

namespace {

using maintenance::TextBlock;

constexpr std::uint32_t kNameBytes = 260;
constexpr std::uint32_t kIdBytes = 32;

// Fills an unresolved block once through the model; a failed fill frees it again so that the
// next call tries anew.
template <typename Fill>
bool Resolve(TextBlock& block, std::uint32_t bytes, Fill fill) {
    if (block.Text != nullptr) return true;
    devmode::OwnedLockedBlock owned(platform::AllocateMovable(bytes));
    if (!owned) return false;
    auto* text = static_cast<char*>(platform::LockBlock(owned.Get()));
    if (text == nullptr || fill(text, bytes) == 0) return false;
    block.Block = std::move(owned);
    block.Text = text;
    return true;
}

void Free(TextBlock& block) {
    block.Block.Reset();
    block.Text = nullptr;
}

const char* EntryPointOf(int type) {
    switch (type) {
        case 1:
            return "UtPrintNozzleTestPattern";
        case 2:
            return "UtCleanHead";
        case 3:
            return "UtAlignGap";
        case 7:
            return "UtAbsInkRep";
        case 9:
            return "UtAlignCutter";
        case 10:
            return "UtCleanCutter";
        case 11:
            return "UtAutoCleanHead";
        case maintenance::kBrsResponseType:
            return "UtGetBRSResponse";
        case 15:
            return "UtCleanRoller";
        default:
            return nullptr;
    }
}

maintenance::UtilityEntry FindUtilityEntry(platform::Module module, const char* name) {
    return reinterpret_cast<maintenance::UtilityEntry>(platform::FindProc(module, name));
}

}  // namespace

CMaintenanceUtility::CMaintenanceUtility(CSettingsModel* model) : Model(model) {}

CMaintenanceUtility::~CMaintenanceUtility() { Release(); }

std::uint16_t CMaintenanceUtility::RequestBrsResponse(const char* responsePath, int useMonitor) {
    if (responsePath == nullptr) return 1;
    UseMonitor = useMonitor;
    return RunMaintenanceUtility(maintenance::kBrsResponseType);
}

std::uint16_t CMaintenanceUtility::TransformResponse(const void* input, void* output,
                                                     std::int32_t* size) {
    if (input == nullptr) return 1;
    return TransformPrinterFile(input, output, size);
}

std::uint16_t CMaintenanceUtility::RunMaintenanceUtility(int type) {
    if (Model == nullptr) return 1;
    if (!Resolve(UtilityDllName, kNameBytes, [this](char* text, std::uint32_t bytes) {
            return Model->GetMaintenanceUtilityDllName(text, bytes);
        })) {
        return 1;
    }
    // The identifier is not passed to the library, but a model without one has no utility.
    if (!Resolve(MaintenanceId, kIdBytes, [this](char* text, std::uint32_t bytes) {
            return Model->GetMaintenanceModelId(text, bytes);
        })) {
        return 1;
    }
    if (!UtilityModule) {
        // A bare file name: the system's search order finds the library.
        UtilityModule.Reset(platform::LoadModule(UtilityDllName.Text));
        if (!UtilityModule) return 1;
    }

    if (type == maintenance::kBrsResponseType) return GetBrsResponse();
    const char* name = EntryPointOf(type);
    if (name == nullptr) return 1;
    const maintenance::UtilityEntry entry = FindUtilityEntry(UtilityModule.Get(), name);
    if (entry == nullptr) return 1;
    return entry(Model->GetPrinterName()) == 0 ? 0 : 1;
}

std::uint16_t CMaintenanceUtility::GetBrsResponse() {
    if (Model == nullptr || !UtilityModule) return 1;
    const maintenance::UtilityEntry entry =
        FindUtilityEntry(UtilityModule.Get(), EntryPointOf(maintenance::kBrsResponseType));
    if (entry == nullptr) return 1;

    if (UseMonitor != 0 && !MonitorModule) {
        char path[kNameBytes];
        if (Model->GetSystemDirectoryPath(path, sizeof path) != 0 &&
            SafeAppend(path, sizeof path, maintenance::kMonitorDllName) != 0) {
            MonitorModule.Reset(platform::LoadModule(path));
        }
        if (MonitorModule) {
            MonitorBegin = reinterpret_cast<maintenance::MonitorEntry>(platform::FindProcByOrdinal(
                MonitorModule.Get(), maintenance::kMonitorBeginOrdinal));
            MonitorEnd = reinterpret_cast<maintenance::MonitorEntry>(
                platform::FindProcByOrdinal(MonitorModule.Get(), maintenance::kMonitorEndOrdinal));
        } else {
            // Without the monitor the response is still requested, only unbracketed.
            UseMonitor = 0;
        }
    }
    if (UseMonitor != 0 && MonitorBegin != nullptr) MonitorBegin();
    const std::uint16_t result = entry(Model->GetPrinterName());
    if (UseMonitor != 0 && MonitorEnd != nullptr) MonitorEnd();
    return result == 0 ? 0 : 1;
}

std::uint16_t CMaintenanceUtility::TransformPrinterFile(const void* input, void* output,
                                                        std::int32_t* size) {
    if (Model == nullptr || size == nullptr) return 1;
    if (!Resolve(TransformDllPath, kNameBytes, [this](char* text, std::uint32_t bytes) {
            return Model->GetTransformDllPath(text, bytes);
        })) {
        return 1;
    }
    if (!TransformModule) {
        TransformModule.Reset(platform::LoadModule(TransformDllPath.Text));
        if (!TransformModule) return 1;
    }
    if (TransformEntry == nullptr) {
        TransformEntry = reinterpret_cast<maintenance::TransformEntryFunction>(
            platform::FindProcByOrdinal(TransformModule.Get(), maintenance::kTransformOrdinal));
        if (TransformEntry == nullptr) return 1;
    }

    if (TransformSize == 0) {
        maintenance::TransformRequest query{input, nullptr, 0};
        if (TransformEntry(&query, 0) != 0) return 1;
        TransformSize = query.Size;
    }
    if (*size < 0) return 1;
    if (*size < TransformSize) {
        *size = TransformSize;
        return 2;
    }
    if (output == nullptr) return 1;

    maintenance::TransformRequest request{input, output, *size};
    if (TransformEntry(&request, 0) != 0) return 1;
    TransformSize = request.Size;
    return 0;
}

void CMaintenanceUtility::Release() {
    Free(UtilityDllName);
    Free(MaintenanceId);
    Free(TransformDllPath);
    MonitorBegin = nullptr;
    MonitorEnd = nullptr;
    TransformEntry = nullptr;
    UtilityModule.Reset();
    MonitorModule.Reset();
    TransformModule.Reset();
}
