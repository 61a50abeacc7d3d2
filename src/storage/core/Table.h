#pragma once

// The data layer: the tables of the shared database, read and written through their
// definitions on the connection "Tolvane". Every statement is built from the definitions
// (identifiers quoted) with the values bound; no SQL text is ever made from a value.
//
// A domain operation reads and writes like this (promoting a member, in short):
//
//     DbResult promote(qint32 member, const Row &grade, QDate gradingDay)
//     {
//         TransactionScope transaction;              // one user action: all or nothing
//         if (!transaction)
//             return transaction.error();
//         const Table members(u"personaldetails.DB");
//         const DbExpected<std::optional<Row>> found = members.get(member);
//         if (!found)
//             return found.error();
//         if (!*found)
//             return DbError{DbError::Kind::NotFound, members.name(), {}, {}};
//         Row row = **found;
//         row.set(u"Gradenumber", grade.integer(u"Gradenumber"));
//         row.set(u"Gradedescription", grade.text(u"Gradedescription"));
//         row.set(u"GradePassdate", gradingDay);
//         if (const DbExpected<qint32> posted = members.post(row); !posted)
//             return posted.error();                 // a refused check names its field
//         const DbExpected<qint32> history = Table(u"oldgrades").insert(
//             {{u"Gradepersonunique", member},
//              {u"Gradenumber", grade.integer(u"Gradenumber")},
//              {u"Gradepassdate", gradingDay}});     // the other fields take their defaults
//         if (!history)
//             return history.error();
//         return transaction.commit();               // nothing stays unless this succeeds
//     }
//
// Reading in the order of an index, with a key or conditions, and counting in one statement:
//
//     members.rows(Select(u"surnamefirstname").where(u"Trainingstatus", true));
//     licences.rows(Select(u"idxreference_date").key({member}));    // detail rows, latest first
//     cashbook.findKey(u"idxCashBookPYMD", {member, year, month, day});
//     members.findNearest(u"surnamefirstname", {typedSurname, typedFirstname});
//     extras.add(u"NumLessons", -1, Select().where(u"PersonalUnique", member), Table::Floor::Zero);
//
// Windows show a table through TableModel (a grid) and CurrentRow (the row under the
// navigator, with its edits); see those headers.

#include "storage/core/DbResult.h"
#include "storage/core/Row.h"
#include "storage/core/Select.h"
#include "storage/core/TransactionScope.h"

#include <QList>
#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

namespace tolvane {

// A table of the shared database, opened by its name in any case, with or without ".DB". A
// handle is a small value: copy it freely. A name that names no table gives a handle whose
// every call fails with DbError::Kind::UnknownTable.
class Table
{
public:
    enum class Floor
    {
        None,
        Zero, // a counter never goes below 0
    };

    explicit Table(QStringView name);

    const TableDefinition *definition() const { return m_table; }
    // The table's name without extension ("personaldetails"), or the name asked for.
    QString name() const;

    // Success when the table is known and present in the open database.
    DbResult check() const;

    // A new row holding the table's defaults, not written yet.
    Row newRow() const;

    // The rows chosen by select, in its order.
    DbExpected<QList<Row>> rows(const Select &select = Select()) const;
    // The first of those rows; nullopt when there is none.
    DbExpected<std::optional<Row>> first(const Select &select = Select()) const;
    DbExpected<int> count(const Select &select = Select()) const;
    // The row with this key.
    DbExpected<std::optional<Row>> get(qint32 key) const;
    // The first row, in the index's order, whose leading fields of the index equal the key.
    DbExpected<std::optional<Row>> findKey(QStringView index, const QVariantList &key) const;
    // The first row, in the index's order, at or after the key ("smi" finds the first Smith).
    // A key that sorts after every row gives the last row; an empty value ends the key, so
    // ("Smith", "") starts at the first Smith. nullopt only when the table has no row.
    DbExpected<std::optional<Row>> findNearest(QStringView index, const QVariantList &key) const;

    // Writes the row: a new row is inserted, a read one updated in the fields that were
    // changed. The validity checks of the definition are applied first; a refused check names
    // its field and nothing is written. Returns the row's key (a new row gets its key).
    DbExpected<qint32> post(Row &row) const;
    // Inserts a new row: the table's defaults with these fields set.
    DbExpected<qint32> insert(std::initializer_list<std::pair<QStringView, QVariant>> values) const;
    // Deletes the row with this key (NotFound when there is none).
    DbResult remove(qint32 key) const;
    // Deletes the rows chosen by select (its order does not matter); the number deleted.
    DbExpected<int> removeRows(const Select &select) const;
    // Adds amount to a whole-number field of the chosen rows in one statement (an empty field
    // counts as 0), so that programs sharing the file never lose a change; with Floor::Zero the
    // result is at least 0. Returns the number of rows changed.
    DbExpected<int> add(QStringView field, qint32 amount, const Select &rows,
                        Floor floor = Floor::None) const;

private:
    const TableDefinition *m_table = nullptr;
    QString m_name;
};

} // namespace tolvane
