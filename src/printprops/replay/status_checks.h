// The two halves of the replay status check that the loader hands on: what the status tells of
// the printer's identifiers goes into its values, and the status is compared with the job.
#pragma once

#include <cstdint>

#include "mvuict/printprops.h"

class CPrinterStatus;
class CSettingsModel;

namespace printprops {

// "HPIInfo" with "HighPrecisionID", and "BRSInfo" with "SerialNo", as the configuration asks
// for them. A status without the identifier (also one never read) records that none was
// reported. Failed writes are ignored.
void StorePrinterIdentifiers(const CPrinterStatus& status, CSettingsModel& model);

// The MVPP_STATUS_ bits of a parsed status against the job of record (0x400 is never among
// them). May set record.ModeControlFlag and rewrite the printer's "ModeControl".
std::uint32_t ComputeStatusFlags(PrintPropertiesRecord& record, CSettingsModel& model,
                                 const CPrinterStatus& status);

}  // namespace printprops
