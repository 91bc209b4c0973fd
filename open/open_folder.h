// Opening a folder's playlist in the Spotify application or in the browser.
#pragma once

#include "app/app_state.h"

void OpenFolder(int index);
void OpenFolderInBrowser(int index);
bool OpenSpotifyApp(int index);
