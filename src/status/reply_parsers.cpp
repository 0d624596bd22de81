#include "status/reply_parsers.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "status/reply_blocks.h"
#include "status/reply_cursor.h"

namespace status {

namespace {

constexpr std::string_view kBinaryHeader = "@BDC ST2";
constexpr std::string_view kTextHeader = "@BDC ST";
constexpr std::uint8_t kFormFeed = 0x0C;
constexpr std::uint8_t kLevelCap = 100;
constexpr std::uint8_t kNaInkValue = 0x32;
constexpr std::uint8_t kCdKindWithData = 3;

// The order and width in characters of the text form's CD fields.
struct CdField {
    int number;
    int width;
};
constexpr CdField CdFieldOrder[] = {{0, 2}, {1, 4}, {2, 2}, {3, 2}, {4, 4},
                                    {5, 2}, {6, 2}, {7, 2}, {8, 1}};

int HexDigit(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two hex digits at the cursor (not moved). A bad first digit stores nothing; a bad second digit
// stores the first digit times 16. False unless both were digits.
bool ParseHexPair(const ReplyCursor& at, std::uint8_t& out) {
    int high = HexDigit(at.Peek(0));
    if (high < 0) return false;
    out = static_cast<std::uint8_t>(high * 16);
    int low = HexDigit(at.Peek(1));
    if (low < 0) return false;
    out = static_cast<std::uint8_t>(high * 16 + low);
    return true;
}

// The value of the last run of hex digits in an "INK:" item.
std::uint32_t ParseHexNumber(std::span<const std::uint8_t> item) {
    std::size_t end = item.size();
    while (end > 0 && HexDigit(item[end - 1]) < 0) {
        --end;
    }
    std::size_t begin = end;
    while (begin > 0 && HexDigit(item[begin - 1]) >= 0) {
        --begin;
    }
    std::uint32_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        value = value * 16 + static_cast<std::uint32_t>(HexDigit(item[i]));
    }
    return value;
}

// Characters from the cursor up to the first of `stops`, commas not counted, divided by `width`:
// 0 when the end of the reply comes first. Eight bits, as the format's counts are.
std::uint8_t CountItems(const ReplyCursor& at, std::size_t width, std::string_view stops = ";") {
    std::ptrdiff_t length = at.FindAny(stops);
    if (length <= 0) return 0;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(length); ++i) {
        if (at.Peek(i) != ',') ++characters;
    }
    return static_cast<std::uint8_t>(characters / width);
}

std::uint8_t CapLevel(std::uint8_t level) { return std::min(level, kLevelCap); }

class TextParser {
  public:
    TextParser(ReplyCursor cursor, PrinterStatusRecord& record) : at_(cursor), record_(record) {}
    std::size_t Position() const { return at_.Position(); }

    // 0, or -1 when a step failed; stops at a form feed or at the end of the reply.
    int Run() {
        while (!at_.AtEnd()) {
            if (at_.Peek() == kFormFeed) break;
            if (ParseTextField() != 0) return -1;
        }
        return 0;
    }

  private:
    struct Step {
        std::string_view key;
        bool (TextParser::*parse)();
    };

    // The field at the cursor: a known key and its value, or one character that starts none.
    // 0, or -1 when the field's value could not be read or memory for it ran out.
    int ParseTextField() {
        const Step* step = FindStep();
        if (step == nullptr) {
            at_.Skip(1);
            return 0;
        }
        at_.Skip(step->key.size());
        return (this->*(step->parse))() ? 0 : -1;
    }

    const Step* FindStep() const {
        static constexpr Step kSteps[] = {
            {"ST:", &TextParser::ParseStatus},
            {"ER:", &TextParser::ParseError},
            {"WR:", &TextParser::ParseWarnings},
            {"IQ:", &TextParser::ParseInkLevels},
            {"PP:", &TextParser::ParsePaperPathText},
            {"CD:", &TextParser::ParseCdText},
            {"AI:", &TextParser::ParseAi},
            {"RC:", &TextParser::ParseRc},
            {"INK:", &TextParser::ParseInk},
            {"IG:", &TextParser::ParseIg},
            {"SB:", &TextParser::ParseSb},
        };

        for (const Step& step : kSteps) {
            if (at_.StartsWithNoCase(step.key)) return &step;
        }
        return nullptr;
    }

    // Moves past the next ";"; false when the reply ends first.
    bool FinishValue() {
        std::ptrdiff_t length = at_.FindAny(";");
        if (length < 0) return false;
        return at_.Skip(static_cast<std::size_t>(length) + 1);
    }

    // A hex pair whose failure is ignored: `value` keeps what ParseHexPair stored. False only
    // when the reply ends inside the pair.
    bool ReadLenientPair(std::uint8_t& value) {
        if (at_.Remaining() < 2) return false;
        ParseHexPair(at_, value);
        return at_.Skip(2);
    }

    // A plain value's has-flag is set as its step starts; a step that fails keeps it.
    bool ParseStatus() {
        record_.HasStatus = 1;
        std::uint8_t value = record_.Status;
        if (!ReadLenientPair(value)) return false;
        record_.Status = value;
        return FinishValue();
    }

    bool ParseError() {
        record_.HasError = 1;
        std::uint8_t value = record_.Error;
        if (!ReadLenientPair(value)) return false;
        record_.Error = value;
        return FinishValue();
    }

    // Pairs, each optionally followed by ","; at least one.
    bool ParseWarnings() {
        record_.HasWarnings = 0;
        record_.Warnings = Freed(record_.Warnings);
        std::uint8_t count = CountItems(at_, 2);
        if (count == 0) return false;
        BlockWriter list(ByteListSize(count));
        if (!list.IsValid()) return false;
        list.PutByte(0, count);
        for (std::size_t i = 0; i < count; ++i) {
            std::uint8_t value = 0;
            if (!ReadLenientPair(value)) return false;
            list.PutByte(ByteListOffset(i), value);
            if (at_.Peek() == ',') at_.Skip(1);
        }
        if (!FinishValue()) return false;
        record_.Warnings = list.Release();
        record_.HasWarnings = 1;
        return true;
    }

    bool ParseInkLevels() {
        record_.HasInkLevels = 0;
        record_.InkLevels = Freed(record_.InkLevels);
        record_.InkStates = Freed(record_.InkStates);
        std::uint8_t count = CountItems(at_, 2);
        if (count == 0) return false;
        BlockWriter levels(ByteListSize(count));
        BlockWriter states(IntListSize(count));
        if (!levels.IsValid() || !states.IsValid()) return false;
        levels.PutByte(0, count);
        states.PutU32(0, count);
        struct Named {
            std::string_view text;
            std::uint32_t state;
        };
        static constexpr Named kNamed[] = {{"NA", InkState::NotAvailable},
                                           {"RE", InkState::Refill},
                                           {"WE", InkState::Warning},
                                           {"CI", InkState::CheckInk}};
        for (std::size_t i = 0; i < count; ++i) {
            if (at_.Remaining() < 2) return false;
            std::uint8_t level = 0xFF;
            std::uint32_t state = 0;
            for (const Named& named : kNamed) {
                if (at_.StartsWithNoCase(named.text)) state = named.state;
            }
            if (state == 0) {
                level = 0;
                ParseHexPair(at_, level);
                level = CapLevel(level);
                state = InkState::LevelReported;
            }
            levels.PutByte(ByteListOffset(i), level);
            states.PutU32(IntListOffset(i), state);
            at_.Skip(2);
        }
        if (!FinishValue()) return false;
        record_.InkLevels = levels.Release();
        record_.InkStates = states.Release();
        record_.HasInkLevels = 1;
        return true;
    }

    // Strict: two valid pairs and a ";". A first value other than 0, 1 or 2 reads as not reported.
    bool ParsePaperPathText() {
        record_.HasPaperPath = 1;
        record_.PaperPath[0] = kPaperPathNotReported;
        record_.PaperPath[1] = kPaperPathNotReported;
        if (at_.Peek() == ';' || at_.Remaining() < 4) return false;
        std::uint8_t first = 0;
        std::uint8_t second = 0;
        if (!ParseHexPair(at_, first)) return false;
        at_.Skip(2);
        if (!ParseHexPair(at_, second)) return false;
        at_.Skip(2);
        if (at_.Peek() != ';') return false;
        at_.Skip(1);
        if (first <= 2) {
            record_.PaperPath[0] = first;
            record_.PaperPath[1] = second;
        }
        return true;
    }

    bool ParseCdByteField(std::uint8_t& out) {
        if (at_.Remaining() < 2) return false;
        if (at_.StartsWithNoCase("NA")) {
            out = 0xFF;
        } else if (!ParseHexPair(at_, out)) {
            return false;
        }
        return at_.Skip(2);
    }

    bool ParseCdWordField(std::uint16_t& out) {
        if (at_.Remaining() < 4) return false;
        if (at_.StartsWithNoCase("NAVL")) {
            out = 0;
            return at_.Skip(4);
        }
        std::uint8_t high = 0;
        std::uint8_t low = 0;
        if (!ParseHexPair(at_, high)) return false;
        at_.Skip(2);
        if (!ParseHexPair(at_, low)) return false;
        at_.Skip(2);
        out = static_cast<std::uint16_t>(high * 256 + low);
        return true;
    }

    void StoreCdField(int number, std::uint16_t value) {
        auto byte = static_cast<std::uint8_t>(value);
        switch (number) {
            case 0:
                record_.CdKind = byte;
                break;
            case 1:
                record_.CdWordA = value;
                break;
            case 2:
                record_.CdByteA1 = byte;
                break;
            case 3:
                record_.CdByteA2 = byte;
                break;
            case 4:
                record_.CdWordB = value;
                break;
            case 5:
                record_.CdByteB1 = byte;
                break;
            case 6:
                record_.CdByteB2 = byte;
                break;
            case 7:
                record_.CdByteC = byte;
                break;
            default:
                break;  // field 8 is not stored
        }
    }

    // Fields in CdFieldOrder; a ";" after any of them ends the value.
    bool ParseCdText() {
        record_.HasCdData = 1;
        bool ended = false;
        for (const CdField& field : CdFieldOrder) {
            bool ok = true;
            if (field.width == 2) {
                std::uint8_t byte = 0;
                ok = ParseCdByteField(byte);
                if (ok) StoreCdField(field.number, byte);
            } else if (field.width == 4) {
                std::uint16_t word = 0;
                ok = ParseCdWordField(word);
                if (ok) StoreCdField(field.number, word);
            } else {
                ok = at_.Skip(1);
            }
            if (!ok) return false;
            if (at_.Peek() == ';') {
                at_.Skip(1);
                ended = true;
                break;
            }
        }
        return ended || FinishValue();
    }

    // Parts "CW:" and "MI:", separated by ","; a ";" ends the value.
    bool ParseAi() {
        for (;;) {
            if (at_.StartsWithNoCase("CW:")) {
                at_.Skip(3);
                record_.HasInkValues = 0;
                record_.InkValues = Freed(record_.InkValues);
                std::uint8_t head = record_.InkValuesHead;
                if (!ReadLenientPair(head)) return false;
                record_.InkValuesHead = head;
                // The values end at the part's end, so a following "MI:" is not read as values.
                std::uint8_t count = CountItems(at_, 2, ",;");
                BlockWriter list(ByteListSize(count));
                if (!list.IsValid()) return false;
                list.PutByte(0, count);
                for (std::size_t i = 0; i < count; ++i) {
                    std::uint8_t value = kNaInkValue;
                    if (at_.Remaining() < 2) return false;
                    if (!at_.StartsWithNoCase("NA")) {
                        value = 0;
                        ParseHexPair(at_, value);
                    }
                    list.PutByte(ByteListOffset(i), value);
                    at_.Skip(2);
                }
                record_.InkValues = list.Release();
                record_.HasInkValues = 1;
            }
            if (at_.StartsWithNoCase("MI:")) {
                at_.Skip(3);
                std::uint8_t value = record_.MiValue;
                if (!ReadLenientPair(value)) return false;
                record_.MiValue = value;
                record_.HasMiValue = 1;
            }
            std::ptrdiff_t length = at_.FindAny(",;");
            if (length < 0) return false;
            int stop = at_.Peek(static_cast<std::size_t>(length));
            at_.Skip(static_cast<std::size_t>(length) + 1);
            if (stop == ';') return true;
        }
    }

    bool ParseRc() {
        record_.HasRcValues = 0;
        record_.RcValues = Freed(record_.RcValues);
        std::uint8_t value = 0;
        if (!ReadLenientPair(value)) return false;
        if (!FinishValue()) return false;
        BlockWriter list(ByteListSize(1));
        if (!list.IsValid()) return false;
        list.PutByte(0, 1);
        list.PutByte(ByteListOffset(0), value);
        record_.RcValues = list.Release();
        record_.HasRcValues = 1;
        return true;
    }

    // Items of four characters, each followed by "," (the last may lack it); may be empty.
    bool ParseInk() {
        record_.HasInkColors = 0;
        record_.InkColors = Freed(record_.InkColors);
        std::uint8_t count = CountItems(at_, 4);
        BlockWriter list(IntListSize(count));
        if (!list.IsValid()) return false;
        list.PutU32(0, count);
        for (std::size_t i = 0; i < count; ++i) {
            std::span<const std::uint8_t> item = at_.View(4);
            if (item.empty()) return false;
            list.PutU32(IntListOffset(i), ParseHexNumber(item));
            at_.Skip(4);
            if (at_.Peek() == ',') at_.Skip(1);
        }
        if (!FinishValue()) return false;
        record_.InkColors = list.Release();
        record_.HasInkColors = 1;
        return true;
    }

    // Values of three pairs, low byte first, each optionally followed by ","; at least one.
    bool ParseIg() {
        record_.HasIgValues = 0;
        record_.IgValues = Freed(record_.IgValues);
        std::uint8_t count = CountItems(at_, 6);
        if (count == 0) return false;
        BlockWriter list(IntListSize(count));
        if (!list.IsValid()) return false;
        list.PutU32(0, count);
        for (std::size_t i = 0; i < count; ++i) {
            std::uint32_t value = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                std::uint8_t byte = 0;
                if (!ReadLenientPair(byte)) return false;
                value |= static_cast<std::uint32_t>(byte) << shift;
            }
            list.PutU32(IntListOffset(i), value);
            if (at_.Peek() == ',') at_.Skip(1);
        }
        if (!FinishValue()) return false;
        record_.IgValues = list.Release();
        record_.HasIgValues = 1;
        return true;
    }

    bool ParseSb() {
        record_.HasSbText = 0;
        record_.SbText = Freed(record_.SbText);
        std::ptrdiff_t length = at_.FindAny(";");
        if (length < 0) return false;
        std::span<const std::uint8_t> text = at_.View(static_cast<std::size_t>(length));
        if (std::find(text.begin(), text.end(), ',') != text.end()) return false;
        constexpr std::string_view kPrefix = "SB:";
        BlockWriter block(text.size() + kPrefix.size() + 1);
        if (!block.IsValid()) return false;
        block.PutBytes(
            0, std::span(reinterpret_cast<const std::uint8_t*>(kPrefix.data()), kPrefix.size()));
        block.PutBytes(kPrefix.size(), text);
        at_.Skip(text.size() + 1);
        record_.SbText = block.Release();
        record_.SbTextSize = static_cast<std::int32_t>(text.size() + kPrefix.size() + 1);
        record_.HasSbText = 1;
        return true;
    }

    ReplyCursor at_;
    PrinterStatusRecord& record_;
};

// Binary records. Each handler gets the record's data; false only when memory ran out.
class BinaryParser {
  public:
    BinaryParser(ReplyCursor cursor, const InkLayoutRecord& inkLayout, PrinterStatusRecord& record)
        : at_(cursor), layout_(inkLayout), record_(record) {}
    std::size_t Position() const { return at_.Position(); }

    int Run() {
        std::span<const std::uint8_t> lengthField = at_.View(2);
        if (lengthField.empty()) return -1;
        // Positions count from the length field, so the last record may end at length + 2.
        std::size_t length = lengthField[0] | static_cast<std::size_t>(lengthField[1]) << 8;
        if (length == 0) return -1;
        at_.Skip(2);
        while (at_.Position() < length) {
            std::span<const std::uint8_t> head = at_.View(2);
            if (head.empty()) return -1;
            std::span<const std::uint8_t> whole = at_.View(2 + std::size_t{head[1]});
            if (whole.empty()) return -1;  // runs past the bytes received
            if (ParseBinaryRecord(whole) != 0) return -1;
            SkipRecord(whole);
        }
        return 0;
    }

  private:
    static platform::GlobalHandle NewByteList(std::span<const std::uint8_t> data) {
        BlockWriter list(ByteListSize(data.size()));
        if (!list.IsValid()) return nullptr;
        list.PutByte(0, static_cast<std::uint8_t>(data.size()));
        list.PutBytes(ByteListOffset(0), data);
        return list.Release();
    }

    // Frees the old block, then stores a counted byte list of `data`; false without memory.
    static bool ReplaceByteList(std::uint32_t& hasFlag, platform::GlobalHandle& field,
                                std::span<const std::uint8_t> data) {
        hasFlag = 0;
        field = Freed(field);
        field = NewByteList(data);
        if (field == nullptr) return false;
        hasFlag = 1;
        return true;
    }

    // The fewest data bytes a record of `type` needs; shorter records are skipped.
    static std::size_t MinimumLength(std::uint8_t type, std::span<const std::uint8_t> data) {
        switch (type) {
            case 0x01:
            case 0x02:
            case 0x0B:
            case 0x0F:
            case 0x10:
            case 0x14:
            case 0x18:
            case 0x1C:
            case 0x1D:
            case 0x27:
                return 1;
            case 0x06:
                return 2;
            case 0x0A:
                return (!data.empty() && data[0] == kCdKindWithData) ? 10 : 1;
            case 0x28:
                return 4;
            default:
                return 0;
        }
    }

    // Moves the position past a record, handled or not: its type and length bytes and its data.
    void SkipRecord(std::span<const std::uint8_t> whole) { at_.Skip(whole.size()); }

    // Stores what a record of a known type holds; a record of another type, or one too short
    // for its type, leaves the status as it was. 0, or -1 when memory ran out.
    int ParseBinaryRecord(std::span<const std::uint8_t> whole) {
        std::uint8_t type = whole[0];
        std::span<const std::uint8_t> data = whole.subspan(2);
        if (data.size() < MinimumLength(type, data)) return 0;
        // Locals stand in for packed fields where a reference is needed.
        std::uint32_t flag = 0;
        platform::GlobalHandle block = nullptr;
        bool ok = true;
        switch (type) {
            case 0x01:
                record_.Status = data[0], record_.HasStatus = 1;
                break;
            case 0x02:
                record_.Error = data[0], record_.HasError = 1;
                break;
            case 0x04:
                block = record_.Warnings;
                ok = ReplaceByteList(flag, block, data);
                record_.Warnings = block, record_.HasWarnings = flag;
                break;
            case 0x06:
                record_.PaperPath[0] = data[0], record_.PaperPath[1] = data[1];
                record_.HasPaperPath = 1;
                break;
            case 0x0A:
                HandleCd(data);
                break;
            case 0x0B:
                ok = HandleInkValues(data);
                break;
            case 0x0E:
                block = record_.RcValues;
                ok = ReplaceByteList(flag, block, data);
                record_.RcValues = block, record_.HasRcValues = flag;
                break;
            case 0x0F:
                ok = HandleInkEntries(data);
                break;
            case 0x10:
                ok = HandleIgValues(data);
                break;
            case 0x12:
                ok = HandleSbText(data);
                break;
            case 0x14:
                record_.Type14Value = data[0], record_.HasType14 = 1;
                break;
            case 0x15:
                block = record_.IwfInfo;
                ok = ReplaceByteList(flag, block, data);
                record_.IwfInfo = block, record_.HasIwfInfo = flag;
                break;
            case 0x18:
                record_.Type18Value = data[0], record_.HasType18 = 1;
                break;
            case 0x1B:
                block = record_.HtInfo;
                ok = ReplaceByteList(flag, block, data);
                record_.HtInfo = block, record_.HasHtInfo = flag;
                break;
            case 0x1C:
                record_.Type1CValue = data[0], record_.HasType1C = 1;
                break;
            case 0x1D:
                record_.RtInfo = data[0], record_.HasRtInfo = 1;
                break;
            case 0x1F:
                ok = HandleSerialNumber(data);
                break;
            case 0x20:
                ok = HandleHighPrecisionId(whole);
                break;
            case 0x24:
                block = record_.Type24Values;
                ok = ReplaceByteList(flag, block, data);
                record_.Type24Values = block, record_.HasType24 = flag;
                break;
            case 0x27:
                record_.Type27Value = data[0], record_.HasType27 = 1;
                break;
            case 0x28:
                record_.Type28Value = data[0] | static_cast<std::uint32_t>(data[1]) << 8 |
                                      static_cast<std::uint32_t>(data[2]) << 16 |
                                      static_cast<std::uint32_t>(data[3]) << 24;
                record_.HasType28 = 1;
                break;
            default:
                break;  // not ours: skipped by its length
        }
        return ok ? 0 : -1;
    }

    void HandleCd(std::span<const std::uint8_t> data) {
        record_.CdKind = data[0];
        if (data[0] != kCdKindWithData) return;
        record_.HasCdData = 1;
        record_.CdWordA = static_cast<std::uint16_t>(data[1] * 256 + data[2]);
        record_.CdByteA1 = data[3];
        record_.CdByteA2 = data[4];
        record_.CdWordB = static_cast<std::uint16_t>(data[5] * 256 + data[6]);
        record_.CdByteB1 = data[7];
        record_.CdByteB2 = data[8];
        record_.CdByteC = data[9];
    }

    // One row of inks, or two; a byte beyond them is the MI value.
    bool HandleInkValues(std::span<const std::uint8_t> data) {
        record_.InkValuesHead = data[0];
        std::size_t inks = layout_.InkCount > 0 ? static_cast<std::size_t>(layout_.InkCount) : 0;
        std::size_t needed = inks * layout_.Rows;
        std::size_t available = data.size() - 1;
        if (available < needed) {
            record_.HasInkValues = 0;
            return true;
        }
        record_.HasInkValues = 0;
        record_.InkValues = Freed(record_.InkValues);
        record_.InkValues = NewByteList(data.subspan(1, needed));
        if (record_.InkValues == nullptr) return false;
        record_.HasInkValues = 1;
        if (available > needed) {
            record_.MiValue = data[1 + needed];
            record_.HasMiValue = 1;
        }
        return true;
    }

    // Entries of data[0] bytes: colour code (high byte first), then a state letter or a level.
    bool HandleInkEntries(std::span<const std::uint8_t> data) {
        std::size_t width = data[0];
        if (width < 3) return true;  // an entry cannot hold code and state
        std::size_t count = (data.size() - 1) / width;
        record_.HasInkColors = 0;
        record_.HasInkLevels = 0;
        record_.InkColors = Freed(record_.InkColors);
        record_.InkLevels = Freed(record_.InkLevels);
        record_.InkStates = Freed(record_.InkStates);
        BlockWriter colors(IntListSize(count));
        BlockWriter levels(ByteListSize(count));
        BlockWriter states(IntListSize(count));
        if (!colors.IsValid() || !levels.IsValid() || !states.IsValid()) return false;
        colors.PutU32(0, static_cast<std::uint32_t>(count));
        levels.PutByte(0, static_cast<std::uint8_t>(count));
        states.PutU32(0, static_cast<std::uint32_t>(count));
        for (std::size_t k = 0; k < count; ++k) {
            std::span<const std::uint8_t> entry = data.subspan(1 + k * width, width);
            colors.PutU32(IntListOffset(k), static_cast<std::uint32_t>(entry[0] << 8 | entry[1]));
            std::uint8_t level = 0xFF;
            std::uint32_t state = 0;
            switch (entry[2]) {
                case 'r':
                    state = InkState::Refill;
                    break;
                case 'w':
                    state = InkState::Warning;
                    break;
                case 'n':
                    state = InkState::NotAvailable;
                    break;
                case 'i':
                    state = InkState::CheckInk;
                    break;
                default:
                    state = InkState::LevelReported;
                    level = CapLevel(entry[2]);
                    break;
            }
            levels.PutByte(ByteListOffset(k), level);
            states.PutU32(IntListOffset(k), state);
        }
        record_.InkColors = colors.Release();
        record_.InkLevels = levels.Release();
        record_.InkStates = states.Release();
        record_.HasInkColors = 1;
        record_.HasInkLevels = 1;
        return true;
    }

    // data[0] leads; then three bytes a value, low byte first.
    bool HandleIgValues(std::span<const std::uint8_t> data) {
        std::size_t count = (data.size() - 1) / 3;
        record_.HasIgValues = 0;
        record_.IgValues = Freed(record_.IgValues);
        BlockWriter list(IntListSize(count));
        if (!list.IsValid()) return false;
        list.PutU32(0, static_cast<std::uint32_t>(count));
        for (std::size_t k = 0; k < count; ++k) {
            std::span<const std::uint8_t> v = data.subspan(1 + 3 * k, 3);
            list.PutU32(IntListOffset(k), v[0] | static_cast<std::uint32_t>(v[1]) << 8 |
                                              static_cast<std::uint32_t>(v[2]) << 16);
        }
        record_.IgValues = list.Release();
        record_.HasIgValues = 1;
        return true;
    }

    bool HandleSbText(std::span<const std::uint8_t> data) {
        constexpr std::string_view kPrefix = "SB:";
        record_.HasSbText = 0;
        record_.SbText = Freed(record_.SbText);
        BlockWriter block(kPrefix.size() + data.size() + 1);
        if (!block.IsValid()) return false;
        block.PutBytes(
            0, std::span(reinterpret_cast<const std::uint8_t*>(kPrefix.data()), kPrefix.size()));
        block.PutBytes(kPrefix.size(), data);
        record_.SbText = block.Release();
        record_.SbTextSize = static_cast<std::int32_t>(kPrefix.size() + data.size() + 1);
        record_.HasSbText = 1;
        return true;
    }

    bool HandleSerialNumber(std::span<const std::uint8_t> data) {
        record_.HasSerialNumber = 0;
        record_.SerialNumber = Freed(record_.SerialNumber);
        BlockWriter block(data.size() + 1);
        if (!block.IsValid()) return false;
        block.PutBytes(0, data);
        record_.SerialNumber = block.Release();
        record_.SerialNumberSize = static_cast<std::int32_t>(data.size() + 1);
        record_.HasSerialNumber = 1;
        return true;
    }

    bool HandleHighPrecisionId(std::span<const std::uint8_t> whole) {
        record_.HasHighPrecisionId = 0;
        record_.HighPrecisionId = Freed(record_.HighPrecisionId);
        BlockWriter block(whole.size());
        if (!block.IsValid()) return false;
        block.PutBytes(0, whole);
        record_.HighPrecisionId = block.Release();
        record_.HasHighPrecisionId = 1;
        return true;
    }

    ReplyCursor at_;
    const InkLayoutRecord& layout_;
    PrinterStatusRecord& record_;
};

int PostPass(PrinterStatusRecord& record) {
    if (record.HasStatus == 0) return -1;
    if (record.Status == 0 && record.HasError == 0) return -1;
    if (record.HasWarnings == 0) record.Warnings = Freed(record.Warnings);
    if (record.HasInkLevels == 0) record.InkLevels = Freed(record.InkLevels);
    if (record.HasPaperPath == 0) {
        record.PaperPath[0] = kPaperPathNotReported;
        record.PaperPath[1] = kPaperPathNotReported;
    }
    if (record.HasCdData == 0) {
        // CdByteC keeps its value.
        record.CdKind = 0;
        record.CdWordA = 0;
        record.CdWordB = 0;
        record.CdByteA1 = 0;
        record.CdByteB1 = 0;
        record.CdByteA2 = 0;
        record.CdByteB2 = 0;
    }
    if (record.HasInkColors == 0) record.InkColors = Freed(record.InkColors);
    return 0;
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view text) {
    return bytes.size() >= text.size() && std::memcmp(bytes.data(), text.data(), text.size()) == 0;
}

}  // namespace

int ParseStatusReply(std::span<const std::uint8_t> reply, const InkLayoutRecord& inkLayout,
                     PrinterStatusRecord& record, std::int32_t& replyForm,
                     ReplyPosition* position) {
    bool binary = StartsWith(reply, kBinaryHeader);
    if (!binary && !StartsWith(reply, kTextHeader)) return -1;
    replyForm = binary ? kReplyFormBinary : kReplyFormText;

    // The record area follows the header's "\r\n"; a reply without one has no records.
    const std::uint8_t* cr = std::find(reply.data(), reply.data() + reply.size(), '\r');
    std::size_t start = static_cast<std::size_t>(cr - reply.data()) + 2;
    if (start > reply.size()) return -1;
    ReplyCursor area(reply.subspan(start));

    int result = 0;
    std::size_t reached = 0;
    if (binary) {
        BinaryParser parser(area, inkLayout, record);
        result = parser.Run();
        reached = parser.Position();
    } else {
        TextParser parser(area, record);
        result = parser.Run();
        reached = parser.Position();
    }
    if (position != nullptr) *position = {start, reached};
    if (result != 0) return result;
    return PostPass(record);
}

}  // namespace status
