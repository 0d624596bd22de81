/*
 * Checks free functions that act on paths rather than on open files: existence, write permission
 * and deletion on the simulated disk, then joining and ending paths in buffers the caller
 * supplies. The predicates answer 1 or 0, but deletes and joins answer 0 for success and a
 * non-zero code otherwise. The code page matters because a byte equal to a backslash may be the
 * second half of a double-byte character.
 */
#include "foundation/files/path_functions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/simulated_machine.h"

namespace {

using PathFunctions = SimulatedMachine;

TEST_F(PathFunctions, ExistsDeleteAndWritable) {
    platform::sim::PutFile("C:\\DATA\\A.TXT", "a");
    EXPECT_EQ(FileExists("c:\\data\\a.txt"), 1);
    EXPECT_EQ(FileExists("C:\\DATA\\B.TXT"), 0);
    EXPECT_EQ(FileExists(nullptr), 0);
    EXPECT_EQ(FileExistsW(u"C:\\DATA\\A.TXT"), 1);
    EXPECT_EQ(FileExistsW(u"C:\\DATA\\B.TXT"), 0);

    EXPECT_EQ(IsWritableFile("C:\\DATA\\A.TXT"), 1);
    platform::sim::SetReadOnly("C:\\DATA\\A.TXT", true);
    EXPECT_EQ(IsWritableFile("C:\\DATA\\A.TXT"), 0);
    EXPECT_EQ(IsWritableFile("C:\\DATA\\B.TXT"), 0);

    platform::sim::PutFile("C:\\DATA\\C.TXT", "c");
    // Success is 0 here, the reverse of FileExists. Deleting the same path again gives 6 because
    // nothing is left there.
    EXPECT_EQ(DeleteUtilFile("C:\\DATA\\C.TXT"), 0);
    EXPECT_EQ(DeleteUtilFile("C:\\DATA\\C.TXT"), 6);
    platform::sim::PutFile("C:\\DATA\\D.TXT", "d");
    EXPECT_EQ(DeleteUtilFileW(u"C:\\DATA\\D.TXT"), 0);
    EXPECT_EQ(DeleteUtilFileW(u"C:\\DATA\\D.TXT"), 6);
}

TEST_F(PathFunctions, JoinPathPutsOneSeparator) {
    char out[261];
    EXPECT_EQ(JoinPath(out, "C:\\DIR\\", "A.TXT"), 0);
    EXPECT_STREQ(out, "C:\\DIR\\A.TXT");
    EXPECT_EQ(JoinPath(out, "C:\\DIR", "A.TXT"), 0);
    EXPECT_STREQ(out, "C:\\DIR\\A.TXT");
    EXPECT_EQ(JoinPath(out, "C:\\DIR", nullptr), 2);
}

TEST_F(PathFunctions, JoinPathDoesNotTakeATrailByteForTheSeparator) {
    char out[261];
    EXPECT_EQ(JoinPath(out, "C:\\\x81\\", "A"), 0);
    EXPECT_STREQ(out, "C:\\\x81\\A");
    platform::sim::SetDoubleByteCodePage(true);
    // With the double-byte code page, 0x81 and the backslash byte form one character, so the
    // directory does not end in a separator and one is added. Under the single-byte page the same
    // bytes needed none.
    EXPECT_EQ(JoinPath(out, "C:\\\x81\\", "A"), 0);
    EXPECT_STREQ(out, "C:\\\x81\\\\A");
}

TEST_F(PathFunctions, JoinPathRefusesMoreThanItsLimit) {
    char out[261];
    std::memset(out, '#', sizeof out);
    const std::string directory(200, 'd');
    const std::string fits(59, 'n');  // 200 + 1 + 59 = 260
    EXPECT_EQ(JoinPath(out, directory.c_str(), fits.c_str()), 0);
    EXPECT_EQ(std::strlen(out), 260u);
    std::memset(out, '#', sizeof out);
    // One character more makes 261 and is refused with 4; the '#' still in place shows that no
    // partial path was written.
    EXPECT_EQ(JoinPath(out, directory.c_str(), (fits + "n").c_str()), 4);
    EXPECT_EQ(out[0], '#');

    char16_t wide[522];
    const std::u16string wideDirectory(500, u'd');
    // The wide limit is 521 characters: 500 + 1 + 20 just fits the 522-unit buffer with its
    // terminator.
    EXPECT_EQ(JoinPathW(wide, wideDirectory.c_str(), std::u16string(20, u'n').c_str()), 0);
    EXPECT_EQ(std::u16string(wide).size(), 521u);
    EXPECT_EQ(JoinPathW(wide, wideDirectory.c_str(), std::u16string(21, u'n').c_str()), 4);
    EXPECT_EQ(JoinPathW(wide, u"C:\\D\\", u"A"), 0);
    EXPECT_EQ(std::u16string(wide), u"C:\\D\\A");
}

TEST_F(PathFunctions, AppendBackslashAddsOneWhereItFits) {
    char text[8] = "C:\\DIR";
    EXPECT_EQ(AppendBackslash(text, sizeof text), 7u);
    EXPECT_STREQ(text, "C:\\DIR\\");
    EXPECT_EQ(AppendBackslash(text, sizeof text), 7u);
    EXPECT_STREQ(text, "C:\\DIR\\");

    char empty[4] = "";
    // An empty text stays empty, since a lone backslash would name the root.
    EXPECT_EQ(AppendBackslash(empty, sizeof empty), 0u);
    EXPECT_STREQ(empty, "");
    char full[4] = "abc";
    // Three characters and the terminator fill all 4 bytes, so the text and its length 3 come back
    // unchanged.
    EXPECT_EQ(AppendBackslash(full, sizeof full), 3u);
    EXPECT_STREQ(full, "abc");

    platform::sim::SetDoubleByteCodePage(true);
    char pair[8] = "a\x81\\";
    EXPECT_EQ(AppendBackslash(pair, sizeof pair), 4u);
    EXPECT_STREQ(pair, "a\x81\\\\");
}

}  // namespace
