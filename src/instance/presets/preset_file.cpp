// The preset definitions of a selection: finding the driver's preset file, loading it, and
// merging a caller's file into it.
#include "instance/presets/preset_file.h"

#include <cstring>
#include <string>
#include <vector>

#include "foundation/files/file_contents.h"
#include "foundation/files/path_functions.h"
#include "foundation/text/char_tests.h"
#include "foundation/text/safe_string.h"
#include "instance/object/pic.h"
#include "instance/pic_codes.h"
#include "instance/session/session.h"

namespace {

// The section of a caller's file that is kept apart instead of merged.
constexpr char kHeaderSection[] = "Header";

}  // namespace

CPicPresetFile::CPicPresetFile(CPic* owner, const char* path, int loadFlag)
    : loadFlag_(loadFlag), owner_(owner) {
    if (!path) return;
    // A name cut short would name another file.
    const std::size_t length = strnlen(path, kPathChars);
    if (length == kPathChars) throw CPicException(PIC_E_BAD_ARGUMENT);
    std::memcpy(path_, path, length + 1);
}

CPic& CPicPresetFile::GetOwner() const {
    if (!owner_) throw CPicException(PIC_E_BAD_DATA);
    return *owner_;
}

int CPicPresetFile::Load() { return LoadPresetFile(loadFlag_, 1); }

int CPicPresetFile::GetPresetFilePath(char* out, int kind) {
    return pic::GuardPicOperation([&] {
        if (kind != 0) return PIC_E_PRESET_NOT_FOUND;
        std::string path;
        const int status = GetOwner().GetSession().GetPresetDllPathText(path);
        if (status != sessionstatus::kOk) return pic::MapSessionCode(status);
        // A path cut to fit would name another file.
        if (path.size() >= kPathChars) return PIC_E_BUFFER_TOO_SMALL;
        SafeCopy(out, kPathChars, path.c_str());
        return PIC_OK;
    });
}

int CPicPresetFile::LoadPresetFile(int load, int driverFile) {
    return pic::GuardPicOperation([&] {
        const bool callerFileNamed = !IsEmptyString(path_);
        std::vector<char> work(path_, path_ + kPathChars);

        bool found = false;
        if (driverFile == 1) {
            GetOwner();
            // Kind 1 never answers; it is asked only so that every source is tried.
            found = GetPresetFilePath(work.data(), 0) == PIC_OK ||
                    GetPresetFilePath(work.data(), 1) == PIC_OK;
        } else {
            found = FileExists(work.data()) != 0;
        }

        // Without a driver preset file, or with an empty one, this object holds no sections.
        static_cast<CSectionFile&>(*this) = CSectionFile();
        if (load == 1 && (driverFile != 1 || found)) {
            if (!found) throw CPicException(PIC_E_FILE_OPEN);
            void* data = nullptr;
            std::int32_t length = 0;
            CFileContents contents(work.data(), &data, &length, 0);
            if (length > 0) pic::RaiseIfUtilFailed(Parse(static_cast<const char*>(data), length));
        }

        header_ = CSectionFile();
        if (driverFile != 1 || !callerFileNamed) return PIC_OK;

        CPicPresetFile caller(owner_, path_, 1);
        pic::RaiseIfFailed(caller.LoadPresetFile(1, 0));
        KeyMap header;
        bool hasHeader = false;
        pic::RaiseIfUtilFailed(caller.GetSectionKeys(kHeaderSection, header, hasHeader));
        if (hasHeader) {
            for (const auto& [key, values] : header) {
                pic::RaiseIfUtilFailed(header_.AddKey(kHeaderSection, key, values));
            }
            pic::RaiseIfUtilFailed(caller.RemoveSection(kHeaderSection));
        }
        return MergeFrom(caller);
    });
}

int CPicPresetFile::MergeFrom(CPicPresetFile& other) {
    return pic::GuardPicOperation([&] {
        std::vector<std::string> sections;
        pic::RaiseIfUtilFailed(other.GetSectionNames(sections));
        for (const std::string& section : sections) {
            KeyMap keys;
            bool found = false;
            pic::RaiseIfUtilFailed(other.GetSectionKeys(section, keys, found));
            for (const auto& [key, values] : keys) {
                // A key of this file is not redefined; what was added before it stays.
                pic::RaiseIfUtilFailed(AddKey(section, key, values));
            }
        }
        return PIC_OK;
    });
}
