// The job structures of a stored job: which modes build what, what the record passes to the
// builder (seen in the filled layout), and the mode-control refresh.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/registry/reg_value_id.h"
#include "job_file_fixture.h"
#include "model/devmode/devmode_flags.h"
#include "mvuict/jobstruct.h"

namespace {

namespace sim = platform::sim;

// Layout bits of the two-sided rules, which the job options shape.
constexpr std::uint32_t kTwoSided2000 = 0x2000;
constexpr std::uint32_t kTwoSided4000 = 0x4000;
constexpr std::uint32_t kTwoSided8000 = 0x8000;
// The tests mask LayoutFlags with all three bits, 0xE000, and compare for equality, so a bit that
// is set when it should not be fails a case just as a missing one does.
constexpr std::uint32_t kTwoSidedBits = kTwoSided2000 | kTwoSided4000 | kTwoSided8000;
constexpr std::uint32_t kRollLayout4 = 0x80000;   // only where the context permits it
constexpr std::uint32_t kModeControlMedia = 0x8;  // media flag: mode control on a colour copy
constexpr int kDuplexLongEdge = 2;

// Layout version 1 with an ink block, command version 1; the model and its one media have the
// mode-control option as asked.
sample::CfgModel JobModel(bool modelModeControl = false, bool mediaModeControl = false) {
    sample::CfgModel model;
    model.header.Bytes80[0] = 1;
    model.header.Bytes80[1] = 1;
    model.header.Bytes80[5] = 1;
    // The ink block is part of every model built here, because the text test reads InkBlock
    // through the layout. Mode control is added only on request.
    std::uint32_t flags20 = cfg::DatFlags20::kInkBlock;
    if (modelModeControl) flags20 |= cfg::DatFlags20::kModeControl;
    model.header.Flags20 = sample::Mask32(flags20);
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {sample::Source(7, 1)};
    model.papers = {sample::Paper(9, 2976, 4209, 0xFFFFFFFFu)};
    model.mediaTypes = {sample::MediaType(257, 1, 0xFFFFFFFFu)};
    cfg::MediaRecord media = sample::Media(
        1, 257, 0xFFFFFFFFu, cfg::MediaColorModes::kMode0 | cfg::MediaColorModes::kMode1);
    // Set independently of the model's own flag, so that a test can give the option to one of the
    // two and not the other.
    if (mediaModeControl) media.Flags20 = sample::Mask32(cfg::MediaFlags20::kModeControl);
    model.media = {media};
    return model;
}

// The reference is to the record's live model, so a change made through it is what the next fill
// sees. The record must have a model.
CSettingsModel& ModelOf(PrintPropertiesRecord& record) {
    return *static_cast<CSettingsModel*>(record.Model);
}

class JobStructExportsTest : public PrintPropertiesTest {
  protected:
    // A layout built and filled for the job as it stands; released at the end of the test.
    JobLayoutRecord* FilledLayout() {
        auto* layout = static_cast<JobLayoutRecord*>(CreateStruct(Handle(), MVPP_STRUCT_LAYOUT));
        // An ASSERT macro returns without a value and cannot be used in a function that returns a
        // pointer, hence the EXPECT followed by a return.
        EXPECT_NE(layout, nullptr);
        if (!layout) return nullptr;
        // Noted before the fill, so that a layout whose fill fails is still released in TearDown.
        built_.push_back(layout);
        EXPECT_EQ(GetStruct(Handle(), MVPP_STRUCT_LAYOUT, layout), 1);
        return layout;
    }
    void TearDown() override {
        // The layouts go first: DestroyStruct needs the job handle, which the base TearDown
        // releases.
        for (void* layout : built_)
            EXPECT_EQ(DestroyStruct(Handle(), MVPP_STRUCT_LAYOUT, layout), 1);
        // Some tests call TearDown themselves and the framework calls it again at the end; a list
        // left full would have its layouts destroyed twice.
        built_.clear();
        PrintPropertiesTest::TearDown();
    }
    int ModeControlFlag() {
        // Stays -1 if the record cannot be locked, which no expected flag value of 0 or 1 matches.
        int flag = -1;
        WithRecord([&](PrintPropertiesRecord& record) { flag = record.ModeControlFlag; });
        return flag;
    }
    // Writes the printer's stored value, not the record's ModeControlFlag; the flag follows at the
    // next GetStruct.
    void SetModeControl(std::uint32_t value) {
        WithRecord([&](PrintPropertiesRecord& record) {
            // A failed assertion leaves only the lambda, so WithRecord still unlocks the record.
            ASSERT_EQ(
                ModelOf(record).SetRegistryDword(value, static_cast<int>(RegValueId::kModeControl)),
                1);
        });
    }

    std::vector<void*> built_;
};

TEST_F(JobStructExportsTest, ModesBuildFillAndFreeTheirKind) {
    MVUICT_HGLOBAL handle = StartJob(JobModel());
    auto* layout = static_cast<JobLayoutRecord*>(CreateStruct(handle, MVPP_STRUCT_LAYOUT));
    auto* command = static_cast<JobCommandRecord*>(CreateStruct(handle, MVPP_STRUCT_COMMAND));
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(command, nullptr);
    // Zeroed until filled.
    EXPECT_EQ(layout->StructVersion + 0, 0);
    // Adding 0 makes a plain value of the packed field, since the macro takes its arguments by
    // reference and a reference cannot bind to such a field.
    EXPECT_EQ(command->StructVersion + 0, 0);
    EXPECT_EQ(GetStruct(handle, MVPP_STRUCT_LAYOUT, layout), 1);
    EXPECT_EQ(GetStruct(handle, MVPP_STRUCT_COMMAND, command), 1);
    EXPECT_EQ(layout->StructVersion + 0, 1);
    EXPECT_EQ(command->StructVersion + 0, 1);

    // Another mode or no handle: nothing built, filled or freed.
    for (int mode : {2, -1}) {
        EXPECT_EQ(CreateStruct(handle, mode), nullptr) << mode;
        EXPECT_EQ(GetStruct(handle, mode, layout), 0) << mode;
        EXPECT_EQ(DestroyStruct(handle, mode, layout), 0) << mode;
    }
    EXPECT_EQ(CreateStruct(nullptr, MVPP_STRUCT_LAYOUT), nullptr);
    EXPECT_EQ(GetStruct(nullptr, MVPP_STRUCT_LAYOUT, layout), 0);
    EXPECT_EQ(DestroyStruct(nullptr, MVPP_STRUCT_LAYOUT, layout), 0);
    // The layout is still an allocated block after the refused DestroyStruct calls above; the same
    // lookup gives null once it has really been freed.
    EXPECT_NE(platform::BlockFromAddress(layout), nullptr);
    EXPECT_EQ(GetStruct(handle, MVPP_STRUCT_LAYOUT, nullptr), 0);
    EXPECT_EQ(DestroyStruct(handle, MVPP_STRUCT_LAYOUT, nullptr), 0);

    // A handle that cannot be locked.
    sim::FailCall(sim::Service::kMemory, 1, platform::kErrorNotEnoughMemory);
    EXPECT_EQ(CreateStruct(handle, MVPP_STRUCT_LAYOUT), nullptr);
    // Armed anew, so that GetStruct meets a failure of its own and does not depend on the one
    // meant for CreateStruct.
    sim::FailCall(sim::Service::kMemory, 1, platform::kErrorNotEnoughMemory);
    EXPECT_EQ(GetStruct(handle, MVPP_STRUCT_LAYOUT, layout), 0);
    // Nothing armed may remain, or it could strike the DestroyStruct calls below, which have to
    // succeed.
    sim::ClearFailures();

    EXPECT_EQ(DestroyStruct(handle, MVPP_STRUCT_LAYOUT, layout), 1);
    EXPECT_EQ(DestroyStruct(handle, MVPP_STRUCT_COMMAND, command), 1);
    EXPECT_EQ(platform::BlockFromAddress(layout), nullptr);
    EXPECT_EQ(platform::BlockFromAddress(command), nullptr);
}

TEST_F(JobStructExportsTest, ARecordWithoutModelBuildsNothing) {
    MVUICT_HGLOBAL handle = StartJob(JobModel());
    auto* layout = CreateStruct(handle, MVPP_STRUCT_LAYOUT);
    ASSERT_NE(layout, nullptr);
    void* own = nullptr;
    WithRecord([&](PrintPropertiesRecord& record) {
        // The pointer is kept and put back below, so that the job is whole again when the fixture
        // releases it.
        own = record.Model;
        record.Model = nullptr;
    });
    EXPECT_EQ(CreateStruct(handle, MVPP_STRUCT_LAYOUT), nullptr);
    EXPECT_EQ(GetStruct(handle, MVPP_STRUCT_LAYOUT, layout), 0);
    WithRecord([&](PrintPropertiesRecord& record) { record.Model = own; });
    EXPECT_EQ(DestroyStruct(handle, MVPP_STRUCT_LAYOUT, layout), 1);
}

TEST_F(JobStructExportsTest, TheJobOptionsAndTheRotationSelectionShapeTheTwoSidedBits) {
    StartJob(JobModel());
    struct Case {
        std::int32_t jobFlags;
        std::int32_t rotationSelection;
        std::uint32_t twoSided;
    };
    // Bit 0 of JobFlags passes flag 4, bit 1 flag 8, and rotation selection 1 flag 2.
    const Case cases[] = {
        {0, 0, 0},
        {1, 0, kTwoSided4000},
        {2, 0, kTwoSided2000 | kTwoSided8000},
        {3, 0, kTwoSided2000 | kTwoSided8000},
        {4, 0, 0},
        {1, 1, kTwoSided2000},
        {0, 1, kTwoSided2000},
        {0, 2, 0},
    };
    // One job serves all cases, since each sets every field it depends on. The flags are not
    // simply added up: {3, 0} gives the same bits as {2, 0}, so bit 1 outweighs bit 0, and {1, 1}
    // gives 0x2000 alone, so rotation selection 1 outweighs bit 0 as well. Job flag 4 and
    // selection 2 have no effect on these bits.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jobFlags << " " << c.rotationSelection);
        WithRecord([&](PrintPropertiesRecord& record) {
            ModelOf(record).SetDuplex(kDuplexLongEdge);
            record.JobFlags = c.jobFlags;
            record.RotationSelection = c.rotationSelection;
        });
        JobLayoutRecord* layout = FilledLayout();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ((layout->LayoutFlags & kTwoSidedBits), c.twoSided);
    }

    // The job options as the replay caller sets them: 3 passes flags 4 and 8.
    WithRecord([](PrintPropertiesRecord& record) { record.RotationSelection = 0; });
    // The last case left JobFlags at 0, so the bits seen below can only come from this option. The
    // call answers 4, the size of the value passed.
    const std::int32_t options = 3;
    ASSERT_EQ(Set_ReplayOption(Handle(), 7, 0, &options, sizeof options), 4);
    // The same bits as the case {3, 0} in the table.
    EXPECT_EQ((FilledLayout()->LayoutFlags & kTwoSidedBits), kTwoSided2000 | kTwoSided8000);
}

TEST_F(JobStructExportsTest, BothRollLayoutFlagsPermitTheirLayoutBit) {
    StartJob(JobModel());
    namespace F368 = devmode::PrivateFlags368;
    WithRecord([](PrintPropertiesRecord& record) {
        ModelOf(record).SetPrivateFlags368(F368::kRollLayoutFlag1 | F368::kRollLayoutFlag4);
    });
    EXPECT_NE((FilledLayout()->LayoutFlags & kRollLayout4), 0u);
    WithRecord([](PrintPropertiesRecord& record) {
        // Replaces the whole flag word, so the second flag is gone and the first alone does not
        // bring the layout bit.
        ModelOf(record).SetPrivateFlags368(F368::kRollLayoutFlag1);
    });
    EXPECT_EQ((FilledLayout()->LayoutFlags & kRollLayout4), 0u);
}

TEST_F(JobStructExportsTest, TheJobNameAndTheTextsReachTheLayout) {
    StartJob(JobModel());
    // Packed records: their pointers and counts are read into values first.
    const JobLayoutRecord unnamed = *FilledLayout();
    JobInkBlock* ink = unnamed.InkBlock;
    char* name = unnamed.Name;
    ASSERT_NE(ink, nullptr);
    // A job without a name gives a null pointer, not an empty string.
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(ink->Text1Length + 0, 0);

    WithRecord([](PrintPropertiesRecord& record) {
        std::strcpy(record.JobName, "Poster run");
        std::strcpy(record.Text1, "first");
        std::strcpy(record.Text2, "the second");
    });
    // A copy of the record only: its pointers still lead into the layout's own data, which lives
    // until TearDown.
    const JobLayoutRecord named = *FilledLayout();
    name = named.Name;
    ink = named.InkBlock;
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "Poster run");
    ASSERT_NE(ink, nullptr);
    const JobInkBlock texts = *ink;
    // The lengths leave out the terminating zero: 5 for "first", 10 for "the second". The strings
    // are therefore compared by length, without relying on a terminator.
    EXPECT_EQ(texts.Text1Length + 0, 5);
    EXPECT_EQ(std::string(texts.Text1, 5), "first");
    EXPECT_EQ(texts.Text2Length + 0, 10);
    EXPECT_EQ(std::string(texts.Text2, 10), "the second");
}

TEST_F(JobStructExportsTest, ModeControlIsReadAfreshForEachFill) {
    StartJob(JobModel(true, true));
    // Bit 1 of the printer's value sets the flag, and the fill works on a colour copy.
    SetModeControl(2);
    JobLayoutRecord* layout = FilledLayout();
    EXPECT_EQ(ModeControlFlag(), 1);
    EXPECT_NE((layout->MediaFlags & kModeControlMedia), 0u);

    // Bit 0 alone does not; the flag of the earlier fill goes while Option11Value is 0...
    SetModeControl(1);
    layout = FilledLayout();
    EXPECT_EQ(ModeControlFlag(), 0);
    EXPECT_EQ((layout->MediaFlags & kModeControlMedia), 0u);

    // ...and stays while it is 1.
    SetModeControl(2);
    // This fill raises the flag before Option11Value is set; the next one, with the printer's
    // value at 0, shows that it is kept.
    FilledLayout();
    WithRecord([](PrintPropertiesRecord& record) { record.Option11Value = 1; });
    SetModeControl(0);
    layout = FilledLayout();
    EXPECT_EQ(ModeControlFlag(), 1);
    EXPECT_NE((layout->MediaFlags & kModeControlMedia), 0u);

    WithRecord([](PrintPropertiesRecord& record) { record.Option11Value = 0; });
    // The printer's value is still 0, so with Option11Value back at 0 this fill clears the flag.
    FilledLayout();
    EXPECT_EQ(ModeControlFlag(), 0);
}

TEST_F(JobStructExportsTest, ModeControlNeedsTheOptionInTheModelAndInItsMedia) {
    // Each pass gives the option to just one side: the media alone, then the model alone. The
    // printer's value of 2 would raise the flag if both had it.
    for (bool inModel : {false, true}) {
        SCOPED_TRACE(inModel);
        StartJob(JobModel(inModel, !inModel));
        SetModeControl(2);
        FilledLayout();
        EXPECT_EQ(ModeControlFlag(), 0);
        // StartJob overwrites the stored handle, so the layouts and job of this pass are released
        // before the next begins.
        TearDown();
        SetUp();
    }
}

}  // namespace
