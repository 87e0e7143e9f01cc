#pragma once

// Required safety factors, each a pair indexed by the condition:
// [0] ordinary, [1] seismic (g_seismic_case).
struct SafetyFactors {
  double sliding[2];                  // 滑動
  double overturning[2];              // 転倒
  double bearing_sand[2];             // 支持力(砂質土)
  double bearing_clay[2];             // 支持力(粘性土)
  double bearing_scp[2];              // 支持力(SCP地盤)
  double allowable_toe_pressure[2];   // 許容端趾圧 (kN/m2)
  double eccentric_inclined_load[2];  // 偏心傾斜荷重
};
