// CDevModeAccessor: the only code that touches the bytes of a driver DEVMODE. One small
// operation per field, flag word and block of the layout in include/mvuict/devmode.h.
//
// The accessor is a view: it points at a 912-byte block it does not own (a caller's block, or
// one made by AllocDevMode and released by FreeDevMode). Every field operation needs a block;
// const operations leave the view as it is and may hand out the block's address.
//
// Families:
// - GetX answers field X as int: s8 and s16 sign-extended, u8 and u16 zero-extended, 32-bit
//   fields as their bits. SetX stores the low bytes of its int. Only the setters with rules
//   below check their value; every other setter stores what it is given.
// - SetXBits (mask, on): on not 0 sets the bits, 0 clears them; SetPosterFlagsBits,
//   SetScalingModeBits and SetMesDlgFlagsBits set them only when on is exactly 1.
//   TestXBits (mask): 1 when any bit of the mask is set (16-bit words zero-extended).
// - Arrays and blocks are copied out and in through pointers to as many bytes as the field
//   has; a null pointer copies nothing.
// - Name getters answer the array inside the block; name setters are the bounded copy
//   (at most 31 characters and a terminator; a longer text is cut, reported as an internal
//   error, and the setter answers 0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "foundation/text/safe_string.h"
#include "model/devmode/devmode_layout.h"
#include "mvuict/devmode.h"
#include "platform/memory.h"
#include "platform/owned.h"

namespace devmode {

// Reads and writes a field of a packed record by copying its bytes, so that no load or store
// depends on where the field lies and no reference is bound to it.
template <typename Record, typename Field>
Field LoadField(const Record& record, Field Record::*field) {
    // The count below is the field's own size, so a two-byte field reads two bytes and leaves its
    // neighbours in the packed record out of the value.
    Field value;
    std::memcpy(&value, &(record.*field), sizeof value);
    return value;
}
template <typename Record, typename Field>
void StoreField(Record& record, Field Record::*field, Field value) {
    // Writes exactly the field's size. Field is deduced from both the member pointer and the
    // value, so a caller has to cast the value to the field's type first, as Set and SetBits do.
    std::memcpy(&(record.*field), &value, sizeof value);
}

// A field's value as the bits a mask is tested against: narrow fields zero-extended.
template <typename Field>
std::uint32_t FlagBits(Field value) {
    // The step through the unsigned type of the same width stops sign extension. A signed 16-bit
    // field holding 0x8000 gives 0x00008000; cast straight to 32 bits it would give 0xFFFF8000 and
    // match masks in the upper half that the field does not have.
    return static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Field>>(value));
}

// Owns a locked movable global block: unlocks and frees it.
struct LockedBlockTraits {
    using Type = platform::GlobalHandle;
    // Null stands for no block, the same value AllocateLockedBlock tests for after the allocation.
    static constexpr Type Invalid() { return nullptr; }
    // Undoes the two steps of AllocateLockedBlock in reverse order. The result of freeing is
    // dropped here, while FreeDevMode looks at it and keeps the block when freeing fails.
    static void Close(Type block) {
        platform::UnlockBlock(block);
        platform::FreeBlock(block);
    }
};
using OwnedLockedBlock = platform::Owned<LockedBlockTraits>;

}  // namespace devmode

// The public operations are thin: each passes a member pointer or a block range to the private
// helpers at the end of the class, which do the reading, writing, masking and copying. The member
// pointer's type tells the helper whether the field lies in the public record or in the private
// part, and its field type sets the width. The helpers do not test for a missing block, so the
// pointer has to be set before a field is touched. Adding a field needs only its accessors, no new
// copying code.
class CDevModeAccessor {
  private:
    using D = DriverDevMode;
    using P = DriverPrivateData;

  public:
    // No block: an owner calls AllocDevMode next.
    CDevModeAccessor() = default;
    // A view over the caller's block; nothing is copied, and the block stays the caller's.
    explicit CDevModeAccessor(DriverDevMode* devMode) : devMode_(devMode) {}
    // A copy would repeat the address in SavedDevMode_ while only one object could own the block
    // behind it. Declaring these two as deleted also keeps the compiler from generating moves, so
    // an accessor stays the object it was built as; pass it by reference.
    CDevModeAccessor(const CDevModeAccessor&) = delete;
    CDevModeAccessor& operator=(const CDevModeAccessor&) = delete;
    // Leaves the block alone; a copy still saved by PushDevMode is freed.
    ~CDevModeAccessor() = default;

    // ---- The block.

    // A movable, zero-filled, locked 912-byte block becomes the working block. 1, or 0 with no
    // block when the allocation or the lock fails.
    int AllocDevMode();
    // Unlocks and frees the movable block the working block lies in; 1 with no block
    // afterwards, or 0 with the block kept when there is none or freeing it fails.
    int FreeDevMode();
    // Saves a copy of the working block, then copies devMode over it, keeping this block's
    // ModelName. 0, changing nothing, when a copy is already saved, devMode or the working
    // block is null, or the copy cannot be allocated.
    int PushDevMode(const DriverDevMode* devMode);
    // Hands the working block to out (when not null), then puts the saved copy back and frees
    // it. 0, out untouched, when nothing is saved.
    int PopDevMode(DriverDevMode* out);

    // Gives the working pointer, null when there is no block. The pointer is writable although the
    // method is const, and writes through it skip the range rules of the setters below. It stops
    // being valid once FreeDevMode succeeds.
    DriverDevMode* GetDevMode() const { return devMode_; }
    // The public part starts the block, so its address is the same as the whole block's.
    DriverDevMode* GetPublicDevMode() const { return devMode_; }
    DriverDevMode* GetDevModeBuffer() const { return devMode_; }
    // 912 and 148 bytes in; the two blocks may overlap.
    void SetDevModeBuffer(const void* in) { CopyIn(devmode::kWholeBlock, in); }
    // Replaces the first 148 bytes and leaves the private part alone, so private fields that go
    // with paper size or orientation keep their old values until they are set on their own.
    void SetPublicDevMode(const void* in) { CopyIn(devmode::kPublicPart, in); }

    // ---- Public part.

    int SetDeviceName(const char* source) { return SetName(&D::dmDeviceName, source); }
    // The second argument has no effect; the result is that of SetDeviceName.
    int SetDeviceNameEx(const char* source, int /*unused*/) { return SetDeviceName(source); }
    // Bounded copy into the caller's buffer of size characters; reads at most the 32 bytes of
    // the array, also when the block's name has no terminator.
    int CopyDeviceName(char* buffer, std::size_t size) const {
        // Two limits apply at once: size bounds what is written to buffer, and the array's length
        // bounds what is read from the block.
        return CopyName(&D::dmDeviceName, buffer, size);
    }
    int GetSpecVersion() const { return Get(&D::dmSpecVersion); }
    void SetSpecVersion(int value) { Set(&D::dmSpecVersion, value); }
    int GetDriverVersion() const { return Get(&D::dmDriverVersion); }
    void SetDriverVersion(int value) { Set(&D::dmDriverVersion, value); }
    // Answers what the block says about itself, which need not match the 912 bytes the accessor's
    // whole-block copies use.
    int GetSize() const { return Get(&D::dmSize); }
    // The field has 16 bits, so only the low half of value is kept: 65684 (65536 + 148) stores
    // 148.
    void SetSize(int value) { Set(&D::dmSize, value); }
    int GetDriverExtra() const { return Get(&D::dmDriverExtra); }
    void SetDriverExtra(int value) { Set(&D::dmDriverExtra, value); }
    // The 32 field bits come back as an int, so the result is negative when bit 31 is set. Test it
    // with masks, not with a comparison against 0.
    int GetFields() const { return Get(&D::dmFields); }
    // Replaces the whole mask. The setters for single fields do not touch dmFields, so a caller
    // that wants a changed field marked as present has to read the mask, add the bit and store it
    // here.
    void SetFields(int value) { Set(&D::dmFields, value); }
    int GetOrientation() const { return Get(&D::dmOrientation); }
    // Stores only 1 or 2.
    void SetOrientation(int value) {
        // A value outside the two is dropped and the old orientation stays, unlike SetDuplex,
        // which falls back to 1. The caller gets no sign that nothing was stored.
        if (value == kPortrait || value == kLandscape) SetOrientationRaw(value);
    }
    // Stores without the check, so it can also write a value such as 0 that SetOrientation would
    // drop.
    void SetOrientationRaw(int value) { Set(&D::dmOrientation, value); }
    int GetPaperSize() const { return Get(&D::dmPaperSize); }
    void SetPaperSize(int value) { Set(&D::dmPaperSize, value); }
    // A DEVMODE gives this length in tenths of a millimetre in a signed 16-bit field, so 32767
    // (3276.7 mm) is the longest it can express. CustomPaperLength in the private part is a
    // separate field, and storing here does not update it.
    int GetPaperLength() const { return Get(&D::dmPaperLength); }
    // There is no range check before the value is narrowed: 40000 is stored as -25536. Longer
    // lengths have to be limited by the caller.
    void SetPaperLength(int value) { Set(&D::dmPaperLength, value); }
    int GetPaperWidth() const { return Get(&D::dmPaperWidth); }
    void SetPaperWidth(int value) { Set(&D::dmPaperWidth, value); }
    int GetScale() const { return Get(&D::dmScale); }
    void SetScale(int value) { Set(&D::dmScale, value); }
    int GetCopies() const { return Get(&D::dmCopies); }
    // Stores the value limited to 1 .. 9999.
    void SetCopies(int value) {
        // The limit is applied to the full int before it is narrowed to 16 bits, and that order
        // matters: 70000 becomes 9999 here, while SetCopiesRaw(70000) would keep the low 16 bits
        // and store 4464. Zero and negative counts become 1.
        SetCopiesRaw(value < 1 ? 1 : (value > kMaxCopies ? kMaxCopies : value));
    }
    void SetCopiesRaw(int value) { Set(&D::dmCopies, value); }
    int GetDefaultSource() const { return Get(&D::dmDefaultSource); }
    void SetDefaultSource(int value) { Set(&D::dmDefaultSource, value); }
    // The sign matters: a DEVMODE uses negative values here for the device-independent qualities
    // and positive ones for dots per inch, so the result must not be treated as unsigned.
    int GetPrintQuality() const { return Get(&D::dmPrintQuality); }
    void SetPrintQuality(int value) { Set(&D::dmPrintQuality, value); }
    int GetColor() const { return Get(&D::dmColor); }
    // Stores only 1 (monochrome) or 2 (colour).
    void SetColor(int value) {
        // Any other value, 0 included, leaves the stored colour setting as it was.
        if (value == 1 || value == 2) SetColorRaw(value);
    }
    void SetColorRaw(int value) { Set(&D::dmColor, value); }
    int GetDuplex() const { return Get(&D::dmDuplex); }
    // Stores 1, 2 or 3; any other value stores 1.
    void SetDuplex(int value) { SetDuplexRaw(value >= 1 && value <= 3 ? value : 1); }
    // Keeps what it is given: 0 stays 0 here, while SetDuplex(0) stores 1.
    void SetDuplexRaw(int value) { Set(&D::dmDuplex, value); }
    int GetYResolution() const { return Get(&D::dmYResolution); }
    void SetYResolution(int value) { Set(&D::dmYResolution, value); }
    int GetTTOption() const { return Get(&D::dmTTOption); }
    void SetTTOption(int value) { Set(&D::dmTTOption, value); }
    int GetCollate() const { return Get(&D::dmCollate); }
    // Stores only 0 or 1.
    void SetCollate(int value) {
        // SetCollate(2) changes nothing; it is not taken as true. A caller with a general flag has
        // to reduce it to 0 or 1 first.
        if (value == 0 || value == 1) SetCollateRaw(value);
    }
    void SetCollateRaw(int value) { Set(&D::dmCollate, value); }
    // Points into the block, so a later SetFormName, PushDevMode or PopDevMode changes the text
    // behind the pointer. A block filled by SetDevModeBuffer may hold 32 characters with no
    // terminator; CopyFormName is the bounded way to read it.
    char* GetFormName() const { return Name(&D::dmFormName); }
    int SetFormName(const char* source) { return SetName(&D::dmFormName, source); }
    int CopyFormName(char* buffer, std::size_t size) const {
        // The result is SafeCopyN's, passed on unchanged, with the form name's 32 bytes as the
        // limit on reading.
        return CopyName(&D::dmFormName, buffer, size);
    }
    int GetLogPixels() const { return Get(&D::dmLogPixels); }
    void SetLogPixels(int value) { Set(&D::dmLogPixels, value); }
    int GetBitsPerPel() const { return Get(&D::dmBitsPerPel); }
    void SetBitsPerPel(int value) { Set(&D::dmBitsPerPel, value); }
    int GetPelsWidth() const { return Get(&D::dmPelsWidth); }
    void SetPelsWidth(int value) { Set(&D::dmPelsWidth, value); }
    int GetPelsHeight() const { return Get(&D::dmPelsHeight); }
    void SetPelsHeight(int value) { Set(&D::dmPelsHeight, value); }
    int GetDisplayFlags() const { return Get(&D::dmDisplayFlags); }
    void SetDisplayFlags(int value) { Set(&D::dmDisplayFlags, value); }
    int GetDisplayFrequency() const { return Get(&D::dmDisplayFrequency); }
    void SetDisplayFrequency(int value) { Set(&D::dmDisplayFrequency, value); }
    int GetICMMethod() const { return Get(&D::dmICMMethod); }
    void SetICMMethod(int value) { Set(&D::dmICMMethod, value); }
    int GetICMIntent() const { return Get(&D::dmICMIntent); }
    void SetICMIntent(int value) { Set(&D::dmICMIntent, value); }
    // The public media type. GetPrivateDword232 in the item record reads a different field, and
    // setting one does not change the other.
    int GetMediaType() const { return Get(&D::dmMediaType); }
    void SetMediaType(int value) { Set(&D::dmMediaType, value); }
    int GetDitherType() const { return Get(&D::dmDitherType); }
    void SetDitherType(int value) { Set(&D::dmDitherType, value); }

    // ---- Private part, 148 to 223.

    int GetStartMarker() const { return Get(&P::StartMarker); }
    // The markers are ordinary fields to the accessor: no operation here checks them or refuses a
    // block because of their value.
    void SetStartMarker(int value) { Set(&P::StartMarker, value); }
    int GetResourceLanguage() const { return Get(&P::ResourceLanguage); }
    void SetResourceLanguage(int value) { Set(&P::ResourceLanguage, value); }
    char* GetModelName() const { return Name(&P::ModelName); }
    // PushDevMode calls this to put the working block's own name back after copying another block
    // over it, so the name outlives a push.
    int SetModelName(const char* source) { return SetName(&P::ModelName, source); }
    // Any value of on except 0 sets the bits, -1 and 2 included. Bits outside mask keep their
    // state, since SetBits reads the field, changes the masked bits and writes it back.
    void SetPrivateFlags184Bits(std::uint32_t mask, int on) {
        SetBits(&P::PrivateFlags184, mask, on != 0);
    }
    int TestPrivateFlags184Bits(std::uint32_t mask) const {
        return Test(&P::PrivateFlags184, mask);
    }
    int GetPrivateFlags188() const { return Get(&P::PrivateFlags188); }
    // Replaces all the flags at once; SetPrivateFlags188Bits is the one that keeps the others.
    void SetPrivateFlags188(int value) { Set(&P::PrivateFlags188, value); }
    void SetPrivateFlags188Bits(std::uint32_t mask, int on) {
        SetBits(&P::PrivateFlags188, mask, on != 0);
    }
    int TestPrivateFlags188Bits(std::uint32_t mask) const {
        return Test(&P::PrivateFlags188, mask);
    }
    // buffer holds size bytes; size must be 0 (nothing is copied) or 16. 1 when done, else 0.
    int GetInkSetKey(void* buffer, int size) const;
    // A wrong size is refused before anything is written, so a failed call leaves the key as it
    // was. With size 0 the answer is 1 although nothing changes, so 1 alone does not prove that a
    // key was stored.
    int SetInkSetKey(const void* buffer, int size);
    int GetPrivateWord216() const { return Get(&P::PrivateWord216); }
    void SetPrivateWord216(int value) { Set(&P::PrivateWord216, value); }
    // An index is stored and answered as it is; neither accessor checks it against a paper table,
    // so the caller checks its range before using it.
    int GetPaperIndex() const { return Get(&P::PaperIndex); }
    void SetPaperIndex(int value) { Set(&P::PaperIndex, value); }
    int GetSourceIndex() const { return Get(&P::SourceIndex); }
    void SetSourceIndex(int value) { Set(&P::SourceIndex, value); }
    int GetPrivateWord222() const { return Get(&P::PrivateWord222); }
    void SetPrivateWord222(int value) { Set(&P::PrivateWord222, value); }

    // ---- The item record, 224 to 351.

    // 128 bytes, in the configuration data's item layout.
    void GetItemRecord(void* out) const { CopyOut(devmode::ItemRecord, out); }
    // Replaces the bytes from 224 up to 352 in one step, and with them the fields the accessors
    // from here through SettingSource work on. A value set through one of those before this call
    // is lost; set it afterwards.
    void SetItemRecord(const void* in) { CopyIn(devmode::ItemRecord, in); }
    // 1 when the 128 bytes equal the buffer's, else 0 (also for a null buffer).
    int CompareItemRecord(const void* buffer) const { return Equal(devmode::ItemRecord, buffer); }
    // Reads part of the same bytes that GetItemRecord copies out as a whole, so the two views
    // cannot drift apart.
    int GetPrivateWord224() const { return Get(&P::PrivateWord224); }
    void SetPrivateWord224(int value) { Set(&P::PrivateWord224, value); }
    int GetPrivateWord226() const { return Get(&P::PrivateWord226); }
    // Gives the same result as GetPrivateWord226; neither of them adjusts the stored value.
    int GetPrivateWord226Raw() const { return Get(&P::PrivateWord226); }
    void SetPrivateWord226(int value) { Set(&P::PrivateWord226, value); }
    // This field has no setter of its own. It changes with the whole record through SetItemRecord,
    // with the whole block, or through the pointer from GetDevMode.
    int GetPrivateWord228() const { return Get(&P::PrivateWord228); }
    int GetPrivateWord230() const { return Get(&P::PrivateWord230); }
    void SetPrivateWord230(int value) { Set(&P::PrivateWord230, value); }
    // Gives the bits as an int. CheckMediaWarning casts the model's value of this name back to
    // unsigned before comparing it with 355 and 335, which keeps values with the top bit set from
    // turning negative.
    int GetPrivateDword232() const { return Get(&P::PrivateDword232); }
    void SetPrivateDword232(int value) { Set(&P::PrivateDword232, value); }
    int GetColorMode() const { return Get(&P::ColorMode); }
    void SetColorMode(int value) { Set(&P::ColorMode, value); }
    int GetPrivateWord238() const { return Get(&P::PrivateWord238); }
    void SetPrivateWord238(int value) { Set(&P::PrivateWord238, value); }
    int GetColorManagementMode() const { return Get(&P::ColorManagementMode); }
    void SetColorManagementMode(int value) { Set(&P::ColorManagementMode, value); }
    int GetPrivateWord242() const { return Get(&P::PrivateWord242); }
    void SetPrivateWord242(int value) { Set(&P::PrivateWord242, value); }
    // Like PrivateWord228, it can be read alone but has no setter alone.
    int GetPrivateWord244() const { return Get(&P::PrivateWord244); }
    int GetPrivateWord246() const { return Get(&P::PrivateWord246); }
    void SetPrivateWord246(int value) { Set(&P::PrivateWord246, value); }
    int GetPrivateDword248() const { return Get(&P::PrivateDword248); }
    void SetPrivateDword248(int value) { Set(&P::PrivateDword248, value); }
    int GetPrivateDword252() const { return Get(&P::PrivateDword252); }
    void SetPrivateDword252(int value) { Set(&P::PrivateDword252, value); }
    int GetPrivateDword256() const { return Get(&P::PrivateDword256); }
    void SetPrivateDword256(int value) { Set(&P::PrivateDword256, value); }
    int GetPrivateDword260() const { return Get(&P::PrivateDword260); }
    void SetPrivateDword260(int value) { Set(&P::PrivateDword260, value); }
    // A 16-bit flag word. The getter answers the field as it is, while the test below widens it
    // without a sign, so bit 15 is best tested through TestPrivateFlags264Bits.
    int GetPrivateFlags264() const { return Get(&P::PrivateFlags264); }
    void SetPrivateFlags264(int value) { Set(&P::PrivateFlags264, value); }
    // Mask bits above 15 have no place in the field and are lost when the result is narrowed: a
    // mask of 0x10000 changes nothing.
    void SetPrivateFlags264Bits(std::uint32_t mask, int on) {
        SetBits(&P::PrivateFlags264, mask, on != 0);
    }
    // A mask with several bits asks for any of them, not all. With the field at 0x0002, a mask of
    // 0x0003 answers 1. To ask for all, test the bits one at a time.
    int TestPrivateFlags264Bits(std::uint32_t mask) const {
        return Test(&P::PrivateFlags264, mask);
    }
    int GetPrivateFlags266() const { return Get(&P::PrivateFlags266); }
    void SetPrivateFlags266(int value) { Set(&P::PrivateFlags266, value); }
    void SetPrivateFlags266Bits(std::uint32_t mask, int on) {
        SetBits(&P::PrivateFlags266, mask, on != 0);
    }
    int TestPrivateFlags266Bits(std::uint32_t mask) const {
        return Test(&P::PrivateFlags266, mask);
    }
    int GetPrivateWord268() const { return Get(&P::PrivateWord268); }
    void SetPrivateWord268(int value) { Set(&P::PrivateWord268, value); }
    int GetPrivateWord270() const { return Get(&P::PrivateWord270); }
    void SetPrivateWord270(int value) { Set(&P::PrivateWord270, value); }
    int GetPrivateWord272() const { return Get(&P::PrivateWord272); }
    void SetPrivateWord272(int value) { Set(&P::PrivateWord272, value); }
    int GetPrivateWord274() const { return Get(&P::PrivateWord274); }
    void SetPrivateWord274(int value) { Set(&P::PrivateWord274, value); }
    int GetPrivateWord276() const { return Get(&P::PrivateWord276); }
    void SetPrivateWord276(int value) { Set(&P::PrivateWord276, value); }
    int GetPrivateWord278() const { return Get(&P::PrivateWord278); }
    void SetPrivateWord278(int value) { Set(&P::PrivateWord278, value); }
    int GetPrivateWord280() const { return Get(&P::PrivateWord280); }
    void SetPrivateWord280(int value) { Set(&P::PrivateWord280, value); }
    int GetPrivateWord282() const { return Get(&P::PrivateWord282); }
    void SetPrivateWord282(int value) { Set(&P::PrivateWord282, value); }
    int GetPrivateWord284() const { return Get(&P::PrivateWord284); }
    void SetPrivateWord284(int value) { Set(&P::PrivateWord284, value); }
    int GetPrivateWord286() const { return Get(&P::PrivateWord286); }
    void SetPrivateWord286(int value) { Set(&P::PrivateWord286, value); }
    int GetPrivateWord288() const { return Get(&P::PrivateWord288); }
    void SetPrivateWord288(int value) { Set(&P::PrivateWord288, value); }
    int GetPrivateWord290() const { return Get(&P::PrivateWord290); }
    void SetPrivateWord290(int value) { Set(&P::PrivateWord290, value); }
    int GetPrivateWord292() const { return Get(&P::PrivateWord292); }
    void SetPrivateWord292(int value) { Set(&P::PrivateWord292, value); }
    // The field is one byte, so the setter keeps the low 8 bits of its int: 300 stores 44. The
    // same holds for the byte fields that follow, and none of their setters reports the loss.
    int GetPrivateByte304() const { return Get(&P::PrivateByte304); }
    void SetPrivateByte304(int value) { Set(&P::PrivateByte304, value); }
    int GetPrivateByte305() const { return Get(&P::PrivateByte305); }
    void SetPrivateByte305(int value) { Set(&P::PrivateByte305, value); }
    int GetPrivateByte306() const { return Get(&P::PrivateByte306); }
    void SetPrivateByte306(int value) { Set(&P::PrivateByte306, value); }
    int GetPrivateByte307() const { return Get(&P::PrivateByte307); }
    void SetPrivateByte307(int value) { Set(&P::PrivateByte307, value); }
    int GetPrivateByte308() const { return Get(&P::PrivateByte308); }
    void SetPrivateByte308(int value) { Set(&P::PrivateByte308, value); }
    int GetPrivateByte309() const { return Get(&P::PrivateByte309); }
    void SetPrivateByte309(int value) { Set(&P::PrivateByte309, value); }
    int GetPrivateByte310() const { return Get(&P::PrivateByte310); }
    void SetPrivateByte310(int value) { Set(&P::PrivateByte310, value); }
    int GetPrivateByte311() const { return Get(&P::PrivateByte311); }
    void SetPrivateByte311(int value) { Set(&P::PrivateByte311, value); }
    int GetPrivateByte312() const { return Get(&P::PrivateByte312); }
    void SetPrivateByte312(int value) { Set(&P::PrivateByte312, value); }
    int GetPrivateByte313() const { return Get(&P::PrivateByte313); }
    void SetPrivateByte313(int value) { Set(&P::PrivateByte313, value); }
    int GetPrivateByte314() const { return Get(&P::PrivateByte314); }
    void SetPrivateByte314(int value) { Set(&P::PrivateByte314, value); }
    // This flag word has no masked setter. To change one bit, read the word here, edit it and
    // store it with SetPrivateFlags320.
    int GetPrivateFlags320() const { return Get(&P::PrivateFlags320); }
    void SetPrivateFlags320(int value) { Set(&P::PrivateFlags320, value); }
    int TestPrivateFlags320Bits(std::uint32_t mask) const {
        return Test(&P::PrivateFlags320, mask);
    }
    int GetPrivateFlags324() const { return Get(&P::PrivateFlags324); }
    void SetPrivateFlags324(int value) { Set(&P::PrivateFlags324, value); }
    // The word lies inside the item record, so a bit set here shows up in GetItemRecord and makes
    // CompareItemRecord answer 0 against a copy taken before the change.
    void SetPrivateFlags324Bits(std::uint32_t mask, int on) {
        SetBits(&P::PrivateFlags324, mask, on != 0);
    }
    int TestPrivateFlags324Bits(std::uint32_t mask) const {
        return Test(&P::PrivateFlags324, mask);
    }
    int GetPrivateFlags328() const { return Get(&P::PrivateFlags328); }
    void SetPrivateFlags328(int value) { Set(&P::PrivateFlags328, value); }
    void SetPrivateFlags328Bits(std::uint32_t mask, int on) {
        SetBits(&P::PrivateFlags328, mask, on != 0);
    }
    int TestPrivateFlags328Bits(std::uint32_t mask) const {
        return Test(&P::PrivateFlags328, mask);
    }
    int GetPrivateFlags332() const { return Get(&P::PrivateFlags332); }
    void SetPrivateFlags332(int value) { Set(&P::PrivateFlags332, value); }
    void SetPrivateFlags332Bits(std::uint32_t mask, int on) {
        SetBits(&P::PrivateFlags332, mask, on != 0);
    }
    int TestPrivateFlags332Bits(std::uint32_t mask) const {
        return Test(&P::PrivateFlags332, mask);
    }
    // Stored with the item record: SetItemRecord overwrites it too, and it takes part in
    // CompareItemRecord. Two records with otherwise equal items still differ when this field
    // differs.
    int GetSettingSource() const { return Get(&P::SettingSource); }
    void SetSettingSource(int value) { Set(&P::SettingSource, value); }

    // ---- 352 to 375.

    int GetPrivateFlags352() const { return Get(&P::PrivateFlags352); }
    void SetPrivateFlags352(int value) { Set(&P::PrivateFlags352, value); }
    void SetPrivateFlags352Bits(std::uint32_t mask, int on) {
        SetBits(&P::PrivateFlags352, mask, on != 0);
    }
    int TestPrivateFlags352Bits(std::uint32_t mask) const {
        return Test(&P::PrivateFlags352, mask);
    }
    int GetPrivateFlags356() const { return Get(&P::PrivateFlags356); }
    void SetPrivateFlags356(int value) { Set(&P::PrivateFlags356, value); }
    void SetPrivateFlags356Bits(std::uint32_t mask, int on) {
        SetBits(&P::PrivateFlags356, mask, on != 0);
    }
    int TestPrivateFlags356Bits(std::uint32_t mask) const {
        return Test(&P::PrivateFlags356, mask);
    }
    int GetPrivateFlags360() const { return Get(&P::PrivateFlags360); }
    void SetPrivateFlags360(int value) { Set(&P::PrivateFlags360, value); }
    void SetPrivateFlags360Bits(std::uint32_t mask, int on) {
        SetBits(&P::PrivateFlags360, mask, on != 0);
    }
    int TestPrivateFlags360Bits(std::uint32_t mask) const {
        return Test(&P::PrivateFlags360, mask);
    }
    int GetPrivateFlags364() const { return Get(&P::PrivateFlags364); }
    void SetPrivateFlags364(int value) { Set(&P::PrivateFlags364, value); }
    void SetPrivateFlags364Bits(std::uint32_t mask, int on) {
        SetBits(&P::PrivateFlags364, mask, on != 0);
    }
    int TestPrivateFlags364Bits(std::uint32_t mask) const {
        return Test(&P::PrivateFlags364, mask);
    }
    int GetPrivateFlags368() const { return Get(&P::PrivateFlags368); }
    void SetPrivateFlags368(int value) { Set(&P::PrivateFlags368, value); }
    void SetPrivateFlags368Bits(std::uint32_t mask, int on) {
        SetBits(&P::PrivateFlags368, mask, on != 0);
    }
    int TestPrivateFlags368Bits(std::uint32_t mask) const {
        return Test(&P::PrivateFlags368, mask);
    }
    int GetPrivateWord372() const { return Get(&P::PrivateWord372); }
    void SetPrivateWord372(int value) { Set(&P::PrivateWord372, value); }
    int GetPrivateWord374() const { return Get(&P::PrivateWord374); }
    void SetPrivateWord374(int value) { Set(&P::PrivateWord374, value); }

    // ---- The block 376 to 655.

    // 280 bytes.
    void GetPrivateBlock376(void* out) const { CopyOut(devmode::PrivateBlock376, out); }
    // Brings in the six names, the dwords and the flags up to offset 656 together (376 + 280). The
    // names come in as raw bytes, without the bounded copy's check, so a name in the incoming
    // block that fills its 32 bytes stays without a terminator.
    void SetPrivateBlock376(const void* in) { CopyIn(devmode::PrivateBlock376, in); }
    // The name arrays follow one another 32 bytes apart, from 440 to 632. A reader must stop after
    // 32 characters, since a full array has no terminator and the next name begins right behind
    // it.
    char* GetPrivateString440() const { return Name(&P::PrivateString440); }
    int SetPrivateString440(const char* source) { return SetName(&P::PrivateString440, source); }
    char* GetPrivateString472() const { return Name(&P::PrivateString472); }
    int SetPrivateString472(const char* source) { return SetName(&P::PrivateString472, source); }
    char* GetPrivateString504() const { return Name(&P::PrivateString504); }
    int SetPrivateString504(const char* source) { return SetName(&P::PrivateString504, source); }
    char* GetPrivateString536() const { return Name(&P::PrivateString536); }
    // The same pointer as GetPrivateString536; only the setters of this field differ between the
    // plain and the Ex form.
    char* GetPrivateString536Ex() const { return Name(&P::PrivateString536); }
    // Fills the 32 bytes from source without the bounded-copy check: the characters up to its
    // terminator, then zeros; 32 characters without a terminator are taken as they are. The
    // `Ex` form below is the bounded copy.
    void SetPrivateString536(const char* source);
    // The difference shows with a text of 40 characters: this form keeps 31 and a terminator and
    // answers 0, while SetPrivateString536 keeps the first 32 with no terminator and reports
    // nothing. The plain form also clears the rest of the array.
    int SetPrivateString536Ex(const char* source) { return SetName(&P::PrivateString536, source); }
    char* GetPrivateString568() const { return Name(&P::PrivateString568); }
    int SetPrivateString568(const char* source) { return SetName(&P::PrivateString568, source); }
    char* GetPrivateString600() const { return Name(&P::PrivateString600); }
    int SetPrivateString600(const char* source) { return SetName(&P::PrivateString600, source); }
    int GetPrivateDword632() const { return Get(&P::PrivateDword632); }
    void SetPrivateDword632(int value) { Set(&P::PrivateDword632, value); }
    // Works on the same dword as GetPrivateDword632, so a value stored through either setter is
    // read by both getters.
    int GetPrivateDword632Ex() const { return Get(&P::PrivateDword632); }
    void SetPrivateDword632Ex(int value) { Set(&P::PrivateDword632, value); }
    int GetPrivateDword636() const { return Get(&P::PrivateDword636); }
    void SetPrivateDword636(int value) { Set(&P::PrivateDword636, value); }
    int GetPrivateDword640() const { return Get(&P::PrivateDword640); }
    void SetPrivateDword640(int value) { Set(&P::PrivateDword640, value); }
    int GetPrivateFlags644() const { return Get(&P::PrivateFlags644); }
    void SetPrivateFlags644(int value) { Set(&P::PrivateFlags644, value); }
    // These flags belong to the block from 376, so SetPrivateBlock376 overwrites bits set here.
    void SetPrivateFlags644Bits(std::uint32_t mask, int on) {
        SetBits(&P::PrivateFlags644, mask, on != 0);
    }
    int TestPrivateFlags644Bits(std::uint32_t mask) const {
        return Test(&P::PrivateFlags644, mask);
    }
    int GetPrivateDword648() const { return Get(&P::PrivateDword648); }
    void SetPrivateDword648(int value) { Set(&P::PrivateDword648, value); }

    // ---- 656 to 799: paper, page metrics, layout, two-sided printing.

    int GetPrivateWord656() const { return Get(&P::PrivateWord656); }
    void SetPrivateWord656(int value) { Set(&P::PrivateWord656, value); }
    int GetRollPaperIndex() const { return Get(&P::RollPaperIndex); }
    void SetRollPaperIndex(int value) { Set(&P::RollPaperIndex, value); }
    int GetCustomPaperWidth() const { return Get(&P::CustomPaperWidth); }
    int GetCustomPaperLength() const { return Get(&P::CustomPaperLength); }
    // Store only values above 0.
    void SetCustomPaperWidth(int value) {
        // Zero and negative values are dropped without a sign to the caller, and the old width
        // stays. The length is not looked at, so the pair may briefly mix an old and a new value
        // when the two are set one after the other.
        if (value > 0) Set(&P::CustomPaperWidth, value);
    }
    void SetCustomPaperLength(int value) {
        if (value > 0) Set(&P::CustomPaperLength, value);
    }
    // Width then length; the setter stores both only when both are above 0.
    void GetCustomPaperSize(int* out) const;
    // Needs two readable ints. It takes both or neither: {2100, 0} stores nothing, while
    // SetCustomPaperWidth(2100) followed by SetCustomPaperLength(0) would store the new width
    // beside the old length.
    void SetCustomPaperSize(const int* size);
    int GetCustomPaperUnit() const { return Get(&P::CustomPaperUnit); }
    // Stores the unit only; the width and length are not converted, so a caller that changes the
    // unit converts them itself.
    void SetCustomPaperUnit(int value) { Set(&P::CustomPaperUnit, value); }
    int GetOutputPaperSize() const { return Get(&P::OutputPaperSize); }
    void SetOutputPaperSize(int value) { Set(&P::OutputPaperSize, value); }
    int GetPrivateDword676() const { return Get(&P::PrivateDword676); }
    void SetPrivateDword676(int value) { Set(&P::PrivateDword676, value); }
    // x then y, in dpi.
    void GetDeviceResolution(std::int32_t* out) const { CopyOut(&P::DeviceResolution, out); }
    // Takes the two values themselves where SetLogicalResolution takes a pointer, so there is no
    // null case here and both are always written.
    void SetDeviceResolution(int x, int y);
    int GetPrintableWidth() const { return Get(&P::PrintableWidth); }
    void SetPrintableWidth(int value) { Set(&P::PrintableWidth, value); }
    int GetPrintableLength() const { return Get(&P::PrintableLength); }
    void SetPrintableLength(int value) { Set(&P::PrintableLength, value); }
    void GetLogicalResolution(std::int32_t* out) const { CopyOut(&P::LogicalResolution, out); }
    // Reads as many bytes as the whole array field has, so the pointer has to lead to all its
    // values, not to one. Null leaves the field as it was.
    void SetLogicalResolution(const std::int32_t* in) { CopyIn(&P::LogicalResolution, in); }
    // Width then length.
    void GetPhysicalPageSize(std::int32_t* out) const { CopyOut(devmode::kPhysicalPageSize, out); }
    // Width and length are two separate fields, so one member pointer cannot name both; a block
    // range covers them instead. The effect is that of the two single setters below.
    void SetPhysicalPageSize(const std::int32_t* in) { CopyIn(devmode::kPhysicalPageSize, in); }
    int GetPhysicalPageWidth() const { return Get(&P::PhysicalPageWidth); }
    void SetPhysicalPageWidth(int value) { Set(&P::PhysicalPageWidth, value); }
    int GetPhysicalPageLength() const { return Get(&P::PhysicalPageLength); }
    void SetPhysicalPageLength(int value) { Set(&P::PhysicalPageLength, value); }
    // Left, top, right, bottom.
    void GetPhysicalPageMargins(std::int32_t* out) const { CopyOut(&P::PhysicalPageMargins, out); }
    // Reads four 32-bit values. Nothing checks that left is below right or that the margins suit
    // the page size, and setting the page size does not adjust them.
    void SetPhysicalPageMargins(const std::int32_t* in) { CopyIn(&P::PhysicalPageMargins, in); }
    void GetPrivateRect728(std::int32_t* out) const { CopyOut(&P::PrivateRect728, out); }
    void SetPrivateRect728(const std::int32_t* in) { CopyIn(&P::PrivateRect728, in); }
    void GetLogicalPageSize(std::int32_t* out) const { CopyOut(devmode::kLogicalPageSize, out); }
    // The logical and physical sizes are independent fields. Setting one neither scales nor clears
    // the other, so a caller that changes the resolution or scale has to store both sets of
    // metrics.
    void SetLogicalPageSize(const std::int32_t* in) { CopyIn(devmode::kLogicalPageSize, in); }
    int GetLogicalPageWidth() const { return Get(&P::LogicalPageWidth); }
    void SetLogicalPageWidth(int value) { Set(&P::LogicalPageWidth, value); }
    int GetLogicalPageLength() const { return Get(&P::LogicalPageLength); }
    void SetLogicalPageLength(int value) { Set(&P::LogicalPageLength, value); }
    void GetLogicalPageMargins(std::int32_t* out) const { CopyOut(&P::LogicalPageMargins, out); }
    void SetLogicalPageMargins(const std::int32_t* in) { CopyIn(&P::LogicalPageMargins, in); }
    int GetMultiPage() const { return Get(&P::MultiPage); }
    void SetMultiPage(int value) { Set(&P::MultiPage, value); }
    int GetPageOrder() const { return Get(&P::PageOrder); }
    void SetPageOrder(int value) { Set(&P::PageOrder, value); }
    int GetPosterSkipMask() const { return Get(&P::PosterSkipMask); }
    void SetPosterSkipMask(int value) { Set(&P::PosterSkipMask, value); }
    int GetPosterFlags() const { return Get(&P::PosterFlags); }
    void SetPosterFlags(int value) { Set(&P::PosterFlags, value); }
    // Here only 1 sets; everything else clears. With the field at 0x5 and a mask of 0x4, passing 2
    // leaves 0x1. Pass a value already reduced to 0 or 1, not the result of a mask such as flags &
    // 0x4.
    void SetPosterFlagsBits(std::uint32_t mask, int on) { SetBits(&P::PosterFlags, mask, on == 1); }
    int TestPosterFlagsBits(std::uint32_t mask) const { return Test(&P::PosterFlags, mask); }
    int GetPrivateFlags780() const { return Get(&P::PrivateFlags780); }
    void SetPrivateFlags780(int value) { Set(&P::PrivateFlags780, value); }
    // Follows the other rule: any on except 0 sets, so a masked value can be passed as it is. Take
    // care when moving a call between this and SetPosterFlagsBits.
    void SetPrivateFlags780Bits(std::uint32_t mask, int on) {
        SetBits(&P::PrivateFlags780, mask, on != 0);
    }
    int TestPrivateFlags780Bits(std::uint32_t mask) const {
        return Test(&P::PrivateFlags780, mask);
    }
    // The same field is offered as a whole value and as bits, so SetScalingMode overwrites bits
    // set through SetScalingModeBits.
    int GetScalingMode() const { return Get(&P::ScalingMode); }
    void SetScalingMode(int value) { Set(&P::ScalingMode, value); }
    // Sets only for exactly 1, so -1, a common form of true, clears the bits.
    void SetScalingModeBits(std::uint32_t mask, int on) { SetBits(&P::ScalingMode, mask, on == 1); }
    int TestScalingModeBits(std::uint32_t mask) const { return Test(&P::ScalingMode, mask); }
    int GetScalePercent() const { return Get(&P::ScalePercent); }
    // The percentage is stored without a range check and without touching ScalingMode, so the two
    // have to be kept in step by the caller.
    void SetScalePercent(int value) { Set(&P::ScalePercent, value); }
    int GetDuplexOptions() const { return Get(&P::DuplexOptions); }
    // Private options, separate from dmDuplex: storing them does not turn two-sided printing on or
    // off in the public part.
    void SetDuplexOptions(int value) { Set(&P::DuplexOptions, value); }
    void SetDuplexOptionsBits(std::uint32_t mask, int on) {
        SetBits(&P::DuplexOptions, mask, on != 0);
    }
    int TestDuplexOptionsBits(std::uint32_t mask) const { return Test(&P::DuplexOptions, mask); }
    int GetDuplexStyle() const { return Get(&P::DuplexStyle); }
    void SetDuplexStyle(int value) { Set(&P::DuplexStyle, value); }
    int GetDuplexMargin() const { return Get(&P::DuplexMargin); }
    void SetDuplexMargin(int value) { Set(&P::DuplexMargin, value); }

    // ---- The watermark block, 800 to 839.

    // 40 bytes.
    void GetWatermarkSettings(void* out) const { CopyOut(devmode::WatermarkSettings, out); }
    // Replaces the fields from 800 up to 840, so calls to the single watermark setters belong
    // after it, not before.
    void SetWatermarkSettings(const void* in) { CopyIn(devmode::WatermarkSettings, in); }
    // Compares raw bytes, not meanings. Every byte of the 40 counts, PrivateWord830 included, so a
    // buffer to compare should come from GetWatermarkSettings rather than be filled in by hand
    // with bytes left undefined.
    int CompareWatermarkSettings(const void* buffer) const {
        return Equal(devmode::WatermarkSettings, buffer);
    }
    int GetWatermarkIndex() const { return Get(&P::WatermarkIndex); }
    void SetWatermarkIndex(int value) { Set(&P::WatermarkIndex, value); }
    int GetWatermarkPosition() const { return Get(&P::WatermarkPosition); }
    void SetWatermarkPosition(int value) { Set(&P::WatermarkPosition, value); }
    int GetWatermarkFlags() const { return Get(&P::WatermarkFlags); }
    void SetWatermarkFlags(int value) { Set(&P::WatermarkFlags, value); }
    // Changes the masked bits and leaves the index, position and colour alone, so a flag can be
    // switched without losing the rest of the watermark.
    void SetWatermarkFlagsBits(std::uint32_t mask, int on) {
        SetBits(&P::WatermarkFlags, mask, on != 0);
    }
    int TestWatermarkFlagsBits(std::uint32_t mask) const { return Test(&P::WatermarkFlags, mask); }
    // Left, top, right, bottom.
    void GetWatermarkRect(std::int32_t* out) const { CopyOut(&P::WatermarkRect, out); }
    // The four values are taken in the order given; a rectangle with left above right is stored as
    // it is.
    void SetWatermarkRect(const std::int32_t* in) { CopyIn(&P::WatermarkRect, in); }
    // Writes the four colour bytes to out and answers out.
    void* GetWatermarkColor(void* out) const {
        // With a null out nothing is copied, and the null is what the caller gets back, so the
        // result needs a check before it is read.
        CopyOut(&P::WatermarkColor, out);
        return out;
    }
    // Takes the colour as one int, while the getter gives it as bytes. On a little-endian machine
    // 0x00332211 is read back as 11 22 33 00, low byte first.
    void SetWatermarkColor(int value) { Set(&P::WatermarkColor, value); }
    int GetWatermarkSize() const { return Get(&P::WatermarkSize); }
    void SetWatermarkSize(int value) { Set(&P::WatermarkSize, value); }
    int GetPrivateWord830() const { return Get(&P::PrivateWord830); }
    void SetPrivateWord830(int value) { Set(&P::PrivateWord830, value); }
    int GetWatermarkAspect() const { return Get(&P::WatermarkAspect); }
    void SetWatermarkAspect(int value) { Set(&P::WatermarkAspect, value); }

    // ---- 840 to 911.

    int GetMesDlgFlags() const { return Get(&P::MesDlgFlags); }
    void SetMesDlgFlags(int value) { Set(&P::MesDlgFlags, value); }
    // As with the poster and scaling flags, only exactly 1 sets the bits and any other value
    // clears them.
    void SetMesDlgFlagsBits(std::uint32_t mask, int on) { SetBits(&P::MesDlgFlags, mask, on == 1); }
    int TestMesDlgFlagsBits(std::uint32_t mask) const { return Test(&P::MesDlgFlags, mask); }
    int GetPrivateCode848() const { return Get(&P::PrivateCode848); }
    void SetPrivateCode848(int value) { Set(&P::PrivateCode848, value); }
    int GetUserSettingId() const { return Get(&P::UserSettingId); }
    void SetUserSettingId(int value) { Set(&P::UserSettingId, value); }
    int GetEndMarker() const { return Get(&P::EndMarker); }
    // Belongs to the whole-block copies as any field does: SetDevModeBuffer and PushDevMode bring
    // in the other block's marker.
    void SetEndMarker(int value) { Set(&P::EndMarker, value); }

  private:
    // The values a DEVMODE defines for its orientation field.
    static constexpr int kPortrait = 1;
    static constexpr int kLandscape = 2;
    // Fits the signed 16-bit copies field, whose largest value is 32767, so the limited count
    // never wraps.
    static constexpr int kMaxCopies = 9999;

    // Turns the record type of a member pointer into the record itself, so one set of helpers
    // serves both parts of the block. It is const but answers a writable reference, since the
    // view's constness covers the pointer and not the block. It dereferences devMode_ at once, so
    // a null block must be ruled out before.
    template <typename Record>
    Record& PartOf() const {
        if constexpr (std::is_same_v<Record, DriverDevMode>) {
            return *devMode_;
        } else {
            // Depends on Record, so it is checked only when this branch is compiled: a member
            // pointer of a third record type stops the build instead of reading the wrong part.
            static_assert(std::is_same_v<Record, DriverPrivateData>);
            return devMode_->Private;
        }
    }
    // Ranges count their offsets from the start of the whole block, not of the private part, so
    // they are added to this address.
    std::uint8_t* Bytes() const { return reinterpret_cast<std::uint8_t*>(devMode_); }

    // Record and Field are both deduced from the member pointer. The cast to int is what extends
    // the value: a signed field keeps its sign, an unsigned narrow one gets zeros.
    template <typename Record, typename Field>
    int Get(Field Record::*field) const {
        return static_cast<int>(devmode::LoadField(PartOf<Record>(), field));
    }
    template <typename Record, typename Field>
    void Set(Field Record::*field, int value) {
        // The cast narrows without a check, so any range rule has to be applied by the public
        // setter before it calls this.
        devmode::StoreField(PartOf<Record>(), field, static_cast<Field>(value));
    }
    template <typename Record, typename Field>
    void SetBits(Field Record::*field, std::uint32_t mask, bool on) {
        std::uint32_t bits = devmode::FlagBits(devmode::LoadField(PartOf<Record>(), field));
        // Works on 32 bits whatever the field's width. For a 16-bit field at 0x0011 with a mask of
        // 0x0010, clearing gives 0x0001; the upper half stays zero, and the cast on the next line
        // drops it.
        bits = on ? (bits | mask) : (bits & ~mask);
        devmode::StoreField(PartOf<Record>(), field, static_cast<Field>(bits));
    }
    template <typename Record, typename Field>
    int Test(Field Record::*field, std::uint32_t mask) const {
        // The masked result is reduced to 1 or 0, so callers may compare with 1; a mask of 0
        // always answers 0.
        return (devmode::FlagBits(devmode::LoadField(PartOf<Record>(), field)) & mask) != 0 ? 1 : 0;
    }

    // A whole field (an array too) out or in, by its own size.
    template <typename Record, typename Field>
    void CopyOut(Field Record::*field, void* out) const {
        // Uses memcpy, so out must not overlap the field itself, which the range form below does
        // allow.
        if (out != nullptr) std::memcpy(out, &(PartOf<Record>().*field), sizeof(Field));
    }
    template <typename Record, typename Field>
    void CopyIn(Field Record::*field, const void* in) {
        // memmove, so a caller may pass an address inside this same block, such as one reached
        // through GetDevMode.
        if (in != nullptr) std::memmove(&(PartOf<Record>().*field), in, sizeof(Field));
    }
    // A range of the block; the caller's bytes may overlap it.
    void CopyOut(devmode::BlockRange range, void* out) const {
        if (out != nullptr) std::memmove(out, Bytes() + range.offset, range.size);
    }
    void CopyIn(devmode::BlockRange range, const void* in) {
        // The size comes from the range and is not checked against the caller's buffer; in must
        // have that many readable bytes. Ranges and member pointers are told apart by overload, so
        // the public methods can use one name for both.
        if (in != nullptr) std::memmove(Bytes() + range.offset, in, range.size);
    }
    int Equal(devmode::BlockRange range, const void* buffer) const {
        // The null test comes first and keeps memcmp from being called; a null buffer counts as
        // different, not as an error.
        return buffer != nullptr && std::memcmp(Bytes() + range.offset, buffer, range.size) == 0
                   ? 1
                   : 0;
    }

    // The parameter's type accepts only arrays of exactly kNameSize characters, so a field of
    // another length does not compile rather than being copied with the wrong bound.
    template <typename Record>
    char* Name(char (Record::*field)[devmode::kNameSize]) const {
        return PartOf<Record>().*field;
    }
    template <typename Record>
    int SetName(char (Record::*field)[devmode::kNameSize], const char* source) {
        // Hands the copy's result straight back, which is how the name setters come to answer 0
        // for a text that was cut. The cut text is stored all the same, so 0 does not mean that
        // the old name was kept.
        return SafeCopy(PartOf<Record>().*field, devmode::kNameSize, source);
    }
    template <typename Record>
    int CopyName(char (Record::*field)[devmode::kNameSize], char* buffer, std::size_t size) const {
        // The source limit is needed as well as the buffer size: with a larger buffer and a name
        // that lacks a terminator, the read would otherwise go on into the next field.
        return SafeCopyN(buffer, size, PartOf<Record>().*field, devmode::kNameSize);
    }

    // The working block. The destructor does not free it, so a block from AllocDevMode has to be
    // given back through FreeDevMode while this pointer still leads to it.
    DriverDevMode* devMode_ = nullptr;
    // The copy PushDevMode saved, locked while held.
    devmode::OwnedLockedBlock savedBlock_;
    // The address of the block savedBlock_ owns, null when none is held. PushDevMode refuses to
    // run while it is set, which limits saving to one level and keeps the first copy from being
    // overwritten; PopDevMode clears it together with the owner.
    DriverDevMode* SavedDevMode_ = nullptr;
};
