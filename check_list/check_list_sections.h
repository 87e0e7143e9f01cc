#pragma once

#include <cstdio>

// The eight sections of the check list. Each writes its lines, starting
// with its page marker, to the open check-list text; they compute nothing,
// they print the design model with fixed texts and formats.

// 【基本条件-１】 to 【基本条件-４】: four pages.
void write_basic_conditions_section(std::FILE* stream);
// 【地盤条件】: one page per design section.
void write_ground_conditions_section(std::FILE* stream);
// 【検討点】
void write_check_points_section(std::FILE* stream);
// 【その他の外力】
void write_other_forces_section(std::FILE* stream);
// 【寸法線用構成点】
void write_dimension_points_section(std::FILE* stream);
// 【波条件】: written when the wave-recession check is on.
void write_wave_conditions_section(std::FILE* stream);
// 【盛土形状】: written when the ground surface is the embankment polygon.
void write_embankment_shape_section(std::FILE* stream);
// 【土圧強度】 or 【土圧】: written when the earth pressures are given.
void write_given_earth_pressure_section(std::FILE* stream);
