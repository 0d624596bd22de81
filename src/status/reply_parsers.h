// Parsers of the printer's status reply, in its binary form ("@BDC ST2") and its text form
// ("@BDC ST"), into a PrinterStatusRecord.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "foundation/config/cfg_image.h"
#include "status/printer_status_record.h"

namespace status {

inline constexpr std::int32_t kReplyFormText = 0;
inline constexpr std::int32_t kReplyFormBinary = 1;

// Where the parse went: the record area's offset in the reply, and the parser's position in it.
// Filled whenever the reply has a record area, also when a later step fails.
struct ReplyPosition {
    std::size_t recordArea;
    std::size_t reached;
};

// Parses `reply` (the bytes received, header first) into `record`, reading the ink count and rows
// of `inkLayout`. Answers 0 when the reply was understood, else -1. A reply with neither header
// leaves the record and `replyForm` untouched; a later failure keeps what was parsed before it.
// Blocks replaced in the record are freed; new ones belong to the record's owner.
int ParseStatusReply(std::span<const std::uint8_t> reply, const InkLayoutRecord& inkLayout,
                     PrinterStatusRecord& record, std::int32_t& replyForm,
                     ReplyPosition* position = nullptr);

}  // namespace status
