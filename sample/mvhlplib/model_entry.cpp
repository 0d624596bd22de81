/*
 * Turns the key=value lines of one model's section into names, lists and 16-bit values, and hands
 * them out as raw pointers. Parse fills the containers and then points the descriptor at the
 * values; the accessors only look up what it left. The pointers they return lead into the entry's
 * own storage, so they hold while the entry lives and Parse is not run again. Keys match without
 * regard to ASCII case, and a bad index or value makes the whole Parse fail.
 */
#include "model_entry.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>

namespace mvhlplib {
namespace {

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// "Name29" with prefix "Name" gives 29. False when the key has another prefix; a key with the
// prefix but no valid index is reported through valid.
bool KeyIndex(std::string_view key, std::string_view prefix, int* index, bool* valid) {
    if (key.size() < prefix.size() || !EqualsIgnoringCase(key.substr(0, prefix.size()), prefix)) {
        return false;
    }
    std::string_view digits = key.substr(prefix.size());
    // from_chars stops at the first character that is not a digit and accepts a minus sign, hence
    // the checks on end and sign. "Name2x" and "Name-1" both return true with valid false.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), *index);
    *valid = !digits.empty() && error == std::errc() && end == digits.data() + digits.size() &&
             *index >= 0;
    return true;
}

bool ParseValue(std::string_view text, std::uint16_t* out) {
    text = Trim(text);
    int base = 10;
    // A bare "0x" is too short for this branch, so it is read as decimal and refused at the "x".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    unsigned long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The wider type lets 70000 parse; the range check then refuses it.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value > std::numeric_limits<std::uint16_t>::max()) {
        return false;
    }
    *out = static_cast<std::uint16_t>(value);
    return true;
}

TextList MakeList(std::string_view text) {
    TextList list;
    for (;;) {
        std::size_t separator = text.find(';');
        // Empty items are kept and counted: "a;;b" gives three texts, the middle one just a
        // terminator.
        std::string_view item = Trim(text.substr(0, separator));
        list.block.insert(list.block.end(), item.begin(), item.end());
        list.block.push_back('\0');
        ++list.count;
        if (separator == std::string_view::npos) break;
        text.remove_prefix(separator + 1);
    }
    // For "a;b" the texts take 4 bytes and least is 2 * 6 + 3 = 15, so the block grows to 15. With
    // long texts the + 1 still leaves a zero after the last terminator.
    const std::size_t least = static_cast<std::size_t>(list.count) * 6 + 3;
    list.block.resize(std::max(list.block.size() + 1, least), '\0');
    return list;
}

}  // namespace

bool ModelEntry::Parse(const std::vector<std::string_view>& lines) {
    for (std::string_view line : lines) {
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        std::string_view key = Trim(line.substr(0, equals));
        std::string_view value = Trim(line.substr(equals + 1));
        int index = 0;
        bool valid = false;
        if (KeyIndex(key, "Name", &index, &valid)) {
            // A key such as "Names" also lands here, as a name without an index, and fails the
            // parse.
            if (!valid) return false;
            names_[index] = std::string(value);
        } else if (KeyIndex(key, "List", &index, &valid)) {
            if (!valid) return false;
            if (value.empty()) {
                // An empty value removes a list that an earlier line gave for the same index.
                lists_.erase(index);
            } else {
                lists_[index] = MakeList(value);
            }
        } else if (EqualsIgnoringCase(key, "Values")) {
            values_.clear();
            // The loop ends once nothing is left, so "1,2," gives two values, while the empty item
            // in "1,,2" fails in ParseValue.
            for (std::string_view rest = value; !rest.empty();) {
                std::size_t comma = rest.find(',');
                std::uint16_t number = 0;
                if (!ParseValue(rest.substr(0, comma), &number)) return false;
                values_.push_back(number);
                rest =
                    comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            }
            if (values_.size() > std::numeric_limits<std::uint8_t>::max()) return false;
        }
    }
    // Set after the last line because push_back can move the buffer whose address the descriptor
    // keeps. The cast loses nothing, as more than 255 values were refused above.
    descriptor_.count = static_cast<std::uint8_t>(values_.size());
    descriptor_.values = values_.data();
    return true;
}

const char* ModelEntry::Name(int index) const {
    auto found = names_.find(index);
    return found == names_.end() || found->second.empty() ? nullptr : found->second.c_str();
}

const char* ModelEntry::List(int index, int* countOut) const {
    auto found = lists_.find(index);
    if (countOut != nullptr) *countOut = found == lists_.end() ? 0 : found->second.count;
    return found == lists_.end() ? nullptr : found->second.block.data();
}

const ValueDescriptor* ModelEntry::Values() const {
    return values_.empty() ? nullptr : &descriptor_;
}

}  // namespace mvhlplib
