// Each sample model's configuration data loads from its files into the registry cache, and
// then from the cache alone: natively on the simulated machine, and under Wine with the real
// registry and the sample installed into the Windows installation.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/config/cfg_dat.h"
#include "foundation/config/cfg_image.h"
#include "foundation/registry/printer_registry.h"
#include "platform/files.h"
#include "platform/modules.h"
#include "sample/models/sample_models.h"
#include "sample_load_setup.h"

namespace {

std::string SystemPath(const std::string& name) {
    char directory[260] = {};
    platform::SystemDirectory(directory, sizeof directory);
    return std::string(directory) + "\\" + name;
}

// Gives an empty vector if the file cannot be opened. The final resize trims the buffer to the
// bytes that were really read, so a short read leaves no zero tail.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    platform::UniqueFile file(
        platform::OpenFile(path.c_str(), platform::access::kRead, platform::share::kRead, nullptr,
                           platform::Disposition::kOpenExisting, platform::attributes::kNormal));
    std::vector<std::uint8_t> bytes;
    if (!file) return bytes;
    bytes.resize(platform::FileSize(file.Get()));
    std::uint32_t read = 0;
    platform::ReadFile(file.Get(), bytes.data(), static_cast<std::uint32_t>(bytes.size()), &read);
    bytes.resize(read);
    return bytes;
}

bool WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    platform::UniqueFile file(
        platform::OpenFile(path.c_str(), platform::access::kWrite, platform::share::kNone, nullptr,
                           platform::Disposition::kCreateAlways, platform::attributes::kNormal));
    std::uint32_t written = 0;
    // A write that succeeds but stores fewer bytes than asked counts as a failure too.
    return file &&
           platform::WriteFile(file.Get(), bytes.data(), static_cast<std::uint32_t>(bytes.size()),
                               &written) &&
           written == bytes.size();
}

// Puts a model's configuration files away for the life of the object, and back afterwards.
class HiddenCfgFiles {
  public:
    explicit HiddenCfgFiles(const sample::PrinterModel& model) {
        for (const sample::DriverFile& file : model.systemFiles) {
            // The length test must come first: for a name under four characters, size() - 4 would
            // wrap round and substr would throw.
            if (file.name.size() < 4 || file.name.substr(file.name.size() - 4) != ".cfg") continue;
            std::string path = SystemPath(file.name);
            // The content has to be in memory before the file is deleted, since this copy is what
            // the destructor writes back.
            saved_.push_back({path, ReadWholeFile(path)});
            EXPECT_TRUE(platform::DeleteFile(path.c_str())) << path;
        }
    }
    // Runs on a failed ASSERT as well, so the files return even if the test stops early.
    ~HiddenCfgFiles() {
        for (const auto& [path, bytes] : saved_)
            EXPECT_TRUE(WriteWholeFile(path, bytes)) << path;
    }
    std::size_t count() const { return saved_.size(); }

  private:
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> saved_;
};

// The figures that both Load and Expected fill in, so that they can be compared one by one. The 56
// bytes are the size of one paper record.
struct Loaded {
    int version = 0, papers = 0, sources = 0, mediaTypes = 0, media = 0, items = 0, inkSets = 0;
    std::vector<std::uint8_t> firstPaper = std::vector<std::uint8_t>(56);
};

// Uses a new CCfgDat for each call, so nothing the object held in an earlier load can answer for a
// later one.
Loaded Load(const sample::PrinterModel& model) {
    CCfgDat data;
    EXPECT_EQ(data.InitNames(model.printerName.c_str(), model.modelName.c_str()), 1);
    Loaded loaded;
    data.GetCfgVersion(&loaded.version);
    data.GetPaperCount(&loaded.papers);
    data.GetSourceCount(&loaded.sources);
    data.GetMediaTypeCount(&loaded.mediaTypes);
    data.GetMediaCount(&loaded.media);
    data.GetItemCount(&loaded.items);
    data.GetInkSetCount(&loaded.inkSets);
    data.GetPaperRecord(0, loaded.firstPaper.data(), loaded.firstPaper.size());
    return loaded;
}

// What the model's first configuration file says of itself, read straight from its bytes.
Loaded Expected(const sample::PrinterModel& model) {
    Loaded expected;
    for (const sample::DriverFile& file : model.systemFiles) {
        if (file.name.size() < 4 || file.name.substr(file.name.size() - 4) != ".cfg") continue;
        cfg::CfgDatImage top;
        std::memcpy(&top, file.bytes.data(), sizeof top);
        cfg::CfgHeader items;
        std::memcpy(&items, file.bytes.data() + top.cfgOffset, sizeof items);
        cfg::CfgDatHeader dat;
        std::memcpy(&dat, file.bytes.data() + top.datOffset, sizeof dat);
        expected.version = items.version;
        expected.papers = dat.tableCount[static_cast<int>(cfg::Table::kPapers)];
        expected.sources = dat.tableCount[static_cast<int>(cfg::Table::kPaperSources)];
        expected.mediaTypes = dat.tableCount[static_cast<int>(cfg::Table::kMediaTypes)];
        expected.media = dat.tableCount[static_cast<int>(cfg::Table::kMedia)];
        // Groups 3 and 4 are not added, because only the first three have item records.
        expected.items = items.groupCount[0] + items.groupCount[1] + items.groupCount[2];
        expected.inkSets = dat.InkSetCount;
        // Papers are the first table after the ink sets. With two ink sets of 32 bytes, the first
        // paper lies 128 + 64 = 192 bytes into the part.
        const std::size_t firstPaper =
            top.datOffset + sizeof dat + dat.InkSetCount * sizeof(cfg::InkSetRecord);
        std::memcpy(expected.firstPaper.data(), file.bytes.data() + firstPaper,
                    expected.firstPaper.size());
        // Stops at the first configuration file; a model may have more than one.
        break;
    }
    return expected;
}

// The last argument names the pass in a failure message, since the test calls this twice with the
// same expected values.
void ExpectSame(const Loaded& loaded, const Loaded& expected, const char* from) {
    EXPECT_EQ(loaded.version, expected.version) << from;
    EXPECT_EQ(loaded.papers, expected.papers) << from;
    EXPECT_EQ(loaded.sources, expected.sources) << from;
    EXPECT_EQ(loaded.mediaTypes, expected.mediaTypes) << from;
    EXPECT_EQ(loaded.media, expected.media) << from;
    EXPECT_EQ(loaded.items, expected.items) << from;
    EXPECT_EQ(loaded.inkSets, expected.inkSets) << from;
    EXPECT_EQ(loaded.firstPaper, expected.firstPaper) << from;
}

class SampleModelLoad : public testing::TestWithParam<int> {
  protected:
    void SetUp() override { PrepareSampleMachine(); }
    void TearDown() override { CheckSampleMachine(); }
};

TEST_P(SampleModelLoad, LoadsFromItsFilesAndThenFromTheCacheAlone) {
    const std::vector<sample::PrinterModel> models = sample::SampleModels();
    const sample::PrinterModel& model = models.at(static_cast<std::size_t>(GetParam()));

    CPrinterRegistry registry;
    ASSERT_EQ(registry.Init(model.printerName.c_str(), model.modelName.c_str()), 1);
    const std::string cacheKey = "Software\\MIRVO\\9XPrinterDriver\\CFG_DAT\\" + model.modelName;
    // Removes the model's cached data first, so that the first load cannot be answered from an
    // earlier run. The real registry keeps its content between runs.
    registry.RemoveKeyTree(cacheKey.c_str(), static_cast<int>(RegValueId::kCallerValue), 0);

    const Loaded expected = Expected(model);
    ASSERT_EQ(expected.version, 0x710);
    // Counts start at zero in Loaded, so without papers a load that fetched nothing could look
    // much like the expected result.
    ASSERT_GT(expected.papers, 0);
    ExpectSame(Load(model), expected, "from the files");

    std::uint32_t flag = 0, size = 0;
    // The first load must have set this flag to 1 in the cache; it is read before the files are
    // put away.
    EXPECT_EQ(registry.ReadCfgCacheValue(model.modelName.c_str(), "UIDAT_FLAG", nullptr, &flag,
                                         sizeof flag, &size, "UIDAT_FLAG"),
              0u);
    EXPECT_EQ(flag, 1u) << "the cache is not marked complete";

    // From this line to the end of the test the files are gone, so the second load has only the
    // cache to draw on.
    HiddenCfgFiles hidden(model);
    // If no file had been hidden, the second load could read the files again and the test would
    // show nothing about the cache.
    ASSERT_GT(hidden.count(), 0u);
    ExpectSame(Load(model), expected, "from the cache alone");
}

// Range leaves out its end, so the indices are 0, 1 and 2. They must match the number of models,
// since at() throws on an index past the last.
INSTANTIATE_TEST_SUITE_P(EachModel, SampleModelLoad, testing::Range(0, 3));

}  // namespace
