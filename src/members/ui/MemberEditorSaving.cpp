// The member editor's new, copied and edited records: starting them, saving and leaving them.

#include "members/core/MemberHistory.h"
#include "members/core/NewMember.h"
#include "members/ui/CopyPanel.h"
#include "members/ui/FormParts.h"
#include "members/ui/InsertPanel.h"
#include "members/ui/MemberEditor.h"
#include "members/ui/MemberPersonalPage.h"
#include "members/ui/MemberSummaryPage.h"
#include "platform/core/Clock.h"
#include "platform/core/InvalidEntries.h"
#include "platform/core/Messages.h"
#include "platform/ui/Picker.h"

#include <QComboBox>
#include <QPushButton>

namespace tolvane::members {

// The insert panel, like the copy panel, stands in for the browsing controls while it is open,
// so that no edit, delete or copy of the shown member can start underneath it.
void MemberEditor::btnInsertClick()
{
    m_insert->prepare();
    openPanelOverBrowsing(m_insert);
}

void MemberEditor::openPanelOverBrowsing(QWidget *panel)
{
    m_browseControls->hide();
    m_search->setEnabled(false);
    showOverlay(panel);
}

void MemberEditor::btnInsertNoClick()
{
    closePanelToBrowsing();
}

void MemberEditor::closePanelToBrowsing()
{
    m_browseControls->show();
    m_search->setEnabled(true);
    showOverlay(m_pages);
}

void MemberEditor::btnInsertYesClick()
{
    if (!m_insert->checkChoices())
        return;
    const qint32 group = pickerKey(*m_insert->groupPicker());
    const DbExpected<PickerEntries> grades = gradePickerEntries(group);
    if (!grades || grades->isEmpty()) {
        showError(m_settings.texts.noGrades);
        closePanelToBrowsing();
        return;
    }
    Row row = newMemberRow(clock::today());
    if (const DbResult assigned = assignGroup(row, group); !assigned) {
        showError(m_settings.texts.groupPickersFailed);
        closePanelToBrowsing();
        return;
    }
    const QComboBox *type = m_insert->membershipTypePicker();
    assignMembershipType(row, type->currentIndex(), type->currentText());
    m_newLicence = m_insert->licence();
    if (m_newLicence) {
        row.set(u"Licencenumber", m_newLicence->number);
        row.set(u"Licenceexpiry", m_newLicence->expiry);
    }
    startNewRecord(row, Mode::NewMember);
}

void MemberEditor::btnCopyClick()
{
    if (!hasMembers()) {
        showError(m_settings.texts.noRecordsToCopy);
        return;
    }
    m_copy->prepare(m_member.row());
    openPanelOverBrowsing(m_copy);
}

void MemberEditor::btnMemberCopyCancelClick()
{
    closePanelToBrowsing();
}

void MemberEditor::btnMemberCopyOKClick()
{
    m_newLicence = m_copy->licence();
    if (m_newLicence && m_newLicence->number.isEmpty()) {
        showError(m_settings.texts.copyLicenceMissing);
        return;
    }
    Row row = copiedMemberRow(m_member.row(), m_copy->parts(), clock::today());
    if (m_newLicence) {
        row.set(u"Licencenumber", m_newLicence->number);
        row.set(u"Licenceexpiry", m_newLicence->expiry);
    }
    startNewRecord(row, Mode::CopiedMember);
}

void MemberEditor::startNewRecord(const Row &row, Mode mode)
{
    m_mode = mode;
    m_member.insert();
    applyChanges(m_member, row);
    showOverlay(m_pages);
    m_update->setEnabled(false);
    m_saveNew->setVisible(mode == Mode::NewMember);
    m_saveNew->setEnabled(mode == Mode::NewMember);
    m_saveCopy->setVisible(mode == Mode::CopiedMember);
    arrange(true);
    m_personal->loadBoxes();
    m_personal->focusFirstName();
}

void MemberEditor::btnSaveNewClick()
{
    if (!askYesNo(m_settings.texts.saveNewQuestion)) {
        btnSaveCancelClick();
        return;
    }
    saveNewRecord();
}

void MemberEditor::btnSaveCopyClick()
{
    if (!askYesNo(m_settings.texts.saveCopyQuestion)) {
        btnSaveCancelClick();
        return;
    }
    saveNewRecord();
}

// A member not written keeps its record open for correction: the save wrote nothing of it.
void MemberEditor::saveNewRecord()
{
    const bool copy = m_mode == Mode::CopiedMember;
    const MemberEditorTexts &texts = m_settings.texts;
    m_personal->writePostcode();
    Row row = m_member.row();
    const NewMemberSave save =
        saveNewMember(row, clock::today(), {m_settings.cardTagForNewMembers, copy, m_newLicence});
    if (save.groupFailed)
        showError(texts.copyGroupFailed);
    if (save.gradeFailed)
        showError(copy ? texts.copyDefaultGradeFailed : texts.defaultGradeFailed);
    m_personal->markInvalid(save.invalid);
    if (!save.invalid.isEmpty()) {
        applyChanges(m_member, row);
        showError(invalidEntriesMessage(int(save.invalid.size()),
                                        copy ? texts.copyInvalidTag : texts.newInvalidTag));
        return;
    }
    if (!save.saved) {
        applyChanges(m_member, row);
        const bool memberFailed = save.saved.error().table == u"personaldetails";
        showError(memberFailed ? (copy ? texts.copySaveFailed : texts.newSaveFailed)
                               : (copy ? texts.copyFirstHistoryFailed : texts.firstHistoryFailed));
        return;
    }
    m_member.cancel();
    refreshMembers();
    m_member.moveToKey(*save.saved);
    leaveEditing();
    m_summary->showLicenceAlert();
}

void MemberEditor::btnSaveClick()
{
    if (!askYesNo(m_settings.texts.updateQuestion)) {
        btnSaveCancelClick();
        return;
    }
    m_personal->writePostcode();
    Row row = m_member.row();
    const QList<MemberField> invalid = checkMember(row, clock::today());
    applyChanges(m_member, row);
    m_personal->markInvalid(invalid);
    if (!invalid.isEmpty()) {
        showError(invalidEntriesMessage(int(invalid.size()), m_settings.texts.updateInvalidTag));
        return;
    }
    if (const DbResult posted = m_member.post(); !posted) {
        showError(m_settings.texts.updateFailed);
        m_member.cancel();
    }
    leaveEditing();
    m_summary->showLicenceAlert();
}

void MemberEditor::btnSaveCancelClick()
{
    m_member.cancel();
    leaveEditing();
}

} // namespace tolvane::members
