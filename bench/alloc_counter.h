// Counts heap allocations made through global operator new in the benchmark binary, so a benchmark
// can show that its hot loop allocates nothing.
#pragma once

#include <cstdint>

namespace bench {

/// Allocations through operator new since the program started (relaxed, any thread).
uint64_t AllocationCount();

}  // namespace bench
