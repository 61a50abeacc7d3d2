/*
 * Keeps the current till as rows of one table and turns them into totals, an archive text or
 * nothing at all. Lines are appended one by one and read back by the total and by payment. They
 * leave either all together, archived as a single row, or singly, along with the account row that
 * shares their random code. Both ways of leaving write to more than one table, so each runs in a
 * TransactionScope and reaches commit() only after every step has succeeded.
 */
#include "cashbox/core/Till.h"

#include "cashbox/core/DeskTotals.h"
#include "platform/core/Clock.h"
#include "platform/core/Formats.h"
#include "storage/core/Table.h"

namespace tolvane::cashbox {

namespace {

// An item whose count the cashbox does not keep.
constexpr qint32 UncountedTotal = 999;

} // namespace

Result<qint32> AddTillItem(const QString &description, qint32 count, Money cost,
                           const QString &randomCode)
{
    if (const Result<> fits = amountFits(cost, tables::till, fields::till::TillItemCost); !fits)
        return fits.failure();
    return Table(tables::till)
        .insert({{fields::till::TillItemDesc, description},
                 {fields::till::TillItemNumber, count},
                 {fields::till::TillItemCost, QVariant::fromValue(cost)},
                 {fields::till::TillRandomCode, randomCode}});
}

Result<QList<Row>> tillLines()
{
    return Table(tables::till).rows();
}

Result<Money> tillTotal()
{
    // A failed read is passed on as a failure, so it can't be mistaken for a till that adds up to
    // nothing.
    const Result<QList<Row>> lines = tillLines();
    if (!lines)
        return lines.failure();
    return sumOf(*lines, fields::till::TillItemCost);
}

QString archivedTillLine(const QString &description, qint32 count, Money cost)
{
    const QString number = QString::number(count);
    // For " tea ", 2 the text is "TEA" and 42 blanks, then "2" and 13 blanks, so the cost starts
    // at the 60th character. A description of 50 characters pushes the count and the cost 5 places
    // to the right.
    return description.trimmed().toUpper().leftJustified(45, u' ') +
           number.leftJustified(14, u' ') + formatCurrency(cost) + u'\r';
}

QString archivedTillText(const QList<Row> &lines)
{
    // The line's own carriage return comes before the added break, so each line ends in "\r\r\n",
    // the last one included. No lines give an empty text.
    QString text;
    for (const Row &line : lines)
        text += archivedTillLine(line.text(fields::till::TillItemDesc),
                                 line.integer(fields::till::TillItemNumber),
                                 line.money(fields::till::TillItemCost)) +
                QStringLiteral("\r\n");
    return text;
}

Result<qint32> payTill()
{
    // Whatever the data layer refused (another program holding the file past the wait, a full
    // disk), the clerk reads that the till is unpaid and whole, not the engine's words.
    const auto notPaid = [](const Failure &failure) {
        return failure.withMessage(
            QStringLiteral("The till was not paid: nothing was changed. Please try again."));
    };
    // Opened before the till is read, so that reading, archiving and emptying belong to one
    // transaction. A line added between a separate read and the emptying would be removed without
    // being archived.
    TransactionScope transaction;
    if (!transaction)
        return notPaid(transaction.failure());
    const Result<QList<Row>> lines = tillLines();
    if (!lines)
        return notPaid(lines.failure());
    if (lines->isEmpty())
        return 0;
    // Read once for both fields: two readings around midnight could pair the old date with the new
    // day's time.
    const QDateTime now = clock::now();
    const Result<qint32> archived =
        Table(tables::tillarchive)
            .insert({{fields::tillarchive::TillPersonalUnique, 0},
                     {fields::tillarchive::TillDate, now.date()},
                     {fields::tillarchive::TillTime, now.time()},
                     {fields::tillarchive::TotalItems, qint32(lines->size())},
                     {fields::tillarchive::ItemData, archivedTillText(*lines)}});
    if (!archived)
        return notPaid(archived.failure());
    // A Select without conditions matches the whole table. The archive row is inserted first, from
    // the lines already read.
    if (const Result<int> emptied = Table(tables::till).removeRows(Select()); !emptied)
        return notPaid(emptied.failure());
    if (const Result<> committed = transaction.commit(); !committed)
        return notPaid(committed.failure());
    return *archived;
}

Result<> deleteTillLine(qint32 tillUnique)
{
    const Table till(tables::till);
    const Result<std::optional<Row>> line = till.get(tillUnique);
    // A failed read and a line that no longer exists get the same message.
    if (!line || !*line)
        return Failure::message(QStringLiteral("Error while deleting Till Record. [CB:L8920]"));
    // The code is the only link from a till line to its account row, so a line without one is
    // refused before anything is deleted.
    const QString code = (*line)->text(fields::till::TillRandomCode).trimmed();
    if (code.isEmpty())
        return Failure::message(QStringLiteral("Till random code is blank! [CB:L8973]"));

    TransactionScope transaction;
    if (!transaction || !till.remove(tillUnique))
        return Failure::message(QStringLiteral("Error while deleting Till Record. [CB:L8920]"));
    const Table accounts(tables::accounts);
    const Result<std::optional<Row>> sale =
        accounts.first(Select().where(fields::accounts::RandomCode, code));
    if (!sale)
        return Failure::message(QStringLiteral("Error while deleting account record. [CB:L8934]"));
    // Finding no account row is not an error: a session fee's line has none, and then only the
    // till line goes.
    if (*sale) {
        if ((*sale)->logical(fields::accounts::Stock)) {
            // A sale of 3 turns a Total of 7 into 10. An item at 999 is excluded by the condition,
            // so it stays at 999. Only a failed update stops the deletion; an update that matches
            // no item does not.
            const Result<int> given =
                Table(tables::stock)
                    .add(fields::stock::Total, (*sale)->integer(fields::accounts::NumofStock),
                         Select()
                             .where(fields::stock::Unique,
                                    (*sale)->integer(fields::stock::Stocknumb))
                             .where(fields::stock::Total, Select::Compare::NotEqual,
                                    UncountedTotal));
            if (!given)
                return Failure::message(QStringLiteral(
                    "Error while updating stock record after deleting Till record. [CB:L9011]"));
        }
        if (!accounts.remove((*sale)->key()))
            return Failure::message(
                QStringLiteral("Error while deleting account record. [CB:L8934]"));
    }
    if (!transaction.commit())
        return Failure::message(QStringLiteral("Error while deleting Till Record. [CB:L8920]"));
    return {};
}

} // namespace tolvane::cashbox
