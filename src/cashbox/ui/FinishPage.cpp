#include "cashbox/ui/FinishPage.h"

#include "cashbox/core/ClassList.h"
#include "cashbox/core/CloseSession.h"
#include "cashbox/ui/ClassListReport.h"
#include "cashbox/ui/DeskWidgets.h"
#include "cashbox/ui/TfrmFinishCB.h"
#include "cashbox/ui/WaitCursor.h"
#include "platform/core/Messages.h"
#include "platform/ui/ShowReport.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tolvane::cashbox {

namespace {

// Works out the instructor's pay and shows what is wrong with the centre's rate; none when it
// cannot be worked out, and the close goes on without it.
std::optional<InstructorPay> instructorPay(const Desk &desk, const DaySession &session)
{
    const Result<InstructorPay> pay = workOutInstructorPay(desk, session);
    if (!pay) {
        showError(
            QStringLiteral("Unable to insert instructor fee into ACCOUNTS database. [CB:L5514]"));
        return std::nullopt;
    }
    if (pay->rateUnreadable)
        showError(rateUnreadableMessage());
    if (pay->rateZero)
        showWarning(rateZeroWarning());
    return *pay;
}

void printClassList(QWidget *parent, const Desk &desk, const std::optional<DaySession> &session,
                    const std::optional<InstructorPay> &pay)
{
    const Result<ClassList> list = classList(desk, session, pay);
    if (!list || list->lines.isEmpty()) {
        showError(QStringLiteral("Unable to print class details - no records. [CB:L5434]"));
        return;
    }
    if (const Result<> shown = report::showReport(classListReport(*list), parent); !shown)
        showFailure(shown.failure());
}

} // namespace

FinishPage::FinishPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsfinish"));
    QLabel *title = pageTitle(this, QStringLiteral("  FINISH WITH CASHBOX  "));
    m_transfer =
        new QRadioButton(QStringLiteral("Transfer the data and print out class attendance list"));
    m_transfer->setObjectName(QStringLiteral("rb1"));
    m_transfer->setChecked(true);
    m_keep = new QRadioButton(QStringLiteral("Do NOT transfer data"));
    m_keep->setObjectName(QStringLiteral("rb2"));
    QPushButton *go = deskButton(this, "btnFinishCashbox", QStringLiteral("&CONTINUE"));
    go->setDefault(true);
    connect(go, &QPushButton::clicked, this, &FinishPage::btnFinishCashboxClick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    layout->addWidget(m_transfer);
    layout->addWidget(m_keep);
    layout->addSpacing(24);
    layout->addWidget(go, 0, Qt::AlignLeft);
    layout->addStretch();
}

void FinishPage::setFinishDialog(TfrmFinishCB *dialog)
{
    m_dialog = dialog;
}

void FinishPage::setDesk(const Desk &desk, const std::optional<DaySession> &session)
{
    m_desk = desk;
    m_session = session;
    // Transferring is the choice each time the page opens: a "Do NOT transfer" kept from the
    // last session would leave this one unclosed when CONTINUE is pressed without a look.
    m_transfer->setChecked(true);
}

void FinishPage::btnFinishCashboxClick()
{
    if (m_keep->isChecked() || !m_dialog) {
        Q_EMIT finished();
        return;
    }
    m_dialog->ask(m_session.has_value(), this);
    if (!m_dialog->closeCashbox()) {
        Q_EMIT finished();
        return;
    }
    // Busy from the instructor's pay until the home page shows.
    const WaitCursor waiting;
    closeTheSession(m_dialog->payInstructor());
    Q_EMIT finished();
}

void FinishPage::closeTheSession(bool payInstructor)
{
    std::optional<InstructorPay> pay;
    if (m_session && payInstructor)
        pay = instructorPay(m_desk, *m_session);
    // The list is printed before the close, so it may show a close that then fails.
    printClassList(this, m_desk, m_session, pay);

    const Result<ClosedSession> closed = closeSession(m_desk, m_session, pay);
    if (!closed) {
        showFailure(closed.failure());
        return;
    }
    for (const QString &notice : closed->notices)
        showError(notice);
}

} // namespace tolvane::cashbox
