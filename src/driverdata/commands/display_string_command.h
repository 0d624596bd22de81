// Data id 213: the display texts and file paths that belong to the current settings. Texts come
// from the driver's resource DLL, paths from the settings model and the lookup library. Only
// the get operation exists.
#pragma once

#include "driverdata/commands/command_base.h"

class CDisplayStringCommand : public CDriverDataCommand {
  public:
    explicit CDisplayStringCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    // DisplayStringRecord: 0, MVDD_E_BAD_ARGUMENT or MVDD_E_NO_MODEL.
    int DoGet(void* data) override;
    int DoRange(void* data) override;

    // Copies string stringId of the resource DLL into buffer (capacity in characters,
    // terminator included), cut to fit; a string the DLL lacks normally leaves it empty.
    // 1 when a resource DLL is loaded, 0 without one (buffer untouched).
    virtual int LoadText(int stringId, char* buffer, int capacity);

  private:
    int GetPaperName(int paperId, char* text);
    int GetSourceName(int sourceId, char* text);
    int GetMediaTypeName(int mediaTypeId, char* text);
    int GetValue656Name(int value, char* text);
    int GetDriverModulePath(int value, char* text);
    int GetNotice(int value, char* text);
    // LoadText, with MVDD_E_NO_MODEL in place of a missing DLL.
    int LoadInto(int stringId, char* text, int capacity);
    bool NoticeApplies(int value);
    bool SwitchNoticeApplies();
};
