#pragma once

// The base width B of the wall at one check point: the width between the
// outermost vertices of its blocks that lie at its level, or the width of
// the option file "PXEM" for every check point when that is switched on.

// Writes both `base_width` entries of the check point's `StabilityResult`.
// A width below 0.0001 (no vertex at the level, or a "PXEM" width of 0) is
// refused: "底面幅が計算できません。処理を中止します。", status -1. Returns 0.
int compute_base_width(int check_point);
