// The printer response file: whether a job uses the printer's BRS response, fetching a new one
// through the maintenance utility, and converting it into the file beside it that the layout
// record hands to the printing side. What happened is recorded only in BrsFlags.
#include <cstdint>
#include <cstring>

#include "driverdata/job/job_geometry.h"
#include "driverdata/job/job_struct_builder.h"
#include "foundation/config/cfg_flags.h"
#include "foundation/files/file_handle.h"
#include "foundation/text/safe_string.h"
#include "foundation/text/text_compare.h"
#include "model/settings/settings_model.h"
#include "platform/files.h"
#include "platform/text.h"
#include "status/maintenance/maintenance_utility.h"

using namespace jobstruct;

namespace {

constexpr int kUseMonitor = 1;
// The converted file's extension digit, and what a response path whose converted name would
// be its own takes on instead.
constexpr char kConvertedDigit = '2';
constexpr std::size_t kExtensionDigitIndex = 3;  // the dot is index 0
constexpr char kConvertedSuffix[] = ".BR2";

// A block of the builder's kind owned for one scope.
class ScopedBlock {
  public:
    explicit ScopedBlock(void* address) : address_(address) {}
    ~ScopedBlock() { CJobStructBuilder::FreeLockedBlock(address_); }
    ScopedBlock(const ScopedBlock&) = delete;
    ScopedBlock& operator=(const ScopedBlock&) = delete;
    void* Get() const { return address_; }

  private:
    void* address_;
};

// A path in the parts a file name is built from; each part is a terminated text.
struct PathParts {
    char Drive[3] = {};
    char Directory[kPathChars] = {};
    char BaseName[kPathChars] = {};
    char Extension[kPathChars] = {};
};

void CopyPart(char* out, const char* from, const char* to) {
    const auto length = static_cast<std::size_t>(to - from);
    std::memcpy(out, from, length);
    out[length] = '\0';
}

// Drive ("X:"), directory (through its last separator), base name and extension (from the last
// dot of the name). path is a terminated text shorter than kPathChars.
void SplitPath(const char* path, PathParts* out) {
    const char* rest = path;
    if (rest[0] != '\0' && !platform::IsDoubleByteLead(static_cast<std::uint8_t>(rest[0])) &&
        rest[1] == ':') {
        CopyPart(out->Drive, rest, rest + 2);
        rest += 2;
    }
    const char* name = rest;
    const char* dot = nullptr;
    const char* end = rest;
    for (; *end != '\0'; end = platform::NextChar(end)) {
        if (*end == '\\' || *end == '/') {
            name = end + 1;
            dot = nullptr;
        } else if (*end == '.') {
            dot = end;
        }
    }
    CopyPart(out->Directory, rest, name);
    CopyPart(out->BaseName, name, dot ? dot : end);
    CopyPart(out->Extension, dot ? dot : end, end);
}

// The converted file's path: the response path with the third letter of its extension turned
// into the digit 2; when that names the response file itself, the response path with ".BR2"
// appended. False when the path does not fit.
bool ConvertedPath(const char* responsePath, char out[kPathChars]) {
    PathParts parts;
    SplitPath(responsePath, &parts);
    const std::size_t length = std::strlen(parts.Extension);
    if (length >= kExtensionDigitIndex) {
        parts.Extension[kExtensionDigitIndex] = kConvertedDigit;
        if (length == kExtensionDigitIndex) parts.Extension[kExtensionDigitIndex + 1] = '\0';
    }
    if (!SafeCopy(out, kPathChars, parts.Drive) || !SafeAppend(out, kPathChars, parts.Directory) ||
        !SafeAppend(out, kPathChars, parts.BaseName) ||
        !SafeAppend(out, kPathChars, parts.Extension)) {
        return false;
    }
    // Writing the converted bytes there would destroy the response they come from.
    if (CompareTextNoCase(out, responsePath) == 0) {
        return SafeCopy(out, kPathChars, responsePath) &&
               SafeAppend(out, kPathChars, kConvertedSuffix);
    }
    return true;
}

// Reads a path value of the model and keeps it in a new block when it names a file that
// exists; the block held before is freed either way.
int KeepExistingPath(CJobStructBuilder& builder, CSettingsModel& model,
                     int (CSettingsModel::*read)(char*, std::uint32_t), char*& kept) {
    CJobStructBuilder::FreeLockedBlock(kept);
    kept = nullptr;
    char path[kPathChars] = {};
    if (!(model.*read)(path, kPathChars)) return 0;
    path[kPathChars - 1] = '\0';
    if (path[0] == '\0' || !CFileHandle().PathExists(path)) return 0;
    auto* block = static_cast<char*>(builder.AllocZeroedBlock(kPathChars));
    if (!block) return 0;
    std::memcpy(block, path, kPathChars);
    kept = block;
    return 1;
}

}  // namespace

int CJobStructBuilder::IsBrsResultZero(JobStructContext* context) {
    std::uint32_t result = 0;
    // A result that cannot be read stays 0.
    context->Model->GetBrsResult(&result);
    return result == 0 ? 1 : 0;
}

int CJobStructBuilder::FindBrsFile(JobStructContext* context) {
    return KeepExistingPath(*this, *context->Model, &CSettingsModel::GetBrsFileName, BrsFilePath);
}

int CJobStructBuilder::FindBrsExtractFile(JobStructContext* context) {
    return KeepExistingPath(*this, *context->Model, &CSettingsModel::GetBrsExtractFileName,
                            BrsExtractPath);
}

int CJobStructBuilder::CheckBrsState(JobStructContext* context, int kind) {
    CSettingsModel& model = *context->Model;
    if (!model.TestDatFlags24(cfg::DatFlags24::kResponseFile)) return 0;
    if (!model.GetBrsInfo(&BrsFlags)) return 0;
    BrsFlagsRead = true;
    if (BrsFlags & Brs::kSwitchedOff) return 0;
    // A command structure only uses a response that is ready.
    if (kind == kCommand && !(BrsFlags & Brs::kReady)) return 0;
    if (!(jobgeometry::GetCurrentPaperAttributes(model) & cfg::PaperFlags20::kResponseFile)) {
        BrsFlags |= Brs::kPaperLacksAttribute;
        return 0;
    }
    if (!model.TestMediaFlags24(model.GetCurrentMediaIndex(), cfg::MediaFlags24::kResponseFile)) {
        BrsFlags |= Brs::kMediaLacksFlag;
        return 0;
    }
    if (!(BrsFlags & (Brs::kRequested8 | Brs::kRequested1))) return 0;
    // A stored ready bit counts only while the result is good and the converted file is there.
    if (!IsBrsResultZero(context)) {
        BrsFlags = (BrsFlags & ~Brs::kReady) | Brs::kResultNotZero;
        return 1;
    }
    if (!FindBrsExtractFile(context)) {
        BrsFlags = (BrsFlags & ~Brs::kReady) | Brs::kNoExtractFile;
        if (!FindBrsFile(context)) BrsFlags |= Brs::kNoResponseFile;
        return 1;
    }
    BrsFlags |= Brs::kReady;
    return 1;
}

int CJobStructBuilder::PreparePrinterResponseFile(JobStructContext* context, int kind) {
    if (!CheckBrsState(context, kind)) return 0;
    if (BrsFlags & Brs::kReady) return 1;
    // A command structure never asks for a response: one that is no longer ready is not used.
    if (kind == kCommand) return 0;

    CSettingsModel& model = *context->Model;
    // Every way out that is not a success: the converted path, if any is held, is not usable.
    auto fail = [this](std::uint32_t bits) {
        BrsFlags |= bits;
        FreeLockedBlock(BrsExtractPath);
        BrsExtractPath = nullptr;
        return 0;
    };

    if (BrsFlags & (Brs::kResultNotZero | Brs::kNoResponseFile)) {
        char directory[kPathChars] = {};
        model.GetWindowsDirectoryPath(directory, sizeof directory);
        directory[kPathChars - 1] = '\0';
        if (directory[0] == '\0') return fail(Brs::kNotObtained);
        CMaintenanceUtility requester(&model);
        // Whether the request worked shows in the result and the file it leaves.
        requester.RequestBrsResponse(directory, kUseMonitor);
        if (!IsBrsResultZero(context)) return fail(Brs::kNotObtained);
        if (!FindBrsFile(context)) return fail(Brs::kNotObtained);
        requester.Release();
    }
    if (!BrsFilePath) return fail(Brs::kNotObtained);

    // Released (with the libraries it loaded) on every way out.
    CMaintenanceUtility converter(&model);
    {
        CFileHandle response(BrsFilePath);
        if (!response.OpenEx(platform::access::kRead, platform::share::kRead, nullptr,
                             platform::Disposition::kOpenExisting, platform::attributes::kNormal,
                             platform::kInvalidFile)) {
            return fail(Brs::kNotObtained);
        }
        const std::uint32_t responseSize = response.GetSize();
        if (responseSize == 0) return fail(Brs::kNotObtained);
        // One zero byte more than the file: the transform may read its input as text.
        const std::size_t inputBytes = std::size_t{responseSize} + 1;
        if (inputBytes <= responseSize) return fail(Brs::kReadFailed);
        ScopedBlock input(AllocZeroedBlock(inputBytes));
        if (!input.Get()) return fail(Brs::kReadFailed);
        const std::int32_t read = response.Read(input.Get(), responseSize);
        if (read < 0 || static_cast<std::uint32_t>(read) != responseSize) {
            return fail(Brs::kReadFailed);
        }
        response.Close();

        std::int32_t size = 0;
        converter.TransformResponse(input.Get(), nullptr, &size);
        if (size <= 0) return fail(Brs::kReadFailed);
        const auto convertedSize = static_cast<std::uint32_t>(size);
        ScopedBlock output(AllocZeroedBlock(convertedSize));
        if (!output.Get()) return fail(Brs::kReadFailed);
        // 2 (the output is too small) is not a failure: the bytes are written as they are.
        if (converter.TransformResponse(input.Get(), output.Get(), &size) == 1) {
            return fail(Brs::kReadFailed);
        }

        char convertedPath[kPathChars] = {};
        if (!ConvertedPath(BrsFilePath, convertedPath)) return fail(Brs::kWriteFailed);
        CFileHandle converted(convertedPath);
        if (!converted.CreateEx(platform::access::kWrite, platform::share::kRead, nullptr,
                                platform::Disposition::kCreateAlways,
                                platform::attributes::kArchive, platform::kInvalidFile)) {
            return fail(Brs::kWriteFailed);
        }
        const std::int32_t written = converted.Write(output.Get(), convertedSize);
        converted.Close();
        if (written < 0 || static_cast<std::uint32_t>(written) != convertedSize) {
            return fail(Brs::kWriteFailed);
        }
        if (!model.SetBrsExtractFileName(convertedPath, kPathChars)) {
            return fail(Brs::kWriteFailed);
        }
    }
    if (!FindBrsExtractFile(context)) return fail(Brs::kWriteFailed);
    BrsFlags |= Brs::kReady;
    return 1;
}
