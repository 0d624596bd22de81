// CPrinterStatus: reads one status reply from a printer through the status-monitor library
// "MVSTMON.DLL", parses it into a PrinterStatusRecord and answers questions about it. One reader
// serves one call on the caller's thread; everything it opened or allocated is released by its
// destructor, whatever state an operation left it in.
#pragma once

#include <cstdint>

#include "foundation/config/cfg_image.h"
#include "foundation/registry/printer_value_records.h"
#include "platform/callconv.h"
#include "platform/memory.h"
#include "platform/modules.h"
#include "status/printer_status_record.h"

#pragma pack(push, 1)
// One channel as the status-monitor library lists it.
struct RJChanneInfo_ {
    std::uint32_t Id;
    std::uint16_t Flags;  // kCarriesStatus marks a channel that can carry the status
    std::uint16_t Unused;
};
#pragma pack(pop)
static_assert(sizeof(RJChanneInfo_) == 8);

namespace bidi {
inline constexpr char kLibraryName[] = "MVSTMON.DLL";
inline constexpr std::uint16_t kFirstOrdinal = 201;
inline constexpr int kEntryCount = 7;
inline constexpr std::int32_t kErrorBufferSize = -4;
inline constexpr std::uint16_t kCarriesStatus = 0x4;

// Ordinals 201 to 207; every result is a 32-bit int whose negative values are error codes.
using BidiOpen = std::int32_t(PLATFORM_STDCALL*)(const char* printer, std::int32_t zero,
                                                 void** connection);
using BidiClose = std::int32_t(PLATFORM_STDCALL*)(void* connection);
// Size in bytes, in and out.
using BidiListChannels = std::int32_t(PLATFORM_STDCALL*)(void* connection, std::int32_t one,
                                                         const char* printer, void* buffer,
                                                         std::uint32_t* size);
using BidiOpenChannel = std::int32_t(PLATFORM_STDCALL*)(void* connection, std::int32_t one,
                                                        const char* printer, std::uint32_t id);
using BidiCloseChannel = std::int32_t(PLATFORM_STDCALL*)(void* connection, std::int32_t channel);
using BidiRead = std::int32_t(PLATFORM_STDCALL*)(void* connection, std::int32_t channel,
                                                 void* buffer, std::uint32_t* size);
}  // namespace bidi

class CPrinterStatus {
  public:
    // Names are cut to 260 characters; a null name leaves the reader without a status.
    CPrinterStatus(const char* modelName, const char* printerName,
                   const InkLayoutRecord& inkLayout);
    CPrinterStatus(const CPrinterStatus&) = delete;
    CPrinterStatus& operator=(const CPrinterStatus&) = delete;
    ~CPrinterStatus();

    // 1 when a status channel was chosen and opened, else 0 (errors traced by name).
    int OpenStatusChannel();
    // The read's result (0 or more) when the reply was read, else 0.
    int ReadStatusReply();
    // 0 when the reply held by the reader was understood, else -1.
    int ParseStatusReply();
    // 1, or 0 when the library cannot be loaded (the entry points are then null). An entry
    // point the library does not export stays null, and the operation needing it fails.
    int LoadBidiLibrary();
    static void TraceBidiError(std::int32_t code);
    static void TraceText(const char* text);

    // Status queries. List results are the record's own blocks; the caller does not free them.
    platform::GlobalHandle GetIwfInfo() const;
    platform::GlobalHandle GetHtInfo() const;
    platform::GlobalHandle GetInkLevels() const;
    platform::GlobalHandle GetInkColors() const;
    platform::GlobalHandle GetRcValues() const;
    platform::GlobalHandle GetSerialNumberData() const;
    platform::GlobalHandle GetHighPrecisionId() const;
    std::int32_t GetHighPrecisionIdSize() const;
    int TestType1C() const;
    int HasWarningCodeZero() const;
    int HasNonzeroType24() const;
    std::uint8_t GetPaperPath() const;
    std::uint8_t GetCdByteC() const;
    std::uint32_t HasRtInfo() const;
    std::uint8_t GetRtInfo() const;
    std::uint16_t FindCurrentInkSlot() const;
    // Bit 0: a warning for the current ink slot; bit 16: a warning for another slot.
    std::uint32_t GetInkSlotWarnings() const;
    // Fills a zeroed record; answers the first paper path byte.
    std::uint8_t FillCnf3DataRecord(Cnf3DataRecord* record) const;
    InkInfoRecord* BuildInkInfo(InkInfoRecord* record) const;

    // Evaluation operations.
    std::uint32_t EvaluateStatusFlags() const;
    static int IsStatusFlagsError(std::uint32_t flags);
    std::uint32_t GetInkStateFlags(std::uint32_t index) const;  // index from 1
    int TestType14() const;
    int GetPaperPathKind() const;
    int TestType18Is2() const;
    int TestType18Is5() const;
    int HasIgValue5() const;
    // Pointers into InkValues, valid while the reader lives; null and 0 without values.
    const std::uint8_t* GetInkValuesRow1(std::int32_t* count) const;
    const std::uint8_t* GetInkValuesRow2(std::int32_t* count) const;
    int GetRtInfoValue(std::uint8_t* out) const;

    char PrinterName[260];
    char ModelName[260];
    std::int32_t ReadPosition;
    const std::uint8_t* RecordArea;
    std::int32_t ReplyLength;
    platform::GlobalHandle ReplyBuffer;
    std::uint16_t ReplyForm;
    platform::GlobalHandle InkLayout;
    status::PrinterStatusRecord StatusRecord;
    std::int32_t Channel;
    platform::Module MonitorModule;
    void* Connection;
    RJChanneInfo_ ChannelEntry;
    platform::ProcAddress EntryPoints[bidi::kEntryCount];

  private:
    InkLayoutRecord Layout() const;
    const std::uint8_t* InkValuesRow(int row, std::int32_t* count) const;
};
