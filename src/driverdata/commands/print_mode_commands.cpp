/*
 * Turns requests for a print mode or a colour-management mode into changes of the settings model,
 * with the mode bits of the media records deciding what is allowed. A set checks its value against
 * the offered list before it changes anything; the two record commands build that list with their
 * own DoRange, called once with a null array to count and once more to fill. Both ways of setting
 * a print mode end in ApplyPrintMode, which ties it to a colour-management mode. The
 * colour-management set goes the other way and has the model apply a default print mode. Nothing
 * is kept here between calls, since the state is in the model.
 */
#include "driverdata/commands/print_mode_commands.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "foundation/config/cfg_flags.h"
#include "foundation/core/bits.h"
#include "model/settings/settings_model.h"

using namespace driverdata;

namespace {

// Print modes (private word 242) with rules of their own.
constexpr int kPrintModeManaged = 3;  // goes with colour-management mode 4
constexpr int kPrintMode6 = 6;
constexpr int kPrintMode8 = 8;
constexpr int kPrintMode9 = 9;
constexpr int kManagementModeOfPrintMode3 = 4;
constexpr int kPrintModeCount = 16;  // print modes 0 to 15 have a bit in mode flags +28

// Any PrivateWord238 choice of colour-management mode 1 also offers print mode 3.
constexpr std::uint32_t kOffersPrintMode3 =
    cfg::ModeFlags22::kMode1Word238Value0 | cfg::ModeFlags22::kMode1Word238Value3 |
    cfg::ModeFlags22::kMode1Word238Value1 | cfg::ModeFlags22::kMode1Word238Value2;

// The set form of MVDD_ID_PRINT_MODE_RECORD stops before the print mode.
constexpr std::size_t kPrintModeSetSize = offsetof(PrintModeRecord, PrintMode);

constexpr int kIcmMethodDriver = 1;

// The mode blocks of one colour table of the media records.
struct ModeTable {
    // The getters share one signature and are read by media index through FieldOf, so one piece of
    // code serves whichever colour table was selected.
    int (CCfgDat::*flags22)(int, int*);
    int (CCfgDat::*flags28)(int, int*);
    int (CCfgDat::*word32)(int, int*);
};
constexpr ModeTable kMonoTable{&CCfgDat::GetMediaMonoFlags22, &CCfgDat::GetMediaMonoFlags28,
                               &CCfgDat::GetMediaMonoWord32};
constexpr ModeTable kColorTable{&CCfgDat::GetMediaColorFlags22, &CCfgDat::GetMediaColorFlags28,
                                &CCfgDat::GetMediaColorWord32};
constexpr ModeTable kColor2Table{&CCfgDat::GetMediaColor2Flags22, &CCfgDat::GetMediaColor2Flags28,
                                 &CCfgDat::GetMediaColor2Word32};

// Null for a colour mode outside 0 to 2.
const ModeTable* TableOfColorMode(int colorMode) {
    switch (colorMode) {
        case kColorModeMono:
            return &kMonoTable;
        case kColorModeColor:
            return &kColorTable;
        case kColorModeColor2:
            return &kColor2Table;
        default:
            return nullptr;
    }
}

// Null for a code other than the three colour codes.
const ModeTable* TableOfColorCode(int colorCode) {
    switch (colorCode) {
        case MVDD_COLOR_CODE_MONO:
            return &kMonoTable;
        case MVDD_COLOR_CODE_COLOR:
            return &kColorTable;
        case MVDD_COLOR_CODE_COLOR2:
            return &kColor2Table;
        default:
            return nullptr;
    }
}

// The header is copied out before it is looked at, so a range or set can reject a null or wrongly
// sized record before it touches the other fields.
bool HeaderIs(const void* data, std::size_t size) {
    if (!data) return false;
    DataRecordHeader header;
    std::memcpy(&header, data, sizeof header);
    return HasHeader(header, size);
}

// Internal queries need this before they call DoRange, which refuses a record whose header does
// not pass HeaderIs.
template <typename Record>
void InitHeader(Record* record) {
    record->Header.Version = 1;
    record->Header.Size = static_cast<std::int32_t>(sizeof(Record));
}

// Appends a 16-bit element to the caller's array (when there is one) and counts it.
void Append16(void* values, int* count, int value) {
    // With a null array the call just counts, which is how a set learns how much to allocate. The
    // byte copy puts no alignment demand on the array: with *count at 2 the element lands at byte
    // 4.
    if (values) {
        const auto element = static_cast<std::uint16_t>(value);
        std::memcpy(static_cast<unsigned char*>(values) + std::size_t(*count) * sizeof element,
                    &element, sizeof element);
    }
    ++*count;
}

// A value outside the 16 bits of the elements is in no list (it is not cut to fit).
bool Contains16(const std::uint16_t* values, int count, int value) {
    for (int i = 0; i < count; ++i) {
        if (values[i] == value) return true;
    }
    return false;
}

}  // namespace

// ---- Shared operations

void CPrintModeCommand::ApplyPrintMode(int printMode) {
    CSettingsModel& model = *Model();
    // Print mode 3 and colour-management mode 4 are set as a pair. Under mode 4 the record get
    // answers code 1, and the range of MVDD_ID_PRINT_MODE is an empty list.
    if (printMode == kPrintModeManaged) {
        model.SetColorManagementMode(kManagementModeOfPrintMode3);
        model.SetPrivateWord242(kPrintModeManaged);
    } else {
        // Any other print mode sets colour management to 0, so a mode 6 or 2 that was in force is
        // replaced as well.
        model.SetColorManagementMode(0);
        model.SetPrivateWord242(printMode);
        // Print modes 6, 8 and 9 also zero these six words; the other modes leave them as they
        // are.
        if (printMode == kPrintMode6 || printMode == kPrintMode8 || printMode == kPrintMode9) {
            model.SetPrivateWord268(0);
            model.SetPrivateWord270(0);
            model.SetPrivateWord272(0);
            model.SetPrivateWord274(0);
            model.SetPrivateWord276(0);
            model.SetPrivateWord278(0);
        }
    }
    MarkSettingsChanged();
}

// Mono is the fallback for a code that is neither colour code. The record range has already
// refused unknown codes through TableOfColorCode, so they do not reach this point from there.
int CPrintModeCommand::GetLinkedMedia(int mediaIndex, int colorCode, int* linkedIndexOut) {
    CSettingsModel& model = *Model();
    int (CCfgDat::*linkWord)(int, int*) = &CCfgDat::GetMediaWord44;
    std::uint32_t offers = cfg::MediaColorModes::kMode0;
    if (colorCode == MVDD_COLOR_CODE_COLOR) {
        linkWord = &CCfgDat::GetMediaWord42;
        offers = cfg::MediaColorModes::kMode1;
    } else if (colorCode == MVDD_COLOR_CODE_COLOR2) {
        linkWord = &CCfgDat::GetMediaWord46;
        offers = cfg::MediaColorModes::kMode2;
    }
    // The link word holds an id, not an index, so it is looked up again together with the media
    // type of the starting media. The index is written even when the answer is 0.
    const int linkedId = FieldOf(model, linkWord, mediaIndex);
    const int mediaTypeId = FieldOf(model, &CCfgDat::GetMediaMediaTypeId, mediaIndex);
    *linkedIndexOut = model.FindMediaIndex(mediaTypeId, linkedId);
    const auto modes =
        static_cast<std::uint32_t>(FieldOf(model, &CCfgDat::GetMediaColorModes, *linkedIndexOut));
    return (modes & offers) != 0 ? 1 : 0;
}

// These codes are what the record get reports as Mode while colour management is 0. They are not
// print modes: class 0 gives 3, which is unrelated to print mode 3.
int CPrintModeCommand::GetProcessingCode() {
    switch (Model()->GetColorProcessingClass()) {
        case 0:
            return 3;
        case 1:
            return 2;
        case 2:
            return 4;
        default:
            return 0;
    }
}

// ---- MVDD_ID_PRINT_MODE

int CPrintModeCommand::DoSet(void* data) {
    // The value travels in the pointer argument itself. Its low 16 bits count, read as signed, so
    // 0xFFFF becomes -1.
    const int printMode = static_cast<std::int16_t>(reinterpret_cast<std::intptr_t>(data));
    ValueList offered;
    const int fetched = FetchValueList(&offered);
    if (fetched != MVDD_OK) return fetched;
    // The check comes before ApplyPrintMode, so a refused mode leaves the model and the changed
    // mark alone.
    if (!offered.Contains16(printMode)) return MVDD_E_BAD_ARGUMENT;
    ApplyPrintMode(printMode);
    return MVDD_OK;
}

int CPrintModeCommand::DoGet(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    const auto printMode = static_cast<std::int16_t>(Model()->GetPrivateWord242());
    std::memcpy(data, &printMode, sizeof printMode);
    return MVDD_OK;
}

int CPrintModeCommand::DoRange(void* data) {
    if (!data) return MVDD_E_BAD_ARGUMENT;
    auto* list = static_cast<ValueListRecord*>(data);
    // Both fields are filled before the early returns, so a case without choices gives a valid
    // empty list with MVDD_OK rather than an error.
    list->Count = 0;
    list->ElementSize = sizeof(std::uint16_t);
    CSettingsModel& model = *Model();
    const int management = model.GetColorManagementMode();
    // Print modes are listed under colour-management modes 0, 6 and 2, and just for the colour
    // mode kColorModeColor. That is why the flags below come straight from the colour table.
    if (management != 0 && management != 6 && management != 2) return MVDD_OK;
    if (model.GetColorMode() != kColorModeColor) return MVDD_OK;

    const int media = model.GetCurrentMediaIndex();
    auto flags = static_cast<std::uint32_t>(FieldOf(model, &CCfgDat::GetMediaColorFlags28, media));
    // Under colour-management mode 2, these values of word 248 take print mode 6 off the list. The
    // change is to the local copy of the flags.
    if (management == 2) {
        const int word248 = model.GetPrivateDword248();
        if (word248 == 3 || word248 == 4 || word248 == 7 || word248 == 8 || word248 == 9) {
            flags &= ~std::uint32_t{cfg::ModeFlags28::kPrintMode6};
        }
    }
    int count = 0;
    // The bit position is the print mode: flags 0x0041 list 0 and 6, or 6 alone while aux flag 32
    // is set.
    for (int mode = 0; mode < kPrintModeCount; ++mode) {
        if ((flags & BitAt(mode)) == 0) continue;
        if (mode == 0 && model.IsAuxFlag32Set()) continue;
        Append16(list->Values, &count, mode);
    }
    const auto flags22 =
        static_cast<std::uint32_t>(FieldOf(model, &CCfgDat::GetMediaColorFlags22, media));
    // Print mode 3 can also be offered through the other flag word, and is then added last. The
    // list therefore holds at most 17 elements, 16 from the loop and this one.
    if ((flags22 & kOffersPrintMode3) != 0) Append16(list->Values, &count, kPrintModeManaged);
    list->Count = static_cast<std::uint16_t>(count);
    return MVDD_OK;
}

// ---- MVDD_ID_PRINT_MODE_RECORD

int CPrintModeRecordCommand::DoSet(void* data) {
    if (!HeaderIs(data, kPrintModeSetSize)) return MVDD_E_BAD_ARGUMENT;
    // The caller's record ends before the print mode field.
    PrintModeRecord request{};
    std::memcpy(&request, data, kPrintModeSetSize);
    CSettingsModel& model = *Model();

    // The query asks which media types offer the requested mode in the current colour mode. Values
    // is null at first, so the first pass just counts.
    PrintModeMediaListRecord query{};
    InitHeader(&query);
    query.ColorCode = ColorModeToCode(model.GetColorMode());
    query.Mode = request.Mode;
    if (DoRange(&query) != MVDD_OK) return MVDD_E_NO_MODEL;
    if (query.Count <= 0 || query.ElementSize != sizeof(std::uint16_t)) {
        return MVDD_E_BAD_ARGUMENT;
    }
    // DoRange is given no capacity, so the second pass depends on the model being the same as in
    // the first. Keep code that changes settings out from between them.
    const int capacity = query.Count;
    std::unique_ptr<std::uint16_t[]> ids(new (std::nothrow)
                                             std::uint16_t[static_cast<std::size_t>(capacity)]());
    if (!ids) return MVDD_E_NO_MEMORY;
    query.Values = ids.get();
    if (DoRange(&query) != MVDD_OK) return MVDD_E_BAD_ARGUMENT;
    // The smaller count keeps the search inside the allocated array.
    const int filled = query.Count < capacity ? query.Count : capacity;
    if (!Contains16(ids.get(), filled, model.GetMediaType())) return MVDD_E_BAD_ARGUMENT;

    int printMode = static_cast<std::int16_t>(request.Mode);
    // Request 8 stands for the print mode that the current media names in word 32 of its colour
    // table. If that word is 5, ApplyPrintMode gets 5 and the six words it clears for mode 8 stay
    // untouched.
    if (request.Mode == kPrintMode8) {
        const ModeTable* table = TableOfColorMode(model.GetColorMode());
        if (!table) return MVDD_E_RANGE;
        printMode = FieldOf(model, table->word32, model.GetCurrentMediaIndex());
    }
    ApplyPrintMode(printMode);
    return MVDD_OK;
}

int CPrintModeRecordCommand::DoGet(void* data) {
    if (!HeaderIs(data, sizeof(PrintModeRecord))) return MVDD_E_BAD_ARGUMENT;
    auto* out = static_cast<PrintModeRecord*>(data);
    CSettingsModel& model = *Model();
    const int printMode = model.GetPrivateWord242();
    // Mode is a code from 0 to 4 here, not the 6, 8 or 9 that a set takes. In colour with
    // management 0, print mode 6 and processing class 1, the caller gets Mode 2 and PrintMode 6.
    // Other colour modes and management modes 2 and 6 give 0.
    int code = 0;
    if (model.GetColorMode() == kColorModeColor) {
        const int management = model.GetColorManagementMode();
        if (management == kManagementModeOfPrintMode3) {
            code = 1;
        } else if (management == 0) {
            code = printMode == kPrintModeManaged ? 1 : GetProcessingCode();
        }
    }
    out->Mode = code;
    out->PrintMode = printMode;
    return MVDD_OK;
}

int CPrintModeRecordCommand::DoRange(void* data) {
    if (!HeaderIs(data, sizeof(PrintModeMediaListRecord))) return MVDD_E_BAD_ARGUMENT;
    auto* list = static_cast<PrintModeMediaListRecord*>(data);
    const int colorCode = list->ColorCode;
    const ModeTable* table = TableOfColorCode(colorCode);
    if (!table) return MVDD_E_BAD_ARGUMENT;
    // From here on a refused mode leaves a count of 0 in the record, while an unknown colour code
    // above leaves the record unchanged.
    list->Count = 0;
    list->ElementSize = sizeof(std::uint16_t);
    const int mode = list->Mode;
    if (mode != kPrintMode6 && mode != kPrintMode8 && mode != kPrintMode9) {
        return MVDD_E_BAD_ARGUMENT;
    }
    std::uint16_t* values = list->Values;

    CSettingsModel& model = *Model();
    int typeCount = 0;
    model.GetMediaTypeCount(&typeCount);
    int count = 0;
    for (int type = 0; type < typeCount; ++type) {
        const int id = FieldOf(model, &CCfgDat::GetMediaTypeId, type);
        const int media = model.FindMediaIndex(id, 0);
        // For mono, either the media type or its media record can rule the type out, before any
        // link is followed.
        if (colorCode == MVDD_COLOR_CODE_MONO &&
            (model.TestMediaTypeFlags8(type, cfg::MediaTypeFlags8::kNoMonochrome) ||
             model.TestMediaFlags24(media, cfg::MediaFlags24::kNoMonochrome))) {
            continue;
        }
        int linked = 0;
        if (!GetLinkedMedia(media, colorCode, &linked)) continue;
        // The offer is read from the linked media, but the id that goes on the list is that of the
        // media type the loop started from.
        const auto flags = static_cast<std::uint32_t>(FieldOf(model, table->flags28, linked));
        std::uint32_t kept = 0;
        if (mode == kPrintMode6) {
            kept = flags & cfg::ModeFlags28::kPrintMode6;
        } else if (mode == kPrintMode8) {
            // For mode 8 the bit to test is itself looked up: word 32 of the unlinked media gives
            // the print mode, and the linked media's flags must offer it.
            kept = flags & BitAt(FieldOf(model, table->word32, media));
        } else {
            kept = flags & cfg::ModeFlags28::kPrintMode9;
        }
        if (kept != 0) Append16(values, &count, id);
    }
    list->Count = count;
    return MVDD_OK;
}

// ---- MVDD_ID_COLOR_MANAGEMENT_MODE

int CColorManagementModeCommand::DoSet(void* data) {
    if (!HeaderIs(data, sizeof(ColorManagementModeRecord))) return MVDD_E_BAD_ARGUMENT;
    ColorManagementModeRecord request{};
    std::memcpy(&request, data, sizeof request);

    ColorManagementModeListRecord query{};
    InitHeader(&query);
    if (DoRange(&query) != MVDD_OK) return MVDD_E_NO_MODEL;
    if (query.Count <= 0 || query.ElementSize != sizeof(std::uint16_t)) {
        return MVDD_E_BAD_ARGUMENT;
    }
    // The same count, allocate and fill sequence as in the print mode record set, with the same
    // need for an unchanged model between the passes.
    const int capacity = query.Count;
    std::unique_ptr<std::uint16_t[]> modes(new (std::nothrow)
                                               std::uint16_t[static_cast<std::size_t>(capacity)]());
    if (!modes) return MVDD_E_NO_MEMORY;
    query.Values = modes.get();
    if (DoRange(&query) != MVDD_OK) return MVDD_E_NO_MODEL;
    const int filled = query.Count < capacity ? query.Count : capacity;
    const int mode = static_cast<std::int16_t>(request.Mode);
    if (!Contains16(modes.get(), filled, mode)) return MVDD_E_BAD_ARGUMENT;

    CSettingsModel& model = *Model();
    // The model is changed only after the offer check. The new management mode and ICM method are
    // in place before the default print mode is applied.
    model.SetColorManagementMode(mode);
    model.SetICMMethod(kIcmMethodDriver);
    model.ApplyDefaultPrintMode();
    MarkSettingsChanged();
    return MVDD_OK;
}

int CColorManagementModeCommand::DoGet(void* data) {
    if (!HeaderIs(data, sizeof(ColorManagementModeRecord))) return MVDD_E_BAD_ARGUMENT;
    static_cast<ColorManagementModeRecord*>(data)->Mode = Model()->GetColorManagementMode();
    return MVDD_OK;
}

int CColorManagementModeCommand::DoRange(void* data) {
    if (!HeaderIs(data, sizeof(ColorManagementModeListRecord))) return MVDD_E_BAD_ARGUMENT;
    auto* list = static_cast<ColorManagementModeListRecord*>(data);
    list->ElementSize = sizeof(std::uint16_t);
    list->Count = 0;
    CSettingsModel& model = *Model();
    const ModeTable* table = TableOfColorMode(model.GetColorMode());
    // A colour mode without a table counts as having nothing to offer: the list is empty and the
    // call succeeds, so a set then fails on the zero count.
    if (!table) return MVDD_OK;
    const auto flags =
        static_cast<std::uint32_t>(FieldOf(model, table->flags22, model.GetCurrentMediaIndex()));
    std::uint16_t* values = list->Values;
    int count = 0;
    // Modes 0 and 6 are the whole choice, so a set cannot pick mode 4 here; that one comes with
    // print mode 3 through ApplyPrintMode.
    if (flags & cfg::ModeFlags22::kColorManagementMode0) Append16(values, &count, 0);
    if (flags & cfg::ModeFlags22::kColorManagementMode6) Append16(values, &count, 6);
    list->Count = count;
    return MVDD_OK;
}
