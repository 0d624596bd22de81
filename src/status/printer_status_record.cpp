/*
 * Puts a status record into its nothing-reported state and gives back the memory blocks it has
 * come to hold.
 */
#include "status/printer_status_record.h"

#include <cstring>

#include "status/reply_blocks.h"

namespace status {

// Handles already in the record are overwritten, so a filled record must go through
// FreeStatusBlocks first.
void InitStatusRecord(PrinterStatusRecord& record) {
    std::memset(&record, 0, sizeof record);
    record.MiValue = kMiValueNotReported;
    record.PaperPath[0] = kPaperPathNotReported;
    record.PaperPath[1] = kPaperPathNotReported;
}

// Storing Freed's result back leaves no stale handle for a later parse or a second call.
void FreeStatusBlocks(PrinterStatusRecord& record) {
    record.Warnings = Freed(record.Warnings);
    record.InkValues = Freed(record.InkValues);
    record.RcValues = Freed(record.RcValues);
    record.InkColors = Freed(record.InkColors);
    record.InkLevels = Freed(record.InkLevels);
    record.InkStates = Freed(record.InkStates);
    record.IgValues = Freed(record.IgValues);
    record.SbText = Freed(record.SbText);
    record.IwfInfo = Freed(record.IwfInfo);
    record.HtInfo = Freed(record.HtInfo);
    record.HighPrecisionId = Freed(record.HighPrecisionId);
    record.SerialNumber = Freed(record.SerialNumber);
    record.Type24Values = Freed(record.Type24Values);
}

}  // namespace status
