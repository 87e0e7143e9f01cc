#pragma once

// The letter of design section `section` (0-based) as the bearing pages print
// it: the full-width Ａ to Ｅ; "" outside the five sections.
const char* section_letter(int section);
