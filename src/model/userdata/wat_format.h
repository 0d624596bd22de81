// The watermark file (".wat") of a printer model: an 18-byte header, then the records of the
// fixed group followed by those of the added group, 816 bytes each. Little-endian and
// byte-packed. Bytes that no field names are read and written unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

namespace userdata {

inline constexpr std::uint32_t kWatVersion = 0x1000;

// A record of type kWatBitmapResource draws resource kWatBitmapFirstId + Number of type
// kWatBitmapResourceType from the driver's bitmap DLL; any other type draws the bitmap file
// BitmapPath.
inline constexpr std::int32_t kWatBitmapResource = 2;
inline constexpr std::uint32_t kWatBitmapResourceType = 16000;
inline constexpr std::uint32_t kWatBitmapFirstId = 16001;

#pragma pack(push, 1)
struct WatHeader {
    std::uint8_t Lead[2];         // kept as read
    std::uint32_t Version;        // kWatVersion
    std::uint32_t FixedCount;     // records of the first group
    std::uint32_t AddedCount;     // records of the second group
    std::uint32_t AddedCapacity;  // room for records of the second group
};

struct WatermarkRecord {
    std::uint16_t Number;  // the entry's own index in the table
    std::int32_t Dword2;
    std::int32_t Type;  // kWatBitmapResource or a bitmap file
    char Name[32];
    std::uint8_t Unused42[48];
    std::int16_t Position;  // position code, copied into the DEVMODE's watermark block
    std::uint16_t Flags;
    std::int32_t Rect[4];  // left, top, right, bottom in 1/100 % of the printable area
    std::uint8_t Unused110[156];
    std::int16_t Size;  // percent
    std::uint8_t Unused268[8];
    std::uint8_t Color[4];  // red, green, blue, unused
    std::int16_t Word280;
    char BitmapPath[260];
    std::uint8_t Unused542[8];
    char String550[260];
    std::int16_t Aspect;  // bitmap width * 100 / height
    std::uint8_t Unused812[4];
};
#pragma pack(pop)

static_assert(sizeof(WatHeader) == 18);
static_assert(offsetof(WatHeader, Version) == 2);
static_assert(offsetof(WatHeader, FixedCount) == 6);
static_assert(offsetof(WatHeader, AddedCount) == 10);
static_assert(offsetof(WatHeader, AddedCapacity) == 14);

static_assert(sizeof(WatermarkRecord) == 816);
static_assert(offsetof(WatermarkRecord, Dword2) == 2);
static_assert(offsetof(WatermarkRecord, Type) == 6);
static_assert(offsetof(WatermarkRecord, Name) == 10);
static_assert(offsetof(WatermarkRecord, Position) == 90);
static_assert(offsetof(WatermarkRecord, Flags) == 92);
static_assert(offsetof(WatermarkRecord, Rect) == 94);
static_assert(offsetof(WatermarkRecord, Size) == 266);
static_assert(offsetof(WatermarkRecord, Color) == 276);
static_assert(offsetof(WatermarkRecord, Word280) == 280);
static_assert(offsetof(WatermarkRecord, BitmapPath) == 282);
static_assert(offsetof(WatermarkRecord, String550) == 550);
static_assert(offsetof(WatermarkRecord, Aspect) == 810);

}  // namespace userdata
