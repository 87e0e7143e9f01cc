#pragma once

// The external-force summary diagram "GVR%1d6GZM.PDT".

// Writes the diagram of the case. Returns 0.
int write_force_summary_diagram();
