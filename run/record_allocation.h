#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "model/status_word.h"

// The heap records of a run (the work areas, the bearing pair, the trial
// records) are allocated here, once, and kept to the end of the process.
// Every record comes zeroed.

// Asked before every allocation with the number of records and the size of
// one; answering true refuses the allocation. Lets a test take the path of a
// failed allocation. nullptr (the default): never refuse.
using AllocationRefusal = bool (*)(std::size_t count, std::size_t record_size);
extern AllocationRefusal g_allocation_refusal;

// Puts `count` zeroed records into `records`. The run cannot go on without
// them: an allocation that cannot be had shows `failure_message` in an
// "error" box and ends the run with status -1.
template <class Record>
void allocate_records(std::unique_ptr<Record[]>& records, std::size_t count,
                      const char* failure_message) {
  records.reset();
  if (g_allocation_refusal == nullptr || !g_allocation_refusal(count, sizeof(Record))) {
    records.reset(new (std::nothrow) Record[count]());
  }
  if (!records) fail_with_error_box(failure_message);
}
