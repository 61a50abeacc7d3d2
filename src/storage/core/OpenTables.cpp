#include "storage/core/OpenTables.h"

#include "storage/core/Table.h"

namespace tolvane {

int firstTableThatFailsToOpen(const QStringList &tableNames)
{
    for (qsizetype i = 0; i < tableNames.size(); ++i) {
        if (!Table(tableNames[i]).check())
            return int(i + 1);
    }
    return 0;
}

} // namespace tolvane
