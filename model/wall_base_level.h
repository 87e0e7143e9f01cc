#pragma once

// The lowest level of the wall body: the lowest outline vertex of the
// blocks that stand on at least one check point in use (m); 999.999 when no
// block stands on a check point. Set once per run by find_wall_base_level.
extern double g_wall_base_level;

// Level given when no block stands on a check point in use.
inline constexpr double NO_WALL_BASE_LEVEL = 999.999;

// Sets g_wall_base_level from g_blocks and g_check_points. Returns 0.
int find_wall_base_level();
