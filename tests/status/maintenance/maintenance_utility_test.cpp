// The maintenance utility over fake utility, status-monitor and transform libraries registered
// on the simulated machine, for the sample desk printer.
#include "status/maintenance/maintenance_utility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/settings/settings_model.h"
#include "platform/errors.h"
#include "platform/simulated/simulation.h"
#include "sample/simulated/install_simulated.h"

namespace {

namespace sim = platform::sim;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the maintenance utility by putting recording fakes in place of the libraries it loads. A
// test sets the answers in the shared state, builds a utility over a settings model with Make,
// calls it, and compares the return value and the recorded calls. Library images must be
// registered before the utility first needs them, because a loaded library stays loaded until
// Release. The fixture clears the shared state and the simulated machine for each test.
constexpr char kPrinter[] = "MV Desk 100 Office";
constexpr char kModel[] = "MV Desk 100";
// Driver file names 39, 37 and the status monitor of the sample desk model.
constexpr char kUtilityPath[] = "C:\\WINDOWS\\system32\\MVD1UTL.dll";
constexpr char kTransformPath[] = "C:\\WINDOWS\\system32\\MVD1TRN.dll";
constexpr char kMonitorPath[] = "C:\\WINDOWS\\system32\\MVSTMON.DLL";

// What the fake libraries saw and what they answer; reset by the fixture.
struct Fakes {
    std::vector<std::string> calls;  // entry name and printer, or "begin"/"end"
    std::uint16_t utilityResult = 0;
    std::int32_t transformResult = 0;
    std::int32_t neededSize = 0;  // the size the transform reports for any input
    int transformCalls = 0;
};
// Global because the fakes are plain functions without a context argument through which a test
// could pass its own state.
Fakes g;

template <int Index>
std::uint16_t PLATFORM_STDCALL UtilityEntry(const char* printer);

// The position in this list is the template argument of UtilityEntry, so a name added here also
// needs the sequence length in UtilityImage() raised.
const char* const kEntryNames[] = {"UtPrintNozzleTestPattern",
                                   "UtCleanHead",
                                   "UtAlignGap",
                                   "UtAbsInkRep",
                                   "UtAlignCutter",
                                   "UtCleanCutter",
                                   "UtAutoCleanHead",
                                   "UtGetBRSResponse",
                                   "UtCleanRoller"};

// Each index yields a separate function with its own address. The recorded name therefore shows
// which export was really called, even though all of them share this body.
template <int Index>
std::uint16_t PLATFORM_STDCALL UtilityEntry(const char* printer) {
    g.calls.push_back(std::string(kEntryNames[Index]) + " " + printer);
    return g.utilityResult;
}

void PLATFORM_STDCALL MonitorBegin() { g.calls.emplace_back("begin"); }
void PLATFORM_STDCALL MonitorEnd() { g.calls.emplace_back("end"); }

// Fills the output with 'T' up to the size needed.
std::int32_t PLATFORM_STDCALL Transform(maintenance::TransformRequest* request,
                                        std::uint32_t reserved) {
    // Counted before the checks, so rejected calls are counted too.
    ++g.transformCalls;
    // 99 here and 98 below are nonzero like a chosen transformResult, so a malformed request fails
    // the calling test instead of passing as a conversion.
    if (reserved != 0 || request->Input == nullptr) return 99;
    if (g.transformResult != 0) return g.transformResult;
    // A null Output is a size query: nothing is written and only Size is set. With a buffer, Size
    // is its capacity on entry and the size needed on return.
    if (request->Output != nullptr) {
        if (request->Size < g.neededSize) return 98;
        std::memset(request->Output, 'T', static_cast<std::size_t>(g.neededSize));
    }
    request->Size = g.neededSize;
    return 0;
}

// The fold over the comma operator makes one assignment per index, so index 1 stores
// UtilityEntry<1> under "UtCleanHead". The exports are found by name, unlike those of the
// transform and the monitor, which are registered by ordinal.
template <int... Index>
sim::ModuleImage UtilityImage(std::integer_sequence<int, Index...>) {
    sim::ModuleImage image;
    ((image.procsByName[kEntryNames[Index]] = sim::AsProc(&UtilityEntry<Index>)), ...);
    return image;
}
// The 9 must match the length of kEntryNames; a larger number would index past its end.
sim::ModuleImage UtilityImage() { return UtilityImage(std::make_integer_sequence<int, 9>{}); }

class MaintenanceUtilityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sim::Reset();
        sample::InstallIntoSimulation();
        g = Fakes{};
        sim::RegisterModule(kUtilityPath, UtilityImage());
        sim::ModuleImage transform;
        transform.procsByOrdinal[maintenance::kTransformOrdinal] = sim::AsProc(&Transform);
        sim::RegisterModule(kTransformPath, transform);
    }
    // The destructor gives back every block and module, with or without Release.
    void TearDown() override {
        // The utility goes first because it was built on a raw pointer to the model.
        utility_.reset();
        model_.reset();
        EXPECT_THAT(sim::OpenHandles(), IsEmpty());
    }
    // Builds a fresh model and utility, so nothing learnt by an earlier utility carries over. The
    // returned reference is valid until the next Make or the end of the test. Lookup data and
    // images that a test replaces are registered before this call or before the first operation.
    CMaintenanceUtility& Make() {
        model_ = std::make_unique<CSettingsModel>(&devMode_, kPrinter, kModel);
        utility_ = std::make_unique<CMaintenanceUtility>(model_.get());
        return *utility_;
    }
    void RegisterMonitor() {
        sim::ModuleImage monitor;
        monitor.procsByOrdinal[maintenance::kMonitorBeginOrdinal] = sim::AsProc(&MonitorBegin);
        monitor.procsByOrdinal[maintenance::kMonitorEndOrdinal] = sim::AsProc(&MonitorEnd);
        sim::RegisterModule(kMonitorPath, monitor);
    }

    DriverDevMode devMode_{};
    std::unique_ptr<CSettingsModel> model_;
    std::unique_ptr<CMaintenanceUtility> utility_;
};

TEST_F(MaintenanceUtilityTest, EachOperationCallsItsEntryPointWithThePrinterName) {
    struct Case {
        int type;
        const char* entry;
    };
    const Case cases[] = {{1, "UtPrintNozzleTestPattern"},
                          {2, "UtCleanHead"},
                          {3, "UtAlignGap"},
                          {7, "UtAbsInkRep"},
                          {9, "UtAlignCutter"},
                          {10, "UtCleanCutter"},
                          {11, "UtAutoCleanHead"},
                          {14, "UtGetBRSResponse"},
                          {15, "UtCleanRoller"}};
    CMaintenanceUtility& utility = Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Cleared for each case because ElementsAre demands exactly one recorded call.
        g.calls.clear();
        g.utilityResult = 0;
        EXPECT_EQ(utility.RunMaintenanceUtility(c.type), 0);
        EXPECT_THAT(g.calls, ElementsAre(std::string(c.entry) + " " + kPrinter));
        // Any nonzero result of the library is a failure.
        g.utilityResult = 3;
        EXPECT_EQ(utility.RunMaintenanceUtility(c.type), 1);
    }
}

TEST_F(MaintenanceUtilityTest, UnlistedTypesAnswerOneWithoutCallingTheLibrary) {
    CMaintenanceUtility& utility = Make();
    // The gaps between the listed types, then the values just outside the range 1 to 15, and a
    // negative one.
    for (int type : {4, 5, 6, 8, 12, 13, 0, 16, -1}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(utility.RunMaintenanceUtility(type), 1);
    }
    EXPECT_THAT(g.calls, IsEmpty());
    // The library was resolved and loaded all the same, and stays loaded until Release.
    EXPECT_THAT(sim::OpenHandles(), ::testing::Contains(::testing::HasSubstr("MVD1UTL")));
    utility.Release();
    EXPECT_THAT(sim::OpenHandles(),
                ::testing::Not(::testing::Contains(::testing::HasSubstr("MVD1UTL"))));
}

TEST_F(MaintenanceUtilityTest, FailuresToResolveAnswerOne) {
    {
        // Without a model there is no printer or model name to work from, and both operations
        // answer 1.
        CMaintenanceUtility noModel(nullptr);
        EXPECT_EQ(noModel.RunMaintenanceUtility(1), 1);
        std::int32_t size = 0;
        EXPECT_EQ(noModel.TransformResponse("x", nullptr, &size), 1);
    }
    // An entry point the library lacks.
    sim::ModuleImage partial = UtilityImage();
    // Only this one export is taken away, so type 2 fails while type 1 still works on the same
    // loaded library.
    partial.procsByName.erase("UtCleanHead");
    sim::RegisterModule(kUtilityPath, partial);
    CMaintenanceUtility& utility = Make();
    EXPECT_EQ(utility.RunMaintenanceUtility(2), 1);
    EXPECT_EQ(utility.RunMaintenanceUtility(1), 0);
    // Without this Release the library would still be loaded, and removing its file would not make
    // the next call fail.
    utility.Release();
    // A library that does not load.
    ASSERT_TRUE(sim::RemoveFile(kUtilityPath));
    EXPECT_EQ(utility.RunMaintenanceUtility(1), 1);
    // The single entry comes from the one successful call; the failed ones before and after it
    // reached no entry point.
    EXPECT_THAT(g.calls, ElementsAre(std::string("UtPrintNozzleTestPattern ") + kPrinter));
}

// A model whose lookup data lacks one of the driver file names the utility needs.
TEST_F(MaintenanceUtilityTest, AMissingDriverFileNameAnswersOne) {
    struct Case {
        int missing;
        const char* what;
    };
    for (const Case& c : {Case{11, "maintenance identifier"}, Case{39, "utility library"},
                          Case{37, "transform library"}}) {
        SCOPED_TRACE(c.what);
        sim::LookupData data;
        data.names = {{11, "MVD100"}, {37, "MVD1TRN"}, {39, "MVD1UTL"}};
        // Erasing one name from a full set of three ties each failure to that name alone.
        data.names.erase(c.missing);
        sim::RegisterLookup(kPrinter, kModel, data);
        CMaintenanceUtility& utility = Make();
        const std::uint16_t run = utility.RunMaintenanceUtility(1);
        std::int32_t size = 0;
        const std::uint16_t transform = utility.TransformResponse("x", nullptr, &size);
        // Running a utility does not need the transform library's name, so only the conversion
        // fails here, and it fails before the library is called.
        if (c.missing == 37) {
            EXPECT_EQ(run, 0);
            EXPECT_EQ(transform, 1);
            EXPECT_EQ(g.transformCalls, 0);
        } else {
            // The identifier is not handed to the library, yet without it nothing is called.
            EXPECT_EQ(run, 1);
            EXPECT_THAT(g.calls, IsEmpty());
        }
        g = Fakes{};
    }
}

TEST_F(MaintenanceUtilityTest, NoMemoryForANameAnswersOneAndTheNextCallTriesAgain) {
    CMaintenanceUtility& utility = Make();
    // Arms one failure for the next memory call. It is used up by the run below, which is why the
    // run after that succeeds on the same utility.
    sim::FailCall(sim::Service::kMemory, 1, platform::kErrorNotEnoughMemory);
    EXPECT_EQ(utility.RunMaintenanceUtility(1), 1);
    EXPECT_THAT(g.calls, IsEmpty());
    EXPECT_EQ(utility.RunMaintenanceUtility(1), 0);
    // Armed again for the conversion, which needs memory for a name of its own although the
    // utility has just run successfully.
    sim::FailCall(sim::Service::kMemory, 1, platform::kErrorNotEnoughMemory);
    std::int32_t size = 0;
    EXPECT_EQ(utility.TransformResponse("x", nullptr, &size), 1);
    EXPECT_EQ(g.transformCalls, 0);
}

TEST_F(MaintenanceUtilityTest, ResponseRequestIsBracketedByTheStatusMonitorOnRequest) {
    RegisterMonitor();
    CMaintenanceUtility& utility = Make();
    const std::string request = std::string("UtGetBRSResponse ") + kPrinter;
    // A null file name is refused before the monitor is told to begin, so the list of calls stays
    // empty.
    EXPECT_EQ(utility.RequestBrsResponse(nullptr, 1), 1);
    EXPECT_THAT(g.calls, IsEmpty());

    EXPECT_EQ(utility.RequestBrsResponse("C:\\WINDOWS\\TEMP\\BRS.TMP", 1), 0);
    EXPECT_THAT(g.calls, ElementsAre("begin", request, "end"));
    g.calls.clear();
    // With 0 as the second argument the request goes out without begin and end.
    EXPECT_EQ(utility.RequestBrsResponse("C:\\WINDOWS\\TEMP\\BRS.TMP", 0), 0);
    EXPECT_THAT(g.calls, ElementsAre(request));
    g.calls.clear();
    g.utilityResult = 1;
    EXPECT_EQ(utility.RequestBrsResponse("C:\\WINDOWS\\TEMP\\BRS.TMP", 1), 1);
    // The end call follows a failed request as well, so the monitor is not left in the begun
    // state.
    EXPECT_THAT(g.calls, ElementsAre("begin", request, "end"));
}

TEST_F(MaintenanceUtilityTest, WithoutTheStatusMonitorTheResponseIsStillRequested) {
    CMaintenanceUtility& utility = Make();
    EXPECT_EQ(utility.RequestBrsResponse("BRS.TMP", 1), 0);
    // No begin or end of the fake monitor is recorded, and its absence does not turn the answer
    // into a failure.
    EXPECT_THAT(g.calls, ElementsAre(std::string("UtGetBRSResponse ") + kPrinter));
}

TEST_F(MaintenanceUtilityTest, SizeQueryThenConversion) {
    CMaintenanceUtility& utility = Make();
    const char input[] = "response";
    g.neededSize = 6;
    std::int32_t size = 0;
    // The answer 2 means the size given was too small and has been replaced by the size needed: 0
    // goes in, 6 comes out.
    EXPECT_EQ(utility.TransformResponse(input, nullptr, &size), 2);
    EXPECT_EQ(size, 6);

    // Two bytes more than needed, filled with dots, so that a write past the sixth byte would
    // show.
    std::vector<char> output(8, '.');
    EXPECT_EQ(utility.TransformResponse(input, output.data(), &size), 0);
    EXPECT_EQ(std::string(output.begin(), output.end()), "TTTTTT..");
    EXPECT_EQ(size, 6);

    // Too small, negative, and enough room but no buffer.
    size = 5;
    EXPECT_EQ(utility.TransformResponse(input, output.data(), &size), 2);
    EXPECT_EQ(size, 6);
    size = -1;
    EXPECT_EQ(utility.TransformResponse(input, output.data(), &size), 1);
    // 8 is enough for the 6 bytes needed, so this is no size query but a conversion without a
    // buffer, which fails with 1.
    size = 8;
    EXPECT_EQ(utility.TransformResponse(input, nullptr, &size), 1);
    EXPECT_EQ(utility.TransformResponse(nullptr, output.data(), &size), 1);
}

TEST_F(MaintenanceUtilityTest, TheSizeLearntFirstIsKeptWithoutAskingAgain) {
    CMaintenanceUtility& utility = Make();
    g.neededSize = 6;
    std::int32_t size = 0;
    ASSERT_EQ(utility.TransformResponse("first", nullptr, &size), 2);
    // Taken as a baseline, so the test does not depend on how many calls the first query makes.
    const int calls = g.transformCalls;
    g.neededSize = 40;
    size = 0;
    EXPECT_EQ(utility.TransformResponse("second, longer", nullptr, &size), 2);
    // Still 6 although the fake would now report 40: the size belongs to the utility object and
    // not to the input, and the unchanged call count shows the library was not asked.
    EXPECT_EQ(size, 6);
    EXPECT_EQ(g.transformCalls, calls);
}

TEST_F(MaintenanceUtilityTest, TransformFailuresAnswerOne) {
    std::int32_t size = 0;
    {
        CMaintenanceUtility& utility = Make();
        g.transformResult = 5;
        // The size query itself fails. Nothing is kept from it, since the next query on the same
        // utility learns the size 4.
        EXPECT_EQ(utility.TransformResponse("x", nullptr, &size), 1);
        g.transformResult = 0;
        g.neededSize = 4;
        ASSERT_EQ(utility.TransformResponse("x", nullptr, &size), 2);
        char output[4];
        g.transformResult = 5;
        // The size is known by now and size holds 4, so this failure comes from the conversion and
        // not from the query.
        EXPECT_EQ(utility.TransformResponse("x", output, &size), 1);
    }
    // An image without exports loads but lacks the ordinal. A new utility is made because the
    // earlier one already holds the working library.
    sim::RegisterModule(kTransformPath, sim::ModuleImage{});
    CMaintenanceUtility& utility = Make();
    EXPECT_EQ(utility.TransformResponse("x", nullptr, &size), 1);
    ASSERT_TRUE(sim::RemoveFile(kTransformPath));
    // Forces the next call to load the library again, which fails now that the file is gone.
    utility.Release();
    EXPECT_EQ(utility.TransformResponse("x", nullptr, &size), 1);
}

}  // namespace
