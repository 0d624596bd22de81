// The source, paper and media-type tests that the data items and the preset engine ask. Each
// answers 1 or 0, and 0 when there is no session or it cannot answer.
#include "instance/object/pic.h"
#include "instance/session/session.h"

namespace {

constexpr int kCapability22Or18 = sourceflags::kCapability22 | sourceflags::kCapability18;

// The source flags of a paper-source id into *flags; false when they cannot be read.
bool ReadSourceFlags(CPicSession* session, int sourceId, int* flags) {
    int counterpart = PIC_VALUE_NONE;
    *flags = 0;
    return session && session->GetSourceFlags(sourceId, &counterpart, flags) == sessionstatus::kOk;
}

// Whether the source's flags could be read and meet mask.
bool SourceFlagsMeet(CPicSession* session, int sourceId, int mask) {
    int flags = 0;
    return ReadSourceFlags(session, sourceId, &flags) && (flags & mask) != 0;
}

}  // namespace

int CPic::SourceLacksCapability14(int sourceId) {
    return SourceFlagsMeet(session_.get(), sourceId, sourceflags::kWithoutCapability14);
}

int CPic::SourceHasCapability14(int sourceId) {
    return SourceFlagsMeet(session_.get(), sourceId, sourceflags::kCapability14);
}

int CPic::SourceHasFlag1024(int sourceId) {
    return SourceFlagsMeet(session_.get(), sourceId, sourceflags::kSecondFlag400);
}

int CPic::SourceLacksCapability22And18(int sourceId) {
    int flags = 0;
    return ReadSourceFlags(session_.get(), sourceId, &flags) && (flags & kCapability22Or18) == 0;
}

int CPic::SourceHasCapability22Or18(int sourceId) {
    return SourceFlagsMeet(session_.get(), sourceId, kCapability22Or18);
}

int CPic::PaperHasFlag4000(int paperId) {
    int flags = 0;
    return session_ && session_->GetPaperFlags(paperId, &flags) == sessionstatus::kOk &&
           (flags & kPaperFlag4000) != 0;
}

int CPic::MediaTypeHasFlag10000000(int mediaTypeId) {
    int flags = 0;
    return session_ && session_->GetMediaTypeFlags(mediaTypeId, &flags) == sessionstatus::kOk &&
           (flags & kMediaTypeFlag10000000) != 0;
}

// Item 1's flags: the data record's bits of its source's flags, 0 when they cannot be read.
void CPic::RefreshSourceFlags() {
    int flags = 0;
    if (!ReadSourceFlags(session_.get(), data_.PaperSource.Value, &flags)) flags = 0;
    data_.PaperSource.Flags = flags & sourceflags::kDataRecordBits;
}
