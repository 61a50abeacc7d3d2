/*
 * Starts the shared program runner with the member office's settings and start steps.
 */
#include "office/ui/OfficeStart.h"

int main(int argc, char **argv)
{
    return tolvane::runProgram(argc, argv, tolvane::programs::memberOffice(),
                               tolvane::office::officeStartSteps);
}
