#pragma once

// The design-condition diagram "GVR%1d1KZM.PDT".

// Writes the diagram of the case. Returns 0.
int write_condition_diagram();
