/*
 * Hands the cashbox program and its start steps to runProgram and returns its result.
 */
#include "cashbox/ui/CashboxStart.h"

int main(int argc, char *argv[])
{
    return tolvane::runProgram(argc, argv, tolvane::programs::cashbox(),
                               tolvane::cashbox::cashboxStartSteps);
}
