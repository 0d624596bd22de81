// What every print-properties function does with a handle: lock its record for one call, and
// work on the record's settings model, or on a temporary one when the record has none.
#pragma once

#include <new>

#include "mvuict/devmode.h"
#include "mvuict/printprops.h"
#include "platform/memory.h"

class CSettingsModel;

namespace printprops {

inline constexpr std::size_t kRecordBytes = sizeof(PrintPropertiesRecord);

// The DEVMODE of a record, in place.
inline DriverDevMode* DevModeOf(PrintPropertiesRecord* record) {
    return reinterpret_cast<DriverDevMode*>(record->DevMode);
}
inline CSettingsModel* ModelOf(const PrintPropertiesRecord* record) {
    return static_cast<CSettingsModel*>(record->Model);
}

// A new settings model over the DEVMODE in place: the printer name is its dmDeviceName, the
// model name its private ModelName (neither needs a terminator in the block). Null when it
// cannot be made or its construction did not finish; nothing escapes.
CSettingsModel* BuildModelOverDevMode(DriverDevMode* devMode);

// One call on a handle: the record stays locked while the object lives. With a model asked for
// and none in the record, a temporary one is built, stored in the record's Model for the call,
// and deleted and cleared again before the record is unlocked.
class CRecordCall {
  public:
    enum class Needs { kRecord, kModel };
    explicit CRecordCall(MVUICT_HGLOBAL handle, Needs needs = Needs::kModel);
    ~CRecordCall();
    CRecordCall(const CRecordCall&) = delete;
    CRecordCall& operator=(const CRecordCall&) = delete;

    // Locked, and with a model when one was asked for.
    bool Ok() const { return ok_; }
    PrintPropertiesRecord& Record() const { return *record_; }
    CSettingsModel& Model() const { return *ModelOf(record_); }

  private:
    MVUICT_HGLOBAL handle_ = nullptr;
    PrintPropertiesRecord* record_ = nullptr;
    CSettingsModel* temporary_ = nullptr;
    bool ok_ = false;
};

// The one place where the family turns exceptions into its results: body's answer, or failure
// (the export's own "not done" result) for any exception, out of memory included.
template <typename Result, typename Body>
Result GuardPrintPropertiesCall(Result failure, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return failure;
    }
}

}  // namespace printprops
