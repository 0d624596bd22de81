/*
 * Checks that constructing the object loads a file and hands back a pointer to its bytes and the
 * count read, both through the caller's variables. Each test works on the simulated machine, so a
 * file has to be put there before it can be loaded. Failures surface as exceptions, which a helper
 * turns into plain codes that can be compared directly.
 */
#include "foundation/files/file_contents.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/core/util_status.h"
#include "foundation/simulated_machine.h"
#include "platform/errors.h"

namespace {

constexpr char kPath[] = "C:\\DATA\\CONTENTS.BIN";

using FileContentsTest = SimulatedMachine;
using platform::sim::Service;

// Runs the constructor for its outcome alone: 0 when it returns, or the code of the
// MvUtilException it threw.
int LoadCode(const char* path, std::int32_t size) {
    try {
        void* data = nullptr;
        std::int32_t read = 0;
        CFileContents contents(path, &data, &read, size);
        return 0;
    } catch (const MvUtilException& error) {
        return error.GetCode();
    }
}

TEST_F(FileContentsTest, ReadsTheWholeFileOrTheSizeAsked) {
    platform::sim::PutFile(kPath, "hello");
    void* data = nullptr;
    std::int32_t read = -1;
    CFileContents whole(kPath, &data, &read, 0);
    EXPECT_EQ(data, whole.Data());
    EXPECT_EQ(std::string(static_cast<const char*>(data), static_cast<std::size_t>(read)), "hello");

    // A size of 3 stops after "hel", while the 0 above meant the whole five bytes. The second load
    // overwrites data and read.
    CFileContents part(kPath, &data, &read, 3);
    EXPECT_EQ(std::string(static_cast<const char*>(data), static_cast<std::size_t>(read)), "hel");
}

TEST_F(FileContentsTest, AnEmptyFileGivesABlockOfNoBytes) {
    platform::sim::PutFile(kPath, "");
    void* data = nullptr;
    std::int32_t read = -1;
    CFileContents contents(kPath, &data, &read, 0);
    EXPECT_NE(data, nullptr);
    EXPECT_EQ(read, 0);
}

TEST_F(FileContentsTest, FailuresRaiseTheirCodesAndCloseTheFile) {
    EXPECT_EQ(LoadCode(kPath, 0), utilcode::kCannotOpen);
    platform::sim::PutFile(kPath, "hello");
    EXPECT_EQ(LoadCode(kPath, -1), utilcode::kInvalidArgument);
    // The calls are: open, size, read.
    platform::sim::FailCall(Service::kFiles, 2, platform::kErrorAccessDenied);
    EXPECT_EQ(LoadCode(kPath, 0), utilcode::kFileOperationFailed);
    platform::sim::FailCall(Service::kFiles, 2, platform::kErrorAccessDenied);
    // The size is queried even when the caller names 5 bytes, so the failure armed for the second
    // call strikes here too; the check below proves it was used up.
    EXPECT_EQ(LoadCode(kPath, 5), utilcode::kFileOperationFailed);
    EXPECT_FALSE(platform::sim::FailurePending(Service::kFiles));
    // The fixture checks that no handle was left open.
}

TEST_F(FileContentsTest, TheWideFormReadsTheSame) {
    platform::sim::PutFile(kPath, "wide");
    void* data = nullptr;
    std::int32_t read = 0;
    CFileContents contents(u"C:\\DATA\\CONTENTS.BIN", &data, &read, 0);
    EXPECT_EQ(std::string(static_cast<const char*>(data), static_cast<std::size_t>(read)), "wide");
}

}  // namespace
