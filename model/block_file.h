#pragma once

// Reads the block file "gvrblk.cal" of the working directory into g_blocks,
// g_block_report_order, g_catalogue_shapes and g_catalogue_shape_count.
// A missing file, a file that ends early, an unknown block kind or a count
// beyond its table ends the run with an "error" box and status -1.
// Returns 0.
int read_block_file();

// How the block file is named in messages.
inline constexpr const char* BLOCK_FILE_TITLE = "ブロック設定ファイル (GVRBLK.CAL)";

// Where the block file last read holds a slot (its kind line) and a
// catalogue shape (its first name line): a value refused once the check
// points are known is named by its line.
int block_slot_first_line(int slot);
int catalogue_shape_first_line(int shape);
