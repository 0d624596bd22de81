/*
 * Answers read-only queries about the printer model from the model information file, the
 * configuration data and the settings model. The printer description is the costly one: with a
 * state block it is read once into that block, and later calls copy it from there, while without
 * one it is read straight into the caller's record. The caller's text pointer must survive either
 * path, which is why copying goes through CopyPrinterInfo. The other two queries build their
 * answer afresh on each call and write the header themselves.
 */
#include "driverdata/commands/printer_info_commands.h"

#include <cstddef>
#include <cstring>

#include "foundation/config/cfg_image.h"
#include "foundation/core/bits.h"
#include "model/settings/settings_model.h"
#include "platform/profile.h"

namespace {

constexpr std::size_t kPathChars = 260;
// The ink-key mask selects key bytes by bit position; the packed answer has room for four.
constexpr int kPackedBytes = 4;
constexpr std::int32_t kFeatureFlags = 1;

}  // namespace

// ---- Data id 217.

int CPrinterInfoCommand::DoSet(void* /*data*/) { return MVDD_E_NOT_SUPPORTED; }

int CPrinterInfoCommand::DoRange(void* /*data*/) { return MVDD_E_NOT_SUPPORTED; }

int CPrinterInfoCommand::DoGet(void* data) {
    auto* record = static_cast<PrinterInfoRecord*>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    DriverDataHandle* state = StateBlock();
    if (state == nullptr) return ReadPrinterInfo(record);
    // The cached record's text pointer is aimed at the state's own buffer before any read, so
    // ReadPrinterInfo stores the revision text there and not in the caller's memory.
    state->PrinterInfo.DiskRevision = state->DiskRevision;
    if (!state->PrinterInfoCached) {
        const int result = ReadPrinterInfo(&state->PrinterInfo);
        // Only a success is kept: a failed read is tried again by the next call, and the
        // caller gets what a failure writes, nothing but the version.
        if (result != MVDD_OK) {
            record->Version = 1;
            return result;
        }
        // Set only after a full read, since later calls copy the cached record without checking it
        // again.
        state->PrinterInfoCached = 1;
    }
    CopyPrinterInfo(record, state->PrinterInfo);
    return MVDD_OK;
}

int CPrinterInfoCommand::ReadPrinterInfo(PrinterInfoRecord* record) {
    // Version is written before the path lookup, so it is the one field a failed read leaves
    // behind.
    record->Version = 1;
    char path[kPathChars] = {};
    if (!Model()->GetVifFilePath(path, sizeof path)) return MVDD_E_NO_MODEL;
    // The numbers are read with a default of 0.
    record->Category =
        static_cast<std::int32_t>(platform::ReadProfileInt("PrnterInfo", "Category", 0, path));
    record->NumInk =
        static_cast<std::int32_t>(platform::ReadProfileInt("InkInfo", "NumInk", 0, path));
    record->KindInk =
        static_cast<std::int32_t>(platform::ReadProfileInt("InkInfo", "KindInk", 0, path));
    record->KindIC =
        static_cast<std::int32_t>(platform::ReadProfileInt("InkInfo", "KindIC", 0, path));
    char* const revision = record->DiskRevision;
    // The text is optional: a caller that passes a null pointer still gets the other fields.
    if (revision != nullptr) {
        platform::ReadProfileString("VersionInformation", "DiskRevision", "", revision,
                                    MVDD_DISK_REVISION_SIZE, path);
    }
    record->InkKeyBytes = PackInkSlotBytes();
    std::memset(record->Reserved, 0, sizeof record->Reserved);
    return MVDD_OK;
}

std::uint32_t CPrinterInfoCommand::PackInkSlotBytes() {
    CSettingsModel& model = *Model();
    int mask = 0;
    model.GetInkKeyMask(&mask);
    // An empty mask selects nothing, so the ink set is not looked up at all.
    if (mask == 0) return 0;
    int inkSet = 0;
    model.GetDatWord112(&inkSet);
    // The key starts zeroed, so bytes that the lookup does not fill count as 0.
    std::uint8_t key[cfg::kInkKeySize] = {};
    model.GetInkSetRecordKey(inkSet, key, sizeof key);
    const auto bits = static_cast<std::uint32_t>(mask);
    std::uint32_t packed = 0;
    int filled = 0;
    // Marked bytes are packed without gaps. With mask 0x0015 and key bytes 0x11, 0x22 and 0x33 at
    // positions 0, 2 and 4, the result is 0x00332211. A fifth marked position is ignored, as the
    // loop ends once four bytes are in.
    for (int position = 0; position < static_cast<int>(cfg::kInkKeySize) && filled < kPackedBytes;
         ++position) {
        if ((bits & BitAt(position)) == 0) continue;
        packed |= std::uint32_t{key[position]} << (8 * filled);
        ++filled;
    }
    return packed;
}

void CPrinterInfoCommand::CopyPrinterInfo(PrinterInfoRecord* destination,
                                          const PrinterInfoRecord& source) {
    // The pointer has to be saved first, because the copy of the whole record overwrites it with
    // the source's pointer.
    char* const text = destination->DiskRevision;
    std::memcpy(destination, &source, sizeof *destination);
    destination->DiskRevision = text;
    if (text == nullptr) return;
    if (source.DiskRevision != nullptr) {
        // The full buffer size is copied whatever the text length, so both buffers must have
        // MVDD_DISK_REVISION_SIZE bytes. The last byte is then forced to zero, which cuts a text
        // that fills the buffer.
        std::memcpy(text, source.DiskRevision, MVDD_DISK_REVISION_SIZE);
        text[MVDD_DISK_REVISION_SIZE - 1] = '\0';
    } else {
        text[0] = '\0';
    }
}

// ---- Data id 223.

int CInkSetCommand::DoSet(void* /*data*/) { return MVDD_E_NOT_SUPPORTED; }

int CInkSetCommand::DoRange(void* /*data*/) { return MVDD_E_NOT_SUPPORTED; }

int CInkSetCommand::DoGet(void* data) {
    auto* record = static_cast<InkSetInfoRecord*>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    CSettingsModel& model = *Model();
    // The header is output here, so the caller need not prepare it, but the record must have room
    // for the whole structure.
    record->Header.Version = 1;
    record->Header.Size = static_cast<std::int32_t>(sizeof(InkSetInfoRecord));
    record->MediaType = model.GetMediaType();
    // Both locals start at 0, the value used if a lookup writes nothing.
    int inkSet = 0;
    model.GetDatWord112(&inkSet);
    int word0 = 0;
    model.GetInkSetWord0(inkSet, &word0);
    record->InkSetWord0 = word0;
    record->Value244 = model.GetPrivateWord244();
    record->Reserved = 0;
    return MVDD_OK;
}

// ---- Data id 231.

int CFeatureFlagsCommand::DoSet(void* /*data*/) { return MVDD_E_NOT_SUPPORTED; }

int CFeatureFlagsCommand::DoRange(void* /*data*/) { return MVDD_E_NOT_SUPPORTED; }

int CFeatureFlagsCommand::DoGet(void* data) {
    auto* record = static_cast<FeatureFlagsRecord*>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    record->Header.Version = 1;
    record->Header.Size = static_cast<std::int32_t>(sizeof(FeatureFlagsRecord));
    // The answer is the same constant for every model and setting; the settings model is not
    // consulted.
    record->Flags = kFeatureFlags;
    return MVDD_OK;
}
