#include "reports/core/AccountRows.h"

#include "storage/core/Table.h"

namespace tolvane::reports {

namespace ac = fields::accounts;

namespace {

// A page shows at most a few groups: the preview's page, and the one before or after it.
constexpr qsizetype KeptGroups = 4;

} // namespace

AccountRows::AccountRows(std::unique_ptr<ReadSnapshot> snapshot, Select select, int keyFields)
    : m_snapshot(std::move(snapshot)), m_select(std::move(select)), m_keyFields(keyFields)
{
}

Result<QList<AccountLine>> AccountRows::lines(const AccountGroup &group, int index)
{
    const Result<std::shared_ptr<const Read>> read = this->read(group, index);
    if (!read)
        return read.failure();
    return (*read)->lines;
}

Result<Money> AccountRows::balance(const AccountGroup &group, int index)
{
    const Result<std::shared_ptr<const Read>> read = this->read(group, index);
    if (!read)
        return read.failure();
    return (*read)->balance;
}

Result<std::shared_ptr<const AccountRows::Read>> AccountRows::read(const AccountGroup &group,
                                                                   int index)
{
    for (const std::shared_ptr<const Read> &kept : std::as_const(m_kept)) {
        if (kept->group == index)
            return kept;
    }
    Select select = m_select;
    select.key(QVariantList{group.transType, group.year, group.month}.mid(0, m_keyFields));
    // Only the fields the forms print are read.
    enum Column
    {
        Type,
        Day,
        Text,
        Invoice,
        Stock,
        Count,
        Value
    };
    const Result<QList<QVariantList>> rows =
        m_snapshot->read([&select](const storage::ReadOnlyConnection &connection) {
            return Table(tables::accounts, connection)
                .values(select,
                        {ac::TransType.index(), ac::AccountDay.index(), ac::Transaction.index(),
                         ac::InvoiceNumber.index(), ac::Stock.index(), ac::NumofStock.index(),
                         ac::MoneyValue.index()});
        });
    const Failure changed = Failure::warning(
        QStringLiteral("The accounts have changed since this report was made; open it again to "
                       "see the changes."));
    if (!rows && rows.failure().is(DataError::Kind::Changed))
        return changed;
    if (!rows)
        return rows.failure().withMessage(
            QStringLiteral("The accounts could not be read: %1").arg(rows.failure().text()));
    // The snapshot reads what was counted, so a group of another size is a database that does
    // not keep to its own order: its rows are never shown as the ones counted.
    if (rows->size() != group.lineCount)
        return changed;
    auto read = std::make_shared<Read>(Read{index, {}, {}});
    read->lines.reserve(group.lineCount);
    for (const QVariantList &row : *rows) {
        const Money value = row[Value].value<Money>();
        read->lines.append({row[Day].toString(), row[Text].toString(), row[Invoice].toInt(),
                            row[Type].toString(), row[Stock].toBool(), row[Count].toInt(), value});
        read->balance += value;
    }
    if (m_kept.size() == KeptGroups)
        m_kept.removeFirst();
    m_kept.append(read);
    return std::shared_ptr<const Read>(read);
}

} // namespace tolvane::reports
