// The preset list's own records: one entry per key of the list section, and one preset as its
// section defines it and its applications mark it. Neither reaches a caller.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mvuict/picpreset.h"

#pragma pack(push, 1)

// A key of section "PicPresetList": 516 bytes.
struct PicPresetListEntry {
    std::int32_t Number;  // the key read as decimal
    char Key[256];        // the key, cut to 255 characters
    char Section[256];    // the first value: the preset's section, cut to 255 characters
};

// A present flag (always 1 for the required keys) and a value.
struct PicPresetValue {
    std::int32_t Present;
    std::int32_t Value;
};

// One preset: 1,548 bytes, zero-filled before its section is read.
struct PicPresetRecord {
    std::int32_t Matching;                   // 1 when it meets the criteria of the last selection
    std::int32_t Valid;                      // 1 when its test application succeeded
    char Message[PIC_PRESET_MESSAGE_CHARS];  // +8: the warning text of its last application
    std::int32_t PresetID;                   // +1032
    std::int32_t Position;  // +1036: 0-based among the matching presets; -1 when not matching
    char Name[PIC_PRESET_NAME_CHARS];  // +1040
    std::int32_t PresetType;           // +1296
    std::uint32_t CodeNo;              // +1300: 0 when absent
    PicPresetValue ColorSetting;       // +1304: 1, 2 or 3
    PicPresetValue PaperID;
    PicPresetValue RollPaperHeight;  // present only when not 0
    PicPresetValue ColorManagementMode;
    PicPresetValue Source;
    PicPresetValue Bidirectional;     // 3 when the key is absent
    std::uint16_t MediaIDCount;       // +1352
    std::int32_t MediaID[30];         // in order of preference
    std::uint16_t SourceOptionCount;  // +1474
    std::int32_t SourceOption[4];
    std::uint16_t AutoCutModeCount;  // +1492
    std::int32_t AutoCutMode[6];
    std::uint16_t PriorityCount;  // +1518: of the first four values only
    std::int32_t Priority[7];     // quality codes; [4] to [6] below
};

#pragma pack(pop)

static_assert(sizeof(PicPresetListEntry) == 516);
static_assert(sizeof(PicPresetRecord) == 1548);
static_assert(offsetof(PicPresetRecord, PresetID) == 1032);
static_assert(offsetof(PicPresetRecord, Name) == 1040);
static_assert(offsetof(PicPresetRecord, ColorSetting) == 1304);
static_assert(offsetof(PicPresetRecord, MediaIDCount) == 1352);
static_assert(offsetof(PicPresetRecord, SourceOptionCount) == 1474);
static_assert(offsetof(PicPresetRecord, AutoCutModeCount) == 1492);
static_assert(offsetof(PicPresetRecord, PriorityCount) == 1518);

// The values an application keeps behind the four quality codes of Priority.
namespace presetpriority {
inline constexpr int kFileValues = 4;       // Priority[0] to [3] come from the file
inline constexpr int kMediaTypeFlag = 4;    // 1 when the media type read back as 1
inline constexpr int kQualityPosition = 5;  // the quality position read back
inline constexpr int kSpecialMedia = 6;     // 1 when a MediaID has media-type flag 0x10000000
}  // namespace presetpriority
