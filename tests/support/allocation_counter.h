// Counts the test binary's calls to operator new, so a test can check that a hot path allocates
// nothing once warmed up.
#pragma once

#include <cstdint>

namespace testsupport {

/// Calls to the global operator new (every form) since the process started.
uint64_t AllocationCount();

}  // namespace testsupport
