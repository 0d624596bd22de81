// The paper commands: the paper size with its printable area (MVDD_ID_PAPER_SIZE, and the same
// in 16-bit fields without a header, MVDD_ID_PAPER_SIZE16), the paper source, and the margin
// kinds of roll and large-format sources with the margins they give.
//
// Lengths exchanged with the caller are in 0.1 mm, except the margins of MVDD_ID_PAPER_MARGIN
// (1/360 inch). Setting a paper or a source runs the follow-up rules of the settings model and
// of the command base, so that the DEVMODE stays consistent; a set that fails a check changes
// nothing, except where a comment says otherwise.
#pragma once

#include <cstdint>

#include "driverdata/commands/command_base.h"

// MVDD_ID_PAPER_SIZE: PaperSizeSetRecord, PaperSizeRecord and PaperLimitsRecord.
class CPaperSizeCommand : public CDriverDataCommand {
  public:
    explicit CPaperSizeCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;

    // Selects the paper with the id on the current source. Width and length (0.1 mm) count for
    // the custom size only and must lie within the source's limits. 0; -2 for a paper the
    // source does not offer or a size outside the limits; -7 when the limits cannot be read.
    int SetPaper(int paperId, int width, int length);
    // The six lengths of the paper record (widths, lengths, left and top margin) in 0.1 mm, in
    // portrait; the header and the paper id are left alone. 0, or -9 (nothing written) while
    // a device resolution is not positive.
    int ComputePaperArea(PaperSizeRecord* area);
    // The first model paper with the id that the current source offers: 1 with its index, else
    // 0 with *indexOut unchanged.
    int FindPaperForCurrentSource(int paperId, int* indexOut);
    // Width then length, 0.1 mm, of the source record of dmDefaultSource: 0, or -7 when there is
    // no such source or its limits cannot be read.
    int GetCurrentSourceCustomLimits(std::int32_t* largestOut, std::int32_t* smallestOut);
    // The custom size (0.1 mm) as the current paper.
    void SetCustomPaper(int width, int length);
    // The ids of the papers the current source offers, copied into ids (unsigned 16-bit, any
    // alignment) when it is not null; answers their number.
    int CopySourcePaperIds(void* ids);
};

// MVDD_ID_PAPER_SIZE16: PaperSize16SetRecord, PaperSize16Record and PaperLimits16Record. A
// length that does not fit a 16-bit field answers MVDD_E_RANGE with -1 in the affected fields.
class CPaperSize16Command : public CPaperSizeCommand {
  public:
    explicit CPaperSize16Command(DriverDataContext* record) : CPaperSizeCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};

// MVDD_ID_PAPER_SOURCE: dmDefaultSource as a value; the range lists the source ids (unsigned
// 16-bit) in a ValueListRecord.
class CPaperSourceCommand : public CDriverDataCommand {
  public:
    explicit CPaperSourceCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    // A source that no media suits answers MVDD_E_BAD_ARGUMENT with the new source kept.
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;

    // 1 when the current media may be used on the source, or a media item that may has been
    // selected; else 0.
    int CheckMediaForSource(int sourceId);
    // Clears the roll layout options the current source does not offer.
    void AdjustLayoutOptionsForSource();
};

// MVDD_ID_PAPER_MARGIN_KIND: the margin kind of the current paper (1-based value); get and range
// give -1 on a source without margin kinds.
class CPaperMarginKindCommand : public CDriverDataCommand {
  public:
    explicit CPaperMarginKindCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};

// MVDD_ID_PAPER_MARGIN: PaperMarginRecord, get only.
class CPaperMarginCommand : public CDriverDataCommand {
  public:
    explicit CPaperMarginCommand(DriverDataContext* record) : CDriverDataCommand(record) {}

  protected:
    int DoSet(void* data) override;
    int DoGet(void* data) override;
    int DoRange(void* data) override;
};
