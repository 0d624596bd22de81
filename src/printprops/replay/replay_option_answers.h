// The replay option types that the dispatch of Get_ReplayOption and Set_ReplayOption hands to
// the files of their subjects. The model is the handle's, working on the record's DEVMODE in
// place. A function that takes out writes nothing when out is null, and never more than the
// size its type answers; one that takes in reads it only when it is not null.
#pragma once

#include <cstdint>
#include <cstring>

#include "mvuict/printprops.h"

class CSettingsModel;

namespace printprops::replay {

// Caller ints may lie anywhere: they are copied, never dereferenced as int.
inline std::int32_t ReadInt(const void* in) {
    std::int32_t value = 0;
    std::memcpy(&value, in, sizeof value);
    return value;
}
inline void WriteInt(void* out, std::int32_t value) {
    if (out != nullptr) std::memcpy(out, &value, sizeof value);
}

// dmColor.
inline constexpr int kMonochrome = 1;
inline constexpr int kColour = 2;

// ---- Colour (replay_colour.cpp).

// Type 0: the colour word.
int GetColorWord(CSettingsModel& model);
// Type 12: 1 when the job's colours are adjusted by the driver, else 0.
int GetColorAdjustmentFlag(CSettingsModel& model);
// Type 13: the colour-adjustment record, written when size is at least the answer (36 bytes
// for kind 2, else 24), which is returned.
int GetColorAdjustment(CSettingsModel& model, int kind, void* out, int size);
// Set type 2: 4, or -1 when the job may not be switched to monochrome.
int ReplaySetMonochrome(PrintPropertiesRecord& record, CSettingsModel& model);

// ---- Page layout (replay_layout.cpp).

// Type 1: the rotation class 0 to 3 for the handle's rotation selection.
int GetRotationClass(CSettingsModel& model, int selection);
// Types 17 (with the media toggle) and 34 (without).
int GetFlipBits(CSettingsModel& model, int selection, bool withMediaToggle);
// Type 26.
int GetLayoutBits(CSettingsModel& model);
// Type 25: four ints, 16 bytes.
void GetPaperAndMedia(const PrintPropertiesRecord& record, CSettingsModel& model, void* out);

// ---- Inks (replay_inks.cpp).

// Type 19: ink-key length x printable width x printable length / 8192 at the media's ratio.
std::uint32_t GetInkArea(CSettingsModel& model);
// Type 30: the row of the lookup library's value table that holds the ink set's key.
int GetInkKeyRow(PrintPropertiesRecord& record, CSettingsModel& model);
// Type 31: the number of 4-byte values of the ink list (0 when the printer's ink information
// cannot be read or holds more inks than it has room for); they are written when size, in
// bytes, holds them all.
int GetInkList(CSettingsModel& model, void* out, int size);

// ---- Driver files (replay_files.cpp).

// Types 20 and 21: the System directory, the driver file name of nameIndex and ".dll" into the
// 260 bytes at out; empty when there is no such name or the path does not fit.
void GetDriverDllPath(CSettingsModel& model, int nameIndex, void* out);
// Type 33: fills the ReplayGetPrmFile at out for kinds 1 and 2 when size is at least 24.
void GetPrmFileRecord(CSettingsModel& model, int kind, void* out, int size);

// ---- Watermark (replay_watermark.cpp).

// Type 14: the answer's size (8 for kind 2, else 4); written when size is at least that.
int GetWatermarkState(CSettingsModel& model, int kind, void* out, int size);
// Type 15: the ReplayWatermarkRecord, written when size is at least its 814 bytes.
void GetWatermarkRecord(CSettingsModel& model, void* out, int size);
// Type 18: the watermark file's full path, in at most size (and at most 260) bytes.
void GetWatermarkPath(CSettingsModel& model, void* out, int size);
// Set type 4 with a ReplayWatermarkRecord: 814, or -1 for no record or an index the
// watermark store does not hold (nothing is then changed or saved).
int ReplaySetWatermark(CSettingsModel& model, const void* in);

// ---- Settings of the record (replay_settings_options.cpp).

// Set type 9 with a ReplayTextRecord: 104, or -1 for no record.
int ReplaySetTexts(PrintPropertiesRecord& record, const void* in);
// Set type 10.
void SetRollLayoutFlag4(CSettingsModel& model, const void* in, int size);
// Set type 11.
void SetModeControl(PrintPropertiesRecord& record, CSettingsModel& model, const void* in, int size);

}  // namespace printprops::replay
