#pragma once

// A block is in use when its slot is not empty and it stands on at least
// one of the first g_check_point_count check points. Every routine that
// measures, weighs or draws the wall body considers only the blocks in use.
bool is_block_in_use(int slot);
