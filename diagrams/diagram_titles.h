#pragma once

// The parts of the drawing-page titles that several diagrams share: the case
// and the check point a page belongs to.

// The full-width letter of check point `index` (ａ, ｂ, ...); "" beyond the
// check-point slots.
const char* full_width_check_point_letter(int index);

// The case part of a title: the case title, or in the wave-recession pass
// "引き波時 " and the name of the current design tide.
void format_case_title_part(char* out, int size);

// The check-point part of a title: "〈 ａ点 -5.000 m 〉" (full-width letter
// and the check point's level), or with numbered check points
// "〈 Sec.1 -5.000 m 〉" (prefix and index + 1).
void format_check_point_title_part(char* out, int size, int index);
