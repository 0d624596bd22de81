#include "sample/simulated/status_monitor_simulated.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <mutex>
#include <utility>

namespace sample {
namespace {

constexpr std::int32_t kErrorPort = -1;
constexpr std::int32_t kErrorBufferSize = -4;
constexpr std::int32_t kErrorChannel = -6;
constexpr std::int32_t kErrorHandle = -7;
constexpr std::int32_t kErrorParameter = -15;

#pragma pack(push, 1)
struct ChannelEntry {
    std::uint32_t id;
    std::uint16_t flags;
    std::uint16_t unused;
};
struct TransformRequest {
    const char* input;
    char* output;
    std::uint32_t size;
};
#pragma pack(pop)
static_assert(sizeof(ChannelEntry) == 8);
static_assert(offsetof(TransformRequest, size) == 2 * sizeof(void*));

// The status channel is listed after one the reader must pass over.
constexpr ChannelEntry kChannels[] = {{0x10000004u, 0x4, 0}, {0x10000005u, 0x4, 0}};
constexpr std::int32_t kStatusChannelHandle = 5;

// Status 4, no error, paper path 0/1.
constexpr std::uint8_t kDefaultReply[] = {'@',  'B',  'D',  'C', ' ',  'S', 'T',  '2',
                                          '\r', '\n', 12,   0,   0x01, 1,   0x04, 0x02,
                                          1,    0x00, 0x06, 2,   0,    1};

struct MonitorState {
    std::mutex lock;
    std::vector<std::uint8_t> reply;
    std::int32_t error = 0;
    std::int32_t depth = 0;
};
MonitorState& State() {
    static MonitorState state;
    return state;
}

// The one connection; its address is the handle.
int g_connection = 0;

bool IsConnection(void* connection) { return connection == &g_connection; }

}  // namespace

void SetSimulatedStatusReply(std::vector<std::uint8_t> bytes) {
    std::lock_guard guard(State().lock);
    State().reply = std::move(bytes);
}

void SetSimulatedStatusError(std::int32_t code) {
    std::lock_guard guard(State().lock);
    State().error = code;
}

void ResetSimulatedStatusMonitor() {
    std::lock_guard guard(State().lock);
    State().reply.clear();
    State().error = 0;
    State().depth = 0;
}

std::int32_t SimulatedMonitorDepth() {
    std::lock_guard guard(State().lock);
    return State().depth;
}

std::int32_t PLATFORM_STDCALL SimulatedBidiOpen(const char* printer, std::int32_t,
                                                void** connection) {
    if (printer == nullptr || printer[0] == '\0' || connection == nullptr) return kErrorPort;
    *connection = &g_connection;
    return 0;
}

std::int32_t PLATFORM_STDCALL SimulatedBidiClose(void* connection) {
    return IsConnection(connection) ? 0 : kErrorHandle;
}

std::int32_t PLATFORM_STDCALL SimulatedBidiReserved() { return 0; }

std::int32_t PLATFORM_STDCALL SimulatedBidiListChannels(void* connection, std::int32_t, const char*,
                                                        void* buffer, std::uint32_t* size) {
    if (!IsConnection(connection)) return kErrorHandle;
    if (size == nullptr) return kErrorParameter;
    if (buffer == nullptr) {
        *size = sizeof kChannels;
        return kErrorBufferSize;
    }
    constexpr auto kAll = static_cast<std::uint32_t>(std::size(kChannels));
    const std::uint32_t fit = *size / static_cast<std::uint32_t>(sizeof(ChannelEntry));
    const std::uint32_t count = fit < kAll ? fit : kAll;
    std::memcpy(buffer, kChannels, count * sizeof(ChannelEntry));
    *size = count * static_cast<std::uint32_t>(sizeof(ChannelEntry));
    return static_cast<std::int32_t>(count);
}

std::int32_t PLATFORM_STDCALL SimulatedBidiOpenChannel(void* connection, std::int32_t, const char*,
                                                       std::uint32_t id) {
    if (!IsConnection(connection)) return kErrorHandle;
    return id == kChannels[1].id ? kStatusChannelHandle : kErrorChannel;
}

std::int32_t PLATFORM_STDCALL SimulatedBidiCloseChannel(void* connection, std::int32_t channel) {
    return IsConnection(connection) && channel == kStatusChannelHandle ? 0 : kErrorHandle;
}

std::int32_t PLATFORM_STDCALL SimulatedBidiRead(void* connection, std::int32_t channel,
                                                void* buffer, std::uint32_t* size) {
    if (!IsConnection(connection) || channel != kStatusChannelHandle) return kErrorHandle;
    if (size == nullptr) return kErrorParameter;
    std::vector<std::uint8_t> reply;
    {
        std::lock_guard guard(State().lock);
        if (State().error != 0) return State().error;
        reply = State().reply;
    }
    if (reply.empty()) reply.assign(std::begin(kDefaultReply), std::end(kDefaultReply));
    const auto bytes = static_cast<std::uint32_t>(reply.size());
    if (buffer == nullptr) {
        *size = bytes;
        return kErrorBufferSize;
    }
    const std::uint32_t copied = bytes < *size ? bytes : *size;
    std::memcpy(buffer, reply.data(), copied);
    *size = copied;
    return 1;
}

void PLATFORM_STDCALL SimulatedMonitorBegin() {
    std::lock_guard guard(State().lock);
    ++State().depth;
}

void PLATFORM_STDCALL SimulatedMonitorEnd() {
    std::lock_guard guard(State().lock);
    --State().depth;
}

std::uint16_t PLATFORM_STDCALL SimulatedUtilityOperation(const char* printer) {
    return printer != nullptr && printer[0] != '\0' ? 0 : 1;
}

std::int32_t PLATFORM_STDCALL SimulatedTransformResponse(void* raw, std::int32_t) {
    auto* request = static_cast<TransformRequest*>(raw);
    if (request == nullptr || request->input == nullptr) return 1;
    const auto needed = static_cast<std::uint32_t>(std::strlen(request->input) + 1);
    if (request->output == nullptr) {
        request->size = needed;
        return 0;
    }
    if (request->size < needed) {
        request->size = needed;
        return 2;
    }
    std::memcpy(request->output, request->input, needed);
    request->size = needed;
    return 0;
}

}  // namespace sample
