// Get_PaperString: the names of a stored job's paper, paper sources and media type in the
// driver's own words. They are string resources of the driver's string DLL, which is loaded as
// a data file for the one call and freed before it returns.
#include <cstdint>
#include <cstring>

#include "foundation/config/cfg_flags.h"
#include "foundation/drivernames/driver_file_names.h"
#include "foundation/text/safe_string.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "model/settings/string_ids.h"
#include "model/userdata/ucf_format.h"
#include "mvuict/printprops.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/modules.h"
#include "platform/text.h"
#include "printprops/handle/record_call.h"

namespace {

enum Type {
    kJobPaper = 0,
    kPrintedPaper = 1,
    kSourceNames = 2,
    kMediaTypeName = 3,
    kJobPaperShort = 4,
    kPrintedPaperShort = 5,
};

// What the caller's buffer holds for each answer, terminator included.
constexpr int kPaperNameBytes = 128;
constexpr int kMediaTypeNameBytes = 64;
constexpr std::size_t kSourceSlotBytes = 24;
constexpr std::size_t kUserPaperNameBytes = 32;
constexpr int kSourceNameReadBytes = 256;

// A source's display name is this string number plus its name id.
constexpr int kSourceNameBase = 1530;
// Output paper sizes above this are user papers.
constexpr int kLastModelPaperId = 652;
// The last user form: from userdata::kUserIdBase to here names are never shortened.
constexpr int kLastFormId = 780;
// GetPrintPaperIndex: the printed paper is a user paper of the current source.
constexpr int kUserPaperFound = 0;

constexpr std::uint32_t kBaseNameChars = 16;  // at most 15 characters
constexpr std::uint32_t kDirectoryChars = 260;
constexpr char kDllExtension[] = ".DLL";

// Loads the string DLL (the System directory, file name 20, ".DLL") as a data file. When it
// cannot be loaded, a message box names the path and the system's error code, and the module
// stays empty. Without the System directory nothing is loaded, since a bare file name would be
// looked for in other folders.
platform::UniqueModule LoadStringDll(CSettingsModel& model, int type) {
    char name[kBaseNameChars] = {};
    model.GetDriverFileName(driver_file::kBitmapDll, name, sizeof name);
    char path[kDirectoryChars + kBaseNameChars + sizeof kDllExtension] = {};
    const bool inSystem = model.GetSystemDirectoryPath(path, kDirectoryChars) == 1;
    SafeAppend(path, sizeof path, name);
    SafeAppend(path, sizeof path, kDllExtension);

    platform::UniqueModule module;
    if (inSystem) module.Reset(platform::LoadModuleEx(path, platform::loadflags::kAsDataFile));
    if (module) return module;
    const auto code = static_cast<int>(platform::LastError());
    char text[sizeof path + 64] = {};
    if (type == kPrintedPaper) {
        SafeFormat(text, sizeof text, "_FILE_ %s Error Code # = %d", path, code);
        platform::ShowMessageBox(text, "UI RC 32 DLL:Load Error", platform::boxflags::kOk);
    } else {
        SafeFormat(text, sizeof text, "%s Error Code # = %d", path, code);
        platform::ShowMessageBox(text, "Load Error", platform::boxflags::kOk);
    }
    return module;
}

// The string whose number is a paper size id; empty when there is none.
void PaperString(platform::Module strings, int paperId, char* out) {
    out[0] = '\0';
    platform::LoadStringResource(strings, static_cast<std::uint16_t>(paperId), out,
                                 kPaperNameBytes);
}

// False when the store holds no such user paper.
bool UserPaperName(CSettingsModel& model, int index, char* out) {
    out[0] = '\0';
    return model.GetUserPaperName(index, out, kUserPaperNameBytes) == 1;
}

// The user paper printed on: as the current source finds it, else the stored user paper of that
// id wherever it goes; -1 when none is stored, where index 0 would name another paper.
int PrintedUserPaperIndex(CSettingsModel& model) {
    int index = 0;
    if (model.GetPrintPaperIndex(&index) == kUserPaperFound) return index;
    int modelPapers = 0;
    model.GetPaperCount(&modelPapers);
    const int position = model.GetPaperIndexOfId(model.GetOutputPaperSize());
    return position >= modelPapers ? position - modelPapers : -1;
}

bool JobPaperName(CSettingsModel& model, platform::Module strings, char* out) {
    if (model.IsUserPaperSelected()) return UserPaperName(model, model.GetUserPaperIndex(), out);
    PaperString(strings, model.GetPaperSize(), out);
    return true;
}

// The paper printed on, as it was before an automatic rotation.
bool PrintedPaperName(const PrintPropertiesRecord& record, CSettingsModel& model,
                      platform::Module strings, char* out) {
    const bool rotated = record.AutoRotated != 0;
    if (model.TestScalingModeBits(devmode::ScalingMode::kOtherPaper)) {
        if (rotated) {
            PaperString(strings, record.SavedOutputPaperSize, out);
        } else if (model.GetOutputPaperSize() > kLastModelPaperId) {
            return UserPaperName(model, PrintedUserPaperIndex(model), out);
        } else {
            PaperString(strings, model.GetOutputPaperSize(), out);
        }
        return true;
    }
    if (!rotated) return JobPaperName(model, strings, out);
    PaperString(strings, record.SavedPaperSize, out);
    return true;
}

// The names of the sources the job may use, one 24-byte slot each, cut to 23 characters; with
// out null only counted. -1 when none is listed.
int SourceNames(CSettingsModel& model, platform::Module strings, char* out) {
    int count = 0;
    if (model.GetSourceCount(&count) != 1) return -1;
    const bool optionalListed = model.AreOptionalSourcesAvailable() != 0;
    int listed = 0;
    for (int index = 0; index < count; ++index) {
        if (!optionalListed && model.TestSourceFlags8(index, cfg::SourceFlags8::kOptional)) {
            continue;
        }
        if (out != nullptr) {
            int nameId = 0;
            model.GetSourceNameId(index, &nameId);
            char name[kSourceNameReadBytes] = {};
            platform::LoadStringResource(
                strings, static_cast<std::uint16_t>(nameId + kSourceNameBase), name, sizeof name);
            SafeCopyN(out + kSourceSlotBytes * static_cast<std::size_t>(listed), kSourceSlotBytes,
                      name, kSourceSlotBytes - 1);
        }
        ++listed;
    }
    return listed > 0 ? listed : -1;
}

bool MediaTypeName(CSettingsModel& model, platform::Module strings, char* out) {
    out[0] = '\0';
    int nameId = 0;
    if (model.GetMediaTypeNameId(model.GetCurrentMediaTypeIndex(), &nameId) != 1) return false;
    platform::LoadStringResource(strings, static_cast<std::uint16_t>(StringIdFromIndex(nameId)),
                                 out, kMediaTypeNameBytes);
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the character before the space is an 'x' (a double-byte character never is).
bool FollowsX(const char* name, const char* space) {
    if (space == name) return false;
    const char* previous = platform::PreviousChar(name, space);
    return space - previous == 1 && *previous == 'x';
}

// Cuts a paper name before its dimensions: at the first space followed by a digit, or by "("
// and a digit. A space after an 'x' lies inside the dimensions and is passed over.
void ShortenPaperName(char* name, int paperId) {
    if (paperId >= userdata::kUserIdBase && paperId <= kLastFormId) return;
    for (char* at = name; *at != '\0'; at = const_cast<char*>(platform::NextChar(at))) {
        if (*at != ' ') continue;
        const char next = at[1];
        if (next == '\0') return;
        if (IsDigit(next)) {
            if (FollowsX(name, at)) continue;
            *at = '\0';
            return;
        }
        if (next == '(' && IsDigit(at[2])) {
            *at = '\0';
            return;
        }
    }
}

int PaperStringOf(PrintPropertiesRecord& record, CSettingsModel& model, int type, char* out) {
    const platform::UniqueModule strings = LoadStringDll(model, type);
    if (!strings) return -1;
    const platform::Module module = strings.Get();
    bool found = false;
    switch (type) {
        case kSourceNames:
            return SourceNames(model, module, out);
        case kJobPaper:
            found = JobPaperName(model, module, out);
            break;
        case kPrintedPaper:
            found = PrintedPaperName(record, model, module, out);
            break;
        case kMediaTypeName:
            found = MediaTypeName(model, module, out);
            break;
        case kJobPaperShort:
            found = JobPaperName(model, module, out);
            if (found) ShortenPaperName(out, model.GetPaperSize());
            break;
        case kPrintedPaperShort:
            found = PrintedPaperName(record, model, module, out);
            if (found) ShortenPaperName(out, model.GetOutputPaperSize());
            break;
        default:
            return -1;
    }
    return found ? static_cast<int>(std::strlen(out)) : -1;
}

}  // namespace

extern "C" {

int MVUICT_API Get_PaperString(MVUICT_HGLOBAL handle, int type, char* out, int /*reserved*/) {
    return printprops::GuardPrintPropertiesCall(-1, [&]() -> int {
        if (type < kJobPaper || type > kPrintedPaperShort) return -1;
        // Only the source list may be asked for its count alone.
        if (out == nullptr && type != kSourceNames) return -1;
        const printprops::CRecordCall call(handle);
        if (!call.Ok()) return -1;
        return PaperStringOf(call.Record(), call.Model(), type, out);
    });
}

}  // extern "C"
