// The user-settings file (".ucf", ".uc1", ".uc2") of a printer model: a 16-byte header, then
// as many user settings as the configuration data's group 3 counts and as many user paper forms
// as its group 4 counts, whatever the header says. Little-endian and byte-packed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mvuict/devmode.h"
#include "platform/clock.h"

namespace userdata {

inline constexpr std::uint16_t kUcfVersion = 0x1000;
// User settings and user paper forms carry ids from here up; a paper size id at or above it
// is a user form throughout the model.
inline constexpr std::int32_t kUserIdBase = 0x300;

// DriverPrivateData.SettingSource of a stored setting (0 in a record never used).
inline constexpr std::int16_t kSettingUsed = 2;
inline constexpr std::int16_t kSettingFreed = 3;
// UserPaperRecord.State.
inline constexpr std::int16_t kPaperUsed = 2;
inline constexpr std::int16_t kPaperFree = 3;
// UserPaperRecord.Unit; any other value means 0.01 inch.
inline constexpr std::int16_t kPaperUnitTenthMm = 1;

inline constexpr std::size_t kSettingNameChars = 256;
inline constexpr std::size_t kSettingCommentChars = 256;
inline constexpr std::size_t kPaperNameChars = 128;
inline constexpr std::size_t kPrivateStringChars = 32;

#pragma pack(push, 1)
struct UcfHeader {
    std::uint16_t Version;  // kUcfVersion; the only field a reader checks
    std::uint16_t Reserved2;
    std::uint16_t SettingRecordSize;  // sizeof(UserSettingRecord)
    std::uint16_t SettingCapacity;    // low 16 bits of the capacity written
    std::uint16_t PaperRecordSize;    // sizeof(UserPaperRecord)
    std::uint16_t PaperCapacity;
    std::uint32_t Reserved12;  // 1
};

struct UserSettingRecord {
    // The whole setting. Private.SettingSource is kSettingUsed or kSettingFreed and
    // Private.UserSettingId repeats Id.
    DriverDevMode DevMode;
    char Name[kSettingNameChars];  // the key of the name lookups
    char Comment[kSettingCommentChars];
    platform::LocalTime SavedTime;  // local time of the last store
    std::uint32_t Id;               // kUserIdBase + k, unique among the used records
    std::uint8_t Reserved1444[4];
};

struct UserPaperSize {
    std::int32_t width;
    std::int32_t height;
};

// Bytes 0 to 55 have the layout of the configuration's paper record and start as a copy of its
// custom-size paper.
struct UserPaperRecord {
    std::int16_t Id;  // kUserIdBase + k: the dmPaperSize of the form
    std::int16_t Word2;
    std::int16_t Unit;         // kPaperUnitTenthMm, else 0.01 inch
    std::uint16_t Landscape;   // 1 when wider than high
    UserPaperSize Size;        // in Unit
    std::uint32_t SourceMask;  // two bits per paper source that takes the size
    std::uint32_t Flags20;
    std::uint32_t Flags24;
    std::int16_t Word28;
    std::int16_t Word30;
    std::int16_t Word32;
    std::int16_t Word34;
    std::int16_t Word36;
    std::int16_t Word38;
    std::int16_t Word40;
    std::int16_t Word42;
    std::int16_t Word44;
    std::uint8_t Byte46;
    std::uint8_t Bytes47[9];
    std::int16_t Index;  // list position when stored; -1 in a free record
    std::int16_t State;  // kPaperUsed or kPaperFree
    std::uint8_t Reserved60[4];
    char Name[kPaperNameChars];  // the key of the add operation
};
#pragma pack(pop)

// The part of a user paper copied from the configuration's paper record.
inline constexpr std::size_t kPaperCopiedBytes = 56;

static_assert(sizeof(UcfHeader) == 16);
static_assert(offsetof(UcfHeader, SettingCapacity) == 6);
static_assert(offsetof(UcfHeader, PaperCapacity) == 10);
static_assert(offsetof(UcfHeader, Reserved12) == 12);

static_assert(sizeof(UserSettingRecord) == 1448);
static_assert(offsetof(UserSettingRecord, DevMode) == 0);  // DEVMODE offsets are record offsets
static_assert(offsetof(UserSettingRecord, Name) == 912);
static_assert(offsetof(UserSettingRecord, Comment) == 1168);
static_assert(offsetof(UserSettingRecord, SavedTime) == 1424);
static_assert(offsetof(UserSettingRecord, Id) == 1440);

static_assert(sizeof(UserPaperSize) == 8);
static_assert(sizeof(UserPaperRecord) == 192);
static_assert(offsetof(UserPaperRecord, Unit) == 4);
static_assert(offsetof(UserPaperRecord, Landscape) == 6);
static_assert(offsetof(UserPaperRecord, Size) == 8);
static_assert(offsetof(UserPaperRecord, SourceMask) == 16);
static_assert(offsetof(UserPaperRecord, Flags20) == 20);
static_assert(offsetof(UserPaperRecord, Flags24) == 24);
static_assert(offsetof(UserPaperRecord, Word28) == 28);
static_assert(offsetof(UserPaperRecord, Word40) == 40);
static_assert(offsetof(UserPaperRecord, Word44) == 44);
static_assert(offsetof(UserPaperRecord, Byte46) == 46);
static_assert(offsetof(UserPaperRecord, Index) == kPaperCopiedBytes);
static_assert(offsetof(UserPaperRecord, State) == 58);
static_assert(offsetof(UserPaperRecord, Name) == 64);

}  // namespace userdata
