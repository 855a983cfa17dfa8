#pragma once
// Counts the heap allocations of this program while a counting scope is open: a program
// linked with allocation_counter.cpp has the global operator new replaced.
#include <atomic>
#include <cstddef>

namespace sw::test {

extern std::atomic<bool> countingAllocations;
extern std::atomic<long> allocationCount;

// Allocations made between construction and count().
class AllocationScope {
 public:
  AllocationScope() {
    allocationCount = 0;
    countingAllocations = true;
  }
  ~AllocationScope() { countingAllocations = false; }
  long count() const { return allocationCount.load(); }
};

}  // namespace sw::test
