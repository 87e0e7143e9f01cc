#pragma once

// The two conditions in which a case is computed, also the index of every
// (ordinary, seismic) pair of the design model: the required safety
// factors, the wall friction angles δ and δe, the surcharge columns of a tide.
inline constexpr int CONDITION_ORDINARY = 0;  // 常時
inline constexpr int CONDITION_SEISMIC = 1;   // 地震時
