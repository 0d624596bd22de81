// The one body of the string workers in both forms: a string resource read into a buffer of its
// own and handed over as a string of the form's characters (char or char16_t).
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "instance/session/session_status.h"
#include "platform/modules.h"

namespace resourcetext {

// A string resource is read into a buffer of this many characters and its terminator.
inline constexpr int kStringChars = 4096;

inline int LoadChars(platform::Module module, std::uint32_t id, char* buffer, int capacity) {
    return platform::LoadStringResource(module, id, buffer, capacity);
}
inline int LoadChars(platform::Module module, std::uint32_t id, char16_t* buffer, int capacity) {
    return platform::LoadStringResourceW(module, id, buffer, capacity);
}

// String id of module into out; an id without a string gives an empty text. 0, 4 without
// memory, 100 on any other failure (out is then unchanged).
template <typename Char>
int LoadText(platform::Module module, std::basic_string<Char>& out, int id) {
    return GuardSessionCall([&] {
        auto buffer = std::make_unique<Char[]>(kStringChars + 1);
        // The buffer stays terminated: an unknown id leaves it empty.
        LoadChars(module, static_cast<std::uint32_t>(id), buffer.get(), kStringChars);
        out.assign(buffer.get());
        return sessionstatus::kOk;
    });
}

// The same with every line feed turned into a blank.
template <typename Char>
int LoadTextOneLine(platform::Module module, std::basic_string<Char>& out, int id) {
    const int status = LoadText(module, out, id);
    if (status == sessionstatus::kOk) std::replace(out.begin(), out.end(), Char{'\n'}, Char{' '});
    return status;
}

}  // namespace resourcetext
