// What the instance interface asks of the model to describe its data items: the features of
// the model and of the current paper source, the sources, papers and media types that exist or
// can be used now, the colour, layout and poster options that are open, the copies range and
// the custom-size limits; and the one change among them, the colour setting.
//
// The current source is the one at SourceIndex. List queries write compactly from entry 0 and
// answer the count; with a null buffer they only count.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "foundation/config/cfg_flags.h"
#include "foundation/config/global_block.h"
#include "model/settings/settings_model.h"

namespace {

using namespace cfg;

// Change kind of OnSettingChanged: a new colour mode that may also change the media.
constexpr int kChangeColorModeWithMedia = 21;

constexpr int kCopiesMaximum = 9999;
constexpr int kCopiesMinimum = 1;

// Paper attribute words (+6) of papers that take no pages per sheet and no posters.
bool IsLayoutFreeAttribute(int attribute) { return attribute == 2 || attribute == 3; }

// Item word 124 of the group-1 items that the word-pair search matches by item id, and of those
// it ranks by item word 2 (taking the lowest level below kLevelLimit).
constexpr int kWord124ById = 1;
constexpr int kWord124ByLevel = 6;
constexpr int kLevelLimit = 4;
// Without MediaTypeFlags8::kColorPair these item ids answer this pair in colour mode 1.
constexpr int kColorPairWord16 = 2;
constexpr int kColorPairWord18 = 8;
bool HasColorPairId(int itemId) { return itemId == 1 || itemId == 6 || itemId == 15; }

// Bits of the roll source's kind word that a media type with kRollLayoutOption does not get.
constexpr std::uint32_t kKindWordBitsWithoutRollLayout = 0x1 | 0x8;

// The colour-mode bits the media queries report.
constexpr std::uint32_t kReportedColorModes =
    MediaColorModes::kMode0 | MediaColorModes::kMode1 | MediaColorModes::kMode2;

// Source roll groups: a source counts as an extended roll when it is borderless or of the
// 0x40000 roll kind.
constexpr std::uint32_t kExtendedRollKinds =
    SourceFlags8::kBorderless | SourceFlags8::kRollKind40000;

// The roll answers: 2 for an extended roll source, 1 for any other.
constexpr int kRollExtended = 2;
constexpr int kRollPlain = 1;

// Media flags +28 are 16-bit flags, though their accessors extend them as signed words.
int Flags16(int value) { return value & 0xFFFF; }

using ModeFlagsGetter = int (CCfgDat::*)(int index, int* out);

// A flag word of every media entry's three mode blocks, ORed together; a block that cannot be
// read adds nothing.
int AllModeFlags(CSettingsModel& model, ModeFlagsGetter color, ModeFlagsGetter mono,
                 ModeFlagsGetter color2) {
    int flags = 0;
    int count = 0;
    model.GetMediaCount(&count);
    for (int i = 0; i < count; ++i) {
        int colorFlags = 0;
        int monoFlags = 0;
        int color2Flags = 0;
        (model.*color)(i, &colorFlags);
        (model.*mono)(i, &monoFlags);
        (model.*color2)(i, &color2Flags);
        flags |= colorFlags | monoFlags | color2Flags;
    }
    return flags;
}

// A flag word of the current media's mode block for the colour mode: the colour block of the
// linked entry for colour mode 1, the second colour block for 2, else the monochrome block.
int CurrentModeFlags(CSettingsModel& model, ModeFlagsGetter color, ModeFlagsGetter mono,
                     ModeFlagsGetter color2) {
    const int media = model.GetCurrentMediaIndex();
    int flags = 0;
    switch (model.GetColorMode()) {
        case 1:
            (model.*color)(model.GetLinkedMediaIndex1(media), &flags);
            break;
        case 2:
            (model.*color2)(model.GetLinkedMediaIndex3(media), &flags);
            break;
        default:
            (model.*mono)(model.GetLinkedMediaIndex2(media), &flags);
            break;
    }
    return flags;
}

// The reported colour modes offered by the media entries that `takes` accepts; never
// monochrome where the configuration has none.
template <typename Takes>
int OfferedColorModes(CSettingsModel& model, Takes takes) {
    std::uint32_t flags = 0;
    int count = 0;
    model.GetMediaCount(&count);
    for (int i = 0; i < count; ++i) {
        if (!takes(i)) continue;
        int modes = 0;
        if (model.GetMediaColorModes(i, &modes) != 0) flags |= static_cast<std::uint32_t>(modes);
    }
    flags &= kReportedColorModes;
    if (model.TestDatFlags24(DatFlags24::kNoMonochrome) != 0) {
        flags &= ~std::uint32_t{MediaColorModes::kMode0};
    }
    return static_cast<int>(flags);
}

// One medium of the work list of ListUsableMediaTypeIds.
struct MediaModes {
    std::int32_t mediaTypeId;
    std::uint32_t modes;
};

}  // namespace

// ---- Configuration and source features.

int CSettingsModel::GetHeaderByte121() {
    int value = 0;
    return GetDatByte121(&value) != 0 ? value : 0;
}

int CSettingsModel::IsHeaderFlag122Set() {
    return TestDatFlags122(DatFlags122::kHeaderFlag1) != 0 ? 1 : 0;
}

int CSettingsModel::GetHeaderByte76() {
    int value = 0;
    return GetDatByte76(&value) != 0 ? value : 0;
}

int CSettingsModel::GetHeaderByte76ForRoll() {
    if (TestDatFlags20(DatFlags20::kMarginKinds) == 0) return 0;
    if (IsCurrentSourceExtendedRoll() != 1 || GetPrivateWord374() == 1) return 0;
    return GetHeaderByte76();
}

int CSettingsModel::IsCurrentSourceExtendedRoll() {
    const int source = GetSourceIndex();
    if (TestSourceFlags8(source, SourceFlags8::kBorderless) != 0) return 1;
    return TestDatFlags28(DatFlags28::kRollConfiguration) != 0 &&
                   TestSourceFlags8(source, SourceFlags8::kRollKind40000) != 0
               ? 1
               : 0;
}

int CSettingsModel::GetSourceFeatureFlagsAll() {
    int flags = TestDatFlags20(DatFlags20::kSecondSwitchFixed) != 0 ? 2 : 0;
    int count = 0;
    GetSourceCount(&count);
    for (int i = 0; i < count; ++i) {
        if (TestSourceFlags8(i, SourceFlags8::kSecondSwitchOff) != 0 ||
            TestSourceFlags12(i, SourceFlags12::kFirstSwitchKept) != 0) {
            flags |= 1;
            break;
        }
    }
    return flags;
}

int CSettingsModel::GetCurrentSourceFeatureBits() {
    const int source = GetSourceIndex();
    if (TestSourceFlags12(source, SourceFlags12::kFirstSwitchKept) != 0 ||
        TestSourceFlags8(source, SourceFlags8::kSecondSwitchOff) != 0) {
        return 1;
    }
    return TestDatFlags20(DatFlags20::kSecondSwitchFixed) != 0 ? 2 : 0;
}

int CSettingsModel::GetSourceFeatureFlagsCurrent() {
    int flags = GetCurrentSourceFeatureBits();
    int word = 0;
    GetSourceFlags8(GetSourceIndex(), &word);
    const std::uint32_t rule = static_cast<std::uint32_t>(word) & SourceFlags8::kFirstSwitchField;
    if (rule == SourceFlags8::kFirstSwitchOnWhenForced ||
        rule == SourceFlags8::kFirstSwitchOffWhenForced) {
        flags |= 4;
    }
    return flags;
}

int CSettingsModel::GetSourceKindMaskAll() {
    int mask = 0;
    int count = 0;
    GetSourceCount(&count);
    for (int i = 0; i < count; ++i) {
        int kind = 0;
        if (GetSourceWord4(i, &kind) != 0) mask |= kind & 0xFFFF;
    }
    return mask;
}

int CSettingsModel::GetRollSourceFlagsAll() {
    int flags = 0;
    int count = 0;
    GetSourceCount(&count);
    for (int i = 0; i < count; ++i) {
        flags |= TestSourceFlags8(i, kExtendedRollKinds) != 0 ? kRollExtended : kRollPlain;
    }
    return flags;
}

// The counterpart is searched from SourceIndex itself (FindCounterpartSource starts from the
// source that dmDefaultSource names).
int CSettingsModel::GetRollSourceFlagsCurrent() {
    const int current = GetSourceIndex();
    const bool extended = TestSourceFlags8(current, kExtendedRollKinds) != 0;
    int flags = extended ? kRollExtended : kRollPlain;

    int counterpart = current;
    int count = 0;
    GetSourceCount(&count);
    for (int i = 0; i < count; ++i) {
        if ((TestSourceFlags8(i, kExtendedRollKinds) != 0) == extended) continue;
        if (AreSourcesSameKind(current, i) == 0) continue;
        counterpart = i;
        break;
    }
    if (counterpart != current && IsDuplexModeAllowedForSource(counterpart, GetDuplexMode()) == 1) {
        flags += (flags & kRollExtended) != 0 ? 1 : 2;
    }
    return flags;
}

int CSettingsModel::GetRollOptionFlags(int sourceIndex) {
    if (TestSourceFlags8(sourceIndex, SourceFlags8::kRollFeed) == 0) return 0;
    if (TestDatFlags28(DatFlags28::kRollConfiguration) == 0) return 3;
    return TestSourceFlags8(sourceIndex, SourceFlags8::kRollOptions) != 0 ? 2 : 1;
}

int CSettingsModel::GetRollOptionFlagsCurrent() { return GetRollOptionFlags(GetSourceIndex()); }

int CSettingsModel::GetRollOptionFlagsAll() {
    int flags = 0;
    int count = 0;
    GetSourceCount(&count);
    for (int i = 0; i < count; ++i) {
        flags |= GetRollOptionFlags(i);
    }
    return flags;
}

int CSettingsModel::GetCurrentSourceKindWord() {
    const int source = GetSourceIndex();
    if (TestSourceFlags8(source, SourceFlags8::kRollFeed) == 0 ||
        TestSourceFlags8(source, SourceFlags8::kNoLayoutOptionDefault) != 0) {
        return 0;
    }
    const int mediaType = GetMediaTypeIndexOfId(GetPrivateDword232());
    if (TestMediaTypeFlags8(mediaType, MediaTypeFlags8::kNoRollLayoutOption) != 0) return 0;
    int word = 0;
    GetSourceWord4(source, &word);
    std::uint32_t kind = static_cast<std::uint32_t>(word) & 0xFFFF;
    if (TestMediaTypeFlags8(mediaType, MediaTypeFlags8::kRollLayoutOption) != 0) {
        kind &= ~kKindWordBitsWithoutRollLayout;
    }
    return static_cast<int>(kind);
}

int CSettingsModel::ListAllSourceIds(std::int16_t* idsOut) {
    int count = 0;
    GetSourceCount(&count);
    if (idsOut != nullptr) {
        for (int i = 0; i < count; ++i) {
            int id = 0;
            GetSourceId(i, &id);
            idsOut[i] = static_cast<std::int16_t>(id);
        }
    }
    return count;
}

int CSettingsModel::ListUsableSourceIds(std::int16_t* idsOut) {
    return ListAvailableSourceIds(idsOut, true);
}

// ---- Papers, copies and custom size.

// The work list is a bitmap of the 16-bit paper ids already listed, so that a later duplicate
// is dropped in one step.
int CSettingsModel::ListAllPaperIds(std::int32_t* idsOut) {
    int sourceCount = 0;
    GetSourceCount(&sourceCount);
    std::uint32_t mask = 0;
    for (int i = 0; i < sourceCount && i < 16; ++i) {
        mask |= SourceBit(i);
    }

    constexpr std::size_t kIdSpace = std::size_t{1} << 16;
    CGlobalBlock seen;
    if (!seen.Allocate(kIdSpace / 8)) return -1;
    std::uint8_t* bits = seen.Data();

    int paperCount = 0;
    GetPaperCount(&paperCount);
    int listed = 0;
    for (int i = 0; i < paperCount; ++i) {
        if (TestPaperFlags16(i, mask) == 0) continue;
        int id = 0;
        GetPaperId(i, &id);
        const std::uint16_t key = static_cast<std::uint16_t>(id);
        const std::uint8_t bit = static_cast<std::uint8_t>(1u << (key % 8));
        if ((bits[key / 8] & bit) != 0) continue;
        bits[key / 8] = static_cast<std::uint8_t>(bits[key / 8] | bit);
        if (idsOut != nullptr) idsOut[listed] = id;
        ++listed;
    }
    return listed;
}

int CSettingsModel::ListUsablePaperIds(std::int32_t* idsOut) {
    const std::uint32_t mask = GetSourceMask();
    const int duplex = GetDuplexMode();
    int paperCount = 0;
    GetPaperCount(&paperCount);
    int listed = 0;
    for (int i = 0; i < paperCount; ++i) {
        if (TestPaperFlags16(i, mask) == 0) continue;
        if (IsDuplexModeAllowedForPaper(i, duplex) != 1) continue;
        if (idsOut != nullptr) {
            int id = 0;
            GetPaperId(i, &id);
            idsOut[listed] = id;
        }
        ++listed;
    }
    return listed;
}

void CSettingsModel::GetCopiesRange(int* maxOut, int* minOut) const {
    if (maxOut == nullptr || minOut == nullptr) return;
    *maxOut = kCopiesMaximum;
    *minOut = kCopiesMinimum;
}

void CSettingsModel::GetCustomSizeLimits(std::int32_t* maxOut, std::int32_t* minOut) {
    if (maxOut == nullptr || minOut == nullptr) return;
    constexpr std::size_t kPairBytes = 2 * sizeof(std::int32_t);
    std::memset(maxOut, 0, kPairBytes);
    std::memset(minOut, 0, kPairBytes);
    if (IsCustomPaperAvailableForSource(GetDefaultSource()) != 1) return;
    const int source = GetSourceIndex();
    GetSourceMaxCustomSize(source, maxOut, kPairBytes);
    GetSourceMinCustomSize(source, minOut, kPairBytes);
}

// ---- Media and colour.

int CSettingsModel::GetMediaFlagsAll() {
    return OfferedColorModes(*this, [](int) { return true; });
}

int CSettingsModel::GetMediaFlagsForSource() {
    const std::uint32_t mask = GetSourceMask();
    return OfferedColorModes(
        *this, [this, mask](int media) { return TestMediaFlags16(media, mask) != 0; });
}

int CSettingsModel::GetMediaModeMaskAll() {
    return AllModeFlags(*this, &CCfgDat::GetMediaColorFlags22, &CCfgDat::GetMediaMonoFlags22,
                        &CCfgDat::GetMediaColor2Flags22);
}

int CSettingsModel::GetMediaModeMask2All() {
    return Flags16(AllModeFlags(*this, &CCfgDat::GetMediaColorFlags28,
                                &CCfgDat::GetMediaMonoFlags28, &CCfgDat::GetMediaColor2Flags28));
}

int CSettingsModel::GetMediaModeMaskCurrent() {
    return CurrentModeFlags(*this, &CCfgDat::GetMediaColorFlags22, &CCfgDat::GetMediaMonoFlags22,
                            &CCfgDat::GetMediaColor2Flags22);
}

int CSettingsModel::GetMediaModeMask2Current() {
    return Flags16(CurrentModeFlags(*this, &CCfgDat::GetMediaColorFlags28,
                                    &CCfgDat::GetMediaMonoFlags28,
                                    &CCfgDat::GetMediaColor2Flags28));
}

int CSettingsModel::ListAllMediaTypeIds(std::int32_t* idsOut) {
    int count = 0;
    GetMediaTypeCount(&count);
    if (idsOut != nullptr) {
        for (int i = 0; i < count; ++i) {
            int id = 0;
            GetMediaTypeId(i, &id);
            idsOut[i] = id;
        }
    }
    return count;
}

// The colour modes of a media type are gathered from one sorted work list of the media the
// current source takes, so the media table is read once rather than once per type.
int CSettingsModel::ListUsableMediaTypeIds(std::int32_t* idsOut) {
    const std::uint32_t mask = GetSourceMask();
    const int duplex = GetDuplexMode();
    const int colorMode = GetColorMode();
    if (colorMode < 0 || colorMode > 2) return 0;
    const bool borderlessSource =
        TestSourceFlags8(GetSourceIndex(), SourceFlags8::kBorderless) != 0;

    int mediaCount = 0;
    GetMediaCount(&mediaCount);
    CGlobalBlock work;
    if (!work.Allocate(static_cast<std::size_t>(mediaCount) * sizeof(MediaModes))) return -1;
    auto* media = reinterpret_cast<MediaModes*>(work.Data());
    std::size_t taken = 0;
    for (int m = 0; m < mediaCount; ++m) {
        if (TestMediaFlags16(m, mask) == 0) continue;
        int typeId = 0;
        int modes = 0;
        GetMediaMediaTypeId(m, &typeId);
        GetMediaColorModes(m, &modes);
        media[taken++] = MediaModes{typeId, static_cast<std::uint32_t>(modes)};
    }
    MediaModes* const end = media + taken;
    std::sort(media, end, [](const MediaModes& a, const MediaModes& b) {
        return a.mediaTypeId < b.mediaTypeId;
    });

    int typeCount = 0;
    GetMediaTypeCount(&typeCount);
    int listed = 0;
    for (int t = 0; t < typeCount; ++t) {
        if (TestMediaTypeFlags4(t, mask) == 0) continue;
        if (IsDuplexModeAllowedForMediaType(t, duplex) != 1) continue;
        int typeId = 0;
        GetMediaTypeId(t, &typeId);
        const auto [first, last] = std::equal_range(
            media, end, MediaModes{typeId, 0},
            [](const MediaModes& a, const MediaModes& b) { return a.mediaTypeId < b.mediaTypeId; });
        std::uint32_t modes = 0;
        for (const MediaModes* entry = first; entry != last; ++entry) {
            modes |= entry->modes;
        }

        bool usable = false;
        switch (colorMode) {
            case 0:
                usable = (modes & MediaColorModes::kMode0) != 0 &&
                         TestMediaTypeFlags8(t, MediaTypeFlags8::kNoMonochrome) == 0 &&
                         !(borderlessSource &&
                           TestMediaTypeFlags8(t, MediaTypeFlags8::kNoMonoOnBorderless) != 0);
                break;
            case 1:
                usable = (modes & MediaColorModes::kMode1) != 0;
                break;
            default:
                usable = (modes & MediaColorModes::kMode2) != 0;
                break;
        }
        if (!usable) continue;
        if (idsOut != nullptr) idsOut[listed] = typeId;
        ++listed;
    }
    return listed;
}

// The candidates are the group-1 items of the current media type and colour mode that the
// current source takes; the passes run in order of preference and the first that finds an item
// answers.
int CSettingsModel::GetItemWordPair(int* word16Out, int* word18Out) {
    if (word16Out == nullptr || word18Out == nullptr) return 0;
    int group0 = 0;
    int group1 = 0;
    GetItemGroup0Count(&group0);
    GetItemGroup1Count(&group1);
    const int begin = group0;
    const int end = group0 + group1;

    const int mediaTypeId = GetPrivateDword232();
    const int colorMode = GetColorMode();
    const std::uint32_t sourceMask = GetSourceMask();
    const int itemId = GetPrivateWord224();
    const int mediaId = GetPrivateWord230();
    const bool byId = GetPrivateWord216() == 0;

    auto isCandidate = [&](int i) {
        int value = 0;
        if (GetItemColorMode(i, &value) == 0 || value != colorMode) return false;
        if (GetItemMediaTypeId(i, &value) == 0 || value != mediaTypeId) return false;
        return TestItemFlags96(i, sourceMask) != 0;
    };
    auto field = [](int (CCfgDat::*get)(int, int*), CCfgDat& data, int i) {
        int value = 0;
        return (data.*get)(i, &value) != 0 ? value : -1;
    };
    auto answer = [&](int i) {
        int word16 = 0;
        int word18 = 0;
        GetItemWord16(i, &word16);
        GetItemWord18(i, &word18);
        *word16Out = word16;
        *word18Out = word18;
        return 1;
    };
    auto isQualityById = [&](int i, bool withMediaId) {
        return field(&CCfgDat::GetItemWord124, *this, i) == kWord124ById &&
               (!withMediaId || field(&CCfgDat::GetItemMediaId, *this, i) == mediaId) &&
               field(&CCfgDat::GetItemId, *this, i) == itemId &&
               TestItemFlags112(i, ItemFlags112::kSearchCandidate) != 0;
    };
    // The candidate of word 124 kByLevel with the lowest word 2 below the limit; -1 for none.
    auto lowestLevel = [&](bool withMediaId) {
        int best = -1;
        int bestLevel = kLevelLimit;
        for (int i = begin; i < end; ++i) {
            if (field(&CCfgDat::GetItemWord124, *this, i) != kWord124ByLevel) continue;
            if (withMediaId && field(&CCfgDat::GetItemMediaId, *this, i) != mediaId) continue;
            int level = 0;
            if (GetItemWord2(i, &level) == 0 || level >= bestLevel) continue;
            if (!isCandidate(i)) continue;
            best = i;
            bestLevel = level;
        }
        return best;
    };

    if (byId) {
        for (int i = begin; i < end; ++i) {
            if (field(&CCfgDat::GetItemId, *this, i) != itemId || !isCandidate(i)) continue;
            if (colorMode == 1 && HasColorPairId(itemId) &&
                TestMediaTypeFlags8(GetCurrentMediaTypeIndex(), MediaTypeFlags8::kColorPair) == 0) {
                *word16Out = kColorPairWord16;
                *word18Out = kColorPairWord18;
                return 1;
            }
            return answer(i);
        }
        if (GetSettingSource() == 1) {
            for (int i = begin; i < end; ++i) {
                if (isQualityById(i, false) && isCandidate(i)) return answer(i);
            }
        }
    }
    if (const int i = lowestLevel(true); i >= 0) return answer(i);
    for (int i = begin; i < end; ++i) {
        if (isQualityById(i, true) && isCandidate(i)) return answer(i);
    }
    if (const int i = lowestLevel(false); i >= 0) return answer(i);
    return 0;
}

void CSettingsModel::ApplyColorSetting(int type) {
    switch (type) {
        case 0:
            SetColor(1);
            break;
        case 1:
        case 2:
            SetColor(2);
            break;
        default:
            return;
    }
    OnSettingChanged(kChangeColorModeWithMedia, type);
}

// ---- Layouts and posters.

int CSettingsModel::HasSourceWithoutFeature4096() {
    int sourceCount = 0;
    GetSourceCount(&sourceCount);
    bool sourceWithLayouts = false;
    for (int i = 0; i < sourceCount && !sourceWithLayouts; ++i) {
        sourceWithLayouts = TestSourceFlags8(i, SourceFlags8::kNoLayouts) == 0;
    }
    if (!sourceWithLayouts) return 0;
    int paperCount = 0;
    GetPaperCount(&paperCount);
    for (int i = 0; i < paperCount; ++i) {
        int attribute = 0;
        if (GetPaperWord6(i, &attribute) != 0 && !IsLayoutFreeAttribute(attribute)) return 1;
    }
    return 0;
}

int CSettingsModel::GetLayoutOptionFlagsA() { return HasSourceWithoutFeature4096() == 1 ? 7 : 0; }

int CSettingsModel::GetLayoutOptionFlagsB() { return HasSourceWithoutFeature4096() == 1 ? 3 : 0; }

int CSettingsModel::GetPosterOptionFlags() { return HasSourceWithoutFeature4096() == 1 ? 3 : 0; }

int CSettingsModel::GetLayoutOptionFlagsC() { return IsPaperFitForLayouts() == 1 ? 3 : 0; }

int CSettingsModel::IsPaperFitForLayouts() {
    if (TestSourceFlags8(GetSourceIndex(), SourceFlags8::kNoLayouts) != 0) return 0;
    if (IsLayoutFreeAttribute(GetSelectedPaperAttribute())) return 0;
    return IsLayoutFreeAttribute(GetOutputPaperAttribute()) ? 0 : 1;
}

int CSettingsModel::IsPaperFitForPoster() {
    if (TestSourceFlags8(GetSourceIndex(), SourceFlags8::kNoLayouts) != 0 &&
        IsPosterAllowedOnAnySource() != 1 && IsSourceLayoutExempt() == 0) {
        return 0;
    }
    if (IsLayoutFreeAttribute(GetSelectedPaperAttribute())) return 0;
    if (IsLayoutFreeAttribute(GetOutputPaperAttribute())) return 0;
    return IsDuplexOn() == 1 ? 0 : 1;
}

int CSettingsModel::GetPosterAvailability() {
    if (IsPaperFitForPoster() == 0) return 0;
    switch (GetPosterLimitForPaper()) {
        case -3:
            return 7;
        case -2:
            return 3;
        case -1:
            return 1;
        default:
            return 0;
    }
}

int CSettingsModel::GetMultiPageAvailability() const {
    if (GetMultiPage() > 0 || IsPosterAllowedOnAnySource() == 1) return 0;
    return 3;
}

int CSettingsModel::GetPosterTileMask() const {
    switch (GetMultiPage()) {
        case -3:
            return 0xFFFF;
        case -2:
            return 0x1FF;
        case -1:
            return 0xF;
        default:
            return 0;
    }
}

int CSettingsModel::GetFixedOptionMaskA() const { return 3; }

int CSettingsModel::GetFixedOptionMaskB() const { return 3; }

int CSettingsModel::GetPicPresetDllPath(char* buffer, std::uint32_t size) {
    if (buffer == nullptr) return 0;
    return FileNames().GetPicPresetDllPath(buffer, size);
}
