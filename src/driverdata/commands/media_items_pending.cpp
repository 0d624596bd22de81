// Placeholder until the media-item rules are built.
#include "driverdata/commands/command_base.h"

// Leaves the search record untouched, so only the return value tells the result. These definitions
// have the same signatures as those in media_items.cpp, so a program can link only one of the two
// files.
int CDriverDataCommand::FindItems(driverdata::MediaItemSearch*) { return 0; }
int CDriverDataCommand::ApplyItem(int, int, int) { return 0; }
int CDriverDataCommand::SetMediaItem(const MediaItemRecord&) { return MVDD_E_BAD_ARGUMENT; }
// Still writes the output, so callers that ignore the result read a defined 0.
int CDriverDataCommand::GetMaxItemLevel(std::int16_t* out) {
    *out = 0;
    return MVDD_OK;
}
int CDriverDataCommand::IsMediaUsable(int, int, int) { return 0; }
int CDriverDataCommand::IsMediaUsableOnSource(int, int, int, int) { return 0; }
int CDriverDataCommand::ListMediaTypesForSource(ValueListRecord*) { return MVDD_E_NOT_SUPPORTED; }
int CDriverDataCommand::FetchMediaTypeList(driverdata::ValueList*) { return MVDD_E_BAD_ARGUMENT; }
