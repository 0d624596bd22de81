#include "driverdata/command_table.h"

#include <cstdint>
#include <new>

// Command headers, one per family.
#include "driverdata/commands/display_string_command.h"
#include "driverdata/commands/job_struct_command.h"
#include "driverdata/commands/media_item_commands.h"
#include "driverdata/commands/output_switch_commands.h"
#include "driverdata/commands/page_layout_commands.h"
#include "driverdata/commands/paper_commands.h"
#include "driverdata/commands/print_mode_commands.h"
#include "driverdata/commands/printer_info_commands.h"
#include "driverdata/commands/value_commands.h"

namespace {

using MakeCommand = IDriverDataCommand* (*)(DriverDataContext* record, CommandStorage* storage);

template <typename Command>
IDriverDataCommand* Make(DriverDataContext* record, CommandStorage* storage) {
    static_assert(sizeof(Command) <= sizeof(CommandStorage));
    static_assert(alignof(Command) <= alignof(CommandStorage));
    return new (storage->bytes) Command(record);
}

struct CommandRow {
    std::int16_t dataId;
    std::int8_t level;
    MakeCommand make;
};

constexpr CommandRow kCommands[] = {
    {MVDD_ID_COPIES, 2, &Make<CCopiesCommand>},
    {MVDD_ID_ORIENTATION, 1, &Make<COrientationCommand>},
    {MVDD_ID_PAPER_SIZE16, 2, &Make<CPaperSize16Command>},
    {MVDD_ID_PAPER_SOURCE, 2, &Make<CPaperSourceCommand>},
    {MVDD_ID_COLOR, 2, &Make<CColorCommand>},
    {MVDD_ID_MEDIA_TYPE, 2, &Make<CMediaTypeCommand>},
    {MVDD_ID_MEDIA_ITEM, 2, &Make<CMediaItemCommand>},
    {MVDD_ID_OUTPUT_SWITCH, 3, &Make<COutputSwitchCommand>},
    {MVDD_ID_MEDIA_TYPE_ITEM, 3, &Make<CMediaTypeItemCommand>},
    {MVDD_ID_PRINT_MODE, 3, &Make<CPrintModeCommand>},
    {MVDD_ID_PAPER_SIZE, 2, &Make<CPaperSizeCommand>},
    {MVDD_ID_OUTPUT_SWITCH_PAIR, 2, &Make<COutputSwitchPairCommand>},
    {MVDD_ID_LAYOUT_OPTION, 3, &Make<CLayoutOptionCommand>},
    {MVDD_ID_PAGE_FLAG128, 2, &Make<CPageFlag128Command>},
    {MVDD_ID_MEDIA_OPTION_FLAG, 2, &Make<CMediaOptionFlagCommand>},
    {MVDD_ID_DISPLAY_STRING, 2, &Make<CDisplayStringCommand>},
    {MVDD_ID_PRINTER_INFO, 3, &Make<CPrinterInfoCommand>},
    {MVDD_ID_COLOR_MANAGEMENT_FLAG, 3, &Make<CColorManagementFlagCommand>},
    {MVDD_ID_PAPER_MARGIN_KIND, 3, &Make<CPaperMarginKindCommand>},
    {MVDD_ID_PAPER_MARGIN, 3, &Make<CPaperMarginCommand>},
    {MVDD_ID_INK_SET, 3, &Make<CInkSetCommand>},
    {MVDD_ID_MEDIA_TYPE_LIST, 3, &Make<CMediaTypeListCommand>},
    {MVDD_ID_MULTI_PAGE, 3, &Make<CMultiPageCommand>},
    {MVDD_ID_POSTER, 3, &Make<CPosterCommand>},
    {MVDD_ID_PAGE_GEOMETRY, 3, &Make<CPageGeometryCommand>},
    {MVDD_ID_FEATURE_FLAGS, 3, &Make<CFeatureFlagsCommand>},
    {MVDD_ID_JOB_STRUCT, 4, &Make<CJobStructCommand>},
    {MVDD_ID_PRINT_MODE_RECORD, 3, &Make<CPrintModeRecordCommand>},
    {MVDD_ID_COLOR_MANAGEMENT_MODE, 3, &Make<CColorManagementModeCommand>},
    {MVDD_ID_COLOR_MODE, 3, &Make<CColorModeCommand>},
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

IDriverDataCommand* CreateDriverDataCommand(DriverDataContext* record, int dataId,
                                            CommandStorage* storage) {
    const CommandRow* row = FindCommand(dataId);
    if (!row || !row->make) return nullptr;
    return row->make(record, storage);
}
