// The replay answers that have files of their own, for the dispatch of Get_ReplayOption.
// Each writes into out only when out is given and size suffices, and answers the size of its
// answer (negative for the page placements of a poster) or -1.
#pragma once

#include <cstdint>

#include "mvuict/printprops.h"

class CSettingsModel;

namespace printprops {

// Pages per sheet: 0 for MultiPage 0, 2 for a booklet, 1, 2 or 4 for MultiPage 1 to 3, and the
// negative number of tiles of a poster (-4, -9, -16).
int GetLayoutPageCount(CSettingsModel& model);

// Type 2: the page geometry of kind 1, 2 or 3.
int GetReplayPageGeometry(PrintPropertiesRecord& record, CSettingsModel& model, int kind, void* out,
                          int size);
// Type 4: one PagePlacementRecord per page.
int GetPagePlacement(PrintPropertiesRecord& record, CSettingsModel& model, int kind, void* out,
                     int size);

// Shared by the page geometry and the page placement (page_geometry.cpp).
// The print margins in dots, left, top, right, bottom of the sheet as the page lies on it: what
// the page geometry takes from the printable size, and what a roll banner is shifted by.
void GetReplayPrintMargins(CSettingsModel& model, int selection, std::int32_t out[4]);
// The first paper source whose id is dmDefaultSource; -1 when none.
int FindReplaySource(CSettingsModel& model);
// Wide media: the current media type's flag word +8 has the roll media flag 0x200000.
bool IsWideReplayMedia(CSettingsModel& model);

// Loads the printer's status into the model once per record (BidiLoaded) and sets StatusFlags.
void LoadBidiStatusIntoModel(PrintPropertiesRecord& record, CSettingsModel& model);
// Type 27's answer: StatusFlags (loaded first for kind 2 and above) and the platen bit.
int GetStatusCheckFlags(PrintPropertiesRecord& record, CSettingsModel& model, int kind);

}  // namespace printprops
