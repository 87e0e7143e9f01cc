#pragma once

// The letter of design section `section` (0-based) as the bearing pages print
// it: the full-width Ａ to Ｅ; "" outside the five sections.
const char* section_letter(int section);

// Refuses the data of design section `section`: an "error" box with the
// section's letter and `reason` ("Ａ断面：…"), status -1. Does not return.
[[noreturn]] void refuse_for_section(int section, const char* reason);
