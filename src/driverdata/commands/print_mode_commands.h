// The print-mode commands: how colour is processed. The print mode (private word 242) as a value
// (MVDD_ID_PRINT_MODE) or through a record with a mode-based media list
// (MVDD_ID_PRINT_MODE_RECORD), and the colour-management mode (MVDD_ID_COLOR_MANAGEMENT_MODE).
//
// The choices offered follow the current media and colour mode as the configuration data
// describes them; a set accepts only an offered choice, applies what depends on it and marks the
// settings as changed.
#pragma once

#include "driverdata/commands/command_base.h"

// MVDD_ID_PRINT_MODE: set takes the print mode as the value, get writes it as a signed 16-bit
// number, range lists the offered print modes (unsigned 16-bit) in a ValueListRecord.
class CPrintModeCommand : public CDriverDataCommand {
  public:
    explicit CPrintModeCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;

    // Stores the print mode with the colour-management mode and words that go with it, then
    // marks the settings as changed.
    void ApplyPrintMode(int printMode);
    // The media the given one links to for a colour code (its index into *linkedIndexOut);
    // 1 when that media offers the colour, else 0.
    int GetLinkedMedia(int mediaIndex, int colorCode, int* linkedIndexOut);
    // The processing code of the model's colour processing class: 3, 2, 4, or 0.
    int GetProcessingCode();
};

// MVDD_ID_PRINT_MODE_RECORD: set takes the first 12 bytes of a PrintModeRecord (a mode 6, 8 or
// 9 that the current media type must offer), get fills a whole one, range fills a
// PrintModeMediaListRecord.
class CPrintModeRecordCommand : public CPrintModeCommand {
  public:
    explicit CPrintModeRecordCommand(DriverDataContext* record) : CPrintModeCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};

// MVDD_ID_COLOR_MANAGEMENT_MODE: set and get a ColorManagementModeRecord, range a
// ColorManagementModeListRecord.
class CColorManagementModeCommand : public CDriverDataCommand {
  public:
    explicit CColorManagementModeCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};
