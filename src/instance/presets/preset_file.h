// CPicPresetFile: the preset definitions of a selection, the driver's preset file with a
// caller's file merged into it. Names compare byte by byte, with regard to case.
#pragma once

#include <cstddef>

#include "foundation/sections/section_file.h"
#include "mvuict/picpreset.h"

class CPic;

class CPicPresetFile : public CSectionFile {
  public:
    static constexpr std::size_t kPathChars = PIC_PRESET_FILE_CHARS;

    // path: the caller's file (kPathChars characters at most, terminator included), empty for
    // none. loadFlag 1: the file is loaded when it is found. owner is not owned.
    CPicPresetFile(CPic* owner, const char* path, int loadFlag);

    // The owner; raises CPicException(PIC_E_BAD_DATA) when there is none.
    CPic& GetOwner() const;
    // LoadPresetFile(load flag, 1).
    int Load();
    // driverFile 1: the driver's preset file (none is no error) with the caller's file merged
    // in; driverFile 0: the caller's file alone (PIC_E_FILE_OPEN when it does not exist). A
    // caller's "Header" section goes to the header file instead. PIC_ result codes.
    int LoadPresetFile(int load, int driverFile);
    // kind 0: the driver's preset file path into out (kPathChars); kind 1: a second source
    // that never answers (PIC_E_PRESET_NOT_FOUND).
    int GetPresetFilePath(char* out, int kind);
    // Adds every section and key of other; PIC_E_TEXT at the first key this file has already
    // (what was added before stays).
    int MergeFrom(CPicPresetFile& other);
    // The caller's "Header" section; nothing reads it.
    const CSectionFile& GetHeaderFile() const { return header_; }

  private:
    char path_[kPathChars] = {};
    int loadFlag_ = 0;
    CSectionFile header_;
    CPic* owner_ = nullptr;
};
