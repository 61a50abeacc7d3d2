#pragma once

#include "cashbox/core/DaySessions.h"

#include <QWidget>
#include <optional>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tolvane::cashbox {

// The home page: the day the desk books for (calendar, month list, year) and, when the
// timetable has sessions that day, the session. Entering the desk is the main window's.
class HomePage : public QWidget
{
    Q_OBJECT

public:
    explicit HomePage(QWidget *parent = nullptr);

    // Puts the calendar, month list and year on the day and loads its sessions.
    void showDay(const QDate &day);
    QDate day() const;
    // The session chosen with "Select Session" ticked; none otherwise.
    std::optional<DaySession> chosenSession() const;
    // The month list has a selection (entering the desk needs one).
    bool hasMonth() const;

    // "DYMO PRINTER IS AVAILABLE" with its picture, or neither.
    void showDymoAvailable(bool available);

    QPushButton *enterButton() const { return m_enter; }
    QPushButton *endOfDayButton() const { return m_endOfDay; }

    void CashBoxCalendarChange();
    void cbCashboxMonthSelectChange(int index);
    void seCashBoxYearSelectChange(int year);
    void cbselectsessionClick();
    // Reloads the sessions of the calendar's day.
    void LoadDaySessions();

private:
    void colourSessions(bool hasEntries);

    QCalendarWidget *m_calendar = nullptr;
    QComboBox *m_month = nullptr;
    QSpinBox *m_year = nullptr;
    QCheckBox *m_selectSession = nullptr;
    QComboBox *m_sessions = nullptr;
    QPushButton *m_enter = nullptr;
    QPushButton *m_endOfDay = nullptr;
    QLabel *m_dymoImage = nullptr;
    QLabel *m_dymoLabel = nullptr;
    QList<DaySession> m_daySessions;
};

} // namespace tolvane::cashbox
