// What the session tells the instance about the printer's driver: its id, the answers behind
// the printer-specifies record, and a few names and paths.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "foundation/config/cfg_flags.h"
#include "instance/session/resource_strings.h"
#include "instance/session/session.h"
#include "model/devmode/devmode_layout.h"
#include "model/settings/settings_model.h"

namespace {

constexpr int kRecordVersion = 2005;
// GetHeaderByteCode's answer while no code was found.
constexpr int kNoHeaderCode = 99;
// Private word 244 is read without its top bit.
constexpr int kWord244ValueBits = 0x7FFF;
// The preset texts of the string DLL: kPresetTextBase + 0 to kPresetTextCount - 1.
constexpr int kPresetTextBase = 40000;
constexpr int kPresetTextCount = 3;

}  // namespace

// *out is cleared before the model is looked at, so a closed session or a failed query leaves 0.
// An empty mask is a success with id 0, and the ink set is not read then.
int CPicSession::GetDriverId(std::uint32_t* out) {
    return GuardSessionCall([&] {
        if (out == nullptr) return sessionstatus::kBadArgument;
        *out = 0;
        if (!model_) return sessionstatus::kNoModel;
        int mask = 0;
        if (!model_->GetInkKeyMask(&mask)) return sessionstatus::kQueryFailed;
        if (mask == 0) return sessionstatus::kOk;
        int inkSet = 0;
        std::uint8_t key[cfg::kInkKeySize] = {};
        // The order matters: the first query supplies the ink set number that the second looks up,
        // and the short circuit skips the lookup when it fails.
        if (!model_->GetDatWord112(&inkSet) ||
            !model_->GetInkSetRecordKey(inkSet, key, sizeof key)) {
            return sessionstatus::kQueryFailed;
        }
        // The key bytes the mask marks, in key order, from the lowest byte of the id up.
        const auto bits = static_cast<std::uint32_t>(mask);
        std::uint32_t id = 0;
        int shift = 0;
        // For example, mask 0x5 with key[0] = 0x12 and key[2] = 0x34 gives 0x3412: the unmarked
        // key[1] leaves no gap, as shift moves only for marked bytes. Four marked bytes fill the
        // id; the shift limit ignores later ones and keeps the shift below the width of the type.
        for (std::size_t j = 0; j < cfg::kInkKeySize && shift < 32; ++j) {
            if ((bits & (std::uint32_t{1} << j)) == 0) continue;
            id |= std::uint32_t{key[j]} << shift;
            shift += 8;
        }
        *out = id;
        return sessionstatus::kOk;
    });
}

// out must not be null, as it is written before any check. Both failures, a closed session and a
// byte other than 1 or 2, leave 99 there, so the status has to be tested before the value is used.
int CPicSession::GetHeaderByteCode(int* out) {
    *out = kNoHeaderCode;
    if (!model_) return sessionstatus::kNoModel;
    const int value = model_->GetHeaderByte121();
    if (value != 1 && value != 2) return sessionstatus::kNotAvailable;
    *out = value;
    return sessionstatus::kOk;
}

// On a closed session *out keeps what the caller had in it.
int CPicSession::GetHeaderFlagCode(int* out) {
    if (!model_) return sessionstatus::kNoModel;
    *out = model_->IsHeaderFlag122Set() ? 2 : 1;
    return sessionstatus::kOk;
}

// The answer starts as 0, which also stands when there are no sources, when the count cannot be
// read or when the session is closed. One source with the flag settles it, so the scan stops
// there.
int CPicSession::HasSourceFlag1024(int* out) {
    *out = 0;
    if (!model_) return sessionstatus::kNoModel;
    int count = 0;
    if (!model_->GetSourceCount(&count)) return sessionstatus::kQueryFailed;
    for (int i = 0; i < count; ++i) {
        if (model_->TestSourceFlags12(i, cfg::SourceFlags12::kSourceFlag400)) {
            *out = 1;
            break;
        }
    }
    return sessionstatus::kOk;
}

int CPicSession::GetRecordVersion(int* out) {
    *out = kRecordVersion;
    return sessionstatus::kOk;
}

// The mask makes 0x8004 count as 4 (code 1) and 0x8005 as 5 (code 2). On a closed session *out is
// not written.
int CPicSession::GetWord244Code(int* out) {
    if (!model_) return sessionstatus::kNoModel;
    switch (model_->GetPrivateWord244() & kWord244ValueBits) {
        case 4:
            *out = 1;
            break;
        case 5:
            *out = 2;
            break;
        default:
            *out = 0;
            break;
    }
    return sessionstatus::kOk;
}

int CPicSession::GetModelNameText(std::string& out) {
    return GuardSessionCall([&] {
        out.clear();
        if (!model_) return sessionstatus::kNoModel;
        const char* name = model_->GetModelName();
        if (name == nullptr) return sessionstatus::kQueryFailed;
        // The length is bounded by the size of the name field, so a name that fills it without a
        // terminator is not read past its end.
        out.assign(name, strnlen(name, devmode::kNameSize));
        return sessionstatus::kOk;
    });
}

// The path goes through a local array, and out, emptied first, is assigned only after the query
// succeeds; a failure therefore gives an empty string and never a partial path.
int CPicSession::GetExtensionPathText(std::string& out) {
    return GuardSessionCall([&] {
        out.clear();
        if (!model_) return sessionstatus::kNoModel;
        char path[kPathTextChars] = {};
        if (!model_->GetExtensionDllPath(path, sizeof path)) return sessionstatus::kQueryFailed;
        out = path;
        return sessionstatus::kOk;
    });
}

// Follows the same steps as GetExtensionPathText, with the model's preset DLL query in place of
// the extension one.
int CPicSession::GetPresetDllPathText(std::string& out) {
    return GuardSessionCall([&] {
        out.clear();
        if (!model_) return sessionstatus::kNoModel;
        char path[kPathTextChars] = {};
        if (!model_->GetPicPresetDllPath(path, sizeof path)) return sessionstatus::kQueryFailed;
        out = path;
        return sessionstatus::kOk;
    });
}

// Depends on the resource module and not on the model. The index is checked first, so a bad i
// answers kBadArgument even on a closed session. Index 2, the last one, loads string 40002.
int CPicSession::GetPresetText(std::string& out, int i) {
    return GuardSessionCall([&] {
        out.clear();
        if (i < 0 || i >= kPresetTextCount) return sessionstatus::kBadArgument;
        if (!strings_) return sessionstatus::kNoModel;
        return strings_->LoadText(out, kPresetTextBase + i);
    });
}
