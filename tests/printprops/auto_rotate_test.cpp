// The automatic rotation of a roll job, called directly and through CreatePrintProperties, over
// a job whose geometry the test sets field by field.
//
// The job: device resolution 720 x 360 dpi, a physical page of 2882 x 3600 dots with margins
// (10, 20, 30, 40), so a printable length of 3600 - 20 - 40 = 3540 dots; logical resolution
// 300 x 600 dpi with a logical page of 2401 x 3001 dots. The roll of large-format record 0 is
// 1770/360 inch wide, (1770 * 720 + 180) / 360 = 3540 dots at the horizontal resolution.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "job_file_fixture.h"
#include "model/devmode/devmode_flags.h"

namespace {

namespace F364 = devmode::PrivateFlags364;
using Quad = std::array<std::int32_t, 4>;
using Pair = std::array<std::int32_t, 2>;

constexpr int kPaperId = 9;
constexpr std::uint32_t kRollFlags = F364::kRollFlag4 | F364::kSourceFlag80000;

// Large-format records 0 to 2: the roll, a record without a width, a narrow roll.
sample::CfgModel RollModel(std::int32_t sourceWidth = 1770) {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    cfg::PaperSourceRecord source = sample::Source(7, 1);
    source.Dword48 = sourceWidth;
    model.sources = {source};
    model.papers = {sample::Paper(kPaperId, 2976, 4209, 0xFFFFFFFFu)};
    model.mediaTypes = {sample::MediaType(257, 1, 0xFFFFFFFFu)};
    model.media = {sample::Media(1, 257, 0xFFFFFFFFu, cfg::MediaColorModes::kMode1)};
    sample::LfpPart lfp;
    for (std::int32_t width : {1770, 0, 100}) {
        cfg::LfpRecord record{};
        record.Dword4 = width;
        lfp.records.push_back(record);
    }
    model.lfp = lfp;
    return model;
}

// The job of the header comment; flags364 as given, everything else as the defaults have it.
void ArrangeGeometry(CSettingsModel& m, std::uint32_t flags364) {
    m.SetPrivateFlags364(static_cast<int>(flags364));
    m.SetOrientationRaw(1);
    m.SetPaperSize(kPaperId);
    m.SetOutputPaperSize(kPaperId);
    m.SetCustomPaperUnit(MVUICT_PAPER_UNIT_TENTH_MM);
    m.SetDeviceResolution(720, 360);
    const std::int32_t physical[2] = {2882, 3600};
    m.SetPhysicalPageSize(physical);
    const std::int32_t physicalMargins[4] = {10, 20, 30, 40};
    m.SetPhysicalPageMargins(physicalMargins);
    const std::int32_t logicalResolution[2] = {300, 600};
    m.SetLogicalResolution(logicalResolution);
    const std::int32_t logical[2] = {2401, 3001};
    m.SetLogicalPageSize(logical);
    const std::int32_t logicalMargins[4] = {1, 2, 3, 4};
    m.SetLogicalPageMargins(logicalMargins);
    m.SetPrintableWidth(2300);
    m.SetPrintableLength(2900);
}

CSettingsModel& ModelOf(PrintPropertiesRecord& record) {
    return *static_cast<CSettingsModel*>(record.Model);
}
Quad PhysicalMargins(const CSettingsModel& m) {
    Quad q{};
    m.GetPhysicalPageMargins(q.data());
    return q;
}
Quad LogicalMargins(const CSettingsModel& m) {
    Quad q{};
    m.GetLogicalPageMargins(q.data());
    return q;
}
Pair PhysicalSize(const CSettingsModel& m) {
    Pair p{};
    m.GetPhysicalPageSize(p.data());
    return p;
}
Pair LogicalSize(const CSettingsModel& m) {
    Pair p{};
    m.GetLogicalPageSize(p.data());
    return p;
}
Pair LogicalResolution(const CSettingsModel& m) {
    Pair p{};
    m.GetLogicalResolution(p.data());
    return p;
}
Pair CustomSize(const CSettingsModel& m) {
    int size[2] = {};
    m.GetCustomPaperSize(size);
    return {size[0], size[1]};
}

class AutoRotateTest : public PrintPropertiesTest {
  protected:
    // A job that CreatePrintProperties does not rotate (flags364 without bit 4), changed by
    // change, then rotated by a direct call with the two roll flags set. The call's answer.
    int RotateDirectly(const std::function<void(CSettingsModel&)>& change = {},
                       const sample::CfgModel& model = RollModel()) {
        StartJob(model, [](CSettingsModel& m) { ArrangeGeometry(m, F364::kSourceFlag80000); });
        int result = -1;
        WithRecord([&](PrintPropertiesRecord& record) {
            ModelOf(record).SetPrivateFlags364(static_cast<int>(kRollFlags));
            if (change) change(ModelOf(record));
            std::memcpy(&before_, record.DevMode, sizeof before_);
            result = DoAutoRotate(&record);
        });
        return result;
    }
    bool DevModeUnchanged() {
        bool same = false;
        WithRecord([&](PrintPropertiesRecord& record) {
            same = std::memcmp(&before_, record.DevMode, sizeof before_) == 0;
        });
        return same;
    }

    DriverDevMode before_{};
};

TEST_F(AutoRotateTest, APortraitPageThatFitsTheRollBecomesALandscapeJobOnAUserSize) {
    ASSERT_EQ(RotateDirectly(), 1);
    WithRecord([&](PrintPropertiesRecord& record) {
        const CSettingsModel& m = ModelOf(record);
        EXPECT_EQ(m.GetOrientation(), 2);
        EXPECT_EQ(m.GetPaperSize(), MVUICT_PAPER_SIZE_CUSTOM);
        EXPECT_EQ(m.GetOutputPaperSize(), MVUICT_PAPER_SIZE_CUSTOM);
        EXPECT_EQ(static_cast<int>(record.SavedPaperSize), kPaperId);
        EXPECT_EQ(static_cast<int>(record.SavedOutputPaperSize), kPaperId);
        // A direct call leaves the record's result alone.
        EXPECT_EQ(static_cast<int>(record.AutoRotated), 0);
        // The user size from the logical page: width (2401 * 254 + 150) / 300 = 2033 and length
        // (3001 * 254 + 300) / 600 = 1270 in 0.1 mm, then exchanged.
        EXPECT_EQ(m.GetPaperWidth(), 1270);
        EXPECT_EQ(m.GetPaperLength(), 2033);
        // The custom size from the physical page: (2882 * 254 + 360) / 720 = 1017 and
        // (3600 * 254 + 180) / 360 = 2540, then exchanged.
        EXPECT_EQ(CustomSize(m), (Pair{2540, 1017}));
        EXPECT_EQ(LogicalResolution(m), (Pair{600, 300}));
        EXPECT_EQ(m.GetPrintableWidth(), 2900);
        EXPECT_EQ(m.GetPrintableLength(), 2300);
        EXPECT_EQ(PhysicalSize(m), (Pair{3600, 2882}));
        EXPECT_EQ(LogicalSize(m), (Pair{3001, 2401}));
        EXPECT_EQ(PhysicalMargins(m), (Quad{40, 10, 20, 30}));
        EXPECT_EQ(LogicalMargins(m), (Quad{4, 1, 2, 3}));
        // The device resolution is not turned.
        std::int32_t device[2] = {};
        m.GetDeviceResolution(device);
        EXPECT_EQ(device[0], 720);
        EXPECT_EQ(device[1], 360);
    });
}

TEST_F(AutoRotateTest, TheCustomSizeIsWorkedOutInItsOwnUnit) {
    struct Case {
        int unit;
        Pair custom;  // after the exchange of step 12
    };
    // 0.1 mm: (2882 * 254 + 360) / 720 = 1017 and (3600 * 254 + 180) / 360 = 2540. Any unit but
    // 1 is 0.01 inch: (2882 * 100 + 360) / 720 = 400 and (3600 * 100 + 180) / 360 = 1000.
    const Case cases[] = {
        {MVUICT_PAPER_UNIT_TENTH_MM, {2540, 1017}},
        {MVUICT_PAPER_UNIT_HUNDREDTH_INCH, {1000, 400}},
        {0, {1000, 400}},
        {7, {1000, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const int unit = c.unit;
        ASSERT_EQ(RotateDirectly([&](CSettingsModel& m) {
                      m.SetCustomPaperUnit(unit);
                      const int size[2] = {1234, 2345};
                      m.SetCustomPaperSize(size);
                  }),
                  1);
        WithRecord([&](PrintPropertiesRecord& record) {
            EXPECT_EQ(CustomSize(ModelOf(record)), c.custom);
        });
        TearDown();
        SetUp();
    }
}

TEST_F(AutoRotateTest, TheCustomSizeIsCutTo16Bits) {
    struct Case {
        const char* what;
        std::int32_t length;  // of the physical page, in dots at 360 dpi
        Pair custom;          // after the exchange of step 12
    };
    // The top margin keeps the printable length at the roll's 3540 dots. A length of 95721 dots
    // is (95721 * 254 + 180) / 360 = 67536 in 0.1 mm, cut to 67536 - 65536 = 2000; 50000 dots
    // are 35278, cut to 35278 - 65536 = -30258, which the custom size does not take: it keeps
    // its 1234 x 2345.
    const Case cases[] = {
        {"cut to a positive value", 95721, {2000, 1017}},
        {"cut to a negative value", 50000, {2345, 1234}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int32_t length = c.length;
        ASSERT_EQ(RotateDirectly([&](CSettingsModel& m) {
                      const int size[2] = {1234, 2345};
                      m.SetCustomPaperSize(size);
                      const std::int32_t physical[2] = {2882, length};
                      m.SetPhysicalPageSize(physical);
                      const std::int32_t margins[4] = {10, length - 40 - 3540, 30, 40};
                      m.SetPhysicalPageMargins(margins);
                  }),
                  1);
        WithRecord([&](PrintPropertiesRecord& record) {
            EXPECT_EQ(CustomSize(ModelOf(record)), c.custom);
        });
        TearDown();
        SetUp();
    }
}

TEST_F(AutoRotateTest, TheRollWidthComesFromTheLargeFormatRecordElseFromTheSource) {
    struct Case {
        const char* what;
        int rollIndex;
        std::int32_t sourceWidth;
        int rotated;
    };
    const Case cases[] = {
        {"roll record 0 of 1770", 0, 10, 1},
        // Width 0 in record 1: the source's 1770, or its 1769 ((1769 * 720 + 180) / 360 = 3538).
        {"source width", 1, 1770, 1},
        {"narrow source width", 1, 1769, 0},
        {"record 2 of 100 wins over the source", 2, 1770, 0},
        {"no such record", 9, 1770, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int rollIndex = c.rollIndex;
        EXPECT_EQ(RotateDirectly([&](CSettingsModel& m) { m.SetRollPaperIndex(rollIndex); },
                                 RollModel(c.sourceWidth)),
                  c.rotated);
        if (!c.rotated) {
            EXPECT_TRUE(DevModeUnchanged());
        }
        TearDown();
        SetUp();
    }
}

TEST_F(AutoRotateTest, JobsThatAreNotRotatedAreLeftAsTheyAre) {
    struct Case {
        const char* what;
        std::function<void(CSettingsModel&)> change;
    };
    const Case cases[] = {
        {"without the roll flag 128",
         [](CSettingsModel& m) { m.SetPrivateFlags364(F364::kRollFlag4); }},
        {"without the roll flag 4",
         [](CSettingsModel& m) { m.SetPrivateFlags364(F364::kSourceFlag80000); }},
        {"a landscape page",
         [](CSettingsModel& m) {
             const std::int32_t size[2] = {3600, 2882};
             m.SetPhysicalPageSize(size);
         }},
        // 3600 - 19 - 40 = 3541 dots, one more than the roll.
        {"printable length above the roll width",
         [](CSettingsModel& m) {
             const std::int32_t margins[4] = {10, 19, 30, 40};
             m.SetPhysicalPageMargins(margins);
         }},
        {"zero device x resolution", [](CSettingsModel& m) { m.SetDeviceResolution(0, 360); }},
        {"zero device y resolution", [](CSettingsModel& m) { m.SetDeviceResolution(720, 0); }},
        {"zero logical x resolution",
         [](CSettingsModel& m) {
             const std::int32_t resolution[2] = {0, 600};
             m.SetLogicalResolution(resolution);
         }},
        {"zero logical y resolution",
         [](CSettingsModel& m) {
             const std::int32_t resolution[2] = {300, 0};
             m.SetLogicalResolution(resolution);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RotateDirectly(c.change), 0);
        EXPECT_TRUE(DevModeUnchanged());
        WithRecord([](PrintPropertiesRecord& record) {
            EXPECT_EQ(static_cast<int>(record.SavedPaperSize), 0);
            EXPECT_EQ(static_cast<int>(record.SavedOutputPaperSize), 0);
        });
        TearDown();
        SetUp();
    }
}

TEST_F(AutoRotateTest, ARecordWithoutModelOrNoRecordIsNotRotated) {
    EXPECT_EQ(DoAutoRotate(nullptr), 0);
    StartJob(RollModel(), [](CSettingsModel& m) { ArrangeGeometry(m, kRollFlags); });
    WithRecord([](PrintPropertiesRecord& record) {
        PrintPropertiesRecord caller{};
        std::memcpy(&caller, &record, sizeof caller);
        caller.Model = nullptr;
        EXPECT_EQ(DoAutoRotate(&caller), 0);
    });
}

TEST_F(AutoRotateTest, TheTurnDecisionAlsoTurnsThePageByHalfATurn) {
    // Portrait with PrivateFlags324 bit 8, and landscape without it.
    for (bool portrait : {true, false}) {
        SCOPED_TRACE(portrait);
        StartJob(RollModel(),
                 [](CSettingsModel& m) { ArrangeGeometry(m, F364::kSourceFlag80000); });
        DriverDevMode twin{};
        int rotatedBefore = 0;
        int result = 0;
        WithRecord([&](PrintPropertiesRecord& record) {
            CSettingsModel& m = ModelOf(record);
            m.SetPrivateFlags364(static_cast<int>(kRollFlags));
            m.SetPrivateFlags324Bits(devmode::PrivateFlags324::kSwapMargins, portrait ? 1 : 0);
            m.SetOrientationRaw(portrait ? 1 : 2);
            rotatedBefore = m.IsPageRotated180();
            std::memcpy(&twin, record.DevMode, sizeof twin);
            result = DoAutoRotate(&record);
        });
        ASSERT_EQ(result, 1);

        // The twin takes the user size of the plain steps, then the half turn, which recomputes
        // the page metrics; what the rotation does after it is checked against those.
        {
            CSettingsModel expected(&twin, kPrinter, kModel);
            expected.SetPaperSize(MVUICT_PAPER_SIZE_CUSTOM);
            expected.SetPaperWidth(2033);
            expected.SetPaperLength(1270);
            expected.SetOutputPaperSize(MVUICT_PAPER_SIZE_CUSTOM);
            const int custom[2] = {1017, 2540};
            expected.SetCustomPaperSize(custom);
            expected.SetPageRotation(rotatedBefore ? 0 : 1);
            expected.ChangeOrientation(portrait ? 2 : 1);
            const Quad physical = PhysicalMargins(expected);
            const Quad logical = LogicalMargins(expected);

            WithRecord([&](PrintPropertiesRecord& record) {
                const CSettingsModel& m = ModelOf(record);
                EXPECT_NE(m.IsPageRotated180(), rotatedBefore);
                EXPECT_EQ(m.GetOrientation(), portrait ? 2 : 1);
                // Top and bottom exchanged, then the quarter turn: (l, t, r, b) ends as (t, l, b,
                // r).
                EXPECT_EQ(PhysicalMargins(m),
                          (Quad{physical[1], physical[0], physical[3], physical[2]}));
                EXPECT_EQ(LogicalMargins(m),
                          (Quad{logical[1], logical[0], logical[3], logical[2]}));
                const Pair size = PhysicalSize(expected);
                EXPECT_EQ(PhysicalSize(m), (Pair{size[1], size[0]}));
            });
        }
        TearDown();
        SetUp();
    }
}

TEST_F(AutoRotateTest, CreationRotatesARollJobOnceAndACopyKeepsIt) {
    MVUICT_HGLOBAL handle =
        StartJob(RollModel(), [](CSettingsModel& m) { ArrangeGeometry(m, kRollFlags); });
    ASSERT_NE(handle, nullptr);
    DriverDevMode rotated{};
    WithRecord([&](PrintPropertiesRecord& record) {
        EXPECT_EQ(static_cast<int>(record.AutoRotated), 1);
        EXPECT_EQ(static_cast<int>(record.SavedPaperSize), kPaperId);
        EXPECT_EQ(ModelOf(record).GetOrientation(), 2);
        EXPECT_EQ(PhysicalSize(ModelOf(record)), (Pair{3600, 2882}));
        std::memcpy(&rotated, record.DevMode, sizeof rotated);
    });

    MVUICT_HGLOBAL copy = CopyPrintProperties(handle);
    ASSERT_NE(copy, nullptr);
    auto* record = static_cast<PrintPropertiesRecord*>(platform::LockBlock(copy));
    EXPECT_EQ(static_cast<int>(record->AutoRotated), 1);
    EXPECT_EQ(static_cast<int>(record->SavedPaperSize), kPaperId);
    EXPECT_EQ(static_cast<int>(record->SavedOutputPaperSize), kPaperId);
    EXPECT_EQ(std::memcmp(record->DevMode, &rotated, sizeof rotated), 0);
    platform::UnlockBlock(copy);
    EXPECT_EQ(ReleasePrintProperties(copy), 1);
}

TEST_F(AutoRotateTest, CreationLeavesAJobWithoutTheRollOptionAlone) {
    // Bit 4 asks for the rotation at creation; without bit 128 it refuses.
    StartJob(RollModel(), [](CSettingsModel& m) { ArrangeGeometry(m, F364::kRollFlag4); });
    WithRecord([](PrintPropertiesRecord& record) {
        EXPECT_EQ(static_cast<int>(record.AutoRotated), 0);
        EXPECT_EQ(ModelOf(record).GetOrientation(), 1);
        EXPECT_EQ(ModelOf(record).GetPaperSize(), kPaperId);
    });
}

}  // namespace
