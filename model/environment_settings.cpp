/*
 * Both steps touch no state and always return 0.
 */
#include "model/environment_settings.h"

int load_environment_settings() { return 0; }

int save_environment_settings() { return 0; }
