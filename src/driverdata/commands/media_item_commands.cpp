#include "driverdata/commands/media_item_commands.h"

#include <cstddef>
#include <cstdint>

#include "foundation/config/cfg_flags.h"
#include "model/settings/settings_model.h"

using namespace driverdata;

namespace {

// The item id that MVDD_ID_MEDIA_TYPE_ITEM chooses, in colour.
constexpr int kMediaTypeItemId = 3;
// MediaTypeItemRecord.Flag of a get: the colour-management mode is this one.
constexpr int kColorManagementMode2 = 2;

// Item word 124 of the items a plain choice may take.
bool IsSelectableKind(int word124) { return word124 == 0 || word124 == 6; }

}  // namespace

int driverdata::MapLevelCode(int itemWord4, int itemWord2) {
    // Rows: item word 4 from -1 to 2; columns: levels 1 to 3.
    static constexpr int kCodes[4][3] = {
        {22, 21, 0},
        {1, 4, 4},
        {2, 1, 1},
        {3, 6, 6},
    };
    if (itemWord4 < -1 || itemWord4 > 2 || itemWord2 < 1 || itemWord2 > 3) return 0;
    return kCodes[itemWord4 + 1][itemWord2 - 1];
}

// ---- MVDD_ID_MEDIA_ITEM

int CMediaItemCommand::DoSet(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    return SetMediaItem(*static_cast<const MediaItemRecord*>(data));
}

int CMediaItemCommand::DoGet(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    auto* record = static_cast<MediaItemRecord*>(data);
    CSettingsModel& model = *Model();
    record->Level = 1;
    record->MediaTypeId = static_cast<std::int16_t>(model.GetMediaType());
    record->ColorCode = static_cast<std::int16_t>(ColorModeToCode(model.GetColorMode()));
    const bool fromStoredSetting = model.IsSettingSource1Or4() != 0;
    if (!fromStoredSetting && model.IsSettingSource0Or6() == 0) {
        record->Flag = 0;
        return MVDD_OK;
    }
    record->Flag = 1;
    const int level = model.GetPrivateWord226();
    if (level != 0) {
        record->Level = static_cast<std::int16_t>(level);
    } else if (fromStoredSetting) {
        record->Level = 0;
    }
    return MVDD_OK;
}

int CMediaItemCommand::DoRange(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    return GetMaxItemLevel(static_cast<std::int16_t*>(data));
}

// ---- MVDD_ID_MEDIA_TYPE_ITEM

int CMediaTypeItemCommand::DoSet(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    // The set record is the first 4 bytes of MediaTypeItemRecord.
    const auto* record = static_cast<const MediaTypeItemRecord*>(data);
    if (record->Flag != 1) return MVDD_E_BAD_ARGUMENT;
    MediaItemSearch search;
    search.Flags = MediaItemSearch::kWantedId;
    search.First = static_cast<std::int16_t>(CountOf(*Model(), &CCfgDat::GetItemGroup0Count));
    search.End = static_cast<std::int16_t>(CountOf(*Model(), &CCfgDat::GetItemCount));
    search.ColorCode = MVDD_COLOR_CODE_COLOR;
    search.MediaTypeId = record->MediaTypeId;
    search.WantedItemId = kMediaTypeItemId;
    if (!FindItems(&search)) return MVDD_E_BAD_ARGUMENT;
    return ApplyItem(kApplyItemPlain, search.Result, 0) ? MVDD_OK : MVDD_E_BAD_ARGUMENT;
}

int CMediaTypeItemCommand::DoGet(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    auto* record = static_cast<MediaTypeItemRecord*>(data);
    CSettingsModel& model = *Model();
    record->Flag = model.GetColorManagementMode() == kColorManagementMode2 ? 1 : 0;
    record->MediaTypeId = static_cast<std::int16_t>(model.GetMediaType());
    record->Reserved = 0;
    return MVDD_OK;
}

int CMediaTypeItemCommand::DoRange(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    auto* record = static_cast<MediaTypeItemListRecord*>(data);
    MediaItemSearch search;
    search.Flags = MediaItemSearch::kCollect | MediaItemSearch::kWantedId;
    search.First = static_cast<std::int16_t>(CountOf(*Model(), &CCfgDat::GetItemGroup0Count));
    search.End = static_cast<std::int16_t>(CountOf(*Model(), &CCfgDat::GetItemCount));
    search.ColorCode = MVDD_COLOR_CODE_COLOR;
    search.WantedItemId = kMediaTypeItemId;
    search.List = record->Values;
    if (!FindItems(&search)) return MVDD_OK;
    record->Count = static_cast<std::uint16_t>(search.Count);
    record->ElementSize = sizeof(std::uint16_t);
    record->Reserved[0] = 0;
    record->Reserved[1] = 0;
    return MVDD_OK;
}

// ---- MVDD_ID_MEDIA_TYPE_LIST

int CMediaTypeListCommand::DoSet(void*) { return MVDD_E_NOT_SUPPORTED; }

int CMediaTypeListCommand::DoGet(void*) { return MVDD_E_NOT_SUPPORTED; }

int CMediaTypeListCommand::DoRange(void* data) {
    auto* record = static_cast<MediaLevelListRecord*>(data);
    if (!record || !HasHeader(record->Header, sizeof *record)) return MVDD_E_BAD_ARGUMENT;
    record->Count = 0;
    CSettingsModel& model = *Model();
    const int end = CountOf(model, &CCfgDat::GetItemGroup01Count);

    MediaItemSearch search;
    search.Flags = MediaItemSearch::kWord124;
    search.First = 0;
    search.End = static_cast<std::int16_t>(end);
    search.ColorCode = record->ColorCode;
    search.MediaTypeId = record->MediaTypeId;
    search.WantedItemId = 0;
    if (!FindItems(&search)) return MVDD_OK;

    // The colour mode the search asked for, before a model without monochrome turned it to
    // colour: the walk keeps to the items of the caller's own mode.
    const int wantedMode =
        model.TestDatFlags24(cfg::DatFlags24::kSecondColorMode)
            ? ColorCodeToMode(record->ColorCode)
            : (record->ColorCode == MVDD_COLOR_CODE_COLOR ? kColorModeColor : kColorModeMono);
    MediaLevelEntry* entries = record->Entries;
    std::int32_t count = 0;
    for (int i = search.Result; i < end; ++i) {
        if (FieldOf(model, &CCfgDat::GetItemColorMode, i) != wantedMode ||
            FieldOf(model, &CCfgDat::GetItemMediaTypeId, i) != record->MediaTypeId) {
            break;
        }
        if (!IsSelectableKind(FieldOf(model, &CCfgDat::GetItemWord124, i))) continue;
        if (entries) {
            const int level = FieldOf(model, &CCfgDat::GetItemWord2, i);
            entries[count].Level = level;
            entries[count].DisplayCode =
                MapLevelCode(FieldOf(model, &CCfgDat::GetItemWord4, i), level);
        }
        ++count;
    }
    record->Count = count;
    // A media type of one level reports it as level 1, whatever the item calls it.
    if (entries && count == 1) entries[0].Level = 1;
    return MVDD_OK;
}
