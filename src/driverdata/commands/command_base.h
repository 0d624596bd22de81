// CDriverDataCommand: what every data id's command works on, and the rules several command
// families share.
//
// A command object lives for one data call. It turns the caller's driver record into the
// DEVMODE inside the record, a settings model over it, the driver's resource DLL and, for a
// record with a state block, the block itself, locked while the command lives. An object found
// in or stored into the state block belongs to the block and is released by MVDD_Close; one
// made without a state block belongs to the command and dies with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "driverdata/driver_data_command.h"
#include "driverdata/driver_data_handle.h"
#include "mvuict/devmode.h"
#include "mvuict/mvdd.h"
#include "platform/memory.h"
#include "platform/modules.h"
#include "platform/spooler.h"

class CSettingsModel;

namespace driverdata {

// A choice list fetched from a command's own range: the record, and the array it owns.
struct ValueList {
    ValueListRecord Record{};
    std::unique_ptr<std::uint8_t[]> Storage;

    // Whether a 16-bit element equals value (elements of 2 bytes only).
    bool Contains16(int value) const;
};

// One item search of FindItems.
struct MediaItemSearch {
    static constexpr std::uint32_t kCollect = 0x1;      // every match into the list
    static constexpr std::uint32_t kWord124 = 0x2;      // only items whose word 124 is 0 or 6
    static constexpr std::uint32_t kWantedId = 0x4;     // only items of the wanted item id
    static constexpr std::uint32_t kWantedLevel = 0x8;  // only items of the wanted level or 0

    std::uint32_t Flags = 0;
    std::int16_t First = 0;
    std::int16_t End = 0;  // exclusive
    int ColorCode = 0;
    int MediaTypeId = 0;   // ignored in collect mode
    int WantedItemId = 0;  // also the window code of the nearest-item search
    int WantedLevel = 0;
    int Result = 0;                 // the item found (first-match mode)
    int Count = 0;                  // matches (collect mode)
    std::uint16_t* List = nullptr;  // collect mode: the media type id of each match, or null
};

// Kinds of ApplyItem.
inline constexpr int kApplyItemSelect = 1;
inline constexpr int kApplyItemPlain = 2;
inline constexpr int kApplyItemQuality = 3;
inline constexpr int kApplyItemUserSetting = 4;

// Colour modes of DriverPrivateData.ColorMode.
inline constexpr int kColorModeMono = 0;
inline constexpr int kColorModeColor = 1;
inline constexpr int kColorModeColor2 = 2;

// The smallest header size that leaves room for the record's named fields.
inline constexpr int kMinHeaderSize = 128;

// A caller's record is of the kind asked for when its header is version 1 and gives the size of
// that kind.
inline bool HasHeader(const DataRecordHeader& header, std::size_t size) {
    return header.Version == 1 && header.Size == static_cast<std::int32_t>(size);
}

// The caller's record when it is there and its header names this record; null otherwise.
template <typename Record>
Record* WithHeader(void* data) {
    auto* record = static_cast<Record*>(data);
    return record != nullptr && HasHeader(record->Header, sizeof(Record)) ? record : nullptr;
}

}  // namespace driverdata

class CDriverDataCommand : public IDriverDataCommand {
  public:
    // The record may be null; every operation then answers MVDD_E_NO_MODEL.
    explicit CDriverDataCommand(DriverDataContext* record);
    ~CDriverDataCommand() override;
    CDriverDataCommand(const CDriverDataCommand&) = delete;
    CDriverDataCommand& operator=(const CDriverDataCommand&) = delete;

    // EnsureModel, then the command's own operation; MVDD_E_NO_MODEL without a model.
    int SetData(void* data) override;
    int GetData(void* data) override;
    int GetRange(void* data) override;

  protected:
    // The command's own operations, reached only with a model. A command answers
    // MVDD_E_NOT_SUPPORTED for an operation it does not offer.
    virtual int DoSet(void* data) = 0;
    virtual int DoGet(void* data) = 0;
    virtual int DoRange(void* data) = 0;

    // ---- What the command works on.

    // 1 when a model is at hand: the state block's, or one made now (and stored in the block).
    int EnsureModel();
    // A new model over the record's DEVMODE, or null; nothing escapes.
    CSettingsModel* CreateModel();
    // Answers 1; the handle stays 0 when the DLL cannot be loaded.
    int EnsureResourceDll();
    platform::Module LoadResourceDll();
    // Through the lookup library: the name index's name, or the listPosition-th (1-based) name
    // of its list. 1 when copied whole into out.
    int LookupModelFileName(int nameIndex, int listPosition, char* out, std::size_t outSize);
    // The spooler handle of the record's printer; 0 when it cannot be opened.
    int OpenCommandPrinter();

    CSettingsModel* Model() const { return model_; }
    DriverDevMode* DevMode() const { return devMode_; }
    DriverDataContext* Record() const { return record_; }
    // The locked state block, or null for a record without one.
    DriverDataHandle* StateBlock() const { return state_; }
    platform::Module ResourceDll() const { return resourceDll_; }

    // ---- Shared rules.

    // The command's own range list, two passes: 0, -2 (failing or empty range) or -5.
    int FetchValueList(driverdata::ValueList* list);
    static int CountBits(std::uint32_t mask);
    static int ColorCodeToMode(int code);
    static int ColorModeToCode(int mode);
    int CurrentSourceHasFlags8(std::uint32_t mask);
    int CurrentSourceHasFlags12(std::uint32_t mask);
    // Every set that changes a print-quality or media setting ends with it.
    void MarkSettingsChanged();
    // Keeps the logical page within 16-bit device coordinates while scaling is on.
    void LimitScaleToLogicalPage();
    int IsUserPaperIndex(int paperIndex);
    // The name id of the first media type with the id (its index into *indexOut), or 0 with
    // *indexOut unchanged.
    int FindMediaTypeById(int mediaTypeId, int* indexOut);
    void ClearDuplexMode2ForMediaType();
    // The second output switch after a paper or source change.
    void ApplyOutputSwitchRules();

    // ---- Media items.

    int FindItems(driverdata::MediaItemSearch* search);
    int ApplyItem(int kind, int itemIndex, int argument);
    int SetMediaItem(const MediaItemRecord& record);
    int GetMaxItemLevel(std::int16_t* out);
    int IsMediaUsable(int mediaTypeId, int mediaIndex, int colorMode);
    int IsMediaUsableOnSource(int sourceId, int mediaTypeIndex, int mediaIndex, int colorMode);
    // The media type ids usable with the current source (the range of MVDD_ID_MEDIA_TYPE), in
    // the two-pass form of a ValueListRecord.
    int ListMediaTypesForSource(ValueListRecord* list);
    // ListMediaTypesForSource fetched whole: 0, -2 or -5.
    int FetchMediaTypeList(driverdata::ValueList* list);

  private:
    // A list filled by two calls of `pass`: the first sizes it, the second writes into storage
    // of that size and may not claim more. 0, -2 (failing or empty first pass, failing second)
    // or -5.
    using ListPass = int (*)(CDriverDataCommand& command, ValueListRecord* list);
    int FetchList(driverdata::ValueList* list, ListPass pass);

    platform::GlobalHandle stateHandle_ = nullptr;
    DriverDataHandle* state_ = nullptr;
    CSettingsModel* model_ = nullptr;
    DriverDataContext* record_ = nullptr;
    DriverDevMode* devMode_ = nullptr;
    platform::Module resourceDll_ = platform::kNoModule;
    platform::PrinterHandle printer_ = platform::kNoPrinter;
};
