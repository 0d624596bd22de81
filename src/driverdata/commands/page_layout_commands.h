// The page layout commands: pages per sheet and poster size (MVDD_ID_MULTI_PAGE), the poster
// options and the tiles to print (MVDD_ID_POSTER), and the printed area on the page in device
// dots (MVDD_ID_PAGE_GEOMETRY, read only). Every record begins with a DataRecordHeader; a
// missing record or a header that does not match answers MVDD_E_BAD_ARGUMENT.
#pragma once

#include <cstdint>

#include "driverdata/commands/command_base.h"

// MVDD_ID_MULTI_PAGE: MultiPageRecord. Only one page per sheet and the posters can be set.
class CMultiPageCommand : public CDriverDataCommand {
  public:
    explicit CMultiPageCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;

    // The MVDD_MULTI_PAGE_ bits the paper allows: one page per sheet always, posters as long as
    // each tile stays within 16-bit lengths of 1/360 inch.
    int GetOfferedPosterSizes();
};

// MVDD_ID_POSTER: PosterRecord; only posters have options and tiles.
class CPosterCommand : public CDriverDataCommand {
  public:
    explicit CPosterCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;

    // One bit per tile of the current poster; 0 when the layout is no poster.
    std::uint32_t GetPosterTileMask();
};

// MVDD_ID_PAGE_GEOMETRY: PageGeometryRecord, get only. Answers MVDD_E_RANGE, with -1 in every
// value field, unless one page is printed per sheet without scaling.
class CPageGeometryCommand : public CDriverDataCommand {
  public:
    explicit CPageGeometryCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;

    // The current paper's margins of the roll or borderless source, left, top, right, bottom in
    // 1/360 inch, for its margin kind.
    void GetRollPaperMargins(std::int32_t* marginsOut);
};
