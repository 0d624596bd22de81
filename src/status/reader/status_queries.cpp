// The queries over a parsed status record, and the two records derived from it. Every list is
// read within its block: an index past the list's count, or past the block, reads nothing.
#include <cstring>
#include <span>
#include <vector>

#include "status/reader/printer_status.h"
#include "status/reply_parsers.h"

namespace {

using status::IsReported;

// A block's bytes; the address holds for the block's life, so the lock is given back at once.
std::span<const std::uint8_t> BlockBytes(platform::GlobalHandle block) {
    if (block == nullptr) return {};
    const auto* data = static_cast<const std::uint8_t*>(platform::LockBlock(block));
    if (data == nullptr) return {};
    platform::UnlockBlock(block);
    return {data, platform::BlockSize(block)};
}

// The bytes of a counted byte list, cut to its block.
std::span<const std::uint8_t> ByteList(platform::GlobalHandle block) {
    auto bytes = BlockBytes(block);
    if (bytes.empty()) return {};
    // Byte 0 is the count and the values follow it: a 4-byte block claiming 9 values yields 3.
    std::size_t count = bytes[0];
    if (count > bytes.size() - 1) count = bytes.size() - 1;
    return bytes.subspan(1, count);
}

// The values of a counted int list, cut to its block.
std::vector<std::uint32_t> IntList(platform::GlobalHandle block) {
    auto bytes = BlockBytes(block);
    std::vector<std::uint32_t> values;
    if (bytes.size() < 4) return values;
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.data(), 4);
    // The first four bytes are the count. A 20-byte block has room for four values, so a count of
    // 6 yields 4 and a count of 2 yields 2.
    std::size_t usable = (bytes.size() - 4) / 4;
    if (count < usable) usable = count;
    values.resize(usable);
    if (usable != 0) std::memcpy(values.data(), bytes.data() + 4, usable * 4);
    return values;
}

// A null answer passes through ByteList and IntList as an empty list, so the loops below need no
// check of their own.
platform::GlobalHandle ListIf(std::uint32_t hasFlag, platform::GlobalHandle list) {
    return IsReported(hasFlag, list) ? list : nullptr;
}

// Three answers: -1 when the field was not reported, otherwise 1 for a match and 0 for another
// value.
int TestFlagValue(std::uint32_t hasFlag, std::uint8_t value, std::uint8_t wanted) {
    if (hasFlag == 0) return -1;
    return value == wanted ? 1 : 0;
}

}  // namespace

platform::GlobalHandle CPrinterStatus::GetIwfInfo() const {
    return ListIf(StatusRecord.HasIwfInfo, StatusRecord.IwfInfo);
}
platform::GlobalHandle CPrinterStatus::GetHtInfo() const {
    return ListIf(StatusRecord.HasHtInfo, StatusRecord.HtInfo);
}
platform::GlobalHandle CPrinterStatus::GetInkLevels() const {
    return ListIf(StatusRecord.HasInkLevels, StatusRecord.InkLevels);
}
platform::GlobalHandle CPrinterStatus::GetInkColors() const {
    return ListIf(StatusRecord.HasInkColors, StatusRecord.InkColors);
}
platform::GlobalHandle CPrinterStatus::GetRcValues() const {
    return ListIf(StatusRecord.HasRcValues, StatusRecord.RcValues);
}
platform::GlobalHandle CPrinterStatus::GetSerialNumberData() const {
    return ListIf(StatusRecord.HasSerialNumber, StatusRecord.SerialNumber);
}
platform::GlobalHandle CPrinterStatus::GetHighPrecisionId() const {
    return ListIf(StatusRecord.HasHighPrecisionId, StatusRecord.HighPrecisionId);
}

// Byte 1 of the block is the data length, and 2 is added for the type and length bytes: a length
// of 6 gives 8. The has-flag is not consulted here.
std::int32_t CPrinterStatus::GetHighPrecisionIdSize() const {
    auto bytes = BlockBytes(StatusRecord.HighPrecisionId);
    if (bytes.size() < 2) return 0;
    return bytes[1] + 2;
}

int CPrinterStatus::TestType1C() const {
    return TestFlagValue(StatusRecord.HasType1C, StatusRecord.Type1CValue, 1);
}

// An unreported list and one without a zero code both answer 0.
int CPrinterStatus::HasWarningCodeZero() const {
    for (std::uint8_t code : ByteList(ListIf(StatusRecord.HasWarnings, StatusRecord.Warnings))) {
        if (code == 0) return 1;
    }
    return 0;
}

int CPrinterStatus::HasNonzeroType24() const {
    for (std::uint8_t value : ByteList(ListIf(StatusRecord.HasType24, StatusRecord.Type24Values))) {
        if (value != 0) return 1;
    }
    return 0;
}

// These four return the stored fields without testing a flag. Until a value is parsed, the paper
// path is 255 and the others are 0.
std::uint8_t CPrinterStatus::GetPaperPath() const { return StatusRecord.PaperPath[0]; }
std::uint8_t CPrinterStatus::GetCdByteC() const { return StatusRecord.CdByteC; }
std::uint32_t CPrinterStatus::HasRtInfo() const { return StatusRecord.HasRtInfo; }
std::uint8_t CPrinterStatus::GetRtInfo() const { return StatusRecord.RtInfo; }

// The current slot is the first whose colour code has a zero low byte: codes 0x0102, 0x0300 give
// slot 1. The answer 0 can mean slot 0, no match, no colours or a text reply, and callers cannot
// tell these apart.
std::uint16_t CPrinterStatus::FindCurrentInkSlot() const {
    if (ReplyForm == status::kReplyFormText) return 0;
    auto colors = IntList(GetInkColors());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if ((colors[i] & 0xFFu) == 0) return static_cast<std::uint16_t>(i);
    }
    return 0;
}

std::uint32_t CPrinterStatus::GetInkSlotWarnings() const {
    const std::uint16_t slot = FindCurrentInkSlot();
    std::uint32_t bits = 0;
    for (std::uint8_t code : ByteList(ListIf(StatusRecord.HasWarnings, StatusRecord.Warnings))) {
        // Only codes 0x10 to 0x1F name a slot, in their low four bits. With slot 2 current, 0x12
        // sets bit 0, 0x13 sets bit 16 and 0x25 is skipped.
        if ((code & 0xF0u) != 0x10u) continue;
        bits |= (code & 0x0Fu) == slot ? 0x1u : 0x10000u;
    }
    return bits;
}

// Several fields are only ever set here, never cleared, which is why the record must arrive
// zeroed.
std::uint8_t CPrinterStatus::FillCnf3DataRecord(Cnf3DataRecord* record) const {
    std::int32_t count = 0;
    const std::uint8_t* row1 = GetInkValuesRow1(&count);
    if (row1 != nullptr) {
        record->InkValuesPresent = 1;
        record->InkValueCount = count;
        for (std::int32_t i = 0; i < count; ++i) {
            // InkValuesRow caps the count at kMaxInksPerRow, which bounds this copy and the one
            // for the second row.
            record->Row1Values[i] = row1[i];
        }
        if (Layout().Rows > 1) {
            std::int32_t count2 = 0;
            const std::uint8_t* row2 = GetInkValuesRow2(&count2);
            for (std::int32_t i = 0; row2 != nullptr && i < count2; ++i) {
                record->Row2Values[i] = row2[i];
            }
        }
    } else if (Layout().InkCount == 0 &&
               ListIf(StatusRecord.HasInkValues, StatusRecord.InkValues) != nullptr) {
        // A layout without inks: the values are reported, and a row holds none of them.
        record->InkValuesPresent = 1;
        record->InkValueCount = 0;
    } else {
        record->InkValuesPresent = 0;
    }
    // Presence is judged by the value itself, so a reported 0 counts as absent.
    record->CdValuePresent = StatusRecord.CdByteC != 0 ? 1 : 0;
    record->CdValue = StatusRecord.CdByteC;
    if (StatusRecord.PaperPath[0] != status::kPaperPathNotReported) {
        record->PaperPathReported = 1;
        record->PaperPathReported2 = 1;
    }
    return StatusRecord.PaperPath[0];
}

// Needs both colours and levels, though only the colours are copied. When either is lacking,
// Present alone is written and the rest of the record keeps its old contents.
InkInfoRecord* CPrinterStatus::BuildInkInfo(InkInfoRecord* record) const {
    platform::GlobalHandle colorBlock = GetInkColors();
    if (colorBlock == nullptr || GetInkLevels() == nullptr) {
        record->Present = 0;
        return record;
    }
    auto colors = IntList(colorBlock);
    std::memset(record, 0, sizeof *record);
    const std::size_t count =
        colors.size() < InkInfoRecord::kMaxInks ? colors.size() : InkInfoRecord::kMaxInks;
    record->InkCount = static_cast<std::int32_t>(count);
    // The wanted byte sits higher in a binary reply: code 0x0305 gives 0x03 there and 0x05 in the
    // other forms.
    const unsigned shift = ReplyForm == status::kReplyFormBinary ? 8u : 0u;
    for (std::size_t i = 0; i < count; ++i) {
        record->ColorBytes[i] = static_cast<std::uint8_t>((colors[i] >> shift) & 0xFFu);
    }
    record->Present = 1;
    return record;
}

// Packs the status into one word: bits 0 to 9 for slot warnings, 10 to 19 for inks at level 0, 20
// to 29 for inks at level 255. Bit 31 alone means that no status was reported.
std::uint32_t CPrinterStatus::EvaluateStatusFlags() const {
    if (StatusRecord.HasStatus == 0) return 0x80000000u;
    // Bits 10 to 19 and 20 to 29 hold one ink each: inks past the tenth have no bit.
    constexpr std::size_t kInkBits = 10;
    std::uint32_t flags = 0;
    auto levels = ByteList(GetInkLevels());
    // A level of 0 is flagged only in this state; a level of 255 is flagged in any.
    const bool idle = StatusRecord.Status == 5 && StatusRecord.Error == 0;
    for (std::size_t k = 0; k < levels.size() && k < kInkBits; ++k) {
        // For the third ink, k is 2: level 255 sets bit 22, and level 0 sets bit 12.
        if (levels[k] == 255) flags |= 1u << (20 + k);
        if (levels[k] == 0 && idle) flags |= 1u << (10 + k);
    }
    for (std::uint8_t code : ByteList(ListIf(StatusRecord.HasWarnings, StatusRecord.Warnings))) {
        // Code 0x13 sets bit 3. Codes from 0x1A up are left out because their bits would run into
        // the ink bits.
        if (code >= 0x10 && code <= 0x19) flags |= 1u << (code - 0x10);
    }
    return flags;
}

int CPrinterStatus::IsStatusFlagsError(std::uint32_t flags) {
    // The mask covers bits 0 to 29 only, so the no-status value has to be compared separately.
    return flags == 0x80000000u || (flags & 0x3FFFFFFFu) != 0 ? 1 : 0;
}

std::uint32_t CPrinterStatus::GetInkStateFlags(std::uint32_t index) const {
    // InkStates has no flag of its own; HasInkLevels covers it.
    if (index == 0 || StatusRecord.HasInkLevels != 1) return 0;
    auto states = IntList(StatusRecord.InkStates);
    if (index > states.size()) return 0;
    std::uint32_t state = states[index - 1];
    // Bit 15 is added as a summary when any of the low four state bits is set: 0x12 becomes
    // 0x8012, while 0x10, a plain reported level, stays as it is.
    return (state & 0xFu) != 0 ? state + 0x8000u : state;
}

// Unlike the TestFlagValue queries, this answers 0 for an unreported field too.
int CPrinterStatus::TestType14() const {
    return StatusRecord.HasType14 != 0 && StatusRecord.Type14Value == 1 ? 1 : 0;
}

// The second byte matters only when the first is 3: (3, 2) gives 2, while (3, 7) and (1, 2) give
// 0. An unreported path gives -1.
int CPrinterStatus::GetPaperPathKind() const {
    if (StatusRecord.HasPaperPath == 0) return -1;
    if (StatusRecord.PaperPath[0] != 3) return 0;
    if (StatusRecord.PaperPath[1] == 1) return 1;
    if (StatusRecord.PaperPath[1] == 2) return 2;
    return 0;
}

int CPrinterStatus::TestType18Is2() const {
    return TestFlagValue(StatusRecord.HasType18, StatusRecord.Type18Value, 2);
}
int CPrinterStatus::TestType18Is5() const {
    return TestFlagValue(StatusRecord.HasType18, StatusRecord.Type18Value, 5);
}

int CPrinterStatus::HasIgValue5() const {
    for (std::uint32_t value : IntList(ListIf(StatusRecord.HasIgValues, StatusRecord.IgValues))) {
        // Only the low byte of the 24-bit value is compared: 0x010205 matches, 0x050000 does not.
        if ((value & 0xFFu) == 5) return 1;
    }
    return 0;
}

// A list shorter than the layout's rows of inks counts as no values at all; a row stores at
// most Cnf3DataRecord::kMaxInksPerRow inks.
const std::uint8_t* CPrinterStatus::InkValuesRow(int row, std::int32_t* count) const {
    *count = 0;
    const InkLayoutRecord layout = Layout();
    // A layout with 0 or 1 rows is read as one row, and anything larger as two.
    const int rows = layout.Rows > 1 ? 2 : 1;
    if (layout.InkCount <= 0 || row >= rows) return nullptr;
    auto values = ByteList(ListIf(StatusRecord.HasInkValues, StatusRecord.InkValues));
    const auto inks = static_cast<std::size_t>(layout.InkCount);
    // Six inks in two rows need 12 values; with 11, even the complete first row is refused.
    if (values.size() < inks * static_cast<std::size_t>(rows)) return nullptr;
    const std::size_t stored =
        inks < Cnf3DataRecord::kMaxInksPerRow ? inks : Cnf3DataRecord::kMaxInksPerRow;
    *count = static_cast<std::int32_t>(stored);
    // The offset uses the layout's full ink count, not the capped one: with six inks the second
    // row starts at value 6. The pointer leads into the record's block, so it outlives the local
    // span.
    return values.data() + inks * static_cast<std::size_t>(row);
}

const std::uint8_t* CPrinterStatus::GetInkValuesRow1(std::int32_t* count) const {
    return InkValuesRow(0, count);
}
// Null for a layout of one row, even when the first row has values.
const std::uint8_t* CPrinterStatus::GetInkValuesRow2(std::int32_t* count) const {
    return InkValuesRow(1, count);
}

// The output is written in both cases, so a reported 0 and an unreported value differ only in the
// return value.
int CPrinterStatus::GetRtInfoValue(std::uint8_t* out) const {
    if (StatusRecord.HasRtInfo == 0) {
        *out = 0;
        return 0;
    }
    *out = StatusRecord.RtInfo;
    return 1;
}
