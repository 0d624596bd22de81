#include "driverdata/command_table.h"

#include <cstdint>

// Command headers, one per family.

namespace {

using MakeCommand = std::unique_ptr<IDriverDataCommand> (*)(DriverDataContext* record);

template <typename Command>
std::unique_ptr<IDriverDataCommand> Make(DriverDataContext* record) {
    return std::make_unique<Command>(record);
}

struct CommandRow {
    std::int16_t dataId;
    std::int8_t level;
    MakeCommand make;
};

constexpr CommandRow kCommands[] = {
    {MVDD_ID_COPIES, 2, nullptr},
    {MVDD_ID_ORIENTATION, 1, nullptr},
    {MVDD_ID_PAPER_SIZE16, 2, nullptr},
    {MVDD_ID_PAPER_SOURCE, 2, nullptr},
    {MVDD_ID_COLOR, 2, nullptr},
    {MVDD_ID_MEDIA_TYPE, 2, nullptr},
    {MVDD_ID_MEDIA_ITEM, 2, nullptr},
    {MVDD_ID_OUTPUT_SWITCH, 3, nullptr},
    {MVDD_ID_MEDIA_TYPE_ITEM, 3, nullptr},
    {MVDD_ID_PRINT_MODE, 3, nullptr},
    {MVDD_ID_PAPER_SIZE, 2, nullptr},
    {MVDD_ID_OUTPUT_SWITCH_PAIR, 2, nullptr},
    {MVDD_ID_LAYOUT_OPTION, 3, nullptr},
    {MVDD_ID_PAGE_FLAG128, 2, nullptr},
    {MVDD_ID_MEDIA_OPTION_FLAG, 2, nullptr},
    {MVDD_ID_DISPLAY_STRING, 2, nullptr},
    {MVDD_ID_PRINTER_INFO, 3, nullptr},
    {MVDD_ID_COLOR_MANAGEMENT_FLAG, 3, nullptr},
    {MVDD_ID_PAPER_MARGIN_KIND, 3, nullptr},
    {MVDD_ID_PAPER_MARGIN, 3, nullptr},
    {MVDD_ID_INK_SET, 3, nullptr},
    {MVDD_ID_MEDIA_TYPE_LIST, 3, nullptr},
    {MVDD_ID_MULTI_PAGE, 3, nullptr},
    {MVDD_ID_POSTER, 3, nullptr},
    {MVDD_ID_PAGE_GEOMETRY, 3, nullptr},
    {MVDD_ID_FEATURE_FLAGS, 3, nullptr},
    {MVDD_ID_JOB_STRUCT, 4, nullptr},
    {MVDD_ID_PRINT_MODE_RECORD, 3, nullptr},
    {MVDD_ID_COLOR_MANAGEMENT_MODE, 3, nullptr},
    {MVDD_ID_COLOR_MODE, 3, nullptr},
};

const CommandRow* FindCommand(int dataId) {
    for (const CommandRow& row : kCommands) {
        if (row.dataId == dataId) return &row;
    }
    return nullptr;
}

}  // namespace

int GetDriverDataCommandLevel(int dataId) {
    const CommandRow* row = FindCommand(dataId);
    return row ? row->level : -1;
}

std::unique_ptr<IDriverDataCommand> CreateDriverDataCommand(DriverDataContext* record, int dataId) {
    const CommandRow* row = FindCommand(dataId);
    if (!row || !row->make) return nullptr;
    return row->make(record);
}
