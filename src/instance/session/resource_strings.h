// The driver's string resource DLL, loaded as a data file for the session's display texts.
#pragma once

#include <string>

#include "instance/session/session_status.h"
#include "platform/modules.h"

// Owns the loaded module; destroying the object frees it. Answers session statuses.
class CResourceStrings {
  public:
    CResourceStrings() = default;
    CResourceStrings(const CResourceStrings&) = delete;
    CResourceStrings& operator=(const CResourceStrings&) = delete;

    // Loads path as a data file with the altered search path. 5 for a null path, 11 when a
    // module is loaded already, 9 when it cannot be loaded.
    int Load(const char* path);
    // Frees the module, if any; 10 when freeing failed (the handle is dropped all the same).
    int Free();
    bool IsLoaded() const { return module_.IsValid(); }

    // String id of the module into out; an id without a string gives an empty text and 0.
    int LoadText(std::string& out, int id);
    // The same with every line feed turned into a blank. reserved is not used.
    int LoadTextOneLine(std::string& out, int id, int reserved);
    // The two in UTF-16, read from the module in that form.
    int LoadTextW(std::u16string& out, int id);
    int LoadTextOneLineW(std::u16string& out, int id, int reserved);

  private:
    platform::UniqueModule module_;
};

// The workers of the two text operations: string id of module (up to 4,096 characters) into
// out. 0, or 4 without memory and 100 on any other failure.
int LoadStringText(platform::Module module, std::string& out, int id);
int LoadStringOneLine(platform::Module module, std::string& out, int id);
// The same in UTF-16 (up to 4,096 characters, a buffer of 8,194 bytes).
int LoadStringTextW(platform::Module module, std::u16string& out, int id);
int LoadStringOneLineW(platform::Module module, std::u16string& out, int id);
