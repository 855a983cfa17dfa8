#include "tests/alloc/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace sw::test {
std::atomic<bool> countingAllocations{false};
std::atomic<long> allocationCount{0};
}  // namespace sw::test

// In a file of their own, so that no caller sees malloc behind new and warns of a mismatch.
void* operator new(std::size_t size) {
  if (sw::test::countingAllocations.load(std::memory_order_relaxed)) ++sw::test::allocationCount;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
