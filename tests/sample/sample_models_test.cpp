/*
 * Checks that the sample's data agrees with itself, without installing anything. The fixture
 * parses lookup.ini and strings.rc and takes the models with their generated images. The tests
 * then cross these sources: lookup lists against file names, ids in the images against strings and
 * other tables, and lookup values against ink sets. Images are decoded with Read, which throws if
 * an offset or count leads past the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "foundation/config/cfg_flags.h"
#include "image_reader.h"
#include "sample/models/sample_models.h"
#include "sample/simulated/sample_data.h"

namespace {

using sampletest::Read;
using sampletest::ReadImage;

class SampleModels : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string dir = sample::SampleDataDirectory();
        lookups_ = sample::ParseLookupIni(sample::ReadDataFile(dir + "/lookup.ini"));
        strings_ =
            sample::ParseResourceScript(sample::ReadDataFile(dir + "/strings.rc"), dir).strings;
        models_ = sample::SampleModels();
    }

    // Throws with the model's name when lookup.ini has no section for it, which says more than a
    // failed at() would.
    const sample::ModelLookup& LookupOf(const sample::PrinterModel& model) {
        auto it = lookups_.find(model.modelName);
        if (it == lookups_.end()) throw std::runtime_error("no lookup for " + model.modelName);
        return it->second;
    }

    std::map<std::string, sample::ModelLookup> lookups_;
    std::map<std::uint32_t, std::string> strings_;
    std::vector<sample::PrinterModel> models_;
};

TEST_F(SampleModels, ThreeModelsWithTheirOwnQueues) {
    ASSERT_EQ(models_.size(), 3u);
    std::set<std::string> names;
    for (const auto& model : models_) {
        names.insert(model.modelName);
        names.insert(model.printerName);
        EXPECT_NE(model.modelName, model.printerName);
    }
    // Three models with two names each fill the set to 6 only if no name occurs twice, across
    // models as well as within one.
    EXPECT_EQ(names.size(), 6u);
}

// The configuration name list spans count x 6 + 3 bytes as the library hands it out (each
// text with its terminator), and names the model's ".cfg" files in order.
TEST_F(SampleModels, ConfigurationListSpansItsSizeAndNamesTheFiles) {
    for (const auto& model : models_) {
        SCOPED_TRACE(model.modelName);
        const auto& list = LookupOf(model).lists.at(3);
        std::size_t span = 0;
        for (const std::string& name : list)
            span += name.size() + 1;
        // For one name the span must be 9, a name of 8 characters and its zero. For two it must be
        // 15, so 13 characters between them.
        EXPECT_EQ(span, list.size() * 6 + 3);
        ASSERT_EQ(model.systemFiles.size(), list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(model.systemFiles[i].name, list[i] + ".cfg");
        }
    }
}

TEST_F(SampleModels, LookupDataNamesEveryIndexInUse) {
    const int indices[] = {1,  2,  3,  4,  11, 13, 17, 19, 20, 21, 23,
                           25, 27, 28, 29, 35, 36, 37, 39, 41, 42};
    for (const auto& model : models_) {
        SCOPED_TRACE(model.modelName);
        const auto& lookup = LookupOf(model);
        // An index missing from the data makes at() throw, so it fails the test just as an empty
        // name does.
        for (int index : indices)
            EXPECT_FALSE(lookup.names.at(index).empty()) << index;
        for (int index : {2, 17, 20})
            EXPECT_EQ(lookup.names.at(index), "MVSAMPRC");
        EXPECT_LE(lookup.names.at(35).size(), 8u);
        EXPECT_GE(lookup.lists.at(1).size(), 4u);
        EXPECT_GE(lookup.lists.at(2).size(), 1u);
        EXPECT_LE(lookup.values.size(), 255u);
    }
}

// Every table refers to records that exist, every name has its string, and the value table
// holds a row per ink set: the key bytes that the mask selects.
TEST_F(SampleModels, ImagesAreConsistent) {
    for (const auto& model : models_) {
        SCOPED_TRACE(model.modelName);
        const auto& lookup = LookupOf(model);
        for (const auto& file : model.systemFiles) {
            SCOPED_TRACE(file.name);
            const ReadImage r = Read(file.bytes);
            EXPECT_EQ(r.cfgHeader.version, 0x710);
            EXPECT_EQ(r.dat.version, 0x710);
            // The image may go on after the tables, since further parts can follow them.
            EXPECT_GE(file.bytes.size(), r.tablesEnd);
            ASSERT_FALSE(r.papers.empty());
            ASSERT_FALSE(r.sources.empty());
            ASSERT_FALSE(r.inkSets.empty());
            for (const auto& paper : r.papers) {
                // Word2 gives the string id of the paper's name, and -1 there means that the
                // paper's own Id is used. A paper with Id 9 and Word2 9 needs string 9.
                const int id = paper.Word2 == -1 ? paper.Id : paper.Word2;
                EXPECT_TRUE(strings_.contains(static_cast<std::uint32_t>(id))) << id;
                EXPECT_GT(paper.Size.width, 0);
                EXPECT_GT(paper.Size.length, 0);
                // Word32 is an index into the margins table. The cast turns a negative value into
                // a huge one, so this single comparison rejects both ends.
                EXPECT_LT(static_cast<std::size_t>(paper.Word32), r.margins.size());
                EXPECT_NE(paper.Flags16, 0) << "paper " << paper.Id << " on no source";
            }
            for (const auto& source : r.sources) {
                // Source names start after 1530: NameId 1 needs string 1531. Media type names are
                // offset by 1100 in the same way below.
                EXPECT_TRUE(strings_.contains(static_cast<std::uint32_t>(source.NameId + 1530)));
            }
            for (const auto& type : r.mediaTypes) {
                EXPECT_TRUE(strings_.contains(static_cast<std::uint32_t>(type.NameId + 1100)));
            }
            // Both numbers must match in the same record; a media id found only under another
            // media type does not count.
            auto hasMedia = [&](std::int32_t typeId, std::int16_t mediaId) {
                return std::any_of(r.media.begin(), r.media.end(), [&](const auto& media) {
                    return media.MediaTypeId == typeId && media.Id == mediaId;
                });
            };
            for (const auto& media : r.media) {
                EXPECT_TRUE(std::any_of(r.mediaTypes.begin(), r.mediaTypes.end(),
                                        [&](const auto& t) { return t.Id == media.MediaTypeId; }));
                EXPECT_NE(media.ColorModes, 0);
            }
            for (const auto& item : r.items) {
                EXPECT_TRUE(hasMedia(item.MediaTypeId, item.MediaId)) << item.Id;
            }

            // Rebuilds the value table from the image. For each ink set the keys whose mask bit is
            // set are added in bit order, then a 0 closes the row. A mask of 0x3F gives Key[0] to
            // Key[5] and a 0, seven values a row.
            std::vector<std::uint16_t> rows;
            for (const auto& inkSet : r.inkSets) {
                for (int i = 0; i < 32; ++i) {
                    if (r.dat.InkKeyMask & (1u << i)) rows.push_back(inkSet.Key[i]);
                }
                rows.push_back(0);
            }
            // The model has one value table but may have several images, so each of its images
            // must lead to the same rows.
            EXPECT_EQ(lookup.values, rows);
        }
    }
}

TEST_F(SampleModels, LargeModelHasRollsColourModesAndASpanningImage) {
    // The checks below take the large model to be last in the list; the name is asserted first so
    // that a changed order shows up at once.
    const auto& large = models_.back();
    ASSERT_EQ(large.modelName, "MV Large 9000");
    ASSERT_EQ(large.systemFiles.size(), 2u);
    for (const auto& file : large.systemFiles) {
        // More than 2 x 16300 = 32600 bytes cannot fit into two chunks of 16300.
        EXPECT_GT(file.bytes.size(), 2u * 16300u) << "cached in at least three chunks";
        const ReadImage r = Read(file.bytes);
        EXPECT_EQ(r.inkSets.size(), 2u);
        EXPECT_TRUE(r.dat.Flags28 & cfg::DatFlags28::kRollConfiguration);
        EXPECT_TRUE(r.dat.Flags24 & cfg::DatFlags24::kSecondColorMode);
        // Collects the mode bits over the whole media table, as no single record has to support
        // all of them.
        std::uint16_t modes = 0;
        for (const auto& media : r.media)
            modes |= media.ColorModes;
        // 0xB is 1 | 2 | 8, one bit for each of the three modes. Other bits may be set as well.
        EXPECT_EQ(modes & 0xB, 0xB) << "colour modes 0, 1 and 2";
        EXPECT_FALSE(r.lfpRecords.empty());
        EXPECT_FALSE(r.extRecords.empty());
    }
    // Goes over the models before the last one, which must have neither the roll flag nor the part
    // that lfpOffset points to. Writing i + 1 on the left avoids the wrap that size() - 1 would
    // give for an empty list.
    for (std::size_t i = 0; i + 1 < models_.size(); ++i) {
        const ReadImage r = Read(models_[i].systemFiles.at(0).bytes);
        EXPECT_FALSE(r.dat.Flags28 & cfg::DatFlags28::kRollConfiguration) << models_[i].modelName;
        EXPECT_EQ(r.top.lfpOffset, 0u);
    }
}

}  // namespace
