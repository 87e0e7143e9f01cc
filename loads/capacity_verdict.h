#pragma once

#include <cstdio>

// The verdict of a capacity check on the bearing pages: field `field`
// "≦" and field `field` + 1 "ＯＫ" when the reaction q does not exceed the
// allowable value qa, else "＞" and "ＯＵＴ".
void write_capacity_verdict(std::FILE* list, int field, double q, double qa);

// The verdict of a check that fails whatever q is (a reaction the wall does
// not stand on): field `field` the sign that holds between q and qa, "≦" or
// "＞" as above, and field `field` + 1 "ＯＵＴ".
void write_failed_verdict(std::FILE* list, int field, double q, double qa);
