// The driver's string DLL: loaded as a data file, freed with its owner, and read by string id.
#include "instance/session/resource_strings.h"

#include "instance/session/resource_text_load.h"
#include "instance/session/session_status.h"

int CResourceStrings::Load(const char* path) {
    if (path == nullptr) return sessionstatus::kBadArgument;
    if (module_.IsValid()) return sessionstatus::kNotAvailable;
    module_.Reset(platform::LoadModuleEx(
        path, platform::loadflags::kAsDataFile | platform::loadflags::kWithAlteredSearchPath));
    return module_.IsValid() ? sessionstatus::kOk : sessionstatus::kNoStringDll;
}

int CResourceStrings::Free() {
    if (!module_.IsValid()) return sessionstatus::kOk;
    return platform::FreeModule(module_.Release()) ? sessionstatus::kOk
                                                   : sessionstatus::kQueryFailed;
}

int CResourceStrings::LoadText(std::string& out, int id) {
    // Without a module the system would read the strings of the calling program.
    if (!module_.IsValid()) return sessionstatus::kNoModel;
    return LoadStringText(module_.Get(), out, id);
}

int CResourceStrings::LoadTextOneLine(std::string& out, int id, int /*reserved*/) {
    if (!module_.IsValid()) return sessionstatus::kNoModel;
    return LoadStringOneLine(module_.Get(), out, id);
}

int LoadStringText(platform::Module module, std::string& out, int id) {
    return resourcetext::LoadText(module, out, id);
}

int LoadStringOneLine(platform::Module module, std::string& out, int id) {
    return resourcetext::LoadTextOneLine(module, out, id);
}
