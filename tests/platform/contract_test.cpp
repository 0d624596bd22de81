// The behaviour of the platform layer that the library leans on, checked the same way over the
// simulated machine and over the real system. Only the declarations of src/platform are used.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/modules.h"
#include "platform/mutex.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/spooler.h"
#include "platform/text.h"
#include "readonly_cleanup.h"

namespace platform {
namespace {

// Calls the platform functions on real kinds of resources and pins down their results, sizes and
// error codes. ScratchTest derives its file names from one temporary file and removes them
// afterwards, and RegistryContract clears the key named here, with everything below it, before and
// after a test. The remaining tests hold their handles in owning objects or release them by hand.
// Results that differ between machines are checked by range or by relation to each other.
// LastError has to be read before another platform call can replace it.
constexpr const char* kRegistryRoot = "Software\\MvuictContractTest";

// Strips trailing backslashes, so "C:\Temp\" becomes "C:\Temp". Callers rely on that when they
// find a file's own name at temp_.size() + 1.
std::string TempDirectory() {
    char buffer[512] = {};
    std::uint32_t length = EnvironmentVariable("TEMP", buffer, sizeof buffer);
    EXPECT_GT(length, 0u);
    // A buffer that is too small yields the length needed, which is larger than the buffer, so
    // this catches a cut value as well.
    EXPECT_LT(length, sizeof buffer);
    std::string directory(buffer, length);
    while (!directory.empty() && directory.back() == '\\')
        directory.pop_back();
    return directory;
}

// Turns each byte into one UTF-16 unit, which is right for ASCII text only.
std::u16string Widen(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// A scratch name in TEMP unique to this run, from a temporary file the platform made; every
// path handed out is deleted at the end.
class ScratchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        temp_ = TempDirectory();
        char name[300] = {};
        // The call also creates the file. While base_ exists its name stays taken, which keeps the
        // names derived from it unique too.
        ASSERT_NE(MakeTempFileName(temp_.c_str(), "mvc", name), 0u);
        base_ = name;
    }

    // Runs after the test body's locals are gone, so their handles are closed and no longer block
    // deletion. Paths that were handed out but never created, or that the test deleted itself, are
    // accepted.
    void TearDown() override {
        for (const std::string& path : paths_) {
            // A failed delete matters only if the file is still there. The likely cause is then
            // the read-only attribute, so it is cleared and the delete tried once more.
            if (!DeleteFile(path.c_str()) && FileAttributes(path.c_str()) != attributes::kInvalid) {
                ClearReadOnlyForCleanup(path.c_str());
                DeleteFile(path.c_str());
            }
            EXPECT_FALSE(FindsEntry(path.c_str())) << path;
        }
        // The base file goes last, after the names built on it.
        EXPECT_TRUE(DeleteFile(base_.c_str()));
    }

    // Notes the path before any file exists, so cleanup covers it even if the test stops early.
    // The result is a copy, so it stays valid when a later call makes the vector grow.
    std::string Path(const char* suffix) {
        paths_.push_back(base_ + "." + suffix);
        return paths_.back();
    }

    // Returns a raw handle that the caller must close, as a rule by putting it into a UniqueFile.
    static FileHandle Open(const std::string& path, std::uint32_t access, std::uint32_t share,
                           Disposition disposition,
                           std::uint32_t attributes = attributes::kNormal) {
        return OpenFile(path.c_str(), access, share, nullptr, disposition, attributes);
    }

    // The code an open fails with; kSuccess (with the handle closed again) when it opens.
    static ErrorCode OpenFailure(const std::string& path, std::uint32_t access, std::uint32_t share,
                                 Disposition disposition) {
        FileHandle file = Open(path, access, share, disposition);
        // The error code is fetched directly after the failed open, before any other call can
        // change it.
        if (file == kInvalidFile) return LastError();
        CloseFile(file);
        return kSuccess;
    }

    // Replaces any earlier content and closes the file on return, so that a test can reopen it
    // with any sharing. A failed assertion here leaves this helper, not the test that called it.
    static void WriteAll(const std::string& path, const std::string& bytes) {
        UniqueFile file(Open(path, access::kWrite, share::kNone, Disposition::kCreateAlways));
        ASSERT_TRUE(file);
        std::uint32_t written = 0;
        ASSERT_TRUE(WriteFile(file.Get(), bytes.data(), static_cast<std::uint32_t>(bytes.size()),
                              &written));
        ASSERT_EQ(written, bytes.size());
    }

    std::string temp_;
    std::string base_;
    std::vector<std::string> paths_;
};

using FileContract = ScratchTest;

TEST_F(FileContract, CreateNewAndOpenExistingFailOnTheWrongFile) {
    std::string path = Path("new");
    UniqueFile created(
        Open(path, access::kRead | access::kWrite, share::kNone, Disposition::kCreateNew));
    ASSERT_TRUE(created);
    // The handle shares nothing, so it must be closed before the file can be opened again below.
    created.Reset();

    EXPECT_EQ(
        OpenFailure(path, access::kRead | access::kWrite, share::kNone, Disposition::kCreateNew),
        kErrorFileExists);
    std::string missing = Path("missing");
    EXPECT_EQ(OpenFailure(missing, access::kRead, share::kRead, Disposition::kOpenExisting),
              kErrorFileNotFound);
    // Truncating needs a file that exists; it does not create one.
    EXPECT_EQ(OpenFailure(missing, access::kWrite, share::kRead, Disposition::kTruncateExisting),
              kErrorFileNotFound);

    UniqueFile existing(Open(path, access::kRead, share::kRead, Disposition::kOpenAlways));
    EXPECT_TRUE(existing);
    EXPECT_EQ(LastError(), kErrorAlreadyExists);  // success on a file that was there says so
}

TEST_F(FileContract, ReadWriteSeekSizeAndTruncate) {
    std::string path = Path("data");
    UniqueFile file(
        Open(path, access::kRead | access::kWrite, share::kNone, Disposition::kCreateAlways));
    ASSERT_TRUE(file);
    std::uint32_t done = 0;
    ASSERT_TRUE(WriteFile(file.Get(), "hello world", 11, &done));
    EXPECT_EQ(done, 11u);
    // The 99 shows that the upper half of the size is really written, not left alone for small
    // files.
    std::uint32_t high = 99;
    EXPECT_EQ(FileSize(file.Get(), &high), 11u);
    EXPECT_EQ(high, 0u);

    EXPECT_EQ(SeekFile(file.Get(), 6, nullptr, SeekOrigin::kBegin), 6u);
    char buffer[16] = {};
    // Asks for 10 bytes where 5 remain after position 6. A short read counts as success, so
    // callers must look at the count.
    ASSERT_TRUE(ReadFile(file.Get(), buffer, 10, &done));
    EXPECT_EQ(done, 5u);
    EXPECT_STREQ(buffer, "world");
    ASSERT_TRUE(ReadFile(file.Get(), buffer, 10, &done));
    EXPECT_EQ(done, 0u);  // at the end: success, nothing read

    // The position was 11, at the end, so five back is 6.
    EXPECT_EQ(SeekFile(file.Get(), -5, nullptr, SeekOrigin::kCurrent), 6u);
    std::int32_t distanceHigh = 0;
    EXPECT_EQ(SeekFile(file.Get(), 0, &distanceHigh, SeekOrigin::kEnd), 11u);
    EXPECT_EQ(distanceHigh, 0);
    // From 11, twenty back would lie before the start, so the seek fails. The next seek counts
    // from the beginning and does not depend on where this one left the position.
    EXPECT_EQ(SeekFile(file.Get(), -20, nullptr, SeekOrigin::kCurrent), kInvalidPosition);

    EXPECT_EQ(SeekFile(file.Get(), 5, nullptr, SeekOrigin::kBegin), 5u);
    // Cuts the file at the current position, so the seek to 5 just before decides that "hello"
    // remains.
    ASSERT_TRUE(TruncateFile(file.Get()));
    EXPECT_EQ(FileSize(file.Get()), 5u);
    // Truncation leaves the position at the new end; without this seek the read would return
    // nothing.
    EXPECT_EQ(SeekFile(file.Get(), 0, nullptr, SeekOrigin::kBegin), 0u);
    std::memset(buffer, 0, sizeof buffer);
    ASSERT_TRUE(ReadFile(file.Get(), buffer, sizeof buffer, &done));
    EXPECT_STREQ(buffer, "hello");
    // Opened without sharing, so the reopening below would fail while this handle lives.
    file.Reset();

    UniqueFile emptied(Open(path, access::kWrite, share::kNone, Disposition::kTruncateExisting));
    ASSERT_TRUE(emptied);
    EXPECT_EQ(FileSize(emptied.Get()), 0u);
    // A handle opened for writing only cannot read.
    EXPECT_FALSE(ReadFile(emptied.Get(), buffer, 1, &done));
}

TEST_F(FileContract, OpensThatConflictInAccessAndSharingFail) {
    std::string path = Path("shared");
    WriteAll(path, "x");
    {
        UniqueFile exclusive(
            Open(path, access::kRead | access::kWrite, share::kNone, Disposition::kOpenExisting));
        ASSERT_TRUE(exclusive);
        // Offering to share everything does not help the newcomer: the handle already open has to
        // permit the access too.
        EXPECT_EQ(OpenFailure(path, access::kRead, share::kRead | share::kWrite,
                              Disposition::kOpenExisting),
                  kErrorSharingViolation);
    }
    // This handle stays open to the end of the test and causes each refusal that follows,
    // including that of the delete.
    UniqueFile reader(Open(path, access::kRead, share::kRead, Disposition::kOpenExisting));
    ASSERT_TRUE(reader);
    UniqueFile secondReader(Open(path, access::kRead, share::kRead, Disposition::kOpenExisting));
    EXPECT_TRUE(secondReader);
    // The readers do not share writing...
    EXPECT_EQ(
        OpenFailure(path, access::kWrite, share::kRead | share::kWrite, Disposition::kOpenExisting),
        kErrorSharingViolation);
    // ...and a new reader must share the reading they already do.
    EXPECT_EQ(OpenFailure(path, access::kRead, share::kNone, Disposition::kOpenExisting),
              kErrorSharingViolation);
    // An open file cannot be deleted.
    EXPECT_FALSE(DeleteFile(path.c_str()));
    EXPECT_EQ(LastError(), kErrorSharingViolation);
}

TEST_F(FileContract, DeleteAndFindsEntry) {
    std::string path = Path("found");
    WriteAll(path, "abc");
    EXPECT_TRUE(FindsEntry(path.c_str()));
    std::string upper = path;
    // Maps only a to z, by subtracting 32 ('a' 97 becomes 'A' 65), and leaves digits, the colon
    // and the backslashes as they are.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    EXPECT_TRUE(FindsEntry(upper.c_str())) << "file names match without regard to case";
    EXPECT_TRUE(FindsEntryW(Widen(path).c_str()));
    EXPECT_TRUE(FindsEntry(temp_.c_str())) << "a directory is an entry too";

    // Deletes under the upper-case name and then looks for the original one, which shows that both
    // mean one file.
    EXPECT_TRUE(DeleteFile(upper.c_str()));
    EXPECT_FALSE(FindsEntry(path.c_str()));
    EXPECT_FALSE(DeleteFile(path.c_str()));
    EXPECT_EQ(LastError(), kErrorFileNotFound);

    std::string wide = Path("wide");
    // Creates the file through the wide call, finds it through the narrow one and deletes it
    // through the wide one: both forms must reach the same file.
    UniqueFile file(OpenFileW(Widen(wide).c_str(), access::kWrite, share::kNone, nullptr,
                              Disposition::kCreateNew, attributes::kNormal));
    ASSERT_TRUE(file);
    file.Reset();
    EXPECT_TRUE(FindsEntry(wide.c_str()));
    EXPECT_TRUE(DeleteFileW(Widen(wide).c_str()));
    EXPECT_FALSE(FindsEntry(wide.c_str()));
}

TEST_F(FileContract, AttributesIncludingReadOnly) {
    std::string plain = Path("plain");
    WriteAll(plain, "p");
    std::uint32_t bits = FileAttributes(plain.c_str());
    ASSERT_NE(bits, attributes::kInvalid);
    // Tests two bits instead of comparing the whole value, since the system may set others, such
    // as the archive bit, on a plain file.
    EXPECT_EQ(bits & (attributes::kReadOnly | attributes::kDirectory), 0u);
    EXPECT_NE(FileAttributes(temp_.c_str()) & attributes::kDirectory, 0u);
    EXPECT_EQ(FileAttributes(Path("absent").c_str()), attributes::kInvalid);

    std::string locked = Path("readonly");
    {
        // The handle that creates a read-only file may still write it.
        UniqueFile file(Open(locked, access::kWrite, share::kNone, Disposition::kCreateNew,
                             attributes::kReadOnly));
        ASSERT_TRUE(file);
        std::uint32_t done = 0;
        EXPECT_TRUE(WriteFile(file.Get(), "r", 1, &done));
    }
    // (Opening it for writing fails too, except under Wine run by root, which the contract
    // leaves out.)
    EXPECT_NE(FileAttributes(locked.c_str()) & attributes::kReadOnly, 0u);
    // The writing handle closed with the block above, so the refusal comes from the attribute.
    // That is why the code is access denied here and a sharing violation for a file that is still
    // open.
    EXPECT_FALSE(DeleteFile(locked.c_str()));
    EXPECT_EQ(LastError(), kErrorAccessDenied);
    UniqueFile reader(Open(locked, access::kRead, share::kRead, Disposition::kOpenExisting));
    EXPECT_TRUE(reader);
}

TEST_F(FileContract, TempFileNamesAndFileStatus) {
    char first[300] = {};
    char second[300] = {};
    ASSERT_NE(MakeTempFileName(temp_.c_str(), "mvx", first), 0u);
    // The platform chose this name, not Path, so it has to be entered by hand for cleanup.
    // Entering it before the second call covers a failure there.
    paths_.push_back(first);
    ASSERT_NE(MakeTempFileName(temp_.c_str(), "mvx", second), 0u);
    paths_.push_back(second);
    EXPECT_STRNE(first, second);
    for (const char* name : {first, second}) {
        std::string text(name);
        // Leaves room for the separator, the three letters of the prefix and at least one
        // character more, so the substr below stays in range.
        ASSERT_GT(text.size(), temp_.size() + 4);
        EXPECT_EQ(text.substr(temp_.size() + 1, 3), "mvx") << text;
        FileStatus status{};
        ASSERT_TRUE(QueryFileStatus(name, &status)) << "the name's file is made, empty";
        EXPECT_EQ(status.size, 0);
    }

    std::string path = Path("status");
    WriteAll(path, "12345");
    FileStatus status{};
    ASSERT_TRUE(QueryFileStatus(path.c_str(), &status));
    EXPECT_EQ(status.size, 5);
    auto now = static_cast<std::int64_t>(std::time(nullptr));
    // Compares in seconds since 1970 and allows two minutes either way, for coarse file times and
    // clocks that differ slightly.
    EXPECT_LE(std::abs(status.modified - now), 120) << "modified " << status.modified;
    EXPECT_FALSE(QueryFileStatus(Path("nothing").c_str(), &status));
}

using ProfileContract = ScratchTest;

TEST_F(ProfileContract, ReadsValuesAndDefaults) {
    std::string path = Path("ini");
    // The blanks around "Spaced" and its value are deliberate: both are trimmed on reading, while
    // the blank inside the value stays.
    WriteAll(path,
             "[Alpha]\r\nKey=Value\r\nNum=42abc\r\nWord=x1\r\n\r\n[Beta]\r\n  Spaced  =  "
             "inner text  \r\n");
    char buffer[64];
    struct Case {
        const char* section;
        const char* key;
        const char* file;
        const char* expected;
    };
    // Held in a variable because the table below keeps only the pointer, which must stay valid
    // through the loop. The file is never created.
    std::string missingFile = Path("noini");
    const Case cases[] = {
        {"Alpha", "Key", path.c_str(), "Value"},
        {"ALPHA", "kEY", path.c_str(), "Value"},  // names without regard to case
        {"Beta", "Spaced", path.c_str(), "inner text"},
        {"Alpha", "Missing", path.c_str(), "fallback"},
        {"Gamma", "Key", path.c_str(), "fallback"},
        {"Alpha", "Key", missingFile.c_str(), "fallback"},
    };
    for (const Case& c : cases) {
        std::uint32_t count =
            ReadProfileString(c.section, c.key, "fallback", buffer, sizeof buffer, c.file);
        EXPECT_STREQ(buffer, c.expected) << c.section << "/" << c.key;
        // The count leaves out the terminator, also when the default was copied.
        EXPECT_EQ(count, std::strlen(c.expected));
    }

    // Three bytes hold two characters and the terminator, and the count is that of the characters
    // copied, not of the full value.
    EXPECT_EQ(ReadProfileString("Alpha", "Key", "", buffer, 3, path.c_str()), 2u);
    EXPECT_STREQ(buffer, "Va") << "a value that does not fit is cut to size - 1";

    // Reading a number stops at the first character that is not a digit, so "42abc" gives 42. A
    // value without leading digits gives 0, not the default; the 7 appears only when the key is
    // missing.
    EXPECT_EQ(ReadProfileInt("Alpha", "Num", 7, path.c_str()), 42u);
    EXPECT_EQ(ReadProfileInt("Alpha", "Word", 7, path.c_str()), 0u);
    EXPECT_EQ(ReadProfileInt("Alpha", "Missing", 7, path.c_str()), 7u);

    // This call goes to the system's own win.ini, so the test asks for a section that should not
    // exist and writes nothing.
    EXPECT_EQ(ReadWinIniString("MvuictContractTest", "Missing", "dflt", buffer, sizeof buffer), 4u);
    EXPECT_STREQ(buffer, "dflt");
}

TEST_F(ProfileContract, WritesAndDeletesKeys) {
    std::string path = Path("written");
    WriteAll(path, "[Keep]\r\nA=1\r\n");
    char buffer[32];
    ASSERT_TRUE(WriteProfileString("Keep", "B", "two", path.c_str()));
    ASSERT_TRUE(WriteProfileString("Fresh", "C", "three", path.c_str()));
    // Section and key differ in case from the file's "[Keep]" and "A", and the write must replace
    // that value, as the read below shows.
    ASSERT_TRUE(WriteProfileString("keep", "a", "one", path.c_str()));
    ReadProfileString("Keep", "A", "", buffer, sizeof buffer, path.c_str());
    EXPECT_STREQ(buffer, "one");
    ReadProfileString("Keep", "B", "", buffer, sizeof buffer, path.c_str());
    EXPECT_STREQ(buffer, "two");
    ReadProfileString("Fresh", "C", "", buffer, sizeof buffer, path.c_str());
    EXPECT_STREQ(buffer, "three");

    // A null value deletes the key. The default "gone" in the read that follows tells a deleted
    // key from one with an empty value.
    ASSERT_TRUE(WriteProfileString("Keep", "B", nullptr, path.c_str()));
    ReadProfileString("Keep", "B", "gone", buffer, sizeof buffer, path.c_str());
    EXPECT_STREQ(buffer, "gone");
}

// Every test starts and ends without the test's key.
class RegistryContract : public ::testing::Test {
  protected:
    // Clears what a run that broke off before its TearDown may have left behind.
    void SetUp() override { RemoveTree(kRegistryRoot); }
    void TearDown() override {
        RemoveTree(kRegistryRoot);
        RegKey key = kNoKey;
        EXPECT_EQ(OpenRegKey(RegRoot::kCurrentUser, kRegistryRoot, regaccess::kRead, &key),
                  kErrorFileNotFound);
    }

    // Removes a key and everything below it, children first, because DeleteRegKey refuses a key
    // that has subkeys. An absent key is no error, so it can run before anything was created. The
    // path must contain a backslash, since the last part is deleted through its parent.
    static void RemoveTree(const std::string& path) {
        RegKey raw = kNoKey;
        if (OpenRegKey(RegRoot::kCurrentUser, path.c_str(), regaccess::kAll, &raw) != kSuccess) {
            return;
        }
        UniqueRegKey key(raw);
        // The names are collected before anything is deleted; deleting during the enumeration
        // would shift the indexes and skip keys.
        std::vector<std::string> children;
        char name[256];
        for (std::uint32_t index = 0;; ++index) {
            // In: the size of the buffer; out: the length of the name. It must therefore be set
            // again for each call.
            std::uint32_t size = sizeof name;
            if (EnumRegSubKey(key.Get(), index, name, &size, nullptr, nullptr, nullptr) !=
                kSuccess) {
                break;
            }
            children.emplace_back(name);
        }
        // Closes the key before it and its children are deleted.
        key.Reset();
        for (const std::string& child : children)
            RemoveTree(path + "\\" + child);
        // For the root key this splits off "Software" as the parent and leaves
        // "MvuictContractTest" as the name to delete.
        std::size_t split = path.rfind('\\');
        RegKey parent = kNoKey;
        ASSERT_EQ(OpenRegKey(RegRoot::kCurrentUser, path.substr(0, split).c_str(), regaccess::kAll,
                             &parent),
                  kSuccess);
        UniqueRegKey parentKey(parent);
        EXPECT_EQ(DeleteRegKey(parent, path.substr(split + 1).c_str()), kSuccess);
    }

    // Creates or opens the key and hands its ownership to the caller. A failure is reported here,
    // but the function still returns, so callers that need the key check it themselves.
    static UniqueRegKey Create(const std::string& path, RegDisposition* disposition = nullptr) {
        RegKey key = kNoKey;
        EXPECT_EQ(CreateRegKey(RegRoot::kCurrentUser, path.c_str(), 0, regaccess::kAll, nullptr,
                               &key, disposition),
                  kSuccess);
        return UniqueRegKey(key);
    }
};

TEST_F(RegistryContract, ValuesWithTheirSizesAndTypes) {
    std::string leaf = std::string(kRegistryRoot) + "\\Child\\Grand";
    RegDisposition disposition{};
    UniqueRegKey key = Create(leaf, &disposition);
    ASSERT_TRUE(key);
    EXPECT_EQ(disposition, RegDisposition::kCreatedNew) << "missing parents are made";
    // The returned key is a temporary that closes at the end of the statement; the call is made
    // for its disposition alone.
    EXPECT_TRUE(Create(leaf, &disposition));
    EXPECT_EQ(disposition, RegDisposition::kOpenedExisting);

    const std::uint8_t blob[3] = {1, 2, 3};
    const std::uint32_t count = 0x12345678;
    // The length of a string value includes its terminator: four letters and one zero byte make 5,
    // the size the queries below report.
    ASSERT_EQ(SetRegValue(key.Get(), "Name", RegType::kString, "text", 5), kSuccess);
    ASSERT_EQ(SetRegValue(key.Get(), "Blob", RegType::kBinary, blob, sizeof blob), kSuccess);
    ASSERT_EQ(SetRegValue(key.Get(), "Count", RegType::kDword, &count, sizeof count), kSuccess);

    RegType type = RegType::kNone;
    std::uint32_t size = 0;
    EXPECT_EQ(QueryRegValue(key.Get(), "Name", &type, nullptr, &size), kSuccess);
    EXPECT_EQ(type, RegType::kString);
    EXPECT_EQ(size, 5u) << "a size query with no buffer";

    char small[2];
    size = sizeof small;
    EXPECT_EQ(QueryRegValue(key.Get(), "Name", nullptr, small, &size), kErrorMoreData);
    EXPECT_EQ(size, 5u) << "the size needed, also when it does not fit";

    char text[8] = {};
    // The previous query replaced the size with that of the value, so it must be reset to the
    // buffer's size before the next one.
    size = sizeof text;
    EXPECT_EQ(QueryRegValue(key.Get(), "Name", nullptr, text, &size), kSuccess);
    EXPECT_STREQ(text, "text");

    std::uint8_t bytes[8] = {};
    size = sizeof bytes;
    // Written as "Blob" and read as "blob": value names match without regard to case, as "COUNT"
    // does below.
    EXPECT_EQ(QueryRegValue(key.Get(), "blob", &type, bytes, &size), kSuccess);
    EXPECT_EQ(type, RegType::kBinary);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(std::memcmp(bytes, blob, 3), 0);

    std::uint32_t read = 0;
    size = sizeof read;
    EXPECT_EQ(QueryRegValue(key.Get(), "COUNT", &type, &read, &size), kSuccess);
    EXPECT_EQ(type, RegType::kDword);
    EXPECT_EQ(read, count);

    size = sizeof bytes;
    EXPECT_EQ(QueryRegValue(key.Get(), "Absent", nullptr, bytes, &size), kErrorFileNotFound);

    // A null and an empty name both mean the key's default value.
    ASSERT_EQ(SetRegValue(key.Get(), "", RegType::kString, "dflt", 5), kSuccess);
    size = sizeof text;
    EXPECT_EQ(QueryRegValue(key.Get(), nullptr, &type, text, &size), kSuccess);
    EXPECT_STREQ(text, "dflt");

    // Key names match without regard to case too.
    RegKey other = kNoKey;
    // The key is opened a second time with reading rights only, while the first handle with full
    // access stays open for the deletes at the end.
    ASSERT_EQ(OpenRegKey(RegRoot::kCurrentUser, "SOFTWARE\\mvuictcontracttest\\CHILD\\grand",
                         regaccess::kRead, &other),
              kSuccess);
    UniqueRegKey reader(other);
    size = sizeof text;
    EXPECT_EQ(QueryRegValue(reader.Get(), "name", nullptr, text, &size), kSuccess);
    // The read-only handle may not write.
    EXPECT_EQ(SetRegValue(reader.Get(), "Name", RegType::kString, "x", 2), kErrorAccessDenied);
    EXPECT_EQ(
        OpenRegKey(RegRoot::kCurrentUser, (leaf + "\\Absent").c_str(), regaccess::kRead, &other),
        kErrorFileNotFound);

    ASSERT_EQ(DeleteRegValue(key.Get(), "Name"), kSuccess);
    // The query has no buffer, so the error can only mean that the value is gone.
    EXPECT_EQ(QueryRegValue(key.Get(), "Name", nullptr, nullptr, &size), kErrorFileNotFound);
    EXPECT_EQ(DeleteRegValue(key.Get(), "Name"), kErrorFileNotFound);
}

TEST_F(RegistryContract, SubkeysInfoEnumerationAndDeletion) {
    UniqueRegKey root = Create(kRegistryRoot);
    ASSERT_TRUE(root);
    Create(std::string(kRegistryRoot) + "\\Beta");
    // Creates AlphaLonger on the way to Inner, which gives the root a child that has a child of
    // its own.
    Create(std::string(kRegistryRoot) + "\\AlphaLonger\\Inner");
    std::uint32_t one = 1;
    ASSERT_EQ(SetRegValue(root.Get(), "V1", RegType::kDword, &one, 4), kSuccess);
    ASSERT_EQ(SetRegValue(root.Get(), "V2", RegType::kDword, &one, 4), kSuccess);

    RegKeyInfo info{};
    ASSERT_EQ(QueryRegKeyInfo(root.Get(), &info), kSuccess);
    // Counts direct children only: Beta and AlphaLonger, but not Inner.
    EXPECT_EQ(info.subKeys, 2u);
    // The length of "AlphaLonger" without a terminator, so a buffer for the names needs one
    // character more.
    EXPECT_EQ(info.longestSubKeyName, 11u);
    EXPECT_EQ(info.values, 2u);

    // A set, because the test does not depend on the order in which the keys are listed.
    std::set<std::string> names;
    char name[64];
    std::uint32_t index = 0;
    for (;; ++index) {
        std::uint32_t size = sizeof name;
        std::uint64_t written = 0;
        ErrorCode result =
            EnumRegSubKey(root.Get(), index, name, &size, nullptr, nullptr, &written);
        // Running out of items is the normal end of the loop; any other failure ends the test at
        // the assertion below.
        if (result == kErrorNoMoreItems) break;
        ASSERT_EQ(result, kSuccess);
        EXPECT_EQ(size, std::strlen(name));
        EXPECT_NE(written, 0u);
        names.insert(name);
    }
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(names, (std::set<std::string>{"AlphaLonger", "Beta"}));
    // Even the shorter name, "Beta", needs 5 bytes with its terminator, so 4 are too few whichever
    // key comes first.
    std::uint32_t tiny = 4;
    EXPECT_EQ(EnumRegSubKey(root.Get(), 0, name, &tiny, nullptr, nullptr, nullptr), kErrorMoreData);

    EXPECT_NE(DeleteRegKey(root.Get(), "AlphaLonger"), kSuccess) << "it still has a subkey";
    // The name may be a path below the open key. With Inner gone, AlphaLonger has no subkeys left
    // and can be deleted next.
    EXPECT_EQ(DeleteRegKey(root.Get(), "AlphaLonger\\Inner"), kSuccess);
    EXPECT_EQ(DeleteRegKey(root.Get(), "alphalonger"), kSuccess);
    EXPECT_EQ(DeleteRegKey(root.Get(), "AlphaLonger"), kErrorFileNotFound);
    ASSERT_EQ(QueryRegKeyInfo(root.Get(), &info), kSuccess);
    EXPECT_EQ(info.subKeys, 1u);
}

TEST(MemoryContract, MovableBlocksCountTheirLocks) {
    GlobalHandle block = AllocateMovable(64);
    ASSERT_NE(block, nullptr);
    // At least 64, since the system may round a block up.
    EXPECT_GE(BlockSize(block), 64u);
    auto* bytes = static_cast<std::uint8_t*>(LockBlock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_TRUE(std::all_of(bytes, bytes + 64, [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(BlockFromAddress(bytes), block);

    // The second lock raises the count to 2 and returns the same address, so two unlocks are
    // needed.
    EXPECT_EQ(LockBlock(block), bytes) << "the address holds for the block's life";
    EXPECT_TRUE(UnlockBlock(block)) << "locked twice, so still locked";
    // Unlocking to zero returns false, just as a failure does, and only the error code tells them
    // apart. The 99 shows that the call itself resets it.
    SetLastError(99);
    EXPECT_FALSE(UnlockBlock(block));
    EXPECT_EQ(LastError(), kSuccess) << "no longer locked is not a failure";
    EXPECT_FALSE(UnlockBlock(block)) << "not locked at all";
    EXPECT_TRUE(FreeBlock(block));

    auto* fixed = static_cast<std::uint8_t*>(AllocateFixed(32));
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(std::all_of(fixed, fixed + 32, [](std::uint8_t b) { return b == 0; }));
    FreeFixed(fixed);
    // Freeing null is allowed and does nothing.
    FreeFixed(nullptr);
}

TEST(TextContract, AsciiConversionsAndComparison) {
    // With no buffer the call returns the size needed: five letters and the terminator.
    EXPECT_EQ(AnsiToWide("Hello", nullptr, 0), 6);
    char16_t wide[8] = {};
    EXPECT_EQ(AnsiToWide("Hello", wide, 8), 6);
    EXPECT_EQ(std::u16string(wide), u"Hello");
    // Unlike the profile strings, a text that does not fit is not cut; the result is 0.
    EXPECT_EQ(AnsiToWide("Hello", wide, 3), 0) << "does not fit";

    EXPECT_EQ(WideToAnsi(u"Hello", nullptr, 0), 6);
    char ansi[8] = {};
    EXPECT_EQ(WideToAnsi(u"Hello", ansi, 8), 6);
    EXPECT_STREQ(ansi, "Hello");

    // Bytes below 0x80 do not begin a double-byte character in the ANSI code pages. Higher bytes
    // depend on the machine's code page and are left out.
    for (int byte = 0; byte < 0x80; ++byte) {
        EXPECT_FALSE(IsDoubleByteLead(static_cast<std::uint8_t>(byte))) << byte;
    }
    const char* text = "ab";
    EXPECT_EQ(NextChar(text), text + 1);
    EXPECT_EQ(NextChar(text + 2), text + 2) << "stops at the terminator";
    EXPECT_EQ(PreviousChar(text, text + 2), text + 1);
    // Going back from the start stays at the start, so a loop cannot run off the front of the
    // text.
    EXPECT_EQ(PreviousChar(text, text), text);

    EXPECT_EQ(CompareText("abc", "abc"), 0);
    EXPECT_LT(CompareText("abc", "abd"), 0);
    EXPECT_GT(CompareText("abd", "abc"), 0);
    EXPECT_NE(CompareText("abc", "ABC"), 0) << "with regard to case";
    // By byte value 'B' (66) would come before 'a' (97), so a plain strcmp would give the opposite
    // sign.
    EXPECT_LT(CompareText("a", "B"), 0) << "in the order of words, not of bytes";
    EXPECT_LT(CompareText("ab", "abc"), 0);
}

TEST(EnvironmentContract, MissingVariablesAndSmallBuffers) {
    char buffer[512];
    EXPECT_EQ(EnvironmentVariable("MVUICT_SURELY_NOT_SET_1234", buffer, sizeof buffer), 0u);
    std::uint32_t length = EnvironmentVariable("TEMP", buffer, sizeof buffer);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(std::strlen(buffer), length);
    char tiny[2] = {'?', '?'};
    // On success the result leaves out the terminator, and on a short buffer it includes it. A
    // result not smaller than the buffer therefore means that the value did not fit.
    EXPECT_EQ(EnvironmentVariable("temp", tiny, sizeof tiny), length + 1)
        << "the length needed, terminator included; names without regard to case";
}

TEST(ModuleContract, MissingModulesAndTheSystemDirectories) {
    SetLastError(0);
    EXPECT_EQ(LoadModule("mvuict_no_such_module.dll"), kNoModule);
    EXPECT_EQ(LastError(), kErrorModuleNotFound);
    // A full path into a folder that does not exist fails in the same way with flags as a bare
    // name does without them.
    EXPECT_EQ(LoadModuleEx("C:\\mvuict_no_such_folder\\missing.dll",
                           loadflags::kAsDataFile | loadflags::kWithAlteredSearchPath),
              kNoModule);
    std::uint16_t language = 0;
    EXPECT_FALSE(FileVersionLanguage("C:\\mvuict_no_such_folder\\missing.dll", &language));

    // Both functions have the same signature and the same rules, so one loop checks them through a
    // pointer.
    for (auto directory : {&SystemDirectory, &WindowsDirectory}) {
        char buffer[300] = {};
        std::uint32_t length = directory(buffer, sizeof buffer);
        // More than the three characters of a bare drive root such as "C:\".
        ASSERT_GT(length, 3u);
        EXPECT_EQ(std::strlen(buffer), length);
        EXPECT_NE(buffer[length - 1], '\\') << buffer;
        EXPECT_EQ(buffer[1], ':') << buffer;
        char tiny[3] = {};
        EXPECT_EQ(directory(tiny, sizeof tiny), length + 1);
    }
}

TEST(SpoolerContract, UnknownPrinterDoesNotOpen) {
    EXPECT_EQ(OpenPrinter("Mvuict Contract No Such Printer"), kNoPrinter);
    EXPECT_EQ(LastError(), kErrorInvalidPrinterName);
}

// A machine without printers has no default; one with printers names one that opens.
TEST(SpoolerContract, TheDefaultPrinterOpensUnderItsName) {
    std::string name;
    const ErrorCode code = DefaultPrinterName(&name);
    // Having no default printer is a valid state of a machine, so it skips the test; any other
    // error fails it below.
    if (code == kErrorFileNotFound) GTEST_SKIP() << "no default printer on this machine";
    ASSERT_EQ(code, kSuccess);
    ASSERT_FALSE(name.empty());
    UniquePrinter printer(OpenPrinter(name.c_str()));
    ASSERT_TRUE(printer) << name;
    PrinterDetails details;
    ASSERT_EQ(QueryPrinterDetails(printer.Get(), &details), kSuccess);
    EXPECT_EQ(details.printerName, name);
}

// The bounds are wide because the test checks that the fields are filled and counted as expected,
// with months and days from 1 and the day of the week up to 6, not that the clock is right.
TEST(ClockContract, LocalTimeIsPlausible) {
    LocalTime now = CurrentLocalTime();
    EXPECT_GE(now.year, 2020);
    EXPECT_LT(now.year, 2200);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_LE(now.dayOfWeek, 6);
    EXPECT_LE(now.hour, 23);
    EXPECT_LE(now.milliseconds, 999);
}

TEST(MutexContract, CreateWaitReleaseClose) {
    // Named mutexes are visible to other processes, so the time in seconds and milliseconds keeps
    // two runs from meeting on one name.
    std::string name = "MvuictContractTest_" + std::to_string(std::time(nullptr)) + "_" +
                       std::to_string(CurrentLocalTime().milliseconds);
    UniqueMutex mutex(CreateNamedMutex(name.c_str()));
    ASSERT_TRUE(mutex);
    EXPECT_EQ(WaitForMutex(mutex.Get(), 0), kWaitAcquired);
    // The owning thread does not block itself, but each successful wait needs its own release,
    // which is why two follow below.
    EXPECT_EQ(WaitForMutex(mutex.Get(), 0), kWaitAcquired) << "the owner takes it again";

    UniqueMutex same(CreateNamedMutex(name.c_str()));
    ASSERT_TRUE(same);
    EXPECT_EQ(LastError(), kErrorAlreadyExists);
    std::uint32_t elsewhere = kWaitFailed;
    // Ownership belongs to the thread, not to the handle. On this thread the wait would succeed at
    // once, so a second thread is needed to see the mutex taken.
    std::thread([&] { elsewhere = WaitForMutex(same.Get(), 10); }).join();
    EXPECT_EQ(elsewhere, kWaitTimedOut) << "another thread waits while this one owns it";

    EXPECT_TRUE(ReleaseMutex(mutex.Get()));
    EXPECT_TRUE(ReleaseMutex(mutex.Get()));
    EXPECT_FALSE(ReleaseMutex(mutex.Get())) << "no longer owned";
    std::thread([&] {
        elsewhere = WaitForMutex(same.Get(), 1000);
        // The thread gives the mutex back before it ends; otherwise it would be left abandoned.
        if (elsewhere == kWaitAcquired) ReleaseMutex(same.Get());
    }).join();
    EXPECT_EQ(elsewhere, kWaitAcquired);
    // Release takes the handle out of its owner, so that it is closed once here and not again by
    // the destructor.
    EXPECT_TRUE(CloseMutex(same.Release()));
}

}  // namespace
}  // namespace platform
