/*
 * Storage for the block slots, their report order and the shape catalogue.
 */
#include "model/wall_blocks.h"

WallBlock g_blocks[MAX_BLOCKS];
int g_block_report_order[MAX_BLOCKS];
CatalogueShape g_catalogue_shapes[MAX_CATALOGUE_SHAPES];
int g_catalogue_shape_count;
