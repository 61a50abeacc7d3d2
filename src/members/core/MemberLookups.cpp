#include "members/core/MemberLookups.h"

#include "storage/core/Table.h"

namespace tolvane::members {

namespace {

const Table &members()
{
    static const Table table(tables::personaldetails);
    return table;
}

} // namespace

Result<int> memberCount()
{
    return members().count();
}

Result<QList<Row>> membersInTraining()
{
    return members().rows(Select(indexes::personaldetails::surnamefirstname)
                              .where(fields::personaldetails::Trainingstatus, true));
}

Result<std::optional<Row>> memberInTraining(qint32 number)
{
    return members().first(Select()
                               .where(fields::personaldetails::PersonalUnique, number)
                               .where(fields::personaldetails::Trainingstatus, true));
}

Result<std::optional<Row>> memberByNumber(qint32 number)
{
    return members().get(number);
}

Result<int> countSessionTowardsGrading(qint32 number)
{
    return members().add(fields::personaldetails::GradeTot, -1,
                         Select().where(fields::personaldetails::PersonalUnique, number),
                         Table::Floor::Zero);
}

} // namespace tolvane::members
