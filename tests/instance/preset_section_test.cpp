// One preset's section read into its record: the required and optional keys, the value forms
// and the limits of the lists.
#include "instance/presets/preset_section.h"

#include <cstring>
#include <map>
#include <string>

#include "instance/presets/preset_file.h"
#include "instance_fixture.h"

namespace {

constexpr char kFile[] = "C:\\presets\\section.txt";

// Every key of a preset section with its value.
const std::map<std::string, std::string> kKeys = {
    {"PresetID", "3"},        {"PresetName", "Everyday"},   {"PresetType", "7"},
    {"CodeNo", "0x10"},       {"ColorSetting", "2"},        {"PaperID", "9"},
    {"RollPaperHeight", "0"}, {"ColorManagementMode", "4"}, {"Source", "1"},
    {"Bidirectional", "1"},   {"MediaID", "257, 258"},      {"SourceOption", "1,3"},
    {"AutoCutMode", "2,0"},   {"Priority", "10,30"},
};

class PresetSectionTest : public SimulatedMachine {
  protected:
    // Reads section "P" as list entry number: the keys above with changes, each "Key=value"
    // (replaces or adds the key) or "-Key" (drops it).
    int Read(std::initializer_list<std::string> changes, int number = 3) {
        std::map<std::string, std::string> keys = kKeys;
        for (const std::string& change : changes) {
            if (change[0] == '-') {
                keys.erase(change.substr(1));
            } else {
                const std::size_t equals = change.find('=');
                keys[change.substr(0, equals)] = change.substr(equals + 1);
            }
        }
        std::string text = "[P]\n";
        for (const auto& [key, value] : keys)
            text += key + "=" + value + "\n";
        platform::sim::PutFile(kFile, text);
        CPicPresetFile file(nullptr, kFile, 1);
        EXPECT_EQ(file.LoadPresetFile(1, 0), PIC_OK) << text;
        PicPresetListEntry entry{};
        entry.Number = number;
        std::strcpy(entry.Section, "P");
        std::memset(&record_, 0x5A, sizeof record_);
        return ReadPresetSection(file, entry, record_);
    }
    PicPresetRecord record_{};  // packed: the checks read its fields by value (unary +)
};

TEST_F(PresetSectionTest, EveryKeyLandsInItsField) {
    ASSERT_EQ(Read({}), PIC_OK);
    EXPECT_EQ(+record_.Matching, 0);
    EXPECT_EQ(+record_.Valid, 0);
    EXPECT_EQ(+record_.Message[0], '\0');
    EXPECT_EQ(+record_.Position, 0);
    EXPECT_EQ(+record_.PresetID, 3);
    EXPECT_STREQ(record_.Name, "Everyday");
    EXPECT_EQ(+record_.PresetType, 7);
    EXPECT_EQ(+record_.CodeNo, 16u);
    EXPECT_EQ(+record_.ColorSetting.Present, 1);
    EXPECT_EQ(+record_.ColorSetting.Value, 2);
    EXPECT_EQ(+record_.PaperID.Value, 9);
    EXPECT_EQ(+record_.RollPaperHeight.Present, 0);  // 0 is none
    EXPECT_EQ(+record_.ColorManagementMode.Value, 4);
    EXPECT_EQ(+record_.Source.Value, 1);
    EXPECT_EQ(+record_.Bidirectional.Present, 1);
    EXPECT_EQ(+record_.Bidirectional.Value, 1);
    EXPECT_EQ(+record_.MediaIDCount, 2);
    EXPECT_EQ(+record_.MediaID[0], 257);
    EXPECT_EQ(+record_.MediaID[1], 258);
    EXPECT_EQ(+record_.MediaID[2], 0);
    EXPECT_EQ(+record_.SourceOptionCount, 2);
    EXPECT_EQ(+record_.SourceOption[1], 3);
    EXPECT_EQ(+record_.AutoCutModeCount, 2);
    EXPECT_EQ(+record_.AutoCutMode[0], 2);
    EXPECT_EQ(+record_.PriorityCount, 2);
    EXPECT_EQ(+record_.Priority[0], 10);
    EXPECT_EQ(+record_.Priority[1], 30);
    for (int i = 2; i < 7; ++i)
        EXPECT_EQ(+record_.Priority[i], 0) << i;

    ASSERT_EQ(Read({"RollPaperHeight=12000", "-Bidirectional", "-CodeNo"}), PIC_OK);
    EXPECT_EQ(+record_.RollPaperHeight.Present, 1);
    EXPECT_EQ(+record_.RollPaperHeight.Value, 12000);
    EXPECT_EQ(+record_.Bidirectional.Present, 1);
    EXPECT_EQ(+record_.Bidirectional.Value, 3);
    EXPECT_EQ(+record_.CodeNo, 0u);
}

TEST_F(PresetSectionTest, MalformedOrMissingKeysAnswerTheirCodes) {
    const struct {
        std::initializer_list<std::string> changes;
        int number;
        int result;
    } rows[] = {
        {{"-PresetName"}, 3, PIC_E_PRESET_FILE},
        {{"-Priority"}, 3, PIC_E_PRESET_FILE},
        {{"-RollPaperHeight"}, 3, PIC_E_PRESET_FILE},
        {{"PresetType="}, 3, PIC_E_PRESET_FILE},  // a key without a value
        {{"Bidirectional="}, 3, PIC_E_PRESET_FILE},
        {{"CodeNo="}, 3, PIC_E_PRESET_FILE},
        {{"PresetID=5"}, 6, PIC_E_PRESET_FILE},  // not its list key
        {{"PresetID=-1"}, -1, PIC_E_PRESET_FILE},
        {{"CodeNo=12abc"}, 3, PIC_E_PRESET_FILE},
        {{"CodeNo=0x100000000"}, 3, PIC_E_PRESET_FILE},
        {{"CodeNo=4294967296"}, 3, PIC_E_PRESET_FILE},
        {{"CodeNo=09"}, 3, PIC_E_PRESET_FILE},  // 9 is no octal digit
        {{"MediaID=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,"
          "29,30,31"},
         3,
         PIC_E_PRESET_FILE},
        {{"SourceOption=1,2,3,4,1"}, 3, PIC_E_PRESET_FILE},
        {{"AutoCutMode=1,2,3,4,5,0,1"}, 3, PIC_E_PRESET_FILE},
        {{"Priority=10,11,12,13,14"}, 3, PIC_E_PRESET_FILE},
        // Lists may be empty here: the application reports them.
        {{"MediaID=", "SourceOption=", "AutoCutMode=", "Priority="}, 3, PIC_OK},
        {{"MediaID=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,"
          "29,30"},
         3,
         PIC_OK},
        {{"PresetID=0"}, 0, PIC_OK},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Read(row.changes, row.number), row.result) << *row.changes.begin();
    }
    ASSERT_EQ(Read({"MediaID=", "Priority="}), PIC_OK);
    EXPECT_EQ(+record_.MediaIDCount, 0);
    EXPECT_EQ(+record_.PriorityCount, 0);
}

TEST_F(PresetSectionTest, ValuesAreReadAsTheFileWritesThem) {
    const struct {
        const char* line;
        std::int32_t presetType;
    } decimals[] = {
        {"PresetType=42", 42},
        {"PresetType=\" -17xyz\"", -17},
        {"PresetType=+5", 5},
        {"PresetType=abc", 0},
        {"PresetType=\"\"", 0},
        {"PresetType=99999999999", 2147483647},
        {"PresetType=-99999999999", -2147483647 - 1},
    };
    for (const auto& row : decimals) {
        ASSERT_EQ(Read({row.line}), PIC_OK) << row.line;
        EXPECT_EQ(+record_.PresetType, row.presetType) << row.line;
    }
    const struct {
        const char* line;
        std::uint32_t code;
    } codes[] = {
        {"CodeNo=0x10", 16},
        {"CodeNo=0XfF", 255},
        {"CodeNo=017", 15},
        {"CodeNo=0", 0},
        {"CodeNo=4294967295", 4294967295u},
        {"CodeNo=0xFFFFFFFF", 4294967295u},
        {"CodeNo=\" 12\"", 12},
        {"CodeNo=12,junk", 12},  // only the first value counts
    };
    for (const auto& row : codes) {
        ASSERT_EQ(Read({row.line}), PIC_OK) << row.line;
        EXPECT_EQ(+record_.CodeNo, row.code) << row.line;
    }
}

TEST_F(PresetSectionTest, NamesKeepTheirFirst255CharactersAndUserPresetsTheirOwnName) {
    ASSERT_EQ(Read({"PresetName=" + std::string(300, 'n')}), PIC_OK);
    EXPECT_EQ(std::string(record_.Name), std::string(255, 'n'));

    // From PresetID 10000 on the resource text is not asked for (this file has no owner to
    // ask, so asking would fail).
    ASSERT_EQ(Read({"PresetID=10000", "ResourceOffset=1"}, 10000), PIC_OK);
    EXPECT_STREQ(record_.Name, "Everyday");
    // Below it the owner is asked: without one the reading fails.
    EXPECT_EQ(Read({"ResourceOffset=1"}), PIC_E_BAD_DATA);
    // An empty "ResourceOffset" is passed over.
    ASSERT_EQ(Read({"ResourceOffset="}), PIC_OK);
    EXPECT_STREQ(record_.Name, "Everyday");
}

TEST_F(PresetSectionTest, ACutDoesNotSplitADoubleByteCharacter) {
    platform::sim::SetDoubleByteCodePage(true);
    char out[4] = {};
    presetfile::CopyCutText(out, sizeof out, "ab\x81\x40z");
    EXPECT_STREQ(out, "ab");
    presetfile::CopyCutText(out, sizeof out, "a\x81\x40z");
    EXPECT_STREQ(out, "a\x81\x40");
}

}  // namespace
