#pragma once

#include "members/core/EditorSettings.h"
#include "members/core/MemberRecords.h"

#include <QGroupBox>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tolvane::members {

// "INSERT RECORD": the group type, group and membership type of a new member (and at the desk
// its sports licence), chosen before the new record starts.
class InsertPanel : public QGroupBox
{
    Q_OBJECT

public:
    InsertPanel(const MemberEditorSettings &settings, QWidget *parent = nullptr);

    QComboBox *groupTypePicker() const { return m_groupType; }
    QComboBox *groupPicker() const { return m_group; }
    QComboBox *membershipTypePicker() const { return m_type; }

    // Prepares the panel as "&Insert" opens it.
    void prepare();
    // The typed licence (at the desk), nullopt where new members get none.
    std::optional<FirstLicence> licence() const;

Q_SIGNALS:
    void continueRequested();
    void cancelRequested();
    // The groups offered are to be only those of this type (1 martial art, 2 other).
    void groupTypeChosen(int type);

private:
    void cbSelectGroupTypeChange();

    const MemberEditorSettings &m_settings;
    QComboBox *m_groupType;
    QComboBox *m_group;
    QComboBox *m_type;
    QLineEdit *m_licenceNumber = nullptr;
    QDateEdit *m_licenceExpiry = nullptr;
};

} // namespace tolvane::members
