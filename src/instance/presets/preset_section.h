// Reading the preset definition file: the list section's keys and one preset's section into
// its record, with the value forms the file uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "instance/presets/preset_records.h"

class CPicPresetFile;

namespace presetfile {

// One key per preset: the preset's number in decimal, its first value the preset's section.
inline constexpr char kListSection[] = "PicPresetList";
// The list capacities of a preset record.
inline constexpr std::size_t kMaxMediaIds = 30;
inline constexpr std::size_t kMaxSourceOptions = 4;
inline constexpr std::size_t kMaxAutoCutModes = 6;
inline constexpr std::size_t kMaxPriorities = 4;
// Bidirectional when the key is absent: the switch is left alone.
inline constexpr int kBidirectionalUnchanged = 3;
// The preset texts of the driver's string DLL that "ResourceOffset" may name.
inline constexpr int kResourceOffsetCount = 3;

// text read as a decimal number the way the C library's atol reads it: white space, an
// optional sign, then the digits up to the first other character; 0 without digits. A number
// beyond 32 bits gives the nearest limit.
std::int32_t ReadDecimal(const std::string& text);
// text as an unsigned number in C notation: "0x" or "0X" hexadecimal, a leading "0" octal, else
// decimal, after optional white space. False without digits, with any character after them, or
// for a value beyond 32 bits.
bool ReadCodeNumber(const std::string& text, std::uint32_t* out);
// Copies text into out (capacity characters, terminator included), cut to capacity - 1
// characters without splitting a double-byte character.
void CopyCutText(char* out, std::size_t capacity, const std::string& text);

}  // namespace presetfile

// Reads the section that entry names into out, zero-filled first. PIC_E_PRESET_FILE for a
// required key that is missing, unreadable or without a value, a "PresetID" other than the
// entry's number or a negative number, a malformed "CodeNo" and a list longer than its place;
// PIC_E_UNEXPECTED when "Bidirectional" cannot be read and for any other failure. A name from
// the driver's texts ("ResourceOffset", below PIC_PRESET_FIRST_USER_ID only) is asked of the
// owner's session (PIC_E_BAD_DATA without either) and is not taken when the session has no
// such text.
int ReadPresetSection(const CPicPresetFile& file, const PicPresetListEntry& entry,
                      PicPresetRecord& out);
