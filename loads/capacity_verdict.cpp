#include "loads/capacity_verdict.h"

#include "report/page_list.h"

void write_capacity_verdict(std::FILE* list, int field, double q, double qa) {
  const bool ok = q <= qa;
  write_field_line(list, field, "%s", ok ? "≦" : "＞");
  write_field_line(list, field + 1, "%s", ok ? "ＯＫ" : "ＯＵＴ");
}
