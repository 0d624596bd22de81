// CJobStructBuilder: creates, fills and frees the job structures of jobstruct.h for the settings
// model a JobStructContext names.
//
// Every structure and sub-block is a zeroed movable global block, locked for its whole life and
// addressed by the locked pointer. The structures outlive the builder: any builder can free
// them. A fill may prepare the printer's response file and work on a copy of the model; it puts
// the caller's model back into the context before it returns.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mvuict/jobstruct.h"

class CSettingsModel;

namespace jobstruct {

// Builder kinds.
inline constexpr int kLayout = 0;   // JobLayoutRecord
inline constexpr int kPath = 1;     // JobPathRecord
inline constexpr int kCommand = 2;  // JobCommandRecord

// ErrorState values.
inline constexpr std::uint32_t kErrorNone = 0;
inline constexpr std::uint32_t kErrorArgument = 1;  // bad kind, bad version or null argument
inline constexpr std::uint32_t kErrorNoMemory = 2;

// Flags of the context.
inline constexpr std::uint32_t kRotationSelection1 = 0x2;
inline constexpr std::uint32_t kJobOption4 = 0x4;  // shapes the two-sided layout flags
inline constexpr std::uint32_t kJobOption8 = 0x8;  // shapes the two-sided layout flags
inline constexpr std::uint32_t kPermitLayoutFlag80000 = 0x10;
inline constexpr std::uint32_t kColorCopy = 0x80;  // a fill works on a colour copy of the model

// BrsFlags bits: the printer value "BRSInfo".
namespace Brs {
inline constexpr std::uint32_t kRequested1 = 0x1;  // set outside this library
inline constexpr std::uint32_t kReady = 0x2;       // the converted response file is ready
// The printer's status had no serial number.
inline constexpr std::uint32_t kNoSerialNumber = 0x4;
// Set outside this library, and alone by the replay status load with a serial number.
inline constexpr std::uint32_t kRequested8 = 0x8;
inline constexpr std::uint32_t kPaperLacksAttribute = 0x10;
inline constexpr std::uint32_t kMediaLacksFlag = 0x20;
inline constexpr std::uint32_t kResultNotZero = 0x40;
inline constexpr std::uint32_t kNoResponseFile = 0x80;
inline constexpr std::uint32_t kNoExtractFile = 0x100;
inline constexpr std::uint32_t kNotObtained = 0x200;
inline constexpr std::uint32_t kReadFailed = 0x400;
inline constexpr std::uint32_t kWriteFailed = 0x800;
inline constexpr std::uint32_t kVariantFailed = 0x1000;
inline constexpr std::uint32_t kHandedToLayout = 0x40000000;
inline constexpr std::uint32_t kSwitchedOff = 0x80000000;
}  // namespace Brs

inline constexpr std::size_t kPathChars = 260;
inline constexpr std::size_t kDevModeBytes = 912;

}  // namespace jobstruct

#pragma pack(push, 1)
// What the caller hands every builder operation: 64 bytes, zeroed first. Texts are the caller's
// and are only read.
struct JobStructContext {
    std::uint32_t Marker;  // 1 from the print-properties functions, 0 from the data command
    CSettingsModel* Model;
    std::uint32_t Flags;  // jobstruct::k... context flags
    std::uint32_t Reserved12;
    const char* Name;  // NUL-terminated job name, or null
    std::uint32_t Reserved20;
    const char* Text1;
    std::int32_t Text1Length;
    const char* Text2;
    std::int32_t Text2Length;
    std::int32_t PathValue1;
    std::int32_t PathValue2;
    std::int32_t SavedColor;  // dmColor of the job
    std::uint8_t Reserved52[12];
};
#pragma pack(pop)
static_assert(sizeof(void*) != 4 || sizeof(JobStructContext) == 64);
static_assert(sizeof(void*) != 4 || offsetof(JobStructContext, Flags) == 8);
static_assert(sizeof(void*) != 4 || offsetof(JobStructContext, Text1) == 24);
static_assert(sizeof(void*) != 4 || offsetof(JobStructContext, SavedColor) == 48);

class CJobStructBuilder {
  public:
    CJobStructBuilder() = default;
    ~CJobStructBuilder() = default;
    CJobStructBuilder(const CJobStructBuilder&) = delete;
    CJobStructBuilder& operator=(const CJobStructBuilder&) = delete;

    // A zeroed structure of the kind with the sub-blocks its versions call for, or null (with
    // ErrorState set); a failure on the way frees what was allocated.
    void* CreateJobStruct(int kind, JobStructContext* context);
    // 1 filled, 0 failed. The context's model is the caller's again afterwards.
    int FillJobStruct(int kind, void* structure, JobStructContext* context);
    // 1 when the structure and its sub-blocks were freed.
    int FreeJobStruct(int kind, void* structure);

    std::uint32_t GetErrorState() const { return ErrorState; }
    std::uint32_t GetBrsFlags() const { return BrsFlags; }

    // ---- Blocks: zeroed, movable, locked for life; null once ErrorState is set.
    void* AllocZeroedBlock(std::size_t bytes);
    // Unlocks and frees the block of a locked address; null is accepted.
    static void FreeLockedBlock(void* address);

  private:
    void ReadVersions(CSettingsModel* model);
    // Prepares the context's model for a kind-0 or kind-2 fill: the response file and the work
    // copy with its settings changes.
    void PrepareModel(int kind, JobStructContext* context);
    // Deletes the work copy, puts the caller's model back and frees the fill's blocks.
    void RestoreModel(JobStructContext* context);

    // ---- The printer response file.
    int PreparePrinterResponseFile(JobStructContext* context, int kind);
    int CheckBrsState(JobStructContext* context, int kind);
    int IsBrsResultZero(JobStructContext* context);
    int FindBrsFile(JobStructContext* context);
    int FindBrsExtractFile(JobStructContext* context);

    // ---- The three structures.
    JobLayoutRecord* CreateJobLayout();
    int FillJobLayout(JobLayoutRecord* record, JobStructContext* context);
    void FreeJobLayout(JobLayoutRecord* record);
    JobPathRecord* CreateJobPath();
    int FillJobPath(JobPathRecord* record, const JobStructContext* context);
    void FreeJobPath(JobPathRecord* record);
    JobCommandRecord* CreateJobCommand();
    int FillJobCommand(JobCommandRecord* record, JobStructContext* context);
    void FreeJobCommand(JobCommandRecord* record);

    std::uint32_t ErrorState = jobstruct::kErrorNone;
    std::uint16_t LayoutVersion = 0;
    std::uint16_t CommandVersion = 0;
    std::uint16_t BandBlockVersion = 0;
    std::uint16_t PrintBlockVersion = 0;
    std::uint16_t InkBlockVersion = 0;
    std::uint16_t MarginBlockVersion = 0;
    std::uint16_t HtBlockVersion = 0;
    std::uint32_t ColorBlockVersion = 0;
    std::uint32_t ResponseBlockVersion = 0;
    CSettingsModel* SavedModel = nullptr;
    void* DevModeCopy = nullptr;
    std::uint32_t BrsFlags = 0;
    // Whether this fill read BrsFlags from "BRSInfo": only a value read is written back.
    bool BrsFlagsRead = false;
    char* BrsFilePath = nullptr;
    char* BrsExtractPath = nullptr;
};
