#include "tools/crashcheck/Snapshot.h"

#include "storage/core/Database.h"
#include "storage/core/Storage.h"

#include <QSqlQuery>

namespace tolvane::crash {

namespace {

const QString SnapshotConnection = QStringLiteral("crashcheck-snapshot");

QStringList tableNames(const QSqlDatabase &db)
{
    QStringList names;
    QSqlQuery query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                   "name NOT LIKE 'sqlite%' ORDER BY name"),
                    db);
    while (query.next())
        names << query.value(0).toString();
    return names;
}

QString tableFigures(const QSqlDatabase &db, const QString &table)
{
    QStringList sums{QStringLiteral("count(*)")};
    QSqlQuery columns(db);
    columns.exec(QStringLiteral("PRAGMA table_info(%1)").arg(storage::quote(table)));
    while (columns.next()) {
        const QString column = storage::quote(columns.value(1).toString());
        sums << QStringLiteral("total(CASE WHEN typeof(%1) IN ('integer', 'real') THEN %1 END)")
                    .arg(column);
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2")
                        .arg(sums.join(QStringLiteral(", ")), storage::quote(table))) ||
        !query.next()) {
        return table + QStringLiteral(": unreadable");
    }
    QStringList values;
    for (qsizetype i = 0; i < sums.size(); ++i)
        values << QString::number(query.value(int(i)).toDouble(), 'f', 2);
    return table + QStringLiteral(": ") + values.join(u' ');
}

} // namespace

Snapshot takeSnapshot(const QString &dataFolder)
{
    Snapshot snapshot;
    {
        QString error;
        const QSqlDatabase db = openDatabase(dataFolder, &error, SnapshotConnection);
        if (db.isValid()) {
            QSqlQuery check(db);
            snapshot.whole = check.exec(QStringLiteral("PRAGMA integrity_check")) &&
                             check.next() && check.value(0).toString() == QLatin1String("ok");
            check.finish();
            for (const QString &table : tableNames(db))
                snapshot.figures << tableFigures(db, table);
        }
    }
    closeDatabase(SnapshotConnection);
    return snapshot;
}

} // namespace tolvane::crash
