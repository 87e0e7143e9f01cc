#pragma once

#include <cstdio>

// The driver of the check-list program: reads the design data, stamps the
// run's date and time, writes the check list as one scratch text with page
// markers ("CHKLIST.TMP"), counts the lines of every page ("CHKCNT.TMP"),
// cuts the text into the pages "CHKLST%d.PFM" and lists them, followed by
// the block-data template pages, in "GVRZINDT.PDT". The scratch files stay
// in the working directory.

inline constexpr const char* CHECK_LIST_TEXT_FILE = "CHKLIST.TMP";
inline constexpr const char* CHECK_LIST_COUNT_FILE = "CHKCNT.TMP";
inline constexpr const char* CHECK_LIST_PAGE_LIST = "GVRZINDT.PDT";

void run_check_list();

// "CHKLIST.TMP" through the section writers.
void write_check_list_text();

// "CHKCNT.TMP": the number of lines of every page of "CHKLIST.TMP", one line
// each in page order, the marker line not counted.
void count_check_list_lines();

// The pages "CHKLST%d.PFM" (from 0) copied from the scratch text by the
// counts, then "GVRZINDT.PDT" with every page and the block-data pages.
void write_check_list_pages();

// Line 2 of "GVRZINDT.PDT": the run date and time in six columns of four and
// the data name right-aligned in 15 columns (a longer name written whole).
void write_check_list_date_line(std::FILE* page_list);
