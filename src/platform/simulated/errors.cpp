#include "platform/errors.h"

namespace platform {
namespace {

thread_local ErrorCode lastError = kSuccess;

}  // namespace

ErrorCode LastError() { return lastError; }

void SetLastError(ErrorCode code) { lastError = code; }

}  // namespace platform
