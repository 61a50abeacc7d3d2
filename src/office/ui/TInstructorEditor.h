#pragma once

#include "office/ui/BrowseEntryModes.h"
#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"

#include <QWidget>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tolvane::office {

// The "Instructor Editor" tab: the instructors with ADD, DELETE, EDIT and an entry panel for
// their details. The two expiry dates are edited in date boxes of their own and written only
// when the entry is stored.
class TInstructorEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TInstructorEditor(QWidget *parent = nullptr);

    // Reads the instructors again.
    void refresh();

public Q_SLOTS:
    void btnAddInstructorClick();
    void btnDeleteInstructorClick();
    void btnEditInstructorClick();
    void btnCloseInstructorClick();
    void btnInstructorSaveClick();
    void btnInstructorUpdateClick();
    void btnCancelInstructorClick();

Q_SIGNALS:
    void closeRequested();

private:
    QWidget *makePanel();
    void openEntry(const QString &title, bool adding);
    void store(const QString &invalidTag, const QString &failure);

    TableModel m_model;
    CurrentRow m_current;
    QTableView *m_grid = nullptr;
    QLabel *m_entryTitle = nullptr;
    QLineEdit *m_name = nullptr;
    QDateEdit *m_pplExpiry = nullptr;
    QDateEdit *m_insuranceExpiry = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_update = nullptr;
    std::unique_ptr<BrowseEntryModes> m_modes;
};

} // namespace tolvane::office
