/*
 * Replaces the global operator new and delete with malloc and free, and counts a request before
 * trying it.
 */
#include "alloc_counter.h"

#include <cstdlib>
#include <new>

namespace {
size_t g_allocations = 0;
}

namespace bench {
size_t AllocationCount() { return g_allocations; }
}  // namespace bench

void* operator new(std::size_t size) {
    ++g_allocations;
    // malloc(0) may return null, which would read as a failure here, so an empty request asks for
    // one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
