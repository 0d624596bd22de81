// Clears the read-only attribute of a file a test made, so that it can delete it again.
#pragma once

bool ClearReadOnlyForCleanup(const char* path);
