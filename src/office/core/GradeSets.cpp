#include "office/core/GradeSets.h"

#include "refeditor/core/RowToStore.h"

#include <QMap>

namespace tolvane::office {

using refeditor::OrderedDelete;

namespace {

Table grades()
{
    return Table(u"gradenames");
}

DbExpected<qint32> store(Row &row, const GradeEntry &grade)
{
    row.set(u"Gradedescription", grade.description);
    row.set(u"GradeTot", grade.sessions.trimmed().toInt());
    row.set(u"GradeStockCode", grade.stockItem);
    return grades().post(row);
}

} // namespace

Select gradesOfGroup(qint32 group)
{
    return Select(u"gradenumberindex").where(u"GroupRefno", group);
}

int countInvalidGrade(const GradeEntry &grade)
{
    bool whole = false;
    grade.sessions.trimmed().toInt(&whole);
    return int(grade.description.trimmed().isEmpty()) + int(!whole) + int(grade.stockItem == 0);
}

DbExpected<qint32> addGrade(qint32 group, const GradeEntry &grade)
{
    if (group == 0)
        return DbError{DbError::Kind::Required, grades().name(), QStringLiteral("GroupRefno"),
                       QStringLiteral("no group is chosen")};
    const DbExpected<int> count = grades().count(gradesOfGroup(group));
    if (!count)
        return count.error();
    Row row = grades().newRow();
    row.set(u"GroupRefno", group);
    row.set(u"Gradenumber", qint32(*count + 1));
    return store(row, grade);
}

DbResult updateGrade(qint32 key, const GradeEntry &grade)
{
    if (key == 0)
        return DbError{DbError::Kind::NotFound, grades().name(), {}, {}};
    DbExpected<Row> row = refeditor::rowToStore(grades(), key);
    if (!row)
        return row.error();
    return store(*row, grade).result();
}

// Members of the group hold their grade by its number: they follow it in the same
// transaction, so that no member is left holding the place of another belt.
OrderedDelete deleteGrade(qint32 key)
{
    TransactionScope transaction;
    if (!transaction)
        return {OrderedDelete::Failed::Delete, transaction.error()};
    const DbExpected<std::optional<Row>> found = grades().get(key);
    if (!found)
        return {OrderedDelete::Failed::Delete, found.error()};
    if (!*found)
        return {OrderedDelete::Failed::Delete,
                DbError{DbError::Kind::NotFound, grades().name(), {}, {}}};
    const qint32 group = (*found)->integer(u"GroupRefno");
    const qint32 number = (*found)->integer(u"Gradenumber");
    if (OrderedDelete deleted = refeditor::deleteAndCloseGap(grades(), key, u"Gradenumber",
                                                             Select().where(u"GroupRefno", group));
        !deleted.ok())
        return deleted;
    const DbExpected<int> followed =
        Table(u"personaldetails")
            .add(u"Gradenumber", -1,
                 Select()
                     .where(u"Clubnumber", group)
                     .where(u"Gradenumber", Select::Compare::Greater, number));
    if (!followed)
        return {OrderedDelete::Failed::Renumbering, followed.error()};
    if (const DbResult committed = transaction.commit(); !committed)
        return {OrderedDelete::Failed::Renumbering, committed.error()};
    return {};
}

DbExpected<PickerEntries> gradeMoveEntries(qint32 group)
{
    return refeditor::orderedEntries(grades(), gradesOfGroup(group), u"Gradedescription");
}

namespace {

// Gives each member of the group the new number of the grade it held; members of a number
// that no grade had keep theirs.
DbResult membersFollowGrades(qint32 group, const QMap<qint32, qint32> &newNumbers)
{
    const Table members(u"personaldetails");
    const DbExpected<QList<Row>> rows = members.rows(Select().where(u"Clubnumber", group));
    if (!rows)
        return rows.error();
    for (Row member : *rows) {
        const qint32 number = member.integer(u"Gradenumber");
        if (!newNumbers.contains(number) || newNumbers.value(number) == number)
            continue;
        member.set(u"Gradenumber", newNumbers.value(number));
        if (const DbExpected<qint32> posted = members.post(member); !posted)
            return posted.error();
    }
    return {};
}

} // namespace

DbResult reorderGrades(const QList<qint32> &keys)
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.error();
    QMap<qint32, qint32> newNumbers;
    qint32 group = 0;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const DbExpected<std::optional<Row>> found = grades().get(keys.at(i));
        if (!found)
            return found.error();
        if (!*found)
            return DbError{DbError::Kind::NotFound, grades().name(), {}, {}};
        group = (*found)->integer(u"GroupRefno");
        newNumbers.insert((*found)->integer(u"Gradenumber"), qint32(i + 1));
    }
    if (const DbResult renumbered = refeditor::renumberInOrder(grades(), u"Gradenumber", keys);
        !renumbered)
        return renumbered;
    if (const DbResult followed = membersFollowGrades(group, newNumbers); !followed)
        return followed;
    return transaction.commit();
}

MarkResult setDefaultMark(qint32 gradeKey, QChar mark)
{
    using Outcome = MarkResult::Outcome;
    TransactionScope transaction;
    if (!transaction)
        return {Outcome::Failed, transaction.error()};
    const DbExpected<std::optional<Row>> found = grades().get(gradeKey);
    if (!found)
        return {Outcome::Failed, found.error()};
    if (!*found)
        return {Outcome::NotFound, DbError{DbError::Kind::NotFound, grades().name(), {}, {}}};
    Row grade = **found;
    const QString code = grade.text(u"Gradecode");
    if (code == QStringLiteral("J") || code == QStringLiteral("S"))
        return {Outcome::AlreadyMarked, {}};
    const DbExpected<QList<Row>> marked =
        grades().rows(Select()
                          .where(u"GroupRefno", grade.integer(u"GroupRefno"))
                          .where(u"Gradecode", QString(mark)));
    if (!marked)
        return {Outcome::ClearFailed, marked.error()};
    for (Row other : *marked) {
        other.set(u"Gradecode", QStringLiteral(" "));
        if (const DbExpected<qint32> posted = grades().post(other); !posted)
            return {Outcome::ClearFailed, posted.error()};
    }
    grade.set(u"Gradecode", QString(mark));
    if (const DbExpected<qint32> posted = grades().post(grade); !posted)
        return {Outcome::SetFailed, posted.error()};
    if (const DbResult committed = transaction.commit(); !committed)
        return {Outcome::Failed, committed.error()};
    return {};
}

} // namespace tolvane::office
