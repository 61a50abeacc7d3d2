#pragma once

#include "office/core/RegularPayments.h"
#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tolvane::office {

// One sub-tab of the payments editor: the weekly or the monthly payments, with its own list,
// browse buttons and entry panel. The two sub-tabs differ in their control names, titles and
// message tags, which the editor passes in.
class PaymentKindPage : public QWidget
{
    Q_OBJECT

public:
    // Control names and texts of one sub-tab.
    struct Texts
    {
        QString title, grid, navigator, add, remove, edit, close;
        QString panel, panelTitle, description, amount, dayLabel, day, creditOrDebit, method;
        QString update, save, cancel;
        QString addingTitle, editingTitle;
        QString noRowToEdit, noRowToDelete, deleteFailed;
        QString saveTag, updateTag, saveFailed, updateFailed;
    };

    PaymentKindPage(PaymentKind kind, Texts texts, QWidget *parent = nullptr);

    // Reads the list again.
    DbResult refresh();

Q_SIGNALS:
    void closeRequested();

private Q_SLOTS:
    void addClick();
    void editClick();
    void deleteClick();
    void saveClick();
    void updateClick();
    void cancelClick();

private:
    QWidget *makeBrowseButtons();
    QFrame *makeEntryPanel();
    void showBrowsing(bool browsing);
    void openEntry(const QString &title, bool adding);
    PaymentEntry entry() const;
    void store(const QString &invalidTag, const QString &failure);

    PaymentKind m_kind;
    Texts m_texts;
    TableModel m_model;
    CurrentRow m_current;
    QTableView *m_grid = nullptr;
    QWidget *m_buttons = nullptr;
    QFrame *m_entryPanel = nullptr;
    QLabel *m_entryTitle = nullptr;
    QLineEdit *m_description = nullptr;
    QLineEdit *m_amount = nullptr;
    QComboBox *m_day = nullptr;
    QComboBox *m_creditOrDebit = nullptr;
    QComboBox *m_method = nullptr; // monthly only
    QPushButton *m_save = nullptr;
    QPushButton *m_update = nullptr;
    qint32 m_editing = 0; // the payment being edited; 0 while adding
};

} // namespace tolvane::office
