#pragma once

// Reads the block file "gvrblk.cal" of the working directory into g_blocks,
// g_block_report_order, g_catalogue_shapes and g_catalogue_shape_count.
// A missing file, a file that ends early, an unknown block kind or a count
// beyond its table ends the run with an "error" box and status -1.
// Returns 0.
int read_block_file();
