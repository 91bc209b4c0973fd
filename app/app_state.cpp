// The one program-wide state.
#include "app/app_state.h"

AppState g_app;
