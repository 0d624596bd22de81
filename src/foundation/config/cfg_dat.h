// The configuration data of one printer model in memory: loaded on first use from the model's
// cache in the registry, which is filled from the driver's configuration files when it is not
// complete; the ink set the printer has; and one accessor per field of the image.
//
// Every accessor first makes sure the data is loaded, and answers 1 when done or 0 when not.
// Record indexes are cut to 16 bits (65,536 + 2 reads record 2) and must be below the count
// of their table. Values come back through the out pointer, sign- or zero-extended to int as
// the field's type is; on 0 the out pointer is not touched. While the data is not loaded,
// every count is 0, so every indexed accessor answers 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "foundation/config/cfg_image.h"
#include "foundation/config/global_block.h"
#include "foundation/drivernames/driver_file_names.h"
#include "foundation/registry/printer_registry.h"

namespace cfg {

#pragma pack(push, 1)
// The printer's ink information (printer value "INKINF") as far as the ink-set choice reads
// it: 32 bytes, of which the ink key is used.
struct PrinterInkInfo {
    std::uint32_t present;    // 1 in the record built from the default ink set
    std::uint32_t keyLength;  // bytes of the key that count
    std::uint8_t key[kInkKeySize];
    std::uint8_t unused24[8];
};
#pragma pack(pop)
static_assert(sizeof(PrinterInkInfo) == 32);
static_assert(offsetof(PrinterInkInfo, key) == 8);

// The table of each record type.
template <typename Record>
inline constexpr int kTableOf = -1;
template <>
inline constexpr int kTableOf<CfgPaperRecord> = static_cast<int>(Table::kPapers);
template <>
inline constexpr int kTableOf<PaperMarginRecord> = static_cast<int>(Table::kPaperMargins);
template <>
inline constexpr int kTableOf<PaperSourceRecord> = static_cast<int>(Table::kPaperSources);
template <>
inline constexpr int kTableOf<CfgTable3Record> = static_cast<int>(Table::kTable3);
template <>
inline constexpr int kTableOf<CfgTable4Record> = static_cast<int>(Table::kTable4);
template <>
inline constexpr int kTableOf<MediaTypeRecord> = static_cast<int>(Table::kMediaTypes);
template <>
inline constexpr int kTableOf<CfgTable6Record> = static_cast<int>(Table::kTable6);
template <>
inline constexpr int kTableOf<MediaRecord> = static_cast<int>(Table::kMedia);

// Reads and writes a field of a packed record by copying its bytes, so that no load or store
// depends on where the record lies.
template <typename Record, typename Field>
Field LoadField(const Record& record, Field Record::*field) {
    Field value;
    std::memcpy(&value, &(record.*field), sizeof value);
    return value;
}
template <typename Record, typename Field>
void StoreField(Record& record, Field Record::*field, Field value) {
    std::memcpy(&(record.*field), &value, sizeof value);
}

// A field value as the bits a mask is tested against: 16-bit fields on their 16 bits.
template <typename Field>
std::uint32_t FlagBits(Field value) {
    return static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Field>>(value));
}

}  // namespace cfg

class CCfgDat {
  public:
    // The cache's value names and the messages of the loader.
    static constexpr char kCacheFlagName[] = "UIDAT_FLAG";
    static constexpr char kUiVersionName[] = "UI_VERSION";
    static constexpr char kUiVersion[] = "14.0.18";  // stored as 7 bytes, no terminator
    static constexpr char kSingleSetName[] = "CFGDAT_DATA";
    static constexpr std::uint32_t kChunkBytes = 16300;
    static constexpr int kCachedInkSets = 3;  // sets past the third are not cached
    static constexpr char kMessageCaption[] = "UI DLL Message";
    static constexpr char kNotExistMessage[] = "Not Exist cfg/dat data. Please install again.";
    static constexpr char kCfgVersionMessage[] = "Version Error of cfg data. Please install again.";
    static constexpr char kDatVersionMessage[] = "Version Error of dat data. Please install again.";

    // Loads nothing.
    CCfgDat() = default;
    virtual ~CCfgDat() = default;
    CCfgDat(const CCfgDat&) = delete;
    CCfgDat& operator=(const CCfgDat&) = delete;

    // The owner names the printer and the model here before the first use.
    CDriverFileNames& FileNames() { return fileNames_; }
    CPrinterRegistry& Registry() { return registry_; }
    // Initialises both members with the same names; 1 when both took them.
    int InitNames(const char* printer, const char* model);

    // ---- Loading and the registry cache.

    // Loads the data when it is not loaded; always 1 (whether it is there shows in the counts).
    int EnsureLoaded() {
        if (!IsLoaded() && !loading_) LoadCfgDat();
        return 1;
    }
    bool IsLoaded() const {
        return cfgHeader_.version == cfg::kVersion && datHeader_.version == cfg::kVersion;
    }
    // Fills the cache when needed, then parses the cached image. Shows the "Not Exist" message
    // when the cache is not complete. Anything short of a whole load leaves everything
    // unloaded, the ink-set table too. 1 when loaded.
    int LoadCfgDat();
    // Caches the configuration files of every ink set (at most kCachedInkSets) when the cache
    // is not complete, and marks it complete only when every read and write succeeded.
    virtual void CacheCfgDatFiles();
    // Whether "UIDAT_FLAG" reads as non-zero; when it cannot be read, writes it as 0 and
    // answers 0.
    int IsCacheComplete();
    // Parses the image ReadImage gives. A damaged image shows the "Not Exist" message, a wrong
    // version its version message; either leaves the data unloaded, as does an empty image or
    // a lack of memory (without a message). 1 when loaded.
    int ParseCfgDatImage();
    // With the cache complete, the cached image of the printer's ink set (the single image
    // when the model has fewer than two sets; set 0 for a set that is not cached); otherwise
    // configuration file 0. A null buffer asks for the size. The bytes read (their number when
    // asking), or 0 when there is no whole image or it does not fit size.
    std::uint32_t ReadImage(void* buffer, std::uint32_t size);
    // Stores data under name: the model key's own values as one value, every other name as a
    // count value and chunks in its subkey. 1 when every write succeeded.
    int WriteChunkedValue(const char* name, const void* data, std::uint32_t size);
    // Reads what WriteChunkedValue stored under name; a null buffer asks for the size. The
    // whole size, or 0 when a chunk is missing, has the wrong size or does not fit.
    std::uint32_t ReadChunkedValue(const char* name, void* buffer, std::uint32_t size);
    // The cached image the ink-set table is read from: the single image, else that of set 0.
    std::uint32_t ReadCachedInkSetImage(void* buffer, std::uint32_t size);
    // The size of configuration file index from its file status (0 when it has none); with a
    // buffer, its bytes read whole: their number, or 0 when it cannot be read whole into size.
    std::uint32_t ReadCfgFile(int index, void* buffer, std::uint32_t size);
    // From the file status; 0 when it cannot be read (or the size does not fit 32 bits).
    std::uint32_t GetCfgFileSize(int index);
    // Seconds since 1970, cut to the 32 bits the cache stores.
    std::int32_t GetCfgFileTime(int index);
    int HasDriverFileNames();
    // A message box with no owner window, the error icon and the caption kMessageCaption.
    virtual void ShowCfgDatError(const char* text);

    // ---- The ink sets.

    // Loads the ink-set table from the cached image or else configuration file 0 when it is not
    // there with a count above 0. 1 when it is there.
    int LoadInkSetTable();
    // The printer's "INKINF"; when it cannot be read, a record with the default ink set's key
    // (all zero when the ink-set table does not load or has no such set).
    void ReadPrinterInkInfo(cfg::PrinterInkInfo* out);
    // The first ink set whose key equals the 16 bytes at key; 0 when none does.
    int FindInkSet(const std::uint8_t* key);
    int FindPrinterInkSet();
    // The user-settings file of the printer's ink set (".ucf", ".uc1", ".uc2"); always 1.
    int GetInkSetUcfFileName(char* buffer, std::uint32_t size);
    int GetInkSetCfgFileName(char* buffer, std::uint32_t size);

    // ---- Counts: 1 with the count in out, 0 only when out is null.

    int GetCfgVersion(int* out) { return GetCopy(cfgHeader_, &cfg::CfgHeader::version, out); }
    int GetItemGroup0Count(int* out) { return GetGroupCount(0, out); }
    int GetItemGroup1Count(int* out) { return GetGroupCount(1, out); }
    int GetItemGroup2Count(int* out) { return GetGroupCount(2, out); }
    int GetItemGroup3Count(int* out) { return GetGroupCount(3, out); }
    int GetItemGroup4Count(int* out) { return GetGroupCount(4, out); }
    int GetItemCapacity(int* out) { return GetOwn(itemCapacity_, out); }
    int GetItemCount(int* out) { return GetOwn(itemCount_, out); }
    int GetItemGroup01Count(int* out) { return GetOwn(itemGroups01_, out); }
    int CountItemGroups01(int* out) { return GetOwn(itemGroups01_, out); }
    int CountItemGroups012(int* out) { return GetOwn(itemCount_, out); }
    int GetPaperCount(int* out) { return GetTableCount(cfg::Table::kPapers, out); }
    int GetSourceCount(int* out) { return GetTableCount(cfg::Table::kPaperSources, out); }
    int GetTable3Count(int* out) { return GetTableCount(cfg::Table::kTable3, out); }
    int GetTable4Count(int* out) { return GetTableCount(cfg::Table::kTable4, out); }
    int GetMediaTypeCount(int* out) { return GetTableCount(cfg::Table::kMediaTypes, out); }
    int GetTable6Count(int* out) { return GetTableCount(cfg::Table::kTable6, out); }
    int GetMediaCount(int* out) { return GetTableCount(cfg::Table::kMedia, out); }
    int GetLfpCount(int* out) { return GetCopy(lfpHeader_, &cfg::LfpHeader::count, out); }
    int GetLfpRecordOffset(int* out) {
        return GetCopy(lfpHeader_, &cfg::LfpHeader::recordOffset, out);
    }
    int GetLfpVersion(int* out) { return GetCopy(lfpHeader_, &cfg::LfpHeader::version, out); }
    int GetLfpFlags(int* out) { return GetCopy(lfpHeader_, &cfg::LfpHeader::flags, out); }
    int TestLfpFlags(std::uint32_t mask) {
        return TestCopy(lfpHeader_, &cfg::LfpHeader::flags, mask);
    }
    int GetInkSetCount(int* out) { return GetOwn(inkSetCount_, out); }

    // ---- The dat header. Those that read the header itself answer 0 while not loaded; those
    // that read the loader's copies (68, 72, 76 to 78, 62 to 66, 40) answer 1 with 0.

    int GetDatFlags16(int* out) { return GetDatField(&cfg::CfgDatHeader::Flags16, out); }
    int TestDatFlags16(std::uint32_t mask) {
        return TestDatField(&cfg::CfgDatHeader::Flags16, mask);
    }
    int TestDatFlags20(std::uint32_t mask) {
        return TestDatField(&cfg::CfgDatHeader::Flags20, mask);
    }
    int TestDatFlags24(std::uint32_t mask) {
        return TestDatField(&cfg::CfgDatHeader::Flags24, mask);
    }
    int TestDatFlags28(std::uint32_t mask) {
        return TestDatField(&cfg::CfgDatHeader::Flags28, mask);
    }
    int TestDatFlags32(std::uint32_t mask) {
        return TestDatField(&cfg::CfgDatHeader::Flags32, mask);
    }
    int TestDatFlags40(std::uint32_t mask) {
        return TestCopy(datHeader_, &cfg::CfgDatHeader::Flags40, mask);
    }
    int TestDatFlags72(std::uint32_t mask) {
        return TestDatField(&cfg::CfgDatHeader::Flags72, mask);
    }
    int TestDatFlags122(std::uint32_t mask) {
        return TestDatField(&cfg::CfgDatHeader::Flags122, mask);
    }
    int GetDatDword68(int* out) { return GetCopy(datHeader_, &cfg::CfgDatHeader::Dword68, out); }
    int GetDatFlags72(int* out) { return GetCopy(datHeader_, &cfg::CfgDatHeader::Flags72, out); }
    int GetDatByte76(int* out) { return GetCopy(datHeader_, &cfg::CfgDatHeader::Byte76, out); }
    int GetDatByte77(int* out) { return GetCopy(datHeader_, &cfg::CfgDatHeader::Byte77, out); }
    int GetDatByte78(int* out) { return GetCopy(datHeader_, &cfg::CfgDatHeader::Byte78, out); }
    int GetDatWord62(int* out) { return GetCopy(datHeader_, &cfg::CfgDatHeader::Word62, out); }
    int GetDatWord64(int* out) { return GetCopy(datHeader_, &cfg::CfgDatHeader::Word64, out); }
    int GetDatWord66(int* out) { return GetCopy(datHeader_, &cfg::CfgDatHeader::Word66, out); }
    int GetDatBytes80(void* buffer, std::size_t size) {
        return CopyDatField(&cfg::CfgDatHeader::Bytes80, buffer, size);
    }
    int GetDatByte80(int* out) { return GetDatByte80Plus(0, out); }
    int GetDatByte81(int* out) { return GetDatByte80Plus(1, out); }
    int GetDatByte82(int* out) { return GetDatByte80Plus(2, out); }
    int GetDatByte83(int* out) { return GetDatByte80Plus(3, out); }
    int GetDatByte84(int* out) { return GetDatByte80Plus(4, out); }
    int GetDatByte85(int* out) { return GetDatByte80Plus(5, out); }
    int GetDatByte86(int* out) { return GetDatByte80Plus(6, out); }
    int GetDatByte87(int* out) { return GetDatByte80Plus(7, out); }
    int GetDatByte88(int* out) { return GetDatByte80Plus(8, out); }
    int GetDatByte89(int* out) { return GetDatByte80Plus(9, out); }
    int GetDatBytes96(void* buffer, std::size_t size) {
        return CopyDatField(&cfg::CfgDatHeader::Bytes96, buffer, size);
    }
    int GetDatWord112(int* out) { return GetDatField(&cfg::CfgDatHeader::Word112, out); }
    int GetDefaultInkSetIndex(int* out) {
        return GetDatField(&cfg::CfgDatHeader::DefaultInkSetIndex, out);
    }
    int GetInkKeyMask(int* out) { return GetDatField(&cfg::CfgDatHeader::InkKeyMask, out); }
    int GetDatByte120(int* out) { return GetDatField(&cfg::CfgDatHeader::Byte120, out); }
    int GetDatByte121(int* out) { return GetDatField(&cfg::CfgDatHeader::Byte121, out); }
    int GetDatWord124(int* out) { return GetDatField(&cfg::CfgDatHeader::Word124, out); }

    // ---- The ink configuration (dat header 36).

    // The top byte when kInkConfigLongKey is set, else the low byte.
    int GetInkKeyLength();
    int GetInkCount() { return static_cast<int>(InkConfig() & 0xFF); }
    int TestInkConfig(std::uint32_t mask) { return (InkConfig() & mask) != 0 ? 1 : 0; }
    // 0 when out is null.
    int GetInkLayout(InkLayoutRecord* out);

    // ---- Items (groups 0 to 2 of the item table).

    // The address of item index's word at 16, valid while the data stays loaded; null when
    // the index is not valid.
    std::uint16_t* GetItemWord16Address(int index);
    int GetItemId(int index, int* out) { return GetField(&cfg::CfgItemRecord::Id, index, out); }
    int GetItemWord2(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word2, index, out);
    }
    int GetItemWord4(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word4, index, out);
    }
    int GetItemMediaId(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::MediaId, index, out);
    }
    int GetItemMediaTypeId(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::MediaTypeId, index, out);
    }
    int GetItemColorMode(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::ColorMode, index, out);
    }
    int GetItemWord16(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word16, index, out);
    }
    int GetItemWord18(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word18, index, out);
    }
    int GetItemWord20(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word20, index, out);
    }
    int GetItemWord22(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word22, index, out);
    }
    int GetItemDword24(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Dword24, index, out);
    }
    int GetItemDword36(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Dword36, index, out);
    }
    int TestItemFlags40(int index, std::uint32_t mask) {
        return TestField(&cfg::CfgItemRecord::Flags40, index, mask);
    }
    int TestItemFlags42(int index, std::uint32_t mask) {
        return TestField(&cfg::CfgItemRecord::Flags42, index, mask);
    }
    int GetItemWord44(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word44, index, out);
    }
    int GetItemWord46(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word46, index, out);
    }
    int GetItemWord48(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word48, index, out);
    }
    int GetItemWord50(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word50, index, out);
    }
    int GetItemWord52(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word52, index, out);
    }
    int GetItemWord54(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word54, index, out);
    }
    int GetItemWord56(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word56, index, out);
    }
    int GetItemWord58(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word58, index, out);
    }
    int GetItemWord60(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word60, index, out);
    }
    int GetItemWord62(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word62, index, out);
    }
    int GetItemWord64(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word64, index, out);
    }
    int GetItemWord66(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word66, index, out);
    }
    int GetItemWord68(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word68, index, out);
    }
    int GetItemFlags96(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Flags96, index, out);
    }
    int TestItemFlags96(int index, std::uint32_t mask) {
        return TestField(&cfg::CfgItemRecord::Flags96, index, mask);
    }
    int GetItemFlags100(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Flags100, index, out);
    }
    int TestItemFlags100(int index, std::uint32_t mask) {
        return TestField(&cfg::CfgItemRecord::Flags100, index, mask);
    }
    int TestItemFlags104(int index, std::uint32_t mask) {
        return TestField(&cfg::CfgItemRecord::Flags104, index, mask);
    }
    int GetItemFlags108(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Flags108, index, out);
    }
    int TestItemFlags108(int index, std::uint32_t mask) {
        return TestField(&cfg::CfgItemRecord::Flags108, index, mask);
    }
    int TestItemFlags112(int index, std::uint32_t mask) {
        return TestField(&cfg::CfgItemRecord::Flags112, index, mask);
    }
    int GetItemWord124(int index, int* out) {
        return GetField(&cfg::CfgItemRecord::Word124, index, out);
    }
    // The whole 128-byte item; size must be 128.
    int CopyCfgItemRecord(int index, void* buffer, std::size_t size) {
        return CopyRecord<cfg::CfgItemRecord>(index, buffer, size);
    }
    // 1 when size is 128 and the bytes equal the item.
    int CompareCfgItemRecord(int index, const void* buffer, std::size_t size);
    // The setters change this object's table only, never the image, the cache or the files.
    int SetItemWord18(int index, const int* in) {
        return SetField(&cfg::CfgItemRecord::Word18, index, in);
    }
    int SetItemDword36(int index, const int* in) {
        return SetField(&cfg::CfgItemRecord::Dword36, index, in);
    }
    int SetItemWord56(int index, const int* in) {
        return SetField(&cfg::CfgItemRecord::Word56, index, in);
    }
    int SetItemWord58(int index, const int* in) {
        return SetField(&cfg::CfgItemRecord::Word58, index, in);
    }
    int SetItemWord60(int index, const int* in) {
        return SetField(&cfg::CfgItemRecord::Word60, index, in);
    }
    int SetItemWord62(int index, const int* in) {
        return SetField(&cfg::CfgItemRecord::Word62, index, in);
    }
    int SetItemWord64(int index, const int* in) {
        return SetField(&cfg::CfgItemRecord::Word64, index, in);
    }
    int SetItemWord66(int index, const int* in) {
        return SetField(&cfg::CfgItemRecord::Word66, index, in);
    }
    int SetItemWord68(int index, const int* in) {
        return SetField(&cfg::CfgItemRecord::Word68, index, in);
    }
    int SetItemFlags108(int index, const int* in) {
        return SetField(&cfg::CfgItemRecord::Flags108, index, in);
    }

    // ---- Papers and paper margins.

    int GetPaperId(int index, int* out) { return GetField(&cfg::CfgPaperRecord::Id, index, out); }
    int GetPaperWord2(int index, int* out) {
        return GetField(&cfg::CfgPaperRecord::Word2, index, out);
    }
    // Sign-extended.
    int GetPaperFlags4(int index, int* out) {
        return GetSigned16(&cfg::CfgPaperRecord::Flags4, index, out);
    }
    int TestPaperFlags4(int index, std::uint32_t mask) {
        return TestField(&cfg::CfgPaperRecord::Flags4, index, mask);
    }
    int GetPaperWord6(int index, int* out) {
        return GetField(&cfg::CfgPaperRecord::Word6, index, out);
    }
    // Width then length, 8 bytes.
    int GetPaperRecordSize(int index, void* buffer, std::size_t size) {
        return CopyField(&cfg::CfgPaperRecord::Size, index, buffer, size);
    }
    int SetPaperRecordSize(int index, const void* data, std::size_t size) {
        return PutField(&cfg::CfgPaperRecord::Size, index, data, size);
    }
    int GetPaperFlags16(int index, int* out) {
        return GetField(&cfg::CfgPaperRecord::Flags16, index, out);
    }
    int TestPaperFlags16(int index, std::uint32_t mask) {
        return TestField(&cfg::CfgPaperRecord::Flags16, index, mask);
    }
    int GetPaperFlags20(int index, int* out) {
        return GetField(&cfg::CfgPaperRecord::Flags20, index, out);
    }
    int TestPaperFlags20(int index, std::uint32_t mask) {
        return TestField(&cfg::CfgPaperRecord::Flags20, index, mask);
    }
    int GetPaperFlags24(int index, int* out) {
        return GetField(&cfg::CfgPaperRecord::Flags24, index, out);
    }
    int TestPaperFlags24(int index, std::uint32_t mask) {
        return TestField(&cfg::CfgPaperRecord::Flags24, index, mask);
    }
    int GetPaperWord28(int index, int* out) {
        return GetField(&cfg::CfgPaperRecord::Word28, index, out);
    }
    int GetPaperWord30(int index, int* out) {
        return GetField(&cfg::CfgPaperRecord::Word30, index, out);
    }
    int GetPaperWord32(int index, int* out) {
        return GetField(&cfg::CfgPaperRecord::Word32, index, out);
    }
    int GetPaperWord34(int index, int* out) {
        return GetField(&cfg::CfgPaperRecord::Word34, index, out);
    }
    int GetPaperWord36(int index, int* out) {
        return GetField(&cfg::CfgPaperRecord::Word36, index, out);
    }
    int GetPaperWord38(int index, int* out) {
        return GetField(&cfg::CfgPaperRecord::Word38, index, out);
    }
    int GetPaperWord40(int index, int* out) {
        return GetField(&cfg::CfgPaperRecord::Word40, index, out);
    }
    int GetPaperWord42(int index, int* out) {
        return GetField(&cfg::CfgPaperRecord::Word42, index, out);
    }
    int GetPaperWord44(int index, int* out) {
        return GetField(&cfg::CfgPaperRecord::Word44, index, out);
    }
    int GetPaperByte46(int index, int* out) {
        return GetField(&cfg::CfgPaperRecord::Byte46, index, out);
    }
    // The word itself, 0 when the index is not valid.
    int GetPaperWord48(int index);
    // The whole 56-byte paper.
    int GetPaperRecord(int index, void* buffer, std::size_t size) {
        return CopyRecord<cfg::CfgPaperRecord>(index, buffer, size);
    }
    // The four margins, 16 bytes.
    int GetPaperMarginRecord(int index, void* buffer, std::size_t size) {
        return CopyRecord<cfg::PaperMarginRecord>(index, buffer, size);
    }

    // ---- Paper sources.

    int GetSourceId(int index, int* out) {
        return GetField(&cfg::PaperSourceRecord::Id, index, out);
    }
    int GetSourceNameId(int index, int* out) {
        return GetField(&cfg::PaperSourceRecord::NameId, index, out);
    }
    int GetSourceWord4(int index, int* out) {
        return GetField(&cfg::PaperSourceRecord::Word4, index, out);
    }
    int GetSourceWord6(int index, int* out) {
        return GetField(&cfg::PaperSourceRecord::Word6, index, out);
    }
    int GetSourceFlags8(int index, int* out) {
        return GetField(&cfg::PaperSourceRecord::Flags8, index, out);
    }
    int TestSourceFlags8(int index, std::uint32_t mask) {
        return TestField(&cfg::PaperSourceRecord::Flags8, index, mask);
    }
    int GetSourceFlags12(int index, int* out) {
        return GetField(&cfg::PaperSourceRecord::Flags12, index, out);
    }
    int TestSourceFlags12(int index, std::uint32_t mask) {
        return TestField(&cfg::PaperSourceRecord::Flags12, index, mask);
    }
    // Width then length, 8 bytes each.
    int GetSourceMaxCustomSize(int index, void* buffer, std::size_t size) {
        return CopyField(&cfg::PaperSourceRecord::MaxCustomSize, index, buffer, size);
    }
    int GetSourceMinCustomSize(int index, void* buffer, std::size_t size) {
        return CopyField(&cfg::PaperSourceRecord::MinCustomSize, index, buffer, size);
    }
    int GetSourceDword48(int index, int* out) {
        return GetField(&cfg::PaperSourceRecord::Dword48, index, out);
    }
    int GetSourceWord52(int index, int* out) {
        return GetField(&cfg::PaperSourceRecord::Word52, index, out);
    }
    int GetSourceBytes56(int index, void* buffer, std::size_t size) {
        return CopyField(&cfg::PaperSourceRecord::Bytes56, index, buffer, size);
    }

    // ---- Tables 3, 4 and 6.

    int GetTable3Word0(int index, int* out) {
        return GetField(&cfg::CfgTable3Record::Word0, index, out);
    }
    int GetTable3Word2(int index, int* out) {
        return GetField(&cfg::CfgTable3Record::Word2, index, out);
    }
    int GetTable3Flags4(int index, int* out) {
        return GetField(&cfg::CfgTable3Record::Flags4, index, out);
    }
    int TestTable3Flags4(int index, std::uint32_t mask) {
        return TestField(&cfg::CfgTable3Record::Flags4, index, mask);
    }
    int GetTable4Word0(int index, int* out) {
        return GetField(&cfg::CfgTable4Record::Word0, index, out);
    }
    int GetTable6Word0(int index, int* out) {
        return GetField(&cfg::CfgTable6Record::Word0, index, out);
    }
    int GetTable6Word2(int index, int* out) {
        return GetField(&cfg::CfgTable6Record::Word2, index, out);
    }
    int GetTable6Word4(int index, int* out) {
        return GetField(&cfg::CfgTable6Record::Word4, index, out);
    }

    // ---- Media types.

    int GetMediaTypeId(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Id, index, out);
    }
    int GetMediaTypeFlags4(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Flags4, index, out);
    }
    int TestMediaTypeFlags4(int index, std::uint32_t mask) {
        return TestField(&cfg::MediaTypeRecord::Flags4, index, mask);
    }
    int GetMediaTypeFlags8(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Flags8, index, out);
    }
    int TestMediaTypeFlags8(int index, std::uint32_t mask) {
        return TestField(&cfg::MediaTypeRecord::Flags8, index, mask);
    }
    int GetMediaTypeFlags12(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Flags12, index, out);
    }
    int TestMediaTypeFlags12(int index, std::uint32_t mask) {
        return TestField(&cfg::MediaTypeRecord::Flags12, index, mask);
    }
    int GetMediaTypeNameId(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::NameId, index, out);
    }
    int GetMediaTypeByte18(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Byte18, index, out);
    }
    int GetMediaTypeByte19(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Byte19, index, out);
    }
    int GetMediaTypeByte20(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Byte20, index, out);
    }
    int GetMediaTypeByte21(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Byte21, index, out);
    }
    int GetMediaTypeByte22(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Byte22, index, out);
    }
    int GetMediaTypeWord24(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Word24, index, out);
    }
    int GetMediaTypeWord26(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Word26, index, out);
    }
    int GetMediaTypeWord30(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Word30, index, out);
    }
    int GetMediaTypeWord32(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Word32, index, out);
    }
    int GetMediaTypeWord34(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Word34, index, out);
    }
    int GetMediaTypeWord36(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Word36, index, out);
    }
    int TestMediaTypeFlags38(int index, std::uint32_t mask) {
        return TestField(&cfg::MediaTypeRecord::Flags38, index, mask);
    }
    int GetMediaTypeWord40(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Word40, index, out);
    }
    int GetMediaTypeWord42(int index, int* out) {
        return GetField(&cfg::MediaTypeRecord::Word42, index, out);
    }

    // ---- Media: the record's own fields.

    int GetMediaId(int index, int* out) { return GetField(&cfg::MediaRecord::Id, index, out); }
    int GetMediaWord2(int index, int* out) {
        return GetField(&cfg::MediaRecord::Word2, index, out);
    }
    int GetMediaWord4(int index, int* out) {
        return GetField(&cfg::MediaRecord::Word4, index, out);
    }
    int GetMediaWord6(int index, int* out) {
        return GetField(&cfg::MediaRecord::Word6, index, out);
    }
    int SetMediaWord6(int index, const int* in) {
        return SetField(&cfg::MediaRecord::Word6, index, in);
    }
    int GetMediaMediaTypeId(int index, int* out) {
        return GetField(&cfg::MediaRecord::MediaTypeId, index, out);
    }
    int GetMediaFlags16(int index, int* out) {
        return GetField(&cfg::MediaRecord::Flags16, index, out);
    }
    int TestMediaFlags16(int index, std::uint32_t mask) {
        return TestField(&cfg::MediaRecord::Flags16, index, mask);
    }
    int GetMediaFlags20(int index, int* out) {
        return GetField(&cfg::MediaRecord::Flags20, index, out);
    }
    int TestMediaFlags20(int index, std::uint32_t mask) {
        return TestField(&cfg::MediaRecord::Flags20, index, mask);
    }
    int GetMediaFlags24(int index, int* out) {
        return GetField(&cfg::MediaRecord::Flags24, index, out);
    }
    int TestMediaFlags24(int index, std::uint32_t mask) {
        return TestField(&cfg::MediaRecord::Flags24, index, mask);
    }
    int GetMediaWord30(int index, int* out) {
        return GetField(&cfg::MediaRecord::Word30, index, out);
    }
    int GetMediaBytes32(int index, void* buffer, std::size_t size) {
        return CopyField(&cfg::MediaRecord::Bytes32, index, buffer, size);
    }
    int GetMediaBytes36(int index, void* buffer, std::size_t size) {
        return CopyField(&cfg::MediaRecord::Bytes36, index, buffer, size);
    }
    int GetMediaColorModes(int index, int* out) {
        return GetField(&cfg::MediaRecord::ColorModes, index, out);
    }
    int TestMediaColorModes(int index, std::uint32_t mask) {
        return TestField(&cfg::MediaRecord::ColorModes, index, mask);
    }
    int GetMediaWord42(int index, int* out) {
        return GetField(&cfg::MediaRecord::Word42, index, out);
    }
    int GetMediaWord44(int index, int* out) {
        return GetField(&cfg::MediaRecord::Word44, index, out);
    }
    int GetMediaWord46(int index, int* out) {
        return GetField(&cfg::MediaRecord::Word46, index, out);
    }

    // ---- Media: the colour block.

    int GetMediaColorDword0(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Dword0, index, out);
    }
    int GetMediaColorDword4(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Dword4, index, out);
    }
    int GetMediaColorWord8(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word8, index, out);
    }
    int GetMediaColorWord10(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word10, index, out);
    }
    int GetMediaColorWord12(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word12, index, out);
    }
    int GetMediaColorWord14(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word14, index, out);
    }
    int GetMediaColorWord16(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word16, index, out);
    }
    int GetMediaColorFlags18(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Flags18, index, out);
    }
    int TestMediaColorFlags18(int index, std::uint32_t mask) {
        return TestModeField(kColor, &cfg::MediaModeBlock::Flags18, index, mask);
    }
    int GetMediaColorWord20(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word20, index, out);
    }
    int GetMediaColorFlags22(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Flags22, index, out);
    }
    int TestMediaColorFlags22(int index, std::uint32_t mask) {
        return TestModeField(kColor, &cfg::MediaModeBlock::Flags22, index, mask);
    }
    int GetMediaColorWord24(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word24, index, out);
    }
    int GetMediaColorWord26(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word26, index, out);
    }
    // Sign-extended.
    int GetMediaColorFlags28(int index, int* out) {
        return GetModeSigned16(kColor, &cfg::MediaModeBlock::Flags28, index, out);
    }
    int TestMediaColorFlags28(int index, std::uint32_t mask) {
        return TestModeField(kColor, &cfg::MediaModeBlock::Flags28, index, mask);
    }
    int GetMediaColorWord30(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word30, index, out);
    }
    int GetMediaColorWord32(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word32, index, out);
    }
    int GetMediaColorWord34(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word34, index, out);
    }
    int GetMediaColorWord36(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word36, index, out);
    }
    int GetMediaColorWord38(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word38, index, out);
    }
    int GetMediaColorWord40(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word40, index, out);
    }
    int GetMediaColorWord42(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word42, index, out);
    }
    int GetMediaColorWord44(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word44, index, out);
    }
    int GetMediaColorFlags46(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Flags46, index, out);
    }
    int TestMediaColorFlags46(int index, std::uint32_t mask) {
        return TestModeField(kColor, &cfg::MediaModeBlock::Flags46, index, mask);
    }
    int GetMediaColorWord48(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word48, index, out);
    }
    int GetMediaColorWord50(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Word50, index, out);
    }
    int GetMediaColorFlags52(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Flags52, index, out);
    }
    int TestMediaColorFlags52(int index, std::uint32_t mask) {
        return TestModeField(kColor, &cfg::MediaModeBlock::Flags52, index, mask);
    }
    int GetMediaColorDword56(int index, int* out) {
        return GetModeField(kColor, &cfg::MediaModeBlock::Dword56, index, out);
    }

    // ---- Media: the monochrome block.

    int GetMediaMonoDword0(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Dword0, index, out);
    }
    int GetMediaMonoDword4(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Dword4, index, out);
    }
    int GetMediaMonoWord8(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word8, index, out);
    }
    int GetMediaMonoWord10(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word10, index, out);
    }
    int GetMediaMonoWord12(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word12, index, out);
    }
    int GetMediaMonoWord14(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word14, index, out);
    }
    int GetMediaMonoWord16(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word16, index, out);
    }
    int GetMediaMonoFlags18(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Flags18, index, out);
    }
    int TestMediaMonoFlags18(int index, std::uint32_t mask) {
        return TestModeField(kMono, &cfg::MediaModeBlock::Flags18, index, mask);
    }
    int GetMediaMonoWord20(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word20, index, out);
    }
    int GetMediaMonoFlags22(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Flags22, index, out);
    }
    int TestMediaMonoFlags22(int index, std::uint32_t mask) {
        return TestModeField(kMono, &cfg::MediaModeBlock::Flags22, index, mask);
    }
    int GetMediaMonoWord24(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word24, index, out);
    }
    int GetMediaMonoWord26(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word26, index, out);
    }
    // Sign-extended.
    int GetMediaMonoFlags28(int index, int* out) {
        return GetModeSigned16(kMono, &cfg::MediaModeBlock::Flags28, index, out);
    }
    int TestMediaMonoFlags28(int index, std::uint32_t mask) {
        return TestModeField(kMono, &cfg::MediaModeBlock::Flags28, index, mask);
    }
    int GetMediaMonoWord30(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word30, index, out);
    }
    int GetMediaMonoWord32(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word32, index, out);
    }
    int GetMediaMonoWord34(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word34, index, out);
    }
    int GetMediaMonoWord36(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word36, index, out);
    }
    int GetMediaMonoWord38(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word38, index, out);
    }
    int GetMediaMonoWord40(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word40, index, out);
    }
    int GetMediaMonoWord42(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word42, index, out);
    }
    int GetMediaMonoWord44(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word44, index, out);
    }
    int GetMediaMonoFlags46(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Flags46, index, out);
    }
    int TestMediaMonoFlags46(int index, std::uint32_t mask) {
        return TestModeField(kMono, &cfg::MediaModeBlock::Flags46, index, mask);
    }
    int GetMediaMonoWord48(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word48, index, out);
    }
    int GetMediaMonoWord50(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Word50, index, out);
    }
    int GetMediaMonoFlags52(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Flags52, index, out);
    }
    int TestMediaMonoFlags52(int index, std::uint32_t mask) {
        return TestModeField(kMono, &cfg::MediaModeBlock::Flags52, index, mask);
    }
    int GetMediaMonoDword56(int index, int* out) {
        return GetModeField(kMono, &cfg::MediaModeBlock::Dword56, index, out);
    }

    // ---- Media: the second colour block.

    int GetMediaColor2Dword0(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Dword0, index, out);
    }
    int GetMediaColor2Dword4(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Dword4, index, out);
    }
    int GetMediaColor2Word8(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word8, index, out);
    }
    int GetMediaColor2Word10(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word10, index, out);
    }
    int GetMediaColor2Word12(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word12, index, out);
    }
    int GetMediaColor2Word14(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word14, index, out);
    }
    int GetMediaColor2Word16(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word16, index, out);
    }
    int GetMediaColor2Flags18(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Flags18, index, out);
    }
    int TestMediaColor2Flags18(int index, std::uint32_t mask) {
        return TestModeField(kColor2, &cfg::MediaModeBlock::Flags18, index, mask);
    }
    int GetMediaColor2Word20(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word20, index, out);
    }
    int GetMediaColor2Flags22(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Flags22, index, out);
    }
    int TestMediaColor2Flags22(int index, std::uint32_t mask) {
        return TestModeField(kColor2, &cfg::MediaModeBlock::Flags22, index, mask);
    }
    int GetMediaColor2Word24(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word24, index, out);
    }
    int GetMediaColor2Word26(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word26, index, out);
    }
    // Sign-extended.
    int GetMediaColor2Flags28(int index, int* out) {
        return GetModeSigned16(kColor2, &cfg::MediaModeBlock::Flags28, index, out);
    }
    int TestMediaColor2Flags28(int index, std::uint32_t mask) {
        return TestModeField(kColor2, &cfg::MediaModeBlock::Flags28, index, mask);
    }
    int GetMediaColor2Word30(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word30, index, out);
    }
    int GetMediaColor2Word32(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word32, index, out);
    }
    int GetMediaColor2Word34(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word34, index, out);
    }
    int GetMediaColor2Word36(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word36, index, out);
    }
    int GetMediaColor2Word38(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word38, index, out);
    }
    int GetMediaColor2Word40(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word40, index, out);
    }
    int GetMediaColor2Word42(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word42, index, out);
    }
    int GetMediaColor2Word44(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word44, index, out);
    }
    int GetMediaColor2Flags46(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Flags46, index, out);
    }
    int TestMediaColor2Flags46(int index, std::uint32_t mask) {
        return TestModeField(kColor2, &cfg::MediaModeBlock::Flags46, index, mask);
    }
    int GetMediaColor2Word48(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word48, index, out);
    }
    int GetMediaColor2Word50(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Word50, index, out);
    }
    int GetMediaColor2Flags52(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Flags52, index, out);
    }
    int TestMediaColor2Flags52(int index, std::uint32_t mask) {
        return TestModeField(kColor2, &cfg::MediaModeBlock::Flags52, index, mask);
    }
    int GetMediaColor2Dword56(int index, int* out) {
        return GetModeField(kColor2, &cfg::MediaModeBlock::Dword56, index, out);
    }

    // ---- Large-format records.

    int GetLfpWord0(int index, int* out) { return GetField(&cfg::LfpRecord::Word0, index, out); }
    int GetLfpWord2(int index, int* out) { return GetField(&cfg::LfpRecord::Word2, index, out); }
    int GetLfpDword4(int index, int* out) { return GetField(&cfg::LfpRecord::Dword4, index, out); }

    // ---- Ink sets.

    int GetInkSetWord0(int index, int* out) {
        return GetField(&cfg::InkSetRecord::Word0, index, out);
    }
    int GetInkSetWord2(int index, int* out) {
        return GetField(&cfg::InkSetRecord::Word2, index, out);
    }
    int GetInkSetDword4(int index, int* out) {
        return GetField(&cfg::InkSetRecord::Dword4, index, out);
    }
    int GetInkSetRecordKey(int index, void* buffer, std::size_t size) {
        return CopyField(&cfg::InkSetRecord::Key, index, buffer, size);
    }
    int GetInkSetWord24(int index, int* out) {
        return GetField(&cfg::InkSetRecord::Word24, index, out);
    }
    int GetInkSetWord26(int index, int* out) {
        return GetField(&cfg::InkSetRecord::Word26, index, out);
    }

    // ---- The extension: answered only while its version word is kVersion. GetExtCount then
    // gives 0 in out.

    int GetExtCount(int* out);
    int GetExtDword0(int index, int* out) {
        return GetField(&cfg::CfgDatExtRecord::Dword0, index, out);
    }
    int GetExtDword4(int index, int* out) {
        return GetField(&cfg::CfgDatExtRecord::Dword4, index, out);
    }
    int GetExtDword8(int index, int* out) {
        return GetField(&cfg::CfgDatExtRecord::Dword8, index, out);
    }

  private:
    // The three mode blocks of a medium.
    static constexpr cfg::MediaModeBlock cfg::MediaRecord::*kColor = &cfg::MediaRecord::Color;
    static constexpr cfg::MediaModeBlock cfg::MediaRecord::*kMono = &cfg::MediaRecord::Mono;
    static constexpr cfg::MediaModeBlock cfg::MediaRecord::*kColor2 = &cfg::MediaRecord::Color2;

    // Frees every table and clears every header and count; with inkSets, the ink-set table too.
    void Unload(bool inkSets);
    // The key length an ink configuration gives.
    static int InkKeyLengthOf(std::uint32_t inkConfig) {
        return static_cast<int>((inkConfig & cfg::kInkConfigLongKey) != 0 ? inkConfig >> 24
                                                                          : inkConfig & 0xFF);
    }
    std::uint32_t InkConfig() {
        EnsureLoaded();
        return cfg::LoadField(datHeader_, &cfg::CfgDatHeader::InkConfig);
    }
    // The cache name of the image ReadImage takes.
    const char* ImageCacheName();

    // Row index of its table, or null when the index (cut to 16 bits) is not below the count.
    template <typename Record>
    Record* Row(int index) {
        EnsureLoaded();
        const std::uint16_t row = static_cast<std::uint16_t>(index);
        std::uint8_t* start = nullptr;
        std::uint32_t count = 0;
        if constexpr (std::is_same_v<Record, cfg::CfgItemRecord>) {
            start = items_.Data();
            count = itemCount_;
        } else if constexpr (std::is_same_v<Record, cfg::LfpRecord>) {
            start = lfpRecords_.Data();
            count = lfpHeader_.count;
        } else if constexpr (std::is_same_v<Record, cfg::InkSetRecord>) {
            start = inkSets_.Data();
            count = inkSetCount_;
        } else if constexpr (std::is_same_v<Record, cfg::CfgDatExtRecord>) {
            start = extRecords_.Data();
            count = extHeader_.version == cfg::kVersion ? extHeader_.count : 0;
        } else {
            static_assert(cfg::kTableOf<Record> >= 0, "a record of the image's tables");
            start = tableStart_[cfg::kTableOf<Record>];
            count = datHeader_.tableCount[cfg::kTableOf<Record>];
        }
        return row < count ? reinterpret_cast<Record*>(start) + row : nullptr;
    }

    template <typename Record, typename Field>
    int GetField(Field Record::*field, int index, int* out) {
        const Record* row = Row<Record>(index);
        if (out == nullptr || row == nullptr) return 0;
        *out = static_cast<int>(cfg::LoadField(*row, field));
        return 1;
    }
    template <typename Record>
    int GetSigned16(std::uint16_t Record::*field, int index, int* out) {
        const Record* row = Row<Record>(index);
        if (out == nullptr || row == nullptr) return 0;
        *out = static_cast<std::int16_t>(cfg::LoadField(*row, field));
        return 1;
    }
    template <typename Record, typename Field>
    int TestField(Field Record::*field, int index, std::uint32_t mask) {
        const Record* row = Row<Record>(index);
        if (row == nullptr) return 0;
        return (cfg::FlagBits(cfg::LoadField(*row, field)) & mask) != 0 ? 1 : 0;
    }
    // The value is cut to the field's width.
    template <typename Record, typename Field>
    int SetField(Field Record::*field, int index, const int* in) {
        Record* row = Row<Record>(index);
        if (in == nullptr || row == nullptr) return 0;
        cfg::StoreField(*row, field, static_cast<Field>(*in));
        return 1;
    }
    // Copies a field of several bytes out; size must be the field's.
    template <typename Record, typename Field>
    int CopyField(Field Record::*field, int index, void* buffer, std::size_t size) {
        const Record* row = Row<Record>(index);
        if (buffer == nullptr || row == nullptr || size != sizeof(Field)) return 0;
        std::memcpy(buffer, &((*row).*field), sizeof(Field));
        return 1;
    }
    template <typename Record, typename Field>
    int PutField(Field Record::*field, int index, const void* data, std::size_t size) {
        Record* row = Row<Record>(index);
        if (data == nullptr || row == nullptr || size != sizeof(Field)) return 0;
        std::memcpy(&((*row).*field), data, sizeof(Field));
        return 1;
    }
    template <typename Record>
    int CopyRecord(int index, void* buffer, std::size_t size) {
        const Record* row = Row<Record>(index);
        if (buffer == nullptr || row == nullptr || size != sizeof(Record)) return 0;
        std::memcpy(buffer, row, sizeof(Record));
        return 1;
    }

    template <typename Field>
    int GetModeField(cfg::MediaModeBlock cfg::MediaRecord::*block,
                     Field cfg::MediaModeBlock::*field, int index, int* out) {
        const cfg::MediaRecord* row = Row<cfg::MediaRecord>(index);
        if (out == nullptr || row == nullptr) return 0;
        *out = static_cast<int>(cfg::LoadField((*row).*block, field));
        return 1;
    }
    int GetModeSigned16(cfg::MediaModeBlock cfg::MediaRecord::*block,
                        std::uint16_t cfg::MediaModeBlock::*field, int index, int* out) {
        const cfg::MediaRecord* row = Row<cfg::MediaRecord>(index);
        if (out == nullptr || row == nullptr) return 0;
        *out = static_cast<std::int16_t>(cfg::LoadField((*row).*block, field));
        return 1;
    }
    template <typename Field>
    int TestModeField(cfg::MediaModeBlock cfg::MediaRecord::*block,
                      Field cfg::MediaModeBlock::*field, int index, std::uint32_t mask) {
        const cfg::MediaRecord* row = Row<cfg::MediaRecord>(index);
        if (row == nullptr) return 0;
        return (cfg::FlagBits(cfg::LoadField((*row).*block, field)) & mask) != 0 ? 1 : 0;
    }

    // A field of a header copy, which is all zero while not loaded.
    template <typename Header, typename Field>
    int GetCopy(const Header& header, Field Header::*field, int* out) {
        EnsureLoaded();
        if (out == nullptr) return 0;
        *out = static_cast<int>(cfg::LoadField(header, field));
        return 1;
    }
    template <typename Header, typename Field>
    int TestCopy(const Header& header, Field Header::*field, std::uint32_t mask) {
        EnsureLoaded();
        return (cfg::FlagBits(cfg::LoadField(header, field)) & mask) != 0 ? 1 : 0;
    }
    // A field of the dat header itself: 0 while not loaded.
    template <typename Field>
    int GetDatField(Field cfg::CfgDatHeader::*field, int* out) {
        EnsureLoaded();
        if (!IsLoaded()) return 0;
        return GetCopy(datHeader_, field, out);
    }
    template <typename Field>
    int TestDatField(Field cfg::CfgDatHeader::*field, std::uint32_t mask) {
        EnsureLoaded();
        if (!IsLoaded()) return 0;
        return TestCopy(datHeader_, field, mask);
    }
    template <typename Field>
    int CopyDatField(Field cfg::CfgDatHeader::*field, void* buffer, std::size_t size) {
        EnsureLoaded();
        if (!IsLoaded() || buffer == nullptr || size != sizeof(Field)) return 0;
        std::memcpy(buffer, &(datHeader_.*field), sizeof(Field));
        return 1;
    }
    int GetDatByte80Plus(int position, int* out) {
        EnsureLoaded();
        if (!IsLoaded() || out == nullptr) return 0;
        *out = datHeader_.Bytes80[position];
        return 1;
    }
    int GetGroupCount(int group, int* out) {
        EnsureLoaded();
        if (out == nullptr) return 0;
        *out = cfgHeader_.groupCount[group];
        return 1;
    }
    int GetTableCount(cfg::Table table, int* out) {
        EnsureLoaded();
        if (out == nullptr) return 0;
        *out = datHeader_.tableCount[static_cast<int>(table)];
        return 1;
    }
    // A count of this object; the reference is read after the load.
    int GetOwn(const std::uint16_t& value, int* out) {
        EnsureLoaded();
        if (out == nullptr) return 0;
        *out = value;
        return 1;
    }

    CDriverFileNames fileNames_;
    CPrinterRegistry registry_;
    bool loading_ = false;  // a load in progress: accessors called from it do not start another

    // Copies of the image's headers; all zero while not loaded. The versions in the cfg and
    // the dat header copy tell whether the data is loaded.
    cfg::CfgHeader cfgHeader_{};
    cfg::CfgDatHeader datHeader_{};
    cfg::LfpHeader lfpHeader_{};
    cfg::CfgDatExtHeader extHeader_{};
    std::uint16_t itemCapacity_ = 0;  // groups 0 to 3
    std::uint16_t itemCount_ = 0;     // groups 0 to 2
    std::uint16_t itemGroups01_ = 0;  // groups 0 and 1

    CGlobalBlock items_;   // itemCapacity_ records, of which itemCount_ from the image
    CGlobalBlock tables_;  // the eight tables back to back
    std::uint8_t* tableStart_[cfg::kTableCount] = {};
    CGlobalBlock lfpRecords_;
    CGlobalBlock extRecords_;

    // The ink-set table, loaded on its own (it names the image to parse).
    CGlobalBlock inkSets_;
    std::uint16_t inkSetCount_ = 0;
    std::uint32_t inkKeyMask_ = 0;
    std::uint16_t defaultInkSetIndex_ = 0;
    std::uint32_t inkKeyLength_ = 0;
};

// A count read through one of the count getters; 0 when it cannot be read.
inline int CountOf(CCfgDat& data, int (CCfgDat::*count)(int*)) {
    int value = 0;
    return (data.*count)(&value) == 1 ? value : 0;
}

// A field of a configuration record read through its getter: what the getter leaves in a 0,
// so 0 when the record cannot be read.
inline int FieldOf(CCfgDat& data, int (CCfgDat::*get)(int, int*), int index) {
    int value = 0;
    (data.*get)(index, &value);
    return value;
}
