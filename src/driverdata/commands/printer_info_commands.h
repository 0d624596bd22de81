// Data ids 217, 223 and 231: read-only descriptions of the printer model rather than of a
// setting. Each offers only the get operation.
#pragma once

#include <cstdint>

#include "driverdata/commands/command_base.h"

// Data id 217: the model's category, inks, disk revision and ink-key bytes, read from the model
// information file and the configuration data. A record with a state block reads them once and
// keeps them until MVDD_Close.
class CPrinterInfoCommand : public CDriverDataCommand {
  public:
    explicit CPrinterInfoCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

    // Copies the 44 bytes of source into destination but keeps the destination's own text
    // pointer; when that is non-null, the source's disk-revision text goes into it
    // (MVDD_DISK_REVISION_SIZE bytes, terminated).
    static void CopyPrinterInfo(PrinterInfoRecord* destination, const PrinterInfoRecord& source);

  protected:
    int DoSet(void* data) override;
    // PrinterInfoRecord: 0, MVDD_E_BAD_ARGUMENT or MVDD_E_NO_MODEL.
    int DoGet(void* data) override;
    int DoRange(void* data) override;

    // Fills the record from the model information file; its text pointer, when non-null, takes
    // the disk revision (MVDD_DISK_REVISION_SIZE bytes). MVDD_E_NO_MODEL when the file has no
    // path: then only Version is written.
    int ReadPrinterInfo(PrinterInfoRecord* record);
    // Up to four bytes of the selected ink set's key, those the ink-key mask marks (positions 0
    // to 15, from the lowest), packed from the low byte up; 0 for an empty mask.
    std::uint32_t PackInkSlotBytes();
};

// Data id 223: the media type and two ink-related values.
class CInkSetCommand : public CDriverDataCommand {
  public:
    explicit CInkSetCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    // InkSetInfoRecord, header written here: 0 or MVDD_E_BAD_ARGUMENT.
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};

// Data id 231: a fixed feature word.
class CFeatureFlagsCommand : public CDriverDataCommand {
  public:
    explicit CFeatureFlagsCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    // FeatureFlagsRecord, header written here: 0 or MVDD_E_BAD_ARGUMENT.
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};
