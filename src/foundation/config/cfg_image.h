// The layout of a model's configuration-data image: the bytes of a driver configuration file
// (".cfg") and of its copy in the registry cache. Little-endian, byte-packed; the number in a
// field's name is its byte offset in its record.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cfg {

// The version word that the cfg header, the dat header and the extension must carry.
inline constexpr std::uint16_t kVersion = 0x710;

#pragma pack(push, 1)

// The top of the image: where its parts lie.
struct CfgDatImage {
    std::uint32_t unused0;
    std::uint32_t datOffset;  // the CfgDatHeader
    std::uint32_t cfgOffset;  // the CfgHeader, followed by the item records
    std::uint32_t lfpOffset;  // the LfpHeader; 0 = no large-format part
    std::uint32_t extOffset;  // the CfgDatExtHeader; 0 = no extension
};
static_assert(sizeof(CfgDatImage) == 20);

// Item groups: the image holds the records of groups 0 to 2; group 3 has room in the loaded
// table but no records; group 4 is only counted.
inline constexpr int kItemGroups = 5;

struct CfgHeader {
    std::uint16_t version;
    std::uint16_t groupCount[kItemGroups];
    std::uint8_t unused12[4];
};
static_assert(sizeof(CfgHeader) == 16);

struct CfgItemRecord {
    std::int16_t Id;
    std::int16_t Word2;
    std::int16_t Word4;
    std::int16_t MediaId;
    std::int32_t MediaTypeId;
    std::int16_t ColorMode;
    std::uint8_t unused14[2];
    std::uint16_t Word16;
    std::uint16_t Word18;
    std::uint16_t Word20;
    std::uint16_t Word22;
    std::int32_t Dword24;
    std::uint8_t unused28[8];
    std::int32_t Dword36;
    std::uint16_t Flags40;
    std::uint16_t Flags42;
    std::int16_t Word44;
    std::int16_t Word46;
    std::int16_t Word48;
    std::int16_t Word50;
    std::int16_t Word52;
    std::int16_t Word54;
    std::int16_t Word56;
    std::int16_t Word58;
    std::int16_t Word60;
    std::int16_t Word62;
    std::int16_t Word64;
    std::int16_t Word66;
    std::int16_t Word68;
    std::uint8_t unused70[26];
    std::int32_t Flags96;
    std::int32_t Flags100;
    std::int32_t Flags104;
    std::int32_t Flags108;
    std::int32_t Flags112;
    std::uint8_t unused116[8];
    std::int16_t Word124;
    std::uint8_t unused126[2];
};
static_assert(sizeof(CfgItemRecord) == 128);
static_assert(offsetof(CfgItemRecord, Dword36) == 36);
static_assert(offsetof(CfgItemRecord, Flags96) == 96);
static_assert(offsetof(CfgItemRecord, Word124) == 124);

// The eight record tables of the dat part, in the order they follow one another.
enum class Table : int {
    kPapers = 0,
    kPaperMargins = 1,
    kPaperSources = 2,
    kTable3 = 3,
    kTable4 = 4,
    kMediaTypes = 5,
    kTable6 = 6,
    kMedia = 7,
};
inline constexpr int kTableCount = 8;

struct CfgDatHeader {
    std::uint8_t unused0[2];
    std::uint16_t version;
    std::uint8_t unused4[12];
    std::uint32_t Flags16;
    std::uint32_t Flags20;
    std::uint32_t Flags24;
    std::uint32_t Flags28;
    std::uint32_t Flags32;
    // Low byte: the ink count. The ink-key length is the top byte when kInkConfigLongKey is
    // set, else the low byte. kInkConfigTwoRows: the inks stand in two rows.
    std::uint32_t InkConfig;
    std::uint32_t Flags40;
    std::uint16_t InkSetCount;
    std::uint16_t tableCount[kTableCount];
    std::uint16_t Word62;
    std::int16_t Word64;
    std::int16_t Word66;
    std::uint32_t Dword68;
    std::uint32_t Flags72;
    std::uint8_t Byte76;
    std::uint8_t Byte77;
    std::uint8_t Byte78;
    std::uint8_t unused79;
    std::uint8_t Bytes80[16];  // bytes 80 to 89 are also read one by one
    std::uint8_t Bytes96[16];
    std::uint16_t Word112;
    std::uint16_t DefaultInkSetIndex;  // the ink set used when the printer's cannot be read
    std::uint32_t InkKeyMask;          // bit i: byte i of the ink key is part of its text form
    std::uint8_t Byte120;
    std::uint8_t Byte121;
    std::uint16_t Flags122;
    std::uint16_t Word124;
    std::uint8_t unused126[2];
};
static_assert(sizeof(CfgDatHeader) == 128);
static_assert(offsetof(CfgDatHeader, InkConfig) == 36);
static_assert(offsetof(CfgDatHeader, InkSetCount) == 44);
static_assert(offsetof(CfgDatHeader, tableCount) == 46);
static_assert(offsetof(CfgDatHeader, Word62) == 62);
static_assert(offsetof(CfgDatHeader, Flags72) == 72);
static_assert(offsetof(CfgDatHeader, Bytes80) == 80);
static_assert(offsetof(CfgDatHeader, Word112) == 112);
static_assert(offsetof(CfgDatHeader, InkKeyMask) == 116);
static_assert(offsetof(CfgDatHeader, Word124) == 124);

inline constexpr std::uint32_t kInkConfigLongKey = 0x8000;
inline constexpr std::uint32_t kInkConfigTwoRows = 0x4000;

inline constexpr std::size_t kInkKeySize = 16;

struct InkSetRecord {
    std::uint16_t Word0;
    std::int16_t Word2;
    std::int32_t Dword4;
    std::uint8_t Key[kInkKeySize];  // compared byte for byte with the printer's ink key
    std::uint16_t Word24;
    std::uint16_t Word26;
    std::uint8_t unused28[4];
};
static_assert(sizeof(InkSetRecord) == 32);

// A width and a length, in the unit of the table that holds it.
struct SizePair {
    std::int32_t width;
    std::int32_t length;
};
static_assert(sizeof(SizePair) == 8);

struct CfgPaperRecord {
    std::int16_t Id;
    std::int16_t Word2;
    std::uint16_t Flags4;  // also read sign-extended
    std::uint16_t Word6;
    SizePair Size;
    std::int32_t Flags16;
    std::int32_t Flags20;
    std::int32_t Flags24;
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
    std::uint8_t unused47;
    std::uint16_t Word48;
    std::uint8_t unused50[6];
};
static_assert(sizeof(CfgPaperRecord) == 56);
static_assert(offsetof(CfgPaperRecord, Word48) == 48);

struct PaperMarginRecord {
    std::int32_t margin[4];
};
static_assert(sizeof(PaperMarginRecord) == 16);

struct PaperSourceRecord {
    std::int16_t Id;
    std::int16_t NameId;
    std::uint16_t Word4;
    std::uint16_t Word6;
    std::int32_t Flags8;
    std::int32_t Flags12;
    SizePair MaxCustomSize;
    SizePair MinCustomSize;
    std::uint8_t unused32[16];
    std::int32_t Dword48;
    std::uint16_t Word52;
    std::uint8_t unused54[2];
    std::uint8_t Bytes56[8];
};
static_assert(sizeof(PaperSourceRecord) == 64);
static_assert(offsetof(PaperSourceRecord, Dword48) == 48);

struct CfgTable3Record {
    std::int16_t Word0;
    std::int16_t Word2;
    std::int32_t Flags4;
    std::uint8_t unused8[8];
};
static_assert(sizeof(CfgTable3Record) == 16);

struct CfgTable4Record {
    std::int16_t Word0;
    std::uint8_t unused2[6];
};
static_assert(sizeof(CfgTable4Record) == 8);

struct MediaTypeRecord {
    std::int32_t Id;
    std::int32_t Flags4;
    std::int32_t Flags8;
    std::int32_t Flags12;
    std::int16_t NameId;  // the display name is string NameId + 1100 of the driver's strings
    std::uint8_t Byte18;
    std::uint8_t Byte19;
    std::uint8_t Byte20;
    std::uint8_t Byte21;
    std::uint8_t Byte22;
    std::uint8_t unused23;
    std::int16_t Word24;
    std::int16_t Word26;
    std::uint8_t unused28[2];
    std::int16_t Word30;
    std::int16_t Word32;
    std::int16_t Word34;
    std::int16_t Word36;
    std::uint16_t Flags38;
    std::int16_t Word40;
    std::int16_t Word42;
    std::uint8_t unused44[4];
};
static_assert(sizeof(MediaTypeRecord) == 48);
static_assert(offsetof(MediaTypeRecord, Word30) == 30);

struct CfgTable6Record {
    std::int16_t Word0;
    std::int16_t Word2;
    std::int16_t Word4;
    std::uint8_t unused6[2];
};
static_assert(sizeof(CfgTable6Record) == 8);

// One print mode of a medium: colour, monochrome, or the second colour mode.
struct MediaModeBlock {
    std::int32_t Dword0;
    std::int32_t Dword4;
    std::int16_t Word8;
    std::int16_t Word10;
    std::int16_t Word12;
    std::int16_t Word14;
    std::int16_t Word16;
    std::uint16_t Flags18;
    std::uint16_t Word20;
    std::uint16_t Flags22;
    std::uint16_t Word24;
    std::int16_t Word26;
    std::uint16_t Flags28;  // read sign-extended
    std::int16_t Word30;
    std::int16_t Word32;
    std::int16_t Word34;
    std::int16_t Word36;
    std::int16_t Word38;
    std::int16_t Word40;
    std::int16_t Word42;
    std::int16_t Word44;
    std::uint16_t Flags46;
    std::uint16_t Word48;
    std::int16_t Word50;
    std::int32_t Flags52;
    std::int32_t Dword56;
    std::uint8_t unused60[4];
};
static_assert(sizeof(MediaModeBlock) == 64);
static_assert(offsetof(MediaModeBlock, Flags46) == 46);
static_assert(offsetof(MediaModeBlock, Flags52) == 52);

struct MediaRecord {
    std::int16_t Id;
    std::int16_t Word2;
    std::int16_t Word4;
    std::int16_t Word6;
    std::uint8_t unused8[4];
    std::int32_t MediaTypeId;
    std::int32_t Flags16;
    std::int32_t Flags20;
    std::int32_t Flags24;
    std::uint8_t unused28[2];
    std::int16_t Word30;
    std::uint8_t Bytes32[4];
    std::uint8_t Bytes36[4];
    std::uint16_t ColorModes;
    std::int16_t Word42;
    std::int16_t Word44;
    std::int16_t Word46;
    MediaModeBlock Color;   // at 48
    MediaModeBlock Mono;    // at 112
    MediaModeBlock Color2;  // at 176
};
static_assert(sizeof(MediaRecord) == 240);
static_assert(offsetof(MediaRecord, ColorModes) == 40);
static_assert(offsetof(MediaRecord, Color) == 48);
static_assert(offsetof(MediaRecord, Mono) == 112);
static_assert(offsetof(MediaRecord, Color2) == 176);

struct LfpHeader {
    std::uint16_t recordOffset;  // from the header
    std::uint16_t version;
    std::uint32_t flags;
    std::uint16_t count;
    std::uint8_t unused10[6];
};
static_assert(sizeof(LfpHeader) == 16);

struct LfpRecord {
    std::uint16_t Word0;
    std::uint16_t Word2;
    std::int32_t Dword4;
    std::uint8_t unused8[8];
};
static_assert(sizeof(LfpRecord) == 16);

struct CfgDatExtHeader {
    std::uint16_t recordOffset;  // from the header
    std::uint16_t version;
    std::uint8_t unused4[4];
    std::uint16_t count;
    std::uint8_t unused10[6];
};
static_assert(sizeof(CfgDatExtHeader) == 16);

struct CfgDatExtRecord {
    std::uint32_t Dword0;
    std::uint32_t Dword4;
    std::uint32_t Dword8;
    std::uint8_t unused12[4];
};
static_assert(sizeof(CfgDatExtRecord) == 16);

// The size of one record of each table, in table order.
inline constexpr std::size_t kTableRecordSize[kTableCount] = {
    sizeof(CfgPaperRecord),  sizeof(PaperMarginRecord), sizeof(PaperSourceRecord),
    sizeof(CfgTable3Record), sizeof(CfgTable4Record),   sizeof(MediaTypeRecord),
    sizeof(CfgTable6Record), sizeof(MediaRecord),
};

#pragma pack(pop)

}  // namespace cfg

#pragma pack(push, 1)
// The model's ink layout as the printer status reader takes it: 14 bytes.
struct InkLayoutRecord {
    std::int32_t InkKeyLength;
    std::int32_t InkCount;
    std::uint16_t Rows;  // 1, or 2 when the inks stand in two rows
    std::uint32_t Reserved;
};
#pragma pack(pop)
static_assert(sizeof(InkLayoutRecord) == 14);
