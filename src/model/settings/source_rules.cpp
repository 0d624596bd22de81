// Questions about the model's paper sources: the current source's position, capability bits,
// roll kinds, sources of the same kind and the counterpart of the current one, the manual feed,
// the custom size through a source and the paired source ids. Nothing here changes a setting.
#include <cstdint>

#include "foundation/config/cfg_flags.h"
#include "model/settings/config_ids.h"
#include "model/settings/settings_model.h"
#include "mvuict/devmode.h"

namespace {

namespace f8 = cfg::SourceFlags8;
namespace f12 = cfg::SourceFlags12;

// The id HasManualFeedSource looks for when the printer data does not declare a manual feed by
// flag.
constexpr int kManualFeedSourceId = 4;
constexpr int kCustomPaperId = MVUICT_PAPER_SIZE_CUSTOM;

// The source codes MapSourceCode gives for 7 and 256, and the code answered like 0x101.
constexpr int kCodeFrom7 = 0x103;
// In decimal this is 257, so MapSourceCode moves 256 up by one.
constexpr int kCodeFrom256 = 0x101;
constexpr int kCode100 = 0x100;
constexpr int kSheetCodeIn = 7;
constexpr int kCustomCodeIn = 256;
// What CheckSourceCompatibility answers when the current item does not suit the source.
constexpr int kIncompatibleWith103 = 4;
// The two refusal answers differ, so a caller can tell which group of codes did not suit the item.
constexpr int kIncompatibleWith101 = 2;

bool IsExtendedRoll(CCfgDat& data, int sourceIndex) {
    return data.TestSourceFlags8(sourceIndex, f8::kBorderless | f8::kRollKind40000) != 0;
}

// The current source is answered from its stored position, any other id from the first source
// that has it.
using SourceTest = int (CCfgDat::*)(int, std::uint32_t);
// Taking the test as a member pointer lets one lookup serve both source flag words. The stored
// position matters when two sources share an id, since a search would stop at the first of them.
int TestSourceOfId(CSettingsModel& model, int sourceId, SourceTest test, std::uint32_t bit) {
    CCfgDat& data = model;
    if (SameId(sourceId, model.GetDefaultSource())) {
        return (data.*test)(model.GetSourceIndex(), bit);
    }
    const int index = FindSourceOfId(data, sourceId);
    return index >= 0 ? (data.*test)(index, bit) : 0;
}

}  // namespace

int CSettingsModel::GetCurrentSourceIndex() {
    // The search goes by id, so the answer can differ from the stored index when an id occurs
    // twice. An id not found gives 0, which the caller cannot tell from a real first position.
    const int index = FindSourceOfId(*this, GetDefaultSource());
    return index >= 0 ? index : 0;
}

int CSettingsModel::FindCurrentSourceIndex() {
    // Gives the same answer as GetCurrentSourceIndex, including the fallback to 0.
    const int index = FindSourceOfId(*this, GetDefaultSource());
    return index >= 0 ? index : 0;
}

int CSettingsModel::IsExtendedRollSourceIndex(int sourceIndex) {
    return IsExtendedRoll(*this, sourceIndex) ? 1 : 0;
}

int CSettingsModel::IsRollSourceWith40000(int sourceId) {
    const int index = FindSourceOfId(*this, sourceId);
    return index >= 0 && TestSourceFlags8(index, f8::kRollFeed) &&
                   TestSourceFlags8(index, f8::kRollKind40000)
               ? 1
               : 0;
}

int CSettingsModel::IsRollSourceWithout40000(int sourceId) {
    // Not the plain opposite of IsRollSourceWith40000: an unknown id, or a source that does not
    // feed from a roll, gets 0 from both.
    const int index = FindSourceOfId(*this, sourceId);
    return index >= 0 && TestSourceFlags8(index, f8::kRollFeed) &&
                   !TestSourceFlags8(index, f8::kRollKind40000)
               ? 1
               : 0;
}

int CSettingsModel::IsRollSourceOfEitherKind(int sourceId) {
    // Between them the two tests cover every roll feed, so 0 here means an unknown id or a source
    // without the roll feed flag.
    return IsRollSourceWith40000(sourceId) || IsRollSourceWithout40000(sourceId) ? 1 : 0;
}

int CSettingsModel::IsExtendedRollSourceForModel(int sourceId) {
    const int index = FindSourceOfId(*this, sourceId);
    if (index < 0) return 0;
    // The borderless flag is enough on its own, while kRollKind40000 counts only under a roll
    // configuration.
    if (TestSourceFlags8(index, f8::kBorderless)) return 1;
    return TestDatFlags28(cfg::DatFlags28::kRollConfiguration) &&
                   TestSourceFlags8(index, f8::kRollKind40000)
               ? 1
               : 0;
}

int CSettingsModel::HasManualFeedSource() {
    // The printer's flag settles the answer without a source of that id being in the list.
    if (TestDatFlags28(cfg::DatFlags28::kManualFeed)) return 1;
    return FindSourceOfId(*this, kManualFeedSourceId) >= 0 ? 1 : 0;
}

int CSettingsModel::AreSourcesSameKind(int sourceIndexA, int sourceIndexB) {
    auto both12 = [&](std::uint32_t bit) {
        return TestSourceFlags12(sourceIndexA, bit) && TestSourceFlags12(sourceIndexB, bit);
    };
    auto both8 = [&](std::uint32_t bit) {
        return TestSourceFlags8(sourceIndexA, bit) && TestSourceFlags8(sourceIndexB, bit);
    };
    // The order of the tests is part of the answer, because the kKind10 and roll feed tests return
    // at once and the kinds below them are not tried.
    if (both12(f12::kKind80)) return 1;
    if (both12(f12::kKind40)) return 1;
    if (both12(f12::kKind10)) {
        // Both having kKind40 was answered above, so this refuses pairs where just one has it. If
        // A has kKind10 and kKind40 and B only kKind10, the answer is 0 even if both share kKind1.
        return !TestSourceFlags12(sourceIndexA, f12::kKind40) &&
                       !TestSourceFlags12(sourceIndexB, f12::kKind40)
                   ? 1
                   : 0;
    }
    if (both8(f8::kRollFeed)) {
        if (!TestDatFlags28(cfg::DatFlags28::kRollConfiguration)) return 1;
        // Under a roll configuration feeding from a roll is not enough; the pair must also share
        // the roll options or kKind8.
        return both8(f8::kRollOptions) || both12(f12::kKind8) ? 1 : 0;
    }
    if (both12(f12::kKind1)) return 1;
    if (both12(f12::kKind4)) return 1;
    if (both12(f12::kKind2)) return 1;
    return 0;
}

int CSettingsModel::FindCounterpartSource() {
    const int current = FindCurrentSourceIndex();
    const bool currentExtended = IsExtendedRoll(*this, current);
    const int count = CountOf(*this, &CCfgDat::GetSourceCount);
    for (int i = 0; i < count; ++i) {
        // The current source always equals itself here, so the loop cannot return it. Getting the
        // current index back therefore means that no counterpart was found.
        if (IsExtendedRoll(*this, i) == currentExtended) continue;
        if (AreSourcesSameKind(current, i)) return i;
    }
    return current;
}

int CSettingsModel::SourceHasCapabilityBit0(int sourceId) {
    // The number in these method names is a bit position, while the flag names are hexadecimal:
    // bit 2 is kKind4, bit 4 is kKind10 and bit 6 is kKind40. An id that no source has gives 0.
    return TestSourceOfId(*this, sourceId, &CCfgDat::TestSourceFlags12, f12::kKind1);
}

int CSettingsModel::SourceHasCapabilityBit1(int sourceId) {
    return TestSourceOfId(*this, sourceId, &CCfgDat::TestSourceFlags12, f12::kKind2);
}

int CSettingsModel::SourceHasCapabilityBit2(int sourceId) {
    return TestSourceOfId(*this, sourceId, &CCfgDat::TestSourceFlags12, f12::kKind4);
}

int CSettingsModel::SourceHasCapabilityBit3(int sourceId) {
    return TestSourceOfId(*this, sourceId, &CCfgDat::TestSourceFlags12, f12::kKind8);
}

int CSettingsModel::SourceHasCapabilityBit4(int sourceId) {
    return TestSourceOfId(*this, sourceId, &CCfgDat::TestSourceFlags12, f12::kKind10);
}

int CSettingsModel::SourceHasCapabilityBit6(int sourceId) {
    return TestSourceOfId(*this, sourceId, &CCfgDat::TestSourceFlags12, f12::kKind40);
}

int CSettingsModel::SourceHasCapabilityBit14(int sourceId) {
    // Bits 14, 18 and 22 are read from the first source flag word, not from the second one used
    // for bits 0 to 6. Bit 18, for example, is 0x40000.
    return TestSourceOfId(*this, sourceId, &CCfgDat::TestSourceFlags8, f8::kRollFeed);
}

int CSettingsModel::SourceHasCapabilityBit18(int sourceId) {
    return TestSourceOfId(*this, sourceId, &CCfgDat::TestSourceFlags8, f8::kRollKind40000);
}

int CSettingsModel::SourceHasCapabilityBit22(int sourceId) {
    return TestSourceOfId(*this, sourceId, &CCfgDat::TestSourceFlags8, f8::kBorderless);
}

int CSettingsModel::IsCustomPaperAvailableForSource(int sourceId) {
    std::uint32_t bit = 0;
    // The current source uses its stored position, as in TestSourceOfId, and any other id its
    // first match.
    if (SameId(sourceId, GetDefaultSource())) {
        bit = GetSourceMaskBitForIndex(GetSourceIndex());
    } else {
        const int index = FindSourceOfId(*this, sourceId);
        if (index < 0) return 0;
        bit = GetSourceMaskBitForIndex(index);
    }
    int count = 0;
    GetPaperCount(&count);
    for (int i = 0; i < count; ++i) {
        int id = 0;
        // The first custom-size entry decides and later ones are not looked at. The result is that
        // of the flag test, passed on as it is.
        if (GetPaperId(i, &id) == 1 && SameId(id, kCustomPaperId)) return TestPaperFlags16(i, bit);
    }
    return 0;
}

int CSettingsModel::MapSourceCode(int code) const {
    // So 7 becomes 0x103 and 256 becomes 0x101, and any other code passes through unchanged.
    if (code == kSheetCodeIn) return kCodeFrom7;
    if (code == kCustomCodeIn) return kCodeFrom256;
    return code;
}

// Expects codes as MapSourceCode returns them. An unmapped 256 is 0x100 and is still checked, but
// an unmapped 7 falls through to 0.
int CSettingsModel::CheckSourceCompatibility(int code) {
    int incompatible = 0;
    if (code == kCodeFrom7) {
        incompatible = kIncompatibleWith103;
    } else if (code == kCodeFrom256 || code == kCode100) {
        incompatible = kIncompatibleWith101;
    } else {
        return 0;  // every other code answers 0 whether the item suits the source or not
    }
    return IsItemAvailableForSource(GetCurrentItemIndex(), code) ? 0 : incompatible;
}

int CSettingsModel::MapToPairedId(int sourceId) {
    auto roll = [this] { return TestDatFlags28(cfg::DatFlags28::kRollConfiguration) != 0; };
    // Ids are matched by their low 16 bits, so 65538 counts as 2 and gives 4, while an unpaired id
    // is returned in full.
    switch (static_cast<std::int16_t>(sourceId)) {
        case 2:
            return 4;
        case 4:
            return 2;
        case 35:
            return 37;
        case 36:
            return 38;
        case 37:
            return 35;
        case 38:
            return 36;
        case 42:
            return 43;
        case 43:
            return 42;
        case 46:
            return 47;
        case 47:
            return 46;
        case 48:
            return 49;
        case 49:
            return 48;
        case 50:
            return 51;
        case 51:
            return 50;
        case 0:
            // Id 0 pairs with 10 under a roll configuration and with 12 otherwise, and the one
            // left over maps to itself. This keeps the pairing two-way: mapping an id twice gives
            // the id back.
            return roll() ? 10 : 12;
        case 10:
            return roll() ? 0 : 10;
        case 12:
            return roll() ? 12 : 0;
        case 1:
            // The pairs 1 with 41 and 33 with 34 exist only under a roll configuration; otherwise
            // these ids map to themselves.
            return roll() ? 41 : 1;
        case 41:
            return roll() ? 1 : 41;
        case 33:
            return roll() ? 34 : 33;
        case 34:
            return roll() ? 33 : 34;
        default:
            return sourceId;
    }
}
