/*
 * Drives the member editor: browsing, searching, editing, adding, copying and deleting, with
 * m_mode saying which kind of record is open. The start methods set the mode, after filling a new
 * record where one is needed; save() then takes the route for that mode, and cancel() drops the
 * record and returns to Browsing. Changes are made on a Row copy that applyChanges carries back
 * into m_member. Writes that bypass m_member, such as the toggles or a new member's transaction,
 * are followed by refresh(). The check methods change nothing and are for the caller to run before
 * the step they guard.
 */
#include "members/core/MemberSession.h"

#include "members/core/MemberHistory.h"
#include "members/core/NewMember.h"
#include "members/core/RecordChanges.h"
#include "members/core/TypedText.h"
#include "platform/core/Clock.h"
#include "platform/core/InvalidEntries.h"

#include <algorithm>

namespace tolvane::members {

// Each program has its own full set of texts, so a message added to RecordTexts has to be set in
// both; one left out would be an empty text.
const RecordTexts &recordTexts(EditorProgram program)
{
    static const RecordTexts office{
        .groupTypeNotChosen = QStringLiteral("You must select a Group Type / Group. [TL:L10644]"),
        .groupNotChosen =
            QStringLiteral("GROUP/MEMBER TYPE must be selected from the list box(es). [TL:L10264]"),
        .membershipTypeNotChosen =
            QStringLiteral("GROUP/MEMBER TYPE must be selected from the list box(es). [TL:L10264]"),
        .licenceNumberMissing = QString(),
        .noGrades = QStringLiteral("There are no records in the GRADES database. [TL:L10181]"),
        .saveNewQuestion = QStringLiteral("Do you want to save New Record?"),
        .defaultGradeFailed =
            QStringLiteral("Unable to find or set the default grade details. [TL:L1759]"),
        .newInvalidTag = QStringLiteral("[TL:L1445]"),
        .newSaveFailed = QStringLiteral("Unable to save new record in Personal Table. [TL:L1809]"),
        .firstHistoryFailed = QStringLiteral("Unable to insert into OldGrades Table [TL:L1804]"),
        .noRecordsToEdit =
            QStringLiteral("There are no records in the database to EDIT [TL:L1777]"),
        .updateQuestion = QStringLiteral("Do you want to save the changes?"),
        .updateInvalidTag = QStringLiteral("[TL:L1698]"),
        .updateFailed =
            QStringLiteral("Unable to save updated record in Personal Table. [TL:L1706]"),
        .noRecordsToDelete = QStringLiteral("No member details to delete [TL:L1782]"),
        .deleteFailed = QStringLiteral("Unable to DELETE member details [TL:L1765]"),
        .noRecordsToSearch =
            QStringLiteral("Unable to search = no records in database. [TL:L1251]"),
        .trainingFailed = QStringLiteral("Unable to update the training status [TL:L1267]"),
        .cardTagFailed = QStringLiteral("Unable to update the member card tag status [TL:L9886]"),
        .noRecordsToCopy =
            QStringLiteral("There are no records in the database to COPY [TL:L2116]"),
        .copyLicenceMissing = QString(),
        .saveCopyQuestion = QStringLiteral("Do you want to save New (copied) Record?"),
        .copyDefaultGradeFailed =
            QStringLiteral("Unable to find or set the default grade details. [TL:L2294]"),
        .copyGroupFailed =
            QStringLiteral("Unable to update the GROUP details in the Personal Table [TL:L2334]"),
        .copyInvalidTag = QStringLiteral("[TL:L1930]"),
        .copySaveFailed = QStringLiteral("Unable to SAVE record in Personal Table [TL:L2334]"),
        .copyFirstHistoryFailed =
            QStringLiteral("Unable to insert into OldGrades Table [TL:L2009]"),
        .groupPickersFailed =
            QStringLiteral("Unable to load combo boxes with group names. [TL:L1894]"),
        .gradeNotFound = QStringLiteral("Unable to locate (find) grade details. [TL:L5939]"),
        .sessionUpFailed = QStringLiteral("Unable to adjust session total. [TL:L5800]"),
        .sessionDownFailed = QStringLiteral("Unable to adjust session total. [TL:L5817]"),
        .licenceQuickCurrentFailed = QStringLiteral(
            "Unable to update the personal table with new licence details. [TL:L9934]"),
    };
    static const RecordTexts cashbox{
        .groupTypeNotChosen = QStringLiteral("You must select a Group Type / Group. [CB:L7326]"),
        .groupNotChosen = QStringLiteral("A GROUP must be selected. [CB:L6626]"),
        .membershipTypeNotChosen = QStringLiteral("MEMBERSHIP TYPE must be selected. [CB:L6801]"),
        .licenceNumberMissing = QStringLiteral("LICENCE NUMBER must be completed. [CB:L7373]"),
        .noGrades = QStringLiteral("There are no records in the GRADES database. [CB:L6813]"),
        .saveNewQuestion = QStringLiteral("Do you want to save New Record?"),
        .defaultGradeFailed =
            QStringLiteral("Unable to find or set the default grade details [CB:L1523]"),
        .newInvalidTag = QStringLiteral("[CB:L0937]"),
        .newSaveFailed = QStringLiteral("Unable to save new record in Personal Table. [CB:L0998]"),
        .firstHistoryFailed =
            QStringLiteral("Unable to insert a record into grades/licence database [CB:L0993]"),
        .noRecordsToEdit =
            QStringLiteral("There are no records in the database to EDIT [CB:L1777]"),
        .updateQuestion = QStringLiteral("Do you want to save changes?"),
        .updateInvalidTag = QStringLiteral("[CB:L1190]"),
        .updateFailed =
            QStringLiteral("Unable to save updated record in Personal Table. [CB:L935]"),
        .noRecordsToDelete = QString(),
        .deleteFailed = QString(),
        .noRecordsToSearch =
            QStringLiteral("Unable to search = no records in database. [CB:L0743]"),
        .trainingFailed = QStringLiteral("Unable to update the training status [CB:L0759]"),
        .cardTagFailed = QString(),
        .noRecordsToCopy =
            QStringLiteral("There are no records in the database to COPY [CB:L1524]"),
        .copyLicenceMissing = QStringLiteral("Licence number data must be entered. [CB:L2735]"),
        .saveCopyQuestion = QStringLiteral("Do you want to save New (copied) Record?"),
        .copyDefaultGradeFailed =
            QStringLiteral("Unable to find or set the default grade details [CB:L1523]"),
        .copyGroupFailed = QStringLiteral(
            "Unable to update the GROUP / GROUP TYPE details in the Personal Table [CB:L2003]"),
        .copyInvalidTag = QStringLiteral("[CB:L1400]"),
        .copySaveFailed = QStringLiteral("Unable to save COPY into Personal Table [CB:L1422]"),
        .copyFirstHistoryFailed =
            QStringLiteral("Unable to insert into Grades/Licence database [CB:L2332]"),
        .groupPickersFailed =
            QStringLiteral("Unable to load combo boxes with group names. [TL:L1894]"),
        .gradeNotFound = QStringLiteral("Unable to locate (find) grade details [CB:L2905]"),
        .sessionUpFailed = QStringLiteral("Unable to adjust session total. [CB:L2688]"),
        .sessionDownFailed = QStringLiteral("Unable to adjust session total. [CB:L2707]"),
        .licenceQuickCurrentFailed = QStringLiteral(
            "Unable to update the personal table with new licence details. [CB:L5779]"),
    };
    return program == EditorProgram::Cashbox ? cashbox : office;
}

// Members are initialised in the order of their declaration, not of this list, so m_members has to
// be declared before m_member, which is built on it.
MemberSession::MemberSession(const MemberEditorSettings &settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_texts(recordTexts(settings.program)),
      m_members(Table(tables::personaldetails),
                {{fields::personaldetails::Surname}, {fields::personaldetails::Firstname}}, this),
      m_member(m_members)
{
}

void MemberSession::setMode(Mode mode)
{
    // The mode is stored before the signal goes out, so a slot that asks the session for its mode
    // gets the new one. The signal is sent even when the mode stays the same.
    m_mode = mode;
    Q_EMIT modeChanged(mode);
}

Result<> MemberSession::refresh()
{
    if (const Result<> read = m_members.refresh(); !read)
        return read.failure();
    return {};
}

// The members are read when the editor opens, not before: a program that never opens it never
// reads them.
Result<> MemberSession::open()
{
    // The result is held back until the end, so that the session is in Browsing and the cursor has
    // been sent to the first member even when the read failed.
    const Result<> read = m_members.setSelect(Select(indexes::personaldetails::surnamefirstname));
    setMode(Mode::Browsing);
    m_member.first();
    return read;
}

Result<> MemberSession::checkSearch() const
{
    if (!hasMembers())
        return Failure::message(m_texts.noRecordsToSearch);
    return {};
}

Result<> MemberSession::searchFor(const QString &surname, const QString &firstName)
{
    const Result<std::optional<Row>> found = findMemberNearest(surname, firstName);
    if (!found)
        return found.failure();
    // Finding nobody is no failure: the cursor stays where it is and the search reports success.
    if (*found)
        m_member.moveToKey((*found)->key());
    return {};
}

Result<> MemberSession::startEdit()
{
    if (!hasMembers())
        return Failure::message(m_texts.noRecordsToEdit);
    setMode(Mode::Editing);
    return {};
}

Result<> MemberSession::checkInsertChoices(int groupPosition, int typePosition,
                                           const std::optional<QString> &licenceNumber) const
{
    // Position 0 or below means nothing is chosen. Only the first problem is reported, so with
    // both positions at 0 the user sees the group message alone.
    if (groupPosition < 1)
        return Failure::information(m_texts.groupNotChosen);
    if (typePosition < 1)
        return Failure::information(m_texts.membershipTypeNotChosen);
    // No licenceNumber at all skips this check, while one that is present but empty is refused.
    if (licenceNumber && licenceNumber->isEmpty())
        return Failure::information(m_texts.licenceNumberMissing);
    return {};
}

Result<> MemberSession::startNew(const NewMemberChoice &choice)
{
    // A failed read and a group without grades give the same message. All steps that can fail come
    // before startNewRecord, so a refusal leaves the open record and the mode untouched.
    const Result<PickerEntries> grades = gradePickerEntries(choice.group);
    if (!grades || grades->isEmpty())
        return Failure::message(m_texts.noGrades);
    Row row = newMemberRow(clock::today());
    if (const Result<> assigned = assignGroup(row, choice.group); !assigned)
        return Failure::message(m_texts.groupPickersFailed);
    assignMembershipType(row, choice.membershipTypePosition, choice.membershipTypeText);
    // Assigned even when the choice has no licence, because a successful save does not reset
    // m_newLicence and the licence of an earlier new member would otherwise be stored again.
    m_newLicence = choice.licence;
    if (m_newLicence) {
        row.set(fields::personaldetails::Licencenumber, m_newLicence->number);
        row.set(fields::personaldetails::Licenceexpiry, m_newLicence->expiry);
    }
    startNewRecord(row, Mode::NewMember);
    return {};
}

Result<> MemberSession::checkCopy() const
{
    if (!hasMembers())
        return Failure::message(m_texts.noRecordsToCopy);
    return {};
}

Result<> MemberSession::startCopy(const CopyParts &parts,
                                  const std::optional<FirstLicence> &licence)
{
    // Tested before m_newLicence is replaced, so a refused copy changes nothing in the session.
    if (licence && licence->number.isEmpty())
        return Failure::message(m_texts.copyLicenceMissing);
    m_newLicence = licence;
    // The source is the record under the cursor, so it has to be read before startNewRecord calls
    // insert().
    Row row = copiedMemberRow(m_member.row(), parts, clock::today());
    if (m_newLicence) {
        row.set(fields::personaldetails::Licencenumber, m_newLicence->number);
        row.set(fields::personaldetails::Licenceexpiry, m_newLicence->expiry);
    }
    startNewRecord(row, Mode::CopiedMember);
    return {};
}

void MemberSession::startNewRecord(const Row &row, Mode mode)
{
    // The order matters: insert() opens the record that applyChanges fills, and the mode changes
    // last, so that whoever listens to modeChanged finds the record complete.
    m_member.insert();
    applyChanges(m_member, row);
    setMode(mode);
}

QString MemberSession::saveQuestion() const
{
    switch (m_mode) {
    case Mode::NewMember:
        return m_texts.saveNewQuestion;
    case Mode::CopiedMember:
        return m_texts.saveCopyQuestion;
    // Listing these modes in place of a default label lets the compiler warn when a new mode has
    // no case here.
    case Mode::Editing:
    case Mode::Browsing:
        break;
    }
    return m_texts.updateQuestion;
}

MemberSave MemberSession::save()
{
    // Every mode other than Editing goes to saveNew, so a caller must have an edit, a new member
    // or a copy open.
    return m_mode == Mode::Editing ? saveUpdate() : saveNew();
}

// A new member not written keeps its record open for correction: the save wrote nothing of it.
MemberSave MemberSession::saveNew()
{
    const bool copy = m_mode == Mode::CopiedMember;
    // saveNewMember works on this copy. What it changes there reaches the open record only through
    // applyChanges on the two failing paths; after a success the stored row is read instead.
    Row row = m_member.row();
    NewMemberOptions options{m_settings.cardTagForNewMembers, std::nullopt, m_newLicence};
    // Only a copy hands over the group filter.
    if (copy)
        options.copyPickerFilter = m_groupFilter;
    const NewMemberSave written = saveNewMember(row, clock::today(), options);
    MemberSave save;
    save.invalid = written.invalid;
    // A failed group or grade does not end the save here. Its message is added to whatever
    // follows, so a stored member can still come back with messages.
    if (written.groupFailed)
        save.messages << m_texts.copyGroupFailed;
    if (written.gradeFailed)
        save.messages << (copy ? m_texts.copyDefaultGradeFailed : m_texts.defaultGradeFailed);
    // The mode is left as it is, so the user can correct the marked fields and save again.
    if (!written.invalid.isEmpty()) {
        applyChanges(m_member, row);
        save.messages << invalidEntriesMessage(
            int(written.invalid.size()), copy ? m_texts.copyInvalidTag : m_texts.newInvalidTag);
        return save;
    }
    if (!written.saved) {
        applyChanges(m_member, row);
        // Only a refused history row is the history's failure: a transaction that did not
        // start or commit wrote no member either.
        const QString table =
            written.saved.failure().detail() ? written.saved.failure().detail()->table : QString();
        // These are the two tables insertMember writes history to. A failure without a detail
        // leaves the name empty and so counts as a failure of the member row.
        const bool historyFailed = table == u"oldgrades" || table == u"oldlicences";
        save.messages << (historyFailed
                              ? (copy ? m_texts.copyFirstHistoryFailed : m_texts.firstHistoryFailed)
                              : (copy ? m_texts.copySaveFailed : m_texts.newSaveFailed));
        return save;
    }
    // The member is already in the table, so the open record is dropped and not posted, which
    // would add the member a second time. The list is then read again before the cursor moves,
    // because the new key is not in the old list.
    m_member.cancel();
    // A failed read only adds a message: the member is committed by now, so stored is still set
    // below.
    if (const Result<> read = refresh(); !read)
        save.messages << read.failure().text();
    m_member.moveToKey(*written.saved);
    save.stored = true;
    setMode(Mode::Browsing);
    return save;
}

MemberSave MemberSession::saveUpdate()
{
    MemberSave save;
    Row row = m_member.row();
    save.invalid = checkMember(row, clock::today());
    // Applied before the result is looked at, because checkMember may have set a new AgeStatus on
    // the copy, and the record should hold it whether or not other fields are bad.
    applyChanges(m_member, row);
    if (!save.invalid.isEmpty()) {
        save.messages << invalidEntriesMessage(int(save.invalid.size()), m_texts.updateInvalidTag);
        // Returns in Editing mode with the edits still open. A refused post below is different: it
        // cancels the record and ends in Browsing, so the typed changes are lost.
        return save;
    }
    if (const Result<> posted = m_member.post(); !posted) {
        save.messages << m_texts.updateFailed;
        m_member.cancel();
    } else {
        save.stored = true;
    }
    setMode(Mode::Browsing);
    return save;
}

void MemberSession::cancel()
{
    m_member.cancel();
    // Forgets the licence along with the record it was entered for.
    m_newLicence.reset();
    setMode(Mode::Browsing);
}

Result<> MemberSession::toggle(Field field, const QString &failedText)
{
    // With no members there is nothing to flip, and that counts as success.
    if (!hasMembers())
        return {};
    const Result<> toggled = toggleMemberFlag(memberKey(), field);
    // The flag was changed in the table and not through m_member, so the list is read again. This
    // happens after a failed toggle too, and the toggle's failure then takes precedence over one
    // from the read.
    const Result<> read = refresh();
    if (!toggled)
        return Failure::message(failedText);
    return read;
}

Result<> MemberSession::toggleTraining()
{
    return toggle(fields::personaldetails::Trainingstatus, m_texts.trainingFailed);
}

Result<> MemberSession::toggleCard()
{
    return toggle(fields::personaldetails::PhotoTag, m_texts.cardTagFailed);
}

Result<> MemberSession::checkDelete() const
{
    if (!hasMembers())
        return Failure::message(m_texts.noRecordsToDelete);
    return {};
}

QString MemberSession::deleteQuestion() const
{
    const Row &row = m_member.row();
    // Both names are trimmed so that stray blanks in the stored fields leave no gaps in the
    // question.
    return QStringLiteral("Are you sure you wish to DELETE the record\nfor: ") +
           trimmed(row.text(fields::personaldetails::Firstname)) + u' ' +
           trimmed(row.text(fields::personaldetails::Surname)) + u'?';
}

Result<> MemberSession::removeMember()
{
    // There is no test for an empty list here; checkDelete makes it and has to come first. The
    // stored row is removed directly, so the list is read again whatever the outcome.
    const Result<> deleted = deleteMember(memberKey());
    const Result<> read = refresh();
    if (!deleted)
        return Failure::message(m_texts.deleteFailed);
    return read;
}

Result<> MemberSession::makeGradeCurrent(const Row &grading)
{
    Row member = m_member.row();
    // The namespace is needed because this method's own name hides the free function.
    const Result<bool> found = members::makeGradeCurrent(member, grading);
    // Applied even when the grade was not found: the record then shows the grading's text, number
    // and date with a session count of 0, and the caller gets the message as well.
    applyChanges(m_member, member);
    if (!found || !*found)
        return Failure::message(m_texts.gradeNotFound);
    return {};
}

// The count belongs to the grade the record will hold. Without a pending CURRENT that is the
// stored grade: its count is changed in the table at once, by one statement, and taken into the
// open record as stored, so that the member's other pending edits stay pending. After CURRENT
// the record holds another grade whose count is not stored yet: that count moves in the record
// and is stored by the update, while the stored count of the grade being replaced stays, so a
// cancel leaves the stored row as the last committed write left it.
Result<> MemberSession::adjustSessions(qint32 by)
{
    const qint32 shown = m_member.row().integer(fields::personaldetails::GradeTot);
    // Taking a session off a count of 0 is a success without any write.
    if (by < 0 && shown <= 0)
        return {};
    if (m_member.row().isChanged(fields::personaldetails::GradeTot)) {
        // A shown count of 3 and by = -1 gives 2; the lower bound keeps the pending count from
        // going below 0, as the table's floor does for the stored one.
        m_member.setValue(fields::personaldetails::GradeTot, std::max(shown + by, 0));
        return {};
    }
    const QString failed = by > 0 ? m_texts.sessionUpFailed : m_texts.sessionDownFailed;
    // Returns the count as stored, which can differ from shown + by. If the screen shows 5 but the
    // table already holds 4, by = -1 gives 3, and 3 is what the record takes.
    const Result<qint32> count = adjustSessionCount(memberKey(), by);
    if (!count)
        return Failure::message(failed);
    // By now the table has changed, so a failed read leaves the new count stored while the record
    // still shows the old one.
    if (const Result<> read = refresh(); !read)
        return read;
    m_member.takeStoredValue(fields::personaldetails::GradeTot, *count);
    return {};
}

void MemberSession::makeLicenceCurrent(const Row &licence)
{
    Row member = m_member.row();
    // Calls the free function, which fills the copy only; the licence stays a pending change until
    // the record is posted.
    members::makeLicenceCurrent(member, licence);
    applyChanges(m_member, member);
}

Result<> MemberSession::makeLicenceCurrentAtOnce(const Row &licence)
{
    makeLicenceCurrent(licence);
    // Posts the open record, so other changes pending in it are stored with the licence. A refused
    // post cancels the record and drops them all, and the mode is not touched in either case.
    if (const Result<> posted = m_member.post(); !posted) {
        m_member.cancel();
        return Failure::message(m_texts.licenceQuickCurrentFailed);
    }
    return {};
}

} // namespace tolvane::members
