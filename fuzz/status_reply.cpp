// The printer's status reply in both forms: the input is the ink layout of the configuration
// data and the bytes received, which are parsed twice into one record, as the status reader
// does when it asks again (the second parse replaces the blocks of the first).
//
// Input: a byte choosing how the reply begins (as it stands, or after a text header, a binary
// header with the input's length field, or a binary header with the length of the rest), the
// ink layout, then the reply.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/config/cfg_image.h"
#include "platform/simulated/simulation.h"
#include "status/printer_status_record.h"
#include "status/reply_parsers.h"
#include "support/fuzz_input.h"
#include "support/sample_machine.h"

namespace {

enum Start { kAsItStands, kTextHeader, kBinaryHeader, kBinaryHeaderWithLength };

constexpr std::string_view kText = "@BDC ST\r\n";
constexpr std::string_view kBinary = "@BDC ST2\r\n";

std::vector<std::uint8_t> Reply(Start start, fuzzing::FuzzInput& input) {
    std::vector<std::uint8_t> reply;
    if (start == kTextHeader) reply.assign(kText.begin(), kText.end());
    if (start == kBinaryHeader || start == kBinaryHeaderWithLength) {
        reply.assign(kBinary.begin(), kBinary.end());
        const std::uint16_t length =
            start == kBinaryHeader ? input.U16() : static_cast<std::uint16_t>(input.Remaining());
        reply.push_back(static_cast<std::uint8_t>(length & 0xFF));
        reply.push_back(static_cast<std::uint8_t>(length >> 8));
    }
    const auto rest = input.Rest();
    reply.insert(reply.end(), rest.begin(), rest.end());
    return reply;
}

void Parse(const fuzzing::CallerBuffer& reply, const InkLayoutRecord& layout,
           status::PrinterStatusRecord& record) {
    std::int32_t form = -1;
    status::ReplyPosition position{0, 0};
    status::ParseStatusReply(std::span<const std::uint8_t>(reply.Data(), reply.Size()), layout,
                             record, form, &position);
    if (position.recordArea > reply.Size() || position.reached > reply.Size()) {
        std::fprintf(stderr, "the parse went to %zu (record area %zu) of a %zu-byte reply\n",
                     position.reached, position.recordArea, reply.Size());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const auto start = static_cast<Start>(input.Pick(4));
    InkLayoutRecord layout{};
    layout.InkKeyLength = input.I32();
    layout.InkCount = input.I32();
    layout.Rows = input.U16();
    const std::vector<std::uint8_t> bytes = Reply(start, input);

    platform::sim::Reset();
    {
        // The reply in a block of exactly its size, so that a read past it is caught.
        fuzzing::CallerBuffer reply(bytes.size());
        if (!bytes.empty()) std::memcpy(reply.Data(), bytes.data(), bytes.size());
        status::StatusRecordOwner owner;
        Parse(reply, layout, owner.Get());
        Parse(reply, layout, owner.Get());
    }
    fuzzing::EndRun();
    return 0;
}
