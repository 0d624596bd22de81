// The watermark exchange of the replay options: the state and the selected record of the
// watermark store (types 14, 15 and 18) and the change of both (Set type 4).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/config/cfg_flags.h"
#include "model/settings/settings_model.h"
#include "model/userdata/wat_format.h"
#include "printprops/replay/replay_option_answers.h"

namespace printprops::replay {

namespace {

using userdata::WatermarkRecord;

inline constexpr std::size_t kExchangedBytes = sizeof(ReplayWatermarkRecord::Watermark);
static_assert(sizeof(ReplayWatermarkRecord) == 814);
static_assert(kExchangedBytes == 810 && kExchangedBytes <= sizeof(WatermarkRecord));
// Every text of the store's record lies within the exchanged bytes.
static_assert(offsetof(WatermarkRecord, String550) + sizeof(WatermarkRecord::String550) ==
              kExchangedBytes);

inline constexpr int kPathBytes = 260;

// A caller's record may hold texts without a terminator; the store keeps them terminated.
void TerminateTexts(WatermarkRecord& record) {
    record.Name[sizeof record.Name - 1] = '\0';
    record.BitmapPath[sizeof record.BitmapPath - 1] = '\0';
    record.String550[sizeof record.String550 - 1] = '\0';
}

}  // namespace

int GetWatermarkState(CSettingsModel& model, int kind, void* out, int size) {
    const bool withFile = kind == 2;
    const int answer = withFile ? 8 : 4;
    if (out == nullptr || size < answer) return answer;
    const std::int32_t state[2] = {
        model.IsWatermarkEnabled(),
        model.TestDatFlags20(cfg::DatFlags20::kNoWatermarkFile) ? 0 : 1,
    };
    std::memcpy(out, state, static_cast<std::size_t>(answer));
    return answer;
}

void GetWatermarkRecord(CSettingsModel& model, void* out, int size) {
    if (out == nullptr || size < static_cast<int>(sizeof(ReplayWatermarkRecord))) return;
    ReplayWatermarkRecord answer{};
    answer.Enabled = model.IsWatermarkEnabled();
    WatermarkRecord selected{};
    // A watermark the store cannot give is answered as zeros.
    if (!model.GetWatermarkRecord(model.GetWatermarkIndex(), &selected, sizeof selected)) {
        selected = {};
    }
    std::memcpy(answer.Watermark, &selected, kExchangedBytes);
    std::memcpy(out, &answer, sizeof answer);
}

void GetWatermarkPath(CSettingsModel& model, void* out, int size) {
    if (out == nullptr || size <= 0) return;
    auto* text = static_cast<char*>(out);
    const int capacity = size < kPathBytes ? size : kPathBytes;
    if (!model.GetWatermarkFilePath(text, static_cast<std::uint32_t>(capacity))) text[0] = '\0';
}

int ReplaySetWatermark(CSettingsModel& model, const void* in) {
    if (in == nullptr) return -1;
    ReplayWatermarkRecord input;
    std::memcpy(&input, in, sizeof input);
    std::uint16_t number = 0;
    std::memcpy(&number, input.Watermark, sizeof number);
    const int index = number;
    if (!model.CWatermarkFile::IsValidIndex(index)) return -1;

    const bool enabled = input.Enabled != 0;
    if (enabled) {
        // The store's record keeps its last bytes, which the exchange does not carry.
        WatermarkRecord stored{};
        if (!model.GetWatermarkRecord(index, &stored, sizeof stored)) return -1;
        std::memcpy(&stored, input.Watermark, kExchangedBytes);
        TerminateTexts(stored);
        model.SetWatermarkRecord(index, &stored, sizeof stored);
    }
    model.SelectWatermark(index);
    if (enabled) {
        model.SetWatermarkEnabled(1);
        model.ValidateWatermarkSelection();
        model.PlaceWatermark();
    } else {
        model.SetWatermarkEnabled(0);
    }
    model.CWatermarkFile::Save();
    return static_cast<int>(sizeof(ReplayWatermarkRecord));
}

}  // namespace printprops::replay
