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

DbExpected<qint32> AddTillItem(const QString &description, qint32 count, Money cost,
                               const QString &randomCode)
{
    return Table(u"till").insert({{u"TillItemDesc", description},
                                  {u"TillItemNumber", count},
                                  {u"TillItemCost", QVariant::fromValue(cost)},
                                  {u"TillRandomCode", randomCode}});
}

DbExpected<QList<Row>> tillLines()
{
    return Table(u"till").rows();
}

DbExpected<Money> tillTotal()
{
    const DbExpected<QList<Row>> lines = tillLines();
    if (!lines)
        return lines.error();
    return sumOf(*lines, u"TillItemCost");
}

QString archivedTillLine(const QString &description, qint32 count, Money cost)
{
    const QString number = QString::number(count);
    return description.trimmed().toUpper().leftJustified(45, u' ') +
           number.leftJustified(14, u' ') + formatCurrency(cost) + u'\r';
}

QString archivedTillText(const QList<Row> &lines)
{
    QString text;
    for (const Row &line : lines)
        text += archivedTillLine(line.text(u"TillItemDesc"), line.integer(u"TillItemNumber"),
                                 line.money(u"TillItemCost")) +
                QStringLiteral("\r\n");
    return text;
}

DbExpected<qint32> payTill()
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.error();
    const DbExpected<QList<Row>> lines = tillLines();
    if (!lines)
        return lines.error();
    if (lines->isEmpty())
        return 0;
    const QDateTime now = clock::now();
    const DbExpected<qint32> archived = Table(u"tillarchive")
                                            .insert({{u"TillPersonalUnique", 0},
                                                     {u"TillDate", now.date()},
                                                     {u"TillTime", now.time()},
                                                     {u"TotalItems", qint32(lines->size())},
                                                     {u"ItemData", archivedTillText(*lines)}});
    if (!archived)
        return archived.error();
    if (const DbExpected<int> emptied = Table(u"till").removeRows(Select()); !emptied)
        return emptied.error();
    if (const DbResult committed = transaction.commit(); !committed)
        return committed.error();
    return *archived;
}

DeskResult deleteTillLine(qint32 tillUnique)
{
    const Table till(u"till");
    const DbExpected<std::optional<Row>> line = till.get(tillUnique);
    if (!line || !*line)
        return DeskMessage::message(QStringLiteral("Error while deleting Till Record. [CB:L8920]"));
    const QString code = (*line)->text(u"TillRandomCode").trimmed();
    if (code.isEmpty())
        return DeskMessage::message(QStringLiteral("Till random code is blank! [CB:L8973]"));

    TransactionScope transaction;
    if (!transaction || !till.remove(tillUnique))
        return DeskMessage::message(QStringLiteral("Error while deleting Till Record. [CB:L8920]"));
    const Table accounts(u"accounts");
    const DbExpected<std::optional<Row>> sale = accounts.first(Select().where(u"RandomCode", code));
    if (!sale)
        return DeskMessage::message(
            QStringLiteral("Error while deleting account record. [CB:L8934]"));
    if (*sale) {
        if ((*sale)->logical(u"Stock")) {
            const DbExpected<int> given = Table(u"stock").add(
                u"Total", (*sale)->integer(u"NumofStock"),
                Select()
                    .where(u"Unique", (*sale)->integer(u"Stocknumb"))
                    .where(u"Total", Select::Compare::NotEqual, UncountedTotal));
            if (!given)
                return DeskMessage::message(QStringLiteral(
                    "Error while updating stock record after deleting Till record. [CB:L9011]"));
        }
        if (!accounts.remove((*sale)->key()))
            return DeskMessage::message(
                QStringLiteral("Error while deleting account record. [CB:L8934]"));
    }
    if (!transaction.commit())
        return DeskMessage::message(QStringLiteral("Error while deleting Till Record. [CB:L8920]"));
    return {};
}

} // namespace tolvane::cashbox
