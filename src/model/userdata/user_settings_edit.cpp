// Adding, replacing and removing user papers and user settings, and the flags of a stored
// setting.
#include <cstring>

#include "foundation/config/cfg_flags.h"
#include "foundation/units.h"
#include "model/devmode/devmode_flags.h"
#include "model/userdata/user_data_io.h"
#include "model/userdata/user_settings_file.h"
#include "platform/clock.h"
#include "platform/text.h"

using userdata::UserPaperRecord;
using userdata::UserSettingRecord;

namespace {

// A 32-bit availability mask has room for this many paper sources.
constexpr int kMaskSources = 16;

// Whether a name field (not always terminated) holds the text, compared within the field's
// first chars characters.
bool NameEquals(const char* field, std::size_t chars, const char* text) {
    // The extra zeroed element ends the copy even when the field is full and has no terminator of
    // its own.
    char name[userdata::kSettingNameChars + 1] = {};
    std::memcpy(name, field,
                chars < userdata::kSettingNameChars ? chars : userdata::kSettingNameChars);
    return platform::CompareText(name, text) == 0;
}

}  // namespace

// ---- User papers.

int CUserSettingsFile::FindUserPaperByName(const char* name) {
    // Does not load the store itself: the caller must have passed IsReady, or the used count may
    // still be 0.
    for (int i = 0; i < usedPapers_; ++i) {
        if (NameEquals(PaperAt(i)->Name, userdata::kPaperNameChars, name)) return i;
    }
    return -1;
}

// Tests the paper against each source's smallest and largest custom size and sets two bits, plain
// and scaled, for each source that takes it. Size and Unit must already be stored in the record,
// since both are read from it. The result overwrites the record's SourceMask.
std::uint32_t CUserSettingsFile::ComputeUserPaperSourceMask(UserPaperRecord* paper) {
    if (paper == nullptr) return 0;
    const userdata::UserPaperSize size = cfg::LoadField(*paper, &Paper::Size);
    const bool tenthMm = cfg::LoadField(*paper, &Paper::Unit) == userdata::kPaperUnitTenthMm;
    int sources = 0;
    GetSourceCount(&sources);
    std::uint32_t mask = 0;
    for (int i = 0; i < sources && i < kMaskSources; ++i) {
        cfg::SizePair largest{};
        cfg::SizePair smallest{};
        // A source without both limits gets no bits; the zeroed pairs must not be taken for real
        // limits.
        if (!GetSourceMaxCustomSize(i, &largest, sizeof largest) ||
            !GetSourceMinCustomSize(i, &smallest, sizeof smallest)) {
            continue;
        }
        // The limits are in tenths of a millimetre, so they are brought to the paper's unit and
        // not the other way round. A largest width of 2540 becomes 1000 hundredths of an inch: a
        // paper 1000 wide still fits, one 1001 wide does not.
        if (!tenthMm) {
            for (cfg::SizePair* limit : {&largest, &smallest}) {
                limit->width = TenthMmToHundredthInch(limit->width);
                limit->length = TenthMmToHundredthInch(limit->length);
            }
        }
        // Both ends are inclusive, and width is compared with width only: a 3000 x 2000 paper is
        // not tried as 2000 x 3000.
        if (smallest.width <= size.width && size.width <= largest.width &&
            smallest.length <= size.height && size.height <= largest.length) {
            mask |= cfg::SourceBit(i) | cfg::ScaledSourceBit(i);
        }
    }
    // Stays 0 when the configuration has no paper at all, which leaves the mask empty.
    int available = 0;
    const int custom = FindCfgTemplatePaper();
    if (custom >= 0) GetPaperFlags16(custom, &available);
    mask &= static_cast<std::uint32_t>(available);
    cfg::StoreField(*paper, &Paper::SourceMask, mask);
    return mask;
}

// Fills just the three fields that AddUserPaperRecord takes from its argument; the unit is
// narrowed to 16 bits.
int CUserSettingsFile::AddUserPaper(const char* name, std::int32_t width, std::int32_t height,
                                    int unit, int flags) {
    if (name == nullptr) return 0;
    UserPaperRecord record{};
    SafeCopy(record.Name, sizeof record.Name, name);
    cfg::StoreField(record, &Paper::Size, userdata::UserPaperSize{width, height});
    cfg::StoreField(record, &Paper::Unit, static_cast<std::int16_t>(unit));
    return AddUserPaperRecord(&record, flags);
}

// Builds the complete form in a local record, so the early answers 2 and 3 leave the store
// untouched. The array changes only after the snapshot is taken, and a failed save undoes both the
// row and the count.
int CUserSettingsFile::AddUserPaperRecord(const UserPaperRecord* record, int flags) {
    if (!IsReadyFor(record)) return 0;
    // The caller's name need not end within its field; the stored one always does.
    char name[userdata::kPaperNameChars] = {};
    SafeCopyN(name, sizeof name, record->Name, sizeof record->Name);

    UserPaperRecord paper{};
    const int found = FindUserPaperByName(name);
    int position = found;
    if (found >= 0) {
        if ((flags & 1) == 0) return 2;
        // A replaced form starts from its stored record, so its id and the fields not set below
        // carry over.
        std::memcpy(&paper, PaperAt(found), sizeof paper);
    } else {
        // Checked for new names only: replacing takes no further row, so it also works in a full
        // store.
        if (usedPapers_ >= paperCapacity_) return 3;
        const int source = FindCfgTemplatePaper();
        // Bytes beyond kPaperCopiedBytes, or the whole record when there is no configuration
        // paper, stay zero.
        if (source >= 0) GetPaperRecord(source, &paper, userdata::kPaperCopiedBytes);
        position = usedPapers_;
    }
    SafeCopy(paper.Name, sizeof paper.Name, name);
    cfg::StoreField(paper, &Paper::Unit, cfg::LoadField(*record, &Paper::Unit));
    cfg::StoreField(paper, &Paper::State, userdata::kPaperUsed);
    cfg::StoreField(paper, &Paper::Index, static_cast<std::int16_t>(position));
    if (found < 0) {
        // The first guess can be taken after deletions. With two forms left whose ids are
        // kUserIdBase + 2 and + 3, the guess is + 2; it matches the first form and becomes + 3,
        // matches the second and becomes + 4, which is free. The scan restarts after every step
        // because the raised id may belong to a row already passed.
        auto id = static_cast<std::int16_t>(userdata::kUserIdBase + usedPapers_);
        for (int i = 0; i < usedPapers_;) {
            if (cfg::LoadField(*PaperAt(i), &Paper::Id) == id) {
                id = static_cast<std::int16_t>(id + 1);
                i = 0;
            } else {
                ++i;
            }
        }
        cfg::StoreField(paper, &Paper::Id, id);
    }
    const userdata::UserPaperSize size = cfg::LoadField(*record, &Paper::Size);
    cfg::StoreField(paper, &Paper::Size, size);
    // Must follow the stores of Unit and Size above; it also replaces the mask copied from the
    // template or the old form.
    ComputeUserPaperSourceMask(&paper);
    // A square form counts as not landscape.
    cfg::StoreField(paper, &Paper::Landscape,
                    static_cast<std::uint16_t>(size.width > size.height ? 1 : 0));

    userdata::CArraySnapshot before;
    if (!before.Take(papers_, usedPapers_)) return 0;
    std::memcpy(PaperAt(position), &paper, sizeof paper);
    if (found < 0) ++usedPapers_;
    if (!Save(1)) {
        before.Restore(papers_, &usedPapers_);
        return 0;
    }
    return 1;
}

// Moves the whole rest of the array, free rows included, not just the used ones. With capacity 5
// and index 1, rows 2 to 4 go to 1 to 3 and row 4 is freed. It neither saves nor takes a snapshot;
// DeleteUserPaper does both around it.
int CUserSettingsFile::RemoveUserPaperAt(int index) {
    if (!IsValidIndex(usedPapers_, index)) return 0;
    // IsValidIndex compares the low 16 bits of the index, so the row is taken from the same bits.
    const std::uint32_t position = static_cast<std::uint16_t>(index);
    std::memmove(PaperAt(static_cast<int>(position)), PaperAt(static_cast<int>(position + 1)),
                 (paperCapacity_ - position - 1) * sizeof(UserPaperRecord));
    // After the move the last row still repeats the one before it. Were it left marked as used in
    // a full store, the next Load would count it as a form.
    Paper* last = PaperAt(static_cast<int>(paperCapacity_ - 1));
    cfg::StoreField(*last, &Paper::State, userdata::kPaperFree);
    cfg::StoreField(*last, &Paper::Index, std::int16_t{-1});
    last->Name[0] = '\0';
    --usedPapers_;
    return usedPapers_;
}

int CUserSettingsFile::DeleteUserPaper(int id) {
    if (!IsReady()) return 0;
    int found = -1;
    for (int i = 0; i < usedPapers_ && found < 0; ++i) {
        if (cfg::LoadField(*PaperAt(i), &Paper::Id) == id) found = i;
    }
    // Declared outside the branch because the copy is needed again after the save.
    userdata::CArraySnapshot before;
    if (found >= 0) {
        if (!before.Take(papers_, usedPapers_)) return 0;
        RemoveUserPaperAt(found);
    }
    // The save runs even when no form has the id; the answer is 0 in that case, whatever the save
    // gave.
    const int saved = Save(1);
    if (found < 0) return 0;
    if (!saved) {
        before.Restore(papers_, &usedPapers_);
        return 0;
    }
    return 1;
}

// ---- User settings.

int CUserSettingsFile::FindUserSettingByName(const char* name) {
    // Loads the store when needed, so -1 means a null name, a failed load or no match. The lowest
    // index wins among equal names.
    if (name == nullptr || !IsReady()) return -1;
    for (int i = 0; i < usedSettings_; ++i) {
        if (NameEquals(SettingAt(i)->Name, userdata::kSettingNameChars - 1, name)) return i;
    }
    return -1;
}

int CUserSettingsFile::FindUserSettingById(std::uint32_t id) {
    if (!IsReady()) return -1;
    for (int i = 0; i < usedSettings_; ++i) {
        if (cfg::LoadField(*SettingAt(i), &Setting::Id) == id) return i;
    }
    return -1;
}

// Turns the ids in the record into table indexes, then ANDs the flags of the two entries: a type
// mask of 3 and a media mask of 6 leave 2. An id that is not found leaves index 0, so the first
// entry's flags are used. mediaTypeOut receives the index, not the id.
std::uint32_t CUserSettingsFile::SettingMediaMask(const UserSettingRecord& record,
                                                  int* mediaTypeOut) {
    const std::uint32_t mediaTypeId = cfg::LoadField(record.DevMode.Private, &P::PrivateDword232);
    const int mediaId = cfg::LoadField(record.DevMode.Private, &P::PrivateWord230);

    int mediaType = 0;
    int types = 0;
    GetMediaTypeCount(&types);
    for (int i = 0; i < types; ++i) {
        int id = 0;
        if (GetMediaTypeId(i, &id) && static_cast<std::uint32_t>(id) == mediaTypeId) {
            mediaType = i;
            break;
        }
    }
    int media = 0;
    int mediaCount = 0;
    GetMediaCount(&mediaCount);
    for (int i = 0; i < mediaCount; ++i) {
        // Skipped so that a hidden entry with the same two ids cannot be chosen before a visible
        // one.
        if (TestMediaFlags24(i, cfg::MediaFlags24::kHidden)) continue;
        int id = 0;
        int typeId = 0;
        // The media id alone does not decide: the entry must also belong to the record's media
        // type.
        if (GetMediaId(i, &id) && id == mediaId && GetMediaMediaTypeId(i, &typeId) &&
            static_cast<std::uint32_t>(typeId) == mediaTypeId) {
            media = i;
            break;
        }
    }
    int typeMask = 0;
    int mediaMask = 0;
    GetMediaTypeFlags4(mediaType, &typeMask);
    GetMediaFlags16(media, &mediaMask);
    if (mediaTypeOut != nullptr) *mediaTypeOut = mediaType;
    return static_cast<std::uint32_t>(typeMask) & static_cast<std::uint32_t>(mediaMask);
}

int CUserSettingsFile::UpdateSettingFlags(UserSettingRecord* record) {
    if (record == nullptr) return 0;
    P& part = record->DevMode.Private;
    int mediaType = 0;
    std::uint32_t mask = SettingMediaMask(*record, &mediaType);
    const std::uint32_t flags324 = cfg::LoadField(part, &P::PrivateFlags324);
    // The scaled bit is dropped only when neither the configuration nor the record asks to keep
    // it, and only for the first borderless source; the break ends the search there.
    if (!TestDatFlags28(cfg::DatFlags28::kKeepRollScaledBit) &&
        (flags324 & devmode::PrivateFlags324::kWantsMediaFlag40) == 0) {
        int sources = 0;
        GetSourceCount(&sources);
        for (int i = 0; i < sources; ++i) {
            if (TestSourceFlags8(i, cfg::SourceFlags8::kBorderless)) {
                // Sources from 16 on have no bit in the 32-bit mask.
                if (i < kMaskSources) mask &= ~cfg::ScaledSourceBit(i);
                break;
            }
        }
    }
    cfg::StoreField(part, &P::PrivateFlags320, mask);
    std::uint32_t flags332 = cfg::LoadField(part, &P::PrivateFlags332);
    // Set or cleared on every call, so a bit left in the caller's record from another media type
    // does not survive.
    if (TestMediaTypeFlags8(mediaType, cfg::MediaTypeFlags8::kItemFlag20000)) {
        flags332 |= devmode::PrivateFlags332::kFromMediaType;
    } else {
        flags332 &= ~devmode::PrivateFlags332::kFromMediaType;
    }
    cfg::StoreField(part, &P::PrivateFlags332, flags332);
    return 1;
}

std::uint32_t CUserSettingsFile::ComputeSettingFlags320(UserSettingRecord* record) {
    if (record == nullptr) return 0;
    const std::uint32_t mask = SettingMediaMask(*record, nullptr);
    cfg::StoreField(record->DevMode.Private, &P::PrivateFlags320, mask);
    return mask;
}

// Completes the record and copies it into its row. The callers have already checked the capacity
// or index, taken the snapshot and, for a new setting, moved the rows up. The caller's record is
// changed as well: it receives the flags, the source mark and the id.
std::uint32_t CUserSettingsFile::PlaceSetting(UserSettingRecord* record, int position) {
    UpdateSettingFlags(record);
    ComputeSettingFlags320(record);
    std::uint32_t id = 0;
    if (position < 0) {
        // The used settings lie at 1 .. n now.
        const int used = usedSettings_;
        id = static_cast<std::uint32_t>(userdata::kUserIdBase + used);
        // Starts at 1 because row 0 still holds the old bytes of the setting now at 1. With one
        // setting left whose id is kUserIdBase + 1, the first guess is that same id, so the new
        // setting gets + 2.
        for (int i = 1; i <= used;) {
            if (cfg::LoadField(*SettingAt(i), &Setting::Id) == id) {
                ++id;
                i = 1;
            } else {
                ++i;
            }
        }
        ++usedSettings_;
        position = 0;
    } else {
        // Read before the copy below overwrites the row, so a replaced setting keeps its id.
        id = cfg::LoadField(*SettingAt(position), &Setting::Id);
    }
    // Load counts the rows that carry this mark, so a row stored without it would be lost at the
    // next load.
    cfg::StoreField(record->DevMode.Private, &P::SettingSource, userdata::kSettingUsed);
    cfg::StoreField(record->DevMode.Private, &P::UserSettingId, id);
    cfg::StoreField(*record, &Setting::Id, id);
    Setting* row = SettingAt(position);
    std::memcpy(row, record, sizeof *row);
    // Written to the row after the copy, so the caller's record does not get the time.
    cfg::StoreField(*row, &Setting::SavedTime, platform::CurrentLocalTime());
    return id;
}

int CUserSettingsFile::InsertUserSettingFirst(UserSettingRecord* record, std::uint32_t* idOut) {
    if (record == nullptr || idOut == nullptr || !IsReady()) return 0;
    // Must come before the move, which writes one row past the used ones.
    if (usedSettings_ >= settingCapacity_) return 0;
    userdata::CArraySnapshot before;
    if (!before.Take(settings_, usedSettings_)) return 0;
    // With three used settings, rows 0 to 2 go to 1 to 3; memmove is needed because the ranges
    // overlap.
    std::memmove(SettingAt(1), SettingAt(0), std::size_t{usedSettings_} * sizeof(Setting));
    const std::uint32_t id = PlaceSetting(record, -1);
    if (!Save(1)) {
        before.Restore(settings_, &usedSettings_);
        return 0;
    }
    *idOut = id;
    return 1;
}

int CUserSettingsFile::StoreUserSetting(UserSettingRecord* record, int index,
                                        std::uint32_t* idOut) {
    // Storing a new setting at 0 without moving the others would overwrite the first one.
    if (index == -1) return InsertUserSettingFirst(record, idOut);
    // The index is checked by its low 16 bits, and PlaceSetting below is given the same bits.
    if (record == nullptr || idOut == nullptr || !IsValidIndex(usedSettings_, index)) return 0;
    userdata::CArraySnapshot before;
    if (!before.Take(settings_, usedSettings_)) return 0;
    const std::uint32_t id = PlaceSetting(record, static_cast<std::uint16_t>(index));
    if (!Save(1)) {
        before.Restore(settings_, &usedSettings_);
        return 0;
    }
    *idOut = id;
    return 1;
}

int CUserSettingsFile::AddUserSetting(const char* name, const char* comment,
                                      UserSettingRecord* record, std::uint32_t* idOut, int flags) {
    if (name == nullptr || record == nullptr || idOut == nullptr || !IsReady()) return 0;
    // Name and comment are written to the caller's record first, so they stay there even when the
    // answer is 2 or 3.
    SafeCopy(record->Name, sizeof record->Name, name);
    SafeCopy(record->Comment, sizeof record->Comment, comment != nullptr ? comment : "");
    // The search uses the cut name, as it would be stored. A 300-character name compared whole
    // would never equal its stored 255 characters and would be added again each time.
    const int index = FindUserSettingByName(record->Name);
    if (index < 0) {
        // Told apart here because InsertUserSettingFirst answers a full store with a plain 0.
        if (usedSettings_ >= settingCapacity_) return 3;
        return InsertUserSettingFirst(record, idOut);
    }
    if ((flags & 1) == 0) return 2;
    return StoreUserSetting(record, index, idOut);
}

int CUserSettingsFile::DeleteUserSetting(const char* name) {
    const int index = FindUserSettingByName(name);
    if (index < 0) return 0;
    userdata::CArraySnapshot before;
    if (!before.Take(settings_, usedSettings_)) return 0;
    const int used = usedSettings_;
    // Only used rows move: with four used and index 1, two rows. Deleting the last one moves none.
    std::memmove(SettingAt(index), SettingAt(index + 1),
                 static_cast<std::size_t>(used - index - 1) * sizeof(Setting));
    // The last used row now repeats the one before it, or is the deleted one itself. Freeing it
    // keeps Load from counting it again.
    cfg::StoreField(SettingAt(used - 1)->DevMode.Private, &P::SettingSource,
                    userdata::kSettingFreed);
    --usedSettings_;
    if (!Save(1)) {
        before.Restore(settings_, &usedSettings_);
        return 0;
    }
    return 1;
}
