/*
 * Checks that CStringBuffer applies the bounded string functions to an array of its own, giving 1
 * for a whole result and 0 for a cut or refused one, and what it answers with a capacity of 0.
 */
#include "foundation/text/string_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CStringBuffer, OperationsAreTheBoundedFunctions) {
    CStringBuffer buffer(6);
    EXPECT_EQ(buffer.Copy("abcdefgh"), 0);
    EXPECT_STREQ(buffer.Text(), "abcde");
    EXPECT_EQ(buffer.Copy("ab"), 1);
    // The copy cleared the whole array, so nothing of the longer text is left behind it.
    EXPECT_EQ(std::string(buffer.Text(), 6), std::string("ab\0\0\0\0", 6));
    EXPECT_EQ(buffer.Append("cd"), 1);
    EXPECT_EQ(buffer.Length(), 4u);
    // Print replaces the text, here "abcd", and does not append to it.
    EXPECT_EQ(buffer.Print("%d", 12), 1);
    EXPECT_STREQ(buffer.Text(), "12");
    EXPECT_EQ(buffer.Copy(nullptr), 0);
    EXPECT_EQ(buffer.Append(nullptr), 0);
    EXPECT_EQ(CStringBuffer().Capacity(), 260u);
}

TEST(CStringBuffer, WithoutAnArrayEverythingAnswersZero) {
    CStringBuffer none(0);
    EXPECT_EQ(none.Text(), nullptr);
    EXPECT_EQ(none.Copy("a"), 0);
    EXPECT_EQ(none.Append("a"), 0);
    EXPECT_EQ(none.Print("a"), 0);
    EXPECT_EQ(none.Length(), 0u);
}

}  // namespace
