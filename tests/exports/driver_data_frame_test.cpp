// The driver-data frame through its exports: records, state blocks and command levels.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "mvuict/mvdd.h"

namespace {

// A caller's driver record of a given header size, followed by its DEVMODE.
class DriverRecord {
  public:
    // The state block handle, read by value: the field is packed.
    MVUICT_HGLOBAL handle() { return record()->Handle; }

    explicit DriverRecord(int headerSize, const char* model = "Desk 100")
        : bytes_(static_cast<size_t>(headerSize < 1164 ? 1164 : headerSize) + MVDD_DEVMODE_SIZE) {
        record()->HeaderSize = static_cast<int16_t>(headerSize);
        std::strncpy(record()->ModelName, model, sizeof record()->ModelName);
    }
    DriverDataContext* record() { return reinterpret_cast<DriverDataContext*>(bytes_.data()); }

  private:
    std::vector<unsigned char> bytes_;
};

TEST(DriverDataFrame, CommandLevelsFollowTheTable) {
    struct Case {
        int dataId;
        int level;
    };
    const Case cases[] = {{20, 1},  {10, 2},   {213, 2},  {203, 2},  {80, 3},   {228, 3},
                          {229, 3}, {230, 3},  {231, 3},  {236, 3},  {232, 4},  {0, -1},
                          {11, -1}, {202, -1}, {211, -1}, {235, -1}, {237, -1}, {-1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(MVDD_GetCmdLevel(0, c.dataId), c.level) << "data id " << c.dataId;
    }
}

TEST(DriverDataFrame, OpenKeepsStateOnlyForALargeEnoughRecord) {
    EXPECT_EQ(MVDD_Open(nullptr), MVDD_E_BAD_ARGUMENT);

    DriverRecord small(1163);
    small.record()->Handle = reinterpret_cast<MVUICT_HGLOBAL>(0x1234);
    EXPECT_EQ(MVDD_Open(small.record()), MVDD_OK);
    EXPECT_EQ(small.handle(), reinterpret_cast<MVUICT_HGLOBAL>(0x1234));
    EXPECT_EQ(MVDD_Close(small.record()), 0);

    DriverRecord negative(-4);
    EXPECT_EQ(MVDD_Open(negative.record()), MVDD_OK);
    EXPECT_EQ(negative.handle(), nullptr);

    DriverRecord stateful(1164);
    EXPECT_EQ(MVDD_Open(stateful.record()), MVDD_OK);
    EXPECT_NE(stateful.handle(), nullptr);
    EXPECT_EQ(MVDD_Close(stateful.record()), 1);
    // The handle is cleared, so a second close finds nothing.
    EXPECT_EQ(stateful.handle(), nullptr);
    EXPECT_EQ(MVDD_Close(stateful.record()), 0);
    EXPECT_EQ(MVDD_Close(nullptr), 0);
}

TEST(DriverDataFrame, DriverInfoCopiesTheModelName) {
    DriverRecord record(1164, "Large 9000");
    EXPECT_EQ(MVDD_GetDrivInfo(record.record(), nullptr), 34);
    EXPECT_EQ(MVDD_GetDrivInfo(nullptr, nullptr), 34);

    DriverInfoRecord info;
    std::memset(&info, 0x55, sizeof info);
    EXPECT_EQ(MVDD_GetDrivInfo(nullptr, &info), 0);
    ASSERT_EQ(MVDD_GetDrivInfo(record.record(), &info), 34);
    unsigned char tag[2];
    std::memcpy(tag, &info, 2);
    EXPECT_EQ(tag[0], 48);
    EXPECT_EQ(tag[1], 0);
    EXPECT_STREQ(info.ModelName, "Large 9000");
}

TEST(DriverDataFrame, DriverInfoRefusesANameThatFillsItsField) {
    DriverRecord record(1164);
    std::memset(record.record()->ModelName, 'M', sizeof record.record()->ModelName);
    DriverInfoRecord info;
    std::memset(&info, 0x55, sizeof info);
    EXPECT_EQ(MVDD_GetDrivInfo(record.record(), &info), 0);
    const uint16_t tag = info.Tag;
    EXPECT_EQ(tag, 0x5555);
}

TEST(DriverDataFrame, IdsWithoutACommandAnswerNotSupported) {
    DriverRecord record(1164);
    ASSERT_EQ(MVDD_Open(record.record()), MVDD_OK);
    int16_t value = 0;
    for (int dataId : {0, 11, 202, 211, 235, 237, 300}) {
        EXPECT_EQ(MVDD_GetData(record.record(), dataId, &value), MVDD_E_NOT_SUPPORTED);
        EXPECT_EQ(MVDD_SetData(record.record(), dataId, MVDD_VALUE(1)), MVDD_E_NOT_SUPPORTED);
        EXPECT_EQ(MVDD_GetRange(record.record(), dataId, &value), MVDD_E_NOT_SUPPORTED);
    }
    EXPECT_EQ(MVDD_Close(record.record()), 1);
}

TEST(DriverDataFrame, DefaultsNeedARecordAndABuffer) {
    DriverRecord record(1164);
    std::vector<unsigned char> devMode(MVDD_DEVMODE_SIZE);
    EXPECT_EQ(MVDD_GetOrgDevMode(nullptr, devMode.data()), 0);
    EXPECT_EQ(MVDD_GetOrgDevMode(record.record(), nullptr), 0);
}

}  // namespace
