#include "model/userdata/watermark_file.h"

#include <cstring>

#include "foundation/config/cfg_flags.h"
#include "model/userdata/user_data_io.h"

using userdata::WatermarkRecord;
using userdata::WatHeader;

int CWatermarkFile::Open() {
    if (TestDatFlags20(cfg::DatFlags20::kNoWatermarkFile)) return 0;
    FileNames().GetResourceDllPath(resourceDllPath_, kPathChars);
    FileNames().GetWatermarkFilePath(path_, kPathChars, 0);
    if (userdata::ProbeFile(path_) == userdata::FileState::kMissing) CreateEmptyFile();
    Load();
    return 1;
}

int CWatermarkFile::CreateEmptyFile() {
    if (path_[0] == '\0') return 0;
    CFileHandle file(path_);
    const int created = file.CreateNew();
    file.Close();
    return created;
}

int CWatermarkFile::Load() {
    header_.Free();
    CFileHandle file(path_);
    if (path_[0] == '\0' || !userdata::OpenForReading(file, nullptr)) return 0;
    CGlobalBlock header;
    if (!header.Allocate(sizeof(WatHeader)) ||
        !userdata::ReadUpTo(file, header.Data(), sizeof(WatHeader))) {
        return 0;
    }
    WatHeader fields{};
    std::memcpy(&fields, header.Data(), sizeof fields);
    if (cfg::LoadField(fields, &WatHeader::Version) != userdata::kWatVersion) {
        ShowCfgDatError(kVersionMessage);
        return 0;
    }
    const std::uint32_t fixed = cfg::LoadField(fields, &WatHeader::FixedCount);
    const std::uint32_t added = cfg::LoadField(fields, &WatHeader::AddedCount);
    const std::uint32_t capacity = cfg::LoadField(fields, &WatHeader::AddedCapacity);
    if (table_.Data() == nullptr) {
        std::uint32_t tableBytes = 0;
        if (!userdata::TableBytes(std::uint64_t{fixed} + capacity, sizeof(WatermarkRecord),
                                  &tableBytes) ||
            !table_.Allocate(tableBytes)) {
            return 0;
        }
    }
    // Records past the table (an added count above the capacity, or a table of an earlier load)
    // are neither read nor counted.
    const std::uint64_t listed = std::uint64_t{fixed} + added;
    const std::uint32_t total =
        listed < TableRecords() ? static_cast<std::uint32_t>(listed) : TableRecords();
    if (!userdata::ReadUpTo(file, table_.Data(),
                            total * static_cast<std::uint32_t>(sizeof(WatermarkRecord)))) {
        return 0;
    }
    file.Close();
    fixedCount_ = fixed;
    addedCapacity_ = capacity;
    addedCount_ = added < capacity ? added : capacity;
    totalCount_ = total;
    header_ = std::move(header);
    return 1;
}

int CWatermarkFile::Save() {
    if (!EnsureLoaded() || header_.Data() == nullptr) return 0;
    CFileHandle file(path_);
    if (!userdata::OpenForWriting(file)) return 0;
    const bool written =
        userdata::WriteAll(file, header_.Data(), sizeof(WatHeader)) &&
        userdata::WriteAll(file, table_.Data(),
                           totalCount_ * static_cast<std::uint32_t>(sizeof(WatermarkRecord)));
    const bool closed = file.Close() != 0;
    return written && closed ? 1 : 0;
}

int CWatermarkFile::SetAddedCount(const std::uint32_t* count) {
    if (!IsReadyFor(count) || *count > addedCapacity_) return 0;
    addedCount_ = *count;
    if (header_.Data() != nullptr) {
        std::memcpy(header_.Data() + offsetof(WatHeader, AddedCount), count, sizeof *count);
    }
    return 1;
}

int CWatermarkFile::SetWatermarkCount(const std::uint32_t* count) {
    if (!IsReadyFor(count) || *count > TableRecords()) return 0;
    totalCount_ = *count;
    return 1;
}

int CWatermarkFile::GetWatermarkRecord(int index, void* buffer, std::size_t size) {
    const WatermarkRecord* row =
        buffer != nullptr && size == sizeof(WatermarkRecord) ? RowAt(index) : nullptr;
    if (row == nullptr) return 0;
    std::memcpy(buffer, row, sizeof(WatermarkRecord));
    return 1;
}

int CWatermarkFile::SetWatermarkRecord(int index, const void* data, std::size_t size) {
    WatermarkRecord* row =
        data != nullptr && size == sizeof(WatermarkRecord) ? RowAt(index) : nullptr;
    if (row == nullptr) return 0;
    std::memmove(row, data, sizeof(WatermarkRecord));
    return 1;
}

WatermarkRecord* CWatermarkFile::GetRecords() {
    return IsReady() ? reinterpret_cast<WatermarkRecord*>(table_.Data()) : nullptr;
}

int CWatermarkFile::ReplaceRecords(const void* data, std::size_t length) {
    if (!IsReady() || length > table_.Size() || (data == nullptr && length != 0)) return 0;
    if (length != 0) std::memmove(table_.Data(), data, length);
    return 1;
}
