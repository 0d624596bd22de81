// The automatic rotation: a portrait page no longer than the roll is wide is printed across the
// roll, as a landscape job on a user-defined paper of the page's size.
#include <cstdint>
#include <utility>

#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "mvuict/devmode.h"
#include "mvuict/printprops.h"
#include "printprops/handle/record_call.h"

namespace {

constexpr int kPortrait = 1;
constexpr int kLandscape = 2;

// The width of the roll in 1/360 inch: that of the large-format record, else the source's.
std::int32_t RollWidthInch360(CSettingsModel& model) {
    int width = 0;
    if (!model.GetLfpDword4(model.GetRollPaperIndex(), &width)) width = 0;
    if (width == 0 && !model.GetSourceDword48(model.GetSourceIndex(), &width)) width = 0;
    return width;
}

void SwapPair(std::int32_t* pair) { std::swap(pair[0], pair[1]); }

// (left, top, right, bottom) becomes (bottom, left, top, right).
void TurnQuarter(std::int32_t* margins) {
    const std::int32_t bottom = margins[3];
    margins[3] = margins[2];
    margins[2] = margins[1];
    margins[1] = margins[0];
    margins[0] = bottom;
}

void SwapTopAndBottom(std::int32_t* margins) { std::swap(margins[1], margins[3]); }

template <typename Get, typename Set>
void ChangeMargins(CSettingsModel& model, Get get, Set set, void (*change)(std::int32_t*)) {
    std::int32_t margins[4] = {};
    (model.*get)(margins);
    change(margins);
    (model.*set)(margins);
}

void ChangeBothMargins(CSettingsModel& model, void (*change)(std::int32_t*)) {
    ChangeMargins(model, &CDevModeAccessor::GetLogicalPageMargins,
                  &CDevModeAccessor::SetLogicalPageMargins, change);
    ChangeMargins(model, &CDevModeAccessor::GetPhysicalPageMargins,
                  &CDevModeAccessor::SetPhysicalPageMargins, change);
}

template <typename Get, typename Set>
void SwapValues(CSettingsModel& model, Get get, Set set) {
    std::int32_t pair[2] = {};
    (model.*get)(pair);
    SwapPair(pair);
    (model.*set)(pair);
}

// Step 12: every pair read after the orientation changed, and written back exchanged.
void SwapWidthsAndLengths(CSettingsModel& model) {
    const int paperWidth = model.GetPaperWidth();
    const int paperLength = model.GetPaperLength();
    model.SetPaperWidth(paperLength);
    model.SetPaperLength(paperWidth);

    int custom[2] = {};
    model.GetCustomPaperSize(custom);
    const int swapped[2] = {custom[1], custom[0]};
    model.SetCustomPaperSize(swapped);

    SwapValues(model, &CDevModeAccessor::GetLogicalResolution,
               &CDevModeAccessor::SetLogicalResolution);

    const int printableWidth = model.GetPrintableWidth();
    const int printableLength = model.GetPrintableLength();
    model.SetPrintableWidth(printableLength);
    model.SetPrintableLength(printableWidth);

    SwapValues(model, &CDevModeAccessor::GetPhysicalPageSize,
               &CDevModeAccessor::SetPhysicalPageSize);
    SwapValues(model, &CDevModeAccessor::GetLogicalPageSize, &CDevModeAccessor::SetLogicalPageSize);
}

// The custom size of the physical page in the DEVMODE's custom unit: 0.1 mm for unit 1, 0.01
// inch for any other. Each value is cut to 16 bits; the setter keeps the old size unless both
// come out above 0.
void StorePhysicalCustomSize(CSettingsModel& model, const std::int32_t* physical,
                             const std::int32_t* device) {
    const auto convert = model.GetCustomPaperUnit() == MVUICT_PAPER_UNIT_TENTH_MM
                             ? DotsToTenthMm
                             : DotsToHundredthInch;
    const int size[2] = {static_cast<std::int16_t>(convert(physical[0], device[0])),
                         static_cast<std::int16_t>(convert(physical[1], device[1]))};
    model.SetCustomPaperSize(size);
}

int AutoRotate(PrintPropertiesRecord* record) {
    if (!record || !record->Model) return 0;
    CSettingsModel& model = *printprops::ModelOf(record);

    if (!model.TestPrivateFlags364Bits(devmode::PrivateFlags364::kRollFlag4) ||
        !model.TestPrivateFlags364Bits(devmode::PrivateFlags364::kSourceFlag80000)) {
        return 0;
    }
    std::int32_t physical[2] = {};
    model.GetPhysicalPageSize(physical);
    if (physical[1] < physical[0]) return 0;

    std::int32_t device[2] = {};
    model.GetDeviceResolution(device);
    std::int32_t logicalResolution[2] = {};
    model.GetLogicalResolution(logicalResolution);
    // Every conversion below divides by one of them.
    if (device[0] <= 0 || device[1] <= 0 || logicalResolution[0] <= 0 ||
        logicalResolution[1] <= 0) {
        return 0;
    }

    std::int32_t physicalMargins[4] = {};
    model.GetPhysicalPageMargins(physicalMargins);
    const std::int64_t printableLength =
        std::int64_t{physical[1]} - physicalMargins[1] - physicalMargins[3];
    const std::int32_t rollWidth = Inch360ToDotsRounded(RollWidthInch360(model), device[0]);
    if (printableLength > rollWidth) return 0;

    record->SavedOutputPaperSize = model.GetOutputPaperSize();
    record->SavedPaperSize = model.GetPaperSize();

    std::int32_t logical[2] = {};
    model.GetLogicalPageSize(logical);
    model.SetPaperSize(MVUICT_PAPER_SIZE_CUSTOM);
    model.SetPaperLength(DotsToTenthMm(logical[1], logicalResolution[1]));
    model.SetPaperWidth(DotsToTenthMm(logical[0], logicalResolution[0]));
    model.SetOutputPaperSize(MVUICT_PAPER_SIZE_CUSTOM);
    StorePhysicalCustomSize(model, physical, device);

    // The page also takes a half turn when flag 8 asks for it on a portrait job, or is absent
    // on a landscape one.
    const bool portrait = model.GetOrientation() == kPortrait;
    const bool flag8 = model.TestPrivateFlags324Bits(devmode::PrivateFlags324::kSwapMargins) != 0;
    const bool halfTurn = portrait ? flag8 : !flag8;
    if (halfTurn) {
        model.SetPageRotation(model.IsPageRotated180() ? 0 : 1);
        ChangeBothMargins(model, SwapTopAndBottom);
    }
    model.ChangeOrientation(portrait ? kLandscape : kPortrait);

    SwapWidthsAndLengths(model);
    ChangeBothMargins(model, TurnQuarter);
    return 1;
}

}  // namespace

extern "C" int MVUICT_CDECL DoAutoRotate(PrintPropertiesRecord* record) {
    return printprops::GuardPrintPropertiesCall(0, [&] { return AutoRotate(record); });
}
