/*
 * Keeps each group's grades numbered from 1 and the members' Gradenumber in step with them.
 * Members refer to a grade by its number within the group and not by its key, so deleteGrade and
 * reorderGrades change grades and members in one transaction and commit last. setDefaultMark
 * likewise clears the old mark and sets the new one in a single transaction. Storing a grade
 * touches no member, because a new grade goes to the end and an edited one keeps its number.
 */
#include "office/core/GradeSets.h"

#include "refeditor/core/OrderedRows.h"
#include "refeditor/core/RowToStore.h"
#include "storage/core/Fields.h"

#include <QMap>

namespace tolvane::office {

namespace grade = fields::gradenames;
namespace member = fields::personaldetails;

namespace {

// For a read that succeeded but found no grade under the key; callers put their own message over
// it.
Failure notFound()
{
    return DataError{DataError::Kind::NotFound, Table(tables::gradenames).name(), {}, {}};
}

// Gives each member of the group the new number of the grade it held; members of a number
// that no grade had keep theirs.
Result<> membersFollowGrades(qint32 group, const QMap<qint32, qint32> &newNumbers)
{
    const Table members(tables::personaldetails);
    const Result<QList<Row>> rows = members.rows(Select().where(member::Clubnumber, group));
    if (!rows)
        return rows.failure();
    for (Row row : *rows) {
        // Each member is read once and moved from the number held at that time, so when grades 1
        // and 2 change places nobody is moved twice. Numbers that stay the same are not written.
        const qint32 number = row.integer(member::Gradenumber);
        if (!newNumbers.contains(number) || newNumbers.value(number) == number)
            continue;
        row.set(member::Gradenumber, newNumbers.value(number));
        if (const Result<qint32> posted = members.post(row); !posted)
            return posted.failure();
    }
    return {};
}

// The messages of one default mark.
struct MarkTexts
{
    QString alreadyMarked, clearFailed, notFound, setFailed, failed;
};

MarkTexts markTexts(QChar mark)
{
    // Only 'J' selects the first set of messages; any other mark gets the second.
    if (mark == QLatin1Char('J'))
        return {QStringLiteral("Unable to set the default: possibly already set! [TL:L6022]"),
                QStringLiteral("Unable to update grade code. [TL:L6037]"),
                QStringLiteral("Unable to locate grade record to update. [TL:L6046]"),
                QStringLiteral("Unable to update grade code. [TL:L6054]"),
                QStringLiteral("Unable to remove and reset default. [TL:L6059]")};
    return {QStringLiteral("Unable to set the default: possibly already set! [TL:L6086]"),
            QStringLiteral("Unable to update grade code. [TL:L6101]"),
            QStringLiteral("Unable to locate grade record to update. [TL:L6110]"),
            QStringLiteral("Unable to update grade code. [TL:L6118]"),
            QStringLiteral("Unable to remove and reset default. [TL:L6123]")};
}

} // namespace

Select gradesOfGroup(qint32 group)
{
    return Select(indexes::gradenames::gradenumberindex).where(grade::GroupRefno, group);
}

int countInvalidGrade(const GradeEntry &entry)
{
    bool whole = false;
    entry.sessions.trimmed().toInt(&whole);
    // Each condition adds one: a blank description with sessions "12.5" and no stock item gives 3.
    // Blank sessions are not a whole number either.
    return int(entry.description.trimmed().isEmpty()) + int(!whole) + int(entry.stockItem == 0);
}

Result<qint32> storeGrade(qint32 group, qint32 key, const GradeEntry &entry)
{
    const QString failed =
        key == 0 ? QStringLiteral("Unable to INSERT record into Grades Table [TL:L5827]")
                 : QStringLiteral("Unable to UPDATE Grades Table [TL:L5881]");
    const Table grades(tables::gradenames);
    // The group matters only for a new grade; an existing one keeps the GroupRefno it has,
    // whatever group is passed.
    if (key == 0 && group == 0)
        return Failure(DataError{DataError::Kind::Required, grades.name(),
                                 grade::GroupRefno.name().toString(),
                                 QStringLiteral("no group is chosen")})
            .withMessage(failed);
    Result<Row> row = refeditor::rowToStore(grades, key, failed);
    if (!row)
        return row.failure();
    if (key == 0) {
        // Counts within the group only: a group with five grades gives the new one number 6,
        // however many grades other groups have.
        const Result<int> count = grades.count(gradesOfGroup(group));
        if (!count)
            return count.failure().withMessage(failed);
        row->set(grade::GroupRefno, group);
        row->set(grade::Gradenumber, qint32(*count + 1));
    }
    row->set(grade::Gradedescription, entry.description);
    // toInt gives 0 for text that is no whole number, so the caller must have refused such an
    // entry through countInvalidGrade.
    row->set(grade::GradeTot, entry.sessions.trimmed().toInt());
    row->set(grade::GradeStockCode, entry.stockItem);
    return refeditor::storeRow(grades, *row, failed);
}

// Members of the group hold their grade by its number: they follow it in the same
// transaction, so that no member is left holding the place of another belt.
Result<> deleteGrade(qint32 key)
{
    const refeditor::OrderedDeleteMessages messages{
        QStringLiteral("Unable to delete Grade Record. [TL:L5715]"),
        QStringLiteral("Unable to perform the renumbering of the Grade Records. [TL:L5708]")};
    const Table grades(tables::gradenames);
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure().withMessage(messages.deleteFailed);
    // The grade is read before it is deleted, because its group and number are needed afterwards
    // to find the members to move.
    const Result<std::optional<Row>> found = grades.get(key);
    if (!found)
        return found.failure().withMessage(messages.deleteFailed);
    if (!*found)
        return notFound().withMessage(messages.deleteFailed);
    const qint32 group = (*found)->integer(grade::GroupRefno);
    const qint32 number = (*found)->integer(grade::Gradenumber);
    if (const Result<> deleted = refeditor::deleteAndCloseGap(
            grades, key, grade::Gradenumber, Select().where(grade::GroupRefno, group), messages);
        !deleted)
        return deleted;
    // Deleting grade 3 of 5 turns grades 4 and 5 into 3 and 4, and members holding 4 or 5 go down
    // by one with them. Greater leaves out the members on 3 itself, who keep that number.
    const Result<int> followed =
        Table(tables::personaldetails)
            .add(member::Gradenumber, -1,
                 Select()
                     .where(member::Clubnumber, group)
                     .where(member::Gradenumber, Select::Compare::Greater, number));
    if (!followed)
        return followed.failure().withMessage(messages.renumberingFailed);
    // Reached only when the delete, the renumbering and the members' move have all succeeded.
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure().withMessage(messages.renumberingFailed);
    return {};
}

Result<PickerEntries> gradeMoveEntries(qint32 group)
{
    const Result<PickerEntries> entries = refeditor::orderedEntries(
        Table(tables::gradenames), gradesOfGroup(group), grade::Gradedescription);
    if (!entries)
        return entries.failure().withMessage(
            QStringLiteral("Unable to load Grade Records into list box. [TL:L5774]"));
    return entries;
}

Result<> reorderGrades(const QList<qint32> &keys)
{
    const QString failed =
        QStringLiteral("Unable to update the Grades Table after move. [TL:L5990]");
    const Table grades(tables::gradenames);
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure().withMessage(failed);
    // Maps old number to new and must be filled before renumberInOrder overwrites the old ones. If
    // the grades numbered 1, 2, 3 are put in the order 3, 1, 2, the map holds 3 to 1, 1 to 2 and 2
    // to 3.
    QMap<qint32, qint32> newNumbers;
    qint32 group = 0;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const Result<std::optional<Row>> found = grades.get(keys.at(i));
        if (!found)
            return found.failure().withMessage(failed);
        if (!*found)
            return notFound().withMessage(failed);
        // The group of the last key stands for the whole list, so the keys must all belong to one
        // group, as those from gradeMoveEntries do. With an empty list the map stays empty and no
        // member is changed.
        group = (*found)->integer(grade::GroupRefno);
        newNumbers.insert((*found)->integer(grade::Gradenumber), qint32(i + 1));
    }
    if (const Result<> renumbered = refeditor::renumberInOrder(grades, grade::Gradenumber, keys);
        !renumbered)
        return renumbered.failure().withMessage(failed);
    if (const Result<> followed = membersFollowGrades(group, newNumbers); !followed)
        return followed.failure().withMessage(failed);
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure().withMessage(failed);
    return {};
}

Result<> setDefaultMark(qint32 gradeKey, QChar mark)
{
    const MarkTexts texts = markTexts(mark);
    const Table grades(tables::gradenames);
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure().withMessage(texts.failed);
    const Result<std::optional<Row>> found = grades.get(gradeKey);
    if (!found)
        return found.failure().withMessage(texts.failed);
    if (!*found)
        return notFound().withMessage(texts.notFound);
    Row marked = **found;
    const QString code = marked.text(grade::Gradecode);
    // Either mark refuses the grade, not just the one being set: Gradecode holds a single mark, so
    // setting "S" on the junior default would overwrite its "J".
    if (code == QStringLiteral("J") || code == QStringLiteral("S"))
        return Failure::message(texts.alreadyMarked);
    // Reads every grade of the group with this mark, so that if several carry it all are cleared.
    // The group's other mark is not touched.
    const Result<QList<Row>> holders =
        grades.rows(Select()
                        .where(grade::GroupRefno, marked.integer(grade::GroupRefno))
                        .where(grade::Gradecode, QString(mark)));
    if (!holders)
        return holders.failure().withMessage(texts.clearFailed);
    for (Row other : *holders) {
        other.set(grade::Gradecode, QStringLiteral(" "));
        if (const Result<qint32> posted = grades.post(other); !posted)
            return posted.failure().withMessage(texts.clearFailed);
    }
    // Set after the old holders are cleared; a failure at either step returns before the commit.
    marked.set(grade::Gradecode, QString(mark));
    if (const Result<qint32> posted = grades.post(marked); !posted)
        return posted.failure().withMessage(texts.setFailed);
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure().withMessage(texts.failed);
    return {};
}

} // namespace tolvane::office
