// Loading and saving the user-settings file, and the operations on whole records.
#include "model/userdata/user_settings_file.h"

#include <cstring>

#include "model/userdata/user_data_io.h"
#include "mvuict/devmode.h"

using userdata::UserPaperRecord;
using userdata::UserSettingRecord;

namespace {

// Stored in the header by Save; Load does not look at it.
constexpr std::uint32_t kHeaderReserved12 = 1;

}  // namespace

// Counts and capacities are left to the callers, which must not keep a capacity for a block that
// is gone.
void CUserSettingsFile::FreeArrays() {
    settings_.Free();
    papers_.Free();
}

// version_ is the loaded mark: it is cleared first and set only once the arrays may be written
// back. An answer of 1 with version_ still 0 means an empty store for now, with used counts of 0
// that make every index invalid, and EnsureLoaded calls Load again at the next use.
int CUserSettingsFile::Load() {
    int settings = 0;
    int papers = 0;
    GetItemGroup3Count(&settings);
    GetItemGroup4Count(&papers);
    version_ = 0;
    settingCapacity_ = static_cast<std::uint32_t>(settings);
    paperCapacity_ = static_cast<std::uint32_t>(papers);
    usedSettings_ = 0;
    usedPapers_ = 0;
    if (settingCapacity_ == 0 && paperCapacity_ == 0) return 1;

    std::uint32_t settingBytes = 0;
    std::uint32_t paperBytes = 0;
    FreeArrays();
    if (!userdata::TableBytes(settingCapacity_, sizeof(UserSettingRecord), &settingBytes) ||
        !userdata::TableBytes(paperCapacity_, sizeof(UserPaperRecord), &paperBytes) ||
        !settings_.Allocate(settingBytes) || !papers_.Allocate(paperBytes)) {
        // One block may have been allocated before the other failed. Both are freed and the
        // capacities return to 0, so that no loop over the rows touches a missing block.
        FreeArrays();
        settingCapacity_ = 0;
        paperCapacity_ = 0;
        return 0;
    }

    GetInkSetUcfFileName(path_, kPathChars);
    CFileHandle file(path_);
    // This starting value matters for an empty path: the open is then skipped, and the state must
    // not read as missing.
    userdata::FileState state = userdata::FileState::kUnreadable;
    if (path_[0] == '\0' || !userdata::OpenForReading(file, &state)) {
        // Present but not readable: empty for now, and read again at the next use (the
        // version stays 0, so nothing is ever saved over the file meanwhile).
        if (state != userdata::FileState::kMissing) return 1;
        // Set before the reset because Save refuses to write while the version is 0. The result of
        // the reset is not passed on: the store counts as loaded even when the new file could not
        // be written.
        version_ = userdata::kUcfVersion;
        ResetUserPapers();
        return 1;
    }

    userdata::UcfHeader header{};
    // A failed read ends here with the store unloaded. A file that is merely too short, even an
    // empty one, leaves zeros in the header and goes on to the version check.
    if (!userdata::ReadUpTo(file, &header, sizeof header)) return 1;
    if (cfg::LoadField(header, &userdata::UcfHeader::Version) != userdata::kUcfVersion) {
        ShowCfgDatError(kVersionMessage);
        // The reading handle is closed before the reset opens the same path for writing.
        file.Close();
        version_ = userdata::kUcfVersion;
        ResetUserPapers();
        return 1;
    }
    if (!userdata::ReadUpTo(file, settings_.Data(), settingBytes) ||
        !userdata::ReadUpTo(file, papers_.Data(), paperBytes)) {
        // Part of the file may have arrived: nothing of it is kept. A capacity of 0 holds no
        // block to clear.
        if (settings_.Size() != 0) std::memset(settings_.Data(), 0, settings_.Size());
        if (papers_.Size() != 0) std::memset(papers_.Data(), 0, papers_.Size());
        return 1;
    }
    file.Close();

    // The file holds no used counts, so they come from the marks over the whole capacity: with
    // rows 0 to 2 marked in a capacity of 5 the count is 3. This is right only while used rows lie
    // together at the front, which adding and deleting maintain.
    for (std::uint32_t i = 0; i < settingCapacity_; ++i) {
        const Setting& setting = *SettingAt(static_cast<int>(i));
        if (cfg::LoadField(setting.DevMode.Private, &P::SettingSource) == userdata::kSettingUsed) {
            ++usedSettings_;
        }
    }
    for (std::uint32_t i = 0; i < paperCapacity_; ++i) {
        if (cfg::LoadField(*PaperAt(static_cast<int>(i)), &Paper::State) == userdata::kPaperUsed) {
            ++usedPapers_;
        }
    }
    // Set last, when both arrays and both counts are complete.
    version_ = userdata::kUcfVersion;
    return 1;
}

int CUserSettingsFile::Reload() {
    // Clearing the version and counts drops changes in memory that were not saved.
    version_ = 0;
    usedSettings_ = 0;
    usedPapers_ = 0;
    settingCapacity_ = 0;
    paperCapacity_ = 0;
    FreeArrays();
    return Load();
}

// ResetUserPapers passes 0 because Load itself calls it, and a save from there must not start
// another load.
int CUserSettingsFile::Save(int ensureFirst) {
    if (ensureFirst == 1 && !EnsureLoaded()) return 0;
    // Without loaded data there is nothing of the user's to write, only zeros over the file.
    if (version_ != userdata::kUcfVersion || path_[0] == '\0') return 0;

    // Zeroed, so header fields not set below are written as 0.
    userdata::UcfHeader header{};
    cfg::StoreField(header, &userdata::UcfHeader::Version, userdata::kUcfVersion);
    cfg::StoreField(header, &userdata::UcfHeader::SettingRecordSize,
                    static_cast<std::uint16_t>(sizeof(UserSettingRecord)));
    cfg::StoreField(header, &userdata::UcfHeader::SettingCapacity,
                    static_cast<std::uint16_t>(settingCapacity_));
    cfg::StoreField(header, &userdata::UcfHeader::PaperRecordSize,
                    static_cast<std::uint16_t>(sizeof(UserPaperRecord)));
    cfg::StoreField(header, &userdata::UcfHeader::PaperCapacity,
                    static_cast<std::uint16_t>(paperCapacity_));
    cfg::StoreField(header, &userdata::UcfHeader::Reserved12, kHeaderReserved12);

    CFileHandle file(path_);
    if (!userdata::OpenForWriting(file)) return 0;
    // Header, settings, papers: the order in which Load reads them. The chain stops at the first
    // failed write, and an array of capacity 0 passes without one.
    const bool written =
        userdata::WriteAll(file, &header, sizeof header) &&
        userdata::WriteAll(file, settings_.Data(), static_cast<std::uint32_t>(settings_.Size())) &&
        userdata::WriteAll(file, papers_.Data(), static_cast<std::uint32_t>(papers_.Size()));
    // The file is closed whether or not the writes worked, and a failed close also makes the save
    // fail.
    const bool closed = file.Close() != 0;
    return written && closed ? 1 : 0;
}

int CUserSettingsFile::FindCfgCustomPaper() {
    int count = 0;
    GetPaperCount(&count);
    for (int i = 0; i < count; ++i) {
        int id = 0;
        if (GetPaperId(i, &id) && id == MVUICT_PAPER_SIZE_CUSTOM) return i;
    }
    return -1;
}

int CUserSettingsFile::FindCfgTemplatePaper() {
    const int custom = FindCfgCustomPaper();
    if (custom >= 0) return custom;
    int count = 0;
    GetPaperCount(&count);
    // An empty table gives -1, which callers test for before they use the index.
    return count - 1;
}

// Builds one free record and copies it to every row, changing only the id between copies. Without
// a custom-size paper in the configuration the remaining fields are zero; the last paper is not
// used instead, as FindCfgTemplatePaper would do.
int CUserSettingsFile::ResetUserPapers() {
    UserPaperRecord paper{};
    const int custom = FindCfgCustomPaper();
    if (custom >= 0) GetPaperRecord(custom, &paper, userdata::kPaperCopiedBytes);
    cfg::StoreField(paper, &Paper::Index, std::int16_t{-1});
    cfg::StoreField(paper, &Paper::State, userdata::kPaperFree);
    paper.Name[0] = '\0';
    for (std::uint32_t i = 0; i < paperCapacity_; ++i) {
        cfg::StoreField(paper, &Paper::Id,
                        static_cast<std::int16_t>(userdata::kUserIdBase + static_cast<int>(i)));
        std::memcpy(PaperAt(static_cast<int>(i)), &paper, sizeof paper);
    }
    usedPapers_ = 0;
    return Save(0);
}

// The count comes by reference because IsReady may load the store: a value passed by copy would be
// the one from before loading, 0 on first use.
int CUserSettingsFile::GetCount(const std::uint16_t& count, int* out) {
    if (!IsReady()) {
        if (out != nullptr) *out = 0;
        return 0;
    }
    if (out == nullptr) return 0;
    *out = count;
    return 1;
}

// Changes the count alone. Raising it brings rows into range as they are, without marking them
// used.
int CUserSettingsFile::SetCount(std::uint16_t* count, const std::uint32_t* capacity,
                                const std::uint16_t* value) {
    // The capacity is read after IsReadyFor, which loads the store on first use.
    if (!IsReadyFor(value) || *value > *capacity) return 0;
    *count = *value;
    return 1;
}

// The size is tested before RowAt, so a wrong size is refused without loading anything.
int CUserSettingsFile::IsSameUserSettingDevMode(int index, const void* data, std::size_t size) {
    const Setting* row =
        data != nullptr && size == sizeof(DriverDevMode) ? RowAt<Setting>(index) : nullptr;
    if (row == nullptr) return 0;
    return std::memcmp(&row->DevMode, data, sizeof(DriverDevMode)) == 0 ? 1 : 0;
}

int CUserSettingsFile::GetUserSettingRecord(int index, void* buffer, std::size_t size) {
    const Setting* row =
        buffer != nullptr && size == sizeof(Setting) ? RowAt<Setting>(index) : nullptr;
    if (row == nullptr) return 0;
    std::memcpy(buffer, row, sizeof(Setting));
    return 1;
}

// usedSettings_ does not follow the new record, though its SettingSource decides whether a later
// Load counts the row.
int CUserSettingsFile::SetUserSettingRecord(int index, const void* data, std::size_t size) {
    Setting* row = data != nullptr && size == sizeof(Setting) ? RowAt<Setting>(index) : nullptr;
    if (row == nullptr) return 0;
    std::memmove(row, data, sizeof(Setting));
    return 1;
}

int CUserSettingsFile::GetUserPaperRecord(int index, void* buffer, std::size_t size) {
    const Paper* row = buffer != nullptr && size == sizeof(Paper) ? RowAt<Paper>(index) : nullptr;
    if (row == nullptr) return 0;
    std::memcpy(buffer, row, sizeof(Paper));
    return 1;
}

int CUserSettingsFile::SetUserPaperRecord(int index, const void* data, std::size_t size) {
    Paper* row = data != nullptr && size == sizeof(Paper) ? RowAt<Paper>(index) : nullptr;
    if (row == nullptr) return 0;
    // memmove allows data to overlap the row itself.
    std::memmove(row, data, sizeof(Paper));
    return 1;
}

int CUserSettingsFile::GetUserPaperName(int index, char* buffer, std::size_t count) {
    Paper* row = buffer != nullptr ? RowAt<Paper>(index) : nullptr;
    if (row == nullptr) return 0;
    // The field's size bounds the source, so a name without a terminator is not read past its end.
    SafeCopyN(buffer, count, row->Name, sizeof row->Name);
    return 1;
}

int CUserSettingsFile::SetUserPaperName(int index, const char* text, std::size_t count) {
    Paper* row = text != nullptr ? RowAt<Paper>(index) : nullptr;
    if (row == nullptr) return 0;
    SafeCopyN(row->Name, sizeof row->Name, text, count);
    return 1;
}
