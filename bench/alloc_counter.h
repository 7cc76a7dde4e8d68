// Counts heap allocations in the benchmark binary, so a benchmark can report allocations per frame.
#pragma once

#include <cstddef>

namespace bench {

/// Allocations made by operator new since the process started.
size_t AllocationCount();

}  // namespace bench
