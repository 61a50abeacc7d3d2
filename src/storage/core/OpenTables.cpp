/*
 * Turns table constants into names and tries names in order up to the first failed check.
 */
#include "storage/core/OpenTables.h"

#include "storage/core/Table.h"

namespace tolvane {

QStringList tableNames(std::initializer_list<TableId> tables)
{
    QStringList names;
    names.reserve(qsizetype(tables.size()));
    for (const TableId table : tables)
        names << table.name().toString();
    return names;
}

int firstTableThatFailsToOpen(const QStringList &tableNames)
{
    for (qsizetype i = 0; i < tableNames.size(); ++i) {
        // Index 0 gives 1, which leaves 0 to mean that none failed, as for an empty list.
        if (!Table(tableNames[i]).check())
            return int(i + 1);
    }
    return 0;
}

} // namespace tolvane
