// What the lookup library knows of one model: the lines of the model's section in
// MVHLPLIB.INI, parsed once when a handle is opened.
//
//   Name<index>=<base name>     a file's base name, without directory or extension
//   List<index>=a;b;c           a list of texts
//   Values=v1,v2,...            16-bit values, decimal or 0x-hexadecimal
//
// Other keys are ignored, so a section may carry notes for people.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mvhlplib {

#pragma pack(push, 1)
// The value descriptor that callers copy whole: count values at the address.
struct ValueDescriptor {
    std::uint8_t count;
    const std::uint16_t* values;
};
#pragma pack(pop)
static_assert(sizeof(void*) != 4 || sizeof(ValueDescriptor) == 5);

struct TextList {
    int count = 0;
    // count NUL-terminated texts one after the other, then zeros: callers of the configuration
    // list copy count * 6 + 3 bytes whatever the texts' lengths, so the block is never shorter.
    std::vector<char> block;
};

class ModelEntry {
  public:
    // False when a line is malformed: an index that is not a number, a value that is not a
    // 16-bit number, or more values than the descriptor's count can hold.
    bool Parse(const std::vector<std::string_view>& lines);

    // Null when the index has no name or an empty one.
    const char* Name(int index) const;
    // Null when the list is absent; countOut may be null.
    const char* List(int index, int* countOut) const;
    // Null when the section has no values.
    const ValueDescriptor* Values() const;

  private:
    std::map<int, std::string> names_;
    std::map<int, TextList> lists_;
    std::vector<std::uint16_t> values_;
    ValueDescriptor descriptor_{};
};

}  // namespace mvhlplib
