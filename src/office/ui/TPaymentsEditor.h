#pragma once

#include "storage/core/Result.h"

#include <QWidget>

class QTabWidget;

namespace tolvane::office {

class PaymentKindPage;

// The "Payments Editor" tab of the Utilities page: the centre's regular payments on two
// sub-tabs, "Weekly" and "Monthly", each listing only its own kind.
class TPaymentsEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TPaymentsEditor(QWidget *parent = nullptr);

    // Turns to "Weekly" and reads its list again (the Utilities page always starts there).
    Result<> showWeekly();

Q_SIGNALS:
    void closeRequested();

private Q_SLOTS:
    // Another sub-tab shows its kind's payments as they are now.
    void PageControl4Change(int index);

private:
    QTabWidget *m_tabs = nullptr;
    PaymentKindPage *m_weekly = nullptr;
    PaymentKindPage *m_monthly = nullptr;
};

} // namespace tolvane::office
