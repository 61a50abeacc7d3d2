#pragma once

#include "office/core/DataModule.h"
#include "platform/core/CurrentRow.h"
#include "platform/core/TableModel.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace tolvane::office {

// The "Registrations" page TabRegisters: the attendance register of one member in training
// over a period, first as the list of the months with a register row, then one month day by
// day. It only reads the register. Its pages (PageControl5): the member choice with the date,
// name and no-records panels, the month list and the month view.
class RegistrationsPage : public QWidget
{
    Q_OBJECT

public:
    RegistrationsPage(const RegistrationPeriod &period, QWidget *parent = nullptr);

    // Reads the members in training and, when there are any, shows the member choice with the
    // date panel open; false when nobody is in training.
    [[nodiscard]] Result<bool> open();
    const RegistrationPeriod &period() const { return m_period; }

public Q_SLOTS:
    void btnRegInitialDatesOKClick();
    void btnChangeRegDatesOKClick();
    void btnGoBackMainMenuClick();
    void btnChangeRegdatesClick();
    void btnChangeRegDatesCancelClick();
    void btnRegEditDisableClick();
    void btnRegSearchClick();
    void regcomboClick(int index);
    void btnCancelRegSearchClick();
    void btnRegDetailsClick();
    void btnOkClick();
    void btnUpdateRegClick();
    void btnGoBackClick();
    void btnZoomInClick();
    void BitBtn5Click();

Q_SIGNALS:
    void closeRequested();

private:
    QWidget *makeMemberChoice();
    QWidget *makeDatePanel(QWidget *parent);
    QWidget *makeNamePanel(QWidget *parent);
    QWidget *makeNoRecordsPanel(QWidget *parent);
    QWidget *makeMonthList();
    QWidget *makeMonthView();
    void showDatePanel(bool onEntry);
    void takePanelDates();
    void showPeriod();
    void showMember();
    void showRegisterRow();
    void showListUsable(bool usable);
    [[nodiscard]] Result<> readRegister();

    RegistrationPeriod m_period;
    TableModel m_members;
    CurrentRow m_member;
    TableModel m_register;
    CurrentRow m_registerRow;
    QStackedWidget *m_pages = nullptr;
    // Member choice
    QWidget *m_choice = nullptr;
    QLabel *m_surname = nullptr;
    QLabel *m_firstname = nullptr;
    QLabel *m_start = nullptr;
    QLabel *m_end = nullptr;
    QWidget *m_datePanel = nullptr;
    QDateEdit *m_dt3 = nullptr;
    QDateEdit *m_dt4 = nullptr;
    QPushButton *m_initialOk = nullptr;
    QPushButton *m_goBackMainMenu = nullptr;
    QPushButton *m_changeOk = nullptr;
    QPushButton *m_changeCancel = nullptr;
    QWidget *m_namePanel = nullptr;
    QComboBox *m_names = nullptr;
    QWidget *m_noRecords = nullptr;
    // Month list
    QWidget *m_monthList = nullptr;
    QList<QLabel *> m_rowLabels; // first name, surname, month/year, total
    QDateEdit *m_dt1 = nullptr;
    QDateEdit *m_dt2 = nullptr;
    QTableView *m_list = nullptr;
    QPushButton *m_zoomIn = nullptr;
    // Month view
    QWidget *m_monthView = nullptr;
    QList<QLabel *> m_viewLabels; // first name, surname, total, month/year
    QList<QLabel *> m_dayLabels;
    QList<QLineEdit *> m_dayCells;
};

} // namespace tolvane::office
