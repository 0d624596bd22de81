// An INI-like text held in memory: "[name]" section headers, "key = value, value" lines,
// ';' comments, and lines made conditional by "#if", "#elif", "#else" and "#endif" on the
// platform symbols "WIN32", "MACOSX" and "MAC" (only WIN32 lines are active). Names compare byte
// by byte, with regard to case. Double-byte characters are kept together by every scan.
//
// Every operation that answers an int answers a utility code (0; 1 out of memory; 2 invalid
// argument; 3 a malformed line; 7 a semantic error; 12 any other failure) and never raises. The
// writer's helpers and the line handlers may raise std::bad_alloc; the operations that call
// them turn it into 1.
#pragma once

#include <map>
#include <string>
#include <vector>

class CSectionFile {
  public:
    using ValueList = std::vector<std::string>;
    using KeyMap = std::map<std::string, ValueList>;

    CSectionFile();
    // Copies everything but the enumeration position: a copy calls BeginSection before
    // NextEntry.
    CSectionFile(const CSectionFile& other);
    CSectionFile& operator=(const CSectionFile& other);
    virtual ~CSectionFile() = default;

    // Replaces the sections with those of the text and stops at the first line that fails,
    // answering its code; what was read before it stays. Lines before the first header belong
    // to the section that was current when the previous text ended (the empty name at first).
    int Parse(const char* data, int length);

    // found is 1, with a copy of the key's values, when the section holds the key.
    int GetValue(const std::string& section, const std::string& key, ValueList& values,
                 bool& found) const;

    // Starts an enumeration of a section that has at least one key (found 1), over a copy of
    // its keys in their order.
    int BeginSection(const std::string& section, bool& found);
    // The entry at the position, then steps on; last is 1 when it was the last one. 2 when
    // there is no entry (no BeginSection yet, or past the end).
    int NextEntry(std::string& key, ValueList& values, bool& last);

    // Whether a header of that name was read, also of a section without keys.
    bool HasSection(const std::string& section) const;

    // ==== Changing the sections held (a merge of two files).

    // The names of the sections that hold keys, in name order.
    int GetSectionNames(std::vector<std::string>& names) const;
    // found is 1, with a copy of the section's keys, when the section holds keys.
    int GetSectionKeys(const std::string& section, KeyMap& keys, bool& found) const;
    // Adds the key with its values, and the section when it is missing; 7 when the section
    // holds the key already (it keeps its values).
    int AddKey(const std::string& section, const std::string& key, const ValueList& values);
    // Takes the section out with its keys, as if its header had never been read; 0 also when
    // there is no such section. An enumeration under way goes on over its own copy.
    int RemoveSection(const std::string& section);

    // The sections in name order as "[name]" lines followed by "key = "value","value"" lines,
    // each ending in CR LF. Conditional lines and comments are not kept.
    int Write(std::string& text) const;
    static void WriteSectionEntries(std::string& text, const KeyMap& keys);
    static void WriteValueList(std::string& text, const ValueList& values);
    // The value between double quotes, every double quote in it doubled.
    static std::string QuoteValue(const std::string& value);

  protected:
    // Copies characters of text into out until the text ends, or at a character that is not the
    // second byte of a double-byte character: endChar (when not NUL; not consumed); terminator
    // (not consumed), except that with doubledTerminator two of them give one and the copy goes
    // on; with stopAtBlank white space, which is then skipped. cursorOut receives where it
    // stopped. 2 for null text.
    static int ReadToken(std::string& out, const char* text, char terminator, bool stopAtBlank,
                         bool doubledTerminator, char endChar, const char** cursorOut);
    int HandleLine(const char* line);
    int HandleDirective(const char* text);
    static void ReadValueList(ValueList& values, const char* text);

  private:
    enum Directive { kIf = 0, kElif = 1, kElse = 2, kEndif = 3 };

    std::map<std::string, KeyMap> sections_;
    int activeMask_ = 7;
    int remainingMask_ = 0;
    int directiveState_ = kEndif;
    std::map<std::string, int> symbols_;
    std::map<std::string, int> directives_;
    std::string currentSection_;
    KeyMap enumeration_;
    KeyMap::const_iterator position_;
    bool hasPosition_ = false;
    std::map<std::string, bool> sectionsSeen_;
};
