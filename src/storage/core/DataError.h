#pragma once

#include <QString>

class QSqlError;

namespace tolvane {

// Why a read or a write of the data layer failed. A refused validity check names the field, so
// that an operation can give its own message and a window can mark the control.
struct DataError
{
    enum class Kind
    {
        Required,     // a required field is empty
        Minimum,      // a value below the field's minimum
        Maximum,      // a value above the field's maximum
        UnknownTable, // no table of that name
        UnknownField, // the table has no field of that name
        UnknownIndex, // the table has no index of that name
        NotFound,     // the row to change is no longer there
        Database,     // the database refused the statement (text holds its words)
        Busy,         // another program held the file's write lock past the wait
        Changed,      // another program changed what was read (a row's field, the database)
    };

    Kind kind = Kind::Database;
    QString table; // the table's name without extension
    QString field; // the refused or unknown field, the unknown index; empty otherwise
    QString text;  // the database's error text, or what was refused in plain words

    // "required", "minimum" or "maximum" for a refused validity check, otherwise empty.
    QString check() const;
};

// Why the database refused what the query ran: Busy when another program held the write lock
// past the wait, else Database, with the database's words.
DataError statementError(const QString &table, const QSqlError &error);

} // namespace tolvane
