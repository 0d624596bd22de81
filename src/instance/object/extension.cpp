// The extension callback that the specifies record offers: the path of the driver's extension
// DLL, which the library names but never loads.
#include <cstring>
#include <memory>
#include <string>

#include "instance/object/pic.h"
#include "instance/session/session.h"

int MVUICT_API pic::ExtensionCallback(PicExtensionPath** result, void* context, int interfaceId,
                                      int version) {
    // Called by the caller's code directly, outside every entry point's frame.
    return GuardPicExport([&] { return CallExtension(result, context, interfaceId, version); });
}

int pic::CallExtension(PicExtensionPath** result, void* context, int interfaceId, int version) {
    if (!result || !context || interfaceId != PIC_EXTENSION_INTERFACE ||
        version != PIC_EXTENSION_VERSION) {
        return PIC_E_BAD_ARGUMENT;
    }
    PicExtensionPath* path = nullptr;
    const int code = static_cast<CPic*>(context)->GetExtensionPath(&path);
    if (code == PIC_OK) *result = path;
    return code;
}

int CPic::GetExtensionPath(PicExtensionPath** out) {
    *out = nullptr;
    if (!session_) return PIC_E_NOT_ATTACHED;
    return pic::GuardPicOperation([&] {
        extensionText_.reset();
        extensionPath_ = PicExtensionPath{};
        std::string path;
        if (session_->GetExtensionPathText(path) != sessionstatus::kOk) {
            return PIC_E_EXTENSION_PATH;
        }
        auto text = std::make_unique<char[]>(path.size() + 1);
        std::memcpy(text.get(), path.c_str(), path.size() + 1);
        extensionText_ = std::move(text);
        extensionPath_.Path = extensionText_.get();
        extensionPath_.Present = 1;
        *out = &extensionPath_;
        return PIC_OK;
    });
}
