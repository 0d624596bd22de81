// Data id 232: building and releasing job structures through the exports, what a state block
// remembers of them, and what MVDD_Close releases.
#include <cstdint>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "driverdata/driver_data_handle.h"
#include "driverdata/job/job_struct_builder.h"
#include "platform/memory.h"
#include "platform/simulated/simulation.h"

namespace {

namespace sim = platform::sim;

sample::CfgModel JobModel(std::uint8_t layoutVersion, std::uint8_t commandVersion) {
    sample::CfgModel model;
    model.header.Bytes80[0] = layoutVersion;
    model.header.Bytes80[1] = commandVersion;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {sample::Source(7, 1)};
    model.papers = {sample::Paper(9, 2976, 4209, 0xFFFFFFFFu)};
    model.mediaTypes = {sample::MediaType(257, 1, 0xFFFFFFFFu)};
    model.media = {sample::Media(1, 257, 0xFFFFFFFFu, cfg::MediaColorModes::kMode1)};
    return model;
}

class JobStructCommandTest : public DriverCommandTest {
  protected:
    int Request(int kind, int operation, void* structure = nullptr) {
        request_ = WithHeader<JobStructRequestRecord>();
        request_.Kind = kind;
        request_.Operation = operation;
        request_.Structure = structure;
        return Get(MVDD_ID_JOB_STRUCT, &request_);
    }
    void* Built() const { return request_.Structure; }

    // A copy of the state block as it stands between calls.
    DriverDataHandle State() {
        auto* block = static_cast<DriverDataHandle*>(platform::LockBlock(record()->Handle));
        DriverDataHandle copy = *block;
        platform::UnlockBlock(record()->Handle);
        return copy;
    }

    JobStructRequestRecord request_{};
};

TEST_F(JobStructCommandTest, RangeOffersTheThreeKindsAndSetIsNotOffered) {
    Start(JobModel(1, 1));
    auto kinds = WithHeader<JobStructKindsRecord>();
    kinds.Reserved = 99;
    EXPECT_EQ(Range(MVDD_ID_JOB_STRUCT, &kinds), MVDD_OK);
    EXPECT_EQ(kinds.Kinds, 7);
    EXPECT_EQ(kinds.Reserved, 99);

    kinds.Header.Size = 12;
    EXPECT_EQ(Range(MVDD_ID_JOB_STRUCT, &kinds), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Range(MVDD_ID_JOB_STRUCT, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Set(MVDD_ID_JOB_STRUCT, &kinds), MVDD_E_NOT_SUPPORTED);
}

TEST_F(JobStructCommandTest, RequestsThatAreRefused) {
    Start(JobModel(1, 1), true);
    EXPECT_EQ(Get(MVDD_ID_JOB_STRUCT, nullptr), MVDD_E_BAD_ARGUMENT);
    auto wrongSize = WithHeader<JobStructRequestRecord>();
    wrongSize.Header.Size = 24;
    wrongSize.Operation = MVDD_JOB_OP_BUILD;
    EXPECT_EQ(Get(MVDD_ID_JOB_STRUCT, &wrongSize), MVDD_E_BAD_ARGUMENT);
    auto wrongVersion = WithHeader<JobStructRequestRecord>();
    wrongVersion.Header.Version = 2;
    EXPECT_EQ(Get(MVDD_ID_JOB_STRUCT, &wrongVersion), MVDD_E_BAD_ARGUMENT);

    for (int operation : {MVDD_JOB_OP_NONE, MVDD_JOB_OP_BUILD, MVDD_JOB_OP_RELEASE}) {
        EXPECT_EQ(Request(3, operation), MVDD_E_BAD_ARGUMENT) << operation;
        EXPECT_EQ(Request(-1, operation), MVDD_E_BAD_ARGUMENT) << operation;
    }
    EXPECT_EQ(Request(MVDD_JOB_PATH, 3), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Request(MVDD_JOB_PATH, MVDD_JOB_OP_NONE), MVDD_OK);
    EXPECT_EQ(Built(), nullptr);
    // Nothing of this made a structure.
    const DriverDataHandle state = State();
    EXPECT_EQ(state.JobCommand, nullptr);
    EXPECT_EQ(state.JobLayout, nullptr);
    EXPECT_EQ(state.JobPath, nullptr);
}

TEST_F(JobStructCommandTest, AStateBlockHoldsOneStructureOfAKindUntilItIsReleased) {
    Start(JobModel(1, 2), true);
    ASSERT_EQ(Request(MVDD_JOB_PATH, MVDD_JOB_OP_BUILD), MVDD_OK);
    void* first = Built();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(State().JobPath, first);

    EXPECT_EQ(Request(MVDD_JOB_PATH, MVDD_JOB_OP_BUILD), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(State().JobPath, first);

    // Another pointer, another kind's field, or none: refused, and nothing is freed.
    int other = 0;
    EXPECT_EQ(Request(MVDD_JOB_PATH, MVDD_JOB_OP_RELEASE, &other), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Request(MVDD_JOB_COMMAND, MVDD_JOB_OP_RELEASE, first), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(Request(MVDD_JOB_PATH, MVDD_JOB_OP_RELEASE, nullptr), MVDD_E_BAD_ARGUMENT);
    EXPECT_EQ(State().JobPath, first);
    EXPECT_NE(platform::BlockFromAddress(first), nullptr);

    EXPECT_EQ(Request(MVDD_JOB_PATH, MVDD_JOB_OP_RELEASE, first), MVDD_OK);
    EXPECT_EQ(State().JobPath, nullptr);
    EXPECT_EQ(platform::BlockFromAddress(first), nullptr);

    ASSERT_EQ(Request(MVDD_JOB_PATH, MVDD_JOB_OP_BUILD), MVDD_OK);
    EXPECT_EQ(State().JobPath, Built());
}

TEST_F(JobStructCommandTest, ABuildKeepsTheConfigurationVersionOfItsKind) {
    // Command version 2 is valid; layout version 10 is not, so no layout can be built.
    Start(JobModel(10, 2), true);
    ASSERT_EQ(Request(MVDD_JOB_COMMAND, MVDD_JOB_OP_BUILD), MVDD_OK);
    auto* command = static_cast<JobCommandRecord*>(Built());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->StructVersion, 2);
    EXPECT_EQ(State().JobCommand, command);
    EXPECT_EQ(State().JobCommandVersion, 2);

    EXPECT_EQ(Request(MVDD_JOB_LAYOUT, MVDD_JOB_OP_BUILD), MVDD_E_NO_MODEL);
    EXPECT_EQ(Built(), nullptr);
    EXPECT_EQ(State().JobLayout, nullptr);
    EXPECT_EQ(State().JobLayoutVersion, 10);
}

TEST_F(JobStructCommandTest, CommandVersionZeroBuildsNothing) {
    Start(JobModel(1, 0), true);
    EXPECT_EQ(Request(MVDD_JOB_COMMAND, MVDD_JOB_OP_BUILD), MVDD_E_NO_MODEL);
    EXPECT_EQ(State().JobCommand, nullptr);
}

TEST_F(JobStructCommandTest, CommandVersionFourBuildsNothing) {
    Start(JobModel(1, 4), true);
    EXPECT_EQ(Request(MVDD_JOB_COMMAND, MVDD_JOB_OP_BUILD), MVDD_E_NO_MODEL);
    EXPECT_EQ(State().JobCommand, nullptr);
    EXPECT_EQ(State().JobCommandVersion, 4);
}

TEST_F(JobStructCommandTest, WithoutAStateBlockTheStructureIsTheCallers) {
    Start(JobModel(1, 1));
    ASSERT_EQ(Request(MVDD_JOB_PATH, MVDD_JOB_OP_BUILD), MVDD_OK);
    void* path = Built();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(Request(MVDD_JOB_PATH, MVDD_JOB_OP_RELEASE, path), MVDD_E_BAD_ARGUMENT);
    // A second build is not refused: nothing is remembered.
    ASSERT_EQ(Request(MVDD_JOB_PATH, MVDD_JOB_OP_BUILD), MVDD_OK);
    EXPECT_NE(Built(), path);

    CJobStructBuilder builder;
    EXPECT_EQ(builder.FreeJobStruct(jobstruct::kPath, path), 1);
    EXPECT_EQ(builder.FreeJobStruct(jobstruct::kPath, Built()), 1);
}

TEST_F(JobStructCommandTest, AFailedAllocationBuildsNothingAndLeavesNothingBehind) {
    Start(JobModel(1, 3), true);
    // The block's model and its configuration data are made once, by a first build.
    ASSERT_EQ(Request(MVDD_JOB_PATH, MVDD_JOB_OP_BUILD), MVDD_OK);
    ASSERT_EQ(Request(MVDD_JOB_PATH, MVDD_JOB_OP_RELEASE, Built()), MVDD_OK);
    const std::vector<std::string> held = sim::OpenHandles();

    // The first memory call of a data call locks the state block; the next eight allocate and
    // lock the record and its three blocks. Fail each of them in turn.
    for (int n = 2; n <= 9; ++n) {
        sim::FailCall(sim::Service::kMemory, n, platform::kErrorNotEnoughMemory);
        EXPECT_EQ(Request(MVDD_JOB_COMMAND, MVDD_JOB_OP_BUILD), MVDD_E_NO_MODEL) << n;
        EXPECT_FALSE(sim::FailurePending(sim::Service::kMemory)) << n;
        sim::ClearFailures();
        EXPECT_EQ(Built(), nullptr) << n;
        EXPECT_EQ(State().JobCommand, nullptr) << n;
        EXPECT_EQ(sim::OpenHandles(), held) << n;
    }
    EXPECT_EQ(Request(MVDD_JOB_COMMAND, MVDD_JOB_OP_BUILD), MVDD_OK);
}

TEST_F(JobStructCommandTest, CloseReleasesTheStructuresAndTheModel) {
    Start(JobModel(1, 3), true);
    ASSERT_EQ(Request(MVDD_JOB_COMMAND, MVDD_JOB_OP_BUILD), MVDD_OK);
    void* command = Built();
    ASSERT_EQ(Request(MVDD_JOB_PATH, MVDD_JOB_OP_BUILD), MVDD_OK);
    void* path = Built();
    ASSERT_NE(State().Model, nullptr);

    platform::GlobalHandle block = record()->Handle;
    EXPECT_EQ(MVDD_Close(record()), 1);
    EXPECT_EQ(platform::BlockFromAddress(command), nullptr);
    EXPECT_EQ(platform::BlockFromAddress(path), nullptr);
    EXPECT_EQ(platform::BlockSize(block), 0u);
    // Every block is gone, the model's included (the sanitizer reports a model left behind).
    EXPECT_THAT(sim::OpenHandles(), testing::IsEmpty());
}

}  // namespace
