#pragma once

// The environment-settings step with which every driver begins. The system
// keeps no settings outside its data files, so both do nothing.
int load_environment_settings();
int save_environment_settings();
