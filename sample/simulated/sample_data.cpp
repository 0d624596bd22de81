/*
 * Reads the sample data files into plain maps and vectors. ReadDataFile fetches the bytes;
 * ParseIni and ParseResourceScript cut the text into lines and trim them, and ParseLookupIni
 * builds on ParseIni to turn numbered keys into typed data. The helpers pass string_view slices of
 * the caller's text around, while the results own copies, so the text may go once a parser
 * returns. ParseIni skips lines it cannot place, but the lookup and script parsers throw on them.
 */
#include "sample/simulated/sample_data.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sample {
namespace {

std::string_view Trim(std::string_view text) {
    // The cast matters because isspace is undefined for negative values, which a plain char above
    // 127 can have.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// A final newline adds no empty last line. The "\r" of a CRLF file stays on each line until the
// parsers trim it.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Yields at least one part, even for empty text, and keeps empty parts: "a;;b" gives three.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        parts.emplace_back(Trim(text.substr(0, end)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

template <typename Number>
Number ParseNumber(std::string_view text, std::string_view what) {
    text = Trim(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a decimal number that fits the type. For a 16-bit value, "70000" is
    // out of range and "0x10" stops at the "x", so both throw.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw std::runtime_error("not a number for " + std::string(what) + ": " +
                                 std::string(text));
    }
    return value;
}

// A quoted resource-script text from the opening quote on: "" stands for a quote, and the
// usual backslash escapes apply.
std::string ParseQuoted(std::string_view text, std::string_view line) {
    if (text.empty() || text.front() != '"') {
        throw std::runtime_error("expected a quoted text: " + std::string(line));
    }
    std::string result;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // A doubled quote is looked for before the closing one. The text "say ""hi""" in its
            // outer quotes thus yields say "hi" and ends at the last quote.
            if (i + 1 < text.size() && text[i + 1] == '"') {
                result += '"';
                ++i;
                continue;
            }
            if (!Trim(text.substr(i + 1)).empty()) {
                throw std::runtime_error("text after the quoted text: " + std::string(line));
            }
            return result;
        }
        // Characters other than n and t stand for themselves, so a backslash before a quote keeps
        // the text open, and a backslash in a file name has to be doubled.
        if (c == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            result += next == 'n' ? '\n' : next == 't' ? '\t' : next;
            continue;
        }
        result += c;
    }
    throw std::runtime_error("unterminated text: " + std::string(line));
}

}  // namespace

std::string SampleDataDirectory() { return MVUICT_SAMPLE_DATA_DIR; }

IniSections ParseIni(std::string_view text) {
    IniSections sections;
    std::map<std::string, std::string>* current = nullptr;
    for (std::string_view line : Lines(text)) {
        line = Trim(line);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos) {
                throw std::runtime_error("unterminated section: " + std::string(line));
            }
            // A section that appears twice continues the same map, and a repeated key keeps its
            // last value. The pointer stays good as sections are added, because std::map does not
            // move its elements.
            current = &sections[std::string(Trim(line.substr(1, close - 1)))];
            continue;
        }
        const std::size_t equals = line.find('=');
        // Lines before the first section header and lines without "=" are dropped silently.
        if (current == nullptr || equals == std::string_view::npos) continue;
        (*current)[std::string(Trim(line.substr(0, equals)))] =
            std::string(Trim(line.substr(equals + 1)));
    }
    return sections;
}

std::map<std::string, ModelLookup> ParseLookupIni(std::string_view text) {
    std::map<std::string, ModelLookup> models;
    for (const auto& [section, keys] : ParseIni(text)) {
        // Creates the entry even for a section without keys, so the model is still found, with
        // empty data.
        ModelLookup& model = models[section];
        for (const auto& [key, value] : keys) {
            const std::string_view name = key;
            // The prefix is matched in exact case, and the rest of the key must be a number:
            // "Name29" gives index 29, "Names" throws.
            if (name.starts_with("Name")) {
                model.names[ParseNumber<int>(name.substr(4), key)] = value;
            } else if (name.starts_with("List")) {
                model.lists[ParseNumber<int>(name.substr(4), key)] = Split(value, ';');
            } else if (name == "Values") {
                // Split returns one empty part for an empty value, so "Values=" with nothing after
                // it throws, as does a trailing comma.
                for (const std::string& number : Split(value, ',')) {
                    model.values.push_back(ParseNumber<std::uint16_t>(number, key));
                }
            } else {
                throw std::runtime_error("unknown lookup key " + key + " in " + section);
            }
        }
    }
    return models;
}

ResourceScript ParseResourceScript(std::string_view text, const std::string& directory) {
    ResourceScript script;
    bool inTable = false;
    for (std::string_view line : Lines(text)) {
        line = Trim(line);
        // Lines starting with "#" are skipped, not carried out, so ids have to be written as
        // numbers.
        if (line.empty() || line.starts_with("//") || line.front() == '#') continue;
        if (line == "STRINGTABLE") continue;
        if (line == "BEGIN" || line == "{") {
            inTable = true;
            continue;
        }
        if (line == "END" || line == "}") {
            inTable = false;
            continue;
        }
        if (inTable) {
            // Only the first comma separates, so the text itself may contain commas.
            const std::size_t comma = line.find(',');
            if (comma == std::string_view::npos) {
                throw std::runtime_error("expected id, \"text\": " + std::string(line));
            }
            const auto id = ParseNumber<std::uint32_t>(line.substr(0, comma), "string id");
            script.strings[id] = ParseQuoted(Trim(line.substr(comma + 1)), line);
            continue;
        }
        const std::size_t quote = line.find('"');
        // Splitting at single spaces means that two spaces between id and type make a third, empty
        // word, and the line is refused.
        const std::vector<std::string> words = Split(Trim(line.substr(0, quote)), ' ');
        if (quote == std::string_view::npos || words.size() != 2) {
            throw std::runtime_error("expected id type \"file\": " + std::string(line));
        }
        const auto id = ParseNumber<std::uint32_t>(words[0], "resource id");
        const auto type = ParseNumber<std::uint32_t>(words[1], "resource type");
        const std::string bytes =
            ReadDataFile(directory + "/" + ParseQuoted(line.substr(quote), line));
        // The line gives the id first but the key puts the type first: 7 2 "a.bmp" is stored under
        // {2, 7}.
        script.resources[{type, id}] = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    return script;
}

std::string ReadDataFile(const std::string& path) {
    // Binary mode keeps the bytes as they are; text mode on Windows would change line ends and
    // damage bitmap data.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace sample
