// The driver-data frame through its exports: records, state blocks and command levels.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "mvuict/mvdd.h"
#include "platform/profile.h"
#include "sample_setup.h"

namespace {

// A caller's driver record of a given header size, followed by its DEVMODE.
class DriverRecord {
  public:
    // The state block handle, read by value: the field is packed.
    MVUICT_HGLOBAL handle() { return record()->Handle; }

    explicit DriverRecord(int headerSize, const char* model = "Desk 100")
        : bytes_(static_cast<size_t>(headerSize < 1164 ? 1164 : headerSize) + MVDD_DEVMODE_SIZE) {
        record()->HeaderSize = static_cast<int16_t>(headerSize);
        // The bytes are zero, so the name keeps a terminator.
        std::strncpy(record()->ModelName, model, sizeof record()->ModelName - 1);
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

// A field of a DEVMODE by its offset.
template <typename Field>
Field FieldAt(const std::vector<unsigned char>& devMode, std::size_t offset) {
    Field value;
    std::memcpy(&value, devMode.data() + offset, sizeof value);
    return value;
}

// The locale's measurement system through WIN.INI's "intl" "iMeasure"; put back afterwards.
class MeasureSetting {
  public:
    MeasureSetting() {
        had_ = platform::ReadWinIniString("intl", "iMeasure", "", saved_, sizeof saved_) != 0;
    }
    ~MeasureSetting() { Set(had_ ? saved_ : nullptr); }
    MeasureSetting(const MeasureSetting&) = delete;
    MeasureSetting& operator=(const MeasureSetting&) = delete;

    // Whether the locale now reads as value.
    static bool Set(const char* value) {
        // A bare file name is the one in the Windows directory.
        platform::WriteProfileString("intl", "iMeasure", value, "win.ini");
        return value == nullptr || IsMetric() == (std::strcmp(value, "1") != 0);
    }
    // Only "1" means inch.
    static bool IsMetric() {
        char now[8] = {};
        platform::ReadWinIniString("intl", "iMeasure", "0", now, sizeof now);
        return std::strcmp(now, "1") != 0;
    }

  private:
    char saved_[8] = {};
    bool had_ = false;
};

TEST(DriverDataFrame, DefaultsOfEachSampleModelInBothLocales) {
    PrepareSampleDriver();
    MeasureSetting measure;
    struct Model {
        const char* name;
        const char* queue;
        int16_t metricPaper;  // 0: not checked
        int16_t inchPaper;
    };
    // The desk and roll printers' first metric paper is A4 (9), their first inch paper Letter
    // (1), and both lie in their first source.
    const Model models[] = {{"MV Desk 100", "MV Desk 100 Office", 9, 1},
                            {"MV Roll 200", "MV Roll 200 Studio", 9, 1},
                            {"MV Large 9000", "MV Large 9000 Plotter", 0, 0}};
    // Where the locale cannot be switched, the defaults are checked in the locale there is.
    const bool switchable = MeasureSetting::Set("1") && MeasureSetting::Set("0");
    std::vector<bool> locales = {MeasureSetting::IsMetric()};
    if (switchable) locales = {true, false};
    for (const bool metric : locales) {
        if (switchable) MeasureSetting::Set(metric ? "0" : "1");
        for (const Model& model : models) {
            const std::string what = std::string(model.name) + (metric ? " metric" : " inch");
            DriverRecord record(1164, model.name);
            // Whatever the buffer holds besides the printer name is overwritten.
            std::vector<unsigned char> devMode(MVDD_DEVMODE_SIZE, 0xCC);
            std::memset(devMode.data(), 0, 32);
            std::strcpy(reinterpret_cast<char*>(devMode.data()), model.queue);
            ASSERT_EQ(MVDD_GetOrgDevMode(record.record(), devMode.data()), 1) << what;

            EXPECT_STREQ(reinterpret_cast<const char*>(devMode.data()), model.queue) << what;
            EXPECT_EQ(FieldAt<uint16_t>(devMode, 36), 148) << what;  // dmSize
            EXPECT_EQ(FieldAt<uint16_t>(devMode, 38), 764) << what;  // dmDriverExtra
            EXPECT_STREQ(reinterpret_cast<const char*>(devMode.data() + 152), model.name) << what;
            EXPECT_EQ(FieldAt<int16_t>(devMode, 44), 1) << what;  // portrait
            EXPECT_EQ(FieldAt<int16_t>(devMode, 54), 1) << what;  // one copy
            const int16_t paper = metric ? model.metricPaper : model.inchPaper;
            if (paper != 0) {
                EXPECT_EQ(FieldAt<int16_t>(devMode, 46), paper) << what;
            }
            EXPECT_EQ(FieldAt<uint16_t>(devMode, 148), 0x1000) << what;  // StartMarker
            EXPECT_EQ(FieldAt<uint16_t>(devMode, 910), 0x1000) << what;  // EndMarker

            // The same defaults from a clean buffer: no byte of the first one was left over.
            std::vector<unsigned char> clean(MVDD_DEVMODE_SIZE, 0);
            std::strcpy(reinterpret_cast<char*>(clean.data()), model.queue);
            ASSERT_EQ(MVDD_GetOrgDevMode(record.record(), clean.data()), 1) << what;
            EXPECT_EQ(clean, devMode) << what;
        }
    }
}

}  // namespace
