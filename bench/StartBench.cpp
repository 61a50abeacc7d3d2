#include "StartBench.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

namespace tolvane::bench {

namespace {

// Qt's widget painting log names each top-level window it draws; the first drawing of the
// main window's class is the moment the user would see it.
double timeToFirstPaint(const QString &program, const QString &windowClass,
                        const QString &installation)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TOLVANE_PRINTERS"), QStringLiteral("PDF"));
    environment.insert(QStringLiteral("TOLVANE_MESSAGE_LOG"),
                       QDir(installation).filePath(QStringLiteral("messages.log")));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("qt.widgets.painting=true"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(installation);
    process.setReadChannel(QProcess::StandardError);
    const QByteArray drawn = windowClass.toLatin1() + '(';
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    double elapsed = -1;
    while (elapsed < 0 && process.waitForReadyRead(60000)) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine();
            if (line.contains("DrawAsRoot") && line.contains(drawn)) {
                elapsed = double(timer.nsecsElapsed()) / 1e6;
                break;
            }
        }
    }
    process.kill();
    process.waitForFinished();
    if (elapsed < 0) {
        std::fprintf(stderr, "bench: %s painted no %s\n", qPrintable(program),
                     qPrintable(windowClass));
        std::exit(1);
    }
    return elapsed;
}

} // namespace

QList<Figure> measureStarts(const QString &label, const QString &binFolder,
                            const QString &installation, int runs)
{
    for (const char *file : {"progconf.db", "prepaid.lwl", "stockid.lwl"}) {
        const QString name = QString::fromLatin1(file);
        QFile::copy(QDir(binFolder).filePath(name), QDir(installation).filePath(name));
    }
    const QDir bin(binFolder);
    const QString floorProgram = bin.filePath(QStringLiteral("startfloor"));
    struct Program
    {
        QString name;
        QString windowClass;
        QString goal;
        QList<double> times;
    };
    // The scheduler loads every session of the centre before its window shows.
    QList<Program> programs = {{QStringLiteral("tillmoor"),
                                QStringLiteral("TfrmControlPanel"),
                                QStringLiteral("<= 1.5x"),
                                {}},
                               {QStringLiteral("rosterva"),
                                QStringLiteral("TfrmControlPanel"),
                                QStringLiteral("<= 1.5x"),
                                {}},
                               {QStringLiteral("diarmo"),
                                QStringLiteral("TfrmControlPanel"),
                                QStringLiteral("<= 1.1x"),
                                {}}};
    QList<double> floors;
    // One start of each first, unmeasured: the file comes into the page cache.
    timeToFirstPaint(floorProgram, QStringLiteral("QMainWindow"), installation);
    for (const Program &program : programs)
        timeToFirstPaint(bin.filePath(program.name), program.windowClass, installation);
    for (int i = 0; i < runs; ++i) {
        floors << timeToFirstPaint(floorProgram, QStringLiteral("QMainWindow"), installation);
        for (Program &program : programs)
            program.times << timeToFirstPaint(bin.filePath(program.name), program.windowClass,
                                              installation);
    }
    // A start on one of this machine's processors can take a third longer than on another, as
    // the host places them, so the medians of a run compare a fast floor with a slow start or
    // the reverse; the lower quartiles compare the starts on the faster processors.
    QList<Figure> figures;
    for (const Program &program : programs)
        figures.append({label + QStringLiteral(": start of ") + program.name +
                            QStringLiteral(" (lower quartile)"),
                        lowerQuartile(program.times), lowerQuartile(floors), program.goal});
    return figures;
}

} // namespace tolvane::bench
