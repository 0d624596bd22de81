// Builder kind 1: the JobPathRecord, two empty text blocks and the context's two path values.
#include "driverdata/job/job_struct_builder.h"

using namespace jobstruct;

// Allocates, fills and frees a path record; a fill copies just the two path values and leaves the
// zeroed text blocks as they are. If a text block cannot be allocated, the partial record is
// released through the normal free routine.
JobPathRecord* CJobStructBuilder::CreateJobPath() {
    auto* record = static_cast<JobPathRecord*>(AllocZeroedBlock(sizeof(JobPathRecord)));
    if (!record) return nullptr;
    record->PathText1 = static_cast<char*>(AllocZeroedBlock(kPathChars));
    record->PathText2 = static_cast<char*>(AllocZeroedBlock(kPathChars));
    if (!record->PathText1 || !record->PathText2) {
        FreeJobPath(record);
        return nullptr;
    }
    return record;
}

int CJobStructBuilder::FillJobPath(JobPathRecord* record, const JobStructContext* context) {
    record->PathValue1 = context->PathValue1;
    record->PathValue2 = context->PathValue2;
    return 1;
}

void CJobStructBuilder::FreeJobPath(JobPathRecord* record) {
    FreeLockedBlock(record->PathText1);
    FreeLockedBlock(record->PathText2);
    // Creation leaves this pointer null, as the record starts zeroed.
    FreeLockedBlock(record->PathList);
    FreeLockedBlock(record);
}
