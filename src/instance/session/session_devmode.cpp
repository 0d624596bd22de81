// The session's DEVMODE: handing it out in both forms, checking a caller's block against it,
// replacing the settings by a caller's block, and running them through the driver's rules.
#include <cstddef>
#include <cstring>

#include "instance/session/caller_devmode.h"
#include "instance/session/session.h"
#include "instance/session/wide_devmode.h"
#include "model/devmode/devmode_layout.h"
#include "model/settings/settings_model.h"

namespace {

// The two parts together are the 912 bytes of the ANSI block. The private part has one size in
// both forms, so kPrivateSize also serves the wide size.
constexpr std::size_t kPublicSize = MVUICT_DEVMODE_PUBLIC_SIZE;
constexpr std::size_t kPrivateSize = MVUICT_DEVMODE_PRIVATE_SIZE;

// Device names equal over at most 32 characters, up to where both end.
bool SameDeviceName(const WideDevMode& a, const WideDevMode& b) {
    // The names are copied as raw bytes, so the comparison needs nothing of the members' own
    // element type or alignment.
    char16_t nameA[devmode::kNameSize];
    char16_t nameB[devmode::kNameSize];
    std::memcpy(nameA, &a.dmDeviceName, sizeof nameA);
    std::memcpy(nameB, &b.dmDeviceName, sizeof nameB);
    for (std::size_t k = 0; k < devmode::kNameSize; ++k) {
        // The difference is tested before the end, so "AB" and "ABC" part at k = 2, while bytes
        // after a common terminator never count. A name that fills all 32 characters needs no
        // terminator, because the loop bound ends it.
        if (nameA[k] != nameB[k]) return false;
        if (nameA[k] == u'\0') break;
    }
    return true;
}

}  // namespace

// size is required but buffer may be null, which lets a caller ask for the size alone. *size is
// written only after every check has passed, so a failure leaves both outputs untouched.
int CPicSession::GetSessionDevMode(DriverDevMode* buffer, int* size) {
    return GuardSessionCall([&] {
        if (!model_) return sessionstatus::kNoModel;
        if (size == nullptr) return sessionstatus::kBadArgument;
        const DriverDevMode* block = model_->GetDevModeBuffer();
        if (block == nullptr) return sessionstatus::kQueryFailed;
        // The block is 912 bytes whatever it says; one that says otherwise is not handed out.
        if (block->dmDriverExtra != kPrivateSize) return sessionstatus::kBadArgument;
        *size = static_cast<int>(kPublicSize + kPrivateSize);
        if (buffer) std::memcpy(buffer, block, sizeof *buffer);
        return sessionstatus::kOk;
    });
}

// Makes the same checks as the ANSI form, then converts instead of copying. The 64 bytes between
// 912 and 976 are the device and form names, 32 characters each, at one more byte per character.
int CPicSession::GetSessionDevModeW(WideDevMode* buffer, int* size) {
    return GuardSessionCall([&] {
        if (!model_) return sessionstatus::kNoModel;
        if (size == nullptr) return sessionstatus::kBadArgument;
        const DriverDevMode* block = model_->GetDevModeBuffer();
        if (block == nullptr) return sessionstatus::kQueryFailed;
        if (block->dmDriverExtra != kPrivateSize) return sessionstatus::kBadArgument;
        *size = static_cast<int>(kWideDevModePublicSize + kPrivateSize);
        // *size is already set here, so it holds the wide size even when the conversion fails.
        return buffer ? ConvertDevModeAToW(buffer, block) : sessionstatus::kOk;
    });
}

// Both forms are compared with the session's own block in its wide form, so one set of checks
// serves both. A closed session shows up as kNoModel, raised from GetSessionDevModeW.
int CPicSession::ValidateDevMode(const WideDevMode* wide, const DriverDevMode* ansi,
                                 bool checkName) {
    return GuardSessionCall([&] {
        if ((wide == nullptr) == (ansi == nullptr)) return sessionstatus::kBadArgument;
        WideDevMode own{};
        int ownSize = 0;
        RaiseIfSessionFailed(GetSessionDevModeW(&own, &ownSize));
        const int driverVersion = wide ? wide->dmDriverVersion : ansi->dmDriverVersion;
        const int driverExtra = wide ? wide->dmDriverExtra : ansi->dmDriverExtra;
        if (driverVersion != own.dmDriverVersion) return sessionstatus::kBadArgument;
        // ownSize is always the wide total, so the wide public size is added for an ANSI block
        // too; the test thus compares the private sizes alone.
        if (driverExtra + static_cast<int>(kWideDevModePublicSize) != ownSize) {
            return sessionstatus::kBadArgument;
        }
        if (!checkName) return sessionstatus::kOk;
        WideDevMode converted{};
        // Only the name check needs the ANSI block in wide form, so the conversion and its
        // possible failure are confined to that case.
        if (ansi) RaiseIfSessionFailed(ConvertDevModeAToW(&converted, ansi));
        return SameDeviceName(ansi ? converted : *wide, own) ? sessionstatus::kOk
                                                             : sessionstatus::kBadArgument;
    });
}

int CPicSession::SetSessionDevMode(const DriverDevMode* devMode, bool checkName) {
    return GuardSessionCall([&] {
        if (!model_) return sessionstatus::kNoModel;
        if (devMode == nullptr) return sessionstatus::kBadArgument;
        // The checks and the merge read a whole block, while the caller's may be shorter. They
        // therefore work on this zero-filled local copy and not on devMode itself.
        DriverDevMode caller{};
        RaiseIfSessionFailed(CopyCallerDevMode(*devMode, &caller));
        RaiseIfSessionFailed(ValidateDevMode(nullptr, &caller, checkName));
        return ReplaceDevMode(caller);
    });
}

// Works in two stages: a session opened from the printer takes the merge, then a second one is
// opened over the merged block, so that the model ends up working on a block its own session
// holds.
int CPicSession::ReplaceDevMode(const DriverDevMode& caller) {
    return GuardSessionCall([&] {
        // The new settings are made in sessions of their own, and this one takes them over
        // only when they are complete: a failure leaves it as it was.
        CPicSession fromPrinter;
        fromPrinter.printer_ = printer_;
        fromPrinter.printerName_ = printerName_;
        RaiseIfSessionFailed(fromPrinter.OpenSession(nullptr, nullptr, printer_));
        CSettingsModel& model = *fromPrinter.model_;
        DriverDevMode converted{};
        // Only the fields the caller's block covers replace the printer's, its names bounded.
        model.ConvertDevMode(&caller, &converted);
        if (!model.MergeDevMode(&converted)) return sessionstatus::kBadArgument;
        DriverDevMode merged{};
        int size = 0;
        RaiseIfSessionFailed(fromPrinter.GetSessionDevMode(&merged, &size));

        CPicSession replacement;
        replacement.printer_ = printer_;
        replacement.printerName_ = printerName_;
        RaiseIfSessionFailed(replacement.OpenSession(nullptr, &merged, printer_));
        // Nothing after the swap can fail. The old model and its block are now in replacement and
        // go with it at the end of the scope, so no pointer into the former model may be kept
        // across this call.
        SwapParts(replacement);
        return sessionstatus::kOk;
    });
}

// Opens directly over the saved block with no merge, since a merge could change bytes. The swap
// again comes last, after every step that can fail.
int CPicSession::RestoreSessionDevMode(const DriverDevMode& saved) {
    return GuardSessionCall([&] {
        if (!model_) return sessionstatus::kNoModel;
        CPicSession replacement;
        replacement.printer_ = printer_;
        replacement.printerName_ = printerName_;
        RaiseIfSessionFailed(replacement.OpenSession(nullptr, &saved, printer_));
        SwapParts(replacement);
        return sessionstatus::kOk;
    });
}

int CPicSession::ReapplyDevMode() {
    return GuardSessionCall([&] {
        if (!model_) return sessionstatus::kNoModel;
        // The merge gets a copy as its source, because the model's own block is what it writes to.
        // Unlike the two replacements above, this works on the session's own model in place.
        DriverDevMode copy{};
        int size = 0;
        RaiseIfSessionFailed(GetSessionDevMode(&copy, &size));
        return model_->MergeDevMode(&copy) ? sessionstatus::kOk : sessionstatus::kQueryFailed;
    });
}
