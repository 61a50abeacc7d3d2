/*
 * Carries one row of a member's licence, grading or award history from opening to posting. The
 * kind selects the table, its member field and, together with the program, the texts, all fixed at
 * construction. A page opens the panel with a row, fills that row through row(), then calls store
 * with the number of entries it could not accept. The panel is open exactly while m_row holds a
 * value, so close, and any store that gets as far as posting, ends the edit.
 */
#include "members/core/HistoryPanel.h"

#include "platform/core/InvalidEntries.h"

namespace tolvane::members {

namespace {

// Pairs a history table with its own field for the member number, as the field differs from table
// to table.
struct HistoryTable
{
    TableId table;
    Field memberField;
};

// Awards leave the switch and share the final return, so the function returns a value on every
// path; a kind added later would be treated as awards until it gets its own case.
HistoryTable historyTable(HistoryKind kind)
{
    switch (kind) {
    case HistoryKind::Licences:
        return {tables::oldlicences, fields::oldlicences::LicenceReference};
    case HistoryKind::Gradings:
        return {tables::oldgrades, fields::oldgrades::Gradepersonunique};
    case HistoryKind::Awards:
        break;
    }
    return {tables::awards, fields::awards::AwardUnique};
}

} // namespace

// The texts are static, so the returned reference stays valid after the call, which HistoryPanel
// relies on by keeping it as a member. All six sets are built on the first call. The designated
// initialisers must follow the order in which HistoryTexts declares its members.
const HistoryTexts &historyTexts(HistoryKind kind, EditorProgram program)
{
    static const HistoryTexts officeLicence{
        .editNone = QStringLiteral("There are no Licence Records to EDIT. [TL:L4432]"),
        .deleteNone = QStringLiteral("There are no Licence Records to DELETE. [TL:L4410]"),
        .deleteFailed = QStringLiteral("Unable to DELETE Licence Record. [TL:L4420]"),
        .saveInvalidTag = QStringLiteral("[TL:L2086]"),
        .saveFailed = QStringLiteral("Unable to INSERT new record in the Licence Table [TL:L2096]"),
        .updateInvalidTag = QStringLiteral("[TL:L4510]"),
        .updateFailed = QStringLiteral("Unable to UPDATE record in the Licence Table [TL:L4521]"),
        .currentNone = QStringLiteral("There are no Licence Records available. [TL:L4459]"),
        .quickCurrentNone = QStringLiteral("There are no Licence Records available. [TL:L9878]"),
    };
    static const HistoryTexts cashboxLicence{
        .editNone = QStringLiteral("There are no Licence Records to EDIT. [CB:L1989]"),
        .deleteNone = QStringLiteral("There are no Licence Records to DELETE. [CB:L1967]"),
        .deleteFailed = QStringLiteral("Unable to DELETE Licence Record. [CB:L1977]"),
        .saveInvalidTag = QStringLiteral("[CB:L2124]"),
        .saveFailed = QStringLiteral("Unable to INSERT new record in the Licence Table [CB:L2134]"),
        .updateInvalidTag = QStringLiteral("[CB:L2068]"),
        .updateFailed = QStringLiteral("Unable to UPDATE record in the Licence Table [CB:L2078]"),
        .currentNone = QStringLiteral("There are no Licence Records available. [CB:L2017]"),
        .quickCurrentNone = QStringLiteral("There are no Licence Records available. [CB:L5724]"),
    };
    // From here on quickCurrentNone is empty, since only licences have that text; the award sets
    // leave currentNone empty as well.
    static const HistoryTexts officeGrade{
        .editNone = QStringLiteral("There are no Grading Records to EDIT. [TL:L2239]"),
        .deleteNone = QStringLiteral("There are no Grading Records to DELETE. [TL:L2217]"),
        .deleteFailed = QStringLiteral("Unable to DELETE Grading Record. [TL:L2227]"),
        .saveInvalidTag = QStringLiteral("[TL:L2431]"),
        .saveFailed = QStringLiteral("Unable to INSERT new record in the Grades Table [TL:L2441]"),
        .updateInvalidTag = QStringLiteral("[TL:L2434]"),
        .updateFailed = QStringLiteral("Unable to UPDATE record in the Grades Table [TL:L2444]"),
        .currentNone = QStringLiteral("There are no Grading Records available. [TL:L4756]"),
        .quickCurrentNone = QString(),
    };
    static const HistoryTexts cashboxGrade{
        .editNone = QStringLiteral("There are no Grading Records to EDIT. [CB:L3098]"),
        .deleteNone = QStringLiteral("There are no Grading Records to DELETE. [CB:L3072]"),
        .deleteFailed = QStringLiteral("Unable to DELETE Grading Record. [CB:L3082]"),
        .saveInvalidTag = QStringLiteral("[CB:L2468]"),
        .saveFailed = QStringLiteral("Unable to INSERT new record in the Grades Table [CB:L2478]"),
        .updateInvalidTag = QStringLiteral("[CB:L2413]"),
        .updateFailed = QStringLiteral("Unable to UPDATE record in the Grades Table [CB:L2423]"),
        .currentNone = QStringLiteral("There are no Grading Records available. [CB:L2352]"),
        .quickCurrentNone = QString(),
    };
    static const HistoryTexts officeAward{
        .editNone = QStringLiteral("There are no Awards to EDIT. [TL:L2797]"),
        .deleteNone = QStringLiteral("There are no Awards Records to DELETE. [TL:L2808]"),
        .deleteFailed = QStringLiteral("Unable to DELETE Awards Record. [TL:L2817]"),
        .saveInvalidTag = QStringLiteral("[TL:L5305]"),
        .saveFailed = QStringLiteral("Unable to INSERT new record in the Awards Table [TL:L5316]"),
        .updateInvalidTag = QStringLiteral("[TL:L5236]"),
        .updateFailed = QStringLiteral("Unable to UPDATE record in the Awards Table [TL:L5247]"),
        .currentNone = QString(),
        .quickCurrentNone = QString(),
    };
    static const HistoryTexts cashboxAward{
        .editNone = QStringLiteral("There are no Awards to EDIT. [CB:L2741]"),
        .deleteNone = QStringLiteral("There are no Awards Records to DELETE. [CB:L2719]"),
        .deleteFailed = QStringLiteral("Unable to DELETE Awards Record. [CB:L2728]"),
        .saveInvalidTag = QStringLiteral("[CB:L2867]"),
        .saveFailed = QStringLiteral("Unable to INSERT new record in the Awards Table [CB:L2877]"),
        .updateInvalidTag = QStringLiteral("[CB:L2800]"),
        .updateFailed = QStringLiteral("Unable to UPDATE record in the Awards Table [CB:L2810]"),
        .currentNone = QString(),
        .quickCurrentNone = QString(),
    };
    // Program and kind are chosen separately: a cashbox grading gives cashboxGrade, and every
    // program other than the cashbox gets the office texts.
    const bool desk = program == EditorProgram::Cashbox;
    switch (kind) {
    case HistoryKind::Licences:
        return desk ? cashboxLicence : officeLicence;
    case HistoryKind::Gradings:
        return desk ? cashboxGrade : officeGrade;
    case HistoryKind::Awards:
        break;
    }
    return desk ? cashboxAward : officeAward;
}

HistoryPanel::HistoryPanel(HistoryKind kind, EditorProgram program)
    : m_table(historyTable(kind).table), m_memberField(historyTable(kind).memberField),
      m_texts(historyTexts(kind, program))
{
}

// Only the member number is filled in on top of what the table supplies for a new row. The panel
// does not open by itself; the caller passes the row to open.
Row HistoryPanel::newRow(qint32 member) const
{
    Row row = m_table.newRow();
    row.set(m_memberField, member);
    return row;
}

// Keeps its own copy, so entries made through row() leave the caller's row unchanged until it is
// posted. Opening again while a row is open replaces that row and drops its entries. The adding
// flag only selects the messages in store; post receives just the row.
void HistoryPanel::open(const Row &row, bool adding)
{
    m_row = row;
    m_adding = adding;
}

// Drops the row without writing it, which makes this the cancel path too. m_adding keeps its
// value, and store depends on that when it picks a message after closing.
void HistoryPanel::close()
{
    m_row.reset();
}

// The panel must be open when this is called, because the row is dereferenced without a check.
Result<> HistoryPanel::store(int invalidEntries)
{
    // Returns before anything is posted or closed, so the user can correct the entries and store
    // again. For example, 2 invalid entries while adding a cashbox licence pass 2 and "[CB:L2124]"
    // to the message.
    if (invalidEntries > 0)
        return Failure::message(invalidEntriesMessage(
            invalidEntries, m_adding ? m_texts.saveInvalidTag : m_texts.updateInvalidTag));
    // The result is kept before close, which discards the row whether or not the post succeeded;
    // after a failed post the page has to open a row again to retry.
    const Result<qint32> posted = m_table.post(*m_row);
    close();
    if (!posted)
        return posted.failure().withMessage(m_adding ? m_texts.saveFailed : m_texts.updateFailed);
    return {};
}

// Deletes by the key of the given row and does not touch the open one, so a panel showing the same
// row stays open.
Result<> HistoryPanel::remove(const Row &row) const
{
    if (const Result<> removed = m_table.remove(row.key()); !removed)
        return removed.failure().withMessage(m_texts.deleteFailed);
    return {};
}

} // namespace tolvane::members
