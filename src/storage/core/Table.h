#pragma once

// The data layer: the tables of the shared database, read and written through their
// definitions on the connection "Tolvane". Every statement is built from the definitions
// (identifiers quoted) with the values bound; no SQL text is ever made from a value.
//
// A domain operation reads and writes like this (promoting a member, in short); tables,
// fields and indexes are named by the constants of storage/core/Fields.h:
//
//     Result<> promote(qint32 member, const Row &grade, QDate gradingDay)
//     {
//         namespace pd = fields::personaldetails;
//         TransactionScope transaction;              // one user action: all or nothing
//         if (!transaction)
//             return transaction.failure();
//         const Table members(tables::personaldetails);
//         const Result<std::optional<Row>> found = members.get(member);
//         if (!found)
//             return found.failure();
//         if (!*found)
//             return Failure::message(QStringLiteral("... [TAG]"));
//         Row row = **found;
//         row.set(pd::Gradenumber, grade.integer(fields::gradenames::Gradenumber));
//         row.set(pd::Gradedescription, grade.text(fields::gradenames::Gradedescription));
//         row.set(pd::GradePassdate, gradingDay);
//         if (const Result<qint32> posted = members.post(row); !posted)
//             return posted.failure();               // a refused check names its field
//         const Result<qint32> history = Table(tables::oldgrades).insert(
//             {{fields::oldgrades::Gradepersonunique, member},
//              {fields::oldgrades::Gradenumber, grade.integer(fields::gradenames::Gradenumber)},
//              {fields::oldgrades::Gradepassdate, gradingDay}}); // the rest take their defaults
//         if (!history)
//             return history.failure();
//         return transaction.commit();               // nothing stays unless this succeeds
//     }
//
// Reading in the order of an index, with a key or conditions, and counting in one statement:
//
//     members.rows(Select(indexes::personaldetails::surnamefirstname)
//                      .where(pd::Trainingstatus, true));
//     licences.rows(Select(indexes::oldlicences::idxreference_date).key({member})); // latest first
//     cashbook.findKey(indexes::cashbook::idxCashBookPYMD, {member, year, month, day});
//     members.findNearest(indexes::personaldetails::surnamefirstname, {surname, firstname});
//     extras.add(fields::cbextras::NumLessons, -1,
//                Select().where(fields::cbextras::PersonalUnique, member), Table::Floor::Zero);
//
// A failed read or write comes back as the Result's Failure with what the data layer said
// (Failure::detail()); the operation puts its message on it with withMessage().
//
// Windows show a table through TableModel (a grid) and CurrentRow (the row under the
// navigator, with its edits); see those headers.

#include "storage/core/Field.h"
#include "storage/core/Fields.h"
#include "storage/core/ReadOnlyConnection.h"
#include "storage/core/Result.h"
#include "storage/core/Row.h"
#include "storage/core/Select.h"
#include "storage/core/TransactionScope.h"

#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace tolvane {

// A table of the shared database, opened by its name in any case, with or without ".DB". A
// handle is a small value: copy it freely. A name that names no table gives a handle whose
// every call fails with DataError::Kind::UnknownTable. Name tables by their constants
// (tables::personaldetails); the name as text is for code not yet using them.
//
// A table reads and writes through the program's own connection "Tolvane", on the thread that
// opened it; one made for a read-only connection reads through that one (a thread that reads
// while the program starts, a report's snapshot), and every write through it is refused.
class Table
{
public:
    enum class Floor
    {
        None,
        Zero, // a counter never goes below 0
    };

    explicit Table(TableId table);
    explicit Table(QStringView name);
    Table(TableId table, const storage::ReadOnlyConnection &connection);

    const TableDefinition *definition() const { return m_table; }
    // The table's name without extension ("personaldetails"), or the name asked for.
    QString name() const;

    // Success when the table is known and present in the open database.
    Result<> check() const;

    // A new row holding the table's defaults, not written yet.
    Row newRow() const;

    // The rows chosen by select, in its order.
    Result<QList<Row>> rows(const Select &select = Select()) const;
    // Each of those rows in turn, without holding them all: for reading a whole table once.
    // The row handed to take is only valid during the call. take may use the data layer as
    // any code does, on the same connection: read other rows of this or other tables, run
    // hundreds of other statements, write; the statement being walked is never reused or
    // dropped meanwhile. Whether the walk then meets a row that take wrote is not defined:
    // collect what is to change and write it after the walk.
    Result<> forEachRow(const Select &select, const std::function<void(const Row &)> &take) const;
    // Only some fields of those rows (indexes into the definition's fields), in that order:
    // what a long list shows, without reading the rest of each row.
    Result<QList<QVariantList>> values(const Select &select, const QList<int> &fields) const;
    // Up to count of those rows, starting at the 0-based position offset of the select's order:
    // a grid over half a million rows reads only the rows it shows, a window at a time. Told how
    // many rows the select holds, a window in the later half is read backwards from the end, so
    // that the last rows come back as soon as the first.
    Result<QList<Row>> window(const Select &select, int offset, int count, int total = -1) const;
    // The first of those rows; nullopt when there is none.
    Result<std::optional<Row>> first(const Select &select = Select()) const;
    Result<int> count(const Select &select = Select()) const;
    // How many of those rows there are for each value of the select's order fields, compared
    // as that order compares them, in that order: what a long report needs to lay out its pages
    // before it reads the rows of any page.
    struct Count
    {
        QVariantList values; // of the order fields, as the program holds them
        int rows = 0;
    };
    Result<QList<Count>> counts(const Select &select) const;
    // The row with this key.
    Result<std::optional<Row>> get(qint32 key) const;
    // The first row, in the index's order, whose leading fields of the index equal the key.
    Result<std::optional<Row>> findKey(IndexId index, const QVariantList &key) const;
    Result<std::optional<Row>> findKey(QStringView index, const QVariantList &key) const;
    // The first row, in the index's order, at or after the key ("smi" finds the first Smith).
    // A key that sorts after every row gives the last row; an empty value ends the key, so
    // ("Smith", "") starts at the first Smith. nullopt only when the table has no row.
    Result<std::optional<Row>> findNearest(IndexId index, const QVariantList &key) const;
    Result<std::optional<Row>> findNearest(QStringView index, const QVariantList &key) const;

    // Writes the row: a new row is inserted, a read one updated in the fields that were
    // changed. The validity checks of the definition are applied first; a refused check names
    // its field and nothing is written. Returns the row's key (a new row gets its key).
    Result<qint32> post(Row &row) const;
    // Writes the changed fields of a read row only where they still hold what they held when
    // asRead was read: when another program changed one of them meanwhile nothing is written
    // and the failure (Changed) names the field; a row deleted meanwhile is NotFound.
    Result<qint32> post(Row &row, const Row &asRead) const;
    // The 0-based position of the row among the select's rows, in its order: the rows that
    // come before it, counted, so that a grid finds a row it has just written.
    Result<int> position(const Select &select, const Row &row) const;
    // Inserts a new row: the table's defaults with these fields set.
    Result<qint32> insert(std::initializer_list<std::pair<Field, QVariant>> values) const;
    Result<qint32> insert(std::initializer_list<std::pair<QStringView, QVariant>> values) const;
    // Deletes the row with this key (NotFound when there is none).
    Result<> remove(qint32 key) const;
    // Deletes the rows chosen by select (its order does not matter); the number deleted.
    Result<int> removeRows(const Select &select) const;
    // Adds amount to a whole-number field of the chosen rows in one statement (an empty field
    // counts as 0), so that programs sharing the file never lose a change; with Floor::Zero the
    // result is at least 0. Returns the number of rows changed.
    Result<int> add(Field field, qint32 amount, const Select &rows,
                    Floor floor = Floor::None) const;
    Result<int> add(QStringView field, qint32 amount, const Select &rows,
                    Floor floor = Floor::None) const;

private:
    QSqlDatabase connection() const;

    const TableDefinition *m_table = nullptr;
    QString m_name;
    QString m_connection; // empty for the program's own
};

} // namespace tolvane
