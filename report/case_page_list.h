#pragma once

#include <cstdio>

// The page list of one step of the case under way: created in the working
// directory (an "error" box and status -1 when it cannot be), with its
// title line and the header line written.
//
// Title line: the step's title, one blank and the case title
// ("壁体重量及び浮力 〈常  時 L.W.L.〉"); in the wave-recession pass the
// step's title, a full-width blank and "[引波時 <design tide name>]".
std::FILE* open_case_page_list(const char* file_name, const char* step_title);
