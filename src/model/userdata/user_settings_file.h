// CUserSettingsFile: the user's named settings (whole DEVMODEs with a name, a comment, a time
// and an id) and user paper forms of one printer model, read once from the user-settings file
// (ucf_format.h), held in memory and written back whole.
//
// The configuration data (the virtual base) gives the file name, both capacities and the tables
// that a stored record is checked against. Contracts of every operation:
// - Nothing is read before the first operation that needs the data. The used records of each
//   array are its first (used count) records; a record operation takes a 16-bit index below
//   the used count of its array and answers 0, changing nothing, for any other index, a null
//   pointer or a store that cannot be loaded.
// - Getters answer 1 with the field in *out as int (s16 sign-extended, u16 and u8
//   zero-extended, 32-bit fields as their bits); setters store the low bytes of the value and
//   answer 1; tests answer 1 when the field has a bit of the mask. Copies take exactly the
//   field's size. Texts go through SafeCopyN: out, at most the field's characters into a buffer
//   of count characters; in, at most count characters into the field.
// - Setters change memory only; Save writes it. The add, replace and delete operations end with
//   a save, and when the save fails they answer 0 and put memory back as it was.
// - A file that exists but cannot be read (locked, denied, a failing read) reads as empty for
//   now (Load answers 1), stays unloaded so the next use reads it again, and is never written
//   over: only a missing file starts an empty store that can be saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "foundation/config/cfg_dat.h"
#include "foundation/config/global_block.h"
#include "foundation/text/safe_string.h"
#include "model/userdata/ucf_format.h"

class CUserSettingsFile : public virtual CCfgDat {
  private:
    using Setting = userdata::UserSettingRecord;
    using Paper = userdata::UserPaperRecord;
    using D = DriverDevMode;
    using P = DriverPrivateData;

  public:
    static constexpr char kVersionMessage[] = "Version Error of ucf file";
    static constexpr std::size_t kPathChars = 260;

    CUserSettingsFile() = default;
    ~CUserSettingsFile() override = default;

    // ---- Loading and saving.

    // 1 when loaded; otherwise Load's answer.
    int EnsureLoaded() { return version_ == userdata::kUcfVersion ? 1 : Load(); }
    // Takes both capacities from the configuration data and reads the file. 1 when loaded, and
    // also when both capacities are 0 (then nothing is held and the next call tries again).
    // A missing file gives empty settings and default papers, written to a new file; a wrong
    // version shows kVersionMessage and does the same over the file. A file that exists but
    // cannot be read answers 1 with nothing loaded; 0 only when there is no memory.
    int Load();
    // Forgets everything held, then Load.
    int Reload();
    // With ensureFirst 1, loads first. Writes the header and both whole arrays: 1, or 0 when
    // the store holds no loaded data or the file cannot be opened or fully written.
    int Save(int ensureFirst);
    // Every paper becomes a free copy of the configuration's custom-size paper (id 256) with
    // id kUserIdBase + its index; the used paper count becomes 0; then Save (0).
    int ResetUserPapers();

    // ---- Guards.

    int IsReady() { return EnsureLoaded() == 1 ? 1 : 0; }
    int IsReadyFor(const void* pointer) { return pointer != nullptr && IsReady() ? 1 : 0; }
    // count is read after the store is loaded.
    int IsValidIndex(const std::uint16_t& count, int index) {
        return IsReady() && static_cast<std::uint16_t>(index) < count ? 1 : 0;
    }
    int IsValidIndexFor(const std::uint16_t& count, int index, const void* pointer) {
        return pointer != nullptr && IsValidIndex(count, index) ? 1 : 0;
    }

    // ---- Counts.

    // 1 with the used count; 0 and *out = 0 when the store cannot be loaded.
    int GetUserSettingCount(int* out) { return GetCount(usedSettings_, out); }
    int GetUserPaperCount(int* out) { return GetCount(usedPapers_, out); }
    // 0, changing nothing, for a count above the capacity.
    int SetUserSettingCount(const std::uint16_t* count) {
        return SetCount(&usedSettings_, &settingCapacity_, count);
    }
    int SetUserPaperCount(const std::uint16_t* count) {
        return SetCount(&usedPapers_, &paperCapacity_, count);
    }

    // ---- User settings: tests.

    int TestSettingPrivateFlags264(int index, std::uint32_t mask) {
        return Test(&P::PrivateFlags264, index, mask);
    }
    int TestSettingPrivateFlags266(int index, std::uint32_t mask) {
        return Test(&P::PrivateFlags266, index, mask);
    }
    int TestSettingPrivateFlags320(int index, std::uint32_t mask) {
        return Test(&P::PrivateFlags320, index, mask);
    }
    int TestSettingPrivateFlags324(int index, std::uint32_t mask) {
        return Test(&P::PrivateFlags324, index, mask);
    }
    int TestSettingPrivateFlags328(int index, std::uint32_t mask) {
        return Test(&P::PrivateFlags328, index, mask);
    }
    int TestSettingPrivateFlags332(int index, std::uint32_t mask) {
        return Test(&P::PrivateFlags332, index, mask);
    }
    int TestSettingPrivateFlags644(int index, std::uint32_t mask) {
        return Test(&P::PrivateFlags644, index, mask);
    }

    // ---- User settings: values.

    int GetSettingPrivateWord230(int index, int* out) {
        return Get(&P::PrivateWord230, index, out);
    }
    int GetSettingPrivateDword232(int index, int* out) {
        return Get(&P::PrivateDword232, index, out);
    }
    int GetSettingColorMode(int index, int* out) { return Get(&P::ColorMode, index, out); }
    int GetSettingColorManagementMode(int index, int* out) {
        return Get(&P::ColorManagementMode, index, out);
    }
    int GetSettingPrivateWord242(int index, int* out) {
        return Get(&P::PrivateWord242, index, out);
    }
    int GetSettingPrivateWord244(int index, int* out) {
        return Get(&P::PrivateWord244, index, out);
    }
    int GetSettingPrivateWord246(int index, int* out) {
        return Get(&P::PrivateWord246, index, out);
    }
    int GetSettingPrivateDword248(int index, int* out) {
        return Get(&P::PrivateDword248, index, out);
    }
    int GetSettingPrivateWord268(int index, int* out) {
        return Get(&P::PrivateWord268, index, out);
    }
    int GetSettingPrivateWord270(int index, int* out) {
        return Get(&P::PrivateWord270, index, out);
    }
    int GetSettingPrivateWord272(int index, int* out) {
        return Get(&P::PrivateWord272, index, out);
    }
    int GetSettingPrivateWord274(int index, int* out) {
        return Get(&P::PrivateWord274, index, out);
    }
    int GetSettingPrivateWord276(int index, int* out) {
        return Get(&P::PrivateWord276, index, out);
    }
    int GetSettingPrivateWord278(int index, int* out) {
        return Get(&P::PrivateWord278, index, out);
    }
    int GetSettingPrivateWord280(int index, int* out) {
        return Get(&P::PrivateWord280, index, out);
    }
    int GetSettingPrivateWord282(int index, int* out) {
        return Get(&P::PrivateWord282, index, out);
    }
    int GetSettingPrivateWord284(int index, int* out) {
        return Get(&P::PrivateWord284, index, out);
    }
    int GetSettingPrivateWord286(int index, int* out) {
        return Get(&P::PrivateWord286, index, out);
    }
    int GetSettingPrivateWord288(int index, int* out) {
        return Get(&P::PrivateWord288, index, out);
    }
    int GetSettingPrivateWord290(int index, int* out) {
        return Get(&P::PrivateWord290, index, out);
    }
    int GetSettingPrivateWord292(int index, int* out) {
        return Get(&P::PrivateWord292, index, out);
    }
    int GetSettingPrivateFlags320(int index, int* out) {
        return Get(&P::PrivateFlags320, index, out);
    }
    int SetSettingPrivateFlags320(int index, int value) {
        return Set(&P::PrivateFlags320, index, value);
    }
    int GetSettingPrivateDword632(int index, int* out) {
        return Get(&P::PrivateDword632, index, out);
    }
    int SetSettingPrivateDword632(int index, int value) {
        return Set(&P::PrivateDword632, index, value);
    }
    int GetSettingPrivateDword636(int index, int* out) {
        return Get(&P::PrivateDword636, index, out);
    }
    int SetSettingPrivateDword636(int index, int value) {
        return Set(&P::PrivateDword636, index, value);
    }
    int GetSettingPrivateDword640(int index, int* out) {
        return Get(&P::PrivateDword640, index, out);
    }
    int SetSettingPrivateDword640(int index, int value) {
        return Set(&P::PrivateDword640, index, value);
    }
    int GetSettingPrivateDword648(int index, int* out) {
        return Get(&P::PrivateDword648, index, out);
    }
    int SetSettingPrivateDword648(int index, int value) {
        return Set(&P::PrivateDword648, index, value);
    }
    int SetSettingSource(int index, int value) { return Set(&P::SettingSource, index, value); }
    int GetUserSettingId(int index, int* out) { return Get(&Setting::Id, index, out); }
    int SetUserSettingId(int index, int value) { return Set(&Setting::Id, index, value); }

    // ---- User settings: blocks and texts.

    int GetUserSettingDevMode(int index, void* buffer, std::size_t size) {
        return CopyOut(&Setting::DevMode, index, buffer, size);
    }
    int SetUserSettingDevMode(int index, const void* data, std::size_t size) {
        return CopyIn(&Setting::DevMode, index, data, size);
    }
    // 1 when size is 912 and the bytes equal the setting's DEVMODE.
    int IsSameUserSettingDevMode(int index, const void* data, std::size_t size);
    // The whole 1448-byte record.
    int GetUserSettingRecord(int index, void* buffer, std::size_t size);
    int SetUserSettingRecord(int index, const void* data, std::size_t size);
    int GetUserSettingTime(int index, void* buffer, std::size_t size) {
        return CopyOut(&Setting::SavedTime, index, buffer, size);
    }
    int SetUserSettingTime(int index, const void* data, std::size_t size) {
        return CopyIn(&Setting::SavedTime, index, data, size);
    }
    int GetUserSettingName(int index, char* buffer, std::size_t count) {
        return TextOut(&Setting::Name, index, buffer, count);
    }
    int SetUserSettingName(int index, const char* text, std::size_t count) {
        return TextIn(&Setting::Name, index, text, count);
    }
    int GetUserSettingComment(int index, char* buffer, std::size_t count) {
        return TextOut(&Setting::Comment, index, buffer, count);
    }
    int SetUserSettingComment(int index, const char* text, std::size_t count) {
        return TextIn(&Setting::Comment, index, text, count);
    }
    int GetSettingPrivateString440(int index, char* buffer, std::size_t count) {
        return TextOut(&P::PrivateString440, index, buffer, count);
    }
    int SetSettingPrivateString440(int index, const char* text, std::size_t count) {
        return TextIn(&P::PrivateString440, index, text, count);
    }
    int GetSettingPrivateString472(int index, char* buffer, std::size_t count) {
        return TextOut(&P::PrivateString472, index, buffer, count);
    }
    int SetSettingPrivateString472(int index, const char* text, std::size_t count) {
        return TextIn(&P::PrivateString472, index, text, count);
    }
    int GetSettingPrivateString504(int index, char* buffer, std::size_t count) {
        return TextOut(&P::PrivateString504, index, buffer, count);
    }
    int SetSettingPrivateString504(int index, const char* text, std::size_t count) {
        return TextIn(&P::PrivateString504, index, text, count);
    }
    int GetSettingPrivateString536(int index, char* buffer, std::size_t count) {
        return TextOut(&P::PrivateString536, index, buffer, count);
    }
    int SetSettingPrivateString536(int index, const char* text, std::size_t count) {
        return TextIn(&P::PrivateString536, index, text, count);
    }
    int GetSettingPrivateString568(int index, char* buffer, std::size_t count) {
        return TextOut(&P::PrivateString568, index, buffer, count);
    }
    int SetSettingPrivateString568(int index, const char* text, std::size_t count) {
        return TextIn(&P::PrivateString568, index, text, count);
    }
    int GetSettingPrivateString600(int index, char* buffer, std::size_t count) {
        return TextOut(&P::PrivateString600, index, buffer, count);
    }
    int SetSettingPrivateString600(int index, const char* text, std::size_t count) {
        return TextIn(&P::PrivateString600, index, text, count);
    }

    // ---- User papers.

    int TestUserPaperUnit(int index, std::uint32_t mask) { return Test(&Paper::Unit, index, mask); }
    int TestUserPaperSourceMask(int index, std::uint32_t mask) {
        return Test(&Paper::SourceMask, index, mask);
    }
    int TestUserPaperFlags20(int index, std::uint32_t mask) {
        return Test(&Paper::Flags20, index, mask);
    }
    int TestUserPaperFlags24(int index, std::uint32_t mask) {
        return Test(&Paper::Flags24, index, mask);
    }
    int GetUserPaperId(int index, int* out) { return Get(&Paper::Id, index, out); }
    int SetUserPaperId(int index, int value) { return Set(&Paper::Id, index, value); }
    int GetUserPaperWord2(int index, int* out) { return Get(&Paper::Word2, index, out); }
    int GetUserPaperUnit(int index, int* out) { return Get(&Paper::Unit, index, out); }
    int SetUserPaperUnit(int index, int value) { return Set(&Paper::Unit, index, value); }
    int GetUserPaperLandscape(int index, int* out) { return Get(&Paper::Landscape, index, out); }
    int SetUserPaperLandscape(int index, int value) { return Set(&Paper::Landscape, index, value); }
    // Width then height, 8 bytes, in the paper's unit.
    int GetUserPaperSize(int index, void* buffer, std::size_t size) {
        return CopyOut(&Paper::Size, index, buffer, size);
    }
    int SetUserPaperSize(int index, const void* data, std::size_t size) {
        return CopyIn(&Paper::Size, index, data, size);
    }
    int GetUserPaperSourceMask(int index, int* out) { return Get(&Paper::SourceMask, index, out); }
    int SetUserPaperSourceMask(int index, int value) {
        return Set(&Paper::SourceMask, index, value);
    }
    int GetUserPaperFlags20(int index, int* out) { return Get(&Paper::Flags20, index, out); }
    int SetUserPaperFlags20(int index, int value) { return Set(&Paper::Flags20, index, value); }
    int GetUserPaperFlags24(int index, int* out) { return Get(&Paper::Flags24, index, out); }
    int SetUserPaperFlags24(int index, int value) { return Set(&Paper::Flags24, index, value); }
    int GetUserPaperWord28(int index, int* out) { return Get(&Paper::Word28, index, out); }
    int SetUserPaperWord28(int index, int value) { return Set(&Paper::Word28, index, value); }
    int GetUserPaperWord30(int index, int* out) { return Get(&Paper::Word30, index, out); }
    int SetUserPaperWord30(int index, int value) { return Set(&Paper::Word30, index, value); }
    int GetUserPaperWord32(int index, int* out) { return Get(&Paper::Word32, index, out); }
    int SetUserPaperWord32(int index, int value) { return Set(&Paper::Word32, index, value); }
    int GetUserPaperWord34(int index, int* out) { return Get(&Paper::Word34, index, out); }
    int SetUserPaperWord34(int index, int value) { return Set(&Paper::Word34, index, value); }
    int GetUserPaperWord36(int index, int* out) { return Get(&Paper::Word36, index, out); }
    int SetUserPaperWord36(int index, int value) { return Set(&Paper::Word36, index, value); }
    int GetUserPaperWord38(int index, int* out) { return Get(&Paper::Word38, index, out); }
    int SetUserPaperWord38(int index, int value) { return Set(&Paper::Word38, index, value); }
    int GetUserPaperWord40(int index, int* out) { return Get(&Paper::Word40, index, out); }
    int SetUserPaperWord40(int index, int value) { return Set(&Paper::Word40, index, value); }
    int GetUserPaperWord44(int index, int* out) { return Get(&Paper::Word44, index, out); }
    int SetUserPaperWord44(int index, int value) { return Set(&Paper::Word44, index, value); }
    int GetUserPaperByte46(int index, int* out) { return Get(&Paper::Byte46, index, out); }
    int GetUserPaperIndex(int index, int* out) { return Get(&Paper::Index, index, out); }
    int SetUserPaperIndex(int index, int value) { return Set(&Paper::Index, index, value); }
    int GetUserPaperState(int index, int* out) { return Get(&Paper::State, index, out); }
    int SetUserPaperState(int index, int value) { return Set(&Paper::State, index, value); }
    // The whole 192-byte record.
    int GetUserPaperRecord(int index, void* buffer, std::size_t size);
    int SetUserPaperRecord(int index, const void* data, std::size_t size);
    // 1 whenever the index is valid and the pointer is not null, also when the text was cut.
    int GetUserPaperName(int index, char* buffer, std::size_t count);
    int SetUserPaperName(int index, const char* text, std::size_t count);

    // ---- Adding, replacing and removing user papers.

    // A paper of the name (cut to 127 characters), size and unit; see AddUserPaperRecord.
    int AddUserPaper(const char* name, std::int32_t width, std::int32_t height, int unit,
                     int flags);
    // Adds the form record names, or with (flags & 1) replaces the used form of that name
    // (keeping its id and position). The name, unit and size come from record; the rest from
    // the configuration's custom-size paper (else its last paper). 1 done, 2 the name exists
    // and replacing was not asked for, 3 the store is full, 0 bad argument or failed save.
    int AddUserPaperRecord(const userdata::UserPaperRecord* record, int flags);
    // The sources whose custom-size limits take the paper's size, ANDed with the availability
    // of the configuration's custom-size paper; stored as the paper's SourceMask.
    std::uint32_t ComputeUserPaperSourceMask(userdata::UserPaperRecord* paper);
    // Removes the first used form with the id and saves: 1, or 0 when there is none or the
    // save fails.
    int DeleteUserPaper(int id);
    // Moves the papers after index down one place and frees the last one, in memory only. The
    // new used count (also 0 when the index is not valid).
    int RemoveUserPaperAt(int index);

    // ---- Adding, replacing and removing user settings.

    // Names the caller's record (name and comment cut to 255 characters) and stores it: a new
    // name first in the list, an existing one in place when (flags & 1). 1 done with the id in
    // *idOut, 2 the name exists, 3 full, 0 bad argument or failed save.
    int AddUserSetting(const char* name, const char* comment, userdata::UserSettingRecord* record,
                       std::uint32_t* idOut, int flags);
    // Stores the caller's record over used setting index, keeping that setting's id; index -1
    // inserts it first (InsertUserSettingFirst). The record's flags, source and id are
    // updated; the stored copy gets the local time. Then saves: 1, or 0.
    int StoreUserSetting(userdata::UserSettingRecord* record, int index, std::uint32_t* idOut);
    // Moves the used settings up one place and stores the record at 0 with a new id. 0 when the
    // store is full.
    int InsertUserSettingFirst(userdata::UserSettingRecord* record, std::uint32_t* idOut);
    // Removes the first used setting of the name and saves: 1, or 0 when there is none or the
    // save fails.
    int DeleteUserSetting(const char* name);
    // The first used setting whose name (first 255 characters) equals name with regard to
    // case, or -1.
    int FindUserSettingByName(const char* name);
    int FindUserSettingById(std::uint32_t id);

    // The flag words of a record being stored. UpdateSettingFlags sets PrivateFlags320 from the
    // media's availability (with the borderless-source rule) and PrivateFlags332's media-type
    // bit; ComputeSettingFlags320 sets PrivateFlags320 to the plain availability and answers
    // it. A store runs both in this order.
    int UpdateSettingFlags(userdata::UserSettingRecord* record);
    std::uint32_t ComputeSettingFlags320(userdata::UserSettingRecord* record);

  private:
    template <typename Part>
    using RowOf = std::conditional_t<std::is_same_v<Part, Paper>, Paper, Setting>;

    // The row of a valid index of the part's array, or null.
    template <typename Part>
    RowOf<Part>* RowAt(int index) {
        if constexpr (std::is_same_v<Part, Paper>) {
            return IsValidIndex(usedPapers_, index) ? PaperAt(static_cast<std::uint16_t>(index))
                                                    : nullptr;
        } else {
            return IsValidIndex(usedSettings_, index) ? SettingAt(static_cast<std::uint16_t>(index))
                                                      : nullptr;
        }
    }
    template <typename Part>
    static Part& PartOf(RowOf<Part>& row) {
        if constexpr (std::is_same_v<Part, P>) {
            return row.DevMode.Private;
        } else if constexpr (std::is_same_v<Part, D>) {
            return row.DevMode;
        } else {
            return row;
        }
    }

    template <typename Part, typename Field>
    int Test(Field Part::*field, int index, std::uint32_t mask) {
        auto* row = RowAt<Part>(index);
        if (row == nullptr) return 0;
        return (cfg::FlagBits(cfg::LoadField(PartOf<Part>(*row), field)) & mask) != 0 ? 1 : 0;
    }
    template <typename Part, typename Field>
    int Get(Field Part::*field, int index, int* out) {
        auto* row = out != nullptr ? RowAt<Part>(index) : nullptr;
        if (row == nullptr) return 0;
        *out = static_cast<int>(cfg::LoadField(PartOf<Part>(*row), field));
        return 1;
    }
    template <typename Part, typename Field>
    int Set(Field Part::*field, int index, int value) {
        auto* row = RowAt<Part>(index);
        if (row == nullptr) return 0;
        cfg::StoreField(PartOf<Part>(*row), field, static_cast<Field>(value));
        return 1;
    }
    template <typename Part, typename Field>
    int CopyOut(Field Part::*field, int index, void* buffer, std::size_t size);
    template <typename Part, typename Field>
    int CopyIn(Field Part::*field, int index, const void* data, std::size_t size);
    template <typename Part, std::size_t N>
    int TextOut(char (Part::*field)[N], int index, char* buffer, std::size_t count);
    template <typename Part, std::size_t N>
    int TextIn(char (Part::*field)[N], int index, const char* text, std::size_t count);
    int GetCount(const std::uint16_t& count, int* out);
    int SetCount(std::uint16_t* count, const std::uint32_t* capacity, const std::uint16_t* value);

    // Rows by position, unchecked: callers keep position below the capacity.
    Setting* SettingAt(int position) {
        return reinterpret_cast<Setting*>(settings_.Data()) + position;
    }
    Paper* PaperAt(int position) { return reinterpret_cast<Paper*>(papers_.Data()) + position; }

    // The configuration paper whose id is 256, or -1.
    int FindCfgCustomPaper();
    // That paper, else the last configuration paper; -1 when there are none.
    int FindCfgTemplatePaper();
    // The used paper of the name (compared within the field), or -1.
    int FindUserPaperByName(const char* name);
    // The availability mask of the record's media type and media (configuration tables).
    std::uint32_t SettingMediaMask(const Setting& record, int* mediaTypeOut);
    // Stores record at position (-1: at 0 as a new setting, the used ones already moved up) in
    // memory, without saving. The setting's id.
    std::uint32_t PlaceSetting(Setting* record, int position);
    void FreeArrays();

    std::uint16_t version_ = 0;  // kUcfVersion once loaded
    std::uint16_t usedSettings_ = 0;
    std::uint16_t usedPapers_ = 0;
    std::uint32_t settingCapacity_ = 0;
    std::uint32_t paperCapacity_ = 0;
    CGlobalBlock settings_;  // settingCapacity_ records
    CGlobalBlock papers_;    // paperCapacity_ records
    char path_[kPathChars] = {};
};

template <typename Part, typename Field>
int CUserSettingsFile::CopyOut(Field Part::*field, int index, void* buffer, std::size_t size) {
    auto* row = buffer != nullptr && size == sizeof(Field) ? RowAt<Part>(index) : nullptr;
    if (row == nullptr) return 0;
    std::memcpy(buffer, &(PartOf<Part>(*row).*field), sizeof(Field));
    return 1;
}

template <typename Part, typename Field>
int CUserSettingsFile::CopyIn(Field Part::*field, int index, const void* data, std::size_t size) {
    auto* row = data != nullptr && size == sizeof(Field) ? RowAt<Part>(index) : nullptr;
    if (row == nullptr) return 0;
    std::memmove(&(PartOf<Part>(*row).*field), data, sizeof(Field));
    return 1;
}

template <typename Part, std::size_t N>
int CUserSettingsFile::TextOut(char (Part::*field)[N], int index, char* buffer, std::size_t count) {
    auto* row = buffer != nullptr ? RowAt<Part>(index) : nullptr;
    if (row == nullptr) return 0;
    return SafeCopyN(buffer, count, PartOf<Part>(*row).*field, N);
}

template <typename Part, std::size_t N>
int CUserSettingsFile::TextIn(char (Part::*field)[N], int index, const char* text,
                              std::size_t count) {
    auto* row = text != nullptr ? RowAt<Part>(index) : nullptr;
    if (row == nullptr) return 0;
    return SafeCopyN(PartOf<Part>(*row).*field, N, text, count);
}
