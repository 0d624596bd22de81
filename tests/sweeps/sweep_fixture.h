// Runs a use of the exports once for every call of a service it makes, failing that call, on a
// fresh machine with the sample driver each time. After every run nothing may be held and the
// stored settings (the driver's files, the user settings and the configuration cache in the
// registry) must be as before.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "mvuict/pic.h"
#include "platform/errors.h"
#include "platform/simulated/simulation.h"
#include "sample/models/sample_models.h"
#include "sample/simulated/install_simulated.h"

namespace sweep {

namespace sim = platform::sim;

inline constexpr std::string_view kFreeRefused = ", its free refused";

// What the use may change nowhere: every file the sample installs, the user-settings files of
// its models, and the registry values of the configuration cache of each model.
class StoredState {
  public:
    // Only the installed files and extraFiles unless written is set: what the first use writes
    // (the cache, the user settings) is compared once it has been written.
    static StoredState Take(const std::vector<std::string>& extraFiles, bool written) {
        StoredState state;
        for (const std::string& path : extraFiles)
            state.Add(path);
        for (const sample::PrinterModel& model : sample::SampleModels()) {
            for (const auto& file : model.systemFiles)
                state.Add("C:\\WINDOWS\\system32\\" + file.name);
            for (const auto& file : model.windowsFiles) {
                state.Add("C:\\WINDOWS\\" + file.name);
                if (!written) continue;
                // Beside the watermark file, under the same user-data name.
                const std::string base = file.name.substr(0, file.name.rfind('.'));
                for (const char* extension : {".ucf", ".uc1", ".uc2"})
                    state.Add("C:\\WINDOWS\\" + base + extension);
            }
            if (!written) continue;
            const std::string cacheKey =
                "Software\\MIRVO\\9XPrinterDriver\\CFG_DAT\\" + model.modelName;
            for (const char* name : kCacheValues) {
                const auto value =
                    sim::ReadRegistryValue(platform::RegRoot::kLocalMachine, cacheKey, name);
                state.values_[cacheKey + " " + name] =
                    value ? std::optional(value->data) : std::nullopt;
            }
        }
        return state;
    }
    bool operator==(const StoredState&) const = default;
    std::string Differences(const StoredState& other) const {
        std::string text;
        for (const auto& [path, bytes] : files_)
            if (other.files_.at(path) != bytes) text += "file " + path + "; ";
        for (const auto& [name, data] : values_)
            if (other.values_.at(name) != data) text += "value " + name + "; ";
        return text;
    }

  private:
    static constexpr const char* kCacheValues[] = {"UIDAT_FLAG", "UI_VERSION", "UIDAT_VERSION",
                                                   "UIDAT_VERSION2", "UIDAT_VERSION3"};
    void Add(const std::string& path) { files_[path] = sim::FileContents(path); }
    std::map<std::string, std::optional<std::string>> files_;
    std::map<std::string, std::optional<std::vector<std::uint8_t>>> values_;
};

// The answers of a use: on the run without failures they are taken as the sound ones; on a run
// with a failure each export must answer its sound result or one of the family's failure
// results.
class Outcomes {
  public:
    explicit Outcomes(std::set<long long> failures) : failures_(std::move(failures)) {}
    void Check(const std::string& name, long long result) {
        if (recording_) {
            sound_[name] = result;
            return;
        }
        const auto sound = sound_.find(name);
        const bool asSound = sound != sound_.end() && sound->second == result;
        EXPECT_TRUE(asSound || failures_.count(result) != 0) << name << " answered " << result;
    }
    void StopRecording() { recording_ = false; }
    // Whether a value the use must not go on from (a failure result) came back.
    bool IsFailure(long long result) const { return failures_.count(result) != 0; }

  private:
    std::set<long long> failures_;
    std::map<std::string, long long> sound_;
    bool recording_ = true;
};

using Use = std::function<void(Outcomes&)>;

// The failure results of the instance and preset exports (pic.h).
inline const std::set<long long> kPicFailures = {
    PIC_E_FILE_OPEN,      PIC_E_TEXT,     PIC_E_FILE_IO,          PIC_E_NO_MEMORY,
    PIC_E_BAD_ARGUMENT,   PIC_E_BAD_DATA, PIC_E_BUFFER_TOO_SMALL, PIC_E_NOT_ATTACHED,
    PIC_E_UTILITY,        PIC_E_SYSTEM,   PIC_E_NOT_SUPPORTED,    PIC_E_PRESET_NOT_FOUND,
    PIC_E_EXTENSION_PATH, PIC_E_VERSION,  PIC_E_LIST_TOO_LONG,    PIC_E_PRESET_FILE,
    PIC_E_UNEXPECTED};

// How the machine is before each run: as installed, or warm, after one run of the use without
// failures (its caches and user settings written), so that the run may only read them.
enum class Start { kInstalled, kWarm };

inline void FreshMachine(const std::function<void()>& prepare, const Use& use, Start start) {
    sim::Reset();
    sample::InstallIntoSimulation();
    if (prepare) prepare();
    if (start == Start::kWarm) {
        Outcomes ignored({});
        use(ignored);
    }
}

// Runs use once without failures to learn its sound answers, then fails call 1, 2, ... of
// service (on a fresh machine, started as asked, each time) until use runs through without
// reaching the failure; prepare runs before the failure is armed, extraFiles are kept like the
// installed ones. Answers the number of failure points reached.
inline int Sweep(sim::Service service, platform::ErrorCode code, Start start, Outcomes& outcomes,
                 const std::function<void()>& prepare, const Use& use,
                 const std::vector<std::string>& extraFiles = {}) {
    FreshMachine(prepare, use, start);
    use(outcomes);  // the sound answers
    EXPECT_TRUE(sim::OpenHandles().empty()) << "the use itself leaves something open";
    outcomes.StopRecording();
    const bool written = start == Start::kWarm;
    int n = 1;
    const auto* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (;; ++n) {
        const int partsBefore = result->total_part_count();
        FreshMachine(prepare, use, start);
        const StoredState before = StoredState::Take(extraFiles, written);
        sim::FailCall(service, n, code);
        {
            SCOPED_TRACE("failing call " + std::to_string(n));
            use(outcomes);
        }
        const bool reached = !sim::FailurePending(service);
        sim::ClearFailures();
        // A block the system refused to free is the system's, not a leak.
        std::vector<std::string> held;
        std::string heldText;
        for (const std::string& item : sim::OpenHandles()) {
            if (item.ends_with(kFreeRefused)) continue;
            held.push_back(item);
            heldText += item + "; ";
        }
        EXPECT_TRUE(held.empty()) << "failing call " << n << " left: " << heldText;
        const StoredState after = StoredState::Take(extraFiles, written);
        EXPECT_TRUE(before == after)
            << "failing call " << n << " changed " << before.Differences(after);
        if (!reached || result->total_part_count() != partsBefore) break;
        if (n > 5000) {
            ADD_FAILURE() << "the use never ran through";
            break;
        }
    }
    sim::Reset();
    return n - 1;
}

// Sweeps use through every failing call of memory, files and the registry (and the spooler with
// withSpooler), each on a machine as installed and on a warm one: a use as installed must reach
// at least one call of every service. outcomes makes the answers each sweep may see. Prints the
// number of failure points of each sweep under family.
inline void SweepEveryService(const char* family, bool withSpooler,
                              const std::function<Outcomes()>& outcomes,
                              const std::function<void()>& prepare, const Use& use,
                              const std::vector<std::string>& extraFiles = {}) {
    const struct {
        sim::Service service;
        platform::ErrorCode code;
        const char* name;
    } services[] = {
        {sim::Service::kMemory, platform::kErrorNotEnoughMemory, "memory"},
        {sim::Service::kFiles, platform::kErrorAccessDenied, "files"},
        {sim::Service::kRegistry, platform::kErrorAccessDenied, "registry"},
        {sim::Service::kSpooler, platform::kErrorAccessDenied, "spooler"},
    };
    for (const auto& s : services) {
        if (s.service == sim::Service::kSpooler && !withSpooler) continue;
        for (const Start start : {Start::kInstalled, Start::kWarm}) {
            const char* machine = start == Start::kWarm ? "warm" : "as installed";
            SCOPED_TRACE(std::string(s.name) + ", " + machine);
            Outcomes answers = outcomes();
            const int points = Sweep(s.service, s.code, start, answers, prepare, use, extraFiles);
            // Warm, a use may be served from its caches without any call of the service.
            if (start == Start::kInstalled) {
                EXPECT_GT(points, 0);
            }
            std::printf("%s, %s, %s: %d failure points\n", family, s.name, machine, points);
        }
    }
}

}  // namespace sweep
