#include "trial_wedge/trial_wedge_drawing.h"

void write_trial_wedge_drawing() {}
