// The commands that choose among the configuration's items: by media type, colour code and level
// (MVDD_ID_MEDIA_ITEM), the item with id 3 of a media type (MVDD_ID_MEDIA_TYPE_ITEM), and the
// levels a media type offers (MVDD_ID_MEDIA_TYPE_LIST).
#pragma once

#include "driverdata/commands/command_base.h"

namespace driverdata {

// The display code of a level entry, from the item's word 4 and its level (word 2); 0 for any
// pair without a code.
int MapLevelCode(int itemWord4, int itemWord2);

}  // namespace driverdata

// Set: MediaItemRecord, through SetMediaItem. Get: MediaItemRecord. Range: the highest level as
// a 16-bit variable.
class CMediaItemCommand : public CDriverDataCommand {
  public:
    explicit CMediaItemCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};

// Set: the first 4 bytes of a MediaTypeItemRecord. Get: MediaTypeItemRecord. Range:
// MediaTypeItemListRecord.
class CMediaTypeItemCommand : public CDriverDataCommand {
  public:
    explicit CMediaTypeItemCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};

// Range only: MediaLevelListRecord.
class CMediaTypeListCommand : public CDriverDataCommand {
  public:
    explicit CMediaTypeListCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};
