#include "tools/crashcheck/Units.h"

#include "backup/core/BackupJob.h"
#include "backup/core/BackupSettings.h"
#include "backup/core/JobContext.h"
#include "backup/core/Medium.h"
#include "backup/core/RestoreFolders.h"
#include "backup/core/RestoreJob.h"
#include "cashbox/core/CloseSession.h"
#include "cashbox/core/FeesOwing.h"
#include "cashbox/core/Till.h"
#include "office/core/StockSale.h"
#include "storage/core/Database.h"
#include "tools/checks/CentreFolders.h"
#include "tools/checks/SetUpSql.h"
#include "utilities/core/Promotion.h"

#include <QDir>
#include <QSqlQuery>
#include <cstdio>

namespace tolvane::crash {

namespace {

constexpr int Bookings = 100;
// The desk's day of every unit; the owed fee is a day older, since a fee owed today cannot be
// paid today.
const QDate DeskDay(2030, 1, 7);
const QDate OwedDay(2030, 1, 6);

void ready()
{
    std::puts("ready");
    std::fflush(stdout);
}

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

bool prepareClose()
{
    const QList<qint32> members = ensureMembers(Bookings);
    if (members.size() < Bookings)
        return false;
    const cashbox::Desk desk{DeskDay, 0};
    for (int i = 0; i < Bookings; ++i) {
        const bool owes = i % 20 == 5;
        const bool prepaid = i % 20 == 15;
        if (!exec(QStringLiteral("INSERT INTO cashbook (CbYear, CbMonth, CbDay, CbPerson, CbCode, "
                                 "CbClubnumber, CbFirstname, CbSurname, CbMoneyValue, "
                                 "CbOwesMoney) VALUES (?, ?, ?, ?, ?, 0, 'Test', ?, ?, ?)"),
                  {desk.yearText(), desk.monthText(), desk.dayText(), members[i],
                   owes      ? QStringLiteral("00")
                   : prepaid ? QStringLiteral("PX")
                             : QStringLiteral("01"),
                   QStringLiteral("Member %1").arg(i + 1),
                   owes      ? 0.0
                   : prepaid ? 7.0
                             : 8.0,
                   owes ? 1 : 0}))
            return false;
    }
    return true;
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

bool preparePromotion()
{
    const QList<qint32> members = ensureMembers(1);
    return !members.isEmpty() && exec(QStringLiteral("DELETE FROM tempgrade")) &&
           exec(QStringLiteral("INSERT INTO tempgrade (PNumber, GNumber, GDesc, GTotal, Selected) "
                               "VALUES (?, 99, 'Black belt', 40, 1)"),
                {members.first()});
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
    ready();
    const auto written = office::addStockSale(sale);
    return written && written->invoiceNumber != 0;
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
    const backup::JobContext context{settings,     archivePath(folder),
                                     std::nullopt, QStringLiteral("crashcheck"),
                                     medium,       [](int) { return true; }};
    const backup::JobResult result =
        restore ? backup::runRestore(context) : backup::runBackup(context);
    if (result && *result == backup::JobEnd::Completed)
        return true;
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
    QString error;
    if (!openDatabase(checks::dataFolder(folder), &error).isValid())
        return false;
    return ensureMembers(int(membersInTraining(1 << 20).size()) + 50).size() > 0;
}

} // namespace

QStringList unitNames()
{
    return {QStringLiteral("close"),     QStringLiteral("paytill"),   QStringLiteral("payowed"),
            QStringLiteral("promotion"), QStringLiteral("stocksale"), QStringLiteral("restore")};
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
    if (unit == QLatin1String("stocksale"))
        return prepareStockSale();
    return prepareRestore(folder);
}

bool runUnit(const QString &unit, const QString &folder)
{
    const cashbox::Desk desk{DeskDay, 0};
    if (unit == QLatin1String("close")) {
        ready();
        const auto closed = cashbox::closeSession(desk, std::nullopt, std::nullopt);
        return closed && closed->bookings == Bookings;
    }
    if (unit == QLatin1String("paytill")) {
        ready();
        return cashbox::payTill().ok();
    }
    if (unit == QLatin1String("payowed")) {
        QSqlQuery owed(
            QStringLiteral("SELECT CbUnique FROM cbowing ORDER BY CbUnique DESC LIMIT 1"),
            database());
        const qint32 key = owed.next() ? owed.value(0).toInt() : 0;
        owed.finish();
        ready();
        return cashbox::payOwedFee(desk, key).ok();
    }
    if (unit == QLatin1String("promotion")) {
        ready();
        return utilities::commitProposals(DeskDay).ok();
    }
    if (unit == QLatin1String("stocksale"))
        return runStockSale();
    closeDatabase();
    ready();
    return runJob(folder, true);
}

void recoverFolder(const QString &unit, const QString &folder)
{
    if (unit == QLatin1String("restore"))
        backup::finishInterruptedRestore(checks::dataFolder(folder));
}

} // namespace tolvane::crash
