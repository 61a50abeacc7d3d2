#include "cashbox/ui/CashboxStart.h"
#include "platform/ui/PlatformEnvironment.h"
#include "frame/ui/ProgramIdentity.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList problems = tolvane::installPlatformFromEnvironment();
    if (!problems.isEmpty()) {
        for (const QString &problem : problems)
            std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    return tolvane::runDatabaseProgram(tolvane::programs::cashbox(),
                                       tolvane::cashbox::cashboxStartSteps());
}
