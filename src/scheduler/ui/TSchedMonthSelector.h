#pragma once

#include <QWidget>
#include <functional>

class QScrollBar;

namespace tolvane::scheduler {

// A list of seven months around the selected one, popped up to jump to a month: the arrow
// keys, Page Up and Page Down and the scroll bar move it; Enter takes the month in the
// middle, Escape leaves; a click takes the month clicked.
class TSchedMonthSelector : public QWidget
{
    Q_OBJECT

public:
    explicit TSchedMonthSelector(QWidget *owner);

    int Year() const { return m_year; }
    int Month() const { return m_month; }
    void SetYearMonth(int year, int month);
    // Moves the selected month by n months.
    void MoveBy(int months);
    // Pops up at a point of the owner's client area.
    void ShowAt(const QPoint &point);

    // The owner's answer to a chosen month.
    std::function<void(int year, int month)> OnMonthChosen;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void Choose();
    void CloseHost();

    int m_year;
    int m_month;
    QScrollBar *m_scrollBar;
};

} // namespace tolvane::scheduler
