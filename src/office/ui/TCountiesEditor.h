#pragma once

#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tolvane::office {

// The "Counties Editor" tab of the Utilities page: the county names, with an entry panel for
// one name.
class TCountiesEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TCountiesEditor(QWidget *parent = nullptr);

    // Reads the list again.
    DbResult refresh();

Q_SIGNALS:
    void closeRequested();
    // A county was saved, updated or deleted: the county pickers list the counties again.
    void countiesChanged();

private Q_SLOTS:
    void btnCountyEditorAddClick();
    void btnCountyEditorEditClick();
    void btnCountyEditorDeleteClick();
    void btnCountyEditorOKAddClick();
    void btnCountyEditorOKUpdateClick();
    void btnCountyEditorCancelClick();

private:
    void showBrowsing(bool browsing);
    void openEntry(const QString &title, bool adding);
    void store(const QString &invalidTag, const QString &failure);

    TableModel m_model;
    CurrentRow m_current;
    QTableView *m_grid = nullptr;
    QWidget *m_buttons = nullptr;
    QFrame *m_entryPanel = nullptr;
    QLabel *m_entryTitle = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_update = nullptr;
    qint32 m_editing = 0; // the county being edited; 0 while adding
};

} // namespace tolvane::office
