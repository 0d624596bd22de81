// The sample status-monitor library. It talks to no printer: every printer has the same two
// channels, and a read answers the bytes of the file named by the environment variable
// MVSTMON_REPLY (read afresh at each read), or a fixed binary reply when the variable is not
// set. Every export uses the standard calling convention and is exported by ordinal only
// (mvstmon.def).
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace {

constexpr std::int32_t kErrorPort = -1;
constexpr std::int32_t kErrorBufferSize = -4;
constexpr std::int32_t kErrorHandle = -7;
constexpr std::int32_t kErrorParameter = -15;
constexpr std::int32_t kErrorCommunication = -16;

#pragma pack(push, 1)
struct ChannelEntry {
    std::uint32_t id;
    std::uint16_t flags;
    std::uint16_t unused;
};
#pragma pack(pop)
static_assert(sizeof(ChannelEntry) == 8);

// The status channel is listed after one the reader must pass over.
constexpr ChannelEntry kChannels[] = {{0x10000004u, 0x4, 0}, {0x10000005u, 0x4, 0}};
constexpr std::int32_t kStatusChannelHandle = 5;

// Status 4, no error, paper path 0/1.
constexpr std::uint8_t kDefaultReply[] = {'@',  'B',  'D',  'C', ' ',  'S', 'T',  '2',
                                          '\r', '\n', 12,   0,   0x01, 1,   0x04, 0x02,
                                          1,    0x00, 0x06, 2,   0,    1};

// The one connection; its address is the handle.
int g_connection = 0;
LONG g_monitorDepth = 0;

bool IsConnection(void* connection) { return connection == &g_connection; }

// The reply waiting on the status channel; empty when its file cannot be read.
std::string WaitingReply() {
    char path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA("MVSTMON_REPLY", path, sizeof path);
    if (length == 0)
        return std::string(reinterpret_cast<const char*>(kDefaultReply), sizeof kDefaultReply);
    if (length >= sizeof path) return {};
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read != 0)
        bytes.append(chunk, read);
    CloseHandle(file);
    return bytes;
}

}  // namespace

extern "C" {

// Answers 0 and the connection for any named printer.
std::int32_t __stdcall BidiOpen(const char* printer, std::int32_t, void** connection) {
    if (printer == nullptr || printer[0] == '\0' || connection == nullptr) return kErrorPort;
    *connection = &g_connection;
    return 0;
}

std::int32_t __stdcall BidiClose(void* connection) {
    return IsConnection(connection) ? 0 : kErrorHandle;
}

std::int32_t __stdcall BidiReserved() { return 0; }

// With a null buffer: -4 and the bytes needed. With a buffer: the number of whole entries
// written, at most as many as fit in the size given.
std::int32_t __stdcall BidiListChannels(void* connection, std::int32_t, const char*, void* buffer,
                                        std::uint32_t* size) {
    if (!IsConnection(connection)) return kErrorHandle;
    if (size == nullptr) return kErrorParameter;
    if (buffer == nullptr) {
        *size = sizeof kChannels;
        return kErrorBufferSize;
    }
    const std::uint32_t count = *size / sizeof(ChannelEntry) < std::size(kChannels)
                                    ? *size / static_cast<std::uint32_t>(sizeof(ChannelEntry))
                                    : static_cast<std::uint32_t>(std::size(kChannels));
    std::memcpy(buffer, kChannels, count * sizeof(ChannelEntry));
    *size = count * static_cast<std::uint32_t>(sizeof(ChannelEntry));
    return static_cast<std::int32_t>(count);
}

// Only the status channel opens; any other id answers -6.
std::int32_t __stdcall BidiOpenChannel(void* connection, std::int32_t, const char*,
                                       std::uint32_t id) {
    if (!IsConnection(connection)) return kErrorHandle;
    return id == kChannels[1].id ? kStatusChannelHandle : -6;
}

std::int32_t __stdcall BidiCloseChannel(void* connection, std::int32_t channel) {
    return IsConnection(connection) && channel == kStatusChannelHandle ? 0 : kErrorHandle;
}

// With a null buffer: -4 and the size of the waiting reply. With a buffer: 1 and the bytes
// copied (cut to the size given) in the size; -16 when there is no reply to give.
std::int32_t __stdcall BidiRead(void* connection, std::int32_t channel, void* buffer,
                                std::uint32_t* size) {
    if (!IsConnection(connection) || channel != kStatusChannelHandle) return kErrorHandle;
    if (size == nullptr) return kErrorParameter;
    const std::string reply = WaitingReply();
    if (reply.empty()) return kErrorCommunication;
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

// Bracket a maintenance request; they nest, and have no effect here beyond the count.
void __stdcall MonitorBegin() { InterlockedIncrement(&g_monitorDepth); }
void __stdcall MonitorEnd() { InterlockedDecrement(&g_monitorDepth); }

}  // extern "C"
