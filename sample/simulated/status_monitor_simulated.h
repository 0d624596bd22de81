// The sample's status-monitor, maintenance-utility and transform libraries as plain functions,
// for the simulated machine. They behave as the Windows libraries of the sample do, except that
// the status reply and the read error come from process-wide state a test sets.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/callconv.h"

namespace sample {

// The bytes every later read answers; empty restores the fixed binary reply (status 4).
void SetSimulatedStatusReply(std::vector<std::uint8_t> bytes);
// The result every later read answers instead of a reply (the size query too); 0 clears it.
void SetSimulatedStatusError(std::int32_t code);
// The fixed reply, no error, no maintenance bracket open.
void ResetSimulatedStatusMonitor();
// How deep the maintenance brackets (MonitorBegin/MonitorEnd) are nested now.
std::int32_t SimulatedMonitorDepth();

// The status-monitor library, exported by ordinal 201 to 207, 301 and 302.
std::int32_t PLATFORM_STDCALL SimulatedBidiOpen(const char* printer, std::int32_t zero,
                                                void** connection);
std::int32_t PLATFORM_STDCALL SimulatedBidiClose(void* connection);
std::int32_t PLATFORM_STDCALL SimulatedBidiReserved();
std::int32_t PLATFORM_STDCALL SimulatedBidiListChannels(void* connection, std::int32_t one,
                                                        const char* unused, void* buffer,
                                                        std::uint32_t* size);
std::int32_t PLATFORM_STDCALL SimulatedBidiOpenChannel(void* connection, std::int32_t one,
                                                       const char* unused, std::uint32_t id);
std::int32_t PLATFORM_STDCALL SimulatedBidiCloseChannel(void* connection, std::int32_t channel);
std::int32_t PLATFORM_STDCALL SimulatedBidiRead(void* connection, std::int32_t channel,
                                                void* buffer, std::uint32_t* size);
void PLATFORM_STDCALL SimulatedMonitorBegin();
void PLATFORM_STDCALL SimulatedMonitorEnd();

// One maintenance operation: 0 for a named printer, 1 without one. Every "Ut..." name exports it.
std::uint16_t PLATFORM_STDCALL SimulatedUtilityOperation(const char* printer);

// The transform library's one export (ordinal 500). The request is 12 bytes: input text,
// output buffer (null for a size query), size (in: capacity; out: needed or written). 0 when
// converted or sized, 2 when the output is too small, 1 for a malformed request.
std::int32_t PLATFORM_STDCALL SimulatedTransformResponse(void* request, std::int32_t unused);

}  // namespace sample
