#pragma once

// What is wrong with a value no soil or ground can have, as its refusal
// ends: "<item> (<value>) が<fault>".
inline constexpr const char* FAULT_BELOW_ZERO = " 0 未満です。";
inline constexpr const char* FAULT_ZERO_OR_LESS = " 0 以下です。";
inline constexpr const char* FAULT_FRICTION_ANGLE = "範囲外です。\n範囲は 0 以上 90 未満です。";
inline constexpr const char* FAULT_RATIO = "範囲外です。\n範囲は 0～1 です。";

// An internal friction angle a soil can have: from 0 up to below 90
// degrees.
inline bool is_friction_angle(double degrees) { return degrees >= 0.0 && degrees < 90.0; }
