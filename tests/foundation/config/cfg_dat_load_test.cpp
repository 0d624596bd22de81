/*
 * Checks how CCfgDat loads a printer's configuration through a cache in the registry, on a machine
 * whose files, registry, memory and message boxes are simulated. A test puts files or cache values
 * in place, creates an object and calls a getter; that first call fills the cache from the files
 * unless UIDAT_FLAG is already 1, then reads an image back from the cache and parses it. The
 * outcome is judged by the getters, the raw cache values and the messages shown. The machine
 * outlives the objects, so the table-driven tests call Reset and then SetUpPrinter before each
 * case. A failed load is tried again by the next getter, so messages have to be compared before
 * more getters run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/config/cfg_dat_fixture.h"

namespace {

using cfgtest::Bytes;
using cfgtest::TestImage;
using platform::sim::Service;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The tests compare these three texts whole, so each must match the message of the loader to the
// letter.
constexpr char kNotExist[] = "Not Exist cfg/dat data. Please install again.";
constexpr char kCfgVersion[] = "Version Error of cfg data. Please install again.";
constexpr char kDatVersion[] = "Version Error of dat data. Please install again.";

cfg::InkSetRecord InkSet(int set) {
    cfg::InkSetRecord record{};
    // Set 0 gets a key of 0x40 bytes, set 1 of 0x41 bytes and so on, so no two sets of an image
    // share a key.
    std::memset(record.Key, 0x40 + set, sizeof record.Key);
    return record;
}

// Must give the same bytes as InkSet, since a printer key selects a set by matching its record.
// KeyBytes(9) is all 0x49 and matches none of the sets the tests build.
Bytes KeyBytes(int set) { return Bytes(cfg::kInkKeySize, static_cast<std::uint8_t>(0x40 + set)); }

// One paper with the id, and inkSets ink sets whose keys are all 0x40 + the set's index.
TestImage SimpleImage(std::int16_t paperId, int inkSets = 1) {
    TestImage image;
    cfg::CfgPaperRecord paper{};
    paper.Id = paperId;
    image.papers.push_back(paper);
    image.items.resize(2);
    for (int set = 0; set < inkSets; ++set)
        image.inkSets.push_back(InkSet(set));
    return image;
}

// The pattern image with one ink set, so that it is cached as the single image.
TestImage SingleSetPattern() {
    TestImage image = cfgtest::PatternImage();
    image.inkSets.resize(1);
    return image;
}

int PaperId(CCfgDat& data) {
    // The -1 comes back if the getter writes nothing, so a failed load cannot pass for a real
    // paper id.
    int id = -1;
    EXPECT_EQ(data.GetPaperId(0, &id), 1);
    return id;
}

// The printer's "INKINF": 32 bytes with the key at 8.
void PutPrinterInkKey(const Bytes& key) {
    // With a 16-byte key, bytes 8 to 23 hold the key and the rest stay zero. The copy takes the
    // key's whole length, so a key may have at most 24 bytes.
    Bytes info(32, 0);
    std::memcpy(info.data() + 8, key.data(), key.size());
    // The path is spelled out because a free function cannot reach the fixture's protected
    // kDriverDataKey; both have to name the same printer.
    platform::sim::SetRegistryValue(platform::RegRoot::kLocalMachine,
                                    "System\\CurrentControlSet\\control\\Print\\Printers\\PRN1"
                                    "\\PrinterDriverData",
                                    "INKINF", platform::RegType::kBinary, info);
}

class CfgDatLoadTest : public CfgDatTest {
  protected:
    // After a failed load the plain counts still succeed and give 0, while GetExtCount, GetPaperId
    // and GetDatFlags16 return 0 themselves. Each getter called here may start another load and
    // show its message again, so callers compare the messages first.
    static void ExpectNothingLoaded(CCfgDat& data) {
        for (auto count :
             {&CCfgDat::GetCfgVersion, &CCfgDat::GetItemCapacity, &CCfgDat::GetItemCount,
              &CCfgDat::GetItemGroup4Count, &CCfgDat::GetPaperCount, &CCfgDat::GetSourceCount,
              &CCfgDat::GetMediaTypeCount, &CCfgDat::GetMediaCount, &CCfgDat::GetTable3Count,
              &CCfgDat::GetTable4Count, &CCfgDat::GetTable6Count, &CCfgDat::GetLfpCount,
              &CCfgDat::GetInkSetCount, &CCfgDat::GetDatDword68}) {
            EXPECT_EQ(Count(count, data), 0);
        }
        // Starts at -1 so that the final check for 0 proves that GetExtCount writes a result even
        // when it returns 0.
        int value = -1;
        EXPECT_EQ(data.GetExtCount(&value), 0);
        EXPECT_EQ(data.GetPaperId(0, &value), 0);
        EXPECT_EQ(data.GetDatFlags16(&value), 0);
        EXPECT_EQ(value, 0);  // from GetExtCount
    }
};

TEST_F(CfgDatLoadTest, OneInkSetIsCachedUnderTheSingleName) {
    const Bytes image = SimpleImage(5).Build();
    PutCfgFile(0, image, 1234567);
    {
        PrinterCfgDat data;
        EXPECT_EQ(PaperId(data), 5);
        EXPECT_EQ(Count(&CCfgDat::GetCfgVersion, data), 0x710);
    }
    // The NUM value is the index of the last chunk, not the number of chunks: an image shorter
    // than 16300 bytes has one chunk and the value 0.
    EXPECT_EQ(CacheInt("CFGDAT_DATA", "CFGDAT_DATANUM"), 0);
    EXPECT_EQ(CacheValue("CFGDAT_DATA", "CFGDAT_DATA"), image);
    EXPECT_EQ(CacheInt("", "UIDAT_VERSION"), 1234567);
    EXPECT_EQ(CacheInt("", "UIDAT_FLAG"), 1);
    EXPECT_EQ(CacheValue("", "UI_VERSION"), Bytes({'1', '4', '.', '0', '.', '1', '8'}));
    EXPECT_THAT(MessageTexts(), IsEmpty());
}

// The last chunk is shorter than 16300 bytes by rule, so an exact multiple ends in an empty one.
// 40000 / 16300 gives 2, hence chunks 0 to 2 with 7400 bytes in the last; 16300 / 16300 gives 1,
// hence a full chunk and an empty one.
TEST_F(CfgDatLoadTest, ImagesAreStoredInChunksOf16300Bytes) {
    const struct {
        std::size_t size;
        std::vector<std::size_t> chunks;
    } cases[] = {
        {40000, {16300, 16300, 7400}},
        {16300, {16300, 0}},
        {600, {600}},
    };
    for (const auto& c : cases) {
        platform::sim::Reset();
        SetUpPrinter();
        Bytes image = SimpleImage(5).Build();
        // Brings the file to the exact size under test; zero bytes behind the built image must not
        // disturb the parsing.
        image.resize(c.size, 0);
        PutCfgFile(0, image);
        {
            PrinterCfgDat data;
            EXPECT_EQ(PaperId(data), 5) << c.size;
            // A null buffer of size 0 asks for the total size of the value without copying it.
            EXPECT_EQ(data.ReadChunkedValue("CFGDAT_DATA", nullptr, 0), c.size);
        }
        const auto chunks = static_cast<std::int32_t>(c.chunks.size() - 1);
        EXPECT_EQ(CacheInt("CFGDAT_DATA", "CFGDAT_DATANUM"), chunks) << c.size;
        std::size_t at = 0;
        for (std::size_t i = 0; i < c.chunks.size(); ++i) {
            // The first chunk has the bare name and the numbering goes on with 2, so 40000 bytes
            // fill CFGDAT_DATA, CFGDAT_DATA2 and CFGDAT_DATA3.
            const std::string name = i == 0 ? "CFGDAT_DATA" : "CFGDAT_DATA" + std::to_string(i + 1);
            const Bytes expected(image.begin() + static_cast<std::ptrdiff_t>(at),
                                 image.begin() + static_cast<std::ptrdiff_t>(at + c.chunks[i]));
            EXPECT_EQ(CacheValue("CFGDAT_DATA", name), expected) << c.size << " " << name;
            at += c.chunks[i];
        }
        // One name past the last chunk: for three chunks this is CFGDAT_DATA4, which must not
        // exist.
        EXPECT_EQ(CacheValue("CFGDAT_DATA", "CFGDAT_DATA" + std::to_string(c.chunks.size() + 1)),
                  std::nullopt);
    }
}

TEST_F(CfgDatLoadTest, ModelKeyValuesAreWrittenWhole) {
    PrinterCfgDat data;
    const Bytes time = IntBytes(77);
    // This name is stored as one plain value of the model key, without a subkey or a NUM value,
    // although it goes through the same method as the images.
    EXPECT_EQ(data.WriteChunkedValue("UIDAT_VERSION2", time.data(), 4), 1);
    EXPECT_EQ(CacheValue("", "UIDAT_VERSION2"), time);
    EXPECT_EQ(CacheValue("UIDAT_VERSION2", "UIDAT_VERSION2NUM"), std::nullopt);
}

TEST_F(CfgDatLoadTest, WithoutNamesEveryOperationShowsNotExist) {
    CCfgDat data;
    // With an empty model name the cache key ends at CFG_DAT, which is why the flag is read from
    // there below. It is written as 0, so the cache does not count as complete.
    data.InitNames("", "");
    int count = -1;
    EXPECT_EQ(data.GetPaperCount(&count), 1);
    EXPECT_EQ(count, 0);
    EXPECT_THAT(MessageTexts(), ElementsAre(kNotExist));
    const auto flag =
        platform::sim::ReadRegistryValue(platform::RegRoot::kLocalMachine,
                                         "Software\\MIRVO\\9XPrinterDriver\\CFG_DAT", "UIDAT_FLAG");
    ASSERT_TRUE(flag.has_value());
    EXPECT_EQ(flag->data, IntBytes(0));
    // Nothing was loaded, so the second getter tries again and adds a second message.
    EXPECT_EQ(data.GetMediaCount(&count), 1);
    EXPECT_THAT(MessageTexts(), ElementsAre(kNotExist, kNotExist));
    const auto boxes = platform::sim::MessageBoxes();
    EXPECT_EQ(boxes[0].caption, "UI DLL Message");
    EXPECT_EQ(boxes[0].flags, 0x10u);
}

TEST_F(CfgDatLoadTest, ACompleteCacheIsUsedUnchanged) {
    PutCfgFile(0, SimpleImage(5).Build(), 1000);
    {
        PrinterCfgDat data;
        EXPECT_EQ(PaperId(data), 5);
    }
    // The newer file with id 6 must be ignored: once the flag is 1, the time of the file is not a
    // reason to fill the cache again. Both the id and the stored time stay those of the first
    // file.
    PutCfgFile(0, SimpleImage(6).Build(), 2000);
    PrinterCfgDat data;
    EXPECT_EQ(PaperId(data), 5);
    EXPECT_EQ(CacheInt("", "UIDAT_VERSION"), 1000);
}

// A key in "INKINF" is looked up among the ink sets; without "INKINF" the image's default set
// counts. A key that no set has gives set 0 and not the default, as in {2, 1, 9, 0}, and an image
// with a single set uses set 0 whatever the key. The suffix follows the set: ucf for set 0, uc1
// for set 1, uc2 for set 2. USERD comes from the fixture's lookup data.
TEST_F(CfgDatLoadTest, TheInkSetChoosesTheUserSettingsFile) {
    const struct {
        int sets;
        int defaultSet;
        int printerKey;  // -1: no "INKINF"; 9: a key no set has
        int expectedSet;
        const char* expectedFile;
    } cases[] = {
        {2, 1, -1, 1, "C:\\WINDOWS\\USERD.uc1"}, {2, 0, -1, 0, "C:\\WINDOWS\\USERD.ucf"},
        {2, 0, 1, 1, "C:\\WINDOWS\\USERD.uc1"},  {2, 1, 9, 0, "C:\\WINDOWS\\USERD.ucf"},
        {3, 0, 2, 2, "C:\\WINDOWS\\USERD.uc2"},  {1, 0, 1, 0, "C:\\WINDOWS\\USERD.ucf"},
    };
    for (const auto& c : cases) {
        platform::sim::Reset();
        SetUpPrinter();
        TestImage image = SimpleImage(5, c.sets);
        image.dat.DefaultInkSetIndex = static_cast<std::uint16_t>(c.defaultSet);
        // The 12 in the top byte is the length that the keyLength check below expects.
        image.dat.InkConfig = 0x8000 | 12u << 24 | 11;
        PutCfgFile(0, image.Build());
        if (c.printerKey >= 0) PutPrinterInkKey(KeyBytes(c.printerKey));
        PrinterCfgDat data;
        char name[260] = {};
        EXPECT_EQ(data.GetInkSetUcfFileName(name, sizeof name), 1);
        EXPECT_STREQ(name, c.expectedFile) << c.sets << " " << c.printerKey;
        if (c.sets > 1) {
            EXPECT_EQ(data.FindPrinterInkSet(), c.expectedSet);
        }
        // Without "INKINF" the information is made up from the image, so the key must be that of
        // its default set.
        if (c.printerKey < 0) {
            cfg::PrinterInkInfo info;
            data.ReadPrinterInkInfo(&info);
            EXPECT_EQ(+info.present, 1u);
            EXPECT_EQ(+info.keyLength, 12u);
            EXPECT_EQ(Bytes(info.key, info.key + 16), KeyBytes(c.defaultSet));
        }
    }
}

// Sets past the third are not cached and read set 0.
TEST_F(CfgDatLoadTest, SeveralInkSetsAreCachedAndReadPerSet) {
    // File n carries paper id 10 + n, so the id tells which file was loaded: {3, 2, 12} reads the
    // third file for set 2. In {4, 3, 10} the printer has set 3, which has no cached image, so the
    // id is that of file 0.
    const struct {
        int sets;
        int printerSet;
        int expectedPaper;
    } cases[] = {{2, 1, 11}, {3, 2, 12}, {3, 0, 10}, {4, 3, 10}};
    const char* setNames[] = {"CFGDAT_DATA_A", "CFGDAT_DATA_B", "CFGDAT_DATA_C"};
    const char* timeNames[] = {"UIDAT_VERSION", "UIDAT_VERSION2", "UIDAT_VERSION3"};
    for (const auto& c : cases) {
        platform::sim::Reset();
        SetUpPrinter();
        for (int file = 0; file < 3; ++file) {
            // The times differ per file as well, 100 to 102, though below only their presence in
            // the cache is checked.
            PutCfgFile(file, SimpleImage(static_cast<std::int16_t>(10 + file), c.sets).Build(),
                       100 + file);
        }
        PutPrinterInkKey(KeyBytes(c.printerSet));
        {
            PrinterCfgDat data;
            EXPECT_EQ(PaperId(data), c.expectedPaper) << c.sets << " " << c.printerSet;
            EXPECT_EQ(Count(&CCfgDat::GetInkSetCount, data), c.sets);
        }
        // All three files exist in each case, so with two sets the absence of CFGDAT_DATA_C shows
        // that the number of sets decides what is cached, not the number of files.
        const int cached = c.sets < 3 ? c.sets : 3;
        for (int set = 0; set < 3; ++set) {
            EXPECT_EQ(CacheValue(setNames[set], setNames[set]).has_value(), set < cached);
            EXPECT_EQ(CacheInt("", timeNames[set]).has_value(), set < cached);
        }
        // The single name belongs to images with one ink set and must stay unused here.
        EXPECT_EQ(CacheValue("CFGDAT_DATA", "CFGDAT_DATA"), std::nullopt);
        EXPECT_EQ(CacheInt("", "UIDAT_FLAG"), 1);

        // The cache alone serves, the ink-set table included.
        for (int file = 0; file < 3; ++file)
            platform::sim::RemoveFile(CfgPath(file));
        PrinterCfgDat data;
        EXPECT_EQ(PaperId(data), c.expectedPaper);
        EXPECT_THAT(MessageTexts(), IsEmpty());
    }
}

// The two files disagree: file 0 has two ink sets and file 1 has three. The printer's key picks
// set 1, so file 1 is parsed, and id 11 comes out right only if its tables are located with its
// own three sets. GetInkSetCount still answers with the two of file 0.
TEST_F(CfgDatLoadTest, TablesFollowTheParsedImagesOwnInkSets) {
    PutCfgFile(0, SimpleImage(10, 2).Build());
    PutCfgFile(1, SimpleImage(11, 3).Build());
    PutPrinterInkKey(KeyBytes(1));
    PrinterCfgDat data;
    EXPECT_EQ(PaperId(data), 11);
    EXPECT_EQ(Count(&CCfgDat::GetInkSetCount, data), 2);
}

TEST_F(CfgDatLoadTest, VersionErrorsLeaveEverythingEmpty) {
    TestImage badDat = SimpleImage(5);
    badDat.dat.version = 0x700;
    TestImage badCfg = SimpleImage(5);
    badCfg.cfg.version = 0x700;
    {
        PutCfgFile(0, badDat.Build());
        PrinterCfgDat data;
        int count = -1;
        data.GetPaperCount(&count);
        // The ink sets cannot be read, so nothing is cached.
        EXPECT_THAT(MessageTexts(), ElementsAre(kDatVersion, kNotExist));
        ExpectNothingLoaded(data);
    }
    // Drops the messages of the first part, so that the next list holds those of the cached image
    // alone.
    platform::sim::ClearRecords();
    {
        // PutCache sets the flag to 1, so the files are not read and the version error comes from
        // parsing the cached image. How often it appears is left open, but no other text may be
        // among the messages.
        PutCache("CFGDAT_DATA", badDat.Build());
        PrinterCfgDat data;
        int count = -1;
        data.GetPaperCount(&count);
        EXPECT_THAT(MessageTexts(), Not(IsEmpty()));
        EXPECT_THAT(MessageTexts(), Each(std::string(kDatVersion)));
        ExpectNothingLoaded(data);
    }
    platform::sim::Reset();
    SetUpPrinter();
    {
        PutCfgFile(0, badCfg.Build());
        PrinterCfgDat data;
        int count = -1;
        data.GetPaperCount(&count);
        // A wrong cfg version in a file gives one message, without the kNotExist that follows a
        // wrong dat version.
        EXPECT_THAT(MessageTexts(), ElementsAre(kCfgVersion));
        ExpectNothingLoaded(data);
    }
}

TEST_F(CfgDatLoadTest, ADamagedImageShowsNotExistAndLoadsNothing) {
    Bytes image = SingleSetPattern().Build();
    // The 32-bit value at offset 4 of the image is the offset of the dat part; the 16-bit paper
    // count stands 46 bytes into that part. The count becomes 16384 where the image has two
    // papers, while the versions stay valid, so the damage has to be found by the checks on the
    // tables.
    std::uint32_t dat = 0;
    std::memcpy(&dat, image.data() + 4, 4);
    const std::uint16_t papers = 0x4000;
    std::memcpy(image.data() + dat + 46, &papers, 2);
    PutCfgFile(0, image);
    PrinterCfgDat data;
    int count = -1;
    data.GetPaperCount(&count);
    EXPECT_THAT(MessageTexts(), ElementsAre(kNotExist));
    ExpectNothingLoaded(data);
}

TEST_F(CfgDatLoadTest, ACutCachedImageIsRefusedAtEveryLength) {
    const Bytes sound = SingleSetPattern().Build();
    // Tries each length from 0 to one byte short of the whole. The cache is written over in each
    // round and marked complete, so the loader meets the cut image directly.
    for (std::size_t size = 0; size < sound.size(); ++size) {
        platform::sim::ClearRecords();
        PutCache("CFGDAT_DATA",
                 Bytes(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(size)));
        PrinterCfgDat data;
        EXPECT_EQ(Count(&CCfgDat::GetPaperCount, data), 0) << size;
        // An empty image is no image at all: nothing to report.
        if (size == 0) {
            EXPECT_THAT(MessageTexts(), IsEmpty());
        } else {
            // Exactly one message is expected, which holds because one getter has run so far; the
            // ink-set count is asked for afterwards, as it would load again.
            EXPECT_THAT(MessageTexts(), ElementsAre(kNotExist)) << size;
        }
        EXPECT_EQ(Count(&CCfgDat::GetInkSetCount, data), 0) << size;
    }
    // The uncut image loads by the same route, so the refusals above come from the missing bytes
    // and not from the way the cache was written.
    PutCache("CFGDAT_DATA", sound);
    PrinterCfgDat data;
    EXPECT_EQ(Count(&CCfgDat::GetPaperCount, data), 2);
}

TEST_F(CfgDatLoadTest, ChunksMustAllBeThereAndFull) {
    // The count is the index of the last chunk. Chunks before the last must have exactly 16300
    // bytes and the last must have fewer, so count 0 with a chunk of 16300 bytes is refused: a
    // full chunk has to be followed by another, if only an empty one. Any breach gives 0 instead
    // of a partial size.
    const struct {
        const char* what;
        std::optional<std::int32_t> count;
        std::vector<std::size_t> chunks;
        std::uint32_t expected;
    } cases[] = {
        {"whole", 1, {16300, 5}, 16305},
        {"empty last chunk", 1, {16300, 0}, 16300},
        {"no count value reads one chunk", std::nullopt, {100}, 100},
        {"missing last chunk", 1, {16300}, 0},
        {"short middle chunk", 2, {16300, 16299, 5}, 0},
        {"last chunk too long", 0, {16300}, 0},
        {"negative count", -1, {100}, 0},
    };
    for (const auto& c : cases) {
        platform::sim::Reset();
        SetUpPrinter();
        if (c.count) PutCacheValue("IMG", "IMGNUM", IntBytes(*c.count));
        Bytes whole;
        for (std::size_t i = 0; i < c.chunks.size(); ++i) {
            // Chunk i is filled with the byte i + 1, so chunks joined in the wrong order would
            // show in the comparison.
            const Bytes chunk(c.chunks[i], static_cast<std::uint8_t>(i + 1));
            PutCacheValue("IMG", i == 0 ? "IMG" : "IMG" + std::to_string(i + 1), chunk);
            whole.insert(whole.end(), chunk.begin(), chunk.end());
        }
        PrinterCfgDat data;
        EXPECT_EQ(data.ReadChunkedValue("IMG", nullptr, 0), c.expected) << c.what;
        Bytes buffer(whole.size() + 1, 0xEE);
        EXPECT_EQ(
            data.ReadChunkedValue("IMG", buffer.data(), static_cast<std::uint32_t>(whole.size())),
            c.expected)
            << c.what;
        if (c.expected != 0) {
            EXPECT_EQ(Bytes(buffer.begin(), buffer.end() - 1), whole) << c.what;
            // A buffer one byte too small gets 0 as the result, not a cut value.
            EXPECT_EQ(data.ReadChunkedValue("IMG", buffer.data(), c.expected - 1), 0u) << c.what;
        }
    }
}

TEST_F(CfgDatLoadTest, AMissingChunkLoadsNothingWithoutAMessage) {
    Bytes image = SingleSetPattern().Build();
    // 20000 bytes make two chunks, 16300 and 3700, with a count of 1. The first object shows that
    // this cache loads; after the Reset the same cache is given a count of 2.
    image.resize(20000, 0);
    PutCache("CFGDAT_DATA", image);
    PrinterCfgDat data;
    EXPECT_EQ(Count(&CCfgDat::GetPaperCount, data), 2);
    platform::sim::Reset();
    SetUpPrinter();
    PutCache("CFGDAT_DATA", image);
    PutCacheValue("CFGDAT_DATA", "CFGDAT_DATANUM", IntBytes(2));  // a third chunk that is not there
    PrinterCfgDat cut;
    EXPECT_EQ(Count(&CCfgDat::GetPaperCount, cut), 0);
    // An incomplete chunk list reads as size 0, so it is treated like an empty image: no data and
    // no message, unlike an image that is there but cut.
    EXPECT_THAT(MessageTexts(), IsEmpty());
}

// Whatever read or write fails while the cache is filled, a cache marked complete holds the
// whole file, and the next object loads the data.
TEST_F(CfgDatLoadTest, AFailedCacheFillIsNeverMarkedComplete) {
    const Bytes image = SimpleImage(5).Build();
    for (Service service : {Service::kRegistry, Service::kFiles}) {
        // Lets the n-th call to the service fail, for n = 1, 2, 3 and so on, until a load finishes
        // with the failure still pending, which means it made fewer than n calls. The number of
        // calls need not be known, and new ones in the loader are covered by themselves.
        for (int n = 1;; ++n) {
            platform::sim::Reset();
            SetUpPrinter();
            PutCfgFile(0, image, 4242);
            platform::sim::FailCall(service, n, 5);
            {
                PrinterCfgDat data;
                int count = -1;
                data.GetPaperCount(&count);
            }
            // Has to be asked before ClearFailures, which drops the pending failure. The clearing
            // in turn has to come before the cache is read, or the test's own registry calls could
            // be the ones to fail.
            const bool failed = !platform::sim::FailurePending(service);
            platform::sim::ClearFailures();
            EXPECT_THAT(platform::sim::OpenHandles(), IsEmpty()) << n;
            // A cache without the flag may hold anything, since the next object fills it again.
            // Only the flag promises that the chunk count, the image, the time and the UI version
            // are all there.
            if (CacheInt("", "UIDAT_FLAG") == 1) {
                EXPECT_EQ(CacheInt("CFGDAT_DATA", "CFGDAT_DATANUM"), 0) << n;
                EXPECT_EQ(CacheValue("CFGDAT_DATA", "CFGDAT_DATA"), image) << n;
                EXPECT_EQ(CacheInt("", "UIDAT_VERSION"), 4242) << n;
                EXPECT_TRUE(CacheValue("", "UI_VERSION").has_value()) << n;
            }
            PrinterCfgDat again;
            EXPECT_EQ(PaperId(again), 5) << n;
            // Stands last so that the round without a failure goes through all the checks too.
            if (!failed) break;
        }
    }
}

// A lack of memory at any allocation loads everything or nothing.
TEST_F(CfgDatLoadTest, MemoryFailuresLoadAllOrNothing) {
    const Bytes image = cfgtest::PatternImage().Build();
    for (int n = 1;; ++n) {
        platform::sim::Reset();
        SetUpPrinter();
        // The pattern image has two ink sets, so a file is put in place for each of them.
        PutCfgFile(0, image);
        PutCfgFile(1, image);
        // Every call from the n-th on fails, so a later operation cannot load what the first
        // could not.
        platform::sim::FailCallsFrom(Service::kMemory, n, 8);
        {
            PrinterCfgDat data;
            const int papers = Count(&CCfgDat::GetPaperCount, data);
            // The paper count decides what the other getters must say: with 0 papers all of them
            // must be empty, otherwise all must give the pattern's full numbers, such as 4 items.
            // A mix would mean that a failed load left some tables behind.
            const int expected = papers == 0 ? 0 : 2;
            EXPECT_EQ(papers, expected) << n;
            EXPECT_EQ(Count(&CCfgDat::GetItemCount, data), expected == 0 ? 0 : 4) << n;
            EXPECT_EQ(Count(&CCfgDat::GetMediaCount, data), expected) << n;
            EXPECT_EQ(Count(&CCfgDat::GetLfpCount, data), expected) << n;
            EXPECT_EQ(Count(&CCfgDat::GetInkSetCount, data), expected) << n;
            int value = 0;
            EXPECT_EQ(data.GetLfpWord0(1, &value), expected == 0 ? 0 : 1) << n;
        }
        const bool failed = !platform::sim::FailurePending(Service::kMemory);
        platform::sim::ClearFailures();
        // A free that fails leaves its block, unlocked; nothing locked may stay.
        for (const std::string& open : platform::sim::OpenHandles()) {
            EXPECT_THAT(open, testing::HasSubstr("locked 0 times")) << n;
        }
        // Comes before the break so that the last round, too, drops the blocks it left on the
        // machine.
        platform::sim::Reset();
        if (!failed) break;
    }
}

// The two hooks are virtual: a derived class may keep the cache as it is and collect the
// messages.
TEST_F(CfgDatLoadTest, DerivedClassesMayReplaceTheHooks) {
    // The overrides take effect because loading waits for the first getter. A virtual call made
    // while the base constructor runs would still reach the base version.
    class Quiet : public PrinterCfgDat {
      public:
        void CacheCfgDatFiles() override {}
        void ShowCfgDatError(const char* text) override { shown.push_back(text); }
        std::vector<std::string> shown;
    };
    PutCfgFile(0, SimpleImage(5).Build());
    {
        Quiet data;
        // The file is there, but without the cache step nothing reads it: images are parsed from
        // the registry and not from the files. The message goes to the override, so no box
        // appears, as the last check confirms.
        EXPECT_EQ(Count(&CCfgDat::GetPaperCount, data), 0);
        EXPECT_THAT(data.shown, ElementsAre(kNotExist));
    }
    PutCache("CFGDAT_DATA", SimpleImage(6).Build());
    Quiet data;
    // The id 6 comes from the cache, while the file on the disk still has 5.
    EXPECT_EQ(PaperId(data), 6);
    EXPECT_THAT(MessageTexts(), IsEmpty());
}

}  // namespace

namespace {

// Without a user-data name from the lookup library, the caller gets an empty name.
TEST_F(CfgDatLoadTest, NoUserDataNameGivesAnEmptyName) {
    platform::sim::Reset();
    SetUpPrinter();
    // This registration takes the place of the one from SetUpPrinter. It has no name at index 28,
    // where the fixture keeps USERD, and it lists no configuration files either.
    platform::sim::LookupData lookup;
    lookup.names[17] = "STRINGS";  // anything but the user-data name
    platform::sim::RegisterLookup(kPrinter, kModel, lookup);
    PrinterCfgDat data;
    char name[16];
    // Filled with X, so the empty string can only come from a terminator written by the call. The
    // call still reports success.
    std::memset(name, 'X', sizeof name);
    EXPECT_EQ(data.GetInkSetUcfFileName(name, sizeof name), 1);
    EXPECT_STREQ(name, "");
}

}  // namespace
