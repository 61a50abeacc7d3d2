/*
 * Works out each member's next grade, stores it as a proposal in tempgrade and later turns the
 * included proposals into real grades. makeProposals() picks the members with runMembers() and
 * writes their proposals excluded; setIncluded() and changeProposedGrade() then edit them one at a
 * time. commitProposals() reads the table back and promotes member by member. The table is the
 * only link between these stages, so clearProposals() has to come before a new run, or proposals
 * of members outside it would be committed too.
 */
#include "utilities/core/Promotion.h"

#include "storage/core/Table.h"

#include <algorithm>

namespace tolvane::utilities {

namespace pd = fields::personaldetails;
namespace tg = fields::tempgrade;

namespace {

QString tagged(RunKind kind, const char *update, const char *simulation)
{
    return QString::fromLatin1(kind == RunKind::Update ? update : simulation);
}

// Creates the member's proposal or overwrites the one he has, so he keeps a single row. With
// nullopt for included, an existing row keeps its Selected value and a new one stays excluded;
// makeProposals() passes false, which also resets a proposal left from an earlier run.
Result<> writeProposal(qint32 member, const Grade &grade, std::optional<bool> included)
{
    const Table proposals(tables::tempgrade);
    const Result<std::optional<Row>> found = proposalOf(member);
    if (!found)
        return found.failure();
    Row row = *found ? **found : proposals.newRow();
    if (!*found) {
        row.set(tg::PNumber, member);
        row.set(tg::Selected, false);
    }
    row.set(tg::GNumber, grade.number);
    row.set(tg::GDesc, grade.description);
    row.set(tg::GTotal, grade.sessions);
    row.set(tg::GStockCode, grade.beltStockItem);
    if (included)
        row.set(tg::Selected, *included);
    return proposals.post(row).result();
}

// Updates the member and adds his history row in one transaction. The early returns leave before
// commit(), so neither write is kept without the other.
Result<> promote(const Row &proposal, QDate gradingDay)
{
    TransactionScope transaction;
    if (!transaction)
        return transaction.failure();
    const Table members(tables::personaldetails);
    const Result<std::optional<Row>> found = members.get(proposal.integer(tg::PNumber));
    if (!found)
        return found.failure();
    if (!*found)
        return Failure::message(QStringLiteral("There was a problem while updating the grades. [L0774]"));
    // Starts from the member as read inside this transaction, so the fields not set below keep
    // their current values.
    Row member = **found;
    member.set(pd::Gradenumber, proposal.integer(tg::GNumber));
    member.set(pd::Gradedescription, proposal.text(tg::GDesc));
    member.set(pd::GradePassdate, gradingDay);
    // Replaces the member's remaining sessions with the count the new grade asks for; runMembers()
    // compares this same field with the tolerance.
    member.set(pd::GradeTot, proposal.integer(tg::GTotal));
    if (const Result<qint32> posted = members.post(member); !posted)
        return posted.failure();
    const Result<qint32> history =
        Table(tables::oldgrades)
            .insert({{fields::oldgrades::Gradepersonunique, member.key()},
                     {fields::oldgrades::Gradenumber, proposal.integer(tg::GNumber)},
                     {fields::oldgrades::Gradedescription, proposal.text(tg::GDesc)},
                     {fields::oldgrades::Gradepassdate, gradingDay}});
    if (!history)
        return history.failure();
    return transaction.commit();
}

} // namespace

Result<> runCanStart(RunKind kind, bool monthChosen, qint32 group)
{
    const Result<int> members = Table(tables::personaldetails).count();
    if (!members)
        return members.failure();
    if (*members == 0)
        return Failure::message(
            QStringLiteral("Unable to continue because there are no personal details ") +
            tagged(kind, "[L0465]", "[L1627]"));
    if (!monthChosen)
        return Failure::message(QStringLiteral("No month selected.. Unable to continue ") +
                                tagged(kind, "[L0469]", "[L1631]"));
    if (group == 0)
        return Failure::message(QStringLiteral("No GROUP selected.. Unable to continue ") +
                                tagged(kind, "[L0473]", "[L1635]"));
    return {};
}

Result<> clearProposals()
{
    // A Select without conditions matches all rows, so the proposals of every group go.
    const Result<int> removed = Table(tables::tempgrade).removeRows(Select());
    if (!removed)
        return removed.failure().withMessage(
            QStringLiteral("Unable to delete records in (temp grade table). [L0662]"));
    return {};
}

Result<QList<RunMember>> runMembers(qint32 group, std::optional<qint32> tolerance)
{
    const Result<QList<Row>> rows = Table(tables::personaldetails)
                                        .rows(Select(indexes::personaldetails::surnamefirstname)
                                                  .where(pd::Clubnumber, group)
                                                  .where(pd::Trainingstatus, true));
    if (!rows)
        return rows.failure();
    const Table extras(tables::cbextras);
    QList<RunMember> members;
    for (const Row &row : *rows) {
        // With a tolerance of 5, a member with 5 sessions to go takes part and one with 6 does
        // not. Without a tolerance nobody is dropped here.
        if (tolerance && row.integer(pd::GradeTot) > *tolerance)
            continue;
        // Counting the extras rows, instead of walking them, lists a member once even when he has
        // several.
        const Result<int> extrasRows =
            extras.count(Select().where(fields::cbextras::PersonalUnique, row.key()));
        if (!extrasRows)
            return extrasRows.failure();
        if (*extrasRows == 0)
            continue;
        members.append({row.key(), row.text(pd::Firstname), row.text(pd::Surname),
                        row.text(pd::Gradedescription), row.integer(pd::Gradenumber)});
    }
    return members;
}

Result<ProposalRun> makeProposals(RunKind kind, qint32 group, std::optional<qint32> tolerance)
{
    const QString walkFailed =
        kind == RunKind::Update
            ? QStringLiteral("Error processing queryreg. [L0966]")
            : QStringLiteral("There was a problem setting\nup the next grade. [L0573]");
    const Result<QList<RunMember>> members = runMembers(group, tolerance);
    // A failed read comes back as a run with a problem, not as a failed Result. The failed Result
    // is left for a group with no member taking part, and GradingSession::propose() handles the
    // two differently.
    if (!members)
        return ProposalRun{{}, {walkFailed}};
    if (members->isEmpty())
        return Failure::message(QStringLiteral("No members found for the specified GROUP. ") +
                                tagged(kind, "[L0507]", "[L1706]"));
    const Result<QList<Grade>> grades = groupGrades(group);
    if (!grades)
        return ProposalRun{{}, {walkFailed}};
    // The proposals are written in one transaction: a write of its own for each member made
    // the first run on a centre take ten times as long as the next, each commit waiting for
    // the disk while the journal file grew.
    TransactionScope transaction;
    if (!transaction)
        return ProposalRun{{}, {walkFailed}};
    // The run lists all the members taking part, including those the loop leaves without a
    // proposal.
    ProposalRun run{*members, {}};
    for (const RunMember &member : *members) {
        const auto found = std::find_if(grades->cbegin(), grades->cend(), [&](const Grade &grade) {
            return grade.number == member.gradeNumber;
        });
        if (found == grades->cend())
            continue;
        // The next grade is the following element, not the number plus one: in a set numbered 1,
        // 2, 4 a member at 2 is proposed 4. The test must come before the element is read, since
        // the last grade has none after it.
        if (found + 1 == grades->cend()) {
            run.problems.append(
                kind == RunKind::Update
                    ? QStringLiteral("Cannot continue because the next grade is unavailable! [L0804]")
                    : QStringLiteral("Unable to locate next grade information. [L2043]"));
            // The walk goes on after a problem, so a single run reports each member who has no
            // next grade.
            continue;
        }
        if (!writeProposal(member.number, *(found + 1), false))
            run.problems.append(
                QStringLiteral("There was a problem setting\nup the next grade. [L0581]"));
    }
    if (!transaction.commit())
        return ProposalRun{{}, {walkFailed}};
    return run;
}

Result<std::optional<Row>> proposalOf(qint32 member)
{
    return Table(tables::tempgrade).findKey(indexes::tempgrade::idxPersonNumber, {member});
}

Result<> setIncluded(qint32 member, bool included)
{
    const Result<std::optional<Row>> found = proposalOf(member);
    if (!found)
        return found.failure();
    // No write is made when the proposal already has the wanted state, which spares includeAll()
    // needless posts.
    if (!*found || (*found)->value(tg::Selected).toBool() == included)
        return {};
    Row row = **found;
    row.set(tg::Selected, included);
    return Table(tables::tempgrade).post(row).result();
}

Result<> changeProposedGrade(qint32 member, const Grade &grade)
{
    // The nullopt keeps the member included or excluded as he was before the grade changed.
    return writeProposal(member, grade, std::nullopt);
}

Failure CommitOutcome::report() const
{
    // Members not found take precedence: with 12 promoted and 1 not found, the box speaks only of
    // the 1.
    if (notUpdated > 0)
        return Failure::message(QString::number(notUpdated) +
                                QStringLiteral(" record(s) not updated due to problems. [L0787]"));
    return Failure::information(QString::number(done) +
                                QStringLiteral(" grade record(s) updated successfully. [L0814]"));
}

// Excluded proposals count as well, so a commit can start with nobody included and then promotes
// no one.
Result<int> commitCanStart()
{
    const Result<int> proposals = Table(tables::tempgrade).count();
    if (!proposals)
        return proposals.failure();
    if (*proposals == 0)
        return Failure::message(QStringLiteral("Temporary database is empty. [L0809]"));
    return *proposals;
}

Result<CommitOutcome> commitProposals(QDate gradingDay, const std::function<void(int, int)> &progress)
{
    const Failure failed =
        Failure::message(QStringLiteral("There was a problem while updating the grades. [L0774]"));
    const Result<QList<Row>> proposals =
        Table(tables::tempgrade).rows(Select().orderBy({tg::PNumber}));
    if (!proposals)
        return proposals.failure().withMessage(failed.text());
    const Table members(tables::personaldetails);
    CommitOutcome outcome;
    for (const Row &proposal : *proposals) {
        const Result<std::optional<Row>> member = members.get(proposal.integer(tg::PNumber));
        if (!member)
            return member.failure().withMessage(failed.text());
        // Tested before Selected, so an excluded proposal whose member is gone also counts as not
        // updated.
        if (!*member) {
            ++outcome.notUpdated;
            continue;
        }
        if (!proposal.value(tg::Selected).toBool())
            continue;
        if (const Result<> promoted = promote(proposal, gradingDay); !promoted)
            return promoted.failure().withMessage(failed.text());
        ++outcome.done;
        // The total covers excluded proposals too: with 20 proposals and 12 included, the last
        // call is (12, 20).
        if (progress)
            progress(outcome.done, int(proposals->size()));
    }
    return outcome;
}

} // namespace tolvane::utilities
