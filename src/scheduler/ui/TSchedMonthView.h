#pragma once

#include "scheduler/core/MonthLayout.h"
#include "scheduler/ui/MonthViewPainter.h"
#include "scheduler/ui/SchedDaysLayoutView.h"

namespace tolvane::scheduler {

class TSchedMonthSelector;

enum TSchedViewPopupKind
{
    spkNone,
    spkMonthsPopup,
};

// The month view: weeks of day cells under a row of weekday headers, a session of several days
// a bar across each week row it touches. A click on a weekday header of the focused view pops
// up a month selector that jumps to the chosen month. Its geometry is MonthLayout's.
class TSchedMonthView : public SchedDaysLayoutView<MonthLayout>
{
    Q_OBJECT

public:
    explicit TSchedMonthView(QWidget *parent = nullptr);

    int WeeksInView() const { return m_layout.weeks(); }
    void SetWeeksInView(int weeks);
    TSchedMonthOptions MonthOptions() const { return m_layout.options(); }
    void SetMonthOptions(TSchedMonthOptions options);
    // The weekdays shown (printing may hide the weekend).
    void SetVisibleDays(TSchedWeekDays days);
    TSchedViewPopupKind HeaderPopupKind() const { return m_popupKind; }
    void SetHeaderPopupKind(TSchedViewPopupKind kind) { m_popupKind = kind; }
    TSchedMonthSelector *MonthSelector() const { return m_selector; }

protected:
    bool MoveKey(QKeyEvent *event) override;
    bool KeyTab(bool forward) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

    void ShowSelectedDay(const QDate &current) override;
    QList<TSchedItem *> ItemsToDelete() const override;

private:
    void ShowFirstDay(const QDate &first);
    QDate StepVisible(const QDate &day, int step) const;
    void ClickMore();

    TSchedMonthSelector *m_selector;
    TSchedViewPopupKind m_popupKind = spkMonthsPopup;
    bool m_clickFocus = false;
    // A more button held down clicks again and again.
    QTimer m_moreTimer;
    int m_moreRow = -1;
    QDate m_moreDay;
    int m_moreStep = 0;
};

} // namespace tolvane::scheduler
