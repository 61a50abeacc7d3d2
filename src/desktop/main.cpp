/*
 * Hands the command line and the desktop's start steps to runProgram, whose result becomes the
 * exit code.
 */
#include "desktop/ui/DesktopStart.h"

int main(int argc, char *argv[])
{
    return tolvane::runProgram(argc, argv, tolvane::programs::tableDesktop(),
                               tolvane::desktop::desktopStartSteps);
}
