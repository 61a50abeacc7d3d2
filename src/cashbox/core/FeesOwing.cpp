/*
 * Settles or drops an owed fee, given the key of its row. Paying checks the row and its date
 * first, then writes the register, the accounts and the till, removes the owed row and counts what
 * is left; deleting goes straight from finding to removing and counting. Both work inside one
 * transaction that is committed last, so an early return on a failed step abandons what was
 * written before it.
 */
#include "cashbox/core/FeesOwing.h"

#include "cashbox/core/DeskAccounts.h"
#include "cashbox/core/Register.h"
#include "cashbox/core/Till.h"
#include "platform/core/Formats.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

namespace {

// Shared by the steps without a message of their own: starting the transaction, reading the row,
// an unusable date, the final count and the commit.
Failure problemUpdating()
{
    return Failure::message(QStringLiteral("There was a problem updating table(s) [CB:L5759]"));
}

// Joins the stored texts as they are, without padding: "5", "3" and "2024" give 5/3/2024.
QString owedDate(const Row &owed)
{
    return owed.text(fields::cbowing::CbDay) + u'/' + owed.text(fields::cbowing::CbMonth) + u'/' +
           owed.text(fields::cbowing::CbYear);
}

// The owed day's register cell: on the member's row of that month, or on a new row that
// starts the month's count at 1 under the owed booking's group.
Result<> markRegister(const Row &owed, int day)
{
    // The 1 is the count for a newly started row. The callback changes nothing, so this payment
    // adds no session to a row that already exists.
    return writeRegisterDay(
        {owed.integer(fields::cbowing::CbPerson), owed.text(fields::cbowing::CbSurname),
         owed.text(fields::cbowing::CbFirstname), owed.text(fields::cbowing::CbYear),
         owed.text(fields::cbowing::CbMonth), owed.integer(fields::cbowing::CbClubnumber), 1, day,
         owed.text(fields::cbowing::CbCode)},
        [](Row &) { return Result<>(); },
        {problemUpdating().text(),
         QStringLiteral("Unable to UPDATE record in Register table [CB:L5664]"),
         QStringLiteral("Unable to INSERT new record in Register table [CB:L5716]")});
}

Result<int> remainingOf(qint32 member)
{
    // Runs inside the caller's transaction after the owed row was removed, so that row is no
    // longer counted.
    const Result<int> remaining = Table(tables::cbowing).count(owedFeesOf(member));
    if (!remaining)
        return problemUpdating();
    return *remaining;
}

} // namespace

Select owedFeesOf(qint32 member)
{
    Select select;
    select.where(fields::cbowing::CbPerson, member);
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

Result<int> payOwedFee(const Desk &desk, qint32 owedKey)
{
    const Table owing(tables::cbowing);
    TransactionScope transaction;
    if (!transaction)
        return problemUpdating();
    const Result<std::optional<Row>> found = owing.get(owedKey);
    if (!found)
        return problemUpdating();
    if (!*found)
        return Failure::message(QStringLiteral("There are no {fees owing} records. [CB:L5333]"));
    const Row &owed = **found;
    // The day texts read as numbers, so that "5" typed in the table desktop is the 5th; texts
    // that make no real date (month 13, "abcd", 30 February) leave the fee unpaid.
    bool dayRead = false;
    bool monthRead = false;
    bool yearRead = false;
    // Kept apart from the date because markRegister needs the day as a number to choose the cell.
    // The flags are needed as toInt gives 0 for unreadable text.
    const int day = owed.text(fields::cbowing::CbDay).trimmed().toInt(&dayRead);
    const QDate owedDay(owed.text(fields::cbowing::CbYear).trimmed().toInt(&yearRead),
                        owed.text(fields::cbowing::CbMonth).trimmed().toInt(&monthRead), day);
    if (!dayRead || !monthRead || !yearRead || !owedDay.isValid())
        return problemUpdating();
    // Both sides are dates here, so differently typed texts for the same day still compare equal.
    // This and the checks above come before the first write.
    if (owedDay == desk.day)
        return Failure::message(owedTodayMessage());

    if (const Result<> done = markRegister(owed, day); !done)
        return done.failure();
    const Money amount = owed.money(fields::cbowing::CbMoneyValue);
    // The entry is dated on the desk's day and its text names both days. The code it returns goes
    // on to the till line, which ties the two together.
    const Result<QString> code =
        addDeskAccountRow(desk,
                          QStringLiteral("Owing Fees taken on ") + formatDate(desk.day) +
                              QStringLiteral(" for ") + owedDate(owed),
                          TransType::Credit, amount);
    if (!code)
        return Failure::message(QStringLiteral("Unable to insert ACCOUNTS Record. [CB:L5679]"));
    // A refused till line names the till, so that the clerk is not sent to look for a missing
    // accounts row that was in fact written.
    if (!AddTillItem(QStringLiteral("Fees Owing from ") + owedDate(owed), 1, amount, *code))
        return Failure::message(QStringLiteral("Unable to insert TILL Record. [CB:L5679]"));
    if (!owing.remove(owedKey))
        return Failure::message(
            QStringLiteral("There was a problem deleting {fees owing} record. [CB:L5359]"));
    // The owed row is an in-memory copy held by the earlier read, so the member number can still
    // be taken from it after the removal.
    const Result<int> remaining = remainingOf(owed.integer(fields::cbowing::CbPerson));
    if (!remaining || !transaction.commit())
        return problemUpdating();
    return remaining;
}

Result<int> deleteOwedFee(qint32 owedKey)
{
    const Table owing(tables::cbowing);
    TransactionScope transaction;
    // A transaction that did not start is folded into the same result as a failed read, so the
    // test below covers both as well as a missing row.
    const Result<std::optional<Row>> found =
        transaction ? owing.get(owedKey) : Result<std::optional<Row>>(transaction.failure());
    if (!found || !*found)
        return Failure::message(nothingToDeleteMessage());
    if (!owing.remove(owedKey))
        return Failure::message(QStringLiteral("Unable to DELETE {fees owing} Record. [CB:L5360]"));
    const Result<int> remaining = remainingOf((*found)->integer(fields::cbowing::CbPerson));
    // The count comes before the commit: if it fails, the removal is not committed either, and the
    // clerk is told that the delete failed.
    if (!remaining || !transaction.commit())
        return Failure::message(QStringLiteral("Unable to DELETE {fees owing} Record. [CB:L5360]"));
    return remaining;
}

} // namespace tolvane::cashbox
