/*
 * Gives refused validity checks their words and sorts SQLite failures into Busy or Database.
 */
#include "storage/core/DataError.h"

#include <QSqlError>
#include <sqlite3.h>

namespace tolvane {

QString DataError::check() const
{
    switch (kind) {
    case Kind::Required:
        return QStringLiteral("required");
    case Kind::Minimum:
        return QStringLiteral("minimum");
    case Kind::Maximum:
        return QStringLiteral("maximum");
    default:
        return {};
    }
}

DataError statementError(const QString &table, const QSqlError &error)
{
    // The driver gives SQLite's own code, primary or extended (SQLITE_BUSY_SNAPSHOT is 517).
    const int code = error.nativeErrorCode().toInt();
    // An extended code keeps its primary code in the low byte: 517 & 0xff is 5, SQLITE_BUSY. A
    // code that is no number reads as 0 and so gives Database.
    const DataError::Kind kind =
        (code & 0xff) == SQLITE_BUSY ? DataError::Kind::Busy : DataError::Kind::Database;
    return {kind, table, {}, error.text()};
}

} // namespace tolvane
