/*
 * Books deliveries in: findStockToReceive turns an entry into the stored item, and receiveStock
 * raises the Total of the item with the given key.
 */
#include "office/core/StockReceiving.h"

#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::office {

namespace stock = fields::stock;

namespace {

// Longer entries are scanned bar codes: a kind digit before the key.
constexpr qsizetype longestPlainNumber = 8;

} // namespace

Result<Row> findStockToReceive(const QString &entry)
{
    // The label code 9000000123 loses its 9 and gives key 123; 12345678 has just eight characters
    // and is read whole.
    const QString number = entry.size() > longestPlainNumber ? entry.mid(1) : entry;
    bool isNumber = false;
    const qint32 key = number.toInt(&isNumber);
    // toInt also refuses a number too large for an int.
    if (!isNumber)
        return Failure::message(QStringLiteral("Invalid stock number details. [TL:L11603]"));
    const QString notFound = QStringLiteral("Unable to locate stock item. [TL:L11624]");
    const Result<std::optional<Row>> item = Table(tables::stock).get(key);
    if (!item)
        return item.failure().withMessage(notFound);
    if (!*item)
        return Failure::message(notFound);
    return **item;
}

Result<> receiveStock(qint32 key, qint32 received)
{
    const QString failed = QStringLiteral("Unable to UPDATE the Stock Record. [TL:L11599]");
    const Result<int> changed =
        Table(tables::stock).add(stock::Total, received, Select().where(stock::Unique, key));
    if (!changed)
        return changed.failure().withMessage(failed);
    // An update that matches no row is not a failure in itself, so an item deleted since the
    // lookup shows only as a count of 0.
    if (*changed == 0)
        return Failure::message(failed);
    return {};
}

} // namespace tolvane::office
