// Get_ReplayOption and Set_ReplayOption: the dispatch of the numbered option types over the
// handle's settings model, the size each type answers, and the types small enough to be
// answered here. The larger subjects live beside this file (replay_option_answers.h) and in
// the page geometry, placement and status parts (replay_parts.h).
#include <cstdint>

#include "driverdata/job/page_rotation.h"
#include "foundation/config/cfg_flags.h"
#include "foundation/drivernames/driver_file_names.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "mvuict/printprops.h"
#include "printprops/handle/record_call.h"
#include "printprops/replay/replay_option_answers.h"
#include "printprops/replay/replay_parts.h"

namespace printprops::replay {

namespace {

inline constexpr int kIntSize = 4;
inline constexpr int kNotAnswered = -1;
inline constexpr int kPathSize = 260;
inline constexpr int kPaperAndMediaSize = 16;
inline constexpr int kKindsQuery = 1000;
inline constexpr int kKindsQuerySize = 8;

namespace PF356 = devmode::PrivateFlags356;

// How many kinds each type has: the 37 pairs of the kinds query, searched in order.
struct TypeKinds {
    int type;
    int kinds;
};
constexpr TypeKinds kTypeKinds[] = {
    {0, 1},  {1, 1},  {2, 3},  {3, 1},  {4, 2},           {5, 1},  {6, 1},  {7, 1},
    {8, 1},  {9, 1},  {10, 1}, {11, 1}, {12, 1},          {13, 2}, {14, 2}, {15, 1},
    {16, 1}, {17, 1}, {18, 1}, {19, 1}, {20, 1},          {21, 1}, {22, 1}, {23, 1},
    {24, 1}, {25, 1}, {26, 1}, {27, 2}, {28, 1},          {29, 1}, {30, 1}, {31, 1},
    {32, 1}, {33, 2}, {34, 1}, {35, 1}, {kKindsQuery, 1},
};
static_assert(sizeof kTypeKinds / sizeof kTypeKinds[0] == 37);

int KindsOf(int type) {
    for (const TypeKinds& entry : kTypeKinds) {
        if (entry.type == type) return entry.kinds;
    }
    return 0;
}

// Answers of one int: written when out is given; the size is 4.
int AnswerInt(void* out, int value) {
    WriteInt(out, value);
    return kIntSize;
}
int AnswerFlag(void* out, bool value) { return AnswerInt(out, value ? 1 : 0); }

// Type 16: the roll feed, and with the roll configuration also the roll option's switch.
bool HasRollFeedOption(CSettingsModel& model) {
    namespace PF364 = devmode::PrivateFlags364;
    if (!model.TestPrivateFlags364Bits(PF364::kRollFeed)) return false;
    return !model.TestDatFlags28(cfg::DatFlags28::kRollConfiguration) ||
           model.TestPrivateFlags364Bits(PF364::kRollOptionOff);
}

// The bytes of the types whose answer has one size and whose answer functions take no size:
// their answer goes only into a buffer that holds it. 0 for the types that weigh the size
// themselves and for those that answer nothing.
int FixedAnswerSize(int type) {
    switch (type) {
        case 20:
        case 21:
            return kPathSize;
        case 25:
            return kPaperAndMediaSize;
        case kKindsQuery:
            return kKindsQuerySize;
        case 2:
        case 4:
        case 6:
        case 13:
        case 14:
        case 15:
        case 18:
        case 29:
        case 31:
        case 32:
        case 33:
        case 35:
            return 0;
        default:
            return type >= 0 && type <= 34 ? kIntSize : 0;
    }
}

int GetOption(PrintPropertiesRecord& record, CSettingsModel& model, int type, int kind, void* out,
              int size) {
    // A buffer smaller than the answer is never written past (the size is answered all the
    // same); the kinds query does not read the type from it either.
    if (size < FixedAnswerSize(type)) out = nullptr;
    const int selection = record.RotationSelection;
    switch (type) {
        case 0:
            return AnswerInt(out, GetColorWord(model) & 0xFFFF);
        case 1:
            return AnswerInt(out, GetRotationClass(model, selection));
        case 2:
            return GetReplayPageGeometry(record, model, kind, out, size);
        case 3:
            return AnswerInt(out, GetLayoutPageCount(model));
        case 4:  // -1 for a layout the placement does not know
            return GetPagePlacement(record, model, kind, out, size);
        case 5:
            return AnswerFlag(out, model.TestPrivateFlags356Bits(PF356::kReplayOption5));
        case 7:
            return AnswerInt(out, model.GetCopies());
        case 8:
            return AnswerInt(out, model.IsCollateOn());
        case 9:
            return AnswerInt(out, model.IsPageFlag128Set());
        case 10:
            return AnswerFlag(out, model.TestPrivateFlags356Bits(PF356::kBidComm));
        case 11:
            return AnswerFlag(out, model.TestPrivateFlags356Bits(PF356::kReplayOption11));
        case 12:
            return AnswerInt(out, GetColorAdjustmentFlag(model));
        case 13:
            return GetColorAdjustment(model, kind, out, size);
        case 14:
            return GetWatermarkState(model, kind, out, size);
        case 15:
            GetWatermarkRecord(model, out, size);
            return static_cast<int>(sizeof(ReplayWatermarkRecord));
        case 16:
            return AnswerFlag(out, HasRollFeedOption(model));
        case 17:
            return AnswerInt(out, GetFlipBits(model, selection, true));
        case 18:
            GetWatermarkPath(model, out, size);
            return kPathSize;
        case 19:
            return AnswerInt(out, static_cast<std::int32_t>(GetInkArea(model)));
        case 20:
            GetDriverDllPath(model, driver_file::kDll25, out);
            return kPathSize;
        case 21:
            GetDriverDllPath(model, driver_file::kBitmapDll, out);
            return kPathSize;
        case 22:
            return AnswerInt(out, pagerotation::IsPageRotated(model, selection));
        case 23:
            return AnswerInt(out, record.AutoRotated);
        case 24:
            return AnswerInt(out, 1);
        case 25:
            GetPaperAndMedia(record, model, out);
            return kPaperAndMediaSize;
        case 26:
            return AnswerInt(out, GetLayoutBits(model));
        case 27:
            return AnswerInt(out, GetStatusCheckFlags(record, model, kind));
        case 28: {
            // The answer is written for every kind; only kind 1 reports its size.
            const bool auxiliary =
                model.TestPrivateFlags332Bits(devmode::PrivateFlags332::kAuxiliary) != 0;
            AnswerFlag(out, auxiliary);
            return kind == 1 ? kIntSize : kNotAnswered;
        }
        case 30:
            AnswerInt(out, GetInkKeyRow(record, model));
            return kind == 1 ? kIntSize : kNotAnswered;
        case 31:
            return GetInkList(model, out, size);
        case 32:
            if (size >= kIntSize) {
                WriteInt(out,
                         model.TestPrivateFlags368Bits(devmode::PrivateFlags368::kRollLayoutFlag4));
            }
            return kIntSize;
        case 33:
            GetPrmFileRecord(model, kind, out, size);
            return static_cast<int>(sizeof(ReplayGetPrmFile));
        case 34:
            return AnswerInt(out, GetFlipBits(model, selection, false));
        case 35:
            if (out == nullptr || (kind != 0 && kind != 1) || size < kIntSize) {
                return kNotAnswered;
            }
            return AnswerInt(out, model.TestPrivateFlags352Bits(
                                      devmode::PrivateFlags352::kOutputPaperAttribute3));
        case kKindsQuery:
            // The caller names the type in the first int and receives its kinds in the second.
            if (out != nullptr) {
                WriteInt(static_cast<std::uint8_t*>(out) + kIntSize, KindsOf(ReadInt(out)));
            }
            return kKindsQuerySize;
        default:  // 6, 29 and the types the table does not have
            return kNotAnswered;
    }
}

// The int of Set types that take one: read only when in is given.
template <typename Apply>
int WithInputInt(const void* in, Apply&& apply) {
    if (in != nullptr) apply(ReadInt(in));
    return kIntSize;
}

// The bytes a Set type reads from its input, for the types whose setters take no size; 0 for
// those that weigh the size themselves or read nothing.
int FixedInputSize(int type) {
    switch (type) {
        case 0:
        case 1:
        case 6:
        case 7:
        case 8:
            return kIntSize;
        case 4:
            return static_cast<int>(sizeof(ReplayWatermarkRecord));
        case 9:
            return static_cast<int>(sizeof(ReplayTextRecord));
        default:
            return 0;
    }
}

int SetOption(PrintPropertiesRecord& record, CSettingsModel& model, int type, const void* in,
              int size) {
    // An input smaller than the type reads counts as none: nothing is read past it.
    if (size < FixedInputSize(type)) in = nullptr;
    switch (type) {
        case 0:
            return WithInputInt(in, [&](std::int32_t value) {
                model.SetPrivateFlags356Bits(PF356::kJobLayoutFlag2, value & 0x1);
            });
        case 1:
            return WithInputInt(in, [&](std::int32_t value) {
                model.SetPrivateFlags356Bits(PF356::kJobLayoutFlag4, value & 0x1);
            });
        case 2:
            return ReplaySetMonochrome(record, model);
        case 4:
            return ReplaySetWatermark(model, in);
        case 6:
            return WithInputInt(in, [&](std::int32_t value) {
                const int duplex = model.GetDuplex();
                if (duplex >= 1 && duplex <= 3) record.RotationSelection = value;
            });
        case 7:
            return WithInputInt(in, [&](std::int32_t value) { record.JobFlags = value; });
        case 8:
            return WithInputInt(in, [&](std::int32_t value) { record.Option8Value = value; });
        case 9:
            return ReplaySetTexts(record, in);
        case 10:
            SetRollLayoutFlag4(model, in, size);
            return kIntSize;
        case 11:
            SetModeControl(record, model, in, size);
            return kIntSize;
        default:  // 3, 5 and above 11
            return kNotAnswered;
    }
}

}  // namespace

}  // namespace printprops::replay

extern "C" {

int MVUICT_API Get_ReplayOption(MVUICT_HGLOBAL handle, int type, int kind, void* out, int size) {
    return printprops::GuardPrintPropertiesCall(-1, [&] {
        printprops::CRecordCall call(handle);
        if (!call.Ok()) return -1;
        return printprops::replay::GetOption(call.Record(), call.Model(), type, kind, out, size);
    });
}

int MVUICT_API Set_ReplayOption(MVUICT_HGLOBAL handle, int type, int /*kind*/, const void* in,
                                int size) {
    return printprops::GuardPrintPropertiesCall(-1, [&] {
        printprops::CRecordCall call(handle);
        if (!call.Ok()) return -1;
        return printprops::replay::SetOption(call.Record(), call.Model(), type, in, size);
    });
}

}  // extern "C"
