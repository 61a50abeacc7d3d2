// The member editor's new, copied and edited records: starting them, saving and leaving them.

#include "members/ui/CopyPanel.h"
#include "members/ui/InsertPanel.h"
#include "members/ui/MemberEditor.h"
#include "members/ui/MemberPersonalPage.h"
#include "members/ui/MemberSummaryPage.h"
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
    const QComboBox *group = m_insert->groupPicker();
    const QComboBox *type = m_insert->membershipTypePicker();
    const std::optional<FirstLicence> licence = m_insert->licence();
    if (shown(m_session.checkInsertChoices(group->currentIndex(), type->currentIndex(),
                                           licence ? std::optional<QString>(licence->number)
                                                   : std::nullopt)))
        return;
    const NewMemberChoice choice{pickerKey(*group), type->currentIndex(), type->currentText(),
                                 licence};
    if (shown(m_session.startNew(choice)))
        closePanelToBrowsing();
}

void MemberEditor::btnCopyClick()
{
    if (shown(m_session.checkCopy()))
        return;
    m_copy->prepare(member().row());
    openPanelOverBrowsing(m_copy);
}

void MemberEditor::btnMemberCopyCancelClick()
{
    closePanelToBrowsing();
}

void MemberEditor::btnMemberCopyOKClick()
{
    shown(m_session.startCopy(m_copy->parts(), m_copy->licence()));
}

void MemberEditor::btnSaveNewClick()
{
    saveRecord();
}

void MemberEditor::btnSaveCopyClick()
{
    saveRecord();
}

void MemberEditor::btnSaveClick()
{
    saveRecord();
}

// "&Save" of a new or copied member and "&Update" of an edited one: No to the question leaves
// the record as Cancel does.
void MemberEditor::saveRecord()
{
    if (!askYesNo(m_session.saveQuestion())) {
        btnSaveCancelClick();
        return;
    }
    m_personal->writePostcode();
    const MemberSave save = m_session.save();
    m_personal->markInvalid(save.invalid);
    for (const QString &message : save.messages)
        showError(message);
    if (!m_session.isEditing())
        m_summary->showLicenceAlert();
}

void MemberEditor::btnSaveCancelClick()
{
    m_session.cancel();
}

} // namespace tolvane::members
