// The value commands: one DEVMODE setting each, exchanged as a single number.
//
// A set receives the new value itself in the low 16 bits of the data argument (signed); a get or
// range writes one number through the caller's pointer (a signed 16-bit variable, or 32-bit for
// the colour mode), or fills a ValueListRecord in two passes. A null pointer answers
// MVDD_E_BAD_ARGUMENT; every get and range that succeeds answers MVDD_OK.
#pragma once

#include "driverdata/commands/command_base.h"

// MVDD_ID_COPIES: dmCopies, 1 to the range value 9999.
class CCopiesCommand : public CDriverDataCommand {
  public:
    explicit CCopiesCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};

// MVDD_ID_ORIENTATION: dmOrientation through the orientation rules; no range.
class COrientationCommand : public CDriverDataCommand {
  public:
    explicit COrientationCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};

// MVDD_ID_COLOR: dmColor, read only; the range is the number of choices, 2.
class CColorCommand : public CDriverDataCommand {
  public:
    explicit CColorCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};

// MVDD_ID_MEDIA_TYPE: dmMediaType, read only; the range lists the media-type ids usable with
// the current source.
class CMediaTypeCommand : public CDriverDataCommand {
  public:
    explicit CMediaTypeCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};

// MVDD_ID_COLOR_MODE: the colour code of the colour mode (32-bit), read only; the range lists
// the codes the model's media offer, as 32-bit elements.
class CColorModeCommand : public CDriverDataCommand {
  public:
    explicit CColorModeCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};

// MVDD_ID_PAGE_FLAG128: page flag 128, as the current source's rule nibble allows it.
class CPageFlag128Command : public CDriverDataCommand {
  public:
    explicit CPageFlag128Command(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;

  private:
    // The current source's page-flag-128 rule (SourceFlags8::kPageFlag128Field).
    int SourceKind();
};

// MVDD_ID_MEDIA_OPTION_FLAG: the media option bit of the current item flags, where the source
// and the current media allow it.
class CMediaOptionFlagCommand : public CDriverDataCommand {
  public:
    explicit CMediaOptionFlagCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};

// MVDD_ID_COLOR_MANAGEMENT_FLAG: whether colour management is on in colour mode 1; a set can
// only switch it off.
class CColorManagementFlagCommand : public CDriverDataCommand {
  public:
    explicit CColorManagementFlagCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;

  private:
    // Private word 244 at least 2 and colour mode 1: the flag means something only then.
    bool FlagApplies() const;
};
