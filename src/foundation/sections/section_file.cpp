/*
 * Reads INI-like text into a map of sections, each a map from key to list of values, and serves
 * lookups, changes and writing from that map. Parse has CTextLines cut the text, then hands over
 * one line at a time; '#' lines move a small state machine whose mask decides whether the lines
 * after them count. Key lines pass through one shared scanner, ReadToken, which reports where it
 * stopped so that the caller can judge the next character. Section headers are recorded apart from
 * the keys, so a section may be known and yet hold nothing. Enumeration runs over a private copy,
 * begun by BeginSection and stepped by NextEntry.
 */
#include "foundation/sections/section_file.h"

#include "foundation/core/util_status.h"
#include "foundation/sections/text_lines.h"
#include "foundation/text/char_tests.h"

namespace {

// Bit 0 of the active mask is this platform's: lines are active while it is set.
constexpr int kActiveBit = 1;
// The three bits a mask may hold. Complements are cut to them: ~1 & 7 gives 6.
constexpr int kAllPlatforms = 7;

}  // namespace

// The bits of MAC (6) include that of MACOSX (4), so the two symbols overlap.
CSectionFile::CSectionFile()
    : symbols_{{"WIN32", 1}, {"MACOSX", 4}, {"MAC", 6}},
      directives_{{"if", kIf}, {"elif", kElif}, {"else", kElse}, {"endif", kEndif}} {}

// position_ is left out because the other object's iterator points into the other object's map;
// hasPosition_ starts false here.
CSectionFile::CSectionFile(const CSectionFile& other)
    : sections_(other.sections_),
      activeMask_(other.activeMask_),
      remainingMask_(other.remainingMask_),
      directiveState_(other.directiveState_),
      symbols_(other.symbols_),
      directives_(other.directives_),
      currentSection_(other.currentSection_),
      enumeration_(other.enumeration_),
      sectionsSeen_(other.sectionsSeen_) {}

CSectionFile& CSectionFile::operator=(const CSectionFile& other) {
    if (this != &other) {
        // The copy is made first: if memory runs out here, no member has changed yet.
        CSectionFile copy(other);
        sections_ = std::move(copy.sections_);
        activeMask_ = copy.activeMask_;
        remainingMask_ = copy.remainingMask_;
        directiveState_ = copy.directiveState_;
        symbols_ = std::move(copy.symbols_);
        directives_ = std::move(copy.directives_);
        currentSection_ = std::move(copy.currentSection_);
        enumeration_ = std::move(copy.enumeration_);
        // The old position pointed into the map just replaced, so it must not be used again.
        hasPosition_ = false;
        sectionsSeen_ = std::move(copy.sectionsSeen_);
    }
    return *this;
}

int CSectionFile::Parse(const char* data, int length) {
    return CatchUtilCode([&] {
        sections_.clear();
        if (!data || length < 1) return utilcode::kInvalidArgument;
        CTextLines lines;
        const int split = lines.Split(data, length);
        if (split != utilcode::kOk) return split;
        sectionsSeen_.clear();
        // Conditions start afresh, so an "#if" left open by an earlier text does not hide lines of
        // this one.
        activeMask_ = kAllPlatforms;
        remainingMask_ = 0;
        directiveState_ = kEndif;
        for (const std::string& line : lines.Lines()) {
            // The handlers read up to a NUL, so a NUL byte inside a line ends it there.
            const int code = HandleLine(line.c_str());
            if (code != utilcode::kOk) return code;
        }
        return utilcode::kOk;
    });
}

int CSectionFile::GetValue(const std::string& section, const std::string& key, ValueList& values,
                           bool& found) const {
    return CatchUtilCode([&] {
        found = false;
        const auto keys = sections_.find(section);
        // A missing section or key is no error: the code is 0, found is false and values keeps
        // what it held.
        if (keys == sections_.end()) return utilcode::kOk;
        const auto entry = keys->second.find(key);
        if (entry == keys->second.end()) return utilcode::kOk;
        values = entry->second;
        found = true;
        return utilcode::kOk;
    });
}

int CSectionFile::BeginSection(const std::string& section, bool& found) {
    return CatchUtilCode([&] {
        found = false;
        const auto keys = sections_.find(section);
        // Returning here leaves an enumeration already under way untouched.
        if (keys == sections_.end() || keys->second.empty()) return utilcode::kOk;
        // Assigning the map invalidates position_ and may run out of memory; with the flag down
        // first, NextEntry then refuses instead of using a stale iterator.
        hasPosition_ = false;
        enumeration_ = keys->second;
        position_ = enumeration_.begin();
        hasPosition_ = true;
        found = true;
        return utilcode::kOk;
    });
}

int CSectionFile::NextEntry(std::string& key, ValueList& values, bool& last) {
    return CatchUtilCode([&] {
        // The flag is tested first, since an iterator that was never set must not be compared.
        if (!hasPosition_ || position_ == enumeration_.end()) return utilcode::kInvalidArgument;
        key = position_->first;
        values = position_->second;
        ++position_;
        // Judged after the step: with two keys the first call gives false, the second true, and a
        // third answers 2.
        last = position_ == enumeration_.end();
        return utilcode::kOk;
    });
}

bool CSectionFile::HasSection(const std::string& section) const {
    // Keys read before any header are stored under the current name without marking it here, so
    // GetValue may find keys in a section this denies.
    return sectionsSeen_.count(section) != 0;
}

int CSectionFile::GetSectionNames(std::vector<std::string>& names) const {
    return CatchUtilCode([&] {
        names.clear();
        for (const auto& [name, keys] : sections_) {
            // An entry can be empty when memory ran out between creating the section and adding
            // its first key.
            if (!keys.empty()) names.push_back(name);
        }
        return utilcode::kOk;
    });
}

int CSectionFile::GetSectionKeys(const std::string& section, KeyMap& keys, bool& found) const {
    return CatchUtilCode([&] {
        found = false;
        const auto held = sections_.find(section);
        if (held == sections_.end() || held->second.empty()) return utilcode::kOk;
        keys = held->second;
        found = true;
        return utilcode::kOk;
    });
}

int CSectionFile::AddKey(const std::string& section, const std::string& key,
                         const ValueList& values) {
    return CatchUtilCode([&] {
        KeyMap& keys = sections_[section];
        sectionsSeen_[section] = true;
        if (keys.count(key) != 0) return utilcode::kSectionSemantic;
        keys.emplace(key, values);
        return utilcode::kOk;
    });
}

int CSectionFile::RemoveSection(const std::string& section) {
    return CatchUtilCode([&] {
        sections_.erase(section);
        sectionsSeen_.erase(section);
        return utilcode::kOk;
    });
}

int CSectionFile::Write(std::string& text) const {
    return CatchUtilCode([&] {
        text.clear();
        // A header read without keys has no entry in sections_, so it is not written.
        for (const auto& [name, keys] : sections_) {
            text += '[';
            text += name;
            text += "]\r\n";
            WriteSectionEntries(text, keys);
        }
        return utilcode::kOk;
    });
}

void CSectionFile::WriteSectionEntries(std::string& text, const KeyMap& keys) {
    for (const auto& [key, values] : keys) {
        text += key;
        text += " = ";
        WriteValueList(text, values);
        text += "\r\n";
    }
}

void CSectionFile::WriteValueList(std::string& text, const ValueList& values) {
    // An empty list writes nothing, which leaves "key = " on the line.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0) text += ',';
        text += QuoteValue(values[i]);
    }
}

// The value 5" x 7 becomes "5"" x 7"; ReadToken with doubledTerminator turns the pair back into
// one quote.
std::string CSectionFile::QuoteValue(const std::string& value) {
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

int CSectionFile::ReadToken(std::string& out, const char* text, char terminator, bool stopAtBlank,
                            bool doubledTerminator, char endChar, const char** cursorOut) {
    if (!text) return utilcode::kInvalidArgument;
    out.clear();
    const char* p = text;
    while (*p != '\0') {
        // Pairs are taken whole before any other test, because a trail byte can equal a sign: in
        // Shift-JIS it may be 0x5D, the code of ']'. A lead byte just before the NUL does not
        // count, so the step of two cannot pass the end.
        if (IsLeadByte(p)) {
            out.append(p, 2);
            p += 2;
            continue;
        }
        if (endChar != '\0' && *p == endChar) break;
        if (*p == terminator) {
            // For a""b" the pair gives one quote and the scan stops at the last one, with a"b in
            // out.
            if (!doubledTerminator || p[1] != terminator) break;
            out += terminator;
            p += 2;
            continue;
        }
        if (stopAtBlank && IsSpaceChar(p)) {
            // Skipping the blanks puts the cursor on the sign that follows: for "key  = v" it
            // rests on '='.
            p = SkipBlanks(p);
            break;
        }
        out += *p++;
    }
    // Stored only at the end, so a caller may pass the address of the pointer it scans from.
    if (cursorOut) *cursorOut = p;
    return utilcode::kOk;
}

int CSectionFile::HandleLine(const char* line) {
    const char* p = SkipBlanks(line);
    // Directives come before the mask test; otherwise an inactive block would never see its
    // "#endif".
    if (*p == '#') return HandleDirective(p + 1);
    // Inactive lines are not checked for form, and an inactive header does not change the current
    // section.
    if ((activeMask_ & kActiveBit) == 0) return utilcode::kOk;

    if (*p == '[') {
        std::string name;
        ReadToken(name, p + 1, ']', false, false, '\0', &p);
        // Blanks inside the brackets belong to the name, and text after ']' is ignored.
        if (*p != ']') return utilcode::kBadData;
        currentSection_ = name;
        sectionsSeen_[name] = true;
        return utilcode::kOk;
    }

    if (*p == ';' || *p == '\0') return utilcode::kOk;
    std::string key;
    ReadToken(key, p, '=', true, false, ';', &p);
    // "two words = v" stops at 'w' and "a;b = v" at ';', so both are malformed.
    if (*p != '=') return utilcode::kBadData;
    ValueList values;
    ReadValueList(values, SkipBlanks(p + 1));
    if (key.empty()) return utilcode::kOk;
    // The section is created only once the line has proved well formed.
    KeyMap& keys = sections_[currentSection_];
    // Headers with the same name share one map, so a key repeated under a second such header is a
    // duplicate too.
    if (keys.count(key) != 0) return utilcode::kSectionSemantic;
    keys.emplace(std::move(key), std::move(values));
    return utilcode::kOk;
}

int CSectionFile::HandleDirective(const char* text) {
    const char* p = SkipBlanks(text);
    std::string word;
    ReadToken(word, p, ';', true, false, '\0', &p);
    const auto directive = directives_.find(word);
    if (directive == directives_.end()) return utilcode::kSectionSemantic;

    const int next = directive->second;
    bool allowed = false;
    // Only the last directive is remembered, not a stack, so an "#if" inside another is refused.
    // After "#else" only "#endif" may follow.
    switch (directiveState_) {
        case kIf:
        case kElif:
            allowed = next != kIf;
            break;
        case kElse:
            allowed = next == kEndif;
            break;
        default:
            allowed = next == kIf;
            break;
    }
    if (!allowed) return utilcode::kSectionSemantic;
    directiveState_ = next;

    std::string symbol;
    ReadToken(symbol, p, ';', true, false, '\0', &p);
    int bits = 0;
    // Whatever follows "#else" or "#endif" is ignored.
    if (next == kIf || next == kElif) {
        const auto known = symbols_.find(symbol);
        if (known == symbols_.end()) return utilcode::kSectionSemantic;
        bits = known->second;
    }
    // remainingMask_ holds the platforms no branch has named yet. "#if MACOSX" gives active 4,
    // remaining 3; "#elif MAC" gives active 6, remaining 3 & ~6 = 1; "#else" then activates 1, so
    // its lines count here.
    switch (next) {
        case kIf:
            activeMask_ = bits;
            remainingMask_ = ~bits & kAllPlatforms;
            break;
        case kElif:
            activeMask_ = bits;
            remainingMask_ = remainingMask_ & ~bits & kAllPlatforms;
            break;
        case kElse:
            activeMask_ = remainingMask_;
            remainingMask_ = 0;
            break;
        default:
            activeMask_ = kAllPlatforms;
            remainingMask_ = 0;
            break;
    }
    return utilcode::kOk;
}

// The text a, "b,c", gives three values: a, then b,c whole because of its quotes, then an empty
// one for the closing comma. Two commas in a row also give an empty value between them.
void CSectionFile::ReadValueList(ValueList& values, const char* text) {
    values.clear();
    const char* p = text;
    while (*p != '\0') {
        p = SkipBlanks(p);
        // A comment after a comma ends the list without adding an empty value.
        if (*p == '\0' || *p == ';') break;
        std::string value;
        if (*p == '"') {
            ReadToken(value, p + 1, '"', false, true, '\0', &p);
            // An unclosed quote runs to the end of the line; there is nothing to step over.
            if (*p == '"') ++p;
        } else {
            ReadToken(value, p, ',', true, false, ';', &p);
        }
        values.push_back(std::move(value));
        p = SkipBlanks(p);
        // Anything but a comma ends the list, so the unquoted value "two words" yields just "two".
        if (*p != ',') break;
        p = SkipBlanks(p + 1);
        if (*p == '\0') values.emplace_back();
    }
}
