#pragma once

// The sliding and overturning report "GVR%1d5ANT.PDT".

// Writes the report. Returns 0.
int write_stability_report();
