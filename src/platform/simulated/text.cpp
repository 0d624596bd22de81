// Text in the simulated machine's code page. Single-byte: byte b is UTF-16 character b.
// Double-byte: a lead byte (0x81-0x9F, 0xE0-0xFC) and the byte after it form one character,
// which maps to U+4E00 + 256 * (number of the lead byte) + trail byte, so that every pair
// survives the way to UTF-16 and back; other bytes map as in the single-byte page.
#include "platform/text.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/simulated/machine.h"

namespace platform {
namespace {

using namespace sim::detail;

constexpr char16_t kFirstPairCharacter = 0x4E00;
constexpr int kLeadBytes = 31 + 29;  // 0x81-0x9F and 0xE0-0xFC

struct TextState {
    bool doubleByte = false;
};

TextState& Text() {
    static TextState state;
    return state;
}

bool IsLead(std::uint8_t byte) {
    return Text().doubleByte && ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC));
}

int LeadNumber(std::uint8_t byte) { return byte <= 0x9F ? byte - 0x81 : byte - 0xE0 + 31; }

std::uint8_t LeadByteOfNumber(int number) {
    return static_cast<std::uint8_t>(number < 31 ? 0x81 + number : 0xE0 + number - 31);
}

std::u16string ToWide(const char* text) {
    std::u16string wide;
    for (const auto* p = reinterpret_cast<const std::uint8_t*>(text);; ++p) {
        if (IsLead(*p) && p[1] != 0) {
            wide.push_back(
                static_cast<char16_t>(kFirstPairCharacter + LeadNumber(*p) * 256 + p[1]));
            ++p;
        } else if (IsLead(*p)) {
            wide.push_back(u'?');  // a lead byte without its trail byte
        } else {
            wide.push_back(static_cast<char16_t>(*p));
        }
        if (*p == 0) return wide;
    }
}

std::string ToAnsi(const char16_t* text) {
    std::string ansi;
    for (const char16_t* p = text;; ++p) {
        char16_t c = *p;
        int pair = c - kFirstPairCharacter;
        if (c <= 0xFF && !IsLead(static_cast<std::uint8_t>(c))) {
            ansi.push_back(static_cast<char>(c));
        } else if (Text().doubleByte && pair >= 0 && pair < kLeadBytes * 256 && pair % 256 != 0) {
            ansi.push_back(static_cast<char>(LeadByteOfNumber(pair / 256)));
            ansi.push_back(static_cast<char>(pair % 256));
        } else {
            ansi.push_back('?');  // what the system puts for a character the page lacks
        }
        if (c == 0) return ansi;
    }
}

template <typename T>
T Fail(ErrorCode code, T value) {
    SetLastError(code);
    return value;
}

const char* NextLocked(const char* text) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(text);
    if (*p == 0) return text;
    return text + (IsLead(*p) && p[1] != 0 ? 2 : 1);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool IsDoubleByteLead(std::uint8_t byte) {
    auto lock = Lock();
    return IsLead(byte);
}

const char* NextChar(const char* text) {
    if (text == nullptr) return nullptr;
    auto lock = Lock();
    return NextLocked(text);
}

const char* PreviousChar(const char* start, const char* position) {
    if (start == nullptr || position == nullptr) return position;
    auto lock = Lock();
    // Walk from the start, as the system does, since a trail byte cannot be told from a lead.
    const char* p = start;
    while (*p != '\0' && p < position) {
        const char* next = NextLocked(p);
        if (next >= position) break;
        p = next;
    }
    return p;
}

int AnsiToWide(const char* text, char16_t* out, int capacity) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kText)) return Fail(*failure, 0);
    if (text == nullptr || capacity < 0 || (capacity > 0 && out == nullptr)) {
        return Fail(kErrorInvalidParameter, 0);
    }
    std::u16string wide = ToWide(text);
    int needed = static_cast<int>(wide.size());
    if (capacity == 0) return needed;
    if (needed > capacity) return Fail(kErrorInsufficientBuffer, 0);
    wide.copy(out, wide.size());
    return needed;
}

int WideToAnsi(const char16_t* text, char* out, int capacity) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kText)) return Fail(*failure, 0);
    if (text == nullptr || capacity < 0 || (capacity > 0 && out == nullptr)) {
        return Fail(kErrorInvalidParameter, 0);
    }
    std::string ansi = ToAnsi(text);
    int needed = static_cast<int>(ansi.size());
    if (capacity == 0) return needed;
    if (needed > capacity) return Fail(kErrorInsufficientBuffer, 0);
    ansi.copy(out, ansi.size());
    return needed;
}

int CompareText(const char* a, const char* b) {
    // Close to the system's word order for ASCII: letters without regard to case first (so
    // punctuation and digits sort before letters), then lower case before upper case.
    std::string_view left = a != nullptr ? a : "";
    std::string_view right = b != nullptr ? b : "";
    std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        auto x = static_cast<unsigned char>(Lower(left[i]));
        auto y = static_cast<unsigned char>(Lower(right[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (left.size() != right.size()) return left.size() < right.size() ? -1 : 1;
    for (std::size_t i = 0; i < common; ++i) {
        if (left[i] != right[i]) return left[i] > right[i] ? -1 : 1;  // 'a' (0x61) before 'A'
    }
    return 0;
}

}  // namespace platform

namespace platform::sim::detail {

bool IsDoubleByteLeadLocked(std::uint8_t byte) { return IsLead(byte); }

std::string WideToAnsiLocked(const char16_t* text) {
    std::string ansi = ToAnsi(text);
    ansi.pop_back();  // the terminator
    return ansi;
}

std::u16string AnsiToWideLocked(const char* text) {
    std::u16string wide = ToWide(text);
    wide.pop_back();  // the terminator
    return wide;
}

void ResetText() { Text() = TextState{}; }

}  // namespace platform::sim::detail

namespace platform::sim {

void SetDoubleByteCodePage(bool on) {
    auto lock = detail::Lock();
    Text().doubleByte = on;
}

}  // namespace platform::sim
