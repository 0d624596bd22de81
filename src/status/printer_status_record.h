// The printer's status as parsed from its status reply. Every field group starts with a has-flag:
// a value counts only while its flag is 1, and a list counts only while its block is not null too
// (use IsReported). Blocks are movable global memory, owned by whoever owns the record: a field
// parsed again frees its old block first, and FreeStatusBlocks frees them all.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/memory.h"

namespace status {

#pragma pack(push, 1)
struct PrinterStatusRecord {
    std::uint32_t HasStatus;
    std::uint8_t Status;
    std::uint32_t HasError;
    std::uint8_t Error;
    std::uint32_t HasWarnings;
    platform::GlobalHandle Warnings;  // counted byte list
    std::uint32_t HasPaperPath;
    std::uint8_t PaperPath[2];  // 255, 255 when not reported
    std::uint32_t HasCdData;
    std::uint8_t CdKind;
    std::uint16_t CdWordA;
    std::uint16_t CdWordB;
    std::uint8_t CdByteA1;
    std::uint8_t CdByteB1;
    std::uint8_t CdByteA2;
    std::uint8_t CdByteB2;
    std::uint8_t CdByteC;
    std::uint32_t HasInkValues;
    std::uint32_t HasMiValue;
    std::uint8_t InkValuesHead;
    platform::GlobalHandle InkValues;  // counted byte list: one row of inks, or two rows
    std::uint8_t MiValue;              // 255 until reported
    std::uint32_t HasRcValues;
    platform::GlobalHandle RcValues;  // counted byte list
    std::uint32_t HasInkColors;
    platform::GlobalHandle InkColors;  // counted int list of 16-bit colour codes
    std::uint32_t HasInkLevels;        // also covers InkStates
    platform::GlobalHandle InkLevels;  // counted byte list: 0 to 100, or 255 with a state
    platform::GlobalHandle InkStates;  // counted int list of InkState bits
    std::uint32_t HasIgValues;
    platform::GlobalHandle IgValues;  // counted int list of 24-bit values
    std::uint32_t HasSbText;
    platform::GlobalHandle SbText;  // text block: "SB:" and the field's bytes
    std::int32_t SbTextSize;
    std::uint32_t HasType14;
    std::uint8_t Type14Value;
    std::uint32_t HasIwfInfo;
    platform::GlobalHandle IwfInfo;  // counted byte list
    std::uint32_t HasType18;
    std::uint8_t Type18Value;
    std::uint32_t HasHtInfo;
    platform::GlobalHandle HtInfo;  // counted byte list
    std::uint32_t HasType1C;
    std::uint8_t Type1CValue;
    std::uint32_t HasRtInfo;
    std::uint8_t RtInfo;
    std::uint32_t HasHighPrecisionId;
    platform::GlobalHandle HighPrecisionId;  // the whole record: type, length, data
    std::uint32_t HasSerialNumber;
    platform::GlobalHandle SerialNumber;  // text block
    std::int32_t SerialNumberSize;
    std::uint32_t HasType24;
    platform::GlobalHandle Type24Values;  // counted byte list
    std::uint32_t HasType27;
    std::uint8_t Type27Value;
    std::uint32_t HasType28;
    std::uint32_t Type28Value;
};
#pragma pack(pop)

// The layout is the 32-bit one; natively the block handles widen.
#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(PrinterStatusRecord) == 177);
static_assert(offsetof(PrinterStatusRecord, Warnings) == 14);
static_assert(offsetof(PrinterStatusRecord, PaperPath) == 22);
static_assert(offsetof(PrinterStatusRecord, CdKind) == 28);
static_assert(offsetof(PrinterStatusRecord, CdByteC) == 37);
static_assert(offsetof(PrinterStatusRecord, InkValues) == 47);
static_assert(offsetof(PrinterStatusRecord, MiValue) == 51);
static_assert(offsetof(PrinterStatusRecord, InkStates) == 76);
static_assert(offsetof(PrinterStatusRecord, SbTextSize) == 96);
static_assert(offsetof(PrinterStatusRecord, HighPrecisionId) == 140);
static_assert(offsetof(PrinterStatusRecord, SerialNumberSize) == 152);
static_assert(offsetof(PrinterStatusRecord, Type28Value) == 173);
#endif

// State bits of InkStates. With any of the first four the level is 255.
namespace InkState {
inline constexpr std::uint32_t Refill = 0x01;        // 'r', "RE"
inline constexpr std::uint32_t Warning = 0x02;       // 'w', "WE"
inline constexpr std::uint32_t NotAvailable = 0x04;  // 'n', "NA"
inline constexpr std::uint32_t CheckInk = 0x08;      // 'i', "CI"
inline constexpr std::uint32_t LevelReported = 0x10;
}  // namespace InkState

inline constexpr std::uint8_t kPaperPathNotReported = 255;
inline constexpr std::uint8_t kMiValueNotReported = 255;

// Every field 0 and every block null, except MiValue and PaperPath (not reported). Frees nothing.
void InitStatusRecord(PrinterStatusRecord& record);

// Frees every block of the record and nulls its handle; flags and values stay.
void FreeStatusBlocks(PrinterStatusRecord& record);

// A list field counts only with its flag set over a live block.
inline bool IsReported(std::uint32_t hasFlag, platform::GlobalHandle list) {
    return hasFlag == 1 && list != nullptr;
}

// Owns a record's blocks for the record's life.
class StatusRecordOwner {
  public:
    StatusRecordOwner() { InitStatusRecord(record_); }
    StatusRecordOwner(const StatusRecordOwner&) = delete;
    StatusRecordOwner& operator=(const StatusRecordOwner&) = delete;
    ~StatusRecordOwner() { FreeStatusBlocks(record_); }

    PrinterStatusRecord& Get() { return record_; }
    const PrinterStatusRecord& Get() const { return record_; }

  private:
    PrinterStatusRecord record_;
};

}  // namespace status
