// The accessor's rules: validating setters, flag-word setters, names, the ink-set key, and the
// block's life (allocation, release, the saved copy of PushDevMode).
#include "model/devmode/devmode_accessor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/simulated_machine.h"
#include "model/devmode/devmode_flags.h"
#include "platform/errors.h"
#include "platform/memory.h"
#include "platform/simulated/simulation.h"

namespace {

using A = CDevModeAccessor;
namespace sim = platform::sim;

// One setter and getter pair with the values to push through it. The before value goes in through
// the same setter, so it has to be one that the rule accepts. It then tells a dropped value from a
// replaced one: orientation 2 followed by 3 stays 2, while copies 5 followed by 0 become 1.
struct RuleCase {
    void (A::*set)(int);
    int (A::*get)() const;
    int before;
    int value;
    int expected;
};

TEST(DevModeSetters, PublicRulesDropOrReplaceValues) {
    const RuleCase cases[] = {
        {&A::SetCopies, &A::GetCopies, 5, 0, 1},
        {&A::SetCopies, &A::GetCopies, 5, 10000, 9999},
        {&A::SetCopies, &A::GetCopies, 5, -5, 1},
        {&A::SetCopies, &A::GetCopies, 5, 9999, 9999},
        {&A::SetCopies, &A::GetCopies, 5, 70000, 9999},  // not cut to 16 bits first
        {&A::SetDuplex, &A::GetDuplex, 2, 0, 1},
        {&A::SetDuplex, &A::GetDuplex, 2, 4, 1},
        {&A::SetDuplex, &A::GetDuplex, 1, 3, 3},
        {&A::SetOrientation, &A::GetOrientation, 2, 3, 2},
        {&A::SetOrientation, &A::GetOrientation, 2, 1, 1},
        {&A::SetOrientation, &A::GetOrientation, 1, 0, 1},
        {&A::SetColor, &A::GetColor, 2, 0, 2},
        {&A::SetColor, &A::GetColor, 2, 1, 1},
        {&A::SetCollate, &A::GetCollate, 1, 2, 1},
        {&A::SetCollate, &A::GetCollate, 1, 0, 0},
        // The raw forms copy whatever a caller's block holds.
        {&A::SetCopiesRaw, &A::GetCopies, 5, 0, 0},
        {&A::SetDuplexRaw, &A::GetDuplex, 2, 7, 7},
        {&A::SetOrientationRaw, &A::GetOrientation, 1, 3, 3},
        {&A::SetColorRaw, &A::GetColor, 2, -1, -1},
        {&A::SetCollateRaw, &A::GetCollate, 1, 2, 2},
    };
    for (const RuleCase& c : cases) {
        // A new zeroed block for each case keeps the result independent of the order of the table.
        DriverDevMode block{};
        A view(&block);
        (view.*c.set)(c.before);
        (view.*c.set)(c.value);
        EXPECT_EQ((view.*c.get)(), c.expected) << "value " << c.value;
    }
}

TEST(DevModeSetters, CustomPaperSizeTakesOnlyPositiveValues) {
    DriverDevMode block{};
    A view(&block);
    const int size[2] = {2100, 2970};
    view.SetCustomPaperSize(size);
    // A pair is taken or refused as a whole. With 0 x 1000 the valid length must not replace 2970,
    // and with 1000 x -1 the valid width must not replace 2100.
    const int zeroWidth[2] = {0, 1000};
    view.SetCustomPaperSize(zeroWidth);
    const int negativeLength[2] = {1000, -1};
    view.SetCustomPaperSize(negativeLength);
    view.SetCustomPaperWidth(0);
    view.SetCustomPaperLength(-3);
    int out[2] = {};
    view.GetCustomPaperSize(out);
    EXPECT_EQ(out[0], 2100);
    EXPECT_EQ(out[1], 2970);
    // 1 is the smallest value that the rule lets through, and each single setter writes its own
    // field only.
    view.SetCustomPaperWidth(1);
    view.SetCustomPaperLength(2);
    EXPECT_EQ(block.Private.CustomPaperWidth, 1);
    EXPECT_EQ(block.Private.CustomPaperLength, 2);
}

TEST(DevModeFlagWords, StrictWordsSetBitsOnlyForOnEqualToOne) {
    DriverDevMode block{};
    A view(&block);
    const std::uint32_t mask = devmode::PosterFlags::kOverlap | devmode::PosterFlags::kOptionsOn;

    // The bits are put in first, so the 0 read afterwards shows that an on value of 2 clears them
    // and is not merely ignored.
    view.SetPosterFlags(static_cast<int>(mask));
    view.SetPosterFlagsBits(mask, 2);
    EXPECT_EQ(view.GetPosterFlags(), 0);
    view.SetPosterFlagsBits(mask, 1);
    EXPECT_EQ(view.GetPosterFlags(), static_cast<int>(mask));

    view.SetScalingMode(devmode::ScalingMode::kFit);
    view.SetScalingModeBits(devmode::ScalingMode::kFit, -1);
    EXPECT_EQ(view.TestScalingModeBits(devmode::ScalingMode::kOtherPaper), 0);

    // The word is still zero here, so a 2 leaves nothing set, and the 1 that follows gives the
    // whole word the value 8.
    view.SetMesDlgFlagsBits(devmode::MesDlgFlags::kWideSourceMask, 2);
    EXPECT_EQ(view.TestMesDlgFlagsBits(devmode::MesDlgFlags::kWideSourceMask), 0);
    view.SetMesDlgFlagsBits(devmode::MesDlgFlags::kWideSourceMask, 1);
    EXPECT_EQ(view.GetMesDlgFlags(), 8);

    // Every other flag word: any value but 0 sets.
    view.SetDuplexOptionsBits(devmode::DuplexOptions::kBooklet | devmode::DuplexOptions::kMode3, 2);
    EXPECT_EQ(view.GetDuplexOptions(), 0x21);
    // Clearing takes away the bits of the mask alone: 0x21 without kBooklet leaves 0x20.
    view.SetDuplexOptionsBits(devmode::DuplexOptions::kBooklet, 0);
    EXPECT_EQ(view.GetDuplexOptions(), 0x20);
    view.SetPrivateFlags352Bits(devmode::PrivateFlags352::kPageRotation, -7);
    EXPECT_EQ(block.Private.PrivateFlags352, 0x100u);
}

TEST(DevModeFlagWords, TestsAnswerOneForAnyBitOfTheMask) {
    DriverDevMode block{};
    A view(&block);
    // The answer is 1 and not the bits that matched: 0x81 and 0x180 share 0x80, yet the test gives
    // 1. 0x81 and 0x100 share nothing, and an empty mask can match nothing, so both give 0.
    view.SetPrivateFlags364(0x81);
    EXPECT_EQ(view.TestPrivateFlags364Bits(0x100), 0);
    EXPECT_EQ(view.TestPrivateFlags364Bits(0x180), 1);
    EXPECT_EQ(view.TestPrivateFlags364Bits(0), 0);
    // All bits are set, so the mask's top bit matches; the answer must be 1 here too, not a
    // negative number.
    view.SetPrivateFlags780(-1);
    EXPECT_EQ(view.TestPrivateFlags780Bits(0x80000000u), 1);
}

TEST(DevModeFlagWords, SixteenBitWordsAreZeroExtended) {
    DriverDevMode block{};
    A view(&block);
    // 0x8000 is the sign bit of a 16-bit word. Extended with its sign it would read as -32768 and
    // also match the mask 0xFFFF0000; extended with zeros it matches only masks that contain bit
    // 15.
    view.SetPrivateFlags266(0x8000);
    EXPECT_EQ(view.GetPrivateFlags266(), 0x8000);
    EXPECT_EQ(view.TestPrivateFlags266Bits(0xFFFF8000u), 1);
    EXPECT_EQ(view.TestPrivateFlags266Bits(0xFFFF0000u), 0);
    // Bits above the word are cut; the neighbour is not touched.
    view.SetPrivateFlags264Bits(0x18000, 1);
    // Bit 16 of 0x18000 has no place in this word. Written as 32 bits it would reach
    // PrivateFlags266 and turn its 0x8000 into 0x8001.
    EXPECT_EQ(block.Private.PrivateFlags264, 0x8000);
    EXPECT_EQ(block.Private.PrivateFlags266, 0x8000);
    // Clearing with a full 32-bit mask must stay within the word as well, or the 0x8000 next to it
    // would be lost.
    view.SetPrivateFlags264Bits(0xFFFFFFFFu, 0);
    EXPECT_EQ(block.Private.PrivateFlags264, 0);
    EXPECT_EQ(block.Private.PrivateFlags266, 0x8000);
}

TEST(DevModeInkSetKey, SizeMustBeZeroOrSixteen) {
    DriverDevMode block{};
    A view(&block);
    std::uint8_t key[16];
    // No byte of the key is zero, so a copy made by mistake shows in the first byte of the zeroed
    // target.
    for (int i = 0; i < 16; ++i)
        key[i] = static_cast<std::uint8_t>(0xA0 + i);

    // Size 0 counts as a success that copies nothing, so a result of 1 alone does not mean that a
    // key was stored. Sizes such as 8 and 17 fail and leave the target as it was.
    EXPECT_EQ(view.SetInkSetKey(key, 0), 1);
    EXPECT_EQ(block.Private.InkSetKey[0], 0);
    EXPECT_EQ(view.SetInkSetKey(key, 8), 0);
    EXPECT_EQ(view.SetInkSetKey(key, 17), 0);
    EXPECT_EQ(block.Private.InkSetKey[0], 0);
    EXPECT_EQ(view.SetInkSetKey(key, 16), 1);
    EXPECT_EQ(std::memcmp(block.Private.InkSetKey, key, 16), 0);

    std::uint8_t out[16] = {};
    EXPECT_EQ(view.GetInkSetKey(out, 8), 0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(view.GetInkSetKey(out, 0), 1);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(view.GetInkSetKey(out, 16), 1);
    EXPECT_EQ(std::memcmp(out, key, 16), 0);
}

TEST(DevModeNames, SettersAreBoundedCopiesIntoTheArray) {
    DriverDevMode block;
    // Filled with 'x' and without any terminator, the block shows whether a setter ends its text
    // itself and whether it writes past its array.
    std::memset(&block, 'x', sizeof block);
    A view(&block);
    EXPECT_EQ(view.SetModelName(std::string(31, 'M').c_str()), 1);
    EXPECT_EQ(std::string(view.GetModelName()), std::string(31, 'M'));
    // This compares addresses: the getter hands out the array inside the block, not a copy, so the
    // pointer is good only as long as the block.
    EXPECT_EQ(view.GetModelName(), block.Private.ModelName);

    // A text that does not fit is still stored, cut to 31 characters and a terminator; the 0
    // reports the cut.
    EXPECT_EQ(view.SetFormName(std::string(40, 'F').c_str()), 0);
    EXPECT_EQ(std::string(view.GetFormName()), std::string(31, 'F'));
    EXPECT_EQ(block.dmLogPixels, 0x7878);  // the next field is untouched

    EXPECT_EQ(view.SetDeviceNameEx("Printer", 12345), 1);
    EXPECT_STREQ(block.dmDeviceName, "Printer");
    // A null text empties the field and answers 0, the same result as for a text that was cut.
    EXPECT_EQ(view.SetPrivateString600(nullptr), 0);
    EXPECT_STREQ(view.GetPrivateString600(), "");

    // 32 characters are already one too many, since the array of 32 also has to hold the
    // terminator.
    EXPECT_EQ(view.SetPrivateString536Ex(std::string(32, 'E').c_str()), 0);
    EXPECT_EQ(std::string(view.GetPrivateString536Ex()), std::string(31, 'E'));
}

TEST(DevModeNames, CopiesReadNoFurtherThanTheArray) {
    DriverDevMode block{};
    std::memset(block.dmDeviceName, 'D', sizeof block.dmDeviceName);  // no terminator
    // These four bytes follow the name directly, so a copy that ran past its 32 characters would
    // bring a 'Z' along.
    std::memset(&block.dmSpecVersion, 'Z', 4);
    A view(&block);
    // Larger than the name's array, so that the array's size and not the buffer's ends the copy.
    char wide[260];
    EXPECT_EQ(view.CopyDeviceName(wide, sizeof wide), 1);
    EXPECT_EQ(std::string(wide), std::string(32, 'D'));

    // Ten bytes take nine characters and the terminator, and the cut is answered with 0.
    char narrow[10];
    EXPECT_EQ(view.CopyDeviceName(narrow, sizeof narrow), 0);
    EXPECT_EQ(std::string(narrow), std::string(9, 'D'));

    view.SetFormName("Letter");
    EXPECT_EQ(view.CopyFormName(wide, sizeof wide), 1);
    EXPECT_STREQ(wide, "Letter");
}

TEST(DevModeNames, PlainString536CopyStopsAtTheSourcesTerminator) {
    DriverDevMode block;
    std::memset(&block, 'x', sizeof block);
    A view(&block);
    // Exactly as large as the text: reading 32 bytes of it would run past its end.
    auto shortText = std::make_unique<char[]>(4);
    std::memcpy(shortText.get(), "abc", 4);
    view.SetPrivateString536(shortText.get());
    EXPECT_STREQ(block.Private.PrivateString536, "abc");
    // The rest of the array is filled with zeros, so nothing of the former text stays behind the
    // new one.
    for (std::size_t i = 3; i < 32; ++i)
        EXPECT_EQ(block.Private.PrivateString536[i], 0);
    EXPECT_EQ(block.Private.PrivateString568[0], 'x');

    // Unlike the Ex form, this setter fills all 32 bytes from a longer text and leaves no
    // terminator, so the field cannot be read as a C string without a bound.
    const std::string full(40, 'S');
    view.SetPrivateString536(full.c_str());
    EXPECT_EQ(std::memcmp(block.Private.PrivateString536, full.data(), 32), 0);
    EXPECT_EQ(block.Private.PrivateString568[0], 'x');
}

// ---- The block's life, on the simulated machine (which also reports blocks left behind).

class DevModeBlock : public SimulatedMachine {};

TEST_F(DevModeBlock, AllocDevModeGivesAZeroedMovableBlockThatFreeDevModeReleases) {
    A accessor;
    ASSERT_EQ(accessor.AllocDevMode(), 1);
    DriverDevMode* block = accessor.GetDevMode();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(accessor.GetDevModeBuffer(), block);
    platform::GlobalHandle handle = platform::BlockFromAddress(block);
    ASSERT_NE(handle, nullptr);
    // 912 is the public part of 148 bytes and the driver's private part of 764.
    EXPECT_EQ(platform::BlockSize(handle), 912u);
    const DriverDevMode zero{};
    EXPECT_EQ(std::memcmp(block, &zero, sizeof zero), 0);

    EXPECT_EQ(accessor.FreeDevMode(), 1);
    EXPECT_EQ(accessor.GetDevMode(), nullptr);
    // With the block gone there is nothing to release, and a second call says so with 0.
    EXPECT_EQ(accessor.FreeDevMode(), 0);
}

TEST_F(DevModeBlock, AllocDevModeFailsCleanlyWhenAllocationOrLockFails) {
    // When the lock fails, the memory is already allocated and has to be given back; the empty
    // handle list below shows that it was.
    for (int failingCall : {1, 2}) {  // AllocateMovable, then LockBlock
        sim::FailCall(sim::Service::kMemory, failingCall, platform::kErrorNotEnoughMemory);
        A accessor;
        EXPECT_EQ(accessor.AllocDevMode(), 0) << failingCall;
        EXPECT_EQ(accessor.GetDevMode(), nullptr);
        EXPECT_THAT(sim::OpenHandles(), testing::IsEmpty());
    }
}

TEST_F(DevModeBlock, FreeDevModeKeepsTheBlockWhenFreeingFails) {
    A accessor;
    ASSERT_EQ(accessor.AllocDevMode(), 1);
    DriverDevMode* block = accessor.GetDevMode();
    // The accessor must keep its pointer after a failed release, since it is the only way to try
    // again. The failure applies to one call, so the second attempt succeeds.
    sim::FailCall(sim::Service::kMemory, 1, platform::kErrorInvalidHandle);
    EXPECT_EQ(accessor.FreeDevMode(), 0);
    EXPECT_EQ(accessor.GetDevMode(), block);
    EXPECT_EQ(accessor.FreeDevMode(), 1);
}

// An accessor over a caller's block does not own it. This one lies on the stack and is no global
// memory block, so the release fails and the view stays usable.
TEST_F(DevModeBlock, FreeDevModeOfACallersBlockFailsAndKeepsIt) {
    DriverDevMode block{};
    A view(&block);
    EXPECT_EQ(view.FreeDevMode(), 0);
    EXPECT_EQ(view.GetDevMode(), &block);
}

// Builds a block whose model, copies and device tell it apart from others. The accessor only
// borrows the local block, so its end leaves the returned values alone.
DriverDevMode BlockOf(const char* model, int copies, const char* device) {
    DriverDevMode block{};
    A view(&block);
    view.SetModelName(model);
    view.SetCopies(copies);
    view.SetDeviceName(device);
    view.SetStartMarker(MVUICT_DEVMODE_MARKER);
    return block;
}

TEST_F(DevModeBlock, PushKeepsTheModelNameAndPopRestoresTheWorkingBlock) {
    DriverDevMode working = BlockOf("Model A", 3, "Printer 1");
    // A byte copy taken before the push, since the push overwrites the working block in place.
    const DriverDevMode original = working;
    const DriverDevMode other = BlockOf("Model B", 7, "Printer 2");
    A view(&working);

    ASSERT_EQ(view.PushDevMode(&other), 1);
    EXPECT_STREQ(view.GetModelName(), "Model A");
    EXPECT_EQ(view.GetCopies(), 7);
    EXPECT_STREQ(working.dmDeviceName, "Printer 2");

    // A second push changes nothing.
    const DriverDevMode pushed = working;
    // Only one saved copy is held. If a second push were accepted, it would replace the original
    // settings with the pushed ones, and a pop could no longer bring them back.
    const DriverDevMode third = BlockOf("Model C", 9, "Printer 3");
    EXPECT_EQ(view.PushDevMode(&third), 0);
    EXPECT_EQ(std::memcmp(&working, &pushed, sizeof working), 0);

    // Changed after the push, so finding 55 in the output shows that the pop hands out the working
    // block as it stands, before putting the saved one back.
    view.SetScalePercent(55);
    DriverDevMode out{};
    ASSERT_EQ(view.PopDevMode(&out), 1);
    EXPECT_STREQ(out.Private.ModelName, "Model A");
    EXPECT_EQ(out.dmCopies, 7);
    EXPECT_EQ(out.Private.ScalePercent, 55);
    EXPECT_EQ(std::memcmp(&working, &original, sizeof working), 0);

    // Nothing saved any more: out stays as it is.
    DriverDevMode untouched;
    // A fill of 0xCC makes any write to the output visible, even one of zeros.
    std::memset(&untouched, 0xCC, sizeof untouched);
    const DriverDevMode before = untouched;
    EXPECT_EQ(view.PopDevMode(&untouched), 0);
    EXPECT_EQ(std::memcmp(&untouched, &before, sizeof before), 0);
    EXPECT_THAT(sim::OpenHandles(), testing::IsEmpty());
}

TEST_F(DevModeBlock, PopWithoutOutputStillRestores) {
    DriverDevMode working = BlockOf("Model A", 3, "P");
    const DriverDevMode original = working;
    const DriverDevMode other = BlockOf("Model B", 7, "Q");
    A view(&working);
    ASSERT_EQ(view.PushDevMode(&other), 1);
    // Without an output the pushed settings are dropped, but the saved block still comes back.
    ASSERT_EQ(view.PopDevMode(nullptr), 1);
    EXPECT_EQ(std::memcmp(&working, &original, sizeof working), 0);
}

TEST_F(DevModeBlock, PushChangesNothingWhenTheSaveCopyCannotBeMade) {
    DriverDevMode working = BlockOf("Model A", 3, "P");
    const DriverDevMode original = working;
    const DriverDevMode other = BlockOf("Model B", 7, "Q");
    A view(&working);
    // The copy has to be complete before the working block is touched. Whichever of the two memory
    // calls fails, the old settings stay and no handle is left open.
    for (int failingCall : {1, 2}) {
        sim::FailCall(sim::Service::kMemory, failingCall, platform::kErrorNotEnoughMemory);
        EXPECT_EQ(view.PushDevMode(&other), 0) << failingCall;
        EXPECT_EQ(std::memcmp(&working, &original, sizeof working), 0);
        EXPECT_THAT(sim::OpenHandles(), testing::IsEmpty());
    }
    // Nothing was saved, so the next push works.
    EXPECT_EQ(view.PushDevMode(&other), 1);
    // The pop clears the saved copy first, so the 0 of the push below comes from its null argument
    // and not from a push still pending.
    EXPECT_EQ(view.PopDevMode(nullptr), 1);
    EXPECT_EQ(view.PushDevMode(nullptr), 0);
}

TEST_F(DevModeBlock, APushedCopyDiesWithTheAccessor) {
    DriverDevMode working = BlockOf("Model A", 3, "P");
    const DriverDevMode other = BlockOf("Model B", 7, "Q");
    {
        A view(&working);
        ASSERT_EQ(view.PushDevMode(&other), 1);
        // The one open handle is the saved copy, which the accessor owns although the working
        // block is the caller's.
        EXPECT_THAT(sim::OpenHandles(), testing::SizeIs(1));
    }
    // TearDown checks that the saved copy is gone.
}

TEST_F(DevModeBlock, PushOfTheWorkingBlockItselfIsHarmless) {
    DriverDevMode working = BlockOf("Model A", 3, "P");
    const DriverDevMode original = working;
    A view(&working);
    // Source and target are the same block here; the push still saves a copy and succeeds, so a
    // pop has to follow as usual.
    ASSERT_EQ(view.PushDevMode(&working), 1);
    EXPECT_EQ(std::memcmp(&working, &original, sizeof working), 0);
    // The output is the working block itself, so the bytes handed out and the bytes restored go to
    // the same place, and the restored ones must remain.
    ASSERT_EQ(view.PopDevMode(&working), 1);
    EXPECT_EQ(std::memcmp(&working, &original, sizeof working), 0);
}

}  // namespace
