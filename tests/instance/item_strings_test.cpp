// The display names of PIC_GetString: the current choice or a given one of each list, unknown
// choices, the quality by position, and a name longer than the caller's buffer.
#include <cstring>
#include <string>
#include <utility>

#include "instance/exports/entry_frames.h"
#include "instance_fixture.h"

namespace {

class ItemStringsTest : public SampleInstanceTest {
  protected:
    void SetUp() override {
        SampleInstanceTest::SetUp();
        handle_ = Create(100);
        PicSpecifiesRecord specifies{};
        ASSERT_EQ(PIC_PrinterSpecifies(handle_, &specifies, kDeskPrinter), PIC_OK);
    }
    // The result, and the text written ("untouched" when none was).
    std::pair<int, std::string> Name(int item, int index) {
        char text[PIC_STRING_CHARS];
        std::strcpy(text, "untouched");
        const int result = PIC_GetString(handle_, text, item, index);
        return {result, text};
    }
    PicHandle* handle_ = nullptr;
};

using Answer = std::pair<int, std::string>;

TEST_F(ItemStringsTest, EachListNamesItsChoices) {
    struct Row {
        int item;
        int index;
        Answer answer;
    };
    const Row rows[] = {
        {PIC_STRING_PAPER_SOURCE, PIC_STRING_CURRENT, {PIC_OK, "Sheet Feeder"}},
        {PIC_STRING_PAPER_SOURCE, 4, {PIC_OK, "Manual Feed"}},
        {PIC_STRING_PAPER_SOURCE, 999, {PIC_OK, "Unknown"}},
        {PIC_STRING_PAPER_SIZE, PIC_STRING_CURRENT, {PIC_OK, "A4 210 x 297 mm"}},
        {PIC_STRING_PAPER_SIZE, 11, {PIC_OK, "A5 148 x 210 mm"}},
        {PIC_STRING_PAPER_SIZE, 12345, {PIC_OK, "Unknown"}},
        {PIC_STRING_MEDIA_TYPE, PIC_STRING_CURRENT, {PIC_OK, "Plain Paper"}},
        {PIC_STRING_MEDIA_TYPE, 258, {PIC_OK, "Premium Glossy Photo Paper"}},
        {PIC_STRING_MEDIA_TYPE, 1, {PIC_OK, "Unknown"}},
        // Plain paper in colour offers the qualities 1 (without a name), 2 and 3.
        {PIC_STRING_QUALITY, 1, {PIC_OK, ""}},
        {PIC_STRING_QUALITY, 2, {PIC_OK, "Fine"}},
        {PIC_STRING_QUALITY, 3, {PIC_OK, "Normal"}},
        {PIC_STRING_QUALITY, 0, {PIC_E_BAD_ARGUMENT, "untouched"}},
        {PIC_STRING_QUALITY, 4, {PIC_E_BAD_ARGUMENT, "untouched"}},
        // The current quality is the session's, also before the record knows it.
        {PIC_STRING_QUALITY, PIC_STRING_CURRENT, {PIC_OK, "Normal"}},
        {0, 1, {PIC_E_BAD_ARGUMENT, "untouched"}},
        {5, 1, {PIC_E_BAD_ARGUMENT, "untouched"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Name(row.item, row.index), row.answer) << row.item << " " << row.index;
}

TEST_F(InstanceModelTest, ANameIsCutToTheCallersBuffer) {
    sample::CfgModel model = SmallModel();
    model.header.Byte121 = 1;
    Start(model);
    const std::string longName(300, 'n');
    PutStrings({{1531, longName}});
    PicHandle* handle = Create(100);
    PicSpecifiesRecord specifies{};
    ASSERT_EQ(PIC_PrinterSpecifies(handle, &specifies, kPrinter), PIC_OK);
    char text[PIC_STRING_CHARS + 1];
    text[PIC_STRING_CHARS] = 'x';
    ASSERT_EQ(PIC_GetString(handle, text, PIC_STRING_PAPER_SOURCE, 7), PIC_OK);
    EXPECT_EQ(std::string(text), longName.substr(0, PIC_STRING_CHARS - 1));
    EXPECT_EQ(text[PIC_STRING_CHARS], 'x');
    // Without configuration items there is no current quality to name.
    EXPECT_EQ(PIC_GetString(handle, text, PIC_STRING_QUALITY, PIC_STRING_CURRENT),
              PIC_E_BAD_ARGUMENT);
}

}  // namespace
