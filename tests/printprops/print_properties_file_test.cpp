// The life of a print-properties handle: opening job files (good, damaged and short ones),
// copying, comparing, releasing, reading the DEVMODE back, and the two model helpers of the
// instance interface.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "job_file_fixture.h"
#include "model/devmode/devmode_flags.h"
#include "platform/spooler.h"
#include "printprops/handle/model_for_printer.h"

namespace {

namespace sim = platform::sim;
using testing::IsEmpty;

constexpr int kDevModeBytes = 912;
constexpr std::uint32_t kRollFlags =
    devmode::PrivateFlags364::kRollFlag4 | devmode::PrivateFlags364::kSourceFlag80000;

sample::CfgModel JobModel(std::uint32_t datFlags20 = 0) {
    sample::CfgModel model;
    model.header.Flags20 = static_cast<std::int32_t>(datFlags20);
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {sample::Source(7, 1)};
    model.papers = {sample::Paper(9, 2976, 4209, 0xFFFFFFFFu)};
    model.mediaTypes = {sample::MediaType(257, 1, 0xFFFFFFFFu)};
    model.media = {sample::Media(1, 257, 0xFFFFFFFFu, cfg::MediaColorModes::kMode1)};
    return model;
}

// A packed field's value, so that no reference is bound to the field.
template <typename T>
T Value(T field) {
    return field;
}

// What a failed call may not leave behind: records, their lookup handles, open files and
// locked blocks. A block that is only unlocked is one whose freeing was made to fail.
std::vector<std::string> Held() {
    std::vector<std::string> held;
    for (const std::string& entry : sim::OpenHandles()) {
        const bool unlockedBlock = entry.find("global block") != std::string::npos &&
                                   entry.find("locked 0 times") != std::string::npos &&
                                   entry.find(std::to_string(sizeof(PrintPropertiesRecord)) +
                                              " bytes") == std::string::npos;
        if (!unlockedBlock) held.push_back(entry);
    }
    return held;
}

bool SameBytes(const void* a, const void* b) { return std::memcmp(a, b, kDevModeBytes) == 0; }

class PrintPropertiesFileTest : public PrintPropertiesTest {
  protected:
    // The record's bytes as they stand between calls.
    PrintPropertiesRecord RecordOf(MVUICT_HGLOBAL handle) {
        PrintPropertiesRecord copy{};
        auto* record = static_cast<PrintPropertiesRecord*>(platform::LockBlock(handle));
        EXPECT_NE(record, nullptr);
        if (record) std::memcpy(&copy, record, sizeof copy);
        platform::UnlockBlock(handle);
        return copy;
    }

    static void PutBytes(const std::vector<std::uint8_t>& bytes) {
        sim::PutFile(kJobPath, std::span<const std::uint8_t>(bytes));
    }
    // A valid file of the job, to be damaged by the test.
    std::vector<std::uint8_t> JobBytes(std::uint16_t offset = 12) {
        PutJobFile(DefaultJob(), offset);
        const std::string text = *sim::FileContents(kJobPath);
        return {text.begin(), text.end()};
    }
};

TEST_F(PrintPropertiesFileTest, OpensAJobWithItsOwnModelOverTheStoredDevMode) {
    MVUICT_HGLOBAL handle = StartJob(JobModel());
    ASSERT_NE(handle, nullptr);
    const std::string file = *sim::FileContents(kJobPath);
    ASSERT_EQ(file.size(), 12u + kDevModeBytes);
    DriverDevMode stored{};
    std::memcpy(&stored, file.data() + 12, sizeof stored);
    WithRecord([&](PrintPropertiesRecord& record) {
        EXPECT_TRUE(SameBytes(record.DevMode, &stored));
        auto* model = static_cast<CSettingsModel*>(record.Model);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->GetDevMode(), reinterpret_cast<DriverDevMode*>(record.DevMode));
        EXPECT_STREQ(model->GetPrinterName(), kPrinter);
        EXPECT_NE(Value(record.LookupHandle), 0u);
        EXPECT_EQ(Value(record.SavedColor), Value(stored.dmColor));
        EXPECT_EQ(Value(record.AutoRotated), 0);
        EXPECT_EQ(Value(record.RotationSelection), 0);
        EXPECT_EQ(Value(record.StatusFlags), 0);
        EXPECT_EQ(Value(record.JobFlags), 0);
        EXPECT_EQ(Value(record.Option8Value), 0);
        EXPECT_EQ(Value(record.ModeControlFlag), 0);
        EXPECT_EQ(Value(record.Option11Value), 0);
        EXPECT_EQ(Value(record.BidiLoaded), 0);
        EXPECT_EQ(record.JobName[0], '\0');
        EXPECT_EQ(record.Text1[0], '\0');
        EXPECT_EQ(record.Text2[0], '\0');
    });
    // Nothing but the record's block, its model's and the lookup handle stays open: the job
    // file is closed.
    for (const std::string& open : sim::OpenHandles())
        EXPECT_THAT(open, testing::Not(testing::HasSubstr("JOB1")));
}

TEST_F(PrintPropertiesFileTest, OnlyTheOffsetDecidesWhereTheDevModeIsRead) {
    PutCfgFile(0, sample::BuildCfgImage(JobModel()));
    const DriverDevMode stored = DefaultJob();
    for (std::uint16_t offset : {std::uint16_t{12}, std::uint16_t{2000}}) {
        SCOPED_TRACE(offset);
        PutJobFile(stored, offset);
        MVUICT_HGLOBAL handle = CreatePrintProperties(kJobPath);
        ASSERT_NE(handle, nullptr);
        DriverDevMode out{};
        EXPECT_EQ(Get_DevModeProperty(handle, &out), kDevModeBytes);
        EXPECT_TRUE(SameBytes(&out, &stored));
        EXPECT_EQ(ReleasePrintProperties(handle), 1);
    }
}

TEST_F(PrintPropertiesFileTest, DamagedOrShortFilesOpenNothing) {
    PutCfgFile(0, sample::BuildCfgImage(JobModel()));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    auto damaged = [&](const char* what, std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> bytes = JobBytes();
        bytes[at] = value;
        cases.push_back({what, bytes});
    };
    damaged("magic", 0, 0x57);
    damaged("version 0x0301", 4, 0x01);
    std::vector<std::uint8_t> bytes = JobBytes();
    cases.push_back({"DEVMODE one byte short", {bytes.begin(), bytes.end() - 1}});
    cases.push_back({"header only", {bytes.begin(), bytes.begin() + 12}});
    cases.push_back({"half a header", {bytes.begin(), bytes.begin() + 6}});
    cases.push_back({"empty", {}});
    bytes = JobBytes();
    bytes[2] = 0xD0;  // offset 2000, past the end
    bytes[3] = 0x07;
    cases.push_back({"offset past the end", bytes});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutBytes(c.bytes);
        EXPECT_EQ(CreatePrintProperties(kJobPath), nullptr);
        EXPECT_THAT(sim::OpenHandles(), IsEmpty());
    }
    EXPECT_EQ(CreatePrintProperties("C:\\JOBS\\MISSING.MVP"), nullptr);
    EXPECT_EQ(CreatePrintProperties(nullptr), nullptr);
    // A path the file layer would cut names no file of its own.
    EXPECT_EQ(CreatePrintProperties((std::string(kJobPath) + std::string(300, 'X')).c_str()),
              nullptr);
    EXPECT_THAT(sim::OpenHandles(), IsEmpty());
}

TEST_F(PrintPropertiesFileTest, AModelWhoseConfigurationDataDoesNotLoadIsRefused) {
    // A job of the model, but its configuration files are gone.
    PutCfgFile(0, sample::BuildCfgImage(JobModel()));
    PutJobFile(DefaultJob());
    sim::Reset();
    SetUpPrinter();
    PutJobFile(DefaultJob());
    sim::ClearRecords();
    EXPECT_EQ(CreatePrintProperties(kJobPath), nullptr);
    // The load is tried once: one message of the configuration loader.
    EXPECT_EQ(sim::MessageBoxes().size(), 1u);
    EXPECT_THAT(sim::OpenHandles(), IsEmpty());
}

TEST_F(PrintPropertiesFileTest, AModelWithoutWatermarkFileIsAcceptedWithoutOne) {
    MVUICT_HGLOBAL handle = StartJob(JobModel(cfg::DatFlags20::kNoWatermarkFile));
    ASSERT_NE(handle, nullptr);
    WithRecord([](PrintPropertiesRecord& record) {
        auto* model = static_cast<CSettingsModel*>(record.Model);
        EXPECT_EQ(model->EnsureLoaded(userdata::kLoadWatermarks), 0);
    });
}

TEST_F(PrintPropertiesFileTest, EveryFailedAllocationOrFileCallOpensNothingAndLeavesNothing) {
    PutCfgFile(0, sample::BuildCfgImage(JobModel()));
    PutJobFile(DefaultJob());
    for (sim::Service service : {sim::Service::kMemory, sim::Service::kFiles}) {
        int n = 1;
        for (; n < 400; ++n) {
            SCOPED_TRACE(n);
            sim::FailCall(service, n, platform::kErrorNotEnoughMemory);
            MVUICT_HGLOBAL handle = CreatePrintProperties(kJobPath);
            const bool reached = !sim::FailurePending(service);
            sim::ClearFailures();
            if (handle) {
                EXPECT_EQ(ReleasePrintProperties(handle), 1);
            }
            EXPECT_THAT(Held(), IsEmpty());
            if (!reached) {
                EXPECT_NE(handle, nullptr);
                break;
            }
        }
        EXPECT_LT(n, 400) << "a call that never got through";
    }
    sim::Reset();  // blocks whose freeing was made to fail
}

TEST_F(PrintPropertiesFileTest, ALookupLibraryThatDoesNotOpenLeavesTheHandleAtZero) {
    PutCfgFile(0, sample::BuildCfgImage(JobModel()));
    PutJobFile(DefaultJob());
    // The record's own lookup handle is opened by the last lookup call of a creation or a copy
    // (the model's configuration data makes the ones before): the make runs once to count them,
    // then again with the last one failing.
    auto withLastLookupFailing = [](const std::function<MVUICT_HGLOBAL()>& make) {
        const std::uint64_t before = sim::CallCount(sim::Service::kLookup);
        MVUICT_HGLOBAL counted = make();
        EXPECT_NE(counted, nullptr);
        const auto calls = static_cast<int>(sim::CallCount(sim::Service::kLookup) - before);
        EXPECT_EQ(ReleasePrintProperties(counted), 1);
        sim::FailCall(sim::Service::kLookup, calls, platform::kErrorFileNotFound);
        MVUICT_HGLOBAL made = make();
        EXPECT_FALSE(sim::FailurePending(sim::Service::kLookup));
        sim::ClearFailures();
        return made;
    };
    // Its result is not examined: the job opens, with no lookup handle.
    MVUICT_HGLOBAL handle = withLastLookupFailing([] { return CreatePrintProperties(kJobPath); });
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(Value(RecordOf(handle).LookupHandle), 0u);

    // A copy opens its own even when its source has none, and keeps 0 when that fails: never
    // its source's.
    MVUICT_HGLOBAL opened = CopyPrintProperties(handle);
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(Value(RecordOf(opened).LookupHandle), 0u);
    MVUICT_HGLOBAL copy = withLastLookupFailing([&] { return CopyPrintProperties(opened); });
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Value(RecordOf(copy).LookupHandle), 0u);

    for (MVUICT_HGLOBAL h : {copy, opened, handle})
        EXPECT_EQ(ReleasePrintProperties(h), 1);
    EXPECT_THAT(Held(), IsEmpty());
}

TEST_F(PrintPropertiesFileTest, ACopyWhoseConfigurationDataNoLongerLoadsIsRefused) {
    MVUICT_HGLOBAL source = StartJob(JobModel());
    ASSERT_NE(source, nullptr);
    const PrintPropertiesRecord before = RecordOf(source);
    const std::vector<std::string> held = Held();
    // Neither the file nor the cache of the model is there any more.
    ASSERT_TRUE(sim::RemoveFile(CfgPath(0)));
    ASSERT_TRUE(sim::RemoveRegistryKey(platform::RegRoot::kLocalMachine, kCacheKey));
    EXPECT_EQ(CopyPrintProperties(source), nullptr);
    EXPECT_EQ(Held(), held);
    // The source is unlocked, unchanged and keeps its own model and lookup handle.
    const PrintPropertiesRecord after = RecordOf(source);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(Get_DevModeProperty(source, nullptr), kDevModeBytes);
}

// The DEVMODE in a job file is outside input: whatever its bytes beyond the two names, a job
// either opens or gives NULL, and every function of the handle gives one of its answers.
TEST_F(PrintPropertiesFileTest, AnyDevModeContentIsSafeToOpenAndUse) {
    sample::CfgModel model = JobModel();
    model.header.Bytes80[0] = 1;  // layout, command and ink block versions
    model.header.Bytes80[1] = 1;
    model.header.Bytes80[5] = 1;
    sample::LfpPart lfp;
    lfp.records.push_back(cfg::LfpRecord{});
    lfp.records.back().Dword4 = 1770;
    model.lfp = lfp;
    PutCfgFile(0, sample::BuildCfgImage(model));
    const DriverDevMode base = DefaultJob();

    using Fill = std::function<std::uint8_t(std::size_t offset)>;
    std::uint32_t seed = 1;
    auto random = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::uint8_t>(seed >> 16);
    };
    struct Case {
        const char* what;
        int rounds;  // the odd ones ask for the automatic rotation at creation
        Fill fill;
    };
    const Case cases[] = {
        {"zeros", 2, [](std::size_t) { return std::uint8_t{0}; }},
        {"all bits", 2, [](std::size_t) { return std::uint8_t{0xFF}; }},
        {"largest words", 2,
         [](std::size_t at) { return std::uint8_t(at % 4 == 3 ? 0x7F : 0xFF); }},
        {"smallest words", 2, [](std::size_t at) { return std::uint8_t(at % 4 == 3 ? 0x80 : 0); }},
        {"random", 40, [&](std::size_t) { return random(); }},
        {"a few bytes changed", 40,
         [&](std::size_t at) {
             const std::uint8_t chance = random();
             const std::uint8_t value = random();
             return chance < 24 ? value : reinterpret_cast<const std::uint8_t*>(&base)[at];
         }},
    };
    const std::size_t modelName =
        offsetof(DriverDevMode, Private) + offsetof(DriverPrivateData, ModelName);
    for (const Case& c : cases) {
        for (int round = 0; round < c.rounds; ++round) {
            SCOPED_TRACE(testing::Message() << c.what << " " << round);
            DriverDevMode devMode = base;
            auto* bytes = reinterpret_cast<std::uint8_t*>(&devMode);
            for (std::size_t at = sizeof devMode.dmDeviceName; at < sizeof devMode; ++at) {
                if (at < modelName || at >= modelName + sizeof devMode.Private.ModelName) {
                    bytes[at] = c.fill(at);
                }
            }
            if (round % 2) devMode.Private.PrivateFlags364 |= kRollFlags;
            PutJobFile(devMode);
            MVUICT_HGLOBAL handle = CreatePrintProperties(kJobPath);
            if (!handle) {
                EXPECT_THAT(Held(), IsEmpty());
                continue;
            }
            DriverDevMode out{};
            EXPECT_EQ(Get_DevModeProperty(handle, &out), kDevModeBytes);
            MVUICT_HGLOBAL copy = CopyPrintProperties(handle);
            ASSERT_NE(copy, nullptr);
            for (int kind = 0; kind <= 2; ++kind)
                EXPECT_EQ(IsSameProperty(handle, copy, kind), 1) << kind;

            auto* record = static_cast<PrintPropertiesRecord*>(platform::LockBlock(copy));
            ASSERT_NE(record, nullptr);
            static_cast<CSettingsModel*>(record->Model)->SetPrivateFlags364Bits(kRollFlags, 1);
            DriverDevMode unrotated{};
            std::memcpy(&unrotated, record->DevMode, sizeof unrotated);
            const int rotated = DoAutoRotate(record);
            EXPECT_TRUE(rotated == 0 || rotated == 1) << rotated;
            if (rotated == 0) {
                EXPECT_TRUE(SameBytes(record->DevMode, &unrotated));
            }
            platform::UnlockBlock(copy);

            for (int mode : {MVPP_STRUCT_COMMAND, MVPP_STRUCT_LAYOUT}) {
                void* structure = CreateStruct(copy, mode);
                if (structure) {
                    const int filled = GetStruct(copy, mode, structure);
                    EXPECT_TRUE(filled == 0 || filled == 1) << mode;
                    EXPECT_EQ(DestroyStruct(copy, mode, structure), 1) << mode;
                }
            }
            EXPECT_EQ(ReleasePrintProperties(copy), 1);
            EXPECT_EQ(ReleasePrintProperties(handle), 1);
            EXPECT_THAT(Held(), IsEmpty());
        }
    }
}

TEST_F(PrintPropertiesFileTest, DevModeReadBack) {
    MVUICT_HGLOBAL handle = StartJob(JobModel());
    DriverDevMode out{};
    std::memset(&out, 0xA5, sizeof out);
    const DriverDevMode untouched = out;
    EXPECT_EQ(Get_DevModeProperty(handle, nullptr), kDevModeBytes);
    EXPECT_EQ(Get_DevModeProperty(nullptr, &out), kDevModeBytes);
    EXPECT_EQ(Get_DevModeProperty(nullptr, nullptr), kDevModeBytes);
    EXPECT_TRUE(SameBytes(&out, &untouched));

    sim::FailCall(sim::Service::kMemory, 1, platform::kErrorNotEnoughMemory);
    EXPECT_EQ(Get_DevModeProperty(handle, &out), -1);
    sim::ClearFailures();
    EXPECT_TRUE(SameBytes(&out, &untouched));

    EXPECT_EQ(Get_DevModeProperty(handle, &out), kDevModeBytes);
    WithRecord(
        [&](PrintPropertiesRecord& record) { EXPECT_TRUE(SameBytes(&out, record.DevMode)); });
}

TEST_F(PrintPropertiesFileTest, ACopyHasItsOwnModelAndLookupHandleAndOutlivesItsSource) {
    MVUICT_HGLOBAL source = StartJob(JobModel());
    WithRecord([](PrintPropertiesRecord& record) {
        record.RotationSelection = 1;
        record.StatusFlags = 0x22;
        record.JobFlags = 3;
        record.Option8Value = 8;
        record.Option11Value = 1;
        record.ModeControlFlag = 1;
        record.SavedOutputPaperSize = 70;
        record.SavedPaperSize = 9;
        record.BidiLoaded = 1;
        std::strcpy(record.Text1, "first");
        std::strcpy(record.Text2, "second");
    });
    const PrintPropertiesRecord before = RecordOf(source);

    MVUICT_HGLOBAL copy = CopyPrintProperties(source);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, source);
    const PrintPropertiesRecord made = RecordOf(copy);
    EXPECT_NE(Value(made.Model), nullptr);
    EXPECT_NE(Value(made.Model), Value(before.Model));
    EXPECT_NE(Value(made.LookupHandle), 0u);
    EXPECT_NE(Value(made.LookupHandle), Value(before.LookupHandle));
    // Everything after the two owned values is the source's.
    PrintPropertiesRecord expected = before;
    expected.Model = made.Model;
    expected.LookupHandle = made.LookupHandle;
    EXPECT_EQ(std::memcmp(&made, &expected, sizeof made), 0);
    // The copy's model works on the copy's DEVMODE.
    auto* record = static_cast<PrintPropertiesRecord*>(platform::LockBlock(copy));
    EXPECT_EQ(static_cast<CSettingsModel*>(record->Model)->GetDevMode(),
              reinterpret_cast<DriverDevMode*>(record->DevMode));
    platform::UnlockBlock(copy);
    // The source is unlocked again and is unchanged.
    const PrintPropertiesRecord after = RecordOf(source);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);

    EXPECT_EQ(IsSameProperty(source, copy, 0), 1);
    EXPECT_EQ(ReleasePrintProperties(copy), 1);
    EXPECT_EQ(Get_DevModeProperty(source, nullptr), kDevModeBytes);
}

TEST_F(PrintPropertiesFileTest, ACopyThatFailsKeepsNothingOfItsSource) {
    MVUICT_HGLOBAL source = StartJob(JobModel());
    EXPECT_EQ(CopyPrintProperties(nullptr), nullptr);
    const std::vector<std::string> held = Held();
    int n = 1;
    for (; n < 400; ++n) {
        SCOPED_TRACE(n);
        sim::FailCall(sim::Service::kMemory, n, platform::kErrorNotEnoughMemory);
        MVUICT_HGLOBAL copy = CopyPrintProperties(source);
        const bool reached = !sim::FailurePending(sim::Service::kMemory);
        sim::ClearFailures();
        if (copy) {
            EXPECT_EQ(ReleasePrintProperties(copy), 1);
        }
        EXPECT_EQ(Held(), held);
        if (!reached) {
            EXPECT_NE(copy, nullptr);
            break;
        }
    }
    EXPECT_LT(n, 400) << "a copy that never got through";
    // The source is unlocked and still works.
    EXPECT_EQ(IsSameProperty(source, source, 0), 1);
    EXPECT_EQ(ReleasePrintProperties(source), 1);
    EXPECT_THAT(Held(), IsEmpty());
    sim::Reset();  // blocks whose freeing was made to fail
}

TEST_F(PrintPropertiesFileTest, ReleaseFreesTheRecordOnce) {
    PutCfgFile(0, sample::BuildCfgImage(JobModel()));
    PutJobFile(DefaultJob());
    MVUICT_HGLOBAL handle = CreatePrintProperties(kJobPath);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(ReleasePrintProperties(handle), 1);
    EXPECT_THAT(sim::OpenHandles(), IsEmpty());
    EXPECT_EQ(ReleasePrintProperties(handle), 0);
    EXPECT_EQ(ReleasePrintProperties(nullptr), 0);
}

TEST_F(PrintPropertiesFileTest, ComparingTwoJobs) {
    MVUICT_HGLOBAL handle = StartJob(JobModel());
    auto open = [&](const char* path, const std::function<void(CSettingsModel&)>& arrange) {
        PutJobFile(DefaultJob(arrange), 12, path);
        MVUICT_HGLOBAL opened = CreatePrintProperties(path);
        EXPECT_NE(opened, nullptr) << path;
        return opened;
    };
    MVUICT_HGLOBAL same = open("C:\\JOBS\\SAME.MVP", {});
    // A public field of the first comparison, and a private one only the second looks at.
    MVUICT_HGLOBAL intent =
        open("C:\\JOBS\\INTENT.MVP", [](CSettingsModel& model) { model.SetICMIntent(4); });
    MVUICT_HGLOBAL scaled =
        open("C:\\JOBS\\SCALED.MVP", [](CSettingsModel& model) { model.SetScalePercent(50); });

    EXPECT_EQ(IsSameProperty(handle, handle, 0), 1);
    EXPECT_EQ(IsSameProperty(handle, same, 0), 1);
    EXPECT_EQ(IsSameProperty(handle, same, 1), 1);
    EXPECT_EQ(IsSameProperty(handle, nullptr, 0), 0);
    EXPECT_EQ(IsSameProperty(nullptr, handle, 0), 0);
    EXPECT_EQ(IsSameProperty(handle, intent, 0), 0);
    EXPECT_EQ(IsSameProperty(handle, scaled, 0), 0);
    // Kind 2 compares the physical page size alone.
    EXPECT_EQ(IsSameProperty(handle, intent, 2), 1);
    EXPECT_EQ(IsSameProperty(handle, scaled, 2), 1);

    // The records' own models are not used: one without a model compares all the same.
    auto* record = static_cast<PrintPropertiesRecord*>(platform::LockBlock(same));
    void* own = record->Model;
    record->Model = nullptr;
    platform::UnlockBlock(same);
    EXPECT_EQ(IsSameProperty(handle, same, 0), 1);
    record = static_cast<PrintPropertiesRecord*>(platform::LockBlock(same));
    record->Model = own;
    platform::UnlockBlock(same);

    // A handle that cannot be locked, the first or the second (which unlocks the first again).
    for (int n = 1; n <= 2; ++n) {
        sim::FailCall(sim::Service::kMemory, n, platform::kErrorNotEnoughMemory);
        EXPECT_EQ(IsSameProperty(handle, same, 0), 0) << n;
        sim::ClearFailures();
    }
    for (MVUICT_HGLOBAL h : {same, intent, scaled})
        EXPECT_EQ(ReleasePrintProperties(h), 1);
}

TEST_F(PrintPropertiesFileTest, ModelsForThePrinter) {
    PutCfgFile(0, sample::BuildCfgImage(JobModel()));
    DriverDevMode devMode = DefaultJob();
    CSettingsModel* over = printprops::CreateModelForPrinter(&devMode, platform::kNoPrinter);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->GetDevMode(), &devMode);
    EXPECT_STREQ(over->GetPrinterName(), kPrinter);
    EXPECT_EQ(printprops::DeleteSettingsModel(over), 1);

    // Without a DEVMODE: the printer's own stored settings, in a block of the model's own.
    sim::AddPrinter(kPrinter, kModel, "FILE:");
    platform::UniquePrinter printer(platform::OpenPrinter(kPrinter));
    ASSERT_TRUE(printer.IsValid());
    CSettingsModel* stored = printprops::CreateModelForPrinter(nullptr, printer.Get());
    ASSERT_NE(stored, nullptr);
    EXPECT_STREQ(stored->GetPrinterName(), kPrinter);
    EXPECT_STREQ(stored->GetModelName(), kModel);
    EXPECT_EQ(printprops::DeleteSettingsModel(stored), 1);

    EXPECT_EQ(printprops::CreateModelForPrinter(nullptr, platform::kNoPrinter), nullptr);
    sim::FailCall(sim::Service::kSpooler, 1, platform::kErrorInvalidHandle);
    EXPECT_EQ(printprops::CreateModelForPrinter(nullptr, printer.Get()), nullptr);
    // A model whose block cannot be allocated is not handed out (nor left behind).
    sim::FailCall(sim::Service::kMemory, 1, platform::kErrorNotEnoughMemory);
    EXPECT_EQ(printprops::CreateModelForPrinter(nullptr, printer.Get()), nullptr);
    sim::ClearFailures();
    EXPECT_EQ(printprops::DeleteSettingsModel(nullptr), 1);
}

}  // namespace
