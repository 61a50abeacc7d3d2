#pragma once

#include <QDate>
#include <QWidget>

namespace tolvane::cashbox {

// The End of Day page ("  END OF DAY ROUTINES  "): prints the daily accounts of the day chosen
// on the home page's calendar.
class EndOfDayPage : public QWidget
{
    Q_OBJECT

public:
    explicit EndOfDayPage(QWidget *parent = nullptr);

    // The calendar's day; an invalid date when the home page has no month selected.
    void setDay(const QDate &day) { m_day = day; }

public Q_SLOTS:
    void btnPrintDailyClick();
    void btnDailyBackClick();

Q_SIGNALS:
    // Back to the home page.
    void back();

private:
    QDate m_day;
};

} // namespace tolvane::cashbox
