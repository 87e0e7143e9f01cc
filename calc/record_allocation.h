#pragma once

#include <cstddef>
#include <memory>
#include <new>

// The heap records of a run (the work areas, the bearing pair, the trial
// records) are allocated here, once, and kept to the end of the process.
// Every record comes zeroed. An allocation that cannot be had answers
// nullptr; the caller shows its own message and ends the run.

// Asked before every allocation with the number of records and the size of
// one; answering true refuses the allocation. Lets a test take the path of a
// failed allocation. nullptr (the default): never refuse.
using AllocationRefusal = bool (*)(std::size_t count, std::size_t record_size);
extern AllocationRefusal g_allocation_refusal;

template <class Record>
std::unique_ptr<Record[]> allocate_records(std::size_t count) {
  if (g_allocation_refusal != nullptr && g_allocation_refusal(count, sizeof(Record))) {
    return nullptr;
  }
  return std::unique_ptr<Record[]>(new (std::nothrow) Record[count]());
}
