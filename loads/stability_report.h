#pragma once

#include <cstdio>

// The stability report "GVR%1d5ANT.PDT" (壁体の安定検討): for every check
// point the table of the forces acting on it with the sliding and
// overturning checks, in the table form (design standards 1 and 2, MR/MD)
// or the formula form (from design standard 3 on, eccentricity), and the
// pages with the surcharge on the wall where the design data ask for them.
// A bearing-only page shows the force table of the last check point with the
// surcharge on the wall alone, the values the bearing check uses.

// Variants of a page: the totals without or with the surcharge on the wall.
inline constexpr int WITHOUT_WALL_SURCHARGE = 0;
inline constexpr int WITH_WALL_SURCHARGE = 1;

// Writes the page list and the pages and sets the `page_flags` of every
// check point. Returns 0.
int write_stability_report();

// The page of `check_point` in the table form ("M_ANT%d%c.PFM", variant 1
// "M_ANZ%d%c.PFM") and its entry in `page_list`. Returns 0.
int write_stability_table_page(int check_point, std::FILE* page_list, bool bearing_only,
                               int variant);

// The same in the formula form. Returns 0.
int write_stability_formula_page(int check_point, std::FILE* page_list, bool bearing_only,
                                 int variant);
