// The string DLL's texts in UTF-16, as the module holds them.
#include <string>

#include "instance/session/resource_strings.h"
#include "instance/session/resource_text_load.h"
#include "instance/session/session_status.h"

int CResourceStrings::LoadTextW(std::u16string& out, int id) {
    if (!module_.IsValid()) return sessionstatus::kNoModel;
    return LoadStringTextW(module_.Get(), out, id);
}

int CResourceStrings::LoadTextOneLineW(std::u16string& out, int id, int /*reserved*/) {
    if (!module_.IsValid()) return sessionstatus::kNoModel;
    return LoadStringOneLineW(module_.Get(), out, id);
}

int LoadStringTextW(platform::Module module, std::u16string& out, int id) {
    return resourcetext::LoadText(module, out, id);
}

int LoadStringOneLineW(platform::Module module, std::u16string& out, int id) {
    return resourcetext::LoadTextOneLine(module, out, id);
}
