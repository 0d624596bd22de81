// Papers, paper sources and media by source: availability masks, paper lookups in the index
// space of model papers then user papers, the lists the interfaces show, margin sets and the
// custom paper size.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "foundation/config/cfg_flags.h"
#include "foundation/registry/printer_value_records.h"
#include "foundation/registry/reg_value_id.h"
#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/config_ids.h"
#include "model/settings/layout_values.h"
#include "model/settings/settings_model.h"
#include "model/settings/string_ids.h"
#include "model/userdata/ucf_format.h"
#include "platform/modules.h"

namespace {

using namespace settings::LayoutValues;

constexpr int kCustomPaperId = MVUICT_PAPER_SIZE_CUSTOM;
constexpr int kCustomUnitTenthMm = MVUICT_PAPER_UNIT_TENTH_MM;
constexpr int kDuplexMode3 = 3;
// A mask holds two bits for each of at most this many sources.
constexpr int kMaskSources = 16;
// A paper matches a mask by sharing a bit with it, so this one accepts a paper offered on some
// source, whichever it is. A paper whose own mask is zero still fails.
constexpr std::uint32_t kAnySource = 0xFFFFFFFFu;

// FindPaperForSource kinds.
constexpr int kFindScaledBit = 1;
// The plain bit tells that the source offers the paper while scaling is off. The scaled bit is the
// one GetSourceMaskBitForIndex picks while scaling is on.
constexpr int kFindPlainBit = 2;
constexpr int kFindAnySource = 3;

// Output switch codes of SetOutputSwitch.
constexpr int kSecondSwitchOff = 2;
constexpr int kSecondSwitchOn = 3;

// Callers hand over buffers without a size, so this is a contract with them: GetMediaTypeNames
// writes one entry of this length per media type, GetCurrentPaperName a single one.
constexpr int kNameChars = 64;  // one display name entry, terminator included
constexpr std::uint32_t kPathChars = 260;

// Source indexes are 16-bit; an index without a pair of bits in the mask has no bit at all.
bool HasMaskBits(int sourceIndex) {
    // The cast runs before the range test, so a negative index cannot slip under the limit: -1
    // becomes 65535 and has no bits. Index 15 is the last that has a pair.
    const int index = static_cast<std::uint16_t>(sourceIndex);
    return index < kMaskSources;
}
// Zero for an index of 16 or more. A zero mask shares a bit with nothing, so such a source offers
// no paper, where shifting by the raw index would run past the 32 bits.
std::uint32_t PlainBit(int sourceIndex) {
    return HasMaskBits(sourceIndex) ? cfg::SourceBit(static_cast<std::uint16_t>(sourceIndex)) : 0;
}
std::uint32_t ScaledBit(int sourceIndex) {
    return HasMaskBits(sourceIndex) ? cfg::ScaledSourceBit(static_cast<std::uint16_t>(sourceIndex))
                                    : 0;
}
// Either bit of the pair, for lookups that must find a paper whether the source offers it directly
// or through scaling.
std::uint32_t BothBits(int sourceIndex) { return PlainBit(sourceIndex) | ScaledBit(sourceIndex); }

// The margin-set words of a paper by margin kind; other kinds read the first.
using ModelPaperWord = int (CCfgDat::*)(int, int*);
// The position in this table is the margin kind, so the order must stay the same as in
// kUserMarginWords. The entries are called through this, which relies on the settings model
// deriving from the classes that declare them.
constexpr ModelPaperWord kModelMarginWords[] = {
    &CCfgDat::GetPaperWord32, &CCfgDat::GetPaperWord34, &CCfgDat::GetPaperWord36,
    &CCfgDat::GetPaperWord38, &CCfgDat::GetPaperWord40,
};
using UserPaperWord = int (CUserSettingsFile::*)(int, int*);
constexpr UserPaperWord kUserMarginWords[] = {
    &CUserSettingsFile::GetUserPaperWord32, &CUserSettingsFile::GetUserPaperWord34,
    &CUserSettingsFile::GetUserPaperWord36, &CUserSettingsFile::GetUserPaperWord38,
    &CUserSettingsFile::GetUserPaperWord40,
};
// Taken from the model table but also used to bound indexes into kUserMarginWords, so a kind added
// to one table has to be added to the other.
constexpr int kMarginKinds = static_cast<int>(std::size(kModelMarginWords));
// Keeps a stored or caller-given kind inside the tables: 4 stays 4, while 5 and -1 both become 0.
int MarginWordOfKind(int kind) { return kind >= 0 && kind < kMarginKinds ? kind : 0; }

// A size in 0.01 inch or 0.1 mm, as the unit says, in 0.1 mm.
std::int32_t ToTenthMm(std::int32_t value, int unit) {
    // Anything other than the 0.1 mm unit is taken as 0.01 inch. A width of 850 there is 8.5
    // inches, which gives 2159.
    return unit == kCustomUnitTenthMm ? value : HundredthInchToTenthMm(value);
}

// The driver's resource DLL loaded for its strings when the caller gives no module.
class ResourceModule {
  public:
    // A module given by the caller is borrowed and never put into owned_. When the path cannot be
    // read or the DLL does not load, Get() has no module to offer, so users of the class compare
    // it with kNoModule before loading strings.
    ResourceModule(CSettingsModel& model, platform::Module given) : module_(given) {
        if (module_ != platform::kNoModule) return;
        char path[kPathChars] = {};
        if (model.GetResourceDllPath(path, kPathChars) != 1) return;
        // Loading as a data file maps the DLL for its resources without running its entry point,
        // which is enough for reading strings.
        owned_.Reset(platform::LoadModuleEx(path, platform::loadflags::kAsDataFile));
        module_ = owned_.Get();
    }
    platform::Module Get() const { return module_; }

  private:
    // Either the caller's handle or a copy of the one in owned_. In the second case it must not be
    // used after this object is gone.
    platform::Module module_;
    platform::UniqueModule owned_;
};

}  // namespace

// ---- Sources and masks.

std::uint32_t CSettingsModel::GetSourceMask() const { return PlainBit(GetSourceIndex()); }

// Follows the scaling state, unlike GetSourceMask, which gives the plain bit whatever the mode.
// With scaling on, a source that allows it answers its scaled bit; one flagged kNoScaling keeps
// the plain bit, because papers reach it only unscaled.
std::uint32_t CSettingsModel::GetSourceMaskBitForIndex(int sourceIndex) {
    if (TestScalingModeBits(devmode::ScalingMode::kScaling) &&
        !TestSourceFlags8(sourceIndex, cfg::SourceFlags8::kNoScaling)) {
        return ScaledBit(sourceIndex);
    }
    return PlainBit(sourceIndex);
}

// An unknown id is mapped to the index just past the last source. With 4 sources that is index 4,
// whose bits belong to none of them; with 16 it is index 16, which has no bits. Falling back to 0
// instead would lend the unknown source the first source's papers and media.
std::uint32_t CSettingsModel::GetSourceMaskBitForId(int sourceId) {
    const int index = FindSourceOfId(*this, sourceId);
    return GetSourceMaskBitForIndex(index >= 0 ? index : CountOf(*this, &CCfgDat::GetSourceCount));
}

// Answers 0 for an unknown id, which is also the first source's index, so the result does not tell
// whether the id exists.
int CSettingsModel::GetSourceIndexOfId(int sourceId) {
    const int index = FindSourceOfId(*this, sourceId);
    return index >= 0 ? index : 0;
}

int CSettingsModel::IsSourceFlag1Set(int sourceId) {
    const int index = FindSourceOfId(*this, sourceId);
    return index >= 0 ? TestSourceFlags12(index, cfg::SourceFlags12::kKind1) : 0;
}

int CSettingsModel::IsRollSource(int sourceId) {
    const int index = FindSourceOfId(*this, sourceId);
    return index >= 0 ? TestSourceFlags8(index, cfg::SourceFlags8::kRollFeed) : 0;
}

// Needs both flags, so a source that answers 1 here also passes IsRollSource.
int CSettingsModel::IsRollSourceExtended(int sourceId) {
    const int index = FindSourceOfId(*this, sourceId);
    return index >= 0 && TestSourceFlags8(index, cfg::SourceFlags8::kRollFeed) &&
                   TestSourceFlags8(index, cfg::SourceFlags8::kRollKind40000)
               ? 1
               : 0;
}

// The roll feed flag has to be clear here, so a source never answers 1 both to this and to
// IsRollSource.
int CSettingsModel::IsRollSourceAny(int sourceId) {
    const int index = FindSourceOfId(*this, sourceId);
    return index >= 0 && !TestSourceFlags8(index, cfg::SourceFlags8::kRollFeed) &&
                   TestSourceFlags8(
                       index, cfg::SourceFlags8::kBorderless | cfg::SourceFlags8::kRollKind40000)
               ? 1
               : 0;
}

namespace {
// The answer bits of GetSourceKindBits, named by the source flags that give them.
namespace SourceKindBits {
// These values are the answer format of GetSourceKindBits and differ from the bits in the
// configuration words. Callers test them by value, so a new kind needs a free bit and the existing
// ones must keep theirs.
constexpr std::uint32_t kKind10 = 0x1;
constexpr std::uint32_t kKind10Borderless = 0x2;
constexpr std::uint32_t kRollFeed = 0x4;
constexpr std::uint32_t kRollFeed40000 = 0x8;
constexpr std::uint32_t kKind1 = 0x10;
constexpr std::uint32_t kKind1Roll40000 = 0x20;
constexpr std::uint32_t kKind4 = 0x40;
constexpr std::uint32_t kKind4Borderless = 0x80;
constexpr std::uint32_t kKind10Roll40000 = 0x100;
constexpr std::uint32_t kRollOptions = 0x200;
constexpr std::uint32_t kRollOptions40000 = 0x400;
constexpr std::uint32_t kKind4Roll40000 = 0x800;
constexpr std::uint32_t kKind2 = 0x1000;
constexpr std::uint32_t kKind80 = 0x10000;
constexpr std::uint32_t kKind80Borderless = 0x20000;
// What a source of none of these kinds answers.
constexpr std::uint32_t kPlain = kKind10;
}  // namespace SourceKindBits
}  // namespace

// Translates the two flag words of a source into SourceKindBits. A source can have several kinds
// at once, and their answers are joined: kKind1 together with kKind2, with no variant flag set,
// gives 0x10 | 0x1000 = 0x1010.
std::uint32_t CSettingsModel::GetSourceKindBits(int sourceIndex) {
    namespace f8 = cfg::SourceFlags8;
    namespace f12 = cfg::SourceFlags12;
    namespace k = SourceKindBits;
    // Both words start at zero, so a read that leaves them untouched ends in the kPlain answer.
    int word8 = 0;
    int word12 = 0;
    GetSourceFlags8(sourceIndex, &word8);
    GetSourceFlags12(sourceIndex, &word12);
    const auto a = static_cast<std::uint32_t>(word8);
    const auto b = static_cast<std::uint32_t>(word12);
    const bool borderless = (a & f8::kBorderless) != 0;
    const bool roll40000 = (a & f8::kRollKind40000) != 0;

    std::uint32_t r = 0;
    if (b & f12::kKind10) {
        // Borderless is tested first and wins when a source has both variant flags, so one kind
        // contributes one bit. The kKind4 step below keeps the same order.
        r |= borderless ? k::kKind10Borderless : roll40000 ? k::kKind10Roll40000 : k::kKind10;
    }
    if (a & f8::kRollFeed) {
        const std::uint32_t rollKind = roll40000 ? k::kRollFeed40000 : k::kRollFeed;
        // Without the roll configuration flag, being a roll source is enough. With it, the roll
        // kind and the roll options are reported separately, each on its own flag. A roll source
        // with neither adds nothing here and may fall through to kPlain.
        if (!TestDatFlags28(cfg::DatFlags28::kRollConfiguration)) {
            r |= rollKind;
        } else {
            if (b & f12::kKind8) r |= rollKind;
            if (a & f8::kRollOptions) r |= roll40000 ? k::kRollOptions40000 : k::kRollOptions;
        }
    }
    if (b & f12::kKind4) {
        r |= borderless ? k::kKind4Borderless : roll40000 ? k::kKind4Roll40000 : k::kKind4;
    }
    // The kinds from here on know fewer variants: kKind1 looks only at the 40000 flag, kKind2 at
    // none and kKind80 only at borderless.
    if (b & f12::kKind1) r |= roll40000 ? k::kKind1Roll40000 : k::kKind1;
    if (b & f12::kKind2) r |= k::kKind2;
    if (b & f12::kKind80) r |= borderless ? k::kKind80Borderless : k::kKind80;
    // The answer is never zero, so a caller can rely on at least one kind bit being set.
    return r != 0 ? r : k::kPlain;
}

// The model must first declare that its optional sources depend on the printer. After that both
// report fields have to be exactly 1; a failed read, shown by a nonzero result, counts as not
// available.
int CSettingsModel::AreOptionalSourcesAvailable() {
    if (!TestDatFlags20(cfg::DatFlags20::kOptionalSourcesByPrinter)) return 0;
    Cnf3DataRecord record{};
    std::uint32_t size = sizeof record;
    if (GetPrinterData(nullptr, nullptr, static_cast<int>(RegValueId::kCnf3Data), &record, &size,
                       0) != 0) {
        return 0;
    }
    return record.PaperPathReported == 1 && record.PaperPathReported2 == 1 ? 1 : 0;
}

// With the second switch fixed, a code is stored either way: off (2) when the source keeps the
// first switch, on (3) when it does not. Otherwise only a source that keeps the first switch
// stores 2, and for the rest the current output switch stays as it was.
void CSettingsModel::ApplySourceOutputSwitch() {
    const int kept = TestSourceFlags12(GetSourceIndex(), cfg::SourceFlags12::kFirstSwitchKept);
    if (TestDatFlags20(cfg::DatFlags20::kSecondSwitchFixed)) {
        SetOutputSwitch(kept ? kSecondSwitchOff : kSecondSwitchOn);
    } else if (kept) {
        SetOutputSwitch(kSecondSwitchOff);
    }
}

int CSettingsModel::IsKind2(int kind) const { return kind == 2 ? 1 : 0; }

// Kinds 1 and 2 give 2; other values, 0 and 3 among them, give 1.
int CSettingsModel::MapKindTo2Or1(int kind) const { return kind == 1 || kind == 2 ? 2 : 1; }

// Answers 1 as soon as one source lacks the page rotation reset flag. A model without sources
// answers 0.
int CSettingsModel::HasUnflaggedSource() {
    const int count = CountOf(*this, &CCfgDat::GetSourceCount);
    for (int i = 0; i < count; ++i) {
        if (!TestSourceFlags8(i, cfg::SourceFlags8::kResetPageRotation)) return 1;
    }
    return 0;
}

// A flagged source still counts as unflagged in one combination: duplex mode 3 with landscape
// orientation.
int CSettingsModel::IsCurrentSourceUnflagged() {
    if (!TestSourceFlags8(GetSourceIndex(), cfg::SourceFlags8::kResetPageRotation)) return 1;
    return GetDuplexMode() == kDuplexMode3 && GetOrientation() == kOrientationLandscape ? 1 : 0;
}

// ---- Availability.

int CSettingsModel::IsPaperAvailableForSource(int paperIndex, std::uint32_t mask) {
    return TestPaperFlags16(paperIndex, mask);
}

// This check and the setting and media checks below take their bit from GetSourceMaskBitForId or
// its index form, so their answers change when scaling is switched on or off.
// IsPaperAvailableForSource leaves the choice of mask to its caller.
int CSettingsModel::IsItemAvailableForSource(int itemIndex, int sourceId) {
    return TestItemFlags96(itemIndex, GetSourceMaskBitForId(sourceId));
}

int CSettingsModel::IsUserSettingAvailableForSource(int settingIndex, int sourceId) {
    return TestSettingPrivateFlags320(settingIndex, GetSourceMaskBitForId(sourceId));
}

int CSettingsModel::IsMediaTypeAvailableForSource(int mediaTypeIndex, int sourceId) {
    return TestMediaTypeFlags4(mediaTypeIndex, GetSourceMaskBitForId(sourceId));
}

int CSettingsModel::IsMediaAvailableForSource(int mediaIndex, int sourceId) {
    return TestMediaFlags16(mediaIndex, GetSourceMaskBitForId(sourceId));
}

int CSettingsModel::IsMediaTypeAvailableForSourceIndex(int mediaTypeIndex, int sourceIndex) {
    return TestMediaTypeFlags4(mediaTypeIndex, GetSourceMaskBitForIndex(sourceIndex));
}

int CSettingsModel::IsMediaAvailableForSourceIndex(int mediaIndex, int sourceIndex) {
    return TestMediaFlags16(mediaIndex, GetSourceMaskBitForIndex(sourceIndex));
}

// Fills in the fields the caller did not mark as given, then tests the request against one source
// bit. The result is a set of the same kRequest bits naming the parts that do not fit the source;
// 0 means that nothing checked was refused.
int CSettingsModel::ValidateRequestRecord(settings::RequestRecord* record) {
    // A missing record asks about the current settings.
    settings::RequestRecord current{};
    // The reference makes the filled-in values visible in the caller's record. Without a record
    // they go into a local one whose Flags are zero, so its fields come from the current settings.
    settings::RequestRecord& request = record != nullptr ? *record : current;
    // Filling a field does not set its bit in Flags, so afterwards the caller can still tell its
    // own values from the ones added here.
    const std::uint16_t flags = request.Flags;
    auto given = [flags](std::uint16_t bit) { return (flags & bit) != 0; };

    // Word 124 of the item record is the setting source: settings that came from a stored user
    // setting (or of kinds 3 and 5) are not checked against an item.
    const int rangeKind = GetSettingSource();
    bool items = rangeKind != 2 && rangeKind != 3 && rangeKind != 5;
    if (items && !given(settings::kRequestItem)) {
        int index = 0;
        // When the current settings match no item there is nothing to test, and the item check is
        // dropped rather than reported as a failure.
        if (FindItemIndexByRecord(rangeKind, &index) == 1) {
            request.ItemIndex = static_cast<std::uint16_t>(index);
        } else {
            items = false;
        }
    }
    const int paperIndex = GetPaperIndex();
    const int paperCount = CountOf(*this, &CCfgDat::GetPaperCount);
    const bool userPaper = paperIndex >= paperCount;
    if (!given(settings::kRequestPaper)) {
        // This is the index in the joint list. With a user paper selected it lies past the model
        // papers, which is why the model paper test below is skipped in that case.
        request.PaperIndex = static_cast<std::uint16_t>(paperIndex);
    }
    if (!given(settings::kRequestUserPaper) && userPaper) {
        // User papers are numbered from 0 in their own list: with 40 model papers, a PaperIndex of
        // 42 is user paper 2.
        request.UserPaperIndex = static_cast<std::uint16_t>(paperIndex - paperCount);
    }
    if (!given(settings::kRequestMediaType)) {
        request.MediaTypeIndex = static_cast<std::uint16_t>(GetCurrentMediaTypeIndex());
    }
    if (!given(settings::kRequestMedia)) {
        request.MediaIndex = static_cast<std::uint16_t>(GetCurrentMediaIndex());
    }
    if (!given(settings::kRequestSource)) {
        request.SourceIndex = static_cast<std::uint16_t>(GetSourceIndex());
    }

    // Must come after the source is filled in, since the checks below all use this bit. A source
    // given by the caller is judged under the current scaling mode.
    const std::uint32_t bit = GetSourceMaskBitForIndex(request.SourceIndex);
    int result = 0;
    if (items && !TestItemFlags96(request.ItemIndex, bit)) result |= settings::kRequestItem;
    if (given(settings::kRequestUserSetting) &&
        !TestSettingPrivateFlags320(request.UserSettingIndex, bit)) {
        result |= settings::kRequestUserSetting;
    }
    if (!userPaper && !TestPaperFlags16(request.PaperIndex, bit)) result |= settings::kRequestPaper;
    // A user paper is tested when the caller names one, even while a model paper is selected. In
    // that case both papers are checked and both bits may come back.
    if ((given(settings::kRequestUserPaper) || userPaper) &&
        !TestUserPaperSourceMask(request.UserPaperIndex, bit)) {
        result |= settings::kRequestUserPaper;
    }
    if (!TestMediaTypeFlags4(request.MediaTypeIndex, bit)) result |= settings::kRequestMediaType;
    if (!TestMediaFlags16(request.MediaIndex, bit)) result |= settings::kRequestMedia;
    return result;
}

// ---- Papers.

int CSettingsModel::GetPaperIdAt(int paperIndex) {
    const int count = CountOf(*this, &CCfgDat::GetPaperCount);
    int id = 0;
    if (paperIndex < count) {
        GetPaperId(paperIndex, &id);
    } else {
        GetUserPaperId(paperIndex - count, &id);
    }
    return id;
}

// Turns an id into the joint index that SetPaperIndex takes. Model papers are searched first, so
// they win over a user paper with the same id. An unknown id gives 0, the same answer as for the
// first paper.
int CSettingsModel::GetPaperIndexOfId(int paperId) {
    const int model = FindModelPaperOfId(*this, paperId);
    if (model >= 0) return model;
    const int user = FindUserPaperOfId(*this, paperId);
    return user >= 0 ? CountOf(*this, &CCfgDat::GetPaperCount) + user : 0;
}

// Looks at the model papers only; a joint index that stands for a user paper is not shifted into
// the user list.
int CSettingsModel::IsPaperIdAtIndex(int paperId, int paperIndex) {
    int id = 0;
    return GetPaperId(paperIndex, &id) == 1 && SameId(id, paperId) ? 1 : 0;
}

int CSettingsModel::IsUserPaperSelected() {
    return GetPaperIndex() >= CountOf(*this, &CCfgDat::GetPaperCount) ? 1 : 0;
}

// The 0 for a selected model paper looks the same as the first user paper, so IsUserPaperSelected
// has to be asked when the difference matters.
int CSettingsModel::GetUserPaperIndex() {
    const int count = CountOf(*this, &CCfgDat::GetPaperCount);
    const int index = GetPaperIndex();
    return index >= count ? index - count : 0;
}

// Tests each class bit separately, so asking for both accepts a paper that has either one. With
// neither bit in classes the answer is 0, which is why a search without a class must not go
// through here.
int CSettingsModel::IsPaperInMeasureClass(int paperIndex, int classes) {
    const auto wanted = static_cast<std::uint32_t>(classes);
    return ((wanted & cfg::PaperFlags4::kMetric) &&
            TestPaperFlags4(paperIndex, cfg::PaperFlags4::kMetric)) ||
                   ((wanted & cfg::PaperFlags4::kInch) &&
                    TestPaperFlags4(paperIndex, cfg::PaperFlags4::kInch))
               ? 1
               : 0;
}

// The kind picks the mask: 1 the scaled bit, 2 the plain bit, 3 a source of whatever index, and
// other values either bit of the current source. One id may occur several times with different
// source masks, so the search goes on past an id match whose mask fails.
int CSettingsModel::FindPaperForSource(int kind, int paperId, int* indexOut) {
    const int source = GetSourceIndex();
    const std::uint32_t mask = kind == kFindScaledBit   ? ScaledBit(source)
                               : kind == kFindPlainBit  ? PlainBit(source)
                               : kind == kFindAnySource ? kAnySource
                                                        : BothBits(source);
    const int count = CountOf(*this, &CCfgDat::GetPaperCount);
    for (int i = 0; i < count; ++i) {
        int id = 0;
        if (GetPaperId(i, &id) == 1 && SameId(id, paperId) && TestPaperFlags16(i, mask)) {
            if (indexOut != nullptr) *indexOut = i;
            return 1;
        }
    }
    // A miss also stores 0, which is a valid index, so the return value is what tells the two
    // apart.
    if (indexOut != nullptr) *indexOut = 0;
    return 0;
}

// The index is the user paper's own, without the model paper count added. Kind 3 has no case here
// and gives either bit of the current source, like 0.
int CSettingsModel::FindUserPaperForSource(int kind, int paperId, int* indexOut) {
    const int source = GetSourceIndex();
    const std::uint32_t mask = kind == kFindScaledBit  ? ScaledBit(source)
                               : kind == kFindPlainBit ? PlainBit(source)
                                                       : BothBits(source);
    const int count = UserPaperCount(*this);
    for (int i = 0; i < count; ++i) {
        int id = 0;
        if (GetUserPaperId(i, &id) == 1 && SameId(id, paperId) &&
            TestUserPaperSourceMask(i, mask)) {
            if (indexOut != nullptr) *indexOut = i;
            return 1;
        }
    }
    if (indexOut != nullptr) *indexOut = 0;
    return 0;
}

int CSettingsModel::CountPapersForSource(std::uint32_t mask, int withUserPapers) {
    int found = 0;
    const int count = CountOf(*this, &CCfgDat::GetPaperCount);
    for (int i = 0; i < count; ++i) {
        if (TestPaperFlags16(i, mask)) ++found;
    }
    if (withUserPapers == 1) {
        const int users = UserPaperCount(*this);
        for (int i = 0; i < users; ++i) {
            if (TestUserPaperSourceMask(i, mask)) ++found;
        }
    }
    return found;
}

// With a null buffer this only counts, so a caller can size the buffer first. The ids are narrowed
// to 16 bits, and the buffer needs room for as many as the count says.
int CSettingsModel::GetSourcePaperIds(std::int16_t* idsOut) {
    const std::uint32_t mask = GetSourceMask();
    const int count = CountOf(*this, &CCfgDat::GetPaperCount);
    int found = 0;
    for (int i = 0; i < count; ++i) {
        if (!TestPaperFlags16(i, mask)) continue;
        if (idsOut != nullptr) {
            int id = 0;
            GetPaperId(i, &id);
            idsOut[found] = static_cast<std::int16_t>(id);
        }
        ++found;
    }
    return found;
}

// Sizes go out as width and length pairs in 0.1 mm, so the buffer needs two 16-bit values for each
// paper counted: 10 papers take 20. The null call counts through CountPapersForSource with the
// same mask and user paper switch, which keeps the count equal to the number of pairs written.
// Change the filters in both places together.
int CSettingsModel::GetPaperSizeList(std::int16_t* sizesOut) {
    // Uses the plain bit of the default source, so the list does not change with scaling. An id
    // that is not found falls back to source 0.
    const std::uint32_t mask = PlainBit(GetSourceIndexOfId(GetDefaultSource()));
    const int withUserPapers = IsCustomPaperAvailableForSource(GetDefaultSource());
    if (sizesOut == nullptr) return CountPapersForSource(mask, withUserPapers);

    std::size_t found = 0;
    auto put = [&](std::int32_t width, std::int32_t length) {
        sizesOut[2 * found] = static_cast<std::int16_t>(width);
        sizesOut[2 * found + 1] = static_cast<std::int16_t>(length);
        ++found;
    };
    const int count = CountOf(*this, &CCfgDat::GetPaperCount);
    for (int i = 0; i < count; ++i) {
        if (!TestPaperFlags16(i, mask)) continue;
        int id = 0;
        GetPaperId(i, &id);
        // The custom entry's size comes from the current custom size settings instead of the paper
        // table, whose record is brought up to date only by StoreCustomSizeInPaperTable.
        if (SameId(id, kCustomPaperId)) {
            const int unit = GetCustomPaperUnit();
            put(ToTenthMm(GetCustomPaperWidth(), unit), ToTenthMm(GetCustomPaperLength(), unit));
        } else {
            cfg::SizePair size{};
            GetPaperRecordSize(i, &size, sizeof size);
            put(Inch360ToTenthMm(size.width), Inch360ToTenthMm(size.length));
        }
    }
    if (withUserPapers == 1) {
        const int users = UserPaperCount(*this);
        for (int i = 0; i < users; ++i) {
            if (!TestUserPaperSourceMask(i, mask)) continue;
            userdata::UserPaperSize size{};
            int unit = 0;
            GetUserPaperSize(i, &size, sizeof size);
            GetUserPaperUnit(i, &unit);
            put(ToTenthMm(size.width, unit), ToTenthMm(size.height, unit));
        }
    }
    return static_cast<int>(found);
}

int CSettingsModel::GetPaperSourceList(std::int16_t* idsOut) {
    return ListAvailableSourceIds(idsOut, false);
}

// Serves the plain source list and the one narrowed to the current duplex mode. Positions in the
// output are not source indexes, because skipped sources leave no gap.
int CSettingsModel::ListAvailableSourceIds(std::int16_t* idsOut, bool byDuplexMode) {
    int count = 0;
    if (GetSourceCount(&count) != 1 || count == 0) return 0;
    const int duplex = byDuplexMode ? GetDuplexMode() : 0;
    int optional = -1;  // asked of the printer only when an optional source is met
    int found = 0;
    for (int i = 0; i < count; ++i) {
        if (byDuplexMode && IsDuplexModeAllowedForSource(i, duplex) != 1) continue;
        if (TestSourceFlags8(i, cfg::SourceFlags8::kOptional)) {
            // The printer is asked at most once per call, and not at all for a model without
            // optional sources. The answer, 0 or 1, replaces the -1.
            if (optional < 0) optional = AreOptionalSourcesAvailable();
            if (optional != 1) continue;
        }
        if (idsOut != nullptr) {
            int id = 0;
            GetSourceId(i, &id);
            idsOut[found] = static_cast<std::int16_t>(id);
        }
        ++found;
    }
    return found;
}

// Lists the media types without a source filter, so position i in the output is media type index
// i, the same order GetMediaTypeNames uses.
int CSettingsModel::GetMediaTypeList(std::int32_t* idsOut) {
    int count = 0;
    if (GetMediaTypeCount(&count) != 1) return 0;
    if (idsOut != nullptr) {
        for (int i = 0; i < count; ++i) {
            int id = 0;
            GetMediaTypeId(i, &id);
            idsOut[i] = id;
        }
    }
    return count;
}

// The buffer must hold 64 characters for each media type. Entry i starts at i * 64, so the fourth
// name is at offset 192, however short the names before it are.
int CSettingsModel::GetMediaTypeNames(char* namesOut, platform::Module module) {
    if (namesOut == nullptr) return 0;
    const ResourceModule strings(*this, module);
    if (strings.Get() == platform::kNoModule) return 0;
    const int count = CountOf(*this, &CCfgDat::GetMediaTypeCount);
    for (int i = 0; i < count; ++i) {
        char* entry = namesOut + static_cast<std::ptrdiff_t>(i) * kNameChars;
        // Emptied before the load, so a string missing from the module reads as an empty name
        // instead of the buffer's old content.
        entry[0] = '\0';
        int nameId = 0;
        GetMediaTypeNameId(i, &nameId);
        platform::LoadStringResource(strings.Get(),
                                     static_cast<std::uint32_t>(StringIdFromIndex(nameId)), entry,
                                     kNameChars);
    }
    return count;
}

// Writes a single name of up to 64 characters but returns the number of model papers. An id found
// in neither list leaves the name empty with the same return value, so the buffer has to be looked
// at to know whether there is a name.
int CSettingsModel::GetCurrentPaperName(char* nameOut, platform::Module module) {
    int count = 0;
    if (nameOut == nullptr || GetPaperCount(&count) != 1) return 0;
    const ResourceModule strings(*this, module);
    if (strings.Get() == platform::kNoModule) return 0;
    nameOut[0] = '\0';
    const int paperId = GetPaperSize();
    if (FindModelPaperOfId(*this, paperId) >= 0) {
        // A model paper's name is the string whose number is the paper id.
        platform::LoadStringResource(strings.Get(), static_cast<std::uint16_t>(paperId), nameOut,
                                     kNameChars);
    } else {
        const int user = FindUserPaperOfId(*this, paperId);
        if (user >= 0) GetUserPaperName(user, nameOut, kNameChars);
    }
    return count;
}

// Which 0 asks for the minimum, other values for the maximum. With a null sizeOut the call only
// tells whether the default source exists.
int CSettingsModel::GetCurrentSourceCustomSizeBound(int which, std::int32_t* sizeOut) {
    const int source = FindSourceOfId(*this, GetDefaultSource());
    if (sizeOut == nullptr) return source < 0 ? 0 : 1;
    if (source < 0) {
        // A bound of an unknown source would be whatever the caller's buffer held.
        sizeOut[0] = 0;
        sizeOut[1] = 0;
        return 0;
    }
    const int paperId = GetPaperSize();
    const bool known =
        FindModelPaperOfId(*this, paperId) >= 0 || FindUserPaperOfId(*this, paperId) >= 0;
    cfg::SizePair size{};
    // The minimum is given only when the selected paper id is in one of the two lists; otherwise
    // the maximum is read even for which 0.
    const int done = known && which == 0 ? GetSourceMinCustomSize(source, &size, sizeof size)
                                         : GetSourceMaxCustomSize(source, &size, sizeof size);
    if (done == 1) {
        sizeOut[0] = size.width;
        sizeOut[1] = size.length;
    }
    return 1;
}

namespace {
// Where the output paper is: a model paper (model 1) or a user paper (model 0).
struct PaperPlace {
    bool found;
    int index;
    // Tells which list index belongs to. The index is that list's own and not the joint one, so it
    // must not go to SetPaperIndex without this being taken into account.
    int model;
};

// OutputPaperSize on either bit of the current source, among the model papers first.
PaperPlace FindOutputPaper(CSettingsModel& model) {
    const int id = model.GetOutputPaperSize();
    int index = 0;
    // Kind 0 accepts either bit of the source, so the output paper is found whether or not the
    // source needs scaling for it.
    if (model.FindPaperForSource(0, id, &index) == 1) return {true, index, 1};
    if (model.FindUserPaperForSource(0, id, &index) == 1) return {true, index, 0};
    return {false, 0, 0};
}
}  // namespace

// An output paper that the current source does not offer answers 0, just like one without the
// flag.
int CSettingsModel::OutputPaperHasFlag(std::uint32_t mask) {
    const PaperPlace paper = FindOutputPaper(*this);
    if (!paper.found) return 0;
    return paper.model == 1 ? TestPaperFlags20(paper.index, mask)
                            : TestUserPaperFlags20(paper.index, mask);
}

// When the output paper is not found, 0 is returned and out is left untouched.
int CSettingsModel::GetOutputPaperValue(int* out) {
    const PaperPlace paper = FindOutputPaper(*this);
    if (!paper.found) return 0;
    return paper.model == 1 ? GetPaperByte46(paper.index, out)
                            : GetUserPaperByte46(paper.index, out);
}

// ---- Margins and page.

int CSettingsModel::GetPaperMarginIndex(int kind, int paperIndex, int* indexOut) {
    return (this->*kModelMarginWords[MarginWordOfKind(kind)])(paperIndex, indexOut);
}

// The kind in PrivateWord372 counts only for models with kMarginKinds; for others the first margin
// word is read whatever the setting holds. paperIndex is an index within the list modelPaper
// names, as PaperPlace gives it.
int CSettingsModel::GetSelectedPaperMarginIndex(int* indexOut, int paperIndex, int modelPaper) {
    const int kind =
        TestDatFlags20(cfg::DatFlags20::kMarginKinds) ? MarginWordOfKind(GetPrivateWord372()) : 0;
    if (modelPaper == 1) return (this->*kModelMarginWords[kind])(paperIndex, indexOut);
    return (this->*kUserMarginWords[kind])(paperIndex, indexOut);
}

int CSettingsModel::GetPaperDefaultMarginKind() {
    // With another output paper in use, that paper decides the margins, since it is the one
    // printed on.
    const int paperId = TestScalingModeBits(devmode::ScalingMode::kOtherPaper)
                            ? GetOutputPaperSize()
                            : GetPaperSize();
    int index = 0;
    int flags24 = 0;
    if (FindPaperForSource(kFindPlainBit, paperId, &index) == 1) {
        GetPaperFlags24(index, &flags24);
    } else if (FindUserPaperForSource(kFindPlainBit, paperId, &index) == 1) {
        GetUserPaperFlags24(index, &flags24);
    }
    const auto kindPlusOne =
        static_cast<std::uint32_t>(flags24) & cfg::PaperFlags24::kDefaultMarginKindField;
    // The field holds the kind plus one, so that zero can mean that the paper names none: 3 gives
    // kind 2, while 1 and 0 both give kind 0. A paper the source does not offer by its plain bit
    // also ends at 0.
    return kindPlusOne > 0 ? static_cast<int>(kindPlusOne) - 1 : 0;
}

void CSettingsModel::SelectPaperDefaultMarginKind() {
    SetPrivateWord372(GetPaperDefaultMarginKind());
}

int CSettingsModel::GetOutputPaperMargins(std::int32_t* marginsOut, std::uint32_t size) {
    const PaperPlace paper = FindOutputPaper(*this);
    int marginIndex = 0;
    if (paper.found && GetSelectedPaperMarginIndex(&marginIndex, paper.index, paper.model) == 1) {
        GetPaperMarginRecord(marginIndex, marginsOut, size);
    }
    return 0;
}

void CSettingsModel::GetPageSizeAndMargins(std::int32_t* sizeOut, std::int32_t* marginsOut,
                                           int which) const {
    if (which != 0) {
        GetPhysicalPageSize(sizeOut);
        GetPhysicalPageMargins(marginsOut);
    } else {
        GetLogicalPageSize(sizeOut);
        GetLogicalPageMargins(marginsOut);
    }
}

// ---- Custom paper.

void CSettingsModel::ChangeCustomPaperUnit(int unit) {
    // The size has to be converted before the unit is stored, because ConvertCustomPaperSize
    // compares with the stored unit and would otherwise see nothing to do. Use this method when
    // the stored numbers are in the old unit, and SetCustomPaperUnit alone when they are already
    // in the new one.
    if (unit != GetCustomPaperUnit()) ConvertCustomPaperSize(unit);
    SetCustomPaperUnit(unit);
}

// Changes the numbers but not the stored unit, so the caller must store the unit next; a second
// call before that would convert twice. The values are integers, so going there and back need not
// restore them: 2100 in 0.1 mm is about 826.77 hundredths of an inch.
void CSettingsModel::ConvertCustomPaperSize(int unit) {
    if (unit == GetCustomPaperUnit()) return;
    const std::int32_t width = GetCustomPaperWidth();
    const std::int32_t length = GetCustomPaperLength();
    if (unit == kCustomUnitTenthMm) {
        SetCustomPaperWidth(HundredthInchToTenthMm(width));
        SetCustomPaperLength(HundredthInchToTenthMm(length));
    } else {
        SetCustomPaperWidth(TenthMmToHundredthInch(width));
        SetCustomPaperLength(TenthMmToHundredthInch(length));
    }
}

// Copies the custom size into the model's custom paper record, so that code reading sizes from the
// table sees it. Nothing happens unless the document or output paper is the custom one and the
// model lists it. The record is a copy and has to be stored again after the size or unit changes.
void CSettingsModel::StoreCustomSizeInPaperTable() {
    if (!SameId(GetPaperSize(), kCustomPaperId) && !SameId(GetOutputPaperSize(), kCustomPaperId)) {
        return;
    }
    const int paper = FindModelPaperOfId(*this, kCustomPaperId);
    if (paper < 0) return;
    const bool metric = GetCustomPaperUnit() == kCustomUnitTenthMm;
    auto toModelUnits = [metric](std::int32_t value) {
        // The table keeps sizes in 1/360 inch: a width of 850 in 0.01 inch becomes 3060, and so
        // does 2159 in 0.1 mm.
        return metric ? TenthMmToInch360(value) : HundredthInchToInch360(value);
    };
    const cfg::SizePair size{toModelUnits(GetCustomPaperWidth()),
                             toModelUnits(GetCustomPaperLength())};
    SetPaperRecordSize(paper, &size, sizeof size);
}
