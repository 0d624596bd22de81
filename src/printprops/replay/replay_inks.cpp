// The replay answers about the printer's inks (types 19, 30 and 31).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/config/cfg_image.h"
#include "foundation/core/bits.h"
#include "foundation/registry/printer_value_records.h"
#include "foundation/registry/reg_value_id.h"
#include "model/settings/settings_model.h"
#include "platform/errors.h"
#include "platform/lookup.h"
#include "printprops/replay/replay_option_answers.h"
#include "printprops/replay/replay_parts.h"

namespace printprops::replay {

namespace {

inline constexpr std::uint64_t kInkAreaDivisor = 8192;

// The two s16 of a 4-byte media field: the x and the y part of a ratio.
struct RatioPart {
    std::int16_t x = 0;
    std::int16_t y = 0;
};
RatioPart ReadRatioPart(const std::uint8_t (&bytes)[4]) {
    RatioPart part;
    std::memcpy(&part.x, bytes, sizeof part.x);
    std::memcpy(&part.y, bytes + 2, sizeof part.y);
    return part;
}

// The key bytes of the configuration's ink set that its ink-key mask selects, in bit order.
// The count of bytes in keyOut; 0 when the mask is empty or the set cannot be read.
std::size_t SelectedInkKey(CSettingsModel& model, std::uint16_t (&keyOut)[cfg::kInkKeySize]) {
    int mask = 0;
    int setIndex = 0;
    std::uint8_t key[cfg::kInkKeySize] = {};
    if (!model.GetInkKeyMask(&mask) || !model.GetDatWord112(&setIndex) ||
        !model.GetInkSetRecordKey(setIndex, key, sizeof key)) {
        return 0;
    }
    std::size_t length = 0;
    for (std::size_t i = 0; i < cfg::kInkKeySize; ++i) {
        if ((static_cast<std::uint32_t>(mask) & BitAt(static_cast<int>(i))) != 0) {
            keyOut[length++] = key[i];
        }
    }
    return length;
}

}  // namespace

std::uint32_t GetInkArea(CSettingsModel& model) {
    std::int32_t margins[4] = {};
    model.GetPhysicalPageMargins(margins);
    const std::int64_t width = std::int64_t{model.GetPhysicalPageWidth()} - margins[0] - margins[2];
    const std::int64_t length =
        std::int64_t{model.GetPhysicalPageLength()} - margins[1] - margins[3];

    // The medium's ratio: its field at +36 over its field at +32, x and y apart.
    const int media = model.GetCurrentMediaIndex();
    std::uint8_t numerator[4] = {};
    std::uint8_t denominator[4] = {};
    model.GetMediaBytes36(media, numerator, sizeof numerator);
    model.GetMediaBytes32(media, denominator, sizeof denominator);
    const RatioPart a = ReadRatioPart(numerator);
    const RatioPart b = ReadRatioPart(denominator);
    // A medium without a resolution (or one that cannot be read) has no ink area.
    if (b.x == 0 || b.y == 0) return 0;
    const std::int64_t w = width * a.x / b.x;
    const std::int64_t l = length * a.y / b.y;
    const std::int64_t n = model.GetInkKeyLength();
    if (w <= 0 || l <= 0 || n <= 0) return 0;
    // Unsigned 64-bit products: a damaged configuration wraps instead of overflowing.
    const std::uint64_t product = static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(w) *
                                  static_cast<std::uint64_t>(l);
    return static_cast<std::uint32_t>(product / kInkAreaDivisor);
}

int GetInkKeyRow(PrintPropertiesRecord& record, CSettingsModel& model) {
    // Once per record: a later call finds BidiLoaded set and loads nothing.
    LoadBidiStatusIntoModel(record, model);
    std::uint16_t key[cfg::kInkKeySize] = {};
    const std::size_t keyLength = SelectedInkKey(model, key);
    if (keyLength == 0) return 0;

    // A handle of 0 is a library that could not be opened: it has no table to ask for.
    if (record.LookupHandle == 0) return 0;
    const platform::lookup::ValueDescriptor* table = platform::lookup::Values(record.LookupHandle);
    if (table == nullptr) return 0;
    platform::lookup::ValueDescriptor descriptor;
    std::memcpy(&descriptor, table, sizeof descriptor);
    const std::size_t count = descriptor.count;
    const std::uint16_t* values = descriptor.values;
    if (values == nullptr || count == 0 || values[0] == 0) return 0;

    // Rows of r values, each closed by a 0; r is where the first 0 stands (the whole list
    // when none does).
    std::size_t r = 0;
    while (r < count && values[r] != 0) {
        ++r;
    }
    if (r != keyLength) return 0;
    const std::size_t rows = (count + 1) / (r + 1);
    for (std::size_t row = 0; row < rows; ++row) {
        const std::uint16_t* first = values + row * (r + 1);
        bool same = true;
        for (std::size_t j = 0; j < r && same; ++j) {
            same = first[j] == key[j];
        }
        if (same) return static_cast<int>(row);
    }
    return 0;
}

int GetInkList(CSettingsModel& model, void* out, int size) {
    InkInfoRecord info{};
    std::uint32_t bytes = sizeof info;
    if (model.GetPrinterData(nullptr, nullptr, static_cast<int>(RegValueId::kInkInfo), &info,
                             &bytes, 0) != platform::kSuccess ||
        bytes < offsetof(InkInfoRecord, ColorBytes)) {
        return 0;  // absent, or too short to hold its ink count
    }
    const std::int32_t inks = info.InkCount;
    if (inks < 0 || inks > static_cast<std::int32_t>(InkInfoRecord::kMaxInks)) return 0;
    const int values = inks + 1;
    // The answer counts values, while size counts the bytes the caller has room for.
    const int answerBytes = static_cast<int>(sizeof(std::int32_t)) * values;
    if (out != nullptr && size >= answerBytes) {
        std::int32_t list[InkInfoRecord::kMaxInks + 1] = {inks};
        for (std::int32_t i = 0; i < inks; ++i) {
            list[i + 1] = info.ColorBytes[i];
        }
        std::memcpy(out, list, static_cast<std::size_t>(answerBytes));
    }
    return values;
}

}  // namespace printprops::replay
