/*
 * Checks a file wrapper whose constructor opens the file or throws, and whose operations then
 * answer utility codes, 0 for success, with counts and positions passed back through pointers. The
 * second constructor argument asks for writing and the third for emptying the file. The tests
 * cover a narrow and a wide path form, both on the simulated machine's files.
 */
#include "foundation/files/util_file.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/core/util_status.h"
#include "foundation/simulated_machine.h"

namespace {

constexpr char kPath[] = "C:\\DATA\\UTIL.BIN";

using UtilFileTest = SimulatedMachine;

// Turns the constructor's outcome into a number, 0 when the file opened. The file object ends with
// the try block, so nothing stays open for the caller.
int OpenCode(const char* path, bool write, bool truncate) {
    try {
        CUtilFile file(path, write, truncate);
        return 0;
    } catch (const MvUtilException& error) {
        return error.GetCode();
    }
}

TEST_F(UtilFileTest, WriteModeCreatesAndTruncatesOnRequest) {
    // Each object lives in its own braces so that it is destroyed before the contents are looked
    // at.
    platform::sim::PutFile(kPath, "keep");
    { CUtilFile file(kPath, true, false); }
    EXPECT_EQ(platform::sim::FileContents(kPath), "keep");
    { CUtilFile file(kPath, true, true); }
    EXPECT_EQ(platform::sim::FileContents(kPath), "");

    // Writing creates a missing file whether or not truncation is asked for. Each pass uses its
    // own name, so the second does not find the first one's file.
    for (bool truncate : {false, true}) {
        const std::string path = std::string("C:\\DATA\\NEW") + (truncate ? "1" : "0");
        { CUtilFile file(path.c_str(), true, truncate); }
        EXPECT_EQ(platform::sim::FileContents(path), "") << path;
    }
}

TEST_F(UtilFileTest, WhatCannotBeOpenedRaisesFive) {
    EXPECT_EQ(OpenCode(kPath, false, false), utilcode::kCannotOpen);
    EXPECT_EQ(OpenCode(nullptr, false, false), utilcode::kCannotOpen);
    // A path that does not fit is not cut into the name of another file.
    const std::string longPath = "C:\\DATA\\" + std::string(300, 'a');
    EXPECT_EQ(OpenCode(longPath.c_str(), true, false), utilcode::kCannotOpen);
    // The first 260 characters are a name that a cut path might have had, and write mode would
    // have created that file.
    EXPECT_FALSE(platform::sim::FileExists(longPath.substr(0, 260)));
}

TEST_F(UtilFileTest, ReadWriteSeekAndSizeAnswerUtilityCodes) {
    platform::sim::MakeDirectory("C:\\DATA");
    CUtilFile file(kPath, true, false);
    std::int32_t count = -1;
    EXPECT_EQ(file.Write(5, "hello", &count), 0);
    EXPECT_EQ(count, 5);
    std::uint32_t size = 0;
    EXPECT_EQ(file.GetSize(&size), 0);
    EXPECT_EQ(size, 5u);
    std::uint32_t position = 0;
    // Origin 2 counts from the end: 5 - 2 = 3. The read below then finds two bytes although 8 are
    // asked for, and that still counts as success.
    EXPECT_EQ(file.Seek(-2, &position, 2), 0);
    EXPECT_EQ(position, 3u);
    char buffer[8] = {};
    EXPECT_EQ(file.Read(8, buffer, &count), 0);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(buffer, "lo");

    EXPECT_EQ(file.Read(-1, buffer, &count), utilcode::kInvalidArgument);
    EXPECT_EQ(file.Read(1, nullptr, &count), utilcode::kInvalidArgument);
    EXPECT_EQ(file.Write(-1, buffer, &count), utilcode::kInvalidArgument);
    EXPECT_EQ(file.Seek(0, &position, 3), utilcode::kInvalidArgument);
    // An unknown origin is an invalid argument, but a target before the start of the file is a
    // failed operation.
    EXPECT_EQ(file.Seek(-10, &position, 0), utilcode::kFileOperationFailed);

    EXPECT_EQ(file.Close(), 1);
    // Closing twice succeeds, while reads and size queries afterwards report a failed operation.
    EXPECT_EQ(file.Close(), 1);
    EXPECT_EQ(file.Read(1, buffer, &count), utilcode::kFileOperationFailed);
    EXPECT_EQ(file.GetSize(&size), utilcode::kFileOperationFailed);
}

TEST_F(UtilFileTest, ReadOnlyFileRefusesWrites) {
    platform::sim::PutFile(kPath, "abc");
    CUtilFile file(kPath, false, false);
    std::int32_t count = 0;
    EXPECT_EQ(file.Write(1, "x", &count), utilcode::kFileOperationFailed);
    EXPECT_EQ(platform::sim::FileContents(kPath), "abc");
}

TEST_F(UtilFileTest, TheWideFormOpensItsUtf16Path) {
    platform::sim::PutFile(kPath, "wide");
    CUtilFileW file(u"C:\\DATA\\UTIL.BIN", true, true);
    EXPECT_EQ(platform::sim::FileContents(kPath), "");
    try {
        CUtilFileW missing(u"C:\\DATA\\MISSING", false, false);
        // Without this line the test would pass even if the constructor did not throw.
        ADD_FAILURE() << "opened a missing file";
    } catch (const MvUtilException& error) {
        EXPECT_EQ(error.GetCode(), utilcode::kCannotOpen);
    }
}

}  // namespace
