/*
 * Prints the failed condition to standard error, flushes it before the process dies, and aborts.
 */
#include "engine/core/assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

void AssertFailed(const char* condition, const char* what, const char* file, int line) {
    std::fprintf(stderr, "Assertion failed: %s (%s:%d): %s\n", condition, file, line, what);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine::detail
