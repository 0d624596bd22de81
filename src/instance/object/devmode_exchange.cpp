// The DEVMODE exchange of an attached instance: the caller reads the session's block, replaces
// it, or has it run through the driver's rules again; every change ends with a refresh of the
// item values and lists.
#include <memory>

#include "instance/object/pic.h"
#include "instance/session/session.h"

int CPic::GetDevMode(void* buffer, int* size) {
    int bytes = 0;
    pic::RaiseIfFailed(pic::MapSessionCode(
        GetSession().GetSessionDevMode(static_cast<DriverDevMode*>(buffer), &bytes)));
    *size = bytes;
    return PIC_OK;
}

int CPic::SetDevMode(const DriverDevMode* devMode, int refresh, int checkName) {
    pic::RaiseIfFailed(
        pic::MapSessionCode(GetSession().SetSessionDevMode(devMode, checkName != 0)));
    return refresh != 0 ? RefreshInMode(replaceMode_) : PIC_OK;
}

int CPic::SetToDriver(int refresh) {
    pic::RaiseIfFailed(pic::MapSessionCode(GetSession().ReapplyDevMode()));
    return refresh != 0 ? Refresh() : PIC_OK;
}

int CPic::CopySessionDevMode(DevModeCopy& copy) {
    if (copy) return PIC_E_BAD_ARGUMENT;
    return pic::GuardPicOperation([&] {
        CPicSession& session = GetSession();
        int size = 0;
        pic::RaiseIfFailed(pic::MapSessionCode(session.GetSessionDevMode(nullptr, &size)));
        // The copy holds the driver's block and no other size.
        if (size <= 0 || size > static_cast<int>(sizeof(DriverDevMode))) {
            throw CPicException(PIC_E_SYSTEM);
        }
        auto work = std::make_unique<DriverDevMode>();
        pic::RaiseIfFailed(pic::MapSessionCode(session.GetSessionDevMode(work.get(), &size)));
        copy = std::move(work);
        return PIC_OK;
    });
}

int CPic::RestoreSessionDevMode(const DevModeCopy& copy) {
    if (!copy) return PIC_E_BAD_ARGUMENT;
    return pic::MapSessionCode(GetSession().RestoreSessionDevMode(*copy));
}

int CPic::RefreshInMode(int& mode) {
    struct ModeScope {
        int& mode;
        explicit ModeScope(int& flag) : mode(flag) { mode = 1; }
        ~ModeScope() { mode = 0; }
        ModeScope(const ModeScope&) = delete;
        ModeScope& operator=(const ModeScope&) = delete;
    } scope(mode);
    return Refresh();
}
