/*
 * Checks the conversions between code page text and UTF-16 that return an allocated block, on a
 * simulated machine whose code page and service failures the tests set. A block from
 * AnsiToWideAlloc goes back through FreeWideAlloc, one from WideToAnsiAlloc through FreeAnsiAlloc.
 */
#include "foundation/text/conversions.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/simulated_machine.h"
#include "platform/errors.h"

namespace {

using Conversions = SimulatedMachine;
using platform::sim::Service;

TEST_F(Conversions, EmptyTextGivesOneTerminator) {
    char16_t* wide = AnsiToWideAlloc("");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide[0], u'\0');
    FreeWideAlloc(wide);
    EXPECT_EQ(AnsiToWideAlloc(nullptr), nullptr);
    EXPECT_EQ(WideToAnsiAlloc(nullptr), nullptr);
    // There is no result to check for a null block: the two calls only have to return.
    FreeWideAlloc(nullptr);
    FreeAnsiAlloc(nullptr);
}

TEST_F(Conversions, DoubleByteTextSurvivesTheRoundTrip) {
    platform::sim::SetDoubleByteCodePage(true);
    // 0x81 leads a pair in this code page, so 0x40 is its second byte and not '@': four bytes,
    // three characters.
    const std::string text = "a\x81\x40z";
    char16_t* wide = AnsiToWideAlloc(text.c_str());
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::u16string(wide).size(), 3u);  // the pair is one character
    char* back = WideToAnsiAlloc(wide);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back), text);
    FreeAnsiAlloc(back);
    FreeWideAlloc(wide);
}

TEST_F(Conversions, FailuresGiveNullAndLeaveNoBlock) {
    platform::sim::FailCall(Service::kMemory, 1, platform::kErrorNotEnoughMemory);
    EXPECT_EQ(AnsiToWideAlloc("abc"), nullptr);
    // Set anew, because the conversion above has used up the failure.
    platform::sim::FailCall(Service::kMemory, 1, platform::kErrorNotEnoughMemory);
    EXPECT_EQ(WideToAnsiAlloc(u"abc"), nullptr);
    // The count succeeds, the conversion itself fails: the block is freed again.
    platform::sim::FailCall(Service::kText, 2, platform::kErrorInvalidParameter);
    EXPECT_EQ(WideToAnsiAlloc(u"abc"), nullptr);
    platform::sim::FailCall(Service::kText, 2, platform::kErrorInvalidParameter);
    EXPECT_EQ(AnsiToWideAlloc("abc"), nullptr);
}

}  // namespace
