// The sample transform library: its "transform" copies the NUL-terminated input as it stands.
// Standard calling convention; 0 when converted or when a size query was answered, 2 when the
// output is too small (the size needed is written back), 1 for a malformed request.
#include <cstdint>
#include <cstring>

namespace {

#pragma pack(push, 1)
struct TransformRequest {
    const char* input;
    char* output;        // null for a size query
    std::uint32_t size;  // in: output capacity; out: size needed or written
};
#pragma pack(pop)
static_assert(sizeof(TransformRequest) == 12);

}  // namespace

extern "C" std::int32_t __stdcall TransformResponse(TransformRequest* request, std::int32_t) {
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
