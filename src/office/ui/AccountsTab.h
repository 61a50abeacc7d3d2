#pragma once

#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"

#include <QWidget>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace tolvane {
class AmountBox;
}

namespace tolvane {
class TCompletingComboBox;
}

namespace tolvane::office {

// The "Accounts" tab: a month and year chosen on the selection panel, the month sheet with its
// balance, and the entry panel for typed entries. From here a month is set up from the regular
// payments, a stock sale is started and the invoices are reached.
class AccountsTab : public QWidget
{
    Q_OBJECT

public:
    explicit AccountsTab(QWidget *parent = nullptr);

    // The description box, whose list the main window fills with the remembered texts.
    TCompletingComboBox *descriptionBox() const { return m_description; }
    // The month the picker and the spin show (the current month when the window was made).
    void chooseMonth(int year, int month);
    // Back to the selection panel, the sheet and the entry panel closed.
    void showSelection();
    // Shows the month sheet again (after a stock sale), with its balance.
    void showSheet();

public Q_SLOTS:
    void btnSetUpAccountsClick();
    void btnAccountSetupClick();
    void btnSwitchAccountClick();
    void btnAccountNewClick();
    void btnAccountEditClick();
    void btnAccountDeleteClick();
    void btnAccountSellStockClick();
    void btnAddAccountClick();
    void btnUpdateAccountClick();
    void btnCancelAccountClick();
    void DBEditAccAddTransExit();

Q_SIGNALS:
    void closeRequested();
    void invoicesRequested();
    // A stock sale of a day of this month.
    void sellStockRequested(int year, int month);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeSelectionPanel();
    QWidget *makeSheetPanel();
    QWidget *makeEntryPanel();
    void ShowAccountTotal();
    void showBrowsing();
    void openEntry(const QString &titleStart, bool adding);
    void storeEntry(bool adding);
    QString monthTitle() const;

    TableModel m_model;
    CurrentRow m_current;
    int m_year = 0;
    int m_month = 0;
    qint32 m_editing = 0; // the row being edited; 0 for a new entry

    QWidget *m_selection = nullptr;
    QWidget *m_sheet = nullptr;
    QWidget *m_controls = nullptr;
    QWidget *m_entry = nullptr;
    QComboBox *m_monthPicker = nullptr;
    QSpinBox *m_yearSpin = nullptr;
    QLabel *m_header = nullptr;
    QLabel *m_total = nullptr;
    QTableView *m_grid = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_edit = nullptr;
    QLabel *m_entryTitle = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    TCompletingComboBox *m_description = nullptr;
    QComboBox *m_creditOrDebit = nullptr;
    AmountBox *m_amount = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_update = nullptr;
};

} // namespace tolvane::office
