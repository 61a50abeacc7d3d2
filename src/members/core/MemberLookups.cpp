#include "members/core/MemberLookups.h"

#include "storage/core/Table.h"

namespace tolvane::members {

namespace {

const Table &members()
{
    static const Table table(u"personaldetails");
    return table;
}

} // namespace

DbExpected<int> memberCount()
{
    return members().count();
}

DbExpected<QList<Row>> membersInTraining()
{
    return members().rows(Select(u"surnamefirstname").where(u"Trainingstatus", true));
}

DbExpected<std::optional<Row>> memberInTraining(qint32 number)
{
    return members().first(
        Select().where(u"PersonalUnique", number).where(u"Trainingstatus", true));
}

DbExpected<std::optional<Row>> memberByNumber(qint32 number)
{
    return members().get(number);
}

DbExpected<int> countSessionTowardsGrading(qint32 number)
{
    return members().add(u"GradeTot", -1, Select().where(u"PersonalUnique", number),
                         Table::Floor::Zero);
}

} // namespace tolvane::members
