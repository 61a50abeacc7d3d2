/*
 * Turns the selected rows of tempgrade into belt order lines. Each row supplies the keys for two
 * lookups, the member for the name and the stock item for its total. A failed read ends the whole
 * list, while a row whose member or item is missing is left out.
 */
#include "utilities/core/BeltOrder.h"

#include "storage/core/Table.h"

namespace tolvane::utilities {

namespace tg = fields::tempgrade;

namespace {

QString capitalised(const QString &word)
{
    // Only the first letter stays upper case: " mcDONALD " gives "Mcdonald" and "anne marie" gives
    // "Anne marie". An empty word stays empty.
    const QString trimmed = word.trimmed();
    return trimmed.left(1).toUpper() + trimmed.mid(1).toLower();
}

} // namespace

QString capitalisedName(const QString &firstname, const QString &surname)
{
    return capitalised(firstname) + u' ' + capitalised(surname);
}

Result<QList<BeltOrderLine>> beltOrder()
{
    const Table proposals(tables::tempgrade);
    const Result<int> count = proposals.count();
    if (!count)
        return count.failure();
    if (*count == 0)
        return Failure::message(QStringLiteral("Temporary grades database is empty. [L2068]"));
    // Sorting by stock code first keeps the lines for one item together.
    const Result<QList<Row>> included = proposals.rows(
        Select().orderBy({tg::GStockCode, tg::GNumber, tg::PNumber}).where(tg::Selected, true));
    if (!included)
        return included.failure();
    const Table members(tables::personaldetails);
    const Table stock(tables::stock);
    QList<BeltOrderLine> lines;
    for (const Row &proposal : *included) {
        const Result<std::optional<Row>> member = members.get(proposal.integer(tg::PNumber));
        if (!member)
            return member.failure();
        const Result<std::optional<Row>> item = stock.get(proposal.integer(tg::GStockCode));
        if (!item)
            return item.failure();
        // Both reads succeeded here; an empty optional means that no such row exists.
        if (!*member || !*item)
            continue;
        lines.append({proposal.integer(tg::GStockCode), (*item)->integer(fields::stock::Total),
                      proposal.integer(tg::GNumber), proposal.text(tg::GDesc),
                      capitalisedName((*member)->text(fields::personaldetails::Firstname),
                                      (*member)->text(fields::personaldetails::Surname))});
    }
    // Covers both no selected row and every selected row having been skipped.
    if (lines.isEmpty())
        return Failure::message(QStringLiteral("No (belt order) details to display. [L2086]"));
    return lines;
}

} // namespace tolvane::utilities
