#pragma once

#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

namespace tolvane::office {

// The "Fees Editor" tab of the Utilities page: the session fee categories in their display
// order, with an entry panel for one category and a move panel to rearrange the order.
class TFeesEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TFeesEditor(QWidget *parent = nullptr);

    // Reads the list again.
    DbResult refresh();

Q_SIGNALS:
    void closeRequested();

private Q_SLOTS:
    void btnFeeEditorAddClick();
    void btnFeeEditorEditClick();
    void btnFeeEditorDeleteClick();
    void btnFeeEditorOKSaveClick();
    void btnFeeEditorOKUpdateClick();
    void FeeEditorCancelClick();
    void btnFeeEditorMoveClick();
    void btnFeeEditorMoveUpClick();
    void btnFeeEditorMoveDownClick();
    void btnFeeEditorMoveOKClick();
    void btnFeeEditorMoveCancelClick();

private:
    enum class Layout
    {
        Browse,
        Entry,
        Move,
    };

    void showLayout(Layout layout);
    void openEntry(const QString &title, bool adding);
    void showStored(qint32 key);

    TableModel m_model;
    CurrentRow m_current;
    QTableView *m_grid = nullptr;
    QWidget *m_buttons = nullptr;
    QFrame *m_entryPanel = nullptr;
    QLabel *m_entryTitle = nullptr;
    QLineEdit *m_type = nullptr;
    QLineEdit *m_amount = nullptr;
    QLineEdit *m_code = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_update = nullptr;
    QFrame *m_movePanel = nullptr;
    QListWidget *m_moveList = nullptr;
    qint32 m_editing = 0; // the category being edited; 0 while adding
};

} // namespace tolvane::office
