/*
 * Reads the group and instructor tables into plain lists for pickers, afresh on each call; a
 * failed read is returned under a message with its own code, so the two can be told apart.
 */
#include "scheduler/core/SessionPickers.h"

#include "storage/core/Fields.h"
#include "storage/core/Table.h"

namespace tolvane::scheduler {

namespace gn = fields::groupnames;
namespace in = fields::instructor;

Result<QList<SessionType>> sessionTypes()
{
    const Result<QList<Row>> rows =
        Table(tables::groupnames).rows(Select(indexes::groupnames::idxClubName));
    if (!rows)
        return rows.failure().withMessage(
            QStringLiteral("Unable to load combo box with SESSION names. [L0612]"));
    QList<SessionType> types;
    // Rows are appended as they come, so the list's order rests on the idxClubName index chosen
    // above.
    for (const Row &row : *rows)
        types.append(
            {row.text(gn::Clubname), row.integer(gn::ClubUnique), row.integer(gn::Clubinstructor)});
    return types;
}

Result<PickerEntries> instructorEntries()
{
    const Result<QList<Row>> rows =
        Table(tables::instructor).rows(Select().orderBy({in::InstructorUnique}));
    if (!rows)
        return rows.failure().withMessage(
            QStringLiteral("Unable to load combo box with INSTRUCTOR names. [L0497]"));
    PickerEntries entries;
    for (const Row &row : *rows)
        entries.append({row.text(in::Clubinstructor), row.integer(in::InstructorUnique)});
    return entries;
}

} // namespace tolvane::scheduler
