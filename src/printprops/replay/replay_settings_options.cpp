// The settable replay options kept in the record or the printer's values: the two job texts
// (Set type 9), the roll layout option (Set type 10) and the mode control (Set type 11).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/config/cfg_flags.h"
#include "foundation/registry/reg_value_id.h"
#include "foundation/text/safe_string.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "printprops/replay/replay_option_answers.h"

namespace printprops::replay {

namespace {

static_assert(sizeof(void*) != 4 || sizeof(ReplayTextRecord) == 104);
static_assert(sizeof(void*) != 4 || offsetof(ReplayTextRecord, Text1) == 12);
static_assert(sizeof(void*) != 4 || offsetof(ReplayTextRecord, Text2) == 16);

inline constexpr std::size_t kText1Limit = 61;
inline constexpr std::size_t kText2Limit = 125;

// "ModeControl": bit 0 (position 0) is what input 0 sets.
inline constexpr std::uint32_t kModeControlBit0 = 0x1;

// Copies text (null is empty) into the 260-byte field, then shortens it to at most limit bytes
// by whole characters of the system's code page, so that no double-byte character is split.
template <std::size_t N>
void StoreText(char (&field)[N], const char* text, std::size_t limit) {
    SafeCopyN(field, N, text != nullptr ? text : "", N - 1);
    std::size_t length = std::strlen(field);
    while (length > limit) {
        length = static_cast<std::size_t>(platform::PreviousChar(field, field + length) - field);
        field[length] = '\0';
    }
}

}  // namespace

int ReplaySetTexts(PrintPropertiesRecord& record, const void* in) {
    if (in == nullptr) return -1;
    ReplayTextRecord texts;
    std::memcpy(&texts, in, sizeof texts);
    StoreText(record.Text1, texts.Text1, kText1Limit);
    StoreText(record.Text2, texts.Text2, kText2Limit);
    return static_cast<int>(sizeof(ReplayTextRecord));
}

void SetRollLayoutFlag4(CSettingsModel& model, const void* in, int size) {
    if (in == nullptr || size <= 3) return;
    namespace PF368 = devmode::PrivateFlags368;
    std::uint32_t flags = static_cast<std::uint32_t>(model.GetPrivateFlags368());
    if (ReadInt(in) != 1) {
        flags &= ~PF368::kRollLayoutFlag4;
    } else if ((flags & PF368::kRollLayoutFlag1) != 0) {
        flags |= PF368::kRollLayoutFlag4;
    }
    model.SetPrivateFlags368(static_cast<int>(flags));
}

void SetModeControl(PrintPropertiesRecord& record, CSettingsModel& model, const void* in,
                    int size) {
    if (in == nullptr || size < 4 || !model.TestDatFlags20(cfg::DatFlags20::kModeControl) ||
        !model.TestMediaFlags20(model.GetCurrentMediaIndex(), cfg::MediaFlags20::kModeControl)) {
        return;
    }
    constexpr int kModeControlId = static_cast<int>(RegValueId::kModeControl);
    std::uint32_t value = 0;
    std::uint32_t bytes = sizeof value;
    if (model.GetPrinterData(nullptr, nullptr, kModeControlId, &value, &bytes, 0) !=
        platform::kSuccess) {
        value = 0;  // absent
    }
    const std::int32_t input = ReadInt(in);
    if (input == 1) {
        record.Option11Value = 1;
    } else if (input == 0) {
        value |= kModeControlBit0;
        model.CreateRegistryKey(nullptr, static_cast<int>(RegKeyKind::kPrinter), 0,
                                platform::regaccess::kAll, nullptr, nullptr);
        model.SetPrinterData(nullptr, nullptr, kModeControlId, platform::RegType::kDword, &value,
                             sizeof value, 0);
    }
}

}  // namespace printprops::replay
