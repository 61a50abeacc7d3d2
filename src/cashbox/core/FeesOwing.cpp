#include "cashbox/core/FeesOwing.h"

#include "cashbox/core/DeskAccounts.h"
#include "cashbox/core/Register.h"
#include "cashbox/core/Till.h"
#include "platform/core/Formats.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

namespace {

DeskMessage problemUpdating()
{
    return DeskMessage::message(QStringLiteral("There was a problem updating table(s) [CB:L5759]"));
}

QString owedDate(const Row &owed)
{
    return owed.text(u"CbDay") + u'/' + owed.text(u"CbMonth") + u'/' + owed.text(u"CbYear");
}

// The owed day's register cell: on the member's row of that month, or on a new row that
// starts the month's count at 1 under the owed booking's group.
DeskResult markRegister(const Row &owed, int day)
{
    return writeRegisterDay(
        {owed.integer(u"CbPerson"), owed.text(u"CbSurname"), owed.text(u"CbFirstname"),
         owed.text(u"CbYear"), owed.text(u"CbMonth"), owed.integer(u"CbClubnumber"), 1, day,
         owed.text(u"CbCode")},
        [](Row &) { return DbResult(); },
        {problemUpdating().text(),
         QStringLiteral("Unable to UPDATE record in Register table [CB:L5664]"),
         QStringLiteral("Unable to INSERT new record in Register table [CB:L5716]")});
}

DeskExpected<int> remainingOf(qint32 member)
{
    const DbExpected<int> remaining = Table(u"cbowing").count(owedFeesOf(member));
    if (!remaining)
        return problemUpdating();
    return *remaining;
}

} // namespace

Select owedFeesOf(qint32 member)
{
    Select select;
    select.where(u"CbPerson", member);
    return select;
}

QString owedTodayMessage()
{
    return QStringLiteral("Unable to perform this action because the\rowing date is the same as "
                          "todays date. [CB:L5679]");
}

QString nothingToDeleteMessage()
{
    return QStringLiteral("No {fees owing} records to delete. [CB:L5340]");
}

DeskExpected<int> payOwedFee(const Desk &desk, qint32 owedKey)
{
    const Table owing(u"cbowing");
    TransactionScope transaction;
    if (!transaction)
        return problemUpdating();
    const DbExpected<std::optional<Row>> found = owing.get(owedKey);
    if (!found)
        return problemUpdating();
    if (!*found)
        return DeskMessage::message(
            QStringLiteral("There are no {fees owing} records. [CB:L5333]"));
    const Row &owed = **found;
    // The day texts read as numbers, so that "5" typed in the table desktop is the 5th; texts
    // that make no real date (month 13, "abcd", 30 February) leave the fee unpaid.
    bool dayRead = false;
    bool monthRead = false;
    bool yearRead = false;
    const int day = owed.text(u"CbDay").trimmed().toInt(&dayRead);
    const QDate owedDay(owed.text(u"CbYear").trimmed().toInt(&yearRead),
                        owed.text(u"CbMonth").trimmed().toInt(&monthRead), day);
    if (!dayRead || !monthRead || !yearRead || !owedDay.isValid())
        return problemUpdating();
    if (owedDay == desk.day)
        return DeskMessage::message(owedTodayMessage());

    if (const DeskResult done = markRegister(owed, day); !done)
        return done.failure();
    const Money amount = owed.money(u"CbMoneyValue");
    const DbExpected<QString> code =
        addDeskAccountRow(desk,
                          QStringLiteral("Owing Fees taken on ") + formatDate(desk.day) +
                              QStringLiteral(" for ") + owedDate(owed),
                          TransType::Credit, amount);
    if (!code ||
        !AddTillItem(QStringLiteral("Fees Owing from ") + owedDate(owed), 1, amount, *code))
        return DeskMessage::message(QStringLiteral("Unable to insert ACCOUNTS Record. [CB:L5679]"));
    if (!owing.remove(owedKey))
        return DeskMessage::message(
            QStringLiteral("There was a problem deleting {fees owing} record. [CB:L5359]"));
    const DeskExpected<int> remaining = remainingOf(owed.integer(u"CbPerson"));
    if (!remaining || !transaction.commit())
        return problemUpdating();
    return remaining;
}

DeskExpected<int> deleteOwedFee(qint32 owedKey)
{
    const Table owing(u"cbowing");
    TransactionScope transaction;
    const DbExpected<std::optional<Row>> found =
        transaction ? owing.get(owedKey) : DbExpected<std::optional<Row>>(transaction.error());
    if (!found || !*found)
        return DeskMessage::message(nothingToDeleteMessage());
    if (!owing.remove(owedKey))
        return DeskMessage::message(
            QStringLiteral("Unable to DELETE {fees owing} Record. [CB:L5360]"));
    const DeskExpected<int> remaining = remainingOf((*found)->integer(u"CbPerson"));
    if (!remaining || !transaction.commit())
        return DeskMessage::message(
            QStringLiteral("Unable to DELETE {fees owing} Record. [CB:L5360]"));
    return remaining;
}

} // namespace tolvane::cashbox
