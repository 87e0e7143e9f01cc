#include "model/design_model.h"

char g_data_name[DATA_NAME_SIZE];
char g_project_name[PROJECT_NAME_SIZE];
int g_run_date_time[6];
