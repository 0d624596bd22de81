// The sample driver's lookup library: maps a model to the base names of its files. The data
// is MVHLPLIB.INI beside this module, one section per model name; the printer name plays no
// part. Every export uses the standard calling convention and is exported by ordinal only
// (mvhlplib.def).
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "model_entry.h"

namespace {

using mvhlplib::ModelEntry;

// Open handles and the entries they own. A handle is a small number, never 0, never reused
// while it is open.
class HandleTable {
  public:
    std::uint32_t Add(std::unique_ptr<ModelEntry> entry) {
        std::lock_guard lock(mutex_);
        do {
            ++last_;
        } while (last_ == 0 || entries_.count(last_) != 0);
        entries_.emplace(last_, std::move(entry));
        return last_;
    }

    bool Remove(std::uint32_t handle) {
        std::lock_guard lock(mutex_);
        return entries_.erase(handle) != 0;
    }

    // The entry stays alive until its handle is closed; closing it while another thread still
    // reads through it is the caller's fault, as with any handle.
    const ModelEntry* Find(std::uint32_t handle) {
        std::lock_guard lock(mutex_);
        auto found = entries_.find(handle);
        return found == entries_.end() ? nullptr : found->second.get();
    }

  private:
    std::mutex mutex_;
    std::uint32_t last_ = 0;
    std::map<std::uint32_t, std::unique_ptr<ModelEntry>> entries_;
};

HandleTable& Handles() {
    static HandleTable table;
    return table;
}

// MVHLPLIB.INI in the directory of this module, wherever it was loaded from.
std::string DataFilePath() {
    HMODULE self = nullptr;
    if (!::GetModuleHandleExA(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            reinterpret_cast<LPCSTR>(&DataFilePath), &self)) {
        return {};
    }
    char path[MAX_PATH];
    DWORD length = ::GetModuleFileNameA(self, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    std::string result(path, length);
    std::size_t slash = result.find_last_of("\\/");
    result.resize(slash == std::string::npos ? 0 : slash + 1);
    return result + "MVHLPLIB.INI";
}

// The key=value lines of a section; empty when the file or the section is missing.
std::vector<char> ReadSection(const std::string& file, const char* section) {
    std::vector<char> buffer(4096);
    for (;;) {
        DWORD size = static_cast<DWORD>(buffer.size());
        DWORD length = ::GetPrivateProfileSectionA(section, buffer.data(), size, file.c_str());
        // A section that did not fit answers size - 2.
        if (length + 2 < size || buffer.size() >= (1u << 20)) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::vector<std::string_view> SplitLines(const std::vector<char>& section) {
    std::vector<std::string_view> lines;
    std::string_view rest(section.data(), section.size());
    while (!rest.empty()) {
        std::size_t end = rest.find('\0');
        lines.push_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

// The exports' names exist for the module definition only.
extern "C" {

int __stdcall MvhlpOpen(std::uint32_t* handleOut, const char* printer, const char* model) {
    (void)printer;
    if (handleOut == nullptr) return 1;
    *handleOut = 0;
    if (model == nullptr || model[0] == '\0') return 1;
    try {
        std::string file = DataFilePath();
        if (file.empty()) return 2;
        std::vector<char> section = ReadSection(file, model);
        if (section.empty()) return 3;
        auto entry = std::make_unique<ModelEntry>();
        if (!entry->Parse(SplitLines(section))) return 4;
        *handleOut = Handles().Add(std::move(entry));
        return 0;
    } catch (...) {  // out of memory: no exception crosses into the caller
        return 5;
    }
}

const char* __stdcall MvhlpName(std::uint32_t handle, int index) {
    const ModelEntry* entry = Handles().Find(handle);
    return entry != nullptr ? entry->Name(index) : nullptr;
}

const char* __stdcall MvhlpList(std::uint32_t handle, int list, int* countOut) {
    const ModelEntry* entry = Handles().Find(handle);
    if (entry == nullptr) {
        if (countOut != nullptr) *countOut = 0;
        return nullptr;
    }
    return entry->List(list, countOut);
}

int __stdcall MvhlpClose(std::uint32_t handle) { return Handles().Remove(handle) ? 0 : 1; }

const void* __stdcall MvhlpValues(std::uint32_t handle) {
    const ModelEntry* entry = Handles().Find(handle);
    return entry != nullptr ? entry->Values() : nullptr;
}

}  // extern "C"
