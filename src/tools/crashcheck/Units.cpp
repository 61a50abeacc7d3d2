#include "tools/crashcheck/Units.h"

#include "backup/core/BackupJob.h"
#include "backup/core/BackupSettings.h"
#include "backup/core/JobContext.h"
#include "backup/core/Medium.h"
#include "backup/core/RestoreFolders.h"
#include "backup/core/RestoreJob.h"
#include "cashbox/core/CloseSession.h"
#include "cashbox/core/DaySessions.h"
#include "cashbox/core/DeskCodes.h"
#include "cashbox/core/FeesOwing.h"
#include "cashbox/core/InstructorPay.h"
#include "cashbox/core/Till.h"
#include "frame/core/TableCheck.h"
#include "office/core/StockSale.h"
#include "platform/core/Clock.h"
#include "storage/core/Database.h"
#include "storage/core/SqliteTableEngine.h"
#include "storage/core/Storage.h"
#include "storage/core/Table.h"
#include "tools/checks/CentreFolders.h"
#include "tools/checks/SetUpSql.h"
#include "tools/crashcheck/Markers.h"
#include "utilities/core/Promotion.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace tolvane::crash {

namespace {

constexpr int Bookings = 100;
// The desk's day of every unit; the owed fee is a day older, since a fee owed today cannot be
// paid today.
const QDate DeskDay(2030, 1, 7);
const QDate OwedDay(2030, 1, 6);

QString archivePath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("backup.zip"));
}

bool exec(const QString &sql, const QVariantList &values = {})
{
    return checks::execSetUp("crashcheck", sql, values);
}

QList<qint32> membersInTraining(int wanted)
{
    QList<qint32> members;
    QSqlQuery query(database());
    query.exec(QStringLiteral("SELECT PersonalUnique FROM personaldetails WHERE "
                              "Trainingstatus = 1 ORDER BY PersonalUnique LIMIT %1")
                   .arg(wanted));
    while (query.next())
        members << query.value(0).toInt();
    return members;
}

// At least `wanted` members in training, each with a booking-extras row holding prepaid
// sessions; an empty centre gets them made up.
QList<qint32> ensureMembers(int wanted)
{
    for (int made = int(membersInTraining(wanted).size()); made < wanted; ++made) {
        if (!exec(QStringLiteral("INSERT INTO personaldetails (Firstname, Surname, "
                                 "Trainingstatus, GradeTot) VALUES (?, ?, 1, 10)"),
                  {QStringLiteral("Test"), QStringLiteral("Member %1").arg(made + 1)}))
            return {};
    }
    const QList<qint32> members = membersInTraining(wanted);
    for (const qint32 member : members) {
        if (!exec(QStringLiteral("INSERT INTO cbextras (PersonalUnique, NumLessons, PrePaidValue) "
                                 "SELECT ?, 10, 7 WHERE NOT EXISTS (SELECT 1 FROM cbextras "
                                 "WHERE PersonalUnique = ?)"),
                  {member, member}))
            return {};
    }
    return members;
}

// The session the desk closes: a group's class with its instructor, thirty members booked
// into it ahead (five of whom do not come), on the desk's day.
const QString ClassName = QStringLiteral("Crash check class");
constexpr int BookedAhead = 30;
constexpr int NotComing = 5;

bool prepareSession(const QList<qint32> &members)
{
    if (!exec(QStringLiteral("INSERT INTO clubnames (Clubname, Minimumpayment, Percentpayment) "
                             "SELECT 'Crash Check Centre', '25.00', 50 WHERE NOT EXISTS (SELECT "
                             "1 FROM clubnames)")))
        return false;
    const Result<qint32> instructor = Table(tables::instructor)
                                          .insert({{fields::instructor::Clubinstructor,
                                                    QStringLiteral("Crash Check Instructor")}});
    const Result<qint32> group = Table(tables::groupnames)
                                     .insert({{fields::groupnames::Clubname, ClassName},
                                              {fields::groupnames::Maxnumber, 40}});
    const QDateTime start(DeskDay, QTime(18, 0));
    const Result<qint32> session = Table(tables::sched)
                                       .insert({{fields::sched::Start, start},
                                                {fields::sched::Finish, start.addSecs(90 * 60)},
                                                {fields::sched::Caption, ClassName},
                                                {fields::sched::Kind, 0},
                                                {fields::sched::AlarmPlaySound, false},
                                                {fields::sched::AlarmEnabled, false},
                                                {fields::sched::ImageIndex, 0},
                                                {fields::sched::RecurInfo, 0}});
    if (!instructor || !group || !session ||
        !Table(tables::events)
             .insert({{fields::events::ScheduleID, *session},
                      {fields::events::ScheduleDT, start},
                      {fields::events::ResourceID, 0},
                      {fields::events::InstructorID, *instructor}}))
        return false;
    for (int i = 0; i < BookedAhead + NotComing; ++i) {
        const int booked = i < BookedAhead ? i : Bookings + i - BookedAhead;
        if (!Table(tables::classbooking)
                 .insert(
                     {{fields::classbooking::ClassBookingID, *session},
                      {fields::classbooking::Surname, QStringLiteral("Member %1").arg(booked + 1)},
                      {fields::classbooking::Firstname, QStringLiteral("Test")},
                      {fields::classbooking::PersonID, members[booked]},
                      {fields::classbooking::AttendedYN, false},
                      {fields::classbooking::MoneyValue, 0}}))
            return false;
    }
    return true;
}

// A hundred bookings at the desk: members paying, owing and paying with a prepaid ticket, and
// guests; written in one transaction.
bool prepareClose()
{
    if (!database().transaction())
        return false;
    const QList<qint32> members = ensureMembers(Bookings + NotComing);
    if (members.size() < Bookings + NotComing || !prepareSession(members))
        return false;
    const cashbox::Desk desk{DeskDay, 0};
    for (int i = 0; i < Bookings; ++i) {
        const bool owes = i % 20 == 5;
        const bool guest = i % 20 == 10;
        const bool prepaid = i % 20 == 15;
        const QString code = owes      ? cashbox::BookingCode::Owed
                             : guest   ? cashbox::BookingCode::Guest
                             : prepaid ? cashbox::BookingCode::Prepaid
                                       : QStringLiteral("01");
        if (!exec(QStringLiteral("INSERT INTO cashbook (CbYear, CbMonth, CbDay, CbPerson, CbCode, "
                                 "CbClubnumber, CbFirstname, CbSurname, CbMoneyValue, "
                                 "CbOwesMoney) VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?)"),
                  {desk.yearText(), desk.monthText(), desk.dayText(), guest ? 0 : members[i], code,
                   guest ? QStringLiteral("** GUEST STUDENT **") : QStringLiteral("Test"),
                   guest ? QStringLiteral("Guest %1").arg(i + 1)
                         : QStringLiteral("Member %1").arg(i + 1),
                   owes      ? 0.0
                   : prepaid ? 7.0
                             : 8.0,
                   owes ? 1 : 0}))
            return false;
    }
    return database().commit();
}

// The close as the desk's Finish page does it: the chosen session, the instructor's pay worked
// out from the takings, then the close in one transaction.
bool runClose()
{
    const cashbox::Desk desk{DeskDay, 0};
    const auto sessions = cashbox::daySessions(DeskDay);
    if (!sessions)
        return false;
    const auto session = std::find_if(sessions->cbegin(), sessions->cend(),
                                      [](const auto &found) { return found.caption == ClassName; });
    if (session == sessions->cend())
        return false;
    const auto pay = cashbox::workOutInstructorPay(desk, *session);
    if (!pay)
        return false;
    markReady();
    const auto closed = cashbox::closeSession(desk, *session, *pay);
    return closed && closed->bookings == Bookings;
}

bool prepareTill()
{
    for (int i = 0; i < 30; ++i) {
        if (!exec(QStringLiteral("INSERT INTO till (TillItemDesc, TillItemNumber, TillItemCost, "
                                 "TillRandomCode) VALUES (?, 1, ?, ?)"),
                  {QStringLiteral("Session Fees "), 8.0 + i,
                   QStringLiteral("77%1").arg(i, 10, 10, QLatin1Char('0'))}))
            return false;
    }
    return true;
}

bool prepareOwed()
{
    const QList<qint32> members = ensureMembers(1);
    return !members.isEmpty() &&
           exec(QStringLiteral("INSERT INTO cbowing (CbYear, CbMonth, CbDay, CbPerson, CbCode, "
                               "CbClubnumber, CbFirstname, CbSurname, CbMoneyValue) VALUES "
                               "(?, ?, ?, ?, '01', 0, 'Test', 'Member', 8)"),
                {OwedDay.toString(QStringLiteral("yyyy")), OwedDay.toString(QStringLiteral("MM")),
                 OwedDay.toString(QStringLiteral("dd")), members.first()});
}

// Enough members that a kill lands between two of them as well as inside one.
constexpr int Promoted = 500;

// Written in one transaction, as the set-up is no part of what the check proves.
bool preparePromotion()
{
    if (!database().transaction())
        return false;
    const QList<qint32> members = ensureMembers(Promoted);
    if (members.size() < Promoted || !exec(QStringLiteral("DELETE FROM tempgrade")))
        return false;
    for (const qint32 member : members) {
        if (!exec(QStringLiteral("INSERT INTO tempgrade (PNumber, GNumber, GDesc, GTotal, "
                                 "Selected) VALUES (?, 99, 'Black belt', 40, 1)"),
                  {member}))
            return false;
    }
    return database().commit();
}

// The item the office sells: a kept count, so that the sale lowers it.
constexpr qint32 SaleItemTotal = 40;
constexpr int SaleCount = 3;
const QString SaleItemName = QStringLiteral("Crash check gi");

bool prepareStockSale()
{
    return exec(
        QStringLiteral("INSERT INTO stock (\"Unique\", Stocknumb, StockCodeType, "
                       "StockDescription, Total, Netcost, VATrate) SELECT "
                       "COALESCE(MAX(\"Unique\"), 0) + 1, COALESCE(MAX(\"Unique\"), 0) + 1, "
                       "'CLOTHING', ?, ?, 12.5, 17.5 FROM stock"),
        {SaleItemName, SaleItemTotal});
}

// The sale wizard walked through as the office's user walks it: the day, the item, three of
// it, an invoice to a typed address.
bool runStockSale()
{
    QSqlQuery stock(database());
    stock.prepare(QStringLiteral("SELECT \"Unique\" FROM stock WHERE StockDescription = ?"));
    stock.addBindValue(SaleItemName);
    if (!stock.exec() || !stock.next())
        return false;
    const qint32 unique = stock.value(0).toInt();
    stock.finish();
    office::StockSale sale(DeskDay.year(), DeskDay.month());
    sale.setDay(DeskDay);
    bool walked = sale.next().ok();
    sale.chooseItem({unique, SaleItemName, SaleItemTotal, Money::fromDouble(12.5), 17.5});
    walked = walked && sale.next().ok();
    sale.setCount(SaleCount);
    walked = walked && sale.next().ok();
    sale.chooseInvoice(office::InvoiceChoice::Typed);
    sale.setAddressLine(0, QStringLiteral("Northside Judo Club"));
    walked = walked && sale.next().ok();
    if (!walked)
        return false;
    markReady();
    const auto written = office::addStockSale(sale);
    return written && written->invoiceNumber != 0;
}

// The sale's two writes, each its own transaction: the count, then, after a pause that most
// kills inside the write land in, the account row.
bool runTornSale()
{
    markReady();
    if (!exec(QStringLiteral("UPDATE stock SET Total = Total - ? WHERE StockDescription = ?"),
              {SaleCount, SaleItemName}))
        return false;
    QThread::msleep(300);
    return exec(QStringLiteral("INSERT INTO accounts (AccountYear, AccountMonth, AccountDay, "
                               "\"Transaction\", MoneyValue) VALUES (?, ?, ?, ?, ?)"),
                {DeskDay.toString(QStringLiteral("yyyy")), DeskDay.toString(QStringLiteral("MM")),
                 DeskDay.toString(QStringLiteral("dd")), SaleItemName, 37.5});
}

backup::BackupSettings restoreSettings(const QString &folder)
{
    backup::BackupSettings settings = backup::readBackupSettings(folder);
    settings.BaseDirectory = checks::dataFolder(folder) + QLatin1Char('/');
    settings.FilesToBackup = QStringLiteral("*.*");
    settings.RecurseSubDirs = true;
    settings.RenameBeforeRestore = true;
    settings.FileOverwriteCheck = false;
    settings.Automate = true;
    return settings;
}

bool runJob(const QString &folder, bool restore)
{
    const backup::BackupSettings settings = restoreSettings(folder);
    backup::LocalMedium medium(archivePath(folder));
    const backup::JobContext context{settings,
                                     archivePath(folder),
                                     std::nullopt,
                                     QStringLiteral("crashcheck"),
                                     medium,
                                     [restore](int gauge) {
                                         // Extraction into the folder beside the data folder
                                         // starts once the archive is open.
                                         if (restore && gauge >= 15)
                                             markWrite();
                                         return true;
                                     }};
    const backup::JobResult result =
        restore ? backup::runRestore(context) : backup::runBackup(context);
    if (result && *result == backup::JobEnd::Completed) {
        // The new folder is in place: the restore's equivalent of a commit.
        if (restore)
            markCommit();
        return true;
    }
    std::fprintf(stderr, "crashcheck: the %s failed: %s\n", restore ? "restore" : "backup",
                 result ? "stopped" : qPrintable(result.failure().text()));
    return false;
}

// The archive holds the folder as it is; the members added after it are what the restore
// takes away again.
bool prepareRestore(const QString &folder)
{
    closeDatabase();
    if (!runJob(folder, false))
        return false;
    if (!openDatabase(checks::dataFolder(folder)))
        return false;
    return ensureMembers(int(membersInTraining(1 << 20).size()) + 50).size() > 0;
}

// The table whose root the repair unit destroys: rows on many leaf pages, on any centre.
const QString RepairedTable = QStringLiteral("till");
constexpr int RepairedRows = 3000;

// Overwrites the root page of the table in the closed database file of the data folder, as a
// disk that lost a sector leaves it.
bool destroyRoot(const QString &data)
{
    int root = 0;
    int pageSize = 0;
    {
        const Result<QSqlDatabase> opened = openDatabase(data);
        if (!opened)
            return false;
        QSqlQuery query(*opened);
        query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        query.prepare(QStringLiteral("SELECT rootpage, (SELECT page_size FROM pragma_page_size) "
                                     "FROM sqlite_master WHERE name = ?"));
        query.addBindValue(RepairedTable);
        if (query.exec() && query.next()) {
            root = query.value(0).toInt();
            pageSize = query.value(1).toInt();
        }
    }
    closeDatabase();
    QFile file(storage::databaseFile(data));
    return root > 1 && file.open(QIODevice::ReadWrite) && file.seek(qint64(root - 1) * pageSize) &&
           file.write(QByteArray(pageSize, char(0xA5))) == pageSize;
}

bool checkTables(const QString &data)
{
    return CheckTables([] { return std::make_unique<SqliteTableEngine>(); }, {false, data, {}})
        .ok();
}

bool prepareRepair(const QString &folder)
{
    if (!database().transaction())
        return false;
    for (int i = 0; i < RepairedRows; ++i) {
        if (!exec(QStringLiteral("INSERT INTO till (TillItemDesc, TillItemNumber, TillItemCost, "
                                 "TillRandomCode) VALUES (?, 1, ?, ?)"),
                  {QStringLiteral("Repair check item %1 of a long day at the desk").arg(i), 1.0 + i,
                   QStringLiteral("88%1").arg(i, 10, 10, QLatin1Char('0'))}))
            return false;
    }
    if (!database().commit())
        return false;
    return destroyRoot(checks::dataFolder(folder));
}

// What follows a repair, killed or not: the next start's table check, a day's corrections and
// deletions, then the same table's root destroyed again and a second repair. Its rows must be
// exactly the current ones: an old page of the first repair left in the file would bring a
// deleted or an old row back, or a second copy of one.
void finishRepair(const QString &folder)
{
    const QString data = checks::dataFolder(folder);
    if (!checkTables(data) || !openDatabase(data))
        return;
    exec(QStringLiteral(
        "UPDATE till SET TillItemCost = TillItemCost + 100, TillItemDesc = 'Corrected' WHERE "
        "TillUnique % 31 = 0"));
    exec(QStringLiteral("DELETE FROM till WHERE TillUnique % 31 = 1"));
    closeDatabase();
    if (destroyRoot(data))
        static_cast<void>(checkTables(data));
}

} // namespace

QStringList unitNames()
{
    return {QStringLiteral("close"),     QStringLiteral("paytill"),   QStringLiteral("payowed"),
            QStringLiteral("promotion"), QStringLiteral("stocksale"), QStringLiteral("restore"),
            QStringLiteral("repair")};
}

QString tornUnitName()
{
    return QStringLiteral("torn");
}

bool prepareUnit(const QString &unit, const QString &folder)
{
    if (unit == QLatin1String("close"))
        return prepareClose();
    if (unit == QLatin1String("paytill"))
        return prepareTill();
    if (unit == QLatin1String("payowed"))
        return prepareOwed();
    if (unit == QLatin1String("promotion"))
        return preparePromotion();
    if (unit == QLatin1String("stocksale") || unit == tornUnitName())
        return prepareStockSale();
    if (unit == QLatin1String("repair"))
        return prepareRepair(folder);
    return prepareRestore(folder);
}

bool runUnit(const QString &unit, const QString &folder)
{
    // Every run sees the same moment, so that a unit reading the clock (the till's archive row)
    // writes the same rows each time.
    clock::setFixed(QDateTime(DeskDay, QTime(18, 30)));
    const cashbox::Desk desk{DeskDay, 0};
    if (unit == QLatin1String("close"))
        return runClose();
    if (unit == QLatin1String("paytill")) {
        markReady();
        return cashbox::payTill().ok();
    }
    if (unit == QLatin1String("payowed")) {
        QSqlQuery owed(
            QStringLiteral("SELECT CbUnique FROM cbowing ORDER BY CbUnique DESC LIMIT 1"),
            database());
        const qint32 key = owed.next() ? owed.value(0).toInt() : 0;
        owed.finish();
        markReady();
        return cashbox::payOwedFee(desk, key).ok();
    }
    if (unit == QLatin1String("promotion")) {
        markReady();
        const auto promoted = utilities::commitProposals(DeskDay, [](int, int) { stepDone(); });
        return promoted && promoted->done == Promoted;
    }
    if (unit == QLatin1String("stocksale"))
        return runStockSale();
    if (unit == tornUnitName())
        return runTornSale();
    if (unit == QLatin1String("repair")) {
        // The repair as a program's start makes it, through its clean-up, on the connection
        // the markers watch; the clean-up's copy into place is no statement of that
        // connection, so the end of the check is marked as its last commit.
        markReady();
        const bool repaired = checkTables(checks::dataFolder(folder));
        markCommit();
        return repaired;
    }
    closeDatabase();
    markReady();
    return runJob(folder, true);
}

bool hasSteps(const QString &unit)
{
    return unit == QLatin1String("promotion");
}

bool startsDamaged(const QString &unit)
{
    return unit == QLatin1String("repair");
}

Result<> recoverFolder(const QString &unit, const QString &folder)
{
    if (unit == QLatin1String("restore"))
        return backup::finishInterruptedRestore(checks::dataFolder(folder));
    if (unit == QLatin1String("repair"))
        finishRepair(folder);
    return {};
}

} // namespace tolvane::crash
