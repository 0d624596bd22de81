// The user-settings store against its file: loading, defaults, version errors, files that cannot
// be read, saves that fail, and the add, replace and delete rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/userdata/user_data_fixture.h"
#include "platform/files.h"

namespace {

namespace sim = platform::sim;
using udtest::FileBytes;
using udtest::kPapers;
using udtest::kSettings;
using udtest::kUcfPath;
using udtest::LoadAt;
using udtest::PutAt;
using udtest::Stores;
using udtest::Value;
using userdata::UserPaperRecord;
using userdata::UserSettingRecord;

// The offsets follow the fixture's capacities: settings start at 16, papers at 16 + 3 * 1448 =
// 4360, and the file ends at 4360 + 4 * 192 = 5128. An image with other capacities needs its own
// size.
constexpr std::size_t kSettingsStart = sizeof(userdata::UcfHeader);
constexpr std::size_t kPapersStart = kSettingsStart + kSettings * sizeof(UserSettingRecord);
constexpr std::size_t kFileSize = kPapersStart + kPapers * sizeof(UserPaperRecord);

// For example, setting 1 starts at 16 + 1448 = 1464 and paper 1 at 4360 + 192 = 4552.
std::size_t SettingOffset(int i) { return kSettingsStart + i * sizeof(UserSettingRecord); }
std::size_t PaperOffset(int i) { return kPapersStart + i * sizeof(UserPaperRecord); }

// The source decides how a setting counts when it lies in a file: 2 is used and 3 is freed.
// Records meant for AddUserSetting are made with 0, since that call sets the source itself. The
// name must fit the field with its terminator, as strcpy does not check.
UserSettingRecord SettingRecord(const char* name, std::int16_t source) {
    UserSettingRecord record{};
    std::strcpy(record.Name, name);
    record.DevMode.Private.SettingSource = source;
    record.DevMode.dmCopies = 7;
    return record;
}

// State 2 is a used paper. The id 0x300 is the first one the store hands out, so a file with one
// such paper looks like one the store wrote.
UserPaperRecord PaperRecord(const char* name, std::int16_t state) {
    UserPaperRecord paper{};
    std::strcpy(paper.Name, name);
    paper.State = state;
    paper.Id = 0x300;
    return paper;
}

// A file as the configuration lays it out, with the header's version and capacities given.
std::string UcfFile(std::uint16_t version, std::uint16_t settings, std::uint16_t papers) {
    // The size comes from the fixture's capacities and not from the arguments. A test can
    // therefore write a header that disagrees with the real layout.
    std::string bytes(kFileSize, '\0');
    userdata::UcfHeader header{version, 0, 1448, settings, 192, papers, 1};
    PutAt(bytes, 0, header);
    return bytes;
}

// A valid file with one used setting "Mine" and one used paper "Own".
std::string FileWithOneOfEach() {
    // The file for the tests that must notice a lost record: each array has something to lose, and
    // both are found again by count or name.
    std::string bytes = UcfFile(0x1000, kSettings, kPapers);
    PutAt(bytes, SettingOffset(0), SettingRecord("Mine", 2));
    PutAt(bytes, PaperOffset(0), PaperRecord("Own", 2));
    return bytes;
}

// Sharing nothing makes other opens of the path fail for as long as the handle lives. The caller
// owns the handle and must close it; the tests hand it to a UniqueFile for that.
platform::FileHandle LockFile(const char* path) {
    return platform::OpenFile(path, platform::access::kRead, platform::share::kNone, nullptr,
                              platform::Disposition::kOpenExisting, platform::attributes::kNormal);
}

// The first such call on a new store also loads it. If the call fails, -1 comes back, which no
// expected count equals.
int SettingCount(Stores& stores) {
    int count = -1;
    stores.GetUserSettingCount(&count);
    return count;
}
int PaperCount(Stores& stores) {
    int count = -1;
    stores.GetUserPaperCount(&count);
    return count;
}
// The checks here are EXPECT and not ASSERT because a fatal assertion can only be used in a
// function returning void. After a failure the filler -12345 comes back, so the caller's
// comparison fails as well.
int PaperValue(Stores& stores, int (CUserSettingsFile::*get)(int, int*), int index) {
    int value = -12345;
    EXPECT_EQ((stores.*get)(index, &value), 1);
    return value;
}
std::string PaperName(Stores& stores, int index) {
    char name[128] = {};
    EXPECT_EQ(stores.GetUserPaperName(index, name, sizeof name), 1);
    return name;
}
// The call's answer is not checked, since a setting getter answers 0 when it has to cut the text.
// An unreadable index gives an empty string.
std::string SettingName(Stores& stores, int index) {
    char name[256] = {};
    stores.GetUserSettingName(index, name, sizeof name);
    return name;
}
DriverDevMode SettingDevMode(Stores& stores, int index) {
    DriverDevMode devMode{};
    EXPECT_EQ(stores.GetUserSettingDevMode(index, &devMode, sizeof devMode), 1);
    return devMode;
}

using UserSettingsFileTest = UserDataTest;

// The first use of a store without a file creates one and writes it at once. Besides the counts,
// the bytes on disk are checked, because they are what the next store will load.
TEST_F(UserSettingsFileTest, AMissingFileBecomesEmptySettingsAndDefaultPapers) {
    Stores stores;
    EXPECT_EQ(SettingCount(stores), 0);
    EXPECT_EQ(PaperCount(stores), 0);

    const std::string bytes = FileBytes(kUcfPath);
    ASSERT_EQ(bytes.size(), kFileSize);
    const auto header = LoadAt<userdata::UcfHeader>(bytes, 0);
    EXPECT_EQ(Value(header.Version), 0x1000);
    EXPECT_EQ(Value(header.Reserved2), 0);
    EXPECT_EQ(Value(header.SettingRecordSize), 1448);
    EXPECT_EQ(Value(header.SettingCapacity), kSettings);
    EXPECT_EQ(Value(header.PaperRecordSize), 192);
    EXPECT_EQ(Value(header.PaperCapacity), kPapers);
    EXPECT_EQ(Value(header.Reserved12), 1u);
    // Unused settings are plain zeros, whereas unused papers are filled in below. A zero source is
    // enough to keep a setting out of the count.
    EXPECT_EQ(bytes.substr(kSettingsStart, kPapersStart - kSettingsStart),
              std::string(kPapersStart - kSettingsStart, '\0'));
    for (int i = 0; i < kPapers; ++i) {
        SCOPED_TRACE(i);
        const auto paper = LoadAt<UserPaperRecord>(bytes, PaperOffset(i));
        // Each default paper has its own id, 0x300 to 0x303, and takes the other checked values
        // from the configuration's custom-size paper. State 3 and index -1 mark it free, which is
        // why the paper count is 0 although four records are filled.
        EXPECT_EQ(Value(paper.Id), 0x300 + i);
        EXPECT_EQ(Value(paper.Word2), udtest::kCustomWord2);
        EXPECT_EQ(Value(paper.Size.width), 2976);
        EXPECT_EQ(Value(paper.SourceMask), static_cast<std::uint32_t>(udtest::kCustomAvailability));
        EXPECT_EQ(Value(paper.Flags20), static_cast<std::uint32_t>(udtest::kCustomFlags20));
        EXPECT_EQ(Value(paper.Word28), udtest::kCustomWord28);
        EXPECT_EQ(paper.Byte46, udtest::kCustomByte46);
        EXPECT_EQ(Value(paper.Index), -1);
        EXPECT_EQ(Value(paper.State), 3);
        EXPECT_EQ(paper.Name[0], '\0');
    }
    EXPECT_THAT(sim::MessageBoxes(), testing::IsEmpty());
}

TEST_F(UserSettingsFileTest, RecordsAreReadWithTheConfigurationsCapacities) {
    // The header claims one record of each; the configuration's 3 and 4 decide the layout.
    std::string bytes = UcfFile(0x1000, 1, 1);
    // Two used settings followed by a freed one: the count must come to 2, even though the third
    // slot still has a name.
    PutAt(bytes, SettingOffset(0), SettingRecord("A", 2));
    PutAt(bytes, SettingOffset(1), SettingRecord("B", 2));
    PutAt(bytes, SettingOffset(2), SettingRecord("freed", 3));
    PutAt(bytes, PaperOffset(0), PaperRecord("Own", 2));
    sim::PutFile(kUcfPath, bytes);

    Stores stores;
    EXPECT_EQ(SettingCount(stores), 2);
    EXPECT_EQ(PaperCount(stores), 1);
    EXPECT_EQ(SettingName(stores, 1), "B");
    EXPECT_EQ(PaperName(stores, 0), "Own");
    EXPECT_EQ(FileBytes(kUcfPath), bytes);  // reading writes nothing
}

TEST_F(UserSettingsFileTest, AWrongVersionShowsTheMessageAndStartsAfresh) {
    std::string bytes = FileWithOneOfEach();
    // Replaces just the first two bytes, so the records behind them stay valid and must be dropped
    // because of the version alone.
    PutAt(bytes, 0, std::uint16_t{0x0FFF});
    sim::PutFile(kUcfPath, bytes);

    Stores stores;
    EXPECT_EQ(SettingCount(stores), 0);
    EXPECT_EQ(PaperCount(stores), 0);
    const auto boxes = sim::MessageBoxes();
    // Must stop the test when there is no box, because the next lines index the first one. One box
    // for two uses of the store also shows that the load is not repeated.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Version Error of ucf file");
    EXPECT_EQ(boxes[0].caption, "UI DLL Message");
    EXPECT_EQ(boxes[0].flags, 0x10u);

    // Unlike a file that cannot be read, a file of the wrong version is replaced during the load
    // itself, with no call to Save.
    const std::string after = FileBytes(kUcfPath);
    EXPECT_EQ(LoadAt<std::uint16_t>(after, 0), 0x1000);
    EXPECT_EQ(LoadAt<UserSettingRecord>(after, SettingOffset(0)).Name[0], '\0');
    EXPECT_EQ(Value(LoadAt<UserPaperRecord>(after, PaperOffset(0)).State), 3);
}

// Only "not found" counts as missing: a file that is locked or whose read fails reads as empty
// for now, is read again at the next use, and is never written over.
TEST_F(UserSettingsFileTest, AFileThatCannotBeReadIsNeverOverwritten) {
    const std::string bytes = FileWithOneOfEach();
    sim::PutFile(kUcfPath, bytes);
    {
        platform::UniqueFile lock(LockFile(kUcfPath));
        ASSERT_TRUE(lock.IsValid());
        Stores stores;
        // Starting from -1 shows that the 0 read below was really written by the call, which
        // answers 1 even though the file could not be opened.
        int count = -1;
        EXPECT_EQ(stores.GetUserSettingCount(&count), 1);
        EXPECT_EQ(count, 0);
        // Both arguments are tried, and neither may write the empty arrays over the user's file.
        // The class is named because Stores holds two stores, and this test is about the settings
        // file.
        EXPECT_EQ(stores.CUserSettingsFile::Save(1), 0);
        EXPECT_EQ(stores.CUserSettingsFile::Save(0), 0);
        EXPECT_EQ(stores.AddUserPaper("New", 2100, 2970, 1, 0), 0);
        // Closing the handle ends the lock. The same store object is then used again, so what
        // follows shows it reading the file it could not open before.
        lock.Reset();
        EXPECT_EQ(FileBytes(kUcfPath), bytes);
        // The next use reads again.
        EXPECT_EQ(SettingCount(stores), 1);
        EXPECT_EQ(stores.FindUserSettingByName("Mine"), 0);
    }

    // The open (1), the header read (2), the settings read (3) and the papers read (4).
    for (int call = 1; call <= 4; ++call) {
        SCOPED_TRACE(call);
        Stores stores;
        // The configuration is loaded first so that its own file calls are over. Otherwise they
        // would use up the numbers 1 to 4, and the failure would hit the wrong file.
        stores.CCfgDat::EnsureLoaded();
        sim::FailCall(sim::Service::kFiles, call, platform::kErrorAccessDenied);
        EXPECT_EQ(stores.CUserSettingsFile::EnsureLoaded(), 1);
        // Proves that the planned failure was really met. If the load made fewer calls, the loop
        // would pass without testing anything.
        EXPECT_FALSE(sim::FailurePending(sim::Service::kFiles));
        EXPECT_EQ(stores.CUserSettingsFile::Save(0), 0);
        EXPECT_EQ(FileBytes(kUcfPath), bytes);
        // The count comes from a new read, now without a failure, after a load that had failed at
        // the chosen step.
        EXPECT_EQ(SettingCount(stores), 1);
        EXPECT_EQ(PaperCount(stores), 1);
    }
    EXPECT_THAT(sim::MessageBoxes(), testing::IsEmpty());
}

// A save that fails answers 0, and so does the operation that ended in it, with memory as before.
TEST_F(UserSettingsFileTest, FailedSavesAnswerZeroAndChangeNothing) {
    Stores stores;
    std::uint32_t id = 0;
    // One stored paper and one stored setting form the state that the failing calls below must
    // leave alone, both in memory and on disk.
    ASSERT_EQ(stores.AddUserPaper("Kept", 2100, 2970, 1, 0), 1);
    UserSettingRecord kept = SettingRecord("", 0);
    ASSERT_EQ(stores.AddUserSetting("Kept", "", &kept, &id, 0), 1);
    const std::string saved = FileBytes(kUcfPath);
    const DriverDevMode keptDevMode = SettingDevMode(stores, 0);

    {
        // While the file is locked, adding, replacing and deleting are each tried on both arrays.
        // They change memory and then save, so each has to undo its change when the save fails.
        platform::UniqueFile lock(LockFile(kUcfPath));
        EXPECT_EQ(stores.CUserSettingsFile::Save(1), 0);
        EXPECT_EQ(stores.AddUserPaper("Other", 2100, 2970, 1, 0), 0);
        EXPECT_EQ(stores.AddUserPaper("Kept", 1000, 1000, 1, 1), 0);
        EXPECT_EQ(stores.DeleteUserPaper(0x300), 0);
        UserSettingRecord other = SettingRecord("", 0);
        // A value that differs from the stored 7, so a replacement left behind in memory would
        // show in the comparison of the device modes.
        other.DevMode.dmCopies = 99;
        // The id still holds the value from the successful add. Clearing it shows that a failed
        // add gives no id to the caller.
        id = 0;
        EXPECT_EQ(stores.AddUserSetting("Other", "", &other, &id, 0), 0);
        EXPECT_EQ(id, 0u);
        EXPECT_EQ(stores.AddUserSetting("Kept", "", &other, &id, 1), 0);
        EXPECT_EQ(stores.DeleteUserSetting("Kept"), 0);
    }
    EXPECT_EQ(PaperCount(stores), 1);
    EXPECT_EQ(PaperName(stores, 0), "Kept");
    EXPECT_EQ(PaperValue(stores, &CUserSettingsFile::GetUserPaperId, 0), 0x300);
    EXPECT_EQ(SettingCount(stores), 1);
    const DriverDevMode now = SettingDevMode(stores, 0);
    EXPECT_EQ(std::memcmp(&now, &keptDevMode, sizeof now), 0);
    EXPECT_EQ(FileBytes(kUcfPath), saved);

    // The probe (1) finds the file, so a save fails at the open (2) or at any write (3 to 5).
    for (int call = 2; call <= 5; ++call) {
        SCOPED_TRACE(call);
        sim::FailCall(sim::Service::kFiles, call, platform::kErrorAccessDenied);
        EXPECT_EQ(stores.CUserSettingsFile::Save(1), 0);
        // Makes sure the numbered call was reached. A save with fewer file calls would leave the
        // failure pending, and it would then strike the next round.
        EXPECT_FALSE(sim::FailurePending(sim::Service::kFiles));
    }
    // After four failed saves the same store can still write the whole file, so a failure does not
    // block later saves as a failed read does.
    EXPECT_EQ(stores.CUserSettingsFile::Save(1), 1);
}

TEST_F(UserSettingsFileTest, CountsNeverPassTheirCapacity) {
    Stores stores;
    // One more than each capacity must be refused, while the capacity itself is accepted further
    // down. The refused calls, including the one with a null pointer, leave both counts at 0.
    const std::uint16_t tooMany = kSettings + 1;
    const std::uint16_t settings = kSettings;
    const std::uint16_t papersTooMany = kPapers + 1;
    const std::uint16_t papers = kPapers;
    EXPECT_EQ(stores.SetUserSettingCount(&tooMany), 0);
    EXPECT_EQ(stores.SetUserPaperCount(&papersTooMany), 0);
    EXPECT_EQ(stores.SetUserSettingCount(nullptr), 0);
    EXPECT_EQ(SettingCount(stores), 0);
    EXPECT_EQ(PaperCount(stores), 0);
    EXPECT_EQ(stores.SetUserSettingCount(&settings), 1);
    EXPECT_EQ(stores.SetUserPaperCount(&papers), 1);
    EXPECT_EQ(SettingCount(stores), kSettings);
    EXPECT_EQ(PaperCount(stores), kPapers);
}

// The first call on a store loads it, and the count is judged against the loaded capacity.
TEST_F(UserSettingsFileTest, AFirstCountSetLoadsTheStore) {
    Stores stores;
    const std::uint16_t settings = kSettings;
    EXPECT_EQ(stores.SetUserSettingCount(&settings), 1);
    EXPECT_EQ(SettingCount(stores), kSettings);
}

TEST_F(UserSettingsFileTest, AFailedReadWithoutRoomForPapersClearsOnlyTheSettings) {
    // UseImage resets the simulated machine, so it has to run before the file is put in place.
    UseImage(udtest::Image(kSettings, 0));
    std::string bytes = UcfFile(0x1000, kSettings, 0);
    // With room for no papers the file ends right after the settings, at byte 4360 instead of
    // 5128. The load then makes three file calls and not four.
    bytes.resize(kPapersStart);
    PutAt(bytes, SettingOffset(0), SettingRecord("Mine", 2));
    sim::PutFile(kUcfPath, bytes);
    Stores stores;
    stores.CCfgDat::EnsureLoaded();
    // The open (1), the header read (2), the settings read (3).
    sim::FailCall(sim::Service::kFiles, 3, platform::kErrorAccessDenied);
    EXPECT_EQ(stores.CUserSettingsFile::EnsureLoaded(), 1);
    EXPECT_EQ(FileBytes(kUcfPath), bytes);
    // The setting is found by a second read, so the failed one neither counted as loaded nor
    // replaced the file.
    EXPECT_EQ(SettingCount(stores), 1);
    EXPECT_EQ(PaperCount(stores), 0);
}

TEST_F(UserSettingsFileTest, WithoutCapacitiesNothingIsReadOrWritten) {
    UseImage(udtest::Image(0, 0));
    // This text is no valid settings file. A store that read it would run into the version check,
    // and one that saved would destroy it, so the unchanged bytes at the end rule out both.
    sim::PutFile(kUcfPath, "the user's file");
    Stores stores;
    int count = -1;
    EXPECT_EQ(stores.GetUserSettingCount(&count), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(stores.GetUserPaperState(0, &count), 0);
    // The answer 3 means that there is no room, which with a capacity of 0 is already true for the
    // first paper.
    EXPECT_EQ(stores.AddUserPaper("New", 2100, 2970, 1, 0), 3);
    EXPECT_EQ(stores.CUserSettingsFile::Save(1), 0);
    EXPECT_EQ(FileBytes(kUcfPath), "the user's file");
}

// The answers of AddUserPaper seen here are 1 for stored, 2 for a name that exists while the last
// argument does not allow replacing, and 3 for a full array. A save that fails gives 0.
TEST_F(UserSettingsFileTest, PapersAreAddedReplacedAndNumbered) {
    Stores stores;
    ASSERT_EQ(stores.AddUserPaper("Form A", 2100, 2970, 1, 0), 1);
    EXPECT_EQ(PaperValue(stores, &CUserSettingsFile::GetUserPaperId, 0), 0x300);
    EXPECT_EQ(PaperValue(stores, &CUserSettingsFile::GetUserPaperIndex, 0), 0);
    EXPECT_EQ(PaperValue(stores, &CUserSettingsFile::GetUserPaperState, 0), 2);
    EXPECT_EQ(PaperValue(stores, &CUserSettingsFile::GetUserPaperWord2, 0), udtest::kCustomWord2);
    // 2100 x 2970 lies within the limits of sources 0 and 1, giving 0x03 and 0x0C. It is higher
    // than wide, so landscape is 0.
    EXPECT_EQ(PaperValue(stores, &CUserSettingsFile::GetUserPaperSourceMask, 0), 0x0F);
    EXPECT_EQ(PaperValue(stores, &CUserSettingsFile::GetUserPaperLandscape, 0), 0);

    EXPECT_EQ(stores.AddUserPaper("Form A", 1400, 850, 2, 0), 2);
    ASSERT_EQ(stores.AddUserPaper("Form B", 1000, 1000, 1, 0), 1);
    // Replacing keeps id and position and takes size, unit, mask and orientation.
    ASSERT_EQ(stores.AddUserPaper("Form A", 1400, 850, 2, 1), 1);
    EXPECT_EQ(PaperCount(stores), 2);
    EXPECT_EQ(PaperValue(stores, &CUserSettingsFile::GetUserPaperId, 0), 0x300);
    EXPECT_EQ(PaperValue(stores, &CUserSettingsFile::GetUserPaperUnit, 0), 2);
    userdata::UserPaperSize size{};
    ASSERT_EQ(stores.GetUserPaperSize(0, &size, sizeof size), 1);
    EXPECT_EQ(size.width, 1400);
    EXPECT_EQ(size.height, 850);
    // In 0.01 inch, a width of 1400 is above both upper limits, 1299 for source 0 and 850 for
    // source 1, so no source is left. Being wider than high, the paper becomes landscape.
    EXPECT_EQ(PaperValue(stores, &CUserSettingsFile::GetUserPaperSourceMask, 0), 0);
    EXPECT_EQ(PaperValue(stores, &CUserSettingsFile::GetUserPaperLandscape, 0), 1);

    // Ids 0x300 and 0x302 used: the candidate 0x300 + 2 is taken, so the new one gets 0x303.
    ASSERT_EQ(stores.AddUserPaper("Form C", 1000, 1000, 1, 0), 1);
    ASSERT_EQ(stores.DeleteUserPaper(0x301), 1);
    // Form C moved down into the place of the deleted Form B but kept its id, 0x302.
    EXPECT_EQ(PaperName(stores, 1), "Form C");
    ASSERT_EQ(stores.AddUserPaper("Form D", 1000, 1000, 1, 0), 1);
    EXPECT_EQ(PaperValue(stores, &CUserSettingsFile::GetUserPaperId, 2), 0x303);
    EXPECT_EQ(PaperValue(stores, &CUserSettingsFile::GetUserPaperIndex, 2), 2);
    EXPECT_EQ(stores.DeleteUserPaper(0x301), 0);

    // The fourth paper fills the last place, so the next add has a new name and still fails,
    // purely for lack of room.
    ASSERT_EQ(stores.AddUserPaper("Form E", 1000, 1000, 1, 0), 1);
    EXPECT_EQ(stores.AddUserPaper("Form F", 1000, 1000, 1, 0), 3);
    EXPECT_EQ(PaperCount(stores), kPapers);
}

TEST_F(UserSettingsFileTest, DeletingTheOnlyPaperFreesIt) {
    Stores stores;
    ASSERT_EQ(stores.AddUserPaper("Only", 2100, 2970, 1, 0), 1);
    // There is no later paper to move into the place, so the record itself has to be put back to
    // the free state.
    ASSERT_EQ(stores.DeleteUserPaper(0x300), 1);
    EXPECT_EQ(PaperCount(stores), 0);
    int state = 0;
    EXPECT_EQ(stores.GetUserPaperState(0, &state), 0);
    // The delete has saved by itself, and the slot on disk looks like a default paper again: state
    // 3, index -1 and no name.
    const auto paper = LoadAt<UserPaperRecord>(FileBytes(kUcfPath), PaperOffset(0));
    EXPECT_EQ(Value(paper.State), 3);
    EXPECT_EQ(Value(paper.Index), -1);
    EXPECT_EQ(paper.Name[0], '\0');
}

// Limits in 0.1 mm: source 0 and 2 take 1000..3300 x 1000..4800, source 1 takes 890..2159 x
// 1270..3556; the custom-size paper allows sources 0 and 1 only (0x0F). In 0.01 inch, source 0
// becomes 394..1299 x 394..1890 and source 1 350..850 x 500..1400.
TEST_F(UserSettingsFileTest, SourceMaskFollowsTheSourceLimitsInThePapersUnit) {
    struct Case {
        std::int32_t width, height;
        std::int16_t unit;
        std::uint32_t mask;
    };
    // Each source owns two bits: source 0 gives 0x03 and source 1 gives 0x0C. 2100 x 4000 is too
    // long for source 1, and 1000 x 1000 too short for it. The limits are inclusive: 1299 fits and
    // 1300 does not, 850 keeps source 1 and 851 loses it, and 393 falls just below source 0's 394.
    const Case cases[] = {
        {2100, 2970, 1, 0x0F}, {2100, 4000, 1, 0x03}, {4000, 2100, 1, 0x00},
        {1000, 1000, 1, 0x03}, {1299, 1890, 2, 0x03}, {1300, 1890, 2, 0x00},
        {850, 1400, 2, 0x0F},  {851, 1400, 2, 0x03},  {393, 1000, 2, 0x0C},
    };
    Stores stores;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " unit " << c.unit);
        UserPaperRecord paper{};
        paper.Size = {c.width, c.height};
        paper.Unit = c.unit;
        EXPECT_EQ(stores.ComputeUserPaperSourceMask(&paper), c.mask);
        // The mask is returned and also stored in the record that was passed in, and the two must
        // agree.
        EXPECT_EQ(Value(paper.SourceMask), c.mask);
    }
}

TEST_F(UserSettingsFileTest, AStoredNameAlwaysEndsWithinItsField) {
    Stores stores;
    UserPaperRecord record{};
    // Fills all 128 characters and leaves no terminator. The store must keep 127 and end the name
    // itself, since a reader would otherwise run on into the next field.
    std::memset(record.Name, 'x', sizeof record.Name);
    record.Size = {2100, 2970};
    record.Unit = 1;
    ASSERT_EQ(stores.AddUserPaperRecord(&record, 0), 1);
    EXPECT_EQ(PaperName(stores, 0), std::string(127, 'x'));

    // A setting name of 256 characters without terminator in the file matches on 255.
    std::string bytes = UcfFile(0x1000, kSettings, kPapers);
    UserSettingRecord setting = SettingRecord("", 2);
    std::memset(setting.Name, 'n', sizeof setting.Name);
    PutAt(bytes, SettingOffset(0), setting);
    sim::PutFile(kUcfPath, bytes);
    // The file was exchanged behind the store's back. Without the reload, the store would go on
    // answering from memory.
    ASSERT_EQ(stores.Reload(), 1);
    EXPECT_EQ(stores.FindUserSettingByName(std::string(255, 'n').c_str()), 0);
    // The search compares at most 255 characters of the stored name, so a 256-character name finds
    // nothing, although the getter below gives back all 256.
    EXPECT_EQ(stores.FindUserSettingByName(std::string(256, 'n').c_str()), -1);
    char name[300] = {};
    EXPECT_EQ(stores.GetUserSettingName(0, name, sizeof name), 1);
    EXPECT_EQ(std::string(name), std::string(256, 'n'));
}

TEST_F(UserSettingsFileTest, NewSettingsGoFirstWithFreshIds) {
    const platform::LocalTime time{2024, 5, 5, 17, 9, 30, 15, 250};  // a Friday
    // Set before the first add, because a setting takes the current time when it is stored.
    sim::SetLocalTime(time);
    Stores stores;
    std::uint32_t id = 0;
    UserSettingRecord first = SettingRecord("", 0);
    // PrivateWord230 selects the medium and PrivateDword232 the media type. The two settings use
    // different pairs so that the flags derived from them differ.
    first.DevMode.Private.PrivateWord230 = udtest::kMediaOfB;
    first.DevMode.Private.PrivateDword232 = udtest::kTypeB;
    ASSERT_EQ(stores.AddUserSetting("First", "one", &first, &id, 0), 1);
    EXPECT_EQ(id, 0x300u);
    UserSettingRecord second = SettingRecord("", 0);
    second.DevMode.Private.PrivateWord230 = udtest::kMediaOfA;
    second.DevMode.Private.PrivateDword232 = udtest::kTypeA;
    // A null comment is accepted, and the add still answers 1.
    ASSERT_EQ(stores.AddUserSetting("Second", nullptr, &second, &id, 0), 1);
    EXPECT_EQ(id, 0x301u);

    EXPECT_EQ(SettingCount(stores), 2);
    EXPECT_EQ(SettingName(stores, 0), "Second");
    EXPECT_EQ(SettingName(stores, 1), "First");
    const DriverDevMode newest = SettingDevMode(stores, 0);
    // The record was handed in with source 0. The add marks it as used and writes the new id into
    // the device mode as well as into the caller's variable.
    EXPECT_EQ(Value(newest.Private.SettingSource), 2);
    EXPECT_EQ(Value(newest.Private.UserSettingId), 0x301u);
    EXPECT_EQ(Value(newest.Private.PrivateFlags320),
              0x33u);  // media type A 0x3F and its media 0x33
    // The bit comes from the media type's kItemFlag20000, which type A has and type B lacks, so it
    // is set here and clear in the older setting.
    EXPECT_NE(newest.Private.PrivateFlags332 & 0x20000u, 0u);
    const DriverDevMode older = SettingDevMode(stores, 1);
    // Type B's 0x0C and its medium's 0x3C leave 0x0C. UpdateSettingFlags on its own would give
    // 0x04 for this pair, so the plain mask is what a stored setting ends up with.
    EXPECT_EQ(Value(older.Private.PrivateFlags320), 0x0Cu);  // the hidden medium is passed over
    EXPECT_EQ(older.Private.PrivateFlags332 & 0x20000u, 0u);
    platform::LocalTime saved{};
    ASSERT_EQ(stores.GetUserSettingTime(0, &saved, sizeof saved), 1);
    EXPECT_EQ(std::memcmp(&saved, &time, sizeof saved), 0);
    char comment[256] = {};
    ASSERT_EQ(stores.GetUserSettingComment(1, comment, sizeof comment), 1);
    EXPECT_STREQ(comment, "one");
    EXPECT_EQ(stores.FindUserSettingById(0x300), 1);

    // Replacing keeps the id and the place.
    UserSettingRecord again = SettingRecord("", 0);
    again.DevMode.dmCopies = 42;
    // Without leave to replace, an existing name answers 2. With it, the next call answers 1 and
    // gives back the id the setting already had.
    EXPECT_EQ(stores.AddUserSetting("First", "two", &again, &id, 0), 2);
    ASSERT_EQ(stores.AddUserSetting("First", "two", &again, &id, 1), 1);
    EXPECT_EQ(id, 0x300u);
    EXPECT_EQ(Value(SettingDevMode(stores, 1).dmCopies), 42);
    EXPECT_EQ(SettingCount(stores), 2);

    ASSERT_EQ(stores.AddUserSetting("Third", "", &again, &id, 0), 1);
    // Two settings are stored, so the candidate is 0x300 + 2, which is still free. This one takes
    // the last of the three places, and the next add answers 3.
    EXPECT_EQ(id, 0x302u);
    EXPECT_EQ(stores.AddUserSetting("Fourth", "", &again, &id, 0), 3);
}

TEST_F(UserSettingsFileTest, DeletingMovesTheRestDownAndFreesTheLast) {
    Stores stores;
    std::uint32_t id = 0;
    // Each add puts its setting first, so the names end up in reverse order.
    for (const char* name : {"A", "B", "C"}) {
        UserSettingRecord record = SettingRecord("", 0);
        ASSERT_EQ(stores.AddUserSetting(name, "", &record, &id, 0), 1);
    }
    // Now C (0x302), B (0x301), A (0x300). An unknown name deletes nothing.
    EXPECT_EQ(stores.DeleteUserSetting("Nobody"), 0);
    EXPECT_EQ(stores.DeleteUserSetting(nullptr), 0);
    EXPECT_EQ(SettingCount(stores), 3);
    // Taken from the middle, so both effects show: C in front stays where it was, and A behind
    // moves from index 2 to index 1.
    ASSERT_EQ(stores.DeleteUserSetting("B"), 1);
    EXPECT_EQ(SettingCount(stores), 2);
    EXPECT_EQ(SettingName(stores, 0), "C");
    EXPECT_EQ(SettingName(stores, 1), "A");
    // The third slot held A until the delete. Marking it 3 in the file keeps the next load from
    // counting A twice.
    const auto last = LoadAt<UserSettingRecord>(FileBytes(kUcfPath), SettingOffset(2));
    EXPECT_EQ(Value(last.DevMode.Private.SettingSource), 3);

    // Ids 0x302 and 0x300 used: 0x300 + 2 is taken, 0x303 is not.
    UserSettingRecord record = SettingRecord("", 0);
    ASSERT_EQ(stores.AddUserSetting("D", "", &record, &id, 0), 1);
    EXPECT_EQ(id, 0x303u);
}

TEST_F(UserSettingsFileTest, StoringDropsTheBorderlessScaledBitOnlyBeforeThePlainMask) {
    // Media type B (0x0C) and its medium (0x3C): 0x0C. Source 1 is the first borderless one,
    // so the rule clears bit 3.
    UserSettingRecord record = SettingRecord("", 0);
    {
        Stores stores;
        record.DevMode.Private.PrivateWord230 = udtest::kMediaOfB;
        record.DevMode.Private.PrivateDword232 = udtest::kTypeB;
        // The shared mask 0x0C loses 0x08 under the borderless rule and becomes 0x04.
        // ComputeSettingFlags320 below works from the media again and not from the stored value,
        // so the bit comes back.
        EXPECT_EQ(stores.UpdateSettingFlags(&record), 1);
        EXPECT_EQ(Value(record.DevMode.Private.PrivateFlags320), 0x04u);
        EXPECT_EQ(stores.ComputeSettingFlags320(&record), 0x0Cu);
        EXPECT_EQ(Value(record.DevMode.Private.PrivateFlags320), 0x0Cu);

        // With this field set to 1 the rule does not apply, and the same media keep 0x0C.
        record.DevMode.Private.PrivateFlags324 = 1;
        stores.UpdateSettingFlags(&record);
        EXPECT_EQ(Value(record.DevMode.Private.PrivateFlags320), 0x0Cu);

        // Unknown media fall back to the first media type and the first medium: 0x3F & 0xFF.
        record.DevMode.Private.PrivateWord230 = 99;
        record.DevMode.Private.PrivateDword232 = 999;
        // The first medium in the configuration is the hidden one, and its 0xFF is used here: the
        // fallback takes the first entry as it is.
        EXPECT_EQ(stores.ComputeSettingFlags320(&record), 0x3Fu);
        stores.UpdateSettingFlags(&record);
        EXPECT_NE(record.DevMode.Private.PrivateFlags332 & 0x20000u, 0u);
    }

    cfgtest::TestImage keep = udtest::Image();
    keep.dat.Flags28 = cfg::DatFlags28::kKeepRollScaledBit;
    // The changed configuration needs a reset machine and a new store. The earlier store went out
    // of scope with its block, so nothing loaded from the old configuration is reused.
    UseImage(keep);
    Stores keeping;
    // Back to 0, because a value of 1 would keep the bit by itself and hide whether the
    // configuration flag does.
    record.DevMode.Private.PrivateFlags324 = 0;
    record.DevMode.Private.PrivateWord230 = udtest::kMediaOfB;
    record.DevMode.Private.PrivateDword232 = udtest::kTypeB;
    keeping.UpdateSettingFlags(&record);
    EXPECT_EQ(Value(record.DevMode.Private.PrivateFlags320), 0x0Cu);
}

TEST_F(UserSettingsFileTest, BothArraysSurviveARoundTripThroughTheFile) {
    std::uint32_t id = 0;
    UserSettingRecord record = SettingRecord("", 0);
    record.DevMode.dmCopies = 3;
    std::strcpy(record.DevMode.Private.PrivateString440, "kept");
    {
        Stores stores;
        ASSERT_EQ(stores.AddUserPaper("Poster", 3000, 4000, 1, 0), 1);
        ASSERT_EQ(stores.AddUserSetting("Mine", "note", &record, &id, 0), 1);
        // A setter changes memory alone, so the explicit save below is what carries -9 into the
        // file. The two adds above have already saved by themselves.
        ASSERT_EQ(stores.SetUserPaperWord40(0, -9), 1);
        ASSERT_EQ(stores.CUserSettingsFile::Save(1), 1);
    }
    Stores stores;
    EXPECT_EQ(SettingCount(stores), 1);
    EXPECT_EQ(PaperCount(stores), 1);
    // The record was made with source 0, while a stored setting has source 2. A full match
    // therefore needs AddUserSetting to write its values back into the caller's record.
    EXPECT_EQ(stores.IsSameUserSettingDevMode(0, &record.DevMode, sizeof record.DevMode), 1);
    EXPECT_EQ(stores.IsSameUserSettingDevMode(0, &record.DevMode, sizeof record.DevMode - 1), 0);
    EXPECT_EQ(stores.FindUserSettingById(id), 0);
    EXPECT_EQ(PaperName(stores, 0), "Poster");
    // A negative number checks that the sign survives the 16-bit field in the file.
    EXPECT_EQ(PaperValue(stores, &CUserSettingsFile::GetUserPaperWord40, 0), -9);
    // 3000 x 4000 fits source 0, up to 3300 x 4800, but is too wide for source 1, which ends at
    // 2159. That leaves 0x03.
    EXPECT_EQ(PaperValue(stores, &CUserSettingsFile::GetUserPaperSourceMask, 0), 0x03);
    char text[32] = {};
    EXPECT_EQ(stores.GetSettingPrivateString440(0, text, sizeof text), 1);
    EXPECT_STREQ(text, "kept");
    EXPECT_EQ(stores.Reload(), 1);
    EXPECT_EQ(SettingCount(stores), 1);
}

}  // namespace
