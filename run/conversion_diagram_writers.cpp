/*
 * Holds the two conversion-diagram writers; both start empty and draw nothing until set.
 */
#include "run/conversion_diagram_writers.h"

ConversionDiagramWriters g_conversion_diagram_writers;
