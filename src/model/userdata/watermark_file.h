// CWatermarkFile: the watermark list of one printer model, read from its watermark file
// (wat_format.h): each entry names a watermark, its bitmap and the placement values that a
// selection copies into the DEVMODE.
//
// Contracts:
// - The file is read on the first operation that needs it. When it is missing an empty one is
//   made, which (like any file without the right version) shows kVersionMessage and leaves the
//   store without a header: every record operation then answers 0, while EnsureLoaded still
//   answers 1. A model whose configuration says it has no watermark file reads and makes
//   nothing, and EnsureLoaded answers 0.
// - Record operations take a 16-bit index below the total count and answer 0, changing
//   nothing, for any other index or a null pointer. Getters give s16 fields sign-extended and
//   u16 ones zero-extended; setters store the low 16 bits. Copies take exactly the field's
//   size; texts are copied out with SafeCopyN (at most the field's characters into a buffer of
//   count characters) and answer 1.
// - No count passes what the table holds: the total is at most the table's records, the added
//   count at most the added capacity. Changes stay in memory until Save.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/config/cfg_dat.h"
#include "foundation/config/global_block.h"
#include "foundation/text/safe_string.h"
#include "model/userdata/wat_format.h"
#include "platform/modules.h"

class CWatermarkFile : public virtual CCfgDat {
  private:
    using W = userdata::WatermarkRecord;

  public:
    static constexpr char kVersionMessage[] = "Version Error of wat file";
    static constexpr std::size_t kPathChars = 260;

    CWatermarkFile() = default;
    ~CWatermarkFile() override = default;

    // ---- Loading and saving.

    // 1 when a header is held; otherwise Open's answer.
    int EnsureLoaded() { return header_.Data() != nullptr ? 1 : Open(); }
    // 0 for a model without a watermark file. Otherwise names both files, makes the watermark
    // file empty when it is missing, loads it and answers 1 whatever the load gave.
    int Open();
    // Reads the header and the records. 0, with no header held and the counts as they were,
    // when the file does not open or read, has the wrong version (shown as kVersionMessage) or
    // gives a table too large to hold.
    int Load();
    // Makes the watermark file with length 0 when it does not exist; 1 when it was made.
    int CreateEmptyFile();
    // Writes the held header and the total count of records. 1, or 0 when nothing is loaded or
    // the file cannot be opened or fully written.
    int Save();

    // ---- Guards.

    int IsReady() { return EnsureLoaded() == 1 ? 1 : 0; }
    int IsReadyFor(const void* pointer) { return pointer != nullptr && IsReady() ? 1 : 0; }
    int IsValidIndex(int index) {
        return IsReady() && static_cast<std::uint16_t>(index) < totalCount_ ? 1 : 0;
    }
    int IsValidIndexFor(int index, const void* pointer) {
        return pointer != nullptr && IsValidIndex(index) ? 1 : 0;
    }

    // ---- Counts: 1 with the count, 0 for a null pointer or a store that cannot be loaded.

    int GetWatermarkCount(std::uint32_t* out) { return GetCount(totalCount_, out); }
    int GetFixedCount(std::uint32_t* out) { return GetCount(fixedCount_, out); }
    int GetAddedCount(std::uint32_t* out) { return GetCount(addedCount_, out); }
    int GetAddedCapacity(std::uint32_t* out) { return GetCount(addedCapacity_, out); }
    // The added count, here and in the held header; the total stays. 0, changing nothing, for
    // a count above the added capacity.
    int SetAddedCount(const std::uint32_t* count);
    // The total count; the header stays. 0, changing nothing, for a count above the records
    // the table holds.
    int SetWatermarkCount(const std::uint32_t* count);

    // ---- Records.

    int GetWatermarkType(int index, int* out) { return Get(&W::Type, index, out); }
    int GetWatermarkDword2(int index, int* out) { return Get(&W::Dword2, index, out); }
    int GetWatermarkPosition(int index, int* out) { return Get(&W::Position, index, out); }
    int SetWatermarkPosition(int index, int value) { return Set(&W::Position, index, value); }
    int GetWatermarkSize(int index, int* out) { return Get(&W::Size, index, out); }
    int SetWatermarkSize(int index, int value) { return Set(&W::Size, index, value); }
    int GetWatermarkFlags(int index, int* out) { return Get(&W::Flags, index, out); }
    int SetWatermarkFlags(int index, int value) { return Set(&W::Flags, index, value); }
    int GetWatermarkWord280(int index, int* out) { return Get(&W::Word280, index, out); }
    int GetWatermarkAspect(int index, int* out) { return Get(&W::Aspect, index, out); }
    int SetWatermarkAspect(int index, int value) { return Set(&W::Aspect, index, value); }
    // Red, green, blue and a fourth byte.
    int GetWatermarkColor(int index, void* buffer, std::size_t size) {
        return CopyOut(&W::Color, index, buffer, size);
    }
    // Left, top, right, bottom as four s32.
    int GetWatermarkRect(int index, void* buffer, std::size_t size) {
        return CopyOut(&W::Rect, index, buffer, size);
    }
    int SetWatermarkRect(int index, const void* data, std::size_t size) {
        return CopyIn(&W::Rect, index, data, size);
    }
    // The whole 816-byte record.
    int GetWatermarkRecord(int index, void* buffer, std::size_t size);
    int SetWatermarkRecord(int index, const void* data, std::size_t size);
    int GetWatermarkName(int index, char* buffer, std::size_t count) {
        return TextOut(&W::Name, index, buffer, count);
    }
    int GetWatermarkBitmapPath(int index, char* buffer, std::size_t count) {
        return TextOut(&W::BitmapPath, index, buffer, count);
    }
    int GetWatermarkString550(int index, char* buffer, std::size_t count) {
        return TextOut(&W::String550, index, buffer, count);
    }

    // ---- The table.

    // The record table, valid until the store is destroyed; null when it is not loaded.
    userdata::WatermarkRecord* GetRecords();
    // Copies length bytes over the table: 1, or 0 when they do not fit in it.
    int ReplaceRecords(const void* data, std::size_t length);

  private:
    W* RowAt(int index) {
        return IsValidIndex(index)
                   ? reinterpret_cast<W*>(table_.Data()) + static_cast<std::uint16_t>(index)
                   : nullptr;
    }
    std::uint32_t TableRecords() const {
        return static_cast<std::uint32_t>(table_.Size() / sizeof(W));
    }
    int GetCount(const std::uint32_t& count, std::uint32_t* out) {
        if (!IsReadyFor(out)) return 0;
        *out = count;
        return 1;
    }

    template <typename Field>
    int Get(Field W::*field, int index, int* out) {
        const W* row = out != nullptr ? RowAt(index) : nullptr;
        if (row == nullptr) return 0;
        *out = static_cast<int>(cfg::LoadField(*row, field));
        return 1;
    }
    template <typename Field>
    int Set(Field W::*field, int index, int value) {
        W* row = RowAt(index);
        if (row == nullptr) return 0;
        cfg::StoreField(*row, field, static_cast<Field>(value));
        return 1;
    }
    template <typename Field>
    int CopyOut(Field W::*field, int index, void* buffer, std::size_t size) {
        const W* row = buffer != nullptr && size == sizeof(Field) ? RowAt(index) : nullptr;
        if (row == nullptr) return 0;
        std::memcpy(buffer, &((*row).*field), sizeof(Field));
        return 1;
    }
    template <typename Field>
    int CopyIn(Field W::*field, int index, const void* data, std::size_t size) {
        W* row = data != nullptr && size == sizeof(Field) ? RowAt(index) : nullptr;
        if (row == nullptr) return 0;
        std::memmove(&((*row).*field), data, sizeof(Field));
        return 1;
    }
    template <std::size_t N>
    int TextOut(char (W::*field)[N], int index, char* buffer, std::size_t count) {
        const W* row = buffer != nullptr ? RowAt(index) : nullptr;
        if (row == nullptr) return 0;
        SafeCopyN(buffer, count, (*row).*field, N);
        return 1;
    }

    std::uint32_t totalCount_ = 0;
    std::uint32_t fixedCount_ = 0;
    std::uint32_t addedCount_ = 0;
    std::uint32_t addedCapacity_ = 0;
    CGlobalBlock header_;  // the header as read, while loaded
    CGlobalBlock table_;   // (FixedCount + AddedCapacity) records of the first load
    char path_[kPathChars] = {};
    char resourceDllPath_[kPathChars] = {};
    // The resource DLL when something loads it; released with the store.
    platform::UniqueModule resourceModule_;
};
