// The printer response file as the job-structure fills use it: when it applies, asking the
// maintenance utility for a new response, converting it into the file beside it, and the
// "BRSInfo" bits that record each step. The utility and transform libraries are fakes.
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "driverdata/job/job_struct_builder.h"
#include "foundation/config/cfg_flags.h"
#include "platform/simulated/simulation.h"
#include "status/maintenance/maintenance_utility.h"

namespace {

namespace sim = platform::sim;
namespace Brs = jobstruct::Brs;
using platform::RegRoot;

// The last part, "SER1", is the serial number that Install stores under "PRN1". GetResponse writes
// its results here, where the settings model has to find them.
constexpr char kSerialKey[] = "SOFTWARE\\MIRVO\\PRINTER\\Model X\\SER1";
// The base names of the two libraries are the texts Install registers as names[39] and names[37];
// a change here needs the same change there.
constexpr char kUtilityPath[] = "C:\\WINDOWS\\system32\\MVXUTL.dll";
constexpr char kTransformPath[] = "C:\\WINDOWS\\system32\\MVXTRN.dll";
constexpr char kResponsePath[] = "C:\\WINDOWS\\TEMP\\R.BRS";
constexpr char kConvertedPath[] = "C:\\WINDOWS\\TEMP\\R.BR2";
// The prefix tells a converted file from a plain copy of the response.
constexpr char kPrefix[] = "converted:";

// What the fake libraries do; reset for each test.
struct Fakes {
    int requests = 0;
    bool requestDelivers = false;  // a request writes kResponsePath and stores result 0
    int transformCalls = 0;
    std::int32_t conversionResult = 0;  // of a call with an output
};
// The fakes are called through plain function pointers that carry no test object, so their state
// has to be global. Install resets it, so a test must set its fields after Install.
Fakes g;

// The return value is 0 whether or not anything was delivered, so the caller can learn of an
// empty-handed request only from the file and the registry.
std::uint16_t PLATFORM_STDCALL GetResponse(const char*) {
    ++g.requests;
    if (g.requestDelivers) {
        // "FRESH" differs from the texts the tests store beforehand, so the converted file shows
        // which response it came from.
        sim::PutFile(kResponsePath, std::string_view("FRESH"));
        sim::SetRegistryString(RegRoot::kLocalMachine, kSerialKey, "BRSFileName", kResponsePath);
        sim::SetRegistryDword(RegRoot::kLocalMachine, kSerialKey, "BRSResult", 0);
    }
    return 0;
}

// The converted form of a text is the text behind kPrefix, with its terminator.
std::int32_t PLATFORM_STDCALL Transform(maintenance::TransformRequest* request, std::uint32_t) {
    // One full conversion takes two calls, a size query and then the call with an output, and both
    // are counted.
    ++g.transformCalls;
    // The input has no length here and is read up to its null, so the caller must terminate the
    // text it loaded from the file.
    const auto* input = static_cast<const char*>(request->Input);
    const std::string converted = std::string(kPrefix) + input;
    // For "RESPONSE" this is 10 for the prefix, 8 for the text and 1 for the terminator: 19.
    const auto needed = static_cast<std::int32_t>(converted.size() + 1);
    // The size query succeeds even when a failure is arranged, so conversionResult tests the
    // second call alone.
    if (request->Output == nullptr) {
        request->Size = needed;
        return 0;
    }
    if (g.conversionResult != 0) return g.conversionResult;
    if (request->Size < needed) return 2;
    // The terminator is part of the output, which is why the tests expect a '\0' at the end of the
    // converted file.
    std::memcpy(request->Output, converted.c_str(), converted.size() + 1);
    request->Size = needed;
    return 0;
}

// The defaults describe a model to which the response handling applies in full; a test switches
// off just the part it is about.
struct ModelOptions {
    bool responseFlag = true;  // configuration flag 0x200000
    bool paperFlag = true;     // paper attribute 0x2000
    bool mediaFlag = true;     // media flag 0x40
    bool transformLibrary = true;
    bool linkedVariant = true;  // the media is its own linked variant
};

sample::CfgModel ResponseModel(const ModelOptions& options) {
    sample::CfgModel model;
    model.header.Bytes80[0] = 1;  // layout version
    model.header.Bytes80[1] = 1;  // command version
    model.header.Bytes80[9] = 1;  // the layout's response block
    if (options.responseFlag) model.header.Flags24 = cfg::DatFlags24::kResponseFile;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {sample::Source(7, 1)};
    model.margins = {sample::Margins(42, 42, 42, 42)};
    model.papers = {sample::Paper(9, 2976, 4209, 0xFFFFFFFFu)};
    if (options.paperFlag)
        model.papers[0].Flags20 = sample::Mask32(cfg::PaperFlags20::kResponseFile);
    model.mediaTypes = {sample::MediaType(257, 1, 0xFFFFFFFFu)};
    model.media = {sample::Media(1, 257, 0xFFFFFFFFu, cfg::MediaColorModes::kMode1)};
    // The 1 is the same number that sample::Media received for this media above, so the link leads
    // back to it.
    if (options.linkedVariant) model.media[0].Word30 = 1;
    if (options.mediaFlag) {
        model.media[0].Flags24 = sample::Mask32(cfg::MediaFlags24::kResponseFile);
    }
    model.itemGroups[1].push_back(sample::Item(1, 257, 1, 1, 0xFFFFFFFFu));
    return model;
}

class PrinterResponseTest : public DriverCommandTest {
  protected:
    void TearDown() override {
        // The model was built on the fixture's devMode(), so it has to go before the base class
        // tears the fixture down; left to the member's destructor, it would go afterwards.
        model_.reset();
        DriverCommandTest::TearDown();
    }

    // All registrations come before Start, so the lookup, libraries and serial number are in place
    // when the first command or fill needs them.
    void Install(const ModelOptions& options = {}) {
        g = Fakes{};
        sim::LookupData lookup;
        lookup.lists[3] = {3, std::string("CFGA0\0CFGA1\0CFGA2\0\0\0\0", 21)};
        lookup.names[28] = "USERD";
        lookup.names[11] = "MVXID";
        lookup.names[37] = "MVXTRN";
        lookup.names[39] = "MVXUTL";
        sim::RegisterLookup(kPrinter, kModel, lookup);
        sim::ModuleImage utility;
        // The utility's entry is registered by name and the transform's by ordinal; each must be
        // found the way it is registered.
        utility.procsByName["UtGetBRSResponse"] = sim::AsProc(&GetResponse);
        sim::RegisterModule(kUtilityPath, utility);
        // Without the library its name stays in the lookup, so the failure under test is that of
        // loading it.
        if (options.transformLibrary) {
            sim::ModuleImage transform;
            transform.procsByOrdinal[maintenance::kTransformOrdinal] = sim::AsProc(&Transform);
            sim::RegisterModule(kTransformPath, transform);
        }
        sim::SetRegistryString(RegRoot::kLocalMachine, "SOFTWARE\\MIRVO\\PRINTER\\Model X\\PRN1",
                               "SerialNo", "SER1");
        Start(ResponseModel(options));
    }

    CSettingsModel& Model() {
        // Created on first use, because devMode() must have been set up by Install first. Store,
        // Fill and the readers below then share this one object.
        if (!model_) model_ = std::make_unique<CSettingsModel>(devMode(), kPrinter, kModel);
        return *model_;
    }

    // The stored response state before the fill.
    void Store(std::uint32_t info, std::uint32_t result, const char* responseName,
               const char* extractName = nullptr) {
        ASSERT_EQ(Model().SetBrsInfo(info), 1);
        ASSERT_EQ(Model().SetBrsResult(result), 1);
        // A null name leaves the stored one as it is, so in a test with several Store calls an
        // earlier name stays in force.
        if (responseName) {
            ASSERT_EQ(Model().SetBrsFileName(responseName, 260), 1);
        }
        if (extractName) {
            ASSERT_EQ(Model().SetBrsExtractFileName(extractName, 260), 1);
        }
    }

    // Creates, fills and frees a structure of the builder kind; the layout's response path is
    // kept in handedPath_.
    void Fill(int kind, std::uint32_t contextFlags = 0) {
        CJobStructBuilder builder;
        JobStructContext context{};
        context.Model = &Model();
        context.Flags = contextFlags;
        void* structure = builder.CreateJobStruct(kind, &context);
        ASSERT_NE(structure, nullptr);
        EXPECT_EQ(builder.FillJobStruct(kind, structure, &context), 1);
        // A fill may work on a copy of the model, as with kColorCopy, but the context must hold
        // the caller's own model again afterwards.
        CSettingsModel* const back = context.Model;
        EXPECT_EQ(back, &Model());
        // Cleared on each fill, so a path from an earlier one cannot satisfy a later check.
        handedPath_.reset();
        // Only a layout structure may be cast to JobLayoutRecord.
        if (kind == jobstruct::kLayout) {
            const JobResponseBlock* response =
                static_cast<JobLayoutRecord*>(structure)->ResponseBlock;
            const char* const path = response ? response->ResponsePath : nullptr;
            // The text is copied here because the structure that leads to it is freed below.
            if (path) handedPath_ = std::string(path);
        }
        EXPECT_EQ(builder.FreeJobStruct(kind, structure), 1);
    }

    std::optional<std::uint32_t> StoredInfo() {
        std::uint32_t info = 0;
        // An absent value must stay distinct from a stored 0, since there are tests for both.
        if (!Model().GetBrsInfo(&info)) return std::nullopt;
        return info;
    }
    std::string StoredExtractName() {
        // Zeroed first, so a failed read gives an empty name.
        char name[260] = {};
        Model().GetBrsExtractFileName(name, sizeof name);
        return name;
    }

    std::optional<std::string> handedPath_;

  private:
    std::unique_ptr<CSettingsModel> model_;
};

TEST_F(PrinterResponseTest, AStoredReadyBitThatNoCheckConfirmedSelectsNoVariant) {
    // A work copy is made (context flag 0x80); the stored 0x2 is not confirmed because the
    // handling is switched off, so no variant is tried and the bits go back unchanged.
    ModelOptions options;
    options.linkedVariant = false;
    Install(options);
    Store(Brs::kSwitchedOff | Brs::kReady | Brs::kRequested1, 0, kResponsePath);
    Fill(jobstruct::kLayout, jobstruct::kColorCopy);
    EXPECT_EQ(StoredInfo(), Brs::kSwitchedOff | Brs::kReady | Brs::kRequested1);
    EXPECT_EQ(handedPath_, std::nullopt);
}

TEST_F(PrinterResponseTest, AResponseIsConvertedIntoTheFileBesideIt) {
    Install();
    sim::PutFile(kResponsePath, std::string_view("RESPONSE"));
    // No converted name is stored, so the fill has to derive it from the response's name and store
    // it.
    Store(Brs::kRequested1, 0, kResponsePath);
    Fill(jobstruct::kLayout);

    // The 19 bytes of the transform's output are written whole, terminator included.
    EXPECT_EQ(sim::FileContents(kConvertedPath), std::string("converted:RESPONSE") + '\0');
    EXPECT_EQ(sim::FileContents(kResponsePath), "RESPONSE");
    EXPECT_EQ(StoredExtractName(), kConvertedPath);
    EXPECT_EQ(g.requests, 0);
    // The converted file was missing at first; now it is ready and in the layout's hands.
    EXPECT_EQ(StoredInfo(),
              Brs::kRequested1 | Brs::kNoExtractFile | Brs::kReady | Brs::kHandedToLayout);
    EXPECT_EQ(handedPath_, kConvertedPath);
}

TEST_F(PrinterResponseTest, AReadyResponseIsUsedAsItIs) {
    Install();
    sim::PutFile(kResponsePath, std::string_view("RESPONSE"));
    sim::PutFile(kConvertedPath, std::string_view("OLD"));
    // "OLD" lacks the prefix, so it survives only if the fill really leaves the converted file
    // alone.
    Store(Brs::kRequested8 | Brs::kReady, 0, kResponsePath, kConvertedPath);
    Fill(jobstruct::kCommand);
    EXPECT_EQ(g.transformCalls, 0);
    EXPECT_EQ(sim::FileContents(kConvertedPath), "OLD");
    // A command structure uses the ready file but does not add kHandedToLayout; that bit belongs
    // to the layout fill.
    EXPECT_EQ(StoredInfo(), Brs::kRequested8 | Brs::kReady);

    Fill(jobstruct::kLayout);
    EXPECT_EQ(g.transformCalls, 0);
    EXPECT_EQ(handedPath_, kConvertedPath);
}

TEST_F(PrinterResponseTest, ABadResultAsksForANewResponse) {
    Install();
    g.requestDelivers = true;
    sim::PutFile(kResponsePath, std::string_view("STALE"));
    sim::PutFile(kConvertedPath, std::string_view("OLD"));
    // The result 5 overrides both the ready bit and the two existing files: kResultNotZero is
    // recorded, the utility is asked, and its "FRESH" is converted over "OLD".
    Store(Brs::kRequested1 | Brs::kReady, 5, kResponsePath, kConvertedPath);
    Fill(jobstruct::kLayout);
    EXPECT_EQ(g.requests, 1);
    EXPECT_EQ(sim::FileContents(kConvertedPath), std::string("converted:FRESH") + '\0');
    // The bits tell what was met on the way, so kResultNotZero stays although the new response
    // carries result 0. kNoExtractFile is absent because "OLD" was there.
    EXPECT_EQ(StoredInfo(),
              Brs::kRequested1 | Brs::kResultNotZero | Brs::kReady | Brs::kHandedToLayout);
}

TEST_F(PrinterResponseTest, AMissingResponseFileAsksForANewResponse) {
    Install();
    g.requestDelivers = true;
    // The name is stored but no such file exists, which counts like a bad result and leads to one
    // request.
    Store(Brs::kRequested1, 0, kResponsePath);
    Fill(jobstruct::kLayout);
    EXPECT_EQ(g.requests, 1);
    EXPECT_EQ(sim::FileContents(kConvertedPath), std::string("converted:FRESH") + '\0');
    EXPECT_EQ(StoredInfo(), Brs::kRequested1 | Brs::kNoExtractFile | Brs::kNoResponseFile |
                                Brs::kReady | Brs::kHandedToLayout);
}

TEST_F(PrinterResponseTest, ARequestThatBringsNothingIsNotObtained) {
    Install();
    Store(Brs::kRequested1, 0, kResponsePath);
    Fill(jobstruct::kLayout);
    // One request only: an empty-handed one is not repeated within the fill.
    EXPECT_EQ(g.requests, 1);
    EXPECT_FALSE(sim::FileExists(kConvertedPath));
    EXPECT_EQ(StoredInfo(),
              Brs::kRequested1 | Brs::kNoExtractFile | Brs::kNoResponseFile | Brs::kNotObtained);
    EXPECT_EQ(handedPath_, std::nullopt);
}

TEST_F(PrinterResponseTest, ACommandStructureNeverAsksForAResponse) {
    Install();
    g.requestDelivers = true;
    // Not ready: nothing happens, and the value goes back as it was.
    Store(Brs::kRequested1, 5, kResponsePath);
    Fill(jobstruct::kCommand);
    EXPECT_EQ(StoredInfo(), Brs::kRequested1);

    // Marked ready, but the result is bad or the converted file gone: no longer ready.
    Store(Brs::kRequested1 | Brs::kReady, 5, kResponsePath);
    Fill(jobstruct::kCommand);
    // The ready bit is taken back and the reason recorded in its place, without asking the
    // utility.
    EXPECT_EQ(StoredInfo(), Brs::kRequested1 | Brs::kResultNotZero);

    // The response is present and its result good, so the missing converted file is the only
    // reason left.
    sim::PutFile(kResponsePath, std::string_view("RESPONSE"));
    Store(Brs::kRequested1 | Brs::kReady, 0, kResponsePath, kConvertedPath);
    Fill(jobstruct::kCommand);
    EXPECT_EQ(StoredInfo(), Brs::kRequested1 | Brs::kNoExtractFile);
    // Both counts cover all three fills above.
    EXPECT_EQ(g.requests, 0);
    EXPECT_EQ(g.transformCalls, 0);
}

TEST_F(PrinterResponseTest, AReadyMarkWithoutItsFileIsConvertedAgainForALayout) {
    Install();
    sim::PutFile(kResponsePath, std::string_view("RESPONSE"));
    // The same stored state as in the last step of the command test; a layout repairs it by
    // converting, where a command only withdraws the ready bit.
    Store(Brs::kRequested1 | Brs::kReady, 0, kResponsePath, kConvertedPath);
    Fill(jobstruct::kLayout);
    EXPECT_EQ(sim::FileContents(kConvertedPath), std::string("converted:RESPONSE") + '\0');
    EXPECT_EQ(handedPath_, kConvertedPath);
}

TEST_F(PrinterResponseTest, NothingIsDoneWhenSwitchedOffOrNotRequested) {
    Install();
    g.requestDelivers = true;
    // The cases are a request that is switched off, no bits at all, and a ready bit without a
    // request. The stored result 5 would cause a request if any of them let the handling run.
    for (std::uint32_t info : {Brs::kSwitchedOff | Brs::kRequested1, 0u, Brs::kReady}) {
        Store(info, 5, kResponsePath);
        Fill(jobstruct::kLayout);
        EXPECT_EQ(StoredInfo(), info);
        EXPECT_EQ(handedPath_, std::nullopt);
    }
    EXPECT_EQ(g.requests, 0);
}

TEST_F(PrinterResponseTest, AValueNeverReadIsNotWritten) {
    Install();
    Fill(jobstruct::kLayout);  // no "BRSInfo" stored
    // The fill must not create the value; a stored 0 would fail here.
    EXPECT_EQ(StoredInfo(), std::nullopt);
}

TEST_F(PrinterResponseTest, WithoutTheConfigurationFlagTheValueIsLeftAlone) {
    ModelOptions options;
    options.responseFlag = false;
    Install(options);
    g.requestDelivers = true;
    Store(Brs::kRequested1, 5, kResponsePath);
    Fill(jobstruct::kLayout);
    // No bit is added for this reason, unlike a paper or a media that does not qualify.
    EXPECT_EQ(StoredInfo(), Brs::kRequested1);
    EXPECT_EQ(g.requests, 0);
}

TEST_F(PrinterResponseTest, APaperWithoutTheAttributeIsRecorded) {
    ModelOptions options;
    options.paperFlag = false;
    Install(options);
    Store(Brs::kRequested1, 5, kResponsePath);
    Fill(jobstruct::kLayout);
    // kResultNotZero is missing although the result is 5, so the paper is checked before the
    // result is looked at.
    EXPECT_EQ(StoredInfo(), Brs::kRequested1 | Brs::kPaperLacksAttribute);
    EXPECT_EQ(g.requests, 0);
}

TEST_F(PrinterResponseTest, AMediaWithoutTheFlagIsRecorded) {
    ModelOptions options;
    options.mediaFlag = false;
    Install(options);
    Store(Brs::kRequested1, 5, kResponsePath);
    Fill(jobstruct::kLayout);
    // As with the paper, the media rules the response out before its result counts.
    EXPECT_EQ(StoredInfo(), Brs::kRequested1 | Brs::kMediaLacksFlag);
    EXPECT_EQ(g.requests, 0);
}

TEST_F(PrinterResponseTest, AnEmptyResponseFileIsNotObtained) {
    Install();
    sim::PutFile(kResponsePath, std::string_view(""));
    Store(Brs::kRequested1, 0, kResponsePath);
    Fill(jobstruct::kLayout);
    // The file exists, so kNoResponseFile is not set; having no content is recorded as
    // kNotObtained, and the transform is not called.
    EXPECT_EQ(StoredInfo(), Brs::kRequested1 | Brs::kNoExtractFile | Brs::kNotObtained);
    EXPECT_EQ(g.transformCalls, 0);
}

TEST_F(PrinterResponseTest, AConversionThatFailsIsAReadFailure) {
    Install();
    // Only the call with an output returns this, so the size query has already succeeded when the
    // conversion fails.
    g.conversionResult = 7;
    sim::PutFile(kResponsePath, std::string_view("RESPONSE"));
    Store(Brs::kRequested1, 0, kResponsePath);
    Fill(jobstruct::kLayout);
    EXPECT_FALSE(sim::FileExists(kConvertedPath));
    EXPECT_EQ(StoredInfo(), Brs::kRequested1 | Brs::kNoExtractFile | Brs::kReadFailed);
    EXPECT_EQ(handedPath_, std::nullopt);
}

TEST_F(PrinterResponseTest, NoTransformLibraryIsAReadFailure) {
    ModelOptions options;
    options.transformLibrary = false;
    Install(options);
    sim::PutFile(kResponsePath, std::string_view("RESPONSE"));
    Store(Brs::kRequested1, 0, kResponsePath);
    Fill(jobstruct::kLayout);
    // A missing library ends in the same bits as a failed conversion.
    EXPECT_EQ(StoredInfo(), Brs::kRequested1 | Brs::kNoExtractFile | Brs::kReadFailed);
}

TEST_F(PrinterResponseTest, AConvertedFileThatCannotBeWrittenIsAWriteFailure) {
    Install();
    sim::PutFile(kResponsePath, std::string_view("RESPONSE"));
    sim::PutFile(kConvertedPath, std::string_view("LOCKED"));
    // The file can still be read, so the conversion itself succeeds and only the write fails.
    ASSERT_TRUE(sim::SetReadOnly(kConvertedPath, true));
    // The stored name points elsewhere, so the converted file counts as missing.
    Store(Brs::kRequested1, 0, kResponsePath, "C:\\WINDOWS\\TEMP\\GONE.BR2");
    Fill(jobstruct::kLayout);
    EXPECT_EQ(sim::FileContents(kConvertedPath), "LOCKED");
    EXPECT_EQ(StoredInfo(), Brs::kRequested1 | Brs::kNoExtractFile | Brs::kWriteFailed);
    EXPECT_EQ(handedPath_, std::nullopt);
}

// ---- The converted file's name.

struct NameCase {
    // This becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    const char* response;
    const char* converted;
};

// WithParamInterface adds only the parameter, because the base already is a test fixture; Install,
// Store and Fill are inherited from it.
class ConvertedNameTest : public PrinterResponseTest,
                          public testing::WithParamInterface<NameCase> {};

TEST_P(ConvertedNameTest, Name) {
    const NameCase& c = GetParam();
    Install();
    sim::PutFile(c.response, std::string_view("RESPONSE"));
    // Storing no converted name makes the fill derive it, which is what the case checks.
    Store(Brs::kRequested1, 0, c.response);
    Fill(jobstruct::kLayout);
    EXPECT_EQ(StoredExtractName(), c.converted);
    // Where the derived name equalled the response's, the output would replace its own input; both
    // contents are compared to rule that out.
    EXPECT_EQ(sim::FileContents(c.converted), std::string("converted:RESPONSE") + '\0');
    // Never over the response itself.
    EXPECT_EQ(sim::FileContents(c.response), "RESPONSE");
}

// The third letter after the last dot becomes 2, or is added after two letters: "BRS" gives "BR2",
// "BRSX" gives "BR2X" and "BR" gives "BR2". A dot in the directory does not count as the start of
// an extension. "R.BR2" would come out unchanged and so name the response itself, hence
// "R.BR2.BR2"; the same holds for "r.br2", as file names on Windows ignore case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertedNameTest,
    testing::Values(
        NameCase{"ThreeLetters", "C:\\WINDOWS\\TEMP\\R.BRS", "C:\\WINDOWS\\TEMP\\R.BR2"},
        NameCase{"FourLetters", "C:\\WINDOWS\\TEMP\\R.BRSX", "C:\\WINDOWS\\TEMP\\R.BR2X"},
        NameCase{"TwoLetters", "C:\\WINDOWS\\TEMP\\R.BR", "C:\\WINDOWS\\TEMP\\R.BR2"},
        NameCase{"LastDotOnly", "C:\\WINDOWS\\TEMP\\R.X.BRS", "C:\\WINDOWS\\TEMP\\R.X.BR2"},
        // A name the rule leaves as it is gets ".BR2" appended instead.
        NameCase{"OneLetter", "C:\\WINDOWS\\TEMP\\R.B", "C:\\WINDOWS\\TEMP\\R.B.BR2"},
        NameCase{"NoExtension", "C:\\WINDOWS\\TEMP\\R", "C:\\WINDOWS\\TEMP\\R.BR2"},
        NameCase{"DotInTheDirectory", "C:\\WIN.DIR\\R", "C:\\WIN.DIR\\R.BR2"},
        NameCase{"AlreadyConverted", "C:\\WINDOWS\\TEMP\\R.BR2", "C:\\WINDOWS\\TEMP\\R.BR2.BR2"},
        NameCase{"AlreadyConvertedInOtherCase", "C:\\WINDOWS\\TEMP\\r.br2",
                 "C:\\WINDOWS\\TEMP\\r.br2.BR2"}),
    [](const testing::TestParamInfo<NameCase>& param) { return std::string(param.param.name); });

}  // namespace
