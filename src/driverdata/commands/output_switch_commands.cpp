/*
 * Reads, reports and changes two output switches and a word of roll layout options. Each switch
 * has a getter that works out its effective state, a range method that tells whether it can be
 * changed, and a setter that asks the range method before it touches the model. The single-switch
 * and pair commands share these methods and differ only in how the caller's data is packed. The
 * state lives in the settings model, so the commands keep none of their own between calls. The
 * layout option command follows the same pattern: its setter first runs its own range method and
 * writes only what that offers.
 */
#include "driverdata/commands/output_switch_commands.h"

#include <cstddef>

#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"

namespace {

using driverdata::HasHeader;

// Codes of SetOutputSwitch.
constexpr int kFirstSwitchOff = 0;
constexpr int kFirstSwitchOn = 1;
constexpr int kSecondSwitchOff = 2;
constexpr int kSecondSwitchOn = 3;

// Paper output bytes: 1 and 2 keep the first switch off; 1 holds the second on, 2 off, and 0 and
// 3 leave it to the caller.
constexpr int kPaperByteSecondOn = 1;
constexpr int kPaperByteSecondOff = 2;
// Byte 0 and byte 3 act alike for the second switch. FirstSwitchBlocked likewise reacts to neither
// of them.
bool LeavesSecondSwitchFree(int paperByte) { return paperByte == 0 || paperByte == 3; }

// The bits of LayoutOptionRecord.Options that the library reports; the rest are the caller's.
constexpr std::int32_t kLayoutOptionBits = 0x7F;

// The answer of two switch operations run together: the second's failure, else the first's.
int Combined(int first, int second) { return second != MVDD_OK ? second : first; }

// Changes just the given bit, so the other bits of a caller's word survive.
void PutBit(std::int32_t* word, std::int32_t bit, bool on) {
    *word = on ? (*word | bit) : (*word & ~bit);
}

// The source's rule of the first switch (SourceFlags8::kFirstSwitchField).
std::uint32_t FirstSwitchKind(CSettingsModel& model) {
    // Keeps only the field that holds the rule. The result is one value to compare as a whole, not
    // a set of independent flags.
    int flags = 0;
    model.GetSourceFlags8(model.GetSourceIndex(), &flags);
    return static_cast<std::uint32_t>(flags) & cfg::SourceFlags8::kFirstSwitchField;
}

// These three kinds leave the choice to the user. For the remaining kinds the source decides, and
// GetFirstSwitch reports 1 only for kFirstSwitchOn.
bool IsChangeableKind(std::uint32_t kind) {
    return kind == 0 || kind == cfg::SourceFlags8::kFirstSwitchOnWhenForced ||
           kind == cfg::SourceFlags8::kFirstSwitchOffWhenForced;
}

}  // namespace

// ---- The two switches.

std::optional<int> COutputSwitchCommand::PaperOutputByte() {
    CSettingsModel& model = *Model();
    const int paper = model.GetPaperIndex();
    // An absent byte differs from byte 0: GetSecondSwitch goes on to its roll media rule only when
    // there is no byte, while byte 0 goes straight to the stored state.
    if (!model.TestPaperFlags20(paper, cfg::PaperFlags20::kOutputByte)) return std::nullopt;
    int value = 0;
    model.GetPaperByte46(paper, &value);
    return value;
}

bool COutputSwitchCommand::FirstSwitchBlocked() {
    // Has to come first: a source with this flag overrides both the configuration and the paper
    // byte.
    if (CurrentSourceHasFlags12(cfg::SourceFlags12::kFirstSwitchKept)) return false;
    if (Model()->TestDatFlags20(cfg::DatFlags20::kSecondSwitchFixed)) return true;
    const std::optional<int> paperByte = PaperOutputByte();
    // Comparing an empty optional with a number gives false, so a paper without an output byte
    // does not block the switch.
    return paperByte == kPaperByteSecondOn || paperByte == kPaperByteSecondOff;
}

int COutputSwitchCommand::GetFirstSwitch(std::int16_t* out) {
    CSettingsModel& model = *Model();
    *out = 0;
    // A blocked switch reads as 0 even if its stored flag is set. The stored flag is not cleared,
    // so it counts again once a source or paper lifts the block.
    if (FirstSwitchBlocked()) return MVDD_OK;
    const std::uint32_t kind = FirstSwitchKind(model);
    if (IsChangeableKind(kind)) {
        *out = model.TestPrivateFlags780Bits(devmode::PrivateFlags780::kFirstSwitch) ? 1 : 0;
    } else if (kind == cfg::SourceFlags8::kFirstSwitchOn) {
        *out = 1;
    }
    return MVDD_OK;
}

int COutputSwitchCommand::FirstSwitchRange(std::int16_t* out) {
    *out = !FirstSwitchBlocked() && IsChangeableKind(FirstSwitchKind(*Model())) ? 1 : 0;
    return MVDD_OK;
}

int COutputSwitchCommand::SetFirstSwitch(int value) {
    if (value != 0 && value != 1) return MVDD_E_BAD_ARGUMENT;
    // The range method is the single test of whether a change is allowed, which keeps Set and
    // Range in agreement.
    std::int16_t changeable = 0;
    FirstSwitchRange(&changeable);
    if (!changeable) return MVDD_E_BAD_ARGUMENT;
    Model()->SetOutputSwitch(value == 1 ? kFirstSwitchOn : kFirstSwitchOff);
    return MVDD_OK;
}

int COutputSwitchCommand::GetSecondSwitch(std::int16_t* out) {
    CSettingsModel& model = *Model();
    const auto state = [&]() -> std::int16_t {
        return model.TestPrivateFlags780Bits(devmode::PrivateFlags780::kSecondSwitch) ? 1 : 0;
    };
    // The first rule that applies wins: source, then fixed configuration, then paper byte, then
    // roll media, then the stored flag. A source with kSecondSwitchOff thus reads 0 even where the
    // configuration fixes the switch.
    if (CurrentSourceHasFlags8(cfg::SourceFlags8::kSecondSwitchOff)) {
        *out = 0;
    } else if (model.TestDatFlags20(cfg::DatFlags20::kSecondSwitchFixed)) {
        *out = 1;
    } else if (const std::optional<int> paperByte = PaperOutputByte()) {
        // Bytes 0 and 3 give the stored flag, byte 1 gives 1 and byte 2 gives 0.
        if (LeavesSecondSwitchFree(*paperByte)) {
            *out = state();
        } else {
            *out = *paperByte == kPaperByteSecondOn ? 1 : 0;
        }
    } else if (model.TestDatFlags28(cfg::DatFlags28::kRollConfiguration) &&
               CurrentSourceHasFlags8(cfg::SourceFlags8::kRollKind40000) &&
               CurrentSourceHasFlags12(cfg::SourceFlags12::kKind4 | cfg::SourceFlags12::kKind10) &&
               model.TestMediaTypeFlags8(model.GetMediaTypeIndexOfId(model.GetPrivateDword232()),
                                         cfg::MediaTypeFlags8::kRollSecondSwitchOff)) {
        *out = 0;
    } else {
        *out = state();
    }
    return MVDD_OK;
}

int COutputSwitchCommand::SecondSwitchRange(std::int16_t* out) {
    CSettingsModel& model = *Model();
    *out = 0;
    // The configuration must offer the switch at all. Without this flag it cannot be changed,
    // whatever the source and paper say.
    if (!model.TestDatFlags20(cfg::DatFlags20::kSecondSwitch)) return MVDD_OK;
    if (model.TestDatFlags20(cfg::DatFlags20::kSecondSwitchFixed)) return MVDD_OK;
    if (CurrentSourceHasFlags8(cfg::SourceFlags8::kSecondSwitchOff)) return MVDD_OK;
    const std::optional<int> paperByte = PaperOutputByte();
    if (paperByte) {
        *out = LeavesSecondSwitchFree(*paperByte) ? 1 : 0;
    } else {
        *out = 1;
    }
    return MVDD_OK;
}

int COutputSwitchCommand::SetSecondSwitch(int value) {
    std::int16_t changeable = 0;
    SecondSwitchRange(&changeable);
    if (changeable) {
        // Any value other than 0 means on, whereas SetFirstSwitch accepts only 0 and 1.
        Model()->SetOutputSwitch(value != 0 ? kSecondSwitchOn : kSecondSwitchOff);
        return MVDD_OK;
    }
    // A source that keeps the first switch takes "off" for a switch it does not offer.
    if (value == 0 && CurrentSourceHasFlags12(cfg::SourceFlags12::kFirstSwitchKept)) return MVDD_OK;
    return MVDD_E_BAD_ARGUMENT;
}

// ---- MVDD_ID_OUTPUT_SWITCH

int COutputSwitchCommand::DoSet(void* data) {
    // The value travels in the pointer itself and is cut to 16 bits, so nothing is dereferenced. A
    // null pointer is simply the value 0, hence no null test as in DoGet and DoRange.
    return SetFirstSwitch(static_cast<std::int16_t>(reinterpret_cast<std::intptr_t>(data)));
}

int COutputSwitchCommand::DoGet(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    return GetFirstSwitch(static_cast<std::int16_t*>(data));
}

int COutputSwitchCommand::DoRange(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    return FirstSwitchRange(static_cast<std::int16_t*>(data));
}

// ---- MVDD_ID_OUTPUT_SWITCH_PAIR

int COutputSwitchPairCommand::DoSet(void* data) {
    auto* record = static_cast<OutputSwitchRecord*>(data);
    if (!record || !HasHeader(record->Header, sizeof *record)) return MVDD_E_BAD_ARGUMENT;
    const std::int32_t switches = record->Switches;
    // Both switches are attempted in turn, so a refusal of the first does not stop the second from
    // being stored. An error answer therefore does not mean that nothing changed.
    const int first = SetFirstSwitch((switches & MVDD_SWITCH_FIRST) != 0 ? 1 : 0);
    const int second = SetSecondSwitch((switches & MVDD_SWITCH_SECOND) != 0 ? 1 : 0);
    return Combined(first, second);
}

int COutputSwitchPairCommand::DoGet(void* data) {
    auto* record = static_cast<OutputSwitchRecord*>(data);
    if (!record || !HasHeader(record->Header, sizeof *record)) return MVDD_E_BAD_ARGUMENT;
    std::int16_t first = 0;
    std::int16_t second = 0;
    const int firstResult = GetFirstSwitch(&first);
    const int secondResult = GetSecondSwitch(&second);
    // Starts from the caller's word, so bits other than the two switches come back as they were
    // passed in.
    std::int32_t switches = record->Switches;
    PutBit(&switches, MVDD_SWITCH_FIRST, first != 0);
    PutBit(&switches, MVDD_SWITCH_SECOND, second != 0);
    record->Switches = switches;
    return Combined(firstResult, secondResult);
}

int COutputSwitchPairCommand::DoRange(void* data) {
    auto* record = static_cast<OutputSwitchRecord*>(data);
    if (!record || !HasHeader(record->Header, sizeof *record)) return MVDD_E_BAD_ARGUMENT;
    std::int16_t first = 0;
    std::int16_t second = 0;
    const int firstResult = FirstSwitchRange(&first);
    const int secondResult = SecondSwitchRange(&second);
    std::int32_t switches = record->Switches;
    // Here a set bit means that the switch can be changed, not that it is on.
    PutBit(&switches, MVDD_SWITCH_FIRST, first != 0);
    PutBit(&switches, MVDD_SWITCH_SECOND, second != 0);
    record->Switches = switches;
    return Combined(firstResult, secondResult);
}

// ---- MVDD_ID_LAYOUT_OPTION

bool CLayoutOptionCommand::HasOptions() {
    return CurrentSourceHasFlags8(cfg::SourceFlags8::kRollFeed | cfg::SourceFlags8::kRollOptions) !=
           0;
}

int CLayoutOptionCommand::DoGet(void* data) {
    auto* record = static_cast<LayoutOptionRecord*>(data);
    if (!record || !HasHeader(record->Header, sizeof *record)) return MVDD_E_BAD_ARGUMENT;
    // Clears the seven reported bits first, so a source without roll options answers with all of
    // them 0 while the caller's higher bits stay.
    std::int32_t options = record->Options & ~kLayoutOptionBits;
    if (HasOptions()) {
        namespace f364 = devmode::PrivateFlags364;
        namespace f368 = devmode::PrivateFlags368;
        CSettingsModel& model = *Model();
        // Options 01 and 02 cannot both be reported: 01 appears only together with 04, and 02 only
        // without it.
        if (model.TestPrivateFlags364Bits(f364::kRollOptionOff)) {
            options |= MVDD_LAYOUT_OPTION_04;
            if (model.TestPrivateFlags364Bits(f364::kRollFlag32)) options |= MVDD_LAYOUT_OPTION_01;
        } else if (model.TestPrivateFlags364Bits(f364::kRollFlag64)) {
            options |= MVDD_LAYOUT_OPTION_02;
        }
        if (model.TestPrivateFlags368Bits(f368::kRollLayoutFlag1)) {
            options |= MVDD_LAYOUT_OPTION_08;
            // Option 20 is reported only under option 08; a stored flag 4 without flag 1 stays
            // invisible.
            if (model.TestPrivateFlags368Bits(f368::kRollLayoutFlag4)) {
                options |= MVDD_LAYOUT_OPTION_20;
            }
        }
        if (model.TestPrivateFlags368Bits(f368::kRollLayoutFlag2)) options |= MVDD_LAYOUT_OPTION_10;
    }
    record->Options = options;
    return MVDD_OK;
}

int CLayoutOptionCommand::DoRange(void* data) {
    auto* record = static_cast<LayoutOptionRecord*>(data);
    if (!record || !HasHeader(record->Header, sizeof *record)) return MVDD_E_BAD_ARGUMENT;
    std::int32_t options = record->Options & ~kLayoutOptionBits;
    if (HasOptions()) {
        CSettingsModel& model = *Model();
        const bool flag1 =
            model.TestPrivateFlags368Bits(devmode::PrivateFlags368::kRollLayoutFlag1) != 0;
        const bool optionOff =
            model.TestPrivateFlags364Bits(devmode::PrivateFlags364::kRollOptionOff) != 0;
        // With layout flag 1 clear, exactly one of 01 and 02 is offered, depending on the stored
        // option 04 state. With it set, neither is offered and only 04 remains.
        if (!flag1 && optionOff) options |= MVDD_LAYOUT_OPTION_01;
        if (!flag1 && !optionOff) options |= MVDD_LAYOUT_OPTION_02;
        options |= MVDD_LAYOUT_OPTION_04;
    }
    record->Options = options;
    return MVDD_OK;
}

int CLayoutOptionCommand::DoSet(void* data) {
    auto* record = static_cast<LayoutOptionRecord*>(data);
    if (!record || !HasHeader(record->Header, sizeof *record)) return MVDD_E_BAD_ARGUMENT;
    LayoutOptionRecord offered{};
    // DoRange checks the header of the record it receives, so this local one needs a valid header
    // as well.
    offered.Header = {1, static_cast<std::int32_t>(sizeof offered)};
    if (DoRange(&offered) != MVDD_OK) return MVDD_E_BAD_ARGUMENT;
    // The offer is taken before any write and reflects the old state, while the request describes
    // the new one. The conditions below therefore look at both.
    const std::int32_t r = offered.Options;
    const std::int32_t f = record->Options;
    const bool offers04 = (r & MVDD_LAYOUT_OPTION_04) != 0;
    const bool asks04 = (f & MVDD_LAYOUT_OPTION_04) != 0;
    CSettingsModel& model = *Model();
    namespace f364 = devmode::PrivateFlags364;
    // Example: the stored state has 04 on and layout flag 1 clear, so 01 and 04 are offered. A
    // request of 02 alone clears kRollFlag32 here, sets kRollFlag64 in the next step because 04 is
    // offered but not asked for, and then turns kRollOptionOff off. DoGet afterwards reports 02.
    if ((r & MVDD_LAYOUT_OPTION_01) != 0 || (offers04 && asks04)) {
        model.SetPrivateFlags364Bits(f364::kRollFlag32, (f & MVDD_LAYOUT_OPTION_01) != 0);
    }
    if ((r & MVDD_LAYOUT_OPTION_02) != 0 || (offers04 && !asks04)) {
        model.SetPrivateFlags364Bits(f364::kRollFlag64, (f & MVDD_LAYOUT_OPTION_02) != 0);
    }
    if (offers04) model.SetPrivateFlags364Bits(f364::kRollOptionOff, asks04);
    // Runs even if nothing was offered. On a source without roll options the request is thus
    // accepted with MVDD_OK but changes none of the flags.
    model.ComputePageMetrics();
    return MVDD_OK;
}
