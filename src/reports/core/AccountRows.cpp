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

const QList<AccountLine> &AccountRows::lines(const AccountGroup &group, int index)
{
    return read(group, index).lines;
}

Money AccountRows::balance(const AccountGroup &group, int index)
{
    return read(group, index).balance;
}

const AccountRows::Read &AccountRows::read(const AccountGroup &group, int index)
{
    for (const std::shared_ptr<Read> &kept : std::as_const(m_kept)) {
        if (kept->group == index)
            return *kept;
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
    const Result<QList<QVariantList>> rows = m_snapshot->read([&select] {
        return Table(tables::accounts)
            .values(select, {ac::TransType.index(), ac::AccountDay.index(), ac::Transaction.index(),
                             ac::InvoiceNumber.index(), ac::Stock.index(), ac::NumofStock.index(),
                             ac::MoneyValue.index()});
    });
    auto read = std::make_shared<Read>(Read{index, {}, {}});
    read->lines.reserve(group.lineCount);
    // A failed read leaves the group's rows empty: the snapshot reads a file that is open for
    // reading already, so this is a vanished file, not something a retry would mend.
    for (const QVariantList &row : rows ? *rows : QList<QVariantList>()) {
        if (read->lines.size() == group.lineCount)
            break;
        const Money value = row[Value].value<Money>();
        read->lines.append({row[Day].toString(), row[Text].toString(), row[Invoice].toInt(),
                            row[Type].toString(), row[Stock].toBool(), row[Count].toInt(), value});
        read->balance += value;
    }
    read->lines.resize(group.lineCount);
    if (m_kept.size() == KeptGroups)
        m_kept.removeFirst();
    m_kept.append(read);
    return *read;
}

} // namespace tolvane::reports
