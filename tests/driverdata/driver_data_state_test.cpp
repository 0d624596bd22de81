// The state block of a driver record on the simulated machine: what happens when it cannot be
// made, and that closing it releases what it holds.

#include <cstring>
#include <vector>

#include "driverdata/driver_data_handle.h"
#include "mvuict/mvdd.h"
#include "platform/memory.h"
#include "simulated_machine.h"

namespace {

using platform::sim::Service;

class DriverDataState : public SimulatedMachine {
  protected:
    DriverDataState() : bytes_(MVDD_MIN_STATEFUL_SIZE + MVDD_DEVMODE_SIZE) {
        record()->HeaderSize = MVDD_MIN_STATEFUL_SIZE;
    }
    DriverDataContext* record() { return reinterpret_cast<DriverDataContext*>(bytes_.data()); }
    MVUICT_HGLOBAL handle() { return record()->Handle; }

  private:
    std::vector<unsigned char> bytes_;
};

TEST_F(DriverDataState, NoMemoryForTheBlockLeavesTheFieldEmpty) {
    record()->Handle = reinterpret_cast<MVUICT_HGLOBAL>(0x99);
    platform::sim::FailCall(Service::kMemory, 1, platform::kErrorNotEnoughMemory);
    EXPECT_EQ(MVDD_Open(record()), MVDD_E_NO_MEMORY);
    EXPECT_EQ(handle(), nullptr);
    EXPECT_EQ(MVDD_Close(record()), 0);
}

TEST_F(DriverDataState, CloseReleasesThePrinterAndTheResourceDll) {
    platform::sim::AddPrinter("Desk", "MV Desk 100", "FILE:");
    platform::sim::RegisterModule("C:\\WINDOWS\\system32\\MVSAMPRC.DLL", {});
    ASSERT_EQ(MVDD_Open(record()), MVDD_OK);

    auto* state = static_cast<DriverDataHandle*>(platform::LockBlock(handle()));
    ASSERT_NE(state, nullptr);
    state->Printer = platform::OpenPrinter("Desk");
    state->ResourceDll = platform::LoadModuleEx("C:\\WINDOWS\\system32\\MVSAMPRC.DLL",
                                                platform::loadflags::kAsDataFile);
    ASSERT_NE(state->Printer, platform::kNoPrinter);
    ASSERT_NE(state->ResourceDll, platform::kNoModule);
    platform::UnlockBlock(handle());

    EXPECT_EQ(MVDD_Close(record()), 1);
    EXPECT_EQ(handle(), nullptr);
    // The fixture checks that no printer, module or block is left open.
}

TEST_F(DriverDataState, AStateThatCannotBeReachedStaysForALaterClose) {
    ASSERT_EQ(MVDD_Open(record()), MVDD_OK);
    platform::GlobalHandle block = handle();
    platform::sim::FailCall(Service::kMemory, 1, platform::kErrorNotEnoughMemory);
    EXPECT_EQ(MVDD_Close(record()), 0);
    EXPECT_EQ(handle(), block);
    EXPECT_EQ(MVDD_Close(record()), 1);
    EXPECT_EQ(handle(), nullptr);
}

TEST_F(DriverDataState, ABlockThatCannotBeFreedAnswersZero) {
    ASSERT_EQ(MVDD_Open(record()), MVDD_OK);
    platform::GlobalHandle block = handle();
    // The first memory call of the close is the lock; the free after it fails.
    platform::sim::FailCall(Service::kMemory, 2, platform::kErrorInvalidHandle);
    EXPECT_EQ(MVDD_Close(record()), 0);
    EXPECT_TRUE(platform::FreeBlock(block));
}

}  // namespace
