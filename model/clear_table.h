#pragma once

#include <cstring>
#include <type_traits>

// Sets one global table or record of the design model to zero bytes: all
// its numbers 0, its texts empty (the state of a program at start).
template <typename Table>
void clear_table(Table& table) {
  static_assert(std::is_trivially_copyable_v<Table>,
                "a table of the design model holds plain records");
  std::memset(&table, 0, sizeof table);
}
