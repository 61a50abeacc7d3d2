#pragma once

#include "storage/core/TableDefinition.h"

#include <QString>
#include <QVariant>

// How the tables are stored in SQLite: one place for names, column types and the conversion
// of values between the program and the file, used by the table engine and the data layer.
namespace tolvane::storage {

// The file inside the data folder that holds every table.
inline constexpr const char *DatabaseFileName = "tolvane.db";
// The absolute path of the database file in a data folder.
QString databaseFile(const QString &dataFolder);
// The name of the one Qt SQL connection each program opens.
inline constexpr const char *ConnectionName = "Tolvane";

// Stored text forms of dates and times (local time, no zone).
inline constexpr const char *DateFormat = "yyyy-MM-dd";
inline constexpr const char *TimeFormat = "HH:mm:ss.zzz";
inline constexpr const char *TimestampFormat = "yyyy-MM-dd HH:mm:ss.zzz";

// An identifier in double quotes, quotes inside it doubled ("Unique", "Transaction").
QString quote(QStringView identifier);

// The SQLite column type of a field type (the tables are STRICT).
QString columnType(FieldType type);

// Secondary index "<table>__<index>" (index names recur across tables).
QString indexName(const TableDefinition &table, const IndexDefinition &index);

// Whether the table's indexes compare this field's text without regard to case: Alpha and
// Memo fields, except in tables whose language driver is "ascii".
bool comparesWithoutCase(const TableDefinition &table, const FieldDefinition &field);

// The quoted column with the collation of its indexes, so that a comparison or an order
// written with it can seek on them.
QString collatedColumn(const TableDefinition &table, const FieldDefinition &field);

// A text as the engine compares names and NOCASE text: A to Z as a to z, every other character
// as it is. Two texts are equal that way when their folded forms are equal.
QString nocaseFolded(QStringView text);

// How long a connection waits for another program's write before it gives up, in ms: several
// programs share the file.
inline constexpr int BusyTimeoutMs = 5000;

// The SQL function of every connection that folds a text's case for every letter, not only
// A to Z ("Ñúñez" and "ÑÚÑEZ" give one text).
inline constexpr const char *CaseFoldFunction = "tolvane_casefold";

// Name of a field's validity constraint: "<field>_required", "<field>_minimum",
// "<field>_maximum", or "<field>_valid" for the type check of dates, times and money.
QString constraintName(const FieldDefinition &field, QStringView what);

// The value a program hands over, converted to the form stored in the file:
// Alpha cut to its size, empty text as NULL; dates, times and timestamps as text;
// Logical as 0/1; Money rounded to four decimals; Graphic as bytes. An invalid or null
// value is NULL.
QVariant toStored(const FieldDefinition &field, const QVariant &value);

// A stored value back in its program type: QString, double, Money, QDate, QTime,
// QDateTime (local), bool, qint32 or QByteArray; NULL gives a null QVariant.
QVariant fromStored(const FieldDefinition &field, const QVariant &stored);

// The default of a check in its program type (a null QVariant when the check has none).
QVariant defaultValue(const FieldDefinition &field, const CheckDefinition *check);

} // namespace tolvane::storage

namespace tolvane::storage {

// CREATE TABLE of a definition: a STRICT table whose validity checks are its own named
// constraints (required, minimum, maximum, the form of dates and times), with the defaults.
QString createTableSql(const TableDefinition &table);

// CREATE INDEX of every secondary index, each under "<table>__<index>", every key with the
// collation of collatedColumn().
QStringList createIndexSql(const TableDefinition &table);

} // namespace tolvane::storage
