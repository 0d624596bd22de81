// Placeholder until the path and command records and the response file are built.
#include "driverdata/job/job_struct_builder.h"

JobPathRecord* CJobStructBuilder::CreateJobPath() { return nullptr; }
int CJobStructBuilder::FillJobPath(JobPathRecord*, const JobStructContext*) { return 0; }
void CJobStructBuilder::FreeJobPath(JobPathRecord*) {}
JobCommandRecord* CJobStructBuilder::CreateJobCommand() { return nullptr; }
int CJobStructBuilder::FillJobCommand(JobCommandRecord*, JobStructContext*) { return 0; }
void CJobStructBuilder::FreeJobCommand(JobCommandRecord*) {}
int CJobStructBuilder::PreparePrinterResponseFile(JobStructContext*, int) { return 0; }
