/*
 * Writes the two verdict fields of a capacity check: the comparison sign of q against qa, then a
 * pass mark that a failed check forces to OUT.
 */
#include "loads/capacity_verdict.h"

#include "report/page_list.h"

namespace {

void write_verdict(std::FILE* list, int field, double q, double qa, bool passes) {
  write_field_line(list, field, "%s", q <= qa ? "≦" : "＞");
  write_field_line(list, field + 1, "%s", passes ? "ＯＫ" : "ＯＵＴ");
}

}  // namespace

void write_capacity_verdict(std::FILE* list, int field, double q, double qa) {
  write_verdict(list, field, q, qa, q <= qa);
}

void write_failed_verdict(std::FILE* list, int field, double q, double qa) {
  write_verdict(list, field, q, qa, false);
}
