#pragma once

#include <cstdio>

// The page list of one report step of the case under way: created under
// `name`, its title line formatted with the case title (`case_format`) or,
// in the wave-recession pass, with the current design tide's name
// (`recession_format`), then the header line.
std::FILE* open_step_page_list(const char* name, const char* case_format,
                               const char* recession_format);

// "00  chapter-section": the report numbering of the step's first template.
void write_section_field(std::FILE* page_list, int section);
