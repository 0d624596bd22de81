// The life of a print-properties handle: opening a job file, copying, comparing and releasing a
// record, and reading its DEVMODE back.
#include <cstring>
#include <memory>

#include "foundation/config/cfg_flags.h"
#include "foundation/files/file_handle.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "mvuict/printprops.h"
#include "platform/lookup.h"
#include "platform/memory.h"
#include "printprops/handle/record_call.h"

namespace {

using printprops::DevModeOf;
using printprops::kRecordBytes;
using printprops::ModelOf;

constexpr std::uint32_t kDevModeBytes = sizeof(DriverDevMode);
static_assert(kDevModeBytes == MVUICT_DEVMODE_SIZE);
static_assert(sizeof(PrintPropertiesRecord::DevMode) == kDevModeBytes);

// A path this long would be cut by the file layer and name another file.
constexpr std::size_t kMaxPathChars = CFileHandle::kPathChars - 1;

struct LookupTraits {
    using Type = platform::lookup::Handle;
    static constexpr Type Invalid() { return 0; }
    static void Close(Type handle) { platform::lookup::Close(handle); }
};
using UniqueLookup = platform::Owned<LookupTraits>;

// A new record's block: locked while the object lives, freed with it unless released.
class NewRecord {
  public:
    NewRecord() {
        block_ = platform::AllocateMovable(kRecordBytes);
        if (!block_) return;
        record_ = static_cast<PrintPropertiesRecord*>(platform::LockBlock(block_));
        if (!record_) {
            platform::FreeBlock(block_);
            block_ = nullptr;
        }
    }
    ~NewRecord() {
        if (!block_) return;
        platform::UnlockBlock(block_);
        if (!released_) platform::FreeBlock(block_);
    }
    NewRecord(const NewRecord&) = delete;
    NewRecord& operator=(const NewRecord&) = delete;

    PrintPropertiesRecord* Record() const { return record_; }
    // The handle, which the caller owns from now on; the block is unlocked on destruction.
    MVUICT_HGLOBAL Release() {
        released_ = true;
        return block_;
    }

  private:
    platform::GlobalHandle block_ = nullptr;
    PrintPropertiesRecord* record_ = nullptr;
    bool released_ = false;
};

// What a record's model must offer: configuration data that loaded (its loader answers 1 even
// when nothing loaded, so that is asked first), the user data, and the watermarks unless the
// model has no watermark file.
bool IsAcceptable(CSettingsModel& model) {
    model.CCfgDat::EnsureLoaded();
    if (!model.IsLoaded()) return false;
    if (!model.EnsureLoaded(userdata::kLoadCfgDat) ||
        !model.EnsureLoaded(userdata::kLoadCfgDatToo) ||
        !model.EnsureLoaded(userdata::kLoadUserSettings)) {
        return false;
    }
    return model.EnsureLoaded(userdata::kLoadWatermarks) ||
           model.TestDatFlags20(cfg::DatFlags20::kNoWatermarkFile);
}

// The model of a new record over its DEVMODE, when acceptable; null otherwise (nothing kept).
std::unique_ptr<CSettingsModel> BuildAcceptedModel(PrintPropertiesRecord& record) {
    std::unique_ptr<CSettingsModel> model(printprops::BuildModelOverDevMode(DevModeOf(&record)));
    if (!model || !IsAcceptable(*model)) return nullptr;
    return model;
}

// Whether the lookup library opened is not examined: a handle of 0 stays "not open".
UniqueLookup OpenLookup(CSettingsModel& model) {
    platform::lookup::Handle handle = 0;
    platform::lookup::Open(&handle, model.GetPrinterName(), model.GetModelName());
    return UniqueLookup(handle);
}

// The 912 bytes of the job's DEVMODE, all of them read; false for any other file.
bool ReadJobFile(const char* path, DriverDevMode* devModeOut) {
    if (std::strlen(path) > kMaxPathChars) return false;
    CFileHandle file(path);
    if (!file.Open(0)) return false;
    PrintPropertiesFileHeader header{};
    if (file.Read(&header, sizeof header) != static_cast<std::int32_t>(sizeof header)) {
        return false;
    }
    if (header.Magic != MVPP_FILE_MAGIC || header.Version != MVPP_FILE_VERSION) return false;
    if (file.Seek(0, header.DevModeOffset) != header.DevModeOffset) return false;
    return file.Read(devModeOut, kDevModeBytes) == static_cast<std::int32_t>(kDevModeBytes);
}

MVUICT_HGLOBAL CreateRecord(const char* path) {
    if (!path) return nullptr;
    DriverDevMode devMode{};
    if (!ReadJobFile(path, &devMode)) return nullptr;

    NewRecord block;
    PrintPropertiesRecord* record = block.Record();
    if (!record) return nullptr;
    std::memcpy(record->DevMode, &devMode, kDevModeBytes);
    std::unique_ptr<CSettingsModel> model = BuildAcceptedModel(*record);
    if (!model) return nullptr;
    UniqueLookup lookup = OpenLookup(*model);

    record->AutoRotated = 0;
    record->ModeControlFlag = 0;
    record->Option11Value = 0;
    record->SavedColor = static_cast<std::int16_t>(model->GetColor());
    // The rest of the record is zero from the allocation.
    record->Model = model.release();
    record->LookupHandle = lookup.Release();
    if (ModelOf(record)->TestPrivateFlags364Bits(devmode::PrivateFlags364::kRollFlag4)) {
        record->AutoRotated = DoAutoRotate(record);
    }
    return block.Release();
}

MVUICT_HGLOBAL CopyRecord(MVUICT_HGLOBAL handle) {
    printprops::CRecordCall source(handle, printprops::CRecordCall::Needs::kRecord);
    if (!source.Ok()) return nullptr;
    NewRecord block;
    PrintPropertiesRecord* copy = block.Record();
    if (!copy) return nullptr;
    // Every value of the source comes along, the saved paper sizes and the texts included, but
    // never its model or its lookup handle: the copy gets its own of both.
    std::memcpy(copy, &source.Record(), kRecordBytes);
    copy->Model = nullptr;
    copy->LookupHandle = 0;

    std::unique_ptr<CSettingsModel> model = BuildAcceptedModel(*copy);
    if (!model) return nullptr;
    UniqueLookup lookup = OpenLookup(*model);
    copy->Model = model.release();
    copy->LookupHandle = lookup.Release();
    return block.Release();
}

int ReleaseRecord(MVUICT_HGLOBAL handle) {
    if (!handle) return 0;
    auto* record = static_cast<PrintPropertiesRecord*>(platform::LockBlock(handle));
    if (!record) return 0;
    // Cleared as they go, so that a block whose freeing fails holds nothing released.
    if (record->LookupHandle != 0) platform::lookup::Close(record->LookupHandle);
    record->LookupHandle = 0;
    delete ModelOf(record);
    record->Model = nullptr;
    platform::UnlockBlock(handle);
    return platform::FreeBlock(handle) ? 1 : 0;
}

int CompareRecords(MVUICT_HGLOBAL a, MVUICT_HGLOBAL b, int kind) {
    printprops::CRecordCall first(a, printprops::CRecordCall::Needs::kRecord);
    if (!first.Ok()) return 0;
    printprops::CRecordCall second(b, printprops::CRecordCall::Needs::kRecord);
    if (!second.Ok()) return 0;
    // Fresh models, so that nothing a record's own model holds besides its DEVMODE counts.
    std::unique_ptr<CSettingsModel> mine(
        printprops::BuildModelOverDevMode(DevModeOf(&first.Record())));
    if (!mine) return 0;
    std::unique_ptr<CSettingsModel> theirs(
        printprops::BuildModelOverDevMode(DevModeOf(&second.Record())));
    if (!theirs) return 0;
    return mine->CompareDevModeFields(*theirs, kind) && mine->CompareSettings(*theirs, kind) ? 1
                                                                                             : 0;
}

int CopyDevModeOut(MVUICT_HGLOBAL handle, void* out) {
    if (!handle) return static_cast<int>(kDevModeBytes);
    printprops::CRecordCall call(handle, printprops::CRecordCall::Needs::kRecord);
    if (!call.Ok()) return -1;
    if (out) std::memcpy(out, call.Record().DevMode, kDevModeBytes);
    return static_cast<int>(kDevModeBytes);
}

}  // namespace

extern "C" {

MVUICT_HGLOBAL MVUICT_API CreatePrintProperties(const char* path) {
    return printprops::GuardPrintPropertiesCall<MVUICT_HGLOBAL>(nullptr,
                                                                [&] { return CreateRecord(path); });
}

MVUICT_HGLOBAL MVUICT_API CopyPrintProperties(MVUICT_HGLOBAL handle) {
    return printprops::GuardPrintPropertiesCall<MVUICT_HGLOBAL>(nullptr,
                                                                [&] { return CopyRecord(handle); });
}

int MVUICT_API ReleasePrintProperties(MVUICT_HGLOBAL handle) {
    return printprops::GuardPrintPropertiesCall(0, [&] { return ReleaseRecord(handle); });
}

int MVUICT_API IsSameProperty(MVUICT_HGLOBAL a, MVUICT_HGLOBAL b, int kind) {
    return printprops::GuardPrintPropertiesCall(0, [&] { return CompareRecords(a, b, kind); });
}

int MVUICT_API Get_DevModeProperty(MVUICT_HGLOBAL handle, void* devModeOut) {
    return printprops::GuardPrintPropertiesCall(-1,
                                                [&] { return CopyDevModeOut(handle, devModeOut); });
}

}  // extern "C"
