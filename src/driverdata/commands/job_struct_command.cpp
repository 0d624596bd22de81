#include "driverdata/commands/job_struct_command.h"

#include <cstdint>

#include "model/settings/settings_model.h"

namespace {

using driverdata::HasHeader;

constexpr std::int32_t kOfferedKinds = 0x7;  // one bit per MVDD_JOB_ kind

// The state block's field of a kind, or null for a kind without one.
void** StructField(DriverDataHandle* state, int kind) {
    switch (kind) {
        case MVDD_JOB_COMMAND:
            return &state->JobCommand;
        case MVDD_JOB_LAYOUT:
            return &state->JobLayout;
        case MVDD_JOB_PATH:
            return &state->JobPath;
        default:
            return nullptr;
    }
}

}  // namespace

CJobStructCommand::CJobStructCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

int CJobStructCommand::MapJobStructKind(int kind) {
    switch (kind) {
        case MVDD_JOB_COMMAND:
            return jobstruct::kCommand;
        case MVDD_JOB_PATH:
            return jobstruct::kPath;
        default:
            return jobstruct::kLayout;
    }
}

int CJobStructCommand::DoSet(void*) { return MVDD_E_NOT_SUPPORTED; }

int CJobStructCommand::DoGet(void* data) {
    auto* request = static_cast<JobStructRequestRecord*>(data);
    if (!request || !HasHeader(request->Header, sizeof *request)) return MVDD_E_BAD_ARGUMENT;

    JobStructKindsRecord offered{};
    offered.Header.Version = 1;
    offered.Header.Size = static_cast<std::int32_t>(sizeof offered);
    if (DoRange(&offered) != MVDD_OK) return MVDD_E_BAD_ARGUMENT;
    const int kind = request->Kind;
    if (kind < MVDD_JOB_COMMAND || kind > MVDD_JOB_PATH || (offered.Kinds & (1 << kind)) == 0) {
        return MVDD_E_BAD_ARGUMENT;
    }

    switch (request->Operation) {
        case MVDD_JOB_OP_NONE:
            return MVDD_OK;
        case MVDD_JOB_OP_BUILD:
            return BuildJobStruct(kind, request);
        case MVDD_JOB_OP_RELEASE:
            return ReleaseSubObject(kind, request->Structure, StateBlock());
        default:
            return MVDD_E_BAD_ARGUMENT;
    }
}

int CJobStructCommand::DoRange(void* data) {
    auto* kinds = static_cast<JobStructKindsRecord*>(data);
    if (!kinds || !HasHeader(kinds->Header, sizeof *kinds)) return MVDD_E_BAD_ARGUMENT;
    kinds->Kinds = kOfferedKinds;
    return MVDD_OK;
}

int CJobStructCommand::BuildJobStruct(int kind, JobStructRequestRecord* request) {
    DriverDataHandle* state = StateBlock();
    void** field = state ? StructField(state, kind) : nullptr;
    // A kind holds one structure at a time: the first must be released before another is built.
    if (field && *field) return MVDD_E_BAD_ARGUMENT;

    CSettingsModel* model = Model();
    int version = 0;
    if (kind == MVDD_JOB_COMMAND) {
        if (!model->GetDatByte81(&version)) version = 0;
        if (state) state->JobCommandVersion = version;
    } else if (kind == MVDD_JOB_LAYOUT) {
        if (!model->GetDatByte80(&version)) version = 0;
        if (state) state->JobLayoutVersion = version;
    }

    JobStructContext context{};
    context.Model = model;
    const int builderKind = MapJobStructKind(kind);
    request->Structure = builder_.CreateJobStruct(builderKind, &context);
    if (!request->Structure) return MVDD_E_NO_MODEL;
    // A structure whose fill failed goes at once: the caller could not release it through this
    // command, and the answer already says that nothing was built.
    if (!builder_.FillJobStruct(builderKind, request->Structure, &context)) {
        CJobStructBuilder().FreeJobStruct(builderKind, request->Structure);
        request->Structure = nullptr;
        return MVDD_E_NO_MODEL;
    }
    if (field) *field = request->Structure;
    return MVDD_OK;
}

int CJobStructCommand::ReleaseSubObject(int kind, void* structure, DriverDataHandle* state) {
    if (!structure || !state) return MVDD_E_BAD_ARGUMENT;
    void** field = StructField(state, kind);
    if (!field || *field != structure) return MVDD_E_BAD_ARGUMENT;
    CJobStructBuilder builder;
    if (!builder.FreeJobStruct(MapJobStructKind(kind), structure)) return MVDD_E_NO_MODEL;
    *field = nullptr;
    return MVDD_OK;
}
