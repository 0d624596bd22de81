// A preset's application: the criteria filters, the source and the paper, the steps in the
// instance's order and the checks that what was applied took effect.
#include "instance/presets/preset_apply.h"

#include <algorithm>
#include <utility>

#include "instance/items/item_lists.h"
#include "instance/object/pic.h"
#include "instance/pic_codes.h"
#include "instance/pic_records.h"
#include "instance/presets/preset_list.h"

namespace presetapply {
namespace {

// The preset's Source: which kind of paper source it wants.
constexpr int kSourceWithoutCapability14 = 1;
constexpr int kSourceWithCapability14 = 2;

// ColorSetting 3 takes over the colour mode the selection found.
constexpr int kColorSettingCurrent = 3;

// The one best preset is chosen among those whose media type (item 9) reads this id.
constexpr int kBestPresetMediaType = 1;

// The record's lists are packed: these read them element by element.
bool MediaListHolds(const PicPresetRecord& record, int value) {
    // An empty list holds no value, so VerifyMediaID fails for a preset that names no media type,
    // and Run then ends with PIC_E_BAD_DATA.
    for (int i = 0; i < record.MediaIDCount; ++i) {
        if (record.MediaID[i] == value) return true;
    }
    return false;
}

// Calls test on the codes in list order and stops at the first that passes. An empty list answers
// false, so neither a filter nor a check can be met by a preset without source options.
template <typename Test>
bool AnySourceOption(const PicPresetRecord& record, Test&& test) {
    for (int i = 0; i < record.SourceOptionCount; ++i) {
        if (test(static_cast<int>(record.SourceOption[i]))) return true;
    }
    return false;
}

}  // namespace

int MatchSource(int criterion, const PicPresetRecord& record) {
    if (criterion == PIC_PRESET_ANY) return 1;
    // The range test comes before the comparison so that an odd criterion cannot meet an equally
    // odd record: criterion 3 fails even where Source reads 3.
    if (criterion != 1 && criterion != 2) return 0;
    return criterion == record.Source.Value ? 1 : 0;
}

int MatchSourceOption(int criterion, const PicPresetRecord& record) {
    if (criterion == PIC_PRESET_ANY) return 1;
    if (criterion != 1 && criterion != 2) return 0;
    // One code of the wanted variant is enough. A list of 1 and 4 meets criterion 1 through code 1
    // and criterion 2 through code 4; Run narrows this later to the variant that took effect.
    return AnySourceOption(record,
                           [&](int code) {
                               const auto pair = SourceOptionOf(code);
                               return pair && pair->variant == criterion;
                           })
               ? 1
               : 0;
}

int MatchPaperID(int criterion, const PicPresetRecord& record) {
    return criterion == PIC_PRESET_ANY || criterion == record.PaperID.Value ? 1 : 0;
}

int MatchColorSetting(int criterion, const PicPresetRecord& record) {
    if (criterion == PIC_PRESET_ANY) return 1;
    if (criterion < 1 || criterion > 3) return 0;
    return criterion == record.ColorSetting.Value ? 1 : 0;
}

int MatchPresetType(int criterion, const PicPresetRecord& record) {
    if (criterion == PIC_PRESET_ANY || criterion == PIC_PRESET_TYPE_BEST) return 1;
    return criterion == record.PresetType ? 1 : 0;
}

std::optional<SourceOptionPair> SourceOptionOf(int code) {
    if (code < 1 || code > 4) return std::nullopt;
    // The codes count through the switch first and the variant second: 1 is (1, 1), 2 is (1, 2), 3
    // is (2, 1) and 4 is (2, 2).
    return SourceOptionPair{code <= 2 ? 1 : 2, code % 2 == 1 ? 1 : 2};
}

std::optional<SourceOptionPair> MapSourceOption(int code, bool variant1Offered,
                                                bool variant2Offered) {
    const auto pair = SourceOptionOf(code);
    if (!pair) return std::nullopt;
    // Only the flag of the code's own variant counts: code 3 names variant 2, so variant2Offered
    // decides and variant1Offered is not looked at. Whether the output switch is on offer is not
    // tested here.
    if (!(pair->variant == 1 ? variant1Offered : variant2Offered)) return std::nullopt;
    return pair;
}

int GetPresetStepOrder(std::span<const int> applyOrder, std::array<int, 6>& steps) {
    // All six items are looked up before anything is written, so steps is unchanged when an item
    // is lacking.
    for (int item : kStepItems) {
        if (std::find(applyOrder.begin(), applyOrder.end(), item) == applyOrder.end()) {
            return PIC_E_BAD_DATA;
        }
    }
    std::size_t next = 0;
    for (int item : applyOrder) {
        // The bound on next keeps an order that repeats a step item from writing past the six
        // slots. With pic::kApplyOrder, items 5, 9 and 10 come out in that relative order.
        if (std::find(kStepItems.begin(), kStepItems.end(), item) != kStepItems.end() &&
            next < steps.size()) {
            steps[next++] = item;
        }
    }
    return PIC_OK;
}

// Finds the ends of the available entries, then tries the codes in turn; the first that reaches an
// entry wins. Take positions 1, 3, 4 and 5 available with base entries 3 to 5: code 11 gives 4 (3
// is passed as n = 0), code 20 gives 5, code 30 gives 1, and code 13 runs out, so the next code is
// tried. *position is written only on success.
int ChooseQualityPosition(const PicRangeRecord& ranges, const PicPresetRecord& record,
                          int* position) {
    if (record.PriorityCount == 0) return PIC_E_PRESET_FILE;
    const auto entries = pic::EntriesInUse(pic::ItemRangeList(PIC_ITEM_QUALITY, ranges));
    const int count = static_cast<int>(entries.size());
    // Positions are 1-based here and in the record's quality value, while the span is 0-based,
    // hence p - 1.
    auto available = [&](int p) { return entries[static_cast<std::size_t>(p - 1)].Available != 0; };
    auto isBase = [&](int p) {
        return p >= ranges.BaseQualityFirst && p <= ranges.BaseQualityLast;
    };

    // The lowest and highest available entries of the whole list and of its base entries.
    int lowest = 0, highest = 0, lowestBase = 0, highestBase = 0;
    for (int p = 1; p <= count; ++p) {
        if (!available(p)) continue;
        if (lowest == 0) lowest = p;
        highest = p;
        if (!isBase(p)) continue;
        if (lowestBase == 0) lowestBase = p;
        highestBase = p;
    }
    // Both pairs of ends must be real positions before the walks use them: a walk from 0 would
    // read the entry before the first.
    if (lowest == 0 || lowestBase == 0) return PIC_E_BAD_DATA;

    // The walks of the codes 10 to 49, by their tens: from where to where.
    const std::pair<int, int> walks[] = {
        {lowestBase, highestBase}, {highestBase, lowestBase}, {lowest, highest}, {highest, lowest}};
    // The cap bounds the walk to the file's values whatever the count says; Run keeps results of
    // its own in slots of the same array.
    const int codes = std::min<int>(record.PriorityCount, presetpriority::kFileValues);
    for (int i = 0; i < codes; ++i) {
        const int code = record.Priority[i];
        if (code < 10 || code > 49) continue;
        const auto [from, to] = walks[code / 10 - 1];
        const int n = code % 10;
        const int step = from <= to ? 1 : -1;
        int seen = 0;
        for (int p = from;; p += step) {
            // The count goes up only at available entries, since && skips seen++ for the others.
            // Gaps in the list therefore do not use up a step of n.
            if (available(p) && seen++ == n) {
                *position = p;
                return PIC_OK;
            }
            // The end is tested after the entry, so the last position is tried too, and a walk
            // whose two ends are equal still looks at its one entry.
            if (p == to) break;
        }
    }
    return PIC_E_BAD_DATA;
}

int MapColorSetting(int colorSetting, int currentColorMode, int* colorMode) {
    switch (colorSetting) {
        case 1:
        case 2:
            *colorMode = colorSetting;
            return PIC_OK;
        case kColorSettingCurrent:
            if (currentColorMode != PIC_COLOR_MODE_COLOR &&
                currentColorMode != PIC_COLOR_MODE_MONOCHROME &&
                currentColorMode != PIC_COLOR_MODE_SECOND) {
                return PIC_E_BAD_DATA;
            }
            *colorMode = currentColorMode;
            return PIC_OK;
        default:
            return PIC_E_BAD_DATA;
    }
}

int MapColorManagementMode(int mode, int* value) {
    constexpr int kValues[] = {1, 4, 3, 2};
    if (mode < 1 || mode > 4) return PIC_E_BAD_DATA;
    *value = kValues[mode - 1];
    return PIC_OK;
}

int VerifySourceOption(const PicDataRecord& data, const PicPresetRecord& record) {
    const int variant = data.SourceVariant.Value;
    const int outputSwitch = data.OutputSwitch.Value;
    return AnySourceOption(record,
                           [&](int code) {
                               const auto pair = SourceOptionOf(code);
                               return pair && pair->variant == variant &&
                                      pair->outputSwitch == outputSwitch;
                           })
               ? 1
               : 0;
}

int VerifySourceOptionWithoutSwitch(const PicDataRecord& data, const PicPresetRecord& record) {
    // Without an output switch the second half of a code cannot be compared, so the variant alone
    // decides. With item 4 at 2, either code 3 or code 4 in the list is enough.
    if (data.OutputSwitch.Value != PIC_VALUE_NONE) return 0;
    const int variant = data.SourceVariant.Value;
    return AnySourceOption(record,
                           [&](int code) {
                               const auto pair = SourceOptionOf(code);
                               return pair && pair->variant == variant;
                           })
               ? 1
               : 0;
}

int VerifyPaper(const PicDataRecord& data, const PicPresetRecord& record, bool roll) {
    // For roll paper the size read back is not compared with the preset's paper at all.
    return roll || data.PaperSize.Value == record.PaperID.Value ? 1 : 0;
}

int VerifyMediaID(const PicDataRecord& data, const PicPresetRecord& record) {
    return MediaListHolds(record, data.MediaType.Value) ? 1 : 0;
}

// ---- The application.

CPresetApplication::CPresetApplication(CPicPresetList& list, PicPresetRecord& record)
    : list_(list),
      pic_(list.GetOwner()),
      record_(record),
      ranges_(std::make_unique<PicRangeRecord>()),
      data_(std::make_unique<PicDataRecord>()),
      request_(std::make_unique<PicDataRecord>()),
      scratch_(std::make_unique<char[]>(PIC_MESSAGE_CHARS)) {}

// Runs in a fixed order: refusal by code number, criteria, the first request, the six steps, then
// the final checks. The first failure returns its code. Requests that succeeded before it stay
// applied, because nothing here undoes them.
int CPresetApplication::Run(int orientation) {
    // A single shared bit refuses the preset: masks 5 and 4 share bit 4, masks 5 and 2 share none.
    // This comes before any request, so the instance's settings are untouched.
    if ((static_cast<std::uint32_t>(pic_.CheckCodeNo()) & record_.CodeNo) != 0) {
        return PIC_E_BAD_DATA;
    }
    const PicPresetQueryRecord& criteria = list_.GetCriteria();
    const bool selection = list_.GetMode() == presetmode::kSelection;
    if (selection) {
        const bool user = record_.PresetID >= PIC_PRESET_FIRST_USER_ID;
        const bool matches = MatchSource(criteria.Source, record_) &&
                             MatchSourceOption(criteria.SourceOption, record_) &&
                             MatchPaperID(criteria.PaperID, record_) &&
                             MatchColorSetting(criteria.ColorSetting, record_) &&
                             MatchPresetType(criteria.PresetType, record_) &&
                             (user || !list_.IsUserPresetsOnly());
        // A preset that misses the criteria is only marked; it is still applied and checked below.
        // Outside a selection, Matching keeps the value it came with.
        record_.Matching = matches ? 1 : 0;
    }
    specialMedia_ = false;
    // One flagged media type makes the whole preset special. The flag must be known before
    // ChooseSource, the paper test and VerifySource, which all become stricter with it.
    for (int i = 0; i < record_.MediaIDCount; ++i) {
        if (pic_.MediaTypeHasFlag10000000(record_.MediaID[i])) specialMedia_ = true;
    }
    record_.Priority[presetpriority::kSpecialMedia] = specialMedia_ ? 1 : 0;

    // The first request: orientation, colour mode, source, paper and roll length together.
    int colorMode = 0;
    if (const int code =
            MapColorSetting(record_.ColorSetting.Value, list_.GetCurrentColorMode(), &colorMode)) {
        return code;
    }
    // Cleared first, so that a mode held for an earlier preset does not stay in the list when this
    // one holds none.
    list_.SetHeldColorMode(0);
    const bool holdColorMode = pic_.ReservedCheck() == 1;
    if (holdColorMode) list_.SetHeldColorMode(colorMode);

    const int kind = record_.Source.Value;
    // ChooseSource takes any Source other than 2 as the kind without the capability, so other
    // values have to be turned away here.
    if (kind != kSourceWithoutCapability14 && kind != kSourceWithCapability14) {
        return PIC_E_BAD_DATA;
    }
    int source = 0;
    if (const int code = ChooseSource(&source)) return code;
    const int paper = record_.PaperID.Value;
    if (specialMedia_ && !pic_.PaperHasFlag4000(paper)) return PIC_E_BAD_DATA;
    const int rollHeight = record_.RollPaperHeight.Present ? record_.RollPaperHeight.Value : 0;
    const bool roll = rollHeight != 0 || pic_.SourceHasCapability14(source);

    *request_ = PicDataRecord{};
    auto put = [&](int item, int value) {
        PicDataItem& slot = pic::ItemSlot(item, *request_);
        slot.Value = value;
        slot.SetFlag = 1;
    };
    put(PIC_ITEM_ORIENTATION, orientation);
    if (!holdColorMode) put(PIC_ITEM_COLOR_MODE, colorMode);
    put(PIC_ITEM_PAPER_SOURCE, source);
    put(PIC_ITEM_PAPER_SIZE, paper);
    // The length goes into the request even when the preset has none; it is then set to 0 instead
    // of being left as it was.
    put(PIC_ITEM_CUSTOM_LENGTH, rollHeight);
    if (const int code = pic_.SetData(record_.Message, request_.get())) return code;
    if (const int code = ReadData()) return code;
    // Success of the request is not taken as proof: source and paper are read back and compared
    // before the steps build on them.
    if (!VerifySource(*data_) || !VerifyPaper(*data_, record_, roll)) return PIC_E_BAD_DATA;

    std::array<int, 6> steps{};
    if (const int code = GetPresetStepOrder(pic_.GetApplyOrder(), steps)) return code;
    bool outputSwitch = false;
    for (int item : steps) {
        if (const int code = RunStep(item, &outputSwitch)) return code;
    }

    // The steps may have moved settings made earlier, so the checks run on a fresh reading. They
    // cover source, source option, paper and media type; quality and the other step items are not
    // compared here.
    if (const int code = ReadData()) return code;
    const bool sourceOptionTookEffect = outputSwitch
                                            ? VerifySourceOption(*data_, record_)
                                            : VerifySourceOptionWithoutSwitch(*data_, record_);
    if (!VerifySource(*data_) || !sourceOptionTookEffect || !VerifyPaper(*data_, record_, roll) ||
        !VerifyMediaID(*data_, record_)) {
        return PIC_E_BAD_DATA;
    }

    if (selection && record_.Matching == 1) {
        // The quality position is kept only for this media type, as the one best preset is chosen
        // among such presets.
        if (data_->MediaType.Value == kBestPresetMediaType) {
            record_.Priority[presetpriority::kMediaTypeFlag] = 1;
            record_.Priority[presetpriority::kQualityPosition] = data_->Quality.Value;
        }
        // The earlier filter looked at the whole code list; this looks at the variant now in
        // effect. A preset with codes 1 and 3 passes criterion 2 at first, but stops matching if
        // the instance ended on variant 1.
        const int variant = criteria.SourceOption;
        if (variant != PIC_PRESET_ANY &&
            ((variant != 1 && variant != 2) || variant != data_->SourceVariant.Value)) {
            record_.Matching = 0;
        }
    }
    return PIC_OK;
}

// Reads the ranges as they stand before the first request. The pass outranks list order: if the
// first source has a second variant and a later one has not, the later one is chosen.
int CPresetApplication::ChooseSource(int* source) {
    if (const int code = ReadRanges()) return code;
    const auto sources = Entries(PIC_ITEM_PAPER_SOURCE);
    if (sources.empty()) return PIC_E_BAD_DATA;
    const bool wantsCapability14 = record_.Source.Value == kSourceWithCapability14;
    // The first pass looks at sources of one variant only, the second at those with a second.
    for (int pass = 0; pass < 2; ++pass) {
        for (const PicRangeEntry& entry : sources) {
            const int id = entry.Value;
            if (!entry.Available || pic_.IsPaperId267Or268(id)) continue;
            const int kind = wantsCapability14 ? pic_.SourceHasCapability14(id)
                                               : pic_.SourceLacksCapability14(id);
            if (!kind || (specialMedia_ && !pic_.SourceHasFlag1024(id))) continue;
            const int variant = pass == 0 ? pic_.SourceLacksCapability22And18(id)
                                          : pic_.SourceHasCapability22Or18(id);
            if (!variant) continue;
            *source = id;
            return PIC_OK;
        }
    }
    return PIC_E_BAD_DATA;
}

int CPresetApplication::RunStep(int item, bool* outputSwitch) {
    switch (item) {
        case PIC_ITEM_OUTPUT_SWITCH:
            return ApplySourceOption(outputSwitch);
        case PIC_ITEM_MEDIA_TYPE:
            return ApplyMediaID();
        case PIC_ITEM_QUALITY:
            return ApplyPriority();
        case PIC_ITEM_EXTENDED_COLOR_ADJUST:
            return ApplyColorManagementMode();
        case PIC_ITEM_ROLL_OPTION:
            return ApplyAutoCutMode();
        case PIC_ITEM_BIDIRECTIONAL:
            return ApplyBidirectional();
        default:
            return PIC_E_BAD_DATA;
    }
}

// A source that reports neither lacking nor having the capability is of no kind and fails.
int CPresetApplication::VerifySource(const PicDataRecord& data) {
    const int source = data.PaperSource.Value;
    bool ofKind = false;
    if (pic_.SourceLacksCapability14(source)) {
        ofKind = record_.Source.Value == kSourceWithoutCapability14;
    } else {
        ofKind =
            pic_.SourceHasCapability14(source) && record_.Source.Value == kSourceWithCapability14;
    }
    if (specialMedia_ && !pic_.SourceHasFlag1024(source)) ofKind = false;
    return ofKind ? 1 : 0;
}

int CPresetApplication::ReadRanges() { return pic_.GetRange(ranges_.get()); }

// The text goes to scratch_, so reading back does not overwrite a warning that SetData left in the
// record's Message.
int CPresetApplication::ReadData() { return pic_.GetData(scratch_.get(), data_.get()); }

// Starts from a blank request each time, so set-flags of an earlier request cannot apply their
// items again.
int CPresetApplication::Apply(std::initializer_list<ItemValue> items, bool keepMessage) {
    *request_ = PicDataRecord{};
    for (const auto& [item, value] : items) {
        PicDataItem& slot = pic::ItemSlot(item, *request_);
        slot.Value = value;
        slot.SetFlag = 1;
    }
    return pic_.SetData(keepMessage ? record_.Message : scratch_.get(), request_.get());
}

std::span<const PicRangeEntry> CPresetApplication::Entries(int item) const {
    // The record behind the pointer is not const even in a const method; as_const selects the
    // read-only ItemRangeList. The span views ranges_, so the next ReadRanges changes what it
    // shows.
    return pic::EntriesInUse(pic::ItemRangeList(item, std::as_const(*ranges_)));
}

bool CPresetApplication::IsOffered(int item, int value) const {
    const auto entries = Entries(item);
    return std::any_of(entries.begin(), entries.end(), [&](const PicRangeEntry& entry) {
        return entry.Available && entry.Value == value;
    });
}

bool CPresetApplication::IsAnyOffered(int item) const {
    const auto entries = Entries(item);
    return std::any_of(entries.begin(), entries.end(),
                       [](const PicRangeEntry& entry) { return entry.Available != 0; });
}

}  // namespace presetapply

int ApplyPreset(CPicPresetList& list, PicPresetRecord& record, int orientation) {
    // The application is built inside the guard, so a failed allocation of its work records is
    // handled there like an error raised by Run. Each call has its own object; only list and
    // record carry state from one preset to the next.
    return pic::GuardPicOperation([&] {
        presetapply::CPresetApplication application(list, record);
        return application.Run(orientation);
    });
}
