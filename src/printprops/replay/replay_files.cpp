// The replay answers that name the driver's companion files (types 20, 21 and 33).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/drivernames/driver_file_names.h"
#include "foundation/text/safe_string.h"
#include "model/devmode/devmode_flags.h"
#include "model/settings/settings_model.h"
#include "printprops/replay/replay_option_answers.h"

namespace printprops::replay {

namespace {

static_assert(sizeof(void*) != 4 || sizeof(ReplayGetPrmFile) == 24);
static_assert(sizeof(void*) != 4 || offsetof(ReplayGetPrmFile, PrmPath) == 12);
static_assert(sizeof(void*) != 4 || offsetof(ReplayGetPrmFile, ColorClass) == 16);

inline constexpr std::size_t kPathBytes = 260;
// The parameter file's base name is at most this long; a longer one names no file here.
inline constexpr std::size_t kPrmNameChars = 8;
inline constexpr int kPrmFileMinWord244 = 3;
inline constexpr int kCmm2 = 2;
inline constexpr int kCmm6 = 6;

// The System directory, name and extension into the 260 bytes at out; empty when the directory
// cannot be had or the whole does not fit, since a cut or relative path names another file.
void JoinSystemPath(CSettingsModel& model, const char* name, const char* extension, char* out) {
    char folder[kPathBytes];
    if (!model.GetSystemDirectoryPath(folder, sizeof folder) ||
        !SafeFormat(out, kPathBytes, "%s%s%s", folder, name, extension)) {
        out[0] = '\0';
    }
}

}  // namespace

void GetDriverDllPath(CSettingsModel& model, int nameIndex, void* out) {
    if (out == nullptr) return;
    char path[kPathBytes] = {};
    char name[kPathBytes];
    if (model.GetDriverFileName(nameIndex, name, sizeof name)) {
        JoinSystemPath(model, name, ".dll", path);
    }
    std::memcpy(out, path, std::strlen(path) + 1);
}

void GetPrmFileRecord(CSettingsModel& model, int kind, void* out, int size) {
    if (out == nullptr || (kind != 1 && kind != 2) ||
        size < static_cast<int>(sizeof(ReplayGetPrmFile)) ||
        model.GetPrivateWord244() < kPrmFileMinWord244) {
        return;
    }
    // The caller's record is read whole and written back whole: the fields this answer does
    // not fill keep the caller's bytes.
    ReplayGetPrmFile record;
    std::memcpy(&record, out, sizeof record);
    if (record.PrmPath != nullptr) record.PrmPath[0] = '\0';

    char name[kPrmNameChars + 1] = {};
    if (!model.GetDriverFileName(driver_file::kPrm, name, sizeof name) || name[0] == '\0') {
        return;
    }
    record.Filled = 1;
    record.MediaType = model.GetMediaType();
    int inkSet = 0;
    int word0 = 0;  // stays 0 when the ink set cannot be read
    if (model.GetDatWord112(&inkSet)) model.GetInkSetWord0(inkSet, &word0);
    record.InkSetWord0 = word0;
    if (record.PrmPath != nullptr) {
        char path[kPathBytes];
        JoinSystemPath(model, name, ".prm", path);
        std::memcpy(record.PrmPath, path, std::strlen(path) + 1);
    }
    if (kind == 2) {
        const int cmm = model.GetColorManagementMode();
        record.ColorClass =
            model.TestPrivateFlags266Bits(devmode::PrivateFlags266::kReplayColorAdjusted) &&
                    cmm != kCmm2 && cmm != kCmm6
                ? 1
                : model.GetColorProcessingClass();
    }
    std::memcpy(out, &record, sizeof record);
}

}  // namespace printprops::replay
