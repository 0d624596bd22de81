// Items, media and media types: the indices of the configuration's three linked tables that the
// current choice in the DEVMODE names, and back; loading items and stored user settings; media
// variants; the colour and resolution summaries the job records read.
//
// Searches walk a table once. Where a candidate needs a look-up in another table (an item's
// media type goes through the media table), the candidate's own fields are tested first, so the
// look-up runs only for the few items that already match.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "model/userdata/ucf_format.h"

namespace {

// ColorMode values.
constexpr int kColorModeMono = 0;
constexpr int kColorModeColor = 1;
constexpr int kColorModeSecond = 2;

// The 16-bit colour-mode code of the job records: a base for colour or monochrome output, and a
// flag that colour output gets under some colour-management modes.
constexpr int kColorCodeColor = 6;
constexpr int kColorCodeMonochrome = 3;
constexpr int kColorCodeFlag100 = 0x100;
constexpr int kIcmMethodWithCmm1 = 2;  // dmICMMethod of colour-management mode 1: no flag 0x100

// Range kinds of FindItemIndexByRecord.
constexpr int kRangeGroup0 = 0;
constexpr int kRangeGroup1 = 1;
constexpr int kRangeGroup2 = 4;
constexpr int kRangeGroups01 = 6;

// The four media-mode options of a mode word (block word 48): bit k offers option k, bit
// 0x10 << k makes it the default; a column asks for option k with its bit 0x10 << k.
constexpr int kMediaModeOptionCount = 4;
constexpr std::uint32_t kOptionOffered = 0x1;
constexpr std::uint32_t kOptionChosen = 0x10;
constexpr int kNoMediaModeOption = 3;

// The item value of each kind: its getter and setter on the item record in the DEVMODE.
struct ItemValueField {
    int (CDevModeAccessor::*get)() const;
    void (CDevModeAccessor::*set)(int);
};
constexpr ItemValueField kItemValueFields[] = {
    {&CDevModeAccessor::GetPrivateWord268, &CDevModeAccessor::SetPrivateWord268},  // kind 0
    {&CDevModeAccessor::GetPrivateWord270, &CDevModeAccessor::SetPrivateWord270},  // 1
    {&CDevModeAccessor::GetPrivateWord272, &CDevModeAccessor::SetPrivateWord272},  // 2
    {&CDevModeAccessor::GetPrivateWord274, &CDevModeAccessor::SetPrivateWord274},  // 3
    {&CDevModeAccessor::GetPrivateWord276, &CDevModeAccessor::SetPrivateWord276},  // 4
    {&CDevModeAccessor::GetPrivateWord278, &CDevModeAccessor::SetPrivateWord278},  // 5
    {&CDevModeAccessor::GetPrivateWord286, &CDevModeAccessor::SetPrivateWord286},  // 6
    {&CDevModeAccessor::GetPrivateWord288, &CDevModeAccessor::SetPrivateWord288},  // 7
    {&CDevModeAccessor::GetPrivateWord290, &CDevModeAccessor::SetPrivateWord290},  // 8
    {&CDevModeAccessor::GetPrivateWord282, &CDevModeAccessor::SetPrivateWord282},  // 9
    {&CDevModeAccessor::GetPrivateWord284, &CDevModeAccessor::SetPrivateWord284},  // 10
    {&CDevModeAccessor::GetPrivateWord292, &CDevModeAccessor::SetPrivateWord292},  // 11
};
// Null for a kind without a value.
const ItemValueField* ItemValueFieldOf(int kind) {
    if (kind < 0 || static_cast<std::size_t>(kind) >= std::size(kItemValueFields)) return nullptr;
    return &kItemValueFields[kind];
}

// Ids are 16-bit values passed as int.
constexpr int Id16(int id) { return static_cast<std::int16_t>(id); }

}  // namespace

// ---- Items.

void CSettingsModel::ApplyItemRecord(int itemIndex) {
    cfg::CfgItemRecord item;
    if (CopyCfgItemRecord(itemIndex, &item, sizeof item) == 1) SetItemRecord(&item);
}

void CSettingsModel::ApplyItemOrUserSetting(int index) {
    int itemCount = 0;
    GetItemCount(&itemCount);
    if (index < itemCount) {
        ApplyItemRecord(index);
    } else {
        LoadUserSettingDevMode(index - itemCount);
    }
}

// The stored setting's DEVMODE replaces the working block whole; a setting the store does not
// have leaves the block as it is.
int CSettingsModel::LoadUserSettingDevMode(int settingIndex) {
    userdata::UserSettingRecord record;
    if (GetUserSettingRecord(settingIndex, &record, sizeof record) != 1) return 0;
    SetDevModeBuffer(&record.DevMode);
    return 1;
}

int CSettingsModel::GetCurrentItemIndex() { return FindItemIndex(GetPrivateWord224()); }

int CSettingsModel::FindItemIndex(int itemId) {
    int first = 0;
    int end = 0;
    GetItemGroup0Count(&first);
    CountItemGroups01(&end);
    const int id = Id16(itemId);
    const int colorMode = GetColorMode();
    int currentMediaType = -1;  // looked up with the first item that matches id and colour
    for (int index = first; index < end; ++index) {
        int value = 0;
        if (GetItemId(index, &value) == 0 || value != id) continue;
        if (GetItemColorMode(index, &value) == 0 || value != colorMode) continue;
        if (currentMediaType < 0) currentMediaType = GetCurrentMediaTypeIndex();
        if (GetMediaTypeIndexOfItem(index) == currentMediaType) return index;
    }
    return 0;
}

int CSettingsModel::GetFirstFlaggedItemIndex() {
    int first = 0;
    int end = 0;
    GetItemGroup0Count(&first);
    CountItemGroups01(&end);
    for (int index = first; index < end; ++index) {
        if (TestItemFlags108(index, cfg::ItemFlags108::kDefaultItem) == 1) return index;
    }
    return 0;
}

int CSettingsModel::FindItemIndexByRecord(int rangeKind, int* indexOut) {
    int group0 = 0;
    int groups01 = 0;
    int groups012 = 0;
    GetItemGroup0Count(&group0);
    CountItemGroups01(&groups01);
    CountItemGroups012(&groups012);
    int first = 0;
    int end = 0;
    switch (rangeKind) {
        case kRangeGroup0:
            end = group0;
            break;
        case kRangeGroup1:
            first = group0;
            end = groups01;
            break;
        case kRangeGroup2:
            first = groups01;
            end = groups012;
            break;
        case kRangeGroups01:
            GetItemGroup01Count(&end);
            break;
        default:
            return 0;
    }
    cfg::CfgItemRecord current;
    GetItemRecord(&current);
    for (int index = first; index < end; ++index) {
        if (CompareCfgItemRecord(index, &current, sizeof current) == 1) {
            if (indexOut != nullptr) *indexOut = index;
            return 1;
        }
    }
    if (indexOut != nullptr) *indexOut = 0;
    return 0;
}

int CSettingsModel::GetItemRecordValue(int kind) const {
    const ItemValueField* field = ItemValueFieldOf(kind);
    return field != nullptr ? (this->*field->get)() : 0;
}

void CSettingsModel::SetItemRecordValue(int kind, int value) {
    const ItemValueField* field = ItemValueFieldOf(kind);
    if (field != nullptr) (this->*field->set)(value);
}

int CSettingsModel::GetPrivateWord222Value() const { return GetPrivateWord222() & 0x7fff; }

int CSettingsModel::IsPrivateDword260Set() const { return GetPrivateDword260() != 0 ? 1 : 0; }

// ---- Media types.

int CSettingsModel::GetCurrentMediaTypeIndex() {
    return GetMediaTypeIndexOfId(GetPrivateDword232());
}

int CSettingsModel::GetMediaTypeIndexOfId(int mediaTypeId) {
    int count = 0;
    GetMediaTypeCount(&count);
    for (int index = 0; index < count; ++index) {
        int id = 0;
        if (GetMediaTypeId(index, &id) == 1 && id == mediaTypeId) return index;
    }
    return 0;
}

int CSettingsModel::GetMediaTypeIndexOfMedia(int mediaIndex) {
    int mediaTypeId = 0;
    if (GetMediaMediaTypeId(mediaIndex, &mediaTypeId) == 0) return 0;
    return GetMediaTypeIndexOfId(mediaTypeId);
}

int CSettingsModel::GetMediaTypeIndexOfItem(int itemIndex) {
    int mediaTypeId = 0;
    int mediaId = 0;
    GetItemMediaTypeId(itemIndex, &mediaTypeId);
    GetItemMediaId(itemIndex, &mediaId);
    return GetMediaTypeIndexOfMedia(FindMediaIndex(mediaTypeId, mediaId));
}

int CSettingsModel::GetCurrentMediaTypeNameId() {
    int nameId = 0;
    GetMediaTypeNameId(GetCurrentMediaTypeIndex(), &nameId);
    return nameId;
}

int CSettingsModel::GetMediaTypeNameIdOfMedia(int mediaIndex) {
    int nameId = 0;
    GetMediaTypeNameId(GetMediaTypeIndexOfMedia(mediaIndex), &nameId);
    return nameId;
}

int CSettingsModel::IsMediaTypeIdKnown(int mediaTypeId) {
    int count = 0;
    GetMediaTypeCount(&count);
    for (int index = 0; index < count; ++index) {
        int id = 0;
        if (GetMediaTypeId(index, &id) == 1 && id == mediaTypeId) return 1;
    }
    return 0;
}

// ---- Media.

int CSettingsModel::FindMediaIndex(int mediaTypeId, int mediaId) {
    int count = 0;
    GetMediaCount(&count);
    const int id = Id16(mediaId);
    for (int index = 0; index < count; ++index) {
        int value = 0;
        if (GetMediaId(index, &value) == 0 || value != id) continue;
        if (GetMediaMediaTypeId(index, &value) == 0 || value != mediaTypeId) continue;
        if (MediaVariantApplied_ == 1 || TestMediaFlags24(index, cfg::MediaFlags24::kHidden) != 1) {
            return index;
        }
    }
    return 0;
}

int CSettingsModel::GetCurrentMediaIndex() {
    return FindMediaIndex(GetPrivateDword232(), GetPrivateWord230());
}

int CSettingsModel::GetSelectedMediaIndex() { return GetCurrentMediaIndex(); }

int CSettingsModel::GetLinkedMediaIndex1(int mediaIndex) {
    int linkedId = 0;
    GetMediaWord42(mediaIndex, &linkedId);
    return FindMediaIndex(GetPrivateDword232(), linkedId);
}

int CSettingsModel::GetLinkedMediaIndex2(int mediaIndex) {
    int linkedId = 0;
    GetMediaWord44(mediaIndex, &linkedId);
    return FindMediaIndex(GetPrivateDword232(), linkedId);
}

int CSettingsModel::GetLinkedMediaIndex3(int mediaIndex) {
    int linkedId = 0;
    GetMediaWord46(mediaIndex, &linkedId);
    return FindMediaIndex(GetPrivateDword232(), linkedId);
}

int CSettingsModel::GetCurrentMediaWord4() {
    int word = 0;
    GetMediaWord4(GetCurrentMediaIndex(), &word);
    return word;
}

int CSettingsModel::IsMediaFeature2000000Active() {
    return TestMediaFlags20(GetCurrentMediaIndex(), cfg::MediaFlags20::kMediaFeature) == 1 &&
                   TestPrivateFlags352Bits(devmode::PrivateFlags352::kSourceBorderless) == 1
               ? 1
               : 0;
}

int CSettingsModel::FindMediaForMediaType(int mediaId) {
    int count = 0;
    GetMediaCount(&count);
    const int wanted = Id16(mediaId);
    const int mediaTypeId = GetPrivateDword232();
    int firstId = 0;
    bool haveFirst = false;
    for (int index = 0; index < count; ++index) {
        int value = 0;
        if (GetMediaMediaTypeId(index, &value) == 0 || value != mediaTypeId) continue;
        if (MediaVariantApplied_ != 1 && TestMediaFlags24(index, cfg::MediaFlags24::kHidden) == 1) {
            continue;
        }
        int id = 0;
        if (GetMediaId(index, &id) == 0) continue;
        if (id == wanted) return id;
        if (!haveFirst) {
            firstId = id;
            haveFirst = true;
        }
    }
    return firstId;
}

namespace {

// The media id of the items first .. end - 1 of the media type: wanted when one of them has it,
// else that of the first of them, else 0.
int FindMediaInItems(CCfgDat& data, int first, int end, int mediaTypeId, int wanted) {
    int firstId = 0;
    bool haveFirst = false;
    for (int index = first; index < end; ++index) {
        int value = 0;
        if (data.GetItemMediaTypeId(index, &value) == 0 || value != mediaTypeId) continue;
        int id = 0;
        if (data.GetItemMediaId(index, &id) == 0) continue;
        if (id == wanted) return id;
        if (!haveFirst) {
            firstId = id;
            haveFirst = true;
        }
    }
    return firstId;
}

}  // namespace

int CSettingsModel::FindMediaInItemGroup0(int mediaId) {
    int end = 0;
    GetItemGroup0Count(&end);
    return FindMediaInItems(*this, 0, end, GetPrivateDword232(), Id16(mediaId));
}

int CSettingsModel::FindMediaInItemGroup2(int mediaId) {
    int first = 0;
    int end = 0;
    CountItemGroups01(&first);
    CountItemGroups012(&end);
    return FindMediaInItems(*this, first, end, GetPrivateDword232(), Id16(mediaId));
}

// A media index that the filter hides, or one past the table, selects nothing.
void CSettingsModel::SelectMediaAt(int mediaIndex) {
    if (MediaVariantApplied_ != 1 &&
        TestMediaFlags24(mediaIndex, cfg::MediaFlags24::kHidden) == 1) {
        return;
    }
    int mediaTypeId = 0;
    int mediaId = 0;
    if (GetMediaMediaTypeId(mediaIndex, &mediaTypeId) == 0 ||
        GetMediaId(mediaIndex, &mediaId) == 0) {
        return;
    }
    SetPrivateDword232(mediaTypeId);
    SetPrivateWord230(mediaId);
}

void CSettingsModel::ApplyMediaDependentUpdates() {
    UpdateFlags324FromMediaFlags();
    UpdateFlags324FromMedia(1);
    UpdateFlags324Bit4FromMedia(1);
    ApplyMediaPreferredValue();
    ApplyMediaRecordFlag8();
}

namespace {

// The first media, hidden ones included, of the media type with the given id, or -1.
int FindAnyMedia(CCfgDat& data, int mediaTypeId, int mediaId) {
    int count = 0;
    data.GetMediaCount(&count);
    for (int index = 0; index < count; ++index) {
        int value = 0;
        if (data.GetMediaId(index, &value) == 0 || value != mediaId) continue;
        if (data.GetMediaMediaTypeId(index, &value) == 1 && value == mediaTypeId) return index;
    }
    return -1;
}

}  // namespace

// A variant is usually hidden, so it is marked as applied before the media-dependent updates
// run: they look the current media up through the filter and would otherwise read another one.
int CSettingsModel::SelectLinkedMediaVariant() {
    MediaVariantApplied_ = 0;
    int linkedId = 0;
    GetMediaWord30(GetCurrentMediaIndex(), &linkedId);
    if (FindAnyMedia(*this, GetPrivateDword232(), linkedId) < 0) return 0;
    SetPrivateWord230(linkedId);
    MediaVariantApplied_ = 1;
    ApplyMediaDependentUpdates();
    return 1;
}

int CSettingsModel::SelectFlaggedMediaVariant() {
    int count = 0;
    GetMediaCount(&count);
    const int mediaTypeId = GetPrivateDword232();
    for (int index = 0; index < count; ++index) {
        if (TestMediaFlags24(index, cfg::MediaFlags24::kFlaggedVariant) != 1) continue;
        int value = 0;
        if (GetMediaMediaTypeId(index, &value) == 0 || value != mediaTypeId) continue;
        int mediaId = 0;
        if (GetMediaId(index, &mediaId) == 0) continue;
        SetPrivateWord230(mediaId);
        MediaVariantApplied_ = 1;
        ApplyMediaDependentUpdates();
        return 1;
    }
    return 0;
}

int CSettingsModel::ChooseMediaModeOption(int column, int* optionOut, int* flagsOut) {
    if (optionOut != nullptr) *optionOut = kNoMediaModeOption;
    if (TestDatFlags24(cfg::DatFlags24::kMediaModeOptions) == 0) return 0;
    const int media = GetCurrentMediaIndex();
    int word = 0;
    switch (GetColorMode()) {
        case kColorModeMono:
            GetMediaMonoWord48(GetLinkedMediaIndex2(media), &word);
            break;
        case kColorModeSecond:
            GetMediaColor2Word48(GetLinkedMediaIndex3(media), &word);
            break;
        default:
            GetMediaColorWord48(GetLinkedMediaIndex1(media), &word);
            break;
    }
    const auto modeWord = static_cast<std::uint32_t>(word);
    const auto columnBits = static_cast<std::uint32_t>(column);
    int offered = 0;
    int option = 0;
    bool chosen = false;
    int defaultOption = 0;
    for (int k = 0; k < kMediaModeOptionCount; ++k) {
        if ((modeWord & (kOptionOffered << k)) == 0) continue;
        ++offered;
        if ((columnBits & (kOptionChosen << k)) != 0) {
            option = k;
            chosen = true;
        }
        if ((modeWord & (kOptionChosen << k)) != 0) defaultOption = k;
    }
    if (!chosen) option = defaultOption;
    if (optionOut != nullptr) *optionOut = option;
    if (flagsOut != nullptr) *flagsOut = static_cast<int>(modeWord & 0xFF);
    return offered;
}

// ---- Colour and resolution.

int CSettingsModel::GetColorModeCode() const {
    const int colorMode = GetColorMode();
    const int cmm = GetColorManagementMode();
    int code = colorMode != kColorModeMono ? kColorCodeColor : kColorCodeMonochrome;
    if (colorMode == kColorModeColor && ((cmm == 0 && GetPrivateWord242() == 0) || cmm == 2)) {
        code |= kColorCodeFlag100;
    }
    if (GetICMMethod() == kIcmMethodWithCmm1) code &= ~kColorCodeFlag100;
    return code;
}

// Classes 0, 1 and 2 by colour mode, colour-management mode and print mode (PrivateWord242).
int CSettingsModel::GetColorProcessingClass() const {
    const int colorMode = GetColorMode();
    if (colorMode == kColorModeSecond || colorMode == kColorModeMono) return 1;
    const int cmm = GetColorManagementMode();
    if (cmm == 0 || cmm == 2) {
        switch (GetPrivateWord242()) {
            case 6:
            case 10:
                return 0;
            case 8:
            case 9:
                return 2;
            default:
                return 1;
        }
    }
    return cmm == 6 ? 2 : 1;
}

int CSettingsModel::IsSpecialPrintMode() const {
    const int mode = GetPrivateWord242();
    return mode == 6 || mode == 8 || mode == 9 ? 1 : 0;
}

void CSettingsModel::SetIcmIntent(int value) {
    SetPrivateDword632(value);
    SetICMIntent(value);
}

void CSettingsModel::StorePrivateDword636(int value) { SetPrivateDword636(value); }

void CSettingsModel::StorePrivateDword640(int value) { SetPrivateDword640(value); }

void CSettingsModel::GetResolutionPair(std::int16_t* out, int which) const {
    if (out == nullptr) return;
    std::int32_t pair[2] = {};
    if (which != 0) {
        GetDeviceResolution(pair);
    } else {
        GetLogicalResolution(pair);
    }
    out[0] = static_cast<std::int16_t>(pair[0]);
    out[1] = static_cast<std::int16_t>(pair[1]);
}

int CSettingsModel::HasDatFlags24Bit8Or16() {
    return TestDatFlags24(cfg::DatFlags24::kPlatenA | cfg::DatFlags24::kPlatenB);
}

int CSettingsModel::HasDatFlags24Bit32Or64() {
    return TestDatFlags24(cfg::DatFlags24::kPlatenPrintA | cfg::DatFlags24::kPlatenPrintB);
}

int CSettingsModel::GetMarginSet(int paperIndex, std::int32_t* marginsOut) {
    if (marginsOut == nullptr) return 0;
    return GetPaperMarginRecord(GetPaperWord48(paperIndex), marginsOut,
                                sizeof(cfg::PaperMarginRecord));
}

int CSettingsModel::GetSourceFlagsF00(int sourceIndex) {
    int flags = 0;
    GetSourceFlags8(sourceIndex, &flags);
    return static_cast<int>(static_cast<std::uint32_t>(flags) &
                            cfg::SourceFlags8::kFirstSwitchField);
}
