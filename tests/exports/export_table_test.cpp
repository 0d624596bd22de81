// The DLL as a loader sees it: every export by name at its ordinal, nothing in the gap, and
// each export removing its own arguments except the one with the C convention.

#include <gtest/gtest.h>

#include <cstdint>

#include "exports/export_table.h"
#include "mvuict/mvuict.h"
#include "platform/modules.h"

namespace {

using exports_table::ExportRow;
using exports_table::kExports;

class ExportTable : public testing::Test {
  protected:
    void SetUp() override {
        module_.Reset(platform::LoadModule(MVUICT_MODULE_NAME));
        ASSERT_TRUE(module_) << "MVUICT32.dll did not load";
    }
    platform::UniqueModule module_;
};

// Calls fn with argumentBytes / 4 zero arguments and answers how many bytes of them the
// callee removed from the stack.
int BytesRemovedByCallee(platform::ProcAddress fn, int argumentBytes) {
    int left;
    asm volatile(
        "movl %%esp, %%edi\n\t"
        "movl %2, %%ecx\n\t"
        "shrl $2, %%ecx\n\t"
        "jecxz 2f\n"
        "1:\n\t"
        "pushl $0\n\t"
        "loop 1b\n"
        "2:\n\t"
        "call *%1\n\t"
        "movl %%edi, %%eax\n\t"
        "subl %%esp, %%eax\n\t"
        "movl %%edi, %%esp\n\t"
        : "=&a"(left)
        : "b"(fn), "S"(argumentBytes)
        : "ecx", "edx", "edi", "memory", "cc");
    return argumentBytes - left;
}

TEST_F(ExportTable, EveryExportIsFoundByNameAndByOrdinal) {
    EXPECT_EQ(std::size(kExports), 51u);
    for (const ExportRow& row : kExports) {
        platform::ProcAddress byName = platform::FindProc(module_.Get(), row.name);
        platform::ProcAddress byOrdinal = platform::FindProcByOrdinal(module_.Get(), row.ordinal);
        EXPECT_NE(byName, nullptr) << row.name;
        EXPECT_EQ(byName, byOrdinal) << row.name << " is not at ordinal " << row.ordinal;
    }
}

TEST_F(ExportTable, NothingLiesOutsideTheTable) {
    for (std::uint16_t ordinal = 243; ordinal <= 299; ++ordinal) {
        EXPECT_EQ(platform::FindProcByOrdinal(module_.Get(), ordinal), nullptr) << ordinal;
    }
    for (std::uint16_t ordinal : {std::uint16_t{1}, std::uint16_t{199}, std::uint16_t{308}}) {
        EXPECT_EQ(platform::FindProcByOrdinal(module_.Get(), ordinal), nullptr) << ordinal;
    }
    // Decorated and internal names are not exported.
    for (const char* name : {"MVDD_Open@4", "_MVDD_Open@4", "DllMain", "DllMain@12"}) {
        EXPECT_EQ(platform::FindProc(module_.Get(), name), nullptr) << name;
    }
}

// Every export accepts all-zero arguments (null handles and records) without harm.
TEST_F(ExportTable, EachExportRemovesItsArgumentsUnlessItUsesTheCConvention) {
    for (const ExportRow& row : kExports) {
        platform::ProcAddress fn = platform::FindProc(module_.Get(), row.name);
        ASSERT_NE(fn, nullptr) << row.name;
        EXPECT_EQ(BytesRemovedByCallee(fn, row.argumentBytes), row.cdecl ? 0 : row.argumentBytes)
            << row.name;
    }
}

TEST(ExportModule, LoadsAndUnloadsWithNoCallBetween) {
    for (int round = 0; round < 3; ++round) {
        platform::Module module = platform::LoadModule(MVUICT_MODULE_NAME);
        ASSERT_NE(module, platform::kNoModule);
        EXPECT_TRUE(platform::FreeModule(module));
    }
}

}  // namespace
