/*
 * Hands the scheduler's start steps to runProgram(), whose result is the exit code.
 */
#include "scheduler/ui/SchedulerStart.h"

int main(int argc, char *argv[])
{
    return tolvane::runProgram(argc, argv, tolvane::programs::scheduler(),
                               tolvane::scheduler::schedulerStartSteps);
}
