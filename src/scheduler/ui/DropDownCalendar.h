#pragma once

#include <QDate>
#include <QFrame>
#include <functional>

class QCalendarWidget;

namespace tolvane::scheduler {

// A calendar that drops down under a button: weeks from Monday, the selected day silver with
// white text, days that have sessions in bold. Picking a day closes it and reports the day.
class DropDownCalendar : public QFrame
{
    Q_OBJECT

public:
    explicit DropDownCalendar(QWidget *parent = nullptr);

    // Which days are drawn bold.
    void setHasSessions(std::function<bool(const QDate &)> hasSessions);
    // Shows the calendar on the date, under the button, its right edge on the button's.
    void dropDown(const QDate &date, const QWidget *button);

Q_SIGNALS:
    void datePicked(const QDate &date);

private:
    void markSessionDays();

    QCalendarWidget *m_calendar;
    std::function<bool(const QDate &)> m_hasSessions;
};

} // namespace tolvane::scheduler
