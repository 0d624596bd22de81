// One preset's section of the preset definition file into its record, key by key.
#include "instance/presets/preset_section.h"

#include <cstring>
#include <limits>
#include <string>

#include "foundation/text/char_tests.h"
#include "foundation/text/safe_string.h"
#include "instance/object/pic.h"
#include "instance/pic_codes.h"
#include "instance/presets/preset_file.h"
#include "instance/session/session.h"

namespace presetfile {

std::int32_t ReadDecimal(const std::string& text) {
    const char* p = SkipBlanks(text.c_str());
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    // The magnitude stops growing at the first value beyond the limits.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; IsDigitChar(p); ++p) {
        if (magnitude <= kLimit) magnitude = magnitude * 10 + (*p - '0');
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

bool ReadCodeNumber(const std::string& text, std::uint32_t* out) {
    const char* p = SkipBlanks(text.c_str());
    unsigned base = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    } else if (p[0] == '0') {
        base = 8;
    }
    std::uint64_t value = 0;
    bool digits = false;
    for (;; ++p) {
        unsigned digit = 0;
        if (*p >= '0' && *p <= '9') {
            digit = static_cast<unsigned>(*p - '0');
        } else if (*p >= 'a' && *p <= 'f') {
            digit = static_cast<unsigned>(*p - 'a' + 10);
        } else if (*p >= 'A' && *p <= 'F') {
            digit = static_cast<unsigned>(*p - 'A' + 10);
        } else {
            break;
        }
        if (digit >= base) break;
        value = value * base + digit;
        if (value > std::numeric_limits<std::uint32_t>::max()) return false;
        digits = true;
    }
    if (!digits || *p != '\0') return false;
    *out = static_cast<std::uint32_t>(value);
    return true;
}

void CopyCutText(char* out, std::size_t capacity, const std::string& text) {
    const char* start = text.c_str();
    const char* end = start;
    while (*end != '\0') {
        const char* next = NextTextChar(end);
        if (static_cast<std::size_t>(next - start) > capacity - 1) break;
        end = next;
    }
    SafeCopyN(out, capacity, start, static_cast<std::size_t>(end - start));
}

}  // namespace presetfile

namespace {

using presetfile::ReadDecimal;
using Values = CSectionFile::ValueList;

// The keys of one preset's section.
class CPresetSectionReader {
  public:
    CPresetSectionReader(const CPicPresetFile& file, const std::string& section)
        : file_(file), section_(section) {}

    // Reads a key: its status, and found with its values.
    int Read(const char* key, Values& values, bool& found) const {
        return file_.GetValue(section_, key, values, found);
    }
    // The values of a required key; a missing or unreadable one raises PIC_E_PRESET_FILE.
    Values Required(const char* key) const {
        Values values;
        bool found = false;
        if (Read(key, values, found) != utilcode::kOk || !found) {
            throw CPicException(PIC_E_PRESET_FILE);
        }
        return values;
    }
    // The first value of a required key; also PIC_E_PRESET_FILE when it has none.
    std::string RequiredValue(const char* key) const {
        Values values = Required(key);
        if (values.empty()) throw CPicException(PIC_E_PRESET_FILE);
        return values.front();
    }
    std::int32_t RequiredDecimal(const char* key) const { return ReadDecimal(RequiredValue(key)); }
    // The values of a required list of at most capacity values. Empty is accepted: the
    // application reports it.
    Values RequiredList(const char* key, std::size_t capacity) const {
        Values values = Required(key);
        if (values.size() > capacity) throw CPicException(PIC_E_PRESET_FILE);
        return values;
    }

  private:
    const CPicPresetFile& file_;
    const std::string& section_;
};

PicPresetValue Present(std::int32_t value) { return PicPresetValue{1, value}; }

// "ResourceOffset" names one of the driver's preset texts, which replaces the name when the
// session has it and it is not empty. A key that cannot be read or has no value is passed
// over.
void ReadResourceName(const CPicPresetFile& file, const CPresetSectionReader& reader,
                      PicPresetRecord& out) {
    Values values;
    bool found = false;
    if (reader.Read("ResourceOffset", values, found) != utilcode::kOk || !found || values.empty()) {
        return;
    }
    std::string text;
    const int status =
        file.GetOwner().GetSession().GetPresetText(text, ReadDecimal(values.front()));
    if (status == sessionstatus::kOk && !text.empty()) {
        presetfile::CopyCutText(out.Name, sizeof out.Name, text);
    }
}

std::uint32_t ReadCodeNo(const CPresetSectionReader& reader) {
    Values values;
    bool found = false;
    if (reader.Read("CodeNo", values, found) != utilcode::kOk) {
        throw CPicException(PIC_E_PRESET_FILE);
    }
    if (!found) return 0;
    std::uint32_t code = 0;
    if (values.empty() || !presetfile::ReadCodeNumber(values.front(), &code)) {
        throw CPicException(PIC_E_PRESET_FILE);
    }
    return code;
}

std::int32_t ReadBidirectional(const CPresetSectionReader& reader) {
    Values values;
    bool found = false;
    if (reader.Read("Bidirectional", values, found) != utilcode::kOk) {
        throw CPicException(PIC_E_UNEXPECTED);
    }
    if (!found) return presetfile::kBidirectionalUnchanged;
    if (values.empty()) throw CPicException(PIC_E_PRESET_FILE);
    return ReadDecimal(values.front());
}

}  // namespace

int ReadPresetSection(const CPicPresetFile& file, const PicPresetListEntry& entry,
                      PicPresetRecord& out) {
    out = PicPresetRecord{};
    try {
        const std::string section(entry.Section);
        const CPresetSectionReader reader(file, section);

        const std::int32_t presetId = reader.RequiredDecimal("PresetID");
        if (presetId != entry.Number || entry.Number < 0) return PIC_E_PRESET_FILE;
        out.PresetID = presetId;
        presetfile::CopyCutText(out.Name, sizeof out.Name, reader.RequiredValue("PresetName"));
        if (presetId < PIC_PRESET_FIRST_USER_ID) ReadResourceName(file, reader, out);
        out.PresetType = reader.RequiredDecimal("PresetType");
        out.CodeNo = ReadCodeNo(reader);
        out.ColorSetting = Present(reader.RequiredDecimal("ColorSetting"));
        out.PaperID = Present(reader.RequiredDecimal("PaperID"));
        const std::int32_t rollHeight = reader.RequiredDecimal("RollPaperHeight");
        out.RollPaperHeight = PicPresetValue{rollHeight != 0 ? 1 : 0, rollHeight};
        out.ColorManagementMode = Present(reader.RequiredDecimal("ColorManagementMode"));
        out.Source = Present(reader.RequiredDecimal("Source"));
        out.Bidirectional = Present(ReadBidirectional(reader));

        // Element by element: the record's lists are packed.
        const Values media = reader.RequiredList("MediaID", presetfile::kMaxMediaIds);
        out.MediaIDCount = static_cast<std::uint16_t>(media.size());
        for (std::size_t i = 0; i < media.size(); ++i) {
            out.MediaID[i] = ReadDecimal(media[i]);
        }
        const Values options = reader.RequiredList("SourceOption", presetfile::kMaxSourceOptions);
        out.SourceOptionCount = static_cast<std::uint16_t>(options.size());
        for (std::size_t i = 0; i < options.size(); ++i) {
            out.SourceOption[i] = ReadDecimal(options[i]);
        }
        const Values cuts = reader.RequiredList("AutoCutMode", presetfile::kMaxAutoCutModes);
        out.AutoCutModeCount = static_cast<std::uint16_t>(cuts.size());
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            out.AutoCutMode[i] = ReadDecimal(cuts[i]);
        }
        const Values priorities = reader.RequiredList("Priority", presetfile::kMaxPriorities);
        out.PriorityCount = static_cast<std::uint16_t>(priorities.size());
        for (std::size_t i = 0; i < priorities.size(); ++i) {
            out.Priority[i] = ReadDecimal(priorities[i]);
        }
        return PIC_OK;
    } catch (const CPicException& error) {
        return error.GetCode();
    } catch (...) {
        // Running out of memory included: only a raised result code is passed on.
        return PIC_E_UNEXPECTED;
    }
}
