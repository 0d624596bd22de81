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
#include <utility>
#include <vector>

#include "model/settings/settings_model.h"
#include "model/userdata/ucf_format.h"
#include "mvuict/devmode.h"
#include "mvuict/mvdd.h"
#include "mvuict/pic.h"
#include "mvuict/printprops.h"
#include "platform/simulated/simulation.h"
#include "sample/models/sample_models.h"
#include "support/driver_calls.h"
#include "support/pic_call_ops.h"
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

// ---- preset_text: the choices (model, where the text goes, code page, version, then per
// round the query and what is done around it), then the text.

constexpr std::size_t kPresetChoiceBytes = 64;

// One round's choices as preset_text reads them; 0 is the plain choice of each.
struct PresetRound {
    std::uint8_t colorMode = 0;  // 1, 2, 3: colour, monochrome, second colour mode first
    std::uint8_t source = 0;     // any, 1, 2, 3
    std::uint8_t sourceOption = 0;
    std::uint8_t paper = 0;  // any, 9, 1, 70, else the number itself
    std::uint8_t type = 0;   // any, best, 1, 2, 3, 5, 0, -2
    std::uint8_t color = 0;  // any, 1, 2, 3, any, 1, 0, 4
    std::uint8_t userOnly = 0;
    std::uint8_t reserved = 0;
    std::uint8_t file = 0;         // the round's file, none, a missing one, a long name
    std::uint8_t orientation = 0;  // portrait, landscape, ...
    std::uint8_t applied = 0;      // the number applied, modulo the count + 1
    std::uint8_t presetId = 0;     // below 0xC0: one the round read, else anyId
    std::uint8_t anyId[2] = {};
    std::uint8_t idOrientation = 0;
    std::uint8_t move = 0;  // 6: attached anew, 7: attached to otherPrinter
    std::uint8_t otherPrinter = 0;
};

Bytes PresetSeed(Model model, bool callerText, bool doubleByte,
                 std::initializer_list<PresetRound> rounds, const std::string& text) {
    Bytes seed{static_cast<std::uint8_t>(model), static_cast<std::uint8_t>(callerText ? 1 : 0),
               static_cast<std::uint8_t>(doubleByte ? 1 : 0), 0};
    for (const PresetRound& r : rounds) {
        Append(seed, &r, sizeof r);
        static_assert(sizeof(PresetRound) == 17);
    }
    seed.resize(kPresetChoiceBytes, 0);
    AppendText(seed, text);
    return seed;
}

// The text of the model's preset file as the installer puts it on a machine.
std::string PresetText(Model which) {
    fuzzing::PrepareSampleMachine();
    const std::optional<std::string> text =
        platform::sim::FileContents(fuzzing::PresetFilePath(SampleModel(which)));
    return text ? *text : std::string();
}

void PresetTextSeeds(const fs::path& directory) {
    const char* names[] = {"desk", "roll", "large"};
    for (Model model : {kDesk, kRoll, kLarge})
        Write(directory, names[model], PresetSeed(model, false, false, {}, PresetText(model)));
    // Queries of each kind, with the colour mode changed first and an attach anew between.
    Write(directory, "desk_queries",
          PresetSeed(kDesk, false, false,
                     {{.colorMode = 2, .type = 1, .color = 3, .orientation = 1},
                      {.source = 1,
                       .sourceOption = 1,
                       .paper = 1,
                       .type = 2,
                       .color = 1,
                       .presetId = 1,
                       .move = 6},
                      {.colorMode = 1, .paper = 2, .type = 2, .color = 2}},
                     PresetText(kDesk)));
    // A caller's file with a header and presets of its own, merged into the driver's.
    const std::string caller =
        "[Header]\r\nVersion=1\r\n"
        "[PicPresetList]\r\n10000=Mine\r\n10001=Theirs\r\n"
        "[Mine]\r\nPresetID=10000\r\nPresetName=\"Mine, \"\"quoted\"\"\"\r\nPresetType=1\r\n"
        "CodeNo=0x0\r\nColorSetting=3\r\nPaperID=9\r\nRollPaperHeight=0\r\n"
        "ColorManagementMode=2\r\nSource=1\r\nBidirectional=1\r\nMediaID=258,257\r\n"
        "SourceOption=2,1\r\nAutoCutMode=1,0\r\nPriority=21,31\r\n"
        "#if WIN32\r\n[Theirs]\r\n#else\r\n[Other]\r\n#endif\r\n"
        "PresetID=10001\r\nPresetName=Theirs\r\nPresetType=2\r\nColorSetting=2\r\n"
        "PaperID=1\r\nRollPaperHeight=0\r\nColorManagementMode=1\r\nSource=1\r\n"
        "MediaID=261,257\r\nSourceOption=1\r\nAutoCutMode=0\r\nPriority=12,31 ; the last\r\n";
    Write(directory, "desk_caller_file",
          PresetSeed(kDesk, true, false, {{.applied = 4}, {.userOnly = 7}, {.type = 1}}, caller));
    // Under the double-byte code page, with names in it.
    std::string text = PresetText(kDesk);
    const std::string draft = "PresetName=\"Draft\"";
    text.replace(text.find(draft), draft.size(), "PresetName=\"\x82\xA0\x93\x5C\x81\x5B\"");
    Write(directory, "desk_double_byte", PresetSeed(kDesk, false, true, {}, text));
    // Numbers in every form the keys take: codes in hexadecimal and octal, a sign, and values
    // beyond 32 bits.
    text = PresetText(kDesk);
    const std::pair<std::string, std::string> odd[] = {
        {"PresetID=1\n", "PresetID=1\nCodeNo=0x0\n"},
        {"PresetID=2\n", "PresetID=2\nCodeNo=000\n"},
        {"PresetID=3\n", "PresetID= +3\nCodeNo=0XfF\n"},
        {"Priority=30", "Priority=-99999999999,30"},
        {"Priority=11,10", "Priority=11,99999999999"},
    };
    for (const auto& [from, to] : odd)
        text.replace(text.find(from), from.size(), to);
    Write(directory, "desk_odd_values", PresetSeed(kDesk, false, false, {}, text));
}

// ---- pic_calls: the first handle's printer and version, then calls of handle and operation
// with their argument.

class PicCalls {
  public:
    // A user paper of the first printer's model: 16-bit width and length, and the unit.
    struct UserPaper {
        std::int16_t width;
        std::int16_t length;
        bool tenthMm;
    };
    // printer: 0 to 2 a sample printer, 3 the default; version: 0 plain, 1 every feature.
    PicCalls(std::uint8_t printer, std::uint8_t version,
             std::initializer_list<UserPaper> papers = {})
        : bytes_{printer, static_cast<std::uint8_t>(papers.size())} {
        for (const UserPaper& paper : papers) {
            AppendValue(bytes_, paper.width);
            AppendValue(bytes_, paper.length);
            bytes_.push_back(paper.tenthMm ? 1 : 0);
        }
        bytes_.push_back(version);
    }
    PicCalls& Add(int handle, PicOperation operation, const Bytes& argument = {}) {
        bytes_.push_back(static_cast<std::uint8_t>(operation << 1 | handle));
        bytes_.push_back(static_cast<std::uint8_t>(argument.size()));
        Append(bytes_, argument.data(), argument.size());
        return *this;
    }
    const Bytes& Seed() const { return bytes_; }

  private:
    Bytes bytes_;
};

// A request of items, each given as its id and the entry of its list that it takes (a value
// choice of 0), with the set-flag on and nothing held.
Bytes ItemRequest(std::initializer_list<std::pair<int, int>> items) {
    Bytes argument{0, static_cast<std::uint8_t>(items.size() - 1)};
    for (const auto& [id, entry] : items) {
        argument.push_back(static_cast<std::uint8_t>(id - 1));
        argument.push_back(0);
        argument.push_back(static_cast<std::uint8_t>(entry));
        argument.push_back(0);
        argument.push_back(0);
    }
    return argument;
}

void PicCallsSeeds(const fs::path& directory) {
    using enum fuzzing::PicOperation;
    for (Model model : {kDesk, kRoll, kLarge}) {
        PicCalls calls(static_cast<std::uint8_t>(model), 0);
        calls.Add(0, kGetData)
            .Add(0, kGetRange)
            .Add(0, kGetString, {1, 0})
            .Add(0, kGetString, {4, 1, 0})
            .Add(0, kGetPrintingInfo)
            .Add(0, kGetDevMode)
            .Add(0, kSetDevMode)
            .Add(0, kSetToDriver)
            .Add(0, kWide)
            .Add(0, kDispose);
        const char* names[] = {"desk_reads", "roll_reads", "large_reads"};
        Write(directory, names[model], calls.Seed());
    }

    PicCalls desk(0, 1);
    desk.Add(0, kGetData)
        .Add(0, kSetData, ItemRequest({{PIC_ITEM_PAPER_SIZE, 1}, {PIC_ITEM_MEDIA_TYPE, 2}}))
        .Add(0, kSetData, ItemRequest({{PIC_ITEM_COLOR_MODE, 1}, {PIC_ITEM_QUALITY, 1}}))
        .Add(0, kSetData, ItemRequest({{PIC_ITEM_LAYOUT, 1}, {PIC_ITEM_POSTER_OPTION, 0}}))
        .Add(0, kPrintDialog, {0, 0, 2, 0x36, 0x00, 3, 0x00, 0x2C, 0x00, 2, 0x00})
        .Add(0, kGetDevMode)
        .Add(0, kSetDevMode, {0, 1, 0xD8, 0x00, 1, 0})
        .Add(0, kExtension)
        .Add(0, kGetPrintingInfo);
    Write(directory, "desk_changes", desk.Seed());

    // Two handles: a preset instance on the roll printer beside the default printer's, the
    // DEVMODE of one offered to the other.
    PicCalls two(3, 0);
    two.Add(1, kCreate, {1, 1})
        .Add(1, kAttach, {3, 1})
        .Add(1, kGetDevMode)
        .Add(0, kGetDevMode)
        .Add(0, kSetDevMode, {4})
        .Add(1, kSetDevMode, {7, 0, 100, 0, 0xFC, 0x02})
        .Add(1, kPresets, {0})
        .Add(1, kPresets, {2, 1})
        .Add(1, kExtension)
        .Add(0, kAttach, {0, 2})
        .Add(1, kDispose)
        .Add(1, kGetData);
    Write(directory, "two_handles", two.Seed());

    // On the borderless feeder, whose device page follows the paper, DEVMODEs of the caller's
    // that ask for a custom size (dmFields at 40 with the paper size, dmPaperSize 256 at 46,
    // 200 x 300 mm at 664 and 668, in 0.1 mm at 672) and for the first user paper of the
    // model's store (paper id 768, PaperIndex 12 at 218, past the model's papers).
    PicCalls custom(0, 0, {{1500, 2500, true}, {800, 1100, false}});
    custom.Add(0, kSetData, ItemRequest({{PIC_ITEM_PAPER_SOURCE, 1}}))
        .Add(0, kGetDevMode)
        .Add(0, kSetDevMode, {0,    5,    40,   0,    0x03, 0x02, 46,   0,    0x00, 0x01, 0x98,
                              0x02, 0xD0, 0x07, 0x9C, 0x02, 0xB8, 0x0B, 0xA0, 0x02, 1,    0})
        .Add(0, kGetData)
        .Add(0, kGetPrintingInfo)
        .Add(0, kSetDevMode, {0, 3, 40, 0, 0x03, 0x02, 46, 0, 0x00, 0x03, 0xDA, 0x00, 12, 0})
        .Add(0, kGetPrintingInfo)
        .Add(0, kGetString, {2, 0})
        .Add(0, kGetRange);
    Write(directory, "desk_custom_and_user_papers", custom.Seed());

    // The large printer's roll 500 mm long (item 3 with a value of its own), at 400 % (dmScale
    // at 52).
    PicCalls scaled(2, 1);
    scaled.Add(0, kSetData, {0, 0, PIC_ITEM_CUSTOM_LENGTH - 1, 6, 0x88, 0x13, 0, 0, 0, 0})
        .Add(0, kGetPrintingInfo)
        .Add(0, kGetDevMode)
        .Add(0, kSetDevMode, {0, 1, 52, 0, 0x90, 0x01})
        .Add(0, kGetPrintingInfo)
        .Add(0, kSetToDriver)
        .Add(0, kGetPrintingInfo);
    Write(directory, "large_scaled", scaled.Seed());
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
    PresetTextSeeds(corpus / "preset_text");
    PicCallsSeeds(corpus / "pic_calls");
    platform::sim::Reset();
    return 0;
}
