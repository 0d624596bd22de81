// Separate handles used from several threads at once: each thread runs a typical use of every
// export family on each sample model, with handles of its own, while the others do the same, and
// must get exactly what one thread alone gets. The machine starts as installed, so the threads
// also meet while the first uses fill the configuration caches and the user settings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <latch>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "mvuict/devmode.h"
#include "mvuict/mvdd.h"
#include "mvuict/pic.h"
#include "mvuict/picpreset.h"
#include "mvuict/printprops.h"
#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"

namespace {

namespace sim = platform::sim;

constexpr std::size_t kThreads = 8;
// Each thread runs every use on every model this many times; scripts/tsan repeats the test.
constexpr int kRounds = 2;
constexpr int kAllFeatures = 1400;
constexpr int kPresetVersion = 300;

struct Printer {
    const char* model;
    const char* queue;
    const char* job;  // a job stored from the model's defaults
};
constexpr Printer kPrinters[] = {
    {"MV Desk 100", "MV Desk 100 Office", "C:\\JOBS\\DESK.MVP"},
    {"MV Roll 200", "MV Roll 200 Studio", "C:\\JOBS\\ROLL.MVP"},
    {"MV Large 9000", "MV Large 9000 Plotter", "C:\\JOBS\\LARGE.MVP"},
};

// What one use answered, in order: a name for each answer and the answer's bytes.
class Transcript {
  public:
    void Note(const std::string& name, long long value) {
        entries_.emplace_back(name, std::to_string(value));
    }
    void NoteBytes(const std::string& name, const void* bytes, std::size_t size) {
        entries_.emplace_back(name, std::string(static_cast<const char*>(bytes), size));
    }
    template <typename Record>
    void NoteRecord(const std::string& name, const Record& record) {
        NoteBytes(name, &record, sizeof record);
    }
    void NoteText(const std::string& name, const char* text) { entries_.emplace_back(name, text); }

    // The first answer of that name; "(none)" when there is none.
    std::string Answer(const std::string& name) const {
        for (const auto& [entry, answer] : entries_)
            if (entry == name) return answer;
        return "(none)";
    }
    // Where this transcript first departs from expected; empty when it does not.
    std::string Departure(const Transcript& expected) const {
        const std::size_t common = std::min(entries_.size(), expected.entries_.size());
        for (std::size_t i = 0; i < common; ++i) {
            const auto& [name, answer] = entries_[i];
            const auto& [expectedName, expectedAnswer] = expected.entries_[i];
            if (name != expectedName) return "answer " + name + " in place of " + expectedName;
            if (answer == expectedAnswer) continue;
            std::size_t at = 0;
            while (at < answer.size() && at < expectedAnswer.size() &&
                   answer[at] == expectedAnswer[at])
                ++at;
            return name + " differs from byte " + std::to_string(at) + " of " +
                   std::to_string(expectedAnswer.size());
        }
        if (entries_.size() == expected.entries_.size()) return {};
        return std::to_string(entries_.size()) + " answers in place of " +
               std::to_string(expected.entries_.size());
    }

  private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

// A stateful driver record of the caller's, followed by its DEVMODE, for one printer.
class DriverRecord {
  public:
    explicit DriverRecord(const Printer& printer)
        : bytes_(MVDD_MIN_STATEFUL_SIZE + MVDD_DEVMODE_SIZE, 0) {
        record()->HeaderSize = MVDD_MIN_STATEFUL_SIZE;
        std::strncpy(record()->ModelName, printer.model, sizeof record()->ModelName - 1);
        std::strncpy(devMode()->dmDeviceName, printer.queue, sizeof devMode()->dmDeviceName - 1);
    }
    DriverDataContext* record() { return reinterpret_cast<DriverDataContext*>(bytes_.data()); }
    DriverDevMode* devMode() {
        return reinterpret_cast<DriverDevMode*>(bytes_.data() + MVDD_MIN_STATEFUL_SIZE);
    }

  private:
    std::vector<unsigned char> bytes_;
};

// The values of a choice list, in the two passes a caller makes.
std::vector<std::uint16_t> ListOf(DriverDataContext* record, int dataId, Transcript& t) {
    const std::string name = "GetRange " + std::to_string(dataId);
    ValueListRecord list{};
    t.Note(name, MVDD_GetRange(record, dataId, &list));
    std::vector<std::uint16_t> values(list.Count);
    if (values.empty()) return values;
    list.Values = values.data();
    t.Note(name + " values", MVDD_GetRange(record, dataId, &list));
    values.resize(list.Count);
    t.NoteBytes(name + " list", values.data(), values.size() * sizeof values[0]);
    return values;
}

// The layout record up to its first pointer: what a structure says, not where it lies.
void NoteLayout(const std::string& name, const void* structure, Transcript& t) {
    t.NoteBytes(name, structure, offsetof(JobLayoutRecord, BandBlock));
}

void UseDriverData(const Printer& printer, Transcript& t) {
    DriverRecord owner(printer);
    DriverDataContext* record = owner.record();
    t.Note("MVDD_GetOrgDevMode", MVDD_GetOrgDevMode(record, owner.devMode()));
    t.NoteRecord("defaults", *owner.devMode());
    const int opened = MVDD_Open(record);
    t.Note("MVDD_Open", opened);
    if (opened != MVDD_OK) return;

    int16_t copies = 0;
    t.Note("GetData copies", MVDD_GetData(record, MVDD_ID_COPIES, &copies));
    t.Note("copies", copies);
    t.Note("SetData copies", MVDD_SetData(record, MVDD_ID_COPIES, MVDD_VALUE(3)));
    const std::vector<std::uint16_t> sources = ListOf(record, MVDD_ID_PAPER_SOURCE, t);
    if (!sources.empty()) {
        t.Note("SetData source",
               MVDD_SetData(record, MVDD_ID_PAPER_SOURCE, MVDD_VALUE(sources.back())));
    }
    ListOf(record, MVDD_ID_MEDIA_TYPE, t);

    PaperLimitsRecord limits{};
    limits.Header = {1, sizeof limits};
    t.Note("GetRange paper", MVDD_GetRange(record, MVDD_ID_PAPER_SIZE, &limits));
    t.NoteRecord("limits", limits);
    std::vector<std::uint16_t> papers(limits.Count > 0 ? static_cast<std::size_t>(limits.Count)
                                                       : 0);
    if (!papers.empty()) {
        limits.PaperIds = papers.data();
        t.Note("GetRange papers", MVDD_GetRange(record, MVDD_ID_PAPER_SIZE, &limits));
        t.NoteBytes("papers", papers.data(), papers.size() * sizeof papers[0]);
        PaperSizeSetRecord paper{{1, sizeof paper}, 0, 0, papers.front()};
        t.Note("SetData paper", MVDD_SetData(record, MVDD_ID_PAPER_SIZE, &paper));
    }
    PaperSizeRecord size{};
    size.Header = {1, sizeof size};
    t.Note("GetData paper", MVDD_GetData(record, MVDD_ID_PAPER_SIZE, &size));
    t.NoteRecord("paper", size);

    // The names of the current source, paper and media type, and the help file's path.
    for (const int kind : {MVDD_TEXT_SOURCE_NAME, MVDD_TEXT_PAPER_NAME, MVDD_TEXT_MEDIA_TYPE_NAME,
                           MVDD_TEXT_HELP_FILE}) {
        const std::string what = "text " + std::to_string(kind);
        char text[260] = {};
        DisplayStringRecord name{};
        name.Kind = kind;
        name.Text = text;
        t.Note("GetData " + what, MVDD_GetData(record, MVDD_ID_DISPLAY_STRING, &name));
        t.NoteText(what, text);
    }
    char revision[MVDD_DISK_REVISION_SIZE] = {};
    PrinterInfoRecord info{};
    info.DiskRevision = revision;
    t.Note("GetData printer info", MVDD_GetData(record, MVDD_ID_PRINTER_INFO, &info));
    t.NoteBytes("printer info", &info, offsetof(PrinterInfoRecord, DiskRevision));
    t.NoteText("disk revision", revision);
    t.Note("ink key bytes", info.InkKeyBytes);

    JobStructRequestRecord job{};
    job.Header = {1, sizeof job};
    job.Kind = MVDD_JOB_LAYOUT;
    job.Operation = MVDD_JOB_OP_BUILD;
    const int built = MVDD_GetData(record, MVDD_ID_JOB_STRUCT, &job);
    t.Note("GetData job build", built);
    const void* structure = job.Structure;
    if (built == MVDD_OK && structure != nullptr) {
        NoteLayout("job layout", structure, t);
        job.Operation = MVDD_JOB_OP_RELEASE;
        t.Note("GetData job release", MVDD_GetData(record, MVDD_ID_JOB_STRUCT, &job));
    }
    t.NoteRecord("changed", *owner.devMode());
    t.Note("MVDD_Close", MVDD_Close(record));
}

void UsePrintProperties(const Printer& printer, Transcript& t) {
    MVUICT_HGLOBAL job = CreatePrintProperties(printer.job);
    t.Note("CreatePrintProperties", job != nullptr);
    if (job == nullptr) return;

    DriverDevMode devMode{};
    t.Note("Get_DevModeProperty", Get_DevModeProperty(job, &devMode));
    t.NoteRecord("devmode", devMode);
    ReplayPageGeometryRecord geometry{};
    t.Note("Get_ReplayOption 2",
           Get_ReplayOption(job, 2, 3, &geometry, static_cast<int>(sizeof geometry)));
    t.NoteRecord("geometry", geometry);
    t.Note("Get_ReplayOption 4 size", Get_ReplayOption(job, 4, 1, nullptr, 0));
    std::vector<PagePlacementRecord> pages(4);
    t.Note("Get_ReplayOption 4",
           Get_ReplayOption(job, 4, 1, pages.data(),
                            static_cast<int>(pages.size() * sizeof pages[0])));
    t.NoteBytes("placements", pages.data(), pages.size() * sizeof pages[0]);
    // The status-check flags of both kinds (the second reads the printer's status on a model
    // whose replay checks ask for it), and the ink key row.
    for (const int kind : {1, 2}) {
        const std::string what = "Get_ReplayOption 27 kind " + std::to_string(kind);
        int flags = 0;
        t.Note(what, Get_ReplayOption(job, 27, kind, &flags, sizeof flags));
        t.Note(what + " flags", flags);
    }
    int row = 0;
    t.Note("Get_ReplayOption 30", Get_ReplayOption(job, 30, 1, &row, sizeof row));
    t.Note("ink key row", row);
    ReplayWatermarkRecord watermark{};
    t.Note("Get_ReplayOption 15",
           Get_ReplayOption(job, 15, 1, &watermark, static_cast<int>(sizeof watermark)));
    t.NoteRecord("watermark", watermark);

    for (const int type : {0, 1}) {
        const std::string what = "Get_PaperString " + std::to_string(type);
        char paper[128] = {};
        t.Note(what, Get_PaperString(job, type, paper, 0));
        t.NoteText(what + " text", paper);
    }

    MVUICT_HGLOBAL copy = CopyPrintProperties(job);
    t.Note("CopyPrintProperties", copy != nullptr);
    if (copy != nullptr) {
        t.Note("IsSameProperty", IsSameProperty(job, copy, 0));
        t.Note("ReleasePrintProperties copy", ReleasePrintProperties(copy));
    }

    void* structure = CreateStruct(job, MVPP_STRUCT_LAYOUT);
    t.Note("CreateStruct", structure != nullptr);
    if (structure != nullptr) {
        t.Note("GetStruct", GetStruct(job, MVPP_STRUCT_LAYOUT, structure));
        NoteLayout("layout", structure, t);
        t.Note("DestroyStruct", DestroyStruct(job, MVPP_STRUCT_LAYOUT, structure));
    }
    t.Note("ReleasePrintProperties", ReleasePrintProperties(job));
}

// PIC_GetData on an attached instance: its result, warning text and items.
void NoteData(const std::string& name, PicHandle& handle, Transcript& t) {
    char message[PIC_MESSAGE_CHARS] = {};
    PicDataRecord data{};
    t.Note(name, PIC_GetData(&handle, message, &data));
    t.NoteText(name + " message", message);
    t.NoteRecord(name + " items", data);
}

void NoteDisposed(PicHandle& handle, Transcript& t) {
    PIC_DisposeInstance(&handle);
    t.Note("disposed kind", handle.Kind);
    t.Note("disposed instance", handle.Instance != nullptr);
}

void UseInstance(const Printer& printer, Transcript& t) {
    PicHandle handle{};
    const int created = PIC_CreateInstance(&handle, kAllFeatures);
    t.Note("PIC_CreateInstance", created);
    if (created != PIC_OK) return;

    PicSpecifiesRecord specifies{};
    const int attached = PIC_PrinterSpecifies(&handle, &specifies, printer.queue);
    t.Note("PIC_PrinterSpecifies", attached);
    if (attached == PIC_OK) {
        // Up to the callback pointer, which is the instance's own.
        t.NoteBytes("specifies", &specifies, offsetof(PicSpecifiesRecord, Callback));
        t.Note("specifies flags", specifies.Flags);
        NoteData("PIC_GetData", handle, t);

        char message[PIC_MESSAGE_CHARS] = {};
        PicDataRecord request{};
        request.Copies.Value = 3;
        request.Copies.SetFlag = 1;
        request.Orientation.Value = PIC_ORIENTATION_LANDSCAPE;
        request.Orientation.SetFlag = 1;
        t.Note("PIC_SetData", PIC_SetData(&handle, message, &request));
        t.NoteText("PIC_SetData message", message);
        NoteData("PIC_GetData after", handle, t);

        auto ranges = std::make_unique<PicRangeRecord>();
        t.Note("PIC_GetRange", PIC_GetRange(&handle, ranges.get()));
        t.NoteRecord("ranges", *ranges);
        for (const int item : {PIC_STRING_PAPER_SOURCE, PIC_STRING_PAPER_SIZE,
                               PIC_STRING_MEDIA_TYPE, PIC_STRING_QUALITY}) {
            const std::string what = "PIC_GetString " + std::to_string(item);
            char text[PIC_STRING_CHARS] = {};
            t.Note(what, PIC_GetString(&handle, text, item, PIC_STRING_CURRENT));
            t.NoteText(what + " text", text);
        }

        DriverDevMode devMode{};
        int size = MVUICT_DEVMODE_SIZE;
        const int read = PIC_GetDevMode(&handle, &devMode, &size);
        t.Note("PIC_GetDevMode", read);
        t.Note("devmode size", size);
        t.NoteRecord("devmode", devMode);
        if (read == PIC_OK) t.Note("PIC_SetDevMode", PIC_SetDevMode(&handle, &devMode));

        auto info = std::make_unique<PicPrintingInfo>();
        t.Note("PIC_GetPrintingInfo", PIC_GetPrintingInfo(&handle, info.get()));
        t.NoteRecord("printing info", *info);
    }
    NoteDisposed(handle, t);
}

void UsePresets(const Printer& printer, Transcript& t) {
    PicHandle handle{};
    const int created = PICPreset_CreateInstance(&handle, kPresetVersion);
    t.Note("PICPreset_CreateInstance", created);
    if (created != PIC_OK) return;

    PicSpecifiesRecord specifies{};
    const int attached = PICPreset_PrinterSpecifies(&handle, &specifies, printer.queue);
    t.Note("PICPreset_PrinterSpecifies", attached);
    if (attached == PIC_OK) {
        PicPresetQueryRecord query;
        std::memset(&query, 0, sizeof query);
        query.Source = query.SourceOption = query.PaperID = PIC_PRESET_ANY;
        query.PresetType = query.ColorSetting = PIC_PRESET_ANY;
        int count = -1;
        t.Note("PICPreset_SelectPreset", PICPreset_SelectPreset(&handle, &count, "", &query));
        t.Note("count", count);
        // The first and the last preset, each read and applied for good.
        for (const int position : {0, count - 1}) {
            if (position < 0) continue;
            const std::string at = " " + std::to_string(position);
            PicPresetInfo info{};
            t.Note("PICPreset_GetPresetOfIndex" + at,
                   PICPreset_GetPresetOfIndex(&handle, &info, position));
            t.NoteRecord("preset" + at, info);
            t.Note("PICPreset_SetPresetOfIndex" + at,
                   PICPreset_SetPresetOfIndex(&handle, position, PIC_ORIENTATION_PORTRAIT));
            NoteData("PIC_GetData" + at, handle, t);
        }
    }
    NoteDisposed(handle, t);
}

// An answer that a use gives when it runs through: transcripts that agree must not agree on a
// failure.
struct Landmark {
    const char* name;
    const char* answer;
};
using Use = void (*)(const Printer&, Transcript&);
struct Family {
    const char* name;
    Use use;
    std::vector<Landmark> landmarks;
};
const Family kFamilies[] = {
    {"driver data",
     UseDriverData,
     {{"MVDD_Open", "0"},
      {"SetData source", "0"},
      {"SetData paper", "0"},
      {"GetData job build", "0"},
      {"MVDD_Close", "1"}}},
    {"print properties",
     UsePrintProperties,
     {{"CreatePrintProperties", "1"},
      {"IsSameProperty", "1"},
      {"GetStruct", "1"},
      {"ReleasePrintProperties", "1"}}},
    {"instance",
     UseInstance,
     {{"PIC_PrinterSpecifies", "0"},
      {"PIC_SetData", "0"},
      {"PIC_GetRange", "0"},
      {"PIC_GetPrintingInfo", "0"}}},
    {"presets",
     UsePresets,
     {{"PICPreset_PrinterSpecifies", "0"},
      {"PICPreset_SelectPreset", "0"},
      {"PICPreset_SetPresetOfIndex 0", "0"}}},
};

// One use of one family on one printer.
struct Task {
    const Family* family;
    const Printer* printer;
    std::string Name() const { return std::string(family->name) + " on " + printer->model; }
};

std::vector<Task> AllTasks() {
    std::vector<Task> tasks;
    for (const Family& family : kFamilies)
        for (const Printer& printer : kPrinters)
            tasks.push_back({&family, &printer});
    return tasks;
}

// A fresh machine with the sample driver and, for each printer, a job stored from its
// defaults: the header, then the DEVMODE.
void PrepareMachine() {
    sim::Reset();
    sample::InstallIntoSimulation();
    for (const Printer& printer : kPrinters) {
        DriverRecord owner(printer);
        ASSERT_EQ(MVDD_GetOrgDevMode(owner.record(), owner.devMode()), 1) << printer.model;
        constexpr std::uint16_t kOffset = sizeof(PrintPropertiesFileHeader);
        std::vector<std::uint8_t> file(kOffset + MVDD_DEVMODE_SIZE, 0);
        const PrintPropertiesFileHeader header{MVPP_FILE_MAGIC, kOffset, MVPP_FILE_VERSION, {}};
        std::memcpy(file.data(), &header, sizeof header);
        std::memcpy(file.data() + kOffset, owner.devMode(), MVDD_DEVMODE_SIZE);
        sim::PutFile(printer.job, std::span<const std::uint8_t>(file));
    }
}

std::vector<Transcript> RunAlone(const std::vector<Task>& tasks) {
    std::vector<Transcript> transcripts(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i)
        tasks[i].family->use(*tasks[i].printer, transcripts[i]);
    return transcripts;
}

// Runs every task alone twice, then on kThreads threads at once from a fresh machine, and
// compares each thread's answers with those of the first run alone.
void RunAloneThenAtOnce() {
    const std::vector<Task> tasks = AllTasks();
    ASSERT_NO_FATAL_FAILURE(PrepareMachine());
    const std::vector<Transcript> alone = RunAlone(tasks);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        for (const Landmark& landmark : tasks[i].family->landmarks)
            EXPECT_EQ(alone[i].Answer(landmark.name), landmark.answer) << tasks[i].Name();
    }
    // Once the caches and user settings are written, one thread alone still gets the same: so
    // a thread that comes second to a model cannot be told from the first by its answers.
    const std::vector<Transcript> warm = RunAlone(tasks);
    for (std::size_t i = 0; i < tasks.size(); ++i)
        EXPECT_EQ(warm[i].Departure(alone[i]), "") << tasks[i].Name() << ", warm";
    ASSERT_TRUE(sim::OpenHandles().empty());

    ASSERT_NO_FATAL_FAILURE(PrepareMachine());
    // Thread n starts at task 5n: 5 shares no factor with the 12 tasks, so the eight threads
    // start at eight different ones, and different families and models meet.
    constexpr std::size_t kStride = 5;
    std::vector<std::vector<std::string>> departures(kThreads);
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (std::size_t n = 0; n < kThreads; ++n) {
        threads.emplace_back([&, n] {
            start.arrive_and_wait();
            for (int round = 0; round < kRounds; ++round) {
                for (std::size_t k = 0; k < tasks.size(); ++k) {
                    const std::size_t i = (k + n * kStride) % tasks.size();
                    Transcript transcript;
                    tasks[i].family->use(*tasks[i].printer, transcript);
                    const std::string departure = transcript.Departure(alone[i]);
                    if (!departure.empty()) {
                        departures[n].push_back(tasks[i].Name() + ", round " +
                                                std::to_string(round) + ": " + departure);
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t n = 0; n < kThreads; ++n) {
        for (const std::string& departure : departures[n])
            ADD_FAILURE() << "thread " << n << ", " << departure;
    }
    std::string held;
    for (const std::string& item : sim::OpenHandles())
        held += item + "; ";
    EXPECT_EQ(held, "") << "left open by the threads";
    sim::Reset();
}

// Under ThreadSanitizer the machine's own state is checked too.
TEST(SeparateHandles, EachThreadGetsWhatOneThreadAloneGets) { RunAloneThenAtOnce(); }

// Under ThreadSanitizer only the program is checked, and the machine's lock orders no two of
// its threads: a race between them is seen however their calls of the machine fell.
TEST(SeparateHandles, NoRaceHidesBehindTheMachinesLock) {
    if (!sim::HideMachineLock(true)) GTEST_SKIP() << "without the race checker as above";
    RunAloneThenAtOnce();
    sim::HideMachineLock(false);
}

}  // namespace
