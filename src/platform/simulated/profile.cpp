// Profile strings of the simulated machine: INI files in the simulated tree, read and written
// as the system does (names without regard to case, blanks around names and values dropped,
// one pair of quotes around a value dropped, the first of repeated sections and keys wins).
#include "platform/profile.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/simulated/file_tree.h"
#include "platform/simulated/machine.h"

namespace platform {
namespace {

using namespace sim::detail;

// Drops spaces and tabs at both ends. The result is a view into the caller's text and lasts no
// longer than that text.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Accepts "\n" and "\r\n" alike. A last line without a newline counts, and a newline at the very
// end adds no empty line: "A\r\nB" and "A\r\nB\r\n" both give "A" and "B". Empty input gives no
// lines.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The section a header line names; nullopt for other lines.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    // Text after the ']' is ignored, and without a ']' the rest of the line is the name, since
    // substr accepts npos as its length. "[ Fonts ] x" gives "Fonts".
    return Trim(line.substr(0, line.find(']')));
}

// Both are views into the line they were read from, so they end when that line is changed or
// erased.
struct Entry {
    std::string_view key;
    std::string_view value;
};
// The key and value of a line inside a section; nullopt for blank lines and comments.
std::optional<Entry> EntryOf(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == ';') return std::nullopt;
    std::size_t equals = line.find('=');
    // A line without '=' is a key with an empty value, not an error.
    if (equals == std::string_view::npos) return Entry{line, {}};
    // The first '=' divides the line, so a value may hold more of them: "a = b=c" gives the key
    // "a" and the value "b=c".
    return Entry{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// The two quotes must be of the same kind, and the size test keeps a lone quote as it is. One pair
// is dropped, so quotes inside it survive.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The first line of the first section named so, and the end of that section.
struct SectionSpan {
    // Both are indexes into the lines. end is one past the section's last line: the next header,
    // or the number of lines.
    std::size_t header;
    std::size_t end;
};
std::optional<SectionSpan> FindSection(const std::vector<std::string>& lines,
                                       std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto name = SectionOf(lines[i]);
        if (!name || !EqualFold(*name, section)) continue;
        // For the lines "[A]", "x=1", "[B]" the section A has header 0 and end 2. A header with
        // nothing under it has end equal to header + 1.
        std::size_t end = i + 1;
        while (end < lines.size() && !SectionOf(lines[end])) {
            ++end;
        }
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

// Gives the line's index instead of its value, so that WriteProfileString can replace or erase the
// line.
std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, SectionSpan span,
                                   std::string_view key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        auto entry = EntryOf(lines[i]);
        if (entry && EqualFold(entry->key, key)) return i;
    }
    return std::nullopt;
}

// A null path means WIN.INI in the Windows directory. A path with a slash, backslash or colon is
// used as it stands.
std::string ResolvedPath(const char* path) {
    if (path == nullptr) return WindowsDirectoryPath() + "\\WIN.INI";
    // A bare file name lives in the Windows directory.
    if (std::strpbrk(path, "\\/:") == nullptr) return WindowsDirectoryPath() + "\\" + path;
    return path;
}

std::uint32_t CopyOut(std::string_view text, char* buffer, std::uint32_t size) {
    // size must be at least 1, or size - 1 would wrap and the copy would overrun the buffer;
    // ReadLocked returns early for 0. "Arial" into a size of 4 gives "Ari" and returns 3.
    std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<std::uint32_t>(count);
}

// Names one after the other, each with its terminator, and one more terminator; when that does
// not fit, cut to size - 2 characters and ended by two terminators.
std::uint32_t CopyList(const std::vector<std::string_view>& names, char* buffer,
                       std::uint32_t size) {
    std::string block;
    for (std::string_view name : names) {
        block.append(name);
        block.push_back('\0');
    }
    // The names "A" and "BC" make a block of 5 characters and need a size of 6, returning 5. With
    // a size of 5 the block is cut to "A", a terminator and "B", followed by two terminators, and
    // 3 is returned. An empty list writes one terminator and returns 0.
    if (block.size() + 1 <= size) {
        std::memcpy(buffer, block.data(), block.size());
        buffer[block.size()] = '\0';
        return static_cast<std::uint32_t>(block.size());
    }
    // Without this, size - 2 would wrap for a size of 1.
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, block.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

// One reader for three questions: a null section lists the section names, a null key lists the
// keys of the section, and with both given the value is read. The results count characters without
// the last terminator.
std::uint32_t ReadLocked(const char* section, const char* key, const char* def, char* buffer,
                         std::uint32_t size, const char* path) {
    std::string_view fallback = Trim(def != nullptr ? std::string_view(def) : std::string_view());
    // Comes before the failure is taken, so a call with no buffer to fill returns 0 without
    // counting as a call of the service.
    if (buffer == nullptr || size == 0) return 0;
    if (auto failure = TakeFailure(sim::Service::kProfile)) {
        SetLastError(*failure);
        return CopyOut(fallback, buffer, size);
    }
    std::string bytes;
    if (ErrorCode error = ReadWholeFileLocked(ResolvedPath(path), &bytes)) {
        SetLastError(error);
        // The default belongs to a single value. A request for a list gets an empty list when the
        // file cannot be read.
        return section != nullptr && key != nullptr ? CopyOut(fallback, buffer, size)
                                                    : CopyList({}, buffer, size);
    }
    std::vector<std::string> lines = SplitLines(bytes);
    if (section == nullptr) {
        std::vector<std::string_view> names;
        for (const std::string& line : lines) {
            // Repeated sections are listed as often as they appear, although reading a value looks
            // in the first one alone.
            if (auto name = SectionOf(line)) names.push_back(*name);
        }
        return CopyList(names, buffer, size);
    }
    auto span = FindSection(lines, section);
    if (key == nullptr) {
        std::vector<std::string_view> keys;
        // Without a span the condition is false at once, so an unknown section gives an empty list
        // and leaves the last error alone.
        for (std::size_t i = span ? span->header + 1 : 0; span && i < span->end; ++i) {
            if (auto entry = EntryOf(lines[i])) keys.push_back(entry->key);
        }
        return CopyList(keys, buffer, size);
    }
    auto line = span ? FindKey(lines, *span, key) : std::nullopt;
    // A missing section and a missing key end the same way, with the default and
    // kErrorFileNotFound.
    if (!line) {
        SetLastError(kErrorFileNotFound);
        return CopyOut(fallback, buffer, size);
    }
    // EntryOf cannot be empty here, because FindKey returns a line after getting an entry from it.
    // Quotes are taken off values from the file, but not off the default.
    return CopyOut(Unquoted(EntryOf(lines[*line])->value), buffer, size);
}

}  // namespace

std::uint32_t ReadProfileString(const char* section, const char* key, const char* def, char* buffer,
                                std::uint32_t size, const char* path) {
    auto lock = Lock();
    return ReadLocked(section, key, def, buffer, size, path);
}

std::uint32_t ReadProfileInt(const char* section, const char* key, int def, const char* path) {
    auto lock = Lock();
    char value[256];
    // No characters means a missing key, an empty value or a failed read, and all of them give
    // def. A value that is there but has no leading digits gives 0 instead: "abc" is 0 and "12px"
    // is 12.
    if (ReadLocked(section, key, "", value, sizeof value, path) == 0) {
        return static_cast<std::uint32_t>(def);
    }
    const char* p = value;
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    // Unsigned arithmetic makes overflow wrap instead of being undefined: "4294967297" gives 1.
    std::uint32_t result = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        result = result * 10 + static_cast<std::uint32_t>(*p - '0');
    }
    // A negative number comes back as its 32-bit pattern: "-5" gives 4294967291, which the caller
    // gets as -5 after a cast to int.
    return negative ? 0u - result : result;
}

// Reads the whole file, changes its lines and writes it back, all under one hold of the lock, so
// no other call's change falls in between. A null key removes the section, and a null text removes
// the key.
bool WriteProfileString(const char* section, const char* key, const char* text, const char* path) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kProfile)) {
        SetLastError(*failure);
        return false;
    }
    if (section == nullptr) {
        SetLastError(kErrorInvalidParameter);
        return false;
    }
    std::string resolved = ResolvedPath(path);
    std::string bytes;
    ErrorCode error = ReadWholeFileLocked(resolved, &bytes);
    // A missing file is no failure here: the edit starts from no lines, and the write at the end
    // creates the file.
    if (error != kSuccess && error != kErrorFileNotFound) {
        SetLastError(error);
        return false;
    }
    std::vector<std::string> lines = SplitLines(bytes);
    auto span = FindSection(lines, section);
    if (key == nullptr) {
        // A null key removes the whole section.
        if (!span) return true;
        // The range runs from the header up to the next header, so comments and blank lines of the
        // section go as well.
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(span->header),
                    lines.begin() + static_cast<std::ptrdiff_t>(span->end));
    } else if (text == nullptr) {
        auto line = span ? FindKey(lines, *span, key) : std::nullopt;
        // The key is already absent, which is what the caller wanted, so the call succeeds without
        // writing the file.
        if (!line) return true;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*line));
    } else if (!span) {
        // A new section goes at the end of the file, with its header first, so it cannot split an
        // existing section.
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(std::string(key) + "=" + text);
    } else if (auto line = FindKey(lines, *span, key)) {
        // The key keeps the spelling it has in the file, not the caller's, and blanks around it
        // are dropped: " Size = 3" written as "size" with "7" becomes "Size=7". The new text is
        // complete before the assignment replaces the line that the key's view points into.
        lines[*line] = std::string(EntryOf(lines[*line])->key) + "=" + text;
    } else {
        std::size_t last = span->end;
        // The new key goes before the blank lines that end the section, so they still separate it
        // from the next one. For "[A]", "x=1", "", "[B]" the end is 3 and last moves back to 2.
        // The bound stops it just after the header.
        while (last > span->header + 1 && Trim(lines[last - 1]).empty()) {
            --last;
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last),
                     std::string(key) + "=" + text);
    }
    std::string joined;
    for (const std::string& line : lines) {
        // Every line is written with "\r\n", so a file that used "\n" alone changes its line ends
        // at the first write.
        joined += line + "\r\n";
    }
    if (ErrorCode written = WriteWholeFileLocked(resolved, std::move(joined))) {
        SetLastError(written);
        return false;
    }
    return true;
}

// The null path makes ResolvedPath choose WIN.INI; everything else is as for ReadProfileString.
std::uint32_t ReadWinIniString(const char* section, const char* key, const char* def, char* buffer,
                               std::uint32_t size) {
    auto lock = Lock();
    return ReadLocked(section, key, def, buffer, size, nullptr);
}

}  // namespace platform
