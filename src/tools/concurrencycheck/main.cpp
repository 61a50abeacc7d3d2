// concurrencycheck: proves that the cashbox, the member office and the scheduler can write to
// one centre at the same time without losing a write or showing a user a failure.
//
//   concurrencycheck CENTRE WORK-FOLDER OPERATIONS
//
// The centre's data folder (CENTRE is an installation folder; "-" starts from an empty centre)
// is copied into WORK-FOLDER and the programs' inputs are written there. Then three processes,
// one for each program, run OPERATIONS operations between them at once, each reporting what it
// wrote. Afterwards every reported write must be in the database, the database must hold no
// write that was not reported, the shared item's count must be lowered by exactly the sales,
// and no operation may have failed. Exits 1 otherwise.

#include "frame/core/TableCheck.h"
#include "storage/core/Database.h"
#include "storage/core/SqliteTableEngine.h"
#include "tools/checks/CentreFolders.h"
#include "tools/concurrencycheck/Workers.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>
#include <memory>

using namespace tolvane;
using checks::copyFolder;
using checks::dataFolder;

namespace {

bool openData(const QString &folder)
{
    const Result<QSqlDatabase> opened = openDatabase(dataFolder(folder));
    if (opened)
        return true;
    std::fprintf(stderr, "concurrencycheck: %s\n", qPrintable(opened.failure().text()));
    return false;
}

// The child's side: prepares the centre, or runs one program's operations.
int child(const QStringList &arguments)
{
    // The folder comes last in both forms, "--prepare WORK" and "--run PROGRAM COUNT WORK", so it
    // can be read before the form is known.
    const QString &folder = arguments.last();
    if (arguments.first() == QLatin1String("--prepare")) {
        // The table check goes first, on the folder and before this process opens the database,
        // because prepareCentre() needs the till, stock and personaldetails tables to be there.
        const TableCheckResult check = CheckTables(
            [] { return std::make_unique<SqliteTableEngine>(); }, {false, dataFolder(folder), {}});
        if (!check.ok()) {
            std::fprintf(stderr, "concurrencycheck: the table check failed: %s\n",
                         qPrintable(check.failure().text()));
            return 1;
        }
        if (!openData(folder))
            return 1;
        const bool prepared = concurrency::prepareCentre();
        closeDatabase();
        return prepared ? 0 : 1;
    }
    if (!openData(folder))
        return 1;
    concurrency::runProgram(arguments[1], arguments[2].toInt());
    closeDatabase();
    return 0;
}

// Turns each row into one string, its columns joined by spaces, to be compared with a reported
// line: the row 'sale', 41, 7 becomes "sale 41 7", the text after "ok ". The columns of a query
// must therefore stand in the order in which the workers print them. Equal rows fall together, and
// a refused query is named on standard error and gives an empty set.
QSet<QString> readSet(const QString &sql, const QVariantList &values = {})
{
    QSet<QString> found;
    QSqlQuery query(database());
    query.prepare(sql);
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
    if (!query.exec())
        std::fprintf(stderr, "concurrencycheck: %s: %s\n", qPrintable(sql),
                     qPrintable(query.lastError().text()));
    while (query.next()) {
        QStringList columns;
        for (int column = 0; column < query.record().count(); ++column)
            columns << query.value(column).toString();
        found << columns.join(u' ');
    }
    return found;
}

// What one program's process reported.
struct Reported
{
    int operations = 0;
    QStringList writes; // each "ok" line without its "ok "
    QStringList failures;
};

// Compares what the processes reported with what the database holds. run() makes all its
// comparisons even after one has failed, so that one run shows each difference; m_whole turns
// false at the first and is never set back. The work database must be open, since readSet() uses
// the current connection, and the three processes must have ended, or rows would still be
// changing.
class Check
{
public:
    explicit Check(QMap<QString, Reported> reported) : m_reported(std::move(reported)) {}

    bool run()
    {
        failures();
        const QString items = QStringLiteral("(SELECT \"Unique\" FROM stock WHERE "
                                             "StockDescription LIKE ?)");
        const QString pattern = concurrency::sharedItemPattern();
        // The desk's sale reports no key, only that it sold.
        const int deskSales = int(m_reported.value(QStringLiteral("cashbox")).writes.size());
        const QSet<QString> officeSales = written(QStringLiteral("office"));
        // A desk sale is told from an office sale by its invoice number, which is 0 or NULL in
        // accounts.
        expect(QStringLiteral("the desk's sales"),
               readSet(QStringLiteral("SELECT \"Unique\" FROM accounts WHERE Stocknumb IN ") +
                           items + QStringLiteral(" AND COALESCE(InvoiceNumber, 0) = 0"),
                       {pattern})
                   .size(),
               deskSales);
        expect(QStringLiteral("the desk's till lines"),
               readSet(QStringLiteral("SELECT TillUnique FROM till")).size(), deskSales);
        // The join drops a sale whose invoice was not stored, so a half-written sale shows up as
        // reported but missing.
        same(QStringLiteral("the office's sales and invoices"),
             readSet(QStringLiteral("SELECT 'sale', a.\"Unique\", a.InvoiceNumber FROM accounts a "
                                    "JOIN invoices i ON i.InvoiceNumber = a.InvoiceNumber "
                                    "WHERE a.Stocknumb IN ") +
                         items,
                     {pattern}),
             officeSales);
        // Ten items of 998 make 9980; after 34 desk sales and 33 office sales the sum must be
        // 9913. With no matching items SUM is NULL, which reads as 0 here.
        expect(QStringLiteral("the shared items' counts"),
               readSet(QStringLiteral("SELECT SUM(Total) FROM stock WHERE StockDescription LIKE ?"),
                       {pattern})
                   .values()
                   .value(0)
                   .toInt(),
               concurrency::SharedItems * concurrency::SharedItemTotal - deskSales -
                   int(officeSales.size()));
        const QVariantList caption = {concurrency::sessionCaption()};
        // A session counts only together with its events row. The words 'session' and 'booking'
        // keep the two kinds apart in the united set, and ClassBookingID, which holds the
        // session's id, comes before the member as in the reported line.
        same(QStringLiteral("the scheduler's sessions and bookings"),
             readSet(QStringLiteral("SELECT 'session', s.Id FROM sched s JOIN events e ON "
                                    "e.ScheduleID = s.Id WHERE s.Caption = ?"),
                     caption)
                 .unite(readSet(QStringLiteral("SELECT 'booking', b.ClassBookingID, b.PersonID "
                                               "FROM classbooking b JOIN sched s ON "
                                               "s.Id = b.ClassBookingID WHERE s.Caption = ?"),
                                caption)),
             written(QStringLiteral("scheduler")));
        return m_whole;
    }

private:
    QSet<QString> written(const QString &program) const
    {
        const QStringList &writes = m_reported.value(program).writes;
        return QSet<QString>(writes.cbegin(), writes.cend());
    }

    void failures()
    {
        for (auto program = m_reported.cbegin(); program != m_reported.cend(); ++program) {
            const Reported &reported = program.value();
            // The locked ones are a part of the failures, picked out by their text, not a third
            // group beside them.
            const qsizetype locked =
                reported.failures.filter(QStringLiteral("database is locked")).size();
            std::printf("%-10s %5d operations: %5lld written, %lld failed (%lld \"database is "
                        "locked\")\n",
                        qPrintable(program.key()), reported.operations,
                        qlonglong(reported.writes.size()), qlonglong(reported.failures.size()),
                        qlonglong(locked));
            for (const QString &failure : reported.failures.mid(0, 5))
                std::printf("           %s\n", qPrintable(failure));
            // The sum catches a process that did not start or that stopped early: 30 lines for a
            // share of 34 leave four operations unaccounted for, even when no failure was
            // reported.
            if (!reported.failures.isEmpty() ||
                reported.writes.size() + reported.failures.size() != reported.operations)
                m_whole = false;
        }
    }

    void expect(const QString &what, qsizetype found, int wanted)
    {
        if (found == wanted)
            return;
        std::printf("%s: %lld in the database, %d reported\n", qPrintable(what), qlonglong(found),
                    wanted);
        m_whole = false;
    }

    // Lost writes are reported but missing; empty successes are stored but never reported.
    void same(const QString &what, const QSet<QString> &stored, const QSet<QString> &reported)
    {
        // subtract() changes the set it is called on, so both differences work on copies. With
        // "session 5" reported and "session 6" stored, each difference holds one entry although
        // the sizes are equal.
        const QSet<QString> lost = QSet<QString>(reported).subtract(stored);
        const QSet<QString> unreported = QSet<QString>(stored).subtract(reported);
        if (lost.isEmpty() && unreported.isEmpty() && reported.size() == stored.size())
            return;
        std::printf("%s: %lld reported but missing, %lld stored but not reported\n",
                    qPrintable(what), qlonglong(lost.size()), qlonglong(unreported.size()));
        m_whole = false;
    }

    QMap<QString, Reported> m_reported;
    bool m_whole = true;
};

int drive(const QString &program, const QString &centre, const QString &work, int operations)
{
    // For "-" the whole work folder is cleared and given an empty data folder; for a real centre
    // only the data folder inside it is replaced. The centre itself is only read.
    if (!(centre == QLatin1String("-")
              ? QDir(work).removeRecursively() && QDir().mkpath(dataFolder(work))
              : copyFolder(dataFolder(centre), dataFolder(work)))) {
        std::fprintf(stderr, "concurrencycheck: %s could not be copied\n", qPrintable(centre));
        return 1;
    }
    QProcess prepare;
    prepare.setProcessChannelMode(QProcess::ForwardedChannels);
    // The preparation must have ended before the programs start, because they look up its items
    // and members at once. The -1 waits without a time limit.
    prepare.start(program, {QStringLiteral("--prepare"), work});
    if (!prepare.waitForFinished(-1) || prepare.exitCode() != 0)
        return 1;

    const QStringList programs = concurrency::programNames();
    std::vector<std::unique_ptr<QProcess>> processes;
    QMap<QString, Reported> reported;
    for (qsizetype i = 0; i < programs.size(); ++i) {
        // The remainder is handed out one by one from the front: 100 operations become 34, 33 and
        // 33.
        const int share =
            operations / int(programs.size()) + int(i < operations % int(programs.size()));
        reported[programs[i]].operations = share;
        auto &process = processes.emplace_back(std::make_unique<QProcess>());
        // Errors go straight to the console, while standard output is kept back for the report
        // lines read below.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(program,
                       {QStringLiteral("--run"), programs[i], QString::number(share), work});
    }
    // Waiting has a loop of its own so that all three processes are started first; waiting in the
    // loop above would run them one after the other, and their writes would never meet.
    for (qsizetype i = 0; i < programs.size(); ++i) {
        QProcess &process = *processes[std::size_t(i)];
        process.waitForFinished(-1);
        Reported &lines = reported[programs[i]];
        for (const QString &line :
             QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(QLatin1String("ok ")))
                lines.writes << line.mid(3);
            else
                lines.failures << line.mid(5);
        }
    }
    if (!openData(work))
        return 1;
    const bool whole = Check(std::move(reported)).run();
    closeDatabase();
    std::puts(whole ? "nothing lost, no failure shown" : "the programs' writes do not add up");
    return whole ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    // drive() starts this same program with --prepare or --run, which leads to child(). A single
    // "-" is the empty centre and goes on to the driver.
    if (!arguments.isEmpty() && arguments.first().startsWith(QLatin1String("--")))
        return child(arguments);
    bool read = false;
    const int operations = arguments.size() == 3 ? arguments[2].toInt(&read) : 0;
    // A wrong number of arguments or a count that is not a number leaves read false. Fewer than
    // three operations would leave a program without work: 2 would be split into 1, 1 and 0.
    if (!read || operations < int(concurrency::programNames().size())) {
        std::fprintf(stderr, "usage: concurrencycheck CENTRE WORK-FOLDER OPERATIONS\n");
        return 2;
    }
    return drive(app.applicationFilePath(), arguments[0], arguments[1], operations);
}
