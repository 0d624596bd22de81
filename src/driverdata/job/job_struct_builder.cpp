// The builder's frame: versions, blocks, the dispatch by kind and the work copy of the model.
#include "driverdata/job/job_struct_builder.h"

#include <cstring>
#include <new>

#include "foundation/config/cfg_flags.h"
#include "model/settings/settings_model.h"
#include "platform/memory.h"

using namespace jobstruct;

namespace {

constexpr int kMaxLayoutVersion = 9;
constexpr int kMaxCommandVersion = 3;

// A configuration byte, or 0 when the configuration data cannot supply it.
template <typename Read>
int ByteOrZero(Read read) {
    int value = 0;
    return read(&value) ? value : 0;
}

}  // namespace

void* CJobStructBuilder::AllocZeroedBlock(std::size_t bytes) {
    if (ErrorState != kErrorNone) return nullptr;
    platform::GlobalHandle block = platform::AllocateMovable(bytes);
    void* address = block ? platform::LockBlock(block) : nullptr;
    if (!address) {
        if (block) platform::FreeBlock(block);
        ErrorState = kErrorNoMemory;
        return nullptr;
    }
    return address;
}

void CJobStructBuilder::FreeLockedBlock(void* address) {
    if (!address) return;
    platform::GlobalHandle block = platform::BlockFromAddress(address);
    if (!block) return;
    platform::UnlockBlock(block);
    platform::FreeBlock(block);
}

void CJobStructBuilder::ReadVersions(CSettingsModel* model) {
    auto byte = [model](int (CCfgDat::*read)(int*)) {
        return ByteOrZero([&](int* out) { return (model->*read)(out); });
    };
    LayoutVersion = static_cast<std::uint16_t>(byte(&CCfgDat::GetDatByte80));
    CommandVersion = static_cast<std::uint16_t>(byte(&CCfgDat::GetDatByte81));
    BandBlockVersion = static_cast<std::uint16_t>(byte(&CCfgDat::GetDatByte83));
    PrintBlockVersion = static_cast<std::uint16_t>(byte(&CCfgDat::GetDatByte84));
    InkBlockVersion = static_cast<std::uint16_t>(byte(&CCfgDat::GetDatByte85));
    MarginBlockVersion = static_cast<std::uint16_t>(byte(&CCfgDat::GetDatByte86));
    HtBlockVersion = static_cast<std::uint16_t>(byte(&CCfgDat::GetDatByte87));
    ColorBlockVersion = static_cast<std::uint32_t>(byte(&CCfgDat::GetDatByte88));
    ResponseBlockVersion = static_cast<std::uint32_t>(byte(&CCfgDat::GetDatByte89));
}

void* CJobStructBuilder::CreateJobStruct(int kind, JobStructContext* context) {
    if (!context || !context->Model) {
        ErrorState = kErrorArgument;
        return nullptr;
    }
    ReadVersions(context->Model);
    switch (kind) {
        case kLayout:
            if (LayoutVersion == 0 || LayoutVersion > kMaxLayoutVersion) break;
            return CreateJobLayout();
        case kPath:
            return CreateJobPath();
        case kCommand:
            if (CommandVersion == 0 || CommandVersion > kMaxCommandVersion) break;
            return CreateJobCommand();
        default:
            break;
    }
    ErrorState = kErrorArgument;
    return nullptr;
}

int CJobStructBuilder::FillJobStruct(int kind, void* structure, JobStructContext* context) {
    if (!structure || !context || !context->Model) {
        ErrorState = kErrorArgument;
        return 0;
    }
    SavedModel = nullptr;
    // The response flags of an earlier fill say nothing about this one.
    BrsFlags = 0;
    BrsFlagsRead = false;
    ReadVersions(context->Model);
    int result = 0;
    switch (kind) {
        case kLayout:
            PrepareModel(kind, context);
            result = FillJobLayout(static_cast<JobLayoutRecord*>(structure), context);
            break;
        case kPath:
            result = FillJobPath(static_cast<JobPathRecord*>(structure), context);
            break;
        case kCommand:
            PrepareModel(kind, context);
            result = FillJobCommand(static_cast<JobCommandRecord*>(structure), context);
            break;
        default:
            ErrorState = kErrorArgument;
            break;
    }
    // Only a value this fill read goes back: one never read would wipe the switch and the
    // request bits that others set.
    if (BrsFlagsRead && context->Model->TestDatFlags24(cfg::DatFlags24::kResponseFile)) {
        context->Model->SetBrsInfo(BrsFlags);
    }
    RestoreModel(context);
    return result;
}

int CJobStructBuilder::FreeJobStruct(int kind, void* structure) {
    if (!structure) {
        ErrorState = kErrorArgument;
        return 0;
    }
    switch (kind) {
        case kLayout:
            FreeJobLayout(static_cast<JobLayoutRecord*>(structure));
            return 1;
        case kPath:
            FreeJobPath(static_cast<JobPathRecord*>(structure));
            return 1;
        case kCommand:
            FreeJobCommand(static_cast<JobCommandRecord*>(structure));
            return 1;
        default:
            ErrorState = kErrorArgument;
            return 0;
    }
}

void CJobStructBuilder::PrepareModel(int kind, JobStructContext* context) {
    CSettingsModel* model = context->Model;
    const int media =
        model->TestSourceFlags12(model->GetSourceIndex(),
                                 cfg::SourceFlags12::kKind2 | cfg::SourceFlags12::kKind4) &&
                model->TestMediaFlags24(model->GetCurrentMediaIndex(),
                                        cfg::MediaFlags24::kCommandMedia)
            ? 1
            : 0;
    const int response = media ? 0 : PreparePrinterResponseFile(context, kind);
    const bool colorCopy = (context->Flags & kColorCopy) != 0;
    if (!colorCopy && !response && !media) return;

    DevModeCopy = AllocZeroedBlock(kDevModeBytes);
    if (!DevModeCopy) return;
    std::memcpy(DevModeCopy, model->GetPublicDevMode(), kDevModeBytes);
    CSettingsModel* copy = nullptr;
    try {
        copy = new (std::nothrow) CSettingsModel(static_cast<DriverDevMode*>(DevModeCopy),
                                                 model->GetPrinterName(), model->GetModelName());
    } catch (...) {
        copy = nullptr;
    }
    if (copy && !copy->IsConstructed()) {
        delete copy;
        copy = nullptr;
    }
    // Without a copy the fill goes on with the caller's model, unchanged.
    if (!copy) return;
    SavedModel = model;
    context->Model = copy;

    if (colorCopy) {
        copy->SetMediaSelectionMode(0);
        copy->SetSettingSource5();
        copy->SetColorSetting(1);
    }
    // Only a response this fill found ready selects the linked variant: a stored 0x2 that the
    // checks did not confirm (switched off, not requested, the paper or media not fit) does not.
    if (response && (BrsFlags & Brs::kReady) && !copy->SelectLinkedMediaVariant()) {
        BrsFlags &= ~Brs::kReady;
        BrsFlags |= Brs::kVariantFailed;
    }
    if (media) {
        std::int32_t resolution[2] = {};
        copy->GetDeviceResolution(resolution);
        if (!copy->SelectFlaggedMediaVariant()) {
            copy->SetDeviceResolution(resolution[0], resolution[1]);
        }
    }
}

void CJobStructBuilder::RestoreModel(JobStructContext* context) {
    if (SavedModel) {
        delete context->Model;
        context->Model = SavedModel;
        SavedModel = nullptr;
    }
    FreeLockedBlock(DevModeCopy);
    DevModeCopy = nullptr;
    FreeLockedBlock(BrsFilePath);
    BrsFilePath = nullptr;
    FreeLockedBlock(BrsExtractPath);
    BrsExtractPath = nullptr;
}
