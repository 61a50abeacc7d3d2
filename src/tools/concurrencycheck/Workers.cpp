/*
 * Does the work of three programs on one database, for a process that plays one of them.
 * prepareCentre() must run once beforehand, as it adds the stock items and members that the
 * operations look up. runProgram() then picks a sale at the desk, a sale with an invoice, or a
 * session or booking by the program's name and repeats it. Each operation reads its list, writes
 * through the program's own calls and prints one line; those lines are later compared with the
 * rows stored.
 */
#include "tools/concurrencycheck/Workers.h"

#include "cashbox/core/StockSale.h"
#include "office/core/StockCounts.h"
#include "office/core/StockSale.h"
#include "scheduler/core/ClassBookings.h"
#include "scheduler/core/SessionRows.h"
#include "scheduler/core/TSchedItem.h"
#include "storage/core/Database.h"
#include "storage/core/Fields.h"
#include "storage/core/Table.h"
#include "tools/checks/SetUpSql.h"

#include <QSqlQuery>

namespace tolvane::concurrency {

namespace {

constexpr int BookableMembers = 50;

bool exec(const QString &sql, const QVariantList &values = {})
{
    return checks::execSetUp("concurrencycheck", sql, values);
}

void report(const QString &line)
{
    std::puts(qPrintable(line));
}

// The message the user would see, and the database's own words beneath it.
void reportFailure(const Failure &failure)
{
    QString line = QStringLiteral("fail ") + failure.text();
    if (const DataError *detail = failure.detail())
        line += QStringLiteral(" (") + detail->text + u')';
    // simplified() turns line breaks in the message into spaces. Otherwise one failure would reach
    // the driver as several lines, each counted as an operation.
    report(line.simplified());
}

// The shared item the operation sells, the next one when it is sold out.
std::optional<Row> sharedItem(const QList<Row> &items, int operation)
{
    // Operation 13 tries item 3 first, then 4 and so on round to 2. Starting from the operation
    // number spreads the sales over the items, while desk and office still compete for the same
    // ones.
    for (int tried = 0; tried < SharedItems; ++tried) {
        const QString name = sharedItemName((operation + tried) % SharedItems);
        for (const Row &item : items) {
            if (item.text(fields::stock::StockDescription) == name)
                return item;
        }
    }
    return std::nullopt;
}

// The desk's stock page: the list of items for sale, then one of the shared item sold.
void sellAtDesk(int operation)
{
    const cashbox::Desk desk{programDay(QStringLiteral("cashbox")), 0};
    const Result<QList<Row>> items = cashbox::stockForSale(cashbox::AllStockCategories);
    if (!items)
        return reportFailure(items.failure());
    const std::optional<Row> item = sharedItem(*items, operation);
    if (!item)
        return report(QStringLiteral("fail the shared item is not for sale"));
    const Result<Money> sold = cashbox::sellStock(desk, {*item, 1, Money()});
    if (!sold)
        return reportFailure(sold.failure());
    report(QStringLiteral("ok sale"));
}

// The office's sale wizard: the stock list, then one of the shared item with an invoice.
void sellAtOffice(int operation)
{
    const QDate day = programDay(QStringLiteral("office"));
    const Result<QList<Row>> items = Table(tables::stock).rows(office::itemsInStock());
    if (!items)
        return reportFailure(items.failure());
    const std::optional<Row> item = sharedItem(*items, operation);
    if (!item)
        return report(QStringLiteral("fail the shared item is not for sale"));
    office::StockSale sale(day.year(), day.month());
    sale.setDay(day);
    (void)sale.next();
    sale.chooseItem({item->integer(fields::stock::Unique),
                     item->text(fields::stock::StockDescription),
                     item->integer(fields::stock::Total), item->money(fields::stock::Netcost),
                     item->value(fields::stock::VATrate).toDouble()});
    (void)sale.next();
    sale.setCount(1);
    (void)sale.next();
    sale.chooseInvoice(office::InvoiceChoice::Typed);
    sale.setAddressLine(0, QStringLiteral("Northside Judo Club"));
    // Only this last step's answer is looked at, and it must be good before addStockSale() writes
    // anything.
    if (const Result<> checked = sale.next(); !checked)
        return reportFailure(checked.failure());
    const Result<office::StockSaleWritten> written = office::addStockSale(sale);
    if (!written)
        return reportFailure(written.failure());
    report(QStringLiteral("ok sale %1 %2").arg(written->accountRow).arg(written->invoiceNumber));
}

// The scheduler: the day's class list, then a new session, or a member booked into the session
// it added last.
void schedule(int operation, int &lastSession, const QList<qint32> &members)
{
    const QDate day = programDay(QStringLiteral("scheduler"));
    // A day without classes yet is the list's warning, not a failure.
    if (const auto classes = scheduler::classesOn(day);
        !classes && classes.failure().kind() != MessageKind::Warning)
        return reportFailure(classes.failure());
    // Even operations add a session and odd ones book into it. While lastSession is 0 there is
    // nothing to book into, so an odd operation adds a session as well.
    if (lastSession == 0 || operation % 2 == 0) {
        scheduler::TSchedItemRec session;
        // Starts are a minute apart from 06:00: operation 899 runs from 20:59 to 21:59, still on
        // the same day, and operation 900 is back at 06:00.
        session.Start = QDateTime(day, QTime(6, 0).addSecs(60 * (operation % 900)));
        session.Finish = session.Start.addSecs(3600);
        session.Caption = sessionCaption();
        const Result<int> id = scheduler::storeNewSession(session, {1, 0});
        if (!id)
            return reportFailure(id.failure());
        lastSession = *id;
        return report(QStringLiteral("ok session %1").arg(*id));
    }
    // Operations 1, 3 and 5 take members 0, 1 and 2; with 50 members, operation 101 is back at 0.
    // The list must not be empty, since the remainder is taken by its size.
    const qint32 member = members.at(operation / 2 % members.size());
    if (const Result<> booked = scheduler::addBooking(lastSession, member); !booked)
        return reportFailure(booked.failure());
    report(QStringLiteral("ok booking %1 %2").arg(lastSession).arg(member));
}

QList<qint32> bookableMemberKeys()
{
    QList<qint32> members;
    QSqlQuery query(database());
    query.exec(QStringLiteral("SELECT PersonalUnique FROM personaldetails WHERE "
                              "Trainingstatus = 1 AND MemberTypeNo = 2 ORDER BY PersonalUnique"));
    while (query.next())
        members << query.value(0).toInt();
    return members;
}

} // namespace

QStringList programNames()
{
    return {QStringLiteral("cashbox"), QStringLiteral("office"), QStringLiteral("scheduler")};
}

QDate programDay(const QString &program)
{
    return QDate(2030, 2, 4).addDays(programNames().indexOf(program));
}

QString sharedItemName(int item)
{
    // Item 0 becomes "Concurrency check belt 01" and item 9 ends in 10. sharedItemPattern() must
    // keep the same beginning, or the check's queries miss the items.
    return QStringLiteral("Concurrency check belt %1").arg(item + 1, 2, 10, QLatin1Char('0'));
}

QString sharedItemPattern()
{
    return QStringLiteral("Concurrency check belt %");
}

QString sessionCaption()
{
    return QStringLiteral("Concurrency check class");
}

bool prepareCentre()
{
    // The check compares the number of till rows with the desk's sales, so rows left from the
    // copied centre would spoil the count.
    if (!exec(QStringLiteral("DELETE FROM till")))
        return false;
    for (int item = 0; item < SharedItems; ++item) {
        // MAX yields one row even from an empty table, where COALESCE makes the first key 1.
        // Stocknumb gets the same number as Unique, and the check relies on that when it looks up
        // sales by Stocknumb.
        if (!exec(QStringLiteral("INSERT INTO stock (\"Unique\", Stocknumb, StockCodeType, "
                                 "StockDescription, Total, Netcost, VATrate) SELECT "
                                 "COALESCE(MAX(\"Unique\"), 0) + 1, COALESCE(MAX(\"Unique\"), 0) "
                                 "+ 1, 'CLOTHING', ?, ?, 6.5, 17.5 FROM stock"),
                  {sharedItemName(item), SharedItemTotal}))
            return false;
    }
    // Only the shortfall is added: with 47 bookable members the loop makes Member 48, 49 and 50.
    // The status and type written here must match the conditions in bookableMemberKeys(), or the
    // new members are not found.
    for (int made = int(bookableMemberKeys().size()); made < BookableMembers; ++made) {
        if (!exec(QStringLiteral("INSERT INTO personaldetails (Firstname, Surname, "
                                 "Trainingstatus, MemberTypeNo, GradeTot) VALUES (?, ?, 1, 2, 10)"),
                  {QStringLiteral("Test"), QStringLiteral("Member %1").arg(made + 1)}))
            return false;
    }
    return true;
}

void runProgram(const QString &program, int operations)
{
    const QList<qint32> members = bookableMemberKeys().mid(0, BookableMembers);
    int lastSession = 0;
    for (int operation = 0; operation < operations; ++operation) {
        if (program == QLatin1String("cashbox"))
            sellAtDesk(operation);
        else if (program == QLatin1String("office"))
            sellAtOffice(operation);
        else
            schedule(operation, lastSession, members);
    }
    std::fflush(stdout);
}

} // namespace tolvane::concurrency
