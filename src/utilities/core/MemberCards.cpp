/*
 * Prepares a run of member cards, from the checks and the list of members to offer, through the
 * data and bar code each card prints, to clearing the tags. The functions share no state: the
 * caller passes on the member numbers taken from cardCandidates(), and the tags change only in
 * clearCardTags().
 */
#include "utilities/core/MemberCards.h"

#include "storage/core/Table.h"
#include "utilities/core/BeltOrder.h"

namespace tolvane::utilities {

namespace pd = fields::personaldetails;

// Reports the first condition that fails, so an empty member table is told before a missing group
// or card size.
Result<> cardRunCanStart(qint32 group, bool sizeChosen)
{
    const Result<int> all = Table(tables::personaldetails).count();
    if (!all)
        return all.failure();
    if (*all == 0)
        return Failure::message(
            QStringLiteral("Unable to continue because there are no personal details [L0596]"));
    if (group == 0)
        return Failure::message(QStringLiteral("No GROUP selected.. Unable to continue [L0598]"));
    if (!sizeChosen)
        return Failure::message(
            QStringLiteral("Card Size not specified. Unable to continue [L0952]"));
    return {};
}

Result<QList<CardCandidate>> cardCandidates(qint32 group, CardSelection selection)
{
    const Table members(tables::personaldetails);
    Select chosen = Select(indexes::personaldetails::surnamefirstname);
    // Both conditions apply to either selection, so a tagged member who is not in training is not
    // offered.
    chosen.where(pd::Clubnumber, group).where(pd::Trainingstatus, true);
    if (selection == CardSelection::Tagged)
        chosen.where(pd::PhotoTag, true);
    const Result<QList<Row>> rows = members.rows(chosen);
    if (!rows)
        return rows.failure();
    if (rows->isEmpty())
        return Failure::message(QStringLiteral("No members found for the GROUP you specified. ") +
                                (selection == CardSelection::Tagged ? QStringLiteral("[L1026]")
                                                                    : QStringLiteral("[L0618]")));
    QList<CardCandidate> candidates;
    for (const Row &row : *rows)
        candidates.append(
            {row.key(), row.text(pd::Firstname).trimmed() + u' ' + row.text(pd::Surname)});
    return candidates;
}

// Walks the whole member table and keeps the rows whose key is in the list. The order of the list
// therefore has no effect, a number given twice yields one card, and a number without a row is
// left out without a failure.
Result<QList<CardData>> cardData(const QList<qint32> &members)
{
    const Result<QList<Row>> rows =
        Table(tables::personaldetails).rows(Select().orderBy({pd::PersonalUnique}));
    if (!rows)
        return rows.failure();
    QList<CardData> cards;
    for (const Row &row : *rows) {
        if (!members.contains(row.key()))
            continue;
        cards.append({row.key(), capitalisedName(row.text(pd::Firstname), row.text(pd::Surname)),
                      row.text(pd::Clubname), row.date(pd::DOB), row.date(pd::Joindate),
                      row.date(pd::Licenceexpiry), row.value(pd::Image).toByteArray()});
    }
    return cards;
}

Result<QString> centreName()
{
    const Result<std::optional<Row>> centre = Table(tables::clubnames).first();
    if (!centre)
        return centre.failure();
    // Having no row is not a failure, so the caller must be ready for an empty name.
    return *centre ? (*centre)->text(fields::clubnames::Clubname) : QString();
}

// Member 1234 gives "00001234". The 8 is a minimum width, so a longer number keeps all its digits.
QString memberCardBarcode(qint32 member)
{
    return QStringLiteral("%1").arg(member, 8, 10, QLatin1Char('0'));
}

Result<> clearCardTags(const QList<qint32> &members, const QString &failureMessage)
{
    const Table table(tables::personaldetails);
    for (qint32 member : members) {
        const Result<std::optional<Row>> found = table.get(member);
        // A member who no longer exists ends the walk with the same message as a failed read.
        if (!found || !*found)
            return Failure::message(failureMessage);
        // The whole row is read and posted back with only the tag changed, so the other fields
        // keep the values just read.
        Row row = **found;
        row.set(pd::PhotoTag, false);
        if (const Result<qint32> posted = table.post(row); !posted)
            return posted.failure().withMessage(failureMessage);
    }
    return {};
}

} // namespace tolvane::utilities
