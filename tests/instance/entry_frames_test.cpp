// The checks every PIC_ and PICPreset_ entry point makes before the instance does its work:
// the handle, the arguments, the interface version, the attachment, the preset list, and the
// wide-character forms.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "mvuict/devmode.h"
#include "mvuict/pic.h"
#include "mvuict/picpreset.h"
#include "simulated_machine.h"

namespace {

using Call = std::function<int(PicHandle*)>;
struct NamedCall {
    const char* name;
    Call call;
};

// Buffers of the right kinds, so that every argument but the handle is given.
struct Arguments {
    PicSpecifiesRecord specifies{};
    PicDataRecord data{};
    PicRangeRecord ranges{};
    PicPrintingInfo info{};
    PicPresetInfo preset{};
    PicPresetQueryRecord query{};
    unsigned char devMode[MVUICT_DEVMODE_SIZE] = {};
    char message[PIC_MESSAGE_CHARS] = {};
    char text[PIC_STRING_CHARS] = {};
    uint16_t wideText[PIC_MESSAGE_CHARS] = {};
    int size = 0;
    int result = 0;
    int count = 0;
};

// Every ANSI PIC_ entry point that needs an attached printer.
std::vector<NamedCall> AttachedCalls(Arguments& a) {
    return {
        {"SetToDriver", [](PicHandle* h) { return PIC_SetToDriver(h); }},
        {"GetDevMode", [&a](PicHandle* h) { return PIC_GetDevMode(h, a.devMode, &a.size); }},
        {"GetDevMode size query",
         [&a](PicHandle* h) { return PIC_GetDevMode(h, nullptr, &a.size); }},
        {"SetDevMode", [&a](PicHandle* h) { return PIC_SetDevMode(h, a.devMode); }},
        {"GetPrintingInfo", [&a](PicHandle* h) { return PIC_GetPrintingInfo(h, &a.info); }},
        {"PrintDialog", [&a](PicHandle* h) { return PIC_PrintDialog(h, &a.result); }},
        {"SetData", [&a](PicHandle* h) { return PIC_SetData(h, a.message, &a.data); }},
        {"GetData", [&a](PicHandle* h) { return PIC_GetData(h, a.message, &a.data); }},
        {"GetRange", [&a](PicHandle* h) { return PIC_GetRange(h, &a.ranges); }},
        {"GetString", [&a](PicHandle* h) { return PIC_GetString(h, a.text, 1, -1); }},
    };
}

// Every PICPreset_ entry point but create and attach.
std::vector<NamedCall> PresetCalls(Arguments& a) {
    return {
        {"SelectPreset",
         [&a](PicHandle* h) { return PICPreset_SelectPreset(h, &a.count, "", &a.query); }},
        {"GetPresetOfIndex",
         [&a](PicHandle* h) { return PICPreset_GetPresetOfIndex(h, &a.preset, 0); }},
        {"SetPresetOfIndex", [](PicHandle* h) { return PICPreset_SetPresetOfIndex(h, 0, 1); }},
        {"GetPresetOfPresetID",
         [&a](PicHandle* h) { return PICPreset_GetPresetOfPresetID(h, &a.preset, 1); }},
        {"SetPresetOfPresetID",
         [](PicHandle* h) { return PICPreset_SetPresetOfPresetID(h, 1, 1); }},
    };
}

// Every wide-character form, of both families.
std::vector<NamedCall> WideCalls(Arguments& a) {
    return {
        {"PrinterSpecifiesW",
         [&a](PicHandle* h) { return PIC_PrinterSpecifiesW(h, &a.specifies, a.wideText); }},
        {"GetDevModeW", [&a](PicHandle* h) { return PIC_GetDevModeW(h, a.devMode, &a.size); }},
        {"SetDevModeW", [&a](PicHandle* h) { return PIC_SetDevModeW(h, a.devMode); }},
        {"GetPrintingInfoW", [&a](PicHandle* h) { return PIC_GetPrintingInfoW(h, &a.info); }},
        {"SetDataW", [&a](PicHandle* h) { return PIC_SetDataW(h, a.wideText, &a.data); }},
        {"GetDataW", [&a](PicHandle* h) { return PIC_GetDataW(h, a.wideText, &a.data); }},
        {"GetRangeW", [&a](PicHandle* h) { return PIC_GetRangeW(h, &a.ranges); }},
        {"GetStringW", [&a](PicHandle* h) { return PIC_GetStringW(h, a.wideText, 1, -1); }},
        {"PICPreset_PrinterSpecifiesW",
         [&a](PicHandle* h) { return PICPreset_PrinterSpecifiesW(h, &a.specifies, a.wideText); }},
        {"PICPreset_SelectPresetW",
         [&a](PicHandle* h) { return PICPreset_SelectPresetW(h, &a.count, a.wideText, &a.query); }},
        {"PICPreset_GetPresetOfIndexW",
         [&a](PicHandle* h) { return PICPreset_GetPresetOfIndexW(h, &a.preset, 0); }},
        {"PICPreset_GetPresetOfPresetIDW",
         [&a](PicHandle* h) { return PICPreset_GetPresetOfPresetIDW(h, &a.preset, 1); }},
    };
}

// The fields of the packed handle, by value.
int Kind(const PicHandle* handle) { return handle->Kind; }
void* Instance(const PicHandle* handle) { return handle->Instance; }

class EntryFrameTest : public SimulatedMachine {
  protected:
    void TearDown() override {
        for (PicHandle& handle : handles_)
            PIC_DisposeInstance(&handle);
        SimulatedMachine::TearDown();
    }

    // A new instance of the family's kind; disposed at the end of the test.
    PicHandle* Create(int version, bool preset = false) {
        PicHandle& handle = handles_.emplace_back();
        handle = PicHandle{-1, &handle};  // whatever the caller's record held before
        const int result = preset ? PICPreset_CreateInstance(&handle, version)
                                  : PIC_CreateInstance(&handle, version);
        EXPECT_EQ(result, PIC_OK);
        return &handle;
    }

    Arguments args_;

  private:
    std::deque<PicHandle> handles_;  // stays where it is as it grows
};

TEST_F(EntryFrameTest, CreateFillsTheHandleWithItsKindAndDisposeEmptiesIt) {
    for (const bool preset : {false, true}) {
        PicHandle* handle = Create(300, preset);
        EXPECT_EQ(Kind(handle), preset ? PIC_KIND_PRESET : PIC_KIND_INSTANCE);
        EXPECT_NE(Instance(handle), nullptr);
        EXPECT_NE(Instance(handle), static_cast<void*>(handle));
        PIC_DisposeInstance(handle);
        EXPECT_EQ(Kind(handle), PIC_KIND_NONE);
        EXPECT_EQ(Instance(handle), nullptr);
        PIC_DisposeInstance(handle);  // an empty handle is only cleared again
        EXPECT_EQ(Kind(handle), PIC_KIND_NONE);
    }
    EXPECT_EQ(PIC_CreateInstance(nullptr, 300), PIC_E_BAD_ARGUMENT);
    EXPECT_EQ(PICPreset_CreateInstance(nullptr, 300), PIC_E_BAD_ARGUMENT);
    PIC_DisposeInstance(nullptr);
}

TEST_F(EntryFrameTest, CreateAcceptsAnyVersionAndEveryLaterCallChecksIt) {
    // 0, not a multiple of 100, or one only after a bit the check does not ignore.
    for (const int version : {0, 250, 99, -50, 0x04000000 + 300, 0x40000000 + 300}) {
        SCOPED_TRACE(version);
        PicHandle* handle = Create(version);
        EXPECT_EQ(Kind(handle), PIC_KIND_INSTANCE);
        EXPECT_EQ(PIC_PrinterSpecifies(handle, &args_.specifies, ""), PIC_E_VERSION);
        EXPECT_EQ(PIC_PrinterSpecifies(handle, &args_.specifies, nullptr), PIC_E_VERSION);
        for (const NamedCall& call : AttachedCalls(args_))
            EXPECT_EQ(call.call(handle), PIC_E_VERSION) << call.name;
        PicHandle* preset = Create(version, true);
        EXPECT_EQ(PICPreset_PrinterSpecifies(preset, &args_.specifies, "Any"), PIC_E_VERSION);
    }
}

TEST_F(EntryFrameTest, AGoodVersionLeavesTheAttachmentToBeChecked) {
    const int ignored = 0x02000000 | 0x10000000 | 0x20000000;
    for (const int version : {100, 300, 900, 1400, 300 | 0x02000000, 1400 | ignored}) {
        SCOPED_TRACE(version);
        PicHandle* handle = Create(version);
        for (const NamedCall& call : AttachedCalls(args_))
            EXPECT_EQ(call.call(handle), PIC_E_NOT_ATTACHED) << call.name;
        EXPECT_NE(PIC_PrinterSpecifies(handle, &args_.specifies, "Mvuict No Such Printer"),
                  PIC_E_VERSION);
    }
}

TEST_F(EntryFrameTest, AHandleWithoutInstanceAnswersBadArgumentEverywhere) {
    PicHandle empty{PIC_KIND_PRESET, nullptr};
    std::vector<NamedCall> calls = AttachedCalls(args_);
    for (auto&& more : {PresetCalls(args_), WideCalls(args_)})
        calls.insert(calls.end(), more.begin(), more.end());
    calls.push_back({"PrinterSpecifies",
                     [&](PicHandle* h) { return PIC_PrinterSpecifies(h, &args_.specifies, ""); }});
    calls.push_back({"PICPreset_PrinterSpecifies", [&](PicHandle* h) {
                         return PICPreset_PrinterSpecifies(h, &args_.specifies, "");
                     }});
    for (const NamedCall& call : calls) {
        EXPECT_EQ(call.call(&empty), PIC_E_BAD_ARGUMENT) << call.name;
        EXPECT_EQ(call.call(nullptr), PIC_E_BAD_ARGUMENT) << call.name;
    }
    PIC_DisposeInstance(&empty);
    EXPECT_EQ(Kind(&empty), PIC_KIND_NONE);
}

TEST_F(EntryFrameTest, EveryWideFormIsNotSupportedWhateverTheInstanceState) {
    // Bad version, or good and not attached; either kind.
    for (const int version : {250, 300}) {
        for (const bool preset : {false, true}) {
            PicHandle* handle = Create(version, preset);
            for (const NamedCall& call : WideCalls(args_))
                EXPECT_EQ(call.call(handle), PIC_E_NOT_SUPPORTED) << call.name;
        }
    }
}

TEST_F(EntryFrameTest, PresetCallsNeedAPresetInstanceAndItsList) {
    PicHandle* plain = Create(300);
    for (const NamedCall& call : PresetCalls(args_))
        EXPECT_EQ(call.call(plain), PIC_E_NOT_SUPPORTED) << call.name;
    EXPECT_EQ(PICPreset_PrinterSpecifies(plain, &args_.specifies, ""), PIC_E_NOT_SUPPORTED);
    // The kind that PIC_CreateInstance writes is refused, not every kind but the preset one.
    PicHandle unmarked{PIC_KIND_NONE, Instance(plain)};
    for (const NamedCall& call : PresetCalls(args_))
        EXPECT_EQ(call.call(&unmarked), PIC_E_NOT_ATTACHED) << call.name;

    // No preset list yet: that is answered before the version.
    for (const int version : {300, 250}) {
        PicHandle* preset = Create(version, true);
        for (const NamedCall& call : PresetCalls(args_))
            EXPECT_EQ(call.call(preset), PIC_E_NOT_ATTACHED) << call.name;
        // The instance's own calls work on a preset instance as on any other.
        EXPECT_EQ(PIC_GetData(preset, args_.message, &args_.data),
                  version == 300 ? PIC_E_NOT_ATTACHED : PIC_E_VERSION);
    }
}

TEST_F(EntryFrameTest, MissingRecordsAndBuffersAreBadArguments) {
    PicHandle* handle = Create(300);
    Arguments& a = args_;
    const NamedCall calls[] = {
        {"PrinterSpecifies", [](PicHandle* h) { return PIC_PrinterSpecifies(h, nullptr, ""); }},
        {"GetDevMode", [&](PicHandle* h) { return PIC_GetDevMode(h, a.devMode, nullptr); }},
        {"SetDevMode", [](PicHandle* h) { return PIC_SetDevMode(h, nullptr); }},
        {"GetPrintingInfo", [](PicHandle* h) { return PIC_GetPrintingInfo(h, nullptr); }},
        {"PrintDialog", [](PicHandle* h) { return PIC_PrintDialog(h, nullptr); }},
        {"SetData message", [&](PicHandle* h) { return PIC_SetData(h, nullptr, &a.data); }},
        {"SetData data", [&](PicHandle* h) { return PIC_SetData(h, a.message, nullptr); }},
        {"GetData message", [&](PicHandle* h) { return PIC_GetData(h, nullptr, &a.data); }},
        {"GetData data", [&](PicHandle* h) { return PIC_GetData(h, a.message, nullptr); }},
        {"GetRange", [](PicHandle* h) { return PIC_GetRange(h, nullptr); }},
        {"GetString", [](PicHandle* h) { return PIC_GetString(h, nullptr, 1, -1); }},
    };
    for (const NamedCall& call : calls)
        EXPECT_EQ(call.call(handle), PIC_E_BAD_ARGUMENT) << call.name;

    PicHandle* preset = Create(300, true);
    const NamedCall presetCalls[] = {
        {"PrinterSpecifies",
         [](PicHandle* h) { return PICPreset_PrinterSpecifies(h, nullptr, ""); }},
        {"SelectPreset count",
         [&](PicHandle* h) { return PICPreset_SelectPreset(h, nullptr, "", &a.query); }},
        {"SelectPreset query",
         [&](PicHandle* h) { return PICPreset_SelectPreset(h, &a.count, "", nullptr); }},
        {"GetPresetOfIndex",
         [](PicHandle* h) { return PICPreset_GetPresetOfIndex(h, nullptr, 0); }},
        {"GetPresetOfPresetID",
         [](PicHandle* h) { return PICPreset_GetPresetOfPresetID(h, nullptr, 1); }},
    };
    for (const NamedCall& call : presetCalls)
        EXPECT_EQ(call.call(preset), PIC_E_BAD_ARGUMENT) << call.name;
    // A null file name is no file.
    EXPECT_EQ(PICPreset_SelectPreset(preset, &a.count, nullptr, &a.query), PIC_E_NOT_ATTACHED);
}

}  // namespace
