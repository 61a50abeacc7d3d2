#pragma once

#include "scheduler/core/WeekLayout.h"
#include "scheduler/ui/SchedDaysLayoutView.h"
#include "scheduler/ui/WeekViewPainter.h"

namespace tolvane::scheduler {

// The week view: the seven days of a week in two columns of boxes, the weekend sharing one,
// each day's sessions one line apiece. Its geometry and hit tests are WeekLayout's.
class TSchedWeekView : public SchedDaysLayoutView<WeekLayout>
{
    Q_OBJECT

public:
    explicit TSchedWeekView(QWidget *parent = nullptr);

protected:
    bool MoveKey(QKeyEvent *event) override;
    bool KeyTab(bool forward) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

    void ShowSelectedDay(const QDate &current) override;
    QList<TSchedItem *> ItemsToDelete() const override;

private:
    void ShowWeekOf(const QDate &day);
    void ClickMore(int index, bool up, bool byMouse);
};

} // namespace tolvane::scheduler
