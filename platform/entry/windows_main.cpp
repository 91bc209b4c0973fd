// The process entry of the Windows build. The C runtime's start-up code has
// already worked out the show command from the start-up information
// (STARTF_USESHOWWINDOW, else SW_SHOWDEFAULT) and the wide command line.
#include "platform/win32.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previousInstance, LPWSTR commandLine, int showCommand) {
    return RunApplication(instance, previousInstance, commandLine, showCommand);
}
