// The job structures of a stored job: the builder of the driver-data side, over the record's
// model, with a context made from the record.
#include <cstring>

#include "driverdata/job/job_struct_builder.h"
#include "foundation/config/cfg_flags.h"
#include "foundation/core/bits.h"
#include "foundation/registry/reg_value_id.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "mvuict/printprops.h"
#include "printprops/handle/record_call.h"

namespace {

using printprops::CRecordCall;

constexpr int kNoKind = -1;

// The builder kind of a mode; kNoKind for a mode that does nothing.
int BuilderKind(int mode) {
    switch (mode) {
        case MVPP_STRUCT_LAYOUT:
            return jobstruct::kLayout;
        case MVPP_STRUCT_COMMAND:
            return jobstruct::kCommand;
        default:
            return kNoKind;
    }
}

// ModeControlFlag survives from an earlier call only while Option11Value is 1; the printer's
// "ModeControl" value sets it for a model and a media that both have the option.
void RefreshModeControl(PrintPropertiesRecord& record, CSettingsModel& model) {
    if (record.Option11Value == 0) record.ModeControlFlag = 0;
    if (!model.TestDatFlags20(cfg::DatFlags20::kModeControl) ||
        !model.TestMediaFlags20(model.GetCurrentMediaIndex(), cfg::MediaFlags20::kModeControl)) {
        return;
    }
    const std::uint32_t modeControl =
        model.GetRegistryDword(static_cast<int>(RegValueId::kModeControl));
    if (modeControl & BitAt(1)) record.ModeControlFlag = 1;
}

std::uint32_t ContextFlags(const PrintPropertiesRecord& record, CSettingsModel& model) {
    const auto jobFlags = static_cast<std::uint32_t>(record.JobFlags);
    std::uint32_t flags = 0;
    if (record.RotationSelection == 1) flags |= jobstruct::kRotationSelection1;
    if (jobFlags & BitAt(0)) flags |= jobstruct::kJobOption4;
    if (jobFlags & BitAt(1)) flags |= jobstruct::kJobOption8;
    if (model.TestPrivateFlags368Bits(devmode::PrivateFlags368::kRollLayoutFlag1) &&
        model.TestPrivateFlags368Bits(devmode::PrivateFlags368::kRollLayoutFlag4)) {
        flags |= jobstruct::kPermitLayoutFlag80000;
    }
    if (record.ModeControlFlag) flags |= jobstruct::kColorCopy;
    return flags;
}

// The length of a text of the record, at most its array's size.
std::int32_t TextLength(const char* text, std::size_t capacity) {
    const void* end = std::memchr(text, 0, capacity);
    return static_cast<std::int32_t>(end ? static_cast<const char*>(end) - text : capacity);
}

void* CreateForRecord(MVUICT_HGLOBAL handle, int mode) {
    const int kind = BuilderKind(mode);
    if (kind == kNoKind) return nullptr;
    CRecordCall call(handle, CRecordCall::Needs::kRecord);
    if (!call.Ok() || !call.Record().Model) return nullptr;
    JobStructContext context{};
    context.Marker = 1;
    context.Model = &call.Model();
    CJobStructBuilder builder;
    return builder.CreateJobStruct(kind, &context);
}

int FillForRecord(MVUICT_HGLOBAL handle, int mode, void* structure) {
    const int kind = BuilderKind(mode);
    if (kind == kNoKind) return 0;
    CRecordCall call(handle, CRecordCall::Needs::kRecord);
    if (!call.Ok() || !call.Record().Model) return 0;
    PrintPropertiesRecord& record = call.Record();
    CSettingsModel& model = call.Model();
    RefreshModeControl(record, model);

    JobStructContext context{};
    context.Marker = 1;
    context.Model = &model;
    context.Flags = ContextFlags(record, model);
    context.Name = record.JobName;
    context.Text1 = record.Text1;
    context.Text1Length = TextLength(record.Text1, sizeof record.Text1);
    context.Text2 = record.Text2;
    context.Text2Length = TextLength(record.Text2, sizeof record.Text2);
    context.SavedColor = record.SavedColor;
    CJobStructBuilder builder;
    return builder.FillJobStruct(kind, structure, &context);
}

int FreeForRecord(MVUICT_HGLOBAL handle, int mode, void* structure) {
    const int kind = BuilderKind(mode);
    if (!handle || kind == kNoKind) return 0;
    CJobStructBuilder builder;
    return builder.FreeJobStruct(kind, structure);
}

}  // namespace

extern "C" {

void* MVUICT_API CreateStruct(MVUICT_HGLOBAL handle, int mode) {
    return printprops::GuardPrintPropertiesCall<void*>(
        nullptr, [&] { return CreateForRecord(handle, mode); });
}

int MVUICT_API GetStruct(MVUICT_HGLOBAL handle, int mode, void* structure) {
    return printprops::GuardPrintPropertiesCall(
        0, [&] { return FillForRecord(handle, mode, structure); });
}

int MVUICT_API DestroyStruct(MVUICT_HGLOBAL handle, int mode, void* structure) {
    return printprops::GuardPrintPropertiesCall(
        0, [&] { return FreeForRecord(handle, mode, structure); });
}

}  // extern "C"
