// Starts like a program of the suite and tells the user three things; prints the two answers
// it got, so that a test can check what the message log answered.

#include "platform/core/Messages.h"
#include "platform/ui/PlatformEnvironment.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList problems = tolvane::installPlatformFromEnvironment();
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problems.join(QLatin1Char('\n'))));
        return 2;
    }
    tolvane::showError(QStringLiteral("Something went wrong [probe:1]"));
    const bool first = tolvane::askYesNo(QStringLiteral("Carry on?"));
    const bool second = tolvane::askYesNo(QStringLiteral("Really carry on?"), tolvane::Answer::No);
    std::printf("%s %s\n", first ? "Yes" : "No", second ? "Yes" : "No");
    return 0;
}
