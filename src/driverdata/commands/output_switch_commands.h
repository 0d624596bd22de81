// The two output switches (PrivateFlags780 kFirstSwitch and kSecondSwitch), offered by paper
// source, paper and configuration, and the layout option word of roll and large-format sources.
#pragma once

#include <cstdint>
#include <optional>

#include "driverdata/commands/command_base.h"

// MVDD_ID_OUTPUT_SWITCH: the first switch alone. Set: the value 0 or 1. Get: the state as a 16-bit
// variable. Range: a 16-bit variable, 1 when the switch can be changed.
class COutputSwitchCommand : public CDriverDataCommand {
  public:
    explicit COutputSwitchCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;

    // Each writes 0 or 1 and answers MVDD_OK.
    int GetFirstSwitch(std::int16_t* out);
    int GetSecondSwitch(std::int16_t* out);
    int FirstSwitchRange(std::int16_t* out);
    int SecondSwitchRange(std::int16_t* out);
    // MVDD_OK, or MVDD_E_BAD_ARGUMENT for a switch that cannot be changed or, for the first, a
    // value other than 0 or 1. The second takes 0 without a change on a source that keeps the
    // first switch (SourceFlags12::kFirstSwitchKept).
    int SetFirstSwitch(int value);
    int SetSecondSwitch(int value);

  private:
    // The current paper's output byte; none unless the paper has PaperFlags20::kOutputByte.
    std::optional<int> PaperOutputByte();
    // The first switch cannot be on whatever the source kind.
    bool FirstSwitchBlocked();
};

// MVDD_ID_OUTPUT_SWITCH_PAIR: both switches in an OutputSwitchRecord.
class COutputSwitchPairCommand : public COutputSwitchCommand {
  public:
    explicit COutputSwitchPairCommand(DriverDataContext* record) : COutputSwitchCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};

// MVDD_ID_LAYOUT_OPTION: the option word of a LayoutOptionRecord, on sources with roll options.
class CLayoutOptionCommand : public CDriverDataCommand {
  public:
    explicit CLayoutOptionCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;

  private:
    bool HasOptions();
};
