// Item and media selection rules: the nearest usable item when the one the settings ask for
// cannot go through a paper source, the availability mask of an item, and media questions for
// the current source.
//
// The item searches test an item's own flag word before asking whether it suits the source;
// that test looks the source up in a table whose usable part the 32-bit availability masks
// limit to 16 entries, so a search stays linear in the items.
#include <cstdint>

#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"

namespace {

// The requested item id whose window is the run of items of the same colour mode and media type
// around the start, instead of a fixed count.
constexpr int kRunRequestId = 15;

// How many items after and before the starting index the nearest-item search tries, by the
// requested id.
struct SearchWindow {
    int after;
    int before;
};
SearchWindow FixedWindow(int requestedId) {
    switch (requestedId) {
        case 0:
            return {2, 2};
        case 1:
            return {1, 3};
        case 4:
            return {4, 0};
        case 5:
            return {3, 1};
        case 6:
            return {0, 4};
        default:
            return {0, 0};
    }
}

}  // namespace

int CSettingsModel::IsItemFlag10000Set(int itemIndex) {
    return TestItemFlags108(itemIndex, cfg::ItemFlags108::kNotNearest);
}

int CSettingsModel::FindNearestAvailableItem(int requestedId, int* indexInOut, int sourceId) {
    if (indexInOut == nullptr) return 0;
    const int start = *indexInOut;
    SearchWindow window = FixedWindow(requestedId);
    if (requestedId == kRunRequestId) {
        // The run ends at the first item that differs in colour mode or media type; the items
        // excluded from the search inside it are not counted.
        const int colorMode = GetColorMode();
        const int mediaTypeId = GetPrivateDword232();
        const auto inRun = [&](int index) {
            int value = 0;
            return GetItemColorMode(index, &value) == 1 && value == colorMode &&
                   GetItemMediaTypeId(index, &value) == 1 && value == mediaTypeId;
        };
        // The run after the start stops below the group-1 count itself (not the end of group 1
        // in the item table), as the rule is defined.
        int group1 = 0;
        GetItemGroup1Count(&group1);
        window = {0, 0};
        for (int index = start + 1; index < group1 && inRun(index); ++index) {
            if (IsItemFlag10000Set(index) == 0) ++window.after;
        }
        for (int index = start - 1; index >= 0 && inRun(index); --index) {
            if (IsItemFlag10000Set(index) == 0) ++window.before;
        }
    }
    const auto usable = [&](int index) {
        return IsItemFlag10000Set(index) == 0 && IsItemAvailableForSource(index, sourceId) == 1;
    };
    for (int index = start; index <= start + window.after; ++index) {
        if (usable(index)) {
            *indexInOut = index;
            return 1;
        }
    }
    for (int index = start - 1; index >= start - window.before && index >= 0; --index) {
        if (usable(index)) {
            *indexInOut = index;
            return 1;
        }
    }
    return 0;
}

void CSettingsModel::SelectNearestAvailableItem(int sourceId) {
    const int requestedId = GetPrivateWord222Value();
    if (GetPrivateWord224() == requestedId) return;
    int index = FindItemIndex(requestedId);
    if (FindNearestAvailableItem(requestedId, &index, sourceId) == 1) {
        LoadMediaSettingsForEntry(index);
        ApplyItemCode(index);
    }
}

void CSettingsModel::ReselectItemIfChanged(int sourceId) {
    if (IsSettingSource0Or6() != 1 && IsSettingSource1Or4() != 1) return;
    const int requestedId = GetPrivateWord222Value();
    if (GetPrivateWord224() == requestedId) return;
    int index = GetCurrentItemIndex();
    if (FindNearestAvailableItem(requestedId, &index, sourceId) == 1) {
        LoadMediaSettingsForEntry(index);
        ApplyItemCode(index);
    }
}

void CSettingsModel::LoadMediaSettingsForEntry(int itemIndex) { ApplyItemRecord(itemIndex); }

int CSettingsModel::ApplyItemCode(int itemIndex) {
    if (GetPrivateWord222Value() == kRunRequestId) {
        int id = 0;
        if (GetItemId(itemIndex, &id) == 1) SetPrivateWord222(id);
    }
    return 1;
}

int CSettingsModel::IsMediaTypeAvailable(int mediaTypeId) {
    return IsMediaTypeIdKnown(mediaTypeId);
}

int CSettingsModel::MediaTypeHasFlag80(int mediaTypeIndex) {
    return TestMediaTypeFlags8(mediaTypeIndex, cfg::MediaTypeFlags8::kNoMonochrome);
}

int CSettingsModel::IsMediaFlag80000OnSource(int mediaIndex) {
    return IsRollSourceAny(GetDefaultSource()) == 1 &&
                   TestMediaFlags20(mediaIndex, cfg::MediaFlags20::kOnRollSource) == 1
               ? 1
               : 0;
}

int CSettingsModel::IsMediaAllowedForSource(int sourceId, int itemIndex) {
    return IsItemAvailableForSource(itemIndex, sourceId);
}

int CSettingsModel::CheckMediaCompatibility(int mediaTypeIndex, int sourceId) {
    constexpr int kMediaTypeNotOnSource = 50;
    constexpr int kMediaNotOnSource = 51;
    if (IsMediaTypeAvailableForSource(mediaTypeIndex, sourceId) == 0) return kMediaTypeNotOnSource;
    if (IsMediaAvailableForSource(GetCurrentMediaIndex(), sourceId) == 0) return kMediaNotOnSource;
    return 0;
}

// A value the configuration data cannot give leaves the byte as it is.
void CSettingsModel::ApplyMediaTypeValueForSource() {
    const int mediaType = GetCurrentMediaTypeIndex();
    int value = 0;
    const int read = TestSourceFlags8(GetSourceIndex(), cfg::SourceFlags8::kRollOptions |
                                                            cfg::SourceFlags8::kRollFeed) == 1
                         ? GetMediaTypeByte19(mediaType, &value)
                         : GetMediaTypeByte18(mediaType, &value);
    if (read == 1) SetPrivateByte307(value);
}

namespace {

// The availability of the current media type AND that of the current media entry; a flag word
// that cannot be read counts as no source.
std::uint32_t MediaSourceMask(CCfgDat& data, int mediaTypeIndex, int mediaIndex) {
    int mediaTypeMask = 0;
    int mediaMask = 0;
    data.GetMediaTypeFlags4(mediaTypeIndex, &mediaTypeMask);
    data.GetMediaFlags16(mediaIndex, &mediaMask);
    return static_cast<std::uint32_t>(mediaTypeMask) & static_cast<std::uint32_t>(mediaMask);
}

}  // namespace

int CSettingsModel::FillItemSourceMask(cfg::CfgItemRecord* item) {
    if (item == nullptr) return 0;
    const int mediaType = GetCurrentMediaTypeIndex();
    std::uint32_t mask = MediaSourceMask(*this, mediaType, GetCurrentMediaIndex());
    if (TestDatFlags28(cfg::DatFlags28::kKeepRollScaledBit) == 0 &&
        TestPrivateFlags324Bits(devmode::PrivateFlags324::kWantsMediaFlag40) == 0) {
        int sourceCount = 0;
        GetSourceCount(&sourceCount);
        for (int index = 0; index < sourceCount; ++index) {
            if (TestSourceFlags8(index, cfg::SourceFlags8::kBorderless) == 1) {
                mask &= ~cfg::ScaledSourceBit(index);
                break;
            }
        }
    }
    cfg::StoreField(*item, &cfg::CfgItemRecord::Flags96, static_cast<std::int32_t>(mask));
    auto flags108 =
        static_cast<std::uint32_t>(cfg::LoadField(*item, &cfg::CfgItemRecord::Flags108));
    if (TestMediaTypeFlags8(mediaType, cfg::MediaTypeFlags8::kItemFlag20000) == 1) {
        flags108 |= cfg::ItemFlags108::kFromMediaType;
    } else {
        flags108 &= ~cfg::ItemFlags108::kFromMediaType;
    }
    cfg::StoreField(*item, &cfg::CfgItemRecord::Flags108, static_cast<std::int32_t>(flags108));
    return 1;
}

int CSettingsModel::FillItemSourceMaskPlain(cfg::CfgItemRecord* item) {
    if (item == nullptr) return 0;
    const std::uint32_t mask =
        MediaSourceMask(*this, GetCurrentMediaTypeIndex(), GetCurrentMediaIndex());
    cfg::StoreField(*item, &cfg::CfgItemRecord::Flags96, static_cast<std::int32_t>(mask));
    return 1;
}

int CSettingsModel::CheckPaperMediaTypeValue(int useMediaType, int store) {
    int paperIndex = 0;
    int paperFlags = 0;
    if (GetPrintPaperIndex(&paperIndex) == 1) {
        GetPaperFlags20(paperIndex, &paperFlags);
    } else {
        GetUserPaperFlags20(paperIndex, &paperFlags);
    }
    int value = 0;
    int result = 0;
    if ((static_cast<std::uint32_t>(paperFlags) & cfg::PaperFlags20::kNoMediaTypeValue) == 0) {
        int mediaTypeValue = 0;
        GetMediaTypeByte20(GetCurrentMediaTypeIndex(), &mediaTypeValue);
        value = useMediaType == 1 ? mediaTypeValue : GetPrivateByte312();
        result = value == 0 || mediaTypeValue == 0 ? 1 : 0;
    }
    if (store == 1) SetPrivateByte312(value);
    return result;
}

int CSettingsModel::GetPrintPaperIndex(int* indexOut) {
    const int paperId = TestScalingModeBits(devmode::ScalingMode::kOtherPaper) == 1
                            ? GetOutputPaperSize()
                            : GetPaperIdAt(GetPaperIndex());
    int index = 0;
    int result = 1;
    if (FindPaperForSource(0, paperId, &index) == 1) {
        result = 1;
    } else if (FindUserPaperForSource(0, paperId, &index) == 1) {
        result = 0;
    } else {
        index = 0;
    }
    if (indexOut != nullptr) *indexOut = index;
    return result;
}

int CSettingsModel::MediaModeHasFlag200() {
    constexpr std::uint32_t kFlag = cfg::ModeFlags22::kColorManagementMode6;
    const int media = GetCurrentMediaIndex();
    switch (GetColorMode()) {
        case 0:
            return TestMediaMonoFlags22(GetLinkedMediaIndex2(media), kFlag);
        case 2:
            return TestMediaColor2Flags22(GetLinkedMediaIndex3(media), kFlag);
        default:
            return TestMediaColorFlags22(GetLinkedMediaIndex1(media), kFlag);
    }
}

int CSettingsModel::IsUserSettingUsableOnCurrentSource(int settingIndex) {
    return IsRollSourceAny(GetDefaultSource()) != 0 &&
                   TestSettingPrivateFlags332(settingIndex,
                                              devmode::PrivateFlags332::kFromMediaType) == 1
               ? 1
               : 0;
}

void CSettingsModel::SetWideSourceMask(int on) {
    SetMesDlgFlagsBits(devmode::MesDlgFlags::kWideSourceMask, on);
}
