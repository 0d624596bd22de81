#include "bench_models.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/devmode/devmode_flags.h"
#include "platform/modules.h"
#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"
#include "sample/simulated/sample_data.h"

// Units as the image holds them: paper sizes in 1/360 inch, custom-size limits in 0.1 mm,
// resolutions in dots per inch.
namespace bench {
namespace {

using namespace cfg;

// Source indices, in the order of the configuration's source table.
enum SourceIndex : int {
    kFeederIndex = 0,
    kBorderlessIndex = 1,
    kManualIndex = 2,
    kCassetteIndex = 3,
    kRearTrayIndex = 4,
    kPhotoTrayIndex = 5,
    kSourceCount = 6,
};

// Source name ids (string 1530 + id): 1 to 3 are the sample's texts, 11 to 13 the bench DLL's.
constexpr std::int16_t kNameFeeder = 1;
constexpr std::int16_t kNameManual = 2;
constexpr std::int16_t kNameBorderless = 3;
constexpr std::int16_t kNameCassette = 11;
constexpr std::int16_t kNameRearTray = 12;
constexpr std::int16_t kNamePhotoTray = 13;
constexpr int kSourceNameBase = 1530;
constexpr int kMediaTypeNameBase = 1100;

constexpr int kBasePapers = 40;
constexpr int kMediaTypes = 30;
constexpr std::int16_t kCustomPaper = 256;
constexpr std::int32_t kFirstMediaTypeId = 257;

// Media types by index: 0-4 the feeder's, 5-9 the cassette's (so the two share none), 10-19
// photo types for the feeder, the borderless feeder and the photo tray (10-14 colour only),
// 20-29 special media for the manual feed, the rear tray and the photo tray.
constexpr int kCassetteTypes = 5;
constexpr int kPhotoTypes = 10;
constexpr int kColorOnlyTypesEnd = 15;
constexpr int kSpecialTypes = 20;

std::uint32_t MediaTypeSources(int typeIndex) {
    if (typeIndex < kCassetteTypes) return sample::SourceMask({kFeederIndex, kManualIndex});
    if (typeIndex < kPhotoTypes) return sample::SourceMask({kCassetteIndex, kRearTrayIndex});
    if (typeIndex < kSpecialTypes) {
        return sample::SourceMask({kFeederIndex, kBorderlessIndex, kManualIndex, kPhotoTrayIndex});
    }
    return sample::SourceMask({kManualIndex, kRearTrayIndex, kPhotoTrayIndex});
}

// Item ids name the print quality: word 2 of the item gives the quality level; the photo
// qualities 6 and 15 are told by their id.
struct Quality {
    std::int16_t id;
    std::int16_t level;
    bool photo;
};
constexpr std::array<Quality, 5> kQualities = {{
    {3, 3, false},  // draft
    {1, 1, false},  // normal
    {2, 2, false},  // fine
    {6, 0, true},   // photo
    {15, 0, true},  // best photo
}};
constexpr std::int16_t kNormalQuality = 1;

// Papers: ids 1 up, one after the other, and the custom size 256 last. Sizes grow evenly from
// 1400 x 1979 to 4600 x 6504 (about 3.9 x 5.5 to 12.8 x 18.1 inches), metric and inch papers in
// turn. Every paper fits the feeder, the manual feed, the cassette and the rear tray but the
// widest fifth, which fits the manual feed alone; those up to 8.5 inches wide also fit the
// borderless feeder and the photo tray.
std::vector<cfg::CfgPaperRecord> Papers(int count) {
    const std::uint32_t sheets =
        sample::SourceMask({kFeederIndex, kManualIndex, kCassetteIndex, kRearTrayIndex});
    const std::uint32_t small = sheets | sample::SourceMask({kBorderlessIndex, kPhotoTrayIndex});
    const std::uint32_t manualOnly = sample::SourceMask({kManualIndex});
    constexpr std::int32_t kNarrowest = 1400;
    constexpr std::int32_t kWidest = 4600;
    constexpr std::int32_t kSmallWidth = 3060;
    const int sized = count - 1;
    std::vector<cfg::CfgPaperRecord> papers;
    for (int i = 0; i < sized; ++i) {
        const std::int32_t width = kNarrowest + (kWidest - kNarrowest) * i / (sized - 1);
        const std::int32_t length = width * 1414 / 1000;
        std::uint32_t mask = width <= kSmallWidth ? small : sheets;
        if (i >= sized - sized / 5) mask = manualOnly;
        papers.push_back(sample::Paper(static_cast<std::int16_t>(i + 1), width, length, mask));
    }
    papers.push_back(
        sample::Paper(kCustomPaper, 2976, 4209,
                      sample::SourceMask({kFeederIndex, kManualIndex, kCassetteIndex})));
    for (std::size_t i = 0; i < papers.size(); ++i) {
        cfg::CfgPaperRecord& paper = papers[i];
        paper.Flags4 = i % 2 == 0 ? PaperFlags4::kMetric : PaperFlags4::kInch;
        paper.Flags24 = 1;  // default margin kind 0
        // Margin record 0 for the page, record 1 wherever the page is borderless.
        paper.Word32 = 0;
        paper.Word34 = 1;
        paper.Word44 = 1;
        paper.Word48 = 1;
    }
    return papers;
}

cfg::PaperSourceRecord SheetSource(std::int16_t id, std::int16_t nameId, std::uint32_t flags8,
                                   std::uint32_t flags12) {
    cfg::PaperSourceRecord source = sample::Source(id, nameId, flags8, flags12);
    source.MinCustomSize = {890, 1270};
    source.MaxCustomSize = {3290, 4830};
    source.Dword48 = 4664;  // the widest printable width: 12.96 inches
    return source;
}

std::vector<cfg::PaperSourceRecord> Sources() {
    std::vector<cfg::PaperSourceRecord> sources = {
        SheetSource(kFeederSource, kNameFeeder, SourceFlags8::kDuplex, 0),
        SheetSource(270, kNameBorderless, SourceFlags8::kBorderless | SourceFlags8::kNoLayouts, 0),
        SheetSource(4, kNameManual, 0, SourceFlags12::kKind4),
        SheetSource(kCassetteSource, kNameCassette, SourceFlags8::kDuplex, 0),
        SheetSource(3, kNameRearTray, 0, 0),
        SheetSource(15, kNamePhotoTray, 0, 0),
    };
    sources[kFeederIndex].MaxCustomSize = {3290, 11176};
    return sources;
}

// The medium number mediumId of a media type: every medium offers the colour modes of its type
// with the first print mode, colour-management mode 0 (and 2 in colour) and PrivateWord238 0;
// the first medium of a type prints at 720 dpi, the others at 360 and 720 in turn.
cfg::MediaRecord Medium(const cfg::MediaTypeRecord& type, std::int16_t mediumId,
                        std::uint16_t colorModes) {
    cfg::MediaRecord media =
        sample::Media(mediumId, type.Id, static_cast<std::uint32_t>(type.Flags4), colorModes);
    sample::SetMediaResolution(media, mediumId % 2 == 1 ? 720 : 360);
    if (colorModes & MediaColorModes::kMode1) {
        media.Color = sample::ModeBlock(
            ModeFlags18::kWord238Value0,
            ModeFlags22::kColorManagementMode0 | ModeFlags22::kColorManagementMode2,
            ModeFlags28::kPrintMode0);
    }
    if (colorModes & MediaColorModes::kMode0) {
        media.Mono =
            sample::ModeBlock(ModeFlags18::kWord238Value0, ModeFlags22::kColorManagementMode0,
                              ModeFlags28::kPrintMode0);
    }
    return media;
}

// One item per quality and colour mode of the medium, in group 1.
void AddItems(sample::CfgModel& model, const cfg::MediaRecord& media) {
    for (const Quality& quality : kQualities) {
        for (std::int16_t colorMode = 0; colorMode < 2; ++colorMode) {
            const std::uint16_t modeBit =
                colorMode == 0 ? MediaColorModes::kMode0 : MediaColorModes::kMode1;
            if ((media.ColorModes & modeBit) == 0) continue;
            cfg::CfgItemRecord item =
                sample::Item(quality.id, media.MediaTypeId, media.Id, colorMode,
                             static_cast<std::uint32_t>(media.Flags16));
            item.Word2 = quality.level;
            if (quality.photo) item.Flags112 = sample::Mask32(ItemFlags112::kSearchCandidate);
            model.itemGroups[1].push_back(item);
        }
    }
}

// The default item: plain paper, first medium, normal quality, in colour.
void MarkDefaultItem(sample::CfgModel& model) {
    for (cfg::CfgItemRecord& item : model.itemGroups[1]) {
        if (item.MediaTypeId == kPlainMediaType && item.MediaId == 1 && item.Id == kNormalQuality &&
            item.ColorMode == 1) {
            item.Flags108 = sample::Mask32(ItemFlags108::kDefaultItem);
            return;
        }
    }
    throw std::logic_error("the bench model has no default item");
}

std::string CfgBaseName(int scale) { return scale == 1 ? "MVBNCH40" : "MVBNC160"; }

void CheckScale(int scale) {
    if (scale != 1 && scale != 4) {
        throw std::invalid_argument("the bench models have scales 1 and 4");
    }
}

// ---- Installation.

constexpr const char* kResourceDll = "MVBENCRC";
constexpr const char* kVifName = "MVBENCH";
constexpr const char* kPresetFile = "MVBNPRE.TXT";

std::string BenchDataDirectory() { return MVUICT_BENCH_DATA_DIR; }

// The driver file names of one scale: a four-letter stem per model, the shared resource DLL
// and model information file, and the configuration file.
platform::sim::LookupData LookupOf(int scale) {
    const std::string stem = scale == 1 ? "MVB1" : "MVB4";
    platform::sim::LookupData data;
    const std::pair<int, std::string> names[] = {
        {1, stem + "GR"},   {2, kResourceDll},  {3, stem + "HLP"},  {4, stem + "UI"},
        {11, stem + "00"},  {13, stem + "LNG"}, {17, kResourceDll}, {19, stem + "STM"},
        {20, kResourceDll}, {21, stem + "CMD"}, {23, stem + "COL"}, {25, stem + "PRV"},
        {27, stem + "DRV"}, {28, stem + "00"},  {29, kVifName},     {35, stem + "REP"},
        {36, stem + "EXT"}, {37, stem + "TRN"}, {39, stem + "UTL"}, {41, stem + "OPT"},
        {42, stem + "NET"},
    };
    for (const auto& [index, name] : names)
        data.names[index] = name;
    data.lists[1] =
        platform::sim::MakeLookupList({stem + "GR", stem + "UI", stem + "CMD", stem + "COL"});
    data.lists[2] = platform::sim::MakeLookupList({stem + "STM"});
    data.lists[3] = platform::sim::MakeLookupList({CfgBaseName(scale)});
    data.values = std::vector<std::uint16_t>{0x51, 0x52, 0x53, 0x54, 0};  // the ink key, then 0
    return data;
}

// The sample's strings and bitmaps, with the names of the bench papers (string id = paper id),
// sources and media types of the largest scale in place of the sample's.
platform::sim::ModuleImage ResourceDll() {
    const std::string sampleData = sample::SampleDataDirectory();
    sample::ResourceScript script =
        sample::ParseResourceScript(sample::ReadDataFile(sampleData + "/strings.rc"), sampleData);
    const sample::CfgModel largest = BenchCfgModel(4);
    for (const cfg::CfgPaperRecord& paper : largest.papers) {
        if (paper.Id != kCustomPaper) {
            script.strings[static_cast<std::uint32_t>(paper.Word2)] =
                "Bench paper " + std::to_string(paper.Id);
        }
    }
    const std::pair<std::int16_t, const char*> sourceNames[] = {
        {kNameCassette, "Lower Cassette"},
        {kNameRearTray, "Rear Tray"},
        {kNamePhotoTray, "Photo Tray"},
    };
    for (const auto& [nameId, name] : sourceNames)
        script.strings[static_cast<std::uint32_t>(kSourceNameBase + nameId)] = name;
    for (const cfg::MediaTypeRecord& type : largest.mediaTypes) {
        script.strings[static_cast<std::uint32_t>(kMediaTypeNameBase + type.NameId)] =
            "Bench media " + std::to_string(type.NameId);
    }
    platform::sim::ModuleImage image;
    image.strings = std::move(script.strings);
    image.resources = std::move(script.resources);
    return image;
}

}  // namespace

ModelCounts CountsOf(int scale) {
    CheckScale(scale);
    return {.papers = kBasePapers * scale,
            .sources = kSourceCount,
            .mediaTypes = kMediaTypes,
            .media = kMediaTypes * scale,
            .qualities = static_cast<int>(kQualities.size()),
            .colorModes = 2};
}

std::string ModelName(int scale) {
    CheckScale(scale);
    return "MV Bench " + std::to_string(CountsOf(scale).papers);
}

std::string PrinterName(int scale) { return ModelName(scale) + " Queue"; }

sample::CfgModel BenchCfgModel(int scale) {
    const ModelCounts counts = CountsOf(scale);
    sample::CfgModel model;
    model.header.Flags16 = devmode::DmFields::kOrientation | devmode::DmFields::kPaperSize |
                           devmode::DmFields::kCopies | devmode::DmFields::kDefaultSource |
                           devmode::DmFields::kColor | devmode::DmFields::kDuplex |
                           devmode::DmFields::kCollate | devmode::DmFields::kMediaType;
    model.header.Flags20 = DatFlags20::kDuplexMode1;
    model.header.Flags24 = DatFlags24::kConfigMargins;
    model.header.Flags28 = DatFlags28::kBidirectional | DatFlags28::kManualFeed;
    model.header.InkConfig = sample::InkConfig(4, 4, false);
    model.header.InkKeyMask = 0x0F;
    model.header.Byte121 = 1;     // the instance interface's header byte code
    model.header.Bytes80[0] = 2;  // job layout version
    model.header.Bytes80[1] = 2;  // job command version
    model.inkSets.push_back(sample::InkSet({0x51, 0x52, 0x53, 0x54}));

    model.sources = Sources();
    model.margins = {sample::Margins(42, 42, 42, 42), sample::Margins(0, 0, 0, 0)};
    model.papers = Papers(counts.papers);

    for (int t = 0; t < counts.mediaTypes; ++t) {
        const auto id = static_cast<std::int32_t>(kFirstMediaTypeId + t);
        const bool colorOnly = t >= kPhotoTypes && t < kColorOnlyTypesEnd;
        std::uint32_t flags8 = colorOnly ? MediaTypeFlags8::kNoMonochrome : 0;
        if (id == kPlainMediaType) flags8 |= MediaTypeFlags8::kDefaultMediaType;
        model.mediaTypes.push_back(
            sample::MediaType(id, static_cast<std::int16_t>(t + 1), MediaTypeSources(t), flags8));
    }
    const int mediaPerType = counts.media / counts.mediaTypes;
    for (const cfg::MediaTypeRecord& type : model.mediaTypes) {
        const bool colorOnly =
            (static_cast<std::uint32_t>(type.Flags8) & MediaTypeFlags8::kNoMonochrome) != 0;
        const std::uint16_t modes =
            colorOnly ? MediaColorModes::kMode1
                      : std::uint16_t{MediaColorModes::kMode0 | MediaColorModes::kMode1};
        for (int m = 1; m <= mediaPerType; ++m) {
            model.media.push_back(Medium(type, static_cast<std::int16_t>(m), modes));
            AddItems(model, model.media.back());
        }
    }
    MarkDefaultItem(model);
    return model;
}

sample::PrinterModel BenchPrinterModel(int scale) {
    sample::PrinterModel printer;
    printer.modelName = ModelName(scale);
    printer.printerName = PrinterName(scale);
    printer.systemFiles.push_back(
        {CfgBaseName(scale) + ".cfg", sample::BuildCfgImage(BenchCfgModel(scale))});
    return printer;
}

void InstallBenchModels() {
    const std::string system = sample::SystemDirectory();
    const std::string data = BenchDataDirectory();
    platform::sim::RegisterModule(system + "\\" + kResourceDll + ".DLL", ResourceDll());
    platform::sim::PutFile(system + "\\" + kVifName + ".VIF",
                           sample::ReadDataFile(data + "/" + kVifName + ".VIF"));
    platform::sim::PutFile(system + "\\" + kPresetFile,
                           sample::ReadDataFile(data + "/" + kPresetFile));
    for (int scale : kScales) {
        const sample::PrinterModel printer = BenchPrinterModel(scale);
        for (const sample::DriverFile& file : printer.systemFiles)
            platform::sim::PutFile(system + "\\" + file.name, file.bytes);
        platform::sim::RegisterLookup("", printer.modelName, LookupOf(scale));
        platform::sim::AddPrinter(printer.printerName, printer.modelName, "FILE:");
    }
}

}  // namespace bench
