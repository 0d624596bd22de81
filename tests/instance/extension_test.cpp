// The extension callback a specifies record offers: called as a caller calls it, with its
// argument checks, the path it hands out and what it answers once the instance is detached.
#include <cstddef>
#include <cstring>
#include <string>

#include "foundation/drivernames/driver_file_names.h"
#include "instance_fixture.h"

namespace {

class ExtensionTest : public InstanceModelTest {
  protected:
    // The callback record of an instance attached with the extension feature.
    PicCallbackRecord* AttachWithCallback(PicHandle* handle) {
        PicSpecifiesRecord record{};
        EXPECT_EQ(PIC_PrinterSpecifies(handle, &record, kPrinter), PIC_OK);
        EXPECT_NE(record.Flags & PIC_SPECIFIES_EXTENSION, 0);
        PicCallbackRecord* callback = nullptr;  // natively the field is unaligned
        std::memcpy(&callback,
                    reinterpret_cast<const char*>(&record) + offsetof(PicSpecifiesRecord, Callback),
                    sizeof callback);
        return callback;
    }
    static int Call(const PicCallbackRecord& callback, PicExtensionPath** result) {
        return callback.Function(result, callback.Context, PIC_EXTENSION_INTERFACE,
                                 PIC_EXTENSION_VERSION);
    }
};

TEST_F(ExtensionTest, TheCallbackHandsOutTheExtensionDllsPath) {
    Start(SmallModel());
    PicCallbackRecord* callback = AttachWithCallback(Create(PIC_FEATURE_EXTENSION * 100));
    ASSERT_NE(callback, nullptr);
    PicExtensionPath* path = nullptr;
    ASSERT_EQ(Call(*callback, &path), PIC_OK);
    ASSERT_NE(path, nullptr);
    EXPECT_STREQ(path->Path, kExtensionDllPath);
    EXPECT_EQ(path->Present, 1);
    for (std::uint8_t byte : path->Reserved8)
        ASSERT_EQ(byte, 0);

    // Each call makes the path anew in the same record.
    PicExtensionPath* again = nullptr;
    ASSERT_EQ(Call(*callback, &again), PIC_OK);
    EXPECT_EQ(again, path);
    EXPECT_STREQ(again->Path, kExtensionDllPath);
}

TEST_F(ExtensionTest, OtherArgumentsAreRefusedAndLeaveTheResultAlone) {
    Start(SmallModel());
    PicCallbackRecord* callback = AttachWithCallback(Create(1400));
    ASSERT_NE(callback, nullptr);
    PicExtensionPath sentinel{};
    struct Row {
        const char* what;
        bool result;
        bool context;
        int interfaceId;
        int version;
    };
    for (const Row& row :
         {Row{"interface 2", true, true, 2, 1}, Row{"version 2", true, true, 1, 2},
          Row{"interface 0", true, true, 0, 1}, Row{"no context", true, false, 1, 1},
          Row{"no result", false, true, 1, 1}}) {
        PicExtensionPath* out = &sentinel;
        EXPECT_EQ(callback->Function(row.result ? &out : nullptr,
                                     row.context ? callback->Context : nullptr, row.interfaceId,
                                     row.version),
                  PIC_E_BAD_ARGUMENT)
            << row.what;
        EXPECT_EQ(out, &sentinel) << row.what;
    }
}

TEST_F(ExtensionTest, WithoutAnExtensionDllOrASessionThereIsNoPath) {
    Start(SmallModel());
    PicHandle* handle = Create(1400);
    PicCallbackRecord* callback = AttachWithCallback(handle);
    ASSERT_NE(callback, nullptr);

    PicExtensionPath* path = nullptr;
    ASSERT_EQ(Call(*callback, &path), PIC_OK);

    // A failed attach detaches: the callback record stays, the session and the path text do
    // not.
    PicSpecifiesRecord record{};
    ASSERT_EQ(PIC_PrinterSpecifies(handle, &record, "No Such Printer"), PIC_E_SYSTEM);
    EXPECT_EQ(path->Path, nullptr);
    PicExtensionPath* out = nullptr;
    EXPECT_EQ(Call(*callback, &out), PIC_E_NOT_ATTACHED);
    EXPECT_EQ(out, nullptr);

    // A driver that names no extension DLL.
    platform::sim::LookupData lookup = PrinterLookup();
    lookup.names[driver_file::kStringDll] = kStringDllName;
    platform::sim::RegisterLookup(kPrinter, kModel, lookup);
    PicCallbackRecord* plain = AttachWithCallback(Create(1400));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Call(*plain, &out), PIC_E_EXTENSION_PATH);
    EXPECT_EQ(out, nullptr);
}

}  // namespace
