#pragma once

#include "cashbox/core/DaySessions.h"
#include "cashbox/core/Desk.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QRadioButton;

namespace tolvane::cashbox {

class TfrmFinishCB;

// The Finish page ("  FINISH WITH CASHBOX  "): leave the desk's bookings for a later close, or
// close the session: the instructor's pay worked out (with its warnings), the class list
// printed with it, and then the one transaction of the close, with no dialog open while it
// runs.
class FinishPage : public QWidget
{
    Q_OBJECT

public:
    explicit FinishPage(QWidget *parent = nullptr);

    // The program's finish dialog, asked at every close.
    void setFinishDialog(TfrmFinishCB *dialog);

    // The desk and the session chosen on the home page; set each time the page is shown, with
    // "Transfer the data and print out class attendance list" chosen.
    void setDesk(const Desk &desk, const std::optional<DaySession> &session);

public Q_SLOTS:
    void btnFinishCashboxClick();

Q_SIGNALS:
    // The stay at the desk is over, whether the session was closed or not: back to the home
    // page.
    void finished();

private:
    void closeTheSession(bool payInstructor);

    QPointer<TfrmFinishCB> m_dialog;
    Desk m_desk;
    std::optional<DaySession> m_session;
    QRadioButton *m_transfer = nullptr;
    QRadioButton *m_keep = nullptr;
};

} // namespace tolvane::cashbox
