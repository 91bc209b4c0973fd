// Owner drawing of the folder tiles and the service buttons.
#pragma once

#include "app/app_state.h"

void DrawFolderTile(const DRAWITEMSTRUCT* item);
void DrawServiceButton(const DRAWITEMSTRUCT* item);
