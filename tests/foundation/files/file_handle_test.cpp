/*
 * Exercises a file object that carries a path and at most one open handle, against a simulated
 * file system whose calls can be counted. The path comes from the constructor, SetPath or
 * OpenTempFile, and the handle from Open, CreateNew or OpenTempFile; reading, writing, seeking and
 * truncating then act on that handle until it is closed. Failures are answered by return values,
 * not exceptions. The INI tests use the same path through the profile service and need no open
 * handle.
 */
#include "foundation/files/file_handle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/simulated_machine.h"
#include "platform/errors.h"

namespace {

using platform::sim::CallCount;
using platform::sim::Service;

class FileHandleTest : public SimulatedMachine {
  protected:
    static constexpr char kPath[] = "C:\\DATA\\FILE.BIN";
};

TEST_F(FileHandleTest, WithoutAPathNothingIsCalled) {
    CFileHandle file;
    const auto calls = CallCount(Service::kFiles);
    EXPECT_EQ(file.Open(0), 0);
    EXPECT_EQ(file.CreateNew(), 0);
    EXPECT_EQ(file.Exists(), 0);
    EXPECT_EQ(CallCount(Service::kFiles), calls);
    EXPECT_EQ(file.IsClosed(), 1);
}

TEST_F(FileHandleTest, OpenOnAnOpenFileKeepsTheFirstAccess) {
    platform::sim::PutFile(kPath, "abc");
    CFileHandle file(kPath);
    EXPECT_EQ(file.Open(0), 1);
    const auto calls = CallCount(Service::kFiles);
    // Asking for read-write on a file already open for reading reports success but makes no file
    // call, so the access of the first Open stands.
    EXPECT_EQ(file.Open(fileflags::kReadWrite), 1);
    EXPECT_EQ(CallCount(Service::kFiles), calls);
    EXPECT_EQ(file.Write("x", 1), -1);  // still read only
    EXPECT_EQ(platform::sim::FileContents(kPath), "abc");
}

TEST_F(FileHandleTest, AccessAndSharingFromFlags) {
    constexpr std::uint32_t kRead = 0x80000000u;
    constexpr std::uint32_t kReadWrite = 0xC0000000u;
    // Bit 0x01 adds write access, bit 0x02 adds 0x1F03FF, and either 0x10 or 0x20 takes sharing
    // from 3 to 0. The bits combine: 0x31 is 0x01 + 0x10 + 0x20, giving read-write access with
    // share 0.
    const struct {
        std::uint32_t flags, access, share;
    } rows[] = {
        {0x00, kRead, 3},
        {0x01, kReadWrite, 3},
        {0x02, kRead | 0x1F03FF, 3},
        {0x03, kReadWrite | 0x1F03FF, 3},
        {0x10, kRead, 0},
        {0x20, kRead, 0},
        {0x31, kReadWrite, 0},
    };
    for (const auto& row : rows) {
        std::uint32_t access = 0;
        // Starts at a value no row expects, so a share left unwritten cannot pass for the expected
        // 0.
        std::uint32_t share = 9;
        CFileHandle::GetAccessForFlags(row.flags, &access, &share);
        EXPECT_EQ(access, row.access) << row.flags;
        EXPECT_EQ(share, row.share) << row.flags;
    }
}

TEST_F(FileHandleTest, ClosedHandleAnswers) {
    CFileHandle file(kPath);
    char buffer[4];
    // Without a handle, Read and Write answer 0, whereas the failed write on an open read-only
    // file above answered -1. Close counts as done when there is nothing to close.
    EXPECT_EQ(file.Read(buffer, 4), 0);
    EXPECT_EQ(file.Write(buffer, 4), 0);
    EXPECT_EQ(file.Seek(0, 0), platform::kInvalidPosition);
    EXPECT_EQ(file.GetSize(), 0u);
    EXPECT_EQ(file.Truncate(), 0);
    EXPECT_EQ(file.Close(), 1);
}

TEST_F(FileHandleTest, CreateWriteSeekReadTruncate) {
    platform::sim::MakeDirectory("C:\\DATA");
    CFileHandle file(kPath);
    ASSERT_EQ(file.CreateNew(), 1);
    EXPECT_EQ(file.Write("hello", 5), 5);
    EXPECT_EQ(file.GetSize(), 5u);
    EXPECT_EQ(file.GetPosition(), 5u);
    EXPECT_EQ(file.SeekToBegin(), 0u);
    // The zeros left after the five bytes read terminate the text for the string comparison.
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 8), 5);
    EXPECT_STREQ(buffer, "hello");
    // The origin comes first and the distance second: origin 0 with distance 2 gives position 2,
    // so Truncate keeps "he" of "hello". An origin of 3 is refused below.
    EXPECT_EQ(file.Seek(0, 2), 2u);
    EXPECT_EQ(file.Truncate(), 1);
    EXPECT_EQ(file.SeekToEnd(), 2u);
    EXPECT_EQ(file.Seek(3, 0), platform::kInvalidPosition);
    EXPECT_EQ(file.Close(), 1);
    EXPECT_EQ(platform::sim::FileContents(kPath), "he");

    // The file exists now: a new one cannot be created in its place.
    EXPECT_EQ(file.CreateNew(), 0);
    EXPECT_EQ(file.IsClosed(), 1);
}

TEST_F(FileHandleTest, ExistsProbesWithoutKeepingAHandle) {
    CFileHandle file(kPath);
    EXPECT_EQ(file.Exists(), 0);
    // An empty file still counts as existing, so the probe cannot rest on the size.
    platform::sim::PutFile(kPath, "");
    EXPECT_EQ(file.Exists(), 1);
    EXPECT_EQ(file.IsClosed(), 1);
    EXPECT_EQ(file.PathExists("C:\\DATA\\OTHER"), 0);
    EXPECT_EQ(file.PathExists(kPath), 1);
}

TEST_F(FileHandleTest, SetPathClosesAndDeleteRemoves) {
    platform::sim::PutFile(kPath, "a");
    platform::sim::PutFile("C:\\DATA\\SECOND", "b");
    CFileHandle file(kPath);
    ASSERT_EQ(file.Open(0), 1);
    // Changing the path closes the handle on the first file. The next Open and the delete then act
    // on SECOND, and kPath survives for the static delete below.
    file.SetPath("C:\\DATA\\SECOND");
    EXPECT_EQ(file.IsClosed(), 1);
    ASSERT_EQ(file.Open(fileflags::kReadWrite), 1);
    EXPECT_EQ(file.CloseAndDelete(), 1);
    EXPECT_FALSE(platform::sim::FileExists("C:\\DATA\\SECOND"));
    EXPECT_EQ(CFileHandle::DeletePath(kPath), 1);
    EXPECT_EQ(CFileHandle::DeletePath(kPath), 0);
}

TEST_F(FileHandleTest, PathsAreCutTo259Characters) {
    const std::string longPath = "C:\\" + std::string(300, 'a');
    CFileHandle file(longPath.c_str());
    // The 303 characters given (3 + 300) are shortened without an error.
    EXPECT_EQ(std::strlen(file.Path()), 259u);
}

TEST_F(FileHandleTest, TempFileIsOpenedForReadingAndWriting) {
    CFileHandle file;
    char name[260] = {};
    ASSERT_EQ(file.OpenTempFile("C:\\WINDOWS\\TEMP", "mvx", name), 1);
    // The generated name reaches both the caller's buffer and the object's path, so later calls by
    // path act on the temporary file.
    EXPECT_STREQ(file.Path(), name);
    EXPECT_EQ(file.Write("x", 1), 1);
    EXPECT_EQ(file.Close(), 1);
    EXPECT_EQ(platform::sim::FileContents(name), "x");
    EXPECT_EQ(file.OpenTempFile("C:\\MISSING", "mvx", name), 0);
}

// Marker holds the very text INI_ERROR_STRING, which a read takes as a sign of absence, so it is
// reported like a missing key.
class IniTest : public FileHandleTest {
  protected:
    void SetUp() override {
        FileHandleTest::SetUp();
        platform::sim::PutFile(kPath, "[Info]\r\nName=hello world\r\nMarker=INI_ERROR_STRING\r\n");
    }
};

TEST_F(IniTest, ReadsPresentValuesAndCountsAbsentOnesAsEmpty) {
    CFileHandle file(kPath);
    char buffer[32];
    EXPECT_EQ(file.ReadIniString("Info", "Name", buffer, sizeof buffer), 11u);
    EXPECT_STREQ(buffer, "hello world");

    for (const char* key : {"Missing", "Marker"}) {
        // Filling with 'x' first shows that an absent value clears the whole 32 bytes, not just
        // the first.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(file.ReadIniString("Info", key, buffer, sizeof buffer), 0u) << key;
        EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '\0')) << key;
    }
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(file.ReadIniString("Other", "Name", buffer, sizeof buffer), 0u);
    EXPECT_EQ(buffer[0], '\0');

    // Without a buffer: only whether the key is present.
    EXPECT_EQ(file.ReadIniString("Info", "Name", nullptr, 0), 11u);
    EXPECT_EQ(file.ReadIniString("Info", "Marker", nullptr, 0), 0u);
    EXPECT_EQ(file.ReadIniString(nullptr, "Name", buffer, sizeof buffer), 0u);
}

TEST_F(IniTest, ASmallBufferDoesNotTakeTheCutDefaultForAValue) {
    CFileHandle file(kPath);
    char buffer[5];
    // Five bytes hold only four characters, so a default of INI_ERROR_STRING would arrive cut to
    // "INI_" and must still count as absent. A real value is cut the same way, "hello world"
    // giving "hell" and 4.
    EXPECT_EQ(file.ReadIniString("Info", "Missing", buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(file.ReadIniString("Info", "Name", buffer, sizeof buffer), 4u);
    EXPECT_STREQ(buffer, "hell");
}

TEST_F(IniTest, AMissingFileIsNotReadNorCreated) {
    CFileHandle file("C:\\DATA\\NONE.INI");
    char buffer[8] = "x";
    // Neither call may reach the profile service, since the Windows profile write creates a file
    // that is missing.
    const auto reads = CallCount(Service::kProfile);
    EXPECT_EQ(file.ReadIniString("Info", "Name", buffer, sizeof buffer), 0u);
    EXPECT_EQ(file.WriteIniString("Info", "Name", "v"), 0);
    EXPECT_EQ(CallCount(Service::kProfile), reads);
    EXPECT_FALSE(platform::sim::FileExists("C:\\DATA\\NONE.INI"));

    CFileHandle existing(kPath);
    EXPECT_EQ(existing.WriteIniString("Info", "New", "v"), 1);
    EXPECT_EQ(existing.ReadIniString("Info", "New", buffer, sizeof buffer), 1u);
    // A null value is refused with 0; the Windows profile write would take it as a request to
    // delete the key.
    EXPECT_EQ(existing.WriteIniString("Info", "New", nullptr), 0);
}

}  // namespace
