// Data id 232: builds and releases the job structures of jobstruct.h for the record's settings
// model. A structure built while the record has a state block is remembered there (one per
// kind), can be released through this command and is released by MVDD_Close at the latest; one
// built without a state block is handed to the caller and remembered nowhere.
#pragma once

#include "driverdata/commands/command_base.h"
#include "driverdata/job/job_struct_builder.h"

class CJobStructCommand : public CDriverDataCommand {
  public:
    explicit CJobStructCommand(DriverDataContext* record);

    // The builder kind of an MVDD_JOB_ kind: command 2, path 1, anything else the layout 0.
    static int MapJobStructKind(int kind);
    // Frees a structure the state block holds for the kind and clears its field. -2 for a null
    // structure, no state block, another kind or a structure the block does not hold; -7 when it
    // cannot be freed. Also the release of MVDD_Close.
    static int ReleaseSubObject(int kind, void* structure, DriverDataHandle* state);

  protected:
    int DoSet(void* data) override;
    // data: a JobStructRequestRecord.
    int DoGet(void* data) override;
    // data: a JobStructKindsRecord.
    int DoRange(void* data) override;

  private:
    int BuildJobStruct(int kind, JobStructRequestRecord* request);

    CJobStructBuilder builder_;
};
