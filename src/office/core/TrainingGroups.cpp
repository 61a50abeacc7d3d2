/*
 * Stores, updates and deletes training groups and gives a new group its two starting grades.
 * addGroup and updateGroup share store(), where key 0 stands for a new row; addGroup then passes
 * the new key to addDefaultGrades. The group is stored before the grades' transaction opens, so a
 * failure there is reported beside the group's key, not in place of it.
 */
#include "office/core/TrainingGroups.h"

#include "refeditor/core/RowToStore.h"
#include "storage/core/Fields.h"

#include <tuple>

namespace tolvane::office {

namespace group = fields::groupnames;

namespace {

// The value is the position in groupTypeChoices: 1 is MARTIAL ART, 2 is NON MARTIAL ART.
constexpr qint32 martialArt = 1;

Result<qint32> store(qint32 key, const GroupEntry &entry, const QString &failed)
{
    const Table groups(tables::groupnames);
    Result<Row> row = refeditor::rowToStore(groups, key, failed);
    if (!row)
        return row.failure();
    row->set(group::Clubname, entry.name);
    row->set(group::ClubType, entry.type);
    row->set(group::Clubinstructor, entry.instructor);
    // An absent number is written as an empty QVariant, which keeps it apart from an entered 0.
    row->set(group::Maxnumber, entry.largestClass ? QVariant(*entry.largestClass) : QVariant());
    // Both arrays are read by the same index, so entry.days has to run from Sunday to Saturday
    // like groupWeekdayFields.
    for (int day = 0; day < 7; ++day)
        row->set(groupWeekdayFields().at(day), entry.days.at(day));
    return refeditor::storeRow(groups, *row, failed);
}

// The two grades are one write: a group never gets a junior grade without its senior one.
Result<> addDefaultGrades(qint32 groupKey, qint32 type)
{
    namespace grade = fields::gradenames;
    const QString failed = QStringLiteral(
        "ADDING GROUPS: Unable to INSERT new record in the GRADES Table [TL:L10400]");
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure().withMessage(failed);
    const bool martial = type == martialArt;
    const QString notApplicable = QStringLiteral("Not Applicable");
    const Table grades(tables::gradenames);
    for (const auto &[number, mark, description] :
         {std::tuple{1, QStringLiteral("J"), QStringLiteral("Default Junior Grade")},
          std::tuple{2, QStringLiteral("S"), QStringLiteral("Default Senior Grade")}}) {
        // Either type gets both rows: a group of type 2 has J and S as well, each described as Not
        // Applicable.
        const Result<qint32> inserted =
            grades.insert({{grade::GroupRefno, groupKey},
                           {grade::Gradenumber, number},
                           {grade::Gradecode, mark},
                           {grade::Gradedescription, martial ? description : notApplicable},
                           {grade::GradeTot, 0}});
        if (!inserted)
            return inserted.failure().withMessage(failed);
    }
    if (const Result<> committed = transaction.commit(); !committed)
        return committed.failure().withMessage(failed);
    return {};
}

} // namespace

const QStringList &groupTypeChoices()
{
    // Position 0 is the prompt, not a type; countInvalidGroup refuses a type of 0.
    static const QStringList choices{QStringLiteral("SELECT GROUP TYPE"),
                                     QStringLiteral("MARTIAL ART"),
                                     QStringLiteral("NON MARTIAL ART")};
    return choices;
}

const std::array<Field, 7> &groupWeekdayFields()
{
    static constexpr std::array<Field, 7> days{group::Sunday,    group::Monday,   group::Tuesday,
                                               group::Wednesday, group::Thursday, group::Friday,
                                               group::Saturday};
    return days;
}

Select groupsInOrder()
{
    return Select();
}

int countInvalidGroup(const GroupEntry &entry)
{
    // A name of spaces, no instructor and a type other than 1 or 2 each add one, so the result
    // runs from 0 to 3.
    return int(entry.name.trimmed().isEmpty()) + int(entry.instructor == 0) +
           int(entry.type < 1 || entry.type > 2);
}

NewGroup addGroup(const GroupEntry &entry)
{
    const Result<qint32> stored = store(
        0, entry, QStringLiteral("Unable to INSERT new record in the GROUPS Table [TL:L5605]"));
    // Without a stored group there is no key to give the grades. The second result then holds no
    // failure, so the caller has to look at the first one before it.
    if (!stored)
        return {stored, Result<>()};
    return {stored, addDefaultGrades(*stored, entry.type)};
}

Result<qint32> updateGroup(qint32 key, const GroupEntry &entry)
{
    const QString failed = QStringLiteral("Unable to UPDATE record in the GROUPS Table [TL:L5544]");
    // store() takes key 0 as a new group, so without this check an update that lacks a key would
    // add a group.
    if (key == 0)
        return Failure(
                   DataError{DataError::Kind::NotFound, Table(tables::groupnames).name(), {}, {}})
            .withMessage(failed);
    return store(key, entry, failed);
}

Result<> deleteGroup(qint32 key)
{
    if (const Result<> removed = Table(tables::groupnames).remove(key); !removed)
        return removed.failure().withMessage(
            QStringLiteral("Unable to DELETE GROUP Details Record. [TL:L5433]"));
    return {};
}

} // namespace tolvane::office
