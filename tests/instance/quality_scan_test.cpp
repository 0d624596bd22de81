// The print qualities that the configuration items give: those of the current colour mode,
// media type and source, or every item's, and the text that names one.
#include <string>
#include <vector>

#include "foundation/config/cfg_flags.h"
#include "session_fixture.h"

namespace {

using sessionstatus::kBadArgument;
using sessionstatus::kNoModel;
using sessionstatus::kOk;
using testing::ElementsAre;

constexpr int kMediaType = 257;
constexpr int kOtherMediaType = 300;

// An item of the given kind (word 124); colour mode 1 and source index 0 unless changed.
cfg::CfgItemRecord ScanItem(std::int16_t id, std::int16_t kind, std::int16_t word2,
                            std::int32_t mediaType = kMediaType, std::int16_t colorMode = 1,
                            std::uint32_t sourceMask = cfg::SourceBit(0)) {
    cfg::CfgItemRecord item = sample::Item(id, mediaType, 1, colorMode, sourceMask);
    item.Word124 = kind;
    item.Word2 = word2;
    return item;
}
cfg::CfgItemRecord ById(std::int16_t id, bool candidate, std::int16_t colorMode = 1) {
    cfg::CfgItemRecord item = ScanItem(id, 1, 0, kMediaType, colorMode);
    item.Flags112 = candidate ? static_cast<std::int32_t>(cfg::ItemFlags112::kSearchCandidate) : 0;
    return item;
}

class QualityScanTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        sample::CfgModel model = SmallModel();
        model.mediaTypes.push_back(sample::MediaType(kOtherMediaType, 2, 0xFFFFFFFFu));
        model.itemGroups[0] = {
            ScanItem(1, 0, 1),                                    // quality 3
            ScanItem(2, 6, 2),                                    // quality 2
            ScanItem(3, 0, 2),                                    // quality 2 again
            ScanItem(4, 0, 3, kOtherMediaType),                   // quality 1, other media
            ScanItem(5, 0, 0, kMediaType, 1, cfg::SourceBit(1)),  // quality 3, other source
            ScanItem(8, 2, 1),                                    // a kind without quality
            ScanItem(9, 0, 4),                                    // a word 2 without quality
        };
        model.itemGroups[1] = {
            ById(6, true),      // quality 4
            ById(15, false),    // not a candidate
            ById(15, true, 0),  // quality 5, other colour mode
        };
        // Group 2 is not scanned.
        model.itemGroups[2] = {ById(15, true)};
        Start(model);
        PutStrings({{1921, "Normal"}, {1922, "Fine"}, {2004, "Photo"}, {1414, "Best"}});

        DriverDevMode block = BlockOf(OpenFromPrinter());
        block.Private.ColorMode = 1;
        block.dmMediaType = kMediaType;
        block.Private.SourceIndex = 0;
        session_ = &OpenOver(block);
    }

    CPicSession& Session() { return *session_; }

  private:
    CPicSession* session_ = nullptr;
};

TEST_F(QualityScanTest, TheCurrentSettingsOfferTheQualitiesOfTheirItemsOnceEach) {
    std::vector<int> list = {99};
    ASSERT_EQ(Session().GetQualityList(list, false), kOk);
    EXPECT_THAT(list, ElementsAre(2, 3, 4));
    ASSERT_EQ(Session().GetQualityList(list, true), kOk);
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(QualityScanTest, AQualityIsNamedByTheTextOfItsKind) {
    const struct {
        int quality;
        int id;
        const char* text;
    } named[] = {{2, 1921, "Normal"}, {3, 1922, "Fine"}, {4, 2004, "Photo"}};
    for (const auto& n : named) {
        int id = 0;
        EXPECT_EQ(Session().GetMessageId(&id, textkind::kQuality, n.quality), kOk);
        EXPECT_EQ(id, n.id);
        std::string text;
        EXPECT_EQ(Session().GetItemText(textkind::kQuality, text, n.quality), kOk);
        EXPECT_EQ(text, n.text);
    }
    // Quality 1 has no text, and 5 no item of the current settings.
    for (const int quality : {1, 5, 6}) {
        int id = 0;
        EXPECT_EQ(Session().GetMessageId(&id, textkind::kQuality, quality), kBadArgument)
            << quality;
    }
    // The scan for a text leaves the list alone.
    std::vector<int> list;
    ASSERT_EQ(Session().GetQualityList(list, false), kOk);
    EXPECT_THAT(list, ElementsAre(2, 3, 4));
}

TEST_F(QualityScanTest, AClosedSessionHasNoQualities) {
    std::vector<int> list = {1};
    EXPECT_EQ(NewSession().GetQualityList(list, true), kNoModel);
    EXPECT_TRUE(list.empty());
}

}  // namespace
