#include "foundation/config/cfg_dat.h"

#include <cstring>
#include <limits>

#include "foundation/config/image_layout.h"
#include "foundation/files/file_handle.h"
#include "foundation/text/safe_string.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace {

constexpr std::size_t kPathChars = 260;
constexpr std::size_t kValueNameChars = 64;

// The cache names of the sets of a model with two or more ink sets, and of their times.
constexpr const char* kSetNames[CCfgDat::kCachedInkSets] = {"CFGDAT_DATA_A", "CFGDAT_DATA_B",
                                                            "CFGDAT_DATA_C"};
constexpr const char* kTimeNames[CCfgDat::kCachedInkSets] = {"UIDAT_VERSION", "UIDAT_VERSION2",
                                                             "UIDAT_VERSION3"};

// The values that lie in the model key itself, one value each, not chunked.
bool IsModelKeyValue(const char* name) {
    return std::strcmp(name, CCfgDat::kCacheFlagName) == 0 ||
           std::strcmp(name, CCfgDat::kUiVersionName) == 0 ||
           std::strcmp(name, kTimeNames[0]) == 0 || std::strcmp(name, kTimeNames[1]) == 0 ||
           std::strcmp(name, kTimeNames[2]) == 0;
}

// Reads a whole image through read(buffer, size), which answers the size for a null buffer,
// into block. The size, or 0 when there is none, no memory, or the second read disagrees.
template <typename Reader>
std::uint32_t ReadIntoBlock(Reader read, CGlobalBlock* block) {
    const std::uint32_t size = read(nullptr, 0);
    if (size == 0 || !block->Allocate(size)) return 0;
    if (read(block->Data(), size) != size) {
        block->Free();
        return 0;
    }
    return size;
}

// Holds a copy of bytes of the image, or nothing for 0 bytes. False when there is no memory.
bool CopyOut(CGlobalBlock* block, std::size_t capacity, const std::uint8_t* image,
             std::uint64_t offset, std::uint64_t bytes) {
    if (!block->Allocate(static_cast<std::size_t>(capacity))) return false;
    if (bytes != 0) {
        std::memcpy(block->Data(), image + offset, static_cast<std::size_t>(bytes));
    }
    return true;
}

}  // namespace

int CCfgDat::InitNames(const char* printer, const char* model) {
    const int names = fileNames_.Init(printer, model);
    const int registry = registry_.Init(printer, model);
    return names != 0 && registry != 0 ? 1 : 0;
}

// ---- Loading.

void CCfgDat::Unload(bool inkSets) {
    items_.Free();
    tables_.Free();
    for (std::uint8_t*& start : tableStart_) {
        start = nullptr;
    }
    lfpRecords_.Free();
    extRecords_.Free();
    cfgHeader_ = {};
    datHeader_ = {};
    lfpHeader_ = {};
    extHeader_ = {};
    itemCapacity_ = 0;
    itemCount_ = 0;
    itemGroups01_ = 0;
    if (inkSets) {
        inkSets_.Free();
        inkSetCount_ = 0;
        inkKeyMask_ = 0;
        defaultInkSetIndex_ = 0;
        inkKeyLength_ = 0;
    }
}

int CCfgDat::LoadCfgDat() {
    loading_ = true;
    CacheCfgDatFiles();
    if (IsCacheComplete() != 0) {
        ParseCfgDatImage();
    } else {
        ShowCfgDatError(kNotExistMessage);
    }
    if (!IsLoaded()) Unload(true);
    loading_ = false;
    return IsLoaded() ? 1 : 0;
}

int CCfgDat::IsCacheComplete() {
    const char* model = fileNames_.GetModelName();
    std::int32_t flag = 0;
    std::uint32_t stored = 0;
    const std::uint32_t code = registry_.ReadCfgCacheValue(model, kCacheFlagName, nullptr, &flag,
                                                           sizeof flag, &stored, kCacheFlagName);
    if (code == platform::kSuccess && stored == sizeof flag) return flag != 0 ? 1 : 0;
    // A read that failed says nothing of the cache: the stored flag is kept for a later call.
    if (code != platform::kSuccess && code != platform::kErrorFileNotFound &&
        code != platform::kErrorMoreData) {
        return 0;
    }
    const std::int32_t incomplete = 0;
    registry_.WriteCfgCacheValue(model, kCacheFlagName, platform::RegType::kBinary, &incomplete,
                                 sizeof incomplete, kCacheFlagName);
    return 0;
}

void CCfgDat::CacheCfgDatFiles() {
    LoadInkSetTable();
    const int sets = inkSetCount_ < kCachedInkSets ? inkSetCount_ : kCachedInkSets;
    if (HasDriverFileNames() == 0 || IsCacheComplete() != 0) return;
    if (sets == 0) return;  // nothing known to cache: the cache stays incomplete
    const char* model = fileNames_.GetModelName();
    for (int set = 0; set < sets; ++set) {
        const char* name = inkSetCount_ < 2 ? kSingleSetName : kSetNames[set];
        CGlobalBlock file;
        const std::uint32_t size = ReadIntoBlock(
            [&](void* buffer, std::uint32_t capacity) {
                return ReadCfgFile(set, buffer, capacity);
            },
            &file);
        if (size == 0) return;
        if (WriteChunkedValue(name, file.Data(), size) == 0) return;
        const std::int32_t time = GetCfgFileTime(set);
        if (time == 0) return;
        if (registry_.WriteCfgCacheValue(model, kTimeNames[set], platform::RegType::kBinary, &time,
                                         sizeof time, kTimeNames[set]) != platform::kSuccess) {
            return;
        }
    }
    // The flag goes last, so that a cache marked complete holds everything.
    if (registry_.WriteCfgCacheValue(model, kUiVersionName, platform::RegType::kBinary, kUiVersion,
                                     sizeof kUiVersion - 1, kUiVersionName) != platform::kSuccess) {
        return;
    }
    const std::int32_t complete = 1;
    registry_.WriteCfgCacheValue(model, kCacheFlagName, platform::RegType::kBinary, &complete,
                                 sizeof complete, kCacheFlagName);
}

const char* CCfgDat::ImageCacheName() {
    if (inkSetCount_ < 2) return kSingleSetName;
    const int set = FindPrinterInkSet();
    return kSetNames[set < kCachedInkSets ? set : 0];
}

std::uint32_t CCfgDat::ReadImage(void* buffer, std::uint32_t size) {
    if (IsCacheComplete() != 0) return ReadChunkedValue(ImageCacheName(), buffer, size);
    return ReadCfgFile(0, buffer, size);
}

int CCfgDat::ParseCfgDatImage() {
    Unload(false);
    CacheCfgDatFiles();

    CGlobalBlock image;
    const std::uint32_t size = ReadIntoBlock(
        [this](void* buffer, std::uint32_t capacity) { return ReadImage(buffer, capacity); },
        &image);
    if (size == 0) return 0;

    cfg::ImageLayout layout;
    switch (cfg::CheckImage(image.Data(), size, &layout)) {
        case cfg::ImageCheck::kSound:
            break;
        case cfg::ImageCheck::kCfgVersion:
            ShowCfgDatError(kCfgVersionMessage);
            return 0;
        case cfg::ImageCheck::kDatVersion:
            ShowCfgDatError(kDatVersionMessage);
            return 0;
        case cfg::ImageCheck::kDamaged:
            ShowCfgDatError(kNotExistMessage);
            return 0;
    }

    // Everything is copied out before anything is kept, so a lack of memory leaves nothing.
    const std::uint8_t* bytes = image.Data();
    CGlobalBlock items;
    CGlobalBlock tables;
    CGlobalBlock lfpRecords;
    CGlobalBlock extRecords;
    const std::uint64_t lfpBytes = std::uint64_t{layout.lfp.count} * sizeof(cfg::LfpRecord);
    const std::uint64_t extBytes = std::uint64_t{layout.ext.count} * sizeof(cfg::CfgDatExtRecord);
    const std::uint64_t itemBytes = std::uint64_t{layout.itemCount} * sizeof(cfg::CfgItemRecord);
    if (!CopyOut(&items, std::size_t{layout.itemCapacity} * sizeof(cfg::CfgItemRecord), bytes,
                 layout.itemsOffset, itemBytes) ||
        !CopyOut(&tables, static_cast<std::size_t>(layout.tablesSize), bytes, layout.tablesOffset,
                 layout.tablesSize) ||
        !CopyOut(&lfpRecords, static_cast<std::size_t>(lfpBytes), bytes, layout.lfpRecordsOffset,
                 lfpBytes) ||
        !CopyOut(&extRecords, static_cast<std::size_t>(extBytes), bytes, layout.extRecordsOffset,
                 extBytes)) {
        return 0;
    }

    LoadInkSetTable();

    items_ = std::move(items);
    tables_ = std::move(tables);
    for (int t = 0; t < cfg::kTableCount; ++t) {
        tableStart_[t] =
            tables_.Data() == nullptr ? nullptr : tables_.Data() + layout.tableOffset[t];
    }
    lfpRecords_ = std::move(lfpRecords);
    extRecords_ = std::move(extRecords);
    lfpHeader_ = layout.lfp;
    extHeader_ = layout.ext;
    itemCapacity_ = layout.itemCapacity;
    itemCount_ = layout.itemCount;
    itemGroups01_ = static_cast<std::uint16_t>(layout.cfg.groupCount[0] + layout.cfg.groupCount[1]);
    cfgHeader_ = layout.cfg;
    datHeader_ = layout.dat;
    return 1;
}

// ---- The chunked cache values.

int CCfgDat::WriteChunkedValue(const char* name, const void* data, std::uint32_t size) {
    const char* model = fileNames_.GetModelName();
    if (IsModelKeyValue(name)) {
        return registry_.WriteCfgCacheValue(model, name, platform::RegType::kBinary, data, size,
                                            name) == platform::kSuccess
                   ? 1
                   : 0;
    }
    const std::uint32_t chunks = size / kChunkBytes;
    char valueName[kValueNameChars];
    if (SafeFormat(valueName, sizeof valueName, "%s%s", name, "NUM") == 0) return 0;
    const std::int32_t count = static_cast<std::int32_t>(chunks);
    if (registry_.WriteCfgCacheValue(model, valueName, platform::RegType::kBinary, &count,
                                     sizeof count, name) != platform::kSuccess) {
        return 0;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::uint32_t chunk = 0; chunk <= chunks; ++chunk) {
        if (chunk == 0) {
            if (SafeCopy(valueName, sizeof valueName, name) == 0) return 0;
        } else if (SafeFormat(valueName, sizeof valueName, "%s%u", name, chunk + 1) == 0) {
            return 0;
        }
        const std::uint32_t bytesHere = chunk < chunks ? kChunkBytes : size % kChunkBytes;
        const std::uint8_t* from =
            bytes == nullptr ? nullptr : bytes + std::size_t{chunk} * kChunkBytes;
        if (registry_.WriteCfgCacheValue(model, valueName, platform::RegType::kBinary, from,
                                         bytesHere, name) != platform::kSuccess) {
            return 0;
        }
    }
    return 1;
}

std::uint32_t CCfgDat::ReadChunkedValue(const char* name, void* buffer, std::uint32_t size) {
    const char* model = fileNames_.GetModelName();
    char valueName[kValueNameChars];
    if (SafeFormat(valueName, sizeof valueName, "%s%s", name, "NUM") == 0) return 0;
    std::int32_t count = 0;
    std::uint32_t stored = 0;
    if (registry_.ReadCfgCacheValue(model, valueName, nullptr, &count, sizeof count, &stored,
                                    name) != platform::kSuccess ||
        stored != sizeof count) {
        count = 0;
    }
    if (count < 0 || std::uint64_t{static_cast<std::uint32_t>(count)} * kChunkBytes >
                         std::numeric_limits<std::uint32_t>::max()) {
        return 0;
    }
    const auto chunks = static_cast<std::uint32_t>(count);
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    std::uint64_t total = 0;
    for (std::uint32_t chunk = 0; chunk <= chunks; ++chunk) {
        if (chunk == 0) {
            if (SafeCopy(valueName, sizeof valueName, name) == 0) return 0;
        } else if (SafeFormat(valueName, sizeof valueName, "%s%u", name, chunk + 1) == 0) {
            return 0;
        }
        const std::uint32_t room = bytes == nullptr ? 0 : size - static_cast<std::uint32_t>(total);
        std::uint32_t bytesHere = 0;
        if (registry_.ReadCfgCacheValue(model, valueName, nullptr,
                                        bytes == nullptr ? nullptr : bytes + total, room,
                                        &bytesHere, name) != platform::kSuccess) {
            return 0;
        }
        // Every chunk but the last is full; the last holds the rest, possibly nothing.
        const bool whole = chunk < chunks ? bytesHere == kChunkBytes : bytesHere < kChunkBytes;
        if (!whole || (bytes != nullptr && bytesHere > room)) return 0;
        total += bytesHere;
        if (total > std::numeric_limits<std::uint32_t>::max()) return 0;
    }
    return static_cast<std::uint32_t>(total);
}

std::uint32_t CCfgDat::ReadCachedInkSetImage(void* buffer, std::uint32_t size) {
    const std::uint32_t single = ReadChunkedValue(kSingleSetName, buffer, size);
    if (single != 0) return single;
    return ReadChunkedValue(kSetNames[0], buffer, size);
}

// ---- The configuration files.

std::uint32_t CCfgDat::ReadCfgFile(int index, void* buffer, std::uint32_t size) {
    const std::uint32_t fileSize = GetCfgFileSize(index);
    if (buffer == nullptr) return fileSize;
    if (fileSize == 0 || fileSize > size) return 0;
    char path[kPathChars] = {};
    if (fileNames_.GetCfgFileName(path, sizeof path, index) == 0) return 0;
    CFileHandle file(path);
    if (file.Open(0) == 0) return 0;
    const std::int32_t read = file.Read(buffer, fileSize);
    return read >= 0 && static_cast<std::uint32_t>(read) == fileSize ? fileSize : 0;
}

std::uint32_t CCfgDat::GetCfgFileSize(int index) {
    char path[kPathChars] = {};
    if (fileNames_.GetCfgFileName(path, sizeof path, index) == 0) return 0;
    platform::FileStatus status{};
    if (!platform::QueryFileStatus(path, &status)) return 0;
    if (status.size < 0 || status.size > std::numeric_limits<std::uint32_t>::max()) return 0;
    return static_cast<std::uint32_t>(status.size);
}

std::int32_t CCfgDat::GetCfgFileTime(int index) {
    char path[kPathChars] = {};
    if (fileNames_.GetCfgFileName(path, sizeof path, index) == 0) return 0;
    platform::FileStatus status{};
    if (!platform::QueryFileStatus(path, &status)) return 0;
    return static_cast<std::int32_t>(status.modified);
}

int CCfgDat::HasDriverFileNames() {
    return fileNames_.GetPrinterName()[0] != '\0' && fileNames_.GetModelName()[0] != '\0' ? 1 : 0;
}

void CCfgDat::ShowCfgDatError(const char* text) {
    platform::ShowMessageBox(text, kMessageCaption,
                             platform::boxflags::kOk | platform::boxflags::kIconError);
}

// ---- The ink sets.

int CCfgDat::LoadInkSetTable() {
    if (inkSets_.Data() != nullptr && inkSetCount_ != 0) return 1;
    CGlobalBlock image;
    std::uint32_t size = ReadIntoBlock(
        [this](void* buffer, std::uint32_t capacity) {
            return ReadCachedInkSetImage(buffer, capacity);
        },
        &image);
    if (size == 0) {
        size = ReadIntoBlock(
            [this](void* buffer, std::uint32_t capacity) {
                return ReadCfgFile(0, buffer, capacity);
            },
            &image);
    }
    if (size == 0) return 0;

    cfg::ImageLayout layout;
    switch (cfg::CheckInkSetPart(image.Data(), size, &layout)) {
        case cfg::ImageCheck::kSound:
            break;
        case cfg::ImageCheck::kDatVersion:
            ShowCfgDatError(kDatVersionMessage);
            return 0;
        default:
            return 0;
    }
    const cfg::CfgDatHeader& dat = layout.dat;
    const std::uint64_t bytes = std::uint64_t{dat.InkSetCount} * sizeof(cfg::InkSetRecord);
    CGlobalBlock records;
    if (!CopyOut(&records, static_cast<std::size_t>(bytes), image.Data(), layout.inkSetsOffset,
                 bytes)) {
        return 0;
    }
    inkSets_ = std::move(records);
    inkSetCount_ = dat.InkSetCount;
    inkKeyMask_ = dat.InkKeyMask;
    defaultInkSetIndex_ = dat.DefaultInkSetIndex;
    inkKeyLength_ = static_cast<std::uint32_t>(InkKeyLengthOf(dat.InkConfig));
    return 1;
}

void CCfgDat::ReadPrinterInkInfo(cfg::PrinterInkInfo* out) {
    *out = {};
    std::uint32_t size = sizeof *out;
    if (registry_.GetPrinterData(nullptr, nullptr, static_cast<int>(RegValueId::kInkInfo), out,
                                 &size, 0) == platform::kSuccess) {
        return;
    }
    *out = {};
    if (LoadInkSetTable() == 0) return;
    out->present = 1;
    out->keyLength = inkKeyLength_;
    if (defaultInkSetIndex_ < inkSetCount_) {
        const auto* sets = reinterpret_cast<const cfg::InkSetRecord*>(inkSets_.Data());
        std::memcpy(out->key, sets[defaultInkSetIndex_].Key, cfg::kInkKeySize);
    }
}

int CCfgDat::FindInkSet(const std::uint8_t* key) {
    const auto* sets = reinterpret_cast<const cfg::InkSetRecord*>(inkSets_.Data());
    for (int set = 0; set < inkSetCount_; ++set) {
        if (std::memcmp(sets[set].Key, key, cfg::kInkKeySize) == 0) return set;
    }
    return 0;
}

int CCfgDat::FindPrinterInkSet() {
    cfg::PrinterInkInfo info;
    ReadPrinterInkInfo(&info);
    return FindInkSet(info.key);
}

int CCfgDat::GetInkSetUcfFileName(char* buffer, std::uint32_t size) {
    LoadInkSetTable();
    const int variant = inkSetCount_ < 2 ? 0 : FindPrinterInkSet();
    // Without a name from the lookup library the caller gets an empty one, not its old text.
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    fileNames_.GetUcfFileName(buffer, size, variant);
    return 1;
}

int CCfgDat::GetInkSetCfgFileName(char* buffer, std::uint32_t size) {
    LoadInkSetTable();
    const int variant = inkSetCount_ < 2 ? 0 : FindPrinterInkSet();
    return fileNames_.GetCfgFileName(buffer, size, variant);
}

// ---- Accessors that are more than one read.

int CCfgDat::GetInkKeyLength() { return InkKeyLengthOf(InkConfig()); }

int CCfgDat::GetInkLayout(InkLayoutRecord* out) {
    const std::uint32_t config = InkConfig();
    if (out == nullptr) return 0;
    out->InkKeyLength = InkKeyLengthOf(config);
    out->InkCount = static_cast<int>(config & 0xFF);
    out->Rows = (config & cfg::kInkConfigTwoRows) != 0 ? 2 : 1;
    out->Reserved = 0;
    return 1;
}

std::uint16_t* CCfgDat::GetItemWord16Address(int index) {
    cfg::CfgItemRecord* row = Row<cfg::CfgItemRecord>(index);
    if (row == nullptr) return nullptr;
    return reinterpret_cast<std::uint16_t*>(reinterpret_cast<std::uint8_t*>(row) +
                                            offsetof(cfg::CfgItemRecord, Word16));
}

int CCfgDat::CompareCfgItemRecord(int index, const void* buffer, std::size_t size) {
    const cfg::CfgItemRecord* row = Row<cfg::CfgItemRecord>(index);
    if (buffer == nullptr || row == nullptr || size != sizeof(cfg::CfgItemRecord)) return 0;
    return std::memcmp(buffer, row, sizeof(cfg::CfgItemRecord)) == 0 ? 1 : 0;
}

int CCfgDat::GetPaperWord48(int index) {
    const cfg::CfgPaperRecord* row = Row<cfg::CfgPaperRecord>(index);
    return row == nullptr ? 0 : cfg::LoadField(*row, &cfg::CfgPaperRecord::Word48);
}

int CCfgDat::GetExtCount(int* out) {
    EnsureLoaded();
    if (out == nullptr) return 0;
    if (extHeader_.version != cfg::kVersion) {
        *out = 0;
        return 0;
    }
    *out = extHeader_.count;
    return 1;
}
