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

    // path: the caller's file (kPathChars characters at most, terminator included; raises
    // CPicException(PIC_E_BAD_ARGUMENT) without a terminator there), empty or null for none.
    // loadFlag 1: the file is loaded when it is found. owner is not owned.
    CPicPresetFile(CPic* owner, const char* path, int loadFlag);

    // The owner; raises CPicException(PIC_E_BAD_DATA) when there is none.
    CPic& GetOwner() const;
    // LoadPresetFile(load flag, 1).
    int Load();
    // driverFile 1: the driver's preset file (a driver that names none is no error; one that
    // names a file that cannot be read is) with the caller's file merged in, which needs the
    // owner (PIC_E_BAD_DATA without); driverFile 0: the caller's file alone (PIC_E_FILE_OPEN
    // when it does not exist). A caller's "Header" section goes to the header file instead. A
    // file that does not parse answers its utility code mapped (PIC_E_TEXT, PIC_E_BAD_DATA, ...);
    // a caller's key that the driver's file has, PIC_E_TEXT.
    int LoadPresetFile(int load, int driverFile);
    // kind 0: the driver's preset file path into out (kPathChars), from the owner's session:
    // PIC_E_SYSTEM when the driver names none, PIC_E_BUFFER_TOO_SMALL for a path that does not
    // fit. kind 1: a second source that never answers (PIC_E_PRESET_NOT_FOUND).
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
