// The job layout record (job-structure kind 0) through the builder: created, filled from a
// settings model over the record's DEVMODE and freed, on models built for the case. The page
// is arranged directly in the DEVMODE (360 x 720 dpi, 2800 x 7800 dots, margins 10, 20, 30, 40
// and private rectangle 1, 2, 3, 4, so the adjusted page is 2764 x 7746); expected values are
// worked out by hand from the rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "command_fixture.h"
#include "driverdata/job/job_struct_builder.h"
#include "foundation/config/cfg_flags.h"
#include "model/devmode/devmode_flags.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/simulated/simulation.h"

namespace {

using namespace cfg;
namespace sim = platform::sim;
namespace PF324 = devmode::PrivateFlags324;
namespace PF364 = devmode::PrivateFlags364;
namespace PF368 = devmode::PrivateFlags368;
using testing::ElementsAre;

// Joins the plain and the scaled bit of one source index, so a paper, media type or media built
// with it is marked for that source in both masks and no case fails merely because one of the two
// bits is absent.
std::uint32_t Both(int source) { return SourceBit(source) | ScaledSourceBit(source); }
// Covers the three source indexes that BaseModel defines. A fourth source would need its bits
// added here, or papers and media would not be marked for it.
std::uint32_t AllSources() { return Both(0) | Both(1) | Both(2); }

// The ids differ from the source indexes 0, 1 and 2 on purpose: a record that stored the index
// where the id belongs would fail the DefaultSource check.
constexpr std::int16_t kSheetId = 7;
constexpr std::int16_t kBorderlessId = 8;
constexpr std::int16_t kRollId = 9;
// Has the same number as kRollId but lives in another field: this one goes into the paper size,
// kRollId into the default source.
constexpr int kPaperId = 9;
constexpr int kNarrowPaperId = 5;
// The base name matches lookup name 29 registered in SetUp. The pre-print command cases write this
// file, and Begin deletes it, so the two names have to change together.
constexpr char kVifPath[] = "C:\\WINDOWS\\system32\\MODELV.VIF";
// Printer values live under this one key. Begin removes the whole key, which is why a case has to
// store its values after calling Begin.
constexpr char kPrinterValuesKey[] =
    "System\\CurrentControlSet\\control\\Print\\Printers\\PRN1\\PrinterDriverData";

// Stores a binary value for the printer. The bytes are given lowest first, so {2, 0, 0, 0} stands
// for the number 2. Call it after Begin, which deletes the key; the tables do this from their
// arrange step.
void PutPrinterValue(const char* name, const std::vector<std::uint8_t>& bytes) {
    sim::SetRegistryValue(platform::RegRoot::kLocalMachine, kPrinterValuesKey, name,
                          platform::RegType::kBinary, bytes);
}

// Block versions: bytes 80 (layout), 83 (band), 84 (print), 85 (ink), 86 (margin), 87 (ht),
// 89 (response).
void SetVersions(sample::CfgModel& model, int layout, int blocks) {
    // The array index is the header offset less 80: index 3 is byte 83 and index 9 is byte 89.
    // Indexes 1, 2 and 8 are not written and keep whatever the model already held.
    auto& v = model.header.Bytes80;
    v[0] = static_cast<std::uint8_t>(layout);
    for (int i : {3, 4, 5, 6, 7, 9})
        v[i] = static_cast<std::uint8_t>(blocks);
}

// Sources: 0 sheet, 1 borderless (0x400000), 2 a roll of the 0x40000 kind.
// Margin records: 0 (36, 72, 36, 108) the paper's own; 1 and 2 the alternative pair (bottoms
// 54 and 90); 3 (9, 18, 27, 36) the configuration's borderless margins; 4 the extra-length base
// (bottom 36); 5 (10, 20, 30, 40) margin kind 1.
// Papers: 0 id 9 (2880 x 3960), 1 id 5 (2160 x 3060), 2 the custom size.
// Media: 1 the current one, linked to 2 (colour), 3 (monochrome) and 4 (second colour mode),
// each of which carries its own mode-block values.
sample::CfgModel BaseModel() {
    // Describes a configuration in which the optional blocks have a valid version but no flag that
    // keeps them filled. A test copies it, changes the one or two fields its rule depends on and
    // passes it to Begin. Sizes and margins count 360 to the inch: paper 0 is 2880 / 360 = 8
    // inches wide.
    sample::CfgModel model;
    SetVersions(model, 9, 1);
    model.header.InkConfig = sample::InkConfig(4, 4, false);
    // The sixteen key bytes run from 0x10 to 0x1F, so a byte found in the ink block tells which
    // position it came from: 0x12 is position 2.
    model.inkSets.push_back(sample::InkSet({0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18,
                                            0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F}));
    model.sources = {
        sample::Source(kSheetId, 1), sample::Source(kBorderlessId, 2, SourceFlags8::kBorderless),
        sample::Source(kRollId, 3, SourceFlags8::kRollFeed | SourceFlags8::kRollKind40000)};
    // 100000 is far above the page's 2764 dots, so the source's width limit does not cut the
    // printable width unless a case lowers it, as the one with 1000 does.
    for (auto& source : model.sources)
        source.Dword48 = 100000;
    // The position in this list is the record number that the paper's words below refer to, so
    // inserting or reordering entries changes which margins a rule picks up.
    model.margins = {sample::Margins(36, 72, 36, 108), sample::Margins(18, 36, 18, 54),
                     sample::Margins(0, 0, 0, 90),     sample::Margins(9, 18, 27, 36),
                     sample::Margins(0, 0, 0, 36),     sample::Margins(10, 20, 30, 40)};
    CfgPaperRecord paper = sample::Paper(kPaperId, 2880, 3960, AllSources());
    // This word and the four after it hold margin record numbers: 2 and 1 are the alternative
    // pair, 5 is margin kind 1, 4 the extra-length base and 3 the configuration's borderless
    // margins. Papers 1 and 2 are left without them.
    paper.Word28 = 2;
    paper.Word30 = 1;
    paper.Word34 = 5;
    paper.Word42 = 4;
    paper.Word44 = 3;
    model.papers = {paper, sample::Paper(kNarrowPaperId, 2160, 3060, AllSources()),
                    sample::Paper(256, 0, 0, AllSources())};
    model.mediaTypes = {sample::MediaType(257, 1, AllSources())};
    // Supports colour modes 0 and 1 but not 2 itself; the mode 2 values come from the media it
    // links to in Word46.
    MediaRecord current =
        sample::Media(1, 257, AllSources(), MediaColorModes::kMode0 | MediaColorModes::kMode1);
    current.Word30 = 1;
    // Links by media id, not by list position: 2 is the colour media, 3 the monochrome one and 4
    // the second colour mode. In model.media the same records sit at positions 1, 2 and 3, which
    // is how the cases address them.
    current.Word42 = 2;
    current.Word44 = 3;
    current.Word46 = 4;
    // Two 16-bit numbers, low byte first: FF FF is -1 and 2C 01 is 0x012C = 300. They come back as
    // MediaResolutionX and MediaResolutionY.
    const std::uint8_t resolution[4] = {0xFF, 0xFF, 0x2C, 0x01};  // -1 and 300
    std::memcpy(current.Bytes36, resolution, sizeof resolution);
    MediaRecord color = sample::Media(2, 257, AllSources(), MediaColorModes::kMode1);
    // Each linked media carries its own pair, 21 and 22, 31 and 32, 41 and 42, so a single value
    // in the record shows which media and which colour block the fill read.
    color.Color.Dword0 = 21;
    color.Color.Dword4 = 22;
    MediaRecord mono = sample::Media(3, 257, AllSources(), MediaColorModes::kMode0);
    mono.Mono.Dword0 = 31;
    mono.Mono.Dword4 = 32;
    MediaRecord color2 = sample::Media(4, 257, AllSources(), MediaColorModes::kMode2);
    color2.Color2.Dword0 = 41;
    color2.Color2.Dword4 = 42;
    model.media = {current, color, mono, color2};
    model.itemGroups[1].push_back(sample::Item(1, 257, 1, 1, AllSources()));
    return model;
}

// Holds one settings model, one builder, one context and at most one record per test. The usual
// order is Begin, then setters on the returned model, then Fill, then checks, and Refill after
// further changes. The record belongs to the builder that created it and is given back through
// Release, while the context keeps only a raw pointer to the model.
class JobLayoutTest : public DriverCommandTest {
  protected:
    void SetUp() override {
        DriverCommandTest::SetUp();
        sim::LookupData lookup;
        // The length is passed explicitly because the list contains NUL characters; built from the
        // bare literal, the string would end after CFGA0. Three names of five characters, two
        // separators and four closing NULs make 15 + 2 + 4 = 21.
        lookup.lists[3] = {3, std::string("CFGA0\0CFGA1\0CFGA2\0\0\0\0", 21)};
        // Shows up again in the record as "JOBMOD.dll". Name 29 gives the ".VIF" file its base
        // name, and name 37 the transform library path in the response test.
        lookup.names[21] = "JOBMOD";
        lookup.names[28] = "USERD";
        lookup.names[29] = "MODELV";
        lookup.names[37] = "XFORM";
        sim::RegisterLookup(kPrinter, kModel, lookup);
    }
    void TearDown() override {
        // The record goes back to its builder first, then the model is destroyed, and only after
        // that does the base fixture take down its own state. Release also clears the context, so
        // no pointer to the destroyed model remains.
        Release();
        model_.reset();
        DriverCommandTest::TearDown();
    }

    // Installs the model (anew, also within a test) and arranges the page described above on
    // the sheet source, in colour, with the current media 1 and every flag word clear.
    CSettingsModel& Begin(const sample::CfgModel& description) {
        // Has to come before the model is destroyed, since context_.Model points into it. Together
        // the two lines let a table test call Begin for each row without carrying over a record,
        // an error state or a setting from the row before.
        Release();
        model_.reset();
        // Every case starts without printer values and ".VIF" file, and caches its own image.
        sim::RemoveRegistryKey(platform::RegRoot::kLocalMachine, kPrinterValuesKey);
        platform::DeleteFile(kVifPath);
        PutCacheValue("", "UIDAT_FLAG", IntBytes(0));
        Start(description);
        // The model works directly on the fixture's DEVMODE, so the setters below arrange the page
        // the fill will read. It must be built after Start, which receives the configuration.
        model_ = std::make_unique<CSettingsModel>(devMode(), kPrinter, kModel);
        CSettingsModel& m = *model_;
        int papers = 0;
        m.GetPaperCount(&papers);  // loads the configuration data now
        // Uses model_, so it cannot move above the construction. The setters that follow overwrite
        // whatever defaults the load may have chosen.
        SelectSource(0);
        m.SetPaperIndex(0);
        m.SetPaperSize(kPaperId);
        m.SetOutputPaperSize(kPaperId);
        // Different resolutions for x and y make a mix-up of the axes visible: a margin of 36 is
        // 36 dots across but 72 dots along the page.
        m.SetDeviceResolution(360, 720);
        m.SetPhysicalPageWidth(2800);
        m.SetPhysicalPageLength(7800);
        // Order is left, top, right, bottom, as in the private rectangle. The adjusted page
        // follows as 2800 - (10 + 30) + (1 + 3) = 2764 across and 7800 - (20 + 40) + (2 + 4) =
        // 7746 along.
        const std::int32_t margins[4] = {10, 20, 30, 40};
        const std::int32_t rect[4] = {1, 2, 3, 4};
        m.SetPhysicalPageMargins(margins);
        m.SetPrivateRect728(rect);
        // Clears the flag and option words in one loop, so a case states just the bits it is
        // about. The braced list compiles only while these setters have one common member function
        // type; a setter with another signature needs its own line, like the ones below.
        for (auto set : {&CSettingsModel::SetPrivateFlags324, &CSettingsModel::SetPrivateFlags352,
                         &CSettingsModel::SetPrivateFlags356, &CSettingsModel::SetPrivateFlags364,
                         &CSettingsModel::SetPrivateFlags368, &CSettingsModel::SetPrivateFlags780,
                         &CSettingsModel::SetScalingMode, &CSettingsModel::SetDuplexOptions,
                         &CSettingsModel::SetPrivateWord372, &CSettingsModel::SetPrivateWord374}) {
            (m.*set)(0);
        }
        // The first argument is the mask of bits to change and the second their new state, so this
        // clears the whole word. The flags184Bit1 case later sets bit 0x1 through the same call.
        m.SetPrivateFlags184Bits(0xFFFFFFFFu, 0);
        // 1 is the ordinary single page here; the poster cases replace it with -1. The duplex
        // value 1 in the next line is one-sided printing, and TwoSided changes it to 2.
        m.SetMultiPage(1);
        m.SetDuplexRaw(1);
        // Media type 257 and, in the next line, media 1 are the entries from BaseModel; the same
        // numbers also appear in its item group. Changing one side alone would leave the DEVMODE
        // naming media the configuration does not have.
        m.SetPrivateDword232(257);
        m.SetPrivateWord230(1);
        // In a DEVMODE 2 is colour and 1 monochrome. The cases for monochrome jobs change this
        // value and leave the colour mode set in the next line alone.
        m.SetColorRaw(2);
        m.SetColorMode(1);
        m.SetColorManagementMode(0);
        return m;
    }
    // Sets the index and the id together, because the DEVMODE holds both and a fill on a
    // half-changed pair would test a state no case means. The index must be 0, 1 or 2; it is used
    // on the array without a check.
    void SelectSource(int index) {
        const std::int16_t ids[] = {kSheetId, kBorderlessId, kRollId};
        model_->SetSourceIndex(index);
        model_->SetDefaultSource(ids[index]);
    }

    // Starts from a clean builder and context, creates the record and fills it once. Release wipes
    // context_, so a name or text put there beforehand would be lost; the tests for those set up
    // the context and call the builder themselves. Returns null, with a failure already reported,
    // when no record could be created.
    JobLayoutRecord* Fill(std::uint32_t flags = 0) {
        Release();
        context_.Model = model_.get();
        context_.Flags = flags;
        record_ = static_cast<JobLayoutRecord*>(builder_->CreateJobStruct(0, &context_));
        EXPECT_NE(record_, nullptr);
        if (!record_) return nullptr;
        EXPECT_EQ(builder_->FillJobStruct(0, record_, &context_), 1);
        // The fill must leave the caller's model in the context. The unary plus yields a plain
        // pointer value, so the check does not bind a reference to the structure's own field; the
        // same notation is used on the record's pointers throughout.
        EXPECT_EQ(+context_.Model, model_.get());
        return record_;
    }
    // Fills the record again, as a caller may.
    void Refill(std::uint32_t flags = 0) {
        // Replaces the flags but keeps the record, the builder and the rest of the context. Called
        // without an argument it therefore clears flags from an earlier fill, and blocks which
        // that fill freed are still missing.
        context_.Flags = flags;
        EXPECT_EQ(builder_->FillJobStruct(0, record_, &context_), 1);
    }
    void Release() {
        // Does nothing to an empty fixture, so Begin, Fill and TearDown may call it at any time.
        // The record must be freed before the builder is replaced below, because the free goes
        // through the builder that made it.
        if (record_) {
            EXPECT_EQ(builder_->FreeJobStruct(0, record_), 1);
        }
        record_ = nullptr;
        context_ = JobStructContext{};
        // A new builder also drops the old one's error state and response flags, so a failure
        // recorded by one case cannot be read by the next.
        builder_ = std::make_unique<CJobStructBuilder>();
    }

    // Asks the memory layer for the size of the block behind a pointer, which shows what was
    // really allocated and not just what the structure type says.
    static std::size_t BlockBytes(const void* address) {
        return platform::BlockSize(platform::BlockFromAddress(address));
    }
    static int LiveBlocks() {
        int count = 0;
        // Counts open handles whose description contains "global block" and skips other kinds. The
        // fixture may hold blocks of its own, so tests compare two counts and do not rely on the
        // absolute number.
        for (const std::string& handle : sim::OpenHandles())
            count += handle.find("global block") != std::string::npos ? 1 : 0;
        return count;
    }

    std::unique_ptr<CSettingsModel> model_;
    std::unique_ptr<CJobStructBuilder> builder_ = std::make_unique<CJobStructBuilder>();
    JobStructContext context_{};
    // Owned through builder_: it is a raw pointer that Release frees. A test that creates a record
    // by hand stores it here, so TearDown frees it even when an ASSERT ends the test early.
    JobLayoutRecord* record_ = nullptr;
};

// ---- Creating and freeing.

TEST_F(JobLayoutTest, CreateChecksTheLayoutVersion) {
    // The nearest values outside the range: layout versions 1 and 9 are accepted in the tests
    // below.
    for (int version : {0, 10}) {
        SCOPED_TRACE(version);
        sample::CfgModel model = BaseModel();
        SetVersions(model, version, 1);
        Begin(model);
        context_.Model = model_.get();
        EXPECT_EQ(builder_->CreateJobStruct(0, &context_), nullptr);
        EXPECT_EQ(builder_->GetErrorState(), jobstruct::kErrorArgument);
        // No record was made, so this only clears the context and replaces the builder, whose
        // error state is already set from the failed call.
        Release();
    }
}

TEST_F(JobLayoutTest, CreateAllocatesTheBlocksTheVersionsCallForAndFreeReleasesThemAll) {
    Begin(BaseModel());
    // Taken after Begin, so blocks allocated for the model are part of the starting count and do
    // not show up as the record's.
    const int before = LiveBlocks();
    context_.Model = model_.get();
    auto* record = static_cast<JobLayoutRecord*>(builder_->CreateJobStruct(0, &context_));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(BlockBytes(record), sizeof(JobLayoutRecord));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(record);
    EXPECT_EQ(bytes[0], 0);  // zeroed: the fill writes the version
    EXPECT_EQ(BlockBytes(record->BandBlock), sizeof(JobBandBlock));
    EXPECT_EQ(BlockBytes(record->PrintBlock), sizeof(JobPrintBlock));
    // 260 bytes hold 259 characters and the closing NUL, the limit that the name and ink text
    // tests run into.
    EXPECT_EQ(BlockBytes(record->Name), 260u);
    ASSERT_NE(+record->InkBlock, nullptr);
    EXPECT_EQ(BlockBytes(record->InkBlock->InkKeyBytes), 260u);
    EXPECT_EQ(BlockBytes(record->InkBlock->Text1), 260u);
    EXPECT_EQ(BlockBytes(record->InkBlock->Text2), 260u);
    EXPECT_EQ(BlockBytes(record->MarginBlock), sizeof(JobMarginBlock));
    ASSERT_NE(+record->HtBlock, nullptr);
    EXPECT_EQ(BlockBytes(record->HtBlock->Values), 8u);
    EXPECT_EQ(BlockBytes(record->JobModuleName), 260u);
    EXPECT_EQ(+record->ResponseBlock, nullptr);  // made by the fill
    // The twelve are the record, the band, print, ink, margin and ht blocks, the name, the job
    // module name, the three buffers of the ink block and the values of the ht block: 1 + 5 + 2 +
    // 3 + 1. A new buffer in any block changes this number.
    EXPECT_EQ(LiveBlocks(), before + 12);
    EXPECT_EQ(builder_->FreeJobStruct(0, record), 1);
    EXPECT_EQ(LiveBlocks(), before);
    EXPECT_EQ(builder_->GetErrorState(), jobstruct::kErrorNone);
}

// Creates with version 2, which just the print block accepts, and then runs the fill, so two
// different reasons for a missing block are covered: one was not allocated, the other was
// allocated and freed.
TEST_F(JobLayoutTest, BlockVersionsOtherThanTheirOwnLeaveOnlyTheNameBlocks) {
    sample::CfgModel model = BaseModel();
    SetVersions(model, 1, 2);  // 2 is a print-block version only
    Begin(model);
    JobLayoutRecord* r = Fill();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->StructVersion, 1);
    EXPECT_EQ(+r->BandBlock, nullptr);
    EXPECT_EQ(+r->InkBlock, nullptr);
    EXPECT_EQ(+r->MarginBlock, nullptr);
    EXPECT_EQ(+r->HtBlock, nullptr);
    EXPECT_NE(+r->JobModuleName, nullptr);
    // Without print flags the fill frees the print block it was given.
    EXPECT_EQ(+r->PrintBlock, nullptr);
}

TEST_F(JobLayoutTest, AFailedAllocationFreesWhatCreateMadeAndAnswersNull) {
    Begin(BaseModel());
    const int before = LiveBlocks();
    bool created = false;
    // Lets the first memory call fail, then the second, and so on, until creation succeeds because
    // the chosen call is never reached. The limit of 60 ends the loop should creation keep
    // failing, and the final check on created then reports it.
    for (int n = 1; n < 60 && !created; ++n) {
        SCOPED_TRACE(n);
        // A builder and context of its own for each round, since the error state checked below
        // must come from this round's failure alone.
        CJobStructBuilder builder;
        JobStructContext context{};
        context.Model = model_.get();
        sim::FailCall(sim::Service::kMemory, n, platform::kErrorNotEnoughMemory);
        void* record = builder.CreateJobStruct(0, &context);
        // Removes the pending failure before anything else runs; in the successful round it has
        // not been used up and could otherwise strike a later memory call.
        sim::ClearFailures();
        if (record) {
            created = true;
            EXPECT_EQ(builder.FreeJobStruct(0, record), 1);
        } else {
            EXPECT_EQ(builder.GetErrorState(), jobstruct::kErrorNoMemory);
        }
        // Holds after both outcomes: a failed creation must give back the blocks it already had,
        // and a successful one is freed just above.
        EXPECT_EQ(LiveBlocks(), before);
    }
    EXPECT_TRUE(created);
}

// ---- The plain fields and the geometry.

TEST_F(JobLayoutTest, FillsThePlainFieldsOfASheetLayout) {
    CSettingsModel& m = Begin(BaseModel());
    m.SetCopiesRaw(3);
    m.SetMediaType(14);
    m.SetPrivateDword676(12);
    m.SetPrivateWord656(2);
    JobLayoutRecord* r = Fill();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->StructVersion, 9);
    EXPECT_EQ(r->ColorKind, 2);
    EXPECT_EQ(r->MediaValue0, 21);  // the colour-linked media's colour block
    EXPECT_EQ(r->MediaValue4, 22);
    EXPECT_EQ(r->ResolutionX, 360);
    EXPECT_EQ(r->ResolutionY, 720);
    EXPECT_EQ(r->MediaResolutionX, -1);
    EXPECT_EQ(r->MediaResolutionY, 300);
    EXPECT_EQ(r->PaperWidth, 2800);
    EXPECT_EQ(r->PaperLength, 7800);
    EXPECT_EQ(r->PrintableWidth, 2764);
    EXPECT_EQ(r->PrintableLength, 7746);
    EXPECT_EQ(r->AreaWidth, 2764);
    EXPECT_EQ(r->AreaLength, 7746);
    EXPECT_EQ(r->MarginDifference, 12);
    // Top margin 20 less the 2 of the private rectangle's top edge, so the offset counts from the
    // adjusted page.
    EXPECT_EQ(r->TopOffset, 20 - 2);
    EXPECT_EQ(r->MediaType, 14);
    EXPECT_EQ(r->MediaClass, 1);
    EXPECT_EQ(r->Copies, 3);
    EXPECT_EQ(r->MediaFlags, 0u);
    // The top bit is present in all results of the layout flag table too, where it is called
    // kAlways.
    EXPECT_EQ(r->LayoutFlags, 0x80000000u);
    EXPECT_EQ(r->DefaultSource, kSheetId);
    EXPECT_EQ(r->PaperCode, kPaperId);
    EXPECT_EQ(r->Reserved92, 0xFFFF);
    // Joined with OR, so the single check fails as soon as any of the four fields has a bit set.
    EXPECT_EQ(r->Reserved80 | r->Reserved94 | r->Reserved96 | r->Reserved136, 0);
    // Creation allocated this block and the name, ink, margin and ht blocks, since their versions
    // are valid. They are null here because the fill frees a block that has nothing to carry:
    // layout 0 has no band, no name was given and the configuration flags are off.
    EXPECT_EQ(+r->BandBlock, nullptr);
    EXPECT_EQ(r->LeftMargin, 0);
    EXPECT_EQ(+r->Name, nullptr);
    EXPECT_EQ(+r->InkBlock, nullptr);
    EXPECT_EQ(+r->MarginBlock, nullptr);
    EXPECT_EQ(r->Value656, 2);
    EXPECT_EQ(+r->HtBlock, nullptr);
    EXPECT_STREQ(r->JobModuleName, "JOBMOD.dll");
    EXPECT_EQ(+r->ResponseBlock, nullptr);

    // A page turned by 180 degrees takes the bottom margin as its top offset.
    m.SetPrivateFlags352(static_cast<int>(devmode::PrivateFlags352::kPageRotation));
    // Fills the same record again and so also shows that a field is recomputed and not kept from
    // the first fill: 18 becomes 40 - 2 = 38.
    Refill();
    EXPECT_EQ(r->TopOffset, 40 - 2);
}

TEST_F(JobLayoutTest, MediaClassAndValuesFollowTheMediaAndTheColourVariant) {
    sample::CfgModel model = BaseModel();
    // Offers colour mode 2, which the last step needs; the first two steps run in mode 1 and are
    // decided by the colour setting.
    model.header.Flags24 = DatFlags24::kSecondColorMode;
    model.media[0].Flags20 = sample::Mask32(MediaFlags20::kMediaClass2);
    CSettingsModel& m = Begin(model);
    JobLayoutRecord* r = Fill();
    // Comes from the flag on the current media itself, while the values below come from the media
    // it links to.
    EXPECT_EQ(r->MediaClass, 2);
    EXPECT_EQ(r->MediaValue0, 21);
    // Monochrome leads to linked media 3, hence 31 and 32. The setting stays at 1 for the next
    // step, so the 41 expected there can only come from the colour mode.
    m.SetColorRaw(1);
    Refill();
    EXPECT_EQ(r->MediaValue0, 31);
    EXPECT_EQ(r->MediaValue4, 32);
    // Colour mode 2 takes the second colour block whatever dmColor says.
    m.SetColorMode(2);
    Refill();
    EXPECT_EQ(r->MediaValue0, 41);
    EXPECT_EQ(r->MediaValue4, 42);
}

TEST_F(JobLayoutTest, ColourKindIsMonochromeForTheCallersMonochromeJob) {
    CSettingsModel& m = Begin(BaseModel());
    JobLayoutRecord* r = Fill();
    EXPECT_EQ(r->ColorKind, 2);
    m.SetColorRaw(1);
    // Resets nothing but the context flags; the monochrome setting just made is what turns the
    // kind from 2 to 0.
    Refill();
    EXPECT_EQ(r->ColorKind, 0);
    EXPECT_EQ(r->LayoutFlags & 0x40000u, 0u);  // the media has no monochrome-output mode
    // Media mode 1 is colour whatever dmColor says.
    m.SetPrivateFlags324(static_cast<int>(PF324::kMediaMode1));
    Refill();
    EXPECT_EQ(r->ColorKind, 2);
    m.SetPrivateFlags324(0);
    // The colour copy prints in colour, yet the caller's job stays monochrome.
    Refill(jobstruct::kColorCopy);
    // Here bit 0x40000 is set although the media has no monochrome-output mode, unlike the first
    // monochrome fill above: the colour copy flag alone makes the difference.
    EXPECT_EQ(r->ColorKind, 0);
    EXPECT_NE(r->LayoutFlags & 0x40000u, 0u);
    // The caller's own setting has to be untouched after the fill, even though the colour copy is
    // worked out as a colour job.
    EXPECT_EQ(m.GetColor(), 1);
}

// A layout code arranged through its DEVMODE flags, and the fields that follow from it. At
// 360 x 720 dpi the margin set (36, 72, 36, 108) gives ox 72 and oy 360; a roll banner without
// the roll configuration has oy -284. Band (0) means no band block.
struct GeometryCase {
    const char* name;
    bool roll;
    std::uint32_t flags352;
    std::uint32_t flags364;
    std::uint32_t flags368;
    int word374;
    int code;
    std::int32_t paperWidth, paperLength, printableLength, areaLength;
    int bandKind;
    std::int32_t bandStart, bandLength;
    std::int32_t leftMargin, topOffset;
};

// Short names keep a table row readable. Beside kFeed, the absence of kOff counts as "option on"
// and adds 0x100 to the layout code: rollLayout1NoOption has 0x480 and rollLayout1 has 0x580.
constexpr std::uint32_t kB352 = devmode::PrivateFlags352::kSourceBorderless;
constexpr std::uint32_t kFeed = PF364::kRollFeed;
constexpr std::uint32_t kOff = PF364::kRollOptionOff;
constexpr std::uint32_t k40000 = PF364::kSourceFlag40000;
constexpr std::uint32_t kL1 = PF368::kRollLayoutFlag1;
constexpr std::uint32_t kL2 = PF368::kRollLayoutFlag2;

// On the roll-feed rows the code is a sum: 0x80 for the feed, 0x100 unless kOff is given, 0x200
// for k40000, 0x400 for kL1 alone and 0x800 for kL1 with kL2. So kFeed, kOff, k40000, kL1 and kL2
// make 0x80 + 0x200 + 0x800 = 0xa80. Lengths follow from oy: the borderless row loses 360, 7800 to
// 7440, while the banner gains 284, 7800 to 8084.
const GeometryCase kGeometryCases[] = {
    {"plain", false, 0, 0, 0, 0, 0x0, 2800, 7800, 7746, 7746, 0, 0, 0, 0, 18},
    {"borderless", false, kB352, 0, 0, 0, 0x40, 2728, 7440, 7386, 7746, 0, 0, 0, 36, 72 - 2},
    {"rollLayout1NoOption", false, 0, kFeed | kOff, kL1, 0, 0x480, 2800, 7800, 7746, 7746, 3, 0,
     7800, 0, 18},
    {"rollLayout1", false, 0, kFeed, kL1, 0, 0x580, 2800, 7800, 7746, 7746, 1, 0, 7800, 0, 18},
    {"rollLayout1Borderless", false, 0, kFeed | kOff | k40000, kL1, 0, 0x680, 2728, 7800, 7746,
     7746, 3, 0, 7800, 36, 18},
    {"rollLayout1And2Borderless", false, 0, kFeed | kOff | k40000, kL1 | kL2, 0, 0xa80, 2728, 7800,
     7746, 7746, 3, 36, 7800 - 36, 36, 18},
    {"rollBanner", false, 0, kFeed | k40000, kL1 | kL2, 0, 0xb80, 2728, 8084, 8030, 8030, 2, 72,
     8084 - 284 - 108, 36, 18},
    {"rollFull", false, 0, kFeed | k40000, 0, 0, 0x380, 2728, 7440, 7386, 7386, 0, 0, 0, 36, 18},
    {"rollModelLayout1", true, 0, kFeed, kL1, 0, 0x580, 2800, 7800, 7746, 7746, 1, 0, 0, 0, 18},
    {"rollModelLayout1And2", true, 0, kFeed, kL1 | kL2, 0, 0x980, 2800, 7800, 7746, 7746, 2, 0, 0,
     0, 18},
    {"rollModelBanner", true, 0, kFeed | k40000, kL1 | kL2, 0, 0xb80, 2728, 7440, 7386, 7386, 2, 0,
     0, 36, 18},
    // The roll reduction: (72 + 108) * 2 at 720 dpi.
    {"rollModelBorderless", true, 0, k40000, 0, 0, 0x40, 2728, 7440, 7746 - 720, 7746 - 720, 0, 0,
     0, 36, 70},
    {"rollModelKeepsTopBottom", true, 0, k40000, 0, 1, 0x4040, 2728, 7800, 7746, 7746, 0, 0, 0, 36,
     70},
};

TEST_F(JobLayoutTest, GeometryByLayoutCode) {
    for (const GeometryCase& c : kGeometryCases) {
        SCOPED_TRACE(c.name);
        sample::CfgModel model = BaseModel();
        // Must be set before Begin, which hands the description over; later changes to this local
        // model would not reach the settings model.
        if (c.roll) model.header.Flags28 = DatFlags28::kRollConfiguration;
        CSettingsModel& m = Begin(model);
        m.SetPrivateFlags352(static_cast<int>(c.flags352));
        m.SetPrivateFlags364(static_cast<int>(c.flags364));
        m.SetPrivateFlags368(static_cast<int>(c.flags368));
        m.SetPrivateWord374(c.word374);
        // Stops the test when the flags do not give the intended layout code. Without it, wrong
        // sizes would look like a geometry error although the fill had merely worked on another
        // layout.
        ASSERT_EQ(m.GetLayoutCode(), c.code);
        JobLayoutRecord* r = Fill();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->PaperWidth, c.paperWidth);
        EXPECT_EQ(r->PaperLength, c.paperLength);
        EXPECT_EQ(r->PrintableWidth, 2764);
        EXPECT_EQ(r->AreaWidth, 2764);
        EXPECT_EQ(r->PrintableLength, c.printableLength);
        EXPECT_EQ(r->AreaLength, c.areaLength);
        // Kind 0 is the table's own mark for "no band block"; the start and length columns of such
        // a row are not looked at.
        if (c.bandKind == 0) {
            EXPECT_EQ(+r->BandBlock, nullptr);
        } else {
            ASSERT_NE(+r->BandBlock, nullptr);
            EXPECT_EQ(r->BandBlock->Version, 1);
            EXPECT_EQ(r->BandBlock->BandKind, c.bandKind);
            EXPECT_EQ(r->BandBlock->Start, c.bandStart);
            EXPECT_EQ(r->BandBlock->Length, c.bandLength);
        }
        EXPECT_EQ(r->LeftMargin, c.leftMargin);
        EXPECT_EQ(r->TopOffset, c.topOffset);
    }
}

// Rules of the printable and area sizes beyond the unprintable offset.
struct SizeCase {
    const char* name;
    void (*configure)(sample::CfgModel&);
    void (*arrange)(CSettingsModel&);
    std::int32_t printableWidth, printableLength, areaWidth, areaLength;
};

// Fills the configure column of rows that need the base model as it stands, so the loops can call
// it without a null check.
void NoChange(sample::CfgModel&) {}

// Values are written as the adjusted page less the rule's share, for example 7746 - 72, so a row
// shows which part comes from the rule. Where a case sets the source's borderless flag, the
// printable length also loses the 360 dots of the margin set, while the area length does not.
const SizeCase kSizeCases[] = {
    // The alternative margins: bottoms 90 - 54 = 36 at 720 dpi.
    {"alternativeMargins", NoChange,
     [](CSettingsModel& m) { m.SetPrivateFlags780(devmode::PrivateFlags780::kSecondSwitch); }, 2764,
     7746 - 72, 2764, 7746},
    {"alternativeMarginsOffOnTheSource",
     [](sample::CfgModel& c) {
         // Same DEVMODE as the row before, but the source turns the switch off, so the 72 dots
         // come back and printable and area lengths are equal again.
         c.sources[0].Flags8 = sample::Mask32(SourceFlags8::kSecondSwitchOff);
     },
     [](CSettingsModel& m) { m.SetPrivateFlags780(devmode::PrivateFlags780::kSecondSwitch); }, 2764,
     7746, 2764, 7746},
    {"alternativeMarginsOfMediaType338", NoChange,
     [](CSettingsModel& m) {
         // The switch is on just as in the first row; media type 338 is what keeps the 72 dots
         // from being taken off.
         m.SetPrivateFlags780(devmode::PrivateFlags780::kSecondSwitch);
         m.SetPrivateDword232(338);
     },
     2764, 7746, 2764, 7746},
    // Top 72 of the paper's margins less bottom 36 of the base, at the x resolution.
    {"extraLength", [](sample::CfgModel& c) { c.header.Flags20 = DatFlags20::kExtraLength; },
     [](CSettingsModel& m) { m.SetPrivateFlags352(devmode::PrivateFlags352::kSourceBorderless); },
     2764, 7746 - 360 + 36, 2764, 7746},
    // Custom borderless paper: b = 72, e = 42, no paper of the list near 2764 - 72.
    {"customPaperNarrowed", NoChange,
     [](CSettingsModel& m) {
         // Less 72 the width is 2692. The listed papers are 2880 and 2160 wide, 188 and 532 away
         // and so beyond the tolerance of 42; with no match both widths shrink by 78 to 2686.
         m.SetPrivateFlags352(devmode::PrivateFlags352::kSourceBorderless);
         m.SetPaperSize(256);
     },
     2764 - 78, 7746 - 360, 2764 - 78, 7746},
    {"userPaperNarrowed", NoChange,
     [](CSettingsModel& m) {
         // Reaches the same narrowing with the roll source flag in place of the borderless one.
         // The length stays at 7746, since the 360 dots are not taken off in this layout.
         m.SetPrivateFlags364(PF364::kSourceFlag40000 | PF364::kRollOptionOff);
         m.SetPaperSize(768);
     },
     2764 - 78, 7746, 2764 - 78, 7746},
    {"nonCustomPaperKept", NoChange,
     [](CSettingsModel& m) {
         // Identical to the row before except for the paper size: 768 is treated like the custom
         // paper and narrowed, 769 is not.
         m.SetPrivateFlags364(PF364::kSourceFlag40000 | PF364::kRollOptionOff);
         m.SetPaperSize(769);
     },
     2764, 7746, 2764, 7746},
    // 2308 wide: the adjusted 2272 less 72 is within 42 of paper 1's 2160.
    {"customPaperMatchingAPaper", NoChange,
     [](CSettingsModel& m) {
         // A match leaves the width alone: 2308 - 36 = 2272, less 72 is 2200, and that is 40 away
         // from 2160, inside the 42. A page a few dots wider would fall out of the tolerance and
         // be narrowed.
         m.SetPrivateFlags352(devmode::PrivateFlags352::kSourceBorderless);
         m.SetPaperSize(256);
         m.SetPhysicalPageWidth(2308);
     },
     2272, 7746 - 360, 2272, 7746},
    {"sourceWidthLimit", [](sample::CfgModel& c) { c.sources[0].Dword48 = 1000; },
     [](CSettingsModel&) {}, 1000, 7746, 1000, 7746},
    // A source that states no width does not limit.
    {"sourceWithoutWidth", [](sample::CfgModel& c) { c.sources[0].Dword48 = 0; },
     [](CSettingsModel&) {}, 2764, 7746, 2764, 7746},
    // Roll borderless on a media type with the roll flag: (360 + 156) at 720 dpi.
    {"rollReductionWithMediaTypeFlag",
     [](sample::CfgModel& c) {
         // The media type flag has an effect on a roll configuration, so both are set. It adds 156
         // to the reduction of 360; the sum 516 counts at 360 to the inch and becomes 1032 dots at
         // 720 dpi.
         c.header.Flags28 = DatFlags28::kRollConfiguration;
         c.mediaTypes[0].Flags8 = sample::Mask32(MediaTypeFlags8::kRollSecondSwitchOff);
     },
     [](CSettingsModel& m) { m.SetPrivateFlags364(PF364::kSourceFlag40000); }, 2764, 7746 - 1032,
     2764, 7746 - 1032},
    {"rollKeepingTopBottomWithMediaTypeFlag",
     [](sample::CfgModel& c) {
         c.header.Flags28 = DatFlags28::kRollConfiguration;
         c.mediaTypes[0].Flags8 = sample::Mask32(MediaTypeFlags8::kRollSecondSwitchOff);
     },
     [](CSettingsModel& m) {
         // With private word 374 set to 1 the top and bottom stay, so the 360 part drops out and
         // just the media type's 156 remains, 312 dots at 720 dpi. The second switch is on as
         // well, but no 72 dots for the alternative margins appear in the result.
         m.SetPrivateFlags364(PF364::kSourceFlag40000);
         m.SetPrivateWord374(1);
         m.SetPrivateFlags780(devmode::PrivateFlags780::kSecondSwitch);
     },
     2764, 7746 - 312, 2764, 7746 - 312},
};

TEST_F(JobLayoutTest, PrintableAndAreaSizeRules) {
    for (const SizeCase& c : kSizeCases) {
        SCOPED_TRACE(c.name);
        sample::CfgModel model = BaseModel();
        c.configure(model);
        // Begin returns the installed model, so the arrange function works on the DEVMODE after
        // its reset. Called the other way round, Begin would wipe the case's settings.
        c.arrange(Begin(model));
        JobLayoutRecord* r = Fill();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->PrintableWidth, c.printableWidth);
        EXPECT_EQ(r->PrintableLength, c.printableLength);
        EXPECT_EQ(r->AreaWidth, c.areaWidth);
        EXPECT_EQ(r->AreaLength, c.areaLength);
    }
}

// ---- The flag words and the paper code.

struct FlagCase {
    const char* name;
    void (*configure)(sample::CfgModel&);
    void (*arrange)(CSettingsModel&);
    std::uint32_t contextFlags;
    std::uint32_t expected;
};

// Overwrites the word and does not add to it; a case that needs several bits passes them together,
// as 0x6 does. The same goes for the three similar helpers further down.
void Flags324(CSettingsModel& m, std::uint32_t bits) {
    m.SetPrivateFlags324(static_cast<int>(bits));
}

// Pairs of rows show both how a bit is set and what takes it away. Media bit 0x10000 depends on
// bit 0x4: without it the result is 0x2, but starting from 0x6 the 0x2 is removed and 0x4 remains.
// With the media mode option the base is 0x10, mode 1 adds 0x20 and mode 2 adds 0x40; asking for
// both gives neither, so 0xC00 results in 0x10.
const FlagCase kMediaFlagCases[] = {
    {"none", NoChange, [](CSettingsModel&) {}, 0, 0x0},
    {"flags324Bit1", NoChange, [](CSettingsModel& m) { Flags324(m, 0x1); }, 0, 0x1},
    {"paperAttribute8", [](sample::CfgModel& c) { c.papers[0].Flags20 = 0x8; },
     [](CSettingsModel&) {}, 0, 0x1},
    {"source20", [](sample::CfgModel& c) { c.sources[0].Flags12 = 0x20; }, [](CSettingsModel&) {},
     0, 0x1},
    {"source20BlockedByModeFlag1",
     [](sample::CfgModel& c) {
         // Position 1 in the media list is the colour media with id 2. The job is in colour, so
         // its Color block is the one consulted, and its flag 0x1 cancels what the source's 0x20
         // would set.
         c.sources[0].Flags12 = 0x20;
         c.media[1].Color.Flags52 = 0x1;
     },
     [](CSettingsModel&) {}, 0, 0x0},
    {"flags324Bit2", NoChange, [](CSettingsModel& m) { Flags324(m, 0x2); }, 0, 0x2},
    {"media800", [](sample::CfgModel& c) { c.media[0].Flags20 = 0x800; }, [](CSettingsModel&) {}, 0,
     0x2},
    {"media1000Clears2", [](sample::CfgModel& c) { c.media[0].Flags20 = 0x1000; },
     [](CSettingsModel& m) { Flags324(m, 0x2); }, 0, 0x0},
    {"flags324Bit4", NoChange, [](CSettingsModel& m) { Flags324(m, 0x4); }, 0, 0x4},
    {"paperAttribute800Clears4", [](sample::CfgModel& c) { c.papers[0].Flags20 = 0x800; },
     [](CSettingsModel& m) { Flags324(m, 0x4); }, 0, 0x0},
    {"source200Clears4", [](sample::CfgModel& c) { c.sources[0].Flags12 = 0x200; },
     [](CSettingsModel& m) { Flags324(m, 0x4); }, 0, 0x0},
    {"media10000Sets2Without4", [](sample::CfgModel& c) { c.media[0].Flags20 = 0x10000; },
     [](CSettingsModel&) {}, 0, 0x2},
    {"media10000Clears2With4", [](sample::CfgModel& c) { c.media[0].Flags20 = 0x10000; },
     [](CSettingsModel& m) { Flags324(m, 0x6); }, 0, 0x4},
    {"media24Flag1000", [](sample::CfgModel& c) { c.media[0].Flags24 = 0x1000; },
     [](CSettingsModel&) {}, 0, 0x400},
    {"modeControlOnColourCopy",
     [](sample::CfgModel& c) {
         // Both parts are needed: the header must offer mode control and the current media must
         // carry its bit. The third condition is the colour copy flag in the context, which the
         // next case leaves out to get 0.
         c.header.Flags20 = DatFlags20::kModeControl;
         c.media[0].Flags20 = sample::Mask32(0x10000000);
     },
     [](CSettingsModel&) {}, jobstruct::kColorCopy, 0x8},
    {"modeControlWithoutColourCopy",
     [](sample::CfgModel& c) {
         c.header.Flags20 = DatFlags20::kModeControl;
         c.media[0].Flags20 = sample::Mask32(0x10000000);
     },
     [](CSettingsModel&) {}, 0, 0x0},
    {"mediaMode0", [](sample::CfgModel& c) { c.header.Flags24 = DatFlags24::kMediaModeOptions; },
     [](CSettingsModel& m) { Flags324(m, 0x200); }, 0, 0x10},
    {"mediaMode1", [](sample::CfgModel& c) { c.header.Flags24 = DatFlags24::kMediaModeOptions; },
     [](CSettingsModel& m) { Flags324(m, 0x400); }, 0, 0x30},
    {"mediaMode2", [](sample::CfgModel& c) { c.header.Flags24 = DatFlags24::kMediaModeOptions; },
     [](CSettingsModel& m) { Flags324(m, 0x800); }, 0, 0x50},
    {"mediaModes1And2",
     [](sample::CfgModel& c) { c.header.Flags24 = DatFlags24::kMediaModeOptions; },
     [](CSettingsModel& m) { Flags324(m, 0xC00); }, 0, 0x10},
    {"mediaModeWithoutTheOption", NoChange, [](CSettingsModel& m) { Flags324(m, 0x400); }, 0, 0x0},
    {"secondColourMode",
     [](sample::CfgModel& c) { c.header.Flags24 = DatFlags24::kSecondColorMode; },
     [](CSettingsModel& m) { m.SetColorMode(2); }, 0, 0x80},
    {"secondColourModeWord292",
     [](sample::CfgModel& c) { c.header.Flags24 = DatFlags24::kSecondColorMode; },
     [](CSettingsModel& m) {
         // The colour mode alone gives 0x80, as the row before shows; the value 2 in word 292 adds
         // 0x200.
         m.SetColorMode(2);
         m.SetPrivateWord292(2);
     },
     0, 0x280},
};

TEST_F(JobLayoutTest, MediaFlagsRules) {
    for (const FlagCase& c : kMediaFlagCases) {
        SCOPED_TRACE(c.name);
        sample::CfgModel model = BaseModel();
        c.configure(model);
        c.arrange(Begin(model));
        // The row's context flags are in place for both creation and fill.
        JobLayoutRecord* r = Fill(c.contextFlags);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->MediaFlags, c.expected);
    }
}

void Flags364(CSettingsModel& m, std::uint32_t bits) {
    m.SetPrivateFlags364(static_cast<int>(bits));
}
void Flags368(CSettingsModel& m, std::uint32_t bits) {
    m.SetPrivateFlags368(static_cast<int>(bits));
}
void Flags356(CSettingsModel& m, std::uint32_t bits) {
    m.SetPrivateFlags356(static_cast<int>(bits));
}
// Replaces the whole option word, so 0 means two-sided printing with no option set. It leaves the
// multi-page setting alone; the poster variant changes that separately.
void TwoSided(CSettingsModel& m, std::uint32_t options) {
    m.SetDuplexRaw(2);
    m.SetDuplexOptions(static_cast<int>(options));
}
// Turns the base model into a roll configuration. On it the feed flag alone no longer sets layout
// bit 0x1; the option-off bit 0x100 has to be there too.
void RollModel(sample::CfgModel& c) { c.header.Flags28 = DatFlags28::kRollConfiguration; }

// Present in every expected value below, so even a case in which no rule applies expects this bit
// and not 0.
constexpr std::uint32_t kAlways = 0x80000000;
constexpr std::uint32_t kMode2 = devmode::DuplexOptions::kMode2;

// The two-sided rows combine the DEVMODE with context bits. Two-sided alone gives 0x1200; context
// bit 0x4 adds 0x4000, while 0x6 adds 0x2000 instead. With kMode2 the 0x1000 is replaced by
// 0x400000. Context bit 0x8 brings 0x8000 and 0x2000 but has no effect on a one-sided job.
const FlagCase kLayoutFlagCases[] = {
    {"none", NoChange, [](CSettingsModel&) {}, 0, kAlways},
    {"rollFeed", NoChange, [](CSettingsModel& m) { Flags364(m, 0x1); }, 0, kAlways | 0x1},
    {"rollFeedOnRollModel", RollModel, [](CSettingsModel& m) { Flags364(m, 0x1); }, 0, kAlways},
    {"rollFeedOptionOffOnRollModel", RollModel, [](CSettingsModel& m) { Flags364(m, 0x101); }, 0,
     kAlways | 0x1},
    {"sourceKind1", [](sample::CfgModel& c) { c.sources[0].Flags12 = 0x1; },
     [](CSettingsModel& m) { Flags364(m, 0x1); }, 0, kAlways | 0x4000200},
    {"flags364Bit8", NoChange, [](CSettingsModel& m) { Flags364(m, 0x8); }, 0, kAlways | 0x400},
    {"sourceBorderless", NoChange,
     [](CSettingsModel& m) { m.SetPrivateFlags352(devmode::PrivateFlags352::kSourceBorderless); },
     0, kAlways | 0x10010},
    {"mediaType1WithOptionOff", [](sample::CfgModel& c) { c.mediaTypes[0].Flags8 = 0x1; },
     [](CSettingsModel& m) { Flags364(m, 0x100); }, 0, kAlways | 0x200},
    {"mediaType400WithOptionOffAnd20", [](sample::CfgModel& c) { c.mediaTypes[0].Flags8 = 0x400; },
     [](CSettingsModel& m) { Flags364(m, 0x120); }, 0, kAlways | 0x800},
    {"mediaType1WithOptionOn", [](sample::CfgModel& c) { c.mediaTypes[0].Flags8 = 0x1; },
     [](CSettingsModel&) {}, 0, kAlways},
    {"rollLayout1", NoChange, [](CSettingsModel& m) { Flags368(m, 0x1); }, 0, kAlways | 0x20},
    {"rollLayout1MediaTypeNoOption", [](sample::CfgModel& c) { c.mediaTypes[0].Flags8 = 0x4; },
     [](CSettingsModel& m) { Flags368(m, 0x1); }, 0, kAlways},
    {"rollLayout1And4Permitted", NoChange, [](CSettingsModel& m) { Flags368(m, 0x5); },
     jobstruct::kPermitLayoutFlag80000, kAlways | 0x80020},
    {"rollLayout1And4NotPermitted", NoChange, [](CSettingsModel& m) { Flags368(m, 0x5); }, 0,
     kAlways | 0x20},
    {"rollLayout4Alone", NoChange, [](CSettingsModel& m) { Flags368(m, 0x4); },
     jobstruct::kPermitLayoutFlag80000, kAlways},
    {"flags364Bit2", NoChange, [](CSettingsModel& m) { Flags364(m, 0x2); }, 0, kAlways | 0x40},
    {"flags356Bit4", NoChange, [](CSettingsModel& m) { Flags356(m, 0x4); }, 0, kAlways | 0x2},
    {"flags356Bit20000", NoChange, [](CSettingsModel& m) { Flags356(m, 0x20000); }, 0,
     kAlways | 0x8000202},
    {"flags356Bit1", NoChange, [](CSettingsModel& m) { Flags356(m, 0x1); }, 0, kAlways | 0x4},
    {"flags184Bit1", NoChange, [](CSettingsModel& m) { m.SetPrivateFlags184Bits(0x1, 1); }, 0,
     kAlways | 0x8},
    // The alternative margins shorten the printable length, so the flag stays.
    {"secondSwitch", NoChange,
     [](CSettingsModel& m) { m.SetPrivateFlags780(devmode::PrivateFlags780::kSecondSwitch); }, 0,
     kAlways | 0x10},
    // Printable and area sizes equal: the flag goes again.
    {"secondSwitchWithEqualSizes",
     [](sample::CfgModel& c) {
         // With the switch off on the source both lengths are 7746, so bit 0x10 is dropped. In the
         // row before, the printable length is 7674 against 7746 and the bit stays.
         c.sources[0].Flags8 = sample::Mask32(SourceFlags8::kSecondSwitchOff);
     },
     [](CSettingsModel& m) { m.SetPrivateFlags780(devmode::PrivateFlags780::kSecondSwitch); }, 0,
     kAlways},
    {"datFlag1000", [](sample::CfgModel& c) { c.header.Flags20 = DatFlags20::kLayoutFlag200; },
     [](CSettingsModel&) {}, 0, kAlways | 0x200},
    {"pageFlag16", NoChange,
     [](CSettingsModel& m) { m.SetPrivateFlags352(devmode::PrivateFlags352::kPageFlag16); }, 0,
     kAlways | 0x200},
    {"poster", NoChange, [](CSettingsModel& m) { m.SetMultiPage(-1); }, 0, kAlways | 0x200},
    {"swapMargins", NoChange, [](CSettingsModel& m) { Flags324(m, 0x8); }, 0, kAlways | 0x80},
    {"twoSided", NoChange, [](CSettingsModel& m) { TwoSided(m, 0); }, 0, kAlways | 0x1200},
    {"twoSidedOption4", NoChange, [](CSettingsModel& m) { TwoSided(m, 0); }, 0x4, kAlways | 0x5200},
    {"twoSidedOption4AndSelection", NoChange, [](CSettingsModel& m) { TwoSided(m, 0); }, 0x6,
     kAlways | 0x3200},
    {"twoSidedMode2", NoChange, [](CSettingsModel& m) { TwoSided(m, kMode2); }, 0x4,
     kAlways | 0x400200},
    {"twoSidedOption8", NoChange,
     [](CSettingsModel& m) {
         // A poster by itself sets 0x200, as the poster row shows. Under context bits 0xC the
         // expected 0xB000 does not contain it, so this row fixes which of the two rules wins.
         TwoSided(m, 0);
         m.SetMultiPage(-1);
     },
     0xC, kAlways | 0xB000},
    {"twoSidedMode2Option8", NoChange, [](CSettingsModel& m) { TwoSided(m, kMode2); }, 0x8,
     kAlways | 0x40A000},
    {"oneSidedOption8", NoChange, [](CSettingsModel&) {}, 0x8, kAlways},
    {"monochromeOutputOfTheMedia",
     [](sample::CfgModel& c) { c.media[0].ColorModes |= MediaColorModes::kMonoOutput; },
     [](CSettingsModel& m) { m.SetColorRaw(1); }, 0, kAlways | 0x40000},
    {"monochromeOutputOfTheMediaInColour",
     [](sample::CfgModel& c) { c.media[0].ColorModes |= MediaColorModes::kMonoOutput; },
     [](CSettingsModel&) {}, 0, kAlways},
    {"monochromeOutputByColourManagement", NoChange,
     [](CSettingsModel& m) {
         // All three settings count: bit 0x1000, management mode 2 and the value 7. The job is in
         // colour and the media has no monochrome-output mode, so bit 0x40000 cannot come from the
         // other rule.
         Flags356(m, 0x1000);
         m.SetColorManagementMode(2);
         m.SetPrivateDword248(7);
     },
     0, kAlways | 0x40000},
    {"colourManagementWithOtherWord248", NoChange,
     [](CSettingsModel& m) {
         // Differs from the case above in a single number, 5 in place of 7, which is enough to
         // lose the bit.
         Flags356(m, 0x1000);
         m.SetColorManagementMode(2);
         m.SetPrivateDword248(5);
     },
     0, kAlways},
    {"silentFlag", [](sample::CfgModel& c) { c.header.Flags20 = DatFlags20::kSilentB; },
     [](CSettingsModel&) {
         // Written in the arrange step because Begin has just removed the key. The stored number
         // is 1 and switches the flag on.
         PutPrinterValue("Silent", {1, 0, 0, 0});
     },
     0, kAlways | 0x200000},
    {"silentFlagOff",
     [](sample::CfgModel& c) {
         // This header flag is set but no "Silent" value is stored, and the result has no 0x200000
         // even though the media carries bit 0x4000000. The next media row, without the header
         // flag, shows that the media bit alone does set it.
         c.header.Flags20 = DatFlags20::kSilentA;
         c.media[0].Flags20 = sample::Mask32(0x4000000);
     },
     [](CSettingsModel&) {}, 0, kAlways},
    {"media4000000", [](sample::CfgModel& c) { c.media[0].Flags20 = sample::Mask32(0x4000000); },
     [](CSettingsModel&) {}, 0, kAlways | 0x200000},
    {"flags324Bit100", NoChange, [](CSettingsModel& m) { Flags324(m, 0x100); }, 0,
     kAlways | 0x1000000},
    {"media24Flag1", [](sample::CfgModel& c) { c.media[0].Flags24 = 0x1; }, [](CSettingsModel&) {},
     0, kAlways | 0x1000000},
    {"platenBit1", [](sample::CfgModel& c) { c.header.Flags24 = DatFlags24::kPlatenA; },
     [](CSettingsModel&) {
         // A stored 1 sets the layout flag. The following case stores 2 and expects no flag; that
         // value matters to the print block instead.
         PutPrinterValue("PLATENINF", {1, 0, 0, 0});
     },
     0, kAlways | 0x2000000},
    {"platenBit2", [](sample::CfgModel& c) { c.header.Flags24 = DatFlags24::kPlatenB; },
     [](CSettingsModel&) {
         PutPrinterValue("PLATENINF", {2, 0, 0, 0});
     },
     0, kAlways},
    {"prePrintCommand", NoChange,
     [](CSettingsModel&) {
         // The command is read from the section and key in this file, and it must have a text to
         // set the flag.
         sim::PutFile(kVifPath, std::string_view("[ModelDependentCommand]\r\nPrePrintJS0=X1\r\n"));
     },
     0, kAlways | 0x800000},
    {"emptyPrePrintCommand", NoChange,
     [](CSettingsModel&) {
         // The key exists but its value is empty, which counts the same as having no command.
         sim::PutFile(kVifPath, std::string_view("[ModelDependentCommand]\r\nPrePrintJS0=\r\n"));
     },
     0, kAlways},
};

TEST_F(JobLayoutTest, LayoutFlagsRules) {
    for (const FlagCase& c : kLayoutFlagCases) {
        SCOPED_TRACE(c.name);
        sample::CfgModel model = BaseModel();
        c.configure(model);
        c.arrange(Begin(model));
        JobLayoutRecord* r = Fill(c.contextFlags);
        ASSERT_NE(r, nullptr);
        // Compares the whole word, so each row also states which other layout bits stay clear in
        // its arrangement.
        EXPECT_EQ(r->LayoutFlags, c.expected);
    }
}

// Paper widths in 0.1 mm: paper 0 (id 9) 2032, paper 1 (id 5) 1524. The page is 7800 dots
// long at 720 dpi (2751 in 0.1 mm) unless a case shortens it.
struct PaperCodeCase {
    const char* name;
    bool roll;
    int outputPaper;
    std::uint32_t flags364;
    int paperWidth;  // dmPaperWidth, 0.1 mm
    int pageLength;  // dots
    int resolutionY;
    int expected;
};

// Without roll feed a custom or user paper is judged by length: up to 1500 gives 768, more gives
// 256. The conversion cuts fractions, so 4251 * 254 / 720 is 1499 and 4255 gives 1501. With roll
// feed the nearest listed width wins: 1700 is 332 from 2032 and 176 from 1524, so id 5; 1778 is
// 254 from both, so the first paper, id 9. After the margin pair, 1749 is 283 and 225 away, so id
// 5.
const PaperCodeCase kPaperCodeCases[] = {
    {"listPaper", false, 9, 0, 0, 7800, 720, 9},
    {"userPaperLongPage", false, 770, 0, 0, 7800, 720, 256},
    {"userPaperShortPage", false, 770, 0, 0, 4251, 720, 768},  // 1499 in 0.1 mm
    {"pageOf1500", false, 256, 0, 0, 4252, 720, 768},          // 4252 * 254 / 720 = 1500
    {"pageOf1501", false, 256, 0, 0, 4255, 720, 256},
    {"pastTheUserPapers", false, 773, 0, 0, 7800, 720, 773},
    {"noResolution", false, 256, 0, 0, 4000, 0, 256},
    {"rollModelTakesTheLengthRule", true, 256, PF364::kRollFeed, 1700, 4000, 720, 768},
    {"nearestWider", false, 256, PF364::kRollFeed, 1900, 7800, 720, 9},
    {"nearestNarrower", false, 256, PF364::kRollFeed, 1700, 7800, 720, 5},
    {"tieTakesTheFirst", false, 256, PF364::kRollFeed, 1778, 7800, 720, 9},
    {"userPaperByWidth", false, 768, PF364::kRollFeed, 1700, 7800, 720, 5},
    // Layout 0x280: the target loses (36 + 36) in 0.1 mm, 51: 1800 becomes 1749.
    {"withoutMarginPair", false, 256, PF364::kRollFeed, 1800, 7800, 720, 9},
    {"lessTheMarginPair", false, 256, kFeed | kOff | k40000, 1800, 7800, 720, 5},
};

TEST_F(JobLayoutTest, PaperCodeRules) {
    for (const PaperCodeCase& c : kPaperCodeCases) {
        SCOPED_TRACE(c.name);
        sample::CfgModel model = BaseModel();
        // Decides where the user papers end: with four of them 770 still follows the length rule,
        // while 773 lies past the last one and is passed through unchanged.
        model.group4Count = 4;
        if (c.roll) model.header.Flags28 = DatFlags28::kRollConfiguration;
        CSettingsModel& m = Begin(model);
        // Only the output size is changed; the paper size stays at id 9 from Begin. A result of
        // 256 or 768 therefore shows that the code follows the output paper.
        m.SetOutputPaperSize(c.outputPaper);
        m.SetPrivateFlags364(static_cast<int>(c.flags364));
        m.SetPaperWidth(c.paperWidth);
        m.SetPhysicalPageLength(c.pageLength);
        // Sets the vertical resolution after the page length is in place; the length is in dots,
        // so this number decides how long the page is in 0.1 mm.
        m.SetDeviceResolution(360, c.resolutionY);
        JobLayoutRecord* r = Fill();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->PaperCode, c.expected);
    }
}

// ---- The sub-blocks.

TEST_F(JobLayoutTest, NameIsCopiedCutToItsBlock) {
    Begin(BaseModel());
    // Has to outlive the fill, because the context holds just the address of its characters.
    const std::string longName(300, 'N');
    context_.Name = longName.c_str();
    // Create and fill are called directly here, since Fill would reset the context and lose the
    // name.
    context_.Model = model_.get();
    // Stored in record_ so that Refill works on the same record and TearDown frees it.
    record_ = static_cast<JobLayoutRecord*>(builder_->CreateJobStruct(0, &context_));
    ASSERT_NE(record_, nullptr);
    ASSERT_EQ(builder_->FillJobStruct(0, record_, &context_), 1);
    ASSERT_NE(+record_->Name, nullptr);
    // The block has 260 bytes, one of them for the closing NUL, so 259 of the 300 characters
    // arrive.
    EXPECT_EQ(std::string(record_->Name), std::string(259, 'N'));

    context_.Name = "Report";
    Refill();
    EXPECT_STREQ(record_->Name, "Report");
    // An empty name frees the block; a later fill finds none to write.
    context_.Name = "";
    Refill();
    EXPECT_EQ(+record_->Name, nullptr);
    context_.Name = "Again";
    Refill();
    // The block was freed by the fill with the empty name, and a fill allocates no replacement. A
    // caller who wants a name again needs a newly created record.
    EXPECT_EQ(+record_->Name, nullptr);
}

TEST_F(JobLayoutTest, PrintBlockCarriesThePrivateBytes) {
    sample::CfgModel model = BaseModel();
    // Keeps the print block: with no print flags the fill would free it. 0x1 passes straight
    // through, whereas 0x8 depends on private byte 311.
    model.header.Flags72 = 0x9;
    CSettingsModel& m = Begin(model);
    // A percentage relative to 100, so 20 means 120 percent. The scale factor has 1024 for 100
    // percent and cuts fractions: 122880 / 100 is 1228, and -10 later gives 92160 / 100 = 921.
    m.SetPrivateByte304(20);
    m.SetPrivateByte305(-2);
    m.SetPrivateByte306(6);
    m.SetPrivateByte307(7);
    m.SetPrivateByte308(8);
    m.SetPrivateByte309(9);
    m.SetPrivateByte310(10);
    m.SetPrivateByte311(0);
    m.SetPrivateByte312(12);
    m.SetPrivateByte313(13);
    m.SetPrivateByte314(14);
    JobLayoutRecord* r = Fill();
    ASSERT_NE(+r->PrintBlock, nullptr);
    const JobPrintBlock& p = *r->PrintBlock;
    EXPECT_EQ(p.Version, 1);
    EXPECT_EQ(p.Flags, 0x1u);         // flag 8 needs bit 0 of private byte 311
    EXPECT_EQ(p.ScaleFactor, 1228u);  // 120 * 1024 / 100
    // The signed byte -2 is widened with its sign, so the 16-bit field holds 0xFFFE and not
    // 0x00FE.
    EXPECT_EQ(p.Byte305, 0xFFFE);
    EXPECT_EQ(p.Byte306, 6);
    EXPECT_EQ(p.Byte307, 7);
    EXPECT_EQ(p.Byte308, 8);
    EXPECT_EQ(p.Byte309, 9u);
    EXPECT_EQ(p.Byte310, 10);
    EXPECT_EQ(p.Platen, 12);
    EXPECT_EQ(p.Mvrt, 13);
    EXPECT_EQ(p.Byte314, 14);

    // Turns on the second print flag, so the same configuration value 0x9 now appears in full.
    m.SetPrivateByte311(1);
    m.SetPrivateByte304(-10);
    Refill();
    EXPECT_EQ(r->PrintBlock->Flags, 0x9u);
    EXPECT_EQ(r->PrintBlock->ScaleFactor, 921u);  // 90 * 1024 / 100
}

TEST_F(JobLayoutTest, PrintBlockTakesThePrinterValuesWhereTheConfigurationSaysSo) {
    sample::CfgModel model = BaseModel();
    model.header.Flags72 = 0x1;
    model.header.Flags24 = DatFlags24::kPlatenPrintB | DatFlags24::kMvrtInfo;
    CSettingsModel& m = Begin(model);
    // The two private bytes are decoys: 12 and 13 would appear in the block if the configuration
    // flags above were ignored.
    m.SetPrivateByte312(12);
    m.SetPrivateByte313(13);
    PutPrinterValue("PLATENINF", {2, 0, 0, 0});
    // Bytes are lowest first, so the stored number is 0x00012345. The field takes the low 16 bits,
    // 0x2345.
    PutPrinterValue("MVRT_INFO", {0x45, 0x23, 0x01, 0x00});
    JobLayoutRecord* r = Fill();
    ASSERT_NE(+r->PrintBlock, nullptr);
    // The stored 2 becomes 1, and the stored 1 further down becomes 0: the field tells whether the
    // bit worth 2 is set and does not copy the number.
    EXPECT_EQ(r->PrintBlock->Platen, 1);
    EXPECT_EQ(r->PrintBlock->Mvrt, 0x2345);
    // Bit 1 of the platen value is the layout flag's, not the print block's.
    PutPrinterValue("PLATENINF", {1, 0, 0, 0});
    Refill();
    EXPECT_EQ(r->PrintBlock->Platen, 0);
}

TEST_F(JobLayoutTest, InkBlockTakesTheMaskedKeyBytesAndTheTexts) {
    sample::CfgModel model = BaseModel();
    model.header.Flags20 = DatFlags20::kInkBlock;
    // A set bit selects the key byte at the same position: bits 0, 2 and 15 pick 0x10, 0x12 and
    // 0x1F. The key has sixteen bytes, so bit 16 selects nothing and the count is 3.
    model.header.InkKeyMask = 0x18005;  // bits 0, 2 and 15; bit 16 lies past the key
    Begin(model);
    const std::string longText(300, 'T');
    context_.Text1 = "hello";
    context_.Text1Length = 5;
    context_.Text2 = longText.c_str();
    // The length given is that of the whole text; the block must report the cut length 259, not
    // this 300.
    context_.Text2Length = 300;
    context_.Model = model_.get();
    record_ = static_cast<JobLayoutRecord*>(builder_->CreateJobStruct(0, &context_));
    ASSERT_NE(record_, nullptr);
    ASSERT_EQ(builder_->FillJobStruct(0, record_, &context_), 1);
    ASSERT_NE(+record_->InkBlock, nullptr);
    const JobInkBlock& ink = *record_->InkBlock;
    EXPECT_EQ(ink.Version, 1);
    EXPECT_EQ(ink.InkKeyCount, 3);
    // Reads one byte more than the count, to see that the selected bytes are packed together and
    // followed by a zero.
    EXPECT_THAT(std::vector<std::uint8_t>(ink.InkKeyBytes, ink.InkKeyBytes + 4),
                ElementsAre(0x10, 0x12, 0x1F, 0));
    EXPECT_STREQ(ink.Text1, "hello");
    EXPECT_EQ(ink.Text1Length, 5);
    EXPECT_EQ(std::string(ink.Text2), std::string(259, 'T'));
    EXPECT_EQ(ink.Text2Length, 259);

    // An address without a length, or a length without an address, gives an empty text.
    context_.Text1Length = 0;
    // Text2Length still says 300 here, so the fill has to look at the address before it uses the
    // length.
    context_.Text2 = nullptr;
    // Both texts were filled by the first run, so this also shows that old characters and lengths
    // are cleared.
    Refill();
    EXPECT_STREQ(record_->InkBlock->Text1, "");
    EXPECT_EQ(record_->InkBlock->Text1Length, 0);
    EXPECT_STREQ(record_->InkBlock->Text2, "");
    EXPECT_EQ(record_->InkBlock->Text2Length, 0);
}

TEST_F(JobLayoutTest, InkBlockNeedsTheConfigurationFlag) {
    Begin(BaseModel());
    JobLayoutRecord* r = Fill();
    // Creation made the block, since its version is valid; the fill frees it because the header
    // flag is not set.
    EXPECT_EQ(+r->InkBlock, nullptr);
}

// Kind 1 of the margins is record 5 (10, 20, 30, 40), so the selected set differs from the
// paper's own (36, 72, 36, 108): g = 72 - 40 = 32, x offset 26, y offset 52, and the area
// length grows by 180 - 60 = 120. With it ox is 40 and oy (60 at 720 dpi) 120.
TEST_F(JobLayoutTest, MarginBlockOnABorderlessSource) {
    sample::CfgModel model = BaseModel();
    model.header.Flags20 = DatFlags20::kMarginKinds;
    CSettingsModel& m = Begin(model);
    // The margin block depends on the source itself as well as on the flag in the next line; the
    // second half of the test changes the source alone and loses the block.
    SelectSource(1);
    m.SetPrivateFlags352(devmode::PrivateFlags352::kSourceBorderless);
    // Selects margin kind 1, whose sums are 10 + 30 = 40 across and 20 + 40 = 60 along. With kind
    // 0 the selected margins would be the paper's own and there would be no difference to measure.
    m.SetPrivateWord372(1);
    JobLayoutRecord* r = Fill();
    ASSERT_NE(+r->MarginBlock, nullptr);
    EXPECT_EQ(r->PrintableLength, 7746 - 120);
    const JobMarginBlock& b = *r->MarginBlock;
    EXPECT_EQ(b.Version, 1);
    EXPECT_EQ(b.PrintableWidth, 2764 + 32);
    EXPECT_EQ(b.PrintableLength, 7746 - 120);
    EXPECT_EQ(b.AreaWidth, 2764 + 32);
    EXPECT_EQ(b.AreaLength, 7746 + 120);
    // Differences of the left and top margins between the two sets: 36 - 10 = 26 and 72 - 20 = 52.
    EXPECT_EQ(b.OffsetX, 26);
    EXPECT_EQ(b.OffsetY, 52);

    // The sheet source has no margin block; a later fill leaves it gone.
    SelectSource(0);
    // The borderless flag is still set in the DEVMODE, so the block disappears because of the
    // source alone.
    Refill();
    EXPECT_EQ(+r->MarginBlock, nullptr);
    SelectSource(1);
    Refill();
    // Going back to the borderless source does not bring the block back, because a fill does not
    // allocate it again.
    EXPECT_EQ(+r->MarginBlock, nullptr);
}

// The configuration's borderless margins (9, 18, 27, 36) replace the paper's: g = 36 - 40 = -4.
TEST_F(JobLayoutTest, MarginBlockWithTheConfigurationsMargins) {
    sample::CfgModel model = BaseModel();
    model.header.Flags20 = DatFlags20::kMarginKinds;
    // The single change from the test above; the source, the flag and margin kind 1 are the same,
    // so the different numbers come from the replaced margins.
    model.header.Flags24 = DatFlags24::kConfigMargins;
    CSettingsModel& m = Begin(model);
    SelectSource(1);
    m.SetPrivateFlags352(devmode::PrivateFlags352::kSourceBorderless);
    m.SetPrivateWord372(1);
    JobLayoutRecord* r = Fill();
    ASSERT_NE(+r->MarginBlock, nullptr);
    const JobMarginBlock& b = *r->MarginBlock;
    // The configuration's margins are smaller than kind 1, so the differences turn negative: the
    // width shrinks by 4, the length by 60 - 54 = 6, and the offsets are -1 and -2. The fields
    // have to be signed.
    EXPECT_EQ(b.PrintableWidth, 2764 - 4);
    EXPECT_EQ(b.AreaLength, 7746 + 18 + 36 - 60);
    EXPECT_EQ(b.OffsetX, 9 - 10);
    EXPECT_EQ(b.OffsetY, 18 - 20);
    // The record's own offsets follow the same replaced margins: left 9 and top 18, less 2 for the
    // private rectangle.
    EXPECT_EQ(r->LeftMargin, 9);
    EXPECT_EQ(r->TopOffset, 18 - 2);
}

TEST_F(JobLayoutTest, MarginBlockOnARollSource) {
    sample::CfgModel model = BaseModel();
    model.header.Flags28 = DatFlags28::kRollConfiguration;
    model.header.Flags20 = DatFlags20::kMarginKinds;
    CSettingsModel& m = Begin(model);
    SelectSource(2);
    // The source flag is given without the roll feed flag, which on a roll configuration leads to
    // layout 0x40 and not to one of the roll-feed layouts.
    m.SetPrivateFlags364(static_cast<int>(PF364::kSourceFlag40000));
    m.SetPrivateWord372(1);
    // Layout 0x40: the sizes widen by g, the length stays and there is no y offset.
    JobLayoutRecord* r = Fill();
    ASSERT_NE(+r->MarginBlock, nullptr);
    // Compared with the record's sizes and not with fixed numbers, since this test is about the
    // difference between the block and its record.
    EXPECT_EQ(r->MarginBlock->PrintableWidth, r->PrintableWidth + 32);
    EXPECT_EQ(r->MarginBlock->PrintableLength, r->PrintableLength);
    EXPECT_EQ(r->MarginBlock->AreaWidth, r->AreaWidth + 32);
    EXPECT_EQ(r->MarginBlock->AreaLength, r->AreaLength);
    EXPECT_EQ(r->MarginBlock->OffsetX, 26);
    EXPECT_EQ(r->MarginBlock->OffsetY, 0);
    // Layout 0x4040 keeps the record's sizes.
    m.SetPrivateWord374(1);
    Refill();
    // In this layout the block stays but says nothing new: its widths equal the record's and the
    // offset is 0. Code that reads it cannot take its presence as a sign of different margins.
    ASSERT_NE(+r->MarginBlock, nullptr);
    EXPECT_EQ(r->MarginBlock->PrintableWidth, r->PrintableWidth);
    EXPECT_EQ(r->MarginBlock->AreaWidth, r->AreaWidth);
    EXPECT_EQ(r->MarginBlock->OffsetX, 0);
}

// stored is the printer value with its count in the first byte, and kept tells whether the block
// survives the fill. For a dropped block the values column is empty and not compared.
struct HtCase {
    const char* name;
    bool flag;
    int count;
    std::vector<std::uint8_t> stored;  // empty: no value
    bool kept;
    std::vector<std::uint8_t> values;
};

TEST_F(JobLayoutTest, HtBlockCopiesTheStoredBytesOfTheConfiguredCount) {
    // The first stored byte must equal the configured count, and it is copied along with the bytes
    // it counts: 3 gives 1 + 3 = 4 bytes and zeros after them. A count of 7 fills the eight bytes
    // exactly, 8 would need nine and drops the block. A wrong or missing value keeps the block,
    // all zeros.
    const HtCase cases[] = {
        {"matching", true, 3, {3, 9, 8, 7, 6, 5, 4, 3}, true, {3, 9, 8, 7, 0, 0, 0, 0}},
        {"otherCount", true, 3, {2, 9, 8, 7, 0, 0, 0, 0}, true, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"notStored", true, 3, {}, true, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"sevenBytes", true, 7, {7, 1, 2, 3, 4, 5, 6, 7}, true, {7, 1, 2, 3, 4, 5, 6, 7}},
        {"eightBytesDoNotFit", true, 8, {8, 1, 2, 3, 4, 5, 6, 7}, false, {}},
        {"countZero", true, 0, {0, 0, 0, 0, 0, 0, 0, 0}, false, {}},
        {"withoutTheFlag", false, 3, {3, 9, 8, 7, 0, 0, 0, 0}, false, {}},
    };
    for (const HtCase& c : cases) {
        SCOPED_TRACE(c.name);
        sample::CfgModel model = BaseModel();
        model.header.Flags40 = c.flag ? DatFlags40::kHtInfo : 0;
        model.header.Byte78 = static_cast<std::uint8_t>(c.count);
        Begin(model);
        // An empty vector means that the value is not stored at all, which is a different case
        // from storing zeros.
        if (!c.stored.empty()) PutPrinterValue("MVHT_INFO", c.stored);
        JobLayoutRecord* r = Fill();
        if (!c.kept) {
            EXPECT_EQ(+r->HtBlock, nullptr);
            // The values cannot be read without a block, so the loop goes on with the next case.
            continue;
        }
        ASSERT_NE(+r->HtBlock, nullptr);
        EXPECT_EQ(r->HtBlock->Version, 1);
        EXPECT_EQ(std::vector<std::uint8_t>(r->HtBlock->Values, r->HtBlock->Values + 8), c.values);
    }
}

// A converted printer response that is ready: the model uses the response file, the paper and
// the media allow it, the response was requested and its result is good, and the converted
// file exists.
constexpr char kConvertedPath[] = "C:\\WINDOWS\\TEMP\\R.BR2";

// Sets the three permissions, in the header, the paper and the media, and leaves the response
// block's version to the caller: 1 lets the fill make the block, 0 does not.
sample::CfgModel ResponseModel(int responseVersion) {
    sample::CfgModel model = BaseModel();
    // Index 9 is header byte 89; it is written directly because SetVersions would change the other
    // block versions with it.
    model.header.Bytes80[9] = static_cast<std::uint8_t>(responseVersion);
    model.header.Flags24 = DatFlags24::kResponseFile;
    model.papers[0].Flags20 = sample::Mask32(PaperFlags20::kResponseFile);
    model.media[0].Flags24 = sample::Mask32(MediaFlags24::kResponseFile);
    return model;
}

// Puts the job side in order after Begin has installed the model. The ASSERT macros need a
// function that returns void and end only this helper, so after a failure here the calling test
// still runs on.
void ReadyResponse(CSettingsModel& m) {
    sim::SetRegistryString(platform::RegRoot::kLocalMachine,
                           "SOFTWARE\\MIRVO\\PRINTER\\Model X\\PRN1", "SerialNo", "4D56");
    ASSERT_EQ(m.SetBrsInfo(jobstruct::Brs::kRequested8), 1);
    ASSERT_EQ(m.SetBrsResult(0), 1);
    // The size counts the closing NUL, because it is taken from the array and not from the length
    // of the text.
    ASSERT_EQ(m.SetBrsExtractFileName(kConvertedPath, sizeof kConvertedPath), 1);
    sim::PutFile(kConvertedPath, std::string_view("converted"));
}

TEST_F(JobLayoutTest, AReadyResponseIsHandedToTheRecord) {
    CSettingsModel& m = Begin(ResponseModel(1));
    ReadyResponse(m);
    // Counted after the response has been prepared, so blocks made by that preparation do not
    // appear as a difference at the end.
    const int before = LiveBlocks();
    JobLayoutRecord* r = Fill();
    // The work copy's media rules may set other media flags.
    EXPECT_NE(r->MediaFlags & 0x100u, 0u);
    // Valid until the next fill, which makes a new block; after Refill the checks read the pointer
    // from the record again.
    JobResponseBlock* response = r->ResponseBlock;
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->Version, 1);
    // Built from lookup name 37 with the system directory in front and the library extension
    // behind.
    EXPECT_STREQ(response->TransformLibraryPath, "C:\\WINDOWS\\system32\\XFORM.dll");
    EXPECT_STREQ(response->ResponsePath, kConvertedPath);
    // The builder remembers that the response went into the record. The next test gets the media
    // flag without this mark.
    EXPECT_NE(builder_->GetBrsFlags() & jobstruct::Brs::kHandedToLayout, 0u);

    // A second fill replaces the response block rather than leaking it.
    Refill();
    ASSERT_NE(+r->ResponseBlock, nullptr);
    EXPECT_STREQ(r->ResponseBlock->ResponsePath, kConvertedPath);
    Release();
    // Covers the first response block, its replacement and the record: were the first one lost
    // during the second fill, the count would stay above the starting value.
    EXPECT_EQ(LiveBlocks(), before);
}

TEST_F(JobLayoutTest, AResponseWithoutItsBlockVersionIsOnlyAnnounced) {
    // Version 0 is the only difference from the test above, so media flag 0x100 is shown to depend
    // on the response being ready and not on a block to carry it.
    CSettingsModel& m = Begin(ResponseModel(0));
    ReadyResponse(m);
    JobLayoutRecord* r = Fill();
    EXPECT_NE(r->MediaFlags & 0x100u, 0u);
    EXPECT_EQ(+r->ResponseBlock, nullptr);
    EXPECT_EQ(builder_->GetBrsFlags() & jobstruct::Brs::kHandedToLayout, 0u);
}

TEST_F(JobLayoutTest, NoResponseWithoutTheConvertedFile) {
    CSettingsModel& m = Begin(ResponseModel(1));
    ReadyResponse(m);
    // Everything else stays ready, so the missing file alone has to suppress both the media flag
    // and the block.
    platform::DeleteFile(kConvertedPath);
    JobLayoutRecord* r = Fill();
    EXPECT_EQ(r->MediaFlags & 0x100u, 0u);
    EXPECT_EQ(+r->ResponseBlock, nullptr);
}

TEST_F(JobLayoutTest, BlocksFreedByOneFillStayFreedAndNothingLeaks) {
    sample::CfgModel model = BaseModel();
    // The print flag and the ink flag in the next line keep those two blocks alive through the
    // fills, so the band block can be watched on its own.
    model.header.Flags72 = 0x1;
    model.header.Flags20 = DatFlags20::kInkBlock;
    CSettingsModel& m = Begin(model);
    const int before = LiveBlocks();
    // Feed and layout flag 1 give layout 0x580, which has a band; clearing both below returns to
    // layout 0.
    m.SetPrivateFlags364(static_cast<int>(kFeed));
    m.SetPrivateFlags368(static_cast<int>(kL1));
    JobLayoutRecord* r = Fill();
    ASSERT_NE(+r->BandBlock, nullptr);
    ASSERT_NE(+r->PrintBlock, nullptr);
    ASSERT_NE(+r->InkBlock, nullptr);
    // Layout 0 has no band; the band block goes and is not made again.
    m.SetPrivateFlags364(0);
    m.SetPrivateFlags368(0);
    Refill();
    EXPECT_EQ(+r->BandBlock, nullptr);
    m.SetPrivateFlags364(static_cast<int>(kFeed));
    m.SetPrivateFlags368(static_cast<int>(kL1));
    Refill();
    // The layout calls for a band again, but the block was freed by the fill before and stays
    // null, so code reading the record must expect a missing band even then.
    EXPECT_EQ(+r->BandBlock, nullptr);
    // A block that was needed in all three fills is still there; freeing concerns just the blocks
    // that a fill finds without use.
    EXPECT_NE(+r->PrintBlock, nullptr);
    Release();
    // The free must cope with a record in which some blocks are already gone, and still return the
    // count to where it started.
    EXPECT_EQ(LiveBlocks(), before);
}

}  // namespace
