#pragma once

// The spine of the main calculator: reads the design data, writes the
// input-condition report and runs the passes over the load cases.
int run_calculation();
