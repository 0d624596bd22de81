/*
 * Cuts a byte buffer into lines in one pass, gathering bytes in a string that is moved into the
 * list at each line end.
 */
#include "foundation/sections/text_lines.h"

#include <cstdint>

#include "foundation/core/util_status.h"
#include "platform/text.h"

namespace {

constexpr char kEndOfFile = 0x1A;

}  // namespace

int CTextLines::Split(const char* data, int length) {
    return CatchUtilCode([&] {
        lines_.clear();
        if (!data || length < 1) return utilcode::kInvalidArgument;
        std::string line;
        for (int i = 0; i < length; ++i) {
            const char byte = data[i];
            // Scanning goes on after the byte, so text behind it is still read.
            if (byte == kEndOfFile) continue;
            if (byte == '\n' || byte == '\r') {
                if (byte == '\r' && i + 1 < length && data[i + 1] == '\n') ++i;
                lines_.push_back(std::move(line));
                // A moved-from string has unspecified content, so it is emptied before reuse.
                line.clear();
                continue;
            }
            line.push_back(byte);
            // A lead byte at the end of data or before a NUL stands alone.
            if (platform::IsDoubleByteLead(static_cast<std::uint8_t>(byte)) && i + 1 < length &&
                data[i + 1] != '\0') {
                line.push_back(data[++i]);
            }
        }
        if (!line.empty()) lines_.push_back(std::move(line));
        return utilcode::kOk;
    });
}
