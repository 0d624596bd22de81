// The print-properties file: a stored job opened from the input's bytes, then everything a
// replay tool asks of it: every replay option type with every kind and a buffer size from the
// input, every settable option with its input, the paper strings, the automatic rotation, a copy
// and its comparison, the job structures and the release of both handles.
//
// Input: the file's length (16 bits) and the file, then one choice byte (and a size) per
// question.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "mvuict/devmode.h"
#include "mvuict/printprops.h"
#include "platform/memory.h"
#include "platform/simulated/simulation.h"
#include "support/fuzz_input.h"
#include "support/sample_machine.h"

namespace {

using fuzzing::CallerBuffer;
using fuzzing::FuzzInput;

constexpr char kJobPath[] = "C:\\JOBS\\JOB1.MVP";
constexpr int kLastType = 35;
constexpr int kKindsQuery = 1000;
constexpr int kLastKind = 3;
constexpr int kLastSetType = 11;
constexpr int kNotAnswered = -1;
// Answers larger than this are not fetched; no sample job comes near it.
constexpr int kMaxAnswer = 1 << 20;
// Bytes of an answer buffer that come from the input; the rest holds a pattern.
constexpr std::size_t kInputBytes = 8;
// Type 33's path buffer.
constexpr std::size_t kPrmPathBytes = 260;

// How a question is asked: the size first and then exactly that much room, a size from the
// input with as much room, or a size from the input and no buffer.
enum Ask { kSizeFirst, kSizeGiven, kNoBuffer };

void GetOption(MVUICT_HGLOBAL handle, int type, int kind, FuzzInput& input) {
    const auto ask = static_cast<Ask>(input.Pick(3));
    int size = 0;
    if (ask == kSizeFirst) {
        // -1 answers nothing; another negative size is a poster's, whose room is its absolute
        // value.
        const int answer = Get_ReplayOption(handle, type, kind, nullptr, 0);
        if (answer == kNotAnswered || answer < -kMaxAnswer || answer > kMaxAnswer) return;
        size = std::abs(answer);
    } else {
        size = input.I16();
    }
    if (ask == kNoBuffer) {
        Get_ReplayOption(handle, type, kind, nullptr, size);
        return;
    }
    CallerBuffer out(size > 0 ? static_cast<std::size_t>(size) : 0, 0xA5);
    // The kinds query reads the type it asks about from the buffer's first int.
    input.Fill(out.Data(), std::min(out.Size(), kInputBytes));
    std::optional<CallerBuffer> path;
    constexpr std::size_t kPathField = offsetof(ReplayGetPrmFile, PrmPath);
    if (type == 33 && out.Size() >= kPathField + sizeof(char*)) {
        char* pointer = nullptr;
        if (input.Pick(4) != 3)
            pointer = reinterpret_cast<char*>(path.emplace(kPrmPathBytes).Data());
        std::memcpy(out.Data() + kPathField, &pointer, sizeof pointer);
    }
    Get_ReplayOption(handle, type, kind, out.Data(), size);
}

// The input a Set_ReplayOption type reads: a record for types 4 and 9, else one int.
std::size_t InputSize(int type) {
    if (type == 4) return sizeof(ReplayWatermarkRecord);
    if (type == 9) return sizeof(ReplayTextRecord);
    return sizeof(std::int32_t);
}

// A text for the text record, terminated within its buffer; at times null.
char* Text(std::optional<CallerBuffer>& text, FuzzInput& input) {
    if (input.Pick(8) == 7) return nullptr;
    const auto bytes = input.Take(input.U8());
    text.emplace(bytes.size() + 1);
    if (!bytes.empty()) std::memcpy(text->Data(), bytes.data(), bytes.size());
    text->Data()[bytes.size()] = 0;
    return reinterpret_cast<char*>(text->Data());
}

// A settable type in the three ways of GetOption; the careful size is what the type reads.
void SetOption(MVUICT_HGLOBAL handle, int type, FuzzInput& input) {
    const auto ask = static_cast<Ask>(input.Pick(3));
    const int size = ask == kSizeFirst ? static_cast<int>(InputSize(type)) : input.I16();
    if (ask == kNoBuffer) {
        Set_ReplayOption(handle, type, 1, nullptr, size);
        return;
    }
    CallerBuffer in(size > 0 ? static_cast<std::size_t>(size) : 0);
    input.Fill(in.Data(), std::min(in.Size(), sizeof(ReplayWatermarkRecord)));
    std::optional<CallerBuffer> texts[2];
    if (type == 9 && in.Size() >= sizeof(ReplayTextRecord)) {
        ReplayTextRecord record;
        std::memcpy(&record, in.Data(), sizeof record);
        record.Text1 = Text(texts[0], input);
        record.Text2 = Text(texts[1], input);
        std::memcpy(in.Data(), &record, sizeof record);
    }
    Set_ReplayOption(handle, type, 1, in.Data(), size);
}

// Room for each answer of Get_PaperString, terminator included; the source list asks its count
// first and gets a 24-byte slot per source.
void GetPaperStrings(MVUICT_HGLOBAL handle) {
    constexpr int kSourceNames = 2;
    constexpr int kMediaTypeName = 3;
    for (int type = 0; type <= 5; ++type) {
        std::size_t bytes = type == kMediaTypeName ? 64 : 128;
        if (type == kSourceNames) {
            const int count = Get_PaperString(handle, type, nullptr, 0);
            if (count <= 0) continue;
            bytes = 24 * static_cast<std::size_t>(count);
        }
        CallerBuffer out(bytes, 'x');
        Get_PaperString(handle, type, reinterpret_cast<char*>(out.Data()), 0);
    }
}

void UseStructures(MVUICT_HGLOBAL handle, FuzzInput& input) {
    for (int mode : {MVPP_STRUCT_COMMAND, MVPP_STRUCT_LAYOUT, static_cast<int>(input.I16())}) {
        void* structure = CreateStruct(handle, mode);
        if (!structure) continue;
        GetStruct(handle, mode, structure);
        DestroyStruct(handle, mode, structure);
    }
}

void AutoRotate(MVUICT_HGLOBAL handle) {
    auto* record = static_cast<PrintPropertiesRecord*>(platform::LockBlock(handle));
    if (!record) return;
    DoAutoRotate(record);
    platform::UnlockBlock(handle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const auto file = input.Take(input.U16());
    fuzzing::PrepareSampleMachine();
    platform::sim::PutFile(kJobPath, file);
    if (MVUICT_HGLOBAL handle = CreatePrintProperties(kJobPath)) {
        for (int type = 0; type <= kLastType + 1; ++type) {
            for (int kind = 0; kind <= kLastKind; ++kind)
                GetOption(handle, type > kLastType ? kKindsQuery : type, kind, input);
        }
        for (int type = 0; type <= kLastSetType + 1; ++type)
            SetOption(handle, type, input);
        GetPaperStrings(handle);
        CallerBuffer devMode(MVUICT_DEVMODE_SIZE);
        Get_DevModeProperty(handle, devMode.Data());
        AutoRotate(handle);
        if (MVUICT_HGLOBAL copy = CopyPrintProperties(handle)) {
            IsSameProperty(handle, copy, input.U8() % 4);
            IsSameProperty(copy, handle, static_cast<int>(input.I16()));
            ReleasePrintProperties(copy);
        }
        UseStructures(handle, input);
        ReleasePrintProperties(handle);
    }
    fuzzing::EndRun();
    return 0;
}
