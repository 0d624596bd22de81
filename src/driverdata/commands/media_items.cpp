// The media-item machinery of the command base: the item search, the application of an item, and
// the tests whether a media type and a media can go through a paper source.
//
// An item of the configuration combines a media type, a media and a colour mode with a level
// (item word 2) and a kind (item word 124); the commands choose among items rather than setting
// those values one by one.
#include <cstdint>
#include <cstring>

#include "driverdata/commands/command_base.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"

using namespace driverdata;

namespace {

// Item word 124 of the items a plain choice may take.
constexpr int kWord124Plain = 0;
constexpr int kWord124Selectable = 6;
// The wanted item id whose items are never taken through a nearby one.
constexpr int kRunItemId = 15;
// ApplyItem kind 3 refuses an item of word 16 value 2 for this argument, unless the
// configuration allows it.
constexpr int kRefusedArgument = 18;
constexpr int kRefusedWord16 = 2;

// Word 124 values 0 and 6 pass and any other value fails. FindItems applies this test only on
// request, while GetMaxItemLevel applies it to each item it scans.
bool IsSelectableKind(int word124) {
    return word124 == kWord124Plain || word124 == kWord124Selectable;
}

// Colour mode 0 is refused by the media's or the media type's own flag.
bool RefusesMonochrome(CSettingsModel& model, int mediaIndex, int mediaTypeIndex) {
    // Either flag alone is enough to refuse, so a media type that allows monochrome can still be
    // blocked by one of its media.
    return model.TestMediaFlags24(mediaIndex, cfg::MediaFlags24::kNoMonochrome) != 0 ||
           model.TestMediaTypeFlags8(mediaTypeIndex, cfg::MediaTypeFlags8::kNoMonochrome) != 0;
}

// Monochrome on a borderless source is refused by the media type.
bool RefusesMonochromeOnSource(CSettingsModel& model, int sourceIndex, int mediaTypeIndex) {
    // Both halves are needed: the media type's flag has no effect on a source without the
    // borderless flag, which is why this test takes a source and RefusesMonochrome does not.
    return model.TestSourceFlags8(sourceIndex, cfg::SourceFlags8::kBorderless) != 0 &&
           model.TestMediaTypeFlags8(mediaTypeIndex, cfg::MediaTypeFlags8::kNoMonoOnBorderless) !=
               0;
}

// Whether a media type and a media can go through a source in a colour mode.
int IsMediaUsableAt(CSettingsModel& model, int sourceIndex, int mediaTypeIndex, int mediaIndex,
                    int colorMode) {
    // The source has to appear in two masks, the media type's and the media's. The monochrome
    // refusals apply on top of that and are skipped for other colour modes. A media whose mask has
    // the source's bit is still unusable when its media type lacks that bit.
    const bool mono = colorMode == kColorModeMono;
    if (mono && RefusesMonochrome(model, mediaIndex, mediaTypeIndex)) return 0;
    const std::uint32_t onSource = cfg::SourceBit(sourceIndex);
    const auto typeSources =
        static_cast<std::uint32_t>(FieldOf(model, &CCfgDat::GetMediaTypeFlags4, mediaTypeIndex));
    if ((typeSources & onSource) == 0) return 0;
    if (mono && RefusesMonochromeOnSource(model, sourceIndex, mediaTypeIndex)) return 0;
    const auto mediaSources =
        static_cast<std::uint32_t>(FieldOf(model, &CCfgDat::GetMediaFlags16, mediaIndex));
    return (mediaSources & onSource) != 0 ? 1 : 0;
}

}  // namespace

// Runs in two ways. Without kCollect it stops at the first match, puts the item index in Result
// and leaves Count at 0. With kCollect it walks the whole range, writes media type ids to List and
// sets Count, while Result stays 0. Index 0 is also a possible match, so callers must go by the
// return value and not by Result.
int CDriverDataCommand::FindItems(MediaItemSearch* search) {
    CSettingsModel& model = *Model();
    search->Result = 0;
    search->Count = 0;

    int wantedMode = 0;
    // Without a second colour mode the choice is binary: any code other than MVDD_COLOR_CODE_COLOR
    // counts as monochrome, unknown codes included.
    if (model.TestDatFlags24(cfg::DatFlags24::kSecondColorMode)) {
        wantedMode = ColorCodeToMode(search->ColorCode);
    } else {
        wantedMode = search->ColorCode == MVDD_COLOR_CODE_COLOR ? kColorModeColor : kColorModeMono;
    }
    // On a configuration without monochrome, a monochrome request fails at once unless the caller
    // set kWord124, in which case the search goes on in colour instead.
    if (model.TestDatFlags24(cfg::DatFlags24::kNoMonochrome) && wantedMode == kColorModeMono) {
        if ((search->Flags & MediaItemSearch::kWord124) == 0) return 0;
        wantedMode = kColorModeColor;
    }

    const bool collect = (search->Flags & MediaItemSearch::kCollect) != 0;
    int count = 0;
    for (int i = search->First; i < search->End; ++i) {
        const int mediaTypeId = FieldOf(model, &CCfgDat::GetItemMediaTypeId, i);
        const int media =
            model.FindMediaIndex(mediaTypeId, FieldOf(model, &CCfgDat::GetItemMediaId, i));
        const int colorMode = FieldOf(model, &CCfgDat::GetItemColorMode, i);
        // Starts as the item itself and may be replaced below by the nearby item, so Result can
        // differ from the index that passed the filters.
        int found = i;

        if (colorMode != wantedMode) continue;
        if (!model.TestMediaColorModes(media, cfg::MediaColorModes::ForColorMode(colorMode))) {
            continue;
        }
        // Collecting takes items of every media type, so MediaTypeId matters only to a search for
        // a single item.
        if (!collect && mediaTypeId != search->MediaTypeId) continue;
        if ((search->Flags & MediaItemSearch::kWord124) != 0 &&
            !IsSelectableKind(FieldOf(model, &CCfgDat::GetItemWord124, i))) {
            continue;
        }
        if ((search->Flags & MediaItemSearch::kWantedId) != 0 &&
            FieldOf(model, &CCfgDat::GetItemId, i) != search->WantedItemId) {
            continue;
        }
        // An item of level 0 fits whatever level is wanted. With WantedLevel 3, items of level 3
        // and 0 pass and an item of level 2 is skipped.
        if ((search->Flags & MediaItemSearch::kWantedLevel) != 0) {
            const int level = FieldOf(model, &CCfgDat::GetItemWord2, i);
            if (level != search->WantedLevel && level != 0) continue;
        }

        if (!IsMediaUsable(mediaTypeId, media, colorMode)) {
            // The item may still be taken through a nearby one the current source accepts.
            if (search->WantedItemId == kRunItemId) continue;
            // Any answer other than 1 drops the item. On success the call may have changed found.
            if (model.FindNearestAvailableItem(search->WantedItemId, &found,
                                               model.GetDefaultSource()) != 1) {
                continue;
            }
            int mediaType = 0;
            FindMediaTypeById(mediaTypeId, &mediaType);
            // IsMediaUsable may have failed because of a monochrome refusal and not because of the
            // source masks. Testing the refusals again keeps the nearby item from letting such a
            // combination through.
            if (colorMode == kColorModeMono) {
                if (RefusesMonochrome(model, media, mediaType)) continue;
                if (RefusesMonochromeOnSource(model, model.GetSourceIndex(), mediaType)) continue;
            }
        }

        if (!collect) {
            search->Result = found;
            return 1;
        }
        // A null List still counts, so a caller can learn the size first and pass an array on a
        // second call. The array needs room for each match, at most End minus First entries. A
        // media type with several matching items is written once for each of them.
        if (search->List) {
            // The caller's array need not be aligned.
            const auto id = static_cast<std::uint16_t>(mediaTypeId);
            // The offset is in bytes: the third match has count 2 and lands at byte 4.
            std::memcpy(reinterpret_cast<unsigned char*>(search->List) + count * sizeof id, &id,
                        sizeof id);
        }
        ++count;
    }
    search->Count = count;
    return count != 0 ? 1 : 0;
}

// Takes the media type as an id and the media as an index, and tests them against the current
// source.
int CDriverDataCommand::IsMediaUsable(int mediaTypeId, int mediaIndex, int colorMode) {
    CSettingsModel& model = *Model();
    return IsMediaUsableAt(model, model.GetSourceIndex(), model.GetMediaTypeIndexOfId(mediaTypeId),
                           mediaIndex, colorMode);
}

// Here the source is an id and the media type is already an index, the reverse of IsMediaUsable.
// All the parameters are int, so the compiler does not notice a mix-up.
int CDriverDataCommand::IsMediaUsableOnSource(int sourceId, int mediaTypeIndex, int mediaIndex,
                                              int colorMode) {
    CSettingsModel& model = *Model();
    return IsMediaUsableAt(model, model.GetSourceIndexOfId(sourceId), mediaTypeIndex, mediaIndex,
                           colorMode);
}

// Answers 1 when the item was applied and 0 when it was refused. Both refusals come before the
// first setter, so a 0 leaves the settings as they were.
int CDriverDataCommand::ApplyItem(int kind, int itemIndex, int argument) {
    CSettingsModel& model = *Model();
    int selectionMode = 0;
    switch (kind) {
        case kApplyItemSelect:
            selectionMode = 1;
            break;
        case kApplyItemPlain:
        case kApplyItemUserSetting:
            break;
        case kApplyItemQuality:
            // All three conditions must hold for a refusal: word 16 is 2, the argument is 18 and
            // the configuration lacks the permitting flag. For the other kinds the argument is not
            // looked at.
            if (FieldOf(model, &CCfgDat::GetItemWord16, itemIndex) == kRefusedWord16 &&
                argument == kRefusedArgument &&
                !model.TestDatFlags24(cfg::DatFlags24::kItem18Word16Value2)) {
                return 0;
            }
            break;
        default:
            return 0;
    }
    model.SetMediaSelectionMode(selectionMode);

    // Kind 4 addresses a stored user setting: the indexes past the items are its list positions.
    const bool userSetting = kind == kApplyItemUserSetting;
    // With 40 items, index 42 means stored setting 2. The value is meaningful only for
    // kApplyItemUserSetting; for the other kinds it is negative for a valid item index and is not
    // used.
    const int setting = itemIndex - CountOf(model, &CCfgDat::GetItemCount);
    int mediaTypeId = 0;
    if (userSetting) {
        model.GetSettingPrivateDword232(setting, &mediaTypeId);
    } else {
        model.GetItemMediaTypeId(itemIndex, &mediaTypeId);
    }
    model.SetMediaType(mediaTypeId);
    // Takes the original combined index, not the setting position computed above.
    model.ApplyItemOrUserSetting(itemIndex);
    int colorMode = 0;
    if (userSetting) {
        model.GetSettingColorMode(setting, &colorMode);
    } else {
        model.GetItemColorMode(itemIndex, &colorMode);
    }
    model.SetColorSetting(colorMode);

    // Resolution, page metrics and scale limit follow once media type, item and colour are all
    // stored. Moving them up would run them on a half-changed selection.
    model.ApplyResolution();
    model.ApplyIcmAndMediaType();
    model.ComputePageMetrics();
    LimitScaleToLogicalPage();
    model.UpdatePrintFlag8();
    // A user setting's index lies past the items, so it has no item id to record. The plain kind
    // also leaves the recorded id alone.
    if (kind == kApplyItemSelect || kind == kApplyItemQuality) {
        model.SetPrivateWord222(FieldOf(model, &CCfgDat::GetItemId, itemIndex));
    }

    namespace layout = devmode::PrivateFlags368;
    constexpr std::uint32_t kLayoutFlags =
        layout::kRollLayoutFlag1 | layout::kRollLayoutFlag2 | layout::kRollLayoutFlag8;
    if (model.TestDatFlags28(cfg::DatFlags28::kRollConfiguration) &&
        CurrentSourceHasFlags8(cfg::SourceFlags8::kRollFeed | cfg::SourceFlags8::kRollOptions)) {
        const int mediaType = model.GetMediaTypeIndexOfId(model.GetPrivateDword232());
        // Concerns the state where layout flag 1 is set and the test for flags 2 and 8 fails. The
        // source then decides: it ends either with flags 1 and 2 set and 8 clear, or with all
        // three clear.
        if (model.TestMediaTypeFlags8(mediaType, cfg::MediaTypeFlags8::kRollLayoutOption) &&
            model.TestPrivateFlags368Bits(layout::kRollLayoutFlag1) &&
            !model.TestPrivateFlags368Bits(layout::kRollLayoutFlag2 | layout::kRollLayoutFlag8)) {
            const auto sourceWord = static_cast<std::uint32_t>(
                FieldOf(model, &CCfgDat::GetSourceWord4, model.GetSourceIndex()));
            if ((sourceWord & cfg::SourceWord4::kKeepsRollLayoutFlags) != 0) {
                model.SetPrivateFlags368Bits(layout::kRollLayoutFlag1 | layout::kRollLayoutFlag2,
                                             1);
                model.SetPrivateFlags368Bits(layout::kRollLayoutFlag8, 0);
            } else {
                model.SetPrivateFlags368Bits(kLayoutFlags, 0);
            }
        }
        // Tested separately and last, so a media type carrying this flag ends with all three
        // layout flags clear, even if the block above has just set two of them.
        if (model.TestMediaTypeFlags8(mediaType, cfg::MediaTypeFlags8::kNoRollLayoutOption)) {
            model.SetPrivateFlags368Bits(kLayoutFlags, 0);
        }
    }

    ClearDuplexMode2ForMediaType();
    return 1;
}

int CDriverDataCommand::GetMaxItemLevel(std::int16_t* out) {
    CSettingsModel& model = *Model();
    // Covers the same index range as the search in SetMediaItem, so the limit comes from items
    // that search can reach.
    const int end = CountOf(model, &CCfgDat::GetItemGroup01Count);
    bool found = false;
    int highest = 0;
    for (int i = 0; i < end; ++i) {
        if (!IsSelectableKind(FieldOf(model, &CCfgDat::GetItemWord124, i))) continue;
        const int level = FieldOf(model, &CCfgDat::GetItemWord2, i);
        // The first selectable item replaces the initial 0 whatever its level. For levels 2, 5, 3
        // with word 124 values 0, 9, 6 the answer is 3, as the middle item is skipped. With no
        // selectable item the answer is 0.
        if (!found || level > highest) highest = level;
        found = true;
    }
    *out = static_cast<std::int16_t>(highest);
    return MVDD_OK;
}

int CDriverDataCommand::SetMediaItem(const MediaItemRecord& record) {
    // Flag 0 chooses no item: it only marks the settings as changed and ignores the record's other
    // fields.
    if (record.Flag == 0) {
        MarkSettingsChanged();
        return MVDD_OK;
    }
    if (record.Flag != 1) return MVDD_E_BAD_ARGUMENT;
    std::int16_t highest = 0;
    GetMaxItemLevel(&highest);
    // If no item is selectable, highest is 0 and every level is refused here, before any search.
    if (record.Level < 1 || record.Level > highest) return MVDD_E_BAD_ARGUMENT;

    MediaItemSearch search;
    // kWord124 restricts the search to selectable items and also allows FindItems to turn a
    // monochrome request into colour where the configuration has no monochrome.
    search.Flags = MediaItemSearch::kWord124 | MediaItemSearch::kWantedLevel;
    search.First = 0;
    search.End = static_cast<std::int16_t>(CountOf(*Model(), &CCfgDat::GetItemGroup01Count));
    search.MediaTypeId = record.MediaTypeId;
    // Without kWantedId this does not filter by id, but FindItems still reads the field when it
    // looks for a nearby item, so it must be set.
    search.WantedItemId = 0;
    // The wanted level first, then each lower one; then the same in colour.
    bool found = false;
    // A monochrome request at level 3 tries monochrome 3, 2, 1 and then colour 3, 2, 1. If the
    // request is already for colour, the second round merely repeats the first.
    for (const int colorCode : {static_cast<int>(record.ColorCode), MVDD_COLOR_CODE_COLOR}) {
        search.ColorCode = colorCode;
        for (int level = record.Level; level >= 1 && !found; --level) {
            search.WantedLevel = level;
            found = FindItems(&search) != 0;
        }
        if (found) break;
    }
    if (!found) return MVDD_E_BAD_ARGUMENT;
    return ApplyItem(kApplyItemSelect, search.Result, 0) ? MVDD_OK : MVDD_E_BAD_ARGUMENT;
}

// A null Values array is allowed and yields only the count, so the same method serves for sizing
// and for filling. Count and ElementSize are written in both cases.
int CDriverDataCommand::ListMediaTypesForSource(ValueListRecord* list) {
    if (!list) return MVDD_E_BAD_ARGUMENT;
    CSettingsModel& model = *Model();
    const std::uint32_t onSource = cfg::SourceBit(model.GetSourceIndex());
    const int types = CountOf(model, &CCfgDat::GetMediaTypeCount);
    auto* values = static_cast<std::uint8_t*>(list->Values);
    std::uint16_t count = 0;
    for (int i = 0; i < types; ++i) {
        const auto sources =
            static_cast<std::uint32_t>(FieldOf(model, &CCfgDat::GetMediaTypeFlags4, i));
        if ((sources & onSource) == 0) continue;
        if (values) {
            const auto id = static_cast<std::uint16_t>(FieldOf(model, &CCfgDat::GetMediaTypeId, i));
            // Copied bytewise, so the caller's array needs no 16-bit alignment. Count advances
            // only for accepted types, which leaves no gaps between the ids.
            std::memcpy(values + std::size_t{count} * sizeof id, &id, sizeof id);
        }
        ++count;
    }
    list->Count = count;
    list->ElementSize = sizeof(std::uint16_t);
    return MVDD_OK;
}

int CDriverDataCommand::FetchMediaTypeList(ValueList* list) {
    // The lambda captures nothing and works on the command handed to it, so the listing runs on
    // that object.
    return FetchList(list, [](CDriverDataCommand& command, ValueListRecord* record) {
        return command.ListMediaTypesForSource(record);
    });
}
