// Builder kind 2: the JobCommandRecord, the values from which the printing side builds its
// print commands, with its ink, key-path, calibration, high-precision and colour blocks.
#include <cstdint>
#include <cstring>

#include "driverdata/job/job_struct_builder.h"
#include "driverdata/job/page_rotation.h"
#include "foundation/config/cfg_flags.h"
#include "foundation/config/cfg_image.h"
#include "foundation/registry/printer_value_records.h"
#include "foundation/registry/reg_value_id.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "platform/errors.h"

using namespace jobstruct;

namespace {

constexpr std::size_t kCwBlockBytes = sizeof(CwCommandBlock);
constexpr std::size_t kIwfBlockBytes = 8;
constexpr std::uint8_t kCwEntryEnd = 0xFE;
constexpr std::uint8_t kCwBlockEnd = 0xFF;
constexpr char kCwTag[] = {'C', 'W', ':'};
// A calibration or ink byte the printer has not reported.
constexpr std::uint8_t kDefaultInkByte = 0x32;

constexpr std::uint32_t kCcmFlagsRead = 2;         // the flags argument of the CCM flag read
constexpr std::uint32_t kCcmKeyFlags = 0x1 | 0x2;  // either bit: the job names the CCM key
constexpr std::uint32_t kHpiFlags = 0x1 | 0x2;     // either bit: the high-precision value applies

constexpr int kValue246Default = 180;
constexpr int kValue246Mode3 = 220;

int Id(RegValueId id) { return static_cast<int>(id); }

// A configuration value, or 0 when it cannot be read.
template <typename Read>
int ValueOrZero(Read read) {
    int value = 0;
    return read(&value) ? value : 0;
}

// Colour management: the map of a media word.
int CodeOfWord(int word) {
    switch (word) {
        case 0:
            return 10;
        case 1:
            return 0;
        case 2:
            return 2;
        case 4:
            return 5;
        case 5:
            return 11;
        case 6:
        case 8:
        case 9:
        case 10:
            return 6;
        case 11:
            return 7;
        default:
            return 4;
    }
}

// The six media words W30 to W40 of the job's colour variant, at the media linked to the
// current one.
struct VariantWords {
    int W30 = 0;
    int W32 = 0;
    int W34 = 0;
    int W36 = 0;
    int W38 = 0;
    int W40 = 0;
};

constexpr int kDmColorColor = 2;     // dmColor
constexpr int kColorModeSecond = 2;  // DriverPrivateData.ColorMode

bool IsSecondColor(CSettingsModel& model) {
    return model.TestDatFlags24(cfg::DatFlags24::kSecondColorMode) &&
           model.GetColorMode() == kColorModeSecond;
}

VariantWords ReadVariantWords(CSettingsModel& model) {
    using Read = int (CCfgDat::*)(int, int*);
    const int current = model.GetCurrentMediaIndex();
    int media = 0;
    const Read* reads = nullptr;
    static constexpr Read kColor2[] = {
        &CCfgDat::GetMediaColor2Word30, &CCfgDat::GetMediaColor2Word32,
        &CCfgDat::GetMediaColor2Word34, &CCfgDat::GetMediaColor2Word36,
        &CCfgDat::GetMediaColor2Word38, &CCfgDat::GetMediaColor2Word40};
    static constexpr Read kColor[] = {&CCfgDat::GetMediaColorWord30, &CCfgDat::GetMediaColorWord32,
                                      &CCfgDat::GetMediaColorWord34, &CCfgDat::GetMediaColorWord36,
                                      &CCfgDat::GetMediaColorWord38, &CCfgDat::GetMediaColorWord40};
    static constexpr Read kMono[] = {&CCfgDat::GetMediaMonoWord30, &CCfgDat::GetMediaMonoWord32,
                                     &CCfgDat::GetMediaMonoWord34, &CCfgDat::GetMediaMonoWord36,
                                     &CCfgDat::GetMediaMonoWord38, &CCfgDat::GetMediaMonoWord40};
    if (IsSecondColor(model)) {
        media = model.GetLinkedMediaIndex3(current);
        reads = kColor2;
    } else if (model.GetColor() == kDmColorColor) {
        media = model.GetLinkedMediaIndex1(current);
        reads = kColor;
    } else {
        media = model.GetLinkedMediaIndex2(current);
        reads = kMono;
    }
    int words[6] = {};
    for (int position = 0; position < 6; ++position) {
        if (!(model.*reads[position])(media, &words[position])) words[position] = 0;
    }
    return {words[0], words[1], words[2], words[3], words[4], words[5]};
}

int ColorManagementCode(CSettingsModel& model) {
    const int mode = model.GetColorManagementMode();
    const int sub = model.GetPrivateWord242();
    const VariantWords w = ReadVariantWords(model);
    const bool rollOptionOff =
        model.TestPrivateFlags364Bits(devmode::PrivateFlags364::kRollFeed) &&
        model.TestPrivateFlags364Bits(devmode::PrivateFlags364::kRollOptionOff);
    switch (mode) {
        case 0:
            switch (sub) {
                case 0:
                    return 10;
                case 1:
                    return 0;
                case 2:
                    return 2;
                case 3:
                    return 4;
                case 4:
                    return 5;
                case 5:
                    return 11;
                case 6:
                case 8:
                case 9:
                case 10:
                    return 6;
                default:
                    return CodeOfWord(w.W30);
            }
        case 1:
            return CodeOfWord(w.W34);
        case 2:
            return CodeOfWord(rollOptionOff ? w.W30 : w.W32);
        case 3:
            return CodeOfWord(w.W36);
        case 4:
            return 4;
        case 5:
            return CodeOfWord(w.W32);
        case 6:
            return CodeOfWord(rollOptionOff ? w.W30 : w.W38);
        case 7:
            return CodeOfWord(w.W40);
        default:
            return CodeOfWord(w.W30);
    }
}

int MapValue238(int value) {
    switch (value) {
        case 0:
            return 0;
        case 1:
            return 2;
        case 2:
            return 3;
        default:
            return 1;
    }
}

void FillItemValues(CSettingsModel& model, JobCommandRecord* record) {
    const int mode = model.GetColorManagementMode();
    const int sub = model.GetPrivateWord242();
    const bool color = model.GetColor() == kDmColorColor;
    record->Value246 = kValue246Default;
    bool special = false;
    if (!IsSecondColor(model)) {
        special =
            color &&
            model.TestMediaColorFlags28(model.GetLinkedMediaIndex1(model.GetCurrentMediaIndex()),
                                        cfg::ModeFlags28::kPrintMode6) &&
            model.IsSpecialPrintMode();
    }
    if (mode == 3) {
        record->Value246 = kValue246Mode3;
    } else if (mode == 0 && !special && sub != 8 && sub != 9) {
        // The private words are signed and sign-extend; word 246 is unsigned.
        record->Value268 = model.GetPrivateWord268();
        record->Value270 = model.GetPrivateWord270();
        if (model.GetPrivateWord246() != 0) record->Value246 = model.GetPrivateWord246();
        if (color && sub != 3) {
            record->Value272 = model.GetPrivateWord272();
            record->Value274 = model.GetPrivateWord274();
            record->Value276 = model.GetPrivateWord276();
            record->Value278 = model.GetPrivateWord278();
        }
    }
    record->Reserved44 = 0;
}

std::uint8_t InkKeyKind(int keyLength) {
    switch (keyLength) {
        case 4:
            return 2;
        case 6:
            return 3;
        case 7:
            return 4;
        default:
            return 1;
    }
}

// The 32 bytes of the "CW:" block, or false when the model has no ink command or its entries
// do not fit the block.
bool BuildCwBlock(CSettingsModel& model, CwCommandBlock out) {
    const int inks =
        model.TestInkConfig(cfg::InkConfigFlags::kInkCommand) ? model.GetInkCount() : 0;
    if (inks <= 0 || inks > static_cast<int>(kCwBlockBytes)) return false;
    const int entries = model.TestDatFlags20(cfg::DatFlags20::kTwoInkEntries) ? 2 : 1;
    const auto n = static_cast<std::size_t>(inks);
    const std::size_t entryBytes = sizeof kCwTag + 1 + n + 1;
    if (entryBytes * static_cast<std::size_t>(entries) + 1 > kCwBlockBytes) return false;
    const std::uint8_t keyKind = InkKeyKind(model.GetInkKeyLength());

    Cnf3DataRecord stored{};
    std::uint32_t size = sizeof stored;
    const bool usable = model.GetPrinterData(nullptr, nullptr, Id(RegValueId::kCnf3Data), &stored,
                                             &size, 0) == platform::kSuccess &&
                        stored.InkValuesPresent == 1;
    const bool useRow2 =
        model.TestInkConfig(cfg::kInkConfigTwoRows) &&
        model.TestMediaFlags20(model.GetCurrentMediaIndex(), cfg::MediaFlags20::kInkRow2);

    std::memset(out, 0, kCwBlockBytes);
    std::uint8_t* at = out;
    for (int entry = 0; entry < entries; ++entry) {
        const std::int32_t* row = entry == 0 && !useRow2 ? stored.Row1Values : stored.Row2Values;
        std::memcpy(at, kCwTag, sizeof kCwTag);
        at += sizeof kCwTag;
        *at++ = keyKind;
        for (std::size_t ink = 0; ink < n; ++ink) {
            // A row holds ten values: later inks have none.
            const bool hasValue = usable && ink < Cnf3DataRecord::kMaxInksPerRow;
            *at++ = hasValue ? static_cast<std::uint8_t>(row[ink] & 0xFF) : kDefaultInkByte;
        }
        *at++ = kCwEntryEnd;
    }
    *at = kCwBlockEnd;
    return true;
}

void FillCcmKeyPath(JobCommandRecord* record, CSettingsModel& model) {
    char id[kPathChars] = {};
    model.GetMaintenanceModelId(id, sizeof id);
    id[kPathChars - 1] = '\0';
    std::uint32_t flags = 0;
    std::uint32_t size = sizeof flags;
    const bool named = model.GetCcmFlag(id, &flags, &size, kCcmFlagsRead) == platform::kSuccess &&
                       (flags & kCcmKeyFlags) != 0;
    if (named) {
        std::memset(record->CcmKeyPath, 0, kPathChars);
        // A key path that does not fit names no key.
        if (model.GetCcmKeyPath(record->CcmKeyPath, kPathChars, id)) return;
    }
    CJobStructBuilder::FreeLockedBlock(record->CcmKeyPath);
    record->CcmKeyPath = nullptr;
}

void FillIwfBlock(JobCommandRecord* record, CSettingsModel& model) {
    const int count = ValueOrZero([&](int* out) { return model.GetDatByte77(out); });
    // The block holds the count byte and at most seven calibration bytes.
    if (!model.TestDatFlags40(cfg::DatFlags40::kIwfInfo) || count <= 0 ||
        static_cast<std::size_t>(count) + 1 > kIwfBlockBytes) {
        CJobStructBuilder::FreeLockedBlock(record->IwfBlock);
        record->IwfBlock = nullptr;
        return;
    }
    std::uint8_t stored[kIwfBlockBytes] = {};
    std::uint32_t size = sizeof stored;
    const bool read = model.GetPrinterData(nullptr, nullptr, Id(RegValueId::kIwfInfo), stored,
                                           &size, 0) == platform::kSuccess;
    if (!read || stored[0] != count) {
        stored[0] = static_cast<std::uint8_t>(count);
        std::memset(stored + 1, kDefaultInkByte, static_cast<std::size_t>(count));
    }
    std::memcpy(record->IwfBlock, stored, static_cast<std::size_t>(stored[0]) + 1);
}

void FillHighPrecisionBlock(CJobStructBuilder& builder, JobCommandRecord* record,
                            CSettingsModel& model) {
    // A block of an earlier fill may be too small for the value as it stands now.
    CJobStructBuilder::FreeLockedBlock(record->HighPrecisionBlock);
    record->HighPrecisionBlock = nullptr;
    if (!model.TestDatFlags24(cfg::DatFlags24::kHighPrecision)) return;

    std::uint32_t hpi = 0;
    std::uint32_t size = sizeof hpi;
    if (model.GetPrinterData(nullptr, nullptr, Id(RegValueId::kHpiInfo), &hpi, &size, 0) !=
            platform::kSuccess ||
        (hpi & kHpiFlags) == 0) {
        return;
    }
    std::uint8_t probe[4] = {};
    std::uint32_t needed = sizeof probe;
    const std::uint32_t asked =
        model.GetPrinterData(nullptr, nullptr, Id(RegValueId::kHighPrecisionId), probe, &needed, 0);
    if ((asked != platform::kSuccess && asked != platform::kErrorMoreData) || needed == 0) return;

    auto* block = static_cast<std::uint8_t*>(builder.AllocZeroedBlock(needed));
    if (!block) return;
    std::uint32_t readSize = needed;
    if (model.GetPrinterData(nullptr, nullptr, Id(RegValueId::kHighPrecisionId), block, &readSize,
                             0) != platform::kSuccess) {
        CJobStructBuilder::FreeLockedBlock(block);
        return;
    }
    record->HighPrecisionBlock = block;
}

void FillColorBlock(CJobStructBuilder& builder, std::uint32_t version, JobCommandRecord* record,
                    CSettingsModel& model) {
    if (version != 1 || !IsSecondColor(model)) {
        CJobStructBuilder::FreeLockedBlock(record->ColorBlock);
        record->ColorBlock = nullptr;
        return;
    }
    if (!record->ColorBlock) {
        record->ColorBlock =
            static_cast<JobColorBlock*>(builder.AllocZeroedBlock(sizeof(JobColorBlock)));
        if (!record->ColorBlock) return;
    }
    JobColorBlock* block = record->ColorBlock;
    block->Version = static_cast<std::int32_t>(version);
    block->Value282 = model.GetPrivateWord282();
    block->Value284 = model.GetPrivateWord284();
    block->Value246 = model.GetPrivateWord246();
    block->Value268 = model.GetPrivateWord268();
    block->Value270 = model.GetPrivateWord270();
    block->Value286 = model.GetPrivateWord286();
    block->Value288 = model.GetPrivateWord288();
    block->Value290 = model.GetPrivateWord290();
    block->Value292Set = model.GetPrivateWord292() != 0 ? 1 : 0;
}

}  // namespace

JobCommandRecord* CJobStructBuilder::CreateJobCommand() {
    auto* record = static_cast<JobCommandRecord*>(AllocZeroedBlock(sizeof(JobCommandRecord)));
    if (!record) return nullptr;
    record->CwBlock = static_cast<std::uint8_t*>(AllocZeroedBlock(kCwBlockBytes));
    record->CcmKeyPath = static_cast<char*>(AllocZeroedBlock(kPathChars));
    record->IwfBlock = static_cast<std::uint8_t*>(AllocZeroedBlock(kIwfBlockBytes));
    if (!record->CwBlock || !record->CcmKeyPath || !record->IwfBlock) {
        FreeJobCommand(record);
        return nullptr;
    }
    return record;
}

void CJobStructBuilder::FreeJobCommand(JobCommandRecord* record) {
    FreeLockedBlock(record->CwBlock);
    FreeLockedBlock(record->CcmKeyPath);
    FreeLockedBlock(record->IwfBlock);
    FreeLockedBlock(record->HighPrecisionBlock);
    FreeLockedBlock(record->Reserved64);
    FreeLockedBlock(record->ColorBlock);
    FreeLockedBlock(record);
}

int CJobStructBuilder::FillJobCommand(JobCommandRecord* record, JobStructContext* context) {
    CSettingsModel& model = *context->Model;
    record->StructVersion = CommandVersion;
    record->ColorManagementCode = ColorManagementCode(model);
    record->PageRotated =
        pagerotation::IsPageRotated(model, (context->Flags & kRotationSelection1) ? 1 : 0);
    record->Value238 = MapValue238(model.GetPrivateWord238());
    FillItemValues(model, record);

    // The blocks at 48, 52 and 56 come only from the creation: one a fill has freed stays 0.
    if (record->CwBlock) {
        CwCommandBlock block;
        if (BuildCwBlock(model, block)) {
            std::memcpy(record->CwBlock, block, kCwBlockBytes);
        } else {
            FreeLockedBlock(record->CwBlock);
            record->CwBlock = nullptr;
        }
    }
    if (record->CcmKeyPath) FillCcmKeyPath(record, model);
    if (record->IwfBlock) FillIwfBlock(record, model);

    if (record->StructVersion > 2) {
        FillHighPrecisionBlock(*this, record, model);
        FillColorBlock(*this, ColorBlockVersion, record, model);
    }
    return 1;
}
