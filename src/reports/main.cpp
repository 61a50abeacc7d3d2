/*
 * Hands the command line, the program's description and its start steps to runProgram, whose
 * result is the exit code.
 */
#include "reports/ui/ReportsStart.h"

int main(int argc, char *argv[])
{
    return tolvane::runProgram(argc, argv, tolvane::programs::reports(),
                               tolvane::reports::reportsStartSteps);
}
