/*
 * Passes the utilities' program description and start steps to the shared runProgram.
 */
#include "utilities/ui/UtilitiesStart.h"

int main(int argc, char *argv[])
{
    return tolvane::runProgram(argc, argv, tolvane::programs::utilities(),
                               tolvane::utilities::utilitiesStartSteps);
}
