#include "driverdata/commands/display_string_command.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "foundation/config/cfg_flags.h"
#include "foundation/drivernames/driver_file_names.h"
#include "foundation/text/safe_string.h"
#include "model/settings/settings_model.h"
#include "model/settings/string_ids.h"
#include "platform/modules.h"

namespace {

// Text capacities by kind, terminator included.
constexpr int kNameChars = 128;
constexpr int kNoticeChars = 256;
constexpr int kPathChars = 260;
// The base names of driver modules are looked up into this many characters.
constexpr std::size_t kModuleNameChars = 20;

// String numbers in the resource DLL.
constexpr int kSourceNameBase = 1530;
constexpr int kValue656NameBase = 1797;
constexpr int kLevelName21 = 1921;
constexpr int kLevelName22 = 1922;
constexpr int kItem15Name = 1414;
constexpr int kFixedStringBase = 24000;  // kind 11, values 1 to kFixedStringCount
constexpr int kFixedStringCount = 3;
// Kind 12 by value: 1 borderless, 2 roll option, 3 second output switch, 4 media note.
constexpr int kNoticeStrings[] = {8211, 4174, 8055, 3544};
constexpr int kNoticeBorderless = 1;
constexpr int kNoticeRollOption = 2;
constexpr int kNoticeSecondSwitch = 3;
constexpr int kNoticeMediaNote = 4;

// The values that kinds 7, 8 and 9 accept beside their table.
constexpr int kNoText = -1;
constexpr int kNoModule = 0;
constexpr int kLevelCode21 = 21;
constexpr int kLevelCode22 = 22;
constexpr int kItemCode15 = 15;
// Paper bytes (GetPaperByte46) that decide the second output switch themselves.
constexpr int kPaperByteSwitchOn = 1;
constexpr int kPaperByteSwitchOff = 2;

// Driver modules of kind 9 by value 1 to 7: a name index (list position 0) or the position in
// a lookup list.
struct ModuleName {
    int nameIndex;
    int listPosition;
};
constexpr ModuleName kModuleNames[] = {
    {driver_file::kDll21, 0}, {driver_file::kList2, 1}, {driver_file::kName23, 0},
    {driver_file::kList1, 1}, {driver_file::kList1, 2}, {driver_file::kList1, 3},
    {driver_file::kList1, 4},
};

// The capacity a kind announces; 0 for a kind that does not exist.
int CapacityOf(int kind) {
    switch (kind) {
        case MVDD_TEXT_PAPER_NAME:
        case MVDD_TEXT_SOURCE_NAME:
        case MVDD_TEXT_MEDIA_TYPE_NAME:
        case MVDD_TEXT_VALUE656_NAME:
        case MVDD_TEXT_LEVEL_NAME:
        case MVDD_TEXT_ITEM15_NAME:
            return kNameChars;
        case MVDD_TEXT_FIXED_STRING:
        case MVDD_TEXT_NOTICE:
            return kNoticeChars;
        case MVDD_TEXT_HELP_FILE:
        case MVDD_TEXT_SPOOL_DIRECTORY:
        case MVDD_TEXT_DRIVER_MODULE:
        case MVDD_TEXT_EXTENSION_DLL:
            return kPathChars;
        default:
            return 0;
    }
}

}  // namespace

int CDisplayStringCommand::DoSet(void* /*data*/) { return MVDD_E_NOT_SUPPORTED; }

int CDisplayStringCommand::DoRange(void* /*data*/) { return MVDD_E_NOT_SUPPORTED; }

int CDisplayStringCommand::DoGet(void* data) {
    auto* record = static_cast<DisplayStringRecord*>(data);
    if (record == nullptr) return MVDD_E_BAD_ARGUMENT;
    record->Header.Version = 1;
    record->Header.Size = static_cast<std::int32_t>(sizeof(DisplayStringRecord));
    const int kind = record->Kind;
    const int capacity = CapacityOf(kind);
    if (capacity == 0) return MVDD_E_BAD_ARGUMENT;
    record->Capacity = capacity;
    char* const text = record->Text;
    if (text == nullptr) return MVDD_OK;
    text[0] = '\0';

    const int value = record->Value;
    CSettingsModel& model = *Model();
    switch (kind) {
        case MVDD_TEXT_PAPER_NAME:
            return GetPaperName(value != 0 ? value : model.GetPaperSize(), text);
        case MVDD_TEXT_SOURCE_NAME:
            return GetSourceName(value != 0 ? value : model.GetDefaultSource(), text);
        case MVDD_TEXT_MEDIA_TYPE_NAME:
            return GetMediaTypeName(value != 0 ? value : model.GetMediaType(), text);
        case MVDD_TEXT_HELP_FILE:
            model.GetHelpFilePath(text, kPathChars);
            return MVDD_OK;
        case MVDD_TEXT_SPOOL_DIRECTORY:
            model.GetSpoolDirectory(text, kPathChars);
            return MVDD_OK;
        case MVDD_TEXT_VALUE656_NAME:
            return GetValue656Name(value != 0 ? value : model.GetPrivateWord656(), text);
        case MVDD_TEXT_LEVEL_NAME:
            if (value == kNoText) return MVDD_OK;
            if (value == kLevelCode21) return LoadInto(kLevelName21, text, kNameChars);
            if (value == kLevelCode22) return LoadInto(kLevelName22, text, kNameChars);
            return MVDD_E_BAD_ARGUMENT;
        case MVDD_TEXT_ITEM15_NAME:
            if (value == kNoText) return MVDD_OK;
            if (value == kItemCode15) return LoadInto(kItem15Name, text, kNameChars);
            return MVDD_E_BAD_ARGUMENT;
        case MVDD_TEXT_DRIVER_MODULE:
            return GetDriverModulePath(value, text);
        case MVDD_TEXT_FIXED_STRING:
            if (value < 1 || value > kFixedStringCount) return MVDD_E_BAD_ARGUMENT;
            return LoadInto(kFixedStringBase + value - 1, text, kNoticeChars);
        case MVDD_TEXT_NOTICE:
            return GetNotice(value, text);
        case MVDD_TEXT_EXTENSION_DLL:
            if (!model.GetExtensionDllPath(text, kPathChars)) {
                text[0] = '\0';
                return MVDD_E_NO_MODEL;
            }
            return MVDD_OK;
        default:
            return MVDD_E_BAD_ARGUMENT;
    }
}

int CDisplayStringCommand::LoadText(int stringId, char* buffer, int capacity) {
    EnsureResourceDll();
    if (ResourceDll() == platform::kNoModule) return 0;
    platform::LoadStringResource(ResourceDll(), static_cast<std::uint32_t>(stringId), buffer,
                                 capacity);
    return 1;
}

int CDisplayStringCommand::LoadInto(int stringId, char* text, int capacity) {
    return LoadText(stringId, text, capacity) ? MVDD_OK : MVDD_E_NO_MODEL;
}

int CDisplayStringCommand::GetPaperName(int paperId, char* text) {
    CSettingsModel& model = *Model();
    int paperCount = 0;
    model.GetPaperCount(&paperCount);
    // No match names the first paper.
    int index = 0;
    bool found = false;
    for (int paper = 0; paper < paperCount && !found; ++paper) {
        int id = 0;
        if (model.GetPaperId(paper, &id) && id == paperId) {
            index = paper;
            found = true;
        }
    }
    int userCount = 0;
    model.GetItemGroup4Count(&userCount);
    for (int user = 0; user < userCount && !found; ++user) {
        // A slot the store does not use has no id and matches nothing.
        int id = 0;
        if (model.GetUserPaperId(user, &id) && id == paperId) {
            index = paperCount + user;
            found = true;
        }
    }
    if (IsUserPaperIndex(index)) {
        model.GetUserPaperName(index - paperCount, text, kNameChars);
        return MVDD_OK;
    }
    int stringId = 0;
    model.GetPaperWord2(index, &stringId);
    if (stringId == -1) {
        stringId = 0;
        model.GetPaperId(index, &stringId);
    }
    return LoadInto(stringId, text, kNameChars);
}

int CDisplayStringCommand::GetSourceName(int sourceId, char* text) {
    CSettingsModel& model = *Model();
    int count = 0;
    model.GetSourceCount(&count);
    for (int source = 0; source < count; ++source) {
        int id = 0;
        if (!model.GetSourceId(source, &id) || id != sourceId) continue;
        int nameId = 0;
        model.GetSourceNameId(source, &nameId);
        return LoadInto(kSourceNameBase + nameId, text, kNameChars);
    }
    return MVDD_E_BAD_ARGUMENT;
}

int CDisplayStringCommand::GetMediaTypeName(int mediaTypeId, char* text) {
    int index = 0;
    const int nameId = FindMediaTypeById(mediaTypeId, &index);
    return LoadInto(StringIdFromIndex(nameId), text, kNameChars);
}

int CDisplayStringCommand::GetValue656Name(int value, char* text) {
    CSettingsModel& model = *Model();
    int count = 0;
    model.GetTable3Count(&count);
    for (int entry = 0; entry < count; ++entry) {
        int word0 = 0;
        if (!model.GetTable3Word0(entry, &word0) || word0 != value) continue;
        int word2 = 0;
        model.GetTable3Word2(entry, &word2);
        return LoadInto(kValue656NameBase + word2, text, kNameChars);
    }
    return MVDD_E_BAD_ARGUMENT;
}

int CDisplayStringCommand::GetDriverModulePath(int value, char* text) {
    if (value == kNoModule) return MVDD_OK;
    constexpr int kModuleCount = static_cast<int>(std::size(kModuleNames));
    if (value < 1 || value > kModuleCount) return MVDD_E_BAD_ARGUMENT;
    const ModuleName& module = kModuleNames[value - 1];
    char name[kModuleNameChars] = {};
    // A name that is missing, or cut to fit, names no module of ours: the text stays empty.
    if (!LookupModelFileName(module.nameIndex, module.listPosition, name, sizeof name) ||
        name[0] == '\0') {
        return MVDD_OK;
    }
    char path[kPathChars] = {};
    if (!Model()->GetSystemDirectoryPath(path, sizeof path) ||
        !SafeAppend(path, sizeof path, name) || !SafeAppend(path, sizeof path, ".DLL")) {
        return MVDD_OK;
    }
    SafeCopy(text, kPathChars, path);
    return MVDD_OK;
}

int CDisplayStringCommand::GetNotice(int value, char* text) {
    constexpr int kNoticeCount = static_cast<int>(std::size(kNoticeStrings));
    if (value < 1 || value > kNoticeCount) return MVDD_E_BAD_ARGUMENT;
    if (!NoticeApplies(value)) return MVDD_OK;
    const int result = LoadInto(kNoticeStrings[value - 1], text, kNoticeChars);
    // The notices are shown on one line.
    const std::size_t length = strnlen(text, kNoticeChars);
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] == '\n') text[i] = ' ';
    }
    return result;
}

bool CDisplayStringCommand::NoticeApplies(int value) {
    CSettingsModel& model = *Model();
    switch (value) {
        case kNoticeBorderless:
            return !model.TestSourceFlags8(0, cfg::SourceFlags8::kBorderless);
        case kNoticeRollOption:
            return model.TestDatFlags28(cfg::DatFlags28::kRollOptionA) &&
                   !model.TestDatFlags28(cfg::DatFlags28::kNoRollOptionText);
        case kNoticeSecondSwitch:
            return SwitchNoticeApplies();
        case kNoticeMediaNote: {
            int count = 0;
            model.GetMediaCount(&count);
            for (int media = 0; media < count; ++media) {
                if (model.TestMediaFlags20(media, cfg::MediaFlags20::kNoteText)) return true;
            }
            return false;
        }
        default:
            return false;
    }
}

// The second output switch is offered and free to change, and some source that leaves it alone
// takes a paper that leaves it alone together with a media type that leaves it alone.
bool CDisplayStringCommand::SwitchNoticeApplies() {
    CSettingsModel& model = *Model();
    if (!model.TestDatFlags20(cfg::DatFlags20::kSecondSwitch) ||
        model.TestDatFlags20(cfg::DatFlags20::kSecondSwitchFixed)) {
        return false;
    }
    constexpr std::uint32_t kSourceSetsSwitch = cfg::SourceFlags8::kRollFeed |
                                                cfg::SourceFlags8::kRollOptions |
                                                cfg::SourceFlags8::kSecondSwitchOff;
    int sources = 0;
    int papers = 0;
    int mediaTypes = 0;
    model.GetSourceCount(&sources);
    model.GetPaperCount(&papers);
    model.GetMediaTypeCount(&mediaTypes);
    for (int source = 0; source < sources; ++source) {
        if (model.TestSourceFlags8(source, kSourceSetsSwitch)) continue;
        const std::uint32_t mask = model.GetSourceMaskBitForIndex(source);
        bool paperFound = false;
        for (int paper = 0; paper < papers && !paperFound; ++paper) {
            if (!model.TestPaperFlags16(paper, mask)) continue;
            int outputByte = 0;
            if (model.TestPaperFlags20(paper, cfg::PaperFlags20::kOutputByte)) {
                model.GetPaperByte46(paper, &outputByte);
            }
            paperFound = outputByte != kPaperByteSwitchOn && outputByte != kPaperByteSwitchOff;
        }
        if (!paperFound) continue;
        for (int type = 0; type < mediaTypes; ++type) {
            if (model.TestMediaTypeFlags4(type, mask) &&
                !model.TestMediaTypeFlags8(type, cfg::MediaTypeFlags8::kRollSecondSwitchOff)) {
                return true;
            }
        }
    }
    return false;
}
