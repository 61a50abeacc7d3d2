#pragma once

#include "members/core/EditorSettings.h"
#include "members/core/HistoryPanel.h"
#include "members/core/MemberCopy.h"
#include "members/core/MemberRecords.h"
#include "members/core/ReferencePickers.h"
#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"

#include <QObject>
#include <QStringList>

namespace tolvane::members {

// What the member editor reports about its records: a step refused, a question asked before
// a save, a failed read or write. Each text has its program's source tag.
struct RecordTexts
{
    QString groupTypeNotChosen;
    QString groupNotChosen;
    QString membershipTypeNotChosen;
    QString licenceNumberMissing; // empty: the program gives no licence on insert
    QString noGrades;
    QString saveNewQuestion;
    QString defaultGradeFailed;
    QString newInvalidTag;
    QString newSaveFailed;
    QString firstHistoryFailed;
    QString noRecordsToEdit;
    QString updateQuestion;
    QString updateInvalidTag;
    QString updateFailed;
    QString noRecordsToDelete;
    QString deleteFailed;
    QString noRecordsToSearch;
    QString trainingFailed;
    QString cardTagFailed;
    QString noRecordsToCopy;
    QString copyLicenceMissing;
    QString saveCopyQuestion;
    QString copyDefaultGradeFailed;
    QString copyGroupFailed;
    QString copyInvalidTag;
    QString copySaveFailed;
    QString copyFirstHistoryFailed;
    QString groupPickersFailed;
    QString gradeNotFound;
    QString sessionUpFailed;
    QString sessionDownFailed;
    QString licenceQuickCurrentFailed;
};
const RecordTexts &recordTexts(EditorProgram program);

// The insert panel's choices for a new member.
struct NewMemberChoice
{
    qint32 group = 0;
    int membershipTypePosition = 0;
    QString membershipTypeText;
    std::optional<FirstLicence> licence;
};

// What saving a new, copied or edited member came to: the messages in the order they are
// shown, the bad fields, and whether the member was stored (the session then browses again).
struct MemberSave
{
    QStringList messages;
    QList<MemberField> invalid;
    bool stored = false;
};

// The member editor's record state, without windows: the members in surname order and the one
// under the navigator, browsed, edited, entered new or as a copy, saved or cancelled, and the
// steps of the history pages that change the member's own fields. The editor's pages show it
// and ask the user; every step that writes is here.
class MemberSession : public QObject
{
    Q_OBJECT

public:
    enum class Mode
    {
        Browsing,
        NewMember,
        CopiedMember,
        Editing,
    };

    explicit MemberSession(const MemberEditorSettings &settings, QObject *parent = nullptr);

    const RecordTexts &texts() const { return m_texts; }
    CurrentRow &member() { return m_member; }
    const CurrentRow &member() const { return m_member; }
    Mode mode() const { return m_mode; }
    bool isEditing() const { return m_mode != Mode::Browsing; }
    // A new or copied member not saved yet: it can have no history.
    bool isUnsaved() const { return m_mode == Mode::NewMember || m_mode == Mode::CopiedMember; }
    bool hasMembers() const { return m_members.rowCount() > 0; }
    qint32 memberKey() const { return m_member.row().key(); }

    // The group-type choice the group pickers list under (a copy's one-group rule reads it).
    void setGroupFilter(GroupTypeFilter filter) { m_groupFilter = filter; }
    GroupTypeFilter groupFilter() const { return m_groupFilter; }

    // Reads the members again and browses from the first (the editor opens).
    Result<> open();
    // Reads the members again; the member under the navigator stays.
    Result<> refresh();

    Result<> checkSearch() const;
    // Moves to the nearest member at or after (surname, first name) in surname order.
    Result<> searchFor(const QString &surname, const QString &firstName);

    Result<> startEdit();

    // The insert panel's choices (picker positions, 0 the prompt), the first missing reported.
    Result<> checkInsertChoices(int groupPosition, int typePosition,
                                const std::optional<QString> &licenceNumber) const;
    // Starts a new member in the chosen group; a group without grades starts none.
    Result<> startNew(const NewMemberChoice &choice);

    Result<> checkCopy() const;
    // Starts a new member with the ticked parts of the current one.
    Result<> startCopy(const CopyParts &parts, const std::optional<FirstLicence> &licence);

    // The question asked before save(); No is answered with cancel().
    QString saveQuestion() const;
    // Checks and stores the new, copied or edited member. A member with bad fields stays open
    // for correction; a new member that could not be written stays open too (nothing of it was
    // written), an edit that could not be stored is cancelled.
    MemberSave save();
    // Drops the open record's changes, or the new member: the stored rows stay as the last
    // committed write left them.
    void cancel();

    // Flip a flag of the member at once, outside any edit.
    Result<> toggleTraining();
    Result<> toggleCard();

    Result<> checkDelete() const;
    QString deleteQuestion() const;
    // Deletes the member row only; its history stays.
    Result<> removeMember();

    // CURRENT on a grading: the open record takes its grade and that grade's session count
    // (0, reported, when the member's group has no such grade).
    Result<> makeGradeCurrent(const Row &grading);
    // "Adjust Session" +1 or -1 (never below 0).
    Result<> adjustSessions(qint32 by);
    // CURRENT on a licence: the open record takes it (stored with the member's update).
    void makeLicenceCurrent(const Row &licence);
    // The quick licence edit's CURRENT: the member takes the licence and is stored at once.
    Result<> makeLicenceCurrentAtOnce(const Row &licence);

Q_SIGNALS:
    void modeChanged(tolvane::members::MemberSession::Mode mode);

private:
    void setMode(Mode mode);
    void startNewRecord(const Row &row, Mode mode);
    MemberSave saveNew();
    MemberSave saveUpdate();
    Result<> toggle(Field field, const QString &failedText);

    MemberEditorSettings m_settings;
    const RecordTexts &m_texts;
    TableModel m_members;
    CurrentRow m_member;
    Mode m_mode = Mode::Browsing;
    GroupTypeFilter m_groupFilter = GroupTypeFilter::All;
    std::optional<FirstLicence> m_newLicence;
};

} // namespace tolvane::members
