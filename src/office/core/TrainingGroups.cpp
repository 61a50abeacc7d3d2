#include "office/core/TrainingGroups.h"

#include "refeditor/core/RowToStore.h"

#include <tuple>

namespace tolvane::office {

using refeditor::rowToStore;

namespace {

constexpr qint32 martialArt = 1;

Table groups()
{
    return Table(u"groupnames");
}

DbExpected<qint32> store(qint32 key, const GroupEntry &group)
{
    DbExpected<Row> row = rowToStore(groups(), key);
    if (!row)
        return row.error();
    row->set(u"Clubname", group.name);
    row->set(u"ClubType", group.type);
    row->set(u"Clubinstructor", group.instructor);
    row->set(u"Maxnumber", group.largestClass ? QVariant(*group.largestClass) : QVariant());
    for (int day = 0; day < 7; ++day)
        row->set(groupWeekdayFields().at(day), group.days.at(day));
    return groups().post(*row);
}

// The two grades are one write: a group never gets a junior grade without its senior one.
DbResult addDefaultGrades(qint32 group, qint32 type)
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.error();
    const bool martial = type == martialArt;
    const QString notApplicable = QStringLiteral("Not Applicable");
    const Table grades(u"gradenames");
    for (const auto &[number, mark, description] :
         {std::tuple{1, QStringLiteral("J"), QStringLiteral("Default Junior Grade")},
          std::tuple{2, QStringLiteral("S"), QStringLiteral("Default Senior Grade")}}) {
        const DbExpected<qint32> inserted =
            grades.insert({{u"GroupRefno", group},
                           {u"Gradenumber", number},
                           {u"Gradecode", mark},
                           {u"Gradedescription", martial ? description : notApplicable},
                           {u"GradeTot", 0}});
        if (!inserted)
            return inserted.error();
    }
    return transaction.commit();
}

} // namespace

const QStringList &groupTypeChoices()
{
    static const QStringList choices{QStringLiteral("SELECT GROUP TYPE"),
                                     QStringLiteral("MARTIAL ART"),
                                     QStringLiteral("NON MARTIAL ART")};
    return choices;
}

const QStringList &groupWeekdayFields()
{
    static const QStringList fields{QStringLiteral("Sunday"),   QStringLiteral("Monday"),
                                    QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"),
                                    QStringLiteral("Thursday"), QStringLiteral("Friday"),
                                    QStringLiteral("Saturday")};
    return fields;
}

Select groupsInOrder()
{
    return Select();
}

int countInvalidGroup(const GroupEntry &group)
{
    return int(group.name.trimmed().isEmpty()) + int(group.instructor == 0) +
           int(group.type < 1 || group.type > 2);
}

NewGroup addGroup(const GroupEntry &group)
{
    const DbExpected<qint32> stored = store(0, group);
    if (!stored)
        return {stored, {}};
    return {stored, addDefaultGrades(*stored, group.type)};
}

DbResult updateGroup(qint32 key, const GroupEntry &group)
{
    if (key == 0)
        return DbError{DbError::Kind::NotFound, groups().name(), {}, {}};
    return store(key, group).result();
}

DbResult deleteGroup(qint32 key)
{
    return groups().remove(key);
}

} // namespace tolvane::office
