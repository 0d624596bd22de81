// Attaching an instance to a printer: the default printer, the printer's session, the reuse of
// an attachment to the same printer, and the records an attach hands out.
#include <cstdint>
#include <memory>
#include <string>

#include "instance/object/pic.h"
#include "instance/session/session.h"

// The record goes through a local copy, so out is written only after the attach succeeded. Any
// failure, raised or returned, ends as a code here and leaves the instance detached.
int CPic::PrinterSpecifies(PicSpecifiesRecord* out, const std::string& name) {
    WideFormFlag_ = 0;
    const int code = pic::GuardPicOperation([&] {
        PicSpecifiesRecord work{};
        pic::RaiseIfFailed(AttachPrinter(&work, name));
        *out = work;
        return PIC_OK;
    });
    if (code != PIC_OK) {
        Detach();
        attached_ = false;
    }
    return code;
}

int CPic::AttachPrinter(PicSpecifiesRecord* out, const std::string& name) {
    const int code = pic::GuardPicOperation([&] {
        // The attached_ test comes first, so NeedsReattach runs only on an attachment that was
        // completed. A failed attach clears attached_, which forces a new one even when the same
        // name is asked for again.
        if (!attached_ || NeedsReattach(name) != 0) {
            Detach();
            attached_ = true;
            // The raise ends in the guard around this block, so a failed attach reaches the
            // cleanup below as a code.
            pic::RaiseIfFailed(AttachNew(name));
        }
        *out = specifies_;
        return PIC_OK;
    });
    if (code != PIC_OK) {
        Detach();
        attached_ = false;
    }
    return code;
}

int CPic::NeedsReattach(const std::string& name) {
    // An empty name on either side means the default printer, which may be another one by now, so
    // such an attachment is never reused.
    if (name.empty() || requestedName_.empty() || name != requestedName_) return 1;
    try {
        // A printer whose driver changed under the same name needs its records made anew.
        CPicSession probe;
        // The probe is a separate session on the printer handle already held. It closes on return
        // and leaves session_ and its settings alone. Whatever it cannot find out counts as a need
        // to attach again.
        if (probe.OpenFromDevMode(nullptr, printer_.Get()) != sessionstatus::kOk) return 1;
        std::uint32_t driverId = 0;
        if (probe.GetDriverId(&driverId) != sessionstatus::kOk) return 1;
        return driverId == driverId_ ? 0 : 1;
    } catch (...) {
        return 1;
    }
}

int CPic::AttachNew(const std::string& name) {
    return pic::GuardPicOperation([&] {
        // The records are cleared before anything can fail, so nothing from the previous printer
        // remains in them.
        specifies_ = PicSpecifiesRecord{};
        ranges_ = PicRangeRecord{};
        data_ = PicDataRecord{};
        for (int id : pic::kRecordOrder) {
            // Every other item starts as having no value; the custom length keeps the zero it got
            // from the cleared record.
            if (id != PIC_ITEM_CUSTOM_LENGTH) pic::ItemSlot(id, data_).Value = PIC_VALUE_NONE;
        }
        reapplyMode_ = 0;
        replaceMode_ = 0;
        // version_ has the ignored bits removed. With a unit of 100, version 600 gives mask 6,
        // that is, bits 2 and 4. BuildSpecifiesRecord tests this mask, so it must be set before
        // that call.
        featureMask_ = version_ / PIC_VERSION_UNIT;

        requestedName_ = name;
        if (!name.empty()) {
            actualName_ = name;
        } else {
            char buffer[pic::kPrinterNameChars] = {};
            // On entry length is the buffer's capacity, terminator included. A longer name fails
            // the attach instead of being cut.
            unsigned length = sizeof buffer;
            pic::RaiseIfFailed(pic::FindDefaultPrinter(buffer, &length));
            actualName_ = buffer;
        }
        pic::RaiseIfFailed(pic::OpenPrinterWithRetry(actualName_, &printer_));
        pic::RaiseIfFailed(OpenSession(printer_.Get()));
        if (!session_) throw CPicException(PIC_E_NOT_ATTACHED);
        pic::RaiseIfFailed(pic::MapSessionCode(session_->GetDriverId(&driverId_)));
        // The order matters: the flags of the specifies record decide which colour-adjustment item
        // the walk in BuildRanges includes, and Refresh needs the lists that BuildRanges made.
        pic::RaiseIfFailed(BuildSpecifiesRecord());
        pic::RaiseIfFailed(BuildRanges());
        return Refresh();
    });
}

// Works on a local record and stores it in specifies_ at the end. A failure of any of the required
// session queries raises and leaves specifies_ unchanged.
int CPic::BuildSpecifiesRecord() {
    return pic::GuardPicOperation([&] {
        CPicSession& session = GetSession();
        PicSpecifiesRecord record{};
        record.Fixed0 = PIC_SPECIFIES_FIXED0;
        int value = 0;
        pic::RaiseIfFailed(pic::MapSessionCode(session.GetHeaderByteCode(&value)));
        record.HeaderByteCode = value;
        pic::RaiseIfFailed(pic::MapSessionCode(session.GetHeaderFlagCode(&value)));
        record.HeaderFlagCode = value;
        pic::RaiseIfFailed(pic::MapSessionCode(session.HasSourceFlag1024(&value)));
        record.HasSourceFlag1024 = value;
        pic::RaiseIfFailed(pic::MapSessionCode(session.GetRecordVersion(&value)));
        record.RecordVersion = value;
        record.Fixed20 = PIC_SPECIFIES_FIXED20;
        pic::RaiseIfFailed(pic::MapSessionCode(session.GetWord244Code(&value)));
        record.Word244Code = value;

        // A plain caller gets none of the features, whatever else its version asks for.
        if ((featureMask_ & PIC_FEATURE_PLAIN) == 0) {
            if ((featureMask_ & PIC_FEATURE_EXTENDED_COLOR) != 0) {
                record.Flags |= PIC_SPECIFIES_EXTENDED_COLOR;
            }
            int feature4 = 0;
            // The session is asked only when the caller's version has this bit. A failed query is
            // no error here; the flag just stays off. The value read is not used.
            if ((featureMask_ & PIC_FEATURE_4_VALUE) != 0 &&
                session.GetCurrentValue(sessionitem::kFeature4Value, &feature4) ==
                    sessionstatus::kOk) {
                record.Flags |= PIC_SPECIFIES_4_VALUE;
            }
            if ((featureMask_ & PIC_FEATURE_EXTENSION) != 0) {
                record.Flags |= PIC_SPECIFIES_EXTENSION;
            }
        }
        // The pointer leads into this instance, and copies of the record carry it to callers, so
        // it holds only as long as the instance lives.
        record.Callback = (record.Flags & PIC_SPECIFIES_EXTENSION) != 0 ? &callback_ : nullptr;
        specifies_ = record;
        return PIC_OK;
    });
}

int CPic::OpenSession(platform::PrinterHandle printer) {
    // This check comes before the close, so a call without a printer leaves an existing session
    // open.
    if (printer == platform::kNoPrinter) return PIC_E_BAD_ARGUMENT;
    return pic::GuardPicOperation([&] {
        CloseSession();
        session_ = std::make_unique<CPicSession>();
        const int code = pic::MapSessionCode(session_->OpenFromDevMode(nullptr, printer));
        // A session that did not open holds whatever it made before it failed; nothing may
        // work on it.
        if (code != PIC_OK) CloseSession();
        return code;
    });
}
