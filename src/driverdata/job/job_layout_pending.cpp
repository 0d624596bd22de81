// Placeholder until the layout record is built: no layout structure can be made.
#include "driverdata/job/job_struct_builder.h"

JobLayoutRecord* CJobStructBuilder::CreateJobLayout() { return nullptr; }
int CJobStructBuilder::FillJobLayout(JobLayoutRecord*, JobStructContext*) { return 0; }
void CJobStructBuilder::FreeJobLayout(JobLayoutRecord*) {}
