#pragma once

// Refuses the unit weights of the embankment layers 盛土土層 that no soil can
// have where the embankment weighs on the failure wedge: the ground behind
// the wall is the embankment polygon (g_embankment_shape_mode 1) and the
// earth pressure is computed (g_earth_pressure_source 0). A layer weighs γ
// above and γ' below the residual water level, so γ 0 or less and γ' below 0
// would lighten or lift the wedge and lower the earth pressure. Each value
// is refused with an "error" box naming the condition file, the line of the
// layer (section 3, from line 220), the layer and the value, then status -1.
// The condition file reader runs this once the whole file is read.
void check_embankment_layers_in_use();
