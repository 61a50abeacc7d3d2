#include "office/core/GradeSets.h"

#include "refeditor/core/RowToStore.h"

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

OrderedDelete deleteGrade(qint32 key)
{
    const DbExpected<std::optional<Row>> found = grades().get(key);
    if (!found)
        return {OrderedDelete::Failed::Delete, found.error()};
    if (!*found)
        return {OrderedDelete::Failed::Delete,
                DbError{DbError::Kind::NotFound, grades().name(), {}, {}}};
    return refeditor::deleteAndCloseGap(
        grades(), key, u"Gradenumber",
        Select().where(u"GroupRefno", (*found)->integer(u"GroupRefno")));
}

DbExpected<PickerEntries> gradeMoveEntries(qint32 group)
{
    return refeditor::orderedEntries(grades(), gradesOfGroup(group), u"Gradedescription");
}

DbResult reorderGrades(const QList<qint32> &keys)
{
    return refeditor::renumberInOrder(grades(), u"Gradenumber", keys);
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
