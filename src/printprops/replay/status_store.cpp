// Loading the printer's status for the replay checks: the reply is read and parsed once per
// print-properties record, what it tells about the printer goes into the printer's values, and
// the comparison with the job is kept in the record's StatusFlags. Nothing is reported: a
// status that cannot be read or understood stores only the identifier states, and failed
// registry writes are ignored.
#include <cstddef>
#include <cstdint>
#include <span>

#include "driverdata/job/job_struct_builder.h"
#include "foundation/config/cfg_flags.h"
#include "foundation/registry/printer_value_records.h"
#include "foundation/registry/reg_value_id.h"
#include "model/settings/settings_model.h"
#include "platform/memory.h"
#include "platform/registry.h"
#include "printprops/replay/replay_parts.h"
#include "printprops/replay/status_checks.h"
#include "status/printer_status_record.h"
#include "status/reader/printer_status.h"

namespace {

using platform::RegType;

constexpr int Id(RegValueId id) { return static_cast<int>(id); }

// "HPIInfo": bits 0 and 1 are kept; bit 1 says that "HighPrecisionID" holds the identifier the
// printer reported.
namespace HpiInfo {
inline constexpr std::uint32_t kKept = 0x3;
inline constexpr std::uint32_t kIdentifierStored = 0x2;
}  // namespace HpiInfo

// "SerialNo": the first bytes of the serial number as hexadecimal text and a terminator.
constexpr std::size_t kSerialBytes = 10;
constexpr std::size_t kSerialTextBytes = 2 * kSerialBytes + 1;

// A status block's bytes, locked while the object lives; none for a null block or one that
// cannot be locked.
class LockedBlock {
  public:
    explicit LockedBlock(platform::GlobalHandle block) : block_(block) {
        if (block_ == nullptr) return;
        data_ = static_cast<const std::uint8_t*>(platform::LockBlock(block_));
        if (data_ != nullptr) size_ = platform::BlockSize(block_);
    }
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;
    ~LockedBlock() {
        if (data_ != nullptr) platform::UnlockBlock(block_);
    }
    bool IsLocked() const { return data_ != nullptr; }
    std::span<const std::uint8_t> Bytes() const { return {data_, size_}; }

  private:
    platform::GlobalHandle block_ = nullptr;
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

// A printer value of the older set as a DWORD; 0 when it cannot be read.
std::uint32_t ReadDword(CSettingsModel& model, RegValueId id) {
    std::uint32_t value = 0;
    std::uint32_t size = sizeof value;
    if (model.GetPrinterData(nullptr, nullptr, Id(id), &value, &size, 0) != platform::kSuccess) {
        return 0;
    }
    return value;
}

void WriteDword(CSettingsModel& model, RegValueId id, std::uint32_t value) {
    model.SetPrinterData(nullptr, nullptr, Id(id), RegType::kDword, &value, sizeof value, 0);
}

// A calibration list counts only when it holds the count the configuration expects: its first
// byte is that count, and the count and its values are stored.
void StoreCalibrationList(CSettingsModel& model, int count, platform::GlobalHandle list,
                          RegValueId id) {
    if (count <= 0 || list == nullptr) return;
    const LockedBlock block(list);
    const auto bytes = block.Bytes();
    const auto stored = static_cast<std::size_t>(count) + 1;
    if (bytes.size() < stored || bytes[0] != count) return;
    model.SetPrinterData(nullptr, nullptr, Id(id), RegType::kBinary, bytes.data(),
                         static_cast<std::uint32_t>(stored), 0);
}

void StoreHighPrecisionId(const CPrinterStatus& status, CSettingsModel& model) {
    std::uint32_t hpi = ReadDword(model, RegValueId::kHpiInfo) & HpiInfo::kKept;
    // An identifier whose block or size cannot be read counts as not reported. A valid block
    // holds at least its type and length bytes.
    const std::int32_t claimed = status.GetHighPrecisionIdSize();
    const LockedBlock block(status.GetHighPrecisionId());
    if (!block.IsLocked() || claimed <= 0) {
        WriteDword(model, RegValueId::kHpiInfo, hpi & ~HpiInfo::kIdentifierStored);
        return;
    }
    WriteDword(model, RegValueId::kHpiInfo, hpi | HpiInfo::kIdentifierStored);
    // The record's own length byte may claim more than the reply held.
    const auto bytes = block.Bytes();
    std::size_t size = static_cast<std::size_t>(claimed);
    if (size > bytes.size()) size = bytes.size();
    model.SetPrinterData(nullptr, nullptr, Id(RegValueId::kHighPrecisionId), RegType::kBinary,
                         bytes.data(), static_cast<std::uint32_t>(size), 0);
}

// Upper-case hexadecimal of the first kSerialBytes, high nibble first; bytes the number lacks
// count as 0.
void FormatSerialNumber(std::span<const std::uint8_t> serial, char (&text)[kSerialTextBytes]) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < kSerialBytes; ++i) {
        const std::uint8_t byte = i < serial.size() ? serial[i] : 0;
        text[2 * i] = kDigits[byte >> 4];
        text[2 * i + 1] = kDigits[byte & 0xF];
    }
    text[kSerialTextBytes - 1] = '\0';
}

void StoreSerialNumber(const CPrinterStatus& status, CSettingsModel& model) {
    namespace Brs = jobstruct::Brs;
    std::uint32_t brs = 0;
    model.GetBrsInfo(&brs);
    if (static_cast<std::int32_t>(brs) < 0) return;
    brs &= Brs::kRequested1;
    // The block holds the number and a terminator; one that cannot be read counts as not
    // reported rather than as a number of zeros.
    const LockedBlock block(status.GetSerialNumberData());
    if (!block.IsLocked()) {
        model.SetBrsInfo(brs | Brs::kNoSerialNumber);
        return;
    }
    auto bytes = block.Bytes();
    const std::int32_t numberBytes = status.StatusRecord.SerialNumberSize - 1;
    const std::size_t length = numberBytes > 0 ? static_cast<std::size_t>(numberBytes) : 0;
    if (length < bytes.size()) bytes = bytes.first(length);
    char text[kSerialTextBytes];
    FormatSerialNumber(bytes, text);
    model.SetRegistryValue(Id(RegValueId::kSerialNumber), text, sizeof text, 0);
    model.SetBrsInfo(Brs::kRequested8);
}

// Whether a reply was read and understood; the record keeps nothing of one that was not, so
// that the identifiers count as not reported. A read that answers 0 counts as failed, whatever
// it delivered.
bool ReadAndParse(CPrinterStatus& status) {
    if (status.OpenStatusChannel() != 0 && status.ReadStatusReply() != 0 &&
        status.ParseStatusReply() == 0) {
        return true;
    }
    status::FreeStatusBlocks(status.StatusRecord);
    status::InitStatusRecord(status.StatusRecord);
    return false;
}

}  // namespace

namespace printprops {

void StorePrinterIdentifiers(const CPrinterStatus& status, CSettingsModel& model) {
    if (model.TestDatFlags24(cfg::DatFlags24::kHighPrecision)) StoreHighPrecisionId(status, model);
    if (model.TestDatFlags24(cfg::DatFlags24::kResponseFile)) StoreSerialNumber(status, model);
}

void LoadBidiStatusIntoModel(PrintPropertiesRecord& record, CSettingsModel& model) {
    if (record.BidiLoaded != 0) return;
    record.BidiLoaded = 1;
    namespace Ink = cfg::InkConfigFlags;
    if (!model.TestInkConfig(Ink::kInkCommand | Ink::kReplayStatus | Ink::kInkWarningRule)) return;

    InkLayoutRecord layout{};
    model.GetInkLayout(&layout);
    CPrinterStatus status(model.Registry().ModelName(), model.GetPrinterName(), layout);
    if (!ReadAndParse(status)) {
        StorePrinterIdentifiers(status, model);
        return;
    }

    Cnf3DataRecord cnf3{};
    status.FillCnf3DataRecord(&cnf3);
    model.SetPrinterData(nullptr, nullptr, Id(RegValueId::kCnf3Data), RegType::kBinary, &cnf3,
                         sizeof cnf3, 0);

    int count = 0;
    model.GetDatByte77(&count);
    if (model.TestDatFlags40(cfg::DatFlags40::kIwfInfo) && status.StatusRecord.HasIwfInfo == 1) {
        StoreCalibrationList(model, count, status.GetIwfInfo(), RegValueId::kIwfInfo);
    }
    count = 0;
    model.GetDatByte78(&count);
    if (model.TestDatFlags40(cfg::DatFlags40::kHtInfo) && status.StatusRecord.HasHtInfo == 1) {
        StoreCalibrationList(model, count, status.GetHtInfo(), RegValueId::kHtInfo);
    }

    if (model.TestDatFlags24(cfg::DatFlags24::kMvrtInfo) && status.HasRtInfo() == 1) {
        WriteDword(model, RegValueId::kRtInfo, status.GetRtInfo());
    }

    StorePrinterIdentifiers(status, model);
    record.StatusFlags = static_cast<std::int32_t>(ComputeStatusFlags(record, model, status));
}

}  // namespace printprops
