// Readers of the sample driver's data files in sample/data: the lookup library's data
// (lookup.ini) and the resource script of its resource DLL (strings.rc).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sample {

// The directory of the data files, in the source tree.
std::string SampleDataDirectory();

// An INI text: section -> key -> value, in the case the file uses; lines starting with ';' are
// comments, and the text around names and values is trimmed.
using IniSections = std::map<std::string, std::map<std::string, std::string>>;
IniSections ParseIni(std::string_view text);

// The lookup data of one model, as lookup.ini gives it.
struct ModelLookup {
    std::map<int, std::string> names;               // NameN
    std::map<int, std::vector<std::string>> lists;  // ListN, split at ';'
    std::vector<std::uint16_t> values;              // Values, split at ','
};
// By model name. Throws std::runtime_error for a key or number it cannot read.
std::map<std::string, ModelLookup> ParseLookupIni(std::string_view text);

// A resource script: the STRINGTABLE entries, and the resources given as
// "id type \"file\"", read from files beside the script.
struct ResourceScript {
    std::map<std::uint32_t, std::string> strings;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<std::uint8_t>>
        resources;  // (type, id)
};
// Throws std::runtime_error for a line it cannot read or a file that cannot be opened.
ResourceScript ParseResourceScript(std::string_view text, const std::string& directory);

// The bytes of a file; throws std::runtime_error when it cannot be read.
std::string ReadDataFile(const std::string& path);

}  // namespace sample
