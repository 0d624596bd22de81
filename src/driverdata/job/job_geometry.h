// Geometry queries on a settings model that the job layout record and the print-properties
// functions share. Model units are 1/360 inch; a conversion to dots is (v x dpi + 180) / 360.
// Margins are left, top, right, bottom.
#pragma once

#include <cstdint>

class CSettingsModel;

namespace jobgeometry {

// The index of the first paper record the current source allows whose id is the output paper
// size; the last paper index when none matches.
int FindCurrentPaperEntry(CSettingsModel& model);
// The attribute word (paper flag word +20) of the current paper, or of the last paper record
// while a user paper is selected.
std::uint32_t GetCurrentPaperAttributes(CSettingsModel& model);
// The four margins of the current paper entry in model units; selector -1 asks for the paper's
// own margin record, any other value for the selected margin kind.
void GetPaperMarginSet(CSettingsModel& model, int selector, std::int32_t out[4]);
// GetPaperMarginSet converted to dots, all four with the x resolution.
void GetPaperMarginsInDots(CSettingsModel& model, int selector, std::int32_t out[4]);
// The configuration's own margin record of the current paper in dots (x resolution), for the
// layouts that use it; four zeros otherwise.
void GetConfigMarginsInDots(CSettingsModel& model, std::int32_t out[4]);
// The physical page less the difference between its margins and the private rectangle 728:
// width then length, in dots.
void GetAdjustedPageSize(CSettingsModel& model, std::int32_t out[2]);
// The part of the paper the layout cannot print on, in dots: x then y.
void GetUnprintableOffset(CSettingsModel& model, std::int32_t out[2]);
// The length the layout adds to the printable length, in dots.
std::int32_t GetExtraLength(CSettingsModel& model);

}  // namespace jobgeometry
