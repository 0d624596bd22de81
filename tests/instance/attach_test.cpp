// Attaching an instance to a printer: the specifies record from the model and the version's
// features, the default printer, the open with its retries, the reuse of an attachment, and
// what a failed attach leaves.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "instance/exports/entry_frames.h"
#include "instance/object/pic.h"
#include "instance_fixture.h"
#include "mvuict/devmode.h"

namespace {

using platform::sim::Service;

// Adds to the model fixture what the tests need to look behind a handle, read the record's
// callback, exchange the driver's configuration and ask whether an instance is attached.
class AttachTest : public InstanceModelTest {
  protected:
    // Dereferences without a check, so the handle has to belong to a live instance.
    static CPic& Instance(PicHandle* handle) { return *pic::InstanceOf(handle); }
    // The record's pointer, which the packed layout may leave unaligned natively.
    static PicCallbackRecord* CallbackOf(const PicSpecifiesRecord& record) {
        PicCallbackRecord* callback = nullptr;
        std::memcpy(&callback,
                    reinterpret_cast<const char*>(&record) + offsetof(PicSpecifiesRecord, Callback),
                    sizeof callback);
        return callback;
    }
    // Goes through the exported function, so the tests see the result codes a caller would get.
    static int Attach(PicHandle* handle, const char* name, PicSpecifiesRecord* out) {
        return PIC_PrinterSpecifies(handle, out, name);
    }
    static bool IsZero(const std::uint8_t* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            if (bytes[i] != 0) return false;
        }
        return true;
    }
    // Other configuration data for the model, as a new installation of its driver leaves it.
    void Reinstall(const sample::CfgModel& model) {
        // The cached configuration goes first, so that the next attach works from the new model
        // and not from the old one.
        platform::sim::RemoveRegistryKey(platform::RegRoot::kLocalMachine, kCacheKey);
        Start(model);
    }
    // Whether the instance still answers as attached.
    static int DevModeSize(PicHandle* handle) {
        // With a null record the call only reports the size needed, which makes it a cheap
        // question about the state.
        int size = 0;
        const int result = PIC_GetDevMode(handle, nullptr, &size);
        // One number tells both outcomes: an attached instance gives MVUICT_DEVMODE_SIZE, a
        // detached one -PIC_E_NOT_ATTACHED.
        return result == PIC_OK ? size : -result;
    }
};

TEST_F(AttachTest, TheRecordCarriesTheModelsCodes) {
    sample::CfgModel model = SmallModel();
    // These values make the record differ from that of the plain small model, which has the codes
    // 1, 1, 0 and 0 where this one has 2, 2, 1 and 1.
    model.header.Byte121 = 2;
    model.header.Flags122 = 0x1;
    // 0x400 is 1024, the flag that HasSourceFlag1024 reports.
    model.sources.push_back(sample::Source(8, 2, 0, 0x400));
    // The default item's word 20 is the DEVMODE's private word 244; bit 15 does not count.
    cfg::CfgItemRecord item = sample::Item(1, 257, 1, 1, 0xFFFFFFFFu);
    // Without bit 15 this is 4, for which the record carries the code 1.
    item.Word20 = 0x8004;
    item.Flags108 = sample::Mask32(cfg::ItemFlags108::kDefaultItem);
    model.itemGroups[1].push_back(item);
    Start(model);
    PicHandle* handle = Create(100);
    PicSpecifiesRecord record;
    // Filled with something other than zero, so that the zero checks below prove that the attach
    // wrote those bytes.
    std::memset(&record, 0xAB, sizeof record);
    ASSERT_EQ(Attach(handle, kPrinter, &record), PIC_OK);
    EXPECT_EQ(record.Fixed0, 3);
    EXPECT_EQ(record.HeaderByteCode, 2);
    EXPECT_EQ(record.HeaderFlagCode, 2);
    EXPECT_EQ(record.HasSourceFlag1024, 1);
    EXPECT_EQ(record.RecordVersion, 2005);
    EXPECT_EQ(record.Fixed20, 1);
    EXPECT_EQ(record.Word244Code, 1);
    // Version 100 does not have the extension feature, so there is no callback to hand out.
    EXPECT_EQ(CallbackOf(record), nullptr);
    EXPECT_TRUE(IsZero(record.Reserved32, sizeof record.Reserved32));
    EXPECT_EQ(record.Flags, 0);
    EXPECT_TRUE(IsZero(record.Reserved120, sizeof record.Reserved120));
}

TEST_F(AttachTest, TheDefaultsOfTheSmallModel) {
    Start(SmallModel());
    PicHandle* handle = Create(100);
    PicSpecifiesRecord record{};
    ASSERT_EQ(Attach(handle, kPrinter, &record), PIC_OK);
    EXPECT_EQ(record.HeaderByteCode, 1);
    EXPECT_EQ(record.HeaderFlagCode, 1);
    EXPECT_EQ(record.HasSourceFlag1024, 0);
    EXPECT_EQ(record.Word244Code, 0);
}

TEST_F(AttachTest, TheVersionChoosesTheFeatures) {
    Start(SmallModel());
    struct Row {
        int version;
        int mask;
        int flags;
    };
    // The mask is the version divided by 100, read as bits. 200 gives 2, the extended colour; 1200
    // gives 12, which is 8 + 4 and brings the other two features; 1400 gives 14 and so all three.
    // 300 and 900 give 3 and 9, where bit 1 is set and no feature is left.
    const Row rows[] = {
        {100, 1, 0},  // plain
        {200, 2, PIC_SPECIFIES_EXTENDED_COLOR},
        {300, 3, 0},  // the plain bit suppresses the others
        {900, 9, 0},
        {1200, 12, PIC_SPECIFIES_4_VALUE | PIC_SPECIFIES_EXTENSION},
        {1400, 14, PIC_SPECIFIES_EXTENDED_COLOR | PIC_SPECIFIES_4_VALUE | PIC_SPECIFIES_EXTENSION},
        // The ignored bits count for neither the check nor the features.
        {1400 | 0x02000000, 14,
         PIC_SPECIFIES_EXTENDED_COLOR | PIC_SPECIFIES_4_VALUE | PIC_SPECIFIES_EXTENSION},
        {1200 | 0x10000000 | 0x20000000, 12, PIC_SPECIFIES_4_VALUE | PIC_SPECIFIES_EXTENSION},
    };
    for (const Row& row : rows) {
        // The version is given when an instance is created, so each row needs one of its own.
        PicHandle* handle = Create(row.version);
        PicSpecifiesRecord record{};
        ASSERT_EQ(Attach(handle, kPrinter, &record), PIC_OK) << row.version;
        EXPECT_EQ(Instance(handle).GetFeatureMask(), row.mask) << row.version;
        EXPECT_EQ(record.Flags, row.flags) << row.version;
        const PicCallbackRecord* callback = CallbackOf(record);
        if ((row.flags & PIC_SPECIFIES_EXTENSION) != 0) {
            ASSERT_NE(callback, nullptr) << row.version;
            // Copied into locals, because EXPECT_EQ binds references and a member of a packed
            // record may be unaligned.
            void* const context = callback->Context;
            const PicExtensionFunction function = callback->Function;
            // The context is the instance itself, so the callback can find its way back to it.
            EXPECT_EQ(context, static_cast<void*>(&Instance(handle)));
            EXPECT_EQ(function, &pic::ExtensionCallback);
            EXPECT_TRUE(IsZero(callback->Reserved8, sizeof callback->Reserved8));
        } else {
            EXPECT_EQ(callback, nullptr) << row.version;
        }
        // The instance keeps the same record it handed out. The comparison goes byte by byte,
        // reserved bytes included.
        EXPECT_EQ(std::memcmp(&record, &Instance(handle).GetSpecifiesRecord(), sizeof record), 0);
    }
}

TEST_F(AttachTest, AModelThatTheInterfaceCannotServeFailsTheAttach) {
    struct Row {
        const char* what;
        int byte121;
        bool configuration;
    };
    for (const Row& row : {Row{"header byte 3", 3, true}, Row{"header byte 0", 0, true},
                           Row{"no configuration data", 1, false}}) {
        sample::CfgModel model = SmallModel();
        model.header.Byte121 = static_cast<std::uint8_t>(row.byte121);
        if (row.configuration) Start(model);
        PicHandle* handle = Create();
        PicSpecifiesRecord record;
        // A recognisable fill: after a failure the caller's record has to hold exactly these bytes
        // still.
        std::memset(&record, 0xAB, sizeof record);
        EXPECT_EQ(Attach(handle, kPrinter, &record), PIC_E_SYSTEM) << row.what;
        std::uint8_t untouched[sizeof record];
        std::memset(untouched, 0xAB, sizeof untouched);
        EXPECT_EQ(std::memcmp(&record, untouched, sizeof record), 0) << row.what;
        EXPECT_EQ(DevModeSize(handle), -PIC_E_NOT_ATTACHED) << row.what;
    }
}

TEST_F(AttachTest, AChoiceListLongerThanItsPlaceFailsTheAttachWithItsOwnCode) {
    sample::CfgModel model = SmallModel();
    // Counts the entries of the list and not the ids, so leaving out id 9 costs nothing. It ends
    // with PIC_RANGE_PAPER_SIZES + 1 papers, one more than the range record has places for.
    for (int id = 1; model.papers.size() <= PIC_RANGE_PAPER_SIZES; ++id) {
        if (id != 9)
            model.papers.push_back(
                sample::Paper(static_cast<std::int16_t>(id), 2976, 4209, 0xFFFFFFFFu));
    }
    Start(model);
    PicHandle* handle = Create();
    PicSpecifiesRecord record{};
    // The code differs from the PIC_E_SYSTEM of a model that cannot be served, so a caller can
    // tell the two apart.
    EXPECT_EQ(Attach(handle, kPrinter, &record), PIC_E_LIST_TOO_LONG);
    EXPECT_EQ(DevModeSize(handle), -PIC_E_NOT_ATTACHED);
}

TEST_F(AttachTest, AnEmptyOrNullNameAttachesToTheDefaultPrinterEachTimeAnew) {
    Start(SmallModel());
    // A second printer with the same model: only the actual name shows which of the two was
    // attached.
    AddModelPrinter("PRN2");
    platform::sim::SetDefaultPrinter("PRN2");
    PicHandle* handle = Create();
    PicSpecifiesRecord record{};
    ASSERT_EQ(Attach(handle, "", &record), PIC_OK);
    EXPECT_EQ(Instance(handle).GetActualName(), "PRN2");

    // The requested name stays empty, so the next empty name looks for the default again.
    platform::sim::SetDefaultPrinter(kPrinter);
    ASSERT_EQ(Attach(handle, nullptr, &record), PIC_OK);
    EXPECT_EQ(Instance(handle).GetActualName(), kPrinter);
    EXPECT_EQ(DevModeSize(handle), MVUICT_DEVMODE_SIZE);
}

TEST_F(AttachTest, WithoutADefaultPrinterTheAttachFails) {
    Start(SmallModel());
    // An empty name stands for a machine without a default printer.
    platform::sim::SetDefaultPrinter("");
    PicHandle* handle = Create();
    PicSpecifiesRecord record{};
    EXPECT_EQ(Attach(handle, "", &record), PIC_E_SYSTEM);

    // A name of 260 characters or more does not fit the default printer's buffer.
    const std::string longName(pic::kPrinterNameChars, 'P');
    platform::sim::AddPrinter(longName, kModel, "FILE:");
    platform::sim::SetDefaultPrinter(longName);
    // The printer exists and has a valid model; the attach fails on the length of its name alone.
    EXPECT_EQ(Attach(handle, "", &record), PIC_E_BUFFER_TOO_SMALL);
    EXPECT_EQ(DevModeSize(handle), -PIC_E_NOT_ATTACHED);
}

TEST_F(AttachTest, TheDefaultPrintersNameFitsWithItsTerminatorOrNotAtAll) {
    // The two sides of the limit: 259 characters fill the 260 places with their terminator, 260
    // characters need one place more.
    for (std::size_t chars : {pic::kPrinterNameChars - 1, pic::kPrinterNameChars}) {
        const std::string name(chars, 'Q');
        platform::sim::AddPrinter(name, kModel, "FILE:");
        platform::sim::SetDefaultPrinter(name);
        // The buffer is larger than the length passed on, and its 'x' fill shows whether a refused
        // call wrote anything.
        std::vector<char> buffer(pic::kPrinterNameChars + 8, 'x');
        unsigned length = pic::kPrinterNameChars;
        const int result = pic::FindDefaultPrinter(buffer.data(), &length);
        // The length goes in as the capacity and comes out as the places needed with the
        // terminator, on failure too: 261 for the longer name.
        EXPECT_EQ(length, chars + 1);
        if (chars < pic::kPrinterNameChars) {
            EXPECT_EQ(result, PIC_OK);
            EXPECT_EQ(std::string(buffer.data()), name);
        } else {
            EXPECT_EQ(result, PIC_E_BUFFER_TOO_SMALL);
            EXPECT_EQ(buffer[0], 'x');
        }
    }
}

TEST_F(AttachTest, APrinterThatCannotBeOpenedIsTriedThreeTimes) {
    Start(SmallModel());
    PicHandle* handle = Create();
    PicSpecifiesRecord record{};
    // Forgets earlier pauses, so the list below belongs to this attach alone.
    platform::sim::ClearRecords();
    EXPECT_EQ(Attach(handle, "No Such Printer", &record), PIC_E_SYSTEM);
    // A pause follows every failed try, the third one included, so a name that does not exist
    // costs 600 milliseconds in total.
    EXPECT_EQ(platform::sim::Sleeps(), (std::vector<std::uint32_t>{200, 200, 200}));

    // One refusal of the spooler costs one pause.
    platform::sim::ClearRecords();
    // Only the next call of the spooler fails, so the second try succeeds.
    platform::sim::FailCall(Service::kSpooler, 1, platform::kErrorInvalidPrinterName);
    EXPECT_EQ(Attach(handle, kPrinter, &record), PIC_OK);
    EXPECT_EQ(platform::sim::Sleeps(), (std::vector<std::uint32_t>{200}));
}

TEST_F(AttachTest, TheSameNameKeepsTheAttachmentAndItsRecords) {
    Start(SmallModel());
    PicHandle* handle = Create(1400);
    PicSpecifiesRecord first{};
    ASSERT_EQ(Attach(handle, kPrinter, &first), PIC_OK);
    CPic& instance = Instance(handle);
    PicDataRecord data = instance.GetDataRecord();
    // A mark in the instance's data: it survives if the attachment is kept and is lost if the
    // records are built anew.
    data.Copies.Value = 77;
    instance.SetDataRecord(data);

    PicSpecifiesRecord second{};
    ASSERT_EQ(Attach(handle, kPrinter, &second), PIC_OK);
    // The second caller gets the same record, although nothing was attached again.
    EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);
    EXPECT_EQ(instance.GetDataRecord().Copies.Value, 77);

    // The default printer is the same one, but an empty name always attaches anew.
    ASSERT_EQ(Attach(handle, "", &second), PIC_OK);
    EXPECT_NE(instance.GetDataRecord().Copies.Value, 77);
}

TEST_F(AttachTest, TheSameNameOverAnotherDriverIdAttachesAnew) {
    sample::CfgModel model = SmallModel();
    model.header.InkKeyMask = 0x0F;  // the driver id is the ink key 1 2 3 4
    Start(model);
    PicHandle* handle = Create();
    PicSpecifiesRecord record{};
    ASSERT_EQ(Attach(handle, kPrinter, &record), PIC_OK);
    CPic& instance = Instance(handle);
    PicDataRecord data = instance.GetDataRecord();
    data.Copies.Value = 77;
    instance.SetDataRecord(data);

    // The driver is replaced under the same printer, its configuration cache with it.
    model.inkSets = {sample::InkSet({5, 6, 7, 8})};
    Reinstall(model);
    ASSERT_EQ(Attach(handle, kPrinter, &record), PIC_OK);
    EXPECT_NE(instance.GetDataRecord().Copies.Value, 77);

    // The new driver cannot be served: the attach it needed fails and detaches.
    instance.SetDataRecord(data);
    // The ink key changes once more, so the instance cannot stay with its attachment, and the
    // header byte 3 makes the new attach fail.
    model.inkSets = {sample::InkSet({1, 2, 3, 4})};
    model.header.Byte121 = 3;
    Reinstall(model);
    std::memset(&record, 0xAB, sizeof record);
    EXPECT_EQ(Attach(handle, kPrinter, &record), PIC_E_SYSTEM);
    // The fill is still there: a failed attach does not write the caller's record, even when an
    // earlier one succeeded.
    EXPECT_EQ(record.Fixed0, static_cast<std::int32_t>(0xABABABABu));
    // The instance does not fall back to the attachment it had before.
    EXPECT_EQ(DevModeSize(handle), -PIC_E_NOT_ATTACHED);
}

TEST_F(AttachTest, AFailedAttachLeavesTheInstanceDetached) {
    Start(SmallModel());
    PicHandle* handle = Create();
    PicSpecifiesRecord record{};
    ASSERT_EQ(Attach(handle, kPrinter, &record), PIC_OK);
    ASSERT_EQ(DevModeSize(handle), MVUICT_DEVMODE_SIZE);
    // The working attachment is given up although the new name leads nowhere, so a caller has to
    // attach again after any failure.
    EXPECT_EQ(Attach(handle, "No Such Printer", &record), PIC_E_SYSTEM);
    EXPECT_EQ(DevModeSize(handle), -PIC_E_NOT_ATTACHED);
    // And attaches again as if new.
    EXPECT_EQ(Attach(handle, kPrinter, &record), PIC_OK);
    EXPECT_EQ(DevModeSize(handle), MVUICT_DEVMODE_SIZE);
}

TEST_F(AttachTest, ThePresetFamilyAttachesTheSameWay) {
    Start(SmallModel());
    // The same version as the richest row above, but with an instance made for the preset
    // functions.
    PicHandle* handle = Create(1400, true);
    PicSpecifiesRecord record{};
    ASSERT_EQ(PICPreset_PrinterSpecifies(handle, &record, kPrinter), PIC_OK);
    EXPECT_EQ(record.HeaderByteCode, 1);
    // Asked through PIC_GetDevMode, which answers for an instance of the preset family as well.
    EXPECT_EQ(DevModeSize(handle), MVUICT_DEVMODE_SIZE);
    EXPECT_EQ(PICPreset_PrinterSpecifies(handle, &record, "No Such Printer"), PIC_E_SYSTEM);
    EXPECT_EQ(DevModeSize(handle), -PIC_E_NOT_ATTACHED);
}

}  // namespace
