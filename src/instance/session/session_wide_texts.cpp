// The session's names, paths and preset texts in UTF-16: the ANSI texts, converted from the
// system code page.
#include <string>

#include "foundation/text/conversions.h"
#include "instance/session/session.h"

namespace {

// The text that ansiText (a session operation into a std::string) gives, in UTF-16. Its status
// when it fails, 10 when the text cannot be converted; out is empty then.
template <typename AnsiText>
int WidenText(std::u16string& out, AnsiText&& ansiText) {
    return GuardSessionCall([&] {
        out.clear();
        std::string text;
        RaiseIfSessionFailed(ansiText(text));
        const WideAllocText wide(AnsiToWideAlloc(text.c_str()));
        if (!wide) return sessionstatus::kQueryFailed;
        out = wide.get();
        return sessionstatus::kOk;
    });
}

}  // namespace

int CPicSession::GetModelNameTextW(std::u16string& out) {
    return WidenText(out, [this](std::string& text) { return GetModelNameText(text); });
}

int CPicSession::GetExtensionPathTextW(std::u16string& out) {
    return WidenText(out, [this](std::string& text) { return GetExtensionPathText(text); });
}

int CPicSession::GetPresetDllPathTextW(std::u16string& out) {
    return WidenText(out, [this](std::string& text) { return GetPresetDllPathText(text); });
}

int CPicSession::GetPresetTextW(std::u16string& out, int i) {
    return WidenText(out, [this, i](std::string& text) { return GetPresetText(text, i); });
}
