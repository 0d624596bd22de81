// The instance's life, its frames and the parts of its attachment that every other part relies
// on.
#include "instance/object/pic.h"

#include "instance/presets/preset_list.h"
#include "instance/session/session.h"

CPic::CPic(int version)
    : version_(static_cast<int>(static_cast<std::uint32_t>(version) & ~kIgnoredVersionBits)),
      featureMask_(version / PIC_VERSION_UNIT) {
    callback_.Context = this;
    callback_.Function = &pic::ExtensionCallback;
}

CPic::~CPic() {
    try {
        presetList_.reset();
        Detach();
    } catch (...) {
        // Nothing may leave the destructor; what could not be released is given up.
    }
}

int CPic::CheckInterfaceVersion() const {
    return version_ == 0 || version_ % PIC_VERSION_UNIT != 0 ? PIC_E_VERSION : PIC_OK;
}

int CPic::PrinterSpecifiesWide() {
    WideFormFlag_ = 1;
    return PIC_E_NOT_SUPPORTED;
}

int CPic::PresetPrinterSpecifies(PicSpecifiesRecord* out, const char* name) {
    return pic::GuardPicOperation([&] {
        if (const int code = CheckInterfaceVersion()) return code;
        WideFormFlag_ = 0;
        presetList_.reset();
        pic::RaiseIfFailed(PrinterSpecifies(out, name ? std::string(name) : std::string()));
        presetList_ = std::make_unique<CPicPresetList>(this);
        return PIC_OK;
    });
}

void CPic::Detach() {
    extensionText_.reset();
    extensionPath_ = PicExtensionPath{};
    CloseSession();
    printer_.Reset();
}

int CPic::CloseSession() {
    session_.reset();
    return PIC_OK;
}

bool CPic::IsAttached() const { return attached_ && session_ != nullptr; }

CPicSession& CPic::GetSession() {
    if (!session_) throw CPicException(PIC_E_BAD_DATA);
    return *session_;
}
