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

DbExpected<QList<Row>> membersInTraining()
{
    return members().rows(Select(u"surnamefirstname").where(u"Trainingstatus", true));
}

DbExpected<std::optional<Row>> findMember(qint32 member)
{
    return members().get(member);
}

DbExpected<std::optional<Row>> findMemberInTraining(qint32 member)
{
    return members().first(
        Select().where(u"PersonalUnique", member).where(u"Trainingstatus", true));
}

DbExpected<int> memberCount()
{
    return members().count();
}

DbExpected<int> countAttendedSession(qint32 member)
{
    return members().add(u"GradeTot", -1, Select().where(u"PersonalUnique", member),
                         Table::Floor::Zero);
}

} // namespace tolvane::members
