#pragma once

#include "office/ui/BrowseEntryModes.h"
#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"

#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tolvane::office {

// The "Membership Types Editor" tab: the membership types with ADD, DELETE, EDIT and an entry
// panel for the description. Every change of the types (a save, an update, a delete) is
// announced, so that the membership-type pickers are filled again at once.
class TMembershipTypesEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TMembershipTypesEditor(QWidget *parent = nullptr);

    // Reads the types again (the tab is shown, or the tables were opened).
    void refresh();

public Q_SLOTS:
    void btnMembTypeEditADDClick();
    void btnMembTypeEditDELClick();
    void btnMembTypeEditEDITClick();
    void btnCloseMembTypeEditClick();
    void btnMTEsaveClick();
    void btnMTEupdateClick();
    void btnMTEcancelClick();

Q_SIGNALS:
    void membershipTypesChanged();
    void closeRequested();

private:
    void store(const QString &invalidTag, const QString &failure);
    void openEntry(const QString &title, bool adding);

    TableModel m_model;
    CurrentRow m_current;
    QTableView *m_grid = nullptr;
    QLabel *m_entryTitle = nullptr;
    QLineEdit *m_description = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_update = nullptr;
    std::unique_ptr<BrowseEntryModes> m_modes;
};

} // namespace tolvane::office
