// Writes the seed corpora of the fuzz targets: a few valid inputs each, made from the sample
// driver on the simulated machine, into <fuzz directory>/corpus/<target>/.
//
//   fuzz_make_corpus <fuzz directory>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "model/settings/settings_model.h"
#include "model/userdata/ucf_format.h"
#include "mvuict/devmode.h"
#include "mvuict/mvdd.h"
#include "mvuict/printprops.h"
#include "platform/simulated/simulation.h"
#include "sample/models/sample_models.h"
#include "support/driver_calls.h"
#include "support/sample_machine.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

enum Model { kDesk = 0, kRoll = 1, kLarge = 2 };

void Write(const fs::path& directory, const std::string& name, const Bytes& bytes) {
    fs::create_directories(directory);
    std::ofstream file(directory / name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    std::printf("%s/%s: %zu bytes\n", directory.string().c_str(), name.c_str(), bytes.size());
}

void Append(Bytes& bytes, const void* data, std::size_t size) {
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), begin, begin + size);
}
template <typename T>
void AppendValue(Bytes& bytes, const T& value) {
    Append(bytes, &value, sizeof value);
}
void AppendText(Bytes& bytes, std::string_view text) { Append(bytes, text.data(), text.size()); }
// Bytes of no meaning, the same on every run.
void AppendNoise(Bytes& bytes, std::size_t count) {
    std::mt19937 generator(20240601);
    for (std::size_t i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(generator()));
}
// A part the target reads after its 16-bit length.
void AppendSized(Bytes& bytes, const Bytes& part) {
    AppendValue(bytes, static_cast<std::uint16_t>(part.size()));
    Append(bytes, part.data(), part.size());
}

const fuzzing::SampleModel& SampleModel(Model model) { return fuzzing::SampleModels().at(model); }

// The model's default job, changed by arrange, on a fresh machine.
DriverDevMode DefaultJob(Model which, const std::function<void(CSettingsModel&)>& arrange = {}) {
    const fuzzing::SampleModel& model = SampleModel(which);
    fuzzing::PrepareSampleMachine();
    DriverDevMode devMode{};
    std::memcpy(devMode.dmDeviceName, model.printerName.data(), model.printerName.size());
    CSettingsModel settings(&devMode, model.printerName.c_str(), model.modelName.c_str());
    settings.SetDefaultSettings(model.modelName.c_str());
    if (arrange) arrange(settings);
    return devMode;
}

// ---- cfg_image: the model byte and its configuration image.

void CfgImageSeeds(const fs::path& directory) {
    const char* names[] = {"desk", "roll", "large"};
    const std::vector<sample::PrinterModel> models = sample::SampleModels();
    for (std::size_t i = 0; i < models.size() && i < 3; ++i) {
        Bytes seed{static_cast<std::uint8_t>(i)};
        const Bytes& image = models[i].systemFiles.at(0).bytes;
        Append(seed, image.data(), image.size());
        Write(directory, names[i], seed);
    }
}

// ---- print_properties: the job file; no question bytes, so every answer is asked for its size
// first.

Bytes JobFile(const DriverDevMode& devMode, std::uint16_t offset) {
    Bytes file(offset, 0);
    const PrintPropertiesFileHeader header{MVPP_FILE_MAGIC, offset, MVPP_FILE_VERSION, {}};
    std::memcpy(file.data(), &header, sizeof header);
    AppendValue(file, devMode);
    return file;
}

void PrintPropertiesSeeds(const fs::path& directory) {
    struct Job {
        const char* name;
        Model model;
        std::uint16_t offset;
        std::function<void(CSettingsModel&)> arrange;
    };
    const Job jobs[] = {
        {"desk", kDesk, 12, {}},
        {"desk_landscape_two_up", kDesk, 40,
         [](CSettingsModel& m) {
             m.ChangeOrientation(2);
             m.ChangeMultiPage(2);
         }},
        {"desk_poster", kDesk, 12, [](CSettingsModel& m) { m.ChangeMultiPage(-1); }},
        {"roll", kRoll, 12, {}},
        {"large", kLarge, 12, {}},
    };
    for (const Job& job : jobs) {
        Bytes seed;
        AppendSized(seed, JobFile(DefaultJob(job.model, job.arrange), job.offset));
        Write(directory, job.name, seed);
    }
    // Questions of every kind, so that the later ones are there to be changed from the start.
    Bytes seed;
    AppendSized(seed, JobFile(DefaultJob(kDesk), 12));
    AppendNoise(seed, 4000);
    Write(directory, "desk_any_questions", seed);
}

// ---- status_reply: how the reply begins, the ink layout, the reply.

struct Layout {
    std::int32_t keyLength;
    std::int32_t inkCount;
    std::uint16_t rows;
};

Bytes StatusSeed(std::uint8_t start, Layout layout, const Bytes& reply) {
    Bytes seed{start};
    AppendValue(seed, layout.keyLength);
    AppendValue(seed, layout.inkCount);
    AppendValue(seed, layout.rows);
    Append(seed, reply.data(), reply.size());
    return seed;
}

// Records of the binary form: type, length, data.
Bytes BinaryRecords(std::initializer_list<Bytes> records) {
    Bytes area;
    for (const Bytes& record : records)
        Append(area, record.data(), record.size());
    return area;
}

void StatusReplySeeds(const fs::path& directory) {
    constexpr std::uint8_t kAsItStands = 0;
    constexpr std::uint8_t kTextHeader = 1;
    constexpr std::uint8_t kBinaryHeaderWithLength = 3;
    const std::string_view text =
        "ST:04;ER:1A;WR:10,11;IQ:NA3296RECI;PP:0100;CD:03123405NANAVL070809X;"
        "AI:CW:0A0102NA,MI:05;RC:07;INK:1A2B,3C4D;IG:010203,040506;SB:hello;\x0Cst:00;";
    Bytes fields;
    AppendText(fields, text);
    Write(directory, "text", StatusSeed(kTextHeader, {0, 3, 1}, fields));

    Bytes whole;
    AppendText(whole, "@BDC ST\r\nST:02;ER:00;IQ:414243444546;INK:01,02,03,04,05,06;");
    Write(directory, "text_two_rows", StatusSeed(kAsItStands, {0, 3, 2}, whole));

    const Bytes binary = BinaryRecords({
        {0x01, 1, 0x04},
        {0x02, 1, 0x1A},
        {0x04, 2, 0x10, 0x11},
        {0x06, 2, 0x01, 0x00},
        {0x0A, 10, 3, 0x12, 0x34, 5, 6, 0x01, 0x02, 7, 8, 9},
        {0x0B, 5, 0x0A, 1, 2, 3, 0x44},
        {0x0F, 10, 3, 0x10, 0x20, 'r', 0x00, 0x05, 150, 0x00, 0x06, 42},
        {0x10, 8, 0xFF, 1, 2, 3, 4, 5, 6, 0xEE},
        {0x12, 2, 'A', 'B'},
        {0x15, 2, 1, 2},
        {0x1D, 1, 5},
        {0x1F, 3, 'S', 'N', '1'},
        {0x20, 1, 0xAA},
        {0x24, 3, 1, 2, 3},
        {0x28, 4, 1, 2, 3, 4},
    });
    Write(directory, "binary", StatusSeed(kBinaryHeaderWithLength, {0, 3, 1}, binary));
}

// ---- user_data_files: the model, the file (0 user settings, 1 watermarks), the file itself.

Bytes UserDataSeed(Model model, bool watermarks, const Bytes& file) {
    Bytes seed{static_cast<std::uint8_t>(model), static_cast<std::uint8_t>(watermarks ? 1 : 0)};
    AppendSized(seed, file);
    return seed;
}

// The desk model's user-settings file as its store writes it, with one setting and one paper.
Bytes DeskUserSettingsFile() {
    const fuzzing::SampleModel& model = SampleModel(kDesk);
    fuzzing::PrepareSampleMachine();
    fuzzing::GiveUserDataRoom(model);
    DriverDevMode devMode{};
    std::memcpy(devMode.dmDeviceName, model.printerName.data(), model.printerName.size());
    CSettingsModel settings(&devMode, model.printerName.c_str(), model.modelName.c_str());
    settings.SetDefaultSettings(model.modelName.c_str());
    settings.AddUserPaper("Own paper", 1000, 1500, userdata::kPaperUnitTenthMm, 0);
    userdata::UserSettingRecord record{};
    std::memcpy(&record.DevMode, settings.GetDevMode(), sizeof record.DevMode);
    std::uint32_t id = 0;
    settings.AddUserSetting("Mine", "a stored job", &record, &id, 0);
    char path[260] = {};
    settings.GetInkSetUcfFileName(path, sizeof path);
    const std::optional<std::string> bytes = platform::sim::FileContents(path);
    return bytes ? Bytes(bytes->begin(), bytes->end()) : Bytes();
}

void UserDataSeeds(const fs::path& directory) {
    const Bytes settings = DeskUserSettingsFile();
    Write(directory, "desk_user_settings", UserDataSeed(kDesk, false, settings));
    Bytes changes = UserDataSeed(kDesk, false, settings);
    AppendNoise(changes, 1000);
    Write(directory, "desk_user_settings_changed", changes);
    for (const sample::PrinterModel& model : sample::SampleModels()) {
        for (const sample::DriverFile& file : model.windowsFiles) {
            Write(directory, "desk_watermarks", UserDataSeed(kDesk, true, file.bytes));
            changes = UserDataSeed(kDesk, true, file.bytes);
            AppendNoise(changes, 1000);
            Write(directory, "desk_watermarks_changed", changes);
        }
    }
}

// ---- driver_data_calls: the model, the header size, then calls of id, operation, argument.

class Calls {
  public:
    Calls(Model model, bool stateful) : bytes_{static_cast<std::uint8_t>(model)} {
        bytes_.push_back(stateful ? 1 : 0);
    }
    Calls& Add(int dataId, fuzzing::DataCall call, const Bytes& argument = {}) {
        const auto& ids = fuzzing::DataIds();
        std::size_t index = 0;
        while (index < ids.size() && ids[index] != dataId)
            ++index;
        bytes_.push_back(static_cast<std::uint8_t>(index));
        bytes_.push_back(static_cast<std::uint8_t>(call));
        bytes_.push_back(static_cast<std::uint8_t>(argument.size()));
        Append(bytes_, argument.data(), argument.size());
        return *this;
    }
    Calls& Set(int dataId, std::int16_t value) {
        Bytes argument;
        AppendValue(argument, value);
        return Add(dataId, fuzzing::DataCall::kSet, argument);
    }
    // A record's bytes; the choices after them are left at the plain call's 0.
    template <typename Record>
    Calls& SetRecord(int dataId, const Record& record) {
        Bytes argument;
        AppendValue(argument, record);
        return Add(dataId, fuzzing::DataCall::kSet, argument);
    }
    // Data id 232: the request's bytes, the header choice, then kind, operation and which of
    // the built structures a release names.
    Calls& JobStruct(int kind, int operation, int released = 0) {
        Bytes argument(sizeof(JobStructRequestRecord) + 1, 0);
        argument.push_back(static_cast<std::uint8_t>(kind));
        argument.push_back(static_cast<std::uint8_t>(operation));
        argument.push_back(static_cast<std::uint8_t>(released));
        return Add(MVDD_ID_JOB_STRUCT, fuzzing::DataCall::kGet, argument);
    }
    const Bytes& Seed() const { return bytes_; }

  private:
    Bytes bytes_;
};

void DriverDataSeeds(const fs::path& directory) {
    using fuzzing::DataCall;
    for (Model model : {kDesk, kRoll, kLarge}) {
        Calls calls(model, model != kRoll);
        for (int dataId : fuzzing::DataIds()) {
            calls.Add(dataId, DataCall::kRange);
            calls.Add(dataId, DataCall::kGet);
        }
        const char* names[] = {"desk_every_get", "roll_every_get", "large_every_get"};
        Write(directory, names[model], calls.Seed());
    }

    Calls desk(kDesk, true);
    desk.Set(MVDD_ID_PAPER_SOURCE, 270)
        .Add(MVDD_ID_PAPER_SIZE, DataCall::kRange)
        .SetRecord(MVDD_ID_PAPER_SIZE,
                   PaperSizeSetRecord{{1, sizeof(PaperSizeSetRecord)}, 0, 0, 70})
        .SetRecord(MVDD_ID_MEDIA_ITEM, MediaItemRecord{1, 2, 258, MVDD_COLOR_CODE_COLOR})
        .Add(MVDD_ID_PAGE_GEOMETRY, DataCall::kGet)
        .Set(MVDD_ID_COPIES, 3)
        .Set(MVDD_ID_ORIENTATION, 2)
        .SetRecord(MVDD_ID_MULTI_PAGE, MultiPageRecord{{1, sizeof(MultiPageRecord)}, 2, {}})
        .Add(MVDD_ID_POSTER, DataCall::kGet)
        .JobStruct(MVDD_JOB_LAYOUT, MVDD_JOB_OP_BUILD)
        .JobStruct(MVDD_JOB_COMMAND, MVDD_JOB_OP_BUILD)
        .JobStruct(MVDD_JOB_PATH, MVDD_JOB_OP_BUILD)
        .JobStruct(MVDD_JOB_LAYOUT, MVDD_JOB_OP_RELEASE, MVDD_JOB_LAYOUT);
    Write(directory, "desk_changes", desk.Seed());

    Calls large(kLarge, true);
    large.Add(MVDD_ID_PAPER_SOURCE, DataCall::kRange)
        .Add(MVDD_ID_LAYOUT_OPTION, DataCall::kRange)
        .Add(MVDD_ID_PAPER_MARGIN_KIND, DataCall::kRange)
        .Set(MVDD_ID_PAPER_MARGIN_KIND, 2)
        .Add(MVDD_ID_PAPER_MARGIN, DataCall::kGet)
        .Add(MVDD_ID_PRINT_MODE, DataCall::kRange)
        .Add(MVDD_ID_COLOR_MANAGEMENT_MODE, DataCall::kRange)
        .JobStruct(MVDD_JOB_PATH, MVDD_JOB_OP_BUILD);
    Write(directory, "large_changes", large.Seed());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_corpus <fuzz directory>\n");
        return 2;
    }
    const fs::path corpus = fs::path(argv[1]) / "corpus";
    CfgImageSeeds(corpus / "cfg_image");
    PrintPropertiesSeeds(corpus / "print_properties");
    StatusReplySeeds(corpus / "status_reply");
    UserDataSeeds(corpus / "user_data_files");
    DriverDataSeeds(corpus / "driver_data_calls");
    platform::sim::Reset();
    return 0;
}
