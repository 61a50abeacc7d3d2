#pragma once

#include <QWidget>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace tolvane {
class TableModel;
}

namespace tolvane::scheduler {

// "CLASS BOOKING SYSTEM": pick a date, one of its sessions, then book members who are in
// training with membership type 2 into it or take bookings out. Each step covers the one
// before it; "Close" leaves the page.
class ClassBookingPage : public QWidget
{
    Q_OBJECT

public:
    explicit ClassBookingPage(QWidget *parent = nullptr);

    // Entering the page: false, after its message, when no member can be booked.
    bool enter(const QDate &today);

    void btnretrieveclassesClick();
    void btnselectclassClick();
    void btnback1Click();
    void btnEdClick();
    void btnAddClick();
    void btnDelClick();
    void btnbackbookClick();
    void btnCloseEditClick();

Q_SIGNALS:
    void closeRequested();

private:
    QWidget *dateStep();
    QWidget *classStep();
    QWidget *bookingStep();
    int selectedSession() const;
    void clearClassList();
    void refreshBookings();
    void showMemberAt(int position);

    QCalendarWidget *m_calendar;
    QLabel *m_l1;
    QLabel *m_heading;
    QListWidget *m_classes;
    QPushButton *m_selectClass;
    QWidget *m_dateStep;
    QWidget *m_classStep;
    QWidget *m_bookingStep;
    QStackedWidget *m_steps;
    TableModel *m_bookings;
    TableModel *m_members;
    QTableView *m_bookingGrid;
    QTableView *m_memberGrid;
    QLineEdit *m_number;
    QLineEdit *m_surname;
    QLineEdit *m_firstname;
    QPushButton *m_delete;
    QLabel *m_st2;
};

} // namespace tolvane::scheduler
