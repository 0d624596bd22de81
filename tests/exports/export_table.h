// The export table as callers see it: name, ordinal and argument bytes, and whether the caller
// removes them.
#pragma once

#include <cstdint>

namespace exports_table {

// One row describes one export. The table test looks it up by name and by ordinal and requires
// both to give the same address.
struct ExportRow {
    const char* name;
    std::uint16_t ordinal;
    // Bytes of all the arguments together, four for each: IsSameProperty takes three, so 12. The
    // test pushes argumentBytes / 4 zero words, so the value must be a multiple of four.
    std::uint16_t argumentBytes;
    // True where the caller removes the arguments. The test then expects the callee to remove 0
    // bytes instead of argumentBytes.
    bool cdecl;
};

// Ordinals run in two blocks, 200 to 242 and 300 to 307, which makes 43 + 8 = 51 rows. The table
// test expects that count and finds nothing at 243 to 299 or at 308, so a new export needs a row
// here and a matching change there.
inline constexpr ExportRow kExports[] = {
    {"CreatePrintProperties", 200, 4, false},
    {"ReleasePrintProperties", 201, 4, false},
    {"IsSameProperty", 202, 12, false},
    {"Get_DevModeProperty", 203, 8, false},
    {"Get_ReplayOption", 204, 20, false},
    {"Set_ReplayOption", 205, 20, false},
    {"Get_PaperString", 206, 16, false},
    {"DoAutoRotate", 207, 4, true},
    {"CopyPrintProperties", 208, 4, false},
    {"PICPreset_CreateInstance", 209, 8, false},
    {"PICPreset_GetPresetOfIndex", 210, 12, false},
    {"PICPreset_GetPresetOfIndexW", 211, 12, false},
    {"PICPreset_GetPresetOfPresetID", 212, 12, false},
    {"PICPreset_GetPresetOfPresetIDW", 213, 12, false},
    {"PICPreset_PrinterSpecifies", 214, 12, false},
    {"PICPreset_PrinterSpecifiesW", 215, 12, false},
    {"PICPreset_SelectPreset", 216, 16, false},
    {"PICPreset_SelectPresetW", 217, 16, false},
    {"PICPreset_SetPresetOfIndex", 218, 12, false},
    {"PICPreset_SetPresetOfPresetID", 219, 12, false},
    {"CreateStruct", 220, 8, false},
    {"GetStruct", 221, 12, false},
    {"DestroyStruct", 222, 12, false},
    {"PIC_CreateInstance", 223, 8, false},
    {"PIC_DisposeInstance", 224, 4, false},
    {"PIC_GetData", 225, 12, false},
    {"PIC_GetDataW", 226, 12, false},
    {"PIC_GetDevMode", 227, 12, false},
    {"PIC_GetDevModeW", 228, 12, false},
    {"PIC_GetPrintingInfo", 229, 8, false},
    {"PIC_GetPrintingInfoW", 230, 8, false},
    {"PIC_GetRange", 231, 8, false},
    {"PIC_GetRangeW", 232, 8, false},
    {"PIC_GetString", 233, 16, false},
    {"PIC_GetStringW", 234, 16, false},
    {"PIC_PrintDialog", 235, 8, false},
    {"PIC_PrinterSpecifies", 236, 12, false},
    {"PIC_PrinterSpecifiesW", 237, 12, false},
    {"PIC_SetData", 238, 12, false},
    {"PIC_SetDataW", 239, 12, false},
    {"PIC_SetDevMode", 240, 8, false},
    {"PIC_SetDevModeW", 241, 8, false},
    {"PIC_SetToDriver", 242, 4, false},
    {"MVDD_GetOrgDevMode", 300, 8, false},
    {"MVDD_GetDrivInfo", 301, 8, false},
    {"MVDD_GetCmdLevel", 302, 8, false},
    {"MVDD_GetRange", 303, 12, false},
    {"MVDD_GetData", 304, 12, false},
    {"MVDD_SetData", 305, 12, false},
    {"MVDD_Open", 306, 4, false},
    {"MVDD_Close", 307, 4, false},
};

}  // namespace exports_table
