/*
 * Reads and counts member rows and takes an attended session off a member's count. The functions
 * share one Table object, and except for countAttendedSession they only read.
 */
#include "members/core/MemberLookups.h"

#include "storage/core/Table.h"

namespace tolvane::members {

namespace pd = fields::personaldetails;

namespace {

const Table &members()
{
    static const Table table(tables::personaldetails);
    return table;
}

} // namespace

Result<QList<Row>> membersInTraining()
{
    return members().rows(
        Select(indexes::personaldetails::surnamefirstname).where(pd::Trainingstatus, true));
}

Result<std::optional<Row>> findMember(qint32 member)
{
    return members().get(member);
}

Result<std::optional<Row>> findMemberInTraining(qint32 member)
{
    // Testing key and flag in one query gives nullopt both for an unknown member and for one not
    // in training.
    return members().first(
        Select().where(pd::PersonalUnique, member).where(pd::Trainingstatus, true));
}

Result<int> memberCount()
{
    return members().count();
}

Result<int> countAttendedSession(qint32 member)
{
    return members().add(pd::GradeTot, -1, Select().where(pd::PersonalUnique, member),
                         Table::Floor::Zero);
}

} // namespace tolvane::members
