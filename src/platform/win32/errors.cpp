#include "platform/win32/system.h"

#include "platform/errors.h"

namespace platform {

ErrorCode LastError() { return ::GetLastError(); }

void SetLastError(ErrorCode code) { ::SetLastError(code); }

}  // namespace platform
